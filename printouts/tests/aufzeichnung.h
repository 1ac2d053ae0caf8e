/*
 * Stands in for a statement body in tests. Each row is recorded with the bold and italic state in
 * force at the call. Rows, group ends, spacing, paragraphs and text lines also go as text into
 * ablauf, so tests can check both the rows and the order of the body's steps. Money is formatted
 * with a fixed Waehrungsanzeige, and Eur and Geld build matching expected values from text.
 */
#pragma once
// A statement body recorded as data: rows with caption, values, x and style,
// group ends ("---"), spaces, paragraphs and progress markers.
#include <optional>
#include <string>
#include <vector>

#include "printouts/nachweisrahmen.h"
#include "rules/geldtext.h"

namespace mv::printouts {

struct Aufzeichnung : Nachweiskoerper {
  struct Zeile {
    std::string beschriftung;
    std::optional<std::string> vorher, nachher;
    double x = 20;
    bool fett = false, kursiv = false;
  };
  std::vector<Zeile> zeilen;
  std::vector<std::string> ablauf;  // captions, "---", "abstand 2", "absatz: ...", "marke 4"
  std::vector<int> marken;
  bool istFett = false, istKursiv = false;
  rules::Waehrungsanzeige waehrung{126, 0};

  void zeile(std::string_view b, const std::optional<std::string>& v, const std::optional<std::string>& n,
             double x) override {
    // Style comes from istFett and istKursiv at the moment of the row, so fett and kursiv affect
    // only rows recorded after them.
    zeilen.push_back({std::string(b), v, n, x, istFett, istKursiv});
    ablauf.emplace_back(b);
  }
  void gruppenende() override { ablauf.emplace_back("---"); }
  // The spacing is cut toward zero: abstand(2.7) is recorded as "abstand 2".
  void abstand(double mm) override { ablauf.push_back("abstand " + std::to_string(static_cast<int>(mm))); }
  void absatz(std::string_view text) override { ablauf.push_back("absatz: " + std::string(text)); }
  void textzeile(std::string_view text, double) override { ablauf.push_back("zeile: " + std::string(text)); }
  void fett(bool an) override { istFett = an; }
  void kursiv(bool an) override { istKursiv = an; }
  // Markers go only into marken; nothing is added to ablauf.
  void marke(int n) override { marken.push_back(n); }
  std::string geld(Currency b) const override { return rules::BetragMitWaehrung(b, waehrung); }
  std::string geld(double b) const override { return rules::BetragMitWaehrung(b, waehrung); }

  std::vector<std::string> beschriftungen() const {
    std::vector<std::string> r;
    for (const Zeile& z : zeilen) r.push_back(z.beschriftung);
    return r;
  }
  // Returns the first row with that caption, or nullptr; anzahl tells whether the caption occurs
  // more than once.
  const Zeile* finde(const std::string& beschriftung) const {
    for (const Zeile& z : zeilen) {
      if (z.beschriftung == beschriftung) return &z;
    }
    return nullptr;
  }
  int anzahl(const std::string& beschriftung) const {
    int n = 0;
    for (const Zeile& z : zeilen) n += z.beschriftung == beschriftung ? 1 : 0;
    return n;
  }
};

// The parse result is dereferenced without a check, so the text must parse.
inline Currency Eur(const char* text) { return *Currency::parse(text); }
inline std::string Geld(const char* text) { return rules::BetragMitWaehrung(Eur(text), rules::Waehrungsanzeige{126, 0}); }

}  // namespace mv::printouts
