/*
 * Checks writeFileAtomically, writeFilesAtomically and readFile against a real temporary folder.
 * The cases cover replaced content and rights, links, folders that are missing or in the way, full
 * disks simulated with a file-size limit, and the German error text each failure carries. Each
 * test builds its own TempFolder, so counting the folder's entries afterwards shows whether a
 * temporary or half-written file was left behind. FileResult tests false on failure and carries
 * its message in error; FileContent reports Read, Missing or Failed together with bytes and error.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/tests/dateigroesse_begrenzt.h"
#include "platform/tests/temp_folder.h"

namespace mv {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Counts only the direct entries of the folder, without recursing; the tests use it to show that
// no temporary file stayed next to the target.
std::size_t entriesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(AtomicFile, ReplacesContentKeepsRightsAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const auto file = folder / "fall.kvr";
  // The old content is longer than the new one, so any leftover tail would show in the comparison.
  // The mode 0640 set next must survive the replacement.
  writeBytes(file, "alt und viel l\xE4nger");
  ::chmod(file.c_str(), 0640);
  ASSERT_TRUE(writeFileAtomically(file, "neu"));
  EXPECT_EQ(readBytes(file), "neu");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // Only the target itself may remain, so any temporary file used for the write must be gone.
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST(AtomicFile, CreatesMissingFolders) {
  TempFolder folder;
  // None of a, b or Daten exists yet, so all three must be created. The quotes and CRLF must come
  // back byte for byte.
  const auto file = folder / "a/b/Daten/klein.txt";
  ASSERT_TRUE(writeFileAtomically(file, "\"Text\"\r\n"));
  EXPECT_EQ(readBytes(file), "\"Text\"\r\n");
}

TEST(AtomicFile, WritesThroughASymbolicLink) {
  TempFolder folder;
  writeBytes(folder / "echt.ini", "alt");
  std::filesystem::create_symlink(folder / "echt.ini", folder / "link.ini");
  ASSERT_TRUE(writeFileAtomically(folder / "link.ini", "neu"));
  // The link itself must stay a link, and the new bytes must land in the file it points to.
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.ini"));
  EXPECT_EQ(readBytes(folder / "echt.ini"), "neu");
}

TEST(AtomicFile, FailuresAreReportedInGermanAndChangeNothing) {
  TempFolder folder;
  writeBytes(folder / "datei", "bleibt");
  std::filesystem::create_directories(folder / "ordner/inhalt");
  struct Row {
    const char* name;
    std::filesystem::path target;
  };
  // Three targets that cannot be written: a path below a regular file, an existing folder, and an
  // empty path with no file name.
  const Row rows[] = {
      {"parentIsAFile", folder / "datei/fall.kvr"},
      {"targetIsAFolder", folder / "ordner"},
      {"noFileName", std::filesystem::path()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const FileResult result = writeFileAtomically(row.target, "x");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("konnte nicht gespeichert werden"), std::string::npos) << result.error;
  }
  EXPECT_EQ(readBytes(folder / "datei"), "bleibt");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "ordner/inhalt"));
  // Only datei and ordner remain, so none of the failed writes left a file behind.
  EXPECT_EQ(entriesIn(folder.path()), 2u);
}

TEST(ReadFile, TellsMissingFromUnreadable) {
  TempFolder folder;
  // The embedded zero byte checks that readFile returns the full length and does not stop at the
  // zero.
  writeBytes(folder / "klein.txt", std::string("a\0b", 3));
  std::filesystem::create_directory(folder / "ordner");
  writeBytes(folder / "gross.bin", std::string(100, 'x'));

  const FileContent read = readFile(folder / "klein.txt");
  EXPECT_EQ(read.status, FileContent::Status::Read);
  EXPECT_EQ(read.bytes, std::string("a\0b", 3));

  struct Row {
    const char* name;
    std::filesystem::path path;
    FileContent::Status status;
  };
  // A missing parent folder counts as Missing, just like a missing file. A folder standing where
  // the file should be is Failed.
  const Row rows[] = {
      {"missingFile", folder / "fehlt.txt", FileContent::Status::Missing},
      {"missingFolder", folder / "fehlt/klein.txt", FileContent::Status::Missing},
      {"folder", folder / "ordner", FileContent::Status::Failed},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const FileContent content = readFile(row.path);
    EXPECT_EQ(content.status, row.status);
    EXPECT_TRUE(content.bytes.empty());
    EXPECT_NE(content.error.find("konnte nicht gelesen werden"), std::string::npos) << content.error;
  }
  // The second argument is a size limit. 100 bytes against a limit of 99 fail with no bytes, while
  // a limit of exactly 100 still reads, so the limit is inclusive.
  const FileContent tooLarge = readFile(folder / "gross.bin", 99);
  EXPECT_EQ(tooLarge.status, FileContent::Status::Failed);
  EXPECT_TRUE(tooLarge.bytes.empty());
  EXPECT_EQ(readFile(folder / "gross.bin", 100).status, FileContent::Status::Read);
}

// A pipe or device chosen as a file would block the program or never end:
// only regular files are read. A helper thread unblocks a reader that opened
// the pipe anyway, so the test fails instead of hanging.
TEST(ReadFile, ReadsRegularFilesOnly) {
  TempFolder folder;
  const auto pipe = folder / "fall.kvr";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::atomic<bool> done{false};
  // A non-blocking write-open of a FIFO fails until a reader has it open. Once it succeeds,
  // closing it at once gives that reader end of file. If readFile refuses the pipe without opening
  // it, done ends the loop.
  std::thread unblock([&] {
    while (!done) {
      const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        ::close(fd);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  const FileContent fromPipe = readFile(pipe);
  // done must be set before join. Otherwise the helper keeps polling forever whenever readFile
  // never opened the pipe.
  done = true;
  unblock.join();
  EXPECT_EQ(fromPipe.status, FileContent::Status::Failed);
  EXPECT_NE(fromPipe.error.find("keine gewöhnliche Datei"), std::string::npos) << fromPipe.error;

  // /dev/zero never reaches end of file, so it must be refused before any read and bytes must stay
  // empty.
  const FileContent fromDevice = readFile("/dev/zero");
  EXPECT_EQ(fromDevice.status, FileContent::Status::Failed);
  EXPECT_TRUE(fromDevice.bytes.empty());
  EXPECT_NE(fromDevice.error.find("keine gewöhnliche Datei"), std::string::npos) << fromDevice.error;
}

// Links and write protection at the target: the link stays as the user made
// it, and a file the user protected is not replaced behind their back.
TEST(AtomicFile, RefusesLinkLoopsDanglingLinksAndReadOnlyTargets) {
  TempFolder folder;
  // a.kvr and b.kvr point at each other, and lose.kvr points into a folder that does not exist.
  std::filesystem::create_symlink(folder / "b.kvr", folder / "a.kvr");
  std::filesystem::create_symlink(folder / "a.kvr", folder / "b.kvr");
  std::filesystem::create_symlink(folder / "fehlt/ziel.kvr", folder / "lose.kvr");
  writeBytes(folder / "geschuetzt.kvr", "bleibt");
  ::chmod((folder / "geschuetzt.kvr").c_str(), 0444);
  struct Row {
    const char* name;
    std::filesystem::path target;
    const char* reason;
  };
  const Row rows[] = {
      {"loop", folder / "a.kvr", "Verknüpfungen verweisen im Kreis aufeinander"},
      {"dangling", folder / "lose.kvr", "die Verknüpfung zeigt auf eine Datei, die es nicht gibt"},
      {"readOnly", folder / "geschuetzt.kvr", "die Datei ist schreibgeschützt"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const FileResult result = writeFileAtomically(row.target, "neu");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(row.reason), std::string::npos) << result.error;
    // Each refusal must name its own reason rather than fall back to the generic system-error
    // text.
    EXPECT_EQ(result.error.find("Systemfehler"), std::string::npos) << result.error;
  }
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "lose.kvr"));
  // The write must not create the missing folder that the dangling link points into.
  EXPECT_FALSE(std::filesystem::exists(folder / "fehlt"));
  EXPECT_EQ(readBytes(folder / "geschuetzt.kvr"), "bleibt");
  // Four entries: the three links and the protected file, with nothing added.
  EXPECT_EQ(entriesIn(folder.path()), 4u);
}

TEST(AtomicFile, FullDiskKeepsTheOldFileAndNamesTheReason) {
  TempFolder folder;
  writeBytes(folder / "fall.kvr", "alt");
  FileResult result;
  {
    // Within this scope no file may grow past 1024 bytes, so the 4096-byte write fails partway, as
    // on a full disk. The limit is lifted when voll leaves scope, before the checks read any file.
    const testing::DateigroesseBegrenzt voll(1024);
    result = writeFileAtomically(folder / "fall.kvr", std::string(4096, 'x'));
  }
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("die Datei wird zu groß"), std::string::npos) << result.error;
  EXPECT_EQ(readBytes(folder / "fall.kvr"), "alt");
  // The old content is intact and the partly written temporary file is gone.
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

// Where others may write into the folder, a link that neither this user nor
// the folder's owner made is not followed: the save would land in a file of
// the link maker's choosing.
TEST(AtomicFile, RefusesALinkPlantedByAnotherUser) {
  // The test fails rather than skips when not run as superuser, because chown and lchown to other
  // ids need it.
  ASSERT_EQ(::geteuid(), 0u) << "giving the link another owner needs the superuser, as CI runs";
  TempFolder folder;
  const auto geteilt = folder / "geteilt";
  std::filesystem::create_directories(geteilt);
  ASSERT_EQ(::chown(geteilt.c_str(), 4001, 4001), 0);
  ::chmod(geteilt.c_str(), 01777);
  writeBytes(folder / "opfer.txt", "bleibt");
  struct Row {
    const char* name;
    uid_t linkOwner;
    bool followed;
  };
  // Only a link owned by neither the running user (0 here) nor the folder owner (4001) may be
  // refused.
  const Row rows[] = {
      {"anotherUser", 4002, false},
      {"folderOwner", 4001, true},
      {"thisUser", 0, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    writeBytes(folder / "opfer.txt", "bleibt");
    const auto link = geteilt / "fall.kvr";
    // remove returns false without throwing in the first row, when no link exists yet. Each row
    // then plants a fresh link.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(folder / "opfer.txt", link);
    // lchown changes the owner of the link itself, not of the file it points to.
    ASSERT_EQ(::lchown(link.c_str(), row.linkOwner, row.linkOwner), 0);
    const FileResult result = writeFileAtomically(link, "neu");
    EXPECT_EQ(result.ok, row.followed) << result.error;
    EXPECT_EQ(readBytes(folder / "opfer.txt"), row.followed ? "neu" : "bleibt");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    if (!row.followed) {
      EXPECT_NE(result.error.find("die Verknüpfung gehört einem anderen Benutzer"), std::string::npos) << result.error;
    }
  }
}

TEST(AtomicFiles, AllOrNothing) {
  TempFolder folder;
  writeBytes(folder / "brevanto.ini", "alt");
  writeBytes(folder / "klein.txt", "alt klein");
  writeBytes(folder / "klein2.txt", "alt klein2");
  ::chmod((folder / "klein2.txt").c_str(), 0444);
  // The last file is read-only, so the whole set must fail after the first three could already be
  // prepared. neu.txt does not exist yet.
  const std::vector<FileToWrite> dateien = {
      {folder / "klein.txt", "neu klein"}, {folder / "neu.txt", "neu"}, {folder / "brevanto.ini", "neu ini"},
      {folder / "klein2.txt", "neu klein2"}};
  FileResult result = writeFilesAtomically(dateien);
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("klein2.txt"), std::string::npos) << result.error;
  EXPECT_EQ(readBytes(folder / "klein.txt"), "alt klein");
  EXPECT_EQ(readBytes(folder / "brevanto.ini"), "alt");
  EXPECT_FALSE(std::filesystem::exists(folder / "neu.txt"));
  // Three entries remain, the original files, with no new file and no temporary left.
  EXPECT_EQ(entriesIn(folder.path()), 3u);

  ::chmod((folder / "klein2.txt").c_str(), 0644);
  {
    // A full disk half-way: the files prepared before it are dropped again.
    const testing::DateigroesseBegrenzt voll(64);
    // The first file fits under 64 bytes but the 512-byte one does not, so the failure comes after
    // one file was already prepared.
    const std::vector<FileToWrite> gross = {{folder / "klein.txt", "neu"}, {folder / "brevanto.ini", std::string(512, 'x')}};
    result = writeFilesAtomically(gross);
  }
  EXPECT_FALSE(result);
  EXPECT_EQ(readBytes(folder / "klein.txt"), "alt klein");
  // klein.txt keeps its old content even though its new content was small enough to be written.
  EXPECT_EQ(entriesIn(folder.path()), 3u);

  // With the protection lifted and no size limit, the same set now replaces or creates all four
  // files in one call.
  ASSERT_TRUE(writeFilesAtomically(dateien));
  EXPECT_EQ(readBytes(folder / "klein.txt"), "neu klein");
  EXPECT_EQ(readBytes(folder / "neu.txt"), "neu");
  EXPECT_EQ(readBytes(folder / "brevanto.ini"), "neu ini");
  EXPECT_EQ(readBytes(folder / "klein2.txt"), "neu klein2");
  EXPECT_EQ(entriesIn(folder.path()), 4u);
}

}  // namespace
}  // namespace mv
