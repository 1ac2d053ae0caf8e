/*
 * engine-probe commands for contribution halves, chamber contributions, child benefit, care child
 * points, private-insurance subsidies, pension relief, the expense lump sum with minimum church
 * tax, and one-off payments. Each handler reads named arguments from probe::Args, using fallbacks
 * for the optional ones, narrows them to the int and float widths the rule functions take, calls
 * one or more rule functions and writes their results through probe::Output. PROBE_COMMAND
 * registers each handler under its command name with its help text. Years are given as calendar
 * years and reach the rules as year codes counted from 1900.
 */
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/einmal_grenzen.h"
#include "engine/pauschbetraege.h"
#include "probe.h"
#include "rules/beitraege.h"
#include "rules/versorgung.h"

namespace {

// Only calendar years 1992 to 2026 pass; 2026 gives year code 126, and anything else throws a
// usage error.
int jahrescodeAus(probe::Args& args) {
  const auto year = args.integer("year");
  if (year < 1992 || year > 2026) throw probe::UsageError("year= muss zwischen 1992 und 2026 liegen");
  return static_cast<int>(year - 1900);
}

// The 64-bit argument is cast to int without a range check.
int ganz(probe::Args& args, const char* name, std::int64_t fallback) {
  return static_cast<int>(args.integer(name, fallback));
}

// Read as double and narrowed to float, the width the rule inputs use.
float einfach(probe::Args& args, const char* name, double fallback) {
  return static_cast<float>(args.number(name, fallback));
}

void halb(probe::Args& args, probe::Output& out) {
  const auto base = args.money("base");
  // Without ceiling= the largest float is passed as the ceiling.
  const float ceiling = einfach(args, "ceiling", std::numeric_limits<float>::max());
  out.put("halb", mv::rules::HalberBeitrag(base, ceiling, static_cast<float>(args.number("rate"))));
}

void ausbasis(probe::Args& args, probe::Output& out) {
  const auto base = args.money("base");
  const float ceiling = einfach(args, "ceiling", std::numeric_limits<float>::max());
  out.put("beitrag", mv::rules::BeitragAusBasis(base, ceiling, static_cast<float>(args.number("rate"))));
}

void kindergeld(probe::Args& args, probe::Output& out) {
  const int jahrescode = jahrescodeAus(args);
  const float kinder = static_cast<float>(args.number("children"));
  // flag defaults to kAngekreuzt and month to December.
  const int flag = ganz(args, "flag", mv::rules::kAngekreuzt);
  out.put("kindergeld", mv::rules::KindergeldMonat(kinder, flag, jahrescode, ganz(args, "month", 12)));
}

void pvkinder(probe::Args& args, probe::Output& out) {
  const int code = ganz(args, "code", 0);
  const float punkte = mv::rules::PVKinderAnpassung(code);
  out.putSingle("points", punkte);
  // The points always print; the text needs year= and then takes month= as well.
  if (args.has("year"))
    out.putText("text", mv::rules::PVZuschlagText(punkte, jahrescodeAus(args), ganz(args, "month", 12)));
}

void pkv(probe::Args& args, probe::Output& out) {
  mv::rules::PKVZuschussEingaben e;
  e.Jahrescode = jahrescodeAus(args);
  e.BBGKranken = static_cast<float>(args.number("BBGKranken"));
  // Falls back to BBGKranken, so that field has to be read before this one.
  e.BBGPflege = einfach(args, "BBGPflege", e.BBGKranken);
  e.KVSatz = static_cast<float>(args.number("KVSatz"));
  e.KVZusatzSatz = einfach(args, "KVZusatzSatz", 0);
  e.PVSatz = static_cast<float>(args.number("PVSatz"));
  e.PVSachsen = ganz(args, "PVSachsen", 1);
  e.PVZuschlagAN = einfach(args, "PVZuschlagAN", 0);
  e.PVZuschlagAnwenden = ganz(args, "PVZuschlagAnwenden", 1);
  // Defaults follow the year code: year=2005 (code 105) gives PVZuschlagJahr 1,
  // SonderbeitragVor2015 1 and SonderbeitragAbJuli2005 0, the last being 1 only from code 106 on.
  e.PVZuschlagJahr = ganz(args, "PVZuschlagJahr", e.Jahrescode >= 105 ? 1 : 0);
  e.SonderbeitragVor2015 = ganz(args, "SonderbeitragVor2015", e.Jahrescode < 115 ? 1 : 0);
  e.SonderbeitragAbJuli2005 = ganz(args, "SonderbeitragAbJuli2005", e.Jahrescode > 105 ? 1 : 0);
  // SVAutomatik defaults to kSVAutomatikNormal.
  const auto z = mv::rules::PKVZuschussBerechnen(ganz(args, "SVAutomatik", mv::rules::kSVAutomatikNormal), e, {});
  out.putSingle("ErstattungKranken", z.ErstattungKranken);
  out.putSingle("FreiKVBeitrag", z.FreiKVBeitrag);
  out.putSingle("ErstattungPflege", z.ErstattungPflege);
  out.putSingle("PrivatPVBeitrag", z.PrivatPVBeitrag);
}

void versorgung(probe::Args& args, probe::Output& out) {
  mv::rules::VersorgungsFreibetragEingaben e;
  e.Jahrescode = jahrescodeAus(args);
  e.Alter64Erreicht = ganz(args, "Alter64Erreicht", 0);
  e.Versorgungsbezuege = einfach(args, "Versorgungsbezuege", 0);
  // Missing money arguments default to a zero Currency.
  e.Monatslohn = args.money("wage", mv::Currency{});
  e.VersorgungsbeginnIndex = ganz(args, "VersorgungsbeginnIndex", 0);
  e.GeburtsjahrIndex = ganz(args, "GeburtsjahrIndex", 0);
  e.SonderVersorgungsbezug = args.money("SonderVersorgungsbezug", mv::Currency{});
  e.ErsterVersorgungsbezug = args.money("ErsterVersorgungsbezug", mv::Currency{});
  out.put("Altersentlastung", mv::rules::VersorgungsFreibetraege(e));
}

void werbungskosten(probe::Args& args, probe::Output& out) {
  mv::engine::WerbungskostenEingaben e;
  e.Jahrescode = jahrescodeAus(args);
  e.RechenMonat = ganz(args, "month", 12);
  e.AktSteuerklasse = ganz(args, "class", 1);
  e.Steuerbrutto = args.money("Steuerbrutto", mv::Currency{});
  e.Versorgungsbezuege = einfach(args, "Versorgungsbezuege", 0);
  e.KonstanterSteuersatzModus = ganz(args, "KonstanterSteuersatzModus", 0);
  out.putSingle("Werbungskostenpauschale", mv::engine::Werbungskostensetzen(e));
  const int neuland = ganz(args, "Neuland", 0);
  // The minimum church tax depends on region, state index and year code, not on the expense inputs
  // above.
  const auto m = mv::engine::Kirchenminipassung(neuland, ganz(args, "BundeslandIndex", 0), e.Jahrescode, {});
  out.putSingle("Mindestkirchensteuer", m.Mindestkirchensteuer);
  out.put("MindestkirchensteuerAlt", m.MindestkirchensteuerAlt);
}

void einmal(probe::Args& args, probe::Output& out) {
  mv::engine::EinmalGrenzenEingaben e;
  e.Einmalbetrag = static_cast<float>(args.number("payment"));
  e.Monatsentgelt = args.money("pay");
  e.Satz = static_cast<float>(args.number("rate"));
  e.Grenze = static_cast<float>(args.number("ceiling"));
  e.Monat = ganz(args, "month", 12);
  e.Variante = ganz(args, "variant", 0);
  // The default counts 30 days for each month up to the given one: month=12 gives 360, so month
  // has to be read first.
  e.SVTage = ganz(args, "SVTage", 30 * e.Monat);
  e.BisherPflichtig = einfach(args, "BisherPflichtig", 0);
  // All three results come from the same input record.
  out.putSingle("Einmalueberhang", mv::engine::Einmalueberhang(e));
  out.putSingle("pflichtig", mv::engine::EinmalSVPflichtigBerechnen(e));
  out.put("beitrag", mv::engine::EinmalBeitragBerechnen(e));
}

}  // namespace

