// The results window: chart mode, style cycle, fill patterns and drawing.
#include <string>

#include "results/ergebnis_form.h"

namespace mv::results {

Darstellung ErgebnisForm::AktuelleDarstellung() const {
  return Darstellung{werte_.GrafikTyp, werte_.FuellmusterAn == 1};
}

void ErgebnisForm::DiagrammSetzen(Diagrammvorgabe vorgabe) {
  diagramm_ = std::move(vorgabe);
  Fensternachricht.notify();
}

void ErgebnisForm::GrafikRWzeigen() {
  DiagrammSetzen(ANDiagramm(grafikNettoWerte_[0], grafikNettoWerte_[1], AktuelleDarstellung()));
}

void ErgebnisForm::GrafikRW3zeigen() {
  // Reads the table as the employer view shows it, as numbers.
  const Ergebnistabelle& t = tabelle_;
  AGDiagrammWerte w;
  // The bars stack the personnel costs: the pay, the modules, the employer's
  // insurance and the other costs. Row 6 is the month's whole gross, so the
  // benefits in kind of row 4 (no pay the employer spends, or counted among
  // the other costs) and the modules (a bar of their own) come out of it.
  w.bausteineNachher = t.Nachher(5).Betrag;
  w.EssSachbezANSach = b_.EssSachbezANSach;
  w.gesamtbruttoVorher = (t.Vorher(6).Betrag - t.Vorher(4).Betrag).toDouble();
  w.gesamtbruttoNachher =
      (t.Nachher(6).Betrag - t.Nachher(4).Betrag - (w.bausteineNachher - w.EssSachbezANSach)).toDouble();
  w.personalkostenVorher = t.Vorher(19).Betrag.toDouble();
  w.personalkostenNachher = t.Nachher(19).Betrag.toDouble();
  w.sonstigeKostenVorher = t.Vorher(17).Betrag.toDouble();
  w.sonstigeKostenNachher = t.Nachher(17).Betrag.toDouble();
  w.GruppenunfallBetrag = z_.fall.GruppenunfallBetrag;
  w.AGSonstKostenDiff = agSonstKostenDiff_;
  w.Baustein4Name = z_.einstellungen.Baustein4Name;
  DiagrammSetzen(AGDiagramm(w, AktuelleDarstellung()));
}

void ErgebnisForm::GrafikRW2zeigen() {
  EffektWerte w;
  w.nettoPlus = werte_.NettoPlusMonat.toDouble();
  w.steuerersparnis = grafikSparWerte_[1];
  w.svErsparnis = grafikSparWerte_[2];
  w.ProzBarlohnminderung = b_.ProzBarlohnminderung.toDouble();
  w.FixBarlohnminderung = b_.FixBarlohnminderung.toDouble();
  w.WertkontoAN = b_.WertkontoAN.toDouble();
  w.Lohnerhoehung = b_.Lohnerhoehung.toDouble();
  w.BAVANBetrag = b_.BAVANBetrag.toDouble();
  w.EntgeltumwandlungBetrag = z_.fall.EntgeltumwandlungBetrag.toDouble();
  DiagrammSetzen(EffektDiagramm(w, AktuelleDarstellung()));
}

void ErgebnisForm::AktuellesDiagrammZeichnen() {
  if (werte_.ErgebnisAnsicht == 1) {
    if (ansichtTag_ == "0") {
      GrafikRW3zeigen();
    } else {
      GrafikRWzeigen();
    }
  } else if (werte_.ErgebnisAnsicht == 2) {
    GrafikRW2zeigen();
  }
}

void ErgebnisForm::SSOption1_Click(int index) {
  ModusAnwenden(index);
  EinstellungSchreiben("VVL", "Grafik", std::to_string(index));
}

void ErgebnisForm::ModusAnwenden(int modus) {
  werte_.ErgebnisAnsicht = modus;
  if (modus == 0) {
    RMChartX1.setVisible(false);
    NettoKopfLbl.setCaption("AN-Anteil als");
    Label7.setCaption(verzichtsart_);
    Label10.setCaption("AG-Zuschuss");
    Label12.setVisible(true);
    Label13.setVisible(true);
    FuellerGF.setVisible(false);
    Command1[6].setEnabled(false);
    return;
  }
  AktuellesDiagrammZeichnen();
  RMChartX1.setVisible(true);
  NettoKopfLbl.setCaption("neue");
  Label7.setCaption("Abrechnung");
  Label10.setCaption("Summe");
  Label12.setVisible(false);
  Label13.setVisible(false);
  FuellerGF.setVisible(true);
  Command1[6].setEnabled(true);
}

void ErgebnisForm::GrafikTypWechseln() {
  // Only a chart on the screen can be double-clicked.
  if (!RMChartX1.visible()) return;
  werte_.GrafikTyp = NaechsterGrafikTyp(werte_.GrafikTyp);
  EinstellungSchreiben("VVL", "Grafiktyp", std::to_string(werte_.GrafikTyp));
  AktuellesDiagrammZeichnen();
}

void ErgebnisForm::FuellerGF_Click() {
  werte_.FuellmusterAn = FuellerGF.value() == 1 ? 1 : 0;
  if (werte_.ErgebnisAnsicht != 1 && werte_.ErgebnisAnsicht != 2) return;
  AktuellesDiagrammZeichnen();
  RMChartX1.setVisible(true);
}

}  // namespace mv::results
