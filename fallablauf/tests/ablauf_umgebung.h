#pragma once
// A whole program run for the case sequences: the started main window, the
// benefit-module window (not loaded until used), the module variables, the
// case's other variables and the case commands, on fake ports with a fixed
// clock and temporary folders.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "driver/cafe_rechner.h"
#include "fall/fall_nebenwerte.h"
#include "mainwindow/tests/start_umgebung.h"
#include "fall/baustein_zustand.h"
#include "modules/cafe.h"
#include "fallablauf/fall_ablauf.h"
#include "fallablauf/fenster_zugaenge.h"
#include "platform/tests/temp_folder.h"

namespace mv::fallablauf::testhilfe {

struct Ablaufumgebung {
  mainwindow::testhilfe::Startumgebung start;
  fall::BausteinZustand b;
  fall::FallNebenwerte n;
  driver::CafeRechner rechner;  // the program's own live recalculation
  modules::CafeUmgebung nachbarn;
  std::unique_ptr<fallablauf::VerdienstHauptfenster> hauptfenster;
  std::unique_ptr<modules::Cafe> cafe;
  std::unique_ptr<fallablauf::Fallablauf> ablauf;

  // `heute`: the clock of this run (the case file records today's date);
  // `dokumente`: the user has a documents folder ("Dokumente" in the run's folder).
  explicit Ablaufumgebung(Date heute = {2026, 3, 10}, bool dokumente = false) {
    start.fakes.clock.current = {heute, 9, 30, 0};
    if (dokumente) start.orte.Dokumentenordner = start.wurzel / "Dokumente";
    start.starten();
    hauptfenster = std::make_unique<fallablauf::VerdienstHauptfenster>(start.v());
    cafe = std::make_unique<modules::Cafe>(start.z, b, start.fakes.ports(), nachbarn, rechner, modules::CafeOrte{},
                                           hauptfenster.get());
    ablauf = std::make_unique<fallablauf::Fallablauf>(
        start.v(), [this]() -> modules::Cafe& { return *cafe; }, b, n);
    vergessen();
  }

  mainwindow::Verdienst& v() { return start.v(); }
  modules::Cafe& c() { return *cafe; }
  fall::GemeinsamerZustand& z() { return start.z; }
  fall::FallZustand& f() { return start.z.fall; }
  FakePorts& fakes() { return start.fakes; }
  const std::filesystem::path& ordner() const { return start.wurzel.path(); }

  // The next file dialog answers with this path.
  void dialogAntwort(const std::filesystem::path& pfad) { start.fakes.files.answers.push_back(pfad.string()); }
  // Forgets the messages shown so far.
  void vergessen() {
    start.fakes.dialogs.messages.clear();
    start.fakes.dialogs.transcript.clear();
  }
  std::vector<std::string> meldungen() const {
    std::vector<std::string> texte;
    for (const auto& m : start.fakes.dialogs.messages) texte.push_back(m.text);
    return texte;
  }
};

}  // namespace mv::fallablauf::testhilfe
