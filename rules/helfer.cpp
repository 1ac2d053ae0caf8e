/*
 * Holds the federal-state name table and looks names up by region and index, checking both ranges
 * first. Also tests whether a path is an existing non-folder entry without throwing, and handles
 * the password scramble. A key comes from `Standard` or from a settings text read by `ausText`.
 * `TextVerschleiern` combines each byte with the key by exclusive or. Two stored results are
 * compared with `VerschleierteTexteGleich`, which reads every byte of both texts.
 */
#include "rules/helfer.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace mv::rules {

const std::array<std::string_view, kBundeslandNamenAnzahl>& BundeslandNamen() {
  static constexpr std::array<std::string_view, kBundeslandNamenAnzahl> kNamen = {
      "Berlin",            "Brandenburg",      "Mecklenburg-Vorpommern", "Sachsen",
      "Sachsen-Anhalt",    "Thüringen",        "Baden-Württemberg",      "Bayern",
      "Berlin",            "Bremen",           "Hamburg",                "Hessen",
      "Niedersachsen",     "Nordrhein-Westfalen", "Rheinland-Pfalz",     "Saarland",
      "Schleswig-Holstein",
  };
  return kNamen;
}

std::string_view BundeslandName(int neuland, int bundeslandIndex) {
  // The old states follow the six new ones in the table.
  constexpr int kAlteLaenderAb = 6;
  if (neuland < 0 || neuland > 1) {
    throw std::out_of_range("Neuland " + std::to_string(neuland) + " outside 0..1");
  }
  // The new states count 6 names and the old states 17 - 6 = 11.
  const int anzahl = neuland == 1 ? kAlteLaenderAb : kBundeslandNamenAnzahl - kAlteLaenderAb;
  if (bundeslandIndex < 0 || bundeslandIndex >= anzahl) {
    throw std::out_of_range("BundeslandIndex " + std::to_string(bundeslandIndex) + " outside 0.." +
                            std::to_string(anzahl - 1));
  }
  // Old states are shifted past the six new ones: neuland 0, index 3 reads entry 9, "Bremen".
  return BundeslandNamen()[static_cast<std::size_t>(bundeslandIndex + (neuland == 1 ? 0 : kAlteLaenderAb))];
}

bool DateiExistiert(const std::string& pfad) noexcept {
  if (pfad.empty()) return false;
  std::error_code fehler;
  // The error_code overload keeps the function noexcept: an unreadable status gives false instead
  // of an exception.
  const auto status = std::filesystem::status(pfad, fehler);
  if (fehler) return false;
  return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

VerschleierSchluessel VerschleierSchluessel::Standard() {
  // Our own values; a settings file written by a tool with other values names
  // them in the setting.
  return VerschleierSchluessel{{23, 5, 17, 29, 11, 2, 19, 7, 31, 13, 3, 26, 9, 21, 14, 30}};
}

std::optional<VerschleierSchluessel> VerschleierSchluessel::ausText(std::string_view text) {
  VerschleierSchluessel ergebnis;
  std::size_t pos = 0;
  // Runs of separators are skipped, so "1,,2 " gives two values.
  const auto trenner = [](char c) { return c == ',' || c == ' ' || c == '\t'; };
  while (pos < text.size()) {
    while (pos < text.size() && trenner(text[pos])) ++pos;
    if (pos == text.size()) break;
    unsigned wert = 0;
    const char* anfang = text.data() + pos;
    const char* ende = text.data() + text.size();
    // A minus sign, a non-digit or a number too large for unsigned fails here; values above 255
    // are rejected next.
    const auto [weiter, fehler] = std::from_chars(anfang, ende, wert);
    if (fehler != std::errc() || wert > 255) return std::nullopt;
    pos += static_cast<std::size_t>(weiter - anfang);
    // A number must be followed by a separator or the end, so "12a" fails.
    if (pos < text.size() && !trenner(text[pos])) return std::nullopt;
    ergebnis.werte.push_back(static_cast<std::uint8_t>(wert));
  }
  // A text of separators only gives no key.
  if (ergebnis.werte.empty()) return std::nullopt;
  return ergebnis;
}

std::string TextVerschleiern(std::string_view ansiText, const VerschleierSchluessel& schluessel) {
  std::string ergebnis(ansiText);
  const std::size_t n = schluessel.werte.size();
  if (n == 0) return ergebnis;
  for (std::size_t i = 0; i < ergebnis.size(); ++i) {
    const auto code = static_cast<unsigned char>(ergebnis[i]);
    // The key repeats: with 3 values, i = 3 uses werte[0]. Scrambling again with the same key
    // restores the text.
    ergebnis[i] = static_cast<char>(code ^ schluessel.werte[i % n]);
  }
  return ergebnis;
}

bool VerschleierteTexteGleich(std::string_view a, std::string_view b) noexcept {
  // Every byte of both texts is looked at whatever differs, so the time says
  // nothing about where the first difference is.
  unsigned unterschied = a.size() == b.size() ? 0u : 1u;
  const std::size_t laenge = a.size() > b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < laenge; ++i) {
    const unsigned ca = i < a.size() ? static_cast<unsigned char>(a[i]) : 0u;
    const unsigned cb = i < b.size() ? static_cast<unsigned char>(b[i]) : 0u;
    unterschied |= ca ^ cb;
  }
  return unterschied == 0;
}

}  // namespace mv::rules
