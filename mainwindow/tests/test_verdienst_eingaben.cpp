// The input handlers of the main window: calculation period, health and care
// insurance, tax, status, region and personal data, and the window zoom.
// Each test starts the program (10 March 2026, no settings file) and then
// drives the controls as a user or the program's own code would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/tests/start_umgebung.h"
#include "rules/eingaberegeln.h"
#include "platform/profile_file.h"

namespace mv::mainwindow {
namespace {

// Tests the main window's input handlers. Each handler writes into the case state f(), the rule
// values r(), the engine's switches and the DatenGeaendert flag. Every test starts the program and
// then calls vergessen, so the start's messages and flag do not count. The jahr and monat helpers
// choose list entries the way a user does, first moving to another entry when needed so the choice
// is a real change and its handler runs. Table-driven tests reset the control before each case for
// the same reason, labelling cases with SCOPED_TRACE. The ini helper reads back what the handlers
// wrote to the settings file.
class Eingaben : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(u.starten());
    // Without this, every test would count the start's messages and its change flag.
    vergessen();
  }
  // Forgets the start's messages and changes, so a test sees its own.
  void vergessen() {
    u.fakes.dialogs.messages.clear();
    u.fakes.dialogs.transcript.clear();
    // Only the flag is reset; values the start computed stay in place.
    u.z.programm.DatenGeaendert = 0;
  }
  Verdienst& v() { return u.v(); }
  fall::FallZustand& f() { return u.z.fall; }
  fall::RegelWerte& r() { return u.z.regeln; }
  int geaendert() const { return u.z.programm.DatenGeaendert; }
  const std::vector<MessageRequest>& meldungen() const { return u.fakes.dialogs.messages; }

  // A choice from the list, as the user makes it (another entry first when
  // the wanted one is already chosen, so that the choice is a change).
  void jahr(int kalenderjahr) {
    // Entry 0 is 2009, so 2026 is entry 17, the last one; entry 18 is out of the list (see the
    // out-of-range test).
    const int index = kalenderjahr - 2009;
    // If the wanted year is already chosen, move to another entry first (1 when the wanted one is
    // 0, else 0), so the final choice fires its handler.
    if (v().JahrCombo.listIndex() == index) v().JahrCombo.setListIndex(index == 0 ? 1 : 0);
    v().JahrCombo.setListIndex(index);
  }
  void monat(int m) {
    // The same trick for months: month m is entry m-1.
    if (v().MonatCombo.listIndex() == m - 1) v().MonatCombo.setListIndex(m == 1 ? 1 : 0);
    v().MonatCombo.setListIndex(m - 1);
  }
  void zeitraum(int kalenderjahr, int m) {
    // The month goes first, so the year handler runs with the wanted month already chosen.
    monat(m);
    jahr(kalenderjahr);
  }
  std::string ini(std::string_view abschnitt, std::string_view schluessel) {
    // A missing key reads back as "<fehlt>", at most 255 characters.
    return readIniString(u.z.programm.IniPfad, abschnitt, schluessel, "<fehlt>", MaxChars{255});
  }

  testhilfe::Startumgebung u;
};

// --- Calculation period ------------------------------------------------------------

TEST_F(Eingaben, ZeitraumSetztDieWerteDerPeriode) {
  struct Fall {
    const char* name;
    int jahr;
    int monat;
    bool sonderrechnung;
    float kvAllgSatz;
    bool kinderfeld;
    int entfernungPauschsteuer;
    float zusatzJahr;
    float zusatzMonat;
  };
  // In every row the yearly tax-free amount is twelve monthly ones, e.g. 3624 = 12 × 302 for 2024
  // and 3120 = 12 × 260 for 2018.
  const Fall faelle[] = {
      {"dezember2024ZeigtSonderrechnung", 2024, 12, true, 14.6f, true, 1, 3624, 302},
      {"november2024Nicht", 2024, 11, false, 14.6f, true, 1, 3624, 302},
      {"dezember2025Nicht", 2025, 12, false, 14.6f, true, 1, 3864, 322},
      {"2009ErstesHalbjahr", 2009, 3, false, 14.6f, false, 1, 1800, 150},
      {"2009AbJuli", 2009, 7, false, 14.0f, false, 1, 1800, 150},
      {"2010", 2010, 5, false, 14.0f, false, 1, 1800, 150},
      {"2017LetztesJahrMit1800", 2017, 5, false, 14.6f, false, 1, 1800, 150},
      {"2018VierProzentDerGrenze6500", 2018, 5, false, 14.6f, false, 1, 3120, 260},
      {"2019JobticketOhnePauschsteuer", 2019, 5, false, 14.6f, false, 0, 3216, 268},
      {"2020WiederPauschsteuer", 2020, 5, false, 14.6f, false, 1, 3312, 276},
      {"2023JuniOhneKinderfeld", 2023, 6, false, 14.6f, false, 1, 3504, 292},
      {"2023JuliMitKinderfeld", 2023, 7, false, 14.6f, true, 1, 3504, 292},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    zeitraum(c.jahr, c.monat);
    // The year code counts from 1900: 2024 gives 124.
    EXPECT_EQ(r().Jahrescode, c.jahr - 1900);
    EXPECT_EQ(f().EingabeJahrMonat[0], c.jahr - 1900);
    EXPECT_EQ(r().RechenMonat, c.monat);
    // Only December 2024 shows the special-calculation label.
    EXPECT_EQ(v().Label28.visible(), c.sonderrechnung);
    EXPECT_FLOAT_EQ(f().KVAllgSatz, c.kvAllgSatz);
    EXPECT_FLOAT_EQ(f().KVAllgSatzFenster, c.kvAllgSatz);
    EXPECT_EQ(v().KinderCmb.visible(), c.kinderfeld);
    EXPECT_EQ(f().EntfernungPauschsteuerPflicht, c.entfernungPauschsteuer);
    EXPECT_FLOAT_EQ(f().ZusatzSteuerfreiJahr, c.zusatzJahr);
    EXPECT_FLOAT_EQ(f().ZusatzSteuerfreiMonat, c.zusatzMonat);
    // Null9 is visible after every period choice.
    EXPECT_TRUE(v().Null9.visible());
  }
  // None of these periods shows a message.
  EXPECT_TRUE(meldungen().empty());
}

TEST_F(Eingaben, JobticketOhnePauschsteuerWennDerAGEsZusaetzlichZahlt) {
  // With this setting on, 2020 gives 0 where the table's 2020 row gives 1, and 2018 still gives 1.
  u.z.einstellungen.EntfernZus = 1;
  jahr(2020);
  EXPECT_EQ(f().EntfernungPauschsteuerPflicht, 0);
  jahr(2018);
  EXPECT_EQ(f().EntfernungPauschsteuerPflicht, 1);
}

