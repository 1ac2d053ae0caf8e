/*
 * Tests how VoreinstellungenLesen reads the settings file into EngineEinstellungen, and also the
 * path helper IniPfad and the rate check KVSatzPruefen. The file's bytes go through
 * IniFile::fromBytes, and the reader returns the values together with a list of warnings. Defaults
 * that depend on the program, such as the footer text and the folders, come from an
 * EinstellungsUmgebung. The cases pin each key's default, the cut to a maximum length, the
 * separator handling, key matching that ignores case and encoding, and that a bad number falls
 * back to its default with one warning while reading goes on.
 */
#include "engine/einstellungen_laden.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp1252.h"
#include "platform/number_text.h"

namespace {

using namespace mv::engine;
using mv::IniFile;

// Fixed environment: the folder that the data and graphics folders are built under, and the
// caption and version that the default footer text is made from.
EinstellungsUmgebung umgebung() {
  EinstellungsUmgebung u;
  u.Einstellungsordner = "/home/anna/.config/Brevanto";
  u.Fenstertitel = "ZQ  Brevanto Brutto-Netto-Rechner mit Arbeitgeberkosten";
  u.Versionstext = "34.00";
  return u;
}

// Reads the given text as file bytes with the fixed environment.
GeleseneEinstellungen lesen(std::string_view inhalt) {
  return VoreinstellungenLesen(IniFile::fromBytes(inhalt), umgebung());
}

TEST(VoreinstellungenLesen, EmptyFileGivesEveryDefault) {
  const auto g = lesen("");
  const EngineEinstellungen& e = g.werte;
  EXPECT_TRUE(g.warnungen.empty());
  EXPECT_EQ(e.Farbschema, 0);
  for (const auto& farbe : e.EigeneFarben) EXPECT_FALSE(farbe.has_value());
  EXPECT_EQ(e.VorgabeKVSatz, "0,9");
  EXPECT_EQ(e.VorgabeFreiBeitrag, "0");
  EXPECT_EQ(e.VorgabeErstatt, "0");
  EXPECT_EQ(e.VorgabeFreiPflege, "0");
  EXPECT_EQ(e.VorgabeErstPflege, "0");
  EXPECT_EQ(e.VorgabeKinderfreibetrag, "3714");
  EXPECT_EQ(e.SoliVorgabeFolgezeitraum, "5,5");
  // The eleven start values in index order, from Kinderfreibeträge at 0 to Knappschaft at 10.
  const std::array<std::string, 11> start{"0", "3", "1", "0", "6", "1", "1", "1", "3", "0", "0"};
  EXPECT_EQ(e.Startwerte, start);
  EXPECT_EQ(e.KammerbeitragVorgabe[0], 0.15f);
  EXPECT_EQ(e.KammerbeitragVorgabe[1], 0.0f);
  EXPECT_EQ(e.KammerbeitragMaxVorgabe, 0.0f);
  EXPECT_EQ(e.RandOben, 5);
  EXPECT_EQ(e.RandLinks, 20);
  EXPECT_EQ(e.DruckSchriftgroesseVorgabe, 11);
  EXPECT_EQ(e.DruckSchriftgroesse, 11);
  // Not "1", so no footer is printed.
  EXPECT_EQ(e.FusszeileSchalter, "True");
  // The default footer is the first 27 characters of the window title, then " V " and the version,
  // in double quotes.
  EXPECT_EQ(e.FusszeileText, "\"ZQ  Brevanto Brutto-Netto-R V 34.00\"");
  for (const auto& zeile : e.FusszeilenZeilen) EXPECT_EQ(zeile, "");
  EXPECT_EQ(e.DruckEuroSpalte, 0);
  EXPECT_EQ(e.UmlageU1Satz, "0");
  EXPECT_EQ(e.UmlageU2Satz, "0");
  EXPECT_EQ(e.BerufsgenossenschaftSatz, "0");
  EXPECT_EQ(e.BGGrenzeVorgabe, 144000.0f);
  EXPECT_EQ(e.BGGrenze, 144000.0f);
  EXPECT_EQ(e.StartPasswort, "");
  EXPECT_EQ(e.StartPasswortSchluessel.werte, mv::rules::VerschleierSchluessel::Standard().werte);
  for (const auto& datei : e.ZuletztDateien) EXPECT_EQ(datei, "");
  // Both folders default to subfolders of the settings folder.
  EXPECT_EQ(e.Datenordner, "/home/anna/.config/Brevanto/Daten");
  EXPECT_EQ(e.OrdnerGrafiken, "/home/anna/.config/Brevanto/Grafiken");
}

TEST(VoreinstellungenLesen, ValuesOfEverySection) {
  // CRLF line ends are read the same as the plain newlines of the other tests.
  const auto g = lesen(
      "[Farben]\r\nAuswahl=3\r\n0=255\r\n11=12345678901234567\r\n"
      "[folgender Zeitraum]\r\nKVB=14,6\r\nFB=300\r\nAGE=150,5\r\nFBP=40\r\nAGEP=20\r\nHKFB=6024\r\nSOL=5,5\r\n"
      "[Starteinstellungen]\r\nSteuerklasse=1\r\nLand=3\r\nSV-Automatik=0\r\n"
      "[Kammerbeitrag]\r\nProzent=0,12\r\nab=450\r\nmaximal=80\r\n"
      "[Randeinstellung]\r\noben=12\r\nlinks=25\r\nFontsize=10\r\nFusszeile=1\r\nAnfangstext=Muster GmbH\r\n"
      "Zeile1=Hauptstraße 1\r\nZeile4=Berlin\r\nEuro=1\r\n"
      "[Arbeitgeber]\r\nU1=2,9\r\nU2=0,65\r\nBGG=1,3\r\nBG-Grenze=84000\r\n"
      "[Passwort]\r\nPass=abcdef\r\n"
      "[Dateien]\r\n1=/daten/a.ein\r\n3=/daten/c.ein\r\n"
      "[Ordner]\r\nDaten=/srv/daten\r\nGrafiken=/srv/bilder\r\n");
  const EngineEinstellungen& e = g.werte;
  EXPECT_TRUE(g.warnungen.empty());
  EXPECT_EQ(e.Farbschema, 3);
  EXPECT_EQ(e.EigeneFarben[0], "255");
  // Keys absent from the file stay unset rather than empty.
  EXPECT_FALSE(e.EigeneFarben[1].has_value());
  EXPECT_EQ(e.EigeneFarben[11], "123456789012345");  // cut at 15
  EXPECT_EQ(e.VorgabeKVSatz, "14,6");
  EXPECT_EQ(e.VorgabeErstatt, "150,5");
  EXPECT_EQ(e.VorgabeKinderfreibetrag, "6024");
  EXPECT_EQ(e.Startwerte[1], "1");
  EXPECT_EQ(e.Startwerte[4], "3");
  EXPECT_EQ(e.Startwerte[8], "0");
  EXPECT_EQ(e.KammerbeitragVorgabe[0], 0.12f);
  EXPECT_EQ(e.KammerbeitragVorgabe[1], 450.0f);
  EXPECT_EQ(e.KammerbeitragMaxVorgabe, 80.0f);
  EXPECT_EQ(e.RandOben, 12);
  EXPECT_EQ(e.RandLinks, 25);
  EXPECT_EQ(e.DruckSchriftgroesse, 10);
  EXPECT_EQ(e.FusszeileSchalter, "1");
  EXPECT_EQ(e.FusszeileText, "Muster GmbH");
  EXPECT_EQ(e.FusszeilenZeilen[0], "Hauptstraße 1");
  EXPECT_EQ(e.FusszeilenZeilen[3], "Berlin");
  EXPECT_EQ(e.DruckEuroSpalte, 1);
  EXPECT_EQ(e.UmlageU1Satz, "2,9");
  EXPECT_EQ(e.UmlageU2Satz, "0,65");
  EXPECT_EQ(e.BerufsgenossenschaftSatz, "1,3");
  EXPECT_EQ(e.BGGrenze, 84000.0f);
  EXPECT_EQ(e.StartPasswort, "abcdef");
  EXPECT_EQ(e.ZuletztDateien[0], "/daten/a.ein");
  // A missing key 2 leaves an empty slot; entries keep their key's position.
  EXPECT_EQ(e.ZuletztDateien[1], "");
  EXPECT_EQ(e.ZuletztDateien[2], "/daten/c.ein");
  EXPECT_EQ(e.Datenordner, "/srv/daten");
  EXPECT_EQ(e.OrdnerGrafiken, "/srv/bilder");
}

TEST(VoreinstellungenLesen, MarginsAboveHundredAreCappedNegativeKept) {
  const auto g = lesen("[Randeinstellung]\noben=250\nlinks=-5\n");
  EXPECT_EQ(g.werte.RandOben, 100);
  EXPECT_EQ(g.werte.RandLinks, -5);
  EXPECT_EQ(lesen("[Randeinstellung]\noben=100\nlinks=101\n").werte.RandOben, 100);
  // Left is capped the same way: 101 gives 100, and exactly 100 is kept.
  EXPECT_EQ(lesen("[Randeinstellung]\noben=100\nlinks=101\n").werte.RandLinks, 100);
}

// Values are German number text; a decimal point written the English way is
// taken, in the sections the original corrected.
TEST(VoreinstellungenLesen, SeparatorFix) {
  struct Fall {
    const char* name;
    const char* datei;
    const char* erwartet;  // the text, or the Single as German text
    std::string (*wert)(const EngineEinstellungen&);
  };
  const auto kvb = [](const EngineEinstellungen& e) { return e.VorgabeKVSatz; };
  // The chamber rate is a float, so it is turned back into German text for the comparison.
  const auto prozent = [](const EngineEinstellungen& e) { return mv::vb::SingleText(e.KammerbeitragVorgabe[0]); };
  const auto u1 = [](const EngineEinstellungen& e) { return e.UmlageU1Satz; };
  const auto kinder = [](const EngineEinstellungen& e) { return e.Startwerte[0]; };
  const Fall faelle[] = {
      {"point_in_next_period_becomes_comma", "[folgender Zeitraum]\nKVB=0.9\n", "0,9", +kvb},
      {"comma_kept", "[folgender Zeitraum]\nKVB=14,6\n", "14,6", +kvb},
      {"only_first_point_replaced_then_refused", "[folgender Zeitraum]\nKVB=1.2.3\n", "0,9", +kvb},
      {"chamber_point_read_as_decimal", "[Kammerbeitrag]\nProzent=0.2\n", "0,2", +prozent},
      {"chamber_comma_unchanged", "[Kammerbeitrag]\nProzent=0,2\n", "0,2", +prozent},
      {"levy_point_fixed", "[Arbeitgeber]\nU1=2.5\n", "2,5", +u1},
      {"levy_one_character_never_changed", "[Arbeitgeber]\nU1=3\n", "3", +u1},
      {"start_value_half_child", "[Starteinstellungen]\nKinderfreibeträge=1.5\n", "1,5", +kinder},
  };
  // The point is replaced only once: "1.2.3" becomes "1,2.3", which is refused, so KVB keeps its
  // default "0,9"; a one-character value is left untouched.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(f.wert(lesen(f.datei).werte), f.erwartet);
  }
}

