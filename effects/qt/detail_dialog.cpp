/*
 * Builds the modal detail dialogs from headless window descriptions: a bold heading, a wrapped
 * text, an optional formula picture, a before/after grid of value rows and wrapped notes, closed
 * by one button. Both constructors lead into Aufbauen. The pension-gap variant passes its extra
 * fields, so the grid gains a years line after its second row and the notes gain three more
 * captions. KapitalFormelBild renders the capital formula into a fixed-size pixmap and shrinks the
 * italic font until the text fits.
 */
#include "effects/qt/detail_dialog.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace mv::effects {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A value cell is right-aligned in a sunken panel at least 110 pixels wide, so the before and
// after columns line up.
QLabel* Wert(const std::string& text, QWidget* parent) {
  auto* l = new QLabel(Q(text), parent);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setMinimumWidth(110);
  return l;
}

}  // namespace

QPixmap KapitalFormelBild() {
  QPixmap bild(300, 95);
  bild.fill(Qt::white);
  QPainter p(&bild);
  QFont f(QStringLiteral("Times New Roman"));
  f.setItalic(true);
  // The largest size at which the whole formula fits the picture.
  const QString formel = QString::fromUtf8(kKapitalFormel);
  // Tries sizes from 22 down to 9 pixels against a limit of 300 − 12 = 288. Example: if the
  // formula is 320 pixels wide at 22, it is too wide, so the loop tries 21, and so on.
  for (int groesse = 22; groesse > 8; --groesse) {
    f.setPixelSize(groesse);
    if (QFontMetrics(f).horizontalAdvance(formel) <= bild.width() - 12) break;
  }
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(bild.rect(), Qt::AlignCenter, formel);
  return bild;
}

DetailDialog::DetailDialog(const Detailfenster& fenster, bool formel, QWidget* parent) : QDialog(parent) {
  Aufbauen(fenster, formel, nullptr);
}

DetailDialog::DetailDialog(const RentLueckeFenster& fenster, QWidget* parent) : QDialog(parent) {
  Aufbauen(fenster.fenster, false, &fenster);
}

void DetailDialog::Aufbauen(const Detailfenster& fenster, bool formel, const RentLueckeFenster* luecke) {
  setWindowTitle(Q(fenster.titel));
  setModal(true);
  setObjectName(Q(fenster.titel));
  auto* spalte = new QVBoxLayout(this);
  auto* kopf = new QLabel(Q(fenster.ueberschrift), this);
  QFont verdana(QStringLiteral("Verdana"));
  verdana.setPointSizeF(11);
  verdana.setBold(true);
  kopf->setFont(verdana);
  spalte->addWidget(kopf);
  auto* text = new QLabel(Q(fenster.text), this);
  text->setWordWrap(true);
  text->setMinimumWidth(460);
  spalte->addWidget(text);
  if (formel) {
    auto* bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("Picture1"));
    bild->setPixmap(KapitalFormelBild());
    bild->setAlignment(Qt::AlignCenter);
    spalte->addWidget(bild);
  }
  // Without rows there is no grid at all, not even the vorher/nachher header.
  if (!fenster.zeilen.empty()) {
    auto* raster = new QGridLayout;
    raster->addWidget(new QLabel(QStringLiteral("vorher"), this), 0, 1, Qt::AlignRight);
    raster->addWidget(new QLabel(QStringLiteral("nachher"), this), 0, 2, Qt::AlignRight);
    // zeile runs apart from i because the inserted years line moves every later row down by one.
    int zeile = 1;
    for (std::size_t i = 0; i < fenster.zeilen.size(); ++i, ++zeile) {
      const DetailZeile& z = fenster.zeilen[i];
      raster->addWidget(new QLabel(Q(z.beschriftung), this), zeile, 0);
      // An empty value leaves its cell blank, for example in a row that has only an after value.
      if (!z.vorher.empty()) raster->addWidget(Wert(z.vorher, this), zeile, 1);
      if (!z.nachher.empty()) raster->addWidget(Wert(z.nachher, this), zeile, 2);
      // i == 1 is the second row. The years line goes directly below it, and zeile is bumped so
      // the next row lands one line lower.
      if (luecke != nullptr && i == 1) {
        // The years until the pension, between the yearly difference and the points.
        ++zeile;
        raster->addWidget(new QLabel(Q(luecke->BisText), this), zeile, 0);
        raster->addWidget(Wert(luecke->WartJahre, this), zeile, 1);
        raster->addWidget(new QLabel(Q(luecke->JahreText), this), zeile, 2);
      }
    }
    spalte->addLayout(raster);
  }
  // Copied so the pension-gap captions can be appended without touching the description. The order
  // is the window's own notes, then average, formula and note.
  std::vector<std::string> hinweise = fenster.hinweise;
  if (luecke != nullptr) hinweise.insert(hinweise.end(), {luecke->Durchschnitt, luecke->Formel, luecke->Hinweis});
  for (const std::string& h : hinweise) {
    auto* l = new QLabel(Q(h), this);
    l->setWordWrap(true);
    spalte->addWidget(l);
  }
  auto* schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
  // accept ends the modal exec loop that the caller runs.
  connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
  spalte->addWidget(schliessen, 0, Qt::AlignRight);
}

}  // namespace mv::effects
