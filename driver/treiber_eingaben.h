#pragma once
// Everything the result driver reads: the case variables of the main window,
// the values the main window keeps for the engine, the module values of the
// benefit-module window with the sums its live recalculation and company-
// pension (BAV) sums left, the settings it uses, and the few control values
// of both windows it reads directly.
//
// Policies:
//  - Plain values under the program's names, so the binding to the shared
//    state (fall::GemeinsamerZustand, modules::BausteinZustand, the two
//    window models) is a copy field by field. The driver never reads a window.
//  - Types as the program holds them: money `Currency` per month, Singles
//    `float`, Doubles `double`, flags `int` 0/1, texts as the boxes show them.
//  - The driver writes back only what the program writes in its prologue and
//    at the end of a run (see treiber.h); everything else is read only.
//  - Defaults are a plain case: 2026, January, class I, West, employee, no
//    modules, no company pension.
#include <array>
#include <string>

#include "driver/baustein_liste.h"
#include "platform/currency.h"

namespace mv::driver {

// Case variables of the main window `Verdienst`.
struct Fallwerte {
  // Period: (0) year code of the input window, (1) month (set by the driver
  // from `RechenMonat` before it touches the engine).
  std::array<int, 2> EingabeJahrMonat{126, 1};
  int RechenMonat = 1;                  // the month chosen in the main window
  int EURStattZeichen = 0;              // non-zero: money texts end in "EUR"

  // Tax.
  int SteuerklasseEingabe = 1;
  float Kinderfreibetraege = 0;
  double StFaktor = 1.0;                // class-IV factor
  Currency StFreibetragMonat;           // monthly allowance from the tax card
  int Kirchensteuerpflicht = 0;
  float KirchensteuerSatz = 9;          // 8 or 9, %
  int KirchensteuerpflichtBausteine = 0;     // church member for the modules' flat taxes
  float KirchensteuersatzPauschalLand = 0;   // the state's flat-tax church rate, %

  // Insurance and status.
  std::array<int, 2> PVZuschlagPflicht{0, 1};  // (0) childless surcharge, (1) 2 Saxony, else 1
  int PVKinderZahl = 0;                 // children under 25 for the care rate
  float KVAllgSatz = 14.6f;             // general health rate, %
  float KVZusatzbeitragAktuell = 0;     // add-on rate of the current insurer, %
  float KVZusatzbeitrag = 0;            // add-on rate kept with the case, %
  int PKVPrivat = 0;
  double PKVPVGesamt = 0;
  int ImmerIndividuellWahl = 0;
  int SVAutomatikWahl = 3;
  int Beschaeftigtenstatus = 0;         // 0 "Arbeiter/Angestellter", 1 "GS/GF (GGF)", 2 "Auszubildende"
  int KnappschaftVersichert = 0;
  int BundeslandWahl = 0;               // state within the region
  int LandgruppeWahl = 0;               // 0 old, 1 new federal states

  // Pay.
  Currency Basisentgelt;
  Currency TarifEntgelt;
  std::array<Currency, 2> ZuschlagSteuerpflichtig{};
  std::array<Currency, 2> ZuschlagPauschal{};
  std::array<Currency, 2> ZuschlagSteuerfrei{};
  std::array<int, 2> ZuschlagPauschalAGTraegt{};  // 1 = the employer bears that flat tax
  std::array<float, 2> ZuschlagPauschalSatz{0.15f, 0.15f};  // fraction
  Currency SonstigeBeAbzuege;
  float GeldwerterVorteilEingabe = 0;
  Currency VWLGesamtEingabe;
  Currency VWLAGAnteilEingabe;

  // Existing company pension.
  int BAValtWeg = -1;                   // -1 none, 0 §40b, 1..3 §3 Nr. 63, 4 support fund
  Currency BAValtGesamt;
  Currency BAValtAGZuschuss;
  int PauschsteuerDurchAN = 1;          // 1 = the employee bears the §40b flat tax
  float ZusatzSteuerfreiMonat = 0;      // additional tax-free BAV amount of the input year
};

// Values of the rules module that the main window sets by state and status
// and that the engine reads during a calculation.
struct Regelwerte {
  float KappungSatz = 0;
  float Mindestkirchensteuer = 0;
  double MindestkirchensteuerAlt = 0;
  float KammerbeitragSatz = 0;
  float KammerbeitragAb = 0;
  float KammerbeitragMax = 0;
  // Private health and care amounts the main window estimated.
  float ErstattungKranken = 0;
  float FreiKVBeitrag = 0;
  float ErstattungPflege = 0;
  float PrivatPVBeitrag = 0;
};

// Controls of the main window the driver reads.
// (Its box "AG übernimmt Pauschalsteuern" is `Check2`; the case holds it as
// `Fallwerte::PauschsteuerDurchAN` = 0.)
struct Verdienstfelder {
  int Check4 = 0;            // "&individuell": the four private amounts below apply
  std::string Erstatt;       // employer refund of private health insurance
  std::string FreiBeitrag;   // private health contribution
  std::string FreiPflege;    // private care contribution
  std::string ErstPflege;    // employer refund of private care insurance
};

// Settings (the settings file, and two switches kept with the case).
struct Einstellungswerte {
  // 1 = the employer pays that module on top of the unchanged pay.
  int WarenZus = 0;
  int GarageZus = 0;
  int KiBetreuZus = 0;
  int WerkzeugZus = 0;
  int HandyZus = 0;
  int InternetZus = 0;
  int EntfernZus = 0;
  int WerbeZus = 0;
  int StromZus = 0;
  int EssenSachZus = 0;
  int EssenPauZus = 0;
  int VerpflMehrZus = 0;
  int GsGfTabelle = 1;       // managing directors free of SI by the special wage-tax table
  int GleitzoneAlt = 0;
  int GleitAufstocken = 0;
  int PKircheVoll = 1;       // modules' flat church tax at the full rate
  std::string Baustein4Name = "Gruppenunfallversicherung:";
  int TageEssen = 15;        // meal vouchers per month

