// Files as large as the read limit allows, made of nothing a case or profile
// can be: the readers refuse them after a glance at their first lines instead
// of taking every tiny item apart (which took gigabytes of memory).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "fall/berechnungsfall.h"
#include "fall/einkommensprofil.h"
#include "platform/atomic_file.h"
#include "platform/tests/temp_folder.h"

namespace mv::fall {
namespace {

using testing::TempFolder;

// Just below the read limit, written piece by piece so the test itself holds
// little memory.
void fuellen(const std::filesystem::path& pfad, char zeichen) {
  std::ofstream aus(pfad, std::ios::binary);
  const std::string stueck(1 << 20, zeichen);
  for (std::size_t geschrieben = 0; geschrieben + stueck.size() < kMaxFileBytes; geschrieben += stueck.size())
    aus.write(stueck.data(), static_cast<std::streamsize>(stueck.size()));
  aus.write(stueck.data(), static_cast<std::streamsize>(kMaxFileBytes % stueck.size() + stueck.size() - 1));
}

TEST(GrosseDateien, CaseAndProfileReadersRefuseFilesOfTinyItems) {
  TempFolder ordner;
  const auto zeilen = ordner / "zeilen.kvr";
  const auto kommas = ordner / "kommas.kvr";
  fuellen(zeilen, '\n');
  fuellen(kommas, ',');
  ASSERT_EQ(std::filesystem::file_size(zeilen), kMaxFileBytes - 1);

  const FallGelesen fallZeilen = BerechnungsfallLesen(zeilen, Berechnungsfall{}, FallLeseumfeld{});
  EXPECT_EQ(fallZeilen.status, Lesestatus::Beschaedigt);
  EXPECT_NE(fallZeilen.meldung.find("Zeile 1 enthält 1 statt 14 Werte"), std::string::npos) << fallZeilen.meldung;

  const FallGelesen fallKommas = BerechnungsfallLesen(kommas, Berechnungsfall{}, FallLeseumfeld{});
  EXPECT_EQ(fallKommas.status, Lesestatus::Beschaedigt);
  EXPECT_FALSE(fallKommas.fall.has_value());

  const ProfilGelesen profilZeilen = ProfilLesen(zeilen, Einkommensprofil{});
  EXPECT_EQ(profilZeilen.status, Lesestatus::Beschaedigt);
  EXPECT_NE(profilZeilen.meldung.find("Zeile 1 enthält 1 Werte"), std::string::npos) << profilZeilen.meldung;

  const ProfilGelesen profilKommas = ProfilLesen(kommas, Einkommensprofil{});
  EXPECT_FALSE(profilKommas.gelesen());
  EXPECT_FALSE(profilKommas.profil.has_value());
}

}  // namespace
}  // namespace mv::fall
