/*
 * Holds the per-edition table and the start procedure. EditionsWerteFuer maps an edition number to
 * captions and switches; EditionFestlegen stores the edition, sets the pension route to -1 and
 * takes the product name when the table gives one. Programmstart does this for edition 2 and then
 * shows the main window.
 */
#include "mainwindow/programmstart.h"

#include "mainwindow/verdienst.h"

namespace mv::mainwindow {

EditionsWerte EditionsWerteFuer(int edition, int editionsFirma) {
  EditionsWerte w;
  // Only editions 2, 3 and 7 give a name; any other leaves ProduktName empty, and EditionFestlegen
  // then keeps the current name.
  if (edition == 2 || edition == 7) w.ProduktName = kProduktName;
  if (edition == 3) w.ProduktName = editionsFirma == 1 ? "Torvane-Software " : "pellwyn ";

  // Edition 2 gives: product name set, voucher caption from the settings with default
  // "Waren/Tankgutschein:", "BGM:", "Werkzeuggeld:", "Haushaltsstrom:" and all three switches off.
  w.WarengutscheinAusEinstellungen = edition == 2 || edition == 3;
  if (edition == 3) {
    w.Warengutscheinname = "Sachbezug:";
  } else if (edition == 5) {
    w.Warengutscheinname = "Varnex MasterCard:";
  } else {
    w.Warengutscheinname = "Waren/Tankgutschein:";
  }
  // Editions 3 to 6 inclusive use the other caption.
  w.SonstBausteinName = (edition >= 3 && edition <= 6) ? "Werbeflächenmiete:" : "BGM:";
  w.WerkzeuggeldName = edition == 6 ? "BGM:" : "Werkzeuggeld:";
  w.HaushaltsstromName = edition == 3 ? "Erholungsbeihilfe, anteilig:" : "Haushaltsstrom:";
  w.MitarbeiterImport = edition == 3;
  w.Wertereihe = edition == 5;
  w.PauschsteuerDurchAG = edition == 3;
  return w;
}

void EditionFestlegen(fall::ProgrammZustand& programm, int edition) {
  programm.Edition = edition;
  programm.BAVDurchfuehrungsweg = -1;
  const EditionsWerte werte = EditionsWerteFuer(edition, programm.EditionsFirma);
  if (!werte.ProduktName.empty()) programm.ProduktName = werte.ProduktName;
}

bool Programmstart(fall::ProgrammZustand& programm, Verdienst& hauptfenster) {
  EditionFestlegen(programm, kEdition);
  return hauptfenster.Zeigen();
}

}  // namespace mv::mainwindow
