/*
 * Checks a start password against its stored form, which is either a libsodium password-hash
 * string or text scrambled with a key, and builds new hash strings. For the scrambled form the
 * entry is converted to Windows-1252 and scrambled. It is then compared as it stands and as the
 * settings-file reader would return it. Temporary plain and scrambled copies are zeroed once
 * compared.
 */
#include "rules/passwort.h"

#include <sodium.h>

#include "platform/cp1252.h"
#include "platform/profile_file.h"

namespace mv::rules {
namespace {

// sodium_init returns 1 when already initialized, so repeated calls still count as ready.
bool bereit() { return sodium_init() >= 0; }

void Loeschen(std::string& text) {
  if (!text.empty()) sodium_memzero(text.data(), text.size());
  text.clear();
}

}  // namespace

// A stored text shorter than the marker never matches, since substr then yields the whole shorter
// text.
bool IstPasswortHash(std::string_view gespeichert) {
  return gespeichert.substr(0, kPasswortHashMarke.size()) == kPasswortHashMarke;
}

std::optional<std::string> PasswortHashen(std::string_view passwort) {
  if (!bereit()) return std::nullopt;
  char hash[crypto_pwhash_STRBYTES];
  // A failure, such as lacking memory for the interactive limits, gives nullopt.
  if (crypto_pwhash_str(hash, passwort.data(), passwort.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    return std::nullopt;
  }
  return std::string(hash);
}

std::string AlsGelesenerWert(std::string_view ansi, std::size_t laengste) {
  // Through the settings file's own reader, so that both treat the text alike.
  std::string zeile = "[P]\r\nP=" + std::string(ansi) + "\r\n";
  const std::string gelesen = IniFile::fromBytes(zeile).read("P", "P", "", MaxChars{laengste});
  Loeschen(zeile);
  return cp1252::fromUtf8Replacing(gelesen).bytes;
}

bool StartpasswortPasst(std::string_view eingabe, std::string_view gespeichert,
                        const VerschleierSchluessel& schluessel) {
  if (IstPasswortHash(gespeichert)) {
    if (!bereit()) return false;
    const std::string hash(gespeichert);
    return crypto_pwhash_str_verify(hash.c_str(), eingabe.data(), eingabe.size()) == 0;
  }
  std::string ansi = cp1252::fromUtf8Replacing(eingabe).bytes;
  std::string verschleiert = TextVerschleiern(ansi, schluessel);
  Loeschen(ansi);
  std::string wieGelesen = AlsGelesenerWert(verschleiert, kAltformLaenge);
  const std::string gespeichertAnsi = cp1252::fromUtf8Replacing(gespeichert).bytes;
  // The scrambled form as it stands, or as the file gives it back.
  const bool gleich = VerschleierteTexteGleich(verschleiert, gespeichertAnsi) ||
                      VerschleierteTexteGleich(wieGelesen, gespeichertAnsi);
  Loeschen(verschleiert);
  Loeschen(wieGelesen);
  return gleich;
}

}  // namespace mv::rules
