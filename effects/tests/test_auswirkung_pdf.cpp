// Both effects reports of the hand-made case printed into PDF files with the
// real fonts and read back with pdftotext (a test fails when it
// cannot read its file back); the printer's failures. The files stay in the test's folder
// "berichte" for looking at.
#include <gtest/gtest.h>

#include <filesystem>

#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

#include "effects/qt/auswirkung_drucker.h"
#include "effects/tests/bericht_beispiel.h"
#include "platform/fake_ports.h"
#include "printouts/tests/pdf_text.h"

namespace mv::effects {
namespace {

using testing::BeispielBericht;

using printouts::testing::PdfText;

// Every file the named-file tests write, PDFs and logos alike, lands in the folder Ausgabeordner
// gives for "berichte"; each test picks its own file name there.
std::string Ordner() { return printouts::testing::Ausgabeordner("berichte"); }

// Runs of blanks as one: the layout mode spreads words to their places.
std::string Einfach(const std::string& text) {
  // A blank is appended only when the text built so far does not already end in one, so "a   b"
  // becomes "a b"; tabs and line breaks are kept as they are.
  std::string ergebnis;
  for (const char c : text) {
    // The empty() check keeps back() from being called on an empty string, so a leading blank is
    // kept.
    if (c == ' ' && !ergebnis.empty() && ergebnis.back() == ' ') continue;
    ergebnis += c;
  }
  return ergebnis;
}

// Each text is found after the one before it.
void ErwarteInReihenfolge(const std::string& pdfText, const std::vector<std::string>& teile) {
  // The PDF text and each expected part go through Einfach, so the spacing written in the expected
  // strings does not have to match the layout's spacing.
  const std::string text = Einfach(pdfText);
  std::size_t ab = 0;
  for (const std::string& t : teile) {
    const std::string teil = Einfach(t);
    // The search starts where the previous match ended, which enforces the order and keeps two
    // parts from matching the same text; an empty part always matches at ab.
    const std::size_t stelle = text.find(teil, ab);
    // ASSERT in a void helper only leaves this helper, so the calling test goes on after a failed
    // part; the message shows the whole simplified text.
    ASSERT_NE(stelle, std::string::npos) << "nicht gefunden (oder nicht in Reihenfolge): " << teil << "\n" << text;
    ab = stelle + teil.size();
  }
}

// The example with a logo: a blue box, by default twice as wide as high.
// Each test has its own file (ctest runs them side by side).
AuswirkungBerichtDaten MitLogo(const std::string& name, int hoehe = 200, int logomax = 30) {
  // The logo is 400 pixels wide and hoehe pixels high, so the default 200 gives a box twice as
  // wide as high.
  AuswirkungBerichtDaten d = BeispielBericht();
  const std::string logo = Ordner() + "/" + name;
  QImage bild(400, hoehe, QImage::Format_RGB32);
  bild.fill(QColor(40, 80, 160));
  // A failed save is only recorded as a failure; the data is still returned with the path set.
  EXPECT_TRUE(bild.save(QString::fromStdString(logo)));
  d.Logo1Pfad = logo;
  d.LogoBild = logo;
  // The ratio is height over width: 200 / 400 = 0.5 by default, 400 / 400 = 1.0 for the square
  // logo.
  d.LogoSeitenverhaeltnis = static_cast<float>(hoehe) / 400.0f;
  d.Logomax = logomax;
  return d;
}

printouts::Druckausgang PdfDrucken(const AuswirkungBerichtDaten& d, Auswirkungsbericht art, const std::string& datei,
                                   FakeUserDialogs& dialoge) {
  // A high-resolution QPrinter set up by PdfEinrichten to write into datei; the result reports
  // success in gedruckt and the reason in fehler.
  QPrinter drucker(QPrinter::HighResolution);
  printouts::PdfEinrichten(drucker, datei);
  return AuswirkungDrucken(d, art, drucker, "Mustermann_A01_02_1980", dialoge);
}

TEST(AuswirkungPdf, DerStandardberichtMitSeinenAbsaetzenAufEinerSeite) {
  FakeUserDialogs dialoge;
  const std::string datei = Ordner() + "/standard.pdf";
  const printouts::Druckausgang a = PdfDrucken(MitLogo("logo_standard.png"), Auswirkungsbericht::Standard, datei, dialoge);
  ASSERT_TRUE(a.gedruckt) << a.fehler;
  // No dialog message may appear, so the logo and every other part were printed without a warning.
  EXPECT_TRUE(dialoge.messages.empty());
  // An empty text means pdftotext could not read the file, and the ASSERT then stops the test
  // before the order checks.
  const std::string text = PdfText(datei);
  ASSERT_FALSE(text.empty());
  ErwarteInReihenfolge(text, {"Entgeltoptimierung Muster", "Seite 1/1", "Muster Metallbau GmbH",
                              "Beispiel für: Herr Max Mustermann, geb.: 01.02.1980, PNr.: 4711",
                              "Kirchensteuerpflichtig, Bayern", "Krankenvers.-Satz: 14,6% +2,5%,", "Arbeiter/Angestellter",
                              "Steuerklasse: 1/0", "Berechnet für: März - 2025",
                              "Auswirkungen auf Sozialversicherungsleistungen",
                              "Das sozialversicherungspflichtige Entgelt wird pro Monat um 215,00 €",
                              "Ergebnis der betrieblichen Altersvorsorge (brutto)", "58.650,00", "79.950,18", "319,57",
                              "86,09", "233,48", "Auswirkung auf das Arbeitslosengeld I", "1.653,60", "1.605,00", "48,60",
                              "583,20", "Auswirkung auf das Krankengeld", "2.413,70", "2.292,80", "120,90",
                              "Alle Angaben ohne Gewähr.", "Arbeitnehmer, Ort, Datum", "Arbeitgeber, Ort, Datum",
                              "12.03.2025", "Version 1.2.007", "Muster Beratung"});
  // pdftotext ends each page with a form feed, so exactly one '\f' means the report fits on one
  // page.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << text;
}

TEST(AuswirkungPdf, DerLangeBerichtMitZeilenUndBetraegenInReihenfolge) {
  FakeUserDialogs dialoge;
  // The square logo (ratio 1.0) is drawn with Logomax 36 instead of the default 30.
  const std::string datei = Ordner() + "/lang.pdf";
  // A square logo of the default size would reach the title line; it is drawn smaller.
  const printouts::Druckausgang a =
      PdfDrucken(MitLogo("logo_lang.png", 400, 36), Auswirkungsbericht::Lang, datei, dialoge);
  ASSERT_TRUE(a.gedruckt) << a.fehler;
  const std::string text = PdfText(datei);
  ASSERT_FALSE(text.empty());
  ErwarteInReihenfolge(text, {"10.03.2025", "Muster Metallbau GmbH",
                              "Sozialversicherungsauswirkung mit Optimierungsbestandteilen, Abrechnung März 2025",
                              "Herr", "Max Mustermann", "Steuerklasse:", "1/0", "Geburtsdatum:", "01.02.1980",
                              "Kirchensteuer:", "Ja", "Personal-Nr.:", "4711", "Freibetrag:", "0,00", "GKV-Beitrag:",
                              "14,6% + 2,5%", "Minderung und Versorgungsausgleich der Sozialversicherungsleistungen:",
                              "Berechnung Ihres neuen Sozialversicherungsbruttos:", "Renten- und Arbeitslosenversicherung",
                              "bisherige Abrechnung:", "4.000,00", "neue Abrechnung:", "3.785,00",
                              "Kranken- und Pflegeversicherung:", "bisherige Abrechnung:", "4.000,00",
                              "neue Abrechnung:", "3.785,00", "Arbeitslosengeld 1:", "bisheriger Anspruch:", "1.653,60",
                              "zukünftiger Anspruch:", "1.605,00", "48,60 € weniger Arbeitslosengeld I",
                              "Krankentagegeld ab dem 43. Tag:", "bisheriger Anspruch:", "2.413,70",
                              "zukünftiger Anspruch:", "2.292,80", "120,90", "1.450,80", "Gesetzliche Rente:",
                              "Rentenlücke:", "86,09", "monatliche bAV-Rente ca.:", "319,57", "Gesamtbeitrag zur bAV:",
                              "115,00", "oder Kapitalabfindung ca.:", "79.950", "einmalig *)",
                              "Unterhalt an Kinder (Düsseldorfer Tabelle)", "Bafög und Stipendien", "Riester-Verträge",
                              "positiv auf diesen Bereich aus.",
                              // With the printer's fonts the notes reach below 205 mm: the
                              // small print follows them instead of lying on them.
                              "Alle Angaben ohne Gewähr.",
                              "[mustermann.kvr] / Version 1.2.007 / Sozialversicherungsauswirkung / 10.03.2025"});
  // One form feed again: the long report, notes and small print included, stays on a single page.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << text;
}

// Paragraphs long enough to fill the sheet: the body stays whole on the
// first sheet, the small print, the signatures and the footer go onto a
// second one at their places.
TEST(AuswirkungPdf, EinVollesBlattGibtDenSchlussAufEinZweites) {
  FakeUserDialogs dialoge;
  AuswirkungBerichtDaten d = BeispielBericht();
  std::string lang;
  // 210 copies of the 16-character word give 3360 characters, enough to fill the first sheet; the
  // amount is appended so the paragraph still ends with its figure.
  for (int i = 0; i < 210; ++i) lang += "Bausteinwirkung ";
  d.AllesEffektTxt = lang + "215,00 €";
  const std::string datei = Ordner() + "/standard_zwei_blaetter.pdf";
  const printouts::Druckausgang a = PdfDrucken(d, Auswirkungsbericht::Standard, datei, dialoge);
  ASSERT_TRUE(a.gedruckt) << a.fehler;
  const std::string text = PdfText(datei);
  ASSERT_FALSE(text.empty());
  // Two form feeds mean two pages; this is an ASSERT because the split below depends on it.
  ASSERT_EQ(std::count(text.begin(), text.end(), '\f'), 2) << text;
  const std::string erstes = text.substr(0, text.find('\f'));
  // The second part starts after the first form feed and still holds the trailing '\f' of page 2,
  // which the order checks ignore.
  const std::string zweites = text.substr(text.find('\f') + 1);
  ErwarteInReihenfolge(erstes, {"Entgeltoptimierung Muster", "Seite 1/2", "Auswirkung auf das Krankengeld", "120,90 €."});
  // The small print must not appear on the first sheet at all, not merely after the body.
  EXPECT_EQ(erstes.find("Alle Angaben ohne Gewähr."), std::string::npos);
  ErwarteInReihenfolge(zweites, {"Seite 2/2", "Alle Angaben ohne Gewähr.", "Arbeitnehmer, Ort, Datum", "Arbeitgeber, Ort, Datum",
                                 "12.03.2025", "Version 1.2.007"});
}

// Members are initialised in declaration order, so bericht has to come last: it holds references
// to the four fakes above it, and they must already be built.
struct Druckstand {
  printouts::Druckziel ziel;
  FakePrinterList drucker;
  FakeFileDialogs dateien;
  FakeUserDialogs dialoge;
  AuswirkungDrucker bericht{ziel, drucker, dateien, dialoge};
};

TEST(AuswirkungDrucker, OhneDruckerInDieGenanntePdfDateiOderNichtsBeimAbbruch) {
  Druckstand s;
  QTemporaryDir ordner;
  const std::string datei = ordner.filePath(QStringLiteral("bericht.pdf")).toStdString();
  // With the default Druckziel, drucken asks the file dialog once, proposing the given name plus
  // ".pdf"; with no answer queued the call returns an empty string and writes no file.
  EXPECT_EQ(s.bericht.drucken(BeispielBericht(), Auswirkungsbericht::Standard, "Mustermann_A01_02_1980"), "");
  ASSERT_EQ(s.dateien.calls.size(), 1u);
  EXPECT_EQ(s.dateien.calls[0].request.fileName, "Mustermann_A01_02_1980.pdf");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(datei)));
  // Once an answer is queued, the next call writes the PDF to that path and still returns an empty
  // string with no message.
  s.dateien.answers = {datei};
  EXPECT_EQ(s.bericht.drucken(BeispielBericht(), Auswirkungsbericht::Lang, "Mustermann_A01_02_1980"), "");
  EXPECT_TRUE(QFile::exists(QString::fromStdString(datei)));
  EXPECT_TRUE(s.dialoge.messages.empty());
}

