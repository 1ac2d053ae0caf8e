/*
 * Builds and wires one program run. The constructor creates the engine host, the main window
 * model, `cafe`, the driver, the case sequence and the printers, and hands each of them a small
 * adapter class that turns its requests into calls on `Programm`. Control runs from `cafe`'s
 * result button through `Ergebnisdarstellung` into the driver, which calls back to build the
 * results window, and the effects window opens from there. Closed results and effects windows are
 * parked and deleted on the next event-loop turn. Ending the program from any window goes through
 * the main window's unload.
 */
#include "app/programm.h"

#include <QApplication>
#include <QObject>
#include <QTimer>

#include "app/treiber_bindung.h"
#include "driver/motor.h"
#include "effects/geburtsdatum.h"
#include "effects/lauf_eingaben.h"
#include "effects/qt/ausgleich_fenster.h"
#include "effects/qt/auswirkung_drucker.h"
#include "fall/fall_hilfen.h"
#include "calculator/settings/lohn_op.h"
#include "mainwindow/programmstart.h"
#include "mainwindow/qt/verdienst_fenster.h"
#include "mainwindow/uebergabe.h"
#include "modules/qt/cafe_fenster.h"
#include "fall/fall_hilfen.h"
#include "printouts/altes_formular_sammeln.h"
#include "printouts/nachweis_sammeln.h"
#include "printouts/qt/altes_formular_drucker.h"
#include "printouts/qt/druckerauswahl_dialog.h"
#include "printouts/qt/nachweis_drucker.h"
#include "results/ergebnis_uebergabe.h"
#include "results/qt/ergebnis_fenster.h"
#include "platform/qt/fensterhilfen.h"
#include "settings/qt/bildleser_qt.h"
#include "settings/qt/vvl_einst_fenster.h"
#include "settings/vvl_einst.h"

namespace mv::app {

// The main window's switches, written into the engine's case variables. They
// outlive an unload of the engine, so the next start finds them.
class Programm::EngineSchalter final : public mainwindow::EngineZugriff {
 public:
  explicit EngineSchalter(engine::LohnHost& host) : host_(host) {}
  void GleitzoneAnwendenSetzen(int wert) override {
    if (auto* z = zustand()) z->fall.GleitzoneAnwenden = wert;
  }
  void MinijobSchalterSetzen(int wert) override {
    if (auto* z = zustand()) z->fall.MinijobSchalter[1] = wert;
  }

 private:
  // A start-up that ended the program leaves no engine: the switch is not
  // written, and the next result run reports why.
  engine::LohnZustand* zustand() {
    // Asking the host for its state may start the engine on first use; an aborted start throws
    // `StartAbgebrochen`.
    try {
      return &host_.zustand();
    } catch (const engine::StartAbgebrochen&) {
      return nullptr;
    }
  }
  engine::LohnHost& host_;
};

// Carries `cafe`'s requests to the program: saves go through the case sequence as the module
// window, the about box and calculator go through the application's windows once they are set, the
// result button goes into the driver's run, and quitting goes into the main window's unload.
class Programm::CafeNachbarn final : public modules::CafeUmgebung {
 public:
  explicit CafeNachbarn(Programm& p) : p_(p) {}
  void FallSpeichern(bool unterNeuemNamen) override {
    // `ablauf_` is built after this object, but it is only read when a save is asked for, by which
    // time construction has finished.
    p_.ablauf_->Speichern(fallablauf::Speicherfenster::Bausteine, unterNeuemNamen);
  }
  void EinstellungenZeigen(int registerkarte) override { p_.EinstellungenZeigen(registerkarte); }
  void UeberZeigen() override {
    // Until `setFensterumgebung` has run, this request is dropped.
    if (p_.fensterumgebung_) p_.fensterumgebung_->UeberZeigen();
  }
  void TaschenrechnerZeigen() override {
    if (p_.fensterumgebung_) p_.fensterumgebung_->TaschenrechnerZeigen();
  }
  void ErgebnisdarstellungStarten() override { p_.Ergebnisdarstellung(); }
  // `cafe` has placed and shown the main window's model; its view follows.
  void VerdienstZeigen(int, int) override {}
  void ProgrammBeenden() override { p_.Beenden(); }

