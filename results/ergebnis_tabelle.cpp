/*
 * Fills both views of the table in the constructor, from the run's handover, the case and the
 * module state, and switches views by copying rows between columns. The employer cells wait in
 * agVorher_ and agNachher_ until AnsichtWechseln copies them in, saving the employee cells in
 * anVorher_ and anNachher_ so a second switch restores them. Readers see only Vorher, Nachher and
 * the captions.
 */
#include "results/ergebnis_tabelle.h"

#include "platform/number_text.h"

namespace mv::results {

namespace {

// One caption per row index 0..30; rows 28 and 29 stay empty here because their captions are held
// apart, and row 30's is replaced by the module name.
constexpr std::array<const char*, kTabellenZeilen> kBeschriftung = {
    "Basisentgelt:",          "div. Zuschläge:",        "AG VWL-Zuschuss:",
    "tarifgeb. Entgelt:",     "geldwerter Vorteil:",    "eingesetzte Bausteine:",
    "Gesamtbrutto:",          "steuerpfl. Brutto:",     "SV-pflichtiges Brutto:",
    "Lohnsteuer:",            "AN-Pauschalsteuern:",    "Solidaritätszuschlag:",
    "Kirchensteuer:",         "Krankenversicherung:",   "Rentenversicherung:",
    "Arbeitslosenversicherung:", "Pflegeversicherung:", "sonst. Be-, Abzüge:",
    "Überweisung VWL:",       "Überweisung+Gutscheine:", "Kammerbeitrag:",
    "Lohnerhöhung:",          "BAV-AG-Zuschuss:",       "Lohnänderung:",
    "BAV-AN-Entgeltumwandlung:", "Wertkonto:",          "eingesetzte Bausteine:",
    "verfügbar:",             "",                       "",
    "sonst. AG-Zuschuss:",
};

// The rows the employer view replaces.
constexpr std::array<std::size_t, 14> kAGZeilen = {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 26, 27, 28};

Tabellenzelle AusLauf(const rules::Ergebniszelle& zelle, const rules::Waehrungsanzeige& anzeige) {
  // A run cell nobody wrote becomes an empty table cell.
  if (!zelle.belegt()) return {};
  return {true, zelle.Betrag, anzeige};
}

}  // namespace

std::string Tabellenzelle::Text() const { return belegt ? rules::BetragMitWaehrung(Betrag, Anzeige) : std::string(); }

const std::string& Ergebnistabelle::AnsichtTag() const {
  // Static strings, so the returned reference stays valid after the call.
  static const std::string arbeitnehmer = "1";
  static const std::string arbeitgeber = "0";
  return arbeitnehmer_ ? arbeitnehmer : arbeitgeber;
}

Tabellenzelle Zelle(Currency betrag, const rules::Waehrungsanzeige& anzeige) {
  return {true, vb::ShownCents(betrag), anzeige};
}

Ergebnistabelle::Ergebnistabelle() {
  for (std::size_t i = 0; i < beschriftung_.size(); ++i) beschriftung_[i] = kBeschriftung[i];
}

Ergebnistabelle::Ergebnistabelle(const ErgebnisUebergabe& u, const fall::FallZustand& f,
                                 const fall::BausteinZustand& b, const std::string& baustein4Name,
                                 const rules::Waehrungsanzeige& fenster)
    : Ergebnistabelle() {
  beschriftung_[30] = baustein4Name;

  // Before rows 20 to 25 are not taken from the run: module rows have no before cell, and row 20
  // is set below.
  for (std::size_t i = 0; i <= 19; ++i) vorher_[i] = AusLauf(u.ErgebnisVorher[i], u.Anzeige);
  for (std::size_t i : {26, 27}) vorher_[i] = AusLauf(u.ErgebnisVorher[i], u.Anzeige);
  for (std::size_t i = 0; i <= 27; ++i) nachher_[i] = AusLauf(u.ErgebnisNachher[i], u.Anzeige);

  // The engine's net is after the chamber contribution: without its row the
  // listed deductions would not lead to the payout.
  const bool kammer = u.KammerbeitragVorher > Currency() || u.KammerbeitragNachher > Currency();
  // Without a contribution on either side both cells stay empty.
  vorher_[20] = kammer ? Zelle(u.KammerbeitragVorher, fenster) : Tabellenzelle{};
  nachher_[20] = kammer ? Zelle(u.KammerbeitragNachher, fenster) : Tabellenzelle{};
  nachher_[30] = Zelle(f.GruppenunfallBetrag, fenster);
  nachher_[29] = Zelle(b.BAVANBetrag + b.BAVAGBetrag, fenster);
  // Kept as the difference of the run's amounts: 1850.00 after and 1800.00 before give 50.00.
  nettoPlus_ = nachher_[27].Betrag - vorher_[27].Betrag;
  nachher_[28] = Zelle(nettoPlus_, fenster);

  // Only rows 9 to 19 and after row 28 are filled; the employer cells of rows 26, 27 and before 28
  // stay empty, so the employer view shows them blank.
  for (std::size_t i = 9; i <= 19; ++i) {
    agVorher_[i] = Zelle(u.AGSichtVorher[i], fenster);
    agNachher_[i] = Zelle(u.AGSichtNachher[i], fenster);
  }
  personalkostenAenderung_ = agNachher_[19].Betrag - agVorher_[19].Betrag;
  agNachher_[28] = Zelle(personalkostenAenderung_, fenster);
}

void Ergebnistabelle::AnsichtWechseln() {
  // The employee cells are saved before being overwritten, so switching twice gives back the same
  // cells.
  if (arbeitnehmer_) {
    for (std::size_t i : kAGZeilen) {
      anVorher_[i] = vorher_[i];
      anNachher_[i] = nachher_[i];
      vorher_[i] = agVorher_[i];
      nachher_[i] = agNachher_[i];
    }
    beschriftung_[17] = "Sonstige AG-Kosten:";
    beschriftung_[18] = "AG-Zuschuss best. BAV:";
    beschriftung_[19] = "Personalkosten:";
    nettoPlusText_ = "Personalkostenauswirkung:";
  } else {
    for (std::size_t i : kAGZeilen) {
      vorher_[i] = anVorher_[i];
      nachher_[i] = anNachher_[i];
    }
    beschriftung_[17] = "sonst Be-, Abzüge:";
    beschriftung_[18] = "Überweisung VWL:";
    beschriftung_[19] = "Überweisung+Gutscheine:";
    nettoPlusText_ = "Netto-Plus im Monat:";
  }
  arbeitnehmer_ = !arbeitnehmer_;
}

}  // namespace mv::results
