/*
 * Computes the yearly solidarity surcharge on a year's income tax, times 100. SoliJahr checks the
 * year code and handles 1992 and 1993-94 on their own. For later years it asks SoliFreigrenze for
 * the exemption limit from a table of year ranges, then returns the smaller of the full surcharge
 * and the mitigated one.
 */
#include "rules/soli.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace mv::rules {
namespace {

// One row of limits, holding for year codes vonJahrescode to bisJahrescode inclusive.
struct SoliJahresgrenze {
  int vonJahrescode;
  int bisJahrescode;
  std::int64_t einzel;
  std::int64_t zusammen;  // 0: faktor × einzel (the rule up to 2020)
};

// Exemption limits on the tax (§ 3 Abs. 3 SolZG in the version of each year).
constexpr SoliJahresgrenze kGrenzen[] = {
    {95, 97, 1332, 0},          // DM
    {98, 101, 1836, 0},         // DM
    {102, 120, 972, 0},
    {121, 122, 16956, 33912},
    {123, 123, 17543, 35086},
    {124, 124, 18130, 36260},
    {125, 125, 19950, 39900},
    {126, 126, 20350, 40700},
};

void pruefeJahrescode(int jahrescode) {
  if (jahrescode < 92 || jahrescode > 126)
    throw std::out_of_range("Solidaritätszuschlag: kein Tarifjahr für Jahrescode " + std::to_string(jahrescode));
}

}  // namespace

std::int64_t SoliFreigrenze(int jahrescode, int faktor) {
  pruefeJahrescode(jahrescode);
  for (const auto& g : kGrenzen) {
    if (jahrescode < g.vonJahrescode || jahrescode > g.bisJahrescode) continue;
    if (g.zusammen == 0) return static_cast<std::int64_t>(faktor) * g.einzel;
    return faktor == 1 ? g.einzel : g.zusammen;
  }
  // Reached for 92..94, which pass the range check but have no row.
  throw std::out_of_range("Solidaritätszuschlag: keine Freigrenze für Jahrescode " + std::to_string(jahrescode));
}

double SoliJahr(double steuer, int faktor, float satz, int jahrescode) {
  pruefeJahrescode(jahrescode);
  if (!std::isfinite(steuer)) throw std::invalid_argument("Solidaritätszuschlag: Bemessungsgrundlage ist keine Zahl");
  const double rate = static_cast<double>(satz);

  // steuer × rate is already 100 × the surcharge, the same scale as the later years.
  if (jahrescode == 92) return steuer > 0 ? steuer * rate : 0.0;  // no limit, no mitigation zone in 1992
  if (jahrescode <= 94) return 0.0;                               // not levied in 1993 and 1994

  const double grenze = static_cast<double>(SoliFreigrenze(jahrescode, faktor));
  if (steuer <= grenze) return 0.0;
  const double voll = steuer * rate / 100;
  // Example for 120, faktor 1, steuer 1000, satz 5.5: the limit is 972, the full surcharge 55 and
  // the mitigated one 28 × 0.2 = 5.6, so 560 is returned.
  if (jahrescode <= 120) {
    const double gemildert = (steuer - grenze) * 0.2;
    return std::max(std::min(voll, gemildert), 0.0) * 100;
  }
  const double gemildert = (steuer - grenze) * 11.9 / 100;
  return 100 * std::min(voll, gemildert);
}

}  // namespace mv::rules
