/*
 * Turns a finished result run into the social-benefit effects record and its NAME=VALUE lines.
 * EffekteRechnen takes the birth date and care child code from the case file, derives the care
 * surcharge rate, builds the effect inputs from the driver's inputs, its results and the engine
 * state after the run, and computes the unemployment and sick-pay effects. It then fills the
 * pension-block inputs from the case and from that record, and runs the pension block only when
 * the record was computed. Ausgabe prints each stage only as far as it was computed.
 */
#include "effects_ausgabe.h"

#include <sstream>

#include "effects/lauf_eingaben.h"
#include "rules/beitraege.h"
#include "rules/regelstand.h"

namespace mv::effectsprobe {

namespace {

// The care surcharge rate as the main window keeps it from 2006: the
// surcharge of the childless, and once the children count, the adjustment of
// the child code. Cases before 2006 keep no surcharge of their own here.
float PVZuschlagSatzDesFalls(int jahrescode, int monat, int kennung) {
  // Year codes count from 1900 (RechenJahr below adds 1900 back), so 106 is 2006; any earlier case
  // gets a surcharge rate of 0.
  if (jahrescode < 106) return 0;
  // The rule state of the period picks the rate: where the child discount applies, the child
  // code's adjustment; otherwise the flat childless surcharge, whatever the child code says.
  const rules::Regelstand r = rules::RegelstandNaechster(jahrescode, monat);
  return r.PVKinderabschlag ? rules::PVKinderAnpassung(kennung) : r.PVKinderlosenZuschlag;
}

std::string Zahl(double wert) {
  std::ostringstream s;
  s << wert;
  return s.str();
}

}  // namespace

Effekte EffekteRechnen(const fall::Berechnungsfall& fall, const driver::TreiberEingaben& e,
                       const driver::Ergebnisse& ergebnisse, const engine::LohnZustand& z) {
  Effekte x;
  effects::Personenwerte person;
  person.KundeGeburtsdatum = fall.KundeGeburtsdatum;
  person.PVKinderKennung = fall.PVKinderKennung;
  // The month comes from the driver's rules (RechenMonat), not from the case's own month field.
  person.PVZuschlagSatz = PVZuschlagSatzDesFalls(e.fall.EingabeJahrMonat[0], e.regeln.RechenMonat, fall.PVKinderKennung);
  x.eingaben = effects::EingabenAusLauf(e, ergebnisse, z, person, effects::KGNettoAusLauf(ergebnisse, e));
  // The effects use the social-insurance tables held in the engine state passed in, which the
  // caller takes from the engine after its run.
  x.auswirkung = effects::SVAuswirkungBerechnen(x.eingaben, z.tabellen);

  effects::RentenblockEingaben& r = x.renteEingaben;
  r.KundeGeburtsdatum = fall.KundeGeburtsdatum;
  r.RechenJahr = e.fall.EingabeJahrMonat[0] + 1900;
  r.RentenbeginnAb60 = fall.RentenbeginnAb60;
  r.BAVANBetrag = e.bausteine.BAVANBetrag;
  r.BAVAGBetrag = e.bausteine.BAVAGBetrag;
  r.ZinsSpar = fall.ZinsSpar;
  r.BAVRentenZins = fall.BAVRentenZins;
  r.UniSexMann = fall.UniSexMann;
  // The two unisex weights add up to 100: UniSexMann 60 leaves 40 for women.
  r.UniSexFrau = 100 - fall.UniSexMann;
  // The index counts steps of 0.0025: index 4 gives 0.01.
  r.RentMinSatz = static_cast<float>(fall.RentMinIndex) * 0.0025f;
  // Taken from the effects record, so this line needs SVAuswirkungBerechnen to have run first.
  r.SVBruttoMinderung = x.auswirkung.werte.SVBruttoMinderung;
  // With no birth date or an error the pension block is not computed and carries the effects'
  // message instead.
  if (x.auswirkung.status == effects::SVAuswirkungStatus::Berechnet)
    x.rente = effects::RentenblockBerechnen(r);
  else
    x.rente.meldung = x.auswirkung.meldung;
  return x;
}

std::vector<std::string> Ausgabe(const Effekte& x) {
  std::vector<std::string> z;
  auto geld = [&](const char* name, Currency betrag) { z.push_back(std::string(name) + "=" + betrag.toPlainString()); };
  auto ganz = [&](const char* name, long long wert) { z.push_back(std::string(name) + "=" + std::to_string(wert)); };
  const effects::SVAuswirkungErgebnis& a = x.auswirkung;
  // Every status other than the two named here prints as fehler.
  const char* status = a.status == effects::SVAuswirkungStatus::Berechnet          ? "berechnet"
                       : a.status == effects::SVAuswirkungStatus::KeinGeburtsdatum ? "kein_geburtsdatum"
                                                                                   : "fehler";
  z.push_back(std::string("status=") + status);
  if (!a.meldung.empty()) z.push_back("meldung=" + a.meldung);
  // These two amounts print for every status, before the early return below.
  geld("PersonalkostenAenderung", a.PersonalkostenAenderung);
  geld("WerkzeuggeldGemerkt", a.WerkzeuggeldGemerkt);
  // An uncomputed record stops the output after status, message and the two amounts; no input,
  // effect or pension lines follow.
  if (a.status != effects::SVAuswirkungStatus::Berechnet) return z;

  // Inputs the record came from.
  ganz("ein.Jahrescode", x.eingaben.Jahrescode);
  ganz("ein.RechenMonat", x.eingaben.RechenMonat);
  ganz("ein.Steuerklasse", x.eingaben.SteuerklasseEingabe);
  z.push_back("ein.Kinderfreibetraege=" + Zahl(x.eingaben.Kinderfreibetraege));
  ganz("ein.Neuland", x.eingaben.Neuland);
  ganz("ein.BundeslandIndex", x.eingaben.BundeslandIndex);
  ganz("ein.Beschaeftigtenstatus", x.eingaben.Beschaeftigtenstatus);
  geld("ein.SVBruttoVorher", x.eingaben.SVBruttoVorher);
  geld("ein.SVBruttoNachher", x.eingaben.SVBruttoNachher);
  geld("ein.KGNettoVorher", x.eingaben.KGNettoVorher);
  geld("ein.KGNettoNachher", x.eingaben.KGNettoNachher);
  z.push_back("ein.RVSatz=" + Zahl(x.eingaben.RVSatz));
  z.push_back("ein.AVSatz=" + Zahl(x.eingaben.AVSatz));
  z.push_back("pv.Satz=" + Zahl(a.PVSatzVerwendet));
  z.push_back("pv.Zuschlag=" + Zahl(a.PVZuschlagSatzVerwendet));
  z.push_back("pv.AnteilAN=" + Zahl(a.PVAnteilAN));

  const effects::SVAuswirkungsWerte& w = a.werte;
  geld("SVEntgeltRVVorher", w.SVEntgeltRVVorher);
  geld("SVEntgeltRVNachher", w.SVEntgeltRVNachher);
  geld("SVBruttoMinderung", w.SVBruttoMinderung);
  geld("SVBruttoAenderung", w.SVBruttoAenderung);
  geld("ALGBemessungTagVorher", w.ALGBemessungTagVorher);
  geld("ALGBemessungTagNachher", w.ALGBemessungTagNachher);
  geld("ALGLohnsteuerTagVorher", w.ALGLohnsteuerTagVorher);
  geld("ALGLohnsteuerTagNachher", w.ALGLohnsteuerTagNachher);
  geld("ALGSoliTagVorher", w.ALGSoliTagVorher);
  geld("ALGSoliTagNachher", w.ALGSoliTagNachher);
  geld("ALGLeistungsentgeltVorher", w.ALGLeistungsentgeltVorher);
  geld("ALGLeistungsentgeltNachher", w.ALGLeistungsentgeltNachher);
  geld("ALGZahlTagVorher", w.ALGZahlTagVorher);
  geld("ALGZahlTagNachher", w.ALGZahlTagNachher);
  geld("ALGMinderungMonat", w.ALGMinderungMonat);
  geld("SVEntgeltKVVorher", w.SVEntgeltKVVorher);
  geld("SVEntgeltKVNachher", w.SVEntgeltKVNachher);
  geld("KGNettoVorher", w.KGNettoVorher);
  geld("KGNettoNachher", w.KGNettoNachher);
  geld("KGBrutto70Vorher", w.KGBrutto70Vorher);
  geld("KGBrutto70Nachher", w.KGBrutto70Nachher);
  geld("KGNetto90Vorher", w.KGNetto90Vorher);
  geld("KGNetto90Nachher", w.KGNetto90Nachher);
  geld("KGTagVorher", w.KGTagVorher);
  geld("KGTagNachher", w.KGTagNachher);
  geld("KGAVTagVorher", w.KGAVTagVorher);
  geld("KGAVTagNachher", w.KGAVTagNachher);
  geld("KGPVTagVorher", w.KGPVTagVorher);
  geld("KGPVTagNachher", w.KGPVTagNachher);
  geld("KGRVTagVorher", w.KGRVTagVorher);
  geld("KGRVTagNachher", w.KGRVTagNachher);
  geld("KGZahlTagVorher", w.KGZahlTagVorher);
  geld("KGZahlTagNachher", w.KGZahlTagNachher);
  geld("KGMinderungTag", w.KGMinderungTag);
  geld("SVBruttoNeuDruck", *a.SVBruttoNeuDruck);
  z.push_back("StFaktor=" + Zahl(*a.StFaktor));

  const effects::Rentenblock& r = x.rente;
  // Reached only for a computed effects record, so rente.meldung appears only when the effects
  // were computed but the pension block was not.
  if (!r.berechnet()) {
    z.push_back("rente.meldung=" + r.meldung);
    return z;
  }
  // The contribution is the employee plus the employer BAV amount, e.g. 200.00 + 21.20 = 221.20.
  geld("rente.Beitrag", x.renteEingaben.BAVANBetrag + x.renteEingaben.BAVAGBetrag);
  ganz("rente.Geburtsjahr", r.Geburtsjahr);
  ganz("rente.RentenStartJahr", r.jahre.RentenStartJahr);
  ganz("rente.BAVEinzahlJahre", r.jahre.BAVEinzahlJahre);
  ganz("rente.LaufzeitJahre", r.jahre.LaufzeitJahre);
  ganz("rente.GesetzJahre", r.jahre.GesetzJahre);
  geld("rente.EinzahlungenSumme", r.jahre.EinzahlungenSumme);
  geld("rente.LueckeJeJahr", r.LueckeJeJahr);
  geld("rente.Rentenluecke", r.Rentenluecke);
  geld("rente.BAVKapital", r.BAVKapital);
  z.push_back("rente.RentWertMann=" + Zahl(r.rente.RentWertMann));
  z.push_back("rente.RentWertFrau=" + Zahl(r.rente.RentWertFrau));
  z.push_back("rente.BAVRentenZins=" + Zahl(r.rente.BAVRentenZins));
  geld("rente.BAVRente", r.rente.BAVRente);
  geld("rente.MehrRente", r.rente.MehrRente);
  return z;
}

}  // namespace mv::effectsprobe
