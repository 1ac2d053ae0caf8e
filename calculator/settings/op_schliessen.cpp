// "&Schließen" (`Op.Befehl1_Click`): the plausibility checks in their fixed
// order, the hand-over of the fields into the case, the derived flat-tax and
// insolvency-levy rates, and one recalculation of the engine.
//
// The first check that fails shows its message and leaves the dialog open;
// what the steps before it wrote stays written, as the original did (the
// transition-zone step changes the case before the later checks). Before any
// check, every field the hand-over converts is tested: a field that is not a
// number is refused with a message, its tab and its focus, and nothing is
// written.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "calculator/settings/op.h"
#include "calculator/settings/op_feldregeln.h"
#include "engine/lauf_beitraege.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"
#include "rules/helfer.h"

namespace mv::rechner {

namespace {

// Shows a plain OK message with an empty title and no icon; the checks that stop the closing use
// it, and each one returns right after it.
void Melden(UserDialogs& dialoge, std::string text) {
  dialoge.message({std::move(text), "", MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
}

// One row of the field table: the box whose text gets converted, the name quoted in the refusal,
// the tab index given to TabSetzen, and whether the value must fit a 16-bit whole number.
struct GeprueftesFeld {
  TextBox* feld;
  std::string name;
  int tab;
  bool ganzzahl;  // converted to a 16-bit whole number
};

}  // namespace

bool Op::FelderPruefen() {
  // The table's order decides which bad field is reported when several are wrong: the first
  // failing row wins, so the SV fields (tab 0) come before the one-off fields (tab 1), and so on.
  const std::vector<GeprueftesFeld> felder = {
      {&sv.FreiBeitrag, "Beiträge Krankenversicherung", 0, false},
      {&sv.Erstatt, "Arbeitgeber-Erstattung Krankenversicherung", 0, false},
      {&sv.FreiPflege, "Beiträge Pflegeversicherung", 0, false},
      {&sv.ErstPflege, "Arbeitgeber-Erstattung Pflegeversicherung", 0, false},
      {&einmal.Monat, "Monat der Zahlung", 1, true},
      {&einmal.SteuBisher, "Steuerpflichtig bisher", 1, false},
      {&einmal.SVBisher, "SV-pflichtig bisher KV+PV", 1, false},
      {&einmal.SVbisherAV, "SV-pflichtig bisher AV", 1, false},
      {&einmal.SVbisherRV, "SV-pflichtig bisher RV", 1, false},
      {&einmal.SVtage, "SV-Tage gesamt", 1, true},
      {&einmal.EZbisher, "Einmalzahlungen bisher", 1, false},
      {&einmal.AltKV, "KV% Dezember des Vorjahres", 1, false},
      {&kirche.MiniBeKir, "Mindestkirchensteuer", 2, false},
      {&kirche.MiniKir, "Mindestbetrags-Kirchensteuer", 2, false},
      {&sonst1.GeldVorteil, "geldwerter Vorteil pro Monat", 5, false},
      {&sonst1.U1Text, "U1", 5, false},
      {&sonst1.U2Text, "U2", 5, false},
      {&sonst1.BGText, "Berufsgen.", 5, false},
      {&sonst1.KammBei, "Kammerbeitrag %", 5, false},
      {&sonst1.Kammab, "Kammerbeitrag ab", 5, false},
      {&sonst1.Kammmax, "Kammerbeitrag max.", 5, false},
      {&sonst1.SVbrutto, "abweichendes Sozialversicherungsbrutto", 5, false},
      {&bav.DirektVers, "Beitrag zu einer Direktversicherung", 6, false},
      {&bav.SteuerFrei, "steuerfrei (allgemein)", 6, false},
      {&bav.SteuerFrei2, "steuerfrei (Durchführungsweg)", 6, false},
      {&bav.Steuerfrei3, "steuerfrei (Direktversicherung)", 6, false},
      {&bav.SVFrei2, "SV-frei (Durchführungsweg)", 6, false},
      {&bav.SVFrei3, "SV-frei (Direktversicherung)", 6, false},
      {&bav.SonstAbzug[0], "Netto-Be-/Abzug 1", 6, false},
      {&bav.SonstAbzug[1], "Netto-Be-/Abzug 2", 6, false},
      {&bav.SonstAbzug[2], "Netto-Be-/Abzug 3", 6, false},
  };
  // Every row is tested before any case variable is written, so a refusal leaves the case exactly
  // as it was.
  for (const GeprueftesFeld& p : felder) {
    // An emptied field counts as 0, as the fields' own rules make it.
    if (p.feld->text().empty()) p.feld->setText("0");
    // FeldZahl yields an empty optional for text that is not a number; that row is refused.
    const std::optional<double> wert = FeldZahl(p.feld->text());
    // Whole-number rows are also limited to ±32767, so the later vb::CInt conversions of Monat and
    // SVtage cannot overflow; for example "40000" in "SV-Tage gesamt" is refused even though it is
    // a number.
    const bool passt = wert && (!p.ganzzahl || std::fabs(*wert) <= 32767);
    if (passt) continue;
    // The warning quotes both the field's name and the text that could not be taken over.
    u_.dialoge.message({"Bitte geben Sie im Feld \"" + p.name + "\" eine Zahl ein! \"" + p.feld->text() +
                            "\" kann nicht übernommen werden.",
                        "Eingabe korrigieren!", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
    // Switches to the field's tab first, so the focus request lands on a visible box.
    TabSetzen(p.tab);
    FokusAnfordern(*p.feld);
    return false;
  }
  return true;
}

void Op::Schliessen() {
  // Once a closing has succeeded, entladen_ is true and any further call does nothing.
  if (entladen_) return;
  // A conversion error stops the closing before any check runs or anything is written.
  if (!FelderPruefen()) return;
  engine::LohnZustand& zz = z();
  engine::LohnFall& ff = zz.fall;
  // The year code is read once here; no later step changes Jahrescode, although step 9 rewrites
  // RechenMonat.
  const int jc = ff.Jahrescode;
  const auto anzeige = Anzeige();

  // 1. Small one-off payments belong to the gross before 2004.
  if (jc < 104) {
    // Before code 102 the limit is 300, and for 102 and 103 it is 150; with jc 103 a payment of
    // 120 is refused, while 0 means no payment and passes.
    const double grenze = jc < 102 ? 300 : 150;
    if (ff.EinmalzahlungMonat > 0 && ff.EinmalzahlungMonat <= grenze) {
      Melden(u_.dialoge, "Sonderzahlungen bis " + rules::BetragMitWaehrung(grenze, anzeige) +
                             " sind direkt dem Brutto zuzurechnen! Bitte Löschen und dem Brutto zurechnen!");
      return;
    }
  }

  // 2.
  if (ff.EinmalzahlungMonat == 0 && ff.DVSchalter[0] == 0 && ff.DVNeuesRecht == 1) {
    // Under the new direct-insurance rule with DVSchalter[0] at 0, the contribution is paid from
    // the one-off payment, so a zero payment is refused.
    Melden(u_.dialoge,
           "Keine Einmalzahlung angegeben, die für Direktversicherung erforderlich ist, bitte korrigieren!");
    return;
  }

  // 3. Transition zone: a one-off payment agreed in advance counts towards
  // the zone's limit (§ 20 Abs. 2 SGB IV).
  const double zone = engine::GleitzonengrenzeBestimmen(jc, ff.RechenMonat, ff.GleitzoneAltAktiv);
  // The gross is read from the case, not from a field, so it is the value the case held when the
  // dialog opened or was last changed.
  const double brutto = ff.BruttoMonat;
  // Applies from code 104 only when the gross lies strictly between the marginal-employment limit
  // and the zone limit and a payment exists; gross 600, payment 300, zone 800 gives a sum of 900.
  if (jc >= 104 && zz.parameter.GeringGrenze < brutto && brutto < zone && ff.EinmalzahlungMonat > 0) {
    const double summe = brutto + static_cast<double>(ff.EinmalzahlungMonat);
    const std::string summeText = rules::BetragMitWaehrung(summe, anzeige);
    const std::string zoneText = rules::BetragMitWaehrung(zone, anzeige);
    std::string text;
    // Sum 900 above zone 800: the zone is switched off and closing goes on. A sum at or below the
    // zone clears the payment instead.
    if (summe > zone) {
      text = "Die Summe von Bruttoentgelt plus vorher vereinbarter Einmalzahlung liegt mit " + summeText +
             " über dem Grenzwert" + kCR + "für den Übergangsbereich (Gleitzone) von " + zoneText + kCR +
             "Daher wird die Gleitzone nicht angewendet!" + kCR +
             "Ist eine Sonderzahlung nicht absehbar gewesen, erfolgt eine andere Berechnung, die jedoch vom "
             "Programm leider nicht unterstützt wird.";
      u_.dialoge.message({text, "Wichtiger Hinweis", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
      // GleitzoneAnwenden 0 makes the engine skip the transition-zone rules for this case.
      ff.GleitzoneAnwenden = 0;
    } else {
      text = "Die Summe von Bruttoentgelt plus Einmalzahlung liegt mit " + summeText +
             " unter dem Grenzwert für den Übergangsbereich (Gleitzone) von " + zoneText + kCR +
             "Daher müssen Sie den Gesamtbetrag von " + summeText +
             " als Bruttoentgelt eingeben und keine separate Einmalzahlung! Die Gesamtzahlung unterliegt den "
             "Regeln des Übergangsbereichs!" +
             kCR +
             "Das Programm berechnet dann die Sozialabgaben korrekt. Leider wird die Lohnsteuer jedoch nicht "
             "korrekt berechnet. Dieser Programmfehler wird nicht korrigiert werden!";
      u_.dialoge.message({text, "Wichtiger Hinweis", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
      // The payment is removed from the case and GleitzoneAnwenden becomes -1; these writes stay
      // even if a later check stops the closing.
      f().EinmalzahlungMonat = 0;
      f().GleitzoneAnwenden = -1;
      // The field shows what the case now holds, should a later check stop.
      einmal.EinMalZahl.setText("0");
    }
  }

  // 4.
  if (FeldWert(bav.DirektVers.text()) > 0 && z().parameter.PauschSteuerSatz == 25) {
    // 25 is the flat-tax rate that step 14 sets for short-term employment; this check sees the
    // rate currently in the parameters, which is the one from before step 14 runs in this call.
    Melden(u_.dialoge, "Bei kurzfristger Beschäftigung ist Direktversicherung nicht möglich! Bitte korrigieren!");
    return;
  }

  // 5.
  if (static_cast<double>(f().Versorgungsbezuege) > f().BruttoMonat) {
    // Pension payments are part of the gross, so they cannot exceed it.
    Melden(u_.dialoge, "Versorgungsbezüge größer als Bruttobezüge! Bitte korrigieren!");
    return;
  }

  // 6. The allowance for pensions from 2005 is computed from the first
  // month's payment (§ 19 Abs. 2 Satz 4 EStG).
  if (f().Versorgungsbezuege > 0 && f().ErsterVersorgungsbezug == Currency{}) {
    // The first-pension field counts as empty when it equals a default-constructed Currency.
    Melden(u_.dialoge, "Feld für erstmaligen Versorgungsbezug darf nicht leer sein! Bitte korrigieren!");
    // Tab 4 holds the pension fields.
    TabSetzen(4);
    // Before 2006 the field is not shown; the dialog stays on the tab.
    if (versorgung.JanVBezug.visible()) FokusAnfordern(versorgung.JanVBezug);
    return;
  }

  // 7.
  for (std::size_t i = 0; i < 3; ++i) f().NettoBeAbzug[i] = static_cast<float>(FeldWert(bav.SonstAbzug[i].text()));
  // The month passed here is the one the case holds before step 9 writes the Monat field.
  u_.motor.MonatsgeberSetzen(f().RechenMonat);
  f().BerufsgenossenschaftSatz = FeldWert(sonst1.BGText.text());
  f().UmlageU1Satz = FeldWert(sonst1.U1Text.text());
  f().UmlageU2Satz = FeldWert(sonst1.U2Text.text());
  // SVtage passed the ±32767 limit in FelderPruefen, so CInt fits; check 8 below needs this value.
  f().SVTageBisher = vb::CInt(FeldWert(einmal.SVtage.text()));

  // 8. At most 30 social-insurance days per month; with the March clause
  // in January to March the days are those of the previous year.
  {
    const engine::LohnFall& fc = f();
    // Without the March clause (0) the days are always checked; with clause -1 they are checked
    // only from April, so months 1 to 3 may carry the previous year's days.
    const bool pruefen = fc.Maerzklausel == 0 || (fc.Maerzklausel == -1 && fc.RechenMonat >= 4);
    // For month 4 the maximum is 120 days.
    const int hoechstens = 30 * fc.RechenMonat;
    // Only a payment with Variante 1 uses the previous days, so the other variants skip the check.
    if (pruefen && fc.EinmalzahlungMonat > 0 && fc.EinmalzahlungVariante == 1 && fc.SVTageBisher > hoechstens) {
      Melden(u_.dialoge, "Anzahl der SV-Tage zu hoch, maximal " + std::to_string(hoechstens) +
                             " (30 pro Monat) möglich! Bitte korrigieren!");
      TabSetzen(1);
      FokusAnfordern(einmal.SVtage);
      return;
    }
  }

  // 9.
  {
    engine::LohnFall& fw = f();
    // The previous social-insurance grosses are stored as float; the taxable gross below goes
    // through CCur instead.
    fw.SVBruttoBisherKV = static_cast<float>(FeldWert(einmal.SVBisher.text()));
    fw.SVBruttoBisherAV = static_cast<float>(FeldWert(einmal.SVbisherAV.text()));
    fw.SVBruttoBisherRV = static_cast<float>(FeldWert(einmal.SVbisherRV.text()));
    fw.SteuerbruttoBisher = vb::CCur(FeldWert(einmal.SteuBisher.text()));
    fw.EinmalzahlungenBisher = static_cast<float>(FeldWert(einmal.EZbisher.text()));
    const double altKV = FeldWert(einmal.AltKV.text());
    // An AltKV of 0 means the previous December's rate was not entered, so the case's current
    // health rate stands in for it.
    fw.VorjahresKVSatz[0] = altKV == 0 ? fw.KVSatz : static_cast<float>(altKV);
    fw.MindestkirchensteuerAlt = FeldWert(kirche.MiniKir.text());
    fw.Mindestkirchensteuer = static_cast<float>(FeldWert(kirche.MiniBeKir.text()));
    fw.KammerbeitragSatz = static_cast<float>(FeldWert(sonst1.KammBei.text()));
    fw.KammerbeitragAb = static_cast<float>(FeldWert(sonst1.Kammab.text()));
    fw.KammerbeitragMax = static_cast<float>(FeldWert(sonst1.Kammmax.text()));
    // The calculation month changes only here, after check 8 used the old value.
    fw.RechenMonat = vb::CInt(FeldWert(einmal.Monat.text()));
    fw.SteuerfreiName = NameBereinigen(bav.SteuFreiBen.text());
    fw.AbzugName1 = NameBereinigen(bav.BenennungAbzug[0].text());
    fw.AbzugName2 = NameBereinigen(bav.BenennungAbzug[1].text());
    fw.AbzugName3 = NameBereinigen(bav.BenennungAbzug[2].text());
    fw.SVBrutto = static_cast<float>(FeldWert(sonst1.SVbrutto.text()));
    fw.DVBeitrag = static_cast<float>(FeldWert(bav.DirektVers.text()));
  }

  // 10.
  if (f().EinmalzahlungMonat < f().DVBeitrag && f().DVSchalter[0] == 0 && f().DVNeuesRecht == 1) {
    // With a payment of 100 and a contribution of 150 under the new rule, the payment cannot cover
    // the contribution.
    Melden(u_.dialoge, "Einmalzahlung reicht für Zahlung in Direktversicherung nicht aus, bitte korrigieren!");
    return;
  }

  // 11.
  {
    engine::LohnFall& fw = f();
    z().lauf.DVBeitragPauschal =
        fw.DVBegrenzungAn == 1 ? std::min(fw.DVBeitrag, static_cast<float>(fw.DVGrenze[0])) : fw.DVBeitrag;
    fw.GeldwerterVorteil = static_cast<float>(FeldWert(sonst1.GeldVorteil.text()));
    u_.motor.VorteilsGeldSetzen(rules::BetragMitWaehrung(static_cast<double>(fw.GeldwerterVorteil), anzeige));
    const int schritt = jc > 101 ? 10 : 13;
    // Options 0 to 6 give fixed employer shares in steps of 10 from code 102 (option 3 gives 30)
    // and steps of 13 before (option 3 gives 39); any other choice takes the entered amount.
    fw.VWLArbeitgeberAnteil = arbGebTeilWahl_ >= 0 && arbGebTeilWahl_ <= 6
                                  ? static_cast<float>(arbGebTeilWahl_ * schritt)
                                  : vwlArbeitgeberAnteilEingabe_;
    u_.motor.VermLeistuSetzen(rules::BetragMitWaehrung(static_cast<double>(fw.VWLGesamt), anzeige));
    // Marks the case as changed for the engine and its observers.
    fw.DatenGeaendert = 1;
  }

  // 12. Church tax; an option not chosen keeps the case's value.
  {
    engine::LohnFall& fw = f();
    if (kirche.Hebesatz.isSelected(0)) fw.KirchensteuerHebesatz = 8;
    if (kirche.Hebesatz.isSelected(1)) fw.KirchensteuerHebesatz = 9;
    static constexpr float kKappung[] = {0, 3, 3.5f, 4};
    for (int i = 1; i <= 4; ++i)
      if (kirche.Kappung.isSelected(i)) fw.KappungSatz = kKappung[i - 1];
    // Option 0 gives 4.0 from code 101 and 4.5 before.
    if (kirche.PauKir.isSelected(0)) fw.KirchensteuersatzPauschal = jc >= 101 ? 4.0f : 4.5f;
    for (int i = 1; i <= 9; ++i)
      if (kirche.PauKir.isSelected(i)) fw.KirchensteuersatzPauschal = 4.5f + 0.5f * static_cast<float>(i);
    // This runs after the rate options, so an unticked church-tax box overrides whatever rate they
    // set.
    if (!kirche.Kirchensteuerpflichtig.checked()) fw.KirchensteuerHebesatz = 0;
    fw.Neuland = sv.NeueLaender.checked() ? 1 : 0;
  }

  // 13.
  if (f().VWLArbeitgeberAnteil > 0) {
    const std::string betrag = vb::Format(static_cast<double>(f().VWLArbeitgeberAnteil), "Fixed");
    // When the employer share is included, the amount is shown with a trailing plus; otherwise it
    // is shown in brackets.
    u_.motor.VLSetzen(true, f().VWLEnthaltenWahl != 0 ? betrag + "+" : "(" + betrag + ")");
  } else {
    u_.motor.VLSetzen(false, "");
  }
  // The dialog is hidden and observers are told before the rates and amounts below are written, so
  // they see the dialog closed first.
  sichtbar_ = false;
  aenderungen_.notify();

  // 14.
  {
    auto& p = z().parameter;
    // Short-term employment forces the 25 percent flat rate; otherwise the year's table rate
    // applies.
    if (sonst1.Kurzfrist.checked()) {
      p.PauschSteuerSatz = 25;
    } else {
      p.PauschSteuerSatz = z().tabellen.PauschSatz(jc);
      // From code 105, a direct-insurance contribution sets the flat rate to 20 under the old rule
      // and to 0 under the new one.
      if (jc >= 105 && FeldWert(bav.DirektVers.text()) > 0)
        p.PauschSteuerSatz = static_cast<std::int16_t>(f().DVNeuesRecht == 0 ? 20 : 0);
    }
  }

  // 15.
  rules::NichtsTun();
  // If the main window stays on top, it is brought to the front again once the dialog is gone.
  if (u_.motor.ImmerOben()) u_.motor.VordergrundWiederherstellen();

  // 16.
  {
    // The insurance and tax-free amounts are written only now; a check that stopped earlier left
    // them untouched.
    engine::LohnFall& fw = f();
    fw.ErstattungKranken = static_cast<float>(FeldWert(sv.Erstatt.text()));
    fw.FreiKVBeitrag = static_cast<float>(FeldWert(sv.FreiBeitrag.text()));
    fw.PrivatPVBeitrag = static_cast<float>(FeldWert(sv.FreiPflege.text()));
    fw.ErstattungPflege = static_cast<float>(FeldWert(sv.ErstPflege.text()));
    fw.SteuerfreiAnteil = static_cast<float>(FeldWert(bav.SteuerFrei.text()));
    fw.SteuerFrei2Betrag = static_cast<float>(FeldWert(bav.SteuerFrei2.text()));
    fw.Steuerfrei3Betrag = static_cast<float>(FeldWert(bav.Steuerfrei3.text()));
    fw.SVFrei2Betrag = static_cast<float>(FeldWert(bav.SVFrei2.text()));
    fw.SVFrei3Betrag = static_cast<float>(FeldWert(bav.SVFrei3.text()));
  }

  // 17.
  f().InsolvenzUmlageSatz =
      InsolvenzUmlageSatzJahr(jc) * static_cast<float>(1 - f().InsolvenzumlageBefreit);

  // 18. One calculation on everything handed over.
  u_.motor.HBildlauf1Setzen(vb::CInt(static_cast<double>(f().KVSatz) * 10));
  // Exactly one recalculation runs, on all the values handed over above, including the insolvency
  // rate, which becomes 0 when InsolvenzumlageBefreit is 1.
  u_.motor.Neuberechnen();

  // 19.
  entladen_ = true;
  // The second notice tells observers that the closing has finished and that entladen_ now blocks
  // any further call.
  aenderungen_.notify();
}

}  // namespace mv::rechner
