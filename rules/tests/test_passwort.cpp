// The start password's stored forms: the hash, the scrambled form as the
// settings file gives it back, and the way from the old form to the new.
#include "rules/passwort.h"

#include <gtest/gtest.h>

#include "platform/cp1252.h"

namespace mv::rules {
namespace {

const VerschleierSchluessel kStandard = VerschleierSchluessel::Standard();

// The scrambled form of a password as the file holds it after a reader saw it (UTF-8).
std::string altform(std::string_view passwort) {
  const std::string ansi = *cp1252::fromUtf8(passwort);
  return cp1252::toUtf8(AlsGelesenerWert(TextVerschleiern(ansi, kStandard), kAltformLaenge));
}

TEST(Startpasswort, HashOpensOnlyWithItsPassword) {
  const std::optional<std::string> hash = PasswortHashen("Geheimnis äöü");
  ASSERT_TRUE(hash);
  EXPECT_TRUE(IstPasswortHash(*hash));
  EXPECT_NE(hash->find("$argon2id$"), std::string::npos);
  EXPECT_TRUE(StartpasswortPasst("Geheimnis äöü", *hash, kStandard));
  EXPECT_FALSE(StartpasswortPasst("Geheimnis aou", *hash, kStandard));
  EXPECT_FALSE(StartpasswortPasst("", *hash, kStandard));
  // Salted: the same password gives another stored form each time.
  EXPECT_NE(*PasswortHashen("Geheimnis äöü"), *hash);
  // Nothing of the password stands in the stored form.
  EXPECT_EQ(hash->find("Geheimnis"), std::string::npos);
}

TEST(Startpasswort, ScrambledFormsStillOpen) {
  for (const char* passwort : {"abc", "Geheim3", "Geheim#1", "x", "Passwort mit Blanks"}) {
    const std::string gespeichert = altform(passwort);
    EXPECT_TRUE(StartpasswortPasst(passwort, gespeichert, kStandard)) << passwort;
    EXPECT_FALSE(StartpasswortPasst(std::string(passwort) + "!", gespeichert, kStandard)) << passwort;
  }
}

TEST(Startpasswort, Geheim3LosesABlankInTheFileYetOpens) {
  const std::string roh = TextVerschleiern("Geheim3", kStandard);
  const std::string gelesen = AlsGelesenerWert(roh, kAltformLaenge);
  ASSERT_NE(gelesen, roh) << "the scrambled form ends in a blank or is quoted";
  EXPECT_TRUE(StartpasswortPasst("Geheim3", cp1252::toUtf8(gelesen), kStandard));
  EXPECT_TRUE(StartpasswortPasst("Geheim3", cp1252::toUtf8(roh), kStandard));
  EXPECT_FALSE(StartpasswortPasst("Geheim4", cp1252::toUtf8(gelesen), kStandard));
}

}  // namespace
}  // namespace mv::rules
