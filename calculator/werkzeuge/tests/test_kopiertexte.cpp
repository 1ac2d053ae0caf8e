// The copy texts of the calculator on an engine run: the two summaries with
// their line breaks, the single values and the bare wage tax.
#include <gtest/gtest.h>

#include "calculator/werkzeuge/kopiertexte.h"
#include "platform/fake_ports.h"

namespace mv::calc {
namespace {

// A June 2024 class-1 case computed through the form. The inputs 3500 and 25 give the gross
// 3.500,25 that the tests check.
struct Motor {
  engine::Lohn lohn;
  engine::LohnFormular formular{lohn, engine::FormularDienste{}};
  Motor() {
    lohn.fall().Jahrescode = 124;
    lohn.fall().RechenMonat = 6;
    lohn.fall().AktSteuerklasse = 1;
    formular.Option3D1.select(124 - 92);
    formular.GeldEingabe.setValue(3500);
    formular.PfgEingabe.setValue(25);
    formular.JetztBerechnen();
  }
};

// Splits on CR LF. A leading break gives a leading empty element, as in f[0], and a trailing break
// would give a trailing empty one.
std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::size_t ab = 0;
  for (;;) {
    const std::size_t ende = text.find("\r\n", ab);
    z.push_back(text.substr(ab, ende - ab));
    if (ende == std::string::npos) break;
    ab = ende + 2;
  }
  return z;
}

TEST(Kopiertexte, DeductionsAndAllowancesWithTheirLineBreaks) {
  Motor m;
  const Kopierquelle q = KopierquelleAusMotor(m.formular);
  const std::string abgaben = KopierText(Kopierbefehl::Abgaben, q);
  const auto a = Zeilen(abgaben);
  // Two header rows, fifteen value rows, three net rows, the benefit deduction and the final row.
  ASSERT_EQ(a.size(), 22u);
  EXPECT_EQ(a[0], "Steuerklasse: 1\tKinderfreibeträge: 0");
  EXPECT_EQ(a[1], "allgemeine Tabelle");
  EXPECT_EQ(a[2], "Monatseinkommen (Brutto):\t" + m.lohn.ergebnis().ErgebnisBrutto.Text);
  EXPECT_EQ(a[2], "Monatseinkommen (Brutto):\t3.500,25  €");
  EXPECT_EQ(a[5], "Lohnsteuer:\t" + m.lohn.ergebnis().ErgebnisLohnsteuer.Text);
  EXPECT_EQ(a[20], "Abzug geldwerter Vorteil:\t-" + q.VorteilsGeld);
  EXPECT_EQ(a[21], "Auszahlung:\t" + m.lohn.ergebnis().ErgebnisNetto.Text);
  EXPECT_NE(abgaben.substr(abgaben.size() - 2), "\r\n");

  const std::string frei = KopierText(Kopierbefehl::Freibetraege, q);
  const auto f = Zeilen(frei);
  // The empty element before the leading break, then the nine allowance rows.
  ASSERT_EQ(f.size(), 10u);
  EXPECT_EQ(f[0], "");
  EXPECT_EQ(f[9].substr(0, f[9].find('\t')), "Summe der Freibeträge");

  // Both: exactly one line break between the last deduction and the first allowance.
  const std::string beides = KopierText(Kopierbefehl::Beides, q);
  EXPECT_EQ(beides, abgaben + frei);
  // The leading break of the allowances ends the last deduction row, so 22 + 9 = 31 lines.
  EXPECT_EQ(Zeilen(beides).size(), 31u);

  // The employer view: personnel cost in the last row.
  Kopierquelle ag = q;
  ag.Bezeichnung16 = "Personalkosten:";
  EXPECT_EQ(Zeilen(AbgabenTextBilden(ag))[21], "Personalkosten:\t" + m.lohn.ergebnis().ErgebnisPersonalkosten.Text);
  // The capital-forming panel stands directly before the gross.
  ag.VL = "(26,59)";
  EXPECT_EQ(Zeilen(AbgabenTextBilden(ag))[2], "Monatseinkommen (Brutto):\t(26,59)3.500,25  €");
}

TEST(Kopiertexte, SingleValuesAndTheBareWageTax) {
  Motor m;
  FakeClipboard ablage;
  const Kopierquelle q = KopierquelleAusMotor(m.formular);
  Kopieren(Kopierbefehl::BruttoNetto, q, ablage);
  EXPECT_EQ(ablage.text(), "3.500,25  €\r\n" + m.lohn.ergebnis().ErgebnisNetto.Text);
  // The fake clipboard records that it was cleared before the text was set.
  EXPECT_EQ(ablage.operations, (std::vector<std::string>{"clear", "text"}));
  Kopieren(Kopierbefehl::Netto, q, ablage);
  EXPECT_EQ(ablage.text(), m.lohn.ergebnis().ErgebnisNetto.Text);
  Kopieren(Kopierbefehl::Bruttowert, q, ablage);
  EXPECT_EQ(ablage.text(), "3.500,25  €");
  Kopieren(Kopierbefehl::Lohnsteuer, q, ablage);
  EXPECT_EQ(ablage.text(), m.lohn.ansicht().SteuernDDE);
  // The bare wage tax has no thousands dot, unlike the money texts.
  EXPECT_EQ(ablage.text().find('.'), std::string::npos);

  Kopierquelle ohne = q;
  ohne.LohnsteuerWert = 0;
  EXPECT_EQ(KopierText(Kopierbefehl::Lohnsteuer, ohne), "0");
}

}  // namespace
}  // namespace mv::calc
