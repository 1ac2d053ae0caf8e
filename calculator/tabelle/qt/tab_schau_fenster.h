#pragma once
// The wage-tax table window on Qt: a thin view over the `TabSchau` model.
// Three tabs ("Darstellung", "Werte", "Drucken"), the grid below them and
// the paging, copy and close buttons. Every input goes to the model's
// handler; the view then shows the model's state again. Closing the window
// by any path closes the model, which puts the engine values back.
#include <QDialog>
#include <array>
#include <functional>

#include "calculator/tabelle/tab_schau.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;

namespace mv::calc {

class TabSchauFenster : public QDialog {
  Q_OBJECT
 public:
  // `status` receives the status hints (the calculator's status line); may be empty.
  TabSchauFenster(TabSchau& modell, std::function<void(const std::string&)> status, QWidget* parent = nullptr);

  void aktualisieren();
  QTableWidget& gitter() { return *gitter_; }
  QTabWidget& reiter() { return *reiter_; }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void done(int ergebnis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;

 private:
  void aufbauen();
  void spaltenBreitenSetzen();
  void hinweis(TabSchauElement element);

  TabSchau& m_;
  std::function<void(const std::string&)> status_;
  QTabWidget* reiter_ = nullptr;
  std::array<QRadioButton*, 2> wahl_{};
  std::array<QRadioButton*, 4> zeitraum_{};
  QGroupBox* wahlKlasse_ = nullptr;
  std::array<QRadioButton*, 4> klasse_{};
  QCheckBox* besTab_ = nullptr;
  std::array<QRadioButton*, 4> zeigSoli_{};
  QLineEdit* startWert_ = nullptr;
  QLineEdit* sprung_ = nullptr;
  QLineEdit* endWert_ = nullptr;
  QPushButton* berechne_ = nullptr;
  QCheckBox* amtlich_ = nullptr;
  QPushButton* tipp2010_ = nullptr;
  QLineEdit* tabtitel_ = nullptr;
  QLineEdit* tabtitel2_ = nullptr;
  QPushButton* drucken_ = nullptr;
  QTableWidget* gitter_ = nullptr;
  QPushButton* zurueck_ = nullptr;
  QPushButton* vor_ = nullptr;
  QPushButton* ablage_ = nullptr;
  QPushButton* schliessen_ = nullptr;
  bool aktualisiert_ = false;
};

}  // namespace mv::calc
