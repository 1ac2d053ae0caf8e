/*
 * Copies either the value-series header line or one value line to the clipboard and returns the
 * copied text. For the value line, the four amount boxes' texts and Combo2's list index are stored
 * in the case state before the capture callback runs.
 */
#include "mainwindow/wertereihe_kopieren.h"

#include "mainwindow/wertereihe.h"

namespace mv::mainwindow {

namespace {

// Empties the clipboard before setting the new text. The same text is handed back to the caller.
std::string Kopieren(Clipboard& ablage, std::string text) {
  ablage.clear();
  ablage.setText(text);
  return text;
}

}  // namespace

std::string WertereiheKoepfeKopieren(Clipboard& ablage) { return Kopieren(ablage, WertereiheKoepfe()); }

std::string WertereiheWerteKopieren(Verdienst& v, const FallNebenwerte& n,
                                    const std::function<Berechnungsfall()>& erfassen) {
  FallZustand& f = v.fall();
  f.FallPKVGesamtText = v.FreiBeitrag.text();
  f.FallPKVErstattText = v.Erstatt.text();
  f.FallPPVGesamtText = v.FreiPflege.text();
  f.FallPPVErstattText = v.ErstPflege.text();
  f.FallKinderfreibetragIndex = v.Combo2.listIndex();

  WertereiheZusatz zusatz;
  zusatz.StFreibetragMonat = f.StFreibetragMonat;
  zusatz.FallPVKinderlos = f.FallPVKinderlos;
  zusatz.GeldwerterVorteil = n.GeldwerterVorteil;
  return Kopieren(v.ports().clipboard, WertereiheWerte(erfassen(), zusatz));
}

}  // namespace mv::mainwindow
