/*
 * Builds a filled report-data record for the effects reports without running any computation. The
 * boxes hold finished German texts and the amounts the reports read as numbers are set beside
 * them, and both are kept in agreement: 100 + 15 in BAVANBetrag and BAVAGBetrag matches "115,00
 * €", and the year code 125 appears in EingabeJahr and in the currency display. Fields not
 * assigned keep the record's defaults.
 */
#pragma once
// A hand-made case for the effects reports: a western employee in 2025 with
// a company pension of 100 + 15 per month, as the effects window shows it.
#include "effects/auswirkung_bericht.h"

namespace mv::effects::testing {

// The text must be a valid amount, since the parse result is dereferenced directly; only fixed
// literals are passed here.
inline Currency Eur(const char* text) { return *Currency::parse(text); }

inline AuswirkungBerichtDaten BeispielBericht() {
  AuswirkungBerichtDaten d;
  d.Ueberschrift = "Entgeltoptimierung Muster";
  d.ProduktName = "ZQ Merovant";
  d.AGFirma = "Muster Metallbau GmbH";
  d.Beratungsdatum = "10.03.2025";
  d.Heute = "12.03.2025";
  d.ErgebnisKundenName = "Herr Max Mustermann";
  d.AusgleichKundenName = "Herr Max Mustermann";
  d.AnredeText = "Herr";
  d.ANVorname = "Max";
  d.ANName = "Mustermann";
  d.KundeGeburtsdatum = "01.02.1980";
  d.ANPersNr = "4711";
  d.Kirchensteuerpflicht = 1;
  d.KirchensteuerHebesatz = 8;
  d.Bundland = "Bayern";
  d.StatusIndex = 0;
  d.StatusText = "Arbeiter/Angestellter";
  d.EingabeJahr = 125;
  d.AbrechnungsMonatName = "März";
  d.KVAllgSatz = 14.6f;
  d.KVZusatzbeitrag = 2.5f;
  d.StKlasse = "Steuerklasse: 1/0";
  d.SteuerklasseEingabe = 1;
  d.Kinderfreibetraege = 0;
  d.StFaktor = 1;
  d.MonatStaff = "März - 2025";

  // The effects block is given as texts, so the reports print these strings as they stand; they
  // agree with the amounts below, e.g. sevText4 583,20 is 12 × 48,60 and sevText6 120,90 is 30 ×
  // 4,03.
  d.AllesEffektTxt = "215,00 €";
  d.RenteMitCmb = "67";
  d.BAVgesTxt = "115,00 €";
  d.EinzahlungenTxt = "58.650,00 €";
  d.KapitalPro = "3,00 %";
  d.KapitalTxt = "79.950,18 €";
  d.BAVRenteTxt = "319,57 €";
  d.KapitZinsTxt = "2,00 %";
  d.GesetzJahre = "42";
  d.LaufzeitTxt = "42";
  d.RentLueckTxt = "86,09 €";
  d.MehrRenteTxt = "233,48 €";
  d.sevText2 = "48,60 €";
  d.sevText4 = "583,20 €";
  d.sevText6 = "120,90 €";

  SVAuswirkungsWerte& w = d.werte;
  w.SVEntgeltRVVorher = Eur("4000");
  w.SVEntgeltRVNachher = Eur("3785");
  w.SVEntgeltKVVorher = Eur("4000");
  w.SVEntgeltKVNachher = Eur("3785");
  // 55.12 - 53.50 = 1.62 a day, and 30 × 1.62 = 48.60, the text of sevText2.
  w.ALGZahlTagVorher = Eur("55.12");
  w.ALGZahlTagNachher = Eur("53.50");
  // Four-decimal payouts whose difference 80.4567 - 76.4267 is exactly the 4.03 of KGMinderungTag.
  w.KGZahlTagVorher = Eur("80.4567");
  w.KGZahlTagNachher = Eur("76.4267");
  w.KGMinderungTag = Eur("4.03");

  // The unrounded amounts round to the texts above: 319.5712 to "319,57 €", 86.0912 to "86,09 €",
  // and 319.57 - 86.09 gives the 233,48 of MehrRenteTxt.
  d.BAVRente = Eur("319.5712");
  d.BAVKapital = Eur("79950.18");
  d.Rentenluecke = Eur("86.0912");
  d.BAVANBetrag = Eur("100");
  d.BAVAGBetrag = Eur("15");

  d.KleinSchriftgrad = 8;
  d.VersAusglText = "Alle Angaben ohne Gewähr. Die Berechnung ersetzt keine Rentenauskunft.";
  d.Firmenangabe = "Muster Beratung";
  d.FensterDateiText = "[mustermann.kvr]";
  d.Fussabstand = 280;
  d.version = printouts::Programmversion{1, 2, 7};
  d.waehrung = rules::Waehrungsanzeige{125, 0};
  return d;
}

}  // namespace mv::effects::testing
