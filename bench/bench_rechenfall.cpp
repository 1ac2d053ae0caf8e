// Driver passes per second: one case through the engine's typed entry with
// the engine form as its year switch writes the case, the controls (their
// handlers run) and ends with one run. The benefit driver
// makes a few passes per result and its solver up to 31 more, so a pass has
// to stay far below a millisecond.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/lohn.h"
#include "engine/lohn_formular.h"

namespace {

using mv::Currency;
using mv::engine::LohnFormular;
using mv::engine::Rechenfall;

struct Fall {
  int jahr, monat, klasse;
  double brutto;
  float kinder;
  int kinderlos;
};

// Years on both sides of 2002, 2009, 2015 and July 2023, so the year switch
// takes different branches from pass to pass.
constexpr std::array<Fall, 6> kFaelle = {{
    {2024, 6, 1, 4000.00, 0, 0},
    {2023, 7, 3, 6500.55, 1.5f, 0},
    {2015, 11, 2, 2903.76, 1, 0},
    {2009, 8, 5, 1850.10, 0, 1},
    {2026, 10, 4, 12439.61, 2, 0},
    {2001, 3, 1, 5200.00, 0.5f, 1},
}};

Rechenfall Eingaben(const LohnFormular& formular, const Fall& f) {
  Rechenfall e = formular.Eingaben();
  e.fall.Jahrescode = f.jahr - 1900;
  e.fall.RechenMonat = f.monat;
  e.fall.AktSteuerklasse = f.klasse;
  e.fall.KinderfreibetragZahl = f.kinder;
  e.fall.PVKinderlos = f.kinderlos;
  e.fall.BundeslandIndex = 7;
  e.fall.KirchensteuerHebesatz = 9;
  e.werte.KVSatz = 14.6f;
  e.werte.KVZusatzbeitrag = f.jahr >= 2015 ? 1.7f : 0.0f;
  e.werte.Faktor = f.klasse == 4 ? 0.912 : 1.0;
  e.werte.PVKinderzahl = f.kinder > 0 ? 2 : 0;
  e.werte.Brutto = mv::vb::CCur(f.brutto);
  return e;
}

// Each pass another case: the year switch and the month rules run every time.
void BM_DurchlaufWechselnderFall(benchmark::State& state) {
  mv::engine::Lohn lohn;
  mv::engine::LohnFormular formular(lohn);
  std::vector<Rechenfall> eingaben;
  for (const Fall& f : kFaelle) eingaben.push_back(Eingaben(formular, f));
  std::size_t i = 0;
  for (auto _ : state) {
    const auto r = formular.Rechnen(eingaben[i]);
    benchmark::DoNotOptimize(r.ergebnis.ErgebnisNetto.Wert);
    i = (i + 1) % eingaben.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DurchlaufWechselnderFall);

// The solver's case: the same period again and again, only the gross moves.
void BM_DurchlaufNurBrutto(benchmark::State& state) {
  mv::engine::Lohn lohn;
  mv::engine::LohnFormular formular(lohn);
  Rechenfall e = Eingaben(formular, kFaelle[0]);
  formular.Rechnen(e);
  e = formular.Eingaben();
  std::array<Currency, 4> brutto = {mv::vb::CCur(3999.99), mv::vb::CCur(4000.00), mv::vb::CCur(4123.45),
                                    mv::vb::CCur(3876.54)};
  std::size_t i = 0;
  for (auto _ : state) {
    e.werte.Brutto = brutto[i];
    const auto r = formular.Rechnen(e);
    benchmark::DoNotOptimize(r.ergebnis.ErgebnisNetto.Wert);
    i = (i + 1) % brutto.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DurchlaufNurBrutto);

}  // namespace
