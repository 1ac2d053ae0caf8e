#pragma once
// The birth date of the case person as the effects read it.
//
// The birth-date boxes take any digits in the mask "99.99.9999", and case
// files and employee imports carry whatever was typed, so a text such as
// "99.99.9999" or "1.2.70" reaches the effects. Only a real calendar date in
// the form dd.mm.yyyy with a year 1900..2099 counts; everything else is
// treated as no birth date at all, so no later step ever works with a year
// that is not there.
#include <optional>
#include <string_view>

namespace mv::effects {

// The year of a valid "dd.mm.yyyy" date (leading and trailing blanks
// ignored); empty for anything else.
std::optional<int> GeburtsjahrAusDatum(std::string_view datum);

}  // namespace mv::effects
