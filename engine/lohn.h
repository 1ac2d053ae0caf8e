#pragma once
// The gross-to-net engine `Lohn` as a headless model.
//
// Policies:
//  - `Lohn` owns the whole engine state (`LohnZustand`). Callers write the
//    case variables and control values through `zustand()` and read the
//    results after a run; no other object holds engine state.
//  - `Gesamtberechnung()` is the one calculation: every stage of the monthly
//    run, in the fixed order, on the current inputs. Nothing of an earlier run
//    is reused except what the program itself keeps between runs.
//  - A run is atomic: what it publishes is either the whole new state or,
//    when it fails (bad control text, a value outside the rules' range, an
//    arithmetic overflow), the previous state and result untouched, with the
//    reason. Since nobody can look at the state while a run is in progress
//    (no re-entry, no events, notes held back), the run computes in the
//    published state itself and keeps a copy of the parts it writes to put
//    back on failure; the input controls and the handlers' values
//    (`steuerelemente`, `merker`) it only reads, and the year tables it
//    writes only when the month changes.
//  - A run is never re-entered and never processes window events. A request
//    that arrives while a run is in progress (from a note handler, say) is
//    remembered and carried out once, right after the current run.
//  - Notes of a run reach the message port only after the run has been
//    published, and only while `OhneWarnungen` is not -1.
#include <cstdint>
#include <string>

#include "engine/lohn_zustand.h"
#include "engine/rechenfall.h"

namespace mv::engine {

enum class LaufStatus {
  Berechnet,       // the run finished and its result is published
  Fehlgeschlagen,  // the run stopped; the previous result stays
  Vorgemerkt,      // asked for during a run; it runs when the current run ends
};

struct LaufErgebnis {
  LaufStatus status = LaufStatus::Berechnet;
  std::string fehler;  // why the run failed (German), empty otherwise
};

class Lohn {
 public:
  // `meldungen` receives the notes of published runs; nullptr drops them.
  explicit Lohn(MeldungsPort* meldungen = nullptr);

  LohnZustand& zustand() { return zustand_; }
  const LohnZustand& zustand() const { return zustand_; }
  LohnFall& fall() { return zustand().fall; }
  LohnSteuerelemente& steuerelemente() { return zustand().steuerelemente; }
  const LohnLaufwerte& lauf() const { return zustand().lauf; }
  const Rechenergebnis& ergebnis() const { return zustand().ergebnis; }
  const RechnerAnsicht& ansicht() const { return zustand().ansicht; }

  void setMeldungsPort(MeldungsPort* meldungen) { meldungen_ = meldungen; }

  // The typed entry (engine/rechenfall.h): a case in, its settlement out.
  // `jahreswahl` is the year switch of the case; nullptr: the case variables
  // are computed as they stand.
  Abrechnung Rechnen(const Rechenfall& fall, Jahreswahl* jahreswahl = nullptr);

  // The run step of the entry: the numbers of `eingang` beside the case
  // variables as they stand (the engine form's calculation).
  LaufErgebnis Berechnen(const LaufEingang& eingang);
  // A calculation refused before its run (an input that is no number, say):
  // the state stays, the reason is kept as a failed run's would be.
  LaufErgebnis Ablehnen(std::string grund);

  // One complete monthly calculation on the state as it stands (see the
  // class comment).
  LaufErgebnis Gesamtberechnung();

  // Published runs since construction (tests check "exactly one run").
  std::uint64_t laufZaehler() const { return laufZaehler_; }
  // The reason of the last failed run; empty after a successful one.
  const std::string& letzterFehler() const { return letzterFehler_; }

 private:
  LaufErgebnis einLauf();

  // What a run writes, as it stood before the run (the buffers are reused
  // from run to run). The tables are kept only when the run refills them.
  struct Sicherung {
    LohnFall fall;
    rules::JahresParameter parameter;
    bool mitTabellen = false;
    rules::SVTabellen tabellen;
    LohnLaufwerte lauf;
    Rechenergebnis ergebnis;
    RechnerAnsicht ansicht;
  };
  void sichern();
  void zuruecklegen();

  // The published state stays at one address, so callers may keep references
  // to it across runs. State and copy each start a cache line: the copies
  // before a run then move whole lines instead of lines split between two.
  alignas(64) LohnZustand zustand_;
  alignas(64) Sicherung sicherung_;
  MeldungsPort* meldungen_ = nullptr;
  bool laeuft_ = false;
  bool nachlauf_ = false;
  std::uint64_t laufZaehler_ = 0;
  std::string letzterFehler_;
};

}  // namespace mv::engine
