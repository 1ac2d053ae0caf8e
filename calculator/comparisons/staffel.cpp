/*
 * Works out the contribution ladder. `mnuStaffel_Click` vets the case, `Vorgaben` proposes three
 * amounts, and `Rechnen` runs the engine form once for the case and once per amount. Each run
 * edits the live case and reads `z.ergebnis` into one column of a `Staffelergebnis`, then
 * `FallSicherung` puts the case back. `laeufe_` counts the engine runs of the last `Rechnen`, plus
 * one after the restore.
 */
#include "calculator/comparisons/staffel.h"

#include <cmath>

#include "calculator/comparisons/varianten.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"
#include "rules/regelstand.h"

namespace mv::rechner {

using engine::LohnFall;
using engine::LohnZustand;
using varianten::Melden;

// `Weg` is written into the case's `BAVWeg`. `Rechnen` falls back to index 0 for an out-of-range
// route.
const std::array<Staffelroute, 3> kStaffelrouten = {{{"U-Kasse", 1}, {"Pensionskasse", 3}, {"Pensionsfonds", 4}}};

// The checks run in this order and stop at the first that fails, each with its own message;
// nothing in the case is changed.
bool Staffelberechnung::mnuStaffel_Click() {
  const LohnFall& f = formular_.fall();
  const LohnZustand& z = formular_.zustand();
  if (varianten::Dezember2015(dialoge_, f)) return false;
  if (z.lauf.DVBeitragPauschal > 0) {
    Melden(dialoge_,
           "Bitte vor der Berechnung Direktversicherung entfernen!\rAusgangswerte nur ohne Direktversicherung möglich!",
           "Abbruch", MessageIcon::Critical);
    return false;
  }
  if (!varianten::AusgangswerteOhneBAV(dialoge_, f)) return false;
  const double brutto = varianten::BruttoDesFalls(formular_);
  if (varianten::OhneBrutto(dialoge_, brutto)) return false;
  if (brutto > rules::kHoechstesMonatsbrutto) {
    Melden(dialoge_, varianten::DreissigtausendText(f), "Berechnung nicht möglich", MessageIcon::Warning);
    return false;
  }
  if (f.EinmalzahlungMonat > 0) {
    Melden(dialoge_, "Vergleich nur ohne Einmalzahlungen möglich!", "Abbruch", MessageIcon::Critical);
    return false;
  }
  return true;
}

// `Jahrescode` is the year less 1900, so codes below 102 are years before 2002. For 2001 the
// defaults are 100, 200 and 400; for 2026 they are 50, 100 and 200.
std::array<std::string, 3> Staffelberechnung::Vorgaben() const {
  const double faktor = formular_.fall().Jahrescode < 102 ? 2.0 : 1.0;  // DM years: twice the euro steps
  return {vb::Format(50 * faktor, "Fixed"), vb::Format(100 * faktor, "Fixed"), vb::Format(200 * faktor, "Fixed")};
}

std::optional<Staffelergebnis> Staffelberechnung::Rechnen(const std::array<std::string, 3>& texte, int route) {
  laeufe_ = 0;
  if (route < 0 || route >= static_cast<int>(kStaffelrouten.size())) route = 0;
  LohnZustand& z = formular_.zustand();
  LohnFall& f = z.fall;
  const double brutto = varianten::BruttoDesFalls(formular_);
  std::array<double, 3> betraege{};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto zahl = vb::ParseGerman(texte[i]);
    // The whole parts are compared. With a gross of 3000, "2999,50" passes (2999 < 3000), while
    // "3000,40" is refused because 3000 is not below 3000.
    if (!zahl || *zahl < 0 || vb::Int(*zahl) >= vb::Int(brutto)) {
      Melden(dialoge_,
             "Bitte geben Sie drei monatliche Beiträge ab 0 und unter dem Bruttoeinkommen ein!\r(Beitrag " +
                 std::to_string(i + 1) + ": \"" + texte[i] + "\")",
             "Eingabe erforderlich!", MessageIcon::Critical);
      return std::nullopt;
    }
    betraege[i] = *zahl;
  }
  const rules::Waehrungsanzeige anzeige{f.Jahrescode, f.EURStattZeichen};
  const auto geld = [&](double x) { return rules::BetragMitWaehrung(x, anzeige); };
  // Text that is not a money amount counts as zero here.
  const auto zahl = [](const std::string& text) { return rules::GeldtextWert(text).value_or(Currency()); };
  const int weg = kStaffelrouten[static_cast<std::size_t>(route)].Weg;
  // The route's limits, as the pension comparison applies them: 4 % of the
  // pension ceiling (old federal states, the miners' table for their fund)
  // free of social insurance; from 2005 the Pensionskasse and Pensionsfonds
  // tax-free up to that plus the additional amount of a new commitment; the
  // Pensionskasse before 2005 tax-free in full with the excess flat-taxable.
  const bool ab2005 = f.Jahrescode >= 105;
  // For example, a pension ceiling of 8000 gives a limit of 320 a month. `Jahrescode` 105 is 2005.
  const double grenze4 =
      vb::Int(0.04 * static_cast<double>(z.tabellen.BBGRente(f.Jahrescode, 0, f.KnappschaftVersichert == 1 ? 1 : 0)));
  const double grenzePK =
      grenze4 + (ab2005 ? z.merker.ZusatzSchalter[0] * static_cast<double>(z.merker.ZusatzSteuerfreiMonat) : 0);