// An empty value reads as "0" in the sections the original looped over, and
// is no fault there.
TEST(VoreinstellungenLesen, EmptyValueOfLoopedSectionsIsZero) {
  // Only these sections turn an empty value into "0"; an empty Auswahl, oben or U1 below is a bad
  // value and gives a warning instead.
  const auto g = lesen("[folgender Zeitraum]\nKVB=\n[Starteinstellungen]\nSteuerklasse=\n[Kammerbeitrag]\nProzent=\n");
  EXPECT_TRUE(g.warnungen.empty());
  EXPECT_EQ(g.werte.VorgabeKVSatz, "0");
  EXPECT_EQ(g.werte.Startwerte[1], "0");
  EXPECT_EQ(g.werte.KammerbeitragVorgabe[0], 0.0f);
}

// The original ended the whole program on any of these; here the key's
// default applies and one warning names section and key.
TEST(VoreinstellungenLesen, MalformedNumberFallsBackWithOneWarning) {
  struct Fall {
    const char* abschnitt;
    const char* schluessel;
    const char* wert;
    bool (*vorgabe)(const EngineEinstellungen&);
  };
  const Fall faelle[] = {
      {"Farben", "Auswahl", "x", [](const EngineEinstellungen& e) { return e.Farbschema == 0; }},
      {"Farben", "Auswahl", "", [](const EngineEinstellungen& e) { return e.Farbschema == 0; }},
      {"folgender Zeitraum", "KVB", "abc", [](const EngineEinstellungen& e) { return e.VorgabeKVSatz == "0,9"; }},
      {"folgender Zeitraum", "AGEP", "1,2,3", [](const EngineEinstellungen& e) { return e.VorgabeErstPflege == "0"; }},
      {"Starteinstellungen", "Steuerklasse", "III", [](const EngineEinstellungen& e) { return e.Startwerte[1] == "3"; }},
      {"Starteinstellungen", "Land", "Bay", [](const EngineEinstellungen& e) { return e.Startwerte[4] == "6"; }},
      {"Kammerbeitrag", "Prozent", "viel", [](const EngineEinstellungen& e) { return e.KammerbeitragVorgabe[0] == 0.15f; }},
      {"Kammerbeitrag", "ab", "-", [](const EngineEinstellungen& e) { return e.KammerbeitragVorgabe[1] == 0.0f; }},
      {"Kammerbeitrag", "maximal", "1,2,3", [](const EngineEinstellungen& e) { return e.KammerbeitragMaxVorgabe == 0.0f; }},
      {"Randeinstellung", "oben", "", [](const EngineEinstellungen& e) { return e.RandOben == 5; }},
      {"Randeinstellung", "links", "li", [](const EngineEinstellungen& e) { return e.RandLinks == 20; }},
      {"Randeinstellung", "Fontsize", "groß", [](const EngineEinstellungen& e) {
         return e.DruckSchriftgroesseVorgabe == 11 && e.DruckSchriftgroesse == 11;
       }},
      {"Randeinstellung", "Euro", "j", [](const EngineEinstellungen& e) { return e.DruckEuroSpalte == 0; }},
      {"Arbeitgeber", "U1", "", [](const EngineEinstellungen& e) { return e.UmlageU1Satz == "0"; }},
      {"Arbeitgeber", "U2", "n.a.", [](const EngineEinstellungen& e) { return e.UmlageU2Satz == "0"; }},
      {"Arbeitgeber", "BGG", "%", [](const EngineEinstellungen& e) { return e.BerufsgenossenschaftSatz == "0"; }},
      {"Arbeitgeber", "BG-Grenze", "offen", [](const EngineEinstellungen& e) {
         return e.BGGrenze == 144000.0f && e.BGGrenzeVorgabe == 144000.0f;
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.abschnitt) + "/" + f.schluessel + "=" + f.wert);
    // A neighbour in the same section must keep its own value.
    const std::string datei = mv::cp1252::fromUtf8(std::string("[") + f.abschnitt + "]\r\n" + f.schluessel + "=" +
                                                   f.wert + "\r\n[Dateien]\r\n1=/x.ein\r\n")
                                  .value();
    const auto g = VoreinstellungenLesen(IniFile::fromBytes(datei), umgebung());
    EXPECT_TRUE(f.vorgabe(g.werte));
    ASSERT_EQ(g.warnungen.size(), 1u);
    EXPECT_EQ(g.warnungen[0].abschnitt, f.abschnitt);
    EXPECT_EQ(g.warnungen[0].schluessel, f.schluessel);
    // The warning text names the key.
    EXPECT_NE(g.warnungen[0].text.find(f.schluessel), std::string::npos);
    // The [Dateien] entry after the bad section is still read, so a bad value does not stop
    // reading.
    EXPECT_EQ(g.werte.ZuletztDateien[0], "/x.ein");
  }
}

