/*
 * Opens the settings dialog `Op` in one of two ways. The hidden way loads it with no windows. The
 * shown way loads it, sets the caption and tab, shows it and hands it to the modal callback. In
 * both, an exception from `Laden` becomes a failed result that carries a German message and its
 * text.
 */
#include "calculator/settings/op_aufrufe.h"

#include <exception>

namespace mv::rechner {

OpLadeErgebnis OpVerstecktLaden(OpMotorZugriff& motor, UserDialogs& dialoge, const Clock& uhr) {
  KeineFenster keine;
  Op op(OpUmgebung{motor, dialoge, uhr, keine, nullptr});
  try {
    op.Laden();
  } catch (const std::exception& e) {
    return {false, std::string("Einstellungen konnten nicht geladen werden: ") + e.what()};
  }
  return {};
}

OpLadeErgebnis OpZeigen(const OpUmgebung& umgebung, int tab, const std::string& titel,
                        const std::function<void(Op&)>& modalZeigen) {
  Op op(umgebung);
  try {
    op.Laden();
  } catch (const std::exception& e) {
    return {false, std::string("Einstellungen konnten nicht geladen werden: ") + e.what()};
  }
  // The caption is set before the tab, so selecting a tab can still replace the caller's caption
  // with the tab's own.
  if (!titel.empty()) op.TitelSetzen(titel);
  op.TabSetzen(tab);
  op.Zeigen();
  if (modalZeigen) modalZeigen(op);
  return {};
}

}  // namespace mv::rechner
