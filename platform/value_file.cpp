/*
 * Reads and writes comma-separated item streams. ValueReader keeps a cursor into a Windows-1252
 * byte buffer and cuts one item per next() call, converting its text to UTF-8. Each typed read()
 * overload turns that item into a value through ValueItem's as* methods, which give 0 when a
 * conversion throws overflow_error. ValueWriter appends items to one byte string and puts a comma
 * before each item except the first of a record, so endRecord() must come between records. Number
 * texts come from to_chars, and a Double is re-read to make sure its text reads back.
 */
#include "platform/value_file.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "platform/cp1252.h"
#include "platform/number_text.h"
#include "platform/utf8.h"

namespace mv {
namespace {

// next() consumes a CR LF pair as one separator, so "1\r\n2" gives two items and no Empty item
// between them.
bool isSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }
// Tabs count as blanks too. They are dropped before any item and after an unquoted one.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// For example, to_chars' "1.5e-07" becomes "1.5E-07", and a negative zero printed as "-0" becomes
// "0".
std::string withCapitalExponent(const char* begin, const char* end) {
  std::string text(begin, end);
  if (const auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
  if (text == "-0") text = "0";
  return text;
}

// Texts with "." as decimal point, independent of the C locale (a Qt program
// sets LC_NUMERIC from the host). Plain form for decimal exponents -4 to
// `plainDigits` - 1, exponent form beyond, as the original's number texts.
std::string generalText(double value, int digits) {
  if (!std::isfinite(value)) return "0";
  char buffer[64];
  // General format with 15 digits drops trailing zeros and switches to exponent form from exponent
  // 15 on: 0.1 gives "0.1" and 1e15 gives "1E+15".
  std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  if (r.ec != std::errc()) return "0";
  // Rounded to `digits`, the largest Doubles would read back as infinite.
  double back = 0.0;
  // The largest Double rounded to 15 digits is 1.79769313486232E+308, which is above the Double
  // range, so from_chars fails and the value is written again with 17 digits.
  if (std::from_chars(buffer, r.ptr, back).ec != std::errc() || !std::isfinite(back)) {
    r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                      std::numeric_limits<double>::max_digits10);
    if (r.ec != std::errc()) return "0";
  }
  return withCapitalExponent(buffer, r.ptr);
}

// The shortest text that reads back as the same Single.
std::string shortestText(float value) {
  if (!std::isfinite(value)) return "0";
  char buffer[64];
  // Scientific form without a precision is the shortest text that reads back as the same float;
  // only its exponent is used to choose the final form.
  const auto [sciEnd, sciEc] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  if (sciEc != std::errc()) return "0";
  const std::string_view scientific(buffer, static_cast<std::size_t>(sciEnd - buffer));
  // The buffer has no terminating NUL, so the exponent is read within the view.
  const std::string_view exponentText = scientific.substr(scientific.find('e') + 1);
  int exponent = 0;
  // from_chars rejects a leading '+', so it is skipped. A '-' stays and gives a negative exponent.
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  // This is the %g rule for seven digits: 1.5e-07f stays "1.5E-07", while 1234567.0f (exponent 6)
  // goes on to fixed form and gives "1234567".
  if (exponent < -4 || exponent >= 7) return withCapitalExponent(buffer, sciEnd);
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return ec == std::errc() ? withCapitalExponent(buffer, end) : "0";
}

}  // namespace

double ValueItem::asDouble() const { return vb::Val(text); }

std::optional<float> singleFromDouble(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // Half a unit in the last place above the largest Single: from there on a
  // number rounds to infinity (the largest Single's last bit is odd, so the
  // tie itself goes up too).
  const double limit = kLargest + std::ldexp(1.0, 103);
  // The largest Single is about 3.4028234664E+38 and `limit` is about 3.4028235678E+38, so the
  // shortest text "3.4028235E+38" lies between the two and is kept.
  if (!std::isfinite(value) || std::fabs(value) >= limit) return std::nullopt;
  // Values between the largest Single and `limit` map to the largest Single with the value's sign,
  // so CSng is only given values inside the Single range.
  if (std::fabs(value) > kLargest) return value < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
  return vb::CSng(value);
}

// A Double beyond the Single range (nullopt) reads as 0, the same as a text that is not a number.
float ValueItem::asSingle() const { return singleFromDouble(asDouble()).value_or(0.0f); }

std::int16_t ValueItem::asInteger() const {
  try {
    // When CInt throws overflow_error the value reads as 0, which follows the reading rule for
    // numbers outside the target's range.
    return vb::CInt(asDouble());
  } catch (const std::overflow_error&) {
    return 0;
  }
}

std::int32_t ValueItem::asLong() const {
  try {
    return vb::CLng(asDouble());
  } catch (const std::overflow_error&) {
    return 0;
  }
}

Currency ValueItem::asCurrency() const {
  // Text that Currency::parse accepts is taken exactly, without a binary Double in between. Only
  // other text goes through Val and CCur.
  if (auto exact = Currency::parse(utf8::trim(text))) return *exact;
  try {
    return vb::CCur(asDouble());
  } catch (const std::overflow_error&) {
    return Currency();
  }
}

ValueReader::ValueReader(std::string_view cp1252Bytes) : bytes_(cp1252Bytes) {}

ValueReader ValueReader::open(const std::filesystem::path& path) {
  FileContent content = readFile(path);
  // Only a file whose status is Read supplies bytes. Otherwise the reader starts empty, so atEnd()
  // is true and the first next() sets wasShort().
  ValueReader reader(content.status == FileContent::Status::Read ? std::string_view(content.bytes) : std::string_view());
  reader.status_ = content.status;
  reader.error_ = std::move(content.error);
  return reader;
}

