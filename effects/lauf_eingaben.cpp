/*
 * Collects the inputs of the social-benefit effects from a finished run. KGNettoAusLauf derives
 * the two nets that cap sick pay, and EingabenAusLauf copies stored result rows, case values and
 * the engine's post-run parameters into one SVAuswirkungEingaben. The nets enter EingabenAusLauf
 * as an argument, so KGNettoAusLauf has to run first. Year, region and special-table values come
 * from the engine state after the run, while tax class, allowances and modules come from the
 * driver inputs.
 */
#include "effects/lauf_eingaben.h"

#include "engine/lauf_zahlen.h"
#include "platform/number_text.h"

namespace mv::effects {

KGNettoWerte KGNettoAusLauf(const driver::Ergebnisse& ergebnisse, const driver::TreiberEingaben& e) {
  namespace Z = driver::ErgebnisZeilen;
  const fall::FallZustand& f = e.fall;
  const fall::BausteinZustand& b = e.bausteine;
  KGNettoWerte n;
  // Adds the VWL back and removes other deductions from the payout row, giving the net before any
  // modules.
  n.Vorher = ergebnisse.ErgebnisVorher[Z::Ueberweisung].Betrag - f.SonstigeBeAbzuege + f.VWLGesamtEingabe;
  // Only the VWL share not moved into BAV is added back (none when VWLInBAV is 1). The employee
  // shares of the two private covers count only as far as their active values allow, and every
  // module amount that replaced cash pay is subtracted.
  n.Nachher = ergebnisse.ErgebnisNachher[Z::Ueberweisung].Betrag + f.VWLGesamtEingabe * (1 - f.VWLInBAV) +
              b.ALVANAnteil * b.ALVAktiv + b.KTGANAnteil * b.KTGAktiv - f.SonstigeBeAbzuege - b.EssenScheckUmwandlung -
              b.EssSachbezANSach - b.Esspauschumw - b.EssenPauschANAnteil - b.WarenGutscheinWert -
              b.SonstBausteinBetrag - b.Werkzeuggeld - b.Handykosten - b.Kinderbetreuung - b.GaragenBetrag -
              b.HaushaltBetrag - b.Internetpauschale - b.Entfernungsgeld - b.VerPflFreiGeld - b.VerPflPauGeld;
  return n;
}

Currency PersonalkostenBetrag(const driver::Ergebniszelle& zelle) {
  // An empty cell keeps the exact amount; a filled one is rounded to the cents its caption shows,
  // so the effects compare the same amounts the employer view displays.
  if (!zelle.belegt()) return zelle.Betrag;
  return vb::ShownCents(zelle.Betrag);
}

SVAuswirkungEingaben EingabenAusLauf(const driver::TreiberEingaben& e, const driver::Ergebnisse& ergebnisse,
                                     const engine::LohnZustand& z, const Personenwerte& person,
                                     const KGNettoWerte& netto) {
  namespace Z = driver::ErgebnisZeilen;
  namespace AG = driver::AGSichtZeilen;
  SVAuswirkungEingaben s;
  s.SVBruttoVorher = ergebnisse.ErgebnisVorher[Z::SVBrutto].Betrag;
  s.SVBruttoNachher = ergebnisse.ErgebnisNachher[Z::SVBrutto].Betrag;
  s.PersonalkostenVorher = PersonalkostenBetrag(ergebnisse.AGSichtVorher[AG::Personalkosten]);
  s.PersonalkostenNachher = PersonalkostenBetrag(ergebnisse.AGSichtNachher[AG::Personalkosten]);
  s.KGNettoVorher = netto.Vorher;
  s.KGNettoNachher = netto.Nachher;
  s.KundeGeburtsdatum = person.KundeGeburtsdatum;

  // The year code, region and state are read from the engine's state after the run rather than
  // from the case inputs.
  s.Jahrescode = z.fall.Jahrescode;
  s.EingabeJahr = e.fall.EingabeJahrMonat[0];
  s.RechenMonat = e.regeln.RechenMonat;
  s.Neuland = z.fall.Neuland;
  s.BundeslandIndex = z.fall.BundeslandIndex;

  s.SteuerklasseEingabe = e.fall.FallSteuerklasse;
  s.Kinderfreibetraege = e.fall.Kinderfreibetraege;
  s.StFaktor = e.fall.StFaktor;
  s.BesondereTabelle = z.fall.BesondereTabelle;
  s.KinderfreibetragJeElternteil = z.parameter.KinderfreibetragJeElternteil;

  // Only the first entries of the status arrays are taken.
  s.Beschaeftigtenstatus = e.fall.Beschaeftigtenstatus[0];
  s.PVZuschlagPflicht = e.fall.PVZuschlagPflicht[0];
  s.PVKinderKennung = person.PVKinderKennung;
  s.RVSatz = z.parameter.RVSatz;
  s.AVSatz = z.parameter.AVSatz;
  s.PVSatz = z.parameter.PVSatz;
  s.PVZuschlagSatz = person.PVZuschlagSatz;
  s.Werkzeuggeld = e.bausteine.Werkzeuggeld;
  // The Vorsorgepauschale inputs are rebuilt from the same post-run state, so they match the run's
  // own tax computation.
  s.vorsorge = engine::VorsorgeEingabenDesLaufs(z);
  return s;
}

}  // namespace mv::effects
