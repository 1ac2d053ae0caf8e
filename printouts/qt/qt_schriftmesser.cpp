/*
 * Turns page fonts into unhinted Qt fonts and measures text with the metrics of the device it was
 * built on, converting device units to millimetres through that device's logical DPI.
 */
#include "printouts/qt/qt_schriftmesser.h"

#include <QFontMetricsF>
#include <QString>

#include "platform/qt/drucken.h"

namespace mv::printouts {

namespace {
constexpr double kMillimeterJeZoll = 25.4;
}

QFont DruckSchrift(const Schrift& schrift) {
  QFont font(DruckSchriftfamilie(schrift.name));
  font.setPointSizeF(schrift.punkt);
  font.setBold(schrift.fett);
  font.setItalic(schrift.kursiv);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QtSchriftmesser::QtSchriftmesser(QPaintDevice& geraet) : geraet_(geraet), schrift_(DruckSchrift(Schrift{})) {}

void QtSchriftmesser::setSchrift(const Schrift& schrift) { schrift_ = DruckSchrift(schrift); }

double QtSchriftmesser::TextWidth(std::string_view text) const {
  const QFontMetricsF metrik(schrift_, &geraet_);
  const QString q = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Example: an advance of 600 units at 600 dpi gives 600 × 25.4 / 600 = 25.4 mm.
  return metrik.horizontalAdvance(q) * kMillimeterJeZoll / geraet_.logicalDpiX();
}

// The text is ignored: every line in a font is as tall as its line spacing.
double QtSchriftmesser::TextHeight(std::string_view) const {
  const QFontMetricsF metrik(schrift_, &geraet_);
  return metrik.lineSpacing() * kMillimeterJeZoll / geraet_.logicalDpiY();
}

}  // namespace mv::printouts
