/*
 * These tests cover the window-state functions: the tax-class box layout by year code, toolbar and
 * status-line heights from the start settings, and the window-enlarge toggle with its
 * screen-height refusal. They also cover the mouse and key handlers of the transition-zone text,
 * the health-contribution panel, the clock and the comment box. Each function changes a
 * LohnFensterzustand or LohnFall passed by reference. The click handlers also return a result
 * naming a message, action or centring for the caller to carry out. Sizes scale by 1.5 whenever
 * mnuFenstergross is set.
 */
#include "engine/fensterzustand.h"

#include <gtest/gtest.h>

namespace {

using namespace mv::engine;

TEST(SteuerklassenfeldAnordnen, FactorBoxFrom2010AndEnlargement) {
  LohnFensterzustand f;
  // Year code 109 keeps the factor box hidden, with options 5 and 6 at the same left and 300 apart
  // vertically.
  SteuerklassenfeldAnordnen(f, 109);
  EXPECT_FALSE(f.steuerklassenfeld.FaktorverfSichtbar);
  EXPECT_EQ(f.steuerklassenfeld.Breite, 1330);
  // one above the other
  EXPECT_EQ(f.steuerklassenfeld.Option5Links, 780);
  EXPECT_EQ(f.steuerklassenfeld.Option5Oben, 570);
  EXPECT_EQ(f.steuerklassenfeld.Option6Links, 780);
  EXPECT_EQ(f.steuerklassenfeld.Option6Oben, 870);

  // From 110 the box is 125 wider, and options 5 and 6 share one row 450 apart.
  SteuerklassenfeldAnordnen(f, 110);
  EXPECT_TRUE(f.steuerklassenfeld.FaktorverfSichtbar);
  EXPECT_EQ(f.steuerklassenfeld.Breite, 1455);
  // side by side in one row
  EXPECT_EQ(f.steuerklassenfeld.Option5Links, 570);
  EXPECT_EQ(f.steuerklassenfeld.Option6Links, 1020);
  EXPECT_EQ(f.steuerklassenfeld.Option5Oben, 870);
  EXPECT_EQ(f.steuerklassenfeld.Option6Oben, 870);

  // Enlarged, every size is multiplied by 1.5: width 1995, top 855.
  f.mnuFenstergross = true;
  SteuerklassenfeldAnordnen(f, 109);
  EXPECT_EQ(f.steuerklassenfeld.Breite, 1330 * 1.5);
  EXPECT_EQ(f.steuerklassenfeld.Option5Oben, 570 * 1.5);
}

TEST(LeistenVoreinstellen, HeightsByStatusLineAndToolbar) {
  struct Fall {
    const char* name;
    const char* symbolleiste;
    const char* erlaeuterungszeile;
    bool status, toolbar;
    double bild1, kommentar;
  };
  // start[5] decides the toolbar and start[6] the status line. Hiding the toolbar adds 390 to both
  // heights, hiding the status line adds 405, and hiding both adds 795. The status line shows only
  // for a value reading as one ("1" or "1,0"), while "-1" still shows the toolbar.
  const Fall faelle[] = {
      {"both_shown", "1", "1", true, true, 5835, 705},
      {"toolbar_hidden", "0", "1", true, false, 6225, 1095},
      {"status_hidden", "1", "0", false, true, 6240, 1110},
      {"both_hidden", "0", "0", false, false, 6630, 1500},
      {"status_only_when_exactly_one", "-1", "2", false, true, 6240, 1110},
      {"one_with_decimals_is_one", "1", "1,0", true, true, 5835, 705},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    LohnFensterzustand f;
    std::array<std::string, 11> start{"0", "3", "1", "0", "6", "1", "1", "1", "3", "0", "0"};
    start[5] = fall.symbolleiste;
    start[6] = fall.erlaeuterungszeile;
    LeistenVoreinstellen(f, start);
    EXPECT_EQ(f.mnuStatus, fall.status);
    EXPECT_EQ(f.lblStatusSichtbar, fall.status);
    EXPECT_EQ(f.mnu0Toolbar, fall.toolbar);
    EXPECT_EQ(f.picToolbarSichtbar, fall.toolbar);
    EXPECT_EQ(f.Linie1Sichtbar, fall.toolbar);
    EXPECT_EQ(f.Bild1Hoehe, fall.bild1);
    EXPECT_EQ(f.KommentarHoehe, fall.kommentar);
  }
}

// LeistenAnordnen follows the menu marks, not start strings, and applies the factor 1.5. Turning
// the toolbar mark off gives 1.5 × 6225 and leaves the status mark as it is.
TEST(LeistenAnordnen, FollowsTheMenuMarksTimesTheFactor) {
  LohnFensterzustand f;
  f.mnuFenstergross = true;
  f.mnuStatus = true;
  f.mnu0Toolbar = true;
  LeistenAnordnen(f);
  EXPECT_EQ(f.Bild1Hoehe, 1.5 * 5835);
  EXPECT_EQ(f.KommentarHoehe, 1.5 * 705);
  f.mnu0Toolbar = false;
  LeistenAnordnen(f);
  EXPECT_FALSE(f.picToolbarSichtbar);
  EXPECT_EQ(f.Bild1Hoehe, 1.5 * 6225);
  EXPECT_TRUE(f.mnuStatus);
}

// The outer size is 9660 × 7800 with frames of 120 and 900, so the inner area is 9540 × 6900.
LohnFensterzustand fensterNachStart() {
  LohnFensterzustand f;
  f.Breite = 9660;
  f.Hoehe = 7800;
  f.RahmenBreite = 120;
  f.RahmenHoehe = 900;
  f.LohnNormalHoehe = 7800;
  return f;
}

TEST(mnuFenstergross_Click, EnlargesTheInnerAreaAndRestores) {
  LohnFensterzustand f = fensterNachStart();
  // 15360 is the screen height and 126 the year code. The enlarged window becomes 120 + 14310 =
  // 14430 wide and 900 + 10350 = 11250 high.
  const auto an = mnuFenstergross_Click(f, 15360, 126);
  // grossWert reports the mark before the toggle, so enlarging returns "0" and restoring returns
  // "-1".
  EXPECT_EQ(an.grossWert, "0");  // the mark before the toggle
  EXPECT_FALSE(an.meldung);
  EXPECT_TRUE(an.zentrieren);
  EXPECT_TRUE(f.mnuFenstergross);
  EXPECT_EQ(f.Breite, 120 + 1.5 * 9540);
  EXPECT_EQ(f.Hoehe, 900 + 1.5 * 6900);
  EXPECT_EQ(f.Bild1Hoehe, 1.5 * 5835);
  EXPECT_EQ(f.steuerklassenfeld.Breite, 1.5 * 1455);

  // The second click restores the stored normal width and height and clears the enlarged layout.
  const auto aus = mnuFenstergross_Click(f, 15360, 126);
  EXPECT_EQ(aus.grossWert, "-1");
  EXPECT_EQ(f.LohnFensterGross, -1);
  EXPECT_FALSE(f.mnuFenstergross);
  EXPECT_EQ(f.Breite, 9660);
  EXPECT_EQ(f.Hoehe, 7800);
  EXPECT_EQ(f.Bild1Hoehe, 5835);
}

TEST(mnuFenstergross_Click, RefusedWhenTallerThanTheScreen) {
  LohnFensterzustand f = fensterNachStart();
  // More than two thirds of the screen height.
  const auto e = mnuFenstergross_Click(f, 11000, 126);
  ASSERT_TRUE(e.meldung);
  EXPECT_EQ(e.meldung->text,
            "Die Höhe des Fensters würde die Monitorhöhe überschreiten, daher ist die Vergrößerung nicht sinnvoll "
            "und wird nicht ausgeführt!");
  EXPECT_EQ(e.meldung->icon, mv::MessageIcon::None);
  EXPECT_EQ(e.meldung->title, "");
  // The key keeps "0", so the next start-up tries again.
  EXPECT_EQ(e.grossWert, "0");
  EXPECT_FALSE(e.zentrieren);
  EXPECT_FALSE(f.mnuFenstergross);
  EXPECT_EQ(f.Hoehe, 7800);
  EXPECT_EQ(f.Breite, 9660);
}

// Year code 122 with the transition zone switched on (-1), used by the transition-zone handler
// tests.
LohnFall fall2022(int monat, double brutto) {
  LohnFall f;
  f.Jahrescode = 122;
  f.RechenMonat = monat;
  f.BruttoMonat = brutto;
  f.GleitzoneAnwenden = -1;
  return f;
}

TEST(Gleittext_MouseDown, LimitOfTheMonthDecides) {
  LohnFall oktober = fall2022(10, 1500);
  // October 2022 takes 1500 within its limit. Each right click on the caption inverts
  // GleitzoneAnwenden, from -1 to 0 and back.
  const auto e = Gleittext_MouseDown(oktober, Maustaste::Rechts, "Übergangsbereich");
  EXPECT_EQ(e.aktion, GleittextAktion::Berechnen);
  EXPECT_EQ(oktober.GleitzoneAnwenden, 0);
  Gleittext_MouseDown(oktober, Maustaste::Rechts, "Übergangsbereich");
  EXPECT_EQ(oktober.GleitzoneAnwenden, -1);

  LohnFall september = fall2022(9, 1500);
  // September's limit is 1300, so 1500 gives the notice instead and the switch stays -1.
  const auto m = Gleittext_MouseDown(september, Maustaste::Rechts, "Übergangsbereich");
  EXPECT_EQ(m.aktion, GleittextAktion::Meldung);
  EXPECT_EQ(september.GleitzoneAnwenden, -1);
  ASSERT_TRUE(m.meldung);
  EXPECT_EQ(m.meldung->title, "Wichtiger Hinweis");
  EXPECT_EQ(m.meldung->icon, mv::MessageIcon::None);
  EXPECT_EQ(m.meldung->text,
            "Die Summe von Bruttoentgelt plus Einmalzahlung liegt mit 1.500,00  € über dem Grenzwert für den \r"
            "Übergangsbereich (Gleitzone) von 1.300,00  €\r"
            "Daher kann die Gleitzone nicht angewendet werden!\r"
            "Ist eine Sonderzahlung nicht absehbar gewesen, erfolgt eine andere Berechnung, die jedoch vom Programm "
            "leider nicht unterstützt wird.");
}

TEST(Gleittext_MouseDown, OneOffPaymentCountsAndTheLimitItselfPasses) {
  LohnFall f = fall2022(10, 1400);
  // Gross and one-off payment are summed, and a sum equal to the limit passes while one cent above
  // it is refused.
  f.EinmalzahlungMonat = 200;  // 1600 = the limit
  EXPECT_EQ(Gleittext_MouseDown(f, Maustaste::Rechts, "Übergangsbereich").aktion, GleittextAktion::Berechnen);
  f.EinmalzahlungMonat = 200.01f;
  EXPECT_EQ(Gleittext_MouseDown(f, Maustaste::Rechts, "Übergangsbereich").aktion, GleittextAktion::Meldung);
}

TEST(Gleittext_MouseDown, ButtonsAndCaptions) {
  struct Fall {
    const char* name;
    Maustaste taste;
    const char* caption;
    GleittextAktion aktion;
    int gleitzone, minijob;
  };
  // The gross of 500 stays below the limit, so no row gets a message. The left button opens the
  // settings page without touching switches. Middle inverts only on "Übergangsbereich", and right
  // also inverts on "Gleitzone!". On "MiniJob" a right click inverts MinijobSchalter[1] instead,
  // and any other caption does nothing.
  const Fall faelle[] = {
      {"left_opens_settings", Maustaste::Links, "Übergangsbereich", GleittextAktion::EinstellungenSVSeite, -1, 0},
      {"middle_on_uebergang_inverts", Maustaste::Mitte, "Übergangsbereich", GleittextAktion::Berechnen, 0, 0},
      {"middle_on_gleit_nothing", Maustaste::Mitte, "Gleitzone!", GleittextAktion::Nichts, -1, 0},
      {"right_on_gleit_inverts", Maustaste::Rechts, "Gleitzone!", GleittextAktion::Berechnen, 0, 0},
      {"right_on_mini_inverts_minijob", Maustaste::Rechts, "MiniJob", GleittextAktion::Berechnen, -1, -1},
      {"middle_on_mini_nothing", Maustaste::Mitte, "MiniJob", GleittextAktion::Nichts, -1, 0},
      {"other_caption_nothing", Maustaste::Rechts, "geringfügig", GleittextAktion::Nichts, -1, 0},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    LohnFall f = fall2022(10, 500);
    const auto e = Gleittext_MouseDown(f, fall.taste, fall.caption);
    EXPECT_EQ(e.aktion, fall.aktion);
    EXPECT_FALSE(e.meldung);
    EXPECT_EQ(f.GleitzoneAnwenden, fall.gleitzone);
    EXPECT_EQ(f.MinijobSchalter[1], fall.minijob);
  }
}

TEST(KrankBei_MouseDown, ByYearButtonAndEuroDisplay) {
  // Before year code 114 a left click does nothing, and from 114 it opens the health-fund window.
  // A right click gives the overview, the middle button does nothing, and with the third argument
  // true every button does nothing.
  EXPECT_EQ(KrankBei_MouseDown(113, Maustaste::Links, false), KrankBeiAktion::Nichts);
  EXPECT_EQ(KrankBei_MouseDown(114, Maustaste::Links, false), KrankBeiAktion::KrankenkassenFenster);
  EXPECT_EQ(KrankBei_MouseDown(113, Maustaste::Rechts, false), KrankBeiAktion::AbgabenUebersicht);
  EXPECT_EQ(KrankBei_MouseDown(126, Maustaste::Mitte, false), KrankBeiAktion::Nichts);
  EXPECT_EQ(KrankBei_MouseDown(126, Maustaste::Links, true), KrankBeiAktion::Nichts);
  EXPECT_EQ(KrankBei_MouseDown(126, Maustaste::Rechts, true), KrankBeiAktion::Nichts);
}

TEST(HG_Click, SwapsClockFaceAndDigitalTime) {
  LohnFensterzustand f;
  // The first click hides the clock face and shows the digital time. A click with HGAktiv cleared
  // switches it back on and brings the face back.
  HG_Click(f);
  EXPECT_FALSE(f.HGSichtbar);
  EXPECT_TRUE(f.DigZeitSichtbar);
  f.HGAktiv = false;
  HG_Click(f);
  EXPECT_TRUE(f.HGSichtbar);
  EXPECT_TRUE(f.HGAktiv);
  EXPECT_FALSE(f.DigZeitSichtbar);
}

TEST(Kommentar_KeyPress, DoubleQuoteBecomesApostrophe) {
  // Only the double quote is replaced; every other key, the apostrophe included, passes unchanged.
  EXPECT_EQ(Kommentar_KeyPress('"'), '\'');
  EXPECT_EQ(Kommentar_KeyPress('a'), 'a');
  EXPECT_EQ(Kommentar_KeyPress('\''), '\'');
}

TEST(Gleittext_Hinweis, TextByPeriodAndPay) {
  struct Fall {
    const char* name;
    int jahr, monat;
    double brutto;
    const char* text;
  };
  const Fall faelle[] = {
      {"march_2003_old_rules", 103, 3, 1000, "geringfügige Beschäftigung; nicht für Azubis; Klick für Optionen"},
      {"april_2003_mini_job_at_limit", 103, 4, 400,
       "Mini-Job-Bereich; bei Azubis KEIN Mini-Job! Linksklick Optionen; per Rechtsklick ein- und ausschalten"},
      {"2019_above_limit_gleitzone", 119, 12, 1000,
       "Gleitzone; bei Azubis KEINE Gleitzone! Linksklick Optionen; per Rechtsklick ein- und ausschalten"},
      {"2020_uebergangsbereich", 120, 1, 1000,
       "Übergangsbereich; bei Azubis NICHT anwenden! Linksklick Optionen; per Rechtsklick ein- und ausschalten"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The last argument is the limit of 400. The text changes from April 2003, at the limit, to
    // the mini-job text; above the limit in 2019 it is the Gleitzone text, and from 2020 the
    // Übergangsbereich text.
    EXPECT_EQ(Gleittext_Hinweis(f.jahr, f.monat, f.brutto, 400), f.text);
  }
}

TEST(KrankBei_Hinweis, From2014OnlyAndEmptiedWithoutTheDate) {
  // Before year code 114 there is no text at all; from 114 the second argument decides between the
  // hint and an empty string.
  EXPECT_FALSE(KrankBei_Hinweis(113, true));
  EXPECT_EQ(KrankBei_Hinweis(114, true), "Klick für Auswahl der Zusatzbeiträge ab 2015!");
  EXPECT_EQ(KrankBei_Hinweis(126, false), "");
}

}  // namespace
