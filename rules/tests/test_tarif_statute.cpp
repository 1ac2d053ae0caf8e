// Independent check of the income-tax tariff against § 32a EStG.
//
// The formula of each year is written out below as the law published it
// (zone limits "von ... bis ...", coefficients, the offsets of y and z) and is
// evaluated here in exact integer arithmetic with the statute's own rounding:
//  - § 32a Abs. 2 up to 2003: the income is cut to the table step (54 DM; 36
//    euro in 2002/2003) and, in 2001 to 2003, raised by half a step (27 DM,
//    18 euro); from 2004 it is cut to whole euros.
//  - § 32a Abs. 3 up to 2003: Horner's rule with every product cut to three
//    decimals; from 2004 exact evaluation. The tax is cut to whole units.
//  - § 32a Abs. 5 (splitting): twice the tax of half the joint income.
// The program's tariff is fed the income as its wage-tax caller passes it:
// cut to the table step (the tariff itself adds the half step of 2001-2003).
//
// Where the program deliberately computes otherwise, the difference is listed
// in kAbweichungen with its reason and the rule the program follows instead;
// the check then expects exactly that rule's value and counts where it
// differs from the statute. Nothing is compared with a tolerance.
//
// Expected deviations, each with its own check below:
//  - 2002/2003 general tariff: exact evaluation instead of the Horner rule.
//  - 2004 general tariff, zone 2: Horner rule instead of exact evaluation
//    (changes no whole-euro income).
//  - Per-year tariffs of the class V/VI rule from 2004: Horner rule instead of
//    exact evaluation.
//  - 2022 January to May: the tariff as first enacted, superseded for the
//    whole year by the mid-year increase (both versions are checked, each in
//    the months it is withheld).
//  - December 2024: the correction S - 11 x (U - S) instead of the amended
//    annual tax S.
//  - 1994/1995 with the Z-Tabelle switch: the low-income relief on top of § 32a.
//  - Incomes above 2^24: the income in single precision.
//  - 1996-1998: the coefficients a in single precision change no tax on the
//    54-DM steps (every step up to 320 000 DM is compared); off the steps they
//    can, see the unit tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/tarif.h"

namespace mv::rules {
namespace {

using i64 = std::int64_t;

// A decimal as the law prints it ("151,94", "0,485", "1 400") in units of 10^-stellen.
i64 skaliert(const char* text, int stellen) {
  i64 ganz = 0;
  i64 bruch = 0;
  int bruchstellen = 0;
  bool nachKomma = false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == ' ') continue;
    if (*p == ',') {
      nachKomma = true;
      continue;
    }
    const int ziffer = *p - '0';
    if (ziffer < 0 || ziffer > 9) throw std::invalid_argument(text);
    if (nachKomma) {
      bruch = bruch * 10 + ziffer;
      ++bruchstellen;
    } else {
      ganz = ganz * 10 + ziffer;
    }
  }
  if (bruchstellen > stellen) throw std::invalid_argument(text);
  i64 faktor = 1;
  for (int i = 0; i < stellen; ++i) faktor *= 10;
  i64 bruchfaktor = 1;
  for (int i = bruchstellen; i < stellen; ++i) bruchfaktor *= 10;
  return ganz * faktor + bruch * bruchfaktor;
}

i64 abgerundetGeteilt(i64 zaehler, i64 nenner) {
  i64 q = zaehler / nenner;
  if ((zaehler % nenner != 0) && ((zaehler < 0) != (nenner < 0))) --q;
  return q;
}

enum class Form { Quadratisch, Linear };
enum class Weg { Horner, Exakt };

// One numbered zone of § 32a Abs. 1 from its lower limit "von ... an".
// Quadratic: (a * y + b) * y + c with y = (x - versatz) / 10000; linear: a * x - c.
// Coefficients are kept scaled to whole numbers: a in hundredths (a rate in
// thousandths), b whole, c in hundredths.
struct Zone {
  int nr;
  i64 von;
  Form form;
  i64 a;
  i64 b;
  i64 c;
  i64 versatz;
};

