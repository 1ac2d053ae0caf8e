/*
 * Works out company-pension amounts from the shared state. VierProzentGrenze is 4 % of the pension
 * ceiling of the input year. BeitragspflichtigesBrutto builds the contribution-liable gross from
 * base pay, supplements and on-top modules, less the pay reductions, and stores the old pension's
 * contribution-free part in the module state. BAVBetragBegrenzen compares an employee amount with
 * that gross and returns a percentage or half-rate amount. BAVHoechstbetragBerechnen picks the
 * largest tax-favoured payment for the old and new funding routes.
 */
#include "modules/bav_zuschuss.h"

#include <algorithm>

namespace mv::modules {

namespace {

// Multiplies an amount by an integer flag, so with 0/1 switches a part counts in full or not at
// all; for example, 50 € times 0 gives 0.
Currency Mal(Currency betrag, int flag) { return betrag * static_cast<std::int64_t>(flag); }

// The on-top modules as this rule counts them (tool and phone by their
// stored amounts).
Currency ZusatzSumme(const fall::Einstellungen& e, const fall::BausteinZustand& b) {
  return Mal(b.EssenPauschANAnteil + b.Esspauschumw, e.EssenPauZus) + Mal(b.Entfernungsgeld, e.EntfernZus) +
         Mal(b.Internetpauschale, e.InternetZus) + Mal(b.Kinderbetreuung, e.KiBetreuZus) +
         Mal(b.WarenGutscheinWert, e.WarenZus) + Mal(b.GaragenBetrag, e.GarageZus) +
         Mal(b.Handykosten, e.HandyZus) + Mal(b.WerkzeuggeldGemerkt, e.WerkzeugZus) +
         Mal(b.HaushaltBetrag, e.StromZus) + Mal(b.EssenScheckUmwandlung, e.EssenSachZus) +
         Mal(b.SonstBausteinBetrag, e.WerbeZus) + Mal(b.VerPflFreiGeld + b.VerPflPauGeld, e.VerpflMehrZus);
}

}  // namespace

Currency VierProzentGrenze(const fall::GemeinsamerZustand& z) {
  const float bbg = z.regeln.SVTabellen.BBGRente(z.fall.EingabeJahrMonat[0], 0, z.fall.KnappschaftVersichert);
  return vb::CCur(0.04 * static_cast<double>(bbg));
}

Currency BeitragspflichtigesBrutto(const fall::GemeinsamerZustand& z, fall::BausteinZustand& b, Currency basisentgelt) {
  const auto& f = z.fall;
  const auto& e = z.einstellungen;
  // The old pension is contribution-free only up to the 4 % cap. This stored part is subtracted
  // again near the end of the gross.
  b.BAValtSVfrei = std::min(f.BAValtGesamt, VierProzentGrenze(z));
  Currency g = basisentgelt + f.BAValtAGZuschuss + f.ZuschlagSteuerpflichtig[0] + f.ZuschlagSteuerpflichtig[1];
  g += Mal(Mal(b.EssSachbezANSach, e.EssenSachZus), b.EssenScheckAktiv);
  // Settlement kind 0 adds the employer's bKV premium, 1 ignores it, 2 deducts it.
  g += Mal(Mal(f.BKVAGBeitrag, f.BKVAktiv), 1 - f.BKVVerrechnungsArt);
  g += Mal(b.KTGAGAnteil, b.KTGAktiv) + Mal(b.ALVAGAnteil, b.ALVAktiv) + b.Lohnerhoehung;
  // The modules paid out of the pay and both pay reductions lower the liable gross. The on-top
  // modules are added back on the next line.
  g -= b.BausteinSumme + b.ProzBarlohnminderung + b.FixBarlohnminderung;
  g += ZusatzSumme(e, b);
  g -= Mal(f.VWLGesamtEingabe - f.VWLAGAnteilEingabe, f.VWLInBAV);
  g += vb::CCur(static_cast<double>(f.GeldwerterVorteilEingabe));
  g -= b.BAValtSVfrei;
  g -= b.WertkontoAN;
  return g;
}

Currency BAVBetragBegrenzen(int jahrescode, int neuland, Currency basisentgelt, Currency& arbeitnehmerBetrag,
                            float prozent, int aufVWL, int brsg, const fall::GemeinsamerZustand& z,
                            fall::BausteinZustand& b) {
  const Currency cap4 = VierProzentGrenze(z);
  // Only with brsg 1 are the employee amount and the basis capped at the 4 % limit. Any other
  // value returns the plain percentage of the basis.
  if (brsg == 1 && arbeitnehmerBetrag > cap4) arbeitnehmerBetrag = cap4;

  const Currency g = BeitragspflichtigesBrutto(z, b, basisentgelt);

  Currency basis = arbeitnehmerBetrag + Mal(Mal(z.fall.VWLAGAnteilEingabe, z.fall.VWLInBAV), aufVWL);
  if (brsg == 1 && basis > cap4) basis = cap4;

  const auto prozentual = [&](Currency betrag) {
    return vb::CCur(betrag.toDouble() * static_cast<double>(prozent) / 100.0);
  };
  if (brsg != 1) return prozentual(basis);

  const auto& tab = z.regeln.SVTabellen;
  const Currency r = vb::CCur(static_cast<double>(tab.BBGRente(jahrescode, neuland, 0)));
  const Currency k = vb::CCur(static_cast<double>(tab.BBGKranken(jahrescode, 0)));
  const float rv = tab.RVSatz(jahrescode) / 100.0f;
  const float av = tab.AVSatz(jahrescode) / 100.0f;
  const float halberSatz = (rv + av) / 2.0f;

  // If even the gross without the basis reaches r, the result is zero. Example with r = 7300 and a
  // half rate of 0.1: g = 7400 and basis = 200 give 7200, which is below r. The next line then
  // returns (7300 - 7200) × 0.1 = 10.
  if (g - basis >= r) return Currency{};
  if (g >= r) return vb::CCur((r - (g - basis)).toDouble() * static_cast<double>(halberSatz));
  if (g >= k) return vb::CCur(basis.toDouble() * static_cast<double>(halberSatz));
  return prozentual(basis);
}

std::optional<Currency> BAVHoechstbetragBerechnen(const fall::GemeinsamerZustand& z) {
  const auto& f = z.fall;
  const int alt = f.BAValtWeg;
  const int neu = z.programm.BAVDurchfuehrungsweg;
  // Funding routes outside -1..4 (old) or -1..5 (new) give no result.
  if (alt < -1 || alt > 4 || neu < -1 || neu > 5) return std::nullopt;

  const Currency v = VierProzentGrenze(z);
  // vz adds the monthly extra tax-free amount to the 4 % limit. Old routes other than -1 and 4
  // have their existing payments deducted from it.
  const Currency vz = v + vb::CCur(static_cast<double>(f.ZusatzSteuerfreiMonat));
  if (neu >= 3) return f.Basisentgelt;
  if (neu == -1) return alt == 4 ? vz : Currency{};
  switch (alt) {
    case -1:
    case 4:
      return vz;
    case 0:
      // Until 2018 a § 40b direct insurance did not use up the § 3 Nr. 63 room.
      return z.regeln.Jahrescode < 119 ? v : vz - f.BAValtGesamt;
    default:
      return vz - f.BAValtGesamt;
  }
}

}  // namespace mv::modules