  // The employer's costs beside the pay.
  int AGHonorar = 0;         // 1 = a fee per module applies
  Currency AGBaustein;       // ... its amount
  int AGHonMA = 0;           // 1 = a fee per employee applies
  Currency AGMitarbeiter;    // ... its amount
  Currency EssScheckServ;    // service fee per month of meal vouchers
  float ScheckProzente = 0;  // percentage fee on the vouchers, %
  int AGHonDigiEM = 0;       // 1 = a fee for digital meal tokens applies
  Currency DigiEMGebuehr;    // ... its amount
  int CardKosten = 0;        // 1 = the goods voucher card costs the employer
  Currency CardKostenwert;   // ... per month
  int BGzeigen = 0;          // 1 = show the accident-insurance contribution
  float BGSatz = 0;          // its rate, %
};

// Module values of the benefit-module window and what its live recalculation
// and BAV sums left.
struct Bausteinwerte {
  // Company pension.
  int EntgeltumwandlungAktiv = 0;
  int VWLInBAV = 0;
  int AGZuschussAktiv = 0;
  Currency AGZuschussFix;
  float AGZuschussProzent = 0;
  int BAVDurchfuehrungsweg = -1;        // new route: -1 none, 0..2 §3 Nr. 63, 3 support fund
  Currency BAVANBetrag;
  Currency BAVAGBetrag;
  double AGZuschussProzentFall = 0;     // the percentage of the last run (kept with the case)

  // Company health insurance, private sick-day and unemployment cover.
  int BKVAktiv = 0;
  int BKVVerrechnungsArt = 0;           // 0 taxable, 1 flat-taxed by the employer, 2 tax-free in kind
  float BKVPauschalProzent = 0;         // flat-tax rate of kind 1, %
  Currency BKVAGBeitrag;
  Currency BKVANBeitrag;
  int KTGAktiv = 0;
  int ALVAktiv = 0;
  Currency KTGAGAnteil;
  Currency KTGANAnteil;
  Currency ALVAGAnteil;
  Currency ALVANAnteil;

  // Value account and pay changes.
  Currency WertkontoAN;
  Currency WertkontoAG;                 // employer payment into the value account
  Currency WertkontoSVAG;               // employer social insurance on it
  Currency Lohnerhoehung;
  Currency FixBarlohnminderung;         // negative = increase

  // New statutory insurer.
  int GKVZusatzNeuJa = 0;
  float GKVZusatzNeu = 0;

  // Module amounts as the driver uses them.
  Currency Warengutschein;              // goods voucher as entered
  Currency WarenGutscheinWert;
  Currency GaragenBetrag;
  Currency Kinderbetreuung;
  Currency Werkzeuggeld;                // as entered
  Currency WerkzeugBetrag;          // the window's copy the recalculation takes
  Currency WerkzeuggeldGemerkt;         // the copy the statements read
  Currency Handykosten;
  Currency Internetpauschale;           // as entered
  Currency InternetBetrag;              // as the recalculation took it
  int JobticketModus = 0;               // 1 = the commuting module is a job ticket
  Currency Entfernungsgeld;
  int EntfernungAGPauschal = 0;         // who bears the commuting flat tax (from `EntfPauChk`)
  int EntfernungANPauschal = 0;
  Currency SonstBausteinBetrag;
  Currency HaushaltBetrag;              // after the cap
  Currency HaushaltBetragEingabe;       // as entered
  std::string HaushaltsstromName = "Haushaltsstrom:";
  Currency GruppenunfallBetrag;         // the fourth module: an employer cost only
  int EssenScheckAktiv = 0;
  int EssenArt = 0;                     // 0 benefit in kind, 1 flat-taxed
  int DigitaleEssensmarke = 0;
  Currency EssSachbezANSach;
  Currency EssenScheckUmwandlung;
  Currency Esspauschumw;
  Currency EssenPauschANAnteil;
  Currency EssenPauschBasis;
  int VerpflFreiAktiv = 0;
  int VerpflPauschalAktiv = 0;
  int VerpflTageFrei = 0;
  int VerpflTagePauschal = 0;
  Currency VerPflFreiGeld;
  Currency VerPflPauGeld;

  // Sums of the live recalculation.
  Currency BausteinSumme;
  Currency ProzBarlohnminderung;
  Currency PauschsteuerAN;
  Currency PauschsteuerAG;
};

// Controls of the benefit-module window the driver reads.
struct Cafefelder {
  std::array<int, 2> EntfPauChk{};      // who bears the commuting flat tax: (0) employer, (1) employee
  std::array<std::string, 9> SachLbl = kSachLblVorgabe;  // module captions; 8 names the fourth module
  std::string SonstBauTxt = "weiterer steuerfr. Baustein:";  // name box of the further module
  std::string Text5;                    // fixed employer subsidy to the new BAV
  std::string Text4 = "0";              // employee share of the VWL (display box)
  int Combo3ListIndex = -1;             // route of the new BAV, -1 none chosen
};

struct TreiberEingaben {
  Fallwerte fall;
  Regelwerte regeln;
  Verdienstfelder verdienst;
  Einstellungswerte einstellungen;
  Bausteinwerte bausteine;
  Cafefelder cafe;
  std::string Datenordner;              // start folder of the file dialogs; a run restores it
};

}  // namespace mv::driver
