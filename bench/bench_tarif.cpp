// Income-tax tariff: evaluated for every wage-tax amount, twice per class V/VI
// amount and many times per wage-tax table, so its throughput bounds them all.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "rules/tarif.h"

namespace {

struct Fall {
  double x;
  int jahrescode;
  int monat;
};

// Incomes from 0 to about 300 000 in every tariff year and month pattern that
// takes its own branch (2022 before and from June, December 2024).
std::vector<Fall> faelle() {
  std::vector<Fall> werte;
  int monat = 1;
  for (int jahrescode = 92; jahrescode <= 126; ++jahrescode)
    for (double x = 0; x < 300000; x += 1237) {
      werte.push_back({x, jahrescode, monat});
      monat = monat % 12 + 1;
    }
  return werte;
}

void BM_EStTarif(benchmark::State& state) {
  const auto werte = faelle();
  for (auto _ : state)
    for (const Fall& f : werte)
      benchmark::DoNotOptimize(mv::rules::EStTarif(f.x, f.jahrescode, 1, 1.0, f.monat));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}
BENCHMARK(BM_EStTarif);

// The per-year tariffs as the class V/VI rule calls them (year codes 101..126).
void BM_TarifDesJahres(benchmark::State& state) {
  std::vector<Fall> werte;
  for (const Fall& f : faelle())
    if (f.jahrescode >= 101) werte.push_back(f);
  for (auto _ : state)
    for (const Fall& f : werte) benchmark::DoNotOptimize(mv::rules::TarifDesJahres(f.x, f.jahrescode, f.monat));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}
BENCHMARK(BM_TarifDesJahres);

}  // namespace
