// Every reader of the program's text files runs over random and hostile
// bytes: whatever it gets, it must neither crash nor loop, and what it
// promises (round trips, defaults, cut lengths) must still hold.
#include <gtest/gtest.h>

#include <random>

#include "platform/cp1252.h"
#include "platform/profile_file.h"
#include "platform/tests/temp_folder.h"
#include "platform/utf8.h"
#include "platform/value_file.h"

namespace mv {
namespace {

using testing::TempFolder;
using testing::writeBytes;

// Random bytes, weighted towards the characters the parsers act on.
std::string randomBuffer(std::mt19937& random, std::size_t maxLength) {
  // The parsers react to brackets, equals signs, separators, quotes, whitespace, line ends, byte
  // 0x1A and number characters. The literal is split after \x1A so the following digits are not
  // read as part of the hex escape.
  static const std::string structural = "[]=;,\"' \t\r\n\r\n\x1A" "0123456789.-+Ee";
  // Length is uniform from 0 to maxLength inclusive. A quarter of the bytes come from the
  // structural set, a quarter from a to f, and half are uniform.
  std::string bytes(random() % (maxLength + 1), '\0');
  for (char& c : bytes) {
    const auto pick = random() % 4;
    if (pick == 0)
      c = structural[random() % structural.size()];
    else if (pick == 1)
      c = static_cast<char>('a' + random() % 6);
    else
      c = static_cast<char>(random() % 256);
  }
  return bytes;
}

// Each item must exist, be valid UTF-8 and survive every numeric conversion. Keeping itemsRead
// within the input size shows that each item consumes input, so the loop cannot run forever; once
// at the end, next gives nothing.
void readEverything(ValueReader& reader, std::size_t inputSize) {
  while (!reader.atEnd()) {
    const auto item = reader.next();
    ASSERT_TRUE(item.has_value());
    ASSERT_TRUE(cp1252::isValidUtf8(item->text));
    (void)item->asDouble();
    (void)item->asSingle();
    (void)item->asInteger();
    (void)item->asLong();
    (void)item->asCurrency();
    ASSERT_LE(reader.itemsRead(), inputSize) << "every item must consume input";
  }
  EXPECT_FALSE(reader.next().has_value());
}

TEST(FileFuzz, RandomBuffersThroughEveryReader) {
  // The seed is fixed, so a failing round reproduces from the number in its trace.
  std::mt19937 random(1252);
  // The names include an empty one, a two-byte UTF-8 sequence, and characters the INI syntax
  // itself uses.
  const std::string names[] = {"a", "B", "[a]", "Check", "", "\xC3\xA4", "=", ";x"};
  for (int round = 0; round < 4000; ++round) {
    SCOPED_TRACE(round);
    const std::string bytes = randomBuffer(random, 300);

    // Every byte has a cp1252 mapping, so bytes to UTF-8 and back must be identical. The replacing
    // conversion of arbitrary bytes never grows them.
    const std::string utf8 = cp1252::toUtf8(bytes);
    ASSERT_EQ(cp1252::fromUtf8(utf8), bytes);
    ASSERT_LE(cp1252::fromUtf8Replacing(bytes).bytes.size(), bytes.size());

    IniFile ini = IniFile::fromBytes(bytes);
    for (const auto& section : ini.sectionNames()) {
      for (const auto& [key, value] : ini.sectionEntries(section)) {
        ASSERT_TRUE(cp1252::isValidUtf8(key));
        // BufferSize{5} allows at most 4 characters, while MaxChars{3} below allows 3, as the
        // bounds show.
        ASSERT_LE(utf8::length(ini.read(section, key, "", BufferSize{5})), 4u);
      }
    }
    for (const auto& section : names)
      for (const auto& key : names) ASSERT_LE(utf8::length(ini.read(section, key, "vorgabe", MaxChars{3})), 3u);

    // Whatever the file held, a write lands and reads back, and parsing the
    // stored form again gives the same file.
    const std::string value = "w" + std::to_string(round) + ", \"x\"";
    // set may refuse on a hostile file, so only a write that succeeded is checked. Lookups ignore
    // case, the non-ASCII Ü included, and toBytes followed by fromBytes must reproduce the same
    // bytes.
    if (ini.set("Neu", "Schlüssel", value)) {
      EXPECT_EQ(ini.read("neu", "SCHLÜSSEL", "", BufferSize{100}), value);
      const IniFile again = IniFile::fromBytes(ini.toBytes());
      EXPECT_EQ(again.read("neu", "schlüssel", "", BufferSize{100}), value);
      EXPECT_EQ(again.toBytes(), ini.toBytes());
    }

    ValueReader reader(bytes);
    readEverything(reader, bytes.size());
  }
}

TEST(FileFuzz, OverlongLinesAndNulBytes) {
  const std::string megabyte(1 << 20, 'x');
  std::string nulls(1 << 16, '\0');

  // A one-megabyte value, a one-megabyte line with no "=", and a value of 65536 NUL bytes.
  const IniFile ini = IniFile::fromBytes("[Check]\r\nFirmenangabe=" + megabyte + "\r\n" + megabyte + "\r\nA=" + nulls);
  // read cuts the value to 99 characters, while value() returns it whole.
  EXPECT_EQ(ini.read("Check", "Firmenangabe", "", MaxChars{99}), std::string(99, 'x'));
  EXPECT_EQ(ini.read("Check", "A", "d", MaxChars{9}), "") << "a value ends at its first NUL byte";
  EXPECT_EQ(ini.value("Check", "Firmenangabe")->size(), megabyte.size());

  // An unclosed quote over a megabyte, two huge comma-separated items, 65536 commas, only NULs,
  // and only newlines.
  for (const std::string& bytes : {"\"" + megabyte, megabyte + "," + megabyte, std::string(1 << 16, ','), nulls,
                                   std::string(1 << 16, '\n')}) {
    ValueReader reader(bytes);
    readEverything(reader, bytes.size());
  }
}

TEST(FileFuzz, BinaryFilesOnDisk) {
  TempFolder folder;
  std::mt19937 random(76);
  // 200000 seeded random bytes serve as both the INI file and the case file.
  std::string binary(200000, '\0');
  for (char& c : binary) c = static_cast<char>(random() % 256);
  writeBytes(folder / "brevanto.ini", binary);
  writeBytes(folder / "fall.kvr", binary);

  EXPECT_LE(utf8::length(readIniString(folder / "brevanto.ini", "Warnungen", "Warnen", "99", MaxChars{4})), 4u);
  // Writing into the binary INI still succeeds and reads back.
  ASSERT_TRUE(writeIniString(folder / "brevanto.ini", "Check", "gross", "0"));
  EXPECT_EQ(readIniString(folder / "brevanto.ini", "Check", "gross", "x", MaxChars{5}), "0");

  ValueReader reader = ValueReader::open(folder / "fall.kvr");
  // A binary file still counts as read and yields items.
  EXPECT_EQ(reader.status(), FileContent::Status::Read);
  readEverything(reader, binary.size());
}

}  // namespace
}  // namespace mv
