#pragma once
// The engine host: owns the engine form `Lohn` and creates it the first time
// anyone touches it.
//
// Policies:
//  - Lazy: the first access (formular(), lohn(), zustand() or starten())
//    creates the engine and runs its start-up before the access goes on; later
//    accesses find it loaded. entladen() unloads it; the next access creates a
//    new one and runs start-up again from the beginning.
//  - The case variables (`LohnFall`) are the program's module-level values:
//    they outlive an unload and the next engine starts from them, as the
//    original's start-up did. Everything else of the engine is new.
//  - A start-up that ends the program (locale separators, password) or fails
//    leaves no engine behind: the host reports why (letzterStart()) and the
//    accessors throw StartAbgebrochen; the program must end. The host never
//    ends the process itself. A later access tries again.
//  - Recent files of a profile named on the command line are written to the
//    settings file found at start-up; nothing else is written.
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/eingaben_zuruecksetzen.h"
#include "engine/lohn.h"
#include "engine/lohn_formular.h"
#include "engine/lohn_start.h"

namespace mv::engine {

class StartAbgebrochen : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LohnHost {
 public:
  explicit LohnHost(LohnStartUmgebung umgebung);
  ~LohnHost();
  LohnHost(const LohnHost&) = delete;
  LohnHost& operator=(const LohnHost&) = delete;

  // Creates and starts the engine unless it is loaded; returns the report of
  // the start-up that made the current engine (or that ended the program).
  const StartBericht& starten();

  // The engine; the first access starts it (throws StartAbgebrochen when
  // start-up ended the program).
  LohnFormular& formular();
  Lohn& lohn();
  LohnZustand& zustand();
  RechnerDaten& rechnerDaten();
  EngineEinstellungen& einstellungen();
  LohnStartwerte& startwerte();
  LohnFensterzustand& fenster();
  // The reset, New and the profile readers work on these objects.
  RechnerKontext& rechnerKontext();

  bool geladen() const { return engine_ != nullptr; }
  void entladen();

  // The report of the last start-up; nullopt before the first.
  const std::optional<StartBericht>& letzterStart() const { return bericht_; }
  int starts() const { return starts_; }

 private:
  struct Engine;
  class KeineDialoge;
  Engine& geladeneEngine();

  LohnStartUmgebung umgebung_;
  std::unique_ptr<KeineDialoge> keineDialoge_;
  std::unique_ptr<Engine> engine_;
  std::optional<LohnFall> modulwerte_;
  std::optional<StartBericht> bericht_;
  int starts_ = 0;
};

}  // namespace mv::engine
