// The typed entry with the engine form as its year switch: every case ends
// with exactly one run on its own inputs, refused cases write nothing,
// failures never return stale results, and the handlers' writes replace what
// the caller wrote.
#include <gtest/gtest.h>

#include <string>

#include "engine/rechenfall.h"
#include "engine/tests/formular_fall.h"

namespace mv::engine {
namespace {

using testfall::FormularFall;

class FormularEingang : public ::testing::Test {
 protected:
  FormularFall t;

  Rechenfall Eingaben(int jahr, int monat, int klasse, Currency brutto) {
    Rechenfall e = t.form.Eingaben();
    e.fall.Jahrescode = jahr - 1900;
    e.fall.RechenMonat = monat;
    e.fall.AktSteuerklasse = klasse;
    e.werte.KVSatz = 14.6f;
    e.werte.Brutto = brutto;
    return e;
  }
};

Currency Euro(double betrag) { return vb::CCur(betrag); }

TEST_F(FormularEingang, EveryPassEndsWithExactlyOneRunOnItsOwnInputs) {
  struct Pass {
    const char* name;
    int jahr;
    Currency brutto;
    float svBrutto;  // 0: contributions from the gross
  };
  const Pass paesse[] = {
      {"firstPass", 2024, Euro(3000), 0},
      {"identicalInputsStillRun", 2024, Euro(3000), 0},
      {"onlyAVariableChanged", 2024, Euro(3000), 2000},
      {"otherYear", 2025, Euro(3000), 0},
      {"topOfTheBars", 2025, Euro(30000.99), 0},
      {"wholePart30000WithoutTheStepUp", 2025, Euro(30000), 0},
      {"zero", 2025, Euro(0), 0},
  };
  for (const Pass& p : paesse) {
    SCOPED_TRACE(p.name);
    Rechenfall e = Eingaben(p.jahr, 3, 1, p.brutto);
    e.fall.SVBruttoAbweichend = p.svBrutto > 0 ? 1 : 0;
    e.fall.SVBrutto = p.svBrutto;
    const auto vorher = t.laeufe();
    const Abrechnung r = t.form.Rechnen(e);
    ASSERT_TRUE(r.berechnet()) << r.meldung;
    EXPECT_EQ(t.laeufe(), vorher + 1);
    EXPECT_EQ(t.lohn.lauf().Monatsbrutto, p.brutto);
    EXPECT_EQ(r.ergebnis.ErgebnisNetto.Text, t.lohn.ergebnis().ErgebnisNetto.Text);
  }
  EXPECT_EQ(t.form.paesse(), 7);
}

TEST_F(FormularEingang, SecondPassWithOnlyTheLiableGrossChangedShowsItsContributions) {
  Rechenfall e = Eingaben(2024, 3, 1, Euro(3000));
  e.werte.KVZusatzbeitrag = 1.7f;
  const Abrechnung erster = t.form.Rechnen(e);
  ASSERT_TRUE(erster.berechnet());
  // 2024: health 14.6 % + 1.7 % add-on, pension 18.6 %, halves each.
  EXPECT_DOUBLE_EQ(erster.ergebnis.ErgebnisKVAN.Wert, 244.50);
  EXPECT_DOUBLE_EQ(erster.ergebnis.ErgebnisRVAN.Wert, 279.00);

  e = t.form.Eingaben();
  e.fall.SVBruttoAbweichend = 1;
  e.fall.SVBrutto = 2000;
  const Abrechnung zweiter = t.form.Rechnen(e);
  ASSERT_TRUE(zweiter.berechnet());
  EXPECT_DOUBLE_EQ(zweiter.ergebnis.ErgebnisKVAN.Wert, 163.00);
  EXPECT_DOUBLE_EQ(zweiter.ergebnis.ErgebnisRVAN.Wert, 186.00);
  EXPECT_DOUBLE_EQ(zweiter.arbeitgeber.AGAnteilRV, 186.00);
}

TEST_F(FormularEingang, HundredthsAreRoundedToTheCentThenToAWholeNumber) {
  const std::pair<Currency, Currency> faelle[] = {
      {Currency::fromRaw(10004560), Euro(1000.46)},  // 0.456 gives 46 hundredths
      {Currency::fromRaw(10009960), Euro(1001.00)},  // 0.996 gives 100: the whole part plus one
      {Euro(2500.29), Euro(2500.29)},                // not 28 through a binary fraction
  };
  for (const auto& [brutto, gerechnet] : faelle) {
    const Abrechnung r = t.form.Rechnen(Eingaben(2024, 1, 1, brutto));
    ASSERT_TRUE(r.berechnet());
    EXPECT_EQ(t.lohn.lauf().Monatsbrutto, gerechnet);
  }
}

TEST_F(FormularEingang, RefusedPassesWriteNothing) {
  ASSERT_TRUE(t.form.Rechnen(Eingaben(2024, 1, 1, Euro(2000))).berechnet());
  struct Fall {
    const char* name;
    int jahr;
    int monat;
    int klasse;
    Currency brutto;
    float kvSatz;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"wholePartAbove30000", 2024, 1, 1, Euro(30001), 14.6f, kBruttoAbgelehnt},
      {"farAboveTheBars", 2024, 1, 1, Euro(1000000), 14.6f, kBruttoAbgelehnt},
      {"negative", 2024, 1, 1, Euro(-0.01), 14.6f, kBruttoAbgelehnt},
      {"yearBefore1992", 1991, 1, 1, Euro(2000), 14.6f, "Berechnungsjahr außerhalb von 1992 bis 2026"},
      {"month13", 2024, 13, 1, Euro(2000), 14.6f, "Berechnungsmonat außerhalb von 1 bis 12"},
      {"class7", 2024, 1, 7, Euro(2000), 14.6f, "Steuerklasse außerhalb von 1 bis 6"},
      {"healthRateAboveTheBar", 2024, 1, 1, Euro(2000), 30.5f, "Krankenversicherungssatz außerhalb von 0 bis 30 %"},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    Rechenfall e = Eingaben(c.jahr, c.monat, c.klasse, c.brutto);
    e.werte.KVSatz = c.kvSatz;
    e.fall.SVBrutto = 1234;
    const auto vorher = t.laeufe();
    const Abrechnung r = t.form.Rechnen(e);
    EXPECT_EQ(r.status, AbrechnungStatus::Abgelehnt);
    EXPECT_EQ(r.meldung, c.meldung);
    EXPECT_TRUE(r.ergebnis.ErgebnisNetto.Text.empty());
    EXPECT_EQ(t.laeufe(), vorher);
    EXPECT_EQ(t.f().SVBrutto, 0.0f);
    EXPECT_EQ(t.form.GeldEingabe.value(), 2000);
  }
}

TEST_F(FormularEingang, AFailingPassReportsAndReturnsNoResults) {
  ASSERT_TRUE(t.form.Rechnen(Eingaben(2024, 1, 1, Euro(2000))).berechnet());
  const std::string netto = t.lohn.ergebnis().ErgebnisNetto.Text;
  Rechenfall e = Eingaben(2025, 1, 1, Euro(2500));
  e.fall.BBGLaendergruppeRV = 5;  // no such region of the ceilings
  const Abrechnung r = t.form.Rechnen(e);
  EXPECT_EQ(r.status, AbrechnungStatus::Fehlgeschlagen);
  EXPECT_FALSE(r.meldung.empty());
  EXPECT_TRUE(r.ergebnis.ErgebnisNetto.Text.empty());
  EXPECT_EQ(r.arbeitgeber.AGAnteilKV, 0.0f);
  EXPECT_EQ(t.lohn.ergebnis().ErgebnisNetto.Text, netto);  // the engine keeps the last published run
}

TEST_F(FormularEingang, HandlersReplaceWhatTheCallerWrote) {
  Rechenfall e = Eingaben(2012, 1, 1, Euro(3000));
  e.werte.KVSatz = 15.5f;  // the law of 2012 fixes 14.6 %
  e.fall.PVZuschlagAN = 9;  // the year switch sets the surcharge of the period
  e.fall.PVKinderlos = 1;
  ASSERT_TRUE(t.form.Rechnen(e).berechnet());
  EXPECT_EQ(t.f().KVSatz, 14.6f);
  EXPECT_EQ(t.form.HBildlauf1.value(), 146);
  EXPECT_EQ(t.f().PVZuschlagAN, 0.25f);

  // Without a change of the year button the caller's value stays.
  e = t.form.Eingaben();
  e.fall.PVZuschlagAN = 9;
  ASSERT_TRUE(t.form.Rechnen(e).berechnet());
  EXPECT_EQ(t.f().PVZuschlagAN, 9.0f);
}

TEST_F(FormularEingang, ValuesWrittenAfterTheYearSwitchStay) {
  Rechenfall e = Eingaben(2024, 1, 1, Euro(3000));
  e.fall.BundeslandIndex = 0;  // Baden-Württemberg: the year switch sets 5.5 %
  e.werte.KVSatz = 0;
  e.nachJahreswahl = [](LohnFall& f) { f.KirchensteuersatzPauschal = 7; };
  ASSERT_TRUE(t.form.Rechnen(e).berechnet());
  EXPECT_EQ(t.f().KirchensteuersatzPauschal, 7.0f);
  // A health rate of 0 stays 0 through the bar and the year switch.
  EXPECT_EQ(t.f().KVSatz, 0.0f);
  EXPECT_EQ(t.form.HBildlauf1.value(), 0);
  EXPECT_EQ(t.lohn.ergebnis().ErgebnisKVAN.Wert, 0.0);

  e = Eingaben(2023, 1, 1, Euro(3000));
  e.fall.BundeslandIndex = 0;
  ASSERT_TRUE(t.form.Rechnen(e).berechnet());
  EXPECT_EQ(t.f().KirchensteuersatzPauschal, 5.5f);
  // The next case's rate is back, not the 0 the earlier case left.
  EXPECT_EQ(t.f().KVSatz, 14.6f);
  EXPECT_EQ(t.form.HBildlauf1.value(), 146);
  EXPECT_DOUBLE_EQ(t.lohn.ergebnis().ErgebnisKVAN.Wert, 219.00);
}

TEST_F(FormularEingang, YearWrittenBeforeItsButtonMeansNoCurrencyConversion) {
  t.m().UmrechnungBeiWaehrungswechsel = 1;
  Rechenfall e = Eingaben(2001, 1, 1, Euro(3911.66));
  e.fall.SVBrutto = 195.58f;
  ASSERT_TRUE(t.form.Rechnen(e).berechnet());
  e = t.form.Eingaben();
  e.fall.Jahrescode = 102;
  e.werte.Brutto = Euro(2000);
  ASSERT_TRUE(t.form.Rechnen(e).berechnet());
  EXPECT_EQ(t.f().SVBrutto, 195.58f);
  EXPECT_EQ(t.lohn.lauf().Monatsbrutto, Euro(2000));
}

TEST_F(FormularEingang, PassesShowNoNotesButAlwaysTheRefusals) {
  t.m().LohnBereit = 1;
  Rechenfall e = Eingaben(2015, 12, 1, Euro(3000));
  e.fall.BAVWeg = 1;
  e.werte.KVZusatzbeitrag = 6.5f;
  const Abrechnung r = t.form.Rechnen(e);
  ASSERT_TRUE(r.berechnet());
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].text, "Zusatzbeitrag über 6% wird nicht akzeptiert!");
  EXPECT_EQ(t.f().KVZusatzSatz, 0.0f);
  EXPECT_TRUE(t.geoeffneteReiter.empty());
  EXPECT_EQ(t.f().OhneWarnungen, -1);
  EXPECT_EQ(t.f().GrafikSperre, 1);
}

