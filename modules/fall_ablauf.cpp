/*
 * Runs the case operations (save, load, clear entries, import profile or employee, copy value
 * rows) across the earnings model, the benefit-module state and the side values. Each method hands
 * these objects to a free function. Erfassen builds the whole case from the three sources, and it
 * is passed as a callback so that saving and copying each take a fresh snapshot. The Cafe window
 * is reached through a getter that is called on every use.
 */
#include "modules/fall_ablauf.h"

#include <utility>

#include "mainwindow/fall_hilfen.h"
#include "mainwindow/mitarbeiter_import.h"
#include "mainwindow/profil_import.h"
#include "mainwindow/wertereihe_kopieren.h"
#include "modules/eintraege_loeschen_cafe.h"
#include "modules/fall_abbild_bausteine.h"
#include "modules/fall_laden_cafe.h"

namespace mv::modules {

// cafe_ is stored as a function, so the window is looked up when it is needed.
Fallablauf::Fallablauf(mainwindow::Verdienst& verdienst, std::function<Cafe&()> cafe, BausteinZustand& bausteine,
                       mainwindow::FallNebenwerte& nebenwerte)
    : v_(verdienst), cafe_(std::move(cafe)), b_(bausteine), n_(nebenwerte) {}

mainwindow::Berechnungsfall Fallablauf::Erfassen() const { return GanzerFall(v_.zustand(), b_, n_); }

mainwindow::Speicherergebnis Fallablauf::Speichern(mainwindow::Speicherfenster fenster, bool unterNeuemNamen) {
  using mainwindow::Speicherfenster;
  const mainwindow::Speicherergebnis ergebnis =
      mainwindow::FallSpeichern(v_, n_, [this] { return Erfassen(); }, unterNeuemNamen);
  // Saves from any other window return the result without a message or a title change.
  if (fenster != Speicherfenster::Verdienst && fenster != Speicherfenster::Bausteine) return ergebnis;
  if (ergebnis.status == mainwindow::Speicherergebnis::Status::Fehlgeschlagen) {
    v_.ports().dialogs.warn(ergebnis.fehler);
  } else if (ergebnis.gespeichert()) {
    // After a successful save, only the window that saved gets the new title.
    const std::string titel = mainwindow::Fenstertitel(fenster, v_.programm());
    if (fenster == Speicherfenster::Verdienst) {
      v_.Form.setCaption(titel);
    } else {
      cafe_().Form.setCaption(titel);
    }
  }
  return ergebnis;
}

bool Fallablauf::Laden() { return FallLaden(v_, cafe_(), b_, n_); }

bool Fallablauf::EintraegeLoeschen() { return modules::EintraegeLoeschen(v_, cafe_(), b_, n_); }

bool Fallablauf::ProfilImportieren() { return mainwindow::ProfilImportieren(v_, n_); }

// Returns a closure that copies four benefit values from the employee file. The closure holds a
// reference to b, so b must outlive it.
std::function<void(const mainwindow::Mitarbeiterdatei&)> MitarbeiterBausteinwerte(BausteinZustand& b) {
  return [&b](const mainwindow::Mitarbeiterdatei& m) {
    b.Warengutschein = m.Warengutschein;
    b.WeitererBausteinBetrag = m.WeitererBausteinBetrag;
    b.EssenScheckAktiv = m.EssenScheckAktiv;
    b.FixBarlohnminderung = m.FixBarlohnminderung;
  };
}

bool Fallablauf::MitarbeiterImportieren() {
  return mainwindow::MitarbeiterImportieren(v_, n_, MitarbeiterBausteinwerte(b_));
}

std::string Fallablauf::WertereiheKoepfeKopieren() {
  return mainwindow::WertereiheKoepfeKopieren(v_.ports().clipboard);
}

std::string Fallablauf::WertereiheKopieren() {
  return mainwindow::WertereiheWerteKopieren(v_, n_, [this] { return Erfassen(); });
}

}  // namespace mv::modules
