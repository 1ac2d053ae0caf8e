/*
 * Prints through QtDruckflaeche into real PDF files and reads them back with pdftotext and
 * pdffonts, so the checks see placed words and embedded fonts rather than calls. The fixture
 * prepares an A4 high-resolution PDF printer with 10 mm margins inside a temporary folder. Each
 * test draws in an inner scope and calls beenden() before reading the file. Further tests cover
 * exact printer-name lookup, a surface whose output file cannot be created, and
 * DruckauftragAusfuehren, which must leave an existing PDF as it was when a job fails.
 */
#include "platform/qt/drucken.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/fake_ports.h"
#include "platform/tests/dateigroesse_begrenzt.h"
#include "platform/tests/temp_folder.h"

namespace mv {
namespace {

// PDF user space has 72 points per inch and an inch is 25.4 mm, so 1 mm is about 2.835 points, the
// unit of the pdftotext boxes.
constexpr double kPunktJeMillimeter = 72.0 / 25.4;

// One word as pdftotext -bbox reports it, with its box in points measured down from the page's top
// edge.
struct Wort {
  double xMin, yMin, xMax, yMax;
  QString text;
  int seite;  // 1-based
};

// The words of the PDF with their boxes in points, in reading order.
std::vector<Wort> PdfWoerter(const QString& pdf) {
  QProcess p;
  // "-" sends the HTML to standard output. A timeout or nonzero exit is recorded as a failure, but
  // parsing goes on with whatever output came.
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  EXPECT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0) << "pdftotext could not read " << pdf.toStdString();
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  // Static, so the pattern is compiled once for all calls. The attributes must appear in exactly
  // this order.
  static const QRegularExpression muster(QStringLiteral(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  std::vector<Wort> woerter;
  // Splitting at "<page " leaves the document head in element 0, so counting from 1 gives 1-based
  // page numbers directly.
  const QStringList seiten = html.split(QStringLiteral("<page "));
  for (int seite = 1; seite < seiten.size(); ++seite) {
    for (auto it = muster.globalMatch(seiten[seite]); it.hasNext();) {
      const auto m = it.next();
      woerter.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), m.captured(5), seite});
    }
  }
  return woerter;
}

// pdftotext words carry no whitespace, so the source text is stripped of spaces and CR/LF to
// compare character by character with the joined words.
QString OhneLeerraum(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

class DruckenPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    // A page that cannot be read back has shown nothing: without the tool the test fails.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext missing";
    // The temporary folder is removed with the fixture, and block.pdf goes with it.
    ASSERT_TRUE(ordner.isValid());
    pfad = ordner.filePath(QStringLiteral("block.pdf"));
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    // A4 is 210 × 297 mm; minus 10 mm on each side this leaves the 190 × 277 area that the first
    // test expects as ScaleWidth and ScaleHeight.
    drucker.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  }

  QTemporaryDir ordner;
  QString pfad;
  QPrinter drucker{QPrinter::HighResolution};
};

// The statements' box: 50 mm from the left, 40 mm before the right edge, from
// the current line down. The long word is wider than the box and is cut.
TEST_F(DruckenPdf, WrappedBlockStaysInsideItsBox) {
  const std::string langesWort =
      "Rindfleischetikettierungsüberwachungsaufgabenübertragungsgesetzänderungsverordnungsentwurf";
  // The \r\n forces a line break inside the block, besides the wrapping.
  const std::string text =
      "Die Beiträge zur Sozialversicherung werden je zur Hälfte vom Arbeitgeber und vom Arbeitnehmer getragen; "
      "Zuschläge trägt der Arbeitnehmer allein.\r\n" +
      langesWort + " Ende.";
  {
    // The surface lives only in this scope, so it is finished and destroyed before the PDF is
    // read.
    QtDruckflaeche flaeche(drucker);
    ASSERT_TRUE(flaeche.istBereit());
    flaeche.setSchrift("Arial", 11);
    EXPECT_NEAR(flaeche.ScaleWidth(), 190, 0.01);
    EXPECT_NEAR(flaeche.ScaleHeight(), 277, 0.01);
    flaeche.setCurrentY(30);
    // Left 50 and right -40 give the box described above, and the block starts at the CurrentY of
    // 30 set just before.
    TextblockDrucken(flaeche, text, 50, 0, -40, 0, 0, 0);
    // TextHeight("") is one line's height; wrapping onto five or more lines must move CurrentY
    // past at least four of them.
    EXPECT_GT(flaeche.CurrentY(), 30 + 4 * flaeche.TextHeight(""));
    ASSERT_TRUE(flaeche.beenden());
  }

  const auto woerter = PdfWoerter(pfad);
  ASSERT_FALSE(woerter.empty());
  // Page margins of 10 mm: the box runs from 60 mm to 160 mm on the page.
  const double links = 60 * kPunktJeMillimeter;
  // A 190 mm area minus 40 mm is 150 mm; adding the 10 mm margin gives 160 mm.
  const double rechts = 160 * kPunktJeMillimeter;
  QString gelesen;
  std::vector<double> zeilen;
  for (const Wort& w : woerter) {
    EXPECT_GE(w.xMin, links - 0.5) << w.text.toStdString();
    EXPECT_LE(w.xMax, rechts + 0.5) << w.text.toStdString();
    // CurrentY 30 plus the 10 mm top margin is 40 mm, the highest any word may start; 0.5 pt
    // allows for rounding.
    EXPECT_GE(w.yMin, 40 * kPunktJeMillimeter - 0.5);
    gelesen += w.text;
    // A word whose top lies more than 1 pt below the last recorded line starts a new line; words
    // on one line share nearly the same yMin.
    if (zeilen.empty() || w.yMin > zeilen.back() + 1) zeilen.push_back(w.yMin);
  }
  // Every character printed once, in order, whatever was cut.
  EXPECT_EQ(gelesen, OhneLeerraum(QString::fromStdString(text)));
  EXPECT_GE(zeilen.size(), 5u);
  // The first line starts at the box's left edge.
  EXPECT_NEAR(woerter.front().xMin, links, 1.0);
}

