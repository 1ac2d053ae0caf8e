// The minimum-wage check of the main window ("MiLo"): weekly hours asked for,
// the monthly minimum pay at the hourly minimum wage written into the
// tariff-pay box, whose handler recomputes the non-tariff part.
//
// Answers that are no number, Cancel and negative hours change nothing and
// say nothing; more than 48 hours (the weekly maximum of § 3 ArbZG) are
// refused with a message.
#include <optional>
#include <string>

#include "mainwindow/mindestlohn.h"
#include "mainwindow/verdienst.h"
#include "rules/eingaberegeln.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"

namespace mv::mainwindow {

Mindestlohn MindestlohnFuer(int jahrescode) {
  // MiLoV2 (9,35 from 2020), MiLoV3 (9,60 from July 2021), the Mindestlohn-
  // erhöhungsgesetz (12,00 from October 2022), MiLoV4 (12,82 from 2025) and
  // MiLoV5 (14,60 from 2027).
  if (jahrescode < 121) return {9.35f, " ab 1.1.2020 "};
  if (jahrescode == 121) return {9.6f, " ab 1.7.2021 "};
  if (jahrescode <= 123) return {12.0f, " ab 1.10.2022 "};
  if (jahrescode <= 125) return {12.82f, " ab 1.1.2025 "};
  if (jahrescode == 126) return {14.6f, " ab 1.1.2027 "};
  return {};
}

double Mindestmonatslohn(double wochenstunden, float stundensatz) {
  return rules::Runden(wochenstunden * (static_cast<double>(stundensatz) * kWochenJeMonat), 2);
}

void Verdienst::Command2_Click() {
  const Mindestlohn satz = MindestlohnFuer(regeln().Jahrescode);
  const std::string frage =
      std::string("Als nicht zu unterschreitenden Betrag können Sie einen Mindestlohn einsetzen. Geben Sie dazu bitte "
                  "die Anzahl") +
      " der Wochenarbeitsstunden ein. Daraus wird für 4,34 Wochen und einem Mindestlohn von " +
      vb::SingleText(satz.Stundensatz) + " €" + satz.Datumstext + "der nicht zu unterschreitende Mindestmonatslohn ermittelt!";
  const std::optional<std::string> antwort = ports_.dialogs.input(
      {frage, "Wochenstunden für Mindestlohnberücksichtigung", vb::SingleText(fall().MiLoWochenstunden)});
  if (!antwort) return;
  const std::optional<double> stunden = rules::ZahlImText(*antwort);
  // Negative hours would write a negative tariff pay: taken as no answer.
  if (!stunden || *stunden < 0) return;
  if (*stunden > kHoechsteWochenstunden) {
    ports_.dialogs.message({"Wochenstunden über 48 werden nicht akzeptiert!", "", MessageIcon::None, MessageButtons::Ok,
                            MessageAnswer::Ok});
    return;
  }
  TarifWertTxt.setText(vb::Format(Mindestmonatslohn(*stunden, satz.Stundensatz), "Standard"));
  fall().MiLoWochenstunden = static_cast<float>(*stunden);
}

void Verdienst::MindestlohnBinden() {
  Command2.onClick = [this] { Command2_Click(); };
  Command2.onMouseMove = [this] { lblStatus.setCaption("Mindestlohn berechnen, der nicht unterschritten werden darf!"); };
}

}  // namespace mv::mainwindow
