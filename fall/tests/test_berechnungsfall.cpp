/*
 * Tests the case-file reader and writer against a hand-written fixture and a fully filled case.
 * They check the 14-record layout and byte-identical rewrites, as well as round trips of extreme
 * numbers. They check the per-item reading rules, older 12- and 13-record files, and the refusal
 * of damaged, cut, out-of-range and unreadable files with their messages. They also check that a
 * failed write keeps the old file, and test amount texts and proposed file names. RoheDatei lets a
 * test replace one item by its number across all records and join the records again. lesen wraps
 * BerechnungsfallAusText with a fresh case and the 2025 environment.
 */
#include "fall/berechnungsfall.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/tests/temp_folder.h"

namespace mv::fall {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Dereferences without a check, so the literal must be valid money text.
Currency C(const char* text) { return *Currency::parse(text); }

const std::string kFixture = MEROVANT_SOURCE_DIR "/fall/tests/data/fall.kvr";
// The version text the writer puts at the end of the file; WriterLaysOutFourteenRecordsOf228Items
// looks for it there.
constexpr std::string_view kVersion = "1.0.001";

// The case a fresh program run holds before loading: the settings that the
// case file carries are the program's defaults.
Berechnungsfall frischerFall() {
  Berechnungsfall f;
  // PKircheVoll starts at 1, which the church-flat rules rely on: an empty or missing item keeps
  // or gives 1.
  f.PKircheVoll = 1;
  return f;
}

FallLeseumfeld umfeld2025() {
  FallLeseumfeld u;
  // A euro year for the amount texts; RulesThatDependOnOtherItemsOrTheContext switches to code 101
  // to get DM texts.
  u.anzeige.Jahrescode = 125;
  // These two settings are what items 101 and 102 fall back to when they hold 0 (3.5 and 2.25 in
  // ItemRegel).
  u.BAVprozente = 3.5f;
  u.BAVRenteProz = 2.25f;
  return u;
}

// bisher is the case loaded before; rules that keep a value return it from here.
FallGelesen lesen(std::string_view bytes, const Berechnungsfall& bisher = frischerFall(),
                  const FallLeseumfeld& umfeld = umfeld2025()) {
  return BerechnungsfallAusText(bytes, "fall.kvr", bisher, umfeld);
}

// The raw items of a case file, line by line, so a test can change one item
// or drop records and join the rest again. Quoted items keep their quotes.
struct RoheDatei {
  std::vector<std::vector<std::string>> zeilen;

  // Every quote toggles inText, so doubled quotes end up balanced and commas inside quotes stay in
  // the item. The byte after each CR is skipped as its LF, and a last line without a CR is
  // dropped.
  explicit RoheDatei(std::string_view bytes) {
    std::vector<std::string> zeile;
    std::string item;
    bool inText = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const char c = bytes[i];
      if (c == '"') inText = !inText;
      if (!inText && c == ',') {
        zeile.push_back(item);
        item.clear();
      } else if (!inText && c == '\r') {
        zeile.push_back(item);
        item.clear();
        zeilen.push_back(zeile);
        zeile.clear();
        ++i;  // the LF
      } else {
        item += c;
      }
    }
  }

  // nr is 1-based across the whole file. Each record length from kFallSatzlaengen is subtracted
  // until nr falls inside a record. For example, item 56 is in record 5, as the test for unquoted
  // commas shows.
  std::string& item(int nr) {
    int zeile = 0;
    while (nr > kFallSatzlaengen[static_cast<std::size_t>(zeile)]) nr -= kFallSatzlaengen[static_cast<std::size_t>(zeile++)];
    return zeilen[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(nr - 1)];
  }

  // Taking fewer records builds the shorter files of older versions (12, 13) or a too-short one
  // (11). Every record ends in CR LF.
  std::string text(std::size_t saetze = kFallSaetze) const {
    std::string bytes;
    for (std::size_t z = 0; z < saetze && z < zeilen.size(); ++z) {
      for (std::size_t i = 0; i < zeilen[z].size(); ++i) bytes += (i > 0 ? "," : "") + zeilen[z][i];
      bytes += "\r\n";
    }
    return bytes;
  }
};

RoheDatei fixture() { return RoheDatei(readBytes(kFixture)); }

