// The conversion of capital-forming payments into a company-pension
// contribution and the silent grossing-up it uses: the net investment, the
// contribution with the employer's former share, the gross before and after,
// the messages, the refusals with the case untouched.
#include <gtest/gtest.h>

#include <cmath>

#include "calculator/comparisons/hochrechnung.h"
#include "calculator/comparisons/loeser.h"
#include "calculator/comparisons/tests/zustand_abbild.h"
#include "calculator/comparisons/umwidmung.h"
#include "rules/geldtext.h"

namespace mv::rechner::test {
namespace {

// The case with VWL of 40, `anteil` of them the employer's, contained in
// the gross (`obendrauf` false) or paid on top.
void MitVWL(Rechnerfall& t, float anteil, bool obendrauf) {
  // VWL of 40 with the given employer's share. The recalculation at the end puts the results in
  // the panels before any snapshot or reference value is read.
  t.f().VWLGesamt = 40;
  t.f().VWLArbeitgeberAnteil = anteil;
  t.f().VWLEnthaltenWahl = obendrauf ? 1 : 0;
  t.f().NurSteuerfreiDV = 1;
  t.form.JetztBerechnen();
}

// Collects the message titles in order, so a test can compare the whole sequence of dialogs at
// once.
std::vector<std::string> Titel(const FakeUserDialogs& d) {
  std::vector<std::string> t;
  for (const MessageRequest& m : d.messages) t.push_back(m.title);
  return t;
}

TEST(VWLUmwidmung, SupportFundWithTheEmployersShareContainedOnTopOrNone) {
  struct Fall {
    const char* name;
    float anteil;
    bool obendrauf;
    // The gross expected after conversion: 3000 + 20 = 3020 when the share was paid on top, and an
    // unchanged 3000 when it was contained or absent.
    double bruttoDanach;
  };
  for (const Fall& fall : {Fall{"containedShare", 20, false, 3000}, Fall{"shareOnTop", 20, true, 3020},
                           Fall{"noShare", 0, false, 3000}}) {
    SCOPED_TRACE(fall.name);
    Rechnerfall t;
    MitVWL(t, fall.anteil, fall.obendrauf);
    const double auszahlungVorher = t.r().ErgebnisNetto.Wert;
    // The pay-out without VWL (and without a contained share) gives the net investment.
    double ohneVWL = 0;
    {
      Rechnerfall o;
      engine::Rechenfall e = o.eingaben();
      e.fall.NurSteuerfreiDV = 1;
      e.fall.VWLGesamt = 0;
      e.fall.VWLArbeitgeberAnteil = 0;
      e.fall.VWLEnthaltenWahl = fall.obendrauf ? 1 : 0;
      // A contained share is taken out of the reference gross (3000 − 20 = 2980). A share on top
      // leaves 3000, because it was never part of it.
      e.werte.Brutto = vb::CCur(fall.obendrauf ? 3000.0 : 3000.0 - fall.anteil);
      ohneVWL = o.rechnen(e).ergebnis.ErgebnisNetto.Wert;
    }
    const auto e = VWLUmwidmung(t.form, t.dialoge).mnuUmwid_Click(0);
    ASSERT_TRUE(e.has_value()) << ::testing::PrintToString(t.dialoge.transcript);
    // The net investment is the pay-out without VWL minus the pay-out with them, checked to half a
    // cent.
    EXPECT_NEAR(e->Nettoanlage, ohneVWL - auszahlungVorher, 0.005);
    EXPECT_GT(e->Nettoanlage, 0);
    EXPECT_TRUE(e->erreicht);

    // The converted case: no VWL, the contribution with the share, the route and its labels.
    EXPECT_EQ(t.f().VWLGesamt, 0);
    EXPECT_EQ(t.f().VWLArbeitgeberAnteil, 0);
    EXPECT_EQ(t.f().BAVWeg, 1);
    // The contribution is deducted as net deduction 2 in full and is entered as fully tax-free.
    EXPECT_FLOAT_EQ(t.f().NettoBeAbzug[1], -t.f().SteuerFrei2Betrag);
    EXPECT_NEAR(e->Beitrag, t.f().SteuerFrei2Betrag, 1e-4);
    EXPECT_EQ(t.f().SteuerfreiName, "davon steuerfrei für U-Kasse:");
    EXPECT_EQ(t.f().AbzugName2, "Beitrag in U-Kasse:");
    EXPECT_EQ(t.f().DatenGeaendert, 1);
    EXPECT_DOUBLE_EQ(t.brutto(), fall.bruttoDanach);
    // A tax- and liable-free contribution out of the former VWL leaves the employee's pay-out as it was.
    EXPECT_NEAR(t.r().ErgebnisNetto.Wert, auszahlungVorher, 0.02);
    // The contribution exceeds the 40 of VWL because it is grossed up to keep the pay-out.
    EXPECT_GT(e->Beitrag, 40);

    // Three steps announced (the third only with a share), then the result.
    std::vector<std::string> titel = {"Umwandlung von VWL bei Netto von " + rules::BetragMitWaehrung(
                                                                               auszahlungVorher, {126, 0}),
                                      "1. Schritt der Umwandlung von VWL in U-Kasse",
                                      "2. Schritt der Umwandlung von VWL in U-Kasse"};
    // The third step appears only when there is an employer's share to convert.
    if (fall.anteil > 0) titel.push_back("3. Schritt der Umwandlung von VWL in U-Kasse");
    titel.push_back("Ergebnis der Umwandlung von VWL in U-Kasse");
    EXPECT_EQ(Titel(t.dialoge), titel);
    const std::string& ergebnis = t.dialoge.messages.back().text;
    const std::string beitrag = rules::BetragMitWaehrung(e->Beitrag, {126, 0});
    if (fall.anteil > 0) {
      EXPECT_EQ(ergebnis, "Die VWL von 40,00  € (davon AG-Anteil 20,00  €)\rkönnen in U-Kasse von " + beitrag +
                              " umgewandelt werden.\rDavon sind 20,00  € AG-finanziert (ehem. AG-Anteil an VWL als "
                              "Bruttolohnerhöhung).");
      // The first message lists the VWL and the share that are about to be converted.
      EXPECT_EQ(t.dialoge.messages[0].text,
                "Folgende vermögensbildenden Leistungen werden in U-Kasse umgewandelt:\rVWL: 40,00  €\rdavon "
                "AG-Anteil: 20,00  €");
    } else {
      EXPECT_EQ(ergebnis, "Die VWL von 40,00  €\rkönnen in U-Kasse von " + beitrag + " umgewandelt werden.\r");
    }
    // A second conversion of the converted case is refused.
    t.dialoge.messages.clear();
    EXPECT_FALSE(VWLUmwidmung(t.form, t.dialoge).mnuUmwid_Click(0).has_value());
    ASSERT_EQ(t.dialoge.messages.size(), 1u);
    EXPECT_EQ(t.dialoge.messages[0].title, "Abbruch");
  }
}

TEST(VWLUmwidmung, EachItemsRouteAndLabels) {
  struct Fall {
    int index;
    int weg;
    const char* steuerfrei;
    const char* abzug;
  };
  // Item indices 1 to 3 map to engine routes 3, 4 and 3, each with its own labels. Index 0, the
  // support fund, is covered above with route 1.
  for (const Fall& fall : {Fall{1, 3, "davon steuerfrei, Pensionskasse:", "Beitrag Pensionskasse:"},
                           Fall{2, 4, "davon steuerfrei, Pensionsfonds:", "Beitrag Pensionsfonds:"},
                           Fall{3, 3, "davon steuerfrei, DV §3 Nr. 63:", "Beitrag DV §3 Nr. 63:"}}) {
    SCOPED_TRACE(fall.index);
    Rechnerfall t;
    MitVWL(t, 0, false);
    const auto e = VWLUmwidmung(t.form, t.dialoge).mnuUmwid_Click(fall.index);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(t.f().BAVWeg, fall.weg);
    EXPECT_EQ(t.f().SteuerfreiName, fall.steuerfrei);
    EXPECT_EQ(t.f().AbzugName2, fall.abzug);
    // The result message names the route with the word kUmwidmungswege holds for that index.
    EXPECT_NE(t.dialoge.messages.back().text.find(std::string("können in ") + kUmwidmungswege[fall.index].Wort),
              std::string::npos);
  }
}

TEST(VWLUmwidmung, MissingVWLAreAskedForInTheSettings) {
  struct Fall {
    const char* name;
    MessageAnswer antwort;
    float eingetragen;  // VWL the settings dialog applies
    bool umgewandelt;
  };
  // The default case has no VWL, so a yes/no question comes first. "No" ends at once. "Yes" opens
  // the settings, and the conversion goes on only if VWL were entered there.
  for (const Fall& fall : {Fall{"no", MessageAnswer::No, 40, false}, Fall{"yesNothingEntered", MessageAnswer::Yes, 0, false},
                           Fall{"yesEntered", MessageAnswer::Yes, 40, true}}) {
    SCOPED_TRACE(fall.name);
    Rechnerfall t;
    std::vector<std::pair<int, std::string>> geoeffnet;
    t.dialoge.answers = {fall.antwort};
    // The third argument opens the settings. This lambda records the tab and title it was asked
    // for and writes the VWL the dialog would apply.
    VWLUmwidmung u(t.form, t.dialoge, [&](int tab, const std::string& titel) {
      geoeffnet.emplace_back(tab, titel);
      t.f().VWLGesamt = fall.eingetragen;
    });
    // Index 2 is the Pensionsfonds route, whose name appears in the question and its title.
    const auto e = u.mnuUmwid_Click(2);
    EXPECT_EQ(e.has_value(), fall.umgewandelt);
    ASSERT_GE(t.dialoge.messages.size(), 1u);
    EXPECT_EQ(t.dialoge.messages[0].text,
              "Möchten Sie jetzt die VWL angeben, die in Pensionsfonds umgewandelt werden sollen?");
    EXPECT_EQ(t.dialoge.messages[0].title, "Keine VWL zum Umwandeln in Pensionsfonds eingetragen!");
    // The question defaults to No, so a dismissed dialog does not open the settings.
    EXPECT_EQ(t.dialoge.messages[0].defaultAnswer, MessageAnswer::No);
    if (fall.antwort == MessageAnswer::No) {
      EXPECT_TRUE(geoeffnet.empty());
      EXPECT_EQ(t.dialoge.messages.size(), 1u);
      continue;
    }
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0], (std::pair<int, std::string>{3, "Vermögenswirksame Leistungen"}));
    if (!fall.umgewandelt) {
      ASSERT_EQ(t.dialoge.messages.size(), 2u);
      EXPECT_EQ(t.dialoge.messages[1].title + " | " + t.dialoge.messages[1].text,
                "Abbruch! | Keine VWL zum Umwandeln eingegeben!");
    }
  }
}