Zone quad(int nr, i64 von, const char* a, const char* b, const char* c, i64 versatz) {
  return Zone{nr, von, Form::Quadratisch, skaliert(a, 2), skaliert(b, 0), skaliert(c, 2), versatz};
}
Zone lin(int nr, i64 von, const char* rate, const char* abzug) {
  return Zone{nr, von, Form::Linear, skaliert(rate, 3), 0, skaliert(abzug, 2), 0};
}

struct Fassung {
  int jahr;
  const char* name;
  int ersterMonat;  // months of the year in which the program withholds under this version
  int letzterMonat;
  i64 stufe;     // § 32a Abs. 2
  i64 zuschlag;  // half step added 2001-2003
  Weg weg;       // § 32a Abs. 3
  std::vector<Zone> zonen;
};

// Tax of zone z at the statute's x, cut to whole units (not yet floored at 0).
i64 zonenSteuer(const Zone& z, i64 x, Weg weg) {
  if (z.form == Form::Linear) {
    // Rates have at most three decimals, so the product is exact in thousandths.
    return abgerundetGeteilt(z.a * x - z.c * 10, 1000);
  }
  const i64 a = z.a;  // hundredths
  const i64 b = z.b;
  const i64 c = z.c;               // hundredths
  const i64 d = x - z.versatz;     // y = d / 10000
  if (weg == Weg::Horner) {
    const i64 p = abgerundetGeteilt(a * d, 1000);                 // a*y in thousandths, cut
    const i64 q = abgerundetGeteilt((p + 1000 * b) * d, 10000);  // (p + b)*y in thousandths, cut
    return abgerundetGeteilt(q + 10 * c, 1000);
  }
  // (a*y + b)*y + c = ((a*d + b*10^6)*d + c*10^8) / 10^10
  return abgerundetGeteilt((a * d + b * 1000000) * d + c * 100000000, 10000000000);
}

const Zone* zoneVon(const Fassung& f, i64 x) {
  const Zone* gefunden = nullptr;
  for (const Zone& z : f.zonen)
    if (x >= z.von) gefunden = &z;
  return gefunden;
}

// The evaluation of one zone: the statute's way unless `wegJeZone` says otherwise.
using WegJeZone = std::function<Weg(const Zone&)>;

// x as the statute uses it (§ 32a Abs. 2).
i64 statutX(const Fassung& f, i64 zvE) { return abgerundetGeteilt(zvE, f.stufe) * f.stufe + f.zuschlag; }

i64 steuerBeiX(const Fassung& f, i64 x, const WegJeZone& wegJeZone) {
  const Zone* z = zoneVon(f, x);
  if (z == nullptr) return 0;
  const i64 t = zonenSteuer(*z, x, wegJeZone ? wegJeZone(*z) : f.weg);
  return t > 0 ? t : 0;
}

i64 grundtarif(const Fassung& f, i64 zvE, const WegJeZone& weg = {}) {
  if (zvE <= 0) return 0;
  return steuerBeiX(f, statutX(f, zvE), weg);
}
i64 splittingtarif(const Fassung& f, i64 zvE, const WegJeZone& weg = {}) {
  return 2 * grundtarif(f, abgerundetGeteilt(zvE, 2), weg);
}

// ---------------------------------------------------------------------------
// § 32a Abs. 1 EStG, year by year.

