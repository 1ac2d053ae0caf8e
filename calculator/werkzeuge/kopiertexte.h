#pragma once
// The calculator's copies of values and texts ("&Kopieren"): the allowance
// and deduction summaries as tab-separated tables, gross and net, net, gross
// and the wage tax as a bare number, put on the clipboard as plain text.
//
// Policies:
//  - Texts are read at the moment of copying, never cached: the captions of
//    the window's labels and panels as they stand (several change at run
//    time) and the amounts of the case as money texts of its year.
//  - Cells are joined by TAB, rows by CR LF; no summary ends with a line
//    break; the allowance summary begins with one.
//  - Every copy empties the clipboard first and offers only plain text.
#include <array>
#include <string>

#include "engine/lohn_formular.h"
#include "platform/ports.h"

namespace mv::calc {

// What the summaries read: label captions (defaults as the window starts)
// and panel captions. `KopierquelleAusMotor` fills it from the engine form.
struct Kopierquelle {
  // deductions
  std::string Steuerklassenwahl = "Steuerklasse";
  int AktSteuerklasse = 1;
  std::string Kinderfreibetraegewahl = "Kinderfreibeträge";
  float KinderfreibetragZahl = 0;
  std::string VorPausch = "allgemeine";  // caption of the selected table option
  std::string Sorge = "Tabelle";
  std::string Bezeichnung4 = "Monatseinkommen (Brutto):";
  std::string VL;
  std::string BruttoEinkommen;
  std::string SteuerfreiName = "davon steuerfrei im Monat:";
  std::string SteuerfreieBAVSumme;
  std::string Bezeichnung36 = "zusätzlich geldwerter Vorteil:";
  std::string VorteilsGeld;
  std::string Bezeichnung2 = "Lohnsteuer:";
  std::string Steuern;
  std::string Bezeichnung22 = "Solidaritätszuschlag:";
  std::string SoliBei;
  std::string Bezeichnung14 = "Kirchensteuer:";
  std::string KirchSteuer;
  std::string Bezeichnung38 = "Pauschalierte Steuern:";
  std::string PauschAnz;
  std::string OpCheck3D2 = "abweichendes Sozialversicherungsbrutto (z. B. ZVK)";
  std::string SVBrutto;
  std::string Bezeichnung7 = "Krankenv.:";
  std::string KrankBei;
  std::string Bezeichnung8 = "Rentenversicherung:";
  std::string RentBei;
  std::string Bezeichnung11 = "Arbeitslosenversicherung:";
  std::string ArbeitslosBei;
  std::string OpBezeichnung27 = "Kammerbeitrag:";
  std::string KammerbeitragBetrag;
  std::string Bezeichnung21 = "Pflegev.:";
  std::string PflegeBei;
  std::string Bezeichnung35 = "Vermögenswirksame Leistungen:";
  std::string VermLeistu;
  std::string OpFrame1 = "Beitrag zu einer Direktversicherung:";
  std::string DVBeitrag;
  std::array<std::string, 3> AbzugName{"Netto-Be-/Abzug 1:", "Netto-Be-/Abzug 2:", "Netto-Be-/Abzug 3:"};
  std::array<std::string, 3> NettoBeAbzug;
  std::string Bezeichnung16 = "Auszahlung:";  // "Personalkosten:" in the employer view
  std::string NettoE;
  std::string NettoP;
  // allowances: label and panel of each of the nine rows
  std::array<std::string, 9> FreibetragsBezeichnung{
      "Summe der Kinderfreibeträge", "Vorsorgepauschale:", "Sonderausgaben-Pauschbetrag",
      "\"Werbungskosten\"-Pauschbetrag", "Haushaltsfreibetrag", "Versorgungs-, Altersentlastungs-FB",
      "Grundfreibetrag", "weiterer eingetragener Freibetrag", "Summe der Freibeträge"};
  std::array<std::string, 9> FreibetragsFeld;
  double LohnsteuerWert = 0;
};

// The texts of the engine form as they stand after its last run.
Kopierquelle KopierquelleAusMotor(engine::LohnFormular& formular);

std::string AbgabenTextBilden(const Kopierquelle& q);
std::string FreibetragsTextBilden(const Kopierquelle& q);

enum class Kopierbefehl {
  Freibetraege,  // "&Freibeträge übernehmen" (F5)
  Abgaben,       // "&Abgaben übernehmen" (F6)
  Beides,        // "&Beides übernehmen" (F7)
  BruttoNetto,   // "B&rutto und Netto" (F8)
  Netto,         // "&Netto" (F9)
  Bruttowert,    // "Brutto&wert" (Shift+F9)
  Lohnsteuer,    // "&Lohnsteuer" (Ctrl+F9)
};

std::string KopierText(Kopierbefehl befehl, const Kopierquelle& q);
// Empties the clipboard, then puts the command's text on it.
void Kopieren(Kopierbefehl befehl, const Kopierquelle& q, Clipboard& zwischenablage);

}  // namespace mv::calc
