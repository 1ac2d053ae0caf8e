/*
 * Turns the settings dialog's values into their text forms, and supplies its currency word and tab
 * captions. Every numeric overload of Zahltext goes through the platform's single- or
 * double-precision number text. Int and Currency values are widened to double first. The tab
 * titles live in one static table indexed by tab number.
 */
#include "calculator/settings/op_texte.h"

#include <array>

#include "platform/number_text.h"

namespace mv::rechner {

std::string Zahltext(float wert) { return vb::SingleText(wert); }
std::string Zahltext(double wert) { return vb::DoubleText(wert); }
std::string Zahltext(int wert) { return vb::DoubleText(static_cast<double>(wert)); }
std::string Zahltext(Currency wert) { return vb::DoubleText(wert.toDouble()); }

std::string FormatNullKommaNullRaute(double wert) {
  std::string text = vb::Format(wert, "0.00");
  // Removes at most one trailing '0'. The second decimal disappears only when it is zero, and the
  // first decimal always stays. The size check leaves a text shorter than two characters
  // untouched.
  if (text.size() >= 2 && text.back() == '0') text.pop_back();
  return text;
}

std::string Waehrungswort(int jahrescode, int eurStattZeichen) {
  if (jahrescode < 102) return "DM";
  return eurStattZeichen != 0 ? "EUR" : "€";
}

std::optional<std::string_view> Tabtitel(int tab) {
  static constexpr std::array<std::string_view, kTabAnzahl> kTitel = {
      "Sozialversicherungen",
      "Einmalzahlungen",
      "Kirchensteuer",
      "Vermögensbildung",
      "Versorgung",
      "geldwerter Vorteil /  abw. SV-Brutto / AG",
      "BAV / Steuerfreies / Sonstiges",
  };
  // Negative and too-large tabs are rejected before indexing, so -1 or 7 gives nullopt instead of
  // reading past the table.
  if (tab < 0 || tab >= kTabAnzahl) return std::nullopt;
  return kTitel[static_cast<std::size_t>(tab)];
}

}  // namespace mv::rechner
