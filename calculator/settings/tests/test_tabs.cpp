// The handlers of the seven tabs: what a user's change does at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/settings/tests/op_testumgebung.h"
#include "rules/sv_tabellen.h"

namespace mv::rechner::test {
namespace {

// Textzeilen counts the lines between '\n' that are not empty, so a blank paragraph break is not
// counted; '\r' is not a separator. Example: "a\n\nb" gives the pieces "a", "" and "b", hence 2;
// an empty string gives 0.
int Textzeilen(const std::string& text) {
  int zeilen = 0;
  std::size_t anfang = 0;
  for (;;) {
    const std::size_t ende = text.find('\n', anfang);
    const std::string zeile = text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
    if (!zeile.empty()) ++zeilen;
    if (ende == std::string::npos) return zeilen;
    anfang = ende + 1;
  }
}

// --- Tab 0 ---------------------------------------------------------------------------

TEST(TabSV, LaenderwahlSetztKirchensteuerKammerUndPflege) {
  struct Zeile {
    const char* name;
    int jahr;
    // neuland selects which list Kombi1 shows, so the same index names different states: 3 is
    // Sachsen with neuland 1 but Bremen with neuland 0.
    int neuland;
    int land;
    int hebesatzOption;
    int pauschalOption;
    const char* mindest;
    const char* mindestAlt;
    float kammer;
    int pvSachsen;
  };
  // Bremen and Saarland get a chamber rate of 0.15, and Sachsen alone gets PVSachsen 2.
  // Niedersachsen shows "0,30" in 2014 and "0,00" in 2015, and Hamburg drops from "0,60" in 2000
  // to "0,30" in 2004.
  const std::vector<Zeile> faelle = {
      {"Sachsen", 2015, 1, 3, 1, 1, "0,30", "0,00", 0, 2},
      {"Berlin (Ost)", 2015, 1, 0, 1, 1, "0,00", "0,00", 0, 1},
      {"Bremen: Kammerbeitrag", 2015, 0, 3, 1, 5, "0,00", "0,00", 0.15f, 1},
      {"Saarland: Kammerbeitrag", 2015, 0, 9, 1, 5, "0,00", "0,00", 0.15f, 1},
      {"Hamburg 2004", 2004, 0, 4, 1, 0, "0,30", "0,00", 0, 1},
      {"Hamburg 2000: 8 %", 2000, 0, 4, 0, 0, "0,60", "0,00", 0, 1},
      {"Schleswig-Holstein 2000", 2000, 0, 10, 1, 5, "0,60", "0,60", 0, 1},
      {"Schleswig-Holstein 2010", 2010, 0, 10, 1, 3, "0,30", "0,30", 0, 1},
      {"Baden-Württemberg 2004: 8 %, keine Mindeststeuer", 2004, 0, 0, 0, 5, "0,00", "0,00", 0, 1},
      {"Baden-Württemberg 2010", 2010, 0, 0, 0, 4, "0,00", "0,00", 0, 1},
      {"Baden-Württemberg 2018", 2018, 0, 0, 0, 2, "0,00", "0,00", 0, 1},
      {"Niedersachsen 2014 und 2015", 2014, 0, 6, 1, 3, "0,30", "0,00", 0, 1},
      {"Niedersachsen 2015", 2015, 0, 6, 1, 3, "0,00", "0,00", 0, 1},
  };
  for (const Zeile& c : faelle) {
    SCOPED_TRACE(c.name);
    auto z = Fall(c.jahr);
    z.fall.Neuland = c.neuland;
    // The starting state index is 4 in the eastern list and 7 in the western, and both
    // contribution-ceiling groups follow neuland.
    z.fall.BundeslandIndex = c.neuland == 1 ? 4 : 7;
    z.fall.BBGLaendergruppeKV = c.neuland;
    z.fall.BBGLaendergruppeRV = c.neuland;
    Angleichen(z);
    OpTest t(z);
    Op& op = t.zeigen(0);
    // Picking a state acts at once, without a close. It writes BundeslandIndex and rewrites the
    // church tax options, both minimum church tax texts, the chamber rate and PVSachsen.
    op.sv.Kombi1.setListIndex(c.land);
    EXPECT_EQ(t.f().BundeslandIndex, c.land);
    EXPECT_EQ(op.kirche.Hebesatz.selected(), c.hebesatzOption);
    EXPECT_EQ(op.kirche.PauKir.selected(), c.pauschalOption);
    EXPECT_EQ(op.kirche.MiniBeKir.text(), c.mindest);
    EXPECT_EQ(op.kirche.MiniKir.text(), c.mindestAlt);
    EXPECT_FLOAT_EQ(t.f().KammerbeitragSatz, c.kammer);
    EXPECT_EQ(t.f().PVSachsen, c.pvSachsen);
  }
}

TEST(TabSV, RegionswechselLandetAufSachsenAnhaltOderNiedersachsen) {
  OpTest t(Fall(2020));
  Op& op = t.zeigen(0);
  // Ticking NeueLaender sets Neuland and lands on index 4, "Sachsen-Anhalt", with group 1 and the
  // pension ceiling the tables return for group 1. Unticking shows "Niedersachsen" and group 0.
  op.sv.NeueLaender.setValue(1);
  EXPECT_EQ(t.f().Neuland, 1);
  EXPECT_EQ(t.f().BundeslandIndex, 4);
  EXPECT_EQ(op.sv.Kombi1.text(), "Sachsen-Anhalt");
  EXPECT_EQ(t.f().BBGLaendergruppeKV, 1);
  EXPECT_EQ(t.z().parameter.BBGRente, t.z().tabellen.BBGRente(120, 1, 0));
  op.sv.NeueLaender.setValue(0);
  EXPECT_EQ(op.sv.Kombi1.text(), "Niedersachsen");
  EXPECT_EQ(t.f().BBGLaendergruppeRV, 0);
}

TEST(TabSV, PendlerumschaltungZweimalStelltZurueck) {
  OpTest t(Fall(2010));
  Op& op = t.zeigen(0);
  const float kv = t.z().parameter.BBGKranken;
  // Umschulung[1] shows Pendelwort and switches the pension ceiling to group 1. Clicking [1] again
  // and then [0] twice returns to group 0 and the original health ceiling, so repeated clicks do
  // not add up.
  op.sv.Umschulung[1].click();
  EXPECT_TRUE(op.sv.Pendelwort.visible());
  EXPECT_EQ(t.z().parameter.BBGRente, t.z().tabellen.BBGRente(110, 1, 0));
  op.sv.Umschulung[1].click();
  op.sv.Umschulung[0].click();
  op.sv.Umschulung[0].click();
  EXPECT_FALSE(op.sv.Pendelwort.visible());
  EXPECT_EQ(t.z().parameter.BBGKranken, kv);
  EXPECT_EQ(t.z().parameter.BBGRente, t.z().tabellen.BBGRente(110, 0, 0));
}

TEST(TabSV, DoppelklickAufDieSaetze) {
  {
    // 2010, pensioner: switched off 0 (the rate kept), back on the reduced
    // rate 13.4 whatever was kept.
    auto z = Fall(2010);
    z.fall.Alter64Erreicht = 1;
    z.fall.AltersrentenBezug = 1;
    z.fall.GeburtsjahrIndex = 5;
    OpTest t(z);
    Op& op = t.zeigen(0);
    // A double click toggles the rate label between 0 and the applicable rate and updates the
    // case, the caption and the kept rate together.
    op.SatzKrankDoppelklick();
    EXPECT_EQ(t.f().KVSatz, 0);
    EXPECT_EQ(op.sv.SatzKrank.caption(), "0");
    EXPECT_FLOAT_EQ(t.z().merker.KVSatzGemerkt, 13.4f);
    t.z().merker.KVSatzGemerkt = 15;
    op.SatzKrankDoppelklick();
    EXPECT_FLOAT_EQ(t.f().KVSatz, 13.4f);
    EXPECT_EQ(op.sv.SatzKrank.caption(), "13,4");
  }
  {
    auto z = Fall(1996);
    z.fall.PVSatzGesetzlich = 1.7f;
    OpTest t(z);
    Op& op = t.zeigen(0);
    // Switching care insurance off zeros PVSatz and clears PVRVPflichtig[0].
    op.SatzPflegeDoppelklick();
    EXPECT_EQ(t.z().parameter.PVSatz, 0);
    EXPECT_EQ(t.f().PVRVPflichtig[0], 0);
    op.SatzPflegeDoppelklick();
    EXPECT_FLOAT_EQ(t.z().parameter.PVSatz, 1.7f);  // the statutory rate of 1996, not the default
  }
  {
    OpTest t(Fall(1999, 6));
    Op& op = t.zeigen(0);
    // The pension label clears PVRVPflichtig[2], and the unemployment label clears AVPflichtig and
    // shows "0".
    op.SatzRenteDoppelklick();
    EXPECT_EQ(t.f().PVRVPflichtig[2], 0);
    op.SatzRenteDoppelklick();
    EXPECT_FLOAT_EQ(t.z().parameter.RVSatz, 19.5f);  // the rate of the month (from April 1999)
    op.SatzArbeitslosDoppelklick();
    EXPECT_EQ(t.f().AVPflichtig, 0);
    EXPECT_EQ(op.sv.SatzArbeitslos.caption(), "0");
  }
}

TEST(TabSV, PrivateKrankenversicherung) {
  for (int jahr : {2009, 2010}) {
    auto z = Fall(jahr);
    z.fall.SVAutomatik = 0;
    OpTest t(z);
    Op& op = t.zeigen(0);
    // With SVAutomatik 0, ticking PrivKVchk sets PrivatVersichert and resets FreiBeitrag to "0".
    // GesamtPKPV appears in 2010 but not in 2009.
    op.sv.PrivKVchk.setValue(1);
    EXPECT_EQ(t.f().PrivatVersichert, 1);
    EXPECT_EQ(op.sv.GesamtPKPV.visible(), jahr == 2010) << jahr;
    EXPECT_EQ(op.sv.FreiBeitrag.text(), "0");
  }
  // Another scheme than "individuell" drops the total premium.
  auto z = Fall(2012);
  z.fall.SVAutomatik = 0;
  z.fall.PKVGesamtBeitrag = 500;
  OpTest t(z);
  Op& op = t.zeigen(0);
  // FreiKrank option 1 sets SVAutomatik to 1, zeros the 500 total premium, hides immerDa and
  // disables FreiBeitrag.
  op.sv.FreiKrank.select(1);
  EXPECT_EQ(t.f().SVAutomatik, 1);
  EXPECT_EQ(t.f().PKVGesamtBeitrag, 0);
  EXPECT_FALSE(op.sv.immerDa.visible());
  EXPECT_FALSE(op.sv.FreiBeitrag.enabled());
}

// --- Tab 1 ---------------------------------------------------------------------------

TEST(TabEinmal, AbgelehnteEinmalzahlung) {
  struct Fall {
    const char* name;
    int jahr;
    int monat;
    double brutto;
    int minijob;
    int gleitzone;
    bool abgelehnt;
    // zeilen is the expected count of non-empty lines in the message, as counted by Textzeilen.
    int zeilen;
  };
  // -1 in MinijobSchalter or GleitzoneAnwenden applies the rule and 0 switches it off. A minijob
  // of 400 in 2015 rejects, Gleitzone rejects in May 2003 but not May 2004, 2002 gets a five-line
  // text, and a gross of 0 never rejects.
  const std::vector<Fall> faelle = {
      {"Minijob 2015", 2015, 6, 400, -1, 0, true, 7},
      {"Minijob, Regeln aus", 2015, 6, 400, 0, 0, false, 0},
      {"Gleitzone Mai 2003", 2003, 5, 700, 0, -1, true, 7},
      {"Gleitzone Mai 2004", 2004, 5, 700, 0, -1, false, 0},
      {"Minijob 2002", 2002, 6, 300, -1, 0, true, 5},
      {"ohne Brutto nie", 2015, 6, 0, -1, -1, false, 0},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    auto z = test::Fall(c.jahr, c.monat);
    z.fall.BruttoMonat = c.brutto;
    z.fall.MinijobSchalter[1] = c.minijob;
    z.fall.GleitzoneAnwenden = c.gleitzone;
    OpTest t(z);
    Op& op = t.zeigen(1);
    // Entering the payment is checked at once: a rejection resets the field and the case to 0 and
    // shows one "Bitte beachten!" message.
    op.einmal.EinMalZahl.setText("100");
    EXPECT_EQ(t.f().EinmalzahlungMonat, c.abgelehnt ? 0 : 100);
    EXPECT_EQ(op.einmal.EinMalZahl.text(), c.abgelehnt ? "0" : "100");
    ASSERT_EQ(t.dialoge.messages.size(), c.abgelehnt ? 1u : 0u);
    if (!c.abgelehnt) continue;
    EXPECT_EQ(t.dialoge.messages[0].title, "Bitte beachten!");
    EXPECT_EQ(Textzeilen(t.dialoge.messages[0].text), c.zeilen);
  }
  // The whole text once, from April 2003.
  auto z = test::Fall(2015);
  z.fall.BruttoMonat = 400;
  OpTest t(z);
  t.zeigen(1).einmal.EinMalZahl.setText("100");
  // This text has 7 non-empty lines; the "\n\n" adds a blank line that Textzeilen does not count,
  // which matches the 7 in the first row.
  EXPECT_EQ(t.dialoge.messages.at(0).text,
            "Eine Berechnung mit Einmalzahlungen ist für geringfügige Beschäftigung\n"
            "(pauschale Abgaben des AG, Regelung bis 450  €)\n"
            "oder in der Gleitzone zwischen 450  € und 850  €\n"
            "leider nicht möglich!\n\n"
            "Ggf. müssen Sie in den Geringfügigkeitsoptionen deren Anwendung\n"
            "und die Anwendung der Gleitzonenregelung\n"
            "ausschalten!");
}

TEST(TabEinmal, MonatAusserhalbFragtNach) {
  OpTest t(Fall(2020));
  Op& op = t.zeigen(1);
  // The queued answers are consumed in order. "abc" is no number and "14" is out of range, so both
  // ask again; nullopt cancels, and the field falls back to the offered default, the case's month
  // 3.
  t.dialoge.inputs = {std::string("abc"), std::string("14"), std::nullopt};
  op.einmal.Monat.setText("13");
  EXPECT_EQ(t.dialoge.inputRequests.size(), 3u);
  EXPECT_EQ(t.dialoge.inputRequests[0].title, "Eingabe");
  EXPECT_EQ(t.dialoge.inputRequests[0].defaultText, "3");
  EXPECT_EQ(op.einmal.Monat.text(), "3");  // cancelled: the current month
  EXPECT_EQ(t.f().RechenMonat, 3);
  t.dialoge.inputs = {std::string("11,7")};
  // "11,7" is accepted and truncated to month 11.
  op.einmal.Monat.setText("0");
  EXPECT_EQ(t.f().RechenMonat, 11);
  // An empty month field shows "3" again.
  op.einmal.Monat.setText("");
  EXPECT_EQ(op.einmal.Monat.text(), "3");
}

TEST(TabEinmal, Maerzklausel) {
  for (int jahr : {2010, 2016}) {
    auto z = Fall(jahr, 2);
    z.fall.EinmalzahlungVariante = 1;
    OpTest t(z);
    Op& op = t.zeigen(1);
    // The box is only visible in February with Variante 1.
    ASSERT_TRUE(op.einmal.Bezeichnung25.visible());
    op.einmal.Bezeichnung25.setValue(1);
    EXPECT_EQ(t.f().Maerzklausel, -1);
    // The KV label names December of the previous year, for 2010 with the +0,9% addition, and the
    // days label names the previous year.
    EXPECT_EQ(op.einmal.Bezeichnung11.caption(), jahr == 2010 ? "KV% Dez 2009 +0,9%" : "KV% Dez 2015");
    EXPECT_EQ(op.einmal.Label6.caption(), "SV-Tage " + std::to_string(jahr - 1));
    // Moving to month 4 hides the box, resets Maerzklausel to 0 and restores the "SV-Tage gesamt:"
    // label.
    op.einmal.Monat.setText("4");
    EXPECT_FALSE(op.einmal.Bezeichnung25.visible());
    EXPECT_EQ(t.f().Maerzklausel, 0);
    EXPECT_EQ(op.einmal.Label6.caption(), "SV-Tage gesamt:");
  }
}

TEST(TabEinmal, AutomatikwerteImJuni) {
  auto z = Fall(2020, 6);
  z.lauf.Steuerbrutto = Currency::fromWhole(7500);
  z.lauf.SteuerbruttoBasis = Currency::fromWhole(7500);
  OpTest t(z);
  Op& op = t.zeigen(1);
  op.einmal.variante.select(1);
  // The double click fills the automatic values only in the dialog fields.
  op.VarianteDoppelklick();
  EXPECT_EQ(op.einmal.SVtage.text(), "180");
  // 5 × 7500 = 37500 of tax gross before June.
  EXPECT_EQ(op.einmal.SteuBisher.text(), "37500,00");
  // Five months, each capped at the ceilings of 2020: health 4687.50, pension 6900.
  EXPECT_EQ(op.einmal.SVBisher.text(), "23437,50");
  EXPECT_EQ(op.einmal.SVbisherRV.text(), "34500,00");
  EXPECT_EQ(t.f().SVTageBisher, 0);  // only shown until the dialog closes
}

// --- Tabs 2 and 3 ----------------------------------------------------------------------

TEST(TabVermoegen, GesamtbetragUndArbeitgeberanteil) {
  OpTest t(Fall(2020));
  Op& op = t.zeigen(3);
  auto& teil = op.vermoegen.ArbGebTeil;
  op.vermoegen.VermLeist.select(3);
  // VermLeist option 3 gives a total of 30 and shows share options up to index 3 only, so a share
  // can never be offered above the total.
  EXPECT_EQ(t.f().VWLGesamt, 30);
  EXPECT_TRUE(teil[3].visible());
  EXPECT_FALSE(teil[4].visible());
  op.vermoegen.VermLeist.select(4);
  EXPECT_TRUE(teil[4].visible());
  teil.select(2);
  EXPECT_TRUE(op.vermoegen.Frame3D3.visible());
  op.vermoegen.VermLeist.select(1);  // a new total resets the share
  EXPECT_EQ(teil.selected(), 0);
  EXPECT_FALSE(op.vermoegen.Frame3D3.visible());

  op.vermoegen.VermLeist.select(4);
  teil.select(7);
  // With the total of option 4 at 40, a share of 50 is refused. The field is set back to 40, the
  // stored share becomes 40 and the field gets the focus.
  op.vermoegen.Text1.setText("50");
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].text,
            "Arbeitgeberanteil an den vermögenswirksamen Leistungen kann nicht größer als deren Gesamtwert sein!");
  EXPECT_EQ(t.dialoge.messages[0].title, "Eingabe korrigieren!");
  EXPECT_EQ(op.vermoegen.Text1.text(), "40");
  EXPECT_EQ(op.VWLArbeitgeberAnteilEingabe(), 40);
  EXPECT_EQ(op.fokus().feld, &op.vermoegen.Text1);
}

