#pragma once
// Where the customer logo stands on a printed page: its larger side is the
// logo size of the settings, its right edge at 188 mm, its top where the
// page puts it. Shared by every page that prints the logo.
//
// Policies:
//  - A logo size of 0 counts as 1 mm (a logo, if a tiny one, rather than
//    none), as the settings have always treated it.
//  - A picture higher than wide (ratio above 1) gets the size as its height,
//    any other the size as its width.
#include <string>

#include "printouts/seite.h"

namespace mv::printouts {

inline constexpr double kLogoRechterRand = 188;

// The box of a logo whose height / width is `verhaeltnis`, `logomax` mm large,
// its top at `oben`; `quelle` names the picture.
inline Bild LogoFeld(const std::string& quelle, int logomax, float verhaeltnis, double oben) {
  const double s = logomax == 0 ? 1.0 : logomax;
  const double r = verhaeltnis;
  if (r > 1) return Bild{kLogoRechterRand - s / r, oben, s / r, s, quelle};
  return Bild{kLogoRechterRand - s, oben, s, s * r, quelle};
}

}  // namespace mv::printouts
