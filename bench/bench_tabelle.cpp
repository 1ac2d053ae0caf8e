// The wage-tax table: 1,000 monthly rows of the class table (columns for tax
// classes I/IV, II, III, V and VI), with wage tax, surcharge and church tax,
// for a year of each rule family. Must stay well under 50 ms per table on one core.
#include <benchmark/benchmark.h>

#include "calculator/tabelle/tabelle_rechnung.h"
#include "engine/lohn.h"

namespace {

mv::engine::LohnZustand Motor(int jahrescode) {
  mv::engine::Lohn lohn;
  lohn.fall().Jahrescode = jahrescode;
  lohn.fall().RechenMonat = 6;
  lohn.Gesamtberechnung();
  return lohn.zustand();
}

void BM_Lohnsteuertabelle1000Zeilen(benchmark::State& state) {
  const int jahrescode = static_cast<int>(state.range(0));
  const int anzeige = static_cast<int>(state.range(1));
  const mv::engine::LohnZustand z = Motor(jahrescode);
  mv::calc::TabellenWahl w;
  const mv::calc::Periodenvorgabe p = mv::calc::PeriodeDerTabelle(0, jahrescode);
  w.TabellenAnzeige = anzeige;
  w.StartWert = 500;
  w.Sprung = 10;
  w.Periodenfaktor = p.Periodenfaktor;
  w.Periodenzuschlag = p.Periodenzuschlag;
  w.ZeilenZahl = 1001;
  w.pausch = mv::calc::PauschbetraegeDerTabelle(jahrescode, 6);
  for (auto _ : state) {
    mv::calc::Tabellenergebnis e = mv::calc::TabelleBerechnen(z, w);
    benchmark::DoNotOptimize(e.zeilen.data());
  }
  state.SetItemsProcessed(state.iterations() * 1000 * 5);
}
// Years: DM table (1999), 36-euro steps (2003), 2009 and the current rule (2026);
// column kinds: tax, surcharge, church tax 9 %.
BENCHMARK(BM_Lohnsteuertabelle1000Zeilen)
    ->ArgsProduct({{99, 103, 109, 126}, {0, 1, 3}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
