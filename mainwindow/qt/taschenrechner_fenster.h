#pragma once
// The Qt view of the pocket calculator and the one place that opens it.
//
// `TaschenrechnerFenster` shows a `Taschenrechner` model and forwards the
// user's clicks; it owns its model, so the calculator's state ends with the
// window. The layout is in twips, scaled as a whole by the model's zoom.
//
// `TaschenrechnerVerwaltung` opens the calculator modeless from any window's
// calculator button: a first call loads it, a later call brings the open
// window to the front with its readout as it is. While open, it stands in the
// program's unload order; it leaves the order when it is closed.
#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <unordered_map>

#include "mainwindow/fensterverzeichnis.h"
#include "mainwindow/taschenrechner.h"
#include "platform/change_notifier.h"

class QAction;

namespace mv::qtview {

class Bindungen;

class TaschenrechnerFenster : public QMainWindow {
 public:
  explicit TaschenrechnerFenster(std::unique_ptr<mainwindow::Taschenrechner> modell, QWidget* parent = nullptr);
  ~TaschenrechnerFenster() override;
  TaschenrechnerFenster(const TaschenrechnerFenster&) = delete;
  TaschenrechnerFenster& operator=(const TaschenrechnerFenster&) = delete;

  mainwindow::Taschenrechner& modell() { return *m_; }
  QWidget* widgetFuer(const Control& control) const;
  QAction* kopieren() const { return kopieren_; }
  // Runs once when the model has unloaded (the window is then closed and deleted).
  std::function<void()> beimEntladen;

 protected:
  void closeEvent(QCloseEvent* ereignis) override;
  void moveEvent(QMoveEvent* ereignis) override;
  // The keyboard as the buttons: digits, "," or ".", the operators, "%",
  // Enter or "=" for the result, Escape for "C", Delete for "CE".
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void spiegeln();
  void anordnen();

  std::unique_ptr<mainwindow::Taschenrechner> m_;
  Bindungen* bindungen_ = nullptr;
  QWidget* flaeche_ = nullptr;
  QAction* kopieren_ = nullptr;
  struct Platz {
    QWidget* widget;
    int x, y, breite, hoehe;  // twips at zoom 1
  };
  std::vector<Platz> plaetze_;
  std::unordered_map<const Control*, QWidget*> widgets_;
  double faktor_ = 0;
  bool entladenGemeldet_ = false;
  bool platziert_ = false;
  ChangeNotifier::Token token_ = 0;
};

class TaschenrechnerVerwaltung {
 public:
  TaschenrechnerVerwaltung(fall::ProgrammZustand& programm, const fall::Einstellungen& einstellungen,
                           Ports ports, mainwindow::Fensterverzeichnis& verzeichnis, QIcon symbol = {});
  ~TaschenrechnerVerwaltung();
  TaschenrechnerVerwaltung(const TaschenrechnerVerwaltung&) = delete;
  TaschenrechnerVerwaltung& operator=(const TaschenrechnerVerwaltung&) = delete;

  void Zeigen();
  // Unloads an open calculator (its place is remembered).
  void Entladen();
  // The open window, null while none is open.
  TaschenrechnerFenster* fenster() const { return fenster_; }

 private:
  fall::ProgrammZustand& p_;
  const fall::Einstellungen& e_;
  Ports ports_;
  mainwindow::Fensterverzeichnis& verzeichnis_;
  QIcon symbol_;
  QPointer<TaschenrechnerFenster> fenster_;
  mainwindow::Fensterverzeichnis::Token token_ = 0;
};

}  // namespace mv::qtview
