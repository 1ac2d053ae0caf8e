#include "engine/pauschbetraege.h"

#include <algorithm>

#include "rules/kirchensteuer_laender.h"
#include "rules/regelstand.h"
#include "rules/tarif.h"

namespace mv::engine {
namespace {

// State positions of the two region lists.
enum NeueLaender { kBerlinOst = 0, kBrandenburg, kMecklenburgVorpommern, kSachsen, kSachsenAnhalt, kThueringen };
enum AlteLaender {
  kBadenWuerttemberg = 0, kBayern, kBerlinWest, kBremen, kHamburg, kHessen, kNiedersachsen,
  kNordrheinWestfalen, kRheinlandPfalz, kSaarland, kSchleswigHolstein
};

}  // namespace

float Werbungskostensetzen(const WerbungskostenEingaben& e) {
  if (e.AktSteuerklasse == 6 || e.KonstanterSteuersatzModus != 0) return 0;
  const rules::Regelstand r = rules::RegelstandFuer(std::clamp(e.Jahrescode, rules::kErsterJahrescode, rules::kLetzterJahrescode),
                                                    std::clamp(e.RechenMonat, 0, 12));
  const float b = r.ArbeitnehmerPauschbetrag;
  // Before the lump sum of its own on pension payments, the employee lump sum
  // applied whatever the wage held.
  if (r.VersorgungsPauschbetrag == 0) return b;

  const float s = static_cast<float>(e.Steuerbrutto.toDouble());
  const float v = e.Versorgungsbezuege > 0 ? e.Versorgungsbezuege : 0.0f;
  if (v == 0) return b;
  const float versorgungsPauschbetrag = r.VersorgungsPauschbetrag;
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
