#pragma once
// The employer statement ("Personalkostennachweis mit
// Optimierungsbestandteilen"): pay and personnel costs before and with the
// benefit modules, row by row down to the change of the personnel costs.
//
// Policies:
//  - Without a goods-voucher name nothing is laid out (the guard message).
//  - "Gesamtbrutto:" prints the month's total gross that the result run
//    computed for the results table, as the employee statement does, so the
//    table and both statements show one figure.
//  - The flat tax and the contributions on a flat-taxed company-health-
//    insurance premium are computed from the pass Nachher's own gross, rates
//    and ceilings that the result run kept, not from what later passes left.
//  - A failure is reported with the same printer-failure message as the
//    employee statement; the page is then not printed.
#include <string>

#include "printouts/nachweis_daten.h"
#include "printouts/nachweisrahmen.h"

namespace mv::printouts {

inline constexpr const char* kMeldungGutscheinname = "Bitte geben Sie eine Benennung für den Warengutschein ein!";

Rahmenform ArbeitgeberForm(const Nachweisdaten& d);
void ArbeitgeberKoerper(const Nachweisdaten& d, Nachweiskoerper& k);

// Flat tax on the company-health-insurance premium (settlement kind 1).
double BKVPauschsteuer(const Nachweisdaten& d);
// Social-insurance contributions on that premium; 0 from 2020.
Currency BKVSozialbeitraege(const Nachweisdaten& d);

// The guard message when the voucher name is empty: `fehler` holds it and no
// pass runs.
Satzergebnis ArbeitgeberNachweisSetzen(const Nachweisdaten& d, Schriftmesser& messer, double seitenbreite,
                                       double seitenhoehe);

}  // namespace mv::printouts
