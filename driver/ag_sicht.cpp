/*
 * Fills the employer-view result columns for the runs before and after the modules: the four
 * insurance shares, other costs, the employer's subsidy to the old bAV, and personnel costs.
 * AGSpalte writes each row as money text and as exact amount, and sums read the amounts back.
 * AGSichtNachherFuellen reads the other costs from the AGSichtVorher column, so
 * AGSichtVorherFuellen must run first on the same Ergebnisse. The helpers compute the employer's
 * flat taxes, the BG contribution and the bKV costs.
 */
#include "driver/ag_sicht.h"

#include <cstdint>

#include "modules/bkv_beitraege.h"
#include "rules/geldtext.h"

namespace mv::driver {

namespace {

using vb::CCur;
namespace A = AGSichtZeilen;

Currency Geld(float wert) { return CCur(static_cast<double>(wert)); }
// Multiplies by an integer; with 0/1 flags this switches an amount off or on.
Currency Mal(Currency betrag, int faktor) { return betrag * static_cast<std::int64_t>(faktor); }

// The employer rows keep the exact amount beside its money text.
class AGSpalte {
 public:
  // Money texts follow the case's year and the EUR setting.
  AGSpalte(Ergebnisspalte& spalte, const TreiberEingaben& e)
      : spalte_(spalte), anzeige_{e.fall.EingabeJahrMonat[0], e.regeln.EURStattZeichen} {}
  void Setzen(int zeile, Currency betrag) {
    Ergebniszelle& zelle = spalte_[static_cast<std::size_t>(zeile)];
    zelle.Text = rules::BetragMitWaehrung(betrag, anzeige_);
    zelle.Betrag = betrag;
  }
  Currency Wert(int zeile) const { return spalte_[static_cast<std::size_t>(zeile)].Betrag; }

