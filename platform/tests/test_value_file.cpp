/*
 * Tests the value file format. A ValueWriter builds comma-separated records, each ended by CR LF,
 * with texts quoted and stored in a single-byte code page. A ValueReader splits bytes back into
 * items with a kind (Text, Number or Empty) and a text, which asDouble, asInteger, asLong,
 * asSingle and asCurrency convert on demand. Named table rows cover number texts, separators and
 * conversions. Later tests write random and extreme values, save some through a temporary folder
 * and check that each reads back. The reader marks any read past the last item through wasShort
 * and leaves the target variable unchanged.
 */
#include "platform/value_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <random>

#include "platform/tests/temp_folder.h"

namespace mv {
namespace {

using testing::TempFolder;

// Dereferences the parse result without a check, so every literal passed here must be one that
// Currency::parse accepts.
Currency C(const char* text) { return *Currency::parse(text); }

TEST(ValueWriter, RecordLayout) {
  ValueWriter w;
  // Each call returns the writer, so calls chain. empty() writes nothing between the commas while
  // text("") writes two quotes; the reader tells these apart as Empty and Text. One third comes
  // out with 15 significant digits.
  w.text("Müller, Anna").integer(3).integer(-1).currency(C("12.5")).single(14.6f).number(1.0 / 3).empty().text("");
  w.endRecord();
  // A zero amount prints as "0", and an amount of a single ten-thousandth keeps all four decimals.
  w.currency(C("0")).currency(C("-0.0001")).single(2.5f).endRecord();
  EXPECT_EQ(w.bytes(),
            "\"M\xFCller, Anna\",3,-1,12.5,14.6,0.333333333333333,,\"\"\r\n"
            "0,-0.0001,2.5\r\n");
  // The umlaut lies inside the code page, so nothing was replaced.
  EXPECT_EQ(w.replacedCharacters(), 0u);
}

TEST(ValueWriter, NumberTexts) {
  struct SingleRow {
    const char* name;
    float value;
    const char* text;
  };
  // Each float is written as the shortest text that reads back to the same value. It uses plain
  // form up to seven digits and exponent form beyond that or for small values. 0.84000003f needs
  // eight digits because 0.84 is a different float. Zero, negative zero, NaN and infinity all give
  // "0".
  const SingleRow singles[] = {
      {"whole", 15.0f, "15"},
      // The exponent is read from a buffer without a terminating NUL: digits
      // left behind by an earlier, longer text must not join it.
      {"wholeAfterLongerText", 40.0f, "40"},
      {"fractionAfterLongerText", 0.14f, "0.14"},
      {"shortestOfSevenDigits", 0.1f, "0.1"},
      {"leadingZero", 0.5f, "0.5"},
      {"negative", -2.75f, "-2.75"},
      {"sevenDigits", 1234567.0f, "1234567"},
      {"largeUsesExponent", 12345678.0f, "1.2345678E+07"},
      {"typedDigitsKept", 1234.567f, "1234.567"},
      {"neighbourOfTypedValueNeedsMoreDigits", 0.84000003f, "0.84000003"},
      {"smallUsesExponent", 0.00001f, "1E-05"},
      {"negativeZero", -0.0f, "0"},
      {"notANumber", std::numeric_limits<float>::quiet_NaN(), "0"},
      {"infinity", std::numeric_limits<float>::infinity(), "0"},
  };
  for (const auto& row : singles) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ValueWriter::singleText(row.value), row.text);
  }
  // Doubles get 15 significant digits, so the error in the 17th digit of 0.1 + 0.2 disappears and
  // "0.3" is written.
  EXPECT_EQ(ValueWriter::doubleText(1.95583), "1.95583");
  EXPECT_EQ(ValueWriter::doubleText(0.1 + 0.2), "0.3");
  EXPECT_EQ(ValueWriter::doubleText(1e20), "1E+20");

