// The wage raises and the gross working-time-account comparison: columns
// against single engine runs, the refusals, and the case given back exactly.
#include <gtest/gtest.h>

#include "calculator/comparisons/loeser.h"
#include "calculator/comparisons/tests/zustand_abbild.h"
#include "calculator/comparisons/varianten.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"

namespace mv::rechner::test {
namespace {

engine::Rechenergebnis Einzeln(const Fallangaben& a, const std::function<void(engine::Rechenfall&)>& setzen) {
  Rechnerfall t(a);
  engine::Rechenfall e = t.eingaben();
  setzen(e);
  const engine::Abrechnung r = t.rechnen(e);
  if (!r.berechnet()) throw std::runtime_error(r.meldung);
  return r.ergebnis;
}

TEST(Lohnerhoehungen, ThreeRaisedColumnsAgainstSingleRunsAndTheCaseBack) {
  Fallangaben a;  // 2026, class 1, West, church tax, 3000
  Rechnerfall t(a);
  t.f().DatenGeaendert = 1;
  const ZustandAbbild vorher = Abbild(t);
  t.dialoge.inputs = {"200"};
  Lohnerhoehungen lauf(t.form, t.dialoge);
  const auto w = lauf.mnuerhoh_Click();
  ASSERT_TRUE(w.has_value()) << ::testing::PrintToString(t.dialoge.transcript);
  GleicherZustand(vorher, Abbild(t));
  EXPECT_EQ(t.f().DatenGeaendert, 1);
  ASSERT_EQ(t.dialoge.inputRequests.size(), 1u);
  EXPECT_EQ(t.dialoge.inputRequests[0].title, "Lohnerhöhungen");
  EXPECT_EQ(t.dialoge.inputRequests[0].prompt,
            "Geben Sie bitte die Stufen in € ein, um die das Monatsbrutto dreimal erhöht wird.\r\rEs gelten die "
            "momentanen Einstellungen!");
  EXPECT_EQ(t.dialoge.inputRequests[0].defaultText, "200");
  // Column 2 three steps, column 3 two.
  const std::array<double, 4> brutto{3000, 3200, 3600, 3400};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const engine::Rechenergebnis r = Einzeln(a, [&](engine::Rechenfall& e) { e.werte.Brutto = vb::CCur(brutto[i]); });
    EXPECT_EQ(w->NettoE[i], r.ErgebnisNetto.Text);
    EXPECT_EQ(w->NettoP[i], r.ErgebnisPersonalkosten.Text);
    EXPECT_EQ(w->Steuern[i], r.ErgebnisLohnsteuer.Text);
    EXPECT_EQ(w->KrankBei[i], r.ErgebnisKVAN.Text);
    EXPECT_EQ(w->Effektiv[i], rules::BetragMitWaehrung(brutto[i], {126, 0}));
  }
  EXPECT_EQ(w->SonstigZuegli, (std::array<std::string, 4>{"0,00  €", "+200,00  €", "+600,00  €", "+400,00  €"}));
  EXPECT_EQ(w->BruttoEinkommen, "3.000,00  €");
  EXPECT_FALSE(w->GrenzungSichtbar);
  EXPECT_EQ(w->VergleichsArt, kArtLohnerhoehung);
}

TEST(Lohnerhoehungen, ThreeStepsUpTo30000RunOneCentMoreIsRefusedWithTheCaseBack) {
  Fallangaben a;
  a.brutto = 29400;
  {
    Rechnerfall t(a);
    t.dialoge.inputs = {"200"};
    EXPECT_TRUE(Lohnerhoehungen(t.form, t.dialoge).mnuerhoh_Click().has_value());
  }
  a.brutto = 29400.01;
  Rechnerfall t(a);
  const ZustandAbbild vorher = Abbild(t);
  t.dialoge.inputs = {"200"};
  EXPECT_FALSE(Lohnerhoehungen(t.form, t.dialoge).mnuerhoh_Click().has_value());
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].text, "Überschreitung des Maximalwertes von 30000  €!");
  EXPECT_EQ(t.dialoge.messages[0].title, "Abbruch");
  EXPECT_EQ(t.dialoge.messages[0].icon, MessageIcon::Warning);
  GleicherZustand(vorher, Abbild(t));
}

