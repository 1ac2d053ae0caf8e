// The BAV sums: the employee and employer parts of the new company pension,
// the subsidy rule's working conversion and the subsidy shown beside BRSG.
#include <gtest/gtest.h>

#include <vector>

#include "driver/bav_summen.h"
#include "driver/tests/fall.h"

namespace mv::driver {
namespace {

using test::Eur;

// A subsidy rule for the table: 15 % of the working conversion, which it
// caps at 338 (the BRSG base of 2026) and records.
struct Regel {
  std::vector<Currency> aufrufe;
  Prozentzuschussregel funktion() {
    return [this](Currency& w) {
      aufrufe.push_back(w);
      if (w > Eur("338")) w = Eur("338");
      return vb::CCur(w.toDouble() * 0.15);
    };
  }
};

TEST(BAVSummen, Tabelle) {
  struct Fall {
    const char* name;
    BAVSummenEingaben e;
    Currency an, ag, label59;
    std::vector<Currency> aufrufe;  // W as the rule saw it
  };
  const Fall faelle[] = {
      {"AllesNull", {}, {}, {}, {}, {{}}},
      {"UmwandlungNichtAngehakt", {Eur("200"), 0, 0, {}, {}, 0, {}, {}}, {}, {}, {}, {{}}},
      {"Umwandlung", {Eur("200"), 1, 0, {}, {}, 0, {}, {}}, Eur("200"), {}, Eur("30"), {Eur("200")}},
      {"VWLInBAVOhneZuschuss", {{}, 0, 1, Eur("40"), Eur("26"), 0, {}, {}}, Eur("14"), Eur("26"), Eur("2.1"),
       {Eur("14")}},
      {"ZuschussAusAllenTeilen",
       {Eur("100"), 1, 1, Eur("40"), Eur("26"), 1, Eur("20"), Eur("10")},
       Eur("114"),
       Eur("26") + Eur("20") + Eur("17.1") + Eur("10"),
       Eur("17.1"),
       {Eur("114"), Eur("114")}},
      // 15 % of 100.03 keeps its half cent.
      {"HalberCentBleibt", {Eur("100.03"), 1, 0, {}, {}, 1, {}, {}}, Eur("100.03"), Eur("15.0045"), Eur("15.0045"),
       {Eur("100.03"), Eur("100.03")}},
      // The rule lowers the base to 338; the employee part stays whole and
      // the second call sees the lowered base.
      {"GekappteBasisNurImZuschuss", {Eur("500"), 1, 0, {}, {}, 1, {}, {}}, Eur("500"), Eur("50.7"), Eur("50.7"),
       {Eur("500"), Eur("338")}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Regel regel;
    const BAVSummen s = BAVSummenBilden(f.e, regel.funktion());
    EXPECT_EQ(s.BAVANBetrag, f.an);
    EXPECT_EQ(s.BAVAGBetrag, f.ag);
    EXPECT_EQ(s.Prozentzuschuss, f.label59);
    EXPECT_EQ(s.Gesamt(), f.an + f.ag);
    EXPECT_EQ(regel.aufrufe, f.aufrufe);
  }
}

}  // namespace
}  // namespace mv::driver
