#pragma once
// Social-insurance contributions on the employer's company health insurance
// (bKV) premium when the employer pays it flat-taxed (settlement kind 1) in
// the years before 2020: the flat tax did not free the premium from social
// insurance then, and the employer also bore the employee's contributions on
// it, so the premium is grossed up by 1 / (1 - employee rate) and the total
// contributions are charged on that base.
//
// Policies:
//  - 0 for settlement kinds other than 1, for managing partners (status 1)
//    and from the pension ceiling on (the premium then lies wholly above it).
//  - A gross from the health ceiling up to below the pension ceiling bears
//    pension and unemployment contributions only; a gross below the health
//    ceiling bears all four branches. A gross exactly at the health ceiling
//    counts as between the ceilings (it is not free of contributions).
//  - The employee rate holds the whole health add-on before 2019 and half of
//    it from 2019 (GKV-VEG); in Saxony the employee's care share is half a
//    point higher. Every contribution is rounded half up to cents.
//  - The callers take 0 instead of calling from 2020 on (year code above 119).
#include "fall/fall_zustand.h"
#include "platform/currency.h"

namespace mv::modules {

struct BKVSVWerte {
  int BKVVerrechnungsArt = 0;
  Currency BKVAGBeitrag;
  int Jahrescode = 0;
  int LandgruppeWahl = 0;      // 1 = new federal states
  int BundeslandIndex = 0;     // 3 with region 1 = Saxony
  float KVAllgSatz = 0;        // %
  float KVZusatzbeitrag = 0;   // %
  float RVSatz = 0;            // % (both shares)
  float AVSatz = 0;
  float PVSatz = 0;
  int PVZuschlagPflicht = 0;   // the childless surcharge applies
};

BKVSVWerte BKVSVWerteAus(const fall::GemeinsamerZustand& z);

// status: `Beschaeftigtenstatus`(0); gross: the contribution-liable monthly
// gross of the pass; the ceilings in effect.
Currency BKVSVBeitraege(int status, float svBrutto, float bbgRente, float bbgKranken, const BKVSVWerte& w);

}  // namespace mv::modules
