#pragma once
// The stored results of a result run: the employee-view columns in the row
// layout `ErgebnisZeilen` (`ErgebnisVorher`, `ErgebnisNachher` and the
// comparison column `ErgebnisVergleich`), the employer-view columns in the
// layout `AGSichtZeilen` (`AGSichtVorher`, `AGSichtNachher`) and the values
// kept beside them. The results window, the statements and the social-benefit
// effects read them; only the result driver writes them.
//
// Policies:
//  - Every cell holds its display text and its number side by side, so no
//    reader has to parse a text back. In `ErgebnisZeilen` the number is the
//    amount the text shows (cents, as the program read a row back by cutting
//    the three unit characters); in `AGSichtZeilen` the number is the exact
//    amount (four decimals) and the text its money text.
//  - A cell nobody wrote has an empty text and the number 0. The columns are
//    never cleared: a run overwrites the rows its passes write and leaves the
//    others, so rows that no pass writes stay empty for the whole program run.
//  - A result run publishes its columns and kept values only when it has
//    finished; a run that stops early leaves the previous run's results.
//  - Texts are `Geldtext`: the amount in the "Standard" format followed by
//    exactly three unit characters (rules/geldtext.h).
#include <array>
#include <string>
#include <string_view>

#include "driver/baustein_liste.h"
#include "driver/passwerte.h"
#include "platform/currency.h"
#include "rules/geldtext.h"

namespace mv::driver {

inline constexpr int kZeilenAnzahl = 30;  // rows 0..29 of every column

// Row layout `ErgebnisZeilen` (employee view). Rows 20, 28 and 29 have no
// content of the driver; the results window's caption 30 ("sonst.
// AG-Zuschuss:") has no row.
namespace ErgebnisZeilen {
inline constexpr int Basisentgelt = 0;             // "Basisentgelt:"
inline constexpr int Zuschlaege = 1;               // "div. Zuschläge:"
inline constexpr int AGVWLZuschuss = 2;            // "AG VWL-Zuschuss:"
inline constexpr int TarifEntgelt = 3;             // "tarifgeb. Entgelt:"
inline constexpr int GeldwerterVorteil = 4;        // "geldwerter Vorteil:"
inline constexpr int EingesetzteBausteine = 5;     // "eingesetzte Bausteine:" (after column)
inline constexpr int Gesamtbrutto = 6;             // "Gesamtbrutto:"
inline constexpr int SteuerpflBrutto = 7;          // "steuerpfl. Brutto:"
inline constexpr int SVBrutto = 8;                 // "SV-pflichtiges Brutto:"
inline constexpr int Lohnsteuer = 9;               // "Lohnsteuer:"
inline constexpr int ANPauschalsteuern = 10;       // "AN-Pauschalsteuern:"
inline constexpr int Solidaritaetszuschlag = 11;   // "Solidaritätszuschlag:"
inline constexpr int Kirchensteuer = 12;           // "Kirchensteuer:"
inline constexpr int Krankenversicherung = 13;     // "Krankenversicherung:"
inline constexpr int Rentenversicherung = 14;      // "Rentenversicherung:"
inline constexpr int Arbeitslosenversicherung = 15;  // "Arbeitslosenversicherung:"
inline constexpr int Pflegeversicherung = 16;      // "Pflegeversicherung:"
inline constexpr int SonstBeAbzuege = 17;          // "sonst. Be-, Abzüge:"
inline constexpr int UeberweisungVWL = 18;         // "Überweisung VWL:"
inline constexpr int Ueberweisung = 19;            // "Überweisung+Gutscheine:" (the payout)
inline constexpr int Lohnerhoehung = 21;           // "Lohnerhöhung:" (after column)
inline constexpr int BAVAGZuschuss = 22;           // "BAV-AG-Zuschuss:" (after column)
inline constexpr int Lohnaenderung = 23;           // "Lohnänderung:" (after column)
inline constexpr int BAVANUmwandlung = 24;         // "BAV-AN-Entgeltumwandlung:" (after column)
inline constexpr int Wertkonto = 25;               // "Wertkonto:" (after column)
inline constexpr int BausteineVorher = 26;         // "eingesetzte Bausteine:" (before column)
inline constexpr int Verfuegbar = 27;              // "verfügbar:"
}  // namespace ErgebnisZeilen

// The caption the results window shows in front of row `zeile` of
// `ErgebnisZeilen`; empty for rows without a caption (20, 28, 29) and for
// anything outside 0..29.
std::string_view ErgebnisZeilenBeschriftung(int zeile);

// Row layout `AGSichtZeilen` (employer view). Rows 0..8 and 20..29 are never
// written; rows 9..12 are written as 0 by the pass Vorher only.
namespace AGSichtZeilen {
inline constexpr int ErsteAngezeigte = 9;   // the results window shows rows 9..19
inline constexpr int AGAnteilKV = 13;
inline constexpr int AGAnteilRV = 14;
inline constexpr int AGAnteilAV = 15;
inline constexpr int AGAnteilPV = 16;
inline constexpr int SonstigeKosten = 17;   // other employer costs
inline constexpr int BAValtAGZuschuss = 18; // employer subsidy within the existing BAV
inline constexpr int Personalkosten = 19;
}  // namespace AGSichtZeilen

// A cell: its text and its number (see the file comment for which number).
using Ergebniszelle = rules::Ergebniszelle;

using Ergebnisspalte = std::array<Ergebniszelle, kZeilenAnzahl>;

// How the equal-payout search of the last run ended.
enum class Vergleichsende {
  NichtGelaufen,    // no search (no run yet)
  Erreicht,         // the payout was reached within half a cent
  Grenze,           // 31 iterations without reaching it
  BruttoAusserhalb, // a comparison gross outside the engine's range ended the search
  Fehler,           // a comparison pass failed or its result was unreadable
};

// Everything a completed result run leaves for the windows after it.
struct Ergebnisse {
  // Employee view, written after each pass.
  Ergebnisspalte ErgebnisVorher;
  Ergebnisspalte ErgebnisNachher;
  Ergebnisspalte ErgebnisVergleich;  // the last comparison pass of the equal-payout search

