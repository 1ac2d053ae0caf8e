// The employee statement: which rows print for which case, their values,
// the care-insurance line, and the whole page of the hand-made case.
#include <gtest/gtest.h>

#include <algorithm>

#include "printouts/arbeitnehmer_nachweis.h"
#include "printouts/tests/aufzeichnung.h"
#include "printouts/tests/feste_schriftmetrik.h"
#include "printouts/tests/nachweis_beispiel.h"

namespace mv::printouts {
namespace {

// Records the employee statement body, as Koerper does in the employer tests.
Aufzeichnung Koerper(const Nachweisdaten& d) {
  Aufzeichnung a;
  ArbeitnehmerKoerper(d, a);
  return a;
}

TEST(Arbeitnehmernachweis, OhneBausteineDruckenNurDieFestenZeilen) {
  Nachweisdaten d = OhneBausteine();
  // A church rate of 0 keeps the church tax row out of the fixed list.
  d.rahmen.KirchensteuerHebesatz = 0;
  const std::vector<std::string> erwartet = {
      "Basisentgelt:", "---", "Gesamtbrutto:", "Steuerbrutto:", "SV-Brutto KV/PV:", "SV-Brutto RV/AV:", "---",
      "Lohnsteuer:", "Solidaritätszuschlag:", "Krankenversicherung:", "Rentenversicherung:",
      "Arbeitslosenversicherung:", "Pflegeversicherung:", "---", "Abgabensumme:", "---", "Gesetzliches Netto:",
      "abstand 2", "---", "Überweisung auf das Bankkonto:", "---", "---", "Gesamtbetrag aller Nettoleistungen:", "---",
      "Betriebsrenteneinzahlung mtl. ges.:", "---"};
  const Aufzeichnung a = Koerper(d);
  EXPECT_EQ(a.ablauf, erwartet);
  EXPECT_EQ(a.marken, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13, 19}));
  // A church member adds row 37, a chamber contribution row 42, other
  // additions or deductions row 60, a flat tax row 35.
  d.rahmen.KirchensteuerHebesatz = 9;
  d.KammerbeitragVorher = Eur("3.50");
  d.KammerbeitragNachher = Eur("3.50");
  d.SonstigeBeAbzuege = Eur("-20");
  d.Nachher[10] = Zelle("4.20");
  const Aufzeichnung b = Koerper(d);
  for (const char* zeile : {"Kirchensteuer:", "Kammerbeitrag:", "Sonstige Be- und Abzüge:", "AN-Pauschalsteuern:"}) {
    EXPECT_EQ(b.anzahl(zeile), 1) << zeile;
  }
  // A flat tax only after the modules: the unchanged before text beside it.
  EXPECT_EQ(b.finde("AN-Pauschalsteuern:")->vorher, Geld("0"));
}

