#pragma once
// The record structure of the program's value files (case file, income
// profile): which items stand on which line, and the strict number reading
// the file readers use to tell a damaged file from a sound one.
//
// Policies:
//  - A record is one line. A line end inside a quoted text belongs to the
//    text, exactly as ValueReader reads it, so a comment with line breaks
//    still counts as one item of its record.
//  - Each line is read by a ValueReader of its own, so the items are those
//    the whole-file reader would give; the line only adds where a record ends
//    and whether its line end is there (a file cut off inside its last line
//    lacks it).
//  - The strict conversions accept an empty item (it reads as 0, as the
//    original's input statement gives) and a complete number in "." notation
//    with an optional exponent; anything else, or a number outside the
//    target's range, is no value at all. The original read such items as 0 and
//    went on with a shifted or damaged case; our readers refuse the file.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/currency.h"
#include "platform/value_file.h"

namespace mv::fall {

// How a reader of these files ended.
enum class Lesestatus {
  Gelesen,
  NichtLesbar,     // missing, no rights, too large
  Unvollstaendig,  // fewer records than any version wrote, or cut off inside a record
  Beschaedigt,     // no text file, wrong number of items in a record, no number where one belongs
};

// Messages of the two imports into the main window.
inline constexpr std::string_view kNiedriglohnMeldung =
    "Berechnungen im Niedriglohnbereich < 450 € nicht möglich! Einlesen der Daten wird abgebrochen!";

struct Satzzeile {
  std::vector<ValueItem> werte;
  bool abgeschlossen = true;  // false: the file ends inside this line
};

std::vector<Satzzeile> SatzzeilenLesen(std::string_view cp1252Bytes);

// Text files never hold a NUL byte; a file that does is some other kind of file.
bool EnthaeltNullbyte(std::string_view bytes);

// A complete number: blanks, sign, digits with at most one ".", an optional
// exponent (E or D, as the original also reads) with at least one digit.
bool IstZahltext(std::string_view text);

// A Single for ValueWriter::number: the Double its shortest text stands for,
// so the writer's 15-digit Double text is that shortest text ("18.6", not
// 18.6000003814697). ValueWriter::single is not used: it picks its exponent
// form from a buffer it never terminates and writes 40 as "4E+01" at random.
double EinfachFuerDatei(float wert);

std::optional<int> StrengGanzzahl(const ValueItem& item);   // Integer: -32768..32767, halves to even
std::optional<float> StrengEinfach(const ValueItem& item);  // Single: finite and within its range
std::optional<double> StrengDoppelt(const ValueItem& item);
std::optional<Currency> StrengGeld(const ValueItem& item);  // Currency: exact decimal text

}  // namespace mv::fall
