/*
 * Maps a row number of the employee-view layout to the caption the results window shows before it,
 * using one fixed table of 30 entries indexed by row.
 */
#include "driver/ergebnis_zeilen.h"

namespace mv::driver {

std::string_view ErgebnisZeilenBeschriftung(int zeile) {
  // The entry order must match the `ErgebnisZeilen` indices. Rows 5 and 26 share a caption because
  // row 5 is in the after column and row 26 in the before column.
  static constexpr std::array<std::string_view, kZeilenAnzahl> kBeschriftungen{
      "Basisentgelt:",
      "div. Zuschläge:",
      "AG VWL-Zuschuss:",
      "tarifgeb. Entgelt:",
      "geldwerter Vorteil:",
      "eingesetzte Bausteine:",
      "Gesamtbrutto:",
      "steuerpfl. Brutto:",
      "SV-pflichtiges Brutto:",
      "Lohnsteuer:",
      "AN-Pauschalsteuern:",
      "Solidaritätszuschlag:",
      "Kirchensteuer:",
      "Krankenversicherung:",
      "Rentenversicherung:",
      "Arbeitslosenversicherung:",
      "Pflegeversicherung:",
      "sonst. Be-, Abzüge:",
      "Überweisung VWL:",
      "Überweisung+Gutscheine:",
      "",
      "Lohnerhöhung:",
      "BAV-AG-Zuschuss:",
      "Lohnänderung:",
      "BAV-AN-Entgeltumwandlung:",
      "Wertkonto:",
      "eingesetzte Bausteine:",
      "verfügbar:",
      "",
      "",
  };
  // A row outside 0..29 gives an empty view rather than reading past the table.
  if (zeile < 0 || zeile >= kZeilenAnzahl) return {};
  // The returned view points at a string literal, so it stays valid for the whole program run.
  return kBeschriftungen[static_cast<std::size_t>(zeile)];
}

}  // namespace mv::driver
