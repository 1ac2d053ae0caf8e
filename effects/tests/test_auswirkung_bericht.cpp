// The effects reports as page models, measured with simple known metrics
// (10 pt: 4 mm lines and 2 mm characters, 9 pt: 3.6 and 1.8 mm): the texts,
// their order and their places, the logo, the small print, the signature
// block and the footer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "effects/auswirkung_bericht.h"
#include "effects/tests/bericht_beispiel.h"
#include "printouts/tests/feste_schriftmetrik.h"
#include "printouts/tests/ueberdeckung.h"

namespace mv::effects {
namespace {

using printouts::FesteSchriftmetrik;
using printouts::Seite;
using printouts::Textlauf;
using testing::BeispielBericht;
using testing::Eur;

constexpr double W = 200;
constexpr double H = 287;

Seite Standard(const AuswirkungBerichtDaten& d) {
  FesteSchriftmetrik m;
  return StandardberichtSetzen(d, m, W, H).front();
}

Seite Lang(const AuswirkungBerichtDaten& d) {
  FesteSchriftmetrik m;
  return LangberichtSetzen(d, m, W, H).front();
}

// The index of the first run with this text in the order the runs were set.
std::size_t Index(const Seite& s, const std::string& text) {
  const auto t = s.texte();
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i]->text == text) return i;
  }
  ADD_FAILURE() << "nicht auf der Seite: " << text;
  return 0;
}

const Textlauf& Lauf(const Seite& s, const std::string& text) { return *s.texte()[Index(s, text)]; }

void ErwarteLauf(const Seite& s, const std::string& text, double x, double y, double punkt, bool fett = false) {
  const Textlauf& t = Lauf(s, text);
  EXPECT_NEAR(t.x, x, 1e-9) << text;
  EXPECT_NEAR(t.y, y, 1e-9) << text;
  EXPECT_EQ(t.schrift.name, "Arial") << text;
  EXPECT_EQ(t.schrift.punkt, punkt) << text;
  EXPECT_EQ(t.schrift.fett, fett) << text;
}

// The runs from index `von` up to (not including) `bis`, joined: a wrapped
// paragraph gives back its text.
std::string Verbunden(const Seite& s, std::size_t von, std::size_t bis) {
  std::string text;
  const auto t = s.texte();
  for (std::size_t i = von; i < bis; ++i) text += t[i]->text;
  return text;
}

// A wrapped line drops the blanks it would start with, so texts are compared
// without blanks and line ends.
std::string OhneBlanks(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
  return text;
}

TEST(Standardbericht, KopfFallblockUndTitelStehenAnIhrenPlaetzen) {
  const Seite s = Standard(BeispielBericht());
  ErwarteLauf(s, "Entgeltoptimierung Muster", 20, 10, 10, true);
  ErwarteLauf(s, "Seite 1/1", 170, 10, 10);
  ErwarteLauf(s, "Muster Metallbau GmbH", 20, 14, 10, true);
  // One empty line, then lines A to G (E a blank, G empty).
  ErwarteLauf(s, "Beispiel für: Herr Max Mustermann, geb.: 01.02.1980, PNr.: 4711", 20, 22, 10);
  ErwarteLauf(s, "Kirchensteuerpflichtig, Bayern", 20, 26, 10);
  ErwarteLauf(s, "Krankenvers.-Satz: 14,6% +2,5%,  Arbeiter/Angestellter", 20, 30, 10);
  ErwarteLauf(s, "Steuerklasse: 1/0", 20, 34, 10);
  ErwarteLauf(s, " ", 20, 38, 10);
  ErwarteLauf(s, "Berechnet für: März - 2025", 20, 42, 10);
  ErwarteLauf(s, "Auswirkungen auf Sozialversicherungsleistungen", 20, 50, 10, true);
  // The first paragraph after one empty line, in 9 pt from x 20.
  const Textlauf& erste = *s.texte()[Index(s, "Auswirkungen auf Sozialversicherungsleistungen") + 1];
  EXPECT_EQ(erste.y, 58);
  EXPECT_EQ(erste.x, 20);
  EXPECT_EQ(erste.schrift.punkt, 9);
  EXPECT_FALSE(erste.schrift.fett);
  EXPECT_EQ(s.bild(), nullptr);
  EXPECT_TRUE(s.linien().empty());
}

