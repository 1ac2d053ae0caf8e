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
#include "calculator/comparisons/tests/zustand_abbild.h"
#include "platform/number_text.h"

namespace mv::rechner {
namespace {

using test::Fallangaben;
using test::Rechnerfall;

// Every even year from 2000 to 2026, plus the odd years 2005 and 2025: 16 years in all.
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
  // Used as the SCOPED_TRACE label, so a failing grid point names its year, class, region and
  // church-tax setting.
  std::string name() const {
    std::ostringstream s;
    s << jahr << " Klasse " << klasse << (ost ? " Ost" : " West") << (kirche ? " mit KiSt" : " ohne KiSt");
    return s.str();
  }
};

// 16 years × 6 classes × 2 regions × 2 church-tax settings give 384 cases; with the four target
// grosses that makes 1536 searches.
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

// Where the tax steps make the net jump by more than the missing net, the
// iteration circles; such a search ends at its limit and says so.
TEST(NettoSuche, GrossFoundGivesTheTargetNetBackInOneEnginePassAcrossTheGrid) {
  int suchen = 0;
  int nichtErreicht = 0;
  int laeufeHoechstens = 0;
  for (const Gitterfall& g : Gitter()) {
    Fallangaben a;
    a.jahr = g.jahr;
    a.klasse = g.klasse;
    a.ost = g.ost;
    a.kirche = g.kirche;
    // Only class 2 gets a child; every other class runs with none.
    a.kinder = g.klasse == 2 ? 1.0f : 0.0f;
    Rechnerfall t(a);
    for (double zielBrutto : kZielBrutti) {
      SCOPED_TRACE(g.name() + " brutto " + std::to_string(zielBrutto));
      // The target net is taken from a real pass at a known gross, so a gross reaching it exists.
      const auto probe = t.rechnen(zielBrutto);
      ASSERT_TRUE(probe.berechnet()) << probe.meldung;
      const double ziel = probe.ergebnis.ErgebnisNetto.Wert;
      // Moving the case to 1500 makes the search start from a state other than the one that
      // produced the target.
      t.rechnen(1500);  // the search starts from another case state

      const Suchergebnis e = NettoSuchen(t.form, ziel);
      ++suchen;
      laeufeHoechstens = std::max(laeufeHoechstens, e.laeufe);
      // A miss must be reported as NichtErreicht after exactly the run limit, with the engine left
      // at the reported gross and net.
      if (e.ende != Suchende::Erreicht) {
        ++nichtErreicht;
        ASSERT_EQ(e.ende, Suchende::NichtErreicht);
        EXPECT_EQ(e.laeufe, kLoeserHoechstLaeufe);
        EXPECT_GE(std::fabs(e.abweichung), 0.01);
        // The engine holds the last gross and shows the net reported.
        EXPECT_DOUBLE_EQ(t.brutto(), e.brutto);
        EXPECT_DOUBLE_EQ(t.r().ErgebnisNetto.Wert, e.erreicht);
        continue;
      }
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
  // There are 1536 searches, so more than 1000 confirms that the whole grid ran.
  EXPECT_GT(suchen, 1000);
  // Fewer than one search in twenty may miss; for example, 76 misses out of 1536 pass and 77 fail.
  EXPECT_LT(nichtErreicht * 20, suchen) << nichtErreicht << " von " << suchen;
  // The largest run count and the number of misses go into the test report as properties and are
  // not asserted.
  RecordProperty("laeufe_hoechstens", laeufeHoechstens);
  RecordProperty("nicht_erreicht", nichtErreicht);
}

// The net search adds the missing net to the gross after every calculation,
// starting at the net itself. Each table is that iteration worked out by
// hand: a row's gross is the row before plus (target - its net); the net of
// each gross is the engine's, checked below in a pass of its own.
TEST(NettoSuche, FollowsTheIterationGrossPlusMissingNet) {
  struct Schritt {
    double brutto, netto;
  };
  struct Fall {
    const char* name;
    bool kirche;
    double ziel;
    std::vector<Schritt> schritte;
  };
  const std::vector<Fall> faelle = {
      {"2026 Klasse 1 mit KiSt", true, 2345.67,
       {{2345.67, 1675.62},
        {3015.72, 2049.27},  // 2345.67 + (2345.67 - 1675.62)
        {3312.12, 2210.40},  // 3015.72 + (2345.67 - 2049.27)
        {3447.39, 2283.08},
        {3509.98, 2316.46},
        {3539.19, 2332.04},
        {3552.82, 2339.34},
        {3559.15, 2342.70},
        {3562.12, 2344.21},
        {3563.58, 2345.01},
        {3564.24, 2345.35},
        {3564.56, 2345.61},
        {3564.62, 2345.56},  // the net falls back by a cent step of the tax
        {3564.73, 2345.64},
        {3564.76, 2345.66},
        {3564.77, 2345.67}}},
      {"2026 Klasse 1 ohne KiSt", false, 2345.67,
       {{2345.67, 1689.98},
        {3001.36, 2068.24},
        {3278.79, 2224.83},
        {3399.63, 2292.35},
        {3452.95, 2322.08},
        {3476.54, 2335.16},
        {3487.05, 2341.03},
        {3491.69, 2343.62},
        {3493.74, 2344.73},
        {3494.68, 2345.23},
        {3495.12, 2345.49},
        {3495.30, 2345.54},
        {3495.43, 2345.64},
        {3495.46, 2345.67}}},
      {"2026 Klasse 1 mit KiSt, kleines Netto", true, 987.65,
       {{987.65, 871.18},
        {1104.12, 952.39},
        {1139.38, 976.97},
        {1150.06, 984.41},
        {1153.30, 986.68},
        {1154.27, 987.34},
        {1154.58, 987.56},
        {1154.67, 987.61},
        {1154.71, 987.65}}},
  };
  // Comparing whole cents avoids float equality; for example, 2345.67 becomes 234567.
  const auto cent = [](double betrag) { return std::lround(betrag * 100); };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Fallangaben a;
    a.kirche = fall.kirche;
    Rechnerfall t(a);
    // The table itself: the iteration, and the engine's net at every gross.
    for (std::size_t k = 0; k < fall.schritte.size(); ++k) {
      const Schritt& s = fall.schritte[k];
      if (k == 0) {
        // The first gross of every table is the target net itself.
        EXPECT_EQ(cent(s.brutto), cent(fall.ziel));
      } else {
        const Schritt& vorher = fall.schritte[k - 1];
        // Example: 301572 = 234567 + 234567 - 167562, which is the second row of the first table.
        EXPECT_EQ(cent(s.brutto), cent(vorher.brutto) + cent(fall.ziel) - cent(vorher.netto)) << k;
      }
      // The same case is recalculated for every row, so each table net is the engine's net at that
      // gross.
      const auto pass = t.rechnen(s.brutto);
      ASSERT_TRUE(pass.berechnet());
      EXPECT_EQ(cent(pass.ergebnis.ErgebnisNetto.Wert), cent(s.netto)) << k;
    }
    // A fresh case runs the real search, independent of the table check above.
    Rechnerfall u(a);
    const Suchergebnis e = NettoSuchen(u.form, fall.ziel);
    EXPECT_EQ(e.ende, Suchende::Erreicht);
    // One run per table row: the first table has 16 rows, so the search must take 16 calculations.
    EXPECT_EQ(e.laeufe, static_cast<int>(fall.schritte.size()));
    EXPECT_EQ(cent(e.brutto), cent(fall.schritte.back().brutto));
    EXPECT_EQ(cent(u.brutto()), cent(fall.schritte.back().brutto));
    EXPECT_EQ(cent(u.r().ErgebnisNetto.Wert), cent(fall.ziel));
  }
}

// The personnel-cost search uses no children and a tighter tolerance of 0.003, and no miss is
// allowed at all.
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
        // A miss has to report a deviation of at least the tolerance, so it cannot pass a near
        // value off as the target.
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


// Joins each message's title and text with " | " so that a whole transcript can be compared as one
// vector.
std::vector<std::string> Texte(const FakeUserDialogs& d) {
  std::vector<std::string> t;
  for (const auto& m : d.messages) t.push_back(m.title + " | " + m.text);
  return t;
}

TEST(NettoEingabe, AskedNetIsSearchedAndLeftInTheEngine) {
  Rechnerfall t;
  // The box must offer the current net, formatted "Fixed", as its default.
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
  // Money text carries two spaces before the currency sign, as in every expected message here.
  EXPECT_EQ(t.r().ErgebnisNetto.Text, "2.000,00  €");
  EXPECT_DOUBLE_EQ(t.brutto(), e.brutto);
  // A successful search marks the case as having unsaved changes.
  EXPECT_EQ(t.f().DatenGeaendert, 1);
  EXPECT_TRUE(t.dialoge.messages.empty());
}

// A net of 0 ends without a search; GeldEingabe must then show 33, against the total of 40 less
// the employer's 6.65 (33.35), and PfgEingabe 0.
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

// A target no gross reaches says so and asks again; whoever gives up at the
// second box (Cancel or a negative target) gets the case back as it was
// before the entry, its gross and unsaved-changes flag included.
TEST(NettoEingabe, TargetAboveTheEnginesRangeSaysSoAsksAgainAndCancelGivesTheCaseBack) {
  struct Fall {
    int jahr;
    std::optional<std::string> zweiteAntwort;
    const char* meldung;
  };
  // Years from 1999 back report the range limit in DM, and 2026 reports it in €; the negative
  // answer stands for giving up just as Cancel does.
  for (const Fall& fall : {Fall{2026, std::nullopt, "Brutto-Einkommen liegt über 30000  €!"},
                           Fall{2026, "-1", "Brutto-Einkommen liegt über 30000  €!"},
                           Fall{1999, std::nullopt, "Brutto-Einkommen liegt über 30000 DM!"}}) {
    SCOPED_TRACE(fall.jahr);
    Fallangaben a;
    a.jahr = fall.jahr;
    a.brutto = 2345.67;
    Rechnerfall t(a);
    const test::ZustandAbbild vorher = test::Abbild(t);
    // 40000 lies beyond what the top gross of 30000 pays out, so the range message is followed by
    // the same box again.
    t.dialoge.inputs = {"40000", fall.zweiteAntwort};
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
    test::GleicherZustand(vorher, test::Abbild(t));
  }
}

// After the range message, a reachable second target is searched normally and leaves the case
// changed.
TEST(NettoEingabe, SecondTargetAfterTheRangeMessageIsSearchedFromThere) {
  Rechnerfall t;
  t.dialoge.inputs = {"40000", "2000"};
  Loeser l(t.form, t.dialoge);
  const Suchergebnis e = l.mnuVorweg_Click();
  EXPECT_EQ(e.ende, Suchende::Erreicht);
  EXPECT_EQ(t.r().ErgebnisNetto.Text, "2.000,00  €");
  EXPECT_EQ(t.f().DatenGeaendert, 1);
}

TEST(NettoEingabe, TargetBelowWhatGrossZeroPaysOutIsRefusedWithTheNetAtZero) {
  Rechnerfall t;
  // A net addition of 500 means that even a gross of 0 pays out 500, so a target of 100 cannot be
  // reached.
  t.f().NettoBeAbzug[0] = 500;  // a net addition
  t.dialoge.inputs = {"100"};
  Loeser l(t.form, t.dialoge);
  const Suchergebnis e = l.mnuVorweg_Click();
  EXPECT_EQ(e.ende, Suchende::UnterBereich);
  // The refusal leaves the gross at 0, the point where the check was made.
  EXPECT_EQ(t.brutto(), 0);
  EXPECT_EQ(Texte(t.dialoge), std::vector<std::string>{"Berechnung nicht möglich | Zielwert nicht erreichbar: schon bei "
                                                       "einem Brutto-Einkommen von 0,00  € ergeben sich 500,00  €!"});
}

TEST(NettoEingabe, SearchThatEndsAtItsLimitReportsTheDeviationAndKeepsTheLastGross) {
  Rechnerfall t;
  t.dialoge.inputs = {"2000"};
  Loeser l(t.form, t.dialoge);
  // HoechstLaeufe lowers the run limit for this instance only, which forces a miss after 3 runs.
  l.HoechstLaeufe = 3;
  const Suchergebnis e = l.mnuVorweg_Click();
  EXPECT_EQ(e.ende, Suchende::NichtErreicht);
  EXPECT_EQ(e.laeufe, 3);
  EXPECT_DOUBLE_EQ(t.brutto(), e.brutto);
  EXPECT_GE(std::fabs(e.abweichung), 0.01);
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].title, "Brutto für Wunschnetto");
  EXPECT_EQ(t.dialoge.messages[0].text, NichtErreichtText(t.f(), e.abweichung, 3));
  // rfind at position 0 is a starts-with test; the target lies above what the third run reaches,
  // so the deviation is negative.
  EXPECT_EQ(t.dialoge.messages[0].text.rfind("Zielwert nicht genau erreicht, Abweichung -", 0), 0u);
}

