#pragma once
// The calculator's wage-tax table on a printer or into a PDF file: the
// table window's printer port, painted by the shared page painter.
#include <QPrinter>
#include <functional>

#include "calculator/tabelle/tabelle_ausgabe.h"

namespace mv::printouts {

// Lays the sheet out on the set-up printer and prints it there.
calc::DruckAusgang TabelleDrucken(const calc::TabellenDruckblatt& blatt, QPrinter& drucker);

class QtTabellenDrucker : public calc::TabellenDrucker {
 public:
  // Sets up the printer of one job (printer name or PDF file, A4); false:
  // the user cancelled, nothing is printed and nothing reported.
  using Einrichten = std::function<bool(QPrinter&)>;
  explicit QtTabellenDrucker(Einrichten einrichten) : einrichten_(std::move(einrichten)) {}
  calc::DruckAusgang drucken(const calc::TabellenDruckblatt& blatt) override;

 private:
  Einrichten einrichten_;
};

}  // namespace mv::printouts
