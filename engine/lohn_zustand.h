#pragma once
// The state of the gross-to-net engine `Lohn`, grouped by who writes it.
//
// Policies:
//  - One `LohnZustand` holds everything a run reads or writes; there are no
//    globals. Member names are the program's own variable and control names,
//    so every rule can be traced by name. Units are in the comments: amounts
//    are monthly and in the currency of the year (DM while Jahrescode < 102,
//    euro from 2002) unless a comment says "per year"; rates are percentages
//    (14.6 means 14.6 %) unless a comment says "fraction".
//  - Types follow the program: `Currency` where it keeps money in its fixed-
//    point type, `float` where it keeps a Single, `double` for Double and for
//    numeric Variants. The program's 16-bit integers are `int` here, so no
//    product of them can overflow.
//  - `LohnFall` are the case variables: callers and input handlers write them,
//    the next run reads them. A few of them the run writes back itself (marked
//    "run writes"); everything else the run derives lives in `LohnLaufwerte`.
//  - `LohnSteuerelemente` are the values of the engine's input controls. The
//    run reads the two text boxes `KVPLUSCmb` and `Faktorverf` itself.
//  - A run publishes all of its results or, when it fails, none (see
//    lohn.h), so a reader never sees half a run.
//  - A stage of the run is a free function `void Stufe(LaufKontext&)`; the
//    context carries the state being computed and the message port.
#include <array>
#include <string>
#include <string_view>

#include "platform/currency.h"
#include "rules/jahr_setzen.h"
#include "rules/regelstand.h"
#include "rules/sv_tabellen.h"

namespace mv::engine {

// ---------------------------------------------------------------------------
// Case variables (module-level variables that callers and handlers write).
struct LohnFall {
  // Period and person
  int Jahrescode = 126;            // calculation year - 1900, 92..126
  int EURStattZeichen = 0;         // non-zero: money texts end in "EUR" instead of "  €"
  int RechenMonat = 1;             // calculation month 1..12
  int AktSteuerklasse = 1;         // tax class 1..6
  int Neuland = 0;                 // region: 0 old federal states, 1 new federal states
  int BundeslandIndex = 0;         // state within the region's list (old: 3 Bremen, 4 Hamburg, 5 Hessen, 9 Saarland, 10 Schleswig-Holstein)
  int KnappschaftVersichert = 0;   // 1 = insured with the miners' pension fund
  int BBGLaendergruppeKV = 0;      // region of the health and care ceilings, 0..1
  int BBGLaendergruppeRV = 0;      // region of the pension and unemployment ceilings, 0..1
  float KinderfreibetragZahl = 0;  // number of child allowances, steps of 0.5
  int KinderfreibetraegeInLohnsteuer = 0;  // 1 = the allowances reduce the wage tax itself, 0 = child-benefit year
  int KindergeldAlsNettobezug = 0; // -1 = child benefit paid as net addition 3
  int Alter64Erreicht = 0;         // 1 = 64th year completed before the tax year
  int AltersrentenBezug = 0;       // 1 = draws a statutory old-age pension

  // Tax
  float KirchensteuerHebesatz = 0;      // church-tax rate, %; 0 = not liable
  float KirchensteuersatzPauschal = 0;  // church-tax rate on flat-rate taxes, %
  std::array<int, 2> PauschKirchensteuerPflicht{};  // (0) 1 = church tax on the direct-insurance flat tax
  float KappungSatz = 0;                // church-tax cap, % of the taxable income; 0 = no cap
  float Mindestkirchensteuer = 0;       // minimum church tax per month; 0 = none (set by Kirchenminipassung)
  double MindestkirchensteuerAlt = 0;   // second minimum amount kept for Schleswig-Holstein
  float EingetragenerFreibetrag = 0;    // per year: allowance (+) or addition (-) from the tax card
  int BesondereTabelle = 0;             // 0 general, 1 special wage-tax table (no statutory pension insurance)
  int KonstanterSteuersatzModus = 0;    // non-zero = wage tax by a constant rate
  float KonstanterSteuersatz = 0;       // fraction (0.14 = 14 %), set with the constant-rate mode
  int MinijobSteuerart = 0;             // 0 flat 2 %, 1 by the tax card, 2 employer flat tax
  int OhneZTabelle = 1;                 // 0 = the low-income relief of 1993-1995 applies
  double FaktorKlasse4 = 1.0;           // class-IV factor; run writes it from `Faktorverf` on every run
  float GrundfreibetragKlasse = 0;      // per year: basic allowance of the class (set by SteuerklasseUebernehmen)
  int PauschsteuerAbzugBis1999 = 0;     // 1 = flat taxes borne by the employee reduce the taxable wage (to March 1999)