TEST(Standardbericht, AbsaetzeUndUeberschriftenFolgenDerDruckposition) {
  const AuswirkungBerichtDaten d = BeispielBericht();
  const Seite s = Standard(d);
  const auto texte = s.texte();
  const std::array<std::string, 4> absaetze = StandardAbsaetze(d);
  const std::string titel[] = {kAusgleichTitel, kAusgleichBAVTitel, kAusgleichALGTitel, kAusgleichKGTitel};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(titel[i]);
    const std::size_t kopf = Index(s, titel[i]);
    EXPECT_EQ(texte[kopf]->x, 20);
    EXPECT_TRUE(texte[kopf]->schrift.fett);
    EXPECT_EQ(texte[kopf]->schrift.punkt, 10);
    // The block starts on the print position rounded to whole millimetres:
    // below the heading (and below the empty line after the title).
    const double ab = texte[kopf]->y + (i == 0 ? 8 : 4);
    EXPECT_EQ(texte[kopf + 1]->y, std::round(ab));
    // The paragraph's lines run down 3.6 mm apart within 20 mm of both edges,
    // and joined they give the whole paragraph back.
    const std::size_t ende = i < 3 ? Index(s, titel[i + 1]) : Index(s, d.VersAusglText);
    for (std::size_t k = kopf + 1; k < ende; ++k) {
      EXPECT_EQ(texte[k]->x, 20);
      EXPECT_LE(texte[k]->x + texte[k]->breite, W - 20 + 1e-9);
      EXPECT_EQ(texte[k]->schrift.punkt, 9);
      if (k > kopf + 1) {
        EXPECT_NEAR(texte[k]->y - texte[k - 1]->y, 3.6, 1e-9);
      }
    }
    EXPECT_GT(ende - kopf, 2u) << "wrapped into several lines";
    EXPECT_EQ(OhneBlanks(Verbunden(s, kopf + 1, ende)), OhneBlanks(absaetze[i]));
    // Paragraphs 1 to 3 end with an empty line before the next heading.
    if (i < 3) {
      EXPECT_NEAR(texte[ende]->y, texte[ende - 1]->y + 2 * 3.6, 1e-9);
    }
  }
}

// The small print stands at 195 and the signature block at 253 while the
// paragraphs end above them; paragraphs that reach them push them (and the
// footer) down, onto a second sheet when the first is full. No line lies on
// another.
TEST(Standardbericht, KleindruckUndUnterschriftenWeichenDemTextAus) {
  struct Fall {
    const char* name;
    std::size_t zusatz;  // characters added to the first paragraph
    std::size_t seiten;
    double klein;        // top of the small print on the last sheet
    double unterschrift; // top of the signature block
  };
  const Fall faelle[] = {
      {"kurz: an ihren Plätzen", 0, 1, 195, 253},
      {"bis unter 195: Kleindruck folgt dem Text", 1500, 1, 0, 253},
      {"bis unter 253: beide folgen dem Text", 2600, 1, 0, 0},
      {"Blatt voll: zweites Blatt an den Plätzen", 2900, 2, 195, 253},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    AuswirkungBerichtDaten d = BeispielBericht();
    if (f.zusatz > 0) d.AllesEffektTxt = std::string(f.zusatz, 'x') + " ";
    d.KleinSchriftgrad = 7;
    FesteSchriftmetrik m;
    const std::vector<Seite> seiten = StandardberichtSetzen(d, m, W, H);
    ASSERT_EQ(seiten.size(), f.seiten);
    // The body's last line on the first sheet.
    double rumpf = 0;
    for (const Textlauf* t : seiten.front().texte()) {
      if (t->schrift.punkt == 9) rumpf = std::max(rumpf, t->y + 3.6);
    }
    const Seite& s = seiten.back();
    const double klein = f.klein > 0 ? f.klein : std::ceil(rumpf + 2);
    EXPECT_GT(klein, 195 - 1e-9);
    if (f.klein == 0) {
      EXPECT_GT(rumpf, 195);
    }
    ErwarteLauf(s, d.VersAusglText, 20, klein, 7);
    const double unterschrift = f.unterschrift > 0 ? f.unterschrift : klein + 2.8;
    // Five lines in the small-print size, the first one empty.
    const std::array<std::string, 5> block = Unterschriftsblock();
    EXPECT_EQ(block[1], std::string(52, '_'));
    EXPECT_EQ(block[3], std::string(106, ' ') + std::string(52, '_'));
    EXPECT_EQ(block[4], std::string(106, ' ') + "Arbeitgeber, Ort, Datum");
    for (std::size_t i = 1; i < 5; ++i) {
      const auto texte = s.texte();
      const auto it = std::find_if(texte.begin(), texte.end(), [&](const Textlauf* t) { return t->text == block[i]; });
      ASSERT_NE(it, texte.end()) << block[i];
      EXPECT_NEAR((*it)->y, unterschrift + 2.8 * static_cast<double>(i), 1e-9);
      EXPECT_EQ((*it)->x, 20);
      EXPECT_EQ((*it)->schrift.punkt, 7);
    }
    const Textlauf& fuss = Lauf(s, "12.03.2025     Version 1.2.007    Muster Beratung");
    EXPECT_NEAR(fuss.y, unterschrift + 2.8 * 5, 1e-9);
    EXPECT_EQ(fuss.schrift.punkt, 6);
    EXPECT_LE(fuss.y + 2.4, H);
    for (const Seite& seite : seiten) EXPECT_EQ(printouts::Ueberdeckungen(seite), std::vector<std::string>{});
    if (f.seiten == 2) {
      EXPECT_EQ(seiten.front().texte().back()->schrift.punkt, 9) << "the body alone on the first sheet";
      ErwarteLauf(seiten[0], "Seite 1/2", 170, 10, 10);
      ErwarteLauf(seiten[1], "Seite 2/2", 170, 10, 10);
    } else {
      ErwarteLauf(seiten[0], "Seite 1/1", 170, 10, 10);
    }
  }
}

