/*
 * Runs the monthly gross-to-net calculation. Rechnen checks a typed case, applies the optional
 * year choice and passes the numbers to Berechnen, which stores them and calls Gesamtberechnung.
 * einLauf backs up the parts of LohnZustand that a run writes, calls the twenty stages of kStufen
 * in order on one LaufKontext, and on any exception restores the backup and keeps the reason.
 * Notes raised by the stages wait in Notizen and reach the message port only after a run succeeds.
 * A run requested during a run only sets nachlauf_, and Gesamtberechnung then repeats einLauf.
 */
#include "engine/lohn.h"

#include <array>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/lauf_beitraege.h"
#include "engine/lauf_ergebnis.h"
#include "engine/lauf_stufen.h"
#include "platform/currency.h"
#include "rules/regelstand.h"

namespace mv::engine {

namespace {

// Holds the notes of a run until the run is published; a failed run sends none.
class Notizen final : public MeldungsPort {
 public:
  void Hinweis(Hinweisart art, std::string_view zweig, std::string_view text) override {
    // At most eight notes are kept per run; any later ones in the same run are dropped without
    // notice.
    if (anzahl_ < eintraege_.size()) eintraege_[anzahl_++] = {art, zweig, text};
  }
  void weitergeben(MeldungsPort* ziel) const {
    if (ziel == nullptr) return;
    // A null target drops every note, and otherwise the notes go out in the order they were
    // raised.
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

// Why the case cannot be computed, or nullopt. The gross and the health rate
// keep to what the calculator window's bars can hold: whole units up to 30000
// (30000.99 is taken), the rate up to 30 %.
std::optional<std::string> Pruefen(const Rechenfall& e) {
  // vb::Int keeps only the whole part, so a gross whose whole part equals the maximum passes with
  // any cents, while the next whole unit fails.
  const Currency ganz = vb::Int(e.werte.Brutto);
  if (e.werte.Brutto < Currency::fromWhole(0) || ganz > Currency::fromWhole(rules::kHoechstesMonatsbrutto)) return kBruttoAbgelehnt;
  const LohnFall& f = e.fall;
  // Year codes count from 1900, so 92 is 1992 and 126 is 2026.
  if (f.Jahrescode < 92 || f.Jahrescode > 126) return "Berechnungsjahr außerhalb von 1992 bis 2026";
  if (f.RechenMonat < 1 || f.RechenMonat > 12) return "Berechnungsmonat außerhalb von 1 bis 12";
  if (f.AktSteuerklasse < 1 || f.AktSteuerklasse > 6) return "Steuerklasse außerhalb von 1 bis 6";
  const double zehntel = static_cast<double>(e.werte.KVSatz) * 10;
  // The check compares tenths of a percent, so 14.6 % gives 146 and is accepted while 30.1 % gives
  // 301 and is rejected. The negated form also rejects NaN, because every comparison with NaN is
  // false.
  if (!(zehntel >= 0 && zehntel <= 300)) return "Krankenversicherungssatz außerhalb von 0 bis 30 %";
  return std::nullopt;
}

Arbeitgeberwerte ArbeitgeberwerteLesen(const LohnLaufwerte& l) {
  Arbeitgeberwerte a;
  // These are the employer-side figures the stages left in the run values.
  a.AGAnteilKV = l.AGAnteilKV;
  a.AGAnteilRV = l.AGAnteilRV;
  a.AGAnteilAV = l.AGAnteilAV;
  a.AGAnteilPV = l.AGAnteilPV;
  a.KammerbeitragBetrag = l.KammerbeitragBetrag;
  a.AGPauschalsteuer = l.AGPauschalsteuer;
  a.Personalkostenwert = l.Personalkostenwert;
  return a;
}

}  // namespace

Lohn::Lohn(MeldungsPort* meldungen) : meldungen_(meldungen) {}

Abrechnung Lohn::Rechnen(const Rechenfall& e, Jahreswahl* jahreswahl) {
  Abrechnung a;
  // The check runs before the state is touched, so a rejected case leaves the state and the
  // previous result as they were.
  if (auto grund = Pruefen(e)) {
    a.status = AbrechnungStatus::Abgelehnt;
    a.meldung = *grund;
    return a;
  }
  LaufEingang eingang;
  eingang.Brutto = e.werte.Brutto;
  eingang.KVZusatzSatz = e.werte.KVZusatzbeitrag;
  eingang.FaktorKlasse4 = e.werte.Faktor;
  eingang.OhneSoli = e.werte.OhneSoli;
  try {
    // The case enters the state before the year choice, because the hook e.nachJahreswahl edits
    // zustand_.fall in place and Waehlen may replace the run's numbers.
    zustand_.fall = e.fall;
    if (jahreswahl != nullptr) {
      eingang = jahreswahl->Waehlen(e, eingang);
    } else if (e.nachJahreswahl) {
      e.nachJahreswahl(zustand_.fall);
    }
  } catch (const std::exception& fehler) {
    a.status = AbrechnungStatus::Fehlgeschlagen;
    a.meldung = std::string("Berechnung abgebrochen: ") + fehler.what();
    return a;
  }
  const LaufErgebnis lauf = Berechnen(eingang);
  // Only a published run fills the settlement; any other status passes on lauf.fehler.
  if (lauf.status != LaufStatus::Berechnet) {
    a.status = AbrechnungStatus::Fehlgeschlagen;
    a.meldung = lauf.fehler;
    return a;
  }
  const LohnZustand& z = zustand_;
  // The results, the employer values and the year's rates and ceilings are read from the state as
  // the successful run left it.
  a.ergebnis = z.ergebnis;
  a.arbeitgeber = ArbeitgeberwerteLesen(z.lauf);
  a.DVBeitragPauschal = z.lauf.DVBeitragPauschal;
  a.RVSatz = z.parameter.RVSatz;
  a.AVSatz = z.parameter.AVSatz;
  a.PVSatz = z.parameter.PVSatz;
  a.BBGRente = z.parameter.BBGRente;
  a.BBGKranken = z.parameter.BBGKranken;
  return a;
}

LaufErgebnis Lohn::Berechnen(const LaufEingang& eingang) {
  zustand_.eingang = eingang;
  return Gesamtberechnung();
}

LaufErgebnis Lohn::Ablehnen(std::string grund) {
  // This records the reason as a failed run would, but runs nothing and leaves laufZaehler_
  // unchanged.
  letzterFehler_ = std::move(grund);
  return {LaufStatus::Fehlgeschlagen, letzterFehler_};
}

LaufErgebnis Lohn::Gesamtberechnung() {
  if (laeuft_) {
    // A nested call only marks the request. The outer loop then runs once more, so several
    // requests made during one run merge into one extra run, and the caller gets the result of the
    // last run.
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

void Lohn::sichern() {
  Sicherung& s = sicherung_;
  s.fall = zustand_.fall;
  s.parameter = zustand_.parameter;
  // Every fill of a run is for the case's month, which no stage changes.
  s.mitTabellen = zustand_.tabellen.GefuellterMonat() != zustand_.fall.RechenMonat;
  if (s.mitTabellen) s.tabellen = zustand_.tabellen;
  s.lauf = zustand_.lauf;
  s.ergebnis = zustand_.ergebnis;
  s.ansicht = zustand_.ansicht;
}

// Moves cannot fail, so the state comes back whole.
void Lohn::zuruecklegen() {
  Sicherung& s = sicherung_;
  zustand_.fall = std::move(s.fall);
  zustand_.parameter = s.parameter;
  if (s.mitTabellen) zustand_.tabellen = s.tabellen;
  zustand_.lauf = std::move(s.lauf);
  zustand_.ergebnis = std::move(s.ergebnis);
  zustand_.ansicht = std::move(s.ansicht);
}

LaufErgebnis Lohn::einLauf() {
  // laeuft_ is set first so that a Gesamtberechnung reached from inside a stage is deferred.
  laeuft_ = true;
  Notizen notizen;
  bool gesichert = false;
  const auto abbrechen = [&](std::string grund) {
    // Every failure goes through here. The backup is restored only if sichern finished, so an
    // exception thrown while saving restores nothing, and laeuft_ is always cleared.
    if (gesichert) zuruecklegen();
    laeuft_ = false;
    letzterFehler_ = std::move(grund);
    return LaufErgebnis{LaufStatus::Fehlgeschlagen, letzterFehler_};
  };
  try {
    sichern();
    gesichert = true;
    LaufKontext k{zustand_, notizen};
    // The stages run in kStufen order, and each reads what the earlier ones wrote, so changing the
    // order changes the results.
    for (Stufe stufe : kStufen) stufe(k);
  } catch (const std::exception& e) {
    return abbrechen(std::string("Berechnung abgebrochen: ") + e.what());
  } catch (...) {
    // This also catches exceptions that are not std::exception, so laeuft_ cannot stay set after a
    // throw.
    return abbrechen("Berechnung abgebrochen: unbekannter Fehler");
  }
  // The counter and the error text change only after every stage has succeeded.
  ++laufZaehler_;
  letzterFehler_.clear();
  // Still inside the run: a note handler that asks for a run gets it afterwards.
  notizen.weitergeben(meldungen_);
  laeuft_ = false;
  return {LaufStatus::Berechnet, {}};
}

}  // namespace mv::engine
