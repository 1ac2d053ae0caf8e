// The engine model: atomic runs, failures that keep the previous result,
// no re-entry, and the notes of a run.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/lohn.h"
#include "lauf_test_fall.h"

namespace mv::engine {
namespace {

using test::FallSetzen;
using test::Rechnen;

// A NaN rate makes a run fail. The whole-state comparison further down uses infinity instead,
// because NaN compares unequal to itself.
const float kKeineZahl = std::numeric_limits<float>::quiet_NaN();

// The port hands over string_views, so each note is copied into owned strings before it is kept.
struct AufgezeichneterHinweis {
  Hinweisart art;
  std::string zweig;
  std::string text;
};

// Records every note in order and then calls an optional hook, which lets a test act from inside a
// running calculation.
class Aufzeichner : public MeldungsPort {
 public:
  void Hinweis(Hinweisart art, std::string_view zweig, std::string_view text) override {
    hinweise.push_back({art, std::string(zweig), std::string(text)});
    // The note is stored before the hook runs, so a hook that asks for another run finds it
    // already recorded.
    if (beimHinweis) beimHinweis();
  }
  std::vector<AufgezeichneterHinweis> hinweise;
  // Left empty unless a test sets it, and then the check before the call skips it.
  std::function<void()> beimHinweis;
};

// laufZaehler starts at 0 and counts runs that computed. A successful run fills lauf() and
// ergebnis() together: the result's wage tax equals the run value and carries a text.
TEST(LaufLohn, ARunPublishesEveryResultAtOnce) {
  Lohn lohn;
  FallSetzen(lohn, 2024, 6, 1, 4000);
  EXPECT_EQ(lohn.laufZaehler(), 0u);
  const LaufErgebnis e = lohn.Gesamtberechnung();
  EXPECT_EQ(e.status, LaufStatus::Berechnet);
  EXPECT_TRUE(e.fehler.empty());
  EXPECT_EQ(lohn.laufZaehler(), 1u);
  EXPECT_GT(lohn.lauf().LohnsteuerWert, 0.0);
  EXPECT_EQ(lohn.ergebnis().ErgebnisLohnsteuer.Wert, lohn.lauf().LohnsteuerWert);
  EXPECT_FALSE(lohn.ergebnis().ErgebnisLohnsteuer.Text.empty());
}

// Each row first computes a good case, then changes the gross to 5000 and spoils one input. The
// failing run must name the cause in its message, store the same text as letzterFehler, leave the
// counter at 1, and keep Monatsbrutto, the wage tax, the result text and the panel of the earlier
// run.
TEST(LaufLohn, AFailedRunKeepsThePreviousResultAndSaysWhy) {
  struct Zeile {
    const char* name;
    void (*verderben)(Lohn&);
    const char* imFehler;
  } zeilen[] = {
      {"add-on rate not a number", [](Lohn& l) { l.zustand().eingang.KVZusatzSatz = kKeineZahl; }, "Zusatzbeitrag"},
      {"class-IV factor not a number",
       [](Lohn& l) {
         l.fall().AktSteuerklasse = 4;
         l.zustand().eingang.FaktorKlasse4 = std::numeric_limits<double>::infinity();
       },
       "Faktor"},
      {"year outside the rules", [](Lohn& l) { l.fall().Jahrescode = 127; }, "127"},
      {"month outside the year", [](Lohn& l) { l.fall().RechenMonat = 13; }, "13"},
  };
  for (const auto& z : zeilen) {
    Lohn lohn;
    FallSetzen(lohn, 2024, 6, 1, 4000);
    Rechnen(lohn);
    // Copied before the changes, so it holds what the good run published.
    const LohnZustand vorher = lohn.zustand();
    // A change of the gross that the failing run must not half-publish.
    test::BruttoSetzen(lohn, 5000);
    z.verderben(lohn);
    const LaufErgebnis e = lohn.Gesamtberechnung();
    EXPECT_EQ(e.status, LaufStatus::Fehlgeschlagen) << z.name;
    EXPECT_NE(e.fehler.find(z.imFehler), std::string::npos) << z.name << ": " << e.fehler;
    EXPECT_EQ(lohn.letzterFehler(), e.fehler) << z.name;
    EXPECT_EQ(lohn.laufZaehler(), 1u) << z.name;
    EXPECT_EQ(lohn.lauf().Monatsbrutto, vorher.lauf.Monatsbrutto) << z.name;
    EXPECT_EQ(lohn.lauf().LohnsteuerWert, vorher.lauf.LohnsteuerWert) << z.name;
    EXPECT_EQ(lohn.ergebnis().ErgebnisLohnsteuer.Text, vorher.ergebnis.ErgebnisLohnsteuer.Text) << z.name;
    EXPECT_EQ(lohn.ansicht().Vorsorgepauschale, vorher.ansicht.Vorsorgepauschale) << z.name;
  }
}

// The run computes in the published state and puts back what it wrote when
// it fails: early (the year switch, after the tables were refilled for a new
// month) or halfway (an amount beyond the currency range, after the captions
// of the allowances were written).
TEST(LaufLohn, AFailedRunLeavesTheWholeStateAsItWasBeforeTheRun) {
  // Each row starts from a computed class-3 case with two child allowances, then changes the gross
  // and the VWL amount before spoiling one input.
  struct Zeile {
    const char* name;
    void (*verderben)(Lohn&);
  } zeilen[] = {
      {"year outside the rules in a new month",
       [](Lohn& l) {
         l.fall().RechenMonat = 7;
         l.fall().Jahrescode = 127;
       }},
      // Infinity rather than NaN, so the state compares equal to itself.
      {"add-on rate not a number",
       [](Lohn& l) { l.zustand().eingang.KVZusatzSatz = std::numeric_limits<float>::infinity(); }},
      {"benefit in kind beyond the currency range", [](Lohn& l) { l.fall().GeldwerterVorteil = 1e18f; }},
  };
  for (const auto& z : zeilen) {
    SCOPED_TRACE(z.name);
    Lohn lohn;
    FallSetzen(lohn, 2023, 6, 3, 4000);
    lohn.fall().KinderfreibetragZahl = 2;
    Rechnen(lohn);
    test::BruttoSetzen(lohn, 5123.45);
    lohn.fall().VWLGesamt = 40;
    z.verderben(lohn);
    // Taken after the changes, so the failed run must return to exactly this state, inputs
    // included, not to the last good run.
    const LohnZustand vorher = lohn.zustand();
    ASSERT_EQ(lohn.Gesamtberechnung().status, LaufStatus::Fehlgeschlagen);
    // The whole state is compared first, then the tables, the panels and the run values on their
    // own, so a failure shows which part was left changed.
    EXPECT_TRUE(lohn.zustand() == vorher);
    EXPECT_TRUE(lohn.zustand().tabellen == vorher.tabellen);
    EXPECT_TRUE(lohn.zustand().ansicht == vorher.ansicht);
    EXPECT_TRUE(lohn.zustand().lauf == vorher.lauf);
  }
}

// A failure does not block later runs. Once the rate is 1.7 again, the next run computes, clears
// letzterFehler and copies the add-on rate into the case.
TEST(LaufLohn, ARunAfterAFailureComputesAgain) {
  Lohn lohn;
  FallSetzen(lohn, 2024, 6, 1, 4000);
  lohn.zustand().eingang.KVZusatzSatz = kKeineZahl;
  EXPECT_EQ(lohn.Gesamtberechnung().status, LaufStatus::Fehlgeschlagen);
  lohn.zustand().eingang.KVZusatzSatz = 1.7f;
  EXPECT_EQ(lohn.Gesamtberechnung().status, LaufStatus::Berechnet);
  EXPECT_TRUE(lohn.letzterFehler().empty());
  EXPECT_EQ(lohn.fall().KVZusatzSatz, 1.7f);
}

// Lohn a computes the case directly. Lohn b first computes December 2015 in class 2 with a one-off
// payment, then is set to a's case with the payment cleared. All compared values must match a,
// including a fractional child allowance of 1.5.
TEST(LaufLohn, EveryRunStartsFromTheInputsOnly) {
  Lohn a;
  FallSetzen(a, 2024, 6, 3, 4000);
  a.fall().KinderfreibetragZahl = 1.5f;
  Rechnen(a);
  // The same case reached over a different earlier case gives the same result.
  Lohn b;
  FallSetzen(b, 2015, 12, 2, 9000);
  b.fall().EinmalzahlungMonat = 3000;
  Rechnen(b);
  FallSetzen(b, 2024, 6, 3, 4000);
  b.fall().KinderfreibetragZahl = 1.5f;
  b.fall().EinmalzahlungMonat = 0;
  Rechnen(b);
  EXPECT_EQ(a.lauf().LohnsteuerWert, b.lauf().LohnsteuerWert);
  EXPECT_EQ(a.lauf().SoliWert, b.lauf().SoliWert);
  EXPECT_EQ(a.lauf().KirchensteuerWert, b.lauf().KirchensteuerWert);
  EXPECT_EQ(a.lauf().SVPflichtBrutto, b.lauf().SVPflichtBrutto);
  EXPECT_EQ(a.ergebnis().ErgebnisLohnsteuer.Text, b.ergebnis().ErgebnisLohnsteuer.Text);
  EXPECT_EQ(a.ansicht().SummeFreibetraege, b.ansicht().SummeFreibetraege);
}

// A gross of 5500 gives exactly two notes, health before care. OhneWarnungen = -1 keeps the port
// silent, but the labels are still marked. At 8000 there are five notes, and the fifth reports the
// compulsory-insurance limit.
TEST(LaufLohn, CeilingNotesReachThePortUnlessMessagesAreOff) {
  Aufzeichner port;
  Lohn lohn(&port);
  FallSetzen(lohn, 2024, 6, 1, 5500);
  Rechnen(lohn);
  // Above the health and care ceilings (5175), below the pension ceiling and the compulsory-insurance limit.
  ASSERT_EQ(port.hinweise.size(), 2u);
  EXPECT_EQ(port.hinweise[0].art, Hinweisart::BeitragsbemessungsgrenzeUeberschritten);
  EXPECT_EQ(port.hinweise[0].zweig, "Krankenv.:");
  EXPECT_EQ(port.hinweise[0].text, "Beitragsbemessungsgrenze überschritten!");
  EXPECT_EQ(port.hinweise[1].zweig, "Pflegev.:");

  port.hinweise.clear();
  lohn.fall().OhneWarnungen = -1;
  Rechnen(lohn);
  EXPECT_TRUE(port.hinweise.empty());
  EXPECT_TRUE(lohn.ansicht().Bezeichnung7.Warnfarbe) << "the labels are marked all the same";

  port.hinweise.clear();
  lohn.fall().OhneWarnungen = 0;
  test::BruttoSetzen(lohn, 8000);
  Rechnen(lohn);
  ASSERT_EQ(port.hinweise.size(), 5u);
  EXPECT_EQ(port.hinweise[4].art, Hinweisart::PflichtversicherungsgrenzeUeberschritten);
  EXPECT_EQ(port.hinweise[4].text, "Pflichtversicherungsgrenze überschritten!");
}

// A gross of 6000 would trigger notes, but a failing run sends none.
TEST(LaufLohn, AFailedRunSendsNoNotes) {
  Aufzeichner port;
  Lohn lohn(&port);
  FallSetzen(lohn, 2024, 6, 1, 6000);
  lohn.zustand().eingang.KVZusatzSatz = kKeineZahl;
  EXPECT_EQ(lohn.Gesamtberechnung().status, LaufStatus::Fehlgeschlagen);
  EXPECT_TRUE(port.hinweise.empty());
}

// The handler acts on the first note only, so the follow-up run cannot start yet another one. The
// inner request returns Vorgemerkt instead of computing. The outer run then computes once more:
// the counter reaches 2 and Monatsbrutto is the 3000 the handler set.
TEST(LaufLohn, ARunAskedForDuringARunFollowsIt) {
  Aufzeichner port;
  Lohn lohn(&port);
  FallSetzen(lohn, 2024, 6, 1, 6000);
  int aufrufe = 0;
  std::vector<LaufStatus> innen;
  port.beimHinweis = [&] {
    if (++aufrufe > 1) return;
    // A note handler that changes the case and asks for a calculation.
    test::BruttoSetzen(lohn, 3000);
    innen.push_back(lohn.Gesamtberechnung().status);
  };
  const LaufErgebnis e = lohn.Gesamtberechnung();
  EXPECT_EQ(e.status, LaufStatus::Berechnet);
  ASSERT_EQ(innen.size(), 1u);
  EXPECT_EQ(innen[0], LaufStatus::Vorgemerkt);
  EXPECT_EQ(lohn.laufZaehler(), 2u);
  EXPECT_EQ(lohn.lauf().Monatsbrutto, vb::CCur(3000)) << "the follow-up run saw the handler's change";
}

}  // namespace
}  // namespace mv::engine