TEST_F(FormularEingang, ADirectEntryOfAnEarlierCaseIsNeverComputedInstead) {
  t.form.GeldEingabe.setValue(2000);
  t.f().BruttoMonat = 35000;  // typed in directly before the pass
  const Abrechnung r = t.form.Rechnen(Eingaben(2026, 1, 1, Euro(2000)));
  ASSERT_TRUE(r.berechnet());
  EXPECT_EQ(t.lohn.lauf().Monatsbrutto, Euro(2000));
  EXPECT_DOUBLE_EQ(t.f().BruttoMonat, 2000.0);
}

// Official figures: case R0042 of the wage-tax reference (program flow 2024,
// November, class I, 0.5 child allowances, church tax 8 %, add-on 1.7 %);
// the contributions are the halves of the 2024 rates on 4864.15.
TEST_F(FormularEingang, PassMatchesTheOfficialWageTaxAndTheContributionRates) {
  Rechenfall e = Eingaben(2024, 11, 1, Euro(4864.15));
  e.fall.KinderfreibetragZahl = 0.5f;
  e.fall.BundeslandIndex = 1;  // Bayern: no minimum church tax
  e.fall.KirchensteuerHebesatz = 8;
  e.werte.KVZusatzbeitrag = 1.7f;
  const Abrechnung r = t.form.Rechnen(e);
  ASSERT_TRUE(r.berechnet()) << r.meldung;
  EXPECT_DOUBLE_EQ(r.ergebnis.ErgebnisLohnsteuer.Wert, 794.41);
  EXPECT_DOUBLE_EQ(r.ergebnis.ErgebnisSoli.Wert, 0.00);
  EXPECT_DOUBLE_EQ(r.ergebnis.ErgebnisKirchensteuer.Wert, 53.10);
  EXPECT_DOUBLE_EQ(r.ergebnis.ErgebnisKVAN.Wert, 396.43);   // 16.3 % / 2
  EXPECT_DOUBLE_EQ(r.ergebnis.ErgebnisRVAN.Wert, 452.37);   // 18.6 % / 2
  EXPECT_DOUBLE_EQ(r.ergebnis.ErgebnisAVAN.Wert, 63.23);    // 2.6 % / 2
  EXPECT_DOUBLE_EQ(r.ergebnis.ErgebnisPVAN.Wert, 82.69);    // 3.4 % / 2, a parent
  EXPECT_DOUBLE_EQ(r.ergebnis.ErgebnisNetto.Wert, 3021.92);
  EXPECT_EQ(r.ergebnis.ErgebnisNetto.Text, "3.021,92  €");
}

