#include "engine/lohn.h"

#include <array>
#include <exception>
#include <string_view>

#include "engine/lauf_beitraege.h"
#include "engine/lauf_ergebnis.h"
#include "engine/lauf_stufen.h"

namespace mv::engine {

namespace {

// Holds the notes of a run until the run is published; a failed run sends none.
class Notizen final : public MeldungsPort {
 public:
  void Hinweis(Hinweisart art, std::string_view zweig, std::string_view text) override {
    if (anzahl_ < eintraege_.size()) eintraege_[anzahl_++] = {art, zweig, text};
  }
  void weitergeben(MeldungsPort* ziel) const {
    if (ziel == nullptr) return;
    for (std::size_t i = 0; i < anzahl_; ++i) ziel->Hinweis(eintraege_[i].art, eintraege_[i].zweig, eintraege_[i].text);
  }

 private:
  // The notes name static texts only, so views of them stay valid.
  struct Eintrag {
    Hinweisart art;
    std::string_view zweig;
    std::string_view text;
  };
  std::array<Eintrag, 8> eintraege_{};
  std::size_t anzahl_ = 0;
};

using Stufe = void (*)(LaufKontext&);

// The stages of one run, in the order of the program's calculation.
constexpr std::array<Stufe, 20> kStufen = {
    &PflegeflagUndJahrSetzen,
    &SaetzeDesFallsSetzen,
    &KlassenfaktorenSetzen,
    &VWLUndPauschaleDirektversicherung,
    &PauschbetraegeUndEntlastungSetzen,
    &KinderfreibetraegeZeigen,
    &BruttoUndSteuerbruttoBilden,
    &KammerbeitragBerechnen,
    &EntlastungenUndAlteDirektversicherung,
    &JahreslohnAufTabellenstufe,
    &VorsorgepauschaleDesLaufs,
    &FreibetragsfelderZeigen,
    &JahreslohnsteuerBerechnen,
    &MinijobUndEinmalzahlungBesteuern,
    &KonstanterSatzUndGrenzsteuersatz,
    &SoliUndKirchensteuerBerechnen,
    &SVPflichtBruttoBilden,
    &BeitraegeANBerechnen,
    &EinmalBeitraegeANBerechnen,
    &ErgebnisBerechnen,
};

}  // namespace

Lohn::Lohn(MeldungsPort* meldungen) : meldungen_(meldungen) {}

LaufErgebnis Lohn::Gesamtberechnung() {
  if (laeuft_) {
    nachlauf_ = true;
    return {LaufStatus::Vorgemerkt, {}};
  }
  LaufErgebnis ergebnis;
  do {
    nachlauf_ = false;
    ergebnis = einLauf();
  } while (nachlauf_);
  return ergebnis;
}

LaufErgebnis Lohn::einLauf() {
  laeuft_ = true;
  Notizen notizen;
  try {
    arbeit_ = zustand_;
    LaufKontext k{arbeit_, notizen};
    for (Stufe stufe : kStufen) stufe(k);
  } catch (const std::exception& e) {
    laeuft_ = false;
    letzterFehler_ = std::string("Berechnung abgebrochen: ") + e.what();
    return {LaufStatus::Fehlgeschlagen, letzterFehler_};
  } catch (...) {
    laeuft_ = false;
    letzterFehler_ = "Berechnung abgebrochen: unbekannter Fehler";
    return {LaufStatus::Fehlgeschlagen, letzterFehler_};
  }
  zustand_ = arbeit_;
  ++laufZaehler_;
  letzterFehler_.clear();
  // Still inside the run: a note handler that asks for a run gets it afterwards.
  notizen.weitergeben(meldungen_);
  laeuft_ = false;
  return {LaufStatus::Berechnet, {}};
}

}  // namespace mv::engine
