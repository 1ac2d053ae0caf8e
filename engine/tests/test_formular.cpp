// The engine form's input handlers: when they run, what they set, and the
// edge cases of the year, month, class, health and care inputs, the tax
// mode, the class-IV factor box and the direct entries.
#include <gtest/gtest.h>

#include <string>

#include "engine/lohn_formular.h"
#include "engine/tests/formular_fall.h"

namespace mv::engine {
namespace {

using testfall::FormularFall;

// t must stay declared first: form and f are bound to its members when the fixture is built, and
// members initialise in declaration order.
class Formular : public ::testing::Test {
 protected:
  FormularFall t;
  LohnFormular& form = t.form;
  LohnFall& f = t.f();
};

// --- When handlers run -------------------------------------------------------------

TEST_F(Formular, WritingTheValueAControlHoldsRunsNothing) {
  // Year buttons are indexed from 1992, so select(2024 - 1992) writes the year already set.
  // Writing a value a control already holds must trigger no run, no change of the gross and no
  // message.
  t.Zeitraum(2024, 3);
  form.GeldEingabe.setValue(2500);
  form.PfgEingabe.setValue(40);
  const auto laeufe = t.laeufe();
  const double brutto = f.BruttoMonat;
  form.GeldEingabe.setValue(2500);
  form.PfgEingabe.setValue(40);
  form.HBildlauf1.setValue(form.HBildlauf1.value());
  form.Monatsgeber.setValue(3);
  form.Option3D1.select(2024 - 1992);
  form.Faktorverf.setText(form.Faktorverf.text());
  form.PVP.setValue(form.PVP.value());
  form.PflegeKinderCmb.setText(form.PflegeKinderCmb.text());
  form.KVPLUSCmb.setText(form.KVPLUSCmb.text());
  form.VorPausch.select(form.VorPausch.selected());
  form.Steuerklasse.select(form.Steuerklasse.selected());
  form.Kinder.select(form.Kinder.selected());
  form.Kindgeldwahl.setValue(form.Kindgeldwahl.value());
  EXPECT_EQ(t.laeufe(), laeufe);
  EXPECT_EQ(f.BruttoMonat, brutto);
  EXPECT_TRUE(t.dialoge.messages.empty());
}

TEST_F(Formular, GrossChangeDropsADirectEntryAboveTheBarsAndRunsOnce) {
  t.Zeitraum(2026, 1);
  form.PfgEingabe.setValue(46);
  // The direct entry sits above what the bars can show.
  f.BruttoMonat = 35000;  // typed in directly
  const auto laeufe = t.laeufe();
  // Moving the bar drops the direct entry. 2000 plus 46 cents gives 2000.46, which is Currency raw
  // 20004600 at four decimals, and the run happens exactly once.
  form.GeldEingabe.setValue(2000);
  EXPECT_EQ(t.laeufe(), laeufe + 1);
  EXPECT_EQ(t.lohn.lauf().Monatsbrutto, Currency::fromRaw(20004600));
  EXPECT_DOUBLE_EQ(f.BruttoMonat, 2000.46);
  EXPECT_EQ(t.lohn.ergebnis().ErgebnisBrutto.Text, "2.000,46  €");
  EXPECT_EQ(f.DatenGeaendert, 1);
}

TEST_F(Formular, DraggingTheThumbComputesWithTheDirectEntryThenFollowsTheBars) {
  t.Zeitraum(2026, 1);
  f.BruttoMonat = 35000;
  // While the thumb is dragged the run still uses the direct entry of 35000, yet BruttoMonat
  // already follows the bar.
  form.GeldEingabe.scroll(2100);
  EXPECT_EQ(t.lohn.lauf().Monatsbrutto, Currency::fromWhole(35000));
  EXPECT_DOUBLE_EQ(f.BruttoMonat, 2100.0);
}

// --- Health and care inputs ----------------------------------------------------------

TEST_F(Formular, HealthRateFollowsTheLawOfThePeriod) {
  struct Fall {
    const char* name;
    int jahr;
    int balken;
    float kvSatz;
    int balkenDanach;
    bool frei;
    const char* anzeige;
  };
  // Before 2009 the bar is free and sets the rate directly, so 139 gives 13.9. From 2009 it is
  // disabled and forced to the year's rate: 140 in 2010, 146 in 2012 and 2016. The "+0,9%" suffix
  // appears in the 2008, 2010 and 2012 rows only.
  const Fall faelle[] = {
      {"before2009TheBarIsFree", 2008, 139, 13.9f, 139, true, "13,9%+0,9%"},
      {"before2005NoSpecialContribution", 2004, 139, 13.9f, 139, true, "13,9%"},
      {"2010HasTheLoweredRate", 2010, 155, 14.0f, 140, false, "14,0%+0,9%"},
      {"2012IsForcedTo14_6", 2012, 155, 14.6f, 146, false, "14,6%+0,9%"},
      {"from2015NoSpecialContribution", 2016, 155, 14.6f, 146, false, "14,6%"},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    FormularFall neu;
    neu.Zeitraum(c.jahr, 1);
    neu.form.HBildlauf1.setValue(c.balken);
    EXPECT_EQ(neu.f().KVSatz, c.kvSatz);
    EXPECT_EQ(neu.form.HBildlauf1.value(), c.balkenDanach);
    EXPECT_EQ(neu.form.HBildlauf1.enabled(), c.frei);
    EXPECT_EQ(neu.form.SatzKrankK.caption(), c.anzeige);
  }
}

TEST_F(Formular, AddOnRateAboveSixIsRefusedWithItsMessageEvenWithWarningsOff) {
  struct Fall {
    const char* name;
    const char* text;
    const char* textDanach;
    float satz;
    std::size_t meldungen;
  };
  const Fall faelle[] = {
      {"aboveSixRefused", "6,5", "0", 0.0f, 1},
      {"sixAccepted", "6", "6", 6.0f, 0},
      {"commaDecimal", "1,7", "1,7", 1.7f, 0},
      {"lettersBecomeZeroSilently", "abc", "0", 0.0f, 0},
      {"emptyBecomesZero", "", "0", 0.0f, 0},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    FormularFall neu;
    neu.Zeitraum(2024, 1);
    neu.f().OhneWarnungen = -1;
    // Setting "2" first makes every row a real change of the text.
    neu.form.KVPLUSCmb.setText("2");
    neu.form.KVPLUSCmb.setText(c.text);
    // Above 6 the box is reset to "0" with a message, even with warnings off. Letters and empty
    // text become 0 without one.
    EXPECT_EQ(neu.form.KVPLUSCmb.text(), c.textDanach);
    EXPECT_EQ(neu.f().KVZusatzSatz, c.satz);
    ASSERT_EQ(neu.dialoge.messages.size(), c.meldungen);
    if (c.meldungen > 0) {
      EXPECT_EQ(neu.dialoge.messages[0].text, "Zusatzbeitrag über 6% wird nicht akzeptiert!");
    }
  }
}

TEST_F(Formular, RightClickOnTheTableSwitchesAllInsuranceOffAndALeftClickBack) {
  t.Zeitraum(2020, 1);
  form.GeldEingabe.setValue(3000);
  ASSERT_GT(t.lohn.lauf().RentenbeitragAN, 0);

  // A right click on VorPausch index 0 sets SVAbgeschaltet to 2, zeroes the health rate and bar,
  // marks the case private and hides the care and add-on inputs.
  form.VorPausch_MouseDown(0, kRechteMaustaste);
  EXPECT_EQ(t.m().SVAbgeschaltet, 2);
  EXPECT_EQ(f.KVSatz, 0.0f);
  EXPECT_EQ(f.SVPflicht, 0);
  EXPECT_EQ(f.PrivatVersichert, 1);
  EXPECT_EQ(form.HBildlauf1.value(), 0);
  EXPECT_FALSE(form.PVP.visible());
  EXPECT_FALSE(form.KVPLUSCmb.visible());
  EXPECT_EQ(t.lohn.lauf().RentenbeitragAN, 0);
  EXPECT_EQ(t.lohn.lauf().ArbeitslosenbeitragAN, 0);

  form.VorPausch_MouseDown(0, kLinkeMaustaste);
  EXPECT_EQ(t.m().SVAbgeschaltet, 0);
  EXPECT_EQ(f.KVSatz, 14.6f);
  EXPECT_EQ(form.HBildlauf1.value(), 146);
  EXPECT_EQ(f.PrivatVersichert, 0);
  EXPECT_TRUE(form.PVP.visible());
  EXPECT_TRUE(form.KVPLUSCmb.visible());
  // 2020: pension 18.6 % (employee 9.3 %), unemployment 2.4 % (1.2 %).
  EXPECT_DOUBLE_EQ(t.lohn.lauf().RentenbeitragAN, 279.0);
  EXPECT_DOUBLE_EQ(t.lohn.lauf().ArbeitslosenbeitragAN, 36.0);
}

TEST_F(Formular, ChildDiscountFromJuly2023AndTheChildlessSurcharge) {
  t.Zeitraum(2023, 7);
  f.DatenGeaendert = 0;
  // With two children in July 2023 the child code is 3 and the surcharge is -0.25.
  form.PflegeKinderCmb.setText("2");
  EXPECT_EQ(f.PVKinderzahl, 2);
  EXPECT_EQ(f.PVKindercode, 3);
  EXPECT_EQ(f.PVZuschlagAN, -0.25f);
  EXPECT_EQ(form.PVP.caption(), "-0,25%");
  EXPECT_EQ(form.lblStatus.caption(),
            "PV-Abschlag nach Elterneigenschaft und 2 Kindern unter 25 Jahren! -- Häkchen = kinderlos!");
  // Seven children are capped at "5", which gives -1.0.
  EXPECT_EQ(f.DatenGeaendert, 0);  // the care-children box does not mark the case changed

  form.PflegeKinderCmb.setText("7");
  EXPECT_EQ(form.PflegeKinderCmb.text(), "5");
  EXPECT_EQ(f.PVZuschlagAN, -1.0f);

  // The childless tick sets 0.6, hides the children box and zeroes the count.
  form.PVP.setValue(1);
  EXPECT_EQ(f.PVZuschlagAN, 0.6f);
  EXPECT_EQ(form.PVP.caption(), "+0,6%");
  EXPECT_FALSE(form.PflegeKinderCmb.visible());
  EXPECT_EQ(f.PVKinderzahl, 0);
}

// --- Month selection ---------------------------------------------------------------

TEST_F(Formular, MonthRulesOfSingleYears) {
  t.Zeitraum(1999, 1);
  // In 1999, March has pension rate 20.3 with the flat-tax flag 1, and April has 19.5 with 0.
  form.Monatsgeber.setValue(3);
  EXPECT_EQ(t.m().RVSatzMonat, 20.3f);
  EXPECT_EQ(f.PauschsteuerAbzugBis1999, 1);
  form.Monatsgeber.setValue(4);
  EXPECT_EQ(t.m().RVSatzMonat, 19.5f);
  EXPECT_EQ(f.PauschsteuerAbzugBis1999, 0);

  t.Zeitraum(2005, 6);
  EXPECT_EQ(t.lohn.lauf().SonderbeitragAbJuli2005, 0);
  EXPECT_EQ(form.SatzKrankK.caption().substr(form.SatzKrankK.caption().size() - 1), "%");
  EXPECT_EQ(form.SatzKrankK.caption().find("+0,9%"), std::string::npos);
  // The 2005 special contribution starts in July and adds "+0,9%" to the rate caption.
  form.Monatsgeber.setValue(7);
  EXPECT_EQ(t.lohn.lauf().SonderbeitragAbJuli2005, 1);
  EXPECT_NE(form.SatzKrankK.caption().find("%+0,9%"), std::string::npos);

  // The month goes back to 3 before Zeitraum, so the caption reads "3-2024".
  form.Monatsgeber.setValue(3);
  t.Zeitraum(2024, 3);
  EXPECT_EQ(form.Monat.caption(), "3-2024");
  EXPECT_EQ(t.m().MonatText, "3-2024");
}

TEST_F(Formular, HealthRatesOf2009ForTheGeneralAndTheReducedRate) {
  t.Zeitraum(2009, 6);
  EXPECT_EQ(f.KVSatz, 14.6f);
  // In 2009 the general rate drops from 14.6 to 14.0 in July. The pensioner flags give the reduced
  // rate instead, 14.0 then 13.4, with the bar following at 134.
  form.Monatsgeber.setValue(7);
  EXPECT_EQ(f.KVSatz, 14.0f);

  FormularFall rentner;
  rentner.f().Alter64Erreicht = 1;
  rentner.f().AltersrentenBezug = 1;
  rentner.Zeitraum(2009, 6);
  EXPECT_EQ(rentner.f().KVSatz, 14.0f);
  rentner.form.Monatsgeber.setValue(7);
  EXPECT_EQ(rentner.f().KVSatz, 13.4f);
  EXPECT_EQ(rentner.form.HBildlauf1.value(), 134);
}

TEST_F(Formular, MovingIntoJuly2023BringsBackTheChildrenEnteredEarlier) {
  t.Zeitraum(2023, 7);
  form.PflegeKinderCmb.setText("2");
  // In June the children box is hidden and the old surcharge applies. Back in July the two
  // children entered earlier return with -0.25.
  form.Monatsgeber.setValue(6);
  EXPECT_FALSE(form.PflegeKinderCmb.visible());
  EXPECT_EQ(f.PVZuschlagAN, 0.35f);
  EXPECT_EQ(form.PVP.caption(), "+0.35%");
  form.Monatsgeber.setValue(7);
  EXPECT_TRUE(form.PflegeKinderCmb.visible());
  EXPECT_EQ(form.PflegeKinderCmb.text(), "2");
  EXPECT_EQ(f.PVZuschlagAN, -0.25f);
}

TEST_F(Formular, December2015NoteAndDecember2024Label) {
  t.Zeitraum(2015, 11);
  form.Monatsgeber.setValue(12);
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].title, "Hinweis: Kumulierende rückwirkende Lohnsteuerberechnung!");
  EXPECT_EQ(t.dialoge.messages[0].icon, MessageIcon::Information);
  EXPECT_NE(t.dialoge.messages[0].text.find("gelten daher nur für Dezember 2015!\r\rAbschalten dieser Meldung"),
            std::string::npos);
  // Shown once while the engine starts; every time once it is ready.
  form.Monatsgeber.setValue(11);
  form.Monatsgeber.setValue(12);
  EXPECT_EQ(t.dialoge.messages.size(), 1u);
  t.m().LohnBereit = 1;
  form.Monatsgeber.setValue(11);
  form.Monatsgeber.setValue(12);
  EXPECT_EQ(t.dialoge.messages.size(), 2u);

