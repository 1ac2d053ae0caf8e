// Settings read at start: defaults, cut lengths, conversions and fall-backs,
// the location rule, the printer choice and the small-print files.
#include "fall/einstellungen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "platform/cp1252.h"
#include "platform/fake_ports.h"
#include "platform/tests/temp_folder.h"

namespace mv::fall {
namespace {

using mv::testing::TempFolder;
using mv::testing::writeBytes;

// Builds an in-memory IniFile from UTF-8 text by converting it to Windows-1252 bytes first, so the
// reader sees the same byte form a file on disk would have; the umlaut keys such as "Überschrift"
// and "aglÖschen" only match after this conversion.
IniFile datei(std::string_view utf8Text) { return IniFile::fromBytes(*cp1252::fromUtf8(utf8Text)); }

// Supplies what the reader takes from outside the file: edition 2 selects the key table, the
// product name is the fall-back heading, the cases folder is the default Werteordner and the
// current printer is the default Drucker. Several expectations below compare against exactly these
// strings.
LeseKontext kontext() {
  LeseKontext k;
  k.Edition = 2;
  k.ProduktName = "ZQ Merovant";
  k.Falleordner = "/home/anna/Dokumente/Merovant";
  k.AktuellerDrucker = "Laser Büro";
  return k;
}

// A file in which every key of the table holds a value other than its default.
std::string andereWerte() {
  // Zeichen is set here because the loop below only walks keys of the Check section.
  std::string text = "[Warnungen]\nZeichen=1\n[Check]\n";
  for (const EinstellungsSchluesselEintrag& k : EinstellungsSchluessel(2)) {
    if (k.Abschnitt != "Check") continue;
    // Number keys limited to one character get "7", wider number keys "3" and text keys "x";
    // Sperre, whose default is 1, therefore reads back as 7.
    const bool zahl = k.Typ != Werttyp::Text;
    text += std::string(k.Schluessel) + "=" + (zahl ? (k.Zeichen == 1 ? "7" : "3") : "x") + "\n";
  }
  // The VVL and start keys are written out by hand, e.g. Logomax 20 against the default 36 and
  // Land 2 against the default 3.
  text += "[VVL]\nWerteordner=/daten\nOrdnerspeichern=1\nLogowahl=1\nLogomax=20\nLogodruck=0\nLogozeig=1\n"
          "AGZielvektor=50\nLogo=/l1.png\nLogo2=/l2.png\n[Starteinstellungen]\nNeuland=1\nLand=2\n";
  return text;
}

// Runs twice: once with an empty file and once with a Check section that holds only a comment
// line; both must give the same defaults.
TEST(Einstellungen, FehlendeOderLeereDateiGibtJedemSchluesselSeineVorgabe) {
  for (const std::string_view inhalt : {std::string_view(""), std::string_view("[Check]\n; nur ein Kommentar\n")}) {
    Einstellungen e;
    // Filling e with non-default values first means the second read has to overwrite every field;
    // a field the reader skipped would keep 7, 20 or "x" and fail below.
    EinstellungenLesen(datei(andereWerte()), kontext(), e);
    ASSERT_EQ(e.Sperre, 7);  // the file's value arrived, so the defaults below prove the reader

    // A missing key is not a fall-back case, so the list of replaced keys stays empty; the
    // malformed values in the next test are what fill it.
    const std::vector<std::string> ersetzt = EinstellungenLesen(datei(inhalt), kontext(), e);
    EXPECT_TRUE(ersetzt.empty());
    EXPECT_EQ(e.EURStattZeichen, 0);
    EXPECT_EQ(e.Sperre, 1);
    EXPECT_EQ(e.Kleinspezial, 1);
    EXPECT_EQ(e.KleinSchriftgrad, 8);
    EXPECT_EQ(e.Fussabstand, 280);
    // Raw currency units are ten-thousandths, as the writer test shows with 31000 printed as
    // "3,1"; so this default is 3.10.
    EXPECT_EQ(e.AGZuEssen, Currency::fromRaw(31000));
    EXPECT_EQ(e.Tagekm, 15);
    EXPECT_EQ(e.TageEssen, 15);
    EXPECT_EQ(e.Aufkappung, Currency::fromWhole(15));
    // UniSexFrau is the rest of 100: a man's share of 100 gives 0 here, and 60 gives 40 in the
    // next test.
    EXPECT_EQ(e.UniSexMann, 100);
    EXPECT_EQ(e.UniSexFrau, 0);
    // BAVRentenZins follows BAVRenteProz, so the two defaults are equal; the next test shows it
    // held between 2 and 5.5.
    EXPECT_FLOAT_EQ(e.BAVRenteProz, 2.0f);
    EXPECT_FLOAT_EQ(e.BAVRentenZins, 2.0f);
    // RentMinSatz follows the VorgabeMin index: 4 gives 0.01 here, and 8 gives 0.02 in the next
    // test.
    EXPECT_EQ(e.VorgabeMin, 4);
    EXPECT_EQ(e.RentMinIndex, 4);
    EXPECT_FLOAT_EQ(e.RentMinSatz, 0.01f);
    EXPECT_EQ(e.Logomax, 36);
    EXPECT_EQ(e.Logodruck, 1);
    EXPECT_FLOAT_EQ(e.AGZielvektor, 100.0f);
    EXPECT_EQ(e.GsGfTabelle, 1);
    EXPECT_EQ(e.PKircheVoll, 1);
    EXPECT_EQ(e.CardKosten, 0);  // the default "0,9" cut to one character
    EXPECT_EQ(e.Neuland, 0);
    EXPECT_EQ(e.BundeslandIndex, 3);
    EXPECT_EQ(e.FensterGross, 0);
    EXPECT_EQ(e.FensterMass, 1);
    EXPECT_EQ(e.Ueberschrift, "ZQ Merovant");
    EXPECT_EQ(e.Baustein4Name, "Gruppenunfallversicherung:");
    // The 20-character default is cut like a value, as the profile call did.
    EXPECT_EQ(e.Warengutscheinname, "Waren/Tankgutschein");
    EXPECT_EQ(e.Firmenangabe, " ");
    // Werteordner and Drucker come from kontext() when the file has no value, not from a fixed
    // text in the table.
    EXPECT_EQ(e.Werteordner, "/home/anna/Dokumente/Merovant");
    EXPECT_EQ(e.Drucker, "Laser Büro");
    EXPECT_EQ(e.Logo1Pfad, "");
    // The not-tariff start marks default to 0 in every element checked.
    EXPECT_EQ(e.SteuerNTStart[1], 0);
    EXPECT_EQ(e.ZustfreiNTStart[0], 0);
  }
}

// One row of the table below: a name for the trace, the file text, a check on the result, and
// whether the reader must report a value that fell back to its default.
struct Fall {
  const char* name;
  const char* datei;                            // file text (UTF-8)
  std::function<bool(const Einstellungen&)> gilt;
  bool ersetzt = false;                         // the value fell back to its default
};

// Covers clamps, derived values, cut lengths, German decimal commas and the fall-back of malformed
// values, one row at a time.
TEST(Einstellungen, WerteUmrechnungenUndErsatz) {
  const Fall faelle[] = {
      {"BAVRenteProz above 5.5 is held at 5.5", "[Check]\nBAVRenteProz=7\n",
       [](const Einstellungen& e) { return e.BAVRenteProz == 5.5f && e.BAVRentenZins == 5.5f; }},
      {"BAVRenteProz below 2 is raised to 2", "[Check]\nBAVRenteProz=1,5\n",
       [](const Einstellungen& e) { return e.BAVRentenZins == 2.0f; }},
      {"BAVRenteProz within stays", "[Check]\nBAVRenteProz=3,25\n",
       [](const Einstellungen& e) { return e.BAVRentenZins == 3.25f; }},
      {"Klein 0 becomes 8", "[Check]\nKlein=0\n", [](const Einstellungen& e) { return e.KleinSchriftgrad == 8; }},
      {"Klein 12 has no upper clamp", "[Check]\nKlein=12\n",
       [](const Einstellungen& e) { return e.KleinSchriftgrad == 12; }},
      {"UniSexMann 60 gives the women's share 40", "[Check]\nUniSexMann=60\n",
       [](const Einstellungen& e) { return e.UniSexFrau == 40; }},
      {"Warengutscheinname is cut to 19 characters", "[Check]\nWarengutscheinname=Tankkarte und Gutschein Plus\n",
       [](const Einstellungen& e) { return e.Warengutscheinname == "Tankkarte und Gutsc"; }},
      {"CardKosten 1", "[Check]\nCardKosten=1\n", [](const Einstellungen& e) { return e.CardKosten == 1; }},
      {"AGBaustein keeps its cents", "[Check]\nAGBaustein=2,50\n",
       [](const Einstellungen& e) { return e.AGBaustein == Currency::fromRaw(25000); }},
      {"AGZuEssen German decimal", "[Check]\nAGZuEssen=2,75\n",
       [](const Einstellungen& e) { return e.AGZuEssen == Currency::fromRaw(27500); }},
      {"Aufkappung cut to 7 characters", "[Check]\nAufkappung=12,50001\n",
       [](const Einstellungen& e) { return e.Aufkappung == Currency::fromRaw(125000); }},
      {"VorgabeMin 8 gives the rate 0.02", "[Check]\nVorgabeMin=8\n",
       [](const Einstellungen& e) { return e.RentMinSatz == 0.02f && e.RentMinIndex == 8; }},
      {"Zeichen switches the EUR text", "[Warnungen]\nZeichen=1\n",
       [](const Einstellungen& e) { return e.EURStattZeichen == 1; }},
      {"umlaut key AGLöschen", "[check]\naglÖschen=1\n", [](const Einstellungen& e) { return e.AGLoeschen == 1; }},
      {"Überschrift of the file", "[Check]\nÜberschrift=Entgeltplanung\n",
       [](const Einstellungen& e) { return e.Ueberschrift == "Entgeltplanung"; }},
      {"empty Überschrift becomes the product name", "[Check]\nÜberschrift=\n",
       [](const Einstellungen& e) { return e.Ueberschrift == "ZQ Merovant"; }},
      {"not-tariff marks", "[Check]\nSteuer1=1\nPausch0=1\nZustfrei1=1\n",
       [](const Einstellungen& e) {
         // The digit in the key selects the array element: Steuer1 sets element 1 and Pausch0
         // element 0. SteuerNTStart[0] staying 0 shows that only the named element changes.
         return e.SteuerNTStart[1] == 1 && e.PauschNTStart[0] == 1 && e.ZustfreiNTStart[1] == 1 &&
                e.SteuerNTStart[0] == 0;
       }},
      {"empty Neuland and Land read as 0", "[Starteinstellungen]\nNeuland=\nLand=\n",
       [](const Einstellungen& e) { return e.Neuland == 0 && e.BundeslandIndex == 0; }},
      {"region and state of the file", "[Starteinstellungen]\nNeuland=1\nLand=5\n",
       [](const Einstellungen& e) { return e.Neuland == 1 && e.BundeslandIndex == 5; }},
      {"enlarged window", "[Check]\ngross=-1\nMass=2\n",
       [](const Einstellungen& e) { return e.FensterGross == -1 && e.FensterMass == 2; }},
      {"printer of the file", "[Check]\nDrucker=PDF\n", [](const Einstellungen& e) { return e.Drucker == "PDF"; }},
      // Malformed values: the key's default, never an end of the program.
      {"letters in a whole-number key", "[Check]\nTagekm=zehn\n",
       [](const Einstellungen& e) { return e.Tagekm == 15; }, true},
      {"empty whole-number key", "[Check]\nSperre=\n", [](const Einstellungen& e) { return e.Sperre == 1; }, true},
      {"two commas in an amount", "[Check]\nAGZuEssen=1,2,\n",
       [](const Einstellungen& e) { return e.AGZuEssen == Currency::fromRaw(31000); }, true},
      {"letters in a Single key", "[Check]\nBAVRenteProz=vier\n",
       [](const Einstellungen& e) { return e.BAVRentenZins == 2.0f; }, true},
      {"whole number beyond the Integer range", "[Check]\nFussabstand=99999\n",
       [](const Einstellungen& e) { return e.Fussabstand == 280; }, true},
      {"region other than 0 or 1", "[Starteinstellungen]\nNeuland=2\n",
       [](const Einstellungen& e) { return e.Neuland == 0; }, true},
      {"state index outside every list", "[Starteinstellungen]\nLand=42\n",
       [](const Einstellungen& e) { return e.BundeslandIndex == 3; }, true},
      {"negative state index", "[Starteinstellungen]\nLand=-1\n",
       [](const Einstellungen& e) { return e.BundeslandIndex == 3; }, true},
      {"zoom step outside 0..2", "[Check]\nMass=7\n", [](const Einstellungen& e) { return e.FensterMass == 1; }, true},
  };
  // Each row reads into a fresh Einstellungen, so no value carries over from an earlier row.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Einstellungen e;
    const std::vector<std::string> ersetzt = EinstellungenLesen(datei(f.datei), kontext(), e);
    EXPECT_TRUE(f.gilt(e));
    // Checked in both directions: well-formed values must report no replacement, and each
    // malformed one must report at least one.
    EXPECT_EQ(!ersetzt.empty(), f.ersetzt);
  }
}

// The key table depends on the edition; the lambda returns a key's default text, or a marker when
// that edition does not read the key at all.
TEST(Einstellungen, SchluesseltabelleFolgtDerEdition) {
  auto vorgabe = [](int edition, std::string_view schluessel) -> std::string {
    for (const auto& k : EinstellungsSchluessel(edition)) {
      if (k.Schluessel == schluessel) return std::string(k.Vorgabe);
    }
    return "<nicht gelesen>";
  };
  EXPECT_EQ(vorgabe(2, "GarageZus"), "0");
  EXPECT_EQ(vorgabe(3, "GarageZus"), "1");
  EXPECT_EQ(vorgabe(2, "Warengutscheinname"), "Waren/Tankgutschein:");
  EXPECT_EQ(vorgabe(3, "Warengutscheinname"), "Sachbezug:");
  // Edition 5 has no Warengutscheinname key, and edition 2 no SachEssenBlenden, so both give the
  // marker.
  EXPECT_EQ(vorgabe(5, "Warengutscheinname"), "<nicht gelesen>");
  EXPECT_EQ(vorgabe(2, "SachEssenBlenden"), "<nicht gelesen>");
  EXPECT_EQ(vorgabe(3, "SachEssenBlenden"), "0");
  EXPECT_EQ(vorgabe(1, "Baustein4"), "Sozialversicherungsausgl.:");

  // The reading order runs from "Zeichen" to "Mass".
  const auto tabelle = EinstellungsSchluessel(2);
  // The table's order is the reading order, so its first and last entries pin where reading starts
  // and ends.
  EXPECT_EQ(tabelle.front().Schluessel, "Zeichen");
  EXPECT_EQ(tabelle.back().Schluessel, "Mass");
}

TEST(Einstellungen, LangePfadeWerdenGekuerzt) {
  const std::string lang(300, 'a');
  Einstellungen e;
  // Each path is a slash plus 300 letters, 301 characters in all, and must be cut to 255.
  EinstellungenLesen(datei("[VVL]\nWerteordner=/" + lang + "\nLogo=/" + lang + "\n"), kontext(), e);
  EXPECT_EQ(e.Werteordner.size(), 255u);
  EXPECT_EQ(e.Logo1Pfad.size(), 255u);
}

TEST(Einstellungen, FolgezeitraumUndKammerbeitrag) {
  Einstellungen e;
  // These values stay text: HKFB is cut to six characters, an empty FB reads as "0", the
  // non-number KVB falls back to "13,5", and the absent key behind VorgabeErstatt gives "0".
  FolgezeitraumTexteLesen(datei("[folgender Zeitraum]\nHKFB=1234567\nFB=\nKVB=viel\nSOL=5,6\n"), e);
  EXPECT_EQ(e.VorgabeKinderfreibetrag, "123456");  // six characters taken
  EXPECT_EQ(e.VorgabeFreiBeitrag, "0");            // empty reads as 0, not the default
  EXPECT_EQ(e.VorgabeKVSatz, "13,5");              // not a number: the default
  EXPECT_EQ(e.SoliVorgabeFolgezeitraum, "5,6");
  EXPECT_EQ(e.VorgabeErstatt, "0");

  // An empty IniFile gives the defaults 0.15 for the first rate and 0 for the second rate and the
  // maximum.
  KammerbeitragLesen(IniFile(), e);
  EXPECT_FLOAT_EQ(e.KammerbeitragVorgabe[0], 0.15f);
  EXPECT_FLOAT_EQ(e.KammerbeitragVorgabe[1], 0.0f);
  EXPECT_FLOAT_EQ(e.KammerbeitragMaxVorgabe, 0.0f);

  // "0,123456" is cut to five characters, "0,123", which reads as 0.123.
  KammerbeitragLesen(datei("[Kammerbeitrag]\nProzent=0,123456\nab=\nmaximal=x\n"), e);
  EXPECT_FLOAT_EQ(e.KammerbeitragVorgabe[0], 0.123f);  // five characters taken
  EXPECT_FLOAT_EQ(e.KammerbeitragVorgabe[1], 0.0f);
  EXPECT_FLOAT_EQ(e.KammerbeitragMaxVorgabe, 0.0f);
}

// A printer is chosen, and aktuell changed, only when the name matches an installed printer
// exactly, including case; an empty list or an empty name returns false and leaves aktuell as it
// was.
TEST(Einstellungen, DruckerNurBeiGenauGleichemNamen) {
  FakePrinterList drucker;
  std::string aktuell = "Standard";
  EXPECT_FALSE(DruckerWaehlen(drucker, "Standard", aktuell));  // no printers installed

  drucker.printerNames = {"Standard", "PDF", "Laser Büro"};
  EXPECT_FALSE(DruckerWaehlen(drucker, "laser büro", aktuell));
  EXPECT_EQ(aktuell, "Standard");
  EXPECT_FALSE(DruckerWaehlen(drucker, "", aktuell));
  EXPECT_TRUE(DruckerWaehlen(drucker, "Laser Büro", aktuell));
  EXPECT_EQ(aktuell, "Laser Büro");
}

TEST(Einstellungen, Kleintexte) {
  TempFolder ordner;
  const std::string daten = (ordner / "Daten").string();
  Einstellungen e;
  e.Kleinspezial = 0;
  // A missing data folder is not an error: all three texts stay empty.
  KleintexteLesen(daten, e);  // folder missing
  EXPECT_EQ(e.KleinTextEigen, "");
  EXPECT_EQ(e.VersAusglText, "");
  EXPECT_EQ(e.KleinText, "");

  std::filesystem::create_directories(daten);
  // The file is in Windows-1252 (\xE4 is the ä), in quotes and ended by CRLF; the reader drops the
  // quotes and line end and gives UTF-8.
  writeBytes(ordner / "Daten" / "klein.txt", "\"Angaben ohne Gew\xE4hr, Stand 2026\"\r\n");
  KleintexteLesen(daten, e);
  EXPECT_EQ(e.KleinTextEigen, "Angaben ohne Gewähr, Stand 2026");
  // With Kleinspezial 0 the printed small print is the file's own text.
  EXPECT_EQ(e.KleinText, e.KleinTextEigen);
  EXPECT_EQ(e.VersAusglText, "");

  writeBytes(ordner / "Daten" / "klein2.txt", "\"Versorgungsausgleich\"\r\n");
  e.Kleinspezial = 1;
  // With Kleinspezial 1 the built-in text is chosen over klein.txt, while klein2.txt still fills
  // VersAusglText.
  KleintexteLesen(daten, e);
  EXPECT_EQ(e.VersAusglText, "Versorgungsausgleich");
  EXPECT_EQ(e.KleinText, EingebauterKleintext());
  // The fragments check the start and pieces across the body of the built-in text.
  EXPECT_EQ(EingebauterKleintext().rfind("Die dargestellten Berechnungen basieren", 0), 0u);
  EXPECT_NE(EingebauterKleintext().find("Steuer- und Sozialversicherungswerte"), std::string::npos);
  EXPECT_NE(EingebauterKleintext().find("werden kann. Die tatsächliche"), std::string::npos);
  EXPECT_NE(EingebauterKleintext().find("dauerhaft. Bei Verwendung"), std::string::npos);

  // An empty file and a folder in place of the file give the empty text.
  writeBytes(ordner / "Daten" / "klein.txt", "");
  // A folder named klein2.txt cannot be read as a file and must give an empty text instead of an
  // error.
  std::filesystem::remove(ordner / "Daten" / "klein2.txt");
  std::filesystem::create_directory(ordner / "Daten" / "klein2.txt");
  e.Kleinspezial = 0;
  KleintexteLesen(daten, e);
  EXPECT_EQ(e.KleinTextEigen, "");
  EXPECT_EQ(e.VersAusglText, "");
}

// A row for the location rule: the user file's text, or nullptr for none, and whether the user
// folder is expected.
struct Ortfall {
  const char* name;
  const char* benutzerdatei;  // nullptr: no file
  bool benutzerordner;        // the user's folder is chosen
};

// Only a readable Warnen value of exactly 99, or no usable value at all, keeps the program folder.
// 99999 is cut to four characters, 9999, which is not 99, so the user folder wins; "ja" and an
// empty value count as no value.
TEST(Einstellungsort, WarnenGleich99WaehltDenProgrammordner) {
  const Ortfall faelle[] = {
      {"no user file", nullptr, false},
      {"user file without the key", "[Check]\nSperre=0\n", false},
      {"Warnen 99", "[Warnungen]\nWarnen=99\n", false},
      {"Warnen 1", "[Warnungen]\nWarnen=1\n", true},
      {"Warnen 0", "[Warnungen]\nWarnen=0\n", true},
      {"Warnen cut to four characters", "[Warnungen]\nWarnen=99999\n", true},
      {"Warnen not a number", "[Warnungen]\nWarnen=ja\n", false},
      {"Warnen empty", "[Warnungen]\nWarnen=\n", false},
  };
  for (const Ortfall& f : faelle) {
    SCOPED_TRACE(f.name);
    TempFolder wurzel;
    // A fresh temporary root for each row keeps one row's user file from being seen by the next.
    EinstellungsOrte orte{wurzel / "benutzer" / "Brevanto", wurzel / "programm"};
    if (f.benutzerdatei) {
      std::filesystem::create_directories(orte.Benutzerordner);
      writeBytes(orte.Benutzerordner / "brevanto.ini", f.benutzerdatei);
    }
    const Einstellungsort ort = EinstellungsortFinden(orte);
    const std::filesystem::path erwartet = f.benutzerordner ? orte.Benutzerordner : orte.Programmordner;
    EXPECT_EQ(ort.Einstellungsordner, erwartet.string());
    EXPECT_EQ(ort.IniPfad, (erwartet / "brevanto.ini").string());
    // The default data folder is always the Daten folder next to the chosen settings file.
    EXPECT_EQ(ort.StandardDatenordner, (erwartet / "Daten").string());
    // Finding the folder creates nothing.
    EXPECT_FALSE(std::filesystem::exists(orte.Programmordner));
  }
}

// The relative folder "rel" resolves to a folder holding Warnen=1, which would select it if it
// were absolute.
TEST(Einstellungsort, OhneAbsolutenBenutzerordnerNurDerProgrammordner) {
  TempFolder wurzel;
  // A relative folder is never trusted, even when it holds a usable file.
  std::filesystem::create_directories(wurzel / "rel");
  writeBytes(wurzel / "rel" / "brevanto.ini", "[Warnungen]\nWarnen=1\n");
  // The working directory is changed only for the one call and restored right after, so later
  // tests run from the usual directory.
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(wurzel.path());
  const Einstellungsort ort = EinstellungsortFinden({"rel", wurzel / "programm"});
  std::filesystem::current_path(vorher);
  EXPECT_EQ(ort.Einstellungsordner, (wurzel / "programm").string());
  // An empty user folder also leaves only the program folder.
  EXPECT_EQ(EinstellungsortFinden({{}, wurzel / "programm"}).Einstellungsordner, (wurzel / "programm").string());
  // Nor is a relative program folder: then there is no settings file at all.
  const Einstellungsort ohne = EinstellungsortFinden({{}, "programm"});
  EXPECT_EQ(ohne.IniPfad, "");
  EXPECT_EQ(ohne.StandardDatenordner, "");
}

// Changes process-wide environment variables, so the old values are saved first and restored at
// the end.
TEST(Einstellungsort, StandardOrteNachXdg) {
  const char* altXdg = std::getenv("XDG_CONFIG_HOME");
  const char* altHome = std::getenv("HOME");
  const std::string xdgSicher = altXdg ? altXdg : "";
  const std::string homeSicher = altHome ? altHome : "";

  ::setenv("XDG_CONFIG_HOME", "/xdg", 1);
  ::setenv("HOME", "/home/anna", 1);
  // An absolute XDG_CONFIG_HOME is used as is; a relative one is ignored in favour of
  // HOME/.config; a relative HOME as well leaves no user folder at all.
  EXPECT_EQ(StandardOrte("/usr/share/merovant").Benutzerordner, std::filesystem::path("/xdg/Brevanto"));
  ::setenv("XDG_CONFIG_HOME", "relativ", 1);
  EXPECT_EQ(StandardOrte("/p").Benutzerordner, std::filesystem::path("/home/anna/.config/Brevanto"));
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("HOME", "relativ", 1);
  EXPECT_TRUE(StandardOrte("/p").Benutzerordner.empty());
  EXPECT_EQ(StandardOrte("/p").Programmordner, std::filesystem::path("/p"));

  if (altXdg) ::setenv("XDG_CONFIG_HOME", xdgSicher.c_str(), 1); else ::unsetenv("XDG_CONFIG_HOME");
  if (altHome) ::setenv("HOME", homeSicher.c_str(), 1); else ::unsetenv("HOME");
}

// Writing creates the missing folders neu/Brevanto on the way, then the value reads back through
// the plain INI reader.
TEST(Einstellungsort, SchreibenLegtDenOrdnerAnUndScheitertOhneAbsturz) {
  TempFolder wurzel;
  const std::string pfad = (wurzel / "neu" / "Brevanto" / "brevanto.ini").string();
  ASSERT_TRUE(EinstellungSchreiben(pfad, "Starteinstellungen", "Land", "3"));
  EXPECT_EQ(readIniString(pfad, "Starteinstellungen", "Land", "", MaxChars{4}), "3");
  EXPECT_FALSE(EinstellungSchreiben("", "Check", "gross", "0"));
  // A file in place of the folder: the write fails and says so.
  writeBytes(wurzel / "blockiert", "");
  // A file named blockiert stands where a folder is needed; the result converts to false and
  // carries an error text.
  const FileResult r = EinstellungSchreiben((wurzel / "blockiert" / "brevanto.ini").string(), "Check", "gross", "0");
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.empty());
}


