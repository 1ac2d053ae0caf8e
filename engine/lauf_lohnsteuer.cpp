// Wage tax of the monthly run: the two taxable incomes (with and without the
// child allowances), the annual taxes by year and class with the corrections
// of 1993, December 2015 and December 2024, the mini-job exemption, the tax
// on a one-off payment, the constant-rate mode and the marginal rate.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/lauf_stufen.h"
#include "engine/lauf_zahlen.h"
#include "rules/lst_klasse.h"
#include "rules/lst_klasse56.h"
#include "rules/soli.h"
#include "rules/tarif.h"

namespace mv::engine {

using vb::Int;

namespace {

bool KlasseFuenfOderSechs(int klasse) { return klasse == 5 || klasse == 6; }

// The taxable income on the table step of the year.
float AufTabellenstufe(float x, int jahrescode) {
  const double w = x;
  if (jahrescode < 102) return static_cast<float>(Int(w / 54) * 54);
  if (jahrescode < 104) return static_cast<float>(Int(w / 36) * 36);
  if (jahrescode == 104) return x;
  return static_cast<float>(Int(w));
}

// One tariff evaluation of the run: classes 1-4 by the income-tax tariff
// (the class-IV factor written back as the program does), classes 5 and 6
// by their own rule. `code` is the tariff year code (114 in 2015 before
// December).
class Tarife {
 public:
  explicit Tarife(LaufKontext& k) : f_(k.z.fall) {}

  double klassen1bis4(double x, int code) {
    const rules::TarifErgebnis r = rules::EStTarif(x, code, f_.OhneZTabelle, f_.FaktorKlasse4, f_.RechenMonat);
    f_.FaktorKlasse4 = r.faktor;
    return r.steuer;
  }
  double klassen5und6(double x, int code) {
    const rules::LStKlasse56Ergebnis r = rules::LStKlasse56(x, code, f_.RechenMonat, f_.FaktorKlasse4);
    f_.FaktorKlasse4 = r.FaktorKlasse4;
    return r.steuer;
  }
  double tarif1993(double x) {
    const rules::Tarif1993Ergebnis r = rules::Tarif1993Entlastung(x, f_.OhneZTabelle, f_.AktSteuerklasse);
    f_.FaktorKlasse4 = r.faktor;
    return r.steuer;
  }
  // The tax of a class by the rows of the year: 1993 with its relief, every
  // other month on the tariff its deduction applies (2015 before December: 2014's).
  double regulaer(double x) {
    const int j = f_.Jahrescode;
    const bool fuenfSechs = KlasseFuenfOderSechs(f_.AktSteuerklasse);
    if (j == 93) return fuenfSechs ? klassen5und6(x, 93) : tarif1993(x);
    const int code = RegelnDesFalls(f_).TarifJahrescode;
    return fuenfSechs ? klassen5und6(x, code) : klassen1bis4(x, code);
  }

