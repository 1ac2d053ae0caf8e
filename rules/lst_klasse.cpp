#include "rules/lst_klasse.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/currency.h"
#include "rules/lst_klasse56.h"
#include "rules/regelstand.h"
#include "rules/tarif.h"

namespace mv::rules {
namespace {

using vb::Int;

void pruefen(double lohn, int steuerklasse, int jahrescode) {
  if (steuerklasse < 1 || steuerklasse > 6)
    throw std::out_of_range("Steuerklasse " + std::to_string(steuerklasse) + " gibt es nicht (erlaubt sind 1 bis 6).");
  if (jahrescode < kErsterJahrescode || jahrescode > kLetzterJahrescode)
    throw std::out_of_range("Jahrescode " + std::to_string(jahrescode) + " liegt außerhalb von 92 bis 126.");
  if (std::isnan(lohn) || std::isinf(lohn)) throw std::invalid_argument("Der Jahreslohn ist keine Zahl.");
  if (lohn < 0) throw std::invalid_argument("Der Jahreslohn darf nicht negativ sein.");
}

// Step of the wage-tax tables and the amount added to the rounded wage (the
// DM tables up to 2000 are stepped 54 DM from 2 DM on).
struct Tabellenstufe {
  double stufe;
  double zuschlag;
};

Tabellenstufe tabellenstufe(int jahrescode) {
  if (jahrescode < 102) return {54, jahrescode <= 100 ? 2.0 : 0.0};
  if (jahrescode <= 103) return {36, 0};
  return {1, 0};
}

// The employee lump sum. From the calculation year 2022 on the calculation
// year and month decide, since the raise of 2022 applied from June; a later
// argument than the calculation year keeps its own year's amount.
double arbeitnehmerPauschbetrag(int jahrescode, const VorsorgeEingaben& g) {
  const bool nachRechenjahr = jahrescode >= 102 && g.Jahrescode >= 122 && g.Jahrescode <= kLetzterJahrescode;
  return RegelstandFuer(nachRechenjahr ? g.Jahrescode : jahrescode, g.RechenMonat).ArbeitnehmerPauschbetrag;
}

}  // namespace

LStKlasseErgebnis LStKlasse(double lohn, int steuerklasse, int tabellenart, int jahrescode,
                            const LStKlasseEingaben& ein) {
  pruefen(lohn, steuerklasse, jahrescode);
  const VorsorgeEingaben& g = ein.vorsorge;
  LStKlasseErgebnis erg;
  erg.FaktorKlasse4 = ein.FaktorKlasse4;

  const Tabellenstufe t = tabellenstufe(jahrescode);
  const double s = t.stufe;
  const double lohnStufe = Int(lohn / s) * s + t.zuschlag;
  erg.lohn = lohnStufe;
  // The Vorsorgepauschale is taken at the upper end of the table step.
  const double vorsorgelohn = s + lohnStufe - 1;

  // The relief follows the year-code argument in the calculation month.
  const Regelstand regeln = RegelstandFuer(jahrescode, g.RechenMonat);
  const float sa = regeln.SonderausgabenPauschbetrag;
  erg.SonderausgabenPauschbetrag = sa;
  const double an = arbeitnehmerPauschbetrag(jahrescode, g);
  erg.AlleinerzEntlastung = regeln.AlleinerzEntlastungDerKlasse(steuerklasse);
  const int vorsorgeJahr = g.Jahrescode == 115 ? 115 : jahrescode;
  auto vorsorge = [&](int faktor) {
    erg.vorsorgepauschale = VorsorgepauschaleBerechnen(faktor, vorsorgelohn, tabellenart, vorsorgeJahr, g).betrag;
    return erg.vorsorgepauschale;
  };
  auto tarif = [&](double x) {
    const TarifErgebnis te = EStTarif(x, jahrescode, ein.OhneZTabelle, erg.FaktorKlasse4, g.RechenMonat);
    erg.FaktorKlasse4 = te.faktor;
    return te.steuer;
  };
  auto klasse56 = [&](double x) {
    // A copy: the step-middle addition of 2001-2003 stays inside the rule.
    const LStKlasse56Ergebnis k = LStKlasse56(x, jahrescode, g.RechenMonat, erg.FaktorKlasse4);
    erg.FaktorKlasse4 = k.FaktorKlasse4;
    return k.steuer;
  };
  auto stufe = [&](double e) {
    erg.einkommen = e;
    return Int(e / s) * s;
  };

  switch (steuerklasse) {
    case 1:
    case 4:
      erg.steuer = tarif(stufe(lohnStufe - an - sa - vorsorge(1)));
      break;
    case 2:
      erg.steuer = tarif(stufe(lohnStufe - erg.AlleinerzEntlastung - an - sa - vorsorge(1)));
      break;
    case 3: {
      // Splitting: twice the tax on half the income; before 2010 the
      // special-expense lump sum of a couple is doubled.
      const double sa3 = jahrescode >= 110 ? sa : 2.0 * sa;
      const double r = stufe(lohnStufe - an - sa3 - vorsorge(2));
      const double h = Int((r / 2) / s) * s;
      erg.steuer = 2 * tarif(h);
      break;
    }
    case 5: {
      const double e = jahrescode >= 110 ? lohnStufe - an - sa - vorsorge(1) : lohnStufe - an;
      erg.steuer = klasse56(stufe(e));
      break;
    }
    default: {  // 6
      const double e = jahrescode >= 110 ? lohnStufe - vorsorge(1) : lohnStufe;
      erg.steuer = klasse56(stufe(e));
      break;
    }
  }
  return erg;
}

}  // namespace mv::rules
