#pragma once
// Text measurement on the device a page will be painted on (the printer or
// the PDF writer), in millimetres: the layout breaks lines and ends columns
// exactly where the painter draws them.
#include <QFont>
#include <QPaintDevice>

#include "printouts/schriftmesser.h"

namespace mv::printouts {

// The Qt font of a page font: the metric-compatible family for the Windows
// names, the size in points, no hinting (widths as designed).
QFont DruckSchrift(const Schrift& schrift);

class QtSchriftmesser : public Schriftmesser {
 public:
  explicit QtSchriftmesser(QPaintDevice& geraet);
  void setSchrift(const Schrift& schrift) override;
  double TextWidth(std::string_view text) const override;
  // The font's line spacing: a printed line moves the print position this far.
  double TextHeight(std::string_view text) const override;

 private:
  QPaintDevice& geraet_;
  QFont schrift_;
};

}  // namespace mv::printouts
