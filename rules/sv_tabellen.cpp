#include "rules/sv_tabellen.h"

#include <stdexcept>
#include <string>

namespace mv::rules {
namespace {

// One year of the tables as the statutes fixed it at the start of the year.
// Sources: the Sozialversicherungs-Rechengrößenverordnung of each year (ceilings),
// the contribution-rate ordinances and laws (SGB VI § 158, SGB III § 341,
// SGB XI § 55), SGB IV § 8 (mini-job limit), § 40a EStG (flat wage tax).
struct Jahreszeile {
  int jahr;
  float rv, av, pv, knappschaftZusatz;
  std::int16_t pausch;
  float rvWest, rvOst, rvKnappWest, rvKnappOst;  // pension ceiling; West/East also unemployment
  float kvWest, kvOst;                           // health ceiling; care the same from 1995
  float gerWest, gerOst, gerKnappWest, gerKnappOst;  // mini-job limit
};

// clang-format off
constexpr Jahreszeile kJahre[kTabellenJahre] = {
  // year   RV     AV    PV    KnZ  Pausch  BBG-RV W/O, miners W/O        BBG-KV W/O      mini-job W/O, miners W/O
  {1991, 17.7f, 6.8f, 0.0f, 5.75f, 15,  6500, 3400,  8000, 3400,  4875,   2250,   610, 320, 750, 400},
  {1992, 17.7f, 6.3f, 0.0f, 5.75f, 15,  6800, 4800,  8400, 5900,  5100,   3600,   610, 370, 750, 450},
  {1993, 17.5f, 6.5f, 0.0f, 5.75f, 15,  7200, 5300,  8900, 6500,  5400,   3975,   610, 450, 750, 560},
  {1994, 19.2f, 6.5f, 0.0f, 6.3f,  15,  7600, 5900,  9400, 7300,  5700,   4425,   610, 480, 750, 590},
  {1995, 18.6f, 6.5f, 1.0f, 6.1f,  15,  7800, 6400,  9600, 7800,  5850,   4800,   610, 500, 750, 610},
  {1996, 19.2f, 6.5f, 1.7f, 6.3f,  20,  8000, 6800,  9800, 8400,  6000,   5100,   610, 520, 750, 640},
  {1997, 20.3f, 6.5f, 1.7f, 6.6f,  20,  8200, 7100, 10100, 8700,  6150,   5325,   610, 520, 750, 640},
  {1998, 20.3f, 6.5f, 1.7f, 6.6f,  20,  8400, 7000, 10300, 8600,  6300,   5250,   620, 520, 750, 630},
  {1999, 20.3f, 6.5f, 1.7f, 6.6f,  20,  8500, 7200, 10400, 8800,  6375,   5400,   630, 530, 750, 640},  // April: see below
  {2000, 19.3f, 6.5f, 1.7f, 6.3f,  20,  8600, 7100, 10600, 8700,  6450,   5325,   630, 630, 750, 750},
  {2001, 19.1f, 6.5f, 1.7f, 6.3f,  20,  8700, 7300, 10700, 9000,  6525,   6525,   630, 630, 750, 750},
  {2002, 19.1f, 6.5f, 1.7f, 6.3f,  20,  4500, 3750,  5550, 4650,  3375,   3375,   325, 325, 385, 385},
  {2003, 19.5f, 6.5f, 1.7f, 6.4f,  20,  5100, 4250,  6250, 5250,  3450,   3450,   325, 325, 385, 385},
  {2004, 19.5f, 6.5f, 1.7f, 6.4f,  20,  5150, 4350,  6350, 5350,  3487.5f, 3487.5f, 400, 400, 400, 400},
  {2005, 19.5f, 6.5f, 1.7f, 6.4f,  20,  5200, 4400,  6400, 5400,  3525,   3525,   400, 400, 400, 400},
  {2006, 19.5f, 6.5f, 1.7f, 6.4f,  20,  5250, 4400,  6450, 5400,  3562.5f, 3562.5f, 400, 400, 400, 400},
  {2007, 19.9f, 4.2f, 1.7f, 6.5f,  20,  5250, 4550,  6450, 5550,  3562.5f, 3562.5f, 400, 400, 400, 400},
  {2008, 19.9f, 3.3f, 1.7f, 6.5f,  20,  5300, 4500,  6550, 5550,  3600,   3600,   400, 400, 400, 400},  // July: see below
  {2009, 19.9f, 2.8f, 1.95f, 6.5f, 20,  5400, 4550,  6650, 5600,  3675,   3675,   400, 400, 400, 400},
  {2010, 19.9f, 2.8f, 1.95f, 6.5f, 20,  5500, 4650,  6800, 5700,  3750,   3750,   400, 400, 400, 400},
  {2011, 19.9f, 3.0f, 1.95f, 6.5f, 20,  5500, 4800,  6750, 5900,  3712.5f, 3712.5f, 400, 400, 400, 400},
  {2012, 19.6f, 3.0f, 1.95f, 6.4f, 20,  5600, 4800,  6900, 5900,  3825,   3825,   400, 400, 400, 400},
  {2013, 18.9f, 3.0f, 2.05f, 6.2f, 20,  5800, 4900,  7100, 6050,  3937.5f, 3937.5f, 450, 450, 450, 450},
  {2014, 18.9f, 3.0f, 2.05f, 6.2f, 20,  5950, 5000,  7300, 6150,  4050,   4050,   450, 450, 450, 450},
  {2015, 18.7f, 3.0f, 2.35f, 6.1f, 20,  6050, 5200,  7450, 6350,  4125,   4125,   450, 450, 450, 450},
  {2016, 18.7f, 3.0f, 2.35f, 6.1f, 20,  6200, 5400,  7650, 6650,  4237.5f, 4237.5f, 450, 450, 450, 450},
  {2017, 18.7f, 3.0f, 2.55f, 6.1f, 20,  6350, 5700,  7850, 7000,  4350,   4350,   450, 450, 450, 450},
  {2018, 18.6f, 3.0f, 2.55f, 6.1f, 20,  6500, 5800,  8000, 7150,  4425,   4425,   450, 450, 450, 450},
  {2019, 18.6f, 2.5f, 3.05f, 6.1f, 20,  6700, 6150,  8200, 7600,  4537.5f, 4537.5f, 450, 450, 450, 450},
  {2020, 18.6f, 2.4f, 3.05f, 6.1f, 20,  6900, 6450,  8450, 7900,  4687.5f, 4687.5f, 450, 450, 450, 450},
  {2021, 18.6f, 2.4f, 3.05f, 6.1f, 20,  7100, 6700,  8700, 8250,  4837.5f, 4837.5f, 450, 450, 450, 450},
  {2022, 18.6f, 2.4f, 3.05f, 6.1f, 20,  7050, 6750,  8650, 8350,  4837.5f, 4837.5f, 450, 450, 450, 450},  // October: see below
  {2023, 18.6f, 2.6f, 3.05f, 6.1f, 20,  7300, 7100,  8950, 8700,  4987.5f, 4987.5f, 520, 520, 520, 520},  // July: see below
  {2024, 18.6f, 2.6f, 3.4f,  6.1f, 20,  7550, 7450,  9300, 9200,  5175,   5175,   538, 538, 538, 538},
  {2025, 18.6f, 2.6f, 3.6f,  6.1f, 20,  8050, 8050,  9900, 9900,  5512.5f, 5512.5f, 556, 556, 556, 556},
  {2026, 18.6f, 2.6f, 3.6f,  6.1f, 20,  8450, 8450, 10400, 10400, 5812.5f, 5812.5f, 603, 603, 603, 603},
};
// clang-format on

// Care insurance has had a contribution ceiling since it began in 1995.
constexpr int kErstesPflegejahr = 1995;

[[noreturn]] void ausserhalb(const char* was, int wert, const char* bereich) {
  throw std::out_of_range(std::string(was) + " " + std::to_string(wert) + " outside " + bereich);
}

void pruefeRegion(int region) {
  if (region < 0 || region > 1) ausserhalb("region", region, "0..1");
}

}  // namespace

std::size_t SVTabellen::Jahresindex(int jahrescode) {
  if (jahrescode < kErsterTabellenJahrescode || jahrescode > kLetzterTabellenJahrescode) {
    ausserhalb("year code", jahrescode, "91..126");
  }
  return static_cast<std::size_t>(jahrescode - kErsterTabellenJahrescode);
}

std::size_t SVTabellen::Index(int jahrescode, int region) {
  const std::size_t jahr = Jahresindex(jahrescode);
  pruefeRegion(region);
  return jahr + kTabellenJahre * static_cast<std::size_t>(region);
}

std::size_t SVTabellen::Index(int jahrescode, int region, int knappschaft) {
  const std::size_t flach = Index(jahrescode, region);
  if (knappschaft < 0 || knappschaft > 1) ausserhalb("miners' fund index", knappschaft, "0..1");
  return flach + 3 * kTabellenJahre * static_cast<std::size_t>(knappschaft);
}

bool operator==(const SVTabellen& a, const SVTabellen& b) {
  return a.RVSatzTab == b.RVSatzTab && a.AVSatzTab == b.AVSatzTab && a.PVSatzTab == b.PVSatzTab &&
         a.KnappschaftZusatzSatzTab == b.KnappschaftZusatzSatzTab && a.PauschSatzTab == b.PauschSatzTab &&
         a.BBGRenteTab == b.BBGRenteTab && a.GeringGrenzeTab == b.GeringGrenzeTab &&
         a.BBGKrankenTab == b.BBGKrankenTab && a.BBGArbeitslosTab == b.BBGArbeitslosTab &&
         a.BBGPflegeTab == b.BBGPflegeTab;
}

void SVTabellenFuellen(SVTabellen& t, int rechenMonat) {
  if (rechenMonat < 0 || rechenMonat > 12) ausserhalb("calculation month", rechenMonat, "0..12");
  if (t.gefuellterMonat_ == rechenMonat) return;

  for (int y = 0; y < kTabellenJahre; ++y) {
    const Jahreszeile& z = kJahre[y];
    const int code = z.jahr - 1900;
    t.RVSatzTab[y] = z.rv;
    t.AVSatzTab[y] = z.av;
    t.PVSatzTab[y] = z.pv;
    t.KnappschaftZusatzSatzTab[y] = z.knappschaftZusatz;
    t.PauschSatzTab[y] = z.pausch;
    t.BBGRenteTab[SVTabellen::Index(code, 0, 0)] = z.rvWest;
    t.BBGRenteTab[SVTabellen::Index(code, 1, 0)] = z.rvOst;
    t.BBGRenteTab[SVTabellen::Index(code, 0, 1)] = z.rvKnappWest;
    t.BBGRenteTab[SVTabellen::Index(code, 1, 1)] = z.rvKnappOst;
    t.GeringGrenzeTab[SVTabellen::Index(code, 0, 0)] = z.gerWest;
    t.GeringGrenzeTab[SVTabellen::Index(code, 1, 0)] = z.gerOst;
    t.GeringGrenzeTab[SVTabellen::Index(code, 0, 1)] = z.gerKnappWest;
    t.GeringGrenzeTab[SVTabellen::Index(code, 1, 1)] = z.gerKnappOst;
    for (int region = 0; region <= 1; ++region) {
      const std::size_t i = SVTabellen::Index(code, region);
      t.BBGKrankenTab[i] = region == 0 ? z.kvWest : z.kvOst;
      // Unemployment insurance follows the general pension ceiling (SGB III § 341 Abs. 4).
      t.BBGArbeitslosTab[i] = t.BBGRenteTab[SVTabellen::Index(code, region, 0)];
      t.BBGPflegeTab[i] = z.jahr >= kErstesPflegejahr ? t.BBGKrankenTab[i] : 0.0f;
    }
  }

  // Changes within a year take effect from their first month; month 0 (none
  // chosen yet) reads as the start of the year.
  const auto ab = [rechenMonat](int monat) { return rechenMonat >= monat; };

  // 1999: pension rate 19.5 from April (Gesetz zu Korrekturen in der Sozialversicherung);
  // the East mini-job limits rose to the uniform 630 DM of the new law on marginal
  // employment of 1 April 1999 (SGB IV § 8).
  const int j1999 = 99;
  if (ab(4)) {
    t.RVSatzTab[SVTabellen::Jahresindex(j1999)] = 19.5f;
    t.KnappschaftZusatzSatzTab[SVTabellen::Jahresindex(j1999)] = 6.4f;
    t.GeringGrenzeTab[SVTabellen::Index(j1999, 1, 0)] = 630;
    t.GeringGrenzeTab[SVTabellen::Index(j1999, 1, 1)] = 750;
  }
  // 2008: care rate 1.95 from July (Pflege-Weiterentwicklungsgesetz).
  if (ab(7)) t.PVSatzTab[SVTabellen::Jahresindex(108)] = 1.95f;
  // 2022: mini-job limit 520 from October (Mindestlohnerhöhungsgesetz).
  if (ab(10)) {
    for (int region = 0; region <= 1; ++region) {
      for (int knappschaft = 0; knappschaft <= 1; ++knappschaft) {
        t.GeringGrenzeTab[SVTabellen::Index(122, region, knappschaft)] = 520;
      }
    }
  }
  // 2023: care rate 3.4 from July (Pflegeunterstützungs- und -entlastungsgesetz).
  if (ab(7)) t.PVSatzTab[SVTabellen::Jahresindex(123)] = 3.4f;
  t.gefuellterMonat_ = rechenMonat;
}

}  // namespace mv::rules