  FormularFall still;
  still.m().LohnBereit = 1;
  still.f().OhneWarnungen = -1;
  // With warnings off no note appears even when the engine is ready.
  still.Zeitraum(2015, 12);
  EXPECT_TRUE(still.dialoge.messages.empty());

  t.Zeitraum(2024, 11);
  EXPECT_FALSE(form.Dez24.visible());
  // Only December 2024 shows the Dez24 label.
  form.Monatsgeber.setValue(12);
  EXPECT_TRUE(form.Dez24.visible());
  EXPECT_EQ(form.Dez24.caption(), "Sonder- Rechnung!");
}

// --- Year selection ----------------------------------------------------------------

TEST_F(Formular, CrossingIntoTheEuroConvertsTheMoneyInputs) {
  t.m().UmrechnungBeiWaehrungswechsel = 1;
  t.Zeitraum(2001, 1);
  form.GeldEingabe.setValue(3911);
  form.PfgEingabe.setValue(66);
  f.SVBrutto = 195.58f;
  f.NettoBeAbzug[0] = 195.58f;
  f.EingetragenerFreibetrag = 1955.83f;
  // With conversion on, DM amounts are divided by 1.95583. 3911.66 becomes 2000.00, 195.58 becomes
  // 100, and 1955.83 becomes 1000, and the bars and pfennig bar follow.
  form.Option3D1.select(2002 - 1992);
  EXPECT_EQ(form.GeldEingabe.value(), 2000);
  EXPECT_EQ(form.PfgEingabe.value(), 0);
  EXPECT_DOUBLE_EQ(f.BruttoMonat, 2000.0);
  EXPECT_EQ(f.SVBrutto, 100.0f);
  EXPECT_EQ(f.NettoBeAbzug[0], 100.0f);
  EXPECT_EQ(f.EingetragenerFreibetrag, 1000.0f);
  EXPECT_EQ(t.lohn.ergebnis().ErgebnisBrutto.Text, "2.000,00  €");
  EXPECT_EQ(t.lohn.lauf().Monatsbrutto, Currency::fromWhole(2000));
  EXPECT_EQ(form.Bezeichnung25.caption(), "€");
  EXPECT_EQ(form.Bezeichnung24.caption(), "c");
}