// Each case starts from VWL with a contained share of 20, changes one input and recalculates
// before the snapshot. The refusal must leave everything as the snapshot shows.
TEST(VWLUmwidmung, RefusalsBeforeTheCaseIsTouched) {
  struct Fall {
    const char* name;
    std::function<void(Rechnerfall&)> setzen;
    std::string meldung;
  };
  const std::vector<Fall> faelle = {
      {"noGross",
       [](Rechnerfall& t) {
         BruttoSetzen(t.form, 0);
         t.f().BruttoMonat = 0;
       },
       "Eingabe erforderlich! | Bitte geben Sie zunächst einen Bruttobetrag und andere\nEckwerte ein, auf denen der "
       "Vergleich basieren soll\n(keine Einmalzahlungen möglich)!"},
      {"taxFree", [](Rechnerfall& t) { t.f().Steuerfrei3Betrag = 10; },
       "Abbruch | Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!\rAusgangswerte nur "
       "ohne BAV möglich!"},
      {"oneOff", [](Rechnerfall& t) { t.f().EinmalzahlungMonat = 100; },
       "Abbruch | Berechnung nur ohne Einmalzahlungen möglich!"},
      // The share paid on top would carry the gross beyond the engine's 30000.
      {"grossPlusShareAbove30000",
       [](Rechnerfall& t) {
         // A gross of 29990 with the share of 20 now paid on top would reach 30010, above the
         // engine's limit of 30000.
         BruttoSetzen(t.form, 29990);
         t.f().BruttoMonat = 29990;
         t.f().VWLEnthaltenWahl = 1;
       },
       "Berechnung nicht möglich | Brutto-Einkommen liegt über 30000  €!"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Rechnerfall t;
    MitVWL(t, 20, false);
    fall.setzen(t);
    // Recalculating after the change makes the snapshot hold the panels for the changed inputs,
    // not for the earlier ones.
    t.form.JetztBerechnen();
    const ZustandAbbild vorher = Abbild(t);
    EXPECT_FALSE(VWLUmwidmung(t.form, t.dialoge).mnuUmwid_Click(0).has_value());
    ASSERT_EQ(t.dialoge.messages.size(), 1u) << ::testing::PrintToString(t.dialoge.transcript);
    EXPECT_EQ(t.dialoge.messages[0].title + " | " + t.dialoge.messages[0].text, fall.meldung);
    GleicherZustand(vorher, Abbild(t));
  }
}

TEST(VWLUmwidmung, ASearchEndingAtItsLimitIsNamedInTheResult) {
  Rechnerfall t;
  MitVWL(t, 0, false);
  VWLUmwidmung u(t.form, t.dialoge);
  // A limit of a single run stops the search before it can reach the target, so erreicht must be
  // false.
  u.HoechstLaeufe = 1;
  const auto e = u.mnuUmwid_Click(0);
  ASSERT_TRUE(e.has_value());
  EXPECT_FALSE(e->erreicht);
  EXPECT_NE(t.dialoge.messages.back().text.find("\rZielwert nicht genau erreicht, Abweichung "), std::string::npos)
      << t.dialoge.messages.back().text;
  // The panels show the contribution that stays in the case.
  const ZustandAbbild gezeigt = Abbild(t);
  t.form.JetztBerechnen();
  EXPECT_EQ(gezeigt.panels, Abbild(t).panels);
}

TEST(StilleHochrechnung, NoAmountLeavesTheCaseAndItsGross) {
  // Both a zero and a negative net investment give no result and leave the case, its gross
  // included, untouched.
  for (double anlage : {0.0, -5.0}) {
    SCOPED_TRACE(anlage);
    Rechnerfall t;
    MitVWL(t, 10, false);  // the old rule would have set the gross to 40 - 10
    const ZustandAbbild vorher = Abbild(t);
    EXPECT_FALSE(Hochrechnung(t.form, t.dialoge).Still(anlage, 1).has_value());
    GleicherZustand(vorher, Abbild(t));
    EXPECT_TRUE(t.dialoge.messages.empty());
  }
}

TEST(StilleHochrechnung, ATargetAbove30000IsSaidOnceAndGivesNoContribution) {
  Fallangaben a;
  a.brutto = 20000;
  Rechnerfall t(a);
  t.f().NettoBeAbzug[0] = 25000;  // a net addition lifts the pay-out above 30000
  t.form.JetztBerechnen();
  const ZustandAbbild vorher = Abbild(t);
  // The search is refused once with a message and never asks for an amount.
  EXPECT_FALSE(Hochrechnung(t.form, t.dialoge).Still(50, 1).has_value());
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].text, "Brutto-Einkommen liegt über 30000  €!");
  EXPECT_TRUE(t.dialoge.inputRequests.empty());
  GleicherZustand(vorher, Abbild(t));
}

