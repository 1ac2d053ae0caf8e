#pragma once
// Word-wrapped text blocks on a printed page, independent of the toolkit.
// The printouts set the scale (millimetres), the font and the position of a
// `Druckflaeche` and let `TextblockDrucken` fill a box with a paragraph.
//
// Policies:
//  - Coordinates are in the surface's scale units from the top left of the
//    printable area; box edges and the line budget are whole numbers (the
//    original's Long arithmetic, halves to even), text sizes are not.
//  - Lines are separated by CR LF. A line wider than the box breaks after the
//    last word-break character that fits (" .;:-_!?/+"); the break character
//    stays on the line and the next line starts with the next word.
//  - A word wider than the box is cut at the box width (a character wider than
//    the box on its own goes on a line by itself), so every printed line takes
//    at least one character and every block ends.
//  - A block that does not fit its box ends silently at the first line that
//    does not fit. With page breaks allowed (and a box reaching to the bottom
//    of the page) a new page is started instead.
//  - Texts are UTF-8; every cut and move is by whole characters.
#include <string>
#include <string_view>

namespace mv {

// Text measurement in the caller's scale units. TextHeight of the empty text
// is the height of an empty line.
class TextMesser {
 public:
  virtual ~TextMesser() = default;
  virtual double TextWidth(std::string_view text) const = 0;
  virtual double TextHeight(std::string_view text) const = 0;
};

// A page to print on: a drawing position, the size of the printable area,
// text measurement, printing a line and starting a new page.
class Druckflaeche : public TextMesser {
 public:
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void setCurrentX(double x) { currentX_ = x; }
  void setCurrentY(double y) { currentY_ = y; }
  // Width and height of the printable area.
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;

  // Draws the text with its top left at the drawing position, then moves the
  // position to the start of the next line.
  void Print(std::string_view text);
  // Ends the page; the position goes to the top left of the next one.
  void NewPage();

 protected:
  virtual void ZeichneText(double x, double y, std::string_view text) = 0;
  virtual void NeueSeiteBeginnen() = 0;

 private:
  double currentX_ = 0;
  double currentY_ = 0;
};

enum class Ausrichtung : int { Links = 0, Rechts = 1, Zentriert = 2 };

// Prints `text` into the box. x = 0: the box starts at CurrentX; y = 0: at
// CurrentY. width > 0: the box width; 0: to the right edge; < 0: to |width|
// before the right edge. height likewise for the bottom. `seitenumbruch`
// non-zero allows new pages (only for height 0 or below). `ausrichtung` 0
// left, 1 right, 2 centred, any other value left. The position is left below
// the last printed line.
void TextblockDrucken(Druckflaeche& flaeche, std::string_view text, int x, int y, int width, int height,
                      int seitenumbruch, int ausrichtung);

// Whether a line may be printed; when it may, its height is taken from the
// budget. See the class comment for new pages.
bool ZeilePasst(Druckflaeche& flaeche, std::string_view zeile, int& y, int& budget, int height, int seitenumbruch);

// Moves the end of `zeile` into the front of `ueberlauf` so that the line ends
// at a word break. Nothing happens when the overflow is empty or starts with a
// word-break character. A line without any break character is emptied.
void ZeileUmbrechen(std::string& ueberlauf, std::string& zeile);

bool IstWortumbruchzeichen(char c);

}  // namespace mv
