// The income profile named on the command line: reading and applying.
#include "engine/profil_kommandozeile.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/lauf_beitraege.h"
#include "engine/lauf_zahlen.h"
#include "engine/pauschbetraege.h"
#include "fall/einkommensprofil.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "rules/beitraege.h"

namespace mv::engine {

namespace {

using fall::Einkommensprofil;
using fall::VariantWert;

constexpr const char* kNeuSpeichern = "Bitte Daten im aktuellen Format neu speichern!";

bool EnthaeltEin(const std::string& dateiname) {
  std::string klein = dateiname;
  std::transform(klein.begin(), klein.end(), klein.begin(), [](unsigned char c) { return std::tolower(c); });
  return klein.find(".ein") != std::string::npos;
}

double VariantZahl(const VariantWert& w) {
  if (w.art == VariantWert::Art::Zahl) return w.zahl;
  if (w.art == VariantWert::Art::Text) return vb::ParseGerman(w.text).value_or(0);
  return 0;
}

void Melden(RechnerKontext& k, const std::string& text, const std::string& titel) {
  if (k.dialoge == nullptr) return;
  k.dialoge->message({text, titel, MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
}

// The fields that go straight into their variables when the file is read.
void FelderUebernehmen(const Einkommensprofil& p, RechnerKontext& k) {
  LohnZustand& z = k.form.zustand();
  LohnFall& f = z.fall;
  rules::JahresParameter& par = z.parameter;
  RechnerDaten& d = k.daten;

  f.KinderfreibetragZahl = p.KinderfreibetragZahl;
  f.AktSteuerklasse = p.AktSteuerklasse;
  f.KirchensteuerHebesatz = p.KirchensteuerHebesatz;
  f.KappungSatz = p.KappungSatz;
  d.ProfilReserve6 = p.ProfilReserve6;
  f.PVSachsen = p.PVSachsen;
  d.ProfilReserve8 = p.ProfilReserve8;
  f.Neuland = p.Neuland;
  f.VWLEnthaltenWahl = p.VWLEnthaltenWahl;
  d.ProfilReserve12 = p.ProfilReserve12;
  par.RVSatz = p.RVSatz;
  par.AVSatz = p.AVSatz;
  par.PVSatz = p.PVSatz;
  f.KVSatz = p.KVSatz;
  d.ProfilReserve18 = p.ProfilReserve18;
  f.EingetragenerFreibetrag = p.EingetragenerFreibetrag;
  f.VWLGesamt = p.VWLGesamt;
  f.VWLArbeitgeberAnteil = p.VWLArbeitgeberAnteil;
  f.BesondereTabelle = p.BesondereTabelle;
  d.ProfilReserve24 = p.ProfilReserve24;
  f.ErstattungKranken = p.ErstattungKranken;
  f.FreiKVBeitrag = p.FreiKVBeitrag;
  d.ProfilReserve27 = p.ProfilReserve27;
  d.Kommentartext = p.Kommentartext;
  d.DruckUmfang[0] = p.DruckUmfang[0];
  f.Alter64Erreicht = p.Alter64Erreicht;
  f.Versorgungsbezuege = p.Versorgungsbezuege;
  f.SVPflicht = p.SVPflicht;
  d.Briefkopf1 = p.Briefkopf1;
  d.Briefkopf2 = p.Briefkopf2;
  d.ProfilReserve35 = p.ProfilReserve35;
  f.PrivatPVBeitrag = p.PrivatPVBeitrag;
  f.ErstattungPflege = p.ErstattungPflege;
  f.SteuerfreiAnteil = p.SteuerfreiAnteil;
  f.SVBrutto = p.SVBrutto;
  f.DVBeitrag = p.DVBeitrag;
  f.GeldwerterVorteil = p.GeldwerterVorteil;
  f.DVSchalter = p.DVSchalter;
  f.KirchensteuersatzPauschal = p.KirchensteuersatzPauschal;
  f.NettoBeAbzug[0] = p.NettoBeAbzug[0];
  f.NettoBeAbzug[1] = p.NettoBeAbzug[1];
  f.PauschKirchensteuerPflicht[0] = p.PauschKirchensteuerPflicht[0];
  f.SteuerfreiName = p.SteuerfreiName;
  f.AbzugName1 = p.AbzugName1;
  f.AbzugName2 = p.AbzugName2;
  f.BundeslandIndex = p.BundeslandIndex;
  f.ImmerIndividuell = p.ImmerIndividuell;
  d.DruckZusatzzeile = p.DruckZusatzzeile;
  f.SVBruttoAbweichend = p.SVBruttoAbweichend;
  f.AbzugName3 = p.AbzugName3;
  k.form.AbzugName3 = p.AbzugName3;
  f.EinmalzahlungMonat = p.EinmalzahlungMonat;
  f.BerufsgenossenschaftSatz = VariantZahl(p.BerufsgenossenschaftSatz);
  f.UmlageU1Satz = VariantZahl(p.UmlageU1Satz);
  f.UmlageU2Satz = VariantZahl(p.UmlageU2Satz);
  f.SVTageBisher = p.SVTageBisher;
  f.SVBruttoBisherKV = p.SVBruttoBisherKV;
  f.SVBruttoBisherAV = p.SVBruttoBisherAV;
  f.SVBruttoBisherRV = p.SVBruttoBisherRV;
  f.VorjahresKVSatz[0] = p.VorjahresKVSatz[0];
  f.SteuerbruttoBisher = vb::CCur(static_cast<double>(p.SteuerbruttoBisher));
  f.EinmalzahlungenBisher = p.EinmalzahlungenBisher;
  f.RechenMonat = p.RechenMonat;
  f.Maerzklausel = p.Maerzklausel;
  f.EinmalzahlungVariante = p.EinmalzahlungVariante;
  f.KnappschaftVersichert = p.KnappschaftVersichert;
  f.MinijobSteuerart = p.MinijobSteuerart;
  f.MinijobAbgabenart = p.MinijobAbgabenart;
  f.MinijobSchalter = p.MinijobSchalter;
  f.BBGLaendergruppeKV = p.BBGLaendergruppeKV;
  f.BBGLaendergruppeRV = p.BBGLaendergruppeRV;
  f.BAVWeg = p.BAVWeg;
  f.DVBegrenzungAn = p.DVBegrenzungAn;
  f.GleitzoneAnwenden = p.GleitzoneAnwenden;
  f.DVNeuesRecht = p.DVNeuesRecht;
  f.SteuerFrei2Betrag = p.SteuerFrei2Betrag;
  f.Steuerfrei3Betrag = p.Steuerfrei3Betrag;
  z.merker.ZusatzSchalter[0] = p.ZusatzSchalter[0];
  f.NurSteuerfreiKasse = p.NurSteuerfreiKasse;
  f.NurSteuerfreiDV = p.NurSteuerfreiDV;
  f.SVFrei3Betrag = p.SVFrei3Betrag;
  f.SVFrei2Betrag = p.SVFrei2Betrag;

  f.VersorgungsbeginnIndex = p.VersorgungsbeginnIndex;
  f.GeburtsjahrIndex = p.GeburtsjahrIndex;
  f.SonderVersorgungsbezug = p.SonderVersorgungsbezug;
  f.ErsterVersorgungsbezug = p.ErsterVersorgungsbezug;
  d.ProfilReserveWerteA = p.ProfilReserveWerteA;
  d.ProfilReserveWerteB = p.ProfilReserveWerteB;
  d.ProfilReserveR2Nr12 = p.ProfilReserveR2Nr12;
  d.ProfilReserveR2Nr13 = p.ProfilReserveR2Nr13;
  f.InsolvenzumlageBefreit = p.InsolvenzumlageBefreit;
  f.FaktorKlasse4 = p.FaktorKlasse4;
  f.PrivatVersichert = p.PrivatVersichert;
  f.PKVGesamtBeitrag = p.PKVGesamtBeitrag;
  z.merker.SVAbgeschaltet = p.SVAbgeschaltet;
  f.GleitzoneAltAktiv = p.GleitzoneAltAktiv;
  f.KVZusatzSatz = p.KVZusatzSatz;
  d.ProfilReserveR2Nr21 = p.ProfilReserveR2Nr21;
  d.VergleichName = p.VergleichName;
  d.VergleichMerken = p.VergleichMerken;
  d.VergleichUeberschrift = p.VergleichUeberschrift;
  f.AltersrentenBezug = p.AltersrentenBezug;
}

// `MODUL2.ZuletztDateienMerken`: the profile goes to the top of the recent
// files; the list is stored back whole.
void ZuletztDateienMerken(RechnerKontext& k) {
  auto& liste = k.daten.ZuletztDateien;
  if (liste[0] == k.daten.DateiPfad) return;
  for (std::size_t i = liste.size() - 1; i > 0; --i) liste[i] = liste[i - 1];
  liste[0] = k.daten.DateiPfad;
  if (!k.schreiben) return;
  for (std::size_t i = 0; i < liste.size(); ++i) k.schreiben("Dateien", std::to_string(i + 1), liste[i]);
}

std::string PVPBeschriftung(float wert) { return (wert > 0 ? "+" : "") + vb::SingleText(wert) + "%"; }

// Applies what was read, through the controls, in the start reader's order.
void Anwenden(const Einkommensprofil& p, RechnerKontext& k, double brutto) {
  LohnFormular& form = k.form;
  LohnZustand& z = form.zustand();
  LohnFall& f = z.fall;
  rules::JahresParameter& par = z.parameter;

  f.ProfilWirdGeladen = 1;
  f.NettoBeAbzug[2] = p.NettoBeAbzug[2];
  f.SVAutomatik = p.SVAutomatik;
  f.Jahrescode = p.Jahrescode;
  par.SoliSatz = p.SoliSatz;
  FenstertitelSetzen(form);

  const double faktor = p.FaktorKlasse4 == 0 ? 1.0 : p.FaktorKlasse4;
  form.Faktorverf.setText(vb::Format(faktor, "0.000"));

  // A Pensionskasse before 2005: the part of the conversion above 4 % of the
  // pension ceiling is taxed at a flat rate.
  if (f.BAVWeg == 3 && f.Jahrescode < 105) {
    const float a = std::abs(f.NettoBeAbzug[1]);
    const float g = static_cast<float>(
        vb::Int(0.04 * static_cast<double>(z.tabellen.BBGRente(f.Jahrescode, 0, f.KnappschaftVersichert))));
    f.PensionskasseUeberhang = a > g ? a - g : 0.0f;
  }

  const float pvSatz = par.PVSatz;
  const float avSatz = par.AVSatz;
  const float rvSatz = par.RVSatz;

  form.KVPLUSCmb.setText(vb::SingleText(f.KVZusatzSatz));
  form.Monatsgeber.setValue(f.RechenMonat);
  if (k.einstellungenVerborgenOeffnen) k.einstellungenVerborgenOeffnen();
  ZuletztDateienMerken(k);

  z.ergebnis.ErgebnisSonstiges.Text =
      Geldtext(z, static_cast<double>(f.NettoBeAbzug[0] + f.NettoBeAbzug[1] -
                                      static_cast<float>(f.DVSchalter[0]) * f.DVBeitrag - f.GeldwerterVorteil));
  form.VorteilsGeld.setCaption(Geldtext(z, static_cast<double>(f.GeldwerterVorteil)));
  k.daten.ID = p.ProfilID;
  form.Monat.setCaption(p.MonatText);

  if (f.VWLEnthaltenWahl > 1) f.VWLEnthaltenWahl = 1;
  const int immerIndividuell = f.ImmerIndividuell;

  // The care-insurance child code: 0 is childless in every period.
  const int code = p.PVKindercode;
  const int j = f.Jahrescode;
  const bool abJuli2023 = j > 123 || (j == 123 && f.RechenMonat >= 7);
  if (!abJuli2023) {
    form.PVP.setValue(code == 0 ? 1 : 0);
  } else if (code != 0) {
    form.PVP.setValue(0);
    form.PflegeKinderCmb.setText(std::to_string(code - 1));
  } else {
    form.PVP.setValue(1);
  }
  if (abJuli2023) {
    f.PVZuschlagAN = rules::PVKinderAnpassung(code);
    form.PVP.setCaption(PVPBeschriftung(f.PVZuschlagAN));
  } else if (j == 123) {
    f.PVZuschlagAN = 0.35f;
    form.PVP.setCaption("+0.35%");
  }

  if (f.FaktorKlasse4 == 0) f.FaktorKlasse4 = 1.0;
  form.Faktorverf.setText(vb::Format(f.FaktorKlasse4, "0.000"));

  if (j == 96) f.PVSatzGesetzlich = pvSatz;
  const float erstattungKranken = f.ErstattungKranken;
  const float kvSatz = f.KVSatz;
  const float freiKV = f.FreiKVBeitrag;
  const float privatPV = f.PrivatPVBeitrag;
  const float erstattungPflege = f.ErstattungPflege;
  if (f.Neuland == -1) f.Neuland = 1;
  if (f.BesondereTabelle == 0 || f.BesondereTabelle == 1) form.VorPausch.select(f.BesondereTabelle);

  // The gross: on the two bars up to their end, else as a direct entry.
  if (brutto <= 30000.99) {
    const double ganz = vb::Int(brutto);
    const int hundertstel = vb::CInt((brutto - ganz) * 100);
    form.GeldEingabe.setValue(static_cast<int>(ganz));
    form.PfgEingabe.setValue(hundertstel);
  } else {
    f.BruttoMonat = brutto;
    z.ergebnis.ErgebnisBrutto.Text = Geldtext(z, brutto);
  }
  form.SonstFreiBetrag.setCaption(GeldtextGanz(z, static_cast<double>(f.EingetragenerFreibetrag)));
  if (f.VWLArbeitgeberAnteil > 0) {
    k.daten.VLSichtbar = true;
    const std::string anteil = vb::Format(static_cast<double>(f.VWLArbeitgeberAnteil), "Fixed");
    z.ansicht.VL = f.VWLEnthaltenWahl != 0 ? anteil + "+" : "(" + anteil + ")";
  } else {
    k.daten.VLSichtbar = false;
    z.ansicht.VL.clear();
  }
  z.ansicht.VermLeistu = Geldtext(z, static_cast<double>(f.VWLGesamt));
  const float kinder = f.KinderfreibetragZahl;
  if (2 * kinder <= 8) {
    form.Kinder.select(vb::CInt(static_cast<double>(kinder) * 2));
  } else {
    form.Kinder.select(9);
    form.MehrKind.setVisible(true);
    form.MehrKind.setText(vb::Format(static_cast<double>(kinder), "#0.0"));
  }

  form.Option3D1.select(j - 92);

  f.KVSatz = kvSatz;
  if (rvSatz == 0) par.RVSatz = 0;
  if (avSatz == 0) par.AVSatz = 0;
  if (pvSatz == 0) {
    par.PVSatz = 0;
    if (j == 96) f.PVSatzGesetzlich = z.tabellen.PVSatz(96);
  }
  f.ErstattungKranken = erstattungKranken;
  f.FreiKVBeitrag = freiKV;
  f.PrivatPVBeitrag = privatPV;
  f.ErstattungPflege = erstattungPflege;

  form.SteuerklasseAnwenden();
  // Bremen and Saarland levy the employee's chamber contribution.
  if (f.Neuland == 0 && (f.BundeslandIndex == 3 || f.BundeslandIndex == 9)) {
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

  f.KonstanterSteuersatzModus = p.KonstanterSteuersatzModus;
  form.SteuersatzModusAnwenden();
  f.KonstanterSteuersatz = p.KonstanterSteuersatz;
  form.Anfangsfeld.setCaption(vb::SingleText(f.KonstanterSteuersatz * 100) + " %");
  form.OhnSol.setValue(p.OhneSoli);

  par.GeringGrenze = p.GeringGrenze;
  par.PauschSteuerSatz = static_cast<std::int16_t>(p.PauschSteuerSatz);
  const Mindestkirchensteuer mindest =
      Kirchenminipassung(f.Neuland, f.BundeslandIndex, f.Jahrescode, {f.Mindestkirchensteuer, f.MindestkirchensteuerAlt});
  f.Mindestkirchensteuer = mindest.Mindestkirchensteuer;
  f.MindestkirchensteuerAlt = mindest.MindestkirchensteuerAlt;

  form.HBildlauf1.setValue(vb::CInt(static_cast<double>(f.KVSatz * 10.0f)));
  form.Monatsgeber.setValue(f.RechenMonat);
  PKVZuschussAktualisieren(z);

  form.Gesamtberechnung();
  f.DatenGeaendert = 0;
  f.ProfilWirdGeladen = 0;
}

// Why the program cannot compute with the profile's period or class.
bool Unbrauchbar(const Einkommensprofil& p) {
  return p.Jahrescode < 92 || p.Jahrescode > 126 || p.RechenMonat < 1 || p.RechenMonat > 12 ||
         p.AktSteuerklasse < 1 || p.AktSteuerklasse > 6 || p.Neuland < -1 || p.Neuland > 1 ||
         p.KnappschaftVersichert < 0 || p.KnappschaftVersichert > 1 || p.PVKindercode < 0 || p.PVKindercode > 6;
}

void BeschaedigtZuruecksetzen(RechnerKontext& k, const std::string& text) {
  Melden(k, text, "Abbruch");
  EingabenZuruecksetzen(k);
  k.form.fall().DatenGeaendert = 0;
  k.form.fall().ProfilWirdGeladen = 0;
}

}  // namespace

std::optional<std::string> StartDateiAusKommandozeile(const std::vector<std::string>& argumente) {
  std::size_t i = 0;
  if (!argumente.empty() && (argumente[0] == "/N" || argumente[0] == "/n")) i = 1;
  if (i >= argumente.size()) return std::nullopt;
  std::string pfad = argumente[i];
  if (pfad.size() >= 2 && pfad.front() == '"' && pfad.back() == '"') pfad = pfad.substr(1, pfad.size() - 2);
  if (pfad.empty()) return std::nullopt;
  return pfad;
}

std::string LangerName(const std::string& pfad) {
  std::error_code fehler;
  const std::filesystem::path absolut = std::filesystem::absolute(pfad, fehler);
  return fehler ? pfad : absolut.string();
}

StartProfilErgebnis StartProfilLaden(RechnerKontext& k, const std::string& startDatei) {
  LohnFormular& form = k.form;
  LohnFall& f = form.fall();
  form.DateiTitel.clear();
  f.DatenGeaendert = 0;
  Neu(k);

  const std::filesystem::path pfad(startDatei);
  const std::string titel = pfad.filename().string();
  if (!EnthaeltEin(titel)) return {};

  f.ProfilWirdGeladen = 1;
  const fall::ProfilGelesen gelesen = fall::ProfilLesen(pfad, Einkommensprofil{});
  if (!gelesen.gelesen() || gelesen.layout != fall::ProfilLayout::Aktuell) {
    f.ProfilWirdGeladen = 0;
    std::string text = gelesen.gelesen() ? "Die Datei \"" + titel +
                                               "\" ist in einem älteren Format gespeichert; beim Programmstart werden nur "
                                               "Einkommens-Profile im aktuellen Format gelesen."
                                         : gelesen.meldung;
    Melden(k, text, "Datei öffnen");
    return {false, std::move(text)};
  }

  const Einkommensprofil& p = *gelesen.profil;
  if (utf8::length(gelesen.ProfilBrutto.text) > 12) {
    std::string text = "Kann Datei nicht öffnen! Daten korrupt! Brutto eingelesen mit " + gelesen.ProfilBrutto.text +
                       ". Setze Werte zurück!\n" + kNeuSpeichern;
    BeschaedigtZuruecksetzen(k, text);
    return {false, std::move(text)};
  }
  if (Unbrauchbar(p)) {
    std::string text = "Kann Datei nicht öffnen! Daten korrupt! Jahr, Monat oder Steuerklasse sind ungültig. "
                       "Setze Werte zurück!\n" + std::string(kNeuSpeichern);
    BeschaedigtZuruecksetzen(k, text);
    return {false, std::move(text)};
  }

  k.daten.DateiPfad = startDatei;
  form.DateiTitel = titel;
  k.daten.Datenordner = pfad.parent_path().string() + "/";
  k.daten.SpeichernAktiv = true;
  FelderUebernehmen(p, k);
  try {
    Anwenden(p, k, p.Monatsbrutto.toDouble());
  } catch (const std::exception& fehler) {
    f.ProfilWirdGeladen = 0;
    std::string text = "Die Werte der Datei \"" + titel + "\" konnten nicht vollständig übernommen werden (" +
                       fehler.what() + ").";
    Melden(k, text, "Datei öffnen");
    return {false, std::move(text)};
  }
  return {true, {}};
}

}  // namespace mv::engine
