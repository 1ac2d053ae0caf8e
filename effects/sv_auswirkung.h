#pragma once
// Social-benefit effects of the benefit modules: the statutory unemployment
// pay (Arbeitslosengeld I) and sick pay (Krankengeld) the employee would draw
// before and after the modules, with every intermediate value in the record
// `SVAuswirkungsWerte`.
//
// The rule is a simplified statutory one, kept as the program has always
// computed it (advisers compare its figures with earlier printouts):
//  - unemployment pay: daily assessment pay = 12 monthly pays (capped at the
//    pension/unemployment ceiling) over 365 days; less a flat 21 % for social
//    insurance (the 2005-2012 value of § 153 SGB III, 20 % from 2013), less
//    the daily wage tax of the tax class and the daily solidarity surcharge;
//    times 60 %, 67 % with any child allowance (§ 149 SGB III); the payout
//    rounding adds 0.0049 before it rounds half up; a month counts 30 days.
//    The wage tax uses the lump sums of the class table below (class II
//    relief 1380, not the engine's 1308) and the year's Vorsorgepauschale;
//    child allowances enter only the surcharge base.
//  - sick pay: 70 % of the pay capped at the health/care ceiling, at most
//    90 % of the monthly net (§ 47 SGB V), over 30 days, less the employee's
//    shares of pension, unemployment and care insurance on it.
//
// Policies:
//  - Pure: every value the computation reads comes in `SVAuswirkungEingaben`
//    and the year tables; nothing of the case is written. The care rates of
//    the year table (2006-2023) are local to the computation: the case's own
//    `PVSatz` and `PVZuschlagSatz` stay as the year switch and the main
//    window set them, so opening the effects never changes a printed result.
//  - Each step runs for the case before and then for the case after the
//    modules, with the same rules; types follow the program (Currency for
//    money, Single rates, Int() as floor).
//  - A missing or invalid birth date (anything but a real calendar date
//    dd.mm.yyyy) gives "Kein Geburtsdatum angegeben!" and leaves the record
//    as it was; only `PersonalkostenAenderung` and `WerkzeuggeldGemerkt` are
//    refreshed, as on every click.
//  - A tax class outside 1..6, a year outside 1992..2026, a month outside
//    1..12 or an amount beyond the money range is refused with a German
//    message; the record stays as it was. Nothing throws.
#include <optional>
#include <string>

#include "platform/currency.h"
#include "rules/sv_tabellen.h"
#include "rules/vorsorgepauschale.h"

namespace mv::effects {

inline constexpr const char* kMeldungKeinGeburtsdatum = "Kein Geburtsdatum angegeben!";

// Everything the computation reads. Amounts are monthly unless said otherwise.
struct SVAuswirkungEingaben {
  // The results table and the employer view.
  Currency SVBruttoVorher;         // amount of row 8 "SV-pflichtiges Brutto:", before
  Currency SVBruttoNachher;        // ... after the modules
  Currency PersonalkostenVorher;   // amount of the employer row 19, before
  Currency PersonalkostenNachher;  // ... after
  Currency KGNettoVorher;          // nets that cap the sick pay (written by the results window)
  Currency KGNettoNachher;

  std::string KundeGeburtsdatum;  // as typed, "dd.mm.yyyy"; empty = not given

  // Period and region.
  int Jahrescode = 126;   // calculation year - 1900
  int EingabeJahr = 126;  // year code chosen in the main window (`EingabeJahrMonat(0)`)
  int RechenMonat = 1;
  int Neuland = 0;          // 0 west, 1 east
  int BundeslandIndex = 0;  // state within the region (east: 3 = Sachsen)

  // Tax.
  int SteuerklasseEingabe = 1;           // 1..6
  float Kinderfreibetraege = 0;          // 0 to 7 in halves
  double StFaktor = 1.0;                 // class-IV factor
  int BesondereTabelle = 0;              // 1 = special wage-tax table
  int KinderfreibetragJeElternteil = 0;  // per child and parent, per year, whole euros

  // Insurance.
  int Beschaeftigtenstatus = 0;  // 1 = "GS/GF (GGF)", not liable to social insurance
  int PVZuschlagPflicht = 0;     // 1 = childless care surcharge applies
  int PVKinderKennung = 0;       // care child code (0 childless)
  float RVSatz = 0;              // pension rate, both shares, %
  float AVSatz = 0;              // unemployment rate, both shares, %
  float PVSatz = 0;              // the case's care rate (used as is before 2006 and from 2024)
  float PVZuschlagSatz = 0;      // the case's care surcharge/discount, percentage points (likewise)

  Currency Werkzeuggeld;  // tool allowance