TEST(Variantenvergleiche, StartingChecksEndBeforeTheCaseIsTouched) {
  struct Fall {
    const char* name;
    std::function<void(Rechnerfall&)> vorbereiten;
    std::string lohnerhoehung;  // message of the wage raises ("" none, "-" none and no dialog)
    std::string laz;
  };
  const std::string ohneBrutto =
      "Eingabe erforderlich! | Bitte geben Sie zunächst einen Bruttobetrag und andere\nEckwerte ein, auf denen der "
      "Vergleich basieren soll\n(keine Einmalzahlungen möglich)!";
  const std::vector<Fall> faelle = {
      {"oneOff", [](Rechnerfall& t) { t.f().EinmalzahlungMonat = 100; },
       "Abbruch | Vergleich nur ohne Einmalzahlungen möglich!", "Abbruch | Vergleich nur ohne Einmalzahlungen möglich!"},
      {"noGross", [](Rechnerfall& t) {
         BruttoSetzen(t.form, 0);
         t.f().BruttoMonat = 0;
       }, ohneBrutto, ohneBrutto},
      {"taxFree", [](Rechnerfall& t) { t.f().SteuerFrei2Betrag = 50; }, "",
       "Abbruch | Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!\rAusgangswerte nur "
       "ohne BAV möglich!"},
      {"fixedLiableGross",
       [](Rechnerfall& t) {
         t.f().SVBrutto = 2000;
         t.f().SVBruttoAbweichend = 1;
       },
       "", "Abbruch | Vergleich bei fest vorgegebenem SV-Brutto nicht möglich!\rBitte Varianten separat rechnen und "
           "SV-Brutto von Hand anpassen!"},
      {"december2015Silent",
       [](Rechnerfall& t) {
         t.f().Jahrescode = 115;
         t.f().RechenMonat = 12;
         t.f().OhneWarnungen = -1;
       },
       "-", "-"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    for (int art : {kArtLohnerhoehung, kArtLAZKonto}) {
      Rechnerfall t;
      fall.vorbereiten(t);
      const ZustandAbbild vorher = Abbild(t);
      t.dialoge.inputs = {"200"};
      const bool ergebnis = art == kArtLohnerhoehung ? Lohnerhoehungen(t.form, t.dialoge).mnuerhoh_Click().has_value()
                                                      : LAZVergleich(t.form, t.dialoge).mnuLebensAZ_Click().has_value();
      const std::string& erwartet = art == kArtLohnerhoehung ? fall.lohnerhoehung : fall.laz;
      if (erwartet.empty()) {
        EXPECT_TRUE(ergebnis);  // the check belongs to the other comparison
        continue;
      }
      EXPECT_FALSE(ergebnis);
      EXPECT_TRUE(t.dialoge.inputRequests.empty());
      if (erwartet == "-") {
        EXPECT_TRUE(t.dialoge.messages.empty());
      } else {
        ASSERT_EQ(t.dialoge.messages.size(), 1u);
        EXPECT_EQ(t.dialoge.messages[0].title + " | " + t.dialoge.messages[0].text, erwartet);
      }
      ZustandAbbild nachher = Abbild(t);
      nachher.fall.NurSteuerfreiDV = vorher.fall.NurSteuerfreiDV;
      GleicherZustand(vorher, nachher);
    }
  }
}

TEST(LAZVergleich, FourWaysOfPaying200AgainstSingleRunsAndTheCaseBack) {
  Fallangaben a;
  Rechnerfall t(a);
  t.f().NurSteuerfreiDV = 1;  // as every comparison of this kind leaves it
  t.f().DatenGeaendert = 1;
  const ZustandAbbild vorher = Abbild(t);
  t.dialoge.inputs = {"200"};
  LAZVergleich lauf(t.form, t.dialoge);
  const auto w = lauf.mnuLebensAZ_Click();
  ASSERT_TRUE(w.has_value()) << ::testing::PrintToString(t.dialoge.transcript);
  GleicherZustand(vorher, Abbild(t));
  EXPECT_EQ(t.dialoge.inputRequests.at(0).title, "Einzahlung auf das Lebensarbeitszeit-Konto in €");
  EXPECT_EQ(t.dialoge.inputRequests.at(0).defaultText, "200,00");
  // 0: out of the net pay.
  const engine::Rechenergebnis netto = Einzeln(a, [](engine::Rechenfall& e) { e.fall.NettoBeAbzug[1] = -200; });
  EXPECT_EQ(w->NettoE[0], netto.ErgebnisNetto.Text);
  EXPECT_EQ(w->Effektiv[0], "-200,00  €");
  // 2: working-time account, 3: support fund.
  const auto route = [&](int weg, double* lazAG) {
    Rechnerfall e1(a);
    engine::Rechenfall e = e1.eingaben();
    e.fall.DVSchalter[0] = 1;
    e.fall.NurSteuerfreiDV = 1;
    e.fall.SteuerFrei2Betrag = 200;
    e.fall.NettoBeAbzug[1] = -200;
    e.fall.BAVWeg = weg;
    const engine::Abrechnung r = e1.rechnen(e);
    if (lazAG != nullptr) *lazAG = e1.lohn.zustand().lauf.LAZArbeitgeberSV;
    return r.ergebnis.ErgebnisNetto.Text;
  };
  double lazAG = 0;
  EXPECT_EQ(w->NettoE[2], route(2, &lazAG));
  EXPECT_EQ(w->NettoE[3], route(1, nullptr));
  EXPECT_GT(lazAG, 0);
  EXPECT_EQ(w->NettoP[2], rules::BetragMitWaehrung(200 + lazAG, {126, 0}));
  for (std::size_t i : {0u, 1u, 3u}) EXPECT_EQ(w->NettoP[i], "200,00  €");
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(w->SonstigZuegli[i], "-200,00  €");
  // 1: the direct insurance flat-taxed (the employer bears it here).
  EXPECT_NE(w->NettoE[1], w->NettoE[0]);
}

TEST(LAZVergleich, AnAmountAboveTheGrossIsRefusedWithoutAChange) {
  Fallangaben a;
  a.brutto = 150;
  Rechnerfall t(a);
  const ZustandAbbild vorher = Abbild(t);
  t.dialoge.inputs = {"200"};
  EXPECT_FALSE(LAZVergleich(t.form, t.dialoge).mnuLebensAZ_Click().has_value());
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].text, "Keine sinnvolle Berechnung möglich!");
  ZustandAbbild nachher = Abbild(t);
  nachher.fall.NurSteuerfreiDV = vorher.fall.NurSteuerfreiDV;
  GleicherZustand(vorher, nachher);
}

}  // namespace
}  // namespace mv::rechner::test

