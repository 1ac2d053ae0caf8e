#pragma once
// The calculator's income-profile file `Einkommensprofil` (".ein"): two
// records of 99 and 31 fields in the value-file notation of
// platform/value_file.h, Windows-1252 on disk. Older program versions wrote
// record 1 alone, cut after field 89, 80 or 59; the fields they have stand at
// the same positions.
//
// `Einkommensprofil` holds the fields under the names of the engine's and
// the calculator's variables (array elements keep their index). The engine's
// start-up and the main window's import map them; this file knows no window.
//
// Writing policies:
//  - Always the current layout; field 99 is the text "33", whatever the
//    profile read before held. Texts go between quotes with an apostrophe for
//    a double quote; a comment keeps its line breaks inside its quotes. An
//    empty Variant is nothing between two commas.
//  - The file is replaced through a temporary file; a failed write leaves the
//    old file and returns a German message. `DatenGeaendert` is the caller's.
//
// Reading policies:
//  - The values are taken in sequence, as the program's readers do. A file
//    of record 1 alone, or of record 1 and a shorter record 2, leaves the
//    fields it lacks at the values of `basis` (the caller's, e.g. those of the
//    reset); the fields the readers hold apart (year, solidarity rate,
//    voluntary-insurance variant, tax mode, flat-tax and constant rates, the
//    no-solidarity box, the version mark and record 2's add-on rate) become
//    0 or empty instead. The care child code of a file without it stays the
//    caller's: 0 would say childless, which such a file does not say.
//  - Field 60 decides the layout: a year code makes the file one of the
//    current layout, whatever its length (the 89- and 80-field files of older
//    versions hold one); a file without one and of fewer than 80 fields is the
//    59-field profile of 1998 (`Alt59`). An empty file or fewer than 59
//    fields is too short (`zuKurz`, the program's old-format message).
//  - Refused as a whole with a German message: a file with a NUL byte, a line
//    cut off without its line end, a record 1 of more than 99 values, a record
//    2 behind a record 1 of other than 99 values (every value would shift) or
//    of more than 31, and a number field that holds something other than a
//    number. The original read such files as far as they went and continued
//    with a mixture of old and new values.
//  - Every field read is stored, also those the appliers drop (record 1
//    fields 10 and 13, record 2 field 25); record 2 field 9 repeats field 8
//    and is read into the same element 0.
//  - The first field is also returned as read (`ProfilBrutto`), because the
//    engine's start-up judges a profile by the length of its text.
#include <array>
#include <filesystem>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

#include "fall/satzdatei.h"
#include "platform/atomic_file.h"
#include "platform/currency.h"
#include "platform/value_file.h"

namespace mv::fall {

// A Variant field: empty, a text or a number.
struct VariantWert {
  enum class Art { Leer, Text, Zahl };
  Art art = Art::Leer;
  std::string text;  // Art::Text
  double zahl = 0;   // Art::Zahl

