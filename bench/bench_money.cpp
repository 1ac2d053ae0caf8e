// Money-text formatting: every result panel and table cell goes through it.
#include <benchmark/benchmark.h>

#include <vector>

#include "rules/geldtext.h"

namespace {

// Builds 248 raw values from -5,000,000 up to just below 300,000,000 in steps of 1,234,567, so
// negative, near-zero and large amounts are all formatted.
std::vector<mv::Currency> amounts() {
  std::vector<mv::Currency> values;
  for (std::int64_t raw = -5000000; raw < 300000000; raw += 1234567) values.push_back(mv::Currency::fromRaw(raw));
  return values;
}

void BM_BetragMitWaehrung(benchmark::State& state) {
  const auto values = amounts();
  // Year code 125 and the second display setting at 0, the same pair the overview builds from a
  // case's Jahrescode and EURStattZeichen.
  const mv::rules::Waehrungsanzeige anzeige{125, 0};
  for (auto _ : state)
    for (const auto& value : values) benchmark::DoNotOptimize(mv::rules::BetragMitWaehrung(value, anzeige));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_BetragMitWaehrung);

void BM_GeldtextWert(benchmark::State& state) {
  const mv::rules::Waehrungsanzeige anzeige{125, 0};
  std::vector<std::string> texts;
  // The texts are produced before the timed loop by the formatter itself, so only the parsing of
  // its own output is measured.
  for (const auto& value : amounts()) texts.push_back(mv::rules::BetragMitWaehrung(value, anzeige));
  for (auto _ : state)
    for (const auto& text : texts) benchmark::DoNotOptimize(mv::rules::GeldtextWert(text));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_GeldtextWert);

}  // namespace
