/*
 * Drives the file-dialog helpers through FakeFileDialogs, which records each request and answers
 * from a scripted list; a call with no scripted answer counts as cancelled. The tests check that a
 * chosen path is split into the returned file name and a folder written back into the caller's
 * string with its trailing slash. They also check that cancelling leaves that folder alone, and
 * that the mode number picks the open or save dialog and the overwrite question.
 */
#include "platform/dateidialog.h"

#include <gtest/gtest.h>

#include "platform/fake_ports.h"

namespace mv {
namespace {

// Filter in pipe-separated description|pattern pairs, passed through to the request unchanged.
constexpr const char* kFilter = "Berechnungsfälle (*.kvr)|*.kvr|Alle Dateien|*.*|";

TEST(DateiDialog, ChosenFileGivesNameAndFolderWithTrailingSlash) {
  FakeFileDialogs dialoge;
  dialoge.answers.push_back("/home/anna/Daten/Fall.kvr");
  std::string ordner = "/home/anna";
  // ordner is in and out: it goes in as the start folder and comes back as the chosen file's
  // folder.
  const std::string name = DateiOeffnen(dialoge, "Berechnungsfall öffnen", ordner, "", kFilter, "kvr");
  EXPECT_EQ(name, "Fall.kvr");
  EXPECT_EQ(ordner, "/home/anna/Daten/");

  ASSERT_EQ(dialoge.calls.size(), 1u);
  const auto& call = dialoge.calls[0];
  EXPECT_EQ(call.kind, FakeFileDialogs::Kind::Open);
  EXPECT_EQ(call.request.title, "Berechnungsfall öffnen");
  EXPECT_EQ(call.request.folder, "/home/anna");
  EXPECT_EQ(call.request.filter, kFilter);
  EXPECT_EQ(call.request.defaultExtension, "kvr");
}

TEST(DateiDialog, CancelKeepsTheStartFolder) {
  FakeFileDialogs dialoge;  // no scripted answer: cancelled
  std::string ordner = "/home/anna/Daten/";
  // A cancelled dialog returns the empty name.
  EXPECT_EQ(DateiSpeichern(dialoge, "Speichern", ordner, "Müller.kvr", kFilter, "kvr"), "");
  EXPECT_EQ(ordner, "/home/anna/Daten/");
  ASSERT_EQ(dialoge.calls.size(), 1u);
  EXPECT_EQ(dialoge.calls[0].kind, FakeFileDialogs::Kind::Save);
  EXPECT_EQ(dialoge.calls[0].request.fileName, "Müller.kvr");
}

TEST(DateiDialog, ModeChoosesDialogAndOverwriteQuestion) {
  struct Fall {
    const char* name;
    int modus;
    FakeFileDialogs::Kind art;
    bool nachfrage;
  };
  // Mode 0 opens, 1 saves and asks before overwriting, 2 saves without asking; any other value,
  // here 5, behaves like 1.
  const Fall faelle[] = {
      {"open", 0, FakeFileDialogs::Kind::Open, true},
      {"save_asks", 1, FakeFileDialogs::Kind::Save, true},
      {"save_without_question", 2, FakeFileDialogs::Kind::Save, false},
      {"unknown_mode_saves_and_asks", 5, FakeFileDialogs::Kind::Save, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    FakeFileDialogs dialoge;
    std::string ordner = "/tmp";
    DateiDialog(dialoge, "Titel", ordner, "a.ein", "Einkommen-Dateien (*.ein)|*.ein|", "ein", f.modus);
    ASSERT_EQ(dialoge.calls.size(), 1u);
    EXPECT_EQ(dialoge.calls[0].kind, f.art);
    EXPECT_EQ(dialoge.calls[0].request.confirmOverwrite, f.nachfrage);
  }
}

// The split falls after the last slash, which stays with the folder, so "/c.kvr" keeps "/" as its
// folder; without any slash the folder is empty.
TEST(PfadTeilen, FolderUpToTheLastSlash) {
  EXPECT_EQ(PfadTeilen("/a/b/c.kvr"), (std::pair<std::string, std::string>{"/a/b/", "c.kvr"}));
  EXPECT_EQ(PfadTeilen("/c.kvr"), (std::pair<std::string, std::string>{"/", "c.kvr"}));
  EXPECT_EQ(PfadTeilen("c.kvr"), (std::pair<std::string, std::string>{"", "c.kvr"}));
  // A name with a long path stays whole.
  const std::string lang = "/" + std::string(300, 'x') + "/Fall mit Leerzeichen.kvr";
  EXPECT_EQ(PfadTeilen(lang).second, "Fall mit Leerzeichen.kvr");
}

}  // namespace
}  // namespace mv
