/*
 * Computes the year-dependent benefit and contribution values declared in the header. Child
 * benefit comes from a table of monthly rates per year code. Half and full contributions are taken
 * on a capped base, and the private-insurance subsidies are built from those halves. The care
 * surcharge text, the child adjustment, the meal value by year and the job-ticket flat-tax switch
 * are small lookups. Year codes count from 1900 (109 is 2009), and the year tests run in rising
 * order, so each bound applies only to codes no earlier branch caught.
 */
#include "rules/beitraege.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/number_text.h"

namespace mv::rules {
namespace {

// Monthly amounts for the first, second and third child and for each further child.
struct KindergeldSaetze {
  int erstes, zweites, drittes, weitere;
};

// Because the branches are ordered, each `<=` bound covers the codes above the previous branch,
// and any code above 125 gets the last rates. Code 119 is split: before July it takes the rates of
// 118, from July those of the next bracket.
KindergeldSaetze kindergeldSaetze(int jahrescode, int rechenMonat) {
  if (jahrescode <= 95) return {70, 130, 220, 240};
  if (jahrescode == 96) return {200, 200, 300, 350};
  if (jahrescode <= 98) return {220, 220, 300, 350};
  if (jahrescode == 99) return {250, 250, 300, 350};
  if (jahrescode <= 101) return {270, 270, 300, 350};
  if (jahrescode <= 108) return {154, 154, 154, 179};
  if (jahrescode == 109) return {164, 164, 170, 195};
  if (jahrescode <= 114) return {184, 184, 190, 215};
  if (jahrescode == 115) return {188, 188, 194, 219};
  if (jahrescode == 116) return {190, 190, 196, 221};
  if (jahrescode == 117) return {192, 192, 198, 223};
  if (jahrescode == 118 || (jahrescode == 119 && rechenMonat < 7)) return {194, 194, 200, 225};
  if (jahrescode <= 120) return {204, 204, 210, 235};
  if (jahrescode <= 122) return {219, 219, 225, 250};
  if (jahrescode <= 124) return {250, 250, 250, 250};
  if (jahrescode == 125) return {255, 255, 255, 255};
  return {259, 259, 259, 259};
}

// A zero rate gives 0, which also zeroes HalberBeitrag's result.
double vorzeichen(float satz) { return satz > 0 ? 1.0 : (satz < 0 ? -1.0 : 0.0); }

// The base limited to the ceiling.
double begrenzteBasis(Currency basis, float grenze) {
  const double b = basis.toDouble();
  return b < static_cast<double>(grenze) ? b : static_cast<double>(grenze);
}

// Official meal values 2009 to 2026, in ten-thousandths of a euro.
constexpr int kErstesMahlzeitJahr = 109;
// The index is the year code minus kErstesMahlzeitJahr, so the 18 entries cover codes 109 to 126.
constexpr std::array<std::int64_t, 18> kSachbezugMahlzeit = {
    27300, 28000, 28300, 28700, 29300, 30000, 30000, 31000, 31700,  // 2009-2017
    32300, 33000, 34000, 34700, 35700, 38000, 41300, 44000, 45700,  // 2018-2026
};

}  // namespace

std::int64_t KindergeldMonat(float kinderfreibetragZahl, int kindergeldAlsNettobezug, int jahrescode, int rechenMonat) {
  if (!std::isfinite(kinderfreibetragZahl))
    throw std::invalid_argument("Kindergeld: Zahl der Kinderfreibeträge ist keine Zahl");
  // Rounds half up, so 1.5 allowances become 2 children. The 99-child limit is checked after this
  // rounding.
  const double n = vb::Int(static_cast<double>(kinderfreibetragZahl) + 0.5);
  if (n > 99) throw std::invalid_argument("Kindergeld: mehr als 99 Kinder");
  // Only exactly kAngekreuzt pays; any other nonzero flag gives 0, as do fewer than one child and
  // codes below 92.
  if (kindergeldAlsNettobezug != kAngekreuzt || n < 1 || jahrescode < 92) return 0;

  const auto s = kindergeldSaetze(jahrescode, rechenMonat);
  const auto kinder = static_cast<std::int64_t>(n);
  if (kinder == 1) return s.erstes;
  if (kinder == 2) return s.erstes + s.zweites;
  // With the last rates, 4 children give 259 + 259 + 259 + 1 × 259 = 1036.
  return s.erstes + s.zweites + s.drittes + (kinder - 3) * s.weitere;
}

std::string PVZuschlagText(float pvZuschlagAN, int jahrescode, int rechenMonat) {
  if (jahrescode < 123) return {};
  // A positive surcharge is shown in any month from 2023 on.
  if (pvZuschlagAN > 0) return " PV-AN: + " + vb::SingleText(pvZuschlagAN) + "%";
  // Child discounts exist only from July 2023.
  const bool abschlaegeGelten = jahrescode > 123 || rechenMonat >= 7;
  // A zero rate, or a discount before July 2023, gives an empty text.
  if (pvZuschlagAN < 0 && abschlaegeGelten) return " PV-AN: " + vb::SingleText(pvZuschlagAN) + "%";
  return {};
}

float PVKinderAnpassung(int pvKinderKennung) {
  switch (pvKinderKennung) {
    case 0: return 0.6f;
    case 3: return -0.25f;
    case 4: return -0.5f;
    case 5: return -0.75f;
    case 6: return -1.0f;
    default: return 0.0f;
  }
}

// Example: a base of 3.700,00 at 17.5 % gives 3700 × 17.5 / 200 = 323,75. y keeps four decimals,
// so a value such as 12,3450 still rounds up to 12,35.
double HalberBeitrag(Currency basis, float grenze, float satz) {
  const Currency y = vb::CCur(begrenzteBasis(basis, grenze) * static_cast<double>(satz) / 200);
  // Half up to the cent on the exact four-decimal amount: Int(y × 100 + 0.5) / 100.
  const std::int64_t zaehler = y.raw() + 50;
  // C++ division truncates toward zero. The correction turns it into floor division so that
  // negative amounts round down as well: raw −123460 + 50 = −123410 gives −1234 with remainder
  // −10, corrected to −1235, that is −12,35.
  std::int64_t hundertstel = zaehler / 100;
  if (zaehler % 100 < 0) hundertstel -= 1;
  // For a negative rate y is negative, and multiplying by the sign makes the result positive:
  // −12,35 becomes 12,35.
  return static_cast<double>(hundertstel) / 100 * vorzeichen(satz);
}

double BeitragAusBasis(Currency basis, float grenze, float satz) {
  // Int cuts basis × satz to whole hundredths before the division: 1.234,56 at 0.5 % gives 617.28,
  // then 617, then 6,17. A negative rate is clamped to 0.
  const double beitrag = vb::Int(begrenzteBasis(basis, grenze) * static_cast<double>(satz)) / 100;
  return beitrag < 0 ? 0.0 : beitrag;
}

// Works on a copy of bisher, so fields that a branch does not set keep their previous values.
PKVZuschuss PKVZuschussBerechnen(int svAutomatik, const PKVZuschussEingaben& e, const PKVZuschuss& bisher) {
  if (svAutomatik == kSVAutomatikIndividuell) return bisher;
  PKVZuschuss z = bisher;
  // The base is the health ceiling itself, so every half below is the contribution on the full
  // ceiling.
  const Currency basis = vb::CCur(static_cast<double>(e.BBGKranken));
  const auto halb = [&](float satz) { return HalberBeitrag(basis, e.BBGKranken, satz); };

  // Only schemes 1 to 3 recompute the health values; any other scheme goes straight to the care
  // values.
  if (svAutomatik >= kSVAutomatikSchema1 && svAutomatik <= kSVAutomatikNormal) {
    // From 2019 the add-on rate is part of the subsidised rate.
    const float zuschussSatz = e.KVSatz + (e.Jahrescode >= 119 ? e.KVZusatzSatz : 0.0f);
    // The 0.9 % special contribution (July 2005 to 2014) and the add-on rate
    // (from 2015) are the employee's alone.
    const float vollerSatz = static_cast<float>(
        static_cast<double>(e.KVSatz) + 0.9 * (e.SonderbeitragVor2015 * e.SonderbeitragAbJuli2005) +
        static_cast<double>(static_cast<float>(1 - e.SonderbeitragVor2015) * e.KVZusatzSatz));
    const double halbeZuschuss = halb(zuschussSatz);
    const double voll = 2 * halb(vollerSatz);
    switch (svAutomatik) {
      case kSVAutomatikSchema1:
        z.ErstattungKranken = static_cast<float>(halbeZuschuss);
        // Int(voll + 0.99) raises the full contribution to a whole amount: 812,34 gives 813.
        z.FreiKVBeitrag = static_cast<float>(vb::Int(voll + 0.99));
        break;
      case kSVAutomatikSchema2:
        // Scheme 2 raises twice the half to a whole amount and halves it again: 2 × 406,17 =
        // 812,34, then 813, then 406,50.
        z.ErstattungKranken = static_cast<float>(vb::Int(2 * halbeZuschuss + 0.99) / 2);
        z.FreiKVBeitrag = static_cast<float>(vb::Int(voll + 0.99));
        break;
      default:
        z.ErstattungKranken = static_cast<float>(halbeZuschuss);
        z.FreiKVBeitrag = static_cast<float>(voll);
        break;
    }
    // A health rate of 0 zeroes both values, even with an add-on rate set.
    if (e.KVSatz == 0) {
      z.ErstattungKranken = 0;
      z.FreiKVBeitrag = 0;
    }
  }

  if (e.PVSatz == 0) {
    // No subsidy to a care insurance that is switched off (in Saxony the
    // employer rate PVSatz − 1 would otherwise give a positive half).
    z.ErstattungPflege = 0;
    z.PrivatPVBeitrag = 0;
    return z;
  }
  // PVSachsen 1 gives 0 and 2 gives 1, the point by which the employer's and the employee's care
  // rates shift.
  const int sachsen = e.PVSachsen - 1;  // in Saxony the employer pays one point less
  // The employer half's base is capped at the health ceiling, because halb passes BBGKranken as
  // the limit.
  z.ErstattungPflege = static_cast<float>(halb(e.PVSatz - static_cast<float>(sachsen)));
  // The employee bears the childless surcharge or receives the child discount alone.
  const float satzAN = e.PVSatz + static_cast<float>(sachsen) +
                       2 * e.PVZuschlagAN * static_cast<float>(e.PVZuschlagAnwenden) * static_cast<float>(e.PVZuschlagJahr);
  // The employee half is capped at the care ceiling instead. The surcharge enters doubled because
  // halves divide by 200, and it drops out when either of its two flags is 0.
  z.PrivatPVBeitrag = static_cast<float>(static_cast<double>(z.ErstattungPflege) + HalberBeitrag(basis, e.BBGPflege, satzAN));
  return z;
}

std::optional<Currency> SachbezugMahlzeit(int jahrescode) {
  const int i = jahrescode - kErstesMahlzeitJahr;
  // Codes before 109 or after 126 fall outside the table, for example 108 gives index −1.
  if (i < 0 || i >= static_cast<int>(kSachbezugMahlzeit.size())) return std::nullopt;
  return Currency::fromRaw(kSachbezugMahlzeit[static_cast<std::size_t>(i)]);
}

// Example: code 120 with a job ticket gives 0 when entfernZus is 1 and 1 for any other value.
int EntfernungPauschsteuerPflicht(int jobticketModus, int jahrescode, int entfernZus) {
  if (jobticketModus != 1 || jahrescode < 119) return 1;
  if (jahrescode == 119) return 0;
  return entfernZus == 1 ? 0 : 1;
}

}  // namespace mv::rules