  struct CurrencyRow {
    const char* name;
    Currency value;
    const char* text;
  };
  // Amounts are raw 64-bit integers in ten-thousandths: the largest raw value prints as
  // 922337203685477.5807. Trailing zeros are dropped and inner ones kept.
  const CurrencyRow amounts[] = {
      {"noTrailingZeros", C("3.10"), "3.1"},
      {"fourDecimals", C("-1234.5678"), "-1234.5678"},
      {"innerZeroKept", C("0.0500"), "0.05"},
      {"largest", Currency::fromRaw(std::numeric_limits<std::int64_t>::max()), "922337203685477.5807"},
      {"smallest", Currency::fromRaw(std::numeric_limits<std::int64_t>::min()), "-922337203685477.5808"},
  };
  for (const auto& row : amounts) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ValueWriter::currencyText(row.value), row.text);
  }
}

// A program with a German LC_NUMERIC (Qt sets it from the host) must still
// write "." as decimal point.
TEST(ValueWriter, IgnoresTheCLocale) {
  // The name is copied into a std::string because the next setlocale call may overwrite the buffer
  // the returned pointer refers to.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE"))
    GTEST_SKIP() << "no German locale installed";
  const std::string text = ValueWriter::singleText(2.5f) + ValueWriter::doubleText(0.25);
  // The locale is restored before the assertion, so a failing check cannot leave the German
  // setting for later tests.
  std::setlocale(LC_NUMERIC, previous.c_str());
  // "2.5" and "0.25" joined together; a comma from the locale would show up in either half.
  EXPECT_EQ(text, "2.50.25");
}

TEST(ValueWriter, DoubleQuoteBecomesApostropheSoTheTextReadsBackWhole) {
  ValueWriter w;
  // The writer turns each double quote inside a text into an apostrophe. Otherwise the reader
  // would end the text early and the 7 would not come back as its own item.
  w.text("Er sagte \"Hallo\", dann ging er").integer(7).endRecord();
  EXPECT_EQ(w.bytes(), "\"Er sagte 'Hallo', dann ging er\",7\r\n");
  ValueReader r(w.bytes());
  std::string text;
  std::int16_t number = 0;
  ASSERT_TRUE(r.read(text));
  ASSERT_TRUE(r.read(number));
  EXPECT_EQ(text, "Er sagte 'Hallo', dann ging er");
  EXPECT_EQ(number, 7);
}

TEST(ValueWriter, CharactersOutsideTheCodePageAreCounted) {
  ValueWriter w;
  w.text("Łukasz €");
  // A character outside the code page becomes '?' and is counted. The euro sign lies inside the
  // code page and is written as a single byte.
  EXPECT_EQ(w.bytes(), "\"?ukasz \x80\"");
  EXPECT_EQ(w.replacedCharacters(), 1u);
}