std::vector<Fassung> fassungen() {
  const Weg H = Weg::Horner;
  const Weg E = Weg::Exakt;
  return {
      {1992, "EStG 1990 (1990-1995)", 1, 12, 54, 0, H,
       {lin(2, 5617, "0,19", "1 067"), quad(3, 8154, "151,94", "1 900", "472", 8100), lin(4, 120042, "0,53", "22 842")}},
      {1996, "JStG 1996 (1996-1997)", 1, 12, 54, 0, H,
       {quad(2, 12096, "86,63", "2 590", "0", 12042), quad(3, 55728, "151,91", "3 346", "12 949", 55674),
        lin(4, 120042, "0,53", "22 842")}},
      {1998, "1998", 1, 12, 54, 0, H,
       {quad(2, 12366, "91,19", "2 590", "0", 12312), quad(3, 58644, "151,96", "3 434", "13 938", 58590),
        lin(4, 120042, "0,53", "22 843")}},
      {1999, "StEntlG 1999/2000/2002 (1999)", 1, 12, 54, 0, H,
       {quad(2, 13068, "350,35", "2 390", "0", 13014), quad(3, 17064, "101,31", "2 670", "1 011", 17010),
        quad(4, 66366, "151,93", "3 669", "16 637", 66312), lin(5, 120042, "0,53", "22 886")}},
      {2000, "StEntlG 1999/2000/2002 (2000)", 1, 12, 54, 0, H,
       {quad(2, 13500, "262,76", "2 290", "0", 13446), quad(3, 17496, "133,74", "2 500", "957", 17442),
        lin(4, 114696, "0,51", "20 575")}},
      {2001, "StSenkG (2001)", 1, 12, 54, 27, H,
       {quad(2, 14094, "387,89", "1 990", "0", 14040), quad(3, 18090, "142,49", "2 300", "857", 18036),
        lin(4, 107568, "0,485", "19 299")}},
      {2002, "StSenkG / StEuglG (2002-2003)", 1, 12, 36, 18, H,
       {quad(2, 7236, "768,85", "1 990", "0", 7200), quad(3, 9252, "278,65", "2 300", "432", 9216),
        lin(4, 55008, "0,485", "9 872")}},
      {2004, "HBeglG 2004 (2004)", 1, 12, 1, 0, E,
       {quad(2, 7665, "793,10", "1 600", "0", 7664), quad(3, 12740, "265,78", "2 405", "1 016", 12739),
        lin(4, 52152, "0,45", "8 845")}},
      {2005, "2005-2006", 1, 12, 1, 0, E,
       {quad(2, 7665, "883,74", "1 500", "0", 7664), quad(3, 12740, "228,74", "2 397", "989", 12739),
        lin(4, 52152, "0,42", "7 914")}},
      {2007, "StÄndG 2007 (2007-2008)", 1, 12, 1, 0, E,
       {quad(2, 7665, "883,74", "1 500", "0", 7664), quad(3, 12740, "228,74", "2 397", "989", 12739),
        lin(4, 52152, "0,42", "7 914"), lin(5, 250001, "0,45", "15 414")}},
      {2009, "Konjunkturpaket II (2009)", 1, 12, 1, 0, E,
       {quad(2, 7835, "939,68", "1 400", "0", 7834), quad(3, 13140, "228,74", "2 397", "1 007", 13139),
        lin(4, 52552, "0,42", "8 064"), lin(5, 250401, "0,45", "15 576")}},
      {2010, "2010-2012", 1, 12, 1, 0, E,
       {quad(2, 8005, "912,17", "1 400", "0", 8004), quad(3, 13470, "228,74", "2 397", "1 038", 13469),
        lin(4, 52882, "0,42", "8 172"), lin(5, 250731, "0,45", "15 694")}},
      {2013, "Abbau kalte Progression (2013)", 1, 12, 1, 0, E,
       {quad(2, 8131, "933,70", "1 400", "0", 8130), quad(3, 13470, "228,74", "2 397", "1 014", 13469),
        lin(4, 52882, "0,42", "8 196"), lin(5, 250731, "0,45", "15 718")}},
      {2014, "2014", 1, 12, 1, 0, E,
       {quad(2, 8355, "974,58", "1 400", "0", 8354), quad(3, 13470, "228,74", "2 397", "971", 13469),
        lin(4, 52882, "0,42", "8 239"), lin(5, 250731, "0,45", "15 761")}},
      {2015, "2015 (raised in July 2015)", 1, 12, 1, 0, E,
       {quad(2, 8473, "997,60", "1 400", "0", 8472), quad(3, 13470, "228,74", "2 397", "948,68", 13469),
        lin(4, 52882, "0,42", "8 261,29"), lin(5, 250731, "0,45", "15 783,19")}},
      {2016, "2016", 1, 12, 1, 0, E,
       {quad(2, 8653, "993,62", "1 400", "0", 8652), quad(3, 13670, "225,40", "2 397", "952,48", 13669),
        lin(4, 53666, "0,42", "8 394,14"), lin(5, 254447, "0,45", "16 027,52")}},
      {2017, "2017", 1, 12, 1, 0, E,
       {quad(2, 8821, "1 007,27", "1 400", "0", 8820), quad(3, 13770, "223,76", "2 397", "939,57", 13769),
        lin(4, 54058, "0,42", "8 475,44"), lin(5, 256304, "0,45", "16 164,53")}},
      {2018, "2018", 1, 12, 1, 0, E,
       {quad(2, 9001, "997,80", "1 400", "0", 9000), quad(3, 13997, "220,13", "2 397", "948,49", 13996),
        lin(4, 54950, "0,42", "8 621,75"), lin(5, 260533, "0,45", "16 437,70")}},
      {2019, "Familienentlastungsgesetz (2019)", 1, 12, 1, 0, E,
       {quad(2, 9169, "980,14", "1 400", "0", 9168), quad(3, 14255, "216,16", "2 397", "965,58", 14254),
        lin(4, 55961, "0,42", "8 780,90"), lin(5, 265327, "0,45", "16 740,68")}},
      {2020, "Familienentlastungsgesetz (2020)", 1, 12, 1, 0, E,
       {quad(2, 9409, "972,87", "1 400", "0", 9408), quad(3, 14533, "212,02", "2 397", "972,79", 14532),
        lin(4, 57052, "0,42", "8 963,74"), lin(5, 270501, "0,45", "17 078,74")}},
      {2021, "Zweites Familienentlastungsgesetz (2021)", 1, 12, 1, 0, E,
       {quad(2, 9745, "995,21", "1 400", "0", 9744), quad(3, 14754, "208,85", "2 397", "950,96", 14753),
        lin(4, 57919, "0,42", "9 136,63"), lin(5, 274613, "0,45", "17 374,99")}},
      {2022, "2022 as enacted (withheld January to May)", 1, 5, 1, 0, E,
       {quad(2, 9985, "1 008,70", "1 400", "0", 9984), quad(3, 14927, "206,43", "2 397", "938,24", 14926),
        lin(4, 58597, "0,42", "9 267,53"), lin(5, 277826, "0,45", "17 602,28")}},
      {2022, "Steuerentlastungsgesetz 2022 (withheld from June)", 6, 12, 1, 0, E,
       {quad(2, 10348, "1 088,67", "1 400", "0", 10347), quad(3, 14927, "206,43", "2 397", "869,32", 14926),
        lin(4, 58597, "0,42", "9 336,45"), lin(5, 277826, "0,45", "17 671,20")}},
      {2023, "Inflationsausgleichsgesetz (2023)", 1, 12, 1, 0, E,
       {quad(2, 10909, "979,18", "1 400", "0", 10908), quad(3, 16000, "192,59", "2 397", "966,53", 15999),
        lin(4, 62810, "0,42", "9 972,98"), lin(5, 277826, "0,45", "18 307,73")}},
      {2024, "Inflationsausgleichsgesetz (2024, withheld January to November)", 1, 11, 1, 0, E,
       {quad(2, 11605, "922,98", "1 400", "0", 11604), quad(3, 17006, "181,19", "2 397", "1 025,38", 17005),
        lin(4, 66761, "0,42", "10 602,13"), lin(5, 277826, "0,45", "18 936,88")}},
      {2024, "Steuerfortentwicklungsgesetz (2024 as amended)", 12, 12, 1, 0, E,
       {quad(2, 11785, "954,80", "1 400", "0", 11784), quad(3, 17006, "181,19", "2 397", "991,21", 17005),
        lin(4, 66761, "0,42", "10 636,31"), lin(5, 277826, "0,45", "18 971,06")}},
      {2025, "Steuerfortentwicklungsgesetz (2025)", 1, 12, 1, 0, E,
       {quad(2, 12097, "932,30", "1 400", "0", 12096), quad(3, 17444, "176,64", "2 397", "1 015,13", 17443),
        lin(4, 68481, "0,42", "10 911,92"), lin(5, 277826, "0,45", "19 246,67")}},
      {2026, "Steuerfortentwicklungsgesetz (2026)", 1, 12, 1, 0, E,
       {quad(2, 12349, "914,51", "1 400", "0", 12348), quad(3, 17800, "173,10", "2 397", "1 034,87", 17799),
        lin(4, 69879, "0,42", "11 135,63"), lin(5, 277826, "0,45", "19 470,38")}},
  };
}

