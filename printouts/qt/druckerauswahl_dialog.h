#pragma once
// The printer choice window on Qt: a list, the A4 note and OK, over the
// model `Druckerauswahl`. The dialog decides nothing itself.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "printouts/druckerauswahl.h"

namespace mv::printouts {

class DruckerauswahlDialog : public QDialog {
 public:
  // `faktor`: the zoom of enlarged windows (DialogFaktor). The model is
  // loaded here, so a "no printer" note shows before the window.
  DruckerauswahlDialog(Druckerauswahl& modell, double faktor, QWidget* eltern = nullptr);

  QComboBox* cmbPrinters() const { return liste_; }
  QPushButton* Command1() const { return ok_; }

 protected:
  void done(int ergebnis) override;

 private:
  void Auswahl(int index);

  Druckerauswahl& modell_;
  QComboBox* liste_;
  QLabel* hinweis_;
  QPushButton* ok_;
};

// Opens the dialog modally and returns when it is closed.
void DruckerauswahlZeigen(Druckerauswahl& modell, double faktor, QWidget* eltern = nullptr);

}  // namespace mv::printouts
