#include "printouts/altes_formular_sammeln.h"

namespace mv::printouts {

AltesFormularDaten AltesFormularSammeln(const AltesFormularQuellen& q) {
  const results::ErgebnisForm& w = q.fenster;
  const fall::GemeinsamerZustand& z = w.Zustand();
  const fall::FallZustand& fz = z.fall;
  const fall::Einstellungen& e = z.einstellungen;
  const fall::FallZustand& lf = q.lauf.fall;
  const fall::BausteinZustand& lb = q.lauf.bausteine;

  AltesFormularDaten d;
  d.Edition = z.programm.Edition;
  d.ProduktName = z.programm.ProduktName;
  d.Ueberschrift = e.Ueberschrift;
  d.Firmenangabe = e.Firmenangabe;
  d.KleinSchriftgrad = e.KleinSchriftgrad;
  d.KleinText = e.KleinText;
  d.Logo1Pfad = e.Logo1Pfad;
  d.Logodruck = e.Logodruck;
  d.Logomax = e.Logomax;
  if (!w.LogoPfad.empty() && w.Werte().LogoSeitenverhaeltnis > 0) d.LogoBild = w.LogoPfad;
  d.LogoSeitenverhaeltnis = w.Werte().LogoSeitenverhaeltnis;
  d.DiagrammBild = !w.Image2().empty();

  d.AGFirma = fz.AGFirma;
  d.KundeGeburtsdatum = fz.KundeGeburtsdatum;
  d.ANPersNr = fz.ANPersNr;
  d.Kirchensteuerpflicht = lf.Kirchensteuerpflicht;
  d.StatusIndex = q.texte.StatusIndex;
  d.StatusText = q.texte.StatusText;
  d.PKVPVGesamt = lf.PKVPVGesamt;
  d.EingabeJahr = lf.EingabeJahrMonat[0];
  d.KVAllgSatz = lf.KVAllgSatz;
  d.KVZusatzbeitrag = lf.KVZusatzbeitrag;
  d.StFreibetragMonat = lf.StFreibetragMonat;
  d.BAValtWeg = q.texte.BAValtWeg;
  d.BAValtGesamt = lf.BAValtGesamt;
  d.BAValtAGZuschuss = lf.BAValtAGZuschuss;
  d.TarifEntgelt = lf.TarifEntgelt;
  d.SonstigeBeAbzuege = lf.SonstigeBeAbzuege;
  d.VWLGesamtEingabe = lf.VWLGesamtEingabe;
  d.Beratungsdatum = fz.Beratungsdatum;
  d.FensterDateiText = z.programm.FensterDateiText;

  d.BKVAktiv = lf.BKVAktiv;
  d.KTGAktiv = lb.KTGAktiv;
  d.ALVAktiv = lb.ALVAktiv;
  d.BKVANBeitrag = lb.BKVANBeitrag;
  d.KTGANAnteil = lb.KTGANAnteil;
  d.ALVANAnteil = lb.ALVANAnteil;
  d.KammerbeitragVorher = q.ergebnisse.KammerbeitragVorher;
  d.KammerbeitragNachher = q.ergebnisse.KammerbeitragNachher;
  d.BausteinSumme = lb.BausteinSumme;
  d.BausteinTexte = q.ergebnisse.Bausteine.BausteinTexte;
  d.BausteinAnzahl = q.ergebnisse.Bausteine.BausteinAnzahl;

  d.AnsichtTag = w.AnsichtTag();
  d.KundenName = w.KundenName.caption();
  d.Bundland = w.Bundland.caption();
  d.StKlasse = w.StKlasse.caption();
  d.MonatStaff = w.MonatStaff.caption();
  for (std::size_t i = 0; i < static_cast<std::size_t>(kFormularZeilen); ++i) {
    d.Label1[i] = w.Label1[i].caption();
    d.Label2[i] = w.Label2[i].caption();
    d.Label5[i] = w.Label5[i].caption();
  }
  d.LabelVerz = w.LabelVerz.caption();
  d.Label20 = w.Label20.caption();

  d.Heute = q.heute;
  d.version = DieseVersion();
  d.waehrung = rules::Waehrungsanzeige{z.regeln.Jahrescode, q.lauf.regeln.EURStattZeichen};
  return d;
}

}  // namespace mv::printouts
