/*
 * Fills the comparison store and the before record from engine settlements. `VorherSammeln` copies
 * the before run's panel texts and employer shares, and puts its net pay and personnel cost into
 * column 6. `Datensammlung3` copies a route's panels and employer shares into its column and
 * derives `Effektiv` and `NettoMehr` from column 6's net amount. The before run must therefore be
 * collected first; otherwise the routes are measured against whatever column 6 last held.
 */
#include "calculator/comparisons/vergleichsspalten.h"

#include <cmath>
#include <stdexcept>

#include "platform/number_text.h"

namespace mv::rechner {

// The float share is widened to double before `CCur`.
Currency AlsGeld(float wert) { return vb::CCur(static_cast<double>(wert)); }

void VorherSammeln(VergleichVorherSatz& v, Vergleichsspalten& s, const engine::Abrechnung& vorher) {
  const engine::Rechenergebnis& e = vorher.ergebnis;
  v.Steuern = e.ErgebnisLohnsteuer.Text;
  v.SoliBei = e.ErgebnisSoli.Text;
  v.KirchSteuer = e.ErgebnisKirchensteuer.Text;
  v.PauschAnz = e.ErgebnisPauschsteuerAN.Text;
  v.KrankBei = e.ErgebnisKVAN.Text;
  v.RentBei = e.ErgebnisRVAN.Text;
  v.ArbeitslosBei = e.ErgebnisAVAN.Text;
  v.PflegeBei = e.ErgebnisPVAN.Text;
  v.NettoE = e.ErgebnisNetto.Text;
  const engine::Arbeitgeberwerte& ag = vorher.arbeitgeber;
  v.AGAnteilKV = AlsGeld(ag.AGAnteilKV);
  v.AGAnteilRV = AlsGeld(ag.AGAnteilRV);
  v.AGAnteilAV = AlsGeld(ag.AGAnteilAV);
  v.AGAnteilPV = AlsGeld(ag.AGAnteilPV);
  v.AGPauschalsteuer = AlsGeld(ag.AGPauschalsteuer);
  s.NettoE[6] = e.ErgebnisNetto.Text;
  // The net amount is kept as shown in cents, so the derived columns match the displayed text.
  s.NettoEBetrag[6] = vb::ShownCents(e.ErgebnisNetto.Wert);
  s.NettoP[6] = e.ErgebnisPersonalkosten.Text;
}

void Datensammlung3(Vergleichsspalten& s, int spalte, const engine::Abrechnung& route,
                    const rules::Waehrungsanzeige& anzeige, double anlage) {
  // Rejects columns outside 0..7 before any field is written, so a bad column leaves the store
  // unchanged.
  if (spalte < 0 || spalte > 7) throw std::out_of_range("Vergleichsspalte außerhalb von 0 bis 7");
  const auto i = static_cast<std::size_t>(spalte);
  const engine::Rechenergebnis& r = route.ergebnis;
  s.Steuern[i] = r.ErgebnisLohnsteuer.Text;
  s.SoliBei[i] = r.ErgebnisSoli.Text;
  s.KirchSteuer[i] = r.ErgebnisKirchensteuer.Text;
  s.PauschAnz[i] = r.ErgebnisPauschsteuerAN.Text;
  s.KrankBei[i] = r.ErgebnisKVAN.Text;
  s.RentBei[i] = r.ErgebnisRVAN.Text;
  s.ArbeitslosBei[i] = r.ErgebnisAVAN.Text;
  s.PflegeBei[i] = r.ErgebnisPVAN.Text;
  s.NettoE[i] = r.ErgebnisNetto.Text;
  s.NettoEBetrag[i] = vb::ShownCents(r.ErgebnisNetto.Wert);
  // For example, a net before of 2000.00 and a route net of 1900.00 give `Effektiv` 100.00. An
  // `anlage` of -150 counts as 150, so `NettoMehr` is 50.00.
  const Currency effektiv = s.NettoEBetrag[6] - s.NettoEBetrag[i];
  s.Effektiv[i] = rules::BetragMitWaehrung(effektiv, anzeige);
  s.NettoMehr[i] = rules::BetragMitWaehrung(vb::CCur(std::fabs(anlage)) - effektiv, anzeige);
  const engine::Arbeitgeberwerte& ag = route.arbeitgeber;
  s.AGAnteilKV[i] = AlsGeld(ag.AGAnteilKV);
  s.AGAnteilRV[i] = AlsGeld(ag.AGAnteilRV);
  s.AGAnteilAV[i] = AlsGeld(ag.AGAnteilAV);
  s.AGAnteilPV[i] = AlsGeld(ag.AGAnteilPV);
  s.AGPauschalsteuer[i] = AlsGeld(ag.AGPauschalsteuer);
}

}  // namespace mv::rechner