// A case that uses every kind of item with values a user can enter,
// including texts with commas, line breaks, umlauts and the euro sign.
Berechnungsfall vollerFall() {
  Berechnungsfall f = frischerFall();
  f.ANName = "Öztürk-Weiß";
  f.ANVorname = "Jörg, Peter";
  f.FallMonatIndex = 11;
  f.FallJahrIndex = 17;
  f.FallBasisEntgelt = C("4123.45");
  f.FallFreibetragText = "1.234,50  €";
  f.FallSteuerklasseIndex = 2;
  f.FallKinderfreibetragIndex = 3;
  f.FallKirchensteuer = 1;
  f.PVKinderKennung = 3;
  f.DigiEMGebuehr = C("3.1");
  f.FallVWLGesamt = C("40");
  // No VWL share: the writer leaves item 14 empty between its commas.
  f.FallVWLAG = std::nullopt;
  f.BAValtWeg = 2;
  f.BAValtGesamt = C("100");
  f.BAValtAGZuschuss = C("20.5");
  f.FallKVIndividuell = 1;
  f.PKVPrivat = 1;
  f.FallPKVGesamtText = "612,34  €";
  f.FallPKVErstattText = "306,17  €";
  f.FallPPVGesamtText = "55,00  €";
  f.FallPPVErstattText = "27,50  €";
  f.FallANUmwandlungText = "150,5";
  f.AGZuschussProzentFall = 15.0 / 7.0;
  f.FallAGZuschussText = "25";
  f.BAVDurchfuehrungsweg = 3;
  f.GeldwerterVorteilEingabe = 0.1f;
  f.AGZuschussProzent = 14.6f;
  f.Warengutschein = C("50");
  // Checks that a negative amount with four decimals survives the round trip.
  f.Handykosten = C("-0.0001");
  f.MiLoWochenstunden = 38.5f;
  // The double quote and the line break test that a text stays one item.
  f.GKVNeuName = "Kasse \"Nord\"\r\nzweite Zeile";
  f.ALVVersicherer = "ALV Versicherer";
  f.KTGVersicherer = "KTG Versicherer";
  f.AGFirma = "Bäckerei Schulz, Dresden – Filiale €";
  f.ZuschlagSteuerpflichtig = {C("120.5"), C("0.05")};
  f.ZuschlagSteuerName = {"Schicht", "Nacht"};
  f.ZuschlagPauschSatz = {1, 3};
  f.StFaktor = 0.954;
  f.PKVPVGesamt = 667.34;
  f.AnredeIndex = 1;
  f.ZinsSpar = 3;
  f.BAVRentenZins = 2.5f;
  f.RentenbeginnAb60 = 7;
  f.RentMinIndex = 6;
  f.KTGAGAnteil = C("10");
  f.KTGANAnteil = C("15");
  f.KTGBeitragGesamt = C("25");
  f.ALVANAnteil = C("7.5");
  f.ALVAGAnteil = C("2.5");
  f.ALVBeitragGesamt = C("10");
  f.ALVAktiv = 1;
  f.KTGAktiv = 0;
  f.Handypreis = C("499");
  f.SpeichDatum = "251224";
  f.Beratungsdatum = "24.12.2025";
  f.KVZusatzbeitrag = 2.9f;
  f.UniSexMann = 60;
  f.Handyrechnung = {C("40"), C("45.5"), C("50")};
  f.BuchungsmonatIndex = 11;
  f.ANStaat = "Deutschland";
  f.AGZielvektor = 12.5f;
  f.JobticketModus = 1;
  f.JobticketBetrag = C("58");
  f.FallWahlText = "wählen";
  f.AGZuEssen = C("3.1");
  f.Warengutscheinname = "Waren/Tankgutschein:";
  // A Single too small for plain notation, used to test how the writer forms its text.
  f.WerbeKm = 1e-5f;
  f.VerpflPauschWer = 1;
  f.VMATagessatz = C("14");
  return f;
}

TEST(Berechnungsfall, WriterLaysOutFourteenRecordsOf228Items) {
  const std::string bytes = BerechnungsfallText(vollerFall(), kVersion);
  const std::vector<Satzzeile> zeilen = SatzzeilenLesen(bytes);
  // 14 lines, each closed by its line end and holding the number of items kFallSatzlaengen gives
  // its record.
  ASSERT_EQ(zeilen.size(), 14u);
  for (std::size_t z = 0; z < zeilen.size(); ++z) {
    SCOPED_TRACE(z + 1);
    EXPECT_EQ(zeilen[z].werte.size(), static_cast<std::size_t>(kFallSatzlaengen[z]));
    EXPECT_TRUE(zeilen[z].abgeschlossen);
  }
  EXPECT_TRUE(bytes.ends_with("\"1.0.001\",14\r\n"));
  // Item 14 is an empty money variable: nothing between the commas.
  EXPECT_TRUE(bytes.find("4123.45,0,1234.5,2,3,1,0,3,3.1,40,\r\n") != std::string::npos) << bytes.substr(0, 80);
  // The amount texts of the main window are written as amounts (items 24 to 27).
  EXPECT_NE(bytes.find(",612.34,306.17,55\r\n27.5,"), std::string::npos);
  // A double quote in a text becomes an apostrophe, so the text stays one item.
  EXPECT_NE(bytes.find("\"Kasse 'Nord'\r\nzweite Zeile\""), std::string::npos);
  // The firm's name in Windows-1252, one byte each for the umlaut, the dash and the euro sign,
  // stays one quoted item despite its comma.
  EXPECT_NE(bytes.find("\"B\xE4" "ckerei Schulz, Dresden \x96 Filiale \x80\""), std::string::npos);
}

