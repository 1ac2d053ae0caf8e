// The hand-over from the main window to the benefit-module window: the checks
// in their order with their texts, the snapshot, and the move to `cafe`.
#include <gtest/gtest.h>

#include "fall/fall_abbild_bausteine.h"
#include "fallablauf/fenster_zugaenge.h"
#include "mainwindow/tests/start_umgebung.h"
#include "mainwindow/uebergabe.h"
#include "modules/cafe.h"
#include "modules/tests/cafe_umgebung.h"

namespace mv::modules {
namespace {

using mainwindow::testhilfe::Startumgebung;

// Converts a literal through vb::CCur so expected amounts have the same currency type the case
// fields hold.
Currency Euro(double betrag) { return vb::CCur(betrag); }

// A started program whose main window holds a case that passes every check;
// each test then breaks one thing.
struct Uebergabe {
  Startumgebung s;
  fall::BausteinZustand b;
  testhilfe::ProtokollRechner rechner;
  testhilfe::ProtokollUmgebung umgebung;
  // Declared before `cafe`, which keeps a raw pointer to it, and `zugang` refers to `*cafe`;
  // members are destroyed in reverse order, so this order keeps each pointer valid.
  std::unique_ptr<fallablauf::VerdienstHauptfenster> hauptfenster;
  std::unique_ptr<Cafe> cafe;
  std::unique_ptr<fallablauf::CafeBausteinfenster> zugang;

