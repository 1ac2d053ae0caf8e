// The income-profile import, the employee import and the value row on the
// clipboard, through the window models.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fall/einkommensprofil.h"
#include "fallablauf/mitarbeiter_import.h"
#include "fallablauf/tests/ablauf_umgebung.h"
#include "fall/wertereihe.h"

namespace mv::fallablauf {
namespace {

using mainwindow::Verdienst;

using testhilfe::Ablaufumgebung;
using testing::readBytes;
using testing::writeBytes;

// MEROVANT_SOURCE_DIR is a string literal joined to the relative path at compile time.
const std::filesystem::path kProfil = MEROVANT_SOURCE_DIR "/fall/tests/data/profil.ein";
const std::filesystem::path kMitarbeiter = MEROVANT_SOURCE_DIR "/fall/tests/data/mitarbeiter.nla";

// Like the other test files' helper: it parses without a check, so only valid amount texts belong
// here.
Currency C(const char* text) { return *Currency::parse(text); }

// Reads the fixture over a default profile. A failed read records a test failure with the reader's
// message and returns the default profile, so the caller still runs.
fall::Einkommensprofil Fixtureprofil() {
  const fall::ProfilGelesen r = fall::ProfilLesen(kProfil, fall::Einkommensprofil());
  EXPECT_TRUE(r.gelesen()) << r.meldung;
  return r.profil.value_or(fall::Einkommensprofil());
}

// Writes p into the run's temporary folder, queues that path as the next file dialog answer and
// runs the import. Each case therefore imports its own changed copy of the fixture.
bool profilImportieren(Ablaufumgebung& u, const fall::Einkommensprofil& p) {
  const auto pfad = u.ordner() / "profil.ein";
  EXPECT_TRUE(fall::ProfilSchreiben(pfad, p));
  u.dialogAntwort(pfad);
  return u.ablauf->ProfilImportieren();
}

// Splits on tabs and keeps empty fields: "a\t\tb" gives {"a", "", "b"}. The piece after the last
// tab is always added, so an empty line gives one empty column.
std::vector<std::string> Spalten(const std::string& zeile) {
  std::vector<std::string> s;
  std::size_t anfang = 0;
  for (std::size_t tab; (tab = zeile.find('\t', anfang)) != std::string::npos; anfang = tab + 1) {
    s.push_back(zeile.substr(anfang, tab - anfang));
  }
  s.push_back(zeile.substr(anfang));
  return s;
}

TEST(ProfilImport, TheFixtureFillsTheMainWindow) {
  Ablaufumgebung u;
  u.dialogAntwort(kProfil);
  ASSERT_TRUE(u.ablauf->ProfilImportieren()) << ::testing::PrintToString(u.meldungen());
  // calls[0] is the file dialog the import opened; nothing else asked for a file before it.
  const FileDialogRequest& dialog = u.fakes().files.calls[0].request;
  EXPECT_EQ(dialog.title, "Brevanto Dateiimport (OHNE BAV!)");
  EXPECT_EQ(dialog.filter, "Brevanto-Datei (*.ein)|*.ein|");
  EXPECT_TRUE(u.meldungen().empty());

  const Verdienst& v = u.v();
  EXPECT_EQ(v.Form.caption(), "ZQ Merovant - Verdienst [profil.ein]");
  EXPECT_EQ(v.KundenName.text(), "Anna Müller");
  EXPECT_EQ(v.StatusCash.listIndex(), 0);
  EXPECT_EQ(u.f().GeldwerterVorteilEingabe, 25.5f);
  EXPECT_EQ(u.f().VWLGesamtEingabe, C("40"));
  EXPECT_EQ(u.f().VWLAGAnteilEingabe, C("26.59"));
  EXPECT_EQ(v.Text3.text(), "100");  // 1200 a year
  EXPECT_EQ(v.Check1.value(), 1);
  EXPECT_EQ(u.f().KirchensteuerpflichtBausteine, 1);
  EXPECT_EQ(v.JahrCombo.text(), "2025");
  EXPECT_EQ(v.MonatCombo.text(), "Juli");
  // The gross holds the employer's VWL share (field 11 = 0): it is taken out.
  EXPECT_EQ(u.f().Basisentgelt, C("2973.41"));
  EXPECT_EQ(v.Combo1.text(), "4");
  EXPECT_EQ(u.f().StFaktor, 0.95);
  EXPECT_EQ(v.FaktorTxt.text(), "0,95");
  // Child code 2 in July 2025: a parent with one child counted.
  EXPECT_EQ(v.PVP.value(), 0);
  EXPECT_EQ(v.KinderCmb.text(), "1");
  EXPECT_EQ(v.Landgruppe.selected(), 1);
  EXPECT_EQ(v.Kombi1.text(), "Sachsen");
  EXPECT_EQ(v.Combo2.text(), "1,5");
  EXPECT_EQ(u.f().KVZusatzbeitrag, 2.5f);
  EXPECT_TRUE(v.KVPlusCmb.visible());
  EXPECT_EQ(v.GesamtKKB.caption(), "     = 17,10% = AG 8,550% +AN 8,550%");
  EXPECT_EQ(u.z().regeln.PrivatVersichert, 0);
  // The import leaves the case file's name alone.
  EXPECT_EQ(u.z().programm.FallDateiName, "");
}

TEST(ProfilImport, RefusedProfilesChangeNothing) {
  // Each row is a profile the import must refuse with exactly the named message and nothing else.
  const struct {
    const char* fall;
    const char* brutto;
    float einmal;
    const char* meldung;
  } faelle[] = {
      {"a one-off payment of one cent", "3000", 0.01f, fall::kEinmalzahlungMeldung.data()},
      {"a gross of exactly 450", "450", 0, fall::kNiedriglohnMeldung.data()},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    Ablaufumgebung u;
    fall::Einkommensprofil p = Fixtureprofil();
    p.Monatsbrutto = C(fall.brutto);
    p.EinmalzahlungMonat = fall.einmal;
    // Besides the refused value, a factor and the private flag are changed. The checks below then
    // show that nothing of the profile was applied before the refusal.
    p.FaktorKlasse4 = 0.8;
    p.PrivatVersichert = 1;
    const double faktor = u.f().StFaktor;
    const std::string titel = u.v().Form.caption();
    // Forced to 0 so that a refused import marking the case as changed would be seen.
    u.z().programm.DatenGeaendert = 0;
    EXPECT_FALSE(profilImportieren(u, p));
    EXPECT_EQ(u.meldungen(), std::vector<std::string>{fall.meldung});
    EXPECT_EQ(u.f().StFaktor, faktor);
    EXPECT_EQ(u.z().regeln.PrivatVersichert, 0);
    EXPECT_EQ(u.v().Form.caption(), titel);
    EXPECT_EQ(u.z().programm.DatenGeaendert, 0);
  }
}

TEST(ProfilImport, ADamagedProfileGivesTheReadErrorAndChangesNothing) {
  Ablaufumgebung u;
  std::string bytes = readBytes(kProfil);
  // Overwriting the first four bytes spoils the file's start, so the reader fails. The message
  // begins with kLesefehlerMeldung and may carry details after it.
  bytes.replace(0, 4, "viel");
  const auto pfad = u.ordner() / "kaputt.ein";
  writeBytes(pfad, bytes);
  u.dialogAntwort(pfad);
  const std::string vorher = u.v().KundenName.text();
  EXPECT_FALSE(u.ablauf->ProfilImportieren());
  ASSERT_EQ(u.meldungen().size(), 1u);
  EXPECT_TRUE(u.meldungen()[0].starts_with(fall::kLesefehlerMeldung)) << u.meldungen()[0];
  EXPECT_EQ(u.v().KundenName.text(), vorher);
}

// List values no box has make the profile damaged; before, the import went
// on and left the previous case's values in those boxes.
TEST(ProfilImport, ListValuesOutsideTheListsAreRefusedBeforeAnythingChanges) {
  // Each row puts one list value outside its list. The message must name the field in quotes,
  // followed by "liegt außerhalb".
  const struct {
    const char* fall;
    std::function<void(fall::Einkommensprofil&)> aendern;
    const char* feld;
  } faelle[] = {
      {"year code 200", [](fall::Einkommensprofil& p) { p.Jahrescode = 200; }, "Jahr"},
      {"month 40", [](fall::Einkommensprofil& p) { p.RechenMonat = 40; }, "Monat"},
      {"month 0", [](fall::Einkommensprofil& p) { p.RechenMonat = 0; }, "Monat"},
      {"class 99", [](fall::Einkommensprofil& p) { p.AktSteuerklasse = 99; }, "Steuerklasse"},
      {"region 7000", [](fall::Einkommensprofil& p) { p.Neuland = 7000; }, "Ländergruppe"},
      {"state 11 in the west", [](fall::Einkommensprofil& p) { p.Neuland = 0; p.BundeslandIndex = 11; }, "Bundesland"},
      {"children 99", [](fall::Einkommensprofil& p) { p.KinderfreibetragZahl = 99; }, "Kinderfreibeträge"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    Ablaufumgebung u;
    fall::Einkommensprofil p = Fixtureprofil();
    fall.aendern(p);
    // A marker in the name box: any field applied before the check would overwrite it.
    u.v().KundenName.setText("Vorher");
    const std::string titel = u.v().Form.caption();
    const int monat = u.v().MonatCombo.listIndex();
    u.z().programm.DatenGeaendert = 0;
    EXPECT_FALSE(profilImportieren(u, p));
    ASSERT_EQ(u.meldungen().size(), 1u);
    EXPECT_TRUE(u.meldungen()[0].starts_with(fall::kLesefehlerMeldung)) << u.meldungen()[0];
    EXPECT_NE(u.meldungen()[0].find(std::string("\"") + fall.feld + "\" liegt außerhalb"), std::string::npos)
        << u.meldungen()[0];
    EXPECT_EQ(u.v().KundenName.text(), "Vorher");
    EXPECT_EQ(u.v().MonatCombo.listIndex(), monat);
    EXPECT_EQ(u.v().Form.caption(), titel);
    // The refused file's path is not taken over into the case.
    EXPECT_EQ(u.n.DateiPfad, "");
    EXPECT_EQ(u.z().programm.DatenGeaendert, 0);
  }
}

TEST(ProfilImport, SpecialCasesOfStatusYearAndCareChildren) {
  // Plain function pointers; lambdas without captures convert to them.
  struct Fall {
    const char* fall;
    void (*aendern)(fall::Einkommensprofil&);
    void (*pruefen)(Ablaufumgebung&);
  };
  const Fall faelle[] = {
      {"low pay without the transition zone is an apprentice",
       [](fall::Einkommensprofil& p) {
         // Just above the 450 that the low-pay check refuses, so the import goes through. With no
         // VWL share and no transition zone, the status becomes the apprentice entry.
         p.Monatsbrutto = C("450.01");
         p.VWLArbeitgeberAnteil = 0;
         p.GleitzoneAnwenden = 0;
       },
       [](Ablaufumgebung& u) { EXPECT_EQ(u.v().StatusCash.text(), "Auszubildende"); }},
      {"no statutory rates at all is a managing partner, also at low pay",
       [](fall::Einkommensprofil& p) {
         p.Monatsbrutto = C("800");
         p.GleitzoneAnwenden = 0;
         // With all four statutory rates at 0, the status goes to the managing-partner entry even
         // at 800.
         p.KVSatz = p.RVSatz = p.PVSatz = p.AVSatz = 0;
       },
       [](Ablaufumgebung& u) { EXPECT_EQ(u.v().StatusCash.text(), "GS/GF (GGF)"); }},
      {"a year before 2009 is set to 2009 with a message",
       [](fall::Einkommensprofil& p) { p.Jahrescode = 105; },
       [](Ablaufumgebung& u) {
         EXPECT_EQ(u.v().JahrCombo.text(), "2009");
         EXPECT_EQ(u.meldungen(), std::vector<std::string>{std::string(fall::kVor2009Meldung)});
         EXPECT_FALSE(u.v().KVPlusCmb.visible());
         EXPECT_EQ(u.v().GesamtKKB.caption().substr(0, 3), " = ");
       }},
      {"a negative yearly addition rounds down",
       [](fall::Einkommensprofil& p) { p.EingetragenerFreibetrag = -1200; },
       [](Ablaufumgebung& u) { EXPECT_EQ(u.v().Text3.text(), "-100"); }},
      {"child code 0 is childless in every period",
       [](fall::Einkommensprofil& p) {
         p.Jahrescode = 122;
         p.PVKindercode = 0;
         p.KinderfreibetragZahl = 0;  // child allowances would clear the box again
       },
       [](Ablaufumgebung& u) { EXPECT_EQ(u.v().PVP.value(), 1); }},
      {"a parent's code before July 2023 only clears the surcharge",
       [](fall::Einkommensprofil& p) {
         p.Jahrescode = 122;
         p.PVKindercode = 3;
       },
       [](Ablaufumgebung& u) {
         EXPECT_EQ(u.v().PVP.value(), 0);
         EXPECT_FALSE(u.v().KinderCmb.visible());
       }},
      {"individual private amounts",
       [](fall::Einkommensprofil& p) {
         // With SVAutomatik at 0 the individual amounts are used: Check4 is ticked and the amounts
         // are shown in comma form without trailing zeros, so 410.5 becomes "410,5".
         p.SVAutomatik = 0;
         p.FreiKVBeitrag = 410.5f;
         p.ErstattungKranken = 205.25f;
       },
       [](Ablaufumgebung& u) {
         EXPECT_EQ(u.v().Check4.value(), 1);
         EXPECT_EQ(u.v().FreiBeitrag.text(), "410,5");
         EXPECT_EQ(u.v().Erstatt.text(), "205,25");
       }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    Ablaufumgebung u;
    fall::Einkommensprofil p = Fixtureprofil();
    fall.aendern(p);
    ASSERT_TRUE(profilImportieren(u, p)) << ::testing::PrintToString(u.meldungen());
    fall.pruefen(u);
  }
}

TEST(ProfilImport, AnOlderLayoutWithoutItsSecondRecordKeepsTheNeutralFactor) {
  Ablaufumgebung u;
  std::string bytes = readBytes(kProfil);
  // Keeps everything up to the CRLF before the text that starts record 2 in the fixture; the +2
  // keeps that CRLF.
  bytes = bytes.substr(0, bytes.find("\r\n0,0,0,0,0,0,0,12.5") + 2);  // record 1 only
  const auto pfad = u.ordner() / "alt.ein";
  writeBytes(pfad, bytes);
  u.dialogAntwort(pfad);
  // Record 1 alone reads as far as it goes, like any file of an older version.
  ASSERT_TRUE(u.ablauf->ProfilImportieren()) << ::testing::PrintToString(u.meldungen());
  EXPECT_EQ(u.f().StFaktor, 1.0);
  EXPECT_EQ(u.f().KVZusatzbeitrag, 0.0f);

  // Cuts record 1 further, to what lies before its 89th field separator. A quote toggles inText so
  // that commas inside quoted text are not counted. Once alt89 is set the loop stops. If there are
  // fewer than 89 such commas, alt89 stays empty.
  std::string alt89;
  std::size_t gezaehlt = 0;
  bool inText = false;
  for (std::size_t i = 0; i < bytes.size() && alt89.empty(); ++i) {
    if (bytes[i] == '"') inText = !inText;
    if (!inText && bytes[i] == ',' && ++gezaehlt == 89) alt89 = bytes.substr(0, i) + "\r\n";
  }
  writeBytes(pfad, alt89);
  u.vergessen();
  u.dialogAntwort(pfad);
  ASSERT_TRUE(u.ablauf->ProfilImportieren()) << ::testing::PrintToString(u.meldungen());
  // The shorter record reads as well and gives the same neutral values: factor 1.0 and no
  // surcharge.
  EXPECT_EQ(u.f().StFaktor, 1.0);
  EXPECT_EQ(u.f().KVZusatzbeitrag, 0.0f);
}

TEST(MitarbeiterImport, TheFixtureFillsTheCaseAndTheMainWindow) {
  Ablaufumgebung u;
  u.dialogAntwort(kMitarbeiter);
  ASSERT_TRUE(u.ablauf->MitarbeiterImportieren()) << ::testing::PrintToString(u.meldungen());
  EXPECT_EQ(u.fakes().files.calls[0].request.title, "Import von Basis-Mitarbeiterdaten");
  EXPECT_EQ(u.fakes().files.calls[0].request.filter, "Mitarbeiter-Datei (*.nla)|*.nla|");
  const Verdienst& v = u.v();
  EXPECT_EQ(v.Form.caption(), "ZQ Merovant - Verdienst [mitarbeiter.nla]");
  EXPECT_EQ(v.Text4.text(), "Bäckerei Schulz GmbH");
  EXPECT_EQ(v.KundenName.text(), "Müller");
  EXPECT_EQ(v.KundenVorname.text(), "Anna");
  EXPECT_EQ(v.SexCmb.text(), "Frau");
  // "Frau" gives address index 0. The case table further down shows that only "Herr" exactly gives
  // 1.
  EXPECT_EQ(u.f().AnredeIndex, 0);
  EXPECT_EQ(v.PNrTxT.text(), "4711");
  EXPECT_EQ(v.Geburtsdatum.text(), "15.06.1985");
  EXPECT_EQ(u.f().Basisentgelt, C("3500.5"));
  EXPECT_EQ(v.Combo1.text(), "4");
  EXPECT_EQ(v.Combo2.text(), "1,5");
  EXPECT_EQ(u.f().KVZusatzbeitrag, 2.5f);
  EXPECT_EQ(v.Check1.value(), 1);
  EXPECT_EQ(v.Landgruppe.selected(), 1);
  EXPECT_EQ(v.Kombi1.text(), "Sachsen");
  EXPECT_EQ(u.n.AGStrasse, "Hauptstraße");
  EXPECT_EQ(u.n.ANPLZ, "01069");
  EXPECT_EQ(u.n.MitarbeiterText25, "frei 25");
  EXPECT_EQ(u.f().ANStaat, "Deutschland");
  EXPECT_EQ(u.f().ErholungsbeihilfeJahr, C("156"));
  // The module values land in the variables b; the benefit-module boxes still hold their old
  // values until the window is shown.
  EXPECT_EQ(u.b.Warengutschein, C("50"));
  EXPECT_EQ(u.b.EssenScheckAktiv, 1);
  EXPECT_EQ(u.b.FixBarlohnminderung, C("-25"));

  // The benefit-module window shows the amounts when it is next activated.
  u.c().Zeigen();
  EXPECT_EQ(u.c().WarenCmb.text(), "50");
  EXPECT_EQ(u.c().BarMinFix.text(), "-25");
  EXPECT_EQ(u.c().EssScheck.Haken.value(), 1);
}

TEST(MitarbeiterImport, ALowPaidEmployeeIsRefusedBeforeAnythingIsApplied) {
  Ablaufumgebung u;
  fall::Mitarbeiterdatei m = *fall::MitarbeiterdateiLesen(kMitarbeiter).mitarbeiter;
  std::string bytes = readBytes(kMitarbeiter);
  // Replacing the fixture's gross by 450 makes a low-pay file. The checks below show that name,
  // firm, street and module values stay as they were.
  bytes.replace(bytes.find("3500.5"), 6, "450");
  const auto pfad = u.ordner() / "gering.nla";
  writeBytes(pfad, bytes);
  u.v().KundenName.setText("Vorher");
  u.dialogAntwort(pfad);
  EXPECT_FALSE(u.ablauf->MitarbeiterImportieren());
  EXPECT_EQ(u.meldungen(), std::vector<std::string>{std::string(fall::kNiedriglohnMeldung)});
  EXPECT_EQ(u.v().KundenName.text(), "Vorher");
  EXPECT_EQ(u.f().AGFirma, "");
  EXPECT_EQ(u.n.AGStrasse, "");
  EXPECT_EQ(u.b.Warengutschein, Currency());
  (void)m;
}

TEST(MitarbeiterImport, FormOfAddressAndStateCodes) {
  const struct {
    const char* anrede;
    int code;
    int anredeIndex;
    int neuland;
    const char* land;
  } faelle[] = {
      {"Herr", 10, 1, 0, "Schleswig-Holstein"},
      {"herr", 11, 0, 1, "Berlin"},
      {"Herr ", 17, 0, 0, "Bremen"},  // an unknown code leaves region and state as they were
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.anrede);
    Ablaufumgebung u;
    fall::Mitarbeiterdatei m = *fall::MitarbeiterdateiLesen(kMitarbeiter).mitarbeiter;
    m.Anrede = fall.anrede;
    m.Bundeslandcode = fall.code;
    // Applies the changed record directly, with no file dialog and without the import's refusal
    // checks, giving "m.nla" as the file name.
    MitarbeiterAnwenden(u.v(), u.n, m, "m.nla", fallablauf::MitarbeiterBausteinwerte(u.b));
    EXPECT_EQ(u.f().AnredeIndex, fall.anredeIndex);
    EXPECT_EQ(u.v().SexCmb.listIndex(), fall.anredeIndex);
    EXPECT_EQ(u.v().Landgruppe.selected(), fall.neuland);
    EXPECT_EQ(u.v().Kombi1.text(), fall.land);
  }
}

TEST(Wertereihe, HeadAndValueRowsGoOnTheClipboard) {
  Ablaufumgebung u;
  u.dialogAntwort(kMitarbeiter);
  ASSERT_TRUE(u.ablauf->MitarbeiterImportieren());
  // These boxes are changed after the import and without a hand-over. The row below then shows
  // which columns come from the boxes and which from the snapshot.
  u.v().Combo2.setListIndex(3);
  u.v().Check4.setValue(1);
  u.v().FreiBeitrag.setText("410,50 €");

  // Cleared so that the list checked below holds only the two copies, each of which is a clear
  // followed by a text.
  u.fakes().clipboard.operations.clear();
  const std::string koepfe = u.ablauf->WertereiheKoepfeKopieren();
  EXPECT_EQ(u.fakes().clipboard.currentText, koepfe);
  // Heads and values both have 153 tab-separated columns, and the first head is "Name".
  EXPECT_EQ(Spalten(koepfe).size(), 153u);
  EXPECT_EQ(Spalten(koepfe).front(), "Name");

  const std::string werte = u.ablauf->WertereiheKopieren();
  EXPECT_EQ(u.fakes().clipboard.currentText, werte);
  EXPECT_EQ(u.fakes().clipboard.operations, (std::vector<std::string>{"clear", "text", "clear", "text"}));
  const std::vector<std::string> spalten = Spalten(werte);
  ASSERT_EQ(spalten.size(), 153u);
  EXPECT_EQ(spalten[0], "Müller");
  EXPECT_EQ(spalten[9], "Sachsen");
  EXPECT_EQ(spalten[16], "1,5");     // child allowances from the box, not from the snapshot
  EXPECT_EQ(spalten[57], "410,5");   // the private contribution from the box
  EXPECT_EQ(spalten[131], "Hauptstraße");
  // The gross shows the snapshot of the last hand-over or save: none yet.
  EXPECT_EQ(spalten[20], "");
}

}  // namespace
}  // namespace mv::fallablauf