TEST_F(Eingaben, MonatswechselLaesstDieJahreswerteStehen) {
  jahr(2018);
  // Values written by hand: a month change must not recompute them.
  f().ZusatzSteuerfreiJahr = 999;
  f().EntfernungPauschsteuerPflicht = 7;
  monat(9);
  EXPECT_FLOAT_EQ(f().ZusatzSteuerfreiJahr, 999);
  EXPECT_EQ(f().EntfernungPauschsteuerPflicht, 7);
  EXPECT_EQ(f().AbrechnungsMonatName, "September");
  // 2024-2026: a change of month keeps the rate the year set.
  jahr(2026);
  // Set by hand after the year was chosen, so only the month handler could overwrite it.
  f().KVAllgSatz = 15.0f;
  monat(4);
  EXPECT_FLOAT_EQ(f().KVAllgSatz, 15.0f);
}

TEST_F(Eingaben, Dezember2015ZeigtDenHinweisBeiJahrUndMonat) {
  const std::string text =
      "Im Monat Dezember 2015 erfolgt gemäß gesetzlicher Vorgaben eine kumulierte Berücksichtigung der im Laufe des "
      "Jahres beschlossenen rückwirkenden Anhebung des steuerlichen Grundfreibetrages, des Kinderfreibetrages und des "
      "Entlastungsbetrages für Alleinerziehende (Korrekturberechnung der Monate 1 bis 11). Daher ist eine "
      "Lohnabrechnung aus dem Dezember 2015 nicht für in die Zukunft gerichtete Aussagen geeignet. Eine "
      "Basis-Berechnung für den Dezember 2015 jedoch durchaus möglich!";
  // December alone, with the year still 2026, shows nothing.
  monat(12);
  EXPECT_TRUE(meldungen().empty());
  // The notice appears when the December/2015 pair is completed from either side; here the year
  // completes it.
  jahr(2015);
  ASSERT_EQ(meldungen().size(), 1u);
  EXPECT_EQ(meldungen()[0].text, text);
  EXPECT_EQ(meldungen()[0].title, "Achtung!");
  EXPECT_EQ(meldungen()[0].icon, MessageIcon::Information);
  monat(11);
  // Leaving December and choosing it again shows the notice a second time.
  monat(12);
  ASSERT_EQ(meldungen().size(), 2u);
  EXPECT_EQ(meldungen()[1].text, text);
  EXPECT_EQ(r().RechenMonat, 12);  // the month stays as chosen
  EXPECT_EQ(v().MonatCombo.text(), "Dezember");
}

TEST_F(Eingaben, JahrUndMonatSetzenDatenGeaendertNicht) {
  // With the private amounts entered by hand the estimate writes no box.
  v().Check4.setValue(1);
  // Ticking Check4 set the flag, so it is cleared before the period choices.
  vergessen();
  zeitraum(2019, 5);
  monat(8);
  jahr(2024);
  EXPECT_EQ(geaendert(), 0);
}

TEST_F(Eingaben, JahrOderMonatAusserhalbDerListeAendertDenZeitraumNicht) {
  // Indexes beyond the lists throw rather than change the period.
  EXPECT_THROW(v().JahrCombo.setListIndex(18), InvalidPropertyValue);
  EXPECT_THROW(v().MonatCombo.setListIndex(12), InvalidPropertyValue);
  v().JahrCombo.setText("2031");
  v().MonatCombo.setText("Dreizehnter");
  // Text that is not a list entry leaves the start's period: 2026 (code 126) and March.
  EXPECT_EQ(r().Jahrescode, 126);
  EXPECT_EQ(f().EingabeJahrMonat[0], 126);
  EXPECT_EQ(r().RechenMonat, 3);
  EXPECT_TRUE(meldungen().empty());
}

// --- Health-rate display and add-on rate --------------------------------------------------

TEST(KVSatzanzeige, JederAnlassMitSeinenFormaten) {
  struct Fall {
    const char* name;
    rules::SatzanzeigeAnlass anlass;
    int jahr;
    float zusatz;
    const char* text;
  };
  // Total = 14,6 + add-on, e.g. 14,6 + 2,5 = 17,10, split 8,550 each. In 2014 the employee also
  // bears 0,9 points: 14,6 + 0,9 = 15,5 and 7,3 + 0,9 = 8,2. In 2016 the add-on goes to the
  // employee only: 7,3 + 1,1 = 8,40. Spacing and decimals differ with the reason for the update.
  const Fall faelle[] = {
      {"jahr2025", rules::SatzanzeigeAnlass::Jahrwahl, 125, 2.5f, "     = 17,10% = AG 8,550% +  AN 8,550%"},
      {"monat2025", rules::SatzanzeigeAnlass::Monatwahl, 125, 2.5f, "     = 17,10% = AG 8,550% +AN 8,550%"},
      {"getippt2025", rules::SatzanzeigeAnlass::ZusatzGetippt, 125, 1.7f, "     = 16,30% = AG 8,150% +AN 8,150%"},
      {"jahr2014MitSonderbeitrag", rules::SatzanzeigeAnlass::Jahrwahl, 114, 0, " = 15,5% = AG 7,3% +  AN 8,2%"},
      {"getippt2014", rules::SatzanzeigeAnlass::ZusatzGetippt, 114, 0, " = 15,5% = AG 7,30% +  AN 8,20%"},
      {"jahr2016ZusatzNurAN", rules::SatzanzeigeAnlass::Jahrwahl, 116, 1.1f, "     = 15,7% = AG 7,3% +  AN 8,40%"},
      {"gewaehlt2016", rules::SatzanzeigeAnlass::ZusatzGewaehlt, 116, 1.1f, "     = 15,7% = AG 7,30% +  AN 8,40%"},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rules::KVSatzanzeige(c.anlass, c.jahr, 14.6f, c.zusatz), c.text);
  }
}

TEST_F(Eingaben, ZusatzbeitragGetipptOderGewaehlt) {
  v().Check4.setValue(1);  // keep the amount boxes out of it
  vergessen();
  struct Fall {
    const char* name;
    const char* text;
    float erwartet;
    const char* feld;
    bool meldung;
  };
  // 6,4 is accepted and 6,6 refused with a message; text that is no number, empty or negative
  // becomes 0 silently.
  const Fall faelle[] = {
      {"sechsKommaVierRundetAufSechs", "6,4", 6.4f, "6,4", false},
      {"sechsKommaSechsAbgelehnt", "6,6", 0, "0", true},
      {"keineZahlWirdNull", "1,7%", 0, "0", false},
      {"leerWirdNull", "", 0, "0", false},
      {"negativWirdNull", "-1", 0, "0", false},
      {"zweiKommaFuenf", "2,5", 2.5f, "2,5", false},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    // Each case starts from "3", so its text is a change.
    v().KVPlusCmb.setText("3");
    u.fakes.dialogs.messages.clear();
    v().KVPlusCmb.setText(c.text);
    // On refusal the box itself shows "0".
    EXPECT_EQ(v().KVPlusCmb.text(), c.feld);
    EXPECT_FLOAT_EQ(f().KVZusatzbeitrag, c.erwartet);
    EXPECT_FLOAT_EQ(f().KVZusatzbeitragAktuell, c.erwartet);
    if (c.meldung) {
      ASSERT_EQ(meldungen().size(), 1u);
      EXPECT_EQ(meldungen()[0].text, "Zusatzbeitrag über 6% wird nicht akzeptiert!");
      EXPECT_EQ(meldungen()[0].buttons, MessageButtons::Ok);
    } else {
      EXPECT_TRUE(meldungen().empty());
    }
  }
  // From the last case (2,5): 14,6 + 2,5 = 17,10, in the format for a typed rate.
  EXPECT_EQ(v().GesamtKKB.caption(), "     = 17,10% = AG 8,550% +AN 8,550%");

  // A choice from the list is the rate in effect too (the driver sends that one).
  v().KVPlusCmb.setListIndex(17);
  // Entry 17 of the list is 1,7; 14,6 + 1,7 = 16,30, split 8,150 each.
  EXPECT_FLOAT_EQ(f().KVZusatzbeitrag, 1.7f);
  EXPECT_FLOAT_EQ(f().KVZusatzbeitragAktuell, 1.7f);
  EXPECT_EQ(v().GesamtKKB.caption(), "     = 16,30% = AG 8,150% +AN 8,150%");
  // Neither a typed nor a chosen add-on rate sets the change flag.
  EXPECT_EQ(geaendert(), 0);
}

