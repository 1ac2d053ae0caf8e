// Set-up of the monthly run: year tables and year switch, rates of the case,
// lump sums and reliefs, the taxable gross, the chamber contribution, the
// pension relief, the annual wage on the wage-tax table step and the
// Vorsorgepauschale.
#include <algorithm>
#include <cmath>

#include "engine/lauf_stufen.h"
#include "engine/lauf_zahlen.h"
#include "engine/pauschbetraege.h"
#include "platform/currency.h"
#include "rules/beitraege.h"
#include "rules/jahr_setzen.h"
#include "rules/sv_tabellen.h"
#include "rules/versorgung.h"
#include "rules/vorsorgepauschale.h"

namespace mv::engine {

using vb::CCur;
using vb::Int;

namespace {

// A Single entering a currency sum is converted to currency first.
Currency Cur(float wert) { return CCur(static_cast<double>(wert)); }

}  // namespace

// Before July 2023 the flag is copied from `PVKinderlos`. The tables are filled for `RechenMonat`
// before `JahrSetzenFuerFall` runs on the same state.
void PflegeflagUndJahrSetzen(LaufKontext& k) {
  LohnFall& f = k.z.fall;
  // From July 2023 the child-dependent care surcharge or discount always applies.
  k.z.lauf.PVZuschlagAnwenden = AbMonat(f, 123, 7) ? 1 : f.PVKinderlos;

  rules::SVTabellenFuellen(k.z.tabellen, f.RechenMonat);
  JahrSetzenFuerFall(k.z);
}

void SaetzeDesFallsSetzen(LaufKontext& k) {
  LohnFall& f = k.z.fall;
  // With `BesondereTabelle` 1, the pension, care and unemployment rates and the health surcharge
  // are all 0. Any other case reads the surcharge from the input through `Endlich`.
  if (f.BesondereTabelle == 1) {
    k.z.parameter.RVSatz = 0;
    k.z.parameter.PVSatz = 0;
    k.z.parameter.AVSatz = 0;
    f.KVZusatzSatz = 0;
  } else {
    f.KVZusatzSatz = static_cast<float>(Endlich(k.z.eingang.KVZusatzSatz, "Zusatzbeitrag"));
  }
  // This display is written from the uncapped sum. `VWLUndPauschaleDirektversicherung` rewrites it
  // when it caps the sum.
  k.z.ansicht.VermLeistu = Geldtext(k.z, static_cast<double>(f.VWLGesamt));
  // The class-IV factor is read only for class 4 with a year code above 109. Every other case gets
  // 1.0, so multiplying by it changes nothing.
  f.FaktorKlasse4 =
      (f.Jahrescode > 109 && f.AktSteuerklasse == 4) ? Endlich(k.z.eingang.FaktorKlasse4, "Faktor") : 1.0;
}

// `KinderfreibetraegeZeigen` and `FreibetragsfelderZeigen` multiply by these class factors.
void KlassenfaktorenSetzen(LaufKontext& k) {
  const int klasse = k.z.fall.AktSteuerklasse;
  const rules::Regelstand r = RegelnDesFalls(k.z.fall);
  LohnLaufwerte& l = k.z.lauf;
  l.KinderfreibetragFaktor = r.KinderfreibetragFaktorDerKlasse(klasse);
  l.SonderausgabenFaktor = r.SonderausgabenFaktorDerKlasse(klasse);
}

void VWLUndPauschaleDirektversicherung(LaufKontext& k) {
  LohnFall& f = k.z.fall;
  LohnLaufwerte& l = k.z.lauf;
  // Capital-forming payments were favoured only up to 78 DM a month before 1999.
  if (f.Jahrescode < 99) {
    // Each field is capped separately. Its display is rewritten only when its own value was cut.
    if (f.VWLGesamt > 78) {
      f.VWLGesamt = 78;
      k.z.ansicht.VermLeistu = Geldtext(k.z, static_cast<double>(f.VWLGesamt));
    }
    if (f.VWLArbeitgeberAnteil > 78) {
      f.VWLArbeitgeberAnteil = 78;
      k.z.ansicht.VL = Geldtext(k.z, static_cast<double>(f.VWLArbeitgeberAnteil));
    }
  }
  if (f.DVBegrenzungAn == 1) {
    // The limit is `DVGrenze[0]` up to year code 118 and 146 after that. For example, 200 with
    // code 119 becomes 146, and 120 stays 120.
    const float grenze = f.Jahrescode <= 118 ? static_cast<float>(f.DVGrenze[0]) : 146.0f;
    l.DVBeitragPauschal = std::min(f.DVBeitrag, grenze);
  } else {
    l.DVBeitragPauschal = f.DVBeitrag;
  }
  // This sum is the base of the flat taxes in `EntlastungenUndAlteDirektversicherung`.
  l.PauschalBAVBeitrag = l.DVBeitragPauschal + f.PensionskasseUeberhang;
}

void PauschbetraegeUndEntlastungSetzen(LaufKontext& k) {
  const LohnFall& f = k.z.fall;
  LohnLaufwerte& l = k.z.lauf;
  const rules::Regelstand r = RegelnDesFalls(f);
  k.z.parameter.SonderausgabenPauschbetrag = r.SonderausgabenPauschbetrag;
  l.SonderbeitragAbJuli2005 = AbMonat(f, 105, 7) ? 1 : 0;
  l.AlleinerzEntlastung = r.AlleinerzEntlastungDerKlasse(f.AktSteuerklasse);
}

void KinderfreibetraegeZeigen(LaufKontext& k) {
  const LohnFall& f = k.z.fall;
  // An allowance raised for the whole year counts in full in the catch-up month.
  int jeElternteil = k.z.parameter.KinderfreibetragJeElternteil;
  if (const auto nachholung = RegelnDesFalls(f).Nachholung) jeElternteil += nachholung->KinderfreibetragAnhebung;
  // Computed in float. For example, factor 2, one child and 3000 per parent show 6000.
  const float summe = static_cast<float>(k.z.lauf.KinderfreibetragFaktor) * f.KinderfreibetragZahl *
                      static_cast<float>(jeElternteil);
  k.z.ansicht.Kinderfreibetraege = GeldtextGanz(k.z, static_cast<double>(summe));
}

void BruttoUndSteuerbruttoBilden(LaufKontext& k) {
  const LohnFall& f = k.z.fall;
  LohnLaufwerte& l = k.z.lauf;
  l.Monatsbrutto = k.z.eingang.Brutto;
  l.SteuerfreieBAVSumme = f.SteuerfreiAnteil + f.SteuerFrei2Betrag + f.Steuerfrei3Betrag;
  // `VWLEnthaltenWahl` multiplies the employer's capital-forming share, so 0 leaves it out. For
  // example, 3000 + 50 − 100 + 1 × 40 = 2990.
  l.Steuerbrutto = l.Monatsbrutto + Cur(f.GeldwerterVorteil) - Cur(l.SteuerfreieBAVSumme) +
                   Cur(static_cast<float>(f.VWLEnthaltenWahl) * f.VWLArbeitgeberAnteil);

  WerbungskostenEingaben w;
  w.AktSteuerklasse = f.AktSteuerklasse;
  w.Jahrescode = f.Jahrescode;
  w.RechenMonat = f.RechenMonat;
  w.Steuerbrutto = l.Steuerbrutto;
  w.Versorgungsbezuege = f.Versorgungsbezuege;
  w.KonstanterSteuersatzModus = f.KonstanterSteuersatzModus;
  // The work-expense lump sum is stored from the taxable gross as it is at this point. Later
  // changes to `Steuerbrutto` in this file do not recompute it.
  l.Werbungskostenpauschale = Werbungskostensetzen(w);
  k.z.ansicht.Werbungskosten = GeldtextGanz(k.z, static_cast<double>(l.Werbungskostenpauschale));
}

void KammerbeitragBerechnen(LaufKontext& k) {
  const LohnFall& f = k.z.fall;
  LohnLaufwerte& l = k.z.lauf;
  const Currency basis = l.Steuerbrutto + Cur(f.EinmalzahlungMonat);
  const double b = basis.toDouble();
  float betrag = 0;
  // Only cases with `Neuland` 0 in state index 3 (Bremen) or 9 (the Saarland) are charged. All
  // others get 0.
  if (f.Neuland == 0 && (f.BundeslandIndex == 3 || f.BundeslandIndex == 9)) {
    const bool bremen = f.BundeslandIndex == 3;
    if (b >= static_cast<double>(f.KammerbeitragAb)) {
      // Bremen charges the whole base, the Saarland up to three quarters of the pension ceiling.
      const float grenze = bremen ? static_cast<float>(b + 1) : static_cast<float>(0.75 * k.z.parameter.BBGRente);
      // Bremen's limit is the base plus one, so it never cuts the base. A positive
      // `KammerbeitragMax` then caps the amount.
      betrag = static_cast<float>(rules::BeitragAusBasis(basis, grenze, f.KammerbeitragSatz));
    }
    if (f.KammerbeitragMax > 0 && betrag > f.KammerbeitragMax) betrag = f.KammerbeitragMax;
    // From year code 104, small wages pay nothing: Bremen below 250, and the Saarland at or below
    // `GeringGrenze`.
    if (f.Jahrescode > 103) {
      if (bremen && b < 250) betrag = 0;
      if (!bremen && b <= static_cast<double>(k.z.parameter.GeringGrenze)) betrag = 0;
    }
  }
  l.KammerbeitragBetrag = betrag;
}

void EntlastungenUndAlteDirektversicherung(LaufKontext& k) {
  LohnFall& f = k.z.fall;
  LohnLaufwerte& l = k.z.lauf;
  // Keeps the taxable gross from before the relief and the direct-insurance corrections below.
  l.SteuerbruttoBasis = l.Steuerbrutto;

  if (f.Versorgungsbezuege > 0 || f.Alter64Erreicht == 1) {
    rules::VersorgungsFreibetragEingaben v;
    v.Jahrescode = f.Jahrescode;
    v.Alter64Erreicht = f.Alter64Erreicht;
    v.Versorgungsbezuege = f.Versorgungsbezuege;
    // The relief's wage adds the tax-free pension amounts back to the taxable gross.
    v.Monatslohn = l.Steuerbrutto + Cur(l.SteuerfreieBAVSumme);
    v.VersorgungsbeginnIndex = f.VersorgungsbeginnIndex;
    v.GeburtsjahrIndex = f.GeburtsjahrIndex;
    v.SonderVersorgungsbezug = f.SonderVersorgungsbezug;
    v.ErsterVersorgungsbezug = f.ErsterVersorgungsbezug;
    l.Altersentlastung = static_cast<float>(rules::VersorgungsFreibetraege(v));
  } else {
    l.Altersentlastung = 0;
  }

  // These are cleared on every run, so a case under the new law shows no flat taxes left from an
  // earlier run.
  l.DVPauschLohnsteuerAN = 0;
  l.DVPauschSoliAN = 0;
  l.DVPauschKirchensteuerAN = 0;
  if (f.DVNeuesRecht == 0) {
    // Direct insurance under the flat-tax law (§ 40b EStG before 2005): a
    // contribution above the flat-tax limit stays in the taxable wage.
    float ueberhang = 0;
    // An overhang arises only with `DVSchalter[0]` 0 and the capped contribution within the limit.
    // It is never negative.
    if (f.DVSchalter[0] == 0 && l.DVBeitragPauschal <= static_cast<float>(f.DVGrenze[0]))
      ueberhang = f.DVBeitrag - static_cast<float>(f.DVGrenze[0]);
    if (ueberhang < 0) ueberhang = 0;
    // The flat taxes the employee bears reduced the taxable wage only up to March 1999.
    const float t = static_cast<float>(Int(static_cast<double>(l.PauschalBAVBeitrag * static_cast<float>(k.z.parameter.PauschSteuerSatz))));
    const int abzug = f.PauschsteuerAbzugBis1999;
    const int traegt = f.DVSchalter[1];
    // `abzug` and `traegt` act as factors, so either one at 0 makes all three amounts 0. Example:
    // base 100 at rate 20 gives t = 2000 and wage tax 20. A Soli rate of 5.5 then gives Int(110) /
    // 100 = 1.10.
    l.DVPauschLohnsteuerAN = t * static_cast<float>(abzug * traegt) / 100;
    l.DVPauschSoliAN = static_cast<float>(Int(static_cast<double>(t * k.z.parameter.SoliSatz * static_cast<float>(traegt) / 100)) *
                                          abzug / 100);
    l.DVPauschKirchensteuerAN =
        static_cast<float>(Int(static_cast<double>(t * f.KirchensteuersatzPauschal * static_cast<float>(traegt) / 100)) / 100 *
                           (abzug * f.PauschKirchensteuerPflicht[0]));
    // The flat-taxed contribution is deducted only when `DVSchalter[0]` is 1.
    l.Steuerbrutto = l.Steuerbrutto + Cur(ueberhang) - Cur(static_cast<float>(f.DVSchalter[0]) * l.DVBeitragPauschal) -
                     Cur(l.DVPauschKirchensteuerAN) - Cur(l.DVPauschSoliAN) - Cur(l.DVPauschLohnsteuerAN);
  }
  // The added 0.005 keeps a float just below a whole value from losing a unit. For 83.3333,
  // (83.3383) × 12 = 1000.06 shows 1000, where 83.3333 × 12 = 999.9996 would show 999.
  k.z.ansicht.AlterWert = GeldtextGanz(k.z, Int((static_cast<double>(l.Altersentlastung) + 0.005) * 12));
}

// `JahresSteuerlohn` holds the monthly wage until it is multiplied by 12.
void JahreslohnAufTabellenstufe(LaufKontext& k) {
  const LohnFall& f = k.z.fall;
  LohnLaufwerte& l = k.z.lauf;
  const int j = f.Jahrescode;
  Currency monat = l.Steuerbrutto - Cur(l.Altersentlastung);
  // Up to 2006 the allowance from the tax card was deducted month by month.
  if (j <= 106) monat = monat - CCur(Int(static_cast<double>(f.EingetragenerFreibetrag) * 100 / 12) / 100);
  l.JahresSteuerlohn = static_cast<float>(monat.toDouble());
  // Before year code 110 the Vorsorge base is the relieved wage; from 110 on it is the unrelieved
  // taxable gross.
  double vorsorge = (j < 110 ? l.Steuerbrutto - Cur(l.Altersentlastung) : l.Steuerbrutto).toDouble();
  // From here on the run works on the relieved wage.
  l.Steuerbrutto = Cur(l.JahresSteuerlohn);

  // For example, 1000 a month gives 12000.08 a year before year code 108.
  const double d = j < 108 ? 0.0067 : 0.0;
  // A wage of zero or below makes both the annual wage and the Vorsorge base 0.
  if (l.JahresSteuerlohn > 0) {
    l.JahresSteuerlohn = static_cast<float>((static_cast<double>(l.JahresSteuerlohn) + d) * 12);
    vorsorge = (vorsorge + d) * 12;
  } else {
    l.JahresSteuerlohn = 0;
    vorsorge = 0;
  }
  const double jahr = l.JahresSteuerlohn;
  const float v = static_cast<float>(vorsorge);
  // The steps are 54 wide from 2, and the Vorsorge wage is the step's top. For example, 30000
  // gives Int(29998 / 54) × 54 + 2 = 29972 and 30025.
  if (j <= 100) {
    l.Tabellenlohn = static_cast<float>(Int((jahr - 2) / 54) * 54 + 2);
    l.Vorsorgelohn = l.Tabellenlohn + 53;
  } else if (j == 101) {
    l.Tabellenlohn = static_cast<float>(Int(jahr / 54) * 54);
    l.ZvELohnsteuer = static_cast<float>(Int(static_cast<double>(v) / 54) * 54);
    l.Vorsorgelohn = l.ZvELohnsteuer + 53;
  } else if (j <= 103) {
    l.Tabellenlohn = static_cast<float>(Int(jahr / 36) * 36);
    l.ZvELohnsteuer = static_cast<float>(Int(static_cast<double>(v) / 36) * 36);
    l.Vorsorgelohn = l.ZvELohnsteuer + 35;
  } else {
    l.Tabellenlohn = static_cast<float>(Int(jahr));
    l.ZvELohnsteuer = v;
    l.Vorsorgelohn = v;
  }
}

void VorsorgepauschaleDesLaufs(LaufKontext& k) {
  const LohnFall& f = k.z.fall;
  LohnLaufwerte& l = k.z.lauf;
  l.Splittingfaktor = f.AktSteuerklasse == 3 ? 2 : 1;
  // The DM tables of class VI started 2 DM lower.
  l.Klasse6Abschlag = (f.AktSteuerklasse == 6 && f.Jahrescode < 102) ? 2.0f : 0.0f;
  // The Pauschale is reckoned for every class from year code 110, and before that only for classes
  // below 5.
  if (f.Jahrescode >= 110 || f.AktSteuerklasse < 5) {
    const rules::VorsorgeEingaben e = VorsorgeEingabenDesLaufs(k.z);
    const rules::VorsorgeErgebnis r =
        rules::VorsorgepauschaleBerechnen(l.Splittingfaktor, l.Vorsorgelohn, f.BesondereTabelle, f.Jahrescode, e);
    l.VorsorgeBetrag = r.betrag;
    // The rule may cap the wage it is given; the second call starts from that wage.
    l.Vorsorgelohn = static_cast<float>(r.lohn);
    // This is the Pauschale of a wage 1200 above the possibly capped one, with the same inputs.
    l.VorsorgeBetragPlus =
        rules::VorsorgepauschaleBerechnen(l.Splittingfaktor, static_cast<double>(l.Vorsorgelohn) + 1200, f.BesondereTabelle,
                                          f.Jahrescode, e)
            .betrag;
  } else {
    l.VorsorgeBetrag = 0;
    l.VorsorgeBetragPlus = 0;
  }
  // A constant-rate case keeps no Pauschale, but `VorsorgeBetragPlus` stays as computed.
  if (f.KonstanterSteuersatzModus != 0) l.VorsorgeBetrag = 0;
  k.z.ansicht.Vorsorgepauschale = GeldtextGanz(k.z, l.VorsorgeBetrag);
}

void FreibetragsfelderZeigen(LaufKontext& k) {
  const LohnFall& f = k.z.fall;
  const LohnLaufwerte& l = k.z.lauf;
  rules::JahresParameter& p = k.z.parameter;
  const int klasse = f.AktSteuerklasse;
  const rules::Regelstand r = RegelnDesFalls(f);
  // Class 3 counts the basic allowance twice, classes 5 and up not at all, and all others once.
  const double grundfaktor = klasse == 3 ? 2 : klasse >= 5 ? 0 : 1;

  double h = l.AlleinerzEntlastung;
  double g = f.GrundfreibetragKlasse;
  double x = 0;
  // Only year code 95 adds the child allowances into the sum. That year writes no basic-allowance
  // panel.
  if (f.Jahrescode == 95) {
    x = static_cast<double>(f.KinderfreibetragZahl * static_cast<float>(p.KinderfreibetragJeElternteil) *
                            static_cast<float>(l.KinderfreibetragFaktor));
  } else if (r.Nachholung) {
    // The allowances raised for the whole year count in full in the catch-up month.
    h = r.AlleinerzEntlastungDerKlasse(klasse);
    g = static_cast<double>(r.Nachholung->Grundfreibetrag) * grundfaktor;
  }
  // The annual old-age relief and the entered allowance are cut to whole units. The
  // special-expense lump sum is weighted by its class factor.
  const double summe = Int(static_cast<double>(l.Altersentlastung) * 12) + Int(static_cast<double>(f.EingetragenerFreibetrag)) +
                       l.Werbungskostenpauschale + l.SonderausgabenFaktor * static_cast<double>(p.SonderausgabenPauschbetrag) +
                       h + l.VorsorgeBetrag + g + x;
  k.z.ansicht.SummeFreibetraege = GeldtextGanz(k.z, summe);
  // The relief panel is written only in the year of the catch-up.
  const rules::Regelstand jahresende = rules::RegelstandFuer(r.Jahrescode, 12);
  if (jahresende.Nachholung) k.z.ansicht.Haushaltsfreibetrag = GeldtextGanz(k.z, h);
  if (f.Jahrescode != 95) k.z.ansicht.Grundfreibetrag = GeldtextGanz(k.z, g);

  // A basic allowance raised within the year shows the month's amount.
  if (rules::RegelstandFuer(r.Jahrescode, 1).Grundfreibetrag != jahresende.Grundfreibetrag) {
    // When the basic allowance differs between January and December, the year parameter and the
    // panel take the month's amount. The sum above has already used `g`.
    p.GrundfreibetragJahr = r.Grundfreibetrag;
    k.z.ansicht.Grundfreibetrag = GeldtextGanz(k.z, static_cast<double>(p.GrundfreibetragJahr) * grundfaktor);
  }
}

}  // namespace mv::engine
