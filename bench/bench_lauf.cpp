// One monthly engine run: the set-up to the church tax alone, and the whole
// atomic run with contributions, employer side and result panels. The driver
// runs the engine several times per pass and the solvers many passes, so a
// run has to stay well under 10 microseconds.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "engine/lauf_stufen.h"
#include "engine/lohn.h"

namespace {

using mv::engine::Lohn;
using mv::engine::LohnZustand;

struct Fall {
  int jahr, monat, klasse;
  double brutto;
  float kinder;
};

// A spread of years, classes and wages, so no single branch is measured alone.
constexpr std::array<Fall, 6> kFaelle = {{
    {2024, 6, 1, 4000.00, 0},
    {2024, 12, 3, 6500.55, 1.5f},
    {2015, 12, 2, 2903.76, 1},
    {2022, 6, 5, 1850.10, 0},
    {2026, 10, 4, 12439.61, 2},
    {2001, 3, 1, 5200.00, 0.5f},
}};

void Einrichten(Lohn& lohn, const Fall& f) {
  auto& fall = lohn.fall();
  auto& s = lohn.zustand().eingang;
  fall.Jahrescode = f.jahr - 1900;
  fall.RechenMonat = f.monat;
  fall.AktSteuerklasse = f.klasse;
  fall.KinderfreibetragZahl = f.kinder;
  fall.BundeslandIndex = 7;
  fall.KirchensteuerHebesatz = 9;
  fall.KVSatz = 14.6f;
  fall.MinijobSteuerart = 1;
  fall.OhneWarnungen = -1;
  s.KVZusatzSatz = f.jahr >= 2015 ? 1.7f : 0.0f;
  s.FaktorKlasse4 = 0.912;
  const double ganz = std::floor(f.brutto);
  s.Brutto = mv::vb::CCur(ganz + static_cast<double>(std::lround((f.brutto - ganz) * 100)) / 100);
  fall.BruttoMonat = f.brutto;
}

class OhneHinweise final : public mv::engine::MeldungsPort {
 public:
  void Hinweis(mv::engine::Hinweisart, std::string_view, std::string_view) override {}
};

void BM_LaufBisKirchensteuer(benchmark::State& state) {
  std::array<LohnZustand, kFaelle.size()> zustaende;
  for (std::size_t i = 0; i < kFaelle.size(); ++i) {
    Lohn lohn;
    Einrichten(lohn, kFaelle[i]);
    zustaende[i] = lohn.zustand();
  }
  OhneHinweise port;
  std::size_t i = 0;
  for (auto _ : state) {
    mv::engine::LaufKontext k{zustaende[i], port};
    mv::engine::PflegeflagUndJahrSetzen(k);
    mv::engine::SaetzeDesFallsSetzen(k);
    mv::engine::KlassenfaktorenSetzen(k);
    mv::engine::VWLUndPauschaleDirektversicherung(k);
    mv::engine::PauschbetraegeUndEntlastungSetzen(k);
    mv::engine::KinderfreibetraegeZeigen(k);
    mv::engine::BruttoUndSteuerbruttoBilden(k);
    mv::engine::KammerbeitragBerechnen(k);
    mv::engine::EntlastungenUndAlteDirektversicherung(k);
    mv::engine::JahreslohnAufTabellenstufe(k);
    mv::engine::VorsorgepauschaleDesLaufs(k);
    mv::engine::FreibetragsfelderZeigen(k);
    mv::engine::JahreslohnsteuerBerechnen(k);
    mv::engine::MinijobUndEinmalzahlungBesteuern(k);
    mv::engine::KonstanterSatzUndGrenzsteuersatz(k);
    mv::engine::SoliUndKirchensteuerBerechnen(k);
    mv::engine::SVPflichtBruttoBilden(k);
    benchmark::DoNotOptimize(zustaende[i].lauf.KirchensteuerWert);
    i = (i + 1) % zustaende.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LaufBisKirchensteuer);

void BM_Gesamtberechnung(benchmark::State& state) {
  std::array<Lohn, kFaelle.size()> motoren;
  for (std::size_t i = 0; i < kFaelle.size(); ++i) {
    Einrichten(motoren[i], kFaelle[i]);
    motoren[i].Gesamtberechnung();  // buffers of the working copy in place
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(motoren[i].Gesamtberechnung());
    i = (i + 1) % motoren.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Gesamtberechnung);

}  // namespace
