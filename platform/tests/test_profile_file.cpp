/*
 * Tests the settings-file code. IniFile parses bytes in memory or loads a path, and read() answers
 * with fallbacks, truncation to a buffer or a character count, case-insensitive names and quote
 * stripping. set(), save() and the one-shot writeIniString() rewrite the file while keeping every
 * untouched line byte for byte. Reads accept Windows-1252 or UTF-8, with or without a byte order
 * mark, and any line-end style; writes store CR LF and single-byte text. A write that cannot read
 * or save must leave the file on disk as it was, and two writing processes must lose no key.
 */
#include "platform/profile_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/tests/dateigroesse_begrenzt.h"
#include "platform/tests/temp_folder.h"

namespace mv {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// A settings file as the original left it: Windows-1252, CR LF, comments,
// a blank line between sections, an umlaut key and values with commas and quotes.
const std::string kSettings =
    "; Einstellungen\r\n"
    "[Check]\r\n"
    "Kleinspezial=1\r\n"
    "AGL\xF6schen=1\r\n"
    "AGZuEssen=3,10\r\n"
    "Leer=\r\n"
    "  Firmenangabe =  Muster GmbH, Abt. \"Lohn\"  \r\n"
    "Zitat=\"  mit Blanks  \"\r\n"
    "Apostroph='x'\r\n"
    "HalbesZitat=\"nur links\r\n"
    "\xDC" "berschrift=Gr\xF6\xDF" "en\xFC" "bersicht \x80\r\n"
    "OhneGleich\r\n"
    "\r\n"
    "[folgender Zeitraum]\r\n"
    "KVB=1234567\r\n"
    "\r\n"
    "[Warnungen]\r\n"
    "Warnen=99\r\n";

// Each row calls read() with a BufferSize that counts a terminating NUL, so at most buffer − 1
// characters come back, and the fallback is cut the same way. For example, KVB's "1234567" with
// buffer 7 gives "123456", "0,9" with buffer 2 gives "0", and buffers of 0 or 1 give an empty
// string even for a present key.
TEST(IniFileRead, WindowsProfileStringSemantics) {
  // fromBytes parses the string without touching the disk, so every row reads the same in-memory
  // sections.
  const IniFile ini = IniFile::fromBytes(kSettings);
  struct Row {
    const char* name;
    const char* section;
    const char* key;
    const char* fallback;
    std::size_t buffer;
    const char* expected;
  };
  const Row rows[] = {
      {"presentKey", "Check", "Kleinspezial", "0", 4, "1"},
      {"missingKeyGivesDefault", "Check", "Klein", "8", 4, "8"},
      {"missingSectionGivesDefault", "Farben", "Auswahl", "0", 3, "0"},
      {"emptyValueIsEmptyNotDefault", "Check", "Leer", "7", 4, ""},
      {"valueCutToBufferMinusOne", "folgender Zeitraum", "KVB", "0", 7, "123456"},
      {"defaultCutToo", "Check", "Warengutscheinname", "Waren/Tankgutschein:", 20, "Waren/Tankgutschein"},
      {"defaultCutToOneCharacter", "Check", "CardKosten", "0,9", 2, "0"},
      {"sectionIgnoresCase", "CHECK", "kleinspezial", "0", 4, "1"},
      {"umlautKeyIgnoresCase", "check", "AGLÖSCHEN", "0", 3, "1"},
      {"umlautKeyExact", "Check", "AGLöschen", "0", 3, "1"},
      {"commaKeptRaw", "Check", "AGZuEssen", "0", 5, "3,10"},
      {"blanksTrimmedInnerQuotesKept", "Check", "Firmenangabe", " ", 100, "Muster GmbH, Abt. \"Lohn\""},
      {"namesTrimmedInQuery", " Check ", " Firmenangabe", "", 7, "Muster"},
      {"matchingDoubleQuotesStripped", "Check", "Zitat", "", 100, "  mit Blanks  "},
      {"matchingSingleQuotesStripped", "Check", "Apostroph", "", 100, "x"},
      {"unmatchedQuoteKept", "Check", "HalbesZitat", "", 100, "\"nur links"},
      {"cutCountsCharactersNotBytes", "Check", "Überschrift", "", 4, "Grö"},
      {"euroByteDecoded", "Check", "überschrift", "", 256, "Größenübersicht €"},
      {"lineWithoutEqualsIsNoKey", "Check", "OhneGleich", "d", 10, "d"},
      {"commentIsNoKey", "Check", "; Einstellungen", "d", 10, "d"},
      {"bufferOfOneGivesEmpty", "Check", "Kleinspezial", "0", 1, ""},
      {"bufferOfZeroGivesEmpty", "Check", "Klein", "8", 0, ""},
      {"emptyKeyGivesDefault", "Check", "", "d", 10, "d"},
      {"keyOfOtherSectionNotFound", "Warnungen", "Kleinspezial", "d", 10, "d"},
  };
  for (const auto& row : rows) {
    // SCOPED_TRACE adds the row's name to any failure so the loop reports which case broke.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ini.read(row.section, row.key, row.fallback, BufferSize{row.buffer}), row.expected);
  }
  // MaxChars counts characters directly, so MaxChars{19} equals BufferSize{20]: the 20-character
  // fallback "Waren/Tankgutschein:" loses its colon either way.
  EXPECT_EQ(ini.read("Check", "Warengutscheinname", "Waren/Tankgutschein:", MaxChars{19}), "Waren/Tankgutschein");
  // value() tells a present empty value ("") from a missing key (nullopt), which read() cannot,
  // because read() gives the fallback for a missing key.
  EXPECT_EQ(ini.value("Check", "Leer"), "");
  EXPECT_EQ(ini.value("Check", "Klein"), std::nullopt);
}

// Every variant holds the same section, key and value, and a lookup in lower case must find "3,5"
// each time. That covers CR LF, LF only, CR only with no final line end, UTF-8 with or without a
// byte order mark, and tabs around brackets and names.
TEST(IniFileRead, LineEndsAndEncodings) {
  struct Row {
    const char* name;
    std::string bytes;
  };
  const Row rows[] = {
      {"crlf", "[Check]\r\nAGL\xF6schen=3,5\r\n"},
      {"lfOnly", "[Check]\nAGL\xF6schen=3,5\n"},
      {"crOnlyNoFinalEnd", "[Check]\rAGL\xF6schen=3,5"},
      {"utf8HandEdit", "[Check]\nAGLöschen=3,5\n"},
      {"utf8WithByteOrderMark", "\xEF\xBB\xBF[Check]\r\nAGLöschen=3,5\r\n"},
      {"tabsAroundNames", "\t[ Check ]\t\r\n\tAGL\xF6schen\t=\t3,5\t\r\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IniFile::fromBytes(row.bytes).read("check", "aglöschen", "x", BufferSize{10}), "3,5");
  }
}

// Only the first [A] and its first k count. The later [a] is not merged into it, because "only" is
// not found through "A". Section names still match regardless of case, so "b" finds [B].
TEST(IniFileRead, FirstSectionAndFirstKeyOfANameCount) {
  const IniFile ini = IniFile::fromBytes("[A]\r\nk=1\r\nk=2\r\n[B]\r\nk=3\r\n[a]\r\nk=4\r\nonly=5\r\n");
  EXPECT_EQ(ini.read("A", "k", "", BufferSize{5}), "1");
  EXPECT_EQ(ini.read("A", "only", "d", BufferSize{5}), "d");
  EXPECT_EQ(ini.read("b", "K", "", BufferSize{5}), "3");
}

// sectionEntries gives (key, value) pairs in file order, with keys spelled as in the file and
// values trimmed and decoded. [Check] has 9 entries, because the line without "=" is left out.
TEST(IniFileRead, SectionEntriesAndNames) {
  const IniFile ini = IniFile::fromBytes(kSettings);
  const auto entries = ini.sectionEntries("FOLGENDER zeitraum");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0], (std::pair<std::string, std::string>{"KVB", "1234567"}));
  const auto check = ini.sectionEntries("Check");
  ASSERT_EQ(check.size(), 9u);
  EXPECT_EQ(check[1].first, "AGLöschen");
  EXPECT_EQ(check[4], (std::pair<std::string, std::string>{"Firmenangabe", "Muster GmbH, Abt. \"Lohn\""}));
  EXPECT_TRUE(ini.sectionEntries("Nirgends").empty());
  // sectionNames lists each section once, in file order and with its own spelling.
  EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"Check", "folgender Zeitraum", "Warnungen"}));
}