TEST_F(Eingaben, ZusatzfeldNurAb2015) {
  jahr(2014);
  // Before 2015 there is no add-on box; the display shows the employee's 0,9 points instead.
  EXPECT_FALSE(v().KVPlusCmb.visible());
  EXPECT_EQ(v().GesamtKKB.caption(), " = 15,5% = AG 7,3% +  AN 8,2%");
  EXPECT_EQ(v().SatzKrankK.caption(), "14,6%");
  jahr(2015);
  EXPECT_TRUE(v().KVPlusCmb.visible());
  zeitraum(2010, 4);
  EXPECT_EQ(v().SatzKrankK.caption(), "14,0%");
}

// --- Private-insurance estimate ------------------------------------------------------------

struct Schaetzung {
  // The expected texts of the four estimate boxes, in German number format.
  const char* erstatt;
  const char* frei;
  const char* erstPflege;
  const char* freiPflege;
};

void erwarteSchaetzung(Verdienst& v, const Schaetzung& s) {
  EXPECT_EQ(v.Erstatt.text(), s.erstatt);
  EXPECT_EQ(v.FreiBeitrag.text(), s.frei);
  EXPECT_EQ(v.ErstPflege.text(), s.erstPflege);
  EXPECT_EQ(v.FreiPflege.text(), s.freiPflege);
}

TEST_F(Eingaben, SchaetzungDerPrivatenBeitraege) {
  // 2025: health ceiling 5512,50; add-on 2,5 shared from 2019; care 3,6 %.
  jahr(2025);
  v().KVPlusCmb.setText("2,5");
  // 5512,50 × 17,1 % = 942,64 for the health amount, half of it 471,32 as the employer's refund.
  erwarteSchaetzung(v(), {"471,32", "942,64", "99,23", "198,46"});
  // In estimate mode the refund box is filled by the program and cannot be edited.
  EXPECT_FALSE(v().Erstatt.enabled());
  EXPECT_FLOAT_EQ(r().PVSatz, 3.6f);

  // Childless: + 0,6 points for the employee only.
  v().PVP.setValue(1);
  erwarteSchaetzung(v(), {"471,32", "942,64", "99,23", "214,99"});
  v().PVP.setValue(0);

  // Sachsen: the employee bears one point more, the employer one point less.
  v().Landgruppe.select(1);
  v().Kombi1.setListIndex(3);
  // Saxony sets the care marker to 2; the region test shows 1 for every other state.
  EXPECT_EQ(f().PVZuschlagPflicht[1], 2);
  erwarteSchaetzung(v(), {"471,32", "942,64", "71,66", "198,45"});
}

TEST_F(Eingaben, SchaetzungFruehererJahre) {
  // 2014: ceiling 4050; the total includes the employee's 0,9 points, the
  // employer's refund never does.
  jahr(2014);
  // The refund is 4050 × 7,3 % = 295,65.
  erwarteSchaetzung(v(), {"295,65", "627,76", "41,51", "83,02"});
  // 2022: ceiling 4837,50, care 3,05 %; the 0,35 surcharge only for the childless.
  jahr(2022);
  // 4837,50 × 14,6 % = 706,28 and half 353,14; care 4837,50 × 3,05 % = 147,54.
  erwarteSchaetzung(v(), {"353,14", "706,28", "73,77", "147,54"});
  v().PVP.setValue(1);
  // Half of 0,35 % of 4837,50 is 8,47, and 147,54 + 8,47 = 156,01.
  erwarteSchaetzung(v(), {"353,14", "706,28", "73,77", "156,01"});
}

TEST_F(Eingaben, IndividuellLaesstDieBetraegeDemBenutzer) {
  v().Check4.setValue(1);
  // Entering the amounts by hand turns the estimate off and enables the choices that only apply
  // then.
  EXPECT_EQ(f().PKVBerechnet, 0);
  EXPECT_EQ(f().SVAutomatikWahl, 0);
  EXPECT_TRUE(v().Check5.enabled());
  EXPECT_TRUE(v().privatchk.visible());
  EXPECT_TRUE(v().FreiBeitrag.enabled());
  EXPECT_EQ(geaendert(), 1);

  v().FreiBeitrag.setText("500");
  jahr(2020);  // the estimate leaves the typed amount alone
  EXPECT_EQ(v().FreiBeitrag.text(), "500");

  v().Check5.setValue(1);
  EXPECT_EQ(f().ImmerIndividuellWahl, 1);
  // The private choice shows the total box and zeroes both free amounts.
  v().privatchk.setValue(1);
  EXPECT_EQ(f().PKVPrivat, 1);
  EXPECT_TRUE(v().GesamtPKPV.visible());
  EXPECT_TRUE(v().GesamtPKPVLabel.visible());
  EXPECT_EQ(v().FreiBeitrag.text(), "0");
  EXPECT_EQ(v().FreiPflege.text(), "0");

  // Unticking fills the boxes from the estimate again and takes "immer" and "privat" back.
  v().Check4.setValue(0);
  EXPECT_EQ(f().PKVBerechnet, 1);
  EXPECT_EQ(f().SVAutomatikWahl, 3);
  EXPECT_EQ(v().Check5.value(), 0);
  EXPECT_FALSE(v().Check5.enabled());
  EXPECT_EQ(v().privatchk.value(), 0);
  EXPECT_FALSE(v().privatchk.visible());
  EXPECT_EQ(f().PKVPrivat, 0);
  EXPECT_FALSE(v().GesamtPKPV.visible());
  EXPECT_EQ(v().FreiBeitrag.text(), "684,38");  // 2020: 2 x 4687,50 x 14,6 / 200
}

