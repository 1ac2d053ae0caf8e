// The presentation of the before/after comparison: the texts of the window
// `Vornach2` that the comparison writes, made once from numbers.
#include <string>

#include "calculator/comparisons/vorher_nachher_lauf.h"
#include "platform/number_text.h"
#include "rules/helfer.h"

namespace mv::rechner {

// Fills the amount and employer panels from the case and the before settlement. The gross text is
// taken as the engine formatted it.
void VorherZeigen(Vornachdaten& d, const engine::Abrechnung& vorher, const engine::LohnFall& f, double anlage,
                  const rules::Waehrungsanzeige& anzeige) {
  const auto geld = [&](double x) { return rules::BetragMitWaehrung(x, anzeige); };
  d.BruttoEinkommen = vorher.ergebnis.ErgebnisBrutto.Text;
  d.SonstigZuegli1 = geld(anlage);
  const double va = f.VWLArbeitgeberAnteil;
  // When the capital-forming share is contained in the gross, both texts are prefixed with "+".
  // The subsidy text then shows the sum of subsidy and share.
  if (f.VWLEnthaltenWahl == 1) {
    const std::string vor = va > 0 ? "+ " : "";
    d.AGVWLZu = vor + geld(va);
    d.AGZUBAV = vor + geld(static_cast<double>(f.BAVZuschussAG) + va);
  } else {
    // Otherwise the subsidy panel shows the share and the subsidy as two parts, and the window is
    // told to use the two-part text.
    const std::string vor = va > 0 ? "incl. " : "";
    d.AGVWLZu = vor + geld(va);
    d.AGZUBAV = vor + vb::Format(va, "0.00") + " +" + geld(static_cast<double>(f.BAVZuschussAG));
    d.AGZUBAVRechts = true;
  }
  d.VWL0 = geld(static_cast<double>(f.VWLGesamt));
}

void KopfZeigen(Vornachdaten& d, const engine::LohnFall& f, const rules::Waehrungsanzeige& anzeige) {
  const auto geld = [&](double x) { return rules::BetragMitWaehrung(x, anzeige); };
  const auto& namen = rules::BundeslandNamen();
  // Without `Neuland`, the index is shifted by 6. An index outside the name table leaves the text
  // empty.
  const int land = f.Neuland != 0 ? f.BundeslandIndex : f.BundeslandIndex + 6;
  d.Bundland = land >= 0 && land < rules::kBundeslandNamenAnzahl ? std::string(namen[static_cast<std::size_t>(land)])
                                                                  : std::string();
  const std::string klasse = std::to_string(f.AktSteuerklasse);
  // The factor text appears only for class 4 with a factor below 1.
  if (f.FaktorKlasse4 >= 1 || f.AktSteuerklasse != 4)
    d.StKlasse = "Steuerklasse: " + klasse + "/" + vb::SingleText(f.KinderfreibetragZahl);
  else
    d.StKlasse = "St.-Klasse: " + klasse + "/" + vb::Format(f.FaktorKlasse4, "0.000") + "/" +
                 vb::SingleText(f.KinderfreibetragZahl);
  const int j = f.Jahrescode;
  // Up to June 2005 (code 105), only the general rate is shown.
  if (j < 105 || (j == 105 && f.RechenMonat <= 6)) {
    d.GKVsatz = "GKV-Satz: " + vb::Format(static_cast<double>(f.KVSatz), "0.0") + "%";
  } else if (f.KVSatz > 0) {
    // Private insurance is shown by name before code 110 and with its total contribution from then
    // on.
    if (f.PrivatVersichert != 0)
      d.GKVsatz = j < 110 ? std::string("private KV") : "priv. KV (GS): " + geld(f.PKVGesamtBeitrag);
    else if (j <= 114)
      d.GKVsatz = "GKV-Satz: " + vb::Format(static_cast<double>(f.KVSatz), "0.0") + "%+0,9%";
    else
      d.GKVsatz = "GKV-Satz: " + vb::Format(static_cast<double>(f.KVSatz), "0.0") + "%+" +
                  vb::SingleText(f.KVZusatzSatz) + "%";
  } else {
    // A rate of 0 means either private insurance (from code 110) or no social insurance.
    d.GKVsatz = j >= 110 ? "priv. KV (GS): " + geld(f.PKVGesamtBeitrag) : std::string("nicht SV-pflichtig");
  }
  d.Kirchsatz = "Kirchensteuersatz: " + vb::Format(static_cast<double>(f.KirchensteuerHebesatz), "0") + "%";
}

// Copies the restored case and the year values into `d`, including the subsidy the case holds at
// this point.
void FallUebergeben(Vornachdaten& d, const engine::LohnZustand& z) {
  const engine::LohnFall& f = z.fall;
  const int knapp = f.KnappschaftVersichert == 1 ? 1 : 0;
  d.fall = f;
  d.Farbtabelle = z.grafik.Farbtabelle;
  d.BAVZuschussAG = f.BAVZuschussAG;
  d.ZusatzSteuerfreiMonat = z.merker.ZusatzSteuerfreiMonat;
  d.ZusatzSteuerfreiJahr = z.merker.ZusatzSteuerfreiJahr;
  d.GeringGrenze = z.parameter.GeringGrenze;
  d.BBGRenteWest = z.tabellen.BBGRente(f.Jahrescode, 0, knapp);
  // Below code 126 the following year's ceiling is looked up. Otherwise the current year's value
  // is reused.
  d.BBGRenteWestFolgejahr = f.Jahrescode < 126 ? z.tabellen.BBGRente(f.Jahrescode + 1, 0, knapp) : d.BBGRenteWest;
}

}  // namespace mv::rechner
