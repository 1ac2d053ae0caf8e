// The year tables: fill rules, month-dependent entries, bounds, the
// next-period hook, and an independent check against the official figures.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/jahr_setzen.h"
#include "rules/kommendes_jahr.h"
#include "rules/sv_tabellen.h"

namespace mv::rules {
namespace {

// Returns a table set filled for the month from default-constructed zeros, so calls share no
// state.
SVTabellen gefuellt(int monat) {
  SVTabellen t;
  SVTabellenFuellen(t, monat);
  return t;
}

// Every entry that differs between two fills, as "table[flat index]" -> (a, b).
std::map<std::string, std::pair<float, float>> unterschiede(const SVTabellen& a, const SVTabellen& b) {
  std::map<std::string, std::pair<float, float>> d;
  // Compares index by index under keys in the form eintrag builds. The map orders them, so a
  // result equals an expected map whatever the insertion order.
  const auto vergleiche = [&d](const char* name, const auto& x, const auto& y) {
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (x[i] != y[i]) d[std::string(name) + "[" + std::to_string(i) + "]"] = {float(x[i]), float(y[i])};
    }
  };
  // Only these ten tables are compared; a change in a table not named here never shows in any test
  // built on this function.
  vergleiche("RVSatzTab", a.RVSatzTab, b.RVSatzTab);
  vergleiche("AVSatzTab", a.AVSatzTab, b.AVSatzTab);
  vergleiche("PVSatzTab", a.PVSatzTab, b.PVSatzTab);
  vergleiche("KnappschaftZusatzSatzTab", a.KnappschaftZusatzSatzTab, b.KnappschaftZusatzSatzTab);
  vergleiche("PauschSatzTab", a.PauschSatzTab, b.PauschSatzTab);
  vergleiche("BBGRenteTab", a.BBGRenteTab, b.BBGRenteTab);
  vergleiche("GeringGrenzeTab", a.GeringGrenzeTab, b.GeringGrenzeTab);
  vergleiche("BBGKrankenTab", a.BBGKrankenTab, b.BBGKrankenTab);
  vergleiche("BBGArbeitslosTab", a.BBGArbeitslosTab, b.BBGArbeitslosTab);
  vergleiche("BBGPflegeTab", a.BBGPflegeTab, b.BBGPflegeTab);
  return d;
}

// Builds the same "name[index]" key as the comparison above, so expected entries match it exactly.
std::string eintrag(const char* tabelle, std::size_t index) {
  return std::string(tabelle) + "[" + std::to_string(index) + "]";
}

// Filling in consecutive months changes exactly the entries that changed in law
// in the later month, and nothing else.
TEST(SVTabellenFuellen, MonthChangesExactlyTheEntriesThatChangedInLaw) {
  using Erwartet = std::map<std::string, std::pair<float, float>>;
  struct Fall {
    const char* name;
    int vorher, nachher;
    Erwartet erwartet;
  };
  // A flat index is year code − 91, plus 36 for region 1 and 108 for the miners' fund. So
  // RVSatzTab[8] is 1999, and PVSatzTab[17] and [32] are 2008 and 2023. An empty map requires the
  // step between the two months to change nothing.
  const std::vector<Fall> faelle = {
      {"April1999PensionRateMinersRateEastMiniJob", 3, 4,
       {{eintrag("RVSatzTab", 8), {20.3f, 19.5f}},
        {eintrag("KnappschaftZusatzSatzTab", 8), {6.6f, 6.4f}},
        {eintrag("GeringGrenzeTab", SVTabellen::Index(99, 1, 0)), {530, 630}},
        {eintrag("GeringGrenzeTab", SVTabellen::Index(99, 1, 1)), {640, 750}}}},
      {"July2008And2023CareRates", 6, 7,
       {{eintrag("PVSatzTab", 17), {1.7f, 1.95f}}, {eintrag("PVSatzTab", 32), {3.05f, 3.4f}}}},
      {"October2022MiniJobAllFour", 9, 10,
       {{eintrag("GeringGrenzeTab", SVTabellen::Index(122, 0, 0)), {450, 520}},
        {eintrag("GeringGrenzeTab", SVTabellen::Index(122, 1, 0)), {450, 520}},
        {eintrag("GeringGrenzeTab", SVTabellen::Index(122, 0, 1)), {450, 520}},
        {eintrag("GeringGrenzeTab", SVTabellen::Index(122, 1, 1)), {450, 520}}}},
      {"NoMonthYetReadsAsJanuary", 0, 1, {}},
      {"JanuaryToFebruary", 1, 2, {}},
      {"MarchNotYetApril", 2, 3, {}},
      {"AprilToMay", 4, 5, {}},
      {"MayToJune", 5, 6, {}},
      {"JulyToAugust", 7, 8, {}},
      {"AugustToSeptember", 8, 9, {}},
      {"OctoberToNovember", 10, 11, {}},
      {"NovemberToDecember", 11, 12, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(unterschiede(gefuellt(f.vorher), gefuellt(f.nachher)), f.erwartet);
  }
}

// Month 0 gives the value each changing entry held before its change within the year, the same as
// the first side of the April, July and October cases above.
TEST(SVTabellenFuellen, NoMonthYetGivesStartOfYearValues) {
  const SVTabellen t = gefuellt(0);
  EXPECT_EQ(t.RVSatz(99), 20.3f);
  EXPECT_EQ(t.KnappschaftZusatzSatz(99), 6.6f);
  EXPECT_EQ(t.PVSatz(108), 1.7f);
  EXPECT_EQ(t.GeringGrenze(122, 0, 0), 450.0f);
  EXPECT_EQ(t.PVSatz(123), 3.05f);
}

// Over months 0 to 12, year codes 91 to 126 and both regions: unemployment ceilings equal the
// general pension ceiling. Care ceilings are zero before code 95 and equal the health ceiling from
// then on. The care rate is positive exactly from code 95.
TEST(SVTabellenFuellen, InvariantsHoldForEveryYearRegionAndMonth) {
  for (int monat = 0; monat <= 12; ++monat) {
    const SVTabellen t = gefuellt(monat);
    for (int code = 91; code <= 126; ++code) {
      for (int region = 0; region <= 1; ++region) {
        SCOPED_TRACE("month " + std::to_string(monat) + " year " + std::to_string(code) + " region " +
                     std::to_string(region));
        EXPECT_EQ(t.BBGArbeitslos(code, region), t.BBGRente(code, region, 0));
        EXPECT_EQ(t.BBGPflege(code, region), code < 95 ? 0.0f : t.BBGKranken(code, region));
        EXPECT_GT(t.BBGKranken(code, region), 0.0f);
        for (int knappschaft = 0; knappschaft <= 1; ++knappschaft) {
          EXPECT_GT(t.BBGRente(code, region, knappschaft), 0.0f);
          EXPECT_GT(t.GeringGrenze(code, region, knappschaft), 0.0f);
          // The miners' fund never has a lower ceiling than general insurance.
          EXPECT_GE(t.BBGRente(code, region, 1), t.BBGRente(code, region, 0));
        }
      }
      EXPECT_GT(t.RVSatz(code), 0.0f);
      EXPECT_GT(t.AVSatz(code), 0.0f);
      EXPECT_EQ(t.PVSatz(code) > 0.0f, code >= 95);
    }
  }
}

// Months 1, 4 and 12 show these entries do not move during the year.
TEST(SVTabellenFuellen, EntriesThatLookIrregularButAreMeant) {
  for (int monat : {1, 4, 12}) {
    SCOPED_TRACE(monat);
    const SVTabellen t = gefuellt(monat);
    EXPECT_EQ(t.GeringGrenze(99, 0, 0), 630.0f) << "West 1999 is 630 DM all year";
    EXPECT_EQ(t.BBGRente(91, 1, 1), 3400.0f) << "East miners' fund 1991 equals the general East ceiling";
    EXPECT_EQ(t.GeringGrenze(103, 0, 0), 325.0f) << "the table keeps 325 for 2003; the year switch raises it";
    EXPECT_EQ(t.BBGKranken(101, 1), t.BBGKranken(101, 0)) << "health ceiling uniform from 2001";
    EXPECT_EQ(t.BBGKranken(104, 0), 3487.5f);
    EXPECT_EQ(t.PauschSatz(95), 15);
    EXPECT_EQ(t.PauschSatz(96), 20);
  }
}

// Default construction leaves entries at zero; only a fill sets values.
TEST(SVTabellen, StartsAtZeroBeforeTheFirstFill) {
  const SVTabellen t;
  EXPECT_EQ(t.RVSatz(126), 0.0f);
  EXPECT_EQ(t.BBGRente(107, 0, 0), 0.0f);
  EXPECT_EQ(t.GeringGrenze(126, 1, 1), 0.0f);
}

// Codes 90 and 127 fall just outside 91 to 126, and a region or miners' index of 2 or −1 falls
// outside 0 to 1. Each accessor checks each of its indexes.
TEST(SVTabellen, RefusesEveryIndexOutsideTheFilledRange) {
  const SVTabellen t = gefuellt(1);
  EXPECT_THROW(t.RVSatz(90), std::out_of_range);
  EXPECT_THROW(t.PauschSatz(127), std::out_of_range);
  EXPECT_THROW(t.BBGKranken(100, 2), std::out_of_range);
  EXPECT_THROW(t.BBGPflege(100, -1), std::out_of_range);
  EXPECT_THROW(t.BBGArbeitslos(127, 0), std::out_of_range);
  EXPECT_THROW(t.BBGRente(100, 0, 2), std::out_of_range);
  EXPECT_THROW(t.BBGRente(100, 2, 0), std::out_of_range);
  EXPECT_THROW(t.GeringGrenze(100, 0, -1), std::out_of_range);
  EXPECT_THROW(SVTabellen::Index(32767, 0, 0), std::out_of_range);
  // The throw itself is required above; this block only checks that the message for a bad miners'
  // index names the miners' fund.
  try {
    (void)t.BBGRente(100, 0, 2);
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("miners"), std::string::npos) << e.what();
  }
}

// Code 91 maps to 0 and 126 to 35; region 1 adds 36 and the miners' fund 108, so the last entry is
// 179.
TEST(SVTabellen, FlatIndexKeepsTheHistoricLayout) {
  EXPECT_EQ(SVTabellen::Index(91, 0, 0), 0u);
  EXPECT_EQ(SVTabellen::Index(126, 0, 0), 35u);
  EXPECT_EQ(SVTabellen::Index(91, 1, 0), 36u);
  EXPECT_EQ(SVTabellen::Index(91, 0, 1), 108u);
  EXPECT_EQ(SVTabellen::Index(126, 1, 1), 35u + 36u + 108u);
}

// A refused month throws before any write, so the whole set still compares equal to its copy.
TEST(SVTabellenFuellen, RefusesAMonthOutsideZeroToTwelveAndLeavesTheTables) {
  SVTabellen t = gefuellt(5);
  const SVTabellen vorher = t;
  EXPECT_THROW(SVTabellenFuellen(t, 13), std::out_of_range);
  EXPECT_THROW(SVTabellenFuellen(t, -1), std::out_of_range);
  EXPECT_EQ(t, vorher);
}

// ---- next-period values of the settings section "folgender Zeitraum" ----

ZeitraumSchluesselLesen leser(std::map<std::string, std::string> werte) {
  // Answers each key from the map and returns nullopt for any key not in it; the lambda owns the
  // moved map.
  return [werte = std::move(werte)](std::string_view schluessel) -> std::optional<std::string> {
    const auto it = werte.find(std::string(schluessel));
    if (it == werte.end()) return std::nullopt;
    return it->second;
  };
}

// The tables skip a fill for the month they already hold; every path that
// changes them must still end in the fill of the month asked for.
TEST(SVTabellenFuellen, AFillAfterAnyOtherFillOrEntryWriteGivesTheFreshFill) {
  // For every pair of months 0 to 12, including equal ones, filling over an earlier fill must
  // equal a fresh fill and record the new month.
  for (int vorher = 0; vorher <= 12; ++vorher) {
    for (int monat = 0; monat <= 12; ++monat) {
      SVTabellen t = gefuellt(vorher);
      SVTabellenFuellen(t, monat);
      EXPECT_TRUE(unterschiede(t, gefuellt(monat)).empty()) << vorher << " -> " << monat;
      EXPECT_EQ(t.GefuellterMonat(), monat);
    }
    SVTabellen t = gefuellt(vorher);
    // Reading every key as "1" writes entries and resets the recorded month to −1, so the next
    // fill for the same month is not skipped and must restore the fresh values.
    KommendesJahrLesen(t, [](std::string_view) -> std::optional<std::string> { return "1"; });
    EXPECT_EQ(t.GefuellterMonat(), -1);
    SVTabellenFuellen(t, vorher);
    EXPECT_TRUE(unterschiede(t, gefuellt(vorher)).empty()) << "next-period values over month " << vorher;
  }
  // A refused fill keeps the recorded month, 5 here, as well as the entries.
  SVTabellen t = gefuellt(5);
  EXPECT_THROW(SVTabellenFuellen(t, 13), std::out_of_range);
  EXPECT_EQ(t.GefuellterMonat(), 5);
}

// With no keys at all, the reader writes these defaults into the code-107 entries of both regions
// and both funds.
TEST(KommendesJahrLesen, MissingKeysGiveTheDefaultsInThe2007Entries) {
  SVTabellen t = gefuellt(1);
  KommendesJahrLesen(t, leser({}));
  EXPECT_EQ(t.BBGKranken(107, 0), 3525.0f);
  EXPECT_EQ(t.BBGPflege(107, 1), 3525.0f);
  EXPECT_EQ(t.BBGRente(107, 0, 0), 5250.0f);
  EXPECT_EQ(t.BBGArbeitslos(107, 0), 5250.0f);
  EXPECT_EQ(t.BBGRente(107, 1, 0), 4450.0f);
  EXPECT_EQ(t.BBGArbeitslos(107, 1), 4450.0f);
  EXPECT_EQ(t.BBGRente(107, 0, 1), 6350.0f);
  EXPECT_EQ(t.BBGRente(107, 1, 1), 5350.0f);
  EXPECT_EQ(t.RVSatz(107), 19.5f);
  EXPECT_EQ(t.AVSatz(107), 6.5f);
  EXPECT_EQ(t.PVSatz(107), 1.7f);
  EXPECT_EQ(t.KnappschaftZusatzSatz(107), 6.4f);
  for (int region = 0; region <= 1; ++region) {
    for (int knappschaft = 0; knappschaft <= 1; ++knappschaft) {
      EXPECT_EQ(t.GeringGrenze(107, region, knappschaft), 400.0f);
    }
  }
}

// The cases show that KVA sets both the health and the care ceiling of region 0, and KVN the
// health ceiling of region 1. GVA and KNAZUN set the mini-job limits of the first and last region
// and fund blocks.
TEST(KommendesJahrLesen, ReadsGermanNumbersCutToTheBufferAndTouchesOnly2007) {
  const SVTabellen vorher = gefuellt(1);
  SVTabellen t = vorher;
  KommendesJahrLesen(t, leser({{"KVA", "5512,5"},
                               {"KVN", "5512,50"},  // cut to 6 characters: "5512,5"
                               {"RVB", "18,6"},
                               {"AVB", ""},         // empty counts as 0
                               {"PVB", "3,6x"},     // not a number: the default
                               {"GVA", "603"},
                               {"KNAZUN", "1.000"}}));  // "." groups thousands
  EXPECT_EQ(t.BBGKranken(107, 0), 5512.5f);
  EXPECT_EQ(t.BBGPflege(107, 0), 5512.5f);
  EXPECT_EQ(t.BBGKranken(107, 1), 5512.5f);
  EXPECT_EQ(t.RVSatz(107), 18.6f);
  EXPECT_EQ(t.AVSatz(107), 0.0f);
  EXPECT_EQ(t.PVSatz(107), 1.7f);
  EXPECT_EQ(t.GeringGrenze(107, 0, 0), 603.0f);
  EXPECT_EQ(t.GeringGrenze(107, 1, 1), 1000.0f);
  // The strides 36 and 108 are multiples of 36, so every code-107 entry has a flat index leaving
  // 16 (107 − 91) mod 36. Any other remainder means another year was written.
  for (const auto& [name, werte] : unterschiede(vorher, t)) {
    const std::size_t index = std::stoul(name.substr(name.find('[') + 1));
    EXPECT_EQ(index % 36, 16u) << name << " is not an entry of 2007";
  }
}

// The fill writes the constants back: 19.9 and 4.2 for 2007, unlike the reader defaults 19.5 and
// 6.5, so the asserted values show that the fill won. ASSERT_NE first makes sure the reader
// changed something.
TEST(KommendesJahrLesen, TheNextFillRestoresTheConstants) {
  SVTabellen t = gefuellt(1);
  const SVTabellen konstant = t;
  KommendesJahrLesen(t, leser({{"RVB", "22"}, {"AVB", "1"}, {"PVB", "9"}, {"RVA", "9999"}}));
  ASSERT_NE(t, konstant);
  SVTabellenFuellen(t, 1);
  EXPECT_EQ(t, konstant);
  EXPECT_EQ(t.RVSatz(107), 19.9f);
  EXPECT_EQ(t.AVSatz(107), 4.2f);
  EXPECT_EQ(t.PVSatz(107), 1.7f);
  EXPECT_EQ(t.BBGRente(107, 0, 0), 5250.0f);
}

// ---- independent check against the official figures ----

struct OffiziellerWert {
  // Year and first month from which the row's figures hold, both parsed from the row.
  int jahr = 0, abMonat = 0;
  std::map<std::string, std::string> felder;
  // at() throws out_of_range for a column the row lacks; stod throws for text that is no number.
  double zahl(const std::string& name) const { return std::stod(felder.at(name)); }
};

std::vector<OffiziellerWert> offizielleWerte() {
  std::ifstream datei(MEROVANT_SOURCE_DIR "/rules/tests/data/sv-years.csv");
  if (!datei) throw std::runtime_error("sv-years.csv not found");
  std::vector<std::string> kopf;
  std::vector<OffiziellerWert> zeilen;
  std::string zeile;
  // A trailing empty field is dropped here. The copy below stops at the shorter of row and header,
  // so such a column stays absent and zahl throws for it.
  const auto spalten = [](const std::string& z) {
    std::vector<std::string> s;
    std::stringstream in(z);
    std::string feld;
    while (std::getline(in, feld, ',')) s.push_back(feld);
    return s;
  };
  while (std::getline(datei, zeile)) {
    if (zeile.empty() || zeile[0] == '#') continue;
    if (kopf.empty()) {
      kopf = spalten(zeile);
      continue;
    }
    const auto s = spalten(zeile);
    OffiziellerWert w;
    for (std::size_t i = 0; i < s.size() && i < kopf.size(); ++i) w.felder[kopf[i]] = s[i];
    w.jahr = std::stoi(w.felder.at("year"));
    w.abMonat = std::stoi(w.felder.at("from_month"));
    zeilen.push_back(w);
  }
  return zeilen;
}

// The values a case of that year and month works with: tables filled in the
// month, then the year switch, as the engine does before every run.
JahresParameter inKraft(int jahr, int monat, int region) {
  // Fills for the month, then runs the year switch with the region in all three region fields; the
  // comparison reads what JahrSetzen wrote into p.
  SVTabellen t = gefuellt(monat);
  JahrSetzenEingaben e;
  e.RechenMonat = monat;
  e.Neuland = e.BBGLaendergruppeKV = e.BBGLaendergruppeRV = region;
  e.BundeslandIndex = 1;  // an East case outside Berlin
  JahresParameter p;
  JahrSetzen(jahr - 1900, e, t, p);
  return p;
}

TEST(SVTabellenOfficial, RatesCeilingsAndMiniJobLimitMatchTheStatutes) {
  // Rows of the official figures the program deliberately does not take.
  // (none so far: every official value of 2000-2026 is held exactly)
  const std::set<std::string> erwarteteAbweichungen = {};
  const auto zeilen = offizielleWerte();
  ASSERT_GE(zeilen.size(), 27u);
  for (const OffiziellerWert& w : zeilen) {
    // The figures hold from their month to the month before the next row.
    for (int monat : {w.abMonat, w.abMonat == 12 ? 12 : w.abMonat + 1}) {
      const JahresParameter west = inKraft(w.jahr, monat, 0);
      const JahresParameter ost = inKraft(w.jahr, monat, 1);
      // Unemployment ceilings are checked against the pension columns and care against health, as
      // in the invariants above; both regions share one mini-job column.
      const std::map<std::string, std::pair<double, double>> vergleich = {
          {"bbg_rv_west", {west.BBGRente, w.zahl("bbg_rv_west")}},
          {"bbg_rv_east", {ost.BBGRente, w.zahl("bbg_rv_east")}},
          {"bbg_av_west", {west.BBGArbeitslos, w.zahl("bbg_rv_west")}},
          {"bbg_av_east", {ost.BBGArbeitslos, w.zahl("bbg_rv_east")}},
          {"bbg_kv", {west.BBGKranken, w.zahl("bbg_kv")}},
          {"bbg_pv", {west.BBGPflege, w.zahl("bbg_kv")}},
          {"bbg_kv_east", {ost.BBGKranken, w.zahl("bbg_kv_east")}},
          {"rv_rate", {west.RVSatz, w.zahl("rv_rate")}},
          {"av_rate", {west.AVSatz, w.zahl("av_rate")}},
          {"pv_rate", {west.PVSatz, w.zahl("pv_rate")}},
          {"minijob_limit", {west.GeringGrenze, w.zahl("minijob_limit")}},
          {"minijob_limit_east", {ost.GeringGrenze, w.zahl("minijob_limit")}},
      };
      for (const auto& [feld, werte] : vergleich) {
        const std::string schluessel = std::to_string(w.jahr) + "/" + std::to_string(monat) + " " + feld;
        if (erwarteteAbweichungen.count(schluessel)) continue;
        // float tables against decimal figures: equal to the float of the figure
        EXPECT_EQ(static_cast<float>(werte.first), static_cast<float>(werte.second)) << schluessel;
      }
    }
  }
}

}  // namespace
}  // namespace mv::rules
