// The start-up of the main window, which is the start of the whole product:
// number format, lists, start values, screen and separator checks, the
// settings file, the start period, the small print and the window size, in
// this fixed order.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "mainwindow/programmstart.h"
#include "mainwindow/verdienst.h"
#include "platform/number_text.h"
#include "rules/eingaberegeln.h"
#include "rules/geldtext.h"

namespace mv::mainwindow {
namespace {

// The year list runs from 2009 to 2026, 18 entries. StartjahrSetzen clamps the clock's year into
// this range and takes the list index as year minus 2009, so 2024 becomes index 15 and year code
// 124.
constexpr int kErstesListenjahr = 2009;
constexpr int kLetztesJahr = 2026;
// The screen check lets 760 pixels pass although its message asks for 768.
constexpr int kMindesthoehe = 760;

// Wraps any value into 0..99 before formatting, so negative input gives two digits as well: 2025
// gives "25", 7 gives "07", -3 gives "97".
std::string zweistellig(int wert) {
  char puffer[8];
  std::snprintf(puffer, sizeof puffer, "%02d", ((wert % 100) + 100) % 100);
  return puffer;
}

}  // namespace

// Returns false only when the separator check fails, and then no later step runs. The order
// carries data: the settings location comes before the settings are read, the month is set before
// the tables are filled with it, and DatenGeaendert is cleared last so that handlers run by the
// start steps leave the case unchanged.
bool Verdienst::Form_Load() {
  geladen_ = true;
  // 1.
  ports_.clipboard.clear();
  // 2. A number format without a leading zero made the original unstable.
  const std::string& brutto = BruVer.text();
  // The gross pay box has had no start value written yet. A text that begins with a comma or point
  // means the system's number format shows no leading zero. The message only informs, and the
  // start goes on.
  if (!brutto.empty() && (brutto[0] == ',' || brutto[0] == '.')) {
    ports_.dialogs.message(
        {"Ihr Zahlenformat ist falsch eingestellt! Bitte stellen Sie es so ein, dass eine führende Null angezeigt "
         "wird, also 0,00 statt nur ,00. Ansonsten arbeitet das Programm nicht stabil und es kann zu unerwarteten "
         "Abstürzen kommen! Die Einstellung finden Sie in der Systemsteuerung, Region, Ländereinstellungen, "
         "Zahlenformat!",
         "Achtung!", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
  }
  // 3. Icons are the view's.
  // 4.
  StartwerteGruppeA();
  EditionsLayout();
  // 5.
  ListenFuellen();
  // 6.
  StartwerteGruppeB();
  // 7. (8: icons, the view's)
  Bildschirmpruefung();
  // 9.
  if (!Trennzeichenpruefung()) return false;
  // 10.
  StartwerteGruppeC();
  // 11.
  EinstellungsortSetzen();
  // 12.
  EinstellungenEinlesen();
  // 13.
  KommendesJahrLesen();
  // 14. and 15.
  RegionUndLandSetzen();
  // 16.
  StartjahrSetzen();
  // 17. and 18.
  StartmonatSetzen();
  // 19.
  rules::SVTabellenFuellen(regeln().SVTabellen, regeln().RechenMonat);
  // Repeats the year values with the start year, which StartjahrSetzen put into
  // EingabeJahrMonat[0], and with the tables just refilled for the start month. The earlier call
  // in RegionUndLandSetzen used the provisional year.
  WerteCashOrdnen(fall().EingabeJahrMonat[0]);
  // 20.
  fall().PKVBerechnet = 1;
  PKVZuschussRechnen(1);
  Kombi1_Click();
  // 21.
  programm().Datenordner = einstellungen().Werteordner;
  // 22. The logo keys were read with the others (Logo1Pfad, Logo2Pfad).
  // 23.
  fall::KleintexteLesen(programm().StandardDatenordner, einstellungen());
  // 24.
  Fenstermass();
  // 25.
  ZusatzUndKinderlisten();
  // 26.
  Fenstergroesse();
  // 27.
  programm().DatenGeaendert = 0;
  return true;
}

// Case defaults that do not depend on the edition. They run before the edition layout and the
// lists, so those later steps may still overwrite them.
void Verdienst::StartwerteGruppeA() {
  fall::FallZustand& f = fall();
  f.Fernfahrer[0] = 0;
  f.VMATagessatz = Currency::fromWhole(14);
  f.UeberschreibAntwort = 6;
  einstellungen().AGZielvektor = 100;
  f.FallAltKennung = 0;
  f.Kindergeldberechtigte = 0;
  f.BRSGBegrenzung = 0;
  f.ScreenshotModus = 0;
  f.WerbeKm = 0;
  f.BKVTarifName = "keine bKV";
  f.BKVGesamtbeitrag = Currency();
  f.BKVAGBeitrag = Currency();
  f.BKVAktiv = 0;
  // Index 1 with "Herr" matches the gender list, where ListenFuellen selects index 1, "Herr".
  f.AnredeIndex = 1;
  f.AnredeText = "Herr";
  einstellungen().UniSexMann = 100;
  einstellungen().UniSexFrau = 0;
}

// A company edition (EditionsFirma 1) hides the logo image, the short-guide menu and its
// separator, and recolours a label. Other menu entries follow the edition values. An edition whose
// employer carries the flat tax gives the internet and meal flat taxes to the employer.
void Verdienst::EditionsLayout() {
  const fall::ProgrammZustand& p = programm();
  const EditionsWerte werte = EditionsWerteFuer(p.Edition, p.EditionsFirma);
  if (p.EditionsFirma == 1) {
    Label7.setForeColour(Colour::rgb(25, 113, 163));
    Image1.setVisible(false);
    mnuEinfuehrung.setVisible(false);
    strich.setVisible(false);
  }
  mnuMitImport.setVisible(werte.MitarbeiterImport);
  ScreenMach.setVisible(werte.Wertereihe);
  if (werte.PauschsteuerDurchAG) {
    fall().InternetPauschAG = 1;
    fall().InternetPauschAN = 0;
    fall().EssenPauschAG = 1;
    fall().EssenPauschAN = 0;
  }
}

// Combo3 gets no list index, so no route of an existing pension is chosen. This matches BAValtWeg
// -1 in StartwerteGruppeC. Combo2 holds 15 steps from 0 to 7 in halves.
void Verdienst::ListenFuellen() {
  Combo1.setItems({"1", "2", "3", "4", "5", "6"});
  SexCmb.setItems({"Frau", "Herr"});
  SexCmb.setListIndex(1);
  for (ComboBox& satz : PZuCmb) {
    satz.setItems({"15%", "20%", "25%", "30%"});
    satz.setListIndex(0);
  }
  Combo2.setItems(
      {"0", "0,5", "1", "1,5", "2", "2,5", "3", "3,5", "4", "4,5", "5", "5,5", "6", "6,5", "7"});
  Combo2.setListIndex(0);
  Combo3.setItems({"Direktversicherung §40b", "Direktversicherung §3.63", "Pensionskasse §3.63",
                   "Pensionsfonds §3.63", "Unterstützungskasse"});
  // Builds "2009" to "2026". The entry for a year sits at index year minus kErstesListenjahr.
  std::vector<std::string> jahre;
  for (int jahr = kErstesListenjahr; jahr <= kLetztesJahr; ++jahr) jahre.push_back(std::to_string(jahr));
  JahrCombo.setItems(std::move(jahre));
  StatusCash.setItems({"Arbeiter/Angestellter", "GS/GF (GGF)", "Auszubildende"});
  StatusCash.setListIndex(0);
}

// The flat-tax rate 0.15 matches index 0 ("15%") of every rate box. The supplement names equal the
// captions EntgeltBinden writes into the name boxes, so the case and the boxes start alike.
void Verdienst::StartwerteGruppeB() {
  fall::FallZustand& f = fall();
  f.BKVVerrechnungsArt = 0;
  f.BKVPauschalProzent = 0;
  f.ZuschlagPauschalAGTraegt = {0, 0};
  f.ALVVersicherer = "ALV Versicherer";
  f.KTGVersicherer = "KTG Versicherer";
  f.ZuschlagPauschSatz = {0, 0};
  f.ZuschlagPauschalSatz = {0.15f, 0.15f};
  f.VWLInBAV = 0;
  f.StFaktor = 1.0;
  FaktorTxt.setText(vb::Format(1.0, "0.000"));
  f.GruppenunfallBetrag = Currency();
  f.RentenbeginnAb60 = 7;
  f.MitarbeiterText17.clear();
  f.ANStaat = "Deutschland";
  f.LohnErhProzent = 0;
  f.LohnErhAlsProzent = 0;
  f.BuchungsmonatIndex = 0;
  f.ErholungsbeihilfeJahr = Currency();
  f.ErholungPauschAG = 1;
  f.ErholungPauschAN = 0;
  f.Handypreis = Currency::fromWhole(1);
  f.FallWahlText = "wählen";
  f.GKVZusatzNeu = 0;
  f.GKVZusatzNeuJa = 0;
  f.GKVNeuName = "Neue GKV";
  f.ZuschlagSteuerName = {"Zuschlag, versteuert", "Zuschlag, versteuert"};
  f.ZuschlagPauschName = {"Zuschlag, pauschal.", "Zuschlag, pauschal."};
  f.ZuschlagFreiName = {"Zuschlag, steuerfrei", "Zuschlag, steuerfrei"};
  const EditionsWerte werte = EditionsWerteFuer(programm().Edition, programm().EditionsFirma);
  f.WerkzeuggeldName = werte.WerkzeuggeldName;
  f.SonstBausteinName = werte.SonstBausteinName;
  f.HaushaltsstromName = werte.HaushaltsstromName;
  f.AGGesellschaft = "Gesellschaft";
  // Editions that do not read the goods-voucher caption from the settings.
  if (!werte.WarengutscheinAusEinstellungen) einstellungen().Warengutscheinname = werte.Warengutscheinname;
  mnuKopf.setVisible(werte.Wertereihe);
  mnuReiheKop.setVisible(werte.Wertereihe);
  mnulinie2.setVisible(werte.Wertereihe);
}

// Only warns; the start continues. It runs before the settings file is read, so the enlarge tick
// follows the FensterGross value held at that moment. Fenstergroesse sets the tick again at step
// 26.
void Verdienst::Bildschirmpruefung() {
  const ScreenInfo s = ports_.screen.primary();
  const int hoehe = s.heightPx;
  const int breite = s.widthPx;
  if (hoehe < kMindesthoehe) {
    ports_.dialogs.message(
        {"Die Auflösung Ihres Monitors ist mit einer Höhe von " + std::to_string(hoehe) + " Pixeln und" +
             " einer Breite von " + std::to_string(breite) + " Pixeln für die Darstellung der Ergebnisseite " +
             "nicht ausreichend! Bitte nutzen Sie eine Auflösung von mindestens 768 Pixeln Höhe!",
         programm().ProduktName, MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
    mnuFenster.setChecked(einstellungen().FensterGross != 0);
  }
}

// Only equal separators end the program. A decimal "." with a thousands "," passes here, as does
// "," with ".".
bool Verdienst::Trennzeichenpruefung() {
  // Only read: the program formats its numbers itself and never rewrites the
  // separators of the system.
  programm().Dezimaltrenner = zahlformat_.Dezimaltrenner;
  const std::string& tausender = zahlformat_.Tausendertrenner;
  if (tausender != zahlformat_.Dezimaltrenner) return true;
  const std::string& dezimal = zahlformat_.Dezimaltrenner;
  ports_.dialogs.message(
      {"Die Ländereinstellungen Ihres Betriebssystems weisen falsche Einstellungen auf!\n"
       "Ihre Einstellung für das Dezimaltrennzeichen ist \"" +
           dezimal +
           "\"\n"
           "Ihre Einstellung für das 1000er Gruppierungssymbol ist auch \"" +
           tausender +
           "\"\n"
           "Bitte korrigieren Sie diese Einstellung über Start/Einstellungen/Systemsteuerung in den\n"
           "Ländereinstellungen. Die falsche Einstellung kann auch in anderen Programmen stören!\n"
           "\n"
           "Dezimaltrennzeichen muß Komma sein, und\n"
           "Symbol für Zifferngruppierung der Punkt!\n"
           "\n"
           "Das Programm wird abgebrochen!\n",
       "Abbruch", MessageIcon::Critical, MessageButtons::Ok, MessageAnswer::Ok});
  // The window unloads without its close question; the program ends.
  Form.setVisible(false);
  // Form_Load returns false at once with this result. The window is only hidden and marked ended;
  // no later start step runs.
  beendet_ = true;
  return false;
}

// Sets up a new, unnamed case: title, empty case file, dates from the clock and the pension and
// capital-forming amounts at zero.
void Verdienst::StartwerteGruppeC() {
  fall::ProgrammZustand& p = programm();
  fall::FallZustand& f = fall();
  const Date heute = ports_.clock.today();

  p.FensterDateiText = "[neu]";
  p.FallDateiName.clear();
  p.FallDateiPfad.clear();
  p.FensterTitelVorsatz = p.ProduktName + " - Verdienst ";
  Form.setCaption(p.FensterTitelVorsatz + p.FensterDateiText);
  f.Beschaeftigtenstatus[2] = 1;
  // Provisional input year until the start year is set; kept within the year
  // list so that the tables can be read with it.
  int vorlaeufig = 100 + ((heute.year % 100) + 100) % 100;
  if (vorlaeufig > 124) vorlaeufig = 124;
  if (vorlaeufig < kErstesListenjahr - 1900) vorlaeufig = kErstesListenjahr - 1900;
  f.EingabeJahrMonat[0] = vorlaeufig;
  p.Tabzeichen = "\t";
  // The tab puts the shortcut text at the right of the menu entry. RegionUndLandSetzen writes the
  // same caption again.
  mnuende.setCaption("&Beenden" + p.Tabzeichen + "Alt+F4");
  f.GleitAufstocken = 0;
  f.GleitzoneAlt = 0;
  f.BAValtWeg = -1;
  f.PauschsteuerDurchAN[0] = 1;
  f.BAValtGesamt = Currency();
  f.BAValtAGZuschuss = Currency();
  f.VWLGesamtEingabe = Currency();
  f.VWLAGAnteilEingabe = Currency();
  p.HauptfensterAktiv = 1;
  f.EntgeltumwandlungAktiv = 0;
  f.Bruttoverzicht = 0;
  f.AGZuschussAktiv = 0;
  f.EntgeltumwandlungBetrag = Currency();
  f.AGZuschussFix = Currency();
  p.ErgebnisFensterTop = -1;
  f.JobticketModus = 0;
  f.JobticketBetrag = Currency();
  // The advice date reads day.month.year and the save date reads year, month, day in two digits
  // each. On 5 March 2025 these give "05.03.2025" and "250305".
  f.Beratungsdatum = zweistellig(heute.day) + "." + zweistellig(heute.month) + "." + std::to_string(heute.year);
  f.SpeichDatum = zweistellig(heute.year) + zweistellig(heute.month) + zweistellig(heute.day);
  f.EssenArt = 1;
  p.WarnungenAusVorgabe = -1;
  f.FallStatusIndex = 0;
  f.Beschaeftigtenstatus[0] = 0;
  f.PKVBerechnet = 1;
  f.SVAutomatikWahl = 3;
  f.Kinderzahl.clear();
  p.RechnerPosOben = -1000;
  p.RechnerPosLinks = -1000;
}

// Datenordner starts as the cases folder. Step 21 of Form_Load replaces it with the values folder
// from the settings.
void Verdienst::EinstellungsortSetzen() {
  fall::ProgrammZustand& p = programm();
  const fall::Einstellungsort ort = fall::EinstellungsortFinden(orte_);
  p.Einstellungsordner = ort.Einstellungsordner;
  p.IniPfad = ort.IniPfad;
  p.StandardDatenordner = ort.StandardDatenordner;
  p.Falleordner = ort.Falleordner;
  p.Datenordner = ort.Falleordner;
  p.Programmordner = orte_.Programmordner.string();
  einstellungen().Warnen = ort.Warnen;
}

// Without a settings path, an empty IniFile is read. The goods-voucher caption is kept before
// reading and put back afterwards for editions that fix it, so the value set by StartwerteGruppeB
// survives.
void Verdienst::EinstellungenEinlesen() {
  fall::ProgrammZustand& p = programm();
  fall::Einstellungen& e = einstellungen();
  p.AktuellerDrucker = ports_.printers.defaultName();
  const IniFile datei = p.IniPfad.empty() ? IniFile() : IniFile::load(p.IniPfad);

  fall::LeseKontext kontext;
  kontext.Edition = p.Edition;
  kontext.ProduktName = p.ProduktName;
  kontext.Falleordner = p.Falleordner;
  kontext.AktuellerDrucker = p.AktuellerDrucker;
  // Editions with a fixed goods-voucher caption keep it.
  const std::string fest = e.Warengutscheinname;
  fall::EinstellungenLesen(datei, kontext, e);
  if (!EditionsWerteFuer(p.Edition, p.EditionsFirma).WarengutscheinAusEinstellungen) e.Warengutscheinname = fest;

  regeln().EURStattZeichen = e.EURStattZeichen;
  p.FensterImmerOben = 0;

  // The not-tariff-bound marks of the six supplement boxes; their own
  // handlers take the marks into the flags the calculation uses.
  for (int i = 0; i < 2; ++i) {
    // Any nonzero start value ticks the box. Through Markieren, the tick handlers also write each
    // mark back under its "Check" key.
    FrZuschl[i].Haken.setValue(e.ZustfreiNTStart[i] != 0 ? 1 : 0);
    ZuWertSt[i].Haken.setValue(e.SteuerNTStart[i] != 0 ? 1 : 0);
    ZuWertPau[i].Haken.setValue(e.PauschNTStart[i] != 0 ? 1 : 0);
  }

  // A printer of that name becomes current; otherwise the default stays.
  fall::DruckerWaehlen(ports_.printers, e.Drucker, p.AktuellerDrucker);
}

// Runs before StartjahrSetzen, so WerteCashOrdnen here gets the provisional year from
// StartwerteGruppeC. Its limit part reads regeln().Jahrescode as it stands at that point. The
// bundesland index is applied only when the list accepts it.
void Verdienst::RegionUndLandSetzen() {
  fall::FallZustand& f = fall();
  const fall::Einstellungen& e = einstellungen();
  // 14.
  f.Neuland = e.Neuland;
  f.BundeslandIndex = e.BundeslandIndex;
  // 15.
  mnuende.setCaption("&Beenden" + programm().Tabzeichen + "Alt+F4");
  LaenderListeFuellen();
  Landgruppe.select(f.Neuland);
  if (Kombi1.acceptsListIndex(f.BundeslandIndex)) Kombi1.setListIndex(f.BundeslandIndex);
  WerteCashOrdnen(f.EingabeJahrMonat[0]);
  f.LandgruppeWahl = f.Neuland;
  f.BundeslandWahl = f.BundeslandIndex;
}

// Clamps the clock's year to 2009..2026. A year after 2026 is announced and taken as 2026, which
// gives code 126 and list index 17. A year before 2009 is taken as 2009 without a message.
void Verdienst::StartjahrSetzen() {
  int jahr = ports_.clock.today().year;
  if (jahr > kLetztesJahr) {
    ports_.dialogs.message({"Es wird für das Jahr 2026 gerechnet!\nDiese Software berechnet nur Jahre bis 2026!", "",
                            MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
    jahr = kLetztesJahr;
  }
  // A clock before the first year of the list starts with that year.
  if (jahr < kErstesListenjahr) jahr = kErstesListenjahr;
  regeln().Jahrescode = jahr - 1900;
  JahrCombo.setListIndex(jahr - kErstesListenjahr);
  fall().EingabeJahrMonat[0] = regeln().Jahrescode;
}

// The childless care surcharge follows the year code and month: up to 104 gives 0; 105 to 121
// gives 0.25; 122 and January to June of 123 give 0.35; July 2023 and later give 0.6. Before 2005
// the care caption is left alone.
void Verdienst::StartmonatSetzen() {
  fall::RegelWerte& r = regeln();
  fall::FallZustand& f = fall();
  std::vector<std::string> monate;
  for (int m = 1; m <= 12; ++m) monate.push_back(rules::MonatsName(m));
  MonatCombo.setItems(std::move(monate));
  r.RechenMonat = std::clamp(ports_.clock.today().month, 1, 12);

  const int jc = r.Jahrescode;
  if (jc <= 104) {
    f.PVZuschlagAN = 0;
  } else if (jc <= 121) {
    f.PVZuschlagAN = 0.25f;
  } else if (jc == 122 || (jc == 123 && r.RechenMonat <= 6)) {
    f.PVZuschlagAN = 0.35f;
  } else {
    f.PVZuschlagAN = 0.6f;
  }
  // Before 2005 the caption stays as designed.
  const std::string pvpBeschriftung = jc <= 104 ? std::string() : PVPStartbeschriftung();
  if (!pvpBeschriftung.empty()) PVP.setCaption(pvpBeschriftung);

  // In December 2015 the month is set back to November after the message, before the month list is
  // set, so the list shows November.
  if (jc == 115 && r.RechenMonat == 12) {
    ports_.dialogs.message(
        {std::string("Im Monat Dezember 2015 erfolgt gemäß gesetzlicher Vorgaben eine kumulierte Berücksichtigung "
                     "der im Laufe des Jahres beschlossenen rückwirkenden ") +
             "Anhebung des steuerlichen Grundfreibetrages, des Kinderfreibetrages und des Entlastungsbetrages für "
             "Alleinerziehende (Korrekturberechnung der Monate 1 bis 11). Daher ist eine Lohnabrechnung aus dem "
             "Dezember 2015 nicht für in die Zukunft gerichtete Aussagen geeignet. Es wird jetzt auf den Monat "
             "November zurück gestellt. " +
             "Nach einem weiteren Hinweis (falls Sie in den Dezember wechseln) ist eine Basis-Berechnung für den "
             "Dezember 2015 jedoch durchaus möglich!",
         "Achtung!", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
    r.RechenMonat = 11;
  }
  // The month number turns into the list index by subtracting one, so November, month 11, is index
  // 10.
  MonatCombo.setListIndex(r.RechenMonat - 1);
  // Choosing the month runs the period handler, which writes the caption it
  // gives a changed period; after the start the childless caption stands.
  if (!pvpBeschriftung.empty()) PVP.setCaption(PVPStartbeschriftung());

  // The health rate changes only when the lookup gives one for the year and month; otherwise the
  // earlier value stays. The window's copy matches in both cases.
  if (const auto satz = rules::KVAllgSatzNachJahrwahl(jc, r.RechenMonat)) f.KVAllgSatz = *satz;
  f.KVAllgSatzFenster = f.KVAllgSatz;
  // The label shows only for December 2024. The care children box shows from July 2023 on.
  Label28.setVisible(jc == 124 && r.RechenMonat == 12);
  KinderCmb.setVisible(jc > 123 || (jc == 123 && r.RechenMonat >= 7));

  // 18.
  f.Kinderfreibetraege = 0;
  PVP.setValue(0);
  f.PVZuschlagPflicht[0] = 0;
  f.PVElterneigenschaft = 1;
}

// Uses the same year and month bounds as the surcharge in StartmonatSetzen. For codes up to 104 it
// also answers "0,25%", but StartmonatSetzen never asks for those years.
std::string Verdienst::PVPStartbeschriftung() const {
  const fall::RegelWerte& r = z_.regeln;
  const int jc = r.Jahrescode;
  if (jc <= 121) return "PV-&Zuschlag 0,25% (kinderlos)";
  if (jc == 122 || (jc == 123 && r.RechenMonat <= 6)) return "PV-&Zuschlag 0,35% (kinderlos)";
  return "PV-&Zuschlag 0,6% (kinderlos)";
}

// Ticks the one zoom entry whose index equals FensterMass. The zoomed height is (FensterMass + 5)
// / 4 times kFensterHoehe, so levels 0, 1 and 2 give 1.25, 1.5 and 1.75 times. This is compared
// with the screen height in twips, and only an enlarged setting of -1 is refused and saved as 0.
void Verdienst::Fenstermass() {
  fall::Einstellungen& e = einstellungen();
  for (int i = 0; i < 3; ++i) mnuVergr[i].setChecked(i == e.FensterMass);
  const ScreenInfo s = ports_.screen.primary();
  const double bildschirmhoehe = s.heightPx * s.twipsPerPixelY();
  const double gezoomt = (e.FensterMass + 5) / 4.0 * kFensterHoehe;
  if (gezoomt > bildschirmhoehe && e.FensterGross == -1) {
    ports_.dialogs.message({"Die Höhe des Fensters würde die Displayhöhe überschreiten, daher ist die Vergrößerung "
                            "nicht sinnvoll und wird nicht ausgeführt! Bitte eine andere Zoomstufe wählen!",
                            "", MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
    mnuFenster.setChecked(false);
    e.FensterGross = 0;
    EinstellungSchreiben("Check", "gross", "0");
    return;
  }
  // The menu click inverts the tick: -1 stays enlarged, every other value
  // becomes 0 and is written back.
  mnuFenster.setChecked(e.FensterGross != -1);
  mnuFenster_Click();
}

// 51 rates from 0 to 5 in steps of 0.1; index 0 selects the first.
void Verdienst::ZusatzUndKinderlisten() {
  std::vector<std::string> saetze;
  for (int i = 0; i <= 50; ++i) saetze.push_back(vb::DoubleText(i * 0.1));
  KVPlusCmb.setItems(std::move(saetze));
  KVPlusCmb.setListIndex(0);
  KinderCmb.setItems({"0", "1", "2", "3", "4", "5"});
  // The choice runs the children handler, so the child code and the care
  // rate follow the list; its caption for a parent would replace the one
  // the start period gave the childless box, which stands.
  const std::string pvpBeschriftung = PVP.caption();
  KinderCmb.setListIndex(0);
  PVP.setCaption(pvpBeschriftung);
}

// Any nonzero FensterGross starts enlarged. The rate box widths are set before the window is
// resized and zoomed. Otherwise the designed size is used, and the window is centred in both
// cases.
void Verdienst::Fenstergroesse() {
  if (einstellungen().FensterGross != 0) {
    mnuFenster.setChecked(true);
    PZuCmbBreite = {660, 960};
    FensterGeaendert();
    FensterZoomen();
    FormZentrieren();
  } else {
    Height = kFensterHoehe;
    Width = kFensterBreite;
    FormZentrieren();
    mnuFenster.setChecked(false);
  }
}

}  // namespace mv::mainwindow
