// The statements behind the results window's print command: gathered from a
// loaded results window and printed into the PDF file the user names.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "printouts/arbeitgeber_nachweis.h"
#include "printouts/nachweis_sammeln.h"
#include "printouts/qt/nachweis_drucker.h"
#include "printouts/tests/aufzeichnung.h"
#include "platform/tests/dateigroesse_begrenzt.h"
#include "platform/tests/temp_folder.h"
#include "printouts/tests/pdf_text.h"
#include "results/tests/ergebnis_beispiel.h"

namespace mv::printouts {
namespace {

using results::testing::Euro;

// Druckstand wires a loaded results window, a driver run and its Ergebnisse to a NachweisDrucker.
// ziel starts as {"", true}, so drucken asks the fake file dialog for a PDF path unless a test
// changes ziel.
struct Druckstand {
  results::testing::ErgebnisPruefstand stand;
  driver::TreiberEingaben lauf;
  driver::Ergebnisse ergebnisse;
  Druckziel ziel{"", true};
  FakePrinterList drucker_liste;
  FakeFileDialogs dateien;
  FakeUserDialogs dialoge;
  // The lambda captures this and reads stand, lauf and ergebnisse when each print runs, so tests
  // can change them after construction. A Druckstand must not be copied or moved, because the
  // copy's lambda would still point at the original.
  NachweisDrucker drucker{ziel, drucker_liste, dateien, dialoge, [this](const results::Druckvorlage& v) {
                            Fenstertexte texte;
                            texte.SachLbl[0] = "Waren/Tankgutschein:";
                            texte.CafeCombo3 = "Pensionskasse";
                            // The fixed date lets the gathered data be compared with "11.03.2026"
                            // in rahmen.Heute.
                            return NachweisdatenSammeln({v, stand.fall.bausteine, lauf, ergebnisse, texte, 0, "11.03.2026"});
                          }};
  // The constructor fills the run and the window's bausteine first and calls stand.laden() last,
  // after every input is in place.
  Druckstand() {
    rules::SVTabellenFuellen(stand.fall.zustand.regeln.SVTabellen, 3);
    lauf.fall.EingabeJahrMonat = {126, 3};
    lauf.regeln.RechenMonat = 3;
    lauf.fall.Basisentgelt = Currency::fromWhole(4000);
    lauf.fall.Kirchensteuerpflicht = 1;
    lauf.fall.KirchensteuerSatz = 9;
    lauf.fall.KVZusatzbeitrag = 2.9f;
    lauf.bausteine.BAVANBetrag = Currency::fromWhole(100);
    lauf.bausteine.BAVAGBetrag = Currency::fromWhole(15);
    lauf.bausteine.BausteinSumme = Currency::fromWhole(200);
    lauf.bausteine.Kinderbetreuung = Currency::fromWhole(100);
    lauf.bausteine.Internetpauschale = Currency::fromWhole(50);
    stand.fall.bausteine.Barlohnumwandlung = Currency::fromWhole(300);
    stand.laden();
  }
  // Every job carries the name "Mustermann_14_05_1980", which the file dialog is expected to
  // propose as "Mustermann_14_05_1980.pdf".
  results::Druckauftrag auftrag(results::Ergebnisformular formular) {
    results::Druckauftrag a;
    a.formular = formular;
    a.name = "Mustermann_14_05_1980";
    return a;
  }
};

// Zahl cuts Euro's text at its first blank so amounts can be searched without the unit. If there
// is no blank, find yields npos and substr keeps the whole string.
std::string Zahl(long long cent) {
  const std::string g = Euro(cent);
  return g.substr(0, g.find(' '));
}

// Uses an empty Fenstertexte rather than the one in Druckstand's lambda; only run and window
// values are checked.
TEST(NachweisDrucker, DieDatenKommenAusDemFensterUndDemLauf) {
  Druckstand s;
  Fenstertexte texte;
  const Nachweisdaten d =
      NachweisdatenSammeln({s.stand.form->Druckvorlage(), s.stand.fall.bausteine, s.lauf, s.ergebnisse, texte, 0, "11.03.2026"});
  EXPECT_EQ(d.AnsichtTag, "1");
  // Cell 19 holds 2614.28 before and 2640.85 after. The PDF test later finds these amounts after
  // "Überweisung auf das Bankkonto:".
  EXPECT_EQ(d.Vorher[19].Text(), Euro(261428));
  EXPECT_EQ(d.Nachher[19].Text(), Euro(264085));
  EXPECT_EQ(d.rahmen.KirchensteuerHebesatz, 9);
  EXPECT_EQ(d.rahmen.Heute, "11.03.2026");
  EXPECT_EQ(d.rahmen.EingabeJahr, 126);
  EXPECT_EQ(d.Basisentgelt, Currency::fromWhole(4000));
  EXPECT_FALSE(d.rahmen.LogoGeladen);
  EXPECT_EQ(d.rahmen.KleinText, "Die Berechnung ist ein Beispiel und ersetzt keine Lohnabrechnung.");
}

// The fake file dialog hands out its answers in order: the first print gets an.pdf, the second
// ag.pdf.
TEST(NachweisDrucker, BeideNachweiseInDieGenanntePdfDatei) {
  Druckstand s;
  QTemporaryDir ordner;
  const QString an = ordner.filePath(QStringLiteral("an.pdf"));
  const QString ag = ordner.filePath(QStringLiteral("ag.pdf"));
  s.dateien.answers = {an.toStdString(), ag.toStdString()};

  const auto e1 = s.drucker.drucken(s.stand.form->Druckvorlage(), s.auftrag(results::Ergebnisformular::Arbeitnehmer));
  ASSERT_TRUE(e1.gedruckt) << e1.fehler;
  ASSERT_EQ(s.dateien.calls.size(), 1u);
  EXPECT_EQ(s.dateien.calls[0].request.fileName, "Mustermann_14_05_1980.pdf");
  EXPECT_TRUE(QFile::exists(an));

  // Switching the window to the employer view comes before gathering the employer statement's
  // template.
  s.stand.form->Command1[3].click();  // employer view
  ASSERT_FALSE(s.stand.form->arbeitnehmerSicht());
  const auto e2 = s.drucker.drucken(s.stand.form->Druckvorlage(), s.auftrag(results::Ergebnisformular::Arbeitgeber));
  ASSERT_TRUE(e2.gedruckt) << e2.fehler;
  EXPECT_TRUE(QFile::exists(ag));

  const std::string textAN = testing::PdfText(an.toStdString());
  ASSERT_FALSE(textAN.empty());
  EXPECT_NE(textAN.find("Entgeltnachweis mit Optimierungsbestandteilen, Abrechnung"), std::string::npos) << textAN;
  const auto ueberweisung = textAN.find("Überweisung auf das Bankkonto:");
  ASSERT_NE(ueberweisung, std::string::npos) << textAN;
  // Each search starts at the label's position, so the amount must appear after that label rather
  // than anywhere earlier on the page.
  EXPECT_NE(textAN.find(Zahl(261428), ueberweisung), std::string::npos) << textAN;
  EXPECT_NE(textAN.find(Zahl(264085), ueberweisung), std::string::npos) << textAN;
  const std::string textAG = testing::PdfText(ag.toStdString());
  const auto kosten = textAG.find("Personalkosten:");
  ASSERT_NE(kosten, std::string::npos) << textAG;
  EXPECT_NE(textAG.find(Zahl(484600), kosten), std::string::npos) << textAG;
  EXPECT_NE(textAG.find(Zahl(481074), kosten), std::string::npos) << textAG;
}

// The toolkit's PDF writer says nothing when the disk is full: the old
// statement must stay whole and the user must hear why nothing was saved.
TEST(NachweisDrucker, VolleFestplatteLaesstDieAltePdfDateiUndMeldetDenGrund) {
  // The old file's exact bytes are written first so the test can prove a failed save leaves them
  // untouched.
  Druckstand s;
  mv::testing::TempFolder ordner;
  const auto pdf = ordner / "an.pdf";
  mv::testing::writeBytes(pdf, "%PDF-1.4 alter Nachweis\n%%EOF\n");
  s.dateien.answers = {pdf.string()};
  // e is declared outside the block so the result survives the end of the size limit's scope.
  results::ErgebnisDrucker::Ergebnis e;
  {
    // While this object lives, writes past 2048 bytes fail. The statement is larger than that, as
    // the second print shows.
    const mv::testing::DateigroesseBegrenzt voll(2048);
    e = s.drucker.drucken(s.stand.form->Druckvorlage(), s.auftrag(results::Ergebnisformular::Arbeitnehmer));
  }
  EXPECT_FALSE(e.gedruckt);
  EXPECT_NE(e.fehler.find("Die PDF-Datei \"" + pdf.string() + "\" konnte nicht gespeichert werden"), std::string::npos)
      << e.fehler;
  EXPECT_EQ(mv::testing::readBytes(pdf), "%PDF-1.4 alter Nachweis\n%%EOF\n");
  // Only the old PDF may remain in the folder, so a failed save must leave no temporary file
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.path()), {}), 1) << "temporary file left";

  // The first print consumed the answer, so the dialog is given the same path again.
  s.dateien.answers = {pdf.string()};
  e = s.drucker.drucken(s.stand.form->Druckvorlage(), s.auftrag(results::Ergebnisformular::Arbeitnehmer));
  ASSERT_TRUE(e.gedruckt) << e.fehler;
  const std::string neu = mv::testing::readBytes(pdf);
  EXPECT_TRUE(neu.starts_with("%PDF-"));
  // Once the limit is gone, the same path is replaced by a real PDF larger than the 2048-byte
  // limit.
  EXPECT_GT(neu.size(), 2048u);
}

