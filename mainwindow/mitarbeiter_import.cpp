/*
 * Imports a base employee file into the current case. MitarbeiterImportieren chooses the file,
 * reads it and checks it with MitarbeiterImportAblehnung; a failure or a refusal is reported in a
 * plain message box and leaves the case untouched. MitarbeiterAnwenden copies the employee's
 * values into FallZustand and the side values, runs the optional module callback and then writes
 * the main window's boxes and title.
 */
#include "mainwindow/mitarbeiter_import.h"

#include "mainwindow/fall_hilfen.h"
#include "platform/dateidialog.h"

namespace mv::mainwindow {

namespace {

// A message box with no title and no icon, answered by OK alone.
void Melden(Verdienst& v, std::string_view text) {
  v.ports().dialogs.message({std::string(text), "", MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
}

}  // namespace

bool MitarbeiterImportieren(Verdienst& v, FallNebenwerte& n, const Bausteinwerte& bausteine) {
  ProgrammZustand& p = v.programm();
  std::string ordner = p.Datenordner;
  const std::string name = DateiOeffnen(v.ports().files, "Import von Basis-Mitarbeiterdaten", ordner, "",
                                        "Mitarbeiter-Datei (*.nla)|*.nla|", "nla");
  if (name.empty()) return false;
  ordner = MitTrenner(ordner);
  // The data folder is kept even when the file later fails to read or is refused.
  p.Datenordner = ordner;

  const MitarbeiterGelesen gelesen = MitarbeiterdateiLesen(ordner + name);
  if (!gelesen.gelesen()) {
    Melden(v, gelesen.meldung);
    return false;
  }
  if (const auto ablehnung = MitarbeiterImportAblehnung(*gelesen.mitarbeiter)) {
    Melden(v, *ablehnung);
    return false;
  }
  // The path is set only after the file was read and accepted.
  n.DateiPfad = ordner + name;
  MitarbeiterAnwenden(v, n, *gelesen.mitarbeiter, name, bausteine);
  return true;
}

void MitarbeiterAnwenden(Verdienst& v, FallNebenwerte& n, const Mitarbeiterdatei& m, const std::string& dateiname,
                         const Bausteinwerte& bausteine) {
  FallZustand& f = v.fall();
  ProgrammZustand& p = v.programm();

  // Every value into its variable.
  f.AGFirma = m.AGFirma;
  n.AGStrasse = m.AGStrasse;
  n.AGHausNr = m.AGHausNr;
  n.AGPLZ = m.AGPLZ;
  n.AGOrt = m.AGOrt;
  f.ANName = m.ANName;
  f.ANVorname = m.ANVorname;
  n.ANStrasse = m.ANStrasse;
  n.ANHausNr = m.ANHausNr;
  n.ANPLZ = m.ANPLZ;
  n.ANOrt = m.ANOrt;
  f.ANPersNr = m.ANPersNr;
  f.ANEintritt = m.ANEintritt;
  f.KundeGeburtsdatum = m.KundeGeburtsdatum;
  f.ANStaat = m.ANStaat;
  f.MitarbeiterText17 = m.MitarbeiterText17;
  f.SteuerklasseEingabe = m.SteuerklasseEingabe;
  f.Kinderfreibetraege = m.Kinderfreibetraege;
  f.PVZuschlagPflicht[0] = m.PVZuschlagPflicht;
  f.KVZusatzbeitrag = m.KVZusatzbeitrag;
  f.Kirchensteuerpflicht = m.Kirchensteuerpflicht;
  n.MitarbeiterText25 = m.MitarbeiterText25;
  n.MitarbeiterText26 = m.MitarbeiterText26;
  n.MitarbeiterText27 = m.MitarbeiterText27;
  f.ErholungsbeihilfeJahr = m.ErholungsbeihilfeJahr;
  n.BeginnEO = m.BeginnEO;
  // The module callback is optional and receives the employee record after the plain fields are
  // set.
  if (bausteine) bausteine(m);

  f.Basisentgelt = m.Basisentgelt;
  Schritt([&] { v.BruVer.setText(Zahltext(m.Basisentgelt)); });
  p.FensterDateiText = "[" + dateiname + "]";
  HauptfensterTitel(v);

  Schritt([&] { v.Text4.setText(m.AGFirma); });
  Schritt([&] { v.KundenName.setText(m.ANName); });
  Schritt([&] { v.KundenVorname.setText(m.ANVorname); });
  Schritt([&] { v.SexCmb.setText(m.Anrede); });
  // The salutation is first written as text, then its index from AnredeIndexAus is stored and
  // selected.
  f.AnredeIndex = AnredeIndexAus(m.Anrede);
  Schritt([&] { v.SexCmb.setListIndex(f.AnredeIndex); });
  Schritt([&] { v.PNrTxT.setText(m.ANPersNr); });
  Schritt([&] { v.EintrittsDatum.setText(m.ANEintritt); });
  Schritt([&] { v.Geburtsdatum.setText(m.KundeGeburtsdatum); });
  // The list is zero-based: tax class 1 selects index 0.
  Schritt([&] { v.Combo1.setListIndex(m.SteuerklasseEingabe - 1); });
  Schritt([&] { v.Combo2.setListIndex(KinderIndexAus(m.Kinderfreibetraege)); });
  Schritt([&] { v.PVP.setValue(m.PVZuschlagPflicht); });
  Schritt([&] { v.KVPlusCmb.setText(Einfachtext(m.KVZusatzbeitrag)); });
  Schritt([&] { v.Check1.setValue(m.Kirchensteuerpflicht); });

  // An unknown state code leaves Neuland and BundeslandIndex as they were; the state group box is
  // still set from Neuland.
  if (const auto land = BundeslandAusCode(m.Bundeslandcode)) {
    f.Neuland = land->Neuland;
    f.BundeslandIndex = land->BundeslandIndex;
  }
  f.LandgruppeWahl = f.Neuland;
  Schritt([&] { v.Landgruppe.select(f.Neuland); });
  Schritt([&] { v.Kombi1.setListIndex(f.BundeslandIndex); });
}

}  // namespace mv::mainwindow
