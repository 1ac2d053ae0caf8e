#pragma once
// Binds Qt widgets to the controls of a headless window model: each widget
// mirrors its control's state (text, caption, value, choice, visible,
// enabled, colours) and forwards the user's input to the control's setter,
// so the model's handlers run exactly as for a write from code. The widgets
// decide nothing themselves.
//
// Policies:
//  - aktualisieren() brings every bound widget in line with its control; the
//    owner calls it when the model announces a change. Writing a widget from
//    the model never raises the widget's user-input signals (textEdited,
//    clicked, activated), so nothing loops.
//  - A user's input runs with the model's window notifier suspended, so the
//    view refreshes once after all the handlers it set off.
//  - Keys typed into a text box pass through the model's key rule first
//    (0 swallows the key, another code replaces it); a focused text box gets
//    the selection its focus rule asks for. Moving the mouse onto a control
//    raises its mouse-move handler (the status-line hints).
#include <QObject>
#include <functional>
#include <map>
#include <vector>

#include "platform/change_notifier.h"
#include "platform/controls.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace mv::rechner {

class Bindungen : public QObject {
 public:
  enum class Fokus { Keine, AllesMarkieren, OhneLetztesZeichen };

  Bindungen(QWidget* besitzer, ChangeNotifier& modell);

  // Rules of the model's text boxes; unset: every key passes, no selection.
  std::function<int(const TextBox&, int zeichen)> tastenregel;
  std::function<Fokus(const TextBox&)> fokusregel;
  // Runs after every forwarded user input (the owner checks whether the
  // model closed itself).
  std::function<void()> nachEingabe;

  QLineEdit* text(TextBox& feld, int zeichenBreite = 9);
  QLabel* label(Label& label, bool umbrechen = false);
  QCheckBox* check(CheckBox& box, std::function<void()> vorKlick = {});
  QRadioButton* option(OptionGroup& gruppe, int index);
  QComboBox* liste(ComboBox& liste);
  QPushButton* knopf(CommandButton& knopf);
  QGroupBox* rahmen(Frame& rahmen);
  // Only the mouse-move handler (a page's empty area).
  void maus(QWidget* widget, Control& control);
  // A double click on the widget runs `aktion` (the rate labels).
  void doppelklick(QWidget* widget, std::function<void()> aktion);

  // The widget bound to `control`; nullptr when none is.
  QWidget* widgetVon(const Control& control) const;

  void aktualisieren();
  // Forwards one user input to the model.
  void eingabe(const std::function<void()>& aktion);

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void gemeinsam(QWidget* widget, Control& control);

  QWidget* besitzer_;
  ChangeNotifier& modell_;
  std::vector<std::function<void()>> aktualisierer_;
  std::map<QObject*, Control*> maus_;
  std::map<QObject*, TextBox*> felder_;
  std::map<QObject*, std::function<void()>> doppelklicks_;
};

}  // namespace mv::rechner