// ---------------------------------------------------------------------------
// The program's procedures, called as their callers call them.

enum class Verfahren { EStTarif, Jahrestarif, Tarif2024Faktor };

const char* name(Verfahren v) {
  switch (v) {
    case Verfahren::EStTarif: return "EStTarif";
    case Verfahren::Jahrestarif: return "Jahrestarif";
    case Verfahren::Tarif2024Faktor: return "Tarif2024(Dez)Faktor";
  }
  return "?";
}

// The income the wage-tax rules pass for a taxable income: cut to the table step.
double programmX(const Fassung& f, i64 zvE) { return static_cast<double>(abgerundetGeteilt(zvE, f.stufe) * f.stufe); }

// The tariff years a version of § 32a applies to (one version may hold for several years).
int letztesJahr(const Fassung& f) {
  switch (f.jahr) {
    case 1992: return 1995;
    case 1996: case 2002: case 2005: case 2007: return f.jahr + 1;
    case 2010: return 2012;
    default: return f.jahr;
  }
}

double programm(Verfahren v, const Fassung& f, int jahrescode, double x, int monat) {
  switch (v) {
    case Verfahren::EStTarif: return EStTarif(x, jahrescode, 1, 1.0, monat).steuer;
    // The class V/VI rule adds the half step itself before it calls the per-year tariff.
    case Verfahren::Jahrestarif: return TarifDesJahres(x + static_cast<double>(f.zuschlag), jahrescode, monat);
    case Verfahren::Tarif2024Faktor: return monat == 12 ? Tarif2024DezFaktor(x, 1.0) : Tarif2024Faktor(x, 1.0);
  }
  return -1;
}