TEST(NettoEingabe, FailingCalculationStopsTheSearchWithItsReason) {
  Rechnerfall t;
  // A year code with no table makes the first calculation fail, so the search stops after one run
  // and passes on the engine's reason.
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

// A set one-off payment is refused before any box appears.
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
  // In a DM year the euro entry is converted at the fixed rate of 1.95583: 1000 € become 1955,83
  // DM, which then become the net target.
  const Suchergebnis e = l.mnuneteur_Click();
  EXPECT_EQ(e.ende, Suchende::Erreicht);
  EXPECT_EQ(l.NettoVorgabe, "1955,83");
  // After the conversion the euro default is reset to 0 while the DM text is kept.
  EXPECT_EQ(l.EuroNettoVorgabe, 0);
  EXPECT_EQ(t.r().ErgebnisNetto.Text, "1.955,83 DM");
  ASSERT_EQ(t.dialoge.inputRequests.size(), 1u);
  EXPECT_EQ(t.dialoge.inputRequests[0].title, "Brutto aus Euro-Netto");
}

// A cost above 30000 is allowed as long as a gross below 30000 reaches it, so the range check
// applies to the gross and not to the target.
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

// 60000 lies beyond the cost at the top gross, so the range message appears and the Cancel at the
// second box restores the case.
TEST(PersonalkostenEingabe, CostBeyondTheHighestGrossSaysSoAsksAgainAndCancelGivesTheCaseBack) {
  Rechnerfall t;
  const test::ZustandAbbild vorher = test::Abbild(t);
  t.dialoge.inputs = {"60000", std::nullopt};
  Loeser l(t.form, t.dialoge);
  EXPECT_EQ(l.mnupers_Click().ende, Suchende::Abgebrochen);
  EXPECT_EQ(Texte(t.dialoge),
            std::vector<std::string>{"Berechnung nicht möglich | Brutto-Einkommen liegt über 30000  €!"});
  EXPECT_EQ(t.dialoge.inputRequests.size(), 2u);
  test::GleicherZustand(vorher, test::Abbild(t));
}