TEST(Berechnungsfall, HandWrittenFixtureGivesItsValues) {
  const FallGelesen r = lesen(readBytes(kFixture));
  ASSERT_TRUE(r.gelesen()) << r.meldung;
  EXPECT_TRUE(r.meldung.empty());
  // saetze counts the records the file held.
  EXPECT_EQ(r.saetze, 14);
  const Berechnungsfall& f = *r.fall;
  EXPECT_EQ(f.ANName, "Müller");
  EXPECT_EQ(f.ANVorname, "Anna");
  EXPECT_EQ(f.FallMonatIndex, 6);
  EXPECT_EQ(f.FallJahrIndex, 16);
  EXPECT_EQ(f.FallBasisEntgelt, C("3500"));
  EXPECT_EQ(f.FallFreibetragText, "100,00  €");
  EXPECT_EQ(f.FallSteuerklasseIndex, 3);
  EXPECT_EQ(f.PVKinderKennung, 2);
  EXPECT_EQ(f.DigiEMGebuehr, C("3.1"));
  EXPECT_EQ(f.FallVWLAG, C("26.59"));
  // A negative list index read from the file stands as it is.
  EXPECT_EQ(f.BAValtWeg, -1);
  EXPECT_EQ(f.Neuland, 1);
  EXPECT_EQ(f.BundeslandIndex, 3);
  EXPECT_EQ(f.FallPKVGesamtText, "0,00  €");
  EXPECT_EQ(f.FallANUmwandlungText, "150");
  EXPECT_EQ(f.AGZuschussProzentFall, 15.0);
  EXPECT_EQ(f.BAVDurchfuehrungsweg, 2);
  EXPECT_EQ(f.AGZuschussProzent, 15.0f);
  EXPECT_EQ(f.Internetpauschale, C("50"));
  EXPECT_EQ(f.AGFirma, "Bäckerei Schulz, Dresden");
  EXPECT_EQ(f.ZuschlagSteuerpflichtig[0], C("120.5"));
  EXPECT_EQ(f.ZuschlagSteuerName[0], "Schichtzulage");
  EXPECT_EQ(f.ZuschlagSteuerName[1], "Zuschlag, versteuert");
  EXPECT_EQ(f.SonstigeBeAbzuege, C("-12.34"));
  EXPECT_EQ(f.KundeGeburtsdatum, "15.06.1985");
  EXPECT_EQ(f.StFaktor, 0.95);
  EXPECT_EQ(f.EssenPauschAG, 1);
  EXPECT_EQ(f.EntfernungKm, 18);
  EXPECT_EQ(f.BAVRentenZins, 2.5f);
  EXPECT_EQ(f.ANPersNr, "4711");
  EXPECT_EQ(f.RentMinIndex, 4);
  EXPECT_EQ(f.SonstBausteinName, "Werbeflächenmiete");
  EXPECT_EQ(f.AGBaustein, C("2.5"));
  EXPECT_EQ(f.EssScheckServ, C("0.2"));
  EXPECT_EQ(f.BGSatz, 1.3f);
  EXPECT_EQ(f.ANHausNr, "12a");
  EXPECT_EQ(f.SpeichDatum, "250701");
  EXPECT_EQ(f.ANPLZ, "01069");
  EXPECT_EQ(f.AGStrasse, "Hauptstraße");
  EXPECT_EQ(f.KVZusatzbeitrag, 2.5f);
  EXPECT_EQ(f.ALVAktiv, 1);
  EXPECT_EQ(f.Handypreis, C("1"));
  EXPECT_EQ(f.BuchungsmonatIndex, 6);
  EXPECT_EQ(f.ANStaat, "Deutschland");
  EXPECT_EQ(f.FallWahlText, "wählen");
  EXPECT_EQ(f.AGZuEssen, C("3.1"));
  EXPECT_EQ(f.VerpflPauschWer, 1);
  EXPECT_EQ(f.VMATagessatz, C("14"));
  // Item 55 holds a value in the fixture, so it is neither empty nor missing.
  EXPECT_FALSE(r.leerOderFehlt(55));
}

TEST(Berechnungsfall, WriterReproducesTheHandWrittenFixture) {
  const std::string original = readBytes(kFixture);
  const FallGelesen r = lesen(original);
  ASSERT_TRUE(r.gelesen()) << r.meldung;
  // Reading and writing the fixture again must give the same bytes, so the fixture matches the
  // writer's layout exactly.
  EXPECT_EQ(BerechnungsfallText(*r.fall, kVersion), original);
}

TEST(Berechnungsfall, SavedLoadedAndSavedAgainIsByteIdentical) {
  TempFolder ordner;
  // An umlaut in the file name checks that paths are not limited to ASCII.
  const auto pfad = ordner / "Öztürk.kvr";
  ASSERT_TRUE(BerechnungsfallSchreiben(pfad, vollerFall(), kVersion));
  const std::string erste = readBytes(pfad);

  const FallGelesen r = BerechnungsfallLesen(pfad, frischerFall(), umfeld2025());
  ASSERT_TRUE(r.gelesen()) << r.meldung;
  const auto pfad2 = ordner / "nochmal.kvr";
  ASSERT_TRUE(BerechnungsfallSchreiben(pfad2, *r.fall, kVersion));
  // The second save must equal the first byte for byte.
  EXPECT_EQ(readBytes(pfad2), erste);

  // Texts come back whole (the quote as apostrophe), amounts and rates exactly.
  const Berechnungsfall& f = *r.fall;
  EXPECT_EQ(f.GKVNeuName, "Kasse 'Nord'\r\nzweite Zeile");
  EXPECT_EQ(f.ANVorname, "Jörg, Peter");
  EXPECT_EQ(f.AGFirma, vollerFall().AGFirma);
  EXPECT_EQ(f.FallFreibetragText, "1.234,50  €");
  // The rate written with 15 significant digits comes back within 1e-14.
  EXPECT_NEAR(f.AGZuschussProzentFall, 15.0 / 7.0, 1e-14);
  EXPECT_EQ(f.GeldwerterVorteilEingabe, 0.1f);
  EXPECT_EQ(f.WerbeKm, 1e-5f);
  EXPECT_EQ(f.Handykosten, C("-0.0001"));
  // The empty item 14 reads as no value, not as 0.
  EXPECT_FALSE(f.FallVWLAG.has_value());
}

// Every accepted file settles after one load: loading what was saved gives
// the same case again.
TEST(Berechnungsfall, ReadingWhatWasWrittenGivesTheSameCase) {
  for (const std::string& bytes : {readBytes(kFixture), BerechnungsfallText(vollerFall(), kVersion)}) {
    const FallGelesen eins = lesen(bytes);
    ASSERT_TRUE(eins.gelesen()) << eins.meldung;
    const FallGelesen zwei = lesen(BerechnungsfallText(*eins.fall, kVersion));
    ASSERT_TRUE(zwei.gelesen()) << zwei.meldung;
    // Compares whole cases, so any field that shifts at the second load fails.
    EXPECT_TRUE(*zwei.fall == *eins.fall);
  }
}

