#pragma once
// The calculator's printed result page ("Berechnungsblatt"): its 60 text
// lines and the page model they are printed on.
//
// The lines are the calculator form's print-line table (`Druckzeilen` of
// `RechnerDaten`): head lines 0 to 12 (table, class, church tax, allowances,
// ceilings, rates, one-off history), the result block 13 to 42
// (`ZeilenEuro`), the extra line and the percentages 43 to 46, the comment
// 47 to 52 and the footer 53 to 58. The extents 2 and 3 re-pack the page
// with the comment on top; extent 3 puts the employer's personnel cost in
// place of most deductions (`Perszeilen`).
//
// Policies:
//  - Everything is read from the engine's last run and the case; nothing is
//    recalculated except what the page itself refreshes: the transition-zone
//    limit, the voluntary-insurance amounts and, for extent 3, the employer
//    side (each the engine's own computation on the same state, so the
//    result does not change).
//  - Amount lines are fixed-width text: the label left in 32 characters, one
//    blank, the amount right in 12, in a DM year with the euro column switched
//    on the euro amount right in 14; notes and markers follow the last
//    column. A longer label or amount is kept whole and pushes the line on.
//  - The page is laid out in millimetres from the top left of the printable
//    area: letterhead in Arial 12 bold, footer in Arial 6 from 260 mm (the
//    preview 275 mm), body in Courier New from the top margin + 10 mm; each
//    line moves down by its font's line height, and a line ending in CR LF
//    leaves one empty line after it. There is no fit test.
//  - The preview differs from the print where the screen page always did:
//    the footer at 275 mm, the health ceiling of 2020 in whole units, a
//    health rate of 0 from July 2005 followed by one blank instead of two.
//  - A step that fails (a panel text that is no amount, for instance) ends a
//    print before anything is painted; the preview leaves that step out,
//    goes on with the next one and reports the failures once per run.
//  - The lines of the "Lohnnebenkosten:" total show only what the lines above
//    them show: the working-time-account share counts in the plain page only
//    on that route, as the flat-tax line shows it.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/eingaben_zuruecksetzen.h"
#include "engine/einstellungen_laden.h"
#include "engine/lohn_formular.h"
#include "platform/ports.h"
#include "printouts/schriftmesser.h"
#include "printouts/seite.h"

namespace mv::rechner {

// Where the page goes: paper or the screen's preview.
enum class Blattausgabe { Druck, Vorschau };

// What the page is made of: the engine form after its last run, the
// calculator's own case data (letterhead, comment, extent, the line table)
// and the page settings of [Randeinstellung].
struct BlattRahmen {
  engine::LohnFormular& form;
  engine::RechnerDaten& daten;
  const engine::EngineEinstellungen& einstellungen;
  std::string DruckJahrZusatz;  // text after the year in the footer
  std::string Bezeichnung23;    // today's date as the calculator shows it
  bool Stil = false;            // the print options' first style: body lines bold
};

// What the print-options dialog leaves: the choice (9 preview, 1 print,
// 0 nothing), the first style option (body lines bold) and the extent 1..3.
struct Druckwahl {
  int wahl = 0;
  bool stil = false;
  int umfang = 1;
  friend bool operator==(const Druckwahl&, const Druckwahl&) = default;
};

// A failing step of the page: an error number and its German description.
struct BlattFehler : std::runtime_error {
  BlattFehler(long nummer, const std::string& beschreibung) : std::runtime_error(beschreibung), nummer(nummer) {}
  long nummer;
};

// The value right-aligned in five characters (a longer text whole).
std::string Spalte5(std::string_view text);

// The result block, lines 13 to 42; `euroSpalte` non-zero adds the euro column
// in a DM year. Throws BlattFehler for a panel text that is no amount; the
// lines written until then keep their new text.
void ZeilenEuro(engine::LohnFormular& form, engine::RechnerDaten& daten, int euroSpalte);

// The personnel-cost block of extent 3 on the re-packed page (lines 22 to
// 44); the employer side must have been computed for the current result.
void Perszeilen(engine::LohnFormular& form, engine::RechnerDaten& daten, int euroSpalte);

// The note before saving, printing and exporting while the wage tax shown is
// the one with the child allowances; nullopt when it is not due.
std::optional<MessageRequest> MassstabsteuerHinweis(const engine::LohnFall& fall);

struct Blattsatz {
  printouts::Seite seite;
  std::vector<BlattFehler> fehler;  // the failed steps; a print stops at the first
  bool vollstaendig() const { return fehler.empty(); }
};

// Composes the lines (into `daten.Druckzeilen`) and lays the page out on a
// printable area `breite` x `hoehe` (mm) measured by `messer`.
Blattsatz BerechnungsblattSetzen(BlattRahmen& rahmen, Blattausgabe ausgabe, printouts::Schriftmesser& messer,
                                 double breite, double hoehe);

// The message of a failed print ("Druckerproblem").
MessageRequest BlattDruckProblem(long nummer, std::string_view beschreibung);
// The message of a preview with failed steps.
MessageRequest VorschauProblem();

}  // namespace mv::rechner
