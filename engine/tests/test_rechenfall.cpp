// The engine's typed entry on its own, without the engine form: a typed case
// in, its settlement out. Taxes are the official figures of the wage-tax
// reference cases named by their id (program flow of the year and month,
// church tax at 8 % in Bayern, which has no minimum church tax); the
// contributions are the employee halves of the year's statutory rates on the
// gross or the ceiling, with the add-on rate and the care surcharge of the
// case.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/lohn.h"
#include "engine/rechenfall.h"

namespace mv::engine {
namespace {

Currency Euro(const char* text) { return *Currency::parse(text); }

struct Referenz {
  const char* id;
  int jahr, monat, klasse;
  const char* brutto;
  float kinder;           // child allowances
  float zusatz;           // health add-on rate, %
  bool kinderlos;         // care surcharge for the childless
  double faktor;          // class-IV factor
  const char* lohnsteuer;
  const char* soli;
  const char* kirchensteuer;
  // Employee contributions and net pay; nullptr: not checked.
  const char* kv = nullptr;
  const char* rv = nullptr;
  const char* av = nullptr;
  const char* pv = nullptr;
  const char* netto = nullptr;
};

// A statutory employee in Bayern (old states), church tax 8 %, taxed by the
// tax card; the care data as the care inputs set them for the period.
Rechenfall Fall(const Referenz& r) {
  Rechenfall e;
  LohnFall& f = e.fall;
  f.Jahrescode = r.jahr - 1900;
  f.RechenMonat = r.monat;
  f.AktSteuerklasse = r.klasse;
  f.Neuland = 0;
  f.BundeslandIndex = 1;
  f.KirchensteuerHebesatz = 8;
  f.KinderfreibetragZahl = r.kinder;
  f.KinderfreibetraegeInLohnsteuer = 0;
  f.MinijobSteuerart = 1;
  f.KVSatz = 14.6f;
  f.SonderbeitragVor2015 = f.Jahrescode < 115 ? 1 : 0;
  f.PVSachsen = 1;
  f.PVZuschlagJahr = 1;
  f.PVKinderlos = r.kinderlos ? 1 : 0;
  f.PVElternteil = r.kinderlos ? 0 : 1;
  if (f.Jahrescode > 123 || (f.Jahrescode == 123 && f.RechenMonat >= 7)) {
    f.PVKindercode = r.kinderlos ? 0 : 1;
    f.PVZuschlagAN = r.kinderlos ? 0.6f : 0.0f;
  } else {
    f.PVZuschlagAN = f.Jahrescode >= 122 ? 0.35f : 0.25f;
  }
  e.werte.KVSatz = f.KVSatz;
  e.werte.KVZusatzbeitrag = r.zusatz;
  e.werte.Faktor = r.faktor;
  e.werte.Brutto = Euro(r.brutto);
  f.BruttoMonat = e.werte.Brutto.toDouble();
  return e;
}

// Both sides as exact money text, so a failure shows the amounts.
std::string Cent(double wert) { return vb::CCur(wert).toPlainString(); }
std::string Betrag(const char* text) { return Euro(text).toPlainString(); }

TEST(Rechenfall, TypedCasesGiveTheOfficialTaxesAndTheStatutoryContributions) {
  const Referenz faelle[] = {
      // 2024: health 14.6 + 1.7, pension 18.6, unemployment 2.6, care 3.4 (a parent), halves.
      {"R0042", 2024, 11, 1, "4864.15", 0.5f, 1.7f, false, 1.0, "794.41", "0.00", "53.10", "396.43", "452.37", "63.23",
       "82.69", "3021.92"},
      // Above every ceiling (health and care 5175, pension 7550).
      {"R0135", 2024, 12, 1, "14504.88", 0, 1.7f, false, 1.0, "4627.66", "254.52", "370.21", "421.76", "702.15", "98.15"},
      // 2026, class V, childless: care 1.8 + 0.6 on the ceiling 5812.50, pension ceiling 8450.
      {"R0017", 2026, 10, 5, "13362.11", 0, 2.9f, true, 1.0, "4620.58", "254.13", "369.64", "508.59", "785.85",
       "109.85", "139.50", "6573.97"},
      {"R0097", 2025, 10, 4, "9702.13", 1, 2.5f, false, 1.0, "2574.08", "88.48", "192.48"},
      {"R0039", 2021, 4, 4, "4652.54", 1, 1.3f, false, 0.85, "724.25", "0.00", "49.41"},
      {"R0014", 2023, 12, 2, "6158.41", 3, 1.6f, false, 1.0, "1130.25", "0.00", "29.30"},
      {"R0145", 2019, 7, 6, "3686.20", 0, 0.9f, false, 1.0, "1017.75", "55.97", "81.42"},
      {"R0034", 2016, 12, 5, "1995.37", 0, 1.1f, true, 1.0, "423.33", "23.28", "33.86"},
      {"R0165", 2012, 9, 3, "11916.37", 0.5f, 0, false, 1.0, "3353.33", "177.68", "258.45"},
  };
  for (const Referenz& r : faelle) {
    SCOPED_TRACE(r.id);
    Lohn lohn;
    const Abrechnung a = lohn.Rechnen(Fall(r));
    ASSERT_TRUE(a.berechnet()) << a.meldung;
    const Rechenergebnis& e = a.ergebnis;
    EXPECT_EQ(Cent(e.ErgebnisLohnsteuer.Wert), Betrag(r.lohnsteuer));
    EXPECT_EQ(Cent(e.ErgebnisSoli.Wert), Betrag(r.soli));
    EXPECT_EQ(Cent(e.ErgebnisKirchensteuer.Wert), Betrag(r.kirchensteuer));
    if (r.kv != nullptr) {
      EXPECT_EQ(Cent(e.ErgebnisKVAN.Wert), Betrag(r.kv));
      EXPECT_EQ(Cent(e.ErgebnisRVAN.Wert), Betrag(r.rv));
      EXPECT_EQ(Cent(e.ErgebnisAVAN.Wert), Betrag(r.av));
      // The employer pays the same pension and unemployment halves.
      EXPECT_EQ(Cent(a.arbeitgeber.AGAnteilRV), Betrag(r.rv));
      EXPECT_EQ(Cent(a.arbeitgeber.AGAnteilAV), Betrag(r.av));
    }
    if (r.pv != nullptr) {
      EXPECT_EQ(Cent(e.ErgebnisPVAN.Wert), Betrag(r.pv));
    }
    if (r.netto != nullptr) {
      EXPECT_EQ(Cent(e.ErgebnisNetto.Wert), Betrag(r.netto));
    }
    // The settlement is the run the engine published.
    EXPECT_EQ(lohn.lauf().Monatsbrutto, Euro(r.brutto));
    EXPECT_EQ(lohn.laufZaehler(), 1u);
  }
}

// The class-IV factor and the add-on rate come in as numbers: a factor
// changes the tax only in class IV from 2010, the add-on rate only outside
// the special table, and a value that is no number stops the run.
TEST(Rechenfall, TheNumbersBesideTheCaseReachTheRunWhereTheyCount) {
  const Referenz basis{"R0039", 2021, 4, 4, "4652.54", 1, 1.3f, false, 0.85, "724.25", "0.00", "49.41"};
  Lohn lohn;
  const Abrechnung mitFaktor = lohn.Rechnen(Fall(basis));
  ASSERT_TRUE(mitFaktor.berechnet());
  Referenz ohne = basis;
  ohne.faktor = 1.0;
  const Abrechnung ohneFaktor = lohn.Rechnen(Fall(ohne));
  ASSERT_TRUE(ohneFaktor.berechnet());
  EXPECT_GT(ohneFaktor.ergebnis.ErgebnisLohnsteuer.Wert, mitFaktor.ergebnis.ErgebnisLohnsteuer.Wert);

  Referenz klasse1 = basis;
  klasse1.klasse = 1;
  const Abrechnung k1 = lohn.Rechnen(Fall(klasse1));
  klasse1.faktor = 0.5;
  const Abrechnung k1Faktor = lohn.Rechnen(Fall(klasse1));
  ASSERT_TRUE(k1.berechnet() && k1Faktor.berechnet());
  EXPECT_EQ(k1.ergebnis.ErgebnisLohnsteuer.Wert, k1Faktor.ergebnis.ErgebnisLohnsteuer.Wert);

  Rechenfall besondere = Fall(basis);
  besondere.fall.BesondereTabelle = 1;
  besondere.werte.KVZusatzbeitrag = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(lohn.Rechnen(besondere).berechnet()) << "the special table reads no add-on rate";

  const std::uint64_t laeufe = lohn.laufZaehler();
  const std::string netto = lohn.ergebnis().ErgebnisNetto.Text;
  struct Kaputt {
    const char* name;
    void (*setzen)(Rechenfall&);
    const char* imFehler;
  } kaputt[] = {
      {"add-on rate", [](Rechenfall& e) { e.werte.KVZusatzbeitrag = std::numeric_limits<float>::quiet_NaN(); },
       "Zusatzbeitrag"},
      {"factor", [](Rechenfall& e) { e.werte.Faktor = std::numeric_limits<double>::infinity(); }, "Faktor"},
  };
  for (const Kaputt& k : kaputt) {
    SCOPED_TRACE(k.name);
    Rechenfall e = Fall(basis);
    k.setzen(e);
    const Abrechnung a = lohn.Rechnen(e);
    EXPECT_EQ(a.status, AbrechnungStatus::Fehlgeschlagen);
    EXPECT_NE(a.meldung.find(k.imFehler), std::string::npos) << a.meldung;
    EXPECT_TRUE(a.ergebnis.ErgebnisNetto.Text.empty());
    EXPECT_EQ(lohn.laufZaehler(), laeufe);
    EXPECT_EQ(lohn.ergebnis().ErgebnisNetto.Text, netto);
  }
}

TEST(Rechenfall, ARefusedCaseWritesNothingAndTheValuesAfterTheYearSwitchStay) {
  const Referenz basis{"R0042", 2024, 11, 1, "4864.15", 0.5f, 1.7f, false, 1.0, "794.41", "0.00", "53.10"};
  Lohn lohn;
  Rechenfall e = Fall(basis);
  e.nachJahreswahl = [](LohnFall& f) { f.KirchensteuerHebesatz = 9; };
  const Abrechnung neun = lohn.Rechnen(e);
  ASSERT_TRUE(neun.berechnet());
  // R0042 at 9 %: the official church tax of the same base.
  EXPECT_EQ(Cent(neun.ergebnis.ErgebnisKirchensteuer.Wert), Betrag("59.73"));

  const LohnZustand vorher = lohn.zustand();
  struct Abgelehnt {
    const char* name;
    void (*setzen)(Rechenfall&);
    std::string meldung;
  } faelle[] = {
      {"gross above the engine's range", [](Rechenfall& r) { r.werte.Brutto = Currency::fromWhole(30001); },
       kBruttoAbgelehnt},
      {"negative gross", [](Rechenfall& r) { r.werte.Brutto = Euro("-0.01"); }, kBruttoAbgelehnt},
      {"year 2027", [](Rechenfall& r) { r.fall.Jahrescode = 127; }, "Berechnungsjahr außerhalb von 1992 bis 2026"},
      {"class 0", [](Rechenfall& r) { r.fall.AktSteuerklasse = 0; }, "Steuerklasse außerhalb von 1 bis 6"},
  };
  for (const Abgelehnt& c : faelle) {
    SCOPED_TRACE(c.name);
    Rechenfall r = Fall(basis);
    r.fall.SVBrutto = 1234;
    c.setzen(r);
    const Abrechnung a = lohn.Rechnen(r);
    EXPECT_EQ(a.status, AbrechnungStatus::Abgelehnt);
    EXPECT_EQ(a.meldung, c.meldung);
    EXPECT_TRUE(lohn.zustand() == vorher);
  }
}

}  // namespace
}  // namespace mv::engine
