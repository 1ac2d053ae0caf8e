#pragma once
// The Qt view of the calculator window: toolbar, menu bar, work area with the
// engine's own input controls and result panels, chart, banknote, extended
// view with clock and gauges, comment box and status line. It mirrors the
// window model (calculator/fenster/rechnerfenster.h) and the engine form
// (engine/lohn_formular.h) and forwards the user's input to them; it
// computes nothing.
//
// Policies:
//  - Input controls are bound to the engine form's controls; a user's input
//    runs the form's handlers, which calculate. The panels are refreshed once
//    after the handlers have finished (deferred to the event loop, or at once
//    with aktualisieren()).
//  - Heights of toolbar, work area, comment box and status line come from the
//    model in twips (15 twips a pixel), times 1.5 while the window is enlarged.
//  - The view's windows (settings dialog, information windows) open through
//    QtRechnerDienste, which the executable hands to the model.
#include <QDialog>
#include <QMainWindow>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "calculator/comparisons/vergleichsspalten.h"
#include "calculator/fenster/rechnerfenster.h"
#include "calculator/tabelle/tabelle_ausgabe.h"
#include "engine/einstellungen_laden.h"
#include "fall/einstellungen.h"
#include "fall/fall_zustand.h"
#include "mainwindow/fensterverzeichnis.h"
#include "printouts/druckerauswahl.h"

class QAction;
class QIcon;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QTabBar;
class QToolButton;

namespace mv::qtview {
class Bindungen;
class TaschenrechnerVerwaltung;
}

namespace mv::rechnerfenster {

class Tortengrafik;
class Banknote;
class Uhr;

// The windows the model asks for, shown as Qt dialogs.
class QtRechnerDienste : public RechnerDienste {
 public:
  QtRechnerDienste(engine::LohnFormular& form, const engine::EngineEinstellungen& einstellungen, Ports ports);
  ~QtRechnerDienste() override;
  void setEltern(QWidget* eltern) { eltern_ = eltern; }
  // The window state whose enlargement the information window follows.
  void setFensterzustand(const engine::LohnFensterzustand* fenster) { fenster_ = fenster; }
  // Runs once the calculator window should close (the executable quits).
  std::function<void()> beenden;

  void EinstellungenZeigen(std::optional<int> tab, const std::string& titel) override;
  void InfoZeigen() override;
  void KrankenkassenZeigen() override;
  void FaqZeigen() override;
  void TaschenrechnerZeigen() override;
  void WebseiteOeffnen(const std::string& adresse) override;
  void ImmerObenSetzen(bool an) override;
  void Beenden() override;
  void TabelleZeigen() override;
  void FensterbildKopieren() override;
  void FensterbildSpeichern() override;
  void DiagrammKopieren(int format) override;
  void VorherNachherZeigen() override;
  bool VarianteZeigen(const std::string& name, int maustaste) override;
  rechner::Druckwahl DruckoptionenZeigen(const rechner::Druckwahl& bisher) override;
  bool BlattVorschauZeigen(bool stil) override;
  void BlattDrucken(bool stil) override;
  void DruckerWaehlen() override;
  void BlattExportieren() override;

  // The calculator's case data the result page prints (letterhead, comment,
  // extent, its line table); without it the page cannot be made.
  void setRechnerDaten(engine::RechnerDaten* daten) { daten_ = daten; }
  // Where the result page prints for this run of the program.
  printouts::Druckziel& druckziel() { return druckziel_; }

  // The start values (footer of the printed table); the calculator's status
  // line (hints of the table window); the printer of the table (null: none).
  void setStartwerte(const engine::LohnStartwerte* werte) { startwerte_ = werte; }
  std::function<void(const std::string&)> status;
  calc::TabellenDrucker* tabellenDrucker = nullptr;

  // The pocket calculator once opened (null before), for tests.
  qtview::TaschenrechnerVerwaltung* taschenrechner() const { return taschenrechner_.get(); }

  // The information window open at the moment, for tests (null when none).
  QDialog* offenesFenster() const { return offen_; }
  // Called with every modal window just before it runs (tests close it).
  std::function<void(QDialog&)> beiModal;
  // The settings file the comparison keeps its last choice in.
  std::string einstellungsdatei;

 private:
  void Modal(QDialog& fenster);
  // The page's frame; nullopt (and said so) without the calculator's data.
  std::optional<rechner::BlattRahmen> Blattrahmen(bool stil);
  engine::LohnFormular& form_;
  const engine::EngineEinstellungen& einstellungen_;
  Ports ports_;
  QWidget* eltern_ = nullptr;
  const engine::LohnFensterzustand* fenster_ = nullptr;
  const engine::LohnStartwerte* startwerte_ = nullptr;
  QDialog* offen_ = nullptr;
  std::unique_ptr<rechner::Vergleichsspalten> spalten_;  // the comparison's columns, one per window
  std::string vergleichsEingabe_;  // the amount of the last variant comparison
  engine::RechnerDaten* daten_ = nullptr;
  printouts::Druckziel druckziel_;
  // The pocket calculator's own program state and settings: its place while
  // this window lives, its zoom with the enlarged window.
  fall::ProgrammZustand taschenrechnerZustand_;
  fall::Einstellungen taschenrechnerEinstellungen_;
  mainwindow::Fensterverzeichnis taschenrechnerVerzeichnis_;
  std::unique_ptr<qtview::TaschenrechnerVerwaltung> taschenrechner_;
};

// `Form2`: the information window with its five tabs.
class InfoFenster : public QDialog {
 public:
  // `rechnerTitel`: the calculator's title text, the window's heading.
  InfoFenster(int jahrescode, bool vergroessert, const std::string& rechnerTitel, QWidget* eltern = nullptr);
  QLabel* text() const { return text_; }
  void ReiterWaehlen(int reiter);