// The form converts its boxes where the user types them; a text the run
// needs that is no number stops the calculation, names the box, and leaves
// the published result as it was. A box the case does not use stops nothing.
TEST_F(FormularEingang, ABoxTextThatIsNoNumberStopsTheCalculationOnlyWhereTheRunNeedsIt) {
  Rechenfall e = Eingaben(2024, 1, 4, Euro(3000));
  ASSERT_TRUE(t.form.Rechnen(e).berechnet());
  const auto laeufe = t.laeufe();
  const std::string netto = t.lohn.ergebnis().ErgebnisNetto.Text;
  // The user is still typing into the factor box, so its handler leaves the text.
  t.form.Faktorverf_GotFocus();
  t.form.Faktorverf.setText("0,9x");
  const LaufErgebnis r = t.form.JetztBerechnen();
  EXPECT_EQ(r.status, LaufStatus::Fehlgeschlagen);
  EXPECT_NE(r.fehler.find("Faktorverf"), std::string::npos) << r.fehler;
  EXPECT_EQ(t.lohn.letzterFehler(), r.fehler);
  EXPECT_EQ(t.laeufe(), laeufe);
  EXPECT_EQ(t.lohn.ergebnis().ErgebnisNetto.Text, netto);

  // Class I reads no factor.
  t.f().AktSteuerklasse = 1;
  EXPECT_EQ(t.form.JetztBerechnen().status, LaufStatus::Berechnet);
  EXPECT_GT(t.laeufe(), laeufe);
}

}  // namespace
}  // namespace mv::engine
