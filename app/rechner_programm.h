#pragma once
// One run of the stand-alone calculator: the engine host started as the
// planner starts it (with the command line for a profile), the calculator
// window model and its Qt view. The executable and the window tests build
// the program through this class.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/fenster/qt/rechner_ansicht.h"
#include "calculator/fenster/rechnerfenster.h"
#include "calculator/fernsteuerung/motor_verknuepfung.h"
#include "calculator/fernsteuerung/qt/lokaler_dienst.h"
#include "calculator/fernsteuerung/qt/qt_linkablage.h"
#include "calculator/fernsteuerung/qt/verknuepfungs_client.h"
#include "calculator/fernsteuerung/qt/verzoegerte_meldungen.h"
#include "calculator/tabelle/tabelle_ausgabe.h"
#include "engine/lohn_host.h"
#include "fall/einstellungen.h"
#include "platform/ports.h"

namespace mv::app {

class RechnerProgramm {
 public:
  RechnerProgramm(Ports ports, fall::EinstellungsOrte orte, std::vector<std::string> kommandozeile);
  ~RechnerProgramm();
  RechnerProgramm(const RechnerProgramm&) = delete;
  RechnerProgramm& operator=(const RechnerProgramm&) = delete;

  // Starts the engine and builds the window (not shown); false: the program ends.
  bool starten();

  engine::LohnHost& host() { return *host_; }
  rechnerfenster::Rechnerfenster& modell() { return *modell_; }
  rechnerfenster::RechnerAnsichtQt& fenster() { return *fenster_; }
  rechnerfenster::QtRechnerDienste& dienste() { return *dienste_; }
  // The local link service; null unless the settings switch it on ([Fernsteuerung] "Dienst" = "1").
  calc::LokalerDienst* verknuepfungsdienst() { return dienst_.get(); }
  // The links of the window's boxes to other programs' items.
  calc::VerknuepfungsClient& verknuepfungen() { return *client_; }
  // The clipboard's link format (tests put a link there without a desktop clipboard).
  void setLinkablage(calc::Linkablage* ablage) { linkablage_ = ablage; }

 private:
  // Warns once when the user has a settings file that the folder rule passes over.
  void BenutzerdateiPruefen(const std::string& iniPfad);
  // One key where this user's settings go: with no per-user settings file
  // yet, the first write creates it (from the program folder's file) as the
  // planner does, and every writer of the run follows it there.
  FileResult EinstellungSchreiben(std::string_view abschnitt, std::string_view schluessel, std::string_view wert);

  Ports ports_;
  fall::EinstellungsOrte orte_;
  std::unique_ptr<engine::LohnHost> host_;
  std::unique_ptr<calc::TabellenDrucker> tabellenDrucker_;
  std::unique_ptr<rechnerfenster::QtRechnerDienste> dienste_;
  std::unique_ptr<rechnerfenster::Rechnerfenster> modell_;
  std::unique_ptr<rechnerfenster::RechnerAnsichtQt> fenster_;
  // Messages of linked values, shown after the handler that caused them.
  std::unique_ptr<calc::VerzoegerteMeldungen> meldungen_;
  std::unique_ptr<calc::MotorVerknuepfung> verknuepfung_;
  std::unique_ptr<calc::VerknuepfungsClient> client_;
  calc::QtLinkablage qtLinkablage_;
  calc::Linkablage* linkablage_ = &qtLinkablage_;
  std::unique_ptr<calc::LokalerDienst> dienst_;
  std::unique_ptr<QObject> eingabetaste_;  // Enter presses the focused button in every window
};

}  // namespace mv::app
