#pragma once
// How the two windows of a case reach each other: the main window's
// hand-over reaches the benefit-module window through `Bausteinfenster`, the
// benefit-module window reads and moves the main window through
// `modules::Hauptfenster`. Neither window folder knows the other; these
// adapters, above both, join them.
#include <string>

#include "mainwindow/uebergabe.h"
#include "mainwindow/verdienst.h"
#include "modules/cafe.h"

namespace mv::fallablauf {

// The benefit-module window as the main window's hand-over reaches it: the
// first access loads it, showing it activates it.
class CafeBausteinfenster final : public mainwindow::Bausteinfenster {
 public:
  explicit CafeBausteinfenster(modules::Cafe& cafe) : cafe_(cafe) {}
  void Platzieren(int left, int top) override {
    cafe_.Laden();
    cafe_.Left = left;
    cafe_.Top = top;
    cafe_.FensterGeaendert();
  }
  void Zeigen() override { cafe_.Zeigen(); }

 private:
  modules::Cafe& cafe_;
};

// The main window as the benefit-module window reads and moves it.
class VerdienstHauptfenster final : public modules::Hauptfenster {
 public:
  explicit VerdienstHauptfenster(mainwindow::Verdienst& verdienst) : v_(verdienst) {}
  int Left() const override { return v_.Left; }
  int Top() const override { return v_.Top; }
  std::string KundenVorname() const override { return v_.KundenVorname.text(); }
  std::string KundenName() const override { return v_.KundenName.text(); }
  void Zeigen(int left, int top) override {
    v_.Left = left;
    v_.Top = top;
    v_.FensterGeaendert();
    v_.Form.setVisible(true);
  }

 private:
  mainwindow::Verdienst& v_;
};

}  // namespace mv::fallablauf