namespace mv::rechner::test {
namespace {

engine::Rechenfall Route(Rechnerfall& t, double anlage, int weg, float steuerfrei, float svFrei) {
  engine::Rechenfall e = t.eingaben();
  e.fall.DVSchalter[0] = 1;
  e.fall.NurSteuerfreiDV = 1;
  e.fall.SteuerFrei2Betrag = steuerfrei;
  e.fall.SVFrei2Betrag = svFrei;
  e.fall.NettoBeAbzug[1] = static_cast<float>(-anlage);
  e.fall.BAVWeg = weg;
  return e;
}

std::string Netto(const Fallangaben& a, const std::function<engine::Rechenfall(Rechnerfall&)>& eingaben) {
  Rechnerfall t(a);
  const engine::Abrechnung r = t.rechnen(eingaben(t));
  if (!r.berechnet()) throw std::runtime_error(r.meldung);
  return r.ergebnis.ErgebnisNetto.Text;
}

TEST(Altersvorsorgevergleich, EveryRouteAgainstASingleRunAndTheCaseBack) {
  Fallangaben a;  // 2026, 3000
  Rechnerfall t(a);
  t.f().NurSteuerfreiDV = 1;
  t.f().DatenGeaendert = 1;
  const ZustandAbbild vorher = Abbild(t);
  t.dialoge.inputs = {"200"};
  Vergleichsspalten s;
  const auto d = Altersvorsorgevergleich(t.form, t.dialoge, s).mnualterver_Click();
  ASSERT_TRUE(d.has_value()) << ::testing::PrintToString(t.dialoge.transcript);
  GleicherZustand(vorher, Abbild(t));
  EXPECT_EQ(t.dialoge.inputRequests.at(0).title, "Zusätzliche Altersvorsorge in €");
  EXPECT_EQ(t.dialoge.inputRequests.at(0).defaultText, "100,00");
  // Base: out of the net pay.
  const std::string basis = Netto(a, [](Rechnerfall& r) {
    engine::Rechenfall e = r.eingaben();
    e.fall.NettoBeAbzug[1] = -200;
    return e;
  });
  EXPECT_EQ(s.NettoE[7], basis);
  EXPECT_EQ(d->fenster.NettoE[0], basis);
  EXPECT_EQ(d->fenster.Effektiv[0], "-200,00  €");
  // Support fund, working-time account, Pensionskasse within 4 % of 8450.
  EXPECT_EQ(s.NettoE[2], Netto(a, [](Rechnerfall& r) { return Route(r, 200, 1, 200, 0); }));
  EXPECT_EQ(s.NettoE[5], Netto(a, [](Rechnerfall& r) { return Route(r, 200, 2, 200, 0); }));
  EXPECT_EQ(s.NettoE[3], Netto(a, [](Rechnerfall& r) { return Route(r, 200, 3, 200, 200); }));
  EXPECT_EQ(s.NettoE[4], s.NettoE[3]);  // from 2005 the same rules
  EXPECT_EQ(s.NettoE[6], s.NettoE[3]);
  // Direct insurance on top of a gross reduced by 200.
  EXPECT_EQ(s.NettoE[1], Netto(a, [](Rechnerfall& r) {
              engine::Rechenfall e = r.eingaben();
              e.werte.Brutto = vb::CCur(2800.0);
              e.fall.DVBeitrag = 200;
              e.fall.DVSchalter[0] = 0;
              e.fall.DVBegrenzungAn = 1;
              e.fall.DVGrenze[0] = 146;
              return e;
            }));
  // Differences to the base.
  for (std::size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const Currency mehr = *rules::GeldtextWert(s.NettoE[i]) - *rules::GeldtextWert(s.NettoE[7]);
    EXPECT_EQ(s.NettoMehr[i], (mehr > Currency() ? "+" : "") + rules::BetragMitWaehrung(mehr.toDouble(), {126, 0}));
    EXPECT_EQ(*rules::GeldtextWert(s.Effektiv[i]), Currency::fromWhole(200) - mehr);
    EXPECT_EQ(s.Anlage[i], "-200,00  €");
  }
  EXPECT_TRUE(s.NettoMehr[2].starts_with("+"));  // tax-free: more net than paying privately
}

TEST(Altersvorsorgevergleich, Before2005APensionsfondsRunOfItsOwnAndThePensionskasseOverhang) {
  Fallangaben a;
  a.jahr = 2004;
  Rechnerfall t(a);
  t.dialoge.inputs = {"300"};
  Vergleichsspalten s;
  const auto d = Altersvorsorgevergleich(t.form, t.dialoge, s).mnualterver_Click();
  ASSERT_TRUE(d.has_value()) << ::testing::PrintToString(t.dialoge.transcript);
  EXPECT_FALSE(d->ab2005);
  // 4 % of 5150 is 206: the Pensionsfonds has 206 tax- and liable-free.
  EXPECT_EQ(s.NettoE[4], Netto(a, [](Rechnerfall& r) { return Route(r, 300, 4, 206, 206); }));
  EXPECT_NE(s.NettoE[4], s.NettoE[3]);
  EXPECT_EQ(t.f().PensionskasseUeberhang, 0);
  EXPECT_EQ(t.f().SteuerFrei2Betrag, 0);
  EXPECT_EQ(t.brutto(), 3000);
  // The ten-per-cent note before 2005 (300 of 3000 is not above it; 301 is).
  EXPECT_TRUE(t.dialoge.messages.empty());
}

TEST(Altersvorsorgevergleich, RefusalsBeforeTheCaseIsTouched) {
  {
    Fallangaben a;
    a.klasse = 6;
    Rechnerfall t(a);
    Vergleichsspalten s;
    EXPECT_FALSE(Altersvorsorgevergleich(t.form, t.dialoge, s).mnualterver_Click().has_value());
    ASSERT_EQ(t.dialoge.messages.size(), 1u);
    EXPECT_EQ(t.dialoge.messages[0].title, "Berechnung nicht zulässig!");
    EXPECT_EQ(t.dialoge.messages[0].icon, MessageIcon::Critical);
  }
  {
    Fallangaben a;
    a.brutto = 150;
    Rechnerfall t(a);
    const ZustandAbbild vorher = Abbild(t);
    t.dialoge.inputs = {"200"};
    Vergleichsspalten s;
    EXPECT_FALSE(Altersvorsorgevergleich(t.form, t.dialoge, s).mnualterver_Click().has_value());
    ASSERT_EQ(t.dialoge.messages.size(), 1u);
    EXPECT_EQ(t.dialoge.messages[0].title + " | " + t.dialoge.messages[0].text,
              "Bitte beachten! | Keine sinnvolle Berechnung möglich!");
    ZustandAbbild nachher = Abbild(t);
    nachher.fall.NurSteuerfreiDV = vorher.fall.NurSteuerfreiDV;
    GleicherZustand(vorher, nachher);
  }
}

}  // namespace
}  // namespace mv::rechner::test

