// The Qt view mirrors the model and forwards input: tabs and captions, the
// key filter, option buttons and "&Schließen".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "calculator/settings/qt/op_dialog.h"
#include "calculator/settings/tests/op_testumgebung.h"

namespace mv::rechner::test {
namespace {

template <typename W>
W* Widget(OpDialog& d, const Control& c) {
  auto* w = qobject_cast<W*>(d.widget(c));
  EXPECT_NE(w, nullptr);
  return w;
}

TEST(OpDialogQt, SiebenTabsMitIhrenTiteln) {
  OpTest t(Fall(2010));
  Op& op = t.zeigen(6);
  OpDialog d(op);
  ASSERT_EQ(d.tabs()->count(), 7);
  const char* reiter[] = {"SV", "Einmal", "Kirche", "Vermögen", "Versorg.", "Sonst1", "Sonst2/BAV"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(d.tabs()->tabText(i), QString::fromUtf8(reiter[i]));
  EXPECT_EQ(d.tabs()->currentIndex(), 6);
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8("BAV / Steuerfreies / Sonstiges"));
  d.tabs()->setCurrentIndex(5);
  EXPECT_EQ(op.Tab(), 5);
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8("geldwerter Vorteil /  abw. SV-Brutto / AG"));
}

TEST(OpDialogQt, EingabenLaufenDurchDieRegelnDesModells) {
  OpTest t(Fall(2010));
  Op& op = t.zeigen(5);
  OpDialog d(op);
  d.show();
  auto* vorteil = Widget<QLineEdit>(d, op.sonst1.GeldVorteil);
  vorteil->selectAll();
  // Typing "12a" into the selected field leaves "12", both in the widget and in the model, so the
  // model's key filter acts on each key that comes through the view.
  QTest::keyClicks(vorteil, "12a");
  EXPECT_EQ(vorteil->text(), QString("12"));
  EXPECT_EQ(op.sonst1.GeldVorteil.text(), "12");

  auto* name = Widget<QLineEdit>(d, op.bav.BenennungAbzug[0]);
  name->clear();
  op.bav.BenennungAbzug[0].setText("");
  // The double quote typed here is stored as a single quote as soon as the key arrives, not only
  // on close.
  QTest::keyClicks(name, "A\"B");
  EXPECT_EQ(op.bav.BenennungAbzug[0].text(), "A'B");

  QTest::mouseClick(Widget<QRadioButton>(d, op.vermoegen.VermLeist[3]), Qt::LeftButton);
  EXPECT_EQ(t.f().VWLGesamt, 30);
  EXPECT_TRUE(Widget<QRadioButton>(d, op.vermoegen.VermLeist[3])->isChecked());

  auto* inso = Widget<QCheckBox>(d, op.sonst1.InsoChk);
  QTest::mouseClick(inso, Qt::LeftButton, {}, QPoint(6, inso->height() / 2));  // on the box itself
  // The caption that the model rewrites on a toggle reaches the widget: with the box ticked in
  // 2010 it names the rate 0,41%.
  EXPECT_EQ(Widget<QCheckBox>(d, op.sonst1.InsoChk)->text(), QString::fromUtf8("(InsoU) U3 0,41%"));

  // Clicking Befehl1 in the view runs the model's close. It unloads the model, accepts the dialog,
  // writes the typed values into the case and recalculates exactly once.
  QTest::mouseClick(Widget<QPushButton>(d, op.Befehl1), Qt::LeftButton);
  EXPECT_TRUE(op.entladen());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(t.f().GeldwerterVorteil, 12);
  EXPECT_EQ(t.f().AbzugName1, "A'B");
  EXPECT_EQ(t.motor.neuberechnungen, 1);
}

}  // namespace
}  // namespace mv::rechner::test