// A printer that has gone and a job that cannot begin are reported, never silent.
TEST(AuswirkungDrucker, EinFehlenderDruckerUndEinAuftragOhneZielWerdenGemeldet) {
  Druckstand s;
  // The error text names the printer and carries the general print failure sentence; the file
  // dialog is never asked.
  s.ziel = printouts::Druckziel{"Kein solcher Drucker", false};
  const std::string fehler = s.bericht.drucken(BeispielBericht(), Auswirkungsbericht::Standard, "Muster");
  EXPECT_NE(fehler.find("Kein solcher Drucker"), std::string::npos) << fehler;
  EXPECT_NE(fehler.find("Druck kann nicht korrekt ausgeführt werden"), std::string::npos) << fehler;
  EXPECT_TRUE(s.dateien.calls.empty());

  s.ziel = printouts::Druckziel{"", true};
  // The queued answer points into a folder that does not exist.
  s.dateien.answers = {"/gibt/es/nicht/bericht.pdf"};
  const std::string kein = s.bericht.drucken(BeispielBericht(), Auswirkungsbericht::Standard, "Muster");
  // The error quotes the path and names the missing folder as the reason.
  EXPECT_EQ(kein, "Die PDF-Datei \"/gibt/es/nicht/bericht.pdf\" konnte nicht gespeichert werden (der Ordner wurde "
                  "nicht gefunden).");
  // Printing must not create the missing folder.
  EXPECT_FALSE(std::filesystem::exists("/gibt"));
}