namespace mv::rechner::test {
namespace {

// Kept as the program has it: the working-time-account comparison writes the
// direct-insurance column after a second run with the case's own flat-tax
// limit (284 in 1999), not after the run capped at 146.
TEST(LAZVergleich, DirectInsuranceColumnIsTheRunWithTheCasesOwnLimit) {
  Fallangaben a;
  a.jahr = 1999;
  Rechnerfall t(a);
  t.dialoge.inputs = {"200"};
  const auto w = LAZVergleich(t.form, t.dialoge).mnuLebensAZ_Click();
  ASSERT_TRUE(w.has_value()) << ::testing::PrintToString(t.dialoge.transcript);
  ASSERT_EQ(t.f().DVGrenze[0], 284);
  const auto dv = [&](int grenze) {
    return Netto(a, [&](Rechnerfall& r) {
      engine::Rechenfall e = r.eingaben();
      e.fall.DVBeitrag = 200;
      e.fall.DVSchalter[0] = 1;
      e.fall.NurSteuerfreiDV = 1;
      e.fall.DVBegrenzungAn = 1;
      e.fall.DVGrenze[0] = grenze;
      e.nachJahreswahl = [grenze](engine::LohnFall& f) { f.DVGrenze[0] = grenze; };
      return e;
    });
  };
  EXPECT_EQ(w->NettoE[1], dv(284));
  EXPECT_NE(dv(284), dv(146));
}

}  // namespace
}  // namespace mv::rechner::test

