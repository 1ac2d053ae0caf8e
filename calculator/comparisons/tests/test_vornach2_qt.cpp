// The comparison from the engine form into the window `Vornach2` on Qt
// (offscreen): the window shows the model, the employer view and the copy,
// the close button stores the route; a refused run shows no window; the
// print page goes into a PDF that is read back as text.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "calculator/comparisons/qt/vergleich_aufrufe.h"
#include "calculator/comparisons/qt/vornach2_dialog.h"
#include "calculator/comparisons/tests/fenster_fall.h"
#include "platform/fake_ports.h"
#include "platform/profile_file.h"
#include "printouts/qt/nachweis_drucker.h"
#include "printouts/tests/pdf_text.h"

namespace mv::rechner {
namespace {

using test::Fallangaben;
using test::Fenster;
using test::Rechnerfall;

// Returns the text of a label or push button; any other widget, or a null pointer, gives an empty
// string.
QString Text(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* k = qobject_cast<QPushButton*>(w)) return k->text();
  return {};
}

struct RahmenTest {
  Rechnerfall t;
  Vergleichsspalten spalten;
  FakeClipboard ablage;
  FakeFileDialogs dateien;
  QTemporaryDir ordner;
  // Declared last, so the case, the columns and the fakes it refers to are constructed before it.
  VergleichsRahmen rahmen{t.form, t.dialoge, ablage, dateien, spalten};

  // The settings file lies in the temporary folder, which is removed together with it.
  RahmenTest() { rahmen.einstellungsdatei = ordner.filePath("brevanto.ini").toStdString(); }
};

TEST(Vornach2Qt, FromTheEngineThroughTheComparisonIntoTheWindowAndItsEmployerView) {
  RahmenTest r;
  {
    std::ofstream ini(r.rahmen.einstellungsdatei);
    ini << "[VorNach]\r\nWahl=1\r\n";
  }
  r.t.dialoge.inputs = {"250"};
  bool gezeigt = false;
  // Runs while the window is open; an ASSERT failing inside it leaves only this lambda.
  r.rahmen.gezeigt = [&](Vornach2Dialog& d) {
    gezeigt = true;
    Vornach2& m = d.modell();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.windowTitle(), "Vorher-Nachher-Vergleich - 2026");
    EXPECT_EQ(Text(d.widget(m.NettoE[0])), QString::fromStdString(r.spalten.NettoE[6]));
    EXPECT_EQ(Text(d.widget(m.NettoE[1])), QString::fromStdString(r.spalten.NettoE[1]));
    auto* route = qobject_cast<QComboBox*>(d.widget(m.Combo1));
    ASSERT_NE(route, nullptr);
    // The stored Wahl=1 opens the window on index 1.
    EXPECT_EQ(route->currentText(), "Unterstützungskasse");

    QTest::mouseClick(qobject_cast<QPushButton*>(d.widget(m.AGANschalt)), Qt::LeftButton);
    EXPECT_EQ(Text(d.widget(m.Bezeichnung16)), "Personalkosten");
    // After the toggle, the Qt label mirrors the model caption.
    EXPECT_EQ(Text(d.widget(m.NettoE[1])), QString::fromStdString(m.NettoE[1].caption()));
    EXPECT_FALSE(route->isEnabled());

    QTest::mouseClick(qobject_cast<QPushButton*>(d.widget(m.Befehl1[1])), Qt::LeftButton);
    EXPECT_NE(r.ablage.currentText.find("Berechnung: Personalkosten - Arbeitgebersicht"), std::string::npos);

    const auto bild = d.Fensterbild();
    ASSERT_GT(bild.size(), 8u);
    // Byte 1 is the "P" of the PNG file signature.
    EXPECT_EQ(bild[1], 'P');  // PNG
    EXPECT_TRUE(d.widget(m.MerkNamVergl)->isVisible());

    // Switching back to the employee view re-enables the route list.
    QTest::mouseClick(qobject_cast<QPushButton*>(d.widget(m.AGANschalt)), Qt::LeftButton);
    route->setCurrentIndex(3);
    // Setting the index in code does not emit activated, so the signal is emitted here as a user
    // choice would emit it.
    emit route->activated(3);  // the user's choice
    QTest::mouseClick(qobject_cast<QPushButton*>(d.widget(m.Befehl1[0])), Qt::LeftButton);
    EXPECT_TRUE(m.geschlossen);
    EXPECT_EQ(d.result(), QDialog::Accepted);
  };
  EXPECT_TRUE(VorherNachherAltersvorsorge(r.rahmen));
  EXPECT_TRUE(gezeigt);
  // The close button has written the last route into the settings file.
  EXPECT_EQ(readIniString(r.rahmen.einstellungsdatei, "VorNach", "Wahl", "", MaxChars{3}), "3");
}

