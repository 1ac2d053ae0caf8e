// The engine form as the year switch of the typed entry, and the case it
// holds as a typed case.
#include <exception>
#include <string>

#include "engine/lohn_formular.h"
#include "platform/currency.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"
#include "rules/sv_tabellen.h"

namespace mv::engine {

Rechenfall LohnFormular::Eingaben() const {
  const LohnZustand& z = lohn_.zustand();
  Rechenfall e;
  e.fall = z.fall;
  e.werte.KVSatz = z.fall.KVSatz;
  e.werte.Faktor = z.fall.FaktorKlasse4;
  e.werte.PVKinderzahl = z.fall.PVKinderzahl;
  e.werte.KVZusatzbeitrag = z.fall.KVZusatzSatz;
  e.werte.Brutto =
      vb::CCur(static_cast<double>(GeldEingabe.value()) + static_cast<double>(PfgEingabe.value()) / 100);
  e.werte.OhneSoli = OhnSol.value();
  return e;
}

Abrechnung LohnFormular::Abrechnen() {
  Abgleichen();
  const LohnZustand& z = zustand();
  Rechenfall e;
  e.fall = z.fall;
  e.werte.KVSatz = z.fall.KVSatz;
  try {
    const LaufEingang eingang = EingangDerSteuerelemente(z.fall, z.steuerelemente);
    e.werte.Brutto = eingang.Brutto;
    e.werte.KVZusatzbeitrag = eingang.KVZusatzSatz;
    e.werte.Faktor = eingang.FaktorKlasse4;
    e.werte.OhneSoli = eingang.OhneSoli;
  } catch (const std::exception& fehler) {
    Abrechnung a;
    a.status = AbrechnungStatus::Fehlgeschlagen;
    a.meldung = lohn_.Ablehnen(std::string("Berechnung abgebrochen: ") + fehler.what()).fehler;
    return a;
  }
  return lohn_.Rechnen(e);
}

LaufEingang LohnFormular::Schalterwahl::Waehlen(const Rechenfall& e, const LaufEingang& eingang) {
  LohnFormular& form = form_;
  LohnZustand& z = form.zustand();
  // The bars hold whole units and hundredths: Runden to the cent, then the
  // nearest whole number (0.996 gives 100, the whole part plus one).
  const Currency ganzTeil = vb::Int(eingang.Brutto);
  const int ganz = static_cast<int>(ganzTeil.toDouble());
  const int hundertstel = vb::CInt(rules::Runden(eingang.Brutto - ganzTeil, 2) * 100);
  const bool erster = paesse == 0;
  ++paesse;

  LohnFormular::Sammellauf sammeln(form);
  // The case's gross always lies on the bars; a direct entry above them from
  // an earlier case must not be computed instead.
  z.fall.BruttoMonat = static_cast<double>(ganz) + static_cast<double>(hundertstel) / 100;
  // The health rate goes in with its bar: from 2009 the bar's handler keeps
  // a rate of 0 at 0, so a 0 left by an earlier case would stay for good.
  z.fall.KVSatz = e.werte.KVSatz;
  z.fall.GrafikSperre = 1;
  rules::SVTabellenFuellen(z.tabellen, z.fall.RechenMonat);
  z.fall.OhneWarnungen = -1;

  form.HBildlauf1.setValue(vb::CInt(static_cast<double>(e.werte.KVSatz * 10.0f)));
  form.Option3D1.select(z.fall.Jahrescode - 92);
  form.Monatsgeber.setValue(z.fall.RechenMonat);
  const std::string faktor = vb::DoubleText(e.werte.Faktor);
  form.Faktorverf.setText(faktor);
  form.PVP.setValue(e.fall.PVKinderlos != 0 ? 1 : 0);
  form.PflegeKinderCmb.setText(std::to_string(e.werte.PVKinderzahl));
  if (e.nachJahreswahl) e.nachJahreswahl(z.fall);
  const std::string zusatz = vb::SingleText(e.werte.KVZusatzbeitrag);
  form.KVPLUSCmb.setText(zusatz);

  const bool gleich = form.GeldEingabe.value() == ganz && form.PfgEingabe.value() == hundertstel;
  form.Brutto(ganz, hundertstel);
  // Every case after the first counts as a change of the gross, as a move of
  // its bar would (the bar cannot go above 30000, so that gross does not).
  if (gleich && !erster && form.GeldEingabe.acceptsValue(ganz + 1)) {
    z.fall.DatenGeaendert = 1;
    form.BruttoAnzeigen();
  }
  form.Abgleichen();

  LaufEingang aus = EingangDerSteuerelemente(z.fall, z.steuerelemente);
  // Where the boxes kept what was written, the run takes the case's numbers
  // themselves rather than their texts.
  const LohnFall& f = z.fall;
  if (form.Faktorverf.text() == faktor && f.Jahrescode > 109 && f.AktSteuerklasse == 4) aus.FaktorKlasse4 = e.werte.Faktor;
  if (form.KVPLUSCmb.text() == zusatz && f.BesondereTabelle != 1) aus.KVZusatzSatz = e.werte.KVZusatzbeitrag;
  return aus;
}

}  // namespace mv::engine
