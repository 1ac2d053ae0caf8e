#include "printouts/qt/altes_formular_drucker.h"

#include <QCoreApplication>
#include <QPainter>
#include <map>

#include "printouts/qt/druckziel_einrichten.h"
#include "printouts/qt/qt_schriftmesser.h"
#include "printouts/qt/seite_malen.h"

namespace mv::printouts {

namespace {

QString q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

Druckausgang AltesFormularDrucken(const AltesFormularDaten& daten, const std::vector<std::uint8_t>& diagramm,
                                  QPrinter& drucker, const std::string& auftragsname, UserDialogs& hinweise) {
  Sanduhr sanduhr;
  Druckausgang ausgang;
  drucker.setDocName(q(auftragsname));
  drucker.setFullPage(false);
  const QRectF bereich = drucker.pageLayout().paintRect(QPageLayout::Millimeter);
  QtSchriftmesser messer(drucker);
  AltesFormularDaten d = daten;
  std::map<std::string, QImage> bilder;
  if (d.DiagrammBild) {
    QImage bild;
    if (!diagramm.empty() && bild.loadFromData(diagramm.data(), static_cast<int>(diagramm.size()), "PNG")) {
      bilder.emplace(kDiagrammQuelle, std::move(bild));
    } else {
      d.DiagrammBild = false;
    }
  }
  const std::vector<Seite> seiten = AltesFormularSetzen(d, messer, bereich.width(), bereich.height());
  for (const Seitenelement& e : seiten.front().elemente) {
    const auto* b = std::get_if<Bild>(&e);
    if (b == nullptr || bilder.contains(b->quelle)) continue;
    std::string grund;
    if (auto logo = LogoLaden(b->quelle, grund)) {
      bilder.emplace(b->quelle, std::move(*logo));
    } else {
      hinweise.warn("Das Logo wird nicht gedruckt.\n" + grund, auftragsname);
    }
  }
  QPainter painter;
  if (!painter.begin(&drucker)) {
    ausgang.fehler = Druckerproblemtext(482, "Der Druckauftrag kann nicht begonnen werden");
    return ausgang;
  }
  bool angenommen = true;
  for (std::size_t i = 0; i < seiten.size(); ++i) {
    if (i > 0 && !drucker.newPage()) angenommen = false;
    SeiteMalen(painter, seiten[i], bilder);
  }
  if (!painter.end() || !angenommen || drucker.printerState() == QPrinter::Error) {
    ausgang.fehler = Druckerproblemtext(482, "Der Drucker hat den Auftrag nicht angenommen");
    return ausgang;
  }
  ausgang.gedruckt = true;
  ausgang.durchlaeufe = 1;
  return ausgang;
}

AltesFormularDrucker::AltesFormularDrucker(Druckziel& ziel, const PrinterList& drucker, FileDialogs& dateien,
                                           UserDialogs& dialoge, Sammler sammeln)
    : ziel_(ziel), drucker_(drucker), dateien_(dateien), dialoge_(dialoge), sammeln_(std::move(sammeln)) {}

results::ErgebnisDrucker::Ergebnis AltesFormularDrucker::drucken(const results::ErgebnisForm& fenster,
                                                                 const results::Druckauftrag& auftrag) {
  const AltesFormularDaten daten = sammeln_(fenster);
  QPrinter drucker(QPrinter::HighResolution);
  const Druckereinrichtung einrichtung = DruckerEinrichten(
      drucker, ziel_, drucker_, dateien_, "Übersicht als PDF-Datei speichern", auftrag.name, Papier::WieAmDrucker);
  if (!einrichtung.bereit) return {false, einrichtung.fehler};
  // Pending repaints run once before the job and once after it; the user's
  // input waits until the print command has returned.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const Druckausgang ausgang = AltesFormularDrucken(daten, auftrag.diagrammbild, drucker, auftrag.name, dialoge_);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return {ausgang.gedruckt, ausgang.fehler};
}

}  // namespace mv::printouts
