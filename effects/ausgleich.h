#pragma once
// The effects window `Ausgleich` as a headless model: what the benefit
// modules do to unemployment pay, sick pay and the statutory pension, set
// against the company pension (BAV) the new contributions buy.
//
// Policies:
//  - The model holds the texts of the window's boxes and labels under the
//    window's names; a view only shows them and forwards the user's input
//    to the setters below. No arithmetic lives in the view.
//  - Loading runs in the window's order. Writing the retirement age and the
//    two rate boxes runs their handlers at once, as a user's change would
//    (the load relies on it); so loading marks the case changed
//    (`DatenGeaendert` = 1) even when the user changes nothing.
//  - Every handler recomputes the pension block from the values as they
//    stand (years, gap, capital, annuity); the boxes end as the window's
//    partial recomputations leave them.
//  - The saving rate accepts up to 10 % (10 itself passes), with no lower
//    bound; an empty box counts as 0. The annuity rate must lie within 2 %
//    and 5,5 %; outside it (an empty box included) it is set back to 2 and
//    its text is selected. Text the rate boxes cannot take (a minus sign,
//    letters) is refused: the box keeps its text and nothing runs.
//  - An annuity rate above 5,5 % read from a case never reaches outside the
//    annuity table; the annuity handler of the load shows the message and
//    sets 2, as for a typed rate.
//  - A birth date without a valid year never reaches this window (the
//    results window's button refuses it); should one arrive, the pension
//    block stays at zero and its German reason is shown, never a crash.
//  - Saving goes through the program's one save sequence (a port); a
//    failed write is shown here, and the caption follows a saved case.
//  - Nothing throws to the caller.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "effects/bav_rente.h"
#include "effects/sv_auswirkung.h"
#include "fall/fall_zustand.h"
#include "fallablauf/fall_speichern.h"
#include "platform/colour.h"
#include "platform/ports.h"
#include "rules/geldtext.h"

namespace mv::effects {

inline constexpr const char* kMeldungSparzins = "Dies ist ein unrealistisch hoher Wert! Maximal sind 10% möglich!";
inline constexpr const char* kMeldungRentenzins = "Zinssatz muss zwischen 2% und 5,5% liegen!";

// The window's fixed section captions (the standard report prints them as headings).
inline constexpr const char* kAusgleichTitel = "Auswirkungen auf Sozialversicherungsleistungen";
inline constexpr const char* kAusgleichBAVTitel = "Ergebnis der betrieblichen Altersvorsorge (brutto)";
inline constexpr const char* kAusgleichALGTitel = "Auswirkung auf das Arbeitslosengeld I";
inline constexpr const char* kAusgleichKGTitel = "Auswirkung auf das Krankengeld";

// The values of the BAV block the reports and statements read after the
// window has gone; kept for the program run, 0 until the window was opened.
struct BAVWerte {
  Currency BAVKapital;
  Currency BAVRente;
  int BAVEinzahlJahre = 0;
  Currency Rentenluecke;
};

// What the window reads of the case and the results window when it loads.
struct AusgleichKopf {
  std::string KundenVorname;  // the main window's boxes
  std::string KundenName;
  std::string GKVsatz;   // captions of the results window's labels of the same names
  std::string Kirchsatz;
  std::string StFrLbl;       // shown only when tax-free surcharges were entered
  std::string StFreibetrVV;  // shown only with a monthly tax allowance
  std::string GeldWLbl;      // shown only with a benefit in kind
  Currency BAVANBetrag;      // new monthly BAV contribution, employee and employer part
  Currency BAVAGBetrag;
};

// The printed reports: the standard one, and the long one of edition 3.
enum class Auswirkungsbericht { Standard, Lang };
Auswirkungsbericht BerichtDerEdition(int edition);

// The doors to the rest of the program.
class AusgleichDienste {
 public:
  virtual ~AusgleichDienste() = default;
  // The one save sequence of the main windows; `unter` = "speichern unter".
  virtual fallablauf::Speicherergebnis speichern(bool unter) = 0;
  // The report as a job of that name; the German reason when it did not
  // print, "" when it printed or the user cancelled.
  virtual std::string drucken(const std::string& auftragsname, Auswirkungsbericht art) = 0;
  virtual void taschenrechnerZeigen() = 0;   // the built-in pocket calculator, modeless
  virtual bool rechnerprogrammStarten() = 0;  // the desktop calculator; false when it did not start
  virtual void schliessen() = 0;             // unload the window
};

// The value boxes that highlighting colours.
enum class Box {
  BAVgesTxt, LaufzeitTxt, KapitalPro, KapitalTxt, sevText2, sevText4, sevText5, sevText6, AllesEffektTxt,
  BAVRenteTxt, KapitZinsTxt, RenteMitCmb, GebJahrTxt, RentLueckTxt, GesetzJahre, Anzahl
};
// Where the mouse is: over one of the explaining buttons or the free area.
enum class Zeiger { ALGZeig, Command2, Command3, Command4, ReLue, Command5, Flaeche };

inline constexpr Colour kHellgelb = Colour::rgb(255, 255, 192);
inline constexpr Colour kHellorange = Colour::rgb(255, 224, 192);
inline constexpr Colour kBlau = Colour::rgb(0, 0, 255);
inline constexpr Colour kSchwarz = Colour::rgb(0, 0, 0);
inline constexpr Colour kRot = Colour::rgb(255, 0, 0);
inline constexpr Colour kDunkelgruen = Colour::rgb(0, 128, 0);

struct Boxfarbe {
  Colour hinten = kHellgelb;
  Colour vorn = kSchwarz;
};

// The print job's name: with `DateiNameDatum` the first 22 characters of
// surname "_" first name, "_A_" and the save date; else the first 19
// characters of the surname, "_A" and the birth date with "_" for its two
// points. In both names only the first three blanks become "_".
std::string AusgleichAuftragsname(const std::string& anName, const std::string& anVorname,
                                  const std::string& kundeGeburtsdatum, int dateiNameDatum,
                                  const std::string& speichDatum);

// Size and position of the window (twips, outer size with frame and menu).
struct AusgleichGeometrieEingaben {
  int FensterGross = 0;        // -1 enlarged windows
  int Bildschirmhoehe = 11520 * 2;
  int ErgebnisLinks = 0, ErgebnisOben = 0, ErgebnisHoehe = 0;  // the results window as it stands
  int ErgebnisFensterTop = -1, ErgebnisFensterLeft = 0;        // its remembered position (-1 = centre)
  bool KleindruckLeer = false;  // `VersAusglText` empty
};
struct AusgleichGeometrie {
  enum class Platz { AmErgebnisfenster, Zentriert, GespeichertePosition };
  double faktor = 1.0;  // the controls' scale
  int breite = 0, hoehe = 0;
  Platz platz = Platz::AmErgebnisfenster;
  int links = 0, oben = 0;  // for AmErgebnisfenster and GespeichertePosition
};
inline constexpr int kAusgleichBreite = 10620;      // design size with frame and menu
inline constexpr int kAusgleichHoehe = 11520;
inline constexpr int kAusgleichInnenBreite = 10530;  // client area
inline constexpr int kAusgleichInnenHoehe = 10830;
inline constexpr int kKleinLbl2Oben = 8460;           // top of the small-print box
AusgleichGeometrie AusgleichGeometrieBerechnen(const AusgleichGeometrieEingaben& e);

class Ausgleich {
 public:
  // `z` the shared state (case, settings, program flags; the window writes
  // ZinsSpar, BAVRentenZins, RentenbeginnAb60 and DatenGeaendert), `bav`
  // the BAV values of the program run, `werte` the social-benefit record.
  Ausgleich(fall::GemeinsamerZustand& z, BAVWerte& bav, const SVAuswirkungsWerte& werte, const AusgleichKopf& kopf,
            UserDialogs& dialoge, AusgleichDienste& dienste);

