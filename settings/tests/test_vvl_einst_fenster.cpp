// The settings window's view, offscreen: title, tabs, an edit that runs its
// rule, the module colours, the hints and the two buttons.
#include "settings/qt/vvl_einst_fenster.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <fstream>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "rules/passwort.h"
#include "platform/qt/qt_ports.h"
#include "platform/tests/temp_folder.h"
#include "settings/qt/bildleser_qt.h"
#include "settings/tests/vvl_umgebung.h"

namespace mv::qtview {
namespace {

using settings::testing::VVLUmgebung;

// The file sets only Tagekm=15, so the days box must start at 15; the test then checks that the
// model follows each keystroke, and that a restart reads the saved values back.
TEST(VVLEinstFenster, TitleTabsEditsAndSave) {
  VVLUmgebung u;
  // datei writes the text in Windows-1252 with CR LF line ends. It puts a [Warnungen] section with
  // Warnen=0 in front of the given text.
  u.datei("[Check]\nTagekm=15\n");
  u.starten();
  settings::VVLEinst m(u.z, u.ports.ports(), u.bilder, u.orte);
  m.Laden();
  VVLEinstFenster w(m, "ZQ Merovant");
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("ZQ Merovant - Einstellungen"));
  QTabWidget* t = w.registerkarten();
  // The test relies on six tabs: index 1 holds the footer box, 2 the capital box, 4 the logo and 5
  // the module boxes.
  ASSERT_EQ(t->count(), 6);
  EXPECT_EQ(t->tabText(3), QStringLiteral("AG/AN-Angaben"));
  EXPECT_EQ(t->currentIndex(), 0);

  auto* tage = w.findChild<QLineEdit*>(QStringLiteral("PauschTageTxt"));
  ASSERT_NE(tage, nullptr);
  EXPECT_EQ(tage->text(), QStringLiteral("15"));
  // selectAll makes the typed text replace the old value instead of being added to it.
  tage->selectAll();
  QTest::keyClicks(tage, QStringLiteral("22"));
  // The model field already holds "22" before any save, so edits pass straight into m.f.
  EXPECT_EQ(m.f.PauschTageTxt, "22");

  // A rule's correction shows in the box.
  auto* rente = w.findChild<QLineEdit*>(QStringLiteral("BAVRenProz"));
  rente->selectAll();
  // The value 7 is above the range, so the box ends up showing the upper bound 5,5, written with a
  // decimal comma. The fake dialog port records exactly one message instead of showing it.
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
  // The module is stored in ModulChk at index settings::Handy, as 1 for ticked.
  EXPECT_EQ(m.f.ModulChk[settings::Handy], 1);
  // The colour is checked as a substring of the style sheet. If the colour were written another
  // way, such as in hex, this check would fail.
  EXPECT_TRUE(handy->styleSheet().contains(QStringLiteral("192,255,192")));

  // Hints: the logo button writes its hint, the picture empties the line.
  t->setCurrentIndex(4);
  auto* status = w.findChild<QLabel*>(QStringLiteral("lblStatus"));
  // A plain Enter event is sent instead of moving the mouse; the hint line reacts to it.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(w.findChild<QPushButton*>(QStringLiteral("Command5")), &enter);
  // Only the first 16 characters of the hint are compared, so the rest of its wording can change
  // without breaking this check.
  EXPECT_EQ(status->text().left(16), QStringLiteral("Wählen Sie ein L"));
  QApplication::sendEvent(w.findChild<QLabel*>(QStringLiteral("Image1")), &enter);
  EXPECT_EQ(status->text(), QString());

