#pragma once
// The stored form of the start password ([Passwort] "Pass").
//
// Policies:
//  - New passwords are stored as a salted slow hash (Argon2id through
//    libsodium's crypto_pwhash_str); the stored text starts with the marker
//    "$argon2id$", which tells it from the older scrambled form.
//  - The scrambled form (`TextVerschleiern`) is still accepted. The settings
//    file drops blanks at either end of a value and one pair of enclosing
//    quotes, so a typed password is compared after its scrambled form went
//    through the same treatment: a password whose scrambled form ends in a
//    blank still opens the program.
//  - Comparisons take constant time; nothing here keeps or shows a password.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "rules/helfer.h"

namespace mv::rules {

inline constexpr std::string_view kPasswortHashMarke = "$argon2id$";
// The longest scrambled form the settings file keeps.
inline constexpr std::size_t kAltformLaenge = 24;

bool IstPasswortHash(std::string_view gespeichert);

// The hashed form of a password (UTF-8); nullopt when the hash could not be
// made (out of memory).
std::optional<std::string> PasswortHashen(std::string_view passwort);

// What the settings file gives back of a stored text (Windows-1252 bytes):
// blanks at both ends dropped, one pair of matching quotes removed, cut to
// `laengste` characters.
std::string AlsGelesenerWert(std::string_view ansi, std::size_t laengste);

// True when the typed password (UTF-8) opens the program whose settings hold
// `gespeichert` (UTF-8, as read).
bool StartpasswortPasst(std::string_view eingabe, std::string_view gespeichert, const VerschleierSchluessel& schluessel);

}  // namespace mv::rules