// Each box is set to "77" and the flag cleared, so every input is a change and its flag is its
// own.
TEST_F(Eingaben, BetragsfelderUndPrivaterGesamtbeitrag) {
  v().Check4.setValue(1);
  struct Fall {
    const char* name;
    TextBox Verdienst::*feld;
    const char* eingabe;
    const char* bleibt;
  };
  // Empty or euro-only input becomes "0", except in ErstPflege, which keeps " €". The total box
  // keeps digits, comma and dot, and a lone minus becomes "0".
  const Fall faelle[] = {
      {"freiBeitragLeer", &Verdienst::FreiBeitrag, "", "0"},
      {"freiBeitragEuro", &Verdienst::FreiBeitrag, " €", "0"},
      {"erstattEuro", &Verdienst::Erstatt, " €", "0"},
      {"freiPflegeLeer", &Verdienst::FreiPflege, "", "0"},
      {"erstPflegeLeer", &Verdienst::ErstPflege, "", "0"},
      {"erstPflegeEuroBleibt", &Verdienst::ErstPflege, " €", " €"},
      {"gesamtLeer", &Verdienst::GesamtPKPV, "", "0"},
      {"gesamtMinus", &Verdienst::GesamtPKPV, "-", "0"},
      {"gesamtTextVerliertZeichen", &Verdienst::GesamtPKPV, "12a", "12"},
      {"gesamtMitPunkt", &Verdienst::GesamtPKPV, "1.234,5", "1.234,5"},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    (v().*c.feld).setText("77");
    vergessen();
    (v().*c.feld).setText(c.eingabe);
    EXPECT_EQ((v().*c.feld).text(), c.bleibt);
    EXPECT_EQ(geaendert(), 1);
  }
  // After the last case: the dot is read as a thousands separator, so "1.234,5" is 1234,5.
  EXPECT_DOUBLE_EQ(f().PKVPVGesamt, 1234.5);
}

// --- Care surcharge and children -------------------------------------------------------------

TEST_F(Eingaben, PflegeKinderUndZuschlag) {
  // Amounts entered by hand: with the estimate on, every new care rate would
  // rewrite the amount boxes, whose own handlers set DatenGeaendert.
  v().Check4.setValue(1);
  jahr(2025);
  struct Fall {
    const char* name;
    int kinderlos;
    const char* kinder;
    const char* kinderFeld;
    int kennung;
    float satz;
    const char* beschriftung;
  };
  // Parents get code children + 1 (0 → 1, 2 → 3, 5 → 6) and −0,25 per child from the second (5 →
  // −1). Counts above 5 are cut to 5, and text or negatives become 0.
  const Fall faelle[] = {
      {"elternOhneKinderUnter25", 0, "0", "0", 1, 0, "0% Pflegevers.-Abschlag-AN"},
      {"zweiKinder", 0, "2", "2", 3, -0.25f, "-0,25% Pflegevers.-Abschlag-AN"},
      {"fuenfKinder", 0, "5", "5", 6, -1.0f, "-1% Pflegevers.-Abschlag-AN"},
      {"siebenWerdenFuenf", 0, "7", "5", 6, -1.0f, "-1% Pflegevers.-Abschlag-AN"},
      {"textWirdNull", 0, "x", "0", 1, 0, "0% Pflegevers.-Abschlag-AN"},
      {"negativWirdNull", 0, "-2", "0", 1, 0, "0% Pflegevers.-Abschlag-AN"},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    // Each case starts from "3", so its text is a change.
    v().KinderCmb.setText("3");
    vergessen();
    v().KinderCmb.setText(c.kinder);
    EXPECT_EQ(v().KinderCmb.text(), c.kinderFeld);
    EXPECT_EQ(f().PVKinderKennung, c.kennung);
    EXPECT_FLOAT_EQ(f().PVZuschlagSatz, c.satz);
    EXPECT_EQ(v().PVP.caption(), c.beschriftung);
    EXPECT_EQ(geaendert(), 0);  // the children box leaves the flag alone
  }

  // Childless: code 0 and the surcharge, the children box hidden.
  v().KinderCmb.setText("2");
  // Ticking childless overrides the children count: code 0, surcharge 0,6, box reset to "0" and
  // hidden; unlike the children box, the tick sets the flag.
  v().PVP.setValue(1);
  EXPECT_EQ(f().PVKinderKennung, 0);
  EXPECT_FLOAT_EQ(f().PVZuschlagSatz, 0.6f);
  EXPECT_EQ(v().PVP.caption(), "+0,6%  Pflegevers.-AN");
  EXPECT_EQ(v().KinderCmb.text(), "0");
  EXPECT_FALSE(v().KinderCmb.visible());
  EXPECT_EQ(f().PVZuschlagPflicht[0], 1);
  EXPECT_EQ(f().PVElterneigenschaft, 0);
  EXPECT_EQ(geaendert(), 1);

  // Back to a parent with no child under 25: 0 without a plus sign.
  v().PVP.setValue(0);
  EXPECT_EQ(f().PVKinderKennung, 1);
  EXPECT_EQ(v().PVP.caption(), "0%  Pflegevers.-AN");
  EXPECT_TRUE(v().KinderCmb.visible());

}

TEST_F(Eingaben, Pflege2023ErstesUndZweitesHalbjahr) {
  // In June 2023 the children box is hidden and the 0,35 surcharge applies to parents too.
  zeitraum(2023, 6);
  EXPECT_FALSE(v().KinderCmb.visible());
  EXPECT_FLOAT_EQ(f().PVZuschlagSatz, 0.35f);
  EXPECT_EQ(f().PVKinderKennung, 1);
  EXPECT_EQ(v().PVP.caption(), "+0.35% Pflegevers.-Zuschlag-AN");  // the year choice runs the children box
  monat(5);
  // The caption depends on the handler that wrote it last: the month handler leaves out
  // "Zuschlag", and the tick writes two spaces.
  EXPECT_EQ(v().PVP.caption(), "+0.35% Pflegevers.-AN");
  v().PVP.setValue(1);
  EXPECT_EQ(v().PVP.caption(), "+0.35%  Pflegevers.-AN");
  EXPECT_EQ(f().PVKinderKennung, 0);
  v().PVP.setValue(0);
  EXPECT_EQ(f().PVKinderKennung, 1);
  v().KinderCmb.setText("2");
  EXPECT_EQ(v().PVP.caption(), "+0.35% Pflegevers.-Zuschlag-AN");

  // From July the children typed earlier count: "2" gives code 3 and −0,25.
  monat(7);
  EXPECT_TRUE(v().KinderCmb.visible());
  EXPECT_EQ(f().PVKinderKennung, 3);
  EXPECT_FLOAT_EQ(f().PVZuschlagSatz, -0.25f);
  EXPECT_EQ(v().PVP.caption(), "-0,25% Pflegevers.-AN");
  v().PVP.setValue(1);
  // Still ticked: in August the box hides again and the childless 0,6 applies.
  monat(8);
  EXPECT_FALSE(v().KinderCmb.visible());
  EXPECT_EQ(v().PVP.caption(), "+0,6% Pflegevers.-AN");
}

TEST_F(Eingaben, NachDemStartGiltEinElternteilOhneZuschlag) {
  // March 2026, childless box unticked: a parent without children under 25.
  EXPECT_EQ(f().PVElterneigenschaft, 1);
  EXPECT_EQ(f().PVKinderKennung, 1);
  EXPECT_FLOAT_EQ(f().PVZuschlagSatz, 0);
  // Ceiling 5812,50, care 3,6 % shared equally, add-on 0.
  erwarteSchaetzung(v(), {"424,31", "848,62", "104,63", "209,26"});
}

