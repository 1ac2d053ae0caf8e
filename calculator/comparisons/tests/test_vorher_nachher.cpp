// The before/after company-pension comparison run: the columns of each route
// against single engine runs of that route, the restore of the case, the
// refusals and questions in their order, and the ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/comparisons/tests/rechner_fall.h"
#include "calculator/comparisons/vorher_nachher.h"
#include "rules/geldtext.h"

namespace mv::rechner {
namespace {

using test::Fallangaben;
using test::Rechnerfall;

struct Lauf {
  Rechnerfall t;
  Vergleichsspalten spalten;
  VergleichsSchalter schalter;

  explicit Lauf(const Fallangaben& a = {}) : t(a) {}
  std::optional<Vornachdaten> starten(std::vector<std::optional<std::string>> eingaben) {
    t.dialoge.inputs.assign(eingaben.begin(), eingaben.end());
    VorherNachher v(t.form, t.dialoge, spalten, schalter);
    return v.mnuvornach_Click();
  }
  std::vector<std::string> meldungen() const {
    std::vector<std::string> m;
    for (const auto& r : t.dialoge.messages) m.push_back(r.title + " | " + r.text);
    return m;
  }
};

// The engine's net text for the case with one route's settings, run directly.
std::string NettoDerRoute(const Fallangaben& a, double anlage, int bavWeg, float steuerfrei, float svFrei) {
  Rechnerfall t(a);
  engine::Rechenfall e = t.eingaben();
  e.fall.DVSchalter[0] = 1;
  e.fall.NurSteuerfreiDV = 1;
  e.fall.SteuerFrei2Betrag = steuerfrei;
  e.fall.SVFrei2Betrag = svFrei;
  e.fall.NettoBeAbzug[1] = static_cast<float>(-anlage);
  e.fall.BAVWeg = bavWeg;
  return t.rechnen(e).ergebnis.ErgebnisNetto.Text;
}

TEST(VorherNachherLauf, ColumnsOfEveryRouteAndTheCaseRestoredAfterwards) {
  Fallangaben a;  // 2026, class 1, West, church tax, 3000
  Lauf l(a);
  l.t.f().DatenGeaendert = 0;
  const std::string nettoVorher = l.t.r().ErgebnisNetto.Text;
  const auto d = l.starten({"400"});
  ASSERT_TRUE(d.has_value()) << ::testing::PrintToString(l.meldungen());
  ASSERT_EQ(l.t.dialoge.inputRequests.size(), 1u);
  EXPECT_EQ(l.t.dialoge.inputRequests[0].title, "Vorher/Nachher-Vergleich für BAV");
  EXPECT_EQ(l.t.dialoge.inputRequests[0].prompt,
            "Geben Sie bitte den monatlichen Anlagebetrag in € ein, für den Sie den Vergleich wünschen.\r\r"
            "Es gelten die momentanen Einstellungen!");
  const Vergleichsspalten& s = l.spalten;
  // Before: column 6 and the record.
  EXPECT_EQ(s.NettoE[6], nettoVorher);
  EXPECT_EQ(d->vorher.NettoE, nettoVorher);
  // From 2005 columns 2, 3 and 5 are one run; 7 differs by the additional tax-free amount (400 > 4 % of 8450).
  EXPECT_EQ(s.NettoE[2], s.NettoE[3]);
  EXPECT_EQ(s.NettoE[2], s.NettoE[5]);
  EXPECT_EQ(s.Steuern[2], s.Steuern[5]);
  EXPECT_NE(s.Steuern[2], s.Steuern[7]);
  // The support fund against a direct engine run with the route's settings.
  EXPECT_EQ(s.NettoE[1], NettoDerRoute(a, 400, 1, 400, 0));
  // The Pensionskasse after 2004: tax-free up to 338 + 338, liable-free up to 338.
  EXPECT_EQ(s.NettoE[2], NettoDerRoute(a, 400, 3, 400, 338));
  // Derived: net cost and saving.
  for (int i : {0, 1, 2, 4, 7}) {
    SCOPED_TRACE(i);
    const auto ui = static_cast<std::size_t>(i);
    const Currency effektiv = *rules::GeldtextWert(s.NettoE[6]) - *rules::GeldtextWert(s.NettoE[ui]);
    EXPECT_EQ(*rules::GeldtextWert(s.Effektiv[ui]), effektiv);
    EXPECT_EQ(*rules::GeldtextWert(s.NettoMehr[ui]), Currency::fromWhole(400) - effektiv);
  }
  // The working-time account keeps the before run's employer shares.
  EXPECT_EQ(s.AGAnteilRV[4], d->vorher.AGAnteilRV);
  EXPECT_NE(s.AGAnteilRV[1], d->vorher.AGAnteilRV);
  // The direct insurance is flat-taxed up to 146 only.
  EXPECT_EQ(*rules::GeldtextWert(s.PauschAnz[0]), Currency());  // the employer bears it (DVSchalter(1) = 0)
  EXPECT_GT(s.AGPauschalsteuer[0], Currency());
  // The case is as before, apart from the flags the run always leaves.
  EXPECT_EQ(l.t.r().ErgebnisNetto.Text, nettoVorher);
  EXPECT_EQ(l.t.f().DatenGeaendert, 0);
  EXPECT_EQ(l.t.f().SteuerFrei2Betrag, 0);
  EXPECT_EQ(l.t.f().NettoBeAbzug[1], 0);
  EXPECT_EQ(l.t.f().BAVWeg, 0);
  EXPECT_EQ(l.t.f().NurSteuerfreiDV, 1);
  EXPECT_EQ(l.t.f().BAVZuschussAG, 0);
  EXPECT_EQ(l.t.brutto(), 3000);
  // Header labels.
  EXPECT_EQ(d->StKlasse, "Steuerklasse: 1/0");
  EXPECT_EQ(d->GKVsatz, "GKV-Satz: 14,6%+2,9%");
  EXPECT_EQ(d->Kirchsatz, "Kirchensteuersatz: 9%");
  EXPECT_EQ(d->Bundland, "Nordrhein-Westfalen");
  EXPECT_EQ(d->SonstigZuegli1, "400,00  €");
}

TEST(VorherNachherLauf, Before2005ThePensionsfondsHasItsOwnRunAndColumn7EqualsColumn2) {
  Fallangaben a;
  a.jahr = 2004;
  Lauf l(a);
  ASSERT_TRUE(l.starten({"300"}).has_value());
  EXPECT_EQ(l.spalten.NettoE[7], l.spalten.NettoE[2]);
  EXPECT_EQ(l.spalten.Steuern[7], l.spalten.Steuern[2]);
  EXPECT_NE(l.spalten.NettoE[3], l.spalten.NettoE[2]);
}

// Kept as the program has it: the direct insurance is flat-taxed up to 146
// a month in every year, also in DM years whose own limit was higher.
TEST(VorherNachherLauf, DirectInsuranceIsFlatTaxedUpTo146AlsoInADMYear) {
  Fallangaben a;
  a.jahr = 1999;
  Lauf l146(a);
  ASSERT_TRUE(l146.starten({"146"}).has_value());
  Lauf l200(a);
  ASSERT_TRUE(l200.starten({"200"}).has_value());
  EXPECT_GT(l146.spalten.AGPauschalsteuer[0], Currency());
  EXPECT_EQ(l200.spalten.AGPauschalsteuer[0], l146.spalten.AGPauschalsteuer[0]);
  EXPECT_EQ(l200.t.f().DVGrenze[0], 284);  // the case's own limit is back
}

TEST(VorherNachherLauf, RefusalsEndBeforeTheCaseIsTouched) {
  struct Fall {
    const char* name;
    std::function<void(Rechnerfall&)> vorbereiten;
    std::string meldung;
  };
  const std::vector<Fall> faelle = {
      {"taxFree", [](Rechnerfall& t) { t.f().SteuerFrei2Betrag = 50; },
       "Abbruch | Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!\rAusgangswerte nur "
       "ohne BAV möglich!"},
      {"fixedLiableGross",
       [](Rechnerfall& t) {
         t.f().SVBrutto = 2000;
         t.f().SVBruttoAbweichend = 1;
       },
       "Abbruch | Vergleich bei fest vorgegebenem SV-Brutto nicht möglich!\rBitte Varianten separat rechnen und "
       "SV-Brutto von Hand anpassen!"},
      {"oneOff", [](Rechnerfall& t) { t.f().EinmalzahlungMonat = 500; },
       "Abbruch | Vergleich nur ohne Einmalzahlungen möglich!"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Lauf l;
    fall.vorbereiten(l.t);
    const engine::LohnFall vorher = l.t.f();
    EXPECT_FALSE(l.starten({"100"}).has_value());
    EXPECT_EQ(l.meldungen(), std::vector<std::string>{fall.meldung});
    EXPECT_TRUE(l.t.dialoge.inputRequests.empty());
    EXPECT_EQ(l.t.f().NurSteuerfreiDV, vorher.NurSteuerfreiDV);
  }
}

TEST(VorherNachherLauf, GrossOf30000IsAcceptedAndOneCentMoreRefused) {
  Fallangaben a;
  a.brutto = 30000;
  Lauf l(a);
  EXPECT_TRUE(l.starten({"100"}).has_value());
  a.brutto = 30000.01;
  Lauf m(a);
  EXPECT_FALSE(m.starten({"100"}).has_value());
  EXPECT_EQ(m.meldungen(), std::vector<std::string>{"Berechnung nicht möglich | Brutto-Einkommen liegt über 30000  €!"});
}

TEST(VorherNachherLauf, AfterSideGrossAboveTheRangeIsRefusedBeforeTheCaseChanges) {
  Fallangaben a;
  a.brutto = 29990;
  Lauf l(a);
  l.schalter.AbfrageAGZuschuss = -1;
  const std::string netto = l.t.r().ErgebnisNetto.Text;
  EXPECT_FALSE(l.starten({"50", "100"}).has_value());
  EXPECT_EQ(l.meldungen(), std::vector<std::string>{"Berechnung nicht möglich | Brutto-Einkommen liegt über 30000  €!"});
  EXPECT_EQ(l.t.r().ErgebnisNetto.Text, netto);
  EXPECT_EQ(l.t.brutto(), 29990);
}

TEST(VorherNachherLauf, YearChangeAnalysisIsRefusedFor2001AndDecember2015) {
  Fallangaben a;
  a.jahr = 2001;
  Lauf l(a);
  l.schalter.FolgejahrAbfrage = -1;
  EXPECT_FALSE(l.starten({}).has_value());
  EXPECT_EQ(l.t.dialoge.messages.at(0).title, "Jahreswechselanalyse nicht möglich!");

  Fallangaben b;
  b.jahr = 2015;
  b.monat = 12;
  Lauf m(b);
  EXPECT_FALSE(m.starten({}).has_value());
  EXPECT_EQ(m.t.dialoge.messages.at(0).title, "Vergleich nicht sinnvoll möglich!");
  Lauf n(b);
  n.t.f().OhneWarnungen = -1;
  EXPECT_FALSE(n.starten({}).has_value());
  EXPECT_TRUE(n.t.dialoge.messages.empty());
}

TEST(VorherNachherLauf, AmountChecksAndTheAddOnRateOfTheNewInsurer) {
  Lauf l;
  l.schalter.GKVWechselAbfrage = -1;
  // 3,01 and -0,1 are refused, 3 accepted; the amount's whole part above the gross's ends the run.
  EXPECT_FALSE(l.starten({"3,01", "-0,1", "3", "3001"}).has_value());
  EXPECT_EQ(l.meldungen(), (std::vector<std::string>{" | Wert 3,01 nicht zulässig!", " | Wert -0,1 nicht zulässig!",
                                                    "Abbruch | Keine sinnvolle Berechnung möglich!"}));
  Lauf m;
  m.schalter.GKVWechselAbfrage = -1;
  const auto d = m.starten({"3", "3000,99"});  // whole part equal to the gross's: accepted
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->GKVnach, "14,6+3 %");
  EXPECT_FLOAT_EQ(d->KVZusatzSatzNachher, 3);
}

TEST(VorherNachherLauf, ACancelledRunLeavesNoSubsidyInTheCase) {
  Lauf l;
  l.schalter.AbfrageAGZuschuss = -1;
  EXPECT_FALSE(l.starten({"50", std::nullopt}).has_value());
  EXPECT_EQ(l.t.f().BAVZuschussAG, 0);
  EXPECT_EQ(l.t.f().NurSteuerfreiDV, 1);  // as the program always left it
}

TEST(VorherNachherLauf, AmountBelowTheSubsidyIsAskedAgain) {
  Lauf l;
  l.schalter.AbfrageAGZuschuss = -1;
  ASSERT_TRUE(l.starten({"50", "20", "80"}).has_value());
  EXPECT_EQ(l.meldungen(), std::vector<std::string>{
                               " | Der gesamte Anlagebetrag in Höhe von 20,00  € ist geringer\rals der AG-Zuschuss zur "
                               "BAV in Höhe von 50,00  €.\rDies führt zu keiner sinnvollen Berechnung.\rBitte "
                               "korrigieren Sie den Anlagebetrag!"});
}

}  // namespace
}  // namespace mv::rechner
