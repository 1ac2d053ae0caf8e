#pragma once
// The calculator's wage-tax table on a printer or into a PDF file: the
// table window's printer port, painted by the shared page painter.
#include <QPrinter>

#include "calculator/tabelle/tabelle_ausgabe.h"
#include "platform/ports.h"
#include "printouts/druckerauswahl.h"

namespace mv::printouts {

// Lays the sheet out on the set-up printer and prints it there.
calc::DruckAusgang TabelleDrucken(const calc::TabellenDruckblatt& blatt, QPrinter& drucker);

class QtTabellenDrucker : public calc::TabellenDrucker {
 public:
  // Prints as every printout of the calculator does: on the printer of the
  // target (the one chosen, else the system's default), else into a PDF file
  // the user names; cancelling that file prints nothing and reports nothing.
  QtTabellenDrucker(const Druckziel& ziel, const PrinterList& drucker, FileDialogs& dateien)
      : ziel_(ziel), drucker_(drucker), dateien_(dateien) {}
  calc::DruckAusgang drucken(const calc::TabellenDruckblatt& blatt) override;

 private:
  const Druckziel& ziel_;
  const PrinterList& drucker_;
  FileDialogs& dateien_;
};

}  // namespace mv::printouts