TEST(Standardbericht, OhneKleindruckBleibtDerUnterschriftsblockBei253) {
  AuswirkungBerichtDaten d = BeispielBericht();
  d.VersAusglText.clear();
  const Seite s = Standard(d);
  const auto texte = s.texte();
  // The last paragraph, then straight the signature block.
  const std::size_t linie = Index(s, std::string(52, '_'));
  EXPECT_NEAR(texte[linie]->y, 253 + 3.2, 1e-9);
  EXPECT_EQ(texte[linie - 1]->schrift.punkt, 9);
}

TEST(Standardbericht, Fallzeilen) {
  struct Fall {
    const char* name;
    void (*aendern)(AuswirkungBerichtDaten&);
    std::size_t zeile;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"ohne Geburtsdatum und Personalnummer", [](AuswirkungBerichtDaten& d) { d.KundeGeburtsdatum.clear(); d.ANPersNr.clear(); },
       0, "Beispiel für: Herr Max Mustermann"},
      {"nur Personalnummer", [](AuswirkungBerichtDaten& d) { d.KundeGeburtsdatum.clear(); }, 0,
       "Beispiel für: Herr Max Mustermann, PNr.: 4711"},
      {"Ergebnisfenster nicht lesbar", [](AuswirkungBerichtDaten& d) { d.ErgebnisKundenName.reset(); d.AusgleichKundenName = "Frau Erika Muster"; },
       0, "Beispiel für: Frau Erika Muster"},
      {"nicht kirchensteuerpflichtig, Osten", [](AuswirkungBerichtDaten& d) { d.Kirchensteuerpflicht = 0; d.Bundland = "Sachsen"; },
       1, "Nicht kirchensteuerpflichtig, Sachsen"},
      {"2014: fester Zusatzbeitrag", [](AuswirkungBerichtDaten& d) { d.EingabeJahr = 114; d.KVAllgSatz = 14.6f; d.KVZusatzbeitrag = 1.1f; },
       2, "Krankenvers.-Satz: 14,6% +0,9%,  Arbeiter/Angestellter"},
      {"2015 mit Zusatzbeitrag 0", [](AuswirkungBerichtDaten& d) { d.EingabeJahr = 115; d.KVZusatzbeitrag = 0; },
       2, "Krankenvers.-Satz: 14,6% +0%,  Arbeiter/Angestellter"},
      {"Auszubildende", [](AuswirkungBerichtDaten& d) { d.StatusIndex = 2; d.StatusText = "Auszubildende"; d.KVZusatzbeitrag = 1.7f; },
       2, "Krankenvers.-Satz: 14,6% +1,7%,  Auszubildende"},
      {"GS/GF privat versichert", [](AuswirkungBerichtDaten& d) { d.StatusIndex = 1; d.StatusText = "GS/GF (GGF)"; d.PKVPVGesamt = 812.4; },
       2, "Priv. KV-Beitrag: 812,40  € GS/GF (GGF)"},
      {"Freibetrag", [](AuswirkungBerichtDaten& d) { d.StFreibetragMonat = Eur("150"); },
       4, "Monatlicher Steuerfreibetrag: 150,00  €"},
      {"negativer Freibetrag: ein Blank", [](AuswirkungBerichtDaten& d) { d.StFreibetragMonat = Eur("-1"); }, 4, " "},
      {"DM-Jahr", [](AuswirkungBerichtDaten& d) { d.waehrung.Jahrescode = 101; d.StFreibetragMonat = Eur("300"); },
       4, "Monatlicher Steuerfreibetrag: 300,00 DM"},
      {"EUR statt Zeichen", [](AuswirkungBerichtDaten& d) { d.waehrung.EURStattZeichen = 1; d.StFreibetragMonat = Eur("300"); },
       4, "Monatlicher Steuerfreibetrag: 300,00EUR"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    AuswirkungBerichtDaten d = BeispielBericht();
    f.aendern(d);
    const std::array<std::string, 7> z = StandardFallzeilen(d);
    EXPECT_EQ(z[f.zeile], f.erwartet);
    EXPECT_EQ(z[6], "");
  }
}

TEST(Standardbericht, UeberschriftOhneEigeneIstDerProduktname) {
  AuswirkungBerichtDaten d = BeispielBericht();
  d.Ueberschrift.clear();
  ErwarteLauf(Standard(d), "ZQ Merovant", 20, 10, 10, true);
}

