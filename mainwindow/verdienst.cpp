/*
 * Builds the headless main window: every control is registered with the window's change notifier,
 * the designed captions, visibility and start texts are set, and only then are the handler groups
 * bound. Zeigen runs the start-up once before showing the window and refuses for good after the
 * program has ended. FormZentrieren derives the screen size in twips from the primary screen, and
 * EinstellungSchreiben passes each settings write through one switch that a reset can turn off.
 */
#include "mainwindow/verdienst.h"

#include <cmath>
#include <initializer_list>

#include "fall/einstellungen_schreiben.h"

namespace mv::mainwindow {
namespace {

// Every control announces its changes to the window's notifier as well.
void melden(ChangeNotifier& fenster, std::initializer_list<Control*> controls) {
  // Every entry must point to a live control; the members listed here all do.
  for (Control* c : controls) c->alsoNotify(&fenster);
}

// For control arrays: each element is registered by reference, so the array members themselves get
// the notifier.
template <typename T, std::size_t N>
void melden(ChangeNotifier& fenster, std::array<T, N>& controls) {
  for (T& c : controls) c.alsoNotify(&fenster);
}

}  // namespace

Verdienst::Verdienst(fall::GemeinsamerZustand& zustand, Ports ports, EngineZugriff& engine, fall::EinstellungsOrte orte,
                     Zahlformat zahlformat)
    : z_(zustand), ports_(ports), engine_(engine), orte_(std::move(orte)), zahlformat_(std::move(zahlformat)) {
  // Registered before the designed values are set below, so views see them.
  melden(Fensternachricht,
         {&Form,         &JahrCombo,     &MonatCombo,   &Label28,      &SatzKrankK,  &Null9,       &KVPlusCmb,
          &GesamtKKB,    &PVP,           &KinderCmb,    &Frame3D1,     &Check4,      &Check5,      &privatchk,
          &FreiBeitrag,  &Erstatt,       &FreiPflege,   &ErstPflege,   &GesamtPKPV,  &GesamtPKPVLabel,
          &GKVName,      &Bezeichnung15, &Combo1,       &FaktorTxt,    &Combo2,      &Combo3,      &GeldWerterV,
          &SonstAbzug,   &StatusCash,    &LandRahmen,   &Kombi1,       &KundenName,  &KundenVorname,
          &SexCmb,       &Geburtsdatum,  &EintrittsDatum, &PNrTxT,     &BruVer,      &TarifWertTxt,
          &NichtTarifTxt, &VWLgesamtTxT, &VWLAGTxT,     &BAValtges,    &BAValtAG,    &Text3,       &Text4,
          &Check1,       &Check2,        &Label18,      &Label21,      &Label24,     &Label7,      &Image1,
          &lblStatus,    &Command2,      &Rech,         &ScreenMach,   &mnuLaden,
          &mnuImpNet,    &mnuMitImport,  &mnuKopf,      &mnuReiheKop,  &mnulinie2,   &mnuNeueBerSach,
          &mnuende,      &mnuFenster,    &mnuEinst,     &mnuEinfuehrung, &strich,    &mnuUeber});
  melden(Fensternachricht, PZuCmb);
  melden(Fensternachricht, ZuSteuTxt);
  melden(Fensternachricht, ZuWertFreiTxt);
  melden(Fensternachricht, Command1);
  melden(Fensternachricht, mnuVergr);
  melden(Fensternachricht, mnuSpeichern);
  // Both the box and its tick are registered, since each has its own handler and its own changes.
  for (auto* reihe : {&ZuWertSt, &ZuWertPau, &ZuschlPautxt, &FrZuschl}) {
    for (ZahlfeldMitHaken& feld : *reihe) {
      feld.alsoNotify(&Fensternachricht);
      feld.Haken.alsoNotify(&Fensternachricht);
    }
  }
  // The option group is registered as a whole, not per button.
  Landgruppe.alsoNotify(&Fensternachricht);

  // Designed state of the window.
  Form.setVisible(false);
  Label28.setCaption("Sonder-Rechnung");
  Label28.setVisible(false);
  Null9.setCaption(" + 0,9%");
  Frame3D1.setCaption("freiwillige / private Kranken- und Pflegeversicherung");
  Check4.setCaption("&individuell");
  Check5.setCaption("i&mmer");
  privatchk.setCaption("&privat");
  GesamtPKPVLabel.setCaption("Gesamtbeitrag zur privaten KV+PV");
  GesamtPKPV.setVisible(false);
  GesamtPKPVLabel.setVisible(false);
  GKVName.setVisible(false);
  Bezeichnung15.setCaption("Gesamt-Beitrag");
  PVP.setCaption("PV-&Zuschlag 0,25% (kinderlos)");
  LandRahmen.setCaption("Bundesland");
  Landgruppe[0].setCaption("alte Länder");
  Landgruppe[1].setCaption("neue Länder");
  PNrTxT.setCaption("PNr.:");
  FaktorTxt.setCaption("Faktor");
  Combo1.setCaption("Steuerklasse");
  Combo2.setCaption("Kinderfreibeträge");
  StatusCash.setCaption("Berufsgruppe:");
  GeldWerterV.setCaption("zus. geldwerter Vorteil (z.B. Firmenwagen)");
  SonstAbzug.setCaption("sonstige Be- oder Abzüge nach Steuern");
  // The gross box starts with the designed amount text and takes at most 15 characters.
  BruVer.setText(kBetragVorgabe);
  BruVer.setMaxLength(15);
  TarifWertTxt.setCaption("tarifgebundenes Entgelt");
  NichtTarifTxt.setCaption("nicht tarifgeb. Entgelt");
  NichtTarifTxt.setReadOnly(true);
  Text3.setText("0,0 €");
  Text3.setMaxLength(12);
  Check1.setCaption("&kirchensteuerpflichtig");
  Check2.setCaption("AG übernimmt Pauschalsteuern");
  Command1[2].setCaption("Einträge &Löschen");
  Command2.setCaption("MiLo");
  ScreenMach.setVisible(false);
  mnuMitImport.setCaption("Import &Mitarbeiter-Datei");
  mnuKopf.setCaption("Köpfe für Wertereihe kopieren");
  mnuReiheKop.setCaption("Wertereihe kopieren");
  mnuNeueBerSach.setCaption("&Neue Berechnung");
  mnuende.setCaption("&Beenden");
  mnuFenster.setCaption("&Fenster vergrößert");
  mnuVergr[0].setCaption("1,25fach &5/4");
  mnuVergr[1].setCaption("1,50fach &6/4");
  mnuVergr[2].setCaption("1,75fach &7/4");
  mnuEinst.setCaption("&Einstellungen");
  mnuEinfuehrung.setCaption("&Kurzeinführung (PDF)");
  mnuUeber.setCaption("...&über");
  Form.setCaption("Verdienst");

  // Bound last: the designed values above are set while no handler is attached, so none of them
  // runs a handler.
  ZeitraumBinden();
  VersicherungBinden();
  SteuerBinden();
  ZoomBinden();
  EntgeltBinden();
  MindestlohnBinden();
  BefehleBinden();
}

bool Verdienst::Zeigen() {
  // Once the program has ended, the window is never shown again; the start-up runs only while the
  // window is not yet loaded.
  if (beendet_) return false;
  if (!geladen_) {
    if (!Form_Load()) return false;
  }
  Form.setVisible(true);
  return true;
}

void Verdienst::FormZentrieren() {
  const ScreenInfo bildschirm = ports_.screen.primary();
  // Pixels times twips per pixel; e.g. 1920 px at 15 twips per pixel gives 28800 twips.
  const double breite = bildschirm.widthPx * bildschirm.twipsPerPixelX();
  const double hoehe = bildschirm.heightPx * bildschirm.twipsPerPixelY();
  // Integer properties of the original round the quotient to the nearest value.
  Left = static_cast<int>(std::nearbyint((breite - Width) / 2.0));
  Top = static_cast<int>(std::nearbyint((hoehe - Height) / 2.0));
  // The views learn of the new position only through this notification.
  FensterGeaendert();
}

void Verdienst::EinstellungSchreiben(std::string_view abschnitt, std::string_view schluessel, std::string_view wert) {
  // While a reset runs, the write is skipped entirely, so the file keeps the user's last choice.
  if (EinstellungenSchreibenAus) return;
  // A fresh user's first write creates the user's own file, never one beside the program.
  (void)fall::EinstellungSchreiben(programm(), einstellungen(), orte_, abschnitt, schluessel, wert);
}

void HauptfensterTitel(Verdienst& v) {
  // The title is the prefix followed by the file text, with no separator added here.
  v.Form.setCaption(v.programm().FensterTitelVorsatz + v.programm().FensterDateiText);
}

}  // namespace mv::mainwindow
