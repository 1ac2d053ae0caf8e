#include "platform/textblock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/utf8.h"

namespace mv {
namespace {

// Every character is 1 unit wide ("W" 3 units), every line 5 units high; an
// A4 page in millimetres. Records what is printed.
class FakeFlaeche : public Druckflaeche {
 public:
  struct Zeile {
    int seite;
    double x, y;
    std::string text;
    bool operator==(const Zeile&) const = default;
  };
  double breite = 210, hoehe = 297;
  int seite = 0;
  std::vector<Zeile> gedruckt;
  mutable int messungen = 0;

  double TextWidth(std::string_view text) const override {
    ++messungen;
    double w = 0;
    for (std::size_t i = 1; i <= utf8::length(text); ++i) w += utf8::mid(text, i, 1) == "W" ? 3 : 1;
    return w;
  }
  double TextHeight(std::string_view) const override { return 5; }
  double ScaleWidth() const override { return breite; }
  double ScaleHeight() const override { return hoehe; }

  std::vector<std::string> texte() const {
    std::vector<std::string> t;
    for (const auto& z : gedruckt) t.push_back(z.text);
    return t;
  }

 protected:
  void ZeichneText(double x, double y, std::string_view text) override {
    gedruckt.push_back({seite, x, y, std::string(text)});
  }
  void NeueSeiteBeginnen() override { ++seite; }
};

using Texte = std::vector<std::string>;

// x = 50, y = 0, width = -40, height = 0 without page breaks: the values the
// statements use.
TEST(TextblockDrucken, StatementBoxFromCurrentLineToBottomOfPage) {
  FakeFlaeche f;
  f.setCurrentY(200);
  std::string text;
  for (int i = 0; i < 30; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
  TextblockDrucken(f, text, 50, 0, -40, 0, 0, 0);
  // 97 mm of budget hold 19 lines of 5 mm; the rest is dropped silently.
  ASSERT_EQ(f.gedruckt.size(), 19u);
  EXPECT_EQ(f.gedruckt.front(), (FakeFlaeche::Zeile{0, 50, 200, "Zeile 0"}));
  EXPECT_EQ(f.gedruckt.back(), (FakeFlaeche::Zeile{0, 50, 290, "Zeile 18"}));
  EXPECT_EQ(f.seite, 0);
  EXPECT_EQ(f.CurrentY(), 295);

  // The box ends 40 mm before the right edge: 120 characters wide.
  FakeFlaeche g;
  TextblockDrucken(g, std::string(120, 'a') + " " + std::string(10, 'b'), 50, 10, -40, 0, 0, 0);
  EXPECT_EQ(g.texte(), (Texte{std::string(120, 'a'), std::string(10, 'b')}));
}

TEST(TextblockDrucken, LinesAndEmptyText) {
  FakeFlaeche f;
  f.setCurrentX(12.4);
  f.setCurrentY(30);
  TextblockDrucken(f, "", 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(f.gedruckt.empty());
  EXPECT_EQ(f.CurrentX(), 12.4);
  EXPECT_EQ(f.CurrentY(), 30);

  // x = 0 takes the current position as a whole number.
  TextblockDrucken(f, "erste\r\nzweite", 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(f.gedruckt, (std::vector<FakeFlaeche::Zeile>{{0, 12, 30, "erste"}, {0, 12, 35, "zweite"}}));
  EXPECT_EQ(f.CurrentX(), 0);
  EXPECT_EQ(f.CurrentY(), 40);

  // A line ending in CR LF leaves an empty line, which takes its height.
  FakeFlaeche g;
  TextblockDrucken(g, "a\r\n\r\nb", 10, 10, 50, 0, 0, 0);
  EXPECT_EQ(g.texte(), (Texte{"a", "", "b"}));
  EXPECT_EQ(g.gedruckt[2].y, 20);
}

TEST(TextblockDrucken, WordWrap) {
  struct Fall {
    const char* name;
    const char* text;
    int breite;
    Texte zeilen;
  };
  const Fall faelle[] = {
      {"two_words_blank_and_a_letter_fit", "aaaa bbbb cccc", 11, {"aaaa bbbb ", "cccc"}},
      {"cut_on_the_blank", "aaaa bbbb cccc", 9, {"aaaa bbbb", "cccc"}},
      {"hyphen_stays_on_first_line", "abc-defg hi", 6, {"abc-", "defg ", "hi"}},
      {"other_break_characters", "eins;zwei/drei+vier", 6, {"eins;", "zwei/", "drei+", "vier"}},
      {"word_wider_than_box_is_cut", "Donaudampfschifffahrt", 8, {"Donaudam", "pfschiff", "fahrt"}},
      {"long_word_between_short_ones", "ab Donaudampfschifffahrt xy", 8, {"ab ", "Donaudam", "pfschiff", "fahrt xy"}},
      {"long_word_after_leading_blank", " Donaudampfschifffahrt", 8, {"Donauda", "mpfschif", "ffahrt"}},
      {"umlauts_move_as_whole_characters", "Größe Übungsöfen", 8, {"Größe ", "Übungsöf", "en"}},
      {"line_of_blanks_prints_nothing", "                              ", 8, {}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    FakeFlaeche f;
    TextblockDrucken(f, fall.text, 10, 10, fall.breite, 0, 0, 0);
    EXPECT_EQ(f.texte(), fall.zeilen);
    for (const auto& z : f.gedruckt) EXPECT_EQ(z.x, 10);
  }
}

// The original never ended here; every line now takes at least one character.
TEST(TextblockDrucken, CharacterWiderThanTheBoxGoesOnItsOwnLine) {
  FakeFlaeche f;
  TextblockDrucken(f, "WWW", 10, 10, 2, 0, 0, 0);
  EXPECT_EQ(f.texte(), (Texte{"W", "W", "W"}));

  FakeFlaeche g;  // a box of no width at all
  TextblockDrucken(g, "abc de", 210, 10, 0, 0, 0, 0);
  EXPECT_EQ(g.texte(), (Texte{"a", "b", "c", "d", "e"}));
}

TEST(TextblockDrucken, Alignment) {
  FakeFlaeche f;
  TextblockDrucken(f, "abc\r\nabcd", 10, 10, 50, 0, 0, 1);
  EXPECT_EQ(f.gedruckt[0].x, 57);  // right end at x + width
  EXPECT_EQ(f.gedruckt[1].x, 56);

  FakeFlaeche g;
  TextblockDrucken(g, "abcd", 10, 10, 50, 0, 0, 2);
  EXPECT_EQ(g.gedruckt[0].x, 33);

  FakeFlaeche h;  // unknown alignment: left
  TextblockDrucken(h, "abcd", 10, 10, 50, 0, 0, 7);
  EXPECT_EQ(h.gedruckt[0].x, 10);

  // A wrapped line that starts with a blank is placed by its width with the
  // blank, and printed without it.
  FakeFlaeche r;
  TextblockDrucken(r, "aaaa bbbb cccc", 10, 10, 9, 0, 0, 1);
  EXPECT_EQ(r.texte(), (Texte{"aaaa bbbb", "cccc"}));
  EXPECT_EQ(r.gedruckt[1].x, 10 + 9 - 5);
}

TEST(TextblockDrucken, FixedHeightBoxNeverBreaksThePage) {
  FakeFlaeche f;
  TextblockDrucken(f, "1\r\n2\r\n3\r\n4", 10, 20, 50, 12, 1, 0);
  EXPECT_EQ(f.texte(), (Texte{"1", "2"}));
  EXPECT_EQ(f.seite, 0);

  // The budget is a whole number; the line height 5 fits 10 twice.
  FakeFlaeche g;
  TextblockDrucken(g, "1\r\n2\r\n3", 10, 20, 50, 10, 0, 0);
  EXPECT_EQ(g.texte(), (Texte{"1", "2"}));
}

TEST(TextblockDrucken, PageBreaksContinueAtTheTopOfTheNextPage) {
  FakeFlaeche f;
  f.hoehe = 40;
  // Bottom margin of 10: the first page holds 2 lines from y = 20, the next
  // ones 6 lines from the top.
  std::string text = "0";
  for (int i = 1; i < 10; ++i) text += "\r\n" + std::to_string(i);
  TextblockDrucken(f, text, 10, 20, 50, -10, 1, 0);
  ASSERT_EQ(f.gedruckt.size(), 10u);
  EXPECT_EQ(f.gedruckt[1], (FakeFlaeche::Zeile{0, 10, 25, "1"}));
  EXPECT_EQ(f.gedruckt[2], (FakeFlaeche::Zeile{1, 10, 0, "2"}));
  EXPECT_EQ(f.gedruckt[7], (FakeFlaeche::Zeile{1, 10, 25, "7"}));
  EXPECT_EQ(f.gedruckt[8], (FakeFlaeche::Zeile{2, 10, 0, "8"}));

  // Without the permission the block ends at the margin.
  FakeFlaeche g;
  g.hoehe = 40;
  TextblockDrucken(g, text, 10, 20, 50, -10, 0, 0);
  EXPECT_EQ(g.gedruckt.size(), 2u);
  EXPECT_EQ(g.seite, 0);
}

// A line higher than a whole page still ends: one line per page.
TEST(TextblockDrucken, LineHigherThanThePageStillEnds) {
  FakeFlaeche f;
  f.hoehe = 3;
  TextblockDrucken(f, "a\r\nb\r\nc", 10, 1, 50, 0, 1, 0);
  EXPECT_EQ(f.texte(), (Texte{"a", "b", "c"}));
  EXPECT_EQ(f.seite, 3);
}

TEST(ZeileUmbrechen, MovesTheTailBackToTheLastBreak) {
  struct Fall {
    const char* name;
    const char* zeile;
    const char* ueberlauf;
    const char* neueZeile;
    const char* neuerUeberlauf;
  };
  const Fall faelle[] = {
      {"empty_overflow_unchanged", "aaaa bb", "", "aaaa bb", ""},
      {"overflow_starts_at_break", "aaaa bb", " cc", "aaaa bb", " cc"},
      {"back_to_blank", "aaaa bb", "cc", "aaaa ", "bbcc"},
      {"back_to_full_stop", "Ende.Anfang", "x", "Ende.", "Anfangx"},
      {"no_break_empties_the_line", "abcdef", "gh", "", "abcdefgh"},
      {"leading_blanks_go_while_moving", "  abc", "d", "", "abcd"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string zeile = f.zeile, ueberlauf = f.ueberlauf;
    ZeileUmbrechen(ueberlauf, zeile);
    EXPECT_EQ(zeile, f.neueZeile);
    EXPECT_EQ(ueberlauf, f.neuerUeberlauf);
  }
}

TEST(IstWortumbruchzeichen, TheTenCharacters) {
  for (char c : std::string_view(" .;:-_!?/+")) EXPECT_TRUE(IstWortumbruchzeichen(c)) << c;
  for (char c : std::string_view(",()\t\"'a0")) EXPECT_FALSE(IstWortumbruchzeichen(c)) << c;
}

}  // namespace
}  // namespace mv
