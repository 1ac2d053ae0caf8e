#pragma once
// Thin Qt views of the variant comparisons' result windows and the
// calculator window's entries that run a comparison and show its window.
//
//  - `Variantenfenster` (wage raises, working-time account): one column per
//    variant, the eight deductions, the amount row, pay-out, personnel cost
//    or paid amount, and the gross or the effective cost.
//  - The statistics window of the gross history: the sixteen years side by
//    side with the year's rates, indices and child benefit.
//  - `Beitragsuebersicht`: employee and employer tables with the columns
//    regular pay, one-off payment and sum, the employer totals and the total
//    per insurance branch.
// The views hold no arithmetic; they show the texts of their models.
#include <QDialog>
#include <functional>

#include "calculator/comparisons/beitragsuebersicht.h"
#include "calculator/comparisons/historie.h"
#include "calculator/comparisons/hochrechnung.h"
#include "calculator/comparisons/staffel.h"
#include "calculator/comparisons/umwidmung.h"
#include "calculator/comparisons/varianten.h"
#include "calculator/comparisons/vergleichsspalten.h"
#include "engine/lohn_formular.h"
#include "platform/ports.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace mv::rechner {

class VariantenDialog : public QDialog {
 public:
  explicit VariantenDialog(const Variantenfenster& daten, QWidget* eltern = nullptr);
  QTableWidget* tabelle() const { return tabelle_; }

 private:
  QTableWidget* tabelle_;
};

// The pension-provision comparison: the base (out of the net pay) and the
// routes side by side with their differences to the base.
class AltersvorsorgeDialog : public QDialog {
 public:
  explicit AltersvorsorgeDialog(const Altersvorsorgedaten& daten, QWidget* eltern = nullptr);
  QTableWidget* tabelle() const { return tabelle_; }

 private:
  QTableWidget* tabelle_;
};

// `Staffelfenster`: three contributions and a route, "&Berechnen" fills the
// table from the headless calculation (the case stays as it was).
class StaffelDialog : public QDialog {
 public:
  explicit StaffelDialog(Staffelberechnung& rechnung, QWidget* eltern = nullptr);
  QTableWidget* tabelle() const { return tabelle_; }
  QLineEdit* betrag(int i) const { return betraege_.at(static_cast<std::size_t>(i)); }
  QComboBox* route() const { return route_; }
  QPushButton* berechnen() const { return berechnen_; }

 private:
  void Berechnen();
  Staffelberechnung& rechnung_;
  std::array<QLineEdit*, 3> betraege_{};
  QComboBox* route_;
  QPushButton* berechnen_;
  QTableWidget* tabelle_;
  QLabel* brutto_;
};

class StatistikDialog : public QDialog {
 public:
  explicit StatistikDialog(const Statistikdaten& daten, QWidget* eltern = nullptr);
  QTableWidget* tabelle() const { return tabelle_; }

 private:
  QTableWidget* tabelle_;
};

class BeitragsuebersichtDialog : public QDialog {
 public:
  explicit BeitragsuebersichtDialog(const Beitragsuebersicht& daten, QWidget* eltern = nullptr);
  QTableWidget* arbeitnehmer() const { return an_; }
  QTableWidget* arbeitgeber() const { return ag_; }

 private:
  QTableWidget* an_;
  QTableWidget* ag_;
};

// What the calculator window keeps for these commands (one per window).
struct VariantenRahmen {
  VariantenRahmen(engine::LohnFormular& f, UserDialogs& d, Vergleichsspalten& s)
      : formular(f), dialoge(d), spalten(s) {}
  engine::LohnFormular& formular;
  UserDialogs& dialoge;
  Vergleichsspalten& spalten;      // the calculator's comparison store
  Historientabellen tabellen;      // the gross history's tables, kept until the next run
  QWidget* eltern = nullptr;
  // The amount of the last variant comparison (`VergleichsEingabe`), kept by
  // the window for the runs that compare it again; null: none kept.
  std::string* vergleichsEingabe = nullptr;
  // Opens the settings dialog modally on a tab with a caption (the
  // conversion of capital-forming payments asks for them there).
  std::function<void(int tab, const std::string& titel)> einstellungen;
  // Called with the window before it is shown modally (tests and the
  // screenshot tool close or photograph it); empty: the user closes it.
  std::function<void(QDialog&)> gezeigt;
};

// "Ver&gleich Altersvorsorge (brutto)" (toolbar button 22). True when the window was shown.
bool AltersvorsorgeAusfuehren(VariantenRahmen& rahmen);
// "&Vergleich Altersvorsorge (netto)" (toolbar button 23). True when the window was shown.
bool NettoAltersvorsorgeAusfuehren(VariantenRahmen& rahmen);
// "Vergleich LAZ-Konto (gesamt)". True when the window was shown.
bool LAZGesamtAusfuehren(VariantenRahmen& rahmen);
// "&Hochrechnung AN-fin.. U-Kasse" (index 0) and "Hochrechnung LA&Z-Konto"
// (index 1): no window, the boxes tell the result. True when the case keeps
// a projected payment.
bool HochrechnungAusfuehren(VariantenRahmen& rahmen, int index);
// "VWL in &U-Kasse", "VWL in Pensions&kasse", "VWL in Pensions&fonds", "VWL
// in DV §3 Nr. 63" (index 0..3): no window, the boxes tell the steps and the
// result. True when the case was converted.
bool UmwidmungAusfuehren(VariantenRahmen& rahmen, int index);
// "L&ohnerhöhungen" (toolbar button 24). True when the window was shown.
bool LohnerhoehungenAusfuehren(VariantenRahmen& rahmen);
// "Vergleich LAZ-&Konto (brutto)" (toolbar button 25).
bool LAZVergleichAusfuehren(VariantenRahmen& rahmen);
// "&Staffelberechnung Altersvorsorge" (toolbar button 15, Ctrl+3): the
// starting checks, then the window. True when the window was shown.
bool StaffelAusfuehren(VariantenRahmen& rahmen);
// "Statistik 1992-&2007" (toolbar button 16).
bool HistorieAusfuehren(VariantenRahmen& rahmen);
// A right click on one of the eight deduction panels while the Euro
// information display is off: the employer side, then the overview.
bool AbgabenUebersichtAusfuehren(VariantenRahmen& rahmen, int maustaste);

}  // namespace mv::rechner
