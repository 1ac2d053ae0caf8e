#pragma once
// Text forms of values in the settings dialog's controls, and its fixed texts
// that more than one file uses.
//
// Number text is the program's short form of a number (German decimal comma,
// no grouping, only the decimals the value needs; 0 gives "0"), independent
// of the host locale.
#include <optional>
#include <string>
#include <string_view>

#include "platform/currency.h"

namespace mv::rechner {

std::string Zahltext(float wert);
std::string Zahltext(double wert);
std::string Zahltext(int wert);
std::string Zahltext(Currency wert);

// Format "0.0#": one decimal, a second one only where it is not zero.
std::string FormatNullKommaNullRaute(double wert);

// The currency word of the dialog's unit labels: "DM" before 2002, else "EUR"
// when `EURStattZeichen` is set, else "€".
std::string Waehrungswort(int jahrescode, int eurStattZeichen);

// Window captions of tabs 0..6; nullopt for any other tab value.
std::optional<std::string_view> Tabtitel(int tab);

inline constexpr int kTabAnzahl = 7;

// Default names of the tax-free row and the three net additions/deductions.
inline constexpr std::string_view kSteuerfreiNameStandard = "davon steuerfrei im Monat:";
inline constexpr std::string_view kAbzugName1Standard = "Netto-Be-/Abzug 1:";
inline constexpr std::string_view kAbzugName2Standard = "Netto-Be-/Abzug 2:";
inline constexpr std::string_view kAbzugName3Standard = "Netto-Be-/Abzug 3:";

// Line breaks inside the original's messages.
inline constexpr char kCR = '\r';
inline constexpr char kLF = '\n';

}  // namespace mv::rechner