TEST(TabVermoegen, Vor2002SechsOptionen) {
  OpTest t(Fall(2001));
  Op& op = t.zeigen(3);
  op.vermoegen.VermLeist.select(6);
  // Before 2002, option 6 gives 78 and all six share options are visible.
  EXPECT_EQ(t.f().VWLGesamt, 78);
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(op.vermoegen.ArbGebTeil[i].visible()) << i;
}

TEST(TabKirche, PflichtAusSetztDenHebesatzSofort) {
  OpTest t(Fall(2020));
  Op& op = t.zeigen(2);
  op.kirche.Kirchensteuerpflichtig.setValue(0);
  EXPECT_EQ(t.f().KirchensteuerHebesatz, 0);
  op.kirche.Kirchensteuerpflichtig.setValue(1);
  // Ticking church tax again does not restore the earlier rate; it stays 0.
  EXPECT_EQ(t.f().KirchensteuerHebesatz, 0);
}

// --- Tabs 4 and 5 ----------------------------------------------------------------------

TEST(TabVersorgung, AltersentlastungUndAltersrente) {
  {
    OpTest t(Fall(2010));
    Op& op = t.zeigen(4);
    // Age 64 together with a pension zeros the AV and RV rates and sets KV to 13.4 in 2010.
    op.versorgung.Jahr64.setValue(1);
    op.versorgung.AltersrenteChk.setValue(1);
    EXPECT_EQ(t.z().parameter.AVSatz, 0);
    EXPECT_EQ(t.z().parameter.RVSatz, 0);
    EXPECT_FLOAT_EQ(t.f().KVSatz, 13.4f);
    // Unticking age 64 restores the table rates, sets KV to 14.0, clears AltersrentenBezug and
    // hides the pension box.
    op.versorgung.Jahr64.setValue(0);
    EXPECT_EQ(t.z().parameter.AVSatz, t.z().tabellen.AVSatz(110));
    EXPECT_EQ(t.z().parameter.RVSatz, t.z().tabellen.RVSatz(110));
    EXPECT_FLOAT_EQ(t.f().KVSatz, 14.0f);
    EXPECT_EQ(t.f().AltersrentenBezug, 0);
    EXPECT_FALSE(op.versorgung.AltersrenteChk.visible());
  }
  {
    OpTest t(Fall(2008));
    Op& op = t.zeigen(4);
    op.versorgung.Jahr64.setValue(1);
    op.versorgung.AltersrenteChk.setValue(1);
    // The same pair gives 13.9 in 2008, so the reduced rate depends on the year.
    EXPECT_FLOAT_EQ(t.f().KVSatz, 13.9f);
  }
  {
    OpTest t(Fall(2015));
    Op& op = t.zeigen(4);
    op.versorgung.Jahr64.setValue(1);
    op.versorgung.Combo3.setListIndex(11);  // 1950: 65 in 2015
    EXPECT_TRUE(op.versorgung.Jahr64.checked());
    EXPECT_EQ(t.f().GeburtsjahrIndex, 11);
    op.versorgung.Combo3.setListIndex(12);  // 1951: too young
    EXPECT_FALSE(op.versorgung.Jahr64.checked());
    EXPECT_EQ(t.f().Alter64Erreicht, 0);
    // A birth year too young unticks age 64, clears Alter64Erreicht and resets the list to index
    // 0.
    EXPECT_EQ(op.versorgung.Combo3.listIndex(), 0);
  }
}