  // Gross and parts of the pay
  double BruttoMonat = 0;               // gross as last set by the gross handlers; above 30000.99 it replaces the scroll bars
  float SVBrutto = 0;                   // social-insurance-liable gross given instead of the gross
  int SVBruttoAbweichend = 0;           // 1 = contributions from `SVBrutto`
  float SteuerfreiAnteil = 0;           // tax-free part of the gross
  float GeldwerterVorteil = 0;          // benefit in kind, added to the taxable and liable gross
  float VWLGesamt = 0;                  // capital-forming payments
  float VWLArbeitgeberAnteil = 0;       // the employer's share of them
  int VWLEnthaltenWahl = 0;             // 1 = the employer share is paid on top of the gross
  std::array<float, 3> NettoBeAbzug{};  // net additions (+) and deductions (-); (1) is the BAV conversion, (2) child benefit
  float Versorgungsbezuege = 0;         // pension payments contained in the gross
  int VersorgungsbeginnIndex = 0;       // list position: p is the year 2004 + p ("vor 2005" = 0)
  int GeburtsjahrIndex = 0;             // list position: p is the birth year 1939 + p ("vor 1940" = 0)
  Currency SonderVersorgungsbezug;      // per year: special pension payments
  Currency ErsterVersorgungsbezug;      // pension of January 2005 or of the first full month

  // One-off payment
  float EinmalzahlungMonat = 0;         // one-off payment paid in the month
  int EinmalzahlungVariante = 0;        // 0 simplified, 1 exact (projected from the year so far)
  Currency SteuerbruttoBisher;          // taxable gross of the year before this month
  float EinmalzahlungenBisher = 0;      // one-off payments of the year before this month
  int SVTageBisher = 0;                 // social-insurance days of the year to the end of the month, 0..366
  float SVBruttoBisherKV = 0;           // liable pay of the year so far: health and care
  float SVBruttoBisherRV = 0;           // pension
  float SVBruttoBisherAV = 0;           // unemployment
  int Maerzklausel = 0;                 // non-zero: a payment in January-March counts for the previous year
  std::array<float, 2> VorjahresKVSatz{};  // (0) previous year's general health rate, %; (1) parking slot

  // Direct insurance and company pension (BAV)
  float DVBeitrag = 0;                  // direct-insurance contribution
  float PensionskasseUeberhang = 0;     // flat-taxed Pensionskasse excess
  std::array<int, 2> DVSchalter{};      // (0) 1 = salary waiver, 0 = on top / out of a one-off payment; (1) 1 = employee bears the flat taxes
  int DVNeuesRecht = 0;                 // 0 flat-taxed (law before 2005), 1 tax-free (law from 2005)
  int DVBegrenzungAn = 0;               // 1 = the flat-taxed contribution is capped
  std::array<int, 2> DVGrenze{};        // (0) monthly flat-tax limit of the direct insurance (250/284/146); (1) -1 = bracket mode
  int BAVWeg = 0;                       // 0 none, 1 U-Kasse, 2 LAZ-Konto, 3 Pensionskasse, 4 Pensionsfonds
  float SteuerFrei2Betrag = 0;          // tax-free BAV amount of the route
  float SVFrei2Betrag = 0;              // its social-insurance-free part
  float Steuerfrei3Betrag = 0;          // tax-free amount of a direct insurance
  float SVFrei3Betrag = 0;              // its social-insurance-free part
  int NurSteuerfreiKasse = 0;           // 1 = only tax-free (Pensionskasse/-fonds); run writes 0 before 2005 for routes 3 and 4
  int NurSteuerfreiDV = 0;              // 1 = only tax-free (direct insurance); run writes as above
  float BAVZuschussAG = 0;              // employer subsidy to the BAV (comparison runs only)

