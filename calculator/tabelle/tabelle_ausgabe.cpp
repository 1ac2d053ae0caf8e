/*
 * Turns the table grid into printable lines and clipboard text. Druckzeile pads each cell to ten
 * characters counted as UTF-8 characters, Tabellenzeilen adds an empty line and two footer lines,
 * and TabellenKopie copies the marked area with titles, TAB between cells and CR LF after rows.
 */
#include "calculator/tabelle/tabelle_ausgabe.h"

#include <algorithm>

#include "platform/number_text.h"

namespace mv::calc {

namespace {

std::size_t Zeichen(const std::string& text) {
  std::size_t n = 0;
  for (const unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string Rechtsbuendig(const std::string& text, std::size_t breite) {
  const std::size_t n = Zeichen(text);
  // A cell already at or over the width is left whole, never cut.
  return n >= breite ? text : std::string(breite - n, ' ') + text;
}

}  // namespace

std::string Druckzeile(const std::vector<std::string>& zellen) {
  std::string zeile;
  for (const std::string& zelle : zellen) {
    const std::optional<double> zahl = vb::ParseGerman(zelle);
    // Numeric cells are reformatted to two decimals before padding; text cells such as "Stkl. 2"
    // keep their text.
    zeile += Rechtsbuendig(zahl ? vb::Format(*zahl, "0.00") : zelle, 10);
  }
  return zeile;
}

std::vector<std::string> Tabellenzeilen(const Tabellenraster& raster, const Fusszeile& fuss) {
  std::vector<std::string> zeilen;
  zeilen.reserve(raster.size() + 3);
  for (const auto& zeile : raster) zeilen.push_back(Druckzeile(zeile));
  // Both footer lines stay empty unless the switch reads exactly "1"; the empty separator line is
  // always added.
  const bool mitFuss = fuss.FusszeileSchalter == "1";
  zeilen.emplace_back();
  zeilen.push_back(mitFuss ? fuss.FusszeileText : std::string());
  zeilen.push_back(mitFuss ? fuss.DruckJahrZusatz + "gedruckt am " + fuss.Datum : std::string());
  return zeilen;
}

std::string TabellenKopie(const std::string& fenstertitel, const std::string& tabtitel, const std::string& tabtitel2,
                          const Tabellenraster& raster, Markierung m) {
  std::string text = fenstertitel + "\r\n" + tabtitel + "\r\n" + tabtitel2 + "\r\n\r\n";
  int z1 = std::min(m.zeileVon, m.zeileBis);
  const int z2 = std::max(m.zeileVon, m.zeileBis);
  int s1 = std::min(m.spalteVon, m.spalteBis);
  const int s2 = std::max(m.spalteVon, m.spalteBis);
  // A mark starting at row 1 or column 1 is widened to 0, so the header row and wage column come
  // along.
  if (z1 == 1) z1 = 0;
  if (s1 == 1) s1 = 0;
  for (int z = std::max(z1, 0); z <= z2 && z < static_cast<int>(raster.size()); ++z) {
    const auto& zeile = raster[static_cast<std::size_t>(z)];
    for (int s = std::max(s1, 0); s <= s2 && s < static_cast<int>(zeile.size()); ++s) {
      // TAB only separates cells; no TAB precedes the first or follows the last.
      if (s > std::max(s1, 0)) text += '\t';
      text += zeile[static_cast<std::size_t>(s)];
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace mv::calc
