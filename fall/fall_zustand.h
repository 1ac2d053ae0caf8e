#pragma once
// The module-level state that the main window `Verdienst` and the windows
// after it share: the program's own values (edition, paths, the changed flag),
// the values of the rules module that the main window keeps between engine
// runs, and the case variables the main window fills.
//
// Policies:
//  - Plain data with the names the windows use; every window reads and writes
//    them directly, as the original's module variables. The defaults are the
//    values before the start-up runs; the start-up writes its start values
//    (group A, B and C) itself, so a test can tell "set" from "never set".
//  - One object of `GemeinsamerZustand` exists per program run; the windows
//    hold references to it. Nothing here refers to a window or to Qt.
//
// `DatenGeaendert` (ProgrammZustand): the shared changed flag.
//  - Set to 1 by most input handlers of the main window and of the benefit
//    window (those that leave it alone say so: the period lists, the add-on
//    rate, the VWL boxes; the name, first-name and birth-date boxes set
//    `DateiNameNeu` instead).
//  - Cleared to 0 at the end of the main window's start-up, by saving a case
//    and by loading a case. A save that fails leaves it set.
//  - Read only by the calculator window's own questions about unsaved changes.
#include <array>
#include <optional>
#include <string>

#include "fall/einstellungen.h"
#include "platform/currency.h"
#include "rules/sv_tabellen.h"

namespace mv::fall {

// The edition, the program's folders and the flags every window shares.
struct ProgrammZustand {
  int Edition = 0;                 // 2 in this product, fixed by the start procedure
  int EditionsFirma = 0;           // firm of edition 3 (1 Torvane, else Pellwyn); never set here
  std::string ProduktName;         // "ZQ Merovant": first part of every window title
  int BAVDurchfuehrungsweg = 0;    // route of the new company pension; -1 = none (set at start)

  int DatenGeaendert = 0;          // see the file comment
  int RueckkehrFenster = 0;        // window a dialog shows again: 1 main window, 2 benefit window
  int HauptfensterAktiv = 0;       // 1 once the main window is loaded
  int WarnungenAusVorgabe = 0;     // -1: the engine turns its informational messages off when it loads
  int ErgebnisFensterTop = 0;      // remembered top of the results window; -1 = centred

  // Folders and the settings file (absolute paths; "" before the start-up found them).
  std::string Dezimaltrenner = ",";  // the program's decimal separator (German, whatever the host)
  std::string Einstellungsordner;  // folder of the settings file
  std::string IniPfad;             // Einstellungsordner + "/brevanto.ini"
  std::string StandardDatenordner; // Einstellungsordner + "/Daten": small-print files
  std::string Falleordner;         // default folder of cases ("Merovant" in the documents folder)
  std::string Datenordner;         // folder the file dialogs open in; follows "Werteordner"
  std::string Programmordner;      // the program's own share folder (documents such as "kuvendo.pdf")

  std::string AktuellerDrucker;    // the program's current printer ("" = none installed)
  std::string Tabzeichen = "\t";
  std::string FensterTitelVorsatz; // ProduktName + " - Verdienst "
  std::string FensterDateiText;    // "[neu]" or "[" + file name + "]"
  std::string FallDateiName;       // current case file without folder; "" for a new case
  std::string FallDateiPfad;       // full path of that file: where a plain save writes
  int DateiNameNeu = 0;            // 1 = the next plain save asks for the file name
  int FensterImmerOben = 0;        // always-on-top switch of the small windows (stays off)
  int RechnerPosOben = 0;          // remembered position of the pocket calculator, twips
  int RechnerPosLinks = 0;
};

// Values of the rules module that the main window writes between engine
// runs (the engine's year switch sets its own copies again when it runs).
// Amounts are monthly unless the name says otherwise.
struct RegelWerte {
  rules::SVTabellen SVTabellen;    // the year tables as the windows see them

  int Jahrescode = 0;              // calculation year - 1900
  int EURStattZeichen = 0;         // non-zero: money texts end in "EUR" instead of the euro sign
  int RechenMonat = 0;             // 1..12

