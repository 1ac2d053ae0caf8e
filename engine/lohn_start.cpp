// The engine's start-up and its settings loader.
#include "engine/lohn_start.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/lauf_ergebnis.h"
#include "engine/pauschbetraege.h"
#include "engine/profil_kommandozeile.h"
#include "fall/einstellungen.h"
#include "platform/cp1252.h"
#include "platform/number_text.h"
#include "rules/helfer.h"
#include "rules/passwort.h"
#include "rules/regelstand.h"
#include "rules/sv_tabellen.h"

namespace mv::engine {

namespace {

// Section names of the settings file that start-up reads its own keys from, as opposed to the keys
// the loader reads.
constexpr std::string_view kWarnungen = "Warnungen";
constexpr std::string_view kStart = "Starteinstellungen";
constexpr std::string_view kVorNach = "VorNach";

// Start-up's own keys: a 16-bit whole number with the key's default for a
// value that is empty or not a number (with one warning).
class Schluessel {
 public:
  // Holds references only: the settings file and the warning list must outlive it. Start-up builds
  // three of these over the same list `eigene`.
  Schluessel(const IniFile& datei, std::vector<EinstellungsWarnung>& warnungen) : datei_(datei), warnungen_(warnungen) {}

  // Reads at most `behalten` characters, parses them as a German number and converts with `CInt`.
  // An empty value, text that is not a number, or a number `CInt` rejects falls back to the parsed
  // default and adds one warning. Every caller here passes a number literal as the default.
  int Ganzzahl(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe, std::size_t behalten) {
    const std::string wert = datei_.read(abschnitt, schluessel, vorgabe, MaxChars{behalten});
    if (const auto zahl = vb::ParseGerman(wert)) {
      // A value that parses but that `CInt` refuses lands here and is treated like text that is
      // not a number.
      try {
        return vb::CInt(*zahl);
      } catch (const std::exception&) {
      }
    }
    std::string text = "Einstellungsdatei, Abschnitt \"" + std::string(abschnitt) + "\", Schlüssel \"" +
                       std::string(schluessel) + "\": ";
    // For example, an empty value gives "Der Wert ist leer", and "abc" gives "Der Wert \"abc\" ist
    // keine Zahl".
    text += wert.empty() ? std::string("Der Wert ist leer") : "Der Wert \"" + wert + "\" ist keine Zahl";
    text += "; es gilt der Vorgabewert \"" + std::string(vorgabe) + "\".";
    warnungen_.push_back({std::string(abschnitt), std::string(schluessel), std::move(text)});
    return vb::CInt(*vb::ParseGerman(vorgabe));
  }

  // Unlike `Ganzzahl`, there is no check and no warning: the file's read returns the default
  // itself when the key is absent.
  std::string Text(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe,
                   std::size_t behalten) const {
    return datei_.read(abschnitt, schluessel, vorgabe, MaxChars{behalten});
  }