  // Social insurance
  int SVPflicht = 1;                    // 0 = the case is free of social insurance
  float AVPflichtig = 1.0f;             // liability factors of the year switch: exactly 0 switches the rate off
  std::array<float, 3> PVRVPflichtig{1.0f, 1.0f, 1.0f};  // (0) care, (2) pension
  float KnappschaftZusatzPflichtig = 1.0f;
  float PVSatzGesetzlich = 0;           // statutory care rate of the period, % (the year switch uses it for 1996)
  float KVSatz = rules::KVAllgemeinerSatzImJahr(Jahrescode);  // general health rate in effect, %; set by the health-rate handler, never by the run
  float KVZusatzSatz = 0;               // health add-on rate, %; run writes it from `KVPLUSCmb` (0 with the special table)
  int SonderbeitragVor2015 = 0;         // 1 = the 0.9 % special contribution period (to 2014)
  int PVKinderlos = 0;                  // 1 = childless care surcharge ticked
  int PVElternteil = 0;                 // 1 parent, 0 childless
  int PVKinderzahl = 0;                 // children under 25 for the care rate (from July 2023)
  int PVKindercode = 0;                 // PVKinderzahl + PVElternteil; 0 childless
  float PVZuschlagAN = 0;               // care surcharge (+) or child discount (-) of the employee, percentage points
  int PVZuschlagJahr = 0;               // 1 = the surcharge exists in the year (from 2005)
  int PVSachsen = 1;                    // 1 normal, 2 Saxony (employee pays one point more)
  int SVAutomatik = 3;                  // voluntary/private contributions: 0 individual, 1, 2 rounding schemes, 3 statutory
  int ImmerIndividuell = 0;             // 1 = the individual settings apply below the ceilings too
  int PrivatVersichert = 0;             // 1 = privately health-insured
  double PKVGesamtBeitrag = 0;          // private health plus care premium
  float FreiKVBeitrag = 0;              // voluntary or private health contribution
  float ErstattungKranken = 0;          // employer's subsidy to it
  float PrivatPVBeitrag = 0;            // private care contribution
  float ErstattungPflege = 0;           // employer's subsidy to it
  int GleitzoneAnwenden = -1;           // non-zero = apply the transition-zone rules (the label tests -1)
  int GleitzoneAltAktiv = 0;            // 1 = pay between 800 and 850 by the law of 2012
  std::array<int, 2> MinijobSchalter{}; // (0) -1 = employee tops up the pension contribution; (1) mini-job rules (-1 applied)
  int MinijobAbgabenart = 0;            // mini-job contribution case 0..5
  int KurzfristBeschaeftigt = 0;        // 1 = short-term employment

  // Employer
  double UmlageU1Satz = 0;              // levy U1, %
  double UmlageU2Satz = 0;              // levy U2, %
  double BerufsgenossenschaftSatz = 0;  // accident insurance, %
  float BGGrenze = 144000;              // per year: pay limit of the accident insurance
  int InsolvenzumlageBefreit = 1;       // 1 = no insolvency levy
  float InsolvenzUmlageSatz = 0;        // insolvency levy rate of the year, %; the employer side writes it on every run
  float KammerbeitragSatz = 0;          // chamber contribution (Bremen, Saarland), %
  float KammerbeitragAb = 0;            // gross from which it is due
  float KammerbeitragMax = 0;           // monthly maximum; 0 = none

