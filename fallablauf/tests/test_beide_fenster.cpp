// The two window models of a case side by side: what the main window sets
// reaches the benefit-module window.
#include <gtest/gtest.h>

#include "mainwindow/verdienst.h"
#include "modules/tests/cafe_umgebung.h"
#include "platform/number_text.h"

namespace mv::modules {
namespace {

using testhilfe::CafeUmgebung;

Currency Euro(double betrag) { return vb::CCur(betrag); }

// The meal value of 2026 (4,57 € per meal, the official value) as the main
// window sets it reaches the hints of the page.
TEST(Essensschecks, HintsNameTheMealValueOfTheYear) {
  CafeUmgebung u(126);
  mainwindow::EngineZugriffAttrappe engine;
  mainwindow::Verdienst verdienst(u.z, u.fakes.ports(), engine, {});
  verdienst.WerteCashOrdnen(126);
  ASSERT_EQ(u.z.regeln.SachbezugMahlzeit, Euro(4.57));
  auto& c = u.zeigen();
  c.EigenTeilTxt.mouseMove();
  EXPECT_EQ(c.lblStatus.caption(), "Eigenanteil des Arbeitnehmers in Höhe des Sachbezugswerts von 4,57  € pro Tag");
  c.ScheckOpt[1].mouseMove();
  EXPECT_EQ(c.lblStatus.caption(),
            "Pauschal mit 25% wird der AN-Anteil in Höhe des Sachbezugswerts von 4,57  € pro Mahlzeit besteuert");
  c.EssPauschANTxt.mouseMove();
  EXPECT_EQ(c.lblStatus.caption(),
            "pauschal versteuerter (25% + pausch. Soli+KiSt) Sachbezugswert von 4,57  € pro Tag");
  c.EssenSchUmwTxt.mouseMove();
  EXPECT_EQ(c.lblStatus.caption(), "Barlohnumwandlung in Höhe von 3,10  € pro Tag");
}

}  // namespace
}  // namespace mv::modules
