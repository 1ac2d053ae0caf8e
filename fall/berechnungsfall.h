#pragma once
// The calculation-case file `Berechnungsfalldatei` (".kvr"): one employee's
// earnings situation, the chosen benefit modules and the product settings
// that shaped the result, as 14 records of 14, 12, 10, 12, 12, 12, 18, 18,
// 20, 20, 20, 20, 20 and 20 items (228 in all) in the value-file notation of
// platform/value_file.h, Windows-1252 on disk.
//
// `Berechnungsfall` holds the 228 items under the names of the variables the
// writer takes them from (arrays of the program keep their element index).
// The windows map their variables and controls to it; this file knows no window.
//
// Writing policies:
//  - Items are written by their type: whole numbers as digits, Singles with
//    as many digits as read back exactly, Doubles with 15 significant digits,
//    money with up to four decimals and no trailing zeros, texts in quotes
//    with an apostrophe for a double quote (so every text reads back whole),
//    an empty money variable (`FallBasisEntgelt`, `FallVWLGesamt`,
//    `FallVWLAG`) as nothing between the commas.
//  - The five amount texts of the main window (items 6, 24 to 27) are written
//    as their amounts. Only a real unit at the end (" €", "  €", "EUR", " DM")
//    is cut before the conversion, so a text without unit keeps its last
//    digits; a text that is no amount is written as 0.
//  - The file is replaced through a temporary file; a failed write leaves the
//    old file as it was and returns a German message. The writer does not
//    touch `DatenGeaendert`: the save sequence clears it only after success.
//
// Reading policies:
//  - The reader never returns part of a case. A file that cannot be read, is
//    no text file, has fewer than 12 records, ends inside a record, or has a
//    record with more or fewer items than its line holds, or an item that is
//    no number where the case needs one, is refused as a whole with a German
//    message. Whole records from the 12th on may be missing: older versions
//    wrote fewer records, and the item rules give their defaults (below).
//    Anything after the 14th record is ignored.
//  - The result starts from the case as it stood before loading (`bisher`):
//    a direct item that a shorter file lacks keeps that value, as the
//    original reader did; temporaries get the default of their rule.
//  - The reader applies the rules of the item table that depend only on the
//    file, the previous values and the reading context: the defaults of
//    empty items, the limits (item 35, 46), the old forms (items 6, 24 to 27,
//    176), the derived totals (178, 179), the settings carried in the case
//    (208 only when empty) and the values it never takes (210).
//    What the loading sequence itself does stays there: today's date in
//    `Beratungsdatum`, the amounts behind the number texts (items 13, 14, 30,
//    33), `RentMinSatz`, `UniSexFrau`, `PVKinderKennung` into the care boxes,
//    and every write into a window.
#include <array>
#include <bitset>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fall/satzdatei.h"
#include "platform/atomic_file.h"
#include "platform/currency.h"
#include "rules/geldtext.h"

