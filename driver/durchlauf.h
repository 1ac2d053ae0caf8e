#pragma once
// The engine inputs of each pass of a result run: the set-up that does not
// depend on the modules, and what the passes Nachher, Vergleich and the
// value-account run change on top of it.
//
// Policies:
//  - A pass starts from the engine's inputs as the previous pass left them
//    (`Motor::Eingaben()`) and writes only what it changes; the control values
//    that it does not change are written with the values they hold, which
//    raises no handler. Every pass ends with one calculation (motor.h).
//  - The pass Vorher writes every case variable of the set-up, the rates of
//    the occupational status and the control values (health rate, year,
//    month, class-IV factor, childless box, care children, add-on rate,
//    gross). The rates follow from the year switch of every calculation;
//    the status "GS/GF (GGF)" switches social insurance off for it, so its
//    rates are 0 after the switch, and its health rate is 0.
//  - The values the year switch sets itself (the flat-tax church rate, which
//    it overrides for Baden-Württemberg, Hamburg and Schleswig-Holstein, the
//    benefit in kind and the two transition-zone switches) are written again
//    after the year switch of every pass.
//  - The region of the case also chooses the region of the contribution
//    ceilings and the care split of Saxony, so a result never depends on the
//    region of an earlier case or of the engine's own settings.
//  - The chamber contribution rate handed to the engine is 0 for managing
//    directors and for apprentices in Saarland, decided from this run's state
//    and status; the case's own rate is never changed.
//  - A gross is in the engine's range when its whole part is 0 to 30000
//    (30000.99 passes); anything else is refused before the pass.
#include <optional>
#include <string>

#include "driver/bausteinwirkung.h"
#include "driver/passwerte.h"
#include "driver/treiber_eingaben.h"
#include "engine/rechenfall.h"
#include "platform/currency.h"

namespace mv::driver {

// The row of the occupational-status table.
struct Statuswerte {
  int BesondereTabelle = 0;
  int GleitzoneAnwenden = 1;
  int MinijobSchalter1 = 1;
  float KVSatz = 0;    // general health rate for the health-rate control, %
  int SVPflicht = 1;   // 0: the year switch sets the pension, unemployment and care rates to 0
};
Statuswerte StatuswerteBerechnen(const TreiberEingaben& e);

// The chamber contribution rate the engine receives for this run, %.
float KammerbeitragSatzFuerMotor(const TreiberEingaben& e);

// The church-tax rate of flat taxes the passes use, %.
float KirchensteuersatzPauschalBerechnen(const TreiberEingaben& e);

// Whether a pass gross lies in the engine's range.
bool BruttoImBereich(Currency brutto);

// What the set-up leaves beside the engine inputs for the later steps.
struct Einrichtung {
  float VWLGesamt = 0;               // as handed to the engine (Single)
  float VWLArbeitgeberAnteil = 0;
  float KirchensteuersatzPauschal = 0;
  float KirchensteuerHebesatz = 0;
};
Einrichtung EinrichtungBerechnen(const TreiberEingaben& e);

// The number in a box's text as the windows read it (German number text, a
// trailing unit ignored); an empty box is 0; nullopt for text that is no number.
std::optional<double> Feldzahl(const std::string& text);

// The private health and care amounts of the main window's individual entry
// (`Verdienst.Check4`): an empty box counts as 0. nullopt when a box holds
// text that is no number.
struct PrivatBeitraege {
  float ErstattungKranken = 0;
  float FreiKVBeitrag = 0;
  float PrivatPVBeitrag = 0;
  float ErstattungPflege = 0;
};
std::optional<PrivatBeitraege> PrivatBeitraegeLesen(const Verdienstfelder& v);

// The inputs of the pass Vorher, on the engine's current inputs `basis`.
engine::Rechenfall PassVorherEingaben(engine::Rechenfall basis, const TreiberEingaben& e, const Laufwerte& laufwerte,
                                        const Passwerte& pass);
// The inputs of the pass Nachher: the gross, the tax-free part, the social-
// insurance gross and the add-on rate of `pass`; the rest as `basis` holds it.
engine::Rechenfall PassNachherEingaben(engine::Rechenfall basis, const TreiberEingaben& e, const Passwerte& pass);
// The value-account run: the pass Nachher's inputs again with `svBrutto`.
engine::Rechenfall WertkontoEingaben(engine::Rechenfall basis, const TreiberEingaben& e, Currency gesamtbrutto,
                                       float svBrutto, float kvZusatzbeitrag);
// One comparison pass of the equal-payout search: the engine gets
// `brutto` (the comparison gross plus the new BAV's employer part), the
// search's social-insurance gross and the add-on rate; the tax-free part of
// the pass Nachher stays.
engine::Rechenfall VergleichEingaben(engine::Rechenfall basis, const TreiberEingaben& e, Currency brutto,
                                       float svBrutto, float kvZusatzbeitrag);

}  // namespace mv::driver
