/*
 * Keeps a settings file in the profile format as its lines of Windows-1252 bytes, so that writing
 * one value leaves every other line, comment and blank as it was. fromBytes brings the file's
 * bytes into the code page and splits them into lines. parseLine records each line's kind and the
 * byte spans of its name and value, and rebuildIndex maps folded section and key names to line
 * numbers. Reads go through that index and decode to UTF-8; set edits or inserts a line and then
 * rebuilds the index. updateIniFile holds a FileLock from the load until the save.
 */
#include "platform/profile_file.h"

#include <algorithm>
#include <array>

#include "platform/cp1252.h"
#include "platform/file_lock.h"
#include "platform/utf8.h"

namespace mv {
namespace {

// Blanks as the profile functions skip them; 0x1A is the old end-of-file mark.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A'; }

// Cuts isBlank characters from both ends. An all-blank text gives an empty view that still points
// into the text, which parseLine's offset arithmetic relies on.
std::string_view trimmed(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

// Case folding of the Windows-1252 letters, so that names compare without
// regard to case also for Ä/ä, Ö/ö, Ü/ü, Š/š, Œ/œ, Ž/ž and Ÿ/ÿ.
constexpr std::array<unsigned char, 256> makeFoldTable() {
  // Starts from identity, so every other byte folds to itself. 0xC0 to 0xDE move up by 0x20 (Ä
  // 0xC4 becomes ä 0xE4), except 0xD7, which is the multiplication sign and no letter.
  std::array<unsigned char, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b);
  for (int b = 'A'; b <= 'Z'; ++b) table[b] = static_cast<unsigned char>(b + 0x20);
  for (int b = 0xC0; b <= 0xDE; ++b)
    if (b != 0xD7) table[b] = static_cast<unsigned char>(b + 0x20);
  table[0x8A] = 0x9A;
  table[0x8C] = 0x9C;
  table[0x8E] = 0x9E;
  table[0x9F] = 0xFF;
  return table;
}
constexpr auto kFold = makeFoldTable();

// Folds byte by byte, so the folded name has the same length as the original.
std::string folded(std::string_view cp1252Name) {
  std::string out(cp1252Name);
  for (char& c : out) c = static_cast<char>(kFold[static_cast<unsigned char>(c)]);
  return out;
}

// The name as the file would hold it, folded; nullopt when no name in the
// file can match (characters outside the code page).
std::optional<std::string> foldedQuery(std::string_view utf8Name) {
  // Trims after encoding, so the query matches the trimmed names that parseLine records.
  auto encoded = cp1252::fromUtf8(utf8Name);
  if (!encoded) return std::nullopt;
  return folded(trimmed(*encoded));
}

// A file counts as UTF-8 when it says so by its byte-order mark, or when it
// holds non-ASCII bytes that all form valid UTF-8: German Windows-1252 text
// practically never does (an umlaut byte is not followed by a continuation byte).
std::string asCodePage(std::string_view bytes) {
  // A file with a BOM is always converted. Pure ASCII is returned unchanged, since both encodings
  // agree on it.
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  if (bytes.substr(0, bom.size()) == bom) return cp1252::fromUtf8Replacing(bytes.substr(bom.size())).bytes;
  bool nonAscii = false;
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) {
      nonAscii = true;
      break;
    }
  if (nonAscii && cp1252::isValidUtf8(bytes)) return cp1252::fromUtf8Replacing(bytes).bytes;
  return std::string(bytes);
}

// The value as a C string without one pair of matching enclosing quotes.
std::string_view readingForm(std::string_view raw) {
  // Only a quote pair at both ends goes: "Hallo" in quotes gives Hallo, while 'x" or a lone quote
  // stays as it is.
  raw = raw.substr(0, raw.find('\0'));
  if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') && raw.back() == raw.front())
    raw = raw.substr(1, raw.size() - 2);
  return raw;
}

FileResult refusedName(std::string_view what, std::string_view name) {
  return FileResult::failure(std::string(what) + " \"" + std::string(name) +
                             "\" kann nicht in die Einstellungsdatei geschrieben werden.");
}

}  // namespace