  static VariantWert Text(std::string t) { return {Art::Text, std::move(t), 0}; }
  static VariantWert Zahl(double z) { return {Art::Zahl, {}, z}; }
  friend bool operator==(const VariantWert&, const VariantWert&) = default;
};

struct Einkommensprofil {
  // Record 1
  Currency Monatsbrutto;                    // 1 monthly gross pay
  float KinderfreibetragZahl = 0;           // 2 child allowances (0, 0.5, ...)
  int AktSteuerklasse = 0;                  // 3 tax class 1..6
  float KirchensteuerHebesatz = 0;          // 4 church-tax rate %, 0 = not liable
  float KappungSatz = 0;                    // 5 capping rate %
  float ProfilReserve6 = 0;                 // 6 carried
  int PVSachsen = 0;                        // 7 1 normal, 2 Saxony
  int ProfilReserve8 = 0;                   // 8 carried
  int Neuland = 0;                          // 9 0 old, 1 new federal states
  float BBGRente = 0;                       // 10 pension ceiling in effect (dropped on reading)
  int VWLEnthaltenWahl = 0;                 // 11 0 = employer's VWL share contained in the gross, 1 = on top
  int ProfilReserve12 = 0;                  // 12 carried
  float BBGKranken = 0;                     // 13 health ceiling in effect (dropped on reading)
  float RVSatz = 0;                         // 14 pension rate %
  float AVSatz = 0;                         // 15 unemployment rate %
  float PVSatz = 0;                         // 16 care rate % (both shares)
  float KVSatz = 0;                         // 17 general health rate %
  int ProfilReserve18 = 0;                  // 18 carried
  float GeringGrenze = 0;                   // 19 mini-job limit
  float EingetragenerFreibetrag = 0;        // 20 per year: allowance (+) or addition (-)
  float VWLGesamt = 0;                      // 21 capital-forming payments
  float VWLArbeitgeberAnteil = 0;           // 22 their employer share
  int BesondereTabelle = 0;                 // 23 0 general, 1 special table
  std::string ProfilReserve24;              // 24 carried
  float ErstattungKranken = 0;              // 25 employer subsidy to voluntary/private health insurance
  float FreiKVBeitrag = 0;                  // 26 voluntary/private health contribution
  int ProfilReserve27 = 0;                  // 27 carried
  std::string Kommentartext;                // 28 free comment, may hold line breaks
  std::array<int, 2> DruckUmfang{};         // 29 element 0: print extent 1..3
  int Alter64Erreicht = 0;                  // 30
  float Versorgungsbezuege = 0;             // 31
  int SVPflicht = 0;                        // 32 1 = social insurance applies
  std::string Briefkopf1;                   // 33 letterhead lines; the main window's import
  std::string Briefkopf2;                   // 34   takes line 2 as the employee's name
  int ProfilReserve35 = 0;                  // 35 carried
  float PrivatPVBeitrag = 0;                // 36
  float ErstattungPflege = 0;               // 37
  std::string ProfilID;                     // 38 number of the person
  float SteuerfreiAnteil = 0;               // 39
  float SVBrutto = 0;                       // 40
  float DVBeitrag = 0;                      // 41
  float GeldwerterVorteil = 0;              // 42 benefit in kind
  std::array<int, 2> DVSchalter{};          // 43 element 0, 48 element 1
  float KirchensteuersatzPauschal = 0;      // 44
  std::array<float, 3> NettoBeAbzug{};      // 45, 46, 58
  std::array<int, 2> PauschKirchensteuerPflicht{};  // 47 element 0
  std::string SteuerfreiName;               // 49
  std::string AbzugName1;                   // 50
  std::string AbzugName2;                   // 51
  int BundeslandIndex = 0;                  // 52 state within the region
  int ImmerIndividuell = 0;                 // 53
  std::string MonatText;                    // 54 read back into `MonatTextGelesen`
  std::string DruckZusatzzeile;             // 55
  int SVBruttoAbweichend = 0;               // 56
  std::string AbzugName3;                   // 57
  float EinmalzahlungMonat = 0;             // 59 one-off payment of the month
  int Jahrescode = 0;                       // 60 year - 1900 (92..126)
  float SoliSatz = 0;                       // 61
  int SVAutomatik = 0;                      // 62 0 = voluntary/private amounts entered individually
  int KonstanterSteuersatzModus = 0;        // 63
  VariantWert BerufsgenossenschaftSatz;     // 64
  VariantWert UmlageU1Satz;                 // 65
  VariantWert UmlageU2Satz;                 // 66
  int SVTageBisher = 0;                     // 67
  float SVBruttoBisherKV = 0;               // 68
  float SVBruttoBisherAV = 0;               // 69
  float SVBruttoBisherRV = 0;               // 70
  std::array<float, 2> VorjahresKVSatz{};   // 71 element 0
  float SteuerbruttoBisher = 0;             // 72
  float EinmalzahlungenBisher = 0;          // 73
  int RechenMonat = 0;                      // 74 month 1..12
  int Maerzklausel = 0;                     // 75
  int EinmalzahlungVariante = 0;            // 76
  int PauschSteuerSatz = 0;                 // 77 flat wage-tax rate %
  float KonstanterSteuersatz = 0;           // 78 fraction (0.14 = 14 %)
  int OhneSoli = 0;                         // 79
  int KnappschaftVersichert = 0;            // 80
  int MinijobSteuerart = 0;                 // 81
  int MinijobAbgabenart = 0;                // 82
  std::array<int, 2> MinijobSchalter{};     // 83, 84
  int BBGLaendergruppeKV = 0;               // 85
  int BBGLaendergruppeRV = 0;               // 86
  int BAVWeg = 0;                           // 87 0 none .. 4 Pensionsfonds
  int DVBegrenzungAn = 0;                   // 88
  int GleitzoneAnwenden = 0;                // 89 -1 = transition-zone rules applied
  int PVKindercode = 0;                     // 90 0 childless, else children under 25 + 1
  int DVNeuesRecht = 0;                     // 91
  float SteuerFrei2Betrag = 0;              // 92
  float Steuerfrei3Betrag = 0;              // 93
  std::array<int, 2> ZusatzSchalter{};      // 94 element 0
  int NurSteuerfreiKasse = 0;               // 95
  int NurSteuerfreiDV = 0;                  // 96
  float SVFrei3Betrag = 0;                  // 97
  float SVFrei2Betrag = 0;                  // 98
  std::string Formatkennung;                // 99 version mark as read ("33"; older files other or none)

