/*
 * Carries out a result run's extra steps by delegating to other functions. After the pass Vorher
 * it builds the module list from the run's own inputs and fills the employer's Vorher rows. After
 * the pass Nachher it fills the employer's Nachher rows, and the comparison step runs the
 * equal-payout search.
 */
#include "driver/laufschritte.h"

#include "driver/ag_sicht.h"
#include "driver/gleiche_auszahlung.h"

namespace mv::driver {

BausteinListenEingaben BausteinListenEingabenAus(const TreiberEingaben& e) {
  return BausteinListenEingabenAus(e.cafe, e.fall.EingabeJahrMonat[0], e.regeln.EURStattZeichen, e.fall,
                                   e.einstellungen, e.bausteine);
}

void Laufschritte::NachPassVorher(Laufkontext& k) {
  k.ergebnisse.Bausteine = TextsachMachen(BausteinListenEingabenAus(k.eingaben));
  AGSichtVorherFuellen(k.eingaben, k.vorher.arbeitgeber, k.vorherWerte, k.einrichtung.KirchensteuersatzPauschal,
                       k.ergebnisse);
}

void Laufschritte::NachPassNachher(Laufkontext& k) {
  // When a value-account run took place, its employer shares replace those of the pass Nachher.
  const engine::Arbeitgeberwerte& anteile = k.wertkonto ? k.wertkonto->arbeitgeber : k.nachher.arbeitgeber;
  AGSichtNachherFuellen(k.eingaben, anteile, k.nachherWerte, k.einrichtung.KirchensteuersatzPauschal, k.ergebnisse);
}

void Laufschritte::Vergleich(Laufkontext& k) { GleicheAuszahlungSuchen(k); }

}  // namespace mv::driver
