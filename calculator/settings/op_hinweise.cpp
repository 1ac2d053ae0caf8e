// Status-line hints of the settings dialog: a mouse move over a control
// writes its hint into the calculator's status line; the dialog's background
// and the empty area of a tab page clear it. The texts do not depend on the
// year or the case, except those of the rate labels and the mini-job button.
#include <string>

#include "calculator/settings/op.h"

namespace mv::rechner {

// Gives each listed control a mouse-move handler that writes a hint into the calculator's status
// line. Most hints are fixed texts stored in the handler when it is bound. The rate labels and the
// mini-job button instead build their hint each time the mouse moves over them.
void Op::HinweiseBinden() {
  // Moves the text into the closure, so each handler keeps its own copy of the string. The closure
  // also captures this, so a handler must not run after the dialog object is gone.
  auto fest = [this](Control& c, std::string text) {
    c.onMouseMove = [this, text = std::move(text)] { Hinweis(text); };
  };
  // Every Soz control gets an empty hint, so moving over it overwrites whatever hint stood in the
  // status line with nothing.
  for (auto& s : Soz) fest(s, "");

  // Tab 0
  for (auto& b : sv.Umschulung) fest(b, "Bemessungsgrenze auf andere Ländergruppe umschalten (Ost-West-Pendler)!");
  fest(sv.KVP, "Ab 1.7.2005 AN-Zuschlag von 0,9% - Bitte den Beitragssatz anpassen!");
  fest(sv.Bezeichnung15, "Beitrag über die Lohnabrechnung! Bei privater KV Null!");
  fest(sv.FreiBeitrag,
       "Ihr freiwilliger oder privater über den Arbeitgeber gezahlter Gesamtbeitrag an die Krankenversicherung.");
  fest(sv.Erstatt, "Der Anteil Ihrer freiwilligen / privaten Krankenversicherung, der vom Arbeitgeber erstattet wird.");
  fest(sv.immerDa, "Mit den individuellen Einstellungen wird auch unterhalb der Bemessungsgrenze gerechnet.");
  fest(sv.GesamtPKPV, "Von PKV als steuerlich relevant bescheinigter Betrag! Erscheint nicht auf der Lohnabrechnung!");
  fest(sv.GesamtPVtxt,
       "Dem AG mitgeteilter Gesamtbeitrag zur privaten Kranken- und Pflegeversicherung (für Grundsicherung!)");
  fest(sv.NeueLaender, "Schaltet zwischen Werten für den Zeitraum um, nur nachträgliche Änderungen werden übernommen!");
  fest(sv.FreiKrank[0],
       "Bitte genaue Werte eingeben, falls Programm nicht wie Ihre KV rundet oder Sie privat versichert sind.");
  fest(sv.FreiKrank[1], "Programm rundet auf ganze EUR/DM auf, AG-Beitrag 50% des genauen Wertes.");
  fest(sv.FreiKrank[2], "Programm rundet auf ganze EUR/DM auf, AG-Beitrag davon 50%.");
  fest(sv.FreiKrank[3], "Ohne Aufrundung (genauer Wert), AG-Beitrag davon 50%.");
  // The rate labels get no fixed text. The handler passes the label itself to SatzHinweis when the
  // mouse moves, so the hint can follow the current year and case. The captured pointer stays
  // valid because the labels are members of the dialog.
  for (Label* satz : {&sv.SatzKrank, &sv.SatzPflege, &sv.SatzRente, &sv.SatzReKna, &sv.SatzArbeitslos})
    satz->onMouseMove = [this, satz] { SatzHinweis(*satz); };
  // The mini-job button's hint is built by Befehl2Hinweis each time the mouse moves, not fixed
  // here.
  sv.Befehl2.onMouseMove = [this] { Befehl2Hinweis(); };

  // Tab 1
  fest(einmal.Monat, "Monatszahl bei Zahlung, bis März: Märzklausel beachten! - genau: Basis für Hochrechnung auf Jahr!");
  fest(einmal.B39, "z. B. Weihnachtsgeld, Urlaubsgeld, Prämie");
  fest(einmal.SVtage, "Sämtliche SV-Tage bis Ende des Berechnungsmonats (voller Monat mit je 30 Tagen)!");
  fest(einmal.SVBisher, "ACHTUNG: Einschließlich der Anteile eventueller früherer Einmalzahlungen!");

  // Tabs 2 and 3
  fest(kirche.Rahmen2, "Höchstsatz der Kirchensteuer vom zu versteuernden Einkommen");
  fest(kirche.Frame3D4, "Wird auf Pauschalsteuer bei Direktversicherung abgeführt!");
  fest(vermoegen.Rahmen4, "... ist steuerpflichtig in etwa in der Höhe des Grenzsteuersatzes.");
  fest(vermoegen.Text1, "Klicken, um den abweichenden Wert des Arbeitgeberanteils einzugeben!");

  // Tab 5
  fest(sonst1.Bezeichnung22,
       "Zum Beispiel die Nutzung eines Firmenwagens; Betrag ist in angegebener Höhe steuerpflichtig.");
  fest(sonst1.Check3D2,
       "Als Vorgabe werden steuerfreie Einnahmen bereits abgezogen: nur falls davon abweichend bitte korrigieren!");
  fest(sonst1.U1Text, "Umlagepflichtig sind Unternehmen mit bis zu 30 AN; Träger AOK und IKK.");
  // U1 and U2 share one hint text, so changing one of them means changing the other to match.
  fest(sonst1.U2Text, "Umlagepflichtig sind Unternehmen mit bis zu 30 AN; Träger AOK und IKK.");
  fest(sonst1.BGText, "Gesetzliche Unfallpflichtversicherung durch den Arbeitgeber");
  fest(sonst1.Kammmax, "Ohne Obergrenze bitte 0 (Null) eingeben!");

  // Tab 6
  fest(bav.DirektVers, "Falls aus Einmalbezug das Häkchen entfernen und auf SV-frei schalten (ist kein Gehaltsverzicht)!");
  fest(bav.DVBegrenzung, "Bei Direktversicherung aus Einmalbezug das Häkchen entfernen!");
  // The label carries the same text as the DVBegrenzung box next to it, so hovering either one
  // shows the same hint.
  fest(bav.Bezeichnung35, "Bei Direktversicherung aus Einmalbezug das Häkchen entfernen!");
  fest(bav.KirchFrei, "Wenn Nicht-Mitgliedschaft in einer der beiden großen Kirchen nachgewiesen werden kann.");
  // Both FreiCheck boxes show the same hint, whichever payment route they belong to.
  for (auto& c : bav.FreiCheck)
    fest(c, "Falls Versorgungszus. nach dem 31.12.2004 erteilt ggf. noch zusätzlich zu anderer BAV nach §3 Nr. 63 EStG");
  fest(bav.SteuFreiBen, "Steuerfreie Beträge (weißes Feld: allgemeines)");
  fest(bav.SteuerFrei,
       "Zuschläge für Nacht- u. Sonntagsarbeit; Kindergarten-, Fahrtkostenzuschuss (auch als SV-frei berechnet)");
  fest(bav.SteuerFrei2, "Steuerfrei für gelb hinterlegte Durchführungswege.");
  fest(bav.Steuerfrei3, "Steuerfrei wegen Direktversicherung (für SV-frei Häkchen entfernen!)");
  // Every row of net additions and deductions gets the same hint.
  for (auto& t : bav.BenennungAbzug) fest(t, "Vorschuß bzw. Rückzahlung, Pfändung, Abtretung u. a.");
  fest(bav.Bezeichnung24, "Bundesland hat Einfluß auf pauschale Kirchensteuer!");
}

}  // namespace mv::rechner