// The extremes of every number type a case holds, as far as the boxes show
// them (beyond that the reader refuses the file), are saved in a form the
// reader takes back (the largest Single used to be written as
// "3.4028235E+38" and then refused as no number).
TEST(Berechnungsfall, ExtremeValuesComeBackFromASave) {
  using F = std::numeric_limits<float>;
  using D = std::numeric_limits<double>;
  Berechnungsfall f = vollerFall();
  // The largest Single the boxes show without an exponent, and its negative.
  f.GeldwerterVorteilEingabe = 9999999.0f;
  f.AGZuschussProzent = -9999999.0f;
  // The smallest denormal and the smallest normal Single must survive the writer's text.
  f.WerbeKm = F::denorm_min();
  f.MiLoWochenstunden = F::min();
  // 15 nines, the largest Double shown plainly.
  f.StFaktor = 999999999999999.0;
  f.PKVPVGesamt = -999999999999999.0;
  f.AGZuschussProzentFall = D::denorm_min();
  // The raw extremes of the 64-bit money value.
  f.Warengutschein = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
  f.Garagengeld = Currency::fromRaw(std::numeric_limits<std::int64_t>::min());
  // The Integer bounds; 40000 is refused in RefusesDamagedFilesAndReturnsNoCase.
  f.EntfernungKm = 32767;
  f.FallReserve45 = -32768;
  const FallGelesen r = lesen(BerechnungsfallText(f, kVersion));
  ASSERT_TRUE(r.gelesen()) << r.meldung;
  EXPECT_EQ(r.fall->GeldwerterVorteilEingabe, 9999999.0f);
  EXPECT_EQ(r.fall->AGZuschussProzent, -9999999.0f);
  EXPECT_EQ(r.fall->WerbeKm, F::denorm_min());
  EXPECT_EQ(r.fall->MiLoWochenstunden, F::min());
  EXPECT_EQ(r.fall->StFaktor, 999999999999999.0);
  EXPECT_EQ(r.fall->PKVPVGesamt, -999999999999999.0);
  EXPECT_EQ(r.fall->AGZuschussProzentFall, D::denorm_min());
  const FallGelesen wieder = lesen(BerechnungsfallText(*r.fall, kVersion));
  ASSERT_TRUE(wieder.gelesen()) << wieder.meldung;
  // A second load of what was loaded gives the same case again.
  EXPECT_TRUE(*wieder.fall == *r.fall);
}

struct ItemRegel {
  const char* name;
  int nr;
  const char* item;  // as it stands in the file
  // Checks one field of the loaded case after the item `nr` was replaced.
  std::function<void(const Berechnungsfall&)> pruefen;
};

