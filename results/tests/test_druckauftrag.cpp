#include <gtest/gtest.h>

#include "results/druckauftrag.h"

namespace mv::results {
namespace {

TEST(Druckauftrag, Auftragsname) {
  struct Fall {
    const char* name;
    AuftragsnamenAngaben a;
    const char* titel;
  };
  const Fall faelle[] = {
      {"mitDatumArbeitnehmer", {"X Y", "Z", "01.02.1980", "260310", 1, true}, "X_Y_Z_E_260310"},
      {"mitDatumArbeitgeber", {"X Y", "Z", "", "260310", 1, false}, "X_Y_Z_G_260310"},
      {"ohneDatumMitGeburtstag", {"X Y", "Z", "01.02.1980", "260310", 0, true}, "X_Y_01_02_1980"},
      // Without a birth date the surname stands alone, with no "_" after it.
      {"ohneGeburtstag", {"Mustermann", "Max", "", "260310", 0, true}, "Mustermann"},
      // Surname cut to 20 characters (umlauts count as one).
      {"langerNameOhneDatum", {"Müller-Lüdenscheidtmann", "Max", "", "", 0, true}, "Müller-Lüdenscheidtm"},
      // Surname and first name together cut to 22 before the view mark.
      {"langerNameMitDatum", {"Schmidt-Hohenberg", "Maximilian", "", "260310", 1, true},
       "Schmidt-Hohenberg_Maxi_E_260310"},
      // Only the first three blanks become "_"; a fourth stays.
      {"vierBlanke", {"a b c d e", "", "", "", 0, true}, "a_b_c_d e"},
      // A path separator in a name never reaches a print-to-file queue as a path.
      {"nichts", {"", "", "", "", 0, true}, "_"},
      {"schraegstrich", {"../etc/x", "", "", "", 0, true}, "_etc_x"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Auftragsname(f.a), f.titel);
  }
}

TEST(Druckauftrag, FormularUndDezemberwarnung) {
  EXPECT_EQ(FormularFuer(true, 0), Ergebnisformular::Arbeitnehmer);
  EXPECT_EQ(FormularFuer(false, 0), Ergebnisformular::Arbeitgeber);
  EXPECT_EQ(FormularFuer(true, 1), Ergebnisformular::Personalkosten);
  EXPECT_EQ(FormularFuer(false, 1), Ergebnisformular::Personalkosten);
  EXPECT_TRUE(DruckWarnungNoetig(115, 12));
  EXPECT_FALSE(DruckWarnungNoetig(115, 11));
  EXPECT_FALSE(DruckWarnungNoetig(116, 12));
}

}  // namespace
}  // namespace mv::results
