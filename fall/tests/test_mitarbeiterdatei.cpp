/*
 * Tests the employee file reader. A hand-written fixture must give each of its values and the
 * index helpers derived from them. Empty, short, malformed, binary or missing input must give no
 * employee and the right status. MitarbeiterdateiAusText reads bytes held in memory, so the
 * refused cases need no files; MitarbeiterdateiLesen is used only for the fixture and for a
 * missing path.
 */
#include "fall/mitarbeiterdatei.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/tests/temp_folder.h"

namespace mv::fall {
namespace {

using testing::readBytes;
using testing::TempFolder;

// Parses a literal into a Currency and dereferences the result, so each literal passed here has to
// parse.
Currency C(const char* text) { return *Currency::parse(text); }

const std::string kFixture = MEROVANT_SOURCE_DIR "/fall/tests/data/mitarbeiter.nla";

// Each expectation pins one position of the fixture, so a change to the reader's field order shows
// up as a mismatched field.
TEST(Mitarbeiterdatei, HandWrittenFixtureGivesItsValues) {
  const MitarbeiterGelesen r = MitarbeiterdateiLesen(kFixture);
  ASSERT_TRUE(r.gelesen()) << r.meldung;
  const Mitarbeiterdatei& m = *r.mitarbeiter;
  EXPECT_EQ(m.AGFirma, "Bäckerei Schulz GmbH");
  EXPECT_EQ(m.AGStrasse, "Hauptstraße");
  EXPECT_EQ(m.AGPLZ, "01067");
  EXPECT_EQ(m.AGOrt, "Dresden");
  EXPECT_EQ(m.ANName, "Müller");
  EXPECT_EQ(m.ANVorname, "Anna");
  EXPECT_EQ(m.Anrede, "Frau");
  EXPECT_EQ(m.ANHausNr, "12a");
  EXPECT_EQ(m.ANPLZ, "01069");
  EXPECT_EQ(m.ANPersNr, "4711");
  EXPECT_EQ(m.ANEintritt, "01.04.2019");
  EXPECT_EQ(m.KundeGeburtsdatum, "15.06.1985");
  EXPECT_EQ(m.ANStaat, "Deutschland");
  EXPECT_EQ(m.MitarbeiterText17, "Teilzeit");
  EXPECT_EQ(m.Basisentgelt, C("3500.5"));
  EXPECT_EQ(m.SteuerklasseEingabe, 4);
  EXPECT_EQ(m.Kinderfreibetraege, 1.5f);
  EXPECT_EQ(m.PVZuschlagPflicht, 0);
  EXPECT_EQ(m.KVZusatzbeitrag, 2.5f);
  EXPECT_EQ(m.Kirchensteuerpflicht, 1);
  EXPECT_EQ(m.Bundeslandcode, 14);
  EXPECT_EQ(m.MitarbeiterText27, "frei 27");
  EXPECT_EQ(m.Warengutschein, C("50"));
  EXPECT_EQ(m.EssenScheckAktiv, 1);
  EXPECT_EQ(m.ErholungsbeihilfeJahr, C("156"));
  EXPECT_EQ(m.FixBarlohnminderung, C("-25"));
  EXPECT_EQ(m.BeginnEO, "01.01.2026");  // the 34th value is ignored

  EXPECT_EQ(AnredeIndexAus(m.Anrede), 0);
  // 1.5 allowances give index 3, twice the count; the next two lines pin the bottom: -5 gives -1,
  // and -0.25 gives 0.
  EXPECT_EQ(KinderIndexAus(m.Kinderfreibetraege), 3);
  EXPECT_EQ(KinderIndexAus(-5.0f), -1) << "a negative count is no entry, never an index below -1";
  EXPECT_EQ(KinderIndexAus(-0.25f), 0);
  // Code 14 lands in region 1 at index 3, in line with ImportRules, where codes 11 and 16 give
  // indexes 0 and 5.
  EXPECT_EQ(BundeslandAusCode(m.Bundeslandcode), (Bundeslandwahl{1, 3}));
  EXPECT_FALSE(MitarbeiterImportAblehnung(m).has_value());
}

// Every refused text must give no employee and the same general read-error message, while a
// missing file is told apart by NichtLesbar and its own message.
TEST(Mitarbeiterdatei, RefusedFilesGiveNoEmployee) {
  const std::string gut = readBytes(kFixture);
  std::string keineZahl = gut;
  keineZahl.replace(keineZahl.find("3500.5"), 6, "\"3.500,50 EUR\"");
  std::string zuGross = gut;
  // Replaces the two characters ",4", so the tax-class position reads 99999 while the value count
  // stays the same.
  zuGross.replace(zuGross.find(",4,1.5"), 2, ",99999");
  const struct {
    const char* name;
    std::string bytes;
    Lesestatus status;
  } faelle[] = {
      {"empty", "", Lesestatus::Unvollstaendig},
      {"only32Values", gut.substr(0, gut.find(",\"01.01.2026\"")), Lesestatus::Unvollstaendig},
      {"grossInGermanForm", keineZahl, Lesestatus::Beschaedigt},
      {"taxClassBeyondInteger", zuGross, Lesestatus::Beschaedigt},
      {"binary", std::string("\x7F" "ELF\0\0", 6), Lesestatus::Beschaedigt},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const MitarbeiterGelesen r = MitarbeiterdateiAusText(f.bytes);
    EXPECT_EQ(r.status, f.status);
    EXPECT_FALSE(r.mitarbeiter.has_value());
    EXPECT_EQ(r.meldung, kLesefehlerMeldung);
  }
  TempFolder ordner;
  const MitarbeiterGelesen fehlt = MitarbeiterdateiLesen(ordner / "fehlt.nla");
  EXPECT_EQ(fehlt.status, Lesestatus::NichtLesbar);
  EXPECT_NE(fehlt.meldung.find("konnte nicht gelesen werden"), std::string::npos);
}

TEST(Mitarbeiterdatei, EmptyNumberPositionsReadAsZero) {
  std::string bytes = readBytes(kFixture);
  // The ten characters 50,0,1,156 are four values; ",,," keeps four positions, all empty, so
  // nothing shifts and both money fields read as 0.
  bytes.replace(bytes.find("50,0,1,156"), 10, ",,,");
  const MitarbeiterGelesen r = MitarbeiterdateiAusText(bytes);
  ASSERT_TRUE(r.gelesen()) << r.meldung;
  EXPECT_EQ(r.mitarbeiter->Warengutschein, C("0"));
  EXPECT_EQ(r.mitarbeiter->ErholungsbeihilfeJahr, C("0"));
}

TEST(Mitarbeiterdatei, ImportRules) {
  Mitarbeiterdatei m;
  m.Basisentgelt = C("450");
  // A pay of exactly 450 is refused and 450.01 passes, so the limit itself counts as low pay.
  EXPECT_EQ(MitarbeiterImportAblehnung(m), std::string(kNiedriglohnMeldung));
  m.Basisentgelt = C("450.01");
  EXPECT_FALSE(MitarbeiterImportAblehnung(m).has_value());

  const struct {
    const char* text;
    int index;
  } anreden[] = {{"Herr", 1}, {"herr", 0}, {"Herr ", 0}, {"Frau", 0}, {"", 0}};
  // Only the exact text Herr gives 1; lower case or a trailing blank gives 0, the same as Frau or
  // an empty text.
  for (const auto& a : anreden) {
    SCOPED_TRACE(a.text);
    EXPECT_EQ(AnredeIndexAus(a.text), a.index);
  }

  const struct {
    const char* name;
    int code;
    std::optional<Bundeslandwahl> wahl;
  } laender[] = {
      {"badenWuerttemberg", 0, Bundeslandwahl{0, 0}},
      {"schleswigHolstein", 10, Bundeslandwahl{0, 10}},
      {"berlinEast", 11, Bundeslandwahl{1, 0}},
      {"thueringen", 16, Bundeslandwahl{1, 5}},
      {"beyondTheTable", 17, std::nullopt},
      {"negative", -1, std::nullopt},
  };
  // The table pins the edges: 0 and 10 stay in region 0 with the code as the index, 11 and 16 map
  // to region 1 as 0 and 5, and 17 or -1 give no choice.
  for (const auto& l : laender) {
    SCOPED_TRACE(l.name);
    EXPECT_EQ(BundeslandAusCode(l.code), l.wahl);
  }
}

}  // namespace
}  // namespace mv::fall
