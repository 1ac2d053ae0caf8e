// Cases saved and loaded per second through the program's own sequences:
// the save command (snapshot of the inputs, the whole case from the
// variables, atomic write) and the load command (reading, the variables,
// every box of both windows with its handler), as a user runs them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "fallablauf/tests/ablauf_umgebung.h"

namespace {

using mv::fallablauf::Speicherfenster;
using mv::fallablauf::testhilfe::Ablaufumgebung;

const std::filesystem::path kFixture = MEROVANT_SOURCE_DIR "/fall/tests/data/fall.kvr";

// A program with the test case loaded and saved once under its own name.
struct Lauf {
  Ablaufumgebung u;
  std::filesystem::path pfad = u.ordner() / "fall.kvr";

  bool vorbereiten() {
    u.dialogAntwort(kFixture);
    if (!u.ablauf->Laden()) return false;
    u.dialogAntwort(pfad);
    return u.ablauf->Speichern(Speicherfenster::Verdienst, true).gespeichert();
  }
};

void BM_FallSpeichern(benchmark::State& state) {
  Lauf lauf;
  if (!lauf.vorbereiten()) {
    state.SkipWithError("the test case did not load");
    return;
  }
  for (auto _ : state) {
    // A plain save of a named case: no dialog.
    if (!lauf.u.ablauf->Speichern(Speicherfenster::Verdienst, false).gespeichert()) {
      state.SkipWithError("save failed");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FallSpeichern)->Unit(benchmark::kMicrosecond);

void BM_FallLaden(benchmark::State& state) {
  Lauf lauf;
  if (!lauf.vorbereiten()) {
    state.SkipWithError("the test case did not load");
    return;
  }
  for (auto _ : state) {
    lauf.u.dialogAntwort(lauf.pfad);
    if (!lauf.u.ablauf->Laden()) {
      state.SkipWithError("load failed");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FallLaden)->Unit(benchmark::kMicrosecond);

// A load into a program whose windows hold another case, so that every box
// changes and runs its handler.
void BM_FallLadenWechselnd(benchmark::State& state) {
  Lauf lauf;
  if (!lauf.vorbereiten()) {
    state.SkipWithError("the test case did not load");
    return;
  }
  lauf.u.dialogAntwort(lauf.u.ordner() / "leer.kvr");
  lauf.u.fakes().dialogs.answers.push_back(mv::MessageAnswer::Yes);
  lauf.u.ablauf->EintraegeLoeschen();
  lauf.u.dialogAntwort(lauf.u.ordner() / "leer.kvr");
  if (!lauf.u.ablauf->Speichern(Speicherfenster::Verdienst, true).gespeichert()) {
    state.SkipWithError("save failed");
    return;
  }
  bool wechsel = false;
  for (auto _ : state) {
    lauf.u.dialogAntwort(wechsel ? lauf.u.ordner() / "leer.kvr" : lauf.pfad);
    wechsel = !wechsel;
    if (!lauf.u.ablauf->Laden()) {
      state.SkipWithError("load failed");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FallLadenWechselnd)->Unit(benchmark::kMicrosecond);

}  // namespace