 private:
  const IniFile& datei_;
  std::vector<EinstellungsWarnung>& warnungen_;
};

// Without a dialogs port the message is dropped without notice.
void Zeigen(const LohnStartKontext& k, const MessageRequest& meldung) {
  if (k.umgebung.dialoge != nullptr) k.umgebung.dialoge->message(meldung);
}

// An empty `IniPfad` yields an empty file, so every later read returns its default. Each loader
// run calls this again, so the file is reread each time.
void EinstellungsdateiLaden(LohnStartKontext& k) {
  k.einstellungsdatei = k.werte.IniPfad.empty() ? IniFile{} : IniFile::load(k.werte.IniPfad);
}

// The hook is optional; when it is empty, the dialog's share of the case stays as the reset left
// it.
void EinstellungenVerborgenOeffnen(LohnStartKontext& k) {
  if (k.umgebung.einstellungenVerborgenOeffnen) k.umgebung.einstellungenVerborgenOeffnen(k.form, k.einstellungen);
}

// Both minimum church-tax values go in and come back together, so the case never holds a pair from
// two different calculations.
void Kirchenminipassung(LohnFall& f) {
  const Mindestkirchensteuer mindest =
      engine::Kirchenminipassung(f.Neuland, f.BundeslandIndex, f.Jahrescode, {f.Mindestkirchensteuer, f.MindestkirchensteuerAlt});
  f.Mindestkirchensteuer = mindest.Mindestkirchensteuer;
  f.MindestkirchensteuerAlt = mindest.MindestkirchensteuerAlt;
}

// § 3 Nr. 63 EStG: to 2017 1800 a year; from 2018 4 % of the pension ceiling
// of the old states (a year of twelve months), rounded to whole units.
void ZusatzSteuerfreiSetzen(LohnZustand& z) {
  // Codes below 118 get the fixed amounts. For example, 117 gives 1800 a year and 150 a month.
  const int j = z.fall.Jahrescode;
  if (j < 118) {
    z.merker.ZusatzSteuerfreiJahr = 1800;
    z.merker.ZusatzSteuerfreiMonat = 150;
    return;
  }
  // The monthly ceiling is multiplied by 12 × 0.04 = 0.48. For example, a ceiling of 6500 gives
  // 3120 a year.
  const double jahr = static_cast<double>(z.tabellen.BBGRente(j, 0, z.fall.KnappschaftVersichert)) * (12 * 0.04);
  // Formatting with "0" rounds to whole units before parsing back, so 3121.92 becomes 3122. A
  // failed parse gives 0. The monthly value is the yearly one divided by 12 and may keep a
  // fraction.
  z.merker.ZusatzSteuerfreiJahr = static_cast<float>(vb::ParseGerman(vb::Format(jahr, "0")).value_or(0));
  z.merker.ZusatzSteuerfreiMonat = z.merker.ZusatzSteuerfreiJahr / 12;
}

// Pads one-digit numbers for the date label. For example, 3 gives "03" and 10 stays "10".
std::string Zweistellig(int zahl) { return (zahl < 10 ? "0" : "") + std::to_string(zahl); }

// Overwrites a text that held a password before it is freed.
void Loeschen(std::string& text) {
  // Writing through a volatile pointer keeps the zeroing from being dropped before `clear`.
  volatile char* zeichen = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) zeichen[i] = 0;
  text.clear();
}

// The start password: the hashed form, or the older scrambled one as the
// settings file gives it back. Returns the reason to end the program, or Keiner.
StartAbbruch StartpasswortPruefen(LohnStartKontext& k) {
  EngineEinstellungen& e = k.einstellungen;
  // No stored password means no prompt at all.
  if (e.StartPasswort.empty()) return StartAbbruch::Keiner;
  std::optional<std::string> eingabe;
  if (k.umgebung.dialoge != nullptr)
    eingabe = k.umgebung.dialoge->askPassword("Bitte geben Sie das Paßwort ein:", "Paßwort erforderlich");
  // A missing dialogs port, a cancelled box and an empty entry all end start-up as `PasswortLeer`,
  // with no message.
  if (!eingabe || eingabe->empty()) return StartAbbruch::PasswortLeer;
  const bool passt = rules::StartpasswortPasst(*eingabe, e.StartPasswort, e.StartPasswortSchluessel);
  // The upgrade needs three things: a match, a stored form that is not yet a hash, and a write
  // port. Memory takes the hash only if the write succeeds, so memory and file agree.
  if (passt && !rules::IstPasswortHash(e.StartPasswort) && k.rechner.schreiben) {
    // The older form is replaced by the hash now that the password is known.
    if (const std::optional<std::string> hash = rules::PasswortHashen(*eingabe)) {
      if (k.rechner.schreiben("Passwort", "Pass", *hash)) e.StartPasswort = *hash;
    }
  }
  // The typed text is wiped before either outcome is returned.
  Loeschen(*eingabe);
  if (passt) return StartAbbruch::Keiner;
  MessageRequest m;
  m.text = "Das Paßwort ist falsch.\nSie sind nicht berechtigt, das Programm zu nutzen!";
  m.title = "Paßwort erforderlich";
  m.icon = MessageIcon::Warning;
  Zeigen(k, m);
  return StartAbbruch::PasswortFalsch;
}

// The engine calculates the month before the current one; the reset has set
// the current month.
void StartmonatSetzen(LohnStartKontext& k) {
  // `VormonatDerUhr` gives the month before today's; for example, January gives 12. The bar and
  // the case variable both get that month.
  const int monat = VormonatDerUhr(k.umgebung.uhr->today());
  k.form.Monatsgeber.setValue(monat);
  k.form.fall().RechenMonat = monat;
}

// Display and menu states from the settings.
void AnzeigeUndMenues(LohnStartKontext& k, Schluessel& s) {
  LohnStartwerte& w = k.werte;
  LohnZustand& z = k.form.zustand();
  w.Anzeigefaktor = 1.0;
  // Any screen not at 96 dpi gets 1.25, for example 120 and 144 dpi alike.
  if (k.umgebung.bildschirm != nullptr && k.umgebung.bildschirm->primary().dpiX != 96.0) w.Anzeigefaktor = 1.25;

  // Money texts end in the euro sign whatever the main window read before.
  z.fall.EURStattZeichen = 0;
  k.form.Bezeichnung25.setCaption("€");

  w.AGEffektAus = s.Ganzzahl(kWarnungen, "AG", "0", 3);
  w.mnuagukk = w.AGEffektAus == 1;
  // The default 9 hides the menu entry while marking it set (9 > 0). Any other value shows it, and
  // 0 also clears the mark.
  w.LAZAusblenden = s.Ganzzahl(kWarnungen, "LAZ", "9", 3);
  w.mnuLAZweg = w.LAZAusblenden > 0;
  w.mnuLAZwegSichtbar = w.LAZAusblenden != 9;
  w.QxmSchalter = s.Ganzzahl(kWarnungen, "QXM", "0", 3);
  // A non-zero QXM switch also forces the LAZ entry visible and suppresses the later message about
  // the year 2026.
  if (w.QxmSchalter == 0) {
    k.form.RechnerTitel = "ZQ  Brevanto ";
  } else {
    k.form.RechnerTitel = "XJQ Brevanto ";
    w.mnuLAZwegSichtbar = true;
  }
  // The default -1 turns the currency-switch conversion and its menu mark on.
  z.merker.UmrechnungBeiWaehrungswechsel = s.Ganzzahl(kWarnungen, "Wechsel", "-1", 3);
  w.mnuwechsel = z.merker.UmrechnungBeiWaehrungswechsel != 0;
  w.DiagrammBreite = 308;
  w.DiagrammHoehe = 250;
  // With the default -1, the pie and banknote menus are disabled and the cover is hidden.
  w.mnuuhr = s.Ganzzahl(kStart, "Freibetr", "-1", 3) != 0;
  w.mnuTorteAktiv = !w.mnuuhr;
  w.mnuBanknoteAktiv = !w.mnuuhr;
  // A chart form the chart cannot draw is the first form.
  w.DiagrammForm = s.Ganzzahl(kStart, "Form", "0", 6);
  // For example, a stored 5 or -2 becomes 0.
  if (w.DiagrammForm < 0 || w.DiagrammForm > 3) w.DiagrammForm = 0;

  w.aktuellerDrucker = k.umgebung.drucker != nullptr ? k.umgebung.drucker->defaultName() : std::string();
  w.DruckerMerken = s.Ganzzahl(kStart, "Druckermerken", "0", 29);
  // The stored printer name is used only when the switch is exactly 1, and it defaults to the
  // current printer.
  if (w.DruckerMerken == 1) w.LohnDrucker = s.Text(kStart, "Drucker", w.aktuellerDrucker, 63);
  if (k.umgebung.drucker != nullptr) fall::DruckerWaehlen(*k.umgebung.drucker, w.LohnDrucker, w.aktuellerDrucker);

  // The pie and the banknote marks are always opposite.
  w.mnuTorte = s.Ganzzahl(kStart, "Torte", "-1", 3) != 0;
  z.grafik.RMChartX1Sichtbar = w.mnuTorte;
  w.Check1Sichtbar = w.mnuTorte;
  w.mnuBanknote = !w.mnuTorte;
  w.mnuTortKopAktiv = w.mnuTorte;
  w.AbdeckungSichtbar = !w.mnuuhr;
}

// The month, the window, a profile named on the command line and the first
// calculation (guarded from the profile on when a profile was named).
void Abschluss(LohnStartKontext& k, StartBericht& bericht, Schluessel& s) {
  LohnFormular& form = k.form;
  LohnZustand& z = form.zustand();
  LohnFall& f = z.fall;

  // Cleared before the month handler runs, since the handlers may mark the data as changed.
  f.DatenGeaendert = 0;
  form.Monatsgeber_Scroll();
  Chart_Zeigen(z);
  // The current height is recorded before any enlargement.
  k.fenster.LohnNormalHoehe = static_cast<int>(std::lround(k.fenster.Hoehe));

  k.fenster.LohnFensterGross = s.Ganzzahl("Programm", "gross", "-1", 5);
  f.InsolvenzumlageBefreit = s.Ganzzahl(kStart, "Insolvenzumlage", "1", 3);
  form.Faktorverf.setText(vb::Format(1.0, "0.000"));

  // The enlargement runs only when "gross" reads 0. Without a screen port, the height passed is
  // 1e9.
  if (k.fenster.LohnFensterGross == 0) {
    k.fenster.mnuFenstergross = false;
    double hoehe = 1e9;
    if (k.umgebung.bildschirm != nullptr) {
      const ScreenInfo info = k.umgebung.bildschirm->primary();
      hoehe = info.availableHeightPx * info.twipsPerPixelY();
    }
    // The value it asks to store is "0", which the key already holds.
    const FenstergrossErgebnis e = mnuFenstergross_Click(k.fenster, hoehe, f.Jahrescode);
    if (e.meldung) Zeigen(k, *e.meldung);
  }

  const bool geschuetzt = !k.umgebung.kommandozeile.empty();
  // Unguarded steps run bare, so an exception leaves `LohnStarten` and the host unloads the
  // engine. Guarded steps catch only `std::exception` and record "name: reason", and start-up goes
  // on.
  const auto schritt = [&](const char* name, auto&& anweisung) {
    if (!geschuetzt) {
      anweisung();
      return;
    }
    try {
      anweisung();
    } catch (const std::exception& fehler) {
      bericht.fehler.push_back(std::string(name) + ": " + fehler.what());
    }
  };

  if (geschuetzt) {
    schritt("Profil der Befehlszeile", [&] {
      const auto datei = StartDateiAusKommandozeile(k.umgebung.kommandozeile);
      if (!datei) return;
      k.werte.StartDatei = LangerName(*datei);
      const StartProfilErgebnis ergebnis = StartProfilLaden(k.rechner, k.werte.StartDatei);
      // The report gets either the long file name or the reader's own message.
      bericht.profil = ergebnis.gelesen ? "gelesen: " + k.werte.StartDatei : ergebnis.meldung;
      // The reader's New has reset the month; without a profile the engine
      // starts in the previous month all the same.
      if (!ergebnis.gelesen) StartmonatSetzen(k);
    });
    // Loading a profile marks the data as changed; start-up clears the mark again.
    f.DatenGeaendert = 0;
  }

  // The tables are refilled for the month a profile may have set. A year whose insurance rate is 0
  // also clears the matching liability flag.
  schritt("Jahrestabellen", [&] {
    rules::SVTabellenFuellen(z.tabellen, f.RechenMonat);
    ZusatzSteuerfreiSetzen(z);
    if (z.parameter.AVSatz == 0) f.AVPflichtig = 0;
    if (z.parameter.PVSatz == 0) f.PVRVPflichtig[0] = 0;
    if (z.parameter.RVSatz == 0) f.PVRVPflichtig[2] = 0;
  });
  schritt("Einstellungen", [&] { EinstellungenVerborgenOeffnen(k); });
  // Shown only for code 124 in month 12.
  schritt("Sonderrechnung", [&] { form.Dez24.setVisible(f.Jahrescode == 124 && f.RechenMonat == 12); });
  // If this guarded step throws, `ersteBerechnung` keeps its default.
  schritt("Berechnung", [&] { bericht.ersteBerechnung = form.JetztBerechnen(); });
  f.DatenGeaendert = 0;
  z.merker.HinweisDez2015Gezeigt = 0;
  z.merker.LohnBereit = 1;
}

}  // namespace

