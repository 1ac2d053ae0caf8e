/*
 * Works out how much of a one-off payment is liable to contributions in one branch and the
 * contribution share on that part. `Einmalueberhang` finds the excess of the payment over the room
 * left under the pro-rata ceiling. The two other functions subtract that excess from the payment,
 * and a zero or negative excess leaves the whole payment liable.
 */
#include "engine/einmal_grenzen.h"

#include <cstdint>

#include "rules/beitraege.h"

namespace mv::engine {

float Einmalueberhang(const EinmalGrenzenEingaben& e) {
  switch (e.Variante) {
    case 0: {
      // Currency terms, with the month's ceiling formed in single precision.
      const Currency entgelte = e.Monatsentgelt * e.Monat;
      // Variante 0 excess is Monat × Monatsentgelt + payment − Monat × Grenze. For example, pay
      // 3000, month 3, ceiling 4000 and payment 5000 give 9000 + 5000 − 12000 = 2000, so 3000 is
      // liable.
      const Currency betrag = vb::CCur(static_cast<double>(e.Einmalbetrag));
      const Currency grenzen = vb::CCur(static_cast<double>(static_cast<float>(e.Monat) * e.Grenze));
      return static_cast<float>((entgelte + betrag - grenzen).toDouble());
    }
    case 1: {
      const Currency begrenzt =
          e.Monatsentgelt.toDouble() <= static_cast<double>(e.Grenze) ? e.Monatsentgelt : vb::CCur(static_cast<double>(e.Grenze));
      // SVTage × 12 / 360 is SVTage / 30 months. For example, 90 days at a ceiling of 3000 give
      // 9000 of room, which is measured against the capped pay, the liable pay so far and the
      // payment.
      const float tage = static_cast<float>(static_cast<std::int64_t>(e.SVTage) * 12);
      const float anteiligeGrenze = tage * e.Grenze / 360;
      return static_cast<float>(static_cast<double>(e.Einmalbetrag) +
                                (begrenzt.toDouble() + static_cast<double>(e.BisherPflichtig)) -
                                static_cast<double>(anteiligeGrenze));
    }
    default:
      return 0;
  }
}

double EinmalBeitragBerechnen(const EinmalGrenzenEingaben& e) {
  if (e.Einmalbetrag < 0) return 0;
  const float ueberhang = Einmalueberhang(e);
  // An excess larger than the payment leaves nothing liable, so no contribution is due.
  if (e.Einmalbetrag - ueberhang < 0) return 0;
  const Currency betrag = vb::CCur(static_cast<double>(e.Einmalbetrag));
  const Currency basis = ueberhang > 0 ? betrag - vb::CCur(static_cast<double>(ueberhang)) : betrag;
  // The ceiling argument lies above any base, so only the rate and rounding act.
  return rules::HalberBeitrag(basis, e.Einmalbetrag + 1000, e.Satz);
}

float EinmalSVPflichtigBerechnen(const EinmalGrenzenEingaben& e) {
  if (e.Einmalbetrag < 0) return 0;
  const float ueberhang = Einmalueberhang(e);
  const float pflichtig = e.Einmalbetrag - ueberhang;
  if (pflichtig < 0) return 0;
  // A positive excess cuts the payment down. Otherwise the whole payment is liable.
  return ueberhang > 0 ? pflichtig : e.Einmalbetrag;
}

}  // namespace mv::engine
