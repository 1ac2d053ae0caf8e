#pragma once
// Case variables that no window shows as a box of its own and that no other
// part of the shared state holds: the path of the file being written or read,
// the addresses and form-page texts that the employee import brings and the
// case file carries, the reserve items of the case file, and a few values of
// the calculation that the case keeps.
//
// Policies:
//  - Plain data under the names the case file and the imports use, one object
//    per program run beside `GemeinsamerZustand`; the case sequences (save,
//    load, reset, imports, value row) read and write it directly.
//  - Every variable has this one home; the case file writes it back as it was
//    read, so a case keeps what older versions or other editions stored.
//  - Defaults are those of a fresh program (empty texts, 0).
#include <array>
#include <string>

#include "platform/currency.h"

namespace mv::fall {

struct FallNebenwerte {
  // --- The file sequences -------------------------------------------------------------
  std::string DateiPfad;             // full path of the case or profile file last written or read
  // Edition 3 marks a case saved on its form page; no procedure of this
  // product sets it, so the overwrite warning never asks.
  int FormularGespeichert = 0;

  // --- Values of the main window without a box of their own ----------------------------------
  float GeldwerterVorteil = 0;       // the engine's copy of the benefit in kind
  Currency PensionskasseUeberhang;   // part of an existing pension-fund payment above its tax-free limit
  double AGZuschussProzentFall = 0;  // employer subsidy percentage of the last calculation
  Currency PersonalkostenAenderungStart;  // personnel-cost target of the equal-payout mode

  // --- Addresses and form-page texts ------------------------------------------------------
  std::string ANStrasse;
  std::string ANHausNr;
  std::string ANPLZ;
  std::string ANOrt;
  std::string AGStrasse;
  std::string AGHausNr;
  std::string AGPLZ;
  std::string AGOrt;
  std::string Druckort;              // place of signature
  std::string KfZMarke;
  std::string KfZTyp;
  std::string KfZKennung;
  std::string DatumAV;
  std::string HandyHersteller;
  std::string HandyTyp;
  std::string MitarbeiterText25;     // free texts of the employee file
  std::string MitarbeiterText26;
  std::string MitarbeiterText27;
  std::string BeginnEO;              // text of employee-file position 33

  // --- Reserve items of the case file ---------------------------------------------------------
  std::string FallReserve19;
  int FallReserve45 = 0;
  int FallReserve54 = 0;             // also the first text of the commuting box when a case loads
  std::string FallReserve127;
  std::string FallReserve128;
  Currency FallAltbetrag1;
  Currency FallAltbetrag2;
  std::string FallReserve164;
  std::string FallReserve177;
  int FallReserve185 = 0;
  int FallReserve186 = 0;
  int FallReserve188 = 0;
  std::string FallReserve200;
  std::string FallReserve201;
  std::string FallReserve213;
  std::string FallReserve216;
  std::string FallReserve217;
};

}  // namespace mv::fall
