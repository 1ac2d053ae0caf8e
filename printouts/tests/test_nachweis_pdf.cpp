// Both statements of the hand-made case printed into PDF files with the real
// fonts, read back with pdftotext (failing when it cannot be read). The
// files stay in the test's folder "nachweise" for looking at.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/fake_ports.h"
#include "printouts/qt/nachweis_drucker.h"
#include "printouts/qt/seite_malen.h"
#include "printouts/tests/nachweis_beispiel.h"
#include "printouts/tests/pdf_text.h"
#include "rules/geldtext.h"

namespace mv::printouts {
namespace {

// Formats an amount the way the statement is expected to print it, always with Waehrungsanzeige
// {126, 0}.
std::string Geld(const char* betrag) {
  return rules::BetragMitWaehrung(*Currency::parse(betrag), rules::Waehrungsanzeige{126, 0});
}

using testing::ErwarteInReihenfolge;
using testing::PdfText;

// Files written here are kept after the test so they can be inspected.
std::string Ordner() { return testing::Ausgabeordner("nachweise"); }

// Sets a high-resolution QPrinter to write a PDF to datei and prints with the fixed job name that
// the pdfinfo test expects as title.
Druckausgang PdfDrucken(const Nachweisdaten& d, results::Ergebnisformular formular, const std::string& datei,
                        FakeUserDialogs& dialoge) {
  QPrinter drucker(QPrinter::HighResolution);
  PdfEinrichten(drucker, datei);
  return NachweisDrucken(d, formular, drucker, "Mustermann_01_02_1980", dialoge);
}

// pdftotext writes the two blanks before the euro sign as they are or as
// one; compare amounts without the unit.
std::string Zahl(const char* betrag) {
  std::string g = Geld(betrag);
  return g.substr(0, g.find(' '));
}

TEST(NachweisPdf, BeideNachweiseDesBeispielfallsAufEinerSeiteMitIhrenZeilen) {
  struct Fall {
    const char* datei;
    results::Ergebnisformular formular;
    Nachweisdaten daten;
    std::vector<std::string> reihenfolge;
  };
  // Each list gives labels and amounts in reading order; ErwarteInReihenfolge checks that order in
  // the extracted text.
  const Fall faelle[] = {
      {"arbeitnehmer.pdf", results::Ergebnisformular::Arbeitnehmer, BeispielArbeitnehmer(),
       {"Muster Metallbau GmbH", "10.03.2026",
        "Entgeltnachweis mit Optimierungsbestandteilen, Abrechnung Januar 2026", "Herr", "Max Mustermann",
        "Steuerklasse:", "1/0", "Geburtsdatum:", "01.02.1980", "Kirchensteuer:", "Ja", "Bezüge/Abzüge",
        "bisherige Abrechnung", "neue Abrechnung", "Basisentgelt:", Zahl("3000"), Zahl("3000"),
        "Vertraglicher Entgeltverzicht EO:", Zahl("-50"), "Gesamtbrutto:", Zahl("3000"), Zahl("3015"),
        "Steuerbrutto:", Zahl("2750"), "Lohnsteuer:", Zahl("330.25"), Zahl("290.50"), "Abgabensumme:",
        Zahl("1012.47"), Zahl("914.77"), "Gesetzliches Netto:", Zahl("1987.53"), Zahl("2000.23"),
        "Überweisung auf das Bankkonto:", Zahl("1987.53"), Zahl("1835.23"), "Gesamtbetrag aller Nettoleistungen:",
        "Netto-Plus im Monat:", Zahl("12.70"), "Netto-Plus im Jahr:", Zahl("152.40"),
        "Betriebsrenteneinzahlung mtl. ges.:", Zahl("115"), "Alle Angaben ohne Gewähr.",
        "[mustermann.kvr] / Version 1.2.007 / 10.03.2026 / Entgeltnachweis / Seite 1 von 1"}},
      {"arbeitgeber.pdf", results::Ergebnisformular::Arbeitgeber, BeispielArbeitgeber(),
       {"Personalkostennachweis mit Optimierungsbestandteilen, Abrechnung Januar 2026", "Bezüge/Abzüge",
        "Basisentgelt:", Zahl("3000"), "bAV Gesamtzahlung, neu:", Zahl("-115"), "Vertraglicher Entgeltverzicht EO:",
        Zahl("-50"), "Tankgutschein:", Zahl("50"), "Gesamtbrutto:", Zahl("3015"), "SV-Brutto RV/AV:",
        "Krankenversicherung:", Zahl("262.50"), Zahl("240.63"), "Pflegeversicherung:", Zahl("54"), Zahl("49.50"),
        "Personalkosten:", Zahl("3634.50"), Zahl("3446.63"), "Personalkosten-Minus im Monat:", Zahl("-187.87"),
        "Personalkosten-Minus im Jahr:", Zahl("-2254.44"), "Seite 1 von 1"}},
  };
  for (const Fall& f : faelle) {
    const std::string datei = Ordner() + "/" + f.datei;
    // Removing an earlier run's file keeps a stale PDF from passing the size and text checks.
    QFile::remove(QString::fromStdString(datei));
    FakeUserDialogs dialoge;
    const Druckausgang a = PdfDrucken(f.daten, f.formular, datei, dialoge);
    ASSERT_TRUE(a.gedruckt) << a.fehler;
    EXPECT_EQ(a.durchlaeufe, 1) << f.datei << ": the case fits at 10 pt";
    EXPECT_TRUE(dialoge.messages.empty());
    // Over 1000 bytes rules out an empty or stub file before pdftotext is run.
    ASSERT_GT(QFileInfo(QString::fromStdString(datei)).size(), 1000) << f.datei;
    const std::string text = PdfText(datei);
    ASSERT_FALSE(text.empty()) << f.datei;
    ErwarteInReihenfolge(text, f.reihenfolge);
    // pdftotext ends every page with a form feed, so one '\f' means exactly one page.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << "one page";
  }
}

// The job name given in PdfDrucken must show up in pdfinfo's output, together with a page count of
// 1.
TEST(NachweisPdf, DerAuftragsnameIstDerTitelDerPdfDatei) {
  QTemporaryDir ordner;
  const std::string datei = ordner.filePath(QStringLiteral("n.pdf")).toStdString();
  FakeUserDialogs dialoge;
  ASSERT_TRUE(PdfDrucken(BeispielArbeitnehmer(), results::Ergebnisformular::Arbeitnehmer, datei, dialoge).gedruckt);
  const std::string info = testing::PdfWerkzeug("pdfinfo", {QString::fromStdString(datei)});
  EXPECT_NE(info.find("Mustermann_01_02_1980"), std::string::npos) << info;
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
}

// A 40 x 80 PNG and a file holding plain text are tried in turn. Both statements must still print.
TEST(NachweisPdf, EinLogoWirdGemaltEinUnlesbaresMitMeldungWeggelassen) {
  QTemporaryDir ordner;
  const QString gut = ordner.filePath(QStringLiteral("logo.png"));
  QImage bild(40, 80, QImage::Format_RGB32);
  bild.fill(Qt::darkBlue);
  ASSERT_TRUE(bild.save(gut));
  const QString kaputt = ordner.filePath(QStringLiteral("kaputt.png"));
  {
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein Bild");
  }
  for (const QString& pfad : {gut, kaputt}) {
    Nachweisdaten d = BeispielArbeitnehmer();
    d.rahmen.LogoPfad = pfad.toStdString();
    d.rahmen.LogoGeladen = true;
    // 2 matches the image's height over width, 80 / 40.
    d.rahmen.LogoSeitenverhaeltnis = 2;
    FakeUserDialogs dialoge;
    const std::string datei = Ordner() + (pfad == gut ? "/mit-logo.pdf" : "/logo-unlesbar.pdf");
    const Druckausgang a = PdfDrucken(d, results::Ergebnisformular::Arbeitnehmer, datei, dialoge);
    EXPECT_TRUE(a.gedruckt) << a.fehler;
    if (pfad == gut) {
      EXPECT_TRUE(dialoge.messages.empty());
    } else {
      ASSERT_EQ(dialoge.messages.size(), 1u);
      // rfind with position 0 returns 0 only when the message starts with that sentence, making
      // this a prefix test.
      EXPECT_EQ(dialoge.messages[0].text.rfind("Das Logo wird nicht gedruckt.", 0), 0u);
    }
  }
}

TEST(NachweisPdf, EinFehlerImNachweisDrucktNichtsUndMeldetIhn) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("fehler.pdf"));
  Nachweisdaten d = BeispielArbeitnehmer();
  // Clearing one cell of the earlier column makes printing fail with an error starting
  // "Druckerfehler Nr. 13". No PDF file may remain.
  d.Vorher[8] = {};  // a cell no pass wrote
  FakeUserDialogs dialoge;
  const Druckausgang a = PdfDrucken(d, results::Ergebnisformular::Arbeitnehmer, datei.toStdString(), dialoge);
  EXPECT_FALSE(a.gedruckt);
  EXPECT_EQ(a.fehler.rfind("Druckerfehler Nr. 13", 0), 0u) << a.fehler;
  EXPECT_FALSE(QFile::exists(datei));
}

