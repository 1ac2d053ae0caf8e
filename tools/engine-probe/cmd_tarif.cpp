// engine-probe command "tarif": the annual income tax of the tariff of a year.
#include <stdexcept>

#include "probe.h"
#include "platform/currency.h"
#include "rules/tarif.h"

namespace {

void tarif(probe::Args& args, probe::Output& out) {
  const auto jahr = args.integer("year");
  const double zve = args.number("zve");
  const bool splitting = args.integer("splitting", 0) != 0;
  const auto monat = args.integer("month", 1);
  if (jahr < 1900 + mv::rules::kErsterJahrescode || jahr > 1900 + mv::rules::kLetzterJahrescode)
    throw probe::UsageError("year muss zwischen 1992 und 2026 liegen");
  if (monat < 1 || monat > 12) throw probe::UsageError("month muss zwischen 1 und 12 liegen");
  const int jahrescode = static_cast<int>(jahr - 1900);
  // Splitting as the wage-tax rules do it: the tariff of half the income,
  // cut to whole currency units, doubled.
  const double x = splitting ? mv::vb::Int(zve / 2) : zve;
  const double steuer = mv::rules::EStTarif(x, jahrescode, 1, 1.0, static_cast<int>(monat)).steuer;
  out.put("tax", static_cast<std::int64_t>(splitting ? 2 * steuer : steuer));
}

}  // namespace

PROBE_COMMAND("tarif", tarif,
              "year= zve= [splitting=1] [month=1]: annual income tax of the tariff (no low-income relief, factor 1)");
