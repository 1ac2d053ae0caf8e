// The rule state against the figures of the statutes: EStG §§ 9a, 10c, 24b,
// 32 Abs. 7 (to 2003), 32a and SGB V §§ 241, 243 in the version of each year,
// and the wage-tax programme flows for the months a rise reached the tables.
#include "rules/regelstand.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace mv::rules {
namespace {

struct Stand {
  const char* name;
  int jahr, monat;
  float entlastung, arbeitnehmer, sonderausgaben, grundfreibetrag;
};

TEST(Regelstand, AllowancesAndLumpSumsAsTheStatutesFixedThemForTheMonth) {
  const Stand faelle[] = {
      {"DM years: Haushaltsfreibetrag 5616, lump sums 2000 and 108", 1992, 1, 5616, 2000, 108, 5616},
      {"last DM year", 2001, 12, 5616, 2000, 108, 14093},
      {"euro: Haushaltsfreibetrag 2340, lump sums 1044 and 36", 2002, 1, 2340, 1044, 36, 7235},
      {"single-parent relief from 2004", 2004, 1, 1308, 920, 36, 7664},
      {"employee lump sum 1000 from 2012", 2012, 6, 1308, 1000, 36, 8004},
      {"2015 before December: the relief before the law of 16.7.2015", 2015, 11, 1308, 1000, 36, 8354},
      {"December 2015: the raised relief reaches the deduction", 2015, 12, 1908, 1000, 36, 8354},
      {"2016", 2016, 1, 1908, 1000, 36, 8652},
      {"2022 before June", 2022, 5, 4008, 1000, 36, 9984},
      {"June 2022: Steuerentlastungsgesetz 2022", 2022, 6, 4008, 1200, 36, 10347},
      {"2023: Jahressteuergesetz 2022, Inflationsausgleichsgesetz", 2023, 1, 4260, 1230, 36, 10908},
      {"2026", 2026, 12, 4260, 1230, 36, 12348},
  };
  for (const Stand& f : faelle) {
    SCOPED_TRACE(f.name);
    const Regelstand r = RegelstandFuer(f.jahr - 1900, f.monat);
    EXPECT_EQ(r.AlleinerzEntlastung, f.entlastung);
    EXPECT_EQ(r.ArbeitnehmerPauschbetrag, f.arbeitnehmer);
    EXPECT_EQ(r.SonderausgabenPauschbetrag, f.sonderausgaben);
    EXPECT_EQ(r.Grundfreibetrag, f.grundfreibetrag);
  }
}

TEST(Regelstand, ReliefGoesToClassTwoOnly) {
  const Regelstand r = RegelstandFuer(123, 1);
  EXPECT_EQ(r.AlleinerzEntlastungDerKlasse(2), 4260.0f);
  for (const int klasse : {0, 1, 3, 4, 5, 6, 7}) EXPECT_EQ(r.AlleinerzEntlastungDerKlasse(klasse), 0.0f) << klasse;
}

TEST(Regelstand, MonthZeroReadsAsJanuaryAndDatesOutsideTheTablesAreRefused) {
  EXPECT_EQ(RegelstandFuer(122, 0).ArbeitnehmerPauschbetrag, 1000.0f);
  EXPECT_EQ(RegelstandFuer(122, 0).Monat, 1);
  EXPECT_THROW(RegelstandFuer(91, 1), std::out_of_range);
  EXPECT_THROW(RegelstandFuer(127, 1), std::out_of_range);
  EXPECT_THROW(RegelstandFuer(115, 13), std::out_of_range);
  EXPECT_THROW(RegelstandFuer(115, -1), std::out_of_range);
}

TEST(Regelstand, PensionLumpSumFrom2005) {
  EXPECT_EQ(RegelstandFuer(104, 12).VersorgungsPauschbetrag, 0.0f);
  EXPECT_EQ(RegelstandFuer(105, 1).VersorgungsPauschbetrag, 102.0f);
  EXPECT_EQ(RegelstandFuer(126, 1).VersorgungsPauschbetrag, 102.0f);
}

// 15,5 % (2009), 14,9 % (July 2009, 2010), 15,5 % (2011-2014) less the
// employee's 0,9; 14,6 % from 2015; the reduced rate 0,6 points lower.
TEST(Regelstand, UniformHealthRatesWithoutTheSpecialContribution) {
  struct Zeile {
    int jahr, monat;
    float allgemein, ermaessigt;
  } zeilen[] = {{2008, 12, 0, 0},      {2009, 6, 14.6f, 14.0f}, {2009, 7, 14.0f, 13.4f}, {2010, 12, 14.0f, 13.4f},
                {2011, 1, 14.6f, 14.0f}, {2015, 1, 14.6f, 14.0f}, {2026, 12, 14.6f, 14.0f}};
  for (const Zeile& z : zeilen) {
    const Regelstand r = RegelstandFuer(z.jahr - 1900, z.monat);
    EXPECT_EQ(r.KVAllgemeinerSatz, z.allgemein) << z.jahr << "/" << z.monat;
    EXPECT_EQ(r.KVErmaessigterSatz, z.ermaessigt) << z.jahr << "/" << z.monat;
  }
}

// The law of 16.7.2015 raised the basic allowance from 8354 to 8472, the
// child allowance per parent from 2184 to 2256 and the relief from 1308 to
// 1908 for all of 2015; January to November ran on the flow of 2014's tariff,
// December caught the year's rise up.
TEST(Regelstand, December2015CatchesUpTheRisesOfTheYear) {
  for (int monat = 1; monat <= 11; ++monat) {
    const Regelstand r = RegelstandFuer(115, monat);
    EXPECT_FALSE(r.Nachholung.has_value()) << monat;
    EXPECT_EQ(r.TarifJahrescode, 114) << monat;
  }
  const Regelstand dezember = RegelstandFuer(115, 12);
  ASSERT_TRUE(dezember.Nachholung.has_value());
  EXPECT_EQ(dezember.TarifJahrescode, 115);
  EXPECT_EQ(dezember.Nachholung->Grundfreibetrag, 8472.0f);
  EXPECT_EQ(dezember.Nachholung->KinderfreibetragAnhebung, 72);
  EXPECT_EQ(dezember.Nachholung->EntlastungsbetragAnhebung, 600.0f);

  for (const int jahrescode : {114, 116, 122}) {
    const Regelstand r = RegelstandFuer(jahrescode, 12);
    EXPECT_FALSE(r.Nachholung.has_value()) << jahrescode;
    EXPECT_EQ(r.TarifJahrescode, jahrescode);
  }
}

TEST(Regelstand, ClassFactorsBeforeAndFrom2010) {
  const Regelstand vorher = RegelstandFuer(109, 12);
  const Regelstand ab2010 = RegelstandFuer(110, 1);
  const int saVorher[] = {1, 1, 2, 1, 0, 0};
  const int saAb2010[] = {1, 1, 1, 1, 1, 0};
  const int kinder[] = {2, 2, 2, 1, 0, 0};
  for (int klasse = 1; klasse <= 6; ++klasse) {
    EXPECT_EQ(vorher.SonderausgabenFaktorDerKlasse(klasse), saVorher[klasse - 1]) << klasse;
    EXPECT_EQ(ab2010.SonderausgabenFaktorDerKlasse(klasse), saAb2010[klasse - 1]) << klasse;
    EXPECT_EQ(ab2010.KinderfreibetragFaktorDerKlasse(klasse), kinder[klasse - 1]) << klasse;
  }
  EXPECT_EQ(ab2010.SonderausgabenFaktorDerKlasse(0), 0);
  EXPECT_EQ(ab2010.KinderfreibetragFaktorDerKlasse(7), 0);
}

// The month before each change and its first month: the care surcharge of
// the childless from 1.1.2005 (0,25) and 1.1.2022 (0,35), the children's
// discount with 0,6 for the childless from 1.7.2023 (§ 55 Abs. 3 SGB XI), the
// Gleitzone from 1.4.2003 (§ 20 Abs. 2 SGB IV) and the employee's special
// health contribution from 1.7.2005 (§ 241a SGB V).
TEST(Regelstand, SocialInsuranceChangesTakeEffectInTheirFirstMonth) {
  struct Fall {
    int jahr, monat;
    float zuschlag;
    bool kinderabschlag, gleitzone, sonderbeitrag;
  } const faelle[] = {
      {1992, 1, 0, false, false, false},     {2003, 3, 0, false, false, false},
      {2003, 4, 0, false, true, false},      {2004, 12, 0, false, true, false},
      {2005, 1, 0.25f, false, true, false},  {2005, 6, 0.25f, false, true, false},
      {2005, 7, 0.25f, false, true, true},   {2021, 12, 0.25f, false, true, true},
      {2022, 1, 0.35f, false, true, true},   {2023, 6, 0.35f, false, true, true},
      {2023, 7, 0.6f, true, true, true},     {2026, 12, 0.6f, true, true, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.jahr) + "/" + std::to_string(f.monat));
    const Regelstand r = RegelstandFuer(f.jahr - 1900, f.monat);
    EXPECT_EQ(r.PVKinderlosenZuschlag, f.zuschlag);
    EXPECT_EQ(r.PVKinderabschlag, f.kinderabschlag);
    EXPECT_EQ(r.Gleitzone, f.gleitzone);
    EXPECT_EQ(r.KVSonderbeitrag, f.sonderbeitrag);
  }
}

// A case's year or month outside the tables reads the nearest one instead of
// failing: an old case keeps the rules of 1992, a future one the last year's.
TEST(Regelstand, NearestRulesForDatesOutsideTheTables) {
  EXPECT_FALSE(RegelstandNaechster(80, 5).Gleitzone);
  EXPECT_EQ(RegelstandNaechster(80, 5).Jahrescode, 92);
  EXPECT_TRUE(RegelstandNaechster(140, 1).PVKinderabschlag);
  EXPECT_EQ(RegelstandNaechster(140, 1).Jahrescode, 126);
  EXPECT_FALSE(RegelstandNaechster(123, -3).PVKinderabschlag);
  EXPECT_TRUE(RegelstandNaechster(123, 20).PVKinderabschlag);
}

}  // namespace
}  // namespace mv::rules