 private:
  Programm& p_;
};

// The windows the main window opens: the settings window here, the about
// box and the pocket calculator from the application's windows.
class Programm::VerdienstNachbarn final : public mainwindow::VerdienstUmgebung {
 public:
  explicit VerdienstNachbarn(Programm& p) : p_(p) {}
  void EinstellungenZeigen() override { p_.EinstellungenZeigen(0); }
  void UeberZeigen() override {
    if (p_.fensterumgebung_) p_.fensterumgebung_->UeberZeigen();
  }
  void TaschenrechnerZeigen() override {
    if (p_.fensterumgebung_) p_.fensterumgebung_->TaschenrechnerZeigen();
  }

 private:
  Programm& p_;
};

// Answers the driver's window requests during a run by moving between `cafe`, the main window and
// the results window.
class Programm::TreiberNachbarn final : public driver::TreiberFenster {
 public:
  explicit TreiberNachbarn(Programm& p) : p_(p) {}
  // Replays a click on `cafe`'s first `Command1` button, so the way back runs through that
  // button's own click handler.
  void ZurueckZumVerdienst() override { p_.cafe_->Command1[0].click(); }
  void ProgrammBeenden() override { p_.Beenden(); }
  void CafeVerbergen() override { p_.cafe_->Verstecken(); }
  void CafeZeigen() override { p_.cafe_->Zeigen(); }
  void ErgebnisfensterZeigen() override {
    // The results window is built first, reading the run's inputs through `laufendeEingaben_`, and
    // only then is `cafe` hidden.
    p_.ErgebnisfensterAufbauen();
    p_.cafe_->Verstecken();
  }

 private:
  Programm& p_;
};

// Carries the results window's requests: showing `cafe`, hiding or closing itself, closing the
// effects window, releasing the engine, writing the birth date back into the main window, and
// opening the effects window, the printer choice or the calculator, or quitting.
class Programm::ErgebnisNachbarn final : public results::ErgebnisNavigation {
 public:
  explicit ErgebnisNachbarn(Programm& p) : p_(p) {}
  void cafeZeigen() override { p_.cafe_->Zeigen(); }
  void ergebnisVerbergen() override {
    if (p_.ergebnis_) p_.ergebnis_->Form.setVisible(false);
  }
  void ergebnisEntladen() override { p_.ErgebnisfensterSchliessen(); }
  void ausgleichEntladen() override { p_.AusgleichSchliessen(); }
  // Releases the engine; under the class policy the next result run starts it afresh.
  void engineEntladen() override { p_.host_->entladen(); }
  void hauptfensterGeburtsdatum(const std::string& text) override { p_.verdienst_->Geburtsdatum.setText(text); }
  bool sozialAuswirkungOeffnen() override { return p_.AuswirkungOeffnen(); }
  void druckerwahlZeigen() override { p_.DruckerwahlZeigen(); }
  void taschenrechnerZeigen() override {
    if (p_.fensterumgebung_) p_.fensterumgebung_->TaschenrechnerZeigen();
  }
  void programmBeenden() override { p_.Beenden(); }

 private:
  Programm& p_;
};

// The results window shows a failed write and sets its caption itself.
class Programm::ErgebnisSpeichern final : public results::FallSpeichern {
 public:
  explicit ErgebnisSpeichern(Programm& p) : p_(p) {}
  // The second parameter is not used. The save runs as if started from the results window and
  // reports its flag and error text back.
  Ergebnis speichern(bool unter, const std::string&) override {
    const fallablauf::Speicherergebnis r = p_.ablauf_->Speichern(fallablauf::Speicherfenster::Ergebnis, unter);
    if (r.gespeichert()) {
      // The window sets its caption after this returns; its view takes a
      // new caption with the next window message.
      QTimer::singleShot(0, p_.kontext_.get(), [p = &p_] {
        // The results window may have closed before the timer fires.
        if (p->ergebnis_) p->ergebnis_->Fensternachricht.notify();
      });
    }
    return {r.gespeichert(), r.fehler};
  }

