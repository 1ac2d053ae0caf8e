/*
 * Imports an income profile into the main window. ProfilImportieren asks for the file and applies
 * the folder memory at once. It then reads the profile over a base with factor 1 and rejects a
 * refused profile or one whose list values no box takes. Only then does the case change: the
 * factor and the private flag, then the boxes in a fixed order. The period is set before the
 * add-on rate, the care-insurance child code and the private amounts that depend on it.
 * Satzanzeige builds the health-rate caption from the period's rates.
 */
#include "fallablauf/profil_import.h"

#include <string>

#include "fall/einkommensprofil.h"
#include "fall/einstellungen.h"
#include "fall/fall_hilfen.h"
#include "fall/mitarbeiterdatei.h"
#include "fallablauf/fall_laden.h"
#include "platform/dateidialog.h"
#include "platform/number_text.h"

namespace mv::fallablauf {

using mainwindow::Verdienst;

namespace {

// A plain message with only an OK button and an empty caption; its answer is not used.
void Melden(Verdienst& v, std::string_view text) {
  v.ports().dialogs.message({std::string(text), "", MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
}

// The health-rate display as the import writes it, with the general rate A
// and the add-on rate Z of the input year.
std::string Satzanzeige(int eingabejahr, float a, float z) {
  // vb::Format takes a double, so each float is widened first.
  const auto d = [](float wert) { return static_cast<double>(wert); };
  // With A 14.0 and Z 1.0, year 119 gives AG and AN 7.500 each and 15.00 in all, year 116 gives AG
  // 7.000 and AN 8.000, and year 114 gives 14.9 = AG 7.0 + AN 7.9.
  if (eingabejahr > 114) {
    // From 2019 both sides share the add-on; 2015 to 2018 the employee bore it alone.
    const std::string ag = eingabejahr > 118 ? vb::Format(d(a / 2 + z / 2), "0.000") : vb::Format(d(a / 2), "0.000");
    const std::string an = eingabejahr > 118 ? ag : vb::Format(d(a / 2 + z), "0.000");
    return "     = " + vb::Format(d(a + z), "0.00") + "% = AG " + ag + "% +AN " + an + "%";
  }
  // Until 2014 the employee paid the special contribution of 0.9 points.
  return " = " + vb::Format(d(a + 0.9f), "0.0") + "% = AG " + vb::Format(d(a / 2), "0.0") + "% +  AN " +
         vb::Format(d(a / 2 + 0.9f), "0.0") + "%";
}

}  // namespace

// Returns false for a cancel, a read error, a refusal or a list value out of range; once a file
// was chosen, its folder is already stored even when the result is false.
bool ProfilImportieren(Verdienst& v, fall::FallNebenwerte& n) {
  fall::ProgrammZustand& p = v.programm();
  fall::Einstellungen& e = v.einstellungen();
  fall::FallZustand& f = v.fall();
  fall::RegelWerte& r = v.regeln();

  std::string ordner = p.Datenordner;
  const std::string name = DateiOeffnen(v.ports().files, "Brevanto Dateiimport (OHNE BAV!)", ordner, "",
                                        "Brevanto-Datei (*.ein)|*.ein|", "ein");
  if (name.empty()) return false;
  ordner = fall::MitTrenner(ordner);
  const std::string pfad = ordner + name;
  p.Datenordner = ordner;
  // The result of writing the settings file is ignored.
  if (e.Ordnerspeichern == 1) {
    if (!p.IniPfad.empty()) (void)fall::EinstellungSchreiben(p.IniPfad, "VVL", "Werteordner", ordner);
    e.Werteordner = ordner;
  }

  // An older layout lacks the second record: its factor is the neutral one.
  fall::Einkommensprofil basis;
  basis.FaktorKlasse4 = 1.0;
  const fall::ProfilGelesen gelesen = fall::ProfilLesen(pfad, basis);
  if (!gelesen.gelesen()) {
    // The reader's own reason follows the general read-error text on a new line.
    Melden(v, std::string(fall::kLesefehlerMeldung) + "\n" + gelesen.meldung);
    return false;
  }
  const fall::Einkommensprofil& pr = *gelesen.profil;
  if (const auto ablehnung = fall::ProfilImportAblehnung(pr)) {
    Melden(v, *ablehnung);
    return false;
  }
  // A list value no box takes would leave the previous case's value in that
  // box and mix two cases: such a profile is damaged. (A year before the
  // list's first is the first, with its message, as before.)
  bool vorErstemJahr = false;
  // The flag is not used here. Its message comes later, so a rejected profile shows only the
  // rejection.
  const int listenJahr = fall::ProfilJahrIndex(pr, vorErstemJahr);
  const int kinder = fall::ProfilKinderIndex(pr);
  const struct {
    const char* feld;
    bool passt;
  } listen[] = {
      {"Jahr", v.JahrCombo.acceptsListIndex(listenJahr)},
      {"Monat", pr.RechenMonat >= 1 && v.MonatCombo.acceptsListIndex(pr.RechenMonat - 1)},
      {"Steuerklasse", pr.AktSteuerklasse >= 1 && v.Combo1.acceptsListIndex(pr.AktSteuerklasse - 1)},
      {"Kinderfreibeträge", kinder >= 0 && v.Combo2.acceptsListIndex(kinder)},
      {"Ländergruppe", v.Landgruppe.hasIndex(pr.Neuland)},
      {"Bundesland", pr.BundeslandIndex >= 0 && pr.BundeslandIndex < LaenderInGruppe(pr.Neuland)},
  };
  // Only the first value out of range is reported, by its field name.
  for (const auto& liste : listen) {
    if (liste.passt) continue;
    Melden(v, std::string(fall::kLesefehlerMeldung) + "\nDie Datei \"" + pfad + "\" ist beschädigt: der Wert für \"" +
                  liste.feld + "\" liegt außerhalb seiner Auswahl. Das Einkommensprofil wurde nicht gelesen.");
    return false;
  }

  // From here on the case changes.
  n.DateiPfad = pfad;
  f.StFaktor = pr.FaktorKlasse4;
  r.PrivatVersichert = pr.PrivatVersichert;

  // Low pay without the transition-zone rules can only be an apprentice's.
  if (pr.Monatsbrutto <= Currency::fromWhole(850) && pr.GleitzoneAnwenden == 0) {
    f.Beschaeftigtenstatus[0] = 2;
    // The status is set in the variable and in the box.
    fall::Schritt([&] { v.StatusCash.setListIndex(2); });
  }
  p.FensterDateiText = "[" + name + "]";
  HauptfensterTitel(v);
  fall::Schritt([&] { v.KundenName.setText(pr.Briefkopf2); });
  // No statutory insurance at all: a managing partner.
  if (pr.KVSatz == 0 && pr.RVSatz == 0 && pr.PVSatz == 0 && pr.AVSatz == 0) {
    // When the low-pay case above also holds, this later step leaves entry 1 in the box.
    fall::Schritt([&] { v.StatusCash.setListIndex(1); });
  }
  f.GeldwerterVorteilEingabe = pr.GeldwerterVorteil;
  fall::Schritt([&] { v.GeldWerterV.setText(fall::Einfachtext(pr.GeldwerterVorteil)); });
  fall::Schritt([&] {
    f.VWLGesamtEingabe = vb::CCur(static_cast<double>(pr.VWLGesamt));
    f.VWLAGAnteilEingabe = vb::CCur(static_cast<double>(pr.VWLArbeitgeberAnteil));
  });
  // A profile with SVAutomatik set leaves the box as it was.
  if (pr.SVAutomatik == 0) fall::Schritt([&] { v.Check4.setValue(1); });
  fall::Schritt([&] { v.VWLgesamtTxT.setText(fall::Zahltext(f.VWLGesamtEingabe)); });
  fall::Schritt([&] { v.VWLAGTxT.setText(fall::Zahltext(f.VWLAGAnteilEingabe)); });
  fall::Schritt([&] {
    const double freibetrag = fall::ProfilFreibetragMonat(pr);
    f.StFreibetragMonat = vb::CCur(freibetrag);
    v.Text3.setText(fall::Zahltext(freibetrag));
  });
  // Any positive rate makes the person liable, and the same flag goes into both variables.
  const int kirche = pr.KirchensteuerHebesatz > 0 ? 1 : 0;
  fall::Schritt([&] { v.Check1.setValue(kirche); });
  f.Kirchensteuerpflicht = kirche;
  f.KirchensteuerpflichtBausteine = kirche;

  bool vor2009 = false;
  // This gives the same index that was checked above. Now its flag shows the pre-2009 message
  // before the year is set.
  const int jahrIndex = fall::ProfilJahrIndex(pr, vor2009);
  if (vor2009) Melden(v, fall::kVor2009Meldung);
  fall::Schritt([&] { v.JahrCombo.setListIndex(jahrIndex); });
  fall::Schritt([&] { v.MonatCombo.setListIndex(pr.RechenMonat - 1); });
  // Without a base pay in the profile, Basisentgelt and its box keep their values.
  if (const auto basisentgelt = fall::ProfilBasisentgelt(pr)) {
    f.Basisentgelt = *basisentgelt;
    fall::Schritt([&] { v.BruVer.setText(fall::Zahltext(*basisentgelt)); });
  }
  fall::Schritt([&] { v.Combo1.setListIndex(pr.AktSteuerklasse - 1); });
  // This runs after the year and month boxes so that the rule year and month it reads belong to
  // the profile's period.
  const fall::PflegeKinderAnzeige pflege = fall::PflegeKinderAusKennung(pr.PVKindercode, r.Jahrescode, r.RechenMonat);
  fall::Schritt([&] { v.PVP.setValue(pflege.PVP); });
  // The children box is written only when the code yields a count.
  if (pflege.KinderCmb) fall::Schritt([&] { v.KinderCmb.setText(std::to_string(*pflege.KinderCmb)); });
  fall::Schritt([&] { v.Landgruppe.select(pr.Neuland); });
  fall::Schritt([&] { v.Kombi1.setListIndex(pr.BundeslandIndex); });
  fall::Schritt([&] { v.Combo2.setListIndex(fall::ProfilKinderIndex(pr)); });

  // Values that depend on the period, now that it is set.
  const int eingabejahr = f.EingabeJahrMonat[0];
  // Up to year 114 the add-on box is hidden and KVZusatzbeitrag keeps its value, which the older
  // branch of Satzanzeige does not use.
  if (eingabejahr > 114) {
    f.KVZusatzbeitrag = pr.KVZusatzSatz;
    fall::Schritt([&] { v.KVPlusCmb.setText(fall::Einfachtext(pr.KVZusatzSatz)); });
    v.KVPlusCmb.setVisible(true);
  } else {
    v.KVPlusCmb.setVisible(false);
  }
  v.GesamtKKB.setCaption(Satzanzeige(eingabejahr, f.KVAllgSatz, f.KVZusatzbeitrag));
  fall::Schritt([&] { v.Check5.setValue(pr.ImmerIndividuell); });
  // This shows the factor stored at the start, which is 1 for a profile without the second record.
  fall::Schritt([&] { v.FaktorTxt.setText(fall::Zahltext(f.StFaktor)); });
  fall::Schritt([&] { v.privatchk.setValue(r.PrivatVersichert); });
  // The private amounts come last, after the period and the private flag.
  fall::Schritt([&] { v.GesamtPKPV.setText(fall::Zahltext(pr.PKVGesamtBeitrag)); });
  fall::Schritt([&] { v.FreiBeitrag.setText(fall::Einfachtext(pr.FreiKVBeitrag)); });
  fall::Schritt([&] { v.Erstatt.setText(fall::Einfachtext(pr.ErstattungKranken)); });
  fall::Schritt([&] { v.FreiPflege.setText(fall::Einfachtext(pr.PrivatPVBeitrag)); });
  fall::Schritt([&] { v.ErstPflege.setText(fall::Einfachtext(pr.ErstattungPflege)); });
  return true;
}

}  // namespace mv::fallablauf
