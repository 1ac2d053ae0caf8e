#pragma once
// The older one-page result form of the results window ("altes Formular"),
// printed instead of the two statements when its box is ticked, in either
// view: a header with the case data, the before/after table in a monospaced
// font, the chart picture, the customer logo, the chosen benefit modules,
// the small print, signature lines and a footer. In the employer view it is
// titled "Personalkostenübersicht".
//
// Policies:
//  - Every amount and row caption is the text of the results window as it
//    stands when printing, in the view shown; the page computes no amount.
//    The money texts it writes itself (private premium, tax allowance,
//    existing company pension, chamber contribution) follow the currency of
//    the calculation year.
//  - The page has no fit rule: it is laid out once from the top, nothing is
//    shrunk or printed again. The small print begins at 230 mm; a table and
//    module list that reach that far push it, the signatures and the footer
//    below themselves (onto a second sheet when the first is full), so no
//    text is ever printed over another.
//  - Positions are millimetres from the top left of the printable area; the
//    fixed anchors are those of an A4 page, every other line follows the one
//    above it by the line height of its font. A text ending in CR LF leaves
//    an empty line below it; an empty text still takes a line.
//  - The table is one text per line in "Courier New": a caption right-aligned
//    in 28 characters, the before and the after value in 14 each. Overlong
//    texts are not cut; they push the rest of their line to the right.
//  - The logo is printed only when logo 1 is set, printing it is switched on
//    and the results window holds a picture (whichever logo that is).
#include <array>
#include <string>
#include <vector>

#include "platform/currency.h"
#include "printouts/nachweisrahmen.h"
#include "printouts/schriftmesser.h"
#include "printouts/seite.h"
#include "rules/geldtext.h"
#include "rules/regelstand.h"

namespace mv::printouts {

inline constexpr int kFormularZeilen = 31;      // rows 0..30 of the results table
inline constexpr int kFormularBausteine = 10;   // module lines the page has room for
inline constexpr double kFormularKleindruck = 230;
inline constexpr double kFormularLogoOben = 20;
// The box the chart is stretched into.
inline constexpr double kDiagrammX = 134, kDiagrammY = 71, kDiagrammBreite = 54, kDiagrammHoehe = 107.5;
// The source name of the chart picture on the page.
inline constexpr const char* kDiagrammQuelle = "Diagramm";
inline constexpr const char* kFormularTitel = "Personalkostenübersicht";

struct AltesFormularDaten {
  // --- Program and settings ------------------------------------------------------------
  int Edition = 2;
  std::string ProduktName = "ZQ Merovant";
  std::string Ueberschrift;          // heading; empty: the product name
  std::string Firmenangabe = " ";    // company text of the footer
  int KleinSchriftgrad = 8;          // pt
  std::string KleinText;             // the small print in effect
  std::string Logo1Pfad;
  int Logodruck = 1;
  int Logomax = 36;                  // mm of the logo's longer side; 0 prints 1 mm
  std::string LogoBild;              // the picture the results window holds; "" none
  float LogoSeitenverhaeltnis = 0;   // its height / width
  bool DiagrammBild = false;         // a chart picture was kept for printing

  // --- Case -----------------------------------------------------------------------------
  std::string AGFirma;
  std::string KundeGeburtsdatum;     // "dd.mm.yyyy" or empty
  std::string ANPersNr;
  int Kirchensteuerpflicht = 0;
  int StatusIndex = 0;               // occupational status list of the main window; -1 none
  std::string StatusText;            // its chosen entry
  double PKVPVGesamt = 0;            // private health and care premium
  int EingabeJahr = 126;             // calculation year - 1900 of the main window
  float KVAllgSatz = rules::KVAllgemeinerSatzImJahr(EingabeJahr);  // %
  float KVZusatzbeitrag = 0;         // %
  Currency StFreibetragMonat;
  std::string BAValtWeg;             // route of the existing company pension, as listed
  Currency BAValtGesamt, BAValtAGZuschuss;
  Currency TarifEntgelt;
  Currency SonstigeBeAbzuege;
  Currency VWLGesamtEingabe;
  std::string Beratungsdatum;
  std::string FensterDateiText;      // "[neu]" or "[file name]"

  // --- Modules and the result run ----------------------------------------------------
  int BKVAktiv = 0, KTGAktiv = 0, ALVAktiv = 0;
  Currency BKVANBeitrag, KTGANAnteil, ALVANAnteil;
  Currency KammerbeitragVorher, KammerbeitragNachher;
  Currency BausteinSumme;
  std::vector<std::string> BausteinTexte;  // one line per chosen module, in list order
  int BausteinAnzahl = 0;

  // --- Results window, as shown --------------------------------------------------------
  std::string AnsichtTag = "1";      // "1" employee view, "0" employer view
  std::string KundenName, Bundland, StKlasse, MonatStaff;
  std::array<std::string, kFormularZeilen> Label1{}, Label2{}, Label5{};  // caption, before, after
  std::string LabelVerz;             // caption of the net-gain row 28
  std::string Label20;               // caption of the company-pension gain row 29

  // --- Footer ----------------------------------------------------------------------------
  std::string Heute;                 // "dd.mm.yyyy"
  Programmversion version;
  rules::Waehrungsanzeige waehrung;
};

// The header lines H0 to H9 (H1 and H8 end in CR LF).
std::vector<std::string> AltesFormularKopf(const AltesFormularDaten& d);
// The table lines in print order, empty lines included.
std::vector<std::string> AltesFormularTabelle(const AltesFormularDaten& d);
// The module list: the heading (or an empty line) and at most ten modules.
std::vector<std::string> AltesFormularBausteine(const AltesFormularDaten& d);
std::string AltesFormularFusszeile(const AltesFormularDaten& d);

// The page on a printable area of the given size (mm), measured with
// `messer`; a second sheet only when the closing part had to leave the first.
std::vector<Seite> AltesFormularSetzen(const AltesFormularDaten& d, Schriftmesser& messer, double breite,
                                       double hoehe);

}  // namespace mv::printouts
