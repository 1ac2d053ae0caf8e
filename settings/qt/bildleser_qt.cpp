/*
 * Measures a logo picture through Qt's image reader; it gives no size for anything other than a
 * regular file of at most 20 MB, in one of the five formats it accepts, with sides of at most
 * 10000 pixels, that decodes.
 */
#include "settings/qt/bildleser_qt.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace mv::qtview {

std::optional<settings::Bildgroesse> QtBildleser::groesse(const std::string& pfad) {
  constexpr qint64 kGroessteDatei = qint64{20} * 1024 * 1024;
  constexpr int kGroessteSeite = 10000;
  const QString name = QString::fromStdString(pfad);
  const QFileInfo info(name);
  if (!info.isFile() || info.size() > kGroessteDatei) return std::nullopt;
  // Qt counts this limit in megabytes, and the static setter applies it to every image reader in
  // the process.
  QImageReader::setAllocationLimit(128);
  QImageReader leser(name);
  // The format comes from the file's content, not its extension.
  leser.setDecideFormatFromContent(true);
  const QByteArray format = leser.format().toLower();
  if (format != "jpeg" && format != "jpg" && format != "bmp" && format != "png" && format != "svg") return std::nullopt;
  const QSize groesse = leser.size();
  if (!groesse.isValid() || groesse.width() > kGroessteSeite || groesse.height() > kGroessteSeite) return std::nullopt;
  // Decoded once, so that a damaged file is found here and not when printing.
  const QImage bild = leser.read();
  // The decoded picture is checked again, since its size can differ from the size in the header.
  if (bild.isNull() || bild.width() > kGroessteSeite || bild.height() > kGroessteSeite) return std::nullopt;
  return settings::Bildgroesse{bild.width(), bild.height()};
}

// Reports whether this Qt build has an SVG reader plugin.
bool QtBildleser::liestSvg() const { return QImageReader::supportedImageFormats().contains("svg"); }

}  // namespace mv::qtview
