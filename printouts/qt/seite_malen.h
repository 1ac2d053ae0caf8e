#pragma once
// Paints a laid-out page on an active painter (printer or PDF), loads the
// logo picture for it, and prints a page as a printer's whole job.
//
// Policies:
//  - Coordinates are millimetres from the top left of the device's printable
//    area; text runs are drawn at their line top plus the font's ascent, in
//    the font they were measured with.
//  - A rule is as many device dots wide as the page says.
//  - Pictures are read with a size limit; a picture that cannot be read is
//    left out and its reason reported, the rest of the page is painted.
//  - A job that cannot start or that the printer refuses is reported with
//    its reason; each printout gives the reason its own message number.
//  - A PDF file is replaced whole or not at all; a file that cannot be
//    written (full disk, protected file) is reported with the writer's
//    reason, and the file that was there stays.
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRectF>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "platform/ports.h"
#include "platform/qt/drucken.h"
#include "printouts/seite.h"

namespace mv::printouts {

// Largest logo accepted, pixels per side.
inline constexpr int kLogoHoechstPixel = 8000;

// The picture, or nullopt with `grund` (German) when it cannot be read or is
// too large.
std::optional<QImage> LogoLaden(const std::string& pfad, std::string& grund);

// Paints every element of the page; `bilder` holds the loaded pictures by
// their source (a picture not in it is not painted).
void SeiteMalen(QPainter& painter, const Seite& seite, const std::map<std::string, QImage>& bilder);

// Names the job `auftragsname` (a PDF's title), lays the page out on the
// printable area and gives that area in millimetres.
QRectF Druckbereich(QPrinter& drucker, const std::string& auftragsname);

// Loads every picture of the pages not yet in `bilder` as a logo; one that
// cannot be read is left out with a hint under the job's name (once).
void LogosLaden(std::span<const Seite> seiten, std::map<std::string, QImage>& bilder, UserDialogs& hinweise,
                const std::string& auftragsname);
inline void LogosLaden(const Seite& seite, std::map<std::string, QImage>& bilder, UserDialogs& hinweise,
                       const std::string& auftragsname) {
  LogosLaden(std::span<const Seite>(&seite, 1), bilder, hinweise, auftragsname);
}

// Paints the pages, one sheet each, as the printer's whole job; into a PDF
// file all or nothing (DruckauftragAusfuehren, platform/qt/drucken.h). The
// printer's reason (German, without a message number) when the job cannot
// start or the printer refuses it or a sheet, or the message of a PDF file
// that could not be written.
Auftragsergebnis SeitenDrucken(QPrinter& drucker, std::span<const Seite> seiten,
                               const std::map<std::string, QImage>& bilder = {}, const PdfAblage& ablage = {});
inline Auftragsergebnis SeiteDrucken(QPrinter& drucker, const Seite& seite,
                                     const std::map<std::string, QImage>& bilder = {},
                                     const PdfAblage& ablage = {}) {
  return SeitenDrucken(drucker, std::span<const Seite>(&seite, 1), bilder, ablage);
}

// The message of a failed job: the printer-problem text with its number,
// or the PDF file's own message (a full disk is no printer problem); empty
// when it was printed.
std::string Auftragsfehlertext(const Auftragsergebnis& ergebnis, long nummer);

}  // namespace mv::printouts