TEST(Standardbericht, AbsaetzeMitDenTextenDesFenstersUndDreissigTagesbetraegen) {
  AuswirkungBerichtDaten d = BeispielBericht();
  const std::array<std::string, 4> a = StandardAbsaetze(d);
  EXPECT_EQ(a[0].find("Das sozialversicherungspflichtige Entgelt wird pro Monat um 215,00 € durch die Bausteine"), 0u);
  EXPECT_NE(a[1].find("mit 67 Jahren einen monatlichen Anlagebetrag von 115,00 € ein. Diese Einzahlungen in Höhe von "
                      "insgesamt 58.650,00 € sammeln sich bei einer Verzinsung von 3,00 % zu einem Kapital von "
                      "79.950,18 € bis zum Rentenbeginn an."),
            std::string::npos);
  EXPECT_NE(a[1].find("(Zins für die Rentenzahlung 2,00 %). Gleichzeitig mindert sich jedoch Ihr Anspruch aus der "
                      "gesetzlichen Rente in den nächsten 42 Jahren bis zur gesetzlichen Rente mit 67 um 86,09 € pro "
                      "Monat. Sie haben demzufolge durch die BAV-Rente ein Rentenplus pro Monat von 233,48 €!\r\n"),
            std::string::npos);
  // 30 x 55,12 and 30 x 53,50; the window's own texts for the loss.
  EXPECT_EQ(a[2],
            "Bei Arbeitslosigkeit erhalten Sie pro Monat als Arbeitslosengeld I statt 1.653,60  € nur noch "
            "1.605,00  € und somit 48,60 € weniger. Pro Jahr wären dies dann 583,20 € weniger.\r\n");
  // 30 x 80,4567 = 2413,701 and 30 x 76,4267 = 2292,801: exact products, shown with two decimals.
  EXPECT_EQ(a[3],
            "Bei Krankheit gilt für 6 Wochen Lohnfortzahlung durch den Arbeitgeber. Sollten Sie länger als 6 Wochen "
            "arbeitsunfähig sein, dann erhalten Sie von Ihrer gesetzlichen Krankenversicherung Krankengeld. Die Höhe "
            "dieses Krankengeldes verringert sich von 2.413,70  € auf nunmehr 2.292,80  € pro Monat. Ihr "
            "Krankengeldanspruch verändert sich demnach pro Monat um 120,90 €. ");
  d.waehrung.Jahrescode = 101;
  EXPECT_NE(StandardAbsaetze(d)[2].find("statt 1.653,60 DM nur noch 1.605,00 DM und"), std::string::npos);
}

// Logo rule of both reports: right edge 188, top 20 (standard) or 8 (long).
// On the long report the title line begins at 26 mm with the known metrics:
// a logo that would reach below it is drawn smaller, right edge and top kept.
TEST(Auswirkungsberichte, DasLogoNurMitLogo1DruckschalterUndBild) {
  struct Fall {
    const char* name;
    const char* logo1;
    int logodruck;
    const char* bild;
    int logomax;
    float verhaeltnis;
    bool gemalt;
    double x, breite, hoehe;
    double langX, langBreite, langHoehe;
  };
  const Fall faelle[] = {
      {"hochkant r 2", "logo1.png", 1, "logo2.png", 36, 2.0f, true, 170, 18, 36, 179, 9, 18},
      {"quer r 0,5", "logo1.png", 1, "logo2.png", 36, 0.5f, true, 152, 36, 18, 152, 36, 18},
      {"quadratisch", "logo1.png", 1, "logo2.png", 36, 1.0f, true, 152, 36, 36, 170, 18, 18},
      {"Logomax 0 zählt als 1", "logo1.png", 1, "logo2.png", 0, 1.0f, true, 187, 1, 1, 187, 1, 1},
      {"kein Logo 1", "", 1, "logo2.png", 36, 1.0f, false, 0, 0, 0, 0, 0, 0},
      {"Logodruck 0", "logo1.png", 0, "logo2.png", 36, 1.0f, false, 0, 0, 0, 0, 0, 0},
      {"kein Bild im Ergebnisfenster", "logo1.png", 1, "", 36, 1.0f, false, 0, 0, 0, 0, 0, 0},
  };
  AuswirkungBerichtDaten ohne = BeispielBericht();
  const auto standardOhne = Standard(ohne).zeilen();
  const auto langOhne = Lang(ohne).zeilen();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    AuswirkungBerichtDaten d = ohne;
    d.Logo1Pfad = f.logo1;
    d.Logodruck = f.logodruck;
    d.LogoBild = f.bild;
    d.Logomax = f.logomax;
    d.LogoSeitenverhaeltnis = f.verhaeltnis;
    for (const bool lang : {false, true}) {
      const Seite s = lang ? Lang(d) : Standard(d);
      const printouts::Bild* b = s.bild();
      ASSERT_EQ(b != nullptr, f.gemalt);
      if (b != nullptr) {
        // The picture the results window holds, even when logo 1 is another file.
        EXPECT_EQ(b->quelle, f.bild);
        EXPECT_NEAR(b->x, lang ? f.langX : f.x, 1e-6);
        EXPECT_EQ(b->y, lang ? 8 : 20);
        EXPECT_NEAR(b->breite, lang ? f.langBreite : f.breite, 1e-6);
        EXPECT_NEAR(b->hoehe, lang ? f.langHoehe : f.hoehe, 1e-6);
        if (lang) {
          EXPECT_LE(b->y + b->hoehe, Lauf(s, LangerBerichtTitel(d)).y + 1e-9);
        }
      }
      EXPECT_EQ(s.zeilen(), lang ? langOhne : standardOhne) << "the logo moves nothing";
    }
  }
}

