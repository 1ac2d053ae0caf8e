#pragma once
// The print command's statements on Qt: the employee or the employer
// statement on the chosen printer or into a PDF file.
//
// Policies:
//  - The page is laid out with the metrics of the very device it is painted
//    on; only a page that fits is painted, so a discarded pass never reaches
//    the printer and a failure leaves no half page.
//  - The job carries the print command's job name (the document name).
//  - The statements print on the current printer (the one chosen, else the
//    system's default). With the PDF entry chosen, or with no printer at all,
//    the user names a PDF file; cancelling prints nothing and reports nothing.
//  - A4 portrait. A PDF has a printable area 5 mm inside the sheet, as a
//    usual office printer has, so both give the same page.
//  - Failures come back as the message for the results window to show (the
//    statement's own texts); nothing is swallowed.
//  - The older personnel-cost form is printed by its own printer when one is
//    given.
#include <QPrinter>
#include <functional>
#include <string>

#include "platform/ports.h"
#include "printouts/druckerauswahl.h"
#include "printouts/qt/druckziel_einrichten.h"
#include "printouts/nachweis_daten.h"
#include "results/druckvorlage.h"
#include "results/ergebnis_dienste.h"

namespace mv::printouts {

struct Druckausgang {
  bool gedruckt = false;
  std::string fehler;
  int durchlaeufe = 0;
  double koerpergroesse = 0;
};

// Lays the statement out on `drucker` and prints it there. The printer is
// set up already (name or PDF file, A4); `hinweise` gets the message of a logo
// that cannot be read.
Druckausgang NachweisDrucken(const Nachweisdaten& daten, results::Ergebnisformular formular, QPrinter& drucker,
                             const std::string& auftragsname, UserDialogs& hinweise);

class NachweisDrucker : public results::ErgebnisDrucker {
 public:
  using Sammler = std::function<Nachweisdaten(const results::Druckvorlage&)>;
  NachweisDrucker(Druckziel& ziel, const PrinterList& drucker, FileDialogs& dateien, UserDialogs& dialoge,
                  Sammler sammeln, results::ErgebnisDrucker* altesFormular = nullptr);

  Ergebnis drucken(const results::Druckvorlage& vorlage, const results::Druckauftrag& auftrag) override;

 private:
  Druckziel& ziel_;
  const PrinterList& drucker_;
  FileDialogs& dateien_;
  UserDialogs& dialoge_;
  Sammler sammeln_;
  results::ErgebnisDrucker* altesFormular_;
};

}  // namespace mv::printouts
