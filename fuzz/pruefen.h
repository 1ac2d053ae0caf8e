#pragma once
// What every fuzz target shares: a property that does not hold stops the run
// with its reason, so that libFuzzer keeps the input as a finding. (A target
// that only survived its input would prove nothing about what it read.)
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#define FUZZ_PRUEFEN(bedingung, was)                                                              \
  do {                                                                                            \
    if (!(bedingung)) {                                                                           \
      std::fprintf(stderr, "fuzz: property violated at %s:%d: %s\n", __FILE__, __LINE__, (was)); \
      std::abort();                                                                               \
    }                                                                                             \
  } while (0)

namespace mv::fuzz {

// Splits the input into pieces at a byte (for targets that need several
// texts from one input); the last piece takes the rest.
class Zerleger {
 public:
  Zerleger(const std::uint8_t* daten, std::size_t groesse)
      : rest_(reinterpret_cast<const char*>(daten), groesse) {}
  std::string naechstes(char trenner = '\x1f') {
    const std::size_t ende = rest_.find(trenner);
    std::string stueck(rest_.substr(0, ende));
    rest_ = ende == std::string_view::npos ? std::string_view{} : rest_.substr(ende + 1);
    return stueck;
  }
  unsigned char byte() {
    if (rest_.empty()) return 0;
    const auto b = static_cast<unsigned char>(rest_.front());
    rest_.remove_prefix(1);
    return b;
  }
  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

inline std::string_view alsText(const std::uint8_t* daten, std::size_t groesse) {
  return {reinterpret_cast<const char*>(daten), groesse};
}

}  // namespace mv::fuzz