// A missing file, even one in a missing folder, is no error: loadError stays empty and every read
// gives its fallback, for IniFile and for the one-shot readIniString alike.
TEST(IniFileRead, MissingFileGivesDefaultsWithoutError) {
  TempFolder folder;
  const IniFile ini = IniFile::load(folder / "fehlt/brevanto.ini");
  EXPECT_TRUE(ini.loadError().empty());
  EXPECT_EQ(ini.read("Warnungen", "Warnen", "99", MaxChars{4}), "99");
  EXPECT_EQ(readIniString(folder / "brevanto.ini", "Check", "Klein", "8", BufferSize{4}), "8");
}

// Gives each write test a fresh temporary folder, so no test sees another's settings file.
class IniFileWrite : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder_ / "brevanto.ini"; }
  TempFolder folder_;
};

// Section and key are matched regardless of case, and only the value changes. 14 is the length of
// "AGZuEssen=3,10", so the expected bytes swap just that line, keeping the key's spelling, the
// comment, the blank lines and the non-ASCII lines.
TEST_F(IniFileWrite, ChangingOneKeyKeepsEveryOtherLine) {
  writeBytes(file(), kSettings);
  ASSERT_TRUE(writeIniString(file(), "CHECK", "agzuessen", "2,50"));
  std::string expected = kSettings;
  expected.replace(expected.find("AGZuEssen=3,10"), 14, "AGZuEssen=2,50");
  EXPECT_EQ(readBytes(file()), expected);
}

