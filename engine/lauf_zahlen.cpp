/*
 * Implements the shared arithmetic helpers declared beside it. Money texts format an amount
 * through the case's year code and currency flag. FormatGerundet rounds from the binary value
 * through vb::RoundedUnits, and when that gives no result it rounds from the 15 significant digits
 * of a scientific text. The remaining functions copy fields of the case and the year parameters
 * into the input structs that the rules functions take. None of them keeps state; each reads or
 * writes only the LohnZustand or LohnFall it is given.
 */
#include "engine/lauf_zahlen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "platform/number_text.h"
#include "rules/jahr_setzen.h"
#include "rules/tarif.h"

namespace mv::engine {

// The display depends only on the year code and the currency flag, so two states with the same
// year and flag format amounts identically.
rules::Waehrungsanzeige Anzeige(const LohnFall& f) { return rules::Waehrungsanzeige{f.Jahrescode, f.EURStattZeichen}; }

rules::Waehrungsanzeige Anzeige(const LohnZustand& z) { return Anzeige(z.fall); }

std::string Geldtext(const LohnZustand& z, double betrag) { return rules::BetragMitWaehrung(betrag, Anzeige(z)); }
std::string Geldtext(const LohnZustand& z, Currency betrag) { return rules::BetragMitWaehrung(betrag, Anzeige(z)); }
std::string GeldtextGanz(const LohnZustand& z, double betrag) {
  return rules::BetragGanzMitWaehrung(betrag, Anzeige(z));
}

namespace {

// Computes exact powers of ten by repeated multiplication; for n up to 15 every product is an
// integer below 2^53. An n of 0 or less gives 1.
double ZehnHoch(int n) {
  double p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

}  // namespace

double FormatGerundet(double wert, int stellen) {
  if (!std::isfinite(wert)) throw std::overflow_error("Zahl nicht darstellbar");
  // Zero of either sign returns 0.0, and a decimal count outside 0..15 returns the value
  // unrounded.
  if (wert == 0 || stellen < 0 || stellen > 15) return wert == 0 ? 0.0 : wert;
  // Most amounts round the same from their binary value; only those close to
  // a half need the digits.
  if (const auto einheiten = vb::RoundedUnits(wert, stellen)) {
    const double betrag = static_cast<double>(*einheiten) / ZehnHoch(stellen);
    return wert < 0 ? -betrag : betrag;
  }
  // The 15 significant digits the program formats from, as d.dddddddddddddde±x
  // (correctly rounded, the same digits printf's "%.14e" gives).
  char text[40];
  // The layout is fixed as digit, point, 14 digits, 'e' and the signed exponent; fabs removed the
  // sign, which is restored at the end.
  const auto ende = std::to_chars(text, text + sizeof text - 1, std::fabs(wert), std::chars_format::scientific, 14).ptr;
  *ende = '\0';
  char ziffern[15];
  ziffern[0] = text[0];
  // This skips the decimal point at index 1, so ziffern holds the 15 digits without a terminator.
  for (int i = 0; i < 14; ++i) ziffern[i + 1] = text[i + 2];
  // Index 16 holds 'e', so the signed exponent starts at 17, and atoi accepts the leading '+' or
  // '-'.
  const int exponent = std::atoi(text + 17);
  // Digits up to the last shown decimal; the next one decides the rounding.
  const int behalten = exponent + 1 + stellen;
  double betrag = 0;
  // When all 15 digits fall within the shown decimals, nothing is cut and the value is rebuilt
  // from the digits at the exponent's scale.
  if (behalten >= 15) {
    std::int64_t mantisse = 0;
    for (char c : ziffern) mantisse = mantisse * 10 + (c - '0');
    const int skala = 14 - exponent;
    betrag = skala >= 0 ? static_cast<double>(mantisse) / ZehnHoch(skala)
                        : static_cast<double>(mantisse) * ZehnHoch(-skala);
  } else if (behalten < 0) {
    betrag = 0;
  } else {
    std::int64_t mantisse = 0;
    // With behalten 0 no digit is kept, but the first one still rounds. For example, 0.006 with 2
    // decimals has exponent -3 and behalten 0, and digit 6 gives 1/100 = 0.01.
    for (int i = 0; i < behalten; ++i) mantisse = mantisse * 10 + (ziffern[i] - '0');
    if (ziffern[behalten] >= '5') ++mantisse;
    betrag = static_cast<double>(mantisse) / ZehnHoch(stellen);
  }
  return wert < 0 ? -betrag : betrag;
}

// The month is clamped to 0..12, so month 0 still reaches RegelstandFuer.
rules::Regelstand RegelnDesFalls(const LohnFall& fall) {
  const int jahrescode = std::clamp(fall.Jahrescode, rules::kErsterJahrescode, rules::kLetzterJahrescode);
  return rules::RegelstandFuer(jahrescode, std::clamp(fall.RechenMonat, 0, 12));
}

void SozialversicherungAbschalten(LohnZustand& z) {
  LohnFall& f = z.fall;
  rules::JahresParameter& p = z.parameter;
  f.SVPflicht = 0;
  f.KVSatz = 0;
  p.PVSatz = 0;
  p.AVSatz = 0;
  p.RVSatz = 0;
  p.KnappschaftZusatzSatz = 0;
  f.KnappschaftZusatzPflichtig = 0;
  // Slot 0 is copied into slot 1 before it is cleared. A second call with no restore in between
  // would move the 0 into slot 1.
  f.VorjahresKVSatz[1] = f.VorjahresKVSatz[0];
  f.VorjahresKVSatz[0] = 0;
  f.PrivatVersichert = 1;
}

// For example, AbMonat(fall, 105, 7) holds for code 105 from month 7 on and for every higher code,
// but not for code 105 in month 6.
bool AbMonat(const LohnFall& fall, int jahrescode, int monat) {
  return (fall.Jahrescode == jahrescode && fall.RechenMonat >= monat) || fall.Jahrescode > jahrescode;
}

double ZahlAusText(std::string_view text, std::string_view feld) {
  const auto zahl = vb::ParseGerman(text);
  if (!zahl) throw std::invalid_argument("Keine Zahl im Feld " + std::string(feld) + ": \"" + std::string(text) + "\"");
  return *zahl;
}

double Endlich(double wert, std::string_view name) {
  if (!std::isfinite(wert)) throw std::invalid_argument("Keine Zahl als " + std::string(name));
  return wert;
}

// This reads parameter as it stands at the call, so the pension ceiling and the RV and AV rates
// follow the year switch only if the switch ran first.
rules::VorsorgeEingaben VorsorgeEingabenDesLaufs(const LohnZustand& z) {
  rules::VorsorgeEingaben e;
  e.Jahrescode = z.fall.Jahrescode;
  e.RechenMonat = z.fall.RechenMonat;
  e.AktSteuerklasse = z.fall.AktSteuerklasse;
  e.BBGRente = z.parameter.BBGRente;
  e.RVSatz = z.parameter.RVSatz;
  e.AVSatz = z.parameter.AVSatz;
  e.KVSatz = z.fall.KVSatz;
  e.KVZusatzSatz = z.fall.KVZusatzSatz;
  e.PVSachsen = z.fall.PVSachsen;
  e.PVKinderlos = z.fall.PVKinderlos;
  e.PVZuschlagAN = z.fall.PVZuschlagAN;
  e.PrivatVersichert = z.fall.PrivatVersichert;
  e.PKVGesamtBeitrag = z.fall.PKVGesamtBeitrag;
  e.ErstattungKranken = z.fall.ErstattungKranken;
  e.ErstattungPflege = z.fall.ErstattungPflege;
  e.Versorgungsbezuege = z.fall.Versorgungsbezuege;
  return e;
}

void JahrSetzenFuerFall(LohnZustand& z) {
  const LohnFall& f = z.fall;
  rules::JahrSetzenEingaben e;
  e.RechenMonat = f.RechenMonat;
  // The two int16 casts narrow DVNeuesRecht and SVPflicht to the field types of
  // JahrSetzenEingaben.
  e.DVNeuesRecht = static_cast<std::int16_t>(f.DVNeuesRecht);
  e.PVSatzGesetzlich = f.PVSatzGesetzlich;
  e.BBGLaendergruppeRV = f.BBGLaendergruppeRV;
  e.BBGLaendergruppeKV = f.BBGLaendergruppeKV;
  e.BundeslandIndex = f.BundeslandIndex;
  e.Neuland = f.Neuland;
  e.KnappschaftVersichert = f.KnappschaftVersichert;
  e.SVPflicht = static_cast<std::int16_t>(f.SVPflicht);
  e.AVPflichtig = f.AVPflichtig;
  e.PVRVPflichtig = f.PVRVPflichtig;
  e.KnappschaftZusatzPflichtig = f.KnappschaftZusatzPflichtig;
  e.KurzfristBeschaeftigt = f.KurzfristBeschaeftigt;
  // The year code goes in separately; JahrSetzen writes its results into z.tabellen and
  // z.parameter.
  rules::JahrSetzen(f.Jahrescode, e, z.tabellen, z.parameter);
}

}  // namespace mv::engine