TEST(Berechnungsfall, ItemRulesOnReading) {
  const ItemRegel regeln[] = {
      {"feeEmptyGivesThree", 12, "", [](auto& f) { EXPECT_EQ(f.DigiEMGebuehr, C("3")); }},
      {"feeZeroStaysZeroSoTheCaseComesBackWhole", 12, "0", [](auto& f) { EXPECT_EQ(f.DigiEMGebuehr, C("0")); }},
      {"routeFourReadsAsThree", 35, "4", [](auto& f) { EXPECT_EQ(f.BAVDurchfuehrungsweg, 3); }},
      {"travelMealsOnTopAboveOneIsOff", 46, "2", [](auto& f) { EXPECT_EQ(f.VerpflMehrZus, 0); }},
      {"insurerZeroGetsItsName", 52, "\"0\"", [](auto& f) { EXPECT_EQ(f.ALVVersicherer, "ALV Versicherer"); }},
      {"insurerNumberZeroGetsItsName", 53, "0", [](auto& f) { EXPECT_EQ(f.KTGVersicherer, "KTG Versicherer"); }},
      {"childBenefitEmptyIsZero", 55, "", [](auto& f) { EXPECT_EQ(f.Kindergeldberechtigte, 0); }},
      {"privateClearedWhenNotIndividual", 80, "1", [](auto& f) { EXPECT_EQ(f.PKVPrivat, 0); }},
      {"savingInterestZeroTakesSetting", 101, "0", [](auto& f) { EXPECT_EQ(f.ZinsSpar, 3.5f); }},
      {"annuityInterestZeroTakesSetting", 102, "0", [](auto& f) { EXPECT_EQ(f.BAVRentenZins, 2.25f); }},
      {"pensionStartZeroIsSeven", 103, "0", [](auto& f) { EXPECT_EQ(f.RentenbeginnAb60, 7); }},
      {"pensionReductionEmptyIsOnePercent", 105, "", [](auto& f) { EXPECT_EQ(f.RentMinIndex, 4); }},
      {"pensionReductionTextGivesItsNumber", 105, "\"7\"", [](auto& f) { EXPECT_EQ(f.RentMinIndex, 7); }},
      {"oldAmountNotANumberIsZero", 134, "\"alt\"", [](auto& f) { EXPECT_EQ(f.FallAltbetrag1, C("0")); }},
      {"oldAmountNumberIsTaken", 134, "12.5", [](auto& f) { EXPECT_EQ(f.FallAltbetrag1, C("12.5")); }},
      {"oldAmountTwoIsZero", 135, "2", [](auto& f) { EXPECT_EQ(f.FallAltbetrag2, C("0")); }},
      {"oldAmountAboveTwoIsTaken", 135, "2.01", [](auto& f) { EXPECT_EQ(f.FallAltbetrag2, C("2.01")); }},
      {"settlementNotANumberIsZero", 173, "\"x\"", [](auto& f) { EXPECT_EQ(f.BKVVerrechnungsArt, 0); }},
      {"oldFlagOne", 176, "1", [](auto& f) { EXPECT_EQ(f.FallAltKennung, 1); }},
      {"oldFlagZeroOne", 176, "01", [](auto& f) { EXPECT_EQ(f.FallAltKennung, 0); }},
      {"oldFlagFive", 176, "5", [](auto& f) { EXPECT_EQ(f.FallAltKennung, 0); }},
      {"oldFlagOtherKeepsValue", 176, "\"x\"", [](auto& f) { EXPECT_EQ(f.FallAltKennung, 1); }},
      {"sickCoverTotalZeroIsTheShares", 178, "0", [](auto& f) { EXPECT_EQ(f.KTGBeitragGesamt, C("0")); }},
      {"unemploymentTotalIsAlwaysTheShares", 179, "99", [](auto& f) { EXPECT_EQ(f.ALVBeitragGesamt, C("0")); }},
      {"unemploymentCoverEmptyIsUsed", 181, "", [](auto& f) { EXPECT_EQ(f.ALVAktiv, 1); }},
      {"sickCoverEmptyIsUsed", 182, "", [](auto& f) { EXPECT_EQ(f.KTGAktiv, 1); }},
      {"phonePriceZeroIsOne", 184, "0", [](auto& f) { EXPECT_EQ(f.Handypreis, C("1")); }},
      {"unisexEmptyForAWoman", 187, "", [](auto& f) { EXPECT_EQ(f.UniSexMann, 0); }},
      {"churchFlatPresentKeepsSetting", 208, "0", [](auto& f) { EXPECT_EQ(f.PKircheVoll, 1); }},
      {"churchFlatEmptyIsOne", 208, "", [](auto& f) { EXPECT_EQ(f.PKircheVoll, 1); }},
      {"personnelCostTargetNeverTaken", 210, "123", [](auto& f) { EXPECT_EQ(f.PersonalkostenAenderungStart, C("7")); }},
      {"choiceTextEmpty", 218, "\"\"", [](auto& f) { EXPECT_EQ(f.FallWahlText, "wählen"); }},
      {"mealSubsidyEmpty", 219, "", [](auto& f) { EXPECT_EQ(f.AGZuEssen, C("3.10")); }},
      {"mealSubsidyZeroStays", 219, "0", [](auto& f) { EXPECT_EQ(f.AGZuEssen, C("0")); }},
      {"voucherNameEmpty", 220, "\"\"", [](auto& f) { EXPECT_EQ(f.Warengutscheinname, "Waren/Tankgutschein:"); }},
      {"mealRateOneIsFourteen", 228, "1", [](auto& f) { EXPECT_EQ(f.VMATagessatz, C("14")); }},
      {"mealRateEmptyIsZero", 228, "", [](auto& f) { EXPECT_EQ(f.VMATagessatz, C("0")); }},
      {"mealRateOtherIsTaken", 228, "7.5", [](auto& f) { EXPECT_EQ(f.VMATagessatz, C("7.5")); }},
      {"allowanceOldEuroTextTakenAsItIs", 6, "\"99,50 \x80\"", [](auto& f) { EXPECT_EQ(f.FallFreibetragText, "99,50 €"); }},
      {"allowanceOldEurTextTakenAsItIs", 6, "\"50 EUR\"", [](auto& f) { EXPECT_EQ(f.FallFreibetragText, "50 EUR"); }},
      {"privateTotalAmountBecomesMoneyText", 24, "99.5", [](auto& f) { EXPECT_EQ(f.FallPKVGesamtText, "99,50  €"); }},
      {"privateRefundEmptyIsZeroText", 27, "", [](auto& f) { EXPECT_EQ(f.FallPPVErstattText, "0,00  €"); }},
  };
  // Values not in the fixture, so rules that keep the value before loading (items 176 and 210)
  // show it.
  Berechnungsfall bisher = frischerFall();
  bisher.FallAltKennung = 1;
  bisher.PersonalkostenAenderungStart = C("7");
  for (const ItemRegel& regel : regeln) {
    SCOPED_TRACE(regel.name);
    // A fresh fixture for every rule, so only one item differs from the file that is read.
    RoheDatei datei = fixture();
    datei.item(regel.nr) = regel.item;
    const FallGelesen r = lesen(datei.text(), bisher);
    ASSERT_TRUE(r.gelesen()) << r.meldung;
    // Status is checked first; a refused file would have no case to check.
    regel.pruefen(*r.fall);
  }
}

TEST(Berechnungsfall, RulesThatDependOnOtherItemsOrTheContext) {
  RoheDatei datei = fixture();
  // Item 22 set to 1 keeps item 80, unlike privateClearedWhenNotIndividual.
  datei.item(22) = "1";  // individually entered: the private flag stays
  datei.item(80) = "1";
  datei.item(100) = "1";  // a man: the empty unisex share is 100 % men
  datei.item(187) = "";
  datei.item(110) = "12.5";  // sick-cover total 0 is the two shares
  datei.item(141) = "30";
  datei.item(124) = "8";  // unemployment total is always the two shares
  datei.item(180) = "4.25";
  datei.item(179) = "1000";
  datei.item(35) = "4";
  FallLeseumfeld edition3 = umfeld2025();
  // Without this limit, route 4 stays 4 instead of becoming 3 as in routeFourReadsAsThree.
  edition3.BAVWegBegrenzen = false;
  const FallGelesen r = lesen(datei.text(), frischerFall(), edition3);
  ASSERT_TRUE(r.gelesen()) << r.meldung;
  EXPECT_EQ(r.fall->PKVPrivat, 1);
  EXPECT_EQ(r.fall->UniSexMann, 100);
  // 12.5 from item 110 plus 30 from item 141 gives 42.5.
  EXPECT_EQ(r.fall->KTGBeitragGesamt, C("42.5"));
  // 8 plus 4.25 gives 12.25; item 179's 1000 is ignored.
  EXPECT_EQ(r.fall->ALVBeitragGesamt, C("12.25"));
  EXPECT_EQ(r.fall->BAVDurchfuehrungsweg, 4);

  // An amount in a DM year becomes a DM text.
  FallLeseumfeld dm = umfeld2025();
  dm.anzeige.Jahrescode = 101;
  datei.item(6) = "99.5";
  // The same amount item, 99.5, becomes "99,50 DM" with year code 101.
  EXPECT_EQ(lesen(datei.text(), frischerFall(), dm).fall->FallFreibetragText, "99,50 DM");
}

