// The start of the program: the ordered start-up of the main window with fake
// ports and injected settings files, its lists and start values, the checks
// that may stop it, and bad settings that must not.
#include <gtest/gtest.h>

#include <string>

#include "mainwindow/tests/start_umgebung.h"
#include "platform/profile_file.h"

namespace mv::mainwindow {
namespace {

using testhilfe::Startumgebung;

// Reads a key through the same profile reader the program uses. The default "<fehlt>" tells a
// missing key apart from an empty value, and MaxChars{255} caps the length read.
std::string iniWert(const std::filesystem::path& pfad, std::string_view abschnitt, std::string_view schluessel) {
  return readIniString(pfad, abschnitt, schluessel, "<fehlt>", MaxChars{255});
}

// The start must succeed with no settings file anywhere and without any dialog. The test then pins
// the window's defaults, its lists and the values derived from the fake clock and screen.
TEST(Start, OhneEinstellungsdateiOeffnetDasFensterMitSeinenStartwerten) {
  Startumgebung u;
  ASSERT_TRUE(u.starten());
  Verdienst& v = u.v();
  const fall::ProgrammZustand& p = u.z.programm;
  const fall::FallZustand& f = u.z.fall;
  const fall::RegelWerte& r = u.z.regeln;

  EXPECT_TRUE(v.Form.visible());
  EXPECT_EQ(v.Form.caption(), "ZQ Merovant - Verdienst [neu]");
  EXPECT_EQ(p.Edition, 2);
  EXPECT_EQ(p.DatenGeaendert, 0);
  EXPECT_EQ(p.WarnungenAusVorgabe, -1);
  EXPECT_EQ(p.ErgebnisFensterTop, -1);
  // An empty transcript means no dialog of any kind was raised during the start.
  EXPECT_TRUE(u.fakes.dialogs.transcript.empty());
  ASSERT_FALSE(u.fakes.clipboard.operations.empty());
  // The clipboard's first operation during the start is a clear.
  EXPECT_EQ(u.fakes.clipboard.operations.front(), "clear");

  // No file anywhere: the first write (the region, state and window-size
  // handlers write their keys back) creates the user's own file, never one
  // beside the program.
  EXPECT_EQ(p.Einstellungsordner, u.orte.Benutzerordner.string());
  EXPECT_EQ(p.IniPfad, u.benutzerIni().string());
  EXPECT_EQ(p.StandardDatenordner, (u.orte.Benutzerordner / "Daten").string());
  EXPECT_EQ(p.Datenordner, p.StandardDatenordner);
  // The program-folder file must not appear, although keys were written back during the start.
  EXPECT_FALSE(std::filesystem::exists(u.programmIni()));
  EXPECT_EQ(iniWert(u.benutzerIni(), "Starteinstellungen", "Neuland"), "0");
  EXPECT_EQ(iniWert(u.benutzerIni(), "Starteinstellungen", "Land"), "3");
  EXPECT_EQ(iniWert(u.benutzerIni(), "Check", "gross"), "0");

  // Start period from the clock, 10 March 2026.
  EXPECT_EQ(v.JahrCombo.text(), "2026");
  EXPECT_EQ(v.MonatCombo.text(), "März");
  // Jahrescode is the shown year minus 1900, so 2026 gives 126, and EingabeJahrMonat[0] repeats
  // it.
  EXPECT_EQ(r.Jahrescode, 126);
  EXPECT_EQ(f.EingabeJahrMonat[0], 126);
  EXPECT_EQ(r.RechenMonat, 3);
  EXPECT_FLOAT_EQ(f.PVZuschlagAN, 0.6f);
  EXPECT_FLOAT_EQ(f.KVAllgSatz, 14.6f);
  EXPECT_FLOAT_EQ(f.KVAllgSatzFenster, 14.6f);
  EXPECT_TRUE(v.KinderCmb.visible());
  EXPECT_FALSE(v.Label28.visible());
  // Both dates come from the fake clock: SpeichDatum in yymmdd form, Beratungsdatum as dd.mm.yyyy.
  EXPECT_EQ(f.SpeichDatum, "260310");
  EXPECT_EQ(f.Beratungsdatum, "10.03.2026");
  EXPECT_EQ(f.PVElterneigenschaft, 1);
  EXPECT_EQ(f.PVZuschlagPflicht[0], 0);
  EXPECT_EQ(v.PVP.value(), 0);
  EXPECT_EQ(f.PKVBerechnet, 1);

  // Lists.
  EXPECT_EQ(v.Combo1.listCount(), 6);
  // A list index of -1 means no entry is selected yet.
  EXPECT_EQ(v.Combo1.listIndex(), -1);
  // 15 entries from 0 to 7 in steps of one half: item 1 is "0,5" and item 14 is "7".
  EXPECT_EQ(v.Combo2.listCount(), 15);
  EXPECT_EQ(v.Combo2.item(14), "7");
  EXPECT_EQ(v.Combo2.item(1), "0,5");
  EXPECT_EQ(v.Combo3.listCount(), 5);
  EXPECT_EQ(v.Combo3.listIndex(), -1);
  // 18 entries starting at 2009 run up to 2026, the last year the start accepts.
  EXPECT_EQ(v.JahrCombo.listCount(), 18);
  EXPECT_EQ(v.JahrCombo.item(0), "2009");
  EXPECT_EQ(v.MonatCombo.listCount(), 12);
  // 51 entries from 0 to 5 in tenths, written with a decimal comma and without ",0" on whole
  // numbers, so item 50 is "5".
  EXPECT_EQ(v.KVPlusCmb.listCount(), 51);
  EXPECT_EQ(v.KVPlusCmb.item(1), "0,1");
  EXPECT_EQ(v.KVPlusCmb.item(3), "0,3");
  EXPECT_EQ(v.KVPlusCmb.item(49), "4,9");
  EXPECT_EQ(v.KVPlusCmb.item(50), "5");
  EXPECT_EQ(v.KVPlusCmb.text(), "0");
  EXPECT_EQ(v.KinderCmb.listCount(), 6);
  EXPECT_EQ(v.KinderCmb.text(), "0");
  EXPECT_EQ(v.StatusCash.text(), "Arbeiter/Angestellter");
  EXPECT_EQ(v.SexCmb.text(), "Herr");
  EXPECT_EQ(v.PZuCmb[0].text(), "15%");
  EXPECT_EQ(v.PZuCmb[1].listCount(), 4);
  EXPECT_EQ(v.Landgruppe.selected(), 0);
  EXPECT_EQ(v.Kombi1.listCount(), 11);
  EXPECT_EQ(v.Kombi1.text(), "Bremen");

  // Start values of the three groups.
  EXPECT_EQ(f.VMATagessatz, Currency::fromWhole(14));
  EXPECT_EQ(f.BKVTarifName, "keine bKV");
  EXPECT_EQ(f.AnredeText, "Herr");
  EXPECT_EQ(f.ALVVersicherer, "ALV Versicherer");
  EXPECT_FLOAT_EQ(f.ZuschlagPauschalSatz[1], 0.15f);
  EXPECT_DOUBLE_EQ(f.StFaktor, 1.0);
  // The tax factor is shown with three decimals after a comma.
  EXPECT_EQ(v.FaktorTxt.text(), "1,000");
  EXPECT_EQ(f.RentenbeginnAb60, 7);
  EXPECT_EQ(f.HaushaltsstromName, "Haushaltsstrom:");
  EXPECT_EQ(f.SonstBausteinName, "BGM:");
  EXPECT_EQ(f.WerkzeuggeldName, "Werkzeuggeld:");
  EXPECT_EQ(f.BAValtWeg, -1);
  EXPECT_EQ(f.PauschsteuerDurchAN[0], 1);
  EXPECT_EQ(f.Beschaeftigtenstatus[2], 1);
  EXPECT_EQ(f.SVAutomatikWahl, 3);
  // -1000 is the same value the calculator test sets before its first opening, under which the
  // calculator is placed relative to the screen centre.
  EXPECT_EQ(p.RechnerPosOben, -1000);
  EXPECT_EQ(v.mnuende.caption(), "&Beenden\tAlt+F4");
  EXPECT_FALSE(v.mnuMitImport.visible());
  EXPECT_FALSE(v.mnuKopf.visible());
  EXPECT_FALSE(v.ScreenMach.visible());

  // Settings defaults and the small print in effect.
  EXPECT_EQ(u.z.einstellungen.Sperre, 1);
  EXPECT_EQ(u.z.einstellungen.KleinText, fall::EingebauterKleintext());
  EXPECT_EQ(u.z.einstellungen.Ueberschrift, "ZQ Merovant");

  // Per-year values and their displays.
  EXPECT_EQ(v.Label24.caption(), "6.450,00  €");
  EXPECT_EQ(v.Label18.caption(), "8.450,00  €");
  EXPECT_EQ(v.Label21.caption(), "5.812,50  €");
  EXPECT_FLOAT_EQ(r.GeringGrenze, 603.0f);

  // Normal window, centred on the 1920 x 1080 screen (15 twips per pixel).
  EXPECT_EQ(v.Height, 8175);
  EXPECT_EQ(v.Width, 9120);
  // 1920 pixels at 15 twips each are 28800 twips, so Left = (28800 - 9120) / 2 = 9840.
  EXPECT_EQ(v.Left, (1920 * 15 - 9120) / 2);
  EXPECT_EQ(v.Top, 4012);  // (16200 - 8175) / 2 = 4012.5, rounded to even
  EXPECT_FALSE(v.mnuFenster.checked());
  // The checked zoom entry follows FensterMass even while enlargement is off; with Mass=2 the
  // enlarged test expects mnuVergr[2] instead.
  EXPECT_TRUE(v.mnuVergr[1].checked());
  EXPECT_FALSE(v.mnuVergr[0].checked());
}

// One clock date with the period, the message and the display states the start must show for it.
struct Uhrfall {
  const char* name;
  Date heute;
  const char* jahr;
  const char* monat;
  const char* meldung;  // start of the one message shown, or nullptr
  bool sonderrechnung;
  bool kinderliste;
  float pvZuschlag;
  const char* pvpBeschriftung;  // the childless box's caption after the start
};

// For each clock date the start must land on a period in its year list. A later year falls back to
// the last year with a message, an earlier one goes silently to the first, and the listed December
// steps back to November with a notice.
TEST(Start, StartzeitraumNachDerUhr) {
  const Uhrfall faelle[] = {
      {"clock after 2026", {2027, 5, 2}, "2026", "Mai", "Es wird für das Jahr 2026 gerechnet!\nDiese Software berechnet nur Jahre bis 2026!", false, true, 0.6f,
       "PV-&Zuschlag 0,6% (kinderlos)"},
      {"clock before the year list", {2005, 5, 2}, "2009", "Mai", nullptr, false, false, 0.25f,
       "PV-&Zuschlag 0,25% (kinderlos)"},
      {"December 2015 goes back to November", {2015, 12, 1}, "2015", "November",
       "Im Monat Dezember 2015 erfolgt gemäß gesetzlicher Vorgaben", false, false, 0.25f,
       "PV-&Zuschlag 0,25% (kinderlos)"},
      {"December 2024 is a special calculation", {2024, 12, 20}, "2024", "Dezember", nullptr, true, true, 0.6f,
       "PV-&Zuschlag 0,6% (kinderlos)"},
      {"June 2023", {2023, 6, 30}, "2023", "Juni", nullptr, false, false, 0.35f, "PV-&Zuschlag 0,35% (kinderlos)"},
      {"July 2023", {2023, 7, 1}, "2023", "Juli", nullptr, false, true, 0.6f, "PV-&Zuschlag 0,6% (kinderlos)"},
      {"2022", {2022, 1, 15}, "2022", "Januar", nullptr, false, false, 0.35f, "PV-&Zuschlag 0,35% (kinderlos)"},
  };
  for (const Uhrfall& c : faelle) {
    SCOPED_TRACE(c.name);
    Startumgebung u;
    u.fakes.clock.current.date = c.heute;
    ASSERT_TRUE(u.starten());
    EXPECT_EQ(u.v().JahrCombo.text(), c.jahr);
    EXPECT_EQ(u.v().MonatCombo.text(), c.monat);
    // Label28 is visible only in the special-calculation row.
    EXPECT_EQ(u.v().Label28.visible(), c.sonderrechnung);
    // In every row the children list is visible exactly where the childless surcharge is 0.6.
    EXPECT_EQ(u.v().KinderCmb.visible(), c.kinderliste);
    EXPECT_FLOAT_EQ(u.z.fall.PVZuschlagAN, c.pvZuschlag);
    EXPECT_EQ(u.v().PVP.caption(), c.pvpBeschriftung);
    const auto& meldungen = u.fakes.dialogs.messages;
    if (c.meldung) {
      ASSERT_EQ(meldungen.size(), 1u);
      // rfind with position 0 finds the text only at the start, so this is a starts-with check:
      // only the opening of the message has to match.
      EXPECT_EQ(meldungen[0].text.rfind(c.meldung, 0), 0u) << meldungen[0].text;
    } else {
      EXPECT_TRUE(meldungen.empty()) << meldungen.front().text;
    }
    // Whatever the clock said, the rules and the case agree on the year code of the displayed
    // year.
    EXPECT_EQ(u.z.regeln.Jahrescode, std::stoi(c.jahr) - 1900);
    EXPECT_EQ(u.z.fall.EingabeJahrMonat[0], u.z.regeln.Jahrescode);
  }
}

TEST(Start, Dezember2015NenntDieRueckstellungAufNovember) {
  Startumgebung u;
  u.fakes.clock.current.date = {2015, 12, 1};
  ASSERT_TRUE(u.starten());
  const MessageRequest& m = u.fakes.dialogs.messages.at(0);
  EXPECT_EQ(m.title, "Achtung!");
  EXPECT_EQ(m.icon, MessageIcon::Information);
  EXPECT_NE(m.text.find("Es wird jetzt auf den Monat November zurück gestellt. Nach einem weiteren Hinweis"),
            std::string::npos);
  // RechenMonat 11 confirms the step back from the clock's December, and the general health rate
  // stays at 14.6.
  EXPECT_EQ(u.z.regeln.RechenMonat, 11);
  EXPECT_FLOAT_EQ(u.z.fall.KVAllgSatz, 14.6f);
}

TEST(Start, ZuNiedrigerBildschirmWirdGemeldetDerStartGehtWeiter) {
  // Of the two heights only 759 draws the notice; in both cases the start goes on and the window
  // is shown.
  for (const int hoehe : {759, 760}) {
    SCOPED_TRACE(hoehe);
    Startumgebung u;
    u.fakes.screen.info = {1024, hoehe, 1024, hoehe, 96.0, 96.0};
    ASSERT_TRUE(u.starten());
    if (hoehe == 759) {
      ASSERT_EQ(u.fakes.dialogs.messages.size(), 1u);
      EXPECT_EQ(u.fakes.dialogs.messages[0].text,
                "Die Auflösung Ihres Monitors ist mit einer Höhe von 759 Pixeln und einer Breite von 1024 Pixeln "
                "für die Darstellung der Ergebnisseite nicht ausreichend! Bitte nutzen Sie eine Auflösung von "
                "mindestens 768 Pixeln Höhe!");
      // The resolution notice carries the product name from the edition as its title.
      EXPECT_EQ(u.fakes.dialogs.messages[0].title, "ZQ Merovant");
    } else {
      EXPECT_TRUE(u.fakes.dialogs.messages.empty());
    }
    EXPECT_TRUE(u.v().Form.visible());
  }
}

// Equal decimal and grouping symbols stop the start: starten returns false, the window ends
// without being shown, and exactly one critical message names both symbols.
TEST(Start, GleicheTrennzeichenBeendenDasProgramm) {
  Startumgebung u;
  u.format = {".", "."};
  EXPECT_FALSE(u.starten());
  EXPECT_TRUE(u.v().beendet());
  EXPECT_FALSE(u.v().Form.visible());
  ASSERT_EQ(u.fakes.dialogs.messages.size(), 1u);
  const MessageRequest& m = u.fakes.dialogs.messages[0];
  EXPECT_EQ(m.title, "Abbruch");
  EXPECT_EQ(m.icon, MessageIcon::Critical);
  EXPECT_EQ(m.text,
            "Die Ländereinstellungen Ihres Betriebssystems weisen falsche Einstellungen auf!\n"
            "Ihre Einstellung für das Dezimaltrennzeichen ist \".\"\n"
            "Ihre Einstellung für das 1000er Gruppierungssymbol ist auch \".\"\n"
            "Bitte korrigieren Sie diese Einstellung über Start/Einstellungen/Systemsteuerung in den\n"
            "Ländereinstellungen. Die falsche Einstellung kann auch in anderen Programmen stören!\n"
            "\n"
            "Dezimaltrennzeichen muß Komma sein, und\n"
            "Symbol für Zifferngruppierung der Punkt!\n"
            "\n"
            "Das Programm wird abgebrochen!\n");
  // The stop comes before the settings: nothing was read or written.
  EXPECT_EQ(u.z.programm.IniPfad, "");
  // The program folder was never created, so no settings file was written there.
  EXPECT_FALSE(std::filesystem::exists(u.orte.Programmordner));
  // Showing the window again does not restart the start-up.
  EXPECT_FALSE(u.v().Zeigen());
  EXPECT_EQ(u.fakes.dialogs.messages.size(), 1u);
}

// A file in the user folder drives the start. Its printer must exist among the fake printers,
// Werteordner replaces the data folder, and klein.txt in the user's data folder supplies the small
// print.
TEST(Start, EinstellungenAusDemBenutzerordner) {
  Startumgebung u;
  u.fakes.printers.printerNames = {"Standard", "PDF"};
  u.fakes.printers.defaultPrinter = "Standard";
  Startumgebung::ini(u.benutzerIni(),
                     "[Warnungen]\nWarnen=1\nZeichen=1\n[Check]\nDrucker=PDF\nSteuer1=1\nZustfrei0=1\nKleinspezial=0\n"
                     "[VVL]\nWerteordner=/srv/faelle/\n[Starteinstellungen]\nNeuland=1\nLand=4\n");
  Startumgebung::ini(u.orte.Benutzerordner / "Daten" / "klein.txt", "\"Eigener Text\"\r\n");
  ASSERT_TRUE(u.starten());
  const fall::ProgrammZustand& p = u.z.programm;
  EXPECT_EQ(p.Einstellungsordner, u.orte.Benutzerordner.string());
  EXPECT_EQ(p.AktuellerDrucker, "PDF");
  EXPECT_EQ(p.Datenordner, "/srv/faelle/");
  // Zeichen=1 sets EURStattZeichen, and the ceiling display then ends in "EUR" directly after the
  // digits.
  EXPECT_EQ(u.z.regeln.EURStattZeichen, 1);
  EXPECT_EQ(u.v().Label24.caption(), "6.450,00EUR");
  // The small print is taken without its quotes and line end.
  EXPECT_EQ(u.z.einstellungen.KleinText, "Eigener Text");
  // Steuer1=1 checks only the second tax box and Zustfrei0=1 the first free-surcharge box.
  EXPECT_TRUE(u.v().ZuWertSt[1].Haken.checked());
  EXPECT_FALSE(u.v().ZuWertSt[0].Haken.checked());
  EXPECT_TRUE(u.v().FrZuschl[0].Haken.checked());
  EXPECT_EQ(u.v().Landgruppe.selected(), 1);
  EXPECT_EQ(u.z.fall.Neuland, 1);
  EXPECT_EQ(u.z.fall.BundeslandIndex, 4);
  EXPECT_EQ(u.v().Kombi1.text(), "Sachsen-Anhalt");
  EXPECT_EQ(u.z.fall.LandgruppeWahl, 1);
  EXPECT_EQ(u.z.fall.BundeslandWahl, 4);
  // The region handler writes Land back into the user file unchanged, and the program-folder file
  // is still not created.
  EXPECT_EQ(iniWert(u.benutzerIni(), "Starteinstellungen", "Land"), "4");
  EXPECT_FALSE(std::filesystem::exists(u.programmIni()));
}

// Warnen=99 in the user file makes the start use the program folder instead. That file names a
// printer the fakes do not have, so the default printer is kept.
TEST(Start, Warnen99IgnoriertDieBenutzerdatei) {
  Startumgebung u;
  u.fakes.printers.printerNames = {"Standard", "PDF"};
  u.fakes.printers.defaultPrinter = "Standard";
  Startumgebung::ini(u.benutzerIni(), "[Warnungen]\nWarnen=99\n[Check]\nDrucker=PDF\n");
  Startumgebung::ini(u.programmIni(), "[Check]\nDrucker=Fehlt\n");
  ASSERT_TRUE(u.starten());
  EXPECT_EQ(u.z.programm.Einstellungsordner, u.orte.Programmordner.string());
  EXPECT_EQ(u.z.programm.AktuellerDrucker, "Standard");  // no printer of that name: the default stays
  EXPECT_TRUE(u.fakes.dialogs.transcript.empty());
}

// Each broken file must still let the window open unchanged (DatenGeaendert 0), with FensterMass
// within 0 to 2, Tagekm at 15 and a region index inside the region list.
TEST(Start, UnbrauchbareEinstellungenGebenVorgaben) {
  struct Datei {
    const char* name;
    std::string inhalt;
  };
  const Datei dateien[] = {
      {"garbled bytes", std::string("\x00\xff\xfe[Check\n=\n[[]]\n\x80\x81=\x90\nSperre=", 24) + "\n"},
      {"letters in numbers",
       "[Check]\nSperre=ja\nTagekm=viele\nKlein=gross\nMass=x\ngross=nein\nBAVRenteProz=hoch\n"
       "[Starteinstellungen]\nNeuland=Osten\nLand=Berlin\n[folgender Zeitraum]\nKVA=viel\nHKFB=\n"
       "[Kammerbeitrag]\nProzent=%\n"},
      {"values outside their range",
       "[Check]\nMass=9\ngross=5\nZustfrei0=7\n[Starteinstellungen]\nNeuland=3\nLand=99\n"},
      {"new states with an old-states index", "[Starteinstellungen]\nNeuland=1\nLand=10\n"},
  };
  for (const Datei& d : dateien) {
    SCOPED_TRACE(d.name);
    Startumgebung u;
    std::filesystem::create_directories(u.orte.Programmordner);
    // writeBytes puts the content on disk byte for byte, so no line-end or encoding change can
    // hide the garbled bytes.
    mv::testing::writeBytes(u.programmIni(), d.inhalt);
    ASSERT_TRUE(u.starten());
    EXPECT_TRUE(u.v().Form.visible());
    EXPECT_EQ(u.z.programm.DatenGeaendert, 0);
    const fall::Einstellungen& e = u.z.einstellungen;
    EXPECT_GE(e.FensterMass, 0);
    EXPECT_LE(e.FensterMass, 2);
    EXPECT_EQ(u.z.einstellungen.Tagekm, 15);
    EXPECT_GE(u.v().Kombi1.listIndex(), 0);
    EXPECT_LT(u.v().Kombi1.listIndex(), u.v().Kombi1.listCount());
  }
}

// gross=-1 with Mass=2 asks for the 7/4 enlargement. 900 pixels are too short for the enlarged
// height, so it is refused; 1200 pixels are tall enough.
TEST(Start, VergroessertesFensterNurWennEsPasst) {
  // 7/4 x 8175 twips = 953.75 pixels at 96 dpi.
  for (const int hoehe : {900, 1200}) {
    SCOPED_TRACE(hoehe);
    Startumgebung u;
    u.fakes.screen.info = {1600, hoehe, 1600, hoehe, 96.0, 96.0};
    Startumgebung::ini(u.programmIni(), "[Check]\ngross=-1\nMass=2\n");
    ASSERT_TRUE(u.starten());
    const fall::Einstellungen& e = u.z.einstellungen;
    if (hoehe == 900) {
      ASSERT_GE(u.fakes.dialogs.messages.size(), 1u);
      EXPECT_EQ(u.fakes.dialogs.messages[0].text,
                "Die Höhe des Fensters würde die Displayhöhe überschreiten, daher ist die Vergrößerung nicht "
                "sinnvoll und wird nicht ausgeführt! Bitte eine andere Zoomstufe wählen!");
      EXPECT_EQ(e.FensterGross, 0);
      // The refused enlargement is stored as gross=0 in the user's file, not in the program
      // folder's.
      EXPECT_EQ(iniWert(u.benutzerIni(), "Check", "gross"), "0");
      EXPECT_FALSE(u.v().mnuFenster.checked());
      EXPECT_EQ(u.v().Height, 8175);
      EXPECT_EQ(u.v().Width, 9120);
    } else {
      EXPECT_TRUE(u.fakes.dialogs.messages.empty());
      EXPECT_EQ(e.FensterGross, -1);
      EXPECT_EQ(iniWert(u.benutzerIni(), "Check", "gross"), "-1");
      EXPECT_TRUE(u.v().mnuFenster.checked());
      EXPECT_TRUE(u.v().mnuVergr[2].checked());
      EXPECT_GT(u.v().Height, 8175);
    }
  }
}

// With an empty user folder and a relative program folder, no settings path is chosen. The working
// directory points at the test root so any stray write would land there, and it is restored before
// the asserts so a failure cannot leave it changed.
TEST(Start, OhneAbsolutenOrdnerKeineEinstellungsdatei) {
  Startumgebung u;
  u.orte = {{}, "programm"};
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(u.wurzel.path());
  const bool offen = u.starten();
  std::filesystem::current_path(vorher);
  ASSERT_TRUE(offen);
  EXPECT_EQ(u.z.programm.IniPfad, "");
  // Without a file, the region index keeps its default of 3.
  EXPECT_EQ(u.z.einstellungen.BundeslandIndex, 3);
  // Nothing was written into the working folder.
  EXPECT_TRUE(std::filesystem::is_empty(u.wurzel.path()));
}

// A later Zeigen only shows the window again; the start-up does not run a second time, which the
// unchanged DatenGeaendert of 1 proves.
TEST(Start, SpaeteresZeigenLaedtNichtNeu) {
  Startumgebung u;
  ASSERT_TRUE(u.starten());
  u.z.programm.DatenGeaendert = 1;
  u.v().Form.setVisible(false);
  EXPECT_TRUE(u.v().Zeigen());
  EXPECT_TRUE(u.v().Form.visible());
  EXPECT_EQ(u.z.programm.DatenGeaendert, 1);
}

}  // namespace
}  // namespace mv::mainwindow
