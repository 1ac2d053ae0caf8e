// The save sequence of the main windows: file names, dialogs, folder memory,
// captions, the edition-3 overwrite warning and failed writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fallablauf/fall_speichern.h"
#include "fallablauf/tests/ablauf_umgebung.h"
#include "platform/profile_file.h"

namespace mv::fallablauf {
namespace {

using mainwindow::Verdienst;

using testhilfe::Ablaufumgebung;
using testing::readBytes;
using testing::writeBytes;
using Status = Speicherergebnis::Status;

// Runs the save sequence for the given window; unter chooses save-under, and the earnings window
// is the default.
Speicherergebnis speichern(Ablaufumgebung& u, bool unter, Speicherfenster fenster = Speicherfenster::Verdienst) {
  return u.ablauf->Speichern(fenster, unter);
}

TEST(FallSpeichern, ACaseThatHasAFileSavesToItOnlySaveUnderAsks) {
  Ablaufumgebung u;
  const auto ordner = u.ordner() / "faelle";
  std::filesystem::create_directories(ordner);
  // A name and the changed flag before the first plain save, which has no file yet and so opens
  // the dialog.
  u.v().KundenName.setText("Muster");
  u.z().programm.DatenGeaendert = 1;

  u.dialogAntwort(ordner / "eins.kvr");
  ASSERT_EQ(speichern(u, false).status, Status::Gespeichert);
  ASSERT_EQ(u.fakes().files.calls.size(), 1u);
  // The first request shows the save dialog's title, filter, extension and its start in
  // StandardDatenordner.
  const FileDialogRequest& erste = u.fakes().files.calls[0].request;
  EXPECT_EQ(erste.title, "Merovant-Profil speichern");
  EXPECT_EQ(erste.filter, "Merovant-Dateien (*.kvr)|*.kvr|");
  EXPECT_EQ(erste.defaultExtension, "kvr");
  EXPECT_EQ(erste.folder, u.z().programm.StandardDatenordner);
  EXPECT_TRUE(std::filesystem::exists(ordner / "eins.kvr"));
  EXPECT_EQ(u.v().Form.caption(), "ZQ Merovant - Verdienst [eins.kvr]");
  EXPECT_EQ(u.z().programm.DatenGeaendert, 0);
  EXPECT_EQ(u.z().programm.FallDateiName, "eins.kvr");  // the case now has its file
  EXPECT_EQ(u.n.DateiPfad, (ordner / "eins.kvr").string());

  // The next plain save writes into that file without a question.
  u.v().BruVer.setText("3300");
  // Second plain save: the dialog count stays at 1 and the new amount is in the same file.
  ASSERT_EQ(speichern(u, false).status, Status::Gespeichert);
  EXPECT_EQ(u.fakes().files.calls.size(), 1u);
  EXPECT_NE(readBytes(ordner / "eins.kvr").find("3300"), std::string::npos);

  // Save-under asks even though the case has a file, and its dialog has a title of its own.
  u.dialogAntwort(ordner / "drei.kvr");
  ASSERT_EQ(speichern(u, true).status, Status::Gespeichert);
  ASSERT_EQ(u.fakes().files.calls.size(), 2u);
  EXPECT_EQ(u.fakes().files.calls[1].request.title, "Merovant-Profil speichern unter");
  EXPECT_EQ(u.z().programm.FallDateiName, "drei.kvr");

  // From now on a plain save writes silently into the new file.
  std::filesystem::remove(ordner / "drei.kvr");
  // The file was removed first, so its existence afterwards proves the plain save wrote it by the
  // new name.
  ASSERT_EQ(speichern(u, false).status, Status::Gespeichert);
  EXPECT_EQ(u.fakes().files.calls.size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(ordner / "drei.kvr"));

  // A change of the name asks for the file name again.
  u.v().KundenName.setText("Anders");
  // Changing the customer name sets DateiNameNeu, so the plain save asks again; after that save
  // the mark is back at 0.
  u.dialogAntwort(ordner / "vier.kvr");
  ASSERT_EQ(speichern(u, false).status, Status::Gespeichert);
  EXPECT_EQ(u.fakes().files.calls.size(), 3u);
  EXPECT_EQ(u.z().programm.DateiNameNeu, 0);
}

// A user with a documents folder finds the dialog there; the first save makes
// the folder, which the program never made before (the settings stay where
// they are).
TEST(FallSpeichern, TheDefaultFolderIsInTheDocumentsFolderAndMadeByTheFirstSave) {
  // Environment with a fixed today and a documents folder; both folder settings point at the
  // subfolder there, which does not exist yet.
  Ablaufumgebung u({2026, 3, 10}, true);
  const std::filesystem::path falleordner = u.ordner() / "Dokumente" / "Merovant";
  EXPECT_EQ(u.z().programm.Datenordner, falleordner.string());
  EXPECT_EQ(u.z().einstellungen.Werteordner, falleordner.string());
  EXPECT_FALSE(std::filesystem::exists(falleordner));
  u.v().KundenName.setText("Muster");
  u.z().programm.DatenGeaendert = 1;

  u.dialogAntwort(falleordner / "muster.kvr");
  ASSERT_EQ(speichern(u, true).status, Status::Gespeichert);
  ASSERT_EQ(u.fakes().files.calls.size(), 1u);
  EXPECT_EQ(u.fakes().files.calls[0].request.folder, falleordner.string());
  EXPECT_TRUE(std::filesystem::exists(falleordner / "muster.kvr"));
  // StandardDatenordner stays apart from Datenordner after that save.
  EXPECT_NE(u.z().programm.StandardDatenordner, u.z().programm.Datenordner);
}

TEST(FallSpeichern, ARenamedCaseSavedUnderANewFileNeverOverwritesTheOldOne) {
  Ablaufumgebung u;
  const auto ordner = u.ordner() / "faelle";
  std::filesystem::create_directories(ordner);
  u.v().KundenName.setText("Alt");
  u.dialogAntwort(ordner / "A.kvr");
  ASSERT_EQ(speichern(u, true).status, Status::Gespeichert);
  const std::string altesA = readBytes(ordner / "A.kvr");

  // The name changes: the plain save asks, the user chooses B.kvr.
  u.v().KundenName.setText("Neu");
  // The rename alone sets DateiNameNeu to 1, before any save.
  ASSERT_EQ(u.z().programm.DateiNameNeu, 1);
  u.dialogAntwort(ordner / "B.kvr");
  // The plain save from the effects window honours the mark and asks; the file-name text and
  // FallDateiName then take B.kvr.
  ASSERT_EQ(speichern(u, false, Speicherfenster::Auswirkung).status, Status::Gespeichert);
  EXPECT_EQ(u.z().programm.FensterDateiText, "[B.kvr]");
  EXPECT_EQ(u.z().programm.FallDateiName, "B.kvr");

  // The next plain save writes B.kvr without a dialog; A.kvr stays as it was.
  u.v().BruVer.setText("3100");
  ASSERT_EQ(speichern(u, false).status, Status::Gespeichert);
  EXPECT_EQ(u.fakes().files.calls.size(), 2u);
  // A.kvr keeps exactly the bytes it had before the rename.
  EXPECT_EQ(readBytes(ordner / "A.kvr"), altesA);
  EXPECT_NE(readBytes(ordner / "B.kvr").find("3100"), std::string::npos);
}

TEST(FallSpeichern, APlainSaveWritesTheCasesOwnFileWhereverTheFolderMemoryPoints) {
  Ablaufumgebung u;
  const auto ordner = u.ordner() / "eigen";
  const auto standard = u.ordner() / "standard";
  std::filesystem::create_directories(ordner);
  std::filesystem::create_directories(standard);
  u.dialogAntwort(ordner / "fall.kvr");
  ASSERT_EQ(speichern(u, true).status, Status::Gespeichert);

  // "Standardordner setzen" or an import moves the folder memory.
  u.z().einstellungen.Werteordner = standard.string() + "/";
  u.v().BruVer.setText("3200");
  ASSERT_EQ(speichern(u, false).status, Status::Gespeichert);
  EXPECT_EQ(u.fakes().files.calls.size(), 1u);
  // The plain save writes by the remembered path: nothing appears in the moved folder, and the
  // file in eigen gets the new amount.
  EXPECT_FALSE(std::filesystem::exists(standard / "fall.kvr"));
  EXPECT_NE(readBytes(ordner / "fall.kvr").find("3200"), std::string::npos);
}

TEST(FallSpeichern, ProposedNamesAreBuiltFromThePersonAndCleaned) {
  const struct {
    const char* fall;
    int vorgabe;
    int datum;
    const char* name;
    const char* vorname;
    const char* geburt;
    const char* vorschlag;
  } faelle[] = {
      {"no proposal without the setting", 0, 0, "Muster", "Max", "15.06.1985", ""},
      {"name, first name and birth date", 1, 0, "Muster", "Max", "15.06.1985", "Muster, Max 15.06.1985"},
      {"dated form with today's six digits", 1, 1, "Muster", "Max", "15.06.1985", "Muster_Max_260310"},
      {"all three fields empty", 1, 0, "", "", "", ""},
      {"slashes of a date cannot reach another folder", 1, 0, "../Muster", "Max", "15/06/1985",
       "_Muster, Max 15_06_1985"},
  };
  // Each row sets both name settings and the person's fields; no answer is queued, so the dialog
  // is cancelled after showing the proposed name.
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    Ablaufumgebung u;
    u.z().einstellungen.DateiNameVorgabe = fall.vorgabe;
    u.z().einstellungen.DateiNameDatum = fall.datum;
    u.v().KundenName.setText(fall.name);
    u.v().KundenVorname.setText(fall.vorname);
    u.v().Geburtsdatum.setText(fall.geburt);
    EXPECT_EQ(speichern(u, false).status, Status::Abgebrochen);  // the dialog is cancelled
    ASSERT_EQ(u.fakes().files.calls.size(), 1u);
    // With DateiNameDatum 0 the form is name, comma, first name, birth date; with 1 the parts are
    // joined by underscores and end in today's six digits. The leading "../" becomes "_", the
    // date's slashes become underscores, and three empty fields give no proposal.
    EXPECT_EQ(u.fakes().files.calls[0].request.fileName, fall.vorschlag);
  }
}

// The toolkit adds no extension to a name that seems to have one: the
// proposed "Name, Vorname Geburtsdatum" holds dots. Every save gets ".kvr"
// unless the name ends with it, in whatever case.
TEST(FallSpeichern, EveryFileEndsWithTheCaseExtension) {
  const struct {
    const char* gewaehlt;
    const char* datei;
  } faelle[] = {
      {"Müller, Jürgen 15.03.1980", "Müller, Jürgen 15.03.1980.kvr"},
      {"Fall.kvr", "Fall.kvr"},
      {"Fall.KVR", "Fall.KVR"},
      {"Fall.kvr.txt", "Fall.kvr.txt.kvr"},
      {"ohne", "ohne.kvr"},
  };
  // Runs every name through both the plain save and save-under, from different windows, to show
  // the extension is added the same way by both.
  for (const bool unter : {false, true}) {
    for (const auto& fall : faelle) {
      SCOPED_TRACE(std::string(fall.gewaehlt) + (unter ? " unter" : ""));
      Ablaufumgebung u;
      const auto ordner = u.ordner() / "faelle";
      std::filesystem::create_directories(ordner);
      u.dialogAntwort(ordner / fall.gewaehlt);
      // FallDateiName and the bracketed text use the name with its extension, not the one chosen
      // in the dialog.
      ASSERT_EQ(speichern(u, unter, unter ? Speicherfenster::Ergebnis : Speicherfenster::Bausteine).status,
                Status::Gespeichert);
      EXPECT_TRUE(std::filesystem::exists(ordner / fall.datei));
      EXPECT_EQ(u.z().programm.FallDateiName, fall.datei);
      EXPECT_EQ(u.z().programm.FensterDateiText, std::string("[") + fall.datei + "]");
    }
  }
}

TEST(FallSpeichern, CancellingChangesNothingButTheSnapshot) {
  Ablaufumgebung u;
  u.z().programm.DatenGeaendert = 1;
  u.v().BruVer.setText("3000");
  const std::string titel = u.v().Form.caption();
  // Save-under with no answer queued cancels: flag, caption and the [neu] text stay, and no
  // message appears.
  EXPECT_EQ(speichern(u, true).status, Status::Abgebrochen);
  EXPECT_EQ(u.z().programm.DatenGeaendert, 1);
  EXPECT_EQ(u.v().Form.caption(), titel);
  EXPECT_EQ(u.z().programm.FensterDateiText, "[neu]");
  EXPECT_TRUE(u.meldungen().empty());
  // The inputs were taken over all the same.
  EXPECT_EQ(u.f().FallBasisEntgelt, Currency::fromWhole(3000));
}

TEST(FallSpeichern, FolderMemoryWritesTheSettingsAndMovesTheDialogs) {
  // Runs once with folder memory off and once with it on.
  for (const int merken : {0, 1}) {
    SCOPED_TRACE(merken);
    Ablaufumgebung u;
    u.z().einstellungen.Ordnerspeichern = merken;
    const auto ordner = u.ordner() / "ablage";
    std::filesystem::create_directories(ordner);
    const std::string datenordner = u.z().programm.Datenordner;

    u.dialogAntwort(ordner / "fall.kvr");
    ASSERT_EQ(speichern(u, true).status, Status::Gespeichert);
    const std::string mitTrenner = ordner.string() + "/";
    EXPECT_EQ(u.z().einstellungen.Werteordner, mitTrenner);  // the plain save's folder in any case
    // The settings file is read back to see whether the folder was written into it.
    const IniFile ini = IniFile::load(u.z().programm.IniPfad);
    if (merken == 1) {
      EXPECT_EQ(ini.value("VVL", "Werteordner"), mitTrenner);
      EXPECT_EQ(u.z().programm.Datenordner, mitTrenner);
    } else {
      // With memory off nothing is written to the settings, and Datenordner, where the dialogs
      // start, keeps its old value.
      EXPECT_FALSE(ini.value("VVL", "Werteordner"));
      EXPECT_EQ(u.z().programm.Datenordner, datenordner);
    }

    // A plain save needs no dialog and also remembers the folder.
    std::filesystem::remove(u.z().programm.IniPfad);
    ASSERT_EQ(speichern(u, false).status, Status::Gespeichert);
    EXPECT_EQ(IniFile::load(u.z().programm.IniPfad).value("VVL", "Werteordner").has_value(), merken == 1);

    u.dialogAntwort(ordner / "anderer.kvr");
    ASSERT_EQ(speichern(u, true).status, Status::Gespeichert);
    // The next save-under dialog opens in the saved folder only when memory is on.
    EXPECT_EQ(u.fakes().files.calls.back().request.folder, merken == 1 ? mitTrenner : datenordner);
  }
}

TEST(FallSpeichern, EveryWindowGetsItsOwnCaption) {
  Ablaufumgebung u;
  const auto pfad = u.ordner() / "x.kvr";
  u.dialogAntwort(pfad);
  // A save from the benefit window sets that window's caption; Fenstertitel builds the other
  // captions from the same program state, differing only in the window name.
  ASSERT_EQ(speichern(u, true, Speicherfenster::Bausteine).status, Status::Gespeichert);
  EXPECT_EQ(u.c().Form.caption(), "ZQ Merovant - Entgeltumwandlung [x.kvr]");
  EXPECT_EQ(Fenstertitel(Speicherfenster::Ergebnis, u.z().programm), "ZQ Merovant - Ergebnis [x.kvr]");
  EXPECT_EQ(Fenstertitel(Speicherfenster::Auswirkung, u.z().programm),
            "ZQ Merovant - Sozialversicherungsauswirkung [x.kvr]");
}

TEST(FallSpeichern, AFailedWriteKeepsTheOldFileTheNameAndTheChangedFlag) {
  Ablaufumgebung u;
  const auto gut = u.ordner() / "gut.kvr";
  u.v().KundenName.setText("Alt");
  u.dialogAntwort(gut);
  ASSERT_EQ(speichern(u, true).status, Status::Gespeichert);
  const std::string alt = readBytes(gut);

  // A folder that is a regular file cannot take the new file (whatever the rights).
  writeBytes(u.ordner() / "keinordner", "x");
  u.v().BruVer.setText("3100");
  u.z().programm.DatenGeaendert = 1;
  // The chosen path lies below a regular file, so writing it must fail.
  u.dialogAntwort(u.ordner() / "keinordner" / "neu.kvr");
  // The failure gives Fehlgeschlagen and one message, and keeps the changed flag, the old name,
  // caption, path and the old file's bytes.
  const Speicherergebnis r = speichern(u, true);
  EXPECT_EQ(r.status, Status::Fehlgeschlagen);
  ASSERT_EQ(u.meldungen().size(), 1u);
  EXPECT_NE(u.meldungen()[0].find("konnte nicht gespeichert werden"), std::string::npos) << u.meldungen()[0];
  EXPECT_NE(u.meldungen()[0].find("bleibt unverändert"), std::string::npos);
  EXPECT_EQ(u.z().programm.DatenGeaendert, 1);
  EXPECT_EQ(u.z().programm.FallDateiName, "gut.kvr");
  EXPECT_EQ(u.z().programm.FensterDateiText, "[gut.kvr]");
  EXPECT_EQ(u.v().Form.caption(), "ZQ Merovant - Verdienst [gut.kvr]");
  EXPECT_EQ(u.n.DateiPfad, gut.string());
  EXPECT_EQ(readBytes(gut), alt);

  // The known file is still the one a plain save writes.
  ASSERT_EQ(speichern(u, false).status, Status::Gespeichert);
  // The plain save still targets gut.kvr: its bytes change and the flag clears.
  EXPECT_NE(readBytes(gut), alt);
  EXPECT_EQ(u.z().programm.DatenGeaendert, 0);
}

TEST(FallSpeichern, ResultsAndEffectsWindowsShowTheFailureThemselves) {
  Ablaufumgebung u;
  writeBytes(u.ordner() / "datei", "x");
  u.dialogAntwort(u.ordner() / "datei" / "f.kvr");
  // From the results window the failure text comes back in r.fehler, and the sequence shows no
  // message of its own.
  const Speicherergebnis r = speichern(u, true, Speicherfenster::Ergebnis);
  EXPECT_EQ(r.status, Status::Fehlgeschlagen);
  EXPECT_FALSE(r.fehler.empty());
  EXPECT_TRUE(u.meldungen().empty());
}

TEST(FallSpeichern, TheOverwriteWarningAsksOnlyForAFormPageCaseOfEdition3) {
  Ablaufumgebung u;
  u.n.FormularGespeichert = 1;  // edition 2 never asks, whatever the mark
  u.dialogAntwort(u.ordner() / "a.kvr");
  EXPECT_EQ(speichern(u, true).status, Status::Gespeichert);
  EXPECT_TRUE(u.meldungen().empty());

  // Edition 3 with EditionsFirma set turns the warning on; the queued No answers it.
  u.z().programm.Edition = 3;
  u.z().programm.EditionsFirma = 1;
  u.fakes().dialogs.answers.push_back(MessageAnswer::No);
  // After No the save stops before the file dialog, and UeberschreibAntwort holds 7.
  EXPECT_EQ(speichern(u, true).status, Status::Abgebrochen);
  ASSERT_EQ(u.fakes().dialogs.messages.size(), 1u);
  const MessageRequest& frage = u.fakes().dialogs.messages[0];
  EXPECT_EQ(frage.title, "Wichtiger Hinweis");
  EXPECT_EQ(frage.defaultAnswer, MessageAnswer::No);
  EXPECT_NE(frage.text.find("Torvane"), std::string::npos);
  EXPECT_TRUE(frage.text.ends_with("Wollen Sie die Datei jetzt trotzdem speichern?"));
  EXPECT_EQ(u.f().UeberschreibAntwort, 7);
  EXPECT_EQ(u.fakes().files.calls.size(), 1u);  // no dialog after No

  u.fakes().dialogs.answers.push_back(MessageAnswer::Yes);
  u.dialogAntwort(u.ordner() / "b.kvr");
  EXPECT_EQ(speichern(u, true).status, Status::Gespeichert);
  // With Yes the save goes on to the dialog, whose title in this edition differs from edition 2.
  EXPECT_EQ(u.fakes().files.calls.back().request.title, "Torvane-Profil speichern unter");
}

// Names outside the file's code page would come back as "Dvo?ák": the save
// names the boxes and writes nothing unless the user accepts the loss.
TEST(FallSpeichern, CharactersTheFileCannotHoldAreNamedBeforeAnythingIsWritten) {
  Ablaufumgebung u;
  u.z().programm.DatenGeaendert = 1;
  u.v().KundenName.setText("Dvořák");
  u.v().KundenVorname.setText("Łukasz");
  u.v().Text4.setText("Bäckerei Müller €");  // all within the code page
  const auto pfad = u.ordner() / "fall.kvr";

  // No to the question stops everything: no file dialog, no file, and the changed flag stays set.
  u.fakes().dialogs.answers.push_back(MessageAnswer::No);
  EXPECT_EQ(speichern(u, true).status, Status::Abgebrochen);
  ASSERT_EQ(u.fakes().dialogs.messages.size(), 1u);
  const MessageRequest& frage = u.fakes().dialogs.messages[0];
  // The question defaults to No, names each box whose text falls outside the code page by label
  // and value, and leaves out boxes whose text fits.
  EXPECT_EQ(frage.defaultAnswer, MessageAnswer::No);
  EXPECT_EQ(frage.buttons, MessageButtons::YesNo);
  EXPECT_NE(frage.text.find("Name: \"Dvořák\""), std::string::npos) << frage.text;
  EXPECT_NE(frage.text.find("Vorname: \"Łukasz\""), std::string::npos) << frage.text;
  EXPECT_EQ(frage.text.find("Bäckerei"), std::string::npos) << frage.text;
  EXPECT_TRUE(u.fakes().files.calls.empty());  // no dialog after No
  EXPECT_FALSE(std::filesystem::exists(pfad));
  EXPECT_EQ(u.z().programm.DatenGeaendert, 1);

  u.fakes().dialogs.answers.push_back(MessageAnswer::Yes);
  u.dialogAntwort(pfad);
  EXPECT_EQ(speichern(u, true).status, Status::Gespeichert);
  // After Yes the file is written, with the character the code page lacks replaced by a question
  // mark.
  EXPECT_NE(readBytes(pfad).find("\"Dvo?\xE1k\""), std::string::npos);
}

}  // namespace
}  // namespace mv::fallablauf