TEST(PersonalkostenEingabe, SearchThatEndsAtItsLimitReportsTheDeviation) {
  Rechnerfall t;
  t.dialoge.inputs = {"4000"};
  Loeser l(t.form, t.dialoge);
  // A limit of 5 runs forces a miss, and the message title names the personnel-cost box.
  l.HoechstLaeufe = 5;
  const Suchergebnis e = l.mnupers_Click();
  EXPECT_EQ(e.ende, Suchende::NichtErreicht);
  EXPECT_EQ(Texte(t.dialoge), std::vector<std::string>{"Brutto aus Personalkosten | " +
                                                       NichtErreichtText(t.f(), e.abweichung, 5)});
}

TEST(NettoEinmalzahlung, FindsTheGrossPaymentForTheNetAndSetsTheExactMethodUp) {
  Fallangaben a;
  // Month 6 places the one-off payment mid-year, so the earlier months' totals are filled in.
  a.monat = 6;
  Rechnerfall t(a);
  const double nettoVorher = t.r().ErgebnisNetto.Wert;
  t.dialoge.inputs = {"500"};
  Loeser l(t.form, t.dialoge);
  const Suchergebnis e = l.mnu_einnett_Click();
  ASSERT_EQ(e.ende, Suchende::Erreicht) << e.abweichung;
  // The net must rise by the 500 entered; the gross payment needed for that is larger than 500.
  EXPECT_LT(std::fabs(t.r().ErgebnisNetto.Wert - nettoVorher - 500), 0.003);
  EXPECT_GT(t.f().EinmalzahlungMonat, 500);
  EXPECT_EQ(t.f().EinmalzahlungVariante, 1);
  EXPECT_EQ(t.f().SVTageBisher, 180);
  // Five earlier months of 3000 give 15000 as the year-to-date health-insurance gross.
  EXPECT_EQ(t.f().SVBruttoBisherKV, 15000);  // five months of 3000
  EXPECT_EQ(t.f().DVGrenze[1], 0);
  EXPECT_EQ(t.dialoge.inputRequests[0].prompt,
            "Geben Sie bitte die Nettoeinmalzahlung ein!\r\rBitte die momentanen Einstellungen beachten!\n"
            "Sind Einstellungen für genaue Berechnung korrekt?");
}

