/*
 * Computes the company-pension block. From a birth date, the calculation year and the chosen
 * retirement age it derives the saving years and the payment sum, grows the monthly contribution
 * into capital with compound interest, and converts that capital into a monthly annuity. The
 * annuity comes from per-sex polynomial rows interpolated across interest rates and is set against
 * the statutory pension gap. RentenblockBerechnen first validates its inputs and returns only a
 * message when the birth date is unreadable, the age offset lies outside 0..7, or the birth year
 * is after the calculation year. It then calls JahreEinsetzen, LueckeJeJahr, Rentenluecke, Kapital
 * and BAVRenteBerechnen in that order, since each step feeds on earlier results.
 */
#include "effects/bav_rente.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "effects/geburtsdatum.h"
#include "effects/sv_auswirkung.h"

namespace mv::effects {

// Monthly life annuity per 1000 of capital, fitted over the retirement ages
// 60 to 67 and the years of birth of the working population, from the German
// life table with 1.5 % costs during the pension and payment in advance.
const std::array<RentWertZeile, 2 * kRentWertZinsStufen> RentWertKoeffizienten{{
    // men, 2.0 ... 5.5 %
    {4.81607e-05, -0.00535985, 0.22781, 0.944357, 1.01166e-08, -4.11346e-05, 0.041569, 1.00584},
    {4.75954e-05, -0.00543933, 0.235989, 0.942719, 1.0203e-08, -4.14752e-05, 0.0419243, 1.00616},
    {4.72018e-05, -0.00553169, 0.244293, 0.941282, 1.02784e-08, -4.17699e-05, 0.0422317, 1.00652},
    {4.69632e-05, -0.00563504, 0.253022, 0.939347, 1.03063e-08, -4.18695e-05, 0.0423384, 1.00686},
    {4.6364e-05, -0.00568462, 0.258837, 0.937904, 1.04221e-08, -4.23283e-05, 0.042815, 1.00697},
    {4.63384e-05, -0.0057997, 0.267399, 0.935867, 1.04312e-08, -4.23509e-05, 0.0428434, 1.0073},
    {4.64477e-05, -0.005926, 0.276575, 0.933581, 1.03826e-08, -4.21388e-05, 0.0426311, 1.00768},
    {4.60806e-05, -0.00598359, 0.282462, 0.932159, 1.04083e-08, -4.22304e-05, 0.0427326, 1.00798},
    // women, 2.0 ... 5.5 % (the 2.0 % row was fitted separately and differs in shape)
    {5.39818e-05, -0.00621939, 0.280428, 0.932062, 5.92433e-09, -2.40639e-05, 0.024133, 1.00795},
    {3.65115e-05, -0.0042472, 0.1917, 0.94772, 8.44249e-09, -3.43892e-05, 0.0348217, 1.0024},
    {3.64224e-05, -0.00435995, 0.200158, 0.946261, 8.4452e-09, -3.4391e-05, 0.0348369, 1.00267},
    {3.6247e-05, -0.00445407, 0.207667, 0.94482, 8.44907e-09, -3.43967e-05, 0.0348562, 1.00284},
    {3.62957e-05, -0.00456948, 0.215923, 0.943268, 8.41357e-09, -3.42405e-05, 0.0347081, 1.00312},
    {3.62806e-05, -0.00466947, 0.223125, 0.941774, 8.40018e-09, -3.41752e-05, 0.0346547, 1.0033},
    {3.66595e-05, -0.00481708, 0.232828, 0.939726, 8.27525e-09, -3.36533e-05, 0.0341296, 1.00362},
    {3.63748e-05, -0.00486903, 0.237803, 0.938656, 8.26472e-09, -3.36009e-05, 0.034092, 1.00378},
}};

namespace {

// Evaluates the cubic by plain powers; with x a four-digit birth year, x cubed is near 8e9, well
// inside double precision for these coefficients.
double Polynom(double x, double k3, double k2, double k1, double k0) {
  return k3 * x * x * x + k2 * x * x + k1 * x + k0;
}

Currency Cur(double wert) { return Currency::fromDouble(wert); }

}  // namespace

// Example: born 1980, calculation year 2026, offset 7 gives start year 2047, 21 saving years, age
// 46, run time 67 - 46 = 21 and GesetzJahre 21. BAVEinzahlJahre and LaufzeitJahre are the same
// number reached two ways, and both turn negative once the person is older than the chosen age.
Einzahljahre JahreEinsetzen(int geburtsjahr, int rechenJahr, int rentenbeginnAb60, Currency beitragMonat) {
  Einzahljahre j;
  j.RentenStartJahr = geburtsjahr + 60 + rentenbeginnAb60;
  j.BAVEinzahlJahre = j.RentenStartJahr - rechenJahr;
  const int alter = rechenJahr - geburtsjahr;
  j.LaufzeitJahre = (rentenbeginnAb60 + 60) - alter;
  // The year count is widened to 64 bits before the multiplication, so 12 times the years is
  // formed without int overflow; negative years give a negative sum.
  j.EinzahlungenSumme = beitragMonat * (static_cast<std::int64_t>(j.BAVEinzahlJahre) * 12);
  // Counts to 67 regardless of the chosen retirement age, so it differs from LaufzeitJahre
  // whenever the offset is below 7.
  j.GesetzJahre = 67 - alter;
  return j;
}

Currency Kapital(float kapitalZinsSatz, int laufzeitJahre, Currency beitragMonat, Currency einzahlungenSumme) {
  // The negated test also sends NaN to this branch, not only zero and negative rates, so the
  // division by i below never sees 0.
  if (!(kapitalZinsSatz > 0)) return einzahlungenSumme;
  const double i = static_cast<double>(kapitalZinsSatz);
  // Example: i = 0.03, n = 10, r = 100 gives (1.03^10 - 1) = 0.343916, times 100 times 12.195 /
  // 0.03 = 406.5 per unit, so about 13980.2.
  const double wert = (std::pow(1.0 + i, laufzeitJahre) - 1) * beitragMonat.toDouble() * (12 + 6.5 * i) / i;
  // The check runs before the rounding to Currency; the exception is caught in
  // RentenblockBerechnen, which replaces the whole block with its size message.
  if (!std::isfinite(wert)) throw std::overflow_error("Kapital außerhalb des Zahlenbereichs");
  return Cur(wert);
}

// Builds one annuity value per grid rate from the sex's eight rows, then picks or interpolates the
// entry for the clamped rate.
RentWertErgebnis RentWert(int alter, int geburtsjahr, float zins, int geschlecht) {
  // The table's ninth entry stays 0; the clamp below keeps every read within
  // the eight filled ones.
  std::array<double, kRentWertZinsStufen + 1> t{};
  if (geschlecht == 0 || geschlecht == 1) {
    // Sex 1 reads rows 0..7 and sex 0 rows 8..15; any other sex skips the loop and leaves every
    // entry 0, but the rate is still clamped and returned.
    const std::size_t erste = geschlecht == 1 ? 0 : kRentWertZinsStufen;
    const double a = alter;
    const double g = geburtsjahr;
    for (std::size_t k = 0; k < kRentWertZinsStufen; ++k) {
      const RentWertZeile& z = RentWertKoeffizienten[erste + k];
      t[k] = Polynom(a, z.a3, z.a2, z.a1, z.a0) * Polynom(g, z.b3, z.b2, z.b1, z.b0);
    }
  }

  RentWertErgebnis r;
  float p = zins;
  if (std::isnan(p) || p <= kRentWertZinsMin) p = kRentWertZinsMin;
  if (p > kRentWertZinsMax) p = kRentWertZinsMax;
  r.zins = p;

  // The grid point at or just below p (a rate up to 0.005 below a point
  // counts as that point), and the position from that point on.
  const double stufe = std::floor(static_cast<double>(2.0f * p - 4.0f) + 0.01);
  const int k = std::clamp(static_cast<int>(stufe), 0, kRentWertZinsStufen - 1);
  float f = p - (kRentWertZinsMin + 0.5f * static_cast<float>(k));
  // Offsets under 0.01, including the negative ones from snapping up to a grid point, count as
  // exactly on the grid.
  if (f < 0.01f) f = 0;
  f = f / 0.5f;
  const auto i = static_cast<std::size_t>(k);
  // At index 7 (5.5 %) only t[7] is read, so the zero ninth entry never enters the interpolation.
  if (f < 0.01f || k == kRentWertZinsStufen - 1) {
    r.wert = t[i];
  } else if (f <= 0.99f) {
    r.wert = t[i] + static_cast<double>(f) * (t[i + 1] - t[i]);
  } else {
    r.wert = t[i + 1];
  }
  return r;
}

BAVRenteErgebnis BAVRenteBerechnen(Currency kapital, int alter, int geburtsjahr, float bavRentenZins, int uniSexMann,
                                   int uniSexFrau, float rentMinSatz, Currency rentenluecke) {
  BAVRenteErgebnis r{};
  // The women's lookup is handed the men's already clamped rate, so both sexes use the same grid
  // position.
  const RentWertErgebnis mann = RentWert(alter, geburtsjahr, bavRentenZins, 1);
  const RentWertErgebnis frau = RentWert(alter, geburtsjahr, mann.zins, 0);
  r.BAVRentenZins = frau.zins;
  r.RentWertMann = mann.wert;
  r.RentWertFrau = frau.wert;
  const float kuerzung = 1.0f - rentMinSatz;
  // Percent weights: 100/0 gives the men's value alone, 50/50 the mean of both.
  const double gewichtet = uniSexFrau * frau.wert / 100 + uniSexMann * mann.wert / 100;
  // Example: capital 20000, weighted value 4.0 per 1000, reduction 0 gives a monthly annuity of
  // 80.
  const double rente = kapital.toDouble() * gewichtet * static_cast<double>(kuerzung) / 1000;
  if (!std::isfinite(rente)) throw std::overflow_error("Rente außerhalb des Zahlenbereichs");
  r.BAVRente = Cur(rente);
  // Positive when the annuity exceeds the gap; MehrRenteNegativ records the sign for colouring.
  r.MehrRente = r.BAVRente - rentenluecke;
  r.MehrRenteNegativ = r.MehrRente < Currency();
  return r;
}

// Example: a monthly reduction of 100 gives 1200 x 39.32 / 50493, about 0.9345, before rounding.
// The float constant is widened to double, so it carries the float's approximation of 39.32.
Currency LueckeJeJahr(Currency svBruttoMinderung) {
  return Cur((svBruttoMinderung * 12).toDouble() * static_cast<double>(kRentenwertEffekte) /
             kDurchschnittsentgeltEffekte);
}

// After minus before, so falling pay yields negative points, e.g. -200 a month gives -2400 /
// 51944, about -0.0462.
double RentenpunkteJahrDetail(Currency svEntgeltRVVorher, Currency svEntgeltRVNachher) {
  return ((svEntgeltRVNachher - svEntgeltRVVorher) * 12).toDouble() / kDurchschnittsentgeltDetail;
}

Rentenblock RentenblockBerechnen(const RentenblockEingaben& e) {
  Rentenblock b;
  const std::optional<int> geburtsjahr = GeburtsjahrAusDatum(e.KundeGeburtsdatum);
  // Each early return leaves all numbers at their defaults, and only the message marks the block
  // as not computed.
  if (!geburtsjahr) {
    b.meldung = kMeldungKeinGeburtsdatum;
    return b;
  }
  // The offset must lie in 0..7, matching the retirement ages 60 to 67 that the annuity table
  // covers.
  if (e.RentenbeginnAb60 < 0 || e.RentenbeginnAb60 > 7) {
    b.meldung = "Das Rentenalter muss zwischen 60 und 67 liegen!";
    return b;
  }
  if (*geburtsjahr > e.RechenJahr) {
    b.meldung = "Das Geburtsjahr " + std::to_string(*geburtsjahr) + " liegt nach dem Berechnungsjahr " +
                std::to_string(e.RechenJahr) + "! Bitte das Geburtsdatum prüfen.";
    return b;
  }
  b.Geburtsjahr = *geburtsjahr;
  try {
    const Currency beitrag = e.BAVANBetrag + e.BAVAGBetrag;
    b.jahre = JahreEinsetzen(b.Geburtsjahr, e.RechenJahr, e.RentenbeginnAb60, beitrag);
    b.LueckeJeJahr = LueckeJeJahr(e.SVBruttoMinderung);
    b.Rentenluecke = Rentenluecke(b.jahre.LaufzeitJahre, b.LueckeJeJahr);
    // The saving rate becomes a fraction for Kapital, while BAVRentenZins stays in percent because
    // RentWert's grid is in percent.
    const float zinsSatz = e.ZinsSpar / 100.0f;
    b.BAVKapital = Kapital(zinsSatz, b.jahre.LaufzeitJahre, beitrag, b.jahre.EinzahlungenSumme);
    // The annuity is looked up at the chosen retirement age, 60 plus the offset, not at the
    // current age.
    b.rente = BAVRenteBerechnen(b.BAVKapital, 60 + e.RentenbeginnAb60, b.Geburtsjahr, e.BAVRentenZins, e.UniSexMann,
                                e.UniSexFrau, e.RentMinSatz, b.Rentenluecke);
  } catch (const std::exception&) {
    // Resetting the whole block drops any partial results, including the birth year, so a failed
    // run shows only the message.
    b = Rentenblock{};
    b.meldung = "Kapital und Rente sind zu groß für die Berechnung! Bitte Sparzins und Beiträge prüfen.";
  }
  return b;
}

}  // namespace mv::effects
