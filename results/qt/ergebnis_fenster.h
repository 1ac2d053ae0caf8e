#pragma once
// The Qt view of the results window: labels at the window's twips positions
// (scaled for an enlarged window), the chart, buttons, menu and status line.
// It mirrors the model's controls and forwards the user's input to them;
// every decision is the model's.
#include <QMainWindow>
#include <functional>
#include <vector>

#include "platform/change_notifier.h"
#include "results/ergebnis_form.h"

class QLabel;
class QFrame;

namespace mv::results {

class DiagrammAnsicht;

class ErgebnisFenster : public QMainWindow {
 public:
  // The model outlives the view. Build the view before or after the model's
  // load: it takes the state it finds and follows every later change.
  explicit ErgebnisFenster(ErgebnisForm& modell, QWidget* parent = nullptr);
  ~ErgebnisFenster() override;

  // Closing by the program (back to the inputs, "Schließen", the end of the
  // program): nothing is asked, the model's unload runs.
  void entladen();

  DiagrammAnsicht& diagramm() { return *diagramm_; }
  QWidget& flaeche() { return *flaeche_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  int px(double twips) const;
  QRect Ort(int links, int oben, int breite, int hoehe) const;
  QLabel* Beschriftung(Label& control, QRect ort, bool mitHintergrund, Qt::Alignment ausrichtung, bool rahmen = false);
  void Folgen(Control& control, QWidget* widget, std::function<void()> aktualisieren);
  void MenueAufbauen();
  void TabelleAufbauen();
  void KopfAufbauen();
  void SeiteAufbauen();
  void FensterAktualisieren();
  void LogoLaden();

  ErgebnisForm& m_;
  QWidget* flaeche_ = nullptr;
  DiagrammAnsicht* diagramm_ = nullptr;
  QFrame* gehtnicht_ = nullptr;
  QLabel* logo_ = nullptr;
  std::string geladenesLogo_;  // the logo file read into `logo_`
  std::vector<std::pair<Control*, ChangeNotifier::Token>> abos_;
  ChangeNotifier::Token fensterAbo_ = 0;
  std::vector<std::pair<QObject*, Control*>> hinweise_;
  std::vector<std::function<void()>> alleAktualisieren_;
  bool vomProgramm_ = false;
  bool entladen_ = false;
};

}  // namespace mv::results
