// Complete result runs of the driver (pass Vorher and pass Nachher with their
// rows) on the real engine: with a freshly started engine, as every run of
// the program gets one, and on an engine that has run the case before. The
// equal-payout search adds up to 31 such passes, so a pass has to stay cheap.
#include <benchmark/benchmark.h>

#include "driver/motor.h"
#include "driver/treiber.h"

namespace {

using mv::Currency;
using mv::driver::TreiberEingaben;

Currency Eur(const char* betrag) { return *Currency::parse(betrag); }

// 2026, class III with two children, church tax, a new pension-fund
// conversion beside an existing § 3 Nr. 63 contract, a converted phone and a
// goods voucher paid on top.
TreiberEingaben Fall() {
  TreiberEingaben e;
  e.fall.EingabeJahrMonat = {126, 4};
  e.fall.RechenMonat = 4;
  e.fall.SteuerklasseEingabe = 3;
  e.fall.Kinderfreibetraege = 2;
  e.fall.Kirchensteuerpflicht = 1;
  e.fall.KirchensteuerSatz = 9;
  e.fall.PVKinderZahl = 2;
  e.fall.KVZusatzbeitragAktuell = 2.9f;
  e.fall.KVZusatzbeitrag = 2.9f;
  e.fall.Basisentgelt = Eur("4850.5");
  e.fall.TarifEntgelt = Eur("4850.5");
  e.fall.BAValtWeg = 1;
  e.fall.BAValtGesamt = Eur("100");
  e.fall.ZusatzSteuerfreiMonat = 338;
  e.einstellungen.WarenZus = 1;
  e.bausteine.EntgeltumwandlungAktiv = 1;
  e.bausteine.BAVDurchfuehrungsweg = 1;
  e.bausteine.BAVANBetrag = Eur("150");
  e.bausteine.Handykosten = Eur("20");
  e.bausteine.WarenGutscheinWert = Eur("50");
  e.bausteine.BausteinSumme = Eur("70");
  e.cafe.Combo3ListIndex = 1;
  mv::driver::Prolog(e);
  return e;
}

void BM_ErgebnislaufFrischeEngine(benchmark::State& state) {
  const TreiberEingaben e = Fall();
  for (auto _ : state) {
    mv::driver::FrischerLohnMotor motor;
    const auto lauf = mv::driver::ErgebnisRechnen(e, motor, {});
    if (!lauf.fertig) state.SkipWithError(lauf.meldung.c_str());
    benchmark::DoNotOptimize(lauf.ergebnisse.NettoVorher);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ErgebnislaufFrischeEngine);

void BM_ErgebnislaufGleicheEngine(benchmark::State& state) {
  const TreiberEingaben e = Fall();
  mv::driver::FrischerLohnMotor motor;
  for (auto _ : state) {
    const auto lauf = mv::driver::ErgebnisRechnen(e, motor, {});
    if (!lauf.fertig) state.SkipWithError(lauf.meldung.c_str());
    benchmark::DoNotOptimize(lauf.ergebnisse.NettoVorher);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ErgebnislaufGleicheEngine);

}  // namespace
