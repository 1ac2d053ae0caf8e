/*
 * Computes the solidarity surcharge on an annual tax for a given year. It passes the tax, factor,
 * rate and year code to SoliJahr, which returns hundredths. It prints those hundredths, the annual
 * amount and a monthly amount.
 */
#include <cstdint>
#include <string>

#include "platform/currency.h"
#include "probe.h"
#include "rules/soli.h"

namespace {

int jahrescodeAus(probe::Args& args) {
  const auto year = args.integer("year");
  if (year < 1992 || year > 2026) throw probe::UsageError("year= muss zwischen 1992 und 2026 liegen");
  // For example, year=2020 gives the year code 120.
  return static_cast<int>(year - 1900);
}

// The year switch's surcharge rate: 7.5 % in 1995-1997, 5.5 % from 1998.
// 1992 depends on the month, so it must be given.
float soliSatz(probe::Args& args, int jahrescode) {
  // For the year code 92 no default rate applies, so the rate is always read from rate=.
  if (args.has("rate") || jahrescode == 92) return static_cast<float>(args.number("rate"));
  return jahrescode <= 97 ? 7.5f : 5.5f;
}

void soli(probe::Args& args, probe::Output& out) {
  const int jahrescode = jahrescodeAus(args);
  const double tax = args.number("tax");
  const auto factor = args.integer("factor", 1);
  const float rate = soliSatz(args, jahrescode);
  const double hundertstel = mv::rules::SoliJahr(tax, static_cast<int>(factor), rate, jahrescode);
  out.put("hundredths", hundertstel);
  out.put("annual", hundertstel / 100);
  // For example, 100000 hundredths / 12 = 8333.33. Int keeps 8333, which prints as 83.33.
  out.put("monthly", mv::vb::Int(hundertstel / 12) / 100);
}

}  // namespace

PROBE_COMMAND("soli", soli,
              "year= tax= [factor=1] [rate=]: solidarity surcharge on an annual tax (hundredths, annual, monthly)");
