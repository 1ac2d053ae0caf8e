// Income profiles through the engine: the case written, read back by the file
// menu's reader and written again; older layouts; files that are refused.
#include "engine/profil_datei.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/tests/start_fall.h"
#include "fall/einkommensprofil.h"
#include "fall/tests/profil_felder.h"

namespace mv::engine::test {
namespace {

using mv::testing::readBytes;
using mv::testing::writeBytes;

const std::string kFixture = MEROVANT_SOURCE_DIR "/fall/tests/data/profil.ein";

// Record 1 of the fixture cut after `felder` fields, as older versions wrote it.
std::string alteFassung(std::size_t felder) {
  const std::string bytes = readBytes(kFixture);
  std::size_t gezaehlt = 0;
  bool inText = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '"') inText = !inText;
    if (!inText && bytes[i] == ',' && ++gezaehlt == felder) return bytes.substr(0, i) + "\r\n";
  }
  return {};
}

struct Profilfall : StartFall {
  Profilfall() {
    starten();
    fakes.dialogs.messages.clear();
  }
  RechnerKontext& k() { return host->rechnerKontext(); }
  std::string text() { return fall::ProfilText(ProfilAusZustand(k())); }
};

using mv::testing::feldErsetzt;

// Open, save, open the saved file, save again: the two saved files are the
// same bytes, for the current layout and each older one. A file with a year
// code is of the current layout whatever its length: no old-format notice,
// but the company-pension note when it has a route and no version mark.
TEST(ProfilDatei, RoundTripOfEveryLayout) {
  const std::string gut = readBytes(kFixture);
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> titel;  // the notices, in order
    int jahrescode;
  } faelle[] = {
      {"current", gut, {}, 125},
      {"recordOneAlone", gut.substr(0, gut.find("\r\n0,0,0,0,0,0,0,12.5") + 2), {}, 125},
      {"cutAfter98", alteFassung(98), {}, 125},
      {"currentWithRouteAndMark", feldErsetzt(gut, 87, "1"), {}, 125},
      {"currentWithRouteWithoutMark", feldErsetzt(feldErsetzt(gut, 87, "1"), 99, "\"\""), {"Achtung!"}, 125},
      {"cutAfter89", alteFassung(89), {}, 125},
      {"cutAfter89WithPensionRoute", feldErsetzt(alteFassung(89), 87, "1"), {"Achtung!"}, 125},
      {"cutAfter80", alteFassung(80), {}, 125},
      {"cutAfter60", alteFassung(60), {}, 125},
      {"cutAfter59", alteFassung(59), {"Dateiformat", "Dateiformat"}, 98},
      {"cutAfter70YearZero", feldErsetzt(alteFassung(70), 60, "0"), {"Dateiformat", "Dateiformat"}, 98},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Profilfall t;
    const auto quelle = t.wurzel / "quelle.ein";
    writeBytes(quelle, fall.bytes);
    const ProfilBefehlErgebnis r = ProfilOeffnen(t.k(), quelle.string());
    ASSERT_TRUE(r.ok) << r.meldung;
    std::vector<std::string> titel;
    for (const MessageRequest& m : t.fakes.dialogs.messages) titel.push_back(m.title);
    EXPECT_EQ(titel, fall.titel);
    EXPECT_EQ(t.f().BruttoMonat, 3000);
    EXPECT_EQ(t.f().Jahrescode, fall.jahrescode);
    EXPECT_EQ(t.f().DatenGeaendert, 0);
    EXPECT_EQ(t.f().ProfilWirdGeladen, 0);
    if (fall.jahrescode == 98) {
      EXPECT_EQ(t.f().KnappschaftVersichert, 0);
      EXPECT_EQ(t.f().SVPflicht, 1);  // the general table
    }

    const auto erste = t.wurzel / "erste.ein";
    const auto zweite = t.wurzel / "zweite.ein";
    ASSERT_TRUE(ProfilSpeichern(t.k(), erste.string()).ok);
    ASSERT_TRUE(ProfilOeffnen(t.k(), erste.string()).ok);
    ASSERT_TRUE(ProfilSpeichern(t.k(), zweite.string()).ok);
    EXPECT_EQ(readBytes(erste), readBytes(zweite));
    // Saved files are always of the current layout.
    const fall::ProfilGelesen wieder = fall::ProfilLesen(zweite, fall::Einkommensprofil{});
    ASSERT_TRUE(wieder.gelesen()) << wieder.meldung;
    EXPECT_TRUE(wieder.vollstaendig);
    EXPECT_EQ(wieder.layout, fall::ProfilLayout::Aktuell);
    EXPECT_EQ(wieder.profil->Formatkennung, "33");
    EXPECT_EQ(wieder.profil->Jahrescode, fall.jahrescode);
  }
}

