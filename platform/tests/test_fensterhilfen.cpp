/*
 * Runs the Qt window helpers on real widgets. FormZentrieren centres a frame on the primary
 * screen, TextMarkieren and BeiFokusMarkieren select a line edit's text, and
 * VordergrundWiederherstellen and VordergrundAus switch the stay-on-top flag while the window
 * stays visible.
 */
#include "platform/qt/fensterhilfen.h"

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace mv {
namespace {

TEST(Fensterhilfen, CentreSelectAllAndStayOnTop) {
  QWidget fenster;
  fenster.resize(300, 200);
  FormZentrieren(fenster);
  const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
  const QSize groesse = fenster.frameGeometry().size();
  // Centred position: the screen's origin plus half the difference between screen and frame size,
  // using integer halving.
  EXPECT_EQ(fenster.frameGeometry().topLeft(),
            QPoint(bildschirm.x() + (bildschirm.width() - groesse.width()) / 2,
                   bildschirm.y() + (bildschirm.height() - groesse.height()) / 2));

  // Larger than the screen: negative coordinates, not clamped.
  QWidget riese;
  riese.resize(bildschirm.width() + 400, bildschirm.height() + 200);
  FormZentrieren(riese);
  EXPECT_LT(riese.frameGeometry().x(), bildschirm.x());
  EXPECT_LT(riese.frameGeometry().y(), bildschirm.y());

  QLineEdit feld(QStringLiteral("1.234,56"), &fenster);
  // TextMarkieren selects the whole text and returns 1.
  EXPECT_EQ(TextMarkieren(feld), 1);
  EXPECT_EQ(feld.selectedText(), QStringLiteral("1.234,56"));
  feld.deselect();
  BeiFokusMarkieren(feld);
  QFocusEvent fokus(QEvent::FocusIn, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(&feld, &fokus);
  // QTRY_COMPARE polls until a timeout, so a selection made after the focus event has returned
  // still counts.
  QTRY_COMPARE(feld.selectedText(), QStringLiteral("1.234,56"));

  fenster.show();
  // Only -1 sets the stay-on-top hint; 0 and 1 leave it clear. Changing the flags must not hide
  // the shown window.
  for (int immerOben : {0, 1, -1}) {
    VordergrundWiederherstellen(fenster, immerOben);
    EXPECT_EQ(fenster.windowFlags().testFlag(Qt::WindowStaysOnTopHint), immerOben == -1) << immerOben;
    EXPECT_TRUE(fenster.isVisible());
  }
  VordergrundAus(fenster);
  EXPECT_FALSE(fenster.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(fenster.isVisible());
}

}  // namespace
}  // namespace mv
