/*
 * Builds the table of settings keys for an edition, then reads each key from the INI file into
 * `Einstellungen`; a value that does not convert, or that the windows cannot use, is replaced by
 * the key's default and reported. Values derived from others are set once all keys are read.
 * Further readers take the follow-on period texts, the chamber contribution and the small-print
 * texts. The remaining functions find the settings, data and document folders from HOME and the
 * XDG files, create the case folder, pick a printer and write single keys. `KleintexteLesen` needs
 * `Kleinspezial`, which `EinstellungenLesen` sets, so it must run after it.
 */
#include "fall/einstellungen.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "platform/cp1252.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "platform/value_file.h"

namespace mv::fall {
namespace {

using E = Einstellungen;
using K = EinstellungsSchluesselEintrag::Kontextvorgabe;

// Each builder fills one table entry: section, key, default text, the most characters read, value
// type and target member. The member pointer's type selects the alternative of the entry's target
// that `zuweisen` later fetches with `std::get`, so the builder and the value type must match.
EinstellungsSchluesselEintrag zahl(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe,
                                   std::size_t zeichen, int E::*ziel) {
  return {abschnitt, schluessel, vorgabe, zeichen, Werttyp::Integer, ziel};
}
EinstellungsSchluesselEintrag single(std::string_view abschnitt, std::string_view schluessel,
                                     std::string_view vorgabe, std::size_t zeichen, float E::*ziel) {
  return {abschnitt, schluessel, vorgabe, zeichen, Werttyp::Single, ziel};
}
EinstellungsSchluesselEintrag betrag(std::string_view abschnitt, std::string_view schluessel,
                                     std::string_view vorgabe, std::size_t zeichen, Currency E::*ziel) {
  return {abschnitt, schluessel, vorgabe, zeichen, Werttyp::Currency, ziel};
}
EinstellungsSchluesselEintrag text(std::string_view abschnitt, std::string_view schluessel, std::string_view vorgabe,
                                   std::size_t zeichen, std::string E::*ziel, K kontext = K::Keine) {
  EinstellungsSchluesselEintrag e{abschnitt, schluessel, vorgabe, zeichen, Werttyp::Text, ziel};
  // Only text entries take their default from the read context; every other entry uses its literal
  // default.
  e.VorgabeAusKontext = kontext;
  return e;
}
// Array elements of the start switches are all Integer keys of section "Check" with default "0"
// and 3 characters; `index` picks element 0 or 1 of the two-element array.
EinstellungsSchluesselEintrag feld(std::string_view schluessel, std::array<int, 2> E::*ziel, int index) {
  EinstellungsSchluesselEintrag e{"Check", schluessel, "0", 3, Werttyp::Integer, ziel};
  e.ArrayIndex = index;
  return e;
}

// Parses German notation and converts it with `vb::CInt`. A number outside int's range throws
// `overflow_error`, which is caught, so it counts as malformed just like letters.
std::optional<int> alsInteger(std::string_view text) {
  const std::optional<double> wert = vb::ParseGerman(text);
  if (!wert) return std::nullopt;
  try {
    return vb::CInt(*wert);
  } catch (const std::overflow_error&) {
    return std::nullopt;
  }
}

// The text is read as a Currency amount first, so it takes Currency's precision before `vb::CInt`
// makes it a whole number; an overflow is again treated as malformed.
std::optional<int> alsIntegerUeberCurrency(std::string_view text) {
  const std::optional<Currency> betrag = vb::ParseGermanCurrency(text);
  if (!betrag) return std::nullopt;
  try {
    return vb::CInt(betrag->toDouble());
  } catch (const std::overflow_error&) {
    return std::nullopt;
  }
}

// The double is narrowed to float without any range check.
std::optional<float> alsSingle(std::string_view text) {
  const std::optional<double> wert = vb::ParseGerman(text);
  if (!wert) return std::nullopt;
  return static_cast<float>(*wert);
}

// Converts `text` into the entry's target; false when it is not a value of
// that type (the target stays as it was).
bool zuweisen(const EinstellungsSchluesselEintrag& k, std::string_view text, Einstellungen& e) {
  switch (k.Typ) {
    case Werttyp::Integer:
    case Werttyp::IntegerUeberCurrency: {
      const std::optional<int> wert = k.Typ == Werttyp::Integer ? alsInteger(text) : alsIntegerUeberCurrency(text);
      if (!wert) return false;
      // An Integer target is either a plain int member or one element of a two-element array
      // chosen by `ArrayIndex`.
      if (auto ziel = std::get_if<int E::*>(&k.Ziel)) {
        e.*(*ziel) = *wert;
      } else {
        (e.*std::get<std::array<int, 2> E::*>(k.Ziel))[k.ArrayIndex] = *wert;
      }
      return true;
    }
    case Werttyp::Single: {
      const std::optional<float> wert = alsSingle(text);
      if (!wert) return false;
      e.*std::get<float E::*>(k.Ziel) = *wert;
      return true;
    }
    case Werttyp::Currency: {
      const std::optional<Currency> wert = vb::ParseGermanCurrency(text);
      if (!wert) return false;
      e.*std::get<Currency E::*>(k.Ziel) = *wert;
      return true;
    }
    // Any text is accepted, so a text key is never replaced by its default here.
    case Werttyp::Text:
      e.*std::get<std::string E::*>(k.Ziel) = std::string(text);
      return true;
  }
  // Reached only for a `Typ` outside the enumerators; such an entry counts as unconvertible.
  return false;
}

// The case folder and the current printer come from the context, because they are only known at
// run time.
std::string kontextvorgabe(const EinstellungsSchluesselEintrag& k, const LeseKontext& kontext) {
  switch (k.VorgabeAusKontext) {
    case K::Falleordner:
      return kontext.Falleordner;
    case K::AktuellerDrucker:
      return kontext.AktuellerDrucker;
    case K::Keine:
      break;
  }
  return std::string(k.Vorgabe);
}

// Values the windows cannot use fall back to the key's default like a
// malformed one: a region other than 0/1, a state index outside the longer
// list (0..10), a zoom step outside 0..2.
bool brauchbar(const EinstellungsSchluesselEintrag& k, const Einstellungen& e) {
  // Checks are matched on the key name alone and look at the value `zuweisen` has just stored; for
  // example, Land "12" parses but fails here.
  if (k.Schluessel == "Neuland") return e.Neuland == 0 || e.Neuland == 1;
  if (k.Schluessel == "Land") return e.BundeslandIndex >= 0 && e.BundeslandIndex <= 10;
  if (k.Schluessel == "Mass") return e.FensterMass >= 0 && e.FensterMass <= 2;
  return true;
}

void ableiten(const LeseKontext& kontext, Einstellungen& e) {
  // These run after every key is read, so they use final values. UniSexMann 100 gives UniSexFrau
  // 0. BAVRenteProz is held to 2..5.5, so 6 becomes 5.5. Font size 0 becomes 8. VorgabeMin 4 gives
  // RentMinSatz 0.01.
  e.ZinsSpar = e.BAVprozente;
  e.UniSexFrau = 100 - e.UniSexMann;
  if (e.BAVRenteProz < 2.0f) e.BAVRenteProz = 2.0f;
  if (e.BAVRenteProz > 5.5f) e.BAVRenteProz = 5.5f;
  e.BAVRentenZins = e.BAVRenteProz;
  if (e.KleinSchriftgrad == 0) e.KleinSchriftgrad = 8;
  e.RentMinIndex = e.VorgabeMin;
  e.RentMinSatz = static_cast<float>(e.VorgabeMin * 0.0025);
  // An empty heading falls back to the product name from the context.
  if (e.Ueberschrift.empty()) e.Ueberschrift = kontext.ProduktName;
}

}  // namespace

std::vector<EinstellungsSchluesselEintrag> EinstellungsSchluessel(int edition) {
  // Keys are read in table order. Editions 2 and 3 insert the voucher label (edition 3 also
  // SachEssenBlenden) between the fixed head and the rest. Edition 3 changes GarageZus's default
  // and edition 1 changes Baustein4's.
  std::vector<EinstellungsSchluesselEintrag> t = {
      zahl("Warnungen", "Zeichen", "0", 3, &E::EURStattZeichen),
      zahl("Check", "Kleinspezial", "1", 3, &E::Kleinspezial),
      zahl("Check", "AlteForm", "0", 3, &E::AltesFormular),
      single("Check", "BAVprozente", "0", 5, &E::BAVprozente),
      zahl("Check", "UniSexMann", "100", 5, &E::UniSexMann),
      zahl("Check", "Fussabstand", "280", 5, &E::Fussabstand),
  };
  if (edition == 2) t.push_back(text("Check", "Warengutscheinname", "Waren/Tankgutschein:", 19, &E::Warengutscheinname));
  if (edition == 3) {
    t.push_back(text("Check", "Warengutscheinname", "Sachbezug:", 19, &E::Warengutscheinname));
    t.push_back(zahl("Check", "SachEssenBlenden", "0", 1, &E::SachEssenBlenden));
  }
  const std::vector<EinstellungsSchluesselEintrag> rest = {
      single("Check", "BAVRenteProz", "2,00", 5, &E::BAVRenteProz),
      text("Check", "Firmenangabe", " ", 99, &E::Firmenangabe),
      zahl("Check", "Klein", "8", 3, &E::KleinSchriftgrad),
      single("Check", "Barlohnplus", "0", 4, &E::Barlohnplus),
      betrag("Check", "Barlohnmin", "0", 4, &E::Barlohnmin),
      betrag("Check", "EffektDruckGrenze", "0", 4, &E::EffektDruckGrenze),
      {"Check", "EffektDruck", "0", 1, Werttyp::IntegerUeberCurrency, &E::EffektDruck},
      betrag("Check", "AGZuEssen", "3,10", 4, &E::AGZuEssen),
      zahl("Check", "Tagekm", "15", 4, &E::Tagekm),
      zahl("Check", "TageEssen", "15", 4, &E::TageEssen),
      betrag("Check", "Aufkappung", "15", 7, &E::Aufkappung),
      zahl("Check", "AGHonorar", "0", 7, &E::AGHonorar),
      zahl("Check", "AGHonMA", "0", 7, &E::AGHonMA),
      zahl("Check", "AGHonDigiEM", "0", 7, &E::AGHonDigiEM),
      betrag("Check", "AGBaustein", "0", 7, &E::AGBaustein),
      betrag("Check", "AGMitarbeiter", "0", 11, &E::AGMitarbeiter),
      betrag("Check", "EssScheckServ", "0", 11, &E::EssScheckServ),
      betrag("Check", "DigiEMGebuehr", "0", 11, &E::DigiEMGebuehr),
      zahl("Check", "BGzeigen", "0", 1, &E::BGzeigen),
      single("Check", "BGSatz", "0", 4, &E::BGSatz),
      single("Check", "ScheckProzente", "0", 5, &E::ScheckProzente),
      zahl("Check", "CardKosten", "0,9", 1, &E::CardKosten),
      betrag("Check", "CardKostenwert", "0", 5, &E::CardKostenwert),
      zahl("Check", "AGLöschen", "0", 2, &E::AGLoeschen),
      zahl("Check", "PKircheVoll", "1", 3, &E::PKircheVoll),
      zahl("Check", "Eingabezwang", "0", 2, &E::Eingabezwang),
      zahl("Check", "Windowsrechner", "0", 2, &E::Windowsrechner),
      zahl("Check", "KiBetreuZus", "0", 2, &E::KiBetreuZus),
      zahl("Check", "InternetZus", "0", 2, &E::InternetZus),
      zahl("Check", "EntfernZus", "0", 2, &E::EntfernZus),
      zahl("Check", "EssenPauZus", "0", 2, &E::EssenPauZus),
      zahl("Check", "VerpflMehrZus", "0", 2, &E::VerpflMehrZus),
      zahl("Check", "WarenZus", "0", 2, &E::WarenZus),
      zahl("Check", "GarageZus", edition == 3 ? "1" : "0", 2, &E::GarageZus),
      zahl("Check", "HandyZus", "0", 2, &E::HandyZus),
      zahl("Check", "WerkzeugZus", "0", 2, &E::WerkzeugZus),
      zahl("Check", "WerbeZus", "0", 2, &E::WerbeZus),
      zahl("Check", "StromZus", "0", 2, &E::StromZus),
      zahl("Check", "EssenSachZus", "0", 2, &E::EssenSachZus),
      zahl("Check", "Sperre", "1", 1, &E::Sperre),
      text("Check", "Baustein4", edition == 1 ? "Sozialversicherungsausgl.:" : "Gruppenunfallversicherung:", 35,
           &E::Baustein4Name),
      feld("Zustfrei0", &E::ZustfreiNTStart, 0),
      feld("Zustfrei1", &E::ZustfreiNTStart, 1),
      feld("Steuer0", &E::SteuerNTStart, 0),
      feld("Steuer1", &E::SteuerNTStart, 1),
      feld("Pausch0", &E::PauschNTStart, 0),
      feld("Pausch1", &E::PauschNTStart, 1),
      zahl("Check", "GSGF", "1", 3, &E::GsGfTabelle),
      zahl("Check", "VorgabeMin", "4", 3, &E::VorgabeMin),
      text("VVL", "Werteordner", "", 255, &E::Werteordner, K::Falleordner),
      text("Check", "Überschrift", "", 255, &E::Ueberschrift),
      zahl("VVL", "Ordnerspeichern", "0", 3, &E::Ordnerspeichern),
      zahl("Check", "DateiNameVorgabe", "0", 2, &E::DateiNameVorgabe),
      zahl("Check", "DateiNameDatum", "0", 2, &E::DateiNameDatum),
      zahl("VVL", "Logowahl", "0", 3, &E::Logowahl),
      zahl("VVL", "Logomax", "36", 3, &E::Logomax),
      zahl("VVL", "Logodruck", "1", 3, &E::Logodruck),
      zahl("VVL", "Logozeig", "0", 3, &E::Logozeig),
      single("VVL", "AGZielvektor", "100", 5, &E::AGZielvektor),
      text("Check", "Drucker", "", 63, &E::Drucker, K::AktuellerDrucker),
      zahl("Starteinstellungen", "Neuland", "0", 4, &E::Neuland),
      zahl("Starteinstellungen", "Land", "3", 4, &E::BundeslandIndex),
      text("VVL", "Logo", "", 255, &E::Logo1Pfad),
      text("VVL", "Logo2", "", 255, &E::Logo2Pfad),
      zahl("Check", "gross", "0", 5, &E::FensterGross),
      zahl("Check", "Mass", "1", 5, &E::FensterMass),
  };
  // Insert the common keys behind the edition-specific ones.
  t.insert(t.end(), rest.begin(), rest.end());
  return t;
}

std::string SchluesselText(const IniFile& datei, const EinstellungsSchluesselEintrag& k, const LeseKontext& kontext) {
  // The default for a missing key is the context default where the entry has one; the text is cut
  // to the entry's character count.
  return datei.read(k.Abschnitt, k.Schluessel, kontextvorgabe(k, kontext), MaxChars{k.Zeichen});
}

std::vector<std::string> EinstellungenLesen(const IniFile& datei, const LeseKontext& kontext, Einstellungen& e) {
  std::vector<std::string> ersetzt;
  for (const EinstellungsSchluesselEintrag& k : EinstellungsSchluessel(kontext.Edition)) {
    std::string wert = SchluesselText(datei, k, kontext);
    const bool startwert = k.Abschnitt == "Starteinstellungen";
    // A start key that is present but empty counts as 0 rather than as malformed.
    if (startwert && wert.empty()) wert = "0";
    // A failed conversion leaves the target unchanged, and an unusable value has already been
    // stored, so both cases are overwritten with the default. The default is cut to the same
    // length as a read value. For example, Land "12" gives index 3 and "Starteinstellungen/Land"
    // in the returned list.
    if (!zuweisen(k, wert, e) || !brauchbar(k, e)) {
      const std::string vorgabe = utf8::left(kontextvorgabe(k, kontext), k.Zeichen);
      // Defaults are expected to convert, so the result is not checked.
      zuweisen(k, vorgabe, e);
      ersetzt.push_back(std::string(k.Abschnitt) + "/" + std::string(k.Schluessel));
    }
  }
  // Derived values must follow the loop; run earlier, they would use the defaults or values from
  // before the read.
  ableiten(kontext, e);
  return ersetzt;
}

void FolgezeitraumTexteLesen(const IniFile& datei, Einstellungen& e) {
  struct Text {
    std::string_view schluessel;
    std::string_view vorgabe;
    std::string E::*ziel;
  };
  static constexpr Text kTexte[] = {
      {"HKFB", "5888", &E::VorgabeKinderfreibetrag}, {"KVB", "13,5", &E::VorgabeKVSatz},
      {"FB", "0", &E::VorgabeFreiBeitrag},           {"AGE", "0", &E::VorgabeErstatt},
      {"FBP", "0", &E::VorgabeFreiPflege},           {"AGEP", "0", &E::VorgabeErstPflege},
      {"SOL", "5,5", &E::SoliVorgabeFolgezeitraum},
  };
  for (const Text& t : kTexte) {
    // Up to 6 characters from section "folgender Zeitraum"; an empty value means 0.
    std::string wert = datei.read("folgender Zeitraum", t.schluessel, t.vorgabe, MaxChars{6});
    if (wert.empty()) wert = "0";
    // The texts are taken for numbers later; a value that is not one keeps
    // the key's default, so no reader ever meets letters here.
    if (!vb::ParseGerman(wert)) wert = std::string(t.vorgabe);
    e.*t.ziel = wert;
  }
}

void KammerbeitragLesen(const IniFile& datei, Einstellungen& e) {
  auto lesen = [&](std::string_view schluessel, std::string_view vorgabe) {
    std::string wert = datei.read("Kammerbeitrag", schluessel, vorgabe, MaxChars{5});
    if (wert.empty()) wert = "0";
    const std::optional<double> zahl = vb::ParseGerman(wert);
    // An empty value reads as 0. A non-number falls back to the parsed default, which is always a
    // literal number here (for example "0,15" gives 0.15).
    return static_cast<float>(zahl ? *zahl : *vb::ParseGerman(vorgabe));
  };
  e.KammerbeitragVorgabe[0] = lesen("Prozent", "0,15");
  e.KammerbeitragVorgabe[1] = lesen("ab", "0");
  e.KammerbeitragMaxVorgabe = lesen("maximal", "0");
}

// Picks only an exact, case-sensitive match from the installed list; without one,
// `aktuellerDrucker` stays as it was and false is returned.
bool DruckerWaehlen(const PrinterList& drucker, const std::string& name, std::string& aktuellerDrucker) {
  for (const std::string& n : drucker.names()) {
    if (n == name) {
      aktuellerDrucker = n;
      return true;
    }
  }
  return false;
}

const std::string& EingebauterKleintext() {
  // The text is built once on first call, and the returned reference stays valid for the rest of
  // the run.
  static const std::string kText =
      std::string("Die dargestellten Berechnungen basieren auf der Grundlage der für den angegebenen "
                  "Berechnungsmonat gültigen Steuer- ") +
      "und Sozialversicherungswerte und den Angaben des Kunden, für deren Richtigkeit keine Gewähr übernommen "
      "werden kann." +
      " Die tatsächliche Steuerersparnis ergibt sich erst im Rahmen der Einkommensteuererklärung wegen ggf. "
      "weiterer Einkünfte. " +
      "Mögliche Gesetzesänderungen oder Änderungen der Beitragssätze der Krankenkassen können nicht vorhergesagt "
      "werden." +
      " Die Sozialversicherungsersparnis ist dauerhaft. " +
      "Bei Verwendung der vermögenswirksamen Leistungen (VWL) zugunsten einer betrieblichen Altersvorsorge " +
      "entfällt die Arbeitnehmersparzulage.";
  return kText;
}

std::string KleintextLesen(const std::filesystem::path& datei) {
  const FileContent inhalt = readFile(datei);
  // An unreadable or missing file gives the same empty text as an empty one.
  if (inhalt.status != FileContent::Status::Read) return {};
  return KleintextAusBytes(inhalt.bytes);
}

std::string KleintextAusBytes(std::string_view bytes) {
  // Leading blanks and tabs are skipped, and a file of only those is empty. For input `"ab"c"` the
  // text runs to the last quote and gives `ab"c`.
  const std::size_t anfang = bytes.find_first_not_of(" \t");
  if (anfang == std::string_view::npos) return {};
  if (bytes[anfang] == '"') {
    // Everything up to the last quote belongs to the text, so a quote inside
    // it comes back whole; a file without a closing quote runs to its end.
    const std::size_t schluss = bytes.rfind('"');
    std::string_view text = bytes.substr(anfang + 1, schluss > anfang ? schluss - anfang - 1 : std::string_view::npos);
    // Only the opening quote was found, so the text runs to the file's end without its trailing
    // line breaks.
    if (schluss == anfang) {
      while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    }
    return cp1252::toUtf8(text);
  }
  // An unquoted file is read as one value of the value-file notation; if that fails, the result is
  // empty.
  ValueReader leser(bytes);
  std::string text;
  if (!leser.read(text)) return {};
  return text;
}

void KleintexteLesen(const std::string& standardDatenordner, Einstellungen& e) {
  const std::filesystem::path ordner(standardDatenordner);
  // Without a data folder, both texts are empty instead of being looked for relative to the
  // working folder.
  e.KleinTextEigen = standardDatenordner.empty() ? std::string() : KleintextLesen(ordner / "klein.txt");
  e.VersAusglText = standardDatenordner.empty() ? std::string() : KleintextLesen(ordner / "klein2.txt");
  // A nonzero Kleinspezial shows the built-in text; otherwise the user's own klein.txt is used,
  // even if it is empty.
  e.KleinText = e.Kleinspezial != 0 ? EingebauterKleintext() : e.KleinTextEigen;
}

std::optional<std::filesystem::path> DokumentenordnerAusUserDirs(std::string_view text,
                                                                 const std::filesystem::path& home) {
  constexpr std::string_view kSchluessel = "XDG_DOCUMENTS_DIR=";
  std::optional<std::filesystem::path> ordner;
  // The file is split into lines on LF; each line is trimmed of blanks and a trailing CR, and only
  // lines starting with the documents key count.
  while (!text.empty()) {
    const std::size_t ende = text.find('\n');
    std::string_view zeile = text.substr(0, ende);
    text = ende == std::string_view::npos ? std::string_view() : text.substr(ende + 1);
    while (!zeile.empty() && (zeile.front() == ' ' || zeile.front() == '\t')) zeile.remove_prefix(1);
    while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == ' ' || zeile.back() == '\t')) zeile.remove_suffix(1);
    if (zeile.substr(0, kSchluessel.size()) != kSchluessel) continue;
    std::string_view wert = zeile.substr(kSchluessel.size());
    if (wert.size() >= 2 && wert.front() == '"' && wert.back() == '"') wert = wert.substr(1, wert.size() - 2);
    std::filesystem::path p;
    if (wert.substr(0, 5) == "$HOME") {
      // A $HOME line without an absolute home is skipped and keeps any earlier result. With home
      // /home/u, "$HOME/Docs" gives /home/u/Docs, and "$HOME" alone gives home itself.
      if (home.empty() || !home.is_absolute()) continue;
      std::string_view rest = wert.substr(5);
      while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
      p = rest.empty() ? home : home / std::filesystem::path(rest);
    } else {
      p = std::filesystem::path(wert);
    }
    // The last assignment counts, as when the shell reads the file.
    ordner = p.is_absolute() ? std::optional<std::filesystem::path>(p.lexically_normal()) : std::nullopt;
  }
  return ordner;
}