// Both separators are quoted in the text, and the title tells the user the program ends.
MessageRequest ZahltrennerMeldung(const Zahltrenner& t) {
  MessageRequest m;
  m.title = "Abbruch";
  m.icon = MessageIcon::Critical;
  m.text = "Die Ländereinstellungen Ihres Betriebssystems weisen falsche Einstellungen auf!\n"
           "Ihre Einstellung für das Dezimaltrennzeichen ist \"" + t.dezimal + "\"\n"
           "Ihre Einstellung für das 1000er Gruppierungssymbol ist auch \"" + t.tausender + "\"\n"
           "Bitte korrigieren Sie diese Einstellung über Start/Einstellungen/Systemsteuerung in den\n"
           "Ländereinstellungen. Die falsche Einstellung kann auch in anderen Programmen stören!\n\n"
           "Dezimaltrennzeichen muß Komma sein, und\n"
           "Symbol für Zifferngruppierung der Punkt!\n\n"
           "Das Programm wird abgebrochen!";
  return m;
}

std::string Wochentag(const Date& datum) {
  static const char* const kTage[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
  using namespace std::chrono;
  const year_month_day tag{year{datum.year}, month{static_cast<unsigned>(datum.month)},
                           day{static_cast<unsigned>(datum.day)}};
  // `c_encoding` counts from Sunday = 0, which matches the order of `kTage`.
  return kTage[weekday{sys_days{tag}}.c_encoding()];
}

void VoreinstellungenLaden(LohnStartKontext& k, StartBericht& bericht) {
  LohnFormular& form = k.form;
  LohnZustand& z = form.zustand();
  LohnFall& f = z.fall;

  // Minijob switches and contribution-ceiling groups are set before `Neu` runs on the calculator.
  f.DatenGeaendert = 0;
  f.MinijobSteuerart = 0;
  f.MinijobAbgabenart = 0;
  f.MinijobSchalter = {0, 0};
  f.BBGLaendergruppeKV = f.Neuland;
  f.BBGLaendergruppeRV = f.Neuland;
  Neu(k.rechner);

  f.VersorgungsbeginnIndex = 0;
  f.GeburtsjahrIndex = 0;
  f.SonderVersorgungsbezug = Currency{};
  f.ErsterVersorgungsbezug = Currency{};
  k.daten.ProfilReserveR2Nr13 = 5;

  EinstellungsdateiLaden(k);
  EinstellungsUmgebung umgebung;
  umgebung.Einstellungsordner = k.werte.Einstellungsordner;
  umgebung.Falleordner = k.werte.Falleordner;
  umgebung.Grafikordner = k.werte.Grafikordner;
  umgebung.Fenstertitel = form.Fenstertitel;
  umgebung.Versionstext = k.werte.Bezeichnung26;
  GeleseneEinstellungen gelesen = VoreinstellungenLesen(k.einstellungsdatei, umgebung);
  k.einstellungen = std::move(gelesen.werte);
  // Move assignment replaces the warnings of an earlier loader run, so after the second run only
  // its own warnings remain.
  bericht.warnungen = std::move(gelesen.warnungen);
  const EngineEinstellungen& e = k.einstellungen;

  z.grafik.Farbschema = e.Farbschema;
  // For each colour slot, the case records whether a custom colour exists; a slot without one gets
  // an empty text.
  for (std::size_t i = 0; i < e.EigeneFarben.size(); ++i) {
    z.grafik.EigeneFarbeVorhanden[i] = e.EigeneFarben[i].has_value();
    z.grafik.EigeneFarben[i] = e.EigeneFarben[i].value_or(std::string());
  }
  f.BGGrenze = e.BGGrenze;
  z.merker.BGGrenzeVorgabe = e.BGGrenzeVorgabe;
  k.daten.ZuletztDateien = e.ZuletztDateien;
  k.daten.Datenordner = e.Datenordner;

  EingabenZuruecksetzen(k.rechner);
  LeistenVoreinstellen(k.fenster, e.Startwerte);

  // A preset health rate that fails the check is shown to the user and becomes 0 before the bar is
  // set.
  if (const auto meldung = KVSatzPruefen(f.KVSatz)) {
    Zeigen(k, *meldung);
    f.KVSatz = 0;
  }
  // The bar holds the rate × 10, rounded; for example, 14.6 gives 146.
  form.HBildlauf1.setValue(vb::CInt(static_cast<double>(f.KVSatz * 10.0f)));
  f.DatenGeaendert = 0;
  EinstellungenVerborgenOeffnen(k);
  Kirchenminipassung(f);
}

StartBericht LohnStarten(LohnStartKontext& k) {
  StartBericht bericht;
  LohnFormular& form = k.form;
  LohnZustand& z = form.zustand();
  LohnFall& f = z.fall;
  LohnStartwerte& w = k.werte;
  // The clock port is required and is dereferenced without a check.
  const Date heute = k.umgebung.uhr->today();

  // Locale and care-insurance box
  w.Dezimaltrenner = k.umgebung.zahltrenner.dezimal.substr(0, 99);
  // Only the first 99 characters of each separator are compared. Equal separators end start-up
  // before anything else is written.
  if (w.Dezimaltrenner == k.umgebung.zahltrenner.tausender.substr(0, 99)) {
    Zeigen(k, ZahltrennerMeldung(k.umgebung.zahltrenner));
    bericht.abbruch = StartAbbruch::Zahltrenner;
    return bericht;
  }
  // The care-children box offers 0 to 5 and stays hidden unless the year's rules have a child
  // deduction.
  form.PflegeKinderCmb.setItems({"0", "1", "2", "3", "4", "5"});
  form.PflegeKinderCmb.setText("0");
  form.PflegeKinderCmb.setVisible(false);
  f.PVElternteil = 1;
  f.PVKinderzahl = 0;
  f.PVKindercode = 1;
  z.lauf.Personalkostenwert = 0;

  // Year and extra tax-free amount
  f.Jahrescode = JahrescodeDerUhr(heute);
  if (rules::RegelstandNaechster(f.Jahrescode, f.RechenMonat).PVKinderabschlag) form.PflegeKinderCmb.setVisible(true);
  // This first calculation of the tax-free amounts is repeated once the year tables are filled.
  ZusatzSteuerfreiSetzen(z);

  // Window furniture and case defaults
  w.Bezeichnung26 = "34.00";
  w.DruckJahrZusatz.clear();
  f.BruttoMonat = 0;
  f.Versorgungsbezuege = 0;
  f.Alter64Erreicht = 0;
  k.daten.TooltipsAn = 1;
  f.DVGrenze[0] = 146;
  f.SVPflicht = 1;
  f.EinmalzahlungVariante = 0;
  f.AVPflichtig = 1.0f;
  f.PVRVPflichtig[0] = 1.0f;
  f.PVRVPflichtig[2] = 1.0f;
  f.KnappschaftZusatzPflichtig = 1.0f;
  z.merker.HinweisDez2015Gezeigt = 0;
  z.merker.LohnBereit = 0;

  // Settings folder, month and labels
  const fall::Einstellungsort ort =
      fall::EinstellungsortFinden({k.umgebung.orte.Benutzerordner, k.umgebung.orte.Programmordner,
                                   k.umgebung.orte.Dokumentenordner});
  w.Einstellungsordner = ort.Einstellungsordner;
  w.Falleordner = ort.Falleordner;
  w.Grafikordner = ort.Grafikordner;
  // The case's month comes from the clock only here. The earlier rule lookup used whatever month
  // the case held before this line.
  f.RechenMonat = VormonatDerUhr(heute);
  w.Wota = Wochentag(heute);
  k.daten.ProfilReserve35 = 0;
  f.VWLEnthaltenWahl = 0;
  w.HilfsprogrammIDs = {0, 0};
  f.BAVZuschussAG = 0;
  w.Tabzeichen = "\t";
  w.mnuDatBeenden = "&Beenden\tAlt+F4";
  w.mnuStaffel = "&Staffelberechnung Altersvorsorge\tStrg+3";
  w.mnuFAQ = "FA&Q - Häufige Fragen\tStrg+Q";
  w.mnuUmwidKuerzel = {"\tUmsch+Strg+U", "\tUmsch+Strg+K", "\tUmsch+Strg+F", "\tUmsch+Strg+D"};
  w.mnuuhrKuerzel = "\tStrg+H";
  w.Bezeichnung23 = Zweistellig(heute.day) + "." + Zweistellig(heute.month) + "." + std::to_string(heute.year);
  w.ProfilFilter = "Einkommen-Dateien (*.ein)|*.ein|";
  k.daten.SpeichernAktiv = false;
  f.DatenGeaendert = 0;
  Farben_zuweisen(z.grafik, z.grafik.Farbschema);
  z.merker.RVSatzMonat = z.parameter.RVSatz;
  f.DatenGeaendert = 0;
  w.IniPfad = ort.IniPfad;
  k.daten.Command1 = "&Arbeitgeber";
  // The file is loaded now so that "Warnen" can be read before the loader runs.
  EinstellungsdateiLaden(k);

  {
    // `eigene` collects start-up's own warnings from all three readers. They join the report only
    // at the end, so an aborted password check drops them.
    std::vector<EinstellungsWarnung> eigene;
    Schluessel s(k.einstellungsdatei, eigene);
    f.OhneWarnungen = s.Ganzzahl(kWarnungen, "Warnen", "0", 3);
    // A non-zero preset from the program overrides the settings file.
    if (k.umgebung.WarnungenAusVorgabe != 0) f.OhneWarnungen = k.umgebung.WarnungenAusVorgabe;
    w.mnuWarnung = f.OhneWarnungen != 0;

    VoreinstellungenLaden(k, bericht);
    // A fresh reader over the file as the loader left it.
    Schluessel nachLader(k.einstellungsdatei, eigene);
    AnzeigeUndMenues(k, nachLader);

    // This only shows a message, and only when the QXM switch is 0.
    if (heute.year > 2026 && w.QxmSchalter == 0) {
      MessageRequest m;
      m.text = "Die Berechnungen können nur bis zum Jahr 2026 durchgeführt werden\n"
               "Darum wird jetzt auf das Jahr 2026 eingestellt!";
      m.title = "Bitte beachten!";
      m.icon = MessageIcon::Warning;
      Zeigen(k, m);
    }

    // Settings, tables and reset
    VoreinstellungenLaden(k, bericht);
    rules::SVTabellenFuellen(z.tabellen, f.RechenMonat);
    EingabenZuruecksetzen(k.rechner);
    StartmonatSetzen(k);

    const int j = f.Jahrescode;
    // Codes below 105 have no surcharge and keep the box caption. Codes 105 to 121 get 0.25, and
    // from 122 on 0.35; for example, 124 gives 0.35.
    if (j < 105) {
      f.PVZuschlagAN = 0;
    } else if (j <= 121) {
      f.PVZuschlagAN = 0.25f;
      form.PVP.setCaption("+0.25%");
    } else {
      f.PVZuschlagAN = 0.35f;
      form.PVP.setCaption("+0.35%");
    }

    Schluessel vorNach(k.einstellungsdatei, eigene);
    w.AbfrageAGZuschuss = vorNach.Ganzzahl(kVorNach, "Zuschuss", "-1", 5);
    w.GKVWechselAbfrage = vorNach.Ganzzahl(kVorNach, "GKV", "0", 5);
    w.FolgejahrAbfrage = vorNach.Ganzzahl(kVorNach, "Folgejahr", "0", 5);
    w.AbfrageVWLAufloesung = vorNach.Ganzzahl(kVorNach, "VWLweg", "-1", 5);
    w.mnuAbfrageZU = w.AbfrageAGZuschuss != 0;
    form.mnuGKVWechsel.setChecked(w.GKVWechselAbfrage != 0);
    w.mnuFolgejahr = w.FolgejahrAbfrage != 0;
    w.mnuVWLfrag = w.AbfrageVWLAufloesung != 0;

    // The password is checked only after both loader runs, so `StartPasswort` holds the file's
    // value.
    if (const StartAbbruch abbruch = StartpasswortPruefen(k); abbruch != StartAbbruch::Keiner) {
      bericht.abbruch = abbruch;
      return bericht;
    }

    // `Abschluss` reads with `vorNach`, so its warnings also land in `eigene`.
    Abschluss(k, bericht, vorNach);
    bericht.warnungen.insert(bericht.warnungen.end(), eigene.begin(), eigene.end());
  }
  return bericht;
}

}  // namespace mv::engine