TEST(TabSonst1, InsolvenzgeldumlageUndKurzfristigeBeschaeftigung) {
  {
    OpTest t(Fall(2021));
    Op& op = t.zeigen(5);
    op.sonst1.InsoChk.setValue(1);
    // Ticking sets the 2021 rate of 0.12 and its caption. Unticking shows "0%" and sets
    // InsolvenzumlageBefreit to 1.
    EXPECT_FLOAT_EQ(t.f().InsolvenzUmlageSatz, 0.12f);
    EXPECT_EQ(op.sonst1.InsoChk.caption(), "(InsoU) U3 0,12%");
    op.sonst1.InsoChk.setValue(0);
    EXPECT_EQ(op.sonst1.InsoChk.caption(), "(InsoU) U3 0%");
    EXPECT_EQ(t.f().InsolvenzumlageBefreit, 1);
  }
  {
    auto z = Fall(2021);
    z.fall.KVZusatzSatz = 1.3f;
    OpTest t(z);
    Op& op = t.zeigen(5);
    // Short-term work zeros every SV rate and the additional KV rate, sets the flat tax to 25 %
    // and shows "0" as the additional rate.
    op.sonst1.Kurzfrist.setValue(1);
    auto& p = t.z().parameter;
    EXPECT_EQ(p.AVSatz, 0);
    EXPECT_EQ(p.RVSatz, 0);
    EXPECT_EQ(p.PVSatz, 0);
    EXPECT_EQ(t.f().KVSatz, 0);
    EXPECT_EQ(t.f().KVZusatzSatz, 0);
    EXPECT_EQ(p.PauschSteuerSatz, 25);
    EXPECT_EQ(t.motor.kvPlus.back(), "0");
    op.sonst1.Kurzfrist.setValue(0);
    // Unticking restores the table rates, KV 14.6, the additional 1.3 taken from the case, and
    // SVPflicht 1.
    EXPECT_EQ(p.AVSatz, t.z().tabellen.AVSatz(121));
    EXPECT_EQ(p.PVSatz, t.z().tabellen.PVSatz(121));
    EXPECT_FLOAT_EQ(t.f().KVSatz, 14.6f);
    EXPECT_FLOAT_EQ(t.f().KVZusatzSatz, 1.3f);
    EXPECT_EQ(t.motor.kvPlus.back(), "1,3");
    EXPECT_EQ(t.f().SVPflicht, 1);
  }
  {
    OpTest t(Fall(2021));
    Op& op = t.zeigen(5);
    op.sonst1.Check3D2.setValue(1);
    op.sonst1.SVbrutto.setText("2500");
    // Unticking the different SV gross clears the entered 2500 in the field and in the case.
    op.sonst1.Check3D2.setValue(0);
    EXPECT_EQ(op.sonst1.SVbrutto.text(), "0");
    EXPECT_EQ(t.f().SVBruttoAbweichend, 0);
  }
}

