#pragma once
// A settings folder, a program folder, fake ports and a start that reads the
// settings as the program's start does, for the tests of the settings window.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "fall/einstellungen.h"
#include "fall/fall_zustand.h"
#include "platform/cp1252.h"
#include "platform/fake_ports.h"
#include "platform/tests/temp_folder.h"
#include "settings/vvl_einst.h"

namespace mv::settings::testing {

// Picture sizes by path; a path not listed is no picture.
class FesteBilder : public Bildleser {
 public:
  std::map<std::string, Bildgroesse> bilder;
  std::optional<Bildgroesse> groesse(const std::string& pfad) override {
    const auto b = bilder.find(pfad);
    if (b == bilder.end()) return std::nullopt;
    return b->second;
  }
};

struct VVLUmgebung {
  mv::testing::TempFolder t;
  fall::EinstellungsOrte orte;
  FakePorts ports;
  FesteBilder bilder;
  fall::GemeinsamerZustand z;

  VVLUmgebung() {
    orte.Benutzerordner = t / "config" / "Brevanto";
    orte.Programmordner = t / "programm";
    std::filesystem::create_directories(orte.Programmordner);
    ports.printers.printerNames = {"Laser Büro", "Tinte"};
    ports.printers.defaultPrinter = "Laser Büro";
  }

  std::filesystem::path ini() const { return orte.Benutzerordner / "brevanto.ini"; }

  // The user's settings file (UTF-8 text, stored in Windows-1252, CR LF).
  void datei(const std::string& text) {
    std::filesystem::create_directories(orte.Benutzerordner);
    std::string crlf;
    for (char c : text) {
      if (c == '\n') crlf += '\r';
      crlf += c;
    }
    mv::testing::writeBytes(ini(), *cp1252::fromUtf8("[Warnungen]\nWarnen=0\n" + crlf));
  }

  // What the program's start reads of the settings.
  void starten() {
    z = fall::GemeinsamerZustand{};
    fall::ProgrammZustand& p = z.programm;
    p.Edition = 2;
    p.ProduktName = "ZQ Merovant";
    const fall::Einstellungsort ort = fall::EinstellungsortFinden(orte);
    p.Einstellungsordner = ort.Einstellungsordner;
    p.IniPfad = ort.IniPfad;
    p.StandardDatenordner = ort.StandardDatenordner;
    p.Falleordner = ort.Falleordner;
    p.Programmordner = orte.Programmordner.string();
    p.AktuellerDrucker = ports.printers.defaultName();
    fall::LeseKontext k{2, p.ProduktName, p.Falleordner, p.AktuellerDrucker};
    fall::EinstellungenLesen(IniFile::load(p.IniPfad), k, z.einstellungen);
    fall::KleintexteLesen(p.StandardDatenordner, z.einstellungen);
    p.Datenordner = z.einstellungen.Werteordner;
    fall::DruckerWaehlen(ports.printers, z.einstellungen.Drucker, p.AktuellerDrucker);
    z.regeln.Jahrescode = 126;
    z.regeln.SachbezugMahlzeit = Currency::fromRaw(45700);
    z.fall.WerkzeuggeldName = "Werkzeuggeld:";
    z.fall.SonstBausteinName = "BGM:";
    z.fall.HaushaltsstromName = "Haushaltsstrom:";
  }

  std::unique_ptr<VVLEinst> oeffnen() {
    auto w = std::make_unique<VVLEinst>(z, ports.ports(), bilder, orte);
    w->Laden();
    return w;
  }
};

}  // namespace mv::settings::testing
