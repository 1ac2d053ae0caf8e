#pragma once
// Test helper for income-profile bytes, shared by the case core's and the
// engine's profile tests.
#include <cstddef>
#include <string>

namespace mv::testing {

// Field `nr` of record 1 of `bytes` replaced by `wert` (fields counted outside quotes).
inline std::string feldErsetzt(std::string bytes, std::size_t nr, const std::string& wert) {
  std::size_t gezaehlt = 1;
  bool inText = false;
  std::size_t anfang = 0;
  for (std::size_t i = 0; i <= bytes.size(); ++i) {
    const bool ende = i == bytes.size() || (!inText && (bytes[i] == ',' || bytes[i] == '\r'));
    if (i < bytes.size() && bytes[i] == '"') inText = !inText;
    if (!ende) continue;
    if (gezaehlt == nr) return bytes.replace(anfang, i - anfang, wert);
    ++gezaehlt;
    anfang = i + 1;
  }
  return bytes;
}

}  // namespace mv::testing
