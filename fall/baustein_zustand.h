#pragma once
// The module state of a case, beside the case state: every module amount,
// flag and count that the benefit-module window's handlers store and that
// the live recalculation, the result driver, the case files and the
// printouts read. It lives here, below every reader, so that no layer above
// the windows has to reach into a window's folder for its data.
//
// Policies:
//  - Plain data under the names the windows use, read and written directly.
//    One object exists per program run, beside `GemeinsamerZustand`; the
//    benefit-module window's model holds a reference to both.
//  - Only what no other part of the shared state already holds lives here.
//    The benefit variables that the main window presets or shares live in
//    `fall::FallZustand` (list at the end of this comment); the module
//    settings in `fall::Einstellungen`; the meal value per year in
//    `fall::RegelWerte`. One thing has one name and one home.
//  - Amounts are `Currency` per month unless the comment says otherwise;
//    rates and percentages are `float` (percent, 19.6 = 19,6 %); flags are
//    `int` 0 or 1; counts `int`.
//  - Starting values are those of a fresh program before any handler ran.
//
// Held elsewhere (not repeated here):
//  - FallZustand: EntgeltumwandlungAktiv, EntgeltumwandlungBetrag, VWLInBAV,
//    VWLGesamtEingabe, VWLAGAnteilEingabe, AGZuschussAktiv, AGZuschussFix,
//    BRSGBegrenzung, BAValtWeg, BAValtGesamt, BAValtAGZuschuss,
//    ZusatzSteuerfreiMonat, BKVAktiv, BKVTarifName, BKVGesamtbeitrag,
//    BKVAGBeitrag, BKVVerrechnungsArt, BKVPauschalProzent, KTGVersicherer,
//    ALVVersicherer, GruppenunfallBetrag, LohnErhProzent, LohnErhAlsProzent,
//    GKVZusatzNeu, GKVZusatzNeuJa, GKVNeuName, EssenArt, EssenPauschAG,
//    EssenPauschAN, InternetPauschAG, InternetPauschAN, JobticketModus,
//    JobticketBetrag, EntfernungPauschsteuerPflicht, Fernfahrer(0),
//    VMATagessatz, SonstBausteinName, HaushaltsstromName, WerbeKm,
//    ErholungsbeihilfeJahr, BuchungsmonatIndex, ErholungPauschAG,
//    ErholungPauschAN, Kindergeldberechtigte, Beschaeftigtenstatus(0).
//  - ProgrammZustand: BAVDurchfuehrungsweg (new route, -1 none), DatenGeaendert.
//  - Einstellungen: TageEssen, Tagekm, AGZuEssen, Warengutscheinname,
//    Baustein4Name, Barlohnplus, Barlohnmin, Aufkappung, Sperre and the twelve
//    on-top flags (...Zus).
//  - RegelWerte: SachbezugMahlzeit (official value of one meal per year).
//  - The hand-over block of FallZustand: KirchenfaktorBausteine.
#include <array>
#include <string>

#include "platform/currency.h"

namespace mv::fall {

struct BausteinZustand {
  // --- Company pension (BAV tab) ---------------------------------------------------
  float AGZuschussProzent = 0;         // employer subsidy, % of the employee's conversion (15 with BRSG)
  float AGZuschussProzentGemerkt = 0;  // the percentage before BRSG forced 15, %
  int AGZuschussAufVWL = 0;            // 1 = the percentage also applies to the redirected VWL employer share
  Currency AGVWLAnspruch;              // employer's VWL obligation paid into the BAV (x AGZuschussAktiv)
  Currency BAVANBetrag;                // employee part of the new BAV
  Currency BAVAGBetrag;                // employer part of the new BAV
  Currency BAVHoechstbetrag;           // largest tax-favoured BAV payment
  Currency BAValtSVfrei;               // social-insurance-free part of the existing BAV (set by the subsidy rule)
  int BRSGHinweisBereit = 0;           // 1 after the window's load (read by another edition only)

  // --- Private sick-day (KTG) and unemployment (ALV) cover ---------------------------
  Currency KTGLeistung;                // benefit per day of sickness
  int KTGAktiv = 0;
  Currency KTGBeitragGesamt;           // total premium
  Currency KTGAGAnteil;                // employer part (taxable benefit)
  Currency KTGANAnteil;                // employee part, from the net pay
  Currency ALVLeistung;                // benefit per month of unemployment
  int ALVAktiv = 0;
  Currency ALVBeitragGesamt;
  Currency ALVAGAnteil;
  Currency ALVANAnteil;

  // --- Company health insurance (bKV) ---------------------------------------------------
  Currency BKVANBeitrag;               // employee premium = total - employer premium (may be negative)

