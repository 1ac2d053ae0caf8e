// Health and care insurance inputs of the engine form: the general health
// rate, the add-on rate, the childless surcharge, the children counted for the
// care rate (§ 55 Abs. 3 SGB XI from July 2023) and the wage-tax table with
// its switch for "no social insurance at all".
#include <algorithm>
#include <string>

#include "engine/lauf_beitraege.h"
#include "engine/lauf_zahlen.h"
#include "engine/lohn_formular.h"
#include "platform/number_text.h"
#include "rules/beitraege.h"
#include "rules/regelstand.h"
#include "rules/tarif.h"

namespace mv::engine {

// An earlier year reads code 109, month 1. A later code is capped at `rules::kLetzterJahrescode`,
// and the month is clamped to 0..12 before the lookup.
float LohnFormular::KVSatzDesZeitraums(int jahrescode, int rechenMonat, bool ermaessigt) {
  // The rates fixed by law from 2009; an earlier year reads the first of them.
  constexpr int kErstesJahrMitEinheitssatz = 109;
  const rules::Regelstand r =
      jahrescode < kErstesJahrMitEinheitssatz
          ? rules::RegelstandFuer(kErstesJahrMitEinheitssatz, 1)
          : rules::RegelstandFuer(std::min(jahrescode, rules::kLetzterJahrescode), std::clamp(rechenMonat, 0, 12));
  return ermaessigt ? r.KVErmaessigterSatz : r.KVAllgemeinerSatz;
}

bool LohnFormular::Ermaessigt() const {
  const LohnFall& f = lohn_.zustand().fall;
  // The reduced rate needs both flags to equal exactly 1; any other value counts as not reduced.
  return f.Alter64Erreicht == 1 && f.AltersrentenBezug == 1;
}

void LohnFormular::SatzAnzeigeSchreiben() {
  const LohnFall& f = fall();
  // From code 109 a rate of 0 marks health insurance as switched off and is shown as "0%" with no
  // special-contribution suffix.
  if (f.Jahrescode >= 109 && f.KVSatz == 0) {
    SatzKrankK.setCaption("0%");
    return;
  }
  // The employee's special contribution of 0.9 points, July 2005 to 2014.
  const bool sonderbeitrag = AbMonat(f, 105, 7) && f.Jahrescode < 115;
  SatzKrankK.setCaption(vb::Format(static_cast<double>(f.KVSatz), "0.0") + (sonderbeitrag ? "%+0,9%" : "%"));
}

// From 2009 the rate of the period (0 stays 0), the bar disabled; before 2009
// the bar is free, and with `ausBalken` the rate is taken from it.
void LohnFormular::KVSatzSetzen(bool ausBalken) {
  LohnFall& f = fall();
  if (f.Jahrescode >= 109) {
    // Only a positive rate is replaced by the rate of the period, so a zero set by switching
    // insurance off survives a year or month change.
    if (f.KVSatz > 0) {
      f.KVSatz = KVSatzDesZeitraums(f.Jahrescode, f.RechenMonat, Ermaessigt());
      // The bar holds tenths of a point: a rate of 14.6 gives the value 146.
      HBildlauf1.setValue(vb::CInt(static_cast<double>(f.KVSatz * 10.0f)));
    } else {
      f.KVSatz = 0;
      HBildlauf1.setValue(0);
    }
    HBildlauf1.setEnabled(false);
  } else {
    HBildlauf1.setEnabled(true);
    // Reading the bar reverses that scale: 135 becomes a rate of 13.5.
    if (ausBalken) f.KVSatz = static_cast<float>(HBildlauf1.value() / 10.0);
  }
  SatzAnzeigeSchreiben();
}

void LohnFormular::HBildlauf1_Scroll() {
  // The rate is set first so that the private-insurance subsidy and the calculation both see the
  // new value.
  KVSatzSetzen(true);
  if (fall().Jahrescode >= 109) mnuGKVWechsel.setVisible(false);
  PKVZuschussAktualisieren(zustand());
  Gesamtberechnung();
  fall().DatenGeaendert = 1;
}

void LohnFormular::KVPLUSCmb_Change() {
  LohnFall& f = fall();
  // A rate above 6 is refused: "7" shows the message, and the reset to "0" runs the handler again,
  // which stores 0.
  if (const auto wert = vb::ParseGerman(KVPLUSCmb.text())) {
    if (*wert > 6) {
      Meldung("Zusatzbeitrag über 6% wird nicht akzeptiert!", "", MessageIcon::None);
      KVPLUSCmb.setText("0");  // runs this handler once more on "0"
    }
    // The text is read again rather than `*wert`, so a rate that was just reset is stored as 0 and
    // not as the refused value.
    f.KVZusatzSatz = static_cast<float>(vb::ParseGerman(KVPLUSCmb.text()).value_or(0));
    Gesamtberechnung();
    f.DatenGeaendert = 1;
  } else {
    KVPLUSCmb.setText("0");  // the nested change stores 0 and calculates
    f.KVZusatzSatz = 0;
  }
}

void LohnFormular::KVPLUSCmb_GotFocus() { Status("Abweichende Werte bitte direkt eingeben!"); }

std::string LohnFormular::PVPBeschriftung(float wert) const {
  // Only a positive value gets a "+"; 0 and negative values are shown with no sign added.
  return (wert > 0 ? "+" : "") + vb::SingleText(wert) + "%";
}

namespace {

std::string PVHinweisText(const LohnFall& f) {
  const int j = f.Jahrescode;
  // The tests run from the oldest period to the newest, so the first match wins. From July of code
  // 123, childless cases get the 0.6 text, and all others get the text with the number of
  // children.
  if (j <= 121) return "Häkchen = PV-Zuschlag von 0,25% für Kinderlose im Alter über 23!";
  if (j == 122 || (j == 123 && f.RechenMonat <= 6)) return "Häkchen = PV-Zuschlag von 0,35% für Kinderlose im Alter über 23!";
  if (f.PVKinderlos != 0) return "Häkchen = PV-Zuschlag von 0,6% für Kinderlose im Alter über 23!";
  const std::string text = "PV-Abschlag nach Elterneigenschaft und " + std::to_string(f.PVKinderzahl) + " Kindern unter 25 Jahren!";
  return j == 123 ? text + " -- Häkchen = kinderlos!" : text;
}

}  // namespace

void LohnFormular::PVP_MouseMove() { Status(PVHinweisText(fall())); }

void LohnFormular::PVP_Click() {
  LohnFall& f = fall();
  // `PVElternteil` is always the opposite of the childless box, so exactly one of the two flags is
  // 1.
  f.PVKinderlos = PVP.value() != 0 ? 1 : 0;
  f.PVElternteil = f.PVKinderlos == 0 ? 1 : 0;
  const int j = f.Jahrescode;
  // Before code 123 the count is reset and the combo hidden, and the caption is left as it is.
  if (j < 123) {
    // PVZuschlagAN keeps the value of the period the year selection set.
    f.PVKinderzahl = 0;
    PflegeKinderCmb.setText("0");
    PflegeKinderCmb.setVisible(false);
  } else if (j == 123 && f.RechenMonat <= 6) {
    f.PVZuschlagAN = 0.35f;
    PVP.setCaption("+0.35%");
    f.PVKinderzahl = 0;
    f.PVKindercode = f.PVElternteil;
    PflegeKinderCmb.setText("0");
    PflegeKinderCmb.setVisible(false);
  } else {
    if (f.PVKinderlos != 0) {
      f.PVKinderzahl = 0;
      PflegeKinderCmb.setText("0");
      PflegeKinderCmb.setVisible(false);
    } else {
      PflegeKinderCmb.setVisible(true);
    }
    // From July of code 123 the code is the count plus the parent flag: a parent with 2 children
    // gives 3, and that code is passed to `rules::PVKinderAnpassung`.
    f.PVKindercode = f.PVKinderzahl + f.PVElternteil;
    f.PVZuschlagAN = rules::PVKinderAnpassung(f.PVKindercode);
    PVP.setCaption(PVPBeschriftung(f.PVZuschlagAN));
  }
  Gesamtberechnung();
  f.DatenGeaendert = 1;
}

void LohnFormular::PflegeKinderCmb_Click() {
  LohnFall& f = fall();
  const auto wert = vb::ParseGerman(PflegeKinderCmb.text());
  // A negative count is no number of children either.
  if (!wert || *wert < 0) {
    PflegeKinderCmb.setText("0");
    f.PVKinderzahl = 0;
  } else {
    if (*wert > 5) PflegeKinderCmb.setText("5");
    // The text is parsed again, so a count above 5 that was clamped to "5" is stored as 5.
    f.PVKinderzahl = vb::CInt(vb::ParseGerman(PflegeKinderCmb.text()).value_or(0));
    merker().PVKinderzahlGemerkt = f.PVKinderzahl;
  }
  f.PVKindercode = f.PVKinderzahl + f.PVElternteil;
  const int j = f.Jahrescode;
  // Before code 123 the surcharge and its caption stay as they are; only the code and the status
  // text change.
  if (j == 123 && f.RechenMonat <= 6) {
    f.PVZuschlagAN = 0.35f;
    PVP.setCaption("+0.35%");
  } else if (j >= 123) {
    f.PVZuschlagAN = rules::PVKinderAnpassung(f.PVKindercode);
    PVP.setCaption(PVPBeschriftung(f.PVZuschlagAN));
  }
  Gesamtberechnung();
  Status(PVHinweisText(f));
}

void LohnFormular::VorPausch_Click(int index) {
  // Index 1 selects the special table, and every other index selects the normal one.
  fall().BesondereTabelle = index == 1 ? 1 : 0;
  Gesamtberechnung();
  fall().DatenGeaendert = 1;
}

void LohnFormular::VorPausch_MouseDown(int index, int maustaste) {
  LohnZustand& z = zustand();
  LohnFall& f = z.fall;
  LohnEingabeMerker& m = z.merker;
  rules::JahresParameter& p = z.parameter;
  const int j = f.Jahrescode;
  // Any positive PV and KV rates are saved after this call, so a left click later can restore a
  // rate from before code 109 that a right click set to zero.
  JahrSetzenAufrufen();
  if (p.PVSatz > 0) p.PVGrundsatz = p.PVSatz;
  if (f.KVSatz > 0) m.KVSatzGemerkt = f.KVSatz;

  if (maustaste == kRechteMaustaste) {
    m.SVAbgeschaltet = 2;
    VorPausch.select(index);
    SozialversicherungAbschalten(z);
    KVPLUSCmb.setVisible(false);
    if (j >= 110) PVP.setVisible(false);
    if (AbMonat(f, 123, 7)) PflegeKinderCmb.setVisible(false);
  } else {
    if (j >= 110) PVP.setVisible(true);
    if (j >= 115) KVPLUSCmb.setVisible(true);
    if (AbMonat(f, 123, 7) && f.PVKinderlos == 0) PflegeKinderCmb.setVisible(true);
    m.SVAbgeschaltet = 0;
    f.PrivatVersichert = 0;
    f.SVAutomatik = rules::kSVAutomatikNormal;
    f.SVPflicht = 1;
    // In the reduced case the unemployment, care/pension slot 2 and miners' add-on duties become
    // 0, while `PVRVPflichtig`[0] stays 1.
    const float pflichtig = Ermaessigt() ? 0.0f : 1.0f;
    f.AVPflichtig = pflichtig;
    f.PVRVPflichtig[2] = pflichtig;
    f.KnappschaftZusatzPflichtig = pflichtig;
    f.PVRVPflichtig[0] = 1.0f;
    // Called again after the duty flags are set, before the PV and KV rates are read for the year.
    JahrSetzenAufrufen();
    p.PVSatz = j == 96 ? f.PVSatzGesetzlich : z.tabellen.PVSatz(j);
    f.KVSatz = j < 109 ? m.KVSatzGemerkt : KVSatzDesZeitraums(j, f.RechenMonat, Ermaessigt());
    HBildlauf1.setValue(vb::CInt(static_cast<double>(f.KVSatz * 10.0f)));
    f.VorjahresKVSatz[0] = f.VorjahresKVSatz[1];
  }
  // From code 109 the bar shows `KVSatz` after either branch, including the right-click path.
  if (j >= 109) HBildlauf1.setValue(vb::CInt(static_cast<double>(f.KVSatz * 10.0f)));
  Gesamtberechnung();
  f.DatenGeaendert = 1;
}

void LohnFormular::VorPausch_MouseMove(int index) {
  // The constant-tax-rate mode takes precedence over the button index.
  if (fall().KonstanterSteuersatzModus == -1) {
    Status("Klick rechts für SV-Werte NULL --- Klick links für Vorgabe-Beitragssätze!");
  } else if (index == 0) {
    Status("Arbeitnehmer mit gesetzlicher Rentenversicherungspflicht  -  Klick rechts für SV-Werte NULL");
  } else {
    Status(
        "Arbeitnehmer ohne Rentenversicherungspflicht: z. B. Beamte, GS/GF  -  Klick rechts für SV-Werte NULL");
  }
}

}  // namespace mv::engine
