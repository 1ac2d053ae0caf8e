/*
 * Paints three custom Qt widgets of the calculator window. Tortengrafik reads eleven slice values
 * and the chart form from the Rechnerfenster model on each repaint, draws a legend and then the
 * pie, and reports double-clicks and mouse moves back to the model. Banknote draws a fixed picture
 * of a note with a coin. Uhr repaints once a second from an injected Clock, drawing the tick and
 * hand segments computed by Zifferblatt and Zeiger, and calls its click callback on a press.
 */
#include "calculator/fenster/qt/rechner_zeichnungen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <cmath>
#include <numbers>

#include "calculator/fenster/rechnerfenster.h"

namespace mv::rechnerfenster {

namespace {

// Splits a packed 0xRRGGBB integer into its three bytes, e.g. 0x123456 gives red 0x12, green 0x34
// and blue 0x56; bits above the lowest 24 are ignored.
QColor Farbe(unsigned rrggbb) { return QColor((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF); }

}  // namespace

// --- Pie chart ----------------------------------------------------------------------

Tortengrafik::Tortengrafik(Rechnerfenster& modell, QWidget* eltern) : QWidget(eltern), modell_(modell) {
  // Without mouse tracking Qt sends move events only while a button is held, so the hover hint in
  // mouseMoveEvent would not show.
  setMouseTracking(true);
}

// Same 308 by 250 size that Diagrammgroesse returns for a display factor of exactly 1.0.
QSize Tortengrafik::sizeHint() const { return {308, 250}; }

void Tortengrafik::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Farbe(0xFFF8DC));

  // Values, legend texts and colours are index-aligned: slice i uses werte[i], legende[i] and
  // farben[i].
  const std::array<double, 11> werte = modell_.Tortenwerte();
  const std::array<std::string, 11> legende = Legende();
  const auto& farben = Tortenfarben();
  const int typ = Diagrammtyp(modell_.DiagrammForm());
  double summe = 0;
  // Negative values count as zero, so they neither shrink the total nor get a slice.
  for (double w : werte) summe += w > 0 ? w : 0;

  // Legend on the right, the pie in the rest.
  QFont schrift = font();
  schrift.setPointSizeF(7.5);
  p.setFont(schrift);
  const QFontMetrics fm(schrift);
  // The legend column is as wide as the word "Auszahlung" plus 22 pixels for the 10-pixel colour
  // box, its 4-pixel gap and a margin.
  const int legendeBreite = fm.horizontalAdvance(QStringLiteral("Auszahlung")) + 22;
  const int zeilen = 11;
  const int zeile = fm.height() + 2;
  // Rows are centred vertically but start no higher than 4 pixels from the top when the widget is
  // too short for all eleven.
  int y = std::max(4, (height() - zeilen * zeile) / 2);
  const int x0 = width() - legendeBreite - 4;
  for (std::size_t i = 0; i < 11; ++i) {
    p.setPen(Qt::black);
    p.setBrush(Farbe(farben[i]));
    p.drawRect(x0, y + 2, 10, fm.height() - 4);
    p.drawText(x0 + 14, y + fm.ascent(), QString::fromStdString(legende[i]));
    y += zeile;
  }
  // With no positive value the legend stays visible and no pie is drawn, which also keeps the
  // divisions by summe below away from zero.
  if (summe <= 0) return;

  const int rand = 10;
  // The diameter fits both the space left of the legend and the height, each less a 10-pixel
  // margin on both sides, and is never below 20 pixels.
  const int d = std::max(20, std::min(x0 - 2 * rand, height() - 2 * rand));
  QRectF kreis(rand, (height() - d) / 2.0, d, d);
  // Of the four types Diagrammtyp returns, 54 and 58 get a hole and 57 and 58 get slices moved
  // outward; 53 is a plain pie.
  const bool ring = typ == 54 || typ == 58;
  const bool herausgezogen = typ == 57 || typ == 58;
  if (typ == 58) kreis.adjust(0, 0, 0, -d * 0.25);  // a flattened look for the fourth style

  // Qt angles run counter-clockwise from three o'clock, so 90 starts the first slice at the top;
  // drawPie takes sixteenths of a degree, hence the factor 16.
  double start = 90.0;
  for (std::size_t i = 0; i < 11; ++i) {
    const double w = werte[i] > 0 ? werte[i] : 0;
    if (w <= 0) continue;
    // E.g. a value of 25 out of a total of 100 spans 90 degrees.
    const double spanne = 360.0 * w / summe;
    QRectF k = kreis;
    if (herausgezogen) {
      const double mitte = (start + spanne / 2) * std::numbers::pi / 180;
      // Moves the slice 4 pixels outward along its middle angle; y is negated because screen y
      // grows downward.
      k.translate(4 * std::cos(mitte), -4 * std::sin(mitte));
    }
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Farbe(farben[i]));
    p.drawPie(k, static_cast<int>(start * 16), static_cast<int>(spanne * 16));
    // Percent labels are drawn only while the model's Check1 is set.
    if (modell_.Check1) {
      const double mitte = (start + spanne / 2) * std::numbers::pi / 180;
      // The label sits a third of the slice rectangle's size away from its centre, along the
      // slice's middle angle.
      const QPointF z = k.center() + QPointF(std::cos(mitte) * k.width() * 0.33, -std::sin(mitte) * k.height() * 0.33);
      // One decimal with a comma, e.g. 25 of 100 gives "25,0%"; slices of 12 degrees or less get
      // no label.
      const QString text = QString::number(100.0 * w / summe, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')) +
                           QStringLiteral("%");
      p.setPen(Qt::black);
      if (spanne > 12) p.drawText(QRectF(z.x() - 20, z.y() - 8, 40, 16), Qt::AlignCenter, text);
    }
    start += spanne;
  }
  if (ring) {
    p.setPen(Qt::NoPen);
    p.setBrush(Farbe(0xFFF8DC));
    // The hole is painted in the background colour over the finished pie, inset 30% per side from
    // the unshifted circle, so its diameter is 40% of the pie's.
    const QRectF loch = kreis.adjusted(kreis.width() * 0.3, kreis.height() * 0.3, -kreis.width() * 0.3,
                                       -kreis.height() * 0.3);
    p.drawEllipse(loch);
  }
}

