// Health and care insurance inputs of the main window: the add-on rate and
// the rate display, the childless surcharge and the care children, and the
// frame of the voluntary or private insurance with its estimate
// `PKVZuschussRechnen`.
//
// The add-on rate's handlers leave `DatenGeaendert` alone; every other input
// here sets it. The estimate writes the four amount boxes, whose own change
// handlers then run as for any other write.
#include <string>

#include "mainwindow/verdienst.h"
#include "mainwindow/verdienst_eingaben_intern.h"
#include "rules/eingaberegeln.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "rules/beitraege.h"

namespace mv::mainwindow {

namespace eingaben {

void Meldung(Verdienst& v, std::string text) {
  v.ports().dialogs.message({std::move(text), {}, MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
}

void KVSatzanzeigeBauen(Verdienst& v, rules::SatzanzeigeAnlass anlass) {
  const int jahr = v.fall().EingabeJahrMonat[0];
  v.GesamtKKB.setCaption(rules::KVSatzanzeige(anlass, jahr, v.fall().KVAllgSatz, v.fall().KVZusatzbeitrag));
  if (anlass != rules::SatzanzeigeAnlass::ZusatzGewaehlt) v.KVPlusCmb.setVisible(rules::KVZusatzfeldSichtbar(jahr));
}

void KinderCmb_Change(Verdienst& v) {
  fall::FallZustand& f = v.fall();
  const auto zahl = rules::ZahlImText(v.KinderCmb.text());
  // A negative count would count a parent as childless; it is refused like text.
  if (!zahl || *zahl < 0) {
    v.KinderCmb.setText("0");
    f.PVKinderZahl = 0;
  } else if (*zahl > 5) {
    v.KinderCmb.setText("5");  // § 55 Abs. 3 SGB XI counts at most five children
  } else {
    f.PVKinderZahl = rules::GanzzahlVonText(*zahl);
  }
  f.PVKinderKennung = f.PVKinderZahl + f.PVElterneigenschaft;
  const fall::RegelWerte& r = v.regeln();
  if (f.EingabeJahrMonat[0] == 123 && r.RechenMonat >= 1 && r.RechenMonat <= 6) {
    f.PVZuschlagSatz = 0.35f;
    v.PVP.setCaption("+0.35% Pflegevers.-Zuschlag-AN");
  } else if (rules::KinderabhaengigePflege(r.Jahrescode, r.RechenMonat)) {
    f.PVZuschlagSatz = rules::PVKinderAnpassung(f.PVKinderKennung);
    const std::string satz = vb::SingleText(f.PVZuschlagSatz);
    v.PVP.setCaption(f.PVZuschlagSatz > 0 ? "+" + satz + "% Pflegevers.-Zuschlag AN"
                                          : satz + "% Pflegevers.-Abschlag-AN");
  }
  v.PKVZuschussRechnen(f.PKVBerechnet);
}

}  // namespace eingaben

namespace {

using eingaben::KVSatzanzeigeBauen;

void geaendert(Verdienst& v) { v.programm().DatenGeaendert = 1; }

// Both add-on handlers refuse a rate above 6 % (rounded); a text that is no
// number, or a negative rate, counts as 0.
enum class Zusatzpruefung { KeineZahl, Angenommen };

Zusatzpruefung ZusatzPruefen(Verdienst& v) {
  const auto zahl = rules::ZahlImText(v.KVPlusCmb.text());
  if (!zahl || *zahl < 0) return Zusatzpruefung::KeineZahl;
  if (rules::GanzzahlVonText(*zahl) > 6) {
    eingaben::Meldung(v, "Zusatzbeitrag über 6% wird nicht akzeptiert!");
    v.KVPlusCmb.setText("0");
  }
  return Zusatzpruefung::Angenommen;
}

float ZusatzImFeld(const Verdienst& v) { return static_cast<float>(rules::ZahlImText(v.KVPlusCmb.text()).value_or(0)); }

void KVPlusCmb_Change(Verdienst& v) {
  fall::FallZustand& f = v.fall();
  if (ZusatzPruefen(v) == Zusatzpruefung::KeineZahl) {
    v.KVPlusCmb.setText("0");
    f.KVZusatzbeitrag = 0;
    f.KVZusatzbeitragAktuell = 0;
    return;
  }
  f.KVZusatzbeitrag = ZusatzImFeld(v);
  f.KVZusatzbeitragAktuell = f.KVZusatzbeitrag;
  KVSatzanzeigeBauen(v, rules::SatzanzeigeAnlass::ZusatzGetippt);
  v.WerteCashOrdnen(f.EingabeJahrMonat[0]);
  v.PKVZuschussRechnen(f.PKVBerechnet);
}

void KVPlusCmb_Click(Verdienst& v) {
  fall::FallZustand& f = v.fall();
  if (ZusatzPruefen(v) == Zusatzpruefung::KeineZahl) {
    f.KVZusatzbeitrag = 0;
    return;
  }
  f.KVZusatzbeitrag = ZusatzImFeld(v);
  // The rate in effect follows the choice too: the result driver sends
  // `KVZusatzbeitragAktuell` to the engine and resets the other to it.
  f.KVZusatzbeitragAktuell = f.KVZusatzbeitrag;
  KVSatzanzeigeBauen(v, rules::SatzanzeigeAnlass::ZusatzGewaehlt);
  v.WerteCashOrdnen(f.EingabeJahrMonat[0]);
  v.PKVZuschussRechnen(f.PKVBerechnet);
}

bool VorJuli2023(const Verdienst& v) {
  return v.fall().EingabeJahrMonat[0] == 123 && v.regeln().RechenMonat >= 1 && v.regeln().RechenMonat <= 6;
}

void PVP_Click(Verdienst& v) {
  fall::FallZustand& f = v.fall();
  const fall::RegelWerte& r = v.regeln();
  const int stand = v.PVP.value();
  const bool kinderlos = stand == 1;
  f.PVZuschlagPflicht[0] = stand;
  f.PVKinderlos = stand;
  f.PVElterneigenschaft = stand == 0 ? 1 : 0;
  if (kinderlos) {
    f.PVKinderZahl = 0;
    v.KinderCmb.setText("0");
    v.KinderCmb.setVisible(false);
  } else if (stand == 0 && rules::KinderabhaengigePflege(r.Jahrescode, r.RechenMonat)) {
    v.KinderCmb.setVisible(true);
  }
  f.PVKinderKennung = f.PVKinderZahl + f.PVElterneigenschaft;
  if (VorJuli2023(v)) {
    f.PVZuschlagSatz = 0.35f;
    v.PVP.setCaption("+0.35%  Pflegevers.-AN");
    f.PVKinderKennung = stand == 0 ? 1 : 0;
  } else if (rules::KinderabhaengigePflege(r.Jahrescode, r.RechenMonat)) {
    f.PVZuschlagSatz = rules::PVKinderAnpassung(f.PVKinderKennung);
    const std::string satz = vb::SingleText(f.PVZuschlagSatz);
    v.PVP.setCaption((f.PVZuschlagSatz > 0 ? "+" + satz : satz) + "%  Pflegevers.-AN");
  }
  v.PKVZuschussRechnen(f.PKVBerechnet);
  geaendert(v);
}

void Check4_Click(Verdienst& v) {
  fall::FallZustand& f = v.fall();
  const int stand = v.Check4.value();
  f.PKVBerechnet = stand - 1 == -1 ? 1 : stand - 1;
  v.PKVZuschussRechnen(f.PKVBerechnet);
  f.SVAutomatikWahl = f.PKVBerechnet != 0 ? rules::kSVAutomatikNormal : rules::kSVAutomatikIndividuell;
  if (stand == 0) {
    v.Check5.setValue(0);
    v.privatchk.setValue(0);
    v.Check5.setEnabled(false);
  } else if (stand == 1) {
    v.Check5.setEnabled(true);
  }
  v.privatchk.setVisible(stand != 0);
  geaendert(v);
}

void privatchk_Click(Verdienst& v) {
  fall::FallZustand& f = v.fall();
  const bool privat = v.privatchk.value() == 1;
  v.GesamtPKPV.setVisible(privat);
  v.GesamtPKPVLabel.setVisible(privat);
  if (privat) {
    // A privately insured person pays the insurer directly: nothing goes
    // through the employer.
    v.FreiBeitrag.setText("0");
    v.FreiPflege.setText("0");
  }
  f.PKVPrivat = v.privatchk.value();
  geaendert(v);
}

// Amount boxes of the frame: an emptied box reads as 0.
void Betragsfeld_Change(Verdienst& v, TextBox& feld, bool auchEurozeichen) {
  if (feld.text().empty() || (auchEurozeichen && feld.text() == " €")) feld.setText("0");
  geaendert(v);
}

void GesamtPKPV_Change(Verdienst& v) {
  TextBox& feld = v.GesamtPKPV;
  if (feld.text().empty() || feld.text() == "-") feld.setText("0");
  if (!rules::ZahlImText(feld.text())) feld.setText(utf8::dropRight(feld.text(), 1));
  v.fall().PKVPVGesamt = rules::ZahlImText(feld.text()).value_or(0);
  geaendert(v);
}

std::string PVPHinweis(const Verdienst& v) {
  const int jahr = v.regeln().Jahrescode;
  const int monat = v.regeln().RechenMonat;
  if (jahr <= 121) return "Häkchen = PV-Zuschlag von 0,25% für Kinderlose im Alter über 23!";
  if (jahr == 122 || (jahr == 123 && monat <= 6)) return "Häkchen = PV-Zuschlag von 0,35% für Kinderlose im Alter über 23!";
  if (v.fall().PVElterneigenschaft != 1) return "Häkchen = PV-Zuschlag von 0,6% für Kinderlose im Alter über 23!";
  const std::string text =
      "PV-Abschlag nach Elterneigenschaft und " + std::to_string(v.fall().PVKinderZahl) + " Kindern unter 25 Jahren!";
  return jahr == 123 ? text + " -- Häkchen = kinderlos!" : text;
}

}  // namespace

void Verdienst::PKVZuschussRechnen(int modus) {
  fall::FallZustand& f = fall();
  fall::RegelWerte& r = regeln();
  const int eingabejahr = f.EingabeJahrMonat[0];

  // The estimate starts from the West health ceiling of the input year; before
  // the start has set a year there is nothing to estimate from.
  Currency basis;
  if (eingabejahr >= rules::kErsterTabellenJahrescode && eingabejahr <= rules::kLetzterTabellenJahrescode) {
    basis = vb::CCur(double{r.SVTabellen.BBGKranken(eingabejahr, 0)});
  }

  // Partners and managing directors of a GmbH are not insured in the
  // statutory schemes at all.
  const bool gesellschafter = f.Beschaeftigtenstatus[0] == 1;
  if (gesellschafter) {
    engine_.GleitzoneAnwendenSetzen(1);
    engine_.MinijobSchalterSetzen(1);
    f.KVAllgSatzFenster = 0;
    r.RVSatz = 0;
    r.PVSatz = 0;
    r.AVSatz = 0;
  }

  const auto betragsfelderOffen = [this](bool offen) {
    FreiBeitrag.setEnabled(offen);
    Erstatt.setEnabled(offen);
    FreiPflege.setEnabled(offen);
    ErstPflege.setEnabled(offen);
  };
  if (modus == 0) {
    betragsfelderOffen(true);  // the amounts are entered by hand
    return;
  }
  if (modus == 1) {
    // § 257 SGB V: the employer pays half of the contribution a statutory
    // member would pay; from 2019 the add-on is shared as well.
    float agSatz = f.KVAllgSatzFenster;
    if (eingabejahr >= 119) agSatz += f.KVZusatzbeitrag;
    r.ErstattungKranken = static_cast<float>(rules::HalberBeitrag(basis, r.BBGKranken, agSatz));
    const float gesamtSatz = eingabejahr < 115 ? f.KVAllgSatzFenster + 0.9f : f.KVAllgSatzFenster + f.KVZusatzbeitrag;
    r.FreiKVBeitrag = f.KVAllgSatzFenster == 0
                          ? 0.0f
                          : static_cast<float>(2 * rules::HalberBeitrag(basis, r.BBGKranken, gesamtSatz));
    betragsfelderOffen(false);
  }

  if (const auto satz = rules::PVSatzSchaetzung(r.Jahrescode, r.RechenMonat, r.SVTabellen)) r.PVSatz = *satz;
  if (const auto zuschlag = rules::PVZuschlagSatzSchaetzung(r.Jahrescode, r.RechenMonat, f.PVKinderKennung)) {
    f.PVZuschlagSatz = *zuschlag;
  }
  // Before July 2023 the surcharge applies only to the childless; from then on
  // the surcharge or discount of the child code always applies.
  const int faktor = rules::KinderabhaengigePflege(r.Jahrescode, r.RechenMonat) ? 1 : f.PVZuschlagPflicht[0];
  if (gesellschafter) r.PVSatz = 0;

  // Sachsen (PVZuschlagPflicht(1) = 2): the employee bears one point more of
  // the care rate and the employer one point less (§ 58 Abs. 3 SGB XI).
  const int sachsen = f.PVZuschlagPflicht[1];
  r.ErstattungPflege = r.PVSatz > 0 ? static_cast<float>(rules::HalberBeitrag(basis, r.BBGKranken, r.PVSatz - sachsen + 1))
                                    : 0.0f;
  r.PrivatPVBeitrag =
      r.ErstattungPflege +
      static_cast<float>(rules::HalberBeitrag(basis, r.BBGPflege, sachsen - 1 + r.PVSatz + faktor * f.PVZuschlagSatz));

  Erstatt.setText(vb::Format(double{r.ErstattungKranken}, "Standard"));
  ErstPflege.setText(vb::Format(double{r.ErstattungPflege}, "Standard"));
  FreiBeitrag.setText(vb::Format(double{r.FreiKVBeitrag}, "Standard"));
  FreiPflege.setText(vb::Format(double{r.PrivatPVBeitrag}, "Standard"));
}

void Verdienst::VersicherungBinden() {
  // As designed: the individual amounts are off, so "immer" and "privat"
  // wait for "individuell"; the private total and the children box are hidden.
  Check5.setEnabled(false);
  privatchk.setVisible(false);
  KinderCmb.setVisible(false);

  KVPlusCmb.onChange = [this] { KVPlusCmb_Change(*this); };
  KVPlusCmb.onClick = [this] { KVPlusCmb_Click(*this); };
  PVP.onClick = [this] { PVP_Click(*this); };
  KinderCmb.onChange = [this] { eingaben::KinderCmb_Change(*this); };
  // Selecting an entry in code (the start fills and selects the list after
  // the period has set the care values) counts as a change of the count too,
  // so that the child code and the estimate never keep a childless surcharge
  // for a parent.
  KinderCmb.onClick = KinderCmb.onChange;
  Check4.onClick = [this] { Check4_Click(*this); };
  Check5.onClick = [this] {
    fall().ImmerIndividuellWahl = Check5.value();
    geaendert(*this);
  };
  privatchk.onClick = [this] { privatchk_Click(*this); };
  FreiBeitrag.onChange = [this] { Betragsfeld_Change(*this, FreiBeitrag, true); };
  Erstatt.onChange = [this] { Betragsfeld_Change(*this, Erstatt, true); };
  FreiPflege.onChange = [this] { Betragsfeld_Change(*this, FreiPflege, true); };
  ErstPflege.onChange = [this] { Betragsfeld_Change(*this, ErstPflege, false); };
  GesamtPKPV.onChange = [this] { GesamtPKPV_Change(*this); };

  const auto hinweis = [this](std::string text) { return [this, text] { lblStatus.setCaption(text); }; };
  FreiBeitrag.onMouseMove = hinweis("Beitrag, der über den AG abgeführt wird, falls nicht, Null setzen!");
  FreiPflege.onMouseMove = FreiBeitrag.onMouseMove;
  Bezeichnung15.onMouseMove = FreiBeitrag.onMouseMove;
  GesamtPKPV.onMouseMove = hinweis(
      "Betrag für Grundsicherung (!),erscheint nicht auf Lohnabr., ggf. zur Lohnsteuerberechnung erforderlich");
  KVPlusCmb.onMouseMove = hinweis("Zusatzbeitragssatz des AN in der GKV. Nicht in der Liste? Eintippen!");
  KinderCmb.onMouseMove = hinweis("Pflegeversicherung: Anzahl der Kinder im Alter bis zu 25 Jahren.");
  Check4.onMouseMove =
      hinweis("Es wird oberhalb der Beitragsbemessungsgrenze konstant mit den eingegebenen Werten gerechnet.");
  Check5.onMouseMove =
      hinweis("Auch unterhalb der Beitragsbemessungsgrenze wird mit den eingegegeben festen Werten gerechnet!");
  Frame3D1.onMouseMove = hinweis("");
  PVP.onMouseMove = [this] { lblStatus.setCaption(PVPHinweis(*this)); };
}

}  // namespace mv::mainwindow