// --- Tab 6 ---------------------------------------------------------------------------

TEST(TabBAV, RechtDerDirektversicherungUndNurSteuerfrei) {
  OpTest t(Fall(2010));
  Op& op = t.zeigen(6);
  // The new law (AltNeu 1) raises the limit to 370, sets the flat rate to 0, rewrites both
  // captions and hides KirchFrei.
  op.bav.AltNeu.select(1);
  EXPECT_EQ(t.f().DVGrenze[0], 370);
  EXPECT_EQ(t.z().parameter.PauschSteuerSatz, 0);
  EXPECT_EQ(op.bav.Bezeichnung35.caption(), "max. 370  € monatl., größerer Betrag als Teil von Einmalbezug");
  EXPECT_EQ(op.bav.Frame1.caption(), "Beitrag zu einer DV §3 Nr. 63:");
  EXPECT_FALSE(op.bav.KirchFrei.visible());

  // The two "tax-free only" boxes exclude each other. Ticking [0] sets the limit to 150 and
  // NurSteuerfreiDV; ticking [1] unticks [0] and moves the flag to NurSteuerfreiKasse.
  op.FreiCheckFokusErhalten(0);
  op.bav.FreiCheck[0].setValue(1);
  EXPECT_EQ(t.f().DVGrenze[0], 150);
  EXPECT_EQ(t.f().NurSteuerfreiDV, 1);
  EXPECT_FALSE(op.bav.FreiCheck[1].checked());
  op.FreiCheckFokusErhalten(1);
  op.bav.FreiCheck[1].setValue(1);
  EXPECT_TRUE(op.bav.FreiCheck[1].checked());
  EXPECT_FALSE(op.bav.FreiCheck[0].checked());
  EXPECT_EQ(t.f().NurSteuerfreiKasse, 1);
  EXPECT_EQ(t.f().NurSteuerfreiDV, 0);

  // Back to the old law: limit 146, flat rate 20 %, DVNeuesRecht 0.
  op.bav.AltNeu.select(0);
  EXPECT_EQ(t.f().DVGrenze[0], 146);
  EXPECT_EQ(t.z().parameter.PauschSteuerSatz, 20);
  EXPECT_EQ(t.f().DVNeuesRecht, 0);
}