TEST(Arbeitnehmernachweis, DerBeispielfallMitWertenUndSummen) {
  const Aufzeichnung a = Koerper(BeispielArbeitnehmer());
  struct Erwartet {
    const char* beschriftung;
    std::optional<std::string> vorher, nachher;
  };
  // nullopt means the row prints no before amount, only the after amount.
  const Erwartet zeilen[] = {
      {"Basisentgelt:", Geld("3000"), Geld("3000")},
      {"Vertraglicher Entgeltverzicht EO:", std::nullopt, Geld("-50")},
      {"bAV Entgeltumwandlung, gesamt (incl. AG-Z.):", std::nullopt, Geld("-115")},
      {"Tankgutschein:", std::nullopt, Geld("50")},
      {"Gesamtbrutto:", Geld("3000"), Geld("3015")},
      {"Steuerbrutto:", Geld("3000"), Geld("2750")},
      {"SV-Brutto KV/PV:", Geld("3000"), Geld("2750")},
      {"Abgabensumme:", Geld("1012.47"), Geld("914.77")},
      // 1885.23 + 100 + 15
      {"Gesetzliches Netto:", Geld("1987.53"), Geld("2000.23")},
      {"Abzug neue Pensionskasse:", std::nullopt, Geld("-115")},
      {"Abzug Waren/Tankgutschein:", std::nullopt, Geld("-50")},
      {"Überweisung auf das Bankkonto:", Geld("1987.53"), Geld("1835.23")},
      {"Waren/Tankgutschein:", std::nullopt, Geld("50")},
      {"Gesamtbetrag aller Nettoleistungen:", Geld("1987.53"), Geld("1885.23")},
      {"Netto-Plus im Monat:", Geld("0"), Geld("12.70")},
      {"Netto-Plus im Jahr:", Geld("0"), Geld("152.40")},
      {"Betriebsrenteneinzahlung mtl. ges.:", Geld("0"), Geld("115")},
  };
  for (const Erwartet& e : zeilen) {
    const Aufzeichnung::Zeile* z = a.finde(e.beschriftung);
    ASSERT_NE(z, nullptr) << e.beschriftung;
    EXPECT_EQ(z->vorher, e.vorher) << e.beschriftung;
    EXPECT_EQ(z->nachher, e.nachher) << e.beschriftung;
  }
  // The levy total is indented to x 30 and set in italics.
  EXPECT_EQ(a.finde("Abgabensumme:")->x, 30);
  EXPECT_TRUE(a.finde("Abgabensumme:")->kursiv);
  EXPECT_TRUE(a.finde("Überweisung auf das Bankkonto:")->fett);
  EXPECT_FALSE(a.finde("Waren/Tankgutschein:")->fett);
  EXPECT_TRUE(a.finde("Betriebsrenteneinzahlung mtl. ges.:")->fett);  // bold from the total on
  // The goods voucher prints three times: module, deduction, benefit.
  EXPECT_EQ(a.anzahl("Tankgutschein:") + a.anzahl("Abzug Waren/Tankgutschein:") + a.anzahl("Waren/Tankgutschein:"), 3);
}

TEST(Arbeitnehmernachweis, DigitaleEssenmarkenEntfernenAbzugUndLeistungszeile) {
  Nachweisdaten d = BeispielArbeitnehmer();
  d.EssenScheckAktiv = 1;
  d.EssenScheckUmwandlung = Eur("60");
  d.EssSachbezANSach = Eur("30");
  // The same form is printed twice, with paper vouchers and then with digital ones.
  for (int digital : {0, 1}) {
    d.DigitaleEssensmarke = digital;
    d.EssenschecksGenutzt = 1;
    const Aufzeichnung a = Koerper(d);
    EXPECT_EQ(a.anzahl("Abzug Essens-Schecks:"), 1 - digital);
    // Paper vouchers: the module row and the benefit row below the transfer.
    EXPECT_EQ(a.anzahl("Essens-Schecks: 15 Stück:"), digital ? 0 : 2);
    EXPECT_EQ(a.anzahl("Digitale Essenmarken: 15 Stück:"), digital);
    // The bank transfer is diminished by the meal volume only for paper vouchers.
    EXPECT_EQ(a.finde("Überweisung auf das Bankkonto:")->nachher, Geld(digital ? "1835.23" : "1745.23"));
  }
}

TEST(Arbeitnehmernachweis, EinWerbebausteinStehtImNettoteilUndDasNettoBehaeltDieWertkontozahlung) {
  Nachweisdaten d = BeispielArbeitnehmer();
  d.SonstBauTxt = "Werbung:";
  d.WeitererBausteinBetrag = Eur("40");
  d.WertkontoAN = Eur("25");
  const Aufzeichnung a = Koerper(d);
  EXPECT_EQ(a.anzahl("Werbung:"), 1);
  EXPECT_EQ(a.finde("Werbung:")->nachher, Geld("40"));
  // 1885.23 + 115 + 25 (value account) - 40 (advertising module)
  EXPECT_EQ(a.finde("Gesetzliches Netto:")->nachher, Geld("1985.23"));
  // The same module under another name is a gross module only.
  d.SonstBauTxt = "Fitness:";
  const Aufzeichnung b = Koerper(d);
  EXPECT_EQ(b.anzahl("Fitness:"), 1);
  // Under another name the 40 is not subtracted from the net (1985.23 + 40), and the row sits
  // above the gross.
  EXPECT_EQ(b.finde("Gesetzliches Netto:")->nachher, Geld("2025.23"));
  const auto& ablauf = b.ablauf;
  EXPECT_LT(std::find(ablauf.begin(), ablauf.end(), "Fitness:"), std::find(ablauf.begin(), ablauf.end(), "Gesamtbrutto:"));
}

