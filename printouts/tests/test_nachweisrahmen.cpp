// The page frame: places of the header, personal block and table head, the
// logo, the footer, and the pass loop with its smallest size.
#include <gtest/gtest.h>

#include "printouts/nachweisrahmen.h"
#include "printouts/tests/feste_schriftmetrik.h"
#include "printouts/tests/nachweis_beispiel.h"

namespace mv::printouts {
namespace {

// Checks that NachweisSetzen places the page frame on a 200 by 287 page with FesteSchriftmetrik.
// The frame covers the header, personal block, table head, rules, small print, footer and logo. It
// also checks that a body passed as a callback is placed, retried at smaller sizes and reported on
// failure. Setzen fixes the page size and the Form() layout. Lauf and ErwarteLauf find the first
// run with exactly the given text, so an expected text must be unique on the page.
constexpr double W = 200;
constexpr double H = 287;

// A body ending at 260.0 fits above the small print at 261 and one ending at 260.1 does not, as
// the pass-loop test shows.
Rahmenform Form() {
  Rahmenform f;
  f.titel = "Titel des Nachweises";
  f.kleindruckOben = 261;
  f.fussOben = 282;
  return f;
}

Satzergebnis Setzen(const Rahmendaten& d, const Koerperfunktion& koerper, FesteSchriftmetrik& m,
                    const Rahmenform& form = Form()) {
  return NachweisSetzen(d, form, koerper, m, W, H);
}

const Textlauf* Lauf(const Seite& s, const std::string& text) {
  for (const Textlauf* t : s.texte()) {
    if (t->text == text) return t;
  }
  return nullptr;
}

// A failed ASSERT_NE returns from this helper only, so the calling test goes on with its next
// checks.
void ErwarteLauf(const Seite& s, const std::string& text, double x, double y) {
  const Textlauf* t = Lauf(s, text);
  ASSERT_NE(t, nullptr) << text;
  EXPECT_NEAR(t->x, x, 1e-9) << text;
  EXPECT_NEAR(t->y, y, 1e-9) << text;
}

// With 4 mm lines at 10 pt every place of the frame is a whole number.
TEST(Nachweisrahmen, KopfPersonenblockUndTabellenkopfStehenAnIhrenPlaetzen) {
  FesteSchriftmetrik m;
  const Rahmendaten d = BeispielArbeitnehmer().rahmen;
  const Satzergebnis e = Setzen(d, [](Nachweiskoerper&) {}, m);
  ASSERT_TRUE(e.passt) << e.fehler;
  const Seite& s = e.seite;
  ErwarteLauf(s, "Muster Metallbau GmbH", 20, 8);
  ErwarteLauf(s, "10.03.2026", 120, 8);
  ErwarteLauf(s, "Titel des Nachweises", 20, 16);  // two lines below the header line
  ErwarteLauf(s, "Herr", 20, 26);                  // 4 mm below the rule at 22
  ErwarteLauf(s, "Max Mustermann", 20, 30);
  ErwarteLauf(s, "Geburtsdatum: ", 20, 34);
  // Right-aligned runs start at their edge less their width, which the fixed metric makes 2 per
  // character at 10 pt: "01.02.1980" has 10 characters, so 80 - 20 = 60.
  ErwarteLauf(s, "01.02.1980", 80 - 20, 34);        // ends at W - 120
  ErwarteLauf(s, "Personal-Nr.: ", 20, 38);
  ErwarteLauf(s, "Steuerklasse: ", 98, 30);         // right column from the name line
  ErwarteLauf(s, "1/0", 160 - 6, 30);               // ends at W - 40
  ErwarteLauf(s, "Kirchensteuer: ", 98, 34);
  ErwarteLauf(s, "Ja", 160 - 4, 34);
  ErwarteLauf(s, "Freibetrag: ", 98, 38);
  ErwarteLauf(s, "GKV-Beitrag: ", 98, 42);
  ErwarteLauf(s, "14,6% + 2,9%", 160 - 24, 42);
  ErwarteLauf(s, "Bezüge/Abzüge", 20, 50);          // 1 mm below the rule at 49
  ErwarteLauf(s, "bisherige Abrechnung", 115 - 40, 50);
  ErwarteLauf(s, "neue Abrechnung", 160 - 30, 50);

  // With an empty body there are only three rules, at 22, 49 and 55, each running from the margin
  // 20 to W - 20 = 180.
  const auto linien = s.linien();
  ASSERT_EQ(linien.size(), 3u);
  const double ys[] = {22, 49, 55};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(linien[i]->x1, 20);
    EXPECT_EQ(linien[i]->x2, 180);
    EXPECT_EQ(linien[i]->y1, ys[i]);
    EXPECT_EQ(linien[i]->breitePunkte, 4);
  }
  // Small print from 261 in 7 pt, footer at 282 in 6 pt.
  const Textlauf* klein = nullptr;
  // The first 7 pt run opens the small print, which must sit at kleindruckOben.
  for (const Textlauf* t : s.texte()) {
    if (klein == nullptr && t->schrift.punkt == 7) klein = t;
  }
  ASSERT_NE(klein, nullptr);
  EXPECT_EQ(klein->y, 261);
  EXPECT_EQ(klein->x, 20);
  const auto texte = s.texte();
  EXPECT_EQ(texte.back()->text, "[mustermann.kvr] / Version 1.2.007 / 10.03.2026 / Entgeltnachweis / Seite 1 von 1");
  EXPECT_EQ(texte.back()->y, 282);
  EXPECT_EQ(texte.back()->schrift.punkt, 6);
}

TEST(Nachweisrahmen, ZeilenUndGruppenendenFolgenDerDruckposition) {
  FesteSchriftmetrik m;
  const Rahmendaten d = BeispielArbeitnehmer().rahmen;
  // zeile takes the label, the before and after cells (nullopt leaves one empty) and an optional
  // label x; at 10 pt rows are 4 apart, so the second row is at 61.
  const Satzergebnis e = Setzen(d, [](Nachweiskoerper& k) {
    k.zeile("Erste:", std::string("1,00  €"), std::string("2,00  €"));
    k.zeile("Nur nachher:", std::nullopt, std::string("3,00  €"), 25);
    k.gruppenende();
    k.kursiv(true);
    k.zeile("Summe:", std::string("4,00  €"), std::string("5,00  €"), 30);
  }, m);
  ASSERT_TRUE(e.passt);
  ErwarteLauf(e.seite, "Erste:", 20, 57);
  ErwarteLauf(e.seite, "1,00  €", 115 - 14, 57);
  ErwarteLauf(e.seite, "2,00  €", 160 - 14, 57);
  ErwarteLauf(e.seite, "Nur nachher:", 25, 61);
  ErwarteLauf(e.seite, "3,00  €", 160 - 14, 61);
  // Index 3 is the first rule after the three of the frame; the second row ends at 65.
  EXPECT_EQ(e.seite.linien()[3]->y1, 66);  // 1 mm below the row
  ErwarteLauf(e.seite, "Summe:", 30, 68);  // 2 mm below the rule
  EXPECT_TRUE(Lauf(e.seite, "Summe:")->schrift.kursiv);
  EXPECT_FALSE(Lauf(e.seite, "Erste:")->schrift.kursiv);
}

// The first body row starts at 57 at 10 pt and ends at 61; at 9 pt it
// starts at 56.6, its value cell at 57, and it ends at 60.6.
TEST(Nachweisrahmen, EinKoerperBisGenau260PasstSofortDarunterWirdKleinerGesetzt) {
  // abstand(f.abstand - 4) counts the first row's 4 in, so at 10 pt the body ends at 61 + 199.0 =
  // 260.0 or at 61 + 199.1 = 260.1. In the second case the 9 pt pass ends it at 60.6 + 199.1 =
  // 259.7, which fits.
  struct Fall {
    const char* name;
    double abstand;  // the body moves down by this much
    int durchlaeufe;
    double groesse;
  };
  const Fall faelle[] = {
      {"endet bei 260,0", 203.0, 1, 10},
      {"endet bei 260,1", 203.1, 2, 9},
  };
  for (const Fall& f : faelle) {
    FesteSchriftmetrik m;
    const Satzergebnis e = Setzen(BeispielArbeitnehmer().rahmen, [&](Nachweiskoerper& k) {
      k.zeile("Zeile:", std::nullopt, std::string("1,00  €"));
      k.abstand(f.abstand - 4);
    }, m);
    EXPECT_TRUE(e.passt) << f.name;
    EXPECT_EQ(e.durchlaeufe, f.durchlaeufe) << f.name;
    EXPECT_EQ(e.koerpergroesse, f.groesse) << f.name;
    EXPECT_EQ(Lauf(e.seite, "Zeile:")->schrift.punkt, f.groesse) << f.name;
    // The header keeps its size in every pass.
    EXPECT_EQ(Lauf(e.seite, "Herr")->schrift.punkt, 10) << f.name;
  }
}

TEST(Nachweisrahmen, EinKoerperDerNiePasstEndetBeimKleinstenGradMitDerFehlermeldung) {
  FesteSchriftmetrik m;
  m.festeHoehe = 4;  // a device that does not make lines smaller
  // The callback runs once in every pass, so this counts the passes from its side.
  int aufrufe = 0;
  const Satzergebnis e = Setzen(BeispielArbeitnehmer().rahmen, [&](Nachweiskoerper& k) {
    ++aufrufe;
    k.marke(7);
    for (int i = 0; i < 60; ++i) k.zeile("Zeile:", std::nullopt, std::string("1,00  €"));
  }, m);
  EXPECT_FALSE(e.passt);
  EXPECT_TRUE(e.seite.elemente.empty());
  EXPECT_EQ(aufrufe, 10);  // 10 pt down to 1 pt
  EXPECT_EQ(e.durchlaeufe, 10);
  EXPECT_EQ(e.koerpergroesse, 1);
  // Value cells below the page bottom are not printed and leave the print
  // position on their row: the body stops growing at 285.
  EXPECT_EQ(e.fehler,
            "Druckerfehler Nr. 380  Der Nachweis passt auch in der kleinsten Schriftgröße nicht auf die Seite"
            "  -- Durchlauf: 10 -- Abschnitt: 7  -- Y: 285  -- G: 1  -- Druck fehlgeschlagen oder abgebrochen!");
}

TEST(Nachweisrahmen, EinFehlerImKoerperWirdMitDurchlaufAbschnittUndYGemeldet) {
  FesteSchriftmetrik m;
  // A Nachweisfehler from the body stops setting. The message carries its number and text, pass 1,
  // the last marke 4, the position 61 after one row and size 10.
  const Satzergebnis e = Setzen(BeispielArbeitnehmer().rahmen, [](Nachweiskoerper& k) {
    k.zeile("Zeile:", std::nullopt, std::string("1,00  €"));
    k.marke(4);
    throw Nachweisfehler(kFehlerTyp, "Typen unverträglich");
  }, m);
  EXPECT_FALSE(e.passt);
  EXPECT_EQ(e.fehler,
            "Druckerfehler Nr. 13  Typen unverträglich  -- Durchlauf: 1 -- Abschnitt: 4  -- Y: 61  -- G: 10"
            "  -- Druck fehlgeschlagen oder abgebrochen!");
}

TEST(Nachweisrahmen, DasLogoHatSeineGroessereSeiteInLogomaxUndEndetBei188) {
  struct Fall {
    const char* name;
    int logomax;
    float verhaeltnis;
    int logodruck;
    bool geladen;
    const char* pfad;
    bool gemalt;
    double x, breite, hoehe;
  };
  // The ratio is height over width and the larger side gets Logomax: ratio 2 gives 18 by 36, ratio
  // 0.5 gives 36 by 18. x is 188 less the width, e.g. 188 - 18 = 170.
  const Fall faelle[] = {
      {"hochkant r 2", 36, 2.0f, 1, true, "logo.png", true, 170, 18, 36},
      {"quer r 0,5", 36, 0.5f, 1, true, "logo.png", true, 152, 36, 18},
      {"Logomax 0 zählt als 1", 0, 0.5f, 1, true, "logo.png", true, 187, 1, 0.5},
      {"Logodruck 0", 36, 1.0f, 0, true, "logo.png", false, 0, 0, 0},
      {"kein Bild geladen", 36, 1.0f, 1, false, "logo.png", false, 0, 0, 0},
      {"kein Logopfad", 36, 1.0f, 1, true, "", false, 0, 0, 0},
  };
  FesteSchriftmetrik m;
  const auto koerper = [](Nachweiskoerper& k) { k.zeile("Zeile:", std::nullopt, std::string("1,00  €")); };
  Rahmendaten ohne = BeispielArbeitnehmer().rahmen;
  // The baseline rows come from the example data as given, and every case must reproduce them.
  const std::vector<std::string> zeilenOhne = Setzen(ohne, koerper, m).seite.zeilen();
  for (const Fall& f : faelle) {
    Rahmendaten d = ohne;
    d.LogoPfad = f.pfad;
    d.Logomax = f.logomax;
    d.LogoSeitenverhaeltnis = f.verhaeltnis;
    d.Logodruck = f.logodruck;
    d.LogoGeladen = f.geladen;
    const Satzergebnis e = Setzen(d, koerper, m);
    const Bild* b = e.seite.bild();
    // A missing Logodruck, image or path each leaves bild() null.
    ASSERT_EQ(b != nullptr, f.gemalt) << f.name;
    if (b != nullptr) {
      EXPECT_NEAR(b->x, f.x, 1e-6) << f.name;
      EXPECT_EQ(b->y, 8) << f.name;
      EXPECT_NEAR(b->breite, f.breite, 1e-6) << f.name;
      EXPECT_NEAR(b->hoehe, f.hoehe, 1e-6) << f.name;
      EXPECT_NEAR(b->x + b->breite, 188, 1e-6) << f.name;
    }
    EXPECT_EQ(e.seite.zeilen(), zeilenOhne) << f.name << ": the logo moves nothing";
  }
}

TEST(Nachweisrahmen, OhneBeratungsdatumZeigtDerKopfHeuteUndDieFusszeileEinLeeresFeld) {
  FesteSchriftmetrik m;
  Rahmendaten d = BeispielArbeitnehmer().rahmen;
  // Without a consultation date the header shows Heute and the footer's date field is empty,
  // leaving two blanks between its slashes.
  d.Beratungsdatum.clear();
  d.Heute = "11.03.2026";
  d.FensterDateiText = "[neu]";
  const Satzergebnis e = Setzen(d, [](Nachweiskoerper&) {}, m);
  ErwarteLauf(e.seite, "11.03.2026", 120, 8);
  EXPECT_EQ(e.seite.texte().back()->text, "[neu] / Version 1.2.007 /  / Entgeltnachweis / Seite 1 von 1");
}

TEST(Nachweisrahmen, SteuerklassenText) {
  struct Fall {
    int klasse;
    float freibetraege;
    double faktor;
    const char* text;
  };
  // Class, allowances and factor are joined by "/". A factor of 1 is left out, decimals use a
  // comma, class 5 shows neither, and class 3 still shows "/0".
  const Fall faelle[] = {
      {4, 1.5f, 0.912, "4/1,5/0,912"},
      {5, 2.0f, 1.0, "5"},   // allowances only for classes 1 to 4
      {3, 0.0f, 1.0, "3/0"},
      {1, 0.5f, 1.0, "1/0,5"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(SteuerklassenText(f.klasse, f.freibetraege, f.faktor), f.text);
}

TEST(Nachweisrahmen, DieGKVZeileNachJahrVersicherungUndNeuerKasse) {
  struct Fall {
    const char* name;
    int jahr;
    int privat;
    int neueKasse;
    std::vector<std::string> erwartet;  // the texts of the GKV line, empty = none
  };
  // No GKV line appears for codes below 115 or for private insurance. With a new fund a third text
  // shows GKVZusatzNeu and the label moves from 98 to 65.
  const Fall faelle[] = {
      {"2014", 114, 0, 0, {}},
      {"privat", 126, 1, 0, {}},
      {"2015", 115, 0, 0, {"GKV-Beitrag: ", "14,6% + 1,7%"}},
      {"neue Kasse", 126, 0, 1, {"GKV-Beitrag: ", "14,6% + 1,7%", "14,6% + 2,5%"}},
  };
  for (const Fall& f : faelle) {
    FesteSchriftmetrik m;
    Rahmendaten d = BeispielArbeitnehmer().rahmen;
    d.EingabeJahr = f.jahr;
    d.PKVPrivat = f.privat;
    d.GKVZusatzNeuJa = f.neueKasse;
    d.KVZusatzbeitrag = 1.7f;
    d.KVZusatzbeitragAktuell = 1.7f;
    d.GKVZusatzNeu = 2.5f;
    const Satzergebnis e = Setzen(d, [](Nachweiskoerper&) {}, m);
    std::vector<std::string> gkv;
    bool an = false;
    // Collects runs from the GKV label up to the table head, the next block in print order.
    for (const Textlauf* t : e.seite.texte()) {
      if (t->text == "GKV-Beitrag: ") an = true;
      if (an && t->text == "Bezüge/Abzüge") break;
      if (an) gkv.push_back(t->text);
    }
    EXPECT_EQ(gkv, f.erwartet) << f.name;
    if (f.neueKasse) ErwarteLauf(e.seite, "GKV-Beitrag: ", 65, 42);
  }
}

}  // namespace
}  // namespace mv::printouts
