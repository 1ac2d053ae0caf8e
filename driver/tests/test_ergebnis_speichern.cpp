// The result rows after each pass, from hand-made engine panels.
#include <gtest/gtest.h>

#include <limits>

#include "driver/ergebnis_speichern.h"
#include "driver/motor_attrappe.h"
#include "driver/tests/fall.h"

namespace mv::driver {
namespace {

using test::Angestellter;
using test::Eur;
using test::MotorAttrappe;
namespace Z = ErgebnisZeilen;

struct Pass {
  engine::Rechenergebnis panels;
  Passwerte werte;
  float VWLGesamt = 0;
  float VWLArbeitgeberAnteil = 0;
  float KirchensteuersatzPauschal = 0;
  float KirchensteuerHebesatz = 0;
  float Kammerbeitrag = 0;

  Pass(double netto, const char* brutto, float svBrutto) {
    panels.ErgebnisLohnsteuer = MotorAttrappe::Feld(300);
    panels.ErgebnisPauschsteuerAN = MotorAttrappe::Feld(0);
    panels.ErgebnisSoli = MotorAttrappe::Feld(0);
    panels.ErgebnisKirchensteuer = MotorAttrappe::Feld(0);
    panels.ErgebnisKVAN = MotorAttrappe::Feld(250.5);
    panels.ErgebnisRVAN = MotorAttrappe::Feld(279);
    panels.ErgebnisAVAN = MotorAttrappe::Feld(39);
    panels.ErgebnisPVAN = MotorAttrappe::Feld(54);
    panels.ErgebnisNetto = MotorAttrappe::Feld(netto);
    werte.GesamtbruttoLauf = Eur(brutto);
    werte.SVBrutto = svBrutto;
  }
  PassAblesung Ablesung() const {
    return {panels, Kammerbeitrag, werte, VWLGesamt, VWLArbeitgeberAnteil, KirchensteuersatzPauschal,
            KirchensteuerHebesatz};
  }
};

const std::string& Text(const Ergebnisspalte& s, int zeile) { return s[static_cast<std::size_t>(zeile)].Text; }
Currency Wert(const Ergebnisspalte& s, int zeile) { return s[static_cast<std::size_t>(zeile)].Betrag; }

TEST(ErgebnisSpeichern, SpaltenOhneBausteine) {
  const TreiberEingaben e = Angestellter(2026, 1, "3000");
  Ergebnisse r;
  const Pass p(2077.5, "3000", 3000);
  WerteNehmen(0, e, p.Ablesung(), r);
  WerteNehmen(1, e, p.Ablesung(), r);

  const Ergebnisspalte& v = r.ErgebnisVorher;
  EXPECT_EQ(Text(v, Z::Basisentgelt), "3.000,00  €");
  EXPECT_EQ(Text(v, Z::EingesetzteBausteine), "0,00  €");
  EXPECT_EQ(Text(v, Z::Gesamtbrutto), "3.000,00  €");
  EXPECT_EQ(Text(v, Z::SteuerpflBrutto), "3.000,00  €");
  EXPECT_EQ(Text(v, Z::SVBrutto), "3.000,00  €");
  EXPECT_EQ(Text(v, Z::Krankenversicherung), "250,50  €");
  EXPECT_EQ(Wert(v, Z::Krankenversicherung), Eur("250.5"));
  EXPECT_EQ(Text(v, Z::Ueberweisung), "2.077,50  €");
  EXPECT_EQ(Text(v, Z::Verfuegbar), "2.077,50  €");
  EXPECT_EQ(r.NettoVorher, Eur("2077.5"));
  // Rows a pass does not write stay empty.
  for (const int zeile : {20, 21, 22, 23, 24, 25, 28, 29}) EXPECT_FALSE(v[zeile].belegt()) << zeile;
  for (const int zeile : {20, 26, 28, 29}) EXPECT_FALSE(r.ErgebnisNachher[zeile].belegt()) << zeile;

  const Ergebnisspalte& n = r.ErgebnisNachher;
  for (int zeile = 0; zeile <= 19; ++zeile) EXPECT_EQ(Text(n, zeile), Text(v, zeile)) << zeile;
  EXPECT_EQ(Text(n, Z::Lohnaenderung), "0,00  €");
  EXPECT_EQ(Text(n, Z::Verfuegbar), Text(v, Z::Verfuegbar));
  EXPECT_EQ(r.VergleichZielwert, Eur("2077.5"));

  // Any other argument changes nothing.
  const Ergebnisse vorher = r;
  WerteNehmen(3, e, p.Ablesung(), r);
  WerteNehmen(-1, e, p.Ablesung(), r);
  EXPECT_EQ(r, vorher);
}

TEST(ErgebnisSpeichern, SinglezeilenWerdenAusDemSingleFormatiert) {
  // 2,675 held as a Single is 2,6749999...: it shows as 2,67, where the same
  // amount as money would show 2,68.
  const TreiberEingaben e = Angestellter(2026, 1, "3000");
  Pass p(2000, "3000", 3000);
  p.VWLArbeitgeberAnteil = 2.675f;
  Ergebnisse r;
  WerteNehmen(0, e, p.Ablesung(), r);
  EXPECT_EQ(Text(r.ErgebnisVorher, Z::AGVWLZuschuss), "2,67  €");
  EXPECT_EQ(Wert(r.ErgebnisVorher, Z::AGVWLZuschuss), Eur("2.67"));
}

TEST(ErgebnisSpeichern, BestehendeDirektversicherung40b) {
  // 200 a month under § 40b, the employee bears the flat tax: 20 % of at most
  // 146, with 5,5 % surcharge and church tax on it.
  TreiberEingaben e = Angestellter(2026, 1, "3000");
  e.fall.BAValtWeg = 0;
  e.fall.BAValtGesamt = Eur("200");
  e.fall.PauschsteuerDurchAN[0] = 1;
  EXPECT_EQ(F40BBerechnen(e, 0), Eur("30.806"));
  EXPECT_EQ(F40BBerechnen(e, 9), Eur("33.434"));
  e.fall.PauschsteuerDurchAN[0] = 0;
  EXPECT_EQ(F40BBerechnen(e, 9), Currency());

  e.fall.PauschsteuerDurchAN[0] = 1;
  Ergebnisse r;
  Pass p(1800, "3000", 3000);
  WerteNehmen(0, e, p.Ablesung(), r);
  WerteNehmen(1, e, p.Ablesung(), r);
  // The engine deducted the contract already: before, nothing more comes off.
  EXPECT_EQ(Wert(r.ErgebnisVorher, Z::Ueberweisung), Eur("1800"));
  EXPECT_EQ(Wert(r.ErgebnisNachher, Z::Ueberweisung), Eur("1830.81"));
  EXPECT_EQ(Wert(r.ErgebnisNachher, Z::Verfuegbar), Eur("1830.81"));

  // Any other route: the contract is paid out of the net pay.
  e.fall.BAValtWeg = 1;
  WerteNehmen(0, e, p.Ablesung(), r);
  WerteNehmen(1, e, p.Ablesung(), r);
  EXPECT_EQ(Wert(r.ErgebnisVorher, Z::Ueberweisung), Eur("1600"));
  EXPECT_EQ(Wert(r.ErgebnisNachher, Z::Ueberweisung), Eur("1600"));
}

TEST(ErgebnisSpeichern, BKVNachVerrechnungsart) {
  struct Fall {
    int art;
    const char* zuschlaege;  // row 1 after
    const char* vorteil;     // row 4 after
    const char* brutto;      // row 6 after: the pass gross, the premium in it as pay or benefit
    const char* passBrutto;
    const char* ueberweisung;
    const char* verfuegbar;
  };
  // Employer premium 30, employee premium 10, net pay 2000.
  const Fall faelle[] = {
      {0, "0", "30", "3030", "3030", "1960", "1960"},
      {1, "0", "0", "3000", "3000", "1990", "1990"},
      {2, "30", "0", "3030", "3030", "1960", "1960"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.art);
    TreiberEingaben e = Angestellter(2024, 1, "3000");
    e.fall.BKVAktiv = 1;
    e.fall.BKVVerrechnungsArt = f.art;
    e.fall.BKVAGBeitrag = Eur("30");
    e.bausteine.BKVANBeitrag = Eur("10");
    Ergebnisse r;
    const Pass p(2000, f.passBrutto, 3000);
    WerteNehmen(1, e, p.Ablesung(), r);
    const Ergebnisspalte& n = r.ErgebnisNachher;
    EXPECT_EQ(Wert(n, Z::Zuschlaege), Eur(f.zuschlaege));
    EXPECT_EQ(Wert(n, Z::GeldwerterVorteil), Eur(f.vorteil));
    EXPECT_EQ(Wert(n, Z::Gesamtbrutto), Eur(f.brutto));
    EXPECT_EQ(Wert(n, Z::SonstBeAbzuege), Eur("-10"));
    EXPECT_EQ(Wert(n, Z::Ueberweisung), Eur(f.ueberweisung));
    EXPECT_EQ(Wert(n, Z::Verfuegbar), Eur(f.verfuegbar));
  }
}

TEST(ErgebnisSpeichern, VWLInDerBAV) {
  // VWL 40 of which the employer pays 26,59, all moved into the BAV, plus a
  // conversion of 100: the BAV parts are 26,59 and 113,41.
  TreiberEingaben e = Angestellter(2026, 1, "3000");
  e.fall.VWLGesamtEingabe = Eur("40");
  e.fall.VWLAGAnteilEingabe = Eur("26.59");
  e.fall.VWLInBAV = 1;
  e.bausteine.BAVAGBetrag = Eur("26.59");
  e.bausteine.BAVANBetrag = Eur("113.41");
  Pass p(2000, "3000", 3000);
  p.VWLGesamt = 40;
  p.VWLArbeitgeberAnteil = 26.59f;
  Ergebnisse r;
  WerteNehmen(1, e, p.Ablesung(), r);
  const Ergebnisspalte& n = r.ErgebnisNachher;
  EXPECT_EQ(Wert(n, Z::AGVWLZuschuss), Currency());
  EXPECT_EQ(Wert(n, Z::UeberweisungVWL), Currency());
  EXPECT_EQ(Wert(n, Z::BAVAGZuschuss), Eur("26.59"));
  EXPECT_EQ(Wert(n, Z::BAVANUmwandlung), Eur("113.41"));
  // Only the conversion beyond the moved VWL comes off the payout.
  EXPECT_EQ(Wert(n, Z::Ueberweisung), Eur("1900"));
  EXPECT_EQ(Wert(n, Z::Verfuegbar), Eur("1900"));
  EXPECT_EQ(r.VergleichZielwert, Eur("2013.41"));
}

TEST(ErgebnisSpeichern, GekappterHaushaltsbausteinMindertNurDieUeberweisung) {
  TreiberEingaben e = Angestellter(2026, 1, "3000");
  e.bausteine.HaushaltBetragEingabe = Eur("50");
  e.bausteine.HaushaltBetrag = Eur("50");
  e.bausteine.BausteinSumme = Eur("50");
  const Pass p(1950, "2950", 2950);
  Ergebnisse ungekappt;
  WerteNehmen(1, e, p.Ablesung(), ungekappt);
  e.bausteine.HaushaltBetragEingabe = Eur("60");
  Ergebnisse gekappt;
  WerteNehmen(1, e, p.Ablesung(), gekappt);
  EXPECT_EQ(Wert(ungekappt.ErgebnisNachher, Z::Ueberweisung), Eur("2000"));
  EXPECT_EQ(Wert(gekappt.ErgebnisNachher, Z::Ueberweisung), Eur("1990"));
  EXPECT_EQ(Wert(gekappt.ErgebnisNachher, Z::Verfuegbar), Wert(ungekappt.ErgebnisNachher, Z::Verfuegbar));
}

TEST(ErgebnisSpeichern, PauschalversteuerterZuschlagDesArbeitnehmers) {
  // 100 at 25 %, borne by the employee, flat church rate 7 %: 100 x 0,25 x 1,125.
  TreiberEingaben e = Angestellter(2026, 1, "3000");
  e.fall.ZuschlagPauschal = {Eur("100"), Currency()};
  e.fall.ZuschlagPauschalSatz = {0.25f, 0.15f};
  EXPECT_EQ(PauschsteuerZuschlaegeAN(e, 7), Eur("28.125"));

  Pass p(2000, "3100", 3000);
  p.KirchensteuersatzPauschal = 7;
  Ergebnisse r;
  WerteNehmen(0, e, p.Ablesung(), r);
  EXPECT_EQ(r.PauschsteuerZuschlagAN, Eur("28.125"));
  EXPECT_EQ(Text(r.ErgebnisVorher, Z::ANPauschalsteuern), "28,13  €");
  EXPECT_EQ(Wert(r.ErgebnisVorher, Z::Ueberweisung), Eur("1971.88"));
  EXPECT_EQ(Text(r.ErgebnisVorher, Z::Zuschlaege), "100,00  €");

  // The pass Nachher adds the modules' flat taxes; its target is read back
  // from the row as shown, so it is a cent value.
  e.bausteine.PauschsteuerAN = Eur("3.3");
  e.bausteine.BAVANBetrag = Eur("100");
  WerteNehmen(1, e, p.Ablesung(), r);
  EXPECT_EQ(Text(r.ErgebnisNachher, Z::ANPauschalsteuern), "31,43  €");
  EXPECT_EQ(Wert(r.ErgebnisNachher, Z::Ueberweisung), Eur("1868.58"));
  EXPECT_EQ(r.VergleichZielwert, Eur("1968.58"));

  // Borne by the employer: no flat tax on the employee's side.
  e.fall.ZuschlagPauschalAGTraegt = {1, 0};
  EXPECT_EQ(PauschsteuerZuschlaegeAN(e, 7), Currency());
}

TEST(ErgebnisSpeichern, VergleichspassUndKammerbeitrag) {
  TreiberEingaben e = Angestellter(2026, 1, "3000");
  e.bausteine.BAVAGBetrag = Eur("50");
  Pass p(2000, "3050", 3000);
  p.Kammerbeitrag = 4.5f;
  Ergebnisse r;
  WerteNehmen(0, e, p.Ablesung(), r);
  EXPECT_EQ(r.KammerbeitragVorher, Eur("4.5"));
  p.panels.ErgebnisNetto = MotorAttrappe::Feld(2100);
  WerteNehmen(2, e, p.Ablesung(), r);
  EXPECT_EQ(Wert(r.ErgebnisVergleich, Z::Ueberweisung), Eur("2100"));
  EXPECT_EQ(r.VergleichIstwert, Eur("2050"));
  EXPECT_EQ(r.NettoVorher, Eur("2000"));  // only the pass Vorher keeps the net

  e.fall.Beschaeftigtenstatus[0] = 1;
  WerteNehmen(1, e, p.Ablesung(), r);
  EXPECT_EQ(r.KammerbeitragNachher, Currency());
}

TEST(ErgebnisSpeichern, UnlesbaresErgebnisfeld) {
  const TreiberEingaben e = Angestellter(2026, 1, "3000");
  Pass p(2000, "3000", 3000);
  p.panels.ErgebnisNetto.Wert = std::numeric_limits<double>::infinity();
  Ergebnisse r;
  EXPECT_THROW(WerteNehmen(0, e, p.Ablesung(), r), Ablesefehler);
}

}  // namespace
}  // namespace mv::driver