namespace mv::rechner::test {
namespace {

// The §40b variants flat-tax at 20 % also for a case under the new law
// (§3 Nr. 63, no flat tax from 2005): its §40b columns cost the employer the
// flat tax. The law and the route are left at §40b and none, as always, and
// the panels after the run are what the case, so left, computes.
TEST(Altersvorsorgevergleich, DirectInsuranceUnder40bFlatTaxesAt20PerCentAlsoForANewLawCase) {
  Fallangaben a;  // 2026, 3000
  // as the law option of the settings dialog sets it
  const auto neuesRecht = [](Rechnerfall& t) {
    t.f().DVNeuesRecht = 1;
    t.lohn.zustand().parameter.PauschSteuerSatz = 0;
    t.form.JetztBerechnen();
  };
  Rechnerfall t(a);
  neuesRecht(t);
  ASSERT_EQ(t.lohn.zustand().parameter.PauschSteuerSatz, 0);
  t.dialoge.inputs = {"200"};
  Vergleichsspalten s;
  const auto d = Altersvorsorgevergleich(t.form, t.dialoge, s).mnualterver_Click();
  ASSERT_TRUE(d.has_value()) << ::testing::PrintToString(t.dialoge.transcript);
  const auto dv = [&](double brutto, int schalter) {
    Rechnerfall r(a);
    engine::Rechenfall e = r.eingaben();
    e.werte.Brutto = vb::CCur(brutto);
    e.fall.DVBeitrag = 200;
    e.fall.DVSchalter[0] = schalter;
    e.fall.NurSteuerfreiDV = 1;
    e.fall.DVBegrenzungAn = 1;
    e.fall.DVGrenze[0] = 146;
    const engine::Abrechnung x = r.rechnen(e);
    if (!x.berechnet()) throw std::runtime_error(x.meldung);
    EXPECT_EQ(r.lohn.zustand().parameter.PauschSteuerSatz, 20);
    return x.ergebnis;
  };
  const engine::Rechenergebnis verzicht = dv(3000, 1);
  const engine::Rechenergebnis obendrauf = dv(2800, 0);
  EXPECT_EQ(s.NettoP[0], verzicht.ErgebnisPersonalkosten.Text);
  EXPECT_EQ(s.NettoE[0], verzicht.ErgebnisNetto.Text);
  EXPECT_EQ(s.NettoP[1], obendrauf.ErgebnisPersonalkosten.Text);
  EXPECT_EQ(s.NettoE[1], obendrauf.ErgebnisNetto.Text);
  EXPECT_EQ(t.f().DVNeuesRecht, 0);
  {
    const ZustandAbbild gezeigt = Abbild(t);
    t.form.JetztBerechnen();
    EXPECT_EQ(gezeigt.panels, Abbild(t).panels);
  }

  // The working-time-account comparisons leave the law and the route so too,
  // and the panels show what the case then computes.
  for (int lauf = 0; lauf < 2; ++lauf) {
    SCOPED_TRACE(lauf);
    Rechnerfall l(a);
    neuesRecht(l);
    l.f().DVBeitrag = 100;  // a direct insurance under the new law
    l.f().BAVWeg = 2;
    l.form.JetztBerechnen();
    std::string eingabe;
    l.dialoge.inputs = {"200"};
    const bool gezeigt = lauf == 0 ? LAZVergleich(l.form, l.dialoge).mnuLebensAZ_Click().has_value()
                                   : LAZVergleich(l.form, l.dialoge).mnuLAZnetto_Click(eingabe).has_value();
    ASSERT_TRUE(gezeigt) << ::testing::PrintToString(l.dialoge.transcript);
    EXPECT_EQ(l.f().DVNeuesRecht, 0);
    EXPECT_EQ(l.f().BAVWeg, 0);
    const ZustandAbbild gezeigtesBild = Abbild(l);
    l.form.JetztBerechnen();
    EXPECT_EQ(gezeigtesBild.panels, Abbild(l).panels);
  }
}

}  // namespace
}  // namespace mv::rechner::test