TEST_F(Formular, BackIntoDMIsRefusedWhenTheGrossWouldPassTheBars) {
  t.m().UmrechnungBeiWaehrungswechsel = 1;
  t.Zeitraum(2002, 1);
  form.GeldEingabe.setValue(20000);
  f.SVBrutto = 500;
  // 20000 € × 1.95583 = 39116.60 DM, above 30000.99, so the year change is refused and nothing is
  // converted.
  form.Option3D1.select(2001 - 1992);
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].title, "Abbruch");
  EXPECT_EQ(t.dialoge.messages[0].text,
            "Werteumrechnung nicht möglich, weil der DM-Wert größer als 30.000,99 DM wird!");
  EXPECT_EQ(form.GeldEingabe.value(), 20000);
  EXPECT_EQ(f.SVBrutto, 500.0f);
  EXPECT_EQ(t.lohn.ergebnis().ErgebnisBrutto.Text, "20.000,00 DM");
  EXPECT_EQ(form.Bezeichnung25.caption(), "DM");
}

TEST_F(Formular, WithoutConversionOnlyTheCurrencyTextChanges) {
  t.Zeitraum(2001, 1);
  form.GeldEingabe.setValue(3911);
  form.PfgEingabe.setValue(66);
  f.SVBrutto = 195.58f;
  // Without UmrechnungBeiWaehrungswechsel the numbers stay as typed and only the currency sign
  // changes.
  form.Option3D1.select(2002 - 1992);
  EXPECT_EQ(form.GeldEingabe.value(), 3911);
  EXPECT_EQ(form.PfgEingabe.value(), 66);
  EXPECT_EQ(f.SVBrutto, 195.58f);
  EXPECT_EQ(t.lohn.ergebnis().ErgebnisBrutto.Text, "3.911,66  €");
}

