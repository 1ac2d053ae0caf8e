#include "platform/utf8.h"

namespace mv::utf8 {
namespace {

// Byte length of the character that starts at text[i]; an invalid lead or a
// truncated sequence counts as a single byte so that no input is lost.
std::size_t charBytes(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t n = 1;
  if (lead >= 0xF0 && lead <= 0xF4)
    n = 4;
  else if (lead >= 0xE0)
    n = 3;
  else if (lead >= 0xC2 && lead <= 0xDF)
    n = 2;
  if (n == 1 || i + n > text.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

// Byte offset of character number `count` (or the end).
std::size_t offsetOf(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t c = 0; c < count && i < text.size(); ++c) i += charBytes(text, i);
  return i;
}

}  // namespace

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += charBytes(text, i)) ++count;
  return count;
}

std::string left(std::string_view text, std::size_t n) { return std::string(text.substr(0, offsetOf(text, n))); }

std::string right(std::string_view text, std::size_t n) {
  const std::size_t total = length(text);
  if (n >= total) return std::string(text);
  return std::string(text.substr(offsetOf(text, total - n)));
}

std::string dropRight(std::string_view text, std::size_t n) {
  const std::size_t total = length(text);
  if (n >= total) return {};
  return left(text, total - n);
}

std::string mid(std::string_view text, std::size_t start, std::size_t count) {
  if (start == 0) start = 1;
  const std::size_t from = offsetOf(text, start - 1);
  const std::string_view rest = text.substr(from);
  if (count == std::string_view::npos) return std::string(rest);
  return std::string(rest.substr(0, offsetOf(rest, count)));
}

std::string trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace mv::utf8