  // Switches of the callers
  int GrafikSperre = 0;                 // 1 = no chart redraw at the end of a run
  int OhneWarnungen = 0;                // -1 = informational messages off
  int DatenGeaendert = 0;               // 1 = the case changed since it was saved or loaded
  int ProfilWirdGeladen = 0;            // 1 while a calculator profile is read

  // --- Written by the calculator's settings dialog (calculator/settings/) ---
  float KVZusatzSatzGemerkt = 0;        // add-on health rate kept while short-term employment sets it to 0, %
  std::string SteuerfreiName = "davon steuerfrei im Monat:";  // name of the tax-free row
  std::string AbzugName1 = "Netto-Be-/Abzug 1:";  // names of the net additions/deductions 1..3
  std::string AbzugName2 = "Netto-Be-/Abzug 2:";
  std::string AbzugName3 = "Netto-Be-/Abzug 3:";

  friend bool operator==(const LohnFall&, const LohnFall&) = default;
};

// ---------------------------------------------------------------------------
// Values of the engine's input controls (plain values; the handlers that keep
// them consistent with the case variables come with the engine interface).
struct LohnSteuerelemente {
  int GeldEingabe = 0;                  // whole units of the gross, 0..30000
  int PfgEingabe = 0;                   // hundredths of the gross, 0..100
  int HBildlauf1 = 90;                  // general health rate x 10, 0..300
  int Option3D1 = 34;                   // selected year button: Jahrescode - 92
  int Monatsgeber = 1;                  // month 1..12
  std::string Faktorverf = "1,000";     // class-IV factor as German number text; the form converts it
  int PVP = 0;                          // check box: 1 = childless surcharge
  std::string PflegeKinderCmb = "0";    // children under 25, "0".."5"
  std::string KVPLUSCmb = "0";          // add-on health rate as German number text; the form converts it
  int VorPausch = 0;                    // selected table option: 0 general, 1 special
  int Steuerklasse = 1;                 // selected class option 1..6
  int Kinder = 0;                       // selected child option 0..9 (i / 2 allowances, 9 = free entry)
  std::string MehrKind = "0,0";         // free entry of the child allowances
  int Kindgeldwahl = 0;                 // check box: 1 = child benefit instead of allowances
  int ZTAB = 0;                         // check box "Z-Tabelle"
  int OhnSol = 0;                       // check box "ohne Soli" (constant-rate mode): 1 = ticked

  friend bool operator==(const LohnSteuerelemente&, const LohnSteuerelemente&) = default;
};

// ---------------------------------------------------------------------------
// Values the run derives and hands from stage to stage (the program's form-
// level variables of `Lohn` and the module-level values only the run writes).
// Values a branch of a run does not write keep those of the last run that did.
struct LohnLaufwerte {
  // set-up and taxable wage
  int PVZuschlagAnwenden = 0;           // 1 = the employee's care surcharge or discount applies in this run
  int KinderfreibetragFaktor = 2;       // 2 classes 1-3, 1 class 4, 0 classes 5-6
  int SonderausgabenFaktor = 1;         // factor of the special-expense lump sum by class and year
  float DVBeitragPauschal = 0;          // flat-taxed direct-insurance contribution
  float PauschalBAVBeitrag = 0;         // it plus `PensionskasseUeberhang`
  int SonderbeitragAbJuli2005 = 0;      // 1 from July 2005
  float AlleinerzEntlastung = 0;        // per year: single-parent relief (class 2 only)
  float Werbungskostenpauschale = 0;    // per year: employee expense lump sum (with the pension lump sum)
  Currency Monatsbrutto;                // gross of the run
  float SteuerfreieBAVSumme = 0;        // the three tax-free parts
  Currency Steuerbrutto;                // taxable gross; relieved wage from set-up step 10 to the end of the run
  Currency SteuerbruttoBasis;           // copy of `Steuerbrutto` before the reliefs
  float KammerbeitragBetrag = 0;        // employee's chamber contribution
  float Altersentlastung = 0;           // pension and old-age relief
  float JahresSteuerlohn = 0;           // per year: taxable wage of the run
  float ZvELohnsteuer = 0;              // per year: taxable income of `LohnsteuerWert` (halved in class 3, on the table step)
  float Tabellenlohn = 0;               // per year: taxable wage on the table step
  float Vorsorgelohn = 0;               // per year: upper end of the table step, base of the Vorsorgepauschale
  double VorsorgeBetrag = 0;            // per year: Vorsorgepauschale at `Vorsorgelohn`
  double VorsorgeBetragPlus = 0;        // per year: the same at the wage raised by 1200
  int Splittingfaktor = 1;              // 2 for class 3, else 1
  float Klasse6Abschlag = 0;            // 2 for class 6 before 2002
  // flat taxes the employee bears on a direct insurance under the law before
  // 2005, as far as they reduce the taxable wage (0 in every other case)
  float DVPauschLohnsteuerAN = 0;
  float DVPauschSoliAN = 0;
  float DVPauschKirchensteuerAN = 0;

