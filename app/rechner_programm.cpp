#include "app/rechner_programm.h"

#include <QPrintDialog>
#include <QPrinter>
#include <utility>

#include "calculator/settings/lohn_op.h"
#include "platform/atomic_file.h"
#include "platform/qt/fensterhilfen.h"
#include "platform/profile_file.h"
#include "printouts/qt/tabelle_drucken.h"

namespace mv::app {

namespace {

// Writes one key of the settings file. Where the program folder's file
// cannot be written (an installed program) and the user has no settings file
// yet, the user's file is created from the program folder's one and takes
// the key; it then counts as the user's file at the next start. A user file
// that exists is never replaced.
FileResult EinstellungSchreiben(const std::string& iniPfad, const fall::EinstellungsOrte& orte, bool& umgezogen,
                                std::string_view abschnitt, std::string_view schluessel, std::string_view wert) {
  const std::filesystem::path benutzerdatei = orte.Benutzerordner / fall::kEinstellungsdateiName;
  if (umgezogen) return writeIniString(benutzerdatei, abschnitt, schluessel, wert);
  FileResult r = fall::EinstellungSchreiben(iniPfad, abschnitt, schluessel, wert);
  if (r.ok || orte.Benutzerordner.empty() || !orte.Benutzerordner.is_absolute()) return r;
  const std::filesystem::path benutzer = orte.Benutzerordner / fall::kEinstellungsdateiName;
  if (iniPfad == benutzer.string()) return r;
  std::error_code fehler;
  if (!std::filesystem::exists(benutzer, fehler)) {
    const FileContent vorlage = readFile(std::filesystem::path(iniPfad));
    const FileResult angelegt =
        writeFileAtomically(benutzer, vorlage.status == FileContent::Status::Read ? vorlage.bytes : std::string());
    if (!angelegt.ok) return r;
    // The user's own file: the folder rule takes it from now on.
    const std::string warnen = IniFile::load(benutzer).read("Warnungen", "Warnen", "99", MaxChars{4});
    if (warnen == "99") (void)writeIniString(benutzer, "Warnungen", "Warnen", "0");
  } else {
    return r;
  }
  umgezogen = true;
  return writeIniString(benutzerdatei, abschnitt, schluessel, wert);
}

}  // namespace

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
    if (dienste_) dienste_->EinstellungenZeigen(reiter, {});
  };
  host_ = std::make_unique<engine::LohnHost>(std::move(u));
}

RechnerProgramm::~RechnerProgramm() {
  dienst_.reset();
  verknuepfung_.reset();
  fenster_.reset();
  modell_.reset();
  dienste_.reset();
}

bool RechnerProgramm::starten() {
  const engine::StartBericht& bericht = host_->starten();
  if (!bericht.gestartet()) {
    if (bericht.abbruch == engine::StartAbbruch::Fehler && !bericht.fehler.empty())
      ports_.dialogs.warn(bericht.fehler.back(), "Merovant-Rechner");
    return false;
  }
  dienste_ = std::make_unique<rechnerfenster::QtRechnerDienste>(host_->formular(), host_->einstellungen(), ports_);
  const std::string iniPfad = host_->startwerte().IniPfad;
  modell_ = std::make_unique<rechnerfenster::Rechnerfenster>(rechnerfenster::RechnerUmgebung{
      host_->formular(), host_->fenster(), host_->startwerte(), host_->rechnerDaten(), ports_, *dienste_,
      [iniPfad, this](std::string_view abschnitt, std::string_view schluessel, std::string_view wert) {
        return EinstellungSchreiben(iniPfad, orte_, benutzerdateiAngelegt_, abschnitt, schluessel, wert);
      },
      orte_.Programmordner.string(), "gnome-calculator", {}, &host_->rechnerKontext()});
  fenster_ = std::make_unique<rechnerfenster::RechnerAnsichtQt>(*modell_, host_->rechnerDaten(), ports_.clock);
  dienste_->setEltern(fenster_.get());
  dienste_->setFensterzustand(&host_->fenster());
  dienste_->setStartwerte(&host_->startwerte());
  dienste_->setRechnerDaten(&host_->rechnerDaten());
  dienste_->einstellungsdatei = host_->startwerte().IniPfad;
  dienste_->status = [this](const std::string& text) { modell_->Status(text); };
  // The wage-tax table prints on a printer the user chooses, A4.
  tabellenDrucker_ = std::make_unique<printouts::QtTabellenDrucker>([this](QPrinter& drucker) {
    drucker.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&drucker, fenster_.get());
    return dialog.exec() == QDialog::Accepted;
  });
  dienste_->tabellenDrucker = tabellenDrucker_.get();

  // The local link service in place of the calculator's links with other programs.
  const std::string& ini = host_->startwerte().IniPfad;
  const std::string dienstWert =
      ini.empty() ? std::string() : IniFile::load(ini).read(calc::kDienstAbschnitt, calc::kDienstSchluessel, "", MaxChars{8});
  if (calc::DienstEingeschaltet(dienstWert)) {
    verknuepfung_ = std::make_unique<calc::MotorVerknuepfung>(host_->formular(), &ports_.dialogs);
    dienst_ = std::make_unique<calc::LokalerDienst>(*verknuepfung_);
    std::string grund;
    if (dienst_->starten(calc::LokalerDienst::Standardpfad(), grund)) {
      fenster_->nachAktualisieren = [this] { dienst_->aenderungenMelden(); };
    } else {
      ports_.dialogs.warn("Der Verknüpfungsdienst wurde nicht gestartet.\n" + grund, "Merovant-Rechner");
      dienst_.reset();
    }
  }
  dienste_->beenden = [this] { fenster_->close(); };
  return true;
}

}  // namespace mv::app
