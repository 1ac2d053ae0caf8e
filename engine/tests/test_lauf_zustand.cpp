// No state left over between runs: a case computed on an engine that has
// computed thousands of other cases before gives every panel and caption that
// the same case gives on a fresh engine. The engine keeps its year tables and
// its captions from run to run and computes in place, so a leak would show
// here first. (Through the entry with the form as its year switch the handlers' own memory is
// carried from pass to pass on purpose, so the comparison is made on the
// engine's run itself.)
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "engine/lohn.h"
#include "platform/number_text.h"

namespace mv::engine {
namespace {

// A random case over the inputs the run reads: period, region, class,
// children, church tax, insurance, mini-job and transition-zone rules,
// one-off payments, company pension, net additions and the currency text.
struct Zufallsfall {
  LohnFall fall;
  LaufEingang eingang;
};

Zufallsfall Ziehen(std::mt19937& z) {
  const auto ganz = [&z](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(z); };
  const auto oft = [&z](int prozent) { return std::uniform_int_distribution<int>(1, 100)(z) <= prozent; };
  Zufallsfall c;
  LohnFall& f = c.fall;
  LaufEingang& s = c.eingang;
  const int jahr = ganz(1992, 2026);
  f.Jahrescode = jahr - 1900;
  f.RechenMonat = ganz(1, 12);
  f.AktSteuerklasse = ganz(1, 6);
  f.EURStattZeichen = ganz(0, 1);
  f.Neuland = ganz(0, 1);
  f.BBGLaendergruppeKV = f.Neuland;
  f.BBGLaendergruppeRV = f.Neuland;
  f.BundeslandIndex = ganz(0, 5);
  f.KnappschaftVersichert = oft(10) ? 1 : 0;
  f.KinderfreibetragZahl = static_cast<float>(ganz(0, 6)) / 2;
  f.KirchensteuerHebesatz = static_cast<float>(std::array{0, 8, 9}[static_cast<std::size_t>(ganz(0, 2))]);
  f.KVSatz = jahr >= 2011 ? 14.6f : static_cast<float>(ganz(120, 150)) / 10;
  f.SonderbeitragVor2015 = jahr < 2015 ? 1 : 0;
  f.PVZuschlagJahr = jahr >= 2005 ? 1 : 0;
  f.PVKinderlos = ganz(0, 1);
  f.PVKinderzahl = ganz(0, 3);
  f.MinijobSteuerart = ganz(0, 2);
  f.MinijobSchalter[1] = oft(30) ? -1 : 0;
  f.GleitzoneAnwenden = oft(70) ? -1 : 0;
  f.SVPflicht = oft(90) ? 1 : 0;
  f.BesondereTabelle = oft(10) ? 1 : 0;
  f.OhneWarnungen = -1;
  if (oft(20)) {
    f.EinmalzahlungMonat = static_cast<float>(ganz(1, 800000)) / 100;
    f.EinmalzahlungVariante = ganz(0, 1);
    f.SteuerbruttoBisher = Currency::fromWhole(ganz(0, 60000));
    f.SVTageBisher = ganz(30, 360);
  }
  if (oft(20)) f.VWLGesamt = static_cast<float>(ganz(1, 4000)) / 100;
  if (oft(20)) f.NettoBeAbzug[0] = static_cast<float>(ganz(-20000, 20000)) / 100;
  if (oft(15)) f.GeldwerterVorteil = static_cast<float>(ganz(1, 60000)) / 100;
  if (oft(15)) {
    f.BAVWeg = ganz(1, 4);
    f.SteuerFrei2Betrag = static_cast<float>(ganz(0, 30000)) / 100;
    f.SVFrei2Betrag = f.SteuerFrei2Betrag;
  }
  if (oft(10)) {
    f.DVBeitrag = static_cast<float>(ganz(1, 15000)) / 100;
    f.DVSchalter[0] = ganz(0, 1);
  }
  if (oft(10)) f.Versorgungsbezuege = static_cast<float>(ganz(1, 200000)) / 100;
  if (oft(10)) f.Alter64Erreicht = 1;
  s.KVZusatzSatz = jahr >= 2015 ? static_cast<float>(ganz(0, 29)) / 10 : 0.0f;
  s.FaktorKlasse4 = static_cast<double>(ganz(500, 1000)) / 1000;
  s.OhneSoli = oft(5) ? 1 : 0;
  // The gross: mostly ordinary pay, some mini-jobs and transition zones.
  const int bruttoCent = oft(30) ? ganz(0, 200000) : ganz(0, 3000099);
  s.Brutto = Currency::fromRaw(static_cast<std::int64_t>(bruttoCent) * 100);
  f.BruttoMonat = static_cast<double>(bruttoCent) / 100;
  return c;
}

// Everything a reader of a published run sees as text or number.
void GleicheAnzeige(const LohnZustand& a, const LohnZustand& b) {
  const auto feld = [](const char* name, const ErgebnisFeld& x, const ErgebnisFeld& y) {
    EXPECT_EQ(x.Text, y.Text) << name;
    EXPECT_EQ(x.Wert, y.Wert) << name;
  };
  const Rechenergebnis& x = a.ergebnis;
  const Rechenergebnis& y = b.ergebnis;
  feld("Lohnsteuer", x.ErgebnisLohnsteuer, y.ErgebnisLohnsteuer);
  feld("Soli", x.ErgebnisSoli, y.ErgebnisSoli);
  feld("Kirchensteuer", x.ErgebnisKirchensteuer, y.ErgebnisKirchensteuer);
  feld("PauschsteuerAN", x.ErgebnisPauschsteuerAN, y.ErgebnisPauschsteuerAN);
  feld("KVAN", x.ErgebnisKVAN, y.ErgebnisKVAN);
  feld("RVAN", x.ErgebnisRVAN, y.ErgebnisRVAN);
  feld("AVAN", x.ErgebnisAVAN, y.ErgebnisAVAN);
  feld("PVAN", x.ErgebnisPVAN, y.ErgebnisPVAN);
  feld("Sonstiges", x.ErgebnisSonstiges, y.ErgebnisSonstiges);
  feld("Netto", x.ErgebnisNetto, y.ErgebnisNetto);
  feld("Personalkosten", x.ErgebnisPersonalkosten, y.ErgebnisPersonalkosten);
  feld("Steuerquote", x.ErgebnisSteuerquote, y.ErgebnisSteuerquote);
  // Captions the run writes in some years or branches only (the household
  // and basic allowances, the old-age relief, the transition-zone label, the
  // employer share of the capital-forming payments) keep their last text by
  // design; the rest is written by every run.
  const RechnerAnsicht& p = a.ansicht;
  const RechnerAnsicht& q = b.ansicht;
  EXPECT_EQ(p.VermLeistu, q.VermLeistu);
  EXPECT_EQ(p.Kinderfreibetraege, q.Kinderfreibetraege);
  EXPECT_EQ(p.Vorsorgepauschale, q.Vorsorgepauschale);
  EXPECT_EQ(p.SummeFreibetraege, q.SummeFreibetraege);
  EXPECT_EQ(p.Werbungskosten, q.Werbungskosten);
  EXPECT_EQ(p.SteuernDDE, q.SteuernDDE);
  EXPECT_EQ(p.DDEKi, q.DDEKi);
  EXPECT_EQ(p.DDESoli, q.DDESoli);
  EXPECT_EQ(p.niftometer11, q.niftometer11);
  EXPECT_EQ(p.niftometer22, q.niftometer22);
  EXPECT_EQ(p.GleittextSichtbar, q.GleittextSichtbar);
  EXPECT_EQ(p.EinmalSichtbar, q.EinmalSichtbar);
  for (std::size_t i = 0; i < p.Einmal.size(); ++i) {
    if (p.EinmalSichtbar[i]) {
      EXPECT_EQ(p.Einmal[i], q.Einmal[i]) << "Einmal " << i;
    }
  }
  EXPECT_EQ(a.grafik.TortenDaten, b.grafik.TortenDaten);
  EXPECT_EQ(a.grafik.TortenwerteText, b.grafik.TortenwerteText);
  EXPECT_EQ(a.grafik.Panelfarben, b.grafik.Panelfarben);
  EXPECT_EQ(a.parameter, b.parameter);
  EXPECT_EQ(a.tabellen, b.tabellen);
}

// The year switch keeps two values of the previous switch by design: the
// surcharge rate in 1992 (the month selection sets it) and the care default in
// 1996. They are inputs of the run like the case variables, so the used
// engine gets them as the fresh one has them.
void VorjahreswerteAngleichen(const Lohn& frisch, Lohn& benutzt) {
  benutzt.zustand().parameter.SoliSatz = frisch.zustand().parameter.SoliSatz;
  benutzt.zustand().parameter.PVGrundsatz = frisch.zustand().parameter.PVGrundsatz;
}

TEST(LaufZustand, ThousandsOfRandomCasesGiveOnAUsedEngineWhatTheyGiveOnAFreshOne) {
  std::mt19937 zufall(4711);
  Lohn benutzt;
  int berechnet = 0;
  for (int i = 0; i < 4000; ++i) {
    const Zufallsfall c = Ziehen(zufall);
    SCOPED_TRACE("case " + std::to_string(i) + ": " + std::to_string(1900 + c.fall.Jahrescode) + "-" +
                 std::to_string(c.fall.RechenMonat) + " class " + std::to_string(c.fall.AktSteuerklasse) + " gross " +
                 std::to_string(c.fall.BruttoMonat));
    Lohn frisch;
    frisch.fall() = c.fall;
    frisch.zustand().eingang = c.eingang;
    benutzt.fall() = c.fall;
    benutzt.zustand().eingang = c.eingang;
    VorjahreswerteAngleichen(frisch, benutzt);
    const LaufErgebnis a = frisch.Gesamtberechnung();
    const LaufErgebnis b = benutzt.Gesamtberechnung();
    ASSERT_EQ(a.status, b.status);
    ASSERT_EQ(a.fehler, b.fehler);
    if (a.status != LaufStatus::Berechnet) continue;
    ++berechnet;
    GleicheAnzeige(frisch.zustand(), benutzt.zustand());
    if (HasFailure()) return;
  }
  EXPECT_GT(berechnet, 3500);
}

}  // namespace
}  // namespace mv::engine