// With no answers queued, the fake file dialog acts as cancelled. Cancelling yields no print and
// an empty fehler, so nothing is reported to the user.
TEST(NachweisDrucker, AbbruchImDateidialogDrucktNichtsUndMeldetNichts) {
  Druckstand s;
  const auto e = s.drucker.drucken(s.stand.form->Druckvorlage(), s.auftrag(results::Ergebnisformular::Arbeitnehmer));
  EXPECT_FALSE(e.gedruckt);
  EXPECT_TRUE(e.fehler.empty());
}

// An unknown printer named in ziel fails with its name in the error text. The Personalkosten form
// is refused with a non-empty error.
TEST(NachweisDrucker, EinFehlenderDruckerOderDasAlteFormularWerdenGemeldet) {
  Druckstand s;
  s.ziel = Druckziel{"Kein solcher Drucker", false};
  const auto e = s.drucker.drucken(s.stand.form->Druckvorlage(), s.auftrag(results::Ergebnisformular::Arbeitnehmer));
  EXPECT_FALSE(e.gedruckt);
  EXPECT_NE(e.fehler.find("Kein solcher Drucker"), std::string::npos) << e.fehler;
  const auto alt = s.drucker.drucken(s.stand.form->Druckvorlage(), s.auftrag(results::Ergebnisformular::Personalkosten));
  EXPECT_FALSE(alt.gedruckt);
  EXPECT_FALSE(alt.fehler.empty());
  // Neither failure reaches the file dialog.
  EXPECT_TRUE(s.dateien.calls.empty());
}

