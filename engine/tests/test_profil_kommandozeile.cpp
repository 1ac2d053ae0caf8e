// A profile named on the command line, read during start-up.
#include "engine/profil_kommandozeile.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/tests/start_fall.h"
#include "fall/einkommensprofil.h"

namespace mv::engine::test {
namespace {

using fall::Einkommensprofil;

// Table of how StartDateiAusKommandozeile picks the start file from the argument words. No word,
// an empty word or the switch alone gives none. A leading /N or /n switch is dropped, and
// surrounding double quotes are removed. Paths that merely begin with /n, such as /net or /nfs,
// stay whole, and letter case is kept.
TEST(StartDatei, CommandLineRule) {
  // A path of over 200 characters shows that the returned name is not cut to any length limit.
  const std::string lang = "/home/anna/" + std::string(200, 'x') + "/Meier.ein";
  struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    std::optional<std::string> datei;
  };
  const Fall faelle[] = {
      {"keine", {}, std::nullopt},
      {"pfad", {"/home/anna/Meier.ein"}, "/home/anna/Meier.ein"},
      {"schalterN", {"/N", "/home/anna/Meier.ein"}, "/home/anna/Meier.ein"},
      {"schalterKlein", {"/n", "Meier.ein"}, "Meier.ein"},
      {"nurSchalter", {"/N"}, std::nullopt},
      // A Linux path that begins like the switch stays whole.
      {"netzpfad", {"/net/daten/Meier.ein"}, "/net/daten/Meier.ein"},
      {"nfsKlein", {"/nfs/Meier.ein"}, "/nfs/Meier.ein"},
      {"inAnfuehrung", {"\"/home/anna/Meine Daten/Meier.ein\""}, "/home/anna/Meine Daten/Meier.ein"},
      {"grossGeschrieben", {"/home/anna/MEIER.EIN"}, "/home/anna/MEIER.EIN"},
      {"ueberlang", {lang}, lang},
      {"leer", {""}, std::nullopt},
  };
  for (const Fall& fall : faelle) {
    // Every row shares one EXPECT, so the trace names the row that failed.
    SCOPED_TRACE(fall.name);
    EXPECT_EQ(StartDateiAusKommandozeile(fall.argumente), fall.datei);
  }
}

// LangerName keeps an absolute path unchanged and makes a bare name absolute while keeping the
// same file name at its end.
TEST(StartDatei, LongNameIsAbsolute) {
  EXPECT_EQ(LangerName("/home/anna/Meier.ein"), "/home/anna/Meier.ein");
  const std::string relativ = LangerName("Meier.ein");
  EXPECT_TRUE(std::filesystem::path(relativ).is_absolute());
  EXPECT_EQ(std::filesystem::path(relativ).filename(), "Meier.ein");
}

// Case R0557 of the official reference table: October 2026, class I,
// 6167.82 €, church tax at 9 % (Niedersachsen), 2.9 % add-on health rate,
// a parent without children under 25.
Einkommensprofil R0557() {
  Einkommensprofil p;
  p.Monatsbrutto = Currency::fromDouble(6167.82);
  p.AktSteuerklasse = 1;
  p.KirchensteuerHebesatz = 9;
  p.KirchensteuersatzPauschal = 6;
  p.PVSachsen = 1;
  p.BundeslandIndex = 6;
  p.RVSatz = 18.6f;
  p.AVSatz = 2.6f;
  p.PVSatz = 3.6f;
  p.KVSatz = 14.6f;
  p.KVZusatzSatz = 2.9f;
  p.SVPflicht = 1;
  p.SVAutomatik = 3;
  // Jahrescode is the year minus 1900, so 126 is 2026; MonatText must name the same month and
  // year, since the form's month caption is checked against it.
  p.Jahrescode = 126;
  p.RechenMonat = 10;
  p.MonatText = "10-2026";
  p.SoliSatz = 5.5f;
  p.GeringGrenze = 603;
  p.PVKindercode = 1;
  p.FaktorKlasse4 = 1;
  p.InsolvenzumlageBefreit = 1;
  // ID and comment text reappear in the calculator data after loading, which proves the whole
  // record was applied.
  p.ProfilID = "4711";
  p.Kommentartext = "Referenzfall";
  p.DruckUmfang = {1, 0};
  p.GleitzoneAnwenden = -1;
  p.MinijobSchalter = {0, -1};
  p.SteuerfreiName = "davon steuerfrei im Monat:";
  p.AbzugName1 = "Netto-Be-/Abzug 1:";
  p.AbzugName2 = "Netto-Be-/Abzug 2:";
  p.AbzugName3 = "Netto-Be-/Abzug 3:";
  p.Formatkennung = "33";
  return p;
}

// Start fixture with helpers: files are written under the fixture's folder, and mit sets the
// command line and then runs the start-up once, returning its report.
struct ProfilStart : StartFall {
  std::filesystem::path schreiben(const std::string& name, const Einkommensprofil& p) {
    const auto pfad = wurzel / name;
    // Writes through the real profile writer, so the file has the current layout; schreibenText
    // instead writes raw text for damaged or older layouts.
    EXPECT_TRUE(fall::ProfilSchreiben(pfad, p).ok);
    return pfad;
  }
  std::filesystem::path schreibenText(const std::string& name, const std::string& text) {
    const auto pfad = wurzel / name;
    mv::testing::writeBytes(pfad, text);
    return pfad;
  }
  const StartBericht& mit(std::vector<std::string> argumente) {
    umgebung.kommandozeile = std::move(argumente);
    return starten();
  }
};

TEST(StartProfil, ReadsTheProfileAndComputesItsOfficialResult) {
  ProfilStart s;
  // Starts from an empty program settings file, whose path is read again at the end to check the
  // recent-files entry.
  s.programmIni("");
  const auto pfad = s.schreiben("r0557.ein", R0557());
  const StartBericht& b = s.mit({pfad.string()});
  ASSERT_TRUE(b.gestartet());
  EXPECT_EQ(b.profil, "gelesen: " + pfad.string());
  EXPECT_TRUE(b.fehler.empty());
  EXPECT_TRUE(s.fakes.dialogs.transcript.empty());

  // Loading must leave the case unchanged and not still loading, with the calculation ready;
  // otherwise a later close would ask to save.
  const LohnZustand& z = s.z();
  EXPECT_EQ(z.fall.Jahrescode, 126);
  EXPECT_EQ(z.fall.RechenMonat, 10);
  EXPECT_EQ(z.fall.AktSteuerklasse, 1);
  EXPECT_EQ(z.fall.KVZusatzSatz, 2.9f);
  EXPECT_EQ(z.ergebnis.ErgebnisBrutto.Text, "6.167,82  €");
  EXPECT_EQ(z.ergebnis.ErgebnisLohnsteuer.Wert, 1144.91);
  EXPECT_EQ(z.ergebnis.ErgebnisSoli.Wert, 0.0);
  // 103.04 is 9 % of 1144.91 (103.0419, cut to cents).
  EXPECT_EQ(z.ergebnis.ErgebnisKirchensteuer.Wert, 103.04);
  EXPECT_EQ(z.fall.DatenGeaendert, 0);
  EXPECT_EQ(z.fall.ProfilWirdGeladen, 0);
  EXPECT_EQ(z.merker.LohnBereit, 1);

  const RechnerDaten& d = s.host->rechnerDaten();
  EXPECT_EQ(s.form().DateiTitel, "r0557.ein");
  EXPECT_EQ(s.form().Fenstertitel, "ZQ  Brevanto 2026 [r0557.ein]");
  EXPECT_EQ(d.DateiPfad, pfad.string());
  // The data folder is the profile's folder with a trailing slash.
  EXPECT_EQ(d.Datenordner, s.wurzel.path().string() + "/");
  EXPECT_EQ(d.ID, "4711");
  EXPECT_EQ(d.Kommentartext, "Referenzfall");
  EXPECT_TRUE(d.SpeichernAktiv);
  EXPECT_EQ(s.form().Monat.caption(), "10-2026");
  // The profile goes to the top of the recent files, in the settings file too.
  EXPECT_EQ(d.ZuletztDateien[0], pfad.string());
  EXPECT_EQ(IniFile::load(s.programmIni()).read("Dateien", "1", "", MaxChars{1000}), pfad.string());
}

// The switch before the path and an upper-case extension still count as a profile, and the file
// title keeps the case as written.
TEST(StartProfil, SwitchBeforeThePathAndUpperCaseExtension) {
  ProfilStart s;
  const auto pfad = s.schreiben("MEIER.EIN", R0557());
  const StartBericht& b = s.mit({"/N", pfad.string()});
  EXPECT_EQ(b.profil, "gelesen: " + pfad.string());
  EXPECT_EQ(s.form().DateiTitel, "MEIER.EIN");
  EXPECT_EQ(s.z().ergebnis.ErgebnisLohnsteuer.Wert, 1144.91);
}

// Nothing the profile holds is applied; the case is that of New.
void WieNeu(ProfilStart& s) {
  // Month 2 and a zero gross are the values of a new case; the empty first recent-file slot shows
  // the rejected path was never recorded.
  EXPECT_EQ(s.z().fall.RechenMonat, 2);
  EXPECT_EQ(s.z().ergebnis.ErgebnisBrutto.Text, "0,00  €");
  EXPECT_EQ(s.form().DateiTitel, "Neue Datei");
  EXPECT_EQ(s.host->rechnerDaten().DateiPfad, "");
  EXPECT_EQ(s.host->rechnerDaten().ZuletztDateien[0], "");
  EXPECT_EQ(s.z().fall.DatenGeaendert, 0);
  EXPECT_EQ(s.z().fall.ProfilWirdGeladen, 0);
  EXPECT_EQ(s.z().merker.LohnBereit, 1);
}

// The content is a valid profile, but a name without the profile extension is passed over: no
// dialog and an empty report entry.
TEST(StartProfil, AFileThatIsNoProfileIsIgnoredSilently) {
  ProfilStart s;
  const auto pfad = s.schreiben("r0557.txt", R0557());
  const StartBericht& b = s.mit({pfad.string()});
  ASSERT_TRUE(b.gestartet());
  EXPECT_EQ(b.profil, "");
  EXPECT_TRUE(s.fakes.dialogs.transcript.empty());
  WieNeu(s);
}

TEST(StartProfil, AMissingFileIsReportedAndChangesNothing) {
  ProfilStart s;
  // A missing profile gives exactly one dialog titled "Datei öffnen", whose text equals the
  // report's profile entry.
  const StartBericht& b = s.mit({(s.wurzel / "fehlt.ein").string()});
  ASSERT_TRUE(b.gestartet());
  EXPECT_NE(b.profil, "");
  ASSERT_EQ(s.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.fakes.dialogs.messages[0].title, "Datei öffnen");
  EXPECT_EQ(s.fakes.dialogs.messages[0].text, b.profil);
  WieNeu(s);
}

TEST(StartProfil, DamagedFilesAreReportedAndReset) {
  const std::string text = fall::ProfilText(R0557());
  // Guarantees the text starts with the 7-character gross followed by a comma, so substr(7) keeps
  // that comma and the rest, and the 13-character prefix below replaces only the gross field.
  ASSERT_EQ(text.rfind("6167.82,", 0), 0u);
  Einkommensprofil jahr = R0557();
  // Year code 130 and tax class 7 each must trigger the validity message.
  jahr.Jahrescode = 130;
  Einkommensprofil klasse = R0557();
  klasse.AktSteuerklasse = 7;
  struct Fall {
    const char* name;
    std::string inhalt;
    const char* meldung;
  };
  const Fall faelle[] = {
      // A gross field of 13 characters.
      {"brutto", "6167.82000001" + text.substr(7),
       "Kann Datei nicht öffnen! Daten korrupt! Brutto eingelesen mit 6167.82000001. Setze Werte zurück!\n"
       "Bitte Daten im aktuellen Format neu speichern!"},
      {"jahr", fall::ProfilText(jahr), "Jahr, Monat oder Steuerklasse sind ungültig"},
      {"klasse", fall::ProfilText(klasse), "Jahr, Monat oder Steuerklasse sind ungültig"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ProfilStart s;
    const auto pfad = s.schreibenText("kaputt.ein", fall.inhalt);
    const StartBericht& b = s.mit({pfad.string()});
    ASSERT_TRUE(b.gestartet());
    ASSERT_EQ(s.fakes.dialogs.messages.size(), 1u);
    EXPECT_EQ(s.fakes.dialogs.messages[0].title, "Abbruch");
    // Matched with find because the dialog text may hold more than the expected message.
    EXPECT_NE(s.fakes.dialogs.messages[0].text.find(fall.meldung), std::string::npos);
    WieNeu(s);
  }
}

// A gross field of 12 characters is no damage.
TEST(StartProfil, TwelveCharacterGrossIsRead) {
  const std::string text = fall::ProfilText(R0557());
  ProfilStart s;
  // "6167.8200001" is 12 characters, one short of the damaged case, and still reads as 6.167,82 €.
  const auto pfad = s.schreibenText("zwoelf.ein", "6167.8200001" + text.substr(7));
  ASSERT_TRUE(s.mit({pfad.string()}).gestartet());
  EXPECT_TRUE(s.fakes.dialogs.transcript.empty());
  EXPECT_EQ(s.z().ergebnis.ErgebnisBrutto.Text, "6.167,82  €");
}

TEST(StartProfil, OlderLayoutsAreLeftToTheFileMenu) {
  // Record 1 alone, cut after field 89 (no string field holds a comma).
  const std::string text = fall::ProfilText(R0557());
  std::size_t ende = 0;
  // After each pass, ende points just past the next comma, so after 89 passes ende - 1 is the 89th
  // comma. For "a,b,c" with two passes, ende becomes 2 then 4, and substr(0, 3) is "a,b".
  for (int komma = 0; komma < 89; ++komma) ende = text.find(',', ende) + 1;
  ProfilStart s;
  // Keeps the first 89 fields and closes the record with CR LF, giving a file whose layout the
  // start-up refers to the file menu.
  const auto pfad = s.schreibenText("alt.ein", text.substr(0, ende - 1) + "\r\n");
  ASSERT_TRUE(s.mit({pfad.string()}).gestartet());
  ASSERT_EQ(s.fakes.dialogs.messages.size(), 1u);
  EXPECT_NE(s.fakes.dialogs.messages[0].text.find("älteren Format"), std::string::npos);
  WieNeu(s);
}

// The care-insurance child code: 0 is childless in every period.
TEST(StartProfil, ChildCodeZeroIsChildlessInEveryPeriod) {
  struct Fall {
    const char* name;
    int jahrescode;
    int monat;
    int code;
    int pvp;
    const char* kinder;
    float zuschlag;
  };
  // Columns: year code, month and child code in; the expected check box value, child count text
  // and employee care surcharge out. From July 2023, code 3 shows two children with -0.25, while
  // the parent rows before it still show "0" children with 0.35.
  const Fall faelle[] = {
      {"2022kinderlos", 122, 5, 0, 1, "0", 0.35f},
      {"2022Eltern", 122, 5, 1, 0, "0", 0.35f},
      {"Juni2023Eltern", 123, 6, 1, 0, "0", 0.35f},
      {"Juli2023ZweiKinder", 123, 7, 3, 0, "2", -0.25f},
      {"2026kinderlos", 126, 3, 0, 1, "0", 0.6f},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Einkommensprofil p = R0557();
    p.Jahrescode = fall.jahrescode;
    p.RechenMonat = fall.monat;
    p.PVKindercode = fall.code;
    ProfilStart s;
    const auto pfad = s.schreiben("pflege.ein", p);
    ASSERT_EQ(s.mit({pfad.string()}).profil, "gelesen: " + pfad.string());
    // The form's check box and the case flag must agree for every period.
    EXPECT_EQ(s.form().PVP.value(), fall.pvp);
    EXPECT_EQ(s.z().fall.PVKinderlos, fall.pvp);
    EXPECT_EQ(s.form().PflegeKinderCmb.text(), fall.kinder);
    EXPECT_EQ(s.z().fall.PVZuschlagAN, fall.zuschlag);
  }
}

}  // namespace
}  // namespace mv::engine::test
