#pragma once
// The year switch: makes a calculation year current by setting the year's tax
// parameters, the compulsory-insurance limit and the social-insurance rates,
// ceilings and mini-job limit in effect for the case.
//
// Policies:
//  - The step order is the historic one and is relied on: the flat-tax rate,
//    the rates and the ceilings are read from the year tables as they stood
//    when the switch was called; the tables are refilled only afterwards, and
//    only the mini-job limit is read from the fresh fill. A caller that wants
//    the values of the current month refills the tables first (the engine
//    does so before every run).
//  - Inputs are checked before anything is written: a year code outside
//    92..126, a month outside 1..12, a region (BBGLaendergruppeRV,
//    BBGLaendergruppeKV, Neuland) or miners' flag outside 0..1 throws
//    std::out_of_range and leaves the parameters and the tables untouched.
//  - Values the switch leaves alone for a year (SoliSatz in 1992, PVGrundsatz
//    in 1996) keep what the previous call or another writer left there.
#include <array>
#include <cstdint>
#include <functional>

#include "rules/sv_tabellen.h"

namespace mv::rules {

// The year parameters in effect: the module-level values the switch sets and
// everything else reads. Amounts in DM while Jahrescode < 102, euro from 2002.
struct JahresParameter {
  std::int16_t Jahrescode = 0;                   // calendar year - 1900
  std::int16_t KinderAltRecht = 0;               // 1 for the tax years 1992-1995 (old child-allowance law)
  float GrundfreibetragJahr = 0;                 // basic allowance of the tariff, per year
  float PVGrundsatz = 0;                         // care-rate default of the year, %
  std::int16_t KinderfreibetragJeElternteil = 0; // child allowance per child and parent, per year
  float SoliSatz = 0;                            // solidarity-surcharge rate, %
  float VersPflichtGrenze = 0;                   // compulsory health-insurance limit, per month
  std::int16_t PauschSteuerSatz = 0;             // flat wage-tax rate, %
  float SonderausgabenPauschbetrag = 0;          // special-expense lump sum, per year
  float RVSatz = 0;                              // pension rate in effect, %, both shares
  float AVSatz = 0;                              // unemployment rate in effect, %, both shares
  float PVSatz = 0;                              // care rate in effect, %, both shares
  float KnappschaftZusatzSatz = 0;               // miners' fund extra pension rate in effect, %
  float BBGRente = 0;                            // pension ceiling in effect, per month
  float BBGKranken = 0;                          // health ceiling in effect, per month
  float BBGPflege = 0;                           // care ceiling in effect, per month
  float BBGArbeitslos = 0;                       // unemployment ceiling in effect, per month
  float GeringGrenze = 0;                        // mini-job earnings limit in effect, per month

  friend bool operator==(const JahresParameter&, const JahresParameter&) = default;
};

// What the switch reads of the case. Defaults are those of a fresh case: fully
// liable, West, general pension insurance.
struct JahrSetzenEingaben {
  int RechenMonat = 1;                 // calculation month 1..12
  std::int16_t DVNeuesRecht = 0;       // direct insurance: 0 flat-taxed, else tax-free (flat rate 0 from 2005)
  float PVSatzGesetzlich = 0;          // statutory care rate of the period, %; used for 1996 when not 0
  int BBGLaendergruppeRV = 0;          // region of the pension and unemployment ceilings, 0..1
  int BBGLaendergruppeKV = 0;          // region of the health and care ceilings, 0..1
  int BundeslandIndex = 0;             // state within the region; 0 in the East group is Berlin
  int Neuland = 0;                     // region of the case, 0..1, for the mini-job limit
  int KnappschaftVersichert = 0;       // 1 = insured with the miners' pension fund, 0..1
  std::int16_t SVPflicht = 1;          // 0 = case free of social insurance
  float AVPflichtig = 1.0f;            // liability factors: exactly 0 switches the rate off
  std::array<float, 3> PVRVPflichtig{1.0f, 1.0f, 1.0f};  // [0] care, [2] pension
  float KnappschaftZusatzPflichtig = 1.0f;
  int KurzfristBeschaeftigt = 0;       // 1 = short-term employment: the flat rate stays at 25 %
};

// The flat wage-tax rate of a short-term employment (§ 40a Abs. 1 EStG), %.
inline constexpr std::int16_t kPauschSatzKurzfristig = 25;

// View hook: the switch blackens the care label of the calculator window for
// 1992-1994. Empty in headless use.
struct JahrSetzenAnsicht {
  std::function<void()> PflegeBezeichnungSchwarz;
};

// Makes the year `jahrescode` (92..126) current: writes `parameter` and refills
// `tabellen` with the month of `eingaben` (see the file comment for order and
// checks).
void JahrSetzen(int jahrescode, const JahrSetzenEingaben& eingaben, SVTabellen& tabellen,
                JahresParameter& parameter, const JahrSetzenAnsicht& ansicht = {});

}  // namespace mv::rules
