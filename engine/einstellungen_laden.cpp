/*
 * Reads the engine's keys of the settings file into `EngineEinstellungen`. A local reader cuts
 * each value to its longest length, fixes the decimal separator, and puts the key's default in
 * place of a number that does not parse, adding a warning. `VoreinstellungenLesen` goes through
 * the sections in a fixed order, so the warnings come out in that order. The settings file path
 * and the health-rate message are built here too.
 */
#include "engine/einstellungen_laden.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/currency.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "rules/passwort.h"

namespace mv::engine {
namespace {

// Where the separator fix applies.
enum class Trennerfix { Keiner, Immer, AbZweiZeichen };

// For example, "0.9" becomes "0,9". With `AbZweiZeichen`, a one-character value such as "5" stays
// as it is. "1.2.3" becomes "1,2.3", which then fails the parse check.
std::string TrennerKorrigieren(std::string wert, Trennerfix fix) {
  if (fix == Trennerfix::Keiner) return wert;
  // The length is counted in UTF-8 characters, not bytes.
  if (fix == Trennerfix::AbZweiZeichen && utf8::length(wert) < 2) return wert;
  // The decimal separator is ","; only the first "." is taken for a decimal
  // point written the English way.
  if (const auto punkt = wert.find('.'); punkt != std::string::npos) wert[punkt] = ',';
  return wert;
}

class Leser {
 public:
  Leser(const IniFile& datei, std::vector<EinstellungsWarnung>& warnungen) : datei_(datei), warnungen_(warnungen) {}

  std::string Text(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe,
                   std::size_t laengste) const {
    return datei_.read(abschnitt, schluessel, vorgabe, MaxChars{laengste});
  }

  // A number kept as text: cut, empty to "0" where the section says so, the
  // separator fixed, and checked.
  std::string Zahltext(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe,
                       std::size_t laengste, Trennerfix fix, bool leerWirdNull) {
    std::string wert = Text(abschnitt, schluessel, vorgabe, laengste);
    if (leerWirdNull && wert.empty()) wert = "0";
    wert = TrennerKorrigieren(std::move(wert), fix);
    if (vb::ParseGerman(wert)) return wert;
    Warnen(abschnitt, schluessel, wert, vorgabe);
    // The default comes back as given, without the separator fix or a parse check.
    return std::string(vorgabe);
  }

  // A 16-bit whole number (CInt of the text: ties to even).
  int Ganzzahl(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe,
               std::size_t laengste) {
    const std::string wert = Text(abschnitt, schluessel, vorgabe, laengste);
    if (const auto zahl = vb::ParseGerman(wert)) {
      try {
        // `CInt` throws on values outside the 16-bit range. Such a value is treated like text that
        // is not a number: a warning, then the default.
        return vb::CInt(*zahl);
      } catch (const std::overflow_error&) {
      }
    }
    Warnen(abschnitt, schluessel, wert, vorgabe);
    // The default is dereferenced unchecked, so callers must pass numeric defaults.
    return vb::CInt(*vb::ParseGerman(vorgabe));
  }

  // A Single.
  float Single(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe,
               std::size_t laengste, Trennerfix fix, bool leerWirdNull) {
    const std::string wert = Zahltext(abschnitt, schluessel, vorgabe, laengste, fix, leerWirdNull);
    // `Zahltext` returns either a value that parsed or the default, so this dereference also
    // relies on a numeric default.
    return vb::CSng(*vb::ParseGerman(wert));
  }

  void Warnen(std::string_view abschnitt, std::string_view schluessel, std::string_view wert,
              std::string_view vorgabe) {
    std::string text = "Einstellungsdatei, Abschnitt \"" + std::string(abschnitt) + "\", Schlüssel \"" +
                       std::string(schluessel) + "\": ";
    // An empty value gets its own wording instead of being quoted.
    text += wert.empty() ? std::string("Der Wert ist leer") : "Der Wert \"" + std::string(wert) + "\" ist keine Zahl";
    text += "; es gilt der Vorgabewert \"" + std::string(vorgabe) + "\".";
    warnungen_.push_back({std::string(abschnitt), std::string(schluessel), std::move(text)});
  }

  // A warning that does not repeat the value (secrets).
  void WarnenOhneWert(std::string_view abschnitt, std::string_view schluessel, std::string_view grund) {
    std::string text = "Einstellungsdatei, Abschnitt \"" + std::string(abschnitt) + "\", Schlüssel \"" +
                       std::string(schluessel) + "\": " + std::string(grund);
    warnungen_.push_back({std::string(abschnitt), std::string(schluessel), std::move(text)});
  }

