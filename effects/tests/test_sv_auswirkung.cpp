// The social-benefit computation: the worked examples, the year regimes the
// rule distinguishes (DM years, 2008/2009, 2023 before and from July, east
// and west, classes I to VI, with and without children), status 1, pays above
// the ceilings, and bad input. Unemployment and sick pay are checked against
// the statutes' own formulas (§§ 149-153 SGB III, § 47 SGB V) written out
// here. Where the rule deliberately differs from the statutes, the tests name
// it and pin the rule's figure:
//  - the social-insurance flat rate is 21 % (the statute's value 2005-2012;
//    20 % from 2013);
//  - the payout adds 0.0049 before rounding half up (§ 338 SGB III rounds
//    half up only), so 30.012 becomes 30.02;
//  - the daily wage tax uses the rule's own lump sums (work expenses 920 or
//    1000, class II relief 1380, special expenses 36/72) with the year's
//    tariff and Vorsorgepauschale, not the wage-tax program of the year
//    (whose lump sums are 1230 and 4260 in 2026);
//  - the care rate on sick pay follows a year table of its own (1.7 % for all
//    of 2008, where the statute had 1.95 % from July); from 2024 a parent's
//    child discount does not enter the sick-pay share;
//  - rates are Singles, so an exact half cent can round down (2.6 % is
//    2.59999990 as a Single).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "effects/sv_auswirkung.h"
#include "rules/jahr_setzen.h"
#include "rules/soli.h"
#include "rules/vorsorgepauschale.h"

namespace {

using mv::Currency;
using namespace mv::effects;

Currency Eur(const char* betrag) { return *Currency::parse(betrag); }
Currency Eur(double betrag) { return Currency::fromDouble(betrag); }

// A case of year `jahrescode`, month, region and class, with the year's rates
// and ceilings from the year switch and the run's Vorsorgepauschale inputs of
// a statutorily insured employee (2026 add-on rate 2.9 %).
struct Fall {
  SVAuswirkungEingaben e;
  mv::rules::SVTabellen tabellen;

