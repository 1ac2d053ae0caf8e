// The staggered calculation: three contributions on one route against
// single engine runs, the route's limits of the year, the starting checks
// and refused amounts, the case given back exactly.
#include <gtest/gtest.h>

#include "calculator/comparisons/loeser.h"
#include "calculator/comparisons/staffel.h"
#include "calculator/comparisons/tests/zustand_abbild.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"

namespace mv::rechner::test {
namespace {

// Runs the engine once with `beitrag` on route `weg` and gives back the result for comparing one
// Staffel column. The direct-insurance switch is always set here, and the contribution enters as a
// negative net deduction 2. A run the engine refuses throws its message, so the test fails loudly
// rather than comparing an empty result.
engine::Rechenergebnis Lauf(const Fallangaben& a, double beitrag, int weg, double steuerfrei, double ueberhang) {
  Rechnerfall t(a);
  engine::Rechenfall e = t.eingaben();
  e.fall.DVSchalter[0] = 1;
  e.fall.SteuerFrei2Betrag = static_cast<float>(steuerfrei);
  e.fall.PensionskasseUeberhang = static_cast<float>(ueberhang);
  e.fall.NettoBeAbzug[1] = static_cast<float>(-beitrag);
  e.fall.BAVWeg = weg;
  const engine::Abrechnung r = t.rechnen(e);
  if (!r.berechnet()) throw std::runtime_error(r.meldung);
  return r.ergebnis;
}

// Each case holds the menu route index passed to Rechnen (0 to 2) and the engine route `weg` (1,
// 3, 4) that a single run needs. Each contribution lists its amount with the tax-free part and
// overhang the column should show. For example, Pensionsfonds 2004 with 300 shows a tax-free part
// of only 206 and no overhang.
TEST(Staffelberechnung, ThreeContributionsAgainstSingleRunsWithTheRoutesLimits) {
  struct Beitrag {
    double betrag, steuerfrei, ueberhang;
  };
  struct Fall {
    const char* name;
    int jahr;
    int route;
    int weg;
    std::array<Beitrag, 3> beitraege;
  };
  // 4 % of the pension ceiling: 338 in 2026, 206 in 2004.
  const std::vector<Fall> faelle = {
      {"supportFund2026", 2026, 0, 1, {{{50, 50, 0}, {100, 100, 0}, {400, 400, 0}}}},
      {"pensionskasse2026", 2026, 1, 3, {{{50, 50, 0}, {338, 338, 0}, {400, 338, 0}}}},
      {"pensionskasse2004", 2004, 1, 3, {{{100, 100, 0}, {206, 206, 0}, {300, 300, 94}}}},
      {"pensionsfonds2004", 2004, 2, 4, {{{100, 100, 0}, {206, 206, 0}, {300, 206, 0}}}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Fallangaben a;
    a.jahr = fall.jahr;
    Rechnerfall t(a);
    // The flag is set before the snapshot, so GleicherZustand also proves the calculation hands it
    // back unchanged.
    t.f().DatenGeaendert = 1;
    const ZustandAbbild vorher = Abbild(t);
    Staffelberechnung s(t.form, t.dialoge);
    // The starting checks must pass before Rechnen is called, and this test keeps that order.
    ASSERT_TRUE(s.mnuStaffel_Click());
    std::array<std::string, 3> texte;
    // The amounts reach Rechnen as texts, as a user would type them, formatted with "Fixed".
    for (std::size_t i = 0; i < 3; ++i) texte[i] = vb::Format(fall.beitraege[i].betrag, "Fixed");
    const auto e = s.Rechnen(texte, fall.route);
    ASSERT_TRUE(e.has_value()) << ::testing::PrintToString(t.dialoge.transcript);
    GleicherZustand(vorher, Abbild(t));
    EXPECT_TRUE(t.dialoge.messages.empty());
    // Column 0 holds the case's own pay-out, not an engine run with a contribution.
    EXPECT_EQ(e->NettoE[0], t.r().ErgebnisNetto.Text);
    const rules::Waehrungsanzeige anzeige{t.f().Jahrescode, t.f().EURStattZeichen};
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const Beitrag& b = fall.beitraege[i];
      const engine::Rechenergebnis r = Lauf(a, b.betrag, fall.weg, b.steuerfrei, b.ueberhang);
      EXPECT_EQ(e->NettoE[i + 1], r.ErgebnisNetto.Text);
      EXPECT_EQ(e->Steuern[i + 1], r.ErgebnisLohnsteuer.Text);
      EXPECT_EQ(e->KrankBei[i + 1], r.ErgebnisKVAN.Text);
      EXPECT_EQ(e->NettoP[i + 1], r.ErgebnisPersonalkosten.Text);
      EXPECT_EQ(e->Steuerfrei[i + 1], rules::BetragMitWaehrung(b.steuerfrei, anzeige));
      // The net cost is computed from the displayed money texts, the base pay-out minus the
      // pay-out with the contribution, so it carries the same rounding as the column.
      const Currency aufwand = *rules::GeldtextWert(e->NettoE[0]) - *rules::GeldtextWert(r.ErgebnisNetto.Text);
      EXPECT_EQ(e->Nettoaufwand[i + 1], rules::BetragMitWaehrung(aufwand.toDouble(), anzeige));
      EXPECT_LT(aufwand.toDouble(), b.betrag);  // tax-free: cheaper than its face value
    }
  }
}

// A meldung of "-" means the click must refuse without any message. Every other case expects
// exactly one message with this title and text.
TEST(Staffelberechnung, StartingChecksInTheirOrder) {
  struct Fall {
    const char* name;
    std::function<void(Rechnerfall&)> setzen;
    std::string meldung;  // "title | text"; "-" none
  };
  const std::vector<Fall> faelle = {
      {"december2015Silent",
       [](Rechnerfall& t) {
         t.f().Jahrescode = 115;
         t.f().RechenMonat = 12;
         // With warnings switched off, this combination of year code and month expects the click
         // to refuse without saying anything.
         t.f().OhneWarnungen = -1;
       },
       "-"},
      {"directInsurance",
       [](Rechnerfall& t) {
         t.f().DVBeitrag = 100;
         t.f().DVSchalter[0] = 1;
         // A tax-free amount is also set, so this case proves the direct-insurance message comes
         // before the tax-free check.
         t.f().SteuerFrei2Betrag = 50;  // the direct insurance is said first
         t.form.JetztBerechnen();
         // The assert makes sure the engine really derived a flat-rate direct-insurance
         // contribution. Without one, the case would not reach the check it is named for. A
         // failing ASSERT only leaves the lambda.
         ASSERT_GT(t.lohn.zustand().lauf.DVBeitragPauschal, 0);
       },
       "Abbruch | Bitte vor der Berechnung Direktversicherung entfernen!\rAusgangswerte nur ohne Direktversicherung "
       "möglich!"},
      {"taxFree", [](Rechnerfall& t) { t.f().SteuerFrei2Betrag = 50; },
       "Abbruch | Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!\rAusgangswerte nur "
       "ohne BAV möglich!"},
      {"noGross",
       [](Rechnerfall& t) {
         BruttoSetzen(t.form, 0);
         // The form's gross and the case's monthly gross are both cleared, so neither can supply a
         // base.
         t.f().BruttoMonat = 0;
       },
       "Eingabe erforderlich! | Bitte geben Sie zunächst einen Bruttobetrag und andere\nEckwerte ein, auf denen der "
       "Vergleich basieren soll\n(keine Einmalzahlungen möglich)!"},
      {"above30000", [](Rechnerfall& t) { BruttoSetzen(t.form, 30000.01); },
       "Berechnung nicht möglich | Brutto-Einkommen liegt über 30000  €!"},
      {"oneOff", [](Rechnerfall& t) { t.f().EinmalzahlungMonat = 100; },
       "Abbruch | Vergleich nur ohne Einmalzahlungen möglich!"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Rechnerfall t;
    fall.setzen(t);
    const ZustandAbbild vorher = Abbild(t);
    EXPECT_FALSE(Staffelberechnung(t.form, t.dialoge).mnuStaffel_Click());
    if (fall.meldung == "-") {
      EXPECT_TRUE(t.dialoge.messages.empty());
    } else {
      ASSERT_EQ(t.dialoge.messages.size(), 1u);
      EXPECT_EQ(t.dialoge.messages[0].title + " | " + t.dialoge.messages[0].text, fall.meldung);
    }
    GleicherZustand(vorher, Abbild(t));
  }
  // An untouched default case passes the checks, and Vorgaben offers 50, 100 and 200 as the
  // starting amounts.
  Rechnerfall t;
  EXPECT_TRUE(Staffelberechnung(t.form, t.dialoge).mnuStaffel_Click());
  EXPECT_EQ(Staffelberechnung(t.form, t.dialoge).Vorgaben(), (std::array<std::string, 3>{"50,00", "100,00", "200,00"}));
}

TEST(Staffelberechnung, AmountsItCannotCompareAreRefusedBeforeAnyCalculation) {
  // The second amount is wrong in each run: not a number, negative, equal to the gross of 3000, or
  // empty.
  for (const char* falsch : {"abc", "-1", "3000", ""}) {
    SCOPED_TRACE(falsch);
    Rechnerfall t;  // gross 3000
    const ZustandAbbild vorher = Abbild(t);
    Staffelberechnung s(t.form, t.dialoge);
    EXPECT_FALSE(s.Rechnen({"50", falsch, "100"}, 0).has_value());
    // No engine run may happen before every amount is accepted.
    EXPECT_EQ(s.laeufe(), 0);
    ASSERT_EQ(t.dialoge.messages.size(), 1u);
    EXPECT_EQ(t.dialoge.messages[0].title, "Eingabe erforderlich!");
    // The message names the bad field by its position and quotes the text as typed.
    EXPECT_NE(t.dialoge.messages[0].text.find("(Beitrag 2: \"" + std::string(falsch) + "\")"), std::string::npos);
    GleicherZustand(vorher, Abbild(t));
  }
}

}  // namespace
}  // namespace mv::rechner::test