TEST_F(Eingaben, PflegeZuschlagVor2023NachJahr) {
  // Before 2023 the surcharge is set by year: 0,25 in 2021, 0,35 in 2022; the caption carries the
  // & accelerator.
  jahr(2021);
  EXPECT_FLOAT_EQ(f().PVZuschlagAN, 0.25f);
  EXPECT_EQ(v().PVP.caption(), "PV-&Zuschlag 0,25% (kinderlos)");
  EXPECT_FALSE(v().KinderCmb.visible());
  jahr(2022);
  EXPECT_FLOAT_EQ(f().PVZuschlagAN, 0.35f);
  EXPECT_EQ(v().PVP.caption(), "PV-&Zuschlag 0,35% (kinderlos)");
}

// --- Tax class, factor, allowances ------------------------------------------------------------

TEST_F(Eingaben, SteuerklasseGetippt) {
  v().Combo2.setListIndex(4);
  // Class 5 sets the allowances to 0 and locks their box at entry 0.
  v().Combo1.setText("5");
  EXPECT_EQ(f().SteuerklasseEingabe, 5);
  EXPECT_EQ(v().Combo2.listIndex(), 0);
  EXPECT_FALSE(v().Combo2.enabled());
  EXPECT_FLOAT_EQ(f().Kinderfreibetraege, 0);
  EXPECT_EQ(geaendert(), 1);

  // Class 6 turns off main employment and the engine's Gleitzone switch; class 3 turns both on.
  v().Combo1.setText("6");
  EXPECT_TRUE(v().Combo2.enabled());
  EXPECT_EQ(f().Hauptbeschaeftigung, 0);
  EXPECT_EQ(u.engine.GleitzoneAnwenden, 0);
  v().Combo1.setText("3");
  EXPECT_EQ(f().Hauptbeschaeftigung, 1);
  EXPECT_EQ(u.engine.GleitzoneAnwenden, 1);
  // Empty becomes "0", which leaving the box accepts without a message.
  v().Combo1.setText("");
  EXPECT_EQ(v().Combo1.text(), "0");
  EXPECT_EQ(f().SteuerklasseEingabe, 0);
  v().Combo1_LostFocus();
  EXPECT_TRUE(meldungen().empty());
}

TEST_F(Eingaben, SteuerklasseUeber6WirdBeimVerlassenAbgelehnt) {
  v().Combo1.setText("7");
  // Typing accepts 7; only leaving the box checks the upper limit.
  EXPECT_EQ(f().SteuerklasseEingabe, 7);
  v().Combo1_LostFocus();
  ASSERT_EQ(meldungen().size(), 1u);
  EXPECT_EQ(meldungen()[0].text, "Es gibt keine Lohnsteuerklasse über 6!\nBitte wählen Sie eine andere Lohnsteuerklasse!");
  EXPECT_EQ(meldungen()[0].title, "Hinweis");
  EXPECT_EQ(meldungen()[0].icon, MessageIcon::Warning);
  // The refusal clears the choice and asks for the focus back on the class box.
  EXPECT_EQ(v().Combo1.listIndex(), -1);
  EXPECT_LT(f().SteuerklasseEingabe, 7);
  EXPECT_EQ(v().Fokuswunsch, &v().Combo1);
}

TEST_F(Eingaben, SteuerklasseAusDerListeUndFaktor) {
  // A choice from the list does not set the change flag, unlike typing.
  v().Combo1.setListIndex(3);  // class 4, from 2010 with the factor procedure
  EXPECT_EQ(f().SteuerklasseEingabe, 4);
  EXPECT_TRUE(v().FaktorTxt.enabled());
  EXPECT_EQ(geaendert(), 0);

  struct Fall {
    const char* name;
    const char* eingabe;
    const char* nachVerlassen;
    double faktor;
    bool meldung;
  };
  // Leaving the box formats the factor with three decimals. Empty or text becomes 1; above 1 is
  // refused with a message, set to 1,000 and the focus asked back.
  const Fall faelle[] = {
      {"dreiviertel", "0,75", "0,750", 0.75, false},
      {"einsWirdEinsKommaNull", "1", "1,000", 1.0, false},
      {"leerWirdEins", "", "1,000", 1.0, false},
      {"textWirdEins", "abc", "1,000", 1.0, false},
      {"ueberEinsAbgelehnt", "1,001", "1,000", 1.0, true},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    // Each case starts from "0,5", so its text is a change.
    v().FaktorTxt.setText("0,5");
    vergessen();
    v().FaktorTxt.setText(c.eingabe);
    EXPECT_EQ(geaendert(), 1);
    v().FaktorTxt_LostFocus();
    EXPECT_EQ(v().FaktorTxt.text(), c.nachVerlassen);
    EXPECT_DOUBLE_EQ(f().StFaktor, c.faktor);
    if (c.meldung) {
      ASSERT_EQ(meldungen().size(), 1u);
      EXPECT_EQ(meldungen()[0].text, "Faktor kann nicht größer als 1 sein! Bitte korrekt eingeben!");
      EXPECT_EQ(meldungen()[0].title, "Korrektur wird verlangt!");
      EXPECT_EQ(meldungen()[0].icon, MessageIcon::Critical);
      EXPECT_EQ(v().Fokuswunsch, &v().FaktorTxt);
    } else {
      EXPECT_TRUE(meldungen().empty());
    }
  }

  v().FaktorTxt.setText("0,8");
  // Leaving class 4 disables the factor and resets it to 1.
  v().Combo1.setListIndex(2);  // any other class resets the factor
  EXPECT_FALSE(v().FaktorTxt.enabled());
  EXPECT_EQ(v().FaktorTxt.text(), "1,000");
  EXPECT_DOUBLE_EQ(f().StFaktor, 1.0);

  // Before 2010 there is no factor procedure: the box is left as it is.
  jahr(2009);
  v().Combo1.setListIndex(3);
  v().FaktorTxt.setText("0,9");
  v().Combo1.setListIndex(0);
  EXPECT_EQ(v().FaktorTxt.text(), "0,9");
}

TEST_F(Eingaben, KinderfreibetraegeUndKinderlos) {
  v().PVP.setValue(1);
  vergessen();
  // Entry 3 gives 1,5 allowances; with children the childless tick is cleared and locked.
  v().Combo2.setListIndex(3);
  EXPECT_FLOAT_EQ(f().Kinderfreibetraege, 1.5f);
  EXPECT_EQ(v().PVP.value(), 0);
  EXPECT_FALSE(v().PVP.enabled());
  // Back at 0 the tick is available again.
  v().Combo2.setText("0");
  EXPECT_FLOAT_EQ(f().Kinderfreibetraege, 0);
  EXPECT_TRUE(v().PVP.enabled());
  // A typed count that is no list entry gives no allowances, never a negative count.
  v().Combo2.setText("9");
  EXPECT_FLOAT_EQ(f().Kinderfreibetraege, 0);
  v().Combo2.setText("");
  // Empty becomes "0"; typing sets the flag, where list choices do not.
  EXPECT_EQ(v().Combo2.text(), "0");
  EXPECT_EQ(geaendert(), 1);
}

// --- Pension route, flat-tax rate, benefit in kind, other deductions -----------------------------

