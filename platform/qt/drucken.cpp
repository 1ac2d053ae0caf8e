/*
 * Draws the printouts on a QPrinter in millimetres and runs whole print jobs. QtDruckflaeche opens
 * a QPainter on the printer when it is built and keeps the current font. It turns millimetres into
 * device pixels through the printer's resolution, and measures text with that font on the printer
 * itself. DruckauftragAusfuehren wraps one job: for a job into a PDF file it sends the painting to
 * a temporary file, checks that a whole PDF came out, and only then puts it in place of the chosen
 * file.
 */
#include "platform/qt/drucken.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QTemporaryDir>

namespace mv {
namespace {

// UTF-8 to QString without needing a NUL-terminated string.
QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

constexpr double kMillimeterJeZoll = 25.4;

}  // namespace

QString DruckSchriftfamilie(std::string_view name) {
  // The substitutes have the same widths, so measured line breaks stay as designed.
  if (name == "Arial") return QStringLiteral("Liberation Sans");
  if (name == "Courier New") return QStringLiteral("Liberation Mono");
  return q(name);
}

QtDruckflaeche::QtDruckflaeche(QPrinter& drucker) : drucker_(drucker) {
  // A failed begin leaves the painter inactive; istBereit() reports it, and ZeichneText draws
  // nothing.
  painter_.begin(&drucker_);
  setSchrift("Arial", 10);
}

QtDruckflaeche::~QtDruckflaeche() {
  if (painter_.isActive()) painter_.end();
}

// end() is called only on an active painter, so a job that never began reports false.
bool QtDruckflaeche::beenden() { return painter_.isActive() && painter_.end(); }

void QtDruckflaeche::setSchrift(std::string_view name, double punkt, bool fett) {
  QFont schrift(DruckSchriftfamilie(name));
  schrift.setPointSizeF(punkt);
  schrift.setBold(fett);
  // Widths as designed, not snapped to the printer's pixel grid.
  schrift.setHintingPreference(QFont::PreferNoHinting);
  schrift_ = schrift;
  // Before the job has begun, the font is only kept; measuring uses schrift_ directly and works
  // either way.
  if (painter_.isActive()) painter_.setFont(schrift_);
}

double QtDruckflaeche::alsPixel(double millimeter) const {
  // Example at 600 dpi: 10 mm × 600 / 25.4 ≈ 236.2 pixels.
  return millimeter * drucker_.resolution() / kMillimeterJeZoll;
}

double QtDruckflaeche::alsMillimeter(double pixel) const {
  return pixel * kMillimeterJeZoll / drucker_.resolution();
}

double QtDruckflaeche::TextWidth(std::string_view text) const {
  return alsMillimeter(QFontMetricsF(schrift_, &drucker_).horizontalAdvance(q(text)));
}

// Every line has the font's line spacing, whatever its text, so the text argument is not used.
double QtDruckflaeche::TextHeight(std::string_view) const {
  return alsMillimeter(QFontMetricsF(schrift_, &drucker_).lineSpacing());
}

// The scale is the printable area, not the whole sheet, matching the origin at its top left.
double QtDruckflaeche::ScaleWidth() const { return drucker_.pageLayout().paintRect(QPageLayout::Millimeter).width(); }

double QtDruckflaeche::ScaleHeight() const {
  return drucker_.pageLayout().paintRect(QPageLayout::Millimeter).height();
}

void QtDruckflaeche::ZeichneText(double x, double y, std::string_view text) {
  if (!painter_.isActive() || text.empty()) return;
  const QFontMetricsF metrik(schrift_, &drucker_);
  // y is the top of the text line, while drawText takes the baseline, so the font's ascent is
  // added in pixels.
  painter_.drawText(QPointF(alsPixel(x), alsPixel(y) + metrik.ascent()), q(text));
}

void QtDruckflaeche::NeueSeiteBeginnen() { drucker_.newPage(); }

std::optional<std::string> DruckerSuchen(const PrinterList& drucker, std::string_view geraetename) {
  for (const std::string& name : drucker.names()) {
    // Exact comparison: "HP" does not match "hp", and the first equal name is taken.
    if (name == geraetename) return name;
  }
  return std::nullopt;
}

bool DruckerWaehlen(QPrinter& printer, const PrinterList& drucker, std::string_view geraetename) {
  const auto name = DruckerSuchen(drucker, geraetename);
  // The printer keeps its previous name when the list has no match.
  if (!name) return false;
  printer.setPrinterName(q(*name));
  return true;
}

namespace {

// The largest PDF taken back from the temporary file (pages with large logos).
constexpr std::size_t kPdfHoechstBytes = std::size_t{1} << 30;

std::string PdfFehler(const std::string& datei, const std::string& grund) {
  return "Die PDF-Datei \"" + datei + "\" konnte nicht gespeichert werden (" + grund + ").";
}

// A PDF file ends with its end-of-file mark; a cut-off file does not.
bool IstGanzesPdf(std::string_view bytes) {
  // The "%PDF-" header check rejects an empty or foreign file.
  if (!bytes.starts_with("%PDF-")) return false;
  // Only the last 64 bytes are searched: for a 1000-byte file, bytes 936 to 999; a file of 64
  // bytes or fewer is searched whole.
  const std::string_view ende = bytes.substr(bytes.size() > 64 ? bytes.size() - 64 : 0);
  return ende.find("%%EOF") != std::string_view::npos;
}

}  // namespace

Auftragsergebnis DruckauftragAusfuehren(QPrinter& drucker, const std::function<std::string()>& auftrag,
                                        const PdfAblage& ablage) {
  Auftragsergebnis ergebnis;
  const QString ziel = drucker.outputFileName();
  // A paper job, or a PDF job without a file name, has no file to protect and runs directly.
  if (drucker.outputFormat() != QPrinter::PdfFormat || ziel.isEmpty()) {
    ergebnis.grund = auftrag();
    return ergebnis;
  }
  const std::string zielText = ziel.toStdString();
  // The file dialog offers existing folders; a folder that has gone since is
  // not made anew behind the user's back, and nothing is painted for it.
  const std::filesystem::path zielPfad(zielText);
  std::error_code fehler;
  // A bare file name has no parent, so the working folder is checked; the error_code form gives
  // false instead of throwing.
  if (!std::filesystem::is_directory(zielPfad.has_parent_path() ? zielPfad.parent_path() : ".", fehler)) {
    ergebnis.dateifehler = PdfFehler(zielText, "der Ordner wurde nicht gefunden");
    return ergebnis;
  }
  // QTemporaryDir removes its folder with the draft when it goes out of scope, on every return
  // below.
  QTemporaryDir ordner;
  if (!ordner.isValid()) {
    ergebnis.dateifehler = PdfFehler(zielText, "kein Platz für eine temporäre Datei");
    return ergebnis;
  }
  const QString entwurf = ordner.filePath(QStringLiteral("auftrag.pdf"));
  drucker.setOutputFileName(entwurf);
  ergebnis.grund = auftrag();
  // The chosen name is restored before any result is checked, so the printer settings are
  // unchanged after the job.
  drucker.setOutputFileName(ziel);
  // A job the printer refused leaves the named file untouched, and the draft is thrown away.
  if (!ergebnis.grund.empty()) return ergebnis;

  // Capped at kPdfHoechstBytes (1 GiB); a larger or unreadable draft counts as not fully produced.
  const FileContent inhalt = readFile(entwurf.toStdString(), kPdfHoechstBytes);
  if (inhalt.status != FileContent::Status::Read || !IstGanzesPdf(inhalt.bytes)) {
    ergebnis.dateifehler = PdfFehler(zielText, "sie wurde nicht vollständig erzeugt; der Platz für temporäre Dateien reicht womöglich nicht");
    return ergebnis;
  }
  const FileResult abgelegt =
      ablage ? ablage(std::filesystem::path(zielText), inhalt.bytes) : writeFileAtomically(zielText, inhalt.bytes);
  if (!abgelegt) ergebnis.dateifehler = abgelegt.error;
  return ergebnis;
}

}  // namespace mv
