#pragma once
// The calculator's result page on Qt: the print-options dialog, the page on
// a printer or into a PDF file, and the screen preview "Druckvorschau".
//
// Policies:
//  - The page is laid out with the metrics of the device it is painted on
//    (the printer, or the preview's picture at the screen's 96 dpi) and
//    painted by the statements' painter. A print whose layout failed is
//    never started, so no half page reaches the printer.
//  - A print failure (a printer that has gone, a job the printer refuses, a
//    file that cannot be written, a page step that fails) is shown as the
//    "Druckerproblem" box; nothing is silent.
//  - The preview composes the page afresh for the screen and shows one
//    message for all steps that failed in one run; the window opens anyway.
//    Its "&Drucken" closes it and leaves the printing to the caller, which
//    composes the printed page again.
#include <QDialog>
#include <QPrinter>
#include <functional>
#include <string>

#include "calculator/comparisons/berechnungsblatt.h"
#include "platform/ports.h"
#include "printouts/druckerauswahl.h"
#include "printouts/seite.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QLabel;
class QScrollArea;

namespace mv::rechner {

// "Druckoptionen": the extent, the bold style and the choice of preview
// (9), print (1) or nothing (0).
class DruckoptionenDialog : public QDialog {
 public:
  explicit DruckoptionenDialog(const Druckwahl& bisher, QWidget* eltern = nullptr);
  Druckwahl wahl() const;
  QPushButton* Vorschau() const { return vorschau_; }
  QPushButton* Drucken() const { return drucken_; }
  QCheckBox* Stil() const { return stil_; }
  QRadioButton* Umfang(int umfang) const { return umfang_[umfang - 1]; }

 private:
  int gewaehlt_ = 0;
  QPushButton* vorschau_;
  QPushButton* drucken_;
  QCheckBox* stil_;
  QRadioButton* umfang_[3];
};

// Lays the page out on the set-up printer and paints it; nullopt when it was
// printed, else the message to show.
std::optional<MessageRequest> BlattDruckenAuf(BlattRahmen& rahmen, QPrinter& drucker);

// The print command: on the current printer (the one chosen, else the
// system's default), or into a PDF file the user names when there is none;
// cancelling the file prints nothing and reports nothing. Failures are shown.
void BlattDrucken(BlattRahmen& rahmen, const printouts::Druckziel& ziel, const PrinterList& drucker,
                  FileDialogs& dateien, UserDialogs& dialoge);

// "E&xport": the printed page into a PDF file the user names; the file
// dialog opens where the printer target's PDFs go.
void BlattExportieren(BlattRahmen& rahmen, const printouts::Druckziel& ziel, FileDialogs& dateien,
                      UserDialogs& dialoge);

// The preview window with the page picture.
// The page is shown at a zoom the user chooses: a step between 25 and 400 %,
// the page's width or the whole page in the window (both kept as the window
// changes its size); "-" and "+" (Ctrl+- and Ctrl++) go a step down or up.
class BlattVorschauDialog : public QDialog {
 public:
  BlattVorschauDialog(const printouts::Seite& seite, bool vergroessert, QWidget* eltern = nullptr);
  bool druckenGewaehlt() const { return drucken_; }
  QPushButton* Command2() const { return knopfDrucken_; }   // "&Drucken"
  QPushButton* Command1() const { return knopfSchliessen_; } // "&Schließen"
  QLabel* printervor() const { return bild_; }
  QComboBox* Zoomwahl() const { return zoomwahl_; }
  QPushButton* Kleiner() const { return kleiner_; }
  QPushButton* Groesser() const { return groesser_; }
  QScrollArea* Flaeche() const { return flaeche_; }
  double zoom() const { return zoom_; }  // 1 = the page at the screen's 96 dpi

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  void ZoomWaehlen(int eintrag);
  void Stufe(int richtung);
  void Zeigen(double zoom);
  printouts::Seite seite_;
  bool drucken_ = false;
  double zoom_ = 1.0;
  QPushButton* knopfDrucken_;
  QPushButton* knopfSchliessen_;
  QPushButton* kleiner_;
  QPushButton* groesser_;
  QComboBox* zoomwahl_;
  QScrollArea* flaeche_;
  QLabel* bild_;
};

// Composes the page for the screen and shows it through `zeigen` (which runs
// it modally); true when the user asked for the printed page.
bool BlattVorschau(BlattRahmen& rahmen, UserDialogs& dialoge, bool vergroessert, QWidget* eltern,
                   const std::function<void(QDialog&)>& zeigen);

}  // namespace mv::rechner