  // Command1_0 saves and closes the window; a successful save makes the dialog return Accepted.
  w.findChild<QPushButton*>(QStringLiteral("Command1_0"))->click();
  EXPECT_TRUE(m.geschlossen());
  EXPECT_EQ(w.result(), QDialog::Accepted);
  // Restarting rebuilds the state from the file on disk, so the next three checks prove what was
  // written and not what is held in memory.
  u.starten();
  EXPECT_EQ(u.z.einstellungen.Tagekm, 22);
  EXPECT_EQ(u.z.einstellungen.HandyZus, 1);
  EXPECT_FLOAT_EQ(u.z.einstellungen.BAVRenteProz, 5.5f);
}

// The window over a fresh settings file, shown.
struct OffenesFenster {
  VVLUmgebung u;
  std::unique_ptr<settings::VVLEinst> m;
  // Members are destroyed in reverse order, so the window goes first, then the model, then the
  // environment both were built from.
  std::unique_ptr<VVLEinstFenster> w;
  OffenesFenster() {
    // No datei call is made here, so no settings file exists at first.
    u.starten();
    m = std::make_unique<settings::VVLEinst>(u.z, u.ports.ports(), u.bilder, u.orte);
    m->Laden();
    w = std::make_unique<VVLEinstFenster>(*m, "ZQ Merovant");
    // Built in the body because starten must run before the model is made.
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
  // The rfind with position 0 checks that the message starts with the footer field's label.
  EXPECT_EQ(u.ports.dialogs.messages[0].text.rfind("Bitte geben Sie bei „Abstand der Fußzeile", 0), 0u);
  w.findChild<QPushButton*>(QStringLiteral("Command1_1"))->click();
  EXPECT_TRUE(m.geschlossen());
  // Cancel closes without writing, so the settings file is still absent.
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
  // Both boxes must hide what is typed.
  EXPECT_EQ(erste->echoMode(), QLineEdit::Password);
  EXPECT_EQ(zweite->echoMode(), QLineEdit::Password);

  QTest::keyClicks(erste, QStringLiteral("Sommer26"));
  QTest::keyClicks(zweite, QStringLiteral("Sommer62"));
  w.findChild<QPushButton*>(QStringLiteral("Command1_0"))->click();
  EXPECT_FALSE(m.geschlossen());
  EXPECT_TRUE(erste->text().isEmpty());
  EXPECT_TRUE(zweite->text().isEmpty());
  // A mismatch refuses the save with exactly one message.
  ASSERT_EQ(u.ports.dialogs.messages.size(), 1u);

  QTest::keyClicks(erste, QStringLiteral("Sommer26"));
  QTest::keyClicks(zweite, QStringLiteral("Sommer26"));
  w.findChild<QPushButton*>(QStringLiteral("Command1_0"))->click();
  EXPECT_TRUE(m.geschlossen());
  // The test checks the stored value with StartpasswortPasst and the standard key instead of
  // comparing it with the typed text.
  const std::string gespeichert = IniFile::load(u.ini()).read("Passwort", "Pass", "", MaxChars{255});
  EXPECT_TRUE(rules::StartpasswortPasst("Sommer26", gespeichert, rules::VerschleierSchluessel::Standard()));
}

// A footer distance beyond the page is refused with the field's message,
// whatever tab is open: the window shows the field's tab with the field in
// focus. The largest distance that still prints is taken.
TEST(VVLEinstFenster, FussabstandNurAufDerSeiteUndDasFeldWirdGezeigt) {
  VVLUmgebung u;
  u.starten();
  settings::VVLEinst m(u.z, u.ports.ports(), u.bilder, u.orte);
  m.Laden();
  VVLEinstFenster w(m, "ZQ Merovant");
  w.show();
  QTabWidget* t = w.registerkarten();
  // Opens the field's tab and types over the field's text.
  const auto tippen = [&](int karte, const char* feld, const char* text) {
    t->setCurrentIndex(karte);
    auto* box = w.findChild<QLineEdit*>(QString::fromUtf8(feld));
    // A null is returned so that the caller's ASSERT_NE reports the missing box instead of
    // crashing inside the lambda.
    if (box == nullptr) return box;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(text));
    return box;
  };
  // 900 lies outside the allowed 0 to 280.
  QLineEdit* fuss = tippen(1, "FussabTxt", "900");
  ASSERT_NE(fuss, nullptr);
  // Tab 0 is opened and the button given focus, so the checks below show that the window itself
  // moves to tab 1 and the field.
  t->setCurrentIndex(0);
  auto* schliessen = w.findChild<QPushButton*>(QStringLiteral("Command1_0"));
  schliessen->setFocus();
  QTest::mouseClick(schliessen, Qt::LeftButton);
  EXPECT_FALSE(m.geschlossen());
  ASSERT_EQ(u.ports.dialogs.messages.size(), 1u);
  EXPECT_EQ(u.ports.dialogs.messages[0].text,
            "Bitte geben Sie bei „Abstand der Fußzeile im Druckbereich von oben“ einen Wert von 0 bis 280 ein!");
  EXPECT_EQ(t->currentIndex(), 1);
  EXPECT_EQ(w.focusWidget(), fuss);
  // The refused text is selected, so the next typing replaces it: at 183, "280" overwrites "900".
  EXPECT_EQ(fuss->selectedText(), QStringLiteral("900"));

