#include "platform/number_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace mv::vb {
namespace {

// A decimal number: magnitude `digits` × 10^-scale, with its sign.
struct Decimal {
  bool negative = false;
  std::string digits = "0";
  int scale = 0;
};

Decimal fromDouble(double value) {
  Decimal d;
  if (!std::isfinite(value)) throw std::invalid_argument("Zahl nicht darstellbar");
  if (value == 0) return d;
  d.negative = value < 0;
  // The original formats a Double from its 15 significant decimal digits.
  // to_chars gives the same correctly rounded digits as "%.14e" without the
  // locale and format parsing of printf, which dominated a whole engine run.
  char buffer[40];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14).ptr;
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const auto e = text.find('e');
  d.digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, e - 2));
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
  d.scale = 14 - exponent;
  if (d.scale < 0) {
    d.digits.append(static_cast<std::size_t>(-d.scale), '0');
    d.scale = 0;
  }
  return d;
}

Decimal fromCurrency(Currency value) {
  Decimal d;
  const std::string plain = value.toPlainString();  // "-123.4500"
  d.negative = plain[0] == '-';
  const std::string magnitude = d.negative ? plain.substr(1) : plain;
  const auto point = magnitude.find('.');
  d.digits = magnitude.substr(0, point) + magnitude.substr(point + 1);
  d.scale = 4;
  return d;
}

// Rounds half away from zero to `decimals` places and splits into the whole
// part (no leading zeros, "0" at least) and exactly `decimals` fraction digits.
void roundSplit(Decimal d, int decimals, std::string& whole, std::string& fraction, bool& negative) {
  // Pad on the left so that at least one digit stands before the decimal point.
  if (static_cast<int>(d.digits.size()) <= d.scale)
    d.digits.insert(0, static_cast<std::size_t>(d.scale - static_cast<int>(d.digits.size()) + 1), '0');
  if (d.scale <= decimals) {
    d.digits.append(static_cast<std::size_t>(decimals - d.scale), '0');
  } else {
    const std::size_t keep = d.digits.size() - static_cast<std::size_t>(d.scale - decimals);
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
      int i = static_cast<int>(keep) - 1;
      for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i) d.digits[static_cast<std::size_t>(i)] = '0';
      if (i < 0)
        d.digits.insert(0, "1");
      else
        ++d.digits[static_cast<std::size_t>(i)];
    }
  }
  const std::size_t wholeLength = d.digits.size() - static_cast<std::size_t>(decimals);
  whole = d.digits.substr(0, wholeLength);
  fraction = d.digits.substr(wholeLength);
  const auto firstNonZero = whole.find_first_not_of('0');
  whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
  const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
  negative = d.negative && !zero;
}

std::string grouped(const std::string& whole) {
  std::string out;
  const std::size_t n = whole.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += '.';
    out += whole[i];
  }
  return out;
}

std::string formatDecimal(Decimal d, std::string_view format) {
  int decimals = 2;
  bool group = false;
  bool leadingZero = true;
  std::size_t minWholeDigits = 1;
  std::string suffix;
  if (format == "Standard") {
    group = true;
  } else if (format == "Fixed") {
  } else if (format == "0") {
    decimals = 0;
  } else if (format == "0.0" || format == "#0.0") {
    decimals = 1;
  } else if (format == "0.00" || format == "#0.00") {
  } else if (format == "0.000") {
    decimals = 3;
  } else if (format == "0.0000" || format == "#0.0000") {
    decimals = 4;
  } else if (format == "0.00000") {
    decimals = 5;
  } else if (format == "#.00") {
    leadingZero = false;
  } else if (format == "0,000") {
    decimals = 0;
    group = true;
    minWholeDigits = 4;
  } else if (format == "Percent") {
    d.scale -= 2;
    if (d.scale < 0) {
      d.digits.append(static_cast<std::size_t>(-d.scale), '0');
      d.scale = 0;
    }
    suffix = "%";
  } else {
    throw std::invalid_argument("unbekanntes Zahlenformat: " + std::string(format));
  }
  std::string whole;
  std::string fraction;
  bool negative = false;
  roundSplit(d, decimals, whole, fraction, negative);
  if (whole.size() < minWholeDigits) whole.insert(0, minWholeDigits - whole.size(), '0');
  std::string out = negative ? "-" : "";
  if (group)
    out += grouped(whole);
  else if (leadingZero || whole != "0")
    out += whole;
  if (decimals > 0) out += "," + fraction;
  return out + suffix;
}

