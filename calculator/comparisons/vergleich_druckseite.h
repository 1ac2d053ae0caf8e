#pragma once
// The printed comparison page of `Vornach2` ("&Drucken") as a page model:
// heading, the month or route line, the personal data in two columns, the
// comparison rows in fixed-width cells of Courier New, the route's notes and
// the footer, each text at its place in millimetres. The shared painter of
// the statements (printouts/qt) puts it on a printer or into a PDF.
//
// Policies:
//  - Positions are fixed (x = 20 and 90 mm, y = 15 mm at the top, 262 mm for
//    the footer); each printed line moves down by the line height of its
//    font, measured on the device the page is for. A text with CR LF (or LF)
//    prints one line per part, so a trailing break leaves an empty line.
//  - The page is one sheet without a fit check; nothing is painted until the
//    whole page has been laid out, so a caption that is no money text fails
//    the page before the printer sees any of it.
#include <array>
#include <string>

#include "calculator/comparisons/vornach2.h"
#include "printouts/schriftmesser.h"
#include "printouts/seite.h"

namespace mv::rechner {

// The footer settings of the engine's settings loader and today's date.
struct Druckfuss {
  std::string FusszeileSchalter = "True";  // the footer prints only when it reads exactly "1"
  std::string FusszeileText;
  std::string DruckJahrZusatz;
  std::array<std::string, 4> FusszeilenZeilen{};
  std::string Bezeichnung23;                // today's date
};

// `Vornach2.Fein_DruckenVWL` laid out for a printable area `breite` x `hoehe`
// (mm). Sets `Bundland` and overwrites `Zeilentexte` as the print did. Throws
// std::runtime_error for a caption that is no money text.
printouts::Seite VergleichDruckseite(Vornach2& fenster, const Druckfuss& fuss, printouts::Schriftmesser& messer,
                                     double breite, double hoehe);

}  // namespace mv::rechner