namespace mv::rechner::test {
namespace {

// Kept as the program has it: both §40b columns flat-tax at most 146 a month
// also in a DM year, whose own limit is 284 DM. The year's currency word and
// default are asked with, and before 2005 an amount above a tenth of the
// gross gets its note.
TEST(Altersvorsorgevergleich, InADMYearTheDirectInsuranceIsCappedAt146AndTheTenthIsNoted) {
  Fallangaben a;
  a.jahr = 1999;  // 3000 DM
  Rechnerfall t(a);
  ASSERT_EQ(t.f().DVGrenze[0], 284);
  t.dialoge.inputs = {"400"};
  Vergleichsspalten s;
  const auto d = Altersvorsorgevergleich(t.form, t.dialoge, s).mnualterver_Click();
  ASSERT_TRUE(d.has_value()) << ::testing::PrintToString(t.dialoge.transcript);
  ASSERT_EQ(t.dialoge.inputRequests.size(), 1u);
  EXPECT_EQ(t.dialoge.inputRequests[0].title, "Zusätzliche Altersvorsorge in DM");
  EXPECT_EQ(t.dialoge.inputRequests[0].defaultText, "200,00");
  EXPECT_NE(t.dialoge.inputRequests[0].prompt.find("Vorsorgebeitrag in DM ein"), std::string::npos);
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].title, "Bitte beachten!");
  EXPECT_EQ(t.dialoge.messages[0].text,
            "Anlage in BAV mehr als 10% des Bruttoeinkommens!\r(Nur ein Hinweis, weil ggf. Gestaltungsmißbrauch "
            "ausgeschlossen werden muß!)");
  EXPECT_EQ(t.dialoge.messages[0].icon, MessageIcon::Information);
  const auto dv = [&](double brutto, int schalter, int grenze) {
    Rechnerfall r(a);
    engine::Rechenfall e = r.eingaben();
    e.werte.Brutto = vb::CCur(brutto);
    e.fall.DVBeitrag = 400;
    e.fall.DVSchalter[0] = schalter;
    e.fall.NurSteuerfreiDV = 1;
    e.fall.DVBegrenzungAn = 1;
    e.nachJahreswahl = [grenze](engine::LohnFall& f) { f.DVGrenze[0] = grenze; };
    const engine::Abrechnung x = r.rechnen(e);
    if (!x.berechnet()) throw std::runtime_error(x.meldung);
    return x.ergebnis;
  };
  const engine::Rechenergebnis verzicht = dv(3000, 1, 146);
  const engine::Rechenergebnis obendrauf = dv(2600, 0, 146);
  EXPECT_EQ(s.NettoE[0], verzicht.ErgebnisNetto.Text);
  EXPECT_EQ(s.NettoP[0], verzicht.ErgebnisPersonalkosten.Text);
  EXPECT_EQ(s.NettoE[1], obendrauf.ErgebnisNetto.Text);
  EXPECT_EQ(s.NettoP[1], obendrauf.ErgebnisPersonalkosten.Text);
  EXPECT_NE(s.NettoE[0], dv(3000, 1, 284).ErgebnisNetto.Text);
  EXPECT_TRUE(s.Anlage[0].ends_with(" DM")) << s.Anlage[0];
  EXPECT_EQ(t.f().DVGrenze[0], 284);
}

}  // namespace
}  // namespace mv::rechner::test

