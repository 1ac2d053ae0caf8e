#pragma once
// The older result form on Qt: laid out with the metrics of the device it is
// painted on, then painted in one pass and the job ended.
//
// Policies:
//  - It prints on the same target as the statements (the printer chosen,
//    else the system's default, else a PDF file the user names), on the
//    paper the printer has set: the positions are those of an A4 sheet and
//    are used as they are.
//  - A single picture that cannot be drawn is left out and the rest of the
//    page printed: the chart silently (it is the program's own drawing), an
//    unreadable logo with a hint naming the file.
//  - A job that cannot be started or that the printer does not take, and a
//    printer that has gone since it was chosen, are reported with the
//    printer-problem message; nothing fails silently.
#include <QPrinter>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ports.h"
#include "printouts/altes_formular.h"
#include "printouts/druckerauswahl.h"
#include "printouts/qt/nachweis_drucker.h"
#include "results/druckvorlage.h"
#include "results/ergebnis_dienste.h"

namespace mv::printouts {

// Lays the page out on `drucker` (set up already) and prints it there, with
// the chart from its PNG bytes (none when empty). `hinweise` gets the hint of
// a logo that cannot be read.
Druckausgang AltesFormularDrucken(const AltesFormularDaten& daten, const std::vector<std::uint8_t>& diagramm,
                                  QPrinter& drucker, const std::string& auftragsname, UserDialogs& hinweise);

class AltesFormularDrucker : public results::ErgebnisDrucker {
 public:
  using Sammler = std::function<AltesFormularDaten(const results::Druckvorlage&)>;
  AltesFormularDrucker(Druckziel& ziel, const PrinterList& drucker, FileDialogs& dateien, UserDialogs& dialoge,
                       Sammler sammeln);

  Ergebnis drucken(const results::Druckvorlage& vorlage, const results::Druckauftrag& auftrag) override;

 private:
  Druckziel& ziel_;
  const PrinterList& drucker_;
  FileDialogs& dateien_;
  UserDialogs& dialoge_;
  Sammler sammeln_;
};

}  // namespace mv::printouts