// Lines end at CR, LF or CRLF, and a final line ending adds no empty line: "a\r\n\r\nb" gives "a",
// "", "b".
IniFile IniFile::fromBytes(std::string_view bytes) {
  IniFile file;
  const std::string text = asCodePage(bytes);
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    file.lines_.push_back(Line{text.substr(start, i - start)});
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A last line without a line ending is kept.
  if (start < text.size()) file.lines_.push_back(Line{text.substr(start)});
  for (Line& line : file.lines_) file.parseLine(line);
  file.rebuildIndex();
  return file;
}

IniFile IniFile::load(const std::filesystem::path& path) {
  FileContent content = readFile(path);
  IniFile file;
  if (content.status == FileContent::Status::Read) {
    // Each line costs far more than its bytes; a file of many more lines than
    // any settings file has is refused before its lines are taken apart.
    std::size_t lines = 0;
    // Counts line endings as fromBytes splits at them, and stops counting as soon as the limit is
    // passed.
    for (std::size_t i = 0; i < content.bytes.size() && lines <= kMaxLines; ++i) {
      const char c = content.bytes[i];
      // A CR followed by LF is counted once, at the LF.
      if (c == '\n' || (c == '\r' && (i + 1 == content.bytes.size() || content.bytes[i + 1] != '\n'))) ++lines;
    }
    if (lines <= kMaxLines) return fromBytes(content.bytes);
    file.loadError_ = "Die Datei \"" + path.string() + "\" konnte nicht gelesen werden (sie hat mehr als " +
                      std::to_string(kMaxLines) + " Zeilen und ist keine Einstellungsdatei).";
    return file;
  }
  // A status other than Read or Failed leaves an empty file without a load error, which save may
  // then write.
  if (content.status == FileContent::Status::Failed) file.loadError_ = content.error;
  return file;
}

// Blank lines, ';' comments, '[' lines without a later ']' and lines without '=' stay Other. Spans
// are kept as offsets, not views, so they stay right when lines_ moves its Lines.
void IniFile::parseLine(Line& line) const {
  const std::string_view text = line.text;
  line.kind = Kind::Other;
  std::size_t b = 0;
  while (b < text.size() && isBlank(text[b])) ++b;
  if (b == text.size() || text[b] == ';') return;
  const auto setName = [&](std::size_t from, std::size_t to) {
    const std::string_view name = trimmed(text.substr(from, to - from));
    line.nameBegin = static_cast<std::size_t>(name.data() - text.data());
    line.nameEnd = line.nameBegin + name.size();
  };
  if (text[b] == '[') {
    const std::size_t close = text.rfind(']');
    if (close == std::string_view::npos || close < b) return;
    line.kind = Kind::Section;
    // The name runs to the last ']', so "[a]b]" names the section "a]b".
    setName(b + 1, close);
    return;
  }
  // Only the first '=' splits: "a = b = c" gives the key "a" with the value "b = c".
  const std::size_t eq = text.find('=', b);
  if (eq == std::string_view::npos) return;
  line.kind = Kind::Key;
  setName(b, eq);
  const std::string_view value = trimmed(text.substr(eq + 1));
  line.valueBegin = static_cast<std::size_t>(value.data() - text.data());
  line.valueEnd = line.valueBegin + value.size();
}

