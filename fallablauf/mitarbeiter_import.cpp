/*
 * Imports one employee from an employee file into the open case. MitarbeiterImportieren runs the
 * open dialog from the dialogs' folder and keeps the chosen folder as the new one. It then reads
 * the file whole and checks it, and only an employee that is read and not refused reaches
 * MitarbeiterAnwenden. That function first copies the values into the case variables and the
 * benefit callback, then writes the main window's boxes one step at a time, ending with the
 * federal state.
 */
#include "fallablauf/mitarbeiter_import.h"

#include "fall/fall_hilfen.h"
#include "platform/dateidialog.h"

namespace mv::fallablauf {

using mainwindow::Verdienst;

namespace {

// A plain message with only an OK button and an empty caption; its answer is not used.
void Melden(Verdienst& v, std::string_view text) {
  v.ports().dialogs.message({std::string(text), "", MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
}

}  // namespace

// Returns false for a cancel, an unreadable file or a refusal; once a file was chosen, its folder
// stays in Datenordner even when the import then fails.
bool MitarbeiterImportieren(Verdienst& v, fall::FallNebenwerte& n, const Bausteinwerte& bausteine) {
  fall::ProgrammZustand& p = v.programm();
  std::string ordner = p.Datenordner;
  const std::string name = DateiOeffnen(v.ports().files, "Import von Basis-Mitarbeiterdaten", ordner, "",
                                        "Mitarbeiter-Datei (*.nla)|*.nla|", "nla");
  // An empty name is a cancelled dialog, and nothing has changed yet.
  if (name.empty()) return false;
  // The folder gets its trailing separator so that the file name can be appended directly.
  ordner = fall::MitTrenner(ordner);
  p.Datenordner = ordner;

  const fall::MitarbeiterGelesen gelesen = fall::MitarbeiterdateiLesen(ordner + name);
  if (!gelesen.gelesen()) {
    Melden(v, gelesen.meldung);
    return false;
  }
  if (const auto ablehnung = fall::MitarbeiterImportAblehnung(*gelesen.mitarbeiter)) {
    Melden(v, *ablehnung);
    return false;
  }
  // The case's file path is recorded only for an accepted employee.
  n.DateiPfad = ordner + name;
  MitarbeiterAnwenden(v, n, *gelesen.mitarbeiter, name, bausteine);
  return true;
}

void MitarbeiterAnwenden(Verdienst& v, fall::FallNebenwerte& n, const fall::Mitarbeiterdatei& m, const std::string& dateiname,
                         const Bausteinwerte& bausteine) {
  fall::FallZustand& f = v.fall();
  fall::ProgrammZustand& p = v.programm();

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
  // An empty callback leaves the benefit-module values as they are.
  if (bausteine) bausteine(m);

  f.Basisentgelt = m.Basisentgelt;
  fall::Schritt([&] { v.BruVer.setText(fall::Zahltext(m.Basisentgelt)); });
  // The caption text is set before the title is rebuilt, so that the title shows the imported
  // file's name.
  p.FensterDateiText = "[" + dateiname + "]";
  HauptfensterTitel(v);

  fall::Schritt([&] { v.Text4.setText(m.AGFirma); });
  fall::Schritt([&] { v.KundenName.setText(m.ANName); });
  fall::Schritt([&] { v.KundenVorname.setText(m.ANVorname); });
  fall::Schritt([&] { v.SexCmb.setText(m.Anrede); });
  f.AnredeIndex = fall::AnredeIndexAus(m.Anrede);
  fall::Schritt([&] { v.SexCmb.setListIndex(f.AnredeIndex); });
  fall::Schritt([&] { v.PNrTxT.setText(m.ANPersNr); });
  fall::Schritt([&] { v.EintrittsDatum.setText(m.ANEintritt); });
  fall::Schritt([&] { v.Geburtsdatum.setText(m.KundeGeburtsdatum); });
  // The tax class counts from 1 and the list from 0, so class 3 selects entry 2.
  fall::Schritt([&] { v.Combo1.setListIndex(m.SteuerklasseEingabe - 1); });
  fall::Schritt([&] { v.Combo2.setListIndex(fall::KinderIndexAus(m.Kinderfreibetraege)); });
  fall::Schritt([&] { v.PVP.setValue(m.PVZuschlagPflicht); });
  fall::Schritt([&] { v.KVPlusCmb.setText(fall::Einfachtext(m.KVZusatzbeitrag)); });
  fall::Schritt([&] { v.Check1.setValue(m.Kirchensteuerpflicht); });

  // An unknown state code leaves Neuland and BundeslandIndex at their previous values, which the
  // next steps then write into the boxes.
  if (const auto land = fall::BundeslandAusCode(m.Bundeslandcode)) {
    f.Neuland = land->Neuland;
    f.BundeslandIndex = land->BundeslandIndex;
  }
  f.LandgruppeWahl = f.Neuland;
  // The group is selected before the state because the number of states depends on the group (see
  // LaenderInGruppe).
  fall::Schritt([&] { v.Landgruppe.select(f.Neuland); });
  fall::Schritt([&] { v.Kombi1.setListIndex(f.BundeslandIndex); });
}

}  // namespace mv::fallablauf
