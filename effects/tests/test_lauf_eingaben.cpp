// The effects' inputs taken from a real result run: the rows, the engine's
// rates and Vorsorgepauschale inputs of the run, and the sick-pay nets.
#include <gtest/gtest.h>

#include "driver/laufschritte.h"
#include "driver/motor.h"
#include "driver/treiber.h"
#include "effects/lauf_eingaben.h"
#include "effects/sv_auswirkung.h"

namespace {

using mv::Currency;
using namespace mv::effects;
namespace Z = mv::driver::ErgebnisZeilen;

Currency Eur(const char* betrag) { return *Currency::parse(betrag); }

// 2026, class I, 4000 per month, 150 converted into a pension fund, a phone
// and a goods voucher paid on top, 10 other deductions, 40 VWL.
mv::driver::TreiberEingaben Fall() {
  mv::driver::TreiberEingaben e;
  e.fall.EingabeJahrMonat = {126, 4};
  e.regeln.RechenMonat = 4;
  e.fall.PVZuschlagPflicht = {1, 1};
  e.fall.KVZusatzbeitragAktuell = 2.9f;
  e.fall.KVZusatzbeitrag = 2.9f;
  e.fall.Basisentgelt = Eur("4000");
  e.fall.TarifEntgelt = Eur("4000");
  e.fall.SonstigeBeAbzuege = Eur("10");
  e.fall.VWLGesamtEingabe = Eur("40");
  e.fall.VWLAGAnteilEingabe = Eur("40");
  e.einstellungen.WarenZus = 1;
  e.einstellungen.HandyZus = 1;
  e.fall.EntgeltumwandlungAktiv = 1;
  e.programm.BAVDurchfuehrungsweg = 1;
  e.bausteine.BAVANBetrag = Eur("150");
  e.bausteine.Handykosten = Eur("20");
  e.bausteine.WarenGutscheinWert = Eur("50");
  e.bausteine.BausteinSumme = Eur("70");
  e.bausteine.Werkzeuggeld = Eur("0");
  e.cafe.Combo3ListIndex = 1;
  mv::driver::Prolog(e);
  return e;
}

TEST(LaufEingaben, ZeilenSaetzeUndNettosAusDemErgebnislauf) {
  const mv::driver::TreiberEingaben e = Fall();
  mv::driver::FrischerLohnMotor motor;
  mv::driver::Laufschritte schritte;
  const mv::driver::Laufausgang lauf = mv::driver::ErgebnisRechnen(e, motor, {}, &schritte);
  ASSERT_TRUE(lauf.fertig) << lauf.meldung;
  const mv::driver::Ergebnisse& r = lauf.ergebnisse;

  const KGNettoWerte netto = KGNettoAusLauf(r, e);
  EXPECT_EQ(netto.Vorher, r.ErgebnisVorher[Z::Ueberweisung].Betrag - Eur("10") + Eur("40"));
  // After: the VWL stays in the pay, the phone and the voucher leave it.
  EXPECT_EQ(netto.Nachher, r.ErgebnisNachher[Z::Ueberweisung].Betrag + Eur("40") - Eur("10") - Eur("50") - Eur("20"));

  Personenwerte person;
  person.KundeGeburtsdatum = "15.06.1985";
  person.PVZuschlagSatz = 0.6f;
  const SVAuswirkungEingaben s = EingabenAusLauf(e, r, motor.lohn().zustand(), person, netto);
  // The employer's VWL share belongs to the liable pay.
  EXPECT_EQ(s.SVBruttoVorher, Eur("4040"));
  EXPECT_EQ(s.SVBruttoNachher, Eur("3890"));
  EXPECT_EQ(s.Jahrescode, 126);
  EXPECT_EQ(s.RechenMonat, 4);
  EXPECT_FLOAT_EQ(s.RVSatz, 18.6f);
  EXPECT_FLOAT_EQ(s.AVSatz, 2.6f);
  EXPECT_FLOAT_EQ(s.vorsorge.KVZusatzSatz, 2.9f);
  EXPECT_FLOAT_EQ(s.vorsorge.BBGRente, 8450.0f);
  EXPECT_EQ(s.PVZuschlagPflicht, 1);
  EXPECT_EQ(s.PersonalkostenVorher, r.AGSichtVorher[mv::driver::AGSichtZeilen::Personalkosten].Betrag);

  const SVAuswirkungErgebnis a = SVAuswirkungBerechnen(s, motor.lohn().zustand().tabellen);
  ASSERT_EQ(a.status, SVAuswirkungStatus::Berechnet) << a.meldung;
  EXPECT_EQ(a.werte.SVBruttoMinderung, Eur("150"));
  EXPECT_GT(a.werte.ALGMinderungMonat, Currency());
  EXPECT_GT(a.werte.KGMinderungTag, Currency());
  // The phone and the voucher on top cost the employer more than the
  // conversion saves.
  const auto& ag = mv::driver::AGSichtZeilen::Personalkosten;
  EXPECT_EQ(a.PersonalkostenAenderung,
            PersonalkostenBetrag(r.AGSichtNachher[ag]) - PersonalkostenBetrag(r.AGSichtVorher[ag]));
  EXPECT_GT(a.PersonalkostenAenderung, Currency());
}

}  // namespace
