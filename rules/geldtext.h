#pragma once
// Money texts, rounding, text columns and month names shared by every window.
//
// `Geldtext` is the contract between the engine and its readers: the amount in
// the "Standard" format followed by exactly three currency characters
// (" DM", "EUR" or "  €"). Every reader cuts exactly three characters and
// converts the rest back (GeldtextWert).
#include <optional>
#include <string>
#include <string_view>

#include "platform/currency.h"

namespace mv::rules {

// DM per euro, fixed by law; held as a Single because the original divides by
// that binary value (195.58 DM gives 100,00 €, not 99,99 €).
inline constexpr float DMKurs = 1.95583f;

// What decides the currency text: the calculation year and the display switch.
struct Waehrungsanzeige {
  int Jahrescode = 126;     // calculation year - 1900; below 102 the amounts are DM
  int EURStattZeichen = 0;  // non-zero: "EUR" instead of "  €"
  friend bool operator==(const Waehrungsanzeige&, const Waehrungsanzeige&) = default;
};

// " DM", "EUR" or "  €", chosen anew on every call.
std::string Waehrungstext(const Waehrungsanzeige& anzeige);

std::string BetragMitWaehrung(Currency betrag, const Waehrungsanzeige& anzeige);
std::string BetragMitWaehrung(double betrag, const Waehrungsanzeige& anzeige);
std::string BetragGanzMitWaehrung(Currency betrag, const Waehrungsanzeige& anzeige);
std::string BetragGanzMitWaehrung(double betrag, const Waehrungsanzeige& anzeige);

// The amount of a Geldtext: the text without its last three characters, read
// with German separators; nullopt when the rest is not a number.
std::optional<Currency> GeldtextWert(std::string_view geldtext);

// A money text with its amount beside it, so that no reader has to parse the
// text back. An empty text means "never written" (amount 0).
struct Ergebniszelle {
  std::string Text;   // Geldtext; empty = never written
  Currency Betrag;    // the amount the writer gives with it
  bool belegt() const { return !Text.empty(); }
  friend bool operator==(const Ergebniszelle&, const Ergebniszelle&) = default;
};

// The euro text of a DM text. A text shorter than its currency suffix or with
// a non-numeric rest is returned unchanged rather than failing the caller.
std::string DMTextInEuro(std::string_view dmText, const Waehrungsanzeige& anzeige);

// Half up to n decimals (halves go up also for negative values: -2.5 gives -2),
// for n = 0, 2, 3, 4, 5; 0 for every other n, which no caller passes.
double Runden(double wert, int stellen);
// A currency amount is scaled exactly, so 2.345 gives 2.35.
double Runden(Currency wert, int stellen);

// The text before its first NUL character; empty when there is none or it leads.
std::string BisNullzeichen(std::string_view text);

// Right-aligned text columns (blanks on the left, counted in characters); a
// longer text stays whole.
std::string Spalte12(std::string_view text);
std::string Spalte14(std::string_view text);
std::string Spalte24(std::string_view text);
std::string Spalte28(std::string_view text);
std::string Spalte48(std::string_view text);
// Left-aligned column of 32 characters (blanks on the right).
std::string Spalte32Links(std::string_view text);

// "Januar" ... "Dezember" for 1 to 12, the empty text otherwise.
std::string MonatsName(int monat);

}  // namespace mv::rules