  // --- Value account, wage increase -------------------------------------------------------
  Currency WertkontoAN;                // employee payment into the value account
  Currency WertkontoAG;                // employer payment into the value account
  Currency WertkontoSVAG;              // employer social-insurance contributions on both
  float SVAGSatzVorgabe = 0;           // flat employer rate replacing the nominal one when > 0, %
  float SVAGSatzNominal = 0;           // nominal employer social-insurance rate, % (set on activation)
  Currency Lohnerhoehung;              // gross wage increase

  // --- Meal vouchers ------------------------------------------------------------------------
  int EssenScheckAktiv = 0;            // check mark of the voucher count
  int DigitaleEssensmarke = 0;         // 1 = digital tokens (a fee per voucher in the employer's costs)
  Currency EssSachbezANSach;           // benefit in kind: employee's own share (days x meal value)
  Currency EssenScheckUmwandlung;      // benefit in kind: part financed by conversion (days x AGZuEssen)
  Currency EssenPauschANAnteil;        // flat-taxed: the flat-taxed value (days x meal value)
  Currency Esspauschumw;               // flat-taxed: part financed by conversion (days x AGZuEssen)
  Currency EssenPauschBasis;           // base of the meal flat tax
  Currency EssenPauschsteuerAN;        // employee's part of the meal flat tax

  // --- Travel-meal allowances ----------------------------------------------------------------
  int VerpflTageFrei = 0;              // days per month, tax-free
  int VerpflFreiAktiv = 0;
  int VerpflTagePauschal = 0;          // days per month, flat-taxed at 25 %
  int VerpflPauschalAktiv = 0;
  int VerpflPauschWer = 0;             // who bears that flat tax: 0 employer, 1 employee
  Currency VerPflFreiGeld;             // tax-free allowance
  Currency VerPflPauGeld;              // flat-taxed allowance

  // --- Goods vouchers -------------------------------------------------------------------------
  Currency Warengutschein;             // as entered (at most 50)
  Currency WarenGutscheinWert;         // as used by the recalculation

  // --- Commuting --------------------------------------------------------------------------------
  int EntfernungKm = 0;                // one-way distance, km (at most 32000)
  Currency Entfernungsgeld;            // allowance or job-ticket amount
  int EntfernungAGPauschal = 0;        // the employer bears the flat tax
  int EntfernungANPauschal = 0;        // the employee bears the flat tax

  // --- Further tax-free modules -------------------------------------------------------------------
  Currency Garagengeld;                // company-car garage as entered
  Currency GaragenBetrag;              // ... as used
  Currency Kinderbetreuung;            // childcare
  Currency Werkzeuggeld;               // tool allowance
  Currency WerkzeugBetrag;             // tool allowance as used by the calculation (copy of `Werkzeuggeld`)
  Currency WerkzeuggeldGemerkt;        // copy taken when a case is loaded
  Currency Handykosten;                // private mobile phone as entered
  Currency HandyBetrag;                // ... as used (a variable of the window in the original)
  int HandyAusRechnungen = 0;          // 1 = the phone amount comes from the last three bills
  std::array<Currency, 3> Handyrechnung{};  // the last three phone bills
  Currency Internetpauschale;          // internet flat as entered (not capped)
  Currency InternetBetrag;             // ... as used
  Currency WeitererBausteinBetrag;     // renamable further module as entered
  Currency SonstBausteinBetrag;        // ... as used
  Currency HaushaltBetragEingabe;      // household module as entered
  Currency HaushaltBetrag;             // ... after the cap (44, from 2022 50, for "Haushaltsstrom:")

  // --- Sums, pay reduction, flat taxes ---------------------------------------------------------------
  Currency FixBarlohnminderung;        // fixed extra cash-pay reduction (negative = increase)
  Currency ProzBarlohnminderung;       // percentage extra reduction
  Currency Barlohnumwandlung;          // total converted pay
  Currency BausteinSumme;              // sum of all module amounts
  Currency ZusatzBausteinSumme;        // sum of the modules paid on top of the pay
  Currency PauschsteuerAG;             // modules' flat taxes borne by the employer
  Currency PauschsteuerAN;             // ... by the employee

  // --- Recreation aid (hidden in this edition) ------------------------------------------------------
  std::string ErholungsBuchungsmonat;  // month name of the payment ("Monat?" = none)

  // --- Window ---------------------------------------------------------------------------------------------
  int ZurueckZuVerdienst = 0;          // 1 after "<-- &Eingaben zum Verdienst" (the driver's notes: NurCafeEntladen)
  int PlusMinusNull = 0;               // check box "+/-0" (hidden in this edition)
};

}  // namespace mv::fall
