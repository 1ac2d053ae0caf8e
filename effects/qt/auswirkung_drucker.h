#pragma once
// The effects window's reports on Qt: laid out with the metrics of the
// device they go to and painted there by the printouts' page painter.
//
// Policies:
//  - The report goes straight to the current printer (the one chosen for the
//    program run, else the system's default), on the paper the printer has
//    set: no preview and no printer choice. Without any printer, or with the
//    PDF entry chosen, the user names a PDF file (A4 portrait); cancelling
//    that prints nothing and reports nothing.
//  - A failure is never silent: a printer that has gone since it was chosen,
//    a job that cannot be begun and a job the printer refuses come back as
//    the printer-problem message. A logo that cannot be read is left out with
//    a note; the rest of the page prints.
//  - The hourglass shows while the page is laid out and painted; pending
//    window events run once before the job and once after it, but not the
//    user's input, which waits until the print handler has returned (a
//    click that closed the effects window in between would pull the window
//    from under its own handler).
#include <QPrinter>
#include <string>

#include "effects/auswirkung_bericht.h"
#include "platform/ports.h"
#include "printouts/druckerauswahl.h"
#include "printouts/qt/nachweis_drucker.h"

namespace mv::effects {

// Lays the report out on the set-up `drucker` and prints it there; `hinweise`
// gets the note of a logo that cannot be read.
printouts::Druckausgang AuswirkungDrucken(const AuswirkungBerichtDaten& d, Auswirkungsbericht art, QPrinter& drucker,
                                          const std::string& auftragsname, UserDialogs& hinweise);

class AuswirkungDrucker {
 public:
  AuswirkungDrucker(printouts::Druckziel& ziel, const PrinterList& drucker, FileDialogs& dateien,
                    UserDialogs& dialoge);

  // "" when the report printed or the user cancelled; else the message.
  std::string drucken(const AuswirkungBerichtDaten& d, Auswirkungsbericht art, const std::string& auftragsname);

 private:
  printouts::Druckziel& ziel_;
  const PrinterList& drucker_;
  FileDialogs& dateien_;
  UserDialogs& dialoge_;
};

}  // namespace mv::effects
