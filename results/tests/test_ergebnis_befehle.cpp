// Commands of the results window: view switch, print dispatch, copies,
// saving, menus and the chart options.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/profile_file.h"
#include "platform/tests/temp_folder.h"
#include "results/ergebnis_tabelle_text.h"
#include "results/tests/ergebnis_beispiel.h"

namespace mv::results {
namespace {

using testing::ErgebnisPruefstand;
using testing::Euro;
using testing::Zeile;

// A snapshot of the table: captions and visibilities in the same order, so two snapshots compare
// element by element.
struct Abbild {
  std::vector<std::string> texte;
  std::vector<bool> sichtbar;
  friend bool operator==(const Abbild&, const Abbild&) = default;
};

// Pushes three entries per row (Label1, Label2, Label5) and then the three single labels, so row
// r's caption sits at texte[r * 3]; for row 17 that is index 51.
Abbild TabellenAbbild(const ErgebnisForm& f) {
  Abbild a;
  for (int i = 0; i < kZeilenAnzahl; ++i) {
    const auto k = static_cast<std::size_t>(i);
    for (const Label* l : {&f.Label1[k], &f.Label2[k], &f.Label5[k]}) {
      a.texte.push_back(l->caption());
      a.sichtbar.push_back(l->visible());
    }
  }
  for (const Label* l : {&f.LabelVerz, &f.Label20, &f.SichtText}) {
    a.texte.push_back(l->caption());
    a.sichtbar.push_back(l->visible());
  }
  return a;
}

// Switching to the employer view replaces rows 9 to 19 with the example's AGSicht amounts, and the
// result row becomes the change in personnel costs.
TEST(ErgebnisAnsicht, WechselZurArbeitgebersicht) {
  ErgebnisPruefstand s;
  ErgebnisForm& f = s.laden();
  f.Command1[3].click();
  EXPECT_FALSE(f.arbeitnehmerSicht());
  EXPECT_EQ(f.AnsichtTag(), "0");
  EXPECT_EQ(f.Command1[3].caption(), "&AN-Sicht");
  EXPECT_EQ(f.SichtText.caption(), "AG-Sicht");
  EXPECT_EQ(f.SichtText.foreColour(), kDunkelrot);
  struct Zeile {
    int zeile;
    const char* beschriftung;
    std::string vorher;
    std::string nachher;
  };
  // Row 17 shows 13,19 after the change because agNachher[8] of the example is 1319 cents.
  const Zeile zeilen[] = {
      {9, "Lohnsteuer:", Euro(0), Euro(0)},  // the employer pays no wage tax: zero amounts
      {13, "Krankenversicherung:", Euro(35000), Euro(32375)},
      {17, "Sonstige AG-Kosten:", Euro(0), Euro(1319)},
      {18, "AG-Zuschuss best. BAV:", Euro(0), Euro(0)},
      {19, "Personalkosten:", Euro(484600), Euro(481074)},
      {0, "Basisentgelt:", Euro(400000), Euro(380000)},  // rows above 9 keep the employee texts
  };
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(z.zeile);
    const auto i = static_cast<std::size_t>(z.zeile);
    EXPECT_EQ(f.Label1[i].caption(), z.beschriftung);
    EXPECT_TRUE(f.Label1[i].visible());
    EXPECT_EQ(f.Label2[i].caption(), z.vorher);
    EXPECT_EQ(f.Label5[i].caption(), z.nachher);
  }
  EXPECT_EQ(f.LabelVerz.caption(), "Personalkostenauswirkung:");
  // 481.074 minus 484.600 cents is -3.526 cents, that is -35,26; the model stores the same change
  // as raw -352600.
  EXPECT_EQ(f.Label5[28].caption(), Euro(-3526));
  EXPECT_EQ(s.werte.PersonalkostenAenderung, Currency::fromRaw(-352600));
  EXPECT_EQ(f.Label5[28].foreColour(), kGruen);  // personnel costs fall
  EXPECT_FALSE(f.Label5[29].visible());
  EXPECT_FALSE(f.Label20.visible());
  EXPECT_EQ(f.Label5[27].caption(), "");
  // Chart mode 1: the make-up of the personnel costs replaces the payouts.
  ASSERT_TRUE(f.Diagramm());
  EXPECT_EQ(f.Diagramm()->legende[0], "GesBrutto");
  EXPECT_DOUBLE_EQ(f.Diagramm()->serien[0].werte[1], 3815);
}

// The example gets a row 17 amount of -20,00 in both columns, so that row is visible in the
// employee view too and takes part in the comparison.
TEST(ErgebnisAnsicht, ZurueckStelltDieTexteWiederHer) {
  ErgebnisPruefstand s;
  s.fall.zustand.fall.SonstigeBeAbzuege = Currency::fromWhole(-20);  // row 17 shown in both views
  s.fall.uebergabe.ErgebnisVorher[17] = Zeile(-2000);
  s.fall.uebergabe.ErgebnisNachher[17] = Zeile(-2000);
  ErgebnisForm& f = s.laden();
  const Abbild vorher = TabellenAbbild(f);
  f.Command1[3].click();
  f.Command1[3].click();
  Abbild danach = TabellenAbbild(f);
  // The caption of row 17 comes back without its period.
  EXPECT_EQ(f.Label1[17].caption(), "sonst Be-, Abzüge:");
  // The restored caption lacks the period of the loaded one; the snapshot is patched at that
  // index, so the rest of the table must match exactly.
  danach.texte[17 * 3] = "sonst. Be-, Abzüge:";
  EXPECT_EQ(danach, vorher);
  EXPECT_TRUE(f.arbeitnehmerSicht());
  EXPECT_EQ(f.Diagramm()->legende[0], "AN-Netto alt");
}

// Without other additions or deductions, row 17 is hidden on load, shown by the employer view, and
// hidden again on return.
TEST(ErgebnisAnsicht, Zeile17ZurueckNachDerRegelDesLadens) {
  ErgebnisPruefstand s;
  ErgebnisForm& f = s.laden();
  EXPECT_FALSE(f.Label1[17].visible());
  f.Command1[3].click();
  EXPECT_TRUE(f.Label1[17].visible());
  f.Command1[3].click();
  EXPECT_FALSE(f.Label1[17].visible());
}

// Chart mode 2 from the settings file shows the net effect; unlike mode 1, the employer view does
// not replace it with the personnel-cost chart.
TEST(ErgebnisAnsicht, EffektdiagrammBleibtInBeidenSichten) {
  mv::testing::TempFolder ordner;
  ASSERT_TRUE(writeIniString(ordner / "brevanto.ini", "VVL", "Grafik", "2"));
  ErgebnisPruefstand s;
  s.fall.zustand.programm.IniPfad = (ordner / "brevanto.ini").string();
  ErgebnisForm& f = s.laden();
  EXPECT_EQ(f.Diagramm()->legende[0], "AN-Effekt");
  f.Command1[3].click();
  EXPECT_EQ(f.Diagramm()->legende[0], "AN-Effekt");
  f.Command1[3].click();
  EXPECT_EQ(f.Diagramm()->legende[0], "AN-Effekt");
}

// Mode 0 loads without a chart; after a round trip a chart model exists, but the chart control
// stays hidden.
TEST(ErgebnisAnsicht, OhneDiagrammWirdNurVerdecktGezeichnet) {
  mv::testing::TempFolder ordner;
  ASSERT_TRUE(writeIniString(ordner / "brevanto.ini", "VVL", "Grafik", "0"));
  ErgebnisPruefstand s;
  s.fall.zustand.programm.IniPfad = (ordner / "brevanto.ini").string();
  ErgebnisForm& f = s.laden();
  EXPECT_FALSE(f.Diagramm());
  f.Command1[3].click();
  f.Command1[3].click();
  ASSERT_TRUE(f.Diagramm());
  EXPECT_EQ(f.Diagramm()->legende[0], "AN-Effekt");
  EXPECT_FALSE(f.RMChartX1.visible());
}

// The naming and form settings are changed after the load and still take effect, so each print
// reads them anew.
TEST(ErgebnisDrucken, AuftragJeSicht) {
  ErgebnisPruefstand s;
  ErgebnisForm& f = s.laden();
  f.Command1[2].click();
  s.fall.zustand.einstellungen.DateiNameDatum = 1;
  f.Command1[3].click();
  f.Command1[2].click();
  s.fall.zustand.einstellungen.AltesFormular = 1;
  f.Command1[2].click();
  ASSERT_EQ(s.drucker.aufrufe.size(), 3u);
  EXPECT_EQ(s.drucker.aufrufe[0].auftrag.formular, Ergebnisformular::Arbeitnehmer);
  // With DateiNameDatum 0 the job name is the surname and the birth date; with 1 it becomes the
  // surname, the first name, G for the employer view and the save date.
  EXPECT_EQ(s.drucker.aufrufe[0].auftrag.name, "Mustermann_14_05_1980");
  EXPECT_TRUE(s.drucker.aufrufe[0].arbeitnehmerSicht);
  EXPECT_EQ(s.drucker.aufrufe[1].auftrag.formular, Ergebnisformular::Arbeitgeber);
  EXPECT_EQ(s.drucker.aufrufe[1].auftrag.name, "Mustermann_Max_G_260310");
  // AltesFormular 1 picks the personnel-cost form, here in the employer view.
  EXPECT_EQ(s.drucker.aufrufe[2].auftrag.formular, Ergebnisformular::Personalkosten);
  // The chart picture is drawn for the print; the user's clipboard is not touched.
  EXPECT_EQ(s.drucker.aufrufe[2].auftrag.diagrammbild, s.bild.png);
  EXPECT_TRUE(s.ports.clipboard.operations.empty());
  EXPECT_TRUE(s.ports.dialogs.messages.empty());
}

// The firm edition has no older form: the box's choice is cleared and the
// statement of the view prints.
TEST(ErgebnisDrucken, FirmenausgabeDrucktNieDasAlteFormular) {
  // The reset is written to the shared settings, so it outlasts this print.
  ErgebnisPruefstand s;
  s.fall.zustand.programm.Edition = 3;
  s.fall.zustand.einstellungen.AltesFormular = 1;
  ErgebnisForm& f = s.laden();
  f.Command1[2].click();
  ASSERT_EQ(s.drucker.aufrufe.size(), 1u);
  EXPECT_EQ(s.drucker.aufrufe[0].auftrag.formular, Ergebnisformular::Arbeitnehmer);
  EXPECT_EQ(s.fall.zustand.einstellungen.AltesFormular, 0);
}

// This year code with month 12 asks before printing, and the answer is queued before the click.
// Only Yes prints, and only then is the chart picture rendered.
TEST(ErgebnisDrucken, Dezember2015) {
  for (MessageAnswer antwort : {MessageAnswer::No, MessageAnswer::Yes}) {
    ErgebnisPruefstand s;
    s.fall.zustand.regeln.Jahrescode = 115;
    s.fall.zustand.regeln.RechenMonat = 12;
    ErgebnisForm& f = s.laden();
    s.ports.dialogs.answers = {antwort};
    f.Command1[2].click();
    ASSERT_EQ(s.ports.dialogs.messages.size(), 1u);
    EXPECT_EQ(s.ports.dialogs.messages[0].title, "Achtung!");
    EXPECT_EQ(s.ports.dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_NE(s.ports.dialogs.messages[0].text.find("Soll trotzdem gedruckt werden?"), std::string::npos);
    const bool gedruckt = antwort == MessageAnswer::Yes;
    EXPECT_EQ(s.drucker.aufrufe.size(), gedruckt ? 1u : 0u);
    EXPECT_EQ(s.bild.bilder, gedruckt ? 1 : 0);
  }
}

// Without a chart no picture is rendered and the job's picture stays empty, but the print still
// goes ahead.
TEST(ErgebnisDrucken, OhneDiagrammBleibtDasBild) {
  mv::testing::TempFolder ordner;
  ASSERT_TRUE(writeIniString(ordner / "brevanto.ini", "VVL", "Grafik", "0"));
  ErgebnisPruefstand s;
  s.fall.zustand.programm.IniPfad = (ordner / "brevanto.ini").string();
  ErgebnisForm& f = s.laden();
  f.Command1[2].click();
  EXPECT_EQ(s.bild.bilder, 0);
  ASSERT_EQ(s.drucker.aufrufe.size(), 1u);
  EXPECT_TRUE(s.drucker.aufrufe[0].auftrag.diagrammbild.empty());
}

// A failed print shows the printer's text in a box titled with the job name.
TEST(ErgebnisDrucken, FehlerWerdenGemeldet) {
  {
    ErgebnisPruefstand s;
    ErgebnisForm& f = s.laden();
    s.drucker.antwort = {false, "Druckerfehler Nr. 482"};
    f.Command1[2].click();
    ASSERT_EQ(s.ports.dialogs.messages.size(), 1u);
    EXPECT_EQ(s.ports.dialogs.messages[0].text, "Druckerfehler Nr. 482");
    EXPECT_EQ(s.ports.dialogs.messages[0].title, "Mustermann_14_05_1980");
  }
  {
    // A statement that fails unexpectedly is reported too, never swallowed.
    struct WerfenderDrucker : ErgebnisDrucker {
      Ergebnis drucken(const Druckvorlage&, const Druckauftrag&) override { throw std::runtime_error("weg"); }
    } werfend;
    ErgebnisPruefstand s;
    ErgebnisForm f(s.fall.zustand, s.fall.bausteine, s.werte, s.ports.ports(),
                   ErgebnisDienste{s.speichern, werfend, s.navigation});
    f.Form_Load(s.fall.uebergabe);
    f.Command1[2].click();
    ASSERT_EQ(s.ports.dialogs.messages.size(), 1u);
    EXPECT_EQ(s.ports.dialogs.messages[0].text, kKopierFehler);
  }
}

// A clipboard held by another program: it takes nothing.
class BelegteZwischenablage : public FakeClipboard {
 public:
  // Records the refusal without calling the base, so no text is stored.
  void setText(const std::string&) override { operations.push_back("text (abgewiesen)"); }
};

TEST(ErgebnisKopieren, TabelleAufDieZwischenablage) {
  ErgebnisPruefstand s;
  ErgebnisForm& f = s.laden();
  // Copying the table clears the clipboard and then writes the same text that ErgebnisTabellenText
  // builds.
  f.Command1[5].click();
  EXPECT_EQ(s.ports.clipboard.currentText, ErgebnisTabellenText(f));
  EXPECT_EQ(s.ports.clipboard.operations, (std::vector<std::string>{"clear", "text"}));
  EXPECT_TRUE(s.ports.dialogs.messages.empty());

  BelegteZwischenablage belegt;
  ErgebnisPruefstand t(&belegt);
  ErgebnisForm& g = t.laden();
  g.Command1[5].click();
  ASSERT_EQ(t.ports.dialogs.messages.size(), 1u);
  EXPECT_EQ(t.ports.dialogs.messages[0].text,
            "Bedauerlicherweise ist ein Druck oder eine Kopie nicht möglich!\rBitte noch einmal versuchen!");
  // The last operation is a clear, so the form clears the clipboard again after the refused write.
  EXPECT_EQ(belegt.operations.back(), "clear");
}

// An empty settings file means format 0. Choosing format 1 ticks only that entry and stores it as
// Grafikformat, and the next copy uses it.
TEST(ErgebnisKopieren, DiagrammImGewaehltenFormat) {
  mv::testing::TempFolder ordner;
  ErgebnisPruefstand s;
  s.fall.zustand.programm.IniPfad = (ordner / "brevanto.ini").string();
  ErgebnisForm& f = s.laden();
  EXPECT_TRUE(f.mnuBMP[0].checked());
  f.Command1[6].click();
  f.mnuBMP[1].click();
  EXPECT_TRUE(f.mnuBMP[1].checked());
  EXPECT_FALSE(f.mnuBMP[0].checked());
  EXPECT_EQ(readIniString(ordner / "brevanto.ini", "VVL", "Grafikformat", "", BufferSize{5}), "1");
  f.Command1[6].click();
  EXPECT_EQ(s.bild.kopien, (std::vector<int>{0, 1}));
  EXPECT_TRUE(s.ports.dialogs.messages.empty());

  // When the picture is refused, the text clipboard is only cleared and the copy error is shown.
  s.bild.nimmtAn = false;
  f.Command1[6].click();
  ASSERT_EQ(s.ports.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.ports.dialogs.messages[0].text, kKopierFehler);
  EXPECT_EQ(s.ports.clipboard.operations, (std::vector<std::string>{"clear"}));
}

// Back shows the start window, hides this one and unloads in that order. Ending asks first, and
// the queued No leaves everything as it was.
TEST(ErgebnisBefehle, ZurueckBeendenUndVWL) {
  {
    ErgebnisPruefstand s;
    s.laden().Command1[0].click();
    EXPECT_EQ(s.navigation.aufrufe, (std::vector<std::string>{"cafeZeigen", "ergebnisVerbergen",
                                                              "ausgleichEntladen", "ergebnisEntladen"}));
  }
  {
    ErgebnisPruefstand s;
    ErgebnisForm& f = s.laden();
    s.ports.dialogs.answers = {MessageAnswer::No, MessageAnswer::Yes};
    f.Command1[1].click();
    EXPECT_TRUE(s.navigation.aufrufe.empty());
    f.Command1[1].click();
    EXPECT_EQ(s.navigation.aufrufe, (std::vector<std::string>{"programmBeenden"}));
  }
  {
    // "&VWL-Kosten" is enabled with a VWL amount but neither hides the window nor shows anything.
    ErgebnisPruefstand s;
    // 40,00 of VWL enables the button, yet the click changes no window.
    s.fall.zustand.fall.VWLGesamtEingabe = Currency::fromWhole(40);
    ErgebnisForm& f = s.laden();
    EXPECT_TRUE(f.Command1[4].enabled());
    f.Command1[4].click();
    EXPECT_TRUE(s.navigation.aufrufe.empty());
    EXPECT_TRUE(f.Form.visible());
  }
}

// The caption takes its file part from the shared text: a cancel keeps [neu], and a save through
// the fake writes [Mustermann.kvr]. Save and save-as differ only in the flag and the dialog title.
TEST(ErgebnisBefehle, Speichern) {
  ErgebnisPruefstand s;
  ErgebnisForm& f = s.laden();
  s.speichern.antwort = {false, {}};  // cancelled
  f.mnuSpeichern[0].click();
  EXPECT_EQ(f.Form.caption(), "ZQ Merovant - Ergebnis [neu]");
  s.speichern.antwort = {true, {}};
  f.mnuSpeichern[1].click();
  EXPECT_EQ(f.Form.caption(), "ZQ Merovant - Ergebnis [Mustermann.kvr]");
  ASSERT_EQ(s.speichern.aufrufe.size(), 2u);
  EXPECT_FALSE(s.speichern.aufrufe[0].unter);
  EXPECT_EQ(s.speichern.aufrufe[0].dialogTitel, "Merovant-Profil speichern");
  EXPECT_TRUE(s.speichern.aufrufe[1].unter);
  EXPECT_EQ(s.speichern.aufrufe[1].dialogTitel, "Merovant-Profil speichern unter");
  EXPECT_TRUE(s.ports.dialogs.messages.empty());

  // A failed save that carries a message shows that message.
  s.speichern.antwort = {false, "Die Datei kann nicht geschrieben werden."};
  f.mnuSpeichern[0].click();
  ASSERT_EQ(s.ports.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.ports.dialogs.messages[0].text, "Die Datei kann nicht geschrieben werden.");
}

TEST(ErgebnisBefehle, MenuesUndRechner) {
  ErgebnisPruefstand s;
  ErgebnisForm& f = s.laden();
  f.mnuDrW.click();
  // The printer choice records 3 as the window to return to before it is shown.
  EXPECT_EQ(s.fall.zustand.programm.RueckkehrFenster, 3);
  f.mnuEnde.click();
  f.Rech.click();
  EXPECT_EQ(s.navigation.aufrufe,
            (std::vector<std::string>{"druckerwahlZeigen", "cafeZeigen", "ergebnisEntladen", "taschenrechnerZeigen"}));

  // Windowsrechner 1 starts an external calculator through the launcher instead of the built-in
  // one; when the launcher reports it missing, one message is shown.
  s.fall.zustand.einstellungen.Windowsrechner = 1;
  f.Rech.click();
  ASSERT_EQ(s.ports.launcher.calls.size(), 1u);
  EXPECT_EQ(s.ports.launcher.calls[0].path, "gnome-calculator");
  EXPECT_TRUE(s.ports.dialogs.messages.empty());
  s.ports.launcher.missing = {"gnome-calculator"};
  f.Rech.click();
  EXPECT_EQ(s.ports.dialogs.messages.size(), 1u);
}

TEST(ErgebnisBefehle, SozialversicherungsAuswirkung) {
  ErgebnisPruefstand s;
  // Without a birth date the effects do not open: a message appears and the field to enter the
  // date is shown.
  s.fall.zustand.fall.KundeGeburtsdatum.clear();
  ErgebnisForm& f = s.laden();
  f.Command2.click();
  ASSERT_EQ(s.ports.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.ports.dialogs.messages[0].text, "Kein Geburtsdatum angegeben!");
  EXPECT_TRUE(f.GeburtstagLbl.visible());
  EXPECT_TRUE(f.Geburtsdatum.visible());
  EXPECT_TRUE(s.navigation.aufrufe.empty());

  f.Geburtsdatum.setText("14.05.1980");
  f.Command2.click();
  EXPECT_FALSE(f.Geburtsdatum.visible());
  // Before the effects open, the example's personnel-cost change (-35,26) is computed, even in the
  // employee view.
  EXPECT_EQ(s.werte.PersonalkostenAenderung, Currency::fromRaw(-352600));
  EXPECT_EQ(s.navigation.aufrufe.back(), "sozialAuswirkungOeffnen");

  // A date the effects cannot read ("99.99.9999" fits the mask): as none.
  s.navigation.geburtsdatumGueltig = false;
  s.ports.dialogs.messages.clear();
  f.Geburtsdatum.setText("99.99.9999");
  // An unreadable date is treated like none: the same message appears and the field is shown
  // again.
  f.Command2.click();
  ASSERT_EQ(s.ports.dialogs.messages.size(), 1u);
  EXPECT_EQ(s.ports.dialogs.messages[0].text, "Kein Geburtsdatum angegeben!");
  EXPECT_TRUE(f.Geburtsdatum.visible());
  EXPECT_TRUE(f.GeburtstagLbl.visible());
}

TEST(ErgebnisDiagramm, StilMusterUndModus) {
  mv::testing::TempFolder ordner;
  const auto ini = ordner / "brevanto.ini";
  // Style 5 gives bar look 1; the next style wraps to 0 with bar look 6, and the new style is
  // saved as Grafiktyp.
  ASSERT_TRUE(writeIniString(ini, "VVL", "Grafiktyp", "5"));
  ErgebnisPruefstand s;
  s.fall.zustand.programm.IniPfad = ini.string();
  ErgebnisForm& f = s.laden();
  EXPECT_EQ(f.Diagramm()->balkenTyp, 1);
  f.GrafikTypWechseln();  // style 5 wraps to 0, bar look 6
  EXPECT_EQ(s.werte.GrafikTyp, 0);
  EXPECT_EQ(f.Diagramm()->balkenTyp, 6);
  EXPECT_EQ(readIniString(ini, "VVL", "Grafiktyp", "", BufferSize{5}), "0");

  // Turning on fill patterns stores the flag and patterns every series of the current chart.
  f.FuellerGF.setValue(1);
  EXPECT_EQ(s.werte.FuellmusterAn, 1);
  for (const DiagrammSerie& serie : f.Diagramm()->serien) EXPECT_TRUE(serie.muster);

  // Mode 2 swaps in the effect chart and is saved as Grafik; mode 1 brings back the net chart and
  // shows the chart control.
  f.SSOption1.select(2);
  EXPECT_EQ(f.Diagramm()->legende[0], "AN-Effekt");
  EXPECT_EQ(readIniString(ini, "VVL", "Grafik", "", BufferSize{5}), "2");
  f.SSOption1.select(1);
  EXPECT_EQ(f.Diagramm()->legende[0], "AN-Netto alt");
  EXPECT_TRUE(f.RMChartX1.visible());
}

}  // namespace
}  // namespace mv::results
