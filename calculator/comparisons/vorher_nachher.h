#pragma once
// The before/after company-pension comparison run ("Vor&her/Nachher
// Altersvorsorge"): the case in the engine is "before"; the monthly amount
// asked for is converted once per company-pension route, each run stored in
// the comparison columns (layout 1); the case is restored and calculated once
// more; the window `Vornach2` then shows the comparison.
//
// Policies:
//  - Refusals, questions and input boxes come in the program's order, with
//    its texts, through the dialog port. Every refusal and every empty answer
//    ends the run before the case is touched.
//  - The run gives the window everything it shows as `Vornachdaten`; the
//    window is made only from a run that has finished, so a run that ends
//    early leaves no window behind, and every window starts from its own
//    load step.
//  - An after-side gross above the engine's range (gross plus subsidy plus a
//    dissolved employer share) is refused with "Brutto-Einkommen liegt über
//    30000  €!" before the case is changed.
//  - The employer subsidy asked for lives in the comparison only; the case
//    holds 0 again after every end of the run.
//  - After the run the engine holds and shows the case as before; only
//    `NurSteuerfreiDV` (1), `NurSteuerfreiKasse` (0), `DVNeuesRecht` (0) and
//    `BAVWeg` (0) stay as the run left them, as the program always did.
#include <array>
#include <optional>
#include <string>

#include "calculator/comparisons/vergleichsspalten.h"
#include "engine/lohn_formular.h"
#include "platform/ports.h"

namespace mv::rechner {

// The calculator's settings the run reads.
struct VergleichsSchalter {
  int FolgejahrAbfrage = 0;      // -1: the after side is the following tax year
  int GKVWechselAbfrage = 0;     // non-zero: ask for a new health insurer
  int AbfrageAGZuschuss = 0;     // non-zero: ask for the employer subsidy
  int AbfrageVWLAufloesung = 0;  // non-zero: ask whether capital-forming payments are dissolved
  int AGEffektAus = 0;           // 1: the employer view is not offered
};

// What the run hands to the window (the original's panels of `Vornach2`
// written by the run, and the shared answers of the run).
struct Vornachdaten {
  // the case and the answers of the run
  engine::LohnFall fall;          // the case as restored (year, class, rates, VWL, ...)
  float ZusatzSteuerfreiMonat = 150;
  float ZusatzSteuerfreiJahr = 1800;
  float GeringGrenze = 0;         // of the tax year
  float BBGRenteWest = 0;         // pension ceiling of the tax year, West (miners' column when insured there)
  float BBGRenteWestFolgejahr = 0;
  int VWLBeibehalten = 1;
  float BAVZuschussAG = 0;
  std::string VergleichsEingabe;  // the amount as typed
  double VergleichAnlagebetrag = 0;
  float KVSatzNachher = 0;
  float KVZusatzSatzNachher = 0;
  VergleichsSchalter schalter;
  VergleichVorherSatz vorher;
  std::array<int, 12> Farbtabelle{};  // the calculator's colour scheme (Windows colours &H00BBGGRR)

  // panels filled by the run
  std::string BruttoEinkommen;
  std::string SonstigZuegli1;     // the investment amount
  std::string AGVWLZu, AGZUBAV;
  bool AGZUBAVRechts = false;     // the two-part text when the VWL share is contained in the gross
  std::string VWL0, VWL1;
  std::string Bundland, StKlasse, GKVsatz, Kirchsatz;
  bool GKVSichtbar = false;
  std::string GKVvor, GKVnach;
};

struct Vornachlauf;

class VorherNachher {
 public:
  VorherNachher(engine::LohnFormular& formular, UserDialogs& dialoge, Vergleichsspalten& spalten,
                VergleichsSchalter schalter)
      : formular_(formular), dialoge_(dialoge), spalten_(spalten), schalter_(schalter) {}

  // `Lohn.mnuvornach_Click` with `Lohn.VornachmitVWL`: the comparison, or
  // nullopt when it was refused or ended by the user.
  std::optional<Vornachdaten> mnuvornach_Click();

  // Engine calculations of the last run (for tests).
  int laeufe() const { return laeufe_; }

 private:
  std::optional<Vornachdaten> VornachmitVWL(int vwlBeibehalten);
  std::optional<Vornachdaten> VornachLauf(int vwlBeibehalten);

  // The questions, in the program's order (vorher_nachher.cpp). False: the
  // comparison ends; a refusal has been shown or the user cancelled.
  bool AusgangPruefen(Vornachlauf& l);
  bool ZuschussFragen(Vornachlauf& l);
  bool KrankenkasseFragen(Vornachlauf& l, Vornachdaten& d);
  bool AnlageFragen(Vornachlauf& l, Vornachdaten& d);
  bool UmwandlungPruefen(Vornachlauf& l);
  std::nullopt_t Ablehnen(const std::string& text, const std::string& titel, MessageIcon symbol);
  std::optional<std::string> Fragen(const std::string& prompt, const std::string& titel, const std::string& vorgabe);

  // The computation (vorher_nachher_rechnung.cpp): one calculation of the
  // case the form holds through the engine's entry (throws when it fails),
  // the routes of the after side into the columns, the case given back.
  engine::Abrechnung Rechnen();
  void RoutenRechnen(const Vornachlauf& l, Vornachdaten& d);
  void FallZuruecklegen(const Vornachlauf& l);

  engine::LohnFormular& formular_;
  UserDialogs& dialoge_;
  Vergleichsspalten& spalten_;
  VergleichsSchalter schalter_;
  int laeufe_ = 0;
};

}  // namespace mv::rechner