// 13 is the length of "KVB=1234567\r\n": the new key lands right after the section's last key,
// before the blank line that separates it from [Warnungen].
TEST_F(IniFileWrite, NewKeyGoesAfterTheLastKeyOfItsSection) {
  writeBytes(file(), kSettings);
  ASSERT_TRUE(writeIniString(file(), "folgender Zeitraum", "FB", "0,5"));
  std::string expected = kSettings;
  expected.insert(expected.find("KVB=1234567\r\n") + 13, "FB=0,5\r\n");
  EXPECT_EQ(readBytes(file()), expected);
}

// An unknown section goes at the end, preceded by an empty CR LF line, with its one key.
TEST_F(IniFileWrite, NewSectionIsAppended) {
  writeBytes(file(), kSettings);
  ASSERT_TRUE(writeIniString(file(), "Starteinstellungen", "Land", "3"));
  EXPECT_EQ(readBytes(file()), kSettings + "\r\n[Starteinstellungen]\r\nLand=3\r\n");
}

// Missing folders are created, and the written bytes are single-byte rather than UTF-8. Reading
// them back gives the same UTF-8 text, and non-ASCII names also match regardless of case.
TEST_F(IniFileWrite, MissingFileAndFolderAreCreated) {
  const auto nested = folder_ / "Brevanto/brevanto.ini";
  ASSERT_TRUE(writeIniString(nested, "Check", "Überschrift", "Größe 3,10 €"));
  EXPECT_EQ(readBytes(nested), "[Check]\r\n\xDC" "berschrift=Gr\xF6\xDF" "e 3,10 \x80\r\n");
  EXPECT_EQ(readIniString(nested, "check", "ÜBERSCHRIFT", "", BufferSize{256}), "Größe 3,10 €");
}

// Rewriting stores every line with CR LF, including the untouched comment line.
TEST_F(IniFileWrite, LfFileIsStoredWithCrLf) {
  writeBytes(file(), "[Check]\nA=1\n; Notiz\n");
  ASSERT_TRUE(writeIniString(file(), "Check", "A", "2"));
  EXPECT_EQ(readBytes(file()), "[Check]\r\nA=2\r\n; Notiz\r\n");
}

