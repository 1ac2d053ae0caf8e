#include "engine/pauschbetraege.h"

#include "rules/kirchensteuer_laender.h"

namespace mv::engine {
namespace {

// Arbeitnehmer-Pauschbetrag from 2005 (§ 9a Satz 1 Nr. 1 Buchst. a EStG).
float pauschbetragAb2005(int jahrescode, int rechenMonat) {
  if (jahrescode <= 111) return 920;
  if (jahrescode <= 121 || (jahrescode == 122 && rechenMonat < 6)) return 1000;
  if (jahrescode == 122) return 1200;  // Steuerentlastungsgesetz 2022, from June
  return 1230;
}

// State positions of the two region lists.
enum NeueLaender { kBerlinOst = 0, kBrandenburg, kMecklenburgVorpommern, kSachsen, kSachsenAnhalt, kThueringen };
enum AlteLaender {
  kBadenWuerttemberg = 0, kBayern, kBerlinWest, kBremen, kHamburg, kHessen, kNiedersachsen,
  kNordrheinWestfalen, kRheinlandPfalz, kSaarland, kSchleswigHolstein
};

}  // namespace

float Werbungskostensetzen(const WerbungskostenEingaben& e) {
  if (e.AktSteuerklasse == 6 || e.KonstanterSteuersatzModus != 0) return 0;
  if (e.Jahrescode <= 101) return 2000;  // DM
  if (e.Jahrescode <= 103) return 1044;
  if (e.Jahrescode == 104) return 920;

  const float s = static_cast<float>(e.Steuerbrutto.toDouble());
  const float v = e.Versorgungsbezuege > 0 ? e.Versorgungsbezuege : 0.0f;
  const float b = pauschbetragAb2005(e.Jahrescode, e.RechenMonat);
  if (v == 0) return b;
  const float versorgungsPauschbetrag = 102;
  // Pension payments at or above the taxable gross leave no other wage for
  // the employee lump sum to apply to.
  return s > v ? versorgungsPauschbetrag + b : versorgungsPauschbetrag;
}

Mindestkirchensteuer Kirchenminipassung(int neuland, int bundeslandIndex, int jahrescode, const Mindestkirchensteuer& bisher) {
  if (neuland != kAlteLaender && neuland != kNeueLaender) return bisher;
  Mindestkirchensteuer m;
  const rules::KirchensteuerLand* land = rules::KirchensteuerLandSuchen(neuland, bundeslandIndex);
  if (land == nullptr) return m;
  m.Mindestkirchensteuer = rules::MindestkirchensteuerImJahr(*land, jahrescode);
  if (neuland == kAlteLaender && bundeslandIndex == rules::kLandSchleswigHolstein) {
    m.MindestkirchensteuerAlt = jahrescode < 102 ? 0.60 : 0.30;
  }
  return m;
}

}  // namespace mv::engine