TEST(VoreinstellungenLesen, SeveralFaultsGiveOneWarningEachInReadingOrder) {
  const auto g = lesen("[Arbeitgeber]\nBG-Grenze=x\n[Farben]\nAuswahl=y\n[Randeinstellung]\nFontsize=z\noben=1\n");
  // The file lists Arbeitgeber, Farben and Randeinstellung, but the warnings come as Farben,
  // Randeinstellung, Arbeitgeber: they follow the reader's own section order, not the file's.
  ASSERT_EQ(g.warnungen.size(), 3u);
  EXPECT_EQ(g.warnungen[0].schluessel, "Auswahl");
  EXPECT_EQ(g.warnungen[1].schluessel, "Fontsize");
  EXPECT_EQ(g.warnungen[2].schluessel, "BG-Grenze");
  // oben, after the bad Fontsize in the same section, is still read.
  EXPECT_EQ(g.werte.RandOben, 1);
}

TEST(VoreinstellungenLesen, ValuesAreCutToTheirLongestLength) {
  const std::string lang120(120, 'a');
  const std::string lang300(300, 'p');
  // Each value is cut to its key's limit before conversion: Anfangstext 99, Zeile 129, Pass 24,
  // Dateien entry 127, Daten 199, KVB 6, Land 4, Auswahl 2, BG-Grenze 9, U1 4 and Euro 1
  // characters.
  const auto g = lesen("[Randeinstellung]\nAnfangstext=" + lang120 + "\nZeile2=" + lang300 + "\nEuro=12\n" +
                       "[Passwort]\nPass=" + lang300 + "\n[Dateien]\n5=" + lang300 + "\n[Ordner]\nDaten=" + lang300 +
                       "\n[folgender Zeitraum]\nKVB=14,60000\n[Starteinstellungen]\nLand=12345\n" +
                       "[Farben]\nAuswahl=123\n[Arbeitgeber]\nBG-Grenze=1234567890123\nU1=1,2345\n");
  const EngineEinstellungen& e = g.werte;
  EXPECT_TRUE(g.warnungen.empty());
  EXPECT_EQ(e.FusszeileText, std::string(99, 'a'));
  EXPECT_EQ(e.FusszeilenZeilen[1], std::string(129, 'p'));
  EXPECT_EQ(e.DruckEuroSpalte, 1);
  EXPECT_EQ(e.StartPasswort, std::string(24, 'p'));
  EXPECT_EQ(e.ZuletztDateien[4], std::string(127, 'p'));
  EXPECT_EQ(e.Datenordner, std::string(199, 'p'));
  // "14,60000" cut to six characters gives "14,600".
  EXPECT_EQ(e.VorgabeKVSatz, "14,600");
  EXPECT_EQ(e.Startwerte[4], "1234");
  EXPECT_EQ(e.Farbschema, 12);
  // Numbers come from the cut text: the thirteen digits of BG-Grenze keep their first nine,
  // 123456789, and Euro "12" keeps "1".
  EXPECT_EQ(e.BGGrenze, 123456789.0f);
  EXPECT_EQ(e.UmlageU1Satz, "1,23");
}

