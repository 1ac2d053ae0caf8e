#pragma once
// The result driver: the three buttons below the tabs of the benefit-module
// window (`cafe.Command1`: back to the main window, quit, result) and the
// result run behind the third: the checks of the module inputs, the pass
// without the modules (Vorher), the pass with them (Nachher), the value-
// account run, and the hand-over of the stored rows to the results window.
//
// Policies:
//  - Every click first runs the prologue (who bears the commuting flat tax,
//    the name of the fourth module, the employer's BAV subsidy, the copy of
//    the tool allowance the statements read, the data folder kept for the
//    run), whatever the button.
//  - The checks run in their fixed order; a failing check ends the click with
//    `cafe` visible, the travel-meal warning only warns. Texts the driver
//    reads from boxes are checked before the run, so no pass works with a
//    value of an earlier case.
//  - A run is atomic: its rows and kept values are published only when every
//    pass has finished; a run that stops (a pass gross outside the engine's
//    range, an engine failure, an unreadable result) shows its message, shows
//    `cafe` again, opens no results window and leaves the previous results.
//  - Every exit of a run that reached the passes restores the data folder
//    and sets the case's health add-on rate back to the current insurer's,
//    so a new insurer's rate tried in the pass Nachher is never saved with
//    the case. The folder of the case file (`Werteordner`) is left alone.
//  - A click that arrives while a run is in progress is ignored.
//  - Each pass is one calculation of the engine; a gross whose whole part is
//    above 30000, or that is negative, is refused before its pass.
//  - The steps that the company-pension sums, the employer view and the
//    equal-payout search add to a run plug in through `Laufergaenzung`.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "driver/bausteinwirkung.h"
#include "driver/durchlauf.h"
#include "driver/ergebnis_speichern.h"
#include "driver/ergebnis_zeilen.h"
#include "driver/motor.h"
#include "driver/treiber_eingaben.h"
#include "platform/ports.h"

