/*
 * Tests the spreadsheet row. The head row must have exactly 153 TAB-separated names, with sampled
 * names at fixed columns. The value row of the fixture case must give the expected German text at
 * sampled columns. Edge cases cover empty money, embedded line breaks and TABs, and the state
 * names of both regions.
 */
#include "fall/wertereihe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tests/temp_folder.h"

namespace mv::fall {
namespace {

Currency C(const char* text) { return *Currency::parse(text); }

// Splits on TAB and keeps empty fields; starting with one element makes n TABs give n+1 fields, so
// a trailing TAB would show up as an extra column, e.g. "a\t\tb" gives a, an empty field and b.
std::vector<std::string> felder(const std::string& zeile) {
  std::vector<std::string> teile(1);
  for (const char c : zeile) {
    if (c == '\t') {
      teile.emplace_back();
    } else {
      teile.back() += c;
    }
  }
  return teile;
}

// Reads the fixture with a prior case whose PKircheVoll is 1; a failed read is only recorded, and
// the default case is returned so the caller's checks still run.
Berechnungsfall fixtureFall() {
  const std::string bytes = testing::readBytes(MEROVANT_SOURCE_DIR "/fall/tests/data/fall.kvr");
  Berechnungsfall bisher;
  bisher.PKircheVoll = 1;
  const FallGelesen r = BerechnungsfallAusText(bytes, "fall.kvr", bisher, FallLeseumfeld());
  EXPECT_TRUE(r.gelesen()) << r.meldung;
  return r.fall.value_or(Berechnungsfall());
}

TEST(Wertereihe, HeadRowHas153NamesInOrder) {
  const std::string kopf = WertereiheKoepfe();
  const std::vector<std::string> namen = felder(kopf);
  ASSERT_EQ(namen.size(), static_cast<std::size_t>(kWertereiheSpalten));
  EXPECT_FALSE(kopf.ends_with("\t"));
  EXPECT_EQ(kopf.find('\n'), std::string::npos);
  const struct {
    std::size_t spalte;
    const char* name;
  } stichproben[] = {{1, "Name"},           {10, "Bundesland"},  {22, "Gleitz-RVaufst."}, {58, "KVBeitrges"},
                     {67, "BAVneuAG?"},      {82, "EssenSchStück"}, {129, "MindRechnRente"}, {132, "AGStraße"},
                     {145, "TelPriv1"},       {150, "VWL-AG%"},     {153, "Handypreis"}};
  for (const auto& s : stichproben) {
    SCOPED_TRACE(s.spalte);
    EXPECT_EQ(namen[s.spalte - 1], s.name);
  }
}

TEST(Wertereihe, ValueRowOfTheFixtureCase) {
  Berechnungsfall fall = fixtureFall();
  // The unit and the blank are stripped: column 58 expects 612,34.
  fall.FallPKVGesamtText = "612,34 €";
  fall.FallPKVErstattText = "100";  // a box without unit keeps its digits
  WertereiheZusatz zusatz;
  zusatz.StFreibetragMonat = C("100");
  zusatz.FallPVKinderlos = 0;
  zusatz.GeldwerterVorteil = 25.5f;
  const std::vector<std::string> werte = felder(WertereiheWerte(fall, zusatz));
  ASSERT_EQ(werte.size(), static_cast<std::size_t>(kWertereiheSpalten));
  const struct {
    std::size_t spalte;
    const char* wert;
  } erwartet[] = {
      {1, "Müller"},   {2, "Anna"},     {3, "0"},       {7, "0"},          {8, "2025"},        {9, "7"},
      {10, "Sachsen"}, {15, "4"},       {16, "0,95"},   {17, "1"},         {18, "100"},        {21, "3500"},
      {26, "26,59"},   {27, "Schichtzulage"},           {28, "120,5"},     {49, "25,5"},       {50, "-12,34"},
      {51, "-1"},      {58, "612,34"},  {59, "100"},    {60, "0"},         {65, "150"},        {80, "0"},
      {91, "18"},      {98, "0"},       {114, "0"},     {118, "2,5"},      {122, "0,2"},       {125, "1,3"},
      {126, "Bäckerei Schulz, Dresden"}, {129, "1"},    {132, "Hauptstraße"}, {134, "01.07.2025"}, {145, ""},
      {149, ""},       {153, "1"},
  };
  for (const auto& e : erwartet) {
    SCOPED_TRACE(e.spalte);
    EXPECT_EQ(werte[e.spalte - 1], e.wert);
  }
}

TEST(Wertereihe, ColumnEdgeCases) {
  Berechnungsfall fall;
  fall.Neuland = 0;
  fall.BundeslandIndex = 3;
  fall.FallSteuerklasseIndex = 3;
  fall.StFaktor = 0.95;
  fall.FallKinderfreibetragIndex = 3;
  fall.RentMinIndex = 5;
  fall.FallBasisEntgelt = std::nullopt;
  fall.ANName = "Tab\there";
  fall.AGFirma = "zwei\r\nZeilen";
  const std::vector<std::string> werte = felder(WertereiheWerte(fall, WertereiheZusatz()));
  ASSERT_EQ(werte.size(), static_cast<std::size_t>(kWertereiheSpalten));
  EXPECT_EQ(werte[0], "Tab here");
  // Region 0 adds 6 to the index, so 3 becomes entry 9 of the state list.
  EXPECT_EQ(werte[9], "Bremen");
  EXPECT_EQ(werte[14], "4");
  EXPECT_EQ(werte[15], "0,95");
  EXPECT_EQ(werte[16], "1,5");
  EXPECT_EQ(werte[20], "");
  EXPECT_EQ(werte[125], "zwei  Zeilen");
  EXPECT_EQ(werte[128], "1,25");

  EXPECT_EQ(BundeslandName(1, 3), "Sachsen");
  EXPECT_EQ(BundeslandName(0, 10), "Schleswig-Holstein");
  EXPECT_EQ(BundeslandName(1, 0), "Berlin-O");
  // Region 1 has only indexes 0 to 5, and region 0 ends at index 10, so both lookups fall outside
  // and give an empty name.
  EXPECT_EQ(BundeslandName(1, 6), "");
  EXPECT_EQ(BundeslandName(0, 11), "");
}

}  // namespace
}  // namespace mv::fall
