// Private sick-day (KTG) and unemployment (ALV) cover on the tab "Sonstiges".
#include "modules/cafe.h"

namespace mv::modules {

namespace {

// One of the two twin lines.
struct Linie {
  // The first four members are the input fields of one cover line and the last five are the case
  // values they feed; all are references, so a Linie copied into a handler still reads and writes
  // the same fields and values in b_.
  Zahlfeld& leistung;
  Zahlfeld& gesamt;
  Zahlfeld& ag;
  Zahlfeld& an;
  Currency& leistungWert;
  // Holds the check box value of the leistung field; 1 marks the line as active.
  int& aktiv;
  Currency& gesamtWert;
  Currency& agWert;
  Currency& anWert;
};

}  // namespace

void Cafe::AbsicherungBinden() {
  // Linie is taken by value, and each handler captures its own copy, so only the references inside
  // it tie the handlers to the form and to b_.
  const auto binden = [this](Linie l) {
    l.leistung.onChange = [this, l] {
      l.leistung.LeerAufNull();
      l.leistungWert = l.leistung.Geldwert();
      Geaendert();
    };
    l.leistung.Haken.onClick = [this, l] {
      l.aktiv = l.leistung.Haken.value();
      Geaendert();
      // Any value other than 1 paints all four fields of the line red, so an inactive cover stays
      // visible instead of disappearing.
      const Colour text = l.aktiv == 1 ? farbe::Fenstertext : farbe::Rot;
      for (Zahlfeld* f : {&l.leistung, &l.gesamt, &l.ag, &l.an}) f->setForeColour(text);
    };
    l.gesamt.onChange = [this, l] {
      l.gesamt.LeerAufNull();
      l.gesamtWert = l.gesamt.Geldwert();
      // The an field is derived as total minus the stored ag value; for example a total of 30 with
      // ag 20 writes 10 into an.
      l.an.WertSetzen(l.gesamtWert - l.agWert);
      BAVSummenbildung();
      Geaendert();
    };
    l.ag.onChange = [this, l] {
      l.ag.LeerAufNull();
      l.agWert = l.ag.Geldwert();
      // Same split as the total handler, here with the ag value just read from the field, so
      // either edit keeps an equal to total minus ag.
      l.an.WertSetzen(l.gesamtWert - l.ag.Geldwert());
      BAVSummenbildung();
      Geaendert();
    };
    // Only stores the value: editing an neither rebuilds the sums nor marks the case changed.
    l.an.onChange = [l] {
      l.an.LeerAufNull();
      l.anWert = l.an.Geldwert();
    };
  };
  // Braced initialisers follow the member order of Linie, so fields and values must be listed in
  // exactly that order.
  binden({KTGLeistANTxT, GesamtSichKTxT, AGAbsichTxT, ANAusglTxT2, b_.KTGLeistung, b_.KTGAktiv, b_.KTGBeitragGesamt,
          b_.KTGAGAnteil, b_.KTGANAnteil});
  binden({ALVLeistANTxT, GesamtSichATxT, AGAbsich2TxT, ANAusglTxT, b_.ALVLeistung, b_.ALVAktiv, b_.ALVBeitragGesamt,
          b_.ALVAGAnteil, b_.ALVANAnteil});
  BenennungKTGVersCmb.onChange = [this] { z_.fall.KTGVersicherer = BenennungKTGVersCmb.text(); };
  BenennungALVVersCmb.onChange = [this] { z_.fall.ALVVersicherer = BenennungALVVersCmb.text(); };

  const auto hinweis = [this](std::string text) { return [this, text] { Hinweis(text); }; };
  KTGLeistANTxT.onMouseMove = hinweis("Krankentagegeldzahlung pro Tag der Krankheit ab Ende der Lohnfortzahlung");
  ALVLeistANTxT.onMouseMove =
      hinweis("Leistung der privaten Arbeitslosenversicherung pro Monat ab Beginn der Arbeitslosigkeit");
  GesamtSichKTxT.onMouseMove =
      hinweis("SV-Ausgleich: Private Krankentagegeldversicherung, Beitrag aufgeteilt auf AG und AN");
  GesamtSichATxT.onMouseMove =
      hinweis("SV-Ausgleich: Private Arbeitslosenversicherung, Beitrag aufgeteilt auf AG und AN");
  AGAbsichTxT.onMouseMove =
      hinweis("SV-Ausgleich: AG-Zuschuss als geldwerter Vorteil für private Krankentagegeldversicherung");
  AGAbsich2TxT.onMouseMove =
      hinweis("SV-Ausgleich: AG-Zuschuss zur privaten Arbeitslosenversicherung, geldwerter Vorteil");
  ANAusglTxT2.onMouseMove =
      hinweis("SV-Ausgleich durch den AN selbst als Nettoentnahme für private Krankentagegeldversicherung");
  ANAusglTxT.onMouseMove =
      hinweis("SV-Ausgleich durch den AN selbst als Nettoentnahme für private Arbeitslosenversicherung");
}

namespace {
// Ends with a line break; each caller appends the name of the insurance and the request to
// correct.
constexpr const char* kAnteilMeldung = "AG-Anteil darf nicht größer als Gesamtzahlung\r";
}

void Cafe::GesamtSichKTxT_LostFocus() {
  // An ag share equal to the total is allowed; only a larger share triggers the warning.
  if (b_.KTGAGAnteil <= b_.KTGBeitragGesamt) {
    SperrPruefung();
    return;
  }
  Melden(std::string(kAnteilMeldung) + "der Krankentagegeldversicherung sein! Bitte korrigieren!", "Achtung!",
         MessageIcon::Warning);
  Fokus(GesamtSichKTxT);
  // On failure the focus returns to the total field and Command1[2] is disabled; the passing
  // branch only runs SperrPruefung.
  Command1[2].setEnabled(false);
}

void Cafe::GesamtSichATxT_LostFocus() {
  if (b_.ALVAGAnteil <= b_.ALVBeitragGesamt) {
    SperrPruefung();
    return;
  }
  Melden(std::string(kAnteilMeldung) + "der Arbeitslosenversicherung sein! Bitte korrigieren!", "Achtung!",
         MessageIcon::Warning);
  Fokus(GesamtSichATxT);
  Command1[2].setEnabled(false);
}

void Cafe::AGAbsichTxT_LostFocus() {
  if (b_.KTGAGAnteil <= b_.KTGBeitragGesamt) return;
  Melden(std::string(kAnteilMeldung) + "der Krankentagegeldversicherung sein! Bitte korrigieren!", "Achtung!",
         MessageIcon::Warning);
  // Unlike the total check, the offending ag text is reset to "0" and the focus goes to the total
  // field, not back to the ag field.
  AGAbsichTxT.setText("0");
  Fokus(GesamtSichKTxT);
}

void Cafe::AGAbsich2TxT_LostFocus() {
  if (b_.ALVAGAnteil <= b_.ALVBeitragGesamt) return;
  Melden(std::string(kAnteilMeldung) + "der Arbeitslosenversicherung sein! Bitte korrigieren!", "Achtung!",
         MessageIcon::Warning);
  AGAbsich2TxT.setText("0");
  Fokus(GesamtSichATxT);
}

}  // namespace mv::modules
