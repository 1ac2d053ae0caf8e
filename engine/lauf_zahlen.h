#pragma once
// Small shared pieces of the run's arithmetic: money texts of the case's
// year, the number format rounding the program relies on, the law-period
// test and the inputs of the Vorsorgepauschale as the run holds them.
#include <string>
#include <string_view>

#include "engine/lohn_zustand.h"
#include "platform/currency.h"
#include "rules/geldtext.h"
#include "rules/regelstand.h"
#include "rules/vorsorgepauschale.h"

namespace mv::engine {

rules::Waehrungsanzeige Anzeige(const LohnZustand& z);
rules::Waehrungsanzeige Anzeige(const LohnFall& f);

// `Geldtext` of an amount in the currency of the case's year.
std::string Geldtext(const LohnZustand& z, double betrag);
std::string Geldtext(const LohnZustand& z, Currency betrag);
// Whole-unit money text (`BetragGanzMitWaehrung`).
std::string GeldtextGanz(const LohnZustand& z, double betrag);

// The number a format with `stellen` decimals shows ("Fixed", "#0.0000",
// "#.00"), read back as a number: the value's 15 significant digits rounded
// half away from zero. Computed without a text round trip; the result is the
// double nearest to the decimal the text would show. A value that is not a
// finite number throws std::overflow_error.
double FormatGerundet(double wert, int stellen);

// A period of the law that starts in month `monat` of the year with code
// `jahrescode` covers the case's month: that year from that month on, or a
// later year.
bool AbMonat(const LohnFall& fall, int jahrescode, int monat);

// The rule state of the case's year and month. A case before its first year
// switch (year code 0) or beyond the known years reads the nearest year's rules.
rules::Regelstand RegelnDesFalls(const LohnFall& fall);

// No social insurance for the case (the special wage-tax table of those not
// liable to the statutory pension insurance, or the user's choice): every
// contribution rate 0 and a private health insurance. The year's health rate
// moves to the second slot so that switching back can restore it.
void SozialversicherungAbschalten(LohnZustand& z);

// The text of a number box read as the program reads it (German separators),
// where the user typed it. Text that is not a number throws
// std::invalid_argument naming the box.
double ZahlAusText(std::string_view text, std::string_view feld);

// A typed input of the run; NaN or infinity throws std::invalid_argument
// naming it, so the run stops instead of computing with it.
double Endlich(double wert, std::string_view name);

// The values of the run that the Vorsorgepauschale and the wage tax of a
// one-off payment read.
rules::VorsorgeEingaben VorsorgeEingabenDesLaufs(const LohnZustand& z);

// The year switch of the rules for the case as it stands, on the year tables
// as they were last filled (the switch reads them before it refills them).
void JahrSetzenFuerFall(LohnZustand& z);

}  // namespace mv::engine
