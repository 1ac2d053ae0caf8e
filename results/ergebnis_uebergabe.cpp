/*
 * Copies a finished driver run and the case's header values into the record the results window
 * reads, and moves the main window's box texts in instead of copying them.
 */
#include "results/ergebnis_uebergabe.h"

#include <utility>

namespace mv::results {

ErgebnisUebergabe UebergabeAusLauf(const driver::Ergebnisse& ergebnisse, const fall::FallZustand& fall,
                                   Hauptfenstertexte texte) {
  // The loop copies rows by the window's row count. The assert stops the build if the driver's
  // count differs, so neither array is read past its end.
  static_assert(driver::kZeilenAnzahl == kErgebnisZeilen);
  ErgebnisUebergabe u;
  for (std::size_t i = 0; i < static_cast<std::size_t>(kErgebnisZeilen); ++i) {
    u.ErgebnisVorher[i] = ergebnisse.ErgebnisVorher[i];
    u.ErgebnisNachher[i] = ergebnisse.ErgebnisNachher[i];
    // Only the amount of each employer-view entry is carried over.
    u.AGSichtVorher[i] = ergebnisse.AGSichtVorher[i].Betrag;
    u.AGSichtNachher[i] = ergebnisse.AGSichtNachher[i].Betrag;
  }
  u.Anzeige = ergebnisse.Anzeige;
  u.AGSonstKostenDiff = ergebnisse.AGSonstKostenDiff;
  u.KammerbeitragVorher = ergebnisse.KammerbeitragVorher;
  u.KammerbeitragNachher = ergebnisse.KammerbeitragNachher;
  u.FallSteuerklasse = fall.FallSteuerklasse;
  u.Kirchensteuerpflicht = fall.Kirchensteuerpflicht;
  // The two tax-free surcharge inputs reach the window as one sum.
  u.ZuschlagSteuerfreiSumme = fall.ZuschlagSteuerfrei[0] + fall.ZuschlagSteuerfrei[1];
  u.StFreibetragMonat = fall.StFreibetragMonat;
  u.GeldwerterVorteil = fall.GeldwerterVorteilEingabe;
  u.KundenVorname = std::move(texte.KundenVorname);
  u.KundenName = std::move(texte.KundenName);
  u.BAValtWegText = std::move(texte.BAValtWegText);
  return u;
}

}  // namespace mv::results
