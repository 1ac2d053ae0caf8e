#pragma once
// Small headless helpers shared by the windows: the federal-state names, the
// file-exists test, the empty placeholder step and the password scramble.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv::rules {

// Indexes 0..5 are the new federal states, 6..16 the old ones; Berlin stands
// in both groups.
inline constexpr int kBundeslandNamenAnzahl = 17;
const std::array<std::string_view, kBundeslandNamenAnzahl>& BundeslandNamen();

// The name of state `bundeslandIndex` within region `neuland` (0 old states:
// index 0..10, 1 new states: index 0..5). Anything else throws std::out_of_range.
std::string_view BundeslandName(int neuland, int bundeslandIndex);

// True when `pfad` names an existing entry that is not a folder. Never throws:
// an empty path, a missing entry or one whose status cannot be read is false.
bool DateiExistiert(const std::string& pfad) noexcept;

// Does nothing; a fixed step of the year switch and of some input handlers.
inline void NichtsTun() {}

// The per-position values of the password scramble, a setting. Position i
// (1-based) of a text is combined by exclusive or with werte[(i - 1) mod n].
// The default keeps every value in 1..31, so printable text stays free of NUL
// and line breaks and survives a line of the settings file.
struct VerschleierSchluessel {
  std::vector<std::uint8_t> werte;

  static VerschleierSchluessel Standard();
  // Reads the setting's text: whole numbers 0..255 separated by commas or
  // blanks, at least one. nullopt for anything else (the caller keeps the
  // default then).
  static std::optional<VerschleierSchluessel> ausText(std::string_view text);
};

// Scrambles a text given as Windows-1252 bytes, position by position; the result
// has the same length and is again Windows-1252 bytes. One-to-one for every
// length, so stored scrambles are compared, never decoded. An empty key leaves
// the text unchanged.
std::string TextVerschleiern(std::string_view ansiText,
                             const VerschleierSchluessel& schluessel = VerschleierSchluessel::Standard());

// Compares two scrambled passwords in time that depends only on their lengths.
bool VerschleierteTexteGleich(std::string_view a, std::string_view b) noexcept;

}  // namespace mv::rules
