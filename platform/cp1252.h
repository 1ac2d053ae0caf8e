#pragma once
// Windows-1252 <-> UTF-8. Files of the original are single-byte text in the
// Windows ANSI code page; in memory the program holds UTF-8.
//
// Policies:
//  - Decoding never fails: 0x80-0x9F follow the code page's own table (0x80 is
//    "€"), and the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
//    0x90, 0x9D) decode to U+0081 ... U+009D, so every byte survives a round trip.
//  - Encoding a character the code page cannot hold is the caller's choice:
//    fromUtf8() reports it (nullopt); fromUtf8Replacing() puts '?' in its place
//    and counts it, as the Windows ANSI conversion of the original did.
//  - Malformed UTF-8 counts as a character that cannot be encoded.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mv::cp1252 {

// The character a byte stands for.
char32_t decode(unsigned char byte);
// The byte for a character; nullopt when the code page has none.
std::optional<unsigned char> encode(char32_t character);

std::string toUtf8(std::string_view bytes);
// nullopt when a character cannot be encoded or the text is not valid UTF-8.
std::optional<std::string> fromUtf8(std::string_view utf8);

struct Encoded {
  std::string bytes;
  std::size_t replaced = 0;  // characters written as the replacement byte
};
Encoded fromUtf8Replacing(std::string_view utf8, char replacement = '?');

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view bytes);

}  // namespace mv::cp1252
