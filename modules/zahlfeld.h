#pragma once
// The numeric input box of the benefit-module window (the bought numeric
// text box of the original) on the control-state base, and the number texts
// the window writes into its boxes.
//
// Policies:
//  - A `Zahlfeld` is a combo box whose list is optional: its text has the
//    change handler (onChange), a choice from the list runs onClick and sets
//    the text, so the change handler runs as well when the text differs.
//  - Its value is the number in the text, read as German number text with a
//    trailing unit ("15 €", "2,5 %") ignored; an empty text or one that is
//    no number reads as 0. Writing a value writes the plain number text
//    ("12,5") only when the number differs from the value shown, so writing
//    the value a box already shows runs nothing.
//  - The built-in check mark (`Haken`) is a check box of its own with its own
//    click handler; it is hidden unless the box has one.
//  - `Anzeige` says how a view formats the value; the model keeps plain text.
//    Read-only boxes (display fields) refuse the user's typing, not writes
//    from code. `Tasten` is the key filter a view applies to typing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/currency.h"

namespace mv::modules {

// How a view shows the number of a box.
enum class Anzeigeformat {
  Text,        // plain text (names)
  Geld,        // "0,00 €"
  GeldGanz,    // "0 €"
  Prozent2,    // "0,00 %"
  Prozent3,    // "0,000 %"
  Anzahl,      // whole number
};

// Which typed characters pass (the original's key-press filters).
enum class Tastenfilter {
  Keiner,          // everything
  Standard,        // digits, backspace, comma
  MitPunkt,        // digits, backspace, comma and point
  Registerleiste,  // digits, backspace, comma, point and Enter (the tab strip)
};

// Whether a typed character (its code, 8 = backspace, 13 = Enter) passes.
bool TasteErlaubt(Tastenfilter filter, char32_t zeichen);

class Zahlfeld : public ComboBox {
 public:
  explicit Zahlfeld(Anzeigeformat anzeige = Anzeigeformat::Geld, Tastenfilter tasten = Tastenfilter::Keiner);

  CheckBox Haken;
  Anzeigeformat Anzeige;
  Tastenfilter Tasten;

  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly);
  int maxLength() const { return maxLength_; }  // 0 = no limit
  void setMaxLength(int maxLength);

  double Wert() const;
  Currency Geldwert() const;
  // Writes the plain number text when the number differs (see above).
  void WertSetzen(double wert);
  void WertSetzen(Currency wert);
  // An empty text becomes "0" (the first step of most change handlers).
  void LeerAufNull();
  // Appends list entries; unlike ComboBox::setItems the text stays.
  void ListeErgaenzen(const std::vector<std::string>& eintraege);

 private:
  bool readOnly_ = false;
  int maxLength_ = 0;
};

// A label that reacts to clicks (the window opens the settings from one).
class KlickLabel : public Label {
 public:
  Handler onClick;
  void click();
};

// The number in a box's text, German, a trailing unit ignored; empty when the
// text is no number.
std::optional<double> ZahlAusText(std::string_view text);
// The plain German text of an amount as the window writes it into a box:
// shortest form, no thousands separator, no unit ("12,5", "0", "-3,0125").
std::string Zahltext(Currency betrag);
std::string Zahltext(double wert);

}  // namespace mv::modules
