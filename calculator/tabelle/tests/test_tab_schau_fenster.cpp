// The table window on Qt: it shows the model's grid and choices, typed keys
// go through the key filter, a choice recomputes, and closing the window by
// any path puts the engine values back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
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

// The boxes "Brutto ab" and "Sprung" take the usual shortcuts (a pasted text
// is repaired like a typed one); a step of 0 is refused and the box shows
// the step put back.
TEST(TabSchauFenster, ShortcutsEditTheBoxesAndARefusedStepShowsTheStepPutBack) {
  engine::Lohn lohn;
  lohn.fall().Jahrescode = 124;
  lohn.Gesamtberechnung();
  FakePorts ports;
  TabSchau modell(lohn, {&ports.dialogs, &ports.clipboard, nullptr, {}});
  TabSchauFenster fenster(modell, {});
  fenster.show();
  auto* start = fenster.findChild<QLineEdit*>(QStringLiteral("StartWert"));
  auto* sprung = fenster.findChild<QLineEdit*>(QStringLiteral("Sprung"));
  ASSERT_TRUE(start != nullptr && sprung != nullptr);
  ASSERT_TRUE(sprung->isEnabled());
  const QString schritt = sprung->text();
  ASSERT_FALSE(schritt.isEmpty() || schritt == QStringLiteral("0"));

  // A step of 0 typed over the selected step is refused with Enter.
  sprung->setFocus();
  sprung->selectAll();
  QTest::keyClicks(sprung, QStringLiteral("0"));
  QTest::keyClick(sprung, Qt::Key_Return);
  EXPECT_EQ(sprung->text(), schritt);
  EXPECT_EQ(modell.Sprung, schritt.toStdString());
  ASSERT_EQ(ports.dialogs.messages.size(), 1u);

  start->setFocus();
  QTest::keyClick(start, Qt::Key_End);
  QTest::keyClick(start, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(start, QStringLiteral("2000"));
  EXPECT_EQ(start->text(), QStringLiteral("2000"));
  EXPECT_EQ(modell.StartWert, "2000");

  QTest::keyClick(start, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(start, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2000"));
  QApplication::clipboard()->setText(QStringLiteral("25,5x"));
  sprung->setFocus();
  QTest::keyClick(sprung, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(sprung, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(modell.Sprung, "25,5");
  EXPECT_EQ(sprung->text(), QStringLiteral("25,5"));

  QTest::keyClick(sprung, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(sprung, QStringLiteral("0"));
  QTest::keyClick(sprung, Qt::Key_Return);
  EXPECT_EQ(sprung->text(), schritt);
  EXPECT_EQ(modell.Sprung, schritt.toStdString());
  ASSERT_FALSE(ports.dialogs.messages.empty());
  EXPECT_EQ(ports.dialogs.messages.back().icon, MessageIcon::Warning);
}

}  // namespace
}  // namespace mv::calc
