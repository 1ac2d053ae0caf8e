#pragma once
// The product settings window `VVLEinst` as a headless model: the working
// copy of its controls on six tabs, the load from the settings variables,
// the field rules while the user types, the logo, small-print and folder
// controls, and the close that takes everything over and writes the
// settings file and the two small-print files.
//
// Policies:
//  - The controls are plain fields (`VVLFelder`); a view writes a field and
//    then calls the field's rule, exactly as the control's change or click
//    event would run it; the rule may correct fields and show messages.
//  - Four boxes and the logo switch change their settings variable at once
//    (`AGZuEssen`, `Barlohnmin`, `Barlohnplus`, `Aufkappung`, `Logowahl`);
//    they stay in effect after "&Abbrechen". Everything else waits for
//    "&Schließen".
//  - "&Schließen" checks every box first: a text that is not a number, a
//    number out of its range or too long for its key, a text too long for
//    its key or with characters the file cannot hold is named in a message,
//    the window stays open and nothing is written. A men's unisex share
//    outside 0 to 100 is refused the same way.
//  - Then the place of the file is prepared (a fresh user's file is created
//    in the per-user folder; the data folder is created). When that fails the
//    message about the failure is shown before anything is written. The
//    small-print files and the settings file are replaced together, all or
//    none, the settings file read again under its lock; a failed write
//    names the writer's reason (full disk, protected file, ...), the window
//    stays open and files and settings variables keep their earlier values.
//  - Only keys whose value differs from what the window was loaded with
//    are written over the file's current ones, so a key the other program
//    (the calculator, a second planner) saved meanwhile stays; a key the
//    file lacks is written as before.
//  - No printer in the list (none installed, or the current one unknown)
//    keeps the current printer and leaves the key "Drucker" alone; lists
//    with no entry chosen leave their key alone.
//  - Logo pictures are read through `Bildleser` (size-limited); a picture
//    that cannot be read gives the format message and no logo.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fall/einstellungen.h"
#include "fall/einstellungen_schreiben.h"
#include "fall/fall_zustand.h"
#include "platform/currency.h"
#include "platform/ports.h"

namespace mv::settings {

struct Bildgroesse {
  int breite = 0;
  int hoehe = 0;
};

// Reads the size of a logo picture; nullopt when the file is no picture
// that can be shown (unknown format, damaged, too large).
class Bildleser {
 public:
  virtual ~Bildleser() = default;
  virtual std::optional<Bildgroesse> groesse(const std::string& pfad) = 0;
  // True when the toolkit at hand reads SVG drawings.
  virtual bool liestSvg() const { return false; }
};

// The filter of the logo choice: every picture kind first, then PNG, JPEG,
// bitmap and, when `svg`, SVG each on its own.
std::string LogoFilter(bool svg);

// The preview box of the logo: 8100 x 4050 twips, filled in one direction.
struct Vorschau {
  int breite = 8100;  // twips
  int hoehe = 4050;
};
Vorschau LogoVorschau(float seitenverhaeltnis);

// Texts of the window.
const std::string& VersAusglVorgabetext();  // "Vorgabetext einsetzen"
extern const std::array<const char*, 13> kRentMinEintraege;

// The twelve module boxes of tab "Aus&nahmen", in the order of the flags.
enum Modul { KiBetreu, Internet, Entfern, EssenPau, Verpfleg, Waren, Garagen, Handy, Werkzeug, Werbefl,
             Haushaltsstrom, EssenSach, kModulAnzahl };

// The working copy of the controls. Check boxes 0/1; lists: entry index, -1 none.
struct VVLFelder {
  // Tab 0 "&Vorgaben"
  std::string Label7;                 // data folder shown
  int Check4 = 0;                     // remember the folder
  bool Command2Aktiv = true;
  int NameSpeichDatChk = 0;
  int SpeicherOpt = 0;                // 0 "+Geburtstag", 1 "+Druckdatum"
  bool SpeicherOptAktiv = false;
  std::string SpeicherOpt1Text = "+Druckdatum";
  int GSGFCheck = 1;                  // shown greyed
  std::string PauschTageTxt, PauschEssenTage, BarlohnProz, BarlohnMin, AufschlKappTxT;
  int SperrChk = 1, ZwingenChk = 0, WinRechChk = 0;
  // The start password: a new one typed twice (never shown, stored only as
  // a hash), or the tick that removes it; both empty keep the stored form.
  std::string Startpasswort;
  std::string StartpasswortWiederholung;
  int PasswortEntfernen = 0;

  // Tab 1 "&Druck allgemein"
  std::string UeberDruck1;
  int StandTextChk = 1;
  int kleingross = 2;                 // entries "6", "7", "8"
  std::string Kleintext1;
  bool Kleintext1NurLesen = true;
  std::string FirmaText;
  std::string FussabTxt;
  std::vector<std::string> cmbPrinters;
  int cmbPrintersIndex = -1;

  // Tab 2 "Druck Versorgungs&ausgleich"
  std::string BAVproTxt, BAVRenProz;
  int RentMinCmb = -1, VorgabeRentMin = -1;
  std::string UniSexMannTxT, UniSexFrauTxT;
  std::string Kleintext2;