 private:
  Programm& p_;
};

// Unsaved changes of the case: the save question and the one save sequence.
class Programm::Aenderungen final : public UnsavedChanges {
 public:
  explicit Aenderungen(Programm& p) : p_(p) {}
  // Only the value 1 counts as a pending change.
  bool pending() const override { return p_.zustand_.programm.DatenGeaendert == 1; }
  bool resolve() override {
    const MessageAnswer antwort = p_.ports_.dialogs.message(
        {kAenderungenFrage, "", MessageIcon::Question, MessageButtons::YesNoCancel, MessageAnswer::Yes});
    switch (antwort) {
      case MessageAnswer::Yes:
        // A cancelled or failed save keeps the case and everything else.
        return p_.ablauf_ && p_.ablauf_->Speichern(fallablauf::Speicherfenster::Verdienst, false).gespeichert();
      case MessageAnswer::No:
        return true;
      // Cancel, or any other answer, stops the caller's action.
      default:
        return false;
    }
  }

 private:
  Programm& p_;
};

class Programm::AusgleichNachbarn final : public effects::AusgleichDienste {
 public:
  explicit AusgleichNachbarn(Programm& p) : p_(p) {}
  fallablauf::Speicherergebnis speichern(bool unter) override {
    return p_.ablauf_->Speichern(fallablauf::Speicherfenster::Auswirkung, unter);
  }
  std::string drucken(const std::string& auftragsname, effects::Auswirkungsbericht art) override {
    return p_.AuswirkungDrucken(auftragsname, art);
  }
  void taschenrechnerZeigen() override {
    if (p_.fensterumgebung_) p_.fensterumgebung_->TaschenrechnerZeigen();
  }
  bool rechnerprogrammStarten() override {
    // Uses the results window's configured program when that window exists, otherwise
    // `gnome-calculator`. It starts with no arguments, and only the launch's `ok` flag is
    // returned.
    const std::string programm = p_.ergebnis_ ? p_.ergebnis_->Rechnerprogramm : std::string("gnome-calculator");
    return p_.ports_.launcher.startProgram(programm, {}).ok;
  }
  void schliessen() override { p_.AusgleichSchliessen(); }

