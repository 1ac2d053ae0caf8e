// The example person both the module window's tests and its screenshot tool
// hand over: filled in as a user would, ready for the hand-over button.
#pragma once

#include "fall/fall_zustand.h"
#include "mainwindow/verdienst.h"
#include "platform/currency.h"

namespace mv::testing {

inline void BeispielEintragen(mainwindow::Verdienst& v, fall::FallZustand& f) {
  v.Combo1.setListIndex(0);
  v.BruVer.setText("4200");
  f.Basisentgelt = Currency::fromWhole(4200);
  f.VWLGesamtEingabe = Currency::fromWhole(40);
  f.VWLAGAnteilEingabe = Currency::fromWhole(26);
  f.ANVorname = "Erika";
  f.ANName = "Mustermann";
  v.KundenVorname.setText("Erika");
  v.KundenName.setText("Mustermann");
}

}  // namespace mv::testing
