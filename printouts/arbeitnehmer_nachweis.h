#pragma once
// The employee statement ("Entgeltnachweis mit Optimierungsbestandteilen"):
// the previous payslip beside the payslip with the chosen benefit modules,
// on the shared page frame.
//
// Policies:
//  - Rows are printed by their conditions on amounts and flags, never on the
//    texts printed; the deduction sums count every deduction row whether it
//    is printed or not.
//  - "Gesamtbrutto:" prints the month's total gross that the result run
//    computed for the results table (the sum of the gross rows above it, the
//    existing and new company pension and the value account being shown as
//    payments out of it), never a total of its own.
//  - With the advertising-space module the statutory net both takes the
//    module amount off and keeps the value-account payment, so the statutory
//    net less the printed deductions is the bank transfer.
#include <optional>
#include <string>

#include "printouts/nachweis_daten.h"
#include "printouts/nachweisrahmen.h"

namespace mv::printouts {

// Title, small-print and footer places and the care-insurance line.
Rahmenform ArbeitnehmerForm(const Nachweisdaten& d);
// The care-insurance line of 2023 (nullopt in other years or when privately
// insured; "" when it stays empty).
std::optional<std::string> PflegeZeile(const Nachweisdaten& d);
// The body from the first row after the table head to the end.
void ArbeitnehmerKoerper(const Nachweisdaten& d, Nachweiskoerper& k);

Satzergebnis ArbeitnehmerNachweisSetzen(const Nachweisdaten& d, Schriftmesser& messer, double seitenbreite,
                                        double seitenhoehe);

}  // namespace mv::printouts