// Too short for the oldest layout (an empty file too): the notice of each
// longer layout tried, then the program's message, and the case is reset.
TEST(ProfilDatei, TooShortForAnyLayoutResetsTheCase) {
  for (const std::string& kurz : {alteFassung(40), std::string()}) {
    SCOPED_TRACE(kurz.size());
    Profilfall t;
    const auto vorher = t.wurzel / "vorher.ein";
    writeBytes(vorher, readBytes(kFixture));
    ASSERT_TRUE(ProfilOeffnen(t.k(), vorher.string()).ok);
    t.form().GeldEingabe.setValue(2750);
    t.fakes.dialogs.messages.clear();
    const auto datei = t.wurzel / "kurz.ein";
    writeBytes(datei, kurz);
    const ProfilBefehlErgebnis r = ProfilOeffnen(t.k(), datei.string());
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(t.fakes.dialogs.messages.size(), 3u);
    EXPECT_EQ(t.fakes.dialogs.messages[0].title, "Dateiformat");
    EXPECT_EQ(t.fakes.dialogs.messages[1].title, "Dateiformat");
    EXPECT_EQ(t.fakes.dialogs.messages[2].title, "Abbruch");
    EXPECT_EQ(t.fakes.dialogs.messages[2].text,
              "Kann Datei nicht öffnen (Fehler 62)! Datenformat veraltet! Setze Werte zurück!\nBitte Daten im "
              "aktuellen Format neu speichern!");
    EXPECT_EQ(t.form().DateiTitel, kNeueDatei);
    EXPECT_NE(t.f().BruttoMonat, 2750);
    EXPECT_EQ(t.f().DatenGeaendert, 0);
    EXPECT_EQ(t.f().ProfilWirdGeladen, 0);
  }
}

// What the file menu's reader does with single fields: the gross on the two
// bars up to 30000.99 and as a direct entry above; more than four child
// allowances in the free box; the capital-forming share panel; insurance
// switched off hides the add-on rate and the care box; the care child code
// from July 2023 (the fixture's month) fills the children box.
TEST(ProfilDatei, ApplyingSingleFields) {
  const std::string gut = readBytes(kFixture);
  const std::string satz2 = ",0.95,0,0,0,0,2.5,";
  ASSERT_NE(gut.find(satz2), std::string::npos);
  std::string svAus = gut;
  svAus.replace(svAus.find(satz2), satz2.size(), ",0.95,0,0,2,0,2.5,");
  const struct {
    const char* name;
    std::string bytes;
    std::function<void(Profilfall&)> pruefen;
  } faelle[] = {
      {"grossAtTheEndOfTheBars", feldErsetzt(gut, 1, "30000.99"),
       [](Profilfall& t) {
         EXPECT_EQ(t.form().GeldEingabe.value(), 30000);
         EXPECT_EQ(t.form().PfgEingabe.value(), 99);
         EXPECT_NEAR(t.f().BruttoMonat, 30000.99, 1e-9);
       }},
      {"grossAboveTheBars", feldErsetzt(gut, 1, "30001"),
       [](Profilfall& t) { EXPECT_EQ(t.f().BruttoMonat, 30001); }},
      {"fourAndAHalfChildAllowances", feldErsetzt(gut, 2, "4.5"),
       [](Profilfall& t) {
         EXPECT_EQ(t.form().Kinder.selected(), 9);
         EXPECT_TRUE(t.form().MehrKind.visible());
         EXPECT_EQ(t.form().MehrKind.text(), "4,5");
         EXPECT_EQ(t.f().KinderfreibetragZahl, 4.5f);
       }},
      {"shareContainedInTheGross", gut, [](Profilfall& t) { EXPECT_EQ(t.z().ansicht.VL, "(26,59)"); }},
      {"sharePaidOnTop", feldErsetzt(gut, 11, "1"), [](Profilfall& t) { EXPECT_EQ(t.z().ansicht.VL, "26,59+"); }},
      {"insuranceSwitchedOff", svAus,
       [](Profilfall& t) {
         EXPECT_FALSE(t.form().KVPLUSCmb.visible());
         EXPECT_FALSE(t.form().PVP.visible());
         EXPECT_EQ(t.f().KVSatz, 0);
       }},
      {"careChildCodeThree", feldErsetzt(gut, 90, "3"),
       [](Profilfall& t) {
         EXPECT_EQ(t.form().PVP.value(), 0);
         EXPECT_EQ(t.form().PflegeKinderCmb.text(), "2");
       }},
      // (child allowances clear the childless box whatever the code says)
      {"careChildCodeZeroIsChildless", feldErsetzt(feldErsetzt(gut, 90, "0"), 2, "0"),
       [](Profilfall& t) { EXPECT_EQ(t.form().PVP.value(), 1); }},
      {"careChildCodeZeroWithChildAllowances", feldErsetzt(gut, 90, "0"),
       [](Profilfall& t) { EXPECT_EQ(t.form().PVP.value(), 0); }},
      // A file of a version before the child code is not taken as childless.
      {"olderFileWithoutChildCode", feldErsetzt(alteFassung(89), 2, "0"),
       [](Profilfall& t) { EXPECT_EQ(t.form().PVP.value(), 0); }},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Profilfall t;
    const auto datei = t.wurzel / "feld.ein";
    writeBytes(datei, fall.bytes);
    const ProfilBefehlErgebnis r = ProfilOeffnen(t.k(), datei.string());
    ASSERT_TRUE(r.ok) << r.meldung;
    EXPECT_TRUE(t.fakes.dialogs.messages.empty()) << t.fakes.dialogs.messages.front().text;
    EXPECT_EQ(t.f().DatenGeaendert, 0);
    fall.pruefen(t);
  }
}

