// One net-to-gross solve of the calculator on a real engine form: the search
// from the wanted net to the gross that pays it out (one full engine run per
// step). The calculator runs it on a click, so it must stay under 100
// microseconds on one core.
#include <benchmark/benchmark.h>

#include "calculator/comparisons/loeser.h"
#include "calculator/comparisons/tests/rechner_fall.h"

namespace {

using mv::rechner::NettoSuchen;
using mv::rechner::PersonalkostenSuchen;
using mv::rechner::Suchende;
using mv::rechner::test::Fallangaben;
using mv::rechner::test::Rechnerfall;

void BM_NettoZuBrutto(benchmark::State& state) {
  Fallangaben a;
  a.jahr = static_cast<int>(state.range(0));
  a.klasse = static_cast<int>(state.range(1));
  Rechnerfall t(a);
  const double ziel = t.rechnen(4321.09).ergebnis.ErgebnisNetto.Wert;
  int laeufe = 0;
  for (auto _ : state) {
    const auto e = NettoSuchen(t.form, ziel);
    if (e.ende != Suchende::Erreicht) state.SkipWithError("Ziel nicht erreicht");
    laeufe = e.laeufe;
    benchmark::DoNotOptimize(e.brutto);
  }
  state.counters["laeufe"] = laeufe;
}
BENCHMARK(BM_NettoZuBrutto)->Args({2026, 1})->Args({2026, 3})->Args({2010, 5})->Args({2001, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_PersonalkostenZuBrutto(benchmark::State& state) {
  Rechnerfall t;
  const double ziel = t.rechnen(4321.09).ergebnis.ErgebnisPersonalkosten.Wert;
  int laeufe = 0;
  for (auto _ : state) {
    const auto e = PersonalkostenSuchen(t.form, ziel);
    laeufe = e.laeufe;
    benchmark::DoNotOptimize(e.brutto);
  }
  state.counters["laeufe"] = laeufe;
}
BENCHMARK(BM_PersonalkostenZuBrutto)->Unit(benchmark::kMicrosecond);

}  // namespace
