#pragma once
// The case lines under the head of the older personnel-cost form and of the
// standard effects report: the person, church tax and state, health
// insurance, tax class, monthly allowance and month. Both pages print them
// alike from fields of the same names, so one set of rules serves both.
#include <array>
#include <string>

#include "platform/currency.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"

namespace mv::printouts {

// "Beispiel für: " and the name, with the birth date and the personnel number
// when there are any.
inline std::string Personenzeile(const std::string& name, const std::string& geburtsdatum,
                                 const std::string& persNr) {
  std::string zeile = "Beispiel für: " + name;
  if (!geburtsdatum.empty()) zeile += ", geb.: " + geburtsdatum;
  if (!persNr.empty()) zeile += ", PNr.: " + persNr;
  return zeile;
}

// The lines after the person's. `D` holds Kirchensteuerpflicht, Bundland,
// StatusIndex, StatusText, KVAllgSatz, KVZusatzbeitrag, EingabeJahr,
// PKVPVGesamt, StKlasse, StFreibetragMonat, MonatStaff and waehrung.
template <class D>
std::array<std::string, 5> FallzeilenNachDerPerson(const D& d) {
  std::array<std::string, 5> z;
  z[0] = (d.Kirchensteuerpflicht == 1 ? "Kirchensteuerpflichtig, " : "Nicht kirchensteuerpflichtig, ") + d.Bundland;
  if (d.StatusIndex == 0 || d.StatusIndex == 2) {
    // The add-on rate of the insurer exists from 2015; before, everyone paid 0.9 on top.
    const std::string zusatz =
        d.EingabeJahr >= 115 ? "% +" + vb::SingleText(d.KVZusatzbeitrag) + "%,  " : std::string("% +0,9%,  ");
    z[1] = "Krankenvers.-Satz: " + vb::Format(static_cast<double>(d.KVAllgSatz), "0.0") + zusatz + d.StatusText;
  } else {
    z[1] = "Priv. KV-Beitrag: " + rules::BetragMitWaehrung(d.PKVPVGesamt, d.waehrung) + " " + d.StatusText;
  }
  z[2] = d.StKlasse;
  z[3] = d.StFreibetragMonat > Currency()
             ? "Monatlicher Steuerfreibetrag: " + rules::BetragMitWaehrung(d.StFreibetragMonat, d.waehrung)
             : std::string(" ");
  z[4] = "Berechnet für: " + d.MonatStaff;
  return z;
}

}  // namespace mv::printouts