// Nothing chosen in the printer choice: the statement goes to the system's
// default printer (here one the print system does not know, so the failure
// names it), not into a PDF file; only without any printer the PDF file is
// offered.
TEST(NachweisDrucker, OhneWahlDerStandarddruckerOhneDruckerDiePdfDatei) {
  Druckstand s;
  s.ziel = Druckziel{"", false};
  s.drucker_liste.printerNames = {"Büro-Laser", "Etiketten"};
  s.drucker_liste.defaultPrinter = "Büro-Laser";
  const auto e = s.drucker.drucken(s.stand.form->Druckvorlage(), s.auftrag(results::Ergebnisformular::Arbeitnehmer));
  EXPECT_FALSE(e.gedruckt);
  EXPECT_NE(e.fehler.find("Büro-Laser"), std::string::npos) << e.fehler;
  EXPECT_TRUE(s.dateien.calls.empty());

  // With no printers and no default left, drucken falls back to the PDF file dialog, which is
  // asked for extension "pdf".
  s.drucker_liste.printerNames.clear();
  s.drucker_liste.defaultPrinter.clear();
  const auto ohne = s.drucker.drucken(s.stand.form->Druckvorlage(), s.auftrag(results::Ergebnisformular::Arbeitnehmer));
  EXPECT_FALSE(ohne.gedruckt);
  EXPECT_TRUE(ohne.fehler.empty()) << ohne.fehler;  // the file dialog was cancelled
  ASSERT_EQ(s.dateien.calls.size(), 1u);
  EXPECT_EQ(s.dateien.calls[0].request.defaultExtension, "pdf");
}