// A pipe named as the logo is refused at once instead of waiting for a writer.
TEST(NachweisPdf, EinLogoPfadAufEineRoehreWirdAbgelehnt) {
  QTemporaryDir ordner;
  const std::string roehre = ordner.filePath(QStringLiteral("logo.png")).toStdString();
  // mkfifo creates a named pipe with owner read and write rights and returns 0 on success.
  ASSERT_EQ(::mkfifo(roehre.c_str(), 0600), 0);
  std::string grund;
  // LogoLaden must fail with the reason naming the path instead of blocking on the pipe.
  EXPECT_FALSE(LogoLaden(roehre, grund).has_value());
  EXPECT_EQ(grund, "Die Bilddatei kann nicht gelesen werden: " + roehre);
}

// A bitmap stored top-down gives its height as a negative number; the
// picture read is still 9000 pixels high and past the limit.
TEST(NachweisPdf, EinVonObenGespeichertesBitmapUeberDerGrenzeWirdAbgelehnt) {
  // A BMP with a 1-pixel width and a 9000-row height exceeds the 8000 limit on one side only.
  constexpr qint32 kHoehe = 9000;
  constexpr quint32 kZeile = 4;  // one 24-bit pixel, padded to four bytes
  QByteArray bmp;
  QDataStream aus(&bmp, QIODevice::WriteOnly);
  aus.setByteOrder(QDataStream::LittleEndian);
  // 14-byte file header: "BM", total size 54 + 4 x 9000 = 36054 bytes, a reserved word, and pixel
  // data starting at offset 54 = 14 + 40.
  aus << quint8('B') << quint8('M') << quint32(54 + kZeile * kHoehe) << quint32(0) << quint32(54);
  // 40-byte info header: width 1, height -9000 for top-down storage, one plane, 24 bits, no
  // compression, then the image size of 36000 bytes.
  aus << quint32(40) << qint32(1) << qint32(-kHoehe) << quint16(1) << quint16(24) << quint32(0)
      << quint32(kZeile * kHoehe) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
  // Zero bytes fill every row, so the file is complete and readable up to the size check.
  bmp.append(QByteArray(kZeile * kHoehe, '\0'));

  QTemporaryDir ordner;
  const std::string pfad = ordner.filePath(QStringLiteral("logo.bmp")).toStdString();
  QFile datei(QString::fromStdString(pfad));
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  datei.write(bmp);
  datei.close();

  std::string grund;
  // The size check uses the real row count 9000, not the signed header value, and rejects it as
  // over 8000.
  EXPECT_FALSE(LogoLaden(pfad, grund).has_value());
  EXPECT_EQ(grund, "Das Bild ist zu groß (höchstens 8000 Bildpunkte je Seite): " + pfad);
}

}  // namespace
}  // namespace mv::printouts
