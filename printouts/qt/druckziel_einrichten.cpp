/*
 * Sets a QPrinter up for the current target. An empty name from AktuellerDrucker means PDF: a file
 * dialog proposes the cases folder and the job name, and the chosen file gets A4 portrait with 5
 * mm margins at 600 dpi. A named printer that Qt no longer knows gives printer problem 482.
 * Otherwise the printer is selected, and it is given A4 portrait only for Papier::A4Hochformat.
 */
#include "printouts/qt/druckziel_einrichten.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

#include "fall/einstellungen.h"
#include "platform/druckerproblem.h"

namespace mv::printouts {

namespace {

QString q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

void PdfOrdnerVorschlagen(FileDialogRequest& frage, const Druckziel& ziel) {
  // With no folder function set, the dialog keeps its own starting folder.
  if (!ziel.pdfOrdner) return;
  const PdfOrdner ort = ziel.pdfOrdner();
  frage.folder = ort.ordner;
  fall::FalleordnerAnlegen(ort.ordner, ort.falleordner);
}

void PdfEinrichten(QPrinter& drucker, const std::string& datei) {
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(q(datei));
  drucker.setResolution(600);
  drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(kPdfRand, kPdfRand, kPdfRand, kPdfRand), QPageLayout::Millimeter));
}

std::string Druckerproblemtext(long nummer, const std::string& beschreibung) {
  return DruckerProblemMeldung(nummer, beschreibung).text;
}

Druckereinrichtung DruckerEinrichten(QPrinter& drucker, const Druckziel& ziel, const PrinterList& liste,
                                     FileDialogs& dateien, const std::string& pdfTitel,
                                     const std::string& auftragsname, Papier papier) {
  const std::string name = AktuellerDrucker(ziel, liste);
  if (name.empty()) {
    FileDialogRequest frage;
    frage.title = pdfTitel;
    PdfOrdnerVorschlagen(frage, ziel);
    frage.fileName = auftragsname + ".pdf";
    frage.filter = "PDF-Dateien (*.pdf)|*.pdf|";
    frage.defaultExtension = "pdf";
    const std::string datei = dateien.save(frage);
    // A cancelled dialog returns the default result, not ready with an empty fehler, so callers
    // report nothing.
    if (datei.empty()) return {};
    PdfEinrichten(drucker, datei);
    return {true, "", 0, ""};
  }
  // A null printer info means Qt finds no printer of that name, so the printer chosen earlier has
  // gone.
  if (QPrinterInfo::printerInfo(q(name)).isNull()) {
    const std::string grund = "Der Drucker \"" + name + "\" ist nicht verfügbar";
    return {false, Druckerproblemtext(482, grund), 482, grund};
  }
  drucker.setPrinterName(q(name));
  // With WieAmDrucker the printer's own paper size and orientation are kept.
  if (papier == Papier::A4Hochformat) {
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Portrait);
  }
  return {true, "", 0, ""};
}

}  // namespace mv::printouts
