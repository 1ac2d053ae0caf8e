#include "app/treiber_bindung.h"

#include "driver/cafe_rechner.h"
#include "mainwindow/verdienst.h"
#include "modules/cafe.h"

namespace mv::app {

driver::TreiberEingaben TreiberEingabenAus(const fall::GemeinsamerZustand& z,
                                           const fall::BausteinZustand& b, const fall::FallNebenwerte& n,
                                           mainwindow::Verdienst& verdienst, modules::Cafe& cafe) {
  driver::TreiberEingaben e;
  e.fall = z.fall;
  e.regeln = z.regeln;
  e.einstellungen = z.einstellungen;
  e.programm = z.programm;
  e.bausteine = b;
  e.AGZuschussProzentFall = n.AGZuschussProzentFall;
  // The engine computes the month chosen for the calculation, not the input window's.
  e.fall.EingabeJahrMonat[1] = z.regeln.RechenMonat;

  driver::Verdienstfelder& v = e.verdienst;
  v.Check4 = verdienst.Check4.value();
  v.Erstatt = verdienst.Erstatt.text();
  v.FreiBeitrag = verdienst.FreiBeitrag.text();
  v.FreiPflege = verdienst.FreiPflege.text();
  v.ErstPflege = verdienst.ErstPflege.text();

  e.cafe = driver::CafefelderAus(cafe);
  return e;
}

void TreiberWerteZurueck(const driver::TreiberEingaben& e, fall::GemeinsamerZustand& z,
                         fall::BausteinZustand& b, fall::FallNebenwerte& n) {
  // The prologue: who bears the commuting flat tax, the fixed subsidy, the
  // tool allowance the statements read.
  b.EntfernungAGPauschal = e.bausteine.EntfernungAGPauschal;
  b.EntfernungANPauschal = e.bausteine.EntfernungANPauschal;
  z.fall.AGZuschussFix = e.fall.AGZuschussFix;
  b.WerkzeuggeldGemerkt = e.bausteine.WerkzeuggeldGemerkt;
  n.AGZuschussProzentFall = e.AGZuschussProzentFall;
  // The end of a run: the insurer's add-on rate and the data folder as restored.
  z.fall.KVZusatzbeitrag = e.fall.KVZusatzbeitrag;
  z.programm.Datenordner = e.programm.Datenordner;
}

}  // namespace mv::app
