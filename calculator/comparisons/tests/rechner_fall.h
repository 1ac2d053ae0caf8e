#pragma once
// A case held by a real engine form, as the calculator holds it after the
// user has entered it: set through the engine's typed entry once, with the
// form as its year switch, so the controls, case variables and result panels
// agree.
#include <vector>

#include "engine/lohn.h"
#include "engine/lohn_formular.h"
#include "platform/fake_ports.h"

namespace mv::rechner::test {

struct Fallangaben {
  int jahr = 2026;
  int monat = 6;
  int klasse = 1;
  bool ost = false;
  bool kirche = true;
  float kinder = 0;      // child allowances
  double brutto = 3000;
  float kvZusatz = -1;   // add-on rate; below 0: a usual rate of the year
  bool formularMeldungen = false;  // the engine form's own boxes into `dialoge`, its settings calls recorded
};

struct Rechnerfall {
  FakeUserDialogs dialoge;  // the solvers' and the comparison's boxes
  std::vector<int> einstellungsReiter;  // tabs the engine form opened the settings on
  engine::Lohn lohn;
  engine::LohnFormular form;

  explicit Rechnerfall(const Fallangaben& angaben = {});
  engine::LohnFall& f() { return lohn.zustand().fall; }
  const engine::Rechenergebnis& r() const { return lohn.ergebnis(); }
  double brutto() const { return form.GeldEingabe.value() + form.PfgEingabe.value() / 100.0; }
  // The case as the entry would take it again.
  engine::Rechenfall eingaben() const { return form.Eingaben(); }
  // The case again at `brutto` with everything else unchanged.
  engine::Abrechnung rechnen(double brutto);
  engine::Abrechnung rechnen(const engine::Rechenfall& eingaben) { return form.Rechnen(eingaben); }
};

}  // namespace mv::rechner::test