TEST_F(Formular, Entering2005WithACompanyPensionTakesTheLawOf2005AndWarns) {
  t.Zeitraum(2004, 1);
  f.BAVWeg = 1;  // support fund
  f.SteuerFrei2Betrag = 300;
  // Entering 2005 with BAVWeg 1 sets SVFrei2Betrag, warns, and asks for tab 6 to be opened.
  form.Option3D1.select(2005 - 1992);
  // 4 % of the pension ceiling of the old states in 2005 (5200 a month).
  EXPECT_EQ(f.SVFrei2Betrag, 208.0f);
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].title, "Achtung!");
  EXPECT_EQ(t.dialoge.messages[0].text, "Bitte prüfen Sie wegen des Jahreswechsels die Einstellungen für BAV!");
  EXPECT_EQ(t.geoeffneteReiter, std::vector<int>{6});
}

TEST_F(Formular, CompanyPensionWarningIsLeftOutWhileAProfileLoadsOrWarningsAreOff) {
  for (int fall = 0; fall < 2; ++fall) {
    FormularFall neu;
    neu.f().BAVWeg = 1;
    // A loading profile (fall 0) or warnings off (fall 1) must each suppress both the warning and
    // the tab.
    if (fall == 0) neu.f().ProfilWirdGeladen = 1;
    if (fall == 1) neu.f().OhneWarnungen = -1;
    neu.Zeitraum(2020, 1);
    EXPECT_TRUE(neu.dialoge.messages.empty());
    EXPECT_TRUE(neu.geoeffneteReiter.empty());
  }
}

TEST_F(Formular, CareSurchargeOf2023ByMonthForTheChildless) {
  t.Zeitraum(2022, 1);
  // The childless tick set in 2022 carries on: 0.35 in June 2023, then 0.6 from July.
  form.PVP.setValue(1);
  t.Zeitraum(2023, 6);
  EXPECT_EQ(f.PVZuschlagAN, 0.35f);
  EXPECT_EQ(form.PVP.caption(), "+0.35%");
  t.Zeitraum(2023, 7);
  EXPECT_EQ(f.PVZuschlagAN, 0.6f);
  EXPECT_EQ(form.PVP.caption(), "+0,6%");
  EXPECT_EQ(f.PVZuschlagJahr, 1);
}

TEST_F(Formular, YearValuesBesideTheRulesYearSwitch) {
  f.InsolvenzumlageBefreit = 0;
  f.Neuland = 0;
  f.BundeslandIndex = 4;  // Hamburg
  f.KirchensteuerHebesatz = 8;
  t.Zeitraum(2018, 1);
  // § 3 Nr. 63 EStG: 4 % of 6500 x 12 on top of the free 4 %.
  EXPECT_EQ(t.m().ZusatzSteuerfreiJahr, 3120.0f);
  EXPECT_EQ(t.m().ZusatzSteuerfreiMonat, 260.0f);
  EXPECT_EQ(f.KirchensteuerHebesatz, 9.0f);
  EXPECT_EQ(f.KirchensteuersatzPauschal, 4.0f);
  EXPECT_EQ(f.DVGrenze[0], 146);

  // Each year switch resets the church rates and the DVGrenze entry. The first comparison menu is
  // enabled in 2000 but not in 1998.
  t.Zeitraum(2010, 1);
  EXPECT_EQ(f.InsolvenzUmlageSatz, 0.41f);
  t.Zeitraum(2000, 1);
  EXPECT_EQ(f.KirchensteuerHebesatz, 8.0f);
  EXPECT_EQ(f.KirchensteuersatzPauschal, 4.5f);
  EXPECT_EQ(f.DVGrenze[0], 284);
  EXPECT_EQ(t.m().ZusatzSteuerfreiJahr, 1800.0f);
  EXPECT_TRUE(form.Vergleichsmenues[0].enabled());
  t.Zeitraum(1998, 1);
  EXPECT_FALSE(form.Vergleichsmenues[0].enabled());
}

