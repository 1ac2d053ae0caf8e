#pragma once
// The Qt view of the benefit-module window `cafe`: a QMainWindow with the
// four tabs of the model, its menus, footer buttons and status panel. It
// decides nothing: values, captions, colours, enabling and visibility, the
// hints, the key filters, the focus after a refused entry and the window's
// caption, place and visibility come from the model; the user's input goes
// to the model's controls and focus events.
//
// Activation: the model activates itself when it shows the window; the view
// forwards a later activation (the user clicking into the window from
// another one) as `Form_Activate`. The close box asks the model.
//
// The model must outlive the view.
#include <QMainWindow>
#include <unordered_map>

#include "modules/cafe.h"
#include "platform/change_notifier.h"

class QAction;
class QGridLayout;
class QLabel;
class QTabWidget;
class QWidget;

namespace mv::qtview {

class Bindungen;

class CafeFenster : public QMainWindow {
 public:
  explicit CafeFenster(modules::Cafe& modell, QWidget* parent = nullptr);
  ~CafeFenster() override;
  CafeFenster(const CafeFenster&) = delete;
  CafeFenster& operator=(const CafeFenster&) = delete;

  // The widget that shows a control (null for a control without one).
  QWidget* widgetFuer(const Control& control) const;
  QAction* aktionFuer(const MenuItem& eintrag) const;
  QTabWidget* reiter() const { return reiter_; }
  QTabWidget* innereReiter() const { return innereReiter_; }

 protected:
  bool event(QEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void aufbauen();
  QWidget* bavReiter();
  QWidget* bausteinReiter();
  QWidget* sonstigesReiter();
  QWidget* bkvReiter();
  void menuesAufbauen();
  // A numeric box with its check mark and unit; `mitListe` for boxes with a list.
  QWidget* zahl(modules::Zahlfeld& feld, bool mitListe = false);
  QLabel* text(Label& label);
  QLabel* fest(const QString& text);
  void registerBinden(modules::Registerleiste& leiste, QTabWidget* widget);
  void merke(const Control& control, QWidget* widget);
  void fensterSpiegeln();

  modules::Cafe& m_;
  Bindungen* bindungen_ = nullptr;
  QWidget* lager_ = nullptr;
  QTabWidget* reiter_ = nullptr;
  QTabWidget* innereReiter_ = nullptr;
  std::unordered_map<const Control*, QWidget*> widgets_;
  std::unordered_map<const MenuItem*, QAction*> aktionen_;
  ChangeNotifier::Token fensterToken_ = 0;
  bool selbstGezeigt_ = false;  // the next activation is the model's own
  bool schliesstSich_ = false;
};

}  // namespace mv::qtview