PROBE_COMMAND("halb", halb, "base= rate= [ceiling=]: one half of a contribution (rate in percent, the full rate)");
PROBE_COMMAND("ausbasis", ausbasis, "base= rate= [ceiling=]: full contribution cut to the cent (chamber contribution)");
PROBE_COMMAND("kindergeld", kindergeld, "year= children= [flag=-1] [month=12]: monthly child benefit");
PROBE_COMMAND("pvkinder", pvkinder, "code= [year= month=]: care surcharge/discount points for a child code, and its text");
PROBE_COMMAND("pkv", pkv,
              "year= BBGKranken= KVSatz= PVSatz= [SVAutomatik=3 KVZusatzSatz= BBGPflege= PVSachsen= PVZuschlagAN= ...]: "
              "private insurance contributions and subsidies");
PROBE_COMMAND("versorgung", versorgung,
              "year= [wage= Versorgungsbezuege= Alter64Erreicht= VersorgungsbeginnIndex= GeburtsjahrIndex= "
              "ErsterVersorgungsbezug= SonderVersorgungsbezug=]: monthly pension and old-age relief");
PROBE_COMMAND("werbungskosten", werbungskosten,
              "year= [month= class= Steuerbrutto= Versorgungsbezuege= KonstanterSteuersatzModus= Neuland= "
              "BundeslandIndex=]: expense lump sum and minimum church tax");
PROBE_COMMAND("einmal", einmal,
              "payment= pay= rate= ceiling= [month=12 variant=0 SVTage= BisherPflichtig=]: one-off payment liable part "
              "and share");
