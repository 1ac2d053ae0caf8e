/*
 * Opens a saved calculation case through the file dialog and pushes its values into the main
 * window's variables and boxes. FallOeffnen handles the file side: the path, the window title, the
 * remembered folder and the hand-over through FallUebernehmen. It returns the read case, so the
 * boxes can be filled from it. HauptfensterFuellen, VWLFuellen and HauptfensterAbschliessen write
 * the fields of FallZustand and the matching controls, each control write wrapped in Schritt.
 * LadenAbschliessen clears the new-name and changed flags and Fernfahrer[1].
 */
#include "mainwindow/fall_laden.h"

#include <string>

#include "mainwindow/einkommensprofil.h"
#include "mainwindow/einstellungen.h"
#include "mainwindow/fall_abbild.h"
#include "mainwindow/fall_hilfen.h"
#include "platform/dateidialog.h"
#include "platform/number_text.h"

namespace mv::mainwindow {

std::optional<FallGelesen> FallOeffnen(Verdienst& v, FallNebenwerte& n, const Berechnungsfall& bisher) {
  ProgrammZustand& p = v.programm();
  Einstellungen& e = v.einstellungen();

  const Falldialog dialog = OeffnenDialog(p.Edition, p.EditionsFirma);
  std::string ordner = p.Datenordner;
  const std::string name = DateiOeffnen(v.ports().files, dialog.titel, ordner, "", dialog.filter, kFallEndung);
  // An empty name ends here, before the program state or the side values have been touched.
  if (name.empty()) return std::nullopt;
  // The folder as it stands after the dialog gets MitTrenner applied, so it can be joined directly
  // with the file name to make the path.
  ordner = MitTrenner(ordner);
  const std::string pfad = ordner + name;

  FallGelesen gelesen = BerechnungsfallLesen(pfad, bisher, Leseumfeld(v.zustand()));
  // A failed read shows its message as a warning and returns with n and p unchanged, because every
  // write to them comes after this check.
  if (!gelesen.gelesen()) {
    v.ports().dialogs.warn(gelesen.meldung);
    return std::nullopt;
  }

  n.DateiPfad = pfad;
  p.FallDateiName = name;
  p.FensterDateiText = "[" + name + "]";
  HauptfensterTitel(v);
  // The folder is written to the ini file and made the data folder only when Ordnerspeichern is 1;
  // with an empty IniPfad only the data folder changes. Werteordner takes the folder in every
  // case.
  if (e.Ordnerspeichern == 1) {
    if (!p.IniPfad.empty()) (void)EinstellungSchreiben(p.IniPfad, "VVL", "Werteordner", ordner);
    p.Datenordner = ordner;
  }
  e.Werteordner = ordner;

  // The case goes into the shared state only after the file name and title are set; the read
  // result is returned so its case can fill the boxes next.
  FallUebernehmen(*gelesen.fall, v.zustand(), n);
  return gelesen;
}

void HauptfensterFuellen(Verdienst& v, FallNebenwerte& n, const Berechnungsfall& c) {
  FallZustand& f = v.fall();
  Einstellungen& e = v.einstellungen();
  RegelWerte& r = v.regeln();

  // The item rules were applied with the reading; what is left here is the
  // state of the file name and the boxes.
  n.FormularGespeichert = 0;
  f.UeberschreibAntwort = 6;
  Schritt([&] { v.KVPlusCmb.setText(Einfachtext(f.KVZusatzbeitrag)); });
  f.Beratungsdatum = Datumstext(v.ports().clock.today());

  // Personal data.
  Schritt([&] { v.KundenVorname.setText(f.ANVorname); });
  Schritt([&] { v.KundenName.setText(f.ANName); });

  // Private insurance.
  if (f.FallKVIndividuell == 0) f.PKVPrivat = 0;
  Schritt([&] { v.Combo3.setListIndex(f.BAValtWeg); });
  f.BAValtGesamt = c.BAValtGesamt;
  Schritt([&] { v.BAValtges.setText(Zahltext(c.BAValtGesamt)); });
  f.BAValtAGZuschuss = c.BAValtAGZuschuss;
  Schritt([&] { v.BAValtAG.setText(Zahltext(c.BAValtAGZuschuss)); });
  Schritt([&] { v.StatusCash.setListIndex(f.FallStatusIndex); });
  Schritt([&] { v.Check4.setValue(f.FallKVIndividuell); });
  Schritt([&] { v.Check5.setValue(f.FallKVImmer); });
  Schritt([&] { v.privatchk.setValue(f.PKVPrivat); });
  r.PrivatVersichert = f.PKVPrivat;

  Schritt([&] { v.PNrTxT.setText(f.ANPersNr); });
  // The monthly allowance is parsed from its saved text here and shown again in Text3 further
  // down.
  f.StFreibetragMonat = BetragAusFeldtext(f.FallFreibetragText);
  Schritt([&] { v.GesamtPKPV.setText(Zahltext(f.PKVPVGesamt)); });
  Schritt([&] { v.SexCmb.setListIndex(f.AnredeIndex); });

  // The two unisex shares add up to 100, e.g. UniSexMann 60 gives UniSexFrau 40.
  e.UniSexFrau = 100 - e.UniSexMann;
  // Each index step is 0.0025, e.g. RentMinIndex 4 gives RentMinSatz 0.01.
  e.RentMinSatz = static_cast<float>(e.RentMinIndex * 0.0025);

  // Period and pay.
  Schritt([&] { v.MonatCombo.setListIndex(f.FallMonatIndex); });
  // A case without a base pay leaves Basisentgelt at an empty Currency and the BruVer box blank
  // instead of showing a zero.
  f.Basisentgelt = f.FallBasisEntgelt.value_or(Currency());
  Schritt([&] { v.BruVer.setText(f.FallBasisEntgelt ? Zahltext(*f.FallBasisEntgelt) : std::string()); });
  Schritt([&] { v.Text3.setText(Zahltext(f.StFreibetragMonat)); });
  Schritt([&] { v.Combo1.setListIndex(f.FallSteuerklasseIndex); });
  Schritt([&] { v.FaktorTxt.setText(vb::Format(f.StFaktor, "0.000")); });
  Schritt([&] { v.Combo2.setListIndex(f.FallKinderfreibetragIndex); });
  f.Kirchensteuerpflicht = f.FallKirchensteuer;
  Schritt([&] { v.Check1.setValue(f.FallKirchensteuer); });
  Schritt([&] { v.JahrCombo.setListIndex(f.FallJahrIndex); });

  // The year and month handlers may have changed the add-on rate's box.
  f.KVZusatzbeitrag = c.KVZusatzbeitrag;
  Schritt([&] { v.KVPlusCmb.setText(Einfachtext(c.KVZusatzbeitrag)); });

  // Care insurance: the child code into the childless box and, from July
  // 2023, the children box.
  const PflegeKinderAnzeige pflege = PflegeKinderAusKennung(c.PVKinderKennung, r.Jahrescode, r.RechenMonat);
  Schritt([&] { v.PVP.setValue(pflege.PVP); });
  if (pflege.KinderCmb) Schritt([&] { v.KinderCmb.setText(std::to_string(*pflege.KinderCmb)); });

  Schritt([&] { v.Text4.setText(f.AGFirma); });
  Schritt([&] { v.TarifWertTxt.setText(Zahltext(f.TarifEntgelt)); });

  // Each of the two surcharge rows carries its taxable, flat-taxed and tax-free amount with names
  // and ticks.
  for (std::size_t i = 0; i < 2; ++i) {
    Schritt([&] { v.ZuWertSt[i].setText(Zahltext(f.ZuschlagSteuerpflichtig[i])); });
    Schritt([&] { v.ZuWertSt[i].Haken.setValue(f.SteuerNT[i]); });
    Schritt([&] { v.ZuSteuTxt[i].setText(f.ZuschlagSteuerName[i]); });
    Schritt([&] { v.ZuWertPau[i].setText(Zahltext(f.ZuschlagPauschal[i])); });
    Schritt([&] { v.ZuWertPau[i].Haken.setValue(f.PauschNT[i]); });
    Schritt([&] { v.ZuschlPautxt[i].setText(f.ZuschlagPauschName[i]); });
    Schritt([&] { v.ZuschlPautxt[i].Haken.setValue(f.ZuschlagPauschalAGTraegt[i]); });
    Schritt([&] { v.PZuCmb[i].setListIndex(f.ZuschlagPauschSatz[i]); });
    Schritt([&] { v.FrZuschl[i].setText(Zahltext(f.ZuschlagSteuerfrei[i])); });
    Schritt([&] { v.FrZuschl[i].Haken.setValue(f.ZustfreiNT[i]); });
    Schritt([&] { v.ZuWertFreiTxt[i].setText(f.ZuschlagFreiName[i]); });
  }

  Schritt([&] { v.SonstAbzug.setText(Zahltext(f.SonstigeBeAbzuege)); });
  Schritt([&] { v.EintrittsDatum.setText(f.ANEintritt); });
  Schritt([&] { v.Geburtsdatum.setText(f.KundeGeburtsdatum); });
}

void VWLFuellen(Verdienst& v, const Berechnungsfall& c) {
  FallZustand& f = v.fall();
  f.VWLGesamtEingabe = c.FallVWLGesamt.value_or(Currency());
  f.VWLAGAnteilEingabe = c.FallVWLAG.value_or(Currency());
  Schritt([&] { v.VWLgesamtTxT.setText(Zahltext(f.VWLGesamtEingabe)); });
  Schritt([&] { v.VWLAGTxT.setText(Zahltext(f.VWLAGAnteilEingabe)); });
}

void HauptfensterAbschliessen(Verdienst& v, FallNebenwerte& n, const Berechnungsfall& c) {
  FallZustand& f = v.fall();

  // The non-cash benefit comes from the side values, not from the case.
  f.GeldwerterVorteilEingabe = n.GeldwerterVorteil;
  Schritt([&] { v.GeldWerterV.setText(Einfachtext(n.GeldwerterVorteil)); });
  f.Kindergeldberechtigte = c.Kindergeldberechtigte;

  // Who bears the flat taxes of the existing company pension.
  if (f.FallAGPauschsteuer == 1) {
    Schritt([&] { v.Check2.setValue(1); });
    f.PauschsteuerDurchAN[0] = 0;
  } else {
    Schritt([&] { v.Check2.setValue(0); });
    f.PauschsteuerDurchAN[0] = 1;
  }
  Schritt([&] { v.GKVName.setText(""); });

  Schritt([&] { v.Landgruppe.select(f.Neuland); });
  f.LandgruppeWahl = f.Neuland;
  Schritt([&] { v.WerteCashOrdnen(f.EingabeJahrMonat[0]); });
  Schritt([&] { v.Kombi1.setListIndex(f.BundeslandIndex); });

  // Individually entered private amounts come back as they were saved.
  if (f.FallKVIndividuell == 1) {
    f.PKVBerechnet = 0;
    v.Check5.setEnabled(true);
    Schritt([&] { v.FreiBeitrag.setText(f.FallPKVGesamtText); });
    Schritt([&] { v.Erstatt.setText(f.FallPKVErstattText); });
    Schritt([&] { v.FreiPflege.setText(f.FallPPVGesamtText); });
    Schritt([&] { v.ErstPflege.setText(f.FallPPVErstattText); });
  }
}

void LadenAbschliessen(Verdienst& v) {
  v.programm().DateiNameNeu = 0;
  v.programm().DatenGeaendert = 0;
  v.fall().Fernfahrer[1] = 0;
}

}  // namespace mv::mainwindow