TEST(ProfilDatei, FieldsTheWriterTakesFromTheCase) {
  Profilfall t;
  const auto quelle = t.wurzel / "quelle.ein";
  writeBytes(quelle, readBytes(kFixture));
  ASSERT_TRUE(ProfilOeffnen(t.k(), quelle.string()).ok);
  const fall::Einkommensprofil vorlage = *fall::ProfilLesen(quelle, fall::Einkommensprofil{}).profil;
  t.k().daten.Kommentartext = "ein \"Zitat\", zwei Zeilen\r\nEnde";
  const fall::Einkommensprofil p = ProfilAusZustand(t.k());
  EXPECT_EQ(p.Monatsbrutto, vorlage.Monatsbrutto);
  EXPECT_EQ(p.AktSteuerklasse, vorlage.AktSteuerklasse);
  EXPECT_EQ(p.Jahrescode, vorlage.Jahrescode);
  EXPECT_EQ(p.RechenMonat, vorlage.RechenMonat);
  EXPECT_EQ(p.KVZusatzSatz, vorlage.KVZusatzSatz);
  EXPECT_EQ(p.PVKindercode, vorlage.PVKindercode);
  EXPECT_EQ(p.FaktorKlasse4, vorlage.FaktorKlasse4);
  EXPECT_EQ(p.ProfilID, vorlage.ProfilID);
  EXPECT_EQ(p.Briefkopf2, vorlage.Briefkopf2);
  EXPECT_EQ(p.BerufsgenossenschaftSatz, vorlage.BerufsgenossenschaftSatz);
  EXPECT_EQ(p.ProfilWerteliste, vorlage.ProfilWerteliste);

  // A double quote comes back as the apostrophe the comment box types; the
  // fields after it stay in place.
  const auto datei = t.wurzel / "zitat.ein";
  ASSERT_TRUE(ProfilSpeichern(t.k(), datei.string()).ok);
  const fall::ProfilGelesen wieder = fall::ProfilLesen(datei, fall::Einkommensprofil{});
  ASSERT_TRUE(wieder.gelesen()) << wieder.meldung;
  EXPECT_EQ(wieder.profil->Kommentartext, "ein 'Zitat', zwei Zeilen\r\nEnde");
  EXPECT_EQ(wieder.profil->Briefkopf1, vorlage.Briefkopf1);
}

