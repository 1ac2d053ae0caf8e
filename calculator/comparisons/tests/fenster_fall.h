/*
 * The constructor answers the comparison's input box with `anlage`, runs `VorherNachher` and
 * throws when it yields nothing. It then builds the model over the result with this fixture's
 * ports: saved choices are appended to `gespeichert`, and `merken`, `name` and `ueberschrift`
 * receive what the window keeps. `w` is declared last, so it is destroyed before the data and
 * ports it refers to.
 */
#pragma once
// A finished before/after comparison on a real engine and its window model,
// loaded and opened, with recording ports.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculator/comparisons/tests/rechner_fall.h"
#include "calculator/comparisons/vornach2.h"
#include "rules/geldtext.h"

namespace mv::rechner::test {

struct Fenster {
  Rechnerfall t;
  Vergleichsspalten spalten;
  VergleichsSchalter schalter;
  FakeClipboard ablage;
  std::optional<Vornachdaten> daten;
  std::unique_ptr<Vornach2> w;
  std::vector<int> gespeichert;
  int merken = 0;
  std::string name, ueberschrift;

  explicit Fenster(const Fallangaben& a = {}, std::string anlage = "400", std::string wahl = "0",
                   VergleichsSchalter s = {})
      : t(a), schalter(s) {
    t.dialoge.inputs = {anlage};
    VorherNachher lauf(t.form, t.dialoge, spalten, schalter);
    daten = lauf.mnuvornach_Click();
    if (!daten) throw std::runtime_error("Vergleich nicht gerechnet");
    w = std::make_unique<Vornach2>(*daten, Vornach2Umgebung{t.dialoge, ablage, spalten, std::move(wahl),
                                                            [this](int x) { gespeichert.push_back(x); }, &merken,
                                                            &name, &ueberschrift});
    w->Laden();
    w->Oeffnen();
  }
  // Reads a panel caption back as an amount so tests can compare numbers.
  Currency zahl(const Label& l) const { return *rules::GeldtextWert(l.caption()); }
};

}  // namespace mv::rechner::test