// An employer statement without a voucher name stops with kMeldungGutscheinname before any file
// dialog opens.
TEST(NachweisDrucker, OhneGutscheinnamenNurDieMeldungUndKeinDateidialog) {
  Druckstand s;
  s.stand.fall.zustand.einstellungen.Warengutscheinname.clear();
  const auto e = s.drucker.drucken(s.stand.form->Druckvorlage(), s.auftrag(results::Ergebnisformular::Arbeitgeber));
  EXPECT_FALSE(e.gedruckt);
  EXPECT_EQ(e.fehler, kMeldungGutscheinname);
  EXPECT_TRUE(s.dateien.calls.empty());
}

// Bremen, no church member: the case holds the state's flat church rate, the
// run used none. The employer's flat taxes on the statement (company health
// insurance and recreation aid) follow the run, as the employer view does.
TEST(NachweisDrucker, PauschsteuernMitDemKirchensatzDesLaufs) {
  Druckstand s;
  s.stand.fall.zustand.fall.KirchensteuersatzPauschal = 7;
  // The window's case says 7 and the run says 0; the gathered rate must come from the run.
  s.ergebnisse.KirchensteuersatzPauschal = 0;
  s.lauf.fall.BKVAktiv = 1;
  s.lauf.fall.BKVVerrechnungsArt = 1;
  // bKV employer contribution is 30 at 20 % flat tax. Annual recreation aid is 120, with the flat
  // tax borne by the employer only.
  s.lauf.fall.BKVAGBeitrag = Currency::fromWhole(30);
  s.stand.fall.zustand.fall.BKVPauschalProzent = 20;
  s.stand.fall.zustand.fall.ErholungsbeihilfeJahr = Currency::fromWhole(120);
  s.stand.fall.zustand.fall.ErholungPauschAG = 1;
  s.stand.fall.zustand.fall.ErholungPauschAN = 0;
  const Nachweisdaten d =
      NachweisdatenSammeln({s.stand.form->Druckvorlage(), s.stand.fall.bausteine, s.lauf, s.ergebnisse, {}, 0, "11.03.2026"});
  EXPECT_EQ(d.KirchensteuersatzPauschal, 0.0f);
  Aufzeichnung a;
  // ArbeitgeberKoerper records the employer body into a; finde looks a row up by label and yields
  // null when absent.
  ArbeitgeberKoerper(d, a);
  const auto* bkv = a.finde("AG-Pauschalsteuern bKV:");
  ASSERT_NE(bkv, nullptr);
  EXPECT_EQ(bkv->nachher, Geld("6.33"));  // 30 x 20 % x (1 + 5,5 %), no church tax
  ASSERT_FALSE(a.ablauf.empty());
  // 120 x 0.25 x 1.055
  EXPECT_EQ(a.ablauf.back(),
            "zeile: Die darauf entfallenden Pauschalsteuern in Höhe von " + Geld("31.65") + " trägt der Arbeitgeber.");
}

}  // namespace
}  // namespace mv::printouts