  // Builds a passing case: list index 0 (class 1, see the first test), gross and base pay 3000,
  // and a main-window position of 1500/700 that the benefit window must take over.
  Uebergabe() {
    // Throws so that a failed start aborts the test instead of running checks on a half-built
    // program.
    if (!s.starten()) throw std::runtime_error("start-up failed");
    auto& v = s.v();
    auto& f = s.z.fall;
    v.Combo1.setListIndex(0);
    v.BruVer.setText("3000");
    f.Basisentgelt = Euro(3000);
    v.Left = 1500;
    v.Top = 700;
    hauptfenster = std::make_unique<fallablauf::VerdienstHauptfenster>(v);
    cafe = std::make_unique<Cafe>(s.z, b, s.fakes.ports(), umgebung, rechner, CafeOrte{}, hauptfenster.get());
    zugang = std::make_unique<fallablauf::CafeBausteinfenster>(*cafe);
    // Start-up may leave dialogs behind; clearing them means `meldungen` holds only what the
    // hand-over itself showed.
    s.fakes.dialogs.messages.clear();
  }
  mainwindow::Verdienst& v() { return s.v(); }
  fall::FallZustand& f() { return s.z.fall; }
  // Runs the hand-over with the main window and the benefit-window access; true means it moved on
  // to `cafe`.
  bool druecken() { return mainwindow::AufwendungenEingeben(v(), *zugang); }
  // Keeps only the texts, in the order shown, so a test can compare them with one vector.
  std::vector<std::string> meldungen() const {
    std::vector<std::string> texte;
    for (const auto& m : s.fakes.dialogs.messages) texte.push_back(m.text);
    return texte;
  }
};

TEST(Uebergabe, APassingCaseMovesToTheBenefitWindowAtTheMainWindowsPlace) {
  Uebergabe u;
  // The flat church-tax rate must reach `KirchenfaktorBausteine` through the hand-over.
  u.f().KirchensteuersatzPauschal = 5.5f;
  ASSERT_TRUE(u.druecken());
  EXPECT_TRUE(u.meldungen().empty());
  EXPECT_FALSE(u.v().Form.visible());
  EXPECT_TRUE(u.cafe->Form.visible());
  EXPECT_EQ(u.cafe->Left, 1500);
  EXPECT_EQ(u.cafe->Top, 700);
  EXPECT_EQ(u.cafe->Form.caption(), "ZQ Merovant - Entgeltumwandlung [neu]");
  EXPECT_FLOAT_EQ(u.f().KirchenfaktorBausteine, 5.5f);
  EXPECT_EQ(u.f().FallBasisEntgelt, Euro(3000));
  EXPECT_EQ(u.f().FallSteuerklasse, 1);
  EXPECT_EQ(u.rechner.aufrufe.back(), "BAVSummenbildung") << "the activation recomputes the sums";

  // Back to the main window and over again: no second load, activation again.
  u.cafe->Command1[0].click();
  EXPECT_TRUE(u.v().Form.visible());
  EXPECT_FALSE(u.cafe->Form.visible());
  // Changed between two hand-overs; `Text1` showing "40" proves the second hand-over takes a fresh
  // snapshot.
  u.f().VWLGesamtEingabe = Euro(40);
  ASSERT_TRUE(u.druecken());
  EXPECT_EQ(u.cafe->Text1.text(), "40");
}

// The refusals in their order: each row breaks one more check than it
// fixes, so the first failing check is the one named.
TEST(Uebergabe, RefusalsInOrderWithTheirTexts) {
  // `brechen` spoils the passing case; `meldung` is the single text that must appear.
  struct Fall {
    const char* name;
    void (*brechen)(Uebergabe&);
    const char* meldung;
  };
  const Fall faelle[] = {
      {"existing BAV without route",
       [](Uebergabe& u) {
         // A non-zero existing BAV without a route, plus gross pay 0; the route text wins, so that
         // check comes before the gross-pay check.
         u.v().BAValtges.setText("0,01");
         u.v().BruVer.setText("0");
       },
       "Bitte Durchführungsweg für bestehende BAV angeben!"},
      {"mandatory tariff pay before the tax class",
       [](Uebergabe& u) {
         // Mandatory input on and no tax class: the tariff text wins, so it is checked before the
         // class.
         u.s.z.einstellungen.Eingabezwang = 1;
         u.v().Combo1.setListIndex(-1);
       },
       "Kein Tariflohn bzw. Mindestlohn angegeben!"},
      {"no tax class", [](Uebergabe& u) { u.v().Combo1.setListIndex(-1); }, "Bitte Steuerklasse angeben!"},
      // A class typed as it stands in the list names that entry, yet it is
      // checked as typed.
      {"typed class 6", [](Uebergabe& u) { u.v().Combo1.typeText("6"); }, "Berechnung für Steuerklasse 6 nicht zulässig!"},
      {"typed class 06", [](Uebergabe& u) { u.v().Combo1.typeText("06"); }, "Berechnung für Steuerklasse 6 nicht zulässig!"},
      {"typed class 8", [](Uebergabe& u) { u.v().Combo1.setText("8"); }, "Eine Steuerklasse über 6 gibt es nicht!"},
      {"gross pay 0",
       [](Uebergabe& u) {
         // Gross 0 and a subsidy: the gross-pay text wins over the subsidy check.
         u.v().BruVer.setText("0");
         u.f().BAValtAGZuschuss = Euro(1);
       },
       "Bitte Monatsbrutto angeben!"},
      {"subsidy above the existing BAV",
       [](Uebergabe& u) {
         // Subsidy 100.01 over a total of 100 with no month chosen: the subsidy check comes before
         // the month check.
         u.f().BAValtGesamt = Euro(100);
         u.f().BAValtAGZuschuss = Euro(100.01);
         u.v().Combo3.setListIndex(1);
         u.v().MonatCombo.setListIndex(-1);
       },
       "AG-Zuschuss zur BAV kann nicht größer als Gesamtbetrag sein!"},
      {"no month", [](Uebergabe& u) { u.v().MonatCombo.setListIndex(-1); }, "Bitte wählen Sie den Monat korrekt aus!"},
      {"no year", [](Uebergabe& u) { u.v().JahrCombo.setListIndex(-1); }, "Bitte wählen Sie das Jahr korrekt aus!"},
      {"apprentice at 325",
       [](Uebergabe& u) {
         // Status 2 with 300 base + 25 VWL employer share = 325, at the apprentice limit of the
         // message.
         u.f().Beschaeftigtenstatus[0] = 2;
         u.f().Basisentgelt = Euro(300);
         u.f().VWLAGAnteilEingabe = Euro(25);
       },
       "Das Programm ist bei Auszubildenden für Berechnungen nach der Geringverdienenregelung <= 325 € nicht "
       "vorgesehen!\nUnterhalb dieses Betrages trägt der AG die gesamten SV-Beiträge allein!"},
  };
  for (const auto& fall : faelle) {
    // A fresh fixture per row, so one row's breakage never carries into the next.
    Uebergabe u;
    fall.brechen(u);
    EXPECT_FALSE(u.druecken()) << fall.name;
    EXPECT_EQ(u.meldungen(), std::vector<std::string>{fall.meldung}) << fall.name;
    EXPECT_TRUE(u.v().Form.visible()) << fall.name;
    EXPECT_FALSE(u.cafe->Form.visible()) << fall.name;
    // Asserted before `messages[0]` is read, so an empty list stops the row instead of indexing
    // past the end.
    ASSERT_FALSE(u.s.fakes.dialogs.messages.empty());
    EXPECT_EQ(u.s.fakes.dialogs.messages[0].title, "") << "the application's title";
    EXPECT_EQ(u.s.fakes.dialogs.messages[0].icon, MessageIcon::None);
  }
}

TEST(Uebergabe, MandatoryPersonalFieldsInOrderWithFocus) {
  Uebergabe u;
  // Mandatory input turns on the personal-field checks that follow.
  u.s.z.einstellungen.Eingabezwang = 1;
  auto& f = u.f();
  auto& v = u.v();
  struct Schritt {
    void (*fuellen)(fall::FallZustand&);
    const char* meldung;
    Control* fokus;
  };
  // Each step fills the field the previous step named, so every press names the next field in
  // order and asks for focus on its control.
  const Schritt schritte[] = {
      {[](fall::FallZustand&) {}, "Kein Tariflohn bzw. Mindestlohn angegeben!", &v.TarifWertTxt},
      {[](fall::FallZustand& f) { f.TarifEntgelt = Euro(2500); }, "Kein Geburtsdatum angegeben!", &v.Geburtsdatum},
      {[](fall::FallZustand& f) { f.KundeGeburtsdatum = "01.02.1980"; }, "Kein Eintrittsdatum angegeben!",
       &v.EintrittsDatum},
      {[](fall::FallZustand& f) { f.ANEintritt = "01.01.2020"; }, "Keine Personalnummer angegeben!", &v.PNrTxT},
      {[](fall::FallZustand& f) { f.ANPersNr = "4711"; }, "Kein Unternehmensname angegeben!", &v.Text4},
      {[](fall::FallZustand& f) { f.AGFirma = "Firma"; }, "Kein Arbeitnehmername angegeben!", &v.KundenName},
      {[](fall::FallZustand& f) { f.ANName = "Muster"; }, "Kein Vorname des Arbeitnehmers angegeben!",
       &v.KundenVorname},
  };
  for (const auto& schritt : schritte) {
    schritt.fuellen(f);
    // Cleared per step so that only this press's text is compared.
    u.s.fakes.dialogs.messages.clear();
    EXPECT_FALSE(u.druecken());
    EXPECT_EQ(u.meldungen(), std::vector<std::string>{schritt.meldung});
    EXPECT_EQ(v.Fokuswunsch, schritt.fokus) << schritt.meldung;
  }
  // With the last field filled every check passes.
  f.ANVorname = "Max";
  EXPECT_TRUE(u.druecken());
}

TEST(Uebergabe, TypedClassFiveClearsTheChildAllowancesEvenWhenALaterCheckRefuses) {
  Uebergabe u;
  u.v().Combo2.setListIndex(4);
  u.f().Kinderfreibetraege = 2;
  // "05" is read as class 5; the unchosen month then forces a refusal after the class has been
  // handled.
  u.v().Combo1.setText("05");
  u.v().MonatCombo.setListIndex(-1);
  EXPECT_FALSE(u.druecken());
  // The child allowances are cleared to index 0 and 0.0, and the typed class is stored, even
  // though the hand-over refuses.
  EXPECT_EQ(u.v().Combo2.listIndex(), 0);
  EXPECT_FLOAT_EQ(u.f().Kinderfreibetraege, 0.0f);
  EXPECT_EQ(u.f().SteuerklasseEingabe, 5);
}

// A class typed into the box has no list index; the case holds the typed
// class, and the case file keeps it as the list's index, not as "none".
TEST(Uebergabe, ATypedClassReachesTheCaseAndItsFile) {
  Uebergabe u;
  u.v().Combo1.setText("04");
  // Typed text leaves no list index, so the class must come from the text.
  ASSERT_EQ(u.v().Combo1.listIndex(), -1);
  ASSERT_TRUE(u.druecken()) << u.meldungen().front();
  EXPECT_EQ(u.f().FallSteuerklasse, 4);
  const fall::Berechnungsfall c = fall::GanzerFall(u.s.z, u.b, fall::FallNebenwerte{});
  // The file stores class minus one: class 4 gives index 3.
  EXPECT_EQ(c.FallSteuerklasseIndex, 3);
}

TEST(Uebergabe, ClassSixFromTheListPasses) {
  Uebergabe u;
  // Index 5 is class 6; only a typed 6 is refused, as the refusal rows show.
  u.v().Combo1.setListIndex(5);
  EXPECT_TRUE(u.druecken());
}

TEST(Uebergabe, TextsThatAreNoNumberAreRefusedWithFocus) {
  Uebergabe u;
  // "3,,5" is not a number, so it counts as missing gross pay and focus goes to `BruVer`.
  u.v().BruVer.setText("3,,5");
  EXPECT_FALSE(u.druecken());
  EXPECT_EQ(u.meldungen(), std::vector<std::string>{"Bitte Monatsbrutto angeben!"});
  EXPECT_EQ(u.v().Fokuswunsch, &u.v().BruVer);

  Uebergabe w;
  // An unreadable existing-BAV text is not taken as zero: it still asks for a route.
  w.v().BAValtges.setText("1,,0");
  EXPECT_FALSE(w.druecken());
  EXPECT_EQ(w.meldungen(), std::vector<std::string>{"Bitte Durchführungsweg für bestehende BAV angeben!"});
}

TEST(Uebergabe, ExistingBAVOfZeroNeedsNoRouteAndAnEqualSubsidyPasses) {
  Uebergabe u;
  // Zero existing BAV needs no route, and a subsidy equal to the total passes because only a
  // larger one is refused.
  u.v().BAValtges.setText("0");
  u.f().BAValtGesamt = Euro(100);
  u.f().BAValtAGZuschuss = Euro(100);
  u.f().Basisentgelt = Euro(3000);
  EXPECT_TRUE(u.druecken());
}

TEST(Uebergabe, MiniJobLimitOfTheYear) {
  // 2026: 603 €. The social-insurance gross is base + VWL employer share +
  // existing-BAV subsidy - existing BAV.
  Uebergabe u;
  ASSERT_FLOAT_EQ(u.s.z.regeln.GeringGrenze, 603.0f);
  // 600 + 20 + 13 - 30 = 603, equal to the limit, so it is refused; the text shows 603,00.
  u.f().Basisentgelt = Euro(600);
  u.f().VWLAGAnteilEingabe = Euro(20);
  u.f().BAValtGesamt = Euro(30);
  u.f().BAValtAGZuschuss = Euro(13);
  u.v().Combo3.setListIndex(1);
  EXPECT_FALSE(u.druecken());
  EXPECT_EQ(u.meldungen(),
            std::vector<std::string>{"Das Programm ist für Berechnungen im Niedriglohnbereich nicht vorgesehen!\n"
                                     "Das Sozialversicherungsbrutto muß über der MiniJob-Grenze von 603€ liegen!\n"
                                     "Mit Ihren Einstellungen liegt es bei 603,00  €"});
  EXPECT_EQ(u.f().FallBasisEntgelt, Euro(600)) << "the snapshot is taken before this check";
  // 600 + 20 + 13.01 - 30 = 603.01, one cent above the limit.
  u.f().BAValtAGZuschuss = Euro(13.01);
  u.s.fakes.dialogs.messages.clear();
  EXPECT_TRUE(u.druecken()) << "one cent above the limit passes";

  Uebergabe azubi;
  azubi.f().Beschaeftigtenstatus[0] = 2;
  // 325.01 is above the apprentice limit; it passes though below 603.
  azubi.f().Basisentgelt = Euro(325.01);
  EXPECT_TRUE(azubi.druecken()) << "apprentices are not held to the mini-job limit";
}

TEST(Uebergabe, DecemberTwentyFourShowsTheNoteAndGoesOn) {
  Uebergabe u;
  // The year list starts at 2009, so index 15 is 2024; month index 11 is December.
  u.v().JahrCombo.setListIndex(2024 - 2009);
  u.v().MonatCombo.setListIndex(11);
  ASSERT_EQ(u.s.z.regeln.Jahrescode, 124);
  ASSERT_EQ(u.s.z.regeln.RechenMonat, 12);
  u.s.fakes.dialogs.messages.clear();
  EXPECT_TRUE(u.druecken());
  ASSERT_EQ(u.s.fakes.dialogs.messages.size(), 1u);
  const auto& hinweis = u.s.fakes.dialogs.messages[0];
  EXPECT_EQ(hinweis.title, "Rückwirkende Korrektur des Steuertarifs!");
  EXPECT_EQ(hinweis.icon, MessageIcon::Information);
  // `rfind` from position 0 tests only that the text starts with this sentence.
  EXPECT_EQ(hinweis.text.rfind("Die Berechnungen erfolgen mit dem für 2024 rückwirkend festgesetzen Steuertarif", 0),
            0u);

  Uebergabe november;
  november.v().JahrCombo.setListIndex(2024 - 2009);
  // November of 2024 passes without the note.
  november.v().MonatCombo.setListIndex(10);
  november.s.fakes.dialogs.messages.clear();
  EXPECT_TRUE(november.druecken());
  EXPECT_TRUE(november.s.fakes.dialogs.messages.empty());
}

TEST(Uebergabe, SnapshotOfTheInputs) {
  Uebergabe u;
  auto& f = u.f();
  auto& v = u.v();
  v.Text3.setText("100,00 €");
  v.Combo2.setListIndex(3);
  f.VWLGesamtEingabe = Euro(40);
  f.VWLAGAnteilEingabe = Euro(26);
  f.EntgeltumwandlungBetrag = Euro(12.5);
  f.AGZuschussFix = Euro(20);
  f.PauschsteuerDurchAN[0] = 0;
  f.PKVBerechnet = 1;
  // Called directly, so the snapshot is checked without any of the hand-over's checks.
  mainwindow::EingabenUebernehmen(v);
  EXPECT_EQ(f.FallMonatIndex, 2) << "March of the clock";
  // 2026 - 2009 = 17, the list index of the clock's year.
  EXPECT_EQ(f.FallJahrIndex, 2026 - 2009);
  EXPECT_EQ(f.FallFreibetragText, "100,00 €") << "texts are copied unchanged";
  EXPECT_EQ(f.FallKinderfreibetragIndex, 3);
  EXPECT_EQ(f.FallVWLGesamt, Euro(40));
  EXPECT_EQ(f.FallVWLAG, Euro(26));
  // `PauschsteuerDurchAN[0]` = 0 yields 1 here, and `PKVBerechnet` = 1 yields `FallKVIndividuell`
  // 0.
  EXPECT_EQ(f.FallAGPauschsteuer, 1);
  EXPECT_EQ(f.FallKVIndividuell, 0);
  // Amounts become texts with a decimal comma and no trailing zeros: 12.5 gives "12,5" and 20
  // gives "20".
  EXPECT_EQ(f.FallANUmwandlungText, "12,5");
  EXPECT_EQ(f.FallAGZuschussText, "20");
}

}  // namespace
}  // namespace mv::modules
