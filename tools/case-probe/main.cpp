// case-probe: runs the result driver on a saved calculation case with the
// real engine and prints the module sums it starts from, the before/after
// rows, the employer rows, the module list and the equal-payout search as
// NAME=VALUE lines, so a case can be checked from outside the windows.
//
//   case-probe run FILE.kvr [texte=1]
//
// Exit status: 0 computed, 1 the run stopped (status=abgebrochen with its
// message), 2 wrong arguments, a file that cannot be read or refused as
// damaged, or a case whose amounts leave the money range in the driver.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "ausgabe.h"
#include "driver/laufschritte.h"
#include "driver/motor.h"
#include "driver/treiber.h"
#include "fall_eingaben.h"
#include "fall/berechnungsfall.h"
#include "fall/einstellungen.h"

namespace {

int Aufruf() {
  std::cerr << "Aufruf: case-probe run DATEI.kvr [texte=1]\n"
               "  Rechnet den Fall vor und nach den Bausteinen und gibt die Zeilen als NAME=WERT aus.\n"
               "  Bausteinsummen: Live-Neuberechnung und BAV-Summen des Bausteinfensters auf den Beträgen des Falls.\n";
  return 2;
}

int Lauf(int argc, char** argv) {
  if (argc < 3 || std::string_view(argv[1]) != "run") return Aufruf();
  bool texte = false;
  for (int i = 3; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (argument == "texte=1") {
      texte = true;
    } else if (argument != "texte=0") {
      std::cerr << "Unbekanntes Argument: " << argument << "\n";
      return Aufruf();
    }
  }

  const mv::fall::Einstellungen einstellungen;
  mv::fall::FallLeseumfeld umfeld;
  const mv::fall::FallGelesen gelesen = mv::fall::BerechnungsfallLesen(argv[2], {}, umfeld);
  if (!gelesen.gelesen()) {
    std::cerr << gelesen.meldung << "\n";
    return 2;
  }
  mv::driver::TreiberEingaben eingaben = mv::caseprobe::FallNachTreiber(*gelesen.fall, einstellungen);
  mv::driver::Prolog(eingaben);
  mv::driver::FrischerLohnMotor motor;
  mv::driver::Laufschritte schritte;
  const mv::driver::Laufausgang lauf = mv::driver::ErgebnisRechnen(eingaben, motor, {}, &schritte);
  std::cout << "bausteinsummen=" << mv::caseprobe::Bausteinsummen << "\n";
  for (const std::string& zeile : mv::caseprobe::SummenAusgabe(eingaben)) std::cout << zeile << "\n";
  for (const std::string& zeile : mv::caseprobe::Ausgabe(lauf, texte)) std::cout << zeile << "\n";
  return lauf.fertig ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Lauf(argc, argv);
  } catch (const std::exception& fehler) {
    std::cerr << "Fehler: " << fehler.what() << "\n";
    return 2;
  }
}
