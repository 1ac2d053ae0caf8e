/*
 * Holds the main window's pieces of loading a case. FallLaden calls them in the order FallOeffnen,
 * HauptfensterFuellen, VWLFuellen, HauptfensterAbschliessen, LadenAbschliessen, with
 * benefit-module steps between them. FallOeffnen asks for the file and reads it against the
 * current case. It refuses the file when a list value does not fit, checking the main window's
 * lists through HauptfensterListenFehler and then the caller's own. Only a case that passes
 * changes the file name, caption, folder memory and variables. The filling functions then write
 * the variables into the boxes through Schritt, and LadenAbschliessen marks the case as unchanged.
 */
#include "fallablauf/fall_laden.h"

#include <string>

#include "fall/einkommensprofil.h"
#include "fall/einstellungen.h"
#include "fall/fall_abbild.h"
#include "fall/fall_hilfen.h"
#include "platform/dateidialog.h"
#include "platform/number_text.h"

namespace mv::fallablauf {

using mainwindow::Verdienst;

// Region 1 has 6 states; any other value, 0 included, gives 11.
int LaenderInGruppe(int neuland) { return neuland == 1 ? 6 : 11; }

// Items are checked in the table's order and the first misfit wins, so a file whose month and tax
// class both misfit reports 2, not 7.
int HauptfensterListenFehler(const Verdienst& v, const fall::Berechnungsfall& c) {
  const struct {
    int nr;
    int wert;
    const ComboBox& liste;
  } listen[] = {
      {2, c.FallMonatIndex, v.MonatCombo},       {3, c.FallJahrIndex, v.JahrCombo},
      {7, c.FallSteuerklasseIndex, v.Combo1},    {8, c.FallKinderfreibetragIndex, v.Combo2},
      {10, c.FallStatusIndex, v.StatusCash},     {15, c.BAValtWeg, v.Combo3},
      {69, c.ZuschlagPauschSatz[0], v.PZuCmb[0]}, {70, c.ZuschlagPauschSatz[1], v.PZuCmb[1]},
      {100, c.AnredeIndex, v.SexCmb},
  };
  for (const auto& l : listen)
    if (!l.liste.acceptsListIndex(l.wert)) return l.nr;
  // The state is checked against the count of the region just confirmed: region 1 with state index
  // 6 fails with 21, since 6 is not below 6.
  if (!v.Landgruppe.hasIndex(c.Neuland)) return 20;
  if (c.BundeslandIndex < 0 || c.BundeslandIndex >= LaenderInGruppe(c.Neuland)) return 21;
  return 0;
}

std::optional<fall::FallGelesen> FallOeffnen(Verdienst& v, fall::FallNebenwerte& n, const fall::Berechnungsfall& bisher,
                                             const std::function<int(const fall::Berechnungsfall&)>& listenFehler) {
  fall::ProgrammZustand& p = v.programm();
  fall::Einstellungen& e = v.einstellungen();

  const fall::Falldialog dialog = fall::OeffnenDialog(p.Edition, p.EditionsFirma);
  std::string ordner = p.Datenordner;
  const std::string name = DateiOeffnen(v.ports().files, dialog.titel, ordner, "", dialog.filter, fall::kFallEndung);
  // An empty name means the dialog was cancelled; nothing has changed yet.
  if (name.empty()) return std::nullopt;
  ordner = fall::MitTrenner(ordner);
  const std::string pfad = ordner + name;

  fall::FallGelesen gelesen = fall::BerechnungsfallLesen(pfad, bisher, fall::Leseumfeld(v.zustand()));
  if (gelesen.gelesen()) {
    int nr = HauptfensterListenFehler(v, *gelesen.fall);
    if (nr == 0 && listenFehler) nr = listenFehler(*gelesen.fall);
    // A misfit turns a readable file into a damaged one. The case is dropped and the message names
    // the item, for example "Wert 21" for an unknown state, so the refusal path below handles it
    // like any other damage.
    if (nr != 0) {
      gelesen.status = fall::Lesestatus::Beschaedigt;
      gelesen.fall.reset();
      gelesen.meldung = "Die Datei \"" + pfad + "\" ist beschädigt: Wert " + std::to_string(nr) +
                        " liegt außerhalb der Auswahl seines Feldes. Der Berechnungsfall wurde nicht geladen.";
    }
  }
  if (!gelesen.gelesen()) {
    v.ports().dialogs.warn(gelesen.meldung);
    return std::nullopt;
  }

  // From here on the file has passed every check, so the name, path and caption change only for a
  // case that will be taken over.
  n.DateiPfad = pfad;
  p.FallDateiName = name;
  p.FallDateiPfad = pfad;
  p.FensterDateiText = "[" + name + "]";
  HauptfensterTitel(v);
  // With folder memory on, the folder is written to the settings file when one is known (the
  // write's result is not checked) and kept as the data folder. Werteordner follows the folder in
  // every case.
  if (e.Ordnerspeichern == 1) {
    if (!p.IniPfad.empty()) (void)fall::EinstellungSchreiben(p.IniPfad, "VVL", "Werteordner", ordner);
    p.Datenordner = ordner;
  }
  e.Werteordner = ordner;

  // The case goes into the variables before any box is filled, so the filling functions read it
  // from the variables.
  fall::FallUebernehmen(*gelesen.fall, v.zustand(), n);
  return gelesen;
}

void HauptfensterFuellen(Verdienst& v, fall::FallNebenwerte& n, const fall::Berechnungsfall& c) {
  fall::FallZustand& f = v.fall();
  fall::Einstellungen& e = v.einstellungen();
  fall::RegelWerte& r = v.regeln();

  // The item rules were applied with the reading; what is left here is the
  // state of the file name and the boxes.
  n.FormularGespeichert = 0;
  f.UeberschreibAntwort = 6;
  // The add-on rate goes into its box now and again after the year and month are chosen, because
  // their handlers may change it.
  fall::Schritt([&] { v.KVPlusCmb.setText(fall::Einfachtext(f.KVZusatzbeitrag)); });
  f.Beratungsdatum = fall::Datumstext(v.ports().clock.today());

  // Personal data.
  fall::Schritt([&] { v.KundenVorname.setText(f.ANVorname); });
  fall::Schritt([&] { v.KundenName.setText(f.ANName); });

  // Private insurance.
  if (f.FallKVIndividuell == 0) f.PKVPrivat = 0;
  fall::Schritt([&] { v.Combo3.setListIndex(f.BAValtWeg); });
  f.BAValtGesamt = c.BAValtGesamt;
  fall::Schritt([&] { v.BAValtges.setText(fall::Zahltext(c.BAValtGesamt)); });
  f.BAValtAGZuschuss = c.BAValtAGZuschuss;
  fall::Schritt([&] { v.BAValtAG.setText(fall::Zahltext(c.BAValtAGZuschuss)); });
  fall::Schritt([&] { v.StatusCash.setListIndex(f.FallStatusIndex); });
  fall::Schritt([&] { v.Check4.setValue(f.FallKVIndividuell); });
  fall::Schritt([&] { v.Check5.setValue(f.FallKVImmer); });
  fall::Schritt([&] { v.privatchk.setValue(f.PKVPrivat); });
  r.PrivatVersichert = f.PKVPrivat;

  fall::Schritt([&] { v.PNrTxT.setText(f.ANPersNr); });
  f.StFreibetragMonat = fall::BetragAusFeldtext(f.FallFreibetragText);
  fall::Schritt([&] { v.GesamtPKPV.setText(fall::Zahltext(f.PKVPVGesamt)); });
  fall::Schritt([&] { v.SexCmb.setListIndex(f.AnredeIndex); });
  // A choice made in code runs only the list's click handler, which keeps the
  // index; the benefit-module window, the results header and the statements
  // print the text, so it follows the box here.
  f.AnredeText = v.SexCmb.text();

  // The female share is the rest of 100: a male share of 40 gives 60.
  e.UniSexFrau = 100 - e.UniSexMann;
  // Each index step is 0.25 %: index 4 gives 0.01.
  e.RentMinSatz = static_cast<float>(e.RentMinIndex * 0.0025);

  // Period and pay.
  fall::Schritt([&] { v.MonatCombo.setListIndex(f.FallMonatIndex); });
  // A file without a base pay leaves the box empty but the variable at zero.
  f.Basisentgelt = f.FallBasisEntgelt.value_or(Currency());
  fall::Schritt([&] { v.BruVer.setText(f.FallBasisEntgelt ? fall::Zahltext(*f.FallBasisEntgelt) : std::string()); });
  fall::Schritt([&] { v.Text3.setText(fall::Zahltext(f.StFreibetragMonat)); });
  // The stored class counts from 1 and the list from 0, so class 1 selects index 0.
  fall::Schritt([&] { v.Combo1.setListIndex(f.FallSteuerklasse - 1); });
  fall::Schritt([&] { v.FaktorTxt.setText(vb::Format(f.StFaktor, "0.000")); });
  fall::Schritt([&] { v.Combo2.setListIndex(f.FallKinderfreibetragIndex); });
  f.Kirchensteuerpflicht = f.FallKirchensteuer;
  fall::Schritt([&] { v.Check1.setValue(f.FallKirchensteuer); });
  fall::Schritt([&] { v.JahrCombo.setListIndex(f.FallJahrIndex); });

  // The year and month handlers may have changed the add-on rate's box.
  f.KVZusatzbeitrag = c.KVZusatzbeitrag;
  fall::Schritt([&] { v.KVPlusCmb.setText(fall::Einfachtext(c.KVZusatzbeitrag)); });

  // Care insurance: the child code into the childless box and, from July
  // 2023, the children box.
  const fall::PflegeKinderAnzeige pflege = fall::PflegeKinderAusKennung(c.PVKinderKennung, r.Jahrescode, r.RechenMonat);
  fall::Schritt([&] { v.PVP.setValue(pflege.PVP); });
  // The children box is set only when the conversion gives it a count; otherwise it keeps what it
  // held.
  if (pflege.KinderCmb) fall::Schritt([&] { v.KinderCmb.setText(std::to_string(*pflege.KinderCmb)); });

  fall::Schritt([&] { v.Text4.setText(f.AGFirma); });
  fall::Schritt([&] { v.TarifWertTxt.setText(fall::Zahltext(f.TarifEntgelt)); });

  for (std::size_t i = 0; i < 2; ++i) {
    fall::Schritt([&] { v.ZuWertSt[i].setText(fall::Zahltext(f.ZuschlagSteuerpflichtig[i])); });
    fall::Schritt([&] { v.ZuWertSt[i].Haken.setValue(f.SteuerNT[i]); });
    fall::Schritt([&] { v.ZuSteuTxt[i].setText(f.ZuschlagSteuerName[i]); });
    fall::Schritt([&] { v.ZuWertPau[i].setText(fall::Zahltext(f.ZuschlagPauschal[i])); });
    fall::Schritt([&] { v.ZuWertPau[i].Haken.setValue(f.PauschNT[i]); });
    fall::Schritt([&] { v.ZuschlPautxt[i].setText(f.ZuschlagPauschName[i]); });
    fall::Schritt([&] { v.ZuschlPautxt[i].Haken.setValue(f.ZuschlagPauschalAGTraegt[i]); });
    fall::Schritt([&] { v.PZuCmb[i].setListIndex(f.ZuschlagPauschSatz[i]); });
    fall::Schritt([&] { v.FrZuschl[i].setText(fall::Zahltext(f.ZuschlagSteuerfrei[i])); });
    fall::Schritt([&] { v.FrZuschl[i].Haken.setValue(f.ZustfreiNT[i]); });
    fall::Schritt([&] { v.ZuWertFreiTxt[i].setText(f.ZuschlagFreiName[i]); });
  }

  fall::Schritt([&] { v.SonstAbzug.setText(fall::Zahltext(f.SonstigeBeAbzuege)); });
  fall::Schritt([&] { v.EintrittsDatum.setText(f.ANEintritt); });
  fall::Schritt([&] { v.Geburtsdatum.setText(f.KundeGeburtsdatum); });
}

void VWLFuellen(Verdienst& v, const fall::Berechnungsfall& c) {
  fall::FallZustand& f = v.fall();
  // Absent capital-forming amounts become zero, and the boxes show them as zero.
  f.VWLGesamtEingabe = c.FallVWLGesamt.value_or(Currency());
  f.VWLAGAnteilEingabe = c.FallVWLAG.value_or(Currency());
  fall::Schritt([&] { v.VWLgesamtTxT.setText(fall::Zahltext(f.VWLGesamtEingabe)); });
  fall::Schritt([&] { v.VWLAGTxT.setText(fall::Zahltext(f.VWLAGAnteilEingabe)); });
}

void HauptfensterAbschliessen(Verdienst& v, fall::FallNebenwerte& n, const fall::Berechnungsfall& c) {
  fall::FallZustand& f = v.fall();

  f.GeldwerterVorteilEingabe = n.GeldwerterVorteil;
  fall::Schritt([&] { v.GeldWerterV.setText(fall::Einfachtext(n.GeldwerterVorteil)); });
  f.Kindergeldberechtigte = c.Kindergeldberechtigte;

  // Who bears the flat taxes of the existing company pension.
  if (f.FallAGPauschsteuer == 1) {
    fall::Schritt([&] { v.Check2.setValue(1); });
    f.PauschsteuerDurchAN[0] = 0;
  } else {
    fall::Schritt([&] { v.Check2.setValue(0); });
    f.PauschsteuerDurchAN[0] = 1;
  }
  fall::Schritt([&] { v.GKVName.setText(""); });

  // The region is selected before the state index, which was checked against that region's count
  // of states.
  fall::Schritt([&] { v.Landgruppe.select(f.Neuland); });
  f.LandgruppeWahl = f.Neuland;
  fall::Schritt([&] { v.WerteCashOrdnen(f.EingabeJahrMonat[0]); });
  fall::Schritt([&] { v.Kombi1.setListIndex(f.BundeslandIndex); });

  // Individually entered private amounts come back as they were saved.
  if (f.FallKVIndividuell == 1) {
    f.PKVBerechnet = 0;
    v.Check5.setEnabled(true);
    fall::Schritt([&] { v.FreiBeitrag.setText(f.FallPKVGesamtText); });
    fall::Schritt([&] { v.Erstatt.setText(f.FallPKVErstattText); });
    fall::Schritt([&] { v.FreiPflege.setText(f.FallPPVGesamtText); });
    fall::Schritt([&] { v.ErstPflege.setText(f.FallPPVErstattText); });
  }
}

// Runs last, so the change marks that the box handlers set during filling are cleared.
void LadenAbschliessen(Verdienst& v) {
  v.programm().DateiNameNeu = 0;
  v.programm().DatenGeaendert = 0;
  v.fall().Fernfahrer[1] = 0;
}

}  // namespace mv::fallablauf
