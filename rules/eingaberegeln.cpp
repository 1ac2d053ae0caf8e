/*
 * Rule lookups that the input windows use when a year, month or rate changes. They parse amounts
 * out of display texts and clamp values to the 16-bit integer range. They find the general health
 * rate and the care rates by year code and month, build the text that splits the health rate into
 * employer and employee shares, and return a state's church tax values. Results come either from
 * fixed thresholds tested in rising order or from RegelstandFuer and SVTabellen, with the year
 * code clamped to the last code those know.
 */
#include "rules/eingaberegeln.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "platform/number_text.h"
#include "rules/beitraege.h"
#include "rules/kirchensteuer_laender.h"
#include "rules/regelstand.h"
#include "rules/tarif.h"

namespace mv::rules {

namespace {

constexpr int k2009 = 109;
constexpr int k2023 = 123;

// The rate display's number formats: total, employer share, employee share.
struct Formate {
  const char* gesamt;
  const char* ag;
  const char* an;
};

// From 2019 every event uses three decimals for the shares. From 2015 the employee share always
// has two decimals. Before 2015 both shares have one decimal, except that a typed or chosen add-on
// rate gives both two.
Formate formateFuer(SatzanzeigeAnlass anlass, int jahr) {
  const bool getippt = anlass == SatzanzeigeAnlass::ZusatzGetippt || anlass == SatzanzeigeAnlass::ZusatzGewaehlt;
  if (jahr >= 119) return {"0.00", "0.000", "0.000"};
  if (jahr >= 115) return getippt ? Formate{"0.0", "0.00", "0.00"} : Formate{"0.0", "0.0", "0.00"};
  return getippt ? Formate{"0.0", "0.00", "0.00"} : Formate{"0.0", "0.0", "0.0"};
}

std::string T(double wert, const char* format) { return vb::Format(wert, format); }

}  // namespace

// Trailing spaces go first, then one euro sign. For "2.614,28  €" the spaces before the sign are
// left for vb::ParseGerman.
std::optional<double> ZahlImText(std::string_view text) {
  std::string_view t = text;
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  constexpr std::string_view euro = "€";
  if (t.size() >= euro.size() && t.substr(t.size() - euro.size()) == euro) t.remove_suffix(euro.size());
  return vb::ParseGerman(t);
}

// Values above 32767.5 give 32767, and values at or below −32768.5 give −32768; only values in
// between reach vb::CInt.
int GanzzahlVonText(double wert) {
  if (!(wert > -32768.5)) return -32768;  // also NaN
  if (wert > 32767.5) return 32767;
  return vb::CInt(wert);
}

// True from July 2023 on.
bool KinderabhaengigePflege(int jahrescode, int rechenMonat) {
  return jahrescode > k2023 || (jahrescode == k2023 && rechenMonat >= 7);
}

namespace {
// Clamps the year to kLetzterJahrescode and the month to 0..12 before the lookup.
float allgemeinerSatz(int jahrescode, int rechenMonat) {
  return RegelstandFuer(std::min(jahrescode, kLetzterJahrescode), std::clamp(rechenMonat, 0, 12)).KVAllgemeinerSatz;
}
}  // namespace

std::optional<float> KVAllgSatzNachJahrwahl(int jahrescode, int rechenMonat) {
  if (jahrescode < k2009) return std::nullopt;
  return allgemeinerSatz(jahrescode, rechenMonat);
}

// Unlike the year choice, a month change yields a rate only for 2009 to 2023.
std::optional<float> KVAllgSatzNachMonatwahl(int jahrescode, int rechenMonat) {
  if (jahrescode < k2009 || jahrescode > k2023) return std::nullopt;
  return allgemeinerSatz(jahrescode, rechenMonat);
}

// Each year range has its own sum and split, as the branch comments say. From 2019, a = 14.6 and z
// = 2.9 give a total of 17.5 and shares of 8.75 each.
std::string KVSatzanzeige(SatzanzeigeAnlass anlass, int eingabeJahrescode, float kvAllgSatz, float kvZusatzbeitrag) {
  const Formate f = formateFuer(anlass, eingabeJahrescode);
  const float a = kvAllgSatz;
  const float z = kvZusatzbeitrag;
  if (eingabeJahrescode < 115) {
    // Before 2015 the employee alone paid the special contribution of 0.9 points.
    return " = " + T(a + 0.9, f.gesamt) + "% = AG " + T(a / 2, f.ag) + "% +  AN " + T(a / 2 + 0.9, f.an) + "%";
  }
  if (eingabeJahrescode < 119) {
    // 2015-2018: the add-on rate fell on the employee alone.
    return "     = " + T(a + z, f.gesamt) + "% = AG " + T(a / 2, f.ag) + "% +  AN " + T(a / 2 + z, f.an) + "%";
  }
  // From 2019 both shares are equal again (GKV-Versichertenentlastungsgesetz).
  const std::string trenner = anlass == SatzanzeigeAnlass::Jahrwahl ? "% +  AN " : "% +AN ";
  // Each share takes half of both rates.
  const float haelfte = a / 2 + z / 2;
  return "     = " + T(a + z, f.gesamt) + "% = AG " + T(haelfte, f.ag) + trenner + T(haelfte, f.an) + "%";
}

// Codes before 106 give no estimate and codes after 2023 use PVSatzNachStatus. For 108 this
// estimate gives 1.7 in every month, while PVSatzNachStatus switches to 1.95 in July.
std::optional<float> PVSatzSchaetzung(int jahrescode, int rechenMonat, const rules::SVTabellen& tabellen) {
  if (jahrescode < 106) return std::nullopt;
  if (jahrescode > k2023) return PVSatzNachStatus(jahrescode, rechenMonat, tabellen);
  if (jahrescode <= 108) return 1.7f;
  if (jahrescode <= 112) return 1.95f;
  if (jahrescode <= 114) return 2.05f;
  if (jahrescode <= 116) return 2.35f;
  if (jahrescode <= 118) return 2.55f;
  if (jahrescode <= 122) return 3.05f;
  return rechenMonat >= 7 ? 3.4f : 3.05f;
}

// The surcharge is 0.25 until 2021 and 0.35 in 2022 and the first half of 2023; from July 2023 it
// is the child adjustment, and later codes give none.
std::optional<float> PVZuschlagSatzSchaetzung(int jahrescode, int rechenMonat, int pvKinderKennung) {
  if (jahrescode < 106 || jahrescode > k2023) return std::nullopt;
  if (jahrescode <= 121) return 0.25f;
  if (jahrescode == 122 || rechenMonat <= 6) return 0.35f;
  return rules::PVKinderAnpassung(pvKinderKennung);
}

float PVSatzNachStatus(int jahrescode, int rechenMonat, const rules::SVTabellen& tabellen) {
  if (jahrescode <= 107) return 1.7f;
  if (jahrescode == 108) return rechenMonat >= 7 ? 1.95f : 1.7f;
  if (jahrescode <= 112) return 1.95f;
  if (jahrescode <= 114) return 2.05f;
  if (jahrescode <= 116) return 2.35f;
  if (jahrescode <= 118) return 2.55f;
  if (jahrescode <= 122) return 3.05f;
  if (jahrescode == k2023) return rechenMonat >= 7 ? 3.4f : 3.05f;
  // From 2024 the statutory rate of the year (2025: 3.6 %, Pflegebeitragssatz-Anpassungsverordnung).
  const int jahr = jahrescode > rules::kLetzterTabellenJahrescode ? rules::kLetzterTabellenJahrescode : jahrescode;
  return tabellen.PVSatz(jahr);
}

KirchenLandwerte KirchenwerteLand(int neuland, int bundeslandIndex, int jahrescode) {
  const KirchensteuerLand& land = KirchensteuerLandDaten(neuland, bundeslandIndex);
  // From code 102 the euro minimum applies, before it the DM one.
  const bool euro = jahrescode >= 102;
  // The window sets the rates in force from 2001 on (Baden-Württemberg's
  // flat rate by the year) and the minimum church tax whether or not the
  // state still levies it; the engine's year switch sets them by the year.
  const int abJahr = std::max(jahrescode, 101);
  KirchenLandwerte w;
  w.KappungSatz = land.KappungSatz;
  w.KirchensteuerSatz = Jahreswert(land.Hebesatz, abJahr);
  w.KirchensteuersatzPauschal = Jahreswert(land.PauschalSatz, abJahr);
  w.Mindestkirchensteuer = euro ? land.MindestEuro : land.MindestDM;
  // Only Schleswig-Holstein among the states with neuland 0 sets the old minimum: 0.3 in euro
  // years and 0.6 before.
  if (neuland == 0 && bundeslandIndex == kLandSchleswigHolstein) w.MindestkirchensteuerAlt = euro ? 0.3 : 0.6;
  w.Kammerbeitrag = land.Kammerbeitrag;
  return w;
}

}  // namespace mv::rules
