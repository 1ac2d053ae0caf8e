// The effects window's model: the boxes after loading, the rate rules with
// their messages and resets, the standard rates, the retirement age,
// highlighting, the print job's name, size and position, saving.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effects/ausgleich.h"
#include "effects/auswirkung_bericht.h"
#include "platform/fake_ports.h"

namespace mv::effects {
namespace {

// The text must parse, since the result is dereferenced without a check.
Currency C(const char* text) { return *Currency::parse(text); }

// Holds the state the window works on and serves as its service port: each service call is
// recorded as a short text in `aufrufe`, and save and print return the answers a test has
// prepared.
struct Umgebung : AusgleichDienste {
  fall::GemeinsamerZustand z;
  BAVWerte bav;
  SVAuswirkungsWerte w;
  AusgleichKopf kopf;
  FakeUserDialogs dialoge;
  std::vector<std::string> aufrufe;
  fallablauf::Speicherergebnis speicherantwort;
  std::string neuerDateiText;

  Umgebung() {
    z.programm.ProduktName = "ZQ Merovant";
    z.programm.FensterDateiText = "[neu]";
    z.regeln.Jahrescode = 107;
    z.regeln.RechenMonat = 1;
    // The rules year and the input year are both 107, so the month box reads "Januar - 2007".
    z.fall.EingabeJahrMonat[0] = 107;  // 2007: the person born 1970 is 37, 30 years until 67
    z.fall.KundeGeburtsdatum = "15.06.1970";
    z.fall.AnredeText = "Herr";
    z.fall.ANName = "Muster";
    z.fall.ANVorname = "Max";
    z.fall.BundeslandIndex = 1;  // Bayern
    z.fall.SteuerklasseEingabe = 1;
    z.fall.Kinderfreibetraege = 0.5f;
    // Index into the retirement-age box counted from 60: 7 is 67, and 3 later gives 63.
    z.fall.RentenbeginnAb60 = 7;
    z.einstellungen.ZinsSpar = 3;
    z.einstellungen.BAVRentenZins = 2;
    z.einstellungen.UniSexMann = 100;
    z.einstellungen.UniSexFrau = 0;
    z.einstellungen.RentMinSatz = 0;
    z.einstellungen.VersAusglText = "Kleingedrucktes";
    kopf.KundenVorname = "Max";
    kopf.KundenName = "Muster";
    kopf.GKVsatz = "GKV-Beitragssatz: 14,6%";
    // Header texts pass through to the window unchanged; BAVANBetrag 100 is the monthly
    // contribution the capital is built from.
    kopf.Kirchsatz = "Kirchensteuersatz: 8%";
    kopf.BAVANBetrag = C("100");
    // SVBruttoAenderung 150 is shown in AllesEffektTxt; ALGMinderungMonat 45.30 feeds sevText2 and
    // 12 × 45.30 = 543.60 feeds sevText4.
    w.SVBruttoMinderung = C("100");
    w.SVBruttoAenderung = C("150");
    w.ALGMinderungMonat = C("45.30");
    w.KGMinderungTag = C("1.2345");
  }

  // Tests may change `z` after loading; the print test changes the edition and the window uses the
  // new one.
  std::unique_ptr<Ausgleich> laden() {
    auto a = std::make_unique<Ausgleich>(z, bav, w, kopf, dialoge, *this);
    a->Form_Load();
    return a;
  }
  std::vector<std::string> meldungen() const {
    std::vector<std::string> t;
    for (const auto& m : dialoge.messages) t.push_back(m.text);
    return t;
  }