// Arial and Courier New are requested by name, and the PDF must embed LiberationSans and
// LiberationMono in their place.
TEST_F(DruckenPdf, WindowsFontsPrintWithTheirMetricTwins) {
  {
    QtDruckflaeche flaeche(drucker);
    flaeche.setSchrift("Arial", 10);
    flaeche.Print("Arial");
    flaeche.setSchrift("Courier New", 10);
    // Every character of a fixed-pitch font has the same width.
    EXPECT_NEAR(flaeche.TextWidth("iiii"), flaeche.TextWidth("WWWW"), 0.01);
    flaeche.Print("Courier");
    ASSERT_TRUE(flaeche.beenden());
  }
  // pdffonts lists the fonts embedded in the file by name; without the tool the test fails here
  // instead of passing unchecked.
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty()) << "pdffonts missing";
  QProcess p;
  p.start(QStringLiteral("pdffonts"), {pfad});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString fonts = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts.toStdString();
  EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationMono"))) << fonts.toStdString();
}

TEST_F(DruckenPdf, PageBreaksMakeNewPdfPages) {
  {
    QtDruckflaeche flaeche(drucker);
    flaeche.setSchrift("Arial", 12);
    std::string text;
    // Sixty CRLF-separated lines at 12 pt do not fit into the 77 mm left below 200 mm, so the
    // block must spill onto a second page.
    for (int i = 0; i < 60; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
    TextblockDrucken(flaeche, text, 20, 200, 0, 0, 1, 0);
    ASSERT_TRUE(flaeche.beenden());
  }
  const auto woerter = PdfWoerter(pfad);
  ASSERT_FALSE(woerter.empty());
  // The rest of the first page from 200 mm down, then the top of the second.
  EXPECT_EQ(woerter.front().seite, 1);
  EXPECT_EQ(woerter.back().seite, 2);
  EXPECT_EQ(woerter.back().text, QStringLiteral("59"));
  for (const Wort& w : woerter) {
    // Only the first "Zeile" on page two is checked, and the break ends the loop there.
    if (w.seite == 2 && w.text == QStringLiteral("Zeile")) {
      EXPECT_NEAR(w.yMin, 10 * kPunktJeMillimeter, 3.0);  // the top margin
      break;
    }
  }
}

// Lookup matches whole names only and is case-sensitive, so "hp laserjet" and the prefix "HP" find
// nothing. A name listed twice still resolves, and an empty list gives nothing.
TEST(DruckerWaehlen, ExactNameFirstMatchNothingElse) {
  FakePrinterList liste;
  liste.printerNames = {"Büro", "HP LaserJet", "HP LaserJet"};
  EXPECT_EQ(DruckerSuchen(liste, "HP LaserJet"), "HP LaserJet");
  EXPECT_EQ(DruckerSuchen(liste, "Büro"), "Büro");
  EXPECT_FALSE(DruckerSuchen(liste, "hp laserjet"));
  EXPECT_FALSE(DruckerSuchen(liste, "HP"));
  EXPECT_FALSE(DruckerSuchen(FakePrinterList{}, ""));

  QPrinter drucker;
  drucker.setOutputFormat(QPrinter::PdfFormat);
  const QString vorher = drucker.printerName();
  // A failed choice leaves the printer's name and its PDF output format as they were.
  EXPECT_FALSE(DruckerWaehlen(drucker, liste, "büro"));
  EXPECT_EQ(drucker.printerName(), vorher);
  EXPECT_EQ(drucker.outputFormat(), QPrinter::PdfFormat);
}

// The output file lies in a folder that does not exist, so istBereit is false, printing draws
// nothing and beenden reports failure.
TEST(QtDruckflaeche, UnwritableFileIsReportedNotPrinted) {
  QPrinter drucker;
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(QStringLiteral("/nonexistent-folder/x/block.pdf"));
  QtDruckflaeche flaeche(drucker);
  EXPECT_FALSE(flaeche.istBereit());
  TextblockDrucken(flaeche, "Text", 10, 10, 50, 0, 0, 0);  // harmless
  EXPECT_FALSE(flaeche.beenden());
}

// A job into a PDF file replaces the named file whole or not at all, and
// every failure comes back with its reason.
TEST(DruckauftragAusfuehren, PdfGanzOderGarNicht) {
  mv::testing::TempFolder ordner;
  const auto pdf = ordner / "blatt.pdf";
  const std::string alt = "%PDF-1.4 alt\n%%EOF\n";
  // Reused for each failure case and for the final successful run, so all of them target the same
  // blatt.pdf.
  const auto einrichten = [&](QPrinter& drucker) {
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString(pdf.string()));
  };
  const auto malen = [](QPrinter& drucker) {
    return [&drucker]() -> std::string {
      QPainter painter;
      if (!painter.begin(&drucker)) return "kein Beginn";
      painter.setFont(QFont(DruckSchriftfamilie("Arial"), 12));
      for (int i = 0; i < 40; ++i) painter.drawText(100, 100 + i * 80, QStringLiteral("Zeile %1 mit Text").arg(i));
      return painter.end() ? std::string() : std::string("nicht angenommen");
    };
  };
  // Counts the folder's entries, so a leftover temporary or partial file beside blatt.pdf would
  // show as more than one.
  const auto eintraege = [&] { return std::distance(std::filesystem::directory_iterator(ordner.path()), {}); };

  struct Fall {
    const char* name;
    std::size_t grenze;  // 0: no limit
    PdfAblage ablage;
    const char* grund;
  };
  // The first case keeps the default storage ({}) but caps file size at 2048 bytes while painting.
  // The second stores through a function that fails with a reason naming the path.
  const Fall faelle[] = {
      {"fullDiskWhilePainting", 2048, {}, "nicht vollständig erzeugt"},
      {"writerFails",
       0,
       [](const std::filesystem::path& p, std::string_view) {
         return FileResult::failure("Die Datei \"" + p.string() +
                                    "\" konnte nicht gespeichert werden (kein Platz mehr auf dem Datenträger).");
       },
       "kein Platz mehr auf dem Datenträger"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The old content is written before each case so that the check below can tell it survived.
    mv::testing::writeBytes(pdf, alt);
    QPrinter drucker(QPrinter::HighResolution);
    einrichten(drucker);
    Auftragsergebnis ergebnis;
    {
      // The size cap sits in an optional, so a case with no limit sets none. It ends with the
      // block, before the file is read back.
      std::optional<mv::testing::DateigroesseBegrenzt> voll;
      if (f.grenze > 0) voll.emplace(f.grenze);
      ergebnis = DruckauftragAusfuehren(drucker, malen(drucker), f.ablage);
    }
    EXPECT_FALSE(ergebnis.gedruckt());
    // A storage failure comes back in dateifehler, naming the reason and the path, while grund,
    // the painting job's own reason, stays empty.
    EXPECT_EQ(ergebnis.grund, "");
    EXPECT_NE(ergebnis.dateifehler.find(f.grund), std::string::npos) << ergebnis.dateifehler;
    EXPECT_NE(ergebnis.dateifehler.find(pdf.string()), std::string::npos) << ergebnis.dateifehler;
    EXPECT_EQ(mv::testing::readBytes(pdf), alt);
    EXPECT_EQ(eintraege(), 1);
    // After the job the printer still names the target file.
    EXPECT_EQ(drucker.outputFileName().toStdString(), pdf.string());
  }

  QPrinter drucker(QPrinter::HighResolution);
  einrichten(drucker);
  // Without a third argument the default storage is used.
  const Auftragsergebnis ergebnis = DruckauftragAusfuehren(drucker, malen(drucker));
  ASSERT_TRUE(ergebnis.gedruckt()) << ergebnis.dateifehler;
  const std::string neu = mv::testing::readBytes(pdf);
  EXPECT_TRUE(neu.starts_with("%PDF-"));
  // The last 16 bytes hold %%EOF, so the file was written to its end.
  EXPECT_NE(neu.find("%%EOF", neu.size() - 16), std::string::npos);
  EXPECT_EQ(eintraege(), 1);
}

}  // namespace
}  // namespace mv