// The documents folder as the desktop's "user-dirs.dirs" names it.
TEST(Falleordner, DokumentenordnerAusUserDirs) {
  // Each row is a user-dirs text and the documents folder expected from it. $HOME is replaced by
  // the given home, CRLF and leading spaces are accepted, a trailing slash after $HOME gives the
  // home itself, and the last of two lines wins. A relative path, another key, a commented line
  // and an empty text give nothing.
  const std::filesystem::path home = "/home/anna";
  struct Fall {
    const char* text;
    std::optional<std::filesystem::path> erwartet;
  };
  const Fall faelle[] = {
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
       "/home/anna/Dokumente"},
      {"XDG_DOCUMENTS_DIR=\"/daten/anna/Büro\"\r\n", "/daten/anna/Büro"},
      {"  XDG_DOCUMENTS_DIR=\"$HOME/\"", "/home/anna"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n", "/home/anna/b"},
      {"XDG_DOCUMENTS_DIR=\"Dokumente\"\n", std::nullopt},
      {"XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n", std::nullopt},
      {"# XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(DokumentenordnerAusUserDirs(f.text, home), f.erwartet);
  }
  // Without a home, a path that uses $HOME cannot be resolved and gives nothing.
  EXPECT_EQ(DokumentenordnerAusUserDirs("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"", {}), std::nullopt);
}

// Cases and profiles go into the documents folder by default, whichever
// folder holds the settings file; without one, into the settings' data folder.
TEST(Falleordner, ImDokumentenordnerSonstImDatenordnerDerEinstellungen) {
  TempFolder wurzel;
  // The settings stay in the program folder here, since there is no user file, yet cases still go
  // below the documents folder.
  EinstellungsOrte orte{wurzel / "benutzer" / "Brevanto", wurzel / "programm", wurzel / "Dokumente"};
  const Einstellungsort ort = EinstellungsortFinden(orte);
  EXPECT_EQ(ort.Einstellungsordner, (wurzel / "programm").string());
  EXPECT_EQ(ort.Falleordner, (wurzel / "Dokumente" / "Merovant").string());
  EXPECT_FALSE(std::filesystem::exists(wurzel / "Dokumente")) << "finding the folder creates nothing";

  orte.Dokumentenordner.clear();
  // With no documents folder, or only a relative one, cases go to the Daten folder next to the
  // settings.
  EXPECT_EQ(EinstellungsortFinden(orte).Falleordner, (wurzel / "programm" / "Daten").string());
  orte.Dokumentenordner = "Dokumente";  // a relative folder is never trusted
  EXPECT_EQ(EinstellungsortFinden(orte).Falleordner, (wurzel / "programm" / "Daten").string());
}

// Saved window pictures go below the per-user folder, also while the
// settings are still read from the program folder.
TEST(Falleordner, GrafikenImBenutzerordnerNieImProgrammordner) {
  // There is no user file, so the settings come from the program folder; pictures still go below
  // the user folder, and only without one below the program folder.
  TempFolder wurzel;
  EinstellungsOrte orte{wurzel / "benutzer" / "Brevanto", wurzel / "programm", {}};
  const Einstellungsort ort = EinstellungsortFinden(orte);
  EXPECT_EQ(ort.Einstellungsordner, (wurzel / "programm").string());
  EXPECT_EQ(ort.Grafikordner, (wurzel / "benutzer" / "Brevanto" / "Grafiken").string());
  orte.Benutzerordner.clear();
  EXPECT_EQ(EinstellungsortFinden(orte).Grafikordner, (wurzel / "programm" / "Grafiken").string());
}

TEST(Falleordner, StandardOrteLesenDieOrdnerDesDesktops) {
  TempFolder wurzel;
  const std::filesystem::path home = wurzel / "anna";
  // Returns an environment value, or nothing when unset, so the old state can be restored exactly.
  const auto umgebung = [](const char* name) -> std::optional<std::string> {
    const char* wert = std::getenv(name);
    return wert ? std::optional<std::string>(wert) : std::nullopt;
  };
  const std::optional<std::string> homeVorher = umgebung("HOME");
  const std::optional<std::string> xdgVorher = umgebung("XDG_CONFIG_HOME");
  ::setenv("HOME", home.c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");

  // Without a user-dirs.dirs file the documents folder is HOME/Documents; once the file exists its
  // entry is used instead.
  EXPECT_EQ(StandardOrte("/usr/share/merovant").Dokumentenordner, home / "Documents");
  std::filesystem::create_directories(home / ".config");
  writeBytes(home / ".config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  const EinstellungsOrte orte = StandardOrte("/usr/share/merovant");
  EXPECT_EQ(orte.Benutzerordner, home / ".config" / "Brevanto");
  EXPECT_EQ(orte.Dokumentenordner, home / "Dokumente");

  if (homeVorher) ::setenv("HOME", homeVorher->c_str(), 1); else ::unsetenv("HOME");
  // XDG_CONFIG_HOME was unset for this test, so it only needs setting back when it had a value
  // before.
  if (xdgVorher) ::setenv("XDG_CONFIG_HOME", xdgVorher->c_str(), 1);
}

// The first save into the default folder makes it; no other folder is made.
TEST(Falleordner, AnlegenNurDenStandardordner) {
  TempFolder wurzel;
  const std::string falleordner = (wurzel / "Dokumente" / "Merovant").string();
  // A target other than the default folder is never created.
  FalleordnerAnlegen((wurzel / "anderswo").string(), falleordner);
  EXPECT_FALSE(std::filesystem::exists(wurzel / "anderswo"));
  // A trailing slash still counts as the default folder, so it is created.
  FalleordnerAnlegen(falleordner + "/", falleordner);
  EXPECT_TRUE(std::filesystem::is_directory(falleordner));
  FalleordnerAnlegen(falleordner, falleordner);  // already there: nothing happens
  EXPECT_TRUE(std::filesystem::is_directory(falleordner));
  // With no default folder at all, nothing is created.
  FalleordnerAnlegen((wurzel / "x").string(), "");
  EXPECT_FALSE(std::filesystem::exists(wurzel / "x"));
}

}  // namespace
}  // namespace mv::fall
