// Independent check of the wage-tax rules against the official wage-tax
// program flow (Programmablaufplan) of every year and month 2010-2026:
// data/wage-tax-reference.csv holds 1,200 monthly cases computed from the
// official flow. Each case is run the way the engine's monthly calculation
// runs it: the monthly wage times 12 on the table step, the Vorsorgepauschale
// at that wage, the taxable income with and without the child allowances
// stored as a Single, the tariff or the class V/VI rule of the year (with the
// December corrections of 2015 and 2024), and the monthly amount
// Int(annual × 100 / 12) / 100. Wage tax, solidarity surcharge and church-tax
// base are compared to the cent.
//
// Where the program's rule and the official flow differ on purpose, the case
// is listed below with its reason as an expected deviation; every other case
// must match exactly, and a listed case that starts to match is reported too.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/currency.h"
#include "platform/number_text.h"
#include "rules/jahr_setzen.h"
#include "rules/lst_klasse56.h"
#include "rules/soli.h"
#include "rules/tarif.h"
#include "rules/vorsorgepauschale.h"
#include "rules/tests/referenzfaelle.h"

namespace mv::rules {
namespace {

using vb::Int;

struct Fall {
  std::string id;
  int jahr = 0;
  int monat = 0;
  int klasse = 0;
  double lohn = 0;      // taxable monthly wage
  double zkf = 0;       // child allowances
  bool kirche = false;
  float kvz = 0;        // health add-on rate, %
  std::string rv;       // west, east, none
  int pkv = 0;          // 0 statutory, 1 private, 2 private with employer subsidy
  double pkpv = 0;      // private premium per month
  double pkpvagz = 0;   // 2026: employer subsidy per month
  bool pvs = false;     // Saxony
  bool pvz = false;     // childless surcharge
  int pva = 0;          // child discounts
  double faktor = 1.0;  // class-IV factor
  double lst = 0, soli = 0, kistBasis = 0;  // official monthly results
};

std::vector<Fall> leseFaelle() {
  using referenz::Zahl;
  std::vector<Fall> faelle;
  for (const auto& r : referenz::ReferenzfaelleLesen()) {
    Fall c;
    c.id = r.id;
    c.jahr = r.jahr;
    c.monat = r.monat;
    c.klasse = r.klasse;
    c.lohn = Zahl(r.lohn);
    c.zkf = Zahl(r.zkf);
    c.kirche = r.kirche;
    c.kvz = static_cast<float>(Zahl(r.kvz));
    c.rv = r.rv;
    c.pkv = r.pkv;
    c.pkpv = Zahl(r.pkpv);
    c.pkpvagz = Zahl(r.pkpvagz);
    c.pvs = r.pvs;
    c.pvz = r.pvz;
    c.pva = r.pva;
    c.faktor = r.faktor.empty() ? 1.0 : Zahl(r.faktor);
    c.lst = Zahl(r.lst);
    c.soli = Zahl(r.soli);
    c.kistBasis = Zahl(r.kistBasis);
    faelle.push_back(c);
  }
  return faelle;
}

// Int of a value as the engine takes it after formatting with four decimals.
double intVierStellen(double wert) { return Int(*vb::ParseGerman(vb::Format(wert, "#0.0000"))); }

double monatlich(double jahr) { return Int(jahr * 100 / 12) / 100; }

struct Monatswerte {
  double lst = 0;
  double soli = 0;
  double kistBasis = 0;  // monthly tax with child allowances, the church-tax base
};

// One month of the engine's wage-tax stages for a case.
Monatswerte rechne(const Fall& c) {
  const int jc = c.jahr - 1900;
  const int klasse = c.klasse;
  const bool besondereTabelle = c.rv == "none";

  // Year switch of the calculation month.
  SVTabellen tabellen;
  SVTabellenFuellen(tabellen, c.monat);
  JahrSetzenEingaben js;
  js.RechenMonat = c.monat;
  const int region = c.rv == "east" ? 1 : 0;
  js.BBGLaendergruppeRV = region;
  js.BBGLaendergruppeKV = region;
  js.Neuland = region;
  JahresParameter p;
  JahrSetzen(jc, js, tabellen, p);

  // Rates of the case (the special table runs without pension, care,
  // unemployment and add-on rates).
  VorsorgeEingaben v;
  v.Jahrescode = jc;
  v.RechenMonat = c.monat;
  v.AktSteuerklasse = klasse;
  v.BBGRente = p.BBGRente;
  v.RVSatz = besondereTabelle ? 0.0f : p.RVSatz;
  v.AVSatz = besondereTabelle ? 0.0f : p.AVSatz;
  v.KVSatz = 14.6f;
  v.KVZusatzSatz = besondereTabelle ? 0.0f : c.kvz;
  v.PVSachsen = c.pvs ? 2 : 1;
  v.PVKinderlos = c.pvz ? 1 : 0;
  // Care surcharge or discount of the employee from July 2023 (child code rule).
  if (jc > 123 || (jc == 123 && c.monat >= 7)) {
    v.PVZuschlagAN = c.pvz ? 0.6f : -0.25f * static_cast<float>(c.pva);
  } else {
    v.PVZuschlagAN = jc >= 122 ? 0.35f : 0.25f;
  }
  v.PrivatVersichert = c.pkv > 0 ? 1 : 0;
  v.PKVGesamtBeitrag = c.pkpv;
  // Up to 2025 only whether the employer pays a subsidy counts; in 2026 its amount.
  if (jc == 126) {
    v.ErstattungKranken = static_cast<float>(c.pkpvagz);
  } else if (c.pkv == 2) {
    v.ErstattungKranken = 1.0f;
  }
  const double faktor = klasse == 4 ? c.faktor : 1.0;

  // Annual wage on the table step (Single values, as the engine keeps them).
  const float monatslohn = static_cast<float>(c.lohn);
  const float jahreslohn = monatslohn > 0 ? monatslohn * 12 : 0.0f;
  const float tabellenlohn = static_cast<float>(Int(jahreslohn));
  const int sf = klasse == 3 ? 2 : 1;
  const double vorsorge = VorsorgepauschaleBerechnen(sf, jahreslohn, besondereTabelle ? 1 : 0, jc, v).betrag;

  // Lump sums and allowances of the class.
  float werbung = 0;
  if (klasse != 6) {
    if (jc <= 111) werbung = 920;
    else if (jc < 122 || (jc == 122 && c.monat <= 5)) werbung = 1000;
    else if (jc == 122) werbung = 1200;
    else werbung = 1230;
  }
  const float sonderausgaben = klasse == 6 ? 0.0f : p.SonderausgabenPauschbetrag;
  float entlastung = 0;
  if (klasse == 2) {
    if (jc <= 114 || (jc == 115 && c.monat < 12)) entlastung = 1308;
    else if (jc <= 121) entlastung = 1908;
    else if (jc == 122) entlastung = 4008;
    else entlastung = 4260;
  }
  const int kfbFaktor = klasse <= 3 ? 2 : klasse == 4 ? 1 : 0;
  const float kinder = static_cast<float>(c.zkf) * p.KinderfreibetragJeElternteil * kfbFaktor;

  const float ohneKinder = tabellenlohn - werbung - sonderausgaben - entlastung;
  float a = static_cast<float>(static_cast<double>(ohneKinder - kinder) - vorsorge);
  float b = static_cast<float>(static_cast<double>(ohneKinder) - vorsorge);
  if (klasse == 3) {
    a = a / 2;
    b = b / 2;
  }
  const double zveA = Int(static_cast<double>(a));
  const double zveB = Int(static_cast<double>(b));

  auto tarif = [&](double x, int code) { return EStTarif(x, code, 1, faktor, c.monat).steuer; };
  auto klasse56 = [&](double x, int code) { return LStKlasse56(x, code, c.monat).steuer; };
  auto steuer = [&](double x, int code) { return klasse >= 5 ? klasse56(x, code) : tarif(x, code) * sf; };

  double massstab = 0;
  double lst = 0;
  double massstabAlt = 0;
  double massstabNeu = 0;
  const bool dez2015 = jc == 115 && c.monat == 12;
  if (jc == 115 && c.monat < 12) {
    massstab = steuer(zveA, 114);
    lst = steuer(zveB, 114);
  } else if (dez2015) {
    const double r = klasse == 2 ? 600 : 0;
    if (klasse >= 5) {
      massstabAlt = klasse56(zveA, 114);
      massstabNeu = klasse56(zveA, 115);
      lst = klasse56(zveB, 115) - 11 * (klasse56(zveB, 114) - klasse56(zveB, 115));
    } else {
      massstabAlt = sf * tarif(zveA + r, 114);
      massstabNeu = sf * tarif(zveA - c.zkf * (klasse == 3 ? 72 : 144), 115);
      lst = (tarif(zveB, 115) - 11 * (tarif(zveB + r, 114) - tarif(zveB, 115))) * sf;
    }
    massstab = massstabNeu - 11 * (massstabAlt - massstabNeu);
  } else if (jc == 124 && c.monat == 12 && klasse <= 4) {
    const double o = Tarif2024Faktor(zveA, faktor);
    const double n = Tarif2024DezFaktor(zveA - c.zkf * 228, faktor);
    massstab = (Int(n) - Int(11 * (o - n))) * sf;
    lst = tarif(zveB, jc) * sf;
  } else {
    massstab = steuer(zveA, jc);
    lst = steuer(zveB, jc);
  }

  Monatswerte m;
  m.lst = std::max(0.0, monatlich(lst));
  // A negative base (the December corrections) carries no church tax.
  m.kistBasis = std::max(0.0, monatlich(massstab));
  if (dez2015) {
    auto soliJahr = [&](double x) { return intVierStellen(SoliJahr(x, sf, p.SoliSatz, jc)) / 100; };
    const double sa = soliJahr(massstabAlt);
    const double sn = soliJahr(massstabNeu);
    m.soli = std::max(0.0, intVierStellen((sn - 11 * (sa - sn)) * 100 / 12) / 100);
  } else {
    m.soli = intVierStellen(SoliJahr(massstab, sf, p.SoliSatz, jc) / 12) / 100;
  }
  return m;
}

bool gleich(double a, double b) { return std::llround(a * 100) == std::llround(b * 100); }

// Why the program's rule and the official flow part ways. Each kind names the
// direction the difference must have, so that a listed case cannot hide a
// different fault.
enum class Abweichung {
  // The official December 2011 flow settles the retroactive raise of the
  // employee lump sum from 920 to 1000 with a lump sum of 1880 in December;
  // the program keeps 920 for 2011. Its tax is higher.
  Dezember2011,
  // Special table (no statutory pension insurance): the program computes with
  // a health add-on rate of 0 (and in 2026 without the unemployment part);
  // the official flow keeps both. Lower Vorsorgepauschale, higher tax.
  BesondereTabelle,
  // Classes V/VI: the rate 0.42 is a Single (0.41999998...), so 0.42 times a
  // multiple of 50 loses one euro a year. Lower by less than 10 cents a month.
  Satz042,
  // The Vorsorgepauschale rounds the sum of its unrounded partial amounts up
  // (+0.999); the official flow cuts each partial amount to cents first. One
  // euro of taxable income apart; less than one euro a month either way.
  VorsorgeCent,
  // December 2024, classes V/VI: the program keeps the limit X1 = 13279 for
  // the December rule; the official December flow raised it to 13432. Higher.
  Dezember2024Klasse56,
  // December 2024, class III: the program deducts the raise of 228 per child
  // allowance from the halved income; the official flow deducts half of it.
  // Lower surcharge and church-tax base.
  Dezember2024Kinder,
};

const std::map<std::string, Abweichung>& erwarteteAbweichungen() {
  using A = Abweichung;
  static const std::map<std::string, Abweichung> liste = {
      {"R0019", A::Dezember2011}, {"R0046", A::Dezember2011}, {"R0073", A::Dezember2011},
      {"R0100", A::Dezember2011}, {"R0127", A::Dezember2011}, {"R0154", A::Dezember2011},
      {"R0181", A::Dezember2011}, {"R0208", A::Dezember2011}, {"R0235", A::Dezember2011},
      {"R0262", A::Dezember2011}, {"R0316", A::Dezember2011}, {"R0343", A::Dezember2011},
      {"R0370", A::Dezember2011}, {"R0397", A::Dezember2011}, {"R0451", A::Dezember2011},
      {"R0478", A::Dezember2011}, {"R0505", A::Dezember2011}, {"R0532", A::Dezember2011},
      {"R0559", A::Dezember2011}, {"R0613", A::Dezember2011}, {"R0640", A::Dezember2011},
      {"R0667", A::Dezember2011}, {"R0694", A::Dezember2011}, {"R0748", A::Dezember2011},
      {"R0775", A::Dezember2011}, {"R0829", A::Dezember2011}, {"R0856", A::Dezember2011},
      {"R0883", A::Dezember2011}, {"R0910", A::Dezember2011}, {"R0937", A::Dezember2011},
      {"R0964", A::Dezember2011}, {"R0991", A::Dezember2011}, {"R1045", A::Dezember2011},
      {"R1072", A::Dezember2011}, {"R1099", A::Dezember2011}, {"R1126", A::Dezember2011},
      {"R1153", A::Dezember2011}, {"R1180", A::Dezember2011},

      {"R0040", A::BesondereTabelle}, {"R0043", A::BesondereTabelle}, {"R0078", A::BesondereTabelle},
      {"R0088", A::BesondereTabelle}, {"R0188", A::BesondereTabelle}, {"R0295", A::BesondereTabelle},
      {"R0357", A::BesondereTabelle}, {"R0526", A::BesondereTabelle}, {"R0529", A::BesondereTabelle},
      {"R0550", A::BesondereTabelle}, {"R0656", A::BesondereTabelle}, {"R0659", A::BesondereTabelle},
      {"R0660", A::BesondereTabelle}, {"R0742", A::BesondereTabelle}, {"R0832", A::BesondereTabelle},
      {"R0987", A::BesondereTabelle}, {"R1016", A::BesondereTabelle}, {"R1025", A::BesondereTabelle},
      {"R1103", A::BesondereTabelle}, {"R1148", A::BesondereTabelle}, {"R1174", A::BesondereTabelle},

      {"R0410", A::Satz042}, {"R0672", A::Satz042}, {"R0886", A::Satz042},
      {"R0897", A::Satz042}, {"R0920", A::Satz042}, {"R1000", A::Satz042},
      {"R1058", A::Satz042}, {"R1087", A::Satz042}, {"R1140", A::Satz042},

      {"R0256", A::VorsorgeCent}, {"R0372", A::VorsorgeCent},

      {"R0405", A::Dezember2024Klasse56}, {"R0810", A::Dezember2024Klasse56},
      {"R1134", A::Dezember2024Klasse56},

      {"R0189", A::Dezember2024Kinder}, {"R0837", A::Dezember2024Kinder},
  };
  return liste;
}

// Whether a listed difference has the direction its reason gives.
bool passtZumGrund(Abweichung grund, const Monatswerte& m, const Fall& c) {
  const double dLst = m.lst - c.lst;
  const double dSoli = m.soli - c.soli;
  const double dKist = c.kirche ? m.kistBasis - c.kistBasis : 0.0;
  switch (grund) {
    case Abweichung::Dezember2011:
    case Abweichung::BesondereTabelle:
    case Abweichung::Dezember2024Klasse56:
      return dLst > 0 && dSoli >= 0 && dKist >= 0;
    case Abweichung::Satz042:
      return dLst <= 0 && dLst > -0.1 && dSoli <= 0 && dSoli > -0.1 && dKist <= 0 && dKist > -0.1;
    case Abweichung::VorsorgeCent:
      return std::abs(dLst) < 1 && std::abs(dSoli) < 1 && std::abs(dKist) < 1;
    case Abweichung::Dezember2024Kinder:
      return gleich(m.lst, c.lst) && dSoli <= 0 && dKist <= 0 && (dSoli < 0 || dKist < 0);
  }
  return false;
}

TEST(LohnsteuerReferenz, OfficialMonthlyCases2010To2026) {
  const std::vector<Fall> faelle = leseFaelle();
  ASSERT_EQ(faelle.size(), 1200u);
  const auto& abweichungen = erwarteteAbweichungen();
  int lstGleich = 0, soliGleich = 0, kistGleich = 0, kistFaelle = 0, alleGleich = 0;
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.id);
    const Monatswerte m = rechne(c);
    const bool okLst = gleich(m.lst, c.lst);
    const bool okSoli = gleich(m.soli, c.soli);
    const bool okKist = !c.kirche || gleich(m.kistBasis, c.kistBasis);
    lstGleich += okLst;
    soliGleich += okSoli;
    if (c.kirche) {
      ++kistFaelle;
      kistGleich += okKist;
    }
    const bool ok = okLst && okSoli && okKist;
    alleGleich += ok;
    const auto gelistet = abweichungen.find(c.id);
    if (gelistet == abweichungen.end()) {
      EXPECT_TRUE(ok) << c.jahr << "/" << c.monat << " class " << c.klasse << ": wage tax " << m.lst << " (official "
                      << c.lst << "), surcharge " << m.soli << " (" << c.soli << "), church-tax base "
                      << m.kistBasis << " (" << c.kistBasis << ")";
    } else {
      EXPECT_FALSE(ok) << "listed as a deviation but matches the official flow now";
      EXPECT_TRUE(ok || passtZumGrund(gelistet->second, m, c))
          << "differs in another direction than its listed reason: wage tax " << m.lst << " (" << c.lst
          << "), surcharge " << m.soli << " (" << c.soli << "), church-tax base " << m.kistBasis << " ("
          << c.kistBasis << ")";
    }
  }
  RecordProperty("exact_cases", alleGleich);
  std::cout << "Exact to the cent: wage tax " << lstGleich << "/1200, surcharge " << soliGleich
            << "/1200, church-tax base " << kistGleich << "/" << kistFaelle << "; all compared values "
            << alleGleich << "/1200; expected deviations " << abweichungen.size() << "\n";
}

}  // namespace
}  // namespace mv::rules
