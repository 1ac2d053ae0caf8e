#pragma once
// The two printed reports of the effects window as page models: the
// standard report (one page of sentences with the window's figures, small
// print and signature block) and the long report of edition 3 (the
// social-insurance gross before and after, unemployment pay, sick pay, the
// statutory and the company pension in two-column rows, three fixed notes).
//
// Policies:
//  - A report is laid out into a `printouts::Seite` with the metrics of the
//    device it will be painted on, like a printer in millimetres: a printed
//    line moves the print position one line of the current font down to the
//    left edge; word-wrapped blocks go through `TextblockDrucken` without
//    page breaks, so a line that no longer fits above the bottom edge is left
//    out with the rest of its block.
//  - The report computes nothing beyond 30 (and 360) times a daily amount
//    and the texts: the figures of the window go in exactly as the window
//    shows them, the other amounts as money texts of the calculation year
//    (" DM" before 2002).
//  - The closing part has its fixed places: the small print (195 mm
//    standard, 205 mm long), the signature block (253 mm) and the footer. A
//    body (or small print) long enough to reach them pushes them below
//    itself, onto a second sheet when the first is full: no text is printed
//    over another. Nothing is shrunk.
//  - The logo prints only when logo 1 is set, printing it is switched on and
//    the results window holds a picture (which may be logo 2). On the long
//    report a logo so high that it would reach the title line is drawn
//    smaller (top and right edge kept) so that it covers no text.
//  - Nothing here fails: a report is always a page. Whether it reaches the
//    printer is the printing side's business (effects/qt).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "effects/ausgleich.h"
#include "effects/sv_auswirkung.h"
#include "platform/currency.h"
#include "printouts/nachweisrahmen.h"
#include "printouts/schriftmesser.h"
#include "printouts/seite.h"
#include "rules/geldtext.h"
#include "rules/regelstand.h"

namespace mv::effects {

// Everything either report reads, at the moment of printing.
struct AuswirkungBerichtDaten {
  std::string Ueberschrift;  // the heading; empty: ProduktName
  std::string ProduktName;
  std::string AGFirma;
  std::string Beratungsdatum;  // the long report's date; empty: Heute
  std::string Heute;           // today, "dd.mm.yyyy"

  // The customer: the results window's label (nullopt when it cannot be
  // read; line A then takes the effects window's own label).
  std::optional<std::string> ErgebnisKundenName;
  std::string AusgleichKundenName;
  std::string AnredeText, ANVorname, ANName, KundeGeburtsdatum, ANPersNr;
  int Kirchensteuerpflicht = 0;
  float KirchensteuerHebesatz = 0;  // %, above 0 = liable
  std::string Bundland;             // the effects window's label
  int StatusIndex = 0;              // occupational status: 0, 1 "GS/GF (GGF)", 2
  std::string StatusText;           // the chosen entry of the status list
  int EingabeJahr = 126;            // calculation year - 1900
  std::string AbrechnungsMonatName;
  float KVAllgSatz = rules::KVAllgemeinerSatzImJahr(EingabeJahr);
  float KVZusatzbeitrag = 0;
  double PKVPVGesamt = 0;  // monthly private health and care contribution
  int PKVPrivat = 0;
  std::string StKlasse;  // the effects window's label "Steuerklasse: 1/0,5"
  int SteuerklasseEingabe = 1;
  float Kinderfreibetraege = 0;
  double StFaktor = 1;
  Currency StFreibetragMonat;
  std::string MonatStaff;  // the effects window's label "Januar - 2026"

  // The logo.
  std::string Logo1Pfad;
  int Logodruck = 1;
  int Logomax = 36;
  float LogoSeitenverhaeltnis = 0;  // height / width of the results window's picture
  std::string LogoBild;             // the file of that picture; empty: it holds none

  // The effects window's boxes, as shown.
  std::string AllesEffektTxt, RenteMitCmb, BAVgesTxt, EinzahlungenTxt, KapitalPro, KapitalTxt, BAVRenteTxt,
      KapitZinsTxt, GesetzJahre, LaufzeitTxt, RentLueckTxt, MehrRenteTxt, sevText2, sevText4, sevText6;
  SVAuswirkungsWerte werte;

  // The private covers of the benefit modules.
  int ALVAktiv = 0;
  int KTGAktiv = 0;
  Currency ALVLeistung;  // per month
  Currency KTGLeistung;  // per day

  // The company pension.
  Currency BAVRente, BAVKapital, Rentenluecke, BAVANBetrag, BAVAGBetrag;

  // Small print and footer.
  int KleinSchriftgrad = 8;
  std::string VersAusglText;
  int EditionsFirma = 0;
  std::string Firmenangabe;
  std::string FensterDateiText;
  int Fussabstand = 280;
  printouts::Programmversion version;
  rules::Waehrungsanzeige waehrung;
};

// What the report reads outside the effects window and the shared state.
struct AuswirkungBerichtQuellen {
  std::optional<std::string> ErgebnisKundenName;  // caption of the results window's customer label
  std::string LogoBild;                           // the results window's logo file; "" none
  float LogoSeitenverhaeltnis = 0;
  int StatusIndex = 0;  // the main window's status list
  std::string StatusText;
  int ALVAktiv = 0, KTGAktiv = 0;
  Currency ALVLeistung, KTGLeistung;
  std::string Heute;  // "dd.mm.yyyy"
};

// The data of a loaded effects window, its case and settings.
AuswirkungBerichtDaten AuswirkungBerichtSammeln(const Ausgleich& fenster, const AuswirkungBerichtQuellen& q);

// ---- The standard report ----

// The case lines A to G.
std::array<std::string, 7> StandardFallzeilen(const AuswirkungBerichtDaten& d);
// Paragraphs 1 to 4 (1 to 3 end with a line break).
std::array<std::string, 4> StandardAbsaetze(const AuswirkungBerichtDaten& d);
// The signature block, five lines.
std::array<std::string, 5> Unterschriftsblock();
// Today, the version and the company text.
std::string StandardFusszeile(const AuswirkungBerichtDaten& d);

// The report's sheets: one, or two when the closing part had to leave the first.
std::vector<printouts::Seite> StandardberichtSetzen(const AuswirkungBerichtDaten& d,
                                                    printouts::Schriftmesser& messer, double breite, double hoehe);

// ---- The long report ----

std::string LangerBerichtTitel(const AuswirkungBerichtDaten& d);
std::string LangeFusszeile(const AuswirkungBerichtDaten& d);

std::vector<printouts::Seite> LangberichtSetzen(const AuswirkungBerichtDaten& d, printouts::Schriftmesser& messer,
                                                double breite, double hoehe);

std::vector<printouts::Seite> AuswirkungBerichtSetzen(Auswirkungsbericht art, const AuswirkungBerichtDaten& d,
                                                      printouts::Schriftmesser& messer, double breite, double hoehe);

}  // namespace mv::effects