  // Tab 3 "AG/AN-Angaben"
  int AGKostChk = 0;
  std::string AGKostBausteinTxT;
  int AGFixKostChk = 0;
  std::string AGKostFixTxt;
  std::string GutscheinCmb;
  std::vector<std::string> GutscheinListe;
  int WarenVorgabeChk = 0;
  std::string EssenScheckGebuehrTxt, ScheckProzTxT;
  int KostDigiEMChk = 0;
  std::string DigiEMWertTxT;
  int ShopKostChk = 0;
  std::string ShopKostChkText = "Kosten pro ";
  std::string ShopCardKostTxT;
  std::string Baustein4Txt;
  bool Baustein4Sichtbar = true;
  int BGVerwendenTxT = 0;
  std::string BGBeitragsSatzTxT;
  int AGLoeschChk = 0, PKirchVollChk = 0;
  std::string VMAabwTxT;
  std::string EssWertLbl;
  bool EssWertRot = false;
  std::string AGEssZuTxT;
  int AGZuSpeichChk = 0;
  int GleitaufstockChk = 0, MiniGleitAltChk = 0;   // hidden, filled and read
  std::string ZielvektorvorgabeTxT = "100";      // edition 3 only
  bool ZielvektorSichtbar = false;
  Currency EffekthinweisWert;                    // edition 3 only
  int EffekthinweisHaken = 0;
  bool EffekthinweisSichtbar = false;
  int SachBlendungChk = 0;                       // edition 3 only
  bool SachBlendungSichtbar = false;

  // Tab 4 "&Logo"
  std::string Label27;                // chosen logo path
  int Logo2Chk = 0;
  std::string LogomaxTxt;
  int LogoDruChk = 1, LogoZeigeChk = 0;
  std::string LogoBild;               // the picture the preview shows; "" none
  Vorschau Image1;

  // Tab 5 "Aus&nahmen"
  std::array<int, kModulAnzahl> ModulChk{};
  std::array<std::string, kModulAnzahl> ModulText{};
  std::array<bool, kModulAnzahl> ModulAktiv{};
  std::array<bool, kModulAnzahl> ModulSichtbar{};

  std::string lblStatus;
  int Registerkarte = 0;
  // The box whose value the close refused (its name in the window); its tab
  // is then `Registerkarte`. "" when the last close refused none.
  std::string Fehlerfeld;
};

// The footer's top at most this many mm below the printable area's top: the
// employee statement then prints it where the employer statement does, on
// every A4 printer.
inline constexpr int kFussabstandMax = 280;

class VVLEinst {
 public:
  VVLEinst(fall::GemeinsamerZustand& z, Ports ports, Bildleser& bilder, fall::EinstellungsOrte orte);

  // Form_Load: fills every control from the settings variables.
  void Laden();

  VVLFelder f;
  float LogoSeitenverhaeltnis = 0;

  // Field rules (the view calls them after writing the field).
  void BarlohnProzGeaendert();
  void BarlohnMinGeaendert();
  void AufschlKappGeaendert();
  void AGKostBausteinGeaendert();
  void AGKostFixGeaendert();
  void EssenScheckGebuehrGeaendert();
  void BGBeitragsSatzGeaendert();
  void AGEssZuGeaendert();
  void BAVRenProzGeaendert();
  void VMAabwGeaendert();
  void UniSexMannGeaendert();
  void LogomaxGeaendert();
  // kleingross lost the focus; false: the focus goes back.
  bool KleingrossVerlassen(const std::string& text);

  // Logo, small print, folders, file names, information.
  void LogoWaehlen();
  void LogoLoeschen();
  void Logo2Geklickt();
  void StandTextGeklickt();
  void VorgabetextEinsetzen();
  void TextLoeschen();
  void Check4Geklickt();
  void StandardordnerSetzen();
  void NameSpeichDatGeklickt();
  std::string InfoText() const;
  void InfoZeigen();
  // The hint of a control under the mouse ("" clears; nullopt: no hint, the last stays).
  void Hinweis(const std::string& steuerelement);

  // "&Schließen": true when everything was taken over and written (the
  // window closes); false: a message was shown and the window stays open.
  bool Schliessen();
  // "&Abbrechen": closes, takes nothing over.
  void Abbrechen();
  bool geschlossen() const { return geschlossen_; }

  // Runs once when the window closes (either way): shows the opener again.
  std::function<void()> beimEntladen;
  // After a save: the meal-voucher option of the benefit-module window
  // (argument: `SachEssenBlenden`).
  std::function<void(int)> ScheckOptSetzen;

 private:
  void Melden(const std::string& text, MessageIcon icon = MessageIcon::None, const std::string& titel = {});
  void LogoVorschauLaden(bool beimLaden);
  void LogoSkalieren();
  void EssWertZeigen();
  bool Pruefen(fall::Einstellungen& neu, fall::FensterSchreibwahl& wahl);
  void FehlerfeldZeigen(const std::string* text);
  void SpeicherfehlerMelden(const std::string& grund);
  void PasswortfelderLeeren();
  void Entladen();

  fall::GemeinsamerZustand& z_;
  fall::Einstellungen beimLaden_;  // the settings as the window was loaded with them
  Ports ports_;
  Bildleser& bilder_;
  fall::EinstellungsOrte orte_;
  bool geschlossen_ = false;
};

}  // namespace mv::settings
