#pragma once
// Text printed over text, found on a page laid out with the known metrics of
// `FesteSchriftmetrik` (a line is 0.4 of the point size high): every pair of
// runs whose boxes share some area, as "first | second". A block whose top
// is rounded to whole millimetres may tuck its first line up to half a
// millimetre into the line above, which lies in that line's leading: the
// default tolerance lets this pass.
#include <string>
#include <vector>

#include "printouts/seite.h"

namespace mv::printouts {

inline std::vector<std::string> Ueberdeckungen(const Seite& seite, double toleranz = 0.5) {
  std::vector<std::string> gefunden;
  const std::vector<const Textlauf*> t = seite.texte();
  const auto leer = [](const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; };
  for (std::size_t i = 0; i < t.size(); ++i) {
    for (std::size_t k = i + 1; k < t.size(); ++k) {
      const Textlauf& a = *t[i];
      const Textlauf& b = *t[k];
      if (leer(a.text) || leer(b.text)) continue;
      const double ha = a.schrift.punkt * 0.4, hb = b.schrift.punkt * 0.4;
      const bool senkrecht = a.y < b.y + hb - toleranz && b.y < a.y + ha - toleranz;
      const bool waagrecht = a.x < b.x + b.breite - toleranz && b.x < a.x + a.breite - toleranz;
      if (senkrecht && waagrecht) gefunden.push_back(a.text + " | " + b.text);
    }
  }
  return gefunden;
}

}  // namespace mv::printouts