TEST(Berechnungsfall, OlderFilesOfTwelveOrThirteenRecords) {
  Berechnungsfall bisher = frischerFall();
  // Values that only records 13 and 14 carry; a shorter file must either keep them or reset them
  // as the rules below say.
  bisher.AGZielvektor = 12.5f;
  bisher.JobticketModus = 1;
  bisher.Warengutscheinname = "Tankkarte:";
  bisher.PersonalkostenAenderungStart = C("500");
  bisher.AGZuEssen = C("4");
  bisher.VMATagessatz = C("28");
  bisher.WerbeKm = 100;
  bisher.PKircheVoll = 0;
  bisher.BuchungsmonatIndex = 5;
  bisher.Handyrechnung = {C("1"), C("2"), C("3")};

  const FallGelesen dreizehn = lesen(fixture().text(13), bisher);
  ASSERT_TRUE(dreizehn.gelesen()) << dreizehn.meldung;
  EXPECT_EQ(dreizehn.saetze, 13);
  // Items of the missing record 14 get their own defaults: meal subsidy 3.10, daily rate 0,
  // kilometres 0.
  EXPECT_EQ(dreizehn.fall->AGZuEssen, C("3.10"));
  EXPECT_EQ(dreizehn.fall->VMATagessatz, C("0"));
  EXPECT_EQ(dreizehn.fall->WerbeKm, 0.0f);
  // Other items of record 14 keep the case's previous values.
  EXPECT_EQ(dreizehn.fall->AGZielvektor, 12.5f);
  EXPECT_EQ(dreizehn.fall->JobticketModus, 1);
  EXPECT_EQ(dreizehn.fall->Warengutscheinname, "Tankkarte:");
  EXPECT_EQ(dreizehn.fall->PersonalkostenAenderungStart, C("500"));
  EXPECT_EQ(dreizehn.fall->PKircheVoll, 0);  // present in record 13: the setting stays
  EXPECT_TRUE(dreizehn.leerOderFehlt(220));

  const FallGelesen zwoelf = lesen(fixture().text(12), bisher);
  ASSERT_TRUE(zwoelf.gelesen()) << zwoelf.meldung;
  // Record 13 is missing too, so the church flat becomes 1 and the booking month 0.
  EXPECT_EQ(zwoelf.fall->PKircheVoll, 1);
  EXPECT_EQ(zwoelf.fall->BuchungsmonatIndex, 0);
  EXPECT_EQ(zwoelf.fall->Handyrechnung[2], C("3"));  // direct item: keeps its value
  EXPECT_EQ(zwoelf.fall->KVZusatzbeitrag, 2.5f);     // record 12 is read
}

struct Ablehnung {
  const char* name;
  std::string bytes;
  Lesestatus status;
  const char* meldungsteil;
};

TEST(Berechnungsfall, RefusesDamagedFilesAndReturnsNoCase) {
  const std::string gut = readBytes(kFixture);
  RoheDatei fehltItem = fixture();
  // Record 3 loses its last item, so it has 9 instead of 10.
  fehltItem.zeilen[2].pop_back();
  RoheDatei zuviel = fixture();
  zuviel.item(56) = "Bäckerei Schulz, Dresden";  // unquoted: the comma splits it
  RoheDatei keineZahl = fixture();
  keineZahl.item(2) = "Juli";
  RoheDatei zuGross = fixture();
  zuGross.item(7) = "40000";
  RoheDatei alterAnfuehrer = fixture();
  // Inner quotes close the text early, so the comma splits it into two items.
  alterAnfuehrer.item(56) = "\"Schulz \"Brot, Kuchen\" GmbH\"";  // written without escape by the original
  // Binary bytes with NULs, refused before any record is counted.
  std::string binaer = "\x89PNG\r\n\x1a\n";
  binaer += std::string("\0\0\0\rIHDR", 8);

  // Each case gives a status, a message part and, for all of them, no case and the closing
  // sentence that nothing was loaded.
  const Ablehnung faelle[] = {
      {"empty", "", Lesestatus::Unvollstaendig, "ist leer"},
      {"elevenRecords", fixture().text(11), Lesestatus::Unvollstaendig, "nur 11 der 14 Zeilen"},
      {"cutInsideLastRecord", gut.substr(0, gut.size() - 6), Lesestatus::Unvollstaendig, "Zeile 14 bricht ab"},
      {"lastLineEndMissing", gut.substr(0, gut.size() - 2), Lesestatus::Unvollstaendig, "Zeile 14 bricht ab"},
      {"itemMissingInARecord", fehltItem.text(), Lesestatus::Beschaedigt, "Zeile 3 enthält 9 statt 10 Werte"},
      {"unquotedCommaSplitsAText", zuviel.text(), Lesestatus::Beschaedigt, "Zeile 5 enthält 13 statt 12 Werte"},
      {"quoteInsideOldText", alterAnfuehrer.text(), Lesestatus::Beschaedigt, "Zeile 5 enthält 13 statt 12"},
      {"textWhereANumberBelongs", keineZahl.text(), Lesestatus::Beschaedigt, "Wert 2 ist keine gültige Zahl"},
      {"numberBeyondInteger", zuGross.text(), Lesestatus::Beschaedigt, "Wert 7 ist keine gültige Zahl"},
      {"binaryFile", binaer, Lesestatus::Beschaedigt, "ist keine Berechnungsfalldatei"},
      {"oneLineOfText", "Hallo Welt\r\n", Lesestatus::Beschaedigt, "Zeile 1 enthält 1 statt 14 Werte"},
  };
  for (const Ablehnung& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const FallGelesen r = lesen(fall.bytes);
    EXPECT_EQ(r.status, fall.status);
    EXPECT_FALSE(r.fall.has_value());
    EXPECT_NE(r.meldung.find(fall.meldungsteil), std::string::npos) << r.meldung;
    EXPECT_TRUE(r.meldung.ends_with("Der Berechnungsfall wurde nicht geladen.")) << r.meldung;
  }
}

