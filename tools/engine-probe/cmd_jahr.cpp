// engine-probe command "jahr": the year parameters that the year switch sets
// for a year, a month and the case's region and switches.
#include <charconv>
#include <cstdint>
#include <string>

#include "probe.h"
#include "rules/jahr_setzen.h"
#include "rules/sv_tabellen.h"

namespace {

// Both bounds are inclusive; month=13 against 1 to 12 throws "month muss zwischen 1 und 12
// liegen". The cast to int is reached only for values inside the bounds.
int imBereich(const std::string& name, std::int64_t value, std::int64_t min, std::int64_t max) {
  if (value < min || value > max) {
    throw probe::UsageError(name + " muss zwischen " + std::to_string(min) + " und " + std::to_string(max) +
                            " liegen");
  }
  return static_cast<int>(value);
}

// The fallback goes through the same range check as a given value.
int ganzzahl(probe::Args& args, const std::string& name, std::int64_t fallback, std::int64_t min,
             std::int64_t max) {
  return imBereich(name, args.integer(name, fallback), min, max);
}

void jahr(probe::Args& args, probe::Output& out) {
  namespace r = mv::rules;
  const int year = imBereich("year", args.integer("year"), 1992, 2026);
  r::JahrSetzenEingaben e;
  e.RechenMonat = ganzzahl(args, "month", 1, 1, 12);
  // region sets Neuland and is the default for both contribution-ceiling group switches, so
  // region=1 alone moves all three to 1 unless either switch is given.
  const int region = ganzzahl(args, "region", 0, 0, 1);
  e.Neuland = region;
  e.BBGLaendergruppeKV = ganzzahl(args, "BBGLaendergruppeKV", region, 0, 1);
  e.BBGLaendergruppeRV = ganzzahl(args, "BBGLaendergruppeRV", region, 0, 1);
  e.BundeslandIndex = ganzzahl(args, "BundeslandIndex", 0, 0, 10);
  e.KnappschaftVersichert = ganzzahl(args, "KnappschaftVersichert", 0, 0, 1);
  // The check accepts exactly the int16 range, so the cast that follows cannot wrap.
  e.DVNeuesRecht = static_cast<std::int16_t>(ganzzahl(args, "DVNeuesRecht", 0, -32768, 32767));
  e.SVPflicht = static_cast<std::int16_t>(ganzzahl(args, "SVPflicht", 1, -32768, 32767));
  e.PVSatzGesetzlich = static_cast<float>(args.number("PVSatzGesetzlich", 0));
  e.AVPflichtig = static_cast<float>(args.number("AVPflichtig", 1));
  e.PVRVPflichtig[0] = static_cast<float>(args.number("PVRVPflichtig0", 1));
  e.PVRVPflichtig[2] = static_cast<float>(args.number("PVRVPflichtig2", 1));
  e.KnappschaftZusatzPflichtig = static_cast<float>(args.number("KnappschaftZusatzPflichtig", 1));
  // The engine fills the tables in the case's month right before the switch;
  // another month shows what the switch takes from an older fill, -1 unfilled tables.
  const int fuellMonat = ganzzahl(args, "fillmonth", e.RechenMonat, -1, 12);

  r::SVTabellen tabellen;
  // With fillmonth=-1 the tables stay as default-constructed and the switch sees them unfilled.
  if (fuellMonat >= 0) r::SVTabellenFuellen(tabellen, fuellMonat);
  r::JahresParameter p;
  // The year switch takes the year code (2026 gives 126) and writes every parameter into p.
  r::JahrSetzen(year - 1900, e, tabellen, p);

  // Integer parameters are widened to int64 for put; float parameters go through putSingle.
  out.put("Jahrescode", static_cast<std::int64_t>(p.Jahrescode));
  out.put("KinderAltRecht", static_cast<std::int64_t>(p.KinderAltRecht));
  out.putSingle("GrundfreibetragJahr", p.GrundfreibetragJahr);
  out.putSingle("PVGrundsatz", p.PVGrundsatz);
  out.put("KinderfreibetragJeElternteil", static_cast<std::int64_t>(p.KinderfreibetragJeElternteil));
  out.putSingle("SoliSatz", p.SoliSatz);
  out.putSingle("VersPflichtGrenze", p.VersPflichtGrenze);
  out.put("PauschSteuerSatz", static_cast<std::int64_t>(p.PauschSteuerSatz));
  out.putSingle("SonderausgabenPauschbetrag", p.SonderausgabenPauschbetrag);
  out.putSingle("RVSatz", p.RVSatz);
  out.putSingle("AVSatz", p.AVSatz);
  out.putSingle("PVSatz", p.PVSatz);
  out.putSingle("KnappschaftZusatzSatz", p.KnappschaftZusatzSatz);
  out.putSingle("BBGRente", p.BBGRente);
  out.putSingle("BBGKranken", p.BBGKranken);
  out.putSingle("BBGPflege", p.BBGPflege);
  out.putSingle("BBGArbeitslos", p.BBGArbeitslos);
  out.putSingle("GeringGrenze", p.GeringGrenze);
}

}  // namespace

PROBE_COMMAND("jahr", jahr,
              "year= [month=1] [region=0|1] [BBGLaendergruppeKV=] [BBGLaendergruppeRV=] [BundeslandIndex=0 "
              "(East: 0 is Berlin)] [KnappschaftVersichert=0] [DVNeuesRecht=0] [SVPflicht=1] [PVSatzGesetzlich=0] "
              "[AVPflichtig=1] [PVRVPflichtig0=1] [PVRVPflichtig2=1] [KnappschaftZusatzPflichtig=1] "
              "[fillmonth=month|-1]: the year parameters the year switch sets (SoliSatz and PVGrundsatz start at 0)");
