// The opening of the settings dialog, above all the hidden one the engine
// runs at every start and after every profile: what it leaves in the case,
// by year and kind of case, and what the shown dialog offers by year.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calculator/settings/op_aufrufe.h"
#include "calculator/settings/tests/op_testumgebung.h"
#include "rules/sv_tabellen.h"

namespace mv::rechner::test {
namespace {

TEST(OpOeffnen, JedesJahrOhneFehler) {
  // Covers every year from the first year of the year options to 2026.
  for (int jahr = 1992; jahr <= 2026; ++jahr) {
    SCOPED_TRACE(jahr);
    OpTest t(Fall(jahr));
    EXPECT_NO_THROW(t.laden());
    EXPECT_EQ(t.op->FensterGeladen(), 1);
    // A load that needs a message box would leave text in dialoge.messages, so an empty list means
    // the opening ran without asking or warning.
    EXPECT_TRUE(t.dialoge.messages.empty());
  }
}

// One case of the hidden opening: how it is built and what must hold after.
struct Versteckt {
  const char* name;
  std::function<engine::LohnZustand()> fall;
  // Receives the state as built before the opening and the test rig after it, so a check can
  // compare both.
  std::function<void(const engine::LohnZustand& vorher, OpTest& t)> pruefen;
  int scrollbalken = -1;  // the engine's health-rate scroll bar, when it differs from the case
};

// Used by cases whose setup is already consistent (often after Angleichen), so any difference here
// means a handler's change was not undone.
void Zurueckgesetzt(const engine::LohnZustand& vorher, const engine::LohnZustand& z) {
  // What the opening protects against its own handlers.
  EXPECT_EQ(z.fall.BBGLaendergruppeKV, vorher.fall.BBGLaendergruppeKV);
  EXPECT_EQ(z.fall.BBGLaendergruppeRV, vorher.fall.BBGLaendergruppeRV);
  EXPECT_EQ(z.fall.BundeslandIndex, vorher.fall.BundeslandIndex);
  EXPECT_EQ(z.fall.DVSchalter[0], vorher.fall.DVSchalter[0]);
  EXPECT_EQ(z.fall.NurSteuerfreiKasse, vorher.fall.NurSteuerfreiKasse);
  EXPECT_EQ(z.fall.NurSteuerfreiDV, vorher.fall.NurSteuerfreiDV);
  EXPECT_EQ(z.parameter.RVSatz, vorher.parameter.RVSatz);
  EXPECT_EQ(z.parameter.AVSatz, vorher.parameter.AVSatz);
  EXPECT_EQ(z.parameter.PVSatz, vorher.parameter.PVSatz);
}

// Built once on first use; each entry pairs a state builder with its checks.
const std::vector<Versteckt>& VersteckteFaelle() {
  static const std::vector<Versteckt> faelle = {
      {"2026 ohne Besonderheiten: alles bleibt, keine Neuberechnung",
       [] { return Fall(2026); },
       [](const engine::LohnZustand& vorher, OpTest& t) {
         Zurueckgesetzt(vorher, t.z());
         EXPECT_EQ(t.f().KVSatz, vorher.fall.KVSatz);
         EXPECT_EQ(t.f().KirchensteuerHebesatz, 9);
         EXPECT_EQ(t.f().PVSachsen, 1);
         EXPECT_EQ(t.motor.neuberechnungen, 0);
         // hBildlauf1Werte records each value written to the scroll bar. The bar holds the health
         // rate in tenths, so 14,6 % gives 146, and one write with no recalculation means the
         // engine already agreed.
         EXPECT_EQ(t.motor.hBildlauf1Werte, std::vector<int>{146});
       }},
      {"1998 mit U-Kasse: vor 1999 kein Durchführungsweg",
       [] {
         auto z = Fall(1998);
         z.fall.BAVWeg = 1;
         return z;
       },
       [](const engine::LohnZustand& vorher, OpTest& t) {
         Zurueckgesetzt(vorher, t.z());
         // Before 1999 the opening sets the route back to none and hides the route combo.
         EXPECT_EQ(t.f().BAVWeg, 0);
         EXPECT_FALSE(t.op->bav.Combo1.visible());
       }},
      {"2003 U-Kasse: der steuerfreie Betrag wandert ins Feld des Wegs",
       [] {
         auto z = Fall(2003);
         z.fall.BAVWeg = 1;
         z.fall.NettoBeAbzug[1] = -100;
         z.fall.SteuerfreiAnteil = 100;
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         // The tax-free amount moves from SteuerfreiAnteil to SteuerFrei2Betrag, and the general
         // fields show "0" while SteuerFrei2 shows "100".
         EXPECT_EQ(t.f().SteuerfreiAnteil, 0);
         EXPECT_EQ(t.f().SteuerFrei2Betrag, 100);
         EXPECT_EQ(t.op->bav.SteuerFrei.text(), "0");
         EXPECT_EQ(t.op->bav.SVfreiallg.text(), "0");
         EXPECT_EQ(t.op->bav.SteuerFrei2.text(), "100");
       }},
      {"2003 Pendler: Grenzen der anderen Ländergruppe bleiben",
       [] {
         auto z = Fall(2003);
         z.fall.BBGLaendergruppeKV = 1;
         Angleichen(z);
         return z;
       },
       [](const engine::LohnZustand& vorher, OpTest& t) {
         Zurueckgesetzt(vorher, t.z());
         EXPECT_TRUE(t.op->sv.Pendelwort.visible());
         // The health ceiling comes from group 1, which the case selected, while the pension
         // ceiling stays with group 0.
         EXPECT_EQ(t.z().parameter.BBGKranken, t.z().tabellen.BBGKranken(103, 1));
         EXPECT_EQ(t.z().parameter.BBGRente, t.z().tabellen.BBGRente(103, 0, 0));
       }},
      {"ohne Einmalzahlung: keine SV-pflichtigen Anteile",
       [] {
         auto z = Fall(2012);
         z.lauf.EinmalSVPflichtKV = 50;
         z.lauf.EinmalSVPflichtRV = 60;
         z.lauf.EinmalSVPflichtAV = 70;
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         // Without a one-off payment, shares left over from an earlier run are cleared.
         EXPECT_EQ(t.z().lauf.EinmalSVPflichtKV, 0);
         EXPECT_EQ(t.z().lauf.EinmalSVPflichtRV, 0);
         EXPECT_EQ(t.z().lauf.EinmalSVPflichtAV, 0);
       }},
      {"ohne Kirchensteuer: pauschaler Satz 0 wählt keine Option und bleibt",
       [] {
         auto z = Fall(2020);
         z.fall.KirchensteuerHebesatz = 0;
         z.fall.KirchensteuersatzPauschal = 0;
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         // A flat rate of 0 matches no option, so PauKir has no selection (-1) and the 0 is not
         // replaced by an option's rate.
         EXPECT_EQ(t.op->kirche.PauKir.selected(), -1);
         EXPECT_FALSE(t.op->kirche.Kirchensteuerpflichtig.checked());
         EXPECT_EQ(t.f().KirchensteuersatzPauschal, 0);
         EXPECT_EQ(t.f().KirchensteuerHebesatz, 0);
       }},
      {"Sachsen: Arbeitnehmer zahlt den Pflegepunkt mehr",
       [] {
         auto z = Fall(2015);
         z.fall.Neuland = 1;
         z.fall.BundeslandIndex = 3;
         z.fall.BBGLaendergruppeKV = 1;
         z.fall.BBGLaendergruppeRV = 1;
         z.fall.PVSachsen = 1;
         Angleichen(z);
         return z;
       },
       [](const engine::LohnZustand& vorher, OpTest& t) {
         Zurueckgesetzt(vorher, t.z());
         // In Sachsen the opening raises PVSachsen from 1 to 2 and unticks Feiertagskompensation.
         EXPECT_EQ(t.f().PVSachsen, 2);
         EXPECT_FALSE(t.op->sv.Feiertagskompensation.checked());
         EXPECT_EQ(t.op->sv.Kombi1.text(), "Sachsen");
       }},
      {"Thüringen: normale Pflegeregel",
       [] {
         auto z = Fall(2015);
         z.fall.Neuland = 1;
         z.fall.BundeslandIndex = 5;
         z.fall.BBGLaendergruppeKV = 1;
         z.fall.BBGLaendergruppeRV = 1;
         z.fall.PVSachsen = 2;
         Angleichen(z);
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) { EXPECT_EQ(t.f().PVSachsen, 1); }},
      {"Bremen: Kammerbeitrag aus den Voreinstellungen",
       [] {
         auto z = Fall(2024);
         z.fall.BundeslandIndex = 3;
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         // Bremen's chamber rate comes from the presets and is shown as "0,15".
         EXPECT_FLOAT_EQ(t.f().KammerbeitragSatz, 0.15f);
         EXPECT_EQ(t.op->sonst1.KammBei.text(), "0,15");
         EXPECT_EQ(t.f().KirchensteuersatzPauschal, 7);  // the case's value; the closing takes the option
       }},
      {"Nordrhein-Westfalen: ein Kammerbeitrag des Falls fällt weg",
       [] {
         auto z = Fall(2024);
         z.fall.KammerbeitragSatz = 0.15f;
         z.fall.KammerbeitragMax = 20;
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         // Without a chamber in the state, both the rate and the maximum set in the case are
         // cleared and the field shows "0,0".
         EXPECT_EQ(t.f().KammerbeitragSatz, 0);
         EXPECT_EQ(t.f().KammerbeitragMax, 0);
         EXPECT_EQ(t.op->sonst1.KammBei.text(), "0,0");
       }},
      {"privat versichert 2010: Beiträge und Gesamtbeitrag bleiben",
       [] {
         auto z = Fall(2010);
         z.fall.PrivatVersichert = 1;
         z.fall.SVAutomatik = 0;
         z.fall.FreiKVBeitrag = 400;
         z.fall.ErstattungKranken = 200;
         z.fall.PrivatPVBeitrag = 50;
         z.fall.ErstattungPflege = 25;
         z.fall.PKVGesamtBeitrag = 450;
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         EXPECT_EQ(t.f().FreiKVBeitrag, 400);
         EXPECT_EQ(t.f().ErstattungKranken, 200);
         EXPECT_EQ(t.f().PrivatPVBeitrag, 50);
         EXPECT_EQ(t.f().ErstattungPflege, 25);
         EXPECT_EQ(t.f().PKVGesamtBeitrag, 450);
         EXPECT_EQ(t.f().PrivatVersichert, 1);
         // Privately insured cases keep every amount entered and show the total-contribution
         // field.
         EXPECT_TRUE(t.op->sv.GesamtPKPV.visible());
         EXPECT_EQ(t.op->sv.FreiBeitrag.text(), "400");
       }},
      {"gesetzlich nach Schema norm.: Zuschüsse neu berechnet, kein Gesamtbeitrag",
       [] {
         auto z = Fall(2010);
         z.fall.SVAutomatik = 3;
         z.fall.PKVGesamtBeitrag = 300;
         z.fall.ImmerIndividuell = 1;
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         // Under SVAutomatik 3 the total and ImmerIndividuell are cleared, and FreiBeitrag cannot
         // be edited.
         EXPECT_EQ(t.f().PKVGesamtBeitrag, 0);
         EXPECT_EQ(t.f().ImmerIndividuell, 0);
         EXPECT_FALSE(t.op->sv.FreiBeitrag.enabled());
       }},
      {"Altersrentner 2010: AV und RV aus, ermäßigter KV-Satz",
       [] {
         auto z = Fall(2010);
         z.fall.Alter64Erreicht = 1;
         z.fall.AltersrentenBezug = 1;
         z.fall.GeburtsjahrIndex = 5;  // 1944
         z.fall.AVPflichtig = 0;
         z.fall.PVRVPflichtig[2] = 0;
         z.fall.KnappschaftZusatzPflichtig = 0;
         z.fall.KVSatz = 13.4f;
         Angleichen(z);
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         // The pensioner's AV and RV rates come out 0 while the reduced KV rate of 13,4 stays, and
         // the engine needs no new calculation.
         EXPECT_EQ(t.z().parameter.AVSatz, 0);
         EXPECT_EQ(t.z().parameter.RVSatz, 0);
         EXPECT_EQ(t.f().AVPflichtig, 0);
         EXPECT_EQ(t.f().PVRVPflichtig[2], 0);
         EXPECT_FLOAT_EQ(t.f().KVSatz, 13.4f);
         EXPECT_EQ(t.f().Alter64Erreicht, 1);
         EXPECT_EQ(t.f().AltersrentenBezug, 1);
         EXPECT_EQ(t.motor.neuberechnungen, 0);
       }},
      {"2015 mit Geburtsjahr 1951: zu jung für die Altersentlastung",
       [] {
         auto z = Fall(2015);
         z.fall.Alter64Erreicht = 1;
         z.fall.GeburtsjahrIndex = 12;  // 1951
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         // Born too late, the case loses both the relief flag and its birth-year index.
         EXPECT_EQ(t.f().Alter64Erreicht, 0);
         EXPECT_EQ(t.f().GeburtsjahrIndex, 0);
         EXPECT_FALSE(t.op->versorgung.Jahr64.checked());
       }},
      {"2003 mit Altersentlastung, geboren vor 1940: die Entlastung bleibt",
       [] {
         auto z = Fall(2003);
         z.fall.Alter64Erreicht = 1;
         // Index 0 is the earliest year of the list, before 1940, so the relief stays ticked in
         // 2003.
         z.fall.GeburtsjahrIndex = 0;
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         EXPECT_EQ(t.f().Alter64Erreicht, 1);
         EXPECT_TRUE(t.op->versorgung.Jahr64.checked());
       }},
      {"DV nach § 3 Nr. 63 2026: Grenze 8 %, kein Pauschsteuersatz",
       [] {
         auto z = Fall(2026);
         z.fall.DVNeuesRecht = 1;
         z.fall.DVBeitrag = 200;
         z.fall.DVSchalter[0] = 1;
         Angleichen(z);
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         EXPECT_EQ(t.f().DVNeuesRecht, 1);
         // Under § 3 Nr. 63 the 2026 limit is 676 (8 %), there is no flat tax rate, and the
         // caption shows the same limit.
         EXPECT_EQ(t.f().DVGrenze[0], 676);
         EXPECT_EQ(t.z().parameter.PauschSteuerSatz, 0);
         EXPECT_EQ(t.op->bav.Bezeichnung35.caption(), "max. 676  € monatl., größerer Betrag als Teil von Einmalbezug");
       }},
      {"DV nach § 40b 2010: 146 und 20 %",
       [] {
         auto z = Fall(2010);
         z.fall.DVBeitrag = 100;
         // A limit of 0 is filled with the § 40b amount of 146, and the flat rate becomes 20 %.
         z.fall.DVGrenze[0] = 0;
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         EXPECT_EQ(t.f().DVGrenze[0], 146);
         EXPECT_EQ(t.z().parameter.PauschSteuerSatz, 20);
       }},
      {"2003 mit neuem Recht: vor 2005 nur § 40b",
       [] {
         auto z = Fall(2003);
         z.fall.DVNeuesRecht = 1;
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         // Before 2005 the new law is switched off and cannot be chosen.
         EXPECT_EQ(t.f().DVNeuesRecht, 0);
         EXPECT_EQ(t.z().parameter.PauschSteuerSatz, 20);
         EXPECT_FALSE(t.op->bav.AltNeu[1].enabled());
       }},
      {"kurzfristig beschäftigt: 25 % bleiben, Sätze und Zusatzbeitrag aus",
       [] {
         auto z = Fall(2021);
         z.fall.KVZusatzSatz = 1.3f;
         // Only the flat rate of 25 marks the case as short-term. The opening derives the flag
         // from it, zeroes the rates and remembers the additional KV rate 1,3 so that it can be
         // restored later.
         z.parameter.PauschSteuerSatz = 25;
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         EXPECT_EQ(t.z().parameter.PauschSteuerSatz, 25);
         EXPECT_EQ(t.f().KurzfristBeschaeftigt, 1);
         EXPECT_EQ(t.f().SVPflicht, 0);
         EXPECT_EQ(t.f().AVPflichtig, 0);
         EXPECT_EQ(t.f().KVSatz, 0);
         EXPECT_FLOAT_EQ(t.f().KVZusatzSatzGemerkt, 1.3f);
         EXPECT_EQ(t.motor.kvPlus, std::vector<std::string>{"0"});
         EXPECT_EQ(t.motor.hBildlauf1Werte, std::vector<int>{0});
         // The KV rate dropping to 0 sends 0 to the scroll bar and causes exactly one
         // recalculation.
         EXPECT_EQ(t.motor.neuberechnungen, 1);
       }},
      {"Märzklausel im Februar mit genauer Methode bleibt",
       [] {
         // The second argument is the month: the rule is checked in February, where it applies,
         // and in May, where it does not.
         auto z = Fall(2010, 2);
         z.fall.EinmalzahlungVariante = 1;
         z.fall.Maerzklausel = -1;
         z.fall.EinmalzahlungMonat = 1000;
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         EXPECT_EQ(t.f().Maerzklausel, -1);
         EXPECT_TRUE(t.op->einmal.Bezeichnung25.checked());
         EXPECT_EQ(t.op->einmal.Bezeichnung11.caption(), "KV% Dez 2009 +0,9%");
         EXPECT_TRUE(t.op->einmal.AltKV.visible());
       }},
      {"Märzklausel im Mai gilt nicht",
       [] {
         auto z = Fall(2010, 5);
         z.fall.EinmalzahlungVariante = 1;
         z.fall.Maerzklausel = -1;
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         EXPECT_EQ(t.f().Maerzklausel, 0);
         EXPECT_FALSE(t.op->einmal.Bezeichnung25.visible());
       }},
      {"neuer KV-Satz: die Engine rechnet einmal neu",
       [] {
         auto z = Fall(2012);
         // Together with the scroll bar preset to 146, the new rate of 15,5 differs from the
         // engine, so 155 is written once and the engine recalculates once.
         z.fall.KVSatz = 15.5f;
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         EXPECT_EQ(t.motor.hBildlauf1Werte, std::vector<int>{155});
         EXPECT_EQ(t.motor.neuberechnungen, 1);
       },
       146},
      {"VWL 25 € ist ein anderer Wert, Arbeitgeberanteil 20 € eine Option",
       [] {
         auto z = Fall(2008);
         z.fall.VWLGesamt = 25;
         z.fall.VWLArbeitgeberAnteil = 20;
         z.fall.VWLEnthaltenWahl = 1;
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         // 25 € is no fixed option, so VermLeist selects the free amount (7) and AndVerm shows 25,
         // while the employer's 20 € is option 2.
         EXPECT_EQ(t.op->vermoegen.VermLeist.selected(), 7);
         EXPECT_EQ(t.op->vermoegen.AndVerm.text(), "25");
         EXPECT_EQ(t.op->vermoegen.ArbGebTeil.selected(), 2);
         EXPECT_EQ(t.op->ArbGebTeilWahl(), 2);
         EXPECT_TRUE(t.op->vermoegen.Frame3D3.visible());
         EXPECT_EQ(t.f().VWLGesamt, 25);
         EXPECT_EQ(t.f().VWLEnthaltenWahl, 1);
       }},
      {"Index außerhalb der Liste: kein Land gewählt, kein Fehler",
       [] {
         auto z = Fall(2018);
         z.fall.VersorgungsbeginnIndex = 99;
         z.fall.SVAutomatik = 9;
         return z;
       },
       [](const engine::LohnZustand&, OpTest& t) {
         // Indexes beyond the lists leave no selection (-1) instead of raising an error.
         EXPECT_EQ(t.op->versorgung.Combo2.listIndex(), -1);
         EXPECT_EQ(t.op->sv.FreiKrank.selected(), -1);
       }},
  };
  return faelle;
}

TEST(OpOeffnen, VersteckteInitialisierungHinterlaesst) {
  for (const Versteckt& c : VersteckteFaelle()) {
    SCOPED_TRACE(c.name);
    const engine::LohnZustand vorher = c.fall();
    OpTest t(vorher);
    // Only cases that set scrollbalken preset the bar; the others keep the rig's value.
    if (c.scrollbalken >= 0) t.motor.hBildlauf1 = c.scrollbalken;
    ASSERT_NO_THROW(t.laden());
    c.pruefen(vorher, t);
  }
}

TEST(OpOeffnen, VerstecktLadenUeberDieAufrufstelle) {
  OpTest t(Fall(2026));
  t.f().BundeslandIndex = 3;
  // OpVerstecktLaden reports the outcome as ok plus an error text instead of throwing.
  const OpLadeErgebnis r = OpVerstecktLaden(t.motor, t.dialoge, t.uhr);
  EXPECT_TRUE(r.ok) << r.fehler;
  EXPECT_FLOAT_EQ(t.f().KammerbeitragSatz, 0.15f);

  // A case the year switch refuses ends the opening with a reason, not a crash.
  OpTest kaputt(Fall(2026));
  // Neuland = 7 is a value the year switch rejects.
  kaputt.f().Neuland = 7;
  const OpLadeErgebnis f = OpVerstecktLaden(kaputt.motor, kaputt.dialoge, kaputt.uhr);
  EXPECT_FALSE(f.ok);
  EXPECT_NE(f.fehler.find("Einstellungen konnten nicht geladen werden"), std::string::npos);
}

// Checks captions, visibility and enabling by year: DM amounts and the 4 % church option in 2001,
// 4,5 % in 2000, EUR words when EURStattZeichen is set, and the switches between March and April
// 2003 and between June and July 2005.
TEST(OpOeffnen, EinheitenUndOptionenNachJahr) {
  {
    OpTest t(Fall(2001));
    Op& op = t.laden();
    EXPECT_EQ(op.vermoegen.VermLeist[1].caption(), "13 DM");
    EXPECT_EQ(op.vermoegen.VermLeist[6].caption(), "78 DM");
    EXPECT_TRUE(op.vermoegen.VermLeist[6].visible());
    EXPECT_EQ(op.kirche.PauKir[0].caption(), "4%");
    EXPECT_EQ(op.sv.Bezeichnung13.caption(), "Geringfügige Beschäftigung bis DM:");
    EXPECT_EQ(op.kirche.Bezeichnung26.caption(), "Mindestkirchensteuer in DM:");
  }
  {
    OpTest t(Fall(2000));
    EXPECT_EQ(t.laden().kirche.PauKir[0].caption(), "4,5%");
  }
  {
    auto z = Fall(2002);
    z.fall.EURStattZeichen = 1;
    OpTest t(z);
    Op& op = t.laden();
    EXPECT_EQ(op.vermoegen.ArbGebTeil[4].caption(), "40 EUR");
    EXPECT_FALSE(op.vermoegen.VermLeist[5].visible());
    EXPECT_FALSE(op.vermoegen.ArbGebTeil[6].visible());
    EXPECT_EQ(op.bav.Label18.caption(), "EUR");
  }
  for (int monat : {3, 4}) {
    OpTest t(Fall(2003, monat));
    Op& op = t.laden();
    EXPECT_EQ(op.sv.Befehl2.caption(), monat == 3 ? "Geringfügigkeitsoptionen" : "Optionen: Mini-Job && Gleitzone");
    EXPECT_EQ(op.sv.Bezeichnung13.caption(), monat == 3 ? "Geringfügige Beschäftigung bis €:" : "Mini-Job bis €:");
  }
  for (int monat : {6, 7}) {
    OpTest t(Fall(2005, monat));
    EXPECT_EQ(t.laden().sv.KVP.visible(), monat == 7);
  }
  {
    OpTest t(Fall(2026));
    Op& op = t.laden();
    // The caption carries the 2026 addition Z, 338 €.
    EXPECT_EQ(op.bav.FreiCheck[0].caption(), "nur steuerfrei (max. 338€)");
    EXPECT_TRUE(op.vermoegen.FoerdergrenzenCmd.visible());
    EXPECT_TRUE(op.bav.Befehl3[3].enabled());
    EXPECT_EQ(op.sonst1.EURFak.caption(), "1,95583 DM");
    EXPECT_EQ(op.sv.Bezeichnung7.caption(), "2026");
  }
  {
    OpTest t(Fall(1998));
    Op& op = t.laden();
    // In 1998 the route buttons are disabled and the free VWL option is hidden.
    EXPECT_FALSE(op.bav.Befehl3[0].enabled());
    EXPECT_FALSE(op.vermoegen.VermLeist[7].visible());
  }
}

TEST(OpOeffnen, FensterlageNachBildschirm) {
  {
    OpTest t(Fall(2026));
    t.motor.vergroessert = true;
    const Fensterlage& l = t.laden().lage();
    EXPECT_TRUE(l.vergroessert);
    EXPECT_TRUE(l.zentriert);
  }
  {
    // Too low for the enlarged dialog: design size, not centred.
    OpTest t(Fall(2026));
    t.motor.vergroessert = true;
    // A screen height of 600 px is too low for the enlarged dialog.
    t.schirm.info.heightPx = 600;
    const Fensterlage& l = t.laden().lage();
    EXPECT_FALSE(l.vergroessert);
    EXPECT_FALSE(l.zentriert);
  }
}

TEST(OpOeffnen, TabWahlSetztTitel) {
  OpTest t(Fall(2026));
  Op& op = t.laden();
  EXPECT_EQ(op.Titel(), "Einstellungen");
  // A tab change sets the title to that tab's caption.
  op.TabSetzen(5);
  EXPECT_EQ(op.Titel(), "geldwerter Vorteil /  abw. SV-Brutto / AG");
  op.TitelSetzen("Vermögenswirksame Leistungen");
  op.TabSetzen(5);  // the same tab: no change event, the caller's caption stays
  EXPECT_EQ(op.Titel(), "Vermögenswirksame Leistungen");
  // A different tab fires the change again and replaces the caller's caption.
  op.TabSetzen(6);
  EXPECT_EQ(op.Titel(), "BAV / Steuerfreies / Sonstiges");
}

}  // namespace
}  // namespace mv::rechner::test
