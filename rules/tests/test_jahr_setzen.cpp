// The year switch: the values of a year and month, the case switches, the
// order of its reads against the refill of the tables, and its refusals.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/jahr_setzen.h"
#include "rules/kommendes_jahr.h"
#include "rules/sv_tabellen.h"

namespace mv::rules {
namespace {

// Holds the tables the switch reads and refills, together with the parameters it writes.
struct Umgebung {
  SVTabellen tabellen;
  JahresParameter parameter;
};

// Tables filled in `fuellMonat` (as the engine does right before the switch
// unless the test says otherwise), then the switch.
Umgebung schalten(int jahrescode, const JahrSetzenEingaben& e, int fuellMonat,
                  const JahresParameter& vorher = {}) {
  Umgebung u;
  u.parameter = vorher;
  // The fill comes first because JahrSetzen takes its rates from the tables as they stand and
  // refills them only afterwards.
  SVTabellenFuellen(u.tabellen, fuellMonat);
  JahrSetzen(jahrescode, e, u.tabellen, u.parameter);
  return u;
}

JahrSetzenEingaben monat(int m) {
  JahrSetzenEingaben e;
  e.RechenMonat = m;
  return e;
}

// A null eingaben leaves the default inputs. A fuellMonat of -1 fills the tables in the case's own
// month.
struct Fall {
  const char* name;
  int jahrescode;
  std::function<void(JahrSetzenEingaben&)> eingaben;
  std::function<float(const JahresParameter&)> wert;
  float erwartet;
  int fuellMonat = -1;  // -1: the same month as the case
};

// Casts the field to float, so every case compares against a float.
#define FELD(name) [](const JahresParameter& p) { return static_cast<float>(p.name); }
#define MONAT(m) [](JahrSetzenEingaben& e) { e.RechenMonat = m; }

void pruefe(const std::vector<Fall>& faelle) {
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    JahrSetzenEingaben e;
    if (f.eingaben) f.eingaben(e);
    const Umgebung u = schalten(f.jahrescode, e, f.fuellMonat < 0 ? e.RechenMonat : f.fuellMonat);
    EXPECT_EQ(f.wert(u.parameter), f.erwartet);
  }
}

TEST(JahrSetzen, MonthDependentValues) {
  pruefe({
      {"1999March_PensionRate_EvenAfterADecemberFill", 99, MONAT(3), FELD(RVSatz), 20.3f, 12},
      {"1999April_PensionRate_EvenAfterAJanuaryFill", 99, MONAT(4), FELD(RVSatz), 19.5f, 1},
      {"2003March_MiniJob325", 103, MONAT(3), FELD(GeringGrenze), 325},
      {"2003April_MiniJob400", 103, MONAT(4), FELD(GeringGrenze), 400},
      {"2003April_MiniJob400_MinersEast",
       103, [](JahrSetzenEingaben& e) { e.RechenMonat = 4; e.Neuland = 1; e.KnappschaftVersichert = 1; },
       FELD(GeringGrenze), 400},
      {"2003December_MiniJob400", 103, MONAT(12), FELD(GeringGrenze), 400},
      {"2022September_MiniJob450", 122, MONAT(9), FELD(GeringGrenze), 450},
      {"2022October_MiniJob520", 122, MONAT(10), FELD(GeringGrenze), 520},
      {"2022September_MiniJobFromTheFreshFillNotTheDecemberOne", 122, MONAT(9), FELD(GeringGrenze), 450, 12},
      {"2023June_CareRate", 123, MONAT(6), FELD(PVSatz), 3.05f},
      {"2023July_CareRate", 123, MONAT(7), FELD(PVSatz), 3.4f},
      {"2008June_CareRate", 108, MONAT(6), FELD(PVSatz), 1.7f},
      {"2008July_CareRate", 108, MONAT(7), FELD(PVSatz), 1.95f},
      {"2008June_CareDefault", 108, MONAT(6), FELD(PVGrundsatz), 1.7f},
      {"2008July_CareDefault", 108, MONAT(7), FELD(PVGrundsatz), 1.95f},
      {"2023June_CareDefault", 123, MONAT(6), FELD(PVGrundsatz), 3.05f},
      {"2023July_CareDefault", 123, MONAT(7), FELD(PVGrundsatz), 3.4f},
      {"2022May_BasicAllowance", 122, MONAT(5), FELD(GrundfreibetragJahr), 9984},
      {"2022June_BasicAllowance", 122, MONAT(6), FELD(GrundfreibetragJahr), 10347},
  });
}

TEST(JahrSetzen, FlatTaxRateAndLumpSum) {
  // Returns a setter that captures the value, so each case sets DVNeuesRecht to its own value.
  const auto dv = [](std::int16_t wert) { return [wert](JahrSetzenEingaben& e) { e.DVNeuesRecht = wert; }; };
  pruefe({
      {"1995TableRate15", 95, dv(1), FELD(PauschSteuerSatz), 15},
      {"2000TableRate20", 100, dv(1), FELD(PauschSteuerSatz), 20},
      {"2001NewLawStill20", 101, dv(1), FELD(PauschSteuerSatz), 20},
      {"2004NewLawStill20", 104, dv(1), FELD(PauschSteuerSatz), 20},
      {"2005NewLaw0", 105, dv(1), FELD(PauschSteuerSatz), 0},
      {"2005OldLaw20", 105, dv(0), FELD(PauschSteuerSatz), 20},
      {"2026AnyNonZeroIsNewLaw", 126, dv(-1), FELD(PauschSteuerSatz), 0},
      {"2001LumpSum108DM", 101, nullptr, FELD(SonderausgabenPauschbetrag), 108},
      {"2002LumpSum36Euro", 102, nullptr, FELD(SonderausgabenPauschbetrag), 36},
  });
}

TEST(JahrSetzen, TaxParametersOfTheYear) {
  pruefe({
      {"1995OldChildLaw", 95, nullptr, FELD(KinderAltRecht), 1},
      {"1996NewChildLaw", 96, nullptr, FELD(KinderAltRecht), 0},
      {"1992BasicAllowance", 92, nullptr, FELD(GrundfreibetragJahr), 5616},
      {"2002BasicAllowanceEuro", 102, nullptr, FELD(GrundfreibetragJahr), 7235},
      {"2026BasicAllowance", 126, nullptr, FELD(GrundfreibetragJahr), 12348},
      {"1996ChildAllowance", 96, nullptr, FELD(KinderfreibetragJeElternteil), 3132},
      {"2026ChildAllowance", 126, nullptr, FELD(KinderfreibetragJeElternteil), 4878},
      {"1993NoSurcharge", 93, nullptr, FELD(SoliSatz), 0},
      {"1995Surcharge7.5", 95, nullptr, FELD(SoliSatz), 7.5f},
      {"1998Surcharge5.5", 98, nullptr, FELD(SoliSatz), 5.5f},
  });
}

TEST(JahrSetzen, ValuesTheSwitchLeavesAlone) {
  JahresParameter vorher;
  vorher.SoliSatz = 7.5f;
  vorher.PVGrundsatz = 1.0f;
  // Some years do not write some fields: 1992 keeps whatever SoliSatz was there, 7.5 or 0, and
  // 1996 keeps the earlier PVGrundsatz.
  EXPECT_EQ(schalten(92, monat(3), 3, vorher).parameter.SoliSatz, 7.5f) << "1992 keeps the surcharge";
  vorher.SoliSatz = 0.0f;
  EXPECT_EQ(schalten(92, monat(9), 9, vorher).parameter.SoliSatz, 0.0f);
  EXPECT_EQ(schalten(96, monat(1), 1, vorher).parameter.PVGrundsatz, 1.0f) << "1996 keeps the default";
  vorher.PVGrundsatz = 1.7f;
  EXPECT_EQ(schalten(96, monat(1), 1, vorher).parameter.PVGrundsatz, 1.7f);
}

TEST(JahrSetzen, RegionsCeilingsAndTheBerlinRule) {
  // Sets Neuland and both ceiling groups to the east, with a state index and the miners flag.
  const auto ost = [](int land, int miners) {
    return [land, miners](JahrSetzenEingaben& e) {
      e.Neuland = e.BBGLaendergruppeKV = e.BBGLaendergruppeRV = 1;
      e.BundeslandIndex = land;
      e.KnappschaftVersichert = miners;
    };
  };
  pruefe({
      {"1999EastBerlinTakesWestHealth", 99, ost(0, 0), FELD(BBGKranken), 6375},
      {"1999EastBerlinTakesWestCare", 99, ost(0, 0), FELD(BBGPflege), 6375},
      {"1999EastSaxonyTakesEastHealth", 99, ost(2, 0), FELD(BBGKranken), 5400},
      {"1999EastBerlinPensionStaysEast", 99, ost(0, 0), FELD(BBGRente), 7200},
      {"1994EastBerlinStillEast", 94, ost(0, 0), FELD(BBGKranken), 4425},
      {"1994EastSaxonyEast", 94, ost(2, 0), FELD(BBGKranken), 4425},
      {"1994NoCareCeilingYet", 94, ost(2, 0), FELD(BBGPflege), 0},
      {"2000EastMinersPension", 100, ost(2, 1), FELD(BBGRente), 8700},
      {"2000EastMinersUnemploymentHasNoMinersBlock", 100, ost(2, 1), FELD(BBGArbeitslos), 7100},
      {"1999EastMiniJobMarch", 99, [](JahrSetzenEingaben& e) { e.Neuland = 1; e.RechenMonat = 3; },
       FELD(GeringGrenze), 530},
      {"1999EastMiniJobApril", 99, [](JahrSetzenEingaben& e) { e.Neuland = 1; e.RechenMonat = 4; },
       FELD(GeringGrenze), 630},
      {"1999WestMiniJobMarch", 99, MONAT(3), FELD(GeringGrenze), 630},
      {"MiniJobFollowsNeulandNotTheCeilingGroup", 99,
       [](JahrSetzenEingaben& e) { e.BBGLaendergruppeKV = e.BBGLaendergruppeRV = 1; e.RechenMonat = 3; },
       FELD(GeringGrenze), 630},
      {"HealthAndPensionGroupsAreIndependent", 110,
       [](JahrSetzenEingaben& e) { e.BBGLaendergruppeRV = 1; }, FELD(BBGRente), 4650},
  });
}

TEST(JahrSetzen, CompulsoryInsuranceLimit) {
  // Only the health group is eastern, with Neuland left at its default.
  const auto ostLand = [](JahrSetzenEingaben& e) {
    e.BBGLaendergruppeKV = 1;
    e.BundeslandIndex = 3;
  };
  pruefe({
      {"1999EastIsTheEastHealthCeiling", 99, ostLand, FELD(VersPflichtGrenze), 5400},
      {"2002IsTheHealthCeiling", 102, nullptr, FELD(VersPflichtGrenze), 3375},
      {"2003OwnFigure", 103, nullptr, FELD(VersPflichtGrenze), 3825},
      {"2010AboveTheNextYear", 110, nullptr, FELD(VersPflichtGrenze), 4162.5f},
      {"2011", 111, nullptr, FELD(VersPflichtGrenze), 4125},
      {"2022RepeatsTheYearBefore", 122, nullptr, FELD(VersPflichtGrenze), 5362.5f},
      {"2026", 126, nullptr, FELD(VersPflichtGrenze), 6450},
  });
}

TEST(JahrSetzen, LiabilitySwitches) {
  struct Schalterfall {
    const char* name;
    std::function<void(JahrSetzenEingaben&)> setzen;
    float rv, av, pv, knappschaft;
  };
  // Cases run in May 2021. Turning off SVPflicht clears the pension, unemployment and care rates
  // but keeps the miners rate unless KnappschaftZusatzPflichtig is 0 as well.
  const std::vector<Schalterfall> faelle = {
      {"Liable", nullptr, 18.6f, 2.4f, 3.05f, 6.1f},
      {"FreeOfSocialInsuranceKeepsMinersRate", [](auto& e) { e.SVPflicht = 0; }, 0, 0, 0, 6.1f},
      {"MinersSwitchClearsMinersRate",
       [](auto& e) { e.SVPflicht = 0; e.KnappschaftZusatzPflichtig = 0; }, 0, 0, 0, 0},
      {"UnemploymentOff", [](auto& e) { e.AVPflichtig = 0; }, 18.6f, 0, 3.05f, 6.1f},
      {"CareOff", [](auto& e) { e.PVRVPflichtig[0] = 0; }, 18.6f, 2.4f, 0, 6.1f},
      {"PensionOff", [](auto& e) { e.PVRVPflichtig[2] = 0; }, 0, 2.4f, 3.05f, 6.1f},
      {"HealthElementIsNotRead", [](auto& e) { e.PVRVPflichtig[1] = 0; }, 18.6f, 2.4f, 3.05f, 6.1f},
      {"OnlyExactZeroSwitchesOff",
       [](auto& e) { e.AVPflichtig = 1e-30f; e.PVRVPflichtig = {0.5f, 0, -1}; }, 18.6f, 2.4f, 3.05f, 6.1f},
      {"NegativeZeroIsZero", [](auto& e) { e.AVPflichtig = -0.0f; }, 18.6f, 0, 3.05f, 6.1f},
  };
  for (const Schalterfall& f : faelle) {
    SCOPED_TRACE(f.name);
    JahrSetzenEingaben e = monat(5);
    if (f.setzen) f.setzen(e);
    const JahresParameter p = schalten(121, e, 5).parameter;
    EXPECT_EQ(p.RVSatz, f.rv);
    EXPECT_EQ(p.AVSatz, f.av);
    EXPECT_EQ(p.PVSatz, f.pv);
    EXPECT_EQ(p.KnappschaftZusatzSatz, f.knappschaft);
  }
}

TEST(JahrSetzen, CareRate1996FromTheStatutoryRateOfThePeriod) {
  pruefe({
      {"StatutoryRateGiven", 96, [](auto& e) { e.PVSatzGesetzlich = 1.0f; }, FELD(PVSatz), 1.0f},
      {"StatutoryRateZeroTakesTable", 96, [](auto& e) { e.PVSatzGesetzlich = 0; }, FELD(PVSatz), 1.7f},
      {"OnlyIn1996", 97, [](auto& e) { e.PVSatzGesetzlich = 1.0f; }, FELD(PVSatz), 1.7f},
  });
}

// Rates and ceilings come from the tables as they stood when the switch was
// called; the switch refills them only afterwards.
TEST(JahrSetzenOrder, RatesFollowThePreviousFillAndTheTablesFollowTheMonth) {
  struct Reihenfall {
    const char* name;
    int jahrescode, monat, fuellMonat;
    std::function<float(const JahresParameter&)> wert;
    float ersterAufruf, zweiterAufruf;
  };
  const std::vector<Reihenfall> faelle = {
      {"2023JuneAfterDecemberFill", 123, 6, 12, FELD(PVSatz), 3.4f, 3.05f},
      {"2023JulyAfterJanuaryFill", 123, 7, 1, FELD(PVSatz), 3.05f, 3.4f},
      {"2008JuneAfterDecemberFill", 108, 6, 12, FELD(PVSatz), 1.95f, 1.7f},
      {"1999MarchMinersRateAfterDecemberFill", 99, 3, 12, FELD(KnappschaftZusatzSatz), 6.4f, 6.6f},
      {"1999MarchPensionRateFromTheMonth", 99, 3, 12, FELD(RVSatz), 20.3f, 20.3f},
  };
  for (const Reihenfall& f : faelle) {
    SCOPED_TRACE(f.name);
    Umgebung u;
    SVTabellenFuellen(u.tabellen, f.fuellMonat);
    JahrSetzen(f.jahrescode, monat(f.monat), u.tabellen, u.parameter);
    EXPECT_EQ(f.wert(u.parameter), f.ersterAufruf);
    SVTabellen frisch;
    SVTabellenFuellen(frisch, f.monat);
    // After the switch the tables equal a fresh fill in the switch's month.
    EXPECT_EQ(u.tabellen, frisch) << "the switch refills the tables in its month";
    JahrSetzen(f.jahrescode, monat(f.monat), u.tabellen, u.parameter);
    EXPECT_EQ(f.wert(u.parameter), f.zweiterAufruf);
  }
}

TEST(JahrSetzenOrder, UnfilledTablesGiveZeroRatesButTheMiniJobLimit) {
  Umgebung u;
  // Unfilled tables give rates and ceilings of 0, while the compulsory limit, the mini-job limit
  // and the basic allowance are still set.
  JahrSetzen(110, monat(5), u.tabellen, u.parameter);
  EXPECT_EQ(u.parameter.RVSatz, 0.0f);
  EXPECT_EQ(u.parameter.BBGRente, 0.0f);
  EXPECT_EQ(u.parameter.VersPflichtGrenze, 4162.5f);
  EXPECT_EQ(u.parameter.GeringGrenze, 400.0f);
  EXPECT_EQ(u.parameter.GrundfreibetragJahr, 8004.0f);
}

TEST(JahrSetzenOrder, NextPeriodValuesAreTakenWhenNoFillCameBetween) {
  Umgebung u;
  SVTabellenFuellen(u.tabellen, 1);
  // The lookup answers three keys and returns nullopt for every other one.
  KommendesJahrLesen(u.tabellen, [](std::string_view schluessel) -> std::optional<std::string> {
    if (schluessel == "RVB") return "18,7";
    if (schluessel == "RVA") return "6000";
    if (schluessel == "GVA") return "450";
    return std::nullopt;
  });
  JahrSetzen(107, monat(1), u.tabellen, u.parameter);
  // The first switch takes the next-period pension rate and ceiling, and the unemployment ceiling
  // follows the pension ceiling at 6000.
  EXPECT_EQ(u.parameter.RVSatz, 18.7f);
  EXPECT_EQ(u.parameter.BBGRente, 6000.0f);
  EXPECT_EQ(u.parameter.BBGArbeitslos, 6000.0f);
  EXPECT_EQ(u.parameter.GeringGrenze, 400.0f) << "the mini-job limit is read after the refill";
  JahrSetzen(107, monat(1), u.tabellen, u.parameter);
  // The refill in between drops the next-period values, so the second call gives the table rate.
  EXPECT_EQ(u.parameter.RVSatz, 19.9f);
}

TEST(JahrSetzen, SameYearAndMonthTwiceGivesTheSameValues) {
  for (int code = 92; code <= 126; ++code) {
    for (int m : {1, 3, 4, 6, 7, 9, 10, 12}) {
      JahrSetzenEingaben e = monat(m);
      // Odd year codes use the eastern region and groups, so both regions are covered.
      e.Neuland = e.BBGLaendergruppeKV = e.BBGLaendergruppeRV = code % 2;
      Umgebung u = schalten(code, e, m);
      const Umgebung erst = u;
      // Calling again on the tables the first call refilled must give identical parameters and
      // store the year code.
      JahrSetzen(code, e, u.tabellen, u.parameter);
      EXPECT_EQ(u.parameter, erst.parameter) << code << "/" << m;
      EXPECT_EQ(u.parameter.Jahrescode, code);
    }
  }
}

TEST(JahrSetzen, CareLabelHookOnlyFor1992To1994) {
  for (int code = 92; code <= 126; ++code) {
    int aufrufe = 0;
    Umgebung u;
    JahrSetzenAnsicht ansicht;
    // The hook may be called only once per switch, and only for codes 92 to 94.
    ansicht.PflegeBezeichnungSchwarz = [&aufrufe] { ++aufrufe; };
    JahrSetzen(code, monat(1), u.tabellen, u.parameter, ansicht);
    EXPECT_EQ(aufrufe, code <= 94 ? 1 : 0) << code;
  }
}

TEST(JahrSetzen, RefusesBadInputBeforeWritingAnything) {
  struct Fehlerfall {
    const char* name;
    int jahrescode;
    std::function<void(JahrSetzenEingaben&)> setzen;
    const char* nennt;
  };
  const std::vector<Fehlerfall> faelle = {
      {"Year1991HasTablesButNoTaxYear", 91, nullptr, "year code"},
      {"Year2027", 127, nullptr, "year code"},
      {"YearCodeAsFullYear", 2024, nullptr, "year code"},
      {"MonthZero", 110, [](auto& e) { e.RechenMonat = 0; }, "month"},
      {"Month13", 110, [](auto& e) { e.RechenMonat = 13; }, "month"},
      {"PensionGroup2", 110, [](auto& e) { e.BBGLaendergruppeRV = 2; }, "BBGLaendergruppeRV"},
      {"HealthGroupNegative", 110, [](auto& e) { e.BBGLaendergruppeKV = -1; }, "BBGLaendergruppeKV"},
      {"Neuland2", 110, [](auto& e) { e.Neuland = 2; }, "Neuland"},
      {"Miners2", 110, [](auto& e) { e.KnappschaftVersichert = 2; }, "KnappschaftVersichert"},
  };
  for (const Fehlerfall& f : faelle) {
    SCOPED_TRACE(f.name);
    JahrSetzenEingaben e = monat(5);
    if (f.setzen) f.setzen(e);
    // The state comes from a valid switch for February 2000, so any write by the refused call
    // would show as a difference.
    Umgebung u = schalten(100, monat(2), 2);
    const Umgebung vorher = u;
    try {
      JahrSetzen(f.jahrescode, e, u.tabellen, u.parameter);
      ADD_FAILURE() << "not refused";
    } catch (const std::out_of_range& fehler) {
      // The message must name the input that was refused.
      EXPECT_NE(std::string(fehler.what()).find(f.nennt), std::string::npos) << fehler.what();
    }
    // Both parameters and tables stay as they were, so every check comes before the first write.
    EXPECT_EQ(u.parameter, vorher.parameter);
    EXPECT_EQ(u.tabellen, vorher.tabellen);
  }
}

}  // namespace
}  // namespace mv::rules