TEST(Vornach2Qt, ARefusedRunShowsNoWindowAndLeavesTheCase) {
  RahmenTest r;
  // A one-off payment makes the run refuse.
  r.t.f().EinmalzahlungMonat = 100;
  const std::string netto = r.t.r().ErgebnisNetto.Text;
  bool gezeigt = false;
  r.rahmen.gezeigt = [&](Vornach2Dialog&) { gezeigt = true; };
  EXPECT_FALSE(VorherNachherAltersvorsorge(r.rahmen));
  EXPECT_FALSE(gezeigt);
  EXPECT_EQ(r.t.r().ErgebnisNetto.Text, netto);
  // A second run afterwards starts from its own window.
  r.t.f().EinmalzahlungMonat = 0;
  // With no stored choice in the settings file, the second window opens on route 0.
  r.t.dialoge.inputs = {"100"};
  r.rahmen.gezeigt = [&](Vornach2Dialog& d) {
    gezeigt = true;
    EXPECT_EQ(d.modell().Combo1.listIndex(), 0);
    d.modell().Befehl1[0].click();
  };
  EXPECT_TRUE(VorherNachherAltersvorsorge(r.rahmen));
  EXPECT_TRUE(gezeigt);
}

TEST(Vornach2Qt, PrintPageIntoAPdfReadBackAsText) {
  Fenster f({}, "400", "2");
  f.w->NamePers.setText("Erika Muster");
  const QString ordner = QDir::current().filePath("vergleichsseiten");
  QDir().mkpath(ordner);
  // Both PDFs go into a folder under the current working directory.
  const QString pdf = ordner + "/arbeitnehmersicht.pdf";
  {
    // The printer is closed at the end of its scope, so the PDF is complete before it is read
    // back.
    QPrinter drucker(QPrinter::HighResolution);
    printouts::PdfEinrichten(drucker, pdf.toStdString());
    // An empty string is what the test expects from a print that succeeds.
    EXPECT_EQ(VergleichDrucken(*f.w, {}, drucker), "");
  }
  f.w->AGANschalt.click();
  const QString pdfAG = ordner + "/arbeitgebersicht.pdf";
  {
    QPrinter drucker(QPrinter::HighResolution);
    printouts::PdfEinrichten(drucker, pdfAG.toStdString());
    EXPECT_EQ(VergleichDrucken(*f.w, {}, drucker), "");
  }
  const auto lesen = [](const QString& datei) {
    return QString::fromStdString(printouts::testing::PdfText(datei.toStdString()));
  };
  // The text keeps the words; runs of blanks come out as the layout places them.
  const QString text = lesen(pdf).simplified();
  EXPECT_TRUE(text.contains("Aufwendungen zur Entgeltumwandlung")) << text.toStdString();
  // The header combines the month and year, the route and the commitment option chosen by default.
  EXPECT_TRUE(text.contains("6-2026 - monatliche Zahlung in Pensionskasse - Zusage nach 31.12.2004"));
  EXPECT_TRUE(text.contains("Erika Muster"));
  EXPECT_TRUE(text.contains("vorher: ohne"));
  // The net text is simplified as well, since money texts contain double blanks.
  EXPECT_TRUE(text.contains(QString::fromStdString(f.spalten.NettoE[6]).simplified())) << text.toStdString();
  EXPECT_TRUE(text.contains("Nettoaufwand für Versorgung"));
  EXPECT_TRUE(text.contains("Hinweise:"));
  const QString textAG = lesen(pdfAG).simplified();
  EXPECT_TRUE(textAG.contains("Personalkosten - Arbeitgebersicht")) << textAG.toStdString();
  EXPECT_TRUE(textAG.contains("Personalkostenänderung durch Versorgung"));
}

}  // namespace
}  // namespace mv::rechner
