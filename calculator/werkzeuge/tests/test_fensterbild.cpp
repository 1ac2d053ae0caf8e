// Saving and copying the window picture: cancel saves nothing and says
// nothing, a save lands whole in the named file, a failed write is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "calculator/werkzeuge/fensterbild.h"
#include "platform/fake_ports.h"

namespace mv::calc {
namespace {

// Fixed byte sequences that differ between PNG and BMP, so each test can tell which encoding was
// used.
class Bild : public Fensterbildquelle {
 public:
  std::vector<std::uint8_t> png() override { return {0x89, 'P', 'N', 'G'}; }
  std::vector<std::uint8_t> bmp() override { return {'B', 'M', 1, 2, 3}; }
};

struct Ordner {
  // The process id in the name keeps parallel runs apart. The destructor removes the folder with
  // everything in it.
  std::filesystem::path pfad = std::filesystem::temp_directory_path() / ("fensterbild_" + std::to_string(::getpid()));
  Ordner() { std::filesystem::create_directories(pfad); }
  ~Ordner() { std::filesystem::remove_all(pfad); }
};

// The graphics folder is not there before the first save: it is made, the
// dialog opens in it and the picture goes there.
TEST(Fensterbild, SaveAsksInTheGraphicsFolderAndWritesTheBitmap) {
  Ordner o;
  const std::filesystem::path grafiken = o.pfad / "Brevanto" / "Grafiken";
  Bild bild;
  FakePorts ports;
  // The fake file dialog answers with this path. The graphics folder does not exist yet, so the
  // save itself must create it.
  ports.files.answers.push_back((grafiken / "fenster.bmp").string());
  const FensterbildGespeichert e = FensterbildSpeichern(bild, ports.files, ports.dialogs, grafiken.string());
  EXPECT_TRUE(e.gespeichert) << e.fehler;
  EXPECT_TRUE(std::filesystem::is_directory(grafiken));
  ASSERT_EQ(ports.files.calls.size(), 1u);
  const FileDialogRequest& r = ports.files.calls[0].request;
  EXPECT_EQ(r.title, "Grafik speichern");
  EXPECT_EQ(r.folder, grafiken.string());
  EXPECT_EQ(r.filter, "Bitmap-Dateien (*.bmp)|*.bmp|");
  EXPECT_EQ(r.defaultExtension, "bmp");
  std::ifstream datei(grafiken / "fenster.bmp", std::ios::binary);
  const std::string inhalt((std::istreambuf_iterator<char>(datei)), {});
  // The file holds exactly the five BMP bytes of Bild.
  EXPECT_EQ(inhalt, std::string("BM\x01\x02\x03", 5));
  EXPECT_TRUE(ports.dialogs.messages.empty());
}

TEST(Fensterbild, CancelSavesNothingAndSaysNothing) {
  Bild bild;
  FakePorts ports;
  // No answer is queued, so the fake dialog gives an empty path, which is the cancelled case.
  const FensterbildGespeichert e = FensterbildSpeichern(bild, ports.files, ports.dialogs, "/tmp");
  EXPECT_FALSE(e.gespeichert);
  EXPECT_TRUE(e.pfad.empty());
  EXPECT_TRUE(ports.dialogs.messages.empty());
}

TEST(Fensterbild, FailedWriteIsReported) {
  Ordner o;
  // A plain file named keinordner stands where the target's folder would be, so the write must
  // fail.
  std::ofstream(o.pfad / "keinordner") << "x";
  Bild bild;
  FakePorts ports;
  const std::string ziel = (o.pfad / "keinordner" / "fenster.bmp").string();
  ports.files.answers.push_back(ziel);
  const FensterbildGespeichert e = FensterbildSpeichern(bild, ports.files, ports.dialogs, o.pfad.string());
  EXPECT_FALSE(e.gespeichert);
  EXPECT_FALSE(e.fehler.empty());
  ASSERT_EQ(ports.dialogs.messages.size(), 1u);
  EXPECT_EQ(ports.dialogs.messages[0].title, "Grafik speichern");
  EXPECT_NE(ports.dialogs.messages[0].text.find(ziel), std::string::npos);
  // After the failed write, nothing is left at the target path.
  EXPECT_FALSE(std::filesystem::exists(ziel));
}

TEST(Fensterbild, CopyPutsThePictureOnTheClipboard) {
  Bild bild;
  FakeClipboard ablage;
  EXPECT_TRUE(FensterbildKopieren(bild, ablage));
  // Copying uses the PNG encoding, not the BMP.
  EXPECT_EQ(ablage.currentImage, bild.png());
}

}  // namespace
}  // namespace mv::calc
