/*
 * Tests the reader and writer of the two-record, comma-separated income profile against a
 * hand-written fixture, plus the helpers that turn a profile into import values. Reading goes
 * through ProfilAusText or ProfilLesen into a ProfilGelesen, which carries a status, a message,
 * the detected layout and the optional profile; ProfilText and ProfilSchreiben write it back.
 * Shorter files of older layouts are built by cutting the fixture's first record, and writing any
 * of them must give the current layout. The last tests cover import refusals, base pay,
 * allowances, year and child indexes and the care child code.
 */
#include "fall/einkommensprofil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fall/tests/profil_felder.h"
#include "platform/tests/temp_folder.h"

namespace mv::fall {
namespace {

using testing::readBytes;
using testing::TempFolder;

// Dereferences the parse result unchecked, so it is only given literals that parse.
Currency C(const char* text) { return *Currency::parse(text); }

// The path is joined by string-literal concatenation at compile time.
const std::string kFixture = MEROVANT_SOURCE_DIR "/fall/tests/data/profil.ein";

// Fixes the file name passed to the reader; basis supplies the values of fields a shorter file
// lacks.
ProfilGelesen lesen(std::string_view bytes, const Einkommensprofil& basis = Einkommensprofil()) {
  return ProfilAusText(bytes, "profil.ein", basis);
}

// Record 1 of the fixture cut after `felder` fields, as older versions wrote it.
std::string alteFassung(std::size_t felder) {
  // Scans the whole file, but record 1 has 98 separators, so any felder up to 98 cuts inside
  // record 1. With 98, the version mark (field 99) is dropped. Returns empty when fewer separators
  // exist.
  const std::string bytes = readBytes(kFixture);
  // Field 28 (the comment) holds a comma and a line break; cut by counting
  // separators outside quotes.
  std::size_t gezaehlt = 0;
  bool inText = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The writer turns quotes inside text into apostrophes (see WriterFormOfAFreshProfile), so
    // each quote opens or closes a text and toggling is enough.
    if (bytes[i] == '"') inText = !inText;
    if (!inText && bytes[i] == ',' && ++gezaehlt == felder) return bytes.substr(0, i) + "\r\n";
  }
  return {};
}

TEST(Einkommensprofil, HandWrittenFixtureGivesItsValues) {
  const ProfilGelesen r = lesen(readBytes(kFixture));
  ASSERT_TRUE(r.gelesen()) << r.meldung;
  EXPECT_EQ(r.layout, ProfilLayout::Aktuell);
  // Besides the parsed Currency, the reader keeps the gross field's raw text.
  EXPECT_EQ(r.ProfilBrutto.text, "3000");
  const Einkommensprofil& p = *r.profil;
  EXPECT_EQ(p.Monatsbrutto, C("3000"));
  EXPECT_EQ(p.KinderfreibetragZahl, 1.5f);
  EXPECT_EQ(p.AktSteuerklasse, 4);
  EXPECT_EQ(p.KirchensteuerHebesatz, 8.0f);
  EXPECT_EQ(p.PVSachsen, 2);
  EXPECT_EQ(p.Neuland, 1);
  EXPECT_EQ(p.BBGKranken, 5512.5f);
  EXPECT_EQ(p.RVSatz, 18.6f);
  EXPECT_EQ(p.KVSatz, 14.6f);
  EXPECT_EQ(p.EingetragenerFreibetrag, 1200.0f);
  EXPECT_EQ(p.VWLArbeitgeberAnteil, 26.59f);
  EXPECT_EQ(p.Kommentartext, "Erste Zeile, mit Komma\r\nzweite Zeile");
  EXPECT_EQ(p.DruckUmfang[0], 2);
  EXPECT_EQ(p.Briefkopf1, "Lohnbüro Schulz");
  EXPECT_EQ(p.Briefkopf2, "Anna Müller");
  EXPECT_EQ(p.ProfilID, "4711");
  EXPECT_EQ(p.GeldwerterVorteil, 25.5f);
  EXPECT_EQ(p.NettoBeAbzug[0], -12.34f);
  EXPECT_EQ(p.DVSchalter[1], 1);
  EXPECT_EQ(p.AbzugName3, "Kindergeld:");
  EXPECT_EQ(p.BundeslandIndex, 3);
  EXPECT_EQ(p.MonatText, "7-2025");
  EXPECT_EQ(p.Jahrescode, 125);
  EXPECT_EQ(p.SVAutomatik, 3);
  // The three Variant fields show the three results a field can give: text, number and empty.
  EXPECT_EQ(p.BerufsgenossenschaftSatz, VariantWert::Text("1,3"));
  EXPECT_EQ(p.UmlageU1Satz, VariantWert::Zahl(1.6));
  EXPECT_EQ(p.UmlageU2Satz, VariantWert());
  EXPECT_EQ(p.RechenMonat, 7);
  EXPECT_EQ(p.KonstanterSteuersatz, 0.14f);
  EXPECT_EQ(p.GleitzoneAnwenden, -1);
  EXPECT_EQ(p.PVKindercode, 2);
  EXPECT_EQ(p.Formatkennung, "33");
  EXPECT_EQ(p.ProfilReserveWerteB[0], C("12.5"));
  EXPECT_EQ(p.FaktorKlasse4, 0.95);
  EXPECT_EQ(p.KVZusatzSatz, 2.5f);
  EXPECT_EQ(p.VergleichName, "Anna Müller");
  EXPECT_EQ(p.ProfilWerteliste[24], VariantWert());
}

TEST(Einkommensprofil, WriterReproducesTheFixture) {
  const std::string original = readBytes(kFixture);
  const ProfilGelesen r = lesen(original);
  ASSERT_TRUE(r.gelesen()) << r.meldung;
  // Byte-for-byte equality, so field order, quoting and the CRLF line ends must all match the
  // fixture.
  EXPECT_EQ(ProfilText(*r.profil), original);

  TempFolder ordner;
  ASSERT_TRUE(ProfilSchreiben(ordner / "kopie.ein", *r.profil));
  const ProfilGelesen wieder = ProfilLesen(ordner / "kopie.ein", Einkommensprofil());
  ASSERT_TRUE(wieder.gelesen()) << wieder.meldung;
  // Round trip through a real file compared with the profile's own operator==.
  EXPECT_TRUE(*wieder.profil == *r.profil);
}

TEST(Einkommensprofil, WriterFormOfAFreshProfile) {
  Einkommensprofil p;
  p.Formatkennung = "";  // a profile of an older version is saved in the current form
  p.Kommentartext = "\"zitiert\"";
  const std::string bytes = ProfilText(p);
  const std::vector<Satzzeile> zeilen = SatzzeilenLesen(bytes);
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(zeilen[0].werte.size(), 99u);
  EXPECT_EQ(zeilen[1].werte.size(), 31u);
  // Record 1 ends with the quoted version mark, record 2 with field 26 and
  // five empty Variants.
  EXPECT_NE(bytes.find(",\"33\"\r\n"), std::string::npos);
  // Record 2 is 26 fields plus five empty Variants, giving the 31 counted above.
  EXPECT_TRUE(bytes.ends_with(",0,0,,,,,\r\n")) << bytes;
  EXPECT_NE(bytes.find("\"'zitiert'\""), std::string::npos);
}

using testing::feldErsetzt;

// Field 60 decides: a year code is the current layout whatever the length;
// without one the file is the 59-field profile of 1998. The fields a file
// lacks keep the caller's values (the care child code too), the held-apart
// ones become 0 or empty.
TEST(Einkommensprofil, OlderLayoutsByTheirYearCode) {
  // Values of 9, 4 and 126 are markers: a result equal to them came from basis, a 0 or empty
  // result was cleared. Jahrescode 126 turns into 0 when field 60 is missing, not into basis's
  // value.
  Einkommensprofil basis;
  basis.Jahrescode = 126;
  basis.PVKindercode = 9;
  basis.FaktorKlasse4 = 1.0;
  basis.SoliSatz = 9;
  basis.KVZusatzSatz = 9;
  basis.BAVWeg = 4;
  basis.Formatkennung = "33";
  const std::string gut = readBytes(kFixture);
  // Record 1 with its CRLF, found by the known start of record 2.
  const std::string satz1 = gut.substr(0, gut.find("\r\n0,0,0,0,0,0,0,12.5") + 2);
  const struct {
    const char* name;
    std::string bytes;
    ProfilLayout layout;
    int jahrescode;
    float soliSatz;
    int kindercode;
    int bavWeg;
    const char* formatkennung;
    float kvZusatz;
  } faelle[] = {
      {"current", gut, ProfilLayout::Aktuell, 125, 5.5f, 2, 0, "33", 2.5f},
      {"recordOneAlone", satz1, ProfilLayout::Aktuell, 125, 5.5f, 2, 0, "33", 0},
      {"recordTwoCutAfter20", gut.substr(0, gut.find(",\"\",\"Anna")) + "\r\n", ProfilLayout::Aktuell, 125, 5.5f, 2,
       0, "33", 2.5f},
      {"cutAfter98", alteFassung(98), ProfilLayout::Aktuell, 125, 5.5f, 2, 0, "", 0},
      {"cutAfter89", alteFassung(89), ProfilLayout::Alt89, 125, 5.5f, 9, 0, "", 0},
      {"cutAfter80", alteFassung(80), ProfilLayout::Alt80, 125, 5.5f, 9, 4, "", 0},
      {"cutAfter60", alteFassung(60), ProfilLayout::Aktuell, 125, 0, 9, 4, "", 0},
      {"cutAfter59HasNoYear", alteFassung(59), ProfilLayout::Alt59, 0, 0, 9, 4, "", 0},
      {"cutAfter70YearZero", feldErsetzt(alteFassung(70), 60, "0"), ProfilLayout::Alt59, 0, 5.5f, 9, 4, "", 0},
      {"cutAfter85YearZero", feldErsetzt(alteFassung(85), 60, "0"), ProfilLayout::Aktuell, 0, 5.5f, 9, 4, "", 0},
  };
  for (const auto& z : faelle) {
    SCOPED_TRACE(z.name);
    const ProfilGelesen r = lesen(z.bytes, basis);
    ASSERT_TRUE(r.gelesen()) << r.meldung;
    EXPECT_EQ(r.layout, z.layout);
    EXPECT_EQ(r.profil->Jahrescode, z.jahrescode);
    EXPECT_EQ(r.profil->SoliSatz, z.soliSatz);
    EXPECT_EQ(r.profil->PVKindercode, z.kindercode);
    EXPECT_EQ(r.profil->BAVWeg, z.bavWeg);
    EXPECT_EQ(r.profil->Formatkennung, z.formatkennung);
    EXPECT_EQ(r.profil->KVZusatzSatz, z.kvZusatz);
    // Both values come from record 2: with it the file gives 2.5 and 0.95, without it KVZusatzSatz
    // is cleared to 0 and FaktorKlasse4 keeps basis's 1.0.
    EXPECT_EQ(r.profil->FaktorKlasse4, z.kvZusatz != 0 ? 0.95 : 1.0);  // record 2 field 15
    EXPECT_EQ(r.profil->Monatsbrutto, C("3000"));
    EXPECT_EQ(r.profil->Kommentartext, "Erste Zeile, mit Komma\r\nzweite Zeile");
    // Every shortened file reads but is flagged incomplete; only the untouched fixture counts as
    // complete.
    EXPECT_EQ(r.vollstaendig, std::string(z.name) == "current");
    // What was read is written in the current layout and reads back the same.
    const std::string geschrieben = ProfilText(*r.profil);
    const ProfilGelesen wieder = lesen(geschrieben);
    ASSERT_TRUE(wieder.gelesen()) << wieder.meldung;
    EXPECT_TRUE(wieder.vollstaendig);
    EXPECT_EQ(ProfilText(*wieder.profil), geschrieben);
  }
}

TEST(Einkommensprofil, RefusesDamagedFiles) {
  const std::string gut = readBytes(kFixture);
  std::string keineZahl = gut;
  // Replaces the child allowance count 1.5, value 2 of record 1, with text.
  keineZahl.replace(keineZahl.find("1.5,4,8"), 3, "abc");
  // Record 2 alone, starting after record 1's CRLF.
  const std::string satz2 = gut.substr(gut.find("\r\n0,0,0,0,0,0,0,12.5") + 2);
  const struct {
    const char* name;
    std::string bytes;
    Lesestatus status;
    const char* meldungsteil;
  } faelle[] = {
      {"empty", "", Lesestatus::Unvollstaendig, "ist leer"},
      {"cutInsideSecondRecord", gut.substr(0, gut.size() - 5), Lesestatus::Unvollstaendig, "Zeile 2 bricht ab"},
      {"shortFirstRecordWithASecond", alteFassung(98) + satz2, Lesestatus::Beschaedigt, "Zeile 1 enthält 98 Werte"},
      {"firstRecordTooLong", gut.substr(0, gut.find("\"33\"")) + "0,\"33\"\r\n", Lesestatus::Beschaedigt,
       "Zeile 1 enthält 100 Werte"},
      {"secondRecordTooLong", gut.substr(0, gut.size() - 2) + ",\r\n", Lesestatus::Beschaedigt,
       "Zeile 2 enthält 32 statt 31 Werte"},
      {"tooShortForAnyLayout", alteFassung(58), Lesestatus::Unvollstaendig, "Zeile 1 enthält 58 Werte"},
      {"textInANumberField", keineZahl, Lesestatus::Beschaedigt, "Wert 2 der Zeile 1 ist keine gültige Zahl"},
      {"binary", std::string("MZ\0\0\x90", 5), Lesestatus::Beschaedigt, "ist kein Einkommensprofil"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const ProfilGelesen r = lesen(fall.bytes);
    EXPECT_EQ(r.status, fall.status);
    EXPECT_FALSE(r.profil.has_value());
    // zuKurz marks incomplete files that end before a usable record 1; a cut inside record 2 is
    // incomplete without it.
    EXPECT_EQ(r.zuKurz, r.status == Lesestatus::Unvollstaendig && std::string(fall.name) != "cutInsideSecondRecord");
    EXPECT_NE(r.meldung.find(fall.meldungsteil), std::string::npos) << r.meldung;
  }
  // Every cut of the current layout is refused, except those right behind
  // record 1's line end (CR alone ends a line too): a file of record 1 alone.
  const std::size_t satz1Ende = gut.size() - satz2.size();
  // Runs up to size minus 2, so the full file and the cut missing only the final LF are not
  // checked here.
  for (std::size_t laenge = 0; laenge + 1 < gut.size(); ++laenge)
    ASSERT_EQ(lesen(std::string_view(gut).substr(0, laenge)).gelesen(), laenge == satz1Ende || laenge + 1 == satz1Ende)
        << "cut after " << laenge;

  TempFolder ordner;
  // A missing file is reported as unreadable, apart from the statuses for bad content.
  EXPECT_EQ(ProfilLesen(ordner / "fehlt.ein", Einkommensprofil()).status, Lesestatus::NichtLesbar);
}

TEST(Einkommensprofil, ImportRefusals) {
  const struct {
    const char* name;
    const char* brutto;
    float einmalzahlung;
    std::optional<std::string_view> meldung;
  } zeilen[] = {
      {"grossExactly450", "450", 0, kNiedriglohnMeldung},
      {"oneCentAbove450", "450.01", 0, std::nullopt},
      {"oneOffPaymentRefusedDespiteValidGross", "3000", 0.01f, kEinmalzahlungMeldung},
      {"oneOffPaymentComesFirst", "400", 100, kEinmalzahlungMeldung},
  };
  // Gross of exactly 450 is refused and 450.01 passes; any nonzero one-off payment is refused, and
  // its message wins when both apply.
  for (const auto& z : zeilen) {
    SCOPED_TRACE(z.name);
    Einkommensprofil p;
    p.Monatsbrutto = C(z.brutto);
    p.EinmalzahlungMonat = z.einmalzahlung;
    const auto ablehnung = ProfilImportAblehnung(p);
    ASSERT_EQ(ablehnung.has_value(), z.meldung.has_value());
    if (ablehnung) {
      EXPECT_EQ(*ablehnung, *z.meldung);
    }
  }
}

TEST(Einkommensprofil, ImportValues) {
  Einkommensprofil p;
  p.Monatsbrutto = C("3000");
  p.VWLArbeitgeberAnteil = 26.59f;
  p.VWLEnthaltenWahl = 0;
  // With VWLEnthaltenWahl 0 the employer VWL part is taken off: 3000 − 26.59 = 2973.41; with 1 the
  // gross stands.
  EXPECT_EQ(ProfilBasisentgelt(p), C("2973.41"));
  p.VWLEnthaltenWahl = 1;
  EXPECT_EQ(ProfilBasisentgelt(p), C("3000"));

  const struct {
    const char* name;
    float jahr;
    double monat;
  } freibetraege[] = {{"yearly1200", 1200, 100}, {"oneCentLess", 1199.99f, 99}, {"addition", -1200, -100}};
  for (const auto& f : freibetraege) {
    SCOPED_TRACE(f.name);
    p.EingetragenerFreibetrag = f.jahr;
    EXPECT_EQ(ProfilFreibetragMonat(p), f.monat);
  }

  bool vor2009 = false;
  // Year code 105 gives index 0 and sets vor2009; 116 gives 7 and clears it.
  p.Jahrescode = 105;
  EXPECT_EQ(ProfilJahrIndex(p, vor2009), 0);
  EXPECT_TRUE(vor2009);
  p.Jahrescode = 116;
  EXPECT_EQ(ProfilJahrIndex(p, vor2009), 7);
  EXPECT_FALSE(vor2009);

  p.KinderfreibetragZahl = 1.5f;
  EXPECT_EQ(ProfilKinderIndex(p), 3);
  // An absurdly large count yields -1 instead of an index.
  p.KinderfreibetragZahl = 1e30f;
  EXPECT_EQ(ProfilKinderIndex(p), -1);
}

// The child code is 0 for childless in every period; from July 2023 a
// parent's code also fills the children box.
TEST(Einkommensprofil, CareChildCode) {
  const struct {
    const char* name;
    int kennung;
    int jahrescode;
    int monat;
    int pvp;
    std::optional<int> kinder;
  } zeilen[] = {
      {"childless2022", 0, 122, 5, 1, std::nullopt},
      {"parent2022", 1, 122, 5, 0, std::nullopt},
      {"parentJune2023", 3, 123, 6, 0, std::nullopt},
      {"parentJuly2023", 3, 123, 7, 0, 2},
      {"parentNoChildUnder25", 1, 125, 1, 0, 0},
      {"childless2025", 0, 125, 1, 1, std::nullopt},
  };
  for (const auto& z : zeilen) {
    SCOPED_TRACE(z.name);
    // Childless (0) gives PVP 1 and no children box in every year; parent codes give PVP 0, and
    // the box is filled only from July 2023, with 1 giving 0 children and 3 giving 2.
    const PflegeKinderAnzeige a = PflegeKinderAusKennung(z.kennung, z.jahrescode, z.monat);
    EXPECT_EQ(a.PVP, z.pvp);
    EXPECT_EQ(a.KinderCmb, z.kinder);
  }
}

}  // namespace
}  // namespace mv::fall
