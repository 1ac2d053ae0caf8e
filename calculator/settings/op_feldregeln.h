#pragma once
// The input-field rules of the settings dialog's text boxes, as pure
// functions on text and key codes. The dialog binds them to its fields; the
// view calls the key rules from its key filter.
//
// Numbers: a text is numeric when the German number reader accepts it
// (optional sign, "." thousands points, "," decimal comma) and its amount is
// one the dialog's variables can hold (at most kGroessterBetrag). The closing
// step converts with the same test, so a text the rules let stand always
// converts.
#include <optional>
#include <string>
#include <string_view>

namespace mv::rechner {

inline constexpr double kGroessterBetrag = 1e12;

// The number of a field's text; nullopt when the text is not numeric.
std::optional<double> FeldZahl(std::string_view text);
inline bool IstNumerisch(std::string_view text) { return FeldZahl(text).has_value(); }
// The number of a text the rules keep numeric; 0 for anything else.
double FeldWert(std::string_view text);

// Key rule K1 (amount fields): digits, backspace (8), "," and "." pass;
// every other code becomes 0 (the key is swallowed).
int TasteK1(int zeichen);
// Key rule K2 (naming fields): a double quote becomes an apostrophe.
int TasteK2(int zeichen);
// Key rule of the net additions/deductions: as K1, and "-" passes too.
int TasteMitVorzeichen(int zeichen);

// Change rule C1: the empty text becomes "0"; nothing else changes.
std::string RegelC1(std::string_view text);
// Change rule C2: the empty text becomes "0"; a text that is not numeric
// loses characters from its end until it is numeric, or "0" when nothing is
// left. (The original reaches the same text by re-running the rule after
// each cut; here the cut is a loop.)
std::string RegelC2(std::string_view text);
// Change rule C4: the empty or non-numeric text becomes "0".
std::string RegelC4(std::string_view text);
// Change rule of the net additions/deductions: a lone "-" (also what is left
// after cutting) becomes "-0", so a sign may be typed first; otherwise C2.
std::string RegelMitVorzeichen(std::string_view text);

// Free-text names stored in the case (tax-free row, net additions/deductions)
// are written into one-line, double-quoted fields of the profile file: a
// double quote becomes an apostrophe, as key rule K2 does for typed quotes,
// and line breaks are dropped, whatever way the text arrived.
std::string NameBereinigen(std::string_view text);

// Selection of a naming field when it gets the focus: from 0 over all but
// the last character (the colon of the default names); nullopt for an empty
// field, which gets the focus without a selection.
struct Auswahl {
  int start = 0;
  int laenge = 0;
};
std::optional<Auswahl> NamensfeldAuswahl(std::string_view text);

}  // namespace mv::rechner