// Files that are refused change nothing: not the values, not the file, not
// the changed flag; the message says why.
TEST(ProfilDatei, RefusedFilesChangeNothing) {
  std::string ueberlauf = readBytes(kFixture);
  {
    // Field 72 (taxable gross of the year before) beyond the currency range:
    // the reader takes it, applying it fails half-way.
    std::size_t gezaehlt = 0;
    bool inText = false;
    for (std::size_t i = 0; i < ueberlauf.size(); ++i) {
      if (ueberlauf[i] == '"') inText = !inText;
      if (!inText && ueberlauf[i] == ',' && ++gezaehlt == 71) {
        const std::size_t ende = ueberlauf.find(',', i + 1);
        ueberlauf.replace(i + 1, ende - i - 1, "1e30");
        break;
      }
    }
  }
  std::string jahrNull = alteFassung(80);
  {
    // Field 60 set to 0 in an 80-field file: no year the engine can compute.
    std::size_t gezaehlt = 0;
    bool inText = false;
    for (std::size_t i = 0; i < jahrNull.size(); ++i) {
      if (jahrNull[i] == '"') inText = !inText;
      if (!inText && jahrNull[i] == ',' && ++gezaehlt == 59) {
        const std::size_t ende = jahrNull.find(',', i + 1);
        jahrNull.replace(i + 1, ende - i - 1, "0");
        break;
      }
    }
  }
  const struct {
    const char* name;
    std::string bytes;  // empty: no file at all
    const char* titel;
    const char* meldungsteil;
    bool zurueckgesetzt;  // the damaged-file reset of the program
  } faelle[] = {
      {"missing", "", "Datei öffnen", "nicht gefunden", false},
      {"foreign", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "Datei öffnen", "kein Einkommensprofil", false},
      {"cutOff", readBytes(kFixture).substr(0, 400), "Datei öffnen", "bricht ab", false},
      {"tooBig", std::string(65 * 1024 * 1024, '1'), "Datei öffnen", "größer als", false},
      {"grossTooLong", "1234567890.123" + readBytes(kFixture).substr(4), "Abbruch", "Daten korrupt!", true},
      {"yearZero", jahrNull, "Abbruch", "Daten korrupt!", true},
      {"applyingFails", ueberlauf, "Datei öffnen", "Es gelten die Werte von vorher.", false},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Profilfall t;
    // A case in progress: an opened profile with a changed gross.
    const auto vorher = t.wurzel / "vorher.ein";
    writeBytes(vorher, readBytes(kFixture));
    ASSERT_TRUE(ProfilOeffnen(t.k(), vorher.string()).ok);
    t.form().GeldEingabe.setValue(2750);
    ASSERT_EQ(t.f().DatenGeaendert, 1);
    const std::string stand = t.text();
    const std::string titel = t.form().DateiTitel;
    const auto liste = t.k().daten.ZuletztDateien;

    const auto datei = t.wurzel / "neu.ein";
    if (!std::string(fall.bytes).empty()) writeBytes(datei, fall.bytes);
    const ProfilBefehlErgebnis r = ProfilOeffnen(t.k(), datei.string());
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(t.fakes.dialogs.messages.size(), 1u);
    EXPECT_EQ(t.fakes.dialogs.messages[0].title, fall.titel);
    EXPECT_NE(t.fakes.dialogs.messages[0].text.find(fall.meldungsteil), std::string::npos)
        << t.fakes.dialogs.messages[0].text;
    EXPECT_EQ(t.f().ProfilWirdGeladen, 0);
    EXPECT_EQ(t.k().daten.ZuletztDateien, liste);
    if (fall.zurueckgesetzt) {
      EXPECT_EQ(t.form().DateiTitel, kNeueDatei);
      EXPECT_EQ(t.f().DatenGeaendert, 0);
    } else {
      EXPECT_EQ(t.text(), stand);
      EXPECT_EQ(t.form().DateiTitel, titel);
      EXPECT_EQ(t.k().daten.DateiPfad, vorher.string());
      EXPECT_EQ(t.f().DatenGeaendert, 1);
      EXPECT_EQ(t.f().BruttoMonat, 2750);
    }
  }
}

