/*
 * Checks the tab-separated text that ErgebnisTabellenText builds from a loaded results form. Each
 * test sets up an ErgebnisPruefstand, changes case values, form controls or the ini file where
 * needed, loads the form and splits the text into lines with Zeilen. The expected lines follow the
 * window's layout: header lines, the view name, the column heads, then one line per visible table
 * row with its caption and cells joined by tabs. Hidden rows are left out and hidden cells stay
 * empty. Without the chart the rows carry five cells instead of three.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/profile_file.h"
#include "platform/tests/temp_folder.h"
#include "results/ergebnis_tabelle_text.h"
#include "results/tests/ergebnis_beispiel.h"

namespace mv::results {
namespace {

using testing::ErgebnisPruefstand;
using testing::Euro;

// Splits at each CR LF. An empty text gives an empty vector, and two CR LF in a row give an empty
// line. Text after the last CR LF is not returned, but it makes the expectation below fail.
std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  for (std::size_t ende; (ende = text.find("\r\n", anfang)) != std::string::npos; anfang = ende + 2) {
    zeilen.push_back(text.substr(anfang, ende - anfang));
  }
  // anfang reaches the text's size only when the text is empty or ends in CR LF.
  EXPECT_EQ(anfang, text.size()) << "text must end in CR LF";
  return zeilen;
}

// One three-cell row as the copy writes it: caption, before cell and after cell, separated by
// tabs.
std::string Z(const char* beschriftung, const std::string& vorher, const std::string& nachher) {
  return std::string(beschriftung) + "\t" + vorher + "\t" + nachher;
}

// The default case in the employee view with the chart, compared as a whole: header, blank
// separator lines, module rows with an empty before cell, and the final empty line.
TEST(ErgebnisTabellenText, ArbeitnehmerSichtMitDiagramm) {
  ErgebnisPruefstand s;
  const std::string text = ErgebnisTabellenText(s.laden());
  const std::vector<std::string> erwartet = {
      "Herr Max Mustermann",
      "Steuerklasse: 1/0\tGKV-Beitrag: 14,6%+2,9%\tMärz - 2026",
      "Kirchensteuersatz: 9%\tHessen",
      " ", "",
      "AN-Sicht", "",
      "\tbisherige Abrechnung\tneue Abrechnung", "",
      Z("Basisentgelt:", Euro(400000), Euro(380000)),
      Z("div. Zuschläge:", Euro(0), Euro(0)),
      Z("AG VWL-Zuschuss:", Euro(0), Euro(0)),
      Z("tarifgeb. Entgelt:", Euro(400000), Euro(400000)),
      Z("geldwerter Vorteil:", Euro(0), Euro(0)),
      // The window shows no before value of the modules: the cell stays empty.
      "eingesetzte Bausteine:\t\t" + Euro(20000),
      "Lohnänderung:\t\t" + Euro(0),
      "Gruppenunfallversicherung:\t\t" + Euro(0),
      "BAV-AG-Zuschuss:\t\t" + Euro(1500),
      "BAV-AN-Entgeltumwandlung:\t\t" + Euro(10000),
      "Lohnerhöhung:\t\t" + Euro(0),
      "Wertkonto:\t\t" + Euro(0),
      Z("Gesamtbrutto:", Euro(400000), Euro(401500)),
      Z("steuerpfl. Brutto:", Euro(400000), Euro(370000)),
      Z("SV-pflichtiges Brutto:", Euro(400000), Euro(370000)),
      Z("Lohnsteuer:", Euro(49516), Euro(43725)),
      Z("AN-Pauschalsteuern:", Euro(0), Euro(0)),
      Z("Solidaritätszuschlag:", Euro(0), Euro(0)),
      Z("Kirchensteuer:", Euro(4456), Euro(3935)),
      Z("Krankenversicherung:", Euro(35000), Euro(32375)),
      Z("Rentenversicherung:", Euro(37200), Euro(34410)),
      Z("Arbeitslosenversicherung:", Euro(5200), Euro(4810)),
      Z("Pflegeversicherung:", Euro(7200), Euro(6660)),
      // Row 17 ("sonst. Be-, Abzüge:") is hidden in the window and so left out.
      Z("Überweisung VWL:", Euro(0), Euro(0)),
      Z("Überweisung+Gutscheine:", Euro(261428), Euro(264085)),
      "Netto-Plus im Monat:\t\t" + Euro(2657),
      "BAV-Plus im Monat:\t\t" + Euro(11500), "",
  };
  // Comparing whole vectors also fixes the count (37 lines here) and the order of rows.
  EXPECT_EQ(Zeilen(text), erwartet);
  // The last line's own CR LF and the one of the join.
  EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
}

// A chamber contribution shown in the table is copied with it, after the
// care insurance, so the copied deductions add up as the window's do.
TEST(ErgebnisTabellenText, KammerbeitragNachDerPflegeversicherung) {
  // fromRaw counts ten-thousandths, so 56000 is 5,60 and 53200 is 5,32. These match Euro(560) and
  // Euro(532) below.
  ErgebnisPruefstand s;
  s.fall.uebergabe.KammerbeitragVorher = Currency::fromRaw(56000);
  s.fall.uebergabe.KammerbeitragNachher = Currency::fromRaw(53200);
  const std::vector<std::string> zeilen = Zeilen(ErgebnisTabellenText(s.laden()));
  const auto pflege = std::find(zeilen.begin(), zeilen.end(), Z("Pflegeversicherung:", Euro(7200), Euro(6660)));
  ASSERT_NE(pflege, zeilen.end());
  // Makes sure a line follows the care line before it is dereferenced.
  ASSERT_NE(pflege + 1, zeilen.end());
  EXPECT_EQ(*(pflege + 1), Z("Kammerbeitrag:", Euro(560), Euro(532)));
}

// Clicking Command1[3] switches the form to the employer view, and the copy reads the switched
// captions.
TEST(ErgebnisTabellenText, ArbeitgeberSicht) {
  ErgebnisPruefstand s;
  ErgebnisForm& f = s.laden();
  f.Command1[3].click();
  const std::vector<std::string> zeilen = Zeilen(ErgebnisTabellenText(f));
  EXPECT_EQ(zeilen[5], "AG-Sicht");
  // The employer view shows row 17 and no company-pension gain.
  EXPECT_EQ(zeilen[32], Z("Sonstige AG-Kosten:", Euro(0), Euro(1319)));
  // Personnel costs are 4.846,00 before and 4.810,74 after. Their difference, 481074 − 484600 =
  // −3526, is the effect shown on the next line.
  EXPECT_EQ(zeilen[34], Z("Personalkosten:", Euro(484600), Euro(481074)));
  EXPECT_EQ(zeilen[35], "Personalkostenauswirkung:\t\t" + Euro(-3526));
  // The employee view also has 37 lines: this view adds row 17 and drops the company-pension line.
  EXPECT_EQ(zeilen.size(), 37u);
}

// A cell the window leaves empty is empty in the copy, not a stale amount.
TEST(ErgebnisTabellenText, VerborgeneZelleBleibtLeer) {
  ErgebnisPruefstand s;
  ErgebnisForm& f = s.laden();
  // Label2[0] is the before cell of row 0. Hiding it empties that cell in the copy, while the
  // after cell keeps its amount.
  f.Label2[0].setVisible(false);
  const std::vector<std::string> zeilen = Zeilen(ErgebnisTabellenText(f));
  EXPECT_EQ(zeilen[9], "Basisentgelt:\t\t" + Euro(380000));
}

// An ini entry Grafik = 0 in section VVL turns the chart off. The after amount then sits in the
// last of three new-statement columns, and the two middle cells stay empty.
TEST(ErgebnisTabellenText, OhneDiagrammFuenfZellen) {
  mv::testing::TempFolder ordner;
  ASSERT_TRUE(writeIniString(ordner / "brevanto.ini", "VVL", "Grafik", "0"));
  ErgebnisPruefstand s;
  // The run reads the ini from this path, so it must be set before the form is loaded.
  s.fall.zustand.programm.IniPfad = (ordner / "brevanto.ini").string();
  const std::vector<std::string> zeilen = Zeilen(ErgebnisTabellenText(s.laden()));
  EXPECT_EQ(zeilen[7], "\tbisherige Abrechnung\tVWL AG wird BAV\tVWL komplett wird BAV\tAN-Anteil als Nettoverzicht + "
                       "AG-Zuschuss");
  EXPECT_EQ(zeilen[9], "Basisentgelt:\t" + Euro(400000) + "\t\t\t" + Euro(380000));
  EXPECT_EQ(zeilen[17], "BAV-AG-Zuschuss:\t\t\t\t" + Euro(1500));
  EXPECT_EQ(zeilen[34], "Netto-Plus im Monat:\t\t\t\t" + Euro(2657));
  EXPECT_EQ(zeilen[35], "BAV-Plus im Monat:\t\t\t\t" + Euro(11500));
}

// Fills every optional header value so that the header lines grow with tax-free supplements, the
// tax allowance, the benefit in kind and an existing pension.
TEST(ErgebnisTabellenText, KopfMitAllenZusaetzen) {
  ErgebnisPruefstand s;
  // fromWhole(80) is 80,00, which the header shows as Euro(8000); the benefit in kind of 250 shows
  // as Euro(25000).
  s.fall.uebergabe.ZuschlagSteuerfreiSumme = Currency::fromWhole(80);
  s.fall.uebergabe.StFreibetragMonat = Currency::fromWhole(100);
  s.fall.uebergabe.GeldwerterVorteil = 250;
  s.fall.zustand.fall.BAValtWeg = 0;
  // With BAValtWeg 0 and a total of 146, the fourth line names the existing scheme and shows
  // Euro(14600) instead of the single space of the default case.
  s.fall.zustand.fall.BAValtGesamt = Currency::fromWhole(146);
  s.fall.uebergabe.BAValtWegText = "Direktversicherung §40b";
  const std::vector<std::string> zeilen = Zeilen(ErgebnisTabellenText(s.laden()));
  EXPECT_EQ(zeilen[1], "Steuerklasse: 1/0\tGKV-Beitrag: 14,6%+2,9%\tsteuerfreie Bezüge: " + Euro(8000) +
                           "\tMärz - 2026");
  EXPECT_EQ(zeilen[2], "Kirchensteuersatz: 9%\tHessen\tSteuerfreibetrag:  " + Euro(10000) +
                           "\tgeldw. Vorteil:  " + Euro(25000));
  EXPECT_EQ(zeilen[3], "es besteht bereits:  Direktversicherung §40b,  " + Euro(14600));
}

}  // namespace
}  // namespace mv::results