// ---- The long report ----

TEST(Langbericht, KopfUndKundenblockLinksZuerstDannRechtsAbDerNamenszeile) {
  const Seite s = Lang(BeispielBericht());
  ErwarteLauf(s, "Muster Metallbau GmbH", 20, 12, 10);
  ErwarteLauf(s, "10.03.2025", 120, 8, 10);
  // Two lines below 8, then 10 mm lower.
  ErwarteLauf(s, "Sozialversicherungsauswirkung mit Optimierungsbestandteilen, Abrechnung März 2025", 20, 26, 10);
  ErwarteLauf(s, "Herr", 20, 36, 10);
  ErwarteLauf(s, "Max Mustermann", 20, 40, 10);
  ErwarteLauf(s, "Geburtsdatum: ", 20, 44, 10);
  ErwarteLauf(s, "01.02.1980", 70 - 20, 44, 10);  // ends at W - 130
  ErwarteLauf(s, "Personal-Nr.: ", 20, 48, 10);
  ErwarteLauf(s, "4711", 70 - 8, 48, 10);
  ErwarteLauf(s, "Steuerklasse: ", 90, 40, 10);
  ErwarteLauf(s, "1/0", 170 - 6, 40, 10);  // ends at W - 30
  ErwarteLauf(s, "Kirchensteuer: ", 90, 44, 10);
  ErwarteLauf(s, "Ja", 170 - 4, 44, 10);
  ErwarteLauf(s, "Freibetrag: ", 90, 48, 10);
  ErwarteLauf(s, "0,00  €", 170 - 14, 48, 10);
  ErwarteLauf(s, "GKV-Beitrag: ", 90, 52, 10);
  ErwarteLauf(s, "14,6% + 2,5%", 170 - 24, 52, 10);
  // The left column is set first.
  EXPECT_LT(Index(s, "4711"), Index(s, "Steuerklasse: "));
  const auto linien = s.linien();
  ASSERT_GE(linien.size(), 2u);
  EXPECT_EQ(linien[0]->y1, 32);  // 2 mm below the title's line end
  EXPECT_EQ(linien[1]->y1, 58);  // 2 mm below the GKV row
  for (const printouts::Linie* l : linien) {
    EXPECT_EQ(l->x1, 20);
    EXPECT_EQ(l->x2, 180);
    EXPECT_EQ(l->y1, l->y2);
    EXPECT_EQ(l->breitePunkte, 4);
  }
  ErwarteLauf(s, "Minderung und Versorgungsausgleich der Sozialversicherungsleistungen:", 20, 59, 10, true);
}

