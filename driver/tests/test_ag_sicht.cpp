// The employer's view: the flat taxes the employer bears, the accident-
// insurance contribution, the company health insurance, and the rows of the
// passes Vorher and Nachher in whole runs with a recording engine.
#include <gtest/gtest.h>

#include "driver/ag_sicht.h"
#include "driver/laufschritte.h"
#include "driver/motor_attrappe.h"
#include "driver/tests/fall.h"
#include "driver/treiber.h"

namespace mv::driver {
namespace {

using test::Angestellter;
using test::Eur;
using test::MotorAttrappe;
namespace A = AGSichtZeilen;

TEST(AGSicht, PauschsteuerBestehenderDirektversicherung) {
  struct Fall {
    const char* name;
    int weg;
    const char* beitrag;
    int arbeitnehmerTraegt, kirche;
    const char* steuer;
  };
  // 20 %, 5.5 % of it, church tax at the flat rate of 7 %, each cut down to cents.
  const Fall faelle[] = {
      {"ArbeitgeberTraegt", 0, "100", 0, 0, "21.1"},
      {"ArbeitnehmerTraegt", 0, "100", 1, 0, "0"},
      {"MitKirche", 0, "100", 0, 1, "22.5"},
      {"CentsAbgeschnitten", 0, "100.37", 0, 0, "21.17"},
      {"AndererWeg", 1, "100", 0, 0, "0"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TreiberEingaben e = Angestellter(2026, 1, "3000");
    e.fall.BAValtWeg = f.weg;
    e.fall.BAValtGesamt = Eur(f.beitrag);
    e.fall.PauschsteuerDurchAN[0] = f.arbeitnehmerTraegt;
    e.fall.KirchensteuerpflichtBausteine = f.kirche;
    EXPECT_EQ(BAValtPauschsteuerAGBerechnen(e, 7.0f * static_cast<float>(f.kirche)), Eur(f.steuer));
  }
}

TEST(AGSicht, ZuschlaegeUndUnfallversicherung) {
  TreiberEingaben e = Angestellter(2026, 1, "3000");
  e.fall.ZuschlagPauschal = {Eur("100"), Eur("50")};
  e.fall.ZuschlagPauschalSatz = {0.25f, 0.2f};
  e.fall.ZuschlagPauschalAGTraegt = {1, 0};
  // 100 x 25 % x (1.055 + 7 %); the employee bears the second.
  EXPECT_EQ(ZuschlagPauschsteuerAGBerechnen(e, 7), Eur("28.125"));

  e.einstellungen.BGSatz = 1.5f;
  EXPECT_EQ(BGBeitragBerechnen(e, 3000), Currency());
  e.einstellungen.BGzeigen = 1;
  EXPECT_EQ(BGBeitragBerechnen(e, 3000), Eur("45"));
}

TEST(AGSicht, BetrieblicheKrankenversicherung) {
  TreiberEingaben e = Angestellter(2024, 1, "3000");
  e.fall.BKVAktiv = 1;
  e.fall.BKVVerrechnungsArt = 1;
  e.fall.BKVAGBeitrag = Eur("30");
  e.fall.BKVPauschalProzent = 20;
  Passwerte p;
  p.SVBrutto = 3000;
  // From 2020 the flat-taxed premium itself: 20 % and 5.5 % of that.
  BKVKosten k = BKVKostenBerechnen(e, p, 0);
  EXPECT_EQ(k.Bemessung, Eur("30"));
  EXPECT_EQ(k.Pauschsteuer, Eur("6.33"));
  EXPECT_EQ(k.SVAufPraemie, Currency());

  // Not chosen: no costs, whatever the box still holds.
  e.fall.BKVAktiv = 0;
  EXPECT_EQ(BKVKostenBerechnen(e, p, 0).Pauschsteuer, Currency());

  // 2019: the premium is grossed up by the employee's share (KV 7.3 + half
  // the add-on 0.45 + RV 9.3 + AV 1.25 + PV 1.525 = 19.825 %) and bears
  // social insurance at the full rates.
  e = Angestellter(2019, 1, "3000");
  e.fall.BKVAktiv = 1;
  e.fall.BKVVerrechnungsArt = 1;
  e.fall.BKVAGBeitrag = Eur("30");
  e.fall.BKVPauschalProzent = 20;
  p.BBGRente = 6700;
  p.BBGKranken = 4537.5f;
  p.RVSatz = 18.6f;
  p.AVSatz = 2.5f;
  p.PVSatz = 3.05f;
  p.KVZusatzbeitrag = 0.9f;
  k = BKVKostenBerechnen(e, p, 0);
  EXPECT_EQ(k.Bemessung, Eur("37.42"));  // 30 / 0.80175
  EXPECT_EQ(k.Pauschsteuer, vb::CCur(37.42 * 0.2) + vb::CCur(37.42 * 20 * 5.5 / 10000));
  // RV 6.96 + AV 0.94 + KV 15.5 % 5.80 + PV 1.14.
  EXPECT_EQ(k.SVAufPraemie, Eur("14.84"));
}

// A recording engine whose value-account run (the third pass) has employer
// shares of its own.
class WertkontoMotor final : public Motor {
 public:
  MotorAttrappe innen;
  engine::Rechenfall Eingaben() const override { return innen.Eingaben(); }
  engine::Abrechnung Durchlauf(const engine::Rechenfall& e) override {
    engine::Abrechnung p = innen.Durchlauf(e);
    if (innen.durchlaeufe.size() == 3) p.arbeitgeber = {21, 22, 23, 24, 0, 0, 0};
    return p;
  }
};

Laufausgang Laufen(TreiberEingaben e, Motor& motor) {
  Prolog(e);
  Laufschritte schritte;
  return ErgebnisRechnen(e, motor, {}, &schritte);
}

TEST(AGSicht, ZeilenDerBeidenPaesse) {
  TreiberEingaben e = Angestellter(2026, 3, "3000");
  e.einstellungen.AGHonMA = 1;
  e.einstellungen.AGMitarbeiter = Eur("5");
  MotorAttrappe motor;
  const Laufausgang lauf = Laufen(e, motor);
  ASSERT_TRUE(lauf.fertig) << lauf.meldung;
  const Ergebnisse& r = lauf.ergebnisse;
  const Ergebnisspalte& v = r.AGSichtVorher;
  const Ergebnisspalte& n = r.AGSichtNachher;
  for (int zeile = 9; zeile <= 12; ++zeile) {
    EXPECT_EQ(v[zeile].Text, "0,00  €");
    EXPECT_FALSE(n[zeile].belegt());
  }
  EXPECT_FALSE(v[8].belegt());
  EXPECT_FALSE(v[20].belegt());
  for (int zeile : {A::AGAnteilKV, A::AGAnteilRV, A::AGAnteilAV, A::AGAnteilPV, A::BAValtAGZuschuss})
    EXPECT_EQ(n[zeile], v[zeile]);
  EXPECT_EQ(v[A::AGAnteilKV].Text, "11,00  €");
  // Without modules the employee fee is the only difference.
  EXPECT_EQ(n[A::SonstigeKosten].Betrag - v[A::SonstigeKosten].Betrag, Eur("5"));
  EXPECT_EQ(n[A::Personalkosten].Betrag - v[A::Personalkosten].Betrag, Eur("5"));
  EXPECT_EQ(v[A::Personalkosten].Betrag, Eur("3000") + Eur("50"));
  EXPECT_EQ(r.AGSonstKostenDiff, Eur("5"));
}

TEST(AGSicht, WertkontoAnteileAusDemEigenenLauf) {
  TreiberEingaben e = Angestellter(2026, 3, "3000");
  e.bausteine.WertkontoAN = Eur("100");
  WertkontoMotor motor;
  const Laufausgang lauf = Laufen(e, motor);
  ASSERT_TRUE(lauf.fertig) << lauf.meldung;
  const Ergebnisspalte& n = lauf.ergebnisse.AGSichtNachher;
  EXPECT_EQ(n[A::AGAnteilKV].Betrag, Eur("21"));
  EXPECT_EQ(n[A::AGAnteilPV].Betrag, Eur("24"));
  EXPECT_EQ(lauf.ergebnisse.AGSichtVorher[A::AGAnteilKV].Betrag, Eur("11"));
  EXPECT_EQ(n[A::SonstigeKosten], lauf.ergebnisse.AGSichtVorher[A::SonstigeKosten]);
}

TEST(AGSicht, SonstigeKostenUndPersonalkostenNachher) {
  struct Fall {
    const char* name;
    void (*setzen)(TreiberEingaben&);
    const char* sonstige;       // row 17 Nachher - Vorher
    const char* personal;       // row 19 Nachher - Vorher
  };
  const Fall faelle[] = {
      {"BKVPauschalVersteuert2024",
       [](TreiberEingaben& e) {
         e.fall.BKVAktiv = 1;
         e.fall.BKVVerrechnungsArt = 1;
         e.fall.BKVAGBeitrag = Eur("30");
         e.fall.BKVPauschalProzent = 20;
       },
       "36.33", "36.33"},
      // A taxable premium is in the pay already: it counts once.
      {"BKVGeldwerterVorteil",
       [](TreiberEingaben& e) {
         e.fall.BKVAktiv = 1;
         e.fall.BKVAGBeitrag = Eur("30");
       },
       "30", "30"},
      {"GebuehrJeBausteinOhneGruppenunfall",
       [](TreiberEingaben& e) {
         e.einstellungen.AGHonorar = 1;
         e.einstellungen.AGBaustein = Eur("3");
         e.bausteine.GaragenBetrag = Eur("40");
         e.bausteine.BausteinSumme = Eur("40");
         e.fall.GruppenunfallBetrag = Eur("10");
       },
       "3", "13"},
      {"Essensscheckgebuehren",
       [](TreiberEingaben& e) {
         e.einstellungen.EssScheckServ = Eur("2");
         e.einstellungen.ScheckProzente = 2.5f;
         e.einstellungen.AGHonDigiEM = 1;
         e.einstellungen.DigiEMGebuehr = Eur("0.5");
         e.bausteine.DigitaleEssensmarke = 1;
         e.bausteine.EssenScheckAktiv = 1;
         e.bausteine.EssSachbezANSach = Eur("68.55");
         e.bausteine.EssenScheckUmwandlung = Eur("46.5");
         e.bausteine.BausteinSumme = Eur("46.5");
       },
       // 2 + 2.5 % of 115.05 half up (2.88) + 0.5; the converted 46.5 leaves the pay.
       "5.38", "5.38"},
      {"PauschsteuernKartenPrivateAbsicherungWertkonto",
       [](TreiberEingaben& e) {
         e.bausteine.PauschsteuerAG = Eur("2.11");
         e.einstellungen.CardKosten = 1;
         e.einstellungen.CardKostenwert = Eur("1.5");
         e.bausteine.Warengutschein = Eur("50");
         e.einstellungen.WarenZus = 1;
         e.bausteine.WarenGutscheinWert = Eur("50");
         e.bausteine.BausteinSumme = Eur("50");
         e.bausteine.KTGAktiv = 1;
         e.bausteine.KTGAGAnteil = Eur("7");
         e.bausteine.WertkontoAG = Eur("20");
         e.bausteine.WertkontoSVAG = Eur("4");
       },
       // The voucher paid on top raises the personnel costs by itself.
       "34.61", "84.61"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TreiberEingaben e = Angestellter(2024, 3, "3000");
    f.setzen(e);
    MotorAttrappe motor;
    const Laufausgang lauf = Laufen(e, motor);
    ASSERT_TRUE(lauf.fertig) << lauf.meldung;
    const Ergebnisse& r = lauf.ergebnisse;
    EXPECT_EQ(r.AGSichtNachher[A::SonstigeKosten].Betrag - r.AGSichtVorher[A::SonstigeKosten].Betrag,
              Eur(f.sonstige));
    // The recording engine's employer shares follow no gross: only the pay and the costs differ.
    EXPECT_EQ(r.AGSichtNachher[A::Personalkosten].Betrag - r.AGSichtVorher[A::Personalkosten].Betrag,
              Eur(f.personal));
  }
}

}  // namespace
}  // namespace mv::driver
