// The printer choice window: preselection, OK, the close box, no printers.
#include <gtest/gtest.h>

#include "platform/fake_ports.h"
#include "printouts/druckerauswahl.h"

namespace mv::printouts {
namespace {

struct Umgebung {
  FakePrinterList drucker;
  FakeUserDialogs dialoge;
  Druckziel ziel;
  int ergebnisGezeigt = 0;
  Druckerauswahl fenster(int rueckkehr = 3) {
    return Druckerauswahl(drucker, dialoge, ziel, rueckkehr, [this] { ++ergebnisGezeigt; });
  }
};

// Two printers share the name "Laser", and preselection is expected to land on index 2, the last
// equal name, not on index 0. "PDF-Datei" is always appended after the system's printers.
TEST(Druckerauswahl, DerAktuelleDruckerIstVorgewaehltOKSofortLaesstIhn) {
  Umgebung u;
  u.drucker.printerNames = {"Laser", "Tinte", "Laser"};
  u.ziel.drucker = "Laser";
  Druckerauswahl f = u.fenster();
  f.Form_Load();
  EXPECT_EQ(f.cmbPrinters(), (std::vector<std::string>{"Laser", "Tinte", "Laser", "PDF-Datei"}));
  EXPECT_EQ(f.ListIndex(), 2);  // the last of equal names
  f.Command1_Click();
  // OK without changing the preselection keeps {"Laser", false}, closes the window, calls the
  // result callback once and shows no message.
  EXPECT_EQ(u.ziel, (Druckziel{"Laser", false}));
  EXPECT_TRUE(f.geschlossen());
  EXPECT_EQ(u.ergebnisGezeigt, 1);
  EXPECT_TRUE(u.dialoge.messages.empty());
}

// Each window writes into the same Umgebung::ziel, so the next window preselects what the last one
// chose.
TEST(Druckerauswahl, EinAndererDruckerOderPdfGiltBisZurNaechstenWahl) {
  Umgebung u;
  u.drucker.printerNames = {"Laser", "Tinte"};
  u.ziel.drucker = "Laser";
  {
    Druckerauswahl f = u.fenster();
    f.Form_Load();
    f.setListIndex(1);
    f.Command1_Click();
  }
  EXPECT_EQ(u.ziel, (Druckziel{"Tinte", false}));
  {
    Druckerauswahl f = u.fenster();
    f.Form_Load();
    EXPECT_EQ(f.ListIndex(), 1);
    // Index 2 is the appended "PDF-Datei" entry after the two printers.
    f.setListIndex(2);
    f.Command1_Click();
  }
  // Choosing the PDF entry only sets the pdf flag and keeps the earlier printer name "Tinte". The
  // next window then preselects the PDF entry rather than that printer.
  EXPECT_EQ(u.ziel, (Druckziel{"Tinte", true}));
  Druckerauswahl f = u.fenster();
  f.Form_Load();
  EXPECT_EQ(f.ListIndex(), 2);
}

TEST(Druckerauswahl, DasSchliessfeldBehaeltDenDruckerUndZeigtDasErgebnisfenster) {
  // The close box is tried with return value 3 and with 1. Only 3 is expected to call the result
  // callback.
  for (int rueckkehr : {3, 1}) {
    Umgebung u;
    u.drucker.printerNames = {"Laser", "Tinte"};
    u.ziel.drucker = "Laser";
    Druckerauswahl f = u.fenster(rueckkehr);
    f.Form_Load();
    f.setListIndex(1);
    // The selection made before the close box is dropped, so ziel keeps "Laser" and pdf stays
    // false.
    f.Form_Unload();
    EXPECT_EQ(u.ziel, (Druckziel{"Laser", false}));
    EXPECT_EQ(u.ergebnisGezeigt, rueckkehr == 3 ? 1 : 0);
  }
}

// With no printer stored in ziel, the list's default printer "Tinte" at index 1 is preselected and
// OK is enabled. AktuellerDrucker falls back to the same default.
TEST(Druckerauswahl, OhneWahlIstDerStandarddruckerVorgewaehlt) {
  Umgebung u;
  u.drucker.printerNames = {"Laser", "Tinte"};
  u.drucker.defaultPrinter = "Tinte";
  Druckerauswahl f = u.fenster();
  f.Form_Load();
  EXPECT_EQ(f.ListIndex(), 1);
  EXPECT_TRUE(f.okAktiv());
  EXPECT_EQ(AktuellerDrucker(u.ziel, u.drucker), "Tinte");
  f.Command1_Click();
  EXPECT_EQ(u.ziel, (Druckziel{"Tinte", false}));
}

// With an empty printer list there is one kKeinDrucker message and the PDF entry alone at index 0.
// AktuellerDrucker gives "", and OK stores {"", true}.
TEST(Druckerauswahl, OhneDruckerEineMeldungUndDiePdfDateiVorgewaehlt) {
  Umgebung u;
  u.ziel.drucker = "";
  Druckerauswahl f = u.fenster();
  f.Form_Load();
  ASSERT_EQ(u.dialoge.messages.size(), 1u);
  EXPECT_EQ(u.dialoge.messages[0].text, kKeinDrucker);
  EXPECT_EQ(f.cmbPrinters(), (std::vector<std::string>{"PDF-Datei"}));
  EXPECT_EQ(f.ListIndex(), 0);
  EXPECT_TRUE(f.okAktiv());
  EXPECT_EQ(AktuellerDrucker(u.ziel, u.drucker), "");
  f.Command1_Click();
  EXPECT_EQ(u.ziel, (Druckziel{"", true}));
}

// A stored printer absent from the list leaves no selection (index -1). OK then leaves
// ziel.drucker at "Alt" instead of overwriting it.
TEST(Druckerauswahl, EinDruckerDerNichtMehrDaIstWirdNichtVorgewaehlt) {
  Umgebung u;
  u.drucker.printerNames = {"Laser"};
  u.ziel.drucker = "Alt";
  Druckerauswahl f = u.fenster();
  f.Form_Load();
  EXPECT_EQ(f.ListIndex(), -1);
  f.Command1_Click();
  EXPECT_EQ(u.ziel.drucker, "Alt");
}

// A first argument of 0 gives factor 1.0. With -1, the factor is 1.25 when the second argument is
// 0 and 1.75 when it is 2, provided the fourth argument is 10000. With 3000 the factor falls back
// to 1.0.
TEST(Druckerauswahl, VergroesserungNurWennSiePasst) {
  EXPECT_EQ(DialogFaktor(0, 2, 2000, 10000), 1.0);
  EXPECT_EQ(DialogFaktor(-1, 0, 2000, 10000), 1.25);
  EXPECT_EQ(DialogFaktor(-1, 2, 2000, 10000), 1.75);
  EXPECT_EQ(DialogFaktor(-1, 2, 2000, 3000), 1.0);
}

}  // namespace
}  // namespace mv::printouts