TEST(TabBAV, AbleitungDerSteuerfreienFelder) {
  OpTest t(Fall(2026));
  Op& op = t.zeigen(6);
  op.bav.AltNeu.select(1);
  op.bav.DirektArt.select(1);
  op.bav.DirektVers.setText("700");
  // 700 under the new law gives 676 tax-free and 338 SV-free, half of 676.
  EXPECT_EQ(op.bav.Steuerfrei3.text(), "676");
  EXPECT_EQ(op.bav.SVFrei3.text(), "338");
  EXPECT_TRUE(op.Label27.visible());
  // Label27 is shown only while the BAV tab is current.
  op.TabSetzen(0);
  EXPECT_FALSE(op.Label27.visible());
}

TEST(TabBAV, BegrenzungAufhebenWarntNurSichtbarUndMitWarnungen) {
  const std::string text =
      "Sie sollten die Begrenzung des Beitrages zur Direktversicherung nur aufheben,\n"
      "wenn die Zahlung aus Sonderzahlung/Einmalzahlung (Weihnachtsgeld, Urlaubsgeld)\n"
      "vorgenommen wird. Sie müssen dann auch von Gehaltsverzicht auf \n"
      "\"monatl. zusätzlich ODER aus Einmalz. (SV-frei)\" umschalten\n\n"
      "Berechnen Sie Gehaltsverzicht, dann soll die Begrenzung immer aktiviert sein!\n";
  {
    OpTest t(Fall(2020));
    // Lifting the limit writes DVBegrenzungAn 0 and shows the warning. OhneWarnungen -1 suppresses
    // it.
    t.zeigen(6).bav.DVBegrenzung.setValue(0);
    ASSERT_EQ(t.dialoge.messages.size(), 1u);
    EXPECT_EQ(t.dialoge.messages[0].text, text);
    EXPECT_EQ(t.f().DVBegrenzungAn, 0);
  }
  {
    auto z = Fall(2020);
    z.fall.OhneWarnungen = -1;
    OpTest t(z);
    t.zeigen(6).bav.DVBegrenzung.setValue(0);
    EXPECT_TRUE(t.dialoge.messages.empty());
  }
  {
    // The hidden opening of a case without the limit shows nothing.
    auto z = Fall(2020);
    z.fall.DVBegrenzungAn = 0;
    OpTest t(z);
    // laden opens the model without showing it.
    t.laden();
    EXPECT_TRUE(t.dialoge.messages.empty());
    EXPECT_EQ(t.f().DVBegrenzungAn, 0);
  }
}

