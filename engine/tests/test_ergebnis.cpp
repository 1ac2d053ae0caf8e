// Result panels, net pay, personnel cost, pie values and colour schemes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/lauf_ergebnis.h"
#include "engine/tests/stufen_fall.h"
#include "rules/geldtext.h"

namespace mv::engine {
namespace {

using testfall::Fall;

// A month computed up to its contributions; the result stage runs on copies.
LohnZustand BisBeitraege(int jc, int monat, double brutto) {
  LohnZustand z = Fall(jc, monat, brutto);
  testfall::BisSVBrutto(z);
  testfall::Beitraege(z);
  return z;
}

// Runs the result stage alone on z. The state and a local KeineMeldungen sink are wrapped in a
// LaufKontext, and every change lands in the caller's z.
void Ergebnis(LohnZustand& z) {
  testfall::KeineMeldungen m;
  LaufKontext k{z, m};
  ErgebnisBerechnen(k);
}

// ---------------------------------------------------------------------------
// Every caption cut by its three currency characters reads back as its number.

TEST(Rechenergebnis, JedeBeschriftungOhneWaehrungIstIhreZahl) {
  // Each row builds a month from scratch. jc is the year code (the row names pair 100 with 2000
  // and 124 with 2024), eurText goes into EURStattZeichen and einmal into the month's one-off
  // payment.
  struct Zeile {
    const char* name;
    int jc, monat;
    double brutto;
    int eurText;
    float einmal;
  } zeilen[] = {
      {"2024 ordinary month", 124, 5, 3456.78, 0, 0},
      {"2024 with EUR text", 124, 5, 3456.78, 1, 0},
      {"2000 DM month", 100, 5, 6543.21, 0, 0},
      {"above every ceiling with a thousands separator", 126, 1, 14321.09, 0, 0},
      {"transition zone", 124, 5, 1111.11, 0, 0},
      {"one-off payment", 124, 12, 3000, 0, 1234.56f},
      {"no pay", 124, 5, 0, 0, 0},
  };
  // Every row runs a full month with church tax rate 9 set beforehand. The rows reach DM, the
  // EUR-text variant, a thousands separator, the transition zone, a one-off payment and zero pay.
  for (const auto& zeile : zeilen) {
    SCOPED_TRACE(zeile.name);
    LohnZustand z = Fall(zeile.jc, zeile.monat, zeile.brutto);
    z.fall.EURStattZeichen = zeile.eurText;
    z.fall.EinmalzahlungMonat = zeile.einmal;
    z.fall.KirchensteuerHebesatz = 9;
    testfall::Monatslauf(z);
    const Rechenergebnis& e = z.ergebnis;
    // The first string of each pair only labels the failure trace and is not a field name;
    // "NettoP", for example, labels the personnel-cost panel.
    const std::vector<std::pair<const char*, const ErgebnisFeld*>> felder = {
        {"Steuern", &e.ErgebnisLohnsteuer},     {"SoliBei", &e.ErgebnisSoli},
        {"KirchSteuer", &e.ErgebnisKirchensteuer}, {"PauschAnz", &e.ErgebnisPauschsteuerAN},
        {"KrankBei", &e.ErgebnisKVAN},           {"RentBei", &e.ErgebnisRVAN},
        {"ArbeitslosBei", &e.ErgebnisAVAN},      {"PflegeBei", &e.ErgebnisPVAN},
        {"SonstigZügli", &e.ErgebnisSonstiges},  {"NettoE", &e.ErgebnisNetto},
        {"NettoP", &e.ErgebnisPersonalkosten},
    };
    for (const auto& [name, feld] : felder) {
      // The trace carries the caption in quotes, so a failing comparison shows the exact text that
      // did not read back.
      SCOPED_TRACE(std::string(name) + " \"" + feld->Text + "\"");
      const auto zahl = rules::GeldtextWert(feld->Text);
      // ASSERT_TRUE returns from the whole test, so an unreadable caption stops the check of later
      // panels and rows as well.
      ASSERT_TRUE(zahl.has_value());
      // The caption must equal the value after vb::CCur, that is, the currency-rounded amount, not
      // just a nearby number.
      EXPECT_EQ(*zahl, vb::CCur(feld->Wert));
    }
  }
}

// ---------------------------------------------------------------------------
// Pay-out, other deductions, direct insurance.

class Ergebnisstufe : public ::testing::Test {
 protected:
  // basis_ is year code 124, month 5, gross 3000, computed up to contributions. ohne_ is a copy
  // with the result stage run, and it is the reference every test here subtracts from.
  void SetUp() override {
    basis_ = BisBeitraege(124, 5, 3000);
    // The flat tax rate is set before copying, so ohne_ and every test copy share the rate of 20.
    basis_.parameter.PauschSteuerSatz = 20;
    ohne_ = basis_;
    Ergebnis(ohne_);
  }
  // A copy of the prepared month with a direct insurance of 146 a month.
  LohnZustand MitDirektversicherung(int dvSchalter0, int dvSchalter1) const {
    // The 146 goes into the case field and into both run fields. The copy does not rerun the
    // stages before the result stage, so the run fields must be preset by hand.
    LohnZustand z = basis_;
    z.fall.DVBeitrag = 146;
    z.fall.DVSchalter = {dvSchalter0, dvSchalter1};
    // Church rate 7 with the flat church-tax flag gives the 2.04 part of 32.84: 7 % of 29.20 is
    // 2.044, cut to 2.04.
    z.fall.KirchensteuersatzPauschal = 7;
    z.fall.PauschKirchensteuerPflicht[0] = 1;
    z.lauf.DVBeitragPauschal = 146;
    z.lauf.PauschalBAVBeitrag = 146;
    return z;
  }
  LohnZustand basis_;
  LohnZustand ohne_;  // the same month without any of the test's additions
};

TEST(Pauschsteuer, DirektversicherungAbgeschnittenJeSteuer) {
  // T = 2920 cents; 29.20 + 1.60 + 2.04.
  EXPECT_NEAR(PauschsteuerDirektversicherung(146, 20, 5.5f, 7, 1), 32.84f, 1e-5);
  EXPECT_NEAR(PauschsteuerDirektversicherung(146, 20, 5.5f, 7, 0), 30.80f, 1e-5);
  // With 146.33 at 20 %, the tax is 29.266, cut to 29.26. Solidarity is 1.609, cut to 1.60, and
  // church at 9 % is 2.633, cut to 2.63.
  EXPECT_NEAR(PauschsteuerDirektversicherung(146.33f, 20, 5.5f, 9, 1), 29.26f + 1.60f + 2.63f, 1e-5);
}

// With both switches 0 the employer carries contribution and flat tax. The pay-out stays as in
// ohne_, and personnel cost rises by 146 + 32.84 = 178.84.
TEST_F(Ergebnisstufe, DirektversicherungZusaetzlichGezahlt) {
  LohnZustand z = MitDirektversicherung(0, 0);
  Ergebnis(z);
  EXPECT_NEAR(z.lauf.NettoWert, ohne_.lauf.NettoWert, 1e-9);  // pay-out not reduced
  EXPECT_FLOAT_EQ(z.lauf.PauschsteuerDV, 32.84f);
  EXPECT_EQ(z.lauf.DVPauschsteuerAN, 0);
  EXPECT_FLOAT_EQ(z.lauf.AGPauschalsteuer, 32.84f);
  EXPECT_NEAR(z.lauf.Personalkostenwert, ohne_.lauf.Personalkostenwert + 146 + 32.84, 1e-4);
}

TEST_F(Ergebnisstufe, DirektversicherungDurchGehaltsverzicht) {
  LohnZustand z = MitDirektversicherung(1, 1);
  Ergebnis(z);
  // The employee bears contribution and flat taxes.
  EXPECT_NEAR(z.lauf.NettoWert, ohne_.lauf.NettoWert - 146 - 32.84, 1e-4);
  // The contribution appears as -146 in the other-deductions panel, while the flat tax gets its
  // own employee panel.
  EXPECT_EQ(z.ergebnis.ErgebnisSonstiges.Wert, -146);
  EXPECT_EQ(z.ergebnis.ErgebnisPauschsteuerAN.Wert, 32.84);
  EXPECT_EQ(z.lauf.AGPauschalsteuer, 0);
  EXPECT_FLOAT_EQ(z.lauf.ANPauschalsteuerVerzicht, 32.84f);
}

TEST_F(Ergebnisstufe, EinmalzahlungAbzueglichDirektversicherung) {
  LohnZustand z = MitDirektversicherung(0, 0);
  z.fall.EinmalzahlungMonat = 1000;
  Ergebnis(z);
  // The one-off payment of 1000 raises the pay-out by 1000 - 146 = 854, so the contribution is
  // taken from the one-off.
  EXPECT_NEAR(z.lauf.NettoWert, ohne_.lauf.NettoWert + 854, 1e-4);
  EXPECT_TRUE(z.ansicht.EinmalSichtbar[0]);
}

TEST_F(Ergebnisstufe, SonstigeBeUndAbzuegeUndVWL) {
  LohnZustand z = basis_;
  z.fall.NettoBeAbzug = {50, -30, 0};
  z.fall.GeldwerterVorteil = 20;
  z.lauf.KammerbeitragBetrag = 1.5f;
  z.fall.VWLGesamt = 40;
  z.fall.VWLArbeitgeberAnteil = 26.59f;
  z.fall.VWLEnthaltenWahl = 1;
  Ergebnis(z);
  // Only the chamber contribution of 1.5 lands in the other-deductions panel. The plus 50 and
  // minus 30 move the pay-out but not this panel.
  EXPECT_EQ(z.ergebnis.ErgebnisSonstiges.Wert, -1.5);
  EXPECT_EQ(z.ergebnis.ErgebnisSonstiges.Text, "-1,50  €");
  // Pie slots hold point-decimal text: slot 9 takes the chamber contribution and slot 8 the VWL
  // total.
  EXPECT_EQ(z.grafik.TortenwerteText[9], "1.5");
  EXPECT_EQ(z.grafik.TortenwerteText[8], "40");
  // Benefit in kind is not paid out and so not deducted; VWL goes to the contract.
  EXPECT_NEAR(z.lauf.NettoWert, ohne_.lauf.NettoWert + 50 - 30 - 1.5 + 26.59 - 40, 1e-4);
  // NachAbgaben leaves out the benefit in kind of 20 and adds back the VWL of 40 that went to the
  // contract.
  EXPECT_NEAR(z.lauf.NachAbgaben, z.lauf.NettoWert - 20 + 40, 1e-4);
  // The employer gross is 3000 plus the benefit in kind of 20 plus the employer VWL share of
  // 26.59, giving 3046.59.
  EXPECT_NEAR(z.lauf.ArbeitgeberBrutto, 3000 + 20 + 26.59, 1e-3);
}

TEST_F(Ergebnisstufe, NegativerKrankenbeitragErhoehtDieAuszahlung) {
  LohnZustand z = basis_;
  z.lauf.KrankenbeitragAN = -20;
  z.lauf.PflegebeitragAN = -3;
  Ergebnis(z);
  // The pay-out grows by the contributions the month really had plus the 23 of negative
  // contributions now set.
  const double differenz = ohne_.lauf.KrankenbeitragAN + ohne_.lauf.PflegebeitragAN + 23;
  EXPECT_NEAR(z.lauf.NettoWert, ohne_.lauf.NettoWert + differenz, 1e-6);
  // Pie slots 4 and 7 show 0 for the negative values, while the health panel keeps the signed
  // -20,00.
  EXPECT_EQ(z.grafik.TortenwerteText[4], "0");
  EXPECT_EQ(z.grafik.TortenwerteText[7], "0");
  EXPECT_EQ(z.lauf.ANAnteilKV, 0);
  EXPECT_EQ(z.ergebnis.ErgebnisKVAN.Text, "-20,00  €");
}

TEST_F(Ergebnisstufe, AltersentlastungZurueckImSteuerbrutto) {
  LohnZustand z = basis_;
  z.lauf.Altersentlastung = 100;
  const Currency vorher = z.lauf.Steuerbrutto;
  Ergebnis(z);
  // The result stage adds the age relief of 100 back into Steuerbrutto.
  EXPECT_EQ(z.lauf.Steuerbrutto, vorher + Currency::fromWhole(100));
}

TEST(Ergebnis, OhneBruttoNettoanteilHundertUndTortenstueckEins) {
  LohnZustand z = Fall(124, 5, 0);
  // The preset 42 must be overwritten: with no gross the share is forced to 100, and pie slot 10
  // gets "1" so the chart still has a slice.
  z.lauf.NettoAnteil = 42;
  testfall::Monatslauf(z);
  EXPECT_EQ(z.lauf.NettoWert, 0);
  EXPECT_EQ(z.grafik.TortenwerteText[10], "1");
  EXPECT_EQ(z.lauf.NettoAnteil, 100);
  EXPECT_EQ(z.ansicht.niftometer22, 100);
}

TEST(Ergebnis, NettoanteilGerundetUndAbgeschnitten) {
  LohnZustand z = Fall(124, 5, 3000);
  testfall::Monatslauf(z);
  const double anteil = z.lauf.NettoWert / 3000 * 100;
  // The share is cut to two decimals, while the gauge is rounded half up to one decimal. A share
  // of 67.456 gives 67.45 and 67.5.
  EXPECT_NEAR(z.lauf.NettoAnteil, std::floor(anteil * 100) / 100, 1e-4);
  EXPECT_NEAR(z.ansicht.niftometer22, std::floor(anteil * 10 + 0.5) / 10, 1e-9);
  EXPECT_TRUE(z.ansicht.niftometer22Anzeige);
}

TEST(Ergebnis, TortenwerteMitPunkt) {
  LohnZustand z = Fall(124, 5, 3456.78);
  testfall::Monatslauf(z);
  const auto& t = z.grafik.TortenwerteText;
  // No pie slot may contain a comma, whatever the money panels use.
  for (const std::string& wert : t) EXPECT_EQ(wert.find(','), std::string::npos) << wert;
  EXPECT_DOUBLE_EQ(std::stod(t[5]), z.lauf.RentenbeitragAN);  // read with "." as the decimal point
  EXPECT_DOUBLE_EQ(std::stod(t[10]), z.lauf.NettoWert);
}

// ---------------------------------------------------------------------------
// Personnel cost.

TEST(Personalkosten, Minijob2024MitPauschalenUndUmlagen) {
  LohnZustand z = Fall(124, 5, 538);
  z.fall.MinijobSchalter = {0, -1};
  z.fall.UmlageU1Satz = 1.1;
  z.fall.UmlageU2Satz = 0.24;
  testfall::Monatslauf(z);
  // 538 + 30 % flat contributions and tax, U1 5.92, U2 1.29.
  EXPECT_NEAR(z.lauf.Personalkostenwert, 699.40 + 5.92 + 1.29, 1e-6);
  EXPECT_NEAR(z.ergebnis.ErgebnisPersonalkosten.Wert, 706.61, 1e-9);
}

TEST(Personalkosten, MinijobSchalterEinsRechnetPauschalDerArbeitgeberseite) {
  // The contributions take the insured branch, the personnel cost the flat rates.
  LohnZustand z = Fall(124, 5, 400);
  z.fall.MinijobSchalter = {0, 1};
  testfall::Monatslauf(z);
  // 37.20 is 400 × 9.3 %, and 520.00 is 400 × 1.30.
  EXPECT_NEAR(z.lauf.RentenbeitragAN, 37.20, 1e-9);
  EXPECT_NEAR(z.lauf.Personalkostenwert, 520.00, 1e-6);
}

// The expected costs per row work out to gross × 1.22, × 1.23, × 1.17, × 1.00 and × 1.12 in turn.
// For example, 300 × 1.22 = 366.
TEST(Personalkosten, MinijobCodesJePeriode) {
  struct Zeile {
    const char* name;
    int jc, monat, art, steuerart;
    double brutto, kosten;
  } zeilen[] = {
      {"case 0 before April 2003", 103, 3, 0, 0, 300, 366.00},
      {"case 0 June 2006, tax by card", 106, 6, 0, 1, 400, 492.00},
      {"case 1 from July 2006", 108, 5, 1, 0, 400, 468.00},
      {"case 4 free", 124, 5, 4, 1, 400, 400.00},
      {"case 5 private household", 124, 5, 5, 0, 400, 448.00},
  };
  for (const auto& zeile : zeilen) {
    SCOPED_TRACE(zeile.name);
    LohnZustand z = Fall(zeile.jc, zeile.monat, zeile.brutto);
    z.fall.MinijobSchalter = {0, -1};
    z.fall.MinijobAbgabenart = zeile.art;
    z.fall.MinijobSteuerart = zeile.steuerart;
    testfall::Monatslauf(z);
    EXPECT_NEAR(z.lauf.Personalkostenwert, zeile.kosten, 1e-6);
  }
}

TEST_F(Ergebnisstufe, KurzfristigeBeschaeftigungPauschal25) {
  LohnZustand z = basis_;
  // Only the parameter changes on the copy. SetUp computed the month with 20, so the cost must
  // follow the rate the result stage reads.
  z.parameter.PauschSteuerSatz = 25;
  Ergebnis(z);
  // Pay-out plus 25 % of 3000 and the surcharge on it (5.5 %).
  EXPECT_NEAR(z.lauf.Personalkostenwert, z.lauf.NachAbgaben + 750 + 41.25, 1e-6);
}

// ---------------------------------------------------------------------------
// Chart and colour scheme.

TEST(Diagramm, GrafiksperreUndSichtbarkeit) {
  LohnZustand z = Fall(124, 5, 3000);
  testfall::Monatslauf(z);
  // A first run draws once, and the data string starts with slot 0's text followed by " * ".
  EXPECT_EQ(z.grafik.TortenZeichnungen, 1);
  EXPECT_EQ(z.grafik.TortenDaten.substr(0, z.grafik.TortenwerteText[0].size() + 3),
            z.grafik.TortenwerteText[0] + " * ");
  const std::string daten = z.grafik.TortenDaten;

  // With GrafikSperre set, a new run at 4000 gross leaves both the draw count and the data
  // unchanged.
  z.fall.GrafikSperre = 1;
  z.eingang.Brutto = Currency::fromWhole(4000);
  testfall::Monatslauf(z);
  EXPECT_EQ(z.grafik.TortenZeichnungen, 1);
  EXPECT_EQ(z.grafik.TortenDaten, daten);

  z.fall.GrafikSperre = 0;
  // With the chart control hidden, a run does not draw either.
  z.grafik.RMChartX1Sichtbar = false;
  testfall::Monatslauf(z);
  EXPECT_EQ(z.grafik.TortenZeichnungen, 1);
}

TEST(Farben, SchemataUndWarnfarbe) {
  RechnerGrafik a;
  Farben_zuweisen(a, 0);
  EXPECT_EQ(a.Farbtabelle[0], 0x80FFFF);
  EXPECT_EQ(a.Grenzwarnfarbe, 0x0000FF);
  // A scheme fills the panel colours with the same table.
  EXPECT_EQ(a.Panelfarben, a.Farbtabelle);
  Farben_zuweisen(a, 4);
  EXPECT_EQ(a.Farbtabelle[4], 0xE0E0E0);
  EXPECT_EQ(a.Grenzwarnfarbe, 0x000080);
  // An index that is no scheme leaves the warning colour of scheme 4 in place.
  Farben_zuweisen(a, 9);  // not a scheme: the table stays
  EXPECT_EQ(a.Grenzwarnfarbe, 0x000080);
}

TEST(Farben, EigeneOhneSchluesselWieStandardBisAufZweiEintraege) {
  RechnerGrafik standard;
  Farben_zuweisen(standard, 0);
  RechnerGrafik eigene;
  Farben_zuweisen(eigene, 5);
  for (std::size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    // Scheme 5 with no own colours differs from scheme 0 only at entries 4 and 5.
    if (i == 4) {
      EXPECT_EQ(eigene.Farbtabelle[i], 0xE0E0E0);
    } else if (i == 5) {
      EXPECT_EQ(eigene.Farbtabelle[i], 0x808080);
    } else {
      EXPECT_EQ(eigene.Farbtabelle[i], standard.Farbtabelle[i]);
    }
  }
}

TEST(Farben, UngueltigerEigenerWertLaesstDenRestStehen) {
  RechnerGrafik a;
  Farben_zuweisen(a, 1);
  const auto vorher = a.Farbtabelle;
  a.EigeneFarbeVorhanden[2] = true;
  a.EigeneFarben[2] = "255";
  a.EigeneFarbeVorhanden[3] = true;
  a.EigeneFarben[3] = "abc";
  // "255" is taken into entry 2. "abc" fails, so entries 3 to 11 keep scheme 1's values.
  Farben_zuweisen(a, 5);
  EXPECT_EQ(a.Farbtabelle[2], 255);
  EXPECT_EQ(a.Farbtabelle[0], 0x80FFFF);
  for (std::size_t i = 3; i < 12; ++i) EXPECT_EQ(a.Farbtabelle[i], vorher[i]);
  // Because an own entry failed, the panel colours stay as scheme 1 left them.
  EXPECT_EQ(a.Panelfarben, vorher);  // the panels keep their colours

  a.EigeneFarben[3] = "";  // present but empty is no number either
  Farben_zuweisen(a, 5);
  EXPECT_EQ(a.Panelfarben, vorher);
}

}  // namespace
}  // namespace mv::engine
