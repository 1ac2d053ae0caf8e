/*
 * Copies everything the older form prints into one AltesFormularDaten. The data comes from the
 * print template (shared state, header and results table as shown), the result run (its case and
 * module state) and the texts and results passed in beside them. Calculation inputs come from the
 * run's case, while the employer, customer and consulting-date fields come from the template's
 * shared case. Nothing is calculated here except the choice of logo picture and the currency
 * display.
 */
#include "printouts/altes_formular_sammeln.h"

namespace mv::printouts {

AltesFormularDaten AltesFormularSammeln(const AltesFormularQuellen& q) {
  const results::Druckvorlage& w = q.vorlage;
  const results::Ergebnistabelle& t = w.tabelle;
  const fall::GemeinsamerZustand& z = w.zustand;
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
  // Without a path and a positive aspect ratio, LogoBild stays empty and the page prints no logo.
  if (!w.LogoPfad.empty() && w.LogoSeitenverhaeltnis > 0) d.LogoBild = w.LogoPfad;
  d.LogoSeitenverhaeltnis = w.LogoSeitenverhaeltnis;
  d.DiagrammBild = w.Diagramm;

  d.AGFirma = fz.AGFirma;
  d.KundeGeburtsdatum = fz.KundeGeburtsdatum;
  d.ANPersNr = fz.ANPersNr;
  d.Kirchensteuerpflicht = lf.Kirchensteuerpflicht;
  d.StatusIndex = q.texte.StatusIndex;
  d.StatusText = q.texte.StatusText;
  d.PKVPVGesamt = lf.PKVPVGesamt;
  // The calculation year is the first element of the run's year-and-month pair.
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

  // BKVAktiv is taken from the run's case, while the KTG and ALV flags come from the run's module
  // state.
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

  d.AnsichtTag = t.AnsichtTag();
  d.KundenName = w.kopf.KundenName;
  d.Bundland = w.kopf.Bundland;
  d.StKlasse = w.kopf.StKlasse;
  d.MonatStaff = w.kopf.MonatStaff;
  // All kFormularZeilen rows are filled, so each row index the page uses finds a caption and both
  // values.
  for (int i = 0; i < kFormularZeilen; ++i) {
    const auto k = static_cast<std::size_t>(i);
    d.Label1[k] = t.Beschriftung(i);
    d.Label2[k] = t.Vorher(i).Text();
    d.Label5[k] = t.Nachher(i).Text();
  }
  d.LabelVerz = t.BeschriftungNettoPlus();
  d.Label20 = t.BeschriftungBAVPlus();

  d.Heute = q.heute;
  d.version = DieseVersion();
  // The year code comes from the template's rules and the EUR flag from the run's rules.
  d.waehrung = rules::Waehrungsanzeige{z.regeln.Jahrescode, q.lauf.regeln.EURStattZeichen};
  return d;
}

}  // namespace mv::printouts
