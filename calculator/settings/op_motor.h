#pragma once
// What the settings dialog `Op` needs of its surroundings: the engine and the
// hidden calculator window (OpMotorZugriff) and the small windows it opens
// (OpFensterPort). How callers load and show the dialog: op_aufrufe.h.
//
// The dialog never touches the engine form's controls directly; the few
// control writes of the original (month, health rate, add-on rate, three
// result panels) go through this interface, so the engine side decides how
// its own handlers react.
#include <array>
#include <string>

#include "engine/lohn_zustand.h"

namespace mv::rechner {

class BAVDialog;

// Settings-file presets the dialog offers (sections of the engine's settings:
// the individual private-insurance amounts and the chamber contribution of
// Bremen and Saarland).
struct OpVorgaben {
  float VorgabeErstatt = 0;
  float VorgabeFreiBeitrag = 0;
  float VorgabeErstPflege = 0;
  float VorgabeFreiPflege = 0;
  std::array<float, 2> KammerbeitragVorgabe{0.15f, 0};  // rate %, from gross
  float KammerbeitragMaxVorgabe = 0;                    // monthly maximum; 0 = none
};

// The engine and the calculator window as the settings dialog sees them.
//
// Policies:
//  - The three control setters store the engine's input value and update the
//    case variables that the engine's handler of that control derives; they
//    do not calculate. The dialog asks for a calculation itself, once, with
//    Neuberechnen(): when it closes with "&Schließen", and during its opening
//    when the health-rate scroll bar changed.
//  - Window effects (always-on-top, enlargement, panels) default to doing
//    nothing, for the hidden use where no calculator window exists.
class OpMotorZugriff {
 public:
  virtual ~OpMotorZugriff() = default;

  // The case variables, year parameters, tables and run values.
  virtual engine::LohnZustand& Zustand() = 0;
  // The engine's settings presets.
  virtual OpVorgaben Vorgaben() const { return {}; }

  // `Lohn.Monatsgeber`: the calculation month 1..12.
  virtual void MonatsgeberSetzen(int monat) = 0;
  // `Lohn.HBildlauf1`: the general health rate x 10. True when the value
  // differed from the one the scroll bar held.
  virtual bool HBildlauf1Setzen(int wert) = 0;
  // `Lohn.KVPLUSCmb`: the add-on health rate as German number text.
  virtual void KVPLUSCmbSetzen(const std::string& text) = 0;
  // `Lohn.Gesamtberechnung`: one complete calculation.
  virtual void Neuberechnen() = 0;

  // `Lohn.lblStatus`: the calculator's status line.
  virtual void StatusText(const std::string& text) { (void)text; }
  // Result panels `Lohn.VorteilsGeld`, `Lohn.VermLeistu` and `Lohn.VL`.
  virtual void VorteilsGeldSetzen(const std::string& text) { (void)text; }
  virtual void VermLeistuSetzen(const std::string& text) { Zustand().ansicht.VermLeistu = text; }
  virtual void VLSetzen(bool sichtbar, const std::string& text) { Zustand().ansicht.VL = sichtbar ? text : std::string(); }

  // `ImmerOben`: the calculator window stays on top of other windows.
  virtual bool ImmerOben() const { return false; }
  // `MODUL2.VordergrundAus` and the closing's "enable, focus, restore the
  // window order" of the calculator window.
  virtual void VordergrundAus() {}
  virtual void VordergrundWiederherstellen() {}
  // The check mark of "Fenster 1,5fach vergrößert" (`Lohn.mnuFenstergroß`).
  virtual bool FensterVergroessert() const { return false; }
};

// The small modal windows the dialog opens. The product's view shows them;
// tests record or script them.
enum class OpNebenfenster {
  Info,                 // `Form2`, the calculator's information window (icon click)
  MinijobOptionen,      // "Optionen: Mini-Job && Gleitzone" (`Befehl2`)
  Foerderhinweise,      // "Hinweise zu Förderungen und Fördergrenzen"
  PKWNutzung,           // "PKW-Nutzung" (`Command2`)
  Pfaendung,            // "&Pfändung" (`Command1`)
  Zusatzhinweis,        // "??" (`Command3`)
};

class OpFensterPort {
 public:
  virtual ~OpFensterPort() = default;
  // Shows the window modally and returns when it has closed.
  virtual void NebenfensterZeigen(OpNebenfenster fenster) = 0;
  // Shows the support-fund sub-dialog modally; returns when the user has
  // closed it (its model then says so: BAVDialog::geschlossen()).
  virtual void BAVZeigen(BAVDialog& dialog) = 0;
};

// Does nothing: the hidden opening shows no window.
class KeineFenster final : public OpFensterPort {
 public:
  void NebenfensterZeigen(OpNebenfenster) override {}
  void BAVZeigen(BAVDialog&) override {}
};

}  // namespace mv::rechner
