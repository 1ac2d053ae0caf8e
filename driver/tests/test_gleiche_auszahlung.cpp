// The equal-payout search: its start, its stop within half a cent, its limit
// of 31 comparison passes, the exits that end only the search, and what it
// leaves for the statements.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "driver/gleiche_auszahlung.h"
#include "driver/laufschritte.h"
#include "driver/motor_attrappe.h"
#include "driver/tests/fall.h"
#include "driver/treiber.h"
#include "platform/fake_ports.h"

namespace mv::driver {
namespace {

using test::Angestellter;
using test::Eur;
using test::MotorAttrappe;
namespace Z = ErgebnisZeilen;

// An engine whose net pay is a fixed function of the gross; every other
// panel is 0. It records the gross of every pass.
class FunktionsMotor final : public Motor {
 public:
  std::function<double(double)> netto;
  std::function<void(int pass, engine::Abrechnung&)> aendern;  // may spoil a pass
  std::vector<Currency> brutto;
  std::vector<float> svBrutto;
  std::vector<float> steuerfrei;
  std::vector<float> kvZusatz;

  explicit FunktionsMotor(std::function<double(double)> n) : netto(std::move(n)) {}
  engine::Rechenfall Eingaben() const override { return aktuell_; }
  engine::Abrechnung Durchlauf(const engine::Rechenfall& e) override {
    brutto.push_back(e.werte.Brutto);
    svBrutto.push_back(e.fall.SVBrutto);
    steuerfrei.push_back(e.fall.SteuerfreiAnteil);
    kvZusatz.push_back(e.werte.KVZusatzbeitrag);
    engine::Abrechnung p;
    engine::Rechenergebnis& r = p.ergebnis;
    for (engine::ErgebnisFeld* feld : {&r.ErgebnisLohnsteuer, &r.ErgebnisSoli, &r.ErgebnisKirchensteuer,
                                       &r.ErgebnisPauschsteuerAN, &r.ErgebnisKVAN, &r.ErgebnisRVAN, &r.ErgebnisAVAN,
                                       &r.ErgebnisPVAN})
      *feld = MotorAttrappe::Feld(0);
    r.ErgebnisNetto = MotorAttrappe::Feld(netto(e.werte.Brutto.toDouble()));
    if (aendern) aendern(static_cast<int>(brutto.size()), p);
    if (p.berechnet()) aktuell_ = e;
    return p;
  }
  std::size_t Vergleichspaesse() const { return brutto.size() - 2; }

