// Meal vouchers and travel-meal allowances (the inner tabs of "Bausteine").
#include <utility>

#include "modules/cafe.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"

namespace mv::modules {

namespace {
// A day count as the handlers take it: the nearest whole number, ties to even,
// held to the Integer range.
int Tageszahl(double wert) {
  // Written as a negated comparison, this test also catches NaN, which becomes -32768. Values
  // above 32767.5 become 32767, for example 40000. Inside the range CInt rounds, so 2.5 gives 2
  // and 3.5 gives 4.
  if (!(wert > -32768.5)) return -32768;
  if (wert > 32767.5) return 32767;
  return vb::CInt(wert);
}
}  // namespace

void Cafe::EssenBinden() {
  auto& f = z_.fall;
  auto& e = z_.einstellungen;

  EssScheck.onChange = [this, &e] {
    EssScheck.LeerAufNull();
    e.TageEssen = Tageszahl(EssScheck.Wert());
    // More than 30 days is only shown in red; the value is still stored and used.
    EssScheck.setForeColour(e.TageEssen > 30 ? farbe::Rot : farbe::Fenstertext);
    BrMindRech();
    BAVSummenbildung();
    Geaendert();
  };
  EssScheck.Haken.onClick = [this] {
    // Meal vouchers and travel-meal days exclude each other.
    if (EssScheck.Haken.value() == 1) {
      // Only ticking clears the travel-meal boxes; unticking the voucher box leaves them as they
      // are.
      VerPflTageFreiTxt.Haken.setValue(0);
      VerPflTagePauTxt.Haken.setValue(0);
    }
    b_.EssenScheckAktiv = EssScheck.Haken.value();
    BrMindRech();
    Geaendert();
  };
  ScheckOpt.onClick = [this, &f](int) {
    // The case stores 1 only when option 1 is selected, and 0 for any other selection.
    f.EssenArt = ScheckOpt.isSelected(1) ? 1 : 0;
    ScheckOptDarstellen();
    BrMindRech();
    BAVSummenbildung();
    Geaendert();
  };
  for (auto& box : EssenChk) {
    box.onClick = [this, &f] {
      // At least one bears the flat tax: the employee when nobody is ticked.
      if (EssenChk[0].value() == 0 && EssenChk[1].value() == 0) EssenChk[1].setValue(1);
      // Both boxes may be ticked at once, which stands for a shared burden.
      f.EssenPauschAG = EssenChk[0].value();
      f.EssenPauschAN = EssenChk[1].value();
      BrMindRech();
      Geaendert();
    };
  }
  DigEMChk.onClick = [this] {
    // The digital meal token flag neither recomputes the sums nor marks the case changed.
    b_.DigitaleEssensmarke = DigEMChk.value();
    DigEMChk.setForeColour(DigEMChk.value() == 1 ? farbe::Rot : farbe::Schwarz);
  };
  ZuschussLbl.onClick = [this] {
    // The return window is set before settings page 3 is opened, and the minimum is recomputed
    // after that call.
    z_.programm.RueckkehrFenster = 2;
    umgebung_.EinstellungenZeigen(3);
    BrMindRech();
  };

  const auto hinweis = [this](std::string text) { return [this, text] { Hinweis(text); }; };
  const auto geld = [this](Currency betrag) {
    // Amounts are formatted with the rules' year code and the setting for writing EUR instead of
    // the sign.
    return rules::BetragMitWaehrung(betrag, {z_.regeln.Jahrescode, z_.regeln.EURStattZeichen});
  };
  EssScheck.onMouseMove =
      hinweis("Anzahl der Essens-Schecks - mögl. Vorgabe über Einstellungen; Häkchen für Anwendung!");
  ScheckOpt[1].onMouseMove = [this, geld] {
    Hinweis("Pauschal mit 25% wird der AN-Anteil in Höhe des Sachbezugswerts von " +
            geld(z_.regeln.SachbezugMahlzeit) + " pro Mahlzeit besteuert");
  };
  for (auto& box : EssenChk) {
    box.onMouseMove =
        hinweis("Häkchen setzen, wer die Pauschalsteuer übernimmt, beide ein Häkchen, falls hälftige Teilung!");
  }
  EigenTeilTxt.onMouseMove = [this, geld] {
    Hinweis("Eigenanteil des Arbeitnehmers in Höhe des Sachbezugswerts von " + geld(z_.regeln.SachbezugMahlzeit) +
            " pro Tag");
  };
  const auto umwandlung = [this, geld] {
    Hinweis("Barlohnumwandlung in Höhe von " + geld(z_.einstellungen.AGZuEssen) + " pro Tag");
  };
  EssenSchUmwTxt.onMouseMove = umwandlung;
  EssPauschUmwTxt.onMouseMove = umwandlung;
  EssPauschANTxt.onMouseMove = [this, geld] {
    Hinweis("pauschal versteuerter (25% + pausch. Soli+KiSt) Sachbezugswert von " +
            geld(z_.regeln.SachbezugMahlzeit) + " pro Tag");
  };
  DigEMChk.onMouseMove = hinweis("Abrechnung als digitale Essensmarke!");
  ZuschussLbl.onMouseMove = hinweis("AG-Zuschuss von max. 3,10 € wurde verringert! Klick für Korrektur!");
}

void Cafe::VerpflegungBinden() {
  auto& f = z_.fall;
  // The helper binds one field to two int references in b_: the day count and the active flag.
  // These must outlive the handlers.
  const auto tageFeld = [this](Zahlfeld& feld, int& tage, int& aktiv) {
    feld.onChange = [this, &feld, &tage] {
      feld.LeerAufNull();
      tage = Tageszahl(feld.Wert());
      feld.setForeColour(tage > 30 ? farbe::Rot : farbe::Fenstertext);
      BrMindRech();
      BAVSummenbildung();
      Geaendert();
    };
    feld.Haken.onClick = [this, &feld, &aktiv] {
      // This mirrors the voucher box: ticking a travel-meal box clears the meal voucher box.
      if (feld.Haken.value() == 1) EssScheck.Haken.setValue(0);
      aktiv = feld.Haken.value();
      BrMindRech();
      Geaendert();
    };
  };
  tageFeld(VerPflTageFreiTxt, b_.VerpflTageFrei, b_.VerpflFreiAktiv);
  tageFeld(VerPflTagePauTxt, b_.VerpflTagePauschal, b_.VerpflPauschalAktiv);

  // The two bearer boxes exclude each other; unticking one changes nothing else.
  VerpflPau[0].onClick = [this] {
    if (VerpflPau[0].value() == 1) {
      // The bearer is stored only on ticking, so after unticking b_.VerpflPauschWer still names
      // the last bearer.
      b_.VerpflPauschWer = 0;
      VerpflPau[1].setValue(0);
    }
    BrMindRech();
  };
  VerpflPau[1].onClick = [this] {
    if (VerpflPau[1].value() == 1) {
      b_.VerpflPauschWer = 1;
      VerpflPau[0].setValue(0);
    }
    BrMindRech();
  };
  FernChk.onClick = [this, &f] {
    f.Fernfahrer[0] = FernChk.value();
    FernChk.setForeColour(FernChk.value() == 1 ? farbe::Rot : farbe::Schwarz);
    BrMindRech();
    BAVSummenbildung();
    Geaendert();
  };

  FernChk.onMouseMove = [this] { Hinweis("Bei Fernfahrern (über 24 Stunden Abwesenheit) Verdopplung der Beträge"); };
  VMAAnzeigeLbl.onMouseMove = [this, &f] {
    // The tip appears only when a daily rate below 14 whole euros is set; otherwise it is cleared.
    if (f.VMATagessatz < Currency::fromWhole(14)) {
      Hinweis("Geringerer Betrag von " + Zahltext(f.VMATagessatz) + " € als maximal 14 € pro Tag eingestellt!");
    } else {
      Hinweis("");
    }
  };
}

void Cafe::EssScheck_LostFocus() {
  TageGrenzePruefen(EssScheck, z_.einstellungen.TageEssen);
}

void Cafe::ScheckOpt_GotFocus() { SperrPruefung(); }

// The bearer boxes can be used only with the flat-tax option. The selected option is drawn in red,
// ScheckOptFett marks which option is bold, and FensterGeaendert redraws the window.
void Cafe::ScheckOptDarstellen() {
  const bool pauschal = ScheckOpt.isSelected(1);
  EssenChk[0].setEnabled(pauschal);
  EssenChk[1].setEnabled(pauschal);
  ScheckOpt[1].setForeColour(pauschal ? farbe::Rot : farbe::Schwarz);
  ScheckOpt[0].setForeColour(pauschal ? farbe::Schwarz : farbe::Rot);
  ScheckOptFett = {!pauschal, pauschal};
  FensterGeaendert();
}

void Cafe::EssenArtZeigen() {
  // The option shows the kind of meal provision the case holds, so that what
  // the window shows, computes and saves is one and the same. Showing it is
  // no change of the case.
  const int art = ScheckOpt.hasIndex(z_.fall.EssenArt) ? z_.fall.EssenArt : 0;
  z_.fall.EssenArt = art;
  // The click handler is removed while selecting, so showing the kind neither recomputes nor marks
  // the case changed. It is put back afterwards.
  auto klick = std::exchange(ScheckOpt.onClick, nullptr);
  ScheckOpt.select(art);
  ScheckOpt.onClick = std::move(klick);
  ScheckOptDarstellen();
}

}  // namespace mv::modules
