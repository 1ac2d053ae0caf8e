#pragma once
// One run of the program: the shared state, the engine host, the three
// windows of the main road (`Verdienst`, `cafe`, `ErgebnisForm`) with their
// Qt views, and the glue between them.
//
// Policies:
//  - Thin glue: the windows decide, the driver computes; this class only
//    hands values and calls from one window to the next.
//  - The engine is started on first use (the main window's switches or the
//    first result run) and released when the results window goes; the next
//    run starts it afresh.
//  - The results window is built anew for every completed run; the driver's
//    stored rows (`ergebnisse()`) stay for the program run.
//  - Ending the program from any window is the main window's unload: the
//    engine, the results window and `cafe` are on its unload list
//    (`Verdienst::Entladeliste`), whose `Programmende` the application sets.
//  - The statements print the inputs of the run the results window shows,
//    on the printer chosen for the program run (or into a PDF file).
//  - The case commands (save from the three windows, load, reset, imports,
//    value rows) are the one case sequence (`fallablauf::Fallablauf`).
//  - With unsaved changes (`DatenGeaendert` = 1), quitting from any window,
//    loading another case and the imports first ask whether to save the case
//    ("Ja": the save sequence, going on only when it saved; "Nein": go on;
//    "Abbrechen": nothing happens). Without changes the windows' own
//    questions stand.
//  - The settings window opens modal from the main window's and `cafe`'s
//    menus and from `cafe`'s subsidy label; a fresh model and dialog per
//    opening.
//  - The effects window's print button prints its report on the printer
//    chosen for the program run, like the statements (or into a PDF file);
//    a failure is shown by the effects window.
//  - The effects window `Ausgleich` is opened from the results window with
//    the record computed from the last run; a second press raises the same
//    window unchanged. It closes with the results window.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "driver/cafe_rechner.h"
#include "driver/ergebnis_zeilen.h"
#include "driver/laufschritte.h"
#include "driver/treiber.h"
#include "effects/ausgleich.h"
#include "engine/lohn_host.h"
#include "fall/einstellungen.h"
#include "mainwindow/engine_zugriff.h"
#include "fall/fall_nebenwerte.h"
#include "fall/fall_zustand.h"
#include "mainwindow/verdienst.h"
#include "modules/baustein_rechner.h"
#include "fall/baustein_zustand.h"
#include "modules/cafe.h"
#include "fallablauf/fall_ablauf.h"
#include "fallablauf/fenster_zugaenge.h"
#include "platform/ports.h"
#include "printouts/druckerauswahl.h"
#include "printouts/nachweis_daten.h"
#include "results/ergebnis_daten.h"
#include "results/ergebnis_dienste.h"
#include "results/ergebnis_form.h"

class QObject;

namespace mv::qtview {
class VerdienstFenster;
class CafeFenster;
}  // namespace mv::qtview
namespace mv::results {
class ErgebnisFenster;
}
namespace mv::effects {
class AusgleichFenster;
class AuswirkungDrucker;
}

namespace mv::app {

// The question before unsaved changes are given up.
inline constexpr const char* kAenderungenFrage =
    "Der Berechnungsfall wurde geändert. Möchten Sie die Änderungen speichern?";

class Programm {
 public:
  Programm(Ports ports, fall::EinstellungsOrte orte);
  ~Programm();
  Programm(const Programm&) = delete;
  Programm& operator=(const Programm&) = delete;

  // The start procedure, then the views; false: the program ends.
  bool starten();

  fall::GemeinsamerZustand& zustand() { return zustand_; }
  fall::BausteinZustand& bausteine() { return bausteine_; }
  mainwindow::Verdienst& verdienst() { return *verdienst_; }
  modules::Cafe& cafe() { return *cafe_; }
  qtview::VerdienstFenster& verdienstFenster() { return *verdienstFenster_; }
  qtview::CafeFenster& cafeFenster() { return *cafeFenster_; }
  // The results window of the last completed run; null before one and after it closed.
  results::ErgebnisForm* ergebnis() { return ergebnis_.get(); }
  results::ErgebnisFenster* ergebnisFenster() { return ergebnisFenster_.get(); }
  const driver::Ergebnisse& ergebnisse() const { return ergebnisse_; }
  const results::ErgebnisWerte& ergebnisWerte() const { return ergebnisWerte_; }
  engine::LohnHost& engineHost() { return *host_; }
  fallablauf::Fallablauf& fallablauf() { return *ablauf_; }
  fall::FallNebenwerte& nebenwerte() { return nebenwerte_; }
  // The effects window; null while it is not open.
  effects::Ausgleich* ausgleich() { return ausgleich_.get(); }
  effects::AusgleichFenster* ausgleichFenster() { return ausgleichFenster_.get(); }
  const effects::SVAuswirkungsWerte& svAuswirkung() const { return svWerte_; }
  const effects::BAVWerte& bavWerte() const { return bavWerte_; }
  // The inputs of the last result run as the driver left them.
  const std::optional<driver::TreiberEingaben>& letzteEingaben() const { return letzteEingaben_; }
  // What the statements print of the last run, the module names as the
  // windows show them.
  printouts::Nachweisdaten NachweisdatenFuer(const results::Druckvorlage& vorlage) const;

