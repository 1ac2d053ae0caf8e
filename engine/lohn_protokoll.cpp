#include "engine/lohn_protokoll.h"

#include <exception>
#include <optional>
#include <string>

#include "platform/number_text.h"
#include "rules/geldtext.h"
#include "rules/regelstand.h"
#include "rules/sv_tabellen.h"

namespace mv::engine {

namespace {

// Why the pass cannot run, or nullopt. The gross rule holds for every pass:
// the whole-unit bar ends at 30000, and the hundredths bar takes 30000.99.
std::optional<std::string> Pruefen(const PassEingaben& e) {
  const Currency ganz = vb::Int(e.steuer.Brutto);
  if (e.steuer.Brutto < Currency::fromWhole(0) || ganz > Currency::fromWhole(rules::kHoechstesMonatsbrutto)) return kBruttoAbgelehnt;
  const LohnFall& f = e.fall;
  if (f.Jahrescode < 92 || f.Jahrescode > 126) return "Berechnungsjahr außerhalb von 1992 bis 2026";
  if (f.RechenMonat < 1 || f.RechenMonat > 12) return "Berechnungsmonat außerhalb von 1 bis 12";
  if (f.AktSteuerklasse < 1 || f.AktSteuerklasse > 6) return "Steuerklasse außerhalb von 1 bis 6";
  const double zehntel = static_cast<double>(e.steuer.KVSatz) * 10;
  if (!(zehntel >= 0 && zehntel <= 300)) return "Krankenversicherungssatz außerhalb von 0 bis 30 %";
  return std::nullopt;
}

Arbeitgeberwerte ArbeitgeberwerteLesen(const LohnLaufwerte& l) {
  Arbeitgeberwerte a;
  a.AGAnteilKV = l.AGAnteilKV;
  a.AGAnteilRV = l.AGAnteilRV;
  a.AGAnteilAV = l.AGAnteilAV;
  a.AGAnteilPV = l.AGAnteilPV;
  a.KammerbeitragBetrag = l.KammerbeitragBetrag;
  a.AGPauschalsteuer = l.AGPauschalsteuer;
  a.Personalkostenwert = l.Personalkostenwert;
  return a;
}

}  // namespace

PassEingaben LohnProtokoll::Eingaben() const {
  PassEingaben e;
  LohnZustand& z = formular_.zustand();
  e.fall = z.fall;
  e.steuer.KVSatz = z.fall.KVSatz;
  e.steuer.Faktor = z.fall.FaktorKlasse4;
  e.steuer.PVKinderzahl = z.fall.PVKinderzahl;
  e.steuer.KVZusatzbeitrag = z.fall.KVZusatzSatz;
  e.steuer.Brutto = vb::CCur(static_cast<double>(formular_.GeldEingabe.value()) +
                             static_cast<double>(formular_.PfgEingabe.value()) / 100);
  return e;
}

DurchlaufErgebnis LohnProtokoll::Durchlauf(const PassEingaben& e) {
  DurchlaufErgebnis ergebnis;
  if (auto grund = Pruefen(e)) {
    ergebnis.status = DurchlaufStatus::Abgelehnt;
    ergebnis.meldung = *grund;
    return ergebnis;
  }
  LohnFormular& form = formular_;
  LohnZustand& z = form.zustand();
  const Currency ganzTeil = vb::Int(e.steuer.Brutto);
  const int ganz = static_cast<int>(ganzTeil.toDouble());
  // Runden to the cent, then the nearest whole number (0.996 gives 100).
  const int hundertstel = vb::CInt(rules::Runden(e.steuer.Brutto - ganzTeil, 2) * 100);
  const bool ersterDurchlauf = durchlaeufe_ == 0;
  ++durchlaeufe_;
  try {
    LohnFormular::Sammellauf sammeln(form);
    z.fall = e.fall;
    // The pass gross always lies on the bars; a direct entry above them from
    // an earlier case must not be read instead.
    z.fall.BruttoMonat = static_cast<double>(ganz) + static_cast<double>(hundertstel) / 100;
    // The health rate goes in with its bar: from 2009 the bar's handler keeps
    // a rate of 0 at 0, so a 0 left by an earlier case would stay for good.
    z.fall.KVSatz = e.steuer.KVSatz;
    z.fall.GrafikSperre = 1;
    rules::SVTabellenFuellen(z.tabellen, z.fall.RechenMonat);
    z.fall.OhneWarnungen = -1;

    form.HBildlauf1.setValue(vb::CInt(static_cast<double>(e.steuer.KVSatz * 10.0f)));
    form.Option3D1.select(z.fall.Jahrescode - 92);
    form.Monatsgeber.setValue(z.fall.RechenMonat);
    form.Faktorverf.setText(vb::DoubleText(e.steuer.Faktor));
    form.PVP.setValue(e.fall.PVKinderlos != 0 ? 1 : 0);
    form.PflegeKinderCmb.setText(std::to_string(e.steuer.PVKinderzahl));
    if (e.nachJahreswahl) e.nachJahreswahl(z.fall);
    form.KVPLUSCmb.setText(vb::SingleText(e.steuer.KVZusatzbeitrag));
    if (ersterDurchlauf) {
      form.GeldEingabe.setValue(ganz);
      form.PfgEingabe.setValue(hundertstel);
    } else {
      // The last write always changes the bar, as the program relied on to
      // force a run; the bar cannot take 30001, so a whole part of 30000
      // goes without the step up.
      if (form.GeldEingabe.acceptsValue(ganz + 1)) form.GeldEingabe.setValue(ganz + 1);
      form.PfgEingabe.setValue(hundertstel);
      form.GeldEingabe.setValue(ganz);
    }
  } catch (const std::exception& fehler) {
    ergebnis.status = DurchlaufStatus::Fehlgeschlagen;
    ergebnis.meldung = std::string("Berechnung abgebrochen: ") + fehler.what();
    return ergebnis;
  }

  const LaufErgebnis lauf = form.JetztBerechnen();
  if (lauf.status != LaufStatus::Berechnet) {
    ergebnis.status = DurchlaufStatus::Fehlgeschlagen;
    ergebnis.meldung = lauf.fehler;
    return ergebnis;
  }
  ergebnis.ergebnis = z.ergebnis;
  ergebnis.arbeitgeber = ArbeitgeberwerteLesen(z.lauf);
  return ergebnis;
}

}  // namespace mv::engine
