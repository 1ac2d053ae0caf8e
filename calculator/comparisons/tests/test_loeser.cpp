// The solvers on a real engine: the gross found for a net or a personnel cost
// gives that net or cost back in one independent engine pass, over every
// class, years 2000-2026, east and west, with and without church tax; the
// edges of the engine's range, the run limit and a failing step give their
// messages; the entries' boxes and hand-overs.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/comparisons/loeser.h"
#include "calculator/comparisons/tests/rechner_fall.h"
#include "platform/number_text.h"

namespace mv::rechner {
namespace {

using test::Fallangaben;
using test::Rechnerfall;

std::vector<int> Jahre() {
  std::vector<int> jahre;
  for (int j = 2000; j <= 2026; j += 2) jahre.push_back(j);
  jahre.push_back(2005);
  jahre.push_back(2025);
  return jahre;
}

struct Gitterfall {
  int jahr, klasse;
  bool ost, kirche;
  std::string name() const {
    std::ostringstream s;
    s << jahr << " Klasse " << klasse << (ost ? " Ost" : " West") << (kirche ? " mit KiSt" : " ohne KiSt");
    return s.str();
  }
};

std::vector<Gitterfall> Gitter() {
  std::vector<Gitterfall> faelle;
  for (int jahr : Jahre())
    for (int klasse = 1; klasse <= 6; ++klasse)
      for (bool ost : {false, true})
        for (bool kirche : {false, true}) faelle.push_back({jahr, klasse, ost, kirche});
  return faelle;
}

// Grosses whose net or cost is the target (so the target exists), in the
// currency of the year.
const double kZielBrutti[] = {987.65, 2345.67, 5432.10, 12345.67};

TEST(NettoSuche, GrossFoundGivesTheTargetNetBackInOneEnginePassAcrossTheGrid) {
  int suchen = 0;
  int laeufeHoechstens = 0;
  for (const Gitterfall& g : Gitter()) {
    Fallangaben a;
    a.jahr = g.jahr;
    a.klasse = g.klasse;
    a.ost = g.ost;
    a.kirche = g.kirche;
    a.kinder = g.klasse == 2 ? 1.0f : 0.0f;
    Rechnerfall t(a);
    for (double zielBrutto : kZielBrutti) {
      SCOPED_TRACE(g.name() + " brutto " + std::to_string(zielBrutto));
      const auto probe = t.rechnen(zielBrutto);
      ASSERT_TRUE(probe.berechnet()) << probe.meldung;
      const double ziel = probe.ergebnis.ErgebnisNetto.Wert;
      t.rechnen(1500);  // the search starts from another case state

      const Suchergebnis e = NettoSuchen(t.form, ziel);
      ++suchen;
      laeufeHoechstens = std::max(laeufeHoechstens, e.laeufe);
      if (e.ende != Suchende::Erreicht) { ADD_FAILURE() << "abweichung " << e.abweichung << " nach " << e.laeufe; continue; }
      EXPECT_LE(e.laeufe, kLoeserHoechstLaeufe);
      // The engine shows the case at the target ...
      EXPECT_LT(std::fabs(t.r().ErgebnisNetto.Wert - ziel), 0.01 - 1e-9);
      // ... and an independent pass at the gross found gives it again.
      t.rechnen(100);
      const auto nachprobe = t.rechnen(e.brutto);
      ASSERT_TRUE(nachprobe.berechnet());
      EXPECT_LT(std::fabs(nachprobe.ergebnis.ErgebnisNetto.Wert - ziel), 0.01 - 1e-9);
    }
  }
  EXPECT_GT(suchen, 1000);
  RecordProperty("laeufe_hoechstens", laeufeHoechstens);
}

TEST(PersonalkostenSuche, GrossFoundGivesTheTargetCostBackInOneEnginePassAcrossTheGrid) {
  int nichtErreicht = 0;
  int suchen = 0;
  for (const Gitterfall& g : Gitter()) {
    Fallangaben a;
    a.jahr = g.jahr;
    a.klasse = g.klasse;
    a.ost = g.ost;
    a.kirche = g.kirche;
    Rechnerfall t(a);
    for (double zielBrutto : kZielBrutti) {
      SCOPED_TRACE(g.name() + " brutto " + std::to_string(zielBrutto));
      const auto probe = t.rechnen(zielBrutto);
      ASSERT_TRUE(probe.berechnet()) << probe.meldung;
      const double ziel = probe.ergebnis.ErgebnisPersonalkosten.Wert;
      t.rechnen(1500);

      const Suchergebnis e = PersonalkostenSuchen(t.form, ziel);
      ++suchen;
      if (e.ende != Suchende::Erreicht) {
        ++nichtErreicht;
        // A search that misses says so and never passes its value off as the target.
        ASSERT_EQ(e.ende, Suchende::NichtErreicht);
        EXPECT_EQ(e.laeufe, kLoeserHoechstLaeufe);
        EXPECT_GE(std::fabs(e.abweichung), 0.003);
        continue;
      }
      t.rechnen(100);
      const auto nachprobe = t.rechnen(e.brutto);
      ASSERT_TRUE(nachprobe.berechnet());
      EXPECT_LT(std::fabs(nachprobe.ergebnis.ErgebnisPersonalkosten.Wert - ziel), 0.003);
    }
  }
  EXPECT_EQ(nichtErreicht, 0) << "von " << suchen;
}


std::vector<std::string> Texte(const FakeUserDialogs& d) {
  std::vector<std::string> t;
  for (const auto& m : d.messages) t.push_back(m.title + " | " + m.text);
  return t;
}

TEST(NettoEingabe, AskedNetIsSearchedAndLeftInTheEngine) {
  Rechnerfall t;
  const std::string nettoVorher = vb::Format(t.r().ErgebnisNetto.Wert, "Fixed");
  t.dialoge.inputs = {"2000,00"};
  Loeser l(t.form, t.dialoge);
  const Suchergebnis e = l.mnuVorweg_Click();
  ASSERT_EQ(e.ende, Suchende::Erreicht);
  ASSERT_EQ(t.dialoge.inputRequests.size(), 1u);
  const InputRequest& box = t.dialoge.inputRequests[0];
  EXPECT_EQ(box.title, "Brutto für Wunschnetto");
  EXPECT_EQ(box.prompt,
            "Geben Sie bitte das Nettoeinkommen in € ein, \rzu dem Sie das Brutto-Einkommen berechnen möchten.\r\r"
            "Es gelten die momentanen Einstellungen!");
  EXPECT_EQ(box.defaultText, nettoVorher);
  EXPECT_EQ(t.r().ErgebnisNetto.Text, "2.000,00  €");
  EXPECT_DOUBLE_EQ(t.brutto(), e.brutto);
  EXPECT_EQ(t.f().DatenGeaendert, 1);
  EXPECT_TRUE(t.dialoge.messages.empty());
}

TEST(NettoEingabe, NetOfZeroSetsTheEmployeesOwnCapitalFormingSaving) {
  Rechnerfall t;
  t.f().VWLGesamt = 40;
  t.f().VWLArbeitgeberAnteil = 6.65f;
  t.dialoge.inputs = {"0"};
  Loeser l(t.form, t.dialoge);
  EXPECT_EQ(l.mnuVorweg_Click().ende, Suchende::OhneSuche);
  EXPECT_EQ(t.form.GeldEingabe.value(), 33);
  EXPECT_EQ(t.form.PfgEingabe.value(), 0);
}

TEST(NettoEingabe, TargetAboveTheEnginesRangeSaysSoWithTheYearsCurrencyAndAsksAgain) {
  struct Fall {
    int jahr;
    const char* meldung;
  };
  for (const Fall& fall : {Fall{2026, "Brutto-Einkommen liegt über 30000  €!"},
                           Fall{1999, "Brutto-Einkommen liegt über 30000 DM!"}}) {
    Fallangaben a;
    a.jahr = fall.jahr;
    Rechnerfall t(a);
    const double vorher = t.brutto();
    t.dialoge.inputs = {"40000", std::nullopt};
    Loeser l(t.form, t.dialoge);
    const Suchergebnis e = l.mnuVorweg_Click();
    EXPECT_EQ(e.ende, Suchende::Abgebrochen);
    ASSERT_EQ(t.dialoge.messages.size(), 1u);
    EXPECT_EQ(t.dialoge.messages[0].text, fall.meldung);
    EXPECT_EQ(t.dialoge.messages[0].title, "Berechnung nicht möglich");
    EXPECT_EQ(t.dialoge.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(t.dialoge.inputRequests.size(), 2u);  // the same box again
    EXPECT_EQ(t.dialoge.inputRequests[1].title, "Brutto für Wunschnetto");
    // One calculation at the top of the range showed that it is not enough.
    EXPECT_EQ(e.laeufe, 1);
    EXPECT_NE(t.brutto(), vorher);
  }
}

TEST(NettoEingabe, TargetBelowWhatGrossZeroPaysOutIsRefusedWithTheNetAtZero) {
  Rechnerfall t;
  t.f().NettoBeAbzug[0] = 500;  // a net addition
  t.dialoge.inputs = {"100"};
  Loeser l(t.form, t.dialoge);
  const Suchergebnis e = l.mnuVorweg_Click();
  EXPECT_EQ(e.ende, Suchende::UnterBereich);
  EXPECT_EQ(t.brutto(), 0);
  EXPECT_EQ(Texte(t.dialoge), std::vector<std::string>{"Berechnung nicht möglich | Zielwert nicht erreichbar: schon bei "
                                                       "einem Brutto-Einkommen von 0,00  € ergeben sich 500,00  €!"});
}

TEST(NettoEingabe, SearchThatEndsAtItsLimitReportsTheDeviationAndKeepsTheLastGross) {
  Rechnerfall t;
  t.dialoge.inputs = {"2000"};
  Loeser l(t.form, t.dialoge);
  l.HoechstLaeufe = 3;
  const Suchergebnis e = l.mnuVorweg_Click();
  EXPECT_EQ(e.ende, Suchende::NichtErreicht);
  EXPECT_EQ(e.laeufe, 3);
  EXPECT_DOUBLE_EQ(t.brutto(), e.brutto);
  EXPECT_GE(std::fabs(e.abweichung), 0.01);
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].title, "Brutto für Wunschnetto");
  EXPECT_EQ(t.dialoge.messages[0].text, NichtErreichtText(t.f(), e.abweichung, 3));
  EXPECT_EQ(t.dialoge.messages[0].text.rfind("Zielwert nicht genau erreicht, Abweichung -", 0), 0u);
}

TEST(NettoEingabe, FailingCalculationStopsTheSearchWithItsReason) {
  Rechnerfall t;
  t.f().Jahrescode = 140;  // no year table holds it
  t.dialoge.inputs = {"2000"};
  Loeser l(t.form, t.dialoge);
  const Suchergebnis e = l.mnuVorweg_Click();
  EXPECT_EQ(e.ende, Suchende::Fehler);
  EXPECT_EQ(e.laeufe, 1);
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].title, "Berechnung nicht möglich");
  EXPECT_EQ(t.dialoge.messages[0].text, "Berechnung abgebrochen: " + e.fehler);
  EXPECT_FALSE(e.fehler.empty());
}

