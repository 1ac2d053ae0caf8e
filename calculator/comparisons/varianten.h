#pragma once
// The calculator's variant comparisons over one case in the engine: the case
// computed several times, each time with one change (a raised gross, a
// working-time-account payment, ...), one column per variant in the result
// window `Variantenfenster`; and the protection of the case around such runs.
//
// Policies:
//  - Starting checks, amount dialogs and refusals come through the dialog
//    port with the program's texts, in each run's own order. A refusal before
//    the first engine run leaves the case untouched.
//  - `FallSicherung` keeps the case's whole input state (case variables, the
//    handlers' memory, the flat-tax and tax-free sums of the run, the input
//    controls) and puts it back exactly: after every run, finished or
//    refused after its first engine run, the case is what it was, its
//    unsaved-changes flag included, and the engine has calculated it once
//    more. Only what a run names as left over (`NurSteuerfreiDV`, ...) stays.
//  - No window events are processed during a run; the result window is shown
//    by the caller from the returned model.
#include <array>
#include <optional>
#include <string>

#include "calculator/comparisons/vergleichsspalten.h"
#include "engine/lohn_formular.h"
#include "platform/ports.h"

namespace mv::rechner {

// What a run has changed in the engine, kept for the restore.
class FallSicherung {
 public:
  explicit FallSicherung(engine::LohnFormular& formular);
  // Puts everything back (controls first, without their calculations), then
  // calculates the case once.
  void Zuruecksetzen();

  const engine::LohnFall& fall() const { return fall_; }

 private:
  engine::LohnFormular& formular_;
  engine::LohnFall fall_;
  engine::LohnEingabeMerker merker_;
  float dvBeitragPauschal_, pauschalBAVBeitrag_, steuerfreieBAVSumme_;
  int geld_, pfg_, hBildlauf_, jahr_, monat_;
  std::string kvPlus_, pflegeKinder_, faktor_;
};

// Kinds of `VergleichsArt`.
inline constexpr int kArtAltersvorsorge = 0;
inline constexpr int kArtLohnerhoehung = 1;
inline constexpr int kArtLAZKonto = 2;

// The result window's texts: one entry per column 0..3.
struct Variantenfenster {
  int VergleichsArt = 0;
  std::string VergleichsEingabe;  // the amount as typed
  std::array<std::string, 4> Steuern, SoliBei, KirchSteuer, PauschAnz, KrankBei, RentBei, PflegeBei, ArbeitslosBei;
  std::array<std::string, 4> SonstigZuegli, NettoE, NettoP, Effektiv;
  std::string BruttoEinkommen;    // the gross of the run written into column 0
  std::string AusgangsNettoText;  // the pay-out before the comparison
  bool GrenzungSichtbar = true;   // hidden by the wage raises
};

// `Lohn.VergleichsspalteFuellen`: the engine's current results into column
// `n` (0..3) of `w`, by `w.VergleichsArt`; `eingabe` is the comparison's amount.
void VergleichsspalteFuellen(Variantenfenster& w, int n, const engine::LohnZustand& z, double eingabe);

// "L&ohnerhöhungen": the case, its gross raised by one step S, by three
// steps and by two steps (columns 0..3). nullopt when refused or cancelled.
class Lohnerhoehungen {
 public:
  Lohnerhoehungen(engine::LohnFormular& formular, UserDialogs& dialoge) : formular_(formular), dialoge_(dialoge) {}
  std::optional<Variantenfenster> mnuerhoh_Click();
  int laeufe() const { return laeufe_; }

 private:
  engine::LohnFormular& formular_;
  UserDialogs& dialoge_;
  int laeufe_ = 0;
};

// "Vergleich LAZ-&Konto (brutto)": one monthly amount A paid out of the net
// pay, into a §40b direct insurance, into the working-time account and into
// a support fund (columns 0..3). nullopt when refused or cancelled.
class LAZVergleich {
 public:
  LAZVergleich(engine::LohnFormular& formular, UserDialogs& dialoge) : formular_(formular), dialoge_(dialoge) {}
  std::optional<Variantenfenster> mnuLebensAZ_Click();
  // "Vergleich LAZ-Konto (gesamt)": the user gives the total X paid into the
  // working-time account including the employer's social-insurance share on
  // it; a search finds the employee's payment P with P + share = X. Column 2
  // compares P, the others the total of that run. `vergleichsEingabe` is the
  // amount of the last comparison: a negative answer compares for it again
  // (refused when it is no number); it receives the total compared.
  std::optional<Variantenfenster> mnuLAZnetto_Click(std::string& vergleichsEingabe);
  int laeufe() const { return laeufe_; }
  int HoechstSuchlaeufe = 101;  // the search's limit (tests lower it to reach it)

