// The comparisons that first search their amount: the net pension-provision
// comparison (a net waiver grossed up into a support-fund contribution) and
// the total working-time-account comparison (a total including the
// employer's share). Columns against single engine runs, the searches'
// targets, the refusals and the case given back exactly.
#include <gtest/gtest.h>

#include <cmath>

#include "calculator/comparisons/loeser.h"
#include "calculator/comparisons/tests/zustand_abbild.h"
#include "calculator/comparisons/varianten.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"

namespace mv::rechner::test {
namespace {

// One engine run of the case with a salary conversion of `betrag` on route
// `weg` (0: paid out of the net pay), tax-free `steuerfrei`.
engine::Abrechnung Lauf(const Fallangaben& a, double betrag, int weg, double steuerfrei, double svFrei = 0,
                               double* lazAG = nullptr) {
  Rechnerfall t(a);
  engine::Rechenfall e = t.eingaben();
  e.fall.NurSteuerfreiDV = 1;
  e.fall.DVSchalter[0] = weg != 0 ? 1 : e.fall.DVSchalter[0];
  e.fall.SteuerFrei2Betrag = static_cast<float>(steuerfrei);
  e.fall.SVFrei2Betrag = static_cast<float>(svFrei);
  e.fall.NettoBeAbzug[1] = static_cast<float>(-betrag);
  e.fall.BAVWeg = weg;
  const engine::Abrechnung r = t.rechnen(e);
  if (!r.berechnet()) throw std::runtime_error(r.meldung);
  if (lazAG != nullptr) *lazAG = t.lohn.zustand().lauf.LAZArbeitgeberSV;
  return r;
}

double Zahl(const std::string& geldtext) { return rules::GeldtextWert(geldtext).value().toDouble(); }

TEST(NettoAltersvorsorge, TheWaiverGrossedUpIntoTheSupportFundThenEveryRouteForIt) {
  Fallangaben a;  // 2026, class 1, West, church tax, 3000
  Rechnerfall t(a);
  t.f().NurSteuerfreiDV = 1;
  t.f().DatenGeaendert = 1;
  const double auszahlung = t.r().ErgebnisNetto.Wert;
  const ZustandAbbild vorher = Abbild(t);
  t.dialoge.inputs = {"100"};
  Vergleichsspalten s;
  const auto d = Altersvorsorgevergleich(t.form, t.dialoge, s).Hochrech_nackig();
  ASSERT_TRUE(d.has_value()) << ::testing::PrintToString(t.dialoge.transcript);
  GleicherZustand(vorher, Abbild(t));
  EXPECT_EQ(t.f().DatenGeaendert, 1);
  ASSERT_EQ(t.dialoge.inputRequests.size(), 1u);
  EXPECT_EQ(t.dialoge.inputRequests[0].title, "Hochrechnung von Nettoverzicht auf erf. Beitrag in €");
  EXPECT_EQ(t.dialoge.inputRequests[0].defaultText, "100,00");
  EXPECT_TRUE(t.dialoge.messages.empty()) << ::testing::PrintToString(t.dialoge.transcript);
  EXPECT_TRUE(d->erreicht);
  EXPECT_EQ(d->Nettoverzicht, "100");

  // The contribution found lowers the pay-out by the waiver.
  const double beitrag = vb::ParseGerman(d->fenster.VergleichsEingabe).value();
  EXPECT_GT(beitrag, 100);  // tax-free: it costs the employee less than its face value
  EXPECT_NEAR(Lauf(a, beitrag, 1, beitrag).ergebnis.ErgebnisNetto.Wert, auszahlung - 100, 0.01);
  // Base and routes for that contribution.
  EXPECT_EQ(s.NettoE[7], Lauf(a, beitrag, 0, 0).ergebnis.ErgebnisNetto.Text);
  EXPECT_EQ(d->fenster.NettoE[0], s.NettoE[7]);
  EXPECT_EQ(s.NettoE[2], Lauf(a, beitrag, 1, beitrag).ergebnis.ErgebnisNetto.Text);
  EXPECT_EQ(s.NettoE[5], Lauf(a, beitrag, 2, beitrag).ergebnis.ErgebnisNetto.Text);
  EXPECT_EQ(s.NettoE[3], Lauf(a, beitrag, 3, beitrag, beitrag).ergebnis.ErgebnisNetto.Text);
  const std::string anlage = rules::BetragMitWaehrung(-beitrag, {126, 0});
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(s.Anlage[i], anlage) << i;
  EXPECT_EQ(d->fenster.Effektiv[0], "-" + rules::BetragMitWaehrung(beitrag, {126, 0}));
  // The support-fund column differs from the base by about the waiver.
  EXPECT_NEAR(Zahl(s.NettoE[2]) - Zahl(s.NettoE[7]), beitrag - 100, 0.02);
}

TEST(NettoAltersvorsorge, AnswersThatEndOrSkipTheSearch) {
  struct Fall {
    const char* name;
    std::optional<std::string> antwort;
    double brutto;
    bool fenster;
    std::string meldung;  // "title | text" of the only message, "" none
  };
  const std::vector<Fall> faelle = {
      {"cancel", std::nullopt, 3000, false, ""},
      // An answer of 0 never replaces the gross (by the capital-forming payments).
      {"zero", std::string("0,00"), 3000, false, ""},
      {"waiverNotBelowGross", std::string("3000,50"), 3000, false,
       "Abbruch | Keine sinnvolle Berechnung möglich!"},
      // The contribution and the gross lowered by it meet: refused after the routes.
      {"contributionAboveHalfTheGross", std::string("400"), 900, false,
       "Abbruch | Keine sinnvolle Berechnung möglich!"},
      // A negative answer compares the case's own tax-free amount (0) without a search.
      {"negative", std::string("-5"), 3000, true, ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Fallangaben a;
    a.brutto = fall.brutto;
    Rechnerfall t(a);
    t.f().NurSteuerfreiDV = 1;
    t.f().VWLGesamt = 40;
    t.form.JetztBerechnen();
    const ZustandAbbild vorher = Abbild(t);
    t.dialoge.inputs = {fall.antwort};
    Vergleichsspalten s;
    Altersvorsorgevergleich lauf(t.form, t.dialoge, s);
    const auto d = lauf.Hochrech_nackig();
    EXPECT_EQ(d.has_value(), fall.fenster);
    GleicherZustand(vorher, Abbild(t));
    if (fall.meldung.empty()) {
      EXPECT_TRUE(t.dialoge.messages.empty()) << ::testing::PrintToString(t.dialoge.transcript);
    } else {
      ASSERT_EQ(t.dialoge.messages.size(), 1u) << ::testing::PrintToString(t.dialoge.transcript);
      EXPECT_EQ(t.dialoge.messages[0].title + " | " + t.dialoge.messages[0].text, fall.meldung);
      EXPECT_EQ(t.dialoge.messages[0].icon, MessageIcon::Critical);
    }
    if (d) {
      EXPECT_EQ(d->fenster.VergleichsEingabe, "0,00");
      EXPECT_EQ(lauf.laeufe(), 8);  // base, six routes and the restore; no search
    }
  }
}

TEST(NettoAltersvorsorge, StartingChecksInTheirOrder) {
  struct Fall {
    const char* name;
    std::function<void(Rechnerfall&)> setzen;
    std::string meldung;
  };
  const std::vector<Fall> faelle = {
      {"class6", [](Rechnerfall& t) { t.f().AktSteuerklasse = 6; },
       "Berechnung nicht zulässig! | Bei Steuerklasse 6 keine BAV über Direktversicherung, Pensionskasse "
       "oder\rPensionsfonds möglich (kein erstes Dienstverhältnis)!"},
      {"above30000", [](Rechnerfall& t) { BruttoSetzen(t.form, 30000.01); },
       "Berechnung nicht möglich | Brutto-Einkommen liegt über 30000  €!"},
      {"netDeduction2", [](Rechnerfall& t) { t.f().NettoBeAbzug[1] = 50; },
       "Abbruch | Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!\rAusgangswerte nur "
       "ohne BAV möglich!"},
      {"oneOff", [](Rechnerfall& t) { t.f().EinmalzahlungMonat = 100; },
       "Abbruch | Vergleich nur ohne Einmalzahlungen möglich!"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Rechnerfall t;
    fall.setzen(t);
    t.f().NurSteuerfreiDV = 1;
    const ZustandAbbild vorher = Abbild(t);
    t.dialoge.inputs = {"100"};
    Vergleichsspalten s;
    EXPECT_FALSE(Altersvorsorgevergleich(t.form, t.dialoge, s).Hochrech_nackig().has_value());
    EXPECT_TRUE(t.dialoge.inputRequests.empty());
    ASSERT_EQ(t.dialoge.messages.size(), 1u);
    EXPECT_EQ(t.dialoge.messages[0].title + " | " + t.dialoge.messages[0].text, fall.meldung);
    GleicherZustand(vorher, Abbild(t));
  }
}

TEST(NettoAltersvorsorge, ASearchEndingAtItsLimitSaysSoAndComparesItsLastContribution) {
  Rechnerfall t;
  const ZustandAbbild vorher = Abbild(t);
  t.dialoge.inputs = {"100"};
  Vergleichsspalten s;
  Altersvorsorgevergleich lauf(t.form, t.dialoge, s);
  lauf.HoechstSuchlaeufe = 1;
  const auto d = lauf.Hochrech_nackig();
  ASSERT_TRUE(d.has_value());
  EXPECT_FALSE(d->erreicht);
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_TRUE(t.dialoge.messages[0].text.starts_with("Zielwert nicht genau erreicht, Abweichung "))
      << t.dialoge.messages[0].text;
  ZustandAbbild nachher = Abbild(t);
  nachher.fall.NurSteuerfreiDV = vorher.fall.NurSteuerfreiDV;
  GleicherZustand(vorher, nachher);
}

// A pay-out above 30000 (a large net addition) makes a target the engine
// cannot reach: said, the search's values undone, the amount asked again.
TEST(NettoAltersvorsorge, ATargetAbove30000AsksAgainWithTheCaseBack) {
  Fallangaben a;
  a.brutto = 20000;
  Rechnerfall t(a);
  t.f().NettoBeAbzug[0] = 25000;
  t.f().NurSteuerfreiDV = 1;
  t.form.JetztBerechnen();
  ASSERT_GT(t.r().ErgebnisNetto.Wert, 30100);
  const ZustandAbbild vorher = Abbild(t);
  t.dialoge.inputs = {"50", std::nullopt};
  Vergleichsspalten s;
  EXPECT_FALSE(Altersvorsorgevergleich(t.form, t.dialoge, s).Hochrech_nackig().has_value());
  EXPECT_EQ(t.dialoge.inputRequests.size(), 2u);
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].text, "Brutto-Einkommen liegt über 30000  €!");
  GleicherZustand(vorher, Abbild(t));
}

TEST(LAZGesamt, ThePaymentWithTheEmployersShareMakesTheTotalAndEveryColumnAgainstASingleRun) {
  Fallangaben a;
  Rechnerfall t(a);
  t.f().NurSteuerfreiDV = 1;
  t.f().DatenGeaendert = 1;
  const ZustandAbbild vorher = Abbild(t);
  t.dialoge.inputs = {"300"};
  std::string eingabe;
  const auto w = LAZVergleich(t.form, t.dialoge).mnuLAZnetto_Click(eingabe);
  ASSERT_TRUE(w.has_value()) << ::testing::PrintToString(t.dialoge.transcript);
  GleicherZustand(vorher, Abbild(t));
  EXPECT_EQ(t.dialoge.inputRequests.at(0).title, "Vergleich für effektiven Zahlbetrag in LAZ-Konto in €");
  EXPECT_EQ(t.dialoge.inputRequests.at(0).defaultText, "100,00");
  EXPECT_TRUE(t.dialoge.messages.empty()) << ::testing::PrintToString(t.dialoge.transcript);

  // Column 2: the payment P into the account, and P + the employer's share.
  const double p = -Zahl(w->SonstigZuegli[2]);
  double anteil = 0;
  const engine::Abrechnung konto = Lauf(a, p, 2, p, 0, &anteil);
  EXPECT_EQ(w->NettoE[2], konto.ergebnis.ErgebnisNetto.Text);
  ASSERT_GT(anteil, 0);
  const double gesamt = p + anteil;
  EXPECT_NEAR(gesamt, 300, 0.05);  // the search aimed at 300 with its first tax-free amount
  EXPECT_EQ(w->NettoP[2], rules::BetragMitWaehrung(gesamt, {126, 0}));
  EXPECT_EQ(eingabe, vb::Format(gesamt, "Fixed"));
  // The other columns pay that total.
  EXPECT_EQ(w->NettoE[0], Lauf(a, gesamt, 2, 0).ergebnis.ErgebnisNetto.Text);
  EXPECT_EQ(w->NettoE[3], Lauf(a, gesamt, 1, gesamt).ergebnis.ErgebnisNetto.Text);
  for (std::size_t i : {0u, 1u, 3u}) {
    EXPECT_EQ(w->SonstigZuegli[i], rules::BetragMitWaehrung(-gesamt, {126, 0})) << i;
    EXPECT_EQ(w->NettoP[i], rules::BetragMitWaehrung(gesamt, {126, 0})) << i;
  }
  EXPECT_EQ(w->Effektiv[0], "-" + rules::BetragMitWaehrung(gesamt, {126, 0}));
}

TEST(LAZGesamt, RefusalsAndAnswersThatEndWithTheCaseUnchanged) {
  struct Fall {
    const char* name;
    std::function<void(Rechnerfall&)> setzen;
    std::optional<std::string> antwort;
    std::string vorige;   // the amount of the last comparison
    bool fenster;
    std::string meldung;  // "title | text", "" none
  };
  const std::vector<Fall> faelle = {
      {"oneOff", [](Rechnerfall& t) { t.f().EinmalzahlungMonat = 100; }, "100", "", false,
       "Abbruch | Bitte für die Hochrechnung die Einmalzahlung auf Null setzen!"},
      {"noPayOut",
       [](Rechnerfall& t) {
         BruttoSetzen(t.form, 0);
         t.f().BruttoMonat = 0;
       },
       "100", "", false,
       "Abbruch | Sie müssen ein Bruttoeinkommen angeben,\rauf dessen Basis Sie die Hochrechnung durchführen möchten!"},
      {"fixedLiableGross",
       [](Rechnerfall& t) {
         t.f().SVBrutto = 2000;
         t.f().SVBruttoAbweichend = 1;
       },
       "100", "", false,
       "Abbruch | Vergleich bei fest vorgegebenem SV-Brutto nicht möglich!\rBitte Varianten separat rechnen und "
       "SV-Brutto von Hand anpassen!"},
      {"totalNotBelowGross", [](Rechnerfall&) {}, "3000", "", false, "Abbruch | Keine sinnvolle Berechnung möglich!"},
      {"zero", [](Rechnerfall&) {}, "0", "", false, ""},
      {"cancel", [](Rechnerfall&) {}, std::nullopt, "", false, ""},
      // A negative answer compares the last comparison's amount again, none when it is no number.
      {"negativeWithoutEarlierAmount", [](Rechnerfall&) {}, "-1", "", false, ""},
      {"negativeWithEarlierAmount", [](Rechnerfall&) {}, "-1", "150,00", true, ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Rechnerfall t;
    fall.setzen(t);
    t.f().NurSteuerfreiDV = 1;
    t.form.JetztBerechnen();
    const ZustandAbbild vorher = Abbild(t);
    t.dialoge.inputs = {fall.antwort};
    std::string eingabe = fall.vorige;
    LAZVergleich lauf(t.form, t.dialoge);
    const auto w = lauf.mnuLAZnetto_Click(eingabe);
    EXPECT_EQ(w.has_value(), fall.fenster);
    GleicherZustand(vorher, Abbild(t));
    if (fall.meldung.empty()) {
      EXPECT_TRUE(t.dialoge.messages.empty()) << ::testing::PrintToString(t.dialoge.transcript);
    } else {
      ASSERT_EQ(t.dialoge.messages.size(), 1u) << ::testing::PrintToString(t.dialoge.transcript);
      EXPECT_EQ(t.dialoge.messages[0].title + " | " + t.dialoge.messages[0].text, fall.meldung);
    }
    if (w) {
      EXPECT_EQ(w->SonstigZuegli[2], "-150,00  €");  // no search: the amount as the payment
      EXPECT_EQ(lauf.laeufe(), 6);
    }
  }
}

TEST(LAZGesamt, ClassSixIsSaidAndTheComparisonGoesOn) {
  Fallangaben a;
  a.klasse = 6;
  Rechnerfall t(a);
  t.dialoge.inputs = {"100"};
  std::string eingabe;
  EXPECT_TRUE(LAZVergleich(t.form, t.dialoge).mnuLAZnetto_Click(eingabe).has_value());
  ASSERT_GE(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].title, "Berechnung nicht zulässig!");
  EXPECT_EQ(t.dialoge.messages[0].icon, MessageIcon::Critical);
}

}  // namespace
}  // namespace mv::rechner::test