TEST_F(Eingaben, BestehendeBAVPauschsteuerSachbezugUndAbzuege) {
  // Entry 0 shows Check2 and entry 2 hides it; the route number is the entry.
  v().Combo3.setListIndex(0);
  EXPECT_TRUE(v().Check2.visible());
  EXPECT_EQ(f().BAValtWeg, 0);
  v().Combo3.setListIndex(2);
  EXPECT_FALSE(v().Check2.visible());
  EXPECT_EQ(f().BAValtWeg, 2);
  EXPECT_EQ(geaendert(), 0);
  // Unknown text restores the prompt, sets the route to −1 and sets the flag.
  v().Combo3.setText("irgendwas");
  EXPECT_EQ(v().Combo3.text(), "bestehende BAV auswählen");
  EXPECT_EQ(f().BAValtWeg, -1);
  EXPECT_EQ(geaendert(), 1);

  v().PZuCmb[1].setListIndex(2);
  // Entry 2 gives code 2 and 0,25 for the second surcharge; the first keeps 0,15.
  EXPECT_EQ(f().ZuschlagPauschSatz[1], 2);
  EXPECT_FLOAT_EQ(f().ZuschlagPauschalSatz[1], 0.25f);
  EXPECT_FLOAT_EQ(f().ZuschlagPauschalSatz[0], 0.15f);

  v().GeldWerterV.setText("250,5");
  EXPECT_FLOAT_EQ(f().GeldwerterVorteilEingabe, 250.5f);
  v().GeldWerterV.setText("");
  EXPECT_EQ(v().GeldWerterV.text(), "0");
  EXPECT_FLOAT_EQ(f().GeldwerterVorteilEingabe, 0);

  v().SonstAbzug.setText("-12,5");
  // The raw value is scaled by 10000: −12,5 is −125000.
  EXPECT_EQ(f().SonstigeBeAbzuege, Currency::fromRaw(-125000));
  vergessen();
  v().SonstAbzug.setText("-");  // a minus alone is a deduction being typed
  EXPECT_EQ(f().SonstigeBeAbzuege, Currency::fromRaw(-125000));
  EXPECT_EQ(geaendert(), 0);
}

// --- Occupational status ------------------------------------------------------------------------

TEST_F(Eingaben, GesellschafterGeschaeftsfuehrerOhneSozialversicherung) {
  v().KVPlusCmb.setText("1,7");
  // Entry 1 turns off every social insurance rate and hides the care controls. It also moves the
  // 1,7 add-on aside into KVZusatzGemerkt and ticks manual and private amounts with zero free
  // amounts.
  v().StatusCash.setListIndex(1);
  EXPECT_EQ(f().Beschaeftigtenstatus[0], 1);
  EXPECT_EQ(r().BesondereTabelle, 1);
  EXPECT_EQ(u.engine.GleitzoneAnwenden, 1);
  EXPECT_EQ(u.engine.MinijobSchalter1, 1);
  EXPECT_FLOAT_EQ(f().KVAllgSatzFenster, 0);
  EXPECT_FLOAT_EQ(r().RVSatz, 0);
  EXPECT_FLOAT_EQ(r().AVSatz, 0);
  EXPECT_FLOAT_EQ(r().PVSatz, 0);
  EXPECT_FALSE(v().PVP.visible());
  EXPECT_FALSE(v().KinderCmb.visible());
  EXPECT_FLOAT_EQ(f().KVZusatzGemerkt, 1.7f);
  EXPECT_FLOAT_EQ(f().KVZusatzbeitrag, 0);
  EXPECT_FLOAT_EQ(f().KVZusatzbeitragAktuell, 0);
  EXPECT_EQ(v().KVPlusCmb.text(), "0");
  EXPECT_EQ(v().Check4.value(), 1);
  EXPECT_EQ(v().privatchk.value(), 1);
  EXPECT_FLOAT_EQ(r().FreiKVBeitrag, 0);
  EXPECT_FLOAT_EQ(r().ErstattungPflege, 0);
  EXPECT_EQ(geaendert(), 1);

  // Back to an employee: the rate put aside returns, the care rate of the year too.
  v().StatusCash.setListIndex(0);
  EXPECT_FLOAT_EQ(f().KVZusatzbeitrag, 1.7f);
  EXPECT_FLOAT_EQ(f().KVZusatzbeitragAktuell, 1.7f);
  EXPECT_EQ(v().KVPlusCmb.text(), "1,7");
  EXPECT_EQ(r().BesondereTabelle, 0);
  EXPECT_FLOAT_EQ(f().KVAllgSatzFenster, 14.6f);
  EXPECT_FLOAT_EQ(r().PVSatz, 3.6f);  // 2026
  EXPECT_TRUE(v().PVP.visible());
  EXPECT_TRUE(v().KinderCmb.visible());
  EXPECT_EQ(v().Check4.value(), 0);
  EXPECT_EQ(v().privatchk.value(), 0);
}

TEST_F(Eingaben, AuszubildendeBehaltenDenGetipptenZusatzbeitrag) {
  v().KVPlusCmb.setText("2,9");
  // Entry 2 keeps the typed add-on and clears main employment and the wage status marker.
  v().StatusCash.setListIndex(2);
  EXPECT_EQ(f().Hauptbeschaeftigung, 0);
  EXPECT_EQ(f().SVStatusLohn, 0);
  EXPECT_FLOAT_EQ(f().KVZusatzbeitrag, 2.9f);
  v().StatusCash.setListIndex(0);
  EXPECT_FLOAT_EQ(f().KVZusatzbeitrag, 2.9f);
  EXPECT_EQ(f().Hauptbeschaeftigung, 1);
  // Before July 2023 the children box stays hidden whatever the status.
  jahr(2020);
  v().StatusCash.setListIndex(2);
  EXPECT_FALSE(v().KinderCmb.visible());
  EXPECT_TRUE(v().PVP.visible());
}

TEST_F(Eingaben, StatusAusserhalbDerListeWirdAbgelehnt) {
  v().StatusCash.setListIndex(2);
  // Text that is no entry is refused with a message and falls back to entry 0.
  v().StatusCash.setText("Beamter");
  ASSERT_EQ(meldungen().size(), 1u);
  EXPECT_EQ(meldungen()[0].text, "Änderung nicht zulässig!");
  EXPECT_EQ(v().StatusCash.listIndex(), 0);
  EXPECT_EQ(f().Beschaeftigtenstatus[0], 0);
}

// --- Region and federal state --------------------------------------------------------------------

