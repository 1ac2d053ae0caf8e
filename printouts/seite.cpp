/*
 * Gives read-only views of a page's elements: filters by element kind in setting order, and
 * zeilen, which rebuilds readable text lines from the runs' positions.
 */
#include "printouts/seite.h"

#include <algorithm>
#include <cmath>

namespace mv::printouts {

std::vector<const Textlauf*> Seite::texte() const {
  std::vector<const Textlauf*> ergebnis;
  for (const Seitenelement& e : elemente) {
    if (const auto* t = std::get_if<Textlauf>(&e)) ergebnis.push_back(t);
  }
  return ergebnis;
}

std::vector<const Linie*> Seite::linien() const {
  std::vector<const Linie*> ergebnis;
  for (const Seitenelement& e : elemente) {
    if (const auto* l = std::get_if<Linie>(&e)) ergebnis.push_back(l);
  }
  return ergebnis;
}

const Bild* Seite::bild() const {
  for (const Seitenelement& e : elemente) {
    if (const auto* b = std::get_if<Bild>(&e)) return b;
  }
  return nullptr;
}

std::vector<std::string> Seite::zeilen(double toleranz) const {
  std::vector<const Textlauf*> laeufe = texte();
  // stable_sort keeps runs with an equal top in their setting order, and the later x sort keeps
  // that order for runs at the same x.
  std::stable_sort(laeufe.begin(), laeufe.end(), [](const Textlauf* a, const Textlauf* b) { return a->y < b->y; });
  std::vector<std::vector<const Textlauf*>> gruppen;
  for (const Textlauf* t : laeufe) {
    // Empty runs are dropped before grouping, so they neither start a line nor add a separator.
    if (t->text.empty()) continue;
    if (gruppen.empty() || std::abs(t->y - gruppen.back().front()->y) > toleranz) gruppen.emplace_back();
    gruppen.back().push_back(t);
  }
  std::vector<std::string> ergebnis;
  for (auto& g : gruppen) {
    std::stable_sort(g.begin(), g.end(), [](const Textlauf* a, const Textlauf* b) { return a->x < b->x; });
    std::string zeile;
    for (const Textlauf* t : g) {
      if (!zeile.empty()) zeile += " | ";
      const auto ende = t->text.find_last_not_of(' ');
      // A run of blanks only finds npos and adds an empty string, still preceded by the separator.
      zeile += t->text.substr(0, ende == std::string::npos ? 0 : ende + 1);
    }
    ergebnis.push_back(std::move(zeile));
  }
  return ergebnis;
}

}  // namespace mv::printouts