  int KinderAltRecht = 0;
  float GrundfreibetragJahr = 0;   // per year
  int KinderfreibetragJeElternteil = 0;  // per year
  float SoliSatz = 0;              // %
  int PauschSteuerSatz = 0;        // %
  float SonderausgabenPauschbetrag = 0;  // per year
  float PVSatz = 0;                // care rate, both shares, %
  float RVSatz = 0;                // %
  float AVSatz = 0;                // %
  float BBGRente = 0;
  float BBGKranken = 0;
  float BBGPflege = 0;
  float BBGArbeitslos = 0;
  float GeringGrenze = 0;          // mini-job earnings limit
  float VersPflichtGrenze = 0;     // compulsory health-insurance limit shown in `Label24`
  Currency SachbezugMahlzeit;      // official value of one meal, per day
  int BesondereTabelle = 0;        // 1 = special wage-tax table
  float KappungSatz = 0;           // church-tax capping, %
  float Mindestkirchensteuer = 0;
  float KammerbeitragSatz = 0;     // %
  float KammerbeitragAb = 0;
  float KammerbeitragMax = 0;
  float ErstattungKranken = 0;     // private-insurance estimate: employer refund KV
  float FreiKVBeitrag = 0;         // total KV
  float ErstattungPflege = 0;      // employer refund PV
  float PrivatPVBeitrag = 0;       // total PV
  int PrivatVersichert = 0;        // 1 = privately health-insured
};

// The case variables the main window fills (start values, period, insurance,
// tax, status, region and personal data), with the few values of other
// windows that the main window's start-up presets.
struct FallZustand {
  // Period.
  std::array<int, 2> EingabeJahrMonat{};  // (0): year code of the input window
  std::string AbrechnungsMonatName;
  int KnappschaftVersichert = 0;          // 1 = miners' pension fund

  // Group A of the start values.
  std::array<int, 2> Fernfahrer{};
  Currency VMATagessatz;
  int UeberschreibAntwort = 0;
  int FallAltKennung = 0;
  int Kindergeldberechtigte = 0;
  int BRSGBegrenzung = 0;
  int ScreenshotModus = 0;
  float WerbeKm = 0;
  std::string BKVTarifName;
  Currency BKVGesamtbeitrag;
  Currency BKVAGBeitrag;
  int BKVAktiv = 0;
  int AnredeIndex = 0;
  std::string AnredeText;

  // Group B.
  int BKVVerrechnungsArt = 0;
  float BKVPauschalProzent = 0;
  std::array<int, 2> ZuschlagPauschalAGTraegt{};
  std::string ALVVersicherer;
  std::string KTGVersicherer;
  std::array<int, 2> ZuschlagPauschSatz{};      // list index of the flat-tax rate of row 0, 1
  std::array<float, 2> ZuschlagPauschalSatz{};  // the rate as a fraction
  int VWLInBAV = 0;
  double StFaktor = 0;
  Currency GruppenunfallBetrag;
  int RentenbeginnAb60 = 0;
  std::string MitarbeiterText17;
  std::string ANStaat;
  float LohnErhProzent = 0;
  int LohnErhAlsProzent = 0;
  int BuchungsmonatIndex = 0;
  Currency ErholungsbeihilfeJahr;
  int ErholungPauschAG = 0;
  int ErholungPauschAN = 0;
  Currency Handypreis;
  std::string FallWahlText;
  float GKVZusatzNeu = 0;
  int GKVZusatzNeuJa = 0;
  std::string GKVNeuName;
  std::array<std::string, 2> ZuschlagSteuerName;
  std::array<std::string, 2> ZuschlagPauschName;
  std::array<std::string, 2> ZuschlagFreiName;
  std::string WerkzeuggeldName;
  std::string SonstBausteinName;
  std::string HaushaltsstromName;
  std::string AGGesellschaft;

  // Group C.
  std::array<int, 3> Beschaeftigtenstatus{};    // (0) status index, (2) preset 1
  int GleitAufstocken = 0;
  int GleitzoneAlt = 0;
  int BAValtWeg = 0;                            // -1 none, else list index of `Combo3`
  std::array<int, 2> PauschsteuerDurchAN{};
  Currency BAValtGesamt;
  Currency BAValtAGZuschuss;
  Currency VWLGesamtEingabe;
  Currency VWLAGAnteilEingabe;
  int EntgeltumwandlungAktiv = 0;
  int Bruttoverzicht = 0;
  int AGZuschussAktiv = 0;
  Currency EntgeltumwandlungBetrag;
  Currency AGZuschussFix;
  int JobticketModus = 0;
  Currency JobticketBetrag;
  std::string Beratungsdatum;                   // today, "dd.mm.yyyy"
  std::string SpeichDatum;                      // today, "yymmdd"
  int EssenArt = 0;
  int FallStatusIndex = 0;
  std::string Kinderzahl;

  // Edition-3 presets of the benefit window (also kept for the case file).
  int InternetPauschAG = 0;
  int InternetPauschAN = 0;
  int EssenPauschAG = 0;
  int EssenPauschAN = 0;

  // Health and care insurance.
  float KVAllgSatz = 0;                         // general health rate, %
  float KVAllgSatzFenster = 0;                  // the main window's copy; 0 while "GS/GF (GGF)"
  float KVZusatzbeitrag = 0;
  float KVZusatzbeitragAktuell = 0;
  float KVZusatzGemerkt = 0;
  float PVZuschlagAN = 0;
  float PVZuschlagSatz = 0;
  std::array<int, 2> PVZuschlagPflicht{};       // (0) childless surcharge ticked, (1) 2 for Sachsen else 1
  int PVKinderlos = 0;
  int PVElterneigenschaft = 0;
  int PVKinderZahl = 0;
  int PVKinderKennung = 0;
  int PKVBerechnet = 0;                         // 1 = the window estimates the private amounts
  int SVAutomatikWahl = 0;
  int ImmerIndividuellWahl = 0;
  int PKVPrivat = 0;
  double PKVPVGesamt = 0;
  float Kinderfreibetraege = 0;

