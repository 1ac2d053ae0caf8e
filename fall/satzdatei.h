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
#include <cstdint>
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
  std::vector<ValueItem> werte;  // empty when the line holds more items than the reader takes
  std::size_t anzahl = 0;        // the items the line holds
  bool abgeschlossen = true;     // false: the file ends inside this line
};

// The lines of a file, at most `hoechstensZeilen` of them (the rest is not
// looked at). A line of more than `hoechstensWerte` items keeps none of them,
// only their count: such a file is no file of its kind, and a damaged or
// foreign file of many tiny items would otherwise take many times its size
// in memory.
std::vector<Satzzeile> SatzzeilenLesen(std::string_view cp1252Bytes, std::size_t hoechstensZeilen = SIZE_MAX,
                                       std::size_t hoechstensWerte = SIZE_MAX);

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
std::optional<float> StrengEinfach(const ValueItem& item);  // Single: a number that rounds to a finite Single
std::optional<double> StrengDoppelt(const ValueItem& item);
std::optional<Currency> StrengGeld(const ValueItem& item);  // Currency: exact decimal text

}  // namespace mv::fall