TEST(ProfilDatei, RecentList) {
  Profilfall t;
  std::vector<std::string> geschrieben;
  t.k().schreiben = [&](std::string_view a, std::string_view s, std::string_view w) {
    geschrieben.push_back(std::string(a) + "/" + std::string(s) + "=" + std::string(w));
    return FileResult{};
  };
  auto& liste = t.k().daten.ZuletztDateien;
  liste = {"/a/Eins.ein", "/a/Zwei.ein", "/a/Drei.ein", "/a/Vier.ein", "/a/Fuenf.ein"};
  t.k().daten.DateiPfad = "/a/Eins.ein";
  ZuletztDateienMerken(t.k());
  EXPECT_TRUE(geschrieben.empty());
  t.k().daten.DateiPfad = "/a/Drei.ein";
  ZuletztDateienMerken(t.k());
  EXPECT_EQ(liste, (std::array<std::string, 5>{"/a/Drei.ein", "/a/Eins.ein", "/a/Zwei.ein", "/a/Drei.ein",
                                               "/a/Vier.ein"}));
  EXPECT_EQ(geschrieben.size(), 5u);
  // Case counts: the same file in other capitals is another entry.
  t.k().daten.DateiPfad = "/a/DREI.EIN";
  ZuletztDateienMerken(t.k());
  EXPECT_EQ(liste[0], "/a/DREI.EIN");
  geschrieben.clear();
  ZuletztDateienVergessen(t.k());
  EXPECT_EQ(liste, (std::array<std::string, 5>{}));
  EXPECT_EQ(geschrieben, (std::vector<std::string>{"Dateien/1=", "Dateien/2=", "Dateien/3=", "Dateien/4=",
                                                   "Dateien/5="}));
}

TEST(ProfilDatei, FailedSaveKeepsTheOldFileAndTheFlag) {
  Profilfall t;
  const auto datei = t.wurzel / "fall.ein";
  writeBytes(datei, readBytes(kFixture));
  ASSERT_TRUE(ProfilOeffnen(t.k(), datei.string()).ok);
  t.form().GeldEingabe.setValue(2750);
  ASSERT_EQ(t.f().DatenGeaendert, 1);
  // A folder stands where the file would go: the rename fails.
  std::filesystem::create_directory(t.wurzel / "ordner.ein");
  const ProfilBefehlErgebnis r = ProfilSpeichern(t.k(), (t.wurzel / "ordner.ein").string());
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(t.f().DatenGeaendert, 1);
  EXPECT_EQ(t.k().daten.DateiPfad, datei.string());
  ASSERT_EQ(t.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(t.fakes.dialogs.messages[0].title, "Datei speichern");
  EXPECT_EQ(readBytes(datei), readBytes(kFixture));
}

// A comment in Greek or a name with a Polish letter would come back with
// "?" in it: the save names the boxes first and writes only on "Ja".
TEST(ProfilDatei, TextsOutsideTheCodePageAreAskedAboutFirst) {
  Profilfall t;
  const auto datei = t.wurzel / "profil.ein";
  writeBytes(datei, "alt");
  t.k().daten.Kommentartext = "Zuschlag \u03b1";
  t.k().daten.ID = "Łukasz";
  t.k().daten.Briefkopf1 = "Müller & Söhne";  // umlauts are held
  ProfilBefehlErgebnis r = ProfilSpeichern(t.k(), datei.string());  // unscripted: Enter, the default
  EXPECT_FALSE(r.ok);
  ASSERT_EQ(t.fakes.dialogs.messages.size(), 1u);
  const MessageRequest& frage = t.fakes.dialogs.messages[0];
  EXPECT_EQ(frage.buttons, MessageButtons::YesNo);
  EXPECT_EQ(frage.defaultAnswer, MessageAnswer::No);
  EXPECT_NE(frage.text.find("Kommentar: \"Zuschlag \u03b1\""), std::string::npos) << frage.text;
  EXPECT_NE(frage.text.find("Personalnummer: \"Łukasz\""), std::string::npos) << frage.text;
  EXPECT_EQ(frage.text.find("Müller"), std::string::npos) << frage.text;
  EXPECT_EQ(readBytes(datei), "alt");

  t.fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  r = ProfilSpeichern(t.k(), datei.string());
  EXPECT_TRUE(r.ok);
  EXPECT_NE(readBytes(datei).find("Zuschlag ?"), std::string::npos);
}

}  // namespace
}  // namespace mv::engine::test
