#include "results/ergebnis_tabelle_text.h"

#include <string>
#include <vector>

#include "results/ergebnis_form.h"

namespace mv::results {

std::string ErgebnisTabellenText(const ErgebnisForm& f) {
  const std::string tab = "\t";
  const std::string crlf = "\r\n";
  const bool mitDiagramm = f.Werte().ErgebnisAnsicht == 1 || f.Werte().ErgebnisAnsicht == 2;
  // Between a row's before and after value: one TAB, or three without a chart.
  const std::string zwischen = mitDiagramm ? tab : tab + tab + tab;
  const auto zeile = [&](int r) {
    const auto k = static_cast<std::size_t>(r);
    return f.Label1[k].caption() + tab + f.Label2[k].caption() + zwischen + f.Label5[k].caption();
  };
  const auto nurNachher = [&](int r) {
    const auto k = static_cast<std::size_t>(r);
    return f.Label1[k].caption() + tab + zwischen + f.Label5[k].caption();
  };

  std::vector<std::string> zeilen;
  zeilen.push_back(f.KundenName.caption());
  std::string kopf = f.StKlasse.caption() + tab + f.GKVsatz.caption() + tab;
  if (f.StFrLbl.visible()) kopf += f.StFrLbl.caption() + tab;
  zeilen.push_back(kopf + f.MonatStaff.caption());
  std::string land = f.Kirchsatz.caption() + tab + f.Bundland.caption();
  if (f.StFreibetrVV.visible()) land += tab + f.StFreibetrVV.caption();
  if (f.GeldWLbl.visible()) land += tab + f.GeldWLbl.caption();
  zeilen.push_back(land);
  zeilen.push_back((f.AltLbl[0].visible()
                        ? f.AltLbl[0].caption() + "  " + f.AltLbl[1].caption() + ",  " + f.AltLbl[2].caption()
                        : std::string(" ")) +
                   crlf);
  zeilen.push_back(f.SichtText.caption() + crlf);
  if (mitDiagramm) {
    zeilen.push_back(tab + f.KopfLbl.caption() + tab + f.NettoKopfLbl.caption() + " " + f.Label7.caption() + crlf);
  } else {
    zeilen.push_back(tab + f.KopfLbl.caption() + tab + f.Label6a.caption() + " " + f.Label23.caption() + tab +
                     f.Label8.caption() + " " + f.Label22.caption() + tab + f.NettoKopfLbl.caption() + " " +
                     f.Label7.caption() + " + " + f.Label10.caption() + crlf);
  }
  for (int r = 0; r <= 5; ++r) zeilen.push_back(zeile(r));
  for (int r : {23, 30, 22, 24, 21, 25}) zeilen.push_back(nurNachher(r));
  for (int r = 6; r <= 16; ++r) zeilen.push_back(zeile(r));
  if (f.Label1[static_cast<std::size_t>(kKammerbeitragZeile)].visible()) zeilen.push_back(zeile(kKammerbeitragZeile));
  for (int r = 17; r <= 19; ++r) zeilen.push_back(zeile(r));
  zeilen.push_back(f.LabelVerz.caption() + tab + zwischen + f.Label5[28].caption() + crlf);

  std::string text;
  for (const std::string& z : zeilen) text += z + crlf;
  return text;
}

}  // namespace mv::results
