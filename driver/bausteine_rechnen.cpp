#include "driver/bausteine_rechnen.h"

#include <cstdint>

#include "modules/zahlfeld.h"
#include "platform/number_text.h"

namespace mv::driver {

namespace {

using vb::CCur;

// A box text as money: 0 when empty or no number.
Currency Feldbetrag(const std::string& text) { return CCur(modules::ZahlAusText(text).value_or(0.0)); }

Currency Mal(Currency betrag, int faktor) { return betrag * static_cast<std::int64_t>(faktor); }

// Rates of the flat taxes.
constexpr double kSatz25 = 0.25;
constexpr double kSatzEntfernung = 0.15;

}  // namespace

Currency Pauschsteuer(Currency basis, double satz, int kirchensteuerpflicht, float kirchenfaktor) {
  // The church term is a Single: flag x factor / 100, then widened.
  const float kirche = static_cast<float>(kirchensteuerpflicht) * kirchenfaktor / 100.0f;
  return CCur(basis.toDouble() * satz * (static_cast<double>(kirche) + 1.055));
}

Aufteilung PauschsteuerAufteilen(Currency steuer, int arbeitgeber, int arbeitnehmer) {
  if (arbeitgeber != 1) return {Currency(), steuer};
  if (arbeitnehmer != 1) return {steuer, Currency()};
  const Currency haelfte = CCur(steuer.toDouble() / 2);
  return {haelfte, haelfte};
}

Currency Entfernungspauschale(int jahrescode, int rechenMonat, int km, int tage) {
  // Until 2020 0.30 for every km; from 2021 a higher rate from the 21st km.
  if (jahrescode <= 120 || km <= 20) return CCur(km * 0.30 * tage);
  const bool vorJuni2022 = jahrescode == 121 || (jahrescode == 122 && rechenMonat <= 5);
  const double fernSatz = vorJuni2022 ? 0.35 : 0.38;
  return CCur(tage * 6.0 + (km - 20) * fernSatz * tage);
}

Neuberechnung BausteineRechnen(const Neuberechnungseingaben& e) {
  Neuberechnung r;
  const Zusatzflags& z = e.zus;
  const Currency null;

  // 1. Church rate on the modules' flat taxes.
  r.KirchenfaktorBausteine = static_cast<float>(e.KirchensteuerpflichtBausteine) *
                             (e.PKircheVoll == 1 ? e.KirchensteuerHebesatz : e.KirchensteuersatzPauschalLand);
  const auto steuer = [&](Currency basis, double satz) {
    return Pauschsteuer(basis, satz, e.KirchensteuerpflichtBausteine, r.KirchenfaktorBausteine);
  };

  // 2. Simple modules.
  r.WarenGutscheinWert = Feldbetrag(e.WarenCmb);
  r.WerkzeugBetrag = e.Werkzeuggeld;
  r.SonstBausteinBetrag = Feldbetrag(e.SonstStFrTxt);
  r.Kinderbetreuungswert = Feldbetrag(e.KindBetrTxt);
  r.HandyBetrag = Feldbetrag(e.HandyGeldTxt);
  if (const auto haushalt = modules::ZahlAusText(e.StromGeldTxt)) {
    r.HaushaltBetragEingabe = CCur(*haushalt);
    r.HaushaltBetrag = *r.HaushaltBetragEingabe;
    // Household electricity counts within the monthly benefit-in-kind limit
    // of § 8 Abs. 2 Satz 11 EStG: 44, from 2022 50.
    if (e.SonstHaushalt == "Haushaltsstrom:") {
      const Currency grenze = Currency::fromWhole(e.EingabeJahrcode < 122 ? 44 : 50);
      if (r.HaushaltBetrag > grenze) r.HaushaltBetrag = grenze;
    }
  }
  r.GaragenBetrag = Feldbetrag(e.DWGarcmb);

  // 3. Meal vouchers: as a benefit in kind the employee pays the official meal
  // value himself; flat-taxed, that value is taxed at 25 %.
  if (e.EssScheckHaken == 1) {
    const Currency sachbezug = Mal(e.SachbezugMahlzeit, e.TageEssen);
    const Currency umwandlung = Mal(e.AGZuEssen, e.TageEssen);
    if (e.SachbezugVariante) {
      r.EssSachbezANSach = sachbezug;
      r.EssenScheckUmwandlung = umwandlung;
    } else {
      r.Esspauschumw = umwandlung;
      r.EssenPauschANAnteil = sachbezug;
      r.EssenPauschBasis = sachbezug;
      r.EssenPauschsteuer = PauschsteuerAufteilen(steuer(r.EssenPauschBasis, kSatz25), e.EssenPauschAG, e.EssenPauschAN);
    }
  }

  // 4. Internet flat, no cap here.
  r.InternetBetrag = e.InterNutzCmb;
  r.InternetPauschsteuer =
      PauschsteuerAufteilen(steuer(r.InternetBetrag, kSatz25), e.InternetPauschAG, e.InternetPauschAN);

  // 5. and 6. Commuting allowance or job ticket and its flat tax.
  r.Entfernungsgeld = e.JobticketModus != 0 ? e.JobticketBetrag
                                            : Entfernungspauschale(e.Jahrescode, e.RechenMonat, e.EntfernungKm, e.Tagekm);
  const double entfernungSatz = e.JobticketModus != 0 && e.Jahrescode >= 120 ? kSatz25 : kSatzEntfernung;
  r.EntfernungPauschsteuer =
      PauschsteuerAufteilen(steuer(Mal(r.Entfernungsgeld, e.EntfernungPauschsteuerPflicht), entfernungSatz),
                            e.EntfernungAGPauschal, e.EntfernungANPauschal);

  // 7. Travel meals: 12 per day until 2019, then the daily amount; long-
  // distance drivers count double.
  const std::int64_t f = e.Fernfahrer + 1;
  const std::int64_t tageFrei = static_cast<std::int64_t>(e.VerpflTageFrei) * e.VerpflFreiAktiv * f;
  const std::int64_t tagePausch = static_cast<std::int64_t>(e.VerpflTagePauschal) * e.VerpflPauschalAktiv * f;
  if (e.Jahrescode < 120) {
    r.VerPflFreiGeld = Currency::fromWhole(tageFrei * 12);
    r.VerPflPauGeld = Currency::fromWhole(tagePausch * 12);
  } else {
    r.VerPflFreiGeld = e.VMATagessatz * tageFrei;
    r.VerPflPauGeld = e.VMATagessatz * tagePausch;
  }
  const Currency verpflSteuer = steuer(r.VerPflPauGeld, kSatz25);
  r.VerpflPauschsteuer = {Mal(verpflSteuer, 1 - e.VerpflPauschWer), Mal(verpflSteuer, e.VerpflPauschWer)};

  // 8. Flat taxes by who bears them.
  r.PauschsteuerAG = r.InternetPauschsteuer.AG + r.EntfernungPauschsteuer.AG + r.EssenPauschsteuer.AG +
                     r.VerpflPauschsteuer.AG;
  r.PauschsteuerAN = r.InternetPauschsteuer.AN + r.EntfernungPauschsteuer.AN + r.EssenPauschsteuer.AN +
                     r.VerpflPauschsteuer.AN;

  // 9. Module sum.
  r.BausteinSumme = r.VerPflFreiGeld + r.VerPflPauGeld + r.Esspauschumw + r.EssenScheckUmwandlung +
                    r.EssenPauschANAnteil + r.InternetBetrag + r.Entfernungsgeld + r.WerkzeugBetrag +
                    r.SonstBausteinBetrag + r.HaushaltBetrag + r.HandyBetrag + r.WarenGutscheinWert +
                    r.Kinderbetreuungswert + r.GaragenBetrag;

  // 10. Additional percentage pay reduction on the converted modules, half up
  // to cents, at least the minimum, nothing without modules, at most the cap.
  const auto gruppen = [&](Currency kind, Currency internet, bool zusatz) {
    const auto g = [zusatz](Currency betrag, int flag) { return Mal(betrag, zusatz ? flag : 1 - flag); };
    return g(r.VerPflFreiGeld + r.VerPflPauGeld, z.VerpflMehrZus) + g(r.GaragenBetrag, z.GarageZus) +
           g(kind, z.KiBetreuZus) + g(r.WarenGutscheinWert, z.WarenZus) + g(r.HandyBetrag, z.HandyZus) +
           g(r.HaushaltBetrag, z.StromZus) + g(r.SonstBausteinBetrag, z.WerbeZus) +
           g(r.WerkzeugBetrag, z.WerkzeugZus) + g(r.Entfernungsgeld, z.EntfernZus) + g(internet, z.InternetZus) +
           g(r.Esspauschumw + r.EssenPauschANAnteil, z.EssenPauZus) + g(r.EssenScheckUmwandlung, z.EssenSachZus);
  };
  r.Umwandlungssumme = gruppen(r.Kinderbetreuungswert, r.InternetBetrag, false);
  Currency prozent =
      CCur(vb::Int(r.Umwandlungssumme.toDouble() * static_cast<double>(e.Barlohnplus) + 0.5) / 100);
  if (prozent < e.Barlohnmin) prozent = e.Barlohnmin;
  if (r.BausteinSumme == null) prozent = null;
  if (prozent > e.Aufkappung) prozent = e.Aufkappung;
  r.ProzBarlohnminderung = prozent;

  // 11. Modules paid on top (childcare and internet as entered) and the pay
  // converted in total.
  r.ZusatzBausteinSumme = gruppen(e.Kinderbetreuung, e.Internetpauschale, true);
  r.Barlohnumwandlung = e.FixBarlohnminderung + r.BausteinSumme + r.ProzBarlohnminderung - r.ZusatzBausteinSumme;
  return r;
}

}  // namespace mv::driver
