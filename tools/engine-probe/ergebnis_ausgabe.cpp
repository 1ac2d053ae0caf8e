/*
 * Writes each of the engine's result panels as two probe lines, its number under NAME and its
 * caption under caption.NAME, with vorsatz put before both names.
 */
#include "ergebnis_ausgabe.h"

namespace probe {

void ErgebnisfelderAusgeben(const mv::engine::Rechenergebnis& r, Output& out, Panelumfang umfang,
                            const std::string& vorsatz) {
  const bool alle = umfang == Panelumfang::Alle;
  const auto feld = [&](const char* name, const mv::engine::ErgebnisFeld& f) {
    out.put(vorsatz + name, f.Wert);
    out.putText(vorsatz + "caption." + name, f.Text);
  };
  feld("BruttoEinkommen", r.ErgebnisBrutto);
  feld("Steuern", r.ErgebnisLohnsteuer);
  feld("SoliBei", r.ErgebnisSoli);
  feld("KirchSteuer", r.ErgebnisKirchensteuer);
  // The flat tax, other deductions and tax ratio panels are written only for Panelumfang::Alle;
  // every other panel is written in both modes.
  if (alle) feld("PauschAnz", r.ErgebnisPauschsteuerAN);
  feld("KrankBei", r.ErgebnisKVAN);
  feld("RentBei", r.ErgebnisRVAN);
  feld("ArbeitslosBei", r.ErgebnisAVAN);
  feld("PflegeBei", r.ErgebnisPVAN);
  if (alle) feld("SonstigZuegli", r.ErgebnisSonstiges);
  feld("NettoE", r.ErgebnisNetto);
  feld("NettoP", r.ErgebnisPersonalkosten);
  if (alle) feld("Prozent", r.ErgebnisSteuerquote);
}

}  // namespace probe
