#pragma once
// The closing part of a one-page printout (small print, signature lines,
// footer) has its own fixed place near the bottom of the sheet, and the
// body above it grows with the case and with the printer's fonts. Printed
// text must never lie on printed text, so the closing part gives way:
//
// Policies:
//  - A body that ends at or above the closing part's place leaves it
//    exactly there, as the form has always stood.
//  - A body that reaches the place pushes the closing part down: it starts
//    on the next whole millimetre below the body, a small gap lower.
//  - When the pushed closing part would no longer fit above the bottom edge
//    (it would lose lines it keeps in its own place), it goes onto a further
//    sheet, at its own place there; the body stays whole on the first one.
#include <functional>
#include <string>
#include <vector>

#include "printouts/modellflaeche.h"
#include "printouts/schriftmesser.h"
#include "printouts/seite.h"

namespace mv::printouts {

// Gap between a body that reached the closing part and the pushed closing part, mm.
inline constexpr double kSchlussAbstand = 2;

// Draws the closing part on `flaeche` with its top at `oben` (mm).
using Schlusssetzer = std::function<void(Modellflaeche& flaeche, int oben)>;

// Lays the closing part out on the last of `seiten` (adding a sheet when it
// must), the body there ending at `rumpfEnde` and the part's own place being
// `anker`. `seiten` must hold at least one page.
void SchlussteilSetzen(std::vector<Seite>& seiten, Schriftmesser& messer, double rumpfEnde, int anker,
                       const Schlusssetzer& setzen);

// A page whose closing part went onto a second sheet no longer says
// "Seite 1/1": its first sheet reads "Seite 1/2" and the second sheet
// "Seite 2/2" at the same place and in the same font.
void SeitenangabeNachtragen(std::vector<Seite>& seiten, Schriftmesser& messer);

}  // namespace mv::printouts
