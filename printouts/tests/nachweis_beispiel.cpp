/*
 * Builds hand-set before/after statement cases from one shared base: Grundfall fills the frame
 * data, the pay and the employee view's before column, and each public builder copies it and adds
 * its own after column and modules. BeispielArbeitgeber starts from the employee example and
 * replaces rows 13..16 and 19 on both sides with the employer's figures. Amounts are parsed from
 * decimal texts and every cell is made by Zelle, so all cells share the currency display for year
 * code 126.
 */
#include "printouts/tests/nachweis_beispiel.h"

#include "rules/geldtext.h"

namespace mv::printouts {

namespace {

// The text must parse, because the result is dereferenced directly.
Currency Eur(const char* text) { return *Currency::parse(text); }

// Short name for Zelle so that the row assignments below stay on one line each.
results::Tabellenzelle G(const char* text) { return Zelle(text); }

// Common base of all cases: frame, pay and before column; the after column is left as constructed,
// for the public builders to fill.
Nachweisdaten Grundfall() {
  Nachweisdaten d;
  Rahmendaten& r = d.rahmen;
  r.AGFirma = "Muster Metallbau GmbH";
  r.Beratungsdatum = "10.03.2026";
  r.Heute = "10.03.2026";
  r.AbrechnungsMonatName = "Januar";
  r.EingabeJahr = 126;
  r.AnredeText = "Herr";
  r.ANVorname = "Max";
  r.ANName = "Mustermann";
  r.KundeGeburtsdatum = "01.02.1980";
  r.ANPersNr = "4711";
  r.FallSteuerklasse = 1;
  r.Kinderfreibetraege = 0;
  r.StFaktor = 1;
  r.KirchensteuerHebesatz = 9;
  r.KVZusatzbeitrag = 2.9f;
  r.KVZusatzbeitragAktuell = 2.9f;
  r.KleinText =
      "Alle Angaben ohne Gewähr. Die Berechnung beruht auf den Angaben des Arbeitgebers und den im "
      "Abrechnungsmonat geltenden Rechengrößen; sie ersetzt keine Lohnabrechnung.";
  r.Fussabstand = 280;
  r.FensterDateiText = "[mustermann.kvr]";
  r.version = Programmversion{1, 2, 7};
  r.waehrung = rules::Waehrungsanzeige{126, 0};

  d.Jahrescode = 126;
  d.RechenMonat = 1;
  d.Basisentgelt = Eur("3000");
  d.GesamtbruttoVorher = Eur("3000");
  d.GesamtbruttoNachher = Eur("3000");
  d.KVAllgSatz = 14.6f;
  rules::SVTabellenFuellen(d.SVTabellen, 1);
  d.SachLbl = {"Waren/Tankgutschein:", "Dienstwagen-Garage:", "Kinderbetreuung:", "Werkzeuggeld:",
               "Private Handykosten:", "Verpflegungsaufwand (Tage)", "Internetpauschale:", "Entfernungspauschale:",
               "Gruppenunfallversicherung:", "Essens-Schecks:", "Erholungsbeihilfe:", "Tage", "Tage", "Tage"};
  d.GutscheinTxT = "Tankgutschein:";
  d.SonstHaushalt = "Haushaltsstrom:";
  d.SonstBauTxt = "Sonstiger Baustein:";
  d.CafeCombo3 = "Pensionskasse";
  d.VerdienstCombo3 = "Direktversicherung";

  // Employee view: rows 7..16 and 19.
  d.Vorher[7] = G("3000");
  d.Vorher[8] = G("3000");
  d.Vorher[9] = G("330.25");
  d.Vorher[10] = G("0");
  d.Vorher[11] = G("0");
  d.Vorher[12] = G("29.72");
  d.Vorher[13] = G("262.50");
  d.Vorher[14] = G("279");
  d.Vorher[15] = G("39");
  d.Vorher[16] = G("72");
  // Payout 1987.53 = 3000 − 330.25 − 29.72 − 262.50 − 279 − 39 − 72, with rows 10 and 11 at zero.
  d.Vorher[19] = G("1987.53");
  return d;
}

}  // namespace

Nachweisdaten OhneBausteine() {
  Nachweisdaten d = Grundfall();
  // Copies each before cell of the employee rows into the after column, so an unchanged case shows
  // two equal columns; other after rows stay as constructed.
  for (int i : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19}) d.Nachher[static_cast<std::size_t>(i)] = d.Vorher[static_cast<std::size_t>(i)];
  return d;
}

Nachweisdaten BeispielArbeitnehmer() {
  Nachweisdaten d = Grundfall();
  d.BAVANBetrag = Eur("100");
  d.BAVAGBetrag = Eur("15");
  d.Warengutschein = Eur("50");
  d.WarenGutscheinWert = Eur("50");
  d.BausteinSumme = Eur("50");
  // As the run computes it: 3000 pay + 15 employer pension subsidy - 50
  // converted pay + the 50 voucher.
  d.GesamtbruttoNachher = Eur("3015");
  d.Nachher[7] = G("2750");
  d.Nachher[8] = G("2750");
  d.Nachher[9] = G("290.50");
  d.Nachher[10] = G("0");
  d.Nachher[11] = G("0");
  d.Nachher[12] = G("26.14");
  d.Nachher[13] = G("240.63");
  d.Nachher[14] = G("255.75");
  d.Nachher[15] = G("35.75");
  d.Nachher[16] = G("66");
  // Payout 1885.23 = 2750 − (290.50 + 26.14 + 240.63 + 255.75 + 35.75 + 66 = 914.77) + the 50
  // voucher.
  d.Nachher[19] = G("1885.23");
  // 12.70 = 1885.23 − 1987.53 + the 115 of company pension (100 employee, 15 employer).
  d.NettoPlusMonat = Eur("12.70");
  return d;
}

Nachweisdaten BeispielArbeitgeber() {
  Nachweisdaten d = BeispielArbeitnehmer();
  // "0" selects the employer view; the employee example uses the default tag.
  d.AnsichtTag = "0";
  d.Vorher[13] = G("262.50");
  d.Vorher[14] = G("279");
  d.Vorher[15] = G("39");
  d.Vorher[16] = G("54");
  // Personnel cost before: 3000 + 262.50 + 279 + 39 + 54 = 3634.50.
  d.Vorher[19] = G("3634.50");
  d.Nachher[13] = G("240.63");
  d.Nachher[14] = G("255.75");
  d.Nachher[15] = G("35.75");
  d.Nachher[16] = G("49.50");
  d.Nachher[19] = G("3446.63");
  // The change is after minus before: 3446.63 − 3634.50 = −187.87.
  d.PersonalkostenAenderung = Eur("-187.87");
  return d;
}

// Builds a cell from the flag true, the parsed amount and the display for year code 126; the text
// must parse.
results::Tabellenzelle Zelle(const char* betrag) {
  return {true, Eur(betrag), rules::Waehrungsanzeige{126, 0}};
}

}  // namespace mv::printouts
