/*
 * Gathers everything the statements print into one Nachweisdaten value. FenstertexteAus first
 * copies the captions and texts of the benefit-module window, plus the route of the existing
 * company pension, into a Fenstertexte. NachweisdatenSammeln then reads the results window's
 * shared state, the module state passed in, the case, module and settings copies held in q.lauf,
 * the run's results and those texts. Every source is taken by const reference, so building the
 * value changes nothing and it can be dropped unprinted.
 */
#include "printouts/nachweis_sammeln.h"

#include "modules/cafe.h"

namespace mv::printouts {

Fenstertexte FenstertexteAus(const modules::Cafe& cafe, const std::string& verdienstCombo3) {
  Fenstertexte t;
  // The loop is bounded by the target array, so exactly its 14 captions are copied in order.
  for (std::size_t i = 0; i < t.SachLbl.size(); ++i) t.SachLbl[i] = cafe.SachLbl[i].caption();
  t.GutscheinTxT = cafe.GutscheinTxT.text();
  t.SonstHaushalt = cafe.SonstHaushalt.text();
  t.SonstBauTxt = cafe.SonstBauTxt.text();
  t.CafeCombo3 = cafe.Combo3.text();
  t.VerdienstCombo3 = verdienstCombo3;
  return t;
}

Nachweisdaten NachweisdatenSammeln(const Nachweisquellen& q) {
  // The short aliases name the sources. fz, e and b are window-side state, lf, lb and le the
  // copies in q.lauf, and er the run's results. Each field below takes its value from whichever of
  // them the line names.
  const results::ErgebnisForm& w = q.fenster;
  const fall::GemeinsamerZustand& z = w.Zustand();
  const fall::FallZustand& fz = z.fall;
  const fall::Einstellungen& e = z.einstellungen;
  const fall::BausteinZustand& b = q.bausteine;
  const fall::FallZustand& lf = q.lauf.fall;
  const fall::BausteinZustand& lb = q.lauf.bausteine;
  const driver::Ergebnisse& er = q.ergebnisse;

  Nachweisdaten d;
  Rahmendaten& r = d.rahmen;
  r.AGFirma = fz.AGFirma;
  r.Beratungsdatum = fz.Beratungsdatum;
  r.Heute = q.heute;
  r.LogoPfad = w.LogoPfad;
  // The logo counts as loaded only with a path and a positive aspect ratio. LogoFeld divides by
  // that ratio, and a ratio of 0 would give a box with no height.
  r.LogoGeladen = !w.LogoPfad.empty() && w.Werte().LogoSeitenverhaeltnis > 0;
  r.Logodruck = e.Logodruck;
  r.Logomax = e.Logomax;
  r.LogoSeitenverhaeltnis = w.Werte().LogoSeitenverhaeltnis;
  r.AbrechnungsMonatName = fz.AbrechnungsMonatName;
  // The input year is the run's first entry of its year-and-month pair.
  r.EingabeJahr = lf.EingabeJahrMonat[0];
  r.AnredeText = fz.AnredeText;
  r.ANVorname = fz.ANVorname;
  r.ANName = fz.ANName;
  r.KundeGeburtsdatum = fz.KundeGeburtsdatum;
  r.ANPersNr = fz.ANPersNr;
  r.FallSteuerklasse = lf.FallSteuerklasse;
  r.Kinderfreibetraege = lf.Kinderfreibetraege;
  r.StFaktor = lf.StFaktor;
  // A case without church tax gets rate 0 here, whatever rate the run holds.
  r.KirchensteuerHebesatz = lf.Kirchensteuerpflicht != 0 ? lf.KirchensteuerSatz : 0.0f;
  r.StFreibetragMonat = lf.StFreibetragMonat;
  r.PKVPrivat = lf.PKVPrivat;
  r.GKVZusatzNeuJa = lf.GKVZusatzNeuJa;
  r.KVZusatzbeitragAktuell = lf.KVZusatzbeitragAktuell;
  r.GKVZusatzNeu = lf.GKVZusatzNeu;
  r.KVZusatzbeitrag = lf.KVZusatzbeitrag;
  r.KleinText = e.KleinText;
  r.Fussabstand = e.Fussabstand;
  r.FensterDateiText = z.programm.FensterDateiText;
  r.version = DieseVersion();
  // The currency display combines the window's year code with the run's choice of "EUR" instead of
  // the sign.
  r.waehrung = rules::Waehrungsanzeige{z.regeln.Jahrescode, q.lauf.regeln.EURStattZeichen};

  for (std::size_t i = 0; i < static_cast<std::size_t>(kTabellenzeilen); ++i) {
    d.Label2[i] = w.Label2[i].caption();
    d.Label5[i] = w.Label5[i].caption();
  }
  // The view flag and the two headline figures come from the values the results window holds.
  d.AnsichtTag = w.AnsichtTag();
  d.NettoPlusMonat = w.Werte().NettoPlusMonat;
  d.PersonalkostenAenderung = w.Werte().PersonalkostenAenderung;

  // These values were kept by the result run rather than entered; the block from SVBrutto on holds
  // the inputs of the pass Nachher.
  d.KammerbeitragVorher = er.KammerbeitragVorher;
  d.KammerbeitragNachher = er.KammerbeitragNachher;
  d.EssenschecksGenutzt = er.EssenschecksGenutzt;
  d.GutscheinKartenKosten = er.GutscheinKartenKosten;
  d.BGBeitragVorher = er.BGBeitragVorher;
  d.BGBeitragNachher = er.BGBeitragNachher;
  d.BAValtPauschsteuerAG = er.BAValtPauschsteuerAG;
  d.ZuschlagPauschsteuerAG = er.ZuschlagPauschsteuerAG;
  d.SVBrutto = er.PassNachher.SVBrutto;
  d.RVSatz = er.PassNachher.RVSatz;
  d.AVSatz = er.PassNachher.AVSatz;
  d.PVSatz = er.PassNachher.PVSatz;
  d.KVZusatzbeitragLauf = er.PassNachher.KVZusatzbeitrag;
  d.BBGKranken = er.PassNachher.BBGKranken;
  d.BBGRente = er.PassNachher.BBGRente;
  d.KirchensteuersatzPauschal = er.KirchensteuersatzPauschal;

  // The year code comes from the window's rules, while the month computed comes from the run's
  // rules.
  d.Jahrescode = z.regeln.Jahrescode;
  d.RechenMonat = q.lauf.regeln.RechenMonat;
  d.Basisentgelt = lf.Basisentgelt;
  d.ZuschlagSteuerpflichtig = lf.ZuschlagSteuerpflichtig;
  d.ZuschlagPauschal = lf.ZuschlagPauschal;
  d.ZuschlagSteuerfrei = lf.ZuschlagSteuerfrei;
  d.GeldwerterVorteilEingabe = lf.GeldwerterVorteilEingabe;
  d.VWLGesamtEingabe = lf.VWLGesamtEingabe;
  d.VWLAGAnteilEingabe = lf.VWLAGAnteilEingabe;
  d.BAValtGesamt = lf.BAValtGesamt;
  d.BAValtAGZuschuss = lf.BAValtAGZuschuss;
  d.SonstigeBeAbzuege = lf.SonstigeBeAbzuege;
  d.LandgruppeWahl = lf.LandgruppeWahl;
  d.BundeslandIndex = fz.BundeslandIndex;
  d.KVAllgSatz = lf.KVAllgSatz;
  // Index 0 takes the first entry of these per-entry arrays, the same one the input year reads.
  d.PVZuschlagPflicht = lf.PVZuschlagPflicht[0];
  d.Beschaeftigtenstatus = lf.Beschaeftigtenstatus[0];
  d.PVZuschlagSatz = fz.PVZuschlagSatz;
  d.PVKinderZahl = lf.PVKinderZahl;
  d.PVKinderlos = fz.PVKinderlos;
  d.SVTabellen = z.regeln.SVTabellen;

  // Module amounts come mostly from the run's module copy lb, with some from b, lf and fz.
  // Changing a source here changes which state the statement reflects.
  d.Lohnerhoehung = lb.Lohnerhoehung;
  d.GruppenunfallBetrag = fz.GruppenunfallBetrag;
  d.KTGAktiv = lb.KTGAktiv;
  d.ALVAktiv = lb.ALVAktiv;
  d.KTGAGAnteil = lb.KTGAGAnteil;
  d.KTGANAnteil = lb.KTGANAnteil;
  d.ALVAGAnteil = lb.ALVAGAnteil;
  d.ALVANAnteil = lb.ALVANAnteil;
  d.BKVAktiv = lf.BKVAktiv;
  d.BKVVerrechnungsArt = lf.BKVVerrechnungsArt;
  d.BKVAGBeitrag = lf.BKVAGBeitrag;
  d.BKVANBeitrag = lb.BKVANBeitrag;
  d.BKVGesamtbeitrag = fz.BKVGesamtbeitrag;
  d.BKVPauschalProzent = fz.BKVPauschalProzent;
  d.AGZuschussAktiv = lf.AGZuschussAktiv;
  d.AGZuschussFix = lf.AGZuschussFix;
  d.AGZuschussProzent = lb.AGZuschussProzent;
  d.AGZuschussAufVWL = b.AGZuschussAufVWL;
  d.BRSGBegrenzung = fz.BRSGBegrenzung;
  d.AGVWLAnspruch = b.AGVWLAnspruch;
  d.VWLInBAV = lf.VWLInBAV;
  d.WertkontoAN = lb.WertkontoAN;
  d.WertkontoAG = b.WertkontoAG;
  d.WertkontoSVAG = b.WertkontoSVAG;
  d.FixBarlohnminderung = lb.FixBarlohnminderung;
  d.BausteinSumme = lb.BausteinSumme;
  d.ProzBarlohnminderung = lb.ProzBarlohnminderung;
  d.Barlohnumwandlung = b.Barlohnumwandlung;
  d.PauschsteuerAG = b.PauschsteuerAG;
  d.BAVANBetrag = lb.BAVANBetrag;
  d.BAVAGBetrag = lb.BAVAGBetrag;
  // The number of cost-bearing modules is passed in directly rather than read from any state.
  d.BausteinAnzahlKosten = q.BausteinAnzahlKosten;

  d.Warengutschein = b.Warengutschein;
  d.WarenGutscheinWert = lb.WarenGutscheinWert;
  d.Garagengeld = b.Garagengeld;
  d.GaragenBetrag = lb.GaragenBetrag;
  d.Kinderbetreuung = lb.Kinderbetreuung;
  d.Handykosten = lb.Handykosten;
  d.Werkzeuggeld = lb.Werkzeuggeld;
  d.WerkzeuggeldGemerkt = lb.WerkzeuggeldGemerkt;
  d.Internetpauschale = lb.Internetpauschale;
  d.Entfernungsgeld = lb.Entfernungsgeld;
  d.EntfernungKm = b.EntfernungKm;
  d.JobticketBetrag = fz.JobticketBetrag;
  d.JobticketModus = fz.JobticketModus;
  d.HaushaltBetrag = lb.HaushaltBetrag;
  d.HaushaltBetragEingabe = lb.HaushaltBetragEingabe;
  d.HaushaltsstromName = fz.HaushaltsstromName;
  d.WeitererBausteinBetrag = b.WeitererBausteinBetrag;
  d.SonstBausteinBetrag = lb.SonstBausteinBetrag;
  d.VerPflFreiGeld = lb.VerPflFreiGeld;
  d.VerPflPauGeld = lb.VerPflPauGeld;
  d.VerpflTageFrei = lb.VerpflTageFrei;
  d.VerpflTagePauschal = lb.VerpflTagePauschal;
  d.EssenArt = fz.EssenArt;
  d.EssenScheckAktiv = lb.EssenScheckAktiv;
  d.DigitaleEssensmarke = b.DigitaleEssensmarke;
  d.EssSachbezANSach = lb.EssSachbezANSach;
  d.EssenScheckUmwandlung = lb.EssenScheckUmwandlung;
  d.Esspauschumw = lb.Esspauschumw;
  d.EssenPauschANAnteil = lb.EssenPauschANAnteil;
  d.ErholungsbeihilfeJahr = fz.ErholungsbeihilfeJahr;
  d.ErholungsBuchungsmonat = b.ErholungsBuchungsmonat;
  d.ErholungPauschAG = fz.ErholungPauschAG;
  d.ErholungPauschAN = fz.ErholungPauschAN;

  // The voucher name and the day counts come from the window's settings, the twelve Zus flags from
  // the run's settings, and fees and honorars again from the window's.
  d.Warengutscheinname = e.Warengutscheinname;
  d.TageEssen = e.TageEssen;
  d.Tagekm = e.Tagekm;
  const fall::Einstellungen& le = q.lauf.einstellungen;
  d.WarenZus = le.WarenZus;
  d.GarageZus = le.GarageZus;
  d.KiBetreuZus = le.KiBetreuZus;
  d.WerkzeugZus = le.WerkzeugZus;
  d.HandyZus = le.HandyZus;
  d.InternetZus = le.InternetZus;
  d.EntfernZus = le.EntfernZus;
  d.WerbeZus = le.WerbeZus;
  d.StromZus = le.StromZus;
  d.EssenSachZus = le.EssenSachZus;
  d.EssenPauZus = le.EssenPauZus;
  d.VerpflMehrZus = le.VerpflMehrZus;
  d.EssScheckServ = e.EssScheckServ;
  d.DigiEMGebuehr = e.DigiEMGebuehr;
  d.AGBaustein = e.AGBaustein;
  d.AGMitarbeiter = e.AGMitarbeiter;
  d.ScheckProzente = e.ScheckProzente;
  d.AGHonDigiEM = e.AGHonDigiEM;
  d.AGHonorar = e.AGHonorar;
  d.AGHonMA = e.AGHonMA;
  d.BGzeigen = e.BGzeigen;
  d.BGSatz = e.BGSatz;

  // These texts were gathered beforehand, typically by FenstertexteAus, and are copied field by
  // field.
  d.SachLbl = q.texte.SachLbl;
  d.GutscheinTxT = q.texte.GutscheinTxT;
  d.SonstHaushalt = q.texte.SonstHaushalt;
  d.SonstBauTxt = q.texte.SonstBauTxt;
  d.CafeCombo3 = q.texte.CafeCombo3;
  d.VerdienstCombo3 = q.texte.VerdienstCombo3;
  return d;
}

}  // namespace mv::printouts
