#pragma once
// The Qt view of the about box: a modal dialog that shows an `InfoFenster`
// model. `InfoZeigen` is the opening the windows' menus use: a fresh model
// and dialog per opening, shown modal until the user closes it.
#include <QDialog>
#include <QIcon>
#include <unordered_map>

#include "mainwindow/info_fenster.h"
#include "platform/change_notifier.h"

namespace mv::qtview {

class Bindungen;

class InfoDialog : public QDialog {
 public:
  InfoDialog(mainwindow::InfoFenster& modell, QIcon symbol, QWidget* parent = nullptr);
  ~InfoDialog() override;
  InfoDialog(const InfoDialog&) = delete;
  InfoDialog& operator=(const InfoDialog&) = delete;

  QWidget* widgetFuer(const Control& control) const;

 protected:
  void reject() override;  // the close box and Escape

 private:
  void spiegeln();

  mainwindow::InfoFenster& m_;
  Bindungen* bindungen_ = nullptr;
  std::unordered_map<const Control*, QWidget*> widgets_;
  ChangeNotifier::Token token_ = 0;
};

// Opens the about box modal over `eltern` and returns when it is closed. The
// caller has set `RueckkehrFenster`; `rueckkehr` shows that window again.
void InfoZeigen(fall::ProgrammZustand& programm, Ports ports, mainwindow::RueckkehrZeigen rueckkehr,
                QWidget* eltern, QIcon symbol);

}  // namespace mv::qtview
