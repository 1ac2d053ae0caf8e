/*
 * Builds each edition's dialog titles and filters from one name table, along with the number, date
 * and folder texts that the case sequences store.
 */
#include "fall/fall_hilfen.h"

#include <cstdio>

#include "platform/number_text.h"

namespace mv::fall {
namespace {

std::string zweistellig(int wert) {
  char puffer[8];
  // Keeps only the last two digits and folds negatives into 0..99: 2024 gives "24", and -3 gives
  // ((-3)+100)%100 = 97, so "97". The eight-byte buffer therefore always suffices.
  std::snprintf(puffer, sizeof puffer, "%02d", ((wert % 100) + 100) % 100);
  return puffer;
}

// The product family's name in the filter and the first word of the titles.
struct Editionsname {
  std::string datei;        // "<name>-Dateien"
  std::string speichern;    // title of the save dialog
  std::string oeffnen;      // title of the open dialog
  bool kvrx = false;        // edition 3 also opens ".kvrx"
};

// `firma` is read only for edition 3 (1 gives Torvane); every edition not listed, 2 included,
// falls to the default names.
Editionsname NameFuer(int edition, int firma) {
  switch (edition) {
    case 0:
      return {"Quorvel", "Quorvel-Profil speichern", "Quorvel-Profil öffnen"};
    case 1:
      return {"Drummelt", "Drummelt speichern", "Drummelt-Profil öffnen"};
    case 3:
      if (firma == 1) return {"Torvane", "Torvane-Profil speichern", "Torvane-Profil öffnen", true};
      return {"Pellwyn", "Pellwyn-Profil speichern", "Pellwyn-Profil öffnen", true};
    case 5:
      return {"Varnex", "Analyseprofil speichern", "Analyseprofil öffnen"};
    case 6:
      return {"Morlanz", "Lohnsystemdatei speichern", "Lohnsystemdatei öffnen"};
    default:
      return {"Merovant", "Merovant-Profil speichern", "Merovant-Profil öffnen"};
  }
}

}  // namespace

Falldialog SpeicherDialog(int edition, int firma) {
  const Editionsname n = NameFuer(edition, firma);
  // The filter is made of description|pattern pairs, each ended by a bar, for example
  // "Merovant-Dateien (*.kvr)|*.kvr|" for edition 2.
  return {n.speichern, n.datei + "-Dateien (*.kvr)|*.kvr|"};
}

Falldialog OeffnenDialog(int edition, int firma) {
  const Editionsname n = NameFuer(edition, firma);
  std::string filter = n.datei + "-Dateien (*.kvr)|*.kvr|";
  if (n.kvrx) filter += "Pellwyn-X-Dateien (*.kvrx)|*.kvrx|";
  return {n.oeffnen, filter};
}

std::string Zahltext(Currency betrag) { return vb::DoubleText(betrag.toDouble()); }
std::string Zahltext(double wert) { return vb::DoubleText(wert); }
std::string Einfachtext(float wert) { return vb::SingleText(wert); }

Currency BetragAusZahltext(std::string_view text) { return vb::ParseGermanCurrency(text).value_or(Currency()); }

std::string Datumstext(const Date& tag) {
  return zweistellig(tag.day) + "." + zweistellig(tag.month) + "." + std::to_string(tag.year);
}

// The two-digit year comes first: 5 March 2024 gives "240305", while `Datumstext` gives
// "05.03.2024".
std::string SechsstelligesDatum(const Date& tag) {
  return zweistellig(tag.year) + zweistellig(tag.month) + zweistellig(tag.day);
}

std::string MitTrenner(std::string ordner) {
  // Only '/' counts as a separator; an empty folder stays empty rather than becoming "/".
  if (!ordner.empty() && ordner.back() != '/') ordner += '/';
  return ordner;
}

}  // namespace mv::fall
