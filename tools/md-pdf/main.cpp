// Build-time tool: turns a Markdown text into an A4 PDF with the toolkit's
// own text document and PDF writer, so the program's short guide is kept as
// Markdown and needs no further tool to build.
//
//   md-pdf <input.md> <output.pdf> [title]
//
// Exit status 0 when the PDF was written, 1 on a bad call or a file that
// cannot be read or written.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char* argv[]) {
  // The tool runs in the build, where there is no display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication anwendung(argc, argv);
  const QStringList argumente = QCoreApplication::arguments();
  if (argumente.size() < 3 || argumente.size() > 4) {
    std::fprintf(stderr, "Aufruf: md-pdf <eingabe.md> <ausgabe.pdf> [Titel]\n");
    return 1;
  }
  QFile eingabe(argumente.at(1));
  if (!eingabe.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "md-pdf: %s kann nicht gelesen werden\n", qPrintable(argumente.at(1)));
    return 1;
  }
  const QString text = QString::fromUtf8(eingabe.readAll());

  QTextDocument dokument;
  QFont schrift;
  schrift.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), schrift.family()});
  schrift.setPointSizeF(10.5);
  dokument.setDefaultFont(schrift);
  dokument.setMarkdown(text);

  QPdfWriter pdf(argumente.at(2));
  pdf.setResolution(300);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                QPageLayout::Millimeter));
  pdf.setCreator(QStringLiteral("Merovant"));
  if (argumente.size() == 4) pdf.setTitle(argumente.at(3));
  // The document lays itself out on the writer's pages with its own 2 cm
  // margin and numbers them.
  dokument.print(&pdf);
  if (!QFile::exists(argumente.at(2)) || QFile(argumente.at(2)).size() == 0) {
    std::fprintf(stderr, "md-pdf: %s wurde nicht geschrieben\n", qPrintable(argumente.at(2)));
    return 1;
  }
  return 0;
}
