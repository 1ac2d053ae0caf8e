// The pocket calculator: key sequences and their readout, division by zero,
// the place of the window across openings, the enlarged window and the copy.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "mainwindow/taschenrechner.h"
#include "platform/fake_ports.h"

namespace mv::mainwindow {
namespace {

// Holds the fake ports and the program state and settings that each calculator takes by reference.
// They outlive every calculator, so the last position carries over to the next opening.
struct Rechnerumgebung {
  FakePorts fakes;
  fall::ProgrammZustand p;
  fall::Einstellungen e;
  std::unique_ptr<Taschenrechner> rechner;

  Rechnerumgebung() {
    // -1000 in both coordinates is the start value under which the first opening places the window
    // relative to the screen centre.
    p.RechnerPosOben = -1000;
    p.RechnerPosLinks = -1000;
  }
  Taschenrechner& oeffnen() {
    // Each opening replaces the previous calculator with a new object, so its readout starts at
    // "0," again. Form_Load places and sizes the window.
    rechner = std::make_unique<Taschenrechner>(p, e, fakes.ports());
    rechner->Form_Load();
    return *rechner;
  }
  // Presses the keys of a text such as "1 , 5 + 1 , 5 =" on the buttons.
  std::string tasten(const std::string& folge) {
    Taschenrechner& r = *rechner;
    std::istringstream woerter(folge);
    std::string t;
    while (woerter >> t) {
      // A single digit word presses the Number button of the same index.
      if (t.size() == 1 && t[0] >= '0' && t[0] <= '9') {
        r.Number[static_cast<std::size_t>(t[0] - '0')].click();
      } else if (t == ",") {
        r.Decimal.click();
      } else if (t == "%") {
        r.Percent.click();
      } else if (t == "C") {
        r.Cancel.click();
      } else if (t == "CE") {
        r.CancelEntry.click();
      } else {
        // Any other word must equal an Operator caption such as "X", "/", "+", "-" or "="; a word
        // with no matching button records a failure but lets the remaining keys run.
        bool gedrueckt = false;
        for (CommandButton& op : r.Operator) {
          if (op.caption() == t) {
            op.click();
            gedrueckt = true;
          }
        }
        if (!gedrueckt) ADD_FAILURE() << "no key " << t;
      }
    }
    return r.Readout.text();
  }
};

// An entry shows a trailing comma ("0,", "123,") and a result shows none ("8", "0,25"). After
// either X or +, "%" takes the second operand as a percentage of the first: 200 X 5 % = gives 10.
// For the exponent form, 1/800000 is 1.25E-06, and times 4 gives "5E-06".
TEST(Taschenrechner, Tastenfolgen) {
  struct Fall {
    const char* name;
    const char* tasten;
    const char* anzeige;
  };
  const Fall faelle[] = {
      {"start", "", "0,"},
      {"plusOhneKommaImErgebnis", "5 + 3 =", "8"},
      {"zifferNachErgebnisStartetNeu", "5 + 3 = 2", "2,"},
      {"mehrstellig", "1 2 3", "123,"},
      {"minusStartetNegativeZahl", "- 5", "-5,"},
      {"minusDannKomma", "- ,", "-0,"},
      {"negativerZweiterOperand", "5 + - 3 =", "2"},
      {"prozentNachMal", "2 0 0 X 5 % =", "10"},
      {"prozentMultipliziertAuchNachPlus", "2 0 0 + 5 % =", "10"},
      {"dezimalzahlen", "1 , 5 + 1 , 5 =", "3"},
      {"ceVergisstNurDieEingabe", "9 CE 4 + 1 =", "5"},
      {"ketteRechnetVonLinks", "2 X 3 + 4 =", "10"},
      {"division", "1 / 4 =", "0,25"},
      {"minus", "3 - 5 =", "-2"},
      {"cVergisstAlles", "5 + C 2 + 3 =", "5"},
      {"exponentformRechnetWeiter", "1 / 8 0 0 0 0 0 = X 4 =", "5E-06"},
      // Counting on to a third operand left every operator without effect until "C".
      {"zweimalProzent", "2 0 0 X 5 % % =", "0,1"},
      {"zifferNachProzent", "2 0 0 X 5 % 3 + 1 =", "601"},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    Rechnerumgebung u;
    u.oeffnen();
    EXPECT_EQ(u.tasten(c.tasten), c.anzeige);
    EXPECT_TRUE(u.fakes.dialogs.messages.empty());
  }
}

// 7 / 0 = raises a warning and leaves 7 in the readout as the first operand, so a following + 1 =
// gives 8.
TEST(Taschenrechner, DivisionDurchNullBehaeltDenErstenOperanden) {
  Rechnerumgebung u;
  u.oeffnen();
  EXPECT_EQ(u.tasten("7 / 0 ="), "7,");
  ASSERT_EQ(u.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(u.fakes.dialogs.messages[0].text, "Division durch Null ist nicht möglich");
  EXPECT_EQ(u.fakes.dialogs.messages[0].title, "Rechner");
  EXPECT_EQ(u.fakes.dialogs.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(u.tasten("+ 1 ="), "8") << "the first operand goes on";
}

TEST(Taschenrechner, PlatzUeberOeffnungenHinweg) {
  Rechnerumgebung u;
  Taschenrechner& erster = u.oeffnen();
  // 1920 × 1080 pixels at 96 dpi: 28800 × 16200 twips; 5000 left of and
  // 3000 above the centred place.
  EXPECT_EQ(erster.Left, (28800 - kRechnerBreite) / 2 - 5000);
  EXPECT_NEAR(erster.Top, (16200 - kRechnerHoehe) / 2.0 - 3000, 0.5);
  EXPECT_TRUE(erster.Form.visible());
  EXPECT_EQ(erster.Form.caption(), " ZQ Mini-Rechner");
  EXPECT_TRUE(erster.Readout.readOnly());

  u.tasten("4 2");
  // Verschoben records the moved place, and closing stores it in ProgrammZustand, where the next
  // opening reads it.
  erster.Verschoben(1200, 900);
  erster.Schliessen.click();
  EXPECT_FALSE(erster.Form.visible());
  EXPECT_TRUE(erster.entladen());
  EXPECT_EQ(u.p.RechnerPosLinks, 1200);
  EXPECT_EQ(u.p.RechnerPosOben, 900);

  Taschenrechner& zweiter = u.oeffnen();
  EXPECT_EQ(zweiter.Left, 1200);
  EXPECT_EQ(zweiter.Top, 900);
  EXPECT_EQ(zweiter.Readout.text(), "0,") << "the readout does not outlive the window";
}

// FensterGross -1 with FensterMass 1 gives the zoom factor 1.5. Pressing C afterwards must not
// reset the enlarged size.
TEST(Taschenrechner, VergroessertesFensterUndCBehaeltDieGroesse) {
  Rechnerumgebung u;
  u.e.FensterGross = -1;
  u.e.FensterMass = 1;  // 6/4
  Taschenrechner& r = u.oeffnen();
  EXPECT_TRUE(r.ActiveResize1);
  EXPECT_DOUBLE_EQ(r.Zoomfaktor, 1.5);
  // The inner area grows by the factor, the frame stays.
  EXPECT_NEAR(r.Width, 1.5 * (kRechnerBreite - kRechnerRahmenBreite) + kRechnerRahmenBreite, 1);
  EXPECT_NEAR(r.Height, 1.5 * (kRechnerHoehe - kRechnerRahmenHoehe) + kRechnerRahmenHoehe, 1);
  const int breite = r.Width;
  const int hoehe = r.Height;
  u.tasten("1 + 2 C");
  EXPECT_EQ(r.Width, breite);
  EXPECT_EQ(r.Height, hoehe);

  Rechnerumgebung normal;
  normal.e.FensterGross = 0;
  EXPECT_EQ(normal.oeffnen().Width, kRechnerBreite);
}

TEST(Taschenrechner, KopierenLegtDieAnzeigeInDieZwischenablage) {
  Rechnerumgebung u;
  Taschenrechner& r = u.oeffnen();
  u.tasten("1 / 4 =");
  u.fakes.clipboard.currentText = "alt";
  r.mnuKop.click();
  // Copying first clears the clipboard and then sets the readout text, which replaces "alt".
  EXPECT_EQ(u.fakes.clipboard.operations, (std::vector<std::string>{"clear", "text"}));
  EXPECT_EQ(u.fakes.clipboard.currentText, "0,25");
  EXPECT_EQ(r.mnuKop.caption(), "&Kopieren\tCtrl+C");
}

}  // namespace
}  // namespace mv::mainwindow
