#include "rules/versorgung.h"

#include <algorithm>
#include <array>

namespace mv::rules {
namespace {

struct Kohorte {
  double versorgungsProzent;  // share of the pension basis, as a fraction
  double versorgungsHoechst;  // per year
  double zuschlag;            // per year
  double altersProzent;       // share of the other wage, as a fraction
  double altersHoechst;       // per year
};

// § 19 Abs. 2 Satz 3 and § 24a Satz 5 EStG, cohort rows 2005 .. 2026.
constexpr std::array<Kohorte, kVersorgungsZeilen> kKohorten{{
    {0.400, 3000, 900, 0.400, 1900}, {0.384, 2880, 864, 0.384, 1824}, {0.368, 2760, 828, 0.368, 1748},
    {0.352, 2640, 792, 0.352, 1672}, {0.336, 2520, 756, 0.336, 1596}, {0.320, 2400, 720, 0.320, 1520},
    {0.304, 2280, 684, 0.304, 1444}, {0.288, 2160, 648, 0.288, 1368}, {0.272, 2040, 612, 0.272, 1292},
    {0.256, 1920, 576, 0.256, 1216}, {0.240, 1800, 540, 0.240, 1140}, {0.224, 1680, 504, 0.224, 1064},
    {0.208, 1560, 468, 0.208, 988},  {0.192, 1440, 432, 0.192, 912},  {0.176, 1320, 396, 0.176, 836},
    {0.160, 1200, 360, 0.160, 760},  {0.152, 1140, 342, 0.152, 722},  {0.144, 1080, 324, 0.144, 684},
    {0.140, 1050, 315, 0.140, 665},  {0.136, 1020, 306, 0.136, 646},  {0.132, 990, 297, 0.132, 627},
    {0.128, 960, 288, 0.128, 608},
}};

const Kohorte& kohorte(int listenposition) { return kKohorten[static_cast<std::size_t>(VersorgungsZeile(listenposition) - 1)]; }

// The wage besides the pension payments; the difference of a currency amount
// and a Single is held in currency.
Currency uebrigerLohn(const VersorgungsFreibetragEingaben& e) {
  return e.Monatslohn - vb::CCur(static_cast<double>(e.Versorgungsbezuege));
}

// Old rule (to 2004), monthly: 40 % rounded up to the cent, with a monthly maximum.
double bisher2004(const VersorgungsFreibetragEingaben& e) {
  const bool dm = e.Jahrescode < 102;
  double f = 0;
  if (e.Versorgungsbezuege > 0) {
    const float hundertstel = e.Versorgungsbezuege * 100;  // Single × Integer stays Single
    f = std::min(vb::Int(static_cast<double>(hundertstel) * 0.4 + 0.99) / 100, dm ? 500.0 : 256.0);
  }
  double a = 0;
  if (e.Alter64Erreicht != 0) {
    a = std::min(vb::Int((uebrigerLohn(e) * 100).toDouble() * 0.4 + 0.99) / 100, dm ? 310.0 : 159.0);
    a = std::max(a, 0.0);
  }
  return a + f;
}

// Rule from 2005, per year and then divided by 12.
double ab2005(const VersorgungsFreibetragEingaben& e) {
  const Kohorte& rp = kohorte(e.VersorgungsbeginnIndex);
  const Kohorte& rb = kohorte(e.GeburtsjahrIndex);

  const Currency basis = e.ErsterVersorgungsbezug * 12 + e.SonderVersorgungsbezug;
  double f = 0;
  double z = 0;
  if (basis > Currency{}) {
    f = std::min(vb::Int((basis * 100).toDouble() * rp.versorgungsProzent + 0.99) / 100, rp.versorgungsHoechst);
    z = std::min(rp.zuschlag, basis.toDouble() - f);
  }
  double a = 0;
  if (e.Alter64Erreicht != 0) {
    a = std::min(vb::Int((12 * uebrigerLohn(e)).toDouble() * rb.altersProzent + 0.99), rb.altersHoechst);
    a = std::max(a, 0.0);
  }
  return (z + f + a) / 12;
}

}  // namespace

int VersorgungsZeile(int listenposition) { return std::clamp(listenposition, 1, kVersorgungsZeilen); }

int GeburtsjahrIndexZulassen(int geburtsjahrIndex, int jahrescode) {
  return geburtsjahrIndex > jahrescode - 104 ? 0 : geburtsjahrIndex;
}

double VersorgungsFreibetraege(const VersorgungsFreibetragEingaben& e) {
  return e.Jahrescode <= 104 ? bisher2004(e) : ab2005(e);
}

}  // namespace mv::rules
