#pragma once
// The settings file: an INI file in Windows-1252, read and written with the
// semantics of the Windows profile-string functions the original called
// (GetPrivateProfileString / WritePrivateProfileString). Texts in and out are
// UTF-8.
//
// Reading policies:
//  - Section and key names match without regard to case, also for the
//    umlauts and the other letters of the code page ("AGLöschen" = "aglÖSCHEN").
//    The first section of a name and the first key of a name in it count.
//  - Blanks and tabs around names and values are dropped. A value that is
//    enclosed in one pair of matching quotes (" or ') is read without them;
//    everything else is raw text: commas, inner quotes and "=" stay.
//  - A missing file, section or key gives the caller's default; a key that is
//    present with an empty value gives "" (the default does not apply). A
//    line without "=" is no key; lines starting with ";" are comments.
//  - The text is cut to the caller's buffer size minus one character, and the
//    default is cut the same way: "Waren/Tankgutschein:" read with a buffer
//    of 20 gives "Waren/Tankgutschein". The value ends at a NUL byte, as the C
//    string of the original did.
//  - A file that is valid UTF-8 with non-ASCII text (or starts with a UTF-8
//    byte-order mark) is taken as UTF-8, so hand edits in a UTF-8 editor keep
//    their umlauts; it is stored back in Windows-1252.
//  - A file that cannot be read counts as empty (every key gives its default);
//    loadError() tells why, and a writer refuses to replace such a file. So
//    does a file of more than kMaxLines lines: no settings file is that long,
//    and its lines would take many times the file's size in memory.
//
// Writing policies:
//  - Setting one key changes only that key's line (written "key=value", the
//    key spelt as in the file); a missing key is added after the last key of
//    its section, a missing section is appended at the end of the file. Every
//    other line (comments, order, blank lines, other sections) stays as it was.
//  - Lines end in CR LF when stored; the file is replaced atomically, and a
//    failed write keeps the old file and reports a German message. Every
//    read-change-replace of the file (writeIniString, updateIniFile) holds
//    the file's advisory lock, as the other program's writes do.
//  - Line breaks inside a value would start new lines in the file, so they are
//    written as blanks. Characters the code page cannot hold are written as
//    "?", as the Windows ANSI conversion of the original did. Section and key
//    names that cannot be stored as one line (empty, line breaks, "]" in a
//    section, "=" in a key, characters outside the code page) are refused.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/atomic_file.h"

namespace mv {

// The size of the original's buffer: at most size - 1 characters are taken.
struct BufferSize {
  std::size_t size;
};
// The longest text taken (the "max" columns of the key tables): BufferSize{n + 1}.
struct MaxChars {
  std::size_t count;
};

class IniFile {
 public:
  IniFile() = default;
  static IniFile fromBytes(std::string_view bytes);
  // The most lines a settings file may have (the program's own hold a few
  // hundred); a longer file counts as unreadable.
  static constexpr std::size_t kMaxLines = 65536;

  // A missing file gives an empty one without error.
  static IniFile load(const std::filesystem::path& path);

  // Non-empty when the file existed but could not be read.
  const std::string& loadError() const { return loadError_; }

  std::string read(std::string_view section, std::string_view key, std::string_view fallback, BufferSize buffer) const;
  std::string read(std::string_view section, std::string_view key, std::string_view fallback, MaxChars limit) const {
    return read(section, key, fallback, BufferSize{limit.count < SIZE_MAX ? limit.count + 1 : SIZE_MAX});
  }
  // The whole value as the reading rules give it; nullopt when key or section is missing.
  std::optional<std::string> value(std::string_view section, std::string_view key) const;
  // Every key of the first section of that name with its value, in file order.
  std::vector<std::pair<std::string, std::string>> sectionEntries(std::string_view section) const;
  std::vector<std::string> sectionNames() const;

  FileResult set(std::string_view section, std::string_view key, std::string_view value);

  // Windows-1252, CR LF after every line.
  std::string toBytes() const;
  FileResult save(const std::filesystem::path& path) const;

 private:
  enum class Kind { Other, Section, Key };
  struct Line {
    std::string text;  // Windows-1252, without line end
    Kind kind = Kind::Other;
    std::size_t nameBegin = 0, nameEnd = 0;    // section or key name, trimmed
    std::size_t valueBegin = 0, valueEnd = 0;  // key value, trimmed
  };
  struct SectionIndex {
    std::size_t header = 0;
    std::size_t lastKey = 0;  // the header line when the section has no key
    std::unordered_map<std::string, std::size_t> keys;  // folded key -> first line
  };

  void parseLine(Line& line) const;
  void rebuildIndex();
  const Line* findKey(std::string_view section, std::string_view key) const;

  std::vector<Line> lines_;
  std::unordered_map<std::string, SectionIndex> sections_;  // folded name -> first section
  std::string loadError_;
};

// One read or one write on the file, for callers that touch a single key.
std::string readIniString(const std::filesystem::path& path, std::string_view section, std::string_view key,
                          std::string_view fallback, BufferSize buffer);
std::string readIniString(const std::filesystem::path& path, std::string_view section, std::string_view key,
                          std::string_view fallback, MaxChars limit);
FileResult writeIniString(const std::filesystem::path& path, std::string_view section, std::string_view key,
                          std::string_view value);

// Reads the file, lets `change` change it and replaces it, all under the
// file's lock (platform/file_lock.h), so that a second program writing the
// same file in between loses nothing and has nothing lost. A file that
// cannot be read, or a failed change, leaves the file as it was.
FileResult updateIniFile(const std::filesystem::path& path, const std::function<FileResult(IniFile&)>& change);

}  // namespace mv
