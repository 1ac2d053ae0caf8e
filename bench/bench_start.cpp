// Cold start-up of the engine: the first access creates the engine form and
// runs its whole start-up (settings read twice, five resets of the inputs with
// the calculations their control writes start, the hidden settings dialog,
// one final calculation). The program pays it once, at the first use of the
// calculator; the results window's driver waits for it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/lohn_host.h"
#include "calculator/settings/lohn_op.h"
#include "platform/fake_ports.h"

namespace {

namespace fs = std::filesystem;

// A program folder with the settings file the probe's Saxon case uses,
// written once before the timed loop.
class Programmordner {
 public:
  explicit Programmordner(const char* einstellungen) {
    std::string muster = (fs::temp_directory_path() / "bench-start-XXXXXX").string();
    if (::mkdtemp(muster.data()) == nullptr) throw std::runtime_error("kein temporärer Ordner");
    pfad_ = muster;
    std::ofstream(pfad_ / "brevanto.ini", std::ios::binary) << einstellungen;
  }
  ~Programmordner() {
    std::error_code fehler;
    fs::remove_all(pfad_, fehler);
  }
  const fs::path& pfad() const { return pfad_; }

 private:
  fs::path pfad_;
};

void Starten(benchmark::State& state, const char* einstellungen, bool mitEinstellungsdialog) {
  const Programmordner ordner(einstellungen);
  mv::FakePorts fakes;
  mv::engine::LohnStartUmgebung u;
  u.uhr = &fakes.clock;
  u.dialoge = &fakes.dialogs;
  u.drucker = &fakes.printers;
  u.bildschirm = &fakes.screen;
  u.orte = {{}, ordner.pfad()};
  if (mitEinstellungsdialog) u.einstellungenVerborgenOeffnen = mv::rechner::EinstellungenVerborgenOeffnen(fakes.dialogs, fakes.clock);
  for (auto _ : state) {
    mv::engine::LohnHost host(u);
    benchmark::DoNotOptimize(host.zustand().ergebnis.ErgebnisNetto.Wert);
  }
}

// The program's start-up: defaults, with the settings dialog opened hidden.
void BM_KaltstartStandard(benchmark::State& state) { Starten(state, "", true); }
BENCHMARK(BM_KaltstartStandard)->Unit(benchmark::kMicrosecond);

// Saxony, class I and an add-on rate from the settings file.
void BM_KaltstartMitEinstellungen(benchmark::State& state) {
  Starten(state, "[Starteinstellungen]\r\nNeuland=1\r\nLand=3\r\nSteuerklasse=1\r\nKVZusatzB=2,9\r\n", true);
}
BENCHMARK(BM_KaltstartMitEinstellungen)->Unit(benchmark::kMicrosecond);

// The start-up alone, without the settings dialog: what the engine itself costs.
void BM_KaltstartOhneEinstellungsdialog(benchmark::State& state) { Starten(state, "", false); }
BENCHMARK(BM_KaltstartOhneEinstellungsdialog)->Unit(benchmark::kMicrosecond);

}  // namespace