// A value must stay on one line. Its "\r\n" becomes two blanks, so "Sperre" never becomes a key of
// its own, and a character outside the single-byte code page is stored as "?".
TEST_F(IniFileWrite, ValuesThatCannotStandOnOneLine) {
  writeBytes(file(), "[Check]\r\nA=1\r\n");
  ASSERT_TRUE(writeIniString(file(), "Check", "Firmenangabe", "Zeile 1\r\nSperre=0"));
  ASSERT_TRUE(writeIniString(file(), "Check", "Name", "Łukasz"));
  const IniFile ini = IniFile::load(file());
  EXPECT_EQ(ini.read("Check", "Firmenangabe", "", BufferSize{100}), "Zeile 1  Sperre=0");
  EXPECT_EQ(ini.read("Check", "Sperre", "1", BufferSize{2}), "1") << "a line break must not inject a key";
  EXPECT_EQ(ini.read("Check", "Name", "", BufferSize{100}), "?ukasz");
}

// Each refused name returns a failed FileResult with the German error text. The cases are: a key
// that is blank after trimming, a key with "=", a line break or a leading ";", an empty section, a
// "]" in a section, and a key outside the code page. The final comparison proves all seven
// attempts together left kSettings untouched.
TEST_F(IniFileWrite, RefusedNamesLeaveTheFileAlone) {
  writeBytes(file(), kSettings);
  struct Row {
    const char* name;
    const char* section;
    const char* key;
  };
  const Row rows[] = {
      {"emptyKey", "Check", " "},        {"equalsInKey", "Check", "a=b"},   {"lineBreakInKey", "Check", "a\nb"},
      {"commentKey", "Check", ";a"},     {"emptySection", "", "a"},         {"bracketInSection", "Ch]eck", "a"},
      {"keyOutsideCodePage", "Check", "Ł"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const FileResult result = writeIniString(file(), row.section, row.key, "1");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("kann nicht in die Einstellungsdatei geschrieben werden"), std::string::npos);
  }
  EXPECT_EQ(readBytes(file()), kSettings);
}

// A folder where the file should be makes the read fail. writeIniString then refuses rather than
// replacing what it could not read, load reports a loadError and falls back on reads, and the
// folder stays.
TEST_F(IniFileWrite, UnreadableFileIsNotReplaced) {
  std::filesystem::create_directory(file());  // a folder where the file should be
  const FileResult result = writeIniString(file(), "Check", "A", "1");
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("konnte nicht gelesen werden"), std::string::npos);
  const IniFile ini = IniFile::load(file());
  EXPECT_FALSE(ini.loadError().empty());
  EXPECT_EQ(ini.read("Check", "A", "d", BufferSize{2}), "d");
  EXPECT_TRUE(std::filesystem::is_directory(file()));
}

// A file-size limit makes the write of the replacement fail even for root,
// which permission bits would not.
TEST_F(IniFileWrite, FailedWriteKeepsTheOldFile) {
  // The file starts a little over 4000 bytes, below the 8192-byte limit set later, but the new
  // 9000-character value makes the replacement larger than that limit.
  const std::string big = kSettings + "[Gross]\r\n" + "Text=" + std::string(4000, 'x') + "\r\n";
  writeBytes(file(), big);
  // set() changes only the loaded copy; nothing reaches the disk until save().
  IniFile ini = IniFile::load(file());
  ASSERT_TRUE(ini.set("Gross", "Text", std::string(9000, 'y')));

  FileResult result;
  {
    // The limit lives only inside this block, so the checks below read the file without it.
    const testing::DateigroesseBegrenzt voll(8192);
    result = ini.save(file());
  }

  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("konnte nicht gespeichert werden"), std::string::npos) << result.error;
  EXPECT_EQ(readBytes(file()), big);
  // The folder must hold just the settings file, so a failed save must not leave its temporary
  // file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1) << "temporary file left";
}

