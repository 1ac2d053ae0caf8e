/*
 * Window helpers for the Qt front end: centring, placing a window by its inside, the always-on-top
 * switch, selecting a box's text on focus, the wait cursor, picture and SVG encoding, and Enter on
 * a focused button. FokusMarkierer and EingabetasteDrueckt are event filters. The first is
 * attached to one line edit and defers the selection until after the focus event. The second is
 * installed on the application and sees every key press of every window.
 */
#include "platform/qt/fensterhilfen.h"

#include <QBuffer>
#include <QCursor>
#include <QEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QPointer>
#include <QPainter>
#include <QScreen>
#include <QSvgGenerator>
#include <QTimer>

namespace mv {
namespace {

class FokusMarkierer : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returns false so the box still handles the focus event itself.
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::FocusIn) {
      // After the click that gave the focus has placed the cursor.
      QPointer<QLineEdit> feld = qobject_cast<QLineEdit*>(objekt);
      // Deferred with a zero timer so the selection is made after the mouse press has placed the
      // cursor. Otherwise the click would clear it; the QPointer and the context object drop the
      // call if the box is deleted first.
      QTimer::singleShot(0, feld, [feld] {
        if (feld) TextMarkieren(*feld);
      });
    }
    return false;
  }
};

void ObenHalten(QWidget& fenster, bool oben) {
  // Nothing is done when the flag is already as asked, which avoids a needless hide and show.
  if (fenster.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == oben) return;
  // Changing a window flag hides the window and may move it.
  const bool sichtbar = fenster.isVisible();
  const QRect lage = fenster.geometry();
  fenster.setWindowFlag(Qt::WindowStaysOnTopHint, oben);
  fenster.setGeometry(lage);
  // Shown again only if it was visible, so a hidden window stays hidden.
  if (sichtbar) fenster.show();
}

}  // namespace

void FormZentrieren(QWidget& fenster) {
  QScreen* bildschirm = fenster.screen() ? fenster.screen() : QGuiApplication::primaryScreen();
  if (!bildschirm) return;
  const QRect flaeche = bildschirm->geometry();
  const QSize groesse = fenster.frameGeometry().size();
  // Example: screen at x 0 and 1920 wide, frame 800 wide gives x = 560; the whole screen geometry
  // is used, not the area free of panels.
  fenster.move(flaeche.x() + (flaeche.width() - groesse.width()) / 2,
               flaeche.y() + (flaeche.height() - groesse.height()) / 2);
}

QPoint Innenort(const QWidget& fenster) { return fenster.geometry().topLeft(); }

void InnenortSetzen(QWidget& fenster, QPoint ort) {
  // winId() creates the native window, so geometry() and pos() below refer to a real window.
  if (!fenster.testAttribute(Qt::WA_WState_Created)) fenster.winId();
  if (Innenort(fenster) == ort) return;
  // move() places the frame; the frame's offset as far as it is known now.
  fenster.move(ort - (Innenort(fenster) - fenster.pos()));
}

int TextMarkieren(QLineEdit& feld) {
  feld.selectAll();
  return 1;
}

// The filter is a child of the box, so it is deleted with it.
void BeiFokusMarkieren(QLineEdit& feld) { feld.installEventFilter(new FokusMarkierer(&feld)); }

void VordergrundAus(QWidget& fenster) { ObenHalten(fenster, false); }

void VordergrundWiederherstellen(QWidget& fenster, int immerOben) { ObenHalten(fenster, immerOben == -1); }

std::vector<std::uint8_t> Bildbytes(const QPixmap& bild, const char* format) {
  if (bild.isNull()) return {};
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  // Encoding failure, for example an unknown format, gives the same empty result as a null
  // picture.
  if (!bild.toImage().save(&puffer, format)) return {};
  return {daten.begin(), daten.end()};
}

QByteArray SvgZeichnung(QWidget& widget, const QString& titel) {
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&puffer);
  svg.setSize(widget.size());
  // The view box equals the size, so one SVG unit is one widget pixel.
  svg.setViewBox(QRect(QPoint(0, 0), widget.size()));
  svg.setTitle(titel);
  QPainter maler(&svg);
  widget.render(&maler);
  // Ending the painter finishes the document in the buffer before it is returned.
  maler.end();
  return daten;
}

Sanduhr::Sanduhr() {
  // Only a GUI application has a pointer to change; an_ pairs each restore with a set.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    an_ = true;
  }
}

Sanduhr::~Sanduhr() {
  if (an_) QGuiApplication::restoreOverrideCursor();
}

EingabetasteDrueckt::EingabetasteDrueckt() {
  // An application-wide filter sees the key events of every widget in every window.
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
}

EingabetasteDrueckt::~EingabetasteDrueckt() {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(this);
}

bool EingabetasteDrueckt::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() != QEvent::KeyPress) return false;
  const auto* taste = static_cast<QKeyEvent*>(ereignis);
  if (taste->key() != Qt::Key_Return && taste->key() != Qt::Key_Enter) return false;
  // Enter on the keypad carries KeypadModifier and still counts. With Shift, Ctrl or Alt the key
  // is left to the widget.
  if ((taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  auto* knopf = qobject_cast<QAbstractButton*>(objekt);
  // Only push and tool buttons; check boxes and radio buttons keep their own key handling.
  if (knopf == nullptr || (qobject_cast<QPushButton*>(knopf) == nullptr && qobject_cast<QToolButton*>(knopf) == nullptr))
    return false;
  // Keys reach the button only while it has the focus.
  if (!knopf->isEnabled() || !knopf->isVisible()) return false;
  // The press may close the window and delete the button: nothing after it.
  knopf->click();
  // The event is consumed so the button or a dialog's default button does not act on it a second
  // time.
  return true;
}

}  // namespace mv