EinstellungsOrte StandardOrte(const std::filesystem::path& programmordner) {
  EinstellungsOrte orte;
  orte.Programmordner = programmordner;
  std::filesystem::path home;
  // HOME and XDG_CONFIG_HOME are used only when absolute; without either, the user folder stays
  // empty.
  if (const char* h = std::getenv("HOME"); h && std::filesystem::path(h).is_absolute()) home = h;
  std::filesystem::path basis;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && std::filesystem::path(xdg).is_absolute()) {
    basis = xdg;
  } else if (!home.empty()) {
    basis = home / ".config";
  }
  if (!basis.empty()) orte.Benutzerordner = basis / "Brevanto";

  if (!basis.empty()) {
    const FileContent dirs = readFile(basis / "user-dirs.dirs", 64 * 1024);
    if (dirs.status == FileContent::Status::Read)
      if (auto d = DokumentenordnerAusUserDirs(dirs.bytes, home)) orte.Dokumentenordner = *d;
  }
  // Without a documents entry, the folder defaults to Documents in home; it stays empty when there
  // is no home.
  if (orte.Dokumentenordner.empty() && !home.empty()) orte.Dokumentenordner = home / "Documents";
  return orte;
}

void FalleordnerAnlegen(const std::string& ordner, const std::string& falleordner) {
  // Creates the folder only when it is the case folder, comparing without trailing slashes ("/"
  // stays "/"); errors are ignored.
  if (falleordner.empty() || ordner.empty()) return;
  const auto ohneTrenner = [](std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
  };
  if (ohneTrenner(ordner) != ohneTrenner(falleordner)) return;
  std::error_code ec;
  // A folder that cannot be made shows up in the dialog, which then opens elsewhere.
  std::filesystem::create_directories(ohneTrenner(ordner), ec);
}