// "Standard" or "0" text of an amount in units of 10^-decimals (decimals 2
// or 0): the whole part, grouped for "Standard", then the decimals, then
// `suffix`. Written backwards into one buffer: the captions of a run are made
// here dozens of times, and each becomes a single string at once.
std::string plainText(bool negative, std::uint64_t units, int decimals, bool group, std::string_view suffix = {}) {
  // 20 digits, 6 separators, sign, comma, two decimals and a short suffix.
  char buffer[64];
  char* const end = buffer + sizeof buffer;
  char* p = end;
  const bool suffixInside = suffix.size() <= 16;
  if (suffixInside) {
    p -= suffix.size();
    suffix.copy(p, suffix.size());
  }
  std::uint64_t whole = units;
  if (decimals == 2) {
    const auto cents = static_cast<unsigned>(units % 100);
    whole = units / 100;
    *--p = static_cast<char>('0' + cents % 10);
    *--p = static_cast<char>('0' + cents / 10);
    *--p = ',';
  }
  int inGroup = 0;
  do {
    if (group && inGroup == 3) {
      *--p = '.';
      inGroup = 0;
    }
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
    ++inGroup;
  } while (whole != 0);
  if (negative && units != 0) *--p = '-';
  std::string result(p, end);
  if (!suffixInside) result.append(suffix);
  return result;
}

// A plain "%.15g" text of a value that is the double of a whole number of
// hundredths below 1e13: such a value has at most 15 significant digits and
// lies far closer to them than half the 15th, so printf writes exactly them,
// in fixed notation, trailing zeros and point dropped. nullopt otherwise.
std::optional<std::string> centsText(double value) {
  if (!(std::fabs(value) < 1e13)) return std::nullopt;
  const double hundredths = std::rint(value * 100);
  if (hundredths / 100 != value) return std::nullopt;
  const auto magnitude = static_cast<std::uint64_t>(std::fabs(hundredths));
  char buffer[24];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude / 100).ptr;
  const auto cents = static_cast<unsigned>(magnitude % 100);
  if (cents != 0) {
    *end++ = ',';
    *end++ = static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) *end++ = static_cast<char>('0' + cents % 10);
  }
  std::string text;
  text.reserve(static_cast<std::size_t>(end - buffer) + 1);
  if (value < 0) text += '-';
  text.append(buffer, end);
  return text;
}

std::string shortest(double value, int significant) {
  if (value == 0) return "0";
  if (significant == 15) {
    if (auto text = centsText(value)) return std::move(*text);
  }
  // to_chars with a precision writes what printf's "%.*g" writes, without
  // its locale and format parsing.
  char buffer[48];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significant).ptr;
  std::string text(buffer, end);
  for (char& c : text) {
    if (c == '.') c = ',';
    if (c == 'e') c = 'E';
  }
  return text;
}

// Accepts German number text; returns the plain form "-1234.56" for exact conversion.
std::optional<std::string> normalizeGerman(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  std::string plain;
  std::size_t i = begin;
  if (i < end && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  bool comma = false;
  bool digit = false;
  for (; i < end; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      plain += c;
      digit = true;
    } else if (c == '.' && !comma) {
      continue;  // thousands separator
    } else if (c == ',' && !comma) {
      comma = true;
      plain += '.';
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  return plain;
}

// The plain text's value when its digits form a whole number below 2^53 and
// it has at most 22 decimals: both that number and the power of ten are exact
// doubles, so the one division is correctly rounded, as strtod is. nullopt
// for longer texts.
std::optional<double> exactShortDecimal(std::string_view plain) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const bool negative = !plain.empty() && plain[0] == '-';
  if (negative) plain.remove_prefix(1);
  std::uint64_t digits = 0;
  int count = 0;
  int decimals = -1;
  for (const char c : plain) {
    if (c == '.') {
      decimals = 0;
      continue;
    }
    if (++count > 15) return std::nullopt;
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    if (decimals >= 0) ++decimals;
  }
  const double value = static_cast<double>(digits) / kPowers[decimals < 0 ? 0 : decimals];
  return negative ? -value : value;
}

}  // namespace

