/*
 * Lays the table window's printout onto a page model and retries with a smaller row font until it
 * fits.
 */
#include "printouts/tabellen_seite.h"

#include "printouts/modellflaeche.h"

namespace mv::printouts {

namespace {

Tabellensatz Setzen(const calc::TabellenDruckblatt& blatt, Schriftmesser& messer, double breite, double hoehe,
                    double punkt) {
  Tabellensatz satz;
  satz.seite.breite = breite;
  satz.seite.hoehe = hoehe;
  satz.zeilengroesse = punkt;
  Modellflaeche f(satz.seite, messer);
  // Twips become millimetres at 25.4 / 1440 each, so 1440 twips give 25.4 mm.
  const double links = calc::TabellenDruckblatt::kLinksTwips * kMmJeTwip;
  f.setSchrift({"Arial", 12, true, false});
  f.setCurrentX(links);
  f.setCurrentY(calc::TabellenDruckblatt::kObenTwips * kMmJeTwip);
  for (const std::string* zeile : {&blatt.Fenstertitel, &blatt.Tabtitel, &blatt.TabTitel2}) {
    f.setCurrentX(links);
    f.Print(*zeile);
  }
  f.Print("");  // the line break after the second title
  f.setSchrift({"Courier New", punkt, true, false});
  for (std::size_t i = 0; i < blatt.zeilen.size(); ++i) {
    // Only the first row, the header, stays bold; from the second row on the rows are regular.
    if (i == 1) f.setFett(false);
    f.setCurrentX(links);
    f.Print(blatt.zeilen[i]);
  }
  // Only the vertical end position after the last row decides whether the page fits.
  satz.passt = f.CurrentY() <= hoehe;
  return satz;
}

}  // namespace

Tabellensatz TabellenSeiteSetzen(const calc::TabellenDruckblatt& blatt, Schriftmesser& messer, double breite,
                                 double hoehe) {
  // Tries 12, 11, 10, 9 and 8 point and returns the first layout that fits; if all five fail, the
  // result is an empty page with passt false and the reason.
  for (double punkt = 12; punkt >= 8; punkt -= 1) {
    Tabellensatz satz = Setzen(blatt, messer, breite, hoehe, punkt);
    if (satz.passt) return satz;
  }
  Tabellensatz satz;
  satz.fehler = "Die Tabelle passt nicht auf die Seite des Druckers.";
  return satz;
}

}  // namespace mv::printouts