TEST(Langbericht, KundenblockOhneGKVZeileUndLeereFelderBehaltenIhreZeile) {
  struct Fall {
    const char* name;
    int jahr;
    int pkv;
    bool gkv;
  };
  const Fall faelle[] = {{"2014", 114, 0, false}, {"2015", 115, 0, true}, {"privat versichert", 125, 1, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    AuswirkungBerichtDaten d = BeispielBericht();
    d.EingabeJahr = f.jahr;
    d.PKVPrivat = f.pkv;
    d.KundeGeburtsdatum.clear();
    d.ANPersNr.clear();
    const Seite s = Lang(d);
    const auto texte = s.texte();
    const bool gkv =
        std::any_of(texte.begin(), texte.end(), [](const Textlauf* t) { return t->text == "GKV-Beitrag: "; });
    EXPECT_EQ(gkv, f.gkv);
    // The rule follows the last row of the right column.
    EXPECT_EQ(s.linien()[1]->y1, f.gkv ? 58 : 54);
    ErwarteLauf(s, "Personal-Nr.: ", 20, 48, 10);
    ErwarteLauf(s, "  ", 70 - 4, 44, 10);
    ErwarteLauf(s, "   ", 70 - 6, 48, 10);
  }
}

TEST(Langbericht, SteuerklassenUndKirchensteuer) {
  struct Fall {
    int klasse;
    float kinder;
    double faktor;
    float hebesatz;
    const char* klassentext;
    const char* kirche;
  };
  const Fall faelle[] = {
      {3, 1.5f, 1, 9, "3/1,5", "Ja"},   {4, 1, 0.956, 8, "4/1/0,956", "Ja"}, {5, 0, 1, 0, "5", "Nein"},
      {5, 0, 0.9, 0, "5/0,9", "Nein"}, {1, 0, 1, 0, "1/0", "Nein"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klassentext);
    AuswirkungBerichtDaten d = BeispielBericht();
    d.SteuerklasseEingabe = f.klasse;
    d.Kinderfreibetraege = f.kinder;
    d.StFaktor = f.faktor;
    d.KirchensteuerHebesatz = f.hebesatz;
    const Seite s = Lang(d);
    EXPECT_EQ(s.texte()[Index(s, "Steuerklasse: ") + 1]->text, f.klassentext);
    EXPECT_EQ(s.texte()[Index(s, "Kirchensteuer: ") + 1]->text, f.kirche);
  }
}

// Every two-column row: both captions on the row's line, the right value
// ending at W - 30, the left value at its own edge; the next item starts one
// line below the left value.
TEST(Langbericht, ZweispaltigeZeilenMitIhrenWertenUndRaendern) {
  const AuswirkungBerichtDaten d = BeispielBericht();
  const Seite s = Lang(d);
  const auto texte = s.texte();
  struct Zeile {
    const char* rechts;
    double x2;
    std::string rechtsWert;
    std::string linksWert;
    double linksRand;  // W - r
  };
  const Zeile zeilen[] = {
      {"neue Abrechnung:", 110, "3.785,00  €", "4.000,00  €", 80},
      {"zukünftiger Anspruch:", 110, "1.605,00  € mtl.", "1.653,60  € mtl.", 70},
      {"monatliche bAV-Rente ca.:", 100, "319,57  € mtl. *)", "86,09  € mtl.", 75},
      {"oder Kapitalabfindung ca.:", 100, "79.950  € einmalig *)", "115,00  € mtl.", 75},
  };
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(z.rechts);
    const std::size_t i = Index(s, z.rechts);
    const Textlauf& links = *texte[i - 1];
    const Textlauf& rechts = *texte[i];
    EXPECT_EQ(links.x, 20);
    EXPECT_EQ(rechts.x, z.x2);
    EXPECT_EQ(rechts.y, links.y);
    EXPECT_EQ(rechts.schrift.punkt, 9);
    const Textlauf& rw = *texte[i + 1];
    EXPECT_EQ(rw.text, z.rechtsWert);
    EXPECT_NEAR(rw.x + rw.breite, W - 30, 1e-9);
    EXPECT_EQ(rw.y, std::round(links.y));
    // The left value: its lines joined, its last one ending at its edge.
    std::size_t k = i + 2;
    std::string wert;
    while (k < texte.size() && texte[k]->x >= 50 && texte[k]->y < rw.y + 10) wert += texte[k++]->text;
    EXPECT_EQ(OhneBlanks(wert), OhneBlanks(z.linksWert));
    EXPECT_NEAR(texte[i + 2]->x + texte[i + 2]->breite, z.linksRand, 1e-9);
    EXPECT_EQ(texte[i + 2]->y, rw.y);
    // What follows starts one line (and any 1 mm step) below the left value.
    const double naechste = texte[k]->y - texte[k - 1]->y;
    EXPECT_TRUE(std::abs(naechste - 3.6) < 1e-9 || (naechste > 4.1 - 1e-9 && naechste < 5.1)) << naechste;
  }
  // The left value of the unemployment row is wider than its 20 mm box and
  // goes on in a second line; the row after it moves down with it.
  const std::size_t alg = Index(s, "zukünftiger Anspruch:");
  EXPECT_EQ(texte[alg + 2]->text, "1.653,60  €");
  EXPECT_EQ(texte[alg + 3]->text, "mtl.");
}

TEST(Langbericht, UeberschriftenStehenEinenMillimeterUnterIhrerLinie) {
  const Seite s = Lang(BeispielBericht());
  const char* koepfe[] = {"Berechnung Ihres neuen Sozialversicherungsbruttos:", "Arbeitslosengeld 1:",
                          "Krankentagegeld ab dem 43. Tag:", "Gesetzliche Rente:",
                          "Unterhalt an Kinder (Düsseldorfer Tabelle)", "Bafög und Stipendien", "Riester-Verträge"};
  const auto linien = s.linien();
  ASSERT_EQ(linien.size(), 2u + std::size(koepfe));
  for (std::size_t i = 0; i < std::size(koepfe); ++i) {
    SCOPED_TRACE(koepfe[i]);
    const Textlauf& t = Lauf(s, koepfe[i]);
    EXPECT_NEAR(t.y, linien[i + 2]->y1 + 1, 1e-9);
    EXPECT_EQ(t.x, 20);
    EXPECT_TRUE(t.schrift.fett);
    EXPECT_EQ(t.schrift.punkt, 10);
  }
  // Paragraphs end 30 mm before the right edge.
  for (const Textlauf* t : s.texte()) {
    if (t->schrift.punkt == 9 && t->x == 20) {
      EXPECT_LE(t->x + t->breite, W - 30 + 1e-9) << t->text;
    }
  }
}

