// Headless helpers: state names, the file-exists test and the password scramble.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include "rules/helfer.h"

namespace mv::rules {
namespace {

// With neuland 1 the index counts from Berlin through the eastern states. With 0 it counts through
// the full list, where Berlin comes at index 2.
TEST(BundeslandName, ByRegionAndIndex) {
  struct Fall {
    int neuland, index;
    std::string_view name;
  };
  for (const Fall& f : {Fall{1, 0, "Berlin"}, Fall{1, 1, "Brandenburg"}, Fall{1, 5, "Thüringen"},
                        Fall{0, 0, "Baden-Württemberg"}, Fall{0, 1, "Bayern"}, Fall{0, 2, "Berlin"},
                        Fall{0, 7, "Nordrhein-Westfalen"}, Fall{0, 10, "Schleswig-Holstein"}}) {
    EXPECT_EQ(BundeslandName(f.neuland, f.index), f.name) << f.neuland << "/" << f.index;
  }
}

TEST(BundeslandName, TheTableHoldsSixteenStatesWithBerlinTwice) {
  // Sixteen different names, with Berlin at both index 0 and index 8, so the table lists Berlin
  // twice.
  std::set<std::string_view> verschieden(BundeslandNamen().begin(), BundeslandNamen().end());
  EXPECT_EQ(verschieden.size(), 16u);
  EXPECT_EQ(BundeslandNamen()[0], "Berlin");
  EXPECT_EQ(BundeslandNamen()[8], "Berlin");
}

TEST(BundeslandName, RefusesIndexesOutsideTheRegion) {
  // Index 6 is already outside the eastern region even though the table goes on, so the region
  // bounds the index and not the table size.
  EXPECT_THROW(BundeslandName(1, 6), std::out_of_range);   // would be Baden-Württemberg
  EXPECT_THROW(BundeslandName(0, 11), std::out_of_range);  // past the table
  EXPECT_THROW(BundeslandName(0, -1), std::out_of_range);
  // Only regions 0 and 1 exist.
  EXPECT_THROW(BundeslandName(2, 0), std::out_of_range);
}

class DateiExistiertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed and the test name make the folder unique, and removing it first clears what an
    // earlier run left behind.
    ordner_ = std::filesystem::temp_directory_path() /
              ("mv_helfer_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(ordner_);
    std::filesystem::create_directories(ordner_);
  }
  void TearDown() override {
    std::error_code ignoriert;
    // Gives back the owner's rights to the read-only file so remove_all can delete it. The
    // error_code overloads keep TearDown from throwing when the file is absent.
    std::filesystem::permissions(ordner_ / "nurlesen.txt", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignoriert);
    std::filesystem::remove_all(ordner_, ignoriert);
  }
  std::string datei(const std::string& name) {
    // The temporary stream writes and closes at the end of this statement, so the file exists
    // before the path is returned.
    std::ofstream(ordner_ / name) << "x";
    return (ordner_ / name).string();
  }
  std::filesystem::path ordner_;
};

TEST_F(DateiExistiertTest, FilesYesFoldersAndNothingNo) {
  EXPECT_TRUE(DateiExistiert(datei("fall.kvr")));
  EXPECT_TRUE(DateiExistiert(datei(".versteckt")));
  EXPECT_TRUE(DateiExistiert(datei("Datei mit Ümlaut.txt")));
  const std::string nurLesen = datei("nurlesen.txt");
  std::filesystem::permissions(nurLesen, std::filesystem::perms::owner_read);
  EXPECT_TRUE(DateiExistiert(nurLesen));

  // A folder that exists is not a file.
  EXPECT_FALSE(DateiExistiert(ordner_.string()));
  EXPECT_FALSE(DateiExistiert((ordner_ / "fehlt.kvr").string()));
  EXPECT_FALSE(DateiExistiert(""));
}

TEST_F(DateiExistiertTest, LinksCountAsWhatTheyPointTo) {
  const std::string ziel = datei("ziel.txt");
  std::filesystem::create_symlink(ziel, ordner_ / "zu_datei");
  std::filesystem::create_directory_symlink(ordner_, ordner_ / "zu_ordner");
  // A link whose target is missing.
  std::filesystem::create_symlink(ordner_ / "weg", ordner_ / "ins_leere");
  EXPECT_TRUE(DateiExistiert((ordner_ / "zu_datei").string()));
  // Links are judged by their target: a link to a folder gives false, just like the folder.
  EXPECT_FALSE(DateiExistiert((ordner_ / "zu_ordner").string()));
  EXPECT_FALSE(DateiExistiert((ordner_ / "ins_leere").string()));
}

TEST(TextVerschleiern, KeepsLengthAndPosition) {
  EXPECT_EQ(TextVerschleiern(""), "");
  EXPECT_EQ(TextVerschleiern("a").size(), 1u);
  const std::string a = TextVerschleiern("Passwort1");
  const std::string b = TextVerschleiern("Passwart1");
  ASSERT_EQ(a.size(), 9u);
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only position 5 differs between the inputs, and only position 5 may differ in the outputs,
    // so each output character depends on its own input character and its position alone.
    EXPECT_EQ(a[i] != b[i], i == 5) << i;
  }
  EXPECT_NE(a, "Passwort1");
}

