#pragma once
// The five detail windows of the effects window as rows of text: what each
// window shows, built headless so the dialogs only lay the texts out.
//
// Policies:
//  - Amounts are money texts of the program (`BetragMitWaehrung`); the
//    monthly payouts are exactly 30 times the daily ones.
//  - The pension-gap window computes with its own point value 40.79 and
//    average pay 51944; it never reads the effects window's constants.
//  - The texts keep their wording exactly, typos included ("ergilbt", two
//    blanks in "zukünftigen  Jahren"): advisers compare them with earlier
//    printouts.
#include <string>
#include <vector>

#include "effects/sv_auswirkung.h"
#include "rules/geldtext.h"

namespace mv::effects {

struct DetailZeile {
  std::string beschriftung;
  std::string vorher;   // empty for a caption line without values
  std::string nachher;
};

struct Detailfenster {
  std::string titel;         // title bar
  std::string ueberschrift;  // heading (Verdana)
  std::string text;          // explanation under it
  std::vector<DetailZeile> zeilen;
  std::vector<std::string> hinweise;  // further lines under the rows
};

// "Arbeitslosengeld I" (`ALGZeigfenster`).
Detailfenster ALGZeilen(const SVAuswirkungsWerte& w, float kinderfreibetraege, const rules::Waehrungsanzeige& a);
// "Krankengeld" (`KrankenFenster`).
Detailfenster KrankenZeilen(const SVAuswirkungsWerte& w, const rules::Waehrungsanzeige& a);
// "Kapitalbildung in der BAV" (`Kapitalfenster`): text, formula, legend.
Detailfenster KapitalZeilen();
inline constexpr const char* kKapitalFormel = "Kₙ = r · (12 / (q − 1) + 6,5) · (qⁿ − 1)";
// "BAV-Rente" (`RentenFenster`): text, note and the unisex line.
Detailfenster RentenZeilen(int uniSexMann, int uniSexFrau);

// "Rentenlücke" (`RentLücke`).
struct RentLueckeFenster {
  Detailfenster fenster;  // rows: pay, difference per year, points per year, point value, factor
  std::string WartJahre;  // the effects window's `GesetzJahre`, unchanged
  std::string BisText;    // "Bis bAV-Rente mit NN noch" (the opener's caption)
  std::string JahreText = "Jahre";
  std::string Durchschnitt = "Durchschnittsentgelt (2026):51.944 €";
  std::string Formel = "Rente = Rentenpunkte*Rentenwert*Jahre*Rentenfaktor";
  std::string Hinweis = "vorläufige Werte für 2026, Punkte ab 1.7.2025";
};
RentLueckeFenster RentLueckeZeilen(const SVAuswirkungsWerte& w, int neuland, const std::string& gesetzJahre,
                                   const std::string& bisText, const rules::Waehrungsanzeige& a);

}  // namespace mv::effects
