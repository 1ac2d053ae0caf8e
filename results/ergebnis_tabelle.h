#pragma once
// The before/after table of a result run as numbers, in the view shown: the
// one source of what the results window shows, what its chart draws and what
// the statements and the older form print. Headless, without controls; text
// is made only where a cell is shown or printed (`Tabellenzelle::Text`).
//
// Policies:
//  - Every cell holds the amount its caption shows (cents) and the currency
//    text it is shown with; a cell nobody wrote is empty and counts as 0.
//  - The employee view holds the run's rows, the chamber contribution (row
//    20), the net gain (28), the new company pension (29) and the group
//    accident insurance (30). The employer view replaces rows 9 to 19 with
//    the employer's amounts and rows 26 to 28 with the change of personnel
//    costs; switching back restores the employee view as it was.
//  - Row captions follow the view: the employer view renames rows 17, 18, 19
//    and the net-gain row; once switched back, row 17 keeps the shorter
//    caption "sonst Be-, Abzüge:" the window has always shown then.
#include <array>
#include <string>

#include "fall/fall_zustand.h"
#include "fall/baustein_zustand.h"
#include "platform/currency.h"
#include "results/ergebnis_daten.h"
#include "rules/geldtext.h"

namespace mv::results {

inline constexpr int kTabellenZeilen = 31;  // rows 0..30

struct Tabellenzelle {
  bool belegt = false;
  Currency Betrag;                  // the amount shown; 0 when empty
  rules::Waehrungsanzeige Anzeige;  // the currency text it is shown with

  // The money text of the cell; empty for an empty cell.
  std::string Text() const;
  friend bool operator==(const Tabellenzelle&, const Tabellenzelle&) = default;
};

// A cell of an amount given exactly: it shows the amount rounded to cents.
Tabellenzelle Zelle(Currency betrag, const rules::Waehrungsanzeige& anzeige);

using Tabellenspalte = std::array<Tabellenzelle, kTabellenZeilen>;

class Ergebnistabelle {
 public:
  // An empty table with the captions of the employee view.
  Ergebnistabelle();
  // `fenster`: the currency text of the amounts the window computes itself
  // (chamber contribution, gains, employer rows).
  Ergebnistabelle(const ErgebnisUebergabe& u, const fall::FallZustand& fall, const fall::BausteinZustand& b,
                  const std::string& baustein4Name, const rules::Waehrungsanzeige& fenster);

  bool arbeitnehmerSicht() const { return arbeitnehmer_; }
  // The view's tag as the statements know it: "1" employee, "0" employer.
  const std::string& AnsichtTag() const;
  void AnsichtWechseln();

  // The cells as the view shows them.
  const Tabellenzelle& Vorher(int zeile) const { return vorher_.at(static_cast<std::size_t>(zeile)); }
  const Tabellenzelle& Nachher(int zeile) const { return nachher_.at(static_cast<std::size_t>(zeile)); }
  // Row captions as the view shows them; rows 28 and 29 have theirs in
  // `BeschriftungNettoPlus` and `BeschriftungBAVPlus`.
  const std::string& Beschriftung(int zeile) const { return beschriftung_.at(static_cast<std::size_t>(zeile)); }
  const std::string& BeschriftungNettoPlus() const { return nettoPlusText_; }
  const std::string& BeschriftungBAVPlus() const { return bavPlusText_; }

  Currency NettoPlusMonat() const { return nettoPlus_; }
  // After minus before of the personnel costs as the employer rows show them.
  Currency PersonalkostenAenderung() const { return personalkostenAenderung_; }

 private:
  bool arbeitnehmer_ = true;
  Tabellenspalte vorher_{};
  Tabellenspalte nachher_{};
  Tabellenspalte agVorher_{};   // the employer view's rows
  Tabellenspalte agNachher_{};
  Tabellenspalte anVorher_{};   // the employee view kept while the employer view is shown
  Tabellenspalte anNachher_{};
  std::array<std::string, kTabellenZeilen> beschriftung_{};
  std::string nettoPlusText_ = "Netto-Plus im Monat:";
  std::string bavPlusText_ = "BAV-Plus im Monat:";
  Currency nettoPlus_;
  Currency personalkostenAenderung_;
};

}  // namespace mv::results
