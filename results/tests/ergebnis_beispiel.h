#pragma once
// A hand-made before/after case for the results window: March 2026, class I,
// church member in Hesse, pay 4.000,00 with 200,00 of modules financed by
// converted pay (goods voucher 50, childcare 100, internet 50) and a new
// company pension of 100,00 conversion plus 15,00 employer subsidy. The row
// texts are consistent with one another as the driver would build them
// (payout = net + modules - pension parts; "verfügbar" without the modules);
// the tax and contribution amounts are plausible, not official figures.
#include <memory>
#include <string>

#include "fall/fall_zustand.h"
#include "fall/baustein_zustand.h"
#include "platform/fake_ports.h"
#include "results/ergebnis_daten.h"
#include "results/ergebnis_form.h"
#include "results/tests/fake_ergebnis_dienste.h"

namespace mv::results::testing {

struct Beispielfall {
  fall::GemeinsamerZustand zustand;
  fall::BausteinZustand bausteine;
  ErgebnisUebergabe uebergabe;
};

Beispielfall ErgebnisBeispiel();

// The money text of an amount given in cents, 2026 ("1.234,56  €").
std::string Euro(long long cent);
// A result row of that amount: its money text and the amount beside it.
rules::Ergebniszelle Zeile(long long cent);

// A window on the example case with recording fakes; `laden()` runs the load.
struct ErgebnisPruefstand {
  Beispielfall fall = ErgebnisBeispiel();
  ErgebnisWerte werte;
  FakePorts ports;
  FakeFallSpeichern speichern;
  FakeErgebnisDrucker drucker;
  FakeNavigation navigation;
  FakeDiagrammBild bild;
  std::unique_ptr<ErgebnisForm> form;

  // `zwischenablage` replaces the fake clipboard (a clipboard that refuses).
  explicit ErgebnisPruefstand(Clipboard* zwischenablage = nullptr);
  ErgebnisForm& laden();
};

}  // namespace mv::results::testing
