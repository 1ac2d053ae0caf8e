#pragma once
// The pocket calculator `Calculator` as a headless model: a four-function
// calculator with percent, clear, clear entry and a copy of the readout, so
// that the user can work out an amount while filling in a case. It opens
// modeless from the calculator buttons of the main windows.
//
// Policies:
//  - The readout always shows the decimal separator after the digits of a
//    number being entered ("12,"); results show the number's own text
//    (decimal comma, none for a whole number).
//  - The operator that follows a percent key multiplies the first operand by
//    the hundredth, whatever operation was pending before ("200 + 5 % =" is 10).
//  - Division by zero shows "Division durch Null ist nicht möglich" and keeps
//    the first operand. A readout that is no number (a lone "-") counts as 0.
//  - The window's state lives as long as the object: one object per opening,
//    unloaded by its close button, its close box or the program's end. Its
//    place outlives it in `RechnerPosOben` / `RechnerPosLinks`; the first
//    opening (both -1000) puts it left of and above the screen's centre.
//  - Positions and sizes are twips.
#include <array>
#include <string>
#include <variant>

#include "fall/einstellungen.h"
#include "fall/fall_zustand.h"
#include "platform/change_notifier.h"
#include "platform/controls.h"
#include "platform/ports.h"

namespace mv::mainwindow {

// Size of the window at zoom 1, and its frame (title bar, menu and borders).
inline constexpr int kRechnerBreite = 3480;
inline constexpr int kRechnerHoehe = 4125;
inline constexpr int kRechnerRahmenBreite = 120;
inline constexpr int kRechnerRahmenHoehe = 810;

class Taschenrechner {
 public:
  Taschenrechner(fall::ProgrammZustand& programm, const fall::Einstellungen& einstellungen, Ports ports);
  Taschenrechner(const Taschenrechner&) = delete;
  Taschenrechner& operator=(const Taschenrechner&) = delete;

  // --- Window -----------------------------------------------------------------------
  ChangeNotifier Fensternachricht;  // every change of a control, place, size or zoom
  Frame Form;                       // caption " ZQ Mini-Rechner"; visible
  int Left = 0;
  int Top = 0;
  int Width = kRechnerBreite;
  int Height = kRechnerHoehe;
  bool ActiveResize1 = false;       // the controls scale with the window
  double Zoomfaktor = 1.0;

  // --- Controls --------------------------------------------------------------------------
  TextBox Readout;                           // read-only
  std::array<CommandButton, 10> Number;      // "0" .. "9"
  std::array<CommandButton, 5> Operator;     // "/", "+", "X", "-", "="
  CommandButton Decimal;                     // ","
  CommandButton Percent;                     // "%"
  CommandButton Cancel;                      // "C"
  CommandButton CancelEntry;                 // "CE"
  CommandButton Schliessen;                  // `Command1(1)`, "&Schließen"
  MenuItem mnuBer;                           // "&Bearbeiten"
  MenuItem mnuKop;                           // "&Kopieren", Ctrl+C

  // Loads the window: start state, place and size; makes it visible.
  void Form_Load();
  // Unloads the window: its place is remembered for the next opening.
  void Form_Unload();
  bool geladen() const { return geladen_; }
  bool entladen() const { return entladen_; }
  // The user moved the window (the view reports the place in twips).
  void Verschoben(int left, int top);

  // The handlers (also bound to the buttons' clicks).
  void Number_Click(int ziffer);
  void Decimal_Click();
  void Operator_Click(int index);
  void Percent_Click();
  void Cancel_Click();
  void CancelEntry_Click();
  void mnuKop_Click();

 private:
  // An operand: a readout text as taken, or a computed number.
  using Wert = std::variant<std::string, double>;
  static double zahl(const Wert& w);
  static std::string text(const Wert& w);
  void Startzustand();
  void Zaehlen();

  fall::ProgrammZustand& p_;
  const fall::Einstellungen& e_;
  Ports ports_;
  std::string trenner_;  // the decimal separator

  Wert Operand1 = 0.0;
  Wert Operand2 = 0.0;
  std::string AnzeigeVorher;
  bool KommaEingegeben = false;
  int OperandenZahl = 0;
  std::string LetzteEingabe = "NONE";  // "NONE", "NUMS", "NEG", "OPS", "CE"
  std::string OffeneOperation = " ";   // " ", "+", "-", "X", "/", "=", "%"
  bool geladen_ = false;
  bool entladen_ = false;
};

}  // namespace mv::mainwindow
