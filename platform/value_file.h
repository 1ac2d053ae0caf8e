#pragma once
// Sequential value files (case files, income profiles, employee files, small
// print): the comma-separated item format of the original's Write #/Input #
// statements, Windows-1252 on disk, UTF-8 in memory.
//
// Format: items separated by ","; a record is one line ended by CR LF; texts
// in double quotes without escapes; numbers with "." as decimal point, no
// grouping, whole values without a point, exponent form ("1.5E-07") only for
// very large or very small values; an empty Variant is nothing between two
// commas.
//
// Reading policies (as Input # reads):
//  - Items are taken one after the other; a line end (CR LF, LF or CR)
//    separates items like a comma, so the record lines matter to the writer
//    only. Blanks before an item and after an unquoted item are dropped.
//  - A quoted item runs to the closing quote, across commas and line ends;
//    anything between the closing quote and the next separator is dropped; a
//    quote that is never closed runs to the end of the file.
//  - An item read into a number that is not a number gives 0 (Val rules with
//    "." as decimal point); so does a number outside the target's range.
//  - At the end of the file a read gives nothing and leaves the caller's
//    variable as it was; wasShort() then tells the caller the file ended early.
//
// Writing policies:
//  - A text cannot carry a double quote (there is no escape), so the writer
//    puts an apostrophe in its place and the text reads back whole.
//  - Characters outside the code page are written as "?" and counted.
//  - A Single is written with as many digits as it needs to read back as the
//    same value (a value typed with up to seven digits keeps its text), so a
//    saved and reloaded case computes the same; a Double with up to 15
//    significant digits, as the original did.
//  - Non-finite numbers are written as 0 so that the file stays readable.
//  - Every number the writer produces reads back as the same value: a Double
//    whose 15-digit text would round beyond the largest Double (the largest
//    ones) is written with the 17 digits that read back exactly.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/atomic_file.h"
#include "platform/currency.h"

namespace mv {

struct ValueItem {
  enum class Kind {
    Empty,   // nothing between the separators (an empty Variant)
    Text,    // a quoted item
    Number,  // an unquoted item; its text need not be a number
  };
  Kind kind = Kind::Empty;
  std::string text;  // UTF-8: the text between the quotes, or the unquoted item trimmed

  double asDouble() const;
  float asSingle() const;
  std::int16_t asInteger() const;  // nearest, ties to even (CInt)
  std::int32_t asLong() const;     // nearest, ties to even (CLng)
  Currency asCurrency() const;     // exact for decimal text
};

// The Single a read number stands for: the nearest one, so that a text just
// beyond the largest Single that rounds to it ("3.4028235E+38", as the
// shortest text of that Single reads) gives that Single; nullopt beyond.
std::optional<float> singleFromDouble(double value);

class ValueReader {
 public:
  explicit ValueReader(std::string_view cp1252Bytes);
  // A missing or unreadable file gives a reader that is at its end;
  // status() and error() tell why.
  static ValueReader open(const std::filesystem::path& path);

  FileContent::Status status() const { return status_; }
  const std::string& error() const { return error_; }

  bool atEnd() const { return pos_ >= bytes_.size(); }
  // True once a read asked for an item after the end of the file.
  bool wasShort() const { return short_; }
  std::size_t itemsRead() const { return itemsRead_; }

  std::optional<ValueItem> next();
  void skip(std::size_t count);

  // Input # into a variable: false at the end of the file, the variable then
  // keeps its value.
  bool read(std::string& target);
  bool read(double& target);
  bool read(float& target);
  bool read(std::int16_t& target);
  bool read(std::int32_t& target);
  bool read(Currency& target);

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
  std::size_t itemsRead_ = 0;
  bool short_ = false;
  FileContent::Status status_ = FileContent::Status::Read;
  std::string error_;
};

class ValueWriter {
 public:
  ValueWriter& text(std::string_view utf8);
  ValueWriter& integer(std::int32_t value);  // Integer and Long
  ValueWriter& single(float value);          // shortest text that reads back exactly
  ValueWriter& number(double value);         // Double: up to 15 significant digits
  ValueWriter& currency(Currency value);     // up to four decimals, no trailing zeros
  ValueWriter& empty();                      // an empty Variant
  ValueWriter& endRecord();                  // CR LF

  const std::string& bytes() const { return bytes_; }
  std::size_t replacedCharacters() const { return replaced_; }
  FileResult save(const std::filesystem::path& path) const { return writeFileAtomically(path, bytes_); }

  static std::string singleText(float value);
  static std::string doubleText(double value);
  static std::string currencyText(Currency value);

 private:
  void item(std::string_view bytes);

  std::string bytes_;
  bool atRecordStart_ = true;
  std::size_t replaced_ = 0;
};

}  // namespace mv