TEST(Langbericht, AbsaetzeNachPrivatversicherungUndLaufzeit) {
  struct Fall {
    const char* name;
    void (*aendern)(AuswirkungBerichtDaten&);
    std::vector<std::string> enthalten;
    std::vector<std::string> nicht;
  };
  const Fall faelle[] = {
      {"Beispiel", [](AuswirkungBerichtDaten&) {},
       {"Im Leistungsfall erhalten Sie monatlich 48,60 € weniger Arbeitslosengeld I.",
        // d = 4,03: 30 d and 360 d.
        "Im Leistungsfall erhalten Sie monatlich 120,90  € weniger Krankentagegeld.", "1.450,80  €.",
        "Es wird davon ausgegangen, dass das sozialversicherungspflichtige Entgelt bis zum Renteneintritt",
        "Beitragszahlungszeit 42 Jahre und Zinssatz 2,00 %.", "Entgeltbaubausteine"},
       {"privates Arbeitslosengeld", "privates Krankentagegeld"}},
      {"private Versicherungen", [](AuswirkungBerichtDaten& d) {
         d.ALVAktiv = 1;
         d.ALVLeistung = Eur("500");
         d.KTGAktiv = 1;
         d.KTGLeistung = Eur("12.5");
       },
       {"Durch eine private Arbeitslosengeldversicherung erhalten Sie monatlich 500,00  € privates",
        "Durch eine private Krankentagegeldversicherung erhalten Sie monatlich 375,00  € privates"},
       {}},
      {"Schalter 2 zählt nicht", [](AuswirkungBerichtDaten& d) { d.ALVAktiv = 2; d.KTGAktiv = -1; },
       {}, {"privates Arbeitslosengeld", "privates Krankentagegeld"}},
      {"Laufzeit als anderer Text", [](AuswirkungBerichtDaten& d) { d.LaufzeitTxt = "05"; d.GesetzJahre = "5"; },
       {"sozialversicherungspflichtige Entgelt 05 Jahre gleichbleibend reduziert bleibt."},
       {"bis zum Renteneintritt"}},
      {"Kapital 0", [](AuswirkungBerichtDaten& d) { d.BAVKapital = Currency(); }, {"0.000  € einmalig *)"}, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    AuswirkungBerichtDaten d = BeispielBericht();
    f.aendern(d);
    const Seite s = Lang(d);
    std::string text;
    for (const Textlauf* t : s.texte()) text += t->text;
    text = OhneBlanks(text);
    for (const std::string& teil : f.enthalten) EXPECT_NE(text.find(OhneBlanks(teil)), std::string::npos) << teil;
    for (const std::string& teil : f.nicht) EXPECT_EQ(text.find(OhneBlanks(teil)), std::string::npos) << teil;
  }
}

TEST(Langbericht, PrivateAbsaetzeRueckenDenRestNachUnten) {
  AuswirkungBerichtDaten d = BeispielBericht();
  const double ohne = Lauf(Lang(d), "Krankentagegeld ab dem 43. Tag:").y;
  d.ALVAktiv = 1;
  d.ALVLeistung = Eur("500");
  const double mit = Lauf(Lang(d), "Krankentagegeld ab dem 43. Tag:").y;
  // 1 mm step and two 9-pt lines, give or take the whole-millimetre start.
  EXPECT_NEAR(mit - ohne, 1 + 2 * 3.6, 0.5 + 1e-9);
}

// Overlaps that involve the small print or the footer. (With the known
// metrics, wider than the printer's, a caption of the long report's value
// rows reaches into its value box; that is the layout's, not this test's.)
std::vector<std::string> UeberdeckungenMitSchluss(const Seite& s, const AuswirkungBerichtDaten& d) {
  std::vector<std::string> schluss;
  for (const std::string& u : printouts::Ueberdeckungen(s)) {
    if (u.find("Zeile ") != std::string::npos || u.find(d.VersAusglText) != std::string::npos ||
        u.find(LangeFusszeile(d)) != std::string::npos) {
      schluss.push_back(u);
    }
  }
  return schluss;
}

// The small print (only without a firm) stands at 205 and the footer at its
// distance while the body ends above them. With the known metrics the
// example's body ends at 241.8 mm (at 199.4 mm with 2.8 mm lines): there the
// small print follows the body, and the footer follows whatever reaches its
// place; a closing part that no longer fits goes onto a second sheet at its
// own places. No line lies on another.
TEST(Langbericht, KleindruckUndFusszeileAnIhrenPlaetzenOderUnterDemText) {
  struct Fall {
    const char* name;
    int firma;
    int fussabstand;
    double zeilenhoehe;  // 0: the known metrics' own
    int kleinZeilen;     // 0: the example's one-line text
    std::size_t seiten;
    double klein;  // top of the small print on the last sheet; 0 none
    double fuss;
  };
  const Fall faelle[] = {
      {"kurzer Text: an ihren Plätzen", 0, 280, 2.8, 0, 1, 205, 280},
      {"Firma: kein Kleindruck, Fuß an seinem Platz", 1, 275, 0, 0, 1, 0, 275},
      {"Text bis 241,8: Kleindruck folgt ihm", 0, 280, 0, 0, 1, 244, 280},
      {"Fuß in Reichweite des Kleindrucks folgt ihm", 0, 245, 0, 0, 1, 244, 244 + 3.2},
      {"Firma: Fuß in Reichweite des Textes folgt ihm", 1, 230, 0, 0, 1, 0, 244},
      {"Blatt voll: zweites Blatt an den Plätzen", 0, 280, 0, 15, 2, 205, 280},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    AuswirkungBerichtDaten d = BeispielBericht();
    d.EditionsFirma = f.firma;
    d.Fussabstand = f.fussabstand;
    if (f.kleinZeilen > 0) {
      d.VersAusglText.clear();
      for (int i = 1; i <= f.kleinZeilen; ++i) d.VersAusglText += "Zeile " + std::to_string(i) + "\r\n";
    }
    FesteSchriftmetrik m;
    m.festeHoehe = f.zeilenhoehe;
    const std::vector<Seite> seiten = LangberichtSetzen(d, m, W, H);
    ASSERT_EQ(seiten.size(), f.seiten);
    const Seite& s = seiten.back();
    const std::string erste = f.kleinZeilen > 0 ? "Zeile 1" : d.VersAusglText;
    const auto texte = s.texte();
    const bool klein = std::any_of(texte.begin(), texte.end(), [&](const Textlauf* t) { return t->text == erste; });
    EXPECT_EQ(klein, f.klein > 0);
    if (klein) ErwarteLauf(s, erste, 20, f.klein, 8);
    ErwarteLauf(s, LangeFusszeile(d), 20, f.fuss, 6);
    if (f.zeilenhoehe == 0) {
      for (const Seite& seite : seiten) EXPECT_EQ(UeberdeckungenMitSchluss(seite, d), std::vector<std::string>{});
    }
  }
}

TEST(Langbericht, DieFusszeileTraegtDasDatumDesKopfes) {
  for (const char* beratung : {"10.03.2025", ""}) {
    SCOPED_TRACE(beratung);
    AuswirkungBerichtDaten d = BeispielBericht();
    d.Beratungsdatum = beratung;
    const std::string datum = *beratung != 0 ? beratung : "12.03.2025";
    EXPECT_EQ(LangeFusszeile(d), "[mustermann.kvr] / Version 1.2.007 / Sozialversicherungsauswirkung / " + datum);
    ErwarteLauf(Lang(d), datum, 120, 8, 10);
  }
}

// Before 2002 the amounts the reports format themselves are DM; the window's
// texts go in as the window shows them.
TEST(Auswirkungsberichte, ImDMJahrSindDieEigenenBetraegeDM) {
  AuswirkungBerichtDaten d = BeispielBericht();
  d.waehrung.Jahrescode = 101;
  d.StFreibetragMonat = Eur("300");
  const Seite standard = Standard(d);
  std::string text;
  for (const Textlauf* t : standard.texte()) text += t->text;
  EXPECT_NE(Index(standard, "Monatlicher Steuerfreibetrag: 300,00 DM"), 0u);
  EXPECT_NE(OhneBlanks(text).find(OhneBlanks("statt 1.653,60 DM nur noch 1.605,00 DM und somit 48,60 € weniger")),
            std::string::npos);
  EXPECT_EQ(text.find("  €"), std::string::npos);
  const Seite lang = Lang(d);
  EXPECT_EQ(lang.texte()[Index(lang, "neue Abrechnung:") + 1]->text, "3.785,00 DM");
  EXPECT_EQ(lang.texte()[Index(lang, "Freibetrag: ") + 1]->text, "300,00 DM");
  EXPECT_EQ(lang.texte()[Index(lang, "oder Kapitalabfindung ca.:") + 1]->text, "79.950  € einmalig *)");
}

TEST(Auswirkungsberichte, DieEditionWaehltDenBericht) {
  EXPECT_EQ(BerichtDerEdition(2), Auswirkungsbericht::Standard);
  EXPECT_EQ(BerichtDerEdition(5), Auswirkungsbericht::Standard);
  EXPECT_EQ(BerichtDerEdition(3), Auswirkungsbericht::Lang);
  FesteSchriftmetrik m;
  const AuswirkungBerichtDaten d = BeispielBericht();
  EXPECT_EQ(AuswirkungBerichtSetzen(Auswirkungsbericht::Lang, d, m, W, H).front().zeilen(), Lang(d).zeilen());
  EXPECT_EQ(AuswirkungBerichtSetzen(Auswirkungsbericht::Standard, d, m, W, H).front().zeilen(), Standard(d).zeilen());
}

}  // namespace
}  // namespace mv::effects
