// The driver on the real engine: the control writes of each pass kind as the
// engine's controls record them, one calculation per pass, the status rules
// after the year switch, and whole runs against official wage-tax figures
// (reference cases computed from the official program flow of the year).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "driver/motor.h"
#include "driver/tests/fall.h"
#include "driver/treiber.h"

namespace mv::driver {
namespace {

using test::Angestellter;
using test::Eur;
namespace Z = ErgebnisZeilen;

// Records every value change of the engine's input controls, in order, as
// "Name=value" (nested writes of the handlers included).
class Schreibprotokoll {
 public:
  explicit Schreibprotokoll(engine::LohnFormular& f) {
    Beobachten(f.HBildlauf1, "HBildlauf1", [&f] { return std::to_string(f.HBildlauf1.value()); });
    letzte_["Option3D1"] = std::to_string(f.Option3D1.selected());
    f.Option3D1.subscribe([this, &f] { Merken("Option3D1", std::to_string(f.Option3D1.selected())); });
    Beobachten(f.Monatsgeber, "Monatsgeber", [&f] { return std::to_string(f.Monatsgeber.value()); });
    Beobachten(f.Faktorverf, "Faktorverf", [&f] { return f.Faktorverf.text(); });
    Beobachten(f.PVP, "PVP", [&f] { return std::to_string(f.PVP.value()); });
    Beobachten(f.PflegeKinderCmb, "PflegeKinderCmb", [&f] { return f.PflegeKinderCmb.text(); });
    Beobachten(f.KVPLUSCmb, "KVPLUSCmb", [&f] { return f.KVPLUSCmb.text(); });
    Beobachten(f.GeldEingabe, "GeldEingabe", [&f] { return std::to_string(f.GeldEingabe.value()); });
    Beobachten(f.PfgEingabe, "PfgEingabe", [&f] { return std::to_string(f.PfgEingabe.value()); });
  }

  std::vector<std::string> eintraege;
 private:
  template <typename Steuerelement, typename Lesen>
  void Beobachten(Steuerelement& s, std::string name, Lesen lesen) {
    letzte_[name] = lesen();
    s.subscribe([this, name, lesen] { Merken(name, lesen()); });
  }
  void Merken(const std::string& name, const std::string& wert) {
    std::string& zuletzt = letzte_[name];
    if (zuletzt == wert) return;  // a caption or colour changed, not the value
    zuletzt = wert;
    eintraege.push_back(name + "=" + wert);
  }
  std::map<std::string, std::string> letzte_;
};

// A motor that remembers which control writes each pass made.
class ProtokollMotor final : public Motor {
 public:
  FrischerLohnMotor motor;
  Schreibprotokoll protokoll{motor.formular()};
  std::vector<std::vector<std::string>> paesse;
  std::vector<std::uint64_t> laeufe;

