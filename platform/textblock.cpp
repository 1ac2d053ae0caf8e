/*
 * Lays a paragraph out in a box on a Druckflaeche. TextblockDrucken splits the text into CR LF
 * lines and prints each line that fits whole. For a wider line it moves characters from the end
 * into an overflow until the rest fits; ZeileUmbrechen then moves the tail back to the last
 * word-break character, and the overflow becomes the next line. ZeilePasst charges each line's
 * height against a whole-number budget and may start a new page. The helpers cut and move text by
 * whole UTF-8 characters.
 */
#include "platform/textblock.h"

#include <cstdlib>
#include <vector>

#include "platform/currency.h"

namespace mv {
namespace {

constexpr std::string_view kWortumbruch = " .;:-_!?/+";

// Bytes of the last UTF-8 character (a stray continuation byte counts alone).
std::size_t LetztesZeichen(std::string_view text) {
  std::size_t n = 1;
  while (n < text.size() && n < 4 && (static_cast<unsigned char>(text[text.size() - n]) & 0xC0) == 0x80) ++n;
  const auto start = static_cast<unsigned char>(text[text.size() - n]);
  return (start & 0xC0) == 0xC0 ? n : 1;
}

std::size_t ErstesZeichen(std::string_view text) {
  // Reads front(), so the text must not be empty; the only caller erases blanks and checks for
  // emptiness first.
  const auto c = static_cast<unsigned char>(text.front());
  std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  // A truncated sequence, or one broken by a non-continuation byte, counts as a single byte.
  if (n > text.size()) return 1;
  for (std::size_t i = 1; i < n; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

// The last character of `zeile` goes to the front of `ueberlauf`.
void LetztesVerschieben(std::string& zeile, std::string& ueberlauf) {
  const std::size_t n = LetztesZeichen(zeile);
  ueberlauf.insert(0, zeile, zeile.size() - n, n);
  zeile.resize(zeile.size() - n);
}

std::string_view OhneBlanksVorn(std::string_view text) {
  const auto erstes = text.find_first_not_of(' ');
  return erstes == std::string_view::npos ? std::string_view() : text.substr(erstes);
}

bool NurBlanks(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::vector<std::string_view> Zeilen(std::string_view text) {
  std::vector<std::string_view> zeilen;
  // Empty text yields no lines, so nothing is printed and the position stays unchanged. A trailing
  // CR LF yields a final empty line.
  if (text.empty()) return zeilen;
  std::size_t anfang = 0;
  while (true) {
    const auto ende = text.find("\r\n", anfang);
    if (ende == std::string_view::npos) {
      zeilen.push_back(text.substr(anfang));
      return zeilen;
    }
    zeilen.push_back(text.substr(anfang, ende - anfang));
    anfang = ende + 2;
  }
}

int Ganz(double wert) { return vb::CLng(wert); }

// Box width or line budget from the argument: the size, to the edge, or to a
// margin before the edge.
int Ausdehnung(int angabe, double flaeche, int anfang) {
  if (angabe > 0) return angabe;
  if (angabe == 0) return Ganz(flaeche - anfang);
  return Ganz(flaeche - anfang - std::abs(angabe));
}

}  // namespace

void Druckflaeche::Print(std::string_view text) {
  ZeichneText(currentX_, currentY_, text);
  currentY_ += TextHeight(text);
  // The position returns to the left edge after each line; TextblockDrucken sets x again before
  // every Print.
  currentX_ = 0;
}

void Druckflaeche::NewPage() {
  NeueSeiteBeginnen();
  currentX_ = 0;
  currentY_ = 0;
}

bool IstWortumbruchzeichen(char c) { return kWortumbruch.find(c) != std::string_view::npos; }

void ZeileUmbrechen(std::string& ueberlauf, std::string& zeile) {
  // An overflow that starts with a break character means the cut already fell on a word boundary.
  if (ueberlauf.empty() || IstWortumbruchzeichen(ueberlauf.front())) return;
  while (!zeile.empty() && !IstWortumbruchzeichen(zeile.back())) {
    LetztesVerschieben(zeile, ueberlauf);
    // Leading blanks are dropped on every round, so a line made only of blanks before the word
    // ends up empty.
    zeile.erase(0, zeile.size() - OhneBlanksVorn(zeile).size());
  }
}

bool ZeilePasst(Druckflaeche& flaeche, std::string_view zeile, int& y, int& budget, int height, int seitenumbruch) {
  const int h = Ganz(flaeche.TextHeight(zeile));
  bool passt = h <= budget;
  // A new page is started only for a box that reaches the bottom and when breaks are allowed. The
  // line is then printed even if it is taller than the new budget, so each page takes at least one
  // line and the block always ends.
  if (!passt && height <= 0 && seitenumbruch != 0) {
    flaeche.NewPage();
    y = Ganz(flaeche.CurrentY());
    budget = Ausdehnung(height, flaeche.ScaleHeight(), y);
    passt = true;
  }
  if (passt) budget -= h;
  return passt;
}

void TextblockDrucken(Druckflaeche& flaeche, std::string_view text, int x, int y, int width, int height,
                      int seitenumbruch, int ausrichtung) {
  if (x == 0) x = Ganz(flaeche.CurrentX());
  if (y != 0) {
    flaeche.setCurrentY(y);
  } else {
    y = Ganz(flaeche.CurrentY());
  }
  const int breite = Ausdehnung(width, flaeche.ScaleWidth(), x);
  // Example: y = 200, height 0 and a page 297 high give a budget of 97, enough for 19 lines of 5.
  int budget = Ausdehnung(height, flaeche.ScaleHeight(), y);

  // The position by the alignment, from the width before leading blanks go.
  const auto ausrichten = [&](std::string_view zeile) {
    double links = x;
    if (ausrichtung == static_cast<int>(Ausrichtung::Rechts)) links = x + breite - flaeche.TextWidth(zeile);
    if (ausrichtung == static_cast<int>(Ausrichtung::Zentriert)) links = x + (breite - flaeche.TextWidth(zeile)) / 2;
    flaeche.setCurrentX(links);
  };

  for (const std::string_view ganzeZeile : Zeilen(text)) {
    if (flaeche.TextWidth(ganzeZeile) <= breite) {
      if (!ZeilePasst(flaeche, ganzeZeile, y, budget, height, seitenumbruch)) return;
      ausrichten(ganzeZeile);
      flaeche.Print(ganzeZeile);
      continue;
    }
    std::string rest(ganzeZeile);
    // The loop stops when only blanks remain, so trailing blanks after a wrap make no empty lines.
    while (!NurBlanks(rest)) {
      std::string zeile = std::move(rest);
      std::string ueberlauf;
      while (!zeile.empty() && flaeche.TextWidth(zeile) > breite) LetztesVerschieben(zeile, ueberlauf);
      // Copies of the hard cut, restored when ZeileUmbrechen finds no break and empties the line.
      const std::string schnittZeile = zeile;
      const std::string schnittUeberlauf = ueberlauf;
      ZeileUmbrechen(ueberlauf, zeile);
      if (zeile.empty()) {
        // No break in the part that fits: cut the word at the box width.
        zeile = schnittZeile;
        ueberlauf = schnittUeberlauf;
      }
      if (zeile.empty()) {
        // Not even one character fits: the next one goes on a line of its
        // own (blanks before it would only make empty lines).
        ueberlauf.erase(0, ueberlauf.size() - OhneBlanksVorn(ueberlauf).size());
        if (ueberlauf.empty()) break;
        const std::size_t n = ErstesZeichen(ueberlauf);
        zeile = ueberlauf.substr(0, n);
        ueberlauf.erase(0, n);
      }
      if (!ZeilePasst(flaeche, zeile, y, budget, height, seitenumbruch)) return;
      ausrichten(zeile);
      // The line is placed by its width including leading blanks but printed without them.
      flaeche.Print(OhneBlanksVorn(zeile));
      rest = std::move(ueberlauf);
    }
  }
}

}  // namespace mv
