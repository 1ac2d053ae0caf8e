// The gross history 1992-2007, the longest comparison run of the calculator:
// sixteen year switches with a calculation each, the DM conversions of the
// case between 2001 and 2002, and the exact restore of the case. It runs on a
// click with the wait pointer, so it must stay well under a tenth of a second.
#include <benchmark/benchmark.h>

#include "calculator/comparisons/historie.h"
#include "calculator/comparisons/tests/rechner_fall.h"

namespace {

using mv::MessageAnswer;
using mv::rechner::Historie;
using mv::rechner::Historientabellen;
using mv::rechner::Vergleichsspalten;
using mv::rechner::test::Rechnerfall;

void BM_Historiensicht(benchmark::State& state) {
  Rechnerfall t;
  Vergleichsspalten spalten;
  Historientabellen tabellen;
  const bool erhoehungen = state.range(0) != 0;
  int laeufe = 0;
  for (auto _ : state) {
    t.dialoge.inputs = {"2000"};
    t.dialoge.answers = {erhoehungen ? MessageAnswer::Yes : MessageAnswer::No};
    Historie h(t.form, t.dialoge, spalten, tabellen);
    const auto d = h.Historiensicht();
    if (!d) state.SkipWithError("Statistik nicht gerechnet");
    laeufe = h.laeufe();
    t.dialoge.messages.clear();
    t.dialoge.inputRequests.clear();
    t.dialoge.transcript.clear();
    benchmark::DoNotOptimize(d);
  }
  state.counters["laeufe"] = laeufe;
}
BENCHMARK(BM_Historiensicht)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
