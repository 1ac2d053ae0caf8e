// The older result form as a page model: its header lines, the table's rows
// and their rules, the module list, the footer, and the places and fonts of
// everything on the page, measured with simple known metrics.
#include <gtest/gtest.h>

#include <functional>

#include "platform/utf8.h"
#include "printouts/altes_formular.h"
#include "printouts/tests/feste_schriftmetrik.h"
#include "printouts/tests/formular_beispiel.h"
#include "printouts/tests/ueberdeckung.h"

namespace mv::printouts {
namespace {

// Page width and height in the same millimetres as the fixed metrics; the small print's 230 mm and
// the 260 mm case below are measured on this page.
constexpr double W = 200;
constexpr double H = 287;

// Formats an amount the way the form does; the year code defaults to 126, and the DM cases change
// the data's display instead.
std::string Euro(const char* betrag, int jahrescode = 126) {
  return rules::BetragMitWaehrung(*Currency::parse(betrag), rules::Waehrungsanzeige{jahrescode, 0});
}

Currency Eur(const char* betrag) { return *Currency::parse(betrag); }

// Trims spaces at both ends; an empty or all-blank text gives empty, e.g. "  ab " gives "ab".
std::string Ohne(std::string text) {
  const auto anfang = text.find_first_not_of(' ');
  if (anfang == std::string::npos) return {};
  const auto ende = text.find_last_not_of(' ');
  return text.substr(anfang, ende - anfang + 1);
}

// A table line by what starts it: its caption field, else the whole line;
// "<leer>" for an empty line and "<blank>" for a single blank.
std::string Kennung(const std::string& zeile) {
  if (zeile.empty()) return "<leer>";
  if (zeile == " ") return "<blank>";
  // The caption field is the first 28 characters counted by utf8::left, so an umlaut counts once;
  // if it holds only blanks, as in the heading line, the whole trimmed line is used, e.g. "bisher
  // neu".
  const std::string feld = Ohne(utf8::left(zeile, 28));
  return feld.empty() ? Ohne(zeile) : feld;
}

std::vector<std::string> Kennungen(const std::vector<std::string>& zeilen) {
  std::vector<std::string> k;
  for (const std::string& z : zeilen) k.push_back(Kennung(z));
  return k;
}

// Returns a pointer into the vector, so a caller can reach the lines before it by pointer
// arithmetic; null when no line has this identifier, and the first match when several do.
const std::string* ZeileMit(const std::vector<std::string>& zeilen, const std::string& kennung) {
  for (const std::string& z : zeilen) {
    if (Kennung(z) == kennung) return &z;
  }
  return nullptr;
}

TEST(AltesFormularKopf, DieZehnKopfzeilenDesBeispielfalls) {
  EXPECT_EQ(AltesFormularKopf(FormularBeispiel()),
            (std::vector<std::string>{"ZQ Merovant", "Muster Metallbau GmbH\r\n",
                                      "Beispiel für: Herr Max Mustermann, geb.: 14.05.1980, PNr.: 4711",
                                      "Kirchensteuerpflichtig, Sachsen",
                                      "Krankenvers.-Satz: 14,6% +2,9%,  Arbeiter/Angestellter", "Steuerklasse: 1/0",
                                      " ", "Berechnet für: Oktober - 2026", "\r\n", ""}));
}

TEST(AltesFormularKopf, JedeZeileNachIhrenAngaben) {
  struct Fall {
    const char* name;
    std::function<void(AltesFormularDaten&)> aendern;
    std::size_t zeile;
    std::string erwartet;
  };
  const Fall faelle[] = {
      {"eigene Überschrift", [](AltesFormularDaten& d) { d.Ueberschrift = "Beratung Nord"; }, 0, "Beratung Nord"},
      {"ohne Firma bleibt die Zeile", [](AltesFormularDaten& d) { d.AGFirma.clear(); }, 1, "\r\n"},
      {"ohne Geburtsdatum und Personalnummer",
       [](AltesFormularDaten& d) {
         d.KundeGeburtsdatum.clear();
         d.ANPersNr.clear();
       },
       2, "Beispiel für: Herr Max Mustermann"},
      {"nur Personalnummer", [](AltesFormularDaten& d) { d.KundeGeburtsdatum.clear(); }, 2,
       "Beispiel für: Herr Max Mustermann, PNr.: 4711"},
      {"West, nicht kirchensteuerpflichtig",
       [](AltesFormularDaten& d) {
         d.Kirchensteuerpflicht = 0;
         d.Bundland = "Hessen";
       },
       3, "Nicht kirchensteuerpflichtig, Hessen"},
      {"Zusatzbeitrag als Zahl ohne Nullen", [](AltesFormularDaten& d) { d.KVZusatzbeitrag = 1.7f; }, 4,
       "Krankenvers.-Satz: 14,6% +1,7%,  Arbeiter/Angestellter"},
      {"Auszubildende", [](AltesFormularDaten& d) {
         d.StatusIndex = 2;
         d.StatusText = "Auszubildende";
       },
       4, "Krankenvers.-Satz: 14,6% +2,9%,  Auszubildende"},
      // Before 2015 everyone paid the fixed 0,9 % on top; the add-on rate is not read.
      {"2014 mit festem Aufschlag",
       [](AltesFormularDaten& d) {
         d.EingabeJahr = 114;
         d.KVZusatzbeitrag = 1.1f;
       },
       4, "Krankenvers.-Satz: 14,6% +0,9%,  Arbeiter/Angestellter"},
      {"2015 mit Zusatzbeitrag",
       [](AltesFormularDaten& d) {
         d.EingabeJahr = 115;
         d.KVZusatzbeitrag = 0.9f;
       },
       4, "Krankenvers.-Satz: 14,6% +0,9%,  Arbeiter/Angestellter"},
      {"Gesellschafter-Geschäftsführer privat versichert",
       [](AltesFormularDaten& d) {
         d.StatusIndex = 1;
         d.StatusText = "GS/GF (GGF)";
         d.PKVPVGesamt = 612.4;
       },
       4, "Priv. KV-Beitrag: " + Euro("612.40") + " GS/GF (GGF)"},
      {"keine Berufsgruppe gewählt",
       [](AltesFormularDaten& d) {
         d.StatusIndex = -1;
         d.StatusText.clear();
         d.PKVPVGesamt = 0;
       },
       4, "Priv. KV-Beitrag: " + Euro("0") + " "},
      {"Steuerfreibetrag", [](AltesFormularDaten& d) { d.StFreibetragMonat = Eur("125.5"); }, 6,
       "Monatlicher Steuerfreibetrag: " + Euro("125.50")},
      {"Steuerfreibetrag im DM-Jahr",
       [](AltesFormularDaten& d) {
         d.StFreibetragMonat = Eur("100");
         d.waehrung = rules::Waehrungsanzeige{101, 0};
       },
       6, "Monatlicher Steuerfreibetrag: 100,00 DM"},
      {"bestehende Betriebsrente mit Zuschuss",
       [](AltesFormularDaten& d) {
         d.BAValtWeg = "Direktversicherung §40b";
         d.BAValtGesamt = Eur("150");
         d.BAValtAGZuschuss = Eur("50");
       },
       8, "Es besteht Direktversicherung §40b über " + Euro("150") + " (davon AG-Zuschuss von " + Euro("50") + ")\r\n"},
      {"bestehende Betriebsrente ohne Zuschuss",
       [](AltesFormularDaten& d) {
         d.BAValtWeg = "Pensionskasse";
         d.BAValtGesamt = Eur("80");
       },
       8, "Es besteht Pensionskasse über " + Euro("80") + "\r\n"},
      {"bestehende Betriebsrente im DM-Jahr",
       [](AltesFormularDaten& d) {
         d.BAValtWeg = "Pensionskasse";
         d.BAValtGesamt = Eur("80");
         d.waehrung = rules::Waehrungsanzeige{101, 0};
       },
       8, "Es besteht Pensionskasse über 80,00 DM\r\n"},
  };
  // Each case changes a fresh copy of the example, so no change carries over to the next case; the
  // size assertion stops the test before kopf[f.zeile] could read past the end.
  for (const Fall& f : faelle) {
    AltesFormularDaten d = FormularBeispiel();
    f.aendern(d);
    const std::vector<std::string> kopf = AltesFormularKopf(d);
    ASSERT_EQ(kopf.size(), 10u) << f.name;
    EXPECT_EQ(kopf[f.zeile], f.erwartet) << f.name;
  }
}

TEST(AltesFormularTabelle, ZeilenfolgeUndSpaltenInDerArbeitnehmersicht) {
  const std::vector<std::string> t = AltesFormularTabelle(FormularBeispiel());
  EXPECT_EQ(Kennungen(t),
            (std::vector<std::string>{
                "bisher           neu", "<leer>", "Basisentgelt:", "div. Zuschläge:", "<leer>", "AG VWL-Zuschuss:",
                "tarifgeb. Entgelt:", "geldwerter Vorteil:", "<leer>", "eingesetzte Bausteine:", "Lohnänderung:",
                "sonst. AG-Zuschuss:", "BAV-AG-Zuschuss:", "BAV-AN-Entgeltumwandlung:", "Lohnerhöhung:", "Wertkonto:",
                "<leer>", "Gesamtbrutto:", "steuerpfl. Brutto:", "SV-pflichtiges Brutto:", "<leer>", "Lohnsteuer:",
                "AN-Pauschalsteuern:", "Solidaritätszuschlag:", "Kirchensteuer:", "Krankenversicherung:",
                "Rentenversicherung:", "Arbeitslosenversicherung:", "Pflegeversicherung:", "<leer>",
                // Row 17 without other adjustments or covers, row 18 without capital-forming payments.
                "<leer>", "<blank>", "Überweisung+Gutscheine:", "<blank>", "<blank>", "Netto-Plus im Monat:",
                "BAV-Plus im Monat:", "<leer>"}));
  // Caption in 28 characters, values in 14 each, right-aligned.
  EXPECT_EQ(t[0], std::string(28, ' ') + "        bisher" + "           neu");
  // "Basisentgelt:" has 13 characters, right-aligned in 28 gives 15 spaces; each amount is
  // right-aligned in 14 columns.
  EXPECT_EQ(t[2], std::string(15, ' ') + "Basisentgelt:" + "   4.383,56  €" + "   4.383,56  €");
  // "Kirchensteuer:" has 14 characters, so 14 spaces fill the caption field.
  EXPECT_EQ(*ZeileMit(t, "Kirchensteuer:"), std::string(14, ' ') + "Kirchensteuer:" + "      55,19  €" + "      55,19  €");
  // After-only lines leave the before field blank.
  EXPECT_EQ(*ZeileMit(t, "eingesetzte Bausteine:"),
            std::string(6, ' ') + "eingesetzte Bausteine:" + std::string(14, ' ') + "     100,00  €");
  EXPECT_EQ(*ZeileMit(t, "Netto-Plus im Monat:"),
            std::string(8, ' ') + "Netto-Plus im Monat:" + std::string(14, ' ') + "     100,00  €");
  // No tariff-bound pay: the caption alone.
  EXPECT_EQ(*ZeileMit(t, "tarifgeb. Entgelt:"), std::string(10, ' ') + "tarifgeb. Entgelt:");
}

TEST(AltesFormularTabelle, ArbeitgebersichtMitIhrenZeilenUndOhneBAVGewinn) {
  AltesFormularDaten d = FormularBeispiel();
  // "0" is the employer view; rows 17..19 and the last line get the employer's captions.
  d.AnsichtTag = "0";
  d.Label1[17] = "AG-Pauschalsteuern:";
  d.Label1[18] = "Umlagen:";
  d.Label1[19] = "Personalkosten:";
  d.LabelVerz = "Personalkostenauswirkung:";
  d.KammerbeitragVorher = Eur("5.10");
  d.KammerbeitragNachher = Eur("5.10");
  const std::vector<std::string> t = AltesFormularTabelle(d);
  const std::vector<std::string> k = Kennungen(t);
  // The last seven identifiers; the table has more than seven lines, so k.end() − 7 stays in
  // range.
  const std::vector<std::string> ende(k.end() - 7, k.end());
  // Rows 17 and 18 print with zero amounts; a blank line stands where the
  // company-pension gain would be.
  EXPECT_EQ(ende, (std::vector<std::string>{"AG-Pauschalsteuern:", "Umlagen:", "Personalkosten:", "<blank>", "<blank>",
                                            "Personalkostenauswirkung:", "<blank>"}));
  EXPECT_EQ(ZeileMit(t, "Kammerbeitrag:"), nullptr) << "the employer does not bear it";
  EXPECT_EQ(ZeileMit(t, "BAV-Plus im Monat:"), nullptr);
}

TEST(AltesFormularTabelle, RegelnDerZeilen17Und18UndDesKammerbeitrags) {
  struct Fall {
    const char* name;
    std::function<void(AltesFormularDaten&)> aendern;
    const char* kennung;
    bool gedruckt;
  };
  const Fall faelle[] = {
      {"sonstige Abzüge", [](AltesFormularDaten& d) { d.SonstigeBeAbzuege = Eur("-10"); }, "sonst. Be-, Abzüge:",
       true},
      {"betriebliche Krankenversicherung",
       [](AltesFormularDaten& d) {
         d.BKVAktiv = 1;
         d.BKVANBeitrag = Eur("20");
       },
       "sonst. Be-, Abzüge:", true},
      {"Krankentagegeld", [](AltesFormularDaten& d) {
         d.KTGAktiv = 1;
         d.KTGANAnteil = Eur("4.5");
       },
       "sonst. Be-, Abzüge:", true},
      {"Arbeitslosenabsicherung", [](AltesFormularDaten& d) {
         d.ALVAktiv = 1;
         d.ALVANAnteil = Eur("7");
       },
       "sonst. Be-, Abzüge:", true},
      {"Beitrag einer nicht gewählten Absicherung",
       [](AltesFormularDaten& d) {
         // The employee share alone prints nothing: the row needs KTGAktiv set.
         d.KTGAktiv = 0;
         d.KTGANAnteil = Eur("4.5");
       },
       "sonst. Be-, Abzüge:", false},
      {"vermögenswirksame Leistungen", [](AltesFormularDaten& d) { d.VWLGesamtEingabe = Eur("40"); },
       "Überweisung VWL:", true},
      {"tarifgebundenes Entgelt", [](AltesFormularDaten& d) { d.TarifEntgelt = Eur("3000"); },
       "tarifgeb. Entgelt:", true},
      {"Kammerbeitrag vorher", [](AltesFormularDaten& d) {
         d.KammerbeitragVorher = Eur("6.14");
         d.KammerbeitragNachher = Eur("6.14");
       },
       "Kammerbeitrag:", true},
      {"Kammerbeitrag nur nachher", [](AltesFormularDaten& d) { d.KammerbeitragNachher = Eur("6.14"); },
       "Kammerbeitrag:", false},
      // The chamber line asks for the employee view itself; an unknown view is none.
      {"Kammerbeitrag in unbekannter Sicht",
       [](AltesFormularDaten& d) {
         d.AnsichtTag = "2";
         d.KammerbeitragVorher = Eur("6.14");
       },
       "Kammerbeitrag:", false},
  };
  for (const Fall& f : faelle) {
    AltesFormularDaten d = FormularBeispiel();
    f.aendern(d);
    const std::vector<std::string> t = AltesFormularTabelle(d);
    const std::string* zeile = ZeileMit(t, f.kennung);
    EXPECT_EQ(zeile != nullptr, f.gedruckt) << f.name;
    // Only the chamber and tariff rows are checked in full; zeile − 1 and zeile − 2 point into the
    // same vector because ZeileMit returns an element's address.
    if (zeile != nullptr && std::string(f.kennung) == "Kammerbeitrag:") {
      EXPECT_EQ(*zeile, std::string(14, ' ') + "Kammerbeitrag:" + "       6,14  €" + "       6,14  €");
      // Between the contributions and row 17.
      EXPECT_EQ(Kennung(*(zeile - 1)), "<leer>");
      EXPECT_EQ(Kennung(*(zeile - 2)), "Pflegeversicherung:");
    }
    if (zeile != nullptr && std::string(f.kennung) == "tarifgeb. Entgelt:") {
      // TarifEntgelt only decides that the amounts print; they come from the example's row 3,
      // which holds 0 before and after.
      EXPECT_EQ(*zeile, std::string(10, ' ') + "tarifgeb. Entgelt:" + "       0,00  €" + "       0,00  €");
    }
  }
}

TEST(AltesFormularTabelle, UeberlangeTexteWerdenNichtGekuerzt) {
  AltesFormularDaten d = FormularBeispiel();
  // 31 characters overflow the 28-wide caption field, and the 16-character amount below overflows
  // its 14 columns.
  d.Label1[0] = "Basisentgelt nach Tarifvertrag:";  // 31 characters
  d.Label2[0] = "12.345.678,90  €";                 // 16 characters
  const std::vector<std::string> t = AltesFormularTabelle(d);
  // Nothing is cut and nothing padded, so caption and before amount run together while the after
  // amount keeps its normal 14 columns.
  EXPECT_EQ(t[2], "Basisentgelt nach Tarifvertrag:12.345.678,90  €   4.383,56  €");
}

TEST(AltesFormularBausteine, KopfOderLeerzeileUndHoechstensZehnEintraege) {
  struct Fall {
    const char* name;
    Currency summe;
    int anzahl;
    std::size_t zeilen;
    const char* kopf;
  };
  // Line count is the first line (heading, or empty when the sum is 0) plus at most ten entries:
  // twelve modules give 11 lines ending in "Baustein 10", and a zero sum still lists its entries.
  const Fall faelle[] = {
      {"ein Baustein", Eur("100"), 1, 2, "Folgende Bausteine wurden berücksichtigt:"},
      {"keine Bausteine", Currency(), 0, 1, ""},
      {"Summe 0 mit Einträgen", Currency(), 2, 3, ""},
      {"zwölf Bausteine", Eur("900"), 12, 11, "Folgende Bausteine wurden berücksichtigt:"},
      {"genau zehn", Eur("900"), 10, 11, "Folgende Bausteine wurden berücksichtigt:"},
  };
  for (const Fall& f : faelle) {
    AltesFormularDaten d = FormularBeispiel();
    d.BausteinSumme = f.summe;
    d.BausteinTexte.clear();
    for (int i = 1; i <= f.anzahl; ++i) d.BausteinTexte.push_back("Baustein " + std::to_string(i));
    d.BausteinAnzahl = f.anzahl;
    const std::vector<std::string> b = AltesFormularBausteine(d);
    ASSERT_EQ(b.size(), f.zeilen) << f.name;
    EXPECT_EQ(b[0], f.kopf) << f.name;
    if (f.zeilen > 1) {
      EXPECT_EQ(b[1], "Baustein 1") << f.name;
      // The last line names entry f.zeilen − 1, which shows that entries keep their order and any
      // extras are dropped from the end.
      EXPECT_EQ(b.back(), "Baustein " + std::to_string(f.zeilen - 1)) << f.name;
    }
  }
}

TEST(AltesFormularFuss, DatumVersionUndFirmaJeEdition) {
  AltesFormularDaten d = FormularBeispiel();
  d.Heute = "03.11.2026";
  // Edition 2: Heute, the version and the consulting firm, separated by runs of spaces.
  EXPECT_EQ(AltesFormularFusszeile(d), "03.11.2026     Version 1.2.003    Muster Beratung GmbH, Leipzig");
  d.Edition = 3;
  // Edition 3: file text, version and the consultation date, joined by " / ".
  EXPECT_EQ(AltesFormularFusszeile(d), "[mustermann.kvr] / Version 1.2.003 / 12.10.2026");
  d.Beratungsdatum.clear();
  // Without a consultation date, edition 3 falls back to Heute.
  EXPECT_EQ(AltesFormularFusszeile(d), "[mustermann.kvr] / Version 1.2.003 / 03.11.2026");
}

// --- The page ----------------------------------------------------------------------

const Textlauf* Lauf(const Seite& s, const std::string& text) {
  // The first run with exactly this text, or null; a text that carries leading spaces has to be
  // looked up with them.
  for (const Textlauf* t : s.texte()) {
    if (t->text == text) return t;
  }
  return nullptr;
}

void ErwarteLauf(const Seite& s, const std::string& text, double x, double y, const Schrift& schrift) {
  const Textlauf* t = Lauf(s, text);
  ASSERT_NE(t, nullptr) << text;
  // The fixed metrics give exact sums of 4, 3.6 and 3.2 mm, so 1e-9 allows only rounding of double
  // arithmetic.
  EXPECT_NEAR(t->x, x, 1e-9) << text;
  EXPECT_NEAR(t->y, y, 1e-9) << text;
  EXPECT_EQ(t->schrift, schrift) << text;
}

std::vector<Bild> Bilder(const Seite& s) {
  std::vector<Bild> b;
  for (const Seitenelement& e : s.elemente) {
    if (const auto* bild = std::get_if<Bild>(&e)) b.push_back(*bild);
  }
  return b;
}

// Fonts of the page: bold Arial 10 for the first header lines and the title, Arial 10 for the rest
// of the header, bold Courier New 9 for the fixed-width table, Arial 9 for the module list, 8 for
// the small print and signatures, 6 for the footer.
const Schrift kKopfFett{"Arial", 10, true};
const Schrift kKopf{"Arial", 10, false};
const Schrift kTabelle{"Courier New", 9, true};
const Schrift kListe{"Arial", 9, false};
const Schrift kKlein{"Arial", 8, false};
const Schrift kFuss{"Arial", 6, false};

// Known metrics: a line of Arial 10 is 4 mm, of 9 pt 3.6 mm, of 8 pt 3.2 mm.
TEST(AltesFormularSeite, PlaetzeUndSchriftenInDerArbeitnehmersicht) {
  FesteSchriftmetrik m;
  const AltesFormularDaten d = FormularBeispiel();
  // The example fits on one sheet, so front() is the whole page.
  const Seite s = AltesFormularSetzen(d, m, W, H).front();
  EXPECT_EQ(s.breite, W);
  // The header starts at x 20, y 10; the page count stands at x 170 on the same line.
  ErwarteLauf(s, "ZQ Merovant", 20, 10, kKopfFett);
  ErwarteLauf(s, "Seite 1/1", 170, 10, kKopf);
  ErwarteLauf(s, "Muster Metallbau GmbH", 20, 14, kKopfFett);
  // The form title appears only in the employer view.
  EXPECT_EQ(Lauf(s, kFormularTitel), nullptr);
  // After the company's empty line.
  ErwarteLauf(s, "Beispiel für: Herr Max Mustermann, geb.: 14.05.1980, PNr.: 4711", 20, 22, kKopf);
  ErwarteLauf(s, "Berechnet für: Oktober - 2026", 20, 42, kKopf);
  // H8 gives two empty lines, H9 a third.
  const std::vector<std::string> tabelle = AltesFormularTabelle(d);
  ErwarteLauf(s, tabelle[0], 20, 58, kTabelle);
  ErwarteLauf(s, tabelle[2], 20, 58 + 2 * 3.6, kTabelle);
  // The list begins right under the table's 38 lines: 58 + 38 × 3.6 = 194.8 mm.
  const double listeOben = 58 + static_cast<double>(tabelle.size()) * 3.6;
  ErwarteLauf(s, "Folgende Bausteine wurden berücksichtigt:", 20, listeOben, kListe);
  ErwarteLauf(s, "Kinderbetreuung: " + Euro("100"), 20, listeOben + 3.6, kListe);
  ErwarteLauf(s, d.KleinText, 20, 230, kKlein);
  const std::string linie(52, '_');
  // The small print line and two empty lines lie above the employee's rule: 230 + 3 × 3.2.
  ErwarteLauf(s, linie, 20, 230 + 3 * 3.2, kKlein);
  ErwarteLauf(s, "Arbeitnehmer, Ort, Datum", 20, 230 + 4 * 3.2, kKlein);
  // 106 leading spaces move the employer's rule to the right inside one run, so its x stays 20.
  ErwarteLauf(s, std::string(106, ' ') + linie, 20, 230 + 5 * 3.2, kKlein);
  ErwarteLauf(s, std::string(106, ' ') + "Arbeitgeber, Ort, Datum", 20, 230 + 6 * 3.2, kKlein);
  ErwarteLauf(s, "12.10.2026     Version 1.2.003    Muster Beratung GmbH, Leipzig", 20, 230 + 7 * 3.2, kFuss);
  EXPECT_TRUE(s.linien().empty()) << "the signature rules are underscores";
  EXPECT_TRUE(Bilder(s).empty());
}

TEST(AltesFormularSeite, ArbeitgebersichtMitTitelUndGleichenUnterschriftsplaetzen) {
  FesteSchriftmetrik m;
  AltesFormularDaten d = FormularBeispiel();
  d.AnsichtTag = "0";
  const Seite s = AltesFormularSetzen(d, m, W, H).front();
  ErwarteLauf(s, "Muster Metallbau GmbH", 20, 14, kKopfFett);
  // The title sits at x 70 on the line after the company and moves every following line down by 4
  // mm: 26 instead of 22, and the table at 62 instead of 58.
  ErwarteLauf(s, "Personalkostenübersicht", 70, 22, kKopfFett);
  ErwarteLauf(s, "Beispiel für: Herr Max Mustermann, geb.: 14.05.1980, PNr.: 4711", 20, 26, kKopf);
  ErwarteLauf(s, AltesFormularTabelle(d)[0], 20, 62, kTabelle);
  // The employer view drops the employee's rule and caption; the employer's keep the same heights
  // as in the employee view.
  EXPECT_EQ(Lauf(s, std::string(52, '_')), nullptr);
  EXPECT_EQ(Lauf(s, "Arbeitnehmer, Ort, Datum"), nullptr);
  ErwarteLauf(s, std::string(106, ' ') + std::string(52, '_'), 20, 230 + 5 * 3.2, kKlein);
  ErwarteLauf(s, std::string(106, ' ') + "Arbeitgeber, Ort, Datum", 20, 230 + 6 * 3.2, kKlein);
}

// The small print begins at 230 mm while the table and the module list end
// above it. A list that reaches it pushes the small print, the signatures
// and the footer below itself, onto a second sheet when the first is full;
// no line ever lies on another.
TEST(AltesFormularSeite, KleindruckAb230OderUnterDerListeNieUeberIhr) {
  struct Fall {
    const char* name;
    int module;
    double hoehe;
    std::size_t seiten;
    double kleinOben;  // top of the small print on the last sheet
  };
  // 10 modules end the list at 58 + 38 * 3.6 + 11 * 3.6 = 234.4 mm; the
  // closing part takes 24.8 mm from its top.
  const Fall faelle[] = {
      {"kurze Liste, an ihrem Platz", 0, H, 1, 230},
      {"lange Liste schiebt ihn nach unten", 10, H, 1, 237},
      {"unten kein Platz mehr: zweites Blatt", 10, 260, 2, 230},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    FesteSchriftmetrik m;
    AltesFormularDaten d = FormularBeispiel();
    d.BausteinTexte.clear();
    for (int i = 1; i <= f.module; ++i) d.BausteinTexte.push_back("Baustein " + std::to_string(i));
    d.BausteinAnzahl = f.module;
    // With height 260 the closing part starting at 237 would end at 237 + 24.8 = 261.8 mm, past
    // the sheet, so it moves to a second sheet and starts there at 230.
    const std::vector<Seite> seiten = AltesFormularSetzen(d, m, W, f.hoehe);
    ASSERT_EQ(seiten.size(), f.seiten);
    const Seite& schluss = seiten.back();
    ErwarteLauf(schluss, d.KleinText, 20, f.kleinOben, kKlein);
    // The text's line, two empty lines, then the signatures and the footer.
    ErwarteLauf(schluss, "Arbeitnehmer, Ort, Datum", 20, f.kleinOben + 4 * 3.2, kKlein);
    ErwarteLauf(schluss, AltesFormularFusszeile(d), 20, f.kleinOben + 7 * 3.2, kFuss);
    // Everything of the body stands on the first sheet above the small print.
    const Textlauf* letzter = Lauf(seiten.front(), f.module == 0 ? "Folgende Bausteine wurden berücksichtigt:"
                                                                  : "Baustein " + std::to_string(f.module));
    ASSERT_NE(letzter, nullptr);
    if (f.seiten == 1) {
      // On one sheet the bottom of the last list line, y + 3.6, must not pass the top of the small
      // print.
      EXPECT_LE(letzter->y + 3.6, f.kleinOben);
    }
    EXPECT_EQ(Lauf(seiten.front(), "Arbeitgeber, Ort, Datum"), nullptr);
    for (const Seite& s : seiten) EXPECT_EQ(Ueberdeckungen(s), std::vector<std::string>{});
    // The sheets say how many there are.
    ErwarteLauf(seiten[0], f.seiten == 1 ? "Seite 1/1" : "Seite 1/2", 170, 10, kKopf);
    if (f.seiten == 2) ErwarteLauf(seiten[1], "Seite 2/2", 170, 10, kKopf);
  }
}

TEST(AltesFormularSeite, KeinKleindruckDieUnterschriftFolgtAb230) {
  FesteSchriftmetrik m;
  AltesFormularDaten d = FormularBeispiel();
  d.KleinText.clear();
  const Seite s = AltesFormularSetzen(d, m, W, H).front();
  // Without small print only the text line is dropped; the two empty lines stay, so the rule
  // stands at 230 + 2 × 3.2.
  ErwarteLauf(s, std::string(52, '_'), 20, 230 + 2 * 3.2, kKlein);
}

TEST(AltesFormularSeite, LogoUndDiagramm) {
  struct Fall {
    const char* name;
    std::function<void(AltesFormularDaten&)> aendern;
    std::vector<Bild> bilder;
  };
  // Returns a change that sets logo 1 both as the configured path and as the window's picture,
  // with the ratio height/width and the largest side Logomax.
  const auto logo = [](float verhaeltnis, int logomax = 36) {
    return [verhaeltnis, logomax](AltesFormularDaten& d) {
      d.Logo1Pfad = "/daten/logo1.png";
      d.LogoBild = "/daten/logo1.png";
      d.LogoSeitenverhaeltnis = verhaeltnis;
      d.Logomax = logomax;
    };
  };
  // Logos end at x 188 (152 + 36, 170 + 18, 187 + 1) and stand at y 20; the longer side takes
  // Logomax and the other follows the ratio, so 0.5 gives 36 × 18 and 2.0 gives 18 × 36.
  const Fall faelle[] = {
      {"breites Logo", logo(0.5f), {Bild{152, 20, 36, 18, "/daten/logo1.png"}}},
      {"hohes Logo", logo(2.0f), {Bild{170, 20, 18, 36, "/daten/logo1.png"}}},
      {"quadratisches Logo", logo(1.0f), {Bild{152, 20, 36, 36, "/daten/logo1.png"}}},
      {"Logogröße 0 druckt 1 mm", logo(1.0f, 0), {Bild{187, 20, 1, 1, "/daten/logo1.png"}}},
      {"Logodruck aus",
       [&](AltesFormularDaten& d) {
         logo(1.0f)(d);
         d.Logodruck = 0;
       },
       {}},
      {"kein Logo 1, das Fenster zeigt Logo 2",
       [](AltesFormularDaten& d) {
         // Without Logo1Pfad nothing is printed, even though the window shows a picture.
         d.LogoBild = "/daten/logo2.png";
         d.LogoSeitenverhaeltnis = 1;
       },
       {}},
      {"Logo 1 gesetzt, das Fenster zeigt Logo 2",
       [](AltesFormularDaten& d) {
         // With Logo1Pfad set, the printed source is the window's picture, not the path.
         d.Logo1Pfad = "/daten/logo1.png";
         d.LogoBild = "/daten/logo2.png";
         d.LogoSeitenverhaeltnis = 0.5f;
       },
       {Bild{152, 20, 36, 18, "/daten/logo2.png"}}},
      {"das Fenster hat kein Bild geladen",
       [](AltesFormularDaten& d) {
         // A path without a loaded picture prints nothing.
         d.Logo1Pfad = "/daten/fehlt.png";
         d.LogoBild.clear();
       },
       {}},
      {"Diagramm", [](AltesFormularDaten& d) { d.DiagrammBild = true; },
       {Bild{134, 71, 54, 107.5, kDiagrammQuelle}}},
  };
  for (const Fall& f : faelle) {
    FesteSchriftmetrik m;
    AltesFormularDaten d = FormularBeispiel();
    f.aendern(d);
    const std::vector<Bild> bilder = Bilder(AltesFormularSetzen(d, m, W, H).front());
    ASSERT_EQ(bilder.size(), f.bilder.size()) << f.name;
    // Pictures are compared by position in the list, so the expected order is the order in which
    // the page holds them.
    for (std::size_t i = 0; i < bilder.size(); ++i) {
      EXPECT_NEAR(bilder[i].x, f.bilder[i].x, 1e-6) << f.name;
      EXPECT_NEAR(bilder[i].y, f.bilder[i].y, 1e-6) << f.name;
      EXPECT_NEAR(bilder[i].breite, f.bilder[i].breite, 1e-6) << f.name;
      EXPECT_NEAR(bilder[i].hoehe, f.bilder[i].hoehe, 1e-6) << f.name;
      EXPECT_EQ(bilder[i].quelle, f.bilder[i].quelle) << f.name;
    }
  }
}

// A picture does not move the print position: with chart and logo the text
// lines stand where they stand without them.
TEST(AltesFormularSeite, BilderVerschiebenKeineZeile) {
  FesteSchriftmetrik m;
  AltesFormularDaten ohne = FormularBeispiel();
  AltesFormularDaten mit = ohne;
  mit.DiagrammBild = true;
  mit.Logo1Pfad = mit.LogoBild = "/daten/logo1.png";
  mit.LogoSeitenverhaeltnis = 0.5f;
  // Equal lines on both pages show that neither the chart nor the logo adds a line or shifts one.
  EXPECT_EQ(AltesFormularSetzen(mit, m, W, H).front().zeilen(), AltesFormularSetzen(ohne, m, W, H).front().zeilen());
}

TEST(AltesFormularSeite, FirmenausgabeOhneUnterschriftszeilen) {
  FesteSchriftmetrik m;
  AltesFormularDaten d = FormularBeispiel();
  d.Edition = 3;
  const Seite s = AltesFormularSetzen(d, m, W, H).front();
  EXPECT_EQ(Lauf(s, std::string(52, '_')), nullptr);
  EXPECT_EQ(Lauf(s, std::string(106, ' ') + "Arbeitgeber, Ort, Datum"), nullptr);
  // Edition 3 drops both signature rules, and its footer still stands at 230 + 7 × 3.2.
  ErwarteLauf(s, "[mustermann.kvr] / Version 1.2.003 / 12.10.2026", 20, 230 + 7 * 3.2, kFuss);
}

}  // namespace
}  // namespace mv::printouts
