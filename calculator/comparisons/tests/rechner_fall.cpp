/*
 * Builds a test case through the engine form's typed entry. `Fallangaben` is mapped onto the case
 * fields and the rates, and `Rechnen` runs once; a case the engine does not calculate throws with
 * its message. From 2018 the fixture then sets the additional tax-free pension amounts itself.
 * `rechnen` re-enters the case with only the gross changed.
 */
#include "calculator/comparisons/tests/rechner_fall.h"

#include <cmath>
#include <stdexcept>

#include "platform/currency.h"

namespace mv::rechner::test {

namespace {

// Before 2009 the rate is a fixed 13.9; from then on it is the engine's rate for the year code and
// month.
float KVSatz(int jahr, int monat) {
  if (jahr < 2009) return 13.9f;
  return engine::LohnFormular::KVSatzDesZeitraums(jahr - 1900, monat, false);
}

// Used only when `kvZusatz` is below 0; before 2015 the add-on is 0.
float Zusatz(int jahr) {
  if (jahr >= 2026) return 2.9f;
  if (jahr >= 2019) return 1.3f;
  if (jahr >= 2015) return 1.1f;
  return 0;
}

}  // namespace

// With `formularMeldungen`, the form's boxes go into `dialoge` and the tabs it opens the settings
// on are recorded; otherwise the form gets no services.
Rechnerfall::Rechnerfall(const Fallangaben& a)
    : form(lohn, a.formularMeldungen
                     ? engine::FormularDienste{&dialoge, [this](int reiter) { einstellungsReiter.push_back(reiter); }}
                     : engine::FormularDienste{}) {
  engine::LohnFall& fall = f();
  // These are set on the live case before `Eingaben()` reads it, so the entry carries them.
  fall.PVElternteil = 1;
  fall.PVKindercode = 1;
  engine::Rechenfall e = form.Eingaben();
  e.fall.Jahrescode = a.jahr - 1900;
  e.fall.RechenMonat = a.monat;
  e.fall.AktSteuerklasse = a.klasse;
  e.fall.Neuland = a.ost ? 1 : 0;
  e.fall.BundeslandIndex = a.ost ? 2 : 7;
  e.fall.BBGLaendergruppeKV = a.ost ? 1 : 0;
  e.fall.BBGLaendergruppeRV = a.ost ? 1 : 0;
  e.fall.KirchensteuerHebesatz = a.kirche ? 9.0f : 0.0f;
  e.fall.KirchensteuersatzPauschal = a.kirche ? 7.0f : 0.0f;
  e.fall.KinderfreibetragZahl = a.kinder;
  e.fall.KinderfreibetraegeInLohnsteuer = a.jahr >= 1996 ? 0 : 1;
  e.fall.DVGrenze[0] = a.jahr >= 2002 ? 146 : 284;
  e.fall.DVBegrenzungAn = 1;
  e.fall.MinijobSchalter = {0, -1};
  e.werte.KVSatz = KVSatz(a.jahr, a.monat);
  e.werte.KVZusatzbeitrag = a.kvZusatz >= 0 ? a.kvZusatz : Zusatz(a.jahr);
  e.werte.Brutto = vb::CCur(a.brutto);
  const engine::Abrechnung r = form.Rechnen(e);
  if (!r.berechnet()) throw std::runtime_error("Testfall nicht berechnet: " + r.meldung);
  // The additional tax-free company-pension amount, as the year switch sets it.
  if (a.jahr >= 2018) {
    // 48 % of the year's pension ceiling, rounded, with a twelfth of it a month. For example, a
    // ceiling of 8000 gives 3840 a year and 320 a month.
    const float jahr = std::round(0.48f * lohn.zustand().tabellen.BBGRente(a.jahr - 1900, 0, 0));
    lohn.zustand().merker.ZusatzSteuerfreiJahr = jahr;
    lohn.zustand().merker.ZusatzSteuerfreiMonat = jahr / 12;
  }
  // The calculator shows its messages again once the case is entered.
  fall.OhneWarnungen = 0;
  fall.GrafikSperre = 0;
}

// Takes the entry as it stands and changes only the gross.
engine::Abrechnung Rechnerfall::rechnen(double brutto) {
  engine::Rechenfall e = form.Eingaben();
  e.werte.Brutto = vb::CCur(brutto);
  return form.Rechnen(e);
}

}  // namespace mv::rechner::test
