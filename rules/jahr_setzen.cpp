#include "rules/jahr_setzen.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "rules/helfer.h"
#include "rules/regelstand.h"

namespace mv::rules {
namespace {

// 1992 and 2026: the years the switch knows.
constexpr int kErsterCode = 92;
constexpr int kLetzterCode = 126;

// Tax parameters of a year at its start (§ 32 Abs. 6 EStG child allowance per
// parent, SolZG rate). The basic allowance comes from the rule state of the
// month, the care rate from the dated rows below.
// Amounts in DM to 2001, euro from 2002. nullopt: the switch leaves the value.
struct Steuerzeile {
  std::int16_t kinderAltRecht;
  std::int16_t kinderfreibetrag;
  std::optional<float> soliSatz;
};

// clang-format off
constexpr Steuerzeile kSteuerwerte[kLetzterCode - kErsterCode + 1] = {
  // 1992: the surcharge of 1991/92 ran out in June 1992; the month selection sets it.
  {1, 2052, std::nullopt},  // 1992
  {1, 2052, 0.0f},          // 1993
  {1, 2052, 0.0f},          // 1994
  {1, 2052, 7.5f},          // 1995
  {0, 3132, 7.5f},          // 1996
  {0, 3456, 7.5f},          // 1997
  {0, 3456, 5.5f},          // 1998
  {0, 3456, 5.5f},          // 1999
  {0, 3456, 5.5f},          // 2000
  {0, 3456, 5.5f},          // 2001
  {0, 2904, 5.5f},          // 2002
  {0, 2904, 5.5f},          // 2003
  {0, 2904, 5.5f},          // 2004
  {0, 2904, 5.5f},          // 2005
  {0, 2904, 5.5f},          // 2006
  {0, 2904, 5.5f},          // 2007
  {0, 2904, 5.5f},          // 2008
  {0, 3012, 5.5f},          // 2009
  {0, 3504, 5.5f},          // 2010
  {0, 3504, 5.5f},          // 2011
  {0, 3504, 5.5f},          // 2012
  {0, 3504, 5.5f},          // 2013
  {0, 3504, 5.5f},          // 2014
  {0, 3504, 5.5f},          // 2015
  {0, 3624, 5.5f},          // 2016
  {0, 3678, 5.5f},          // 2017
  {0, 3714, 5.5f},          // 2018
  {0, 3810, 5.5f},          // 2019
  {0, 3906, 5.5f},          // 2020
  {0, 4194, 5.5f},          // 2021
  {0, 4194, 5.5f},          // 2022
  {0, 4476, 5.5f},          // 2023
  {0, 4656, 5.5f},          // 2024
  {0, 4800, 5.5f},          // 2025
  {0, 4878, 5.5f},          // 2026
};

// Monthly compulsory-insurance limit of health insurance from 2003 (§ 6 Abs. 6
// SGB V, one twelfth of the annual limit), euro.
constexpr float kVersPflichtGrenzeAb2003[kLetzterCode - 103 + 1] = {
  3825,    3862.5f, 3900,    3937.5f, 3975,    4012.5f, 4050,    4162.5f,  // 2003-2010
  4125,    4237.5f, 4350,    4462.5f, 4575,    4687.5f, 4800,    4950,     // 2011-2018
  5062.5f, 5212.5f, 5362.5f, 5362.5f, 5550,    5775,    6150,    6450,     // 2019-2026
};
// clang-format on

// From 2003 the compulsory-insurance limit is its own figure; before, it was
// the health ceiling.
constexpr int kEigeneVersPflichtGrenzeAb = 103;
// First year of the Berlin rule of the health and care ceilings.
constexpr int kBerlinWestAb = 95;

[[noreturn]] void ausserhalb(const char* was, int wert, const char* bereich) {
  throw std::out_of_range(std::string(was) + " " + std::to_string(wert) + " outside " + bereich);
}

void pruefeEinsNull(const char* was, int wert) {
  if (wert < 0 || wert > 1) ausserhalb(was, wert, "0..1");
}

void pruefe(int jahrescode, const JahrSetzenEingaben& e) {
  if (jahrescode < kErsterCode || jahrescode > kLetzterCode) {
    ausserhalb("year code", jahrescode, "92..126");
  }
  if (e.RechenMonat < 1 || e.RechenMonat > 12) ausserhalb("calculation month", e.RechenMonat, "1..12");
  pruefeEinsNull("BBGLaendergruppeRV", e.BBGLaendergruppeRV);
  pruefeEinsNull("BBGLaendergruppeKV", e.BBGLaendergruppeKV);
  pruefeEinsNull("Neuland", e.Neuland);
  pruefeEinsNull("KnappschaftVersichert", e.KnappschaftVersichert);
}

// The care-rate default from its first month (SGB XI § 55, both shares).
// 1996 has no row of its own: the rate rose in July, the statutory rate of the
// month comes from PVSatzGesetzlich, and the default keeps what stood before.
struct Pflegezeile {
  int jahr, monat;
  std::optional<float> satz;
  const char* quelle;
};
// clang-format off
constexpr Pflegezeile kPVGrundsatz[] = {
  {1992, 1, 0.0f,  "no care insurance before 1995"},
  {1995, 1, 1.0f,  "SGB XI § 55 Abs. 1 (Pflege-Versicherungsgesetz)"},
  {1996, 1, std::nullopt, "1996: the month's statutory rate (PVSatzGesetzlich)"},
  {1997, 1, 1.7f,  "SGB XI § 55 Abs. 1, second stage from 1.7.1996"},
  {2008, 7, 1.95f, "SGB XI § 55 Abs. 1 i. d. F. des Pflege-Weiterentwicklungsgesetzes"},
  {2013, 1, 2.05f, "SGB XI § 55 Abs. 1 i. d. F. des Pflege-Neuausrichtungs-Gesetzes"},
  {2015, 1, 2.35f, "SGB XI § 55 Abs. 1 i. d. F. des Ersten Pflegestärkungsgesetzes"},
  {2017, 1, 2.55f, "SGB XI § 55 Abs. 1 i. d. F. des Zweiten Pflegestärkungsgesetzes"},
  {2019, 1, 3.05f, "SGB XI § 55 Abs. 1 i. d. F. des Gesetzes vom 17.12.2018"},
  {2023, 7, 3.4f,  "SGB XI § 55 Abs. 1 i. d. F. des Pflegeunterstützungs- und -entlastungsgesetzes"},
  {2025, 1, 3.6f,  "SGB XI § 55 Abs. 1 i. d. F. der Beitragssatzanpassungsverordnung 2025"},
};
// clang-format on

std::optional<float> pvGrundsatzImMonat(int jahrescode, int monat) {
  const int jahr = 1900 + jahrescode;
  std::optional<float> satz;
  for (const Pflegezeile& z : kPVGrundsatz) {
    if (z.jahr < jahr || (z.jahr == jahr && z.monat <= monat)) satz = z.satz;
  }
  return satz;
}

void steuerwerteSetzen(int jahrescode, int monat, JahresParameter& p) {
  const Steuerzeile& z = kSteuerwerte[jahrescode - kErsterCode];
  p.KinderAltRecht = z.kinderAltRecht;
  p.GrundfreibetragJahr = RegelstandFuer(jahrescode, monat).Grundfreibetrag;
  if (const auto pv = pvGrundsatzImMonat(jahrescode, monat)) p.PVGrundsatz = *pv;
  p.KinderfreibetragJeElternteil = z.kinderfreibetrag;
  if (z.soliSatz) p.SoliSatz = *z.soliSatz;
}

}  // namespace

void JahrSetzen(int jahrescode, const JahrSetzenEingaben& e, SVTabellen& tab, JahresParameter& p,
                const JahrSetzenAnsicht& ansicht) {
  pruefe(jahrescode, e);
  const int monat = e.RechenMonat;

  p.Jahrescode = static_cast<std::int16_t>(jahrescode);

  steuerwerteSetzen(jahrescode, monat, p);
  if (jahrescode <= 94 && ansicht.PflegeBezeichnungSchwarz) ansicht.PflegeBezeichnungSchwarz();

  // The flat rate for direct insurance (§ 40b EStG) is 20 % for 2001-2004,
  // and from 2005 only contracts under the old law are still flat-taxed.
  p.PauschSteuerSatz = tab.PauschSatz(jahrescode);
  if (jahrescode >= 101 && jahrescode <= 104) p.PauschSteuerSatz = 20;
  if (jahrescode >= 105) p.PauschSteuerSatz = e.DVNeuesRecht != 0 ? 0 : 20;
  // A short-term employment is flat-taxed in every year; the year's rate of
  // the direct insurance would tax it by the table instead.
  if (e.KurzfristBeschaeftigt == 1) p.PauschSteuerSatz = kPauschSatzKurzfristig;

  p.SonderausgabenPauschbetrag = RegelstandFuer(jahrescode, monat).SonderausgabenPauschbetrag;

  // The pension rate of 1999 follows the month itself, not the last fill.
  if (jahrescode == 99) {
    p.RVSatz = monat < 4 ? 20.3f : 19.5f;
  } else {
    p.RVSatz = tab.RVSatz(jahrescode);
  }
  p.AVSatz = tab.AVSatz(jahrescode);
  if (jahrescode == 96 && e.PVSatzGesetzlich != 0.0f) {
    p.PVSatz = e.PVSatzGesetzlich;
  } else {
    p.PVSatz = tab.PVSatz(jahrescode);
  }

  p.KnappschaftZusatzSatz = tab.KnappschaftZusatzSatz(jahrescode);

  p.BBGRente = tab.BBGRente(jahrescode, e.BBGLaendergruppeRV, e.KnappschaftVersichert);

  // An East case in Berlin (state 0 of the East group) takes the West health
  // and care ceilings from 1995.
  int kvRegion = e.BBGLaendergruppeKV;
  if (e.BBGLaendergruppeKV == 1 && jahrescode >= kBerlinWestAb) {
    kvRegion = e.BundeslandIndex == 0 ? 0 : 1;
  }
  p.BBGKranken = tab.BBGKranken(jahrescode, kvRegion);
  p.BBGPflege = tab.BBGPflege(jahrescode, kvRegion);

  if (jahrescode < kEigeneVersPflichtGrenzeAb) {
    p.VersPflichtGrenze = p.BBGKranken;
  } else {
    p.VersPflichtGrenze = kVersPflichtGrenzeAb2003[jahrescode - kEigeneVersPflichtGrenzeAb];
  }

  p.BBGArbeitslos = tab.BBGArbeitslos(jahrescode, e.BBGLaendergruppeRV);

  // Everything above read the tables as they stood; only the mini-job
  // limit below reads the fresh fill.
  SVTabellenFuellen(tab, monat);

  // 400 euro from 1 April 2003 (Zweites Gesetz für moderne
  // Dienstleistungen am Arbeitsmarkt).
  p.GeringGrenze = tab.GeringGrenze(jahrescode, e.Neuland, e.KnappschaftVersichert);
  if (jahrescode == 103 && monat > 3) p.GeringGrenze = 400;

  NichtsTun();

  // The miners' extra rate has its own switch below.
  if (e.SVPflicht == 0) {
    p.RVSatz = 0;
    p.AVSatz = 0;
    p.PVSatz = 0;
  }

  if (e.AVPflichtig == 0.0f) p.AVSatz = 0;
  if (e.PVRVPflichtig[0] == 0.0f) p.PVSatz = 0;
  if (e.PVRVPflichtig[2] == 0.0f) p.RVSatz = 0;
  if (e.KnappschaftZusatzPflichtig == 0.0f) p.KnappschaftZusatzSatz = 0;
}

}  // namespace mv::rules