 protected:
  // A click on the icon closes the window as the OK button does.
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QLabel* text_;
  QTabBar* reiter_;
};

// `Form1`: the uniform statutory health-insurance rate.
class KrankenkassenFenster : public QDialog {
 public:
  KrankenkassenFenster(float kvAllgSatz, QWidget* eltern = nullptr);
};

// The window of frequently asked questions.
class FaqFenster : public QDialog {
 public:
  explicit FaqFenster(QWidget* eltern = nullptr);
};

class RechnerAnsichtQt : public QMainWindow {
 public:
  RechnerAnsichtQt(Rechnerfenster& modell, engine::RechnerDaten& daten, const Clock& uhr, QWidget* eltern = nullptr);
  ~RechnerAnsichtQt() override;

  Rechnerfenster& modell() { return modell_; }
  // The calculator's program symbol (window and desktop icon).
  static QIcon programmsymbol();
  // Brings every widget in line with the model and the engine at once.
  void aktualisieren();
  // Runs at the end of every refresh (the link service reports changed items).
  std::function<void()> nachAktualisieren;

  // Widgets for tests and the screenshot tool.
  QWidget* widget(const Control& control) const;
  QLabel* panel(int euroIndex) const { return panels_[static_cast<std::size_t>(euroIndex)]; }
  QAction* aktion(const std::string& name) const;
  QToolButton* knopf(int index) const { return knoepfe_[static_cast<std::size_t>(index)]; }
  QWidget* toolbar() const { return toolbar_; }
  QLabel* statuszeile() const { return status_; }
  QWidget* abdeckung() const { return abdeckung_; }
  QWidget* erweitert() const { return erweitert_; }
  Tortengrafik* torte() const { return torte_; }
  QWidget* euroKnopf() const;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  void dragEnterEvent(QDragEnterEvent* ereignis) override;
  void dropEvent(QDropEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void MenuesAufbauen();
  void ToolbarAufbauen();
  QWidget* ArbeitsflaecheAufbauen();
  QWidget* EingabenAufbauen();
  QWidget* ErgebnisseAufbauen();
  QWidget* MitteAufbauen();
  QLabel* Feld(int euroIndex, Panel art, Element hinweis);
  void Hinweisfeld(QWidget* w, Element hinweis);
  bool ToolbarZwischenraum(QEvent* e) const;
  // Takes what was typed into the spin boxes and not yet confirmed.
  void EingabenUebernehmen();
  void Planen();
  void Farben();
  void Layout();

  Rechnerfenster& modell_;
  engine::RechnerDaten& daten_;
  const Clock& uhr_;
  std::unique_ptr<qtview::Bindungen> b_;
  ChangeNotifier formAenderungen_;
  std::vector<Control*> gemeldet_;        // engine controls that announce to formAenderungen_
  std::vector<OptionGroup*> gemeldeteGruppen_;
  std::vector<std::function<void()>> abmelden_;  // own bindings of scroll bars and option lists
  std::vector<ChangeNotifier::Token> tokens_;
  bool geplant_ = false;

  std::map<std::string, QAction*> aktionen_;
  std::array<QToolButton*, kKnoepfe> knoepfe_{};
  std::array<QLabel*, kEuroTexte> panels_{};
  std::map<QObject*, std::pair<Panel, Element>> panelArten_;
  std::map<QObject*, Element> hinweise_;
  std::map<const Control*, QWidget*> widgets_;
  QWidget* toolbar_ = nullptr;
  QWidget* bild1_ = nullptr;
  QLabel* status_ = nullptr;
  QPlainTextEdit* kommentar_ = nullptr;
  std::string kommentarGezeigt_ = "\x01";   // the comment the box was last given (none yet)
  QLineEdit* id_ = nullptr;
  std::vector<QSpinBox*> drehfelder_;        // month, gross and hundredths
  double faktor_ = 1.0;                      // the enlargement the layout was last made for
  QSize normalGroesse_;                      // the window's size before the enlargement
  QWidget* abdeckung_ = nullptr;
  QWidget* erweitert_ = nullptr;
  Tortengrafik* torte_ = nullptr;
  Banknote* banknote_ = nullptr;
  QWidget* check1_ = nullptr;
  Uhr* uhrwerk_ = nullptr;
  QLabel* digZeit_ = nullptr;
  QLabel* krankBei_ = nullptr;
  QLabel* command1Label_ = nullptr;
  QToolButton* command1_ = nullptr;
  QLabel* bezeichnung16_ = nullptr;
  QLabel* einmalKopf_ = nullptr;  // heading of the one-off payment column
  QProgressBar* nifto11_ = nullptr;
  QProgressBar* nifto22_ = nullptr;
  std::map<std::string, QLabel*> freibetraege_;
  std::array<QLabel*, 4> svBezeichnungen_{};
  QToolButton* euro_ = nullptr;
};

}  // namespace mv::rechnerfenster
