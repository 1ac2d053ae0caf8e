// The table window as a model: loading by year, start value and step with
// their alignment and repair, paging, titles, printing and copying, the
// refused step of 0 and the engine values put back on every way out.
#include <gtest/gtest.h>

#include <memory>

#include "calculator/tabelle/tab_schau.h"
#include "platform/fake_ports.h"

namespace mv::calc {
namespace {

// Builds an engine case for one year code (the year minus 1900, as the titles show: 103 gives
// 2003) and a table window on it. The members are declared in the order they must be built: the
// window reads the engine's computed state when it loads, and since members die in reverse order,
// the window is destroyed before the engine whose values it puts back.
struct Fenster {
  engine::Lohn lohn;
  FakePorts ports;
  std::unique_ptr<TabSchau> tab;
  explicit Fenster(int jahrescode) {
    lohn.fall().Jahrescode = jahrescode;
    lohn.fall().RechenMonat = 6;
    // The case must compute before the window loads, or the table would read state that no run has
    // published.
    EXPECT_EQ(lohn.Gesamtberechnung().status, engine::LaufStatus::Berechnet);
    // No printer is passed, so these tests never print; dialogs and clipboard go to the fakes for
    // inspection.
    tab = std::make_unique<TabSchau>(lohn, TabSchauDienste{&ports.dialogs, &ports.clipboard, nullptr, {}});
  }
};

TEST(TabSchau, LoadingByYear) {
  Fenster f2003(103);
  // Up to 2003 the corner reads "bis" and the official steps are ticked, visible and lock the step
  // box; from 2004 the corner reads "bei" and the step box is free.
  EXPECT_EQ(f2003.tab->Raster[0][0], "bis");
  EXPECT_TRUE(f2003.tab->AmtlichAn);
  EXPECT_TRUE(f2003.tab->AmtlichSichtbar);
  EXPECT_FALSE(f2003.tab->SprungAktiv);
  EXPECT_EQ(f2003.tab->Sprung, "3");
  EXPECT_EQ(f2003.tab->Fenstertitel, "Monats-Lohnsteuertabelle 2003");
  EXPECT_FALSE(f2003.tab->Tipp2010Sichtbar);

  Fenster f2004(104);
  EXPECT_EQ(f2004.tab->Raster[0][0], "bei");
  EXPECT_FALSE(f2004.tab->AmtlichAn);
  EXPECT_FALSE(f2004.tab->AmtlichSichtbar);
  EXPECT_TRUE(f2004.tab->SprungAktiv);

  Fenster f2026(126);
  EXPECT_TRUE(f2026.tab->Tipp2010Sichtbar);
  EXPECT_EQ(f2026.tab->Tipp2010Beschriftung, "! 2026 !");
  // The end value is the wage of the last of the 51 rows: start 3 plus 50 steps of 3 gives 153.
  EXPECT_EQ(f2026.tab->EndWert, "153,00");
  EXPECT_EQ(f2026.tab->Raster.size(), 52u);
  EXPECT_EQ(f2026.tab->Raster[1][0], "3,00");
  EXPECT_EQ(f2026.tab->Raster[0][1], "Stkl. 1+4");
  EXPECT_EQ(f2026.tab->Tabtitel, "Lohnsteuer (alle Steuerklassen)");
  EXPECT_EQ(f2026.tab->TabTitel2, "allgemeine Tabelle");
  Fenster f2009(109);
  EXPECT_FALSE(f2009.tab->Tipp2010Sichtbar);
}

TEST(TabSchau, StartValueAlignmentOnEnter) {
  {
    Fenster f(124);
    // Enter aligns the start down onto the grid of the default start plus whole steps: 3 + 32 × 3
    // = 99 is the largest such wage not above 100.5.
    f.tab->StartWertAendern("100,5");
    EXPECT_TRUE(f.tab->StartWertTaste(kTasteEnter));
    EXPECT_EQ(f.tab->StartWert, "99,00");
    EXPECT_EQ(f.tab->Raster[1][0], "99,00");
  }
  {
    Fenster f(100);  // default start 4.65, step 4.50
    f.tab->StartWertAendern("100");
    f.tab->StartWertTaste(kTasteEnter);
    // Same rule with 4.65 and 4.50: 4.65 + 21 × 4.50 = 99.15.
    EXPECT_EQ(f.tab->StartWert, "99,15");
  }
  {
    Fenster f(101);  // official steps ticked, step 4.50
    f.tab->StartWertAendern("100");
    f.tab->StartWertTaste(kTasteEnter);
    EXPECT_EQ(f.tab->StartWert, "99,01");
  }
  {
    Fenster f(124);  // below the default start: the default start
    f.tab->StartWertAendern("2");
    f.tab->StartWertTaste(kTasteEnter);
    // A start below the default start is replaced by the default start, written without decimals.
    EXPECT_EQ(f.tab->StartWert, "3");
  }
}

// The key filter refuses letters and takes digits, comma and backspace; a changed text is repaired
// by dropping bad characters, and an empty or lone-comma text becomes "0".
TEST(TabSchau, KeyFilterAndChangeRepair) {
  Fenster f(124);
  EXPECT_FALSE(f.tab->StartWertTaste('a'));
  EXPECT_TRUE(f.tab->StartWertTaste('7'));
  EXPECT_TRUE(f.tab->StartWertTaste(','));
  EXPECT_TRUE(f.tab->SprungTaste(kTasteRueck));
  f.tab->StartWertAendern("12a");
  EXPECT_EQ(f.tab->StartWert, "12");
  f.tab->StartWertAendern("");
  EXPECT_EQ(f.tab->StartWert, "0");
  f.tab->SprungAendern(",");
  EXPECT_EQ(f.tab->Sprung, "0");
  // With a step of 0 the end value falls to the start, "0,00".
  EXPECT_EQ(f.tab->EndWert, "0,00");
}

TEST(TabSchau, StepOfZeroIsRefusedAndTheDefaultStepComesBack) {
  Fenster f(124);
  const auto vorher = f.ports.dialogs.messages.size();
  // Emptying the box leaves "0" in it; the refusal comes only with Enter.
  f.tab->SprungAendern("");
  EXPECT_EQ(f.tab->Sprung, "0");
  // Enter on a step of 0 must not throw: it shows one message, restores the default step 3 and
  // recomputes, so the second row reads 3 + 3 = 6.
  EXPECT_NO_THROW(f.tab->SprungTaste(kTasteEnter));
  EXPECT_EQ(f.tab->Sprung, "3");
  EXPECT_EQ(f.tab->Raster[2][0], "6,00");
  ASSERT_EQ(f.ports.dialogs.messages.size(), vorher + 1);
  EXPECT_NE(f.ports.dialogs.messages.back().text.find("größer als 0"), std::string::npos);

  // Ticked official steps align on leaving the start box: no division by 0 either.
  Fenster g(103);
  // With ticked steps (2003), leaving the start box aligns it; a step of 0 there brings back the
  // default step and leaves the start 100 unaligned instead of dividing by 0.
  g.tab->SprungAendern("0");
  g.tab->StartWertAendern("100");
  EXPECT_NO_THROW(g.tab->StartWertVerlassen());
  EXPECT_EQ(g.tab->Sprung, "3");
  EXPECT_EQ(g.tab->StartWert, "100");
}

TEST(TabSchau, PagingForwardAndBack) {
  Fenster f(124);
  // Paging forward starts the next page at the last row's wage, 153, so that wage appears on both
  // pages.
  f.tab->Vor();
  EXPECT_EQ(f.tab->StartWert, "153,00");
  EXPECT_EQ(f.tab->Raster[1][0], "153,00");
  f.tab->Zurueck();
  EXPECT_EQ(f.tab->StartWert, "3,00");
  f.tab->Zurueck();
  // Paging back before the first page stops at 0 when the steps are unticked, but at the default
  // start when they are ticked.
  EXPECT_EQ(f.tab->StartWert, "0");  // official steps unticked

  Fenster g(103);  // ticked: the default start
  g.tab->Zurueck();
  EXPECT_EQ(g.tab->StartWert, "3");
}

TEST(TabSchau, ChildTableTitlesAndCorners) {
  Fenster f(124);
  // The child-allowance table has the wage column plus six allowance columns, 0.5 to 3.0.
  f.tab->ArtWaehlen(kKindertabelle);
  EXPECT_EQ(f.tab->Raster[0].size(), 7u);
  EXPECT_EQ(f.tab->Raster[0][1], "0,5");
  EXPECT_EQ(f.tab->Raster[0][6], "3,0");
  EXPECT_EQ(f.tab->Raster[0][0], "bei");
  EXPECT_EQ(f.tab->Tabtitel, "Solizuschlag und KirchenSt bei Kindern in Klasse: 3");
  EXPECT_EQ(f.tab->ZeigSoli0Beschriftung, "BemSt.");
  EXPECT_TRUE(f.tab->KlassenwahlSichtbar);
  // The class choice is zero-based: 1 selects class 2, which then names the corner cell and the
  // title.
  f.tab->KlasseWaehlen(1);
  EXPECT_EQ(f.tab->Raster[0][0], "Stkl. 2");
  EXPECT_EQ(f.tab->Tabtitel, "Solizuschlag und KirchenSt bei Kindern in Klasse: 2");

  // The second title follows both the special-table switch and the column kind.
  f.tab->BesondereTabelle(true);
  f.tab->AnzeigeWaehlen(kAnzeigeKiSt9);
  EXPECT_EQ(f.tab->TabTitel2, "Kirchensteuer 9% für bes.Tab.");
  f.tab->BesondereTabelle(false);
  f.tab->AnzeigeWaehlen(kAnzeigeSoli);
  EXPECT_EQ(f.tab->TabTitel2, "Solidaritätszuschlag für allgemeine Tabelle");
}

TEST(TabSchau, PeriodPresets) {
  Fenster f(124);
  // Each period choice loads its own preset start and step and retitles the window; the yearly
  // table starts at 36 with no tax in its first row.
  f.tab->ZeitraumWaehlen(1);
  EXPECT_EQ(f.tab->Fenstertitel, "Jahres-Lohnsteuertabelle 2024");
  EXPECT_EQ(f.tab->StartWert, "36");
  EXPECT_EQ(f.tab->Raster[1][0], "36,00");
  EXPECT_EQ(f.tab->Raster[1][1], "0");
  f.tab->ZeitraumWaehlen(3);
  EXPECT_EQ(f.tab->Fenstertitel, "Wochen-Lohnsteuertabelle 2024");
  EXPECT_EQ(f.tab->Sprung, "0,7");
}

TEST(TabSchau, CopyOfTheMarkedArea) {
  Fenster f(124);
  // A mark that begins at row 1 or column 1 also takes the header row and the wage column: 51
  // marked rows give 52 lines. The copy starts with the three title lines and a blank line, joined
  // by CRLF.
  f.tab->Kopieren({1, 1, 51, 5});
  const std::string text = f.ports.clipboard.text();
  ASSERT_EQ(text.rfind("Monats-Lohnsteuertabelle 2024\r\nLohnsteuer (alle Steuerklassen)\r\nallgemeine Tabelle\r\n\r\n", 0), 0u);
  const std::string rest = text.substr(text.find("\r\n\r\n") + 4);
  int zeilen = 0;
  std::size_t ab = 0;
  while ((ab = rest.find("\r\n", ab)) != std::string::npos) {
    ++zeilen;
    ab += 2;
  }
  EXPECT_EQ(zeilen, 52);
  EXPECT_EQ(rest.substr(0, rest.find("\r\n")), "bei\tStkl. 1+4\tStkl. 2\tStkl. 3\tStkl. 5\tStkl. 6");
  // From row 2 and column 2: neither the header row nor the wage column.
  f.tab->Kopieren({2, 2, 3, 3});
  const std::string klein = f.ports.clipboard.text();
  EXPECT_EQ(klein.substr(klein.find("\r\n\r\n") + 4), f.tab->Raster[2][2] + "\t" + f.tab->Raster[2][3] + "\r\n" +
                                                          f.tab->Raster[3][2] + "\t" + f.tab->Raster[3][3] + "\r\n");
}

// Records every sheet handed to it and returns whatever outcome the test sets in ausgang.
class Blattdrucker : public TabellenDrucker {
 public:
  DruckAusgang drucken(const TabellenDruckblatt& b) override {
    blaetter.push_back(b);
    return ausgang;
  }
  std::vector<TabellenDruckblatt> blaetter;
  DruckAusgang ausgang{true, 0, {}, {}};
};

TEST(TabSchau, PrintingAsksFirstAndReportsAFailedJob) {
  engine::Lohn lohn;
  lohn.fall().Jahrescode = 124;
  lohn.Gesamtberechnung();
  FakePorts ports;
  Blattdrucker drucker;
  TabSchau tab(lohn, {&ports.dialogs, &ports.clipboard, &drucker, {"1", "Fuß", "", "12.12.2026"}});
  // Cancel on the question before printing sends no sheet at all.
  ports.dialogs.answers.push_back(MessageAnswer::Cancel);
  tab.Drucken();
  EXPECT_TRUE(drucker.blaetter.empty());
  ports.dialogs.answers.push_back(MessageAnswer::Ok);
  tab.Drucken();
  ASSERT_EQ(drucker.blaetter.size(), 1u);
  const TabellenDruckblatt& b = drucker.blaetter[0];
  EXPECT_EQ(b.Fenstertitel, "Monats-Lohnsteuertabelle 2024");
  // The sheet holds the header, 51 rows and three trailing lines; the footer text and the
  // printed-on line are the last two.
  ASSERT_EQ(b.zeilen.size(), 55u);
  EXPECT_EQ(b.zeilen[0], "       bei Stkl. 1+4   Stkl. 2   Stkl. 3   Stkl. 5   Stkl. 6");
  EXPECT_EQ(b.zeilen[1].substr(0, 10), "      3,00");
  EXPECT_EQ(b.zeilen[53], "Fuß");
  EXPECT_EQ(b.zeilen[54], "gedruckt am 12.12.2026");

  // A failed job that only carries a printer message is reported under the title "Druckerproblem".
  drucker.ausgang = {false, 482, "Der Drucker antwortet nicht.", {}};
  ports.dialogs.answers.push_back(MessageAnswer::Ok);
  tab.Drucken();
  EXPECT_EQ(ports.dialogs.messages.back().title, "Druckerproblem");

  // A PDF file that could not be written is no printer problem: its own message.
  const std::string voll = "Die PDF-Datei \"/daten/tabelle.pdf\" konnte nicht gespeichert werden (kein Platz mehr auf dem "
                           "Datenträger).";
  // When the fourth field carries a file error, that text is shown as it stands, under "Drucken".
  drucker.ausgang = {false, 482, {}, voll};
  ports.dialogs.answers.push_back(MessageAnswer::Ok);
  tab.Drucken();
  EXPECT_EQ(ports.dialogs.messages.back().text, voll);
  EXPECT_EQ(ports.dialogs.messages.back().title, "Drucken");
}

TEST(TabSchau, FooterComesFromTheEngineSettings) {
  engine::EngineEinstellungen e;
  e.FusszeileSchalter = "1";
  e.FusszeileText = "Kanzlei Muster";
  engine::LohnStartwerte s;
  s.DruckJahrZusatz = "2026: ";
  s.Bezeichnung23 = "12.12.2026";
  const auto zeilen = Tabellenzeilen({{"a"}}, TabellenFusszeile(e, s));
  EXPECT_EQ(zeilen[2], "Kanzlei Muster");
  // DruckJahrZusatz is put in front of the printed-on line.
  EXPECT_EQ(zeilen[3], "2026: gedruckt am 12.12.2026");
  e.FusszeileSchalter = "True";  // only exactly "1" prints the footer
  EXPECT_EQ(Tabellenzeilen({{"a"}}, TabellenFusszeile(e, s))[3], "");
}

TEST(TabSchau, PrintLinesGiveNumbersTwoDecimalsAndNoThousandsSeparator) {
  // Each cell is right-aligned to ten characters, and numbers get two decimals and no thousands
  // separator; a text longer than the width is kept whole.
  EXPECT_EQ(Druckzeile({"36", "1.234,56", "bis", "Stkl. 1+4"}), "     36,00   1234,56       bis Stkl. 1+4");
  EXPECT_EQ(Druckzeile({"Ein längerer Text"}), "Ein längerer Text");
  // A switch other than exactly "1" leaves both footer lines empty, though they are still counted.
  const auto ohneFuss = Tabellenzeilen({{"a"}}, {"True", "Fuß", "", "1.1.2026"});
  EXPECT_EQ(ohneFuss.size(), 4u);
  EXPECT_EQ(ohneFuss[2], "");
  EXPECT_EQ(ohneFuss[3], "");
}

TEST(TabSchau, EngineValuesComeBackOnEveryWayOut) {
  engine::Lohn lohn;
  engine::LohnFall& f = lohn.fall();
  f.Jahrescode = 124;
  lohn.Gesamtberechnung();
  // These values are changed after the run, so the test checks that the window puts back what
  // stood at load time, not what the run computed.
  f.PrivatVersichert = 0;
  f.PKVGesamtBeitrag = 321.5;
  f.ErstattungPflege = 12.5f;
  f.PVKinderlos = 1;
  f.AktSteuerklasse = 5;
  f.FaktorKlasse4 = 0.9;
  {
    TabSchau tab(lohn, {});
    // While the special table is shown, the engine is held as privately insured, with no class and
    // a class-4 factor of 1.0.
    tab.BesondereTabelle(true);
    EXPECT_EQ(f.PrivatVersichert, 1);
    EXPECT_EQ(f.AktSteuerklasse, 0);
    EXPECT_EQ(f.FaktorKlasse4, 1.0);
    // Destroyed without "&Schließen" (the calculator unloads it).
  }
  // Destruction alone puts every value back.
  EXPECT_EQ(f.PrivatVersichert, 0);
  EXPECT_EQ(f.PKVGesamtBeitrag, 321.5);
  EXPECT_EQ(f.ErstattungPflege, 12.5f);
  EXPECT_EQ(f.PVKinderlos, 1);
  EXPECT_EQ(f.AktSteuerklasse, 5);
  EXPECT_EQ(f.FaktorKlasse4, 0.9);

  TabSchau tab(lohn, {});
  // Schliessen puts the values back as well and marks the window closed.
  tab.Schliessen();
  EXPECT_EQ(f.AktSteuerklasse, 5);
  EXPECT_TRUE(tab.geschlossen());
}

}  // namespace
}  // namespace mv::calc