  // A refused box on another tab, the footer right again.
  QTest::keyClicks(fuss, QStringLiteral("280"));
  // "viel" is no number, and its box sits on tab 2 while tab 5 is open at the click.
  QLineEdit* kapital = tippen(2, "BAVproTxt", "viel");
  ASSERT_NE(kapital, nullptr);
  t->setCurrentIndex(5);
  QTest::mouseClick(schliessen, Qt::LeftButton);
  ASSERT_EQ(u.ports.dialogs.messages.size(), 2u);
  EXPECT_EQ(u.ports.dialogs.messages[1].text, "Bitte geben Sie bei „Kapitalbildung“ eine gültige Zahl ein!");
  EXPECT_EQ(t->currentIndex(), 2);
  EXPECT_EQ(w.focusWidget(), kapital);

  // This relies on "viel" being selected again after the refusal. Otherwise the box would read
  // "viel3" and the save would be refused again.
  QTest::keyClicks(kapital, QStringLiteral("3"));
  QTest::mouseClick(schliessen, Qt::LeftButton);
  // On failure the last message shows why the save was refused.
  EXPECT_TRUE(m.geschlossen()) << u.ports.dialogs.messages.back().text;
  // There is no restart here, so this reads the shared state the model was given, with 280 as the
  // largest value taken.
  EXPECT_EQ(u.z.einstellungen.Fussabstand, 280);
}

// The logo button offers PNG and SVG beside JPEG and bitmap, each filter
// naming its patterns once, and takes a PNG and an SVG logo with the
// toolkit's own reader.
TEST(VVLEinstFenster, LogoAlsPngOderSvg) {
  VVLUmgebung u;
  u.starten();
  // The real reader is used instead of FesteBilder, so the pictures written to disk are really
  // measured.
  QtBildleser leser;
  settings::VVLEinst m(u.z, u.ports.ports(), leser, u.orte);
  m.Laden();
  VVLEinstFenster w(m, "ZQ Merovant");
  w.show();
  w.registerkarten()->setCurrentIndex(4);

  mv::testing::TempFolder ordner;
  const std::string png = (ordner / "logo.png").string();
  // An 80 by 20 picture gives the ratio 20/80 = 0.25; the 40 by 40 SVG gives 1.0.
  QImage bild(80, 20, QImage::Format_RGB32);
  bild.fill(Qt::darkBlue);
  ASSERT_TRUE(bild.save(QString::fromStdString(png)));
  const std::string svg = (ordner / "logo.svg").string();
  std::ofstream(svg) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\">"
                        "<rect width=\"40\" height=\"40\" fill=\"red\"/></svg>";

  // The fake file dialog answers in order: the first click gets the PNG, the second the SVG.
  u.ports.files.answers = {png, svg};
  auto* waehlen = w.findChild<QPushButton*>(QStringLiteral("Command5"));
  ASSERT_NE(waehlen, nullptr);
  QTest::mouseClick(waehlen, Qt::LeftButton);
  EXPECT_TRUE(u.ports.dialogs.messages.empty()) << u.ports.dialogs.messages.front().text;
  EXPECT_EQ(m.f.Label27, png);
  EXPECT_FLOAT_EQ(m.LogoSeitenverhaeltnis, 0.25f);

  ASSERT_EQ(u.ports.files.calls.size(), 1u);
  // The filter the model asked for is turned into Qt's name filter strings.
  const QStringList filter = toQtNameFilters(u.ports.files.calls[0].request.filter);
  const bool svgLesbar = leser.liestSvg();
  QStringList erwartet{"Bilddateien (*.png *.jpg *.jpeg *.bmp)", "PNG-Dateien (*.png)", "JPEG-Dateien (*.jpg *.jpeg)",
                       "Bitmap-Dateien (*.bmp)"};
  // The expected list depends on SVG support, so the filter check still runs before the assertion
  // at 240 stops a run without SVG support.
  if (svgLesbar) {
    erwartet[0] = "Bilddateien (*.png *.jpg *.jpeg *.bmp *.svg)";
    erwartet << "SVG-Dateien (*.svg)";
  }
  EXPECT_EQ(filter, erwartet);

  ASSERT_TRUE(svgLesbar) << "the toolkit here reads no SVG (image format plugin missing)";
  QTest::mouseClick(waehlen, Qt::LeftButton);
  EXPECT_TRUE(u.ports.dialogs.messages.empty()) << u.ports.dialogs.messages.front().text;
  EXPECT_EQ(m.f.Label27, svg);
  EXPECT_FLOAT_EQ(m.LogoSeitenverhaeltnis, 1.0f);
}

}  // namespace
}  // namespace mv::qtview
