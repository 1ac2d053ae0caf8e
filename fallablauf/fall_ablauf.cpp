/*
 * Routes the case commands to their sequences and adds the shared checks around them. Loading and
 * both imports first ask ResolveUnsavedChanges and stop with false when it declines. Saving passes
 * Erfassen as a callback, so FallSpeichern captures the case itself, and then reports the outcome
 * for the main and benefit-module windows. The benefit-module window is fetched through cafe_ on
 * each use rather than held.
 */
#include "fallablauf/fall_ablauf.h"

#include <utility>

#include "fall/fall_hilfen.h"
#include "fallablauf/mitarbeiter_import.h"
#include "fallablauf/profil_import.h"
#include "fallablauf/wertereihe_kopieren.h"
#include "fallablauf/eintraege_loeschen_cafe.h"
#include "fall/fall_abbild_bausteine.h"
#include "fallablauf/fall_laden_cafe.h"

namespace mv::fallablauf {

using mainwindow::Verdienst;
using fall::BausteinZustand;
using modules::Cafe;

Fallablauf::Fallablauf(mainwindow::Verdienst& verdienst, std::function<Cafe&()> cafe, fall::BausteinZustand& bausteine,
                       fall::FallNebenwerte& nebenwerte)
    : v_(verdienst), cafe_(std::move(cafe)), b_(bausteine), n_(nebenwerte) {}

fall::Berechnungsfall Fallablauf::Erfassen() const { return GanzerFall(v_.zustand(), b_, n_); }

// Results for the results and effects windows are returned untouched. For the other two windows, a
// failure shows its message and a completed save retitles the window the save came from.
fallablauf::Speicherergebnis Fallablauf::Speichern(fallablauf::Speicherfenster fenster, bool unterNeuemNamen) {
  using fallablauf::Speicherfenster;
  const fallablauf::Speicherergebnis ergebnis =
      fallablauf::FallSpeichern(v_, n_, [this] { return Erfassen(); }, unterNeuemNamen);
  if (fenster != Speicherfenster::Verdienst && fenster != Speicherfenster::Bausteine) return ergebnis;
  if (ergebnis.status == fallablauf::Speicherergebnis::Status::Fehlgeschlagen) {
    v_.ports().dialogs.warn(ergebnis.fehler);
  } else if (ergebnis.gespeichert()) {
    const std::string titel = fallablauf::Fenstertitel(fenster, v_.programm());
    if (fenster == Speicherfenster::Verdienst) {
      v_.Form.setCaption(titel);
    } else {
      cafe_().Form.setCaption(titel);
    }
  }
  return ergebnis;
}

bool Fallablauf::Laden() {
  if (!AenderungenGeklaert()) return false;
  return FallLaden(v_, cafe_(), b_, n_);
}

// An empty result from ResolveUnsavedChanges counts as settled, so the command goes on.
bool Fallablauf::AenderungenGeklaert() { return ResolveUnsavedChanges(v_.ports()).value_or(true); }

bool Fallablauf::EintraegeLoeschen() { return fallablauf::EintraegeLoeschen(v_, cafe_(), b_, n_); }

bool Fallablauf::ProfilImportieren() {
  if (!AenderungenGeklaert()) return false;
  return fallablauf::ProfilImportieren(v_, n_);
}

// The returned function holds a reference to b, so b must outlive every call of it.
std::function<void(const fall::Mitarbeiterdatei&)> MitarbeiterBausteinwerte(fall::BausteinZustand& b) {
  return [&b](const fall::Mitarbeiterdatei& m) {
    b.Warengutschein = m.Warengutschein;
    b.WeitererBausteinBetrag = m.WeitererBausteinBetrag;
    b.EssenScheckAktiv = m.EssenScheckAktiv;
    b.FixBarlohnminderung = m.FixBarlohnminderung;
  };
}

bool Fallablauf::MitarbeiterImportieren() {
  if (!AenderungenGeklaert()) return false;
  return fallablauf::MitarbeiterImportieren(v_, n_, MitarbeiterBausteinwerte(b_));
}

std::string Fallablauf::WertereiheKoepfeKopieren() {
  return fallablauf::WertereiheKoepfeKopieren(v_.ports().clipboard);
}

std::string Fallablauf::WertereiheKopieren() {
  return fallablauf::WertereiheWerteKopieren(v_, n_, [this] { return Erfassen(); });
}

}  // namespace mv::fallablauf
