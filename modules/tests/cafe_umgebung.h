/*
 * Builds a benefit-module window for tests, on shared program and case state filled with sample
 * values, with fake ports and two recording doubles for the recalculation hook and the window's
 * environment. A test constructs the struct with a year code and month, may change fields or the
 * program folder, and then calls `bauen` or `zeigen`. `frisch` clears every record, so a test sees
 * only its own calls. The window is a member, so it is destroyed together with the state it was
 * built from.
 */
#pragma once
// A benefit-module window for tests: fake ports, a recording recalculation
// hook and neighbour windows, the shared state of a fresh program with the
// year tables of a chosen year.
#include <memory>
#include <string>
#include <vector>

#include "fall/fall_zustand.h"
#include "modules/baustein_rechner.h"
#include "fall/baustein_zustand.h"
#include "modules/cafe.h"
#include "platform/fake_ports.h"
#include "rules/sv_tabellen.h"

namespace mv::modules::testhilfe {

// Records the calls of the hook in order.
class ProtokollRechner : public BausteinRechner {
 public:
  std::vector<std::string> aufrufe;
  void BrMindRech(Cafe&) override { aufrufe.push_back("BrMindRech"); }
  void BAVSummenbildung(Cafe&) override { aufrufe.push_back("BAVSummenbildung"); }
};

// The base is the window's environment interface from the module header; name lookup finds it
// because the struct of the same name in this namespace is declared only further down.
class ProtokollUmgebung : public CafeUmgebung {
 public:
  std::vector<std::string> aufrufe;
  void FallSpeichern(bool unter) override { aufrufe.push_back(unter ? "speichern unter" : "speichern"); }
  void EinstellungenZeigen(int tab) override { aufrufe.push_back("Einstellungen " + std::to_string(tab)); }
  void UeberZeigen() override { aufrufe.push_back("über"); }
  void TaschenrechnerZeigen() override { aufrufe.push_back("Taschenrechner"); }
  void ErgebnisdarstellungStarten() override { aufrufe.push_back("Ergebnis"); }
  void VerdienstZeigen(int left, int top) override {
    aufrufe.push_back("Verdienst " + std::to_string(left) + "," + std::to_string(top));
  }
  void ProgrammBeenden() override { aufrufe.push_back("beenden"); }
};

struct CafeUmgebung {
  FakePorts fakes;
  fall::GemeinsamerZustand z;
  fall::BausteinZustand b;
  ProtokollRechner rechner;
  ProtokollUmgebung umgebung;
  std::unique_ptr<Cafe> fenster;

  // The defaults are year code 126 and month 3; a year code is the year minus 1900, as the year
  // loops pass `jahr - 1900`.
  explicit CafeUmgebung(int jahrescode = 126, int monat = 3) {
    auto& p = z.programm;
    p.Edition = 2;
    p.ProduktName = "ZQ Merovant";
    p.FensterDateiText = "[neu]";
    p.BAVDurchfuehrungsweg = -1;
    auto& f = z.fall;
    f.AnredeText = "Herr";
    f.ANVorname = "Max";
    f.ANName = "Muster";
    f.SonstBausteinName = "weiterer steuerfr. Baustein";
    f.HaushaltsstromName = "Haushaltsstrom:";
    f.VMATagessatz = Currency::fromWhole(14);
    f.KVAllgSatz = 14.6f;
    f.BAValtWeg = -1;
    f.GKVNeuName = "Neue GKV";
    f.BKVTarifName = "keine bKV";
    z.einstellungen.Warengutscheinname = "Waren/Tankgutschein:";
    // Runs last, so the year code, month and SV tables are set after the sample case fields.
    jahr(jahrescode, monat);
  }

  void jahr(int jahrescode, int monat = 3) {
    z.regeln.Jahrescode = jahrescode;
    z.regeln.RechenMonat = monat;
    z.fall.EingabeJahrMonat = {jahrescode, monat};
    // Fills the SV tables for the given month, so a test that changes the year later goes through
    // `jahr` to keep the tables in step.
    rules::SVTabellenFuellen(z.regeln.SVTabellen, monat);
  }

  // Read only when `bauen` builds the window, so a test that needs another folder sets it before
  // `zeigen`.
  std::string programmordner = "/opt/merovant";

  Cafe& bauen() {
    // Each call replaces any earlier window; the second path of `CafeOrte` is the desktop
    // calculator's, and it is left empty here.
    fenster = std::make_unique<Cafe>(z, b, fakes.ports(), umgebung, rechner, CafeOrte{programmordner, ""});
    return *fenster;
  }
  // Built, shown and activated, with the records and the changed flag cleared.
  Cafe& zeigen() {
    bauen();
    fenster->Zeigen();
    // Clears what building and showing the window recorded, so the expectations count only the
    // test's own actions.
    frisch();
    return *fenster;
  }
  void frisch() {
    rechner.aufrufe.clear();
    umgebung.aufrufe.clear();
    fakes.dialogs.messages.clear();
    fakes.dialogs.transcript.clear();
    z.programm.DatenGeaendert = 0;
  }
  Cafe& c() { return *fenster; }
  std::vector<std::string> meldungen() const {
    std::vector<std::string> texte;
    for (const auto& m : fakes.dialogs.messages) texte.push_back(m.text);
    return texte;
  }
};

}  // namespace mv::modules::testhilfe