  // wage tax (per year until the surcharge stage makes them monthly)
  float KappungBasis = 0;               // per year: taxable income with child allowances, before the class-3 halving
  double Massstabsteuer = 0;            // tax on the income with child allowances (base of surcharge and church tax)
  double LohnsteuerWert = 0;            // wage tax withheld; monthly and including `EinmalLohnsteuer` after the surcharge stage
  double LohnsteuerPlus = 0;            // per year: wage tax at the wage raised by 100 a month
  double MassstabsteuerAlt = 0;         // per year, December 2015: old rule
  double MassstabsteuerNeu = 0;         // per year, December 2015: new rule
  float EinmalLohnsteuer = 0;           // wage tax on the one-off payment
  float EinmalSoli = 0;                 // surcharge on it
  float EinmalKirchensteuer = 0;        // church tax on it
  float KinderfreibetragJahr = 0;       // per year: child allowances (one-off payment only)
  float EinmalJahressteuer = 0;         // per year: tax with the payment and the allowances (one-off payment only)
  float Grenzsteuersatz = 0;            // marginal rate, % 0..100

  // surcharge, church tax, liable gross
  double SoliWert = 0;                  // monthly surcharge incl. `EinmalSoli`
  double KirchensteuerWert = 0;         // monthly church tax incl. `EinmalKirchensteuer`
  Currency SVPflichtBrutto;             // social-insurance-liable gross of the month

  // contributions (employee)
  double KrankenbeitragAN = 0;
  double PflegebeitragAN = 0;
  double RentenbeitragAN = 0;
  double ArbeitslosenbeitragAN = 0;
  float Gleitzonengrenze = 0;           // upper limit of the transition zone
  Currency SVBruttoUngemindert;         // `SVPflichtBrutto` before the transition-zone reduction
  Currency GleitzoneBemessung;          // reduced base (zone) or the liable gross
  Currency GleitzoneBemessungAN;        // employee's reduced base, from October 2022
  Currency GleitzoneAGAnteilKV;         // employer shares in the zone from October 2022
  Currency GleitzoneAGAnteilRV;
  Currency GleitzoneAGAnteilAV;
  Currency GleitzoneAGAnteilPV;
  double LAZArbeitgeberSV = 0;          // employer contributions on the working-time-account amount

  // contributions on the one-off payment
  float EinmalKrankenbeitragAN = 0;
  float EinmalRentenbeitragAN = 0;
  float EinmalArbeitslosenbeitragAN = 0;
  float EinmalPflegebeitragAN = 0;
  float EinmalSVPflichtKV = 0;          // health- and care-liable part of the payment
  float EinmalSVPflichtRV = 0;
  float EinmalSVPflichtAV = 0;