// --- Tax class, children, child benefit --------------------------------------------------

TEST_F(Formular, ClassFiveClearsTheChildAllowances) {
  t.Zeitraum(2024, 1);
  // Kinder index 4 gives 2.0 allowances.
  form.Kinder.select(4);
  ASSERT_EQ(f.KinderfreibetragZahl, 2.0f);
  // Class 5 resets the children to 0, disables entries 1 to 9 and the factor box; class 4 enables
  // them again.
  form.Steuerklasse.select(5);
  EXPECT_EQ(form.Kinder.selected(), 0);
  EXPECT_EQ(f.KinderfreibetragZahl, 0.0f);
  EXPECT_EQ(t.lohn.lauf().KinderfreibetragFaktor, 0);
  for (int i = 1; i < 10; ++i) EXPECT_FALSE(form.Kinder[i].enabled()) << i;
  EXPECT_FALSE(form.Faktorverf.enabled());
  form.Steuerklasse.select(4);
  EXPECT_TRUE(form.Kinder[9].enabled());
  EXPECT_TRUE(form.Faktorverf.enabled());
}

TEST_F(Formular, AllowancePanelsOfTheClass) {
  t.Zeitraum(2009, 1);
  // Class 3 shows 72 € in 2009 and 36 € from 2010. Class 2 shows 4008 in 2022 and 1908 in December
  // 2015. SteuerklasseUebernehmen refreshes the panels after a year change.
  form.Steuerklasse.select(3);
  EXPECT_EQ(form.Sonderausgaben.caption(), "72  €");
  t.Zeitraum(2010, 1);
  form.SteuerklasseUebernehmen();
  EXPECT_EQ(form.Sonderausgaben.caption(), "36  €");

  t.Zeitraum(2022, 1);
  form.Steuerklasse.select(2);
  EXPECT_EQ(t.lohn.lauf().AlleinerzEntlastung, 4008.0f);
  EXPECT_EQ(t.lohn.ansicht().Haushaltsfreibetrag, "4008  €");
  t.Zeitraum(2015, 12);
  form.SteuerklasseUebernehmen();
  EXPECT_EQ(t.lohn.ansicht().Haushaltsfreibetrag, "1908  €");
}

// The law of 16.7.2015 raised the relief to 1908 for all of 2015; the
// deduction took it in December only. Choosing the class gives the month's
// relief at once, also while a batch holds the run back, and the run agrees.
TEST_F(Formular, ChoosingClassTwoIn2015GivesTheReliefOfTheMonth) {
  const struct {
    int monat;
    float entlastung;
    const char* panel;
  } faelle[] = {{11, 1308, "1308  €"}, {12, 1908, "1908  €"}};
  for (const auto& fall : faelle) {
    t.Zeitraum(2015, fall.monat);
    form.Steuerklasse.select(1);
    {
      // Sammellauf holds back the run while it lives, yet choosing the class still sets the relief
      // and its panel. The braces end it before JetztBerechnen, so the explicit run is not held
      // back.
      LohnFormular::Sammellauf ohneLauf(form);
      form.Steuerklasse.select(2);
      EXPECT_EQ(t.lohn.lauf().AlleinerzEntlastung, fall.entlastung) << "before the run, month " << fall.monat;
      EXPECT_EQ(t.lohn.ansicht().Haushaltsfreibetrag, fall.panel) << fall.monat;
    }
    form.JetztBerechnen();
    EXPECT_EQ(t.lohn.lauf().AlleinerzEntlastung, fall.entlastung) << "after the run, month " << fall.monat;
    EXPECT_EQ(t.lohn.ansicht().Haushaltsfreibetrag, fall.panel) << fall.monat;
  }
}

TEST_F(Formular, FreeEntryOfChildAllowancesRoundsDownToHalves) {
  t.Zeitraum(2024, 1);
  form.Kinder.select(9);
  // Free entry is cut down to halves, so 2,7 gives 2.5. Empty text becomes "0", and 1,5 survives
  // leaving the box.
  form.MehrKind.setText("2,7");
  EXPECT_EQ(f.KinderfreibetragZahl, 2.5f);
  form.MehrKind.setText("");
  EXPECT_EQ(form.MehrKind.text(), "0");
  EXPECT_EQ(f.KinderfreibetragZahl, 0.0f);
  form.MehrKind.setText("1,5");
  form.MehrKind_LostFocus();
  EXPECT_EQ(form.MehrKind.text(), "1,5");
}