 private:
  const IniFile& datei_;
  std::vector<EinstellungsWarnung>& warnungen_;
};

constexpr std::string_view kZeitraum = "folgender Zeitraum";
constexpr std::string_view kStart = "Starteinstellungen";
constexpr std::string_view kKammer = "Kammerbeitrag";
constexpr std::string_view kRand = "Randeinstellung";
constexpr std::string_view kArbeitgeber = "Arbeitgeber";

struct Startschluessel {
  std::string_view schluessel;
  std::string_view vorgabe;
};
constexpr std::array<Startschluessel, 11> kStartschluessel{{
    {"Kinderfreibeträge", "0"},
    {"Steuerklasse", "3"},
    {"Kirchensteuerpflicht", "1"},
    {"Neuland", "0"},
    {"Land", "6"},
    {"Symbolleiste", "1"},
    {"Erläuterungszeile", "1"},
    {"Tooltips", "1"},
    {"SV-Automatik", "3"},
    {"Sonder", "0"},
    {"Knappschaft", "0"},
}};

std::string OrdnerVorgabe(const std::filesystem::path& ordner, std::string_view name) {
  return (ordner / std::string(name)).string();
}

}  // namespace

GeleseneEinstellungen VoreinstellungenLesen(const IniFile& datei, const EinstellungsUmgebung& umgebung) {
  GeleseneEinstellungen ergebnis;
  EngineEinstellungen& e = ergebnis.werte;
  Leser l(datei, ergebnis.warnungen);

  e.Farbschema = l.Ganzzahl("Farben", "Auswahl", "0", 2);
  for (std::size_t i = 0; i < e.EigeneFarben.size(); ++i) {
    const std::string schluessel = std::to_string(i);
    // The colour keys get no default and no warning. A missing key stays nullopt, and a present
    // one is only cut to 15 characters.
    if (const auto wert = datei.value("Farben", schluessel)) e.EigeneFarben[i] = utf8::left(*wert, 15);
  }

  // All "folgender Zeitraum" keys are cut to 6 characters, always get the separator fix, and read
  // an empty value as "0".
  const auto zeitraum = [&](std::string_view schluessel, std::string_view vorgabe) {
    return l.Zahltext(kZeitraum, schluessel, vorgabe, 6, Trennerfix::Immer, true);
  };
  e.VorgabeKinderfreibetrag = zeitraum("HKFB", "3714");
  e.VorgabeKVSatz = zeitraum("KVB", "0,9");
  e.VorgabeFreiBeitrag = zeitraum("FB", "0");
  e.VorgabeErstatt = zeitraum("AGE", "0");
  e.VorgabeFreiPflege = zeitraum("FBP", "0");
  e.VorgabeErstPflege = zeitraum("AGEP", "0");
  e.SoliVorgabeFolgezeitraum = zeitraum("SOL", "5,5");

  // Element i of `Startwerte` takes key i of `kStartschluessel`, so both keep the same order. Each
  // value is cut to 4 characters.
  for (std::size_t i = 0; i < kStartschluessel.size(); ++i) {
    e.Startwerte[i] =
        l.Zahltext(kStart, kStartschluessel[i].schluessel, kStartschluessel[i].vorgabe, 4, Trennerfix::Immer, true);
  }

  // The fix needs two characters here: "0.2" becomes "0,2", while a lone "5" is untouched.
  e.KammerbeitragVorgabe[0] = l.Single(kKammer, "Prozent", "0,15", 5, Trennerfix::AbZweiZeichen, true);
  e.KammerbeitragVorgabe[1] = l.Single(kKammer, "ab", "0", 5, Trennerfix::AbZweiZeichen, true);
  e.KammerbeitragMaxVorgabe = l.Single(kKammer, "maximal", "0", 5, Trennerfix::AbZweiZeichen, true);

  // Only the upper bound of 100 is applied. A negative margin stays as read.
  e.RandOben = std::min(l.Ganzzahl(kRand, "oben", "5", 4), 100);
  e.RandLinks = std::min(l.Ganzzahl(kRand, "links", "20", 4), 100);
  e.DruckSchriftgroesseVorgabe = l.Ganzzahl(kRand, "Fontsize", "11", 4);
  // The working size starts at the preset, which stays available for the reset.
  e.DruckSchriftgroesse = e.DruckSchriftgroesseVorgabe;
  e.FusszeileSchalter = l.Text(kRand, "Fusszeile", "True", 7);
  e.FusszeileText = l.Text(kRand, "Anfangstext", "", 99);
  // An empty footer text is replaced by the quoted first 27 characters of the window caption, " V
  // " and the version.
  if (e.FusszeileText.empty()) {
    e.FusszeileText = "\"" + utf8::left(umgebung.Fenstertitel, 27) + " V " + umgebung.Versionstext + "\"";
  }
  for (std::size_t i = 0; i < e.FusszeilenZeilen.size(); ++i) {
    e.FusszeilenZeilen[i] = l.Text(kRand, "Zeile" + std::to_string(i + 1), "", 129);
  }
  e.DruckEuroSpalte = l.Ganzzahl(kRand, "Euro", "0", 1);

  // An empty levy value is not turned into "0" here, so it goes to the parse check as it is.
  e.UmlageU1Satz = l.Zahltext(kArbeitgeber, "U1", "0", 4, Trennerfix::AbZweiZeichen, false);
  e.UmlageU2Satz = l.Zahltext(kArbeitgeber, "U2", "0", 4, Trennerfix::AbZweiZeichen, false);
  e.BerufsgenossenschaftSatz = l.Zahltext(kArbeitgeber, "BGG", "0", 4, Trennerfix::AbZweiZeichen, false);
  // No separator fix is applied, and up to 9 characters are read.
  e.BGGrenzeVorgabe = l.Single(kArbeitgeber, "BG-Grenze", "144000", 9, Trennerfix::Keiner, false);
  e.BGGrenze = e.BGGrenzeVorgabe;

  // The hashed form is longer than the 24 characters the scrambled one may have.
  e.StartPasswort = l.Text("Passwort", "Pass", "", 255);
  // Only the scrambled form is cut to `kAltformLaenge`. A hashed value is kept whole up to the
  // 255-character read limit.
  if (!rules::IstPasswortHash(e.StartPasswort)) e.StartPasswort = utf8::left(e.StartPasswort, rules::kAltformLaenge);
  // A missing key keeps the built-in scramble values. A value that does not parse also keeps them
  // and warns without quoting the value.
  if (const auto schluessel = datei.value("Passwort", "Schluessel")) {
    if (const auto werte = rules::VerschleierSchluessel::ausText(*schluessel)) {
      e.StartPasswortSchluessel = *werte;
    } else {
      l.WarnenOhneWert("Passwort", "Schluessel",
                       "Die Werte sind keine Liste ganzer Zahlen von 0 bis 255; es gelten die eingebauten Werte.");
    }
  }

  // Key "1" fills element 0, so the newest file comes first.
  for (std::size_t i = 0; i < e.ZuletztDateien.size(); ++i) {
    e.ZuletztDateien[i] = l.Text("Dateien", std::to_string(i + 1), "", 127);
  }

  // The default is `Falleordner` when set, otherwise the "Daten" folder beside the settings file.
  e.Datenordner = l.Text("Ordner", "Daten",
                         umgebung.Falleordner.empty() ? OrdnerVorgabe(umgebung.Einstellungsordner, "Daten")
                                                      : umgebung.Falleordner,
                         199);
  e.OrdnerGrafiken = l.Text("Ordner", "Grafiken",
                            umgebung.Grafikordner.empty() ? OrdnerVorgabe(umgebung.Einstellungsordner, "Grafiken")
                                                          : umgebung.Grafikordner,
                            199);
  return ergebnis;
}

std::filesystem::path IniPfad(const std::filesystem::path& einstellungsordner) {
  return einstellungsordner / "brevanto.ini";
}

std::optional<MessageRequest> KVSatzPruefen(float kvSatz) {
  // Written as a negated comparison, so 30 and NaN both give nullopt, while 30.5 gives the
  // message.
  if (!(kvSatz > 30)) return std::nullopt;
  MessageRequest m;
  m.title = "GKV-Beitragssatz";
  m.icon = MessageIcon::Information;
  // The text says the rate will be set to zero, but the caller does that.
  m.text = "Ihr voreingestellter Beitragssatz der Krankenversicherung ist mit " + vb::SingleText(kvSatz) +
           "% zu groß!\nBitte stellen Sie ihn im Menü Einstellungen/Starteinstellungen neu ein.\n"
           "Er wird jetzt auf Null gesetzt!";
  return m;
}

}  // namespace mv::engine