  // result values
  float SoliBetrag = 0;                 // monthly surcharge as shown
  float PauschsteuerDV = 0;             // flat tax with surcharge and church tax on `PauschalBAVBeitrag`
  float DVPauschsteuerAN = 0;           // the part the employee bears
  double NettoWert = 0;                 // pay-out
  double NachAbgaben = 0;               // net after taxes and contributions, with `VWLGesamt`
  float ArbeitgeberBrutto = 0;          // pay the employer spends as gross
  double Personalkostenwert = 0;        // personnel cost of the month
  float NettoAnteil = 0;                // share of the gross left as net, %
  std::array<double, 11> Tortenwerte{}; // pie-chart values (numbers; the chart formats them)

  // employer side
  float AGAnteilKV = 0;
  float AGAnteilRV = 0;
  float AGAnteilAV = 0;
  float AGAnteilPV = 0;
  float AGPauschalsteuer = 0;           // flat taxes the employer pays on the regular pay
  float AGPauschalsteuerEinmal = 0;     // and on the one-off payment
  float ANAnteilKV = 0;
  float ANAnteilRV = 0;
  float ANAnteilAV = 0;
  float ANAnteilPV = 0;
  float AGEinmalKV = 0;
  float AGEinmalRV = 0;
  float AGEinmalAV = 0;
  float AGEinmalPV = 0;
  float KammerbeitragEinmal = 0;
  float ANAnteilSumme = 0;
  float AGAnteilSumme = 0;
  float AnteileGesamt = 0;
  float AGSatzRV = 0;
  float AGSatzRVVorjahr = 0;
  float AGSatzAV = 0;
  float AGSatzAVVorjahr = 0;
  std::array<float, 9> EinmalUebersicht{};
  double UmlageU1Betrag = 0;
  double UmlageU2Betrag = 0;
  double InsolvenzUmlageBetrag = 0;
  double BGBetrag = 0;
  double UmlageU1Einmal = 0;
  double UmlageU2Einmal = 0;
  double InsolvenzUmlageEinmal = 0;
  double BGEinmal = 0;
  float ANPauschalsteuerMonat = 0;
  float ANPauschalsteuerVerzicht = 0;

  friend bool operator==(const LohnLaufwerte&, const LohnLaufwerte&) = default;
};

// ---------------------------------------------------------------------------
// Outputs that callers read: every result panel as its number and its caption.
struct ErgebnisFeld {
  double Wert = 0;       // the number the caption shows
  std::string Text;      // the caption: a `Geldtext` ("Percent" text for the tax quota)

  friend bool operator==(const ErgebnisFeld&, const ErgebnisFeld&) = default;
};

struct Rechenergebnis {
  ErgebnisFeld ErgebnisBrutto;          // `BruttoEinkommen`: monthly gross (written by the gross handlers)
  ErgebnisFeld ErgebnisLohnsteuer;      // `Steuern`: wage tax incl. the one-off payment's
  ErgebnisFeld ErgebnisSoli;            // `SoliBei`: `SoliBetrag`
  ErgebnisFeld ErgebnisKirchensteuer;   // `KirchSteuer`
  ErgebnisFeld ErgebnisPauschsteuerAN;  // `PauschAnz`: `DVPauschsteuerAN`
  ErgebnisFeld ErgebnisKVAN;            // `KrankBei`
  ErgebnisFeld ErgebnisRVAN;            // `RentBei`
  ErgebnisFeld ErgebnisAVAN;            // `ArbeitslosBei`
  ErgebnisFeld ErgebnisPVAN;            // `PflegeBei`
  ErgebnisFeld ErgebnisSonstiges;       // `SonstigZügli`: other additions and deductions
  ErgebnisFeld ErgebnisNetto;           // `NettoE`: `NettoWert`
  ErgebnisFeld ErgebnisPersonalkosten;  // `NettoP`: `Personalkostenwert`
  ErgebnisFeld ErgebnisSteuerquote;     // `Prozent`: wage tax relative to the gross ("Percent"; Wert is the fraction)

