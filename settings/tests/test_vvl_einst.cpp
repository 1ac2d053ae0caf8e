// The settings window's model: load, field rules, logo, closing checks and
// the save sequence with its faults, and the round trip through the file.
#include "settings/vvl_einst.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "fall/einstellungen_schreiben.h"
#include "platform/profile_file.h"
#include "platform/tests/dateigroesse_begrenzt.h"
#include "rules/passwort.h"
#include "settings/tests/vvl_umgebung.h"

namespace mv::settings {
namespace {

using mv::testing::readBytes;
using mv::testing::writeBytes;
using testing::VVLUmgebung;

// Every key the start reads from [Check] and [VVL], as the value the program takes.
std::map<std::string, std::string> werteDerDatei(VVLUmgebung& u) {
  // Restarting first means the map holds what a fresh start reads from the settings file, not what
  // the open window holds, so calling it before and after a save compares the file's content as
  // the program sees it.
  u.starten();
  std::map<std::string, std::string> w;
  const fall::Einstellungen& e = u.z.einstellungen;
  // Only keys of the sections Check and VVL are kept; every other entry of the key table is
  // skipped and never reaches the map.
  for (const fall::EinstellungsSchluesselEintrag& k : fall::EinstellungsSchluessel(2)) {
    if (k.Abschnitt != "Check" && k.Abschnitt != "VVL") continue;
    // Turns the member the key points at into the text the program would show for it, chosen by
    // the member's type: ints as decimal, floats through SatzText, Currency through BetragText,
    // strings as they are.
    std::string text = std::visit(
        [&](auto ziel) -> std::string {
          using Z = decltype(ziel);
          if constexpr (std::is_same_v<Z, int fall::Einstellungen::*>) return std::to_string(e.*ziel);
          if constexpr (std::is_same_v<Z, float fall::Einstellungen::*>) return fall::SatzText(e.*ziel);
          if constexpr (std::is_same_v<Z, Currency fall::Einstellungen::*>) return fall::BetragText(e.*ziel);
          if constexpr (std::is_same_v<Z, std::string fall::Einstellungen::*>) return e.*ziel;
          // Two keys can share one two-element member; ArrayIndex picks the element that belongs
          // to this key.
          if constexpr (std::is_same_v<Z, std::array<int, 2> fall::Einstellungen::*>)
            return std::to_string((e.*ziel)[k.ArrayIndex]);
          // A member of any other type yields "", so such a key is still in the map and compares
          // equal before and after a save.
          return {};
        },
        k.Ziel);
    // Keys are stored as "Section/Key", the same form the expected table of the save test uses.
    w[std::string(k.Abschnitt) + "/" + std::string(k.Schluessel)] = text;
  }
  // The two small-print texts come from their own files rather than from keys, so they are added
  // under those file names.
  w["klein.txt"] = e.KleinTextEigen;
  w["klein2.txt"] = e.VersAusglText;
  return w;
}

// The lines end in "\n" here, while the save test below finds "\r\n" after the keys, so the save
// rewrites the line ends. Grafik, Grafiktyp and [Starteinstellungen] are keys this window never
// edits; the round trip checks that they survive.
const char* kVolleDatei =
    "[Check]\n"
    "Kleinspezial=1\nKlein=7\nFirmenangabe=Muster GmbH, Köln\nÜberschrift=Entgeltoptimierung\nFussabstand=270\n"
    "Drucker=Tinte\nAlteForm=1\nEffektDruckGrenze=0\nEffektDruck=0\nBAVprozente=3,5\nBAVRenteProz=2,5\n"
    "UniSexMann=60\nVorgabeMin=3\nWarengutscheinname=Tankgutschein:\nBaustein4=Unfallschutz:\nAGZuEssen=3,07\n"
    "TageEssen=18\nTagekm=20\nScheckProzente=1,5\nEssScheckServ=0,8\nDigiEMGebuehr=0,5\nAGHonDigiEM=1\n"
    "AGBaustein=4,5\nAGHonorar=1\nAGMitarbeiter=12\nAGHonMA=1\nCardKosten=1\nCardKostenwert=2,5\nBGzeigen=1\n"
    "BGSatz=1,2\nPKircheVoll=0\nGSGF=0\nSperre=0\nBarlohnmin=5\nBarlohnplus=10\nAufkappung=20\n"
    "KiBetreuZus=1\nInternetZus=0\nEntfernZus=1\nEssenPauZus=0\nVerpflMehrZus=1\nWarenZus=0\nGarageZus=1\n"
    "HandyZus=0\nWerkzeugZus=1\nWerbeZus=0\nStromZus=1\nEssenSachZus=0\nSachEssenBlenden=0\nEingabezwang=1\n"
    "AGLöschen=1\nWindowsrechner=1\nDateiNameVorgabe=1\nDateiNameDatum=1\nZustfrei0=1\ngross=-1\nMass=2\n"
    "[VVL]\nWerteordner=/daten/faelle/\nOrdnerspeichern=1\nLogowahl=0\nLogo=\nLogo2=\nLogomax=40\nLogodruck=0\n"
    "Logozeig=1\nAGZielvektor=100\nGrafik=2\nGrafiktyp=4\n"
    "[Starteinstellungen]\nNeuland=1\nLand=5\n";

// No settings file is written, so every control shows its default and opening raises no message.
TEST(VVLEinstLaden, DefaultsFillEveryControl) {
  VVLUmgebung u;
  u.starten();
  auto w = u.oeffnen();
  const VVLFelder& f = w->f;
  EXPECT_TRUE(u.ports.dialogs.messages.empty());
  EXPECT_EQ(f.PauschTageTxt, "15");
  EXPECT_EQ(f.PauschEssenTage, "15");
  EXPECT_EQ(f.AufschlKappTxT, "15,00");
  EXPECT_EQ(f.AGEssZuTxT, "3,10 €");
  EXPECT_EQ(f.EssWertLbl, "7,67  €");
  EXPECT_FALSE(f.EssWertRot);
  EXPECT_EQ(f.BAVRenProz, "2 %");
  EXPECT_EQ(f.UniSexMannTxT, "100");
  EXPECT_EQ(f.UniSexFrauTxT, "0");
  EXPECT_EQ(f.kleingross, 2);
  EXPECT_EQ(f.RentMinCmb, 4);
  // The index 4 of the combo box selects the list entry "-1%".
  EXPECT_EQ(kRentMinEintraege[static_cast<std::size_t>(f.RentMinCmb)], std::string("-1%"));
  EXPECT_EQ(f.StandTextChk, 1);
  EXPECT_TRUE(f.Kleintext1NurLesen);
  EXPECT_EQ(f.Kleintext1.size(), fall::EingebauterKleintext().size());
  EXPECT_EQ(f.LogomaxTxt, "36");
  // The printer list comes from the environment's printer port, with the first entry selected.
  EXPECT_EQ(f.cmbPrinters, (std::vector<std::string>{"Laser Büro", "Tinte"}));
  EXPECT_EQ(f.cmbPrintersIndex, 0);
  EXPECT_TRUE(f.Command2Aktiv);
  EXPECT_FALSE(f.SpeicherOptAktiv);
  EXPECT_EQ(f.ModulText[Werbefl], "BGM:");
  EXPECT_EQ(f.ShopKostChkText, "Kosten pro Waren/Tankgutschein");
  EXPECT_FALSE(f.ZielvektorSichtbar);
  EXPECT_EQ(f.ZielvektorvorgabeTxT, "100");
  EXPECT_EQ(f.AGZuSpeichChk, 0);
  EXPECT_EQ(f.WarenVorgabeChk, 0);
}

// Three stored values break a rule and produce one message each, in this order: the meal
// allowance, the logo size (Logomax=70 above 60), then the missing logo file.
TEST(VVLEinstLaden, StoredValuesThatBreakARule) {
  VVLUmgebung u;
  u.datei("[Check]\nAGZuEssen=3,5\nKlein=9\nVorgabeMin=12\nBAVRenteProz=5,5\n[VVL]\nLogomax=70\nOrdnerspeichern=1\n"
          "Logo=/weg/logo.jpg\n");
  u.starten();
  auto w = u.oeffnen();
  std::vector<std::string> texte;
  for (const MessageRequest& m : u.ports.dialogs.messages) texte.push_back(m.text);
  ASSERT_EQ(texte.size(), 3u);
  EXPECT_EQ(texte[0], "Zuschuss darf nicht größer als 3,10 € sein!");
  EXPECT_EQ(texte[1].rfind("Die Darstellung des Logos könnte zu groß", 0), 0u);
  EXPECT_EQ(texte[2], "Die Logodatei existiert am angegebenen Ort nicht mehr!");
  // The stored 3,5 is not kept: the live value drops to 3,10, raw 31000 at 10000 raw units per
  // euro.
  EXPECT_EQ(u.z.einstellungen.AGZuEssen, Currency::fromRaw(31000));
  // Klein=9 has no entry in the size list, so the index is -1, while VorgabeMin=12 is shown as it
  // is.
  EXPECT_EQ(w->f.kleingross, -1);
  EXPECT_EQ(w->f.VorgabeRentMin, 12);
  // The label still shows the path of the missing first logo, but the live path is cleared so that
  // nothing tries to print it.
  EXPECT_EQ(w->f.Label27, "/weg/logo.jpg");
  EXPECT_EQ(u.z.einstellungen.Logo1Pfad, "");
  EXPECT_FALSE(w->f.Command2Aktiv);
}

// Unlike the first logo, a missing second logo leaves the label empty as well as the live path.
TEST(VVLEinstLaden, MissingLogo2EndsWithAnEmptyPath) {
  VVLUmgebung u;
  u.datei("[VVL]\nLogowahl=1\nLogo2=/weg/zwei.bmp\n");
  u.starten();
  auto w = u.oeffnen();
  ASSERT_EQ(u.ports.dialogs.messages.size(), 1u);
  EXPECT_EQ(w->f.Label27, "");
  EXPECT_EQ(u.z.einstellungen.Logo2Pfad, "");
}

// With no printers and no default printer the list is empty and the selection is -1 rather than 0.
TEST(VVLEinstLaden, NoPrinters) {
  VVLUmgebung u;
  u.ports.printers.printerNames.clear();
  u.ports.printers.defaultPrinter.clear();
  u.starten();
  auto w = u.oeffnen();
  EXPECT_TRUE(w->f.cmbPrinters.empty());
  EXPECT_EQ(w->f.cmbPrintersIndex, -1);
}

// The preview box is 8100 wide and 4050 high and v is height over width: up to 0,5 the picture
// takes the full width (1/3 gives 8100 × 2700), above it the full height (2 gives 4050 / 2 = 2025
// wide).
TEST(LogoVorschau, FillsTheBoxInOneDirection) {
  struct Fall {
    float v;
    int breite, hoehe;
  };
  for (const Fall& c : {Fall{0.25f, 8100, 2025}, Fall{1.0f, 4050, 4050}, Fall{0.5f, 8100, 4050},
                        Fall{1.0f / 3, 8100, 2700}, Fall{2.0f, 2025, 4050}}) {
    const Vorschau s = LogoVorschau(c.v);
    EXPECT_EQ(s.breite, c.breite) << c.v;
    EXPECT_EQ(s.hoehe, c.hoehe) << c.v;
  }
}

// The picture port knows only "/bilder/logo.jpg", so the second answer is unreadable and the empty
// third answer is a cancelled file dialog.
TEST(VVLEinstLogo, ChooseReadableAndUnreadablePictures) {
  VVLUmgebung u;
  u.starten();
  auto w = u.oeffnen();
  u.bilder.bilder["/bilder/logo.jpg"] = {400, 100};
  u.ports.files.answers = {"/bilder/logo.jpg", "/bilder/kaputt.jpg", ""};
  w->LogoWaehlen();
  EXPECT_EQ(w->f.Label27, "/bilder/logo.jpg");
  // 400 × 100 gives the ratio 100 / 400 = 0,25, so the preview fills the width: 8100 × 2025.
  EXPECT_EQ(w->f.Image1.breite, 8100);
  EXPECT_EQ(w->f.Image1.hoehe, 2025);
  EXPECT_FLOAT_EQ(w->LogoSeitenverhaeltnis, 0.25f);
  w->LogoWaehlen();
  ASSERT_EQ(u.ports.dialogs.messages.size(), 1u);
  EXPECT_EQ(u.ports.dialogs.messages[0].text.substr(0, 38), "Das Format der Logodatei ist ungeeigne");
  // An unreadable picture clears both the label and the stored picture, and a cancel afterwards
  // leaves them empty without a message.
  EXPECT_EQ(w->f.Label27, "");
  EXPECT_EQ(w->f.LogoBild, "");
  w->LogoWaehlen();  // cancelled
  EXPECT_EQ(w->f.Label27, "");
  EXPECT_EQ(u.ports.files.calls[0].request.title, "Logodatei auswählen");
}

// One rule: the field, its input, the text it ends with, the message or "".
struct Regelfall {
  const char* name;
  // Pointer to the text member of the fields that the case writes its input into and reads its
  // result from.
  std::string VVLFelder::*feld;
  // Pointer to the window's rule that runs after the edit, as the view would call it.
  void (VVLEinst::*regel)();
  std::string eingabe;
  std::string ergebnis;
  std::string meldung;
};

// The cases show each rule's choice: an accepted value keeps the user's text ("3,10" stays without
// "€"), a rejected allowance falls back to "3,10 €" even when negative, the pension rate is
// clamped to 2 or 5,5 while "abc" passes unchanged, and Logomax warns above 60 but keeps the text.
TEST(VVLEinstRegeln, BoxesCorrectAndWarn) {
  const std::vector<Regelfall> faelle = {
      {"BarlohnProzLeer", &VVLFelder::BarlohnProz, &VVLEinst::BarlohnProzGeaendert, "", "0", ""},
      {"BarlohnMinMinus", &VVLFelder::BarlohnMin, &VVLEinst::BarlohnMinGeaendert, "-", "0", ""},
      {"KappungMinus", &VVLFelder::AufschlKappTxT, &VVLEinst::AufschlKappGeaendert, "-", "0", ""},
      {"BausteinEuro", &VVLFelder::AGKostBausteinTxT, &VVLEinst::AGKostBausteinGeaendert, " € ", "0", ""},
      {"FixEuro", &VVLFelder::AGKostFixTxt, &VVLEinst::AGKostFixGeaendert, "€", "0", ""},
      {"ScheckLeer", &VVLFelder::EssenScheckGebuehrTxt, &VVLEinst::EssenScheckGebuehrGeaendert, "", "0", ""},
      {"BGLeer", &VVLFelder::BGBeitragsSatzTxT, &VVLEinst::BGBeitragsSatzGeaendert, "", "0", ""},
      {"Zuschuss310", &VVLFelder::AGEssZuTxT, &VVLEinst::AGEssZuGeaendert, "3,10", "3,10", ""},
      {"Zuschuss311", &VVLFelder::AGEssZuTxT, &VVLEinst::AGEssZuGeaendert, "3,11", "3,10 €",
       "Zuschuss darf nicht größer als 3,10 € sein!"},
      {"ZuschussNegativ", &VVLFelder::AGEssZuTxT, &VVLEinst::AGEssZuGeaendert, "-0,01", "3,10 €",
       "Zuschuss darf nicht negativ sein!"},
      {"Rente2", &VVLFelder::BAVRenProz, &VVLEinst::BAVRenProzGeaendert, "2", "2", ""},
      {"Rente55Prozent", &VVLFelder::BAVRenProz, &VVLEinst::BAVRenProzGeaendert, "5,5%", "5,5%", ""},
      {"Rente199", &VVLFelder::BAVRenProz, &VVLEinst::BAVRenProzGeaendert, "1,99", "2",
       "Zinssatz muss zwischen 2% und 5,5% liegen!"},
      {"Rente6", &VVLFelder::BAVRenProz, &VVLEinst::BAVRenProzGeaendert, "6", "5,5",
       "Zinssatz muss zwischen 2% und 5,5% liegen!"},
      {"RenteLeer", &VVLFelder::BAVRenProz, &VVLEinst::BAVRenProzGeaendert, "", "2",
       "Zinssatz muss zwischen 2% und 5,5% liegen!"},
      {"RenteBuchstaben", &VVLFelder::BAVRenProz, &VVLEinst::BAVRenProzGeaendert, "abc", "abc", ""},
      {"VMA16", &VVLFelder::VMAabwTxT, &VVLEinst::VMAabwGeaendert, "16", "16", ""},
      {"VMA1601", &VVLFelder::VMAabwTxT, &VVLEinst::VMAabwGeaendert, "16,01", "16",
       "Wert darf nicht größer als 16 € sein!"},
      {"Logo60", &VVLFelder::LogomaxTxt, &VVLEinst::LogomaxGeaendert, "60", "60", ""},
      {"Logo61", &VVLFelder::LogomaxTxt, &VVLEinst::LogomaxGeaendert, "61", "61",
       "Die Darstellung des Logos könnte zu groß werden, bitte verkleinern Sie die größte Höhe/Breite!"},
      {"LogoLeer", &VVLFelder::LogomaxTxt, &VVLEinst::LogomaxGeaendert, "", "", ""},
  };
  // Each case gets a fresh environment, so no live value from an earlier case reaches the next
  // one.
  for (const Regelfall& c : faelle) {
    VVLUmgebung u;
    u.starten();
    auto w = u.oeffnen();
    // Messages from opening are dropped, so only the rule's own message is counted.
    u.ports.dialogs.messages.clear();
    // The input goes through the member pointer, then the rule is called through its
    // member-function pointer; the std smart pointers do not overload ->*, hence get().
    w->f.*c.feld = c.eingabe;
    (w.get()->*c.regel)();
    EXPECT_EQ(w->f.*c.feld, c.ergebnis) << c.name;
    if (c.meldung.empty()) {
      EXPECT_TRUE(u.ports.dialogs.messages.empty()) << c.name;
    } else {
      ASSERT_EQ(u.ports.dialogs.messages.size(), 1u) << c.name;
      EXPECT_EQ(u.ports.dialogs.messages[0].text, c.meldung) << c.name;
    }
  }
}

// Some fields are taken over as soon as their rule runs, not only at save.
TEST(VVLEinstRegeln, LiveVariablesAndMirrors) {
  VVLUmgebung u;
  u.starten();
  auto w = u.oeffnen();
  w->f.AGEssZuTxT = "3,07 €";
  w->AGEssZuGeaendert();
  // "3,07 €" becomes raw 30700; the label turns red and the value drops by 0,03 from 7,67 to 7,64.
  EXPECT_EQ(u.z.einstellungen.AGZuEssen, Currency::fromRaw(30700));
  EXPECT_TRUE(w->f.EssWertRot);
  EXPECT_EQ(w->f.EssWertLbl, "7,64  €");
  w->f.BarlohnMin = "7,5";
  w->BarlohnMinGeaendert();
  EXPECT_EQ(u.z.einstellungen.Barlohnmin, Currency::fromRaw(75000));
  // The women's share is 100 minus the men's share and is cut at 0 only from above: 150 gives 0,
  // but -10 gives 110.
  for (const auto& [m, frau] : std::vector<std::pair<std::string, std::string>>{
           {"60", "40"}, {"33,5", "66,5"}, {"100", "0"}, {"150", "0"}, {"-10", "110"}}) {
    w->f.UniSexMannTxT = m;
    w->UniSexMannGeaendert();
    EXPECT_EQ(w->f.UniSexFrauTxT, frau) << m;
  }
  // Cancel keeps the live values, takes nothing else over and writes nothing.
  w->f.PauschTageTxt = "22";
  w->Abbrechen();
  EXPECT_TRUE(w->geschlossen());
  EXPECT_EQ(u.z.einstellungen.Tagekm, 15);
  EXPECT_EQ(u.z.einstellungen.Barlohnmin, Currency::fromRaw(75000));
  EXPECT_FALSE(std::filesystem::exists(u.ini()));
}

// Only sizes from 6 to 9 pass when the box is left: "7,5" passes, "9,5" does not.
TEST(VVLEinstRegeln, FontSizeAndHints) {
  VVLUmgebung u;
  u.starten();
  auto w = u.oeffnen();
  for (const char* gut : {"6", "7", "9", "7,5"}) EXPECT_TRUE(w->KleingrossVerlassen(gut)) << gut;
  for (const char* schlecht : {"5", "10", "9,5", "x"}) EXPECT_FALSE(w->KleingrossVerlassen(schlecht)) << schlecht;
  // The hint text is picked by the control's name; a name with no hint, such as Image1, empties
  // the status line.
  w->Hinweis("Command5");
  EXPECT_EQ(w->f.lblStatus,
            "Wählen Sie ein Logo (PNG, JPG, BMP oder SVG) aus, das auf dem Ausdruck oben rechts gedruckt werden soll");
  w->Hinweis("FirmaText");
  // Ten bytes are "Wählen Si" because the "ä" takes two bytes in UTF-8.
  EXPECT_EQ(w->f.lblStatus.substr(0, 10), "Wählen Si");
  w->Hinweis("Image1");
  EXPECT_EQ(w->f.lblStatus, "");
}

// Closing without a change must give every key and both small-print files the value the program
// read before.
TEST(VVLEinstSpeichern, UnchangedRoundTrip) {
  VVLUmgebung u;
  u.datei(kVolleDatei);
  std::filesystem::create_directories(u.orte.Benutzerordner / "Daten");
  writeBytes(u.orte.Benutzerordner / "Daten" / "klein.txt", "\"Eigener Text\"\r\n");
  writeBytes(u.orte.Benutzerordner / "Daten" / "klein2.txt", "\"Seite 2\"\r\n");
  // The small print is read back from "Daten" under the user folder, with the quotes and CRLF the
  // files store.
  const auto vorher = werteDerDatei(u);
  auto w = u.oeffnen();
  ASSERT_TRUE(w->Schliessen());
  EXPECT_TRUE(u.ports.dialogs.messages.empty());
  const auto danach = werteDerDatei(u);
  for (const auto& [k, v] : vorher) EXPECT_EQ(danach.at(k), v) << k;
  // Keys of other windows and sections stay as they were.
  const std::string text = readBytes(u.ini());
  EXPECT_NE(text.find("Grafik=2\r\nGrafiktyp=4\r\n"), std::string::npos);
  EXPECT_NE(text.find("[Starteinstellungen]\r\nNeuland=1\r\nLand=5\r\n"), std::string::npos);
}

// Every field in the window changes, and each key in the table must have held another value
// before, so a case that changes nothing would fail instead of passing by chance.
TEST(VVLEinstSpeichern, EveryFieldChangedEveryKeyNew) {
  VVLUmgebung u;
  u.datei(kVolleDatei);
  const auto vorher = werteDerDatei(u);
  u.bilder.bilder["/bilder/neu.bmp"] = {300, 300};
  auto w = u.oeffnen();
  VVLFelder& f = w->f;
  f.Check4 = 0;
  f.NameSpeichDatChk = 0;
  f.SpeicherOpt = 0;
  f.PauschTageTxt = "21";
  f.PauschEssenTage = "19";
  f.BarlohnProz = "12";
  // Fields that have a rule get it called just as an edit in the view would call it; the others
  // are taken over only by the save.
  w->BarlohnProzGeaendert();
  f.BarlohnMin = "6";
  w->BarlohnMinGeaendert();
  f.AufschlKappTxT = "25";
  w->AufschlKappGeaendert();
  f.SperrChk = 1;
  f.ZwingenChk = 0;
  f.WinRechChk = 0;
  f.UeberDruck1 = "  Neue Überschrift ";
  f.StandTextChk = 0;
  w->StandTextGeklickt();
  f.Kleintext1 = "Eigener \"neuer\" Text\r\nzweite Zeile";
  f.kleingross = 0;
  f.FirmaText = "\"Neue Firma\"";
  f.FussabTxt = "265";
  // Index 0 of the printer list stores the name "Laser Büro" in Check/Drucker.
  f.cmbPrintersIndex = 0;
  f.BAVproTxt = "4 %";
  f.BAVRenProz = "3,5 %";
  f.VorgabeRentMin = 8;
  f.UniSexMannTxT = "40";
  f.Kleintext2 = "Neu 2";
  f.AGKostChk = 0;
  f.AGKostBausteinTxT = "5,5";
  f.AGFixKostChk = 0;
  f.AGKostFixTxt = "13";
  f.GutscheinCmb = "Einkaufskarte:";
  f.WarenVorgabeChk = 1;
  f.EssenScheckGebuehrTxt = "0,9";
  f.ScheckProzTxT = "2";
  f.KostDigiEMChk = 0;
  f.DigiEMWertTxT = "0,6";
  f.ShopKostChk = 0;
  f.ShopCardKostTxT = "3";
  f.Baustein4Txt = "Gesundheit:";
  f.BGVerwendenTxT = 0;
  f.BGBeitragsSatzTxT = "1,3";
  f.AGLoeschChk = 0;
  f.PKirchVollChk = 1;
  f.AGEssZuTxT = "3,00 €";
  w->AGEssZuGeaendert();
  f.AGZuSpeichChk = 1;
  f.GSGFCheck = 1;
  f.Logo2Chk = 1;
  // With the second logo ticked, the picture chosen next is stored as Logo2 and Logowahl becomes
  // 1.
  w->Logo2Geklickt();
  u.ports.files.answers = {"/bilder/neu.bmp"};
  w->LogoWaehlen();
  f.LogomaxTxt = "30";
  f.LogoDruChk = 1;
  f.LogoZeigeChk = 0;
  // Each module box is flipped, so each of the twelve Zus keys must change.
  for (int& m : f.ModulChk) m = 1 - m;
  ASSERT_TRUE(w->Schliessen());
  // The streamed message text is evaluated only when the expectation fails, that is only when a
  // message exists.
  EXPECT_TRUE(u.ports.dialogs.messages.empty()) << u.ports.dialogs.messages[0].text;

  const auto danach = werteDerDatei(u);
  // Units are stripped on save: "4 %" is stored as "4", "3,00 €" as "3", and kleingross 0 is
  // stored as the size 6.
  const std::map<std::string, std::string> erwartet = {
      {"VVL/Ordnerspeichern", "0"}, {"Check/DateiNameVorgabe", "0"}, {"Check/DateiNameDatum", "0"},
      {"Check/Tagekm", "21"}, {"Check/TageEssen", "19"}, {"Check/Barlohnplus", "12"}, {"Check/Barlohnmin", "6"},
      {"Check/Aufkappung", "25"}, {"Check/Sperre", "1"}, {"Check/Eingabezwang", "0"}, {"Check/Windowsrechner", "0"},
      {"Check/Überschrift", "  Neue Überschrift "}, {"Check/Kleinspezial", "0"},
      {"klein.txt", "Eigener \"neuer\" Text\r\nzweite Zeile"}, {"Check/Klein", "6"},
      {"Check/Firmenangabe", "\"Neue Firma\""}, {"Check/Fussabstand", "265"}, {"Check/Drucker", "Laser Büro"},
      {"Check/BAVprozente", "4"}, {"Check/BAVRenteProz", "3,5"}, {"Check/VorgabeMin", "8"},
      {"Check/UniSexMann", "40"}, {"klein2.txt", "Neu 2"}, {"Check/AGHonorar", "0"}, {"Check/AGBaustein", "5,5"},
      {"Check/AGHonMA", "0"}, {"Check/AGMitarbeiter", "13"}, {"Check/Warengutscheinname", "Einkaufskarte:"},
      {"Check/EssScheckServ", "0,9"}, {"Check/ScheckProzente", "2"}, {"Check/AGHonDigiEM", "0"},
      {"Check/DigiEMGebuehr", "0,6"}, {"Check/CardKosten", "0"}, {"Check/CardKostenwert", "3"},
      {"Check/Baustein4", "Gesundheit:"}, {"Check/BGzeigen", "0"}, {"Check/BGSatz", "1,3"},
      {"Check/AGLöschen", "0"}, {"Check/PKircheVoll", "1"}, {"Check/AGZuEssen", "3"}, {"Check/GSGF", "1"},
      {"VVL/Logowahl", "1"}, {"VVL/Logo2", "/bilder/neu.bmp"}, {"VVL/Logomax", "30"}, {"VVL/Logodruck", "1"},
      {"VVL/Logozeig", "0"}, {"Check/KiBetreuZus", "0"}, {"Check/InternetZus", "1"}, {"Check/EntfernZus", "0"},
      {"Check/EssenPauZus", "1"}, {"Check/VerpflMehrZus", "0"}, {"Check/WarenZus", "1"}, {"Check/GarageZus", "0"},
      {"Check/HandyZus", "1"}, {"Check/WerkzeugZus", "0"}, {"Check/WerbeZus", "1"}, {"Check/StromZus", "0"},
      {"Check/EssenSachZus", "1"},
  };
  for (const auto& [k, v] : vorher) {
    const auto neu = erwartet.find(k);
    if (neu == erwartet.end()) {
      EXPECT_EQ(danach.at(k), v) << k << " changed";
    } else {
      EXPECT_NE(v, neu->second) << k << " was already the new value";
      EXPECT_EQ(danach.at(k), neu->second) << k;
    }
  }
}

// Each refused value must stop the save before any byte is written: the window stays open, exactly
// one message names the field, and the settings file and klein2.txt remain as they were.
TEST(VVLEinstSpeichern, BadInputIsRefusedBeforeAnythingIsWritten) {
  struct Fall {
    const char* name;
    std::function<void(VVLFelder&)> setzen;
    std::string meldungsanfang;
  };
  const std::vector<Fall> faelle = {
      {"TageBuchstaben", [](VVLFelder& f) { f.PauschTageTxt = "abc"; }, "Bitte geben Sie bei „Anzahl der Tage für Ent"},
      {"TageZuGross", [](VVLFelder& f) { f.PauschEssenTage = "10000"; }, "Bitte geben Sie bei „Anzahl der Tage für Ess"},
      {"TageNegativ", [](VVLFelder& f) { f.PauschTageTxt = "-1"; }, "Bitte geben Sie bei „Anzahl der Tage für Ent"},
      {"FussUeberlauf", [](VVLFelder& f) { f.FussabTxt = "40000"; }, "Bitte geben Sie bei „Abstand"},
      {"BarlohnZuLang", [](VVLFelder& f) { f.BarlohnMin = "15,25"; }, "Der Wert bei „Mindestwert"},
      {"ProzentLeer", [](VVLFelder& f) { f.BAVproTxt = ""; }, "Bitte geben Sie bei „Kapitalbildung"},
      {"ProzentKurz", [](VVLFelder& f) { f.BAVproTxt = "%"; }, "Bitte geben Sie bei „Kapitalbildung"},
      {"RenteAusserhalb", [](VVLFelder& f) { f.BAVRenProz = "7 %"; }, "Bitte geben Sie bei „BAV-Rente"},
      {"UnisexUeber100", [](VVLFelder& f) { f.UniSexMannTxT = "150"; }, "Bitte geben Sie bei „Unisex"},
      {"UnisexNegativ", [](VVLFelder& f) { f.UniSexMannTxT = "-10"; }, "Bitte geben Sie bei „Unisex"},
      {"KostenBuchstaben", [](VVLFelder& f) { f.AGKostFixTxt = "zwölf"; }, "Bitte geben Sie bei „Je Mitarbeiter"},
      {"KartenZuLang", [](VVLFelder& f) { f.ShopCardKostTxT = "1234,5"; }, "Der Wert bei „Kosten pro"},
      {"SatzZuLang", [](VVLFelder& f) { f.BGBeitragsSatzTxT = "1,2345"; }, "Der Wert bei „% Beitrag"},
      {"VMAZuHoch", [](VVLFelder& f) { f.VMAabwTxT = "17"; }, "Bitte geben Sie bei „abw. Verpflegung"},
      {"ZuschussBuchstaben", [](VVLFelder& f) { f.AGEssZuTxT = "drei"; }, "Bitte geben Sie bei „AG-Zuschuss"},
      {"FirmaZuLang", [](VVLFelder& f) { f.FirmaText = std::string(100, 'x'); }, "Der Text bei „Text vor den"},
      {"UeberschriftZuLang", [](VVLFelder& f) { f.UeberDruck1 = std::string(256, 'x'); }, "Der Text bei „Überschrift"},
      {"BausteinZuLang", [](VVLFelder& f) { f.Baustein4Txt = std::string(36, 'x'); }, "Der Text bei „Benennung"},
      {"GutscheinZuLang",
       [](VVLFelder& f) {
         // The case ticks WarenVorgabeChk together with the 20-character name, and the save
         // refuses the name.
         f.WarenVorgabeChk = 1;
         f.GutscheinCmb = std::string(20, 'x');
       },
       "Der Text bei „Warengutscheinname"},
      {"FirmaNichtSpeicherbar", [](VVLFelder& f) { f.FirmaText = "Firma ✓"; }, "Der Text bei „Text vor den"},
      {"LogoGrossBuchstaben", [](VVLFelder& f) { f.LogomaxTxt = "1000"; }, "Bitte geben Sie bei „Breite oder Höhe"},
  };
  for (const Fall& c : faelle) {
    VVLUmgebung u;
    u.datei(kVolleDatei);
    // The bytes are taken before the start, so the comparison also covers anything the start or
    // opening might write.
    const std::string vorher = readBytes(u.ini());
    u.starten();
    auto w = u.oeffnen();
    c.setzen(w->f);
    // Messages from loading are dropped after the field is set, so only the message of the refused
    // save is counted.
    u.ports.dialogs.messages.clear();
    EXPECT_FALSE(w->Schliessen()) << c.name;
    EXPECT_FALSE(w->geschlossen()) << c.name;
    ASSERT_EQ(u.ports.dialogs.messages.size(), 1u) << c.name;
    EXPECT_EQ(u.ports.dialogs.messages[0].text.rfind(c.meldungsanfang, 0), 0u)
        << c.name << ": " << u.ports.dialogs.messages[0].text;
    EXPECT_EQ(readBytes(u.ini()), vorher) << c.name;
    EXPECT_FALSE(std::filesystem::exists(u.orte.Benutzerordner / "Daten" / "klein2.txt")) << c.name;
  }
}

// A stored printer name survives when no printer exists, and the keys after it as well as
// klein2.txt are still written.
TEST(VVLEinstSpeichern, NoPrinterDoesNotStopTheSave) {
  VVLUmgebung u;
  u.datei("[Check]\nDrucker=Alt\n");
  u.ports.printers.printerNames.clear();
  u.ports.printers.defaultPrinter.clear();
  u.starten();
  auto w = u.oeffnen();
  w->f.VorgabeRentMin = 2;
  w->f.UeberDruck1 = "Nach dem Drucker";
  ASSERT_TRUE(w->Schliessen());
  const IniFile datei = IniFile::load(u.ini());
  EXPECT_EQ(datei.read("Check", "Drucker", "-", MaxChars{63}), "Alt");
  EXPECT_EQ(datei.read("Check", "VorgabeMin", "-", MaxChars{3}), "2");
  EXPECT_EQ(datei.read("Check", "Überschrift", "-", MaxChars{255}), "Nach dem Drucker");
  EXPECT_TRUE(std::filesystem::exists(u.orte.Benutzerordner / "Daten" / "klein2.txt"));
}

// Values that the lists cannot show, such as Klein=9 and VorgabeMin=20, keep their keys and the
// live size on save.
TEST(VVLEinstSpeichern, ListsWithoutChoiceKeepTheirKeys) {
  VVLUmgebung u;
  u.datei("[Check]\nKlein=9\nVorgabeMin=20\n");
  u.starten();
  auto w = u.oeffnen();
  ASSERT_TRUE(w->Schliessen());
  const IniFile datei = IniFile::load(u.ini());
  EXPECT_EQ(datei.read("Check", "Klein", "-", MaxChars{3}), "9");
  EXPECT_EQ(datei.read("Check", "VorgabeMin", "-", MaxChars{3}), "20");
  EXPECT_EQ(u.z.einstellungen.KleinSchriftgrad, 9);
}

// A file named "Daten" makes the data folder impossible to create; the save finds this before
// writing, shows the warning titled "Fehler", leaves the file and the live heading unchanged and
// keeps the window open.
TEST(VVLEinstSpeichern, DataFolderThatCannotBeMadeIsFoundFirst) {
  VVLUmgebung u;
  u.datei(kVolleDatei);
  writeBytes(u.orte.Benutzerordner / "Daten", "eine Datei, kein Ordner");
  const std::string vorher = readBytes(u.ini());
  u.starten();
  auto w = u.oeffnen();
  w->f.UeberDruck1 = "geändert";
  EXPECT_FALSE(w->Schliessen());
  ASSERT_EQ(u.ports.dialogs.messages.size(), 1u);
  const MessageRequest& m = u.ports.dialogs.messages[0];
  EXPECT_EQ(m.title, "Fehler");
  EXPECT_EQ(m.icon, MessageIcon::Warning);
  EXPECT_EQ(m.text, "Beim Speichern der Voreinstellungen ist ein Fehler aufgetreten!\n\nDer Ordner " +
                        (u.orte.Benutzerordner / "Daten").string() +
                        " kann nicht angelegt werden.\n\nEs wurde nichts gespeichert; die bisherigen "
                        "Voreinstellungen gelten weiter.\nBeheben Sie die Ursache und speichern Sie erneut, oder "
                        "schließen Sie das Einstellungen-Fenster durch 'Abbrechen'!");
  EXPECT_EQ(readBytes(u.ini()), vorher);
  EXPECT_FALSE(w->geschlossen());
  EXPECT_EQ(u.z.einstellungen.Ueberschrift, "Entgeltoptimierung");
}

// The small print and the settings file are one save: when the settings
// file cannot be replaced (protected, full disk), the small print stays as
// it was too, and the message names the writer's reason.
TEST(VVLEinstSpeichern, AllOrNothingWithTheWritersReason) {
  struct Fall {
    const char* name;
    bool schreibgeschuetzt;
    std::size_t grenze;  // bytes a file may have; 0: no limit
    const char* grund;
  };
  const Fall faelle[] = {
      {"protectedSettingsFile", true, 0, "die Datei ist schreibgeschützt"},
      {"fullDisk", false, 512, "die Datei wird zu groß"},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    VVLUmgebung u;
    u.datei(kVolleDatei);
    std::filesystem::create_directories(u.orte.Benutzerordner / "Daten");
    writeBytes(u.orte.Benutzerordner / "Daten" / "klein2.txt", "\"Alter Text\"\r\n");
    const std::string vorher = readBytes(u.ini());
    // Mode 0444 makes the settings file read-only for the save.
    if (c.schreibgeschuetzt) ::chmod(u.ini().c_str(), 0444);
    u.starten();
    auto w = u.oeffnen();
    w->f.Kleintext2 = "Neuer Text";
    w->f.UeberDruck1 = "geändert";
    bool gespeichert = true;
    {
      // The size limit exists only inside this block, around the save alone; the optional leaves
      // the read-only case without a limit.
      std::optional<mv::testing::DateigroesseBegrenzt> voll;
      if (c.grenze > 0) voll.emplace(c.grenze);
      gespeichert = w->Schliessen();
    }
    EXPECT_FALSE(gespeichert);
    ASSERT_EQ(u.ports.dialogs.messages.size(), 1u);
    const std::string& text = u.ports.dialogs.messages[0].text;
    EXPECT_NE(text.find(c.grund), std::string::npos) << text;
    // The message must give the writer's reason and must not mention "Neuinstallation".
    EXPECT_EQ(text.find("Neuinstallation"), std::string::npos) << text;
    EXPECT_EQ(readBytes(u.ini()), vorher);
    // Though Kleintext2 was changed, klein2.txt keeps its old text because the settings file could
    // not be replaced.
    EXPECT_EQ(readBytes(u.orte.Benutzerordner / "Daten" / "klein2.txt"), "\"Alter Text\"\r\n");
    EXPECT_EQ(u.z.einstellungen.Ueberschrift, "Entgeltoptimierung");
  }
}

// The calculator (or a second planner) saved keys after this window was
// opened: the window's save keeps them, and writes what the user changed.
TEST(VVLEinstSpeichern, KeysTheOtherProgramSavedMeanwhileStay) {
  VVLUmgebung u;
  u.datei(kVolleDatei);
  u.starten();
  auto w = u.oeffnen();
  // The keys are written after the window opened; Firmenangabe is not edited in the window, so the
  // value from the file stays.
  ASSERT_TRUE(writeIniString(u.ini(), "Check", "Firmenangabe", "Vom anderen Programm"));
  ASSERT_TRUE(writeIniString(u.ini(), "Check", "Überschrift", "Auch vom anderen"));
  ASSERT_TRUE(writeIniString(u.ini(), "VVL", "Grafik", "3"));
  w->f.UeberDruck1 = "Vom Benutzer hier";
  ASSERT_TRUE(w->Schliessen());
  const IniFile datei = IniFile::load(u.ini());
  EXPECT_EQ(datei.read("Check", "Firmenangabe", "-", MaxChars{99}), "Vom anderen Programm");
  EXPECT_EQ(datei.read("Check", "Überschrift", "-", MaxChars{255}), "Vom Benutzer hier");
  EXPECT_EQ(datei.read("VVL", "Grafik", "-", MaxChars{3}), "3");
}

// An empty settings file and no data folder: the save creates "Daten" and writes klein2.txt into
// it.
TEST(VVLEinstSpeichern, MissingDataFolderIsCreated) {
  VVLUmgebung u;
  u.datei("");
  u.starten();
  auto w = u.oeffnen();
  w->f.Kleintext2 = "Text 2";
  ASSERT_TRUE(w->Schliessen());
  EXPECT_EQ(fall::KleintextLesen(u.orte.Benutzerordner / "Daten" / "klein2.txt"), "Text 2");
  // With the standard text ticked, "klein.txt" is not written.
  EXPECT_FALSE(std::filesystem::exists(u.orte.Benutzerordner / "Daten" / "klein.txt"));
}

// Only the program folder holds a settings file, so the start reads it from there.
TEST(VVLEinstSpeichern, FreshUserWritesIntoTheUserFolder) {
  VVLUmgebung u;
  writeBytes(u.orte.Programmordner / "brevanto.ini", "[Check]\r\nFirmenangabe=Programmvorgabe\r\n");
  u.starten();
  EXPECT_EQ(u.z.programm.IniPfad, (u.orte.Programmordner / "brevanto.ini").string());
  auto w = u.oeffnen();
  EXPECT_EQ(w->f.FirmaText, "Programmvorgabe");
  w->f.PauschTageTxt = "17";
  ASSERT_TRUE(w->Schliessen());
  // After the save the program uses the settings file in the user folder, while the program
  // folder's file stays byte for byte as it was.
  EXPECT_EQ(u.z.programm.IniPfad, u.ini().string());
  EXPECT_EQ(readBytes(u.orte.Programmordner / "brevanto.ini"), "[Check]\r\nFirmenangabe=Programmvorgabe\r\n");
  u.starten();
  EXPECT_EQ(u.z.programm.IniPfad, u.ini().string());
  // The next start reads the user file, which has the new day count and Firmenangabe taken over
  // from the program folder's file.
  EXPECT_EQ(u.z.einstellungen.Tagekm, 17);
  EXPECT_EQ(u.z.einstellungen.Firmenangabe, "Programmvorgabe");
}

// The save also sets values outside the file: the name option, the rate of list entry 4 (0,01),
// the VMA day rate and the old sliding-zone switch.
TEST(VVLEinstSpeichern, OtherVariablesTakenOver) {
  VVLUmgebung u;
  u.datei("[Check]\nAGHonorar=1\n");
  u.starten();
  auto w = u.oeffnen();
  w->f.SpeicherOpt = 1;
  w->f.NameSpeichDatChk = 1;
  w->f.RentMinCmb = 4;
  w->f.Baustein4Txt = "";
  w->f.VMAabwTxT = "14";
  w->f.MiniGleitAltChk = 1;
  int scheck = -1;
  // The hook records the option the save passes on; here it must receive 0.
  w->ScheckOptSetzen = [&](int s) { scheck = s; };
  ASSERT_TRUE(w->Schliessen());
  const fall::Einstellungen& e = u.z.einstellungen;
  EXPECT_EQ(u.z.programm.DateiNameNeu, 1);
  EXPECT_EQ(e.DateiNameDatum, 1);
  EXPECT_FLOAT_EQ(e.RentMinSatz, 0.01f);
  // An empty name for the fourth module is replaced by "Gruppenunfallversicherung:".
  EXPECT_EQ(e.Baustein4Name, "Gruppenunfallversicherung:");
  EXPECT_EQ(u.z.fall.VMATagessatz, Currency::fromWhole(14));
  EXPECT_EQ(u.z.fall.GleitzoneAlt, 1);
  EXPECT_EQ(scheck, 0);
  const std::string text = readBytes(u.ini());
  // The cost switches are written only when changed.
  EXPECT_EQ(text.find("AGHonMA"), std::string::npos);
  EXPECT_NE(text.find("AGHonorar=1"), std::string::npos);
  // AGZielvektor is written though the file did not have it, while AGZuEssen and AGHonMA stay
  // absent.
  EXPECT_NE(text.find("AGZielvektor=100"), std::string::npos);
  EXPECT_EQ(text.find("AGZuEssen"), std::string::npos);
}

// A typo in the new password would lock the user out at the next start: the
// two entries must agree, else nothing is saved, both are emptied and the
// user is told.
TEST(VVLEinstSpeichern, NewStartPasswordMustBeTypedTwiceAlike) {
  VVLUmgebung u;
  u.datei("[Passwort]\nPass=alt\n");
  u.starten();
  // The bytes are taken after the start, so each refused save below must leave them exactly so.
  const std::string vorher = readBytes(u.ini());
  struct Fall {
    const char* erste;
    const char* zweite;
  };
  // A typo, an empty repetition and an empty first entry are each refused.
  for (const Fall& fall : {Fall{"Geheimnis", "Geheimnsi"}, Fall{"Geheimnis", ""}, Fall{"", "Geheimnis"}}) {
    SCOPED_TRACE(std::string(fall.erste) + "/" + fall.zweite);
    auto w = u.oeffnen();
    u.ports.dialogs.messages.clear();
    w->f.Startpasswort = fall.erste;
    w->f.StartpasswortWiederholung = fall.zweite;
    EXPECT_FALSE(w->Schliessen());
    EXPECT_EQ(readBytes(u.ini()), vorher) << "nothing is written";
    EXPECT_EQ(w->f.Startpasswort, "");
    EXPECT_EQ(w->f.StartpasswortWiederholung, "");
    ASSERT_EQ(u.ports.dialogs.messages.size(), 1u);
    EXPECT_NE(u.ports.dialogs.messages[0].text.find("stimmen nicht überein"), std::string::npos);
    // The message must never echo the typed password.
    EXPECT_EQ(u.ports.dialogs.messages[0].text.find("Geheimnis"), std::string::npos) << "never shown";
  }
  // Removing the password needs no new one.
  auto w = u.oeffnen();
  w->f.StartpasswortWiederholung = "Rest";
  // With the removal ticked, a leftover repetition is ignored and Pass is written empty.
  w->f.PasswortEntfernen = 1;
  ASSERT_TRUE(w->Schliessen());
  EXPECT_EQ(IniFile::load(u.ini()).read("Passwort", "Pass", "-", MaxChars{255}), "");
}

TEST(VVLEinstSpeichern, StartPasswordStoredAsHashOnly) {
  VVLUmgebung u;
  u.datei("[Passwort]\nPass=alt\n");
  u.starten();
  auto w = u.oeffnen();
  w->f.Startpasswort = "Neues Geheimnis";
  w->f.StartpasswortWiederholung = "Neues Geheimnis";
  ASSERT_TRUE(w->Schliessen());
  // Both entries are emptied after a successful save too.
  EXPECT_EQ(w->f.Startpasswort, "");
  EXPECT_EQ(w->f.StartpasswortWiederholung, "");
  const std::string gespeichert = IniFile::load(u.ini()).read("Passwort", "Pass", "", MaxChars{255});
  // The stored value must be a hash that verifies the password under the standard key, and the
  // plain text appears nowhere in the file.
  EXPECT_TRUE(rules::IstPasswortHash(gespeichert));
  EXPECT_TRUE(rules::StartpasswortPasst("Neues Geheimnis", gespeichert, rules::VerschleierSchluessel::Standard()));
  EXPECT_EQ(readBytes(u.ini()).find("Neues Geheimnis"), std::string::npos);

  // Unchanged when nothing is typed; removed with the tick.
  auto w2 = u.oeffnen();
  // Saving with both entries empty keeps the stored hash unchanged.
  ASSERT_TRUE(w2->Schliessen());
  EXPECT_EQ(IniFile::load(u.ini()).read("Passwort", "Pass", "", MaxChars{255}), gespeichert);
  auto w3 = u.oeffnen();
  w3->f.PasswortEntfernen = 1;
  ASSERT_TRUE(w3->Schliessen());
  EXPECT_EQ(IniFile::load(u.ini()).read("Passwort", "Pass", "-", MaxChars{255}), "");
}

}  // namespace
}  // namespace mv::settings
