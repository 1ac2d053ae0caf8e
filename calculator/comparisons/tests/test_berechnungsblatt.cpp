// The calculator's result page as lines and as a page model, on cases the
// engine really computed. Taxes are those of the official wage-tax reference
// (shared reference file, case ids in the comments); contributions are the
// statutory rates of the year times the pay, worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calculator/comparisons/berechnungsblatt.h"
#include "calculator/comparisons/tests/rechner_fall.h"
#include "engine/lauf_zahlen.h"
#include "platform/utf8.h"
#include "printouts/tests/feste_schriftmetrik.h"
#include "rules/geldtext.h"

namespace mv::rechner {
namespace {

using rules::Spalte12;
using rules::Spalte14;
using rules::Spalte32Links;
using test::Fallangaben;
using test::Rechnerfall;

std::string Z(const std::string& label, const std::string& betrag) { return Spalte32Links(label) + " " + Spalte12(betrag); }

struct Blatt {
  Rechnerfall fall;
  engine::RechnerDaten daten;
  engine::EngineEinstellungen einstellungen;
  printouts::FesteSchriftmetrik messer;

  explicit Blatt(const Fallangaben& a) : fall(a) {
    daten.DruckUmfang[0] = 1;
    // The calculator's reset shows the tax-card allowance; the test case has none.
    fall.form.SonstFreiBetrag.setCaption(engine::GeldtextGanz(fall.lohn.zustand(), 0.0));
  }
  // Recomputes the case after a change of the case variables.
  template <class Aendern>
  void aendern(Aendern aendern) {
    engine::Rechenfall e = fall.eingaben();
    aendern(e);
    ASSERT_TRUE(fall.rechnen(e).berechnet());
  }
  Blattsatz setzen(Blattausgabe ausgabe = Blattausgabe::Druck) {
    BlattRahmen r{fall.form, daten, einstellungen, "", "12.12.2026", false};
    return BerechnungsblattSetzen(r, ausgabe, messer, 200, 287);
  }
  const std::array<std::string, 60>& zeilen(Blattausgabe ausgabe = Blattausgabe::Druck) {
    const Blattsatz satz = setzen(ausgabe);
    for (const BlattFehler& f : satz.fehler) ADD_FAILURE() << f.nummer << " " << f.what();
    return daten.Druckzeilen;
  }
};

// R0145: 2019-07, class 6, 3686.20, church tax 9 %, add-on 0.9 %: wage tax
// 1017.75, surcharge 55.97, church tax 91.59. Employee shares: health
// 7.75 % = 285.68, care 1.525 % = 56.21, pension 9.3 % = 342.82,
// unemployment 1.25 % = 46.08; pay-out 1790.10.
TEST(Berechnungsblatt, ResultBlockAndHeadLinesOfAChurchTaxCase) {
  Blatt b({.jahr = 2019, .monat = 7, .klasse = 6, .kirche = true, .brutto = 3686.20, .kvZusatz = 0.9f});
  const auto& d = b.zeilen();
  EXPECT_EQ(d[0], "\r\n");
  EXPECT_EQ(d[1], "allgemeine Tabelle, gesetzliche Krankenversicherung");
  EXPECT_EQ(d[2], "Steuerklasse:" + std::string(10, ' ') + "    6" + std::string(5, ' ') + "Kinderfreibeträge:" +
                      std::string(5, ' ') + "    0");
  EXPECT_EQ(utf8::length(d[2]), 28u + 5 + 18 + 5 + 5);
  EXPECT_EQ(d[3], "Kirchensteuerpflicht:     ja     Kirchensteuerhebesatz:     9 %");
  EXPECT_EQ(utf8::length(d[3]), 63u);
  EXPECT_EQ(d[6], "");  // no child allowance
  // The health ceiling of 2019 has cents (4537,50).
  EXPECT_EQ(d[7], "SV-Beitragsbemessungsgr.:  RV: 6700  €  AV: 6700  €  KV+PV: 4.537,50  €");
  EXPECT_EQ(d[8], "SV-Beitragssätze (ges.):   RV: 18,6%  AV: 2,5%  KV: 15,5%  PV: 3,05%");
  EXPECT_EQ(d[12], "\r\n");
  EXPECT_EQ(d[13], "Einkommen und Abgaben:");
  EXPECT_EQ(d[14], std::string(45, '='));
  EXPECT_EQ(d[15], Z("Monatseinkommen (Brutto):", "3.686,20  €"));
  EXPECT_EQ(d[17], Z("davon Sonderzahlungen:  ", "0,00  €"));
  EXPECT_EQ(d[20], Z("Direktversicherung (§40b):", "0,00  €"));
  EXPECT_EQ(d[22], Z("Steuerbrutto (Monat):", "3.686,20  €"));
  EXPECT_EQ(d[23], "");  // no one-off payment
  EXPECT_EQ(d[24], Z("Lohnsteuer:", "1.017,75  €"));
  EXPECT_EQ(d[25], Z("Solidaritätszuschlag:", "55,97  €"));
  EXPECT_EQ(d[26], Z("Kirchensteuer:", "91,59  €"));
  EXPECT_EQ(d[27], Z("SV-Brutto (Monat):", "3.686,20  €"));
  EXPECT_EQ(d[28], "");
  EXPECT_EQ(d[29], Z("Krankenv.:", "285,68  €"));
  EXPECT_EQ(d[30], Z("Rentenversicherung:", "342,82  €"));
  EXPECT_EQ(d[31], Z("Arbeitslosenversicherung:", "46,08  €"));
  EXPECT_EQ(d[32], Z("Pflegev.:", "56,21  €"));
  EXPECT_EQ(d[33], "");
  EXPECT_EQ(d[36], Z("Netto-Be-/Abzug 1:", "0,00  €"));  // zero: no marker
  EXPECT_EQ(d[40], d[14]);
  EXPECT_EQ(d[41], Z("Auszahlung", "1.790,10  €"));
  EXPECT_EQ(d[42], std::string(45, '='));
  for (std::size_t i = 15; i <= 41; ++i)
    if (!d[i].empty()) {
      EXPECT_EQ(utf8::length(d[i]), 45u) << "line " << i;
    }
  EXPECT_EQ(d[43], "\r\n");
  EXPECT_EQ(d[44].substr(0, 33), Spalte32Links("Grenzsteuersatz:") + " ");
  EXPECT_EQ(d[46].substr(0, 25), "Nach Abgaben verbleiben: ");
  EXPECT_EQ(d[47], "");
  EXPECT_EQ(d[48], "\r\n");  // an empty comment
}

// R0416: 2020-03, class 5, 3583.32, no church tax, add-on 1.1 %: wage tax
// 932.50, surcharge 51.28. Health 7.85 % = 281.29, care 54.65, pension
// 333.25, unemployment 1.2 % = 43.00; pay-out 1887.35.
TEST(Berechnungsblatt, WithoutChurchTaxAndThePreviewsWholeCeilingOf2020) {
  Blatt b({.jahr = 2020, .monat = 3, .klasse = 5, .kirche = false, .brutto = 3583.32, .kvZusatz = 1.1f});
  const auto& d = b.zeilen();
  EXPECT_EQ(d[3], Spalte32Links("Kirchensteuerpflicht:") + " nein");
  EXPECT_EQ(utf8::length(d[3]), 37u);
  EXPECT_EQ(d[24], Z("Lohnsteuer:", "932,50  €"));
  EXPECT_EQ(d[25], Z("Solidaritätszuschlag:", "51,28  €"));
  EXPECT_EQ(d[26], Z("Kirchensteuer:", "0,00  €"));
  EXPECT_EQ(d[29], Z("Krankenv.:", "281,29  €"));
  EXPECT_EQ(d[41], Z("Auszahlung", "1.887,35  €"));
  EXPECT_EQ(d[7], "SV-Beitragsbemessungsgr.:  RV: 6900  €  AV: 6900  €  KV+PV: 4.687,50  €");
  // The screen page shows the ceiling of 2020 in whole units (as it always did).
  EXPECT_EQ(b.zeilen(Blattausgabe::Vorschau)[7],
            "SV-Beitragsbemessungsgr.:  RV: 6900  €  AV: 6900  €  KV+PV: 4688  €");
}

// Class IV with a factor, East, 2019; the health rate of 0 prints "0.0%" and
// two blanks on paper, one on the screen.
TEST(Berechnungsblatt, ClassFourFactorEastAndAZeroHealthRate) {
  Blatt b({.jahr = 2019, .monat = 7, .klasse = 4, .ost = true, .kirche = false, .brutto = 3099.13, .kvZusatz = 0.9f});
  b.aendern([](engine::Rechenfall& e) { e.werte.Faktor = 0.95; });
  const auto& d = b.zeilen();
  EXPECT_EQ(d[2].rfind("Steuerklasse:" + std::string(6, ' ') + "4 / 0,950     Kinderfreibeträge:", 0), 0u);
  EXPECT_EQ(d[7], "SV-Beitragsbemessungsgr.:  RV: 6150  €  AV: 6150  €  KV+PV: 4.537,50  €");
  b.aendern([](engine::Rechenfall& e) { e.werte.Faktor = 1.0; });
  EXPECT_EQ(b.zeilen()[2].rfind("Steuerklasse:" + std::string(14, ' ') + "4     Kinderfreibeträge:", 0), 0u);
  b.fall.f().KVSatz = 0;
  EXPECT_NE(b.zeilen()[8].find("KV: 0.0%  PV: "), std::string::npos);
  EXPECT_NE(b.zeilen(Blattausgabe::Vorschau)[8].find("KV: 0.0% PV: "), std::string::npos);
}

// The rates line: the miners' fund of 2016 prints its pension rate (24,8 %)
// and one health rate 14,6 + 1,1; a parent of two in August 2024 gets the
// employee's care discount after the care rate.
TEST(Berechnungsblatt, RatesOfTheMinersFundAndTheCareDiscount) {
  Blatt knappschaft({.jahr = 2016, .monat = 6, .kirche = false, .brutto = 3000, .kvZusatz = 1.1f});
  knappschaft.aendern([](engine::Rechenfall& e) { e.fall.KnappschaftVersichert = 1; });
  const auto& k = knappschaft.zeilen();
  EXPECT_EQ(k[8].rfind("SV-Beitragssätze (ges.):   RV: 24,8%  AV: 3,0%  KV: 15,7%  PV: 2,35%", 0), 0u) << k[8];
  EXPECT_EQ(k[9], "Knappschaftliche Rentenversicherung");

  Blatt eltern({.jahr = 2024, .monat = 8, .kirche = false, .brutto = 3000});
  eltern.aendern([](engine::Rechenfall& e) { e.werte.PVKinderzahl = 2; });
  const std::string& z8 = eltern.zeilen()[8];
  EXPECT_TRUE(z8.ends_with("PV: 3,40% PV-AN: -0,25%")) << z8;
}

// A mini-job of 2024 (limit 538): the employer's flat rates replace class and
// rates; the employee tops up the pension to 18.6 % (3.6 % of 520 = 18.72).
TEST(Berechnungsblatt, MiniJobOverridesAndThePensionTopUp) {
  Blatt b({.jahr = 2024, .monat = 5, .klasse = 1, .kirche = false, .brutto = 520});
  b.aendern([](engine::Rechenfall& e) { e.fall.MinijobSchalter = {-1, -1}; });
  const auto& d = b.zeilen();
  EXPECT_EQ(d[1], "");
  EXPECT_EQ(d[2], "");
  EXPECT_EQ(d[3], "");
  EXPECT_EQ(d[4], "MiniJob (geringfügige Beschäftigung)");
  EXPECT_EQ(d[5], "Pauschalsteuer 2% (AG)");
  EXPECT_EQ(d[6], "pauschale Abgaben KV 13% RV 15% durch AG");
  EXPECT_EQ(d[7], "");
  EXPECT_EQ(d[8], "");
  EXPECT_EQ(d[30], Z("Rentenversicherung:", "18,72  €") + "  mit AN-Aufstockungsbeitrag");
  EXPECT_EQ(d[41], Z("Auszahlung", "501,28  €"));
}

// A DM year with the euro column: 59 characters, each amount again in euro
// (3000 DM / 1.95583 = 1533,88 €); the flag has no effect in a euro year.
TEST(Berechnungsblatt, EuroColumnOnlyInADMYear) {
  Blatt b({.jahr = 2001, .monat = 6, .klasse = 1, .kirche = true, .brutto = 3000});
  b.einstellungen.DruckEuroSpalte = 1;
  b.fall.f().VWLArbeitgeberAnteil = 26;
  b.fall.f().VWLEnthaltenWahl = 0;
  const auto& d = b.zeilen();
  EXPECT_EQ(d[13], "Einkommen und Abgaben (Angaben in Euro zur Information):");
  EXPECT_EQ(d[14], std::string(59, '='));
  EXPECT_EQ(d[15], Z("Monatseinkommen (Brutto):", "3.000,00 DM") + Spalte14("1.533,88  €") + " (incl. 26 DM vwL-AG)");
  for (std::size_t i : {16u, 22u, 24u, 25u, 26u, 29u, 30u, 31u, 32u, 41u}) EXPECT_EQ(utf8::length(d[i]), 59u) << i;
  EXPECT_EQ(d[42], std::string(59, '='));
  b.einstellungen.DruckEuroSpalte = 0;
  EXPECT_EQ(b.zeilen()[15], Z("Monatseinkommen (Brutto):", "3.000,00 DM") + " (incl. 26,00 DM vwL-AG)");

  Blatt euro({.jahr = 2024, .monat = 6, .brutto = 3000});
  euro.einstellungen.DruckEuroSpalte = 1;
  EXPECT_EQ(euro.zeilen()[13], "Einkommen und Abgaben:");
  EXPECT_EQ(utf8::length(euro.daten.Druckzeilen[15]), 45u);
}

// Extent 3 of 2026 at 3000: the employer's shares are 8.75 % health
// (262,50), 9.3 % pension (279,00), 1.3 % unemployment (39,00) and 1.8 % care
// (54,00), together 634,50; personnel cost 3634,50.
TEST(Berechnungsblatt, PersonnelCostBlockOfTheLargestExtent) {
  Blatt b({.jahr = 2026, .monat = 6, .brutto = 3000});
  b.daten.DruckUmfang[0] = 3;
  b.daten.Kommentartext = "Kunde Muster";
  const auto& d = b.zeilen();
  EXPECT_EQ(d[2], "\r\n");
  EXPECT_EQ(d[3], "Kunde Muster");
  EXPECT_EQ(d[9], "\r\n");
  EXPECT_EQ(d[10], "allgemeine Tabelle, gesetzliche Krankenversicherung");  // old line 1
  EXPECT_EQ(d[22], "Übersicht zu den Personalkosten:");
  EXPECT_EQ(d[23], std::string(45, '='));
  EXPECT_EQ(d[24], Z("gezahltes Brutto:", "3.000,00  €"));
  EXPECT_EQ(d[25], Z("davon Versorgungsbezüge:", "0,00  €"));       // kept income lines
  EXPECT_EQ(d[29], Z("Direktversicherung (§40b):", "0,00  €"));
  EXPECT_EQ(d[30], "dadurch entstehen folgende Lohnnebenkosten:");
  EXPECT_EQ(d[31], Z("Pauschalsteuer:", "0,00  €"));
  EXPECT_EQ(d[32], Z("AG-Anteil KV:", "262,50  €"));
  EXPECT_EQ(d[33], Z("AG-Anteil RV:", "279,00  €"));
  EXPECT_EQ(d[34], Z("AG-Anteil AV:", "39,00  €"));
  EXPECT_EQ(d[35], Z("AG-Anteil PV:", "54,00  €"));
  EXPECT_EQ(d[40], d[23]);
  EXPECT_EQ(d[41], Z("Lohnnebenkosten:", "634,50  €"));
  EXPECT_EQ(d[43], Z("Personalkosten:", "3.634,50  €"));
  EXPECT_EQ(d[44], d[23]);
  for (std::size_t i = 45; i <= 53; ++i) EXPECT_EQ(d[i], "") << i;
}

// The working-time-account share counts in the plain total only on that
// route, as its line shows it; the euro page counts it always, as its line does.
TEST(Berechnungsblatt, WorkingTimeAccountShareInTheLabourCostTotal) {
  struct Fall {
    int route;
    int jahr;
    bool mitAnteil;
    const char* label;
  };
  for (const Fall& c : {Fall{0, 2026, false, "Pauschalsteuer:"}, Fall{2, 2026, true, "PauschalSt. + LAZ-K:"},
                        Fall{0, 2001, true, "Pauschalsteuer:"}}) {
    Blatt b({.jahr = c.jahr, .monat = 6, .brutto = 3000});
    b.daten.DruckUmfang[0] = 3;
    b.einstellungen.DruckEuroSpalte = 1;
    b.fall.f().BAVWeg = c.route;
    // The engine recomputes the share on every run; the page must show what the lines say.
    const auto& vorher = b.zeilen();
    const std::string summeOhne = vorher[41];
    b.fall.lohn.zustand().lauf.LAZArbeitgeberSV = 100;
    (void)b.setzen();
    const auto& d = b.daten.Druckzeilen;
    EXPECT_EQ(d[31].substr(0, 32), Spalte32Links(c.label)) << c.route;
    if (c.mitAnteil) {
      EXPECT_NE(d[41], summeOhne) << c.route << " " << c.jahr;
      EXPECT_NE(d[31].find("100,00"), std::string::npos) << c.route << " " << c.jahr;
    } else {
      EXPECT_EQ(d[41], summeOhne);
    }
  }
}

// From October 2022 a pay exactly at the zone limit shows the total base, one
// cent below the employee's own base; before April 2003 never a note.
TEST(Berechnungsblatt, TransitionZoneNoteByPayAndMonth) {
  struct Fall {
    int jahr, monat;
    double brutto;
    bool notiz;
    bool anBasis;
  };
  for (const Fall& c : {Fall{2022, 11, 1600.00, true, false}, Fall{2022, 11, 1599.99, true, true},
                        Fall{2026, 6, 1200.00, true, true}, Fall{2026, 6, 2000.01, false, false},
                        Fall{2002, 6, 700.00, false, false}}) {
    Blatt b({.jahr = c.jahr, .monat = c.monat, .brutto = c.brutto});
    const engine::LohnLaufwerte& l = b.fall.lohn.zustand().lauf;
    const std::string& z27 = b.zeilen()[27];
    const rules::Waehrungsanzeige anzeige{c.jahr - 1900, 0};
    const std::string basis = rules::BetragMitWaehrung(c.anBasis ? l.GleitzoneBemessungAN : l.GleitzoneBemessung, anzeige);
    const std::string ohne = Z("SV-Brutto (Monat):", rules::BetragMitWaehrung(l.SVPflichtBrutto, anzeige));
    EXPECT_EQ(z27, c.notiz ? ohne + " Gleitz. für AN: " + basis : ohne) << c.brutto;
  }
}

// Exactly at the health ceiling the statutory lines; a cent above the
// voluntary ones with the employer's refund (2026: 5812,50 at 17,5 %; the
// statutory scheme rounds each half, 2 x 508,59).
TEST(Berechnungsblatt, StatutoryOrVoluntaryHealthLinesAtTheCeiling) {
  Blatt an({.jahr = 2026, .monat = 6, .brutto = 5812.50});
  EXPECT_EQ(an.zeilen()[29].substr(0, 10), "Krankenv.:");
  EXPECT_EQ(an.daten.Druckzeilen[33], "");
  Blatt ueber({.jahr = 2026, .monat = 6, .brutto = 5812.51});
  const auto& d = ueber.zeilen();
  EXPECT_EQ(d[29], Z("Krankenversicherung freiwillig:", "1.017,18  €"));
  EXPECT_EQ(d[32].substr(0, 32), Spalte32Links("Pflegeversicherung freiwillig:"));
  EXPECT_EQ(d[33].substr(0, 32), Spalte32Links("Arbeitgebererstattung:"));
  EXPECT_EQ(d[33].substr(d[33].size() - 2), " +");
}

// A one-off payment of 1000 on 3000 in 2026 stays below every ceiling: the
// gross line shows both, the taxable and both liable parts are the whole
// payment; the exact method prints the year so far above the block. A share
// of capital-forming payments on top of the gross is noted after it.
TEST(Berechnungsblatt, OneOffPaymentLinesAndTheYearSoFar) {
  Blatt b({.jahr = 2026, .monat = 6, .brutto = 3000});
  b.aendern([](engine::Rechenfall& e) {
    e.fall.EinmalzahlungMonat = 1000;
    e.fall.EinmalzahlungVariante = 1;
    e.fall.SteuerbruttoBisher = Currency::fromDouble(15000);
    e.fall.SVTageBisher = 180;
    e.fall.SVBruttoBisherKV = 15000;
    e.fall.SVBruttoBisherRV = 15000;
    e.fall.SVBruttoBisherAV = 15000;
    e.fall.VWLArbeitgeberAnteil = 26;
    e.fall.VWLEnthaltenWahl = 1;
  });
  const auto& d = b.zeilen();
  EXPECT_EQ(d[10], "St-pfl. bisher: 15.000,00  €  EZ bisher: 0,00  € SV-Tage: 180");
  EXPECT_EQ(d[11], "SV-pfl. bisher: KV: 15.000,00  € RV: 15.000,00  € AV: 15.000,00  €");
  EXPECT_EQ(d[12], "\r\n");
  EXPECT_EQ(d[15], Z("Monatseinkommen (Brutto):", "4.000,00  €") + " + 26,00  € (vwL-AG)");
  EXPECT_EQ(d[17], Z("davon Sonderzahlungen:  ", "1.000,00  €"));
  EXPECT_EQ(d[23], Z("Steuerbrutto (Einmalzahlung):", "1.000,00  €"));
  EXPECT_EQ(d[28], Z("SV-Brutto (Einmalzlg.) KV/RV:", "1.000,00  €") + " / 1.000,00  €");
}

// Net additions and deductions, the benefit in kind and a long user label.
TEST(Berechnungsblatt, MarkersOfAdditionsAndALongLabel) {
  Blatt b({.jahr = 2026, .monat = 6, .brutto = 3000});
  b.aendern([](engine::Rechenfall& e) {
    e.fall.NettoBeAbzug = {50, -20, 0};
    e.fall.AbzugName1 = "Zuschuss zum Jobticket des Arbeitgebers:";
  });
  const auto& d = b.zeilen();
  EXPECT_EQ(d[36], "Zuschuss zum Jobticket des Arbeitgebers: " + Spalte12("50,00  €") + " +");
  EXPECT_EQ(d[37], Z("Netto-Be-/Abzug 2:", "20,00  €"));
  EXPECT_EQ(d[38], Z("Netto-Be-/Abzug 3:", "0,00  €"));
}

TEST(Berechnungsblatt, CommentParagraphsAndTheCapOfTheLastLine) {
  Blatt b({.jahr = 2026, .monat = 6, .brutto = 3000});
  b.daten.Kommentartext = "eins\r\nzwei\r\ndrei\r\nvier\r\nfünf\r\nsechs\r\nsieben";
  const auto& d = b.zeilen();
  EXPECT_EQ(d[47], "eins");
  EXPECT_EQ(d[51], "fünf");
  EXPECT_EQ(d[52], "sechs\xC2\xA0sieben\xC2\xA0\r\n");
  b.daten.Kommentartext = "a\r\nb\r\nc\r\nd\r\ne\r\n" + std::string(80, 'x');
  EXPECT_EQ(utf8::length(b.zeilen()[52]), 65u + 2);
}

TEST(Berechnungsblatt, FooterOnlyForExactlyOne) {
  for (const char* schalter : {"1", "True", "-1"}) {
    Blatt b({.jahr = 2026, .monat = 6, .brutto = 3000});
    b.einstellungen.FusszeileSchalter = schalter;
    b.einstellungen.FusszeileText = "Beratung Muster";
    b.einstellungen.FusszeilenZeilen = {"Zeile 1", "", "", ""};
    const auto& d = b.zeilen();
    if (std::string(schalter) == "1") {
      EXPECT_EQ(d[53], "");  // emptied again before the body
      EXPECT_EQ(d[55], "Zeile 1");
    } else {
      EXPECT_EQ(d[55], "") << schalter;
    }
  }
}

// The page model: letterhead at the top margin, footer at 260 mm (the
// preview 275 mm), body in Courier New from the top margin + 10 mm.
TEST(Berechnungsblatt, PlacesOnThePage) {
  Blatt b({.jahr = 2026, .monat = 6, .brutto = 3000});
  b.daten.Briefkopf1 = "Beratung Muster";
  b.einstellungen.FusszeileSchalter = "1";
  b.einstellungen.FusszeileText = "Fuß";
  for (const auto ausgabe : {Blattausgabe::Druck, Blattausgabe::Vorschau}) {
    const Blattsatz satz = b.setzen(ausgabe);
    ASSERT_TRUE(satz.vollstaendig());
    const auto texte = satz.seite.texte();
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte[0]->text, "Beratung Muster");
    EXPECT_DOUBLE_EQ(texte[0]->y, 5);
    EXPECT_DOUBLE_EQ(texte[0]->x, 20);
    EXPECT_EQ(texte[0]->schrift, (printouts::Schrift{"Arial", 12, true, false}));
    EXPECT_EQ(texte[1]->text.rfind("Fuß für Steuerjahr 2026 gedruckt am 12.12.2026", 0), 0u);
    EXPECT_DOUBLE_EQ(texte[1]->y, ausgabe == Blattausgabe::Druck ? 260 : 275);
    EXPECT_EQ(texte[2]->text, "allgemeine Tabelle, gesetzliche Krankenversicherung");
    EXPECT_EQ(texte[2]->schrift.name, "Courier New");
    // Line 0 is CR LF: two empty lines of 11 pt (4,4 mm each) above line 1.
    EXPECT_NEAR(texte[2]->y, 15 + 2 * 4.4, 1e-9);
  }
}

// A panel text that is no amount: the print stops before it lays out the
// body; the preview leaves the step out and shows the rest.
TEST(Berechnungsblatt, AFailingStepEndsThePrintButNotThePreview) {
  Blatt b({.jahr = 2026, .monat = 6, .brutto = 3000});
  b.fall.lohn.zustand().ergebnis.ErgebnisBrutto.Text = "kaputt";
  const Blattsatz druck = b.setzen(Blattausgabe::Druck);
  ASSERT_EQ(druck.fehler.size(), 1u);
  EXPECT_EQ(druck.fehler[0].nummer, 13);
  EXPECT_TRUE(druck.seite.texte().empty());
  const Blattsatz vorschau = b.setzen(Blattausgabe::Vorschau);
  EXPECT_EQ(vorschau.fehler.size(), 1u);
  const std::vector<std::string> zeilen = vorschau.seite.zeilen();
  EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), "allgemeine Tabelle, gesetzliche Krankenversicherung"), zeilen.end());
  EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(), [](const std::string& z) { return z.starts_with("Grenzsteuersatz:"); }));
  const MessageRequest m = BlattDruckProblem(13, druck.fehler[0].what());
  EXPECT_EQ(m.title, "Druckerproblem");
  EXPECT_EQ(m.text.rfind("Druck kann nicht korrekt ausgeführt werden, Fehlernummer: 13\nTypen unverträglich", 0), 0u);
  EXPECT_TRUE(m.text.ends_with("\n\nDruck wird möglicherweise abgebrochen oder ist defekt!"));
}

TEST(Berechnungsblatt, MassstabsteuerNoteOnlyWhenTheWageTaxIsTheMeasure) {
  engine::LohnFall f;
  f.Jahrescode = 110;
  f.AktSteuerklasse = 3;
  f.KinderfreibetraegeInLohnsteuer = 1;
  f.KinderfreibetragZahl = 1;
  EXPECT_TRUE(MassstabsteuerHinweis(f).has_value());
  EXPECT_EQ(MassstabsteuerHinweis(f)->title, "Bitte beachten!");
  const std::vector<void (*)(engine::LohnFall&)> ohne = {
      [](engine::LohnFall& x) { x.Jahrescode = 95; }, [](engine::LohnFall& x) { x.AktSteuerklasse = 5; },
      [](engine::LohnFall& x) { x.KinderfreibetraegeInLohnsteuer = 0; },
      [](engine::LohnFall& x) { x.KinderfreibetragZahl = 0; }, [](engine::LohnFall& x) { x.OhneWarnungen = -1; }};
  for (auto aendern : ohne) {
    engine::LohnFall g = f;
    aendern(g);
    EXPECT_FALSE(MassstabsteuerHinweis(g).has_value());
  }
}

}  // namespace
}  // namespace mv::rechner