TEST_F(Formular, ClearingChildBenefitWarnsAndTaxesWithTheAllowances) {
  t.Zeitraum(2024, 1);
  form.GeldEingabe.setValue(4000);
  form.Kinder.select(2);  // one allowance
  ASSERT_TRUE(form.Kindgeldwahl.checked());
  ASSERT_TRUE(form.Kindgeldwahl.visible());
  const double mitKindergeld = t.lohn.ergebnis().ErgebnisLohnsteuer.Wert;
  f.NettoBeAbzug[2] = 250;
  // Clearing child benefit warns, moves the allowances into the wage tax, zeroes NettoBeAbzug[2],
  // and lowers the tax.
  form.Kindgeldwahl.setValue(0);
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].title, "Achtung: Anzeige der Maßstabsteuer für Soli u. Kirchensteuer");
  EXPECT_EQ(t.dialoge.messages[0].text.rfind("Die gleich angezeigte Steuer wird mit Kinderfreibeträgen berechnet.\r", 0), 0u);
  EXPECT_EQ(f.KinderfreibetraegeInLohnsteuer, 1);
  EXPECT_EQ(f.NettoBeAbzug[2], 0.0f);
  EXPECT_LT(t.lohn.ergebnis().ErgebnisLohnsteuer.Wert, mitKindergeld);

  // In 1992 the choice is hidden but stays checked, and the allowances stay in the tax.
  t.Zeitraum(1992, 1);
  EXPECT_TRUE(form.Kindgeldwahl.checked());
  EXPECT_FALSE(form.Kindgeldwahl.visible());
  EXPECT_EQ(f.KinderfreibetraegeInLohnsteuer, 1);
}

TEST_F(Formular, LowIncomeReliefOf1993To1995ForClassesOneToFour) {
  t.Zeitraum(1994, 1);
  EXPECT_TRUE(form.ZTAB.visible());
  EXPECT_EQ(f.OhneZTabelle, 0);
  // Class 5 hides the 1994 low-income box and sets OhneZTabelle.
  form.Steuerklasse.select(5);
  EXPECT_FALSE(form.ZTAB.visible());
  EXPECT_EQ(f.OhneZTabelle, 1);
}

// --- Tax mode -------------------------------------------------------------------------

TEST_F(Formular, EntryRateOfEachYear) {
  const std::pair<int, float> saetze[] = {{95, 0.19f},   {96, 0.259f},  {98, 0.259f}, {99, 0.239f},
                                          {100, 0.229f}, {101, 0.199f}, {103, 0.199f}, {104, 0.16f},
                                          {105, 0.15f},  {108, 0.15f},  {109, 0.14f},  {126, 0.14f}};
  // The rate changes at year codes 96, 99, 100, 101, 104, 105 and 109, and stays constant between
  // them.
  for (const auto& [jahrescode, satz] : saetze) EXPECT_EQ(LohnFormular::Anfangssteuersatz(jahrescode), satz) << jahrescode;
}

TEST_F(Formular, ConstantRateModeParksTheTaxCardAllowance) {
  t.Zeitraum(2005, 1);
  f.EingetragenerFreibetrag = 1200;
  // Constant-rate mode takes the year's entry rate, hides the classes and child benefit, and parks
  // the tax-card allowance at 0. Switching back restores it.
  form.SteuersatzmodusUmschalten();
  EXPECT_EQ(f.KonstanterSteuersatz, 0.15f);
  EXPECT_EQ(form.Anfangsfeld.caption(), "15 %");
  EXPECT_TRUE(form.Anfangsfeld.visible());
  EXPECT_TRUE(form.OhnSol.visible());
  EXPECT_FALSE(form.Steuerklasse[1].visible());
  EXPECT_FALSE(form.Kindgeldwahl.visible());
  EXPECT_EQ(form.Steuerklassenwahl.caption(), "Steuersatz");
  EXPECT_EQ(f.EingetragenerFreibetrag, 0.0f);
  EXPECT_TRUE(form.mnuAnfSteu.checked());

  form.SteuersatzmodusUmschalten();
  EXPECT_EQ(f.EingetragenerFreibetrag, 1200.0f);
  EXPECT_EQ(form.SonstFreiBetrag.caption(), "1200  €");
  EXPECT_TRUE(form.Steuerklasse[1].visible());

  // An addition (negative) parked is not brought back.
  f.EingetragenerFreibetrag = -600;
  form.SteuersatzmodusUmschalten();
  form.SteuersatzmodusUmschalten();
  EXPECT_EQ(f.EingetragenerFreibetrag, 0.0f);

  t.Zeitraum(1997, 1);
  form.SteuersatzmodusUmschalten();
  // For 1997 the caption shows 25,9 % with a comma.
  EXPECT_EQ(form.Anfangsfeld.caption(), "25,9 %");
}

TEST_F(Formular, AnotherConstantRateIsAskedUntilNumericAndLastsUntilTheYearChanges) {
  t.Zeitraum(2009, 1);
  form.SteuersatzmodusUmschalten();
  // "abc" is asked again with the year's rate of 14 as default. 12,5 becomes 0.125, a cancelled
  // input (nullopt) keeps 0.125, and a year change resets the rate to the new year's 0.14.
  t.dialoge.inputs = {std::string("abc"), std::string("12,5")};
  form.Anfangsfeld_Click();
  EXPECT_EQ(t.dialoge.inputRequests.size(), 2u);
  EXPECT_EQ(t.dialoge.inputRequests[0].title, "Konstanter Steuersatz");
  EXPECT_EQ(t.dialoge.inputRequests[1].defaultText, "14");
  EXPECT_EQ(f.KonstanterSteuersatz, 0.125f);
  EXPECT_EQ(form.Anfangsfeld.caption(), "12,5 %");

  t.dialoge.inputs = {std::nullopt};
  form.Anfangsfeld_Click();
  EXPECT_EQ(f.KonstanterSteuersatz, 0.125f);

  t.Zeitraum(2010, 1);
  EXPECT_EQ(f.KonstanterSteuersatz, 0.14f);
}

