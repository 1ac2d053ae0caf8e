// The writer of the settings file: value forms, key order, texts that read
// back whole, one atomic replacement, the small-print files and the place of
// a fresh user's first write.
#include "fall/einstellungen_schreiben.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tests/temp_folder.h"

namespace mv::fall {
namespace {

using mv::testing::readBytes;
using mv::testing::TempFolder;
using mv::testing::writeBytes;

// Amounts use a decimal comma and drop trailing zeros: raw 31000 is 3.1000 and prints "3,1", zero
// prints "0" and raw -125000 prints "-12,5". Rates likewise drop a zero fraction, so 100 prints
// "100".
TEST(EinstellungenSchreiben, ValueFormsAsTheReaderTakesThem) {
  EXPECT_EQ(BetragText(Currency::fromRaw(31000)), "3,1");
  EXPECT_EQ(BetragText(Currency()), "0");
  EXPECT_EQ(BetragText(Currency::fromRaw(-125000)), "-12,5");
  EXPECT_EQ(SatzText(2.5f), "2,5");
  EXPECT_EQ(SatzText(100.0f), "100");
  EXPECT_EQ(IntegerText(-1), "-1");
}

// Spaces at either end, quotes of both kinds, an empty text and umlauts must all read back
// unchanged; the "-" default would show a key that was lost.
TEST(EinstellungenSchreiben, TextsReadBackAsWritten) {
  TempFolder t;
  const std::string pfad = (t / "brevanto.ini").string();
  const std::vector<std::string> texte = {" ", "  Firma  ", "\"zitiert\"", "'einfach'", "a\"b", "", "Müller & Söhne"};
  std::vector<SchluesselWert> werte;
  for (std::size_t i = 0; i < texte.size(); ++i) werte.push_back({"Check", "T" + std::to_string(i), texte[i]});
  ASSERT_TRUE(EinstellungenSchreiben(pfad, werte));
  const IniFile datei = IniFile::load(pfad);
  for (std::size_t i = 0; i < texte.size(); ++i) {
    EXPECT_EQ(datei.read("Check", "T" + std::to_string(i), "-", MaxChars{255}), texte[i]) << i;
  }
}

TEST(EinstellungenSchreiben, KeysInWriterOrderOtherLinesKept) {
  TempFolder t;
  const auto pfad = t / "brevanto.ini";
  // The file starts with the user's own note, a Check value to be replaced and a section the
  // writer does not know.
  writeBytes(pfad, "; eigene Notiz\r\n[Check]\r\nKlein=7\r\n[Fremd]\r\nx=1\r\n");
  FensterSchreibwahl wahl;
  wahl.Klein = true;
  wahl.Logomax = "36";
  Einstellungen e;
  e.KleinSchriftgrad = 6;
  std::vector<SchluesselWert> werte = CheckWerte(e, wahl);
  const std::vector<SchluesselWert> vvl = VVLWerte(e, wahl);
  werte.insert(werte.end(), vvl.begin(), vvl.end());
  ASSERT_TRUE(EinstellungenSchreiben(pfad.string(), werte));
  const std::string text = readBytes(pfad);
  // The note and Check header stay first, Klein is replaced in place by 6, and the new Check keys
  // follow it in writer order.
  EXPECT_EQ(text.rfind("; eigene Notiz\r\n[Check]\r\nKlein=6\r\nSachEssenBlenden=0\r\nEffektDruckGrenze=0\r\n", 0), 0u);
  EXPECT_NE(text.find("[Fremd]\r\nx=1\r\n"), std::string::npos);
  EXPECT_LT(text.find("UniSexMann=100"), text.find("Fussabstand=280"));
  // The VVL section is written in the writer's own order, with Logomax taken as the window's text
  // "36".
  EXPECT_NE(text.find("[VVL]\r\nLogowahl=0\r\nAGZielvektor=100\r\nLogo=\r\nLogomax=36\r\nLogodruck=1\r\nLogozeig=0\r\n"
                      "Ordnerspeichern=0\r\n"),
            std::string::npos);
}

// The eight keys below are written only when chosen: none appear with an empty choice, and exactly
// eight more appear with all chosen.
TEST(EinstellungenSchreiben, ConditionalKeysOnlyWhenChosen) {
  Einstellungen e;
  auto schluessel = [&](const FensterSchreibwahl& w) {
    std::vector<std::string> namen;
    for (const SchluesselWert& s : CheckWerte(e, w)) namen.push_back(s.Schluessel);
    return namen;
  };
  const std::vector<std::string> ohne = schluessel(FensterSchreibwahl{});
  for (const char* k : {"Warengutscheinname", "AGZuEssen", "AGHonorar", "AGHonMA", "AGHonDigiEM", "Drucker", "Klein",
                        "VorgabeMin"}) {
    EXPECT_EQ(std::count(ohne.begin(), ohne.end(), k), 0) << k;
  }
  FensterSchreibwahl alle;
  alle.Warengutscheinname = alle.AGZuEssen = alle.AGHonorar = alle.AGHonMA = alle.AGHonDigiEM = alle.Drucker =
      alle.Klein = alle.VorgabeMin = true;
  EXPECT_EQ(schluessel(alle).size(), ohne.size() + 8);
}

TEST(EinstellungenSchreiben, UnreadableFileIsNotReplaced) {
  TempFolder t;
  const auto pfad = t / "brevanto.ini";
  // A folder where the file should be makes writing fail with an error text, and the folder is
  // left in place.
  std::filesystem::create_directory(pfad);  // a folder where the file should be
  const FileResult r = EinstellungenSchreiben(pfad.string(), {{"Check", "Klein", "7"}});
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(pfad));
}

TEST(Kleintext, QuotesAndLineBreaksRoundTrip) {
  TempFolder t;
  const auto pfad = t / "klein.txt";
  const std::string text = "Erste Zeile mit \"Zitat\", Komma\r\nzweite Zeile äöü €";
  ASSERT_TRUE(KleintextSchreiben(pfad, text));
  // The stored text opens with a quote, as older small-print files do.
  EXPECT_EQ(readBytes(pfad).substr(0, 17), "\"Erste Zeile mit ");
  EXPECT_EQ(KleintextLesen(pfad), text);
  // Files of the older form read as before.
  writeBytes(pfad, "\"alt, wie immer\"\r\n");
  EXPECT_EQ(KleintextLesen(pfad), "alt, wie immer");
  writeBytes(pfad, "\"ohne Schluss\r\n");
  EXPECT_EQ(KleintextLesen(pfad), "ohne Schluss");
  ASSERT_TRUE(KleintextSchreiben(pfad, ""));
  EXPECT_EQ(KleintextLesen(pfad), "");
}

// A fixture whose program folder exists and whose user folder does not, as for a fresh user.
struct Orte {
  TempFolder t;
  EinstellungsOrte orte;
  Orte() {
    orte.Benutzerordner = t / "config" / "Brevanto";
    orte.Programmordner = t / "programm";
    std::filesystem::create_directories(orte.Programmordner);
  }
};

// The first write for a fresh user copies the program folder's settings and Daten/klein2.txt into
// the user folder, leaves the program file unchanged, and makes the next search find the copy.
TEST(Schreibort, FreshUserGetsACopyInTheUserFolder) {
  Orte o;
  writeBytes(o.orte.Programmordner / "brevanto.ini", "[Check]\r\nFirmenangabe=Vorgabe GmbH\r\n");
  std::filesystem::create_directories(o.orte.Programmordner / "Daten");
  writeBytes(o.orte.Programmordner / "Daten" / "klein2.txt", "\"Programmtext\"\r\n");
  const Einstellungsort vorher = EinstellungsortFinden(o.orte);
  EXPECT_EQ(vorher.Einstellungsordner, o.orte.Programmordner.string());

  const Schreibort s = SchreibortVorbereiten(o.orte, vorher);
  ASSERT_TRUE(s.Ergebnis) << s.Ergebnis.error;
  EXPECT_EQ(s.IniPfad, (o.orte.Benutzerordner / "brevanto.ini").string());
  EXPECT_TRUE(std::filesystem::is_directory(s.StandardDatenordner));
  EXPECT_EQ(KleintextLesen(std::filesystem::path(s.StandardDatenordner) / "klein2.txt"), "Programmtext");
  // The program folder's file is untouched; the next start finds the user's copy.
  EXPECT_EQ(readBytes(o.orte.Programmordner / "brevanto.ini"), "[Check]\r\nFirmenangabe=Vorgabe GmbH\r\n");
  const Einstellungsort danach = EinstellungsortFinden(o.orte);
  EXPECT_EQ(danach.IniPfad, s.IniPfad);
  EXPECT_EQ(IniFile::load(s.IniPfad).read("Check", "Firmenangabe", "", MaxChars{99}), "Vorgabe GmbH");
}

// With no program file, the user folder is still chosen and nothing is created in the program
// folder.
TEST(Schreibort, FreshUserWithoutProgramFile) {
  Orte o;
  const Schreibort s = SchreibortVorbereiten(o.orte, EinstellungsortFinden(o.orte));
  ASSERT_TRUE(s.Ergebnis);
  EXPECT_EQ(s.IniPfad, (o.orte.Benutzerordner / "brevanto.ini").string());
  EXPECT_FALSE(std::filesystem::exists(o.orte.Programmordner / "brevanto.ini"));
}

// A user file holding Warnen=99 keeps writes in the program folder.
TEST(Schreibort, Warnen99KeepsTheProgramFolder) {
  Orte o;
  std::filesystem::create_directories(o.orte.Benutzerordner);
  writeBytes(o.orte.Benutzerordner / "brevanto.ini", "[Warnungen]\r\nWarnen=99\r\n");
  const Schreibort s = SchreibortVorbereiten(o.orte, EinstellungsortFinden(o.orte));
  ASSERT_TRUE(s.Ergebnis);
  EXPECT_EQ(s.IniPfad, (o.orte.Programmordner / "brevanto.ini").string());
}

TEST(Schreibort, DataFolderThatCannotBeMadeIsReported) {
  Orte o;
  std::filesystem::create_directories(o.orte.Benutzerordner);
  writeBytes(o.orte.Benutzerordner / "brevanto.ini", "[Warnungen]\r\nWarnen=0\r\n");
  // A file named Daten blocks the data folder, so preparing the place must report failure.
  writeBytes(o.orte.Benutzerordner / "Daten", "kein Ordner");
  const Schreibort s = SchreibortVorbereiten(o.orte, EinstellungsortFinden(o.orte));
  EXPECT_FALSE(s.Ergebnis);
}

// The copy for a fresh user reads the program folder's file as the reader
// does: a file of more lines than any settings file (a file of nothing but
// line breaks took gigabytes to take apart) gave every key its default at
// start, so the copy starts empty too instead of carrying the lines over.
TEST(Schreibort, CopyKeepsTheReadersLineLimit) {
  Orte o;
  // Ten line breaks beyond the reader's line limit make the whole file unreadable to it, so
  // Firmenangabe must not reach the copy.
  const std::string lang = "[Check]\r\nFirmenangabe=Vorgabe GmbH\r\n" + std::string(IniFile::kMaxLines + 10, '\n');
  writeBytes(o.orte.Programmordner / "brevanto.ini", lang);
  const Schreibort s = SchreibortVorbereiten(o.orte, EinstellungsortFinden(o.orte));
  ASSERT_TRUE(s.Ergebnis) << s.Ergebnis.error;
  const std::string kopie = readBytes(s.IniPfad);
  EXPECT_LT(kopie.size(), 100u);
  const IniFile datei = IniFile::load(s.IniPfad);
  EXPECT_EQ(datei.loadError(), "");
  EXPECT_EQ(datei.read("Check", "Firmenangabe", "-", MaxChars{99}), "-");
  // The copy holds only Warnen=0, which per the location rule points the next start at the user
  // folder.
  EXPECT_EQ(datei.read("Warnungen", "Warnen", "-", MaxChars{4}), "0");
  EXPECT_EQ(readBytes(o.orte.Programmordner / "brevanto.ini"), lang);
}

}  // namespace
}  // namespace mv::fall
