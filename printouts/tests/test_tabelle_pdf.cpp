// The calculator's wage-tax table printed into a PDF file with the real
// fonts and read back with pdftotext (failing when it cannot be read). The
// file stays in the test's folder "tabellen" for looking at.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <algorithm>

#include "calculator/tabelle/tab_schau.h"
#include "printouts/qt/nachweis_drucker.h"
#include "printouts/qt/tabelle_drucken.h"
#include "printouts/tests/pdf_text.h"

namespace mv::printouts {
namespace {

TEST(TabellePdf, PrintedTableReadsBackWithTitlesRowsAndFooter) {
  engine::Lohn lohn;
  lohn.fall().Jahrescode = 125;
  lohn.fall().RechenMonat = 6;
  ASSERT_EQ(lohn.Gesamtberechnung().status, engine::LaufStatus::Berechnet);
  calc::TabSchau tab(lohn, {});
  tab.StartWertAendern("3000");
  tab.Berechne();
  const calc::TabellenDruckblatt blatt{tab.Fenstertitel, tab.Tabtitel, tab.TabTitel2,
                                       calc::Tabellenzeilen(tab.Raster, {"1", "Merovant-Lohnsteuertabelle", "", "12.12.2026"})};

  const std::string datei = testing::Ausgabeordner("tabellen") + "/monat_2025.pdf";
  QPrinter drucker(QPrinter::HighResolution);
  PdfEinrichten(drucker, datei);
  const calc::DruckAusgang ausgang = TabelleDrucken(blatt, drucker);
  ASSERT_TRUE(ausgang.gedruckt) << ausgang.fehler;

  const std::string text = testing::PdfText(datei);
  EXPECT_NE(text.find("Monats-Lohnsteuertabelle 2025"), std::string::npos) << text;
  EXPECT_NE(text.find("Lohnsteuer (alle Steuerklassen)"), std::string::npos);
  EXPECT_NE(text.find("allgemeine Tabelle"), std::string::npos);
  EXPECT_NE(text.find("Stkl. 1+4"), std::string::npos);
  // First and last wage rows, each with its wage-tax cells as the grid shows them.
  for (const std::size_t zeile : {std::size_t{1}, std::size_t{51}}) {
    const auto& z = tab.Raster[zeile];
    EXPECT_NE(text.find(z[0]), std::string::npos) << z[0];
    std::size_t ab = text.find(z[0]);
    for (std::size_t c = 1; c < z.size(); ++c) {
      ab = text.find(z[c], ab);
      EXPECT_NE(ab, std::string::npos) << "Zeile " << zeile << " Spalte " << c << ": " << z[c];
    }
  }
  EXPECT_NE(text.find("Merovant-Lohnsteuertabelle"), std::string::npos);
  EXPECT_NE(text.find("gedruckt am 12.12.2026"), std::string::npos);
  // One page.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << text;
}

}  // namespace
}  // namespace mv::printouts
