// The gross history 1992-2007: each year against a single engine run of that
// year with the year's health rate and gross, the raised series' grosses,
// the child benefit, the refusals, and the case given back exactly.
#include <gtest/gtest.h>

#include <cmath>

#include "calculator/comparisons/historie.h"
#include "calculator/comparisons/tests/zustand_abbild.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"

namespace mv::rechner::test {
namespace {

struct Lauf {
  Rechnerfall t;
  Vergleichsspalten spalten;
  Historientabellen tabellen;
  explicit Lauf(const Fallangaben& a = {}) : t(a) {}
  std::optional<Statistikdaten> starten(std::optional<std::string> antwort, std::optional<bool> erhoehungen) {
    t.dialoge.inputs = {antwort};
    t.dialoge.answers.clear();
    if (erhoehungen) t.dialoge.answers = {*erhoehungen ? MessageAnswer::Yes : MessageAnswer::No};
    Historie h(t.form, t.dialoge, spalten, tabellen);
    return h.Historiensicht();
  }
};

// The gross on the bars: whole units and the cents rounded to a whole number.
double AufDenBalken(double g) {
  const double ganz = std::floor(g);
  return ganz + vb::CInt((g - ganz) * 100) / 100.0;
}

TEST(Historie, EveryYearAgreesWithASingleRunOfThatYearAndTheCaseComesBackWhole) {
  Lauf l;  // 2026, June, class 1, West, church tax, 3000
  l.t.f().DatenGeaendert = 1;  // an unsaved edit before the run
  const ZustandAbbild vorher = Abbild(l.t);
  const auto d = l.starten("1000", false);
  ASSERT_TRUE(d.has_value()) << ::testing::PrintToString(l.t.dialoge.transcript);
  GleicherZustand(vorher, Abbild(l.t));
  EXPECT_EQ(l.t.f().DatenGeaendert, 1);
  EXPECT_EQ(d->Titel, "Statistik 1992-2007");
  ASSERT_EQ(l.t.dialoge.inputRequests.size(), 1u);
  EXPECT_EQ(l.t.dialoge.inputRequests[0].title, "Bruttoentgelt in € (max. 12.000)");
  EXPECT_EQ(l.t.dialoge.inputRequests[0].defaultText, "1000,00");

  const rules::Waehrungsanzeige euro{102, 0};
  for (int c = 0; c < kHistorieJahre; ++c) {
    SCOPED_TRACE(1992 + c);
    const auto i = static_cast<std::size_t>(c);
    const double g = c <= 9 ? 1000 * 1.95583 : 1000;
    EXPECT_NEAR(d->Jahresbrutto[i], g, 1e-4);
    Fallangaben a;
    a.jahr = 1992 + c;
    Rechnerfall einzeln(a);
    engine::Rechenfall e = einzeln.eingaben();
    // The year's average rate as it stands, not as the bar's tenths would hold it.
    const float kvSatz = l.tabellen.HistorieKVSatz[i];
    e.werte.KVSatz = kvSatz;
    e.nachJahreswahl = [kvSatz](engine::LohnFall& f) { f.KVSatz = kvSatz; };
    e.werte.Brutto = vb::CCur(AufDenBalken(g));
    ASSERT_TRUE(einzeln.rechnen(e).berechnet());
    const auto inEuro = [&](const std::string& text) { return c <= 9 ? rules::DMTextInEuro(text, euro) : text; };
    const engine::Rechenergebnis& r = einzeln.r();
    EXPECT_EQ(l.spalten.BruttoEinkommen[i], inEuro(rules::BetragMitWaehrung(AufDenBalken(g), {92 + c, 0})));
    EXPECT_EQ(l.spalten.Steuern[i], inEuro(r.ErgebnisLohnsteuer.Text));
    EXPECT_EQ(l.spalten.SoliBei[i], inEuro(r.ErgebnisSoli.Text));
    EXPECT_EQ(l.spalten.KirchSteuer[i], inEuro(r.ErgebnisKirchensteuer.Text));
    EXPECT_EQ(l.spalten.KrankBei[i], inEuro(r.ErgebnisKVAN.Text));
    EXPECT_EQ(l.spalten.RentBei[i], inEuro(r.ErgebnisRVAN.Text));
    EXPECT_EQ(l.spalten.ArbeitslosBei[i], inEuro(r.ErgebnisAVAN.Text));
    EXPECT_EQ(l.spalten.PflegeBei[i], inEuro(r.ErgebnisPVAN.Text));
    EXPECT_EQ(l.spalten.NettoE[i], inEuro(r.ErgebnisNetto.Text));
    EXPECT_EQ(l.spalten.NettoP[i], inEuro(r.ErgebnisPersonalkosten.Text));
    EXPECT_TRUE(l.spalten.NettoE[i].ends_with("  €")) << l.spalten.NettoE[i];
  }
  // 1992: 1955,83 DM shown in euro.
  EXPECT_EQ(l.spalten.BruttoEinkommen[0], "1.000,00  €");
}

TEST(Historie, RaisedSeriesCutsEuroYearsToWholeCentsAndKeepsDMYearsUnrounded) {
  Historientabellen t;
  HistorieTabellenSchreiben(t, 6);
  EXPECT_DOUBLE_EQ(Historie::Jahresbrutto(1000, 10, true, t), 1275);
  EXPECT_DOUBLE_EQ(Historie::Jahresbrutto(1000, 11, true, t), 1301.99);  // 130.2 as a single lies below 130.2
  EXPECT_DOUBLE_EQ(Historie::Jahresbrutto(1000, 15, true, t), 1463);
  EXPECT_NEAR(Historie::Jahresbrutto(1000, 4, true, t), 1000 * 112.5 * 1.95583 / 100, 1e-4);
  EXPECT_NEAR(Historie::Jahresbrutto(12000, 9, true, t), 12000 * 124.7 * 1.95583 / 100, 1e-2);
  // 2005 by the half of the year.
  EXPECT_FLOAT_EQ(t.HistorieKVSatz[13], 14.2f);
  HistorieTabellenSchreiben(t, 7);
  EXPECT_FLOAT_EQ(t.HistorieKVSatz[13], 13.3f);

  Lauf l;
  const auto d = l.starten("1000", true);
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->Titel, "Statistik 1992-2007 (mittlere tarifliche Entgelterhöhungen berücksichtigt)");
  EXPECT_EQ(l.spalten.BruttoEinkommen[11], "1.301,99  €");
  EXPECT_EQ(l.spalten.BruttoEinkommen[15], "1.463,00  €");
}

TEST(Historie, ChildBenefitOfTheDMYearsInEuro) {
  Fallangaben a;
  a.kinder = 2;
  Lauf l(a);
  ASSERT_TRUE(l.starten("1000", false).has_value());
  // 1992: 70 + 130 DM (BKGG), 2007: 2 x 154 EUR (§ 66 EStG).
  EXPECT_EQ(l.tabellen.HistorieKindergeld[0], "102,26  €");
  EXPECT_EQ(l.tabellen.HistorieKindergeld[15], "308,00  €");
}

TEST(Historie, ADMYearCaseWithoutConversionGetsItsOwnAmountsBack) {
  Fallangaben a;
  a.jahr = 1998;
  Lauf l(a);
  l.t.f().VWLGesamt = 78;
  l.t.f().NettoBeAbzug[0] = -50;
  l.t.lohn.zustand().merker.UmrechnungBeiWaehrungswechsel = 0;
  ASSERT_TRUE(l.t.form.JetztBerechnen().status == engine::LaufStatus::Berechnet);
  const ZustandAbbild vorher = Abbild(l.t);
  ASSERT_TRUE(l.starten("1000", false).has_value());
  GleicherZustand(vorher, Abbild(l.t));
  EXPECT_EQ(l.t.f().Jahrescode, 98);
  EXPECT_EQ(l.t.f().VWLGesamt, 78);
  EXPECT_EQ(l.t.lohn.zustand().merker.UmrechnungBeiWaehrungswechsel, 0);
}

TEST(Historie, RefusalsAndBreaks) {
  {  // a raised gross above 30000 DM in 2001: 1992 to 2000 stored, the case back, no window
    Lauf l;
    const ZustandAbbild vorher = Abbild(l.t);
    l.spalten.NettoE[9] = "alt";
    EXPECT_FALSE(l.starten("12400", true).has_value());
    ASSERT_EQ(l.t.dialoge.messages.size(), 2u);
    EXPECT_EQ(l.t.dialoge.messages[1].text, "Ein Brutto-Einkommen liegt über 30000 DM!");
    EXPECT_EQ(l.t.dialoge.messages[1].title, "Berechnung nicht möglich");
    EXPECT_EQ(l.t.dialoge.messages[1].icon, MessageIcon::Warning);
    EXPECT_FALSE(l.spalten.NettoE[8].empty());
    EXPECT_EQ(l.spalten.NettoE[9], "alt");
    GleicherZustand(vorher, Abbild(l.t));
  }
  {  // 12000 raised runs all sixteen years
    Lauf l;
    EXPECT_TRUE(l.starten("12000", true).has_value());
  }
  {  // unraised: 16000 EUR are 31293 DM in 1992, refused before the case is touched
    Lauf l;
    const ZustandAbbild vorher = Abbild(l.t);
    EXPECT_FALSE(l.starten("16000", false).has_value());
    ASSERT_EQ(l.t.dialoge.messages.size(), 2u);
    EXPECT_EQ(l.t.dialoge.messages[1].text, "Ein Brutto-Einkommen liegt über 30000  €!");
    GleicherZustand(vorher, Abbild(l.t));
  }
  {  // a gross entered above the bars
    Lauf l;
    l.t.f().BruttoMonat = 35000;
    EXPECT_FALSE(l.starten("1000", std::nullopt).has_value());
    ASSERT_EQ(l.t.dialoge.messages.size(), 1u);
    EXPECT_EQ(l.t.dialoge.messages[0].text, "Brutto-Einkommen liegt über 30000  €!");
    EXPECT_EQ(l.t.dialoge.messages[0].icon, MessageIcon::Critical);
  }
  {  // a one-off payment
    Lauf l;
    l.t.f().EinmalzahlungMonat = 500;
    EXPECT_FALSE(l.starten("1000", std::nullopt).has_value());
    ASSERT_EQ(l.t.dialoge.messages.size(), 1u);
    EXPECT_EQ(l.t.dialoge.messages[0].text, "Vergleich nur ohne Einmalzahlungen möglich!");
    EXPECT_TRUE(l.t.dialoge.inputRequests.empty());
  }
  {  // empty, negative and non-numeric answers
    Lauf l;
    const ZustandAbbild vorher = Abbild(l.t);
    l.t.dialoge.inputs = {"abc", std::nullopt};
    Historie h(l.t.form, l.t.dialoge, l.spalten, l.tabellen);
    EXPECT_FALSE(h.Historiensicht().has_value());
    EXPECT_EQ(l.t.dialoge.inputRequests.size(), 2u);
    EXPECT_FALSE(l.starten("-5", std::nullopt).has_value());
    GleicherZustand(vorher, Abbild(l.t));
  }
}

}  // namespace
}  // namespace mv::rechner::test

