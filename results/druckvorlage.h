#pragma once
// What a print of the results window takes from it: the table model in the
// view shown, the header texts, the logo it loaded and whether a chart
// picture was kept. A plain value the window hands to its printer, so the
// statements and the older form never see the window or its controls.
#include <string>

#include "fall/fall_zustand.h"
#include "results/ergebnis_tabelle.h"

namespace mv::results {

// The header texts the window shows above the table.
struct Ergebniskopf {
  std::string KundenName;  // salutation, first name and name
  std::string Bundland;
  std::string StKlasse;
  std::string MonatStaff;
};

struct Druckvorlage {
  const fall::GemeinsamerZustand& zustand;  // the shared state the window shows
  const Ergebnistabelle& tabelle;
  Ergebniskopf kopf;
  std::string LogoPfad;             // the logo the window loaded; empty: none
  float LogoSeitenverhaeltnis = 0;  // height / width of that logo; 0: unreadable
  bool Diagramm = false;            // a chart picture was kept for the older form
};

}  // namespace mv::results