TEST(NettoEingabe, RefusesWhileAOneOffPaymentIsSet) {
  Rechnerfall t;
  t.f().EinmalzahlungMonat = 1000;
  Loeser l(t.form, t.dialoge);
  EXPECT_EQ(l.mnuVorweg_Click().ende, Suchende::Abgebrochen);
  EXPECT_EQ(Texte(t.dialoge),
            std::vector<std::string>{"Abbruch | Bitte zuerst normale Hochrechnung, dann Nettoeinmalzahlung!"});
  EXPECT_TRUE(t.dialoge.inputRequests.empty());
}

TEST(NettoEingabe, EuroEntryConvertsAtTheFixedRateInADMYear) {
  Fallangaben a;
  a.jahr = 2001;
  Rechnerfall t(a);
  t.dialoge.inputs = {"1000"};
  Loeser l(t.form, t.dialoge);
  const Suchergebnis e = l.mnuneteur_Click();
  EXPECT_EQ(e.ende, Suchende::Erreicht);
  EXPECT_EQ(l.NettoVorgabe, "1955,83");
  EXPECT_EQ(l.EuroNettoVorgabe, 0);
  EXPECT_EQ(t.r().ErgebnisNetto.Text, "1.955,83 DM");
  ASSERT_EQ(t.dialoge.inputRequests.size(), 1u);
  EXPECT_EQ(t.dialoge.inputRequests[0].title, "Brutto aus Euro-Netto");
}

