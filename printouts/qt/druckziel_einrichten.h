#pragma once
// What every printout of the results window does before its job: a printer
// set up for the current target (the printer chosen, else the system's
// default, else a PDF file the user names).
//
// Policies:
//  - A printer chosen earlier that has gone since is reported, never
//    replaced silently by another one.
//  - Cancelling the PDF file dialog prints nothing and reports nothing.
//  - The PDF file dialog opens in the folder of cases (`Druckziel::pdfOrdner`),
//    the default one made for it, and proposes the job name as file name.
//  - A printer gets A4 portrait for the statements; the older form and the
//    effects reports take the paper the printer has set. A PDF is A4
//    portrait with a printable area 5 mm inside the sheet, as a usual office
//    printer has, so both give the same page.
#include <QPrinter>
#include <string>

#include "platform/ports.h"
#include "platform/qt/fensterhilfen.h"
#include "printouts/druckerauswahl.h"

namespace mv::printouts {

inline constexpr double kPdfRand = 5;  // mm on every side

// The PDF file dialog of `ziel` opens in its folder (see `Druckziel::pdfOrdner`),
// made when it is the default one.
void PdfOrdnerVorschlagen(FileDialogRequest& frage, const Druckziel& ziel);

// A4 portrait into the PDF file, at 600 dots per inch.
void PdfEinrichten(QPrinter& drucker, const std::string& datei);

// The text of the printer-problem message with its number and reason.
std::string Druckerproblemtext(long nummer, const std::string& beschreibung);

// The paper a printer is given.
enum class Papier { A4Hochformat, WieAmDrucker };

struct Druckereinrichtung {
  bool bereit = false;
  std::string fehler;  // German; empty with `bereit` false: the user cancelled
  long fehlernummer = 0;  // the failure's number and reason, as `fehler` names them
  std::string grund;
};

// Sets `drucker` up for the current target. `pdfTitel` is the title of the
// file dialog, `auftragsname` proposes the file name.
Druckereinrichtung DruckerEinrichten(QPrinter& drucker, const Druckziel& ziel, const PrinterList& liste,
                                     FileDialogs& dateien, const std::string& pdfTitel,
                                     const std::string& auftragsname, Papier papier = Papier::A4Hochformat);

}  // namespace mv::printouts