TEST(Arbeitnehmernachweis, JobticketBeschriftungNachJahrUndOnTop) {
  struct Fall {
    int jahrescode;
    int entfernZus;
    const char* beschriftung;
  };
  // Year code 119 keeps the plain label; 120 adds the employer flat-tax note unless the fare is
  // paid on top (EntfernZus 1).
  const Fall faelle[] = {{119, 0, "ÖPNV-Monatsticket:"}, {120, 0, "ÖPNV-Monatsticket (AG pauschSt):"},
                         {120, 1, "ÖPNV-Monatsticket:"}};
  for (const Fall& f : faelle) {
    Nachweisdaten d = OhneBausteine();
    d.Jahrescode = f.jahrescode;
    d.EntfernZus = f.entfernZus;
    d.JobticketBetrag = Eur("49");
    d.JobticketModus = 1;
    d.Entfernungsgeld = Eur("49");
    const Aufzeichnung a = Koerper(d);
    ASSERT_NE(a.finde(f.beschriftung), nullptr) << f.jahrescode << " " << f.entfernZus;
    EXPECT_EQ(a.finde(f.beschriftung)->nachher, Geld("49"));
  }
}

TEST(Arbeitnehmernachweis, PflegezeileNur2023) {
  struct Fall {
    const char* name;
    int jahrescode, monat, privat, kinderlos;
    float satz;
    int kinder;
    std::optional<std::string> zeile;
  };
  // The optional is nullopt outside year code 123 or for private insurance, and an empty string
  // when no line is due; in July the rate alone decides, in March the childless flag is also
  // needed.
  const Fall faelle[] = {
      {"Juli, Zuschlag ohne Haken", 123, 7, 0, 0, 0.6f, 0, "PV-Zuschlag: +0,6% (kinderlos)"},
      {"Juli, Abschlag", 123, 7, 0, 0, -0.5f, 3, "PV-Abschlag: -0,5% (3 Kinder unter 25)"},
      {"Juli, kein Satz", 123, 7, 0, 0, 0.0f, 1, ""},
      {"März mit Haken", 123, 3, 0, 1, 0.35f, 0, "PV-Zuschlag: +0,35% (kinderlos)"},
      {"März ohne Haken", 123, 3, 0, 0, 0.35f, 0, ""},
      {"2024", 124, 7, 0, 1, 0.6f, 0, std::nullopt},
      {"privat", 123, 7, 1, 1, 0.6f, 0, std::nullopt},
  };
  for (const Fall& f : faelle) {
    Nachweisdaten d = OhneBausteine();
    d.Jahrescode = f.jahrescode;
    d.RechenMonat = f.monat;
    d.rahmen.PKVPrivat = f.privat;
    d.PVKinderlos = f.kinderlos;
    d.PVZuschlagSatz = f.satz;
    d.PVKinderZahl = f.kinder;
    EXPECT_EQ(PflegeZeile(d), f.zeile) << f.name;
  }
}

TEST(Arbeitnehmernachweis, SVBruttoZeilenDeckelnAnDenGrenzenDesJahresUndGebiets) {
  Nachweisdaten d = OhneBausteine();
  d.rahmen.EingabeJahr = 118;  // 2018: ceilings differ between West and East
  d.Jahrescode = 118;
  // A gross of 7000 lies above both ceilings, so the rows show the ceilings: 4425 for KV/PV in
  // both regions, and 6500 West versus 5800 East for RV/AV.
  d.Vorher[8] = Zelle("7000");
  d.Nachher[8] = Zelle("7000");
  for (int ost : {0, 1}) {
    d.LandgruppeWahl = ost;
    const Aufzeichnung a = Koerper(d);
    EXPECT_EQ(a.finde("SV-Brutto KV/PV:")->vorher, Geld("4425")) << ost;
    EXPECT_EQ(a.finde("SV-Brutto RV/AV:")->vorher, Geld(ost ? "5800" : "6500")) << ost;
  }
}