TEST(ValueReader, ItemsAcrossSeparators) {
  struct Row {
    const char* name;
    std::string bytes;
    std::vector<ValueItem> items;
  };
  using K = ValueItem::Kind;
  // Items are listed in reading order. A trailing comma before the line end yields one more Empty
  // item, so "1,,\"\",\r\n" gives four items.
  const Row rows[] = {
      {"quotedCommaStaysInText", "\"a,b\",1\r\n", {{K::Text, "a,b"}, {K::Number, "1"}}},
      {"lineEndSeparatesLikeComma", "1,2\r\n3\r\n", {{K::Number, "1"}, {K::Number, "2"}, {K::Number, "3"}}},
      {"lfAndCrAlone", "1\n2\r3", {{K::Number, "1"}, {K::Number, "2"}, {K::Number, "3"}}},
      {"emptyItems", "1,,\"\",\r\n", {{K::Number, "1"}, {K::Empty, ""}, {K::Text, ""}, {K::Empty, ""}}},
      {"blanksAroundUnquotedDropped", "  12.5 ,\t-3 \r\n", {{K::Number, "12.5"}, {K::Number, "-3"}}},
      {"blanksInsideQuotesKept", " \" a \" ,x", {{K::Text, " a "}, {K::Number, "x"}}},
      {"quotedTextSpansLines", "\"Zeile 1\r\nZeile 2\"\r\n", {{K::Text, "Zeile 1\r\nZeile 2"}}},
      {"junkAfterClosingQuoteDropped", "\"ab\"cd,1", {{K::Text, "ab"}, {K::Number, "1"}}},
      {"unclosedQuoteRunsToEnd", "1,\"abc,2\r\n", {{K::Number, "1"}, {K::Text, "abc,2\r\n"}}},
      {"codePageDecoded", "\"Gr\xF6\xDF" "e \x80\"", {{K::Text, "Größe €"}}},
      {"nulByteIsACharacter", std::string("\"a\0b\"", 5), {{K::Text, std::string("a\0b", 3)}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ValueReader r(row.bytes);
    for (const auto& expected : row.items) {
      const auto item = r.next();
      ASSERT_TRUE(item.has_value());
      EXPECT_EQ(item->kind, expected.kind);
      EXPECT_EQ(item->text, expected.text);
    }
    // After the last item the reader is at its end but not yet short. Only a next() past the end
    // returns nothing and sets wasShort.
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.wasShort());
    EXPECT_FALSE(r.next().has_value());
    EXPECT_TRUE(r.wasShort());
  }
}

TEST(ValueReader, NumbersFromItems) {
  struct Row {
    const char* name;
    ValueItem item;
    double asDouble;
    std::int16_t asInteger;
    const char* asCurrency;
  };
  using K = ValueItem::Kind;
  // Number parsing stops at the first character that is not part of a number, so "12abc" gives 12
  // and the German "3,10" gives 3. asInteger rounds halves to even (2.5 gives 2, 3.5 gives 4, -2.5
  // gives -2) and gives 0 when the result is outside int16, as with 40000. asCurrency parses all
  // four decimals exactly, even beyond a double's precision, and gives 0 on overflow.
  const Row rows[] = {
      {"plain", {K::Number, "12.5"}, 12.5, 12, "12.5"},
      {"noLeadingZero", {K::Number, ".5"}, 0.5, 0, "0.5"},
      {"exponent", {K::Number, "1.5E+2"}, 150, 150, "150"},
      {"integerTiesToEvenDown", {K::Number, "2.5"}, 2.5, 2, "2.5"},
      {"integerTiesToEvenUp", {K::Number, "3.5"}, 3.5, 4, "3.5"},
      {"negativeTie", {K::Number, "-2.5"}, -2.5, -2, "-2.5"},
      {"garbageGivesZero", {K::Number, "abc"}, 0, 0, "0"},
      {"leadingNumberCounts", {K::Number, "12abc"}, 12, 12, "12"},
      {"germanCommaStopsAtComma", {K::Text, "3,10"}, 3, 3, "3"},
      {"emptyGivesZero", {K::Empty, ""}, 0, 0, "0"},
      {"quotedNumber", {K::Text, "42"}, 42, 42, "42"},
      {"integerOverflowGivesZero", {K::Number, "40000"}, 40000, 0, "40000"},
      {"currencyExactBeyondDouble", {K::Number, "922337203685477.5807"}, 922337203685477.5807, 0,
       "922337203685477.5807"},
      {"currencyOverflowGivesZero", {K::Number, "1E+300"}, 1e300, 0, "0"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_DOUBLE_EQ(row.item.asDouble(), row.asDouble);
    EXPECT_EQ(row.item.asInteger(), row.asInteger);
    EXPECT_EQ(row.item.asCurrency(), C(row.asCurrency));
  }
  // asSingle gives 0 for a value beyond the float range. asLong gives 0 outside int32 but reads
  // the int32 minimum exactly.
  EXPECT_EQ((ValueItem{K::Number, "1E+300"}.asSingle()), 0.0f);
  EXPECT_EQ((ValueItem{K::Number, "14.6"}.asSingle()), 14.6f);
  EXPECT_EQ((ValueItem{K::Number, "3000000000"}.asLong()), 0);
  EXPECT_EQ((ValueItem{K::Number, "-2147483648"}.asLong()), std::numeric_limits<std::int32_t>::min());
}

// Rule of the case file: an item missing at the end leaves the variable as it was.
TEST(ValueReader, ShortFileLeavesTheRestUnread) {
  // The record holds only two items, so the third and fourth reads fail.
  ValueReader r("\"Anna\",5\r\n");
  std::string name = "vorher";
  std::int16_t month = -1;
  Currency amount = C("3.1");
  float rate = 9.5f;
  EXPECT_TRUE(r.read(name));
  EXPECT_TRUE(r.read(month));
  EXPECT_FALSE(r.wasShort());
  // atEnd is already true after the second item, while wasShort stays false until a read actually
  // fails.
  EXPECT_TRUE(r.atEnd());
  EXPECT_FALSE(r.read(amount));
  EXPECT_FALSE(r.read(rate));
  EXPECT_EQ(name, "Anna");
  EXPECT_EQ(month, 5);
  EXPECT_EQ(amount, C("3.1"));
  EXPECT_EQ(rate, 9.5f);
  EXPECT_TRUE(r.wasShort());
  // itemsRead counts only the reads that succeeded.
  EXPECT_EQ(r.itemsRead(), 2u);
}

TEST(ValueReader, MissingFileReadsAsEmpty) {
  TempFolder folder;
  // A missing file gives a reader with status Missing and no items, so every read fails and leaves
  // its target as it was.
  ValueReader r = ValueReader::open(folder / "Daten/klein.txt");
  EXPECT_EQ(r.status(), FileContent::Status::Missing);
  EXPECT_TRUE(r.atEnd());
  std::string text = "unverändert";
  EXPECT_FALSE(r.read(text));
  EXPECT_EQ(text, "unverändert");
}

// Everything the writer can produce reads back to the same values, texts
// included (after the quote replacement), also through the file on disk.
TEST(ValueFile, WriterOutputReadsBackExactly) {
  // A fixed seed makes the random sequence, and so any failure, repeatable.
  std::mt19937 random(20240611);
  // The pieces include a comma, a double quote, line ends and multi-byte characters. They exercise
  // quoting, the quote replacement and code-page encoding.
  const std::vector<std::string> pieces = {"a", "Z", " ", ",", "\"", "'", "\r\n", "\n", "ä", "ß", "€", "–", "0", ".", "-"};
  struct Expected {
    int type;
    std::string text;
    std::int32_t integer;
    float single;
    double number;
    Currency amount;
  };
  std::vector<Expected> expected;
  ValueWriter w;
  for (int record = 0; record < 50; ++record) {
    for (int k = 0; k < 20; ++k) {
      // The type 0 to 5 picks text, int32, float, double, currency or empty.
      Expected e{static_cast<int>(random() % 6), {}, 0, 0, 0, Currency()};
      switch (e.type) {
        case 0: {
          for (std::size_t n = random() % 12; n > 0; --n) e.text += pieces[random() % pieces.size()];
          w.text(e.text);
          // The expected text gets the same quote-to-apostrophe replacement the writer applies.
          for (char& c : e.text)
            if (c == '"') c = '\'';
          break;
        }
        case 1:
          e.integer = static_cast<std::int32_t>(random());
          w.integer(e.integer);
          break;
        case 2:
          // The floats are integers from -1000000 to 1000000 scaled by 2^-7, so they lie within
          // ±7812.5 and are exact in a float. Their shortest texts must read back exactly.
          e.single = std::ldexp(static_cast<float>(static_cast<std::int32_t>(random() % 2000001) - 1000000), -7);
          w.single(e.single);
          break;
        case 3:
          // The doubles are 32-bit values shifted by 2^31 and scaled by 2^-20, so they lie within
          // ±2048. Fifteen digits cannot always hold them exactly, hence the relative tolerance
          // below.
          e.number = std::ldexp(static_cast<double>(static_cast<std::int64_t>(random()) - 2147483648LL), -20);
          w.number(e.number);
          break;
        case 4:
          // Raw amounts spread over both signs, from about -1e15 to 3.3e15 raw units, well inside
          // 64 bits.
          e.amount = Currency::fromRaw(static_cast<std::int64_t>(random()) * 1000003 - 1000000000000000);
          w.currency(e.amount);
          break;
        default:
          w.empty();
          break;
      }
      expected.push_back(e);
    }
    w.endRecord();
  }
  TempFolder folder;
  // The bytes go through a file on disk and ValueReader::open, so saving and loading are covered
  // as well as the format.
  ASSERT_TRUE(w.save(folder / "fall.kvr"));
  ValueReader r = ValueReader::open(folder / "fall.kvr");
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const auto item = r.next();
    ASSERT_TRUE(item.has_value());
    const Expected& e = expected[i];
    switch (e.type) {
      case 0:
        EXPECT_EQ(item->kind, ValueItem::Kind::Text);
        EXPECT_EQ(item->text, e.text);
        break;
      case 1:
        EXPECT_EQ(item->asLong(), e.integer);
        break;
      case 2:
        EXPECT_EQ(item->asSingle(), e.single);
        break;
      case 3:
        // A tolerance of 1e-14 relative matches the 15 significant digits the writer keeps.
        EXPECT_NEAR(item->asDouble(), e.number, std::fabs(e.number) * 1e-14);
        break;
      case 4:
        EXPECT_EQ(item->asCurrency(), e.amount);
        break;
      default:
        EXPECT_EQ(item->kind, ValueItem::Kind::Empty);
        break;
    }
  }
  // All 1000 items were consumed and nothing is left.
  EXPECT_TRUE(r.atEnd());
}

// Every number the writer can be given reads back, the extremes included
// (the largest Single's shortest text lies just above it; the largest
// Double's 15-digit text beyond it).
TEST(ValueFile, ExtremeNumbersReadBackAsWritten) {
  using F = std::numeric_limits<float>;
  using D = std::numeric_limits<double>;
  // The values include the largest and the smallest normal float, the smallest denormal, epsilon
  // and a value just below the largest.
  const float singles[] = {F::max(), -F::max(), F::min(), -F::min(), F::denorm_min(), F::epsilon(), 0.0f, 1e-5f,
                           16777216.0f, 3.4028233e38f};
  const double numbers[] = {D::max(), -D::max(), D::min(), D::denorm_min(), D::epsilon(), 0.0, 1e300, 1e-300};
  const Currency amounts[] = {Currency::fromRaw(std::numeric_limits<std::int64_t>::max()),
                              Currency::fromRaw(std::numeric_limits<std::int64_t>::min()), Currency::fromRaw(1),
                              Currency::fromRaw(-1)};
  for (const float value : singles) {
    SCOPED_TRACE(ValueWriter::singleText(value));
    ValueWriter w;
    // Each float is written once as a single and once widened to a double. Both texts must read
    // back through asSingle to the same float.
    w.single(value).number(static_cast<double>(value));
    ValueReader r(w.bytes());
    EXPECT_EQ(r.next()->asSingle(), value);
    EXPECT_EQ(r.next()->asSingle(), value);
  }
  // A Double keeps 15 significant digits (the largest ones all they need).
  for (const double value : numbers) {
    SCOPED_TRACE(ValueWriter::doubleText(value));
    ValueWriter w;
    w.number(value);
    ValueReader r(w.bytes());
    const double back = r.next()->asDouble();
    EXPECT_LE(std::fabs(back - value), std::fabs(value) * 1e-14);
    // For the largest double the 15-digit text lies beyond the largest double, yet reading must
    // give it exactly, so the check here is exact instead of within tolerance.
    if (std::fabs(value) == D::max()) {
      EXPECT_EQ(back, value);
    }
  }
  for (const Currency value : amounts) {
    SCOPED_TRACE(ValueWriter::currencyText(value));
    ValueWriter w;
    w.currency(value);
    ValueReader r(w.bytes());
    EXPECT_EQ(r.next()->asCurrency(), value);
  }
  // Beyond the rounding range of a Single a number is none.
  EXPECT_FALSE(singleFromDouble(3.4028236e38).has_value());
  // A value just past the largest float but inside its rounding range still maps to the largest
  // float, with its sign.
  EXPECT_EQ(singleFromDouble(-3.40282356e38), -F::max());
}

}  // namespace
}  // namespace mv
