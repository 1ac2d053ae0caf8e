#pragma once
// A recording engine for tests of the driver: it keeps the inputs of every
// pass, answers with scripted results and holds the inputs of the last pass
// as its current inputs, as the real engine does.
//
// Policies:
//  - Without a script a pass answers with a fixed, valid set of panels whose
//    amounts are taken from the pass: net pay = gross / 2, every contribution
//    panel 10,00 €, wage tax 100,00 €, no flat tax. Enough for the driver's
//    arithmetic to be checked by hand.
//  - A scripted status (refused or failed) is returned as the engine would.
//  - `beiDurchlauf` runs inside every pass, before the answer (to imitate an
//    engine that changes shared values while it runs).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "driver/motor.h"
#include "rules/geldtext.h"

namespace mv::driver::test {

class MotorAttrappe final : public Motor {
 public:
  std::vector<engine::Rechenfall> durchlaeufe;
  std::deque<engine::Abrechnung> antworten;       // taken in order; empty: the default answer
  std::function<void(const engine::Rechenfall&)> beiDurchlauf;
  engine::Rechenfall aktuell;             // the engine's inputs now

  engine::Rechenfall Eingaben() const override { return aktuell; }

  engine::Abrechnung Durchlauf(const engine::Rechenfall& eingaben) override {
    durchlaeufe.push_back(eingaben);
    if (beiDurchlauf) beiDurchlauf(eingaben);
    if (!antworten.empty()) {
      engine::Abrechnung p = antworten.front();
      antworten.pop_front();
      if (p.berechnet()) aktuell = eingaben;
      return p;
    }
    aktuell = eingaben;
    return Standardantwort(eingaben);
  }

  static engine::ErgebnisFeld Feld(double wert, int jahrescode = 126) {
    const rules::Waehrungsanzeige anzeige{jahrescode, 0};
    return {wert, rules::BetragMitWaehrung(wert, anzeige)};
  }

  static engine::Abrechnung Standardantwort(const engine::Rechenfall& e) {
    engine::Abrechnung p;
    const int j = e.fall.Jahrescode;
    engine::Rechenergebnis& r = p.ergebnis;
    const double brutto = e.werte.Brutto.toDouble();
    r.ErgebnisBrutto = Feld(brutto, j);
    r.ErgebnisLohnsteuer = Feld(100, j);
    r.ErgebnisSoli = Feld(0, j);
    r.ErgebnisKirchensteuer = Feld(0, j);
    r.ErgebnisPauschsteuerAN = Feld(0, j);
    r.ErgebnisKVAN = Feld(10, j);
    r.ErgebnisRVAN = Feld(10, j);
    r.ErgebnisAVAN = Feld(10, j);
    r.ErgebnisPVAN = Feld(10, j);
    r.ErgebnisNetto = Feld(brutto / 2, j);
    p.arbeitgeber.AGAnteilKV = 11;
    p.arbeitgeber.AGAnteilRV = 12;
    p.arbeitgeber.AGAnteilAV = 13;
    p.arbeitgeber.AGAnteilPV = 14;
    return p;
  }
};

}  // namespace mv::driver::test
