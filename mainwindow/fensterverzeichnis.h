#pragma once
// The windows that the main window takes down when the program ends, and the
// end of the program itself.
//
// Policies:
//  - A window announces its unload when it is loaded (`Anmelden`) and
//    withdraws it when it goes on its own (`Abmelden`), so the list holds only
//    windows that exist and windows built later need no change here.
//  - `AlleEntladen` runs the announced unloads in the fixed order of their
//    places (engine form, results window, benefit-module window, pocket
//    calculator, icon container), in announcement order within a place, each
//    once. They run as unloads from code: no window asks its close question.
//    One unload that fails does not keep the others from running.
//  - `ProgrammBeenden` ends the program once, also while windows outside the
//    list (a settings window, the about box) are still open.
#include <functional>
#include <vector>

namespace mv::mainwindow {

// The places of the unload order.
enum class Entladeplatz { Lohn, ErgebnisForm, Cafe, Calculator, IconContainer };

class Fensterverzeichnis {
 public:
  using Token = int;

  Token Anmelden(Entladeplatz platz, std::function<void()> entladen);
  // An unknown or already withdrawn token is ignored.
  void Abmelden(Token token);
  bool angemeldet(Entladeplatz platz) const;

  void AlleEntladen();

  // Set by the application: ends its event loop.
  std::function<void()> Programmende;
  void ProgrammBeenden();
  bool programmBeendet() const { return beendet_; }

 private:
  struct Eintrag {
    Token token;
    Entladeplatz platz;
    std::function<void()> entladen;
  };
  std::vector<Eintrag> eintraege_;
  Token naechstes_ = 1;
  bool beendet_ = false;
};

}  // namespace mv::mainwindow
