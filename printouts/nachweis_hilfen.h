#pragma once
// Small rules both statements share: amounts read back from the results
// table, the contribution ceilings of the social-insurance rows, and the
// texts built into captions.
#include <optional>
#include <string>
#include <string_view>

#include "platform/currency.h"
#include "printouts/nachweis_daten.h"

namespace mv::printouts {

// The amount of a table cell; an empty cell stops the statement with a
// type-mismatch failure, as an empty caption did.
Currency TabellenBetrag(const results::Tabellenzelle& zelle);

// The amount, at most the ceiling (a Single of the year tables).
Currency Gedeckelt(Currency betrag, float grenze);

// The health ceiling of the input year (first region) and the pension
// ceiling of the input year and region, without the miners' fund. A year or
// region outside the tables throws std::out_of_range.
float KrankenGrenze(const Nachweisdaten& d);
float RentenGrenze(const Nachweisdaten& d);

// "##.0##": at least one and at most three decimals, no leading zero
// (15 -> "15,0", 0.5 -> ",5", 12.125 -> "12,125").
std::string ProzentText(float prozent);

// The caption of the percentage employer subsidy to the new company pension.
std::string BRSGZuschussBeschriftung(const Nachweisdaten& d, const std::string& geldtextBasis);

bool BeginntMit(std::string_view text, std::string_view anfang);

// The further module is the advertising-space module.
bool Werbebaustein(const Nachweisdaten& d);

// Int x Currency with the flag as a whole factor.
inline Currency Mal(int faktor, Currency betrag) { return betrag * static_cast<std::int64_t>(faktor); }

}  // namespace mv::printouts
