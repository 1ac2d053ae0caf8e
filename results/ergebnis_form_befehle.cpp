// The results window: buttons, view switch, print dispatch, copies, saving
// and the menus.
#include <exception>
#include <optional>
#include <string>

#include "platform/profile_file.h"
#include "results/druckauftrag.h"
#include "results/ergebnis_form.h"
#include "results/ergebnis_tabelle_text.h"

namespace mv::results {

void ErgebnisForm::Command1_Click(int index) {
  ErgebnisNavigation& nav = dienste_.navigation;
  if (index == 0) {
    nav.cafeZeigen();
    nav.ergebnisVerbergen();
    nav.ausgleichEntladen();
    nav.ergebnisEntladen();
    return;
  }
  // A failing command is reported and ends; nothing is swallowed.
  try {
    switch (index) {
      case 1: Beenden(); break;
      case 2: Drucken(); break;
      case 3: AnsichtWechseln(); break;
      case 5: TabelleKopieren(); break;
      case 6: DiagrammKopieren(); break;
      default: break;  // 4: the hidden "&VWL-Kosten" shows nothing and keeps the window
    }
  } catch (const std::exception&) {
    KopierFehlerMelden();
  }
}

void ErgebnisForm::Beenden() {
  if (BeendenBestaetigt()) dienste_.navigation.programmBeenden();
}

bool ErgebnisForm::BeendenBestaetigt() {
  // Unsaved changes: their question stands in for the quit question.
  if (const std::optional<bool> weiter = ResolveUnsavedChanges(ports_)) return *weiter;
  MessageRequest frage{"Möchten Sie das Programm beenden?", "Achtung!", MessageIcon::Question, MessageButtons::YesNo,
                       MessageAnswer::No};
  return ports_.dialogs.message(frage) == MessageAnswer::Yes;
}

void ErgebnisForm::Drucken() {
  if (DruckWarnungNoetig(z_.regeln.Jahrescode, z_.regeln.RechenMonat)) {
    MessageRequest frage{kDezember2015Warnung, "Achtung!", MessageIcon::Information, MessageButtons::YesNo,
                         MessageAnswer::Yes};
    if (ports_.dialogs.message(frage) != MessageAnswer::Yes) return;
  }
  // The older form prints the chart shown; it is drawn directly, so the
  // user's clipboard stays as it was.
  if (RMChartX1.visible() && bild_ != nullptr) {
    std::vector<std::uint8_t> bild = bild_->alsPng();
    if (!bild.empty()) image2_ = std::move(bild);
  }
  AuftragsnamenAngaben angaben;
  angaben.ANName = z_.fall.ANName;
  angaben.ANVorname = z_.fall.ANVorname;
  angaben.KundeGeburtsdatum = z_.fall.KundeGeburtsdatum;
  angaben.SpeichDatum = z_.fall.SpeichDatum;
  angaben.DateiNameDatum = z_.einstellungen.DateiNameDatum;
  angaben.arbeitnehmerSicht = ansichtTag_ != "0";
  // The firm edition has no older form.
  if (z_.programm.Edition == 3) z_.einstellungen.AltesFormular = 0;
  Druckauftrag auftrag;
  auftrag.name = Auftragsname(angaben);
  auftrag.formular = FormularFuer(ansichtTag_ == "1", z_.einstellungen.AltesFormular);
  auftrag.diagrammbild = image2_;
  const ErgebnisDrucker::Ergebnis ergebnis = dienste_.drucker.drucken(Druckvorlage(), auftrag);
  if (!ergebnis.gedruckt && !ergebnis.fehler.empty()) {
    ports_.dialogs.message({ergebnis.fehler, auftrag.name, MessageIcon::Critical, MessageButtons::Ok, MessageAnswer::Ok});
  }
}

void ErgebnisForm::AnsichtWechseln() {
  if (ansichtTag_ == "1") {
    Command1[3].setCaption("&AN-Sicht");
    ansichtTag_ = "0";
    for (Label* l : {&Label2[26], &Label2[27], &Label5[27], &Label5[29], &Label20, &Label1[27], &Label1[26]}) {
      l->setVisible(false);
    }
    Label1[17].setVisible(true);
    Label2[17].setVisible(true);
    Label5[17].setVisible(true);
    KammerZeileZeigen(false);  // the employer does not bear it
    tabelle_.AnsichtWechseln();
    TabelleZeigen();
    werte_.PersonalkostenAenderung = tabelle_.PersonalkostenAenderung();
    SichtText.setCaption("AG-Sicht");
    SichtText.setForeColour(kDunkelrot);
    // In mode 2 the net-effect chart is the same in both views.
    if (werte_.ErgebnisAnsicht == 1) GrafikRW3zeigen();
  } else if (ansichtTag_ == "0") {
    Command1[3].setCaption("&AG-Sicht");
    ansichtTag_ = "1";
    for (Label* l : {&Label2[26], &Label2[27], &Label5[27], &Label1[27], &Label1[26]}) l->setVisible(false);
    Label5[29].setVisible(true);
    Label20.setVisible(true);
    // The same rule as at load, so the employee view looks as it did.
    const bool zeile17 = Zeile17Sichtbar();
    Label1[17].setVisible(zeile17);
    Label2[17].setVisible(zeile17);
    Label5[17].setVisible(zeile17);
    KammerZeileZeigen(kammerbeitrag_);
    tabelle_.AnsichtWechseln();
    TabelleZeigen();
    SichtText.setCaption("AN-Sicht");
    SichtText.setForeColour(kGruen);
    if (werte_.ErgebnisAnsicht == 1) {
      GrafikRWzeigen();
    } else {
      GrafikRW2zeigen();  // with the chart off it is drawn into the hidden control
    }
  }
}

void ErgebnisForm::TabelleKopieren() {
  const std::string text = ErgebnisTabellenText(*this);
  ports_.clipboard.clear();
  ports_.clipboard.setText(text);
  // The clipboard may belong to another program that did not let go.
  if (ports_.clipboard.text() != text) KopierFehlerMelden();
}

void ErgebnisForm::DiagrammKopieren() {
  if (bild_ == nullptr || !diagramm_ || !bild_->inZwischenablage(werte_.GrafikFormat)) KopierFehlerMelden();
}

void ErgebnisForm::KopierFehlerMelden() {
  ports_.dialogs.message({kKopierFehler, {}, MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
  // A copy that failed halfway must not leave a part on the clipboard.
  ports_.clipboard.clear();
}

void ErgebnisForm::Command2_Click() {
  werte_.PersonalkostenAenderung = tabelle_.PersonalkostenAenderung();
  // A date that is no date ("99.99.9999" fits the box's mask, a case file
  // may carry anything) counts as none: the effects never see it.
  if (z_.fall.KundeGeburtsdatum.empty() || !dienste_.navigation.sozialAuswirkungOeffnen()) {
    ports_.dialogs.inform("Kein Geburtsdatum angegeben!");
    GeburtstagLbl.setVisible(true);
    Geburtsdatum.setVisible(true);
    return;
  }
  GeburtstagLbl.setVisible(false);
  Geburtsdatum.setVisible(false);
}

void ErgebnisForm::Rech_Click() {
  if (z_.einstellungen.Windowsrechner != 1) {
    dienste_.navigation.taschenrechnerZeigen();
    return;
  }
  const LaunchResult ergebnis = ports_.launcher.startProgram(Rechnerprogramm, {});
  if (!ergebnis.ok) ports_.dialogs.warn("Der Rechner kann nicht gestartet werden.\n" + ergebnis.reason);
}

void ErgebnisForm::mnuSpeichern_Click(int index) {
  const bool unter = index == 1;
  const FallSpeichern::Ergebnis ergebnis =
      dienste_.speichern.speichern(unter, unter ? "Merovant-Profil speichern unter" : "Merovant-Profil speichern");
  if (!ergebnis.fehler.empty()) ports_.dialogs.warn(ergebnis.fehler);
  if (ergebnis.gespeichert) Form.setCaption(z_.programm.ProduktName + " - Ergebnis " + z_.programm.FensterDateiText);
}

void ErgebnisForm::mnuBMP_Click(int index) {
  mnuBMP[static_cast<std::size_t>(index)].setChecked(true);
  mnuBMP[static_cast<std::size_t>(1 - index)].setChecked(false);
  werte_.GrafikFormat = index;
  EinstellungSchreiben("VVL", "Grafikformat", std::to_string(index));
}

void ErgebnisForm::EinstellungSchreiben(const char* abschnitt, const char* schluessel, const std::string& wert) {
  if (z_.programm.IniPfad.empty()) return;
  (void)writeIniString(z_.programm.IniPfad, abschnitt, schluessel, wert);
}

}  // namespace mv::results
