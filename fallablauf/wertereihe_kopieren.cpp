/*
 * Puts the head row or the value row on the clipboard through one helper that empties the
 * clipboard, sets the text and returns that same text. The value row refreshes part of the
 * snapshot from the main window before `erfassen` builds the case.
 */
#include "fallablauf/wertereihe_kopieren.h"

#include "fall/wertereihe.h"

namespace mv::fallablauf {

using mainwindow::Verdienst;

namespace {

std::string Kopieren(Clipboard& ablage, std::string text) {
  ablage.clear();
  ablage.setText(text);
  return text;
}

}  // namespace

std::string WertereiheKoepfeKopieren(Clipboard& ablage) { return Kopieren(ablage, fall::WertereiheKoepfe()); }

std::string WertereiheWerteKopieren(Verdienst& v, const fall::FallNebenwerte& n,
                                    const std::function<fall::Berechnungsfall()>& erfassen) {
  fall::FallZustand& f = v.fall();
  f.FallPKVGesamtText = v.FreiBeitrag.text();
  f.FallPKVErstattText = v.Erstatt.text();
  f.FallPPVGesamtText = v.FreiPflege.text();
  f.FallPPVErstattText = v.ErstPflege.text();
  f.FallKinderfreibetragIndex = v.Combo2.listIndex();

  // Columns the case does not carry come from here: two from the case state, one from `n`.
  fall::WertereiheZusatz zusatz;
  zusatz.StFreibetragMonat = f.StFreibetragMonat;
  zusatz.FallPVKinderlos = f.FallPVKinderlos;
  zusatz.GeldwerterVorteil = n.GeldwerterVorteil;
  return Kopieren(v.ports().clipboard, fall::WertereiheWerte(erfassen(), zusatz));
}

}  // namespace mv::fallablauf
