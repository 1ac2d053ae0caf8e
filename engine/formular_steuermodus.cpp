// Tax mode of the engine form (wage tax by class, or a constant rate on the
// taxable pay), its check boxes, and the class-IV factor box (factor method,
// § 39f EStG, from 2010).
#include <string>

#include "engine/lauf_zahlen.h"
#include "engine/lohn_formular.h"
#include "platform/number_text.h"

namespace mv::engine {

float LohnFormular::Anfangssteuersatz(int jahrescode) {
  // The entry rate of the tariff of each year (§ 32a EStG).
  if (jahrescode < 96) return 0.19f;
  if (jahrescode <= 98) return 0.259f;
  if (jahrescode == 99) return 0.239f;
  if (jahrescode == 100) return 0.229f;
  if (jahrescode <= 103) return 0.199f;
  if (jahrescode == 104) return 0.16f;
  if (jahrescode <= 108) return 0.15f;
  return 0.14f;
}

void LohnFormular::SteuersatzModusAnwenden() {
  LohnZustand& z = zustand();
  LohnFall& f = z.fall;
  const bool konstant = f.KonstanterSteuersatzModus != 0;
  Anfangsfeld.setVisible(konstant);
  OhnSol.setVisible(konstant);
  Kinderfreibetraegewahl.setVisible(!konstant);
  ZTAB.setVisible(!konstant);
  Faktorverf.setVisible(!konstant && f.Jahrescode > 109);
  mnuAnfSteu.setChecked(konstant);
  if (konstant) {
    Steuerklassenwahl.setCaption("Steuersatz");
    OhnSol.setValue(0);
    f.KonstanterSteuersatz = Anfangssteuersatz(f.Jahrescode);
    Anfangsfeld.setCaption(vb::SingleText(f.KonstanterSteuersatz * 100) + " %");
    // The tax-card allowance has no meaning for a constant rate; it is kept aside.
    z.merker.FreibetragGeparkt = f.EingetragenerFreibetrag;
    f.EingetragenerFreibetrag = 0;
  } else {
    Steuerklassenwahl.setCaption("Steuerklasse");
    if (z.merker.FreibetragGeparkt > 0) f.EingetragenerFreibetrag = z.merker.FreibetragGeparkt;
    OhnSol.setValue(1);
    // Only the user's switch gives parked child allowances back; a reset or a
    // profile brings its own.
    kinderGeparkt_.reset();
  }
  SonstFreiBetrag.setCaption(GeldtextGanz(z, vb::Int(static_cast<double>(f.EingetragenerFreibetrag))));
  for (int k = 1; k <= 6; ++k) Steuerklasse[k].setVisible(!konstant);
  SteuerklasseUebernehmen();
  KindergeldwahlSetzen();
}

void LohnFormular::Anfangsfeld_Click() {
  LohnFall& f = fall();
  const std::string vorgabe = vb::SingleText(f.KonstanterSteuersatz * 100);
  for (;;) {
    const auto antwort =
        Eingabe(std::string("Bitte geben Sie einen vom Anfangssteuersatz abweichenden konstanten Steuersatz in % ein!") +
                    "\n\n" + "(Zurück zum Anfangssteuersatz durch Wechsel des Berechnungsjahres)",
                "Konstanter Steuersatz", vorgabe);
    if (!antwort || antwort->empty()) return;
    const auto wert = vb::ParseGerman(*antwort);
    if (!wert) continue;
    // A what-if tool: any rate is taken, 0 and negative ones too.
    f.KonstanterSteuersatz = static_cast<float>(*wert / 100);
    Anfangsfeld.setCaption(*antwort + " %");
    Gesamtberechnung();
    return;
  }
}

void LohnFormular::OhnSol_Click() {
  Gesamtberechnung();
  merker().OhneSoli = OhnSol.value();
}

void LohnFormular::ZTAB_Click() {
  fall().OhneZTabelle = ZTAB.checked() ? 0 : 1;
  Gesamtberechnung();
}

void LohnFormular::SteuerklasseAnwenden() {
  Steuerklasse.select(fall().AktSteuerklasse);
  Bezeichnung22.setCaption("Solidaritätszuschlag:");
  HBildlauf1.setValue(vb::CInt(static_cast<double>(fall().KVSatz * 10.0f)));
  SteuerklasseUebernehmen();
}

// The factor is at most 1 and, against the program's original rule, never
// taken as 0 or below: text that is no number, or no factor above 0, is
// refused and the previous factor stays (a profile's unreadable factor counts
// as 1). While the user types, such a text ("0", "0,") is the start of a
// factor below 1: it stays in the box, the factor keeps its value, and the
// text is judged when the entry is complete. Each replacement of the text
// runs this handler once more before the outer call goes on, so the outer
// call stores and calculates again.
void LohnFormular::Faktorverf_Change() {
  if (Faktorverf.text().empty()) Faktorverf.setText("1");
  auto wert = vb::ParseGerman(Faktorverf.text());
  if (!wert || *wert <= 0) {
    if (faktorInEingabe_) return;
    Faktorverf.setText(fall().ProfilWirdGeladen == 1 ? "1" : faktorText_);
    wert = vb::ParseGerman(Faktorverf.text());
    if (!wert) return;
  }
  if (*wert > 1) {
    Meldung("Faktor kann nicht größer als 1 sein! Bitte korrekt eingeben!", "Korrektur wird verlangt!",
            MessageIcon::Critical);
    Faktorverf.setText("1,000");
    wert = 1.0;
  }
  fall().FaktorKlasse4 = *wert;
  faktorText_ = Faktorverf.text();
  Gesamtberechnung();
}

void LohnFormular::Faktorverf_GotFocus() { faktorInEingabe_ = true; }

void LohnFormular::Faktorverf_Eingegeben() {
  const auto wert = vb::ParseGerman(Faktorverf.text());
  if (wert && *wert > 0) return;
  Meldung("Faktor muss größer als 0 sein! Bitte korrekt eingeben!", "Korrektur wird verlangt!", MessageIcon::Critical);
  const bool eingabe = faktorInEingabe_;
  faktorInEingabe_ = false;
  Faktorverf.setText(faktorText_);
  faktorInEingabe_ = eingabe;
}

void LohnFormular::Faktorverf_LostFocus() {
  Faktorverf_Eingegeben();
  faktorInEingabe_ = false;
  Faktorverf.setText(vb::Format(fall().FaktorKlasse4, "0.000"));
}

int LohnFormular::Faktorverf_KeyPress(int taste) {
  if ((taste >= '0' && taste <= '9') || taste == kRuecktaste || taste == ',') return taste;
  return 0;
}

}  // namespace mv::engine
