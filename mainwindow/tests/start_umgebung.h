#pragma once
// A program run for tests: fake ports, an engine stand-in, a user and a
// program folder under a fresh temporary folder, and the main window.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "mainwindow/engine_zugriff.h"
#include "fall/fall_zustand.h"
#include "mainwindow/programmstart.h"
#include "mainwindow/verdienst.h"
#include "platform/cp1252.h"
#include "platform/fake_ports.h"
#include "platform/tests/temp_folder.h"

namespace mv::mainwindow::testhilfe {

struct Startumgebung {
  mv::testing::TempFolder wurzel;
  FakePorts fakes;
  fall::GemeinsamerZustand z;
  EngineZugriffAttrappe engine;
  fall::EinstellungsOrte orte{wurzel / "benutzer" / "Brevanto", wurzel / "programm"};
  Zahlformat format;
  std::unique_ptr<Verdienst> fenster;

  Startumgebung() { fakes.clock.current = {{2026, 3, 10}, 9, 30, 0}; }

  std::filesystem::path programmIni() const { return orte.Programmordner / "brevanto.ini"; }
  std::filesystem::path benutzerIni() const { return orte.Benutzerordner / "brevanto.ini"; }

  // Writes a settings file (UTF-8 text, stored as Windows-1252).
  static void ini(const std::filesystem::path& pfad, std::string_view text) {
    std::filesystem::create_directories(pfad.parent_path());
    mv::testing::writeBytes(pfad, *cp1252::fromUtf8(text));
  }

  Verdienst& bauen() {
    fenster = std::make_unique<Verdienst>(z, fakes.ports(), engine, orte, format);
    return *fenster;
  }
  // Programmstart with a fresh window; true when the window is open.
  bool starten() {
    bauen();
    return Programmstart(z.programm, *fenster);
  }
  Verdienst& v() { return *fenster; }
};

}  // namespace mv::mainwindow::testhilfe
