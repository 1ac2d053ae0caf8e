/*
 * Implements the page-model printer. Every font change goes through setSchrift, so the
 * Schriftmesser always measures with the font the next text run records. Each drawing call appends
 * a Linie, Bild or Textlauf to the Seite in call order. ZeilenweiseDrucken splits a text on line
 * breaks and prints each part through the base Print.
 */
#include "printouts/modellflaeche.h"

#include <stdexcept>
#include <string>

namespace mv::printouts {

Modellflaeche::Modellflaeche(Seite& seite, Schriftmesser& messer) : seite_(seite), messer_(messer) {
  // Sends the default font to the measurer at once, so widths taken before any setSchrift match
  // the recorded font.
  messer_.setSchrift(schrift_);
}

void Modellflaeche::setSchrift(const Schrift& schrift) {
  schrift_ = schrift;
  messer_.setSchrift(schrift_);
}

void Modellflaeche::setGroesse(double punkt) {
  // Copies the font and changes one attribute, so setSchrift keeps the measurer in step.
  Schrift s = schrift_;
  s.punkt = punkt;
  setSchrift(s);
}

void Modellflaeche::setFett(bool fett) {
  Schrift s = schrift_;
  s.fett = fett;
  setSchrift(s);
}

void Modellflaeche::setKursiv(bool kursiv) {
  Schrift s = schrift_;
  s.kursiv = kursiv;
  setSchrift(s);
}

void Modellflaeche::Line(double x1, double y1, double x2, double y2, int breitePunkte) {
  seite_.elemente.emplace_back(Linie{x1, y1, x2, y2, breitePunkte});
  setCurrentX(x2);
  setCurrentY(y2);
}

void Modellflaeche::PaintPicture(const std::string& quelle, double x, double y, double breite, double hoehe) {
  seite_.elemente.emplace_back(Bild{x, y, breite, hoehe, quelle});
}

double Modellflaeche::TextWidth(std::string_view text) const { return messer_.TextWidth(text); }

double Modellflaeche::TextHeight(std::string_view text) const { return messer_.TextHeight(text); }

void Modellflaeche::ZeichneText(double x, double y, std::string_view text) {
  if (text.empty()) return;
  // The run keeps its width as measured in the font set at this moment.
  seite_.elemente.emplace_back(Textlauf{x, y, std::string(text), schrift_, messer_.TextWidth(text)});
}

void Modellflaeche::NeueSeiteBeginnen() {
  throw std::logic_error("Ein Nachweis hat nur eine Seite");
}

void ZeilenweiseDrucken(Modellflaeche& p, double x, std::string_view text) {
  for (;;) {
    const std::size_t lf = text.find('\n');
    // With no break left, lf is npos and substr takes the rest. For example, "a\r\nb\n" prints
    // "a", "b" and an empty last part.
    std::string_view teil = text.substr(0, lf);
    if (!teil.empty() && teil.back() == '\r') teil.remove_suffix(1);
    p.setCurrentX(x);
    p.Print(teil);
    if (lf == std::string_view::npos) return;
    text.remove_prefix(lf + 1);
  }
}

}  // namespace mv::printouts