// A number a box would show with an exponent ("3,402823E+38") reads back as
// another number at the next save: the file is refused, as list values out
// of their list are. The largest numbers the boxes show plainly are taken.
TEST(Berechnungsfall, NumbersBeyondWhatTheBoxesShowAreRefused) {
  // Items 38 and 174 are Singles and items 81 and 82 Doubles; only numbers the boxes show without
  // an exponent are accepted.
  const struct {
    const char* name;
    int nr;
    const char* wert;
    bool gelesen;
  } faelle[] = {
      {"largestSingle", 38, "3.402823E+38", false},
      {"singleWithAnExponent", 38, "1.5E+07", false},
      {"negativeSingle", 38, "-12345678", false},
      {"singleRoundedUpToTenMillion", 38, "9999999.6", false},
      {"largestPlainSingle", 38, "9999999", true},
      {"doubleFactor", 81, "1E+16", false},
      {"plainDouble", 82, "123456789012.5", true},
      {"singleRate", 174, "1E+30", false},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    RoheDatei datei = fixture();
    datei.item(fall.nr) = fall.wert;
    const FallGelesen r = lesen(datei.text());
    EXPECT_EQ(r.gelesen(), fall.gelesen) << r.meldung;
    if (!fall.gelesen) {
      EXPECT_EQ(r.status, Lesestatus::Beschaedigt);
      EXPECT_NE(r.meldung.find("Wert " + std::to_string(fall.nr) + " liegt außerhalb des Zahlenbereichs"),
                std::string::npos)
          << r.meldung;
    }
  }
}

// Amounts within the money range whose totals are not (the reader adds the
// parts of the private covers) make a damaged file, refused with its message
// instead of an exception that ended the program's loading silently.
TEST(Berechnungsfall, AmountsWhoseTotalOverflowsAreRefused) {
  const struct {
    const char* name;
    int erstes, zweites;
  } faelle[] = {{"unemploymentCover", 124, 180}, {"sickDayCover", 110, 141}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    RoheDatei datei = fixture();
    // Each amount fits in the money type, but their sum of 1 800 000 000 000 000 does not.
    datei.item(fall.erstes) = "900000000000000";
    datei.item(fall.zweites) = "900000000000000";
    // Total 0 makes the sick-cover total the sum of its shares; the unemployment total is always
    // the sum.
    datei.item(178) = "0";
    FallGelesen r;
    // The overflow must come back as a refusal, not as an exception.
    ASSERT_NO_THROW(r = lesen(datei.text()));
    EXPECT_EQ(r.status, Lesestatus::Beschaedigt);
    EXPECT_FALSE(r.fall.has_value());
    EXPECT_NE(r.meldung.find("mehr, als ein Betrag fassen kann"), std::string::npos) << r.meldung;
  }
}

// A file cut off anywhere is refused, unless it ends exactly after its 12th
// or 13th record, the lengths older versions wrote. (A carriage return alone
// ends a line too, so a cut between CR and LF keeps the record whole.)
TEST(Berechnungsfall, EveryCutOfTheFileIsRefusedExceptAtOldRecordEnds) {
  const std::string gut = readBytes(kFixture);
  const std::size_t ende12 = fixture().text(12).size();
  const std::size_t ende13 = fixture().text(13).size();
  // Every length from 0 up to one byte short of the whole file is read.
  for (std::size_t laenge = 0; laenge < gut.size(); ++laenge) {
    const FallGelesen r = lesen(std::string_view(gut).substr(0, laenge));
    // Allowed cuts are the ends of records 12 and 13, the same ends minus the LF (the CR alone
    // ends the line), and the whole file minus its last LF.
    const bool erlaubt = laenge == ende12 || laenge == ende13 || laenge == ende12 - 1 || laenge == ende13 - 1 ||
                         laenge == gut.size() - 1;
    ASSERT_EQ(r.gelesen(), erlaubt) << "cut after " << laenge << " bytes: " << r.meldung;
    ASSERT_EQ(r.fall.has_value(), erlaubt);
  }
}

