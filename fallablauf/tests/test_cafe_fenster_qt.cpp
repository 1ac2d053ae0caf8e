// The Qt view of the benefit-module window, offscreen: the main road from the
// main window's hand-over button into `cafe`, the tabs and captions, typing
// into the real widgets, the close box. Pictures of every tab come from the
// tool cafe_screenshot (tests/cafe_bildschirmfotos.cpp).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "fallablauf/fenster_zugaenge.h"
#include "fallablauf/tests/beispiel_uebergabe.h"
#include "mainwindow/qt/verdienst_fenster.h"
#include "mainwindow/tests/start_umgebung.h"
#include "mainwindow/uebergabe.h"
#include "modules/qt/cafe_fenster.h"
#include "modules/tests/cafe_umgebung.h"

namespace mv::modules {
namespace {

class HauptwegFenster : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(s.starten());
    auto& v = s.v();
    hauptfenster = std::make_unique<qtview::VerdienstFenster>(v);
    hauptfensterZugang = std::make_unique<fallablauf::VerdienstHauptfenster>(v);
    cafe = std::make_unique<Cafe>(s.z, b, s.fakes.ports(), umgebung, rechner, CafeOrte{}, hauptfensterZugang.get());
    zugang = std::make_unique<fallablauf::CafeBausteinfenster>(*cafe);
    mainwindow::UebergabeBinden(v, *zugang);
    fenster = std::make_unique<qtview::CafeFenster>(*cafe);
    hauptfenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hauptfenster.get()));
    s.fakes.dialogs.messages.clear();
  }
  void TearDown() override {
    fenster.reset();
    hauptfenster.reset();
  }

  // Fills the main window as a user would and presses the hand-over button.
  void uebergeben() {
    auto& v = s.v();
    auto& f = s.z.fall;
    mv::testing::BeispielEintragen(v, f);
    auto* knopf = qobject_cast<QAbstractButton*>(hauptfenster->widgetFuer(v.Command1[1]));
    ASSERT_NE(knopf, nullptr);
    QTest::mouseClick(knopf, Qt::LeftButton);
  }

  template <typename W>
  W* w(const Control& c) {
    auto* widget = qobject_cast<W*>(fenster->widgetFuer(c));
    EXPECT_NE(widget, nullptr);
    return widget;
  }

  mainwindow::testhilfe::Startumgebung s;
  fall::BausteinZustand b;
  testhilfe::ProtokollRechner rechner;
  testhilfe::ProtokollUmgebung umgebung;
  std::unique_ptr<qtview::VerdienstFenster> hauptfenster;
  std::unique_ptr<fallablauf::VerdienstHauptfenster> hauptfensterZugang;
  std::unique_ptr<Cafe> cafe;
  std::unique_ptr<fallablauf::CafeBausteinfenster> zugang;
  std::unique_ptr<qtview::CafeFenster> fenster;
};

TEST_F(HauptwegFenster, HandOverButtonLeadsIntoTheBenefitWindowWithTheCase) {
  uebergeben();
  EXPECT_TRUE(s.fakes.dialogs.messages.empty());
  EXPECT_TRUE(fenster->isVisible());
  EXPECT_FALSE(hauptfenster->isVisible());
  EXPECT_EQ(fenster->windowTitle().toStdString(), "ZQ Merovant - Entgeltumwandlung [neu]");
  EXPECT_EQ(w<QLabel>(cafe->Label12)->text().toStdString(), "Beraten wird:  Herr Erika Mustermann");
  EXPECT_EQ(w<QLineEdit>(cafe->Text1)->text().toStdString(), "40");
  EXPECT_EQ(w<QLineEdit>(cafe->Text4)->text().toStdString(), "14");
  EXPECT_EQ(w<QComboBox>(cafe->Combo3)->currentText().toStdString(), "neue BAV auswählen!");

  auto* reiter = fenster->reiter();
  ASSERT_EQ(reiter->count(), 4);
  EXPECT_EQ(reiter->tabText(0).toStdString(), "  B&AV");
  EXPECT_EQ(reiter->tabText(3).toStdString(), "    b&KV");
  EXPECT_EQ(reiter->currentIndex(), 1);
  EXPECT_EQ(fenster->innereReiter()->tabText(0).toStdString(), "Essens-Schecks:");

  // Back and over again: the main window at the benefit window's place.
  QTest::mouseClick(qobject_cast<QAbstractButton*>(fenster->widgetFuer(cafe->Command1[0])), Qt::LeftButton);
  EXPECT_TRUE(hauptfenster->isVisible());
  EXPECT_FALSE(fenster->isVisible());
  EXPECT_EQ(b.ZurueckZuVerdienst, 1);
}

