/*
 * Tests conversion between Windows-1252 bytes and UTF-8. toUtf8 maps each byte, fromUtf8 returns
 * no value when any character has no byte, and fromUtf8Replacing writes question marks instead and
 * counts them. All 256 bytes must survive the round trip, including the undefined ones, which keep
 * their own code points.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace mv::cp1252 {
namespace {

TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string utf8 = toUtf8(one);
    ASSERT_TRUE(isValidUtf8(utf8)) << "byte " << b;
    const auto back = fromUtf8(utf8);
    ASSERT_TRUE(back.has_value()) << "byte " << b;
    EXPECT_EQ(*back, one) << "byte " << b;
    all += one;
  }
  // Converting all 256 bytes as one string checks that multi-byte sequences join and split
  // correctly, not only single bytes.
  EXPECT_EQ(fromUtf8(toUtf8(all)), all);
}

TEST(Cp1252, CodePageCharacters) {
  struct Row {
    const char* name;
    unsigned char byte;
    const char* utf8;
  };
  const Row rows[] = {
      {"euroIs0x80", 0x80, "€"},          {"lowQuote", 0x84, "„"},        {"ellipsis", 0x85, "…"},
      {"enDash", 0x96, "–"},              {"sCaron", 0x8A, "Š"},          {"yDiaeresisUpper", 0x9F, "Ÿ"},
      {"undefined81KeepsCodePoint", 0x81, "\xC2\x81"},                    {"undefined9DKeepsCodePoint", 0x9D, "\xC2\x9D"},
      {"noBreakSpace", 0xA0, "\xC2\xA0"}, {"uUmlautUpper", 0xDC, "Ü"},    {"sharpS", 0xDF, "ß"},
      {"aUmlaut", 0xE4, "ä"},             {"yDiaeresis", 0xFF, "ÿ"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(toUtf8(std::string(1, static_cast<char>(row.byte))), row.utf8);
  }
}

// glibc's converter is an independent source for the 27 characters the code
// page defines in 0x80-0x9F (it refuses the five undefined bytes).
TEST(Cp1252, AgreesWithGlibcForDefinedBytes) {
  iconv_t cd = iconv_open("UTF-8", "WINDOWS-1252");
  if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no WINDOWS-1252 converter in this C library";
  int checked = 0;
  for (int b = 0x80; b <= 0xFF; ++b) {
    char in[1] = {static_cast<char>(b)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    // Resetting the converter before each byte keeps one refused byte from disturbing the next.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) continue;
    EXPECT_EQ(toUtf8(std::string(1, static_cast<char>(b))), std::string(out, outPtr)) << "byte " << b;
    ++checked;
  }
  iconv_close(cd);
  // 128 bytes from 0x80 to 0xFF, minus the five that glibc refuses.
  EXPECT_EQ(checked, 128 - 5);
}

TEST(Cp1252, CharactersOutsideTheCodePage) {
  struct Row {
    const char* name;
    std::string utf8;
    std::string replaced;
  };
  const Row rows[] = {
      {"polishL", "Łódź", "?\xF3" "d?"},
      {"c1ControlTakenByEuro", "\xC2\x80", "?"},
      {"emoji", "a\xF0\x9F\x98\x80" "b", "a?b"},
      {"truncatedSequence", "a\xC3", "a?"},
      {"overlongSlash", "\xC0\xAF", "??"},
      {"surrogate", "\xED\xA0\x80", "???"},
  };
  // A valid character with no byte becomes one question mark whatever its length, as the emoji row
  // shows. Malformed input becomes one mark per byte, as the overlong and surrogate rows show.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(fromUtf8(row.utf8).has_value());
    const Encoded encoded = fromUtf8Replacing(row.utf8);
    EXPECT_EQ(encoded.bytes, row.replaced);
    EXPECT_GT(encoded.replaced, 0u);
  }
  // Umlauts, sharp s and the euro sign all exist in the code page, so nothing is replaced.
  EXPECT_EQ(fromUtf8Replacing("Größe 3,10 €").replaced, 0u);
  EXPECT_EQ(fromUtf8("Größe 3,10 €"), std::string("Gr\xF6\xDF" "e 3,10 \x80"));
}

}  // namespace
}  // namespace mv::cp1252
