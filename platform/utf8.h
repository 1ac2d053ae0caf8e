#pragma once
// Character-wise helpers on UTF-8 text. The original counts characters, not
// bytes: "  €" is three characters, and every reader of a money text cuts
// exactly three of them.
#include <cstddef>
#include <string>
#include <string_view>

namespace mv::utf8 {

// Number of characters (code points); invalid bytes count as one each.
std::size_t length(std::string_view text);
// The first / last n characters (the whole text when it is shorter).
std::string left(std::string_view text, std::size_t n);
std::string right(std::string_view text, std::size_t n);
// The text without its last n characters; the empty text when it is shorter.
std::string dropRight(std::string_view text, std::size_t n);
// Characters from 1-based position start, count characters (Mid$).
std::string mid(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);
// Trim blanks (spaces only, as the original's Trim$).
std::string trim(std::string_view text);

}  // namespace mv::utf8
