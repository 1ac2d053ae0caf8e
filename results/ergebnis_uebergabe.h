#pragma once
// The hand-over of a finished result run to the results window: the rows the
// driver stored and the case values of the header that the driver read.
#include <string>

#include "driver/ergebnis_zeilen.h"
#include "driver/treiber_eingaben.h"
#include "results/ergebnis_daten.h"

namespace mv::results {

// Texts of the main window's boxes that the header shows.
struct Hauptfenstertexte {
  std::string KundenVorname;
  std::string KundenName;
  std::string BAValtWegText;  // the route of an existing company pension as its list shows it
};

ErgebnisUebergabe UebergabeAusLauf(const driver::Ergebnisse& ergebnisse, const fall::FallZustand& fall,
                                   Hauptfenstertexte texte);

}  // namespace mv::results
