#pragma once
// Test surroundings of the settings dialog: an engine fake that holds a real
// engine state and records the control writes, a window fake that records
// the small windows and scripts the support-fund sub-dialog, and case
// builders that leave the state as the engine holds it after a run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calculator/settings/bav_dialog.h"
#include "calculator/settings/op.h"
#include "engine/lohn_zustand.h"
#include "platform/fake_ports.h"

namespace mv::rechner::test {

class FakeMotor : public OpMotorZugriff {
 public:
  engine::LohnZustand zustand;
  OpVorgaben vorgaben;
  int hBildlauf1 = 146;  // value the engine's scroll bar holds
  int neuberechnungen = 0;
  std::vector<int> monatsgeber;
  std::vector<int> hBildlauf1Werte;
  std::vector<std::string> kvPlus;
  std::string status = "(leer)";
  std::string vorteilsGeld;
  std::string vermLeistu;
  bool vlSichtbar = false;
  std::string vl;
  bool immerOben = false;
  int vordergrundAus = 0;
  int vordergrundWieder = 0;
  bool vergroessert = false;

  engine::LohnZustand& Zustand() override { return zustand; }
  OpVorgaben Vorgaben() const override { return vorgaben; }
  void MonatsgeberSetzen(int monat) override { monatsgeber.push_back(monat); }
  bool HBildlauf1Setzen(int wert) override {
    hBildlauf1Werte.push_back(wert);
    const bool anders = wert != hBildlauf1;
    hBildlauf1 = wert;
    return anders;
  }
  void KVPLUSCmbSetzen(const std::string& text) override { kvPlus.push_back(text); }
  void Neuberechnen() override { ++neuberechnungen; }
  void StatusText(const std::string& text) override { status = text; }
  void VorteilsGeldSetzen(const std::string& text) override { vorteilsGeld = text; }
  void VermLeistuSetzen(const std::string& text) override { vermLeistu = text; }
  void VLSetzen(bool sichtbar, const std::string& text) override {
    vlSichtbar = sichtbar;
    vl = text;
  }
  bool ImmerOben() const override { return immerOben; }
  void VordergrundAus() override { ++vordergrundAus; }
  void VordergrundWiederherstellen() override { ++vordergrundWieder; }
  bool FensterVergroessert() const override { return vergroessert; }
};

class FakeFenster : public OpFensterPort {
 public:
  std::vector<OpNebenfenster> gezeigt;
  // What the user does in the support-fund sub-dialog; unset: "&Abbrechen".
  std::function<void(BAVDialog&)> imBAVDialog;
  int bavGeoeffnet = 0;
  std::string bavTitel;
  int bavHoehe = 0;

  void NebenfensterZeigen(OpNebenfenster fenster) override { gezeigt.push_back(fenster); }
  void BAVZeigen(BAVDialog& dialog) override {
    ++bavGeoeffnet;
    bavTitel = dialog.Titel();
    bavHoehe = dialog.HoeheTwips();
    if (imBAVDialog) imBAVDialog(dialog);
    if (!dialog.geschlossen()) dialog.Befehl1[0].click();
  }
};

// A case of `jahr` and `monat` as the engine holds it after a run: West,
// Nordrhein-Westfalen, class 1, church tax 9 %, statutory health insurance,
// direct insurance limit on, gross 3000.
engine::LohnZustand Fall(int jahr, int monat = 6);
// The engine's year switch at the start of a run (tables for the month, year
// parameters with the liability factors); builders call it after changing
// what it reads.
void Angleichen(engine::LohnZustand& z);

struct OpTest {
  FakeMotor motor;
  FakeUserDialogs dialoge;
  FakeClock uhr;
  FakeFenster fenster;
  FakeScreen schirm;
  std::unique_ptr<Op> op;

  explicit OpTest(engine::LohnZustand fall);
  engine::LohnFall& f() { return motor.zustand.fall; }
  engine::LohnZustand& z() { return motor.zustand; }
  // Builds the dialog and runs its opening (the hidden initialisation).
  Op& laden();
  // As laden(), then shows the dialog on `tab`.
  Op& zeigen(int tab);
  std::vector<std::string> meldungen() const;
};

}  // namespace mv::rechner::test