TEST(TabBAV, SummeDerSteuerfreienBeitraegeZuHoch) {
  auto z = Fall(2010);
  z.fall.DVNeuesRecht = 1;
  z.fall.DVSchalter[0] = 1;
  z.fall.BAVWeg = 4;
  // The case starts on the new law with DVSchalter[0] 1 and BAVWeg 4.
  Angleichen(z);
  OpTest t(z);
  Op& op = t.zeigen(6);
  op.bav.DirektVers.setText("300");
  // The message from entering DirektVers is cleared, so only the one from SteuerFrei2 is counted.
  t.dialoge.messages.clear();
  // 300 direct insurance plus 300 tax-free pushes the sum too high, which shows a critical
  // message.
  op.bav.SteuerFrei2.setText("300");
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].text, "Summe der steuerfreien BAV-Beiträge\rzu hoch, bitte korrigieren!");
  EXPECT_EQ(t.dialoge.messages[0].title, "Unzulässige Werte!");
  EXPECT_EQ(t.dialoge.messages[0].icon, MessageIcon::Critical);
  EXPECT_EQ(op.bav.SteuerFrei2.text(), "300");  // the values stay
}

TEST(TabBAV, KindergeldAlsNettobezug) {
  auto z = Fall(2003);
  z.fall.KinderfreibetragZahl = 2;
  OpTest t(z);
  Op& op = t.zeigen(6);
  ASSERT_TRUE(op.bav.Kindstell.visible());
  op.bav.Kindstell.setValue(1);
  // 154 € for each of the first three children in 2003 (§ 66 EStG).
  EXPECT_EQ(op.bav.BenennungAbzug[2].text(), "Kindergeld:");
  EXPECT_EQ(op.bav.SonstAbzug[2].text(), "308");
  EXPECT_EQ(t.f().NettoBeAbzug[2], 308);
  EXPECT_EQ(t.f().KindergeldAlsNettobezug, -1);
  op.bav.Kindstell.setValue(0);
  EXPECT_EQ(op.bav.BenennungAbzug[2].text(), "Netto-Be-/Abzug 3:");
  EXPECT_EQ(t.f().NettoBeAbzug[2], 0);
}

