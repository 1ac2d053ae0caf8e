// Loading the results window and its lifecycle: captions and values of the
// employee view, derived values, header, frame, settings, size and place,
// colours, hints, birth date and closing.
#include <gtest/gtest.h>

#include "platform/profile_file.h"
#include "platform/tests/temp_folder.h"
#include "results/tests/ergebnis_beispiel.h"

namespace mv::results {
namespace {

using testing::ErgebnisPruefstand;
using testing::Euro;
using testing::Zeile;

// Loads the default case and checks each listed row across the three label arrays indexed by row
// number: Label1 holds the caption, Label2 the before value and Label5 the after value. The
// figures fit together, e.g. the base pay drops from 4.000,00 to 3.800,00, which matches the
// 200,00 of modules used, and the after gross of 4.015,00 is 3.800,00 plus 200,00 plus the 15,00
// employer subsidy.
TEST(ErgebnisFormLaden, ArbeitnehmerSichtZeigtBeideSpalten) {
  ErgebnisPruefstand s;
  ErgebnisForm& f = s.laden();
  // This local struct shadows testing::Zeile inside the test body, so Zeile here means an expected
  // row and not the helper that builds engine rows.
  struct Zeile {
    int zeile;
    const char* beschriftung;
    std::string vorher;  // "" = no before cell shown
    std::string nachher;
  };
  // An empty before text marks a row that exists only after the conversion, so its Label2 must be
  // hidden rather than showing an empty or zero amount.
  const Zeile zeilen[] = {
      {0, "Basisentgelt:", Euro(400000), Euro(380000)},
      {5, "eingesetzte Bausteine:", "", Euro(20000)},
      {22, "BAV-AG-Zuschuss:", "", Euro(1500)},
      {24, "BAV-AN-Entgeltumwandlung:", "", Euro(10000)},
      {30, "Gruppenunfallversicherung:", "", Euro(0)},
      {6, "Gesamtbrutto:", Euro(400000), Euro(401500)},
      {8, "SV-pflichtiges Brutto:", Euro(400000), Euro(370000)},
      {9, "Lohnsteuer:", Euro(49516), Euro(43725)},
      {16, "Pflegeversicherung:", Euro(7200), Euro(6660)},
      {19, "Überweisung+Gutscheine:", Euro(261428), Euro(264085)},
  };
  // SCOPED_TRACE adds the row number to every failure in this pass, so a mismatch points at the
  // right row.
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(z.zeile);
    const auto i = static_cast<std::size_t>(z.zeile);
    EXPECT_EQ(f.Label1[i].caption(), z.beschriftung);
    EXPECT_TRUE(f.Label1[i].visible());
    // The before cell's visibility must follow whether a before value is expected, not merely
    // whether its caption is empty.
    EXPECT_EQ(f.Label2[i].visible(), !z.vorher.empty());
    if (!z.vorher.empty()) {
      EXPECT_EQ(f.Label2[i].caption(), z.vorher);
    }
    EXPECT_EQ(f.Label5[i].caption(), z.nachher);
  }
  // Net gain: "verfügbar" after minus before (2.440,85 - 2.414,28).
  EXPECT_EQ(f.LabelVerz.caption(), "Netto-Plus im Monat:");
  // 26,57 is shown in green because the gain is not negative.
  EXPECT_EQ(f.Label5[28].caption(), Euro(2657));
  EXPECT_EQ(f.Label5[28].foreColour(), kGruen);
  EXPECT_EQ(f.Label20.caption(), "BAV-Plus im Monat:");
  // 115,00 is the 15,00 employer subsidy plus the 100,00 employee conversion from rows 22 and 24.
  EXPECT_EQ(f.Label5[29].caption(), Euro(11500));
  // Hidden rows keep their texts for the printouts and the clipboard.
  EXPECT_FALSE(f.Label1[27].visible());
  // Row 27 holds the before and after values that the net gain above is taken from.
  EXPECT_EQ(f.Label2[27].caption(), Euro(241428));
  EXPECT_EQ(f.Label5[27].caption(), Euro(244085));
  EXPECT_EQ(f.Label2[26].caption(), Euro(20000));
  // A freshly loaded window starts in the employee view, so the view button offers the employer
  // view.
  EXPECT_TRUE(f.arbeitnehmerSicht());
  EXPECT_EQ(f.SichtText.caption(), "AN-Sicht");
  EXPECT_EQ(f.Command1[3].caption(), "&AG-Sicht");
}

// Bremen and Saarland levy an employee chamber contribution: the engine's
// net is after it, so it has a row of its own in the employee view (worded
// as the statements word it), none in the employer view, and none where no
// contribution is levied.
TEST(ErgebnisFormLaden, KammerbeitragAlsEigeneZeile) {
  {
    // Without a chamber contribution in the engine result, row 20 stays hidden in both columns.
    ErgebnisPruefstand s;
    ErgebnisForm& f = s.laden();
    EXPECT_FALSE(f.Label1[20].visible());
    EXPECT_FALSE(f.Label5[20].visible());
  }
  ErgebnisPruefstand s;
  // Raw currency units carry four decimal places, so 56000 raw is 5,60 and shows as Euro(560).
  s.fall.uebergabe.KammerbeitragVorher = Currency::fromRaw(56000);  // 5,60
  s.fall.uebergabe.KammerbeitragNachher = Currency::fromRaw(53200);
  ErgebnisForm& f = s.laden();
  EXPECT_EQ(f.Label1[20].caption(), "Kammerbeitrag:");
  EXPECT_TRUE(f.Label1[20].visible());
  EXPECT_TRUE(f.Label2[20].visible());
  EXPECT_TRUE(f.Label5[20].visible());
  EXPECT_EQ(f.Label2[20].caption(), Euro(560));
  EXPECT_EQ(f.Label5[20].caption(), Euro(532));
  // The row disappears in the employer view and comes back with its old after value once the view
  // is switched again, so switching must not clear the cell.
  f.Command1[3].click();  // employer view
  EXPECT_FALSE(f.Label1[20].visible());
  EXPECT_FALSE(f.Label5[20].visible());
  f.Command1[3].click();
  EXPECT_TRUE(f.Label1[20].visible());
  EXPECT_EQ(f.Label5[20].caption(), Euro(532));
}

// Checks values the form derives while loading. Raw amounts are cents times 100, so 265700 is the
// 26,57 net gain.
TEST(ErgebnisFormLaden, AbgeleiteteWerte) {
  ErgebnisPruefstand s;
  s.laden();
  EXPECT_EQ(s.werte.NettoPlusMonat, Currency::fromRaw(265700));
  EXPECT_EQ(s.werte.KGNettoVorher, Currency::fromRaw(26142800));
  // Payout after less the modules moved out of the pay: 2.640,85 - 50 - 100 - 50.
  EXPECT_EQ(s.werte.KGNettoNachher, Currency::fromRaw(24408500));
  // The employer rows wait in the table model for the view switch.
  Ergebnistabelle ag = s.form->Tabelle();
  // ag is a local object, so switching its view does not change the form, whose table stays in the
  // employee view for the comparison below.
  ag.AnsichtWechseln();
  EXPECT_EQ(ag.Vorher(19).Text(), Euro(484600));
  EXPECT_EQ(ag.Nachher(13).Text(), Euro(32375));
  // In the employer view the before tax row reads 0,00.
  EXPECT_EQ(ag.Vorher(9).Text(), Euro(0));
  // Row 20's after cell is the same in the switched table and in the form's own table.
  EXPECT_EQ(ag.Nachher(20), s.form->Tabelle().Nachher(20));
}

// Only the cover whose active flag is set counts. The result is 2.452,85, which differs from the
// default 2.440,85 by exactly the 12,00 ALV share, while the 30,00 KTG premium without its flag
// leaves no trace.
TEST(ErgebnisFormLaden, KGNettoNachherZaehltNurAktiveVersicherungen) {
  ErgebnisPruefstand s;
  s.fall.bausteine.KTGANAnteil = Currency::fromWhole(30);  // a premium entered but the cover not ticked
  s.fall.bausteine.ALVAktiv = 1;
  s.fall.bausteine.ALVANAnteil = Currency::fromWhole(12);
  s.laden();
  EXPECT_EQ(s.werte.KGNettoNachher, Currency::fromRaw(24528500));
}

// The tax-free sum of 80,00 makes its label visible with the amount. The other optional header
// labels stay hidden in the default case, and the small print is copied unchanged from the
// settings.
TEST(ErgebnisFormLaden, Kopfzeilen) {
  ErgebnisPruefstand s;
  s.fall.uebergabe.ZuschlagSteuerfreiSumme = Currency::fromWhole(80);
  ErgebnisForm& f = s.laden();
  EXPECT_EQ(f.Form.caption(), "ZQ Merovant - Ergebnis [neu]");
  EXPECT_EQ(f.KundenName.caption(), "Herr Max Mustermann");
  EXPECT_EQ(f.StKlasse.caption(), "Steuerklasse: 1/0");
  EXPECT_EQ(f.GKVsatz.caption(), "GKV-Beitrag: 14,6%+2,9%");
  EXPECT_EQ(f.MonatStaff.caption(), "März - 2026");
  EXPECT_EQ(f.Kirchsatz.caption(), "Kirchensteuersatz: 9%");
  EXPECT_EQ(f.Bundland.caption(), "Hessen");
  EXPECT_TRUE(f.StFrLbl.visible());
  EXPECT_EQ(f.StFrLbl.caption(), "steuerfreie Bezüge: " + Euro(8000));
  EXPECT_FALSE(f.StFreibetrVV.visible());
  EXPECT_FALSE(f.GeldWLbl.visible());
  EXPECT_FALSE(f.AltLbl[0].visible());
  EXPECT_EQ(f.KleinLbl.text(), s.fall.zustand.einstellungen.KleinText);
}

// An existing BAV fills the three AltLbl lines. The employer subsidy is named in the amount line
// only when it is not zero.
TEST(ErgebnisFormLaden, BestehendeBAV) {
  struct Fall {
    const char* name;
    long long agZuschussCent;
    std::string zeile;
  };
  const Fall faelle[] = {
      {"mitZuschuss", 2000, Euro(5000) + " incl. " + Euro(2000) + " AG-Z."},
      {"ohneZuschuss", 0, Euro(5000)},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ErgebnisPruefstand s;
    s.fall.zustand.fall.BAValtWeg = 1;
    s.fall.zustand.fall.BAValtGesamt = Currency::fromWhole(50);
    // Multiplying cents by 100 gives raw currency units.
    s.fall.zustand.fall.BAValtAGZuschuss = Currency::fromRaw(fall.agZuschussCent * 100);
    s.fall.uebergabe.BAValtWegText = "Direktversicherung §3.63";
    ErgebnisForm& f = s.laden();
    EXPECT_TRUE(f.AltLbl[0].visible());
    EXPECT_EQ(f.AltLbl[0].caption(), "es besteht bereits:");
    EXPECT_EQ(f.AltLbl[1].caption(), "Direktversicherung §3.63");
    EXPECT_EQ(f.AltLbl[2].caption(), fall.zeile);
  }
}

// Row 17 shows when other deductions are not zero (a negative amount counts too) or when the ALV
// share belongs to an active cover. An amount on an inactive cover keeps the row hidden in all
// three columns.
TEST(ErgebnisFormLaden, Zeile17NurMitSonstigenBetraegen) {
  struct Fall {
    const char* name;
    long long sonstigeCent;
    int alvAktiv;
    long long alvCent;
    bool sichtbar;
  };
  const Fall faelle[] = {
      {"allesNull", 0, 0, 0, false},
      {"abzug", -2000, 0, 0, true},
      {"aktiveVersicherung", 0, 1, 1200, true},
      {"inaktiveVersicherung", 0, 0, 1200, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ErgebnisPruefstand s;
    s.fall.zustand.fall.SonstigeBeAbzuege = Currency::fromRaw(fall.sonstigeCent * 100);
    s.fall.bausteine.ALVAktiv = fall.alvAktiv;
    s.fall.bausteine.ALVANAnteil = Currency::fromRaw(fall.alvCent * 100);
    ErgebnisForm& f = s.laden();
    EXPECT_EQ(f.Label1[17].visible(), fall.sichtbar);
    EXPECT_EQ(f.Label2[17].visible(), fall.sichtbar);
    EXPECT_EQ(f.Label5[17].visible(), fall.sichtbar);
  }
}

// The not-supported frame covers the table at or below the limits: for status 0 the 603,00
// mini-job limit is included but 603,01 is not, for status 2 the limit is 325,00, and status 1
// never gets the frame.
TEST(ErgebnisFormLaden, NichtVorgesehenerFallDecktTabelleAb) {
  struct Fall {
    const char* name;
    int status;
    long long svBruttoCent;
    bool rahmen;
  };
  const Fall faelle[] = {
      {"minijobGrenze", 0, 60300, true},
      {"einCentDarueber", 0, 60301, false},
      {"gesellschafter", 1, 30000, false},
      {"azubi325", 2, 32500, true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ErgebnisPruefstand s;
    s.fall.zustand.fall.Beschaeftigtenstatus[0] = fall.status;
    s.fall.uebergabe.ErgebnisNachher[8] = Zeile(fall.svBruttoCent);
    ErgebnisForm& f = s.laden();
    EXPECT_EQ(f.Gehtnichtframe.visible(), fall.rahmen);
    // The frame also hides the print and view buttons, and Label17 holds the message only while
    // the frame is shown.
    EXPECT_EQ(f.Command1[2].visible(), !fall.rahmen);  // print
    EXPECT_EQ(f.Command1[3].visible(), !fall.rahmen);  // view switch
    EXPECT_EQ(f.Label17.caption().empty(), !fall.rahmen);
  }
}

// With FensterGross at -1 the frame width of 10400 is scaled by 1.25 to 13000 during loading.
TEST(ErgebnisFormLaden, AktivierungPasstRahmenDemFensterAn) {
  ErgebnisPruefstand s;
  s.fall.zustand.einstellungen.FensterGross = -1;  // enlarged on the 1080-pixel fake screen
  s.fall.uebergabe.ErgebnisNachher[8] = Zeile(50000);
  ErgebnisForm& f = s.laden();
  EXPECT_EQ(f.GehtnichtBreite, 13000);  // 10400 enlarged with the window
  const std::string meldung = f.Label17.caption();
  s.fall.zustand.programm.FensterDateiText = "[Fall.kvr]";
  // Form_Activate picks up the current file text for the caption and sizes the frame again from
  // the fractions below, cut to int. The message text stays unchanged.
  f.Form_Activate();
  EXPECT_EQ(f.Form.caption(), "ZQ Merovant - Ergebnis [Fall.kvr]");
  EXPECT_EQ(f.GehtnichtBreite, static_cast<int>(10.4 / 10.6 * 13275));  // about 98 % of the width
  EXPECT_EQ(f.GehtnichtHoehe, static_cast<int>(8 / 11.5 * 14400));     // about 70 % of the height
  EXPECT_EQ(f.Label17.caption(), meldung);
}

// Chart mode, style and copy format from the settings file; only the first
// character of a value counts.
TEST(ErgebnisFormLaden, DiagrammEinstellungen) {
  // Each case writes Grafik and Grafiktyp under VVL, or writes no file at all when grafik is null,
  // and then checks the chart mode, whether the chart is visible, the two headings and the style.
  struct Fall {
    const char* name;
    const char* grafik;
    const char* typ;
    int modus;
    bool diagramm;
    const char* kopf;
    const char* zeile2;
    int grafikTyp;
  };
  // No file means mode 1 and style 3, "12" reads as 1, mode 0 hides the chart and disables
  // Command1[6], and "x" falls back to the defaults.
  const Fall faelle[] = {
      {"vorgabe", nullptr, nullptr, 1, true, "neue", "Abrechnung", 3},
      {"zweiStellen", "12", "5", 1, true, "neue", "Abrechnung", 5},
      {"effekt", "2", "0", 2, true, "neue", "Abrechnung", 0},
      {"aus", "0", "1", 0, false, "AN-Anteil als", "Nettoverzicht", 1},
      // A mode outside 0..2 selects nothing: the design heading stays.
      {"unbekannt", "7", "9", 7, false, "zukünftige", "Nettoverzicht", 3},
      {"keineZahl", "x", "x", 1, true, "neue", "Abrechnung", 3},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // A fresh folder per case keeps the settings of one case out of the next.
    mv::testing::TempFolder ordner;
    const auto ini = ordner / "brevanto.ini";
    if (fall.grafik != nullptr) {
      ASSERT_TRUE(writeIniString(ini, "VVL", "Grafik", fall.grafik));
      ASSERT_TRUE(writeIniString(ini, "VVL", "Grafiktyp", fall.typ));
    }
    ErgebnisPruefstand s;
    s.fall.zustand.programm.IniPfad = ini.string();
    ErgebnisForm& f = s.laden();
    EXPECT_EQ(s.werte.ErgebnisAnsicht, fall.modus);
    EXPECT_EQ(f.RMChartX1.visible(), fall.diagramm);
    EXPECT_EQ(f.NettoKopfLbl.caption(), fall.kopf);
    EXPECT_EQ(f.Label7.caption(), fall.zeile2);
    EXPECT_EQ(s.werte.GrafikTyp, fall.grafikTyp);
    EXPECT_EQ(f.Command1[6].enabled(), fall.modus != 0);
    EXPECT_EQ(f.FuellerGF.visible(), fall.modus != 0);
  }
}

// Mode 1 draws the net pay before as the first series (2614.28) and the payout after as the second
// (2640.85), before the modules are taken off.
TEST(ErgebnisFormLaden, ModusEinsZeichnetDieAuszahlungen) {
  ErgebnisPruefstand s;
  ErgebnisForm& f = s.laden();
  ASSERT_TRUE(f.Diagramm().has_value());
  EXPECT_EQ(f.Diagramm()->legende[0], "AN-Netto alt");
  EXPECT_DOUBLE_EQ(f.Diagramm()->serien[0].werte[0], 2614.28);
  EXPECT_DOUBLE_EQ(f.Diagramm()->serien[1].werte[1], 2640.85);
  // Style 3 from the settings becomes bar type 5 in the chart data.
  EXPECT_EQ(f.Diagramm()->balkenTyp, 5);  // the default style 3
}

TEST(ErgebnisFormLaden, GroesseUndOrt) {
  struct Fall {
    const char* name;
    int fensterGross;
    int schirmHoehePx;
    int top;
    double skalierung;
  };
  const Fall faelle[] = {
      {"normal", 0, 1080, -1, 1.0},
      {"vergroessert", -1, 1080, -1, 1.25},
      // 768 pixels of 15 twips are 11520 twips: 1.25 times the window does not fit.
      {"passtNicht", -1, 768, -1, 1.0},
      {"gemerkterOrt", 0, 1080, 500, 1.0},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ErgebnisPruefstand s;
    s.ports.screen.info.heightPx = fall.schirmHoehePx;
    s.fall.zustand.einstellungen.FensterGross = fall.fensterGross;
    s.fall.zustand.programm.ErgebnisFensterTop = fall.top;
    s.werte.ErgebnisFensterLeft = 700;
    ErgebnisForm& f = s.laden();
    EXPECT_DOUBLE_EQ(f.Skalierung, fall.skalierung);
    EXPECT_EQ(f.Width, static_cast<int>(kFensterBreite * fall.skalierung));
    // A top of -1 means no stored place, so the window is centred, e.g. Left = (28800 - Width) /
    // 2. A stored top uses that top together with the stored left of 700.
    if (fall.top == -1) {
      EXPECT_EQ(f.Left, (1920 * 15 - f.Width) / 2);
      EXPECT_EQ(f.Top, (fall.schirmHoehePx * 15 - f.Height) / 2);
    } else {
      EXPECT_EQ(f.Top, 500);
      EXPECT_EQ(f.Left, 700);
    }
    EXPECT_TRUE(f.Form.visible());
  }
}

// Form_Unload saves the place last given to Verschoben, storing the top in the program state and
// the left in the values, and then asks navigation to unload the engine.
TEST(ErgebnisFormLeben, EntladenMerktDenOrt) {
  ErgebnisPruefstand s;
  ErgebnisForm& f = s.laden();
  f.Verschoben(1000, 2000);
  f.Form_Unload();
  EXPECT_EQ(s.fall.zustand.programm.ErgebnisFensterTop, 2000);
  EXPECT_EQ(s.werte.ErgebnisFensterLeft, 1000);
  EXPECT_EQ(s.navigation.aufrufe, (std::vector<std::string>{"engineEntladen"}));
}

// Closing asks only when the user initiates it. A program-initiated query passes without a dialog;
// a user close shows "Achtung!" with No as the default. No keeps the window and calls nothing,
// while Yes ends the program.
TEST(ErgebnisFormLeben, SchliessenFragtNurDenBenutzer) {
  {
    ErgebnisPruefstand s;
    ErgebnisForm& f = s.laden();
    EXPECT_TRUE(f.Form_QueryUnload(false));
    EXPECT_TRUE(s.ports.dialogs.messages.empty());
  }
  {
    ErgebnisPruefstand s;
    ErgebnisForm& f = s.laden();
    s.ports.dialogs.answers = {MessageAnswer::No};
    EXPECT_FALSE(f.Form_QueryUnload(true));
    ASSERT_EQ(s.ports.dialogs.messages.size(), 1u);
    EXPECT_EQ(s.ports.dialogs.messages[0].title, "Achtung!");
    EXPECT_EQ(s.ports.dialogs.messages[0].defaultAnswer, MessageAnswer::No);
    EXPECT_TRUE(s.navigation.aufrufe.empty());
  }
  {
    ErgebnisPruefstand s;
    ErgebnisForm& f = s.laden();
    s.ports.dialogs.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(f.Form_QueryUnload(true));
    EXPECT_EQ(s.navigation.aufrufe, (std::vector<std::string>{"programmBeenden"}));
  }
}

// The colour depends on the view. In the employee view a negative gain is red. In the employer
// view the row holds a cost change, so a rise of 0,01 is red and a drop is green. An empty caption
// is turned into "0".
TEST(ErgebnisFormLeben, NettoPlusFarbe) {
  struct Fall {
    const char* name;
    bool arbeitgeberSicht;
    const char* text;
    bool rot;
  };
  const Fall faelle[] = {
      {"gewinnNull", false, "0,00  €", false},
      {"verlustEinCent", false, "-0,01  €", true},
      {"leerWirdNull", false, "", false},
      {"kostenGleich", true, "0,00  €", false},
      {"kostenSteigen", true, "0,01  €", true},
      {"kostenSinken", true, "-35,26  €", false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ErgebnisPruefstand s;
    ErgebnisForm& f = s.laden();
    // The view must be switched before the caption is set, because setting the caption recolours
    // the label using the current view.
    if (fall.arbeitgeberSicht) f.Command1[3].click();
    f.Label5[28].setCaption(fall.text);
    EXPECT_EQ(f.Label5[28].foreColour(), fall.rot ? kRot : kGruen);
    EXPECT_EQ(f.LabelVerz.foreColour(), fall.rot ? kDunkelrot : kGruen);
    if (std::string(fall.text).empty()) {
      EXPECT_EQ(f.Label5[28].caption(), "0");
    }
  }
}

// Hovering a label shows its hint in lblStatus. In the employer view the hint for row 17 names
// Berufsgen. only while BGzeigen is 1; that flag changes after loading, so the text is built at
// hover time. Moving over the form clears the hint.
TEST(ErgebnisFormLeben, Hinweise) {
  ErgebnisPruefstand s;
  s.fall.zustand.einstellungen.BGzeigen = 1;
  ErgebnisForm& f = s.laden();
  f.Label5[0].mouseMove();
  EXPECT_EQ(f.lblStatus.caption(), "Bisheriges Brutto abzüglich Barlohnverzicht und zuzüglich Lohnerhöhung");
  f.Label1[17].mouseMove();  // employee view: no hint
  EXPECT_EQ(f.lblStatus.caption(), "");
  f.Command1[5].mouseMove();
  EXPECT_EQ(f.lblStatus.caption(), "Tabelle wird als Text kopiert z.B. zum Einfügen in anderen Anwendungen.");
  f.Command1[3].click();
  f.Label2[17].mouseMove();
  EXPECT_EQ(f.lblStatus.caption(),
            "sonstige AG-Kosten: Pauschalst., Zusatzvers., Bausteinkosten-Honorar, Essensscheckkosten, Berufsgen., "
            "Wertkonto");
  s.fall.zustand.einstellungen.BGzeigen = 0;
  f.Label5[17].mouseMove();
  EXPECT_EQ(f.lblStatus.caption(),
            "sonstige AG-Kosten: Pauschalst., Zusatzvers., Bausteinkosten-Honorar, Essensscheckkosten, Wertkonto");
  f.Form_MouseMove();
  EXPECT_EQ(f.lblStatus.caption(), "");
}

// A half-typed date is not stored but still marks the data as changed. Every text, complete or
// not, is passed on to navigation with a geburtsdatum: prefix.
TEST(ErgebnisFormLeben, Geburtsdatum) {
  ErgebnisPruefstand s;
  s.fall.zustand.fall.KundeGeburtsdatum.clear();
  ErgebnisForm& f = s.laden();
  f.Geburtsdatum.setText("14.05.19  ");  // typed halfway in the box's mask
  EXPECT_EQ(s.fall.zustand.fall.KundeGeburtsdatum, "");
  EXPECT_EQ(s.fall.zustand.programm.DatenGeaendert, 1);
  f.Geburtsdatum.setText("14.05.1980");
  EXPECT_EQ(s.fall.zustand.fall.KundeGeburtsdatum, "14.05.1980");
  EXPECT_EQ(s.navigation.aufrufe,
            (std::vector<std::string>{"geburtsdatum:14.05.19  ", "geburtsdatum:14.05.1980"}));
}

// Ticking the box updates the settings and writes "1" under Check/AlteForm in the settings file at
// once.
TEST(ErgebnisFormLeben, AltesFormularWirdGespeichert) {
  mv::testing::TempFolder ordner;
  ErgebnisPruefstand s;
  s.fall.zustand.programm.IniPfad = (ordner / "brevanto.ini").string();
  ErgebnisForm& f = s.laden();
  EXPECT_EQ(f.AltFormChk.value(), 0);
  f.AltFormChk.setValue(1);
  EXPECT_EQ(s.fall.zustand.einstellungen.AltesFormular, 1);
  EXPECT_EQ(readIniString(ordner / "brevanto.ini", "Check", "AlteForm", "", BufferSize{10}), "1");
}

}  // namespace
}  // namespace mv::results
