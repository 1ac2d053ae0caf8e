// Loading a case into both windows: the round trip through the window
// models, refused files, the fixture's values in the windows, and what the
// loading sequence itself decides.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fall/berechnungsfall.h"
#include "fall/fall_abbild.h"
#include "fall/fall_abbild_bausteine.h"
#include "fallablauf/tests/ablauf_umgebung.h"

namespace mv::fallablauf {
namespace {

using mainwindow::Verdienst;

using testhilfe::Ablaufumgebung;
using testing::readBytes;
using testing::writeBytes;

// Fixture case file: TheFixtureFillsBothWindows checks its values,
// AFileThatCannotBeReadChangesNothing builds its broken variants from its bytes, and the folder
// and save tests load it as a valid starting case. The path is fixed at compile time from the
// source-tree macro.
const std::filesystem::path kFixture = MEROVANT_SOURCE_DIR "/fall/tests/data/fall.kvr";

// Parses a literal into Currency and dereferences the result without a check, so only literals
// known to parse may be passed; the tests compare window and case amounts against these values.
Currency C(const char* text) { return *Currency::parse(text); }

// Queues the path as the answer of the next file dialog, then runs a save-under from the earnings
// window. The result is true only if the save reports the case as written, so a cancelled or
// failed save gives false.
bool speichernUnter(Ablaufumgebung& u, const std::filesystem::path& pfad) {
  u.dialogAntwort(pfad);
  return u.ablauf->Speichern(Speicherfenster::Verdienst, true).gespeichert();
}

// Same pattern for loading: the queued path answers the open dialog, and the result of Laden is
// returned as it is.
bool laden(Ablaufumgebung& u, const std::filesystem::path& pfad) {
  u.dialogAntwort(pfad);
  return u.ablauf->Laden();
}

// The lines of a case file, split at CR LF.
std::vector<std::string> zeilen(const std::string& bytes) {
  std::vector<std::string> z;
  std::size_t anfang = 0;
  // Each pass takes the text up to the next CR LF, then moves past those two bytes. Text after the
  // last CR LF is dropped, so a file cut inside a record yields only its complete lines. Example:
  // "a,b\r\nc\r\nd" gives {"a,b", "c"}.
  for (std::size_t ende; (ende = bytes.find("\r\n", anfang)) != std::string::npos; anfang = ende + 2) {
    z.push_back(bytes.substr(anfang, ende - anfang));
  }
  return z;
}

// A case entered through the boxes of both windows, as a user would.
void FallEingeben(Ablaufumgebung& u) {
  // Only the box setters are used, so the values reach the saved file through the windows' own
  // collection of input, not by writing case fields directly.
  Verdienst& v = u.v();
  v.JahrCombo.setListIndex(16);  // 2025
  v.MonatCombo.setListIndex(10);
  v.KundenName.setText("Muster");
  v.KundenVorname.setText("Max");
  v.Geburtsdatum.setText("15.06.1985");
  v.EintrittsDatum.setText("01.01.2020");
  v.PNrTxT.setText("0815");
  // The double quotes in this text are checked in the round trip: the saved file holds them as
  // single quotes inside a quoted item.
  v.Text4.setText("Firma \"Alt\", Dresden");
  v.BruVer.setText("4200");
  v.TarifWertTxt.setText("3900");
  v.Combo1.setListIndex(2);
  v.Combo2.setListIndex(2);
  v.Check1.setValue(1);
  // After the round trip the test reads Kombi1 back as "Sachsen".
  v.Landgruppe.select(1);
  v.Kombi1.setListIndex(3);
  v.KVPlusCmb.setText("2,9");
  v.PVP.setValue(0);
  v.KinderCmb.setText("2");
  v.VWLgesamtTxT.setText("40");
  v.VWLAGTxT.setText("20");
  v.ZuWertSt[0].setText("150");
  v.ZuWertSt[0].Haken.setValue(1);
  v.ZuSteuTxt[0].setText("Nachtzuschlag");
  v.ZuWertPau[1].setText("30,5");
  v.PZuCmb[1].setListIndex(2);
  v.FrZuschl[0].setText("80");
  // A negative amount with a decimal comma; the record-by-record comparison shows that sign and
  // fraction survive saving and loading.
  v.SonstAbzug.setText("-15,25");
  v.Text3.setText("50");
  v.GeldWerterV.setText("250");
  v.Combo3.setListIndex(1);
  v.BAValtges.setText("100");
  v.BAValtAG.setText("40");
  v.Check2.setValue(0);
  // These fields of n are set directly, not through a box; the round trip expects ANStrasse back
  // in the fresh program.
  u.n.ANStrasse = "Lindenweg";
  u.n.AGOrt = "Dresden";
  // A fee set in the settings window: a fee of 0 would read back as 3, the
  // reader's value for files from before the fee existed.
  u.z().einstellungen.DigiEMGebuehr = C("0.5");

  modules::Cafe& c = u.c();
  // The benefit-module window is shown before its boxes are set, as a user would open it before
  // typing.
  c.Zeigen();
  c.Combo3.setListIndex(1);
  c.WandlungChk.setValue(1);
  c.Text3.setText("200");
  c.AGZuschChk.setValue(1);
  c.Text5.setText("20");
  c.AGzupro.setText("15");
  c.WarenCmb.setText("44");
  c.KindBetrTxt.setText("100");
  c.InterNutzCmb.setText("40");
  c.InetPauChk[0].setValue(1);
  c.EssScheck.Haken.setValue(1);
  c.ScheckOpt.select(1);
  c.EssenChk[0].setValue(1);
  c.EntfKM.setText("25");
  c.ZeitwertKto.setText("100");
  c.GesamtSichKTxT.setText("30");
  c.AGAbsichTxT.setText("10");
  c.KTGLeistANTxT.setText("60");
  c.KTGLeistANTxT.Haken.setValue(1);
  c.BKVTarifTxT.setText("bKV Comfort");
  c.BKVTarifTxT.Haken.setValue(1);
  c.bKVGesBeitragCmb.setText("42,89");
  c.bKVAGBeitrag.setText("20");
  c.SonstBauTxt.setText("Werbeflächenmiete:");
  c.SonstStFrTxt.setText("21");
  c.FernChk.setValue(1);
}

TEST(FallLaden, ACaseSavedLoadedIntoAFreshProgramAndSavedAgainIsTheSameFile) {
  testing::TempFolder ablage;
  const auto a = ablage / "a.kvr";
  const auto b = ablage / "b.kvr";
  {
    // This environment ends with the block, so the load below starts from a program that never saw
    // the input.
    Ablaufumgebung u;
    FallEingeben(u);
    ASSERT_TRUE(speichernUnter(u, a));
  }
  // A second environment, built after the first is gone, loads a.kvr and saves it unchanged as
  // b.kvr.
  Ablaufumgebung frisch;
  // On failure the messages the program showed are printed, so the reason for a refused load is
  // visible.
  ASSERT_TRUE(laden(frisch, a)) << ::testing::PrintToString(frisch.meldungen());
  ASSERT_TRUE(speichernUnter(frisch, b));
  const std::string erste = readBytes(a);
  const std::vector<std::string> z1 = zeilen(erste);
  const std::vector<std::string> z2 = zeilen(readBytes(b));
  // Both files must have fourteen records; comparing them one by one names the first record that
  // differs instead of reporting one long mismatch.
  ASSERT_EQ(z1.size(), 14u);
  ASSERT_EQ(z2.size(), 14u);
  for (std::size_t i = 0; i < z1.size(); ++i) EXPECT_EQ(z2[i], z1[i]) << "record " << i + 1;

  // The case really carries what was entered, in both windows.
  EXPECT_NE(erste.find("\"Firma 'Alt', Dresden\""), std::string::npos);
  // The loaded values are checked both in boxes (BruVer, Kombi1, KinderCmb, Text3) and in the data
  // behind them (Basisentgelt, b, n).
  EXPECT_EQ(frisch.v().BruVer.text(), "4200");
  EXPECT_EQ(frisch.f().Basisentgelt, C("4200"));
  EXPECT_EQ(frisch.v().ZuSteuTxt[0].text(), "Nachtzuschlag");
  EXPECT_EQ(frisch.v().Kombi1.text(), "Sachsen");
  EXPECT_EQ(frisch.v().KinderCmb.text(), "2");
  EXPECT_EQ(frisch.f().EntgeltumwandlungBetrag, C("200"));
  EXPECT_EQ(frisch.b.Kinderbetreuung, C("100"));
  EXPECT_EQ(frisch.c().Text3.text(), "200");
  EXPECT_EQ(frisch.n.ANStrasse, "Lindenweg");
}

TEST(FallLaden, EveryItemHasAVariableOfItsOwn) {
  // A file whose item n holds the number n (a number reads into a text item
  // as its digits): any item without a variable, or two items sharing one,
  // comes back different.
  std::string text;
  // nr runs across all records, so item n of the whole file holds the number n; kFallSatzlaengen
  // gives the item count of each record in order.
  int nr = 1;
  for (const int laenge : fall::kFallSatzlaengen) {
    // Items are comma-separated with none before the first, and each record ends in CR LF. For
    // record lengths 2 and 3 this builds "1,2\r\n3,4,5\r\n".
    for (int i = 0; i < laenge; ++i, ++nr) text += (i == 0 ? "" : ",") + std::to_string(nr);
    text += "\r\n";
  }
  Ablaufumgebung u;
  // The text is parsed directly, without a file or dialog, with the currently collected case as
  // the base and a reading context built from the shared state.
  const fall::FallGelesen gelesen = fall::BerechnungsfallAusText(text, "n.kvr", u.ablauf->Erfassen(), fall::Leseumfeld(u.z()));
  ASSERT_TRUE(gelesen.gelesen()) << gelesen.meldung;
  const fall::Berechnungsfall& c = *gelesen.fall;
  // The parsed case is handed to the shared state, n and the building blocks, the targets a load
  // fills, before Erfassen collects it back.
  fall::FallUebernehmen(c, u.z(), u.n);
  fall::BausteineUebernehmen(c, u.b);

  // The expectation is the parsed case itself, so any field that does not survive taking over and
  // collecting makes the comparison fail.
  fall::Berechnungsfall erwartet = c;
  // These four reach the program through their boxes only.
  erwartet.PVKinderKennung = u.f().PVKinderKennung;
  erwartet.GeldwerterVorteilEingabe = u.f().GeldwerterVorteilEingabe;
  erwartet.Kindergeldberechtigte = u.f().Kindergeldberechtigte;
  erwartet.SonstBausteinName = u.f().SonstBausteinName;
  // The whole case is compared with operator==, so a failure says only that something differs, not
  // which item.
  EXPECT_TRUE(u.ablauf->Erfassen() == erwartet);
  // Items that land outside the collected case are checked by their number: item 38 as a float,
  // item 213 as text, item 226 as an integer.
  EXPECT_EQ(u.n.GeldwerterVorteil, 38.0f);
  EXPECT_EQ(u.n.FallReserve213, "213");
  EXPECT_EQ(u.b.VerpflPauschWer, 226);
}

TEST(FallLaden, TheFixtureFillsBothWindows) {
  Ablaufumgebung u;
  ASSERT_TRUE(laden(u, kFixture)) << ::testing::PrintToString(u.meldungen());
  const Verdienst& v = u.v();
  // Caption and FallDateiName carry only the file name, not its folder, and a successful load
  // clears the changed flag.
  EXPECT_EQ(v.Form.caption(), "ZQ Merovant - Verdienst [fall.kvr]");
  EXPECT_EQ(u.z().programm.FallDateiName, "fall.kvr");
  EXPECT_EQ(u.z().programm.DatenGeaendert, 0);
  EXPECT_EQ(v.KundenName.text(), "Müller");
  EXPECT_EQ(v.KundenVorname.text(), "Anna");
  // Salutation list index 0 goes with the text "Frau" in AnredeText.
  EXPECT_EQ(v.SexCmb.listIndex(), 0);
  EXPECT_EQ(u.f().AnredeText, "Frau");  // the text the other windows and the statements print
  EXPECT_EQ(v.JahrCombo.text(), "2025");
  EXPECT_EQ(v.MonatCombo.text(), "Juli");
  EXPECT_EQ(u.f().Basisentgelt, C("3500"));
  EXPECT_EQ(v.Combo1.text(), "4");
  // The factor box shows three decimals with a comma.
  EXPECT_EQ(v.FaktorTxt.text(), "0,950");
  EXPECT_EQ(v.Combo2.text(), "1");
  EXPECT_EQ(v.Check1.value(), 1);
  EXPECT_EQ(u.f().StFreibetragMonat, C("100"));
  // Child code 2 in July 2025: a parent, one child counted.
  EXPECT_EQ(v.PVP.value(), 0);
  EXPECT_EQ(v.KinderCmb.text(), "1");
  EXPECT_EQ(u.f().VWLGesamtEingabe, C("40"));
  EXPECT_EQ(u.f().VWLAGAnteilEingabe, C("26.59"));
  EXPECT_EQ(v.Check2.value(), 1);
  EXPECT_EQ(u.f().PauschsteuerDurchAN[0], 0);
  EXPECT_EQ(v.Landgruppe.selected(), 1);
  EXPECT_EQ(v.Kombi1.text(), "Sachsen");
  EXPECT_EQ(u.f().KVZusatzbeitrag, 2.5f);
  EXPECT_EQ(v.Text4.text(), "Bäckerei Schulz, Dresden");
  EXPECT_EQ(u.f().TarifEntgelt, C("3200"));
  EXPECT_EQ(u.f().ZuschlagSteuerpflichtig[0], C("120.5"));
  EXPECT_EQ(v.ZuSteuTxt[0].text(), "Schichtzulage");
  EXPECT_EQ(u.f().SonstigeBeAbzuege, C("-12.34"));
  EXPECT_EQ(v.Geburtsdatum.text(), "15.06.1985");
  EXPECT_EQ(u.f().Beratungsdatum, "10.03.2026");  // today, not the file's date

  // Settings carried in the case.
  EXPECT_EQ(u.z().einstellungen.AGBaustein, C("2.5"));
  // The case carries settings as well; loading writes them into einstellungen, including the name
  // that SachLbl[8] shows below.
  EXPECT_EQ(u.z().einstellungen.Tagekm, 20);
  EXPECT_EQ(u.z().einstellungen.Baustein4Name, "Gruppenunfall:");

  // The benefit-module window, loaded hidden.
  const modules::Cafe& c = u.c();
  // The benefit-module window is loaded but not shown, so its boxes hold the case's values while
  // it stays hidden.
  EXPECT_TRUE(c.geladen());
  EXPECT_FALSE(c.Form.visible());
  EXPECT_EQ(c.WandlungChk.value(), 1);
  EXPECT_EQ(c.Text3.text(), "150");
  EXPECT_EQ(u.f().EntgeltumwandlungBetrag, C("150"));
  EXPECT_EQ(c.AGZuschChk.value(), 1);
  EXPECT_EQ(c.Combo3.listIndex(), 2);
  EXPECT_EQ(u.b.AGZuschussProzent, 15.0f);
  EXPECT_EQ(u.b.Warengutschein, C("50"));
  EXPECT_EQ(u.b.Handykosten, C("20"));
  EXPECT_EQ(u.b.Internetpauschale, C("50"));
  EXPECT_EQ(c.EssScheck.Haken.value(), 1);
  EXPECT_EQ(c.EssScheck.text(), "15");
  EXPECT_EQ(c.InetPauChk[0].value(), 1);
  EXPECT_EQ(c.EntfPauChk[0].value(), 1);
  EXPECT_EQ(c.EssenChk[0].value(), 1);
  EXPECT_EQ(u.b.EntfernungKm, 18);
  // The days box shows 20, the same number as the Tagekm setting loaded above.
  EXPECT_EQ(c.EntFernTageTxt.text(), "20");
  EXPECT_EQ(c.VerpflPau[1].value(), 1);
  EXPECT_EQ(c.SachLbl[8].caption(), "Gruppenunfall:");
  EXPECT_EQ(u.f().SonstBausteinName, "Werbeflächenmiete");
  EXPECT_EQ(c.Kindergeldberechtigte.text(), "1");
}

TEST(FallLaden, AFileThatCannotBeReadChangesNothing) {
  const std::string ganz = readBytes(kFixture);
  // Offset just past the eleventh CR LF, so substr(0, it) keeps exactly eleven complete records.
  const std::size_t nachZeile11 = [&] {
    std::size_t pos = 0;
    for (int i = 0; i < 11; ++i) pos = ganz.find("\r\n", pos) + 2;
    return pos;
  }();
  std::string verstuemmelt = ganz;
  // Replaces the first "3500" in the file with letters, putting a non-number into a numeric item.
  verstuemmelt.replace(verstuemmelt.find("3500"), 4, "drei");
  std::string zuVieleWerte = ganz;
  // Inserts ",0" before the first CR LF, so the first record has one item more than its length.
  zuVieleWerte.replace(zuVieleWerte.find("\r\n"), 0, ",0");
  std::string binaer = ganz;
  // A NUL byte at offset 20 makes the file binary.
  binaer[20] = '\0';
  // The fixture with one list value no box of the windows has.
  const auto mit = [&](const std::function<void(fall::Berechnungsfall&)>& aendern) {
    fall::Berechnungsfall c = *fall::BerechnungsfallAusText(ganz, "fall.kvr", fall::Berechnungsfall{}, fall::FallLeseumfeld{}).fall;
    aendern(c);
    return fall::BerechnungsfallText(c, "1.0.000");
  };
  std::string nurKommas;
  // Every record gets the right number of empty items: laenge minus one commas, e.g. three commas
  // for a record of four items. The reader still refuses such a file.
  for (const int laenge : fall::kFallSatzlaengen) nurKommas += std::string(static_cast<std::size_t>(laenge - 1), ',') + "\r\n";
  // Each row names the case, the file bytes and a part the single message must contain; for the
  // out-of-range rows the part names the item number, e.g. class index 99 is item 7 and the
  // travel-meal variant is item 226.
  const struct {
    const char* fall;
    std::string bytes;
    const char* meldungsteil;
  } faelle[] = {
      {"only eleven records", ganz.substr(0, nachZeile11), "unvollständig"},
      {"cut inside a record", ganz.substr(0, ganz.size() - 30), "unvollständig"},
      {"letters where a number belongs", verstuemmelt, "keine gültige Zahl"},
      {"a record with an item too many", zuVieleWerte, "beschädigt"},
      {"binary bytes", binaer, "keine Berechnungsfalldatei"},
      {"an empty file", "", "leer"},
      {"nothing but commas", nurKommas, "keine Berechnungsfalldatei"},
      {"class index 99", mit([](fall::Berechnungsfall& c) { c.FallSteuerklasseIndex = 99; }), "Wert 7 liegt außerhalb"},
      {"month index 40", mit([](fall::Berechnungsfall& c) { c.FallMonatIndex = 40; }), "Wert 2 liegt außerhalb"},
      {"year index 200", mit([](fall::Berechnungsfall& c) { c.FallJahrIndex = 200; }), "Wert 3 liegt außerhalb"},
      {"region 7000", mit([](fall::Berechnungsfall& c) { c.Neuland = 7000; }), "Wert 20 liegt außerhalb"},
      {"seventh eastern state", mit([](fall::Berechnungsfall& c) { c.Neuland = 1; c.BundeslandIndex = 6; }),
       "Wert 21 liegt außerhalb"},
      {"flat-tax rate 4", mit([](fall::Berechnungsfall& c) { c.ZuschlagPauschSatz[1] = 4; }), "Wert 70 liegt außerhalb"},
      {"salutation 2", mit([](fall::Berechnungsfall& c) { c.AnredeIndex = 2; }), "Wert 100 liegt außerhalb"},
      {"booking month 12", mit([](fall::Berechnungsfall& c) { c.BuchungsmonatIndex = 12; }), "Wert 205 liegt außerhalb"},
      {"travel-meal variant 2", mit([](fall::Berechnungsfall& c) { c.VerpflPauschWer = 2; }), "Wert 226 liegt außerhalb"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    // A fresh environment per row, with boxes, n and the changed flag set beforehand, so the
    // checks below can tell whether the refused load touched them.
    Ablaufumgebung u;
    u.v().BruVer.setText("2500");
    u.v().KundenName.setText("Vorher");
    u.n.ANOrt = "Leipzig";
    u.z().programm.DatenGeaendert = 1;
    const std::string titel = u.v().Form.caption();
    const std::string werteordner = u.z().einstellungen.Werteordner;
    const fall::Berechnungsfall vorher = u.ablauf->Erfassen();
    u.vergessen();

    const auto pfad = u.ordner() / "kaputt.kvr";
    writeBytes(pfad, fall.bytes);
    // Each broken file must be refused with exactly one message that contains both the row's part
    // and "nicht geladen".
    EXPECT_FALSE(laden(u, pfad));
    ASSERT_EQ(u.meldungen().size(), 1u);
    EXPECT_NE(u.meldungen()[0].find(fall.meldungsteil), std::string::npos) << u.meldungen()[0];
    EXPECT_NE(u.meldungen()[0].find("nicht geladen"), std::string::npos);
    // Nothing may change: caption, file name, the [neu] text, path, folder memory, changed flag,
    // boxes, the unloaded benefit window and the collected case keep their earlier values.
    EXPECT_EQ(u.v().Form.caption(), titel);
    EXPECT_EQ(u.z().programm.FallDateiName, "");
    EXPECT_EQ(u.z().programm.FensterDateiText, "[neu]");
    EXPECT_EQ(u.n.DateiPfad, "");
    EXPECT_EQ(u.z().einstellungen.Werteordner, werteordner);
    EXPECT_EQ(u.z().programm.DatenGeaendert, 1);
    EXPECT_EQ(u.v().BruVer.text(), "2500");
    EXPECT_FALSE(u.c().geladen());
    EXPECT_TRUE(u.ablauf->Erfassen() == vorher);
  }
}

TEST(FallLaden, CancellingTheDialogChangesNothing) {
  Ablaufumgebung u;
  const std::string titel = u.v().Form.caption();
  // No dialog answer is queued, so the open dialog counts as cancelled: Laden returns false and
  // shows no message.
  EXPECT_FALSE(u.ablauf->Laden());
  EXPECT_EQ(u.v().Form.caption(), titel);
  EXPECT_TRUE(u.meldungen().empty());
  EXPECT_FALSE(u.c().geladen());
}

TEST(FallLaden, SavingRightAfterLoadingRewritesOnlyWhatTheLoadingDecides) {
  Ablaufumgebung u;
  u.n.PersonalkostenAenderungStart = C("123.45");  // a case never brings its own
  u.z().einstellungen.PKircheVoll = 0;              // the file's item is not taken
  ASSERT_TRUE(laden(u, kFixture));
  const auto pfad = u.ordner() / "wieder.kvr";
  ASSERT_TRUE(speichernUnter(u, pfad));
  // The saved file is read back directly, with an empty base and context, so the checks see what
  // was written rather than the windows.
  const fall::FallGelesen wieder = fall::BerechnungsfallLesen(pfad, fall::Berechnungsfall(), fall::FallLeseumfeld());
  ASSERT_TRUE(wieder.gelesen()) << wieder.meldung;
  EXPECT_EQ(wieder.fall->Beratungsdatum, "10.03.2026");
  // ALVBeitragGesamt is written as ALVANAnteil plus ALVAGAnteil.
  EXPECT_EQ(wieder.fall->ALVBeitragGesamt, wieder.fall->ALVANAnteil + wieder.fall->ALVAGAnteil);
  EXPECT_EQ(wieder.fall->PKircheVoll, 0);
  const std::string bytes = readBytes(pfad);
  // Record 14 (index 13) carries the amount set in n before loading, since the load did not
  // replace it.
  EXPECT_NE(zeilen(bytes)[13].find(",123.45,"), std::string::npos) << zeilen(bytes)[13];
}

TEST(FallLaden, CareChildrenFollowThePeriodOfTheCase) {
  // Item 11 is the care-insurance child code; the children box exists from July 2023.
  const struct {
    const char* fall;
    int monatIndex;
    int kennung;
    int pvp;
    const char* kinder;
  } faelle[] = {
      {"July 2023, a parent with two children", 6, 3, 0, "2"},
      {"June 2023, the same code only clears the surcharge", 5, 3, 0, "0"},
      {"July 2023, childless", 6, 0, 1, "0"},
  };
  // Each row writes a 2023 case with the given month index and child code, loads it, and checks
  // the PVP box and the children box; month index 6 is July and 5 is June, as the row names say.
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    Ablaufumgebung u;
    // The collected default case is the base, so only the three fields set below differ.
    fall::Berechnungsfall c = u.ablauf->Erfassen();
    c.FallJahrIndex = 14;  // 2023
    c.FallMonatIndex = fall.monatIndex;
    c.PVKinderKennung = fall.kennung;
    const auto pfad = u.ordner() / "pv.kvr";
    // Written straight to a file, past the windows, so the load sees the raw child code.
    ASSERT_TRUE(fall::BerechnungsfallSchreiben(pfad, c, "1.0.000"));
    ASSERT_TRUE(laden(u, pfad));
    EXPECT_EQ(u.v().PVP.value(), fall.pvp);
    EXPECT_EQ(u.v().KinderCmb.text(), fall.kinder);
  }
}

TEST(FallLaden, ARouteBeyondTheListBecomesTheSupportFund) {
  Ablaufumgebung u;
  fall::Berechnungsfall c = u.ablauf->Erfassen();
  // Route 4 lies past the list; after loading, the box shows the support fund and the program
  // state holds 3.
  c.BAVDurchfuehrungsweg = 4;
  const auto pfad = u.ordner() / "weg.kvr";
  ASSERT_TRUE(fall::BerechnungsfallSchreiben(pfad, c, "1.0.000"));
  ASSERT_TRUE(laden(u, pfad));
  EXPECT_EQ(u.c().Combo3.text(), "Unterstützungskasse");
  EXPECT_EQ(u.z().programm.BAVDurchfuehrungsweg, 3);
}

TEST(FallLaden, TheLoadedFoldersServeThePlainSaveNotTheNextDialog) {
  Ablaufumgebung u;
  const auto ordner = u.ordner() / "faelle";
  std::filesystem::create_directories(ordner);
  // The case is copied into a subfolder so the dialog's start folder and the loaded case's folder
  // differ.
  std::filesystem::copy_file(kFixture, ordner / "fall.kvr");
  const std::string datenordner = u.z().programm.Datenordner;
  ASSERT_TRUE(laden(u, ordner / "fall.kvr"));
  // The open dialog started in the Datenordner from before the load.
  EXPECT_EQ(u.fakes().files.calls.back().request.folder, datenordner);
  EXPECT_EQ(u.fakes().files.calls.back().request.title, "Merovant-Profil öffnen");
  // After loading, Werteordner points at the case's folder with a trailing slash.
  EXPECT_EQ(u.z().einstellungen.Werteordner, ordner.string() + "/");

  // The file is removed so that its reappearance can only come from the plain save writing into
  // that folder.
  std::filesystem::remove(ordner / "fall.kvr");
  ASSERT_TRUE(u.ablauf->Speichern(Speicherfenster::Verdienst, false).gespeichert());
  EXPECT_TRUE(std::filesystem::exists(ordner / "fall.kvr"));
  // Still one dialog call: the plain save asked nothing, and Datenordner did not move with the
  // load.
  EXPECT_EQ(u.fakes().files.calls.size(), 1u);
  EXPECT_EQ(u.z().programm.Datenordner, datenordner);
}

}  // namespace
}  // namespace mv::fallablauf