TEST(TabBAV, Steuerklasse6UndKnoepfeDerWege) {
  auto z = Fall(2020);
  z.fall.AktSteuerklasse = 6;
  OpTest t(z);
  Op& op = t.zeigen(6);
  // In tax class 6 DirektVers is disabled.
  EXPECT_FALSE(op.bav.DirektVers.enabled());
  // Befehl3[3] is refused with a message and opens no window, while Befehl3[0] still opens one, so
  // only some of the buttons are blocked.
  op.bav.Befehl3[3].click();
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].text,
            "Bei Steuerklasse 6 keine BAV über Direktversicherung, Pensionskasse oder\rPensionsfonds möglich (kein "
            "erstes Dienstverhältnis)!");
  EXPECT_EQ(t.dialoge.messages[0].title, "Berechnung nicht zulässig!");
  EXPECT_EQ(t.fenster.bavGeoeffnet, 0);
  op.bav.Befehl3[0].click();
  EXPECT_EQ(t.fenster.bavGeoeffnet, 1);
}

TEST(TabBAV, WerteDieSofortInDenFallGehen) {
  OpTest t(Fall(2020));
  Op& op = t.zeigen(6);
  // Each control writes into the case at once, some inverted: AGUebernahme 0 sets DVSchalter[1] to
  // 1, and KirchFrei 1 sets PauschKirchensteuerPflicht[0] to 0.
  op.bav.Combo1.setListIndex(2);
  EXPECT_EQ(t.f().BAVWeg, 2);
  op.bav.AGUebernahme.setValue(0);
  EXPECT_EQ(t.f().DVSchalter[1], 1);
  op.bav.KirchFrei.setValue(1);
  EXPECT_EQ(t.f().PauschKirchensteuerPflicht[0], 0);
  op.bav.Neu05.setValue(1);
  EXPECT_EQ(t.z().merker.ZusatzSchalter[0], 1);
  op.bav.DirektArt.select(1);
  EXPECT_EQ(t.f().DVSchalter[0], 1);
  // They stay although the dialog is dropped without "&Schließen".
  t.op.reset();
  EXPECT_EQ(t.f().BAVWeg, 2);
}

}  // namespace
}  // namespace mv::rechner::test
