// Calculation cases saved and loaded per second: the case file's text from
// the case and back (the work of every save and load), and the whole round
// through the disk with the atomic replace that saving uses.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fall/berechnungsfall.h"
#include "platform/atomic_file.h"

namespace {

using mv::fall::Berechnungsfall;
using mv::fall::FallLeseumfeld;

// The hand-written case of the tests: every record, texts with umlauts and commas.
std::string fixture() {
  const auto content = mv::readFile(MEROVANT_SOURCE_DIR "/fall/tests/data/fall.kvr");
  return content.bytes;
}

Berechnungsfall fixtureFall() {
  const auto r = mv::fall::BerechnungsfallAusText(fixture(), "fall.kvr", Berechnungsfall(), FallLeseumfeld());
  return r.fall.value_or(Berechnungsfall());
}

void BM_FallText(benchmark::State& state) {
  const Berechnungsfall fall = fixtureFall();
  for (auto _ : state) benchmark::DoNotOptimize(mv::fall::BerechnungsfallText(fall, "1.0.001"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FallText);

void BM_FallAusText(benchmark::State& state) {
  const std::string bytes = fixture();
  const Berechnungsfall bisher;
  const FallLeseumfeld umfeld;
  for (auto _ : state) benchmark::DoNotOptimize(mv::fall::BerechnungsfallAusText(bytes, "fall.kvr", bisher, umfeld));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FallAusText);

// One save (temporary file, flush, rename) and one load per iteration.
void BM_FallSpeichernUndLaden(benchmark::State& state) {
  std::string muster = (std::filesystem::temp_directory_path() / "merovant-bench-XXXXXX").string();
  if (::mkdtemp(muster.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path ordner = muster;
  const std::filesystem::path pfad = ordner / "fall.kvr";
  const Berechnungsfall fall = fixtureFall();
  const FallLeseumfeld umfeld;
  for (auto _ : state) {
    if (!mv::fall::BerechnungsfallSchreiben(pfad, fall, "1.0.001")) {
      state.SkipWithError("write failed");
      break;
    }
    benchmark::DoNotOptimize(mv::fall::BerechnungsfallLesen(pfad, fall, umfeld));
  }
  state.SetItemsProcessed(state.iterations());
  std::error_code ec;
  std::filesystem::remove_all(ordner, ec);
}
BENCHMARK(BM_FallSpeichernUndLaden);

}  // namespace