TEST_F(Eingaben, KirchensteuerUndKammerNachLand) {
  // These defaults are applied only to the states in the table with a chamber rate; the others get
  // 0 for rate, start and maximum.
  u.z.einstellungen.KammerbeitragVorgabe = {0.15f, 1000};
  u.z.einstellungen.KammerbeitragMaxVorgabe = 20;
  struct Fall {
    const char* name;
    int jahr;
    int region;
    int land;
    float kappung;
    float satz;
    float pauschal;
    float mindest;
    double mindestAlt;
    float kammer;
    int sachsen;
  };
  // Each row is year, region (0 West, 1 East), the state's index in that region's list, and the
  // expected church tax and chamber values.
  const Fall faelle[] = {
      {"bw2010", 2010, 0, 0, 3.5f, 8, 6.5f, 0.30f, 0, 0, 1},
      {"bw2011", 2011, 0, 0, 3.5f, 8, 6.0f, 0.30f, 0, 0, 1},
      {"bw2018", 2018, 0, 0, 3.5f, 8, 5.5f, 0.30f, 0, 0, 1},
      {"bayern", 2025, 0, 1, 0, 8, 7, 0, 0, 0, 1},
      {"bremenMitKammer", 2025, 0, 3, 3, 9, 7, 0, 0, 0.15f, 1},
      {"hessen", 2025, 0, 5, 4, 9, 7, 0.15f, 0, 0, 1},
      {"saarlandMitKammer", 2025, 0, 9, 4, 9, 7, 0, 0, 0.15f, 1},
      {"schleswigHolstein", 2025, 0, 10, 3.5f, 9, 6, 0.30f, 0.3, 0, 1},
      {"berlinOst", 2025, 1, 0, 3, 9, 5, 0, 0, 0, 1},
      {"mecklenburg", 2025, 1, 2, 0, 9, 5, 0.30f, 0, 0, 1},
      {"sachsen", 2025, 1, 3, 3.5f, 9, 5, 0.30f, 0, 0, 2},
      {"thueringen", 2025, 1, 5, 3.5f, 9, 5, 0.30f, 0, 0, 1},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    jahr(c.jahr);
    v().Landgruppe.select(c.region);
    // Another state first, so choosing the wanted one is a change; vergessen then leaves only this
    // choice's flag.
    v().Kombi1.setListIndex(c.land == 0 ? 1 : 0);
    vergessen();
    v().Kombi1.setListIndex(c.land);
    EXPECT_EQ(f().BundeslandIndex, c.land);
    EXPECT_EQ(f().BundeslandWahl, c.land);
    EXPECT_FLOAT_EQ(r().KappungSatz, c.kappung);
    EXPECT_FLOAT_EQ(f().KirchensteuerSatz, c.satz);
    EXPECT_FLOAT_EQ(f().KirchensteuersatzPauschal, c.pauschal);
    EXPECT_FLOAT_EQ(f().KirchensteuersatzPauschalLand, c.pauschal);
    EXPECT_FLOAT_EQ(r().Mindestkirchensteuer, c.mindest);
    EXPECT_DOUBLE_EQ(f().MindestkirchensteuerAlt, c.mindestAlt);
    EXPECT_FLOAT_EQ(r().KammerbeitragSatz, c.kammer);
    EXPECT_FLOAT_EQ(r().KammerbeitragAb, c.kammer > 0 ? 1000 : 0);
    EXPECT_FLOAT_EQ(r().KammerbeitragMax, c.kammer > 0 ? 20 : 0);
    EXPECT_EQ(f().PVZuschlagPflicht[1], c.sachsen);
    EXPECT_EQ(geaendert(), 1);
    // The state's index is written to the settings file at once.
    EXPECT_EQ(ini("Starteinstellungen", "Land"), std::to_string(c.land));
  }
}

TEST_F(Eingaben, WechselInDieNeuenLaender) {
  // Entry 10 of the 11-entry West list.
  v().Kombi1.setListIndex(10);  // Schleswig-Holstein
  v().Landgruppe.select(1);
  EXPECT_EQ(f().Neuland, 1);
  EXPECT_EQ(f().LandgruppeWahl, 1);
  // The East list has 6 entries; the chosen state moves to the last one, Thüringen (5), and both
  // keys are written.
  EXPECT_EQ(v().Kombi1.listCount(), 6);
  EXPECT_EQ(v().Kombi1.text(), "Thüringen");
  EXPECT_EQ(f().BundeslandIndex, 5);
  EXPECT_EQ(ini("Starteinstellungen", "Neuland"), "1");
  EXPECT_EQ(ini("Starteinstellungen", "Land"), "5");
  // Berlin in the new states' list uses the West health ceiling (2026: 5812,50).
  v().Kombi1.setListIndex(0);
  EXPECT_FLOAT_EQ(r().BBGKranken, 5812.5f);
  // Back to West: 11 entries, starting at Baden-Württemberg, and Neuland written as 0.
  v().Landgruppe.select(0);
  EXPECT_EQ(v().Kombi1.listCount(), 11);
  EXPECT_EQ(v().Kombi1.text(), "Baden-Württemberg");
  EXPECT_EQ(ini("Starteinstellungen", "Neuland"), "0");
}

// --- Personal data --------------------------------------------------------------------------------

TEST_F(Eingaben, PersonendatenUndDatenGeaendert) {
  struct Fall {
    const char* name;
    TextBox Verdienst::*feld;
    std::string fall::FallZustand::*ziel;
    bool setztGeaendert;
  };
  // Name, first name and birth date mark the file name for renewal without setting the flag; entry
  // date and staff number set the flag and leave the marker at 0.
  const Fall faelle[] = {
      {"name", &Verdienst::KundenName, &fall::FallZustand::ANName, false},
      {"vorname", &Verdienst::KundenVorname, &fall::FallZustand::ANVorname, false},
      {"geburtsdatum", &Verdienst::Geburtsdatum, &fall::FallZustand::KundeGeburtsdatum, false},
      {"eintritt", &Verdienst::EintrittsDatum, &fall::FallZustand::ANEintritt, true},
      {"personalnummer", &Verdienst::PNrTxT, &fall::FallZustand::ANPersNr, true},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    vergessen();
    u.z.programm.DateiNameNeu = 0;
    (v().*c.feld).setText("Müller 15.06.1985");
    EXPECT_EQ(f().*c.ziel, "Müller 15.06.1985");
    EXPECT_EQ(geaendert(), c.setztGeaendert ? 1 : 0);
    EXPECT_EQ(u.z.programm.DateiNameNeu, c.setztGeaendert ? 0 : 1);
  }
  v().SexCmb.setText("Frau");
  // Typed text is stored as text, with index 0.
  EXPECT_EQ(f().AnredeIndex, 0);
  EXPECT_EQ(f().AnredeText, "Frau");
  v().SexCmb.setListIndex(1);
  EXPECT_EQ(f().AnredeIndex, 1);
  EXPECT_EQ(f().AnredeText, "Frau");  // a choice from the list takes only the index
}

TEST_F(Eingaben, NameUeber80ZeichenWirdNurGewarnt) {
  // Exactly 80 characters gives no warning.
  v().KundenName.setText(std::string(80, 'a'));
  v().KundenName_KeyDown();
  EXPECT_TRUE(meldungen().empty());
  v().KundenName.setText(std::string(80, 'a') + "ü");
  v().KundenName_KeyDown();
  ASSERT_EQ(meldungen().size(), 1u);
  EXPECT_EQ(meldungen()[0].text, "Text wird zu lang, bitte 80 Zeichen nicht überschreiten!");
  // The warning does not cut the text; the name keeps all of it.
  EXPECT_EQ(f().ANName, std::string(80, 'a') + "ü");
}

