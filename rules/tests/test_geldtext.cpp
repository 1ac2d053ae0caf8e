#include "rules/geldtext.h"

#include <gtest/gtest.h>

#include "platform/utf8.h"

namespace mv::rules {
namespace {

const Waehrungsanzeige dm{101, 0};
const Waehrungsanzeige euroZeichen{102, 0};
const Waehrungsanzeige euroText{102, 1};

Currency C(const char* text) { return *Currency::parse(text); }

TEST(Geldtext, SuffixIsExactlyThreeCharactersChosenByYearThenSwitch) {
  struct Row {
    const char* name;
    double betrag;
    Waehrungsanzeige anzeige;
    const char* erwartet;
  };
  const Row rows[] = {
      {"dmYear", 1234.5, dm, "1.234,50 DM"},
      {"euroSign", 1234.5, euroZeichen, "1.234,50  €"},
      {"euroTextNoBlank", 1234.5, euroText, "1.234,50EUR"},
      {"dmWinsOverSwitch", 1234.5, {101, 1}, "1.234,50 DM"},
      {"negativeKeepsSign", -12.0, euroZeichen, "-12,00  €"},
      {"zero", 0.0, euroZeichen, "0,00  €"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(BetragMitWaehrung(row.betrag, row.anzeige), row.erwartet);
    EXPECT_EQ(utf8::length(Waehrungstext(row.anzeige)), 3u);
  }
}

TEST(Geldtext, EveryTextCutByThreeCharactersReadsBackToItsAmount) {
  for (const Waehrungsanzeige& anzeige : {dm, euroZeichen, euroText}) {
    for (const char* betrag : {"0", "0.01", "-0.01", "999.99", "1000", "-1234.56", "1234567.89", "29999.99"}) {
      SCOPED_TRACE(betrag);
      const auto gelesen = GeldtextWert(BetragMitWaehrung(C(betrag), anzeige));
      ASSERT_TRUE(gelesen.has_value());
      EXPECT_EQ(*gelesen, C(betrag));
    }
  }
  EXPECT_FALSE(GeldtextWert("€").has_value());
  EXPECT_FALSE(GeldtextWert("abc  €").has_value());
}

TEST(Geldtext, WholeUnitsVariant) {
  EXPECT_EQ(BetragGanzMitWaehrung(1234.56, Waehrungsanzeige{105, 0}), "1235  €");
  EXPECT_EQ(BetragGanzMitWaehrung(1234.56, Waehrungsanzeige{101, 0}), "1235 DM");
  EXPECT_EQ(BetragGanzMitWaehrung(C("-0.5"), euroText), "-1EUR");
}

TEST(DMTextInEuro, DividesByTheSingleRate) {
  EXPECT_EQ(DMTextInEuro("195,58 DM", euroZeichen), "100,00  €");
  EXPECT_EQ(DMTextInEuro("1.955,83 DM", euroText), "1.000,00EUR");
  EXPECT_EQ(DMTextInEuro("0,00 DM", euroZeichen), "0,00  €");
}

TEST(DMTextInEuro, ShortOrNonNumericTextComesBackUnchanged) {
  // The original failed the caller here; a text it cannot convert is shown as it is.
  EXPECT_EQ(DMTextInEuro("DM", euroZeichen), "DM");
  EXPECT_EQ(DMTextInEuro("", euroZeichen), "");
  EXPECT_EQ(DMTextInEuro("abc DM", euroZeichen), "abc DM");
}

TEST(Runden, HalfUpAlsoForNegativesOnlyForDefinedPlaces) {
  EXPECT_DOUBLE_EQ(Runden(C("2.345"), 2), 2.35);
  EXPECT_DOUBLE_EQ(Runden(C("-2.345"), 2), -2.34);
  EXPECT_DOUBLE_EQ(Runden(-1.5, 0), -1.0);
  EXPECT_DOUBLE_EQ(Runden(-2.5, 0), -2.0);
  EXPECT_DOUBLE_EQ(Runden(-1.6, 0), -2.0);
  EXPECT_DOUBLE_EQ(Runden(2.5, 0), 3.0);
  EXPECT_DOUBLE_EQ(Runden(1.23456, 3), 1.235);
  EXPECT_DOUBLE_EQ(Runden(1.234566, 5), 1.23457);
  EXPECT_DOUBLE_EQ(Runden(C("7.1235"), 3), 7.124);
  EXPECT_DOUBLE_EQ(Runden(7.5, 1), 0.0);
  EXPECT_DOUBLE_EQ(Runden(7.5, 6), 0.0);
  EXPECT_DOUBLE_EQ(Runden(C("7.5"), 1), 0.0);
}

TEST(BisNullzeichen, CutsAtTheFirstNul) {
  using namespace std::string_literals;
  EXPECT_EQ(BisNullzeichen("abc\0def"s), "abc");
  EXPECT_EQ(BisNullzeichen("abc"), "");
  EXPECT_EQ(BisNullzeichen("\0abc"s), "");
}

TEST(Spalten, AlignByCharactersNotBytes) {
  EXPECT_EQ(Spalte14("12,00  €"), "      12,00  €");
  EXPECT_EQ(Spalte12("Lohn"), "        Lohn");
  EXPECT_EQ(Spalte24("x").size(), 24u);
  EXPECT_EQ(Spalte28("x").size(), 28u);
  EXPECT_EQ(Spalte48("x").size(), 48u);
  EXPECT_EQ(Spalte32Links("März"), "März" + std::string(28, ' '));
  EXPECT_EQ(Spalte12("a very long text here"), "a very long text here");
}

TEST(MonatsName, GermanNamesAndEmptyOutsideTheYear) {
  EXPECT_EQ(MonatsName(1), "Januar");
  EXPECT_EQ(MonatsName(3), "März");
  EXPECT_EQ(MonatsName(12), "Dezember");
  EXPECT_EQ(MonatsName(0), "");
  EXPECT_EQ(MonatsName(13), "");
}

}  // namespace
}  // namespace mv::rules
