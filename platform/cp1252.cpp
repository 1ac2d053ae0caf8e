/*
 * Converts between Windows-1252 bytes and UTF-8 by way of Unicode code points. decode and encode
 * map single bytes, using a table for 0x80-0x9F and identity elsewhere; appendUtf8 writes a code
 * point as UTF-8, and nextCodePoint reads one strictly checked UTF-8 character. toUtf8 never
 * fails. fromUtf8 gives up at the first unencodable or malformed character, while
 * fromUtf8Replacing writes the replacement byte and continues. isValidUtf8 reuses the decoder
 * without encoding.
 */
#include "platform/cp1252.h"

#include <array>

namespace mv::cp1252 {
namespace {

// 0x80-0x9F; the undefined bytes keep their own code point (C1 controls).
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Writes 1 to 4 bytes depending on the code point's range; for example U+00E9 is below 0x800 and
// becomes 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes the character at text[i]; on malformed input returns false and
// sets length to 1 so that the caller skips exactly the bad byte.
bool nextCodePoint(std::string_view text, std::size_t i, char32_t& cp, std::size_t& length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  length = 1;
  if (lead < 0x80) {
    cp = lead;
    return true;
  }
  std::size_t n;
  char32_t min;
  // Lead bytes 0xC0, 0xC1 and 0xF5-0xFF, and stray continuation bytes 0x80-0xBF, fall into no
  // branch and are rejected.
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2, cp = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3, cp = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return false;
  }
  // A sequence cut off by the end of the text fails here, before any continuation byte is read.
  if (i + n > text.size()) return false;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Rejects overlong forms (E0 80 80 decodes to 0, below the minimum 0x800), values above U+10FFFF
  // and surrogates. length is still 1 on every failure.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  length = n;
  return true;
}

}  // namespace

char32_t decode(unsigned char byte) {
  // Only 0x80-0x9F need the table; every other byte equals its code point, as in Latin-1.
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

std::optional<unsigned char> encode(char32_t character) {
  // Code points that equal their byte return directly; all others are searched in the table. An
  // undefined byte's own code point therefore maps back to that byte, so every byte survives
  // decode then encode.
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<unsigned char>(character);
  for (std::size_t k = 0; k < kHighControls.size(); ++k)
    if (kHighControls[k] == character) return static_cast<unsigned char>(0x80 + k);
  return std::nullopt;
}

std::string toUtf8(std::string_view bytes) {
  std::string out;
  // Reserves an estimate for multi-byte output; ASCII bytes are copied unchanged.
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80)
      out += c;
    else
      appendUtf8(out, decode(b));
  }
  return out;
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp;
    std::size_t length;
    if (!nextCodePoint(utf8, i, cp, length)) return std::nullopt;
    const auto byte = encode(cp);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
    i += length;
  }
  return out;
}

// A failed decode leaves byte empty with length 1, so each malformed byte becomes one replacement.
// A well-formed but unencodable character of several bytes becomes a single replacement.
Encoded fromUtf8Replacing(std::string_view utf8, char replacement) {
  Encoded result;
  result.bytes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp;
    std::size_t length;
    std::optional<unsigned char> byte;
    if (nextCodePoint(utf8, i, cp, length)) byte = encode(cp);
    if (byte) {
      result.bytes += static_cast<char>(*byte);
    } else {
      result.bytes += replacement;
      ++result.replaced;
    }
    i += length;
  }
  return result;
}

bool isValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t cp;
    std::size_t length;
    if (!nextCodePoint(bytes, i, cp, length)) return false;
    i += length;
  }
  return true;
}

}  // namespace mv::cp1252