  friend bool operator==(const Rechenergebnis&, const Rechenergebnis&) = default;
};

// ---------------------------------------------------------------------------
// What the run writes into the hidden calculator window: panels, labels and
// gauges that only that window shows. Kept as state so a view can render it
// later; the engine itself never draws.
struct BeitragsBezeichnung {
  bool Warnfarbe = false;       // the liable gross exceeds the ceiling (label in the warning colour)
  bool Unterstrichen = false;   // the liable gross exceeds the compulsory-insurance limit (health, care)

  friend bool operator==(const BeitragsBezeichnung&, const BeitragsBezeichnung&) = default;
};

struct RechnerAnsicht {
  std::string VermLeistu;           // `VWLGesamt`
  std::string VL;                   // `VWLArbeitgeberAnteil` (before 1999)
  std::string Kinderfreibetraege;   // panel `Kinderfreibeträge`: child allowances of the year
  std::string AlterWert;            // yearly pension and old-age relief
  std::string Vorsorgepauschale;
  std::string SummeFreibetraege;    // panel `SummeFreibeträge`
  std::string Haushaltsfreibetrag;
  std::string Grundfreibetrag;
  std::string Werbungskosten;
  std::string SteuernDDE;           // plain number texts the calculator offers to other programs
  std::string DDEKi;
  std::string DDESoli;
  int niftometer11 = 0;             // marginal-rate gauge, whole percent 0..100
  double niftometer22 = 0;          // net-share gauge, percent with one decimal
  bool niftometer22Anzeige = false; // net-share gauge display switched on
  BeitragsBezeichnung Bezeichnung7;   // "Krankenv.:"
  BeitragsBezeichnung Bezeichnung8;   // "Rentenversicherung:"
  BeitragsBezeichnung Bezeichnung11;  // "Arbeitslosenversicherung:"
  BeitragsBezeichnung Bezeichnung21;  // "Pflegev.:"
  bool GleittextSichtbar = false;   // `Gleittext` and `Gleitshape` visible
  std::string Gleittext = "Gleitzone!";  // caption of the transition-zone indicator
  std::array<bool, 8> EinmalSichtbar{};        // one-off payment panels `Einmal` (0..7) shown
  std::array<std::string, 8> Einmal{};         // their captions ("Fixed", no currency text)
  std::array<double, 8> EinmalWert{};          // the numbers the captions show (bracket mode: the net one-off search's)

  friend bool operator==(const RechnerAnsicht&, const RechnerAnsicht&) = default;
};

// The pie chart and the colour scheme. The last step of a run writes them,
// after every step that can fail, and either finishes or leaves them as they
// were; so a run keeps no copy of them (they are a third of the view's texts).
struct RechnerGrafik {
  bool RMChartX1Sichtbar = true;                   // the pie chart is the chosen view (else the banknote picture)
  std::array<std::string, 11> TortenwerteText{};   // chart data of `Tortenwerte` as last drawn: plain number texts, "." decimals
  std::array<double, 11> TortenwerteGezeichnet{};  // the values those texts show
  std::string TortenDaten;                         // the eleven texts joined by " * ", as the chart last drew them
  int TortenZeichnungen = 0;                       // redraws of the chart (none while `GrafikSperre` is 1)
  int Farbschema = 0;                              // colour scheme 0..5 ([Farben] "Auswahl"); 5 = the user's own
  std::array<std::string, 12> EigeneFarben{};      // [Farben] keys "0".."11" as found in the settings file
  std::array<bool, 12> EigeneFarbeVorhanden{};     // whether the key exists
  std::array<int, 12> Farbtabelle{};               // Windows colours &H00BBGGRR of the scheme
  std::array<int, 12> Panelfarben{};               // the colours panels and gauges carry (the table as last applied)
  int Grenzwarnfarbe = 0;                          // entry 11: colour of a contribution label above its ceiling

