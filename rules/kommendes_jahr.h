#pragma once
// The next-period values of the settings section "folgender Zeitraum": the
// main window lets the user enter the figures of a coming year before the
// program knows them, and they are put into the 2007 entries (year index 16)
// of the year tables.
//
// Policies:
//  - Only the table entries are written; the next SVTabellenFuellen writes
//    the constants again, so these values last until then.
//  - A key is read as at most 6 characters (a buffer of 7 with its NUL); a
//    missing key gives its default, an empty value counts as "0". Values are
//    German number text ("19,5"); a value that is not a number falls back to
//    the key's default rather than ending the program.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "rules/sv_tabellen.h"

namespace mv::rules {

// Returns the raw text of key `schluessel` of the section "folgender Zeitraum",
// or nullopt when the key is missing.
using ZeitraumSchluesselLesen = std::function<std::optional<std::string>(std::string_view schluessel)>;

// Jahrescode whose table entries the next-period values take.
inline constexpr int kKommendesJahrJahrescode = 107;  // 2007

void KommendesJahrLesen(SVTabellen& tabellen, const ZeitraumSchluesselLesen& lesen);

}  // namespace mv::rules