namespace mv::rechner::test {
namespace {

enum class Lauf { Altersvorsorge, LAZKonto, Lohnerhoehung };

bool Starten(Rechnerfall& t, Lauf lauf) {
  Vergleichsspalten s;
  switch (lauf) {
    case Lauf::Altersvorsorge: return Altersvorsorgevergleich(t.form, t.dialoge, s).mnualterver_Click().has_value();
    case Lauf::LAZKonto: return LAZVergleich(t.form, t.dialoge).mnuLebensAZ_Click().has_value();
    case Lauf::Lohnerhoehung: return Lohnerhoehungen(t.form, t.dialoge).mnuerhoh_Click().has_value();
  }
  return false;
}

// What the three comparisons that take an amount share: a net deduction 2
// below 0 passes the check and comes back; an answer that is no number is
// asked again with the same default; Cancel ends with the switches of the
// tax-free routes set (by the pension and working-time-account comparisons)
// and nothing else changed; class 6 ends the pension comparison, is only
// said by the working-time-account comparison and not tested by the raises.
TEST(Variantenvergleiche, SharedAnswersAndChecksOfTheGrossRuns) {
  for (Lauf lauf : {Lauf::Altersvorsorge, Lauf::LAZKonto, Lauf::Lohnerhoehung}) {
    SCOPED_TRACE(static_cast<int>(lauf));
    const bool setztWege = lauf != Lauf::Lohnerhoehung;
    {  // a user's deduction (e.g. a garnishment) and an answer asked twice
      Rechnerfall t;
      t.f().NettoBeAbzug[1] = -50;
      t.f().DatenGeaendert = 1;
      if (setztWege) t.f().NurSteuerfreiDV = 1;
      t.form.JetztBerechnen();
      const ZustandAbbild vorher = Abbild(t);
      t.dialoge.inputs = {"abc", "200"};
      EXPECT_TRUE(Starten(t, lauf)) << ::testing::PrintToString(t.dialoge.transcript);
      ASSERT_EQ(t.dialoge.inputRequests.size(), 2u);
      EXPECT_EQ(t.dialoge.inputRequests[1].defaultText, t.dialoge.inputRequests[0].defaultText);
      EXPECT_EQ(t.dialoge.inputRequests[1].prompt, t.dialoge.inputRequests[0].prompt);
      GleicherZustand(vorher, Abbild(t));
    }
    {  // Cancel
      Rechnerfall t;
      const ZustandAbbild vorher = Abbild(t);
      t.dialoge.inputs = {std::nullopt};
      EXPECT_FALSE(Starten(t, lauf));
      EXPECT_TRUE(t.dialoge.messages.empty());
      EXPECT_EQ(t.f().NurSteuerfreiDV, setztWege ? 1 : vorher.fall.NurSteuerfreiDV);
      EXPECT_EQ(t.f().NurSteuerfreiKasse, 0);
      EXPECT_EQ(t.f().GrafikSperre, 0);
      ZustandAbbild nachher = Abbild(t);
      nachher.fall.NurSteuerfreiDV = vorher.fall.NurSteuerfreiDV;
      GleicherZustand(vorher, nachher);
    }
    {  // class 6
      Fallangaben a;
      a.klasse = 6;
      Rechnerfall t(a);
      t.dialoge.inputs = {"200"};
      const bool gezeigt = Starten(t, lauf);
      EXPECT_EQ(gezeigt, lauf != Lauf::Altersvorsorge);
      if (lauf == Lauf::Lohnerhoehung) {
        EXPECT_TRUE(t.dialoge.messages.empty());
      } else {
        ASSERT_FALSE(t.dialoge.messages.empty());
        EXPECT_EQ(t.dialoge.messages[0].title, "Berechnung nicht zulässig!");
        EXPECT_EQ(t.dialoge.messages[0].icon,
                  lauf == Lauf::LAZKonto ? MessageIcon::Warning : MessageIcon::Critical);
      }
    }
  }
  // A gross of exactly 30000 passes the pension comparison's check; one cent more is refused.
  for (const double brutto : {30000.0, 30000.01}) {
    Fallangaben a;
    a.brutto = brutto;
    Rechnerfall t(a);
    t.dialoge.inputs = {"200"};
    EXPECT_EQ(Starten(t, Lauf::Altersvorsorge), brutto == 30000.0) << brutto;
    if (brutto > 30000) {
      ASSERT_EQ(t.dialoge.messages.size(), 1u);
      EXPECT_EQ(t.dialoge.messages[0].title + " | " + t.dialoge.messages[0].text,
                "Berechnung nicht möglich | Brutto-Einkommen liegt über 30000  €!");
      EXPECT_TRUE(t.dialoge.inputRequests.empty());
    }
  }
}

}  // namespace
}  // namespace mv::rechner::test

