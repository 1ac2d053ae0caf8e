#include "app/treiber_bindung.h"

#include "mainwindow/verdienst.h"
#include "modules/cafe.h"

namespace mv::app {

driver::TreiberEingaben TreiberEingabenAus(const fall::GemeinsamerZustand& z,
                                           const modules::BausteinZustand& b, const fall::FallNebenwerte& n,
                                           mainwindow::Verdienst& verdienst, modules::Cafe& cafe) {
  driver::TreiberEingaben e;
  const fall::FallZustand& c = z.fall;
  const fall::RegelWerte& r = z.regeln;
  const fall::Einstellungen& s = z.einstellungen;

  driver::Fallwerte& f = e.fall;
  // The month of the input window is the month chosen for the calculation.
  f.EingabeJahrMonat = {c.EingabeJahrMonat[0], r.RechenMonat};
  f.RechenMonat = r.RechenMonat;
  f.EURStattZeichen = r.EURStattZeichen;
  // The tax class the hand-over checked and took over.
  f.SteuerklasseEingabe = c.FallSteuerklasse;
  f.Kinderfreibetraege = c.Kinderfreibetraege;
  f.StFaktor = c.StFaktor;
  f.StFreibetragMonat = c.StFreibetragMonat;
  f.Kirchensteuerpflicht = c.Kirchensteuerpflicht;
  f.KirchensteuerSatz = c.KirchensteuerSatz;
  f.KirchensteuerpflichtBausteine = c.KirchensteuerpflichtBausteine;
  f.KirchensteuersatzPauschalLand = c.KirchensteuersatzPauschalLand;
  f.PVZuschlagPflicht = c.PVZuschlagPflicht;
  f.PVKinderZahl = c.PVKinderZahl;
  f.KVAllgSatz = c.KVAllgSatz;
  f.KVZusatzbeitragAktuell = c.KVZusatzbeitragAktuell;
  f.KVZusatzbeitrag = c.KVZusatzbeitrag;
  f.PKVPrivat = c.PKVPrivat;
  f.PKVPVGesamt = c.PKVPVGesamt;
  f.ImmerIndividuellWahl = c.ImmerIndividuellWahl;
  f.SVAutomatikWahl = c.SVAutomatikWahl;
  f.Beschaeftigtenstatus = c.Beschaeftigtenstatus[0];
  f.KnappschaftVersichert = c.KnappschaftVersichert;
  f.BundeslandWahl = c.BundeslandWahl;
  f.LandgruppeWahl = c.LandgruppeWahl;
  f.Basisentgelt = c.Basisentgelt;
  f.TarifEntgelt = c.TarifEntgelt;
  f.ZuschlagSteuerpflichtig = c.ZuschlagSteuerpflichtig;
  f.ZuschlagPauschal = c.ZuschlagPauschal;
  f.ZuschlagSteuerfrei = c.ZuschlagSteuerfrei;
  f.ZuschlagPauschalAGTraegt = c.ZuschlagPauschalAGTraegt;
  f.ZuschlagPauschalSatz = c.ZuschlagPauschalSatz;
  f.SonstigeBeAbzuege = c.SonstigeBeAbzuege;
  f.GeldwerterVorteilEingabe = c.GeldwerterVorteilEingabe;
  f.VWLGesamtEingabe = c.VWLGesamtEingabe;
  f.VWLAGAnteilEingabe = c.VWLAGAnteilEingabe;
  f.BAValtWeg = c.BAValtWeg;
  f.BAValtGesamt = c.BAValtGesamt;
  f.BAValtAGZuschuss = c.BAValtAGZuschuss;
  f.PauschsteuerDurchAN = c.PauschsteuerDurchAN[0];
  f.ZusatzSteuerfreiMonat = c.ZusatzSteuerfreiMonat;

  driver::Regelwerte& rw = e.regeln;
  rw.KappungSatz = r.KappungSatz;
  rw.Mindestkirchensteuer = r.Mindestkirchensteuer;
  rw.MindestkirchensteuerAlt = c.MindestkirchensteuerAlt;
  rw.KammerbeitragSatz = r.KammerbeitragSatz;
  rw.KammerbeitragAb = r.KammerbeitragAb;
  rw.KammerbeitragMax = r.KammerbeitragMax;
  rw.ErstattungKranken = r.ErstattungKranken;
  rw.FreiKVBeitrag = r.FreiKVBeitrag;
  rw.ErstattungPflege = r.ErstattungPflege;
  rw.PrivatPVBeitrag = r.PrivatPVBeitrag;

  driver::Verdienstfelder& v = e.verdienst;
  v.Check4 = verdienst.Check4.value();
  v.Erstatt = verdienst.Erstatt.text();
  v.FreiBeitrag = verdienst.FreiBeitrag.text();
  v.FreiPflege = verdienst.FreiPflege.text();
  v.ErstPflege = verdienst.ErstPflege.text();

  driver::Einstellungswerte& st = e.einstellungen;
  st.WarenZus = s.WarenZus;
  st.GarageZus = s.GarageZus;
  st.KiBetreuZus = s.KiBetreuZus;
  st.WerkzeugZus = s.WerkzeugZus;
  st.HandyZus = s.HandyZus;
  st.InternetZus = s.InternetZus;
  st.EntfernZus = s.EntfernZus;
  st.WerbeZus = s.WerbeZus;
  st.StromZus = s.StromZus;
  st.EssenSachZus = s.EssenSachZus;
  st.EssenPauZus = s.EssenPauZus;
  st.VerpflMehrZus = s.VerpflMehrZus;
  st.GsGfTabelle = s.GsGfTabelle;
  st.GleitzoneAlt = c.GleitzoneAlt;
  st.GleitAufstocken = c.GleitAufstocken;
  st.PKircheVoll = s.PKircheVoll;
  st.Baustein4Name = s.Baustein4Name;
  st.TageEssen = s.TageEssen;
  st.AGHonorar = s.AGHonorar;
  st.AGBaustein = s.AGBaustein;
  st.AGHonMA = s.AGHonMA;
  st.AGMitarbeiter = s.AGMitarbeiter;
  st.EssScheckServ = s.EssScheckServ;
  st.ScheckProzente = s.ScheckProzente;
  st.AGHonDigiEM = s.AGHonDigiEM;
  st.DigiEMGebuehr = s.DigiEMGebuehr;
  st.CardKosten = s.CardKosten;
  st.CardKostenwert = s.CardKostenwert;
  st.BGzeigen = s.BGzeigen;
  st.BGSatz = s.BGSatz;

  driver::Bausteinwerte& bw = e.bausteine;
  bw.EntgeltumwandlungAktiv = c.EntgeltumwandlungAktiv;
  bw.VWLInBAV = c.VWLInBAV;
  bw.AGZuschussAktiv = c.AGZuschussAktiv;
  bw.AGZuschussFix = c.AGZuschussFix;
  bw.AGZuschussProzent = b.AGZuschussProzent;
  bw.AGZuschussProzentFall = n.AGZuschussProzentFall;
  bw.BAVDurchfuehrungsweg = z.programm.BAVDurchfuehrungsweg;
  bw.BAVANBetrag = b.BAVANBetrag;
  bw.BAVAGBetrag = b.BAVAGBetrag;
  bw.BKVAktiv = c.BKVAktiv;
  bw.BKVVerrechnungsArt = c.BKVVerrechnungsArt;
  bw.BKVPauschalProzent = c.BKVPauschalProzent;
  bw.BKVAGBeitrag = c.BKVAGBeitrag;
  bw.BKVANBeitrag = b.BKVANBeitrag;
  bw.KTGAktiv = b.KTGAktiv;
  bw.ALVAktiv = b.ALVAktiv;
  bw.KTGAGAnteil = b.KTGAGAnteil;
  bw.KTGANAnteil = b.KTGANAnteil;
  bw.ALVAGAnteil = b.ALVAGAnteil;
  bw.ALVANAnteil = b.ALVANAnteil;
  bw.WertkontoAN = b.WertkontoAN;
  bw.WertkontoAG = b.WertkontoAG;
  bw.WertkontoSVAG = b.WertkontoSVAG;
  bw.Lohnerhoehung = b.Lohnerhoehung;
  bw.FixBarlohnminderung = b.FixBarlohnminderung;
  bw.GKVZusatzNeuJa = c.GKVZusatzNeuJa;
  bw.GKVZusatzNeu = c.GKVZusatzNeu;
  bw.Warengutschein = b.Warengutschein;
  bw.WarenGutscheinWert = b.WarenGutscheinWert;
  bw.GaragenBetrag = b.GaragenBetrag;
  bw.Kinderbetreuung = b.Kinderbetreuung;
  bw.Werkzeuggeld = b.Werkzeuggeld;
  bw.WerkzeugBetrag = b.WerkzeugBetrag;
  bw.WerkzeuggeldGemerkt = b.WerkzeuggeldGemerkt;
  bw.Handykosten = b.Handykosten;
  bw.Internetpauschale = b.Internetpauschale;
  bw.InternetBetrag = b.InternetBetrag;
  bw.JobticketModus = c.JobticketModus;
  bw.Entfernungsgeld = b.Entfernungsgeld;
  bw.EntfernungAGPauschal = b.EntfernungAGPauschal;
  bw.EntfernungANPauschal = b.EntfernungANPauschal;
  bw.SonstBausteinBetrag = b.SonstBausteinBetrag;
  bw.HaushaltBetrag = b.HaushaltBetrag;
  bw.HaushaltBetragEingabe = b.HaushaltBetragEingabe;
  bw.HaushaltsstromName = c.HaushaltsstromName;
  bw.GruppenunfallBetrag = c.GruppenunfallBetrag;
  bw.EssenScheckAktiv = b.EssenScheckAktiv;
  bw.EssenArt = c.EssenArt;
  bw.DigitaleEssensmarke = b.DigitaleEssensmarke;
  bw.EssSachbezANSach = b.EssSachbezANSach;
  bw.EssenScheckUmwandlung = b.EssenScheckUmwandlung;
  bw.Esspauschumw = b.Esspauschumw;
  bw.EssenPauschANAnteil = b.EssenPauschANAnteil;
  bw.EssenPauschBasis = b.EssenPauschBasis;
  bw.VerpflFreiAktiv = b.VerpflFreiAktiv;
  bw.VerpflPauschalAktiv = b.VerpflPauschalAktiv;
  bw.VerpflTageFrei = b.VerpflTageFrei;
  bw.VerpflTagePauschal = b.VerpflTagePauschal;
  bw.VerPflFreiGeld = b.VerPflFreiGeld;
  bw.VerPflPauGeld = b.VerPflPauGeld;
  bw.BausteinSumme = b.BausteinSumme;
  bw.ProzBarlohnminderung = b.ProzBarlohnminderung;
  bw.PauschsteuerAN = b.PauschsteuerAN;
  bw.PauschsteuerAG = b.PauschsteuerAG;

  driver::Cafefelder& cf = e.cafe;
  cf.EntfPauChk = {cafe.EntfPauChk[0].value(), cafe.EntfPauChk[1].value()};
  for (std::size_t i = 0; i < cf.SachLbl.size(); ++i) cf.SachLbl[i] = cafe.SachLbl[i].caption();
  cf.SonstBauTxt = cafe.SonstBauTxt.text();
  cf.Text5 = cafe.Text5.text();
  cf.Text4 = cafe.Text4.text();
  cf.Combo3ListIndex = cafe.Combo3.listIndex();
  e.Datenordner = z.programm.Datenordner;
  return e;
}

void TreiberWerteZurueck(const driver::TreiberEingaben& e, fall::GemeinsamerZustand& z,
                         modules::BausteinZustand& b, fall::FallNebenwerte& n) {
  // The prologue: who bears the commuting flat tax, the fixed subsidy, the
  // tool allowance the statements read.
  b.EntfernungAGPauschal = e.bausteine.EntfernungAGPauschal;
  b.EntfernungANPauschal = e.bausteine.EntfernungANPauschal;
  z.fall.AGZuschussFix = e.bausteine.AGZuschussFix;
  b.WerkzeuggeldGemerkt = e.bausteine.WerkzeuggeldGemerkt;
  n.AGZuschussProzentFall = e.bausteine.AGZuschussProzentFall;
  // The end of a run: the insurer's add-on rate and the data folder as restored.
  z.fall.KVZusatzbeitrag = e.fall.KVZusatzbeitrag;
  z.programm.Datenordner = e.Datenordner;
}

}  // namespace mv::app
