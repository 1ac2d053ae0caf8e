#pragma once
// The start procedure and the editions of the product family.
//
// One number, `Edition`, fixed at start for the whole run, selects texts,
// captions and a few visible controls. This product is edition 2 and never
// changes it; the other editions' values are kept as data (`EditionsWerteFuer`)
// so the choices of the start-up read from one table.
#include <string>

#include "fall/fall_zustand.h"

namespace mv::mainwindow {

inline constexpr int kEdition = 2;
inline constexpr const char* kProduktName = "ZQ Merovant";

// What the start procedure and the main window's start-up do per edition.
struct EditionsWerte {
  // `ProduktName` set at start; empty = left as it is (empty).
  std::string ProduktName;
  // Goods-voucher caption: read from the settings (with this default) when
  // `WarengutscheinAusEinstellungen`, else this fixed text.
  bool WarengutscheinAusEinstellungen = false;
  std::string Warengutscheinname;
  std::string SonstBausteinName;   // "BGM:" or "Werbeflächenmiete:"
  std::string WerkzeuggeldName;    // "Werkzeuggeld:" or "BGM:"
  std::string HaushaltsstromName;  // "Haushaltsstrom:" or "Erholungsbeihilfe, anteilig:"
  bool MitarbeiterImport = false;  // menu "Import &Mitarbeiter-Datei"
  bool Wertereihe = false;         // value-row menu entries and the screenshot button
  bool PauschsteuerDurchAG = false;  // internet and meal flat taxes preset as borne by the employer
};

// `editionsFirma` matters for edition 3 only (1 Torvane, else Pellwyn).
EditionsWerte EditionsWerteFuer(int edition, int editionsFirma);

class Verdienst;

// The program's entry point: fixes the edition (2), clears the company-pension
// route, sets the product name and shows the main window, whose load is the
// whole start-up. False when the start-up stopped: the program must end.
bool Programmstart(fall::ProgrammZustand& programm, Verdienst& hauptfenster);

// Steps 1 to 3 of the start procedure alone.
void EditionFestlegen(fall::ProgrammZustand& programm, int edition = kEdition);

}  // namespace mv::mainwindow
