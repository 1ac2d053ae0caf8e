#pragma once
// The page frame that the employee and the employer statement share: one A4
// page in millimetres with the header (company, date, logo, title), the
// personal block, the before/after table head, the row and rule primitives
// the bodies use, the small print and the footer, and the pass loop that
// shrinks the body until the page fits.
//
// Policies:
//  - Every pass lays the whole page out afresh into a page model; a pass
//    whose body ends below 260 mm is thrown away and the next one sets the
//    body 1 pt smaller. Only a page that fits is handed on for painting, so
//    nothing of a discarded pass reaches the printer.
//  - The loop stops at the smallest body size (1 pt unless the caller says
//    otherwise): a body that does not fit even then is a failure, reported
//    with the printer-failure message; so is any error while a pass runs (a
//    table text that is no amount, a year outside the tables). A failure
//    leaves no page.
//  - Positions follow the printer the statements were designed for: a
//    printed line moves the print position down by the font's line height,
//    value cells are right-aligned boxes ending W - 85 (before), W - 40
//    (after) or W - 120 (left personal values), their top rounded to whole
//    millimetres; W is the printable width of the device.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/currency.h"
#include "printouts/modellflaeche.h"
#include "printouts/schriftmesser.h"
#include "printouts/seite.h"
#include "rules/geldtext.h"

namespace mv::printouts {

// Layout constants of the page, millimetres.
inline constexpr double kLinkerRand = 20;
inline constexpr double kRegelEnde = 180;
inline constexpr double kKopfzeile = 8;
inline constexpr double kWertLinks = 50;
inline constexpr int kVorherAbstand = 85;   // before column ends at W - 85
inline constexpr int kNachherAbstand = 40;  // after column ends at W - 40
inline constexpr int kPersonLinksAbstand = 120;
inline constexpr double kPersonRechts = 98;
inline constexpr double kPersonGKVZweiWerte = 65;
inline constexpr double kPassgrenze = 260;
inline constexpr double kErsteKoerpergroesse = 10;
inline constexpr int kRegelPunkte = 4;

struct Programmversion {
  int major = 0;
  int minor = 0;
  int revision = 0;
};

// The version of this build.
Programmversion DieseVersion();

// What the frame prints besides the body.
struct Rahmendaten {
  std::string AGFirma;
  std::string Beratungsdatum;
  std::string Heute;  // today as "dd.mm.yyyy", for the header when Beratungsdatum is empty

  // The logo: printed only when a logo file is set, printing it is switched
  // on and the results window holds its picture.
  std::string LogoPfad;
  bool LogoGeladen = false;
  int Logodruck = 1;
  int Logomax = 36;                 // larger side, mm; 0 counts as 1
  float LogoSeitenverhaeltnis = 0;  // height / width

  std::string AbrechnungsMonatName;
  int EingabeJahr = 126;  // EingabeJahrMonat(0): year - 1900

  std::string AnredeText, ANVorname, ANName, KundeGeburtsdatum, ANPersNr;

  int FallSteuerklasse = 1;
  float Kinderfreibetraege = 0;
  double StFaktor = 1;
  float KirchensteuerHebesatz = 0;
  Currency StFreibetragMonat;

  int PKVPrivat = 0;
  int GKVZusatzNeuJa = 0;
  float KVZusatzbeitragAktuell = 0;
  float GKVZusatzNeu = 0;
  float KVZusatzbeitrag = 0;

  std::string KleinText;
  int Fussabstand = 280;
  std::string FensterDateiText;  // "[neu]" or "[file name]"
  Programmversion version;
  rules::Waehrungsanzeige waehrung;
};

// What differs between the statements.
struct Rahmenform {
  std::string titel;
  double kleindruckOben = 261;
  double fussOben = 282;
  // A line of the left personal column after the personnel number: nullopt
  // none, "" an empty line.
  std::optional<std::string> zusatzzeile;
  int kleinsteGroesse = 1;  // pt; the loop gives up below it
};

// A failure while a statement prints: the number and description of the
// message "Druckerfehler Nr. ...".
class Nachweisfehler : public std::runtime_error {
 public:
  Nachweisfehler(long nummer, const std::string& beschreibung)
      : std::runtime_error(beschreibung), nummer_(nummer) {}
  long nummer() const { return nummer_; }

 private:
  long nummer_;
};

inline constexpr long kFehlerTyp = 13;     // a text that is no amount
inline constexpr long kFehlerIndex = 9;    // a year or region outside the tables
inline constexpr long kFehlerGroesse = 380;  // no body size fits

// The primitives a statement body prints with. Values are the printed texts;
// nullopt leaves the column empty.
class Nachweiskoerper {
 public:
  virtual ~Nachweiskoerper() = default;
  // Caption at x (from the current print position), the values on its line.
  virtual void zeile(std::string_view beschriftung, const std::optional<std::string>& vorher,
                     const std::optional<std::string>& nachher, double x = kLinkerRand) = 0;
  // A rule 1 mm below the print position; the next row starts 2 mm below it.
  virtual void gruppenende() = 0;
  virtual void abstand(double millimeter) = 0;
  // Word-wrapped from x 20 to W - 20, starting at the print position.
  virtual void absatz(std::string_view text) = 0;
  // One line at x, not wrapped.
  virtual void textzeile(std::string_view text, double x = kLinkerRand) = 0;
  virtual void fett(bool an) = 0;
  virtual void kursiv(bool an) = 0;
  // Progress marker: the failure message names the last one passed.
  virtual void marke(int nummer) = 0;
  // The amount as a money text of the statement's currency.
  virtual std::string geld(Currency betrag) const = 0;
  virtual std::string geld(double betrag) const = 0;
};

using Koerperfunktion = std::function<void(Nachweiskoerper&)>;

struct Satzergebnis {
  bool passt = false;
  Seite seite;               // the page that fits, with small print and footer; empty on failure
  int durchlaeufe = 0;
  double koerpergroesse = 0; // body size of the last pass, pt
  std::string fehler;        // the failure message; empty when the page fits
};

// Lays the statement out, pass after pass, on a page of the given printable
// size (mm), measured with `messer`.
Satzergebnis NachweisSetzen(const Rahmendaten& daten, const Rahmenform& form, const Koerperfunktion& koerper,
                            Schriftmesser& messer, double seitenbreite, double seitenhoehe);

// "Druckerfehler Nr. ..." with the pass, section, print position and body size.
std::string Druckerfehlermeldung(long nummer, std::string_view beschreibung, int durchlauf, int abschnitt, double y,
                                 double koerpergroesse);

// The text after "Steuerklasse: ": 4/1,5/0,912, 3/0, 5.
std::string SteuerklassenText(int steuerklasse, float kinderfreibetraege, double faktor);

// The footer line.
std::string Fusszeile(const Rahmendaten& daten);

}  // namespace mv::printouts
