#pragma once
// The Qt view of the effects window `Ausgleich`: header, BAV block, the
// unemployment-pay and sick-pay blocks, buttons, menu and small print. It
// shows the model's texts and colours and forwards the user's input; every
// decision is the model's. Its "?" buttons open the detail windows modally.
#include <QMainWindow>
#include <functional>
#include <map>
#include <vector>

#include "effects/ausgleich.h"

class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;
class QPlainTextEdit;
class QDialog;

namespace mv::effects {

class AusgleichFenster : public QMainWindow {
 public:
  explicit AusgleichFenster(Ausgleich& modell, QWidget* parent = nullptr);
  ~AusgleichFenster() override;

  // Puts the window where the model's size rule says (twips of 15 per pixel).
  void Platzieren(const AusgleichGeometrie& g);
  // The five "?" buttons by their names: "ALGZeig", "Command2", "Command3",
  // "Command4", "ReLü". Opening one shows its detail window modally.
  QPushButton* knopf(const QString& name) const;
  // Closing by the program: no question, the window goes.
  void entladen();
  // Shows a detail window; modal (exec) unless a test puts its own here.
  std::function<void(QDialog&)> dialogZeigen;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  QLabel* Wertbox(Box b, const QString& name, int breite = 120);
  void Aktualisieren();
  void DetailZeigen(const QString& name);

  Ausgleich& m_;
  double faktor_ = 1.0;
  bool entladen_ = false;
  std::map<Box, QWidget*> boxen_;
  std::map<QObject*, Zeiger> zeiger_;
  std::map<QString, QPushButton*> knoepfe_;
  std::vector<std::function<void()>> aktualisieren_;
  QLineEdit* kapitalPro_ = nullptr;
  QLineEdit* kapitZins_ = nullptr;
  QComboBox* rentenalter_ = nullptr;
  QWidget* sex_ = nullptr;
};

}  // namespace mv::effects