 private:
  engine::LohnFormular& formular_;
  UserDialogs& dialoge_;
  int laeufe_ = 0;
};

// "Ver&gleich Altersvorsorge (brutto)": one monthly contribution A through
// every company-pension route against A paid out of the net pay (the base).
// The base goes to column 0 of the window and column 7 of the store, the
// routes to the store's columns 0..6 (layout 2: differences to the base):
// 0 direct insurance by salary waiver (§40b), 1 direct insurance on top of
// a gross reduced by A, 2 support fund, 3 Pensionskasse, 4 Pensionsfonds
// (from 2005 the Pensionskasse again), 5 working-time account, 6 the
// Pensionskasse again.
struct Altersvorsorgedaten {
  Variantenfenster fenster;
  Vergleichsspalten spalten;
  bool ab2005 = true;
  std::string Nettoverzicht;  // the net comparison's waiver as typed; empty for the gross comparison
  bool erreicht = true;       // the net comparison's search came within 0.01 of its target
};

class Altersvorsorgevergleich {
 public:
  Altersvorsorgevergleich(engine::LohnFormular& formular, UserDialogs& dialoge, Vergleichsspalten& spalten)
      : formular_(formular), dialoge_(dialoge), spalten_(spalten) {}
  std::optional<Altersvorsorgedaten> mnualterver_Click();
  // "&Vergleich Altersvorsorge (netto)" (toolbar button 23): the net waiver N
  // the employee gives up is grossed up into the support-fund contribution A
  // that lowers the pay-out by N; then the routes as above for A. A negative
  // answer compares for the case's own tax-free amount without a search; an
  // answer of 0 ends without a change.
  std::optional<Altersvorsorgedaten> Hochrech_nackig();
  int laeufe() const { return laeufe_; }
  int HoechstSuchlaeufe = 101;  // the search's limit (tests lower it to reach it)

 private:
  // The base (A out of the net pay) and every route for A, into the window's
  // column 0 and the store's columns 0..7; the gross is left lowered by A.
  void RoutenRechnen(Altersvorsorgedaten& d, double a, double brutto);

  engine::LohnFormular& formular_;
  UserDialogs& dialoge_;
  Vergleichsspalten& spalten_;
  int laeufe_ = 0;
};

// `Lohn.Datensammlung`: the engine's current results as variant `spalte`
// (0..6) in layout 2, against the base in column 7.
void Datensammlung(Vergleichsspalten& s, int spalte, const engine::LohnZustand& z, double anlage);

// Helpers shared by the runs of this family.
namespace varianten {
// "DM" before 2002, else "EUR" or "€" by `EURStattZeichen`.
std::string Waehrungswort(const engine::LohnFall& f);
// The gross the engine holds (bars, or a direct entry above them).
double BruttoDesFalls(const engine::LohnFormular& formular);
// An amount dialog: asked again while the answer is not a number; nullopt for
// an empty answer or Cancel. `text` receives the answer as typed.
std::optional<double> BetragFragen(UserDialogs& dialoge, const std::string& prompt, const std::string& titel,
                                   const std::string& vorgabe, std::string* text = nullptr);
void Melden(UserDialogs& dialoge, const std::string& text, const std::string& titel, MessageIcon symbol);
// Starting checks shared with the conversion of capital-forming payments;
// each says why it refuses. True from `OhneBrutto` for a gross of 0; false
// from `AusgangswerteOhneBAV` for tax-free amounts, a net deduction 2 above 0
// or a fixed liable gross.
bool OhneBrutto(UserDialogs& dialoge, double brutto);
bool AusgangswerteOhneBAV(UserDialogs& dialoge, const engine::LohnFall& f);
// "Brutto-Einkommen liegt über 30000 €!" in the case's currency.
std::string DreissigtausendText(const engine::LohnFall& f);
// Check A: December 2015 carries the retroactive tax cuts of the whole year.
// True (said unless warnings are off) when the case is in that month.
bool Dezember2015(UserDialogs& dialoge, const engine::LohnFall& f);
}  // namespace varianten

}  // namespace mv::rechner
