#pragma once
// The Qt view of the settings window: a modal dialog with the six tabs of
// `VVLEinst`, the buttons "&Abbrechen" and "&Schließen" and the status line.
// It holds no rule of its own: every edit goes into the model's field, the
// field's rule runs, and the view shows the fields again. Each control's
// object name is the control's name in the model, so tests find it.
#include <QDialog>
#include <QIcon>
#include <functional>
#include <string>
#include <vector>

#include "settings/vvl_einst.h"

class QTabWidget;
class QLabel;
class QLineEdit;
class QCheckBox;

namespace mv::qtview {

class VVLEinstFenster : public QDialog {
 public:
  VVLEinstFenster(settings::VVLEinst& modell, const std::string& produktName, QWidget* parent = nullptr);

  QTabWidget* registerkarten() const { return tabs_; }
  // Shows the model's fields again (after a change the view did not make).
  void spiegeln();

 protected:
  void reject() override;  // "&Abbrechen", the close box and Escape
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void bauen();
  void nachAenderung();
  // A box's text or a check box bound to its field; an edit runs `regel` (may be null).
  QLineEdit* textBinden(QLineEdit* box, std::string settings::VVLFelder::*feld, void (settings::VVLEinst::*regel)());
  QCheckBox* hakenBinden(QCheckBox* box, int settings::VVLFelder::*feld, void (settings::VVLEinst::*regel)());
  template <typename W>
  W* benennen(W* widget, const char* name);

  settings::VVLEinst& m_;
  QTabWidget* tabs_ = nullptr;
  QLabel* status_ = nullptr;
  std::vector<std::function<void()>> spiegler_;
  bool spiegelt_ = false;
};

// Opens the settings window modal over `eltern` on tab `registerkarte` and
// returns when it is closed (either button or the close box).
void EinstellungenZeigen(settings::VVLEinst& modell, const std::string& produktName, int registerkarte,
                         QWidget* eltern, QIcon symbol = {});

}  // namespace mv::qtview
