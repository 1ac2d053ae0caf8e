// The employer statement: the guard, the rows for the cases that matter,
// the company-health-insurance rows and the recreation aid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "printouts/arbeitgeber_nachweis.h"
#include "printouts/arbeitnehmer_nachweis.h"
#include "printouts/tests/aufzeichnung.h"
#include "printouts/tests/feste_schriftmetrik.h"
#include "printouts/tests/nachweis_beispiel.h"

namespace mv::printouts {
namespace {

// Records the employer statement body into an Aufzeichnung: labels in print order, with "---" for
// each group end and "abstand" for spacing.
Aufzeichnung Koerper(const Nachweisdaten& d) {
  Aufzeichnung a;
  ArbeitgeberKoerper(d, a);
  return a;
}

// The module-free example in the employer view (tag "0"), the base that most tests change one
// field of.
Nachweisdaten Minimal() {
  Nachweisdaten d = OhneBausteine();
  d.AnsichtTag = "0";
  return d;
}

TEST(Arbeitgebernachweis, OhneGutscheinnamenNurDieMeldungUndKeinDurchlauf) {
  Nachweisdaten d = BeispielArbeitgeber();
  d.Warengutscheinname.clear();
  FesteSchriftmetrik m;
  // The missing voucher name stops the setting before any pass, so the pass count is 0 and only
  // the message is returned.
  const Satzergebnis e = ArbeitgeberNachweisSetzen(d, m, 200, 287);
  EXPECT_FALSE(e.passt);
  EXPECT_EQ(e.durchlaeufe, 0);
  EXPECT_EQ(e.fehler, "Bitte geben Sie eine Benennung für den Warengutschein ein!");
}

TEST(Arbeitgebernachweis, OhneBausteineDieFestenZeilenUndAlleGruppenenden) {
  // The fixed rows with every group end, including the empty groups shown as consecutive "---"
  // entries.
  const std::vector<std::string> erwartet = {
      "Basisentgelt:", "---", "---", "Gesamtbrutto:", "Steuerbrutto:", "SV-Brutto KV/PV:", "SV-Brutto RV/AV:", "---",
      "Krankenversicherung:", "Rentenversicherung:", "Arbeitslosenversicherung:", "Pflegeversicherung:", "---", "---",
      "Personalkosten:", "---", "---"};
  EXPECT_EQ(Koerper(Minimal()).ablauf, erwartet);
}

TEST(Arbeitgebernachweis, ZuschlaegeUndBarlohnminderungImBasisentgelt) {
  // Surcharges and cash reductions turn the base row into "Basisentgelt (Summe):", with different
  // before and after sums.
  Nachweisdaten d = Minimal();
  d.ZuschlagSteuerpflichtig = {Eur("100"), Currency()};
  d.ZuschlagSteuerfrei = {Currency(), Eur("50")};
  d.FixBarlohnminderung = Eur("200");
  d.ProzBarlohnminderung = Eur("30");
  const Aufzeichnung a = Koerper(d);
  const auto* z = a.finde("Basisentgelt (Summe):");
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->vorher, Geld("3150"));
  EXPECT_EQ(z->nachher, Geld("2920"));
}

TEST(Arbeitgebernachweis, GutscheinPerUmwandlungOderOnTop) {
  Nachweisdaten d = BeispielArbeitgeber();
  // By conversion the voucher row is indented to x 25 among the conversions, and the waiver row
  // shows -50.
  const Aufzeichnung umwandlung = Koerper(d);
  ASSERT_NE(umwandlung.finde("Tankgutschein:"), nullptr);
  EXPECT_EQ(umwandlung.finde("Tankgutschein:")->x, 25);
  EXPECT_EQ(umwandlung.finde("Zusatzleistungen OnTop:"), nullptr);
  EXPECT_EQ(umwandlung.finde("Vertraglicher Entgeltverzicht EO:")->nachher, Geld("-50"));

  // WarenZus 1 makes the voucher an on-top benefit: the row is renamed, an on-top total of 50
  // appears, and the waiver nets to zero and is dropped.
  d.WarenZus = 1;
  const Aufzeichnung ontop = Koerper(d);
  EXPECT_EQ(ontop.finde("Tankgutschein:"), nullptr);
  ASSERT_NE(ontop.finde("Waren/Tankgutschein:"), nullptr);
  EXPECT_EQ(ontop.finde("Waren/Tankgutschein:")->x, 25);
  EXPECT_EQ(ontop.finde("Zusatzleistungen OnTop:")->nachher, Geld("50"));
  EXPECT_EQ(ontop.finde("Vertraglicher Entgeltverzicht EO:"), nullptr);  // 50 - 50
  // One more group end closes the on-top group.
  EXPECT_EQ(std::count(ontop.ablauf.begin(), ontop.ablauf.end(), "---"),
            std::count(umwandlung.ablauf.begin(), umwandlung.ablauf.end(), "---") + 1);
}

// The advertising rent is listed among the conversions; the gross is the
// run's, which leaves the rent out (the driver's tests show how).
TEST(Arbeitgebernachweis, EinWerbebausteinIstUmwandlungszeileUndDasGesamtbruttoDasDesLaufs) {
  Nachweisdaten d = BeispielArbeitgeber();
  d.SonstBauTxt = "Werbung:";
  d.WeitererBausteinBetrag = Eur("40");
  d.GesamtbruttoNachher = Eur("2975");
  // The advertising module is listed once at the conversion indent; the gross row prints the run's
  // 2975 unchanged.
  const Aufzeichnung a = Koerper(d);
  EXPECT_EQ(a.anzahl("Werbung:"), 1);
  EXPECT_EQ(a.finde("Werbung:")->x, 25);
  EXPECT_EQ(a.finde("Gesamtbrutto:")->nachher, Geld("2975"));
}

TEST(Arbeitgebernachweis, GesamtbruttoGleichDemArbeitnehmernachweisAuchMitSteuerfreierBKV) {
  // For each of the three bKV settlement types, the employer and employee statements must print
  // the same gross after the modules.
  for (int art : {0, 1, 2}) {
    Nachweisdaten d = BeispielArbeitgeber();
    d.BKVAktiv = 1;
    d.BKVVerrechnungsArt = art;
    d.BKVAGBeitrag = Eur("30");
    const Aufzeichnung ag = Koerper(d);
    Aufzeichnung an;
    ArbeitnehmerKoerper(d, an);
    EXPECT_EQ(ag.finde("Gesamtbrutto:")->nachher, an.finde("Gesamtbrutto:")->nachher) << art;
  }
}

TEST(Arbeitgebernachweis, PersonalkostenMinusMitJahreszeile) {
  Nachweisdaten d = Minimal();
  // A negative monthly change of -25 prints as a monthly minus row and a yearly row of 12 x -25 =
  // -300.
  d.PersonalkostenAenderung = Eur("-25");
  const Aufzeichnung a = Koerper(d);
  EXPECT_EQ(a.finde("Personalkosten-Minus im Monat:")->vorher, Geld("0"));
  EXPECT_EQ(a.finde("Personalkosten-Minus im Monat:")->nachher, Geld("-25"));
  EXPECT_EQ(a.finde("Personalkosten-Minus im Jahr:")->nachher, Geld("-300"));
  // The last six records fix the order: staff costs, group end, monthly row, spacing, yearly row,
  // group end.
  const std::vector<std::string> ende(a.ablauf.end() - 6, a.ablauf.end());
  EXPECT_EQ(ende, (std::vector<std::string>{"Personalkosten:", "---", "Personalkosten-Minus im Monat:", "abstand 2",
                                            "Personalkosten-Minus im Jahr:", "---"}));
}

TEST(Arbeitgebernachweis, ErholungsbeihilfeMitSatzNachTraeger) {
  struct Fall {
    int ag, an;
    const char* ende;
  };
  // Each combination of the two bearer flags picks the sentence ending; with neither flag the
  // sentence ends right after the amount.
  const Fall faelle[] = {{1, 0, " trägt der Arbeitgeber."},
                         {0, 1, " trägt der Arbeitnehmer."},
                         {1, 1, " tragen AG und AN jeweils hälftig."},
                         {0, 0, ""}};
  for (const Fall& f : faelle) {
    Nachweisdaten d = Minimal();
    d.ErholungsbeihilfeJahr = Eur("156");
    d.ErholungsBuchungsmonat = "Juli";
    // A flat church rate of 8 gives the factor 1.135 used below as 1 + (8 + 5.5)/100, the same
    // form the bKV test uses with 7.
    d.KirchensteuersatzPauschal = 8;
    d.ErholungPauschAG = f.ag;
    d.ErholungPauschAN = f.an;
    const Aufzeichnung a = Koerper(d);
    const std::vector<std::string> ende(a.ablauf.end() - 2, a.ablauf.end());
    // 156 x 0.25 x 1.135 = 44.265, shown as 44,27
    EXPECT_EQ(ende, (std::vector<std::string>{
                        "absatz: Zusätzlich wird im Monat Juli eine Erholungsbeihilfe in Höhe von " + Geld("156") +
                            " einmalig ausgezahlt.",
                        "zeile: Die darauf entfallenden Pauschalsteuern in Höhe von " + Geld("44.27") + f.ende}));
  }
}

TEST(Arbeitgebernachweis, DigitaleEssenmarkeZeigtIhreGebuehrAuchWennSieNullIst) {
  Nachweisdaten d = Minimal();
  d.EssenScheckAktiv = 1;
  d.DigitaleEssensmarke = 1;
  d.EssenschecksGenutzt = 1;
  d.EssenScheckUmwandlung = Eur("60");
  d.DigiEMGebuehr = Eur("1.50");
  // The fee of 1,50 is set, yet the row shows 0 after the modules; the row is printed even though
  // its amount is zero.
  d.AGHonDigiEM = 0;
  const Aufzeichnung a = Koerper(d);
  ASSERT_NE(a.finde("Zusatzgebühr für digitale Essenmarke:"), nullptr);
  EXPECT_EQ(a.finde("Zusatzgebühr für digitale Essenmarke:")->nachher, Geld("0"));
  EXPECT_NE(a.finde("Digitale Essenmarken 15 Stück:"), nullptr);
}

TEST(Arbeitgebernachweis, BKVPauschalversteuertVor2020HochgerechnetAb2020Einfach) {
  Nachweisdaten d = Minimal();
  d.BKVAktiv = 1;
  d.BKVVerrechnungsArt = 1;
  d.BKVAGBeitrag = Eur("30");
  d.BKVPauschalProzent = 20;
  d.KirchensteuersatzPauschal = 7;
  d.SVBrutto = 3000;
  d.BBGKranken = 4537.5f;
  d.BBGRente = 6700;
  d.RVSatz = 18.6f;
  d.AVSatz = 2.5f;
  d.PVSatz = 3.05f;
  d.KVAllgSatz = 14.6f;
  d.KVZusatzbeitragLauf = 0.9f;
  // Year code 119 takes the gross-up path, which also adds the employer's social insurance row for
  // the bKV.
  d.Jahrescode = 119;
  // q = 14.6/200 + 0.9/200 + 18.6/200 + 2.5/200 + 3.05/200 = 0.19825
  const double q = (14.6 + 0.9 + 18.6 + 2.5 + 3.05) / 200;
  const double basis = std::round(30 / (1 - q) * 100) / 100;  // 37.42
  EXPECT_NEAR(BKVPauschsteuer(d), basis * 20 * ((7 + 5.5) / 100 + 1) / 100, 1e-4);
  const Aufzeichnung vor = Koerper(d);
  EXPECT_EQ(vor.finde("AG-Pauschalsteuern bKV:")->nachher, Geld("8.42"));  // 37.42 x 0.2 x 1.125
  EXPECT_NE(vor.finde("AG-SV-Ges.Beitrag für bKV:"), nullptr);

  // From year code 120 the flat tax is taken on the plain 30, and the social insurance row
  // disappears.
  d.Jahrescode = 120;
  const Aufzeichnung ab = Koerper(d);
  EXPECT_EQ(ab.finde("AG-Pauschalsteuern bKV:")->nachher, Geld("6.75"));  // 30 x 0.2 x 1.125
  EXPECT_EQ(ab.finde("AG-SV-Ges.Beitrag für bKV:"), nullptr);

  // Without bKV none of the three bKV rows is printed.
  d.BKVAktiv = 0;
  const Aufzeichnung aus = Koerper(d);
  for (const char* zeile : {"bKV, pauschal verst.:", "AG-Pauschalsteuern bKV:", "AG-SV-Ges.Beitrag für bKV:"}) {
    EXPECT_EQ(aus.finde(zeile), nullptr) << zeile;
  }
}

TEST(Arbeitgebernachweis, DieSeiteDesBeispielfalls) {
  FesteSchriftmetrik m;
  // The example fits on the page; its rows come back as strings with cells joined by " | ".
  const Satzergebnis e = ArbeitgeberNachweisSetzen(BeispielArbeitgeber(), m, 200, 287);
  ASSERT_TRUE(e.passt) << e.fehler;
  const std::vector<std::string> z = e.seite.zeilen();
  EXPECT_EQ(z[1], "Personalkostennachweis mit Optimierungsbestandteilen, Abrechnung Januar 2026");
  EXPECT_NE(std::find(z.begin(), z.end(), "Personalkosten: | " + Geld("3634.50") + " | " + Geld("3446.63")), z.end());
  EXPECT_NE(std::find(z.begin(), z.end(), "Personalkosten-Minus im Jahr: | " + Geld("0") + " | " + Geld("-2254.44")),
            z.end());
  // Small print from 262, footer at 282 whatever `Fussabstand` says.
  EXPECT_EQ(e.seite.texte().back()->y, 282);
}

}  // namespace
}  // namespace mv::printouts