TEST(Arbeitnehmernachweis, AbgabensummeGleichInJedemDurchlauf) {
  Nachweisdaten d = BeispielArbeitnehmer();
  d.rahmen.KleinText = "";
  FesteSchriftmetrik m;
  // With the fixed metric the example fits in one pass.
  const Satzergebnis zehn = ArbeitnehmerNachweisSetzen(d, m, 200, 287);
  ASSERT_TRUE(zehn.passt) << zehn.fehler;
  ASSERT_EQ(zehn.durchlaeufe, 1);
  // Wraps the fixed metric and remembers the point size of the last font, so the reported height
  // can depend on it.
  struct Gross : Schriftmesser {
    FesteSchriftmetrik innen;
    double punkt = 10;
    void setSchrift(const Schrift& s) override {
      innen.setSchrift(s);
      punkt = s.punkt;
    }
    double TextWidth(std::string_view t) const override { return innen.TextWidth(t); }
    // Lines of 10 pt are too high for the body to fit, 9 pt lines fit.
    double TextHeight(std::string_view t) const override { return punkt == 10 ? 9.0 : innen.TextHeight(t); }
  } gross;
  // Too-high 10 pt lines force a second pass at 9 pt; the levy total must stay the same in both
  // passes.
  const Satzergebnis neun = ArbeitnehmerNachweisSetzen(d, gross, 200, 287);
  ASSERT_TRUE(neun.passt) << neun.fehler;
  EXPECT_EQ(neun.durchlaeufe, 2);
  // Returns the first page line starting with the levy label, or an empty string if there is none.
  const auto summe = [](const Seite& s) {
    for (const std::string& z : s.zeilen()) {
      if (z.rfind("Abgabensumme:", 0) == 0) return z;
    }
    return std::string();
  };
  EXPECT_EQ(summe(neun.seite), summe(zehn.seite));
  EXPECT_EQ(summe(zehn.seite), "Abgabensumme: | " + Geld("1012.47") + " | " + Geld("914.77"));
}

TEST(Arbeitnehmernachweis, EinTabellentextOhneBetragMeldetAbschnitt4) {
  Nachweisdaten d = BeispielArbeitnehmer();
  // An empty after-cell 8 makes the setting fail with error 13, naming pass 1 and section 4 plus
  // the y position.
  d.Nachher[8] = {};
  FesteSchriftmetrik m;
  const Satzergebnis e = ArbeitnehmerNachweisSetzen(d, m, 200, 287);
  EXPECT_FALSE(e.passt);
  EXPECT_EQ(e.fehler.rfind("Druckerfehler Nr. 13  Typen unverträglich", 0), 0u) << e.fehler;
  EXPECT_NE(e.fehler.find("-- Durchlauf: 1 -- Abschnitt: 4  -- Y: "), std::string::npos) << e.fehler;
}

TEST(Arbeitnehmernachweis, DieSeiteDesBeispielfallsInIhrerReihenfolge) {
  FesteSchriftmetrik m;
  const Satzergebnis e = ArbeitnehmerNachweisSetzen(BeispielArbeitnehmer(), m, 200, 287);
  ASSERT_TRUE(e.passt) << e.fehler;
  const std::vector<std::string> z = e.seite.zeilen();
  // The first page lines in order: company and date, title, salutation, the customer block, the
  // table head and the first two amount rows.
  const std::vector<std::string> anfang = {
      "Muster Metallbau GmbH | 10.03.2026",
      "Entgeltnachweis mit Optimierungsbestandteilen, Abrechnung Januar 2026",
      "Herr",
      "Max Mustermann | Steuerklasse: | 1/0",
      "Geburtsdatum: | 01.02.1980 | Kirchensteuer: | Ja",
      "Personal-Nr.: | 4711 | Freibetrag: | " + Geld("0"),
      "GKV-Beitrag: | 14,6% + 2,9%",
      "Bezüge/Abzüge | bisherige Abrechnung | neue Abrechnung",
      "Basisentgelt: | " + Geld("3000") + " | " + Geld("3000"),
      "Vertraglicher Entgeltverzicht EO: | " + Geld("-50"),
  };
  ASSERT_GE(z.size(), anfang.size());
  EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + static_cast<long>(anfang.size())), anfang);
  // The footer is the last line and carries the file name, version, date, form name and page
  // count.
  EXPECT_EQ(z.back(), "[mustermann.kvr] / Version 1.2.007 / 10.03.2026 / Entgeltnachweis / Seite 1 von 1");
}

}  // namespace
}  // namespace mv::printouts