// The first header of a name wins; a later header of the same name sets current to null, so its
// keys are never found. Keys before any header are ignored too, and within a section the first key
// of a name wins.
void IniFile::rebuildIndex() {
  sections_.clear();
  SectionIndex* current = nullptr;  // null before the first section and inside a repeated one
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    const std::string_view name = std::string_view(line.text).substr(line.nameBegin, line.nameEnd - line.nameBegin);
    if (line.kind == Kind::Section) {
      auto [it, inserted] = sections_.try_emplace(folded(name));
      current = inserted ? &it->second : nullptr;
      // lastKey starts at the header, so a key added to a section without keys goes right below
      // it.
      if (current) current->header = current->lastKey = i;
    } else if (line.kind == Kind::Key && current) {
      current->lastKey = i;
      // A key with an empty name ("=x") moves lastKey but is not indexed.
      if (!name.empty()) current->keys.try_emplace(folded(name), i);
    }
  }
}

// A name that cannot be encoded, or an empty key, finds nothing.
const IniFile::Line* IniFile::findKey(std::string_view section, std::string_view key) const {
  const auto sectionName = foldedQuery(section);
  const auto keyName = foldedQuery(key);
  if (!sectionName || !keyName || keyName->empty()) return nullptr;
  const auto s = sections_.find(*sectionName);
  if (s == sections_.end()) return nullptr;
  const auto k = s->second.keys.find(*keyName);
  return k == s->second.keys.end() ? nullptr : &lines_[k->second];
}

// The buffer counts a terminator as the C profile functions do: size 5 keeps 4 characters, and
// size 0 gives "" even for a present key. Quotes are removed before the cut.
std::string IniFile::read(std::string_view section, std::string_view key, std::string_view fallback,
                          BufferSize buffer) const {
  if (buffer.size == 0) return {};
  const std::size_t keep = buffer.size - 1;
  if (const Line* line = findKey(section, key)) {
    const std::string_view raw =
        std::string_view(line->text).substr(line->valueBegin, line->valueEnd - line->valueBegin);
    // One byte of the code page is one character, so the cut happens before decoding.
    return cp1252::toUtf8(readingForm(raw).substr(0, keep));
  }
  // The fallback is cut by utf8::left to the same count.
  return utf8::left(fallback, keep);
}

// Unlike read, there is no length limit, and an absent key gives nullopt instead of a fallback.
std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
  const Line* line = findKey(section, key);
  if (!line) return std::nullopt;
  return cp1252::toUtf8(
      readingForm(std::string_view(line->text).substr(line->valueBegin, line->valueEnd - line->valueBegin)));
}

// Walks the lines from the section's first header to the next header of any name. It therefore
// lists repeated keys in file order, whereas findKey sees only the first, and it skips keys with
// empty names.
std::vector<std::pair<std::string, std::string>> IniFile::sectionEntries(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  const auto name = foldedQuery(section);
  if (!name) return entries;
  const auto s = sections_.find(*name);
  if (s == sections_.end()) return entries;
  for (std::size_t i = s->second.header + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i) {
    const Line& line = lines_[i];
    if (line.kind != Kind::Key || line.nameBegin == line.nameEnd) continue;
    const std::string_view text = line.text;
    entries.emplace_back(cp1252::toUtf8(text.substr(line.nameBegin, line.nameEnd - line.nameBegin)),
                         cp1252::toUtf8(readingForm(text.substr(line.valueBegin, line.valueEnd - line.valueBegin))));
  }
  return entries;
}

// Lists one name per folded section in file order, spelled as at its first header.
std::vector<std::string> IniFile::sectionNames() const {
  std::vector<std::pair<std::size_t, std::string>> byLine;
  for (const auto& [name, index] : sections_) {
    const Line& line = lines_[index.header];
    byLine.emplace_back(index.header,
                        cp1252::toUtf8(std::string_view(line.text).substr(line.nameBegin, line.nameEnd - line.nameBegin)));
  }
  std::sort(byLine.begin(), byLine.end());
  std::vector<std::string> names;
  for (auto& entry : byLine) names.push_back(std::move(entry.second));
  return names;
}