std::optional<ValueItem> ValueReader::next() {
  const std::size_t n = bytes_.size();
  // Only a cursor at the very end gives nullopt. If blanks alone remain, such as the tail of "1,
  // ", an Empty item is returned instead.
  if (pos_ >= n) {
    short_ = true;
    return std::nullopt;
  }
  while (pos_ < n && isBlank(bytes_[pos_])) ++pos_;
  ValueItem item;
  const std::string_view all = bytes_;
  if (pos_ < n && bytes_[pos_] == '"') {
    const std::size_t begin = pos_ + 1;
    // There is no escape, so the first quote after the opening one closes the item, even across
    // commas and line ends.
    std::size_t close = bytes_.find('"', begin);
    if (close == std::string::npos) close = n;
    item.kind = ValueItem::Kind::Text;
    item.text = cp1252::toUtf8(all.substr(begin, close - begin));
    // The cursor moves past the closing quote and drops everything up to the next separator: `"ab"
    // x,3` gives the text "ab" and then the item 3.
    pos_ = close < n ? close + 1 : n;
    while (pos_ < n && !isSeparator(bytes_[pos_])) ++pos_;
  } else {
    const std::size_t begin = pos_;
    while (pos_ < n && !isSeparator(bytes_[pos_])) ++pos_;
    std::size_t end = pos_;
    while (end > begin && isBlank(bytes_[end - 1])) --end;
    item.kind = end > begin ? ValueItem::Kind::Number : ValueItem::Kind::Empty;
    item.text = cp1252::toUtf8(all.substr(begin, end - begin));
  }
  // Exactly one separator is consumed, so two commas in a row leave an Empty item between them.
  if (pos_ < n) {
    const char separator = bytes_[pos_++];
    if (separator == '\r' && pos_ < n && bytes_[pos_] == '\n') ++pos_;
  }
  // Every returned item is counted, Empty items included; reads at the end are not.
  ++itemsRead_;
  return item;
}

void ValueReader::skip(std::size_t count) {
  // Skipping stops at the first failed next(), which has already set wasShort().
  for (std::size_t k = 0; k < count; ++k)
    if (!next()) return;
}

bool ValueReader::read(std::string& target) {
  auto item = next();
  if (item) target = std::move(item->text);
  return item.has_value();
}

bool ValueReader::read(double& target) {
  const auto item = next();
  if (item) target = item->asDouble();
  return item.has_value();
}

bool ValueReader::read(float& target) {
  const auto item = next();
  if (item) target = item->asSingle();
  return item.has_value();
}

bool ValueReader::read(std::int16_t& target) {
  const auto item = next();
  if (item) target = item->asInteger();
  return item.has_value();
}

bool ValueReader::read(std::int32_t& target) {
  const auto item = next();
  if (item) target = item->asLong();
  return item.has_value();
}

bool ValueReader::read(Currency& target) {
  const auto item = next();
  if (item) target = item->asCurrency();
  return item.has_value();
}

void ValueWriter::item(std::string_view bytes) {
  // For example, text("a").integer(5).endRecord() produces "\"a\",5\r\n".
  if (!atRecordStart_) bytes_ += ',';
  bytes_ += bytes;
  atRecordStart_ = false;
}

ValueWriter& ValueWriter::text(std::string_view utf8) {
  std::string quoteless(utf8);
  // In UTF-8 a quote byte never occurs inside a multibyte character, so replacing bytes here
  // cannot change any other character.
  for (char& c : quoteless)
    if (c == '"') c = '\'';
  const cp1252::Encoded encoded = cp1252::fromUtf8Replacing(quoteless);
  // The count adds up over every text this writer has written.
  replaced_ += encoded.replaced;
  item("\"" + encoded.bytes + "\"");
  return *this;
}

ValueWriter& ValueWriter::integer(std::int32_t value) {
  item(std::to_string(value));
  return *this;
}

ValueWriter& ValueWriter::single(float value) {
  item(singleText(value));
  return *this;
}

ValueWriter& ValueWriter::number(double value) {
  item(doubleText(value));
  return *this;
}

ValueWriter& ValueWriter::currency(Currency value) {
  item(currencyText(value));
  return *this;
}

ValueWriter& ValueWriter::empty() {
  // An empty item adds only its comma, or nothing at the start of a record, so "a", empty, "b"
  // gives "\"a\",,\"b\"".
  item({});
  return *this;
}

ValueWriter& ValueWriter::endRecord() {
  bytes_ += "\r\n";
  atRecordStart_ = true;
  return *this;
}

std::string ValueWriter::singleText(float value) { return shortestText(value); }

std::string ValueWriter::doubleText(double value) { return generalText(value, 15); }

std::string ValueWriter::currencyText(Currency value) {
  const std::int64_t raw = value.raw();
  // Through unsigned so that the most negative amount has a magnitude too.
  const std::uint64_t magnitude = raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
  std::string text = raw < 0 ? "-" : "";
  text += std::to_string(magnitude / Currency::kScale);
  std::uint64_t fraction = magnitude % Currency::kScale;
  if (fraction != 0) {
    std::string digits = std::to_string(fraction);
    // The fraction is left-padded to four digits and then its trailing zeros are cut: 2500 becomes
    // "25", so the text is "-1.25", and 5 becomes "0005".
    digits.insert(0, 4 - digits.size(), '0');
    // The fraction is not zero, so find_last_not_of always finds a digit.
    digits.erase(digits.find_last_not_of('0') + 1);
    text += "." + digits;
  }
  return text;
}

}  // namespace mv