// "Standard", "Fixed" and "0" are the money captions of every run, so they
// go without the decimal digit strings whenever the rounding is clear from
// the value.
std::string Format(double value, std::string_view format) { return FormatWithSuffix(value, format, {}); }

std::string Format(Currency value, std::string_view format) { return FormatWithSuffix(value, format, {}); }

std::string FormatWithSuffix(double value, std::string_view format, std::string_view suffix) {
  const bool standard = format == "Standard";
  const bool ganz = format == "0";
  if ((standard || ganz || format == "Fixed") && std::isfinite(value)) {
    const int decimals = ganz ? 0 : 2;
    if (const auto units = RoundedUnits(value, decimals))
      return plainText(value < 0, *units, decimals, standard, suffix);
  }
  // The tax quota of every run: the value's hundredths of a percent.
  if (format == "Percent" && std::isfinite(value)) {
    if (const auto units = RoundedUnits(value, 4)) return plainText(value < 0, *units, 2, false, "%") += suffix;
  }
  return formatDecimal(fromDouble(value), format) += suffix;
}

std::string FormatWithSuffix(Currency value, std::string_view format, std::string_view suffix) {
  const bool standard = format == "Standard";
  if (standard || format == "0") {
    const std::int64_t raw = value.raw();
    // Four decimals to two or none, half away from zero; the magnitude of
    // the smallest raw value fits an unsigned count.
    const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    const std::uint64_t step = standard ? 100 : 10000;
    return plainText(raw < 0, (magnitude + step / 2) / step, standard ? 2 : 0, standard, suffix);
  }
  return formatDecimal(fromCurrency(value), format) += suffix;
}

Currency ShownCents(double value) {
  if (!std::isfinite(value) || !(std::fabs(value) < 9e14)) throw std::overflow_error("Betrag nicht darstellbar");
  std::uint64_t cents = 0;
  if (const auto units = RoundedUnits(value, 2)) {
    cents = *units;
  } else {
    // Close to a half: the decimal digits decide, as they do in Format.
    std::string whole;
    std::string fraction;
    bool negative = false;
    roundSplit(fromDouble(value), 2, whole, fraction, negative);
    for (const char c : whole + fraction) cents = cents * 10 + static_cast<std::uint64_t>(c - '0');
  }
  const auto raw = static_cast<std::int64_t>(cents) * 100;
  return Currency::fromRaw(value < 0 ? -raw : raw);
}

Currency ShownCents(Currency value) {
  const std::int64_t raw = value.raw();
  const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
  const auto cents = static_cast<std::int64_t>((magnitude + 50) / 100) * 100;
  return Currency::fromRaw(raw < 0 ? -cents : cents);
}

std::string SingleText(float value) { return shortest(static_cast<double>(value), 7); }

std::string DoubleText(double value) { return shortest(value, 15); }

std::optional<double> ParseGerman(std::string_view text) {
  const auto plain = normalizeGerman(text);
  if (!plain) return std::nullopt;
  if (const auto value = exactShortDecimal(*plain)) return value;
  return std::strtod(plain->c_str(), nullptr);
}

std::optional<Currency> ParseGermanCurrency(std::string_view text) {
  const auto plain = normalizeGerman(text);
  if (!plain) return std::nullopt;
  return Currency::parse(*plain);
}

double Val(std::string_view text) {
  std::string compact;
  for (const char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') compact += c;
  std::size_t i = 0;
  std::string number;
  if (i < compact.size() && (compact[i] == '-' || compact[i] == '+')) number += compact[i++];
  bool point = false;
  bool digit = false;
  for (; i < compact.size(); ++i) {
    const char c = compact[i];
    if (c >= '0' && c <= '9') {
      number += c;
      digit = true;
    } else if (c == '.' && !point) {
      number += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digit) return 0.0;
  // An exponent counts only when digits follow it.
  if (i < compact.size() && (compact[i] == 'E' || compact[i] == 'e' || compact[i] == 'D' || compact[i] == 'd')) {
    std::size_t k = i + 1;
    std::string exponent = "e";
    if (k < compact.size() && (compact[k] == '-' || compact[k] == '+')) exponent += compact[k++];
    const std::size_t digitsStart = k;
    while (k < compact.size() && compact[k] >= '0' && compact[k] <= '9') exponent += compact[k++];
    if (k > digitsStart) number += exponent;
  }
  const double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 0.0;
}

}  // namespace mv::vb
