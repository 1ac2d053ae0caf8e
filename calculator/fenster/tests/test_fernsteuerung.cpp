// The menu "&Fernsteuerung": pasting a link into the gross, tax-class and
// child boxes, the partner's later changes, the hidden copy items, and the
// menu locked in the Euro information view.
#include <gtest/gtest.h>

#include "calculator/fenster/tests/rechner_testumgebung.h"

namespace mv::rechnerfenster::test {
namespace {

TEST(Fernsteuerung, MenuItemsKeysAndHiddenCopyItems) {
  RechnerFall t;
  const Menue* fern = nullptr;
  for (const Menue& m : t.m().menues())
    if (m.name == "mnufern") fern = &m;
  ASSERT_NE(fern, nullptr);
  EXPECT_EQ(fern->beschriftung, "&Fernsteuerung");
  std::vector<std::string> beschriftungen;
  std::vector<bool> sichtbar;
  for (const Menueeintrag& e : fern->eintraege) {
    beschriftungen.push_back(e.beschriftung);
    sichtbar.push_back(e.item->visible());
  }
  EXPECT_EQ(beschriftungen, (std::vector<std::string>{"Einfügen: &Brutto\tShift+F1", "Einfügen: &St.-Klasse\tShift+F2",
                                                      "Einfügen: &Kinder\tShift+F3", "-",
                                                      "Kopieren: &Lohnsteuer\tShift+F4", "Kopieren: S&oli\tShift+F5",
                                                      "Kopieren: K&irchen-St.\tShift+F6"}));
  EXPECT_EQ(sichtbar, (std::vector<bool>{true, true, true, false, false, false, false}));
}

// The first "!" splits topic and item; "|" alone links the whole text with the
// item " "; anything else links nothing. The box's text is applied every time.
TEST(Fernsteuerung, PasteSplitsTheLinkTextAndAppliesTheBoxAgain) {
  struct Fall {
    const char* link;
    const char* anfrage;  // nullptr: no link is asked for
  };
  const Fall faelle[] = {
      {"tabelle|Blatt1!Z1S1", "0: tabelle|Blatt1!Z1S1"},
      {"tabelle|Blatt1!Z1!S1", "0: tabelle|Blatt1!Z1!S1"},
      {"tabelle|Blatt1", "0: tabelle|Blatt1! "},
      {"Blatt1 Z1S1", nullptr},
  };
  for (const Fall& f : faelle) {
    RechnerFall t;
    t.linkablage.inhalt = f.link;
    const auto laeufe = t.start.host->lohn().laufZaehler();
    t.m().item("mnuDDE").click();
    if (f.anfrage != nullptr)
      EXPECT_EQ(t.partner.anfragen, std::vector<std::string>{f.anfrage}) << f.link;
    else
      EXPECT_TRUE(t.partner.anfragen.empty()) << f.link;
    EXPECT_GT(t.start.host->lohn().laufZaehler(), laeufe) << f.link;
    EXPECT_EQ(t.f().DatenGeaendert, 1) << f.link;
    EXPECT_TRUE(t.meldungen().empty()) << f.link;
  }
}

TEST(Fernsteuerung, NoLinkOnTheClipboardChangesNothing) {
  RechnerFall t;
  t.m().item("mnuDDE").click();
  const auto laeufe = t.start.host->lohn().laufZaehler();
  t.f().DatenGeaendert = 0;
  t.linkablage.inhalt.reset();
  for (const char* name : {"mnuDDE", "mnuDDEStK", "mnuDDEKind"}) t.m().item(name).click();
  EXPECT_EQ(t.start.host->lohn().laufZaehler(), laeufe);
  EXPECT_EQ(t.f().DatenGeaendert, 0);
  EXPECT_TRUE(t.partner.anfragen.empty());
}

// A linked gross takes the partner's text and every later change of it; a
// partner that does not answer leaves the box unlinked with its old text.
TEST(Fernsteuerung, LinkedBoxesFollowThePartner) {
  RechnerFall t;
  t.partner.elemente = {{"brevanto|Form1!SteuernDDE", "412,5"}, {"tabelle|Blatt1!Klasse", "3"},
                        {"tabelle|Blatt1!Kinder", "2,5"}};
  t.linkablage.inhalt = "brevanto|Form1!SteuernDDE";
  t.m().item("mnuDDE").click();
  EXPECT_DOUBLE_EQ(t.f().BruttoMonat, 412.5);
  EXPECT_EQ(t.m().verknuepfung().DDE(), "412,5");
  ASSERT_EQ(t.partner.links.count(Rechnerfenster::kLinkBrutto), 1u);
  t.partner.links[Rechnerfenster::kLinkBrutto]("3000");
  EXPECT_DOUBLE_EQ(t.f().BruttoMonat, 3000);
  EXPECT_EQ(t.start.host->formular().GeldEingabe.value(), 3000);
  // Above 30.000,99 the scroll-bar warning comes again at every change.
  t.partner.links[Rechnerfenster::kLinkBrutto]("35000");
  t.partner.links[Rechnerfenster::kLinkBrutto]("36000");
  ASSERT_EQ(t.meldungen().size(), 2u);
  EXPECT_EQ(t.meldungen()[1].text, "Bei Betätigung des Reglers springt der eingegebene Wert zurück!");
  EXPECT_EQ(t.meldungen()[1].title, "Brutto-Einkommen");
  EXPECT_DOUBLE_EQ(t.f().BruttoMonat, 36000);

  t.linkablage.inhalt = "tabelle|Blatt1!Klasse";
  t.m().item("mnuDDEStK").click();
  EXPECT_EQ(t.f().AktSteuerklasse, 3);
  t.partner.links[Rechnerfenster::kLinkSteuerklasse]("3,5");
  EXPECT_EQ(t.f().AktSteuerklasse, 4);

  t.linkablage.inhalt = "tabelle|Blatt1!Kinder";
  t.m().item("mnuDDEKind").click();
  EXPECT_FLOAT_EQ(t.f().KinderfreibetragZahl, 2.5f);
  t.partner.links[Rechnerfenster::kLinkKinder]("4");
  EXPECT_FLOAT_EQ(t.f().KinderfreibetragZahl, 4.0f);

  // No partner answers: the box stays unlinked and its text is applied again.
  t.linkablage.inhalt = "fehlt|Blatt1!A1";
  t.m().item("mnuDDE").click();
  EXPECT_EQ(t.partner.links.count(Rechnerfenster::kLinkBrutto), 0u);
  EXPECT_EQ(t.m().verknuepfung().DDE(), "36000");
  EXPECT_DOUBLE_EQ(t.f().BruttoMonat, 36000);
}

// Hidden items cannot be clicked; their handlers are run as such.
TEST(Fernsteuerung, CopyItemsPutTheLinkAndTheValue) {
  RechnerFall t;
  t.m().item("mnuDDELohn").click();
  EXPECT_FALSE(t.linkablage.inhalt.has_value());
  t.m().item("mnuDDELohn").onClick();
  EXPECT_EQ(t.linkablage.inhalt, "brevanto|Form1!SteuernDDE");
  EXPECT_EQ(t.linkablage.text, t.start.host->zustand().ansicht.SteuernDDE);
  EXPECT_EQ(t.linkablage.text, "0");
  t.start.host->formular().GeldEingabe.setValue(5000);
  t.m().item("mnuDDESoli").onClick();
  EXPECT_EQ(t.linkablage.inhalt, "brevanto|Form1!DDESoli");
  EXPECT_EQ(t.linkablage.text, t.start.host->zustand().ansicht.DDESoli);
  t.m().item("mnuDDEKi").onClick();
  EXPECT_EQ(t.linkablage.inhalt, "brevanto|Form1!DDEKi");
  EXPECT_EQ(t.linkablage.text, t.start.host->zustand().ansicht.DDEKi);
}

TEST(Fernsteuerung, EuroViewLocksTheMenu) {
  RechnerFall t;
  t.m().EURO_Knopf_Click(true);
  EXPECT_FALSE(t.m().mnufern.enabled());
  t.linkablage.inhalt = "tabelle|Blatt1!A1";
  t.partner.elemente = {{"tabelle|Blatt1!A1", "2000"}};
  const double vorher = t.f().BruttoMonat;
  t.m().item("mnuDDE").click();
  EXPECT_TRUE(t.partner.anfragen.empty());
  EXPECT_DOUBLE_EQ(t.f().BruttoMonat, vorher);
  t.m().EURO_Knopf_Click(false);
  t.m().item("mnuDDE").click();
  EXPECT_DOUBLE_EQ(t.f().BruttoMonat, 2000);
}

}  // namespace
}  // namespace mv::rechnerfenster::test
