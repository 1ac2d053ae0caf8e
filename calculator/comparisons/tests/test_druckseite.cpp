// The printed comparison page as a page model, with simple known font sizes:
// the blocks in their order and places, the differences from the table text,
// the views, the route notes and the footer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calculator/comparisons/tests/fenster_fall.h"
#include "calculator/comparisons/vergleich_druckseite.h"
#include "printouts/tests/feste_schriftmetrik.h"

namespace mv::rechner {
namespace {

using printouts::FesteSchriftmetrik;
using test::Fallangaben;
using test::Fenster;

// Lays the page out with the fixed test font metric on a 200 by 287 page and returns only its text
// lines, so the tests below compare strings rather than positions; the default footer is empty, so
// no footer line appears.
std::vector<std::string> Seitenzeilen(Vornach2& w, const Druckfuss& fuss = {}) {
  FesteSchriftmetrik messer;
  return VergleichDruckseite(w, fuss, messer, 200, 287).zeilen();
}

// Matches a substring in any line, for rows whose index on the page the tests do not pin down.
bool Enthaelt(const std::vector<std::string>& zeilen, const std::string& text) {
  return std::any_of(zeilen.begin(), zeilen.end(), [&](const std::string& z) { return z.find(text) != std::string::npos; });
}

// The heading, personal data and the start of the calculation block sit at fixed indices, so these
// lines are checked exactly; the rows further down are only searched for.
TEST(VergleichDruckseite, EmployeeViewOfAPensionskasseAboveTheLimit) {
  Fenster f({}, "400", "2");
  f.w->NamePers.setText("Erika Muster");
  const auto z = Seitenzeilen(*f.w);
  ASSERT_GE(z.size(), 30u);
  EXPECT_EQ(z[0], "Aufwendungen zur Entgeltumwandlung");
  EXPECT_EQ(z[1], "6-2026 - monatliche Zahlung in Pensionskasse - Zusage nach 31.12.2004");
  EXPECT_EQ(z[2], "Persönliche Daten:");
  EXPECT_EQ(z[3], "Name: | Erika Muster");
  EXPECT_EQ(z[4], "Monatliches Bruttoentgelt: | 3.000,00  €");
  EXPECT_EQ(z[5], "Steuerklasse: | 1 / 0");
  EXPECT_EQ(z[6], "GKV-Beitragssatz: | 14,6%+2,9%");
  EXPECT_EQ(z[9], "Anlagebetrag: | 400,00  €");
  EXPECT_EQ(z[10], "Berechnung:");
  // Each calculation row is three 24-wide columns: the label, then the value before and after the
  // conversion.
  EXPECT_EQ(z[11], rules::Spalte24(" ") + rules::Spalte24("vorher: ohne") + rules::Spalte24("nachher: mit"));
  EXPECT_TRUE(Enthaelt(z, rules::Spalte24("GKV-Satz") + rules::Spalte24("14,6+2,9%") + rules::Spalte24("14,6+2,9%")));
  EXPECT_FALSE(Enthaelt(z, "Pauschalsteuer"));  // only for the direct insurance
  EXPECT_TRUE(Enthaelt(z, rules::Spalte48("Nettoaufwand für Versorgung")));
  EXPECT_TRUE(Enthaelt(z, "Hinweise:"));
  EXPECT_TRUE(Enthaelt(z, "Rentenversicherung (2026: 4056  €). Aufstockung um"));
  EXPECT_EQ(z.back(), "Dauerhafte Sozialabgabenfreiheit der Beiträge bei Entgeltumwandlung.");
  f.w->Zusag.select(0);
  EXPECT_EQ(Seitenzeilen(*f.w)[1],
            "6-2026 - monatliche Zahlung in Pensionskasse - Zusage bis 31.12.2004 oder bestehende DV §40b");
}

// For this case the page carries the flat-tax row and ends on the limit note instead of the
// savings disclaimer.
TEST(VergleichDruckseite, DirectInsurancePrintsTheFlatTaxRowAndItsLimitNote) {
  Fenster f({}, "200", "0");
  const auto z = Seitenzeilen(*f.w);
  EXPECT_TRUE(Enthaelt(z, rules::Spalte24("Pauschalsteuer")));
  EXPECT_FALSE(Enthaelt(z, "Die dargestellten Berechnungen"));
  EXPECT_EQ(z.back(), "monatlich 146  € begrenzt.");
}

TEST(VergleichDruckseite, EmployerViewHasItsHeadingAndNoSavingsRow) {
  Fenster f({}, "200", "1");
  // The click switches to the employer's view before the layout; the heading is then followed by
  // 35 blanks and the view's title.
  f.w->AGANschalt.click();
  const auto z = Seitenzeilen(*f.w);
  EXPECT_TRUE(Enthaelt(z, "Berechnung:" + std::string(35, ' ') + "Personalkosten - Arbeitgebersicht"));
  EXPECT_TRUE(Enthaelt(z, rules::Spalte24("Personalkosten")));
  EXPECT_FALSE(Enthaelt(z, "Ersparnis"));
  EXPECT_TRUE(Enthaelt(z, rules::Spalte48("Personalkostenänderung durch Versorgung")));
  EXPECT_FALSE(Enthaelt(z, "Die dargestellten Berechnungen"));
}

// The footer depends on FusszeileSchalter alone: with an empty switch the set text and lines print
// nothing, and with "1" the footer text is joined with the tax year and the print date.
TEST(VergleichDruckseite, FooterOnlyWhenSwitchedOnWithExactlyOne) {
  Fenster f({}, "200", "1");
  Druckfuss fuss;
  fuss.FusszeileText = "Merovant";
  fuss.Bezeichnung23 = "10.03.2026";
  fuss.FusszeilenZeilen[0] = "Beratung GmbH";
  EXPECT_FALSE(Enthaelt(Seitenzeilen(*f.w, fuss), "gedruckt am"));
  fuss.FusszeileSchalter = "1";
  FesteSchriftmetrik messer;
  // The page model is used directly here, since the footer's place (262) and its 6 pt size are not
  // visible in the text lines.
  const printouts::Seite seite = VergleichDruckseite(*f.w, fuss, messer, 200, 287);
  const auto texte = seite.texte();
  const auto it = std::find_if(texte.begin(), texte.end(),
                               [](const printouts::Textlauf* t) { return t->text.find("gedruckt am") != std::string::npos; });
  ASSERT_NE(it, texte.end());
  EXPECT_EQ((*it)->text, "Merovant für Steuerjahr 2026 gedruckt am 10.03.2026");
  EXPECT_DOUBLE_EQ((*it)->y, 262);
  EXPECT_EQ((*it)->schrift.punkt, 6);
}

// An empty tax caption cannot be read as money, so the layout throws instead of returning a partly
// filled page.
TEST(VergleichDruckseite, CaptionThatIsNoMoneyTextFailsThePageBeforeAnythingIsPainted) {
  Fenster f;
  f.w->Steuern[1].setCaption("");
  FesteSchriftmetrik messer;
  EXPECT_THROW(VergleichDruckseite(*f.w, {}, messer, 200, 287), std::runtime_error);
}

}  // namespace
}  // namespace mv::rechner
