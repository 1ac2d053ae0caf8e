/*
 * Models the pocket calculator as plain state behind controls that a view draws. The constructor
 * gives each button its caption and click handler, and routes every control's changes into
 * Fensternachricht. Form_Load and Form_Unload each run once per object: loading sets the start
 * state, place and zoomed size, and unloading writes the place back into the program state. The
 * handlers share LetzteEingabe, OperandenZahl and OffeneOperation. Digits build the readout, and
 * an operator that meets a second operand computes the pending operation and leaves the result as
 * the first operand.
 */
#include "mainwindow/taschenrechner.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "platform/number_text.h"

namespace mv::mainwindow {
namespace {

// Both stored place values at this mark mean the window was never placed, so Form_Load centres it
// instead.
constexpr int kNichtPlatziert = -1000;
constexpr std::array<const char*, 5> kOperatoren{"/", "+", "X", "-", "="};

// German number text as the readout shows it, also a computed result in the
// exponent form ("1,5E+20"); a lone sign or an empty readout is no number.
std::optional<double> leseZahl(std::string_view text) {
  // Only text with an E takes the exponent path. For "1,5E+20" the mantissa "1,5" goes to
  // ParseGerman, the sign is "+" and the digits give 20, so the result is 1.5 × 10^20. A missing
  // exponent, a non-digit or more than four digits yields no number.
  const std::size_t e = text.find_first_of("Ee");
  if (e == std::string_view::npos) return vb::ParseGerman(text);
  const std::optional<double> mantisse = vb::ParseGerman(text.substr(0, e));
  std::string_view hoch = text.substr(e + 1);
  if (!mantisse || hoch.empty()) return std::nullopt;
  int vorzeichen = 1;
  if (hoch.front() == '+' || hoch.front() == '-') {
    vorzeichen = hoch.front() == '-' ? -1 : 1;
    hoch.remove_prefix(1);
  }
  if (hoch.empty() || hoch.size() > 4) return std::nullopt;
  int exponent = 0;
  for (const char c : hoch) {
    if (c < '0' || c > '9') return std::nullopt;
    exponent = exponent * 10 + (c - '0');
  }
  return *mantisse * std::pow(10.0, vorzeichen * exponent);
}

}  // namespace

Taschenrechner::Taschenrechner(fall::ProgrammZustand& programm, const fall::Einstellungen& einstellungen, Ports ports)
    : p_(programm), e_(einstellungen), ports_(ports), trenner_(programm.Dezimaltrenner.empty() ? "," : programm.Dezimaltrenner) {
  // Each listed control, and each digit and operator button below, also notifies Fensternachricht,
  // so one notifier carries every control change.
  for (Control* c : std::initializer_list<Control*>{&Form, &Readout, &Decimal, &Percent, &Cancel, &CancelEntry,
                                                     &Schliessen, &mnuBer, &mnuKop}) {
    c->alsoNotify(&Fensternachricht);
  }
  for (CommandButton& k : Number) k.alsoNotify(&Fensternachricht);
  for (CommandButton& k : Operator) k.alsoNotify(&Fensternachricht);

  Form.setCaption(" ZQ Mini-Rechner");
  Form.setVisible(false);
  Readout.setReadOnly(true);
  Readout.setBackColour(Colour::fromOle(0xFFFFC0));
  for (int d = 0; d < 10; ++d) {
    CommandButton& k = Number[static_cast<std::size_t>(d)];
    k.setCaption(std::to_string(d));
    k.onClick = [this, d] { Number_Click(d); };
  }
  for (int i = 0; i < 5; ++i) {
    CommandButton& k = Operator[static_cast<std::size_t>(i)];
    k.setCaption(kOperatoren[static_cast<std::size_t>(i)]);
    k.onClick = [this, i] { Operator_Click(i); };
  }
  Decimal.setCaption(trenner_);
  Decimal.onClick = [this] { Decimal_Click(); };
  Percent.setCaption("%");
  Percent.onClick = [this] { Percent_Click(); };
  Cancel.setCaption("C");
  Cancel.onClick = [this] { Cancel_Click(); };
  CancelEntry.setCaption("CE");
  CancelEntry.onClick = [this] { CancelEntry_Click(); };
  Schliessen.setCaption("&Schließen");
  Schliessen.onClick = [this] { Form_Unload(); };
  mnuBer.setCaption("&Bearbeiten");
  mnuKop.setCaption("&Kopieren\tCtrl+C");
  mnuKop.onClick = [this] { mnuKop_Click(); };
}

void Taschenrechner::Startzustand() {
  KommaEingegeben = false;
  OperandenZahl = 0;
  LetzteEingabe = "NONE";
  OffeneOperation = " ";
  Readout.setText("0" + trenner_);
}

void Taschenrechner::Form_Load() {
  // A second call does nothing, so the start state and the place are set once per object.
  if (geladen_) return;
  geladen_ = true;
  Startzustand();
  const ScreenInfo s = ports_.screen.primary();
  if (p_.RechnerPosOben == kNichtPlatziert && p_.RechnerPosLinks == kNichtPlatziert) {
    // Left of and above the centre, clear of the main window's inputs.
    const double breite = s.widthPx * s.twipsPerPixelX();
    const double hoehe = s.heightPx * s.twipsPerPixelY();
    // Example: a screen 1920 pixels wide at 15 twips per pixel is 28800 twips, and (28800 − 3480)
    // / 2 − 5000 puts Left at 7660.
    Left = static_cast<int>(std::nearbyint((breite - Width) / 2.0 - 5000));
    Top = static_cast<int>(std::nearbyint((hoehe - Height) / 2.0 - 3000));
  } else {
    Top = p_.RechnerPosOben;
    Left = p_.RechnerPosLinks;
  }
  if (e_.FensterGross == -1) {
    ActiveResize1 = true;
    // With FensterGross at -1, only the inner area grows by the factor and the frame stays as it
    // is. FensterMass 3 gives a factor of 2 and a width of round(2 × (3480 − 120)) + 120 = 6840.
    Zoomfaktor = (e_.FensterMass + 5) / 4.0;
    Width = static_cast<int>(std::nearbyint(Zoomfaktor * (Width - kRechnerRahmenBreite))) + kRechnerRahmenBreite;
    Height = static_cast<int>(std::nearbyint(Zoomfaktor * (Height - kRechnerRahmenHoehe))) + kRechnerRahmenHoehe;
  }
  Form.setVisible(true);
  Fensternachricht.notify();
}

void Taschenrechner::Form_Unload() {
  if (entladen_) return;
  entladen_ = true;
  // This saves the place last reported through Verschoben, so the next object opens there. The
  // guard makes a repeated close save only once.
  p_.RechnerPosOben = Top;
  p_.RechnerPosLinks = Left;
  Form.setVisible(false);
  Fensternachricht.notify();
}

void Taschenrechner::Verschoben(int left, int top) {
  Left = left;
  Top = top;
}

double Taschenrechner::zahl(const Wert& w) {
  if (const double* d = std::get_if<double>(&w)) return *d;
  return leseZahl(std::get<std::string>(w)).value_or(0.0);
}

std::string Taschenrechner::text(const Wert& w) {
  if (const std::string* t = std::get_if<std::string>(&w)) return *t;
  return vb::DoubleText(std::get<double>(w));
}

void Taschenrechner::Number_Click(int ziffer) {
  const std::string d = std::to_string(ziffer);
  // A digit after anything but another digit starts a new number. From "0,", pressing 5 first sets
  // "," and then "5,". Pressing 3 keeps the digits before the separator, giving "53,". After the
  // decimal key, digits go behind the separator instead, as in "5,3".
  if (LetzteEingabe != "NUMS") {
    Readout.setText(trenner_);
    KommaEingegeben = false;
  }
  if (KommaEingegeben) {
    Readout.setText(Readout.text() + d);
  } else {
    const std::string& r = Readout.text();
    Readout.setText(r.substr(0, r.find(trenner_)) + d + trenner_);
  }
  // After a minus that began a negative number, the sign goes back in front, so "-" followed by 5
  // shows "-5,".
  if (LetzteEingabe == "NEG") Readout.setText("-" + Readout.text());
  LetzteEingabe = "NUMS";
}

void Taschenrechner::Decimal_Click() {
  if (LetzteEingabe == "NEG") {
    Readout.setText("-0" + trenner_);
  } else if (LetzteEingabe != "NUMS") {
    Readout.setText("0" + trenner_);
  }
  KommaEingegeben = true;
  LetzteEingabe = "NUMS";
}

void Taschenrechner::Operator_Click(int index) {
  if (index < 0 || index >= static_cast<int>(kOperatoren.size())) return;
  const std::string c = Operator[static_cast<std::size_t>(index)].caption();
  AnzeigeVorher = Readout.text();
  if (LetzteEingabe == "NUMS") Zaehlen();
  switch (OperandenZahl) {
    case 0:
      // With no operand yet, a minus starts a negative number instead of an operation, and the
      // check at the end leaves the pending operation alone.
      if (c == "-" && LetzteEingabe != "NEG") {
        Readout.setText("-" + Readout.text());
        LetzteEingabe = "NEG";
      }
      break;
    case 1:
      Operand1 = Readout.text();
      // A minus right after another operator starts a negative second operand and does not replace
      // that operator, so "5 X - 3 =" gives -15.
      if (c == "-" && LetzteEingabe != "NUMS" && OffeneOperation != "=") {
        Readout.setText("-");
        LetzteEingabe = "NEG";
      }
      break;
    case 2: {
      // Trace of "5 + 3 =": Operand1 is "5," and Operand2 is the "3," shown before the key. The
      // pending "+" gives 8, which becomes both the first operand and the readout "8", and the
      // count drops back to 1.
      Operand2 = AnzeigeVorher;
      const double a = zahl(Operand1);
      const double b = zahl(Operand2);
      std::optional<double> ergebnis;
      if (OffeneOperation == "+") {
        ergebnis = a + b;
      } else if (OffeneOperation == "-") {
        ergebnis = a - b;
      } else if (OffeneOperation == "X" || OffeneOperation == "%") {
        ergebnis = a * b;
      } else if (OffeneOperation == "/") {
        if (b == 0) {
          ports_.dialogs.message({"Division durch Null ist nicht möglich", "Rechner", MessageIcon::Warning,
                                  MessageButtons::Ok, MessageAnswer::Ok});
        } else {
          ergebnis = a / b;
        }
      } else if (OffeneOperation == "=") {
        ergebnis = b;
      }
      if (ergebnis) {
        if (std::isfinite(*ergebnis)) {
          Operand1 = *ergebnis;
        } else {
          // The first operand stays, as after a division by zero.
          ports_.dialogs.message({"Das Ergebnis ist zu groß!", "Rechner", MessageIcon::Warning, MessageButtons::Ok,
                                  MessageAnswer::Ok});
        }
      }
      Readout.setText(text(Operand1));
      OperandenZahl = 1;
      break;
    }
    default:
      break;
  }
  // A key that just began a negative number keeps LetzteEingabe at "NEG".
  if (LetzteEingabe != "NEG") {
    LetzteEingabe = "OPS";
    OffeneOperation = c;
  }
}

void Taschenrechner::Percent_Click() {
  // The readout becomes its hundredth, so "5," turns into 0.05, and it counts as an operand, so
  // the next operator computes with it.
  Readout.setText(vb::DoubleText(leseZahl(Readout.text()).value_or(0.0) / 100));
  LetzteEingabe = "OPS";
  OffeneOperation = "%";
  KommaEingegeben = true;
  Zaehlen();
}

// Two operands at most: a number after a percent, or a second percent, is the
// second operand again, so the next operator still computes (counting on to
// three left every operator without effect until "C").
void Taschenrechner::Zaehlen() { OperandenZahl = OperandenZahl < 2 ? OperandenZahl + 1 : 2; }

void Taschenrechner::Cancel_Click() {
  Operand1 = 0.0;
  Operand2 = 0.0;
  Startzustand();
}

void Taschenrechner::CancelEntry_Click() {
  // Clear entry blanks only the readout. The operands and the pending operation stay, and the next
  // digit starts a fresh number because LetzteEingabe is no longer "NUMS".
  Readout.setText("0" + trenner_);
  KommaEingegeben = false;
  LetzteEingabe = "CE";
}

void Taschenrechner::mnuKop_Click() {
  ports_.clipboard.clear();
  ports_.clipboard.setText(Readout.text());
}

}  // namespace mv::mainwindow
