#pragma once
// Small cases for the driver tests.
#include <string>

#include "driver/treiber_eingaben.h"
#include "platform/currency.h"

namespace mv::driver::test {

inline Currency Eur(const char* betrag) { return *Currency::parse(betrag); }

// An employee in the old federal states, class I, childless surcharge off,
// statutory insurance at 14.6 % + 2.9 %, no modules.
inline TreiberEingaben Angestellter(int jahr, int monat, const char* brutto) {
  TreiberEingaben e;
  e.fall.EingabeJahrMonat = {jahr - 1900, monat};
  e.regeln.RechenMonat = monat;
  e.fall.Basisentgelt = Eur(brutto);
  e.fall.TarifEntgelt = Eur(brutto);
  e.fall.KVAllgSatz = 14.6f;
  e.fall.KVZusatzbeitragAktuell = 2.9f;
  e.fall.KVZusatzbeitrag = 2.9f;
  e.programm.Datenordner = "/daten/faelle";
  return e;
}

}  // namespace mv::driver::test