namespace mv::rechner::test {
namespace {

// From 2005 a contribution above the Pensionskasse limit is tax-free up to 4 %
// of the pension ceiling (338 in 2026), plus the additional amount (338) for a
// commitment after 2004, and free of social insurance up to the 4 %; the
// Pensionsfonds column is the Pensionskasse run again.
TEST(Altersvorsorgevergleich, From2005APensionskasseContributionAboveItsLimit) {
  for (const int zusage : {0, 1}) {
    SCOPED_TRACE(zusage);
    Fallangaben a;
    a.brutto = 5000;
    Rechnerfall t(a);
    t.lohn.zustand().merker.ZusatzSchalter[0] = zusage;
    ASSERT_FLOAT_EQ(t.lohn.zustand().merker.ZusatzSteuerfreiMonat, 338);
    t.dialoge.inputs = {"800"};
    Vergleichsspalten s;
    const auto d = Altersvorsorgevergleich(t.form, t.dialoge, s).mnualterver_Click();
    ASSERT_TRUE(d.has_value()) << ::testing::PrintToString(t.dialoge.transcript);
    const float steuerfrei = zusage == 1 ? 676 : 338;
    EXPECT_EQ(s.NettoE[3], Netto(a, [&](Rechnerfall& r) { return Route(r, 800, 3, steuerfrei, 338); }));
    EXPECT_NE(s.NettoE[3], Netto(a, [&](Rechnerfall& r) { return Route(r, 800, 3, 800, 338); }));
    EXPECT_EQ(s.NettoE[4], s.NettoE[3]);
    EXPECT_EQ(s.NettoE[6], s.NettoE[3]);
    EXPECT_EQ(s.NettoP[4], s.NettoP[3]);
    EXPECT_EQ(t.f().PensionskasseUeberhang, 0);
  }
}

}  // namespace
}  // namespace mv::rechner::test