TEST(NettoEinmalzahlung, NegativeOrCancelledEntryLeavesTheCaseAsItWas) {
  // Both a negative amount and Cancel must leave every one-off-payment field and the year-to-date
  // fields as they were.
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

// A net one-off payment beyond the largest amount the engine takes typed in
// is refused before any search, and the box asks again; the case stays.
TEST(NettoEinmalzahlung, TargetBeyondTheEnginesMoneyRangeIsRefusedBeforeTheSearch) {
  // 1000000 is the first whole amount above 999.999,99; neither it nor the larger amount starts a
  // single run.
  for (const std::string zuViel : {"1000000000", "1000000"}) {
    SCOPED_TRACE(zuViel);
    Rechnerfall t;
    const test::ZustandAbbild vorher = test::Abbild(t);
    t.dialoge.inputs = {zuViel, std::nullopt};
    Loeser l(t.form, t.dialoge);
    const Suchergebnis e = l.mnu_einnett_Click();
    EXPECT_EQ(e.laeufe, 0);
    EXPECT_EQ(Texte(t.dialoge),
              std::vector<std::string>{"Berechnung nicht möglich | Nettoeinmalzahlung liegt über 999.999,99  €!"});
    EXPECT_EQ(t.dialoge.messages[0].icon, MessageIcon::Warning);
    ASSERT_EQ(t.dialoge.inputRequests.size(), 2u);
    EXPECT_EQ(t.dialoge.inputRequests[1].title, "Nettoeinmalzahlung");
    test::GleicherZustand(vorher, test::Abbild(t));
  }
  // The largest amount itself is searched.
  Rechnerfall t;
  // The limit itself passes the check and is searched, so its gross payment ends up above it.
  t.dialoge.inputs = {"999999,99"};
  Loeser l(t.form, t.dialoge);
  const Suchergebnis e = l.mnu_einnett_Click();
  EXPECT_GT(e.laeufe, 0);
  EXPECT_GT(t.f().EinmalzahlungMonat, 999999.99f);
}

TEST(NettoEinmalzahlung, ZeroClearsThePayment) {
  Rechnerfall t;
  t.f().EinmalzahlungMonat = 800;
  t.f().EinmalzahlungVariante = 1;
  // A net of 0 removes the payment and also resets the method variant.
  t.dialoge.inputs = {"0"};
  Loeser l(t.form, t.dialoge);
  l.mnu_einnett_Click();
  EXPECT_EQ(t.f().EinmalzahlungMonat, 0);
  EXPECT_EQ(t.f().EinmalzahlungVariante, 0);
}

TEST(NettoEinmalzahlung, SmallPaymentBefore2006GoesThroughTheNetSolverAsMonthlyPay) {
  Fallangaben a;
  // Before 2006 a small net payment is solved as extra monthly pay, so the net search runs instead
  // of the one-off method.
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
  // The first one-off display shows, in parentheses, the gross added by the search.
  EXPECT_EQ(a2.Einmal[0], "(" + vb::Format(t.brutto() - g0, "Fixed") + ")");
  EXPECT_EQ(a2.Einmal[1].front(), '(');
  EXPECT_EQ(t.f().DVGrenze[1], 0);
  // Only the first 75 characters are compared, enough to cover the start of the prompt text that
  // mentions the 115 € netto limit.
  EXPECT_EQ(t.dialoge.inputRequests[0].prompt.substr(0, 75),
            "Geben Sie bitte die Nettoeinmalzahlung ein \r(bis 115  € netto erfolgt Mon");
}

}  // namespace
}  // namespace mv::rechner
