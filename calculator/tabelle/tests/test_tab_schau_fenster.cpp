// The table window on Qt: it shows the model's grid and choices, typed keys
// go through the key filter, a choice recomputes, and closing the window by
// any path puts the engine values back.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "calculator/tabelle/qt/tab_schau_fenster.h"
#include "platform/fake_ports.h"

namespace mv::calc {
namespace {

TEST(TabSchauFenster, ShowsTheGridAndForwardsInput) {
  engine::Lohn lohn;
  lohn.fall().Jahrescode = 124;
  lohn.fall().AktSteuerklasse = 4;
  lohn.Gesamtberechnung();
  FakePorts ports;
  TabSchau modell(lohn, {&ports.dialogs, &ports.clipboard, nullptr, {}});
  std::string status;
  TabSchauFenster fenster(modell, [&status](const std::string& s) { status = s; });
  fenster.show();
  EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Monats-Lohnsteuertabelle 2024"));
  QTableWidget& g = fenster.gitter();
  ASSERT_EQ(g.rowCount(), 52);
  ASSERT_EQ(g.columnCount(), 6);
  EXPECT_EQ(g.item(0, 1)->text(), QStringLiteral("Stkl. 1+4"));
  EXPECT_EQ(g.item(1, 0)->text(), QStringLiteral("3,00"));

  auto* start = fenster.findChild<QLineEdit*>(QStringLiteral("StartWert"));
  ASSERT_NE(start, nullptr);
  start->setFocus();
  start->selectAll();
  QTest::keyClicks(start, QStringLiteral("1x00,5"));
  EXPECT_EQ(start->text(), QStringLiteral("100,5"));
  QTest::keyClick(start, Qt::Key_Return);
  EXPECT_EQ(start->text(), QStringLiteral("99,00"));
  EXPECT_EQ(g.item(1, 0)->text(), QStringLiteral("99,00"));

  // The child-allowance table: seven columns.
  auto knoepfe = fenster.findChildren<QRadioButton*>();
  for (QRadioButton* k : knoepfe)
    if (k->text().startsWith(QStringLiteral("Solizuschlag"))) k->click();
  EXPECT_EQ(g.columnCount(), 7);
  EXPECT_EQ(g.item(0, 6)->text(), QStringLiteral("3,0"));

  fenster.reject();  // Escape or the window manager
  EXPECT_TRUE(modell.geschlossen());
  EXPECT_EQ(lohn.fall().AktSteuerklasse, 4);
}

}  // namespace
}  // namespace mv::calc
