#include "calculator/comparisons/vergleichsspalten.h"

#include <cmath>
#include <stdexcept>

#include "rules/geldtext.h"

namespace mv::rechner {

Currency AlsGeld(float wert) { return vb::CCur(static_cast<double>(wert)); }

void Datensammlung3(Vergleichsspalten& s, int spalte, const engine::LohnZustand& z, double anlage) {
  if (spalte < 0 || spalte > 7) throw std::out_of_range("Vergleichsspalte außerhalb von 0 bis 7");
  const auto i = static_cast<std::size_t>(spalte);
  const engine::Rechenergebnis& r = z.ergebnis;
  s.Steuern[i] = r.ErgebnisLohnsteuer.Text;
  s.SoliBei[i] = r.ErgebnisSoli.Text;
  s.KirchSteuer[i] = r.ErgebnisKirchensteuer.Text;
  s.PauschAnz[i] = r.ErgebnisPauschsteuerAN.Text;
  s.KrankBei[i] = r.ErgebnisKVAN.Text;
  s.RentBei[i] = r.ErgebnisRVAN.Text;
  s.ArbeitslosBei[i] = r.ErgebnisAVAN.Text;
  s.PflegeBei[i] = r.ErgebnisPVAN.Text;
  s.NettoE[i] = r.ErgebnisNetto.Text;
  const rules::Waehrungsanzeige anzeige{z.fall.Jahrescode, z.fall.EURStattZeichen};
  const Currency vorher = rules::GeldtextWert(s.NettoE[6]).value();
  const Currency nachher = rules::GeldtextWert(s.NettoE[i]).value();
  s.Effektiv[i] = rules::BetragMitWaehrung(vorher - nachher, anzeige);
  const Currency effektiv = rules::GeldtextWert(s.Effektiv[i]).value();
  s.NettoMehr[i] = rules::BetragMitWaehrung(vb::CCur(std::fabs(anlage)) - effektiv, anzeige);
  const engine::LohnLaufwerte& l = z.lauf;
  s.AGAnteilKV[i] = AlsGeld(l.AGAnteilKV);
  s.AGAnteilRV[i] = AlsGeld(l.AGAnteilRV);
  s.AGAnteilAV[i] = AlsGeld(l.AGAnteilAV);
  s.AGAnteilPV[i] = AlsGeld(l.AGAnteilPV);
  s.AGPauschalsteuer[i] = AlsGeld(l.AGPauschalsteuer);
}

}  // namespace mv::rechner
