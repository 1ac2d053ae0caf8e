// The main window's commands in the Qt view, offscreen: the menus with their
// captions and keys, the close question of the title bar's close, the status
// line that opens the about box, leaving the VWL share box; the pocket
// calculator's window and the about box's dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "mainwindow/qt/info_dialog.h"
#include "mainwindow/qt/taschenrechner_fenster.h"
#include "mainwindow/qt/verdienst_fenster.h"
#include "mainwindow/tests/start_umgebung.h"

namespace mv::mainwindow {
namespace {

// Records the request for the about box instead of opening it, so a test can check the call.
struct ProtokollUmgebung : VerdienstUmgebung {
  std::vector<std::string> aufrufe;
  void UeberZeigen() override { aufrufe.push_back("Ueber"); }
};

class BefehleFenster : public ::testing::Test {
 protected:
  // Starts the program, counts each Programmende and drops the messages from the start, so every
  // test counts from zero. It then shows the view and waits until the view is active, since
  // activation reaches the model.
  void SetUp() override {
    ASSERT_TRUE(u.starten());
    u.v().setUmgebung(umgebung);
    u.v().Entladeliste.Programmende = [this] { ++programmende; };
    u.fakes.dialogs.messages.clear();
    fenster = std::make_unique<qtview::VerdienstFenster>(u.v());
    fenster->show();
    QApplication::setActiveWindow(fenster.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  }
  // The view goes first, because the model inside u must outlive it.
  void TearDown() override { fenster.reset(); }

  // Matches the top-level caption including its "&". An unknown title fails the test and returns
  // null.
  QMenu* menue(const char* titel) {
    for (QAction* a : fenster->menuBar()->actions()) {
      if (a->text() == QString::fromUtf8(titel)) return a->menu();
    }
    ADD_FAILURE() << "no menu " << titel;
    return nullptr;
  }

  // Types over a box's whole text as a user does.
  QLineEdit* ueberschreiben(const Control& feld, const char* text) {
    auto* box = qobject_cast<QLineEdit*>(fenster->widgetFuer(feld));
    box->setFocus();
    // Ctrl+A selects the whole text, so the typed characters replace it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::fromUtf8(text));
    return box;
  }

  // The close of the title bar or Alt+F4 as the desktop's window reaches the
  // widget (a close from the toolkit's own window, not from code).
  void desktopSchliesst() {
    QCloseEvent schliessen;
    // The event goes to the QWindow behind the widget, not to the widget itself, which is the path
    // the view treats as a desktop close.
    QCoreApplication::sendEvent(fenster->windowHandle(), &schliessen);
  }

  // Declaration order also destroys fenster before u.
  testhilfe::Startumgebung u;
  ProtokollUmgebung umgebung;
  int programmende = 0;
  std::unique_ptr<qtview::VerdienstFenster> fenster;
};

TEST_F(BefehleFenster, MenuesMitBeschriftungenUndTasten) {
  struct Eintrag {
    const char* text;  // "-" = separator
    const char* taste;
  };
  const std::vector<Eintrag> info{{"&Einstellungen", "Ctrl+E"},
                                  {"-", ""},
                                  {"&Kurzeinführung (PDF)", "Ctrl+K"},
                                  {"-", ""},
                                  {"...&über", "Ctrl+I"}};
  QMenu* m = menue("&Info");
  ASSERT_NE(m, nullptr);
  const QList<QAction*> aktionen = m->actions();
  // The count is checked first, so indexing the actions below stays in range.
  ASSERT_EQ(static_cast<std::size_t>(aktionen.size()), info.size());
  for (std::size_t i = 0; i < info.size(); ++i) {
    SCOPED_TRACE(info[i].text);
    QAction* a = aktionen[static_cast<qsizetype>(i)];
    if (std::string(info[i].text) == "-") {
      EXPECT_TRUE(a->isSeparator());
      continue;
    }
    EXPECT_EQ(a->text().toStdString(), info[i].text);
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromUtf8(info[i].taste)));
  }
  // Beenden is found through its model entry and must be the last action of the Datei menu.
  QAction* beenden = fenster->aktionFuer(u.v().mnuende);
  EXPECT_EQ(beenden->text().toStdString(), "&Beenden");
  EXPECT_EQ(beenden->shortcut(), QKeySequence(QStringLiteral("Alt+F4")));
  EXPECT_EQ(menue("&Datei")->actions().last(), beenden);
}

TEST_F(BefehleFenster, SchliessfeldFragtVorDemEnde) {
  int calculator = 0;
  // Counts whether closing reaches the unload entry registered for the calculator.
  u.v().Entladeliste.Anmelden(Entladeplatz::Calculator, [&] { ++calculator; });

  // The desktop's close (title bar, Alt+F4); Enter on the question keeps the program.
  desktopSchliesst();
  // Exactly one question. The window stays open, and neither Programmende nor the calculator's
  // unload has run.
  ASSERT_EQ(u.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(u.fakes.dialogs.messages[0].text, "Möchten Sie das Programm beenden?");
  EXPECT_TRUE(fenster->isVisible());
  EXPECT_EQ(programmende, 0);
  EXPECT_EQ(calculator, 0);

  // With Yes queued, the second close asks again, hides the window, unloads the model, and runs
  // the calculator entry and Programmende once each.
  u.fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  desktopSchliesst();
  EXPECT_EQ(u.fakes.dialogs.messages.size(), 2u);
  EXPECT_FALSE(fenster->isVisible());
  EXPECT_TRUE(u.v().entladen());
  EXPECT_EQ(calculator, 1);
  EXPECT_EQ(programmende, 1);
}

TEST_F(BefehleFenster, SchliessenAusDemProgrammFragtNicht) {
  // A close from code ends the program without any question.
  fenster->close();
  EXPECT_TRUE(u.fakes.dialogs.messages.empty());
  EXPECT_TRUE(u.v().entladen());
  EXPECT_EQ(programmende, 1);
}

TEST_F(BefehleFenster, BeendenImMenueFragtEinmal) {
  // The menu command and the close that follows together produce a single question.
  u.fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  fenster->aktionFuer(u.v().mnuende)->trigger();
  EXPECT_EQ(u.fakes.dialogs.messages.size(), 1u);
  EXPECT_FALSE(fenster->isVisible());
  EXPECT_EQ(programmende, 1);
}

TEST_F(BefehleFenster, StatuszeileOeffnetDieInfoUndZeigtDieVersion) {
  auto* status = qobject_cast<QLabel*>(fenster->widgetFuer(u.v().lblStatus));
  ASSERT_NE(status, nullptr);
  // Hovering sets the status line to the version text.
  QTest::mouseMove(status);
  EXPECT_EQ(status->text().toStdString(), Versionsanzeige(AktuelleProgrammversion()));
  // A click asks the environment for the about box once, and the model sets RueckkehrFenster to 1.
  QTest::mouseClick(status, Qt::LeftButton);
  EXPECT_EQ(umgebung.aufrufe, std::vector<std::string>{"Ueber"});
  EXPECT_EQ(u.z.programm.RueckkehrFenster, 1);
}

TEST_F(BefehleFenster, AktivierungSetztDenTitel) {
  u.z.programm.FensterDateiText = "[fall.kvr]";
  // Activating another window first makes the return to the main window a fresh activation, which
  // sets the title from FensterDateiText.
  QWidget anderes;
  anderes.show();
  QApplication::setActiveWindow(&anderes);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
  QApplication::setActiveWindow(fenster.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  EXPECT_EQ(fenster->windowTitle().toStdString(), "ZQ Merovant - Verdienst [fall.kvr]");
}

TEST_F(BefehleFenster, VWLAnteilBehaeltBeimVerlassenDenFokus) {
  // A share of 50 against a total of 40 is refused when focus leaves by Tab. This gives one
  // "Achtung!" message, and the share box gets the focus back.
  ueberschreiben(u.v().VWLgesamtTxT, "40");
  QLineEdit* anteil = ueberschreiben(u.v().VWLAGTxT, "50");
  fenster->widgetFuer(u.v().Text4)->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(u.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(u.fakes.dialogs.messages[0].title, "Achtung!");
  // The check waits up to a second rather than testing at once.
  EXPECT_TRUE(QTest::qWaitFor([anteil] { return anteil->hasFocus(); }, 1000));
}

TEST_F(BefehleFenster, EntgeltImFensterMitRoterAnzeige) {
  // 2000 − 2500 shows as "-500,00" in red, and the button Command1[1] is disabled.
  ueberschreiben(u.v().BruVer, "2000");
  ueberschreiben(u.v().TarifWertTxt, "2500");
  auto* nichtTarif = qobject_cast<QLineEdit*>(fenster->widgetFuer(u.v().NichtTarifTxt));
  EXPECT_EQ(nichtTarif->text().toStdString(), "-500,00");
  EXPECT_EQ(nichtTarif->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_FALSE(fenster->widgetFuer(u.v().Command1[1])->isEnabled());
}

// --- Pocket calculator ---------------------------------------------------------------------

class TaschenrechnerFenster : public ::testing::Test {
 protected:
  // Opens the calculator's window through its manager, as the menu does.
  qtview::TaschenrechnerFenster* oeffnen() {
    // Zeigen opens the window, and a null window or one that is never exposed fails the test.
    verwaltung.Zeigen();
    qtview::TaschenrechnerFenster* f = verwaltung.fenster();
    if (f == nullptr || !QTest::qWaitForWindowExposed(f)) ADD_FAILURE() << "the calculator's window did not open";
    return f;
  }

  FakePorts fakes;
  fall::ProgrammZustand p;
  fall::Einstellungen e;
  Fensterverzeichnis verzeichnis;
  qtview::TaschenrechnerVerwaltung verwaltung{p, e, fakes.ports(), verzeichnis};
};

TEST_F(TaschenrechnerFenster, OeffnenRechnenWiederholenSchliessen) {
  // Both places at -1000 make this the first opening.
  p.RechnerPosOben = -1000;
  p.RechnerPosLinks = -1000;
  qtview::TaschenrechnerFenster* f = oeffnen();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle().toStdString(), " ZQ Mini-Rechner");
  EXPECT_TRUE(verzeichnis.angemeldet(Entladeplatz::Calculator));
  Taschenrechner& m = f->modell();
  // Clicking 5, +, 3 and = goes through the buttons' widgets, so this checks the binding from
  // widget to handler.
  for (CommandButton* k : {&m.Number[5], &m.Operator[1], &m.Number[3], &m.Operator[4]}) {
    QTest::mouseClick(qobject_cast<QPushButton*>(f->widgetFuer(*k)), Qt::LeftButton);
  }
  auto* anzeige = qobject_cast<QLineEdit*>(f->widgetFuer(m.Readout));
  EXPECT_EQ(anzeige->text().toStdString(), "8");
  EXPECT_TRUE(anzeige->isReadOnly());
  EXPECT_EQ(f->kopieren()->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
  f->kopieren()->trigger();
  EXPECT_EQ(fakes.clipboard.currentText, "8");

  // A second opening brings the same window with its readout.
  verwaltung.Zeigen();
  EXPECT_EQ(verwaltung.fenster(), f);
  EXPECT_EQ(anzeige->text().toStdString(), "8");

  QPointer<qtview::TaschenrechnerFenster> weg(f);
  // The close button unloads the model and deletes the window, which the QPointer sees as null. It
  // also removes the calculator's registration.
  QTest::mouseClick(qobject_cast<QPushButton*>(f->widgetFuer(m.Schliessen)), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return weg.isNull(); }, 1000));
  EXPECT_FALSE(verzeichnis.angemeldet(Entladeplatz::Calculator));
  EXPECT_NE(p.RechnerPosLinks, -1000) << "the place is remembered";
}

// The keyboard works the calculator as its buttons do: digits, the decimal
// point, operators, Enter for the result, Escape to clear.
TEST_F(TaschenrechnerFenster, RechnetMitDerTastatur) {
  qtview::TaschenrechnerFenster* f = oeffnen();
  ASSERT_NE(f, nullptr);
  auto* anzeige = qobject_cast<QLineEdit*>(f->widgetFuer(f->modell().Readout));
  struct Fall {
    const char* tasten;
    int schluss;  // the key after the characters
    const char* anzeige;
  };
  // Comma and point both enter the separator, "*" and "x" both multiply, and Return, Enter or "="
  // computes. Escape resets the readout to "0,".
  const Fall faelle[] = {
      {"12+30", Qt::Key_Return, "42"},
      {"7*6", Qt::Key_Enter, "42"},
      {"2,5x4", Qt::Key_Return, "10"},
      {"1.5-0,5", Qt::Key_Return, "1"},
      {"9/3=", 0, "3"},
      {"200+5%", Qt::Key_Return, "10"},
      {"123", Qt::Key_Escape, "0,"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.tasten);
    // Escape first, so each case starts from the start state.
    QTest::keyClick(f, Qt::Key_Escape);
    QTest::keyClicks(f, QString::fromUtf8(fall.tasten));
    if (fall.schluss != 0) QTest::keyClick(f, static_cast<Qt::Key>(fall.schluss));
    EXPECT_EQ(anzeige->text().toStdString(), fall.anzeige);
  }
}

// --- About box -------------------------------------------------------------------------------

TEST(InfoDialog, ZeigtNameUndVersionUndSchliesst) {
  FakePorts fakes;
  fall::ProgrammZustand p;
  p.ProduktName = "ZQ Merovant";
  p.RueckkehrFenster = 1;
  std::vector<int> gezeigt;
  // The callback receives the window to return to, and {2, 0, 7} is shown as "Version 2.0.007".
  InfoFenster modell(p, fakes.ports(), [&](int fenster) { gezeigt.push_back(fenster); }, {2, 0, 7});
  qtview::InfoDialog dialog(modell, qtview::VerdienstFenster::programmsymbol());
  modell.Form_Load();
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.windowTitle().toStdString(), "...über");
  EXPECT_EQ(qobject_cast<QLabel*>(dialog.widgetFuer(modell.Label1))->text().toStdString(), "ZQ Merovant");
  EXPECT_EQ(qobject_cast<QLabel*>(dialog.widgetFuer(modell.Label3))->text().toStdString(), "Version 2.0.007");
  auto* schliessen = qobject_cast<QPushButton*>(dialog.widgetFuer(modell.Command1));
  EXPECT_EQ(schliessen->text().toStdString(), "&Schließen");
  // Closing unloads the model, hides the dialog and passes RueckkehrFenster, here 1, to the
  // callback.
  QTest::mouseClick(schliessen, Qt::LeftButton);
  EXPECT_TRUE(modell.entladen());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(gezeigt, std::vector<int>{1});
}

}  // namespace
}  // namespace mv::mainwindow