 private:
  engine::Rechenfall aktuell_;
};

Laufausgang Laufen(TreiberEingaben e, Motor& motor, const Ergebnisse& bisher = {}) {
  Prolog(e);
  Laufschritte schritte;
  return ErgebnisRechnen(e, motor, bisher, &schritte);
}

// 3000 a month with a new pension-fund conversion of 100 and an employer part of 50.
TreiberEingaben MitBAV() {
  TreiberEingaben e = Angestellter(2026, 3, "3000");
  e.fall.EntgeltumwandlungAktiv = 1;
  e.programm.BAVDurchfuehrungsweg = 1;
  e.bausteine.BAVANBetrag = Eur("100");
  e.bausteine.BAVAGBetrag = Eur("50");
  e.cafe.Combo3ListIndex = 1;
  return e;
}

TEST(GleicheAuszahlung, Schritte) {
  EXPECT_TRUE(VergleichErreicht(Eur("100"), Eur("100")));
  EXPECT_TRUE(VergleichErreicht(Eur("100.0049"), Eur("100")));
  EXPECT_FALSE(VergleichErreicht(Eur("100.005"), Eur("100")));
  EXPECT_FALSE(VergleichErreicht(Eur("99.99"), Eur("100")));
  // Half the distance, back to four decimals.
  EXPECT_EQ(VergleichSchritt(Eur("3100"), Eur("1475"), Eur("1525")), Eur("3075"));
  EXPECT_EQ(VergleichSchritt(Eur("3000"), Eur("0.01"), Eur("0")), Eur("3000.005"));
  EXPECT_EQ(VergleichsBruttoStart(MitBAV()), Eur("3100"));
}

TEST(GleicheAuszahlung, OhneBAVBeginntBeimBruttoVorherUndTrifftSofort) {
  FunktionsMotor motor([](double b) { return 0.6 * b; });
  const Laufausgang lauf = Laufen(Angestellter(2026, 3, "3000"), motor);
  ASSERT_TRUE(lauf.fertig) << lauf.meldung;
  const Ergebnisse& r = lauf.ergebnisse;
  ASSERT_EQ(motor.brutto.size(), 3u);
  EXPECT_EQ(motor.brutto[2], motor.brutto[0]);
  EXPECT_EQ(r.VergleichEnde, Vergleichsende::Erreicht);
  EXPECT_EQ(r.VergleichIterationen, 1);
  EXPECT_EQ(r.VergleichIstwert, r.VergleichZielwert);
  EXPECT_EQ(lauf.durchlaeufe, 3);
  EXPECT_EQ(r.ErgebnisVergleich[Z::Ueberweisung], r.ErgebnisVorher[Z::Ueberweisung]);
}

TEST(GleicheAuszahlung, NaehertSichDemZielMitBAV) {
  // Net 60 % of the gross: the payout of the pass Nachher (0.6 x 3050 - 150)
  // plus the conversion is reached at a comparison gross of 3000.
  FunktionsMotor motor([](double b) { return 0.6 * b; });
  const Laufausgang lauf = Laufen(MitBAV(), motor);
  ASSERT_TRUE(lauf.fertig) << lauf.meldung;
  const Ergebnisse& r = lauf.ergebnisse;
  EXPECT_EQ(r.VergleichZielwert, Eur("1780"));
  EXPECT_EQ(r.VergleichEnde, Vergleichsende::Erreicht);
  EXPECT_LE(r.VergleichIterationen, kVergleichHoechstIterationen);
  EXPECT_EQ(r.VergleichIstwert, r.VergleichZielwert);
  EXPECT_LT((r.VergleichsBrutto - Eur("3000")).toDouble(), 0.01);
  EXPECT_GT((r.VergleichsBrutto - Eur("3000")).toDouble(), -0.01);
  // The engine gets the comparison gross plus the employer part, the
  // tax-free part of the pass Nachher and a social-insurance gross without
  // the conversion.
  ASSERT_GE(motor.brutto.size(), 3u);
  EXPECT_EQ(motor.brutto[2], Eur("3150"));
  EXPECT_FLOAT_EQ(motor.svBrutto[2], 3000.0f);
  EXPECT_FLOAT_EQ(motor.steuerfrei[2], motor.steuerfrei[1]);
}

TEST(GleicheAuszahlung, EndetNach31Vergleichspaessen) {
  // Net half the gross: each step closes only a quarter of the distance.
  FunktionsMotor halb([](double b) { return 0.5 * b; });
  Laufausgang lauf = Laufen(MitBAV(), halb);
  ASSERT_TRUE(lauf.fertig);
  EXPECT_EQ(lauf.ergebnisse.VergleichEnde, Vergleichsende::Grenze);
  EXPECT_EQ(lauf.ergebnisse.VergleichIterationen, 31);
  EXPECT_EQ(halb.Vergleichspaesse(), 31u);
  EXPECT_EQ(lauf.durchlaeufe, 33);

  // A comparison that never comes near its target cannot keep the search going.
  FunktionsMotor starr([](double b) { return 0.5 * b; });
  starr.aendern = [](int pass, engine::Abrechnung& p) {
    if (pass > 2) p.ergebnis.ErgebnisNetto = MotorAttrappe::Feld(0);
  };
  lauf = Laufen(MitBAV(), starr);
  ASSERT_TRUE(lauf.fertig);
  EXPECT_EQ(lauf.ergebnisse.VergleichEnde, Vergleichsende::Grenze);
  EXPECT_EQ(starr.Vergleichspaesse(), 31u);
}

TEST(GleicheAuszahlung, AbbruecheBeendenNurDieSuche) {
  struct Fall {
    const char* name;
    std::function<void(int, engine::Abrechnung&)> aendern;
    Vergleichsende ende;
    int iterationen;
  };
  const Fall faelle[] = {
      {"PassFehlgeschlagen",
       [](int pass, engine::Abrechnung& p) {
         if (pass == 3) p.status = engine::AbrechnungStatus::Fehlgeschlagen;
       },
       Vergleichsende::Fehler, 0},
      {"ErgebnisUnlesbar",
       [](int pass, engine::Abrechnung& p) {
         if (pass == 4) p.ergebnis.ErgebnisNetto.Wert = std::numeric_limits<double>::quiet_NaN();
       },
       Vergleichsende::Fehler, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    FunktionsMotor motor([](double b) { return 0.5 * b; });
    motor.aendern = f.aendern;
    Ergebnisse bisher;
    bisher.ErgebnisVergleich[Z::Ueberweisung] = {"1,00  €", Eur("1")};
    const Laufausgang lauf = Laufen(MitBAV(), motor, bisher);
    ASSERT_TRUE(lauf.fertig) << lauf.meldung;
    const Ergebnisse& r = lauf.ergebnisse;
    EXPECT_EQ(r.VergleichEnde, f.ende);
    EXPECT_EQ(r.VergleichIterationen, f.iterationen);
    EXPECT_TRUE(r.ErgebnisNachher[Z::Ueberweisung].belegt());
    if (f.iterationen == 0) {
      EXPECT_EQ(r.ErgebnisVergleich[Z::Ueberweisung].Text, "1,00  €");
    } else {
      // The comparison keeps its last complete pass: 0.5 x 3150 - 50.
      EXPECT_EQ(r.ErgebnisVergleich[Z::Ueberweisung].Betrag, Eur("1575"));
      EXPECT_EQ(r.VergleichIstwert, Eur("1525"));
    }
  }
}

TEST(GleicheAuszahlung, BruttoUeberDemBereichOeffnetDieErgebnisse) {
  // 29900 with a conversion of 150 and an employer part of 50: the pass
  // Nachher (29950) is in range, the first comparison (30100) is not.
  TreiberEingaben e = Angestellter(2026, 3, "29900");
  e.fall.EntgeltumwandlungAktiv = 1;
  e.programm.BAVDurchfuehrungsweg = 1;
  e.bausteine.BAVANBetrag = Eur("150");
  e.bausteine.BAVAGBetrag = Eur("50");
  e.cafe.Combo3ListIndex = 1;

  struct Fenster : TreiberFenster {
    std::vector<std::string> schritte;
    void ZurueckZumVerdienst() override {}
    void ProgrammBeenden() override {}
    void CafeVerbergen() override { schritte.push_back("cafe aus"); }
    void CafeZeigen() override { schritte.push_back("cafe an"); }
    void ErgebnisfensterZeigen() override { schritte.push_back("Ergebnis"); }
  } fenster;
  FakeUserDialogs dialoge;
  Laufschritte schritte;
  Treiber treiber(dialoge, fenster, &schritte);
  MotorAttrappe motor;
  Ergebnisse ergebnisse;
  EXPECT_EQ(treiber.Command1_Click(2, e, ergebnisse, motor), Ausgang::Ergebnis);
  EXPECT_TRUE(dialoge.messages.empty());
  EXPECT_EQ(fenster.schritte, (std::vector<std::string>{"cafe aus", "Ergebnis"}));
  EXPECT_EQ(motor.durchlaeufe.size(), 2u);
  EXPECT_EQ(ergebnisse.VergleichEnde, Vergleichsende::BruttoAusserhalb);
  EXPECT_EQ(ergebnisse.VergleichIterationen, 0);
  EXPECT_EQ(ergebnisse.VergleichsBrutto, Eur("30050"));
  EXPECT_EQ(ergebnisse.ErgebnisNachher[Z::Gesamtbrutto].Betrag, Eur("29950"));
}

TEST(GleicheAuszahlung, JederLaufBeginntNeuUndDieAbrechnungBehaeltDenPassNachher) {
  TreiberEingaben e = MitBAV();
  e.fall.GKVZusatzNeuJa = 1;
  e.fall.GKVZusatzNeu = 1.7f;
  FunktionsMotor motor([](double b) { return 0.5 * b; });
  const Laufausgang erster = Laufen(e, motor);
  const std::size_t ersterEnde = motor.brutto.size();
  const Laufausgang zweiter = Laufen(e, motor, erster.ergebnisse);
  ASSERT_TRUE(erster.fertig && zweiter.fertig);
  EXPECT_EQ(motor.brutto[ersterEnde + 2], motor.brutto[2]);
  EXPECT_EQ(zweiter.ergebnisse.VergleichsBrutto, erster.ergebnisse.VergleichsBrutto);

  // Every comparison pass runs with the new insurer's add-on rate.
  for (std::size_t i = 1; i < ersterEnde; ++i) EXPECT_FLOAT_EQ(motor.kvZusatz[i], 1.7f);
  // The statements read the pass Nachher, not the last comparison pass.
  const Ergebnisse& r = zweiter.ergebnisse;
  // (3050 less the SV-free new BAV of 150; the first comparison had 3000.)
  EXPECT_FLOAT_EQ(motor.svBrutto[ersterEnde + 1], 2900.0f);
  EXPECT_FLOAT_EQ(motor.svBrutto[ersterEnde + 2], 3000.0f);
  EXPECT_FLOAT_EQ(r.PassNachher.SVBrutto, 2900.0f);
  EXPECT_EQ(r.ErgebnisNachher[Z::SVBrutto].Betrag, Eur("2900"));
}

}  // namespace
}  // namespace mv::driver
