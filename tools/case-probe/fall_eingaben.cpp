/*
 * Translates a stored calculation case plus the loaded settings into the full input set of the
 * calculation driver. Case indices become codes and values such as year code, month, tax class and
 * rates. The land supplies the church-tax and chamber values, and the case's own switches replace
 * the module settings. Module entries are stored as entered. BausteinsummenRechnen then derives
 * the module sums from the filled case, settings and module state, so it must run after all of
 * them. Last, the labels and boxes in e.cafe are set from the case.
 */
#include "fall_eingaben.h"

#include "fall_bausteine.h"

#include <algorithm>

#include "rules/eingaberegeln.h"
#include "platform/number_text.h"
#include "rules/regelstand.h"
#include "rules/tarif.h"
#include "rules/sv_tabellen.h"

namespace mv::caseprobe {

namespace {

// The amount behind a box text of the case ("1.234,50 €" or "1234,5").
std::string Zahltext(const std::string& feldtext) {
  // Any text BetragAusFeldtext reads, with or without thousands dots or a euro sign, comes back in
  // the single form of the "0.00" pattern.
  return vb::Format(fall::BetragAusFeldtext(feldtext), "0.00");
}

float ZusatzSteuerfreiMonat(int jahrescode) {
  // Year codes below 118 use a flat 150 per month. From 118 on, the value is the pension ceiling
  // from tables filled for month 1, times 0.48, rounded to a whole number through the "0" format,
  // parsed back, then divided by 12. A ceiling of 90000 gives 43200, then 3600 per month. A failed
  // parse gives 0.
  if (jahrescode < 118) return 150;
  rules::SVTabellen t;
  rules::SVTabellenFuellen(t, 1);
  const double jahr = static_cast<double>(t.BBGRente(jahrescode, 0, 0)) * 0.48;
  return static_cast<float>(vb::ParseGerman(vb::Format(jahr, "0")).value_or(0)) / 12;
}

}  // namespace

driver::TreiberEingaben FallNachTreiber(const fall::Berechnungsfall& c, const fall::Einstellungen& s) {
  driver::TreiberEingaben e;
  fall::FallZustand& f = e.fall;
  // Year codes count from 109, so index 5 gives 114. With no month chosen (index -1), month 1 is
  // used.
  const int jahr = 109 + c.FallJahrIndex;
  const int monat = c.FallMonatIndex >= 0 ? c.FallMonatIndex + 1 : 1;
  f.EingabeJahrMonat = {jahr, monat};
  e.regeln.RechenMonat = monat;
  e.regeln.EURStattZeichen = s.EURStattZeichen;

  f.FallSteuerklasse = c.FallSteuerklasseIndex + 1;
  // The tax-class index steps by one and the child index by a half: index 3 gives class 4 and 1.5
  // child allowances. A tax factor of zero or below becomes 1.0.
  f.Kinderfreibetraege = static_cast<float>(c.FallKinderfreibetragIndex) / 2;
  f.StFaktor = c.StFaktor > 0 ? c.StFaktor : 1.0;
  f.StFreibetragMonat = fall::BetragAusFeldtext(c.FallFreibetragText);
  f.Kirchensteuerpflicht = c.FallKirchensteuer;
  f.KirchensteuerpflichtBausteine = c.FallKirchensteuer;
  const rules::KirchenLandwerte land = rules::KirchenwerteLand(c.Neuland, c.BundeslandIndex, jahr);
  f.KirchensteuerSatz = land.KirchensteuerSatz;
  f.KirchensteuersatzPauschalLand = land.KirchensteuersatzPauschal;
  e.regeln.KappungSatz = land.KappungSatz;
  e.regeln.Mindestkirchensteuer = land.Mindestkirchensteuer;
  e.fall.MindestkirchensteuerAlt = land.MindestkirchensteuerAlt;
  // Chamber contributions are taken from the settings only for a land that has them. Otherwise
  // e.regeln keeps the values it already had.
  if (land.Kammerbeitrag) {
    e.regeln.KammerbeitragSatz = s.KammerbeitragVorgabe[0];
    e.regeln.KammerbeitragAb = s.KammerbeitragVorgabe[1];
    e.regeln.KammerbeitragMax = s.KammerbeitragMaxVorgabe;
  }

  // Care: code 0 is childless; from July 2023 the children under 25 count.
  f.PVZuschlagPflicht = {c.PVKinderKennung == 0 ? 1 : 0, c.Neuland == 1 && c.BundeslandIndex == 3 ? 2 : 1};
  f.PVKinderZahl = rules::KinderabhaengigePflege(jahr, monat) ? std::max(0, c.PVKinderKennung - 1) : 0;
  // A year and month without their own general rate take the rate of the last known year code.
  f.KVAllgSatz = rules::KVAllgSatzNachJahrwahl(jahr, monat).value_or(rules::KVAllgemeinerSatzImJahr(rules::kLetzterJahrescode));
  f.KVZusatzbeitrag = c.KVZusatzbeitrag;
  f.KVZusatzbeitragAktuell = c.KVZusatzbeitrag;
  f.PKVPrivat = c.FallKVIndividuell == 0 ? 0 : c.PKVPrivat;
  f.PKVPVGesamt = c.PKVPVGesamt;
  f.ImmerIndividuellWahl = c.FallKVImmer;
  f.SVAutomatikWahl = c.FallKVIndividuell == 1 ? 0 : 3;
  f.Beschaeftigtenstatus[0] = c.FallStatusIndex;
  f.BundeslandWahl = c.BundeslandIndex;
  f.LandgruppeWahl = c.Neuland;
  e.verdienst.Check4 = c.FallKVIndividuell;
  e.verdienst.Erstatt = Zahltext(c.FallPKVErstattText);
  e.verdienst.FreiBeitrag = Zahltext(c.FallPKVGesamtText);
  e.verdienst.FreiPflege = Zahltext(c.FallPPVGesamtText);
  e.verdienst.ErstPflege = Zahltext(c.FallPPVErstattText);

  f.Basisentgelt = c.FallBasisEntgelt.value_or(Currency());
  f.TarifEntgelt = c.TarifEntgelt;
  f.ZuschlagSteuerpflichtig = c.ZuschlagSteuerpflichtig;
  f.ZuschlagPauschal = c.ZuschlagPauschal;
  f.ZuschlagSteuerfrei = c.ZuschlagSteuerfrei;
  f.ZuschlagPauschalAGTraegt = c.ZuschlagPauschalAGTraegt;
  for (std::size_t i = 0; i < 2; ++i)
    f.ZuschlagPauschalSatz[i] = 0.15f + 0.05f * static_cast<float>(c.ZuschlagPauschSatz[i]);
  f.SonstigeBeAbzuege = c.SonstigeBeAbzuege;
  f.GeldwerterVorteilEingabe = c.GeldwerterVorteilEingabe;
  f.VWLGesamtEingabe = c.FallVWLGesamt.value_or(Currency());
  f.VWLAGAnteilEingabe = c.FallVWLAG.value_or(Currency());
  f.BAValtWeg = c.BAValtWeg;
  f.BAValtGesamt = c.BAValtGesamt;
  f.BAValtAGZuschuss = c.BAValtAGZuschuss;
  f.PauschsteuerDurchAN[0] = c.FallAGPauschsteuer == 1 ? 0 : 1;
  f.ZusatzSteuerfreiMonat = ZusatzSteuerfreiMonat(jahr);
  f.GleitzoneAlt = c.GleitzoneAlt;
  f.GleitAufstocken = c.GleitAufstocken;

  fall::Einstellungen& st = e.einstellungen;
  st.WarenZus = c.WarenZus;
  st.GarageZus = c.GarageZus;
  st.KiBetreuZus = c.KiBetreuZus;
  st.WerkzeugZus = c.WerkzeugZus;
  st.HandyZus = c.HandyZus;
  st.InternetZus = c.InternetZus;
  st.EntfernZus = c.EntfernZus;
  st.WerbeZus = c.WerbeZus;
  st.StromZus = c.StromZus;
  st.EssenSachZus = c.EssenSachZus;
  st.EssenPauZus = c.EssenPauZus;
  // Values above 1 are turned into 0.
  st.VerpflMehrZus = c.VerpflMehrZus > 1 ? 0 : c.VerpflMehrZus;
  st.GsGfTabelle = s.GsGfTabelle;
  st.PKircheVoll = c.PKircheVoll;
  // A case without its own name for module 4 keeps the name from the settings.
  st.Baustein4Name = c.Baustein4Name.empty() ? s.Baustein4Name : c.Baustein4Name;
  st.TageEssen = c.TageEssen;
  st.AGHonorar = c.AGHonorar;
  st.AGBaustein = c.AGBaustein;
  st.AGHonMA = c.AGHonMA;
  st.AGMitarbeiter = c.AGMitarbeiter;
  st.EssScheckServ = c.EssScheckServ;
  st.ScheckProzente = c.ScheckProzente;
  st.AGHonDigiEM = c.AGHonDigiEM;
  st.DigiEMGebuehr = c.DigiEMGebuehr;
  st.CardKosten = c.CardKosten;
  st.CardKostenwert = c.CardKostenwert;
  st.BGzeigen = c.BGzeigen;
  st.BGSatz = c.BGSatz;

  fall::BausteinZustand& b = e.bausteine;
  f.EntgeltumwandlungAktiv = c.EntgeltumwandlungAktiv;
  f.VWLInBAV = c.VWLInBAV;
  f.AGZuschussAktiv = c.AGZuschussAktiv;
  b.AGZuschussProzent = c.AGZuschussProzent;
  // Values above 3 are capped at 3. The same capped value later picks the entry of Combo3.
  e.programm.BAVDurchfuehrungsweg = std::min(c.BAVDurchfuehrungsweg, 3);
  f.BKVAktiv = c.BKVAktiv;
  f.BKVVerrechnungsArt = c.BKVVerrechnungsArt;
  f.BKVPauschalProzent = c.BKVPauschalProzent;
  f.BKVAGBeitrag = c.BKVAGBeitrag;
  b.BKVANBeitrag = c.BKVGesamtbeitrag - c.BKVAGBeitrag;
  b.KTGAktiv = c.KTGAktiv;
  b.ALVAktiv = c.ALVAktiv;
  b.KTGAGAnteil = c.KTGAGAnteil;
  b.KTGANAnteil = c.KTGANAnteil;
  b.ALVAGAnteil = c.ALVAGAnteil;
  b.ALVANAnteil = c.ALVANAnteil;
  b.WertkontoAN = c.WertkontoAN;
  b.WertkontoAG = c.WertkontoAG;
  b.Lohnerhoehung = c.Lohnerhoehung;
  b.FixBarlohnminderung = c.FixBarlohnminderung;
  f.GKVZusatzNeuJa = c.GKVZusatzNeuJa;
  f.GKVZusatzNeu = c.GKVZusatzNeu;

  // Module values as entered; the window's recalculation takes the rest.
  b.Warengutschein = c.Warengutschein;
  b.Kinderbetreuung = c.Kinderbetreuung;
  b.Werkzeuggeld = c.Werkzeuggeld;
  b.Handykosten = c.Handykosten;
  b.Internetpauschale = c.Internetpauschale;
  b.HaushaltBetragEingabe = c.HaushaltBetragEingabe;
  f.HaushaltsstromName = c.HaushaltsstromName;
  f.GruppenunfallBetrag = c.GruppenunfallBetrag;
  f.JobticketModus = c.JobticketModus;
  b.EssenScheckAktiv = c.EssenScheckAktiv;
  f.EssenArt = c.EssenArt;
  b.DigitaleEssensmarke = c.DigitaleEssensmarke;
  b.VerpflFreiAktiv = c.VerpflFreiAktiv;
  b.VerpflPauschalAktiv = c.VerpflPauschalAktiv;
  b.VerpflTageFrei = c.VerpflTageFrei;
  b.VerpflTagePauschal = c.VerpflTagePauschal;
  // Must come after everything above, since it reads the case, settings and module values set here
  // and writes the sums back into e.bausteine.
  BausteinsummenRechnen(c, e);
  const Currency vwlAN = f.VWLGesamtEingabe - f.VWLAGAnteilEingabe;

  driver::Cafefelder& cafe = e.cafe;
  cafe.EntfPauChk = {c.EntfernungAGPauschal, c.EntfernungANPauschal};
  // Labels are replaced only when the case carries a name; otherwise the field is left as it was.
  // The other-module label gets a trailing colon.
  if (!c.Warengutscheinname.empty()) cafe.SachLbl[0] = c.Warengutscheinname;
  cafe.SachLbl[8] = st.Baustein4Name;
  if (!c.SonstBausteinName.empty()) cafe.SonstBauTxt = c.SonstBausteinName + ":";
  cafe.Text5 = c.FallAGZuschussText;
  // The employee share of VWL is the total less the employer part, written with the "0.00"
  // pattern.
  cafe.Text4 = vb::Format(vwlAN, "0.00");
  cafe.Combo3ListIndex = e.programm.BAVDurchfuehrungsweg;
  return e;
}

}  // namespace mv::caseprobe
