// The comparison window `Vornach2` over a real comparison run: load and
// opening, route and commitment rules, the employer view, the table text and
// the clipboard, the close button.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calculator/comparisons/tests/fenster_fall.h"
#include "calculator/comparisons/vornach2.h"
#include "rules/geldtext.h"

namespace mv::rechner {
namespace {

using test::Fallangaben;
using test::Fenster;
using test::Rechnerfall;

// Fenster receives the investment amount and the stored route choice as text. Stored choice "2"
// opens on Pensionskasse, and the window's after column is then filled from the comparison's
// column 2.
TEST(Vornach2Fenster, OpensOnTheStoredRouteWithTheBeforeAndAfterColumns) {
  Fenster f({}, "400", "2");
  Vornach2& w = *f.w;
  EXPECT_EQ(w.Titel, "Vorher-Nachher-Vergleich - 2026");
  EXPECT_EQ(w.KopfText.text(), "Aufwendungen zur Entgeltumwandlung");
  EXPECT_EQ(w.Combo1.listCount(), 6);
  EXPECT_EQ(w.Combo1.text(), "Pensionskasse");
  EXPECT_EQ(w.Umw.caption(), "Anlagebetrag in Pensionskasse");
  EXPECT_EQ(w.Netauf.caption(), "Nettoaufwand für Pensionskasse");
  // Column 0 of the window always shows the before record; column 1 shows the chosen route's
  // column of the run.
  EXPECT_EQ(w.NettoE[0].caption(), f.daten->vorher.NettoE);
  EXPECT_EQ(w.NettoE[1].caption(), f.spalten.NettoE[2]);
  EXPECT_EQ(w.NettoMehr[1].caption(), f.spalten.NettoMehr[2]);
  // 400 lies above 4 % of 8450 (338): the commitment options are shown, "=> 2005" chosen.
  EXPECT_TRUE(w.Zusag[0].visible());
  EXPECT_EQ(w.ZusageNeu, 1);
  // Option 0 switches the after column to the run's column 7, and option 1 switches it back to
  // column 2.
  w.Zusag.select(0);
  EXPECT_EQ(w.NettoE[1].caption(), f.spalten.NettoE[7]);
  w.Zusag.select(1);
  EXPECT_EQ(w.NettoE[1].caption(), f.spalten.NettoE[2]);
  // Route 5 allows only the later commitment; another route enables "<" again but keeps "=> 2005".
  w.Zusag.select(0);
  w.Combo1.setListIndex(5);
  EXPECT_EQ(w.ZusageNeu, 1);
  EXPECT_FALSE(w.Zusag[0].enabled());
  w.Combo1.setListIndex(0);
  EXPECT_TRUE(w.Zusag[0].enabled());
  EXPECT_EQ(w.ZusageNeu, 1);
  EXPECT_FALSE(w.Zusag[0].visible());  // never for the direct insurance
}

TEST(Vornach2Fenster, CommitmentOptionsStayHiddenAtExactlyFourPercent) {
  // 338 equals 4 % of 8450 exactly; the options appear only for amounts strictly above it.
  Fenster f({}, "338", "2");
  EXPECT_FALSE(f.w->Zusag[0].visible());
}

TEST(Vornach2Fenster, StoredRouteOutsideTheListOpensOnRouteZero) {
  Fallangaben a;
  a.jahr = 2004;
  Fenster f(a, "100", "5");
  // In 2004 the list has five entries, so a stored "5" is outside it.
  EXPECT_EQ(f.w->Combo1.listCount(), 5);
  EXPECT_EQ(f.w->Combo1.listIndex(), 0);
  // Text that is not a number, an index past the six entries of 2026, a negative value and empty
  // text all fall back to index 0.
  for (const char* wahl : {"abc", "9", "-1", ""}) {
    SCOPED_TRACE(wahl);
    Fenster g({}, "100", wahl);
    EXPECT_EQ(g.w->Combo1.listIndex(), 0);
  }
}

TEST(Vornach2Fenster, TaxClass6AllowsOnlyTheSupportFundAndTheWorkingTimeAccount) {
  Fallangaben a;
  a.klasse = 6;
  // The stored route 0 is refused with two messages and switched to index 1, U-Kasse.
  Fenster f(a, "100", "0");
  EXPECT_EQ(f.w->Combo1.listIndex(), 1);
  ASSERT_EQ(f.t.dialoge.messages.size(), 2u);
  EXPECT_EQ(f.t.dialoge.messages[0].title, "Berechnung nicht zulässig!");
  EXPECT_EQ(f.t.dialoge.messages[1].text, "Es wird auf U-Kasse geschaltet!");
  // Index 2 is switched back to 1 with two further messages, while index 4 is accepted without
  // any.
  f.w->Combo1.setListIndex(2);
  EXPECT_EQ(f.w->Combo1.listIndex(), 1);
  EXPECT_EQ(f.t.dialoge.messages.size(), 4u);
  f.w->Combo1.setListIndex(4);
  EXPECT_EQ(f.w->Combo1.listIndex(), 4);
  EXPECT_EQ(f.t.dialoge.messages.size(), 4u);
}

TEST(Vornach2Fenster, EmployerViewShowsPersonnelCostsAndSwitchingBackRestoresTheEmployeeTexts) {
  Fenster f({}, "200", "1");
  Vornach2& w = *f.w;
  // Captions of five label rows are collected before the first toggle, so the second toggle can be
  // checked against them.
  std::vector<std::string> vorher;
  for (const auto* feld : {&w.Steuern, &w.KrankBei, &w.PflegeBei, &w.NettoE, &w.VWL})
    for (const Label& l : *feld) vorher.push_back(l.caption());
  w.AGANschalt.click();
  EXPECT_EQ(w.AGANschaltTag, "1");
  EXPECT_EQ(w.Bezeichnung16.caption(), "Personalkosten");
  EXPECT_EQ(w.Label7.caption(), "A r b e i t g e b e r s i c h t");
  EXPECT_FALSE(w.Combo1.enabled());
  EXPECT_FALSE(w.NettoMehr[1].visible());
  EXPECT_EQ(w.Netauf.caption(), "Personalkostenänderung Unterstützungskasse");
  const Vergleichsspalten& s = f.spalten;
  const VergleichVorherSatz& v = f.daten->vorher;
  // Personnel costs are the gross of 3000 plus the employer's KV, RV, AV and PV shares and the
  // employer's flat tax: the after value from route column 1, the before value from the before
  // record.
  const Currency b = Currency::fromWhole(3000);
  const Currency n = b + s.AGAnteilKV[1] + s.AGAnteilRV[1] + s.AGAnteilAV[1] + s.AGAnteilPV[1] + s.AGPauschalsteuer[1];
  const Currency vo = b + v.AGAnteilKV + v.AGAnteilRV + v.AGAnteilAV + v.AGAnteilPV + v.AGPauschalsteuer;
  EXPECT_EQ(f.zahl(w.NettoE[1]), n);
  EXPECT_EQ(f.zahl(w.NettoE[0]), vo);
  EXPECT_EQ(f.zahl(w.Effektiv[1]), n - vo);
  EXPECT_LT(n, vo);  // the support fund saves the employer contributions
  // In the employer view the tax row reads zero.
  EXPECT_EQ(w.Steuern[1].caption(), "0,00  €");
  EXPECT_EQ(f.zahl(w.KrankBei[1]), s.AGAnteilKV[1]);
  EXPECT_EQ(w.PauschAnz[0].caption(), v.PauschAnz);

  w.AGANschalt.click();
  EXPECT_EQ(w.Bezeichnung16.caption(), "Nettoentgelt");
  std::vector<std::string> zurueck;
  for (const auto* feld : {&w.Steuern, &w.KrankBei, &w.PflegeBei, &w.NettoE, &w.VWL})
    for (const Label& l : *feld) zurueck.push_back(l.caption());
  EXPECT_EQ(zurueck, vorher);
  // Switching back also restores the before column's dark-blue colour.
  EXPECT_EQ(w.NettoE[0].foreColour(), kDunkelblau);
}

// Kept as the program has it: a commitment click in the employer view leaves
// the employer's flat taxes out of both personnel costs.
TEST(Vornach2Fenster, CommitmentClickInTheEmployerViewLeavesTheFlatTaxesOut) {
  Fenster f({}, "400", "2");
  Vornach2& w = *f.w;
  // The employer view is switched on first, so the commitment click recalculates personnel costs.
  w.AGANschalt.click();
  const Currency mitPauschal = f.zahl(w.NettoE[0]);
  w.Zusag.select(0);
  const VergleichVorherSatz& v = f.daten->vorher;
  // The before personnel costs drop by exactly the before record's flat tax, and the after
  // flat-tax label reads zero.
  EXPECT_EQ(f.zahl(w.NettoE[0]), mitPauschal - v.AGPauschalsteuer);
  EXPECT_EQ(w.PauschAnz[1].caption(), "0,00  €");
  EXPECT_EQ(f.zahl(w.KrankBei[1]), f.spalten.AGAnteilKV[2]);
}

// Splits text at each CRLF and also keeps what follows the last one. For example, "a\r\nb\r\n"
// gives {"a", "b", ""}, and text without any CRLF gives a single element.
std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::size_t start = 0;
  for (std::size_t p; (p = text.find("\r\n", start)) != std::string::npos; start = p + 2)
    z.push_back(text.substr(start, p - start));
  z.push_back(text.substr(start));
  return z;
}

TEST(Vornach2Tabellentext, EmployeeViewRowsAndLayout) {
  Fenster f({}, "400", "2");
  Vornach2& w = *f.w;
  w.NamePers.setText("Erika Muster");
  // Befehl1[1] builds Tabellentext and places it on the fake clipboard.
  w.Befehl1[1].click();
  const std::string& text = w.Tabellentext;
  EXPECT_EQ(f.ablage.currentText, text);
  // The trailing CRLF makes the last element of Zeilen empty, which is checked at the end.
  ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
  const auto z = Zeilen(text);
  // 34 lines, 11 of them followed by an empty line, the heading's own break, the final CRLF.
  EXPECT_EQ(z.size(), 34u + 11u + 1u + 1u);
  EXPECT_EQ(z[0], "Aufwendungen zur Entgeltumwandlung");
  EXPECT_EQ(z[1], "Pensionskasse 6-2026");
  EXPECT_EQ(z[5], "Name:\tErika Muster");
  EXPECT_EQ(z[6], "Monatliches Bruttoentgelt:\t3.000,00  €");
  EXPECT_EQ(z[8], "Steuerklasse:\t1 / 0");
  EXPECT_EQ(z[9], "GKV-Satz (+2,9%):\t14,6%");
  EXPECT_EQ(z[11], "Bundesland:\tNordrhein-Westfalen");
  EXPECT_EQ(z[12], "Anlagebetrag:\t400,00  €");
  // The column heads are tab-separated; the employer-subsidy row ends in a tab of its own.
  EXPECT_EQ(z[16], "\tvorher: ohne\tnachher: mit");
  EXPECT_EQ(z[17], "\tEntgeltumwandlung\tEntgeltumwandlung");
  EXPECT_EQ(z[18], "Bruttoentgelt\t3.000,00  €\t3.000,00  €");
  EXPECT_EQ(z[19], "AG-Zuschüsse VWL+BAV\t0,00  €\t0,00  €\t");
  // Pensionskasse 2026: E = min(400, 338 + the additional tax-free amount of the month).
  EXPECT_EQ(z[20], "Entgeltumwandlung\t\t400,00  €");
  // The taxable gross after conversion is 3000 - 400 = 2600.
  EXPECT_EQ(z[21], "Steuerbrutto\t3.000,00  €\t2.600,00  €");
  EXPECT_EQ(z.back(), "");
  // The second-to-last line carries the net-cost caption passed through rules::Spalte24.
  EXPECT_EQ(z[z.size() - 2], "Nettoaufwand für Versorgung\t\t" + rules::Spalte24(w.Effektiv[1].caption()));
}

TEST(Vornach2Tabellentext, EmployerViewAndYearChangeHeads) {
  Fallangaben a;
  a.jahr = 2012;
  VergleichsSchalter s;
  s.FolgejahrAbfrage = -1;
  Fenster f(a, "100", "1", s);
  Vornach2& w = *f.w;
  w.AGANschalt.click();
  // TabelleZAVWL builds the text directly, without going through the clipboard.
  w.TabelleZAVWL();
  const auto z = Zeilen(w.Tabellentext);
  EXPECT_EQ(z[14], "Berechnung: Personalkosten - Arbeitgebersicht");
  EXPECT_EQ(z[16], "\t2012 ohne:\t2013 mit:");
  const std::string kosten = "Personalkostenänderung durch Versorgung\t\t";
  const std::string letzte = z[z.size() - 2];
  // rfind with position 0 checks that the line starts with the label.
  ASSERT_EQ(letzte.rfind(kosten, 0), 0u);
  const std::string wert = letzte.substr(kosten.size());
  // A positive change gets a leading "+"; zero and negative values show the caption as it stands.
  EXPECT_EQ(wert, (f.zahl(w.Effektiv[1]) > Currency() ? "+" : "") + w.Effektiv[1].caption());
}

// Kept as the program has it: before 2005 the direct insurance's converted
// amount in the taxable gross is 0, not the flat-taxed 146.
TEST(Vornach2Tabellentext, DirectInsuranceBefore2005CountsNothingOfTheAmount) {
  Fallangaben a;
  a.jahr = 2004;
  Fenster f(a, "100", "0");
  f.w->TabelleZAVWL();
  const auto z = Zeilen(f.w->Tabellentext);
  // In 2004 the direct insurance converts nothing into the taxable gross, so both sides stay at
  // 3000.
  EXPECT_EQ(z[20], "Entgeltumwandlung\t\t0,00  €");
  EXPECT_EQ(z[21], "Steuerbrutto\t3.000,00  €\t3.000,00  €");
}

TEST(Vornach2Tabellentext, ATextThatCannotBeBuiltLeavesTheClipboardAlone) {
  Fenster f;
  f.ablage.setText("vorher kopiert");
  // The list of operations is cleared after the setup copy, so only operations done by the click
  // would appear in it.
  f.ablage.operations.clear();
  // An empty tax cell makes the text impossible to build.
  f.w->Steuern[1].setCaption("");
  f.w->Befehl1[1].click();
  EXPECT_EQ(f.ablage.currentText, "vorher kopiert");
  EXPECT_TRUE(f.ablage.operations.empty());
  ASSERT_FALSE(f.t.dialoge.messages.empty());
  EXPECT_EQ(f.t.dialoge.messages.back().title, "Fehler");
}

// Kept as the program has it: the year heads show below 2021, the
// year-change heading (with an amount of 0) only below 2019.
TEST(Vornach2Fenster, YearChangeHeadingAndYearHeadsHaveTheirOwnLimits) {
  VergleichsSchalter s;
  s.FolgejahrAbfrage = -1;
  Fallangaben a;
  a.jahr = 2018;
  // With the year-change question on and an amount of "0", 2018 shows the year-change heading and
  // hides the route list.
  Fenster f(a, "0", "0", s);
  EXPECT_EQ(f.w->KopfText.text(), "Jahreswechseleffekt 2018 auf 2019");
  EXPECT_FALSE(f.w->Combo1.visible());
  EXPECT_EQ(f.w->Label6.caption(), "2018");
  EXPECT_EQ(f.w->Label8.caption(), "2019");
  a.jahr = 2019;
  // In 2019 the normal heading and the route list come back, and the year labels stay visible.
  Fenster g(a, "0", "0", s);
  EXPECT_EQ(g.w->KopfText.text(), "Aufwendungen zur Entgeltumwandlung");
  EXPECT_TRUE(g.w->Combo1.visible());
  EXPECT_TRUE(g.w->Label6.visible());
}

TEST(Vornach2Fenster, CloseButtonStoresTheRouteAndTheKeptHeading) {
  Fenster f({}, "400", "0");
  // merken set to 1 lets the close button store the route.
  f.merken = 1;
  f.w->Combo1.setListIndex(3);
  f.w->KopfText.setText("Neue Überschrift");
  f.w->NamePers.setText("Max");
  f.w->Befehl1[0].click();
  EXPECT_TRUE(f.w->geschlossen);
  // Exactly one store happens, and it holds route index 3.
  EXPECT_EQ(f.gespeichert, std::vector<int>{3});
  EXPECT_EQ(f.ueberschrift, "Neue Überschrift");
  EXPECT_EQ(f.name, "Max");
}

}  // namespace
}  // namespace mv::rechner