// ---------------------------------------------------------------------------
// Expected deviations of the program from the statute.

enum class Sichtbar { AufGanzenBetraegen, Nie };

struct Abweichung {
  const char* name;
  const char* grund;
  Verfahren verfahren;
  int vonJahr;
  int bisJahr;
  int zoneNr;  // 0: every quadratic zone
  Weg wegImProgramm;
  // Whether the different evaluation changes the tax of any whole amount the
  // check computes: if not, the listing still documents the rule, and the
  // check asserts that it never shows.
  Sichtbar sichtbar;
};

const Abweichung kAbweichungen[] = {
    {"exact evaluation 2002/2003",
     "§ 32a Abs. 3 prescribes the three-decimal Horner rule up to 2003; the general tariff evaluates the euro tariff "
     "of 2002/2003 exactly in double precision, so it can be one euro above the statute",
     Verfahren::EStTarif, 2002, 2003, 0, Weg::Exakt, Sichtbar::AufGanzenBetraegen},
    {"Horner rule in zone 2 of 2004",
     "from 2004 the statute evaluates exactly; the general tariff keeps the Horner rule in zone 2 of 2004, which "
     "changes no whole-euro income of that zone",
     Verfahren::EStTarif, 2004, 2004, 2, Weg::Horner, Sichtbar::Nie},
    {"Horner rule in the per-year tariffs from 2004",
     "the per-year tariffs of the class V/VI rule evaluate both quadratic zones on the three-decimal Horner rule in "
     "every year, so from 2004 they can be one euro below the statute",
     Verfahren::Jahrestarif, 2004, 2026, 0, Weg::Horner, Sichtbar::AufGanzenBetraegen},
};

struct Befund {
  int vergleiche = 0;
  std::map<std::string, int> abweichungen;  // name -> number of amounts where the tax differs
};

