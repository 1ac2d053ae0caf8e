/*
 * Models the printer choice dialog without a window. Form_Load fills the entries and preselects
 * the current target, setListIndex stands for a click in the list, Command1_Click writes the
 * selection into the shared Druckziel, and Form_Unload closes once.
 */
#include "printouts/druckerauswahl.h"

#include <utility>

namespace mv::printouts {

double DialogFaktor(int fensterGross, int fensterMass, int hoehe, int bildschirmHoehe) {
  // Only the enlarged mode (-1) zooms. For example, FensterMass 3 gives 2.0, but a dialog 400 high
  // on a screen 768 high would need 800, so it stays at 1.
  if (fensterGross != -1) return 1.0;
  const double faktor = (fensterMass + 5) / 4.0;
  return hoehe * faktor > bildschirmHoehe ? 1.0 : faktor;
}

Druckerauswahl::Druckerauswahl(const PrinterList& drucker, UserDialogs& dialoge, Druckziel& ziel,
                               int rueckkehrFenster, std::function<void()> ergebnisZeigen)
    : drucker_(drucker),
      dialoge_(dialoge),
      ziel_(ziel),
      rueckkehrFenster_(rueckkehrFenster),
      ergebnisZeigen_(std::move(ergebnisZeigen)) {}

std::string AktuellerDrucker(const Druckziel& ziel, const PrinterList& drucker) {
  if (ziel.pdf) return {};
  return ziel.drucker.empty() ? drucker.defaultName() : ziel.drucker;
}

void Druckerauswahl::Form_Load() {
  eintraege_ = drucker_.names();
  druckerAnzahl_ = static_cast<int>(eintraege_.size());
  const std::string aktuell = AktuellerDrucker(ziel_, drucker_);
  listIndex_ = -1;
  for (int i = 0; i < druckerAnzahl_; ++i) {
    // There is no break, so with duplicate names the last match wins; an empty current name
    // matches no entry.
    if (!aktuell.empty() && eintraege_[static_cast<std::size_t>(i)] == aktuell) listIndex_ = i;
  }
  eintraege_.push_back(kPdfEintrag);
  // The PDF entry sits at index druckerAnzahl_, which is the index Command1_Click tests for.
  if (aktuell.empty()) listIndex_ = druckerAnzahl_;
  geladen_ = true;
  if (druckerAnzahl_ == 0) dialoge_.inform(kKeinDrucker, kDruckerauswahlTitel);
}

void Druckerauswahl::setListIndex(int index) {
  listIndex_ = index >= 0 && index < static_cast<int>(eintraege_.size()) ? index : -1;
}

void Druckerauswahl::Command1_Click() {
  if (okAktiv()) {
    if (listIndex_ == druckerAnzahl_) {
      ziel_.pdf = true;
    } else {
      ziel_.drucker = eintraege_[static_cast<std::size_t>(listIndex_)];
      ziel_.pdf = false;
    }
  }
  Form_Unload();
}

void Druckerauswahl::Form_Unload() {
  // This guard lets OK followed by the close box show the results window only once.
  if (geschlossen_) return;
  geschlossen_ = true;
  if (rueckkehrFenster_ == 3 && ergebnisZeigen_) ergebnisZeigen_();
}

}  // namespace mv::printouts
