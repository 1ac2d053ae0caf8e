#pragma once
// The live recalculation of the benefit-module window (`cafe.BrMindRech`),
// steps 1 to 11: the module amounts as used, the flat taxes of the modules
// and who bears them, the module sum, the additional percentage pay
// reduction, the modules paid on top and the pay converted in total.
//
// Policies:
//  - A pure function of the window's box texts, the case values and the
//    settings; it recomputes everything at every call, so identical inputs
//    give identical results. The window's binding (driver/cafe_rechner.h)
//    reads the inputs, writes the results and adds the largest tax-favoured
//    BAV amount, the lock check and the module list.
//  - Box texts are read as the window reads them: an empty text or one that
//    is no number is 0, a trailing unit is ignored.
//  - Flat tax of a module: base x rate x (church flag x church factor / 100 +
//    1.055): the flat wage tax plus 5.5 % solidarity surcharge on it plus the
//    church rate for church members, formed in floating point from the money
//    base and converted to money (four decimals, ties to even). Rates: 25 %
//    for meal vouchers, internet (§ 40 Abs. 2 Satz 1 Nr. 1 and 5 EStG) and
//    travel meals (Nr. 4); 15 % for the commuting allowance (§ 40 Abs. 2
//    Satz 2 Nr. 1 a) and 25 % for a job ticket from 2020 (Nr. 2).
//  - Who bears a flat tax: both boxes ticked, half each; the employer box
//    alone, the employer; otherwise the employee.
//  - The commuting allowance follows the commuting allowance of § 9 Abs. 1
//    Satz 3 Nr. 4 EStG: 0.30 per km and day, from 2021 more from the 21st km
//    (0.35 in 2021 and January to May 2022, 0.38 from June 2022 on, as the
//    payrolls applied the 2022 raise).
//  - The meal vouchers' flat-tax base is 0 while the vouchers are a benefit in
//    kind (the base exists only in the flat-taxed variant), so the payout row
//    never depends on an earlier state of the window.
//  - Travel-meal day products are formed in whole numbers wide enough for any
//    day count the boxes hold.
#include <optional>
#include <string>

#include "platform/currency.h"

namespace mv::driver {

// The twelve settings that say whether a module is paid on top of the
// unchanged pay (1) or financed by converting pay (0).
struct Zusatzflags {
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
};

struct Neuberechnungseingaben {
  // Boxes of the window.
  std::string WarenCmb;              // goods voucher
  std::string DWGarcmb;              // company-car garage
  std::string KindBetrTxt;           // childcare
  std::string HandyGeldTxt;          // private phone
  std::string SonstStFrTxt;          // further tax-free module
  std::string StromGeldTxt;          // household module
  std::string SonstHaushalt = "Haushaltsstrom:";  // its name
  Currency InterNutzCmb;             // internet flat, the box's numeric value
  int EssScheckHaken = 0;            // check mark of the voucher count `EssScheck`
  bool SachbezugVariante = true;     // option `ScheckOpt`(0): vouchers as benefit in kind

  // Case and module values.
  Currency Werkzeuggeld;
  Currency Kinderbetreuung;          // as entered (the on-top sum takes it)
  Currency Internetpauschale;        // as entered (the on-top sum takes it)
  int JobticketModus = 0;
  Currency JobticketBetrag;
  int EntfernungKm = 0;
  int EntfernungPauschsteuerPflicht = 1;
  int EssenPauschAG = 0;
  int EssenPauschAN = 1;
  int InternetPauschAG = 0;
  int InternetPauschAN = 1;
  int EntfernungAGPauschal = 0;
  int EntfernungANPauschal = 1;
  int VerpflPauschWer = 0;           // who bears the travel-meal flat tax: 0 employer, 1 employee
  int VerpflTageFrei = 0;
  int VerpflFreiAktiv = 0;
  int VerpflTagePauschal = 0;
  int VerpflPauschalAktiv = 0;
  int Fernfahrer = 0;                // long-distance drivers count double
  Currency FixBarlohnminderung;
  int KirchensteuerpflichtBausteine = 0;
  float KirchensteuerHebesatz = 0;   // full church rate, %
  float KirchensteuersatzPauschalLand = 0;  // the state's flat-tax church rate, %
  int Jahrescode = 126;              // calculation year - 1900
  int EingabeJahrcode = 126;         // year of the input window (household cap)
  int RechenMonat = 1;
  Currency SachbezugMahlzeit;        // official value of one meal
  Currency VMATagessatz;             // daily travel-meal amount from 2020

  // Settings.
  float Barlohnplus = 0;             // % surcharge on the converted modules
  Currency Barlohnmin;               // its minimum
  Currency Aufkappung = Currency::fromWhole(15);  // its cap
  int PKircheVoll = 1;
  int TageEssen = 15;
  int Tagekm = 15;
  Currency AGZuEssen = Currency::fromRaw(31000);  // employer's part per meal voucher
  Zusatzflags zus;
};

// A flat tax split between employer and employee.
struct Aufteilung {
  Currency AG;
  Currency AN;
  friend bool operator==(const Aufteilung&, const Aufteilung&) = default;
};

struct Neuberechnung {
  float KirchenfaktorBausteine = 0;  // church rate of the modules' flat taxes, %

  Currency WarenGutscheinWert;
  Currency GaragenBetrag;
  Currency Kinderbetreuungswert;     // childcare as read from its box (working value)
  Currency WerkzeugBetrag;
  Currency HandyBetrag;
  Currency SonstBausteinBetrag;
  Currency HaushaltBetrag;
  std::optional<Currency> HaushaltBetragEingabe;  // only when the box holds a number

  Currency EssSachbezANSach;         // benefit in kind: employee's own share
  Currency EssenScheckUmwandlung;    // benefit in kind: converted part
  Currency Esspauschumw;             // flat-taxed: converted part
  Currency EssenPauschANAnteil;      // flat-taxed: the flat-taxed value
  Currency EssenPauschBasis;
  Aufteilung EssenPauschsteuer;      // AN part = `EssenPauschsteuerAN`

  Currency InternetBetrag;
  Aufteilung InternetPauschsteuer;
  Currency Entfernungsgeld;
  Aufteilung EntfernungPauschsteuer;
  Currency VerPflFreiGeld;
  Currency VerPflPauGeld;
  Aufteilung VerpflPauschsteuer;

  Currency PauschsteuerAG;
  Currency PauschsteuerAN;
  Currency BausteinSumme;
  Currency Umwandlungssumme;         // C: the modules financed by converting pay
  Currency ProzBarlohnminderung;
  Currency ZusatzBausteinSumme;      // T: the modules paid on top
  Currency Barlohnumwandlung;
};

Neuberechnung BausteineRechnen(const Neuberechnungseingaben& e);

// The flat tax of a module (see the file comment).
Currency Pauschsteuer(Currency basis, double satz, int kirchensteuerpflicht, float kirchenfaktor);
// Who bears a flat tax, by the employer's and the employee's box.
Aufteilung PauschsteuerAufteilen(Currency steuer, int arbeitgeber, int arbeitnehmer);
// The commuting allowance of a month: `km` one way, `tage` days.
Currency Entfernungspauschale(int jahrescode, int rechenMonat, int km, int tage);

}  // namespace mv::driver
