#pragma once
// The five detail windows of the effects window: modal dialogs that lay out
// the rows the headless builders (effects/detail_zeilen.h) made.
#include <QDialog>

#include "effects/detail_zeilen.h"

namespace mv::effects {

class DetailDialog : public QDialog {
 public:
  // `formel`: the capital window's formula picture under the text.
  DetailDialog(const Detailfenster& fenster, bool formel, QWidget* parent = nullptr);
  // The pension-gap window with its years line and fixed captions.
  DetailDialog(const RentLueckeFenster& fenster, QWidget* parent = nullptr);

 private:
  void Aufbauen(const Detailfenster& fenster, bool formel, const RentLueckeFenster* luecke);
};

// The formula Kₙ = r · (12 / (q − 1) + 6,5) · (qⁿ − 1) as a picture (300 × 95).
QPixmap KapitalFormelBild();

}  // namespace mv::effects
