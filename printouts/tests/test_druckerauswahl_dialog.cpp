// The printer choice dialog over its model with fake printers.
#include <gtest/gtest.h>

#include "platform/fake_ports.h"
#include "printouts/qt/druckerauswahl_dialog.h"

namespace mv::printouts {
namespace {

// The dialog mirrors the model's list: two printers plus "PDF-Datei", with "Tinte" at index 1
// preselected from ziel. Picking index 0 and clicking Command1 writes "Laser", accepts the dialog
// and runs the callback once.
TEST(DruckerauswahlDialog, ListeVorauswahlUndOK) {
  FakePrinterList drucker;
  drucker.printerNames = {"Laser", "Tinte"};
  FakeUserDialogs dialoge;
  Druckziel ziel{"Tinte", false};
  int gezeigt = 0;
  Druckerauswahl modell(drucker, dialoge, ziel, 3, [&] { ++gezeigt; });
  DruckerauswahlDialog dialog(modell, 1.0);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Druckerauswahl"));
  ASSERT_EQ(dialog.cmbPrinters()->count(), 3);
  EXPECT_EQ(dialog.cmbPrinters()->itemText(2), QStringLiteral("PDF-Datei"));
  EXPECT_EQ(dialog.cmbPrinters()->currentIndex(), 1);
  dialog.cmbPrinters()->setCurrentIndex(0);
  dialog.Command1()->click();
  EXPECT_EQ(ziel, (Druckziel{"Laser", false}));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(gezeigt, 1);
}

// Picking the PDF entry and then rejecting leaves ziel untouched. With return value 3 the callback
// still runs once, as Form_Unload does in the model's own tests.
TEST(DruckerauswahlDialog, SchliessenBehaeltDenDrucker) {
  FakePrinterList drucker;
  drucker.printerNames = {"Laser", "Tinte"};
  FakeUserDialogs dialoge;
  Druckziel ziel{"Tinte", false};
  int gezeigt = 0;
  Druckerauswahl modell(drucker, dialoge, ziel, 3, [&] { ++gezeigt; });
  DruckerauswahlDialog dialog(modell, 1.25);
  dialog.cmbPrinters()->setCurrentIndex(2);
  dialog.reject();
  EXPECT_EQ(ziel, (Druckziel{"Tinte", false}));
  EXPECT_EQ(gezeigt, 1);
}

// The callback is empty here. The kKeinDrucker message already appears while the dialog is
// constructed, before any user action.
TEST(DruckerauswahlDialog, OhneDruckerMeldungUndDiePdfDateiVorgewaehlt) {
  FakePrinterList drucker;
  FakeUserDialogs dialoge;
  Druckziel ziel;
  Druckerauswahl modell(drucker, dialoge, ziel, 3, {});
  DruckerauswahlDialog dialog(modell, 1.0);
  // Exactly one message is expected, so the load path runs once per dialog.
  EXPECT_EQ(dialoge.messages.size(), 1u);
  EXPECT_EQ(dialog.cmbPrinters()->currentIndex(), 0);  // the PDF entry
  EXPECT_TRUE(dialog.Command1()->isEnabled());
  dialog.Command1()->click();
  EXPECT_TRUE(ziel.pdf);
}

// An empty ziel makes the dialog preselect the list's default printer at index 1 and enable OK, as
// in the model.
TEST(DruckerauswahlDialog, DerStandarddruckerIstVorgewaehlt) {
  FakePrinterList drucker;
  drucker.printerNames = {"Laser", "Tinte"};
  drucker.defaultPrinter = "Tinte";
  FakeUserDialogs dialoge;
  Druckziel ziel;
  Druckerauswahl modell(drucker, dialoge, ziel, 3, {});
  DruckerauswahlDialog dialog(modell, 1.0);
  EXPECT_EQ(dialog.cmbPrinters()->currentIndex(), 1);
  EXPECT_TRUE(dialog.Command1()->isEnabled());
}

}  // namespace
}  // namespace mv::printouts
