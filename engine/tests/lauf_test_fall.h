#pragma once
// A plain case for the run's tests: an employee in Nordrhein-Westfalen,
// statutory health insurance, church tax 9 %, taxed by the tax card.
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/lohn.h"

namespace mv::engine::test {

inline void BruttoSetzen(Lohn& lohn, double brutto) {
  const double ganz = std::floor(brutto);
  lohn.zustand().eingang.Brutto = vb::CCur(ganz + static_cast<double>(std::lround((brutto - ganz) * 100)) / 100);
  lohn.fall().BruttoMonat = brutto;
}

inline void FallSetzen(Lohn& lohn, int jahr, int monat, int klasse, double brutto) {
  LohnFall& f = lohn.fall();
  f.Jahrescode = jahr - 1900;
  f.RechenMonat = monat;
  f.AktSteuerklasse = klasse;
  f.Neuland = 0;
  f.BundeslandIndex = 7;
  f.KirchensteuerHebesatz = 9;
  f.KVSatz = jahr >= 2011 ? 14.6f : 14.0f;
  f.MinijobSteuerart = 1;
  f.SonderbeitragVor2015 = jahr < 2015 ? 1 : 0;
  f.PVZuschlagJahr = jahr >= 2005 ? 1 : 0;
  lohn.zustand().eingang.KVZusatzSatz = jahr >= 2015 ? 1.7f : 0.0f;
  BruttoSetzen(lohn, brutto);
}

// Runs and fails the test when the run does not finish.
inline void Rechnen(Lohn& lohn) {
  const LaufErgebnis e = lohn.Gesamtberechnung();
  if (e.status != LaufStatus::Berechnet) throw std::runtime_error("Lauf nicht berechnet: " + e.fehler);
}

}  // namespace mv::engine::test
