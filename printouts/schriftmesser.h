#pragma once
// Text measurement with a chosen font, in millimetres. The statements lay out
// their page with the metrics of the device they print on (the Qt measurer
// asks the printer itself), so a line breaks and a column ends where it is
// drawn. Tests use a measurer with simple, known widths.
#include "platform/textblock.h"
#include "printouts/seite.h"

namespace mv::printouts {

class Schriftmesser : public TextMesser {
 public:
  // The font of every following measurement.
  virtual void setSchrift(const Schrift& schrift) = 0;
};

}  // namespace mv::printouts
