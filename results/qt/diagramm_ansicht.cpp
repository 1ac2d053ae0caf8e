#include "results/qt/diagramm_ansicht.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QResizeEvent>
#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "platform/qt/fensterhilfen.h"

namespace mv::results {

namespace {

QColor Farbe(std::uint32_t argb) { return QColor::fromRgba(argb); }

// A hatch on white: a hatch brush alone would let the plot background show through.
QBrush Muster(int serie) {
  static constexpr std::array<Qt::BrushStyle, 6> kMuster = {Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern,
                                                            Qt::DiagCrossPattern, Qt::HorPattern, Qt::VerPattern};
  QPixmap kachel(8, 8);
  kachel.fill(Qt::white);
  QPainter maler(&kachel);
  maler.fillRect(kachel.rect(), QBrush(Qt::black, kMuster[static_cast<std::size_t>(serie) % kMuster.size()]));
  return QBrush(kachel);
}

// The six bar looks of the style cycle, by the bar style number.
struct Balkenbild {
  qreal breite;       // share of the category width
  int verlauf;        // 0 flat, 1 across the bar, 2 along the bar, 3 diagonal
  qreal randstaerke;  // 0 = no border
};

Balkenbild BildFuer(int balkenTyp) {
  switch (balkenTyp) {
    case 6: return {0.6, 0, 1};
    case 7: return {0.6, 1, 0};
    case 9: return {0.6, 2, 0};
    case 4: return {0.35, 0, 2};
    case 1: return {0.8, 3, 1};
    default: return {0.5, 0, 0};  // 5, the default style
  }
}

QBrush Pinsel(const DiagrammSerie& serie, int index, const Balkenbild& bild) {
  if (serie.muster) return Muster(index);
  const QColor farbe = Farbe(serie.farbe);
  if (bild.verlauf == 0) return QBrush(farbe);
  QLinearGradient verlauf;
  verlauf.setCoordinateMode(QGradient::ObjectMode);
  if (bild.verlauf == 1) {
    verlauf.setStart(0, 0);
    verlauf.setFinalStop(1, 0);
  } else if (bild.verlauf == 2) {
    verlauf.setStart(0, 0);
    verlauf.setFinalStop(0, 1);
  } else {
    verlauf.setStart(0, 0);
    verlauf.setFinalStop(1, 1);
  }
  verlauf.setColorAt(0, farbe.lighter(160));
  verlauf.setColorAt(0.5, farbe);
  verlauf.setColorAt(1, farbe.darker(140));
  return QBrush(verlauf);
}

}  // namespace

// The view starts with an empty chart of its own; `zeigen` replaces it.
DiagrammAnsicht::DiagrammAnsicht(QWidget* parent) : QChartView(parent) { setRenderHint(QPainter::Antialiasing); }

DiagrammAnsicht::~DiagrammAnsicht() = default;

void DiagrammAnsicht::zeigen(const Diagrammvorgabe& vorgabe) {
  auto* diagramm = new QChart();
  diagramm->setBackgroundBrush(Qt::white);
  diagramm->setPlotAreaBackgroundBrush(Farbe(kPlotHintergrund));
  diagramm->setPlotAreaBackgroundVisible(true);
  diagramm->setMargins(QMargins(2, 4, 2, 2));
  QFont schrift(QStringLiteral("Sans"));
  schrift.setPointSizeF(7);

  const Balkenbild bild = BildFuer(vorgabe.balkenTyp);
  auto* reihen = new QStackedBarSeries();
  reihen->setBarWidth(bild.breite);
  for (std::size_t i = 0; i < vorgabe.serien.size(); ++i) {
    const DiagrammSerie& serie = vorgabe.serien[i];
    const QString name = i < vorgabe.legende.size() ? QString::fromStdString(vorgabe.legende[i]) : QString();
    auto* satz = new QBarSet(name);
    for (double wert : serie.werte) satz->append(wert);
    satz->setBrush(Pinsel(serie, static_cast<int>(i), bild));
    if (bild.randstaerke > 0 || serie.muster) {
      satz->setPen(QPen(Qt::black, bild.randstaerke > 0 ? bild.randstaerke : 1));
    } else {
      satz->setPen(Qt::NoPen);
    }
    reihen->append(satz);
  }
  diagramm->addSeries(reihen);

  auto* kategorien = new QBarCategoryAxis();
  for (const std::string& k : vorgabe.kategorien) kategorien->append(QString::fromStdString(k));
  kategorien->setLabelsFont(schrift);
  diagramm->addAxis(kategorien, Qt::AlignBottom);
  reihen->attachAxis(kategorien);

  auto* werte = new QValueAxis();
  // A case without any effect gives a flat axis; QtCharts needs a range.
  const double oben = vorgabe.maximum > vorgabe.minimum ? vorgabe.maximum : vorgabe.minimum + 1;
  werte->setRange(vorgabe.minimum, oben);
  striche_ = vorgabe.striche >= 2 ? vorgabe.striche : 2;
  werte->setTickCount(striche_);
  werte->setLabelFormat(QStringLiteral("%.0f"));
  werte->setLabelsFont(schrift);
  diagramm->addAxis(werte, Qt::AlignLeft);
  reihen->attachAxis(werte);

  // The chart is tall and narrow: the legend stands below the plot, one
  // entry per line, as a horizontal row would cut the names.
  QLegend* legende = diagramm->legend();
  legende->setFont(schrift);
  legende->detachFromChart();
  legende->setAlignment(Qt::AlignLeft);
  legende->setBackgroundVisible(false);
  // Series beyond the legend texts (the fifth employer series without a
  // fourth module) are drawn but not named; a series that draws nothing is
  // not named either.
  const QList<QLegendMarker*> marken = diagramm->legend()->markers(reihen);
  for (qsizetype i = 0; i < marken.size(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (k >= vorgabe.legende.size() || k >= vorgabe.serien.size() || !SerieGezeichnet(vorgabe.serien[k])) {
      marken[i]->setVisible(false);
    }
  }

  // The view gives up the old chart without deleting it; the current one goes with the view's scene.
  QChart* alt = chart();
  setChart(diagramm);
  delete alt;
  LegendeSetzen();
}

void DiagrammAnsicht::LegendeSetzen() {
  QChart* diagramm = chart();
  if (diagramm == nullptr || diagramm->series().isEmpty()) return;
  const QFontMetricsF masse(diagramm->legend()->font());
  int eintraege = 0;
  for (QLegendMarker* m : diagramm->legend()->markers()) eintraege += m->isVisible() ? 1 : 0;
  const qreal hoehe = eintraege * (masse.height() + 4) + 8;
  diagramm->setMargins(QMargins(2, 4, 2, static_cast<int>(hoehe)));
  diagramm->resize(size());
  diagramm->legend()->setGeometry(QRectF(8, height() - hoehe, width() - 16, hoehe));
  diagramm->legend()->update();
  if (QGraphicsLayout* anordnung = diagramm->layout()) anordnung->activate();
  // QtCharts cuts a tick label that is higher than its share of the axis.
  // With many ticks on a short axis every f-th line is a labelled tick and
  // the lines between are minor ticks drawn alike: the lines stay as the
  // chart asks, the numbers stay readable.
  for (QAbstractAxis* achse : diagramm->axes(Qt::Vertical)) {
    auto* werte = qobject_cast<QValueAxis*>(achse);
    if (werte == nullptr || striche_ < 2) continue;
    const int abschnitte = striche_ - 1;
    const qreal abstand = diagramm->plotArea().height() / abschnitte;
    const qreal schrifthoehe = QFontMetricsF(werte->labelsFont()).height();
    int f = 1;
    while (f < abschnitte && (abschnitte % f != 0 || abstand * f - 10 < schrifthoehe)) ++f;
    werte->setTickCount(abschnitte / f + 1);
    werte->setMinorTickCount(f - 1);
    werte->setMinorGridLinePen(werte->gridLinePen());
  }
}

void DiagrammAnsicht::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  LegendeSetzen();
}

void DiagrammAnsicht::mouseDoubleClickEvent(QMouseEvent* event) {
  if (beiDoppelklick) beiDoppelklick();
  QChartView::mouseDoubleClickEvent(event);
}

std::vector<std::uint8_t> DiagrammAnsicht::alsPng() { return Bildbytes(grab()); }

QByteArray DiagrammAnsicht::alsSvg() { return SvgZeichnung(*this, QStringLiteral("Ergebnisgrafik")); }

bool DiagrammAnsicht::inZwischenablage(int format) {
  QClipboard* ablage = QApplication::clipboard();
  if (ablage == nullptr) return false;
  const QImage bild = grab().toImage();
  if (bild.isNull()) return false;
  auto* daten = new QMimeData();
  daten->setImageData(bild);
  if (format == 1) daten->setData(QStringLiteral("image/svg+xml"), alsSvg());
  ablage->setMimeData(daten);
  // The clipboard may belong to another program that did not let go.
  const QMimeData* jetzt = ablage->mimeData();
  if (jetzt == nullptr || !jetzt->hasImage()) return false;
  return format != 1 || jetzt->hasFormat(QStringLiteral("image/svg+xml"));
}

}  // namespace mv::results

