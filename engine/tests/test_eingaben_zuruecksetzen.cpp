// The reset of the calculator inputs on a bare engine form, and New.
#include "engine/eingaben_zuruecksetzen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/fake_ports.h"

namespace mv::engine::test {
namespace {

// A fresh engine form with the settings' default start values.
struct Rechner {
  // Declared before form, so lohn is built first and destroyed last; LohnFormular takes lohn in
  // its constructor.
  Lohn lohn;
  std::unique_ptr<LohnFormular> form;
  RechnerDaten daten;
  EngineEinstellungen einstellungen;
  IniFile datei;
  FakeClock uhr;

  explicit Rechner(Date heute = {2026, 3, 10}) {
    // The fake clock's date is what the reset reads as today, so tests pass a date to move the
    // year and month.
    uhr.current.date = heute;
    // Set on the state before the form is built from lohn, so the form is created with this value
    // already in place.
    lohn.zustand().steuerelemente.Option3D1 = -1;
    form = std::make_unique<LohnFormular>(lohn);
  }
  // Start value i of "Starteinstellungen" (0 "Kinderfreibeträge" .. 10 "Knappschaft").
  Rechner& start(std::size_t i, std::string wert) {
    // Returns the fixture so that calls chain; every value must be set before zuruecksetzen(),
    // which reads the settings once.
    einstellungen.Startwerte[i] = std::move(wert);
    return *this;
  }
  // Each call builds a new context of references to this fixture's members, so each of them must
  // outlive the context; the null and the two empty members stay unset in these tests.
  RechnerKontext kontext() { return RechnerKontext{*form, daten, einstellungen, datei, uhr, nullptr, {}, {}}; }
  // The returned list is expected to be empty whenever the start values are accepted, including
  // values that were replaced by their defaults.
  std::vector<int> zuruecksetzen() {
    RechnerKontext k = kontext();
    return EingabenZuruecksetzen(k);
  }
  // Shortcut to the case data in lohn's state, where the reset writes its results.
  LohnFall& f() { return lohn.zustand().fall; }
};

TEST(EingabenZuruecksetzen, DefaultStartValues) {
  Rechner r;
  // Inputs are filled with non-zero values first, so each expectation of zero proves the reset
  // cleared them.
  r.f().BruttoMonat = 1234;
  r.form->GeldEingabe.setValue(2500);
  r.f().EinmalzahlungMonat = 500;
  r.f().BAVWeg = 2;
  EXPECT_TRUE(r.zuruecksetzen().empty());
  const LohnFall& f = r.f();
  // Start value 1 defaults to "3", which gives class 3 both in the case and as the selected
  // option.
  EXPECT_EQ(f.AktSteuerklasse, 3);
  EXPECT_TRUE(r.form->Steuerklasse.isSelected(3));
  EXPECT_TRUE(r.form->Kinder.isSelected(0));
  // The default region, Neuland 0 and Land 6, matches the row {0, 6, 9, 6, false} of the region
  // table below; Land 6 carries no chamber contribution.
  EXPECT_EQ(f.KirchensteuerHebesatz, 9.0f);
  EXPECT_EQ(f.KirchensteuersatzPauschal, 6.0f);
  EXPECT_EQ(f.KammerbeitragSatz, 0.0f);
  EXPECT_EQ(f.BruttoMonat, 0.0);
  EXPECT_EQ(r.form->GeldEingabe.value(), 0);
  EXPECT_EQ(f.EinmalzahlungMonat, 0.0f);
  EXPECT_EQ(f.BAVWeg, 0);
  EXPECT_EQ(f.Jahrescode, 126);
  EXPECT_EQ(f.RechenMonat, 3);  // the reset's own month: the current one
  // The caption joins the clock's month and year with a hyphen.
  EXPECT_EQ(r.form->Monat.caption(), "3-2026");
  EXPECT_TRUE(r.form->Option3D1.isSelected(34));
  EXPECT_EQ(r.daten.Command1, "Arbeitgeber");
  EXPECT_EQ(r.daten.Bezeichnung16, "Auszahlung:");
  EXPECT_TRUE(r.daten.NettoESichtbar);
  EXPECT_FALSE(r.daten.NettoPSichtbar);
  EXPECT_EQ(r.daten.ID, "1");
  EXPECT_EQ(r.form->DateiTitel, "Neue Datei");
  EXPECT_EQ(r.form->Fenstertitel, "2026 [Neue Datei]");
  // The month handler ends the reset: the case counts as changed.
  EXPECT_EQ(f.DatenGeaendert, 1);
  // Counts reset runs on daten; one call gives one.
  EXPECT_EQ(r.daten.zuruecksetzungen, 1);
}

TEST(EingabenZuruecksetzen, NewClearsTheChangeFlagAndCalculates) {
  Rechner r;
  RechnerKontext k = r.kontext();
  // Counted before New, so the comparison proves that New ran at least one calculation.
  const auto laeufe = r.lohn.laufZaehler();
  Neu(k);
  // A bare reset leaves DatenGeaendert at 1, but New ends with the flag cleared.
  EXPECT_EQ(r.f().DatenGeaendert, 0);
  EXPECT_EQ(r.f().ProfilWirdGeladen, 0);
  EXPECT_FALSE(r.daten.SpeichernAktiv);
  EXPECT_GT(r.lohn.laufZaehler(), laeufe);
}

// Church tax of the state from "Kirchensteuerpflicht" 1, the flat-rate church
// tax and the chamber contribution (Bremen and Saarland only), every state.
TEST(EingabenZuruecksetzen, RegionRulesForEveryState) {
  struct Fall {
    int neuland;
    int land;
    float kirche;
    float pauschal;
    bool kammer;
  };
  // Seventeen rows: Neuland 0 with Land 0 to 10, and Neuland 1 with Land 0 to 5. Under Neuland 1
  // every land gets 9 and 5 and no chamber contribution; under Neuland 0 only Land 3 and 9 get
  // one.
  const Fall faelle[] = {
      {0, 0, 8, 5.5f, false},  {0, 1, 8, 7, false},  {0, 2, 9, 5, false},  {0, 3, 9, 7, true},
      {0, 4, 9, 4.5f, false},  {0, 5, 9, 7, false},  {0, 6, 9, 6, false},  {0, 7, 9, 7, false},
      {0, 8, 9, 7, false},     {0, 9, 9, 7, true},   {0, 10, 9, 7, false}, {1, 0, 9, 5, false},
      {1, 1, 9, 5, false},     {1, 2, 9, 5, false},  {1, 3, 9, 5, false},  {1, 4, 9, 5, false},
      {1, 5, 9, 5, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE("Neuland " + std::to_string(fall.neuland) + " Land " + std::to_string(fall.land));
    Rechner r;
    // Non-zero chamber defaults show which lands take them over; every other land gets 0 in all
    // three fields.
    r.einstellungen.KammerbeitragVorgabe = {0.15f, 400};
    r.einstellungen.KammerbeitragMaxVorgabe = 12;
    r.start(3, std::to_string(fall.neuland)).start(4, std::to_string(fall.land));
    EXPECT_TRUE(r.zuruecksetzen().empty());
    const LohnFall& f = r.f();
    EXPECT_EQ(f.Neuland, fall.neuland);
    EXPECT_EQ(f.BundeslandIndex, fall.land);
    // The health-insurance region group follows Neuland directly, 0 or 1.
    EXPECT_EQ(f.BBGLaendergruppeKV, fall.neuland);
    // Bremen and Hamburg: 9 % from 2001.
    EXPECT_EQ(f.KirchensteuerHebesatz, fall.kirche);
    EXPECT_EQ(f.KirchensteuersatzPauschal, fall.pauschal);
    // No row of the table sets a cap rate.
    EXPECT_EQ(f.KappungSatz, 0.0f);
    EXPECT_EQ(f.KammerbeitragSatz, fall.kammer ? 0.15f : 0.0f);
    EXPECT_EQ(f.KammerbeitragAb, fall.kammer ? 400.0f : 0.0f);
    EXPECT_EQ(f.KammerbeitragMax, fall.kammer ? 12.0f : 0.0f);
  }
}

TEST(EingabenZuruecksetzen, FlatChurchRateOfBadenWuerttembergByYear) {
  struct Fall {
    Date heute;
    float pauschal;
  };
  // Land 0 under the default Neuland 0. The expected rate is equal within each group (7 | 6.5, 6.5
  // | 6, 6 | 5.5) and differs between neighbouring groups, so the cases check where the clock year
  // changes it.
  for (const Fall fall : {Fall{{2004, 6, 1}, 7}, Fall{{2005, 6, 1}, 6.5f}, Fall{{2010, 6, 1}, 6.5f},
                          Fall{{2011, 6, 1}, 6}, Fall{{2017, 6, 1}, 6}, Fall{{2018, 6, 1}, 5.5f}}) {
    SCOPED_TRACE(fall.heute.year);
    Rechner r(fall.heute);
    r.start(4, "0");
    r.zuruecksetzen();
    EXPECT_EQ(r.f().KirchensteuersatzPauschal, fall.pauschal);
  }
}

TEST(EingabenZuruecksetzen, HamburgChurchRateEightBefore2001NineFrom2001) {
  // The same land and church setting one year apart, so only the year picks 8 or 9.
  for (const auto& [jahr, satz] : {std::pair{2000, 8.0f}, std::pair{2001, 9.0f}}) {
    SCOPED_TRACE(jahr);
    Rechner r({jahr, 6, 1});
    r.start(2, "8").start(4, "4");
    r.zuruecksetzen();
    EXPECT_EQ(r.f().KirchensteuerHebesatz, satz);
  }
  // Start value 2 set to "0" gives a rate of 0 even in this land.
  Rechner keine;
  keine.start(2, "0").start(4, "4");
  keine.zuruecksetzen();
  EXPECT_EQ(keine.f().KirchensteuerHebesatz, 0.0f);
}

TEST(EingabenZuruecksetzen, ClockAfter2026GivesTheYear2026) {
  // A clock year past the newest one yields the same year code and caption year as the default
  // clock, while the month still comes from the clock.
  Rechner r({2027, 2, 1});
  r.zuruecksetzen();
  EXPECT_EQ(r.f().Jahrescode, 126);
  EXPECT_EQ(r.form->Monat.caption(), "2-2026");
}

TEST(EingabenZuruecksetzen, HealthRatesOf2009And2013) {
  struct Fall {
    Date heute;
    float kvSatz;
    const char* anzeige;
  };
  // Within one year the rate changes between month 6 and month 7, so the clock's month counts and
  // not only its year; the last case shows the caption without the added part.
  for (const Fall fall : {Fall{{2009, 6, 1}, 14.6f, "14,6%+0,9%"}, Fall{{2009, 7, 1}, 14.0f, "14,0%+0,9%"},
                          Fall{{2013, 3, 1}, 14.6f, "14,6%+0,9%"}, Fall{{2016, 3, 1}, 14.6f, "14,6%"}}) {
    SCOPED_TRACE(fall.heute.year * 100 + fall.heute.month);
    Rechner r(fall.heute);
    r.zuruecksetzen();
    EXPECT_EQ(r.f().KVSatz, fall.kvSatz);
    EXPECT_EQ(r.form->SatzKrankK.caption(), fall.anzeige);
    // The scroll bar holds the rate in tenths, rounded: 14.6 × 10 + 0.5 truncates to 146, and 14.0
    // gives 140.
    EXPECT_EQ(r.form->HBildlauf1.value(), static_cast<int>(fall.kvSatz * 10 + 0.5f));
    EXPECT_FALSE(r.form->HBildlauf1.enabled());
  }
}

TEST(EingabenZuruecksetzen, ChildAllowancesChooseTheOptionOrTheFreeEntry) {
  struct Fall {
    const char* wert;
    int option;
    float zahl;
    const char* mehrKind;  // nullptr: hidden
  };
  // Up to 4 the option index is twice the allowance (2,5 gives 5, 4 gives 8). Above that, option 9
  // is picked and the free entry MehrKind shows the value as written.
  for (const Fall fall : {Fall{"0", 0, 0, nullptr}, Fall{"2,5", 5, 2.5f, nullptr}, Fall{"4", 8, 4, nullptr},
                          Fall{"5", 9, 5, "5"}, Fall{"6,5", 9, 6.5f, "6,5"}}) {
    SCOPED_TRACE(fall.wert);
    Rechner r;
    r.start(1, "1").start(0, fall.wert);
    r.zuruecksetzen();
    EXPECT_TRUE(r.form->Kinder.isSelected(fall.option));
    EXPECT_EQ(r.f().KinderfreibetragZahl, fall.zahl);
    EXPECT_EQ(r.form->MehrKind.visible(), fall.mehrKind != nullptr);
    if (fall.mehrKind != nullptr) {
      EXPECT_EQ(r.form->MehrKind.text(), fall.mehrKind);
    }
  }
}

// "Sonder" 1: the special wage-tax table, no statutory insurance at all. The
// health rate of the year is parked in the second element; on the first
// reset of a fresh form the year switch has set it to 0 before, so the form is
// reset twice, as start-up does.
TEST(EingabenZuruecksetzen, SpecialTableSwitchesSocialInsuranceOff) {
  Rechner r;
  r.start(9, "1");
  r.zuruecksetzen();
  r.zuruecksetzen();
  const LohnZustand& z = r.lohn.zustand();
  EXPECT_EQ(z.fall.BesondereTabelle, 1);
  EXPECT_TRUE(r.form->VorPausch.isSelected(1));
  EXPECT_EQ(z.fall.SVPflicht, 0);
  EXPECT_EQ(z.fall.KVSatz, 0.0f);
  EXPECT_EQ(z.fall.PrivatVersichert, 1);
  EXPECT_EQ(z.fall.VorjahresKVSatz[0], 0.0f);
  EXPECT_EQ(z.fall.VorjahresKVSatz[1], 14.6f);
  // The month handler's run reads the rates of the year switch: all off.
  EXPECT_EQ(z.ergebnis.ErgebnisKVAN.Wert, 0.0);
  EXPECT_EQ(z.parameter.RVSatz, 0.0f);
}

// Start values no writer produces are replaced by their key's default.
TEST(EingabenZuruecksetzen, UnusableStartValuesTakeTheirDefault) {
  Rechner r;
  // One unusable value per key: class "7", Sonder "2", Neuland "5", Land "12", allowance "-1",
  // SV-Automatik "9" and Knappschaft "-3"; each falls back to the default checked below.
  r.start(1, "7").start(9, "2").start(3, "5").start(4, "12").start(0, "-1").start(8, "9").start(10, "-3");
  EXPECT_TRUE(r.zuruecksetzen().empty());
  const LohnFall& f = r.f();
  EXPECT_EQ(f.AktSteuerklasse, 3);
  EXPECT_EQ(f.BesondereTabelle, 0);
  EXPECT_EQ(f.Neuland, 0);
  EXPECT_EQ(f.BundeslandIndex, 6);
  EXPECT_EQ(f.KinderfreibetragZahl, 0.0f);
  EXPECT_EQ(f.SVAutomatik, 3);
  EXPECT_EQ(f.KnappschaftVersichert, 0);

  Rechner neu;
  // Land "9" exists under Neuland 0 but not under Neuland 1, whose lands run 0 to 5; the fallback
  // there is 0, not the 6 used under Neuland 0.
  neu.start(3, "1").start(4, "9");
  neu.zuruecksetzen();
  EXPECT_EQ(neu.f().BundeslandIndex, 0);

  // "Knappschaft" counts by its absolute value.
  Rechner knappschaft;
  knappschaft.start(10, "-1");
  knappschaft.zuruecksetzen();
  // The absolute value of "-1" is 1, so Knappschaft is set; "-3" above gave 0.
  EXPECT_EQ(knappschaft.f().KnappschaftVersichert, 1);
}

TEST(EingabenZuruecksetzen, AdditionalHealthRateFromTheSettingsFile) {
  struct Fall {
    const char* datei;
    float satz;
    const char* text;
  };
  // An empty file leaves the rate at 0. Of the three KVZusatzB values only "1,7" is taken; the
  // point form and the five-digit value leave 0, and the combo shows "0".
  for (const Fall fall : {Fall{"", 0, "0"}, Fall{"[Starteinstellungen]\nKVZusatzB=1,7\n", 1.7f, "1,7"},
                          Fall{"[Starteinstellungen]\nKVZusatzB=2.45\n", 0, "0"},
                          Fall{"[Starteinstellungen]\nKVZusatzB=12345\n", 0, "0"}}) {
    SCOPED_TRACE(fall.datei);
    Rechner r;
    // Replaces the fixture's empty IniFile with one read from these bytes before the reset reads
    // it.
    r.datei = IniFile::fromBytes(fall.datei);
    r.zuruecksetzen();
    EXPECT_EQ(r.f().KVZusatzSatz, fall.satz);
    EXPECT_EQ(r.form->KVPLUSCmb.text(), fall.text);
  }
}

TEST(EingabenZuruecksetzen, PrintLinesFrom52AreKept) {
  Rechner r;
  // Sixty lines in both arrays, so the boundary at 52 is visible from both sides.
  for (std::size_t i = 0; i < 60; ++i) {
    r.daten.Druckzeilen[i] = "Zeile " + std::to_string(i);
    r.daten.Druckzeilen2[i] = "Arbeit " + std::to_string(i);
  }
  r.zuruecksetzen();
  for (std::size_t i = 0; i < 60; ++i) {
    EXPECT_EQ(r.daten.Druckzeilen[i], i < 52 ? "" : "Zeile " + std::to_string(i));
    EXPECT_EQ(r.daten.Druckzeilen2[i], i < 52 ? "" : "Arbeit " + std::to_string(i));
  }
}

}  // namespace
}  // namespace mv::engine::test
