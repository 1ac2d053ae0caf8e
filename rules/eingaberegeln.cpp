#include "rules/eingaberegeln.h"

#include <array>
#include <stdexcept>
#include <string>

#include "platform/number_text.h"
#include "rules/beitraege.h"

namespace mv::rules {

namespace {

constexpr int k2009 = 109;
constexpr int k2010 = 110;
constexpr int k2023 = 123;

// The rate display's number formats: total, employer share, employee share.
struct Formate {
  const char* gesamt;
  const char* ag;
  const char* an;
};

Formate formateFuer(SatzanzeigeAnlass anlass, int jahr) {
  const bool getippt = anlass == SatzanzeigeAnlass::ZusatzGetippt || anlass == SatzanzeigeAnlass::ZusatzGewaehlt;
  if (jahr >= 119) return {"0.00", "0.000", "0.000"};
  if (jahr >= 115) return getippt ? Formate{"0.0", "0.00", "0.00"} : Formate{"0.0", "0.0", "0.00"};
  return getippt ? Formate{"0.0", "0.00", "0.00"} : Formate{"0.0", "0.0", "0.0"};
}

std::string T(double wert, const char* format) { return vb::Format(wert, format); }

}  // namespace

std::optional<double> ZahlImText(std::string_view text) {
  std::string_view t = text;
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  constexpr std::string_view euro = "€";
  if (t.size() >= euro.size() && t.substr(t.size() - euro.size()) == euro) t.remove_suffix(euro.size());
  return vb::ParseGerman(t);
}

int GanzzahlVonText(double wert) {
  if (!(wert > -32768.5)) return -32768;  // also NaN
  if (wert > 32767.5) return 32767;
  return vb::CInt(wert);
}

bool KinderabhaengigePflege(int jahrescode, int rechenMonat) {
  return jahrescode > k2023 || (jahrescode == k2023 && rechenMonat >= 7);
}

std::optional<float> KVAllgSatzNachJahrwahl(int jahrescode, int rechenMonat) {
  if (jahrescode == k2009) return rechenMonat >= 7 ? 14.0f : 14.6f;
  if (jahrescode == k2010) return 14.0f;
  if (jahrescode > k2010) return 14.6f;
  return std::nullopt;
}

std::optional<float> KVAllgSatzNachMonatwahl(int jahrescode, int rechenMonat) {
  if (jahrescode == k2009) return rechenMonat >= 7 ? 14.0f : 14.6f;
  if (jahrescode == k2010) return 14.0f;
  if (jahrescode > k2010 && jahrescode <= k2023) return 14.6f;
  return std::nullopt;
}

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
  const float haelfte = a / 2 + z / 2;
  return "     = " + T(a + z, f.gesamt) + "% = AG " + T(haelfte, f.ag) + trenner + T(haelfte, f.an) + "%";
}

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
  const bool euro = jahrescode >= 102;
  KirchenLandwerte w;
  if (neuland == 1) {
    if (bundeslandIndex < 0 || bundeslandIndex > 5) {
      throw std::out_of_range("state index of the new states: " + std::to_string(bundeslandIndex));
    }
    // Berlin, Brandenburg, Mecklenburg-Vorpommern, Sachsen, Sachsen-Anhalt, Thüringen
    constexpr std::array<float, 6> kappung{3, 3, 0, 3.5f, 3.5f, 3.5f};
    constexpr std::array<float, 6> mindestEuro{0, 0, 0.30f, 0.30f, 0.30f, 0.30f};
    constexpr std::array<float, 6> mindestDM{0, 0, 0, 0.60f, 0, 0.60f};
    const auto i = static_cast<std::size_t>(bundeslandIndex);
    w.KappungSatz = kappung[i];
    w.KirchensteuerSatz = 9;
    w.KirchensteuersatzPauschal = 5;
    w.Mindestkirchensteuer = euro ? mindestEuro[i] : mindestDM[i];
    return w;
  }
  if (neuland != 0 || bundeslandIndex < 0 || bundeslandIndex > 10) {
    throw std::out_of_range("state " + std::to_string(bundeslandIndex) + " of region " + std::to_string(neuland));
  }
  struct Zeile {
    float kappung;
    float satz;
    float pauschal;
    float mindestEuro;
    float mindestDM;
    bool kammer;
  };
  // Baden-Württemberg's flat rate follows the year (below).
  constexpr std::array<Zeile, 11> alt{{
      {3.5f, 8, 0, 0.30f, 0.60f, false},  // Baden-Württemberg
      {0, 8, 7, 0, 0, false},             // Bayern
      {3, 9, 5, 0, 0, false},             // Berlin
      {3, 9, 7, 0, 0, true},              // Bremen
      {3, 9, 4, 0.30f, 0.60f, false},     // Hamburg
      {4, 9, 7, 0.15f, 0.30f, false},     // Hessen
      {3.5f, 9, 6, 0.30f, 0.60f, false},  // Niedersachsen
      {4, 9, 7, 0, 0, false},             // Nordrhein-Westfalen
      {4, 9, 7, 0, 0, false},             // Rheinland-Pfalz
      {4, 9, 7, 0, 0, true},              // Saarland
      {3.5f, 9, 6, 0.30f, 0.60f, false},  // Schleswig-Holstein
  }};
  const Zeile& z = alt[static_cast<std::size_t>(bundeslandIndex)];
  w.KappungSatz = z.kappung;
  w.KirchensteuerSatz = z.satz;
  w.KirchensteuersatzPauschal = z.pauschal;
  if (bundeslandIndex == 0) {
    w.KirchensteuersatzPauschal = jahrescode < 105 ? 7.0f : jahrescode <= 110 ? 6.5f : jahrescode <= 117 ? 6.0f : 5.5f;
  }
  w.Mindestkirchensteuer = euro ? z.mindestEuro : z.mindestDM;
  if (bundeslandIndex == 10) w.MindestkirchensteuerAlt = euro ? 0.3 : 0.6;
  w.Kammerbeitrag = z.kammer;
  return w;
}

}  // namespace mv::rules
