#pragma once
// Small pieces the case sequences (save, load, reset, imports) share: the
// texts of their file dialogs per edition, number texts for boxes, today's
// date texts, folders with their trailing separator, and the guard that lets
// a sequence go on with its next step when one step fails.
#include <exception>
#include <string>
#include <string_view>

#include "platform/currency.h"
#include "platform/ports.h"

namespace mv::fall {

// Title and filter of the case-file dialogs of an edition (`firma` matters
// for edition 3 only: 1 Torvane, else Pellwyn).
struct Falldialog {
  std::string titel;
  std::string filter;
};
Falldialog SpeicherDialog(int edition, int firma);
Falldialog OeffnenDialog(int edition, int firma);
inline constexpr std::string_view kFallEndung = "kvr";

// The plain number text a box receives: German decimal comma, no thousands
// separator, no unit, no trailing zeros ("3000", "12,5", "-0,25").
std::string Zahltext(Currency betrag);
std::string Zahltext(double wert);
std::string Einfachtext(float wert);
// The amount of such a text (items 30 and 33 of the case file); a text that
// is no number gives 0.
Currency BetragAusZahltext(std::string_view text);

// Today as the program keeps it: "dd.mm.yyyy" and six digits "yymmdd".
std::string Datumstext(const Date& tag);
std::string SechsstelligesDatum(const Date& tag);

// A folder as the sequences store it: with a trailing "/".
std::string MitTrenner(std::string ordner);

// Runs one step of a sequence; a step that fails (a list index outside its
// list, a value a box does not take) is passed over and the sequence goes on,
// as the original's statements did.
template <class Schrittfunktion>
void Schritt(Schrittfunktion&& schritt) {
  try {
    schritt();
  } catch (const std::exception&) {
    // The next step follows.
  }
}

}  // namespace mv::fall
