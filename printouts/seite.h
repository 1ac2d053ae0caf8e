#pragma once
// One printed page as data: every text run, rule and picture with its place
// in millimetres from the top left of the printable area. The statements are
// laid out into a `Seite` first and painted only when the page fits, so a
// page that does not fit never reaches the printer.
//
// Policies:
//  - A text run is placed by the top of its line (the printer's print
//    position), not by its baseline; the painter adds the font's ascent.
//  - Font names are the ones the statements name ("Arial"); the painter maps
//    them to the installed metric-compatible fonts.
//  - A rule's width is in printer dots, as the statements ask for it, so it
//    is as thin or thick as the printer's resolution makes it.
#include <string>
#include <variant>
#include <vector>

namespace mv::printouts {

struct Schrift {
  std::string name = "Arial";
  double punkt = 10;
  bool fett = false;
  bool kursiv = false;
  friend bool operator==(const Schrift&, const Schrift&) = default;
};

struct Textlauf {
  double x = 0;  // left edge
  double y = 0;  // top of the line
  std::string text;
  Schrift schrift;
  double breite = 0;  // as measured while laying out
};

struct Linie {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int breitePunkte = 1;  // line width in printer dots
};

// A picture in a rectangle; `quelle` names the file the painter loads.
struct Bild {
  double x = 0, y = 0, breite = 0, hoehe = 0;
  std::string quelle;
};

using Seitenelement = std::variant<Textlauf, Linie, Bild>;

struct Seite {
  double breite = 0;  // printable width W
  double hoehe = 0;   // printable height
  std::vector<Seitenelement> elemente;

  // The text runs in the order they were set.
  std::vector<const Textlauf*> texte() const;
  std::vector<const Linie*> linien() const;
  const Bild* bild() const;  // the first picture, if any
  // The text runs as lines, top to bottom: runs whose tops lie within
  // `toleranz` mm of each other form one line, left to right, without
  // trailing blanks, joined by " | ". For tests and for looking at a page without painting it.
  std::vector<std::string> zeilen(double toleranz = 0.5) const;
};

}  // namespace mv::printouts