  // Tax, status, region.
  int SteuerklasseEingabe = 0;
  float GeldwerterVorteilEingabe = 0;
  Currency SonstigeBeAbzuege;
  int Hauptbeschaeftigung = 0;
  int SVStatusLohn = 0;
  int Neuland = 0;
  int BundeslandIndex = 0;
  int LandgruppeWahl = 0;
  int BundeslandWahl = 0;
  float KirchensteuerSatz = 0;
  float KirchensteuersatzPauschal = 0;
  float KirchensteuersatzPauschalLand = 0;
  double MindestkirchensteuerAlt = 0;

  // Per-year values of the company pension and commuting modules.
  int EntfernungPauschsteuerPflicht = 0;
  float ZusatzSteuerfreiJahr = 0;
  float ZusatzSteuerfreiMonat = 0;

  // Personal data.
  std::string ANName;
  std::string ANVorname;
  std::string KundeGeburtsdatum;
  std::string ANEintritt;
  std::string ANPersNr;

  // ---- Hand-over to the benefit-module window (mainwindow/uebergabe.h) ----------------
  // Pay values of the main window that the hand-over, the lock check of the
  // benefit-module window and the employer BAV subsidy read; the pay inputs
  // of the main window write them.
  Currency Basisentgelt;                        // monthly base pay
  Currency TarifEntgelt;                        // tariff-bound pay
  Currency NichtTarifEntgelt;                   // non-tariff part (may be negative)
  std::array<Currency, 2> ZuschlagSteuerpflichtig{};  // the two taxed supplements
  std::string AGFirma;                          // company name
  // Church-tax rate of the modules' flat taxes, %: copied from
  // KirchensteuersatzPauschal on every press of the hand-over button.
  float KirchenfaktorBausteine = 0;
  // The snapshot of the inputs (`Module1.EingabenUebernehmen`), read by the
  // case writer and the value row; FallStatusIndex above belongs to it too.
  int FallMonatIndex = 0;                       // list index of the month, -1 none
  int FallJahrIndex = 0;                        // list index of the year, 0 = 2009
  std::optional<Currency> FallBasisEntgelt;     // empty until the first snapshot
  std::string FallFreibetragText;               // tax-allowance box text as shown
  // The tax class 1..6 (0 none); the main window's list and the case file
  // hold it as a list index, one less.
  int FallSteuerklasse = 0;
  int FallKinderfreibetragIndex = 0;
  int FallKirchensteuer = 0;
  int FallPVKinderlos = 0;
  std::optional<Currency> FallVWLGesamt;
  std::optional<Currency> FallVWLAG;
  int FallKVImmer = 0;
  int FallAGPauschsteuer = 0;                   // 1 = the employer bears the flat taxes
  int FallKVIndividuell = 0;                    // 1 = private amounts entered individually
  std::string FallPKVGesamtText;                // box texts, copied unchanged
  std::string FallPKVErstattText;
  std::string FallPPVGesamtText;
  std::string FallPPVErstattText;
  std::string FallANUmwandlungText;             // EntgeltumwandlungBetrag as German number text
  std::string FallAGZuschussText;               // AGZuschussFix as German number text
  // ---- end of the hand-over block ------------------------------------------------------

  // ---- Pay inputs of the main window (verdienst_entgelt.cpp, verdienst_mindestlohn.cpp) ----
  std::array<Currency, 2> ZuschlagPauschal{};   // the two flat-taxed supplements
  std::array<Currency, 2> ZuschlagSteuerfrei{}; // the two tax-free supplements
  Currency ZuschlagSteuerfreiSumme;             // their sum
  // 1 = that taxed, flat-taxed or tax-free supplement counts towards the
  // non-tariff part (the tick of its box, also kept in the settings file).
  std::array<int, 2> SteuerNT{};
  std::array<int, 2> PauschNT{};
  std::array<int, 2> ZustfreiNT{};
  int Kirchensteuerpflicht = 0;                 // 1 = "&kirchensteuerpflichtig" ticked
  float KirchensteuerHebesatz = 0;              // Kirchensteuerpflicht × KirchensteuerSatz, %
  int KirchensteuerpflichtBausteine = 0;        // 1 while KirchensteuerHebesatz is not 0
  Currency StFreibetragMonat;                   // monthly tax allowance from the tax card
  float MiLoWochenstunden = 0;                  // weekly hours of the last minimum-wage check
  // ---- end of the pay block ------------------------------------------------------------
};

// All module-level state of one program run.
struct GemeinsamerZustand {
  ProgrammZustand programm;
  Einstellungen einstellungen;
  RegelWerte regeln;
  FallZustand fall;
};

}  // namespace mv::fall
