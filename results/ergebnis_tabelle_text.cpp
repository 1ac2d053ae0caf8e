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
  // A cell the window does not show is empty in the copy too.
  const auto zelle = [](const Label& l) { return l.visible() ? l.caption() : std::string(); };
  const auto zeile = [&](int r) {
    const auto k = static_cast<std::size_t>(r);
    return zelle(f.Label1[k]) + tab + zelle(f.Label2[k]) + zwischen + zelle(f.Label5[k]);
  };
  const auto gezeigt = [&](int r) {
    const auto k = static_cast<std::size_t>(r);
    return f.Label1[k].visible() || f.Label2[k].visible() || f.Label5[k].visible();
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
  // The rows in the window's order; a row the window does not show is left out.
  std::vector<int> reihen = {0, 1, 2, 3, 4, 5, 23, 30, 22, 24, 21, 25, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  reihen.push_back(kKammerbeitragZeile);
  for (int r : {17, 18, 19}) reihen.push_back(r);
  for (int r : reihen) {
    if (gezeigt(r)) zeilen.push_back(zeile(r));
  }
  // The net gain and, in the employee view, the company-pension gain; the
  // last of them carries the closing empty line.
  zeilen.push_back(zelle(f.LabelVerz) + tab + zwischen + zelle(f.Label5[28]));
  if (f.Label20.visible()) zeilen.push_back(zelle(f.Label20) + tab + zwischen + zelle(f.Label5[29]));
  zeilen.back() += crlf;

  std::string text;
  for (const std::string& z : zeilen) text += z + crlf;
  return text;
}

}  // namespace mv::results
