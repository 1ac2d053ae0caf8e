// The live recalculation's arithmetic: module amounts, the commuting
// allowance by year, flat taxes and who bears them, meal vouchers and travel
// meals, the percentage pay reduction and the pay converted.
#include <gtest/gtest.h>

#include "driver/bausteine_rechnen.h"
#include "driver/tests/fall.h"

namespace mv::driver {
namespace {

using test::Eur;

Neuberechnungseingaben Leer(int jahr = 2026) {
  Neuberechnungseingaben e;
  e.Jahrescode = jahr - 1900;
  e.EingabeJahrcode = jahr - 1900;
  e.SachbezugMahlzeit = Eur("4.57");
  e.VMATagessatz = Eur("14");
  return e;
}

TEST(BausteineRechnen, Entfernungspauschale) {
  struct Fall {
    const char* name;
    int jahr, monat, km;
    const char* betrag;
  };
  // 10 days a month.
  const Fall faelle[] = {
      {"Bis20km2023", 2023, 1, 20, "60"},
      {"Ab21km2023", 2023, 1, 21, "63.8"},
      {"Ab21km2021", 2021, 1, 21, "63.5"},
      {"Mai2022NochAlterSatz", 2022, 5, 21, "63.5"},
      {"Juni2022NeuerSatz", 2022, 6, 21, "63.8"},
      // § 9 Abs. 1 Satz 3 Nr. 4 EStG 2020: 0.30 for every kilometre.
      {"Jahr2020Einheitlich", 2020, 1, 21, "63"},
      {"Jahr2019", 2019, 1, 21, "63"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Entfernungspauschale(f.jahr - 1900, f.monat, f.km, 10), Eur(f.betrag));
  }
}

TEST(BausteineRechnen, HaushaltsstromGekappt) {
  struct Fall {
    const char* name;
    int jahr;
    const char* beschriftung;
    const char* betrag;
  };
  const Fall faelle[] = {
      {"Grenze44Bis2021", 2021, "Haushaltsstrom:", "44"},
      {"Grenze50Ab2022", 2022, "Haushaltsstrom:", "48"},
      {"AndererNameOhneGrenze", 2021, "Erholungsbeihilfe:", "48"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Neuberechnungseingaben e = Leer(f.jahr);
    e.StromGeldTxt = "48";
    e.SonstHaushalt = f.beschriftung;
    const Neuberechnung r = BausteineRechnen(e);
    EXPECT_EQ(r.HaushaltBetrag, Eur(f.betrag));
    EXPECT_EQ(r.HaushaltBetragEingabe, Eur("48"));
  }
  // A box without a number leaves the entered amount alone.
  Neuberechnungseingaben e = Leer();
  e.StromGeldTxt = "";
  const Neuberechnung r = BausteineRechnen(e);
  EXPECT_EQ(r.HaushaltBetrag, Currency());
  EXPECT_FALSE(r.HaushaltBetragEingabe.has_value());
}

TEST(BausteineRechnen, PauschsteuerUndWerSieTraegt) {
  struct Fall {
    const char* name;
    int kirche, ag, an;
    const char* steuerAG;
    const char* steuerAN;
  };
  // Internet 8 at 25 %, full church rate 9 %.
  const Fall faelle[] = {
      {"ArbeitgeberMitKirche", 1, 1, 0, "2.29", "0"},
      {"ArbeitgeberOhneKirche", 0, 1, 0, "2.11", "0"},
      {"BeideHaelftig", 0, 1, 1, "1.055", "1.055"},
      {"NurArbeitnehmer", 0, 0, 1, "0", "2.11"},
      {"KeinerTraegtArbeitnehmer", 0, 0, 0, "0", "2.11"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Neuberechnungseingaben e = Leer();
    e.InterNutzCmb = Eur("8");
    e.KirchensteuerpflichtBausteine = f.kirche;
    e.KirchensteuerHebesatz = 9;
    e.KirchensteuersatzPauschalLand = 5.5f;
    e.PKircheVoll = 1;
    e.InternetPauschAG = f.ag;
    e.InternetPauschAN = f.an;
    const Neuberechnung r = BausteineRechnen(e);
    EXPECT_EQ(r.PauschsteuerAG, Eur(f.steuerAG));
    EXPECT_EQ(r.PauschsteuerAN, Eur(f.steuerAN));
  }
  // The state's flat church rate when the full rate is not chosen.
  Neuberechnungseingaben e = Leer();
  e.KirchensteuerpflichtBausteine = 1;
  e.KirchensteuerHebesatz = 9;
  e.KirchensteuersatzPauschalLand = 5.5f;
  e.PKircheVoll = 0;
  EXPECT_FLOAT_EQ(BausteineRechnen(e).KirchenfaktorBausteine, 5.5f);
}

TEST(BausteineRechnen, EntfernungUndJobticket) {
  Neuberechnungseingaben e = Leer(2023);
  e.EntfernungKm = 21;
  e.Tagekm = 10;
  e.EntfernungAGPauschal = 1;
  e.EntfernungANPauschal = 0;
  Neuberechnung r = BausteineRechnen(e);
  EXPECT_EQ(r.Entfernungsgeld, Eur("63.8"));
  // 15 % with the surcharge, borne by the employer.
  EXPECT_EQ(r.EntfernungPauschsteuer.AG, vb::CCur(63.8 * 0.15 * 1.055));

  // A job ticket takes its amount and from 2020 the 25 % rate.
  e.JobticketModus = 1;
  e.JobticketBetrag = Eur("49");
  r = BausteineRechnen(e);
  EXPECT_EQ(r.Entfernungsgeld, Eur("49"));
  EXPECT_EQ(r.EntfernungPauschsteuer.AG, vb::CCur(49 * 0.25 * 1.055));
  // Tax-free on top of the pay: no flat tax.
  e.EntfernungPauschsteuerPflicht = 0;
  EXPECT_EQ(BausteineRechnen(e).EntfernungPauschsteuer.AG, Currency());
}

TEST(BausteineRechnen, Essensschecks) {
  Neuberechnungseingaben e = Leer();
  e.TageEssen = 15;
  e.InternetPauschAN = 1;

  // Not ticked: nothing.
  Neuberechnung r = BausteineRechnen(e);
  EXPECT_EQ(r.EssSachbezANSach + r.EssenScheckUmwandlung + r.Esspauschumw + r.EssenPauschANAnteil, Currency());

  // Benefit in kind: the employee's share of the meal value and the converted part.
  e.EssScheckHaken = 1;
  r = BausteineRechnen(e);
  EXPECT_EQ(r.EssSachbezANSach, Eur("68.55"));
  EXPECT_EQ(r.EssenScheckUmwandlung, Eur("46.5"));
  EXPECT_EQ(r.Esspauschumw, Currency());
  EXPECT_EQ(r.EssenPauschBasis, Currency());
  EXPECT_EQ(r.BausteinSumme, Eur("46.5"));

  // Flat-taxed: the meal value is taxed at 25 %, here borne by the employee.
  e.SachbezugVariante = false;
  e.EssenPauschAG = 0;
  e.EssenPauschAN = 1;
  r = BausteineRechnen(e);
  EXPECT_EQ(r.EssSachbezANSach, Currency());
  EXPECT_EQ(r.Esspauschumw, Eur("46.5"));
  EXPECT_EQ(r.EssenPauschANAnteil, Eur("68.55"));
  EXPECT_EQ(r.EssenPauschBasis, Eur("68.55"));
  EXPECT_EQ(r.EssenPauschsteuer.AN, vb::CCur(68.55 * 0.25 * 1.055));
  EXPECT_EQ(r.PauschsteuerAN, r.EssenPauschsteuer.AN);
  EXPECT_EQ(r.BausteinSumme, Eur("115.05"));
}

TEST(BausteineRechnen, Verpflegungsmehraufwand) {
  struct Fall {
    const char* name;
    int jahr, fernfahrer, wer;
    const char* frei;
    const char* pausch;
  };
  // 3 tax-free and 2 flat-taxed days.
  const Fall faelle[] = {
      {"Vor2020Zwoelf", 2019, 0, 0, "36", "24"},
      {"FernfahrerDoppelt", 2019, 1, 0, "72", "48"},
      {"Ab2020Tagessatz", 2020, 0, 1, "42", "28"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Neuberechnungseingaben e = Leer(f.jahr);
    e.VerpflTageFrei = 3;
    e.VerpflFreiAktiv = 1;
    e.VerpflTagePauschal = 2;
    e.VerpflPauschalAktiv = 1;
    e.Fernfahrer = f.fernfahrer;
    e.VerpflPauschWer = f.wer;
    const Neuberechnung r = BausteineRechnen(e);
    EXPECT_EQ(r.VerPflFreiGeld, Eur(f.frei));
    EXPECT_EQ(r.VerPflPauGeld, Eur(f.pausch));
    const Currency steuer = vb::CCur(Eur(f.pausch).toDouble() * 0.25 * 1.055);
    EXPECT_EQ(r.PauschsteuerAG, f.wer == 0 ? steuer : Currency());
    EXPECT_EQ(r.PauschsteuerAN, f.wer == 1 ? steuer : Currency());
  }
  // Days not ticked count nothing.
  Neuberechnungseingaben e = Leer();
  e.VerpflTageFrei = 3;
  EXPECT_EQ(BausteineRechnen(e).VerPflFreiGeld, Currency());
}

TEST(BausteineRechnen, ProzentualeBarlohnminderung) {
  struct Fall {
    const char* name;
    const char* garage;  // the only module, converted unless `zusatz`
    int zusatz;
    float plus;
    const char* minimum;
    const char* kappung;
    const char* ergebnis;
  };
  const Fall faelle[] = {
      {"HalbAufCent", "1,99", 0, 10, "0", "15", "0.2"},
      {"Mindestbetrag", "10", 0, 1, "0.5", "15", "0.5"},
      {"OhneBausteineNull", "0", 0, 10, "2", "15", "0"},
      {"AllesZusaetzlichNurMindestbetrag", "100", 1, 10, "2", "15", "2"},
      {"KappungSchlaegtMindestbetrag", "100", 0, 10, "3", "2.5", "2.5"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Neuberechnungseingaben e = Leer();
    e.DWGarcmb = f.garage;
    e.zus.GarageZus = f.zusatz;
    e.Barlohnplus = f.plus;
    e.Barlohnmin = Eur(f.minimum);
    e.Aufkappung = Eur(f.kappung);
    EXPECT_EQ(BausteineRechnen(e).ProzBarlohnminderung, Eur(f.ergebnis));
  }
}

TEST(BausteineRechnen, BarlohnumwandlungUndZusatzleistungen) {
  Neuberechnungseingaben e = Leer();
  e.WarenCmb = "50 €";                // the box may show its unit
  e.KindBetrTxt = "120";
  e.Kinderbetreuung = Eur("100");     // as entered: the on-top sum takes it
  e.HandyGeldTxt = "kein Betrag";     // no number: 0
  e.Werkzeuggeld = Eur("15");
  e.InterNutzCmb = Eur("40");
  e.Internetpauschale = Eur("30");
  e.FixBarlohnminderung = Eur("10");
  e.zus.WarenZus = 1;
  e.zus.KiBetreuZus = 1;
  e.zus.InternetZus = 1;
  e.Barlohnplus = 10;
  e.Aufkappung = Eur("100");
  const Neuberechnung r = BausteineRechnen(e);
  EXPECT_EQ(r.BausteinSumme, Eur("225"));
  // Converted: only the tool allowance.
  EXPECT_EQ(r.Umwandlungssumme, Eur("15"));
  EXPECT_EQ(r.ProzBarlohnminderung, Eur("1.5"));
  EXPECT_EQ(r.ZusatzBausteinSumme, Eur("180"));
  EXPECT_EQ(r.Barlohnumwandlung, Eur("10") + Eur("225") + Eur("1.5") - Eur("180"));
}

}  // namespace
}  // namespace mv::driver
