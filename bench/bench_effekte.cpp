// One complete computation of the social-benefit effects: unemployment and
// sick pay before and after the modules (with the daily wage tax and
// surcharge of both sides) and the pension block (years, gap, capital,
// annuity), on the result of a real run. It runs at every click of the
// results window's effects button and at every change of a rate or the
// retirement age; it must stay far below one result run
// (BM_ErgebnislaufFrischeEngine in bench_treiber.cpp).
#include <benchmark/benchmark.h>

#include "driver/laufschritte.h"
#include "driver/motor.h"
#include "driver/treiber.h"
#include "effects/bav_rente.h"
#include "effects/lauf_eingaben.h"
#include "effects/sv_auswirkung.h"

namespace {

using mv::Currency;

Currency Eur(const char* betrag) { return *Currency::parse(betrag); }

// 2026, class III with two children, a 150 pension-fund conversion.
mv::driver::TreiberEingaben Fall() {
  mv::driver::TreiberEingaben e;
  e.fall.EingabeJahrMonat = {126, 4};
  e.regeln.RechenMonat = 4;
  e.fall.FallSteuerklasse = 3;
  e.fall.Kinderfreibetraege = 2;
  e.fall.PVKinderZahl = 2;
  e.fall.KVZusatzbeitragAktuell = 2.9f;
  e.fall.KVZusatzbeitrag = 2.9f;
  e.fall.Basisentgelt = Eur("4850.5");
  e.fall.TarifEntgelt = Eur("4850.5");
  e.fall.EntgeltumwandlungAktiv = 1;
  e.programm.BAVDurchfuehrungsweg = 1;
  e.bausteine.BAVANBetrag = Eur("150");
  e.cafe.Combo3ListIndex = 1;
  mv::driver::Prolog(e);
  return e;
}

void BM_SozialversicherungsauswirkungKomplett(benchmark::State& state) {
  const mv::driver::TreiberEingaben e = Fall();
  mv::driver::FrischerLohnMotor motor;
  mv::driver::Laufschritte schritte;
  const mv::driver::Laufausgang lauf = mv::driver::ErgebnisRechnen(e, motor, {}, &schritte);
  if (!lauf.fertig) {
    state.SkipWithError(lauf.meldung.c_str());
    return;
  }
  mv::effects::Personenwerte person;
  person.KundeGeburtsdatum = "15.06.1985";
  person.PVKinderKennung = 3;
  person.PVZuschlagSatz = -0.25f;
  const mv::effects::SVAuswirkungEingaben eingaben = mv::effects::EingabenAusLauf(
      e, lauf.ergebnisse, motor.lohn().zustand(), person, mv::effects::KGNettoAusLauf(lauf.ergebnisse, e));
  const mv::rules::SVTabellen& tabellen = motor.lohn().zustand().tabellen;
  mv::effects::RentenblockEingaben rente;
  rente.KundeGeburtsdatum = person.KundeGeburtsdatum;
  rente.BAVANBetrag = e.bausteine.BAVANBetrag;
  rente.ZinsSpar = 3;
  rente.BAVRentenZins = 2.75f;
  for (auto _ : state) {
    const mv::effects::SVAuswirkungErgebnis a = mv::effects::SVAuswirkungBerechnen(eingaben, tabellen);
    rente.SVBruttoMinderung = a.werte.SVBruttoMinderung;
    const mv::effects::Rentenblock b = mv::effects::RentenblockBerechnen(rente);
    benchmark::DoNotOptimize(a.werte.KGMinderungTag);
    benchmark::DoNotOptimize(b.rente.BAVRente);
  }
}
BENCHMARK(BM_SozialversicherungsauswirkungKomplett);

}  // namespace