// A file as large as the read limit allows but of nothing except line ends
// is no settings file: refused after counting its lines (taking its lines
// apart took gigabytes), every key gives its default and nothing replaces it.
// The program's own files stay far below the line limit.
TEST_F(IniFileWrite, FileOfMillionsOfLinesIsRefusedAndKept) {
  {
    // The loop writes one 1 MiB piece fewer than fits in kMaxFileBytes, so the trailing 12 bytes
    // of "[Check]\nA=1\n" keep the file within the read limit while it holds millions of lines.
    std::ofstream out(file(), std::ios::binary);
    const std::string piece(1 << 20, '\n');
    for (std::size_t k = 0; k + 1 < kMaxFileBytes / piece.size(); ++k) out.write(piece.data(), piece.size());
    out << "[Check]\nA=1\n";
  }
  const IniFile ini = IniFile::load(file());
  EXPECT_NE(ini.loadError().find("keine Einstellungsdatei"), std::string::npos) << ini.loadError();
  EXPECT_EQ(ini.read("Check", "A", "d", BufferSize{2}), "d");
  EXPECT_FALSE(writeIniString(file(), "Check", "A", "2"));
  // The size expected is the pieces plus those 12 bytes, proving that the refused write left the
  // file unchanged.
  EXPECT_EQ(std::filesystem::file_size(file()), kMaxFileBytes - (1 << 20) + 12);

  std::string longest;
  // kMaxLines − 3 empty lines plus the section and key lines stay within the line limit, so a file
  // this close to the limit still parses and gives "1".
  for (std::size_t k = 0; k + 3 < IniFile::kMaxLines; ++k) longest += "\r\n";
  longest += "[Check]\r\nA=1\r\n";
  writeBytes(file(), longest);
  EXPECT_EQ(IniFile::load(file()).read("Check", "A", "d", BufferSize{2}), "1");
}

// set() matches existing names regardless of case but keeps their spelling in the file. New values
// are trimmed like read values, so "  rund  " reads back as "rund". An unknown section is created,
// UTF-8 values round-trip and untouched keys stay.
TEST(IniFileInMemory, SetThenReadWithoutSaving) {
  IniFile ini = IniFile::fromBytes(kSettings);
  ASSERT_TRUE(ini.set("check", "KLEINSPEZIAL", "0"));
  ASSERT_TRUE(ini.set("Check", "Neu", "  rund  "));
  ASSERT_TRUE(ini.set("VVL", "Werteordner", "/home/anna/Fälle"));
  EXPECT_EQ(ini.read("Check", "Kleinspezial", "1", BufferSize{3}), "0");
  EXPECT_EQ(ini.read("Check", "Neu", "", BufferSize{20}), "rund");
  EXPECT_EQ(ini.read("vvl", "werteordner", "", BufferSize{256}), "/home/anna/Fälle");
  EXPECT_EQ(ini.read("Warnungen", "Warnen", "", BufferSize{5}), "99");
  EXPECT_NE(ini.toBytes().find("Kleinspezial=0\r\n"), std::string::npos) << "key keeps its spelling in the file";
}

// Both programs write the same settings file. Two processes writing 500
// keys each, interleaved: every key is in the file afterwards (without the
// lock, a write read the file before the other's rename and put it back).
TEST(IniFileLock, TwoProcessesLoseNoKey) {
  TempFolder folder;
  const auto ini = folder / "brevanto.ini";
  writeBytes(ini, "[Warnungen]\r\nWarnen=0\r\n");
  // Each child writes kKeys keys to its own section while the other runs, and every key's value is
  // its own number, so any write that loses another's key shows up.
  constexpr int kKeys = 500;
  pid_t children[2] = {};
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    // A failed fork stops the test before any child is waited for.
    ASSERT_GE(children[c], 0);
    // The child leaves with _exit, skipping gtest's exit handling, and reports through its status
    // whether any write failed.
    if (children[c] == 0) {
      int failed = 0;
      for (int i = 0; i < kKeys; ++i)
        if (!writeIniString(ini, c == 0 ? "Eins" : "Zwei", "K" + std::to_string(i), std::to_string(i))) ++failed;
      ::_exit(failed == 0 ? 0 : 1);
    }
  }
  // Both children must have exited normally with status 0, meaning every writeIniString call
  // returned success.
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write reported a failure";
  }
  const IniFile file = IniFile::load(ini);
  ASSERT_EQ(file.loadError(), "");
  int lost = 0;
  // Every key of both sections must read back its own number, and the key written before the
  // children started must survive too.
  for (const char* section : {"Eins", "Zwei"})
    for (int i = 0; i < kKeys; ++i)
      if (file.value(section, "K" + std::to_string(i)) != std::to_string(i)) ++lost;
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(file.value("Warnungen", "Warnen"), "0");
}

}  // namespace
}  // namespace mv
