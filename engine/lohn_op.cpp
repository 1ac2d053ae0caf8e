/*
 * Supplies the hook that opens the calculator's settings without showing them. `FormularZugriff`
 * adapts a `LohnFormular` and the engine settings to `rechner::OpMotorZugriff`, so
 * `OpVerstecktLaden` can read the state and defaults and write month, health rate and add-on rate
 * through the form's controls. Each setter holds a `Sammellauf`, so the control's handlers run but
 * their calculations are held back. `Neuberechnen` then asks for the run.
 */
#include "engine/lohn_op.h"

#include <string>

#include "calculator/settings/op_aufrufe.h"
#include "calculator/settings/op_motor.h"
#include "platform/number_text.h"

namespace mv::engine {

namespace {

class FormularZugriff final : public rechner::OpMotorZugriff {
 public:
  FormularZugriff(LohnFormular& form, const EngineEinstellungen& e) : form_(form), einstellungen_(e) {}

  LohnZustand& Zustand() override { return form_.zustand(); }

  rechner::OpVorgaben Vorgaben() const override {
    // Default texts are German number texts; a text that is no number counts as 0.
    const auto zahl = [](const std::string& text) { return static_cast<float>(vb::ParseGerman(text).value_or(0)); };
    rechner::OpVorgaben v;
    v.VorgabeErstatt = zahl(einstellungen_.VorgabeErstatt);
    v.VorgabeFreiBeitrag = zahl(einstellungen_.VorgabeFreiBeitrag);
    v.VorgabeErstPflege = zahl(einstellungen_.VorgabeErstPflege);
    v.VorgabeFreiPflege = zahl(einstellungen_.VorgabeFreiPflege);
    v.KammerbeitragVorgabe = einstellungen_.KammerbeitragVorgabe;
    v.KammerbeitragMaxVorgabe = einstellungen_.KammerbeitragMaxVorgabe;
    return v;
  }

  void MonatsgeberSetzen(int monat) override {
    // The month handler still runs, but its calculation is held back until the `Sammellauf` ends.
    LohnFormular::Sammellauf ohneBerechnung(form_);
    form_.Monatsgeber.setValue(monat);
  }
  bool HBildlauf1Setzen(int wert) override {
    LohnFormular::Sammellauf ohneBerechnung(form_);
    // Compared before writing, because writing the held value runs no handler; the caller learns
    // whether anything changed.
    const bool anders = form_.HBildlauf1.value() != wert;
    form_.HBildlauf1.setValue(wert);
    return anders;
  }
  void KVPLUSCmbSetzen(const std::string& text) override {
    LohnFormular::Sammellauf ohneBerechnung(form_);
    form_.KVPLUSCmb.setText(text);
  }
  // Runs at once unless the caller itself has a `Sammellauf` open.
  void Neuberechnen() override { form_.Gesamtberechnung(); }

  void StatusText(const std::string& text) override { form_.lblStatus.setCaption(text); }
  void VorteilsGeldSetzen(const std::string& text) override { form_.VorteilsGeld.setCaption(text); }

 private:
  LohnFormular& form_;
  const EngineEinstellungen& einstellungen_;
};

}  // namespace

std::function<void(LohnFormular&, const EngineEinstellungen&)> EinstellungenVerborgenOeffnen(UserDialogs& dialoge,
                                                                                             const Clock& uhr) {
  // `dialoge` and `uhr` are captured by reference, so they must outlive the returned function.
  return [&dialoge, &uhr](LohnFormular& form, const EngineEinstellungen& einstellungen) {
    FormularZugriff zugriff(form, einstellungen);
    rechner::OpVerstecktLaden(zugriff, dialoge, uhr);
  };
}

}  // namespace mv::engine
