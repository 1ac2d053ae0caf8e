/*
 * Builds and owns one run of the calculator. The constructor hands the engine host its clock,
 * dialogs, printers, screen, settings places and command line. starten() starts the engine and
 * then builds the services, delayed messages, link objects, window model and Qt view, each after
 * the parts it points to. Every settings write from the model and the recent-files list goes
 * through EinstellungSchreiben, which may move the run to a per-user settings file. The destructor
 * resets the parts in a fixed order: link service and view before the model and the services they
 * refer to.
 */
#include "app/rechner_programm.h"

#include <QApplication>
#include <utility>

#include "calculator/settings/lohn_op.h"
#include "fall/einstellungen_schreiben.h"
#include "platform/atomic_file.h"
#include "platform/qt/fensterhilfen.h"
#include "platform/profile_file.h"
#include "printouts/qt/tabelle_drucken.h"

namespace mv::app {

void RechnerProgramm::BenutzerdateiPruefen(const std::string& iniPfad) {
  if (orte_.Benutzerordner.empty()) return;
  const std::filesystem::path benutzerdatei = orte_.Benutzerordner / fall::kEinstellungsdateiName;
  std::error_code fehler;
  // No warning when the user's file is missing, cannot be checked (is_regular_file gives false
  // with the error set), or is already the file in use.
  if (!std::filesystem::is_regular_file(benutzerdatei, fehler) || benutzerdatei.string() == iniPfad) return;
  ports_.dialogs.warn("Die Einstellungsdatei \"" + benutzerdatei.string() +
                          "\" wird nicht verwendet: Sie enthält im Abschnitt [Warnungen] keinen Eintrag "
                          "\"Warnen\" mit einem anderen Wert als 99.\nEs gelten die Einstellungen aus \"" +
                          iniPfad + "\". Tragen Sie in Ihrer Datei [Warnungen] Warnen=0 ein, damit sie gilt.",
                      "Merovant-Rechner");
}

RechnerProgramm::RechnerProgramm(Ports ports, fall::EinstellungsOrte orte, std::vector<std::string> kommandozeile)
    : ports_(ports), orte_(std::move(orte)), eingabetaste_(std::make_unique<EingabetasteDrueckt>()) {
  engine::LohnStartUmgebung u;
  u.uhr = &ports_.clock;
  u.dialoge = &ports_.dialogs;
  u.drucker = &ports_.printers;
  u.bildschirm = &ports_.screen;
  u.orte = {orte_.Benutzerordner, orte_.Programmordner, orte_.Dokumentenordner};
  u.kommandozeile = std::move(kommandozeile);
  u.einstellungenVerborgenOeffnen = rechner::EinstellungenVerborgenOeffnen(ports_.dialogs, ports_.clock);
  // After a change of year with a company-pension route the engine shows the settings dialog.
  u.einstellungenZeigen = [this](engine::LohnFormular&, int reiter) {
    // dienste_ is created only in starten(), so a request that comes earlier does nothing.
    if (dienste_) dienste_->EinstellungenZeigen(reiter, {});
  };
  host_ = std::make_unique<engine::LohnHost>(std::move(u));
}

FileResult RechnerProgramm::EinstellungSchreiben(std::string_view abschnitt, std::string_view schluessel,
                                                 std::string_view wert) {
  engine::LohnStartwerte& w = host_->startwerte();
  fall::Einstellungsort aktuell;
  aktuell.Einstellungsordner = w.Einstellungsordner;
  aktuell.IniPfad = w.IniPfad;
  // SchreibortVorbereiten picks the target from the places and the current path; an empty IniPfad
  // means there is nowhere to write, and its result is passed on unchanged.
  const fall::Schreibort ort = fall::SchreibortVorbereiten(orte_, aktuell);
  if (ort.IniPfad.empty()) return ort.Ergebnis;
  // The switch happens before Ergebnis is checked, so a new path is kept even when preparing it
  // reported a failure.
  if (ort.IniPfad != w.IniPfad) {
    // The user's file from now on, for every writer of this run.
    w.Einstellungsordner = ort.Einstellungsordner;
    w.IniPfad = ort.IniPfad;
    if (dienste_) dienste_->einstellungsdatei = ort.IniPfad;
  }
  if (!ort.Ergebnis) return ort.Ergebnis;
  return writeIniString(ort.IniPfad, abschnitt, schluessel, wert);
}

// Members are reset by hand in this order; host_, declared first, is destroyed last, after all of
// them.
RechnerProgramm::~RechnerProgramm() {
  dienst_.reset();
  client_.reset();
  fenster_.reset();
  modell_.reset();
  verknuepfung_.reset();
  meldungen_.reset();
  dienste_.reset();
}

bool RechnerProgramm::starten() {
  const engine::StartBericht& bericht = host_->starten();
  // A start that did not go through shows a message only when it was aborted with an error that
  // has texts; then only the last text is shown.
  if (!bericht.gestartet()) {
    if (bericht.abbruch == engine::StartAbbruch::Fehler && !bericht.fehler.empty())
      ports_.dialogs.warn(bericht.fehler.back(), "Merovant-Rechner");
    return false;
  }
  dienste_ = std::make_unique<rechnerfenster::QtRechnerDienste>(host_->formular(), host_->einstellungen(), ports_);
  const std::string iniPfad = host_->startwerte().IniPfad;
  BenutzerdateiPruefen(iniPfad);
  // The boxes that take linked values, shared by the window's paste commands
  // and the local link service; their messages wait until the handler that
  // caused them has returned, and nothing linked changes under an open box.
  meldungen_ = std::make_unique<calc::VerzoegerteMeldungen>(ports_.dialogs);
  verknuepfung_ = std::make_unique<calc::MotorVerknuepfung>(host_->formular(), meldungen_.get());
  client_ = std::make_unique<calc::VerknuepfungsClient>();
  // The client and the link service both count as busy while a delayed message box is open or any
  // modal window is active.
  const auto beschaeftigt = [this] { return meldungen_->offen() || QApplication::activeModalWidget() != nullptr; };
  client_->setBeschaeftigt(beschaeftigt);
  // The model gets references to the services and pointers to the link objects, so dienste_,
  // verknuepfung_ and client_ must already exist here.
  modell_ = std::make_unique<rechnerfenster::Rechnerfenster>(rechnerfenster::RechnerUmgebung{
      host_->formular(), host_->fenster(), host_->startwerte(), host_->rechnerDaten(), ports_, *dienste_,
      [this](std::string_view abschnitt, std::string_view schluessel, std::string_view wert) {
        return EinstellungSchreiben(abschnitt, schluessel, wert);
      },
      orte_.Programmordner.string(), &host_->rechnerKontext(), verknuepfung_.get(),
      linkablage_, client_.get()});
  // The recent-files list goes where the switches go, and its failure is
  // the same one message.
  host_->rechnerKontext().schreiben = [this](std::string_view abschnitt, std::string_view schluessel,
                                             std::string_view wert) {
    FileResult r = EinstellungSchreiben(abschnitt, schluessel, wert);
    // The check covers calls that come after the destructor has reset modell_ while host_ still
    // lives.
    if (modell_) modell_->SchreibfehlerMelden(r);
    return r;
  };
  fenster_ = std::make_unique<rechnerfenster::RechnerAnsichtQt>(*modell_, host_->rechnerDaten(), ports_.clock);
  dienste_->setEltern(fenster_.get());
  dienste_->setFensterzustand(&host_->fenster());
  dienste_->setStartwerte(&host_->startwerte());
  dienste_->setRechnerDaten(&host_->rechnerDaten());
  // The engine's chosen path to start with; EinstellungSchreiben updates it when writes move to
  // the user's file.
  dienste_->einstellungsdatei = host_->startwerte().IniPfad;
  dienste_->status = [this](const std::string& text) { modell_->Status(text); };
  // The wage-tax table prints where the calculator's other printouts do.
  tabellenDrucker_ =
      std::make_unique<printouts::QtTabellenDrucker>(dienste_->druckziel(), ports_.printers, ports_.files);
  dienste_->tabellenDrucker = tabellenDrucker_.get();

  // The local link service in place of the calculator's links with other programs.
  const std::string& ini = host_->startwerte().IniPfad;
  // With no settings file the value is empty; otherwise at most 8 characters are read, and
  // DienstEingeschaltet decides on either.
  const std::string dienstWert =
      ini.empty() ? std::string() : IniFile::load(ini).read(calc::kDienstAbschnitt, calc::kDienstSchluessel, "", MaxChars{8});
  if (calc::DienstEingeschaltet(dienstWert)) {
    dienst_ = std::make_unique<calc::LokalerDienst>(*verknuepfung_);
    dienst_->setBeschaeftigt(beschaeftigt);
    dienst_->setMeldung([this](const std::string& text) { meldungen_->warn(text, "Merovant-Rechner"); });
    std::string grund;
    // On success the client learns the service's own path, and each refresh of the view reports
    // changes to the service.
    if (dienst_->starten(calc::LokalerDienst::Standardpfad(), grund)) {
      client_->setEigenerPfad(dienst_->pfad());
      fenster_->nachAktualisieren = [this] { dienst_->aenderungenMelden(); };
    } else {
      // A service that failed to start is reported with its reason and dropped; the program still
      // starts without it.
      ports_.dialogs.warn("Der Verknüpfungsdienst wurde nicht gestartet.\n" + grund, "Merovant-Rechner");
      dienst_.reset();
    }
  }
  dienste_->beenden = [this] { fenster_->close(); };
  return true;
}

}  // namespace mv::app