// Umlauts count as one character each in the cut, and the umlaut keys match
// whatever encoding the file was saved in.
TEST(VoreinstellungenLesen, UmlautKeysAndValues) {
  const std::string utf8Datei = "[Starteinstellungen]\nKinderfreibeträge=2\nErläuterungszeile=0\n"
                                "[Randeinstellung]\nZeile1=Straße äöü\n";
  // The same content in cp1252; both encodings must read alike.
  const std::string ansiDatei = mv::cp1252::fromUtf8(utf8Datei).value();
  for (const std::string& datei : {utf8Datei, ansiDatei}) {
    const auto g = VoreinstellungenLesen(IniFile::fromBytes(datei), umgebung());
    EXPECT_EQ(g.werte.Startwerte[0], "2");
    EXPECT_EQ(g.werte.Startwerte[6], "0");
    EXPECT_EQ(g.werte.FusszeilenZeilen[0], "Straße äöü");
  }
  // Twenty-three letters plus "ä" reach the limit of 24 characters, so "ö" is cut, although "ä"
  // takes two bytes in UTF-8.
  EXPECT_EQ(lesen("[Passwort]\nPass=" + std::string(23, 'x') + "äö\n").werte.StartPasswort, std::string(23, 'x') + "ä");
  // Case-insensitive matching covers umlauts too, so KINDERFREIBETRÄGE finds the key.
  EXPECT_EQ(lesen("[Starteinstellungen]\nKINDERFREIBETRÄGE=4\n").werte.Startwerte[0], "4");
}