TEST_F(Formular, FactorBoxIsShownInTheClassModeFrom2010) {
  // The factor box shows in class mode only from 2010.
  t.Zeitraum(2009, 1);
  EXPECT_FALSE(form.Faktorverf.visible());
  t.Zeitraum(2010, 1);
  EXPECT_TRUE(form.Faktorverf.visible());
}

TEST_F(Formular, RestoringTheTaxClassOnTheHiddenWindow) {
  t.Zeitraum(2008, 1);
  f.AktSteuerklasse = 3;
  f.KVSatz = 14.9f;
  form.Bezeichnung22.setCaption("");
  // SteuerklasseAnwenden takes the class from the case, sets the bar from KVSatz (14.9 gives 149),
  // and writes the solidarity caption.
  form.SteuerklasseAnwenden();
  EXPECT_EQ(form.Steuerklasse.selected(), 3);
  EXPECT_EQ(form.HBildlauf1.value(), 149);
  EXPECT_EQ(form.Bezeichnung22.caption(), "Solidaritätszuschlag:");
}

// --- Class-IV factor box ------------------------------------------------------------------

TEST_F(Formular, FactorBoxKeepsAValidFactorAtMostOne) {
  struct Fall {
    const char* name;
    const char* text;
    bool profil;
    const char* textDanach;
    double faktor;
    std::size_t meldungen;
  };
  // Each row starts from 0,9 in class 4. Factors above 0 and up to 1 are taken. Above 1 the box is
  // set to "1,000" with the critical message. Empty text gives 1. Letters, zero, negatives and two
  // separators keep 0,9, except that unreadable text during a profile load gives 1. No row marks
  // the case changed.
  const Fall faelle[] = {
      {"commaDecimal", "0,85", false, "0,85", 0.85, 0},
      {"exactlyOne", "1", false, "1", 1.0, 0},
      {"aboveOneRefusedWithMessage", "1,5", false, "1,000", 1.0, 1},
      {"emptyIsOne", "", false, "1", 1.0, 0},
      {"lettersKeepThePreviousFactor", "abc", false, "0,9", 0.9, 0},
      {"zeroKeepsThePreviousFactor", "0", false, "0,9", 0.9, 0},
      {"negativeKeepsThePreviousFactor", "-0,5", false, "0,9", 0.9, 0},
      {"twoSeparatorsKeepThePreviousFactor", "0,8,5", false, "0,9", 0.9, 0},
      {"unreadableInAProfileIsOne", "abc", true, "1", 1.0, 0},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    FormularFall neu;
    neu.Zeitraum(2024, 1);
    neu.form.Steuerklasse.select(4);  // the run keeps the factor only for class IV
    neu.form.Faktorverf.setText("0,9");
    neu.f().DatenGeaendert = 0;
    neu.f().ProfilWirdGeladen = c.profil ? 1 : 0;
    neu.form.Faktorverf.setText(c.text);
    EXPECT_EQ(neu.form.Faktorverf.text(), c.textDanach);
    EXPECT_EQ(neu.f().FaktorKlasse4, c.faktor);
    ASSERT_EQ(neu.dialoge.messages.size(), c.meldungen);
    if (c.meldungen > 0) {
      EXPECT_EQ(neu.dialoge.messages[0].text, "Faktor kann nicht größer als 1 sein! Bitte korrekt eingeben!");
      EXPECT_EQ(neu.dialoge.messages[0].title, "Korrektur wird verlangt!");
      EXPECT_EQ(neu.dialoge.messages[0].icon, MessageIcon::Critical);
    }
    EXPECT_EQ(neu.f().DatenGeaendert, 0);
  }
}

TEST_F(Formular, FactorBoxFormatsOnLeavingAndFiltersKeys) {
  t.Zeitraum(2024, 1);
  form.Steuerklasse.select(4);
  form.Faktorverf.setText("0,85");
  // Leaving the box writes three decimals.
  form.Faktorverf_LostFocus();
  EXPECT_EQ(form.Faktorverf.text(), "0,850");
  EXPECT_EQ(f.FaktorKlasse4, 0.85);
  // Only digits, the comma and backspace pass; any other key returns 0.
  for (int taste : {int{'0'}, int{'9'}, int{','}, kRuecktaste}) EXPECT_EQ(LohnFormular::Faktorverf_KeyPress(taste), taste);
  for (int taste : {'a', '-', '.', ' '}) EXPECT_EQ(LohnFormular::Faktorverf_KeyPress(taste), 0);
}

// --- Status hints ---------------------------------------------------------------------------

TEST_F(Formular, HintsGoToTheStatusLineOfTheWindow) {
  LohnFensterzustand fenster;
  Lohn lohn;
  // Given a window state, hints go to fenster.lblStatus as well as the form's own label, and year
  // changes update the window's factor box.
  LohnFormular mitFenster(lohn, {nullptr, {}, &fenster});
  // Year button index plus 1992 is the year in the hint: 3 gives 1995 and 11 gives 2003.
  mitFenster.Option3D1[3].mouseMove();
  EXPECT_EQ(fenster.lblStatus, "Schaltet auf das Jahr 1995 um!");
  mitFenster.Option3D1[11].mouseMove();
  EXPECT_EQ(mitFenster.lblStatus.caption(), "Schaltet auf das Jahr 2003 um!");
  mitFenster.Steuerklasse[2].mouseMove();
  EXPECT_EQ(fenster.lblStatus, "echte Alleinerziehende mit Kindern (nur ein Erwachsener im Haushalt)");
  mitFenster.GeldEingabe.mouseMove();
  EXPECT_EQ(fenster.lblStatus, "Maximaler Wert 30.000");
  mitFenster.VorPausch[1].mouseMove();
  EXPECT_EQ(fenster.lblStatus,
            "Arbeitnehmer ohne Rentenversicherungspflicht: z. B. Beamte, GS/GF  -  Klick rechts für SV-Werte NULL");
  mitFenster.Option3D1.select(2009 - 1992);
  EXPECT_FALSE(fenster.steuerklassenfeld.FaktorverfSichtbar);
  mitFenster.Option3D1.select(2010 - 1992);
  EXPECT_TRUE(fenster.steuerklassenfeld.FaktorverfSichtbar);
}