  // Employer view.
  Ergebnisspalte AGSichtVorher;
  Ergebnisspalte AGSichtNachher;

  // The currency text the employee rows are shown with.
  rules::Waehrungsanzeige Anzeige;

  // Values kept beside the employee rows.
  Currency NettoVorher;              // engine net pay of the pass Vorher (cents)
  Currency KammerbeitragVorher;      // employee's chamber contribution; 0 for "GS/GF (GGF)"
  Currency KammerbeitragNachher;
  Currency PauschsteuerZuschlagAN;   // employee's flat tax of the flat-taxed pay supplements
  Currency VergleichZielwert;        // equal-payout search: target (payout after + new BAV conversion)
  Currency VergleichIstwert;         // ... and the value reached
  Currency VergleichsBrutto;         // ... and its gross
  int VergleichIterationen = 0;      // ... comparison passes it made
  Vergleichsende VergleichEnde = Vergleichsende::NichtGelaufen;

  // Values kept beside the employer rows.
  Currency BAValtPauschsteuerAG;     // flat tax the employer bears on an existing §40b direct insurance
  Currency ZuschlagPauschsteuerAG;   // flat tax the employer bears on the flat-taxed supplements
  Currency BGBeitragVorher;          // accident-insurance contribution of the pass
  Currency BGBeitragNachher;
  Currency GutscheinKartenKosten;    // card cost of the goods voucher
  Currency AGSonstKostenDiff;        // AGSichtNachher row 17 - AGSichtVorher row 17
  int EssenschecksGenutzt = 0;       // 1 = meal vouchers used in the pass Nachher
  // The company health insurance in the employer's costs of the pass Nachher
  // (the employer statement prints these, not a recomputation).
  Currency BKVSVAufPraemie;          // social insurance on the premium (before 2020)
  Currency BKVPauschsteuerAG;        // flat tax with surcharge and church tax (settlement kind 1)
  // The church rate of flat taxes the passes used, % (0 when the case is no
  // church member for the modules; the statements' flat taxes use it too).
  float KirchensteuersatzPauschal = 0;

  // The chosen modules as the run found them.
  BausteinListe Bausteine;

  // Capital-forming payments as the results window takes them over: with the
  // VWL moved into the BAV the employer share leaves the total and is 0.
  float VWLGesamt = 0;
  float VWLArbeitgeberAnteil = 0;

  // The inputs the passes handed to the engine, for the statements (they
  // print what the passes computed, not what later passes left behind).
  Passwerte PassVorher;
  Passwerte PassNachher;

  friend bool operator==(const Ergebnisse&, const Ergebnisse&) = default;
};

}  // namespace mv::driver