TEST(VoreinstellungenLesen, SectionsAndKeysIgnoreCase) {
  const auto g = lesen("[FARBEN]\nauswahl=2\n[Folgender zeitraum]\nkvb=15,5\n[RANDEINSTELLUNG]\nOBEN=7\n"
                       "[arbeitgeber]\nbg-grenze=90000\n[ordner]\ndaten=/x\n");
  EXPECT_EQ(g.werte.Farbschema, 2);
  EXPECT_EQ(g.werte.VorgabeKVSatz, "15,5");
  EXPECT_EQ(g.werte.RandOben, 7);
  EXPECT_EQ(g.werte.BGGrenze, 90000.0f);
  EXPECT_EQ(g.werte.Datenordner, "/x");
}

TEST(VoreinstellungenLesen, FooterStartTextCutsTheCaptionByCharacters) {
  EinstellungsUmgebung u = umgebung();
  u.Fenstertitel = "Lohnrechner für Ärzte und Äbte in Köln";  // umlauts before the cut
  u.Versionstext = "34.01";
  const auto g = VoreinstellungenLesen(IniFile::fromBytes("[Randeinstellung]\nAnfangstext=\n"), u);
  // 27 characters, each umlaut counted as one: "Lohnrechner für Ärzte und Ä".
  EXPECT_EQ(g.werte.FusszeileText, "\"Lohnrechner für Ärzte und Ä V 34.01\"");
}

