// The toolbar dispatcher, the menus that forward to it, the view and option
// switches, the layout switches and the help menu of the calculator window.
#include <gtest/gtest.h>

#include <algorithm>

#include "calculator/fenster/tests/rechner_testumgebung.h"

namespace mv::rechnerfenster {
namespace {

using test::RechnerFall;

// Selects the year option at index jahr - 1992 (2024 picks index 32) and sets the month spinner.
// It then clears the message log, so messages raised by the year change do not count toward the
// next expectation.
void Jahr(RechnerFall& t, int jahr, int monat) {
  t.start.form().Option3D1.select(jahr - 1992);
  t.start.form().Monatsgeber.setValue(monat);
  t.meldungen().clear();
}

// Tooltips are looked up by button index; -1 and 26 both yield an empty result, so the valid range
// checked here is 0 to 25.
TEST(Toolbar, HinweiseUndLage) {
  EXPECT_EQ(KnopfHinweis(0).value(), "Erstellen eines neuen Einkommens-Profils");
  EXPECT_EQ(KnopfHinweis(12).value(), "Ruft den Windows-Taschenrechner auf");
  EXPECT_EQ(KnopfHinweis(25).value(), "Vergleich mit Lebensarbeitszeitkonto (LAZ)");
  EXPECT_FALSE(KnopfHinweis(-1));
  EXPECT_FALSE(KnopfHinweis(26));

  // KnopfLinks(false) gives the left edges with the LAZ button shown and KnopfLinks(true) with it
  // hidden. In the table, buttons 15, 18, 23 and 22 move right by 165 or 160 when it is hidden,
  // while 10, 0, 21, 25, 24 and 9 keep their position.
  const auto gezeigt = KnopfLinks(false);
  const auto verborgen = KnopfLinks(true);
  struct Fall {
    int knopf;
    double gezeigt, verborgen;
  };
  for (const Fall& f : {Fall{10, 30, 30}, Fall{0, 390, 390}, Fall{21, 5070, 5070}, Fall{15, 5490, 5655},
                        Fall{18, 5850, 6015}, Fall{23, 6210, 6370}, Fall{22, 6570, 6730}, Fall{25, 6930, 6930},
                        Fall{24, 7350, 7350}, Fall{9, 9150, 9150}}) {
    EXPECT_EQ(gezeigt[static_cast<std::size_t>(f.knopf)], f.gezeigt) << f.knopf;
    EXPECT_EQ(verborgen[static_cast<std::size_t>(f.knopf)], f.verborgen) << f.knopf;
  }
  // Both 9 (the start value seen in the LAZ test) and 1 (the value written when hiding) count as
  // hidden; only 0 counts as shown.
  EXPECT_TRUE(LAZVerborgen(9));
  EXPECT_TRUE(LAZVerborgen(1));
  EXPECT_FALSE(LAZVerborgen(0));
}

TEST(Toolbar, EinstellungsreiterMitTitelUndGenauEinerRechnung) {
  struct Fall {
    int knopf;
    int tab;
    const char* titel;
  };
  RechnerFall t;
  // The year 2024 is set because the one-off payments caption carries the year, as in
  // "Einmalzahlungen 2024".
  Jahr(t, 2024, 5);
  for (const Fall& f : {Fall{3, 0, "Sozialversicherungen"}, Fall{4, 1, "Einmalzahlungen 2024"}, Fall{5, 2, "Kirchensteuer"},
                        Fall{6, 3, "Vermögenswirksame Leistungen"}, Fall{13, 4, "Altersentlastung und Versorgungsbezüge"},
                        Fall{19, 6, "BAV, Weitere Be- und Abzüge, Kindergeld"}, Fall{20, 5, "geldwerter Vorteil usw."}}) {
    // Clearing per case lets the size check count only the request made by this one button.
    t.dienste.einstellungen.clear();
    t.m().Druecken(f.knopf);
    ASSERT_EQ(t.dienste.einstellungen.size(), 1u) << f.knopf;
    EXPECT_EQ(t.dienste.einstellungen[0].first, f.tab);
    EXPECT_EQ(t.dienste.einstellungen[0].second, f.titel);
    // laeufeBeimSchliessen holds the engine's run count at the moment the fake dialog closed. One
    // more run afterwards means the window recalculates exactly once after each settings dialog.
    EXPECT_EQ(static_cast<int>(t.start.host->lohn().laufZaehler()), t.dienste.laeufeBeimSchliessen + 1) << f.knopf;
    // A settings button acts as a command, not a toggle: it must end up released.
    EXPECT_FALSE(t.m().gedrueckt[static_cast<std::size_t>(f.knopf)]);
  }
  // The menu entries that press a button behave as the button, titles included.
  t.dienste.einstellungen.clear();
  // The seven entries are clicked in the same order as buttons 3, 4, 5, 6, 13, 20 and 19. So index
  // 1 carries the year caption, and index 6 (mnusonst2) opens tab 6, as button 19 does.
  for (const char* name : {"mnuVers", "mnuMehr", "mnuKirche", "mnuVermoegen", "mnualter", "mnusonst", "mnusonst2"})
    t.m().item(name).click();
  ASSERT_EQ(t.dienste.einstellungen.size(), 7u);
  EXPECT_EQ(t.dienste.einstellungen[1].second, "Einmalzahlungen 2024");
  EXPECT_EQ(t.dienste.einstellungen[6].first, 6);
  // "&Abgaben und Vermögen" keeps tab and caption.
  t.m().item("mnuOptions").click();
  // The request's tab is optional; an empty value is how the request leaves the current tab in
  // place.
  EXPECT_FALSE(t.dienste.einstellungen.back().first.has_value());
}

TEST(Toolbar, BefehleUndNichtVerfuegbares) {
  struct Fall {
    int knopf;
    const char* dienst;   // service call, or nullptr
    bool meldung;         // the "not available yet" message
  };
  RechnerFall t;
  // Buttons 0, 1, 7 and 8 only produce the message. Every other case must produce exactly one call
  // with the given name, and no message.
  for (const Fall& f : {Fall{0, nullptr, true}, Fall{1, nullptr, true}, Fall{7, nullptr, true}, Fall{8, nullptr, true},
                        Fall{9, "Info", false}, Fall{10, "Beenden", false},
                        Fall{12, "Taschenrechner", false}, Fall{16, "Variante mnuStatistik", false}, Fall{17, "Druckoptionen", false},
                        Fall{21, "Tabelle", false}, Fall{22, "Variante mnualterver", false},
                        Fall{23, "Variante mnugenion", false}, Fall{15, "Variante mnuStaffel", false},
                        Fall{24, "Variante mnuerhoh", false}, Fall{25, "Variante mnuLebensAZ", false}}) {
    t.dienste.aufrufe.clear();
    t.meldungen().clear();
    t.m().Druecken(f.knopf);
    // Message-only cases do not check the call list, only the message count.
    if (f.dienst != nullptr) {
      EXPECT_EQ(t.dienste.aufrufe, std::vector<std::string>{f.dienst}) << f.knopf;
    }
    // ASSERT here guards the read of element 0 on the next lines.
    ASSERT_EQ(t.meldungen().size(), f.meldung ? 1u : 0u) << f.knopf;
    if (f.meldung) {
      EXPECT_NE(t.meldungen()[0].text.find("ist in dieser Version noch nicht verfügbar."), std::string::npos);
    }
  }
  // The calculator button opens the program's own pocket calculator; nothing outside starts.
  EXPECT_TRUE(t.start.fakes.launcher.calls.empty());

  // A click that reports "released" runs nothing.
  t.dienste.aufrufe.clear();
  // Button 9 would otherwise call "Info", so an empty call list shows that the released state
  // stopped the dispatch.
  t.m().Button_Click(9, false);
  EXPECT_TRUE(t.dienste.aufrufe.empty());
}

TEST(Toolbar, NettoHochrechnungUndVergleich) {
  RechnerFall t;
  // Index 34 selects 2026, by the same offset of 1992 that Jahr uses.
  t.start.form().Option3D1.select(2026 - 1992);
  t.start.form().GeldEingabe.setValue(3000);
  t.meldungen().clear();
  // Only one input answer is queued. It is used by button 11's target-net prompt, and the engine
  // then finds a gross below 3000 whose net is within 0.01 of 2000.
  t.start.fakes.dialogs.inputs = {std::string("2000")};
  t.m().Druecken(11);
  ASSERT_EQ(t.start.fakes.dialogs.inputRequests.size(), 1u);
  EXPECT_NEAR(t.m().zustand().ergebnis.ErgebnisNetto.Wert, 2000, 0.01) << "the engine holds the gross for the net";
  EXPECT_LT(t.f().BruttoMonat, 3000);
  // A left click on the net panel starts the same search; cancelling changes nothing.
  const double brutto = t.f().BruttoMonat;
  // The second prompt has no queued answer left, so BruttoMonat must stay at the value found
  // before.
  t.m().PanelMaus(Panel::NettoE, Mausereignis::Druck, Maus::Links);
  EXPECT_EQ(t.start.fakes.dialogs.inputRequests.size(), 2u);
  EXPECT_EQ(t.f().BruttoMonat, brutto);
  // The call list was not cleared after the search, so the expected list also shows that the net
  // search itself made no service call.
  t.m().Druecken(18);
  t.m().item("mnuvornach").click();
  EXPECT_EQ(t.dienste.aufrufe, (std::vector<std::string>{"Vorher/Nachher", "Vorher/Nachher"}));
}

TEST(Toolbar, BruttosperreBei30000) {
  RechnerFall t;
  // The limit applies to buttons 22, 23 and 25. It is inclusive: 30000 passes, and 30000.01 is
  // refused.
  for (int knopf : {22, 23, 25}) {
    t.f().BruttoMonat = 30000;
    t.meldungen().clear();
    t.dienste.aufrufe.clear();
    t.m().Druecken(knopf);
    // 30000 passes: the comparison runs.
    EXPECT_TRUE(t.meldungen().empty());
    EXPECT_EQ(t.dienste.aufrufe.size(), 1u) << knopf;
    // A comparison that runs sets VergleichsArt to 2 for button 25 and to 0 for buttons 22 and 23.
    EXPECT_EQ(t.m().VergleichsArt, knopf == 25 ? 2 : 0);

    t.f().BruttoMonat = 30000.01;
    t.meldungen().clear();
    // The value 7 is set so the later check can tell whether the refused press wrote
    // VergleichsArt.
    t.m().VergleichsArt = 7;
    t.m().Druecken(knopf);
    ASSERT_EQ(t.meldungen().size(), 1u);
    EXPECT_EQ(t.meldungen()[0].title, "Abbruch");
    EXPECT_EQ(t.meldungen()[0].text, "Diese Hochrechnung ist leider nur bis zu einem Monatsbrutto von 30.000 möglich!");
    EXPECT_EQ(t.meldungen()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(t.m().VergleichsArt, 7) << "a refused command changes nothing";
    EXPECT_FALSE(t.m().gedrueckt[static_cast<std::size_t>(knopf)]);
  }
}

TEST(Toolbar, NotizenNurMitWarnungenUndNurVonDenKnoepfen) {
  struct Fall {
    int jahr, monat, knopf, ohneWarnungen;
    bool notiz;
  };
  RechnerFall t;
  // The note appears only for button 7 in 3/2015 and for buttons 15 or 18 in 12/2024, and only
  // while OhneWarnungen is 0. The value -1, another month or another year shows none.
  for (const Fall& f : {Fall{2015, 3, 7, 0, true}, Fall{2015, 3, 7, -1, false}, Fall{2016, 3, 7, 0, false},
                        Fall{2024, 12, 15, 0, true}, Fall{2024, 12, 18, 0, true}, Fall{2024, 11, 15, 0, false},
                        Fall{2024, 12, 15, -1, false}, Fall{2025, 12, 18, 0, false}}) {
    // One RechnerFall serves every case; Jahr clears the messages before each press, so only this
    // press's notes are searched.
    Jahr(t, f.jahr, f.monat);
    t.f().OhneWarnungen = f.ohneWarnungen;
    t.m().Druecken(f.knopf);
    const bool gezeigt = std::any_of(t.meldungen().begin(), t.meldungen().end(), [](const MessageRequest& m) {
      return m.title == "Vergleich mit rückwirkendem Steuertarif!" || m.title == "Rückwirkende Korrektur des Steuertarifs!";
    });
    EXPECT_EQ(gezeigt, f.notiz) << f.jahr << "/" << f.monat << " Knopf " << f.knopf;
  }
  // This setup is the same as a case above that shows the note from the buttons. The menu entries
  // for the same comparisons must still not show it.
  Jahr(t, 2024, 12);
  t.f().OhneWarnungen = 0;
  t.m().item("mnuStaffel").click();
  t.m().item("mnuvornach").click();
  for (const MessageRequest& m : t.meldungen()) EXPECT_NE(m.title, "Rückwirkende Korrektur des Steuertarifs!");
}

TEST(Toolbar, SpeichernNachDemFenstertitel) {
  RechnerFall t;
  // Save is chosen by the bracketed part of the window title: "[Neue Datei]" leads to "Speichern
  // unter", and a file name leads to "Speichern". protokoll's last entry records which one ran.
  t.start.form().Fenstertitel = "ZQ  Brevanto 2026 [Neue Datei]";
  t.m().Druecken(2);
  EXPECT_EQ(t.m().protokoll.back(), "Speichern unter");
  t.start.form().Fenstertitel = "ZQ  Brevanto 2026 [meier.ein]";
  t.m().Druecken(2);
  EXPECT_EQ(t.m().protokoll.back(), "Speichern");
}

TEST(Schalter, OptionenSchreibenIhrenSchluessel) {
  struct Fall {
    const char* eintrag;
    const char* schluessel;
    const char* wennAn;
  };
  RechnerFall t;
  // Each option writes its key on every click. The "on" value is -1 for most keys and 1 for
  // Warnungen/AG and Warnungen/LAZ; "off" is always 0.
  for (const Fall& f : {Fall{"mnuwechsel", "Warnungen/Wechsel", "-1"}, Fall{"mnuagukk", "Warnungen/AG", "1"},
                        Fall{"mnuVWLfrag", "VorNach/VWLweg", "-1"}, Fall{"mnuAbfrageZU", "VorNach/Zuschuss", "-1"},
                        Fall{"mnuGKVWechsel", "VorNach/GKV", "-1"}, Fall{"mnuFolgejahr", "VorNach/Folgejahr", "-1"},
                        Fall{"mnuLAZweg", "Warnungen/LAZ", "1"}}) {
    MenuItem& m = t.m().item(f.eintrag);
    m.setVisible(true);  // hidden entries are reached once a key or the settings show them
    // The starting check state is read first, so the expected order of writes does not depend on
    // what was checked at start.
    const bool vorher = m.checked();
    t.geschrieben.clear();
    m.click();
    EXPECT_EQ(m.checked(), !vorher) << f.eintrag;
    m.click();
    EXPECT_EQ(m.checked(), vorher) << f.eintrag;
    const std::string an = std::string(f.schluessel) + "=" + f.wennAn;
    const std::string aus = std::string(f.schluessel) + "=0";
    // Two clicks give two writes, in click order: on then off, or off then on.
    EXPECT_EQ(t.geschrieben, (vorher ? std::vector<std::string>{aus, an} : std::vector<std::string>{an, aus}))
        << f.eintrag;
  }
  // Options take effect in the flags the comparisons read.
  t.m().item("mnuagukk").click();
  // After an odd number of clicks in total, AGEffektAus must mirror the current check mark as 1 or
  // 0.
  EXPECT_EQ(t.m().werte().AGEffektAus, t.m().item("mnuagukk").checked() ? 1 : 0);
}

TEST(Schalter, LAZVerbergenUndZeigen) {
  RechnerFall t;  // no settings key: the start value 9 hides the comparisons
  EXPECT_EQ(t.m().werte().LAZAusblenden, 9);
  EXPECT_FALSE(t.m().Button[25].visible());
  // With LAZ hidden, button 15 sits at 5655, the hidden-layout value from KnopfLinks(true).
  EXPECT_EQ(t.m().ButtonLinks[15], 5655);
  MenuItem& laz = t.m().item("mnuLAZweg");
  laz.setVisible(true);
  // The item is clicked only if checked, so afterwards the LAZ button is shown whatever the start
  // state was.
  if (laz.checked()) laz.click();  // shown
  EXPECT_TRUE(t.m().Button[25].visible());
  // Shown-layout position, matching KnopfLinks(false) for button 22.
  EXPECT_EQ(t.m().ButtonLinks[22], 6570);
  EXPECT_TRUE(t.start.form().Vergleichsmenues[4].visible());
  laz.click();  // hidden again, written as 1
  EXPECT_EQ(t.geschrieben.back(), "Warnungen/LAZ=1");
  // After the write, the stored value is 1 rather than the start value 9; LAZVerborgen treats both
  // as hidden.
  EXPECT_EQ(t.m().werte().LAZAusblenden, 1);
  EXPECT_FALSE(t.m().Button[25].visible());
  EXPECT_EQ(t.m().ButtonLinks[23], 6370);
  // The comparison menus at indices 3 and 5 are hidden along with the button, while index 4 was
  // visible in the shown state.
  EXPECT_FALSE(t.start.form().Vergleichsmenues[3].visible());
  EXPECT_FALSE(t.start.form().Vergleichsmenues[5].visible());
}

TEST(Schalter, WarnungenFragenUndSchreibenNurBeiAenderung) {
  RechnerFall t;
  t.f().OhneWarnungen = 0;
  // The answers are consumed one per call. The first Yes keeps the warnings as they are and writes
  // nothing; No writes -1 and checks mnuWarnung; the final Yes writes 0.
  t.start.fakes.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Yes};
  t.m().WarnungenUmschalten();
  EXPECT_TRUE(t.geschrieben.empty());
  ASSERT_EQ(t.meldungen().size(), 1u);
  EXPECT_EQ(t.meldungen()[0].title, "Wichtiger Hinweis");
  EXPECT_EQ(t.meldungen()[0].text,
            "Sie können bestimmte störende Warnhinweise des Programms\n(z. B. beim Programmstart) jetzt für immer "
            "abschalten.\nSie lassen sich hier aber später wieder einschalten!\n\nDadurch werden Sie aber auch nicht "
            "mehr auf mögliche\nFehler hingewiesen!\n\nSollen die Warnhinweise angezeigt werden?");
  t.m().WarnungenUmschalten();
  EXPECT_EQ(t.geschrieben, std::vector<std::string>{"Warnungen/Warnen=-1"});
  EXPECT_TRUE(t.m().mnuWarnung.checked());
  t.m().WarnungenUmschalten();
  EXPECT_EQ(t.geschrieben.back(), "Warnungen/Warnen=0");
  EXPECT_EQ(t.f().OhneWarnungen, 0);
}

TEST(Schalter, ToolTipsVordergrundUndLeisten) {
  RechnerFall t;
  MenuItem& tips = t.m().item("mnuTool");
  // Clicking mnuTool leaves its mark unchanged and hides the entry itself.
  const bool mark = tips.checked();
  tips.click();
  EXPECT_EQ(tips.checked(), mark);
  EXPECT_FALSE(tips.visible());

  t.m().item("mnuvorder").click();
  t.m().item("mnuvorder").click();
  // Always-on-top is a plain toggle through the service: the first click turns it on and the
  // second turns it off.
  EXPECT_EQ(t.dienste.aufrufe, (std::vector<std::string>{"oben an", "oben aus"}));
  EXPECT_TRUE(t.geschrieben.empty()) << "always-on-top is not stored";

  engine::LohnFensterzustand& f = t.m().fenster();
  const double bild = f.Bild1Hoehe;
  const double kommentar = f.KommentarHoehe;
  t.m().SymbolleisteUmschalten();
  EXPECT_FALSE(f.picToolbarSichtbar);
  // Hiding the toolbar gives its 390 of height to Bild1Hoehe; showing it again takes the same
  // amount back.
  EXPECT_EQ(f.Bild1Hoehe, bild + 390);
  t.m().SymbolleisteUmschalten();
  EXPECT_EQ(f.Bild1Hoehe, bild);
  EXPECT_EQ(f.KommentarHoehe, kommentar);
  t.m().StatuszeileUmschalten();
  EXPECT_FALSE(f.lblStatusSichtbar);
  // Hiding the status line adds 405 to KommentarHoehe. Neither layout switch writes a setting.
  EXPECT_EQ(f.KommentarHoehe, kommentar + 405);
  t.m().StatuszeileUmschalten();
  EXPECT_EQ(f.Bild1Hoehe, bild);
  EXPECT_TRUE(t.geschrieben.empty());
}

// The read-me opens from the program folder without a shell; the pocket
// calculator is the program's own; the start-settings tool and the manual,
// which this program does not ship, are said so, without a path.
TEST(Hilfe, DokumenteUndProgrammeOhneShell) {
  RechnerFall t;
  t.m().item("mnuLiesMich").click();
  t.m().item("mnuhandbuch").click();
  t.m().item("mnuini").click();
  t.m().item("mnuRechner").click();
  const auto& aufrufe = t.start.fakes.launcher.calls;
  // Of the four entries, only the read-me reaches the launcher, as a document. The pocket
  // calculator goes through the window's services, and the other two raise messages.
  ASSERT_EQ(aufrufe.size(), 1u);
  EXPECT_TRUE(aufrufe[0].document);
  EXPECT_EQ(aufrufe[0].path, "/opt/merovant/share/liesmich.txt");
  EXPECT_EQ(t.dienste.aufrufe, std::vector<std::string>{"Taschenrechner"});
  ASSERT_EQ(t.meldungen().size(), 2u);
  // The manual message comes first and the start-settings message second, in click order.
  EXPECT_EQ(t.meldungen()[0].text, Rechnerfenster::kOhneHandbuch);
  EXPECT_EQ(t.meldungen()[1].text, Rechnerfenster::kOhneEinstellungsprogramm);
  for (const MessageRequest& m : t.meldungen()) {
    EXPECT_NE(m.text.find("nicht mitgeliefert"), std::string::npos);
    EXPECT_EQ(m.text.find('/'), std::string::npos) << "no path the user cannot act on";
  }
  t.dienste.aufrufe.clear();

  t.m().item("mnuForum").click();
  t.m().item("mnuhomepage").click();
  t.m().item("mnuFAQ").click();
  t.m().item("mnuInfo").click();
  // Forum and homepage pass their constants prefixed with "Web "; FAQ and Info are plain service
  // calls.
  EXPECT_EQ(t.dienste.aufrufe, (std::vector<std::string>{"Web " + Rechnerfenster::kForum,
                                                         "Web " + Rechnerfenster::kHomepage, "FAQ", "Info"}));
  // The hidden "&Hilfe" does nothing.
  MenuItem& hilfe = t.m().item("mnuHilfe1");
  EXPECT_FALSE(hilfe.visible());
  t.dienste.aufrufe.clear();
  // onClick is called directly, bypassing the hidden item's click path, to show the handler itself
  // does nothing.
  hilfe.onClick();
  EXPECT_TRUE(t.dienste.aufrufe.empty());
}

TEST(Menues, KopienUndBilder) {
  RechnerFall t;
  t.start.form().Option3D1.select(2026 - 1992);
  t.start.form().GeldEingabe.setValue(2500);
  // mnunet copies the engine's formatted net text unchanged.
  t.m().item("mnunet").click();
  EXPECT_EQ(t.start.fakes.clipboard.text(), t.m().zustand().ergebnis.ErgebnisNetto.Text);
  t.m().item("mnuBW").click();
  // mnuBW copies the gross, 2500, as "2.500,00  €": dot thousands separator, comma decimals, two
  // spaces before the euro sign.
  EXPECT_EQ(t.start.fakes.clipboard.text(), "2.500,00  €");
  // The middle button on the net panel copies the net too.
  t.m().item("mnuBW").click();
  t.m().PanelMaus(Panel::NettoE, Mausereignis::Druck, Maus::Mitte);
  EXPECT_EQ(t.start.fakes.clipboard.text(), t.m().zustand().ergebnis.ErgebnisNetto.Text);
  // The clock display is switched off and the pie chart on, through their handlers, before the
  // picture and pie-copy entries are clicked.
  if (t.m().mnuuhr.checked()) t.m().mnuuhr_Click();
  if (!t.m().mnuTorte.checked()) t.m().mnuTorte_Click();
  t.m().item("mnuBild(0)").click();
  t.m().item("mnuBild(1)").click();
  t.m().item("mnuTortKop(0)").click();
  t.m().item("mnuTortKop(1)").click();
  EXPECT_EQ(t.dienste.aufrufe, (std::vector<std::string>{"Fensterbild kopieren", "Fensterbild speichern",
                                                         "Tortengrafik kopieren", "Tortengrafik kopieren (Metafile)"}));
}

TEST(Menues, AufbauUndUnfertigeBefehle) {
  RechnerFall t;
  std::vector<std::string> namen;
  for (const Menue& m : t.m().menues()) namen.push_back(m.beschriftung);
  // The menu bar holds these seven captions in this order.
  EXPECT_EQ(namen, (std::vector<std::string>{"&Datei", "&Einstellungen", "&Berechnungen", "&Kopieren", "&Fernsteuerung",
                                             "&Ansicht", "&Hilfe"}));
  // Entry captions carry their shortcut after a tab character.
  EXPECT_EQ(t.m().eintrag("mnuDirekt")->beschriftung, "&Direkteingabe Brutto\tCtrl+D");
  EXPECT_EQ(t.m().eintrag("mnuTabelle")->beschriftung, "Lohnsteuer&tabellen\tCtrl+T");
  // Entries of the engine form are the form's own controls.
  EXPECT_EQ(&t.m().item("mnuAnfSteu"), &t.start.form().mnuAnfSteu);
  EXPECT_EQ(&t.m().item("mnualterver"), &t.start.form().Vergleichsmenues[0]);
  // Every command that is not offered yet says so and the program goes on.
  for (const char* name :
       {"mnuDat(2)", "mnuDat(3)", "mnuorte", "mnumerk", "mnuStund", "mnuSteuerklasse"}) {
    t.meldungen().clear();
    t.m().item(name).click();
    ASSERT_EQ(t.meldungen().size(), 1u) << name;
    EXPECT_NE(t.meldungen()[0].text.find("noch nicht verfügbar"), std::string::npos) << name;
  }
}

// The variant comparisons run through the window's services (the LAZ entries
// are hidden while the LAZ switch is off; button 25 reaches them); a program that
// does not offer one gets the "not available" message, never silence.
TEST(Menues, VariantenUeberDieDienste) {
  RechnerFall t;
  for (const char* name : {"mnualterver", "mnugenion", "mnuerhoh", "mnuStatistik", "mnuukasse(0)"}) {
    t.dienste.aufrufe.clear();
    t.meldungen().clear();
    // The varianten flag switches the fake services between offering a comparison and refusing it.
    // The same item must give a call when offered and the message when refused.
    t.dienste.varianten = true;
    t.m().item(name).click();
    EXPECT_EQ(t.dienste.aufrufe, std::vector<std::string>{std::string("Variante ") + name}) << name;
    EXPECT_TRUE(t.meldungen().empty()) << name;
    t.dienste.varianten = false;
    t.m().item(name).click();
    ASSERT_EQ(t.meldungen().size(), 1u) << name;
    EXPECT_NE(t.meldungen()[0].text.find("noch nicht verfügbar"), std::string::npos) << name;
  }
  // The conversions of capital-forming payments from their menu items and keys.
  t.dienste.varianten = true;
  const std::array<std::pair<Taste, const char*>, 4> tasten = {std::pair{Taste::U, "mnuUmwid(0)"},
                                                              std::pair{Taste::K, "mnuUmwid(1)"},
                                                              std::pair{Taste::F, "mnuUmwid(2)"},
                                                              std::pair{Taste::D, "mnuUmwid(3)"}};
  for (const auto& [taste, name] : tasten) {
    // VLSichtbar is set to true before each conversion so the check after it shows this conversion
    // cleared it.
    t.start.host->rechnerDaten().VLSichtbar = true;  // no share left after a conversion
    t.dienste.aufrufe.clear();
    t.meldungen().clear();
    // The key press must report itself handled. With the item click that follows, it must produce
    // the same variant call, giving two identical calls.
    EXPECT_TRUE(t.m().TasteGedrueckt(taste, true, true, false));
    t.m().item(name).click();
    EXPECT_EQ(t.dienste.aufrufe, (std::vector<std::string>(2, std::string("Variante ") + name)));
    EXPECT_TRUE(t.meldungen().empty()) << name;
    EXPECT_FALSE(t.start.host->rechnerDaten().VLSichtbar) << name;
  }
}

// "&Drucken": the options decide between nothing, the print, the preview and
// the preview followed by the print; the extent chosen stays with the case.
TEST(Drucken, OptionenVorschauUndDruck) {
  struct Fall {
    int wahl;
    bool vorschauDruckt;
    std::vector<std::string> aufrufe;
  };
  RechnerFall t;
  // wahl is the dialog's answer: 0 does nothing further, 1 prints, and 9 shows the preview, which
  // prints too only when vorschauDruckt is set.
  for (const Fall& f : {Fall{0, false, {"Druckoptionen"}}, Fall{1, false, {"Druckoptionen", "Druck fett"}},
                        Fall{9, false, {"Druckoptionen", "Vorschau fett"}},
                        Fall{9, true, {"Druckoptionen", "Vorschau fett", "Druck fett"}}}) {
    t.dienste.aufrufe.clear();
    t.dienste.vorschauDruckenBeimDruck.clear();
    t.dienste.druckantwort = {f.wahl, true, 3};
    t.dienste.vorschauDruckt = f.vorschauDruckt;
    // The extent is reset to 1 before each case. The dialog answer carries 3, and line-by-line
    // checks show it is stored only when wahl is not 0.
    t.start.host->rechnerDaten().DruckUmfang[0] = 1;
    t.m().item("mnuDat(5)").click();
    EXPECT_EQ(t.dienste.aufrufe, f.aufrufe) << f.wahl;
    EXPECT_EQ(t.start.host->rechnerDaten().DruckUmfang[1], f.wahl);
    EXPECT_EQ(t.start.host->rechnerDaten().DruckUmfang[0], f.wahl == 0 ? 1 : 3);
    // VorschauDrucken is back at 0 after every case, even the one where the preview printed.
    EXPECT_EQ(t.m().VorschauDrucken, 0);
    if (f.wahl == 9 && f.vorschauDruckt) {
      // While the preview's print ran, VorschauDrucken was 1.
      EXPECT_EQ(t.dienste.vorschauDruckenBeimDruck, std::vector<int>{1});
    }
  }
  // The dialog opens with the extent of the case and the style last chosen.
  t.start.host->rechnerDaten().DruckUmfang[0] = 2;
  t.m().Druecken(17);
  // The dialog receives 9, the choice last answered, and 2 from DruckUmfang[0], the case's current
  // extent.
  EXPECT_EQ(t.dienste.druckoptionen.back(), (rechner::Druckwahl{9, true, 2}));
  EXPECT_TRUE(t.meldungen().empty());
}

// Printer choice and export reach the services; printing and exporting
// first show the note while the wage tax shown is the measure for surcharge
// and church tax.
TEST(Drucken, DruckerwahlExportUndMassstabsteuerHinweis) {
  RechnerFall t;
  // Printer choice and export each give one call and no message while the case has no special tax
  // values.
  t.m().item("mnuDat(6)").click();
  t.m().item("mnuDat(8)").click();
  EXPECT_EQ(t.dienste.aufrufe, (std::vector<std::string>{"Druckerwahl", "Export"}));
  EXPECT_TRUE(t.meldungen().empty());
  engine::LohnFall& f = t.f();
  // With these case values, print and export first show "Bitte beachten!", and printer choice
  // still shows nothing.
  f.Jahrescode = 100;
  f.AktSteuerklasse = 3;
  f.KinderfreibetraegeInLohnsteuer = 1;
  f.KinderfreibetragZahl = 1;
  for (const char* name : {"mnuDat(5)", "mnuDat(8)"}) {
    t.meldungen().clear();
    t.m().item(name).click();
    ASSERT_FALSE(t.meldungen().empty()) << name;
    EXPECT_EQ(t.meldungen()[0].title, "Bitte beachten!") << name;
  }
  t.meldungen().clear();
  t.m().item("mnuDat(6)").click();
  EXPECT_TRUE(t.meldungen().empty());
}

}  // namespace
}  // namespace mv::rechnerfenster
