#include "calculator/werkzeuge/qt/qt_fensterbild.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>

namespace mv::calc {

std::vector<std::uint8_t> QtFensterbild::kodieren(const char* format) {
  if (!fenster_) return {};
  const QPixmap bild = fenster_->window()->grab();
  if (bild.isNull()) return {};
  QByteArray bytes;
  QBuffer puffer(&bytes);
  puffer.open(QIODevice::WriteOnly);
  if (!bild.toImage().save(&puffer, format)) return {};
  return {bytes.begin(), bytes.end()};
}

}  // namespace mv::calc