namespace mv::rechner::test {
namespace {

// With a company-pension route every change into a year from 1999 on asks to
// check the company-pension settings and opens them. The history is one
// batch of such changes (into 2008, into 1999 to 2007 and back into the
// case's year): it asks nothing, and the case comes back whole, its warnings
// setting included.
TEST(Historie, ACaseWithACompanyPensionRouteIsNotAskedAtEveryYearOfTheHistory) {
  Fallangaben a;
  a.formularMeldungen = true;
  Lauf l(a);
  l.t.f().BAVWeg = 1;
  l.t.f().SteuerFrei2Betrag = 100;
  l.t.f().NettoBeAbzug[1] = -100;
  ASSERT_EQ(l.t.f().OhneWarnungen, 0);
  ASSERT_TRUE(l.t.form.JetztBerechnen().status == engine::LaufStatus::Berechnet);
  const ZustandAbbild vorher = Abbild(l.t);
  ASSERT_TRUE(l.starten("1000", false).has_value()) << ::testing::PrintToString(l.t.dialoge.transcript);
  for (const MessageRequest& m : l.t.dialoge.messages)
    EXPECT_NE(m.text, "Bitte prüfen Sie wegen des Jahreswechsels die Einstellungen für BAV!");
  EXPECT_TRUE(l.t.einstellungsReiter.empty());
  EXPECT_EQ(l.t.f().OhneWarnungen, 0);
  GleicherZustand(vorher, Abbild(l.t));
}

}  // namespace
}  // namespace mv::rechner::test