// A name is refused when the line it forms would not parse back to the same name: ']' in a
// section, '=' in a key, or a key starting with '[' or ';'.
FileResult IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
  const auto sectionName = cp1252::fromUtf8(trimmed(section));
  if (!sectionName || sectionName->empty() || sectionName->find_first_of("]\r\n") != std::string::npos)
    return refusedName("Der Abschnitt", section);
  const auto keyName = cp1252::fromUtf8(trimmed(key));
  if (!keyName || keyName->empty() || keyName->find_first_of("=\r\n") != std::string::npos ||
      keyName->front() == '[' || keyName->front() == ';')
    return refusedName("Der Schlüssel", key);

  // Characters outside the code page are replaced. CR, LF and NUL become blanks, so the value
  // stays on one line and is not cut short when read.
  std::string text = cp1252::fromUtf8Replacing(value).bytes;
  for (char& c : text)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';

  const auto s = sections_.find(folded(*sectionName));
  if (s != sections_.end()) {
    const auto k = s->second.keys.find(folded(*keyName));
    if (k != s->second.keys.end()) {
      Line& line = lines_[k->second];
      // Keeps the name's spelling from the file but drops the blanks around '='. Blanks at the
      // ends of the value are trimmed away again when parsed.
      line.text = line.text.substr(line.nameBegin, line.nameEnd - line.nameBegin) + "=" + text;
      parseLine(line);  // same name, so the index stays valid
      return FileResult::success();
    }
    // A new key goes after the last key line of the section's first occurrence. The insert shifts
    // every later line number, hence the rebuild below.
    const auto at = lines_.begin() + static_cast<std::ptrdiff_t>(s->second.lastKey + 1);
    Line& line = *lines_.insert(at, Line{*keyName + "=" + text});
    parseLine(line);
  } else {
    // A new section is appended at the end, separated by a blank line unless the file is empty or
    // already ends with a blank line.
    if (!lines_.empty() && !trimmed(lines_.back().text).empty()) lines_.push_back(Line{});
    lines_.push_back(Line{"[" + *sectionName + "]"});
    parseLine(lines_.back());
    lines_.push_back(Line{*keyName + "=" + text});
    parseLine(lines_.back());
  }
  rebuildIndex();
  return FileResult::success();
}

// Writes CRLF after every line, including the last, so a file without a final line break gains
// one. The reserve matches that size exactly.
std::string IniFile::toBytes() const {
  std::size_t size = 0;
  for (const Line& line : lines_) size += line.text.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const Line& line : lines_) {
    bytes += line.text;
    bytes += "\r\n";
  }
  return bytes;
}

FileResult IniFile::save(const std::filesystem::path& path) const {
  // Replacing a file we could not read would throw away every other setting in it.
  if (!loadError_.empty()) return FileResult::failure(loadError_);
  return writeFileAtomically(path, toBytes());
}

// Loads and parses the whole file on each call.
std::string readIniString(const std::filesystem::path& path, std::string_view section, std::string_view key,
                          std::string_view fallback, BufferSize buffer) {
  return IniFile::load(path).read(section, key, fallback, buffer);
}

std::string readIniString(const std::filesystem::path& path, std::string_view section, std::string_view key,
                          std::string_view fallback, MaxChars limit) {
  return IniFile::load(path).read(section, key, fallback, limit);
}

// The lock is taken before the load. When the load fails or the change fails, nothing is written.
FileResult updateIniFile(const std::filesystem::path& path, const std::function<FileResult(IniFile&)>& change) {
  const FileLock lock(path);
  IniFile file = IniFile::load(path);
  if (!file.loadError().empty()) return FileResult::failure(file.loadError());
  if (FileResult result = change(file); !result) return result;
  return file.save(path);
}

// One set under updateIniFile, so the file is read, changed and saved for each value written.
FileResult writeIniString(const std::filesystem::path& path, std::string_view section, std::string_view key,
                          std::string_view value) {
  return updateIniFile(path, [&](IniFile& file) { return file.set(section, key, value); });
}

}  // namespace mv
