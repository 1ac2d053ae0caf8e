/*
 * Builds the fixed warning text for a failed print job, with the caller's error number and
 * description at its head and the usual causes and advice after them, and shows it through the
 * UserDialogs port.
 */
#include "platform/druckerproblem.h"

namespace mv {

MessageRequest DruckerProblemMeldung(long fehlernummer, std::string_view beschreibung) {
  MessageRequest m;
  m.title = "Druckerproblem";
  m.icon = MessageIcon::Warning;
  m.text = "Druck kann nicht korrekt ausgeführt werden, Fehlernummer: " + std::to_string(fehlernummer) + "\n" +
           std::string(beschreibung) +
           ",\n"
           "weil eine Schriftart (Courier New, Arial) nicht installiert oder defekt ist,\n"
           "weil Drucken auf einen Netzwerkdrucker nicht möglich ist,\n"
           "weil Drucken auf einen Drucker am USB-Port nicht möglich ist\n"
           "oder wegen anderer Probleme!\n\n"
           "Eventuell können Sie das Problem dadurch lösen, dass Sie den\n"
           "Druckertreiber aktualisieren (Homepage des Herstellers)!\n\n"
           "Druck wird abgebrochen!";
  return m;
}

void DruckerProblemMelden(UserDialogs& dialoge, long fehlernummer, std::string_view beschreibung) {
  // The button the user pressed is not used; the job is abandoned either way.
  dialoge.message(DruckerProblemMeldung(fehlernummer, beschreibung));
}

}  // namespace mv
