#pragma once
// The Qt view of the main input window `Verdienst`: a QMainWindow that shows
// the model's controls and forwards the user's input to them. It decides
// nothing: every value, caption, enabled and visible state, the hints in the
// status line, the key filters of the numeric boxes, the zoom factor and the
// focus after a refused entry come from the model.
//
// Layout: the window's inner area is laid out in twips (1440 per inch, 15 per
// pixel at 96 dpi) and scaled as a whole by the model's zoom factor, fonts
// included, as the original's resize control did. The two date boxes take
// their widths and font size from the model.
//
// Closing: a close from the window's title bar, its system menu or Alt+F4
// (a close event the desktop sends) asks the model whether the program may
// end; a close from code asks nothing. Activating the window tells the model,
// which sets the title again. A click on the status line opens the about box.
//
// The model must outlive the view.
#include <QMainWindow>
#include <array>
#include <unordered_map>
#include <vector>

#include "mainwindow/verdienst.h"
#include "platform/change_notifier.h"

class QAction;
class QCloseEvent;
class QIcon;
class QLabel;
class QWidget;

namespace mv::qtview {

class Bindungen;

class VerdienstFenster : public QMainWindow {
 public:
  explicit VerdienstFenster(mainwindow::Verdienst& modell, QWidget* parent = nullptr);
  ~VerdienstFenster() override;
  VerdienstFenster(const VerdienstFenster&) = delete;
  VerdienstFenster& operator=(const VerdienstFenster&) = delete;

  // The widget that shows a control (null for a control without one).
  QWidget* widgetFuer(const Control& control) const;
  // The menu entry of a control of the menus.
  QAction* aktionFuer(const MenuItem& eintrag) const;
  // The inner area (below the menu bar) that holds the controls.
  QWidget* flaeche() const { return flaeche_; }
  // The program's icon, also for the windows opened from this one.
  static QIcon programmsymbol();

 protected:
  void closeEvent(QCloseEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  struct Platz {
    QWidget* widget;
    int x, y, breite, hoehe;  // twips at zoom 1
  };

  void aufbauen();
  void menuesAufbauen();
  void platz(QWidget* widget, int x, int y, int breite, int hoehe);
  void merke(const Control& control, QWidget* widget);
  void fensterSpiegeln();
  void anordnen();

  mainwindow::Verdienst& m_;
  Bindungen* bindungen_ = nullptr;
  QWidget* flaeche_ = nullptr;
  std::vector<Platz> plaetze_;
  std::unordered_map<const Control*, QWidget*> widgets_;
  std::unordered_map<const MenuItem*, QAction*> aktionen_;
  QWidget* statuszeile_ = nullptr;
  std::unordered_map<const QObject*, Label*> beschriftungen_;  // labels with their own hints
  std::vector<QWidget*> datumsfelder_;        // Geburtsdatum, EintrittsDatum (caption label, box)
  std::vector<QWidget*> datumsbeschriftungen_;
  double faktor_ = 0;
  std::array<int, 6> masse_{};  // date-box and flat-tax-list sizes last laid out
  int links_ = -1;               // window position last taken from the model, twips
  int oben_ = -1;
  ChangeNotifier::Token fensterToken_ = 0;
};

}  // namespace mv::qtview
