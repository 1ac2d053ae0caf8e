/*
 * Finds, by repeated engine runs, the payment into a support fund or working-time account that
 * lowers the case's pay-out by a net waiver. The interactive entry asks, searches, reports and may
 * start again, each pass under its own case snapshot that is restored on every exit without a
 * result. The silent entry grosses up a given net amount for a route, measured from the pay-out of
 * the engine's last run, and leaves the contribution in the case. Both searches move the payment
 * by the running sum of the pay-out's deviation from the target, and net deduction 2 always
 * carries the negative of that payment.
 */
#include "calculator/comparisons/hochrechnung.h"

#include <cmath>

#include "calculator/comparisons/loeser.h"
#include "calculator/comparisons/varianten.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"
#include "rules/regelstand.h"

namespace mv::rechner {

using engine::LohnFall;
using engine::LohnZustand;
using varianten::Melden;

std::optional<Hochrechnungsergebnis> Hochrechnung::mnuukasse_Click(int index) {
  LohnZustand& z = formular_.zustand();
  LohnFall& f = z.fall;
  // Refused before anything changes, because the projection itself writes tax-free amount 2 and
  // net deduction 2.
  if (f.SteuerFrei2Betrag > 0 || f.Steuerfrei3Betrag > 0 || f.NettoBeAbzug[1] > 0) {
    Melden(dialoge_,
           "Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!\rAusgangswerte nur ohne "
           "BAV möglich!",
           "Abbruch", MessageIcon::Critical);
    return std::nullopt;
  }
  // These flags are set before any snapshot is taken, so a restored pass keeps them.
  f.NurSteuerfreiDV = 1;
  f.NurSteuerfreiKasse = 0;
  const rules::Waehrungsanzeige anzeige{f.Jahrescode, f.EURStattZeichen};
  const auto geld = [&](double x) { return rules::BetragMitWaehrung(x, anzeige); };
  // The index picks the texts, the route (BAVWeg 2 for the working-time account, 1 otherwise) and
  // the closing report.
  const bool laz = index == kHochrechnungLAZKonto;
  // The last kept result, handed back by every later exit without a result, so a cancelled second
  // pass still returns the first.
  std::optional<Hochrechnungsergebnis> behalten;

  for (;;) {  // one projection; "Noch einmal?" starts the next
    // Whatever this projection does not keep goes back, the user's own net
    // deduction 2 (e.g. a garnishment) included.
    FallSicherung sicherung(formular_);
    // The snapshot was taken at the top of this pass, with the previous kept payment still in the
    // case, so restoring it matches returning `behalten`.
    const auto ohneErgebnis = [&]() -> std::optional<Hochrechnungsergebnis> {
      sicherung.Zuruecksetzen();
      return behalten;
    };
    // Run without any payment, so the pay-out the waiver is measured from has none in it.
    f.SteuerFrei2Betrag = 0;
    f.NettoBeAbzug[1] = 0;
    formular_.JetztBerechnen();
    if (f.EinmalzahlungMonat > 0) {
      Melden(dialoge_, "Bitte für die Hochrechnung eines monatlichen Beitrages die Einmalzahlung auf Null setzen!",
             "Abbruch", MessageIcon::Critical);
      return ohneErgebnis();
    }
    // A pay-out of 0 is taken as a case without gross.
    if (z.lauf.NettoWert == 0) {
      Melden(dialoge_, "Sie müssen ein Bruttoeinkommen angeben,\rauf dessen Basis Sie die Hochrechnung durchführen "
                       "möchten!",
             "Abbruch", MessageIcon::Critical);
      return ohneErgebnis();
    }
    const std::string dreissigtausend =
        "Brutto-Einkommen liegt über " + rules::BetragGanzMitWaehrung(rules::kHoechstesMonatsbrutto, anzeige) + "!";
    if (varianten::BruttoDesFalls(formular_) > rules::kHoechstesMonatsbrutto) {
      Melden(dialoge_, dreissigtausend, "Berechnung nicht möglich", MessageIcon::Warning);
      return ohneErgebnis();
    }
    const std::string wort = varianten::Waehrungswort(f);
    const std::string frage =
        (laz ? "Geben Sie bitte den monatlichen Nettobetrag (Lohnverzicht) in " + wort +
                   " ein, zu dem Sie die\rZahlung auf das LAZ-Konto berechnen möchten!"
             : "Geben Sie bitte den monatlichen Nettobetrag (Lohnverzicht) in " + wort +
                   " ein,\rzu dem Sie die Zahlung in die U-Kasse berechnen möchten!") +
        "\r\rEs gelten die momentanen Einstellungen!";
    // Default answer: 100 in the euro years (Jahrescode above 101), 200 in the DM years.
    const std::string vorgabe = vb::Format(f.Jahrescode > 101 ? 100.0 : 200.0, "Fixed");
    const double auszahlungOhne = z.lauf.NettoWert;

    double w = 0;
    double c = 0;
    int laeufe = 0;
    bool erreicht = false;
    for (bool gefunden = false; !gefunden;) {
      std::string text;
      const auto antwort = varianten::BetragFragen(dialoge_, frage, "Nettolohnverzicht in " + wort, vorgabe, &text);
      if (!antwort || text == "0" || *antwort <= 0) {
        // Also an answer of 0,00: the gross of the case stays as it is.
        f.DVGrenze[1] = 0;
        return ohneErgebnis();
      }
      w = *antwort;
      f.SteuerFrei2Betrag = static_cast<float>(w);
      f.NettoBeAbzug[1] = static_cast<float>(-w);
      f.BAVWeg = laz ? 2 : 1;
      f.SteuerfreiName = laz ? "davon steuerfrei für LAZ-Konto:" : "davon steuerfrei für U-Kasse:";
      f.AbzugName2 = laz ? "Zahlung auf LAZ-Konto:" : "Zahlung in U-Kasse:";
      // Example: a pay-out of 2000 without payment and a waiver of 100 give the target 1900; the
      // first run uses the payment 100.
      const double ziel = auszahlungOhne - w;
      double d = 0;
      c = w;
      laeufe = 0;
      gefunden = true;
      // At most 101 runs per answer; leaving by the count keeps the last payment with `erreicht`
      // false.
      for (int n = 0; n <= 100; ++n) {
        // `ziel` is fixed for this answer, so this fires at n = 0 or not at all; the pass is
        // restored and the question asked again.
        if (vb::Int(ziel) > rules::kHoechstesMonatsbrutto) {
          Melden(dialoge_, dreissigtausend, "Berechnung nicht möglich", MessageIcon::Warning);
          sicherung.Zuruecksetzen();
          f.SteuerFrei2Betrag = 0;
          f.NettoBeAbzug[1] = 0;
          gefunden = false;
          break;
        }
        ++laeufe;
        const engine::LaufErgebnis lauf = formular_.JetztBerechnen();
        if (lauf.status != engine::LaufStatus::Berechnet) {
          Melden(dialoge_, "Berechnung abgebrochen: " + lauf.fehler, "Berechnung nicht möglich",
                 MessageIcon::Critical);
          return ohneErgebnis();
        }
        if (std::fabs(ziel - z.lauf.NettoWert) < 0.01) {
          erreicht = true;
          break;
        }
        // Running sum of deviations: a pay-out of 1940 against 1900 adds 40 for a payment of 140;
        // a following 1905 adds 5 for 145.
        d += z.lauf.NettoWert - ziel;
        c = static_cast<float>(w + d);
        f.SteuerFrei2Betrag = static_cast<float>(c);
        f.NettoBeAbzug[1] = static_cast<float>(-c);
      }
    }
    // The found payment stays in the case, so the case is marked as changed.
    f.DatenGeaendert = 1;

    Hochrechnungsergebnis e;
    e.Verzicht = w;
    e.Zahlung = f.SteuerFrei2Betrag;
    e.ArbeitgeberSV = z.lauf.LAZArbeitgeberSV;
    e.laeufe = laeufe;
    e.erreicht = erreicht;
    std::string text;
    if (!laz) {
      text = "Bei einem Verzicht auf " + geld(w) + " Netto im Monat können wegen der Steuerfreiheit \r" +
             geld(static_cast<double>(f.SteuerFrei2Betrag)) + " in die U-Kasse eingezahlt werden!";
      // 4 % of the pension ceiling, cut to whole euros; a payment above it gets the sentence
      // naming the part that is also free of social insurance, with the year shown as Jahrescode +
      // 1900.
      const double grenze = vb::Int(0.04 * static_cast<double>(z.tabellen.BBGRente(
                                               f.Jahrescode, 0, f.KnappschaftVersichert == 1 ? 1 : 0)));
      if (grenze < static_cast<double>(f.SteuerFrei2Betrag))
        text += "\rDavon sind " + geld(grenze) + " im Berechnungsjahr " + std::to_string(f.Jahrescode + 1900) +
                " auch SV-frei.";
    } else {
      // The working-time-account payment is shown together with the employer's share from the last
      // run.
      text = "Bei einem Verzicht auf " + geld(w) + " Netto im Monat können wegen der Steuer- und SV-Freiheit \r" +
             geld(static_cast<double>(f.SteuerFrei2Betrag) + e.ArbeitgeberSV) + " auf ein LAZ-Konto eingezahlt werden!";
      if (e.ArbeitgeberSV > 0)
        text += "\rDarin sind " + geld(e.ArbeitgeberSV) + " anteilige AG-SV-Beiträge enthalten!";
    }
    // Deviation of the last run's pay-out from the target.
    if (!erreicht) text += "\r" + NichtErreichtText(f, z.lauf.NettoWert - (auszahlungOhne - w), laeufe);
    Melden(dialoge_, text,
           "Nettolohnverzicht von " + geld(w) + " im Monat ergibt Einzahlung von " +
               geld(static_cast<double>(f.SteuerFrei2Betrag) + e.ArbeitgeberSV),
           MessageIcon::Warning);
    behalten = e;
    // Yes starts a new pass with a fresh snapshot; No clears DVGrenze[1] and returns this result.
    if (dialoge_.message({"Wünschen Sie eine weitere Hochrechnung?", "Noch einmal?", MessageIcon::Question,
                          MessageButtons::YesNo, MessageAnswer::No}) != MessageAnswer::Yes) {
      f.DVGrenze[1] = 0;
      return behalten;
    }
  }
}


std::optional<Hochrechnungsergebnis> Hochrechnung::Still(double w, int weg) {
  LohnZustand& z = formular_.zustand();
  LohnFall& f = z.fall;
  // Cleared on every call, refusals included.
  f.DVGrenze[1] = 0;
  // Nothing to gross up: the case stays as it is (its gross included).
  if (!(w > 0)) return std::nullopt;
  // Measured from the engine's last run, so the case must have been calculated before the call.
  const double ziel = z.lauf.NettoWert - w;
  // The target cannot change during the search: said once, then no contribution.
  if (vb::Int(ziel) > rules::kHoechstesMonatsbrutto) {
    Melden(dialoge_, varianten::DreissigtausendText(f), "Berechnung nicht möglich", MessageIcon::Warning);
    return std::nullopt;
  }
  // Taken after the refusals, so they leave the case as it was; restored only when the engine
  // fails, since on success the contribution stays.
  FallSicherung sicherung(formular_);
  // 4 % of the pension ceiling cut to whole euros; the Knappschaft flag selects the ceiling.
  const double grenze =
      vb::Int(0.04 * static_cast<double>(z.tabellen.BBGRente(f.Jahrescode, 0, f.KnappschaftVersichert == 1 ? 1 : 0)));
  f.SteuerFrei2Betrag = static_cast<float>(w);
  f.NettoBeAbzug[1] = static_cast<float>(-w);
  f.BAVWeg = weg;
  f.DatenGeaendert = 1;
  Hochrechnungsergebnis e;
  e.Verzicht = w;
  e.erreicht = false;
  double summe = 0;
  double c = w;
  // Up to HoechstLaeufe runs; ending by the count returns the result with `erreicht` false and the
  // last deviation.
  for (int n = 0; n < HoechstLaeufe; ++n) {
    ++e.laeufe;
    const engine::LaufErgebnis lauf = formular_.JetztBerechnen();
    if (lauf.status != engine::LaufStatus::Berechnet) {
      sicherung.Zuruecksetzen();
      Melden(dialoge_, "Berechnung abgebrochen: " + lauf.fehler, "Berechnung nicht möglich", MessageIcon::Critical);
      return std::nullopt;
    }
    e.abweichung = z.lauf.NettoWert - ziel;
    if (std::fabs(e.abweichung) < 0.01) {
      e.erreicht = true;
      break;
    }
    summe += e.abweichung;
    c = static_cast<float>(w + summe);
    // `c` capped at `grenze`: with grenze 200, c 250 gives p 200 and c 150 gives p 150.
    const double p = grenze >= std::fabs(c) ? c : grenze;
    // Route 1 makes the whole payment tax-free; route 3 puts the whole payment in the tax-free
    // field and the part above the cap in the overhang (250 gives 50); route 4 keeps only the
    // capped part tax-free; any other route moves only the deduction.
    switch (weg) {
      case 1:
        f.SteuerFrei2Betrag = static_cast<float>(std::fabs(c));
        f.PensionskasseUeberhang = 0;
        break;
      case 3:
        f.SteuerFrei2Betrag = static_cast<float>(std::fabs(c));
        f.PensionskasseUeberhang = static_cast<float>(c - p);
        break;
      case 4:
        f.SteuerFrei2Betrag = static_cast<float>(std::fabs(p));
        f.PensionskasseUeberhang = 0;
        break;
      default:
        break;
    }
    f.NettoBeAbzug[1] = static_cast<float>(-c);
  }
  // When the count ends the loop, this payment was set after the last run and has not been
  // calculated.
  e.Zahlung = -static_cast<double>(f.NettoBeAbzug[1]);
  return e;
}

}  // namespace mv::rechner
