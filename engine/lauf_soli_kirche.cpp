// Surcharge and church tax of the monthly run, the monthly wage tax and its
// panels, the social-insurance-free parts of the company pension, the
// social-insurance-liable gross and the ceiling warnings.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/lauf_stufen.h"
#include "engine/lauf_zahlen.h"
#include "platform/number_text.h"
#include "rules/soli.h"

namespace mv::engine {

using vb::CCur;
using vb::Int;

namespace {

// The monthly surcharge from an annual one in hundredths: the program formats
// the twelfth to four decimals before it truncates (10.00 a year gives 0.83,
// 12.00 gives 1.00).
double Monatssoli(double jahrHundertstel) { return Int(FormatGerundet(jahrHundertstel / 12, 4)) / 100; }

// Minimum church tax of the state (Neuland, BundeslandIndex) when church tax is due.
bool MindestkirchensteuerAnwenden(const LohnFall& f, double kirchensteuer, double lohnsteuerJahr) {
  const double minimum = f.Mindestkirchensteuer;
  const bool lohnsteuerFaellig = lohnsteuerJahr > 0;
  const bool klasse1bis4 = f.AktSteuerklasse >= 1 && f.AktSteuerklasse <= 4;
  if (f.Neuland == 0) {
    switch (f.BundeslandIndex) {
      case 4:  // Hamburg
        return lohnsteuerFaellig && kirchensteuer <= minimum && klasse1bis4;
      case 5:  // Hessen
        return kirchensteuer > 0 && kirchensteuer <= minimum;
      case 10:  // Schleswig-Holstein, also without wage tax
        return kirchensteuer <= minimum && klasse1bis4;
      default:
        return lohnsteuerFaellig && kirchensteuer <= minimum;
    }
  }
  if (f.Neuland == 1) return lohnsteuerFaellig && kirchensteuer <= minimum;
  return false;
}

}  // namespace

void SoliUndKirchensteuerBerechnen(LaufKontext& k) {
  const LohnFall& f = k.z.fall;
  LohnLaufwerte& l = k.z.lauf;
  const rules::JahresParameter& p = k.z.parameter;
  const int sf = l.Splittingfaktor;
  const bool nachholung = RegelnDesFalls(f).Nachholung.has_value();

  if (nachholung) {
    // N - 11 x (O - N) on the annual surcharges, each first cut to cents.
    const auto soliJahr = [&](double steuer) {
      return Int(FormatGerundet(rules::SoliJahr(steuer, sf, p.SoliSatz, f.Jahrescode), 4)) / 100;
    };
    const double alt = soliJahr(l.MassstabsteuerAlt);
    const double neu = soliJahr(l.MassstabsteuerNeu);
    const double jahr = neu - 11 * (alt - neu);
    l.SoliWert = std::max(0.0, Int(FormatGerundet(jahr * 100 / 12, 4)) / 100);
  } else {
    l.SoliWert = Monatssoli(rules::SoliJahr(l.Massstabsteuer, sf, p.SoliSatz, f.Jahrescode));
  }
  l.Massstabsteuer = Int(l.Massstabsteuer * 100 / 12) / 100;

  // Before 1996 each counted child allowance lowered the church-tax base by 12.50 a month.
  const double kinderabzug = p.KinderAltRecht * static_cast<double>(f.KinderfreibetragZahl) * l.KinderfreibetragFaktor * 12.5;
  const double hebesatz = f.KirchensteuerHebesatz;
  double kirche = 0;
  if (nachholung) {
    const double alt = Int(hebesatz * (l.MassstabsteuerAlt - kinderabzug)) / 100 / 12;
    const double neu = Int(hebesatz * (l.MassstabsteuerNeu - kinderabzug)) / 100 / 12;
    kirche = std::max(0.0, Int((neu - 11 * (alt - neu)) * 100) / 100);
  } else {
    kirche = Int(hebesatz * (l.Massstabsteuer - kinderabzug)) / 100;
  }
  // Kappung: church tax at most a share of the taxable income.
  if (f.KappungSatz > 0) {
    const float kappung =
        static_cast<float>(FormatGerundet(static_cast<double>(f.KappungSatz) * l.KappungBasis / 12, 2) / 100);
    if (kirche > kappung) kirche = kappung;
  }
  if (kirche < 0) kirche = 0;
  kirche += l.EinmalKirchensteuer;
  if (kirche < 0) kirche = 0;
  if (f.KirchensteuerHebesatz > 0 && f.Mindestkirchensteuer > 0 &&
      MindestkirchensteuerAnwenden(f, kirche, l.LohnsteuerWert))
    kirche = f.Mindestkirchensteuer;
  if (kirche > (l.Steuerbrutto + CCur(static_cast<double>(f.EinmalzahlungMonat))).toDouble()) kirche = 0;
  l.KirchensteuerWert = kirche;
  k.z.ergebnis.ErgebnisKirchensteuer.Wert = kirche;
  k.z.ergebnis.ErgebnisKirchensteuer.Text = Geldtext(k.z, kirche);
  k.z.ansicht.DDEKi = vb::DoubleText(kirche);

  l.LohnsteuerWert = Int(l.LohnsteuerWert * 100 / 12) / 100 + l.EinmalLohnsteuer;
  l.SoliWert = std::max(0.0, l.SoliWert + l.EinmalSoli);

  if (f.KonstanterSteuersatzModus != 0) {
    if (k.z.eingang.OhneSoli == 0 && p.PauschSteuerSatz != 25) {
      // The surcharge on the annual constant-rate tax, single limits.
      const double jahressteuer =
          FormatGerundet(1200 * l.SteuerbruttoBasis.toDouble() * f.KonstanterSteuersatz / 100, 2);
      l.SoliWert = Int(rules::SoliJahr(jahressteuer, 1, p.SoliSatz, f.Jahrescode) / 12) / 100;
    } else {
      l.SoliWert = 0;
    }
  }

  // Wage tax relative to the month's pay.
  const double vwlOben = static_cast<double>(static_cast<float>(f.VWLEnthaltenWahl) * f.VWLArbeitgeberAnteil);
  const double brutto = l.Monatsbrutto.toDouble();
  ErgebnisFeld& quote = k.z.ergebnis.ErgebnisSteuerquote;
  if (brutto != 0 && brutto - l.SteuerfreieBAVSumme + f.EinmalzahlungMonat + vwlOben != 0) {
    quote.Wert = l.LohnsteuerWert / (brutto + f.EinmalzahlungMonat + vwlOben);
    quote.Text = vb::Format(quote.Wert, "Percent");
  } else {
    quote.Wert = 0;
    quote.Text = "0,00%";
  }

  if (l.LohnsteuerWert < 0) l.LohnsteuerWert = 0;
  k.z.ergebnis.ErgebnisLohnsteuer.Wert = l.LohnsteuerWert;
  k.z.ergebnis.ErgebnisLohnsteuer.Text = Geldtext(k.z, l.LohnsteuerWert);
  k.z.ansicht.SteuernDDE = vb::DoubleText(l.LohnsteuerWert);
}

void SVPflichtBruttoBilden(LaufKontext& k) {
  LohnFall& f = k.z.fall;
  LohnLaufwerte& l = k.z.lauf;
  const rules::JahresParameter& p = k.z.parameter;
  const int j = f.Jahrescode;
  // § 3 Nr. 63 EStG / § 1 SvEV: 4 % of the pension ceiling (West, general fund).
  const double vierProzent = 0.04 * k.z.tabellen.BBGRente(j, 0, 0);

  // The part of the tax-free BAV amounts that stays liable to social insurance.
  double x = 0;
  if (j >= 102) {
    if (f.BAVWeg == 3 || f.BAVWeg == 4) {
      if (j < 105) {
        f.NurSteuerfreiKasse = 0;
        f.NurSteuerfreiDV = 0;
      }
      double frei = 0;
      double basis = 0;
      bool berechnen = true;
      if (f.NurSteuerfreiKasse != 0 && f.NurSteuerfreiDV != 0) {
        berechnen = false;
      } else if (f.NurSteuerfreiKasse != 0) {
        frei = std::min(static_cast<double>(f.Steuerfrei3Betrag), vierProzent);
        basis = static_cast<double>(f.SteuerFrei2Betrag) + f.Steuerfrei3Betrag;
      } else if (j >= 105) {
        frei = std::min(static_cast<double>(f.SteuerFrei2Betrag), vierProzent);
        basis = static_cast<double>(f.SteuerFrei2Betrag) + f.Steuerfrei3Betrag;
      } else {
        frei = std::min(std::fabs(static_cast<double>(f.NettoBeAbzug[1])), vierProzent);
        basis = f.SteuerFrei2Betrag;
      }
      if (berechnen) x = std::max(0.0, basis - frei);
    } else if (f.BAVWeg == 1) {
      const double umwandlung = std::fabs(static_cast<double>(f.NettoBeAbzug[1]));
      const double frei = std::fabs(static_cast<double>(f.NettoBeAbzug[1]) - f.BAVZuschussAG) <= vierProzent
                              ? umwandlung
                              : vierProzent + f.BAVZuschussAG;
      double dvFrei = 0;
      if (f.DVNeuesRecht == 1 && f.DVSchalter[0] == 1 && f.NurSteuerfreiDV != 1) {
        dvFrei = f.DVBegrenzungAn == 1
                     ? std::min(static_cast<double>(f.DVBeitrag), 0.04 * k.z.tabellen.BBGRente(j, 0, f.KnappschaftVersichert))
                     : f.DVBeitrag;
      }
      x = std::max(0.0, static_cast<double>(f.SteuerFrei2Betrag) + f.Steuerfrei3Betrag - frei - dvFrei);
    } else if (f.BAVWeg == 0 && f.DVNeuesRecht == 1 && f.NurSteuerfreiDV == 0 && f.DVSchalter[0] == 1) {
      // Never below 0: the part free of social insurance cannot exceed the tax-free part.
      x = std::max(0.0, static_cast<double>(f.Steuerfrei3Betrag) - std::min(static_cast<double>(f.DVBeitrag), vierProzent));
    }
  }

  const bool abweichend = f.SVBruttoAbweichend != 0;
  const Currency svBrutto = CCur(static_cast<double>(f.SVBrutto));
  Currency pflicht;
  if (f.BAVWeg == 4 && j < 105)
    pflicht = abweichend ? svBrutto : l.SteuerbruttoBasis;
  else
    pflicht = abweichend ? svBrutto : l.SteuerbruttoBasis + CCur(x);
  if (f.DVSchalter[0] == 0 && f.DVBegrenzungAn == 1) {
    const double ueberhang = std::max(static_cast<double>(f.DVBeitrag) - f.DVGrenze[0], 0.0);
    pflicht = abweichend ? svBrutto : pflicht + CCur(ueberhang);
  }
  if (j >= 105 && f.DVNeuesRecht == 1 && f.NurSteuerfreiDV == 1 && f.BAVWeg == 0 && f.DVSchalter[0] == 1)
    pflicht = abweichend ? svBrutto : pflicht + CCur(static_cast<double>(f.Steuerfrei3Betrag));
  l.SVPflichtBrutto = pflicht;

  // Ceiling warnings: the label of every branch whose ceiling the liable gross exceeds.
  const double brutto = pflicht.toDouble();
  RechnerAnsicht& a = k.z.ansicht;
  a.Bezeichnung7.Warnfarbe = brutto > p.BBGKranken;
  a.Bezeichnung8.Warnfarbe = brutto > p.BBGRente;
  a.Bezeichnung11.Warnfarbe = brutto > p.BBGArbeitslos;
  a.Bezeichnung21.Warnfarbe = j >= 95 && brutto > p.BBGPflege;
  const bool ueberPflichtgrenze = j >= 103 && brutto > p.VersPflichtGrenze;
  a.Bezeichnung7.Unterstrichen = ueberPflichtgrenze;
  a.Bezeichnung21.Unterstrichen = ueberPflichtgrenze;

  if (f.OhneWarnungen == -1) return;
  constexpr std::string_view bbg = "Beitragsbemessungsgrenze überschritten!";
  const struct {
    const BeitragsBezeichnung& bezeichnung;
    std::string_view zweig;
  } zweige[] = {{a.Bezeichnung7, "Krankenv.:"},
                {a.Bezeichnung8, "Rentenversicherung:"},
                {a.Bezeichnung11, "Arbeitslosenversicherung:"},
                {a.Bezeichnung21, "Pflegev.:"}};
  for (const auto& z : zweige)
    if (z.bezeichnung.Warnfarbe) k.meldungen.Hinweis(Hinweisart::BeitragsbemessungsgrenzeUeberschritten, z.zweig, bbg);
  if (ueberPflichtgrenze)
    k.meldungen.Hinweis(Hinweisart::PflichtversicherungsgrenzeUeberschritten, "Krankenv.:",
                        "Pflichtversicherungsgrenze überschritten!");
}

}  // namespace mv::engine
