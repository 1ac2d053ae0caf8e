/*
 * Builds engine states for the settings-dialog tests and drives the `Op` model against fakes.
 * `Fall` fills a case and then calls `Angleichen`, which rebuilds the tables and year parameters
 * from fields of the case, so a builder that changes those fields must call it again. `OpTest`
 * takes such a state and seeds the fake scroll bar from the health-insurance rate. `laden` creates
 * the `Op` over the fakes and runs its loading, `zeigen` adds the tab and the showing, and
 * `meldungen` collects the texts of the recorded messages.
 */
#include "calculator/settings/tests/op_testumgebung.h"

#include "platform/number_text.h"
#include "rules/jahr_setzen.h"
#include "rules/sv_tabellen.h"

namespace mv::rechner::test {

void Angleichen(engine::LohnZustand& z) {
  const engine::LohnFall& f = z.fall;
  // Tables are filled for the case's month first; `JahrSetzen` then gets them together with the
  // year inputs copied from the case.
  rules::SVTabellenFuellen(z.tabellen, f.RechenMonat);
  rules::JahrSetzenEingaben e;
  e.RechenMonat = f.RechenMonat;
  e.DVNeuesRecht = static_cast<std::int16_t>(f.DVNeuesRecht);
  e.PVSatzGesetzlich = f.PVSatzGesetzlich;
  e.BBGLaendergruppeRV = f.BBGLaendergruppeRV;
  e.BBGLaendergruppeKV = f.BBGLaendergruppeKV;
  e.BundeslandIndex = f.BundeslandIndex;
  e.Neuland = f.Neuland;
  e.KnappschaftVersichert = f.KnappschaftVersichert;
  e.SVPflicht = static_cast<std::int16_t>(f.SVPflicht);
  e.AVPflichtig = f.AVPflichtig;
  e.PVRVPflichtig = f.PVRVPflichtig;
  e.KnappschaftZusatzPflichtig = f.KnappschaftZusatzPflichtig;
  rules::JahrSetzen(f.Jahrescode, e, z.tabellen, z.parameter);
}

engine::LohnZustand Fall(int jahr, int monat) {
  engine::LohnZustand z;
  engine::LohnFall& f = z.fall;
  // The year code counts from 1900, so 2026 gives 126.
  f.Jahrescode = jahr - 1900;
  f.RechenMonat = monat;
  f.AktSteuerklasse = 1;
  f.Neuland = 0;
  f.BundeslandIndex = 7;  // Nordrhein-Westfalen
  f.KirchensteuerHebesatz = 9;
  f.KirchensteuersatzPauschal = 7;
  f.KappungSatz = 0;
  f.BruttoMonat = 3000;
  // The rate follows the year: 2026 gives 14.6, 2010 gives 14.0 and 2003 gives 13.9.
  f.KVSatz = jahr >= 2011 ? 14.6f : jahr >= 2009 ? 14.0f : 13.9f;
  f.DVBegrenzungAn = 1;
  f.DVNeuesRecht = 0;
  f.DVGrenze[0] = jahr >= 2002 ? 146 : 284;
  f.DVSchalter = {0, 1};
  f.PauschKirchensteuerPflicht = {1, 0};
  f.SVAutomatik = 3;
  f.InsolvenzumlageBefreit = 1;
  f.GleitzoneAnwenden = -1;
  f.MinijobSchalter = {0, -1};
  f.KinderfreibetraegeInLohnsteuer = jahr >= 1996 ? 0 : 1;
  // The remembered rate is kept equal to the case's rate.
  z.merker.KVSatzGemerkt = f.KVSatz;
  Angleichen(z);
  return z;
}

OpTest::OpTest(engine::LohnZustand fall) {
  motor.zustand = std::move(fall);
  // The scroll bar holds the rate in tenths, so 14.6 becomes 146, which is also the fake's
  // default.
  motor.hBildlauf1 = vb::CInt(static_cast<double>(motor.zustand.fall.KVSatz) * 10);
}

Op& OpTest::laden() {
  // Each call replaces any earlier `Op` held by the fixture.
  op = std::make_unique<Op>(OpUmgebung{motor, dialoge, uhr, fenster, &schirm});
  op->Laden();
  return *op;
}

Op& OpTest::zeigen(int tab) {
  laden();
  op->TabSetzen(tab);
  op->Zeigen();
  return *op;
}

std::vector<std::string> OpTest::meldungen() const {
  std::vector<std::string> texte;
  for (const auto& m : dialoge.messages) texte.push_back(m.text);
  return texte;
}

}  // namespace mv::rechner::test