TEST(PersonalkostenEingabe, CostAbove30000ThatALowerGrossReachesIsSearched) {
  Rechnerfall t;
  t.dialoge.inputs = {"31000"};
  Loeser l(t.form, t.dialoge);
  const Suchergebnis e = l.mnupers_Click();
  EXPECT_EQ(e.ende, Suchende::Erreicht);
  EXPECT_LT(t.brutto(), 30000);
  EXPECT_LT(std::fabs(t.r().ErgebnisPersonalkosten.Wert - 31000), 0.003);
  EXPECT_TRUE(t.dialoge.messages.empty());
  EXPECT_EQ(t.dialoge.inputRequests[0].title, "Brutto aus Personalkosten");
}

TEST(PersonalkostenEingabe, CostBeyondTheHighestGrossSaysSoAndAsksAgain) {
  Rechnerfall t;
  t.dialoge.inputs = {"60000", std::nullopt};
  Loeser l(t.form, t.dialoge);
  l.mnupers_Click();
  EXPECT_EQ(Texte(t.dialoge),
            std::vector<std::string>{"Berechnung nicht möglich | Brutto-Einkommen liegt über 30000  €!"});
  EXPECT_EQ(t.dialoge.inputRequests.size(), 2u);
}

TEST(PersonalkostenEingabe, SearchThatEndsAtItsLimitReportsTheDeviation) {
  Rechnerfall t;
  t.dialoge.inputs = {"4000"};
  Loeser l(t.form, t.dialoge);
  l.HoechstLaeufe = 5;
  const Suchergebnis e = l.mnupers_Click();
  EXPECT_EQ(e.ende, Suchende::NichtErreicht);
  EXPECT_EQ(Texte(t.dialoge), std::vector<std::string>{"Brutto aus Personalkosten | " +
                                                       NichtErreichtText(t.f(), e.abweichung, 5)});
}