// The program's evaluation of zone z of year f by procedure v, and the deviation that explains it.
const Abweichung* abweichungFuer(Verfahren v, const Fassung& f, const Zone& z) {
  if (z.form != Form::Quadratisch) return nullptr;
  for (const Abweichung& a : kAbweichungen)
    if (a.verfahren == v && f.jahr >= a.vonJahr && f.jahr <= a.bisJahr && (a.zoneNr == 0 || a.zoneNr == z.nr))
      return &a;
  return nullptr;
}

// Compares one taxable income (basic or splitting) and books any listed deviation.
void vergleiche(Verfahren v, const Fassung& f, int jahrescode, i64 zvE, bool splitting, int monat, Befund& befund) {
  const i64 statutHaelfte = splitting ? abgerundetGeteilt(zvE, 2) : zvE;
  const i64 statut = splitting ? splittingtarif(f, zvE) : grundtarif(f, zvE);

  const Abweichung* genutzt = nullptr;
  const WegJeZone programmweg = [&](const Zone& z) {
    const Abweichung* a = abweichungFuer(v, f, z);
    if (a == nullptr) return f.weg;
    genutzt = a;
    return a->wegImProgramm;
  };
  const i64 erwartetHaelfte = grundtarif(f, statutHaelfte, programmweg);
  const i64 erwartet = splitting ? 2 * erwartetHaelfte : erwartetHaelfte;

  // The wage-tax rules halve the income cut to the step and cut the half again.
  const double x = splitting ? programmX(f, abgerundetGeteilt(static_cast<i64>(programmX(f, zvE)), 2)) : programmX(f, zvE);
  const double tarif = programm(v, f, jahrescode, x, monat);
  const double ist = splitting ? 2 * tarif : tarif;

  ++befund.vergleiche;
  // The context is streamed only on failure: building it for every amount would dominate the run time.
#define MV_FALL \
  name(v) << " " << f.name << " year code " << jahrescode << (splitting ? " splitting" : " basic") << " zvE=" << zvE \
          << " month=" << monat
  EXPECT_EQ(ist, static_cast<double>(erwartet)) << MV_FALL << ", statute: " << statut;
  if (erwartet != statut) {
    ASSERT_NE(genutzt, nullptr) << MV_FALL;
    // A different rounding path moves the tax of one half by at most one unit.
    EXPECT_LE(std::llabs(erwartetHaelfte - grundtarif(f, statutHaelfte)), 1) << MV_FALL << " " << genutzt->name;
    ++befund.abweichungen[genutzt->name];
  }
#undef MV_FALL
}

// Zone limits and their neighbours, a grid over 0..320 000 with odd distances
// (so the DM step cutting is exercised), and high incomes.
std::vector<i64> einkommen(const Fassung& f) {
  std::set<i64> werte;
  for (const Zone& z : f.zonen)
    for (i64 d : {-f.stufe - 1, -f.stufe, -2L, -1L, 0L, 1L, 2L, f.stufe - 1, f.stufe}) {
      werte.insert(z.von + d);
      werte.insert(2 * (z.von + d));      // the same limits under splitting
      werte.insert(2 * (z.von + d) + 1);  // odd joint income
    }
  const i64 schritt = f.stufe > 1 ? f.stufe : 7;
  for (i64 x = 0; x <= 320000; x += schritt) werte.insert(x);
  for (i64 x = 3; x <= 320000; x += 997) werte.insert(x);
  for (i64 x : {-1000L, 0L, 400000L, 1000000L, 2500001L, 9999999L, 16777000L}) werte.insert(x);
  return std::vector<i64>(werte.begin(), werte.end());
}