TEST(TextVerschleiern, OneToOneAtEveryPosition) {
  // Every position maps the 256 codes onto 256 different codes.
  for (std::size_t position = 0; position < 40; ++position) {
    std::set<std::string> bilder;
    for (int code = 0; code < 256; ++code) {
      std::string text(position + 1, 'x');
      text[position] = static_cast<char>(code);
      bilder.insert(TextVerschleiern(text));
    }
    // 256 distinct outputs per position show the scramble can be undone.
    EXPECT_EQ(bilder.size(), 256u) << position;
  }
}

TEST(TextVerschleiern, DefaultKeepsPrintableTextOnOneSettingsLine) {
  std::string alle;
  for (int code = 0x20; code <= 0xFF; ++code) alle += static_cast<char>(code);
  for (int verschiebung = 0; verschiebung < 16; ++verschiebung) {
    // Prefixes of 0 to 15 'x' move every code to a different position.
    const std::string s = TextVerschleiern(std::string(static_cast<std::size_t>(verschiebung), 'x') + alle);
    for (char c : s) {
      const auto code = static_cast<unsigned char>(c);
      EXPECT_TRUE(code >= 0x20) << "control character " << int(code);
    }
  }
}

TEST(TextVerschleiern, KeyFromTheSetting) {
  const auto schluessel = VerschleierSchluessel::ausText(" 1, 2 3 ");
  ASSERT_TRUE(schluessel);
  EXPECT_EQ(schluessel->werte, (std::vector<std::uint8_t>{1, 2, 3}));
  // The expected text fits XOR with the key, repeated: 'A' (0x41) with 1, 2 and 3 gives '@', 'C'
  // and 'B', and the fourth character uses 1 again.
  EXPECT_EQ(TextVerschleiern("AAAA", *schluessel), "@CB@");
  // Values must be whole numbers from 0 to 255, split by commas or blanks, with nothing else and
  // at least one value.
  for (const char* falsch : {"", " , ", "a", "256", "-1", "1;2", "1,2x", "1.5"}) {
    EXPECT_FALSE(VerschleierSchluessel::ausText(falsch)) << falsch;
  }
  // An empty key leaves the text unchanged.
  EXPECT_EQ(TextVerschleiern("abc", VerschleierSchluessel{}), "abc");
}

TEST(VerschleierteTexteGleich, ComparesWholeTexts) {
  EXPECT_TRUE(VerschleierteTexteGleich("", ""));
  EXPECT_TRUE(VerschleierteTexteGleich("geheim", "geheim"));
  EXPECT_FALSE(VerschleierteTexteGleich("geheim", "geheiM"));
  EXPECT_FALSE(VerschleierteTexteGleich("geheim", "geheim2"));
  // The embedded NUL counts as a character, so an empty text differs from a one-byte NUL text.
  EXPECT_FALSE(VerschleierteTexteGleich("", std::string("\0", 1)));
}

}  // namespace
}  // namespace mv::rules
