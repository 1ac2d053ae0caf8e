#pragma once
// What the wage-tax table window prints and copies: the fixed-width print
// lines, the printed sheet as data, and the tab-separated clipboard text.
//
// Policies:
//  - Plain text, UTF-8, no toolkit. Widths count characters, not bytes.
//  - A print line right-aligns every cell in 10 characters after giving a
//    numeric cell two decimals (its thousands separators disappear); a longer
//    cell is not cut and pushes the rest of the line to the right.
//  - The sheet is laid out and painted by the printouts (printouts/), which
//    receive it through the `TabellenDrucker` port.
#include <string>
#include <vector>

namespace mv::calc {

using Tabellenraster = std::vector<std::vector<std::string>>;  // [row][column], row 0 the header

// One grid row as a print line.
std::string Druckzeile(const std::vector<std::string>& zellen);

struct Fusszeile {
  std::string FusszeileSchalter;  // the footer prints only when it reads exactly "1"
  std::string FusszeileText;
  std::string DruckJahrZusatz;
  std::string Datum;              // today's date as the calculator shows it ("10.03.2026")
};

// The print lines below the titles: the header row, the wage rows, an empty
// line and the two footer lines (empty unless the footer is switched on).
std::vector<std::string> Tabellenzeilen(const Tabellenraster& raster, const Fusszeile& fuss);

// The printed sheet: window caption and the two titles in Arial 12 bold, an
// empty line, then the lines in Courier New 12 (the first, the header, bold).
struct TabellenDruckblatt {
  std::string Fenstertitel;
  std::string Tabtitel;
  std::string TabTitel2;
  std::vector<std::string> zeilen;
  // Page geometry of the sheet, in twips from the top left of the printable area.
  static constexpr double kLinksTwips = 1000;
  static constexpr double kObenTwips = 300;
};

struct DruckAusgang {
  bool gedruckt = false;
  long fehlernummer = 0;
  std::string fehler;  // German, empty when printed
  std::string dateifehler;  // a PDF file could not be written: the whole German message
};

// The printer of the sheet (wired by the executable to the shared painter).
class TabellenDrucker {
 public:
  virtual ~TabellenDrucker() = default;
  virtual DruckAusgang drucken(const TabellenDruckblatt& blatt) = 0;
};

// A marked area of the grid, rows and columns inclusive, in any order.
struct Markierung {
  int zeileVon = 1, spalteVon = 1, zeileBis = 1, spalteBis = 1;
};

// The clipboard text: caption, the two titles, an empty line, then the marked
// area (started at row 0 / column 0 when it starts at row 1 / column 1), each
// row's cells joined by TAB and ended by CR LF.
std::string TabellenKopie(const std::string& fenstertitel, const std::string& tabtitel, const std::string& tabtitel2,
                          const Tabellenraster& raster, Markierung m);

}  // namespace mv::calc