TEST(AuswirkungDrucker, EinUnlesbaresLogoFehltMitHinweisDerRestWirdGedruckt) {
  FakeUserDialogs dialoge;
  QTemporaryDir ordner;
  const std::string kaputt = ordner.filePath(QStringLiteral("logo.png")).toStdString();
  QFile f(QString::fromStdString(kaputt));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The file has the .png name but holds plain text, so it cannot be read as an image.
  f.write("kein Bild");
  f.close();
  AuswirkungBerichtDaten d = BeispielBericht();
  d.Logo1Pfad = kaputt;
  d.LogoBild = kaputt;
  d.LogoSeitenverhaeltnis = 1;
  const std::string datei = ordner.filePath(QStringLiteral("ohne_logo.pdf")).toStdString();
  const printouts::Druckausgang a = PdfDrucken(d, Auswirkungsbericht::Standard, datei, dialoge);
  // The report still counts as printed despite the broken logo.
  EXPECT_TRUE(a.gedruckt) << a.fehler;
  // Exactly one message, and it says the logo is left out.
  ASSERT_EQ(dialoge.messages.size(), 1u);
  EXPECT_NE(dialoge.messages[0].text.find("Das Logo wird nicht gedruckt."), std::string::npos);
}

}  // namespace
}  // namespace mv::effects
