// The main window's life after the start-up: the title on activation, the
// close question, the unload of the other windows in their order and the end
// of the program; the commands to the settings window, the short guide, the
// about box and the pocket calculator; the about box model itself.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "mainwindow/info_fenster.h"
#include "mainwindow/tests/start_umgebung.h"

namespace mv::mainwindow {
namespace {

// Tests for the main window's life after start-up and its commands, plus the unload list and the
// about box on their own. The fixture starts the program and, from then on, routes the settings,
// about and calculator calls into a recording environment. It also makes the unload list's
// program-end hook write into the same log the test windows write into, so one vector shows both
// the unload order and that the end comes last. Windows are announced in a mixed order, and the
// log is compared with the fixed order in kAlleEntladen. Scripted answers in the fake dialogs
// decide each close question, and the recorded message requests show what was asked.
struct ProtokollUmgebung : VerdienstUmgebung {
  // One entry per window call, in the order the calls arrive; the command tests expect exactly one
  // entry per click.
  std::vector<std::string> aufrufe;
  void EinstellungenZeigen() override { aufrufe.push_back("Einstellungen"); }
  void UeberZeigen() override { aufrufe.push_back("Ueber"); }
  void TaschenrechnerZeigen() override { aufrufe.push_back("Taschenrechner"); }
};

class Befehle : public ::testing::Test {
 protected:
  void SetUp() override {
    // The start must succeed before anything else; ASSERT in SetUp ends the test at once if it
    // does not.
    ASSERT_TRUE(u.starten());
    // Installed only after the start, so the log holds only calls made by the test itself.
    v().setUmgebung(umgebung);
    // Writes into the same log as the windows, so a full unload ends with "Programmende" after
    // every window.
    v().Entladeliste.Programmende = [this] { protokoll.push_back("Programmende"); };
    // Drops the start's own messages, so meldungen() counts only the test's dialogs.
    u.fakes.dialogs.messages.clear();
  }
  Verdienst& v() { return u.v(); }
  const std::vector<MessageRequest>& meldungen() const { return u.fakes.dialogs.messages; }
  // The windows of a run, announced in an order other than the unload order.
  void fensterAnmelden() {
    // Announced as Calculator, Lohn, IconContainer, Cafe, ErgebnisForm; kAlleEntladen expects Lohn
    // first and IconContainer last, so the unload order does not follow the order of announcement.
    for (auto [platz, name] : {std::pair{Entladeplatz::Calculator, "Calculator"}, {Entladeplatz::Lohn, "Lohn"},
                               {Entladeplatz::IconContainer, "IconContainer"}, {Entladeplatz::Cafe, "cafe"},
                               {Entladeplatz::ErgebnisForm, "ErgebnisForm"}}) {
      // Each callback holds its own copy of the name; the cafe window logs in lower case, as
      // kAlleEntladen expects.
      v().Entladeliste.Anmelden(platz, [this, n = std::string(name)] { protokoll.push_back(n); });
    }
  }

