/*
 * Creates the engine lazily and keeps it only when its start-up succeeds. `starten()` builds an
 * `Engine` from the host's environment and the case values left by an earlier engine, runs
 * `LohnStarten` on it, and keeps the report either way. The case values are saved after every
 * start attempt and on unload, so the next engine begins from them. Every accessor goes through
 * `geladeneEngine()`, which starts on demand and throws `StartAbgebrochen` when no engine could be
 * kept.
 */
#include "engine/lohn_host.h"

#include <exception>
#include <string>
#include <utility>

namespace mv::engine {

struct LohnHost::Engine {
  // Member order matters: `lohn` and `fenster` are declared before `form`, so the form is built on
  // a constructed `Lohn` and gets a valid `fenster` address from `Dienste`.
  Engine(const LohnStartUmgebung& umgebung, const std::optional<LohnFall>& modulwerte)
      : lohn(), form(Vorbereitet(lohn, modulwerte), Dienste(umgebung)) {
    // Done in the body because the context refers to `daten`, `einstellungen` and `datei`, which
    // are declared after `form`. `uhr` is never null here, since the host constructor refuses a
    // missing clock.
    rechner.emplace(RechnerKontext{form, daten, einstellungen, datei, *umgebung.uhr, umgebung.dialoge, {}, {}});
    // `umgebung` is the host's `umgebung_`. The host destroys `engine_` before it, so the captured
    // reference outlives this engine.
    rechner->einstellungenVerborgenOeffnen = [this, &umgebung] {
      if (umgebung.einstellungenVerborgenOeffnen) umgebung.einstellungenVerborgenOeffnen(form, einstellungen);
    };
    rechner->schreiben = [this](std::string_view abschnitt, std::string_view schluessel, std::string_view wert) {
      // The path stays empty until start-up finds the settings file. Writes before then fail with
      // a result instead of throwing.
      if (werte.IniPfad.empty()) return FileResult{false, "Der Ort der Einstellungsdatei ist nicht bekannt."};
      return writeIniString(werte.IniPfad, abschnitt, schluessel, wert);
    };
  }

  // The module-level values of an earlier engine; no year button pressed, so
  // the reset's choice of the year runs the year switch.
  static Lohn& Vorbereitet(Lohn& lohn, const std::optional<LohnFall>& modulwerte) {
    if (modulwerte) lohn.zustand().fall = *modulwerte;
    lohn.zustand().steuerelemente.Option3D1 = -1;
    return lohn;
  }

  FormularDienste Dienste(const LohnStartUmgebung& umgebung) {
    FormularDienste d;
    d.dialoge = umgebung.dialoge;
    d.fenster = &fenster;
    if (umgebung.einstellungenZeigen)
      d.einstellungenZeigen = [this, &umgebung](int reiter) { umgebung.einstellungenZeigen(form, reiter); };
    return d;
  }

  Lohn lohn;
  LohnFensterzustand fenster;
  LohnFormular form;
  RechnerDaten daten;
  EngineEinstellungen einstellungen;
  IniFile datei;
  LohnStartwerte werte;
  std::optional<RechnerKontext> rechner;
};

// Answers nothing, shows nothing: the host without a dialog port.
class LohnHost::KeineDialoge final : public UserDialogs {
 public:
  // Every message counts as confirmed with Ok.
  MessageAnswer message(const MessageRequest&) override { return MessageAnswer::Ok; }
  // Every input box counts as cancelled.
  std::optional<std::string> input(const InputRequest&) override { return std::nullopt; }
};

LohnHost::LohnHost(LohnStartUmgebung umgebung)
    : umgebung_(std::move(umgebung)), keineDialoge_(std::make_unique<KeineDialoge>()) {
  if (umgebung_.uhr == nullptr) throw std::invalid_argument("LohnHost braucht eine Uhr");
  // Substitutes the silent port, so the form and the calculator never see a null dialog port.
  if (umgebung_.dialoge == nullptr) umgebung_.dialoge = keineDialoge_.get();
}

LohnHost::~LohnHost() = default;

const StartBericht& LohnHost::starten() {
  // Already loaded: returns the report of the start-up that made this engine, without starting
  // again.
  if (engine_) return *bericht_;
  ++starts_;
  auto engine = std::make_unique<Engine>(umgebung_, modulwerte_);
  LohnStartKontext kontext{engine->lohn, engine->form, engine->fenster, engine->daten, engine->einstellungen,
                           engine->datei, engine->werte, umgebung_, *engine->rechner};
  StartBericht bericht;
  try {
    bericht = LohnStarten(kontext);
  } catch (const std::exception& fehler) {
    bericht.abbruch = StartAbbruch::Fehler;
    bericht.fehler.push_back(std::string("Start abgebrochen: ") + fehler.what());
  }
  // Saved even after a failed start, so the next attempt begins from whatever this attempt left in
  // the case.
  modulwerte_ = engine->form.fall();
  // A failed engine is destroyed when `engine` leaves scope.
  if (bericht.gestartet()) engine_ = std::move(engine);
  bericht_ = std::move(bericht);
  return *bericht_;
}

LohnHost::Engine& LohnHost::geladeneEngine() {
  const StartBericht& bericht = starten();
  if (!engine_) {
    std::string grund = "Der Start des Rechenkerns wurde abgebrochen";
    if (!bericht.fehler.empty()) grund += ": " + bericht.fehler.back();
    throw StartAbgebrochen(grund);
  }
  return *engine_;
}

LohnFormular& LohnHost::formular() { return geladeneEngine().form; }
Lohn& LohnHost::lohn() { return geladeneEngine().lohn; }
LohnZustand& LohnHost::zustand() { return geladeneEngine().lohn.zustand(); }
RechnerDaten& LohnHost::rechnerDaten() { return geladeneEngine().daten; }
RechnerKontext& LohnHost::rechnerKontext() { return *geladeneEngine().rechner; }
EngineEinstellungen& LohnHost::einstellungen() { return geladeneEngine().einstellungen; }
LohnStartwerte& LohnHost::startwerte() { return geladeneEngine().werte; }
LohnFensterzustand& LohnHost::fenster() { return geladeneEngine().fenster; }

void LohnHost::entladen() {
  if (!engine_) return;
  // Keep the case values before the engine is destroyed.
  modulwerte_ = engine_->form.fall();
  engine_.reset();
}

}  // namespace mv::engine
