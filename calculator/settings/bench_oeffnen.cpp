// The hidden opening of the settings dialog runs at every engine start
// (three times: the start-up and the settings loader twice) and after every
// profile; it must stay far below anything a user notices.
#include <benchmark/benchmark.h>

#include "calculator/settings/op_aufrufe.h"
#include "platform/fake_ports.h"
#include "platform/number_text.h"
#include "rules/jahr_setzen.h"
#include "rules/sv_tabellen.h"

namespace {

using namespace mv;
using namespace mv::rechner;

class Motor : public OpMotorZugriff {
 public:
  engine::LohnZustand zustand;
  int hBildlauf1 = 0;
  engine::LohnZustand& Zustand() override { return zustand; }
  void MonatsgeberSetzen(int) override {}
  bool HBildlauf1Setzen(int wert) override {
    const bool anders = wert != hBildlauf1;
    hBildlauf1 = wert;
    return anders;
  }
  void KVPLUSCmbSetzen(const std::string&) override {}
  void Neuberechnen() override {}
};

// A case as the engine holds it after a run (built outside the timed loop).
engine::LohnZustand Fall(int jahrescode) {
  engine::LohnZustand z;
  auto& f = z.fall;
  f.Jahrescode = jahrescode;
  f.RechenMonat = 6;
  f.BundeslandIndex = 3;  // Bremen: the state handler loads the chamber contribution
  f.KirchensteuerHebesatz = 9;
  f.KirchensteuersatzPauschal = 7;
  f.BruttoMonat = 3000;
  f.DVBegrenzungAn = 1;
  f.DVNeuesRecht = jahrescode >= 105 ? 1 : 0;
  f.DVBeitrag = 100;
  f.BAVWeg = jahrescode >= 102 ? 3 : 0;
  f.NettoBeAbzug[1] = -150;
  f.VWLGesamt = 40;
  f.VWLArbeitgeberAnteil = 20;
  rules::SVTabellenFuellen(z.tabellen, f.RechenMonat);
  rules::JahrSetzenEingaben e;
  e.RechenMonat = f.RechenMonat;
  rules::JahrSetzen(f.Jahrescode, e, z.tabellen, z.parameter);
  return z;
}

void BM_VersteckteOeffnung(benchmark::State& state) {
  const engine::LohnZustand fall = Fall(static_cast<int>(state.range(0)));
  Motor motor;
  FakeUserDialogs dialoge;
  FakeClock uhr;
  for (auto _ : state) {
    motor.zustand = fall;
    motor.hBildlauf1 = vb::CInt(static_cast<double>(fall.fall.KVSatz) * 10);
    const OpLadeErgebnis r = OpVerstecktLaden(motor, dialoge, uhr);
    benchmark::DoNotOptimize(r.ok);
  }
}
BENCHMARK(BM_VersteckteOeffnung)->Arg(98)->Arg(110)->Arg(126)->Unit(benchmark::kMicrosecond);

// An engine start: the start-up's hidden opening and the settings loader's two.
void BM_EngineStartOeffnungen(benchmark::State& state) {
  const engine::LohnZustand fall = Fall(126);
  Motor motor;
  FakeUserDialogs dialoge;
  FakeClock uhr;
  for (auto _ : state) {
    motor.zustand = fall;
    for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(OpVerstecktLaden(motor, dialoge, uhr).ok);
  }
}
BENCHMARK(BM_EngineStartOeffnungen)->Unit(benchmark::kMicrosecond);

}  // namespace