Einstellungsort EinstellungsortFinden(const EinstellungsOrte& orte) {
  Einstellungsort ort;
  std::filesystem::path ordner = orte.Programmordner;
  // The user folder's own settings file decides: Warnen missing or not a number reads as 99 and
  // keeps the program folder, while any other value moves settings to the user folder.
  if (!orte.Benutzerordner.empty() && orte.Benutzerordner.is_absolute()) {
    const IniFile benutzerdatei = IniFile::load(orte.Benutzerordner / kEinstellungsdateiName);
    const std::string warnen = benutzerdatei.read("Warnungen", "Warnen", "99", MaxChars{4});
    ort.Warnen = alsInteger(warnen).value_or(99);
    if (ort.Warnen != 99) ordner = orte.Benutzerordner;
  }
  // Without an absolute folder there is no settings file: every key gives its
  // default and nothing is written, rather than using the working folder.
  if (!ordner.is_absolute()) return ort;
  ort.Einstellungsordner = ordner.string();
  ort.IniPfad = (ordner / kEinstellungsdateiName).string();
  ort.StandardDatenordner = (ordner / "Daten").string();
  // Case files go to a subfolder of the documents folder when that is absolute, otherwise to the
  // data folder.
  ort.Falleordner = orte.Dokumentenordner.is_absolute() ? (orte.Dokumentenordner / "Merovant").string()
                                                        : ort.StandardDatenordner;
  // Graphics follow the user folder when it is absolute, even if settings stay in the program
  // folder.
  ort.Grafikordner =
      ((orte.Benutzerordner.is_absolute() ? orte.Benutzerordner : ordner) / "Grafiken").string();
  return ort;
}

FileResult EinstellungSchreiben(const std::string& iniPfad, std::string_view abschnitt, std::string_view schluessel,
                                std::string_view wert) {
  // Without a known settings path, nothing is written and a German message is returned.
  if (iniPfad.empty()) return FileResult{false, "Der Ort der Einstellungsdatei ist nicht bekannt."};
  return writeIniString(iniPfad, abschnitt, schluessel, wert);
}

}  // namespace mv::fall