TEST_F(HauptwegFenster, TypingIntoTheBoxesReachesTheModel) {
  uebergeben();
  fenster->reiter()->setCurrentIndex(0);
  EXPECT_EQ(cafe->SSTab1.tab(), 0);
  QTest::mouseClick(w<QCheckBox>(cafe->WandlungChk), Qt::LeftButton);
  EXPECT_EQ(s.z.fall.EntgeltumwandlungAktiv, 1);
  auto* umwandlung = w<QLineEdit>(cafe->Text3);
  ASSERT_TRUE(umwandlung->isEnabled());
  umwandlung->setFocus();
  QTest::keyClick(umwandlung, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(umwandlung, QStringLiteral("2x00,5"));
  EXPECT_EQ(umwandlung->text().toStdString(), "200,5") << "the key filter drops the letter";
  EXPECT_EQ(s.z.fall.EntgeltumwandlungBetrag, vb::CCur(200.5));

  fenster->reiter()->setCurrentIndex(1);
  auto* waren = w<QComboBox>(cafe->WarenCmb);
  ASSERT_EQ(waren->count(), 7);
  waren->lineEdit()->setFocus();
  QTest::keyClick(waren->lineEdit(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(waren->lineEdit(), QStringLiteral("60"));
  EXPECT_EQ(b.Warengutschein, Currency::fromWhole(50));
  EXPECT_EQ(waren->currentText().toStdString(), "50");
}

// Pasting passes the same filter as typing and must give a number as a
// whole; a refusal keeps the box as it was and tells the user (before, the
// box took the text and the case saved 0 without a word).
TEST_F(HauptwegFenster, PastedTextThatIsNoNumberIsRefusedWithAMessage) {
  uebergeben();
  fenster->reiter()->setCurrentIndex(0);
  QTest::mouseClick(w<QCheckBox>(cafe->WandlungChk), Qt::LeftButton);
  auto* umwandlung = w<QLineEdit>(cafe->Text3);
  auto* wertkonto = w<QLineEdit>(cafe->ZeitwertKto);  // takes "." as well
  const Currency betrag = s.z.fall.EntgeltumwandlungBetrag;
  s.fakes.dialogs.messages.clear();
  const struct {
    QLineEdit* box;
    const char* eingabe;
    const char* grund;
  } faelle[] = {
      {umwandlung, "abc", "enthält Zeichen, die dieses Feld nicht annimmt (nur Ziffern und \",\")"},
      {umwandlung, "1E+308", "enthält Zeichen, die dieses Feld nicht annimmt"},
      {umwandlung, "1,234.56", "enthält Zeichen, die dieses Feld nicht annimmt"},
      {umwandlung, "12,3,4", "ist keine Zahl"},
      {umwandlung, "12345678901234567890", "ist zu groß für dieses Feld"},
      {wertkonto, "1,234.56", "ist keine Zahl"},
      {wertkonto, "abc", "enthält Zeichen, die dieses Feld nicht annimmt"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.eingabe);
    const QString vorher = fall.box->text();
    const std::size_t meldungen = s.fakes.dialogs.messages.size();
    fall.box->selectAll();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(fall.eingabe));
    fall.box->paste();
    EXPECT_EQ(fall.box->text(), vorher);
    ASSERT_EQ(s.fakes.dialogs.messages.size(), meldungen + 1);
    EXPECT_NE(s.fakes.dialogs.messages.back().text.find(fall.grund), std::string::npos)
        << s.fakes.dialogs.messages.back().text;
  }
  EXPECT_EQ(s.z.fall.EntgeltumwandlungBetrag, betrag);

  // A number pasted whole is taken as if typed.
  umwandlung->selectAll();
  QGuiApplication::clipboard()->setText(QStringLiteral("1234,5"));
  umwandlung->paste();
  EXPECT_EQ(s.z.fall.EntgeltumwandlungBetrag, vb::CCur(1234.5));
}

// A check mark is offered only where the case file keeps it: the internet
// amount and the commuting distance have none (a tick there changed nothing
// and was gone after saving and loading); the marks that are saved stay.
TEST_F(HauptwegFenster, OnlyCheckMarksThatTheCaseKeepsAreOffered) {
  uebergeben();
  fenster->reiter()->setCurrentIndex(1);
  for (const Zahlfeld* ohne : {&cafe->InterNutzCmb, &cafe->EntfKM}) {
    QWidget* haken = fenster->widgetFuer(ohne->Haken);
    ASSERT_NE(haken, nullptr);
    EXPECT_TRUE(haken->isHidden());
  }
  for (const Zahlfeld* mit : {&cafe->HandyGeldTxt, &cafe->EssScheck, &cafe->VerPflTageFreiTxt, &cafe->VerPflTagePauTxt,
                              &cafe->KTGLeistANTxT, &cafe->ALVLeistANTxT, &cafe->GKVZusNeu, &cafe->BKVTarifTxT}) {
    QWidget* haken = fenster->widgetFuer(mit->Haken);
    ASSERT_NE(haken, nullptr);
    EXPECT_FALSE(haken->isHidden());
  }
  // The internet row keeps its two flat-tax boxes, which the case saves.
  EXPECT_FALSE(w<QCheckBox>(cafe->InetPauChk[0])->isHidden());
  EXPECT_EQ(w<QCheckBox>(cafe->InetPauChk[0])->text().toStdString(), "AG");
}

// A click into the window made it jump back to where the model had placed
// it, and the model took the frame's place for the inside's: the window
// keeps the place the user gave it, and the model keeps its inside's place.
TEST_F(HauptwegFenster, TheWindowStaysWhereTheUserPutIt) {
  uebergeben();
  QApplication::processEvents();
  const QPoint ort = fenster->geometry().topLeft();
  EXPECT_EQ(QPoint(cafe->Left, cafe->Top) / 15, ort);
  fenster->reiter()->setCurrentIndex(0);
  QTest::mouseClick(w<QCheckBox>(cafe->WandlungChk), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(fenster->geometry().topLeft(), ort);

  fenster->move(fenster->pos() + QPoint(40, 30));
  QApplication::processEvents();
  const QPoint neu = fenster->geometry().topLeft();
  ASSERT_EQ(neu, ort + QPoint(40, 30));
  QTest::mouseClick(w<QCheckBox>(cafe->WandlungChk), Qt::LeftButton);
  cafe->Form_Activate();
  QApplication::processEvents();
  EXPECT_EQ(fenster->geometry().topLeft(), neu);
  EXPECT_EQ(QPoint(cafe->Left, cafe->Top) / 15, neu);

  // Back to the main window: it takes the benefit window's place, inside for inside.
  QTest::mouseClick(qobject_cast<QAbstractButton*>(fenster->widgetFuer(cafe->Command1[0])), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(hauptfenster->geometry().topLeft(), neu);
}

TEST_F(HauptwegFenster, CloseBoxAsksTheModel) {
  uebergeben();
  s.fakes.dialogs.answers.push_back(MessageAnswer::No);
  fenster->close();
  EXPECT_TRUE(fenster->isVisible());
  EXPECT_FALSE(cafe->entladen());
  s.fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  fenster->close();
  EXPECT_TRUE(cafe->entladen());
  EXPECT_EQ(umgebung.aufrufe.back(), "beenden");
}

}  // namespace
}  // namespace mv::modules