  // Loading steps 2 to 26 (size and position: AusgleichGeometrieBerechnen).
  void Form_Load();
  // Activation: the caption again with the current file text.
  void Form_Activate();

  // ---- Inputs ----
  // The saving rate as typed; false when the box refuses the text.
  bool KapitalProSetzen(const std::string& text);
  bool KapitZinsTxtSetzen(const std::string& text);
  // Retirement age: list index 0 ("60") to 7 ("67"); false outside.
  bool RenteMitCmbSetzen(int index);
  void Command5_Click();  // "Standdard&zinsen setzen"
  void Zeigen(Zeiger wo);  // mouse over a button or the free area
  void Drucken();          // "&Drucken": the report of the edition
  void Speichern(bool unter);
  void Rech_Click();
  void Schliessen();

  // ---- What the window shows ----
  const std::string& caption() const { return caption_; }
  std::string KundenName, MonatStaff, Bundland, StKlasse, GKVsatz, Kirchsatz, StFrLbl, StFreibetrVV, GeldWLbl;
  bool StFrLblSichtbar = false, StFreibetrVVSichtbar = false, GeldWLblSichtbar = false;
  std::string GebJahrTxt = "0", LaufzeitTxt = "0", GesetzJahre = "0", RenteAbJahrTxt = "0";
  std::string AllesEffektTxt = "0,00 €", BAVgesTxt = "0,00 €", KapitalTxt = "0,00 €", EinzahlungenTxt = "0,00 €",
              BAVRenteTxt = "0,00 €", RentLueckTxt = "0,00 €", MehrRenteTxt = "0,00 €";
  std::string sevText2 = "0,00 €", sevText4 = "0,00 €", sevText5 = "0,00 €", sevText6 = "0,00 €";
  std::string KapitalPro = "0,00 %", KapitZinsTxt = "2,00 %";
  bool KapitZinsTxtMarkiert = false;  // the whole text is selected (after the reset to 2)
  Colour MehrRenteFarbe = kSchwarz;
  std::string KleinLbl2;
  static const std::array<std::string, 8>& RenteMitCmbListe();
  int RenteMitCmb = -1;  // list index
  Boxfarbe farbe(Box b) const { return farben_[static_cast<int>(b)]; }
  bool SexSichtbar = false;

  // The computed block as it stands (the detail windows and reports read it).
  const Rentenblock& rentenblock() const { return block_; }
  const SVAuswirkungsWerte& werte() const { return werte_; }
  const AusgleichKopf& kopf() const { return kopf_; }
  fall::GemeinsamerZustand& zustand() { return z_; }
  const fall::GemeinsamerZustand& zustand() const { return z_; }
  // The caption of the pension-gap detail window's row "Bis bAV-Rente mit NN noch".
  std::string RentLueckeBisText() const;
  std::string Auftragsname() const;

  // Views: told after every change.
  std::function<void()> geaendert;

 private:
  void KapitalPro_Event12();
  void KapitZinsTxt_Event12();
  void RenteMitCmb_Event12();
  void Kapitalrechnen();
  void Melden(const std::string& text);
  void Mitteilen();
  std::string Geld(Currency betrag) const;

  fall::GemeinsamerZustand& z_;
  BAVWerte& bav_;
  SVAuswirkungsWerte werte_;
  AusgleichKopf kopf_;
  UserDialogs& dialoge_;
  AusgleichDienste& dienste_;
  std::string caption_;
  Rentenblock block_;
  std::string letzteMeldung_;
  std::array<Boxfarbe, static_cast<int>(Box::Anzahl)> farben_{};
};

}  // namespace mv::effects
