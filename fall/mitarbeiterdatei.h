#pragma once
// The employee import file `Mitarbeiterdatei` (".nla"): one record of 33
// values in the value-file notation of platform/value_file.h, Windows-1252,
// prepared by other programs (this system only reads it). Line ends separate
// values like commas; values after the 33rd are ignored.
//
// Reading policies:
//  - The file is read whole into `Mitarbeiterdatei` before anything is
//    applied. A file with fewer than 33 values, a number position that holds
//    no number (or one outside its type), or a NUL byte is refused with the
//    program's read-error message and changes nothing. The original stored
//    each value at once and went on after errors, so a refused or broken file
//    left half an employee in the case.
//  - An empty number position reads as 0, as the original's input did.
//  - The import checks the gross (MitarbeiterImportAblehnung) before it
//    applies any value; a refused employee leaves the case as it was.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "fall/satzdatei.h"
#include "platform/currency.h"

namespace mv::fall {

struct Mitarbeiterdatei {
  std::string AGFirma;              // 1 company name
  std::string AGStrasse;            // 2
  std::string AGHausNr;             // 3
  std::string AGPLZ;                // 4
  std::string AGOrt;                // 5
  std::string ANName;               // 6 surname
  std::string ANVorname;            // 7 first name
  std::string Anrede;               // 8 form of address; "Herr" gives `AnredeIndex` 1
  std::string ANStrasse;            // 9
  std::string ANHausNr;             // 10
  std::string ANPLZ;                // 11
  std::string ANOrt;                // 12
  std::string ANPersNr;             // 13 personnel number
  std::string ANEintritt;           // 14 date of entry
  std::string KundeGeburtsdatum;    // 15 date of birth
  std::string ANStaat;              // 16 country
  std::string MitarbeiterText17;    // 17 free text
  Currency Basisentgelt;            // 18 monthly gross pay
  int SteuerklasseEingabe = 0;      // 19 tax class 1..6
  float Kinderfreibetraege = 0;     // 20 child allowances (0, 0.5, ...)
  int PVZuschlagPflicht = 0;        // 21 1 = childless care surcharge applies (element 0 of the program's array)
  float KVZusatzbeitrag = 0;        // 22 health add-on rate %
  int Kirchensteuerpflicht = 0;     // 23 1 = church member
  int Bundeslandcode = 0;           // 24 0..16, see BundeslandAusCode
  std::string MitarbeiterText25;    // 25 free texts
  std::string MitarbeiterText26;    // 26
  std::string MitarbeiterText27;    // 27
  Currency Warengutschein;          // 28 goods voucher per month
  Currency WeitererBausteinBetrag;  // 29 further tax-free module per month
  int EssenScheckAktiv = 0;         // 30 1 = meal vouchers used
  Currency ErholungsbeihilfeJahr;   // 31 recreation aid per year
  Currency FixBarlohnminderung;     // 32 fixed pay reduction per month
  std::string BeginnEO;             // 33 free text

  friend bool operator==(const Mitarbeiterdatei&, const Mitarbeiterdatei&) = default;
};

inline constexpr int kMitarbeiterWerte = 33;

inline constexpr std::string_view kLesefehlerMeldung =
    "Beim Lesen ist ein Fehler aufgetreten! Werte richtig formatiert bzw. gewandelt?";

struct MitarbeiterGelesen {
  Lesestatus status = Lesestatus::NichtLesbar;
  std::string meldung;                         // German; empty when read
  std::optional<Mitarbeiterdatei> mitarbeiter; // only when read

  bool gelesen() const { return status == Lesestatus::Gelesen; }
};

MitarbeiterGelesen MitarbeiterdateiAusText(std::string_view cp1252Bytes);
MitarbeiterGelesen MitarbeiterdateiLesen(const std::filesystem::path& dateiPfad);

// kNiedriglohnMeldung for a gross of 450 or less; empty when the employee may be imported.
std::optional<std::string> MitarbeiterImportAblehnung(const Mitarbeiterdatei& mitarbeiter);

// Exactly "Herr" is 1; any other text, "herr" and "Herr " included, is 0.
int AnredeIndexAus(std::string_view anrede);

// Index of the child-allowance list: allowances × 2, to the nearest whole
// (ties to even); -1 (no entry) for a negative number or one beyond any list.
int KinderIndexAus(float kinderfreibetraege);

// Region and state of a federal-state code: 0..10 the old federal states
// (Baden-Württemberg .. Schleswig-Holstein), 11..16 the new ones (Berlin
// east .. Thüringen). Empty for any other code: region and state stay.
struct Bundeslandwahl {
  int Neuland = 0;
  int BundeslandIndex = 0;
  friend bool operator==(const Bundeslandwahl&, const Bundeslandwahl&) = default;
};
std::optional<Bundeslandwahl> BundeslandAusCode(int code);

}  // namespace mv::fall
