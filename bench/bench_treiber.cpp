// Complete result runs of the driver (pass Vorher and pass Nachher with their
// rows) on the real engine: with a freshly started engine, as every run of
// the program gets one, and on an engine that has run the case before. The
// equal-payout search adds up to 31 such passes, so a pass has to stay cheap;
// the full run of the program (module list, employer rows and the search)
// is measured on its own. The live recalculation of the module sums runs at
// every input of the benefit-module window.
#include <benchmark/benchmark.h>

#include "driver/bausteine_rechnen.h"
#include "driver/laufschritte.h"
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
  e.regeln.RechenMonat = 4;
  e.fall.FallSteuerklasse = 3;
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
  e.fall.EntgeltumwandlungAktiv = 1;
  e.programm.BAVDurchfuehrungsweg = 1;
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

// The program's result run: the passes with the module list, the employer
// rows and the equal-payout search (which takes all 31 comparison passes for
// this case's conversion unless it meets its target earlier).
void BM_ErgebnislaufMitVergleich(benchmark::State& state) {
  const TreiberEingaben e = Fall();
  std::int64_t paesse = 0;
  for (auto _ : state) {
    mv::driver::FrischerLohnMotor motor;
    mv::driver::Laufschritte schritte;
    const auto lauf = mv::driver::ErgebnisRechnen(e, motor, {}, &schritte);
    if (!lauf.fertig) state.SkipWithError(lauf.meldung.c_str());
    paesse += lauf.durchlaeufe;
    benchmark::DoNotOptimize(lauf.ergebnisse.VergleichsBrutto);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["Paesse"] = benchmark::Counter(static_cast<double>(paesse) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ErgebnislaufMitVergleich);

// One live recalculation of the module window with most modules in use.
void BM_Bausteinneuberechnung(benchmark::State& state) {
  mv::driver::Neuberechnungseingaben n;
  n.WarenCmb = "50";
  n.DWGarcmb = "40";
  n.KindBetrTxt = "120";
  n.HandyGeldTxt = "20";
  n.StromGeldTxt = "60";
  n.InterNutzCmb = Eur("50");
  n.EssScheckHaken = 1;
  n.SachbezugVariante = false;
  n.EntfernungKm = 25;
  n.VerpflTageFrei = 3;
  n.VerpflFreiAktiv = 1;
  n.KirchensteuerpflichtBausteine = 1;
  n.KirchensteuerHebesatz = 9;
  n.SachbezugMahlzeit = Eur("4.57");
  n.VMATagessatz = Eur("14");
  n.Barlohnplus = 2;
  for (auto _ : state) {
    const auto r = mv::driver::BausteineRechnen(n);
    benchmark::DoNotOptimize(r.Barlohnumwandlung);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Bausteinneuberechnung);

}  // namespace
