// Tax class, child allowances and the child-benefit choice of the engine form
// (§§ 32, 38b, 24b EStG), with the allowance panels of the class.
#include <exception>
#include <string>

#include "engine/lauf_zahlen.h"
#include "engine/lohn_formular.h"
#include "engine/pauschbetraege.h"
#include "platform/number_text.h"
#include "rules/beitraege.h"

namespace mv::engine {

namespace {

// The free entry of child allowances takes four characters ("99,5", see the
// box's length in the form): a larger count is not one the box can hold.
constexpr double kHoechsteKinderfreibetraege = 99.5;

// The month's child benefit as net addition 3; a count the rule refuses
// leaves the addition as it was (the handlers go on after such an error).
void KindergeldAlsNettobezugSetzen(LohnFall& f) {
  // The monthly benefit comes from rules::KindergeldMonat for the allowance count, the benefit
  // switch, the year code and the month; the value goes into the third net addition, which is
  // NettoBeAbzug index 2.
  try {
    f.NettoBeAbzug[2] = static_cast<float>(
        rules::KindergeldMonat(f.KinderfreibetragZahl, f.KindergeldAlsNettobezug, f.Jahrescode, f.RechenMonat));
  } catch (const std::exception&) {
  }
}

}  // namespace

// The class is stored before the controls are switched, because the recalculation and
// SteuerklasseUebernehmen read it from the case. The last calculation runs inside
// KinderfreibetragSummeZeigen, after the class factors have been taken over.
void LohnFormular::Steuerklasse_Click(int klasse) {
  LohnFall& f = fall();
  f.AktSteuerklasse = klasse;
  if (klasse <= 4) {
    Kinderfreibetraegewahl.setEnabled(true);
    for (int i = 0; i < Kinder.count(); ++i) Kinder[i].setEnabled(true);
    // The factor method is offered only for class IV; its box's visibility is set separately, by
    // year, in SteuersatzModusAnwenden.
    Faktorverf.setEnabled(klasse == 4);
  } else {
    // Classes V and VI carry no child allowances.
    Kinderfreibetraegewahl.setEnabled(false);
    // Button 0 stays enabled and selected, so the group always keeps one usable choice. The count
    // is also cleared directly, so classes V and VI calculate with no allowances whatever the
    // buttons do.
    Kinder[0].setEnabled(true);
    Kinder.select(0);
    f.KinderfreibetragZahl = 0;
    for (int i = 1; i < Kinder.count(); ++i) Kinder[i].setEnabled(false);
    Faktorverf.setEnabled(false);
  }
  Gesamtberechnung();
  SteuerklasseUebernehmen();
  KinderfreibetragSummeZeigen();
}

// Each class-dependent value is read from the rule set of the case first. The constant-rate block
// below then overwrites these values, so that block must come after the reads.
void LohnFormular::SteuerklasseUebernehmen() {
  LohnZustand& z = zustand();
  LohnFall& f = z.fall;
  LohnLaufwerte& l = z.lauf;
  const int c = f.AktSteuerklasse;
  const int j = f.Jahrescode;
  const rules::Regelstand r = RegelnDesFalls(f);
  l.KinderfreibetragFaktor = r.KinderfreibetragFaktorDerKlasse(c);
  l.SonderausgabenFaktor = r.SonderausgabenFaktorDerKlasse(c);
  l.AlleinerzEntlastung = r.AlleinerzEntlastungDerKlasse(c);

  WerbungskostenEingaben w;
  w.AktSteuerklasse = c;
  w.Jahrescode = j;
  w.RechenMonat = f.RechenMonat;
  w.Steuerbrutto = l.Steuerbrutto;
  w.Versorgungsbezuege = f.Versorgungsbezuege;
  w.KonstanterSteuersatzModus = f.KonstanterSteuersatzModus;
  l.Werbungskostenpauschale = Werbungskostensetzen(w);

  const bool konstant = f.KonstanterSteuersatzModus != 0;
  if (konstant) {
    l.Werbungskostenpauschale = 0;
    l.AlleinerzEntlastung = 0;
    l.SonderausgabenFaktor = 0;
    l.KinderfreibetragFaktor = 0;
    Kinder.select(0);
  }
  // Class III gets twice the yearly basic allowance, classes V and VI none, and classes I, II and
  // IV one. With a yearly amount G, class III shows 2G.
  const int grundfaktor = konstant ? 0 : c == 3 ? 2 : c >= 5 ? 0 : 1;
  f.GrundfreibetragKlasse = z.parameter.GrundfreibetragJahr * static_cast<float>(grundfaktor);

  // In a catch-up month only the displayed texts use the raised yearly amounts. The running values
  // set above stay as they are.
  if (r.Nachholung) {
    // The allowances raised for the whole year count in full in the catch-up month.
    z.ansicht.Haushaltsfreibetrag = GeldtextGanz(z, static_cast<double>(r.AlleinerzEntlastungDerKlasse(c)));
    z.ansicht.Grundfreibetrag = GeldtextGanz(z, static_cast<double>(r.Nachholung->Grundfreibetrag));
  } else {
    z.ansicht.Haushaltsfreibetrag = GeldtextGanz(z, static_cast<double>(l.AlleinerzEntlastung));
    z.ansicht.Grundfreibetrag = GeldtextGanz(z, static_cast<double>(f.GrundfreibetragKlasse));
  }
  // The caption shows the class's factor times the flat special-expense amount; a factor of 0
  // shows 0.
  Sonderausgaben.setCaption(GeldtextGanz(
      z, static_cast<double>(static_cast<float>(l.SonderausgabenFaktor) * z.parameter.SonderausgabenPauschbetrag)));
  KinderfreibetragSummeZeigen();
}

// The constant-rate mode sets the child allowances to none; switching back
// gives the user's choice back (half allowances and a typed count included).
void LohnFormular::SteuersatzmodusUmschalten() {
  LohnFall& f = fall();
  const bool einschalten = f.KonstanterSteuersatzModus == 0;
  // The selected button and the count are parked only when the mode is switched on. They are read
  // before SteuersatzModusAnwenden runs, because leaving the mode there clears kinderGeparkt_.
  if (einschalten) kinderGeparkt_ = Kinderwahl{Kinder.selected(), f.KinderfreibetragZahl};
  const std::optional<Kinderwahl> zurueck = einschalten ? std::nullopt : kinderGeparkt_;
  f.KonstanterSteuersatzModus = einschalten ? -1 : 0;
  SteuersatzModusAnwenden();
  // Nothing is restored if nothing was parked, if no allowance was parked, or if the current class
  // (V or VI) carries no allowances.
  if (!zurueck || zurueck->zahl <= 0 || f.AktSteuerklasse > 4) return;
  // Button 9 is the free entry, so its parked count goes back into MehrKind as text with one
  // decimal.
  if (zurueck->index == 9) {
    Kinder.select(9);
    MehrKind.setText(vb::Format(static_cast<double>(zurueck->zahl), "#0.0"));
  } else {
    Kinder.select(zurueck->index);
  }
}

void LohnFormular::Kinder_Click(int index) {
  // MehrKindSperre is set while MehrKind_LostFocus rewrites the box; the lock keeps the rewrite
  // from being taken as a new choice.
  if (MehrKindSperre == 1) return;
  LohnFall& f = fall();
  if (index == 9) {
    MehrKind.setVisible(true);
    MehrKind.setText(vb::Format(static_cast<double>(f.KinderfreibetragZahl), "#0.0"));
  } else {
    // Buttons count in halves: button 3 gives 1.5 allowances.
    f.KinderfreibetragZahl = static_cast<float>(index) / 2;
    MehrKind.setVisible(false);
  }
  // The benefit addition is recalculated here only outside class V and only when the benefit is
  // paid as a net addition (value -1).
  if (f.AktSteuerklasse != 5 && f.KindergeldAlsNettobezug == -1) KindergeldAlsNettobezugSetzen(f);
  // Any allowance marks the employee as not childless. The childless check box is then cleared and
  // locked.
  if (f.KinderfreibetragZahl > 0) {
    f.PVKinderlos = 0;
    PVP.setValue(0);
    PVP.setEnabled(false);
  } else {
    PVP.setEnabled(true);
  }
  KinderfreibetragSummeZeigen();
}

void LohnFormular::MehrKind_Change() {
  if (MehrKindSperre == 1) return;
  LohnFall& f = fall();
  MehrKind.setVisible(true);
  // Typing in the box selects the free-entry button, so the buttons and the count agree.
  Kinder.select(9);
  if (MehrKind.text().empty()) MehrKind.setText("0");
  // Halves only, rounded down; text that is no count, or a count beyond what
  // the box takes, leaves the number as it was, whoever wrote the text.
  const auto wert = vb::ParseGerman(MehrKind.text());
  // The count is rounded down to halves: 2.7 gives Int(5.4) = 5, and 5 / 2 gives 2.5.
  if (wert && *wert >= 0 && *wert <= kHoechsteKinderfreibetraege) f.KinderfreibetragZahl = static_cast<float>(vb::Int(2 * *wert) / 2);
  KindergeldAlsNettobezugSetzen(f);
  KinderfreibetragSummeZeigen();
}

void LohnFormular::MehrKind_LostFocus() {
  // The lock stops the Change handler from reparsing the text written here. The box then shows the
  // stored count, for example "2,5".
  MehrKindSperre = 1;
  MehrKind.setText(vb::Format(static_cast<double>(fall().KinderfreibetragZahl), "#0.0"));
  MehrKindSperre = 0;
}

void LohnFormular::KinderfreibetragSummeZeigen() {
  LohnZustand& z = zustand();
  LohnFall& f = z.fall;
  f.DatenGeaendert = 1;
  int jeElternteil = z.parameter.KinderfreibetragJeElternteil;
  if (const auto nachholung = RegelnDesFalls(f).Nachholung) jeElternteil += nachholung->KinderfreibetragAnhebung;
  // The sum is class factor × count × amount per parent. With a factor of 2, a count of 1.5 and
  // 100 per parent, the result is 300.
  const float summe = static_cast<float>(z.lauf.KinderfreibetragFaktor) * f.KinderfreibetragZahl *
                      static_cast<float>(jeElternteil);
  z.ansicht.Kinderfreibetraege = GeldtextGanz(z, static_cast<double>(summe));
  KindergeldwahlSetzen();
  Gesamtberechnung();
}

// Which choice between child benefit and child allowances the year allows
// (the allowances reduced the wage tax itself up to 1995).
void LohnFormular::KindergeldwahlSetzen() {
  LohnFall& f = fall();
  // In constant-rate mode neither the benefit choice nor the ZTAB box applies, so both are hidden.
  if (f.KonstanterSteuersatzModus != 0) {
    Kindgeldwahl.setVisible(false);
    ZTAB.setVisible(false);
    return;
  }
  const int j = f.Jahrescode;
  // Before year code 92 the controls keep whatever state they had.
  if (j < 92) return;
  if (j <= 95) {
    Kindgeldwahl.setValue(1);
    Kindgeldwahl.setVisible(false);
    f.KinderfreibetraegeInLohnsteuer = 1;
    ZTAB.setVisible(false);
    if (j >= 93) {
      const bool mitEntlastung = f.AktSteuerklasse <= 4;
      ZTAB.setVisible(mitEntlastung);
      ZTAB.setValue(mitEntlastung ? 1 : 0);
    }
    return;
  }
  ZTAB.setVisible(false);
  ZTAB.setValue(0);
  f.KinderfreibetraegeInLohnsteuer = 0;
  Kindgeldwahl.setValue(1);
  // The choice is offered only when there are allowances or the class is V. Otherwise allowances
  // count in the wage tax and no benefit is added to net pay.
  if (f.KinderfreibetragZahl > 0 || f.AktSteuerklasse == 5) {
    Kindgeldwahl.setVisible(true);
  } else {
    Kindgeldwahl.setVisible(false);
    f.KinderfreibetraegeInLohnsteuer = 1;
    f.KindergeldAlsNettobezug = 0;
  }
  // Class VI never offers the choice, even when it has allowances.
  if (f.AktSteuerklasse == 6) Kindgeldwahl.setVisible(false);
}

void LohnFormular::Kindgeldwahl_Click() {
  LohnFall& f = fall();
  // A checked box means the benefit route: the allowances stay out of the wage tax.
  if (Kindgeldwahl.checked()) {
    f.KinderfreibetraegeInLohnsteuer = 0;
  } else {
    f.KinderfreibetraegeInLohnsteuer = 1;
    f.KindergeldAlsNettobezug = 0;
    // Unchecking removes the benefit from the third net addition as well, so it is not counted
    // together with the allowances.
    f.NettoBeAbzug[2] = 0;
    if (f.KinderfreibetragZahl > 0 && f.Jahrescode >= 96 && f.AktSteuerklasse <= 4 && f.OhneWarnungen == 0) {
      Meldung(std::string("Die gleich angezeigte Steuer wird mit Kinderfreibeträgen berechnet.") + "\r" +
                  "Es ist dies NICHT die Lohnsteuer, sondern die Maßstabsteuer" + "\r" +
                  "für die Berechnung des Solizuschlags und der Kirchensteuer" + "\r" +
                  "und wird zur Information mitgeteilt!" + "\n\n" +
                  "Für korrekte Berechnungen muß das Kästchen IMMER angekreuzt sein!" + "\r" +
                  "Sollte beim Familienleistungsausgleich die Berücksichtigung von" + "\r" +
                  "Kinderfreibeträgen günstiger als die Zahlung von Kindergeld sein," + "\r" +
                  "dann wird dies von Amts wegen im Rahmen der Einkommensteuererklärung" + "\r" +
                  "festgestellt und angewendet!",
              "Achtung: Anzeige der Maßstabsteuer für Soli u. Kirchensteuer", MessageIcon::Warning);
    }
  }
  AbzugName3 = "Netto-Be-/Abzug 3:";
  Gesamtberechnung();
}

void LohnFormular::Steuerklasse_MouseMove(int klasse) {
  // The hints are indexed by class number. Entries 0 and 2 stay empty because class 2 gets its own
  // hint, which depends on the year.
  static const char* const kHinweise[] = {
      "",
      "z. B. Ledige oder Verheiratete mit nur einem Einkommen, wenn Ehegatte nicht einkommensteuerpflichtig",
      "",
      "z.B. bei Doppelverdienern für den >60% verdienenden; oder wenn Ehegatte steuerpfltg. ohne Einkommen",
      "z. B. doppelverdienende Verheiratete mit etwa gleich hohem Einkommen",
      "z. B. bei verheirateten Doppelverdienern für den weniger verdienenden (< 40% des Gesamteinkommens)",
      "z. B. bei zweitem oder weiterem Arbeitsverhältnis mit Lohnsteuerkarte",
  };
  if (klasse == 2) {
    // From year code 104 the class-2 hint names the stricter single-parent rule.
    Status(fall().Jahrescode < 104 ? "Alleinerziehende mit Kindern"
                                                 : "echte Alleinerziehende mit Kindern (nur ein Erwachsener im Haushalt)");
  } else if (klasse >= 1 && klasse <= 6) {
    Status(kHinweise[klasse]);
  }
}

void LohnFormular::Steuerklassenwahl_MouseMove() {
  // A visible Anfangsfeld means constant-rate mode, so the hint names the double-click that
  // returns to the tax classes.
  Status(Anfangsfeld.visible() ? "Doppelklick zum Einschalten der Lohnsteuerklassen"
                                             : "Siehe Lohnsteuerkarte - Doppelklick für konstanten Steuersatz, auch Null.");
}

void LohnFormular::Kinderfreibetraege_MouseMove() {
  Status("Kinderfreibeträge werden bei der Lohnsteuerberechnung nicht berücksichtigt!");
}

void LohnFormular::KirchensteuerHinweis() {
  // Before 1996 the hint leaves out the allowance note and only names the right-click overview.
  Status(fall().Jahrescode < 96 ? "Klick rechts für Übersicht der Abgaben von AG und AN!"
                                : "Hier werden Kinderfreibeträge berücksichtigt! - Klick rechts für Abgabenübersicht!");
}

}  // namespace mv::engine