  // The about box and the pocket calculator of the main window; `cafe`
  // and the results window open the same ones.
  void setFensterumgebung(mainwindow::VerdienstUmgebung& umgebung);
  // The live recalculation of `cafe`'s module sums (the driver's by default).
  void setBausteinRechner(modules::BausteinRechner& rechner);
  const driver::CafeRechner& cafeRechner() const { return cafeRechner_; }
  // `cafe`'s result button: the driver's run and the results window.
  void Ergebnisdarstellung();
  // The settings window, modal, on tab `registerkarte`; the opener has set
  // `RueckkehrFenster`.
  void EinstellungenZeigen(int registerkarte);

 private:
  class EngineSchalter;
  class VerdienstNachbarn;
  class CafeNachbarn;
  class TreiberNachbarn;
  class ErgebnisNachbarn;
  class ErgebnisSpeichern;
  class Aenderungen;
  friend class VerdienstNachbarn;
  class AusgleichNachbarn;
  friend class AusgleichNachbarn;
  friend class CafeNachbarn;
  friend class TreiberNachbarn;
  friend class ErgebnisNachbarn;

  void Hinweis(const std::string& text);
  void ErgebnisfensterAufbauen();
  void ErgebnisfensterSchliessen();
  void AlteFensterLoeschen();
  void FallBefehleBinden();
  void Beenden();
  void DruckerwahlZeigen();
  // The results window's button; false: no valid birth date, nothing opened.
  bool AuswirkungOeffnen();
  void AusgleichSchliessen();
  // The effects report of the open effects window; "" when printed or cancelled.
  std::string AuswirkungDrucken(const std::string& auftragsname, effects::Auswirkungsbericht art);

  Ports ports_;
  std::unique_ptr<Aenderungen> aenderungen_;
  fall::EinstellungsOrte orte_;
  fall::GemeinsamerZustand zustand_;
  fall::BausteinZustand bausteine_;
  fall::FallNebenwerte nebenwerte_;
  results::ErgebnisWerte ergebnisWerte_;
  driver::Ergebnisse ergebnisse_;
  std::unique_ptr<engine::LohnHost> host_;
  std::unique_ptr<EngineSchalter> schalter_;
  std::unique_ptr<mainwindow::Verdienst> verdienst_;
  mainwindow::VerdienstUmgebung* fensterumgebung_ = nullptr;
  driver::CafeRechner cafeRechner_;
  driver::Laufschritte laufschritte_;
  std::unique_ptr<VerdienstNachbarn> verdienstNachbarn_;
  std::unique_ptr<CafeNachbarn> cafeNachbarn_;
  std::unique_ptr<fallablauf::VerdienstHauptfenster> hauptfenster_;
  std::unique_ptr<modules::Cafe> cafe_;
  std::unique_ptr<fallablauf::CafeBausteinfenster> zugang_;
  std::unique_ptr<TreiberNachbarn> treiberNachbarn_;
  std::unique_ptr<driver::Treiber> treiber_;
  std::unique_ptr<ErgebnisNachbarn> ergebnisNachbarn_;
  std::unique_ptr<fallablauf::Fallablauf> ablauf_;
  std::unique_ptr<ErgebnisSpeichern> speichern_;
  printouts::Druckziel druckziel_;
  std::unique_ptr<results::ErgebnisDrucker> altesFormular_;  // handed on by `drucker_`, so it outlives it
  std::unique_ptr<results::ErgebnisDrucker> drucker_;
  std::unique_ptr<effects::AuswirkungDrucker> auswirkungDrucker_;
  std::unique_ptr<qtview::VerdienstFenster> verdienstFenster_;
  std::unique_ptr<qtview::CafeFenster> cafeFenster_;
  std::unique_ptr<results::ErgebnisForm> ergebnis_;
  std::unique_ptr<results::ErgebnisFenster> ergebnisFenster_;
  // Closed results windows, deleted once the handler that closed them returned.
  std::vector<std::unique_ptr<results::ErgebnisFenster>> alteFenster_;
  std::vector<std::unique_ptr<results::ErgebnisForm>> alteModelle_;
  effects::SVAuswirkungsWerte svWerte_;  // the record, kept for the program run
  effects::BAVWerte bavWerte_;
  std::unique_ptr<AusgleichNachbarn> ausgleichNachbarn_;
  std::unique_ptr<effects::Ausgleich> ausgleich_;
  std::unique_ptr<effects::AusgleichFenster> ausgleichFenster_;
  std::vector<std::unique_ptr<effects::AusgleichFenster>> alteAusgleichFenster_;
  std::vector<std::unique_ptr<effects::Ausgleich>> alteAusgleiche_;
  std::unique_ptr<QObject> kontext_;  // ends pending deletions with the program
  std::unique_ptr<QObject> eingabetaste_;  // Enter presses the focused button in every window
  mainwindow::Fensterverzeichnis::Token ergebnisToken_ = 0;
  driver::TreiberEingaben* laufendeEingaben_ = nullptr;  // during a click of the result button
  std::optional<driver::TreiberEingaben> letzteEingaben_;
};

}  // namespace mv::app