  // Record 2
  int VersorgungsbeginnIndex = 0;           // 1
  int GeburtsjahrIndex = 0;                 // 2
  Currency SonderVersorgungsbezug;          // 3
  Currency ErsterVersorgungsbezug;          // 4
  std::array<Currency, 4> ProfilReserveWerteA{};  // 5..7 elements 0..2; 3 is never stored
  std::array<Currency, 4> ProfilReserveWerteB{};  // 8 and 9 element 0, 10, 11 elements 1, 2
  int ProfilReserveR2Nr12 = 0;              // 12
  int ProfilReserveR2Nr13 = 0;              // 13
  int InsolvenzumlageBefreit = 0;           // 14
  double FaktorKlasse4 = 0;                 // 15 class-IV factor
  int PrivatVersichert = 0;                 // 16
  double PKVGesamtBeitrag = 0;              // 17 private health and care premium
  int SVAbgeschaltet = 0;                   // 18
  int GleitzoneAltAktiv = 0;                // 19
  float KVZusatzSatz = 0;                   // 20 health add-on rate %
  std::string ProfilReserveR2Nr21;          // 21
  std::string VergleichName;                // 22
  int VergleichMerken = 0;                  // 23
  std::string VergleichUeberschrift;        // 24
  float KammerbeitragSatz = 0;              // 25 (dropped on reading)
  int AltersrentenBezug = 0;                // 26
  std::array<VariantWert, 31> ProfilWerteliste;  // 27..31: elements 24, 26, 27, 28, 29

  friend bool operator==(const Einkommensprofil&, const Einkommensprofil&) = default;
};

inline constexpr int kProfilFelderSatz1 = 99;
inline constexpr int kProfilFelderSatz2 = 31;
inline constexpr int kProfilFelderAeltesteFassung = 59;
inline constexpr std::string_view kProfilFormatkennung = "33";

enum class ProfilLayout {
  Aktuell,  // a year code in field 60: 99 + 31 fields, or fewer
  Alt89,    // record 1 alone, cut after field 89 (read as the current layout)
  Alt80,    // record 1 alone, cut after field 80 (read as the current layout)
  Alt59,    // no year: a profile of 1998
};

std::string ProfilText(const Einkommensprofil& profil);
FileResult ProfilSchreiben(const std::filesystem::path& dateiPfad, const Einkommensprofil& profil);

// A text of the profile that Windows-1252 cannot hold (it would be stored as "?").
struct NichtSpeicherbarerText {
  int satz = 1;  // record 1 or 2
  int nr = 0;    // item of that record
  std::string text;
};
std::vector<NichtSpeicherbarerText> NichtSpeicherbareTexte(const Einkommensprofil& profil);
// The name the user knows the item by, for the question before the save.
std::string ProfilFeldname(int satz, int nr);

struct ProfilGelesen {
  Lesestatus status = Lesestatus::NichtLesbar;
  std::string meldung;                    // German; empty when read
  std::optional<Einkommensprofil> profil; // only when read
  ProfilLayout layout = ProfilLayout::Aktuell;
  bool vollstaendig = false;              // all 99 + 31 fields were there
  bool zuKurz = false;                    // refused: empty, or fewer than 59 fields
  ValueItem ProfilBrutto;                 // field 1 as it stands in the file

  bool gelesen() const { return status == Lesestatus::Gelesen; }
};

ProfilGelesen ProfilAusText(std::string_view cp1252Bytes, std::string_view dateiname, const Einkommensprofil& basis);
ProfilGelesen ProfilLesen(const std::filesystem::path& dateiPfad, const Einkommensprofil& basis);

// ---------------------------------------------------------------------------
// What the main window's import takes from a profile that was read whole.

inline constexpr std::string_view kEinmalzahlungMeldung =
    "Import von Daten mit Einmalzahlungen nicht möglich! Einlesen der Daten wird abgebrochen!";
inline constexpr std::string_view kVor2009Meldung =
    "Berechnungen vor 2009 nicht möglich, es wird auf 2009 eingestellt!";

// The refusal of the import, checked before anything is applied: a one-off
// payment above 0, then a gross of 450 or less. Empty when the profile may be imported.
std::optional<std::string> ProfilImportAblehnung(const Einkommensprofil& profil);

// Base pay of the main window: a gross that contains the employer's VWL
// share is reduced by it (field 11 = 0), a gross with the share on top stays.
// Empty when the amounts leave the range of Currency.
std::optional<Currency> ProfilBasisentgelt(const Einkommensprofil& profil);
// Monthly tax allowance from the yearly one: Int((field 20 + 0.001) / 12),
// rounding down also below zero.
double ProfilFreibetragMonat(const Einkommensprofil& profil);
// Index of the year list (0 = 2009); years before 2009 are set to 2009 and
// `vor2009` tells the import to show kVor2009Meldung.
int ProfilJahrIndex(const Einkommensprofil& profil, bool& vor2009);
// Index of the child-allowance list: allowances × 2, to the nearest whole
// (ties to even); -1 (no entry) for a number beyond any list.
int ProfilKinderIndex(const Einkommensprofil& profil);

// The care boxes of the main window for a care-insurance child code: 0 is
// childless in every period (the childless surcharge box ticked); from July
// 2023 a parent's code n also fills the children box with n - 1.
struct PflegeKinderAnzeige {
  int PVP = 0;                    // 1 = childless surcharge ticked
  std::optional<int> KinderCmb;   // children under 25 counted for the discount
};
PflegeKinderAnzeige PflegeKinderAusKennung(int pvKinderKennung, int jahrescode, int rechenMonat);

}  // namespace mv::fall