  Fall(int jahrescode, int monat, int neuland, int klasse, float kinder = 0) {
    mv::rules::JahrSetzenEingaben js;
    js.RechenMonat = monat;
    js.BBGLaendergruppeRV = neuland;
    js.BBGLaendergruppeKV = neuland;
    js.Neuland = neuland;
    mv::rules::JahresParameter p;
    mv::rules::SVTabellenFuellen(tabellen, monat);  // the switch reads the tables as they were last filled
    mv::rules::JahrSetzen(jahrescode, js, tabellen, p);
    e.KundeGeburtsdatum = "15.06.1985";
    e.Jahrescode = jahrescode;
    e.EingabeJahr = jahrescode;
    e.RechenMonat = monat;
    e.Neuland = neuland;
    e.SteuerklasseEingabe = klasse;
    e.Kinderfreibetraege = kinder;
    e.KinderfreibetragJeElternteil = p.KinderfreibetragJeElternteil;
    e.PVZuschlagPflicht = kinder > 0 ? 0 : 1;
    e.PVKinderKennung = kinder > 0 ? 2 : 0;
    e.RVSatz = p.RVSatz;
    e.AVSatz = p.AVSatz;
    e.PVSatz = p.PVSatz;
    e.PVZuschlagSatz = kinder > 0 ? 0.0f : 0.6f;
    e.vorsorge.BBGRente = p.BBGRente;
    e.vorsorge.RVSatz = p.RVSatz;
    e.vorsorge.AVSatz = p.AVSatz;
    e.vorsorge.KVSatz = 14.6f;
    e.vorsorge.KVZusatzSatz = jahrescode >= 115 ? 2.9f : 0.0f;
    e.vorsorge.PVKinderlos = kinder > 0 ? 0 : 1;
    e.vorsorge.PVZuschlagAN = kinder > 0 ? 0.0f : 0.6f;
  }
  Fall& Pays(const char* vorher, const char* nachher, const char* nettoVorher = "1000000",
             const char* nettoNachher = "1000000") {
    e.SVBruttoVorher = Eur(vorher);
    e.SVBruttoNachher = Eur(nachher);
    e.KGNettoVorher = Eur(nettoVorher);
    e.KGNettoNachher = Eur(nettoNachher);
    return *this;
  }
  SVAuswirkungErgebnis Rechnen(const SVAuswirkungsWerte& bisher = {}) const {
    return SVAuswirkungBerechnen(e, tabellen, bisher);
  }
};

// § 47 SGB V: 70 % of the regular pay (capped at the health ceiling per
// calendar day, the monthly ceiling / 30), at most 90 % of the net, per
// calendar day; the insured pays half the pension and unemployment rate on the
// sick pay and half the care rate plus the full childless surcharge
// (§ 170 SGB VI, § 347 SGB III, § 59 SGB XI), each rounded to the cent.
struct KGGesetz {
  double tag, av, pv, rv, zahl;
};
KGGesetz KrankengeldNachGesetz(double brutto, double netto, double grenzeKV, double rv, double av, double pvAnteil) {
  auto cent = [](double x) { return std::floor(x * 100 + 0.5 + 1e-9) / 100; };
  KGGesetz k{};
  k.tag = cent(std::min(0.7 * std::min(brutto, grenzeKV), 0.9 * netto) / 30);
  k.av = cent(k.tag * av / 200);
  k.pv = cent(k.tag * pvAnteil / 100);
  k.rv = cent(k.tag * rv / 200);
  k.zahl = k.tag - k.av - k.pv - k.rv;
  return k;
}

TEST(Krankengeld, RechenbeispielJuli2023WestKinderlos) {
  Fall f(123, 7, 0, 1);
  f.Pays("3000", "3000", "2000", "2000");
  const SVAuswirkungErgebnis r = f.Rechnen();
  ASSERT_EQ(r.status, SVAuswirkungStatus::Berechnet) << r.meldung;
  const SVAuswirkungsWerte& w = r.werte;
  EXPECT_EQ(w.KGBrutto70Vorher, Eur("2100"));
  EXPECT_EQ(w.KGNetto90Vorher, Eur("1800"));
  EXPECT_EQ(w.KGTagVorher, Eur("60"));
  EXPECT_FLOAT_EQ(r.PVAnteilAN, 2.3f);
  EXPECT_EQ(w.KGAVTagVorher, Eur("0.78"));
  EXPECT_EQ(w.KGPVTagVorher, Eur("1.38"));
  EXPECT_EQ(w.KGRVTagVorher, Eur("5.58"));
  EXPECT_EQ(w.KGZahlTagVorher, Eur("52.26"));
  EXPECT_EQ(w.KGMinderungTag, Currency());
  // The statute gives the same figures (rates of July 2023: 18.6, 2.6, 3.4 + 0.6).
  const KGGesetz g = KrankengeldNachGesetz(3000, 2000, 4987.5, 18.6, 2.6, 3.4 / 2 + 0.6);
  EXPECT_NEAR(w.KGZahlTagVorher.toDouble(), g.zahl, 1e-9);
}

TEST(Krankengeld, DeckelDurchNettoUndBeitragsbemessungsgrenzeWieImGesetz) {
  struct Testfall {
    const char* name;
    int jahrescode, monat, neuland;
    const char* brutto;
    const char* netto;
    double grenzeKV;    // official monthly health ceiling
    double rv, av, pv;  // official rates and the employee's care share
  };
  const Testfall faelle[] = {
      {"2026 West, Netto deckelt", 126, 3, 0, "4000", "2500", 5812.5, 18.6, 2.6, 3.6 / 2 + 0.6},
      {"2026 West, über der Grenze", 126, 3, 0, "9000", "9000", 5812.5, 18.6, 2.6, 3.6 / 2 + 0.6},
      {"2019 Ost, Brutto deckelt", 119, 5, 1, "2500", "2400", 4537.5, 18.6, 2.5, 3.05 / 2 + 0.25},
      {"2015 West", 115, 11, 0, "3100", "2000", 4125, 18.7, 3.0, 2.35 / 2 + 0.25},
  };
  for (const Testfall& t : faelle) {
    Fall f(t.jahrescode, t.monat, t.neuland, 1);
    f.Pays(t.brutto, t.brutto, t.netto, t.netto);
    const SVAuswirkungErgebnis r = f.Rechnen();
    ASSERT_EQ(r.status, SVAuswirkungStatus::Berechnet) << t.name << r.meldung;
    const KGGesetz g =
        KrankengeldNachGesetz(Eur(t.brutto).toDouble(), Eur(t.netto).toDouble(), t.grenzeKV, t.rv, t.av, t.pv);
    EXPECT_NEAR(r.werte.KGTagVorher.toDouble(), g.tag, 1e-9) << t.name;
    // The rates are Singles (2.6 is 2.59999990...): where the exact
    // contribution is a half cent, the rule can land one cent lower.
    EXPECT_NEAR(r.werte.KGAVTagVorher.toDouble(), g.av, 0.0100001) << t.name;
    EXPECT_NEAR(r.werte.KGPVTagVorher.toDouble(), g.pv, 0.0100001) << t.name;
    EXPECT_NEAR(r.werte.KGRVTagVorher.toDouble(), g.rv, 0.0100001) << t.name;
    EXPECT_NEAR(r.werte.KGZahlTagVorher.toDouble(), g.zahl, 0.0300001) << t.name;
  }
}

TEST(Krankengeld, SingleSaetzeRundenHalbeCentsAbwaerts) {
  // 2026: 75.00 per day; 75 x 1.3 % = 0.975 exactly, which the statute rounds
  // to 0.98; the rule multiplies by the Single 2.6 and gets 0.97. Likewise the
  // care share 1.425 % of 60.00 in 2015 (0.855): 0.85.
  Fall f(126, 3, 0, 1);
  f.Pays("4000", "4000", "2500", "2500");
  const SVAuswirkungErgebnis r = f.Rechnen();
  EXPECT_EQ(r.werte.KGTagVorher, Eur("75"));
  EXPECT_EQ(r.werte.KGAVTagVorher, Eur("0.97"));
  EXPECT_EQ(r.werte.KGRVTagVorher, Eur("6.98"));
  Fall g(115, 11, 0, 1);
  g.Pays("3100", "3100", "2000", "2000");
  const SVAuswirkungErgebnis s = g.Rechnen();
  EXPECT_EQ(s.werte.KGTagVorher, Eur("60"));
  EXPECT_EQ(s.werte.KGPVTagVorher, Eur("0.85"));
}

TEST(Krankengeld, PflegesatzNachJahrMonatGebietUndKindern) {
  struct Testfall {
    const char* name;
    int jahrescode, monat, neuland, bundesland;
    float kinder;
    int kennung;
    float pvSatzFall, zuschlagFall;  // the case's own rates (used only outside 2006-2023)
    float anteil;                    // the employee's care share on the sick pay
  };
  const Testfall faelle[] = {
      // July to December 2008: the table keeps 1.7 where the statute had 1.95.
      {"Juli 2008 kinderlos", 108, 7, 0, 5, 0, 0, 1.95f, 0.25f, 0.25f + 0.85f},
      {"2009 kinderlos", 109, 1, 0, 5, 0, 0, 1.95f, 0.25f, 0.25f + 0.975f},
      {"2009 Sachsen kinderlos", 109, 1, 1, 3, 0, 0, 1.95f, 0.25f, 0.25f + 0.975f + 0.5f},
      {"2009 Ost Berlin mit Kind", 109, 1, 1, 0, 1, 2, 1.95f, 0.25f, 0.975f},
      {"Juni 2023 kinderlos", 123, 6, 0, 5, 0, 0, 3.4f, 0.6f, 0.35f + 1.525f},
      {"Juni 2023 mit Kind", 123, 6, 0, 5, 1, 2, 3.4f, 0.0f, 1.525f},
      {"Juli 2023 kinderlos", 123, 7, 0, 5, 0, 0, 3.05f, 0.35f, 0.6f + 1.7f},
      {"Juli 2023 ein Kind", 123, 7, 0, 5, 1, 2, 3.05f, 0.35f, 1.7f},
      {"Juli 2023 drei Kinder", 123, 7, 0, 5, 3, 4, 3.05f, 0.35f, 1.7f - 0.5f},
      // From 2024 the case's rates; the surcharge factor is the childless
      // flag, so a parent's discount does not enter the sick-pay share.
      {"2025 kinderlos", 125, 2, 0, 5, 0, 0, 3.6f, 0.6f, 0.6f + 1.8f},
      {"2025 drei Kinder", 125, 2, 0, 5, 3, 4, 3.6f, -0.5f, 1.8f},
      {"1998 (DM)", 98, 2, 0, 5, 0, 0, 1.7f, 0.0f, 0.85f},
  };
  for (const Testfall& t : faelle) {
    Fall f(t.jahrescode, t.monat, t.neuland, 1, t.kinder);
    f.e.BundeslandIndex = t.bundesland;
    f.e.PVKinderKennung = t.kennung;
    f.e.PVSatz = t.pvSatzFall;
    f.e.PVZuschlagSatz = t.zuschlagFall;
    f.Pays("2000", "2000", "1500", "1500");
    const SVAuswirkungErgebnis r = f.Rechnen();
    ASSERT_EQ(r.status, SVAuswirkungStatus::Berechnet) << t.name << r.meldung;
    EXPECT_FLOAT_EQ(r.PVAnteilAN, t.anteil) << t.name;
    const double tag = r.werte.KGTagVorher.toDouble();
    EXPECT_NEAR(r.werte.KGPVTagVorher.toDouble(), std::floor(tag * static_cast<double>(t.anteil) + 0.5) / 100, 1e-9)
        << t.name;
  }
}

TEST(Krankengeld, DMJahrMitGrenzenInDM) {
  // 1998 West: health ceiling 6300 DM, pension ceiling 8400 DM; rates 20.3,
  // 6.5 and care 1.7 (no childless surcharge before 2005).
  Fall f(98, 4, 0, 1);
  f.e.PVZuschlagPflicht = 0;
  f.e.PVSatz = 1.7f;
  f.Pays("9000", "8000", "5000", "5000");
  const SVAuswirkungErgebnis r = f.Rechnen();
  ASSERT_EQ(r.status, SVAuswirkungStatus::Berechnet) << r.meldung;
  const SVAuswirkungsWerte& w = r.werte;
  EXPECT_EQ(w.SVEntgeltRVVorher, Eur("8400"));
  EXPECT_EQ(w.SVEntgeltRVNachher, Eur("8000"));
  EXPECT_EQ(w.SVBruttoMinderung, Eur("400"));
  EXPECT_EQ(w.SVEntgeltKVVorher, Eur("6300"));
  EXPECT_EQ(w.SVEntgeltKVNachher, Eur("6300"));
  const KGGesetz g = KrankengeldNachGesetz(9000, 5000, 6300, 20.3, 6.5, 0.85);
  EXPECT_EQ(w.KGTagVorher, Eur("147"));
  EXPECT_NEAR(w.KGZahlTagVorher.toDouble(), g.zahl, 1e-9);
  EXPECT_EQ(w.KGZahlTagVorher, Eur("126.05"));
  EXPECT_EQ(w.KGMinderungTag, Currency());
  EXPECT_GT(w.ALGZahlTagVorher, w.ALGZahlTagNachher);
  EXPECT_EQ(w.ALGMinderungMonat, (w.ALGZahlTagVorher - w.ALGZahlTagNachher) * 30);
}

// § 32a EStG 2026, written out here (zones and coefficients of the tariff).
double Tarif2026Gesetz(double zve) {
  const double x = std::floor(zve);
  if (x <= 12348) return 0;
  if (x <= 17799) {
    const double y = (x - 12348) / 10000;
    return std::floor((914.51 * y + 1400) * y);
  }
  if (x <= 69878) {
    const double z = (x - 17799) / 10000;
    return std::floor((173.10 * z + 2397) * z + 1034.87);
  }
  if (x <= 277825) return std::floor(0.42 * x - 11135.63);
  return std::floor(0.45 * x - 19470.38);
}

// § 4 SolZG 1995 from 2021: 5.5 % of the tax above the exemption limit,
// at most 11.9 % of the amount above it.
double Soli2026Gesetz(double steuer, int faktor) {
  const double grenze = 20350.0 * faktor;
  if (steuer <= grenze) return 0;
  return std::min(0.055 * steuer, 0.119 * (steuer - grenze));
}

TEST(Arbeitslosengeld, LohnsteuerUndSoliDerKlassenEinsBisVier2026) {
  struct Testfall {
    int klasse;
    float kinder;
    const char* brutto;
  };
  const Testfall faelle[] = {{1, 0, "4000"}, {1, 1, "8450"}, {2, 1, "3500"}, {3, 2, "6000"},
                             {3, 0, "8450"}, {4, 1, "8450"}, {4, 0, "2800"}, {1, 0, "9999"}};
  for (const Testfall& t : faelle) {
    SCOPED_TRACE("Klasse " + std::to_string(t.klasse) + ", " + t.brutto);
    Fall f(126, 5, 0, t.klasse, t.kinder);
    f.Pays(t.brutto, "2000");
    const SVAuswirkungErgebnis r = f.Rechnen();
    ASSERT_EQ(r.status, SVAuswirkungStatus::Berechnet) << r.meldung;
    const SVAuswirkungsWerte& w = r.werte;

    // Daily assessment pay over 365 days (§§ 151, 152 SGB III), the pay capped at 8450.
    const double monat = std::min(Eur(t.brutto).toDouble(), 8450.0);
    const double bemessung = std::floor(12 * monat / 365 * 100 + 0.5) / 100;
    EXPECT_NEAR(w.ALGBemessungTagVorher.toDouble(), bemessung, 1e-9);
    const double jahr = std::floor(360 * bemessung);
    const int splitting = t.klasse == 3 ? 2 : 1;
    const double v = mv::rules::VorsorgepauschaleBerechnen(splitting, jahr, 0, 126,
                                                           [&] {
                                                             mv::rules::VorsorgeEingaben ve = f.e.vorsorge;
                                                             ve.Jahrescode = 126;
                                                             ve.RechenMonat = 5;
                                                             ve.AktSteuerklasse = t.klasse;
                                                             return ve;
                                                           }())
                         .betrag;
    // Lump sums of the rule: work expenses 1000, special expenses 36, class II relief 1380.
    const double frei = std::round(v * 10000) / 10000 + 1000 + 36 + (t.klasse == 2 ? 1380 : 0);
    const double kinder = (t.klasse == 4 ? 1 : 2) * t.kinder * f.e.KinderfreibetragJeElternteil;
    const double basis = std::floor(jahr - frei);
    const double basisSoli = std::floor(jahr - frei - kinder);
    const double steuer = t.klasse == 3 ? 2 * Tarif2026Gesetz(basis / 2) : Tarif2026Gesetz(basis);
    const double steuerSoli = t.klasse == 3 ? 2 * Tarif2026Gesetz(basisSoli / 2) : Tarif2026Gesetz(basisSoli);
    EXPECT_NEAR(w.ALGLohnsteuerTagVorher.toDouble(), std::floor(steuer * 100 / 360) / 100, 1e-9);
    const double soli = Soli2026Gesetz(steuerSoli, splitting);
    EXPECT_NEAR(w.ALGSoliTagVorher.toDouble(), std::floor(std::floor(soli * 100 + 1e-6) / 360) / 100, 1e-9);
    // § 153: less the social-insurance flat rate (the rule keeps 21 %), tax
    // and surcharge; § 149: 60 %, 67 % with a child.
    const double leistung = bemessung - std::round(bemessung * 0.21 * 10000) / 10000 -
                            w.ALGLohnsteuerTagVorher.toDouble() - w.ALGSoliTagVorher.toDouble();
    EXPECT_NEAR(w.ALGLeistungsentgeltVorher.toDouble(), leistung, 1e-9);
    const double satz = t.kinder > 0 ? static_cast<double>(0.67f) : static_cast<double>(0.6f);
    EXPECT_NEAR(w.ALGZahlTagVorher.toDouble(), std::floor((leistung * satz + 0.0049) * 100 + 0.5) / 100, 1e-9);
  }
}

TEST(Arbeitslosengeld, FaktorDerKlasseVierAbDemJahr2010) {
  // From 2010 the class-IV factor scales the tariff tax: Int(Int(tax) x factor).
  Fall ohne(126, 5, 0, 4);
  Fall mit(126, 5, 0, 4);
  mit.e.StFaktor = 0.9;
  for (Fall* f : {&ohne, &mit}) f->Pays("5000", "4800");
  const SVAuswirkungErgebnis a = ohne.Rechnen();
  const SVAuswirkungErgebnis b = mit.Rechnen();
  ASSERT_EQ(b.status, SVAuswirkungStatus::Berechnet) << b.meldung;
  const double steuer = std::floor(a.werte.ALGLohnsteuerTagVorher.toDouble() * 360);  // yearly tax, within a euro
  EXPECT_NEAR(b.werte.ALGLohnsteuerTagVorher.toDouble() * 360, std::floor(steuer * 0.9), 3.6);
  EXPECT_EQ(*b.StFaktor, 0.9);
  // Before 2010 the tariff sets the factor to 1.0, and the caller keeps that.
  Fall alt(109, 5, 0, 4);
  alt.e.StFaktor = 0.9;
  alt.Pays("3000", "2800");
  const SVAuswirkungErgebnis c = alt.Rechnen();
  ASSERT_EQ(c.status, SVAuswirkungStatus::Berechnet) << c.meldung;
  EXPECT_EQ(*c.StFaktor, 1.0);
  Fall altOhne(109, 5, 0, 4);
  altOhne.Pays("3000", "2800");
  EXPECT_EQ(altOhne.Rechnen().werte, c.werte);
}

TEST(Arbeitslosengeld, KlassenFuenfUndSechsMehrSteuerAlsEins) {
  Fall eins(126, 5, 0, 1);
  Fall fuenf(126, 5, 0, 5);
  Fall sechs(126, 5, 0, 6);
  for (Fall* f : {&eins, &fuenf, &sechs}) f->Pays("3500", "3000");
  const auto r1 = eins.Rechnen();
  const auto r5 = fuenf.Rechnen();
  const auto r6 = sechs.Rechnen();
  ASSERT_EQ(r5.status, SVAuswirkungStatus::Berechnet) << r5.meldung;
  ASSERT_EQ(r6.status, SVAuswirkungStatus::Berechnet) << r6.meldung;
  EXPECT_GT(r5.werte.ALGLohnsteuerTagVorher, r1.werte.ALGLohnsteuerTagVorher);
  // Class VI has no lump sums at all, so its base is 1036 higher than class V's.
  EXPECT_GT(r6.werte.ALGLohnsteuerTagVorher, r5.werte.ALGLohnsteuerTagVorher);
  EXPECT_LT(r5.werte.ALGZahlTagVorher, r1.werte.ALGZahlTagVorher);
}

TEST(Arbeitslosengeld, SteuerfreierFallUndPauschaleGegenuberDemGesetz) {
  // 2026, class I: 1000 and 800 per month leave no wage tax.
  Fall f(126, 1, 0, 1);
  f.Pays("1000", "800");
  const SVAuswirkungErgebnis r = f.Rechnen();
  ASSERT_EQ(r.status, SVAuswirkungStatus::Berechnet) << r.meldung;
  EXPECT_EQ(r.werte.ALGLohnsteuerTagVorher, Currency());
  EXPECT_EQ(r.werte.ALGBemessungTagVorher, Eur("32.88"));
  EXPECT_EQ(r.werte.ALGZahlTagVorher, Eur("15.59"));
  EXPECT_EQ(r.werte.ALGZahlTagNachher, Eur("12.47"));
  EXPECT_EQ(r.werte.ALGMinderungMonat, Eur("93.60"));
  // § 153 Abs. 1 Nr. 1 SGB III deducts 20 % since 2013: 32.88 x 0.8 x 0.6 =
  // 15.78. The rule keeps the 21 % of 2005-2012, 0.19 less per day.
  EXPECT_EQ(Eur(std::floor(32.88 * 0.8 * 0.6 * 100 + 0.5) / 100), Eur("15.78"));

  // 2012, when the statute's flat rate was 21 %: both agree.
  Fall g(112, 6, 0, 1);
  g.Pays("700", "700");
  const SVAuswirkungErgebnis s = g.Rechnen();
  ASSERT_EQ(s.status, SVAuswirkungStatus::Berechnet) << s.meldung;
  EXPECT_EQ(s.werte.ALGLohnsteuerTagVorher, Currency());
  EXPECT_EQ(s.werte.ALGBemessungTagVorher, Eur("23.01"));
  EXPECT_EQ(s.werte.ALGZahlTagVorher, Eur(std::floor(23.01 * 0.79 * 0.6 * 100 + 0.5) / 100));
}

TEST(Arbeitslosengeld, ZahlbetragRundetMitZuschlag0049) {
  // § 338 SGB III rounds half up; the rule adds 0.0049 first, so a third
  // decimal from 0.0001 on already raises the cent.
  struct Testfall {
    const char* leistung;
    float kinder;
    const char* zahl;
  };
  const Testfall faelle[] = {{"50.02", 0, "30.02"}, {"60", 0, "36.00"},       {"50.0150", 0, "30.01"},
                             {"50", 0.5f, "33.50"}, {"50.01", 0.5f, "33.51"}, {"0", 0, "0"}};
  for (const Testfall& t : faelle) EXPECT_EQ(ALGZahlTag(Eur(t.leistung), t.kinder), Eur(t.zahl)) << t.leistung;
}

TEST(Klassentabelle, FreibetraegeNachKlasseUndJahr) {
  struct Testfall {
    int klasse, jahrescode, eingabeJahr;
    float kinder;
    const char* werbung;
    const char* entlastung;
    const char* sonder;
    const char* kinderbetrag;
  };
  // Child allowance 3192 per parent (2012 figure used for every row).
  const Testfall faelle[] = {
      {1, 126, 126, 1, "1000", "0", "36", "6384"},    {1, 111, 111, 0.5f, "920", "0", "36", "3192"},
      {2, 126, 126, 1, "1000", "1380", "36", "6384"}, {3, 109, 109, 2, "920", "0", "72", "12768"},
      {3, 110, 110, 0, "920", "0", "36", "0"},        {4, 126, 126, 1, "1000", "0", "36", "3192"},
      {5, 109, 109, 1, "920", "0", "0", "0"},         {5, 110, 110, 1, "920", "0", "36", "0"},
      {6, 126, 126, 1, "0", "0", "0", "0"},           {0, 126, 126, 1, "0", "0", "0", "0"},
      {7, 126, 126, 1, "0", "0", "0", "0"},
  };
  for (const Testfall& t : faelle) {
    const KlassenFreibetraege f = FreibetraegeDerKlasse(t.klasse, t.jahrescode, t.eingabeJahr, t.kinder, 3192);
    SCOPED_TRACE("Klasse " + std::to_string(t.klasse) + " Jahr " + std::to_string(t.jahrescode));
    EXPECT_EQ(f.Werbungskosten, Eur(t.werbung));
    EXPECT_EQ(f.Entlastung, Eur(t.entlastung));
    EXPECT_EQ(f.Sonderausgaben, Eur(t.sonder));
    EXPECT_EQ(f.Kinder, Eur(t.kinderbetrag));
  }
}

TEST(Sonderfaelle, Status1GibtNullenAusserDerUngedeckeltenDifferenz) {
  for (int klasse = 1; klasse <= 6; ++klasse) {
    Fall f(126, 3, 0, klasse);
    f.e.Beschaeftigtenstatus = 1;
    f.Pays("6000", "5500", "4000", "3800");
    const SVAuswirkungErgebnis r = f.Rechnen();
    ASSERT_EQ(r.status, SVAuswirkungStatus::Berechnet) << r.meldung;
    SVAuswirkungsWerte erwartet;
    erwartet.SVBruttoAenderung = Eur("500");
    EXPECT_EQ(r.werte, erwartet) << "Klasse " << klasse;
  }
}

TEST(Sonderfaelle, BeidesUeberDenGrenzen) {
  Fall f(126, 3, 0, 1);
  f.Pays("9800", "9000");
  const SVAuswirkungErgebnis r = f.Rechnen();
  ASSERT_EQ(r.status, SVAuswirkungStatus::Berechnet) << r.meldung;
  EXPECT_EQ(r.werte.SVEntgeltRVVorher, Eur("8450"));
  EXPECT_EQ(r.werte.SVBruttoMinderung, Currency());
  EXPECT_EQ(r.werte.ALGMinderungMonat, Currency());
  EXPECT_EQ(r.werte.KGMinderungTag, Currency());
  EXPECT_EQ(r.werte.SVBruttoAenderung, Eur("800"));
  EXPECT_EQ(*r.SVBruttoNeuDruck, Eur("9000"));

  // East 2023: lower pension ceiling (7100 instead of 7300).
  Fall ost(123, 3, 1, 1);
  ost.Pays("7200", "7150");
  const SVAuswirkungErgebnis o = ost.Rechnen();
  EXPECT_EQ(o.werte.SVEntgeltRVVorher, Eur("7100"));
  EXPECT_EQ(o.werte.SVBruttoMinderung, Currency());
  Fall west(123, 3, 0, 1);
  west.Pays("7200", "7150");
  EXPECT_EQ(west.Rechnen().werte.SVBruttoMinderung, Eur("50"));
}

TEST(Sonderfaelle, NullUndNegativesBruttoRechnenOhneFehler) {
  // A mini-job, a zero or a negative liable pay go through the same steps.
  for (int klasse = 1; klasse <= 6; ++klasse) {
    Fall f(126, 3, 0, klasse);
    f.Pays("-500", "0", "-400", "0");
    const SVAuswirkungErgebnis r = f.Rechnen();
    ASSERT_EQ(r.status, SVAuswirkungStatus::Berechnet) << r.meldung;
    EXPECT_EQ(r.werte.ALGLohnsteuerTagVorher, Currency()) << klasse;
    EXPECT_LT(r.werte.ALGZahlTagVorher, Currency()) << klasse;
    EXPECT_EQ(r.werte.ALGZahlTagNachher, Currency()) << klasse;
    EXPECT_EQ(r.werte.SVBruttoAenderung, Eur("-500")) << klasse;
  }
}

TEST(Sonderfaelle, PflegesaetzeDesFallsBleibenUnberuehrt) {
  // June 2023 computes with the table's 3.05 and 0.35; the case keeps its own
  // rates (the inputs are read only) and the result names what was used.
  Fall f(123, 6, 0, 1, 1);
  f.e.PVSatz = 3.4f;
  f.e.PVZuschlagSatz = -0.25f;
  f.Pays("3000", "2800", "2000", "1900");
  const SVAuswirkungErgebnis r = f.Rechnen();
  EXPECT_FLOAT_EQ(r.PVSatzVerwendet, 3.05f);
  EXPECT_FLOAT_EQ(r.PVZuschlagSatzVerwendet, 0.35f);
  EXPECT_FLOAT_EQ(f.e.PVSatz, 3.4f);
  EXPECT_FLOAT_EQ(f.e.PVZuschlagSatz, -0.25f);
  // A second computation gives the same record.
  EXPECT_EQ(f.Rechnen().werte, r.werte);
}

TEST(Sonderfaelle, OhneGueltigesGeburtsdatumBleibtDerSatzStehen) {
  Fall f(126, 3, 0, 1);
  f.Pays("3000", "2800", "2000", "1900");
  f.e.PersonalkostenVorher = Eur("3800.50");
  f.e.PersonalkostenNachher = Eur("3700.25");
  f.e.Werkzeuggeld = Eur("15");
  SVAuswirkungsWerte bisher;
  bisher.ALGZahlTagVorher = Eur("12.34");
  for (const char* datum : {"", "99.99.9999", "31.02.1980", "1.1.1970", "01.01.19x0"}) {
    f.e.KundeGeburtsdatum = datum;
    const SVAuswirkungErgebnis r = f.Rechnen(bisher);
    EXPECT_EQ(r.status, SVAuswirkungStatus::KeinGeburtsdatum) << datum;
    EXPECT_EQ(r.meldung, "Kein Geburtsdatum angegeben!");
    EXPECT_EQ(r.werte, bisher);
    EXPECT_EQ(r.PersonalkostenAenderung, Eur("-100.25"));
    EXPECT_EQ(r.WerkzeuggeldGemerkt, Eur("15"));
    EXPECT_FALSE(r.SVBruttoNeuDruck.has_value());
  }
}

TEST(Sonderfaelle, UngueltigeEingabenGebenEineMeldung) {
  struct Testfall {
    const char* name;
    int klasse, jahrescode, monat, neuland;
    std::string meldung;
  };
  const std::string vorsatz = "Die Sozialversicherungsauswirkung kann nicht berechnet werden: ";
  const Testfall faelle[] = {
      {"Klasse 0", 0, 126, 1, 0, vorsatz + "Die Steuerklasse 0 ist ungültig (erlaubt sind 1 bis 6)."},
      {"Klasse 7", 7, 126, 1, 0, vorsatz + "Die Steuerklasse 7 ist ungültig (erlaubt sind 1 bis 6)."},
      {"Jahr 1991", 1, 91, 1, 0, vorsatz + "Das Berechnungsjahr 1991 liegt außerhalb von 1992 bis 2026."},
      {"Jahr 2027", 1, 127, 1, 0, vorsatz + "Das Berechnungsjahr 2027 liegt außerhalb von 1992 bis 2026."},
      {"Monat 13", 1, 126, 13, 0, vorsatz + "Der Berechnungsmonat 13 ist ungültig."},
      {"Gebiet 2", 1, 126, 1, 2, vorsatz + "Das Gebiet 2 ist ungültig (0 West, 1 Ost)."},
  };
  SVAuswirkungsWerte bisher;
  bisher.KGMinderungTag = Eur("1.11");
  for (const Testfall& t : faelle) {
    Fall f(126, 1, 0, 1);
    f.Pays("3000", "2800");
    f.e.SteuerklasseEingabe = t.klasse;
    f.e.Jahrescode = t.jahrescode;
    f.e.RechenMonat = t.monat;
    f.e.Neuland = t.neuland;
    const SVAuswirkungErgebnis r = f.Rechnen(bisher);
    EXPECT_EQ(r.status, SVAuswirkungStatus::Fehler) << t.name;
    EXPECT_EQ(r.meldung, t.meldung) << t.name;
    EXPECT_EQ(r.werte, bisher) << t.name;
  }
  // Amounts beyond the money range end in a message too.
  Fall f(126, 1, 0, 1);
  f.e.PersonalkostenNachher = Currency::fromRaw(INT64_MAX);
  f.e.PersonalkostenVorher = Currency::fromRaw(INT64_MIN + 1);
  EXPECT_EQ(f.Rechnen().status, SVAuswirkungStatus::Fehler);
}

}  // namespace
