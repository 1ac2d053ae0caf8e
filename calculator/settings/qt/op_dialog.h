#pragma once
// The Qt view of the settings dialog `Op` and of its support-fund
// sub-dialog `BAV`: thin windows that mirror their models and forward the
// user's input (see op_bindung.h). The models decide everything.
//
// OpDialog closes itself when the model is handed over ("&Schließen") or
// hides itself (the mini-job options); the window's own close button drops
// the dialog without hand-over, as the original's did.
#include <QDialog>
#include <cstdint>
#include <memory>

#include "calculator/settings/bav_dialog.h"
#include "calculator/settings/op.h"
#include "calculator/settings/op_aufrufe.h"

class QTabWidget;

namespace mv::rechner {

class Bindungen;

class OpDialog : public QDialog {
 public:
  explicit OpDialog(Op& op, QWidget* eltern = nullptr);
  ~OpDialog() override;

  Op& op() { return op_; }
  QTabWidget* tabs() { return tabs_; }
  // Widgets by control, for tests and the screenshot tool.
  QWidget* widget(const Control& control) const;

 private:
  void TabsAufbauen();
  void Aktualisieren();
  void SchliessenWennFertig();

  Op& op_;
  std::unique_ptr<Bindungen> b_;
  QTabWidget* tabs_ = nullptr;
  ChangeNotifier::Token token_ = 0;
  std::uint64_t fokusGesehen_ = 0;
};

class OpBAVFenster : public QDialog {
 public:
  explicit OpBAVFenster(BAVDialog& dialog, QWidget* eltern = nullptr);
  ~OpBAVFenster() override;

 private:
  BAVDialog& dialog_;
  std::unique_ptr<Bindungen> b_;
  ChangeNotifier::Token token_ = 0;
};

// The small windows of the dialog in the product: the support-fund
// sub-dialog, the mini-job options (the two switches of `MinijobSchalter`(1)
// and `GleitzoneAnwenden`), and short notes where the program has no window
// of its own.
class QtOpFenster : public OpFensterPort {
 public:
  QtOpFenster(OpMotorZugriff& motor, QWidget* eltern = nullptr) : motor_(motor), eltern_(eltern) {}
  void setEltern(QWidget* eltern) { eltern_ = eltern; }
  void NebenfensterZeigen(OpNebenfenster fenster) override;
  void BAVZeigen(BAVDialog& dialog) override;

 private:
  OpMotorZugriff& motor_;
  QWidget* eltern_;
};

// The engine's request to show the dialog on `tab`: loads it, shows the Qt
// view modally, returns when it is closed.
OpLadeErgebnis OpDialogZeigen(const OpUmgebung& umgebung, int tab, QWidget* eltern = nullptr);

}  // namespace mv::rechner