 private:
  Ergebnisspalte& spalte_;
  rules::Waehrungsanzeige anzeige_;
};

void AnteileSetzen(AGSpalte& s, const engine::Arbeitgeberwerte& a) {
  s.Setzen(A::AGAnteilKV, Geld(a.AGAnteilKV));
  s.Setzen(A::AGAnteilRV, Geld(a.AGAnteilRV));
  s.Setzen(A::AGAnteilAV, Geld(a.AGAnteilAV));
  s.Setzen(A::AGAnteilPV, Geld(a.AGAnteilPV));
}

Currency AnteileSumme(const AGSpalte& s) {
  return s.Wert(A::AGAnteilKV) + s.Wert(A::AGAnteilRV) + s.Wert(A::AGAnteilAV) + s.Wert(A::AGAnteilPV);
}

// The employee's social-insurance rate as a fraction, for grossing up a bKV
// premium the employer pays with the employee's contributions on it.
double ANSVQuote(const TreiberEingaben& e, const Passwerte& p) {
  const fall::FallZustand& f = e.fall;
  // Above the pension ceiling the quote is 0. Between the two ceilings only the RV and AV halves
  // count; for example, RV 18.6 and AV 2.6 give 21.2 / 200 = 0.106.
  if (p.SVBrutto > p.BBGRente) return 0;
  if (p.SVBrutto >= p.BBGKranken) return static_cast<double>((p.RVSatz + p.AVSatz) / 200.0f);
  const int jahr = f.EingabeJahrMonat[0];
  const bool sachsen = f.LandgruppeWahl == 1 && f.BundeslandWahl == 3;
  // In the case this code calls sachsen, the employee's care rate is one point higher.
  const float pv = p.PVSatz + (sachsen ? 1.0f : 0.0f);
  // The add-on rate is borne half by the employer from 2019 (GKV-VEG).
  const float zusatz = jahr < 119 ? p.KVZusatzbeitrag / 100.0f : p.KVZusatzbeitrag / 200.0f;
  const float saetze = f.KVAllgSatz / 200.0f + zusatz + p.RVSatz / 200.0f + p.AVSatz / 200.0f + pv / 200.0f;
  // The care surcharge for the childless is added whole, at 0.25 % per unit of PVZuschlagPflicht,
  // not halved.
  return static_cast<double>(saetze) + f.PVZuschlagPflicht[0] * 0.25 / 100;
}

}  // namespace

Currency BAValtPauschsteuerAGBerechnen(const TreiberEingaben& e, float kirchensteuersatzPauschal) {
  const fall::FallZustand& f = e.fall;
  // There is no employer flat tax when BAValtWeg is set or the employee bears the flat tax.
  if (f.BAValtWeg != 0 || f.PauschsteuerDurchAN[0] != 0) return {};
  // 20 % cut down to cents, then surcharge and church tax, each cut down.
  const Currency p = Currency::fromRaw(vb::Int(f.BAValtGesamt * 20).raw() / 100);
  // For example, 5.5 × 24.69 = 135.795, which Int cuts to 135, giving 1.35.
  const double soli = vb::Int(5.5 * p.toDouble()) / 100;
  // KirchensteuerpflichtBausteine is a multiplier, so 0 gives no church tax.
  const double kirche =
      vb::Int(p.toDouble() * static_cast<double>(kirchensteuersatzPauschal) * f.KirchensteuerpflichtBausteine) / 100;
  return p + CCur(soli) + CCur(kirche);
}

Currency ZuschlagPauschsteuerAGBerechnen(const TreiberEingaben& e, float kirchensteuersatzPauschal) {
  const fall::FallZustand& f = e.fall;
  // Tax plus 5.5 % surcharge plus the church rate; for example, 7 % gives 1.125.
  const double faktor = 1.055 + static_cast<double>(kirchensteuersatzPauschal / 100.0f);
  Currency summe;
  for (std::size_t i = 0; i < 2; ++i) {
    // Each of the two surcharges counts only when its AGTraegt flag is set, and each is rounded to
    // Currency before summing.
    summe += CCur(Mal(f.ZuschlagPauschal[i], f.ZuschlagPauschalAGTraegt[i]).toDouble() *
                  static_cast<double>(f.ZuschlagPauschalSatz[i]) * faktor);
  }
  return summe;
}

Currency BGBeitragBerechnen(const TreiberEingaben& e, float svBrutto) {
  const fall::Einstellungen& s = e.einstellungen;
  // BGzeigen multiplies the contribution, so 0 gives 0.
  return Geld(static_cast<float>(s.BGzeigen) * s.BGSatz * svBrutto / 100.0f);
}

BKVKosten BKVKostenBerechnen(const TreiberEingaben& e, const Passwerte& p, float kirchensteuersatzPauschal) {
  const fall::FallZustand& f = e.fall;
  BKVKosten k;
  // An inactive bKV gives all-zero costs.
  if (e.fall.BKVAktiv != 1) return k;
  const int jahr = f.EingabeJahrMonat[0];
  // Until 2019 a flat-taxed premium stayed liable to social insurance (§ 1
  // Abs. 1 Nr. 1 SvEV applies to it only from 2020).
  if (jahr < 120) {
    modules::BKVSVWerte w;
    w.BKVVerrechnungsArt = e.fall.BKVVerrechnungsArt;
    w.BKVAGBeitrag = e.fall.BKVAGBeitrag;
    w.Jahrescode = jahr;
    w.LandgruppeWahl = f.LandgruppeWahl;
    w.BundeslandIndex = f.BundeslandWahl;
    w.KVAllgSatz = f.KVAllgSatz;
    w.KVZusatzbeitrag = p.KVZusatzbeitrag;
    w.RVSatz = p.RVSatz;
    w.AVSatz = p.AVSatz;
    w.PVSatz = p.PVSatz;
    w.PVZuschlagPflicht = f.PVZuschlagPflicht[0];
    k.SVAufPraemie = modules::BKVSVBeitraege(f.Beschaeftigtenstatus[0], p.SVBrutto, p.BBGRente, p.BBGKranken, w);
    // The premium is grossed up by the employee's rate; for example, 50.00 with a quote of 0.2
    // gives 50 / 0.8 = 62.50.
    k.Bemessung = CCur(rules::Runden(e.fall.BKVAGBeitrag.toDouble() / (1 - ANSVQuote(e, p)), 2));
  } else {
    // From 2020 the premium itself is the basis.
    k.Bemessung = e.fall.BKVAGBeitrag;
  }
  // Only kind 1 is flat-taxed. For example, a basis of 62.50 at 20 % with church rate 7 gives
  // 12.50 plus 62.50 × 20 × 12.5 / 10000 = 1.5625 before rounding.
  if (e.fall.BKVVerrechnungsArt == 1) {
    const double satz = static_cast<double>(e.fall.BKVPauschalProzent);
    k.Pauschsteuer = CCur(k.Bemessung.toDouble() * satz / 100) +
                     CCur(k.Bemessung.toDouble() * satz * (static_cast<double>(kirchensteuersatzPauschal) + 5.5) / 100 /
                          100);
  }
  return k;
}

void AGSichtVorherFuellen(const TreiberEingaben& e, const engine::Arbeitgeberwerte& anteile, const Passwerte& vorher,
                          float kirchensteuersatzPauschal, Ergebnisse& r) {
  AGSpalte s(r.AGSichtVorher, e);
  // Rows 9 to 12 are zeroed before the shares are written, so none keeps an amount from an earlier
  // fill of this column.
  for (int zeile = 9; zeile <= 12; ++zeile) s.Setzen(zeile, Currency());
  AnteileSetzen(s, anteile);
  r.BAValtPauschsteuerAG = BAValtPauschsteuerAGBerechnen(e, kirchensteuersatzPauschal);
  r.BGBeitragVorher = BGBeitragBerechnen(e, vorher.SVBrutto);
  r.ZuschlagPauschsteuerAG = ZuschlagPauschsteuerAGBerechnen(e, kirchensteuersatzPauschal);
  s.Setzen(A::SonstigeKosten, r.BAValtPauschsteuerAG + r.BGBeitragVorher + r.ZuschlagPauschsteuerAG);
  s.Setzen(A::BAValtAGZuschuss, e.fall.BAValtAGZuschuss);
  // The bAV subsidy row is shown but is not part of the personnel costs.
  s.Setzen(A::Personalkosten, vorher.GesamtbruttoLauf + AnteileSumme(s) + s.Wert(A::SonstigeKosten));
}

void AGSichtNachherFuellen(const TreiberEingaben& e, const engine::Arbeitgeberwerte& anteile,
                           const Passwerte& nachher, float kirchensteuersatzPauschal, Ergebnisse& r) {
  const fall::Einstellungen& st = e.einstellungen;
  const fall::BausteinZustand& b = e.bausteine;
  AGSpalte s(r.AGSichtNachher, e);

  r.BGBeitragNachher = BGBeitragBerechnen(e, nachher.SVBrutto);
  // EssenschecksGenutzt is 0 or 1 and is used below as the multiplier for the cheque costs.
  r.EssenschecksGenutzt = (b.EssSachbezANSach > Currency() && e.fall.EssenArt == 0) ||
                                  (b.EssenPauschANAnteil > Currency() && e.fall.EssenArt == 1)
                              ? 1
                              : 0;
  AnteileSetzen(s, anteile);
  // Card costs arise only when a goods voucher is in the case.
  r.GutscheinKartenKosten = b.Warengutschein > Currency() ? Mal(st.CardKostenwert, st.CardKosten) : Currency();
  const BKVKosten bkv = BKVKostenBerechnen(e, nachher, kirchensteuersatzPauschal);
  r.BKVSVAufPraemie = bkv.SVAufPraemie;
  r.BKVPauschsteuerAG = bkv.Pauschsteuer;

  const int schecks = r.EssenschecksGenutzt;
  const Currency schecksumme = b.EssenScheckUmwandlung + b.EssSachbezANSach + b.Esspauschumw + b.EssenPauschANAnteil;
  // For example, ScheckProzente 2 on a cheque sum of 100.00 gives 2.00; the result is 0 without
  // cheques.
  const Currency scheckProzente =
      CCur(rules::Runden(static_cast<double>(st.ScheckProzente) * 0.01 * Mal(schecksumme, schecks).toDouble(), 2));
  const Currency sonstige =
      (r.BGBeitragNachher - r.BGBeitragVorher) + r.AGSichtVorher[A::SonstigeKosten].Betrag + b.PauschsteuerAG +
      Mal(st.AGBaustein, st.AGHonorar * r.Bausteine.BausteinAnzahlKosten) + r.GutscheinKartenKosten +
      Mal(st.AGMitarbeiter, st.AGHonMA) + Mal(b.KTGAGAnteil, b.KTGAktiv) + Mal(b.ALVAGAnteil, b.ALVAktiv) +
      Mal(st.EssScheckServ, schecks) + scheckProzente + b.WertkontoAG + b.WertkontoSVAG +
      Mal(e.fall.BKVAGBeitrag, e.fall.BKVAktiv) + Mal(st.DigiEMGebuehr, st.AGHonDigiEM * schecks * b.DigitaleEssensmarke) +
      bkv.SVAufPraemie + bkv.Pauschsteuer;
  s.Setzen(A::SonstigeKosten, sonstige);
  r.AGSonstKostenDiff = sonstige - r.AGSichtVorher[A::SonstigeKosten].Betrag;
  s.Setzen(A::BAValtAGZuschuss, e.fall.BAValtAGZuschuss);
  // The premiums of kinds 0 and 2 and the covers' employer shares are in the
  // pay of the pass Nachher already.
  const Currency imBrutto = Mal(b.KTGAGAnteil, b.KTGAktiv) + Mal(b.ALVAGAnteil, b.ALVAktiv) +
                            (e.fall.BKVVerrechnungsArt == 1 ? Currency() : Mal(e.fall.BKVAGBeitrag, e.fall.BKVAktiv));
  // The group accident amount is added only on this side.
  s.Setzen(A::Personalkosten, nachher.GesamtbruttoLauf + b.BausteinSumme + AnteileSumme(s) + sonstige +
                                  e.fall.GruppenunfallBetrag - imBrutto);
}

}  // namespace mv::driver
