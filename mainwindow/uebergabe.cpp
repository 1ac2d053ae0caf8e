/*
 * Checks the main window's inputs in a fixed order when the hand-over button is pressed, copies
 * them into the case snapshot, and only then opens the benefit-module window. Each check either
 * passes or returns through Ablehnen, which shows a plain OK message, optionally moves the focus,
 * and yields false, so the first refusal ends the press. EingabenUebernehmen runs before the
 * social-insurance gross check, so a refusal there leaves the snapshot already updated.
 * UebergabeBinden captures the window and the module window by reference, so both must outlive the
 * button's handler.
 */
#include "mainwindow/uebergabe.h"

#include <optional>
#include <string>

#include "rules/eingaberegeln.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"

namespace mv::mainwindow {

namespace {

// A message with an empty title, no icon and only OK; the answer is not read.
void Melden(Verdienst& v, const std::string& text) {
  v.ports().dialogs.message({text, "", MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
}

// Always false, so a check can end with `return Ablehnen(...)`; the focus moves only when a
// control is given.
bool Ablehnen(Verdienst& v, const std::string& text, Control* fokus = nullptr) {
  Melden(v, text);
  if (fokus != nullptr) v.FokusSetzen(*fokus);
  return false;
}

// The number in an amount box; an empty box reads as 0, a text that is no
// number as empty.
std::optional<double> Betrag(const std::string& text) {
  // A text of spaces only, or none at all, reads as 0, e.g. "   " gives 0.0; anything else goes to
  // the number parser.
  if (text.find_first_not_of(' ') == std::string::npos) return 0.0;
  return rules::ZahlImText(text);
}

// The original's currency text of an amount with German separators ("12,5").
std::string Zahltext(Currency betrag) { return vb::DoubleText(betrag.toDouble()); }

// Step 5: a tax class typed into the box (one chosen from the list passes).
bool SteuerklassePruefen(Verdienst& v) {
  // Not const: the check stores the typed class and, for class 5, resets the child allowances.
  fall::FallZustand& f = v.fall();
  // A class typed into the box is checked as typed, also when its text is
  // that of a list entry ("6"); only a choice from the list skips the check.
  if (v.Combo1.listIndex() != -1 && !v.Combo1.textTyped()) return true;
  const std::string& text = v.Combo1.text();
  // "0" or an empty box is refused without moving the focus; a non-number below is refused with
  // the focus on the box.
  if (text == "0" || text.empty()) return Ablehnen(v, "Bitte Steuerklasse angeben!");
  const std::optional<double> zahl = rules::ZahlImText(text);
  if (!zahl) return Ablehnen(v, "Bitte Steuerklasse angeben!", &v.Combo1);
  if (*zahl < 7) {
    f.SteuerklasseEingabe = rules::GanzzahlVonText(*zahl);
    // Class 5 forces the child-allowance list to its first entry and the stored allowances to 0.
    if (f.SteuerklasseEingabe == 5) {
      v.Combo2.setListIndex(0);
      f.Kinderfreibetraege = 0;
    }
  }
  if (f.SteuerklasseEingabe == 6) return Ablehnen(v, "Berechnung für Steuerklasse 6 nicht zulässig!");
  if (f.SteuerklasseEingabe > 6) return Ablehnen(v, "Eine Steuerklasse über 6 gibt es nicht!");
  return true;
}

// Step 4: the personal fields the settings make mandatory.
bool PflichtfelderPruefen(Verdienst& v) {
  const fall::FallZustand& f = v.fall();
  // Only the setting value 1 makes the fields mandatory; any other value skips every check here.
  if (v.einstellungen().Eingabezwang != 1) return true;
  struct Feld {
    bool leer;
    const char* meldung;
    Control* fokus;
  };
  // The table order is the check order: the first empty field shows its message and gets the
  // focus, e.g. a missing birth date wins over a missing personnel number.
  const Feld felder[] = {
      {f.TarifEntgelt == Currency{}, "Kein Tariflohn bzw. Mindestlohn angegeben!", &v.TarifWertTxt},
      {f.KundeGeburtsdatum.empty(), "Kein Geburtsdatum angegeben!", &v.Geburtsdatum},
      {f.ANEintritt.empty(), "Kein Eintrittsdatum angegeben!", &v.EintrittsDatum},
      {f.ANPersNr.empty(), "Keine Personalnummer angegeben!", &v.PNrTxT},
      {f.AGFirma.empty(), "Kein Unternehmensname angegeben!", &v.Text4},
      {f.ANName.empty(), "Kein Arbeitnehmername angegeben!", &v.KundenName},
      {f.ANVorname.empty(), "Kein Vorname des Arbeitnehmers angegeben!", &v.KundenVorname},
  };
  for (const Feld& feld : felder) {
    if (feld.leer) return Ablehnen(v, feld.meldung, feld.fokus);
  }
  return true;
}

// Steps 10 to 12: the social-insurance gross against the mini-job limit, or
// against the fixed 325 of the apprentices' low-earner rule (§ 20 Abs. 3 SGB IV).
bool SVBruttoPruefen(Verdienst& v) {
  const fall::FallZustand& f = v.fall();
  const fall::RegelWerte& r = v.regeln();
  // Example: base 3000 + employer VWL 20 + pension subsidy 50 − pension total 100 gives 2970.
  const Currency svBrutto = f.Basisentgelt + f.VWLAGAnteilEingabe + f.BAValtAGZuschuss - f.BAValtGesamt;
  // Only the first entry of the status array decides which limit applies.
  const int status = f.Beschaeftigtenstatus[0];
  // Statuses 0 and 1 must lie strictly above the limit; a gross equal to it is refused.
  if (status == 0 || status == 1) {
    if (svBrutto > vb::CCur(static_cast<double>(r.GeringGrenze))) return true;
    return Ablehnen(v, "Das Programm ist für Berechnungen im Niedriglohnbereich nicht vorgesehen!\n"
                       "Das Sozialversicherungsbrutto muß über der MiniJob-Grenze von " +
                           vb::Format(static_cast<double>(r.GeringGrenze), "0") + "€ liegen!\n" +
                           "Mit Ihren Einstellungen liegt es bei " +
                           rules::BetragMitWaehrung(svBrutto, {r.Jahrescode, r.EURStattZeichen}));
  }
  // Status 2 is refused at 325 or below; every other status passes without a limit check.
  if (status == 2 && svBrutto <= Currency::fromWhole(325)) {
    return Ablehnen(v, "Das Programm ist bei Auszubildenden für Berechnungen nach der Geringverdienenregelung "
                       "<= 325 € nicht vorgesehen!\nUnterhalb dieses Betrages trägt der AG die gesamten SV-Beiträge "
                       "allein!");
  }
  return true;
}

}  // namespace

// Copies without checking anything; list boxes are stored as indices, the health-insurance boxes
// as their raw text.
void EingabenUebernehmen(Verdienst& v) {
  fall::FallZustand& f = v.fall();
  f.FallMonatIndex = v.MonatCombo.listIndex();
  f.FallJahrIndex = v.JahrCombo.listIndex();
  f.FallBasisEntgelt = f.Basisentgelt;
  f.FallFreibetragText = v.Text3.text();
  // A class typed into the box has no list index; the case then holds the typed class.
  f.FallSteuerklasse = v.Combo1.listIndex() >= 0 ? v.Combo1.listIndex() + 1 : f.SteuerklasseEingabe;
  f.FallKinderfreibetragIndex = v.Combo2.listIndex();
  f.FallKirchensteuer = v.Check1.value();
  f.FallStatusIndex = v.StatusCash.listIndex();
  f.FallPVKinderlos = v.PVP.value();
  f.FallVWLGesamt = f.VWLGesamtEingabe;
  f.FallVWLAG = f.VWLAGAnteilEingabe;
  f.FallKVImmer = f.ImmerIndividuellWahl;
  // Both flags are inverted: a stored 0 becomes 1 and anything else becomes 0.
  f.FallAGPauschsteuer = f.PauschsteuerDurchAN[0] == 0 ? 1 : 0;
  f.FallKVIndividuell = f.PKVBerechnet == 0 ? 1 : 0;
  f.FallPKVGesamtText = v.FreiBeitrag.text();
  f.FallPKVErstattText = v.Erstatt.text();
  f.FallPPVGesamtText = v.FreiPflege.text();
  f.FallPPVErstattText = v.ErstPflege.text();
  // Amounts are stored as German number text, so the snapshot holds text, not Currency.
  f.FallANUmwandlungText = Zahltext(f.EntgeltumwandlungBetrag);
  f.FallAGZuschussText = Zahltext(f.AGZuschussFix);
}

bool AufwendungenEingeben(Verdienst& v, Bausteinfenster& fenster) {
  fall::FallZustand& f = v.fall();
  const fall::RegelWerte& r = v.regeln();

  // Only for year code 124 with calculation month 12; the note informs and the press goes on.
  if (r.Jahrescode == 124 && r.RechenMonat == 12) {
    v.ports().dialogs.message(
        {"Die Berechnungen erfolgen mit dem für 2024 rückwirkend "
         "festgesetzen Steuertarif mit Anhebung des Grundfreibetrages und der Kinderfreibeträge. "
         "Die Differenzen aus den Monaten Januar bis November 2024 werden im Dezember 2024 verrechnet! Daher ist eine "
         "Aussage zu zukünftigen Effekten von bAV nicht aussagefähig! Bitte verwenden Sie einen Monat des Jahres 2025!",
         "Rückwirkende Korrektur des Steuertarifs!", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
  }
  // Copied on every press before any check, so also when a later check refuses.
  f.KirchenfaktorBausteine = f.KirchensteuersatzPauschal;

  // With no route chosen, an existing pension above 0 is refused; 0 or blank passes; the focus
  // moves only when the text is no number.
  if (v.Combo3.listIndex() == -1) {
    const std::optional<double> bestehend = Betrag(v.BAValtges.text());
    if (!bestehend || *bestehend > 0) {
      return Ablehnen(v, "Bitte Durchführungsweg für bestehende BAV angeben!", bestehend ? nullptr : &v.BAValtges);
    }
  }
  // Mandatory fields first, then the tax class, then the gross; the first refusal stops the press.
  if (!PflichtfelderPruefen(v)) return false;
  if (!SteuerklassePruefen(v)) return false;
  const std::optional<double> brutto = Betrag(v.BruVer.text());
  // A gross of 0 or a blank box is refused without focus; a text that is no number is refused with
  // the focus on the box.
  if (!brutto || *brutto == 0) return Ablehnen(v, "Bitte Monatsbrutto angeben!", brutto ? nullptr : &v.BruVer);
  // A gross above the limit is never taken: the box still shows it.
  if (!v.BruVer_LostFocus()) return false;
  // A subsidy equal to the total passes; only a larger one is refused.
  if (f.BAValtAGZuschuss > f.BAValtGesamt) return Ablehnen(v, "AG-Zuschuss zur BAV kann nicht größer als Gesamtbetrag sein!");
  if (v.MonatCombo.listIndex() == -1) return Ablehnen(v, "Bitte wählen Sie den Monat korrekt aus!");
  if (v.JahrCombo.listIndex() == -1) return Ablehnen(v, "Bitte wählen Sie das Jahr korrekt aus!");

  // The snapshot is taken before the social-insurance gross check.
  EingabenUebernehmen(v);
  if (!SVBruttoPruefen(v)) return false;

  // The module window is placed at the main window's position before it is shown; the main window
  // is hidden in between, so only one of them is visible.
  fenster.Platzieren(v.Left, v.Top);
  v.Form.setVisible(false);
  fenster.Zeigen();
  return true;
}

void UebergabeBinden(Verdienst& v, Bausteinfenster& fenster) {
  // The handler's result is discarded; a refusal has already shown its message.
  v.Command1[1].onClick = [&v, &fenster] { AufwendungenEingeben(v, fenster); };
}

}  // namespace mv::mainwindow