 private:
  LohnFall& f_;
};

bool Dezember(const LohnFall& f, int jahrescode) { return f.Jahrescode == jahrescode && f.RechenMonat == 12; }

// A tax of exactly 3 in class 6 of 2002 and 2003 is not withheld (the class
// V/VI rule's step middle would otherwise leave it on the smallest step).
double Klasse6Kleinstbetrag(const LohnFall& f, double steuer) {
  if ((f.Jahrescode == 102 || f.Jahrescode == 103) && f.AktSteuerklasse == 6 && steuer == 3) return 0;
  return steuer;
}

}  // namespace

void JahreslohnsteuerBerechnen(LaufKontext& k) {
  LohnFall& f = k.z.fall;
  LohnLaufwerte& l = k.z.lauf;
  const rules::JahresParameter& p = k.z.parameter;
  const int klasse = f.AktSteuerklasse;
  const double sf = l.Splittingfaktor;

  // Both incomes are held as Singles before the table step: a Vorsorgepauschale
  // with a fraction such as 9672.0001 must not cost a whole euro of income.
  double abzuege = static_cast<double>(l.Tabellenlohn) - l.Klasse6Abschlag;
  if (f.Jahrescode > 106) abzuege -= f.EingetragenerFreibetrag;
  const double kinderJe = static_cast<double>(f.KinderfreibetragZahl) * p.KinderfreibetragJeElternteil;
  const double ohneKinder = abzuege - l.Werbungskostenpauschale -
                            l.SonderausgabenFaktor * static_cast<double>(p.SonderausgabenPauschbetrag) -
                            l.AlleinerzEntlastung - l.VorsorgeBetrag;
  float a = static_cast<float>(ohneKinder - kinderJe * l.KinderfreibetragFaktor);
  float b = static_cast<float>(ohneKinder - kinderJe * (f.KinderfreibetraegeInLohnsteuer * l.KinderfreibetragFaktor));
  l.KappungBasis = a;
  if (klasse == 3) {
    a /= 2;
    b /= 2;
  }
  a = AufTabellenstufe(a, f.Jahrescode);
  b = AufTabellenstufe(b, f.Jahrescode);
  l.ZvELohnsteuer = b;

  Tarife tarif(k);
  const bool fuenfSechs = KlasseFuenfOderSechs(klasse);
  const double kfz = f.KinderfreibetragZahl;
  // A rise enacted for the whole year is caught up in one month: the tariff
  // of the earlier months (O) against the month's own (N).
  const rules::Regelstand regeln = RegelnDesFalls(f);
  const std::optional<rules::NachgeholteAnhebung>& nachholung = regeln.Nachholung;
  const int altesTarifjahr = rules::RegelstandFuer(regeln.Jahrescode, 1).TarifJahrescode;
  const int neuesTarifjahr = regeln.TarifJahrescode;
  // The earlier months' income without the relief's rise, the month's with the
  // child allowance's rise (the allowance counter halves it in class III).
  const double entlastungsAnhebung =
      nachholung && klasse == 2 ? static_cast<double>(nachholung->EntlastungsbetragAnhebung) : 0.0;
  const double kinderAnhebung = nachholung ? kfz * nachholung->KinderfreibetragAnhebung * (klasse == 3 ? 1 : 2) : 0.0;

  // Massstabsteuer: the base of surcharge and church tax, always with the child allowances.
  if (nachholung) {
    // The eleven months paid under the old rule are refunded (N - 11 x (O - N)).
    double alt = 0;
    double neu = 0;
    if (fuenfSechs) {
      alt = tarif.klassen5und6(a, altesTarifjahr);
      neu = tarif.klassen5und6(a, neuesTarifjahr);
    } else {
      alt = sf * tarif.klassen1bis4(static_cast<double>(a) + entlastungsAnhebung, altesTarifjahr);
      neu = sf * tarif.klassen1bis4(static_cast<double>(a) - kinderAnhebung, neuesTarifjahr);
    }
    l.MassstabsteuerAlt = alt;
    l.MassstabsteuerNeu = neu;
    l.Massstabsteuer = neu - 11 * (alt - neu);
  } else if (Dezember(f, 124) && !fuenfSechs) {
    // December 2024: the retroactive 2024 changes, child allowance +228 per allowance.
    const double alt = rules::Tarif2024Faktor(a, f.FaktorKlasse4);
    const double neu = rules::Tarif2024DezFaktor(static_cast<double>(a) - kfz * 228, f.FaktorKlasse4);
    l.Massstabsteuer = (Int(neu) - Int(11 * (alt - neu))) * sf;
  } else {
    const double steuer = tarif.regulaer(a);
    l.Massstabsteuer = fuenfSechs ? steuer : steuer * sf;
  }
  l.Massstabsteuer = Klasse6Kleinstbetrag(f, l.Massstabsteuer);

  // LohnsteuerWert: the tax withheld; December 2024 takes its rule from the tariff itself.
  double lohnsteuer = 0;
  if (nachholung) {
    if (fuenfSechs) {
      const double alt = tarif.klassen5und6(b, altesTarifjahr);
      const double neu = tarif.klassen5und6(b, neuesTarifjahr);
      lohnsteuer = neu - 11 * (alt - neu);
    } else {
      const double alt = tarif.klassen1bis4(static_cast<double>(b) + entlastungsAnhebung, altesTarifjahr);
      const double neu = tarif.klassen1bis4(b, neuesTarifjahr);
      lohnsteuer = neu - 11 * (alt - neu);
    }
  } else {
    lohnsteuer = tarif.regulaer(b);
  }
  l.LohnsteuerWert = Klasse6Kleinstbetrag(f, lohnsteuer) * sf;

  // The tax at the wage raised by 100 a month serves the marginal rate.
  double plusLohn = 0;
  if (fuenfSechs)
    plusLohn = static_cast<double>(b) + 1200;
  else
    plusLohn = static_cast<double>(b) + 1200 / sf + (l.VorsorgeBetrag - l.VorsorgeBetragPlus) / sf;
  double plus = 0;
  if (nachholung) {
    const double alt = fuenfSechs ? tarif.klassen5und6(plusLohn, altesTarifjahr)
                                  : tarif.klassen1bis4(plusLohn, altesTarifjahr);
    const double neu = fuenfSechs ? tarif.klassen5und6(plusLohn, neuesTarifjahr)
                                  : tarif.klassen1bis4(plusLohn, neuesTarifjahr);
    plus = neu - 11 * (alt - neu);
  } else {
    plus = tarif.regulaer(plusLohn);
  }
  l.LohnsteuerPlus = plus * sf;
}

void MinijobUndEinmalzahlungBesteuern(LaufKontext& k) {
  LohnFall& f = k.z.fall;
  LohnLaufwerte& l = k.z.lauf;
  const rules::JahresParameter& p = k.z.parameter;

  // Mini-jobs are taxed by the employer's flat tax unless the tax card is used.
  if (l.Steuerbrutto.toDouble() <= static_cast<double>(p.GeringGrenze) && f.MinijobSteuerart != 1 &&
      f.MinijobSchalter[1] != 0) {
    l.LohnsteuerWert = 0;
    l.LohnsteuerPlus = 0;
    l.Massstabsteuer = 0;
  }

  if (!(f.EinmalzahlungMonat > 0)) {
    l.EinmalLohnsteuer = 0;
    l.EinmalSoli = 0;
    l.EinmalKirchensteuer = 0;
    return;
  }

  // Sonstiger Bezug (§ 39b Abs. 3 EStG): the tax on the payment is the
  // difference of the annual taxes with and without it.
  const int klasse = f.AktSteuerklasse;
  const float kfz = f.KinderfreibetragZahl;
  const float jeElternteil = static_cast<float>(p.KinderfreibetragJeElternteil);
  l.KinderfreibetragJahr = klasse <= 3 ? kfz * 2 * jeElternteil : klasse == 4 ? kfz * jeElternteil : 0.0f;
  l.EinmalJahressteuer = 0;

  double dv = 0;
  if (l.DVBeitragPauschal > static_cast<float>(f.DVGrenze[0]))
    dv = -(static_cast<double>(l.PauschalBAVBeitrag) + l.DVPauschKirchensteuerAN + l.DVPauschSoliAN + l.DVPauschLohnsteuerAN);

  const double sb = l.Steuerbrutto.toDouble();
  const double ez = f.EinmalzahlungMonat;
  const double ezb = f.EinmalzahlungenBisher;
  const double kj = l.KinderfreibetragJahr;
  const double d = f.Jahrescode < 108 ? 0.0067 : 0.0;
  const double hochgerechnet = 12 * (f.SteuerbruttoBisher + l.Steuerbrutto).toDouble() / f.RechenMonat;
  const bool genau = f.EinmalzahlungVariante == 1;
  double mit = 0;
  double ohne = 0;
  double soliBasis = 0;
  if (f.DVSchalter[0] == 1) {
    const double jahr = genau ? hochgerechnet + ezb : 12 * (sb + d);
    ohne = jahr;
    mit = jahr + ez;
    soliBasis = jahr + ez - kj;
  } else {
    const double jahr = genau ? hochgerechnet + ezb : 12 * sb;
    ohne = jahr;
    mit = jahr + ez + dv;
    soliBasis = jahr + ez - kj + dv;
  }

  rules::LStKlasseEingaben ein;
  ein.vorsorge = VorsorgeEingabenDesLaufs(k.z);
  ein.OhneZTabelle = f.OhneZTabelle;
  ein.FaktorKlasse4 = f.FaktorKlasse4;
  const int code = RegelnDesFalls(f).TarifJahrescode;
  // A negative annual wage has no tax; the rule itself refuses one.
  const auto steuer = [&](double lohn, int jahrescode) {
    const rules::LStKlasseErgebnis r =
        rules::LStKlasse(std::max(lohn, 0.0), klasse, f.BesondereTabelle, jahrescode, ein);
    k.z.parameter.SonderausgabenPauschbetrag = r.SonderausgabenPauschbetrag;
    l.AlleinerzEntlastung = r.AlleinerzEntlastung;
    f.FaktorKlasse4 = r.FaktorKlasse4;
    ein.FaktorKlasse4 = r.FaktorKlasse4;
    return r.steuer;
  };
  const double mitZahlung = steuer(mit, code);
  const double ohneZahlung = steuer(ohne, code);
  l.EinmalLohnsteuer = static_cast<float>(mitZahlung - ohneZahlung);
  l.EinmalJahressteuer = static_cast<float>(steuer(soliBasis, f.Jahrescode));

  // The surcharge on the payment is due at the full rate; from 2021 only
  // above the exemption limit of the case's year and class (§ 3 Abs. 3 SolZG).
  const float soli = static_cast<float>(Int(static_cast<double>(p.SoliSatz * l.EinmalLohnsteuer)) / 100);
  if (f.Jahrescode <= 120)
    l.EinmalSoli = soli;
  else
    l.EinmalSoli = l.EinmalJahressteuer > static_cast<float>(rules::SoliFreigrenze(f.Jahrescode, l.Splittingfaktor)) ? soli : 0.0f;
  l.EinmalKirchensteuer =
      static_cast<float>(Int(static_cast<double>(f.KirchensteuerHebesatz * l.EinmalLohnsteuer)) / 100);
}

void KonstanterSatzUndGrenzsteuersatz(LaufKontext& k) {
  const LohnFall& f = k.z.fall;
  LohnLaufwerte& l = k.z.lauf;
  const bool konstant = f.KonstanterSteuersatzModus != 0;
  const double c = f.KonstanterSteuersatz;
  if (konstant) {
    // The program passes this tax through a two-decimal text; the same rounding, without the text.
    const double g = 1200 * l.SteuerbruttoBasis.toDouble();
    l.LohnsteuerWert = FormatGerundet(g * c / 100, 2);
    l.Massstabsteuer = Int(g * c) / 100;
  }
  // Short-term employment taxed at the flat 25 % (§ 40a Abs. 1 EStG) withholds no wage tax.
  if (k.z.parameter.PauschSteuerSatz == 25) {
    l.LohnsteuerWert = 0;
    l.Massstabsteuer = 0;
    l.LohnsteuerPlus = 0;
  }

  if (konstant) {
    const double satz = c * 100;
    k.z.ansicht.niftometer11 = static_cast<int>(std::lround(satz));
    l.Grenzsteuersatz = static_cast<float>(satz);
    return;
  }
  const double differenz = l.LohnsteuerPlus - l.LohnsteuerWert;
  k.z.ansicht.niftometer11 = static_cast<int>(std::clamp(Int(differenz / 12), 0.0, 100.0));
  double grenz = Int(100 * differenz / 12) / 100;
  if (!(grenz >= 0)) grenz = 0;
  if (grenz > 100) grenz = 100;
  l.Grenzsteuersatz = static_cast<float>(grenz);
}

}  // namespace mv::engine
