/*
 * Runs the payroll form's comparison commands: a gross raised in steps, pension routes side by
 * side, a working-time account against other routes, and two searches that first turn a net or
 * total amount into a contribution. Each command checks the case and asks for an amount. It then
 * snapshots the form in a FallSicherung, writes one route at a time into the case, lets the engine
 * compute through Rechnen or BruttoRechnen and copies the panel texts into a column. A failed run
 * throws; the command catches it, restores the snapshot and reports why. laeufe_ counts a
 * command's engine runs.
 */
#include "calculator/comparisons/varianten.h"

#include <algorithm>
#include <cmath>

#include "calculator/comparisons/loeser.h"
#include "engine/lauf_zahlen.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"
#include "rules/regelstand.h"

namespace mv::rechner {

using engine::LohnFall;
using engine::LohnFormular;
using engine::LohnZustand;

// Takes the snapshot: the case, its merker, the three run values that the comparisons overwrite,
// and the values and texts of the form's input controls, the selected year option included.
FallSicherung::FallSicherung(LohnFormular& formular)
    : formular_(formular),
      fall_(formular.fall()),
      merker_(formular.merker()),
      dvBeitragPauschal_(formular.zustand().lauf.DVBeitragPauschal),
      pauschalBAVBeitrag_(formular.zustand().lauf.PauschalBAVBeitrag),
      steuerfreieBAVSumme_(formular.zustand().lauf.SteuerfreieBAVSumme),
      geld_(formular.GeldEingabe.value()),
      pfg_(formular.PfgEingabe.value()),
      hBildlauf_(formular.HBildlauf1.value()),
      jahr_(formular.Option3D1.selected()),
      monat_(formular.Monatsgeber.value()),
      kvPlus_(formular.KVPLUSCmb.text()),
      pflegeKinder_(formular.PflegeKinderCmb.text()),
      faktor_(formular.Faktorverf.text()) {}

// The controls go back inside a batch so that their handlers calculate
// nothing on the half-restored case; the case variables are then written
// over whatever those handlers derived, and one run shows the case again.
void FallSicherung::Zuruecksetzen() {
  {
    LohnFormular::Sammellauf sammeln(formular_);
    // Reselects the saved year option only when one was saved (index zero or above) and it differs
    // from the current selection.
    if (jahr_ >= 0 && formular_.Option3D1.selected() != jahr_) formular_.Option3D1[jahr_].select();
    formular_.Monatsgeber.setValue(monat_);
    formular_.HBildlauf1.setValue(hBildlauf_);
    formular_.KVPLUSCmb.setText(kvPlus_);
    formular_.PflegeKinderCmb.setText(pflegeKinder_);
    formular_.Faktorverf.setText(faktor_);
    formular_.GeldEingabe.setValue(geld_);
    formular_.PfgEingabe.setValue(pfg_);
  }
  formular_.fall() = fall_;
  formular_.merker() = merker_;
  LohnZustand& z = formular_.zustand();
  z.lauf.DVBeitragPauschal = dvBeitragPauschal_;
  z.lauf.PauschalBAVBeitrag = pauschalBAVBeitrag_;
  z.lauf.SteuerfreieBAVSumme = steuerfreieBAVSumme_;
  // This single run shows the restored case; the commands count it with their own ++laeufe_ after
  // their final restore.
  formular_.JetztBerechnen();
  // The gross panel follows the gross handlers, not the run.
  z.ergebnis.ErgebnisBrutto.Wert = fall_.BruttoMonat;
  z.ergebnis.ErgebnisBrutto.Text = rules::BetragMitWaehrung(fall_.BruttoMonat, {fall_.Jahrescode, fall_.EURStattZeichen});
  // The case is written again after the run, so anything the run stored in it is replaced by the
  // snapshot as well.
  formular_.fall() = fall_;
}

namespace varianten {

// Currency word for the prompts: years before code 102 use DM, later years use EUR when
// EURStattZeichen is set and the € sign otherwise. Example: Jahrescode 101 gives DM; 105 with
// EURStattZeichen 0 gives €.
std::string Waehrungswort(const LohnFall& f) {
  if (f.Jahrescode < 102) return "DM";
  return f.EURStattZeichen != 0 ? "EUR" : "€";
}

// Gross for the comparisons. A case gross above kHoechstesMonatsbrutto MitCent is taken as stored;
// otherwise it is read from the inputs as whole amount plus cents, e.g. GeldEingabe 2500 and
// PfgEingabe 37 give 2500.37. The const_cast only reaches fall(), which is read here and not
// changed.
double BruttoDesFalls(const LohnFormular& formular) {
  const LohnFall& f = const_cast<LohnFormular&>(formular).fall();
  if (f.BruttoMonat > rules::kHoechstesMonatsbruttoMitCent) return f.BruttoMonat;
  return static_cast<double>(formular.GeldEingabe.value()) + formular.PfgEingabe.value() / 100.0;
}

// Asks until the answer reads as a German-formatted number and returns it; a cancelled or empty
// answer returns nullopt, an unreadable one shows the same prompt and default again. text, when
// given, receives the raw answer of each round, or an empty string after a cancel.
std::optional<double> BetragFragen(UserDialogs& dialoge, const std::string& prompt, const std::string& titel,
                                   const std::string& vorgabe, std::string* text) {
  for (;;) {
    const auto antwort = dialoge.input({prompt, titel, vorgabe, false});
    if (text != nullptr) *text = antwort.value_or("");
    if (!antwort || antwort->empty()) return std::nullopt;
    if (const auto zahl = vb::ParseGerman(*antwort)) return *zahl;
  }
}

void Melden(UserDialogs& dialoge, const std::string& text, const std::string& titel, MessageIcon symbol) {
  dialoge.message({text, titel, symbol, MessageButtons::Ok, MessageAnswer::Ok});
}

// Refusal check for a gross of exactly 0: returns true after the message, and false with no
// message for any other gross, a negative one included.
bool OhneBrutto(UserDialogs& dialoge, double brutto) {
  if (brutto != 0) return false;
  Melden(dialoge,
         "Bitte geben Sie zunächst einen Bruttobetrag und andere\nEckwerte ein, auf denen der Vergleich basieren "
         "soll\n(keine Einmalzahlungen möglich)!",
         "Eingabe erforderlich!", MessageIcon::Critical);
  return true;
}

// The comparisons against a case without company pension refuse a case that
// already carries tax-free amounts, net deduction 2 or a fixed liable gross.
bool AusgangswerteOhneBAV(UserDialogs& dialoge, const LohnFall& f) {
  // Only positive amounts refuse, so a net deduction 2 of 0 or below passes.
  if (f.SteuerFrei2Betrag > 0 || f.Steuerfrei3Betrag > 0 || f.NettoBeAbzug[1] > 0) {
    Melden(dialoge,
           "Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!\rAusgangswerte nur ohne "
           "BAV möglich!",
           "Abbruch", MessageIcon::Critical);
    return false;
  }
  // A liable gross refuses only when it is positive and marked as differing with
  // SVBruttoAbweichend 1.
  if (f.SVBrutto > 0 && f.SVBruttoAbweichend == 1) {
    Melden(dialoge,
           "Vergleich bei fest vorgegebenem SV-Brutto nicht möglich!\rBitte Varianten separat rechnen und SV-Brutto "
           "von Hand anpassen!",
           "Abbruch", MessageIcon::Critical);
    return false;
  }
  return true;
}

// Message for a gross above kHoechstesMonatsbrutto, showing that limit as a whole amount in the
// case's currency.
std::string DreissigtausendText(const LohnFall& f) {
  return "Brutto-Einkommen liegt über " + rules::BetragGanzMitWaehrung(rules::kHoechstesMonatsbrutto, rules::Waehrungsanzeige{f.Jahrescode, f.EURStattZeichen}) + "!";
}

// True for month 12 of year code 115, which every command treats as a refusal; the explanation is
// shown only while OhneWarnungen is 0, so with warnings off the command ends with no message.
bool Dezember2015(UserDialogs& dialoge, const LohnFall& f) {
  if (f.Jahrescode != 115 || f.RechenMonat != 12) return false;
  if (f.OhneWarnungen == 0)
    Melden(dialoge,
           "Die Berechnung für den Monat Dezember 2015 berücksichtigt die kumulierten Änderungen der rückwirkenden "
           "Steuersenkungen ab 1.1.2015! Diese nur für diesen speziellen Monat erfolgten Lohnsteuerberechnungen "
           "können daher keine Grundlage für zukünftige Betrachtungen sein!",
           "Vergleich nicht sinnvoll möglich!", MessageIcon::Information);
  return true;
}

}  // namespace varianten

namespace {

using varianten::AusgangswerteOhneBAV;
using varianten::Dezember2015;
using varianten::DreissigtausendText;
using varianten::Melden;
using varianten::OhneBrutto;


// True, after a message, when the case has a one-off payment month above 0.
bool MitEinmalzahlung(UserDialogs& dialoge, const LohnFall& f) {
  if (!(f.EinmalzahlungMonat > 0)) return false;
  Melden(dialoge, "Vergleich nur ohne Einmalzahlungen möglich!", "Abbruch", MessageIcon::Critical);
  return true;
}

// True for tax class 6 after a message in the caller's icon; mnualterver_Click and Hochrech_nackig
// refuse on it, while both working-time-account commands ignore the result and go on.
bool Steuerklasse6(UserDialogs& dialoge, const LohnFall& f, MessageIcon symbol) {
  if (f.AktSteuerklasse != 6) return false;
  Melden(dialoge,
         "Bei Steuerklasse 6 keine BAV über Direktversicherung, Pensionskasse oder\rPensionsfonds möglich (kein "
         "erstes Dienstverhältnis)!",
         "Berechnung nicht zulässig!", symbol);
  return true;
}

// Refuses only a gross strictly above kHoechstesMonatsbrutto; the limit itself passes.
bool UeberHoechstwert(UserDialogs& dialoge, const LohnFall& f, double brutto, MessageIcon symbol) {
  if (!(brutto > rules::kHoechstesMonatsbrutto)) return false;
  Melden(dialoge, DreissigtausendText(f), "Berechnung nicht möglich", symbol);
  return true;
}

// A gross that falls below the compulsory-insurance limit by the amount may
// change the employee's health insurance.
void PflichtHinweis(UserDialogs& dialoge, const LohnZustand& z, double brutto, double a) {
  const LohnFall& f = z.fall;
  // Years before code 103 compare with the health assessment ceiling, later years with the
  // compulsory-insurance limit.
  const double grenze = f.Jahrescode < 103 ? z.parameter.BBGKranken : z.parameter.VersPflichtGrenze;
  // Both sides are whole amounts: the hint needs the gross above the limit and the reduced gross
  // strictly below it. Example: limit 5000, gross 5100 and amount 200 give 5100 > 5000 and 4900 <
  // 5000, so the hint shows; a reduced gross of exactly 5000 shows none.
  if (vb::Int(brutto) > grenze && vb::Int(brutto - a) < grenze)
    Melden(dialoge,
           std::string("Bitte beachten Sie einen möglichen Übergang in die\rKrankenversicherungspflicht bei "
                       "Unterschreitung der\r") +
               (f.Jahrescode < 103 ? "Beitragsbemessungsgrenze" : "Pflichtversicherungsgrenze") +
               " der gesetzlichen Krankenversicherung!",
           "Hinweis", MessageIcon::Information);
}

void ZehnProzentHinweis(UserDialogs& dialoge, const LohnFall& f, double brutto, double a, const std::string& anlage,
                        MessageIcon symbol) {
  // Only for years before code 105 and while warnings are on. Both sides are whole amounts: gross
  // 3000 and amount 350 compare 350 with 300 and show the hint, while amount 300 does not.
  if (f.OhneWarnungen == 0 && f.Jahrescode < 105 && vb::Int(a) > vb::Int(brutto * 0.1))
    Melden(dialoge,
           anlage + " mehr als 10% des Bruttoeinkommens!\r(Nur ein Hinweis, weil ggf. Gestaltungsmißbrauch "
                    "ausgeschlossen werden muß!)",
           "Bitte beachten!", symbol);
}

// Counts one engine run in laeufe; a status other than Berechnet becomes a runtime_error carrying
// the engine's text, which the commands catch to restore the case and report.
void Rechnen(LohnFormular& formular, int& laeufe) {
  ++laeufe;
  const engine::LaufErgebnis lauf = formular.JetztBerechnen();
  if (lauf.status != engine::LaufStatus::Berechnet) throw std::runtime_error(lauf.fehler);
}

// A direct insurance flat-taxed under §40b, at most 146 a month in every year
// (the engine caps the flat-taxed part by the limit while the cap is on and
// takes the year's §40b rate while the old law is set), whatever law, limit
// and cap the case has; the case's own limit and cap come back after the run.
void Direktversicherung40b(LohnFormular& formular, double a, int schalter, int& laeufe) {
  // The case's cap switch and limit are saved here and put back only after a successful run; when
  // the run throws, the caller's FallSicherung restores the whole case instead.
  LohnFall& f = formular.fall();
  const int begrenzung = f.DVBegrenzungAn;
  const int dvGrenze = f.DVGrenze[0];
  f.DVBeitrag = static_cast<float>(a);
  f.DVSchalter[0] = schalter;
  f.DVNeuesRecht = 0;
  f.DVBegrenzungAn = 1;
  f.DVGrenze[0] = 146;
  // The figures of this run are computed with limit 146 and the cap on; putting the case's values
  // back afterwards does not change what has already been computed.
  Rechnen(formular, laeufe);
  f.DVGrenze[0] = dvGrenze;
  f.DVBegrenzungAn = begrenzung;
}

// Counts one run, stores the gross in the case and hands it to BruttoSetzen; a failed status
// throws just as in Rechnen.
void BruttoRechnen(LohnFormular& formular, double brutto, int& laeufe) {
  ++laeufe;
  formular.fall().BruttoMonat = brutto;
  const engine::LaufErgebnis lauf = BruttoSetzen(formular, brutto);
  if (lauf.status != engine::LaufStatus::Berechnet) throw std::runtime_error(lauf.fehler);
}

// What the pension and working-time-account comparisons always leave so, as
// the program did: no new-law direct insurance, no route, and after the
// pension comparisons no Pensionskasse excess. The engine calculates the case
// so once more, so that the panels show what the case now computes.
void NachDemVergleich(LohnFormular& formular, bool pensionskasse = true) {
  LohnFall& f = formular.fall();
  // Returns without a run when none of the values to clear is set, so a case without them costs no
  // extra calculation.
  if (f.DVNeuesRecht == 0 && (!pensionskasse || f.PensionskasseUeberhang == 0) && f.BAVWeg == 0) return;
  f.DVNeuesRecht = 0;
  if (pensionskasse) f.PensionskasseUeberhang = 0;
  f.BAVWeg = 0;
  // The run's change to DatenGeaendert is undone, so this step leaves the changed flag as it found
  // it.
  const int geaendert = f.DatenGeaendert;
  formular.JetztBerechnen();
  f.DatenGeaendert = geaendert;
}

// Reports the thrown reason and returns nullopt, so that a command's catch block can end with
// return Abgebrochen(...).
std::nullopt_t Abgebrochen(UserDialogs& dialoge, const std::exception& fehler) {
  Melden(dialoge, std::string("Berechnung abgebrochen: ") + fehler.what(), "Berechnung nicht möglich",
         MessageIcon::Critical);
  return std::nullopt;
}

}  // namespace

// Copies the panel texts of the last run into column n of the window; eingabe is the comparison's
// amount, used for the rows that the engine's panels do not supply. Which rows are written besides
// tax and insurance depends on VergleichsArt.
void VergleichsspalteFuellen(Variantenfenster& w, int n, const LohnZustand& z, double eingabe) {
  const auto i = static_cast<std::size_t>(n);
  const engine::Rechenergebnis& e = z.ergebnis;
  const auto geld = [&](double x) { return rules::BetragMitWaehrung(x, Anzeige(z.fall)); };
  w.Steuern[i] = e.ErgebnisLohnsteuer.Text;
  w.SoliBei[i] = e.ErgebnisSoli.Text;
  w.KirchSteuer[i] = e.ErgebnisKirchensteuer.Text;
  w.PauschAnz[i] = e.ErgebnisPauschsteuerAN.Text;
  w.KrankBei[i] = e.ErgebnisKVAN.Text;
  w.RentBei[i] = e.ErgebnisRVAN.Text;
  w.PflegeBei[i] = e.ErgebnisPVAN.Text;
  w.ArbeitslosBei[i] = e.ErgebnisAVAN.Text;
  // For the pay-rise comparison, each call rewrites all four other-pay cells from the step.
  // Example: step 200 gives 0, +200, +600 and +400.
  if (w.VergleichsArt == kArtLohnerhoehung) {
    // Whatever column is written: column 2 three steps, column 3 two.
    w.SonstigZuegli[0] = geld(0);
    w.SonstigZuegli[1] = "+" + geld(eingabe);
    w.SonstigZuegli[2] = "+" + geld(3 * eingabe);
    w.SonstigZuegli[3] = "+" + geld(2 * eingabe);
  } else if (w.VergleichsArt == kArtAltersvorsorge || w.VergleichsArt == kArtLAZKonto) {
    // The pension and account comparisons show the paid amount as a negative other-pay figure in
    // the column being written.
    w.SonstigZuegli[i] = geld(-eingabe);
  }
  w.NettoE[i] = e.ErgebnisNetto.Text;
  switch (w.VergleichsArt) {
    case kArtAltersvorsorge:
      // Only column 0 sets the starting gross and the effective cost of the amount.
      if (n == 0) {
        w.BruttoEinkommen = e.ErgebnisBrutto.Text;
        w.Effektiv[0] = "-" + geld(eingabe);
      }
      w.NettoP[i] = e.ErgebnisPersonalkosten.Text;
      break;
    case kArtLohnerhoehung:
      if (n == 0) w.BruttoEinkommen = e.ErgebnisBrutto.Text;
      w.Effektiv[i] = e.ErgebnisBrutto.Text;
      w.NettoP[i] = e.ErgebnisPersonalkosten.Text;
      break;
    case kArtLAZKonto:
      if (n == 0) {
        w.BruttoEinkommen = e.ErgebnisBrutto.Text;
        w.Effektiv[0] = "-" + geld(eingabe);
      }
      // Column 2 shows the amount plus the employer's social-insurance share from this run, e.g.
      // 200 and a share of 40 give 240; the other columns show the amount alone.
      w.NettoP[i] = geld(n == 2 ? eingabe + z.lauf.LAZArbeitgeberSV : eingabe);
      break;
    default:
      break;
  }
}

namespace {

// The columns of the working-time-account comparisons, each written after
// the engine's run of `betrag` on its route.

// Column 0: out of the net pay.
void SpalteAusDemNetto(LohnFormular& formular, int& laeufe, Variantenfenster& w, double betrag) {
  // Clears the other routes' amounts so that only the net deduction carries the amount; BAVWeg is
  // left as it is.
  LohnFall& f = formular.fall();
  f.DVBeitrag = 0;
  f.SteuerFrei2Betrag = 0;
  f.Steuerfrei3Betrag = 0;
  f.NettoBeAbzug[1] = static_cast<float>(-betrag);
  Rechnen(formular, laeufe);
  VergleichsspalteFuellen(w, 0, formular.zustand(), betrag);
}

// Column 1: direct insurance by salary waiver under §40b; the column is
// written after a second run with the case's own cap and limit.
void SpalteDirektversicherung(LohnFormular& formular, int& laeufe, Variantenfenster& w, double betrag) {
  // Tax-free amounts 2 and 3 are not touched here; both callers run SpalteAusDemNetto first, which
  // has set them to 0.
  formular.fall().NettoBeAbzug[1] = 0;
  Direktversicherung40b(formular, betrag, 1, laeufe);
  // Second run: Direktversicherung40b has put back the case's own cap and limit, and this run's
  // figures fill the column.
  Rechnen(formular, laeufe);
  VergleichsspalteFuellen(w, 1, formular.zustand(), betrag);
}

// A salary conversion on route `weg` (2: working-time account, 1: support
// fund) into column `spalte`.
void SpalteEntgeltumwandlung(LohnFormular& formular, int& laeufe, Variantenfenster& w, int spalte, int weg,
                             double betrag) {
  // The amount is tax-free amount 2 and net deduction 2 at once, on the given route, with no
  // direct-insurance contribution.
  LohnFall& f = formular.fall();
  f.DVBeitrag = 0;
  f.SteuerFrei2Betrag = static_cast<float>(betrag);
  f.NettoBeAbzug[1] = static_cast<float>(-betrag);
  f.BAVWeg = weg;
  f.DVSchalter[0] = 1;
  Rechnen(formular, laeufe);
  VergleichsspalteFuellen(w, spalte, formular.zustand(), betrag);
}

}  // namespace

// Pay-rise comparison: column 0 is the case as it stands, and columns 1 to 3 hold the gross raised
// by one, three and two steps. Returns the filled window, or nullopt when the command is refused,
// cancelled or fails.
std::optional<Variantenfenster> Lohnerhoehungen::mnuerhoh_Click() {
  laeufe_ = 0;
  LohnFall& f = formular_.fall();
  if (Dezember2015(dialoge_, f)) return std::nullopt;
  Variantenfenster w;
  w.VergleichsArt = kArtLohnerhoehung;
  const double g0 = varianten::BruttoDesFalls(formular_);
  if (OhneBrutto(dialoge_, g0) || MitEinmalzahlung(dialoge_, f)) return std::nullopt;
  const std::string wort = varianten::Waehrungswort(f);
  const auto schritt = varianten::BetragFragen(
      dialoge_,
      "Geben Sie bitte die Stufen in " + wort + " ein, um die das Monatsbrutto dreimal erhöht wird.\r\rEs gelten "
      "die momentanen Einstellungen!",
      "Lohnerhöhungen", "200", &w.VergleichsEingabe);
  // Cancel, an empty answer or a negative step ends the command before the case is touched; a step
  // of 0 is accepted.
  if (!schritt || *schritt < 0) return std::nullopt;
  const double s = *schritt;

  // The snapshot is taken before the first run, and every exit below restores it.
  FallSicherung sicherung(formular_);
  w.AusgangsNettoText = formular_.zustand().ergebnis.ErgebnisNetto.Text;
  try {
    // Column 0 runs the unchanged case, so its figures are those the form itself would show.
    Rechnen(formular_, laeufe_);
    VergleichsspalteFuellen(w, 0, formular_.zustand(), s);
    // The largest raise, three steps, is checked only after column 0 has run. Example: gross 2800
    // and step 200 are tested as 3400.
    if (g0 + 3 * s > rules::kHoechstesMonatsbrutto) {
      sicherung.Zuruecksetzen();
      Melden(dialoge_, "Überschreitung des Maximalwertes von " + rules::BetragGanzMitWaehrung(rules::kHoechstesMonatsbrutto, Anzeige(f)) + "!",
             "Abbruch", MessageIcon::Warning);
      return std::nullopt;
    }
    // Column 2 takes three steps and column 3 two, as the texts say.
    const std::array<double, 3> stufen{1, 3, 2};
    for (int spalte = 1; spalte <= 3; ++spalte) {
      // Each raised gross goes through BruttoRechnen; e.g. gross 3000 and step 200 give 3200, 3600
      // and 3400 for columns 1 to 3.
      BruttoRechnen(formular_, g0 + stufen[static_cast<std::size_t>(spalte - 1)] * s, laeufe_);
      VergleichsspalteFuellen(w, spalte, formular_.zustand(), s);
    }
  } catch (const std::exception& fehler) {
    sicherung.Zuruecksetzen();
    return Abgebrochen(dialoge_, fehler);
  }
  sicherung.Zuruecksetzen();
  ++laeufe_;
  w.GrenzungSichtbar = false;
  return w;
}

// Working-time-account comparison for an amount the user gives: out of the net pay, direct
// insurance, the account and a support fund, one column each.
std::optional<Variantenfenster> LAZVergleich::mnuLebensAZ_Click() {
  laeufe_ = 0;
  LohnFall& f = formular_.fall();
  LohnZustand& z = formular_.zustand();
  if (Dezember2015(dialoge_, f)) return std::nullopt;
  (void)Steuerklasse6(dialoge_, f, MessageIcon::Warning);  // a warning; the comparison goes on
  Variantenfenster w;
  w.VergleichsArt = kArtLAZKonto;
  const double brutto = varianten::BruttoDesFalls(formular_);
  if (OhneBrutto(dialoge_, brutto) || MitEinmalzahlung(dialoge_, f)) return std::nullopt;
  if (!AusgangswerteOhneBAV(dialoge_, f)) return std::nullopt;
  // These flags are set before the snapshot, so the restore keeps them, and they stay set even
  // when the amount dialog is cancelled.
  f.NurSteuerfreiDV = 1;
  f.NurSteuerfreiKasse = 0;
  const std::string wort = varianten::Waehrungswort(f);
  const auto betrag = varianten::BetragFragen(
      dialoge_,
      "Geben Sie bitte den monatlichen Betrag in " + wort + " ein, für den Sie die Varianten gegenübergestellt haben "
      "möchten.\r\rEs gelten die momentanen Einstellungen!",
      "Einzahlung auf das Lebensarbeitszeit-Konto in " + wort, vb::Format(200.0, "Fixed"), &w.VergleichsEingabe);
  if (!betrag || *betrag < 0) return std::nullopt;
  const double a = *betrag;
  // Refuses only when the whole gross is below the whole amount; e.g. gross 150.50 and amount
  // 150.90 both count as 150 and pass.
  if (vb::Int(brutto) < vb::Int(a)) {
    Melden(dialoge_, "Keine sinnvolle Berechnung möglich!", "Abbruch", MessageIcon::Critical);
    return std::nullopt;
  }
  // The hint is judged before any run, on the case's gross and the amount.
  PflichtHinweis(dialoge_, z, brutto, a);
  // What stays after the run, as the program always left it.
  FallSicherung sicherung(formular_);
  w.AusgangsNettoText = z.ergebnis.ErgebnisNetto.Text;
  try {
    // All four columns run on the same case, and each route overwrites the fields set by the one
    // before, so the order of the calls matters.
    SpalteAusDemNetto(formular_, laeufe_, w, a);
    SpalteDirektversicherung(formular_, laeufe_, w, a);
    // 2: working-time account, 3: support fund
    for (const auto& [spalte, weg] : {std::pair{2, 2}, std::pair{3, 1}})
      SpalteEntgeltumwandlung(formular_, laeufe_, w, spalte, weg, a);
  } catch (const std::exception& fehler) {
    sicherung.Zuruecksetzen();
    return Abgebrochen(dialoge_, fehler);
  }
  sicherung.Zuruecksetzen();
  ++laeufe_;
  // The Pensionskasse excess keeps its snapshot value here; only the new-law flag and the route
  // are cleared.
  NachDemVergleich(formular_, false);
  return w;
}

// Fills column spalte of the pension comparison and its differences against the base in column 7,
// which RoutenRechnen writes before any call. A positive difference gets a +, while zero and
// negative ones get none.
void Datensammlung(Vergleichsspalten& s, int spalte, const LohnZustand& z, double anlage) {
  const auto i = static_cast<std::size_t>(spalte);
  const engine::Rechenergebnis& e = z.ergebnis;
  const rules::Waehrungsanzeige anzeige = Anzeige(z.fall);
  const auto mitVorzeichen = [&](Currency x) {
    return (x > Currency() ? "+" : "") + rules::BetragMitWaehrung(x.toDouble(), anzeige);
  };
  s.Steuern[i] = e.ErgebnisLohnsteuer.Text;
  s.SoliBei[i] = e.ErgebnisSoli.Text;
  s.KirchSteuer[i] = e.ErgebnisKirchensteuer.Text;
  s.PauschAnz[i] = e.ErgebnisPauschsteuerAN.Text;
  s.KrankBei[i] = e.ErgebnisKVAN.Text;
  s.RentBei[i] = e.ErgebnisRVAN.Text;
  s.ArbeitslosBei[i] = e.ErgebnisAVAN.Text;
  s.PflegeBei[i] = e.ErgebnisPVAN.Text;
  s.Anlage[i] = rules::BetragMitWaehrung(-anlage, anzeige);
  s.NettoE[i] = e.ErgebnisNetto.Text;
  s.NettoP[i] = e.ErgebnisPersonalkosten.Text;
  // The differences count with the amounts the panels show.
  s.NettoEBetrag[i] = vb::ShownCents(e.ErgebnisNetto.Wert);
  s.NettoPBetrag[i] = vb::ShownCents(e.ErgebnisPersonalkosten.Wert);
  const Currency mehr = s.NettoEBetrag[i] - s.NettoEBetrag[7];
  s.NettoMehr[i] = mitVorzeichen(mehr);
  s.NettoPMehr[i] = mitVorzeichen(s.NettoPBetrag[i] - s.NettoPBetrag[7]);
  // Example: a base net of 1450.00 and 1520.00 on this route give mehr +70.00, and with an amount
  // of 100 the effective cost shown is 30.00.
  s.Effektiv[i] = rules::BetragMitWaehrung(anlage - mehr.toDouble(), anzeige);
}

// Computes every pension route for amount a in a fixed order on the same case, each step
// overwriting the fields that its route needs, and fills window column 0 and the columns of
// spalten_. The last route leaves the case's gross reduced by a, so callers must restore the case
// afterwards.
void Altersvorsorgevergleich::RoutenRechnen(Altersvorsorgedaten& d, double a, double brutto) {
  LohnFall& f = formular_.fall();
  LohnZustand& z = formular_.zustand();
  Variantenfenster& w = d.fenster;
  const bool ab2005 = f.Jahrescode >= 105;
  d.ab2005 = ab2005;
  // 4 % of the pension assessment ceiling for the case's year, the miners' ceiling when
  // KnappschaftVersichert is 1, cut to a whole amount; e.g. a ceiling of 5000 gives 200.
  const double grenze4 =
      vb::Int(0.04 * static_cast<double>(z.tabellen.BBGRente(f.Jahrescode, 0, f.KnappschaftVersichert == 1 ? 1 : 0)));
  // From year code 105 on, the Pensionskasse limit adds ZusatzSchalter[0] times the extra tax-free
  // monthly amount; before that it is the 4 % limit alone.
  const double grenzePK =
      grenze4 + (ab2005 ? z.merker.ZusatzSchalter[0] * static_cast<double>(z.merker.ZusatzSteuerfreiMonat) : 0);
  // Base: out of the net pay.
  f.DVBeitrag = 0;
  f.NettoBeAbzug[1] = static_cast<float>(-a);
  Rechnen(formular_, laeufe_);
  VergleichsspalteFuellen(w, 0, z, a);
  // The base figures go into column 7 of spalten_, which every Datensammlung call measures
  // against, so they must be stored before the first call.
  spalten_.NettoE[7] = z.ergebnis.ErgebnisNetto.Text;
  spalten_.NettoP[7] = z.ergebnis.ErgebnisPersonalkosten.Text;
  spalten_.NettoEBetrag[7] = vb::ShownCents(z.ergebnis.ErgebnisNetto.Wert);
  spalten_.NettoPBetrag[7] = vb::ShownCents(z.ergebnis.ErgebnisPersonalkosten.Wert);
  // 1: direct insurance by salary waiver
  f.NettoBeAbzug[1] = 0;
  // Runs with switch 1 and the 146 limit; net deduction 2 was cleared first so that the amount
  // sits only in the direct insurance.
  Direktversicherung40b(formular_, a, 1, laeufe_);
  Datensammlung(spalten_, 0, z, a);
  // 2: support fund, 3: working-time account
  for (const auto& [spalte, weg] : {std::pair{2, 1}, std::pair{5, 2}}) {
    f.DVBeitrag = 0;
    f.SteuerFrei2Betrag = static_cast<float>(a);
    f.NettoBeAbzug[1] = static_cast<float>(-a);
    f.BAVWeg = weg;
    f.DVSchalter[0] = 1;
    Rechnen(formular_, laeufe_);
    Datensammlung(spalten_, spalte, z, a);
  }
  // 4: Pensionskasse; before 2005 the part above 4 % is flat-taxable
  {
    f.DVBeitrag = 0;
    // p is the amount capped at the Pensionskasse limit. Example with a limit of 200: a = 250
    // gives p = 200; from 2005 the tax-free amount is 200, while before 2005 it is 250 with an
    // excess of 50.
    const double p = std::fabs(a) > grenzePK ? grenzePK : a;
    if (ab2005) {
      f.PensionskasseUeberhang = 0;
      f.SteuerFrei2Betrag = static_cast<float>(std::fabs(p));
    } else {
      f.SteuerFrei2Betrag = static_cast<float>(std::fabs(a));
      f.PensionskasseUeberhang = static_cast<float>(a - p);
    }
    // The social-insurance-free part is capped at the 4 % limit alone, without the extra amount.
    f.SVFrei2Betrag = static_cast<float>(std::fabs(a) > grenze4 ? grenze4 : std::fabs(a));
    f.BAVWeg = 3;
    // An excess under one cent, float rounding included, counts as none.
    if (f.PensionskasseUeberhang < 0.01f) f.PensionskasseUeberhang = 0;
    f.NettoBeAbzug[1] = static_cast<float>(-a);
    f.DVSchalter[0] = 1;
    Rechnen(formular_, laeufe_);
    // This one Pensionskasse run fills columns 3 and 6, and from 2005 on also column 4, where no
    // Pensionsfonds run follows.
    Datensammlung(spalten_, 3, z, a);
    Datensammlung(spalten_, 6, z, a);
    if (ab2005) Datensammlung(spalten_, 4, z, a);
  }
  // 5: Pensionsfonds before 2005
  if (!ab2005) {
    f.DVBeitrag = 0;
    f.PensionskasseUeberhang = 0;
    f.BAVWeg = 4;
    const double frei = std::fabs(a) > grenze4 ? grenze4 : std::fabs(a);
    f.SteuerFrei2Betrag = static_cast<float>(frei);
    f.SVFrei2Betrag = static_cast<float>(frei);
    f.NettoBeAbzug[1] = static_cast<float>(-a);
    f.DVSchalter[0] = 1;
    Rechnen(formular_, laeufe_);
    Datensammlung(spalten_, 4, z, a);
  }
  // 6: direct insurance on top of a gross reduced by A
  {
    // Clears the fields of the earlier routes, so the last run carries only the direct insurance.
    f.SteuerFrei2Betrag = 0;
    f.Steuerfrei3Betrag = 0;
    f.NettoBeAbzug[1] = 0;
    f.BAVWeg = 0;
  }
  // The case's gross is lowered by a, and the direct insurance then runs with switch 0; the case
  // keeps the lowered gross until the caller restores it.
  BruttoRechnen(formular_, brutto - a, laeufe_);
  Direktversicherung40b(formular_, a, 0, laeufe_);
  Datensammlung(spalten_, 1, z, a);
}

// Pension comparison for a contribution the user gives; every refusal and the amount dialog come
// before the snapshot.
std::optional<Altersvorsorgedaten> Altersvorsorgevergleich::mnualterver_Click() {
  laeufe_ = 0;
  LohnFall& f = formular_.fall();
  LohnZustand& z = formular_.zustand();
  if (Dezember2015(dialoge_, f)) return std::nullopt;
  // Tax class 6 refuses here, unlike in the working-time-account commands.
  if (Steuerklasse6(dialoge_, f, MessageIcon::Critical)) return std::nullopt;
  const double brutto = varianten::BruttoDesFalls(formular_);
  const rules::Waehrungsanzeige anzeige = Anzeige(f);
  if (UeberHoechstwert(dialoge_, f, brutto, MessageIcon::Critical)) return std::nullopt;
  Altersvorsorgedaten d;
  Variantenfenster& w = d.fenster;
  w.VergleichsArt = kArtAltersvorsorge;
  if (OhneBrutto(dialoge_, brutto) || MitEinmalzahlung(dialoge_, f)) return std::nullopt;
  if (!AusgangswerteOhneBAV(dialoge_, f)) return std::nullopt;
  f.NurSteuerfreiDV = 1;
  f.NurSteuerfreiKasse = 0;
  const std::string wort = varianten::Waehrungswort(f);
  // The default amount is 200 in years before code 102 and 100 after.
  const auto betrag = varianten::BetragFragen(
      dialoge_,
      "Geben Sie bitte den monatlichen Vorsorgebeitrag in " + wort + " ein, für den Sie die Varianten "
      "gegenübergestellt haben möchten.\r\rEs gelten die momentanen Einstellungen!",
      "Zusätzliche Altersvorsorge in " + wort, vb::Format(f.Jahrescode < 102 ? 200.0 : 100.0, "Fixed"),
      &w.VergleichsEingabe);
  if (!betrag || *betrag < 0) return std::nullopt;
  const double a = *betrag;
  // Refuses only when the whole contribution exceeds the whole gross, here with a warning icon.
  if (vb::Int(brutto) < vb::Int(a)) {
    Melden(dialoge_, "Keine sinnvolle Berechnung möglich!", "Bitte beachten!", MessageIcon::Warning);
    return std::nullopt;
  }
  PflichtHinweis(dialoge_, z, brutto, a);
  ZehnProzentHinweis(dialoge_, f, brutto, a, "Anlage in BAV", MessageIcon::Information);

  // The snapshot is taken after the hints and before the first run; the starting net text is read
  // before RoutenRechnen changes the panels.
  FallSicherung sicherung(formular_);
  w.AusgangsNettoText = z.ergebnis.ErgebnisNetto.Text;
  try {
    RoutenRechnen(d, a, brutto);
  } catch (const std::exception& fehler) {
    sicherung.Zuruecksetzen();
    return Abgebrochen(dialoge_, fehler);
  }
  sicherung.Zuruecksetzen();
  ++laeufe_;
  NachDemVergleich(formular_);
  // Written after the restore, replacing column 0's effective cost with the amount's own figure.
  w.Effektiv[0] = "-" + rules::BetragMitWaehrung(a, anzeige);
  // A copy of spalten_, whose column 7 holds this call's base.
  d.spalten = spalten_;
  return d;
}


// Turns a net waiver N into the support-fund contribution that lowers the pay-out by exactly N,
// then runs the pension comparison for that contribution. A negative answer skips the search and
// takes the case's own tax-free amount 2.
std::optional<Altersvorsorgedaten> Altersvorsorgevergleich::Hochrech_nackig() {
  laeufe_ = 0;
  LohnFall& f = formular_.fall();
  LohnZustand& z = formular_.zustand();
  if (Dezember2015(dialoge_, f)) return std::nullopt;
  if (Steuerklasse6(dialoge_, f, MessageIcon::Critical)) return std::nullopt;
  const double brutto = varianten::BruttoDesFalls(formular_);
  if (OhneBrutto(dialoge_, brutto)) return std::nullopt;
  if (UeberHoechstwert(dialoge_, f, brutto, MessageIcon::Critical)) return std::nullopt;
  if (MitEinmalzahlung(dialoge_, f)) return std::nullopt;
  if (!AusgangswerteOhneBAV(dialoge_, f)) return std::nullopt;
  f.NurSteuerfreiDV = 1;
  f.NurSteuerfreiKasse = 0;
  const rules::Waehrungsanzeige anzeige = Anzeige(f);
  const std::string wort = varianten::Waehrungswort(f);
  const std::string frage =
      "Geben Sie bitte den monatlichen Nettobetrag (Nettoverzicht) in " + wort +
      " ein, von dem aus die Einzahlung in eine U-Kasse (<4% BBG ident. Pensionskasse, -fonds) hochgerechnet werden "
      "soll. Der Vergleich wird dann für den ermittelten U-Kassenbeitrag dargestellt.\r\rEs gelten die momentanen "
      "Einstellungen!";
  const std::string titel = "Hochrechnung von Nettoverzicht auf erf. Beitrag in " + wort;
  const std::string vorgabe = vb::Format(f.Jahrescode < 102 ? 200.0 : 100.0, "Fixed");

  Altersvorsorgedaten d;
  Variantenfenster& w = d.fenster;
  w.VergleichsArt = kArtAltersvorsorge;
  FallSicherung sicherung(formular_);
  // The pay-out of the case as last computed, read before any search run; the target is this value
  // less the waiver.
  const double auszahlungVorher = z.lauf.NettoWert;
  double a = 0;
  try {
    // The loop asks again only after a target too large for the engine; every other path leaves it
    // with a contribution or ends the command.
    for (bool gefunden = false; !gefunden;) {
      const auto antwort = varianten::BetragFragen(dialoge_, frage, titel, vorgabe, &d.Nettoverzicht);
      if (!antwort) return std::nullopt;
      const double n = *antwort;
      if (n < 0) {  // no search: the case's own tax-free amount
        a = f.SteuerFrei2Betrag;
        break;
      }
      // Refuses when the whole waiver reaches the whole gross; here, equal already counts as too
      // much.
      if (vb::Int(brutto) <= vb::Int(n)) {
        Melden(dialoge_, "Keine sinnvolle Berechnung möglich!", "Abbruch", MessageIcon::Critical);
        return std::nullopt;
      }
      // A waiver of 0 asks for no contribution: the case stays as it is.
      if (n == 0) return std::nullopt;
      // The support-fund contribution C whose pay-out is the target T: each
      // step adds the remaining excess of the pay-out over T to C.
      f.SteuerFrei2Betrag = static_cast<float>(n);
      f.NettoBeAbzug[1] = static_cast<float>(-n);
      f.BAVWeg = 1;
      // Example: a pay-out of 2000 and a waiver of 100 give a target of 1900.
      const double ziel = auszahlungVorher - n;
      double summe = 0;
      int schritte = 0;
      gefunden = true;
      d.erreicht = false;
      // Starting with C = N, each run's excess of pay-out over the target is added to C. Example:
      // with target 1900, C = 100 giving 1940 makes C 140, and a pay-out of 1916 then makes C 156,
      // until the pay-out is within 0.01 of the target or the runs are used up.
      for (int i = 0; i < HoechstSuchlaeufe; ++i) {
        // The target does not change during the search, so this check only decides on the first
        // pass whether the search runs at all.
        if (vb::Int(ziel) > rules::kHoechstesMonatsbrutto) {
          Melden(dialoge_, DreissigtausendText(f), "Berechnung nicht möglich", MessageIcon::Warning);
          sicherung.Zuruecksetzen();  // nothing of this search stays while the amount is asked again
          gefunden = false;
          break;
        }
        ++schritte;
        Rechnen(formular_, laeufe_);
        if (std::fabs(ziel - z.lauf.NettoWert) < 0.01) {
          d.erreicht = true;
          break;
        }
        summe += z.lauf.NettoWert - ziel;
        const float c = static_cast<float>(n + summe);
        f.SteuerFrei2Betrag = c;
        f.NettoBeAbzug[1] = -c;
      }
      // When the target is not reached, the message gives the last difference and the number of
      // runs, and the contribution last written stays.
      if (gefunden && !d.erreicht)
        Melden(dialoge_, NichtErreichtText(f, z.lauf.NettoWert - ziel, schritte), "Hinweis",
               MessageIcon::Information);
      // a takes the contribution as it stands in the case, the float value the engine uses.
      a = f.SteuerFrei2Betrag;
    }
    // The window shows the contribution found, not the waiver that was typed.
    w.VergleichsEingabe = vb::Format(a, "Fixed");
    // The contribution must stay below the gross, compared with cents here.
    if (brutto <= a) {
      sicherung.Zuruecksetzen();
      dialoge_.message({"Keine sinnvolle Berechnung möglich", "", MessageIcon::None, MessageButtons::Ok,
                        MessageAnswer::Ok});
      return std::nullopt;
    }
    // Drops the search's fields; the starting net text comes from the restored run.
    sicherung.Zuruecksetzen();
    w.AusgangsNettoText = z.ergebnis.ErgebnisNetto.Text;
    // The restored case's tax-free amounts 2 and 3 are set to 0 so that the routes start from
    // none.
    f.SteuerFrei2Betrag = 0;
    f.Steuerfrei3Betrag = 0;
    RoutenRechnen(d, a, brutto);
  } catch (const std::exception& fehler) {
    sicherung.Zuruecksetzen();
    return Abgebrochen(dialoge_, fehler);
  }
  // Against the gross the last route computed with: the case's less A.
  const double gesenkt = brutto - a;
  // Checked after the routes have run: the reduced gross must stay above the contribution in whole
  // amounts. Example: gross 400 and contribution 200 give 200 <= 200, which refuses.
  if (vb::Int(gesenkt) <= vb::Int(a)) {
    sicherung.Zuruecksetzen();
    Melden(dialoge_, "Keine sinnvolle Berechnung möglich!", "Abbruch", MessageIcon::Critical);
    return std::nullopt;
  }
  // The hints are judged on the reduced gross, not on the case's gross.
  PflichtHinweis(dialoge_, z, gesenkt, a);
  ZehnProzentHinweis(dialoge_, f, gesenkt, a, "Anlage in U-Kasse", MessageIcon::Warning);
  sicherung.Zuruecksetzen();
  ++laeufe_;
  NachDemVergleich(formular_);
  w.Effektiv[0] = "-" + rules::BetragMitWaehrung(a, anzeige);
  d.spalten = spalten_;
  return d;
}


// Working-time-account comparison for a total X that includes the employer's share: searches the
// employee payment P, then compares P on the account with the total on the other routes.
// vergleichsEingabe brings the last comparison's amount, used when X is negative, and receives the
// new total on success.
std::optional<Variantenfenster> LAZVergleich::mnuLAZnetto_Click(std::string& vergleichsEingabe) {
  laeufe_ = 0;
  LohnFall& f = formular_.fall();
  LohnZustand& z = formular_.zustand();
  if (Dezember2015(dialoge_, f)) return std::nullopt;
  (void)Steuerklasse6(dialoge_, f, MessageIcon::Critical);  // said, and the comparison goes on
  if (!AusgangswerteOhneBAV(dialoge_, f)) return std::nullopt;
  if (f.EinmalzahlungMonat > 0) {
    Melden(dialoge_, "Bitte für die Hochrechnung die Einmalzahlung auf Null setzen!", "Abbruch",
           MessageIcon::Critical);
    return std::nullopt;
  }
  // Refuses when the case as last computed has no pay-out; the employer's share that the search
  // starts from comes from that same run.
  if (z.lauf.NettoWert == 0) {
    Melden(dialoge_,
           "Sie müssen ein Bruttoeinkommen angeben,\rauf dessen Basis Sie die Hochrechnung durchführen möchten!",
           "Abbruch", MessageIcon::Critical);
    return std::nullopt;
  }
  const double brutto = varianten::BruttoDesFalls(formular_);
  // Refuses a gross above the limit, though with a warning icon.
  if (UeberHoechstwert(dialoge_, f, brutto, MessageIcon::Warning)) return std::nullopt;
  f.NurSteuerfreiDV = 1;
  f.NurSteuerfreiKasse = 0;
  Variantenfenster w;
  w.VergleichsArt = kArtLAZKonto;
  const std::string wort = varianten::Waehrungswort(f);
  std::string text;
  const auto gesamt = varianten::BetragFragen(
      dialoge_,
      "Geben Sie bitte den Gesamtbetrag in " + wort + " ein, der für die Einzahlung in das LAZ-Konto berücksichtigt "
      "werden soll (incl. AG-Leistungen!). Der Vergleich wird dann für den ermittelten AN-Einzahlbeitrag "
      "dargestellt.\r\rEs gelten die momentanen Einstellungen!",
      "Vergleich für effektiven Zahlbetrag in LAZ-Konto in " + wort,
      vb::Format(f.Jahrescode < 102 ? 200.0 : 100.0, "Fixed"), &text);
  if (!gesamt) return std::nullopt;
  const double x = *gesamt;
  double p = 0;  // the employee's payment into the account
  FallSicherung sicherung(formular_);
  try {
    if (x < 0) {
      // No search: the amount of the last comparison again, when there is one.
      const auto vorige = vb::ParseGerman(vergleichsEingabe);
      // An earlier amount that does not read as a number ends the command with no message.
      if (!vorige) return std::nullopt;
      p = *vorige;
    } else {
      if (vb::Int(brutto) <= vb::Int(x)) {
        Melden(dialoge_, "Keine sinnvolle Berechnung möglich!", "Abbruch", MessageIcon::Critical);
        return std::nullopt;
      }
      // A total of 0 asks for no payment: the case stays as it is.
      if (x == 0) return std::nullopt;
      // The payment P with P + the employer's share on it = X: each step
      // adds the remaining shortfall of the total to P.
      p = x - z.lauf.LAZArbeitgeberSV;
      f.SteuerFrei2Betrag = static_cast<float>(p);
      f.NettoBeAbzug[1] = static_cast<float>(-p);
      f.BAVWeg = 2;
      double summe = 0;
      int schritte = 0;
      bool erreicht = false;
      // Each run recomputes the employer's share for the current payment; the search stops once
      // payment and share are within 0.01 of X, or when HoechstSuchlaeufe runs are used.
      for (int i = 0; i < HoechstSuchlaeufe; ++i) {
        ++schritte;
        Rechnen(formular_, laeufe_);
        const double fehlt = x - (p + z.lauf.LAZArbeitgeberSV);
        if (std::fabs(fehlt) < 0.01) {
          erreicht = true;
          break;
        }
        summe += fehlt;
        // The next payment is X plus the summed shortfalls, rounded through float; within the loop
        // only net deduction 2 follows it.
        p = static_cast<float>(x + summe);
        f.NettoBeAbzug[1] = static_cast<float>(-p);
      }
      // When X is not reached, the message gives the last shortfall and the number of runs, and
      // the last payment is kept.
      if (!erreicht)
        Melden(dialoge_, NichtErreichtText(f, x - (p + z.lauf.LAZArbeitgeberSV), schritte), "Hinweis",
               MessageIcon::Information);
    }
    // A payment not below the gross refuses, cents included.
    if (brutto <= p) {
      sicherung.Zuruecksetzen();
      Melden(dialoge_, "Keine sinnvolle Berechnung möglich", "Abbruch", MessageIcon::Critical);
      return std::nullopt;
    }
    sicherung.Zuruecksetzen();
    w.AusgangsNettoText = z.ergebnis.ErgebnisNetto.Text;
    // 2: the working-time account with P; its total is what the others pay.
    SpalteEntgeltumwandlung(formular_, laeufe_, w, 2, 2, p);
    // The total is read from column 2's run, so columns 0, 1 and 3 each pay what the account costs
    // in full.
    const double t = p + z.lauf.LAZArbeitgeberSV;
    // 0: the total out of the net pay (the route stays the account's, as
    // the program had it; with nothing tax-free it changes no figure shown)
    SpalteAusDemNetto(formular_, laeufe_, w, t);
    // 1: direct insurance by salary waiver, as in the gross comparison
    SpalteDirektversicherung(formular_, laeufe_, w, t);
    // 3: support fund with the total
    SpalteEntgeltumwandlung(formular_, laeufe_, w, 3, 1, t);
    // The window shows the total, which is also written back to vergleichsEingabe on success.
    w.VergleichsEingabe = vb::Format(t, "Fixed");
    // Checked only after all four columns have run; a refusal here discards them.
    if (vb::Int(brutto) <= vb::Int(t)) {
      sicherung.Zuruecksetzen();
      Melden(dialoge_, "Keine sinnvolle Berechnung möglich!", "Abbruch", MessageIcon::Critical);
      return std::nullopt;
    }
    PflichtHinweis(dialoge_, z, brutto, t);
  } catch (const std::exception& fehler) {
    sicherung.Zuruecksetzen();
    return Abgebrochen(dialoge_, fehler);
  }
  sicherung.Zuruecksetzen();
  ++laeufe_;
  NachDemVergleich(formular_, false);
  // Only a finished comparison replaces the caller's earlier amount.
  vergleichsEingabe = w.VergleichsEingabe;
  return w;
}

}  // namespace mv::rechner
