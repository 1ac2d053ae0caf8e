// Start-up of the engine with an injected clock, settings files and ports.
#include "engine/lohn_start.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/tests/start_fall.h"
#include "platform/cp1252.h"
#include "platform/profile_file.h"
#include "rules/passwort.h"
#include "rules/beitraege.h"

namespace mv::engine::test {
namespace {

// --- Year and month from the clock ------------------------------------------------

struct Uhrfall {
  const char* name;
  Date heute;
  int jahrescode;
  int rechenMonat;
  bool jahresHinweis;   // "Bitte beachten!": the clock is past 2026
  bool dez24;           // "Sonder- Rechnung!"
};

// Each Uhrfall gives a clock date and the year code, calculation month, note and December flag
// that start-up must derive from it.
class StartUhr : public ::testing::TestWithParam<Uhrfall> {};

// The calculation month is the month before the clock's month, and January gives 12 of the same
// year. The year code is the year minus 1900, capped at 126.
TEST_P(StartUhr, YearCodeAndPreviousMonth) {
  const Uhrfall& u = GetParam();
  StartFall s;
  s.fakes.clock.current.date = u.heute;
  ASSERT_TRUE(s.starten().gestartet());
  EXPECT_EQ(s.f().Jahrescode, u.jahrescode);
  EXPECT_EQ(s.f().RechenMonat, u.rechenMonat);
  EXPECT_EQ(s.form().Monatsgeber.value(), u.rechenMonat);
  // The caption is month, dash, full year, for example "2-2026" for a clock in March 2026.
  EXPECT_EQ(s.form().Monat.caption(), std::to_string(u.rechenMonat) + "-" + std::to_string(u.jahrescode + 1900));
  // The year option index is the year code minus 92, so 2026 selects 34.
  EXPECT_TRUE(s.form().Option3D1.isSelected(u.jahrescode - 92));
  const auto titel = s.titel();
  // The note appears exactly once when the clock is past 2026 and the year code is capped.
  EXPECT_EQ(std::count(titel.begin(), titel.end(), "Bitte beachten!"), u.jahresHinweis ? 1 : 0);
  // Only the January 2024 clock, which gives month 12 of code 124, shows Dez24. January 2026 also
  // gives month 12 but does not show it.
  EXPECT_EQ(s.form().Dez24.visible(), u.dez24);
}

INSTANTIATE_TEST_SUITE_P(
    Uhr, StartUhr,
    ::testing::Values(Uhrfall{"Maerz2026", {2026, 3, 10}, 126, 2, false, false},
                      Uhrfall{"JanuarBleibtImJahr", {2026, 1, 15}, 126, 12, false, false},
                      Uhrfall{"Jahr2027AufGrenzeMitHinweis", {2027, 1, 5}, 126, 12, true, false},
                      Uhrfall{"Jahr2031", {2031, 8, 1}, 126, 7, true, false},
                      Uhrfall{"Dezember2024SonderRechnung", {2024, 1, 2}, 124, 12, false, true},
                      Uhrfall{"November2024OhneSonderRechnung", {2024, 12, 31}, 124, 11, false, false},
                      Uhrfall{"Jahr2018", {2018, 5, 1}, 118, 4, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// QXM=1 still caps a 2027 clock at code 126 but shows no note. The calculator title then differs
// from the default "ZQ  Brevanto ".
TEST(Start, QxmSwitchCapsTheYearWithoutTheNote) {
  StartFall s;
  s.fakes.clock.current.date = {2027, 6, 1};
  s.programmIni("[Warnungen]\nQXM=1\n");
  ASSERT_TRUE(s.starten().gestartet());
  EXPECT_EQ(s.f().Jahrescode, 126);
  EXPECT_TRUE(s.titel().empty());
  EXPECT_EQ(s.form().RechnerTitel, "XJQ Brevanto ");
}

// § 3 Nr. 63 EStG: 1800 a year to 2017, from 2018 4 % of the pension ceiling (West 2018: 6500 a month).
TEST(Start, AdditionalTaxFreeCompanyPensionAmountByYear) {
  // Worked example: 2017 uses 1800 a year, which is 150 a month. 2018 uses 4 % of 6500, which is
  // 260 a month and 3120 a year.
  StartFall a;
  a.fakes.clock.current.date = {2017, 6, 1};
  ASSERT_TRUE(a.starten().gestartet());
  EXPECT_EQ(a.z().merker.ZusatzSteuerfreiJahr, 1800.0f);
  EXPECT_EQ(a.z().merker.ZusatzSteuerfreiMonat, 150.0f);

  StartFall b;
  b.fakes.clock.current.date = {2018, 6, 1};
  ASSERT_TRUE(b.starten().gestartet());
  EXPECT_EQ(b.z().merker.ZusatzSteuerfreiJahr, 3120.0f);
  EXPECT_EQ(b.z().merker.ZusatzSteuerfreiMonat, 260.0f);
}

// --- Settings folder ----------------------------------------------------------------

TEST(StartOrdner, ProgramFolderUnlessTheUserFileSaysOtherwise) {
  // benutzerdatei is the user file's text. benutzerordner says whether that file must win, and
  // ohneWarnungen is the switch it should then give.
  struct Fall {
    const char* name;
    const char* benutzerdatei;  // nullptr: none
    bool benutzerordner;
    int ohneWarnungen;
  };
  const Fall faelle[] = {
      {"KeineBenutzerdatei", nullptr, false, 0},
      {"Warnen99", "[Warnungen]\nWarnen=99\n", false, 0},
      {"WarnenKeineZahl", "[Warnungen]\nWarnen=ja\n", false, 0},
      {"Warnen0", "[Warnungen]\nWarnen=0\n", true, 0},
      // Four characters choose the folder, three are kept for the switch.
      {"Warnen1234", "[Warnungen]\nWarnen=1234\n", true, 123},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    StartFall s;
    // The program file always holds Warnen=7 and class 4. When the user file wins, its switch
    // applies, and its missing class falls back to the default 3.
    s.programmIni("[Warnungen]\nWarnen=7\n[Starteinstellungen]\nSteuerklasse=4\n");
    if (fall.benutzerdatei != nullptr) StartFall::ini(s.benutzerIni(), fall.benutzerdatei);
    ASSERT_TRUE(s.starten().gestartet());
    const LohnStartwerte& w = s.host->startwerte();
    EXPECT_EQ(w.IniPfad, (fall.benutzerordner ? s.benutzerIni() : s.programmIni()).string());
    EXPECT_EQ(s.f().OhneWarnungen, fall.benutzerordner ? fall.ohneWarnungen : 7);
    EXPECT_EQ(s.f().AktSteuerklasse, fall.benutzerordner ? 3 : 4);
    // The warning menu is checked whenever OhneWarnungen is non-zero.
    EXPECT_EQ(w.mnuWarnung, s.f().OhneWarnungen != 0);
  }
}

TEST(StartOrdner, WithoutAnAbsoluteFolderThereIsNoSettingsFile) {
  // Relative folders are refused. IniPfad stays empty, the default class 3 applies, and nothing is
  // created under the relative path.
  StartFall s;
  s.umgebung.orte = {"relativ/Brevanto", "auch/relativ"};
  ASSERT_TRUE(s.starten().gestartet());
  EXPECT_EQ(s.host->startwerte().IniPfad, "");
  EXPECT_EQ(s.f().AktSteuerklasse, 3);
  EXPECT_FALSE(std::filesystem::exists("relativ"));
}

TEST(StartOrdner, WarningsPresetOfTheProgramWins) {
  StartFall s;
  // The environment's WarnungenAusVorgabe of -1 overrides Warnen=0 from the file.
  s.umgebung.WarnungenAusVorgabe = -1;
  s.programmIni("[Warnungen]\nWarnen=0\n");
  ASSERT_TRUE(s.starten().gestartet());
  EXPECT_EQ(s.f().OhneWarnungen, -1);
}

// --- Defaults and malformed values ---------------------------------------------------

TEST(StartEinstellungen, EmptySettingsFileGivesEveryDefault) {
  // An empty program file starts with no warnings, no errors and no dialogs, so every field below
  // holds its default.
  StartFall s;
  s.programmIni("");
  const StartBericht& b = s.starten();
  ASSERT_TRUE(b.gestartet());
  EXPECT_TRUE(b.warnungen.empty());
  EXPECT_TRUE(b.fehler.empty());
  EXPECT_TRUE(s.fakes.dialogs.transcript.empty());

  const LohnFall& f = s.f();
  EXPECT_EQ(f.AktSteuerklasse, 3);
  EXPECT_TRUE(s.form().Steuerklasse.isSelected(3));
  EXPECT_EQ(f.KinderfreibetragZahl, 0.0f);
  EXPECT_TRUE(s.form().Kinder.isSelected(0));
  EXPECT_EQ(f.Neuland, 0);
  EXPECT_EQ(f.BundeslandIndex, 6);           // Niedersachsen
  EXPECT_EQ(f.KirchensteuerHebesatz, 9.0f);  // the state's rate
  EXPECT_EQ(f.KirchensteuersatzPauschal, 6.0f);
  EXPECT_EQ(f.KammerbeitragSatz, 0.0f);
  EXPECT_EQ(f.BesondereTabelle, 0);
  EXPECT_EQ(f.SVPflicht, 1);
  EXPECT_EQ(f.SVAutomatik, 3);
  EXPECT_EQ(f.KnappschaftVersichert, 0);
  EXPECT_EQ(f.KVSatz, 14.6f);
  EXPECT_EQ(f.KVZusatzSatz, 0.0f);
  EXPECT_EQ(f.FaktorKlasse4, 1.0);
  // The class-IV factor 1.0 is shown with three decimals and a comma.
  EXPECT_EQ(s.form().Faktorverf.text(), "1,000");
  EXPECT_EQ(f.OhneWarnungen, 0);
  EXPECT_EQ(f.EURStattZeichen, 0);
  EXPECT_EQ(f.InsolvenzumlageBefreit, 1);
  EXPECT_EQ(f.BGGrenze, 144000.0f);
  EXPECT_EQ(f.BruttoMonat, 0.0);
  EXPECT_EQ(f.MinijobSchalter[1], -1);
  EXPECT_EQ(f.GleitzoneAnwenden, -1);

  const LohnStartwerte& w = s.host->startwerte();
  EXPECT_EQ(w.IniPfad, s.programmIni().string());
  EXPECT_EQ(s.form().RechnerTitel, "ZQ  Brevanto ");
  // The window title adds the clock's year and "[Neue Datei]" to the calculator title.
  EXPECT_EQ(s.form().Fenstertitel, "ZQ  Brevanto 2026 [Neue Datei]");
  EXPECT_TRUE(w.mnuTorte);
  EXPECT_TRUE(s.z().grafik.RMChartX1Sichtbar);
  EXPECT_TRUE(w.mnuuhr);
  EXPECT_TRUE(w.mnuwechsel);
  EXPECT_FALSE(w.mnuLAZwegSichtbar);
  EXPECT_EQ(w.aktuellerDrucker, "Büro");
  // The weekday and date come from the injected clock: 10 March 2026 is a Tuesday.
  EXPECT_EQ(w.Wota, "Dienstag");
  EXPECT_EQ(w.Bezeichnung23, "10.03.2026");
  EXPECT_EQ(w.Bezeichnung26, "34.00");

  const RechnerDaten& d = s.host->rechnerDaten();
  EXPECT_EQ(d.ID, "1");
  EXPECT_EQ(d.Command1, "Arbeitgeber");
  EXPECT_EQ(d.Bezeichnung16, "Auszahlung:");
  EXPECT_TRUE(d.NettoESichtbar);
  EXPECT_FALSE(d.NettoPSichtbar);
  // Without a documents folder the data folder is "Daten" under the program folder.
  EXPECT_EQ(d.Datenordner, (s.umgebung.orte.Programmordner / "Daten").string());
  // Each loader run resets after New, and start-up resets once more.
  EXPECT_EQ(d.zuruecksetzungen, 5);
}

// Profiles go into the documents folder by default; a folder the settings
// name stays theirs.
TEST(StartEinstellungen, ProfilesDefaultToTheDocumentsFolder) {
  {
    // Setting a documents folder moves the data and case folders into a subfolder of it, which
    // start-up does not create.
    StartFall s;
    s.umgebung.orte.Dokumentenordner = s.wurzel / "Dokumente";
    ASSERT_TRUE(s.starten().gestartet());
    EXPECT_EQ(s.host->rechnerDaten().Datenordner, (s.wurzel / "Dokumente" / "Merovant").string());
    EXPECT_EQ(s.host->startwerte().Falleordner, (s.wurzel / "Dokumente" / "Merovant").string());
    EXPECT_FALSE(std::filesystem::exists(s.wurzel / "Dokumente")) << "made by the first save, not by the start";
  }
  {
    StartFall s;
    s.umgebung.orte.Dokumentenordner = s.wurzel / "Dokumente";
    // A Daten entry under [Ordner] wins over the documents folder and is used as written, trailing
    // slash included.
    s.programmIni("[Ordner]\nDaten=/srv/profile/\n");
    ASSERT_TRUE(s.starten().gestartet());
    EXPECT_EQ(s.host->rechnerDaten().Datenordner, "/srv/profile/");
  }
}

// Each unreadable value gives one warning with its section and key and falls back to its default.
// The warnings follow the order start-up reads them, not the order of the file. Torte=0 and
// Wechsel=0 are valid and give no warning, but they switch their menus off.
TEST(StartEinstellungen, MalformedValuesFallBackWithOneWarningEach) {
  StartFall s;
  s.programmIni(
      "[Farben]\nAuswahl=blau\n"
      "[Starteinstellungen]\nSteuerklasse=\nForm=rund\nTorte=0\n"
      "[Warnungen]\nAG=x\nWechsel=0\n"
      "[Randeinstellung]\nFontsize=groß\n");
  const StartBericht& b = s.starten();
  ASSERT_TRUE(b.gestartet());
  std::vector<std::string> schluessel;
  for (const EinstellungsWarnung& w : b.warnungen) schluessel.push_back(w.abschnitt + "/" + w.schluessel);
  EXPECT_EQ(schluessel, (std::vector<std::string>{"Farben/Auswahl", "Randeinstellung/Fontsize", "Warnungen/AG",
                                                  "Starteinstellungen/Form"}));
  // An empty "Steuerklasse" reads as "0", which no class is: the default class.
  EXPECT_EQ(s.f().AktSteuerklasse, 3);
  // Colour scheme 0 and print font size 11 are the defaults that replace "blau" and "groß".
  EXPECT_EQ(s.z().grafik.Farbschema, 0);
  EXPECT_EQ(s.host->einstellungen().DruckSchriftgroesse, 11);
  EXPECT_EQ(s.host->startwerte().AGEffektAus, 0);
  EXPECT_EQ(s.host->startwerte().DiagrammForm, 0);
  EXPECT_FALSE(s.host->startwerte().mnuTorte);
  // The banknote menu stays on when the pie menu is off. Wechsel=0 clears both the menu and the
  // conversion on currency change.
  EXPECT_TRUE(s.host->startwerte().mnuBanknote);
  EXPECT_FALSE(s.host->startwerte().mnuwechsel);
  EXPECT_EQ(s.z().merker.UmrechnungBeiWaehrungswechsel, 0);
}

TEST(StartEinstellungen, StartValuesReachTheCase) {
  StartFall s;
  // Both a point and a comma are read as the decimal separator: "1.5" children, the "2,9" add-on
  // rate, and "1.1" and "0,24" for the levies.
  s.programmIni(
      "[Starteinstellungen]\nSteuerklasse=1\nKinderfreibeträge=1.5\nKirchensteuerpflicht=0\nNeuland=1\nLand=3\n"
      "KVZusatzB=2,9\nInsolvenzumlage=0\n"
      "[Arbeitgeber]\nU1=1.1\nU2=0,24\nBGG=1,3\n");
  ASSERT_TRUE(s.starten().gestartet());
  const LohnFall& f = s.f();
  EXPECT_EQ(f.AktSteuerklasse, 1);
  EXPECT_EQ(f.KinderfreibetragZahl, 1.5f);
  // The children list steps by halves from 0, so 1.5 is index 3.
  EXPECT_TRUE(s.form().Kinder.isSelected(3));
  // Kirchensteuerpflicht=0 sets the rate to 0 instead of the state's 9.
  EXPECT_EQ(f.KirchensteuerHebesatz, 0.0f);
  EXPECT_EQ(f.Neuland, 1);
  EXPECT_EQ(f.BundeslandIndex, 3);  // Sachsen
  EXPECT_EQ(f.BBGLaendergruppeKV, 1);
  // The flat church-tax rate follows the state: 5 for Sachsen here, 6 by default.
  EXPECT_EQ(f.KirchensteuersatzPauschal, 5.0f);
  EXPECT_EQ(f.KVZusatzSatz, 2.9f);
  EXPECT_EQ(s.form().KVPLUSCmb.text(), "2,9");
  EXPECT_EQ(f.InsolvenzumlageBefreit, 0);
  EXPECT_DOUBLE_EQ(f.UmlageU1Satz, 1.1);
  EXPECT_DOUBLE_EQ(f.UmlageU2Satz, 0.24);
  EXPECT_DOUBLE_EQ(f.BerufsgenossenschaftSatz, 1.3);
}

// Before 2009 the preset health rate counts; one above 30 % is refused by
// each of the two loader runs.
TEST(StartEinstellungen, PresetHealthRateAboveThirtyIsReportedTwice) {
  StartFall s;
  // In May 2008 the preset health rate still counts. Each of the two loader runs refuses 30.5 with
  // a "GKV-Beitragssatz" message, so it shows twice, and the text gives the rate with a comma.
  s.fakes.clock.current.date = {2008, 5, 2};
  s.programmIni("[folgender Zeitraum]\nKVB=30,5\n");
  ASSERT_TRUE(s.starten().gestartet());
  const auto titel = s.titel();
  EXPECT_EQ(std::count(titel.begin(), titel.end(), "GKV-Beitragssatz"), 2);
  EXPECT_NE(s.fakes.dialogs.messages.front().text.find("mit 30,5% zu groß!"), std::string::npos);
}

TEST(StartEinstellungen, RememberedPrinterIsChosenOnlyWhenItExists) {
  struct Fall {
    const char* drucker;
    const char* erwartet;
  };
  // The remembered printer is taken only on an exact, case-sensitive name. "Weg" and "pdf" fall
  // back to "Büro".
  for (const Fall fall : {Fall{"PDF", "PDF"}, Fall{"Weg", "Büro"}, Fall{"pdf", "Büro"}}) {
    SCOPED_TRACE(fall.drucker);
    StartFall s;
    s.programmIni(std::string("[Starteinstellungen]\nDruckermerken=1\nDrucker=") + fall.drucker + "\n");
    ASSERT_TRUE(s.starten().gestartet());
    EXPECT_EQ(s.host->startwerte().aktuellerDrucker, fall.erwartet);
  }
}

// --- Locale ---------------------------------------------------------------------------

TEST(StartGebietsschema, EqualSeparatorsEndTheProgram) {
  struct Fall {
    const char* dezimal;
    const char* tausender;
    bool gestartet;
  };
  // Start-up goes on only when the decimal and thousands separators differ.
  for (const Fall fall : {Fall{",", ".", true}, Fall{".", ",", true}, Fall{",", ",", false}, Fall{".", ".", false}}) {
    SCOPED_TRACE(std::string(fall.dezimal) + fall.tausender);
    StartFall s;
    s.umgebung.zahltrenner = {fall.dezimal, fall.tausender};
    // bauen() runs before starten() so that the host exists and can be asked about loading after a
    // refused start.
    const StartBericht& b = s.bauen().starten();
    EXPECT_EQ(b.gestartet(), fall.gestartet);
    EXPECT_EQ(s.host->geladen(), fall.gestartet);
    if (fall.gestartet) continue;
    // Equal separators end start-up with Zahltrenner and one critical message titled "Abbruch"
    // that names both characters.
    EXPECT_EQ(b.abbruch, StartAbbruch::Zahltrenner);
    ASSERT_EQ(s.fakes.dialogs.messages.size(), 1u);
    const MessageRequest& m = s.fakes.dialogs.messages[0];
    EXPECT_EQ(m.title, "Abbruch");
    EXPECT_EQ(m.icon, MessageIcon::Critical);
    EXPECT_NE(m.text.find("Dezimaltrennzeichen ist \"" + std::string(fall.dezimal) + "\"\n"), std::string::npos);
    EXPECT_NE(m.text.find("ist auch \"" + std::string(fall.tausender) + "\"\n"), std::string::npos);
    EXPECT_NE(m.text.find("stören!\n\nDezimaltrennzeichen"), std::string::npos);
    EXPECT_NE(m.text.find("Punkt!\n\nDas Programm wird abgebrochen!"), std::string::npos);
  }
}

// --- Start password ---------------------------------------------------------------------

TEST(StartPasswort, RightWrongEmptyAndCancelled) {
  // Scrambled with the key 1, 2, 3: "Geheim" is stored as "Fgkdkn".
  const char* datei = "[Passwort]\nPass=Fgkdkn\nSchluessel=1,2,3\n";
  struct Fall {
    const char* name;
    std::optional<std::string> eingabe;
    StartAbbruch abbruch;
    bool meldung;
  };
  // The inputs are the right one, a case change, one extra character, an empty input and a
  // cancelled dialog (nullopt). Empty and cancelled both give PasswortLeer with no message.
  const Fall faelle[] = {
      {"richtig", "Geheim", StartAbbruch::Keiner, false},
      {"falsch", "geheim", StartAbbruch::PasswortFalsch, true},
      {"laenger", "Geheim1", StartAbbruch::PasswortFalsch, true},
      {"leer", "", StartAbbruch::PasswortLeer, false},
      {"abgebrochen", std::nullopt, StartAbbruch::PasswortLeer, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    StartFall s;
    s.programmIni(datei);
    s.fakes.dialogs.inputs.push_back(fall.eingabe);
    const StartBericht& b = s.bauen().starten();
    EXPECT_EQ(b.abbruch, fall.abbruch);
    EXPECT_EQ(s.host->geladen(), fall.abbruch == StartAbbruch::Keiner);
    // Each case asks exactly once, through a masked password input.
    ASSERT_EQ(s.fakes.dialogs.inputRequests.size(), 1u);
    EXPECT_TRUE(s.fakes.dialogs.inputRequests[0].password);
    EXPECT_EQ(s.fakes.dialogs.messages.size(), fall.meldung ? 1u : 0u);
    if (fall.meldung) {
      EXPECT_EQ(s.fakes.dialogs.messages[0].title, "Paßwort erforderlich");
      EXPECT_EQ(s.fakes.dialogs.messages[0].text,
                "Das Paßwort ist falsch.\nSie sind nicht berechtigt, das Programm zu nutzen!");
    }
    // The password appears nowhere: not in what was shown, not in the report.
    for (const std::string& zeile : s.fakes.dialogs.transcript) EXPECT_EQ(zeile.find("Geheim"), std::string::npos);
    for (const std::string& zeile : b.fehler) EXPECT_EQ(zeile.find("Geheim"), std::string::npos);
    // Nor may any warning carry the stored form of the password.
    for (const EinstellungsWarnung& w : b.warnungen) EXPECT_EQ(w.text.find("Fgkdkn"), std::string::npos);
  }
}

TEST(StartPasswort, HashedFormOpensOnlyWithItsPassword) {
  // The hashed form opens with its own password and gives PasswortFalsch for any other. Either way
  // the file keeps the hash unchanged.
  const std::optional<std::string> hash = rules::PasswortHashen("Sommer 2026");
  ASSERT_TRUE(hash);
  for (const auto& [eingabe, abbruch] : std::vector<std::pair<std::string, StartAbbruch>>{
           {"Sommer 2026", StartAbbruch::Keiner}, {"Sommer 2025", StartAbbruch::PasswortFalsch}}) {
    StartFall s;
    s.programmIni("[Passwort]\nPass=" + *hash + "\n");
    s.fakes.dialogs.inputs.push_back(eingabe);
    EXPECT_EQ(s.bauen().starten().abbruch, abbruch) << eingabe;
    // The stored form stays as it was.
    EXPECT_EQ(readIniString(s.programmIni(), "Passwort", "Pass", "", MaxChars{255}), *hash);
  }
}

TEST(StartPasswort, OldFormThatLostABlankOpensAndBecomesAHash) {
  // "Geheim3" scrambles under the built-in key to a text that the settings
  // file gives back shorter (a blank or quotes at its edge).
  const std::string roh = rules::TextVerschleiern("Geheim3");
  // This precondition makes sure the text read back really is shorter than the scrambled form, so
  // the case is not a plain old-form match.
  ASSERT_NE(rules::AlsGelesenerWert(roh, rules::kAltformLaenge), roh);
  StartFall s;
  // cp1252::toUtf8 writes the scrambled bytes into the file as UTF-8 text.
  s.programmIni("[Passwort]\nPass=" + cp1252::toUtf8(roh) + "\n");
  s.fakes.dialogs.inputs.push_back(std::string("Geheim3"));
  // After this start the file holds a hash, and StartpasswortPasst accepts it with the standard
  // key.
  ASSERT_EQ(s.bauen().starten().abbruch, StartAbbruch::Keiner);
  const std::string neu = readIniString(s.programmIni(), "Passwort", "Pass", "", MaxChars{255});
  EXPECT_TRUE(rules::IstPasswortHash(neu));
  EXPECT_TRUE(rules::StartpasswortPasst("Geheim3", neu, rules::VerschleierSchluessel::Standard()));
  // The next start opens with the hash.
  StartFall danach;
  danach.programmIni("[Passwort]\nPass=" + neu + "\n");
  danach.fakes.dialogs.inputs.push_back(std::string("Geheim3"));
  EXPECT_EQ(danach.bauen().starten().abbruch, StartAbbruch::Keiner);
}

// Without a [Passwort] section no input is asked for.
TEST(StartPasswort, NoPasswordAsksNothing) {
  StartFall s;
  ASSERT_TRUE(s.starten().gestartet());
  EXPECT_TRUE(s.fakes.dialogs.inputRequests.empty());
}

// --- State after start-up -----------------------------------------------------------------

TEST(StartZustand, ReadyAndUnchangedWithValidPanels) {
  StartFall s;
  s.programmIni("[Starteinstellungen]\nSteuerklasse=1\n");
  const StartBericht& b = s.starten();
  ASSERT_TRUE(b.gestartet());
  // After start-up the first calculation has run, LohnBereit is 1 and the case is unchanged.
  EXPECT_EQ(b.ersteBerechnung.status, LaufStatus::Berechnet);
  EXPECT_EQ(s.z().merker.LohnBereit, 1);
  EXPECT_EQ(s.f().DatenGeaendert, 0);
  EXPECT_EQ(s.z().merker.HinweisDez2015Gezeigt, 0);
  // Start-up is still running while the settings dialog opens hidden.
  EXPECT_EQ(s.verborgenGeoeffnet, 3);
  // All three hidden openings happen before start-up sets LohnBereit, so each sees 0.
  EXPECT_EQ(s.lohnBereitBeimOeffnen, (std::vector<int>{0, 0, 0}));

  // The panels hold the result of the start values: another run on them
  // changes nothing.
  const Rechenergebnis nachStart = s.z().ergebnis;
  EXPECT_EQ(nachStart.ErgebnisNetto.Text, "0,00  €");
  EXPECT_EQ(nachStart.ErgebnisBrutto.Text, "0,00  €");
  // A new run on unchanged inputs must give the same text and value in each panel and leave
  // DatenGeaendert at 0.
  EXPECT_EQ(s.form().JetztBerechnen().status, LaufStatus::Berechnet);
  const Rechenergebnis wieder = s.z().ergebnis;
  for (const auto& [vorher, nachher] :
       {std::pair{nachStart.ErgebnisLohnsteuer, wieder.ErgebnisLohnsteuer}, std::pair{nachStart.ErgebnisKVAN, wieder.ErgebnisKVAN},
        std::pair{nachStart.ErgebnisNetto, wieder.ErgebnisNetto}, std::pair{nachStart.ErgebnisPersonalkosten, wieder.ErgebnisPersonalkosten}}) {
    EXPECT_EQ(vorher.Text, nachher.Text);
    EXPECT_EQ(vorher.Wert, nachher.Wert);
  }
  EXPECT_EQ(s.f().DatenGeaendert, 0);
}

// The first pass on a started engine computes from the start values and the pass's inputs.
TEST(StartZustand, FirstPassAfterStartMatchesTheOfficialWageTax) {
  StartFall s;
  s.programmIni("[Starteinstellungen]\nSteuerklasse=1\nKVZusatzB=2,9\n");
  ASSERT_TRUE(s.starten().gestartet());
  // R0557 of the reference table: October 2026, class I, 6167.82 €, church tax.
  s.f().RechenMonat = 10;
  // The month is set both in the case and in the month control. The gross goes in as 6167 euros in
  // one field and 82 cents in the other, and each entry starts a run.
  s.form().Monatsgeber.setValue(10);
  s.form().GeldEingabe.setValue(6167);
  s.form().PfgEingabe.setValue(82);
  EXPECT_EQ(s.z().ergebnis.ErgebnisLohnsteuer.Wert, 1144.91);
  EXPECT_EQ(s.z().ergebnis.ErgebnisSoli.Wert, 0.0);
  // Worked example: 9 % of the wage tax of 1144.91 is 103.0419, shown as 103.04.
  EXPECT_EQ(s.z().ergebnis.ErgebnisKirchensteuer.Wert, 103.04);
  EXPECT_EQ(s.f().DatenGeaendert, 1);
}

struct Pflegefall {
  const char* name;
  Date heute;
  float zuschlag;
  bool kinderSichtbar;
  int kindercode;
};

// Each Pflegefall gives a clock date, the care surcharge, the visibility of the children box and
// the child code expected after start-up.
class StartPflege : public ::testing::TestWithParam<Pflegefall> {};

// The care data agree with each other: the surcharge of the period, the
// children box only from July 2023, the child code of a parent.
TEST_P(StartPflege, CareDataAgreeAfterStart) {
  // The calculation month is the clock's previous month. A clock on 20 July 2023 therefore
  // computes June 2023 with a 0.35 surcharge and no children box, while 1 August 2023 computes
  // July with the box shown.
  const Pflegefall& p = GetParam();
  StartFall s;
  s.fakes.clock.current.date = p.heute;
  ASSERT_TRUE(s.starten().gestartet());
  const LohnFall& f = s.f();
  EXPECT_EQ(f.PVKinderlos, 0);
  EXPECT_EQ(s.form().PVP.value(), 0);
  EXPECT_EQ(f.PVElternteil, 1);
  EXPECT_EQ(f.PVKinderzahl, 0);
  EXPECT_EQ(f.PVKindercode, p.kindercode);
  // The surcharge is compared as an exact float against the row.
  EXPECT_EQ(f.PVZuschlagAN, p.zuschlag);
  EXPECT_EQ(s.form().PflegeKinderCmb.visible(), p.kinderSichtbar);
  EXPECT_EQ(s.form().PflegeKinderCmb.text(), "0");
}

INSTANTIATE_TEST_SUITE_P(Pflege, StartPflege,
                         ::testing::Values(Pflegefall{"Jahr2004", {2004, 5, 1}, 0.0f, false, 1},
                                           Pflegefall{"Jahr2015", {2015, 5, 1}, 0.25f, false, 1},
                                           Pflegefall{"Juni2023", {2023, 7, 20}, 0.35f, false, 1},
                                           Pflegefall{"Juli2023", {2023, 8, 1}, 0.0f, true, 1},
                                           Pflegefall{"Jahr2026", {2026, 3, 10}, 0.0f, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mv::engine::test