// The stored password stays in the form the file holds and is never part of a
// warning; the scramble's values are a setting.
TEST(VoreinstellungenLesen, PasswordAndScrambleSetting) {
  const auto g = lesen("[Passwort]\nPass=Geheim#1\nSchluessel=1, 2,3\n");
  EXPECT_EQ(g.werte.StartPasswort, "Geheim#1");
  // Spaces after the commas of the Schluessel list are accepted.
  EXPECT_EQ(g.werte.StartPasswortSchluessel.werte, (std::vector<std::uint8_t>{1, 2, 3}));

  const auto falsch = lesen("[Passwort]\nPass=Geheim#1\nSchluessel=1,999\n");
  // 999 does not fit a byte, so the whole list falls back to the standard one with one warning.
  EXPECT_EQ(falsch.werte.StartPasswortSchluessel.werte, mv::rules::VerschleierSchluessel::Standard().werte);
  ASSERT_EQ(falsch.warnungen.size(), 1u);
  EXPECT_EQ(falsch.warnungen[0].schluessel, "Schluessel");
  // The warning repeats neither the password nor the rejected value.
  EXPECT_EQ(falsch.warnungen[0].text.find("Geheim"), std::string::npos);
  EXPECT_EQ(falsch.warnungen[0].text.find("999"), std::string::npos);
}

TEST(VoreinstellungenLesen, NumbersFollowTheOriginalConversion) {
  // CInt rounds halves to even; German thousands points are ignored.
  EXPECT_EQ(lesen("[Randeinstellung]\nFontsize=10,5\n").werte.DruckSchriftgroesse, 10);
  // 11,5 rounds to the even 12, as 10,5 rounds to the even 10.
  EXPECT_EQ(lesen("[Randeinstellung]\nFontsize=11,5\n").werte.DruckSchriftgroesse, 12);
  EXPECT_EQ(lesen("[Arbeitgeber]\nBG-Grenze=144.000\n").werte.BGGrenze, 144000.0f);
  // A leading space before the number is accepted.
  EXPECT_EQ(lesen("[Farben]\nAuswahl= 5\n").werte.Farbschema, 5);
}

TEST(IniPfad, FileInTheSettingsFolder) {
  // The ini file name is appended to the given folder.
  EXPECT_EQ(IniPfad("/home/anna/.config/Brevanto"), std::filesystem::path("/home/anna/.config/Brevanto/brevanto.ini"));
}

TEST(KVSatzPruefen, OnlyAboveThirtyIsReported) {
  // 30 itself is not reported; only rates above it give a message.
  EXPECT_FALSE(KVSatzPruefen(30.0f));
  EXPECT_FALSE(KVSatzPruefen(14.6f));
  const auto m = KVSatzPruefen(30.5f);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->title, "GKV-Beitragssatz");
  EXPECT_EQ(m->icon, mv::MessageIcon::Information);
  EXPECT_EQ(m->buttons, mv::MessageButtons::Ok);
  // The rate appears with a comma, as 30,5%.
  EXPECT_EQ(m->text,
            "Ihr voreingestellter Beitragssatz der Krankenversicherung ist mit 30,5% zu groß!\n"
            "Bitte stellen Sie ihn im Menü Einstellungen/Starteinstellungen neu ein.\n"
            "Er wird jetzt auf Null gesetzt!");
}

}  // namespace
