#pragma once
// Small window operations every window uses: centring on the screen, selecting
// a box's whole text when it gets the focus, the always-on-top switch of the
// calculator window around its dialogs, the hourglass of a long step, a
// window's drawing as an SVG document, and Enter on a focused button.
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace mv {

// Centres the window (with its frame) on its screen, the primary screen when
// it has none yet. A window larger than the screen gets negative coordinates;
// nothing is clamped.
void FormZentrieren(QWidget& fenster);

// A window's place as the models keep it is the place of its inside (the
// client area, below title and frame): Qt knows that place exactly at every
// moment, whereas the frame's size is known only once the window manager has
// framed the window. A place read from the frame before that and written back
// later moved the window down by its title bar.
QPoint Innenort(const QWidget& fenster);
// Puts the window's inside at `ort` (pixels); nothing happens when it is
// there already. A window not yet created is created first, so that the
// place is never taken for the frame's.
void InnenortSetzen(QWidget& fenster, QPoint ort);

// Selects the whole text of the box. Returns 1, which callers ignore.
int TextMarkieren(QLineEdit& feld);
// From now on the whole text is selected whenever the box gets the focus,
// also by a mouse click.
void BeiFokusMarkieren(QLineEdit& feld);

// Takes the window out of the always-on-top state; position and size stay.
void VordergrundAus(QWidget& fenster);
// Puts it back on top when `immerOben` is -1; any other value leaves it
// not on top.
void VordergrundWiederherstellen(QWidget& fenster, int immerOben);

// The picture encoded as `format` ("PNG", "BMP"); empty when it cannot be.
std::vector<std::uint8_t> Bildbytes(const QPixmap& bild, const char* format = "PNG");

// What the widget paints, as an SVG document of its size with `titel` as its
// title: the vector form of a chart for the clipboard.
QByteArray SvgZeichnung(QWidget& widget, const QString& titel);

// The hourglass pointer for the object's lifetime (only where a GUI
// application runs; without one it does nothing).
class Sanduhr {
 public:
  Sanduhr();
  ~Sanduhr();
  Sanduhr(const Sanduhr&) = delete;
  Sanduhr& operator=(const Sanduhr&) = delete;

 private:
  bool an_ = false;
};

// While it lives, Enter (either key) on a focused push or tool button
// presses that button, in every window of the application: the toolkit does
// so only for the buttons of a dialog. Make one per program run.
class EingabetasteDrueckt : public QObject {
 public:
  EingabetasteDrueckt();
  ~EingabetasteDrueckt() override;
  EingabetasteDrueckt(const EingabetasteDrueckt&) = delete;
  EingabetasteDrueckt& operator=(const EingabetasteDrueckt&) = delete;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

}  // namespace mv