TEST(StilleHochrechnung, TheFourPerCentLimitPerRoute) {
  // 4 % of the 2026 ceiling of 8450 is 338; a net amount of 400 needs more.
  struct Fall {
    int weg;
    bool steuerfreiGedeckelt;
    bool ueberhang;
  };
  // Route 1 keeps the whole payment tax-free. Route 3 keeps the whole payment in the tax-free
  // field and also records the part above 338 as overhang. Route 4 caps the tax-free part at 338
  // with no overhang.
  for (const Fall& fall : {Fall{1, false, false}, Fall{3, false, true}, Fall{4, true, false}}) {
    SCOPED_TRACE(fall.weg);
    Rechnerfall t;
    const double vorher = t.r().ErgebnisNetto.Wert;
    const auto e = Hochrechnung(t.form, t.dialoge).Still(400, fall.weg);
    ASSERT_TRUE(e.has_value());
    EXPECT_TRUE(t.dialoge.messages.empty());
    EXPECT_EQ(t.f().BAVWeg, fall.weg);
    EXPECT_GT(e->Zahlung, 338);
    // The payment found is entered as a negative net deduction 2.
    EXPECT_FLOAT_EQ(-t.f().NettoBeAbzug[1], static_cast<float>(e->Zahlung));
    EXPECT_FLOAT_EQ(t.f().SteuerFrei2Betrag, fall.steuerfreiGedeckelt ? 338.0f : static_cast<float>(e->Zahlung));
    EXPECT_FLOAT_EQ(t.f().PensionskasseUeberhang, fall.ueberhang ? static_cast<float>(e->Zahlung) - 338.0f : 0.0f);
    // The pay-out must have dropped by the 400 only when the search reports that it reached its
    // target.
    if (e->erreicht) {
      EXPECT_NEAR(t.r().ErgebnisNetto.Wert, vorher - 400, 0.01);
    }
    EXPECT_EQ(t.f().DatenGeaendert, 1);
  }
}

}  // namespace
}  // namespace mv::rechner::test