  fallablauf::Speicherergebnis speichern(bool unter) override {
    aufrufe.push_back(unter ? "speichern unter" : "speichern");
    // The caption text changes only on a successful save, so the caption test can see the new file
    // name.
    if (speicherantwort.gespeichert()) z.programm.FensterDateiText = neuerDateiText;
    return speicherantwort;
  }
  std::string druckantwort;
  // An empty answer means printed; any other text is the failure the window shows.
  std::string drucken(const std::string& name, Auswirkungsbericht art) override {
    aufrufe.push_back("drucken:" + name + (art == Auswirkungsbericht::Lang ? " (lang)" : " (standard)"));
    return druckantwort;
  }
  void taschenrechnerZeigen() override { aufrufe.push_back("taschenrechner"); }
  bool rechnerprogrammStarten() override {
    aufrufe.push_back("rechnerprogramm");
    // Reports a failed start, which the window must pass over silently.
    return false;
  }
  void schliessen() override { aufrufe.push_back("schliessen"); }
};

TEST(Ausgleich, ALoadedCaseFillsEveryBox) {
  Umgebung u;
  // Cleared first so the check below proves that loading itself marks the case changed.
  u.z.programm.DatenGeaendert = 0;
  const auto a = u.laden();
  EXPECT_EQ(a->caption(), "ZQ Merovant - Sozialversicherungsauswirkung [neu]");
  EXPECT_EQ(a->GebJahrTxt, "1970");
  EXPECT_EQ(a->MonatStaff, "Januar - 2007");
  EXPECT_EQ(a->KundenName, "Herr Max Muster");
  EXPECT_EQ(a->Bundland, "Bayern");
  // Class and child allowances with a decimal comma: 1 and 0.5.
  EXPECT_EQ(a->StKlasse, "Steuerklasse: 1/0,5");
  EXPECT_EQ(a->GKVsatz, "GKV-Beitragssatz: 14,6%");
  EXPECT_EQ(a->Kirchsatz, "Kirchensteuersatz: 8%");
  EXPECT_FALSE(a->StFrLblSichtbar);
  EXPECT_FALSE(a->StFreibetrVVSichtbar);
  EXPECT_FALSE(a->GeldWLblSichtbar);
  EXPECT_EQ(a->RenteMitCmb, 7);
  EXPECT_EQ(a->BAVgesTxt, "100,00 €");
  EXPECT_EQ(a->KleinLbl2, "Kleingedrucktes");
  EXPECT_EQ(a->AllesEffektTxt, "150,00 €");
  // 1970 + 67 = 2037; the 30 years are 67 - 37, where 37 = 2007 - 1970.
  EXPECT_EQ(a->RenteAbJahrTxt, "2037");
  EXPECT_EQ(a->LaufzeitTxt, "30");
  EXPECT_EQ(a->GesetzJahre, "30");
  // 100 × 12 × 30 = 36,000.
  EXPECT_EQ(a->EinzahlungenTxt, "36.000,00 €");
  // 100 per month at 3 % for 30 years; age 67, born 1970, annuity at 2 %, men only.
  EXPECT_EQ(a->KapitalTxt, "58.018,22 €");
  EXPECT_EQ(a->BAVRenteTxt, "231,91 €");
  // Gap: 1200 / 50493 x 39.32 = 0.9345 a year, 30 years.
  EXPECT_EQ(a->RentLueckTxt, "28,04 €");
  // 231.9054 - 28.035 = 203.8704 shown as 203,87; a positive extra pension is shown dark green.
  EXPECT_EQ(a->MehrRenteTxt, "203,87 €");
  EXPECT_EQ(a->MehrRenteFarbe, kDunkelgruen);
  EXPECT_EQ(a->KapitalPro, "3,00 %");
  EXPECT_EQ(a->KapitZinsTxt, "2,00 %");
  EXPECT_EQ(a->sevText2, "45,30 €");
  EXPECT_EQ(a->sevText4, "543,60 €");
  // 1.2345 shows as 1,23, and sevText6 is 30 × 1.23 = 36.90, so the day value is rounded to cents
  // before it is multiplied.
  EXPECT_EQ(a->sevText5, "1,23 €");
  EXPECT_EQ(a->sevText6, "36,90 €");
  EXPECT_TRUE(u.meldungen().empty());
  // Loading writes the input boxes, whose handlers mark the case changed.
  EXPECT_EQ(u.z.programm.DatenGeaendert, 1);
  // The shared pension record keeps the unrounded four-decimal amounts that the boxes round.
  EXPECT_EQ(u.bav.BAVKapital, C("58018.2188"));
  EXPECT_EQ(u.bav.BAVRente, C("231.9054"));
  EXPECT_EQ(u.bav.BAVEinzahlJahre, 30);
  EXPECT_EQ(u.bav.Rentenluecke, C("28.035"));
}

// A header label is visible only when its amount is set: StFreibetrVV has no amount and stays
// hidden. East with index 3 gives Sachsen, where west with index 1 gave Bayern.
TEST(Ausgleich, HeaderLabelsShowOnlyWithTheirAmounts) {
  Umgebung u;
  u.z.fall.ZuschlagSteuerfreiSumme = C("50");
  u.z.fall.GeldwerterVorteilEingabe = 20;
  u.z.fall.Neuland = 1;
  u.z.fall.BundeslandIndex = 3;
  u.kopf.StFrLbl = "steuerfreie Bezüge: 50,00 €";
  u.kopf.GeldWLbl = "geldw. Vorteil: 20,00 €";
  const auto a = u.laden();
  EXPECT_TRUE(a->StFrLblSichtbar);
  EXPECT_EQ(a->StFrLbl, "steuerfreie Bezüge: 50,00 €");
  EXPECT_FALSE(a->StFreibetrVVSichtbar);
  EXPECT_TRUE(a->GeldWLblSichtbar);
  EXPECT_EQ(a->Bundland, "Sachsen");
}

// Rates above 10 are cut to 10 with a message; a text without a usable number counts as empty and
// gives 0; a refused input leaves 3 and does not mark the case changed.
TEST(Ausgleich, SavingRateRuleWithItsMessage) {
  const struct {
    const char* eingabe;
    bool angenommen;
    const char* text;
    float zins;
    bool meldung;
  } faelle[] = {
      {"12", true, "10,00 %", 10, true},
      {"12,5 %", true, "10,00 %", 10, true},
      {"10", true, "10,00 %", 10, false},
      {"4,5", true, "4,50 %", 4.5f, false},
      {"", true, "0,00 %", 0, false},
      {"1,2,3", true, "0,00 %", 0, false},  // no number: as empty
      {"-3", false, "3,00 %", 3, false},    // the box takes no minus sign
      {"abc", false, "3,00 %", 3, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    Umgebung u;
    const auto a = u.laden();
    // Cleared after loading so only the setter's own marking is counted.
    u.z.programm.DatenGeaendert = 0;
    EXPECT_EQ(a->KapitalProSetzen(f.eingabe), f.angenommen);
    EXPECT_EQ(a->KapitalPro, f.text);
    EXPECT_FLOAT_EQ(u.z.einstellungen.ZinsSpar, f.zins);
    EXPECT_EQ(u.z.programm.DatenGeaendert, f.angenommen ? 1 : 0);
    if (f.meldung) {
      ASSERT_EQ(u.meldungen().size(), 1u);
      EXPECT_EQ(u.meldungen()[0], "Dies ist ein unrealistisch hoher Wert! Maximal sind 10% möglich!");
    } else {
      EXPECT_TRUE(u.meldungen().empty());
    }
  }
  // An emptied saving rate: the capital equals the payments.
  Umgebung u;
  const auto a = u.laden();
  a->KapitalProSetzen("");
  EXPECT_EQ(a->KapitalTxt, "36.000,00 €");
}

// Any rate outside 2..5.5, empty included, is set back to 2 with a message and a marked box, and
// the annuity is recomputed at 2; a refused input keeps the 2 from loading without a message.
TEST(Ausgleich, AnnuityRateRuleSetsTwoBackForBothDirections) {
  const struct {
    const char* eingabe;
    bool angenommen;
    const char* text;
    float zins;
    bool meldung;
  } faelle[] = {
      {"6", true, "2,00 %", 2, true},
      {"12", true, "2,00 %", 2, true},
      {"1,5", true, "2,00 %", 2, true},
      {"", true, "2,00 %", 2, true},
      {"5,5", true, "5,50 %", 5.5f, false},
      {"2", true, "2,00 %", 2, false},
      {"3,25 %", true, "3,25 %", 3.25f, false},
      {"-3", false, "2,00 %", 2, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.eingabe);
    Umgebung u;
    const auto a = u.laden();
    EXPECT_EQ(a->KapitZinsTxtSetzen(f.eingabe), f.angenommen);
    EXPECT_EQ(a->KapitZinsTxt, f.text);
    EXPECT_FLOAT_EQ(u.z.einstellungen.BAVRentenZins, f.zins);
    EXPECT_EQ(a->KapitZinsTxtMarkiert, f.meldung);
    if (f.meldung) {
      ASSERT_EQ(u.meldungen().size(), 1u);
      EXPECT_EQ(u.meldungen()[0], "Zinssatz muss zwischen 2% und 5,5% liegen!");
      EXPECT_EQ(a->BAVRenteTxt, "231,91 €");  // the annuity at 2 %
    } else {
      EXPECT_TRUE(u.meldungen().empty());
    }
  }
}

TEST(Ausgleich, AStoredAnnuityRateOutsideTheRangeIsCaughtByTheLoad) {
  Umgebung u;
  // A stored rate out of range is checked during loading, just as a typed one would be.
  u.z.einstellungen.BAVRentenZins = 6;
  const auto a = u.laden();
  ASSERT_EQ(u.meldungen().size(), 1u);
  EXPECT_EQ(u.meldungen()[0], "Zinssatz muss zwischen 2% und 5,5% liegen!");
  EXPECT_EQ(a->KapitZinsTxt, "2,00 %");
  EXPECT_EQ(a->BAVRenteTxt, "231,91 €");

  // A rate below 2 is raised by the annuity itself before the check sees it.
  Umgebung v;
  v.z.einstellungen.BAVRentenZins = 1.5f;
  const auto b = v.laden();
  EXPECT_TRUE(v.meldungen().empty());
  EXPECT_EQ(b->KapitZinsTxt, "2,00 %");
  // The raised rate is written back to the setting, not only to the box.
  EXPECT_FLOAT_EQ(v.z.einstellungen.BAVRentenZins, 2);
}

// Command5 copies BAVprozente and BAVRenteProz from the settings into the two rates and
// recomputes; the capital changes because 6 % replaces 3 %.
TEST(Ausgleich, StandardRatesPutTheSettingsRatesIn) {
  Umgebung u;
  u.z.einstellungen.BAVprozente = 6;
  u.z.einstellungen.BAVRenteProz = 2.5f;
  const auto a = u.laden();
  const std::string kapitalVorher = a->KapitalTxt;
  a->Command5_Click();
  EXPECT_EQ(a->KapitalPro, "6,00 %");
  EXPECT_EQ(a->KapitZinsTxt, "2,50 %");
  EXPECT_FLOAT_EQ(u.z.einstellungen.ZinsSpar, 6);
  EXPECT_FLOAT_EQ(u.z.einstellungen.BAVRentenZins, 2.5f);
  EXPECT_NE(a->KapitalTxt, kapitalVorher);
  EXPECT_TRUE(u.meldungen().empty());
}

// At 63 the years to pension are 63 - 37 = 26 and the start year 1970 + 63 = 2033, while the years
// until 67 stay 30.
TEST(Ausgleich, RetirementAgeMovesTheGapButNotTheYearsUntil67) {
  Umgebung u;
  const auto a = u.laden();
  u.z.programm.DatenGeaendert = 0;
  ASSERT_TRUE(a->RenteMitCmbSetzen(3));  // 63
  EXPECT_EQ(u.z.fall.RentenbeginnAb60, 3);
  EXPECT_EQ(a->LaufzeitTxt, "26");
  EXPECT_EQ(a->GesetzJahre, "30");
  EXPECT_EQ(a->RentLueckTxt, "24,30 €");  // 26 x 0.9345
  EXPECT_EQ(a->RenteAbJahrTxt, "2033");
  EXPECT_EQ(a->RentLueckeBisText(), "Bis bAV-Rente mit 63 noch");
  EXPECT_EQ(u.z.programm.DatenGeaendert, 1);
  // Only the indices the box offers are taken; 8 is refused and 3 stays.
  EXPECT_FALSE(a->RenteMitCmbSetzen(8));
  EXPECT_EQ(a->RenteMitCmb, 3);
}

// No contribution gives no capital and no annuity, so the extra pension is 0 - 28.04, shown in
// red.
TEST(Ausgleich, WithoutNewPensionTheExtraPensionIsMinusTheGapInRed) {
  Umgebung u;
  u.kopf.BAVANBetrag = Currency();
  const auto a = u.laden();
  EXPECT_EQ(a->BAVgesTxt, "0,00 €");
  EXPECT_EQ(a->KapitalTxt, "0,00 €");
  EXPECT_EQ(a->BAVRenteTxt, "0,00 €");
  EXPECT_EQ(a->MehrRenteTxt, "-28,04 €");
  EXPECT_EQ(a->MehrRenteFarbe, kRot);
}

// An invalid date, an empty one and a birth year after the case year all leave the capital block
// at zero. Only the year 2030 can still be shown, and the message appears once during loading and
// not again on later edits.
TEST(Ausgleich, ABadBirthDateLeavesTheBlockAtZeroWithAMessage) {
  for (const char* datum : {"99.99.9999", "", "15.06.2030"}) {
    SCOPED_TRACE(datum);
    Umgebung u;
    u.z.fall.KundeGeburtsdatum = datum;
    const auto a = u.laden();
    EXPECT_EQ(a->GebJahrTxt, std::string(datum) == "15.06.2030" ? "2030" : "0");
    EXPECT_EQ(a->KapitalTxt, "0,00 €");
    ASSERT_EQ(u.meldungen().size(), 1u);  // once, not at every handler of the load
    a->KapitalProSetzen("4");
    EXPECT_EQ(u.meldungen().size(), 1u);
  }
}

// Each pointer colours its boxes and leaves earlier colours in place; only the free area puts
// every box back to light yellow with black text and hides the sex choice.
TEST(Ausgleich, HighlightingColoursTheExplainedBoxesUntilTheFreeArea) {
  Umgebung u;
  const auto a = u.laden();
  a->Zeigen(Zeiger::ALGZeig);
  EXPECT_EQ(a->farbe(Box::sevText2).hinten, kHellorange);
  EXPECT_EQ(a->farbe(Box::sevText2).vorn, kBlau);
  EXPECT_EQ(a->farbe(Box::sevText4).vorn, kBlau);
  EXPECT_EQ(a->farbe(Box::AllesEffektTxt).hinten, kHellorange);
  EXPECT_EQ(a->farbe(Box::AllesEffektTxt).vorn, kSchwarz);
  EXPECT_EQ(a->farbe(Box::sevText5).hinten, kHellgelb);
  a->Zeigen(Zeiger::Command4);
  EXPECT_TRUE(a->SexSichtbar);
  EXPECT_EQ(a->farbe(Box::GebJahrTxt).hinten, kHellorange);
  EXPECT_EQ(a->farbe(Box::sevText2).hinten, kHellorange);  // stays until the free area
  a->Zeigen(Zeiger::Flaeche);
  EXPECT_FALSE(a->SexSichtbar);
  for (int i = 0; i < static_cast<int>(Box::Anzahl); ++i) {
    EXPECT_EQ(a->farbe(static_cast<Box>(i)).hinten, kHellgelb);
    EXPECT_EQ(a->farbe(static_cast<Box>(i)).vorn, kSchwarz);
  }
  // The extra-pension colour follows the sign of the amount and is not reset by the free area.
  EXPECT_EQ(a->MehrRenteFarbe, kDunkelgruen);  // takes no part
}

// The rows pin the exact shortening of long names, the handling of spaces and the two forms with
// birth date or with first name and date stamp; a change to the name builder must keep them.
TEST(Ausgleich, PrintJobNames) {
  const struct {
    const char* name;
    const char* vorname;
    const char* geburt;
    int datum;
    const char* erwartet;
  } faelle[] = {
      {"Muster", "Max", "15.06.1970", 0, "Muster_A15_06_1970"},
      {"Muster", "Max", "15.06.1970", 1, "Muster_Max_A_260310"},
      {"Muster", "Max", "", 0, "Muster_A"},
      {"von der a b c", "Max", "01.02.1970", 0, "von_der_a_b c_A01_02_1970"},
      {"Mustermann-Lüdenscheidt", "Max", "01.02.1970", 0, "Mustermann-Lüdensch_A01_02_1970"},
      {"Mustermann-Lüdenscheidt", "Maximilian", "", 1, "Mustermann-Lüdenscheid_A_260310"},
      {"de la Cruz", "Ana Maria", "", 1, "de_la_Cruz_Ana_Maria_A_260310"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.erwartet);
    EXPECT_EQ(AusgleichAuftragsname(f.name, f.vorname, f.geburt, f.datum, "260310"), f.erwartet);
  }
}

// Edition 2 prints the standard report and edition 3 the long one. A failure text is shown as it
// comes, as a warning, once for each failed print.
TEST(Ausgleich, PrintingChoosesTheReportOfTheEditionAndShowsAFailure) {
  Umgebung u;
  u.z.programm.Edition = 2;
  const auto a = u.laden();
  a->Drucken();
  EXPECT_TRUE(u.meldungen().empty()) << "printed: nothing to say";
  u.druckantwort = "Der Drucker \"Büro\" ist nicht verfügbar";
  a->Drucken();
  u.z.programm.Edition = 3;
  a->Drucken();
  EXPECT_EQ(u.aufrufe, (std::vector<std::string>{"drucken:Muster_A15_06_1970 (standard)",
                                                 "drucken:Muster_A15_06_1970 (standard)",
                                                 "drucken:Muster_A15_06_1970 (lang)"}));
  // The second and third prints both failed with the same text, so there are two messages.
  ASSERT_EQ(u.meldungen().size(), 2u);
  EXPECT_EQ(u.meldungen()[0], u.druckantwort);
  EXPECT_EQ(u.dialoge.messages[0].icon, MessageIcon::Warning);
}

// The reports read the loaded window, the case and the settings.
TEST(Ausgleich, TheReportDataComeFromTheWindowTheCaseAndTheSettings) {
  struct Fall {
    const char* name;
    int neuland;
    int land;
    const char* bundland;
  };
  // West and east cases check that the state name follows region and index.
  const Fall faelle[] = {{"west", 0, 1, "Bayern"}, {"ost", 1, 3, "Sachsen"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Umgebung u;
    u.z.fall.Neuland = f.neuland;
    u.z.fall.BundeslandIndex = f.land;
    u.z.fall.Kirchensteuerpflicht = 1;
    u.z.fall.AGFirma = "Muster GmbH";
    u.z.fall.ANPersNr = "17";
    u.z.einstellungen.Ueberschrift = "";
    u.z.einstellungen.Logo1Pfad = "/logos/eins.png";
    u.z.einstellungen.KleinSchriftgrad = 7;
    u.z.programm.FensterDateiText = "[muster.kvr]";
    u.w.ALGZahlTagVorher = C("50.10");
    u.w.ALGZahlTagNachher = C("48.59");
    const auto a = u.laden();
    AuswirkungBerichtQuellen q;
    q.ErgebnisKundenName = "Herr Max Muster";
    q.LogoBild = "/logos/zwei.png";
    q.LogoSeitenverhaeltnis = 0.5f;
    q.StatusIndex = 0;
    q.StatusText = "Arbeiter/Angestellter";
    q.Heute = "12.12.2026";
    const AuswirkungBerichtDaten d = AuswirkungBerichtSammeln(*a, q);
    EXPECT_EQ(d.ProduktName, "ZQ Merovant");
    EXPECT_EQ(d.Bundland, f.bundland);
    EXPECT_EQ(d.RenteMitCmb, "67");
    EXPECT_EQ(d.KapitalTxt, "58.018,22 €");
    EXPECT_EQ(d.BAVKapital, C("58018.2188"));
    EXPECT_EQ(d.BAVRente, C("231.9054"));
    EXPECT_EQ(d.Rentenluecke, C("28.035"));
    EXPECT_EQ(d.BAVANBetrag + d.BAVAGBetrag, C("100"));
    // The logo of the sources replaces the one in the settings.
    EXPECT_EQ(d.LogoBild, "/logos/zwei.png");
    EXPECT_EQ(d.waehrung.Jahrescode, 107);

    const std::array<std::string, 7> z = StandardFallzeilen(d);
    EXPECT_EQ(z[0], "Beispiel für: Herr Max Muster, geb.: 15.06.1970, PNr.: 17");
    EXPECT_EQ(z[1], std::string("Kirchensteuerpflichtig, ") + f.bundland);
    EXPECT_EQ(z[3], "Steuerklasse: 1/0,5");
    EXPECT_EQ(z[5], "Berechnet für: Januar - 2007");
    const std::array<std::string, 4> absatz = StandardAbsaetze(d);
    EXPECT_NE(absatz[1].find("einen monatlichen Anlagebetrag von 100,00 € ein."), std::string::npos) << absatz[1];
    // 30 × 50.10 = 1,503.00 and 30 × 48.59 = 1,457.70; the 45,30 difference comes from
    // ALGMinderungMonat. The double spaces before € are part of the expected text.
    EXPECT_NE(absatz[2].find("statt 1.503,00  € nur noch 1.457,70  € und somit 45,30 € weniger."), std::string::npos)
        << absatz[2];
  }
}

// A successful save takes the new file text into the caption; a failure shows its text; the
// default answer counts as cancelled and shows nothing.
TEST(Ausgleich, SavingTakesTheNewCaptionAndShowsAFailure) {
  Umgebung u;
  const auto a = u.laden();
  u.speicherantwort = {fallablauf::Speicherergebnis::Status::Gespeichert, {}};
  u.neuerDateiText = "[B.kvr]";
  a->Speichern(false);
  EXPECT_EQ(a->caption(), "ZQ Merovant - Sozialversicherungsauswirkung [B.kvr]");
  u.speicherantwort = {fallablauf::Speicherergebnis::Status::Fehlgeschlagen, "Die Datei ist schreibgeschützt."};
  a->Speichern(true);
  EXPECT_EQ(u.aufrufe, (std::vector<std::string>{"speichern", "speichern unter"}));
  ASSERT_EQ(u.meldungen().size(), 1u);
  EXPECT_EQ(u.meldungen()[0], "Die Datei ist schreibgeschützt.");
  u.speicherantwort = {};
  a->Speichern(true);  // cancelled: nothing shown
  EXPECT_EQ(u.meldungen().size(), 1u);
}

// Setting 0 opens the built-in calculator and 1 starts the external program.
TEST(Ausgleich, CalculatorByTheSetting) {
  Umgebung u;
  const auto a = u.laden();
  a->Rech_Click();
  u.z.einstellungen.Windowsrechner = 1;
  a->Rech_Click();  // a failed start shows nothing
  EXPECT_EQ(u.aufrufe, (std::vector<std::string>{"taschenrechner", "rechnerprogramm"}));
  EXPECT_TRUE(u.meldungen().empty());
}

// At factor 1 the window is placed at the results window's left and centred on its height: (12000
// - 11520) / 2 + 600 = 840.
TEST(AusgleichGeometrie, SizeAndPosition) {
  AusgleichGeometrieEingaben e;
  e.Bildschirmhoehe = 16000;
  e.ErgebnisLinks = 300;
  e.ErgebnisOben = 600;
  e.ErgebnisHoehe = 12000;
  AusgleichGeometrie g = AusgleichGeometrieBerechnen(e);
  EXPECT_EQ(g.faktor, 1.0);
  EXPECT_EQ(g.breite, 10620);
  EXPECT_EQ(g.hoehe, 11520);
  EXPECT_EQ(g.platz, AusgleichGeometrie::Platz::AmErgebnisfenster);
  EXPECT_EQ(g.links, 300);
  EXPECT_EQ(g.oben, (12000 - 11520) / 2 + 600);

  // Without small print the window ends above its box.
  e.KleindruckLeer = true;
  g = AusgleichGeometrieBerechnen(e);
  // 11520 - 10830 + 8460 = 9150.
  EXPECT_EQ(g.hoehe, 11520 - 10830 + 8460);

  // Enlarged, and the screen is high enough: 1.25 (not the zoom of the other windows).
  e.FensterGross = -1;
  e.Bildschirmhoehe = 16000;
  e.KleindruckLeer = false;
  g = AusgleichGeometrieBerechnen(e);
  EXPECT_EQ(g.faktor, 1.25);
  // 13537 is 10830 × 1.25 = 13537.5 cut to a whole number, so the height is 14227.
  EXPECT_EQ(g.hoehe, 11520 - 10830 + 13537);

  // Too low a screen: design size at the remembered results position, no cut.
  e.Bildschirmhoehe = 12000;
  e.ErgebnisFensterTop = 450;
  e.ErgebnisFensterLeft = 900;
  e.KleindruckLeer = true;
  g = AusgleichGeometrieBerechnen(e);
  EXPECT_EQ(g.faktor, 1.0);
  // Here the full height is kept even though the small print is empty.
  EXPECT_EQ(g.hoehe, 11520);
  EXPECT_EQ(g.platz, AusgleichGeometrie::Platz::GespeichertePosition);
  EXPECT_EQ(g.links, 900);
  EXPECT_EQ(g.oben, 450);
  // -1 means no remembered position, and the window is centred instead.
  e.ErgebnisFensterTop = -1;
  EXPECT_EQ(AusgleichGeometrieBerechnen(e).platz, AusgleichGeometrie::Platz::Zentriert);
}

}  // namespace
}  // namespace mv::effects
