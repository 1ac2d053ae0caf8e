/*
 * Turns laid-out pages into device output. LogosLaden reads each picture source once into a map,
 * and LogoLaden checks the file kind and a pixel limit both before and after decoding.
 * SeitenDrucken opens a painter on the printer and paints each page with SeiteMalen, and
 * Auftragsfehlertext turns a failed job into a message. Druckbereich names the job and gives the
 * printable area in millimetres, which the layout needs before any page exists. Millimetres become
 * device pixels by logical DPI divided by 25.4.
 */
#include "printouts/qt/seite_malen.h"

#include <QFontMetricsF>
#include <QFileInfo>
#include <QImageReader>
#include <QPen>
#include <cstdlib>
#include <set>

#include "platform/druckerproblem.h"
#include "printouts/qt/qt_schriftmesser.h"

namespace mv::printouts {

namespace {

constexpr double kMillimeterJeZoll = 25.4;

QString q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

std::optional<QImage> LogoLaden(const std::string& pfad, std::string& grund) {
  // A pipe or device under the logo's name would hold the print forever.
  if (!QFileInfo(q(pfad)).isFile()) {
    grund = "Die Bilddatei kann nicht gelesen werden: " + pfad;
    return std::nullopt;
  }
  QImageReader leser(q(pfad));
  // The announced size is read before decoding, so an oversized file is refused without decoding
  // the whole picture.
  const QSize groesse = leser.size();
  if (!leser.canRead()) {
    grund = "Die Bilddatei kann nicht gelesen werden: " + pfad;
    return std::nullopt;
  }
  // Sets grund and returns true when either side, taken as an absolute value, exceeds
  // kLogoHoechstPixel: 8000×8001 is refused, 8000×8000 is accepted.
  const auto zuGross = [&](const QSize& s) {
    // A bitmap stored top-down announces a negative height.
    if (std::abs(s.width()) <= kLogoHoechstPixel && std::abs(s.height()) <= kLogoHoechstPixel) return false;
    grund = "Das Bild ist zu groß (höchstens " + std::to_string(kLogoHoechstPixel) + " Bildpunkte je Seite): " + pfad;
    return true;
  };
  if (zuGross(groesse)) return std::nullopt;
  QImage bild;
  if (!leser.read(&bild) || bild.isNull()) {
    grund = "Die Bilddatei kann nicht gelesen werden: " + pfad;
    return std::nullopt;
  }
  // Some files announce no size or a smaller one than their pictures
  // decode to; the limit holds for what was actually read.
  if (zuGross(bild.size())) return std::nullopt;
  return bild;
}

void SeiteMalen(QPainter& painter, const Seite& seite, const std::map<std::string, QImage>& bilder) {
  QPaintDevice* geraet = painter.device();
  // Scale factors from millimetres to device pixels: at 1200 dpi, px = 1200 / 25.4 ≈ 47.24, so 10
  // mm lands at about 472 pixels.
  const double px = geraet->logicalDpiX() / kMillimeterJeZoll;
  const double py = geraet->logicalDpiY() / kMillimeterJeZoll;
  for (const Seitenelement& e : seite.elemente) {
    if (const auto* t = std::get_if<Textlauf>(&e)) {
      const QFont font = DruckSchrift(t->schrift);
      painter.setFont(font);
      const QFontMetricsF metrik(font, geraet);
      // The ascent is added because the run's y is its line top, while drawText places the
      // baseline.
      painter.drawText(QPointF(t->x * px, t->y * py + metrik.ascent()), q(t->text));
    } else if (const auto* l = std::get_if<Linie>(&e)) {
      QPen stift(Qt::black);
      // The width is used as given, without the millimetre scaling, so the rule's thickness
      // follows the device's resolution.
      stift.setWidthF(l->breitePunkte);
      stift.setCapStyle(Qt::FlatCap);
      painter.setPen(stift);
      painter.drawLine(QPointF(l->x1 * px, l->y1 * py), QPointF(l->x2 * px, l->y2 * py));
      // The pen is reset after each rule so that later text does not inherit the rule's width.
      painter.setPen(QPen(Qt::black));
    } else if (const auto* b = std::get_if<Bild>(&e)) {
      const auto bild = bilder.find(b->quelle);
      // A picture whose load failed was never put into bilder, so it is left out here without a
      // message; the warning was given while loading.
      if (bild == bilder.end()) continue;
      painter.drawImage(QRectF(b->x * px, b->y * py, b->breite * px, b->hoehe * py), bild->second);
    }
  }
}

QRectF Druckbereich(QPrinter& drucker, const std::string& auftragsname) {
  drucker.setDocName(q(auftragsname));
  // Without full-page mode the origin is the top left of the printable area, which matches the
  // page's millimetre origin.
  drucker.setFullPage(false);
  return drucker.pageLayout().paintRect(QPageLayout::Millimeter);
}

void LogosLaden(std::span<const Seite> seiten, std::map<std::string, QImage>& bilder, UserDialogs& hinweise,
                const std::string& auftragsname) {
  std::set<std::string> versucht;  // a logo on several pages is read and reported once
  for (const Seite& seite : seiten) {
    for (const Seitenelement& e : seite.elemente) {
      const auto* b = std::get_if<Bild>(&e);
      // Skips elements that are not pictures, sources already in bilder, and sources already tried
      // on this or an earlier page, so a failing logo warns only once.
      if (b == nullptr || bilder.contains(b->quelle) || !versucht.insert(b->quelle).second) continue;
      std::string grund;
      if (auto logo = LogoLaden(b->quelle, grund)) {
        bilder.emplace(b->quelle, std::move(*logo));
      } else {
        hinweise.warn("Das Logo wird nicht gedruckt.\n" + grund, auftragsname);
      }
    }
  }
}

Auftragsergebnis SeitenDrucken(QPrinter& drucker, std::span<const Seite> seiten,
                               const std::map<std::string, QImage>& bilder, const PdfAblage& ablage) {
  return DruckauftragAusfuehren(
      drucker,
      [&]() -> std::string {
        QPainter painter;
        if (!painter.begin(&drucker)) return "Der Druckauftrag kann nicht begonnen werden";
        bool angenommen = true;
        for (std::size_t i = 0; i < seiten.size(); ++i) {
          // A refused page break marks the job as not accepted, but painting goes on so that end()
          // is still reached.
          if (i > 0 && !drucker.newPage()) angenommen = false;
          SeiteMalen(painter, seiten[i], bilder);
        }
        if (!painter.end() || !angenommen || drucker.printerState() == QPrinter::Error)
          return "Der Drucker hat den Auftrag nicht angenommen";
        return {};
      },
      ablage);
}

std::string Auftragsfehlertext(const Auftragsergebnis& ergebnis, long nummer) {
  // A PDF file error takes precedence over a printer reason; a job with neither yields an empty
  // text.
  if (!ergebnis.dateifehler.empty()) return ergebnis.dateifehler;
  if (!ergebnis.grund.empty()) return DruckerProblemMeldung(nummer, ergebnis.grund).text;
  return {};
}

}  // namespace mv::printouts
