/*
 * Converts the case's capital-forming payments (VWL) into a company-pension contribution along one
 * of four routes. It first checks the gross, one-off payments and that VWL exist, offering the
 * settings page when they do not. It then zeroes the VWL and measures the resulting net gain, has
 * Hochrechnung search for the contribution that costs that net amount, and adds the employer's VWL
 * share on top of both the contribution and the gross. Each step is announced in a message. A
 * FallSicherung taken before the first change restores the case when any engine run throws.
 */
#include "calculator/comparisons/umwidmung.h"

#include <cmath>

#include "calculator/comparisons/hochrechnung.h"
#include "calculator/comparisons/loeser.h"
#include "calculator/comparisons/varianten.h"
#include "rules/geldtext.h"
#include "rules/regelstand.h"

namespace mv::rechner {

using engine::LohnFall;
using engine::LohnZustand;
using varianten::Melden;

// Each entry holds the shown word, the engine route code passed to Hochrechnung::Still as the
// route, and the two labels written into the case; mnuUmwid_Click indexes this table with 0 to 3.
const std::array<Umwidmungsweg, 4> kUmwidmungswege = {{
    {"U-Kasse", 1, "davon steuerfrei für U-Kasse:", "Beitrag in U-Kasse:"},
    {"Pensionskasse", 3, "davon steuerfrei, Pensionskasse:", "Beitrag Pensionskasse:"},
    {"Pensionsfonds", 4, "davon steuerfrei, Pensionsfonds:", "Beitrag Pensionsfonds:"},
    // calculated as a Pensionskasse under its own labels
    {"DV §3 Nr. 63", 3, "davon steuerfrei, DV §3 Nr. 63:", "Beitrag DV §3 Nr. 63:"},
}};

namespace {

// The pay-out as the net panel shows it.
double Auszahlung(const LohnZustand& z) {
  // A net text that cannot be read counts as 0.
  return rules::GeldtextWert(z.ergebnis.ErgebnisNetto.Text).value_or(Currency()).toDouble();
}

// Turns a failed engine run into an exception, so the catch in mnuUmwid_Click restores the case.
void Rechnen(engine::LohnFormular& formular) {
  const engine::LaufErgebnis lauf = formular.JetztBerechnen();
  if (lauf.status != engine::LaufStatus::Berechnet) throw std::runtime_error(lauf.fehler);
}

void BruttoRechnen(engine::LohnFormular& formular, double brutto) {
  // The gross is written into the case first and then set through BruttoSetzen; a failed run
  // throws like Rechnen.
  formular.fall().BruttoMonat = brutto;
  const engine::LaufErgebnis lauf = BruttoSetzen(formular, brutto);
  if (lauf.status != engine::LaufStatus::Berechnet) throw std::runtime_error(lauf.fehler);
}

}  // namespace

std::optional<Umwidmungsergebnis> VWLUmwidmung::mnuUmwid_Click(int index) {
  // An index outside the four routes returns nothing, without any message.
  if (index < 0 || index >= static_cast<int>(kUmwidmungswege.size())) return std::nullopt;
  const Umwidmungsweg& route = kUmwidmungswege[static_cast<std::size_t>(index)];
  LohnZustand& z = formular_.zustand();
  LohnFall& f = z.fall;
  const rules::Waehrungsanzeige anzeige{f.Jahrescode, f.EURStattZeichen};
  const auto geld = [&](double x) { return rules::BetragMitWaehrung(x, anzeige); };
  const double brutto = varianten::BruttoDesFalls(formular_);
  if (varianten::OhneBrutto(dialoge_, brutto)) return std::nullopt;
  if (!varianten::AusgangswerteOhneBAV(dialoge_, f)) return std::nullopt;
  f.NurSteuerfreiDV = 1;
  f.NurSteuerfreiKasse = 0;
  if (f.EinmalzahlungMonat > 0) {
    Melden(dialoge_, "Berechnung nur ohne Einmalzahlungen möglich!", "Abbruch", MessageIcon::Critical);
    return std::nullopt;
  }
  const std::string wort = route.Wort;
  if (f.VWLGesamt == 0) {
    if (dialoge_.message({"Möchten Sie jetzt die VWL angeben, die in " + wort + " umgewandelt werden sollen?",
                          "Keine VWL zum Umwandeln in " + wort + " eingetragen!", MessageIcon::Question,
                          MessageButtons::YesNo, MessageAnswer::No}) != MessageAnswer::Yes)
      return std::nullopt;
    // The settings callback is optional; if the VWL are still zero after it, the run is refused.
    if (einstellungen_) einstellungen_(3, "Vermögenswirksame Leistungen");
    if (f.VWLGesamt == 0) {
      Melden(dialoge_, "Keine VWL zum Umwandeln eingegeben!", "Abbruch!", MessageIcon::Critical);
      return std::nullopt;
    }
    // Recomputes so that the net panel, read below as the before value, already includes the VWL
    // just entered.
    formular_.JetztBerechnen();
  }
  // The gross moves by the employer's share: the engine's bars must hold it
  // on the way down (a share contained in the gross) and at the end (paid on top).
  const double anteil = f.VWLArbeitgeberAnteil > 0 ? static_cast<double>(f.VWLArbeitgeberAnteil) : 0.0;
  const bool enthalten = f.VWLEnthaltenWahl == 0;
  const double bruttoJetzt = varianten::BruttoDesFalls(formular_);
  // A share paid on top raises the gross at the end, so gross plus share must stay within
  // rules::kHoechstesMonatsbrutto. A contained share only lowers the gross, which is why it needs
  // only the non-negative check that follows.
  if (bruttoJetzt + (enthalten ? 0.0 : anteil) > rules::kHoechstesMonatsbrutto) {
    Melden(dialoge_, varianten::DreissigtausendText(f), "Berechnung nicht möglich", MessageIcon::Critical);
    return std::nullopt;
  }
  if (enthalten && bruttoJetzt - anteil < 0) {
    Melden(dialoge_, "Keine sinnvolle Berechnung möglich!", "Abbruch", MessageIcon::Critical);
    return std::nullopt;
  }

  // Everything as it was before the conversion, for a calculation that fails.
  FallSicherung sicherung(formular_);
  f.SteuerfreiName = route.SteuerfreiName;
  f.AbzugName2 = route.AbzugName2;
  {
    std::string text = "Folgende vermögensbildenden Leistungen werden in " + wort + " umgewandelt:\rVWL: " +
                       geld(f.VWLGesamt);
    if (f.VWLArbeitgeberAnteil > 0) text += "\rdavon AG-Anteil: " + geld(f.VWLArbeitgeberAnteil);
    Melden(dialoge_, text, "Umwandlung von VWL bei Netto von " + z.ergebnis.ErgebnisNetto.Text,
           MessageIcon::Information);
  }
  Umwidmungsergebnis e;
  e.VWL = f.VWLGesamt;
  e.AGAnteil = f.VWLArbeitgeberAnteil;
  try {
    // The net pay-out with the VWL still in place.
    const double vorher = Auszahlung(z);
    Melden(dialoge_, "Im ersten Schritt werden die vermögenswirksamen Leistungen auf Null zurückgesetzt.",
           "1. Schritt der Umwandlung von VWL in " + wort, MessageIcon::Warning);
    f.VWLGesamt = 0;
    f.VWLArbeitgeberAnteil = 0;
    // A contained share leaves the gross together with the VWL. For example, a gross of 3000 with
    // a share of 20 is recalculated at 2980.
    if (enthalten) BruttoRechnen(formular_, bruttoJetzt - e.AGAnteil);
    z.ansicht.VL.clear();
    z.ansicht.VermLeistu = geld(f.VWLGesamt);
    Rechnen(formular_);
    // The net the VWL used to take. For example, a net of 2000 before and 2030 after the zeroing
    // gives a net investment of 30.
    e.Nettoanlage = Auszahlung(z) - vorher;

    Melden(dialoge_,
           "Die Nettoanlage von " + geld(e.Nettoanlage) + " wird auf eine Anlage als " + wort + " hochgerechnet.",
           "2. Schritt der Umwandlung von VWL in " + wort, MessageIcon::Warning);
    Hochrechnung hochrechnung(formular_, dialoge_);
    hochrechnung.HoechstLaeufe = HoechstLaeufe;
    // When the search returns nothing, erreicht stays false, the deviation stays 0 and the run
    // count reported below is 0.
    const auto beitrag = hochrechnung.Still(e.Nettoanlage, route.Weg);
    double abweichung = 0;
    if (beitrag) {
      e.erreicht = beitrag->erreicht;
      abweichung = beitrag->abweichung;
    }
    // The panels show the contribution the search ended with.
    if (!e.erreicht && !(e.AGAnteil > 0)) Rechnen(formular_);

    if (e.AGAnteil > 0) {
      Melden(dialoge_,
             "Der Anteil des Arbeitgebers an den VWL wird nun noch dem Beitrag (" + wort +
                 ")\rsowie dem Bruttolohn hinzugerechnet.",
             "3. Schritt der Umwandlung von VWL in " + wort, MessageIcon::Warning);
      // Example: a share of 20 and a tax-free amount of 80 give 100, deduction 2 becomes -100 and
      // the gross rises by 20. The last engine run comes from BruttoRechnen here, which is why the
      // recompute above is skipped when a share exists.
      f.SteuerFrei2Betrag = static_cast<float>(rules::Runden(e.AGAnteil + f.SteuerFrei2Betrag, 2));
      f.NettoBeAbzug[1] = -f.SteuerFrei2Betrag;
      BruttoRechnen(formular_, varianten::BruttoDesFalls(formular_) + e.AGAnteil);
    }
    // The reported contribution is the absolute value of deduction 2 after all steps.
    e.Beitrag = std::fabs(f.NettoBeAbzug[1]);
    std::string text = "Die VWL von " + geld(e.VWL);
    if (e.AGAnteil > 0) text += " (davon AG-Anteil " + geld(e.AGAnteil) + ")";
    text += "\rkönnen in " + wort + " von " + geld(e.Beitrag) + " umgewandelt werden.\r";
    if (e.AGAnteil > 0)
      text += "Davon sind " + geld(e.AGAnteil) + " AG-finanziert (ehem. AG-Anteil an VWL als Bruttolohnerhöhung).";
    if (!e.erreicht) text += "\r" + NichtErreichtText(f, abweichung, beitrag ? beitrag->laeufe : 0);
    // Set only when every step has run without an exception.
    f.DatenGeaendert = 1;
    Melden(dialoge_, text, "Ergebnis der Umwandlung von VWL in " + wort, MessageIcon::Information);
  } catch (const std::exception& fehler) {
    // The case is restored before the error is reported, so the message describes a case that is
    // back in its starting state.
    sicherung.Zuruecksetzen();
    Melden(dialoge_, std::string("Berechnung abgebrochen: ") + fehler.what(), "Berechnung nicht möglich",
           MessageIcon::Critical);
    return std::nullopt;
  }
  return e;
}

}  // namespace mv::rechner