TEST_F(Eingaben, TastenfilterUndHinweise) {
  struct Fall {
    const char* name;
    const Control* feld;
    bool gefiltert;
    const char* auch;
  };
  // gefiltert says whether the key filter applies; auchErlaubt lists the characters allowed beyond
  // its base set.
  const Fall faelle[] = {
      {"steuerklasseNurZiffern", &v().Combo1, true, ""},
      {"kinderfreibetraegeKomma", &v().Combo2, true, ","},
      {"sachbezugKomma", &v().GeldWerterV, true, ","},
      {"faktorDezimaltrenner", &v().FaktorTxt, true, ","},
      {"abzuegeKommaUndMinus", &v().SonstAbzug, true, ",-"},
      {"privatGesamtKommaUndPunkt", &v().GesamtPKPV, true, ",."},
      {"kvBetragKomma", &v().FreiBeitrag, true, ","},
      {"bruttoKomma", &v().BruVer, true, ","},
      {"zusatzbeitragFrei", &v().KVPlusCmb, false, ""},
      {"kinderFrei", &v().KinderCmb, false, ""},
      {"nameFrei", &v().KundenName, false, ""},
      {"pauschsatzFrei", &v().PZuCmb[0], false, ""},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    const Verdienst::Tastenregel regel = v().Tastenfilter(*c.feld);
    EXPECT_EQ(regel.gefiltert, c.gefiltert);
    EXPECT_EQ(regel.auchErlaubt, c.auch);
  }

  v().KVPlusCmb.mouseMove();
  EXPECT_EQ(v().lblStatus.caption(), "Zusatzbeitragssatz des AN in der GKV. Nicht in der Liste? Eintippen!");
  v().Frame3D1.mouseMove();
  EXPECT_EQ(v().lblStatus.caption(), "");
  v().PVP.mouseMove();
  // The care tick's hint depends on whether it is ticked.
  EXPECT_EQ(v().lblStatus.caption(), "PV-Abschlag nach Elterneigenschaft und 0 Kindern unter 25 Jahren!");
  v().PVP.setValue(1);
  v().PVP.mouseMove();
  EXPECT_EQ(v().lblStatus.caption(), "Häkchen = PV-Zuschlag von 0,6% für Kinderlose im Alter über 23!");
  v().Check5.mouseMove();
  EXPECT_EQ(v().lblStatus.caption(),
            "Auch unterhalb der Beitragsbemessungsgrenze wird mit den eingegegeben festen Werten gerechnet!");
  v().Form_MouseMove();
  EXPECT_EQ(v().lblStatus.caption(), "");
}

// --- Window zoom -------------------------------------------------------------------------------------

TEST_F(Eingaben, VergroessertesFensterMitStufe) {
  // At 15 twips per pixel, 1080 px is 16200 twips.
  u.fakes.screen.info.heightPx = 1080;  // 16200 twips: every step fits
  // Choosing a step stores it and ticks it, but the size changes only once the enlarged-window
  // switch is on.
  v().mnuVergr[2].click();
  EXPECT_EQ(u.z.einstellungen.FensterMass, 2);
  EXPECT_TRUE(v().mnuVergr[2].checked());
  EXPECT_FALSE(v().mnuVergr[1].checked());
  EXPECT_EQ(ini("Check", "Mass"), "2");
  EXPECT_DOUBLE_EQ(v().Fensterfaktor, 1.0);  // the switch is still off
  EXPECT_EQ(v().Height, kFensterHoehe);

  v().mnuFenster.click();
  EXPECT_TRUE(v().mnuFenster.checked());
  EXPECT_EQ(u.z.einstellungen.FensterGross, -1);
  EXPECT_EQ(ini("Check", "gross"), "-1");
  // Step 2 scales by 1,75 and widens the combo boxes and date boxes.
  EXPECT_DOUBLE_EQ(v().Fensterfaktor, 1.75);
  EXPECT_TRUE(v().ActiveResize1);
  EXPECT_EQ(v().PZuCmbBreite[0], 640);
  EXPECT_EQ(v().PZuCmbBreite[1], 640);
  EXPECT_EQ(v().EintrittsDatumMass.Breite, 3600);
  EXPECT_EQ(v().GeburtsdatumMass.Beschriftungsbreite, 1500);
  EXPECT_EQ(v().GeburtsdatumMass.Schriftgrad, 12);
  EXPECT_GT(v().Height, kFensterHoehe);
  EXPECT_LE(v().Height, 16200);
  EXPECT_TRUE(meldungen().empty());

  // Off again: base size and small date boxes; the resize control stays on.
  v().mnuFenster.click();
  EXPECT_EQ(u.z.einstellungen.FensterGross, 0);
  EXPECT_EQ(ini("Check", "gross"), "0");
  EXPECT_DOUBLE_EQ(v().Fensterfaktor, 1.0);
  EXPECT_EQ(v().Height, kFensterHoehe);
  EXPECT_EQ(v().Width, kFensterBreite);
  EXPECT_EQ(v().EintrittsDatumMass.Breite, 2400);
  EXPECT_EQ(v().EintrittsDatumMass.Beschriftungsbreite, 1005);
  EXPECT_EQ(v().EintrittsDatumMass.Schriftgrad, 8);
  EXPECT_TRUE(v().ActiveResize1);
}

// Shown once when a step would make the window taller than the screen.
const char* const kZuHoch =
    "Die Höhe des Fensters würde die Displayhöhe überschreiten, daher ist die Vergrößerung nicht sinnvoll und wird "
    "nicht ausgeführt! Bitte andere Zoomstufe auswählen!";

TEST_F(Eingaben, ZuHoheStufeWirdZweimalGesenkt) {
  // Steps 2 and 1 are too tall; the step falls to 0, with factor 1,25, after a single message, and
  // step 0 is saved.
  u.fakes.screen.info.heightPx = 800;  // 12000 twips: only 5/4 fits
  v().mnuVergr[2].click();
  v().mnuFenster.click();
  ASSERT_EQ(meldungen().size(), 1u);
  EXPECT_EQ(meldungen()[0].text, kZuHoch);
  EXPECT_EQ(u.z.einstellungen.FensterMass, 0);
  EXPECT_TRUE(v().mnuVergr[0].checked());
  EXPECT_FALSE(v().mnuVergr[2].checked());
  EXPECT_EQ(ini("Check", "Mass"), "0");
  EXPECT_TRUE(v().mnuFenster.checked());
  EXPECT_DOUBLE_EQ(v().Fensterfaktor, 1.25);
  EXPECT_LE(v().Height, 12000);
}

TEST_F(Eingaben, BildschirmFuerKeineStufeHochGenug) {
  // 1,25 × 8175 ≈ 10219 twips, more than 9000, so the switch stays off and the factor stays 1.
  u.fakes.screen.info.heightPx = 600;  // 9000 twips: not even 5/4 x 8175
  v().mnuVergr[0].click();
  v().mnuFenster.click();
  ASSERT_EQ(meldungen().size(), 1u);
  EXPECT_EQ(meldungen()[0].text, kZuHoch);
  EXPECT_EQ(u.z.einstellungen.FensterMass, 0);
  EXPECT_FALSE(v().mnuFenster.checked());
  EXPECT_EQ(u.z.einstellungen.FensterGross, 0);
  EXPECT_EQ(ini("Check", "gross"), "0");
  EXPECT_DOUBLE_EQ(v().Fensterfaktor, 1.0);
  EXPECT_EQ(v().Height, kFensterHoehe);
}

}  // namespace
}  // namespace mv::mainwindow
