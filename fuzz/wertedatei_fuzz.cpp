// Value files: any bytes are read item by item without harm and end; every
// item read is written back in each form the program writes it (text, empty
// item, Single, Double, money, whole number) and reads back as the same value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz/pruefen.h"
#include "platform/value_file.h"

using mv::ValueItem;
using mv::ValueReader;
using mv::ValueWriter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  ValueReader leser(mv::fuzz::alsText(daten, groesse));
  std::vector<ValueItem> items;
  while (auto item = leser.next()) {
    items.push_back(*item);
    // Every item takes at least its separator, so the reader cannot run on.
    FUZZ_PRUEFEN(items.size() <= groesse + 1, "the reader ends after at most one item per byte");
    if (items.size() >= 2000) break;
  }
  if (items.size() < 2000) FUZZ_PRUEFEN(leser.atEnd(), "the reader stops only at the end");

  ValueWriter schreiber;
  for (const auto& item : items) {
    switch (item.kind) {
      case ValueItem::Kind::Empty: schreiber.empty(); break;
      case ValueItem::Kind::Text: schreiber.text(item.text); break;
      case ValueItem::Kind::Number:
        schreiber.single(item.asSingle()).number(item.asDouble()).currency(item.asCurrency()).integer(item.asLong());
        break;
    }
  }
  if (!items.empty()) schreiber.endRecord();

  ValueReader zurueck(schreiber.bytes());
  auto naechstes = [&]() {
    auto item = zurueck.next();
    FUZZ_PRUEFEN(item.has_value(), "the written file holds every item written");
    return *item;
  };
  for (const auto& item : items) {
    switch (item.kind) {
      case ValueItem::Kind::Empty:
        FUZZ_PRUEFEN(naechstes().kind == ValueItem::Kind::Empty, "an empty item reads back empty");
        break;
      case ValueItem::Kind::Text: {
        const ValueItem t = naechstes();
        FUZZ_PRUEFEN(t.kind == ValueItem::Kind::Text, "a text reads back as a text");
        FUZZ_PRUEFEN(t.text == item.text, "a text reads back whole");
        break;
      }
      case ValueItem::Kind::Number: {
        const float einfach = item.asSingle();
        const double doppelt = item.asDouble();
        FUZZ_PRUEFEN(std::isfinite(einfach) && std::isfinite(doppelt), "a number read is finite");
        FUZZ_PRUEFEN(naechstes().asSingle() == einfach, "a Single reads back as the same Single");
        const double doppeltZurueck = naechstes().asDouble();
        // A Double is written with 15 digits: the text written, read and written again is the same.
        FUZZ_PRUEFEN(ValueWriter::doubleText(doppeltZurueck) == ValueWriter::doubleText(doppelt),
                     "a Double written reads back as the value written");
        FUZZ_PRUEFEN(naechstes().asCurrency() == item.asCurrency(), "money reads back exactly");
        FUZZ_PRUEFEN(naechstes().asLong() == item.asLong(), "a whole number reads back exactly");
        break;
      }
    }
  }
  FUZZ_PRUEFEN(!zurueck.next().has_value(), "the written file holds no item more than written");
  return 0;
}