namespace mv::driver {

inline constexpr std::string_view kMeldungBAVWeg = "Sie müssen noch einen Durchführungsweg für die BAV auswählen!";
inline constexpr std::string_view kMeldungVWL =
    "Bitte VWL-Werte korrekt eingeben!\nAG-Zuschuss darf nicht größer als Gesamtbetrag sein!";
inline constexpr std::string_view kMeldungVerpflegung =
    "Die Anzahl der Tage, an denen pauschal versteuerter Verpflegungsmehraufwand gewährt wird ist größer als die "
    "Anzahl der Tage, an denen steuerfreier Verpflegungsmehraufwand gewährt wird!\nDies ist nur zulässig, wenn "
    "außerhalb der Bausteine bisher schon entsprechende Tage steuerfreier Verpflegungsmehraufwand gewährt wird. Das "
    "Programm kann dies nicht prüfen! Sorgen Sie für eine sachgerechte Eingabe!";
inline constexpr std::string_view kMeldungBrutto = "Ungeeignete Werte über 30.000 EUR, die Berechnung wird abgebrochen!";
inline constexpr std::string_view kMeldungBeenden = "Möchten Sie das Programm beenden?";
// Texts of boxes that are no number (they never reached a pass).
inline constexpr std::string_view kMeldungPrivatBeitraege =
    "Bitte die Beiträge zur privaten Kranken- und Pflegeversicherung korrekt eingeben!";
inline constexpr std::string_view kMeldungAGZuschuss = "Bitte den AG-Zuschuss zur BAV korrekt eingeben!";
// An engine result that is no money text (the run keeps the previous results).
inline constexpr std::string_view kMeldungUnlesbar =
    "Das Ergebnis der Berechnung ist nicht lesbar, die Berechnung wird abgebrochen!";

// The window steps of the buttons; the benefit-module window implements them.
class TreiberFenster {
 public:
  virtual ~TreiberFenster() = default;
  // Button 0: the main window at `cafe`'s place, shown; `NurCafeEntladen` = 1; `cafe` hidden.
  virtual void ZurueckZumVerdienst() = 0;
  // Button 1 answered Yes: unload `cafe` (and with it the other windows), end the program.
  virtual void ProgrammBeenden() = 0;
  virtual void CafeVerbergen() = 0;
  virtual void CafeZeigen() = 0;
  // A completed run: load the results window (its load shows it), then hide `cafe`.
  virtual void ErgebnisfensterZeigen() = 0;
};

// What a click ended with.
enum class Ausgang {
  ZurueckZumVerdienst,  // button 0
  Beenden,              // button 1, Yes
  NichtBeendet,         // button 1, No
  StillBeendet,         // negative bKV employee premium: nothing shown, nothing run
  Abgewiesen,           // a check refused with its message; `cafe` stays visible
  Abgebrochen,          // the run stopped with its message; `cafe` visible again
  Ergebnis,             // the run completed; the results are published
  Laeuft,               // a run was in progress: the click was ignored
  Unbekannt,            // another index: the prologue ran, nothing else
};

// One run in progress, as the added steps see it.
struct Laufkontext {
  const TreiberEingaben& eingaben;
  Motor& motor;
  const Laufwerte& laufwerte;
  const Einrichtung& einrichtung;
  Ergebnisse& ergebnisse;          // the results being built (published at the end)
  int& durchlaeufe;                // engine passes of the run so far
  engine::Abrechnung vorher;             // engine results of the pass Vorher
  Passwerte vorherWerte;           // what the pass Vorher handed to the engine
  engine::Abrechnung nachher;            // ... of the pass Nachher (after its pass)
  Passwerte nachherWerte;
  std::optional<engine::Abrechnung> wertkonto;  // ... of the value-account run, when there was one
  engine::Rechenfall nachherEingaben;   // the engine inputs of the pass Nachher
};

// What the storing of the rows reads of a pass.
PassAblesung PassAblesen(const engine::Abrechnung& ergebnis, const Passwerte& pass, const Einrichtung& einrichtung);

// Ends the run from an added step with a message (shown, then `cafe` again).
class Laufabbruch : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Steps of a result run that other parts of the driver add. Each may throw
// `Laufabbruch`.
class Laufergaenzung {
 public:
  virtual ~Laufergaenzung() = default;
  // Before the checks: the module list.
  virtual void LaufBeginn(const TreiberEingaben&) {}
  // After the pass Vorher, before its rows are stored.
  virtual void NachPassVorher(Laufkontext&) {}
  // After the pass Nachher's rows and the value-account run.
  virtual void NachPassNachher(Laufkontext&) {}
  // The equal-payout search, after the pass Nachher.
  virtual void Vergleich(Laufkontext&) {}
};

// The result of the run itself, without checks, dialogs or windows.
struct Laufausgang {
  bool fertig = false;         // true: `ergebnisse` holds the run's results
  std::string meldung;         // why the run stopped
  Ergebnisse ergebnisse;       // starts from the previous results (rows no pass writes stay)
  int durchlaeufe = 0;         // engine passes made
};

// Runs the passes on checked inputs (`e` after the prologue).
Laufausgang ErgebnisRechnen(const TreiberEingaben& e, Motor& motor, const Ergebnisse& bisher,
                            Laufergaenzung* ergaenzung = nullptr);

// The prologue of every click (writes the values it takes into `e`).
void Prolog(TreiberEingaben& e);

// The status-line hint of a button; empty for other indexes.
std::string_view Command1_Hinweis(int index);

class Treiber {
 public:
  Treiber(UserDialogs& dialoge, TreiberFenster& fenster, Laufergaenzung* ergaenzung = nullptr)
      : dialoge_(dialoge), fenster_(fenster), ergaenzung_(ergaenzung) {}

  // `cafe.Command1_Click`. `motor` is the engine of this run (button 2 only).
  Ausgang Command1_Click(int index, TreiberEingaben& e, Ergebnisse& ergebnisse, Motor& motor);

 private:
  Ausgang Ergebnisdarstellung(TreiberEingaben& e, Ergebnisse& ergebnisse, Motor& motor);
  void Hinweis(std::string_view text, std::string_view titel = {}, MessageIcon symbol = MessageIcon::None);

  UserDialogs& dialoge_;
  TreiberFenster& fenster_;
  Laufergaenzung* ergaenzung_;
  bool laeuft_ = false;
};

}  // namespace mv::driver