TEST(Berechnungsfall, UnreadableFileIsRefused) {
  TempFolder ordner;
  // A missing file is NichtLesbar, with no case.
  const FallGelesen fehlt = BerechnungsfallLesen(ordner / "fehlt.kvr", frischerFall(), umfeld2025());
  EXPECT_EQ(fehlt.status, Lesestatus::NichtLesbar);
  EXPECT_FALSE(fehlt.fall.has_value());
  EXPECT_NE(fehlt.meldung.find("konnte nicht gelesen werden"), std::string::npos) << fehlt.meldung;
  EXPECT_NE(fehlt.meldung.find("nicht geladen"), std::string::npos);

  // A folder in place of a file is refused the same way.
  const FallGelesen ordnerStattDatei = BerechnungsfallLesen(ordner.path(), frischerFall(), umfeld2025());
  EXPECT_EQ(ordnerStattDatei.status, Lesestatus::NichtLesbar);
}

// Tests may run as root, so no folder permission stops the write; a file-size
// limit makes it fail in the middle, as a full disk would.
class Dateigroessenlimit {
 public:
  explicit Dateigroessenlimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &vorher_);
    // A process that grows a file past RLIMIT_FSIZE gets SIGXFSZ, which by default ends it;
    // ignored, the write fails with an error instead.
    signalVorher_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit neu = vorher_;
    neu.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &neu);
  }
  // Restoring the limit and the signal action keeps later tests unaffected.
  ~Dateigroessenlimit() {
    ::setrlimit(RLIMIT_FSIZE, &vorher_);
    std::signal(SIGXFSZ, signalVorher_);
  }

 private:
  rlimit vorher_{};
  void (*signalVorher_)(int) = nullptr;
};

TEST(Berechnungsfall, FailedWriteKeepsTheOldFileAndSaysSo) {
  TempFolder ordner;
  const auto pfad = ordner / "Müller.kvr";
  Berechnungsfall alt = frischerFall();
  alt.ANName = "Alt";
  ASSERT_TRUE(BerechnungsfallSchreiben(pfad, alt, kVersion));
  const std::string alteBytes = readBytes(pfad);

  FileResult ergebnis;
  {
    // 64 bytes is less than the full case needs, so the write stops partway.
    Dateigroessenlimit limit(64);
    ergebnis = BerechnungsfallSchreiben(pfad, vollerFall(), kVersion);
  }
  EXPECT_FALSE(ergebnis.ok);
  EXPECT_NE(ergebnis.error.find("konnte nicht gespeichert werden"), std::string::npos) << ergebnis.error;
  EXPECT_EQ(readBytes(pfad), alteBytes);
  // Only the old file is left in the folder, with no temporary file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.path()), {}), 1) << "no temporary file left";

  // A folder that is a file: nothing is written, the message says why.
  writeBytes(ordner / "datei", "x");
  // A path that goes through an ordinary file cannot be created, and the message names the cause.
  const FileResult kein = BerechnungsfallSchreiben(ordner / "datei" / "fall.kvr", alt, kVersion);
  EXPECT_FALSE(kein.ok);
  EXPECT_NE(kein.error.find("kein Ordner"), std::string::npos) << kein.error;
}

TEST(Berechnungsfall, AmountOfAFieldTextCutsOnlyARealUnit) {
  const struct {
    const char* name;
    const char* text;
    const char* betrag;
  } zeilen[] = {
      {"fieldWithUnit", "99,50 €", "99.5"},
      {"moneyTextWithTwoBlanks", "1.234,56  €", "1234.56"},
      {"textWithoutUnitKeepsItsDigits", "100", "100"},
      {"zeroWithoutUnit", "0", "0"},
      {"empty", "", "0"},
      {"euroAsLetters", "50 EUR", "50"},
      {"markText", "12,30 DM", "12.3"},
      {"negative", "-5,00 €", "-5"},
      {"notAnAmount", "abc €", "0"},
  };
  for (const auto& z : zeilen) {
    SCOPED_TRACE(z.name);
    EXPECT_EQ(BetragAusFeldtext(z.text), C(z.betrag));
  }
}

TEST(Berechnungsfall, ProposedFileName) {
  const struct {
    const char* name;
    const char* nachname;
    const char* vorname;
    const char* geburtsdatum;
    int vorgabe;
    int datum;
    const char* vorschlag;
  } zeilen[] = {
      {"noProposalWanted", "Müller", "Anna", "15.06.1985", 0, 0, ""},
      {"nameCommaFirstNameBirthDate", "Müller", "Anna", "15.06.1985", 1, 0, "Müller, Anna 15.06.1985"},
      {"datedForm", "Müller", "Anna", "15.06.1985", 1, 1, "Müller_Anna_250701"},
      {"allThreeEmpty", "", "", "", 1, 0, ""},
      {"allThreeEmptyDated", "", "", "", 1, 1, ""},
      {"slashesOfADate", "Müller", "Anna", "15/06/1985", 1, 0, "Müller, Anna 15_06_1985"},
      {"pathInTheName", "../../etc/passwd", "x", "", 1, 0, "_._etc_passwd, x"},
      {"forbiddenCharacters", "A:B*C?\"<>|", "\t", "", 1, 0, "A_B_C_____, _"},
      {"leadingDotsGo", "...Meier", "", "", 1, 0, "Meier,"},
  };
  for (const auto& z : zeilen) {
    SCOPED_TRACE(z.name);
    Berechnungsfall f;
    f.ANName = z.nachname;
    f.ANVorname = z.vorname;
    f.KundeGeburtsdatum = z.geburtsdatum;
    f.SpeichDatum = "250701";
    EXPECT_EQ(DateinamenVorschlag(f, z.vorgabe, z.datum), z.vorschlag);
  }
  // The build number is padded to at least three digits and longer ones are kept whole.
  EXPECT_EQ(Versionstext(1, 0, 7), "1.0.007");
  EXPECT_EQ(Versionstext(2, 3, 1234), "2.3.1234");
}

}  // namespace
}  // namespace mv::fall
