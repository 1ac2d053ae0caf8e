// Status-line hints, mouse commands of the result panels, hidden keys, clock,
// pie chart, information texts, detail boxes and the Euro information view.
#include <gtest/gtest.h>

#include <cmath>

#include "calculator/fenster/tests/rechner_testumgebung.h"

namespace mv::rechnerfenster {
namespace {

using test::RechnerFall;

// Each row builds a fresh HinweisLage and asks the free Hinweis function for the status text of
// one element. The year code reads as year minus 1900 (InfoJahr(125) gives 2025), so 101 is 2001,
// still DM, and 102 is 2002. Rows of the same element show the cut-overs: the health-insurance
// rate text changes between month 6 and 7 of a year and differs for pensioners. The year codes
// 105, 109 and 114 carry these month and pensioner switches.
TEST(Hinweise, TabelleDerZustaende) {
  struct Fall {
    Element element;
    int jahrescode, monat;
    bool rentner;
    const char* erwartet;  // nullptr: the status line stays
  };
  const Fall faelle[] = {
      {Element::AlterWert, 126, 1, false, "Klicken für Eingabe!"},
      {Element::Bezeichnung2, 126, 1, false, ""},
      {Element::Picture2, 126, 1, false, ""},
      {Element::Bezeichnung26, 126, 1, false, "Version 34.00"},
      {Element::BruttoEinkommen, 101, 1, false,
       "Klick links: Direkteingabe in DM   ---   Klick rechts: Direkteingabe in Euro!"},
      {Element::BruttoEinkommen, 102, 1, false, "Klick links: Direkteingabe des Brutto!"},
      {Element::SatzKrankK, 105, 6, false, "Änderung des Beitragssatzes über den Regler: Pfeil +/- 0,1%, Zwischenraum +/- 1%"},
      {Element::SatzKrankK, 105, 7, false,
       "Änderung des Beitragssatzes (AN+AG hälftig) über den Regler, Sonderbeitrag nur für AN von 0,9%"},
      {Element::SatzKrankK, 109, 6, true,
       "Ab 2009 geminderter Beitragssatz von 14,9% (7,9% AN + 7,0% AG) bei Altersrentnern (alle GKV)!"},
      {Element::SatzKrankK, 109, 7, false,
       "Ab 1.7.2009 fester Beitragssatz von 14,9% (7,9% AN + 7,0% AG) für alle gesetzlichen Krankenversicherungen!"},
      {Element::SatzKrankK, 114, 12, true,
       "Ab 1.1.2011 geminderter Beitragssatz von 14,9% (7,9% AN + 7,0% AG) bei Altersrentnern (alle GKV)!"},
      {Element::SatzKrankK, 115, 1, true, "Abweichenden Zusatzbeitrag einfach in das Feld eingeben!"},
      {Element::Bezeichnung21, 123, 8, false, "Anzahl der Kinder unter 25 Jahren angeben!"},
      {Element::Bezeichnung21, 123, 6, false, ""},
      {Element::Bezeichnung3, 126, 1, false,
       "von 100  € mehr Einkommen werden soviel % Steuern gezahlt (ohne Einmalzahlungen)"},
      {Element::Bezeichnung3, 101, 1, false,
       "von 100 DM mehr Einkommen werden soviel % Steuern gezahlt (ohne Einmalzahlungen)"},
  };
  // A new HinweisLage per row keeps flags and markings of one row from leaking into the next.
  for (const Fall& f : faelle) {
    HinweisLage l;
    l.Jahrescode = f.jahrescode;
    l.RechenMonat = f.monat;
    l.Alter64Erreicht = f.rentner ? 1 : 0;
    l.AltersrentenBezug = f.rentner ? 1 : 0;
    // Hinweis returns an optional. Every row here expects a text, so the assert stops the loop
    // before a nullopt is dereferenced.
    const auto text = Hinweis(f.element, l);
    ASSERT_TRUE(text.has_value());
    // The streamed element, year code and month name the failing row, since the table gives no row
    // numbers.
    EXPECT_EQ(*text, f.erwartet) << static_cast<int>(f.element) << " " << f.jahrescode << "/" << f.monat;
  }
  // Only one of the two pensioner flags counts as no pensioner.
  HinweisLage l;
  // This state is reused from here to the end of the test, so every later expectation sees the
  // fields set by the lines above it.
  l.Jahrescode = 110;
  l.RechenMonat = 7;
  // With only Alter64Erreicht set and AltersrentenBezug left at its default, 1.7.2010 gets the
  // fixed-rate text for all insurers, not the pensioner text.
  l.Alter64Erreicht = 1;
  // The first 40 characters are exactly "Ab 1.7.2009 fester Beitragssatz von 14,9" (3+9+7+13+4+4
  // bytes, all ASCII), so substr compares whole characters.
  EXPECT_EQ(Hinweis(Element::SatzKrankK, l).value().substr(0, 40), "Ab 1.7.2009 fester Beitragssatz von 14,9");

  // Ceiling markings: the warning colour and, from 2003, the underline.
  l.Jahrescode = 102;
  // The pair is (warning colour, underline). In 2002 the warning colour alone names the
  // contribution ceiling.
  l.Bezeichnung7 = {true, false};
  EXPECT_EQ(Hinweis(Element::Bezeichnung7, l).value(), "Beitragsbemessungsgrenze überschritten!");
  l.Jahrescode = 110;
  // In 2010 the underline, which counts from 2003 on, names the compulsory-insurance ceiling
  // instead.
  l.Bezeichnung7 = {false, true};
  EXPECT_EQ(Hinweis(Element::Bezeichnung7, l).value(), "Pflichtversicherungsgrenze überschritten!");
  l.Bezeichnung8 = {true, false};
  // Bezeichnung8 with the warning colour adds the pension-provision suggestion to the ceiling
  // text.
  EXPECT_EQ(Hinweis(Element::Bezeichnung8, l).value(),
            "Beitragsbemessungsgrenze überschritten. Schon über eine zusätzliche Altersversorgung nachgedacht?");
  // Bezeichnung11 yields an empty text, not nullopt, so the status line is cleared rather than
  // kept.
  EXPECT_EQ(Hinweis(Element::Bezeichnung11, l).value(), "");
  l.VWLEnthaltenWahl = 1;
  // The VL hint depends on VWLEnthaltenWahl being 1.
  EXPECT_EQ(Hinweis(Element::VL, l).value(),
            "Dieser Arbeitgeberanteil an den vermögenswirksamen Leistungen ist dem angezeigten Brutto hinzuzurechnen!");
  l.Command1 = "Arbeitnehmer";
  // The Command1 hint names the side the button switches to, taken from its caption.
  EXPECT_EQ(Hinweis(Element::Command1, l).value(), "Schaltet auf Ergebnis des Arbeitnehmers um!");
  l.Bezeichnung16 = "Personalkosten:";
  // The Bezeichnung16 hint follows the label's caption "Personalkosten:".
  EXPECT_EQ(Hinweis(Element::Bezeichnung16, l).value(),
            "incl. Umlagen, Berufsgenossenschaft, Sachbezug (geldwerter Vorteil)");
}

// The window's Hinweis and KnopfHinweis write into the engine form's lblStatus, which status()
// reads back.
TEST(Hinweise, StatuszeileDesFensters) {
  RechnerFall t;
  t.m().Hinweis(Element::NettoE);
  EXPECT_EQ(t.m().status(), "Klick links: Hochrechnung. Klick rechts: Netto in Zwischenablage");
  // Index 40 lies outside the toolbar, so KnopfHinweis leaves the previous text.
  t.m().KnopfHinweis(40);  // outside the toolbar: the hint stays
  EXPECT_EQ(t.m().status(), "Klick links: Hochrechnung. Klick rechts: Netto in Zwischenablage");
  t.m().Hinweis(Element::Bezeichnung2);
  // An empty hint is still written, so the status line is cleared.
  EXPECT_EQ(t.m().status(), "");
  t.m().KnopfHinweis(21);
  EXPECT_EQ(t.m().status(), "Anzeigen oder Drucken der Lohnsteuertabellen (Tag, Woche, Monat, Jahr)");
}

// The free PanelMaus maps panel, mouse event, button, Euro flag and year code to a PanelBefehl of
// action, toolbar index (-1 when none) and a third value. knopf(n) runs toolbar button n. The
// third value is 2 in both right-button rows that carry one (overview and gross input). With the
// Euro view on, most commands are dropped. The clicks on VL, Einmal and Anzeige1 still reach their
// buttons, and the right presses on NettoP and SonstigZuegli still open their boxes.
TEST(Maus, PanelBefehle) {
  using A = PanelAktion;
  struct Fall {
    Panel panel;
    Mausereignis ereignis;
    Maus taste;
    bool euro;
    PanelBefehl erwartet;
  };
  const auto knopf = [](int n) { return PanelBefehl{A::Knopf, n, 0}; };
  const PanelBefehl nichts{};
  const PanelBefehl uebersicht{A::Uebersicht, -1, 2};
  const Fall faelle[] = {
      {Panel::AlterWert, Mausereignis::Klick, Maus::Links, false, knopf(13)},
      {Panel::AlterWert, Mausereignis::Klick, Maus::Links, true, nichts},
      {Panel::VermLeistu, Mausereignis::Klick, Maus::Links, false, knopf(6)},
      {Panel::VL, Mausereignis::Klick, Maus::Links, true, knopf(6)},
      {Panel::Einmal, Mausereignis::Klick, Maus::Links, true, knopf(4)},
      {Panel::Anzeige1, Mausereignis::Klick, Maus::Links, true, knopf(9)},
      {Panel::RentBei, Mausereignis::Druck, Maus::Links, false, knopf(3)},
      {Panel::PflegeBei, Mausereignis::Druck, Maus::Rechts, false, uebersicht},
      {Panel::ArbeitslosBei, Mausereignis::Druck, Maus::Mitte, false, nichts},
      {Panel::ArbeitslosBei, Mausereignis::Druck, Maus::Links, true, nichts},
      {Panel::PauschAnz, Mausereignis::Druck, Maus::Links, false, knopf(19)},
      {Panel::Steuern, Mausereignis::Druck, Maus::Links, false, nichts},
      {Panel::Steuern, Mausereignis::Druck, Maus::Rechts, false, uebersicht},
      {Panel::SoliBei, Mausereignis::Druck, Maus::Rechts, true, nichts},
      {Panel::VorteilsGeld, Mausereignis::Druck, Maus::Links, false, knopf(20)},
      {Panel::VorteilsGeld, Mausereignis::Druck, Maus::Rechts, false, PanelBefehl{A::Sachbezugsfenster, -1, 0}},
      {Panel::NettoE, Mausereignis::Druck, Maus::Links, false, PanelBefehl{A::NettoHochrechnung, -1, 0}},
      {Panel::NettoE, Mausereignis::Druck, Maus::Mitte, false, PanelBefehl{A::NettoKopieren, -1, 0}},
      {Panel::NettoE, Mausereignis::Druck, Maus::Rechts, true, nichts},
      {Panel::NettoP, Mausereignis::Klick, Maus::Links, false, PanelBefehl{A::PersonalHochrechnung, -1, 0}},
      {Panel::NettoP, Mausereignis::Druck, Maus::Rechts, true, PanelBefehl{A::PersonalkostenBox, -1, 0}},
      {Panel::BruttoEinkommen, Mausereignis::Druck, Maus::Rechts, false, PanelBefehl{A::BruttoEingabe, -1, 2}},
      {Panel::BruttoEinkommen, Mausereignis::Druck, Maus::Mitte, false, nichts},
      {Panel::KrankBei, Mausereignis::Druck, Maus::Links, false, PanelBefehl{A::Krankenkassen, -1, 0}},
      {Panel::SonstigZuegli, Mausereignis::Klick, Maus::Links, true, nichts},
      {Panel::SonstigZuegli, Mausereignis::Druck, Maus::Rechts, true, PanelBefehl{A::SonstigesBox, -1, 0}},
  };
  // All rows use year code 126.
  for (const Fall& f : faelle)
    EXPECT_EQ(PanelMaus(f.panel, f.ereignis, f.taste, f.euro, 126), f.erwartet)
        << static_cast<int>(f.panel) << " " << static_cast<int>(f.taste) << " euro " << f.euro;
  // The same left press on KrankBei that opens the insurer window for 126 does nothing for 113.
  EXPECT_EQ(PanelMaus(Panel::KrankBei, Mausereignis::Druck, Maus::Links, false, 113), nichts);
}

TEST(Maus, ArbeitsflaecheUndTasten) {
  // Left gives the chart, right the banknote, middle the extended view, and shift plus left also
  // the extended view.
  EXPECT_EQ(Bild1Maus(Maus::Links, false, false, false), Bild1Aktion::Grafik);
  EXPECT_EQ(Bild1Maus(Maus::Rechts, false, false, false), Bild1Aktion::Banknote);
  EXPECT_EQ(Bild1Maus(Maus::Mitte, false, false, false), Bild1Aktion::Erweitert);
  EXPECT_EQ(Bild1Maus(Maus::Links, true, false, false), Bild1Aktion::Erweitert);

  struct Fall {
    Taste taste;
    bool strg, umschalt, alt;
    TastenBefehl erwartet;
  };
  // Tastenbefehl needs the exact modifier set. F2 shows the LAZ menu only with Ctrl, Shift and Alt
  // together. Ctrl+U alone does nothing, but Ctrl+Shift+U gives the VWL entry. A bare H is
  // ignored.
  for (const Fall& f : {Fall{Taste::F2, true, true, true, TastenBefehl::LAZMenueZeigen},
                        Fall{Taste::F2, true, true, false, TastenBefehl::Keiner},
                        Fall{Taste::Q, true, false, true, TastenBefehl::WeiteresFenster},
                        Fall{Taste::Ziffer3, true, false, false, TastenBefehl::Staffel},
                        Fall{Taste::H, true, true, false, TastenBefehl::Erweitert},
                        Fall{Taste::U, true, false, false, TastenBefehl::Keiner},
                        Fall{Taste::U, true, true, false, TastenBefehl::VWLUKasse},
                        Fall{Taste::D, true, true, false, TastenBefehl::VWLDirektversicherung},
                        Fall{Taste::H, false, false, false, TastenBefehl::Keiner}})
    EXPECT_EQ(Tastenbefehl(f.taste, f.strg, f.umschalt, f.alt), f.erwartet) << static_cast<int>(f.taste);

  RechnerFall t;
  t.m().mnuLAZweg.setVisible(false);
  // The window's TasteGedrueckt reports the key as handled and makes the hidden mnuLAZweg entry
  // visible again.
  EXPECT_TRUE(t.m().TasteGedrueckt(Taste::F2, true, true, true));
  EXPECT_TRUE(t.m().mnuLAZweg.visible());

  // A left click on the work area leaves the extended view and shows the chart.
  if (!t.m().mnuuhr.checked()) t.m().mnuuhr_Click();
  // The banknote is shown first so that the left click has to switch back to the chart, not merely
  // leave it.
  t.m().mnuBanknote_Click();
  t.m().Bild1Maus(Maus::Links, false, false, false);
  EXPECT_FALSE(t.m().mnuuhr.checked());
  EXPECT_TRUE(t.m().mnuTorte.checked());
  EXPECT_TRUE(t.m().AbdeckungSichtbar());
}

// Stundenwinkel is in degrees with -90 pointing up, and hours counted modulo 12, so 22:59 equals
// 10:59. The minute moves the hand in 5-minute steps of 2.5 degrees. For 10:04, 10·30−90 = 210.
// For 10:05 one step gives 212.5. For 10:59, floor(59/5) = 11 steps give 210 + 27.5 = 237.5.
TEST(Uhr, Zeigerwinkel) {
  EXPECT_DOUBLE_EQ(Stundenwinkel(12, 0), -90);
  EXPECT_DOUBLE_EQ(Stundenwinkel(0, 0), -90);
  EXPECT_DOUBLE_EQ(Stundenwinkel(10, 4), 210);
  EXPECT_DOUBLE_EQ(Stundenwinkel(10, 5), 212.5);
  EXPECT_DOUBLE_EQ(Stundenwinkel(10, 59), 237.5);
  EXPECT_DOUBLE_EQ(Stundenwinkel(22, 59), Stundenwinkel(10, 59));

  // At 12:00:00 every hand points straight up from the centre of a 1300 face.
  for (const Strecke& z : Zeiger(1300, 1300, 12, 0, 0)) {
    EXPECT_NEAR(z.x2, 650, 0.01);
    EXPECT_LT(z.y2, 650);
  }
  const auto z = Zeiger(1300, 1300, 3, 15, 30);
  // The three hands end at 0.6 R (390), 0.85 R (552.5) and R (650) from the centre, whatever the
  // time.
  EXPECT_NEAR(std::hypot(z[0].x2 - 650, z[0].y2 - 650), 390, 1e-6);   // 3/5 R
  EXPECT_NEAR(std::hypot(z[1].x2 - 650, z[1].y2 - 650), 552.5, 1e-6); // 0.85 R: the inner end of the hour ticks
  EXPECT_NEAR(std::hypot(z[2].x2 - 650, z[2].y2 - 650), 650, 1e-6);   // the rim

  // The Zifferblatt ticks differ by index: tick 0 has width 4 and 0.1 R (65), tick 5 has 0.15 R
  // (97.5), and tick 7 has width 1 and 0.05 R (32.5).
  const auto striche = Zifferblatt(1300, 1300);
  EXPECT_EQ(striche[0].breite, 4);
  EXPECT_NEAR(std::hypot(striche[0].x1 - striche[0].x2, striche[0].y1 - striche[0].y2), 65, 1e-6);    // 0.1 R
  EXPECT_NEAR(std::hypot(striche[5].x1 - striche[5].x2, striche[5].y1 - striche[5].y2), 97.5, 1e-6);  // 0.15 R
  EXPECT_NEAR(std::hypot(striche[7].x1 - striche[7].x2, striche[7].y1 - striche[7].y2), 32.5, 1e-6);  // 0.05 R
  EXPECT_EQ(striche[7].breite, 1);
  // Digitalzeit pads every field to two digits.
  EXPECT_EQ(Digitalzeit(9, 5, 7), "09:05:07");
}

TEST(Torte, LegendeFarbenUndFormen) {
  // The legend has eleven entries matching Tortenwerte; index 10 is the payout slice.
  const auto legende = Legende();
  EXPECT_EQ(legende[0], "LSt");
  EXPECT_EQ(legende[9], "sonst.");
  EXPECT_EQ(legende[10], "Auszahlung");
  // Colours are 0xRRGGBB values.
  EXPECT_EQ(Tortenfarben()[0], 0xFF0000u);
  EXPECT_EQ(Tortenfarben()[10], 0x32CD32u);
  EXPECT_EQ(Diagrammtyp(0), 53);
  EXPECT_EQ(Diagrammtyp(3), 58);
  // Diagrammtyp maps styles 0..3 to chart codes, and any other style falls back to the code of
  // style 0.
  EXPECT_EQ(Diagrammtyp(7), 53) << "a style outside 0..3 counts as 0";
  // NaechsteDiagrammForm cycles within 0..3: 3 wraps to 0, and -4 gives 1.
  EXPECT_EQ(NaechsteDiagrammForm(3), 0);
  EXPECT_EQ(NaechsteDiagrammForm(-4), 1);
  // Diagrammgroesse takes the enlarged flag, a scale and the area. The enlarged chart also gets
  // its own font size, 13 here, and a scale of 1.25 raises the height to 330.
  EXPECT_EQ(Diagrammgroesse(false, 1.0, 400, 300).breite, 308);
  const Diagrammflaeche gross = Diagrammgroesse(true, 1.0, 400, 300);
  EXPECT_EQ(gross.breite, 440);
  EXPECT_EQ(gross.hoehe, 315);
  EXPECT_EQ(gross.schrift, 13);
  EXPECT_EQ(Diagrammgroesse(false, 1.25, 400, 300).hoehe, 330);
  // Six scheme names match the six mnuFarben entries; the last one is the user's own.
  EXPECT_EQ(Farbschemanamen()[5], "&eigene (siehe Starteinst.)");
}

TEST(Torte, UmschaltenUndStilSchreiben) {
  RechnerFall t;
  // Both lines bring the model to a known state first: extended view off, chart on.
  if (t.m().mnuuhr.checked()) t.m().mnuuhr_Click();
  if (!t.m().mnuTorte.checked()) t.m().mnuTorte_Click();
  t.geschrieben.clear();
  t.m().mnuTorte_Click();  // already chosen: nothing is written
  EXPECT_TRUE(t.geschrieben.empty());
  // Switching to the banknote writes Torte=0, hides the chart and disables the chart-copy entries.
  t.m().mnuBanknote_Click();
  EXPECT_EQ(t.geschrieben, std::vector<std::string>{"Starteinstellungen/Torte=0"});
  EXPECT_FALSE(t.m().zustand().grafik.RMChartX1Sichtbar);
  EXPECT_FALSE(t.m().mnuTortKop[0].enabled());
  t.m().mnuTorte_Click();
  // Choosing the chart again writes "-1", the switch convention of the settings file.
  EXPECT_EQ(t.geschrieben.back(), "Starteinstellungen/Torte=-1");

  t.geschrieben.clear();
  t.m().werte().DiagrammForm = 0;
  // Four double clicks from form 0 step through 1, 2, 3 and back to 0, writing each form as it is
  // reached.
  for (int i = 0; i < 4; ++i) t.m().Diagramm_Doppelklick();
  EXPECT_EQ(t.geschrieben, (std::vector<std::string>{"Starteinstellungen/Form=1", "Starteinstellungen/Form=2",
                                                      "Starteinstellungen/Form=3", "Starteinstellungen/Form=0"}));

  // The extended view: twice restores and writes twice; the chart entries follow.
  t.geschrieben.clear();
  const bool vorher = t.m().mnuuhr.checked();
  t.m().mnuuhr_Click();
  // The chart entry is enabled exactly while the extended view is off, so after one toggle its
  // enabled state equals the old checked state.
  EXPECT_EQ(t.m().mnuTorte.enabled(), vorher);
  t.m().mnuuhr_Click();
  EXPECT_EQ(t.m().mnuuhr.checked(), vorher);
  // Each toggle writes one key, so two toggles give two writes.
  EXPECT_EQ(t.geschrieben.size(), 2u);

  // Colour scheme: the table, one run, the key, the marks.
  const auto laeufe = t.start.host->lohn().laufZaehler();
  // Choosing scheme 4 triggers exactly one engine run, sets the limit-warning colour from the
  // scheme table, writes the choice and moves the check mark to that entry alone.
  t.m().mnuFarben_Click(4);
  EXPECT_EQ(t.start.host->lohn().laufZaehler(), laeufe + 1);
  EXPECT_EQ(t.m().zustand().grafik.Grenzwarnfarbe, 0x000080);
  EXPECT_EQ(t.geschrieben.back(), "Farben/Auswahl=4");
  EXPECT_TRUE(t.m().mnuFarben[4].checked());
  EXPECT_FALSE(t.m().mnuFarben[0].checked());
}

TEST(Torte, WerteDesLaufs) {
  RechnerFall t;
  // Option3D1 indexes years from 1992, so index 34 selects 2026.
  t.start.form().Option3D1.select(2026 - 1992);
  t.start.form().GeldEingabe.setValue(3000);
  const auto werte = t.m().Tortenwerte();
  const engine::Rechenergebnis& e = t.m().zustand().ergebnis;
  // Tortenwerte reads the last run's results: slice 0 is the wage tax, slice 5 the employee's
  // pension share, slice 10 the payout.
  EXPECT_DOUBLE_EQ(werte[0], e.ErgebnisLohnsteuer.Wert);
  EXPECT_DOUBLE_EQ(werte[5], e.ErgebnisRVAN.Wert);
  EXPECT_NEAR(werte[10], e.ErgebnisNetto.Wert, 0.005);
  double summe = 0;
  for (double w : werte) summe += w;
  // The eleven slices add up to the gross of 3000 within rounding.
  EXPECT_NEAR(summe, 3000, 0.05) << "the slices split the gross";
}

TEST(Info, TexteDerFenster) {
  EXPECT_EQ(InfoVersion(), "Version 34.00");
  EXPECT_EQ(InfoJahr(125), "Als Berechnungsjahr ist gewählt: 2025");
  EXPECT_EQ(InfoText(1), "\rVersion 34.00 vom 1.12.2025");
  EXPECT_EQ(InfoText(3).substr(0, 40), "Für Folgen aus der Programmnutzung übe");
  EXPECT_NE(InfoText(4).find("(Siehe Haftungsausschluß!). \r\rDas Programm ersetzt *keine* Lohnbuchhaltung!"),
            std::string::npos);
  // Index 5 lies past the information texts and gives an empty text.
  EXPECT_TRUE(InfoText(5).empty());
  struct Fall {
    float satz;
    const char *gesamt, *an, *ag;
  };
  // KrankenkassenText halves the general rate for the employer and adds 0.9 to the employee's half
  // and to the total. 14.6 gives 7.3% employer, 8.2% employee and 15.5% total. 14.0 gives 7.0%,
  // 7.9% and 14.9%.
  for (const Fall& f : {Fall{14.6f, "15,5%", "8,2%", "7,3%"}, Fall{14.0f, "14,9%", "7,9%", "7,0%"}}) {
    const std::string text = KrankenkassenText(f.satz);
    EXPECT_NE(text.find(std::string("nach § 241 SGB V beträgt ") + f.gesamt + ". Davon trägt der Arbeitnehmer " + f.an +
                        " und der Arbeitgeber " + f.ag + "."),
              std::string::npos)
        << text;
  }
}

TEST(Ergebnisbereich, PersonalkostenSonstigesUndAnsichtswechsel) {
  RechnerFall t;
  const auto zeilen = [](const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  };
  // The 2008 personnel-cost box has 7 line breaks. The 2009 box has 8 and contains the "Umlage 1"
  // line.
  t.start.form().Option3D1.select(2008 - 1992);
  EXPECT_EQ(zeilen(PersonalkostenBox(t.m().zustand()).text), 7);
  t.start.form().Option3D1.select(2009 - 1992);
  const MessageRequest box = PersonalkostenBox(t.m().zustand());
  EXPECT_EQ(zeilen(box.text), 8);
  EXPECT_EQ(box.title, "Personalkosten");
  EXPECT_NE(box.text.find("Umlage 1:     "), std::string::npos);

  // A non-zero non-cash benefit appears in the Sonstiges box as a negative deduction, and the box
  // carries the warning icon.
  t.f().GeldwerterVorteil = 50;
  const MessageRequest sonst = SonstigesBox(t.m().zustand());
  EXPECT_EQ(sonst.title, "Sonstiges");
  EXPECT_EQ(sonst.icon, MessageIcon::Warning);
  EXPECT_NE(sonst.text.find("Abzug wg. geldw. Vorteil: -50,00  €\n"), std::string::npos);

  // Right click on the personnel-cost panel, also while the Euro view is on.
  t.m().PanelMaus(Panel::NettoP, Mausereignis::Druck, Maus::Rechts);
  ASSERT_FALSE(t.meldungen().empty());
  EXPECT_EQ(t.meldungen().back().title, "Personalkosten");

  engine::RechnerDaten& d = t.start.host->rechnerDaten();
  const bool netto = d.NettoESichtbar;
  // Each Command1 click toggles the shown side: the caption names the other side, the label
  // switches between "Personalkosten:" and "Auszahlung:", and NettoE visibility flips. Two clicks
  // restore all three.
  t.m().Command1_Click();
  EXPECT_EQ(d.Command1, "Arbeitnehmer");
  EXPECT_EQ(d.Bezeichnung16, "Personalkosten:");
  EXPECT_NE(d.NettoESichtbar, netto);
  t.m().Command1_Click();
  EXPECT_EQ(d.Command1, "Arbeitgeber");
  EXPECT_EQ(d.Bezeichnung16, "Auszahlung:");
  EXPECT_EQ(d.NettoESichtbar, netto);
}

// A 1999 DM case converted at 1.95583 DM per euro. 4000 gives 2.045,17 €, 1000 gives 511,29,
// 1234,50 gives 631,19 and 26 gives 13,29. Trailing " +" and "+" endings are kept. By these
// values, index 0 is the gross, 14 and 15 the one-off payments, 22 VL and 10 VermLeistu.
TEST(Euroansicht, UmrechnenSperrenUndZurueck) {
  RechnerFall t;
  engine::LohnFormular& form = t.start.form();
  form.Option3D1.select(1999 - 1992);
  form.GeldEingabe.setValue(4000);
  engine::RechnerAnsicht& a = t.m().zustand().ansicht;
  // One-off payment texts and the employer share on top of the gross.
  a.Einmal[0] = "1000,00 +";
  a.Einmal[1] = "1234,50";
  a.VL = "26,00+";
  a.VermLeistu = "";  // a text shorter than its ending stays as it is
  std::array<std::string, kEuroTexte> vorher{};
  // The unconverted texts are captured to prove that switching off restores them unchanged.
  for (int i = 0; i < kEuroTexte; ++i) vorher[static_cast<std::size_t>(i)] = t.m().PanelText(i);
  ASSERT_EQ(vorher[0].substr(vorher[0].size() - 3), " DM");

  t.m().EURO_Knopf_Click(true);
  EXPECT_TRUE(t.m().euroAnsicht());
  EXPECT_EQ(t.m().PanelText(0), "2.045,17  €");  // 4000 DM
  EXPECT_EQ(t.m().PanelText(14), "511,29 +");
  EXPECT_EQ(t.m().PanelText(15), "631,19");
  EXPECT_EQ(t.m().PanelText(22), "13,29+");
  EXPECT_EQ(t.m().PanelText(10), "");
  // The inputs, the tax-class option, toolbar button 3 and the whole view menu are locked.
  EXPECT_FALSE(form.GeldEingabe.enabled());
  EXPECT_FALSE(form.Monatsgeber.enabled());
  EXPECT_FALSE(form.Option3D1[3].enabled());
  EXPECT_FALSE(t.m().Button[3].enabled());
  EXPECT_FALSE(t.m().mnuansicht.enabled());
  // Locked: the view switch and the left clicks do nothing, nothing is recalculated.
  const auto laeufe = t.start.host->lohn().laufZaehler();
  // While locked, the view switch keeps "Arbeitgeber" and the left press on RentBei does nothing.
  // Clicking menu entries directly opens no settings dialog and no input request. The run counter
  // does not move.
  t.m().Command1_Click();
  EXPECT_EQ(t.start.host->rechnerDaten().Command1.find("Arbeitgeber") != std::string::npos, true);
  t.m().PanelMaus(Panel::RentBei, Mausereignis::Druck, Maus::Links);
  t.m().item("mnuVers").click();  // the entry's key while its menu is locked
  t.m().item("mnuDirekt").click();
  EXPECT_TRUE(t.dienste.einstellungen.empty());
  EXPECT_TRUE(t.start.fakes.dialogs.inputRequests.empty());
  EXPECT_EQ(t.start.host->lohn().laufZaehler(), laeufe);

  // The share contained in the gross is recomputed from the stored share.
  t.m().EURO_Knopf_Click(false);
  // A bracketed VL means the share contained in the gross. It is recomputed from the stored share
  // of 26 rather than parsed, giving (13,29).
  a.VL = "(26,00)";
  t.f().VWLArbeitgeberAnteil = 26;
  t.m().EURO_Knopf_Click(true);
  EXPECT_EQ(t.m().PanelText(22), "(13,29)");
  t.m().EURO_Knopf_Click(false);
  a.VL = "26,00+";

  // Every text matches its pre-Euro value, the inputs are unlocked again, and no run happened.
  for (int i = 0; i < kEuroTexte; ++i) EXPECT_EQ(t.m().PanelText(i), vorher[static_cast<std::size_t>(i)]) << i;
  EXPECT_TRUE(form.GeldEingabe.enabled());
  EXPECT_TRUE(t.m().mnuansicht.enabled());
  EXPECT_EQ(t.start.host->lohn().laufZaehler(), laeufe);
}

TEST(Euroansicht, EURStattZeichen) {
  RechnerFall t;
  t.start.form().Option3D1.select(2026 - 1992);
  t.start.form().GeldEingabe.setValue(2500);
  // The toggle sets EURStattZeichen to -1. The amount ends in "EUR" without the two spaces used
  // before "€", the currency label follows, and the switch is written under Warnungen.
  t.m().mnueuzeich_Click();
  EXPECT_EQ(t.f().EURStattZeichen, -1);
  EXPECT_EQ(t.m().PanelText(0), "2.500,00EUR");
  EXPECT_EQ(t.start.form().Bezeichnung25.caption(), "EUR");
  EXPECT_EQ(t.geschrieben.back(), "Warnungen/Zeichen=-1");
  // A second toggle restores "  €", the label and the written value 0.
  t.m().mnueuzeich_Click();
  EXPECT_EQ(t.m().PanelText(0), "2.500,00  €");
  EXPECT_EQ(t.start.form().Bezeichnung25.caption(), "€");
  EXPECT_EQ(t.geschrieben.back(), "Warnungen/Zeichen=0");
}

}  // namespace
}  // namespace mv::rechnerfenster
