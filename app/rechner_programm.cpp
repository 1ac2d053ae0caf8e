#include "app/rechner_programm.h"

#include <utility>

#include "calculator/settings/lohn_op.h"

namespace mv::app {

RechnerProgramm::RechnerProgramm(Ports ports, fall::EinstellungsOrte orte, std::vector<std::string> kommandozeile)
    : ports_(ports), orte_(std::move(orte)) {
  engine::LohnStartUmgebung u;
  u.uhr = &ports_.clock;
  u.dialoge = &ports_.dialogs;
  u.drucker = &ports_.printers;
  u.bildschirm = &ports_.screen;
  u.orte = {orte_.Benutzerordner, orte_.Programmordner};
  u.kommandozeile = std::move(kommandozeile);
  u.einstellungenVerborgenOeffnen = rechner::EinstellungenVerborgenOeffnen(ports_.dialogs, ports_.clock);
  // After a change of year with a company-pension route the engine shows the settings dialog.
  u.einstellungenZeigen = [this](engine::LohnFormular&, int reiter) {
    if (dienste_) dienste_->EinstellungenZeigen(reiter, {});
  };
  host_ = std::make_unique<engine::LohnHost>(std::move(u));
}

RechnerProgramm::~RechnerProgramm() {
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
      [iniPfad](std::string_view abschnitt, std::string_view schluessel, std::string_view wert) {
        return fall::EinstellungSchreiben(iniPfad, abschnitt, schluessel, wert);
      },
      orte_.Programmordner.string(), "gnome-calculator", {}});
  fenster_ = std::make_unique<rechnerfenster::RechnerAnsichtQt>(*modell_, host_->rechnerDaten(), ports_.clock);
  dienste_->setEltern(fenster_.get());
  dienste_->setFensterzustand(&host_->fenster());
  dienste_->beenden = [this] { fenster_->close(); };
  return true;
}

}  // namespace mv::app