  engine::Rechenfall Eingaben() const override { return motor.Eingaben(); }
  engine::Abrechnung Durchlauf(const engine::Rechenfall& e) override {
    const std::size_t anfang = protokoll.eintraege.size();
    const std::uint64_t vorher = motor.lohn().laufZaehler();
    engine::Abrechnung p = motor.Durchlauf(e);
    paesse.emplace_back(protokoll.eintraege.begin() + static_cast<std::ptrdiff_t>(anfang), protokoll.eintraege.end());
    laeufe.push_back(motor.lohn().laufZaehler() - vorher);
    return p;
  }
};

Laufausgang Rechnen(const TreiberEingaben& e, Motor& motor) {
  TreiberEingaben kopie = e;
  Prolog(kopie);
  return ErgebnisRechnen(kopie, motor, {});
}

TEST(LohnMotor, SchreibfolgeJePassartUndEineRechnungJePass) {
  TreiberEingaben e = Angestellter(2026, 3, "900");
  e.bausteine.WertkontoAN = Eur("10");
  e.fall.GKVZusatzNeuJa = 1;
  e.fall.GKVZusatzNeu = 2.5f;
  ProtokollMotor m;
  const Laufausgang aus = Rechnen(e, m);
  ASSERT_TRUE(aus.fertig) << aus.meldung;
  ASSERT_EQ(m.paesse.size(), 3u);

  // Pass Vorher: every control whose value changes, in the program's order.
  const std::vector<std::string>& vorher = m.paesse[0];
  std::vector<std::string> namen;
  for (const std::string& eintrag : vorher) {
    const std::string name = eintrag.substr(0, eintrag.find('='));
    if (std::find(namen.begin(), namen.end(), name) == namen.end()) namen.push_back(name);
  }
  EXPECT_EQ(namen, (std::vector<std::string>{"HBildlauf1", "Option3D1", "Monatsgeber", "Faktorverf", "KVPLUSCmb",
                                             "GeldEingabe"}));
  EXPECT_EQ(vorher.back(), "GeldEingabe=900");

  // Pass Nachher: the add-on rate of the new insurer. The gross is unchanged;
  // the run takes it as a number, so its bars are not stepped to force a run.
  EXPECT_EQ(m.paesse[1], (std::vector<std::string>{"KVPLUSCmb=2,5"}));
  // Value-account run: nothing changes on the controls, and still one run.
  EXPECT_TRUE(m.paesse[2].empty());
  EXPECT_EQ(m.laeufe, (std::vector<std::uint64_t>{1, 1, 1}));
}

TEST(LohnMotor, CentbetragWirdAlsHundertstelGeschrieben) {
  struct Fall {
    const char* brutto;
    int ganz;
    int hundertstel;
  };
  const Fall faelle[] = {{"3000.29", 3000, 29}, {"1234.07", 1234, 7}, {"2500.995", 2501, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.brutto);
    FrischerLohnMotor m;
    const Laufausgang aus = Rechnen(Angestellter(2026, 1, f.brutto), m);
    ASSERT_TRUE(aus.fertig) << aus.meldung;
    // 0.995 rounds to a whole unit more: the bar's 100 hundredths add it.
    EXPECT_EQ(m.formular().GeldEingabe.value() + m.formular().PfgEingabe.value() / 100, f.ganz);
    EXPECT_EQ(m.formular().PfgEingabe.value() % 100, f.hundertstel);
  }
}

TEST(LohnMotor, GeschaeftsfuehrerOhneSozialversicherungNachDemJahreswechsel) {
  TreiberEingaben e = Angestellter(2026, 5, "6000");
  e.fall.Beschaeftigtenstatus[0] = 1;
  FrischerLohnMotor m;
  const Laufausgang aus = Rechnen(e, m);
  ASSERT_TRUE(aus.fertig) << aus.meldung;
  const Passwerte& p = aus.ergebnisse.PassVorher;
  EXPECT_EQ(p.RVSatz, 0.0f);
  EXPECT_EQ(p.AVSatz, 0.0f);
  EXPECT_EQ(p.PVSatz, 0.0f);
  EXPECT_EQ(m.formular().HBildlauf1.value(), 0);
  EXPECT_EQ(m.lohn().zustand().fall.KVSatz, 0.0f);
  for (const Ergebnisspalte* spalte : {&aus.ergebnisse.ErgebnisVorher, &aus.ergebnisse.ErgebnisNachher})
    for (const int zeile : {Z::Krankenversicherung, Z::Rentenversicherung, Z::Arbeitslosenversicherung,
                            Z::Pflegeversicherung})
      EXPECT_EQ((*spalte)[zeile].Betrag, Currency()) << zeile;

  // The next run for an employee has the year's rates again (2026: 18.6, 2.6, 3.6).
  TreiberEingaben angestellt = Angestellter(2026, 5, "6000");
  const Laufausgang zweiter = Rechnen(angestellt, m);
  ASSERT_TRUE(zweiter.fertig);
  EXPECT_EQ(zweiter.ergebnisse.PassVorher.RVSatz, 18.6f);
  EXPECT_EQ(zweiter.ergebnisse.PassVorher.AVSatz, 2.6f);
  EXPECT_EQ(zweiter.ergebnisse.PassVorher.PVSatz, 3.6f);
}

TEST(LohnMotor, PflegesatzDerAuszubildenden2023) {
  // Official care rate 2023: 3.05 % to June, 3.4 % from July.
  for (const auto& [monat, satz] : {std::pair{6, 3.05f}, std::pair{7, 3.4f}}) {
    SCOPED_TRACE(monat);
    TreiberEingaben e = Angestellter(2023, monat, "1200");
    e.fall.Beschaeftigtenstatus[0] = 2;
    FrischerLohnMotor m;
    const Laufausgang aus = Rechnen(e, m);
    ASSERT_TRUE(aus.fertig) << aus.meldung;
    EXPECT_EQ(aus.ergebnisse.PassVorher.PVSatz, satz);
  }
}

TEST(LohnMotor, PauschalerKirchensteuersatzNachDemJahreswechsel) {
  // The year switch sets the flat-tax church rate of Baden-Württemberg (5.5)
  // and Hamburg (4); the passes run with the case's rate in every pass.
  struct Fall {
    const char* name;
    int land, mitglied, voll;
    float satz, erwartet;
  };
  const Fall faelle[] = {
      {"BadenWuerttembergVollerSatz", 0, 1, 1, 8, 8},
      {"BadenWuerttembergLandessatz", 0, 1, 0, 8, 5.5f},
      {"BadenWuerttembergOhneKirche", 0, 0, 1, 8, 0},
      {"HamburgVollerSatz", 4, 1, 1, 9, 9},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TreiberEingaben e = Angestellter(2026, 3, "3000");
    e.fall.BundeslandWahl = f.land;
    e.fall.Kirchensteuerpflicht = f.mitglied;
    e.fall.KirchensteuerpflichtBausteine = f.mitglied;
    e.fall.KirchensteuerSatz = f.satz;
    e.fall.KirchensteuersatzPauschalLand = 5.5f;
    e.einstellungen.PKircheVoll = f.voll;
    e.bausteine.WertkontoAN = Eur("10");
    ProtokollMotor m;
    const Laufausgang aus = Rechnen(e, m);
    ASSERT_TRUE(aus.fertig) << aus.meldung;
    ASSERT_EQ(m.paesse.size(), 3u);
    EXPECT_EQ(m.motor.lohn().zustand().fall.KirchensteuersatzPauschal, f.erwartet);
  }
}

struct Referenzfall {
  const char* id;
  const char* lohn;
  int klasse;
  float kinder;
  int kirche;
  int pflegeKinder;
  int kinderlos;
  const char* lohnsteuer;
  const char* soli;
  const char* kirchensteuer;
};

void PrintTo(const Referenzfall& f, std::ostream* os) { *os << f.id; }

class Referenz : public testing::TestWithParam<Referenzfall> {};

TEST_P(Referenz, LohnsteuerVorherUndNachherWieAmtlich) {
  // October 2026, West, statutory insurance with add-on rate 2,9 %.
  const Referenzfall& r = GetParam();
  TreiberEingaben e = Angestellter(2026, 10, r.lohn);
  e.fall.FallSteuerklasse = r.klasse;
  e.fall.Kinderfreibetraege = r.kinder;
  e.fall.Kirchensteuerpflicht = r.kirche;
  e.fall.KirchensteuerSatz = 9;
  e.fall.PVKinderZahl = r.pflegeKinder;
  e.fall.PVZuschlagPflicht[0] = r.kinderlos;
  FrischerLohnMotor m;
  const Laufausgang aus = Rechnen(e, m);
  ASSERT_TRUE(aus.fertig) << aus.meldung;
  for (const Ergebnisspalte* spalte : {&aus.ergebnisse.ErgebnisVorher, &aus.ergebnisse.ErgebnisNachher}) {
    EXPECT_EQ((*spalte)[Z::Lohnsteuer].Betrag, Eur(r.lohnsteuer));
    EXPECT_EQ((*spalte)[Z::Solidaritaetszuschlag].Betrag, Eur(r.soli));
    EXPECT_EQ((*spalte)[Z::Kirchensteuer].Betrag, Eur(r.kirchensteuer));
    EXPECT_EQ((*spalte)[Z::SteuerpflBrutto].Betrag, Eur(r.lohn));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Amtlich2026, Referenz,
    testing::Values(Referenzfall{"R0152", "10271.73", 1, 1, 1, 0, 0, "2761.50", "86.17", "217.80"},
                    Referenzfall{"R0476", "3612.59", 1, 2, 0, 2, 0, "440.75", "0", "0"},
                    Referenzfall{"R0503", "3060.23", 5, 0, 0, 0, 1, "643.50", "0", "0"}),
    [](const testing::TestParamInfo<Referenzfall>& info) { return std::string(info.param.id); });

}  // namespace
}  // namespace mv::driver
