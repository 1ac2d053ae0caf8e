/*
 * Sets up the default case: year code 126 and month 1 in both case and rules, tax class 1 with
 * factor 1.0, no old or new BAV route chosen (-1), and the statutory health rate of that year.
 */
#include "driver/treiber_eingaben.h"
#include "rules/regelstand.h"

namespace mv::driver {

TreiberEingaben::TreiberEingaben() {
  fall.EingabeJahrMonat = {126, 1};
  regeln.RechenMonat = 1;
  fall.FallSteuerklasse = 1;
  fall.StFaktor = 1.0;
  fall.KirchensteuerSatz = 9;
  fall.PVZuschlagPflicht = {0, 1};
  fall.KVAllgSatz = rules::KVAllgemeinerSatzImJahr(fall.EingabeJahrMonat[0]);
  fall.SVAutomatikWahl = 3;
  fall.ZuschlagPauschalSatz = {0.15f, 0.15f};
  fall.BAValtWeg = -1;
  fall.PauschsteuerDurchAN = {1, 0};
  fall.HaushaltsstromName = "Haushaltsstrom:";
  programm.BAVDurchfuehrungsweg = -1;
}

}  // namespace mv::driver
