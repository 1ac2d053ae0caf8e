/*
 * Compares the social-insurance effects of a pay change before and after it: the daily
 * unemployment pay, and the daily sick pay with the employee's contributions on it. Each is
 * computed once per side, with the same inputs except the pay figures. SVAuswirkungBerechnen
 * checks the birth date and the inputs, caps the pay at the year's ceilings, runs ALGRechnen and
 * KGRechnen for both sides and copies their parts into the result. The tax factor carries over
 * from the before run into the after run. Any exception becomes an error status with a message,
 * and the previous values are kept.
 */
#include "effects/sv_auswirkung.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "effects/geburtsdatum.h"
#include "rules/beitraege.h"
#include "rules/geldtext.h"
#include "rules/lst_klasse56.h"
#include "rules/regelstand.h"
#include "rules/soli.h"
#include "rules/tarif.h"

namespace mv::effects {

namespace {

// Cur and D convert between Currency and double, because the arithmetic below mixes both.
Currency Cur(double wert) { return Currency::fromDouble(wert); }
double D(Currency betrag) { return betrag.toDouble(); }

// One side of the comparison: the inputs that differ between before and after.
struct Seite {
  Currency svBrutto;  // amount of row 8
  Currency kgNetto;
};

// The daily unemployment pay of one side (steps 3 to 5).
struct ALGSeite {
  Currency bemessungTag;
  Currency lohnsteuerTag;
  Currency soliTag;
  Currency leistungsentgelt;
  Currency zahlTag;
};

// faktor is read and written by every tariff call, so the order of the calls decides which factor
// each call sees.
ALGSeite ALGRechnen(Currency svEntgeltRV, const SVAuswirkungEingaben& e, const rules::VorsorgeEingaben& vorsorge,
                    const KlassenFreibetraege& frei, double& faktor) {
  ALGSeite s;
  const int klasse = e.SteuerklasseEingabe;
  // Class 3 taxes half the base and doubles the result (splitting); every other class uses the
  // base once.
  const int splitting = klasse == 3 ? 2 : 1;

  // Twelve monthly pays over 365 days, and the year of 360 such days.
  s.bemessungTag = Cur(rules::Runden(D(svEntgeltRV * 12) / 365, 2));
  // Example: 3,000 a month gives 36,000 / 365 = 98.63 a day, and a year of 98.63 × 360 =
  // 35,506.80, of which vb::Int keeps the whole part.
  const Currency jahr = vb::Int(s.bemessungTag * 360);

  // The Vorsorgepauschale may rewrite the yearly pay (2004-2025); the bases use
  // the pay as it leaves it.
  const rules::VorsorgeErgebnis vp =
      rules::VorsorgepauschaleBerechnen(splitting, D(jahr), e.BesondereTabelle, e.Jahrescode, vorsorge);
  const Currency v = Cur(vp.betrag);
  const double y = vp.lohn;
  // All deductions come off the pay as the Vorsorgepauschale leaves it (y), not off the original
  // year; the surcharge base also takes off the child allowances.
  const Currency abzug = v + frei.Werbungskosten + frei.Entlastung + frei.Sonderausgaben;
  const double basis = vb::Int(y - D(abzug));
  const double basisSoli = vb::Int(y - D(abzug + frei.Kinder));

  // Each call stores the returned factor, so the next call starts from it.
  auto tarif = [&](double x) {
    const rules::TarifErgebnis t = rules::EStTarif(x, e.Jahrescode, 0, faktor, e.RechenMonat);
    faktor = t.faktor;
    return t.steuer;
  };
  auto klasse56 = [&](double x) { return rules::LStKlasse56(x, e.Jahrescode, e.RechenMonat).steuer; };

  // Daily wage tax, cut to the cent.
  if (klasse == 3) {
    // Class 3 takes the tax on half the base, doubled (the 200), spread over 360 days and kept in
    // whole cents. Example: a tax of 1,800 gives 1,800 × 200 / 360 = 1,000 cents, that is 10.00 a
    // day.
    s.lohnsteuerTag = Cur(vb::Int(tarif(basis / 2) * 200 / 360) / 100);
  } else if (klasse >= 5) {
    // Classes 5 and 6 use their own table instead of the tariff, on the full base.
    s.lohnsteuerTag = Cur(vb::Int(klasse56(basis) * 100 / 360) / 100);
  } else {
    s.lohnsteuerTag = Cur(vb::Int(tarif(basis) * 100 / 360) / 100);
  }

  // The surcharge on the tax of the base with child allowances, at 5.5 % in
  // every year, with the year's exemption limit and mitigation zone.
  Currency steuerSoli;
  if (klasse >= 5) {
    steuerSoli = Cur(klasse56(basisSoli));
  } else if (klasse == 3) {
    steuerSoli = Cur(2 * tarif(basisSoli / 2));
  } else {
    steuerSoli = Cur(tarif(basisSoli));
  }
  // The year's surcharge is spread over 360 days in the same way as the tax: whole part, then
  // divided by 100.
  s.soliTag = Cur(vb::Int(rules::SoliJahr(D(steuerSoli), splitting, 5.5f, e.Jahrescode) / 360) / 100);

  // Benefit pay: less the flat 21 % for social insurance (kept at four
  // decimals), the tax and the surcharge; the payout adds 0.0049 before it
  // rounds half up.
  s.leistungsentgelt = s.bemessungTag - Cur(D(s.bemessungTag) * 0.21) - s.lohnsteuerTag - s.soliTag;
  s.zahlTag = ALGZahlTag(s.leistungsentgelt, e.Kinderfreibetraege);
  return s;
}

// The care rates of the year as the sick-pay contributions take them: the
// table of 2006-2023, else the case's own rates; F is the surcharge factor.
struct Pflegesaetze {
  float pvSatz;
  float zuschlagSatz;
  int faktor;
};

// Known year codes take their rate pairs straight from the list. For codes 122 and 123 the rates
// depend on the rule state of the calculation month: without the child deduction the surcharge
// comes from that state; with it, the rate is 3.4 with a child-dependent adjustment and factor 1.
// Any other code uses the case's own rates.
Pflegesaetze PflegesaetzeDesJahres(const SVAuswirkungEingaben& e) {
  const int j = e.Jahrescode;
  const int f = e.PVZuschlagPflicht;
  if (j >= 106 && j <= 108) return {1.7f, 0.25f, f};
  if (j >= 109 && j <= 112) return {1.95f, 0.25f, f};
  if (j >= 113 && j <= 114) return {2.05f, 0.25f, f};
  if (j >= 115 && j <= 116) return {2.35f, 0.25f, f};
  if (j >= 117 && j <= 118) return {2.55f, 0.25f, f};
  if (j >= 119 && j <= 121) return {3.05f, 0.25f, f};
  if (j == 122 || j == 123) {
    const rules::Regelstand r = rules::RegelstandNaechster(j, e.RechenMonat);
    if (!r.PVKinderabschlag) return {3.05f, r.PVKinderlosenZuschlag, f};
    return {3.4f, rules::PVKinderAnpassung(e.PVKinderKennung), 1};
  }
  return {e.PVSatz, e.PVZuschlagSatz, f};
}

// Daily sick pay of one side before contributions (step 6).
struct KGSeite {
  Currency svEntgeltKV;
  Currency netto;
  Currency brutto70;
  Currency netto90;
  Currency tag;
  Currency av;
  Currency pv;
  Currency rv;
  Currency zahl;
};

// Monthly sick pay is the lower of 70 % of the capped gross and 90 % of the net. Example: a capped
// gross of 4,000 and a net of 2,800 give 2,800 and 2,520. The lower, 2,520, becomes 2,520 × 100 /
// 30 + 0.5 = 8,400.5, whole part 8,400, so 84.00 a day.
KGSeite KGRechnen(const Seite& seite, Currency obergrenze, bool svFrei, float avSatz, float rvSatz, float pvAnteil) {
  KGSeite s;
  s.svEntgeltKV = std::min(seite.svBrutto, obergrenze);
  s.netto = seite.kgNetto;
  // Contribution-free employment zeroes both pay figures, so every amount of that side comes out
  // zero.
  if (svFrei) {
    s.svEntgeltKV = Currency();
    s.netto = Currency();
  }
  s.brutto70 = Cur(D(s.svEntgeltKV) * 0.7);
  s.netto90 = Cur(D(s.netto) * 0.9);
  const Currency monat = std::min(s.brutto70, s.netto90);
  s.tag = Cur(vb::Int(D(monat * 100) / 30 + 0.5) / 100);
  // Unemployment and pension contributions take half the rate (the /200); the care share passed in
  // is already the employee's part, so it divides by 100.
  s.av = Cur(rules::Runden(D(s.tag) * static_cast<double>(avSatz) / 200, 2));
  s.pv = Cur(rules::Runden(D(s.tag) * static_cast<double>(pvAnteil) / 100, 2));
  s.rv = Cur(rules::Runden(D(s.tag) * static_cast<double>(rvSatz) / 200, 2));
  s.zahl = s.tag - s.av - s.pv - s.rv;
  return s;
}

// Runs after the birth-date check; any message thrown here ends in the error status of
// SVAuswirkungBerechnen.
void EingabenPruefen(const SVAuswirkungEingaben& e) {
  if (e.SteuerklasseEingabe < 1 || e.SteuerklasseEingabe > 6)
    throw std::invalid_argument("Die Steuerklasse " + std::to_string(e.SteuerklasseEingabe) +
                                " ist ungültig (erlaubt sind 1 bis 6).");
  if (e.Jahrescode < rules::kErsterJahrescode || e.Jahrescode > rules::kLetzterJahrescode)
    throw std::invalid_argument("Das Berechnungsjahr " + std::to_string(e.Jahrescode + 1900) +
                                " liegt außerhalb von 1992 bis 2026.");
  if (e.RechenMonat < 1 || e.RechenMonat > 12)
    throw std::invalid_argument("Der Berechnungsmonat " + std::to_string(e.RechenMonat) + " ist ungültig.");
  if (e.Neuland < 0 || e.Neuland > 1)
    throw std::invalid_argument("Das Gebiet " + std::to_string(e.Neuland) + " ist ungültig (0 West, 1 Ost).");
}

}  // namespace

Currency ALGZahlTag(Currency leistungsentgelt, float kinderfreibetraege) {
  // The rate is 67 % with any child allowance, else 60 %. Example: 50.00 × 0.67 + 0.0049 =
  // 33.5049, which rounds to 33.50.
  const float satz = kinderfreibetraege > 0 ? 0.67f : 0.6f;
  return Cur(rules::Runden(D(leistungsentgelt) * static_cast<double>(satz) + 0.0049, 2));
}

// Class 6 and classes outside 1 to 5 get all amounts zero. The child allowance counts twice for
// classes 1 to 3 and once for class 4; class 5 gets none. Werbungskosten and the class-5
// Sonderausgaben follow the input year, while the class-3 Sonderausgaben follow the calculation
// year.
KlassenFreibetraege FreibetraegeDerKlasse(int steuerklasse, int jahrescode, int eingabeJahr, float kinderfreibetraege,
                                          int kinderfreibetragJeElternteil) {
  KlassenFreibetraege f;
  if (steuerklasse < 1 || steuerklasse > 5) return f;  // class VI: none
  f.Werbungskosten = Cur(eingabeJahr >= 112 ? 1000.0f : 920.0f);
  if (steuerklasse == 2) f.Entlastung = Cur(1380.0f);
  float sonderausgaben = 36.0f;
  if (steuerklasse == 3) sonderausgaben = jahrescode >= 110 ? 36.0f : 72.0f;
  if (steuerklasse == 5) sonderausgaben = eingabeJahr >= 110 ? 36.0f : 0.0f;
  f.Sonderausgaben = Cur(sonderausgaben);
  const float je = static_cast<float>(kinderfreibetragJeElternteil);
  if (steuerklasse <= 3) f.Kinder = Cur(2.0f * kinderfreibetraege * je);
  if (steuerklasse == 4) f.Kinder = Cur(kinderfreibetraege * je);
  return f;
}

SVAuswirkungErgebnis SVAuswirkungBerechnen(const SVAuswirkungEingaben& e, const rules::SVTabellen& tabellen,
                                           const SVAuswirkungsWerte& bisher) {
  SVAuswirkungErgebnis r;
  r.werte = bisher;
  r.WerkzeuggeldGemerkt = e.Werkzeuggeld;
  try {
    r.PersonalkostenAenderung = Cur(D(e.PersonalkostenNachher) - D(e.PersonalkostenVorher));
    // Without a birth year nothing is computed: the earlier values stay, and only the change in
    // personnel costs is new.
    if (!GeburtsjahrAusDatum(e.KundeGeburtsdatum)) {
      r.status = SVAuswirkungStatus::KeinGeburtsdatum;
      r.meldung = kMeldungKeinGeburtsdatum;
      return r;
    }
    EingabenPruefen(e);

    SVAuswirkungsWerte w;
    const bool svFrei = e.Beschaeftigtenstatus == 1;

    // Pay bases of the unemployment pay.
    const Currency grenzeRV = Cur(tabellen.BBGRente(e.Jahrescode, e.Neuland, 0));
    // Contribution-free employment has no pension-relevant pay; otherwise pay above the pension
    // ceiling does not count. Example: with a ceiling of 7,000, a before pay of 8,000 and an after
    // pay of 6,500 give 7,000 and 6,500, a reduction of 500.
    w.SVEntgeltRVVorher = svFrei ? Currency() : std::min(e.SVBruttoVorher, grenzeRV);
    w.SVEntgeltRVNachher = svFrei ? Currency() : std::min(e.SVBruttoNachher, grenzeRV);
    w.SVBruttoMinderung = w.SVEntgeltRVVorher - w.SVEntgeltRVNachher;
    // Unlike the reduction above, this difference uses the uncapped pay.
    w.SVBruttoAenderung = e.SVBruttoVorher - e.SVBruttoNachher;

    // The run's values, in the case's year, month and class.
    rules::VorsorgeEingaben vorsorge = e.vorsorge;
    vorsorge.Jahrescode = e.Jahrescode;
    vorsorge.RechenMonat = e.RechenMonat;
    vorsorge.AktSteuerklasse = e.SteuerklasseEingabe;
    const KlassenFreibetraege frei = FreibetraegeDerKlasse(e.SteuerklasseEingabe, e.Jahrescode, e.EingabeJahr,
                                                           e.Kinderfreibetraege, e.KinderfreibetragJeElternteil);
    // The factor starts from the case, is updated by each tariff call on both sides, and its final
    // value goes into the result.
    double faktor = e.StFaktor;
    const ALGSeite vor = ALGRechnen(w.SVEntgeltRVVorher, e, vorsorge, frei, faktor);
    const ALGSeite nach = ALGRechnen(w.SVEntgeltRVNachher, e, vorsorge, frei, faktor);
    w.ALGBemessungTagVorher = vor.bemessungTag;
    w.ALGBemessungTagNachher = nach.bemessungTag;
    w.ALGLohnsteuerTagVorher = vor.lohnsteuerTag;
    w.ALGLohnsteuerTagNachher = nach.lohnsteuerTag;
    w.ALGSoliTagVorher = vor.soliTag;
    w.ALGSoliTagNachher = nach.soliTag;
    w.ALGLeistungsentgeltVorher = vor.leistungsentgelt;
    w.ALGLeistungsentgeltNachher = nach.leistungsentgelt;
    w.ALGZahlTagVorher = vor.zahlTag;
    w.ALGZahlTagNachher = nach.zahlTag;
    // The monthly loss counts as 30 daily payouts.
    w.ALGMinderungMonat = (vor.zahlTag - nach.zahlTag) * 30;

    // Sick pay and the employee's contributions on it.
    const Pflegesaetze pflege = PflegesaetzeDesJahres(e);
    // The employee's care share is half the rate plus the factor times the surcharge. Example: a
    // rate of 3.05, factor 1 and surcharge 0.25 give 1.525 + 0.25 = 1.775 %.
    float anteil = static_cast<float>(pflege.faktor) * pflege.zuschlagSatz + pflege.pvSatz / 2.0f;
    if (e.Neuland == 1 && e.BundeslandIndex == 3) anteil += 0.5f;  // Sachsen: the employee bears one more half point
    const Currency grenzeKV = Cur(tabellen.BBGKranken(e.Jahrescode, e.Neuland));
    const KGSeite kv = KGRechnen({e.SVBruttoVorher, e.KGNettoVorher}, grenzeKV, svFrei, e.AVSatz, e.RVSatz, anteil);
    const KGSeite kn = KGRechnen({e.SVBruttoNachher, e.KGNettoNachher}, grenzeKV, svFrei, e.AVSatz, e.RVSatz, anteil);
    w.SVEntgeltKVVorher = kv.svEntgeltKV;
    w.SVEntgeltKVNachher = kn.svEntgeltKV;
    w.KGNettoVorher = kv.netto;
    w.KGNettoNachher = kn.netto;
    w.KGBrutto70Vorher = kv.brutto70;
    w.KGBrutto70Nachher = kn.brutto70;
    w.KGNetto90Vorher = kv.netto90;
    w.KGNetto90Nachher = kn.netto90;
    w.KGTagVorher = kv.tag;
    w.KGTagNachher = kn.tag;
    w.KGAVTagVorher = kv.av;
    w.KGAVTagNachher = kn.av;
    w.KGPVTagVorher = kv.pv;
    w.KGPVTagNachher = kn.pv;
    w.KGRVTagVorher = kv.rv;
    w.KGRVTagNachher = kn.rv;
    w.KGZahlTagVorher = kv.zahl;
    w.KGZahlTagNachher = kn.zahl;
    w.KGMinderungTag = kv.zahl - kn.zahl;

    // The values are written only after both sides succeeded; an exception before this point
    // leaves bisher in place.
    r.werte = w;
    r.status = SVAuswirkungStatus::Berechnet;
    r.SVBruttoNeuDruck = e.SVBruttoNachher;
    r.StFaktor = faktor;
    r.PVSatzVerwendet = pflege.pvSatz;
    r.PVZuschlagSatzVerwendet = pflege.zuschlagSatz;
    r.PVAnteilAN = anteil;
  } catch (const std::exception& fehler) {
    r.status = SVAuswirkungStatus::Fehler;
    r.meldung = std::string("Die Sozialversicherungsauswirkung kann nicht berechnet werden: ") + fehler.what();
    // In the error case the previous values come back unchanged.
    r.werte = bisher;
  }
  return r;
}

}  // namespace mv::effects