TEST(NettoEinmalzahlung, FindsTheGrossPaymentForTheNetAndSetsTheExactMethodUp) {
  Fallangaben a;
  a.monat = 6;
  Rechnerfall t(a);
  const double nettoVorher = t.r().ErgebnisNetto.Wert;
  t.dialoge.inputs = {"500"};
  Loeser l(t.form, t.dialoge);
  const Suchergebnis e = l.mnu_einnett_Click();
  ASSERT_EQ(e.ende, Suchende::Erreicht) << e.abweichung;
  EXPECT_LT(std::fabs(t.r().ErgebnisNetto.Wert - nettoVorher - 500), 0.003);
  EXPECT_GT(t.f().EinmalzahlungMonat, 500);
  EXPECT_EQ(t.f().EinmalzahlungVariante, 1);
  EXPECT_EQ(t.f().SVTageBisher, 180);
  EXPECT_EQ(t.f().SVBruttoBisherKV, 15000);  // five months of 3000
  EXPECT_EQ(t.f().DVGrenze[1], 0);
  EXPECT_EQ(t.dialoge.inputRequests[0].prompt,
            "Geben Sie bitte die Nettoeinmalzahlung ein!\r\rBitte die momentanen Einstellungen beachten!\n"
            "Sind Einstellungen für genaue Berechnung korrekt?");
}

TEST(NettoEinmalzahlung, NegativeOrCancelledEntryLeavesTheCaseAsItWas) {
  for (std::optional<std::string> antwort : {std::optional<std::string>("-100"), std::optional<std::string>()}) {
    Rechnerfall t;
    const engine::LohnFall vorher = t.f();
    t.dialoge.inputs = {antwort};
    Loeser l(t.form, t.dialoge);
    l.mnu_einnett_Click();
    EXPECT_EQ(t.f().EinmalzahlungVariante, vorher.EinmalzahlungVariante);
    EXPECT_EQ(t.f().SteuerbruttoBisher, vorher.SteuerbruttoBisher);
    EXPECT_EQ(t.f().SVTageBisher, vorher.SVTageBisher);
    EXPECT_EQ(t.f().Maerzklausel, vorher.Maerzklausel);
    EXPECT_EQ(t.f().DVGrenze[1], 0);
  }
}

TEST(NettoEinmalzahlung, ZeroClearsThePayment) {
  Rechnerfall t;
  t.f().EinmalzahlungMonat = 800;
  t.f().EinmalzahlungVariante = 1;
  t.dialoge.inputs = {"0"};
  Loeser l(t.form, t.dialoge);
  l.mnu_einnett_Click();
  EXPECT_EQ(t.f().EinmalzahlungMonat, 0);
  EXPECT_EQ(t.f().EinmalzahlungVariante, 0);
}

TEST(NettoEinmalzahlung, SmallPaymentBefore2006GoesThroughTheNetSolverAsMonthlyPay) {
  Fallangaben a;
  a.jahr = 2004;
  Rechnerfall t(a);
  const double g0 = t.brutto();
  const double n0 = t.r().ErgebnisNetto.Wert;
  t.dialoge.inputs = {"100"};
  Loeser l(t.form, t.dialoge);
  const Suchergebnis e = l.mnu_einnett_Click();
  EXPECT_EQ(e.ende, Suchende::Erreicht);
  EXPECT_LT(std::fabs(t.r().ErgebnisNetto.Wert - n0 - 100), 0.01);
  const auto& a2 = t.lohn.ansicht();
  EXPECT_TRUE(a2.EinmalSichtbar[0]);
  EXPECT_EQ(a2.Einmal[0], "(" + vb::Format(t.brutto() - g0, "Fixed") + ")");
  EXPECT_EQ(a2.Einmal[1].front(), '(');
  EXPECT_EQ(t.f().DVGrenze[1], 0);
  EXPECT_EQ(t.dialoge.inputRequests[0].prompt.substr(0, 75),
            "Geben Sie bitte die Nettoeinmalzahlung ein \r(bis 115  € netto erfolgt Mon");
}

}  // namespace
}  // namespace mv::rechner