namespace mv::fall {

struct Berechnungsfall {
  // Record 1
  std::string ANName;                        // 1 surname
  int FallMonatIndex = 0;                    // 2 calculation month, list index 0..11
  int FallJahrIndex = 0;                     // 3 calculation year, list index, 0 = 2009
  std::optional<Currency> FallBasisEntgelt;  // 4 monthly base pay; empty = never handed over
  int AGHonDigiEM = 0;                       // 5 setting: fee per digital meal token applies
  std::string FallFreibetragText;            // 6 monthly tax allowance as the field shows it ("100,00 €")
  int FallSteuerklasseIndex = 0;             // 7 tax class, list index, 0 = class I
  int FallKinderfreibetragIndex = 0;         // 8 child allowances × 2
  int FallKirchensteuer = 0;                 // 9 1 = liable to church tax
  int FallStatusIndex = 0;                   // 10 0 employee, 1 managing partner, 2 apprentice
  int PVKinderKennung = 0;                   // 11 0 childless, n = parent with n - 1 children counted
  Currency DigiEMGebuehr;                    // 12 setting: fee per digital meal token
  std::optional<Currency> FallVWLGesamt;     // 13 capital-forming payments, total
  std::optional<Currency> FallVWLAG;         // 14 their employer share
  // Record 2
  int BAValtWeg = 0;                         // 15 route of an existing company pension, -1 none
  Currency BAValtGesamt;                     // 16 its monthly payment
  Currency BAValtAGZuschuss;                 // 17 the employer's subsidy to it
  int FallAGPauschsteuer = 0;                // 18 1 = employer takes over the flat taxes
  std::string FallReserve19;                 // 19 reserve
  int Neuland = 0;                           // 20 0 old, 1 new federal states
  int BundeslandIndex = 0;                   // 21 state within the region's list
  int FallKVIndividuell = 0;                 // 22 1 = private contributions entered individually
  int FallKVImmer = 0;                       // 23 state of "immer"
  std::string FallPKVGesamtText;             // 24 private health insurance, total (field text)
  std::string FallPKVErstattText;            // 25 its employer refund (field text)
  std::string FallPPVGesamtText;             // 26 private care insurance, total (field text)
  // Record 3
  std::string FallPPVErstattText;            // 27 its employer refund (field text)
  int VWLInBAV = 0;                          // 28 1 = VWL paid into the company pension
  int EntgeltumwandlungAktiv = 0;            // 29 1 = the employee converts pay
  std::string FallANUmwandlungText;          // 30 conversion per month, German number text
  int Bruttoverzicht = 0;                    // 31 0 net waiver, else gross waiver
  double AGZuschussProzentFall = 0;          // 32 subsidy percentage of the last calculation
  std::string FallAGZuschussText;            // 33 fixed employer subsidy per month, German number text
  int AGZuschussAktiv = 0;                   // 34 1 = the employer pays a subsidy
  int BAVDurchfuehrungsweg = 0;              // 35 route of the new company pension, -1 none
  int BRSGBegrenzung = 0;                    // 36 1 = subsidy limited to the statutory minimum
  // Record 4
  int DigitaleEssensmarke = 0;               // 37 1 = meal vouchers as digital tokens
  float GeldwerterVorteilEingabe = 0;        // 38 benefit in kind per month; read into `GeldwerterVorteil`
  float AGZuschussProzent = 0;               // 39 employer subsidy, % of the conversion
  Currency Warengutschein;                   // 40 goods or fuel voucher per month
  Currency Garagengeld;                      // 41
  Currency Kinderbetreuung;                  // 42
  Currency Werkzeuggeld;                     // 43
  Currency Handykosten;                      // 44
  int FallReserve45 = 0;                     // 45 reserve
  int VerpflMehrZus = 0;                     // 46 setting: travel meals paid on top
  float MiLoWochenstunden = 0;               // 47 weekly hours of the minimum-wage check
  Currency Internetpauschale;                // 48
  // Record 5
  float GKVZusatzNeu = 0;                    // 49 add-on rate of a new statutory insurer, %
  int GKVZusatzNeuJa = 0;                    // 50
  std::string GKVNeuName;                    // 51
  std::string ALVVersicherer;                // 52 insurer of the private unemployment cover
  std::string KTGVersicherer;                // 53 insurer of the private sick-day cover
  int FallReserve54 = 0;                     // 54 reserve
  int Kindergeldberechtigte = 0;             // 55 children entitled to child benefit
  std::string AGFirma;                       // 56 employer's company name
  std::array<Currency, 2> ZuschlagSteuerpflichtig{};  // 57, 58 taxable pay supplements
  Currency TarifEntgelt;                     // 59 tariff-bound pay
  std::array<std::string, 2> ZuschlagSteuerName;     // 60, 61
  // Record 6 (from item 61)
  Currency WeitererBausteinBetrag;           // 62 renamable further tax-free module
  std::array<Currency, 2> ZuschlagPauschal{};         // 63, 64 flat-taxed pay supplements
  std::array<std::string, 2> ZuschlagPauschName;     // 65, 66
  std::array<int, 2> ZuschlagPauschalAGTraegt{};      // 67, 68 1 = employer bears the flat tax
  std::array<int, 2> ZuschlagPauschSatz{};            // 69, 70 0 "15%", 1 "20%", 2 "25%", 3 "30%"
  std::array<Currency, 2> ZuschlagSteuerfrei{};       // 71, 72 tax-free pay supplements
  // Record 7
  std::array<std::string, 2> ZuschlagFreiName;       // 73, 74
  Currency SonstigeBeAbzuege;                // 75 other additions or deductions after tax
  Currency WertkontoAN;                      // 76
  Currency Lohnerhoehung;                    // 77
  std::string ANEintritt;                    // 78 entry date as typed
  std::string KundeGeburtsdatum;             // 79 birth date as typed
  int PKVPrivat = 0;                         // 80 1 = privately health-insured
  double StFaktor = 0;                       // 81 class-IV factor
  double PKVPVGesamt = 0;                    // 82 private health and care contribution, total
  int EssenScheckAktiv = 0;                  // 83
  int EssenArt = 0;                          // 84 index of the meal-provision option
  int InternetPauschAG = 0;                  // 85 flat-tax bearers of the modules:
  int InternetPauschAN = 0;                  // 86   AG the employer, AN the employee
  int EntfernungAGPauschal = 0;              // 87
  int EntfernungANPauschal = 0;              // 88
  int EssenPauschAG = 0;                     // 89
  int EssenPauschAN = 0;                     // 90
  // Record 8
  std::array<int, 2> SteuerNT{};             // 91, 92 not-tariff-bound marks of the supplements
  std::array<int, 2> PauschNT{};             // 93, 94
  std::array<int, 2> ZustfreiNT{};           // 95, 96
  std::string Baustein4Name;                 // 97 caption of the fourth module
  Currency GruppenunfallBetrag;              // 98
  int EntfernungKm = 0;                      // 99 one-way commuting distance, km
  int AnredeIndex = 0;                       // 100 0 "Frau", 1 "Herr"
  float ZinsSpar = 0;                        // 101 interest while saving, %
  float BAVRentenZins = 0;                   // 102 interest of the annuity, %
  int RentenbeginnAb60 = 0;                  // 103 pension start age - 60
  std::string ANPersNr;                      // 104 personnel number
  int RentMinIndex = 0;                      // 105 pension reduction, list index (0.25 % steps)
  std::string SonstBausteinName;             // 106 caption of the further tax-free module
  Currency HaushaltBetragEingabe;            // 107 household-electricity amount as entered
  std::string HaushaltsstromName;            // 108
  // Record 9
  Currency FixBarlohnminderung;              // 109
  Currency KTGAGAnteil;                      // 110 employer share of the sick-day cover premium
  int AGHonorar = 0;                         // 111 setting: employer cost per module applies
  Currency AGBaustein;                       // 112 setting: employer cost per module
  int TageEssen = 0;                         // 113 setting: meal-voucher days per month
  Currency EssScheckServ;                    // 114 setting: service fee per voucher
  int Tagekm = 0;                            // 115 setting: commuting days per month
  int EssenPauZus = 0;                       // 116 settings: modules paid on top
  int EntfernZus = 0;                        // 117
  int InternetZus = 0;                       // 118
  int KiBetreuZus = 0;                       // 119
  std::string KfZMarke;                      // 120 form-page data
  std::string Kinderzahl;                    // 121
  std::string DatumAV;                       // 122
  std::string HandyHersteller;               // 123
  Currency ALVANAnteil;                      // 124 employee part of the unemployment cover premium
  Currency WertkontoAG;                      // 125
  float SVAGSatzVorgabe = 0;                 // 126
  std::string FallReserve127;                // 127 reserve
  std::string FallReserve128;                // 128 reserve
  // Record 10
  std::string ANVorname;                     // 129 first name
  int AGHonMA = 0;                           // 130 setting: employer cost per employee applies
  Currency AGMitarbeiter;                    // 131 setting: employer cost per employee
  int BGzeigen = 0;                          // 132 setting
  float BGSatz = 0;                          // 133 setting: accident-insurance rate, %
  Currency FallAltbetrag1;                   // 134 reserve amount
  Currency FallAltbetrag2;                   // 135 reserve amount
  float ScheckProzente = 0;                  // 136 setting: percentage fee on meal vouchers
  std::string AGGesellschaft;                // 137
  std::string ANHausNr;                      // 138
  std::string AGHausNr;                      // 139
  std::array<int, 2> Fernfahrer{};           // 140 element 0: 1 = long-distance driver
  Currency KTGANAnteil;                      // 141
  Currency KTGLeistung;                      // 142 daily benefit
  Currency ALVLeistung;                      // 143 monthly benefit
  Currency AGVWLAnspruch;                    // 144
  std::string SpeichDatum;                   // 145 "YYMMDD"
  float LohnErhProzent = 0;                  // 146
  int LohnErhAlsProzent = 0;                 // 147
  int GleitAufstocken = 0;                   // 148 setting
  // Record 11
  std::string Druckort;                      // 149
  std::string Beratungsdatum;                // 150 the loading sequence puts today's date here
  std::string ANPLZ;                         // 151
  std::string AGPLZ;                         // 152
  std::string AGOrt;                         // 153
  std::string ANOrt;                         // 154
  std::string AGStrasse;                     // 155
  std::string ANStrasse;                     // 156
  std::string KfZKennung;                    // 157
  std::string KfZTyp;                        // 158
  std::string MitarbeiterText27;             // 159 texts of the employee file
  std::string MitarbeiterText26;             // 160
  std::string MitarbeiterText25;             // 161
  std::string BeginnEO;                      // 162
  std::string HandyTyp;                      // 163
  std::string FallReserve164;                // 164 reserve
  float Barlohnplus = 0;                     // 165 setting
  Currency Barlohnmin;                       // 166 setting
  Currency Aufkappung;                       // 167 setting
  int GleitzoneAlt = 0;                      // 168 setting
  // Record 12
  int BKVAktiv = 0;                          // 169
  std::string BKVTarifName;                  // 170
  Currency BKVGesamtbeitrag;                 // 171
  Currency BKVAGBeitrag;                     // 172
  int BKVVerrechnungsArt = 0;                // 173 0..2
  float KVZusatzbeitrag = 0;                 // 174 health add-on rate, %
  float BKVPauschalProzent = 0;              // 175
  int FallAltKennung = 0;                    // 176 reserve flag
  std::string FallReserve177;                // 177 reserve
  Currency KTGBeitragGesamt;                 // 178
  Currency ALVBeitragGesamt;                 // 179
  Currency ALVAGAnteil;                      // 180
  int ALVAktiv = 0;                          // 181
  int KTGAktiv = 0;                          // 182
  int AGZuschussAufVWL = 0;                  // 183
  Currency Handypreis;                       // 184
  int FallReserve185 = 0;                    // 185 reserve
  int FallReserve186 = 0;                    // 186 reserve
  int UniSexMann = 0;                        // 187 setting: share of men, %
  int FallReserve188 = 0;                    // 188 reserve
  // Record 13
  std::array<Currency, 3> Handyrechnung{};   // 189..191 phone bills of the last three months
  int HandyAusRechnungen = 0;                // 192
  int WarenZus = 0;                          // 193 settings: modules paid on top
  int GarageZus = 0;                         // 194
  int HandyZus = 0;                          // 195
  int WerkzeugZus = 0;                       // 196
  int StromZus = 0;                          // 197
  int EssenSachZus = 0;                      // 198
  int WerbeZus = 0;                          // 199
  std::string FallReserve200;                // 200 reserve
  std::string FallReserve201;                // 201 reserve
  int ErholungPauschAG = 0;                  // 202
  int ErholungPauschAN = 0;                  // 203
  Currency ErholungsbeihilfeJahr;            // 204 per year
  int BuchungsmonatIndex = 0;                // 205
  std::string ANStaat;                       // 206
  std::string MitarbeiterText17;             // 207
  int PKircheVoll = 0;                       // 208 setting
  // Record 14
  float AGZielvektor = 0;                    // 209 setting
  Currency PersonalkostenAenderungStart;     // 210 written, never taken on reading
  int JobticketModus = 0;                    // 211
  Currency JobticketBetrag;                  // 212
  std::string FallReserve213;                // 213 reserve
  int CardKosten = 0;                        // 214 setting
  Currency CardKostenwert;                   // 215 setting
  std::string FallReserve216;                // 216 reserve
  std::string FallReserve217;                // 217 reserve
  std::string FallWahlText;                  // 218 reserve text
  Currency AGZuEssen;                        // 219 setting: employer subsidy per meal voucher
  std::string Warengutscheinname;            // 220 caption of the goods-voucher module
  float WerbeKm = 0;                         // 221 advertising kilometres per year
  int VerpflTagePauschal = 0;                // 222
  int VerpflTageFrei = 0;                    // 223
  int VerpflPauschalAktiv = 0;               // 224
  int VerpflFreiAktiv = 0;                   // 225
  int VerpflPauschWer = 0;                   // 226
  // 227 is the version text of the writing program, see Versionstext()
  Currency VMATagessatz;                     // 228 daily amount of the additional-meal-expenses module

