#pragma once
// Paints a laid-out page on an active painter (printer or PDF), and loads
// the logo picture for it.
//
// Policies:
//  - Coordinates are millimetres from the top left of the device's printable
//    area; text runs are drawn at their line top plus the font's ascent, in
//    the font they were measured with.
//  - A rule is as many device dots wide as the page says.
//  - Pictures are read with a size limit; a picture that cannot be read is
//    left out and its reason reported, the rest of the page is painted.
#include <QImage>
#include <QPainter>
#include <map>
#include <optional>
#include <string>

#include "printouts/seite.h"

namespace mv::printouts {

// Largest logo accepted, pixels per side.
inline constexpr int kLogoHoechstPixel = 8000;

// The picture, or nullopt with `grund` (German) when it cannot be read or is
// too large.
std::optional<QImage> LogoLaden(const std::string& pfad, std::string& grund);

// Paints every element of the page; `bilder` holds the loaded pictures by
// their source (a picture not in it is not painted).
void SeiteMalen(QPainter& painter, const Seite& seite, const std::map<std::string, QImage>& bilder);

}  // namespace mv::printouts