void Tortengrafik::mouseDoubleClickEvent(QMouseEvent*) {
  // The model picks the next chart form; update() then schedules a repaint whose paintEvent reads
  // that form back.
  modell_.Diagramm_Doppelklick();
  update();
}

void Tortengrafik::mouseMoveEvent(QMouseEvent*) { modell_.Hinweis(Element::RMChartX1); }

// --- Banknote ------------------------------------------------------------------------

Banknote::Banknote(QWidget* eltern) : QWidget(eltern) {}

void Banknote::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), QColor(0xF4, 0xF1, 0xEA));
  const QRectF schein = QRectF(rect()).adjusted(14, 30, -14, -50);
  QLinearGradient verlauf(schein.topLeft(), schein.bottomRight());
  verlauf.setColorAt(0, QColor(0xF6, 0xD9, 0xC0));
  verlauf.setColorAt(1, QColor(0xEE, 0xC4, 0xA2));
  p.setPen(QPen(QColor(0xC8, 0x9A, 0x78), 1.5));
  p.setBrush(verlauf);
  p.drawRoundedRect(schein, 8, 8);
  QFont f = font();
  f.setBold(true);
  f.setPointSizeF(26);
  p.setFont(f);
  p.setPen(QColor(0xB0, 0x7A, 0x55));
  p.drawText(schein.adjusted(12, 6, -12, -6), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("50"));
  f.setPointSizeF(14);
  p.setFont(f);
  p.drawText(schein.adjusted(12, 6, -12, -6), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("EURO"));
  // A coin in front of the note.
  const QRectF muenze(schein.left() + 12, schein.bottom() - 26, 52, 52);
  p.setPen(QPen(QColor(0x9A, 0x8A, 0x50), 1.5));
  p.setBrush(QColor(0xE8, 0xDC, 0x9A));
  // The 52-pixel coin is centred vertically on the note's bottom edge, so half of it overlaps the
  // margin below the note.
  p.drawEllipse(muenze);
  f.setPointSizeF(12);
  p.setFont(f);
  p.setPen(QColor(0x80, 0x70, 0x38));
  p.drawText(muenze, Qt::AlignCenter, QStringLiteral("1 €"));
  f.setBold(false);
  f.setItalic(true);
  f.setPointSizeF(9);
  p.setFont(f);
  p.setPen(QColor(0x60, 0x60, 0x60));
  // The caption fills the bottom 22 pixels but leaves out the rightmost 80 pixels of width.
  p.drawText(QRectF(0, height() - 22, width() - 80, 20), Qt::AlignCenter, QStringLiteral("Auf Euro und Cent..."));
}

// --- Clock ---------------------------------------------------------------------------

Uhr::Uhr(const Clock& uhr, std::function<void()> klick, QWidget* eltern)
    : QWidget(eltern), uhr_(uhr), klick_(std::move(klick)), takt_(new QTimer(this)) {
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
  // The timer only triggers repaints; the time shown is read fresh from the clock in each
  // paintEvent.
  takt_->setInterval(1000);
  // qOverload selects the parameterless QWidget::update, since update is overloaded and timeout
  // carries no arguments.
  connect(takt_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
  takt_->start();
}

void Uhr::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // Draws into the largest centred square, so the face stays round when the widget is not square.
  const double seite = std::min(width(), height());
  const QPointF versatz((width() - seite) / 2, (height() - seite) / 2);
  const QColor tinte = palette().color(QPalette::WindowText);
  for (const Strecke& s : Zifferblatt(seite, seite)) {
    p.setPen(QPen(tinte, s.breite, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(versatz + QPointF(s.x1, s.y1), versatz + QPointF(s.x2, s.y2));
  }
  const DateTime t = uhr_.now();
  const std::array<Strecke, 3> zeiger = Zeiger(seite, seite, t.hour, t.minute, t.second);
  for (std::size_t i = 0; i < zeiger.size(); ++i) {
    const Strecke& s = zeiger[i];
    // Hands use 60% of their computed width but at least 1 pixel; the second hand, index 2, is
    // always black and the others use the palette's text colour.
    p.setPen(QPen(i == 2 ? QColor(Qt::black) : tinte, std::max(1.0, s.breite * 0.6), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(versatz + QPointF(s.x1, s.y1), versatz + QPointF(s.x2, s.y2));
  }
}

void Uhr::mousePressEvent(QMouseEvent*) {
  // An empty callback is allowed and makes presses do nothing.
  if (klick_) klick_();
}

}  // namespace mv::rechnerfenster
