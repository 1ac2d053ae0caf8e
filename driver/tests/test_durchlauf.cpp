// The engine inputs of the passes: the set-up of the pass Vorher, the status
// rows, what the later passes change and the engine's gross range.
#include <gtest/gtest.h>

#include "driver/durchlauf.h"
#include "driver/tests/fall.h"
#include "rules/sv_tabellen.h"

namespace mv::driver {
namespace {

using test::Angestellter;
using test::Eur;

// Fills the social-insurance tables for the entry EingabeJahrMonat[1] before LaufwerteBerechnen
// reads them, then builds the pass Vorher on top of basis, which stands for whatever the engine
// still holds from an earlier run.
engine::Rechenfall Vorher(const TreiberEingaben& e, engine::Rechenfall basis = {}) {
  rules::SVTabellen t;
  rules::SVTabellenFuellen(t, e.fall.EingabeJahrMonat[1]);
  const Laufwerte w = LaufwerteBerechnen(e, t);
  return PassVorherEingaben(std::move(basis), e, w, PassVorherWerte(e, w));
}

// The upper bound lies between 30000.9999 and 30001, so fractional cents above 30000 still count
// as in range; 0 is allowed and any negative amount is not.
TEST(Durchlauf, BruttoBereichDerEngine) {
  EXPECT_TRUE(BruttoImBereich(Currency()));
  EXPECT_TRUE(BruttoImBereich(Eur("30000")));
  EXPECT_TRUE(BruttoImBereich(Eur("30000.99")));
  EXPECT_TRUE(BruttoImBereich(Eur("30000.9999")));
  EXPECT_FALSE(BruttoImBereich(Eur("30001")));
  EXPECT_FALSE(BruttoImBereich(Eur("32768")));  // beyond a 16-bit whole part too
  EXPECT_FALSE(BruttoImBereich(Eur("-0.01")));
}

TEST(Durchlauf, StatuszeilenDerBeschaeftigung) {
  struct Fall {
    const char* name;
    int status;
    int klasse;
    int gsgf;
    Statuswerte soll;
  };
  // The expected values follow the order of the checks below: BesondereTabelle, GleitzoneAnwenden,
  // MinijobSchalter1, KVSatz, SVPflicht. Status 1 gets a KV rate of 0 and no SV duty, and
  // GsGfTabelle picks its table. Class 6 and status 2 both switch the Gleitzone off.
  const Fall faelle[] = {
      {"Angestellter", 0, 1, 1, {0, 1, 1, 14.6f, 1}},
      {"AngestellterKlasse6OhneGleitzone", 0, 6, 1, {0, 0, 1, 14.6f, 1}},
      {"GeschaeftsfuehrerBesondereTabelle", 1, 1, 1, {1, 1, 1, 0.0f, 0}},
      {"GeschaeftsfuehrerAllgemeineTabelle", 1, 1, 0, {0, 1, 1, 0.0f, 0}},
      {"Auszubildender", 2, 1, 1, {0, 0, 0, 14.6f, 1}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Each case starts from a fresh employee, so nothing set by the previous row carries over.
    TreiberEingaben e = Angestellter(2026, 1, "3000");
    e.fall.Beschaeftigtenstatus[0] = f.status;
    e.fall.FallSteuerklasse = f.klasse;
    e.einstellungen.GsGfTabelle = f.gsgf;
    const Statuswerte s = StatuswerteBerechnen(e);
    EXPECT_EQ(s.BesondereTabelle, f.soll.BesondereTabelle);
    EXPECT_EQ(s.GleitzoneAnwenden, f.soll.GleitzoneAnwenden);
    EXPECT_EQ(s.MinijobSchalter1, f.soll.MinijobSchalter1);
    EXPECT_EQ(s.KVSatz, f.soll.KVSatz);
    EXPECT_EQ(s.SVPflicht, f.soll.SVPflicht);
    // The same status has to reach both halves of the pass Vorher, the rate control values and the
    // case.
    const engine::Rechenfall p = Vorher(e);
    EXPECT_EQ(p.werte.KVSatz, f.soll.KVSatz);
    EXPECT_EQ(p.fall.KVSatz, f.soll.KVSatz);  // the year switch keeps a rate of 0 at 0
    EXPECT_EQ(p.fall.SVPflicht, f.soll.SVPflicht);
    EXPECT_EQ(p.fall.BesondereTabelle, f.soll.BesondereTabelle);
  }
}

TEST(Durchlauf, KammerbeitragNachStatusUndLandDiesesLaufs) {
  struct Fall {
    const char* name;
    int status;
    int region;
    int land;
    float satz;
  };
  // With a rate of 0.15, only a status-2 case in land 9 of region 0 and any status-1 case get 0;
  // the other rows keep 0.15.
  const Fall faelle[] = {
      {"AngestellterSaarland", 0, 0, 9, 0.15f},
      {"AuszubildenderSaarland", 2, 0, 9, 0.0f},
      {"AuszubildenderBremen", 2, 0, 3, 0.15f},
      {"AuszubildenderSachsen", 2, 1, 9 - 6, 0.15f},  // index 3 of the new states
      {"GeschaeftsfuehrerBremen", 1, 0, 3, 0.0f},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TreiberEingaben e = Angestellter(2026, 1, "3000");
    e.fall.Beschaeftigtenstatus[0] = f.status;
    e.fall.LandgruppeWahl = f.region;
    e.fall.BundeslandWahl = f.land;
    e.regeln.KammerbeitragSatz = 0.15f;
    // The engine still holds the region of an earlier case; it must not count.
    engine::Rechenfall basis;
    // The basis points at land 9 of the old states. If the pass read this stale region instead of
    // the inputs, the Bremen and Sachsen cases would fall to 0 as well.
    basis.fall.Neuland = 0;
    basis.fall.BundeslandIndex = 9;
    EXPECT_EQ(Vorher(e, basis).fall.KammerbeitragSatz, f.satz);
    // The rule's rate stays 0.15 after the pass, so the per-case 0 is set only in the engine's
    // copy.
    EXPECT_EQ(e.regeln.KammerbeitragSatz, 0.15f);
  }
}

// PKircheVoll picks the case's full rate (8) over the land's flat rate (5.5). Without church
// liability for the modules, the result is 0 whichever setting applies.
TEST(Durchlauf, KirchensteuerDerPauschsteuern) {
  TreiberEingaben e = Angestellter(2026, 1, "3000");
  e.fall.KirchensteuerSatz = 8;
  e.fall.KirchensteuersatzPauschalLand = 5.5f;
  e.fall.KirchensteuerpflichtBausteine = 1;
  e.einstellungen.PKircheVoll = 1;
  EXPECT_EQ(KirchensteuersatzPauschalBerechnen(e), 8.0f);
  e.einstellungen.PKircheVoll = 0;
  EXPECT_EQ(KirchensteuersatzPauschalBerechnen(e), 5.5f);
  e.fall.KirchensteuerpflichtBausteine = 0;
  EXPECT_EQ(KirchensteuersatzPauschalBerechnen(e), 0.0f);
}

TEST(Durchlauf, EinrichtungDesPassesVorher) {
  TreiberEingaben e = Angestellter(2023, 7, "4123.45");
  e.fall.FallSteuerklasse = 4;
  e.fall.StFaktor = 0.912;
  e.fall.Kinderfreibetraege = 1.5f;
  e.fall.PVZuschlagPflicht = {0, 2};
  e.fall.PVKinderZahl = 3;
  e.fall.Kirchensteuerpflicht = 1;
  e.fall.KirchensteuerSatz = 8;
  e.fall.LandgruppeWahl = 1;
  e.fall.BundeslandWahl = 3;
  e.fall.StFreibetragMonat = Eur("100.5");
  e.fall.VWLGesamtEingabe = Eur("40");
  e.fall.VWLAGAnteilEingabe = Eur("26.59");
  e.fall.KVZusatzbeitrag = 1.6f;
  e.fall.KVZusatzbeitragAktuell = 1.7f;
  e.fall.GeldwerterVorteilEingabe = 12.5f;
  e.fall.GleitzoneAlt = 1;
  e.fall.GleitAufstocken = 1;

  // Both basis values are set to nonzero values so the test can show that the pass Vorher resets
  // them to 0.
  engine::Rechenfall basis;
  basis.fall.BerufsgenossenschaftSatz = 1.3;
  basis.fall.KinderfreibetraegeInLohnsteuer = 1;
  const engine::Rechenfall p = Vorher(e, basis);
  const engine::LohnFall& l = p.fall;
  EXPECT_EQ(l.Jahrescode, 123);
  EXPECT_EQ(l.RechenMonat, 7);
  EXPECT_EQ(l.AktSteuerklasse, 4);
  EXPECT_EQ(l.KinderfreibetragZahl, 1.5f);
  EXPECT_EQ(l.KirchensteuerHebesatz, 8.0f);
  EXPECT_EQ(l.Neuland, 1);
  EXPECT_EQ(l.BundeslandIndex, 3);
  EXPECT_EQ(l.BBGLaendergruppeKV, 1);
  EXPECT_EQ(l.BBGLaendergruppeRV, 1);
  EXPECT_EQ(l.PVSachsen, 2);
  // The monthly allowance is turned into a yearly one: 100.5 x 12 = 1206.
  EXPECT_EQ(l.EingetragenerFreibetrag, 1206.0f);
  EXPECT_EQ(l.VWLGesamt, 40.0f);
  EXPECT_EQ(l.VWLArbeitgeberAnteil, 26.59f);
  EXPECT_EQ(l.BerufsgenossenschaftSatz, 0);
  EXPECT_EQ(l.KinderfreibetraegeInLohnsteuer, 0);
  EXPECT_EQ(l.SVBruttoAbweichend, 1);
  // SV gross = 4123.45 + 26.59 employer VWL + 12.5 benefit = 4162.54. Because it differs from the
  // gross, SVBruttoAbweichend is 1.
  EXPECT_EQ(vb::CCur(l.SVBrutto), Eur("4162.54"));
  EXPECT_EQ(l.GeldwerterVorteil, 12.5f);
  EXPECT_EQ(l.GleitzoneAltAktiv, 1);
  EXPECT_EQ(l.MinijobSchalter[0], -1);
  EXPECT_EQ(l.OhneWarnungen, -1);
  EXPECT_EQ(l.GrafikSperre, 1);
  // The engine's own add-on rate variable takes the current insurer's; the
  // rate control receives the rate kept with the case.
  EXPECT_EQ(l.KVZusatzSatz, 1.7f);
  EXPECT_EQ(p.werte.KVZusatzbeitrag, 1.6f);
  EXPECT_EQ(p.werte.Faktor, 0.912);
  EXPECT_EQ(p.werte.PVKinderzahl, 3);
  // The gross passed as a value is 4123.45 + 26.59 = 4150.04, without the benefit.
  EXPECT_EQ(p.werte.Brutto, Eur("4150.04"));
}

TEST(Durchlauf, PrivateBeitraegeNurMitIndividuellerEingabe) {
  // Without Check4 the rule estimates of 400 and 800 apply and the typed boxes are ignored.
  TreiberEingaben e = Angestellter(2026, 1, "7000");
  e.regeln.ErstattungKranken = 400;
  e.regeln.FreiKVBeitrag = 800;
  e.verdienst.Erstatt = "450,5";
  e.verdienst.FreiBeitrag = "";
  e.verdienst.FreiPflege = "120";
  e.verdienst.ErstPflege = "60";
  engine::Rechenfall p = Vorher(e);
  EXPECT_EQ(p.fall.ErstattungKranken, 400.0f);
  EXPECT_EQ(p.fall.FreiKVBeitrag, 800.0f);

  e.verdienst.Check4 = 1;
  p = Vorher(e);
  // With Check4 the boxes are read with a decimal comma, so "450,5" becomes 450.5.
  EXPECT_EQ(p.fall.ErstattungKranken, 450.5f);
  EXPECT_EQ(p.fall.FreiKVBeitrag, 0.0f);  // an empty box is 0, not the old estimate
  EXPECT_EQ(p.fall.PrivatPVBeitrag, 120.0f);
  EXPECT_EQ(p.fall.ErstattungPflege, 60.0f);

  e.verdienst.FreiPflege = "1,2,0";
  // A second comma makes the box unreadable, so reading fails as a whole.
  EXPECT_FALSE(PrivatBeitraegeLesen(e.verdienst));
}

TEST(Durchlauf, SpaeterePaesseAendernNurIhreWerte) {
  TreiberEingaben e = Angestellter(2026, 1, "3000");
  engine::Rechenfall nach = Vorher(e);
  // What the handlers of the pass Vorher left in the engine stays.
  nach.fall.PVZuschlagAN = 0.6f;
  nach.fall.KirchensteuersatzPauschal = 5.5f;
  // Only the Passwerte fields set here replace engine inputs. KVSatz and Faktor come through
  // unchanged from the pass Vorher.
  Passwerte p;
  p.GesamtbruttoLauf = Eur("2900.29");
  p.SteuerfreiAnteil = 100;
  p.SVBrutto = 2800;
  p.KVZusatzbeitrag = 1.7f;
  const engine::Rechenfall n = PassNachherEingaben(nach, e, p);
  EXPECT_EQ(n.fall.SteuerfreiAnteil, 100.0f);
  EXPECT_EQ(n.fall.SVBrutto, 2800.0f);
  EXPECT_EQ(n.fall.PVZuschlagAN, 0.6f);
  EXPECT_EQ(n.fall.KirchensteuersatzPauschal, 5.5f);
  EXPECT_EQ(n.fall.KVZusatzSatz, 1.7f);
  EXPECT_EQ(n.werte.KVZusatzbeitrag, 1.7f);
  EXPECT_EQ(n.werte.Brutto, Eur("2900.29"));
  EXPECT_EQ(n.werte.KVSatz, nach.werte.KVSatz);
  EXPECT_EQ(n.werte.Faktor, nach.werte.Faktor);

  // The value-account run takes its own SV gross (2700) but keeps the tax-free part and the run
  // gross of the pass Nachher.
  const engine::Rechenfall w = WertkontoEingaben(n, e, p.GesamtbruttoLauf, 2700, 1.7f);
  EXPECT_EQ(w.fall.SVBrutto, 2700.0f);
  EXPECT_EQ(w.fall.SteuerfreiAnteil, 100.0f);
  EXPECT_EQ(w.werte.Brutto, p.GesamtbruttoLauf);

  // The comparison run sets gross, SV gross and add-on rate itself, and inherits the rest from n.
  const engine::Rechenfall v = VergleichEingaben(n, e, Eur("3100"), 3050, 2.9f);
  EXPECT_EQ(v.fall.SVBrutto, 3050.0f);
  EXPECT_EQ(v.fall.SteuerfreiAnteil, 100.0f);  // the tax-free part of the pass Nachher stays
  EXPECT_EQ(v.fall.KVZusatzSatz, 2.9f);
  EXPECT_EQ(v.werte.Brutto, Eur("3100"));
}

}  // namespace
}  // namespace mv::driver