// Every version, Grund- and Splittingtabelle, by `EStTarif` in each month the
// version is withheld and by the per-year tariffs from 2001.
TEST(TarifGesetz, AgreesWithSection32aExceptListedDeviations) {
  std::map<std::string, int> gesamt;
  int vergleicheGesamt = 0;
  for (const Fassung& f : fassungen()) {
    std::vector<Verfahren> verfahren{Verfahren::EStTarif};
    if (f.jahr >= 2001) verfahren.push_back(Verfahren::Jahrestarif);
    if (f.jahr == 2024) verfahren.push_back(Verfahren::Tarif2024Faktor);
    // One month per version suffices: the month matters only for 2022 and December 2024.
    const int monat = f.letzterMonat;
    for (Verfahren v : verfahren) {
      // The December 2024 correction is checked separately; the per-year 2024 tariff has the December version as
      // Tarif2024Dez, which the dispatch by year code does not select.
      if (f.jahr == 2024 && monat == 12 && v != Verfahren::Tarif2024Faktor) continue;
      Befund befund;
      const std::vector<i64> werte = einkommen(f);
      for (int jahr = f.jahr; jahr <= letztesJahr(f); ++jahr) {
        for (i64 zvE : werte) {
          vergleiche(v, f, jahr - 1900, zvE, false, monat, befund);
          vergleiche(v, f, jahr - 1900, zvE, true, monat, befund);
          if (HasFatalFailure()) return;
        }
      }
      vergleicheGesamt += befund.vergleiche;
      for (const auto& [n, anzahl] : befund.abweichungen) gesamt[n] += anzahl;
    }
  }
  for (const Abweichung& a : kAbweichungen) {
    SCOPED_TRACE(a.name);
    if (a.sichtbar == Sichtbar::Nie) {
      EXPECT_EQ(gesamt[a.name], 0);
    } else {
      EXPECT_GT(gesamt[a.name], 0) << "a listed deviation that never shows is no longer expected";
    }
  }
  EXPECT_GT(vergleicheGesamt, 500000);
}

// Every whole-euro income of zone 2 of 2004: the Horner rule of the general
// tariff gives the statute's exact value throughout.
TEST(TarifGesetz, HornerZoneTwoOf2004ChangesNoWholeEuro) {
  const std::vector<Fassung> alle = fassungen();
  const Fassung& f2004 = *std::find_if(alle.begin(), alle.end(), [](const Fassung& f) { return f.jahr == 2004; });
  for (i64 x = 7600; x <= 12800; ++x) {
    SCOPED_TRACE(x);
    ASSERT_EQ(EStTarif(static_cast<double>(x), 104, 1, 1.0, 1).steuer, static_cast<double>(grundtarif(f2004, x)));
  }
}

const Fassung& fassung(const std::vector<Fassung>& alle, int jahr, int monat) {
  for (const Fassung& f : alle)
    if (f.jahr == jahr && monat >= f.ersterMonat && monat <= f.letzterMonat) return f;
  throw std::out_of_range("no version");
}

// Expected deviation: in December 2024 the general tariff does not give the
// amended annual tax S but S - 11 x (U - S), U the tax under the version
// withheld January to November, so that December's withholding refunds what
// the eleven months withheld too much (the official wage-tax program flow of
// December 2024 does the same). Floored at 0.
TEST(TarifGesetz, December2024CorrectionFromBothVersions) {
  const std::vector<Fassung> alle = fassungen();
  const Fassung& alt = fassung(alle, 2024, 11);
  const Fassung& neu = fassung(alle, 2024, 12);
  for (i64 zvE : einkommen(neu)) {
    SCOPED_TRACE(zvE);
    const i64 u = grundtarif(alt, zvE);
    const i64 s = grundtarif(neu, zvE);
    const i64 erwartet = std::max<i64>(0, s - 11 * (u - s));
    EXPECT_EQ(EStTarif(static_cast<double>(zvE), 124, 1, 1.0, 12).steuer, static_cast<double>(erwartet));
    EXPECT_EQ(EStTarif(static_cast<double>(zvE), 124, 1, 1.0, 11).steuer, static_cast<double>(u));
    EXPECT_EQ(Tarif2024Dez(static_cast<double>(zvE)),
              static_cast<double>(grundtarif(neu, zvE, [](const Zone&) { return Weg::Horner; })));
  }
}

