// The older result form printed into PDF files with the real fonts and read
// back with pdftotext (failing when it cannot be read); its print command
// on a loaded results window; the failures it reports. The example PDFs stay
// in the test's folder "nachweise" for looking at.
#include <gtest/gtest.h>

#include <filesystem>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "platform/fake_ports.h"
#include "printouts/altes_formular_sammeln.h"
#include "printouts/qt/altes_formular_drucker.h"
#include "printouts/qt/nachweis_drucker.h"
#include "printouts/tests/formular_beispiel.h"
#include "printouts/tests/pdf_text.h"
#include "results/tests/ergebnis_beispiel.h"

namespace mv::printouts {
namespace {

using testing::ErwarteInReihenfolge;
using testing::PdfText;

// The first two tests write their PDFs below this folder, so the files outlast the test, unlike
// the files placed in a QTemporaryDir by the other tests.
std::string Ordner() { return testing::Ausgabeordner("nachweise"); }

// A bar chart as the results window hands it over: PNG bytes.
std::vector<std::uint8_t> Diagramm() {
  // A white 270 x 540 image with two bars that both reach the bottom edge, a blue one from y 140
  // (400 pixels high) and a taller green one from y 100 (440 pixels high), so the chart in the PDF
  // has visible content.
  QImage bild(270, 540, QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter p(&bild);
  p.fillRect(30, 140, 90, 400, QColor(0, 0, 160));
  p.fillRect(150, 100, 90, 440, QColor(0, 160, 0));
  p.end();
  QByteArray bytes;
  // The buffer writes into bytes, so after save the QByteArray holds the whole PNG file, which is
  // then copied into the byte vector the form printer takes.
  QBuffer puffer(&bytes);
  puffer.open(QIODevice::WriteOnly);
  bild.save(&puffer, "PNG");
  return {bytes.begin(), bytes.end()};
}

// Both PDF tests and the broken-file test print through here: a high-resolution QPrinter set up by
// PdfEinrichten to write the given file, then the form with the fixed job name, which later shows
// up as the title of any hint dialog.
Druckausgang PdfDrucken(const AltesFormularDaten& d, const std::vector<std::uint8_t>& diagramm,
                        const std::string& datei, FakeUserDialogs& dialoge) {
  QPrinter drucker(QPrinter::HighResolution);
  PdfEinrichten(drucker, datei);
  return AltesFormularDrucken(d, diagramm, drucker, "Mustermann_14_05_1980", dialoge);
}

// Amounts as pdftotext gives them: the unit may lose a blank.
const char* const kTabelleImDruck[] = {"bisher", "neu", "Basisentgelt:", "4.383,56", "4.383,56",
                                       "tarifgeb. Entgelt:", "eingesetzte Bausteine:", "100,00", "Gesamtbrutto:",
                                       "4.383,56", "4.483,56", "SV-pflichtiges Brutto:", "Lohnsteuer:", "613,25",
                                       "613,25", "Solidaritätszuschlag:", "0,00", "0,00", "Kirchensteuer:", "55,19",
                                       "55,19", "Krankenversicherung:", "383,56", "383,56", "Rentenversicherung:",
                                       "407,67", "407,67", "Arbeitslosenversicherung:", "56,99", "56,99",
                                       "Pflegeversicherung:", "127,12", "127,12"};

TEST(AltesFormularPdf, BeispielfallInBeidenSichtenMitKopfZeilenUndBetraegenInReihenfolge) {
  // Only the logo lives in this temporary folder and disappears with it; the PDFs go to Ordner().
  QTemporaryDir logoOrdner;
  const QString logo = logoOrdner.filePath(QStringLiteral("logo.png"));
  // A solid 120 x 60 picture, height half the width, which matches the aspect ratio 0.5 given to
  // the employer case below.
  QImage logoBild(120, 60, QImage::Format_RGB32);
  logoBild.fill(QColor(160, 0, 0));
  ASSERT_TRUE(logoBild.save(logo));

  // One case per view: the output file, whether it is the employer view, and the texts pdftotext
  // must yield in this order.
  struct Fall {
    const char* datei;
    bool arbeitgeber;
    std::vector<std::string> reihenfolge;
  };
  // Head lines of the employee PDF, followed by the shared amount table; pdftotext may split or
  // join lines, so each entry is only searched for after the previous one.
  std::vector<std::string> an = {"ZQ Merovant", "Seite 1/1", "Muster Metallbau GmbH",
                                 "Beispiel für: Herr Max Mustermann, geb.: 14.05.1980, PNr.: 4711",
                                 "Kirchensteuerpflichtig, Sachsen",
                                 "Krankenvers.-Satz: 14,6% +2,9%,", "Arbeiter/Angestellter", "Steuerklasse: 1/0",
                                 "Berechnet für: Oktober - 2026"};
  an.insert(an.end(), std::begin(kTabelleImDruck), std::end(kTabelleImDruck));
  // The employer list is copied before the employee-only tail is appended, so both views share the
  // head and the table.
  std::vector<std::string> ag = an;
  // Index 3 follows the product name, page number and company, so the employer title must appear
  // between the company and the customer line.
  ag.insert(ag.begin() + 3, "Personalkostenübersicht");
  // Employee-only tail: transfer and net-plus rows, the module list, the small print, both
  // signature lines, the date, the version and the consultant.
  for (const char* s : {"Überweisung+Gutscheine:", "2.739,78", "2.839,78", "Netto-Plus im Monat:", "100,00",
                        "BAV-Plus im Monat:", "0,00", "Folgende Bausteine wurden berücksichtigt:",
                        "Kinderbetreuung: 100,00", "Alle Angaben ohne Gewähr.", "Arbeitnehmer, Ort, Datum",
                        "Arbeitgeber, Ort, Datum", "12.10.2026", "Version 1.2.003", "Muster Beratung GmbH, Leipzig"}) {
    an.emplace_back(s);
  }
  // Employer-only tail: the staff cost rows replace the transfer rows, and only the employer
  // signature line is expected.
  for (const char* s : {"Personalkosten:", "4.846,00", "4.810,74", "Personalkostenauswirkung:", "-35,26",
                        "Folgende Bausteine wurden berücksichtigt:", "Arbeitgeber, Ort, Datum", "Version 1.2.003"}) {
    ag.emplace_back(s);
  }
  const Fall faelle[] = {{"altes_formular_an.pdf", false, an}, {"altes_formular_ag.pdf", true, ag}};
  for (const Fall& f : faelle) {
    // Each case starts from a fresh example form, so the employer changes never carry over into
    // another iteration.
    AltesFormularDaten d = FormularBeispiel();
    if (f.arbeitgeber) {
      // The employer view with its chart and the customer logo.
      d.AnsichtTag = "0";
      // Row 19 and the change line carry the employer amounts with two blanks before the euro
      // sign; the expected list checks only the numbers, because the unit may lose a blank.
      d.Label1[19] = "Personalkosten:";
      d.Label2[19] = "4.846,00  €";
      d.Label5[19] = "4.810,74  €";
      d.LabelVerz = "Personalkostenauswirkung:";
      d.Label5[28] = "-35,26  €";
      // Asks for the chart; its PNG bytes are handed over only in this case, and the employee case
      // passes an empty vector.
      d.DiagrammBild = true;
      d.Logo1Pfad = d.LogoBild = logo.toStdString();
      d.LogoSeitenverhaeltnis = 0.5f;
    }
    const std::string datei = Ordner() + "/" + f.datei;
    // Removing the file left by an earlier run ensures the size and text checks below look at this
    // run's output.
    QFile::remove(QString::fromStdString(datei));
    FakeUserDialogs dialoge;
    const Druckausgang a = PdfDrucken(d, f.arbeitgeber ? Diagramm() : std::vector<std::uint8_t>{}, datei, dialoge);
    ASSERT_TRUE(a.gedruckt) << a.fehler;
    // No hint dialog, because the logo and the chart could both be read.
    EXPECT_TRUE(dialoge.messages.empty());
    // More than 1000 bytes is a rough sign that the file holds a drawn page and not just an empty
    // document.
    ASSERT_GT(QFileInfo(QString::fromStdString(datei)).size(), 1000) << f.datei;
    const std::string text = PdfText(datei);
    ASSERT_FALSE(text.empty());
    ErwarteInReihenfolge(text, f.reihenfolge);
    // pdftotext ends every page with a form feed, so exactly one '\f' means one page.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << "one page";
    // The employee signature line appears only in the employee PDF, and the employer title only in
    // the employer PDF.
    EXPECT_EQ(text.find("Arbeitnehmer, Ort, Datum") != std::string::npos, !f.arbeitgeber);
    EXPECT_EQ(text.find("Personalkostenübersicht") != std::string::npos, f.arbeitgeber);
  }
}

// Ten modules under a full table reach below 230 mm with the printer's
// fonts: the small print, the signatures and the footer follow the list
// instead of lying on it, on the same sheet.
TEST(AltesFormularPdf, EineLangeBausteinlisteSchiebtDenKleindruckNachUnten) {
  AltesFormularDaten d = FormularBeispiel();
  // The example's modules are replaced by ten modules of 10,00 each; the count is set by hand to
  // match the texts.
  d.BausteinTexte.clear();
  for (int i = 1; i <= 10; ++i) d.BausteinTexte.push_back("Baustein Nummer " + std::to_string(i) + ": 10,00  €");
  d.BausteinAnzahl = 10;
  // A nonzero other addition or deduction and a capital-formation amount add the rows "sonst. Be-,
  // Abzüge:" and "Überweisung VWL:" under the table, which lengthens the page further.
  d.SonstigeBeAbzuege = Currency::fromWhole(-10);
  d.VWLGesamtEingabe = Currency::fromWhole(40);
  // Two lines joined by CRLF; both must appear after the last module and before the signatures.
  d.KleinText = "Alle Angaben ohne Gewähr.\r\nDie Berechnung ersetzt keine Lohnabrechnung.";
  const std::string datei = Ordner() + "/altes_formular_lang.pdf";
  FakeUserDialogs dialoge;
  const Druckausgang a = PdfDrucken(d, {}, datei, dialoge);
  ASSERT_TRUE(a.gedruckt) << a.fehler;
  const std::string text = PdfText(datei);
  ASSERT_FALSE(text.empty());
  ErwarteInReihenfolge(text, {"Pflegeversicherung:", "sonst. Be-, Abzüge:", "Überweisung VWL:",
                              "Folgende Bausteine wurden berücksichtigt:", "Baustein Nummer 9:", "Baustein Nummer 10:",
                              "Alle Angaben ohne Gewähr.", "Die Berechnung ersetzt keine Lohnabrechnung.",
                              "Arbeitnehmer, Ort, Datum", "Arbeitgeber, Ort, Datum", "Version 1.2.003"});
  // Despite the longer content, everything must still fit on a single page.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << "one page";
}

TEST(AltesFormularPdf, EinAuftragDerNichtBeginntWirdGemeldet) {
  QTemporaryDir ordner;
  // Two nested folders that do not exist below the temporary folder, so the PDF file cannot be
  // opened.
  const std::string datei = ordner.filePath(QStringLiteral("fehlt/ordner/formular.pdf")).toStdString();
  FakeUserDialogs dialoge;
  const Druckausgang a = PdfDrucken(FormularBeispiel(), {}, datei, dialoge);
  EXPECT_FALSE(a.gedruckt);
  // The error names the full path and gives the missing folder as the reason.
  EXPECT_EQ(a.fehler, "Die PDF-Datei \"" + datei + "\" konnte nicht gespeichert werden (der Ordner wurde nicht gefunden).");
  // A failed job must not create the missing folders.
  EXPECT_FALSE(std::filesystem::exists(ordner.filePath(QStringLiteral("fehlt")).toStdString()));
}

// One picture that cannot be drawn costs only that picture: an unreadable
// logo with a hint naming the file, a broken chart picture silently.
TEST(AltesFormularPdf, UnlesbareBilderFehlenDieSeiteWirdGedruckt) {
  QTemporaryDir ordner;
  const QString kaputt = ordner.filePath(QStringLiteral("logo.png"));
  {
    // The scope closes the QFile, so its bytes are on disk before the printer tries to read the
    // logo.
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Text content under a .png name, so the logo file cannot be read as a picture.
    f.write("kein Bild");
  }
  AltesFormularDaten d = FormularBeispiel();
  d.Logo1Pfad = d.LogoBild = kaputt.toStdString();
  d.LogoSeitenverhaeltnis = 1;
  d.DiagrammBild = true;
  FakeUserDialogs dialoge;
  const std::string datei = ordner.filePath(QStringLiteral("f.pdf")).toStdString();
  // A few bytes that do not form a complete image; the chart is dropped without any message, since
  // exactly one message is expected below.
  const Druckausgang a = PdfDrucken(d, {0x89, 'P', 'N', 'G', 0, 1}, datei, dialoge);
  EXPECT_TRUE(a.gedruckt) << a.fehler;
  // The single message is the logo's; the broken chart adds none.
  ASSERT_EQ(dialoge.messages.size(), 1u);
  EXPECT_EQ(dialoge.messages[0].text, "Das Logo wird nicht gedruckt.\nDie Bilddatei kann nicht gelesen werden: " +
                                          kaputt.toStdString());
  // The dialog title is the job name that PdfDrucken passes in.
  EXPECT_EQ(dialoge.messages[0].title, "Mustermann_14_05_1980");
  // The page is still written, without the pictures.
  EXPECT_TRUE(QFile::exists(QString::fromStdString(datei)));
}

// --- The print command on a loaded results window -----------------------------------------

struct Formularstand {
  // Holds the results window loaded by stand.laden(), whose print template and buttons the tests
  // use.
  results::testing::ErgebnisPruefstand stand;
  driver::TreiberEingaben lauf;
  driver::Ergebnisse ergebnisse;
  // This starting target leads to the file dialog, as the cancel and PDF tests show; the last test
  // replaces it with a named printer.
  Druckziel ziel{"", true};
  FakePrinterList drucker_liste;
  FakeFileDialogs dateien;
  FakeUserDialogs dialoge;
  // Declared after every member it refers to, so those members exist when it is built. The
  // gathering lambda captures this and reads lauf and ergebnisse only when it is called, so the
  // values set in the constructor body are the ones used.
  AltesFormularDrucker drucker{ziel, drucker_liste, dateien, dialoge, [this](const results::Druckvorlage& v) {
                                 return AltesFormularSammeln({v, lauf, ergebnisse, texte(), "12.10.2026"});
                               }};
  // The third text becomes BAValtWeg, which the head line then uses for the company pension.
  static Hauptfenstertexte texte() { return {0, "Arbeiter/Angestellter", "Direktversicherung §40b"}; }
  Formularstand() {
    lauf.fall.EingabeJahrMonat = {126, 3};
    lauf.fall.KVAllgSatz = 14.6f;
    lauf.fall.KVZusatzbeitrag = 2.9f;
    lauf.fall.Kirchensteuerpflicht = 1;
    // Together with the third main-window text this yields the head line "Es besteht
    // Direktversicherung §40b über 80,00  €".
    lauf.fall.BAValtGesamt = Currency::fromWhole(80);
    lauf.bausteine.BausteinSumme = Currency::fromWhole(200);
    // The raw values print as 6,14 and 5,80 in the chamber contribution row, i.e. 61400 raw is
    // 6,14 €.
    ergebnisse.KammerbeitragVorher = Currency::fromRaw(61400);
    ergebnisse.KammerbeitragNachher = Currency::fromRaw(58000);
    ergebnisse.Bausteine.BausteinTexte = {"Kinderbetreuung: 100,00  €", "Internetpauschale: 50,00  €"};
    ergebnisse.Bausteine.BausteinAnzahl = 2;
    stand.laden();
  }
  // Asks for the staff cost form; the name becomes the file dialog's proposed name,
  // "Mustermann_14_05_1980.pdf".
  results::Druckauftrag auftrag() {
    results::Druckauftrag a;
    a.formular = results::Ergebnisformular::Personalkosten;
    a.name = "Mustermann_14_05_1980";
    return a;
  }
};

TEST(AltesFormularDrucker, DieDatenKommenAusDemFensterDemLaufUndDemHauptfenster) {
  Formularstand s;
  const results::ErgebnisForm& f = *s.stand.form;
  // Gathers directly from the window template, so the values below are the window's, e.g. Hessen
  // instead of the example form's Sachsen.
  AltesFormularDaten d = AltesFormularSammeln({f.Druckvorlage(), s.lauf, s.ergebnisse, Formularstand::texte(), "12.10.2026"});
  EXPECT_EQ(d.KundenName, "Herr Max Mustermann");
  EXPECT_EQ(d.Bundland, "Hessen");
  EXPECT_EQ(d.MonatStaff, f.MonatStaff.caption());
  EXPECT_EQ(d.Label1[19], "Überweisung+Gutscheine:");
  // The amounts come from the loaded window; 261428 prints as 2.614,28 in the PDF test below.
  EXPECT_EQ(d.Label2[19], results::testing::Euro(261428));
  EXPECT_EQ(d.Label5[19], results::testing::Euro(264085));
  EXPECT_EQ(d.LabelVerz, "Netto-Plus im Monat:");
  EXPECT_EQ(d.AnsichtTag, "1");
  EXPECT_EQ(d.BAValtGesamt, Currency::fromWhole(80));
  EXPECT_EQ(d.BAValtWeg, "Direktversicherung §40b");
  EXPECT_EQ(d.KammerbeitragVorher, Currency::fromRaw(61400));
  EXPECT_EQ(d.BausteinAnzahl, 2);
  EXPECT_EQ(d.ProduktName, "ZQ Merovant");
  EXPECT_EQ(d.Heute, "12.10.2026");
  // The window loaded no logo, and no earlier print has kept a chart.
  EXPECT_TRUE(d.LogoBild.empty()) << "the window loaded no logo";
  EXPECT_FALSE(d.DiagrammBild) << "no print has kept a chart yet";
  EXPECT_EQ(AltesFormularKopf(d)[8], "Es besteht Direktversicherung §40b über 80,00  €\r\n");

  // The employer view: its captions and amounts as the window shows them.
  s.stand.form->Command1[3].click();
  d = AltesFormularSammeln({f.Druckvorlage(), s.lauf, s.ergebnisse, Formularstand::texte(), "12.10.2026"});
  EXPECT_EQ(d.AnsichtTag, "0");
  EXPECT_EQ(d.Label5[19], results::testing::Euro(481074));
  EXPECT_EQ(d.LabelVerz, "Personalkostenauswirkung:");
}

TEST(AltesFormularDrucker, InDieGenanntePdfDateiAuchUeberDieNachweise) {
  Formularstand s;
  QTemporaryDir ordner;
  const QString eins = ordner.filePath(QStringLiteral("eins.pdf"));
  const QString zwei = ordner.filePath(QStringLiteral("zwei.pdf"));
  // Two queued answers: the first is used by the direct print, the second by the print passed on
  // through the statements printer.
  s.dateien.answers = {eins.toStdString(), zwei.toStdString()};
  const auto e = s.drucker.drucken(s.stand.form->Druckvorlage(), s.auftrag());
  ASSERT_TRUE(e.gedruckt) << e.fehler;
  // One dialog per print; the proposed name is the job name plus ".pdf".
  ASSERT_EQ(s.dateien.calls.size(), 1u);
  EXPECT_EQ(s.dateien.calls[0].request.fileName, "Mustermann_14_05_1980.pdf");
  EXPECT_EQ(s.dateien.calls[0].request.defaultExtension, "pdf");

  // The statements' printer hands the older form on.
  NachweisDrucker nachweise{s.ziel, s.drucker_liste, s.dateien, s.dialoge,
                            [](const results::Druckvorlage&) -> Nachweisdaten {
                              ADD_FAILURE() << "the statements gather nothing for the older form";
                              return {};
                            },
                            &s.drucker};
  // This second print takes the second answer and writes zwei.pdf.
  const auto weiter = nachweise.drucken(s.stand.form->Druckvorlage(), s.auftrag());
  ASSERT_TRUE(weiter.gedruckt) << weiter.fehler;
  EXPECT_TRUE(QFile::exists(zwei));

  // The first PDF shows the run's values: Hessen, the chamber contribution 6,14 / 5,80, and the
  // window's transfer amounts.
  const std::string text = PdfText(eins.toStdString());
  ASSERT_FALSE(text.empty());
  ErwarteInReihenfolge(text, {"Beispiel für: Herr Max Mustermann, geb.: 14.05.1980", "Kirchensteuerpflichtig, Hessen",
                              "Lohnsteuer:", "495,16", "437,25", "Kammerbeitrag:", "6,14", "5,80",
                              "Überweisung+Gutscheine:", "2.614,28", "2.640,85",
                              "Folgende Bausteine wurden berücksichtigt:", "Kinderbetreuung: 100,00",
                              "Internetpauschale: 50,00"});
}

TEST(AltesFormularDrucker, AbbruchDruckerWegUndKeinDruckerWerdenUnterschieden) {
  Formularstand s;
  // The user cancels the file dialog: nothing printed, nothing to report.
  const auto abbruch = s.drucker.drucken(s.stand.form->Druckvorlage(), s.auftrag());
  EXPECT_FALSE(abbruch.gedruckt);
  EXPECT_TRUE(abbruch.fehler.empty());

  // A printer chosen earlier has gone: reported by name, no file dialog.
  s.ziel = Druckziel{"Büro-Laser 3", false};
  // Cleared so that the emptiness check below refers only to the next call.
  s.dateien.calls.clear();
  const auto weg = s.drucker.drucken(s.stand.form->Druckvorlage(), s.auftrag());
  EXPECT_FALSE(weg.gedruckt);
  EXPECT_NE(weg.fehler.find("Der Drucker \"Büro-Laser 3\" ist nicht verfügbar"), std::string::npos) << weg.fehler;
  // rfind with start 0 tests a prefix: the general print failure text must begin the message.
  EXPECT_EQ(weg.fehler.rfind("Druck kann nicht korrekt ausgeführt werden", 0), 0u) << weg.fehler;
  EXPECT_TRUE(s.dateien.calls.empty());
}

}  // namespace
}  // namespace mv::printouts
