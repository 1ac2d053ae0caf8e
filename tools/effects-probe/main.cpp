// effects-probe: runs the result driver on a saved calculation case (as
// case-probe does, with the same case mapping) and then the social-benefit
// effects on its result: the record of unemployment and sick pay before and
// after the modules, and the pension block of the effects window (years,
// payments, capital, annuity, pension gap) with the case's rates and age. All
// as NAME=VALUE lines, money with four decimals, so a case can be checked
// from outside the windows.
//
//   effects-probe run FILE.kvr
//
// Exit status: 0 computed, 1 the run or the effects stopped (status= and
// meldung= say why), 2 wrong arguments or a file that cannot be read.
#include <iostream>
#include <string>
#include <string_view>

#include "driver/laufschritte.h"
#include "driver/motor.h"
#include "driver/treiber.h"
#include "effects_ausgabe.h"
#include "fall/berechnungsfall.h"
#include "fall/einstellungen.h"
#include "fall_eingaben.h"

namespace {

int Aufruf() {
  std::cerr << "Aufruf: effects-probe run DATEI.kvr\n"
               "  Rechnet den Fall vor und nach den Bausteinen und gibt die Sozialversicherungsauswirkung\n"
               "  (Arbeitslosengeld, Krankengeld, BAV-Kapital, Rente, Rentenlücke) als NAME=WERT aus.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string_view(argv[1]) != "run") return Aufruf();

  const mv::fall::Einstellungen einstellungen;
  mv::fall::FallLeseumfeld umfeld;
  const mv::fall::FallGelesen gelesen = mv::fall::BerechnungsfallLesen(argv[2], {}, umfeld);
  if (!gelesen.gelesen()) {
    std::cerr << gelesen.meldung << "\n";
    return 2;
  }
  const mv::fall::Berechnungsfall& fall = *gelesen.fall;
  mv::driver::TreiberEingaben eingaben = mv::caseprobe::FallNachTreiber(fall, einstellungen);
  mv::driver::Prolog(eingaben);
  mv::driver::FrischerLohnMotor motor;
  mv::driver::Laufschritte schritte;
  const mv::driver::Laufausgang lauf = mv::driver::ErgebnisRechnen(eingaben, motor, {}, &schritte);
  if (!lauf.fertig) {
    std::cout << "status=abgebrochen\nmeldung=" << lauf.meldung << "\n";
    return 1;
  }
  const mv::effectsprobe::Effekte effekte =
      mv::effectsprobe::EffekteRechnen(fall, eingaben, lauf.ergebnisse, motor.lohn().zustand());
  for (const std::string& zeile : mv::effectsprobe::Ausgabe(effekte)) std::cout << zeile << "\n";
  return effekte.auswirkung.status == mv::effects::SVAuswirkungStatus::Berechnet && effekte.rente.berechnet() ? 0 : 1;
}