// Expected deviation: with the Z-Tabelle switch (0) the program applies the
// low-income relief of 1994 and 1995, a relief outside § 32a: up to 13 607 DM
// (1994) / 15 173 DM (1995) the tax is 0 up to 11 069 / 11 555 DM and
// otherwise (T - 1 038) x 3 / (T - 1 135) x 2.5 of the § 32a amount T.
// Above the relief band the § 32a tariff applies unchanged.
TEST(TarifGesetz, LowIncomeRelief1994And1995OnTopOfSection32a) {
  const std::vector<Fassung> alle = fassungen();
  const Fassung& f = fassung(alle, 1992, 1);  // the tariff of 1990-1995
  struct Entlastung {
    int jahrescode;
    i64 unten;
    i64 oben;
    i64 sockel;
    double faktor;
  };
  for (const Entlastung& e : {Entlastung{94, 11069, 13607, 1038, 3.0}, Entlastung{95, 11555, 15173, 1135, 2.5}}) {
    for (i64 zvE = 0; zvE <= 40000; zvE += 54) {
      SCOPED_TRACE(std::to_string(e.jahrescode) + " zvE=" + std::to_string(zvE));
      const i64 t = grundtarif(f, zvE);
      double erwartet = static_cast<double>(t);
      if (zvE <= e.oben) erwartet = zvE <= e.unten ? 0 : std::floor(static_cast<double>(t - e.sockel) * e.faktor);
      EXPECT_EQ(EStTarif(static_cast<double>(zvE), e.jahrescode, 0, 1.0, 1).steuer, erwartet);
      EXPECT_EQ(EStTarif(static_cast<double>(zvE), e.jahrescode, 1, 1.0, 1).steuer, static_cast<double>(t));
    }
  }
}

// Expected deviation: the tariff computes on the income in single precision,
// which holds every whole amount only up to 2^24 = 16 777 216. Above, the
// income is rounded to an even (then to a multiple of 4, ...) amount first.
TEST(TarifGesetz, IncomesBeyondSinglePrecision) {
  const std::vector<Fassung> alle = fassungen();
  const Fassung& f = fassung(alle, 2025, 1);
  const i64 zvE = 20000003;  // single precision: 20 000 004
  EXPECT_EQ(grundtarif(f, zvE), 8980754);
  EXPECT_EQ(EStTarif(static_cast<double>(zvE), 125, 1, 1.0, 1).steuer, static_cast<double>(grundtarif(f, 20000004)));
  EXPECT_EQ(EStTarif(static_cast<double>(zvE), 125, 1, 1.0, 1).steuer, 8980755);
}

// Official figures: rows of the Einkommensteuer-Splittingtabelle 1990 (Anlage 3
// zu § 32a Abs. 5 EStG 1990), valid 1990-1995. Each row covers a 108 DM band.
TEST(TarifGesetz, SplittingTable1990Rows) {
  struct Zeile {
    i64 von;
    i64 bis;
    i64 steuer;
  };
  const Zeile zeilen[] = {
      {0, 11339, 0},        {11340, 11447, 20},   {11664, 11771, 82},   {12096, 12203, 164},
      {12960, 13067, 328},  {13716, 13823, 472},  {15444, 15551, 800},  {16524, 16631, 1004},
  };
  const std::vector<Fassung> alle = fassungen();
  const Fassung& f = fassung(alle, 1992, 1);
  for (const Zeile& z : zeilen) {
    for (i64 zvE : {z.von, z.bis}) {
      SCOPED_TRACE(zvE);
      EXPECT_EQ(splittingtarif(f, zvE), z.steuer);  // the statute model reproduces the table
      const i64 haelfte = abgerundetGeteilt(abgerundetGeteilt(zvE, 54) * 54, 2);
      const double x = static_cast<double>(abgerundetGeteilt(haelfte, 54) * 54);
      for (int jahrescode = 92; jahrescode <= 95; ++jahrescode)
        EXPECT_EQ(2 * EStTarif(x, jahrescode, 1, 1.0, 1).steuer, static_cast<double>(z.steuer));
    }
  }
}

}  // namespace
}  // namespace mv::rules
