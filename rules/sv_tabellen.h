#pragma once
// The social-insurance year tables 1991-2026: contribution rates, the miners'
// fund's additional pension rate, the flat wage-tax rate, the monthly
// contribution ceilings and the mini-job earnings limit, West and East, and for
// the pension ceiling and the mini-job limit also for the miners' pension fund.
//
// Policies:
//  - Storage keeps the historic flat layout: year index (Jahrescode - 91)
//    + 36 x region + 108 x miners' fund. Region 2 and miners' index 2 have
//    slots that are never filled; the accessors refuse them (and any other
//    index outside 0..1), so no reader can pick up an unfilled zero by mistake.
//  - Every accessor checks its indexes and throws std::out_of_range with a
//    message naming the bad value; no table is ever read outside its bounds.
//  - A default-constructed SVTabellen is all zero, as the tables are before
//    their first fill. After SVTabellenFuellen the tables hold every filled
//    entry as the constants give it for the month, so values written in
//    between (KommendesJahrLesen) last only until the next fill.
//  - The tables remember the month of their last fill. A fill for the month
//    they already hold writes nothing, since it would write the same values:
//    the engine asks for the fill several times per run, and the month changes
//    rarely. So every writer of single entries must call EintraegeGeaendert(),
//    which makes the next fill write everything again.
//  - Amounts are monthly, in DM for 1991-2001 and in euro from 2002; they are
//    32-bit floats, as the tables have always been held (every amount is exact
//    in a float). Rates are percentages of gross (19.5 means 19.5 %), both
//    shares together.
#include <array>
#include <cstddef>
#include <cstdint>

namespace mv::rules {

// Jahrescode = calendar year - 1900.
inline constexpr int kErsterTabellenJahrescode = 91;   // 1991
inline constexpr int kLetzterTabellenJahrescode = 126; // 2026
inline constexpr int kTabellenJahre = 36;

// Region: 0 old federal states (West), 1 new federal states (East).
// Miners' index: 0 general pension insurance, 1 miners' pension fund.
struct SVTabellen {
  // year (Jahrescode - 91), one entry per year
  std::array<float, kTabellenJahre> RVSatzTab{};                 // pension rate, %
  std::array<float, kTabellenJahre> AVSatzTab{};                 // unemployment rate, %
  std::array<float, kTabellenJahre> PVSatzTab{};                 // care rate, % (without childless surcharge)
  std::array<float, kTabellenJahre> KnappschaftZusatzSatzTab{};  // miners' fund extra pension rate, %
  std::array<std::int16_t, kTabellenJahre> PauschSatzTab{};      // flat wage-tax rate, %
  // year + 36 x region + 108 x miners (3 x 3 blocks, only 0..1 x 0..1 filled)
  std::array<float, 3 * 3 * kTabellenJahre> BBGRenteTab{};       // monthly pension ceiling, DM/EUR
  std::array<float, 3 * 3 * kTabellenJahre> GeringGrenzeTab{};   // monthly mini-job limit, DM/EUR
  // year + 36 x region (3 blocks, only 0..1 filled)
  std::array<float, 3 * kTabellenJahre> BBGKrankenTab{};         // monthly health ceiling, DM/EUR
  std::array<float, 3 * kTabellenJahre> BBGArbeitslosTab{};      // monthly unemployment ceiling, DM/EUR
  std::array<float, 3 * kTabellenJahre> BBGPflegeTab{};          // monthly care ceiling, DM/EUR (0 before 1995)

  // Checked flat indexes. jahrescode 91..126, region 0..1, knappschaft 0..1;
  // anything else throws std::out_of_range.
  static std::size_t Jahresindex(int jahrescode);
  static std::size_t Index(int jahrescode, int region);
  static std::size_t Index(int jahrescode, int region, int knappschaft);

  // Checked readers.
  float RVSatz(int jahrescode) const { return RVSatzTab[Jahresindex(jahrescode)]; }
  float AVSatz(int jahrescode) const { return AVSatzTab[Jahresindex(jahrescode)]; }
  float PVSatz(int jahrescode) const { return PVSatzTab[Jahresindex(jahrescode)]; }
  float KnappschaftZusatzSatz(int jahrescode) const { return KnappschaftZusatzSatzTab[Jahresindex(jahrescode)]; }
  std::int16_t PauschSatz(int jahrescode) const { return PauschSatzTab[Jahresindex(jahrescode)]; }
  float BBGRente(int jahrescode, int region, int knappschaft) const {
    return BBGRenteTab[Index(jahrescode, region, knappschaft)];
  }
  float GeringGrenze(int jahrescode, int region, int knappschaft) const {
    return GeringGrenzeTab[Index(jahrescode, region, knappschaft)];
  }
  float BBGKranken(int jahrescode, int region) const { return BBGKrankenTab[Index(jahrescode, region)]; }
  float BBGArbeitslos(int jahrescode, int region) const { return BBGArbeitslosTab[Index(jahrescode, region)]; }
  float BBGPflege(int jahrescode, int region) const { return BBGPflegeTab[Index(jahrescode, region)]; }

  // The month of the fill the tables hold unchanged (0..12), or -1 when
  // they were never filled or single entries were written since.
  int GefuellterMonat() const { return gefuellterMonat_; }
  // To be called by every writer of single entries.
  void EintraegeGeaendert() { gefuellterMonat_ = -1; }

  // Equal entries; how they came about does not count.
  friend bool operator==(const SVTabellen& a, const SVTabellen& b);

 private:
  friend void SVTabellenFuellen(SVTabellen& tabellen, int rechenMonat);
  int gefuellterMonat_ = -1;
};

// Writes every filled entry from the statutory constants. The entries of 1999,
// 2008, 2022 and 2023 that changed during the year take the value in force in
// rechenMonat (0 = no month chosen yet: the value at the start of the year).
// rechenMonat outside 0..12 throws std::out_of_range and leaves the tables as
// they were. Tables that already hold the fill of rechenMonat stay as they are.
void SVTabellenFuellen(SVTabellen& tabellen, int rechenMonat);

}  // namespace mv::rules