 private:
  Programm& p_;
};

namespace {

// The module names the statements print, as the benefit-module and main
// windows show them; the statements get them as plain texts.
printouts::Fenstertexte ModulnamenAus(const modules::Cafe& cafe, const std::string& verdienstCombo3) {
  printouts::Fenstertexte t;
  // Each entry of `t.SachLbl` takes the caption at the same index, so `cafe.SachLbl` needs at
  // least as many entries.
  for (std::size_t i = 0; i < t.SachLbl.size(); ++i) t.SachLbl[i] = cafe.SachLbl[i].caption();
  t.GutscheinTxT = cafe.GutscheinTxT.text();
  t.SonstHaushalt = cafe.SonstHaushalt.text();
  t.SonstBauTxt = cafe.SonstBauTxt.text();
  t.CafeCombo3 = cafe.Combo3.text();
  t.VerdienstCombo3 = verdienstCombo3;
  return t;
}

// This is called with the member `ports_`, not the constructor's parameter, so the pointers taken
// here stay valid for the life of `Programm`.
engine::LohnStartUmgebung StartUmgebung(Ports& ports, const fall::EinstellungsOrte& orte) {
  engine::LohnStartUmgebung u;
  u.uhr = &ports.clock;
  u.dialoge = &ports.dialogs;
  u.drucker = &ports.printers;
  u.bildschirm = &ports.screen;
  u.orte = {orte.Benutzerordner, orte.Programmordner, orte.Dokumentenordner};
  // Every start-up (and every profile it reads) runs the hidden opening of
  // the calculator's settings dialog, which sets case variables the engine
  // computes with.
  u.einstellungenVerborgenOeffnen = rechner::EinstellungenVerborgenOeffnen(ports.dialogs, ports.clock);
  return u;
}

}  // namespace

// Members are built in declaration order. `host_` reads `ports_` and `orte_`, both declared
// earlier, and each later step relies on the ones before it: `FallBefehleBinden` needs `ablauf_`,
// and `drucker_` takes `altesFormular_`.
Programm::Programm(Ports ports, fall::EinstellungsOrte orte)
    : ports_(ports),
      orte_(std::move(orte)),
      host_(std::make_unique<engine::LohnHost>(StartUmgebung(ports_, orte_))),
      schalter_(std::make_unique<EngineSchalter>(*host_)),
      kontext_(std::make_unique<QObject>()),
      eingabetaste_(std::make_unique<EingabetasteDrueckt>()) {
  // Every window asks through the same ports before the case is given up.
  aenderungen_ = std::make_unique<Aenderungen>(*this);
  // Set before any window model is given `ports_`, so every model sees the save question.
  ports_.unsaved = aenderungen_.get();
  verdienst_ = std::make_unique<mainwindow::Verdienst>(zustand_, ports_, *schalter_, orte_);
  verdienstNachbarn_ = std::make_unique<VerdienstNachbarn>(*this);
  verdienst_->setUmgebung(*verdienstNachbarn_);
  cafeNachbarn_ = std::make_unique<CafeNachbarn>(*this);
  hauptfenster_ = std::make_unique<fallablauf::VerdienstHauptfenster>(*verdienst_);
  cafe_ = std::make_unique<modules::Cafe>(zustand_, bausteine_, ports_, *cafeNachbarn_, cafeRechner_,
                                          modules::CafeOrte{orte_.Programmordner.string(), {}}, hauptfenster_.get());
  zugang_ = std::make_unique<fallablauf::CafeBausteinfenster>(*cafe_);
  mainwindow::UebergabeBinden(*verdienst_, *zugang_);
  // The engine and `cafe` join the main window's unload list here; the results window joins it per
  // run in `ErgebnisfensterAufbauen`.
  verdienst_->Entladeliste.Anmelden(mainwindow::Entladeplatz::Lohn, [this] { host_->entladen(); });
  verdienst_->Entladeliste.Anmelden(mainwindow::Entladeplatz::Cafe, [this] {
    // An already unloaded `cafe` is not unloaded again.
    if (!cafe_->entladen()) cafe_->Form_Unload(false);
  });
  treiberNachbarn_ = std::make_unique<TreiberNachbarn>(*this);
  treiber_ = std::make_unique<driver::Treiber>(ports_.dialogs, *treiberNachbarn_, &laufschritte_);
  ergebnisNachbarn_ = std::make_unique<ErgebnisNachbarn>(*this);
  ablauf_ = std::make_unique<fallablauf::Fallablauf>(
      *verdienst_, [this]() -> modules::Cafe& { return *cafe_; }, bausteine_, nebenwerte_);
  speichern_ = std::make_unique<ErgebnisSpeichern>(*this);
  ausgleichNachbarn_ = std::make_unique<AusgleichNachbarn>(*this);
  FallBefehleBinden();
  // Printed PDFs go where the cases go.
  druckziel_.pdfOrdner = [this] {
    // Read at print time, so a data or case folder changed later is the one used.
    return printouts::PdfOrdner{zustand_.programm.Datenordner, zustand_.programm.Falleordner};
  };
  altesFormular_ = std::make_unique<printouts::AltesFormularDrucker>(
      druckziel_, ports_.printers, ports_.files, ports_.dialogs, [this](const results::Druckvorlage& vorlage) {
        // Without a completed run, default-constructed inputs are printed.
        const driver::TreiberEingaben lauf = letzteEingaben_.value_or(driver::TreiberEingaben{});
        const mainwindow::Verdienst& v = *verdienst_;
        printouts::Hauptfenstertexte texte{v.StatusCash.listIndex(), v.StatusCash.text(), v.Combo3.text()};
        return printouts::AltesFormularSammeln(
            {vorlage, lauf, ergebnisse_, std::move(texte), fall::Datumstext(ports_.clock.today())});
      });
  auswirkungDrucker_ =
      std::make_unique<effects::AuswirkungDrucker>(druckziel_, ports_.printers, ports_.files, ports_.dialogs);
  drucker_ = std::make_unique<printouts::NachweisDrucker>(
      druckziel_, ports_.printers, ports_.files, ports_.dialogs,
      [this](const results::Druckvorlage& vorlage) { return NachweisdatenFuer(vorlage); }, altesFormular_.get());
}

printouts::Nachweisdaten Programm::NachweisdatenFuer(const results::Druckvorlage& vorlage) const {
  // The window exists only after a completed run, whose inputs are kept.
  const driver::TreiberEingaben lauf = letzteEingaben_.value_or(driver::TreiberEingaben{});
  // `BausteinAnzahlKosten` is taken from the stored rows and the consultation date from the case
  // state.
  return printouts::NachweisdatenSammeln({vorlage, bausteine_, lauf, ergebnisse_,
                                          ModulnamenAus(*cafe_, verdienst_->Combo3.text()),
                                          ergebnisse_.Bausteine.BausteinAnzahlKosten, zustand_.fall.Beratungsdatum});
}

std::string Programm::AuswirkungDrucken(const std::string& auftragsname, effects::Auswirkungsbericht art) {
  // Without an open effects window nothing is printed and an empty text is returned.
  if (!ausgleich_) return {};
  effects::AuswirkungBerichtQuellen q;
  if (ergebnis_) {
    // The window the effects were opened from; it stays while they are open.
    q.ErgebnisKundenName = ergebnis_->KundenName.caption();
    q.LogoBild = ergebnis_->LogoPfad;
    q.LogoSeitenverhaeltnis = ergebnis_->Werte().LogoSeitenverhaeltnis;
  }
  q.StatusIndex = verdienst_->StatusCash.listIndex();
  q.StatusText = verdienst_->StatusCash.text();
  q.ALVAktiv = bausteine_.ALVAktiv;
  q.ALVLeistung = bausteine_.ALVLeistung;
  q.KTGAktiv = bausteine_.KTGAktiv;
  q.KTGLeistung = bausteine_.KTGLeistung;
  q.Heute = fall::Datumstext(ports_.clock.today());
  // The report is gathered from the effects model and `q`, then printed under `auftragsname`; the
  // printer's text is returned as it is.
  return auswirkungDrucker_->drucken(effects::AuswirkungBerichtSammeln(*ausgleich_, q), art, auftragsname);
}

// Resetting `kontext_` first cancels pending deferred deletions and notifications, so none of them
// fires into a half-destroyed object. After that each view goes before its model: the effects and
// results views here, the parked windows through `AlteFensterLoeschen`, and `cafe_`, `verdienst_`
// and `ergebnis_` later along with the other members.
Programm::~Programm() {
  // Views before their models.
  kontext_.reset();
  ausgleichFenster_.reset();
  ausgleich_.reset();
  ergebnisFenster_.reset();
  AlteFensterLoeschen();
  cafeFenster_.reset();
  verdienstFenster_.reset();
}

// The views are created only after the start procedure accepts, so `verdienstFenster()` and
// `cafeFenster()` are valid only once `starten` has returned true.
bool Programm::starten() {
  if (!mainwindow::Programmstart(zustand_.programm, *verdienst_)) return false;
  verdienstFenster_ = std::make_unique<qtview::VerdienstFenster>(*verdienst_);
  cafeFenster_ = std::make_unique<qtview::CafeFenster>(*cafe_);
  return true;
}

void Programm::FallBefehleBinden() {
  mainwindow::Verdienst& v = *verdienst_;
  // Index 0 saves under the current name; index 1 saves under a new one.
  v.mnuSpeichern[0].onClick = [this] { ablauf_->Speichern(fallablauf::Speicherfenster::Verdienst, false); };
  v.mnuSpeichern[1].onClick = [this] { ablauf_->Speichern(fallablauf::Speicherfenster::Verdienst, true); };
  v.mnuLaden.onClick = [this] { ablauf_->Laden(); };
  v.mnuImpNet.onClick = [this] { ablauf_->ProfilImportieren(); };
  v.mnuMitImport.onClick = [this] { ablauf_->MitarbeiterImportieren(); };
  v.mnuNeueBerSach.onClick = [this] { ablauf_->EintraegeLoeschen(); };
  v.Command1[2].onClick = [this] { ablauf_->EintraegeLoeschen(); };
  // Both copy commands put the case sequence's text on the clipboard.
  v.mnuKopf.onClick = [this] { ports_.clipboard.setText(ablauf_->WertereiheKoepfeKopieren()); };
  v.mnuReiheKop.onClick = [this] { ports_.clipboard.setText(ablauf_->WertereiheKopieren()); };
}

void Programm::setFensterumgebung(mainwindow::VerdienstUmgebung& umgebung) {
  fensterumgebung_ = &umgebung;
}

void Programm::EinstellungenZeigen(int registerkarte) {
  qtview::QtBildleser bilder;
  // A fresh model for each opening; it lives only while the modal dialog below runs.
  settings::VVLEinst modell(zustand_, ports_, bilder, orte_);
  // Closing either way shows the opener again.
  modell.beimEntladen = [this] {
    // A `RueckkehrFenster` of 1 shows the main window again and 2 shows `cafe`; any other value
    // shows neither.
    const int rueckkehr = zustand_.programm.RueckkehrFenster;
    if (rueckkehr == 1) verdienst_->Form.setVisible(true);
    if (rueckkehr == 2) cafe_->Zeigen();
  };
  modell.ScheckOptSetzen = [this](int sachEssenBlenden) {
    // A nonzero value selects option 1 and disables option 0; zero re-enables option 0 and leaves
    // the selection as it is.
    if (sachEssenBlenden != 0) {
      cafe_->ScheckOpt.select(1);
      cafe_->ScheckOpt[0].setEnabled(false);
    } else {
      cafe_->ScheckOpt[0].setEnabled(true);
    }
  };
  modell.Laden();
  // A negative tab, for example -1, opens tab 0.
  qtview::EinstellungenZeigen(modell, zustand_.programm.ProduktName, registerkarte < 0 ? 0 : registerkarte,
                              QApplication::activeWindow(), qtview::VerdienstFenster::programmsymbol());
}

void Programm::setBausteinRechner(modules::BausteinRechner& rechner) { cafe_->setRechner(rechner); }

void Programm::Hinweis(const std::string& text) {
  // An information box with the product name as its title and a single OK button.
  ports_.dialogs.message({text, zustand_.programm.ProduktName, MessageIcon::Information, MessageButtons::Ok,
                          MessageAnswer::Ok});
}

void Programm::Ergebnisdarstellung() {
  if (laufendeEingaben_ != nullptr) return;  // a run is in progress
  // Gathers the driver's inputs from the case state, the module state, the side values and both
  // windows.
  driver::TreiberEingaben e = TreiberEingabenAus(zustand_, bausteine_, nebenwerte_, *verdienst_, *cafe_);
  engine::LohnFormular* formular = nullptr;
  try {
    // Getting the form may start the engine; an aborted start is reported and no run happens.
    formular = &host_->formular();
  } catch (const engine::StartAbgebrochen& abbruch) {
    Hinweis(std::string("Der Rechenkern konnte nicht gestartet werden: ") + abbruch.what());
    return;
  }
  driver::LohnMotor motor(*formular);
  // Points at the local inputs only for the duration of the click, so that
  // `ErgebnisfensterAufbauen`, called back by the driver, can read them. An exception clears the
  // pointer before rethrowing, so the guard above never stays set.
  laufendeEingaben_ = &e;
  try {
    treiber_->Command1_Click(2, e, ergebnisse_, motor);
  } catch (...) {
    laufendeEingaben_ = nullptr;
    throw;
  }
  laufendeEingaben_ = nullptr;
  // The driver's changed values are written back into the shared state after the run.
  TreiberWerteZurueck(e, zustand_, bausteine_, nebenwerte_);
}

void Programm::ErgebnisfensterAufbauen() {
  if (ergebnis_) {
    // A new run replaces the window of the last one.
    verdienst_->Entladeliste.Abmelden(ergebnisToken_);
    ergebnisFenster_.reset();
    ergebnis_.reset();
  }
  if (laufendeEingaben_) {
    // The run has ended: the window reads the values it left (the add-on rate
    // set back, the data folder restored).
    TreiberWerteZurueck(*laufendeEingaben_, zustand_, bausteine_, nebenwerte_);
    letzteEingaben_ = *laufendeEingaben_;
  }
  // Uses the case of the last completed run, or the case of default inputs when no run has
  // completed.
  const fall::FallZustand fall = letzteEingaben_ ? letzteEingaben_->fall : driver::TreiberEingaben().fall;
  const results::Hauptfenstertexte texte{verdienst_->KundenVorname.text(), verdienst_->KundenName.text(),
                                         verdienst_->Combo3.text()};
  ergebnis_ = std::make_unique<results::ErgebnisForm>(zustand_, bausteine_, ergebnisWerte_, ports_,
                                                      results::ErgebnisDienste{*speichern_, *drucker_,
                                                                               *ergebnisNachbarn_});
  ergebnisFenster_ = std::make_unique<results::ErgebnisFenster>(*ergebnis_);
  // Registered so the main window's unload closes it; the token lets a later close or replacement
  // remove exactly this entry.
  ergebnisToken_ = verdienst_->Entladeliste.Anmelden(mainwindow::Entladeplatz::ErgebnisForm,
                                                     [this] { ErgebnisfensterSchliessen(); });
  // Loaded only after its view exists, from the stored rows, the run's case and the main window's
  // names.
  ergebnis_->Form_Load(results::UebergabeAusLauf(ergebnisse_, fall, texte));
}

void Programm::ErgebnisfensterSchliessen() {
  if (!ergebnis_) return;
  // Removed from the unload list first, so a later unload of the main window does not close it a
  // second time.
  verdienst_->Entladeliste.Abmelden(ergebnisToken_);
  ergebnisFenster_->entladen();
  // The window may be inside one of its own handlers: it goes once they return.
  alteFenster_.push_back(std::move(ergebnisFenster_));
  alteModelle_.push_back(std::move(ergebnis_));
  // Several closes before the event loop turns pile up in the vectors, and one deletion clears
  // them all; `kontext_` cancels that deletion if the program goes first.
  QTimer::singleShot(0, kontext_.get(), [this] { AlteFensterLoeschen(); });
}

void Programm::AlteFensterLoeschen() {
  // Effects windows go before results windows, and within each pair the views go before their
  // models.
  alteAusgleichFenster_.clear();
  alteAusgleiche_.clear();
  alteFenster_.clear();
  alteModelle_.clear();
}

bool Programm::AuswirkungOeffnen() {
  fall::FallZustand& f = zustand_.fall;
  // A birth date without a readable year opens nothing and returns false.
  if (!effects::GeburtsjahrAusDatum(f.KundeGeburtsdatum)) return false;
  if (ausgleich_) {
    // A second press: the same window, unchanged, in front.
    ausgleichFenster_->show();
    ausgleichFenster_->raise();
    ausgleichFenster_->activateWindow();
    return true;
  }
  // Without a results window or a completed run there is nothing to compute, so this returns true
  // and nothing opens.
  if (!ergebnis_ || !letzteEingaben_) return true;
  engine::LohnZustand* lohn = nullptr;
  try {
    // Reads the engine's state, which may start the engine; an aborted start is reported.
    lohn = &host_->zustand();
  } catch (const engine::StartAbgebrochen& abbruch) {
    Hinweis(std::string("Der Rechenkern konnte nicht gestartet werden: ") + abbruch.what());
    return true;
  }
  const effects::Personenwerte person{f.KundeGeburtsdatum, f.PVKinderKennung, f.PVZuschlagSatz};
  const effects::SVAuswirkungEingaben eingaben = effects::EingabenAusLauf(
      *letzteEingaben_, ergebnisse_, *lohn, person, {ergebnisWerte_.KGNettoVorher, ergebnisWerte_.KGNettoNachher});
  // The previous record goes in, and `svWerte_` is replaced only after a result without error.
  const effects::SVAuswirkungErgebnis r = effects::SVAuswirkungBerechnen(eingaben, lohn->tabellen, svWerte_);
  if (r.status == effects::SVAuswirkungStatus::KeinGeburtsdatum) return false;
  if (r.status == effects::SVAuswirkungStatus::Fehler) {
    Hinweis(r.meldung);
    return true;
  }
  svWerte_ = r.werte;

  results::ErgebnisForm& e = *ergebnis_;
  effects::AusgleichKopf kopf;
  kopf.KundenVorname = verdienst_->KundenVorname.text();
  kopf.KundenName = verdienst_->KundenName.text();
  // The header takes the results window's label captions as they are shown.
  kopf.GKVsatz = e.GKVsatz.caption();
  kopf.Kirchsatz = e.Kirchsatz.caption();
  kopf.StFrLbl = e.StFrLbl.caption();
  kopf.StFreibetrVV = e.StFreibetrVV.caption();
  kopf.GeldWLbl = e.GeldWLbl.caption();
  kopf.BAVANBetrag = bausteine_.BAVANBetrag;
  kopf.BAVAGBetrag = bausteine_.BAVAGBetrag;
  ausgleich_ = std::make_unique<effects::Ausgleich>(zustand_, bavWerte_, svWerte_, kopf, ports_.dialogs,
                                                    *ausgleichNachbarn_);
  ausgleichFenster_ = std::make_unique<effects::AusgleichFenster>(*ausgleich_);
  if (verdienstFenster_) ausgleichFenster_->setWindowIcon(verdienstFenster_->windowIcon());
  ausgleich_->Form_Load();

  effects::AusgleichGeometrieEingaben g;
  g.FensterGross = zustand_.einstellungen.FensterGross;
  const ScreenInfo schirm = ports_.screen.primary();
  // The screen height in pixels times the port's factor; for example, 1080 pixels at 15 twips per
  // pixel give 16200.
  g.Bildschirmhoehe = static_cast<int>(schirm.heightPx * schirm.twipsPerPixelX());
  if (ergebnisFenster_) {
    const QRect r = ergebnisFenster_->frameGeometry();
    // Each frame coordinate is multiplied by 15; for example, a frame 100 pixels from the left
    // gives 1500.
    g.ErgebnisLinks = r.left() * 15;
    g.ErgebnisOben = r.top() * 15;
    g.ErgebnisHoehe = r.height() * 15;
  }
  g.ErgebnisFensterTop = zustand_.programm.ErgebnisFensterTop;
  g.ErgebnisFensterLeft = ergebnisWerte_.ErgebnisFensterLeft;
  // True when the settings hold no small-print text.
  g.KleindruckLeer = zustand_.einstellungen.VersAusglText.empty();
  ausgleichFenster_->Platzieren(effects::AusgleichGeometrieBerechnen(g));
  ausgleichFenster_->show();
  return true;
}

void Programm::AusgleichSchliessen() {
  if (!ausgleich_) return;
  // Unloaded now and deleted on the next event-loop turn, like a closed results window.
  ausgleichFenster_->entladen();
  // The window may be inside one of its own handlers: it goes once they return.
  alteAusgleichFenster_.push_back(std::move(ausgleichFenster_));
  alteAusgleiche_.push_back(std::move(ausgleich_));
  QTimer::singleShot(0, kontext_.get(), [this] { AlteFensterLoeschen(); });
}

void Programm::DruckerwahlZeigen() {
  // Code 3: the results window is shown again when the choice closes.
  printouts::Druckerauswahl auswahl(ports_.printers, ports_.dialogs, druckziel_, 3, [this] {
    if (ergebnis_) ergebnis_->Form.setVisible(true);
  });
  // Shown at scale 1.0, with the results window's view as parent, or a null parent when no results
  // window is open.
  printouts::DruckerauswahlZeigen(auswahl, 1.0, ergebnisFenster_.get());
}

void Programm::Beenden() {
  // If the main window is already unloaded there is nothing to do. Otherwise its unload works
  // through its list (engine, `cafe`, results window) and finishes with `Programmende`.
  if (!verdienst_->entladen()) verdienst_->Form_Unload();
}

}  // namespace mv::app
