#pragma once
// Binds the headless controls of a window model (platform/controls.h) to Qt
// widgets: the widget mirrors every property of its control, and the user's
// input is written into the control, whose setter runs the model's handler.
//
// Policies:
//  - Model to widget: on every change notice of the control the widget takes
//    text, list, selection, tick, caption, enabled, visible, read-only and the
//    plain colours (system colours leave the widget's own palette). Updates
//    from the model never raise the widget's signals back into the model.
//  - Widget to model: only the user's own actions are forwarded (typing,
//    choosing from a list, clicking); a write the model rejects with
//    InvalidPropertyValue is dropped and the widget shows the model again.
//  - Key filter: in a numeric box every typed character that is not a digit
//    or one of the box's extra characters is dropped before it reaches the
//    box, as the original's key-press filters did; editing keys (backspace,
//    delete, arrows) are not affected. Text pasted or dropped into such a box
//    passes the same filter and must be a number as a whole, within the
//    money range; otherwise the box keeps its text and the user is told why.
//  - A failure of the model's handler other than a refused value (an amount
//    beyond the money range, say) is told to the user in a message box once
//    the window has given its dialogs (meldungenAn); before, it is logged.
//  - Mouse over a widget runs the control's mouse-move handler (status hints).
//  - A binding lives as long as its Bindungen object, which must not outlive
//    the model; its destructor unsubscribes every control.
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/ports.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace mv::qtview {

QString qtext(const std::string& text);
std::string utf8(const QString& text);

// Which typed characters a numeric box lets through besides the digits.
struct Tastenfilter {
  bool aktiv = false;
  QString auchErlaubt;  // e.g. "," or ",-"
  static Tastenfilter keiner() { return {}; }
  static Tastenfilter ziffern(QString extra = {}) { return {true, std::move(extra)}; }
  bool laesstDurch(QChar zeichen) const { return !aktiv || zeichen.isDigit() || auchErlaubt.contains(zeichen); }
};

// The largest number a box takes at once: beyond it no amount can be held.
inline constexpr double kGroessteEingabe = 922337203685477.0;

// Why a numeric box refuses its new text, empty when it takes it (see above).
QString eingabeAbgelehnt(const Tastenfilter& f, const QString& vorher, const QString& nachher);
// The German message for a failed input handler.
QString eingabeFehlertext(const std::exception& fehler);

class Bindungen : public QObject {
 public:
  explicit Bindungen(QObject* parent = nullptr) : QObject(parent) {}
  ~Bindungen() override;
  Bindungen(const Bindungen&) = delete;
  Bindungen& operator=(const Bindungen&) = delete;

  // Where refused inputs and failed handlers are told (the model's dialogs).
  void meldungenAn(UserDialogs* dialoge) { dialoge_ = dialoge; }
  UserDialogs* dialoge() const { return dialoge_; }
  // False, after telling the user, when a numeric box refuses its new text.
  bool eingabePruefen(const Tastenfilter& f, const QString& vorher, const QString& nachher);

  void textfeld(TextBox& feld, QLineEdit* widget, Tastenfilter filter = {});
  // Typing into an editable combo box is a text change; choosing an entry
  // from the list is a list-index change followed by the change of the text
  // (the model's onClick, then its onChange), as the user's choice raised both
  // events of the original's list boxes.
  void liste(ComboBox& liste, QComboBox* widget, Tastenfilter filter = {});
  void kontrollkaestchen(CheckBox& feld, QCheckBox* widget);
  // Option buttons of a group in index order (first index of the group first).
  void optionen(OptionGroup& gruppe, const std::vector<QRadioButton*>& widgets);
  void beschriftung(Label& label, QLabel* widget);
  void rahmen(Frame& rahmen, QGroupBox* widget);
  void knopf(CommandButton& knopf, QAbstractButton* widget);
  // Captions may carry a TAB and a key text ("&Beenden\tAlt+F4"): the key
  // text becomes the action's shortcut.
  void menue(MenuItem& eintrag, QAction* action);

  // The built-in caption of a text or list box shown by a label beside it;
  // `vorgabe` while the control has no caption. The label follows the
  // control's visibility.
  void feldBeschriftung(Control& feld, QLabel* widget, QString vorgabe = {});

  // Only the mouse-move hint of a widget that has no control of its own.
  void hinweis(QWidget* widget, std::function<void()> mausBewegt);

  // Runs `gedrueckt` when a key goes down in the widget, before the widget
  // handles it.
  void beiTastendruck(QWidget* widget, std::function<void()> gedrueckt);

  // Runs `wennVerlassen` when the widget loses the keyboard focus.
  void beimVerlassen(QWidget* widget, std::function<void()> wennVerlassen);

  // Runs `bestaetigt` when Enter or Return goes down in the widget.
  void beiEingabetaste(QWidget* widget, std::function<void()> bestaetigt);

 private:
  template <typename F>
  void weitergeben(F&& schreiben);
  void merke(Control& control, ChangeNotifier::Token token);
  void maus(QWidget* widget, Control& control);
  void filter(QWidget* widget, Tastenfilter filter);

  struct Abo {
    std::function<void()> abmelden;
  };
  std::vector<Abo> abos_;
  UserDialogs* dialoge_ = nullptr;
};

// Applies a control's plain colours to a widget (system colours keep the palette).
void farbenAnwenden(const Control& control, QWidget* widget);

}  // namespace mv::qtview