  testhilfe::Startumgebung u;
  ProtokollUmgebung umgebung;
  std::vector<std::string> protokoll;
};

// A full unload: the five windows in slot order, then the program-end hook.
const std::vector<std::string> kAlleEntladen{"Lohn", "ErgebnisForm", "cafe", "Calculator", "IconContainer",
                                             "Programmende"};

TEST_F(Befehle, AktivierungSetztDenTitelMitDemDateiteil) {
  // The file part is appended after a space to the product name: "ZQ Merovant - Verdienst" + " " +
  // "[Meyer, Eva 850101.kvr]".
  u.z.programm.FensterDateiText = "[Meyer, Eva 850101.kvr]";
  v().Form_Activate();
  EXPECT_EQ(v().Form.caption(), "ZQ Merovant - Verdienst [Meyer, Eva 850101.kvr]");
}

TEST_F(Befehle, SchliessfeldFragtUndNeinLaesstAllesStehen) {
  fensterAnmelden();
  // No answer scripted: Enter presses the default button, No.
  EXPECT_FALSE(v().Form_QueryUnload(true));
  ASSERT_EQ(meldungen().size(), 1u);
  const MessageRequest& frage = meldungen()[0];
  EXPECT_EQ(frage.text, "Möchten Sie das Programm beenden?");
  EXPECT_EQ(frage.title, "Achtung!");
  EXPECT_EQ(frage.icon, MessageIcon::Question);
  EXPECT_EQ(frage.buttons, MessageButtons::YesNo);
  EXPECT_EQ(frage.defaultAnswer, MessageAnswer::No);
  // With No, no window is unloaded and the program-end hook does not run.
  EXPECT_TRUE(protokoll.empty());
  EXPECT_TRUE(v().Form.visible());

  // The next question takes this scripted answer.
  u.fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  EXPECT_TRUE(v().Form_QueryUnload(true));
  // QueryUnload only decides whether to close; Form_Unload is what runs the unload list and hides
  // the window.
  v().Form_Unload();
  EXPECT_EQ(protokoll, kAlleEntladen);
  EXPECT_FALSE(v().Form.visible());
  EXPECT_TRUE(v().entladen());
}

TEST_F(Befehle, SchliessenAusDemProgrammFragtNicht) {
  // false stands for a close started by the program's own code, which closes without asking.
  EXPECT_TRUE(v().Form_QueryUnload(false));
  EXPECT_TRUE(meldungen().empty());
}

TEST_F(Befehle, BeendenFragtGenauEinmal) {
  struct Fall {
    const char* name;
    MenuItem* menue;  // null: the button
    MessageAnswer antwort;
    std::vector<std::string> erwartet;
  };
  // Case one clicks the button and answers No; the other two use the menu. Only the last case,
  // with Yes, unloads.
  for (const Fall& c : {Fall{"knopfNein", nullptr, MessageAnswer::No, {}},
                        Fall{"menueNein", &v().mnuende, MessageAnswer::No, {}},
                        Fall{"menueJa", &v().mnuende, MessageAnswer::Yes, kAlleEntladen}}) {
    SCOPED_TRACE(c.name);
    u.fakes.dialogs.messages.clear();
    protokoll.clear();
    fensterAnmelden();
    u.fakes.dialogs.answers.push_back(c.antwort);
    if (c.menue != nullptr) {
      c.menue->click();
    } else {
      // Button 0 of the Command1 array is the quit button.
      v().Command1[0].click();
    }
    // One question per click, never two, whatever the answer.
    EXPECT_EQ(meldungen().size(), 1u);
    EXPECT_EQ(protokoll, c.erwartet);
    if (c.antwort == MessageAnswer::No) {
      // After a No the list is replaced by an empty one and the hook is set again, so the next
      // case starts with only its own announced windows.
      v().Entladeliste = Fensterverzeichnis{};
      v().Entladeliste.Programmende = [this] { protokoll.push_back("Programmende"); };
    }
  }
  // The loop ends on the Yes case, so the window must be hidden afterwards.
  EXPECT_FALSE(v().Form.visible());
}

TEST_F(Befehle, KnopfBeendenMitJa) {
  fensterAnmelden();
  u.fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  v().Command1[0].click();
  EXPECT_EQ(meldungen().size(), 1u);
  EXPECT_EQ(protokoll, kAlleEntladen);
  // A second unload (the application's own quit) runs nothing again.
  v().Form_Unload();
  EXPECT_EQ(protokoll, kAlleEntladen);
}

TEST(Fensterverzeichnis, AbgemeldeteFensterUndFehlerBeimEntladen) {
  Fensterverzeichnis liste;
  std::vector<std::string> protokoll;
  // Anmelden returns a handle, which Abmelden uses later.
  const auto rechner = liste.Anmelden(Entladeplatz::Calculator, [&] { protokoll.push_back("Calculator"); });
  // This window throws while unloading. AlleEntladen does not let the exception out, or the test
  // would fail, and the windows after it still unload.
  liste.Anmelden(Entladeplatz::Cafe, [&] { throw std::runtime_error("cafe"); });
  liste.Anmelden(Entladeplatz::IconContainer, [&] { protokoll.push_back("IconContainer"); });
  // A window that unloads announces another one: not taken down by this run.
  liste.Anmelden(Entladeplatz::Lohn, [&] {
    protokoll.push_back("Lohn");
    liste.Anmelden(Entladeplatz::ErgebnisForm, [&] { protokoll.push_back("spaet"); });
  });
  EXPECT_TRUE(liste.angemeldet(Entladeplatz::Calculator));
  liste.Abmelden(rechner);
  // Removing the same handle a second time does nothing.
  liste.Abmelden(rechner);
  EXPECT_FALSE(liste.angemeldet(Entladeplatz::Calculator));
  liste.AlleEntladen();
  // Calculator was removed, cafe threw and "spaet" was announced during the run, so only Lohn and
  // IconContainer log, in slot order.
  EXPECT_EQ(protokoll, (std::vector<std::string>{"Lohn", "IconContainer"}));

  int ende = 0;
  liste.Programmende = [&] { ++ende; };
  liste.ProgrammBeenden();
  // A second ProgrammBeenden does not run the hook again, so the count stays at 1.
  liste.ProgrammBeenden();
  EXPECT_EQ(ende, 1);
}

// --- Commands --------------------------------------------------------------------------

TEST_F(Befehle, EinstellungenUndUeberSetzenDasRueckkehrfenster) {
  struct Fall {
    const char* name;
    void (*ausloesen)(Verdienst&);
    const char* aufruf;
  };
  const Fall faelle[] = {
      {"menueEinstellungen", [](Verdienst& v) { v.mnuEinst.click(); }, "Einstellungen"},
      {"menueUeber", [](Verdienst& v) { v.mnuUeber.click(); }, "Ueber"},
      {"programmsymbol", [](Verdienst& v) { v.Image1.click(); }, "Ueber"},
      {"statuszeile", [](Verdienst& v) { v.lblStatus_Click(); }, "Ueber"},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    // Set to 2 before each case, so the change to 1 (the main window) is visible.
    u.z.programm.RueckkehrFenster = 2;
    umgebung.aufrufe.clear();
    c.ausloesen(v());
    EXPECT_EQ(u.z.programm.RueckkehrFenster, 1);
    // Each trigger makes exactly one call; the program icon and the status line both open the
    // about box.
    EXPECT_EQ(umgebung.aufrufe, std::vector<std::string>{c.aufruf});
  }
}

TEST_F(Befehle, TaschenrechnerOderDesktopRechner) {
  struct Fall {
    const char* name;
    int windowsrechner;
    const char* programm;
    bool fehlt;
    bool desktopGestartet;
    bool taschenrechner;
    bool meldung;
  };
  const Fall faelle[] = {
      {"taschenrechner", 0, "/usr/bin/galculator", false, false, true, false},
      {"desktopRechner", 1, "/usr/bin/galculator", false, true, false, false},
      {"desktopRechnerFehlt", 1, "/usr/bin/galculator", true, false, true, true},
      {"keinerEingerichtet", 1, "", false, false, true, false},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    // 0 uses the built-in pocket calculator; 1 tries the program in Rechnerprogramm first.
    u.z.einstellungen.Windowsrechner = c.windowsrechner;
    v().Rechnerprogramm = c.programm;
    // A path listed as missing makes the launcher fail, which is reported and falls back to the
    // pocket calculator.
    u.fakes.launcher.missing = c.fehlt ? std::vector<std::string>{c.programm} : std::vector<std::string>{};
    u.fakes.launcher.calls.clear();
    u.fakes.dialogs.messages.clear();
    umgebung.aufrufe.clear();
    v().Rech.click();
    const bool versucht = !u.fakes.launcher.calls.empty();
    // A launch is tried only with setting 1 and a non-empty path. An empty path goes straight to
    // the pocket calculator, with no message.
    EXPECT_EQ(versucht, c.desktopGestartet || c.fehlt);
    if (versucht) {
      // Started as a program (not opened as a document), with the configured path and no
      // arguments.
      EXPECT_FALSE(u.fakes.launcher.calls[0].document);
      EXPECT_EQ(u.fakes.launcher.calls[0].path, c.programm);
      EXPECT_TRUE(u.fakes.launcher.calls[0].arguments.empty());
    }
    EXPECT_EQ(umgebung.aufrufe.size(), c.taschenrechner ? 1u : 0u);
    EXPECT_EQ(meldungen().size(), c.meldung ? 1u : 0u);
  }
}

TEST_F(Befehle, KurzeinfuehrungAusDemProgrammordner) {
  v().mnuEinfuehrung.click();
  ASSERT_EQ(u.fakes.launcher.calls.size(), 1u);
  EXPECT_TRUE(u.fakes.launcher.calls[0].document);
  // The guide is opened as a document from the program folder.
  EXPECT_EQ(u.fakes.launcher.calls[0].path, (u.orte.Programmordner / "kuvendo.pdf").string());
  EXPECT_TRUE(meldungen().empty());

  // The same path, now marked missing, so the second click fails.
  u.fakes.launcher.missing = {u.fakes.launcher.calls[0].path};
  v().mnuEinfuehrung.click();
  ASSERT_EQ(meldungen().size(), 1u) << "a missing guide is reported";
  EXPECT_NE(meldungen()[0].text.find("kuvendo.pdf"), std::string::npos);
}

TEST_F(Befehle, VersionAlsHinweisUndStatuszeileLeer) {
  const std::string version = Versionsanzeige(AktuelleProgrammversion());
  // Hovering the program icon or the status line shows the version text; hovering the form clears
  // it; the calculator button shows its name.
  v().Image1.mouseMove();
  EXPECT_EQ(v().lblStatus.caption(), version);
  v().Form_MouseMove();
  EXPECT_EQ(v().lblStatus.caption(), "");
  v().lblStatus.mouseMove();
  EXPECT_EQ(v().lblStatus.caption(), version);
  v().Rech.mouseMove();
  EXPECT_EQ(v().lblStatus.caption(), "Taschenrechner");
}

// --- About box -------------------------------------------------------------------------------

TEST(Info, VersionstextMitDreistelligerRevision) {
  // The revision is padded to three digits, and longer revisions are kept whole: 7 gives 007, 1234
  // stays 1234.
  EXPECT_EQ(Versionsanzeige({1, 2, 7}), "Version 1.2.007");
  EXPECT_EQ(Versionsanzeige({1, 2, 1234}), "Version 1.2.1234");
  EXPECT_EQ(Versionsanzeige({0, 1, 0}), "Version 0.1.000");
}

TEST(Info, LadenZentriertUndSchliessenZeigtDasRueckkehrfenster) {
  struct Fall {
    const char* name;
    int rueckkehr;
    std::vector<int> gezeigt;
  };
  // The close shows the window named by RueckkehrFenster; with 0 it shows none.
  const Fall faelle[] = {{"hauptfenster", 1, {1}}, {"bausteinfenster", 2, {2}}, {"keines", 0, {}}};
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    FakePorts fakes;
    fall::ProgrammZustand p;
    p.ProduktName = "ZQ Merovant";
    p.RueckkehrFenster = c.rueckkehr;
    std::vector<int> gezeigt;
    // The callback logs which window number gets shown; version {3, 4, 5} gives "Version 3.4.005".
    InfoFenster info(p, fakes.ports(), [&](int fenster) { gezeigt.push_back(fenster); }, {3, 4, 5});
    info.Form_Load();
    EXPECT_TRUE(info.Form.visible());
    EXPECT_EQ(info.Form.caption(), "...über");
    EXPECT_EQ(info.Label1.caption(), "ZQ Merovant");
    EXPECT_EQ(info.Label3.caption(), "Version 3.4.005");
    // 1920 × 1080 pixels at 96 dpi are 28800 × 16200 twips.
    EXPECT_NEAR(info.Left * 2 + InfoFenster::Width, 28800, 1);
    EXPECT_NEAR(info.Top * 2 + InfoFenster::Height, 16200, 1);
    // The OK button hides and unloads the box and shows the return window.
    info.Command1.click();
    EXPECT_FALSE(info.Form.visible());
    EXPECT_TRUE(info.entladen());
    EXPECT_EQ(gezeigt, c.gezeigt);
    // A later close request must not show the return window a second time.
    info.Form_QueryUnload();
    EXPECT_EQ(gezeigt, c.gezeigt) << "closed once";
  }
}

}  // namespace
}  // namespace mv::mainwindow