  Staffelergebnis s;
  s.Route = kStaffelrouten[static_cast<std::size_t>(route)].Name;
  // The backup is taken before the first change to the case, which is why the refusal above needs
  // no restore.
  FallSicherung sicherung(formular_);
  // Reads the result of the run just made. Column 0 is called with 0 and the case's own tax-free
  // amount.
  const auto spalte = [&](std::size_t i, double a) {
    const engine::Rechenergebnis& e = z.ergebnis;
    s.Beitrag[i] = geld(a);
    s.Steuerfrei[i] = geld(f.SteuerFrei2Betrag);
    s.Steuern[i] = e.ErgebnisLohnsteuer.Text;
    s.SoliBei[i] = e.ErgebnisSoli.Text;
    s.KirchSteuer[i] = e.ErgebnisKirchensteuer.Text;
    s.KrankBei[i] = e.ErgebnisKVAN.Text;
    s.RentBei[i] = e.ErgebnisRVAN.Text;
    s.ArbeitslosBei[i] = e.ErgebnisAVAN.Text;
    s.PflegeBei[i] = e.ErgebnisPVAN.Text;
    s.NettoE[i] = e.ErgebnisNetto.Text;
    s.NettoP[i] = e.ErgebnisPersonalkosten.Text;
  };
  try {
    // A run that does not end as `Berechnet` throws its engine message. The catch below restores
    // the case and reports the message.
    const auto rechnen = [&] {
      ++laeufe_;
      const engine::LaufErgebnis lauf = formular_.JetztBerechnen();
      if (lauf.status != engine::LaufStatus::Berechnet) throw std::runtime_error(lauf.fehler);
    };
    rechnen();
    spalte(0, 0);
    s.BruttoEinkommen = z.ergebnis.ErgebnisBrutto.Text;
    for (std::size_t i = 0; i < 3; ++i) {
      const double a = betraege[i];
      // Each pass sets every field again, because the case still carries the previous amount;
      // without resetting `PensionskasseUeberhang`, an excess from the last pass would remain. The
      // amount enters net deduction 2 negated.
      f.DVBeitrag = 0;
      f.DVSchalter[0] = 1;
      f.BAVWeg = weg;
      f.NettoBeAbzug[1] = static_cast<float>(-a);
      f.PensionskasseUeberhang = 0;
      // The social-insurance-free part is capped at `grenze4`: 400 against 320 gives 320.
      f.SVFrei2Betrag = static_cast<float>(std::min(a, grenze4));
      // U-Kasse is tax-free in full. The Pensionskasse before 2005 is also tax-free in full, with
      // the part above `grenzePK` as the excess (400 against 320 gives 80). Otherwise the amount
      // is capped at `grenzePK`, or at `grenze4` for the Pensionsfonds before 2005.
      if (weg == 1) {
        f.SteuerFrei2Betrag = static_cast<float>(a);
      } else if (weg == 3 && !ab2005) {
        f.SteuerFrei2Betrag = static_cast<float>(a);
        f.PensionskasseUeberhang = a > grenzePK ? static_cast<float>(a - grenzePK) : 0.0f;
      } else {
        f.SteuerFrei2Betrag = static_cast<float>(std::min(a, weg == 4 && !ab2005 ? grenze4 : grenzePK));
      }
      rechnen();
      spalte(i + 1, a);
    }
  } catch (const std::exception& fehler) {
    sicherung.Zuruecksetzen();
    Melden(dialoge_, std::string("Berechnung abgebrochen: ") + fehler.what(), "Berechnung nicht möglich",
           MessageIcon::Critical);
    return std::nullopt;
  }
  sicherung.Zuruecksetzen();
  ++laeufe_;
  // What each contribution costs the employee net, also as a share of it.
  const Currency basis = zahl(s.NettoE[0]);
  for (std::size_t i = 1; i < 4; ++i) {
    const double aufwand = (basis - zahl(s.NettoE[i])).toDouble();
    const double a = betraege[i - 1];
    s.Nettoaufwand[i] = geld(aufwand);
    s.Aufwandsquote[i] = a > 0 ? vb::Format(100.0 * aufwand / a, "Fixed") + " %" : std::string("-");
  }
  return s;
}

}  // namespace mv::rechner
