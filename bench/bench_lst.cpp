// Annual wage tax by tax class: every engine run, every one-off payment and
// every row of a wage-tax table goes through it, so its throughput bounds
// them. Cases are built before the timed loop.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules/lst_klasse.h"
#include "rules/lst_klasse56.h"
#include "rules/tests/referenzfaelle.h"

namespace {

namespace r = mv::rules;

struct Fall {
  double lohn;
  int klasse;
  int tabellenart;
  int jahrescode;
  r::LStKlasseEingaben ein;
};

// The official reference cases 2010-2026 (all classes, private insurance,
// special table, factor method) as annual wages, read from the stored file.
std::vector<Fall> referenzfaelle() {
  using mv::referenz::Zahl;
  std::vector<Fall> faelle;
  for (const auto& f : mv::referenz::ReferenzfaelleLesen()) {
    Fall c;
    c.jahrescode = f.jahr - 1900;
    c.klasse = f.klasse;
    c.lohn = 12 * Zahl(f.lohn);
    c.tabellenart = f.rv == "none" ? 1 : 0;
    r::VorsorgeEingaben& v = c.ein.vorsorge;
    v.Jahrescode = c.jahrescode;
    v.RechenMonat = f.monat;
    v.AktSteuerklasse = c.klasse;
    v.BBGRente = f.rv == "east" ? 7000.0f : 7550.0f;
    v.RVSatz = 18.6f;
    v.AVSatz = 2.6f;
    v.KVSatz = 14.6f;
    v.KVZusatzSatz = static_cast<float>(Zahl(f.kvz));
    v.PrivatVersichert = f.pkv == 0 ? 0 : 1;
    v.PKVGesamtBeitrag = Zahl(f.pkpv);
    v.ErstattungKranken = f.pkv == 2 ? 300.0f : 0.0f;
    if (!f.faktor.empty() && c.klasse == 4) c.ein.FaktorKlasse4 = Zahl(f.faktor);
    faelle.push_back(c);
  }
  return faelle;
}

// Every year 1992-2026 and every class on a grid of wages, so the DM tables,
// the old Vorsorgepauschale rules and the class V/VI rule before 2000 count too.
std::vector<Fall> alleJahre() {
  std::vector<Fall> faelle;
  int monat = 1;
  for (int jahrescode = 92; jahrescode <= 126; ++jahrescode)
    for (int klasse = 1; klasse <= 6; ++klasse)
      for (double lohn = 6000; lohn < 250000; lohn += 9973) {
        Fall c{lohn, klasse, 0, jahrescode, {}};
        c.ein.vorsorge.Jahrescode = jahrescode;
        c.ein.vorsorge.RechenMonat = monat;
        c.ein.vorsorge.AktSteuerklasse = klasse;
        c.ein.vorsorge.BBGRente = jahrescode < 102 ? 8700.0f : 7000.0f;
        c.ein.vorsorge.RVSatz = 18.6f;
        c.ein.vorsorge.AVSatz = 2.6f;
        c.ein.vorsorge.KVSatz = 14.6f;
        c.ein.vorsorge.KVZusatzSatz = 1.7f;
        faelle.push_back(c);
        monat = monat % 12 + 1;
      }
  return faelle;
}

void laufen(benchmark::State& state, const std::vector<Fall>& faelle) {
  for (auto _ : state)
    for (const Fall& f : faelle)
      benchmark::DoNotOptimize(r::LStKlasse(f.lohn, f.klasse, f.tabellenart, f.jahrescode, f.ein));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(faelle.size()));
}

void BM_LStKlasse_Referenzfaelle(benchmark::State& state) { laufen(state, referenzfaelle()); }
BENCHMARK(BM_LStKlasse_Referenzfaelle);

void BM_LStKlasse_AlleJahreUndKlassen(benchmark::State& state) { laufen(state, alleJahre()); }
BENCHMARK(BM_LStKlasse_AlleJahreUndKlassen);

// The class V/VI rule alone: up to six tariff evaluations per amount.
void BM_LStKlasse56(benchmark::State& state) {
  std::vector<std::pair<double, int>> werte;
  for (int jahrescode = 92; jahrescode <= 126; ++jahrescode)
    for (double x = 0; x < 250000; x += 4999) werte.emplace_back(x, jahrescode);
  for (auto _ : state)
    for (const auto& [x, jahrescode] : werte) benchmark::DoNotOptimize(r::LStKlasse56(x, jahrescode, 12));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(werte.size()));
}
BENCHMARK(BM_LStKlasse56);

}  // namespace
