/*
 * Checks how much of a one-time payment is liable to contributions under a monthly ceiling, and
 * what share that part yields. In variant 0 the cases fit an excess of Monatsentgelt × Monat +
 * Einmalbetrag − Grenze × Monat, with only the payment less a positive excess liable. In variant 1
 * they fit a room of Grenze × SVTage / 30, less BisherPflichtig and the pay capped at Grenze.
 * Variants 2 and −1 take the whole payment. The share is half of Satz percent of the liable part,
 * rounded to the cent: 1234.56 × 9.3 % gives 114.81.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/einmal_grenzen.h"

namespace {

using mv::Currency;
using namespace mv::engine;

// The text must parse, because the result of parse is dereferenced directly.
Currency eur(const char* text) { return *Currency::parse(text); }

struct EinmalFall {
  const char* name;
  EinmalGrenzenEingaben e;
  float pflichtig;  // liable part
  double beitrag;   // share at e.Satz
};

// Each EinmalFall runs as its own test, named by its name field, so names must be unique
// identifiers.
class EinmalGrenzenTest : public testing::TestWithParam<EinmalFall> {};

// Exact variant: 360 days give 5000 × 360 / 30 = 60000, and with pay 6000 capped at 5000 and 53000
// already liable, 2000 of the 3000 remain liable.
TEST_P(EinmalGrenzenTest, LiablePartAndShare) {
  const auto& f = GetParam();
  EXPECT_FLOAT_EQ(EinmalSVPflichtigBerechnen(f.e), f.pflichtig) << f.name;
  // The share must match to 1e-9, so rounding to the cent is checked exactly.
  EXPECT_NEAR(EinmalBeitragBerechnen(f.e), f.beitrag, 1e-9) << f.name;
}

// Satz 18.6 is the pension rate; the share is half of it, 9.3 %.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EinmalGrenzenTest,
    testing::Values(
        EinmalFall{"simplified_room_takes_whole_payment",
                   {.Einmalbetrag = 3000, .Monatsentgelt = eur("4000"), .Satz = 18.6f, .Grenze = 5000, .Monat = 10},
                   3000, 279},
        EinmalFall{"simplified_room_takes_part",
                   {.Einmalbetrag = 3000, .Monatsentgelt = eur("4800"), .Satz = 18.6f, .Grenze = 5000, .Monat = 10},
                   2000, 186},
        EinmalFall{"payment_zero",
                   {.Einmalbetrag = 0, .Monatsentgelt = eur("4000"), .Satz = 18.6f, .Grenze = 5000, .Monat = 10}, 0, 0},
        EinmalFall{"simplified_pay_above_ceiling_not_capped",
                   {.Einmalbetrag = 3000, .Monatsentgelt = eur("5500"), .Satz = 18.6f, .Grenze = 5000, .Monat = 10}, 0,
                   0},
        EinmalFall{"simplified_pay_at_ceiling",
                   {.Einmalbetrag = 3000, .Monatsentgelt = eur("5000"), .Satz = 18.6f, .Grenze = 5000, .Monat = 10}, 0,
                   0},
        EinmalFall{"excess_exactly_zero_all_liable",
                   {.Einmalbetrag = 3000, .Monatsentgelt = eur("4700"), .Satz = 18.6f, .Grenze = 5000, .Monat = 10},
                   3000, 279},
        EinmalFall{"share_rounded_to_cent",
                   {.Einmalbetrag = 1234.56f, .Monatsentgelt = eur("1000"), .Satz = 18.6f, .Grenze = 5000, .Monat = 3},
                   1234.56f, 114.81},
        EinmalFall{"exact_full_year_room_is_twelve_ceilings_less_pay",
                   {.Einmalbetrag = 60000, .Monatsentgelt = eur("4000"), .Satz = 18.6f, .Grenze = 5000, .Monat = 12,
                    .Variante = 1, .SVTage = 360},
                   56000, 5208},
        EinmalFall{"exact_pay_capped_at_ceiling",
                   {.Einmalbetrag = 3000, .Monatsentgelt = eur("6000"), .Satz = 18.6f, .Grenze = 5000, .Monat = 12,
                    .Variante = 1, .SVTage = 360, .BisherPflichtig = 53000},
                   2000, 186},
        EinmalFall{"exact_pro_rata_by_days",
                   {.Einmalbetrag = 3000, .Monatsentgelt = eur("4000"), .Satz = 18.6f, .Grenze = 5000, .Monat = 3,
                    .Variante = 1, .SVTage = 90, .BisherPflichtig = 10000},
                   1000, 93},
        EinmalFall{"exact_days_beyond_16_bit_product",
                   {.Einmalbetrag = 3000, .Monatsentgelt = eur("4000"), .Satz = 18.6f, .Grenze = 5000, .Monat = 12,
                    .Variante = 1, .SVTage = 3000},
                   3000, 279},
        EinmalFall{"other_variant_whole_payment",
                   {.Einmalbetrag = 3000, .Monatsentgelt = eur("9000"), .Satz = 18.6f, .Grenze = 5000, .Monat = 12,
                    .Variante = 2},
                   3000, 279},
        EinmalFall{"negative_variant_whole_payment",
                   {.Einmalbetrag = 3000, .Monatsentgelt = eur("9000"), .Satz = 18.6f, .Grenze = 5000, .Monat = 12,
                    .Variante = -1},
                   3000, 279},
        EinmalFall{"rate_zero_still_liable",
                   {.Einmalbetrag = 3000, .Monatsentgelt = eur("4000"), .Satz = 0, .Grenze = 5000, .Monat = 10}, 3000, 0},
        EinmalFall{"march_clause_previous_year_ceiling",
                   {.Einmalbetrag = 3000, .Monatsentgelt = Currency{}, .Satz = 18.6f, .Grenze = 4987.5f, .Monat = 12},
                   3000, 279}),
    [](const testing::TestParamInfo<EinmalFall>& info) { return std::string(info.param.name); });

// Monat 10, Grenze 5000, payment 3000: pay 4000 gives 40000 + 3000 − 50000 = −7000, room left; pay
// 4800 gives 1000, which leaves 3000 − 1000 = 2000 liable.
TEST(Einmalueberhang, NegativeWhileRoomIsLeft) {
  EXPECT_FLOAT_EQ(Einmalueberhang({.Einmalbetrag = 3000, .Monatsentgelt = eur("4000"), .Grenze = 5000, .Monat = 10}),
                  -7000);
  EXPECT_FLOAT_EQ(Einmalueberhang({.Einmalbetrag = 3000, .Monatsentgelt = eur("4800"), .Grenze = 5000, .Monat = 10}),
                  1000);
}

// A flat-taxed direct-insurance contribution larger than the payment leaves a
// negative amount; it must neither be liable nor yield a negative (refunded)
// contribution, whatever room the ceiling leaves.
TEST(EinmalGrenzen, NegativePaymentIsNotLiable) {
  // With SVTage 300 and pay 4000, variant 1 would have 50000 − 4000 = 46000 of room, so only the
  // payment's sign decides in each variant.
  for (int variante : {0, 1, 2}) {
    const EinmalGrenzenEingaben e{.Einmalbetrag = -500, .Monatsentgelt = eur("4000"), .Satz = 18.6f, .Grenze = 5000,
                                  .Monat = 10, .Variante = variante, .SVTage = 300};
    EXPECT_EQ(EinmalSVPflichtigBerechnen(e), 0) << variante;
    // The share is exactly 0, never a negative amount.
    EXPECT_EQ(EinmalBeitragBerechnen(e), 0) << variante;
  }
}

}  // namespace
