#pragma once
// The printer choice window `Form7` ("Druckerauswahl") as a headless model:
// the list of the system's printers with the current one preselected, OK to
// take the selection, and the return to the results window.
//
// Policies:
//  - The current printer is the one chosen in this window, else the system's
//    default printer; the statements print on it. Without either they print
//    into a PDF file the user names.
//  - The entries are the printers in the system's order, unsorted, so an
//    entry's index is the printer's index; the current printer is
//    preselected, with equal names the last match. A last entry "PDF-Datei"
//    lets the statements print into a PDF file the user names; it is
//    preselected when that is where they go now.
//  - Without any printer installed the window says so once, and the PDF
//    entry is preselected, the only one to choose.
//  - OK with nothing selected changes nothing; closing the window by its
//    close box keeps the current choice.
//  - The choice lasts for the program run and is not written to the
//    settings file.
//  - On closing, by OK or the close box, the results window is shown again
//    when it opened the dialog (`RueckkehrFenster` 3).
#include <functional>
#include <string>
#include <vector>

#include "platform/ports.h"

namespace mv::printouts {

inline constexpr const char* kDruckerauswahlTitel = "Druckerauswahl";
inline constexpr const char* kDruckerHinweis =
    "Bitte beachten Sie, dass der Drucker auf das Seitenformat DIN A4 eingestellt sein muss!";
inline constexpr const char* kPdfEintrag = "PDF-Datei";
inline constexpr const char* kKeinDrucker =
    "Es ist kein Drucker installiert. Die Nachweise können in eine PDF-Datei gedruckt werden.";

// The folder a PDF file dialog opens in: the folder of cases as it stands,
// and the default folder of cases, made by the first file into it.
struct PdfOrdner {
  std::string ordner;
  std::string falleordner;
};

// Where the statements print: a printer by its name, or a PDF file.
struct Druckziel {
  std::string drucker;  // "" = none chosen
  bool pdf = false;
  // Asked at each PDF, so that the dialog follows the folder of cases; unset:
  // the dialog's own start folder.
  std::function<PdfOrdner()> pdfOrdner{};
  friend bool operator==(const Druckziel& a, const Druckziel& b) { return a.drucker == b.drucker && a.pdf == b.pdf; }
};

// The printer the statements print on: the one chosen, else the system's
// default; "" when they go into a PDF file.
std::string AktuellerDrucker(const Druckziel& ziel, const PrinterList& drucker);

// The zoom of an enlarged dialog: (FensterMass + 5) / 4 when windows are
// enlarged (FensterGross -1) and the enlarged height fits the screen, else 1.
double DialogFaktor(int fensterGross, int fensterMass, int hoehe, int bildschirmHoehe);

class Druckerauswahl {
 public:
  // `ergebnisZeigen` shows the results window again.
  Druckerauswahl(const PrinterList& drucker, UserDialogs& dialoge, Druckziel& ziel, int rueckkehrFenster,
                 std::function<void()> ergebnisZeigen);

  void Form_Load();
  // "&OK": the selected entry becomes the target, then the window closes.
  void Command1_Click();
  // The window closes (by OK or its close box).
  void Form_Unload();

  const std::vector<std::string>& cmbPrinters() const { return eintraege_; }
  int ListIndex() const { return listIndex_; }
  void setListIndex(int index);
  bool okAktiv() const { return listIndex_ >= 0 && listIndex_ < static_cast<int>(eintraege_.size()); }
  bool geladen() const { return geladen_; }
  bool geschlossen() const { return geschlossen_; }

 private:
  const PrinterList& drucker_;
  UserDialogs& dialoge_;
  Druckziel& ziel_;
  int rueckkehrFenster_;
  std::function<void()> ergebnisZeigen_;
  std::vector<std::string> eintraege_;
  int druckerAnzahl_ = 0;
  int listIndex_ = -1;
  bool geladen_ = false;
  bool geschlossen_ = false;
};

}  // namespace mv::printouts
