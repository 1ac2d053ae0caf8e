/*
 * Adapts the engine's LohnFormular to the OpMotorZugriff interface the settings dialog works
 * through, and wraps the hidden opening as the function the start-up takes. FormularZugriff holds
 * references to the form and the loaded settings. It passes the case state through, converts the
 * preset texts to numbers and routes the dialog's control writes through the form's own controls.
 * Both factories create such an accessor, so the form and settings must outlive it.
 */
#include "calculator/settings/lohn_op.h"

#include <string>

#include "calculator/settings/op_aufrufe.h"
#include "calculator/settings/op_motor.h"
#include "platform/number_text.h"

namespace mv::rechner {

namespace {

class FormularZugriff final : public OpMotorZugriff {
 public:
  FormularZugriff(engine::LohnFormular& form, const engine::EngineEinstellungen& e) : form_(form), einstellungen_(e) {}

  engine::LohnZustand& Zustand() override { return form_.zustand(); }

  OpVorgaben Vorgaben() const override {
    // Preset texts are read as German numbers; text that does not parse gives 0.
    const auto zahl = [](const std::string& text) { return static_cast<float>(vb::ParseGerman(text).value_or(0)); };
    OpVorgaben v;
    v.VorgabeErstatt = zahl(einstellungen_.VorgabeErstatt);
    v.VorgabeFreiBeitrag = zahl(einstellungen_.VorgabeFreiBeitrag);
    v.VorgabeErstPflege = zahl(einstellungen_.VorgabeErstPflege);
    v.VorgabeFreiPflege = zahl(einstellungen_.VorgabeFreiPflege);
    v.KammerbeitragVorgabe = einstellungen_.KammerbeitragVorgabe;
    v.KammerbeitragMaxVorgabe = einstellungen_.KammerbeitragMaxVorgabe;
    return v;
  }

  void MonatsgeberSetzen(int monat) override {
    // The guard keeps the control's change from starting a calculation while the form's handlers
    // update the case; Neuberechnen runs the one calculation.
    engine::LohnFormular::Sammellauf ohneBerechnung(form_);
    form_.Monatsgeber.setValue(monat);
  }
  bool HBildlauf1Setzen(int wert) override {
    engine::LohnFormular::Sammellauf ohneBerechnung(form_);
    // Compared before the write, so the result says whether the control actually changed.
    const bool anders = form_.HBildlauf1.value() != wert;
    form_.HBildlauf1.setValue(wert);
    return anders;
  }
  void KVPLUSCmbSetzen(const std::string& text) override {
    engine::LohnFormular::Sammellauf ohneBerechnung(form_);
    form_.KVPLUSCmb.setText(text);
  }
  void Neuberechnen() override { form_.Gesamtberechnung(); }

  void StatusText(const std::string& text) override { form_.lblStatus.setCaption(text); }
  void VorteilsGeldSetzen(const std::string& text) override { form_.VorteilsGeld.setCaption(text); }

 private:
  engine::LohnFormular& form_;
  const engine::EngineEinstellungen& einstellungen_;
};

}  // namespace

std::function<void(engine::LohnFormular&, const engine::EngineEinstellungen&)> EinstellungenVerborgenOeffnen(UserDialogs& dialoge,
                                                                                             const Clock& uhr) {
  // dialoge and uhr are captured by reference and must outlive the returned function; the load
  // result is dropped, so a failed hidden opening lets start-up go on.
  return [&dialoge, &uhr](engine::LohnFormular& form, const engine::EngineEinstellungen& einstellungen) {
    FormularZugriff zugriff(form, einstellungen);
    OpVerstecktLaden(zugriff, dialoge, uhr);
  };
}

std::unique_ptr<OpMotorZugriff> FormularMotor(engine::LohnFormular& form, const engine::EngineEinstellungen& einstellungen) {
  return std::make_unique<FormularZugriff>(form, einstellungen);
}

}  // namespace mv::rechner
