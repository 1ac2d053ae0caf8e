// The settings window's view, offscreen: title, tabs, an edit that runs its
// rule, the module colours, the hints and the two buttons.
#include "settings/qt/vvl_einst_fenster.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "rules/passwort.h"
#include "settings/tests/vvl_umgebung.h"

namespace mv::qtview {
namespace {

using settings::testing::VVLUmgebung;

TEST(VVLEinstFenster, TitleTabsEditsAndSave) {
  VVLUmgebung u;
  u.datei("[Check]\nTagekm=15\n");
  u.starten();
  settings::VVLEinst m(u.z, u.ports.ports(), u.bilder, u.orte);
  m.Laden();
  VVLEinstFenster w(m, "ZQ Merovant");
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("ZQ Merovant - Einstellungen"));
  QTabWidget* t = w.registerkarten();
  ASSERT_EQ(t->count(), 6);
  EXPECT_EQ(t->tabText(3), QStringLiteral("AG/AN-Angaben"));
  EXPECT_EQ(t->currentIndex(), 0);

  auto* tage = w.findChild<QLineEdit*>(QStringLiteral("PauschTageTxt"));
  ASSERT_NE(tage, nullptr);
  EXPECT_EQ(tage->text(), QStringLiteral("15"));
  tage->selectAll();
  QTest::keyClicks(tage, QStringLiteral("22"));
  EXPECT_EQ(m.f.PauschTageTxt, "22");

  // A rule's correction shows in the box.
  auto* rente = w.findChild<QLineEdit*>(QStringLiteral("BAVRenProz"));
  rente->selectAll();
  QTest::keyClicks(rente, QStringLiteral("7"));
  EXPECT_EQ(rente->text(), QStringLiteral("5,5"));
  ASSERT_EQ(u.ports.dialogs.messages.size(), 1u);
  EXPECT_EQ(u.ports.dialogs.messages[0].text, "Zinssatz muss zwischen 2% und 5,5% liegen!");

  // Ticking a module box turns it light green at once.
  t->setCurrentIndex(5);
  auto* handy = w.findChild<QCheckBox*>(QStringLiteral("HandyZChk"));
  ASSERT_NE(handy, nullptr);
  EXPECT_EQ(handy->text(), QStringLiteral("Private Handykosten"));
  handy->click();
  EXPECT_EQ(m.f.ModulChk[settings::Handy], 1);
  EXPECT_TRUE(handy->styleSheet().contains(QStringLiteral("192,255,192")));

  // Hints: the logo button writes its hint, the picture empties the line.
  t->setCurrentIndex(4);
  auto* status = w.findChild<QLabel*>(QStringLiteral("lblStatus"));
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(w.findChild<QPushButton*>(QStringLiteral("Command5")), &enter);
  EXPECT_EQ(status->text().left(16), QStringLiteral("Wählen Sie ein L"));
  QApplication::sendEvent(w.findChild<QLabel*>(QStringLiteral("Image1")), &enter);
  EXPECT_EQ(status->text(), QString());

  w.findChild<QPushButton*>(QStringLiteral("Command1_0"))->click();
  EXPECT_TRUE(m.geschlossen());
  EXPECT_EQ(w.result(), QDialog::Accepted);
  u.starten();
  EXPECT_EQ(u.z.einstellungen.Tagekm, 22);
  EXPECT_EQ(u.z.einstellungen.HandyZus, 1);
  EXPECT_FLOAT_EQ(u.z.einstellungen.BAVRenteProz, 5.5f);
}

// The window over a fresh settings file, shown.
struct OffenesFenster {
  VVLUmgebung u;
  std::unique_ptr<settings::VVLEinst> m;
  std::unique_ptr<VVLEinstFenster> w;
  OffenesFenster() {
    u.starten();
    m = std::make_unique<settings::VVLEinst>(u.z, u.ports.ports(), u.bilder, u.orte);
    m->Laden();
    w = std::make_unique<VVLEinstFenster>(*m, "ZQ Merovant");
    w->show();
  }
};

TEST(VVLEinstFenster, RefusedSaveKeepsTheWindowOpenCancelWritesNothing) {
  OffenesFenster o;
  VVLUmgebung& u = o.u;
  settings::VVLEinst& m = *o.m;
  VVLEinstFenster& w = *o.w;
  auto* fuss = w.findChild<QLineEdit*>(QStringLiteral("FussabTxt"));
  fuss->selectAll();
  QTest::keyClicks(fuss, QStringLiteral("abc"));
  w.findChild<QPushButton*>(QStringLiteral("Command1_0"))->click();
  EXPECT_FALSE(m.geschlossen());
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(u.ports.dialogs.messages.size(), 1u);
  EXPECT_EQ(u.ports.dialogs.messages[0].text.rfind("Bitte geben Sie bei „Abstand der Fußzeile", 0), 0u);
  w.findChild<QPushButton*>(QStringLiteral("Command1_1"))->click();
  EXPECT_TRUE(m.geschlossen());
  EXPECT_FALSE(std::filesystem::exists(u.ini()));
}

// The new start password is typed into two hidden boxes; a mismatch keeps
// the window open with both boxes emptied, a match is saved.
TEST(VVLEinstFenster, NewStartPasswordIsTypedTwiceHidden) {
  OffenesFenster o;
  VVLUmgebung& u = o.u;
  settings::VVLEinst& m = *o.m;
  VVLEinstFenster& w = *o.w;
  auto* erste = w.findChild<QLineEdit*>(QStringLiteral("Startpasswort"));
  auto* zweite = w.findChild<QLineEdit*>(QStringLiteral("StartpasswortWiederholung"));
  ASSERT_NE(erste, nullptr);
  ASSERT_NE(zweite, nullptr);
  EXPECT_EQ(erste->echoMode(), QLineEdit::Password);
  EXPECT_EQ(zweite->echoMode(), QLineEdit::Password);

  QTest::keyClicks(erste, QStringLiteral("Sommer26"));
  QTest::keyClicks(zweite, QStringLiteral("Sommer62"));
  w.findChild<QPushButton*>(QStringLiteral("Command1_0"))->click();
  EXPECT_FALSE(m.geschlossen());
  EXPECT_TRUE(erste->text().isEmpty());
  EXPECT_TRUE(zweite->text().isEmpty());
  ASSERT_EQ(u.ports.dialogs.messages.size(), 1u);

  QTest::keyClicks(erste, QStringLiteral("Sommer26"));
  QTest::keyClicks(zweite, QStringLiteral("Sommer26"));
  w.findChild<QPushButton*>(QStringLiteral("Command1_0"))->click();
  EXPECT_TRUE(m.geschlossen());
  const std::string gespeichert = IniFile::load(u.ini()).read("Passwort", "Pass", "", MaxChars{255});
  EXPECT_TRUE(rules::StartpasswortPasst("Sommer26", gespeichert, rules::VerschleierSchluessel::Standard()));
}

}  // namespace
}  // namespace mv::qtview