  friend bool operator==(const Berechnungsfall&, const Berechnungsfall&) = default;
};

inline constexpr int kFallSaetze = 14;
inline constexpr int kFallWerte = 228;
// Items per record, in file order.
inline constexpr std::array<int, kFallSaetze> kFallSatzlaengen{14, 12, 10, 12, 12, 12, 18, 18, 20, 20, 20, 20, 20, 20};
// Files of older versions end after their 12th or 13th record.
inline constexpr int kFallMindestSaetze = 12;

// Item 227: "major.minor.rrr", the revision with at least three digits, as
// the about box shows it.
std::string Versionstext(int major, int minor, int revision);

// The amount of a field text that shows a money amount: blanks and a unit at
// the end (€, EUR, DM) are cut, the rest is read with German separators. An
// empty text or one that is no amount gives 0.
Currency BetragAusFeldtext(std::string_view feldtext);

// The file's bytes (Windows-1252, CR LF).
std::string BerechnungsfallText(const Berechnungsfall& fall, std::string_view versionstext);
// Replaces the file at `dateiPfad` atomically.
// The text items the code page of the file cannot hold whole (the writer
// would put "?" for those characters, as in "Dvo?ák"): item number and
// text, in item order.
std::vector<std::pair<int, std::string>> NichtSpeicherbareTexte(const Berechnungsfall& fall);

FileResult BerechnungsfallSchreiben(const std::filesystem::path& dateiPfad, const Berechnungsfall& fall,
                                    std::string_view versionstext);

// What the reader needs beyond the file and the previous case.
struct FallLeseumfeld {
  rules::Waehrungsanzeige anzeige;  // unit of the amount texts (items 6, 24 to 27)
  float BAVprozente = 0;            // settings that replace 0 in items 101 and 102
  float BAVRenteProz = 0;
  bool BAVWegBegrenzen = true;      // item 35 above 3 becomes 3 (not in edition 3)
};

struct FallGelesen {
  Lesestatus status = Lesestatus::NichtLesbar;
  std::string meldung;                   // German text for a message box; empty when read
  std::optional<Berechnungsfall> fall;   // only when read
  int saetze = 0;                        // records the file held (12..14) when read
  std::bitset<kFallWerte + 1> leer;      // [nr]: item nr was empty or absent

