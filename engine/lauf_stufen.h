#pragma once
// The stages of the monthly run from the set-up to the church tax, in the
// order `Lohn::Gesamtberechnung` calls them. Each reads what the earlier
// stages wrote into the run's state and writes its own values there; none
// keeps state of its own. The later stages (contributions, one-off
// contributions, employer side, result panels) follow in lauf_beitraege.h,
// lauf_arbeitgeber.h and lauf_ergebnis.h.
#include "engine/lohn_zustand.h"

namespace mv::engine {

// Set-up and taxable wage
void PflegeflagUndJahrSetzen(LaufKontext& k);              // care flag, table refill, year switch
void SaetzeDesFallsSetzen(LaufKontext& k);                 // special table, add-on rate, class-IV factor
void KlassenfaktorenSetzen(LaufKontext& k);                // allowance factors of the class
void VWLUndPauschaleDirektversicherung(LaufKontext& k);    // capital-forming payments, flat-taxed direct insurance
void PauschbetraegeUndEntlastungSetzen(LaufKontext& k);    // special-expense lump sum, July-2005 flag, single-parent relief
void KinderfreibetraegeZeigen(LaufKontext& k);             // child-allowance panel
void BruttoUndSteuerbruttoBilden(LaufKontext& k);          // gross, taxable gross, expense lump sum
void KammerbeitragBerechnen(LaufKontext& k);               // chamber contribution (Bremen, Saarland)
void EntlastungenUndAlteDirektversicherung(LaufKontext& k); // pension relief, pre-2005 direct insurance
void JahreslohnAufTabellenstufe(LaufKontext& k);           // annual wage on the wage-tax table step
void VorsorgepauschaleDesLaufs(LaufKontext& k);            // Vorsorgepauschale at the wage and at the wage + 1200
void FreibetragsfelderZeigen(LaufKontext& k);              // allowance panels

// Wage tax
void JahreslohnsteuerBerechnen(LaufKontext& k);            // taxable incomes and the annual taxes by year and class
void MinijobUndEinmalzahlungBesteuern(LaufKontext& k);     // mini-job exemption, tax on a one-off payment
void KonstanterSatzUndGrenzsteuersatz(LaufKontext& k);     // constant-rate mode, flat 25 %, marginal rate

// Surcharge, church tax, liable gross
void SoliUndKirchensteuerBerechnen(LaufKontext& k);        // monthly surcharge, church tax and wage tax with panels
void SVPflichtBruttoBilden(LaufKontext& k);                // BAV free amounts, liable gross, ceiling warnings

}  // namespace mv::engine
