// Settings-file reading: the start-up reads a few hundred keys, once from the
// parsed file (IniFile) and, for comparison, one file open per key as the
// profile functions of the original did.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/profile_file.h"

namespace {

// One section and key pair to be looked up, in the order the reads happen.
struct Key {
  std::string section;
  std::string key;
};

// A settings file of the size the program meets: six sections, 300 keys,
// comments and umlaut keys, Windows-1252 with CR LF.
struct Sample {
  std::string bytes;
  std::vector<Key> keys;  // in reading order, 10% of them missing from the file
};

// Six sections of 50 keys each give 300 lookups; n runs across all sections, so every key name is
// unique. For example, n = 9 (k = 9) gives "Schluessel9" with value "333,5" (9 * 37 = 333), but it
// is not written because k % 10 == 9, so three sections' worth of 5 keys each is dropped per 150
// keys, 30 in all. Every key with k % 7 == 0 uses the escaped-byte spelling, and every fifth value
// gets a trailing text containing a comma.
Sample makeSample() {
  Sample sample;
  const char* sections[] = {"Check", "VVL", "Warnungen", "folgender Zeitraum", "Kammerbeitrag",
                            "Krankenkassenbeitr\xE4ge"};
  int n = 0;
  for (const char* section : sections) {
    sample.bytes += "; Abschnitt " + std::string(section) + "\r\n[" + section + "]\r\n";
    for (int k = 0; k < 50; ++k, ++n) {
      const std::string key = (k % 7 == 0 ? "Sch\xFC" "ssel" : "Schluessel") + std::to_string(n);
      const std::string value = std::to_string(n * 37 % 1000) + ",5" + (k % 5 == 0 ? " Text, mit Komma" : "");
      if (k % 10 != 9) sample.bytes += key + "=" + value + "\r\n";
      std::string utf8Key = key;
      // The lookup key gets a two-byte sequence in place of the single byte written to the file,
      // so reads pass keys in a different encoding from the file bytes.
      if (const auto at = utf8Key.find('\xFC'); at != std::string::npos) utf8Key.replace(at, 1, "\xC3\xBC");
      // Only the sixth section's lookup name is respelled the same way; the other section names
      // are plain text and used as written.
      sample.keys.push_back({section == sections[5] ? "Krankenkassenbeitr\xC3\xA4ge" : section, utf8Key});
    }
    sample.bytes += "\r\n";
  }
  return sample;
}

// Parsing the bytes is inside the timed loop, so each iteration pays one parse plus 300 reads.
void BM_IniParseAndRead300(benchmark::State& state) {
  const Sample sample = makeSample();
  for (auto _ : state) {
    const mv::IniFile ini = mv::IniFile::fromBytes(sample.bytes);
    for (const auto& [section, key] : sample.keys) benchmark::DoNotOptimize(ini.read(section, key, "0", mv::MaxChars{11}));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sample.keys.size()));
}
BENCHMARK(BM_IniParseAndRead300);

class SampleFile {
 public:
  SampleFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "merovant-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) folder_ = pattern;
    path_ = folder_ / "brevanto.ini";
    mv::writeFileAtomically(path_, sample_.bytes);
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~SampleFile() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  const Sample& sample() const { return sample_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  // Default member initializers run before the constructor body, so sample_.bytes is filled before
  // it is written to disk.
  Sample sample_ = makeSample();
  std::filesystem::path folder_;
  std::filesystem::path path_;
};

// Each iteration loads and parses the file from disk once, then reads all 300 keys from memory.
void BM_IniLoadFileAndRead300(benchmark::State& state) {
  const SampleFile file;
  for (auto _ : state) {
    const mv::IniFile ini = mv::IniFile::load(file.path());
    for (const auto& [section, key] : file.sample().keys)
      benchmark::DoNotOptimize(ini.read(section, key, "0", mv::MaxChars{11}));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(file.sample().keys.size()));
}
BENCHMARK(BM_IniLoadFileAndRead300);

// Each of the 300 reads opens the file again, hence the millisecond unit.
void BM_IniOpenPerKey300(benchmark::State& state) {
  const SampleFile file;
  for (auto _ : state)
    for (const auto& [section, key] : file.sample().keys)
      benchmark::DoNotOptimize(mv::readIniString(file.path(), section, key, "0", mv::MaxChars{11}));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(file.sample().keys.size()));
}
BENCHMARK(BM_IniOpenPerKey300)->Unit(benchmark::kMillisecond);

}  // namespace
