#pragma once
// The calculator's solvers: the gross for a wanted net pay-out, for a wanted
// personnel cost, for a wanted net in euro (DM years) and the gross one-off
// payment for a wanted net one-off payment. Each runs the engine form's own
// calculation repeatedly on the case it holds and leaves its result there, so
// the calculator shows the case at the target.
//
// Policies:
//  - Setting a gross g: `GeldEingabe` = Int(g), `PfgEingabe` = the hundredths
//    (g - Int(g)) x 100 to the nearest whole number, halves to even; the bar
//    handlers run with their calculations held back, and exactly one
//    calculation follows. One set gross is one counted calculation.
//  - Limits: at most 101 calculations for the net and the cost search, 51
//    adjustments for the one-off payment, each search with the program's
//    step rule. The net search starts at the net itself and adds the missing
//    net to the gross after every calculation (g = g + target - net). A
//    search that ends at its limit without meeting its tolerance keeps the
//    last values and says so with the deviation; it never passes its last
//    value off as the result.
//  - The gross stays inside the engine's range 0 .. 30000.99. A search that
//    would step outside it calculates at the edge instead; only when the
//    target lies beyond what the edge gives does it stop with its message
//    ("Brutto-Einkommen liegt über 30000  €!" above, the net or cost at gross
//    0 below). So a cost target above 30000 that a lower gross reaches is
//    searched, not refused.
//  - A step that fails (a control write the bar cannot hold, a calculation the
//    engine stops) ends the search with the engine's reason; nothing is
//    skipped silently.
//  - No window events are processed during a search; the caller shows a wait
//    pointer if it wants one.
//  - When no gross reaches the target, the entries ask again; giving up
//    there (Cancel, a negative target) gives the case back as it was before
//    the entry.
//  - The net one-off payment changes the case's exact-method values only
//    when its search actually runs; an abandoned or negative entry leaves the
//    case as it was, and a target above the largest amount the engine takes
//    typed in (`engine::kHoechsteEingabe`) is refused before the search.
#include <optional>
#include <string>

#include "engine/lohn.h"
#include "engine/lohn_formular.h"
#include "platform/ports.h"

namespace mv::rechner {

inline constexpr int kLoeserHoechstLaeufe = 101;      // calculations of the net and the cost search
inline constexpr int kEinmalHoechstAnpassungen = 51;  // adjustments of the one-off search

enum class Suchende {
  Erreicht,       // within the tolerance; the engine holds the result
  NichtErreicht,  // the limit ended the search; the last values stay, `abweichung` says how far off
  UeberBereich,   // even the highest gross does not reach the target
  UnterBereich,   // even gross 0 lies above the target
  Fehler,         // a step failed; `fehler` gives the engine's reason
  OhneSuche,      // no search was needed (target 0, the monthly one-off path)
  Abgebrochen,    // the user ended the entry (empty answer, negative target) or a refusal
};

struct Suchergebnis {
  Suchende ende = Suchende::Abgebrochen;
  double ziel = 0;        // target of the search
  double brutto = 0;      // gross (or one-off payment) set last
  double erreicht = 0;    // net, cost or net increase reached at it
  double abweichung = 0;  // erreicht - ziel
  int laeufe = 0;         // engine calculations of the search
  std::string fehler;     // German reason of Fehler
};

// Places gross g on the engine's bars and calculates once. A value the bars
// cannot hold fails with the reason (nothing is written then).
engine::LaufErgebnis BruttoSetzen(engine::LohnFormular& formular, double g);

// The searches themselves, without any dialog (the engine's case is taken as
// it stands; the result stays in it).
// `hoechstLaeufe` is the limit of calculations (tests lower it).
Suchergebnis NettoSuchen(engine::LohnFormular& formular, double ziel, int hoechstLaeufe = kLoeserHoechstLaeufe);
Suchergebnis PersonalkostenSuchen(engine::LohnFormular& formular, double ziel,
                                  int hoechstLaeufe = kLoeserHoechstLaeufe);

// The calculator's four entries with their input boxes and messages, as the
// calculator window's commands call them. Objects hold the hand-over values
// between the entries; one per calculator window.
class Loeser {
 public:
  Loeser(engine::LohnFormular& formular, UserDialogs& dialoge) : formular_(formular), dialoge_(dialoge) {}

  // "Direkteingabe &Netto" (also a click on the net panel): gross for a net.
  Suchergebnis mnuVorweg_Click();
  // "Direkteingabe Netto (E&UR)" (DM years): the net asked in euro.
  Suchergebnis mnuneteur_Click();
  // "Netto&einmalzahlung": gross one-off payment for a net one-off payment.
  Suchergebnis mnu_einnett_Click();
  // "&Personalkosten" (also a click on the cost panel): gross for a personnel cost.
  Suchergebnis mnupers_Click();

  // Hand-over values (see the entries).
  int EuroNettoVorgabe = 0;          // -1 while the euro entry hands its net over
  std::string NettoVorgabe;          // the converted net, "Fixed"
  std::string NettoEinmalEingabe;    // the typed net one-off payment
  double NettoEinmalZiel = 0;        // the net one-off payment handed to the net solver
  float PersonalkostenSchritt = 0.02f;
  // The searches' limits (tests lower them to reach them).
  int HoechstLaeufe = kLoeserHoechstLaeufe;
  int HoechstAnpassungen = kEinmalHoechstAnpassungen;

 private:
  std::string Waehrungswort() const;
  std::optional<double> ZahlErfragen(const std::string& prompt, const std::string& titel, const std::string& vorgabe,
                                     std::string* text = nullptr);
  void Melden(const std::string& text, const std::string& titel, MessageIcon symbol);
  void Ausgang(const Suchergebnis& e, const std::string& titel);
  Suchergebnis NullZiel();
  Suchergebnis Einmalsuche(double x, double nettoVorher);

  engine::LohnFormular& formular_;
  UserDialogs& dialoge_;
};

// The message of a search that ended at its limit (the deviation as a money text).
std::string NichtErreichtText(const engine::LohnFall& fall, double abweichung, int laeufe);

}  // namespace mv::rechner