// --- Direct entries ------------------------------------------------------------------------

TEST_F(Formular, TaxCardAllowanceIsAskedPerMonthAndKeptPerYear) {
  t.Zeitraum(2024, 1);
  // "x" is asked again, and 100 a month is stored as 1200 a year. The next request shows the
  // monthly 100 as default, and -50 gives -600.
  t.dialoge.inputs = {std::string("x"), std::string("100")};
  form.SonstFreiBetrag_Click();
  EXPECT_EQ(t.dialoge.inputRequests.size(), 2u);
  EXPECT_EQ(t.dialoge.inputRequests[0].title, "Monats-Frei/Hinzurechnungsbetrag");
  EXPECT_EQ(f.EingetragenerFreibetrag, 1200.0f);
  EXPECT_EQ(form.SonstFreiBetrag.caption(), "1200  €");
  t.dialoge.inputs = {std::string("-50")};
  form.SonstFreiBetrag_Click();
  EXPECT_EQ(t.dialoge.inputRequests[2].defaultText, "100");
  EXPECT_EQ(f.EingetragenerFreibetrag, -600.0f);
  EXPECT_EQ(form.SonstFreiBetrag.caption(), "-600  €");
}

TEST_F(Formular, TypedGrossKeepsItsCentsOnTheBars) {
  t.Zeitraum(2024, 1);
  form.GeldEingabe.setValue(1000);
  form.PfgEingabe.setValue(20);
  // The default joins bar and pfennig bar as "1000,20". Typed 2500,50 splits back into 2500 and
  // 50, which is raw 25005000.
  t.dialoge.inputs = {std::string("2500,50")};
  form.BruttoDirekteingabe(kLinkeMaustaste);
  EXPECT_EQ(t.dialoge.inputRequests[0].defaultText, "1000,20");
  EXPECT_EQ(form.GeldEingabe.value(), 2500);
  EXPECT_EQ(form.PfgEingabe.value(), 50);
  EXPECT_DOUBLE_EQ(f.BruttoMonat, 2500.5);
  EXPECT_EQ(t.lohn.lauf().Monatsbrutto, Currency::fromRaw(25005000));
}

TEST_F(Formular, TypedGrossAboveTheBarsIsComputedUntilABarMoves) {
  t.Zeitraum(2024, 1);
  form.GeldEingabe.setValue(1000);
  // 1000000 exceeds 999999.99 and is asked again. 45000 is run even though the bars stay at 1000.
  t.dialoge.inputs = {std::string("1000000"), std::string("45000")};
  form.BruttoDirekteingabe(kLinkeMaustaste);
  ASSERT_EQ(t.dialoge.messages.size(), 2u);
  EXPECT_EQ(t.dialoge.messages[0].text, "Maximal ist Eingabe von 999.999,99  € möglich!!");
  EXPECT_EQ(t.dialoge.messages[0].icon, MessageIcon::Critical);
  EXPECT_EQ(t.dialoge.messages[1].text, "Bei Betätigung des Reglers springt der eingegebene Wert zurück!");
  EXPECT_EQ(t.dialoge.messages[1].title, "Brutto-Einkommen");
  EXPECT_EQ(form.GeldEingabe.value(), 1000);
  EXPECT_EQ(t.lohn.lauf().Monatsbrutto, Currency::fromWhole(45000));
  EXPECT_EQ(t.lohn.ergebnis().ErgebnisBrutto.Text, "45.000,00  €");
  // Moving the pfennig bar returns to the bars: 1000.05, raw 10000500.
  form.PfgEingabe.setValue(5);
  EXPECT_EQ(t.lohn.lauf().Monatsbrutto, Currency::fromRaw(10000500));
}

TEST_F(Formular, EuroEntryInADMYear) {
  t.Zeitraum(1999, 1);
  t.dialoge.inputs = {std::string("1000")};
  // A right click asks for euros in a DM year: 1000 × 1.95583 = 1955.83 DM, split 1955 and 83.
  form.BruttoDirekteingabe(kRechteMaustaste);
  EXPECT_EQ(t.dialoge.inputRequests[0].title, "Euro-Eingabe!!!");
  EXPECT_DOUBLE_EQ(f.BruttoMonat, 1955.83);
  EXPECT_EQ(form.GeldEingabe.value(), 1955);
  EXPECT_EQ(form.PfgEingabe.value(), 83);
}

TEST_F(Formular, EuroInformationDisplayBlocksTheEntryBoxes) {
  // With ZusatzSchalter[1] set, neither entry asks for input or runs.
  t.m().ZusatzSchalter[1] = 1;
  const auto laeufe = t.laeufe();
  form.BruttoDirekteingabe(kLinkeMaustaste);
  form.SonstFreiBetrag_Click();
  EXPECT_TRUE(t.dialoge.inputRequests.empty());
  EXPECT_EQ(t.laeufe(), laeufe);
}

}  // namespace
}  // namespace mv::engine
