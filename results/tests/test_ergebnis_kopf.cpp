/*
 * Tests the free functions that build the header texts of the results window: the health insurance
 * text, tax class, church tax, state and month lines, and the optional message for cases the
 * program does not support. Each function is called directly with plain values and a currency
 * display for year 126, with no window or model involved.
 */
#include <gtest/gtest.h>

#include "results/ergebnis_kopf.h"

namespace mv::results {
namespace {

// Year 126 is the year the month text shows as 2026.
const rules::Waehrungsanzeige k2026{126, 0};

TEST(ErgebnisKopf, Krankenversicherungstext) {
  struct Fall {
    const char* name;
    KrankenversicherungsAngaben a;
    const char* text;
  };
  KrankenversicherungsAngaben gs2009;
  gs2009.Beschaeftigtenstatus = 1;
  gs2009.EingabeJahr = 109;
  gs2009.PKVPVGesamt = 612.5;
  KrankenversicherungsAngaben gs2010 = gs2009;
  gs2010.EingabeJahr = 110;
  KrankenversicherungsAngaben azubi2009 = gs2009;
  azubi2009.Beschaeftigtenstatus = 2;
  KrankenversicherungsAngaben privat;
  privat.PKVPrivat = 1;
  privat.EingabeJahr = 126;
  privat.PKVPVGesamt = 780;
  KrankenversicherungsAngaben vor2015;
  vor2015.EingabeJahr = 114;
  vor2015.KVAllgSatz = 14.6f;
  vor2015.KVZusatzbeitrag = 1.7f;
  KrankenversicherungsAngaben neuerKasse;
  neuerKasse.EingabeJahr = 126;
  neuerKasse.KVAllgSatz = 14.6f;
  neuerKasse.KVZusatzbeitrag = 2.5f;
  neuerKasse.GKVZusatzNeu = 2.9f;
  neuerKasse.GKVZusatzNeuJa = 1;
  neuerKasse.PVZuschlagSatz = 0.6f;  // no care text after a change of insurer
  KrankenversicherungsAngaben zuschlag;
  zuschlag.EingabeJahr = 123;
  zuschlag.KVAllgSatz = 14.6f;
  zuschlag.KVZusatzbeitrag = 1.6f;
  zuschlag.PVZuschlagSatz = 0.6f;
  KrankenversicherungsAngaben abschlag = zuschlag;
  abschlag.PVZuschlagSatz = -0.25f;
  KrankenversicherungsAngaben vor2023 = zuschlag;
  vor2023.EingabeJahr = 122;

  // Status 1 reads as not insured up to year 109 and names the private cover from 110 on. At year
  // 114 the supplement shows as 0,9% whatever is entered. A change of insurer shows the old and
  // new rates and drops the care text, and the care surcharge appears with its sign only from year
  // 123.
  const Fall faelle[] = {
      {"gesellschafter2009", gs2009, "nicht SV-pflichtig"},
      {"gesellschafter2010", gs2010, "nicht SV-pfl., priv. KV (GS): 612,50  €"},
      {"auszubildende2009", azubi2009, "nicht SV-pflichtig"},
      {"privat", privat, "priv. KV (GS): 780,00  €"},
      {"vor2015", vor2015, "GKV-Beitrag: 14,6%+0,9%"},
      {"neueKasse", neuerKasse, "GKV-Beitrag: 14,6%+ alt 2,5% auf neu 2,9%"},
      {"pflegeZuschlag", zuschlag, "GKV-Beitrag: 14,6%+1,6%   PV-AN +0,6%"},
      {"pflegeAbschlag", abschlag, "GKV-Beitrag: 14,6%+1,6%   PV-AN -0,25%"},
      {"vor2023OhnePflege", vor2023, "GKV-Beitrag: 14,6%+1,6%"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(GKVsatzText(f.a, k2026), f.text);
  }
}

TEST(ErgebnisKopf, SteuerklasseKircheLandMonat) {
  // A factor of 1.0 is left out, while 1.05 is added after class 4 with three decimals.
  EXPECT_EQ(StKlasseText(3, 1.5f, 1.0), "Steuerklasse: 3/1,5");
  EXPECT_EQ(StKlasseText(4, 0, 1.05), "Steuerklasse: 4/0/1,050");
  EXPECT_EQ(KirchsatzText(1, 9), "Kirchensteuersatz: 9%");
  EXPECT_EQ(KirchsatzText(0, 9), "nicht kirchensteuerpflichtig");
  // The old states follow the six new ones in the name table.
  EXPECT_EQ(BundlandText(0, 5), "Hessen");
  EXPECT_EQ(BundlandText(1, 3), "Sachsen");
  // State index 11 with the first argument 0 gives an empty text.
  EXPECT_EQ(BundlandText(0, 11), "");
  EXPECT_EQ(MonatStaffText(3, 126), "März - 2026");
}

TEST(ErgebnisKopf, NichtVorgeseheneFaelle) {
  struct Fall {
    const char* name;
    int status;
    std::int64_t svBruttoCent;
    bool abgelehnt;
    const char* beginn;
  };
  const Fall faelle[] = {
      {"genauMinijobGrenze", 0, 60300, true, "Das Programm ist für Berechnungen im Niedriglohnbereich"},
      {"einCentDarueber", 0, 60301, false, ""},
      {"gesellschafterNie", 1, 10000, false, ""},
      {"azubiGenau325", 2, 32500, true, "Das Programm ist bei Auszubildenden"},
      {"azubiEinCentDarueber", 2, 32501, false, ""},
      // An apprentice above 325 is not held to the mini-job limit.
      {"azubiUnterMinijob", 2, 50000, false, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Cents times 100 gives raw currency units. A message is returned only for a rejected case,
    // and it must begin with the expected text.
    const auto text = GehtnichtText(f.status, Currency::fromRaw(f.svBruttoCent * 100), 603.0f, k2026);
    ASSERT_EQ(text.has_value(), f.abgelehnt);
    if (text) {
      EXPECT_EQ(text->rfind(f.beginn, 0), 0u) << *text;
    }
  }
  // The full message shows the limit without decimals and the actual gross with two.
  EXPECT_EQ(*GehtnichtText(0, Currency::fromWhole(550), 603.0f, k2026),
            "Das Programm ist für Berechnungen im Niedriglohnbereich nicht vorgesehen!\n"
            "Das Sozialversicherungsbrutto muß über der MiniJob-Grenze von 603  € liegen!\n"
            "Mit Ihren Einstellungen liegt es bei 550,00  €.\n"
            "\n"
            "Bitte ändern Sie die Einstellungen für eine neue Berechnung! Für Auszubildende wählen Sie bitte die "
            "entsprechende Berufsgruppe!");
}

}  // namespace
}  // namespace mv::results