  // What the Vorsorgepauschale reads of the run (rates, ceilings, private
  // insurance). Its year, month and class are taken from the fields above:
  // the run computed the case's own.
  rules::VorsorgeEingaben vorsorge;
};

// The record: "Vorher" before the modules, "Nachher" after. Currency, euros.
struct SVAuswirkungsWerte {
  Currency SVEntgeltRVVorher;  // SV pay capped at the pension ceiling; 0 for status 1
  Currency SVEntgeltRVNachher;
  Currency SVBruttoMinderung;      // SVEntgeltRVVorher - SVEntgeltRVNachher
  Currency SVBruttoAenderung;      // row 8 before - row 8 after, uncapped
  Currency ALGBemessungTagVorher;  // daily assessment pay, cents
  Currency ALGBemessungTagNachher;
  Currency ALGLohnsteuerTagVorher;  // daily wage tax, cents
  Currency ALGLohnsteuerTagNachher;
  Currency ALGSoliTagVorher;  // daily solidarity surcharge, cents
  Currency ALGSoliTagNachher;
  Currency ALGLeistungsentgeltVorher;  // daily benefit pay, four decimals
  Currency ALGLeistungsentgeltNachher;
  Currency ALGZahlTagVorher;  // daily unemployment pay, cents
  Currency ALGZahlTagNachher;
  Currency ALGMinderungMonat;  // 30 x (ALGZahlTagVorher - ALGZahlTagNachher)
  Currency SVEntgeltKVVorher;  // SV pay capped at the health ceiling; 0 for status 1
  Currency SVEntgeltKVNachher;
  Currency KGNettoVorher;  // the nets as used (0 for status 1)
  Currency KGNettoNachher;
  Currency KGBrutto70Vorher;  // 70 % of SVEntgeltKV
  Currency KGBrutto70Nachher;
  Currency KGNetto90Vorher;  // 90 % of KGNetto
  Currency KGNetto90Nachher;
  Currency KGTagVorher;  // daily sick pay before contributions, cents
  Currency KGTagNachher;
  Currency KGAVTagVorher;  // daily unemployment contribution on it
  Currency KGAVTagNachher;
  Currency KGPVTagVorher;  // daily care contribution on it
  Currency KGPVTagNachher;
  Currency KGRVTagVorher;  // daily pension contribution on it
  Currency KGRVTagNachher;
  Currency KGZahlTagVorher;  // daily sick-pay payout
  Currency KGZahlTagNachher;
  Currency KGMinderungTag;  // KGZahlTagVorher - KGZahlTagNachher

  friend bool operator==(const SVAuswirkungsWerte&, const SVAuswirkungsWerte&) = default;
};

enum class SVAuswirkungStatus {
  Berechnet,         // the record is new
  KeinGeburtsdatum,  // the message, then the birth-date field; record unchanged
  Fehler,            // bad input; record unchanged, `meldung` says why
};

struct SVAuswirkungErgebnis {
  SVAuswirkungStatus status = SVAuswirkungStatus::Fehler;
  std::string meldung;       // empty when computed
  SVAuswirkungsWerte werte;  // the new record, or the previous one unchanged

  // Refreshed on every call.
  Currency PersonalkostenAenderung;  // employer row 19 after - before
  Currency WerkzeuggeldGemerkt;      // copy of the tool allowance for the statements

  // Only when computed.
  std::optional<Currency> SVBruttoNeuDruck;  // row 8 after, uncapped
  std::optional<double> StFaktor;            // the class-IV factor as the tariff left it (1.0 before 2010)

  // The care rates the sick-pay contributions used (never written to the case).
  float PVSatzVerwendet = 0;
  float PVZuschlagSatzVerwendet = 0;
  float PVAnteilAN = 0;  // employee care share P, %
};

// The whole computation. `bisher` is the record as it stands (before the first
// call all zero); `tabellen` the social-insurance year tables of the case.
SVAuswirkungErgebnis SVAuswirkungBerechnen(const SVAuswirkungEingaben& e, const rules::SVTabellen& tabellen,
                                           const SVAuswirkungsWerte& bisher = {});

// The daily unemployment pay of a daily benefit pay: 60 % (67 % with any
// child allowance) plus 0.0049, rounded half up to the cent (50.02 at 60 %
// gives 30.02).
Currency ALGZahlTag(Currency leistungsentgelt, float kinderfreibetraege);

// The allowances of the class table (yearly euros) the daily wage tax uses.
struct KlassenFreibetraege {
  Currency Werbungskosten;  // work-expense lump sum
  Currency Entlastung;      // relief for single parents
  Currency Sonderausgaben;  // special-expense lump sum
  Currency Kinder;          // child allowances (surcharge base only)
};
KlassenFreibetraege FreibetraegeDerKlasse(int steuerklasse, int jahrescode, int eingabeJahr, float kinderfreibetraege,
                                          int kinderfreibetragJeElternteil);

}  // namespace mv::effects
