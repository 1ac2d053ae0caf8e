#pragma once
// A printer that prints into a page model: the print position, the current
// font and the printable area behave as the statements expect of a printer
// in millimetres, but every text, rule and picture lands in a `Seite`.
// Word-wrapped blocks go through `TextblockDrucken` on it like on a printer.
//
// Policies:
//  - Sizes come from the `Schriftmesser`, so the model measures with the
//    metrics of the device the page will be painted on.
//  - Empty texts move the print position but leave no text run.
//  - The page is one sheet: a block that would need a new page is an error of
//    the caller (the statements allow no page breaks).
#include <string_view>

#include "platform/textblock.h"
#include "printouts/schriftmesser.h"
#include "printouts/seite.h"

namespace mv::printouts {

class Modellflaeche : public Druckflaeche {
 public:
  Modellflaeche(Seite& seite, Schriftmesser& messer);

  void setSchrift(const Schrift& schrift);
  const Schrift& schrift() const { return schrift_; }
  void setGroesse(double punkt);
  void setFett(bool fett);
  void setKursiv(bool kursiv);

  // A line from (x1, y1) to (x2, y2); the print position ends on its end point.
  void Line(double x1, double y1, double x2, double y2, int breitePunkte);
  // A picture into a rectangle; the print position stays.
  void PaintPicture(const std::string& quelle, double x, double y, double breite, double hoehe);

  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  double ScaleWidth() const override { return seite_.breite; }
  double ScaleHeight() const override { return seite_.hoehe; }

 protected:
  void ZeichneText(double x, double y, std::string_view text) override;
  void NeueSeiteBeginnen() override;

 private:
  Seite& seite_;
  Schriftmesser& messer_;
  Schrift schrift_;
};

// Prints a text at x, one line per part between line breaks (CR LF or LF),
// so a trailing break leaves an empty line.
void ZeilenweiseDrucken(Modellflaeche& p, double x, std::string_view text);

}  // namespace mv::printouts
