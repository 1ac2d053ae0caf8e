/*
 * Captures a Rechnerfall's state as one comparable value: the engine case, its input markers, two
 * run totals, five control values, three combo texts and the twelve result panel texts. Abbild
 * takes such a snapshot from the case as it stands. GleicherZustand compares two snapshots with
 * non-fatal checks. A test takes one snapshot before a run and one after, then compares them.
 */
#pragma once
// The engine's whole input state and its shown result, to prove that a run
// gave the case back exactly as it found it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calculator/comparisons/tests/rechner_fall.h"

namespace mv::rechner::test {

struct ZustandAbbild {
  engine::LohnFall fall;
  engine::LohnEingabeMerker merker;
  float dvBeitragPauschal = 0, steuerfreieBAVSumme = 0;
  // Order: amount input, care input, scroll bar, selected option, month control; Abbild fills them
  // in this order.
  std::array<int, 5> regler{};
  std::array<std::string, 3> texte;
  std::array<std::string, 12> panels;
  bool operator==(const ZustandAbbild&) const = default;
};

inline ZustandAbbild Abbild(Rechnerfall& t) {
  ZustandAbbild a;
  a.fall = t.f();
  a.merker = t.lohn.zustand().merker;
  a.dvBeitragPauschal = t.lohn.zustand().lauf.DVBeitragPauschal;
  a.steuerfreieBAVSumme = t.lohn.zustand().lauf.SteuerfreieBAVSumme;
  a.regler = {t.form.GeldEingabe.value(), t.form.PfgEingabe.value(), t.form.HBildlauf1.value(),
              t.form.Option3D1.selected(), t.form.Monatsgeber.value()};
  a.texte = {t.form.KVPLUSCmb.text(), t.form.PflegeKinderCmb.text(), t.form.Faktorverf.text()};
  const engine::Rechenergebnis& e = t.r();
  // Twelve panel texts in a fixed order, from gross through the taxes and the four employee shares
  // to other items, net and personnel costs.
  a.panels = {e.ErgebnisBrutto.Text, e.ErgebnisLohnsteuer.Text, e.ErgebnisSoli.Text, e.ErgebnisKirchensteuer.Text,
              e.ErgebnisPauschsteuerAN.Text, e.ErgebnisKVAN.Text, e.ErgebnisRVAN.Text, e.ErgebnisAVAN.Text,
              e.ErgebnisPVAN.Text, e.ErgebnisSonstiges.Text, e.ErgebnisNetto.Text, e.ErgebnisPersonalkosten.Text};
  return a;
}

// Part by part, so that a failure names what changed.
inline void GleicherZustand(const ZustandAbbild& vorher, const ZustandAbbild& nachher) {
  EXPECT_TRUE(vorher.fall == nachher.fall);
  EXPECT_TRUE(vorher.merker == nachher.merker);
  EXPECT_EQ(vorher.dvBeitragPauschal, nachher.dvBeitragPauschal);
  EXPECT_EQ(vorher.steuerfreieBAVSumme, nachher.steuerfreieBAVSumme);
  EXPECT_EQ(vorher.regler, nachher.regler);
  EXPECT_EQ(vorher.texte, nachher.texte);
  EXPECT_EQ(vorher.panels, nachher.panels);
}

}  // namespace mv::rechner::test