  bool gelesen() const { return status == Lesestatus::Gelesen; }
  // The loading sequence needs this where an empty item shows differently
  // from 0 (item 55 leaves its box empty).
  bool leerOderFehlt(int nr) const { return leer.test(static_cast<std::size_t>(nr)); }
};

FallGelesen BerechnungsfallAusText(std::string_view cp1252Bytes, std::string_view dateiname,
                                   const Berechnungsfall& bisher, const FallLeseumfeld& umfeld);
FallGelesen BerechnungsfallLesen(const std::filesystem::path& dateiPfad, const Berechnungsfall& bisher,
                                 const FallLeseumfeld& umfeld);

// The file name the save dialog proposes (without extension): with
// `DateiNameVorgabe` 1 the surname, a comma, the first name and the birth
// date, or with `DateiNameDatum` not 0 surname, first name and `SpeichDatum`
// joined by "_"; empty when all three personal fields are empty. The result
// is a plain file name (DateinameBereinigen).
std::string DateinamenVorschlag(const Berechnungsfall& fall, int DateiNameVorgabe, int DateiNameDatum);

// A text built from person data made into a plain file name: path separators,
// the characters Windows forbids in names and control characters become "_",
// ".." shrinks to ".", leading and trailing blanks and dots go (a leading dot
// would hide the file, a trailing one is dropped by Windows).
std::string DateinameBereinigen(std::string_view name);

// The parts of a print job's name made from person data: a name with its
// first three blanks as "_" (a fourth stays), and a birth date "dd.mm.yyyy"
// with its points (characters 3 and 6) as "_".
std::string AuftragsNamensteil(std::string name);
std::string AuftragsGeburtsdatum(std::string_view datum);

}  // namespace mv::fall
