#include "calculator/fernsteuerung/motor_verknuepfung.h"

#include <cmath>

#include "engine/formular_brutto.h"
#include "engine/lauf_zahlen.h"
#include "platform/currency.h"
#include "platform/number_text.h"
#include "rules/regelstand.h"

namespace mv::calc {

namespace {
constexpr std::array<const char*, 3> kNurLesen = {"SteuernDDE", "DDESoli", "DDEKi"};
}

MotorVerknuepfung::MotorVerknuepfung(engine::LohnFormular& formular, UserDialogs* dialoge)
    : formular_(formular), dialoge_(dialoge) {}

std::optional<std::string> MotorVerknuepfung::lesen(std::string_view element) const {
  const engine::RechnerAnsicht& a = formular_.zustand().ansicht;
  if (element == "SteuernDDE") return a.SteuernDDE;
  if (element == "DDESoli") return a.DDESoli;
  if (element == "DDEKi") return a.DDEKi;
  if (element == "DDE") return dde_;
  if (element == "DDEStK") return ddeStK_;
  if (element == "MehrKind") return formular_.MehrKind.text();
  return std::nullopt;
}

bool MotorVerknuepfung::nurLesen(std::string_view element) const {
  for (const char* name : kNurLesen)
    if (element == name) return true;
  return false;
}

void MotorVerknuepfung::schreiben(std::string_view element, std::string_view text) {
  if (element == "DDE")
    BruttoUebernehmen(text);
  else if (element == "DDEStK")
    SteuerklasseUebernehmen(text);
  else if (element == "MehrKind")
    KinderUebernehmen(text);
}

void MotorVerknuepfung::BruttoUebernehmen(std::string_view text) {
  dde_ = std::string(text);
  engine::LohnZustand& z = formular_.zustand();
  engine::LohnFall& f = z.fall;
  // A text that is no number (a negative amount counts as none) keeps the present gross.
  const std::optional<double> zahl = vb::ParseGerman(text);
  const double brutto = zahl && *zahl >= 0 ? *zahl : f.BruttoMonat;
  const auto meldung = [&](std::string t) {
    if (dialoge_) dialoge_->message({std::move(t), "Brutto-Einkommen", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
  };
  if (brutto > 99999.99) {
    meldung("Maximal ist Eingabe von " + engine::Geldtext(z, 99999.99) + " möglich!!");
    return;
  }
  f.BruttoMonat = brutto;
  z.ergebnis.ErgebnisBrutto.Wert = brutto;
  z.ergebnis.ErgebnisBrutto.Text = engine::Geldtext(z, brutto);
  {
    engine::LohnFormular::Sammellauf sammeln(formular_);
    if (brutto > rules::kHoechstesMonatsbruttoMitCent) {
      meldung("Bei Betätigung des Reglers springt der eingegebene Wert zurück!");
    } else {
      engine::BruttoAufBalken(formular_, brutto);
      f.BruttoMonat = brutto;
    }
  }
  formular_.JetztBerechnen();
  f.DatenGeaendert = 1;
}

void MotorVerknuepfung::SteuerklasseUebernehmen(std::string_view text) {
  ddeStK_ = std::string(text);
  engine::LohnFall& f = formular_.fall();
  if (const auto zahl = vb::ParseGerman(text)) {
    // Whole number, ties to even, then limited to the classes.
    const double gerundet = std::nearbyint(*zahl);
    f.AktSteuerklasse = gerundet > 6 ? 6 : gerundet < 1 ? 1 : static_cast<int>(gerundet);
  }
  formular_.Steuerklasse.select(f.AktSteuerklasse);
  formular_.SteuerklasseUebernehmen();
}

void MotorVerknuepfung::KinderUebernehmen(std::string_view text) {
  // The free entry is chosen first: choosing it rewrites the box from the
  // count in force, which would otherwise replace the linked text.
  formular_.Kinder.select(9);
  // The box's text is applied also when the link brings the text it holds.
  if (formular_.MehrKind.text() == text)
    formular_.MehrKind_Change();
  else
    formular_.MehrKind.setText(std::string(text));
}

}  // namespace mv::calc
