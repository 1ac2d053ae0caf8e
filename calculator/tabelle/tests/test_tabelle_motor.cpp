// The class table against single engine runs: for sampled rows of the monthly
// table of every year 1992-2026, the engine run at the row's gross in each
// tax class must give the same wage tax and solidarity surcharge as the
// table's cell, and the same church tax at 8 % and 9 % up to the rounding
// rule (the table rounds rate x period tax to the cent, the engine cuts it).
// Where the table keeps its own rule against the engine's, the case is
// excused below with the reason; an excuse that no case needs fails.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/tabelle/tabelle_rechnung.h"
#include "engine/lohn.h"
#include "platform/currency.h"
#include "platform/number_text.h"

namespace mv::calc {
namespace {

// A monthly case of the old states without church-tax minimum, taxed by the
// tax card, statutory health insurance at the period's rate.
void FallEinrichten(engine::Lohn& lohn, int jahrescode, int monat, int klasse, double brutto, float hebesatz) {
  engine::LohnFall& f = lohn.fall();
  f.Jahrescode = jahrescode;
  f.RechenMonat = monat;
  f.AktSteuerklasse = klasse;
  f.KinderfreibetragZahl = 0;
  f.KirchensteuerHebesatz = hebesatz;
  f.Mindestkirchensteuer = 0;
  f.MindestkirchensteuerAlt = 0;
  f.MinijobSteuerart = 1;
  f.KVSatz = jahrescode == 110 ? 14.0f : 14.6f;
  f.SonderbeitragVor2015 = jahrescode < 115 ? 1 : 0;
  f.PVZuschlagJahr = jahrescode >= 105 ? 1 : 0;
  f.PVElternteil = 1;
  f.PVKinderlos = 0;
  lohn.zustand().eingang.KVZusatzSatz = jahrescode >= 115 ? 1.3f : 0.0f;
  const Currency b = Currency::fromDouble(brutto);
  // The gross on the cent, as the calculator's bars hold it.
  lohn.zustand().eingang.Brutto = Currency::fromRaw(b.raw() / 100 * 100);
  f.BruttoMonat = b.toDouble();
}

struct Werte {
  std::string lst, soli, kist8, kist9;
};

Werte Engine(int jahrescode, int monat, int klasse, double brutto, engine::LohnZustand* zustand = nullptr) {
  Werte w;
  for (const float satz : {8.0f, 9.0f}) {
    engine::Lohn lohn;
    FallEinrichten(lohn, jahrescode, monat, klasse, brutto, satz);
    const engine::LaufErgebnis e = lohn.Gesamtberechnung();
    EXPECT_EQ(e.status, engine::LaufStatus::Berechnet) << e.fehler;
    const auto geld = [](double x) { return vb::Format(vb::CCur(x), "0.00"); };
    w.lst = geld(lohn.lauf().LohnsteuerWert);
    w.soli = geld(lohn.lauf().SoliWert);
    (satz == 8.0f ? w.kist8 : w.kist9) = geld(lohn.lauf().KirchensteuerWert);
    if (zustand) *zustand = lohn.zustand();
  }
  return w;
}

// The table's cell of column `spalte` for the row whose wage is `brutto`.
std::string Zelle(const engine::LohnZustand& z, double brutto, int spalte, int anzeige) {
  TabellenWahl w;
  w.TabellenArt = kKlassentabelle;
  w.TabellenAnzeige = anzeige;
  w.StartWert = brutto + (z.fall.Jahrescode >= 101 && z.fall.Jahrescode <= 103 ? 0.01 : 0.0);
  w.Sprung = 1;
  w.ZeilenZahl = 2;
  const Periodenvorgabe p = PeriodeDerTabelle(0, z.fall.Jahrescode);
  w.Periodenfaktor = p.Periodenfaktor;
  w.Periodenzuschlag = p.Periodenzuschlag;
  w.MitCent = 1;
  w.PVKinderlosGeladen = z.fall.PVKinderlos;
  w.pausch = PauschbetraegeDerTabelle(z.fall.Jahrescode, z.fall.RechenMonat);
  const Tabellenergebnis e = TabelleBerechnen(z, w);
  // The surcharge column shows thousands separators; the comparison takes the number.
  return vb::Format(*vb::ParseGerman(e.zeilen.at(0).at(static_cast<std::size_t>(spalte))), "0.00");
}

int Spalte(int klasse) {
  switch (klasse) {
    case 1: case 4: return 1;
    case 2: return 2;
    case 3: return 3;
    case 5: return 4;
    default: return 5;
  }
}

// The table's own rules that differ from a monthly engine run. Returns the
// reason when the case falls under one, else an empty text.
std::string Abweichungsgrund(int jahrescode, int klasse) {
  if (jahrescode == 115)
    return "2015: the table takes the retroactive 2015 law for the whole year (single-parent relief 1908, "
           "child allowance +72, the 2015 tariff), the engine the law in force in the month";
  if (klasse == 6 && jahrescode >= 110)
    return "class 6 from 2010: the table computes its Vorsorgepauschale with no tax class (as the printed "
           "tables do), the engine leaves out the parts that class 6 does not get";
  return {};
}

// Church tax: the table rounds rate x period tax to the cent (half up), the
// engine cuts it to the cent. The engine's value must be the cut of the very
// product whose rounding the table shows.
std::string KirchensteuerGeschnitten(const std::string& tabellenSteuer, double satz) {
  const double t = *vb::ParseGerman(tabellenSteuer);
  return vb::Format(vb::Int(satz * t * 100 + 1e-7) / 100, "0.00");
}

TEST(TabelleGegenMotor, EveryYearAndClassSampledRowsGiveTheEngineValues) {
  const std::vector<double> loehne = {1234.56, 2345.67, 3456.78, 5678.91, 8912.34};
  std::ostringstream fehler;
  std::map<std::string, int> abweichungen;  // reason -> cases that differ
  int gleich = 0;
  for (int jc = 92; jc <= 126; ++jc) {
    for (int klasse = 1; klasse <= 6; ++klasse) {
      const std::string grund = Abweichungsgrund(jc, klasse);
      if (!grund.empty()) abweichungen.emplace(grund, 0);
      for (const double brutto : loehne) {
        engine::LohnZustand z;
        const Werte motor = Engine(jc, 6, klasse, brutto, &z);
        z.fall.AktSteuerklasse = klasse;
        const int s = Spalte(klasse);
        const std::string steuer = Zelle(z, brutto, s, kAnzeigeSteuer);
        const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> paare = {
            {"Lohnsteuer", {motor.lst, steuer}},
            {"Soli", {motor.soli, Zelle(z, brutto, s, kAnzeigeSoli)}},
            {"KiSt 8 %", {motor.kist8, KirchensteuerGeschnitten(steuer, 0.08)}},
            {"KiSt 9 %", {motor.kist9, KirchensteuerGeschnitten(steuer, 0.09)}},
        };
        for (const auto& [name, werte] : paare) {
          if (werte.first == werte.second) {
            ++gleich;
            continue;
          }
          if (!grund.empty()) {
            ++abweichungen[grund];
            continue;
          }
          fehler << (1900 + jc) << " Kl. " << klasse << " " << brutto << " " << name << ": Motor " << werte.first
                 << ", Tabelle " << werte.second << "\n";
        }
        // The table's own church-tax cells are the rounded products.
        EXPECT_EQ(Zelle(z, brutto, s, kAnzeigeKiSt9), vb::Format(0.09 * *vb::ParseGerman(steuer), "0.00"));
      }
    }
  }
  EXPECT_TRUE(fehler.str().empty()) << fehler.str();
  for (const auto& [grund, anzahl] : abweichungen) EXPECT_GT(anzahl, 0) << "excuse without a differing case: " << grund;
  EXPECT_GT(gleich, 2500);
}

}  // namespace
}  // namespace mv::calc
