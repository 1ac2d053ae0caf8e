// The Qt view of the results window, offscreen: it shows what the model
// holds, forwards clicks, draws the chart and copies it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QLegend>
#include <QLegendMarker>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTest>

#include "results/qt/diagramm_ansicht.h"
#include "results/qt/ergebnis_fenster.h"
#include "results/tests/ergebnis_beispiel.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace mv::results {
namespace {

using testing::ErgebnisPruefstand;
using testing::Euro;
using testing::Zeile;

QLabel* LabelMitText(QWidget& w, const QString& text) {
  for (QLabel* l : w.findChildren<QLabel*>()) {
    if (l->text() == text && l->isVisible()) return l;
  }
  return nullptr;
}

QPushButton* Knopf(QWidget& w, const QString& text) {
  for (QPushButton* k : w.findChildren<QPushButton*>()) {
    if (k->text() == text) return k;
  }
  return nullptr;
}

int Serien(ErgebnisFenster& f) {
  const auto reihen = f.diagramm().chart()->series();
  if (reihen.size() != 1) return -1;
  return static_cast<int>(static_cast<QStackedBarSeries*>(reihen[0])->count());
}

struct Fenstertest : ::testing::Test {
  ErgebnisPruefstand stand;
  std::unique_ptr<ErgebnisFenster> fenster;

