// Income profiles between the file and the engine: the case as a profile,
// the file menu's reader, saving and the recent-files list.
#include "engine/profil_datei.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/formular_brutto.h"
#include "engine/lauf_beitraege.h"
#include "engine/lauf_zahlen.h"
#include "engine/pauschbetraege.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "rules/beitraege.h"
#include "rules/regelstand.h"

namespace mv::engine {

namespace {

using fall::Einkommensprofil;
using fall::VariantWert;

// A value stored as a number is taken as it is. Text is parsed in German notation and gives 0 when
// it does not parse. Any other kind, such as an empty value, also gives 0.
double VariantZahl(const VariantWert& w) {
  if (w.art == VariantWert::Art::Zahl) return w.zahl;
  if (w.art == VariantWert::Art::Text) return vb::ParseGerman(w.text).value_or(0);
  return 0;
}

// The fields that go unchanged between the profile and the engine's state,
// the same list both ways: `paar(profilfeld, feld)` for each, in the order of
// the profile. The side that is read is const.
template <class Profil, class Zustand, class Daten, class Paar>
void GemeinsameFelder(Profil& p, Zustand& z, Daten& d, Paar paar) {
  // One list serves both directions. The caller's lambda decides which side is assigned, so a
  // field added here is read and saved alike. Each pair must be assignable both ways. Most fields
  // pair with the case (`fall`), some with the year parameters, the calculator data or the
  // `merker` flags.
  auto& f = z.fall;
  auto& par = z.parameter;
  paar(p.KinderfreibetragZahl, f.KinderfreibetragZahl);
  paar(p.AktSteuerklasse, f.AktSteuerklasse);
  paar(p.KirchensteuerHebesatz, f.KirchensteuerHebesatz);
  paar(p.KappungSatz, f.KappungSatz);
  paar(p.ProfilReserve6, d.ProfilReserve6);
  paar(p.PVSachsen, f.PVSachsen);
  paar(p.ProfilReserve8, d.ProfilReserve8);
  paar(p.Neuland, f.Neuland);
  paar(p.VWLEnthaltenWahl, f.VWLEnthaltenWahl);
  paar(p.ProfilReserve12, d.ProfilReserve12);
  paar(p.RVSatz, par.RVSatz);
  paar(p.AVSatz, par.AVSatz);
  paar(p.PVSatz, par.PVSatz);
  paar(p.KVSatz, f.KVSatz);
  paar(p.ProfilReserve18, d.ProfilReserve18);
  paar(p.EingetragenerFreibetrag, f.EingetragenerFreibetrag);
  paar(p.VWLGesamt, f.VWLGesamt);
  paar(p.VWLArbeitgeberAnteil, f.VWLArbeitgeberAnteil);
  paar(p.BesondereTabelle, f.BesondereTabelle);
  paar(p.ProfilReserve24, d.ProfilReserve24);
  paar(p.ErstattungKranken, f.ErstattungKranken);
  paar(p.FreiKVBeitrag, f.FreiKVBeitrag);
  paar(p.ProfilReserve27, d.ProfilReserve27);
  paar(p.Kommentartext, d.Kommentartext);
  // For array fields only element 0 is paired. The other elements are not touched by this list.
  paar(p.DruckUmfang[0], d.DruckUmfang[0]);
  paar(p.Alter64Erreicht, f.Alter64Erreicht);
  paar(p.Versorgungsbezuege, f.Versorgungsbezuege);
  paar(p.SVPflicht, f.SVPflicht);
  paar(p.Briefkopf1, d.Briefkopf1);
  paar(p.Briefkopf2, d.Briefkopf2);
  paar(p.ProfilReserve35, d.ProfilReserve35);
  paar(p.PrivatPVBeitrag, f.PrivatPVBeitrag);
  paar(p.ErstattungPflege, f.ErstattungPflege);
  paar(p.SteuerfreiAnteil, f.SteuerfreiAnteil);
  paar(p.SVBrutto, f.SVBrutto);
  paar(p.DVBeitrag, f.DVBeitrag);
  paar(p.GeldwerterVorteil, f.GeldwerterVorteil);
  paar(p.DVSchalter, f.DVSchalter);
  paar(p.KirchensteuersatzPauschal, f.KirchensteuersatzPauschal);
  paar(p.PauschKirchensteuerPflicht[0], f.PauschKirchensteuerPflicht[0]);
  paar(p.SteuerfreiName, f.SteuerfreiName);
  paar(p.AbzugName1, f.AbzugName1);
  paar(p.AbzugName2, f.AbzugName2);
  paar(p.BundeslandIndex, f.BundeslandIndex);
  paar(p.ImmerIndividuell, f.ImmerIndividuell);
  paar(p.DruckZusatzzeile, d.DruckZusatzzeile);
  paar(p.SVBruttoAbweichend, f.SVBruttoAbweichend);
  paar(p.AbzugName3, f.AbzugName3);
  paar(p.EinmalzahlungMonat, f.EinmalzahlungMonat);
  paar(p.SVTageBisher, f.SVTageBisher);
  paar(p.SVBruttoBisherKV, f.SVBruttoBisherKV);
  paar(p.SVBruttoBisherAV, f.SVBruttoBisherAV);
  paar(p.SVBruttoBisherRV, f.SVBruttoBisherRV);
  paar(p.VorjahresKVSatz[0], f.VorjahresKVSatz[0]);
  paar(p.EinmalzahlungenBisher, f.EinmalzahlungenBisher);
  paar(p.RechenMonat, f.RechenMonat);
  paar(p.Maerzklausel, f.Maerzklausel);
  paar(p.EinmalzahlungVariante, f.EinmalzahlungVariante);
  paar(p.KnappschaftVersichert, f.KnappschaftVersichert);
  paar(p.MinijobSteuerart, f.MinijobSteuerart);
  paar(p.MinijobAbgabenart, f.MinijobAbgabenart);
  paar(p.MinijobSchalter, f.MinijobSchalter);
  paar(p.BBGLaendergruppeKV, f.BBGLaendergruppeKV);
  paar(p.BBGLaendergruppeRV, f.BBGLaendergruppeRV);
  paar(p.BAVWeg, f.BAVWeg);
  paar(p.DVBegrenzungAn, f.DVBegrenzungAn);
  paar(p.GleitzoneAnwenden, f.GleitzoneAnwenden);
  paar(p.DVNeuesRecht, f.DVNeuesRecht);
  paar(p.SteuerFrei2Betrag, f.SteuerFrei2Betrag);
  paar(p.Steuerfrei3Betrag, f.Steuerfrei3Betrag);
  paar(p.ZusatzSchalter[0], z.merker.ZusatzSchalter[0]);
  paar(p.NurSteuerfreiKasse, f.NurSteuerfreiKasse);
  paar(p.NurSteuerfreiDV, f.NurSteuerfreiDV);
  paar(p.SVFrei3Betrag, f.SVFrei3Betrag);
  paar(p.SVFrei2Betrag, f.SVFrei2Betrag);
  paar(p.VersorgungsbeginnIndex, f.VersorgungsbeginnIndex);
  paar(p.GeburtsjahrIndex, f.GeburtsjahrIndex);
  paar(p.SonderVersorgungsbezug, f.SonderVersorgungsbezug);
  paar(p.ErsterVersorgungsbezug, f.ErsterVersorgungsbezug);
  paar(p.ProfilReserveWerteA, d.ProfilReserveWerteA);
  paar(p.ProfilReserveWerteB, d.ProfilReserveWerteB);
  paar(p.ProfilReserveR2Nr12, d.ProfilReserveR2Nr12);
  paar(p.ProfilReserveR2Nr13, d.ProfilReserveR2Nr13);
  paar(p.InsolvenzumlageBefreit, f.InsolvenzumlageBefreit);
  paar(p.FaktorKlasse4, f.FaktorKlasse4);
  paar(p.PrivatVersichert, f.PrivatVersichert);
  paar(p.PKVGesamtBeitrag, f.PKVGesamtBeitrag);
  paar(p.SVAbgeschaltet, z.merker.SVAbgeschaltet);
  paar(p.GleitzoneAltAktiv, f.GleitzoneAltAktiv);
  paar(p.KVZusatzSatz, f.KVZusatzSatz);
  paar(p.ProfilReserveR2Nr21, d.ProfilReserveR2Nr21);
  paar(p.VergleichName, d.VergleichName);
  paar(p.VergleichMerken, d.VergleichMerken);
  paar(p.VergleichUeberschrift, d.VergleichUeberschrift);
  paar(p.AltersrentenBezug, f.AltersrentenBezug);
  paar(p.ProfilWerteliste, d.ProfilWerteliste);
}

// A positive value gets a leading "+". Zero gets no sign, and a negative value keeps the minus of
// its own text. Then "%" is appended.
std::string PVPBeschriftung(float wert) { return (wert > 0 ? "+" : "") + vb::SingleText(wert) + "%"; }

}  // namespace

// Without a dialog service the warning is dropped. The open and save commands still return the
// same text in their result.
void ProfilMelden(RechnerKontext& k, const std::string& text, const std::string& titel) {
  if (k.dialoge == nullptr) return;
  k.dialoge->message({text, titel, MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
}


// The fields that go straight into their variables when the file is read.
void ProfilFelderUebernehmen(const Einkommensprofil& p, RechnerKontext& k) {
  LohnZustand& z = k.form.zustand();
  LohnFall& f = z.fall;
  RechnerDaten& d = k.daten;

  // Profile to state: each profile field is read as const and assigned to its variable.
  GemeinsameFelder(p, z, d, [](const auto& profilfeld, auto& feld) { feld = profilfeld; });
  // Only elements 0 and 1 are taken here. Element 2 is set by `ProfilAnwenden`.
  f.NettoBeAbzug[0] = p.NettoBeAbzug[0];
  f.NettoBeAbzug[1] = p.NettoBeAbzug[1];
  k.form.AbzugName3 = p.AbzugName3;  // the form keeps its own copy
  // The levy rates are variants in the profile and become plain numbers here. The caller keeps the
  // variants as read in `ProfilUmlagen`, so saving can write back their original form.
  f.BerufsgenossenschaftSatz = VariantZahl(p.BerufsgenossenschaftSatz);
  f.UmlageU1Satz = VariantZahl(p.UmlageU1Satz);
  f.UmlageU2Satz = VariantZahl(p.UmlageU2Satz);
  f.SteuerbruttoBisher = vb::CCur(static_cast<double>(p.SteuerbruttoBisher));
}

// `MODUL2.ZuletztDateienMerken`: the profile goes to the top of the recent
// files; the list is stored back whole.
void ZuletztDateienMerken(RechnerKontext& k) {
  // If the path is already first, nothing changes and nothing is written. A path found further
  // down is not removed. Example: with [A,B,C,D,E] and path C, the list becomes [C,A,B,C,D] and E
  // drops out.
  auto& liste = k.daten.ZuletztDateien;
  if (liste[0] == k.daten.DateiPfad) return;
  // The loop runs from the last slot down to 1, so each entry is copied before it is overwritten.
  // Running upward would copy entry 0 into every slot.
  for (std::size_t i = liste.size() - 1; i > 0; --i) liste[i] = liste[i - 1];
  liste[0] = k.daten.DateiPfad;
  // Without a writer callback the list changes in memory only.
  if (!k.schreiben) return;
  // All slots are written under keys "1", "2", … in section "Dateien", empty ones included.
  for (std::size_t i = 0; i < liste.size(); ++i) k.schreiben("Dateien", std::to_string(i + 1), liste[i]);
}

// The two readers apply in the start reader's order; the file menu's reader
// also keeps switched-off insurance off and restores the noted pension rate.
void ProfilAnwenden(const Einkommensprofil& p, RechnerKontext& k, ProfilLeser leser) {
  const bool dateimenue = leser == ProfilLeser::Dateimenue;
  const double brutto = p.Monatsbrutto.toDouble();
  LohnFormular& form = k.form;
  LohnZustand& z = form.zustand();
  LohnFall& f = z.fall;
  rules::JahresParameter& par = z.parameter;

  // The flag marks a load in progress for the whole method. It is cleared only after the full
  // calculation at the end.
  f.ProfilWirdGeladen = 1;
  // The same value is set again after `SteuerklasseAnwenden`, so the profile's value is the one
  // that stands.
  f.NettoBeAbzug[2] = p.NettoBeAbzug[2];
  f.SVAutomatik = p.SVAutomatik;
  f.Jahrescode = p.Jahrescode;
  par.SoliSatz = p.SoliSatz;
  FenstertitelSetzen(form);

  // A factor of 0 is shown as 1.000. The same rule is stored into the case further down.
  const double faktor = p.FaktorKlasse4 == 0 ? 1.0 : p.FaktorKlasse4;
  form.Faktorverf.setText(vb::Format(faktor, "0.000"));

  // A Pensionskasse before 2005: the part of the conversion above 4 % of the
  // pension ceiling is taxed at a flat rate.
  if (f.BAVWeg == 3 && f.Jahrescode < 105) {
    // Worked example: if 4 % of the ceiling gives g = 2400, a conversion of 3000 leaves an
    // overhang of 600. A conversion of 2000 leaves 0. `abs` makes the sign of the entry
    // irrelevant.
    const float a = std::abs(f.NettoBeAbzug[1]);
    const float g = static_cast<float>(
        vb::Int(0.04 * static_cast<double>(z.tabellen.BBGRente(f.Jahrescode, 0, f.KnappschaftVersichert))));
    f.PensionskasseUeberhang = a > g ? a - g : 0.0f;
  }

  // These rates come from the profile. They are held here so that a rate the profile holds at 0
  // can be forced back to 0 after the control and class steps below.
  const float pvSatz = par.PVSatz;
  const float avSatz = par.AVSatz;
  const float rvSatz = par.RVSatz;

  form.KVPLUSCmb.setText(vb::SingleText(f.KVZusatzSatz));
  form.Monatsgeber.setValue(f.RechenMonat);
  if (k.einstellungenVerborgenOeffnen) k.einstellungenVerborgenOeffnen();
  // The file menu's reader moves the file up the list only once it is applied.
  if (!dateimenue) ZuletztDateienMerken(k);

  // Example: deductions of 100 and 50, switch 1 with a contribution of 20, and a benefit in kind
  // of 30 give 100.
  z.ergebnis.ErgebnisSonstiges.Text =
      Geldtext(z, static_cast<double>(f.NettoBeAbzug[0] + f.NettoBeAbzug[1] -
                                      static_cast<float>(f.DVSchalter[0]) * f.DVBeitrag - f.GeldwerterVorteil));
  form.VorteilsGeld.setCaption(Geldtext(z, static_cast<double>(f.GeldwerterVorteil)));
  k.daten.ID = p.ProfilID;
  form.Monat.setCaption(p.MonatText);

  // Values of 2 or more become 1. Lower values stay.
  if (f.VWLEnthaltenWahl > 1) f.VWLEnthaltenWahl = 1;
  // Held so it can be put back after the class step below.
  const int immerIndividuell = f.ImmerIndividuell;

  // The care-insurance child code: 0 is childless in every period.
  const int code = p.PVKindercode;
  const int j = f.Jahrescode;
  // Year code 123 from month 7 on, or any later code. Code 123 in month 6 gives false, month 7
  // gives true, and 124 gives true in every month.
  const bool abJuli2023 = j > 123 || (j == 123 && f.RechenMonat >= 7);
  if (!abJuli2023) {
    form.PVP.setValue(code == 0 ? 1 : 0);
  } else if (code != 0) {
    form.PVP.setValue(0);
    // From July 2023 a code n above 0 selects n−1 in the children box. Example: code 3 shows "2".
    form.PflegeKinderCmb.setText(std::to_string(code - 1));
  } else {
    form.PVP.setValue(1);
  }
  if (dateimenue) {
    // the care boxes' own handlers show the surcharge
  } else if (abJuli2023) {
    // The start reader sets the surcharge from the child code. In 2023 before July the surcharge
    // is a fixed 0.35. Earlier years leave the surcharge unchanged.
    f.PVZuschlagAN = rules::PVKinderAnpassung(code);
    form.PVP.setCaption(PVPBeschriftung(f.PVZuschlagAN));
  } else if (j == 123) {
    f.PVZuschlagAN = 0.35f;
    form.PVP.setCaption("+0.35%");
  }

  if (f.FaktorKlasse4 == 0) f.FaktorKlasse4 = 1.0;
  form.Faktorverf.setText(vb::Format(f.FaktorKlasse4, "0.000"));

  // Only in year code 96 is the statutory care rate taken from the profile's rate.
  if (j == 96) f.PVSatzGesetzlich = pvSatz;
  // These case values are held because the control changes below can alter them. They are restored
  // before the class step.
  const float erstattungKranken = f.ErstattungKranken;
  const float kvSatz = f.KVSatz;
  const float freiKV = f.FreiKVBeitrag;
  const float privatPV = f.PrivatPVBeitrag;
  const float erstattungPflege = f.ErstattungPflege;
  // `ProfilUnbrauchbar` accepts −1 as a region, and it is treated as region 1 from here on.
  if (f.Neuland == -1) f.Neuland = 1;
  // Only 0 and 1 select an entry; any other value leaves the selection as it is.
  if (f.BesondereTabelle == 0 || f.BesondereTabelle == 1) form.VorPausch.select(f.BesondereTabelle);

  // The gross: on the two bars up to their end, else as a direct entry.
  if (brutto <= rules::kHoechstesMonatsbruttoMitCent) {
    BruttoAufBalken(form, brutto);
  } else {
    f.BruttoMonat = brutto;
    z.ergebnis.ErgebnisBrutto.Text = Geldtext(z, brutto);
  }
  form.SonstFreiBetrag.setCaption(GeldtextGanz(z, static_cast<double>(f.EingetragenerFreibetrag)));
  if (f.VWLArbeitgeberAnteil > 0) {
    k.daten.VLSichtbar = true;
    const std::string anteil = vb::Format(static_cast<double>(f.VWLArbeitgeberAnteil), "Fixed");
    // With the "included" choice set, the share is shown followed by "+". Otherwise it is shown in
    // parentheses.
    z.ansicht.VL = f.VWLEnthaltenWahl != 0 ? anteil + "+" : "(" + anteil + ")";
  } else {
    k.daten.VLSichtbar = false;
    z.ansicht.VL.clear();
  }
  z.ansicht.VermLeistu = Geldtext(z, static_cast<double>(f.VWLGesamt));
  const float kinder = f.KinderfreibetragZahl;
  // Children count in halves. Example: 1.5 selects entry 3. Above 4.0, entry 9 is selected and the
  // extra box shows the count, e.g. 5.5 as "5.5".
  if (2 * kinder <= 8) {
    form.Kinder.select(vb::CInt(static_cast<double>(kinder) * 2));
  } else {
    form.Kinder.select(9);
    form.MehrKind.setVisible(true);
    form.MehrKind.setText(vb::Format(static_cast<double>(kinder), "#0.0"));
  }

  // Year code 92 selects option 0 and 126 selects option 34, the range `ProfilUnbrauchbar` allows.
  form.Option3D1.select(j - 92);

  f.KVSatz = kvSatz;
  if (dateimenue) {
    form.KVPLUSCmb.setText(vb::SingleText(p.KVZusatzSatz));
    // The slider holds the health rate times ten. Example: 14.6 gives 146.
    form.HBildlauf1.setValue(vb::CInt(static_cast<double>(f.KVSatz * 10.0f)));
  }
  if (rvSatz == 0) par.RVSatz = 0;
  if (avSatz == 0) par.AVSatz = 0;
  if (pvSatz == 0) {
    par.PVSatz = 0;
    // In year code 96 a care rate of 0 in the profile takes the statutory rate from the table.
    if (j == 96) f.PVSatzGesetzlich = z.tabellen.PVSatz(96);
  }
  f.ErstattungKranken = erstattungKranken;
  f.FreiKVBeitrag = freiKV;
  f.PrivatPVBeitrag = privatPV;
  f.ErstattungPflege = erstattungPflege;

  form.SteuerklasseAnwenden();
  // Bremen and Saarland levy the employee's chamber contribution.
  if (f.Neuland == 0 && (f.BundeslandIndex == 3 || f.BundeslandIndex == 9)) {
    // The three chamber values come from the settings' defaults. Every other state and region gets
    // 0.
    f.KammerbeitragSatz = k.einstellungen.KammerbeitragVorgabe[0];
    f.KammerbeitragAb = k.einstellungen.KammerbeitragVorgabe[1];
    f.KammerbeitragMax = k.einstellungen.KammerbeitragMaxVorgabe;
  } else {
    f.KammerbeitragSatz = 0;
    f.KammerbeitragAb = 0;
    f.KammerbeitragMax = 0;
  }

  f.ImmerIndividuell = immerIndividuell;
  f.NettoBeAbzug[2] = p.NettoBeAbzug[2];

  // The mode is applied to the form before the rate is set. The caption shows the rate times 100,
  // e.g. 0.2 as "20 %".
  f.KonstanterSteuersatzModus = p.KonstanterSteuersatzModus;
  form.SteuersatzModusAnwenden();
  f.KonstanterSteuersatz = p.KonstanterSteuersatz;
  form.Anfangsfeld.setCaption(vb::SingleText(f.KonstanterSteuersatz * 100) + " %");
  form.OhnSol.setValue(p.OhneSoli);

  par.GeringGrenze = p.GeringGrenze;
  par.PauschSteuerSatz = static_cast<std::int16_t>(p.PauschSteuerSatz);
  // The current values go in as `bisher`, so a region other than 0 or 1 keeps them.
  const Mindestkirchensteuer mindest =
      Kirchenminipassung(f.Neuland, f.BundeslandIndex, f.Jahrescode, {f.Mindestkirchensteuer, f.MindestkirchensteuerAlt});
  f.Mindestkirchensteuer = mindest.Mindestkirchensteuer;
  f.MindestkirchensteuerAlt = mindest.MindestkirchensteuerAlt;

  // The slider and month are set again after the class step.
  form.HBildlauf1.setValue(vb::CInt(static_cast<double>(f.KVSatz * 10.0f)));
  form.Monatsgeber.setValue(f.RechenMonat);
  PKVZuschussAktualisieren(z);

  if (dateimenue) {
    // The file menu's reader restores the pension rate whatever its value. The unemployment and
    // care rates are restored only where they are 0.
    par.RVSatz = rvSatz;
    if (avSatz == 0) par.AVSatz = 0;
    if (pvSatz == 0) par.PVSatz = 0;
    // Insurance switched off stays off: no health rate, no add-on or care box.
    if (z.merker.SVAbgeschaltet == 2) {
      f.KVSatz = 0;
      form.HBildlauf1.setValue(0);
      form.KVPLUSCmb.setVisible(false);
      form.PVP.setVisible(false);
    }
    // The year switch keeps a rate the profile holds at 0 switched off.
    if (par.AVSatz == 0) f.AVPflichtig = 0;
    if (par.PVSatz == 0) f.PVRVPflichtig[0] = 0;
    if (par.RVSatz == 0) f.PVRVPflichtig[2] = 0;
  }

  // The flags are cleared only after the full calculation, so the load itself does not count as an
  // unsaved change.
  form.Gesamtberechnung();
  f.DatenGeaendert = 0;
  f.ProfilWirdGeladen = 0;
}


// Why the program cannot compute with the profile's period or class.
bool ProfilUnbrauchbar(const Einkommensprofil& p) {
  // A file is refused when any of these lies outside its range. The allowed ranges are: year code
  // 92–126, month 1–12, class 1–6, region −1 to 1, Knappschaft 0–1 and child code 0–6.
  return p.Jahrescode < 92 || p.Jahrescode > 126 || p.RechenMonat < 1 || p.RechenMonat > 12 ||
         p.AktSteuerklasse < 1 || p.AktSteuerklasse > 6 || p.Neuland < -1 || p.Neuland > 1 ||
         p.KnappschaftVersichert < 0 || p.KnappschaftVersichert > 1 || p.PVKindercode < 0 || p.PVKindercode > 6;
}

void ZuletztDateienVergessen(RechnerKontext& k) {
  // Every slot is emptied. With a writer callback, each key is written empty too.
  for (std::string& eintrag : k.daten.ZuletztDateien) eintrag.clear();
  if (!k.schreiben) return;
  for (std::size_t i = 0; i < k.daten.ZuletztDateien.size(); ++i) k.schreiben("Dateien", std::to_string(i + 1), "");
}

Einkommensprofil ProfilAusZustand(RechnerKontext& k) {
  // State to profile. Fields not set here keep the defaults of `Einkommensprofil`.
  const LohnZustand& z = k.form.zustand();
  const LohnFall& f = z.fall;
  const rules::JahresParameter& par = z.parameter;
  const RechnerDaten& d = k.daten;
  Einkommensprofil p;

  GemeinsameFelder(p, z, d, [](auto& profilfeld, const auto& feld) { profilfeld = feld; });
  p.Monatsbrutto = vb::CCur(f.BruttoMonat);
  p.BBGRente = par.BBGRente;
  p.BBGKranken = par.BBGKranken;
  p.GeringGrenze = par.GeringGrenze;
  p.ProfilID = d.ID;
  p.NettoBeAbzug = f.NettoBeAbzug;
  p.MonatText = z.merker.MonatText;
  p.Jahrescode = f.Jahrescode;
  p.SoliSatz = par.SoliSatz;
  p.SVAutomatik = f.SVAutomatik;
  p.KonstanterSteuersatzModus = f.KonstanterSteuersatzModus;
  // The levy rates keep the form they were read in while their value stands.
  const auto umlage = [](const VariantWert& gelesen, double wert) {
    // The variant as read is kept only if it is not empty and its number still equals the rate,
    // compared exactly. Example: text "1,5" read and the rate still 1.5 keeps the text. A rate
    // changed to 2 is stored as the number 2.
    if (gelesen.art != VariantWert::Art::Leer && VariantZahl(gelesen) == wert) return gelesen;
    return VariantWert::Zahl(wert);
  };
  p.BerufsgenossenschaftSatz = umlage(d.ProfilUmlagen[0], f.BerufsgenossenschaftSatz);
  p.UmlageU1Satz = umlage(d.ProfilUmlagen[1], f.UmlageU1Satz);
  p.UmlageU2Satz = umlage(d.ProfilUmlagen[2], f.UmlageU2Satz);
  p.SteuerbruttoBisher = static_cast<float>(f.SteuerbruttoBisher.toDouble());
  p.PauschSteuerSatz = par.PauschSteuerSatz;
  p.KonstanterSteuersatz = f.KonstanterSteuersatz;
  p.OhneSoli = z.merker.OhneSoli;
  p.PVKindercode = f.PVKindercode;
  // Every saved profile carries the current format marker.
  p.Formatkennung = std::string(fall::kProfilFormatkennung);
  p.KammerbeitragSatz = f.KammerbeitragSatz;
  return p;
}

ProfilBefehlErgebnis ProfilSpeichern(RechnerKontext& k, const std::string& pfad) {
  const fall::Einkommensprofil profil = ProfilAusZustand(k);
  // Characters the profile's code page lacks would be stored as "?": the
  // user hears which boxes that concerns first, and the profile is saved
  // that way only when they say so.
  if (const auto texte = fall::NichtSpeicherbareTexte(profil); !texte.empty()) {
    std::string liste;
    for (const fall::NichtSpeicherbarerText& t : texte)
      liste += "\n" + fall::ProfilFeldname(t.satz, t.nr) + ": \"" + t.text + "\"";
    const MessageRequest frage{
        "Diese Angaben enthalten Zeichen, die eine Einkommens-Profildatei nicht speichern kann:" + liste +
            "\nDiese Zeichen würden als \"?\" gespeichert. Soll das Einkommens-Profil trotzdem so gespeichert "
            "werden?",
        "Datei speichern", MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No};
    // Without a dialog service, or with any answer but Yes, nothing is written. The result is
    // false with an empty text.
    if (k.dialoge == nullptr || k.dialoge->message(frage) != MessageAnswer::Yes) return {false, {}};
  }
  const FileResult r = fall::ProfilSchreiben(pfad, profil);
  if (!r) {
    // The writer's own error is used if it gives one. Otherwise a text naming the path is used.
    std::string text = r.error.empty() ? "Die Datei \"" + pfad + "\" konnte nicht gespeichert werden." : r.error;
    text += "\nDas Einkommens-Profil ist nicht gespeichert.";
    ProfilMelden(k, text, "Datei speichern");
    return {false, std::move(text)};
  }
  // The path, the changed flag and the recent list change only after a successful write.
  k.daten.DateiPfad = pfad;
  k.form.fall().DatenGeaendert = 0;
  ZuletztDateienMerken(k);
  return {true, {}};
}

namespace {

constexpr const char* kAltesFormat =
    "Die Datei, die Sie jetzt laden, ist in einem alten Format.\rBitte prüfen Sie die Werte nach, da die Version "
    "34.00 des Programms\nDaten ergänzt, die in dem älteren Dateiformat nicht gespeichert wurden!\n\nWenn Sie die "
    "Datei speichern, wird Sie im neuen Dateiformat gespeichert!";

void Hinweis(RechnerKontext& k, const std::string& text, const std::string& titel) {
  if (k.dialoge == nullptr) return;
  k.dialoge->message({text, titel, MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
}

// A snapshot of the case and the file data, so that a failed load can be rolled back.
struct Sicherung {
  Einkommensprofil profil;
  std::string DateiPfad, DateiTitel, Datenordner;
  std::array<std::string, 5> ZuletztDateien;
  std::array<VariantWert, 3> ProfilUmlagen;
  bool SpeichernAktiv;
  int DatenGeaendert;
};

Sicherung Sichern(RechnerKontext& k) {
  // The values follow the order of the members of `Sicherung`.
  return {ProfilAusZustand(k), k.daten.DateiPfad, k.form.DateiTitel, k.daten.Datenordner, k.daten.ZuletztDateien,
          k.daten.ProfilUmlagen, k.daten.SpeichernAktiv, k.form.fall().DatenGeaendert};
}

void Zuruecklegen(RechnerKontext& k, const Sicherung& s) {
  // Replays the load steps in the same order as `ProfilOeffnen`, using the snapshot profile. The
  // file data is then put back over what those steps set. The changed flag comes last because
  // `ProfilAnwenden` clears it.
  EingabenZuruecksetzen(k);
  ProfilFelderUebernehmen(s.profil, k);
  k.daten.ProfilUmlagen = s.ProfilUmlagen;
  ProfilAnwenden(s.profil, k, ProfilLeser::Dateimenue);
  k.daten.DateiPfad = s.DateiPfad;
  k.form.DateiTitel = s.DateiTitel;
  k.daten.Datenordner = s.Datenordner;
  k.daten.ZuletztDateien = s.ZuletztDateien;
  k.daten.SpeichernAktiv = s.SpeichernAktiv;
  FenstertitelSetzen(k.form);
  k.form.fall().DatenGeaendert = s.DatenGeaendert;
}

}  // namespace

ProfilBefehlErgebnis ProfilOeffnen(RechnerKontext& k, const std::string& pfad) {
  LohnFormular& form = k.form;
  LohnFall& f = form.fall();
  const std::filesystem::path datei(pfad);
  const std::string titel = datei.filename().string();

  // Read whole first: a file that cannot be read changes nothing.
  const FileContent inhalt = readFile(datei);
  if (inhalt.status != FileContent::Status::Read) {
    const std::string text = inhalt.error + " Das Einkommens-Profil wurde nicht gelesen.";
    ProfilMelden(k, text, "Datei öffnen");
    return {false, text};
  }
  // The first pass reads against an empty profile and only decides whether the file can be used.
  // Nothing in the case has changed yet.
  const fall::ProfilGelesen pruefung = fall::ProfilAusText(inhalt.bytes, titel, Einkommensprofil{});
  if (pruefung.zuKurz) {
    // Too short even for the oldest layout: the program tried the two longer
    // older layouts (a notice each), then gave up and reset the case.
    Hinweis(k, kAltesFormat, "Dateiformat");
    Hinweis(k, kAltesFormat, "Dateiformat");
    const std::string text =
        "Kann Datei nicht öffnen (Fehler 62)! Datenformat veraltet! Setze Werte zurück!\nBitte Daten im aktuellen "
        "Format neu speichern!";
    ProfilMelden(k, text, "Abbruch");
    // Only this early failure resets the case. The other early failures leave it untouched.
    f.ProfilWirdGeladen = 1;
    EingabenZuruecksetzen(k);
    f.DatenGeaendert = 0;
    f.ProfilWirdGeladen = 0;
    form.Gesamtberechnung();
    return {false, text};
  }
  if (!pruefung.gelesen()) {
    ProfilMelden(k, pruefung.meldung, "Datei öffnen");
    return {false, pruefung.meldung};
  }

  // Taken before the reset, so a failure while applying can restore the case as it was.
  const Sicherung vorher = Sichern(k);
  f.ProfilWirdGeladen = 1;
  EingabenZuruecksetzen(k);
  // The fields an older layout lacks keep the values of the reset.
  fall::ProfilGelesen gelesen = fall::ProfilAusText(inhalt.bytes, titel, ProfilAusZustand(k));
  Einkommensprofil& p = *gelesen.profil;

  const bool alt59 = gelesen.layout == fall::ProfilLayout::Alt59;
  if (alt59) {
    // A profile of 1998, without the fields from the year on.
    p.KnappschaftVersichert = 0;
    p.Jahrescode = 98;
    if (p.BesondereTabelle == 0) p.SVPflicht = 1;
  }
  // A gross text longer than 12 characters or an out-of-range field stops the load here. The case
  // stays reset and the snapshot is not restored.
  if (utf8::length(gelesen.ProfilBrutto.text) > 12 || ProfilUnbrauchbar(p)) {
    const std::string text =
        "Kann Datei nicht öffnen! Daten korrupt! Setze Werte zurück!\nBitte Daten im aktuellen Format neu speichern!";
    ProfilMelden(k, text, "Abbruch");
    f.DatenGeaendert = 0;
    f.ProfilWirdGeladen = 0;
    form.Gesamtberechnung();
    return {false, text};
  }
  if (alt59) {
    // The notice of each of the two longer layouts tried first.
    Hinweis(k, kAltesFormat, "Dateiformat");
    Hinweis(k, kAltesFormat, "Dateiformat");
  } else if (p.BAVWeg >= 1 && vb::Val(p.Formatkennung) == 0) {
    Hinweis(k, "Sie haben eine Datei mit veraltetem Format geladen,\rBitte prüfen Sie die BAV-Angaben auf Schlüssigkeit!",
            "Achtung!");
  }

  k.daten.DateiPfad = pfad;
  form.DateiTitel = titel;
  // The folder is kept with a trailing "/".
  k.daten.Datenordner = datei.parent_path().string() + "/";
  // Any `std::exception` while applying rolls back to the snapshot. If the rollback throws as
  // well, the case starts new.
  try {
    ProfilFelderUebernehmen(p, k);
    k.daten.ProfilUmlagen = {p.BerufsgenossenschaftSatz, p.UmlageU1Satz, p.UmlageU2Satz};
    ProfilAnwenden(p, k, ProfilLeser::Dateimenue);
  } catch (const std::exception& fehler) {
    try {
      Zuruecklegen(k, vorher);
    } catch (const std::exception&) {
      Neu(k);
    }
    f.ProfilWirdGeladen = 0;
    std::string text = "Die Werte der Datei \"" + titel + "\" konnten nicht übernommen werden (" + fehler.what() +
                       "). Es gelten die Werte von vorher.";
    ProfilMelden(k, text, "Datei öffnen");
    return {false, std::move(text)};
  }
  // On success the file moves to the top of the recent list and the load does not count as a
  // change.
  k.daten.SpeichernAktiv = true;
  ZuletztDateienMerken(k);
  f.DatenGeaendert = 0;
  f.ProfilWirdGeladen = 0;
  return {true, {}};
}

}  // namespace mv::engine