  friend bool operator==(const RechnerGrafik&, const RechnerGrafik&) = default;
};

// ---------------------------------------------------------------------------
// Values the input handlers of the engine form keep between events (year,
// month, health and care inputs, tax mode, direct entries); no run reads or
// writes them. Start-up, the reset and the profile readers set them too.
struct LohnEingabeMerker {
  float ZusatzSteuerfreiJahr = 1800;      // per year: additional tax-free BAV amount (4 % of the pension ceiling x 12 from 2018)
  float ZusatzSteuerfreiMonat = 150;      // the same per month
  int SVAbgeschaltet = 0;                 // 2 = all social insurance switched off (right click on `VorPausch`)
  float KVSatzGemerkt = 0;                // last non-zero general health rate, %
  int PVKinderzahlGemerkt = 0;            // last number of children under 25 entered for the care rate
  int HinweisDez2015Gezeigt = 0;          // 1 once the December-2015 note has been shown
  int LohnBereit = 0;                     // 0 while the engine starts, 1 afterwards
  std::string MonatText;                  // caption of the month label ("3-2024"), kept for the income profile
  float RVSatzMonat = 0;                  // pension rate of the month, % (1999: 20.3 to March, 19.5 from April)
  int NettoEinmalAktiv = 0;               // marker of a solved net one-off payment; a new gross clears it
  std::array<int, 2> ZusatzSchalter{};    // (0) company-pension switch of the calculator; (1) Euro information display on
  float BGGrenzeVorgabe = 144000;         // per year: accident-insurance pay limit from the settings (from 2002)
  float FreibetragGeparkt = 0;            // per year: tax-card allowance parked while the constant-rate mode is on
  int OhneSoli = 0;                       // copy of the check "ohne Soli" for the income profile
  int UmrechnungBeiWaehrungswechsel = 0;  // non-zero: convert the money inputs when the year crosses 2001/2002

  friend bool operator==(const LohnEingabeMerker&, const LohnEingabeMerker&) = default;
};

// ---------------------------------------------------------------------------
// The numbers a run reads beside the case variables. The calculator window's
// bars and boxes hold them as its own controls; its form converts them once,
// where the user typed them, so the run never reads a control text.
struct LaufEingang {
  Currency Brutto;              // monthly gross in the currency of the year
  float KVZusatzSatz = 0;       // health add-on rate, % (not read under the special table)
  double FaktorKlasse4 = 1.0;   // class-IV factor (read from 2010 in class IV only)
  int OhneSoli = 0;             // constant-rate mode: 1 = without the surcharge

  friend bool operator==(const LaufEingang&, const LaufEingang&) = default;
};

// ---------------------------------------------------------------------------
// The whole engine state.
struct LohnZustand {
  LohnFall fall;
  LaufEingang eingang;                // what the next run computes on besides the case
  LohnSteuerelemente steuerelemente;
  rules::JahresParameter parameter;   // year switch; the run refills it first (and writes a few values back)
  rules::SVTabellen tabellen;         // social-insurance year tables; filled for the case's month at the start of every run
  LohnLaufwerte lauf;
  Rechenergebnis ergebnis;
  RechnerAnsicht ansicht;
  RechnerGrafik grafik;
  LohnEingabeMerker merker;           // kept by the input handlers (engine/lohn_formular.h)

  friend bool operator==(const LohnZustand&, const LohnZustand&) = default;
};

// ---------------------------------------------------------------------------
// Notes of the run for the user (the calculator's status line in the original).
// The run sends them only while `OhneWarnungen` is not -1.
enum class Hinweisart {
  BeitragsbemessungsgrenzeUeberschritten,  // "Beitragsbemessungsgrenze überschritten!"
  PflichtversicherungsgrenzeUeberschritten // "Pflichtversicherungsgrenze überschritten!"
};

class MeldungsPort {
 public:
  virtual ~MeldungsPort() = default;
  // `zweig` names the branch: "Krankenv.:", "Rentenversicherung:", ...; `text` is the note.
  virtual void Hinweis(Hinweisart art, std::string_view zweig, std::string_view text) = 0;
};

// One run in progress: the state it computes into and where its notes go.
struct LaufKontext {
  LohnZustand& z;
  MeldungsPort& meldungen;
};

}  // namespace mv::engine
