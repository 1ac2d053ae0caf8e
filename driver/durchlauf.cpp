/*
 * Turns the driver's inputs and a pass's money values into the engine's case records.
 * PassVorherEingaben fills the LohnFall and the numbers record from the case, the rules state, the
 * run values and the pass values. PassNachherEingaben, WertkontoEingaben and VergleichEingaben
 * take a finished record by value and change only the gross, the SV gross and the add-on rate.
 * Each builder attaches a fresh hook that rewrites the case's church flat rate, benefit in kind
 * and sliding-zone switches after the engine's year switch. The helpers parse box texts, derive
 * the status switches and compute the church and chamber rates.
 */
#include "driver/durchlauf.h"

#include <functional>

#include "rules/eingaberegeln.h"
#include "rules/regelstand.h"

namespace mv::driver {

namespace {

float Single(Currency wert) { return static_cast<float>(wert.toDouble()); }

// Empty or blank text gives 0; text that ZahlImText cannot read gives no value.
std::optional<float> Feldwert(const std::string& text) {
  const auto wert = Feldzahl(text);
  if (!wert) return std::nullopt;
  return static_cast<float>(*wert);
}

// The numbers beside the case variables; the same in every pass of
// a run except the add-on rate and the gross.
engine::Rechenwerte Steuerwerte(const TreiberEingaben& e, float kvZusatzbeitrag, Currency brutto) {
  engine::Rechenwerte s;
  // KVSatz comes from the status rules, so status 1 gets 0 here as well.
  s.KVSatz = StatuswerteBerechnen(e).KVSatz;
  s.Faktor = e.fall.StFaktor;
  s.PVKinderzahl = e.fall.PVKinderZahl;
  s.KVZusatzbeitrag = kvZusatzbeitrag;
  s.Brutto = brutto;
  return s;
}

// The year switch of a pass sets some of these itself: the flat-tax church
// rate of Baden-Württemberg, Hamburg and Schleswig-Holstein, and amounts it
// converts between DM and euro. The case's values are written again after it.
std::function<void(engine::LohnFall&)> NachJahreswahl(const TreiberEingaben& e) {
  // All values are taken now and captured by copy, so the hook no longer refers to e once this
  // returns.
  const float kirchensteuersatzPauschal = KirchensteuersatzPauschalBerechnen(e);
  const float geldwerterVorteil = e.fall.GeldwerterVorteilEingabe;
  // Above year code 112 the case's old sliding-zone choice is written; at or below it, the
  // engine's own value stays.
  const bool gleitzoneAltWaehlbar = e.fall.EingabeJahrMonat[0] > 112;
  const int gleitzoneAlt = e.fall.GleitzoneAlt;
  // A GleitAufstocken of 1 becomes -1; any other value becomes 0.
  const int aufstocken = e.fall.GleitAufstocken == 1 ? -1 : 0;
  return [=](engine::LohnFall& l) {
    l.KirchensteuersatzPauschal = kirchensteuersatzPauschal;
    l.GeldwerterVorteil = geldwerterVorteil;
    if (gleitzoneAltWaehlbar) l.GleitzoneAltAktiv = gleitzoneAlt;
    l.MinijobSchalter[0] = aufstocken;
  };
}

}  // namespace

std::optional<double> Feldzahl(const std::string& text) {
  // Also true for the empty string, since find_first_not_of then finds nothing.
  if (text.find_first_not_of(' ') == std::string::npos) return 0.0;
  return rules::ZahlImText(text);
}

Statuswerte StatuswerteBerechnen(const TreiberEingaben& e) {
  Statuswerte s;
  // Any status other than 1 and 2 takes the default branch. Only status 1 sets SVPflicht; the
  // other branches leave the struct's value.
  switch (e.fall.Beschaeftigtenstatus[0]) {
    case 1:  // "GS/GF (GGF)": no social insurance
      s.BesondereTabelle = e.einstellungen.GsGfTabelle == 1 ? 1 : 0;
      s.GleitzoneAnwenden = 1;
      s.MinijobSchalter1 = 1;
      s.KVSatz = 0;
      s.SVPflicht = 0;
      break;
    case 2:  // "Auszubildende"
      s.BesondereTabelle = 0;
      s.GleitzoneAnwenden = 0;
      s.MinijobSchalter1 = 0;
      s.KVSatz = e.fall.KVAllgSatz;
      break;
    default:  // "Arbeiter/Angestellter"
      s.BesondereTabelle = 0;
      // Tax class 6 turns the sliding zone off; every other class turns it on.
      s.GleitzoneAnwenden = e.fall.FallSteuerklasse == 6 ? 0 : 1;
      s.MinijobSchalter1 = 1;
      s.KVSatz = e.fall.KVAllgSatz;
      break;
  }
  return s;
}

float KammerbeitragSatzFuerMotor(const TreiberEingaben& e) {
  const fall::FallZustand& f = e.fall;
  // Status 1 pays no chamber levy; status 2 pays none in land group 0 with state index 9.
  if (f.Beschaeftigtenstatus[0] == 1) return 0;
  if (f.Beschaeftigtenstatus[0] == 2 && f.LandgruppeWahl == 0 && f.BundeslandWahl == 9) return 0;  // Saarland
  return e.regeln.KammerbeitragSatz;
}

float KirchensteuersatzPauschalBerechnen(const TreiberEingaben& e) {
  const fall::FallZustand& f = e.fall;
  // PKircheVoll 1 takes the full church rate, otherwise the state's flat rate. The module church
  // flag then weighs it: a flag of 0 gives 0, a flag of 1 keeps the rate.
  const float satz = e.einstellungen.PKircheVoll == 1 ? f.KirchensteuerSatz : f.KirchensteuersatzPauschalLand;
  return static_cast<float>(f.KirchensteuerpflichtBausteine) * satz;
}

bool BruttoImBereich(Currency brutto) {
  // A negative gross is out of range; otherwise vb::Int of the gross is compared with the highest
  // monthly gross in whole units.
  return brutto >= Currency() && vb::Int(brutto) <= Currency::fromWhole(rules::kHoechstesMonatsbrutto);
}

Einrichtung EinrichtungBerechnen(const TreiberEingaben& e) {
  Einrichtung r;
  r.VWLGesamt = Single(e.fall.VWLGesamtEingabe);
  r.VWLArbeitgeberAnteil = Single(e.fall.VWLAGAnteilEingabe);
  r.KirchensteuersatzPauschal = KirchensteuersatzPauschalBerechnen(e);
  // Unlike the flat rate, this rate is weighed by the case's own church flag, not the modules'
  // flag.
  r.KirchensteuerHebesatz = static_cast<float>(e.fall.Kirchensteuerpflicht) * e.fall.KirchensteuerSatz;
  return r;
}

std::optional<PrivatBeitraege> PrivatBeitraegeLesen(const Verdienstfelder& v) {
  const auto erstatt = Feldwert(v.Erstatt);
  const auto frei = Feldwert(v.FreiBeitrag);
  const auto pflege = Feldwert(v.FreiPflege);
  const auto erstPflege = Feldwert(v.ErstPflege);
  // If any of the four boxes cannot be read, none of them is returned.
  if (!erstatt || !frei || !pflege || !erstPflege) return std::nullopt;
  return PrivatBeitraege{*erstatt, *frei, *pflege, *erstPflege};
}

// Takes basis by value and returns the changed copy; fields not written here keep basis's values.
engine::Rechenfall PassVorherEingaben(engine::Rechenfall basis, const TreiberEingaben& e, const Laufwerte& w,
                                        const Passwerte& pass) {
  const fall::FallZustand& f = e.fall;
  const Einrichtung einrichtung = EinrichtungBerechnen(e);
  const Statuswerte status = StatuswerteBerechnen(e);
  engine::LohnFall& l = basis.fall;

  // Period, region and person.
  l.Jahrescode = f.EingabeJahrMonat[0];
  l.RechenMonat = f.EingabeJahrMonat[1];
  l.EURStattZeichen = e.regeln.EURStattZeichen;
  l.PrivatVersichert = f.PKVPrivat;
  l.PKVGesamtBeitrag = f.PKVPVGesamt;
  l.BundeslandIndex = f.BundeslandWahl;
  l.Neuland = f.LandgruppeWahl;
  l.BBGLaendergruppeKV = f.LandgruppeWahl;
  l.BBGLaendergruppeRV = f.LandgruppeWahl;
  l.PVSachsen = f.PVZuschlagPflicht[1] == 2 ? 2 : 1;
  l.KnappschaftVersichert = f.KnappschaftVersichert;

  // State-dependent values of the rules module.
  l.KappungSatz = e.regeln.KappungSatz;
  l.Mindestkirchensteuer = e.regeln.Mindestkirchensteuer;
  l.MindestkirchensteuerAlt = e.fall.MindestkirchensteuerAlt;
  l.KammerbeitragSatz = KammerbeitragSatzFuerMotor(e);
  l.KammerbeitragAb = e.regeln.KammerbeitragAb;
  l.KammerbeitragMax = e.regeln.KammerbeitragMax;

  // The employer's levies play no part in the comparison.
  l.KinderfreibetraegeInLohnsteuer = 0;
  l.BerufsgenossenschaftSatz = 0;
  l.UmlageU1Satz = 0;
  l.UmlageU2Satz = 0;
  l.VWLGesamt = einrichtung.VWLGesamt;
  l.VWLArbeitgeberAnteil = einrichtung.VWLArbeitgeberAnteil;
  l.GrafikSperre = 1;

  // The existing company pension.
  l.DVBeitrag = w.DVBeitrag;
  // Only routes that set DVSchalterSetzen overwrite the switches; the others leave what basis
  // holds.
  if (w.DVSchalterSetzen) {
    l.DVNeuesRecht = w.DVNeuesRecht;
    l.DVBegrenzungAn = w.DVBegrenzungAn;
    l.DVSchalter[1] = w.DVSchalter1;
  }

  // Tax card, pass values and private insurance.
  l.EingetragenerFreibetrag = Single(f.StFreibetragMonat * 12);
  l.SteuerfreiAnteil = pass.SteuerfreiAnteil;
  l.SVBrutto = pass.SVBrutto;
  l.SVBruttoAbweichend = 1;
  l.ImmerIndividuell = f.ImmerIndividuellWahl;
  l.SVAutomatik = f.SVAutomatikWahl;
  l.ErstattungKranken = e.regeln.ErstattungKranken;
  l.FreiKVBeitrag = e.regeln.FreiKVBeitrag;
  l.PrivatPVBeitrag = e.regeln.PrivatPVBeitrag;
  l.ErstattungPflege = e.regeln.ErstattungPflege;
  // The rules module's private-insurance values stay unless the box is ticked and all four boxes
  // parse.
  if (e.verdienst.Check4 == 1) {
    if (const auto privat = PrivatBeitraegeLesen(e.verdienst)) {
      l.ErstattungKranken = privat->ErstattungKranken;
      l.FreiKVBeitrag = privat->FreiKVBeitrag;
      l.PrivatPVBeitrag = privat->PrivatPVBeitrag;
      l.ErstattungPflege = privat->ErstattungPflege;
    }
  }

  // Occupational status.
  l.BesondereTabelle = status.BesondereTabelle;
  l.GleitzoneAnwenden = status.GleitzoneAnwenden;
  l.MinijobSchalter[1] = status.MinijobSchalter1;
  l.SVPflicht = status.SVPflicht;
  l.KVSatz = status.KVSatz;

  // Tax and care data.
  l.AktSteuerklasse = f.FallSteuerklasse;
  l.KinderfreibetragZahl = f.Kinderfreibetraege;
  l.PVKinderlos = f.PVZuschlagPflicht[0];
  l.KirchensteuerHebesatz = einrichtung.KirchensteuerHebesatz;
  l.KVZusatzSatz = f.KVZusatzbeitragAktuell;
  l.OhneWarnungen = -1;
  l.KirchensteuersatzPauschal = einrichtung.KirchensteuersatzPauschal;
  l.GeldwerterVorteil = f.GeldwerterVorteilEingabe;
  // These are the same values the hook writes after the year switch, so both places must change
  // together.
  if (f.EingabeJahrMonat[0] > 112) l.GleitzoneAltAktiv = f.GleitzoneAlt;
  l.MinijobSchalter[0] = f.GleitAufstocken == 1 ? -1 : 0;

  // The first pass takes the case's current add-on rate and the pass gross.
  basis.werte = Steuerwerte(e, f.KVZusatzbeitrag, pass.GesamtbruttoLauf);
  basis.nachJahreswahl = NachJahreswahl(e);
  return basis;
}

engine::Rechenfall PassNachherEingaben(engine::Rechenfall basis, const TreiberEingaben& e, const Passwerte& pass) {
  basis.fall.SteuerfreiAnteil = pass.SteuerfreiAnteil;
  basis.fall.SVBrutto = pass.SVBrutto;
  // The rate goes both into the case and into the numbers record.
  basis.fall.KVZusatzSatz = pass.KVZusatzbeitrag;
  basis.werte = Steuerwerte(e, pass.KVZusatzbeitrag, pass.GesamtbruttoLauf);
  basis.nachJahreswahl = NachJahreswahl(e);
  return basis;
}

engine::Rechenfall WertkontoEingaben(engine::Rechenfall basis, const TreiberEingaben& e, Currency gesamtbrutto,
                                       float svBrutto, float kvZusatzbeitrag) {
  // Only the numbers record gets this add-on rate; the case's KVZusatzSatz stays as basis has it,
  // unlike in VergleichEingaben.
  basis.fall.SVBrutto = svBrutto;
  basis.werte = Steuerwerte(e, kvZusatzbeitrag, gesamtbrutto);
  basis.nachJahreswahl = NachJahreswahl(e);
  return basis;
}

engine::Rechenfall VergleichEingaben(engine::Rechenfall basis, const TreiberEingaben& e, Currency brutto,
                                       float svBrutto, float kvZusatzbeitrag) {
  basis.fall.SVBrutto = svBrutto;
  basis.fall.KVZusatzSatz = kvZusatzbeitrag;
  basis.werte = Steuerwerte(e, kvZusatzbeitrag, brutto);
  basis.nachJahreswahl = NachJahreswahl(e);
  return basis;
}

}  // namespace mv::driver
