#pragma once
// A small engine with its form for the handler tests: a parent without
// children, statutory insurance, recording dialogs.
#include <string>
#include <vector>

#include "engine/lohn.h"
#include "engine/lohn_formular.h"
#include "platform/fake_ports.h"

namespace mv::engine::testfall {

struct FormularFall {
  FakeUserDialogs dialoge;
  std::vector<int> geoeffneteReiter;  // tabs of the settings dialog the year switch opened
  Lohn lohn;
  LohnFormular form;

  FormularFall() : form(Vorbereitet(lohn), {&dialoge, [this](int reiter) { geoeffneteReiter.push_back(reiter); }}) {}

  LohnFall& f() { return lohn.zustand().fall; }
  LohnEingabeMerker& m() { return lohn.zustand().merker; }
  std::uint64_t laeufe() const { return lohn.laufZaehler(); }

  // Selects month and year through their controls (both handlers run).
  void Zeitraum(int jahr, int monat) {
    form.Monatsgeber.setValue(monat);
    if (form.Option3D1.selected() == jahr - 1992) form.Option3D1.select(-1);
    form.Option3D1.select(jahr - 1992);
  }

  std::vector<std::string> Titel() const {
    std::vector<std::string> t;
    for (const auto& m : dialoge.messages) t.push_back(m.title);
    return t;
  }

 private:
  static Lohn& Vorbereitet(Lohn& lohn) {
    LohnFall& f = lohn.zustand().fall;
    f.PVElternteil = 1;
    f.PVKindercode = 1;
    return lohn;
  }
};

}  // namespace mv::engine::testfall
