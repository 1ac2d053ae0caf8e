/*
 * Collects the rates and case values of the bKV contribution rule into one struct. It then grosses
 * the employer's flat-taxed premium up by the employee rate d, charges the pension and
 * unemployment shares, and below the health ceiling also the health and care shares, on that
 * grossed base, rounding each share to cents before summing.
 */
#include "modules/bkv_beitraege.h"

#include "rules/geldtext.h"

namespace mv::modules {

BKVSVWerte BKVSVWerteAus(const fall::GemeinsamerZustand& z) {
  const auto& f = z.fall;
  BKVSVWerte w;
  w.BKVVerrechnungsArt = f.BKVVerrechnungsArt;
  w.BKVAGBeitrag = f.BKVAGBeitrag;
  w.Jahrescode = z.regeln.Jahrescode;
  w.LandgruppeWahl = f.LandgruppeWahl;
  w.BundeslandIndex = f.BundeslandIndex;
  w.KVAllgSatz = f.KVAllgSatz;
  w.KVZusatzbeitrag = f.KVZusatzbeitrag;
  w.RVSatz = z.regeln.RVSatz;
  w.AVSatz = z.regeln.AVSatz;
  w.PVSatz = z.regeln.PVSatz;
  w.PVZuschlagPflicht = f.PVZuschlagPflicht[0];
  return w;
}

Currency BKVSVBeitraege(int status, float svBrutto, float bbgRente, float bbgKranken, const BKVSVWerte& w) {
  if (w.BKVVerrechnungsArt != 1 || status == 1 || svBrutto >= bbgRente) return Currency{};
  const bool unterKV = svBrutto < bbgKranken;

  float d = 0;
  if (unterKV) {
    const bool sachsen = w.LandgruppeWahl == 1 && w.BundeslandIndex == 3;
    // The health add-on counts in full before year code 119 and half from then on. An add-on of
    // 1.0 % adds 0.01 to d before and 0.005 after. The care surcharge is 0.25 points per set flag.
    d = (w.Jahrescode < 119 ? w.KVZusatzbeitrag / 100.0f : w.KVZusatzbeitrag / 200.0f) + w.KVAllgSatz / 200.0f +
        w.RVSatz / 200.0f + w.AVSatz / 200.0f + (sachsen ? (w.PVSatz + 1.0f) / 200.0f : w.PVSatz / 200.0f) +
        0.25f * static_cast<float>(w.PVZuschlagPflicht) / 100.0f;
  } else {
    d = w.AVSatz / 200.0f + w.RVSatz / 200.0f;
  }
  // Grossing up: a premium of 30.00 with d = 0.2 gives 30 / 0.8 = 37.50. Each share below is
  // rounded again from this already rounded base.
  const double p = rules::Runden(w.BKVAGBeitrag.toDouble() / (1.0 - static_cast<double>(d)), 2);
  const auto anteil = [p](float satz) { return rules::Runden(p * static_cast<double>(satz) / 100.0, 2); };

  double summe = anteil(w.RVSatz) + anteil(w.AVSatz);
  if (unterKV) {
    summe += anteil(w.KVZusatzbeitrag + w.KVAllgSatz) +
             anteil(w.PVSatz + 0.25f * static_cast<float>(w.PVZuschlagPflicht));
  }
  return vb::CCur(summe);
}

}  // namespace mv::modules
