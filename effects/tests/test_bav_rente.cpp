// Company-pension capital, annuity and pension gap: the sample figures of the
// annuity table, the capital formula against the sum of payments, the clamp
// of the annuity rate to the table and the position rule between two rates,
// and the input the window cannot rule out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "effects/bav_rente.h"
#include "effects/geburtsdatum.h"
#include "effects/sv_auswirkung.h"

namespace {

using mv::Currency;
using namespace mv::effects;

Currency Eur(const char* betrag) { return *Currency::parse(betrag); }

TEST(Geburtsdatum, NurEchteKalenderdatenGeltenAlsGeburtsdatum) {
  struct Fall {
    const char* text;
    std::optional<int> jahr;
  };
  const Fall faelle[] = {
      {"01.02.1970", 1970},         {" 15.06.1985 ", 1985},       {"29.02.2000", 2000},
      {"31.12.2099", 2099},         {"", std::nullopt},           {"99.99.9999", std::nullopt},
      {"29.02.1900", std::nullopt}, {"31.04.1980", std::nullopt}, {"00.01.1970", std::nullopt},
      {"1.2.1970", std::nullopt},   {"01.02.70", std::nullopt},   {"01-02-1970", std::nullopt},
      {"01.02.197a", std::nullopt}, {"  .  .    ", std::nullopt}, {"01.01.1899", std::nullopt},
  };
  for (const Fall& f : faelle) EXPECT_EQ(GeburtsjahrAusDatum(f.text), f.jahr) << "\"" << f.text << "\"";
}

TEST(Kapital, BeispielDreiProzentDreissigJahre) {
  // 100 per month at the start of each month, 3 % (a Single), 30 years.
  EXPECT_EQ(Kapital(3.0f / 100.0f, 30, Eur("100"), Eur("36000")), Eur("58018.2188"));
}

TEST(Kapital, OhneZinsIstKapitalDieSummeDerZahlungen) {
  struct Fall {
    int geburtsjahr;
    int rentenbeginnAb60;
    const char* beitrag;
  };
  const Fall faelle[] = {{1970, 7, "100"}, {1990, 3, "248.33"}, {2000, 0, "0.01"}, {1966, 0, "500"}};
  for (const Fall& f : faelle) {
    const Einzahljahre j = JahreEinsetzen(f.geburtsjahr, 2026, f.rentenbeginnAb60, Eur(f.beitrag));
    const Currency summe = Eur(f.beitrag) * (12 * static_cast<std::int64_t>(j.BAVEinzahlJahre));
    EXPECT_EQ(j.EinzahlungenSumme, summe);
    EXPECT_EQ(Kapital(0.0f, j.LaufzeitJahre, Eur(f.beitrag), j.EinzahlungenSumme), summe);
    // A negative rate from a stored case counts as no interest.
    EXPECT_EQ(Kapital(-0.02f, j.LaufzeitJahre, Eur(f.beitrag), j.EinzahlungenSumme), summe);
  }
  // With interest the capital is the sum of each payment's end value:
  // 12 payments a year at the start of each month, simple interest within the
  // year, compound over the years.
  const double i = static_cast<double>(0.025f);
  double summe = 0;
  for (int jahr = 0; jahr < 20; ++jahr) {
    double jahresendwert = 0;
    for (int monat = 0; monat < 12; ++monat) jahresendwert += 100 * (1 + i * (12 - monat) / 12);
    summe += jahresendwert * std::pow(1 + i, 19 - jahr);
  }
  EXPECT_NEAR(Kapital(0.025f, 20, Eur("100"), Eur("24000")).toDouble(), summe, 0.5e-4);
}

TEST(JahreEinsetzen, JahreZahlungenUndGesetzlicheJahre) {
  const Einzahljahre j = JahreEinsetzen(1970, 2026, 7, Eur("150"));
  EXPECT_EQ(j.RentenStartJahr, 2037);
  EXPECT_EQ(j.BAVEinzahlJahre, 11);
  EXPECT_EQ(j.LaufzeitJahre, 11);
  EXPECT_EQ(j.GesetzJahre, 11);
  EXPECT_EQ(j.EinzahlungenSumme, Eur("19800"));
  // Age 63 chosen: four years less of saving; the statutory years stay at 67.
  const Einzahljahre k = JahreEinsetzen(1970, 2026, 3, Eur("150"));
  EXPECT_EQ(k.LaufzeitJahre, 7);
  EXPECT_EQ(k.GesetzJahre, 11);
}

TEST(JahreEinsetzen, AelterAlsDasRentenalterGibtNegativeJahreOhneMeldung) {
  const Einzahljahre j = JahreEinsetzen(1955, 2026, 7, Eur("100"));
  EXPECT_EQ(j.LaufzeitJahre, -4);
  EXPECT_EQ(j.EinzahlungenSumme, Eur("-4800"));
  EXPECT_LT(Kapital(0.03f, j.LaufzeitJahre, Eur("100"), j.EinzahlungenSumme), Currency());
}

TEST(RentWert, BeispielwerteDerTabelle) {
  struct Fall {
    float zins;
    double mann;
    double frau;
  };
  // Age 67, year of birth 1970.
  const Fall faelle[] = {{2.0f, 3.9971, 3.6497}, {3.0f, 4.5406, 4.1901}, {5.5f, 5.9962, 5.6578}};
  for (const Fall& f : faelle) {
    EXPECT_NEAR(RentWert(67, 1970, f.zins, 1).wert, f.mann, 5e-5) << f.zins;
    EXPECT_NEAR(RentWert(67, 1970, f.zins, 0).wert, f.frau, 5e-5) << f.zins;
  }
  EXPECT_EQ(RentWert(67, 1970, 3.0f, 2).wert, 0.0);  // neither men nor women
  // Halfway between two rows: the mean of both.
  const double mitte = (RentWert(65, 1980, 3.0f, 1).wert + RentWert(65, 1980, 3.5f, 1).wert) / 2;
  EXPECT_NEAR(RentWert(65, 1980, 3.25f, 1).wert, mitte, 1e-12);
  EXPECT_NEAR(RentWert(65, 1980, 3.25f, 1).wert, 4.3460, 5e-5);
  EXPECT_NEAR(RentWert(65, 1980, 3.25f, 0).wert, 4.0652, 5e-5);
}

TEST(RentWert, ZinsWirdAufDieTabelleBegrenztUndZurueckgegeben) {
  const double unten = RentWert(67, 1970, 2.0f, 1).wert;
  const double oben = RentWert(67, 1970, 5.5f, 1).wert;
  struct Fall {
    float zins;
    float danach;
    double wert;
  };
  const Fall faelle[] = {
      {1.5f, 2.0f, unten},
      {0.0f, 2.0f, unten},
      {-3.0f, 2.0f, unten},
      {std::numeric_limits<float>::quiet_NaN(), 2.0f, unten},
      // Above the table: the 5.5 % row, not a value interpolated towards 0.
      {5.75f, 5.5f, oben},
      {6.0f, 5.5f, oben},
      {1000.0f, 5.5f, oben},
      {std::numeric_limits<float>::infinity(), 5.5f, oben},
  };
  for (const Fall& f : faelle) {
    const RentWertErgebnis r = RentWert(67, 1970, f.zins, 1);
    EXPECT_EQ(r.zins, f.danach) << f.zins;
    EXPECT_EQ(r.wert, f.wert) << f.zins;
  }
}

// The position rule as first written: from the whole number the rate snaps to
// with its own tolerance. It put 2,99 % and 3,99 % on the half-point rows.
double RentWertAlteLage(int alter, int geburtsjahr, float p, int geschlecht) {
  const int k = static_cast<int>(std::floor(static_cast<double>(2.0f * p - 4.0f) + 0.01));
  float f = p - static_cast<float>(std::floor(static_cast<double>(p) + 0.01));
  if (f >= 0.5f) f -= 0.5f;
  if (f < 0.01f) f = 0;
  f = f / 0.5f;
  const double tk = RentWert(alter, geburtsjahr, 2.0f + 0.5f * static_cast<float>(k), geschlecht).wert;
  if (f < 0.01f) return tk;
  const double tk1 = RentWert(alter, geburtsjahr, 2.0f + 0.5f * static_cast<float>(k + 1), geschlecht).wert;
  if (f <= 0.99f) return tk + static_cast<double>(f) * (tk1 - tk);
  return tk1;
}

TEST(RentWert, LageZwischenZweiZinsstufenVomGerundetenStufenpunkt) {
  // Every rate of two decimals from 2,00 to 5,49 % gives the value of the
  // earlier rule, except the two just below a whole-number grid point.
  std::set<int> abweichend;
  for (int hundertstel = 200; hundertstel < 550; ++hundertstel) {
    const float p = static_cast<float>(hundertstel) / 100.0f;
    if (RentWert(67, 1970, p, 1).wert != RentWertAlteLage(67, 1970, p, 1)) abweichend.insert(hundertstel);
  }
  EXPECT_EQ(abweichend, (std::set<int>{299, 399}));
  // 2,99 % lies next to the 3,0 % row, no longer on the 2,5 % row.
  const double drei = RentWert(67, 1970, 3.0f, 1).wert;
  const double zweiEinhalb = RentWert(67, 1970, 2.5f, 1).wert;
  const double knapp = RentWert(67, 1970, 2.99f, 1).wert;
  EXPECT_NEAR(RentWertAlteLage(67, 1970, 2.99f, 1), zweiEinhalb, 1e-12);
  EXPECT_GT(knapp, zweiEinhalb + 0.9 * (drei - zweiEinhalb));
  EXPECT_LT(knapp, drei);
}

TEST(BAVRente, BeispieleDerRentenberechnung) {
  const Currency kapital = Eur("58018.2188");
  const BAVRenteErgebnis m = BAVRenteBerechnen(kapital, 67, 1970, 2.0f, 100, 0, 0.0f, Currency());
  EXPECT_EQ(m.BAVRente, Eur("231.9054"));
  const BAVRenteErgebnis u = BAVRenteBerechnen(kapital, 65, 1980, 3.25f, 50, 50, 0.0f, Currency());
  EXPECT_EQ(u.BAVRente, Eur("244.0007"));
  // Only the women's value counts with no men's share.
  const BAVRenteErgebnis w = BAVRenteBerechnen(kapital, 67, 1970, 2.0f, 0, 100, 0.0f, Currency());
  EXPECT_EQ(w.BAVRente, Currency::fromDouble(kapital.toDouble() * w.RentWertFrau / 1000));
  // A rate below the table is raised to 2.0 for both sexes and handed back.
  EXPECT_EQ(BAVRenteBerechnen(kapital, 67, 1970, 1.5f, 100, 0, 0.0f, Currency()).BAVRentenZins, 2.0f);
  // The pension reduction of 1 % (index 4 x 0.0025).
  const BAVRenteErgebnis r = BAVRenteBerechnen(kapital, 67, 1970, 2.0f, 100, 0, 4 * 0.0025f, Currency());
  EXPECT_NEAR(r.BAVRente.toDouble(), 231.9054 * 0.99, 1e-3);
}

TEST(BAVRente, MehrRenteFarbeNachVorzeichen) {
  const Currency kapital = Eur("58018.2188");
  const Currency rente = Eur("231.9054");
  EXPECT_FALSE(BAVRenteBerechnen(kapital, 67, 1970, 2.0f, 100, 0, 0.0f, rente).MehrRenteNegativ);  // exactly 0: green
  EXPECT_EQ(BAVRenteBerechnen(kapital, 67, 1970, 2.0f, 100, 0, 0.0f, rente).MehrRente, Currency());
  EXPECT_TRUE(BAVRenteBerechnen(kapital, 67, 1970, 2.0f, 100, 0, 0.0f, rente + Eur("0.0001")).MehrRenteNegativ);
  // No new contribution: the extra pension is minus the gap.
  EXPECT_EQ(BAVRenteBerechnen(Currency(), 67, 1970, 2.0f, 100, 0, 0.0f, Eur("28.035")).MehrRente, Eur("-28.035"));
}

TEST(Rentenluecke, ZweiKonstantensaetzeBleibenGetrennt) {
  // The effects window: 12 x 100 / 50493 points x 39.32 (a Single).
  EXPECT_EQ(LueckeJeJahr(Eur("100")), Eur("0.9345"));
  EXPECT_EQ(Rentenluecke(30, LueckeJeJahr(Eur("100"))), Eur("28.035"));
  EXPECT_EQ(LueckeJeJahr(Currency()), Currency());
  // The detail window: 12 x (after - before) / 51944, its own point value 40.79.
  EXPECT_NEAR(RentenpunkteJahrDetail(Eur("3000"), Eur("2800")), -0.04620, 5e-6);
  EXPECT_EQ(static_cast<double>(kRentenwertEffekte), 39.31999969482422);
  EXPECT_EQ(kRentenwertDetail, 40.79f);
}

TEST(Rentenblock, FensterReihenfolgeJahreLueckeKapitalRente) {
  RentenblockEingaben e;
  e.KundeGeburtsdatum = "01.03.1996";  // 30 in 2026: 30 years until 60
  e.RechenJahr = 2026;
  e.RentenbeginnAb60 = 0;
  e.BAVANBetrag = Eur("60");
  e.BAVAGBetrag = Eur("40");
  e.ZinsSpar = 3;
  e.BAVRentenZins = 2;
  e.SVBruttoMinderung = Eur("100");
  const Rentenblock b = RentenblockBerechnen(e);
  ASSERT_TRUE(b.berechnet()) << b.meldung;
  EXPECT_EQ(b.jahre.LaufzeitJahre, 30);
  EXPECT_EQ(b.jahre.GesetzJahre, 37);
  EXPECT_EQ(b.BAVKapital, Eur("58018.2188"));
  EXPECT_EQ(b.Rentenluecke, Eur("28.035"));
  EXPECT_EQ(b.rente.MehrRente, b.rente.BAVRente - Eur("28.035"));
}

TEST(Rentenblock, UngueltigeEingabenGebenEineMeldung) {
  RentenblockEingaben gut;
  gut.KundeGeburtsdatum = "01.03.1970";
  gut.BAVANBetrag = Eur("100");
  gut.ZinsSpar = 3;
  struct Fall {
    const char* name;
    RentenblockEingaben e;
    std::string meldung;
  };
  auto mit = [&](auto aendern) {
    RentenblockEingaben e = gut;
    aendern(e);
    return e;
  };
  const Fall faelle[] = {
      {"Datum ohne Jahr", mit([](auto& e) { e.KundeGeburtsdatum = "99.99.9999"; }), kMeldungKeinGeburtsdatum},
      {"kein Datum", mit([](auto& e) { e.KundeGeburtsdatum = ""; }), kMeldungKeinGeburtsdatum},
      {"Rentenalter 69", mit([](auto& e) { e.RentenbeginnAb60 = 9; }),
       "Das Rentenalter muss zwischen 60 und 67 liegen!"},
      {"Rentenalter 59", mit([](auto& e) { e.RentenbeginnAb60 = -1; }),
       "Das Rentenalter muss zwischen 60 und 67 liegen!"},
      {"nach dem Berechnungsjahr geboren", mit([](auto& e) { e.KundeGeburtsdatum = "01.01.2030"; }),
       "Das Geburtsjahr 2030 liegt nach dem Berechnungsjahr 2026! Bitte das Geburtsdatum prüfen."},
      {"Sparzins ausserhalb jeden Rahmens", mit([](auto& e) { e.ZinsSpar = 1e30f; }),
       "Kapital und Rente sind zu groß für die Berechnung! Bitte Sparzins und Beiträge prüfen."},
  };
  for (const Fall& f : faelle) {
    const Rentenblock b = RentenblockBerechnen(f.e);
    EXPECT_EQ(b.meldung, f.meldung) << f.name;
    EXPECT_EQ(b.BAVKapital, Currency()) << f.name;
  }
  // A stored annuity rate above the table is clamped, not refused.
  const Rentenblock hoch = RentenblockBerechnen(mit([](auto& e) { e.BAVRentenZins = 7.5f; }));
  ASSERT_TRUE(hoch.berechnet());
  EXPECT_EQ(hoch.rente.BAVRentenZins, 5.5f);
  EXPECT_GT(hoch.rente.BAVRente, Currency());
}

}  // namespace
