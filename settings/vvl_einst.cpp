/*
 * Loads the program settings into the fields of a settings window, keeps those fields consistent
 * while they are edited, and on close checks every box, writes the result to the settings file and
 * only then takes it over into the shared state. `Laden` copies from `z_` into the field set `f`
 * and runs the same change handlers the window calls, so rules and warnings apply to stored values
 * as well. `Pruefen` turns the boxes into a copy of the settings plus a `FensterSchreibwahl` that
 * marks which optional keys to write. `Schliessen` runs `Pruefen`, writes through
 * `fall::EinstellungenSchreiben` and then commits. `Entladen` ends the window once, whether it is
 * closed or cancelled.
 */
#include "settings/vvl_einst.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/cp1252.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "rules/geldtext.h"
#include "rules/passwort.h"

namespace mv::settings {
namespace {

// Shown when a stored logo path no longer names a regular file; that path is then cleared.
constexpr const char* kLogoFehlt = "Die Logodatei existiert am angegebenen Ort nicht mehr!";
// Shown when the image reader gives no usable size for the chosen logo; the logo fields are then
// emptied.
constexpr const char* kLogoFormat =
    "Das Format der Logodatei ist ungeeignet (z.B. falsches jpg-Unterformat), bitte wählen Sie eine Datei in einem "
    "geeigneten Format aus!";
// Upper limit for the employer meal allowance; used for clamping on edit, for the range check on
// close and for the red mark in `EssWertZeigen`.
const Currency kAGZuEssenMax = Currency::fromRaw(31000);  // 3,10

// Trims only blanks and tabs, not other white space; all-blank or empty input gives an empty
// string.
std::string ohneRaender(std::string_view t) {
  const std::size_t a = t.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  const std::size_t b = t.find_last_not_of(" \t");
  return std::string(t.substr(a, b - a + 1));
}

// A percentage box: an optional "%" at the end and blanks are no part of the number.
std::string ohneProzent(std::string_view t) {
  // Trims again after dropping the "%", so "  4,5 % " becomes "4,5"; only one trailing "%" is
  // removed.
  std::string s = ohneRaender(t);
  if (!s.empty() && s.back() == '%') s.pop_back();
  return ohneRaender(s);
}

// The value of an amount box: its text without a trailing "€".
std::optional<Currency> betragAus(std::string_view t) {
  std::string s = ohneRaender(t);
  // The euro sign is three bytes in UTF-8, so it is compared as a three-byte suffix; "12,50 €"
  // becomes "12,50" after the second trim.
  if (s.size() >= 3 && s.compare(s.size() - 3, 3, "€") == 0) s.erase(s.size() - 3);
  return vb::ParseGermanCurrency(ohneRaender(s));
}

std::optional<int> integerAus(std::string_view t) {
  const std::optional<double> wert = vb::ParseGerman(ohneRaender(t));
  if (!wert || !(*wert > -32768.5 && *wert < 32767.5)) return std::nullopt;
  return static_cast<int>(std::nearbyint(*wert));  // ties to even, as the original's CInt
}

// Fixed two-decimal form of an amount for the amount boxes; the "€" suffix is added by the caller
// where it is wanted.
std::string geldFeld(Currency c) { return vb::Format(c, "0.00"); }
std::string prozentFeld(float w) { return vb::SingleText(w) + " %"; }

// Text can go into the settings file only if it converts to Windows-1252 and has no line break or
// NUL, because each value is stored on one line.
bool fileTauglich(const std::string& text) {
  if (!cp1252::fromUtf8(text)) return false;
  return std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

}  // namespace

// The 13 choices of the pension-minimum box, in quarter-percent steps; a selected index i stands
// for i times 0.25 %, which `Pruefen` stores as i * 0.0025.
const std::array<const char*, 13> kRentMinEintraege = {"0%",     "-0,25%", "-0,5%", "-0,75%", "-1%",
                                                      "-1,25%", "-1,5%",  "-1,75%", "-2%",   "-2,25%",
                                                      "-2,5%",  "-2,75%", "-3%"};

// Preview size from the aspect ratio v = height / width. Wide logos (v up to 0.5) get a fixed
// width of 8100: v = 0.25 gives 8100 by 2025. Others get a fixed height of 4050: v = 2 gives 2025
// by 4050. Both branches meet at 8100 by 4050 for v = 0.5, and zero, negative or NaN ratios give
// an empty preview.
Vorschau LogoVorschau(float v) {
  Vorschau s;
  if (!(v > 0)) return s;
  if (v <= 0.5f) {
    s.breite = 8100;
    s.hoehe = static_cast<int>(std::lround(8100 * static_cast<double>(v)));
  } else {
    s.hoehe = 4050;
    s.breite = static_cast<int>(std::lround(4050 / static_cast<double>(v)));
  }
  return s;
}

// Built once on first use; paragraphs are separated by CRLF pairs.
const std::string& VersAusglVorgabetext() {
  static const std::string kText =
      std::string(
          "Eine Prognose der zukünftigen Steuersätze und Krankenversicherungsbeiträge ist rein spekulativ. Die nicht "
          "garantierte Hochrechnung mit dem angegebenen Zinssatz ist geschätzt und damit unverbindlich. Die "
          "Rentenlücke der gesetzliche Rente wird als Rente mit 67 hochgerechnet. Die Auszahlungen sind nach den "
          "gesetzlichen Regelungen zu versteuern und zu verbeitragen. Der dargestellte Wert ist der Wert vor dem "
          "Abzug dieser Abgaben. Es gelten ausschließlich die von dieser Darstellung möglicherweise abweichenenden "
          "verbindlichen Angebote Ihres Versicherers!") +
      "\r\n\r\n" +
      "Die hier dargestellte Zusammenfassung gibt einen ersten Überblick und ist damit wahrscheinlich "
      "unvollständig. Bitte beachten Sie die zugehörigen Erläuterungen und Gehalts- bzw. Lohnabrechnungen. Die "
      "obige Darstellung ist musterhaft und kann nicht alle Besonderheiten der sozialversicherungsrechtlichen "
      "Gesetzgebung berücksichtigen. Die Berechnung der Minderung der sozialen Leistungen ist abhängig von "
      "Faktoren, die teilweise unbekannt sind. Daher können die Angaben nur Näherungswerte sein. Die Berechnung "
      "erfolgt nach ab 1.1.2015 geltenden Regeln. Für Berechnungsfehler oder Änderungen der Gesetzgebung kann "
      "weder der Programmautor noch der Anwender oder seine Beauftragten eine Haftung übernehmen. Diese wird "
      "hiermit ausdrücklich ausgeschlossen." +
      "\r\n\r\n" +
      "Es obliegt dem Empfänger, sich über die Anwendbarkeit dieser Berechnungen für seine persönliche Situation "
      "zu entscheiden und sich, falls notwendig, eigenständig rechtlichen Rat einzuholen.";
  return kText;
}

// Keeps a reference to the shared state, so the window works on the live settings and case data.
VVLEinst::VVLEinst(fall::GemeinsamerZustand& z, Ports ports, Bildleser& bilder, fall::EinstellungsOrte orte)
    : z_(z), ports_(ports), bilder_(bilder), orte_(std::move(orte)) {}

// Every message is a single-button OK dialog whose answer is not used.
void VVLEinst::Melden(const std::string& text, MessageIcon icon, const std::string& titel) {
  ports_.dialogs.message({text, titel, icon, MessageButtons::Ok, MessageAnswer::Ok});
}

// This snapshot holds the settings as they were when the window opened; `Schliessen` uses it so
// that keys left unchanged are not written over newer values in the file.
void VVLEinst::Laden() {
  beimLaden_ = z_.einstellungen;
  const fall::Einstellungen& e = z_.einstellungen;
  const fall::ProgrammZustand& p = z_.programm;
  const fall::FallZustand& fz = z_.fall;
  const bool ed3 = p.Edition == 3;
  // 3.
  f.VMAabwTxT = geldFeld(fz.VMATagessatz);
  // Runs the 16 € rule on the stored rate, so a larger stored value already brings a message while
  // the window loads.
  VMAabwGeaendert();
  f.DigiEMWertTxT = geldFeld(e.DigiEMGebuehr);
  f.KostDigiEMChk = e.AGHonDigiEM != 0 ? 1 : 0;
  // 4. Edition variants.
  if (ed3) f.GutscheinListe = {"Sachbezug:", "MasterCard:", "Edenred:"};
  // Edition 3 gets its own voucher list; other editions keep the list they already have, and the
  // stored name is put in the box either way.
  f.GutscheinCmb = e.Warengutscheinname;
  f.ZielvektorSichtbar = ed3;
  f.EffekthinweisSichtbar = ed3;
  f.SachBlendungSichtbar = ed3;
  if (ed3) {
    f.ZielvektorvorgabeTxT = vb::SingleText(e.AGZielvektor);
    f.EffekthinweisWert = e.EffektDruckGrenze;
    f.EffekthinweisHaken = e.EffektDruck != 0 ? 1 : 0;
    f.SachBlendungChk = e.SachEssenBlenden != 0 ? 1 : 0;
  }
  // 5. Printers: the current one is selected (of two of that name, the later).
  f.cmbPrinters = ports_.printers.names();
  // -1 means no printer is selected. The loop does not stop at the first match, so the last
  // printer with that name wins, and `Pruefen` writes a printer only for a valid index.
  f.cmbPrintersIndex = -1;
  for (std::size_t i = 0; i < f.cmbPrinters.size(); ++i) {
    if (f.cmbPrinters[i] == p.AktuellerDrucker) f.cmbPrintersIndex = static_cast<int>(i);
  }
  // 6.
  f.ShopKostChkText = "Kosten pro " + e.Warengutscheinname;
  // Checkbox fields hold 0 or 1, so any non-zero stored flag is shown as checked.
  f.ZwingenChk = e.Eingabezwang != 0 ? 1 : 0;
  f.WinRechChk = e.Windowsrechner != 0 ? 1 : 0;
  // `Logo2Geklickt` runs only when the stored logo choice differs from the checkbox. It also
  // writes `Logowahl` back and may clear a missing logo path.
  if ((e.Logowahl != 0 ? 1 : 0) != f.Logo2Chk) {
    f.Logo2Chk = e.Logowahl != 0 ? 1 : 0;
    Logo2Geklickt();
  }
  // The text gets a "€" suffix; `AGEssZuGeaendert` strips it again when parsing.
  f.AGEssZuTxT = geldFeld(e.AGZuEssen) + " €";
  AGEssZuGeaendert();
  f.FussabTxt = std::to_string(e.Fussabstand);
  f.PKirchVollChk = e.PKircheVoll != 0 ? 1 : 0;
  f.MiniGleitAltChk = fz.GleitzoneAlt != 0 ? 1 : 0;
  f.GleitaufstockChk = fz.GleitAufstocken != 0 ? 1 : 0;
  // 7., 11. Module boxes.
  f.ModulText = {"Kinderbetreuung",
                 "Internetnutzung (pauschal)",
                 "Entfernungspauschale",
                 ed3 ? "Einkaufsgutscheine (pauschal)" : "Essens-Schecks (pauschal)",
                 "Verpflegungsmehraufwand",
                 e.Warengutscheinname,
                 "Dienstwagen-Garage",
                 "Private Handykosten",
                 fz.WerkzeuggeldName,
                 fz.SonstBausteinName,
                 fz.HaushaltsstromName,
                 ed3 ? "Einkaufsgutscheine (Sachbezug)" : "Essens-Schecks (Sachbezug)"};
  // Same order as `ModulText` and as the target pointers in `Pruefen`; index i of every module
  // array refers to the same module.
  const std::array<int, kModulAnzahl> flags = {e.KiBetreuZus, e.InternetZus,  e.EntfernZus, e.EssenPauZus,
                                                e.VerpflMehrZus, e.WarenZus,  e.GarageZus,  e.HandyZus,
                                                e.WerkzeugZus, e.WerbeZus,    e.StromZus,   e.EssenSachZus};
  for (int i = 0; i < kModulAnzahl; ++i) {
    f.ModulChk[i] = flags[i] != 0 ? 1 : 0;
    f.ModulAktiv[i] = true;
    f.ModulSichtbar[i] = true;
  }
  // In edition 3 these modules are always included: checked and disabled. The tool allowance
  // module is hidden, the goods module is fixed only for year codes above 119, and in job-ticket
  // mode 1 the commuting module stays editable and is renamed "Jobticket".
  if (ed3) {
    f.ModulSichtbar[Werkzeug] = false;
    std::vector<Modul> fest = {KiBetreu, Internet, Garagen};
    if (z_.regeln.Jahrescode > 119) fest.push_back(Waren);
    if (fz.JobticketModus != 1) fest.push_back(Entfern); else f.ModulText[Entfern] = "Jobticket";
    for (Modul m : fest) {
      f.ModulChk[m] = 1;
      f.ModulAktiv[m] = false;
    }
    f.Baustein4Sichtbar = p.EditionsFirma != 1;
  }
  // 8.
  f.ShopKostChk = e.CardKosten != 0 ? 1 : 0;
  f.ShopCardKostTxT = geldFeld(e.CardKostenwert);
  f.UniSexMannTxT = std::to_string(e.UniSexMann);
  // Fills the women's share as 100 minus the men's share, so both boxes agree from the start.
  UniSexMannGeaendert();
  // 9.
  f.SpeicherOpt1Text = p.Edition == 5 ? "+Beratungstag" : "+Druckdatum";
  // 10.
  f.BGVerwendenTxT = e.BGzeigen != 0 ? 1 : 0;
  // The checkbox named like a text box receives 0 or 1 from `BGzeigen`.
  f.BGBeitragsSatzTxT = vb::SingleText(e.BGSatz);
  // 12.
  f.Baustein4Txt = e.Baustein4Name;
  // Each handler below runs right after its box is filled, so stored values pass the same rules
  // and messages as typed ones.
  f.ScheckProzTxT = vb::SingleText(e.ScheckProzente);
  f.LogomaxTxt = std::to_string(e.Logomax);
  LogomaxGeaendert();
  f.AGLoeschChk = e.AGLoeschen != 0 ? 1 : 0;
  f.NameSpeichDatChk = e.DateiNameVorgabe != 0 ? 1 : 0;
  NameSpeichDatGeklickt();
  f.SpeicherOpt = e.DateiNameDatum == 1 ? 1 : 0;
  f.StandTextChk = e.Kleinspezial != 0 ? 1 : 0;
  f.GSGFCheck = e.GsGfTabelle != 0 ? 1 : 0;
  f.BAVproTxt = prozentFeld(e.BAVprozente);
  f.BAVRenProz = prozentFeld(e.BAVRenteProz);
  BAVRenProzGeaendert();
  f.PauschTageTxt = std::to_string(e.Tagekm);
  f.PauschEssenTage = std::to_string(e.TageEssen);
  f.EssenScheckGebuehrTxt = geldFeld(e.EssScheckServ);
  // 13.
  f.RentMinCmb = e.RentMinIndex >= 0 && e.RentMinIndex <= 12 ? e.RentMinIndex : -1;
  // Only indices 0 to 12 match an entry of `kRentMinEintraege`; anything else leaves the box
  // unselected, and then `Pruefen` keeps the old stored value.
  f.VorgabeRentMin = e.VorgabeMin >= 0 && e.VorgabeMin <= 12 ? e.VorgabeMin : -1;
  // 14.
  f.BarlohnMin = geldFeld(e.Barlohnmin);
  // The next three handlers write the parsed amounts straight into `z_.einstellungen` as well as
  // normalising the box.
  BarlohnMinGeaendert();
  f.BarlohnProz = vb::SingleText(e.Barlohnplus);
  BarlohnProzGeaendert();
  f.AufschlKappTxT = geldFeld(e.Aufkappung);
  AufschlKappGeaendert();
  f.SperrChk = e.Sperre != 0 ? 1 : 0;
  f.AGKostChk = e.AGHonorar != 0 ? 1 : 0;
  f.AGKostBausteinTxT = geldFeld(e.AGBaustein);
  f.AGFixKostChk = e.AGHonMA != 0 ? 1 : 0;
  f.AGKostFixTxt = geldFeld(e.AGMitarbeiter);
  // Font sizes 6, 7 and 8 map to list positions 0 to 2; other sizes leave the list unselected and
  // `Pruefen` then keeps the stored size.
  f.kleingross = e.KleinSchriftgrad >= 6 && e.KleinSchriftgrad <= 8 ? e.KleinSchriftgrad - 6 : -1;
  // 15.
  StandTextGeklickt();
  // 16.
  f.Kleintext2 = e.VersAusglText;
  // Must come after `Kleinspezial` is shown, since `StandTextGeklickt` decides between the
  // built-in small print and the user's own text.
  f.FirmaText = e.Firmenangabe;
  f.UeberDruck1 = e.Ueberschrift;
  // 17.
  f.LogoDruChk = e.Logodruck != 0 ? 1 : 0;
  // The `true` argument is not read by `LogoVorschauLaden`.
  f.LogoZeigeChk = e.Logozeig != 0 ? 1 : 0;
  LogoVorschauLaden(true);
  // 18.
  f.Check4 = e.Ordnerspeichern != 0 ? 1 : 0;
  // Enables or disables the standard-folder button to match the checkbox.
  Check4Geklickt();
  f.Label7 = p.Datenordner;
}

// --- Field rules ------------------------------------------------------------------

void VVLEinst::BarlohnProzGeaendert() {
  // Empty becomes "0", which parses, so the setting is set to 0. Other text that does not parse
  // leaves the stored rate alone until `Pruefen` refuses it.
  if (f.BarlohnProz.empty()) f.BarlohnProz = "0";
  if (const auto w = vb::ParseGerman(ohneRaender(f.BarlohnProz))) z_.einstellungen.Barlohnplus = static_cast<float>(*w);
}

void VVLEinst::BarlohnMinGeaendert() {
  // A lone "-", as left while typing a negative number, counts as empty and becomes "0" like a
  // blank box.
  if (f.BarlohnMin == "-") f.BarlohnMin.clear();
  if (f.BarlohnMin.empty()) f.BarlohnMin = "0";
  if (const auto w = betragAus(f.BarlohnMin)) z_.einstellungen.Barlohnmin = *w;
}

void VVLEinst::AufschlKappGeaendert() {
  if (f.AufschlKappTxT == "-") f.AufschlKappTxT.clear();
  if (f.AufschlKappTxT.empty()) f.AufschlKappTxT = "0";
  if (const auto w = betragAus(f.AufschlKappTxT)) z_.einstellungen.Aufkappung = *w;
}

// Only normalises the box: an empty box or a bare "€" becomes "0". The amount itself is read and
// checked only in `Pruefen`.
void VVLEinst::AGKostBausteinGeaendert() {
  const std::string t = ohneRaender(f.AGKostBausteinTxT);
  if (t.empty() || t == "€") f.AGKostBausteinTxT = "0";
}

void VVLEinst::AGKostFixGeaendert() {
  const std::string t = ohneRaender(f.AGKostFixTxt);
  if (t.empty() || t == "€") f.AGKostFixTxt = "0";
}

void VVLEinst::EssenScheckGebuehrGeaendert() {
  if (f.EssenScheckGebuehrTxt.empty()) f.EssenScheckGebuehrTxt = "0";
}

void VVLEinst::BGBeitragsSatzGeaendert() {
  if (f.BGBeitragsSatzTxT.empty()) f.BGBeitragsSatzTxT = "0";
}

// The label shows the official meal value plus the employer allowance, formatted for the rule
// year. It is marked red while the allowance is below the 3,10 € cap, e.g. at 2,00 €.
void VVLEinst::EssWertZeigen() {
  const rules::Waehrungsanzeige anzeige{z_.regeln.Jahrescode, z_.regeln.EURStattZeichen};
  const Currency agZu = z_.einstellungen.AGZuEssen;
  f.EssWertLbl = rules::BetragMitWaehrung(z_.regeln.SachbezugMahlzeit + agZu, anzeige);
  f.EssWertRot = agZu < kAGZuEssenMax;
}

void VVLEinst::AGEssZuGeaendert() {
  // Text that is no amount changes nothing until the close refuses it.
  const std::optional<Currency> wert = betragAus(f.AGEssZuTxT);
  // Any amount that parses is stored at once. One above the cap, and also a negative one, is
  // replaced by the cap with a message, and the box text is reset to "3,10 €".
  if (wert) {
    Currency& agZu = z_.einstellungen.AGZuEssen;
    agZu = *wert;
    if (agZu > kAGZuEssenMax) {
      Melden("Zuschuss darf nicht größer als 3,10 € sein!");
      agZu = kAGZuEssenMax;
      f.AGEssZuTxT = "3,10 €";
    } else if (agZu < Currency()) {
      Melden("Zuschuss darf nicht negativ sein!");
      agZu = kAGZuEssenMax;
      f.AGEssZuTxT = "3,10 €";
    }
  }
  EssWertZeigen();
}

// A blank box becomes "0", which is below 2 %, so it ends as "2" with the range message.
void VVLEinst::BAVRenProzGeaendert() {
  if (ohneRaender(f.BAVRenProz).empty()) f.BAVRenProz = "0";
  const std::optional<double> satz = vb::ParseGerman(ohneProzent(f.BAVRenProz));
  // Text that does not parse is left as typed for `Pruefen` to refuse. This handler only fixes the
  // box; the rate is stored at close.
  if (!satz) return;
  const float s = static_cast<float>(*satz);
  // Out-of-range values go to the nearer limit: 1,5 becomes "2", and 6 becomes the text of 5,5.
  if (s < 2.0f || s > 5.5f) {
    Melden("Zinssatz muss zwischen 2% und 5,5% liegen!");
    f.BAVRenProz = s < 2.0f ? "2" : vb::SingleText(5.5f);
  }
}

void VVLEinst::VMAabwGeaendert() {
  const std::optional<Currency> wert = betragAus(f.VMAabwTxT);
  // Over 16 € the box is reset to "16". Nothing is stored here; the case value is taken over only
  // after a successful close.
  if (wert && *wert > Currency::fromWhole(16)) {
    Melden("Wert darf nicht größer als 16 € sein!");
    f.VMAabwTxT = "16";
  }
}

void VVLEinst::UniSexMannGeaendert() {
  const std::optional<double> m = vb::ParseGerman(ohneRaender(f.UniSexMannTxT));
  if (!m) return;
  // Men's share 60 gives women's share 40; a share of 100 or more gives "0". Text that does not
  // parse leaves the women's box unchanged.
  f.UniSexFrauTxT = *m < 100 ? vb::DoubleText(100 - *m) : "0";
}

void VVLEinst::LogomaxGeaendert() {
  const std::optional<int> wert = integerAus(f.LogomaxTxt);
  // Only a warning: a size above 60 is kept, and `Pruefen` accepts up to 999.
  if (wert && *wert > 60) {
    Melden("Die Darstellung des Logos könnte zu groß werden, bitte verkleinern Sie die größte Höhe/Breite!",
           MessageIcon::Critical, "Achtung!");
  }
}

// Returning false refuses the typed size after the message; a result of true lets it stand.
bool VVLEinst::KleingrossVerlassen(const std::string& text) {
  const std::optional<double> groesse = vb::ParseGerman(ohneRaender(text));
  if (!groesse || *groesse < 6 || *groesse > 9) {
    Melden("Nur Schriftgröße 6, 7, 8 oder 9 Punkte für das Kleingedruckte zulässig!");
    return false;
  }
  return true;
}

// --- Logo ---------------------------------------------------------------------------------

void VVLEinst::LogoSkalieren() {
  // Reads the size of the file named in `Label27`; the reader decides which formats it can
  // measure.
  const std::optional<Bildgroesse> g = bilder_.groesse(f.Label27);
  if (!g || g->breite <= 0 || g->hoehe <= 0) {
    // No picture that can be shown: no logo.
    Melden(kLogoFormat);
    // Empties the path and the shown logo, so a bad file is not kept as the logo.
    f.Label27.clear();
    f.LogoBild.clear();
    f.Image1 = Vorschau{};
    return;
  }
  // Height divided by width: a 400 × 100 image gives 0.25, which `LogoVorschau` shows as 8100 ×
  // 2025.
  LogoSeitenverhaeltnis = static_cast<float>(g->hoehe) / static_cast<float>(g->breite);
  f.LogoBild = f.Label27;
  f.Image1 = LogoVorschau(LogoSeitenverhaeltnis);
}

// Works on a reference into `z_.einstellungen`, so clearing a missing path changes the stored
// setting at once.
void VVLEinst::LogoVorschauLaden(bool /*beimLaden*/) {
  fall::Einstellungen& e = z_.einstellungen;
  std::string& pfad = e.Logowahl != 0 ? e.Logo2Pfad : e.Logo1Pfad;
  f.Label27 = pfad;
  std::error_code ec;
  // The `error_code` overload means an unreadable path counts as not a file instead of throwing;
  // an empty path shows no message and no preview.
  if (!pfad.empty() && std::filesystem::is_regular_file(std::filesystem::path(pfad), ec)) {
    LogoSkalieren();
  } else if (!pfad.empty()) {
    Melden(kLogoFehlt);
    pfad.clear();
  }
}

// Stores the new choice first, so the path of the newly chosen logo slot is then loaded and
// checked.
void VVLEinst::Logo2Geklickt() {
  fall::Einstellungen& e = z_.einstellungen;
  e.Logowahl = f.Logo2Chk;
  std::string& pfad = e.Logowahl != 0 ? e.Logo2Pfad : e.Logo1Pfad;
  f.Label27 = pfad;
  std::error_code ec;
  if (!pfad.empty() && std::filesystem::is_regular_file(std::filesystem::path(pfad), ec)) {
    LogoSkalieren();
  } else if (!pfad.empty()) {
    Melden(kLogoFehlt);
    pfad.clear();
  }
}

// A file-dialog filter of "description|pattern" pairs, each followed by "|", with a combined entry
// first. SVG entries are included only when the image reader handles SVG.
std::string LogoFilter(bool svg) {
  const std::string alle = svg ? "*.png;*.jpg;*.jpeg;*.bmp;*.svg" : "*.png;*.jpg;*.jpeg;*.bmp";
  std::string filter = "Bilddateien (" + alle + ")|" + alle + "|PNG-Dateien (*.png)|*.png|" +
                       "JPEG-Dateien (*.jpg;*.jpeg)|*.jpg;*.jpeg|Bitmap-Dateien (*.bmp)|*.bmp|";
  if (svg) filter += "SVG-Dateien (*.svg)|*.svg|";
  return filter;
}

void VVLEinst::LogoWaehlen() {
  FileDialogRequest r;
  r.title = "Logodatei auswählen";
  r.folder = z_.programm.Datenordner;
  r.filter = LogoFilter(bilder_.liestSvg());
  r.defaultExtension = "png";
  // An empty path means the dialog was cancelled; then the current logo stays as it was.
  const std::string pfad = ports_.files.open(r);
  if (pfad.empty()) return;
  f.Label27 = pfad;
  LogoSkalieren();
}

// Clears only the window fields; at close `Pruefen` writes the empty `Label27` into the current
// logo slot.
void VVLEinst::LogoLoeschen() {
  f.Label27.clear();
  f.LogoBild.clear();
}

// --- Small print, folders, file names -----------------------------------------------------

void VVLEinst::StandTextGeklickt() {
  // The built-in small print is shown read-only. Otherwise the user's own saved text is loaded and
  // can be edited; `Pruefen` stores it back only in that case.
  if (f.StandTextChk != 0) {
    f.Kleintext1 = fall::EingebauterKleintext();
    f.Kleintext1NurLesen = true;
  } else {
    f.Kleintext1 = z_.einstellungen.KleinTextEigen;
    f.Kleintext1NurLesen = false;
  }
}

void VVLEinst::VorgabetextEinsetzen() { f.Kleintext2 = VersAusglVorgabetext(); }
void VVLEinst::TextLoeschen() { f.Kleintext2.clear(); }

// The standard-folder button is usable only while keeping the changed folder is off.
void VVLEinst::Check4Geklickt() { f.Command2Aktiv = f.Check4 == 0; }

// Takes effect at once, without waiting for the close: the program's data folder and the stored
// values folder both become the case folder.
void VVLEinst::StandardordnerSetzen() {
  fall::ProgrammZustand& p = z_.programm;
  p.Datenordner = p.Falleordner;
  f.Label7 = p.Datenordner;
  z_.einstellungen.Werteordner = p.Datenordner;
}

// The date/name option can be chosen only while the default file name is used.
void VVLEinst::NameSpeichDatGeklickt() { f.SpeicherOptAktiv = f.NameSpeichDatChk != 0; }

std::string VVLEinst::InfoText() const {
  // An unset USER variable gives an empty user name rather than a failure.
  const char* benutzer = std::getenv("USER");
  std::string t = "Angemeldet ist der Benutzer: " + std::string(benutzer ? benutzer : "") + "\n\n";
  t += "Das Programm sucht den Ort für die Speicherung der Voreinstellungen im Konfigurationsordner des "
       "Benutzers:\n\n";
  t += orte_.Benutzerordner.empty() ? std::string("(kein Konfigurationsordner bekannt)")
                                    : orte_.Benutzerordner.string();
  t += "\n\nSteht dort in der Datei brevanto.ini im Abschnitt [Warnungen] \"Warnen=99\", oder gibt es dort noch "
       "keine Datei, werden die Voreinstellungen im Programmordner gelesen:\n\n";
  t += orte_.Programmordner.string() + "\n\n";
  t += "Aktueller Ort für Voreinstellungendatei brevanto.ini: \n";
  t += z_.programm.IniPfad + "\n";
  t += "Haben Sie Schreibrechte?";
  return t;
}

void VVLEinst::InfoZeigen() {
  Melden(InfoText(), MessageIcon::Information, "Hinweis zum Speichern der Voreinstellungen");
}

// Status help keyed by control name. Unknown names leave the status line as it is, and the two
// empty entries clear it.
void VVLEinst::Hinweis(const std::string& s) {
  static const std::map<std::string, std::string> kHinweise = {
      {"Check4", "Wurde beim Speichern der Ordner gewechselt, kann der neue beibehalten werden!"},
      {"Command2", "Setzt auf den Standardordner für Daten des Programms zurück!"},
      {"Label7", "Dateien werden zur Zeit in diesem Ordner gespeichert!"},
      {"Label8", "Pro Monat wird bei der Entfernungspauschale mit diesen Tagen gerechnet!"},
      {"PauschTageTxt", "Pro Monat wird bei der Entfernungspauschale mit diesen Tagen gerechnet!"},
      {"Label33", "Der Drucker muss auf das Seitenformat DIN A4 eingestellt sein!"},
      {"Kleintext1", "Beim Druck erfolgt ein automatischer Zeilenumbruch!"},
      {"StandTextChk", "Beim Druck erfolgt ein automatischer Zeilenumbruch!"},
      {"Label26", "Das Logo wird mit dieser Breite oder Höhe gedruckt, je nach Format."},
      {"Command5",
       "Wählen Sie ein Logo (PNG, JPG, BMP oder SVG) aus, das auf dem Ausdruck oben rechts gedruckt werden soll"},
      {"Command6", "Die Logodatei wird gelöscht und es wird kein Logo gedruckt!"},
      {"Logo2Chk", "Ein alternatives Logo angeben und wahlweise verwenden!"},
      {"LogoDruChk", "Logo wird auf Ergebnisseite rechts oben gedruckt!"},
      {"LogoZeigeChk", "Logo wird im Ergebnisfenster angezeigt!"},
      {"Image1", ""},
      {"VersAusgl", ""},
  };
  const auto h = kHinweise.find(s);
  if (h != kHinweise.end()) f.lblStatus = h->second;
}

// --- Closing --------------------------------------------------------------------------------

void VVLEinst::FehlerfeldZeigen(const std::string* text) {
  // A pointer to a string member of the field set, the control name to report and the tab that
  // holds it.
  struct Feldort {
    std::string VVLFelder::*feld;
    const char* name;
    int karte;
  };
  static const Feldort kFelder[] = {
      {&VVLFelder::PauschTageTxt, "PauschTageTxt", 0},
      {&VVLFelder::PauschEssenTage, "PauschEssenTage", 0},
      {&VVLFelder::BarlohnProz, "BarlohnProz", 0},
      {&VVLFelder::BarlohnMin, "BarlohnMin", 0},
      {&VVLFelder::AufschlKappTxT, "AufschlKappTxT", 0},
      {&VVLFelder::UeberDruck1, "UeberDruck1", 1},
      {&VVLFelder::FirmaText, "FirmaText", 1},
      {&VVLFelder::FussabTxt, "FussabTxt", 1},
      {&VVLFelder::BAVproTxt, "BAVproTxt", 2},
      {&VVLFelder::BAVRenProz, "BAVRenProz", 2},
      {&VVLFelder::UniSexMannTxT, "UniSexMannTxT", 2},
      {&VVLFelder::AGKostBausteinTxT, "AGKostBausteinTxT", 3},
      {&VVLFelder::AGKostFixTxt, "AGKostFixTxt", 3},
      {&VVLFelder::GutscheinCmb, "GutscheinCmb", 3},
      {&VVLFelder::EssenScheckGebuehrTxt, "EssenScheckGebuehrTxt", 3},
      {&VVLFelder::ScheckProzTxT, "ScheckProzTxT", 3},
      {&VVLFelder::DigiEMWertTxT, "DigiEMWertTxT", 3},
      {&VVLFelder::ShopCardKostTxT, "ShopCardKostTxT", 3},
      {&VVLFelder::Baustein4Txt, "Baustein4Txt", 3},
      {&VVLFelder::BGBeitragsSatzTxT, "BGBeitragsSatzTxT", 3},
      {&VVLFelder::VMAabwTxT, "VMAabwTxT", 3},
      {&VVLFelder::AGEssZuTxT, "AGEssZuTxT", 3},
      {&VVLFelder::ZielvektorvorgabeTxT, "ZielvektorvorgabeTxT", 3},
      {&VVLFelder::Label27, "Command5", 4},
      {&VVLFelder::LogomaxTxt, "LogomaxTxt", 4},
  };
  for (const Feldort& o : kFelder) {
    // Matches by address, so only a pointer taken from a member of `f` can match. Null or any
    // other pointer sets nothing, and `Pruefen` has already cleared `Fehlerfeld`. The logo path is
    // reported as its selection button "Command5".
    if (&(f.*o.feld) != text) continue;
    f.Fehlerfeld = o.name;
    f.Registerkarte = o.karte;
    return;
  }
}

bool VVLEinst::Pruefen(fall::Einstellungen& n, fall::FensterSchreibwahl& w) {
  // The message for the first refused box; each check lambda fills it and returns false.
  std::string fehler;
  // The box being checked; after a refusal, the one whose value was refused.
  const std::string* fehlertext = nullptr;
  // Cleared so that a refusal without a matching box leaves no old error field behind.
  f.Fehlerfeld.clear();
  const auto feld = [](const std::string& name) { return "„" + name + "“"; };
  const auto keineZahl = [&](const std::string& name) {
    fehler = "Bitte geben Sie bei " + feld(name) + " eine gültige Zahl ein!";
    return false;
  };
  const auto bereich = [&](const std::string& name, const std::string& von, const std::string& bis) {
    fehler = "Bitte geben Sie bei " + feld(name) + " einen Wert von " + von + " bis " + bis + " ein!";
    return false;
  };
  // Checks the length of the text as it will be written to the settings file, counted in UTF-8
  // characters, not bytes.
  const auto breite = [&](const std::string& name, const std::string& text, std::size_t max) {
    if (utf8::length(text) <= max) return true;
    fehler = "Der Wert bei " + feld(name) + " ist zu lang für die Einstellungsdatei (höchstens " +
             std::to_string(max) + " Zeichen)!";
    return false;
  };
  // Ranges are inclusive. A value is written to `ziel` only after it passes the parse, range and
  // length checks, so a refused box leaves its target unchanged.
  const auto ganz = [&](const std::string& name, const std::string& text, int von, int bis, std::size_t max,
                        int& ziel) {
    fehlertext = &text;
    const std::optional<int> wert = integerAus(text);
    if (!wert) return keineZahl(name);
    if (*wert < von || *wert > bis) return bereich(name, std::to_string(von), std::to_string(bis));
    if (!breite(name, fall::IntegerText(*wert), max)) return false;
    ziel = *wert;
    return true;
  };
  const auto satz = [&](const std::string& name, const std::string& text, std::size_t max, float& ziel) {
    fehlertext = &text;
    const std::optional<double> wert = vb::ParseGerman(ohneProzent(text));
    if (!wert) return keineZahl(name);
    // Negative rates are refused with an upper bound made of max nines, e.g. "9999" for a width of
    // 4; a positive value is limited only by its written length.
    if (*wert < 0) return bereich(name, "0", std::string(max, '9'));
    const float s = static_cast<float>(*wert);
    if (!breite(name, fall::SatzText(s), max)) return false;
    ziel = s;
    return true;
  };
  const auto geld = [&](const std::string& name, const std::string& text, std::size_t max, Currency& ziel) {
    fehlertext = &text;
    const std::optional<Currency> wert = betragAus(text);
    if (!wert) return keineZahl(name);
    if (*wert < Currency()) return bereich(name, "0", std::string(max, '9'));
    if (!breite(name, fall::BetragText(*wert), max)) return false;
    ziel = *wert;
    return true;
  };
  // Checks file-safe characters before length, so text with a line break gets the character
  // message even if it is also too long.
  const auto text = [&](const std::string& name, const std::string& t, std::size_t max) {
    fehlertext = &t;
    if (!fileTauglich(t)) {
      fehler = "Der Text bei " + feld(name) + " enthält Zeichen, die die Einstellungsdatei nicht speichern kann!";
      return false;
    }
    if (utf8::length(t) > max) {
      fehler = "Der Text bei " + feld(name) + " ist zu lang (höchstens " + std::to_string(max) + " Zeichen)!";
      return false;
    }
    return true;
  };

  // These values are checked into locals first, because the change handlers or later steps need
  // them apart from `n`; they reach `n` only after every check has passed.
  Currency agZu = n.AGZuEssen;
  float barlohnplus = n.Barlohnplus;
  Currency barlohnmin = n.Barlohnmin, aufkappung = n.Aufkappung, vma;
  float renteProz = 0;
  int logomax = 0;
  // `&&` stops at the first refused box, so exactly one message is built. Range checks placed
  // after a `satz` or `geld` call still see `fehlertext` pointing to that box. Voucher name,
  // target vector and logo size are checked only when their box is in use, and an empty logo size
  // leaves `logomax` at 0.
  const bool ok =
      ganz("Anzahl der Tage für Entfernungspauschale", f.PauschTageTxt, 0, 9999, 4, n.Tagekm) &&
      ganz("Anzahl der Tage für Essensschecks", f.PauschEssenTage, 0, 9999, 4, n.TageEssen) &&
      satz("% Aufschlag auf Höhe der Ersatzleistungen", f.BarlohnProz, 4, barlohnplus) &&
      geld("Mindestwert des Aufschlags auf die Ersatzleistungen", f.BarlohnMin, 4, barlohnmin) &&
      geld("Kappung des Aufschlages auf Ersatzleistungen", f.AufschlKappTxT, 7, aufkappung) &&
      text("Überschrift des Ausdrucks", f.UeberDruck1, 255) &&
      text("Text vor den Angaben zum Datum und der Programmversion", f.FirmaText, 99) &&
      ganz("Abstand der Fußzeile im Druckbereich von oben", f.FussabTxt, 0, kFussabstandMax, 5, n.Fussabstand) &&
      satz("Kapitalbildung", f.BAVproTxt, 5, n.BAVprozente) &&
      satz("BAV-Rente", f.BAVRenProz, 5, renteProz) &&
      (renteProz >= 2.0f && renteProz <= 5.5f ? true : bereich("BAV-Rente", "2", "5,5")) &&
      ganz("Unisex-Modell der Leibrente", f.UniSexMannTxT, 0, 100, 5, n.UniSexMann) &&
      geld("Je Baustein fallen beim AG folgende monatliche Kosten an", f.AGKostBausteinTxT, 7, n.AGBaustein) &&
      geld("Je Mitarbeiter fallen beim AG monatlich folgende Kosten an", f.AGKostFixTxt, 11, n.AGMitarbeiter) &&
      (f.WarenVorgabeChk == 0 || text("Warengutscheinname", f.GutscheinCmb, 19)) &&
      geld("Monatliche Kosten für Essensschecks", f.EssenScheckGebuehrTxt, 11, n.EssScheckServ) &&
      satz("Monatliche Kosten für Essensschecks (%)", f.ScheckProzTxT, 5, n.ScheckProzente) &&
      geld("Kosten digitaler Essensmarke", f.DigiEMWertTxT, 11, n.DigiEMGebuehr) &&
      geld(f.ShopKostChkText, f.ShopCardKostTxT, 5, n.CardKostenwert) &&
      text("Benennung SV-Ausgl.", f.Baustein4Txt, 35) &&
      satz("% Beitrag zur Berufsgenossenschaft", f.BGBeitragsSatzTxT, 4, n.BGSatz) &&
      geld("abw. Verpflegungsmehraufwand ab 2024", f.VMAabwTxT, 30, vma) &&
      (vma <= Currency::fromWhole(16) ? true : bereich("abw. Verpflegungsmehraufwand ab 2024", "0", "16")) &&
      geld("AG-Zuschuss Essensschecks", f.AGEssZuTxT, 4, agZu) &&
      (agZu <= kAGZuEssenMax ? true : bereich("AG-Zuschuss Essensschecks", "0", "3,10")) &&
      (f.ZielvektorSichtbar ? satz("Zielvektor", f.ZielvektorvorgabeTxT, 5, n.AGZielvektor) : true) &&
      text("Logo", f.Label27, 255) &&
      (ohneRaender(f.LogomaxTxt).empty() ? true
                                         : ganz("Breite oder Höhe des Logos in mm", f.LogomaxTxt, 0, 999, 3, logomax));
  if (!ok) {
    FehlerfeldZeigen(fehlertext);
    Melden(fehler);
    return false;
  }
  // The small-print texts only need to convert to Windows-1252 because they go to their own files
  // with line breaks. These refusals set no error field.
  if (f.StandTextChk == 0 && !cp1252::fromUtf8(f.Kleintext1)) {
    Melden("Der Text bei „Kleingedrucktes im unteren Bereich von Seite 1“ enthält Zeichen, die nicht gespeichert "
           "werden können!");
    return false;
  }
  if (!cp1252::fromUtf8(f.Kleintext2)) {
    Melden("Der Text bei „Kleingedrucktes im unteren Bereich von Seite 2“ enthält Zeichen, die nicht gespeichert "
           "werden können!");
    return false;
  }

  // Everything converts: the variables as the close takes them over.
  const fall::Einstellungen& alt = z_.einstellungen;
  w.Edition = z_.programm.Edition;
  n.AGZuEssen = agZu;
  n.Barlohnplus = barlohnplus;
  n.Barlohnmin = barlohnmin;
  n.Aufkappung = aufkappung;
  // Edition-3 controls that are hidden get neutral values: no sachbezug hiding, target vector 100
  // and no effect-print limit.
  n.SachEssenBlenden = f.SachBlendungSichtbar ? f.SachBlendungChk : 0;
  n.AGZielvektor = f.ZielvektorSichtbar ? n.AGZielvektor : 100.0f;
  n.EffektDruckGrenze = f.EffekthinweisSichtbar ? f.EffekthinweisWert : Currency();
  n.EffektDruck = f.EffekthinweisSichtbar ? f.EffekthinweisHaken : 0;
  w.Warengutscheinname = f.WarenVorgabeChk != 0;
  n.Warengutscheinname = f.GutscheinCmb;
  n.Logozeig = f.LogoZeigeChk;
  n.CardKosten = f.ShopKostChk;
  w.AGZuEssen = f.AGZuSpeichChk != 0;
  n.Eingabezwang = f.ZwingenChk;
  n.Windowsrechner = f.WinRechChk;
  n.BGzeigen = f.BGVerwendenTxT;
  n.UniSexFrau = 100 - n.UniSexMann;
  // A printer is written only for a valid list index; otherwise `w.Drucker` stays false and the
  // stored printer is kept.
  w.Drucker = f.cmbPrintersIndex >= 0 && f.cmbPrintersIndex < static_cast<int>(f.cmbPrinters.size());
  if (w.Drucker) n.Drucker = f.cmbPrinters[static_cast<std::size_t>(f.cmbPrintersIndex)];
  int* ziele[kModulAnzahl] = {&n.KiBetreuZus, &n.InternetZus, &n.EntfernZus, &n.EssenPauZus,
                              &n.VerpflMehrZus, &n.WarenZus,  &n.GarageZus,  &n.HandyZus,
                              &n.WerkzeugZus, &n.WerbeZus,    &n.StromZus,   &n.EssenSachZus};
  // Copies the module checkboxes through the target pointers, in the same order as in `Laden`.
  for (int i = 0; i < kModulAnzahl; ++i) *ziele[i] = f.ModulChk[i];
  n.AGLoeschen = f.AGLoeschChk;
  n.PKircheVoll = f.PKirchVollChk;
  // An empty name falls back to a default that depends on the edition: edition 1 gets the
  // social-insurance wording, and all others get group accident insurance.
  n.Baustein4Name = f.Baustein4Txt.empty()
                        ? std::string(w.Edition == 1 ? "Sozialversicherungsausgl.:" : "Gruppenunfallversicherung:")
                        : f.Baustein4Txt;
  (n.Logowahl != 0 ? n.Logo2Pfad : n.Logo1Pfad) = f.Label27;
  n.Logomax = logomax;
  // The trimmed text decides in the writer whether a logo size is written; an empty box leaves the
  // numeric value at 0.
  w.Logomax = ohneRaender(f.LogomaxTxt);
  n.Logodruck = f.LogoDruChk;
  n.KleinText = f.Kleintext1;
  n.VersAusglText = f.Kleintext2;
  n.DateiNameVorgabe = f.NameSpeichDatChk;
  n.DateiNameDatum = f.SpeicherOpt != 0 ? 1 : 0;
  n.Kleinspezial = f.StandTextChk;
  if (f.StandTextChk == 0) n.KleinTextEigen = f.Kleintext1;
  n.BAVRenteProz = renteProz;
  n.Firmenangabe = f.FirmaText;
  w.Klein = f.kleingross >= 0 && f.kleingross <= 2;
  if (w.Klein) n.KleinSchriftgrad = f.kleingross + 6;
  n.Sperre = f.SperrChk;
  n.Ueberschrift = f.UeberDruck1;
  n.GsGfTabelle = f.GSGFCheck;
  n.Ordnerspeichern = f.Check4;
  // These flags show whether each fee checkbox differs from the current settings, before the new
  // values replace them.
  w.AGHonorar = f.AGKostChk != alt.AGHonorar;
  w.AGHonMA = f.AGFixKostChk != alt.AGHonMA;
  w.AGHonDigiEM = f.KostDigiEMChk != alt.AGHonDigiEM;
  n.AGHonorar = f.AGKostChk;
  n.AGHonMA = f.AGFixKostChk;
  n.AGHonDigiEM = f.KostDigiEMChk;
  w.VorgabeMin = f.VorgabeRentMin >= 0;
  if (w.VorgabeMin) n.VorgabeMin = f.VorgabeRentMin;
  // Index 4 gives a rate of 0.01, the size of the "-1%" entry; with no selection both index and
  // rate keep their old values.
  if (f.RentMinCmb >= 0) {
    n.RentMinIndex = f.RentMinCmb;
    n.RentMinSatz = static_cast<float>(f.RentMinCmb * 0.0025);
  }
  return true;
}

// Used for every failure after validation; the text assures that nothing was saved, which
// `Schliessen` keeps by committing only after a successful write.
void VVLEinst::SpeicherfehlerMelden(const std::string& grund) {
  Melden("Beim Speichern der Voreinstellungen ist ein Fehler aufgetreten!\n\n" + grund +
             "\n\nEs wurde nichts gespeichert; die bisherigen Voreinstellungen gelten weiter.\n"
             "Beheben Sie die Ursache und speichern Sie erneut, oder schließen Sie das "
             "Einstellungen-Fenster durch 'Abbrechen'!",
         MessageIcon::Warning, "Fehler");
}

// Overwrites the characters in place before clearing, so the string's buffer no longer holds the
// typed password.
void VVLEinst::PasswortfelderLeeren() {
  for (std::string* feld : {&f.Startpasswort, &f.StartpasswortWiederholung}) {
    std::fill(feld->begin(), feld->end(), '\0');
    feld->clear();
  }
}

bool VVLEinst::Schliessen() {
  // After `Entladen` every later close call succeeds without doing anything.
  if (geschlossen_) return true;
  // A mistyped new password would lock its user out at the next start: it
  // is taken only when both entries agree.
  if (f.PasswortEntfernen == 0 && f.Startpasswort != f.StartpasswortWiederholung) {
    // A mismatch empties both password boxes, so the user has to type the password again in both.
    PasswortfelderLeeren();
    Melden("Die beiden Eingaben des neuen Startpassworts stimmen nicht überein.\n"
           "Bitte geben Sie es in beiden Feldern gleich ein. Es wurde nichts gespeichert.",
           MessageIcon::Warning, "Startpasswort");
    return false;
  }
  // All checks and the write work on this copy; `z_.einstellungen` changes only after the file has
  // been written.
  fall::Einstellungen neu = z_.einstellungen;
  fall::FensterSchreibwahl wahl;
  if (!Pruefen(neu, wahl)) return false;

  fall::ProgrammZustand& p = z_.programm;
  fall::Einstellungsort aktuell;
  aktuell.Einstellungsordner = p.Einstellungsordner;
  aktuell.IniPfad = p.IniPfad;
  aktuell.StandardDatenordner = p.StandardDatenordner;
  // Decides where the settings file and the data folder are for this write; a failure here stops
  // before any file is touched.
  const fall::Schreibort ort = fall::SchreibortVorbereiten(orte_, aktuell);
  if (!ort.Ergebnis) {
    SpeicherfehlerMelden(ort.Ergebnis.error);
    return false;
  }
  const std::filesystem::path daten(ort.StandardDatenordner);
  std::vector<FileToWrite> kleintexte;
  // The user's own small print gets its own file only when the built-in text is not selected; the
  // second small-print file is always written.
  if (neu.Kleinspezial == 0) kleintexte.push_back({daten / "klein.txt", fall::KleintextDateiform(neu.KleinTextEigen)});
  kleintexte.push_back({daten / "klein2.txt", fall::KleintextDateiform(neu.VersAusglText)});
  std::vector<fall::SchluesselWert> werte = fall::CheckWerte(neu, wahl);
  const std::vector<fall::SchluesselWert> vvl = fall::VVLWerte(neu, wahl);
  werte.insert(werte.end(), vvl.begin(), vvl.end());
  // What the window showed of each key when it was loaded; a key the user
  // left as it was is not written over what the other program saved since.
  fall::FensterSchreibwahl wahlBeimLaden = wahl;
  // The snapshot must render `Logomax` from its loaded value, not from the box, so that an
  // unchanged size compares equal to what was read.
  wahlBeimLaden.Logomax = fall::IntegerText(beimLaden_.Logomax);
  std::vector<fall::SchluesselWert> gelesen = fall::CheckWerte(beimLaden_, wahlBeimLaden);
  const std::vector<fall::SchluesselWert> gelesenVVL = fall::VVLWerte(beimLaden_, wahlBeimLaden);
  gelesen.insert(gelesen.end(), gelesenVVL.begin(), gelesenVVL.end());
  if (f.PasswortEntfernen != 0) {
    // Removing the password writes an empty value; with no new password typed, the key is left out
    // and the stored one stays.
    werte.push_back({"Passwort", "Pass", ""});
  } else if (!f.Startpasswort.empty()) {
    // A failed hash aborts the close before anything is written.
    const std::optional<std::string> hash = rules::PasswortHashen(f.Startpasswort);
    if (!hash) {
      Melden("Das Startpasswort konnte nicht verschlüsselt werden; es wurde nichts gespeichert.");
      return false;
    }
    werte.push_back({"Passwort", "Pass", *hash});
  }
  if (FileResult r = fall::EinstellungenSchreiben(ort.IniPfad, werte, kleintexte, gelesen); !r) {
    SpeicherfehlerMelden(r.error);
    return false;
  }

  // Written: the values take effect; the typed password is not kept.
  PasswortfelderLeeren();
  // From here the new values are in effect; `SchreibortUebernehmen` then records the location used
  // in the program state and the settings.
  z_.einstellungen = neu;
  fall::SchreibortUebernehmen(ort, p, z_.einstellungen);
  if (wahl.Drucker) p.AktuellerDrucker = neu.Drucker;
  if (neu.DateiNameDatum == 1) p.DateiNameNeu = 1;
  fall::FallZustand& fz = z_.fall;
  // The 16 € rule has already been checked in `Pruefen`, so this parse succeeds for any text that
  // passed.
  if (const auto vma = betragAus(f.VMAabwTxT)) fz.VMATagessatz = *vma;
  fz.GleitzoneAlt = f.MiniGleitAltChk;
  fz.GleitAufstocken = f.GleitaufstockChk;
  // Both callbacks are optional and run only when set.
  if (ScheckOptSetzen) ScheckOptSetzen(neu.SachEssenBlenden);
  Entladen();
  return true;
}

// Changes nothing written by `Pruefen`, but values the change handlers already stored in
// `z_.einstellungen` and `z_.programm` during editing stay as they are.
void VVLEinst::Abbrechen() { Entladen(); }

// Runs at most once, whether reached by close or cancel, so `beimEntladen` is called only once.
void VVLEinst::Entladen() {
  if (geschlossen_) return;
  geschlossen_ = true;
  if (beimEntladen) beimEntladen();
}

}  // namespace mv::settings
