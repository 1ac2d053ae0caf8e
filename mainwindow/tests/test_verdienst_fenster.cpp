// The Qt view of the main window, offscreen: it shows the model after the
// start, and what a user types and clicks in the real widgets arrives in the
// model (key filters, list choices, leaving a box, menus).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "mainwindow/qt/verdienst_fenster.h"
#include "mainwindow/tests/start_umgebung.h"

namespace mv::mainwindow {
namespace {

class Fenster : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(u.starten());
    u.fakes.dialogs.messages.clear();
    fenster = std::make_unique<qtview::VerdienstFenster>(u.v());
    fenster->show();
    QApplication::setActiveWindow(fenster.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  }
  void TearDown() override { fenster.reset(); }

  template <typename W>
  W* w(const Control& c) {
    auto* widget = qobject_cast<W*>(fenster->widgetFuer(c));
    EXPECT_NE(widget, nullptr);
    return widget;
  }
  std::string text(const Control& c) { return w<QLabel>(c)->text().toStdString(); }
  // Types into a box as a user does: focus, select all, keys.
  void tippen(QWidget* feld, const char* eingabe) {
    feld->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(feld, QString::fromUtf8(eingabe));
  }

  testhilfe::Startumgebung u;
  std::unique_ptr<qtview::VerdienstFenster> fenster;
};

TEST_F(Fenster, ZeigtDasModellNachDemStart) {
  Verdienst& v = u.v();
  EXPECT_EQ(fenster->windowTitle().toStdString(), "ZQ Merovant - Verdienst [neu]");
  EXPECT_EQ(w<QComboBox>(v.JahrCombo)->currentText().toStdString(), "2026");
  EXPECT_EQ(w<QComboBox>(v.MonatCombo)->currentText().toStdString(), "März");
  EXPECT_EQ(w<QComboBox>(v.MonatCombo)->count(), 12);
  EXPECT_EQ(w<QComboBox>(v.Kombi1)->currentText().toStdString(), "Bremen");
  EXPECT_TRUE(w<QRadioButton>(v.Landgruppe[0])->isChecked());
  EXPECT_EQ(w<QComboBox>(v.StatusCash)->currentText().toStdString(), "Arbeiter/Angestellter");
  EXPECT_EQ(w<QComboBox>(v.KVPlusCmb)->count(), 51);
  EXPECT_EQ(text(v.SatzKrankK), "14,6%");
  EXPECT_EQ(text(v.Label18), v.Label18.caption());
  EXPECT_FALSE(v.Label18.caption().empty());
  EXPECT_EQ(w<QCheckBox>(v.PVP)->text().toStdString(), v.PVP.caption());
  EXPECT_TRUE(w<QComboBox>(v.KinderCmb)->isVisible());
  EXPECT_FALSE(w<QLabel>(v.Label28)->isVisible());
  EXPECT_FALSE(w<QLineEdit>(v.GesamtPKPV)->isVisible());
  EXPECT_FALSE(w<QLineEdit>(v.Erstatt)->isEnabled());  // estimated
  EXPECT_EQ(w<QLineEdit>(v.Erstatt)->text().toStdString(), v.Erstatt.text());
  EXPECT_EQ(w<QLineEdit>(v.FaktorTxt)->text().toStdString(), "1,000");
  ASSERT_NE(fenster->aktionFuer(v.mnuende), nullptr);
  EXPECT_EQ(fenster->aktionFuer(v.mnuende)->text().toStdString(), "&Beenden");
  EXPECT_EQ(fenster->aktionFuer(v.mnuende)->shortcut(), QKeySequence(QStringLiteral("Alt+F4")));
  EXPECT_TRUE(fenster->aktionFuer(v.mnuVergr[1])->isChecked());
}

TEST_F(Fenster, EingetippterFallKommtImModellAn) {
  Verdienst& v = u.v();
  const fall::FallZustand& f = u.z.fall;

  // Tax class typed, then the factor box after choosing class 4 from the list.
  tippen(w<QComboBox>(v.Combo1), "3");
  EXPECT_EQ(f.SteuerklasseEingabe, 3);
  QComboBox* klasse = w<QComboBox>(v.Combo1);
  klasse->setFocus();
  QTest::keyClick(klasse, Qt::Key_Down);  // to the next entry of the list, as a choice
  EXPECT_EQ(v.Combo1.listIndex(), 3);
  EXPECT_EQ(f.SteuerklasseEingabe, 4);
  EXPECT_TRUE(w<QLineEdit>(v.FaktorTxt)->isEnabled());
  tippen(w<QLineEdit>(v.FaktorTxt), "0,85");
  EXPECT_DOUBLE_EQ(f.StFaktor, 0.85);

  // The numeric boxes drop what their filter does not let through.
  tippen(w<QLineEdit>(v.GeldWerterV), "12a,5");
  EXPECT_EQ(w<QLineEdit>(v.GeldWerterV)->text().toStdString(), "12,5");
  EXPECT_FLOAT_EQ(f.GeldwerterVorteilEingabe, 12.5f);
  tippen(w<QLineEdit>(v.SonstAbzug), "-3x0");
  EXPECT_EQ(f.SonstigeBeAbzuege, Currency::fromWhole(-30));

  // Add-on rate typed: the display follows.
  tippen(w<QComboBox>(v.KVPlusCmb), "2,5");
  EXPECT_FLOAT_EQ(f.KVZusatzbeitrag, 2.5f);
  EXPECT_FLOAT_EQ(f.KVZusatzbeitragAktuell, 2.5f);
  EXPECT_EQ(text(v.GesamtKKB), "     = 17,10% = AG 8,550% +AN 8,550%");

  // Children chosen from the list: a parent with two children under 25.
  QComboBox* kinder = w<QComboBox>(v.KinderCmb);
  kinder->setFocus();
  QTest::keyClick(kinder, Qt::Key_Down);
  QTest::keyClick(kinder, Qt::Key_Down);
  EXPECT_EQ(v.KinderCmb.text(), "2");
  EXPECT_EQ(f.PVKinderKennung, 3);
  EXPECT_FLOAT_EQ(f.PVZuschlagSatz, -0.25f);

  // Salutation from the list: index and text.
  QComboBox* anrede = w<QComboBox>(v.SexCmb);
  anrede->setFocus();
  QTest::keyClick(anrede, Qt::Key_Up);
  EXPECT_EQ(f.AnredeIndex, 0);
  EXPECT_EQ(f.AnredeText, "Frau");

  // Childless: the children box goes away.
  QTest::mouseClick(w<QCheckBox>(v.PVP), Qt::LeftButton);
  EXPECT_EQ(f.PVZuschlagPflicht[0], 1);
  EXPECT_FALSE(w<QComboBox>(v.KinderCmb)->isVisible());

  // New federal states, then Sachsen from the list by keyboard.
  QTest::mouseClick(w<QRadioButton>(v.Landgruppe[1]), Qt::LeftButton);
  EXPECT_EQ(f.Neuland, 1);
  EXPECT_TRUE(w<QRadioButton>(v.Landgruppe[1])->isChecked());
  EXPECT_FALSE(w<QRadioButton>(v.Landgruppe[0])->isChecked());
  QComboBox* land = w<QComboBox>(v.Kombi1);
  EXPECT_EQ(land->count(), 6);
  land->setFocus();
  QTest::keyClick(land, Qt::Key_Home);
  EXPECT_EQ(f.BundeslandIndex, 0);
  QTest::keyClick(land, Qt::Key_Down);
  QTest::keyClick(land, Qt::Key_Down);
  QTest::keyClick(land, Qt::Key_Down);
  EXPECT_EQ(land->currentText().toStdString(), "Sachsen");
  EXPECT_EQ(f.PVZuschlagPflicht[1], 2);

  // Year by keyboard: 2024 and December show the special calculation.
  QComboBox* jahr = w<QComboBox>(v.JahrCombo);
  jahr->setFocus();
  QTest::keyClick(jahr, Qt::Key_Up);
  QTest::keyClick(jahr, Qt::Key_Up);
  EXPECT_EQ(u.z.regeln.Jahrescode, 124);
  QComboBox* monat = w<QComboBox>(v.MonatCombo);
  monat->setFocus();
  QTest::keyClick(monat, Qt::Key_End);
  EXPECT_EQ(u.z.regeln.RechenMonat, 12);
  EXPECT_TRUE(w<QLabel>(v.Label28)->isVisible());

  tippen(w<QLineEdit>(v.KundenName), "Meyer");
  tippen(w<QLineEdit>(v.KundenVorname), "Eva");
  EXPECT_EQ(f.ANName, "Meyer");
  EXPECT_EQ(f.ANVorname, "Eva");
  EXPECT_TRUE(u.fakes.dialogs.messages.empty());
}

TEST_F(Fenster, SteuerklasseUeber6BehaeltDenFokus) {
  Verdienst& v = u.v();
  QComboBox* klasse = w<QComboBox>(v.Combo1);
  tippen(klasse, "8");
  // Leaving the box: the model refuses and asks for the focus back.
  w<QLineEdit>(v.KundenName)->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(u.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(u.fakes.dialogs.messages[0].title, "Hinweis");
  EXPECT_TRUE(QTest::qWaitFor([klasse] { return klasse->hasFocus(); }, 1000));
  EXPECT_EQ(klasse->currentText().toStdString(), "0");
  EXPECT_EQ(u.z.fall.SteuerklasseEingabe, 0);
}

TEST_F(Fenster, StatuszeileUndZoom) {
  Verdienst& v = u.v();
  QTest::mouseMove(w<QComboBox>(v.KVPlusCmb));
  EXPECT_EQ(text(v.lblStatus), "Zusatzbeitragssatz des AN in der GKV. Nicht in der Liste? Eintippen!");

  const int breite = fenster->flaeche()->width();
  fenster->aktionFuer(v.mnuFenster)->trigger();
  EXPECT_TRUE(v.mnuFenster.checked());
  EXPECT_TRUE(fenster->aktionFuer(v.mnuFenster)->isChecked());
  EXPECT_EQ(fenster->flaeche()->width(), breite * 3 / 2);  // step 1: 6/4
  fenster->aktionFuer(v.mnuVergr[0])->trigger();
  EXPECT_EQ(fenster->flaeche()->width(), breite * 5 / 4);
  EXPECT_TRUE(fenster->aktionFuer(v.mnuVergr[0])->isChecked());
  EXPECT_FALSE(fenster->aktionFuer(v.mnuVergr[1])->isChecked());
  fenster->aktionFuer(v.mnuFenster)->trigger();
  EXPECT_EQ(fenster->flaeche()->width(), breite);
}

}  // namespace
}  // namespace mv::mainwindow
