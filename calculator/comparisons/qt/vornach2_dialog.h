#pragma once
// The Qt view of the comparison window `Vornach2`: the original's layout (in
// twips, scaled to the screen), every control bound to the window model, the
// buttons forwarded to it. Printing and the window picture are the view's
// own: the print button lays out the model's page and paints it with the
// statements' painter; the picture is the window grabbed by the toolkit,
// without the check box and the view button, put on the clipboard port.
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "calculator/comparisons/vornach2.h"
#include "platform/change_notifier.h"

class QLabel;

namespace mv::rechner {

class Bindungen;

class Vornach2Dialog : public QDialog {
 public:
  // `drucken` prints the page and returns an error text ("" when printed or cancelled).
  Vornach2Dialog(Vornach2& modell, Clipboard& ablage, std::function<std::string(Vornach2&)> drucken,
                 QWidget* eltern = nullptr);
  ~Vornach2Dialog() override;

  Vornach2& modell() { return modell_; }
  QWidget* widget(const Control& control) const;
  // The window picture as PNG bytes (what "&Fensterbild kopieren" puts on the clipboard).
  std::vector<std::uint8_t> Fensterbild();

 private:
  void Aktualisieren();
  void Knopf(int index);

  Vornach2& modell_;
  Clipboard& ablage_;
  std::function<std::string(Vornach2&)> drucken_;
  std::unique_ptr<Bindungen> b_;
  ChangeNotifier::Token token_ = 0;
};

}  // namespace mv::rechner
