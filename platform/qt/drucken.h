#pragma once
// Printing on a QPrinter the way the printouts expect the printer to behave:
// a scale in millimetres from the top left of the printable area, a drawing
// position, a current font, text lines and new pages. Word-wrapped blocks go
// through `TextblockDrucken` (platform/textblock.h) on a `QtDruckflaeche`.
//
// Policies:
//  - The fonts the printouts name are Windows fonts; "Arial" prints as
//    "Liberation Sans" and "Courier New" as "Liberation Mono", which have the
//    same widths, so line breaks and columns come out as designed.
//  - Text sizes are measured on the printer itself (its resolution), so a
//    block breaks where it is drawn. A text line's height is the font's line
//    spacing.
//  - A printer is chosen by its exact name (case counts); the first of equal
//    names wins, and an unknown name leaves the printer as it was.
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/atomic_file.h"
#include "platform/ports.h"
#include "platform/textblock.h"

namespace mv {

QString DruckSchriftfamilie(std::string_view name);

class QtDruckflaeche : public Druckflaeche {
 public:
  // Begins the job on `drucker`; see istBereit().
  explicit QtDruckflaeche(QPrinter& drucker);
  // Ends a job still open.
  ~QtDruckflaeche() override;
  QtDruckflaeche(const QtDruckflaeche&) = delete;
  QtDruckflaeche& operator=(const QtDruckflaeche&) = delete;

  // False when the job could not begin (no such printer, file not writable).
  bool istBereit() const { return painter_.isActive(); }
  // Ends the job; false when it had not begun or the printer refused it.
  bool beenden();

  // Font by the original's name, size in points.
  void setSchrift(std::string_view name, double punkt, bool fett = false);
  const QFont& schrift() const { return schrift_; }
  // For lines and pictures; its coordinates are device pixels (see alsPixel).
  QPainter& painter() { return painter_; }
  double alsPixel(double millimeter) const;

  double TextWidth(std::string_view text) const override;
  double TextHeight(std::string_view text) const override;
  double ScaleWidth() const override;
  double ScaleHeight() const override;

 protected:
  void ZeichneText(double x, double y, std::string_view text) override;
  void NeueSeiteBeginnen() override;

 private:
  double alsMillimeter(double pixel) const;

  QPrinter& drucker_;
  QPainter painter_;
  QFont schrift_;
};

// The first printer of the list with exactly that name.
std::optional<std::string> DruckerSuchen(const PrinterList& drucker, std::string_view geraetename);
// Makes that printer the one `printer` prints on; false, without a change,
// when the list has no printer of that name.
bool DruckerWaehlen(QPrinter& printer, const PrinterList& drucker, std::string_view geraetename);

// Where a finished PDF is put in place: the atomic writer, or in tests one
// that fails as a full disk would.
using PdfAblage = std::function<FileResult(const std::filesystem::path&, std::string_view)>;

struct Auftragsergebnis {
  std::string grund;        // the printer's reason (German, no message number)
  std::string dateifehler;  // the PDF file could not be written: a whole German message
  bool gedruckt() const { return grund.empty() && dateifehler.empty(); }
};

// Runs one print job: `auftrag` begins, paints and ends the job on
// `drucker` and gives the printer's reason, or "" when it was printed.
// A job into a PDF file is all or nothing: it is painted into a temporary
// file of its own (the toolkit's PDF writer does not report a failed write),
// which must then hold a whole PDF; only then the atomic writer puts it in
// place of the named file. On any failure the named file stays as it was,
// no temporary file is left, and the reason is given.
Auftragsergebnis DruckauftragAusfuehren(QPrinter& drucker, const std::function<std::string()>& auftrag,
                                        const PdfAblage& ablage = {});

}  // namespace mv