  void SetUp() override {
    fenster = std::make_unique<ErgebnisFenster>(*stand.form);
    stand.laden();
    ASSERT_TRUE(fenster->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
  }
};

TEST_F(Fenstertest, ZeigtTabelleUndDiagramm) {
  EXPECT_EQ(fenster->windowTitle(), QStringLiteral("ZQ Merovant - Ergebnis [neu]"));
  EXPECT_NE(LabelMitText(*fenster, QStringLiteral("Überweisung+Gutscheine:")), nullptr);
  QLabel* nachher = LabelMitText(*fenster, QString::fromStdString(Euro(264085)));
  ASSERT_NE(nachher, nullptr);
  EXPECT_TRUE(nachher->font().bold());
  // After cells are light yellow (inside their one-pixel border).
  const QImage zelle = nachher->grab().toImage();
  EXPECT_EQ(zelle.pixelColor(3, 3), QColor(255, 255, 192));
  EXPECT_EQ(LabelMitText(*fenster, QStringLiteral("eingesetzte Bausteine:"))->geometry().left(),
            LabelMitText(*fenster, QStringLiteral("Basisentgelt:"))->geometry().left());
  EXPECT_TRUE(fenster->diagramm().isVisible());
  EXPECT_EQ(Serien(*fenster), 2);
  // The rows of the hidden before column are not shown.
  EXPECT_EQ(LabelMitText(*fenster, QStringLiteral("verfügbar:")), nullptr);
}

TEST_F(Fenstertest, AnsichtWechselUeberDenKnopf) {
  QPushButton* wechsel = Knopf(*fenster, QStringLiteral("&AG-Sicht"));
  ASSERT_NE(wechsel, nullptr);
  QTest::mouseClick(wechsel, Qt::LeftButton);
  EXPECT_FALSE(stand.form->arbeitnehmerSicht());
  EXPECT_EQ(wechsel->text(), QStringLiteral("&AN-Sicht"));
  EXPECT_NE(LabelMitText(*fenster, QStringLiteral("AG-Sicht")), nullptr);
  EXPECT_NE(LabelMitText(*fenster, QStringLiteral("Personalkosten:")), nullptr);
  EXPECT_NE(LabelMitText(*fenster, QString::fromStdString(Euro(481074))), nullptr);
  EXPECT_EQ(Serien(*fenster), 5);
  QTest::mouseClick(wechsel, Qt::LeftButton);
  EXPECT_EQ(Serien(*fenster), 2);
  EXPECT_NE(LabelMitText(*fenster, QStringLiteral("AN-Sicht")), nullptr);
}

TEST_F(Fenstertest, DoppelklickWechseltDenStil) {
  const int vorher = stand.werte.GrafikTyp;
  QTest::mouseDClick(fenster->diagramm().viewport(), Qt::LeftButton);
  EXPECT_EQ(stand.werte.GrafikTyp, NaechsterGrafikTyp(vorher));
}

// Every change the model announces places the window again: a click on the
// chart or the view button, a dialog that closes. The window stays where it
// is (its inside was taken for its frame and it moved down by the frame).
TEST_F(Fenstertest, BleibtBeiJedemKlickAnSeinemPlatz) {
  QApplication::processEvents();
  const QPoint ort = fenster->geometry().topLeft();
  // The model keeps the place of the window's inside, which Qt knows exactly
  // at any moment (the frame's size only once the window manager framed the
  // window): what is read back is what is written.
  EXPECT_EQ(QPoint(stand.form->Left, stand.form->Top) / 15, ort);
  QTest::mouseDClick(fenster->diagramm().viewport(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(fenster->geometry().topLeft(), ort);
  QTest::mouseClick(Knopf(*fenster, QStringLiteral("&AG-Sicht")), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(fenster->geometry().topLeft(), ort);

  // Moved by the user, it stays at its new place.
  fenster->move(fenster->pos() + QPoint(40, 30));
  QApplication::processEvents();
  const QPoint neu = fenster->geometry().topLeft();
  EXPECT_EQ(neu, ort + QPoint(40, 30));
  QTest::mouseDClick(fenster->diagramm().viewport(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(fenster->geometry().topLeft(), neu);
}

TEST_F(Fenstertest, DiagrammAlsBildUndAlsSvg) {
  ASSERT_TRUE(fenster->diagramm().inZwischenablage(0));
  const QMimeData* bild = QApplication::clipboard()->mimeData();
  ASSERT_NE(bild, nullptr);
  EXPECT_TRUE(bild->hasImage());
  EXPECT_FALSE(bild->hasFormat(QStringLiteral("image/svg+xml")));

  ASSERT_TRUE(fenster->diagramm().inZwischenablage(1));
  const QMimeData* svg = QApplication::clipboard()->mimeData();
  ASSERT_NE(svg, nullptr);
  EXPECT_TRUE(svg->hasImage());
  EXPECT_TRUE(svg->data(QStringLiteral("image/svg+xml")).contains("<svg"));

  const std::vector<std::uint8_t> png = fenster->diagramm().alsPng();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
}

TEST_F(Fenstertest, TabelleKopierenLandetAufDerZwischenablage) {
  // The window's copy goes through the model to the (fake) clipboard port.
  QTest::mouseClick(Knopf(*fenster, QStringLiteral("&Tabelle kopieren")), Qt::LeftButton);
  EXPECT_NE(stand.ports.clipboard.currentText.find("Netto-Plus im Monat:\t\t"), std::string::npos);
}

// The legend names only series that draw a bar: a case without a value
// account and without a pay reduction has no "Zeitkonto" and no "Lohnabs.".
TEST(DiagrammLegende, NenntNurGezeichneteSerien) {
  EffektWerte w;
  w.nettoPlus = 26.57;
  w.steuerersparnis = 63.26;
  w.svErsparnis = 78.55;
  w.EntgeltumwandlungBetrag = 100;
  DiagrammAnsicht ansicht;
  ansicht.resize(300, 500);
  const auto legende = [&ansicht](const EffektWerte& werte) {
    ansicht.zeigen(EffektDiagramm(werte, {}));
    QStringList namen;
    for (QLegendMarker* m : ansicht.chart()->legend()->markers()) {
      if (m->isVisible()) namen << m->label();
    }
    return namen;
  };
  EXPECT_EQ(legende(w), (QStringList{"AN-Effekt", "Steuerspar", "SV-spar", "AN-BAV-EU"}));
  w.WertkontoAN = 10;
  w.FixBarlohnminderung = 200;
  EXPECT_EQ(legende(w), (QStringList{"AN-Effekt", "Lohnabs.", "Steuerspar", "SV-spar", "Zeitkonto", "AN-BAV-EU"}));
}

TEST_F(Fenstertest, SchliessenDurchDenBenutzerFragt) {
  stand.ports.dialogs.answers = {MessageAnswer::No};
  fenster->close();
  EXPECT_TRUE(fenster->isVisible());
  stand.ports.dialogs.answers = {MessageAnswer::Yes};
  fenster->close();
  EXPECT_FALSE(fenster->isVisible());
  EXPECT_EQ(stand.navigation.aufrufe, (std::vector<std::string>{"programmBeenden", "engineEntladen"}));
}

TEST_F(Fenstertest, EntladenDurchDasProgrammFragtNicht) {
  fenster->entladen();
  EXPECT_FALSE(fenster->isVisible());
  EXPECT_TRUE(stand.ports.dialogs.messages.empty());
  EXPECT_EQ(stand.navigation.aufrufe, (std::vector<std::string>{"engineEntladen"}));
}

TEST_F(Fenstertest, NichtVorgesehenerFallZeigtDenRahmen) {
  ErgebnisPruefstand s;
  s.fall.uebergabe.ErgebnisNachher[8] = Zeile(50000);
  ErgebnisFenster f(*s.form);
  s.laden();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  bool meldungGezeigt = false;
  for (QLabel* l : f.findChildren<QLabel*>()) {
    if (l->text().startsWith(QStringLiteral("Das Programm ist für Berechnungen im Niedriglohnbereich")) &&
        l->isVisible()) {
      meldungGezeigt = true;
    }
  }
  EXPECT_TRUE(meldungGezeigt);
  EXPECT_EQ(Knopf(f, QStringLiteral("&Drucken"))->isVisible(), false);
}

}  // namespace
}  // namespace mv::results
