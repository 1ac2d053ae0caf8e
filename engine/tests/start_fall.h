#pragma once
// Test surroundings of the engine's start-up: fake ports, a user folder and a
// program folder under a fresh temporary folder, and an engine host.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lohn_host.h"
#include "platform/cp1252.h"
#include "platform/fake_ports.h"
#include "platform/tests/temp_folder.h"

namespace mv::engine::test {

struct StartFall {
  mv::testing::TempFolder wurzel;
  FakePorts fakes;
  LohnStartUmgebung umgebung;
  std::unique_ptr<LohnHost> host;
  int verborgenGeoeffnet = 0;
  std::vector<int> lohnBereitBeimOeffnen;  // `LohnBereit` at each hidden opening of the settings dialog

  StartFall() {
    fakes.clock.current = {{2026, 3, 10}, 9, 30, 0};
    fakes.printers.printerNames = {"Büro", "PDF"};
    fakes.printers.defaultPrinter = "Büro";
    umgebung.uhr = &fakes.clock;
    umgebung.dialoge = &fakes.dialogs;
    umgebung.drucker = &fakes.printers;
    umgebung.bildschirm = &fakes.screen;
    umgebung.orte = {wurzel / "benutzer" / "Brevanto", wurzel / "programm"};
    umgebung.einstellungenVerborgenOeffnen = [this](LohnFormular& form, const EngineEinstellungen&) {
      ++verborgenGeoeffnet;
      lohnBereitBeimOeffnen.push_back(form.merker().LohnBereit);
    };
  }

  std::filesystem::path programmIni() const { return umgebung.orte.Programmordner / "brevanto.ini"; }
  std::filesystem::path benutzerIni() const { return umgebung.orte.Benutzerordner / "brevanto.ini"; }

  // Writes a settings file (UTF-8 text, stored as Windows-1252).
  static void ini(const std::filesystem::path& pfad, std::string_view text) {
    std::filesystem::create_directories(pfad.parent_path());
    mv::testing::writeBytes(pfad, *cp1252::fromUtf8(text));
  }
  void programmIni(std::string_view text) { ini(programmIni(), text); }

  LohnHost& bauen() {
    host = std::make_unique<LohnHost>(umgebung);
    return *host;
  }
  const StartBericht& starten() { return bauen().starten(); }

  LohnZustand& z() { return host->zustand(); }
  LohnFall& f() { return host->zustand().fall; }
  LohnFormular& form() { return host->formular(); }

  std::vector<std::string> titel() const {
    std::vector<std::string> t;
    for (const MessageRequest& m : fakes.dialogs.messages) t.push_back(m.title);
    return t;
  }
};

}  // namespace mv::engine::test
