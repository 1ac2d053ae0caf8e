// The wage-tax table's rows: annual wage on the table step, the allowances of
// each column, the Vorsorgepauschale at the step's upper end, the tariff, and
// the period value of tax, surcharge or church tax.
#include "calculator/tabelle/tabelle_rechnung.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/lauf_zahlen.h"
#include "platform/currency.h"
#include "platform/number_text.h"
#include "rules/lst_klasse56.h"
#include "rules/regelstand.h"
#include "rules/soli.h"
#include "rules/tarif.h"
#include "rules/vorsorgepauschale.h"

namespace mv::calc {

using vb::Int;

// The table shows the year's tariff as the law finally fixed it, so the
// relief is the one of the year's last month (a rise caught up in December
// counts for the whole year); the lump sums follow the calculation month.
TabellenPauschbetraege PauschbetraegeDerTabelle(int jahrescode, int rechenMonat) {
  // Out-of-range years and months are clamped; the relief comes from December, the two lump sums
  // from the calculation month.
  const int jahr = std::clamp(jahrescode, rules::kErsterJahrescode, rules::kLetzterJahrescode);
  const rules::Regelstand monat = rules::RegelstandFuer(jahr, std::clamp(rechenMonat, 0, 12));
  return {rules::RegelstandFuer(jahr, 12).AlleinerzEntlastung, monat.SonderausgabenPauschbetrag,
          monat.ArbeitnehmerPauschbetrag};
}

Periodenvorgabe PeriodeDerTabelle(int periode, int jahrescode) {
  struct Zeile {
    const char* name;
    float faktor;
    int mitCent;
    double start[3];
    double sprung[3];
    float zuschlag;
  };
  // Per period: name, periods per year, cent flag, start and step by year column, and the monthly
  // wage surcharge.
  static const Zeile zeilen[4] = {
      {"Monats", 12.0f, 1, {4.65, 4.50, 3.00}, {4.50, 4.50, 3.00}, 0.0067f},
      {"Jahres", 1.0f, 0, {55.99, 54, 36}, {54, 54, 36}, 0.0f},
      {"Tages", 360.0f, 1, {0.14, 0.15, 0.10}, {0.15, 0.15, 0.10}, 0.0056f},
      {"Wochen", 360.0f / 7.0f, 1, {1.07, 1.05, 0.70}, {1.05, 1.05, 0.70}, 0.0089f},
  };
  if (periode < 0 || periode > 3) throw std::out_of_range("Zeitraum der Tabelle 0 bis 3");
  const Zeile& z = zeilen[periode];
  // Column 0 up to 2000, column 1 for 2001, column 2 from 2002; e.g. monthly in 2002 gives start
  // 3.00 and step 3.00.
  const int spalte = jahrescode <= 100 ? 0 : jahrescode == 101 ? 1 : 2;
  // From 2008 the surcharge is always 0.
  return {z.name, z.faktor, z.mitCent, z.start[spalte], z.sprung[spalte], jahrescode >= 108 ? 0.0f : z.zuschlag};
}

int Tabellenstufe(int jahrescode) {
  // The annual-wage step: 54 before 2002, 36 for 2002 and 2003, 1 from 2004.
  if (jahrescode < 102) return 54;
  if (jahrescode < 104) return 36;
  return 1;
}

int Wertspalten(int tabellenArt) { return tabellenArt == kKindertabelle ? 6 : 5; }

namespace {

// The formatted text read back as a number (the table computes on what it shows).
double Zurueck(const std::string& text) { return vb::ParseGerman(text).value_or(0.0); }

struct Laufdaten {
  const engine::LohnZustand& z;
  const TabellenWahl& w;
  int jc;
  int stufe;
  double d;           // rounding divisor: 100 with cents, 1 without
  const char* F;      // period format
  double kfb;         // child allowance per counted child and parent
  rules::VorsorgeEingaben vorsorge;
};

double Vorsorge(Laufdaten& L, int splitting, double stufenobergrenze, int klasseImAufruf, int pvKinderlos) {
  // Copies the run's inputs so each call can set its own class and childless flag without changing
  // the shared Laufdaten.
  rules::VorsorgeEingaben e = L.vorsorge;
  e.AktSteuerklasse = klasseImAufruf;
  e.PVKinderlos = pvKinderlos;
  return rules::VorsorgepauschaleBerechnen(splitting, stufenobergrenze, L.w.BesondereTabelleAn, L.jc, e).betrag;
}

double Tarif(const Laufdaten& L, double zve) {
  return rules::EStTarif(zve, L.jc, L.z.fall.OhneZTabelle, L.z.fall.FaktorKlasse4, L.z.fall.RechenMonat).steuer;
}

double Klasse56(const Laufdaten& L, double zve) {
  // The rule takes a Single from 2004 and a Double before.
  const double x = L.jc >= 104 ? static_cast<double>(static_cast<float>(zve)) : zve;
  return rules::LStKlasse56(x, L.jc, L.z.fall.RechenMonat, L.z.fall.FaktorKlasse4).steuer;
}

// The cell text of annual tax t; `kinderAbzug` is the church-tax reduction per
// period of the old child law (child-allowance table, 1992-1995).
std::string Zelle(const Laufdaten& L, double t, int splitting, double kinderAbzug, bool kindertabelle) {
  const double f = L.w.Periodenfaktor;
  // Annual tax over the period factor, cut to cents or whole units: t 1234, f 12, d 100 gives
  // Int(10283.33) / 100 = 102.83.
  const std::string T = vb::Format(Int(L.d * t / f) / L.d, L.F);
  switch (L.w.TabellenAnzeige) {
    case kAnzeigeSteuer:
      return T;
    case kAnzeigeSoli: {
      const double hundertstel = rules::SoliJahr(t, splitting, L.z.parameter.SoliSatz, L.jc);
      // The surcharge comes in hundredths; it is formatted with three decimals and read back
      // before cutting, so the cell uses the rounded text value: e.g. 1234.5 hundredths over 12
      // gives 102.875, then Int / 100 = 1.02.
      const double periode = Zurueck(vb::Format(hundertstel / f, "0.000"));
      return vb::Format(Int(periode) / 100, "Standard");
    }
    case kAnzeigeKiSt8:
    case kAnzeigeKiSt9: {
      const double satz = L.w.TabellenAnzeige == kAnzeigeKiSt8 ? 0.08 : 0.09;
      // Church tax is taken on the period tax as shown, read back from T, so it uses the same cut
      // as the tax cell.
      double basis = Zurueck(T);
      if (kindertabelle) {
        basis -= kinderAbzug;
        // The child-law reduction can exceed the tax; the basis then stays at 0 rather than going
        // negative.
        if (basis < 0) basis = 0;
      }
      return vb::Format(satz * basis, "0.00");
    }
    default:
      return {};
  }
}

struct Zeilenlohn {
  std::string text;
  double Jahreslohn = 0;
  double Stufenobergrenze = 0;
};

Zeilenlohn LohnDerZeile(const Laufdaten& L, int i, bool klassentabelle) {
  const TabellenWahl& w = L.w;
  const double S = w.StartWert;
  const double W = w.Sprung;
  const bool jahre2001bis2003 = L.jc >= 101 && L.jc <= 103;
  Zeilenlohn r;
  double lohn = 0;
  if (klassentabelle) {
    // Row i starts at 1, so the first row's wage is the start value itself.
    lohn = S + (i - 1) * W;
    if (jahre2001bis2003) lohn -= 0.01;
    r.text = vb::Format(lohn, "0.00");
  } else if (jahre2001bis2003) {
    // For child tables of 2001 to 2003, one step lower is computed and the shown text is that
    // value plus one step minus a cent, the step's upper end.
    lohn = S + (i - 2) * W;
    r.text = vb::Format(lohn + W - 0.01, "0.00");
  } else {
    lohn = S + (i - 1) * W;
    r.text = vb::Format(lohn, "0.00");
  }
  const double f = w.Periodenfaktor;
  const double z = w.Periodenzuschlag;
  // Annual wage in cents, cut: monthly 4.65 with surcharge 0.0067 gives 12 × 4.6567 = 55.8804, so
  // Y = 55.88.
  const double Y = Int(100 * f * (z + lohn)) / 100;
  if (L.jc <= 100) {
    // Up to 2000 the wage is snapped to 54-steps offset by 2: Y 55.88 gives Jahreslohn 2 and upper
    // limit 55.
    r.Jahreslohn = Int((Y - 2) / 54) * 54 + 2;
    r.Stufenobergrenze = r.Jahreslohn + 53;
  } else {
    r.Jahreslohn = Int(Y / L.stufe) * L.stufe;
    // Class tables from 2004 use the exact annual wage as the upper limit; otherwise it is the
    // step's last whole unit.
    r.Stufenobergrenze = (klassentabelle && L.jc >= 104) ? Y : r.Jahreslohn + L.stufe - 1;
  }
  return r;
}

void Klassenzeile(Laufdaten& L, const Zeilenlohn& lohn, std::vector<std::string>& zellen, Tabellenergebnis& e) {
  const int jc = L.jc;
  const TabellenPauschbetraege& p = L.w.pausch;
  const float SAP = p.SonderausgabenPauschbetrag;
  const float WKP = p.Werbungskostenpauschale;
  const float AE = p.AlleinerzEntlastung;
  auto& fb = e.KlassenFreibetrag;
  // Index c is the grid column: 1 classes 1 and 4, 2 class 2, 3 class 3, 4 class 5, 5 class 6;
  // index 0 is unused.
  fb[1] = SAP + WKP;
  fb[2] = AE + WKP + SAP;
  // Before 2010 class 3 gets the special-expenses lump sum twice and class 5 only the
  // work-expenses one.
  fb[3] = jc < 110 ? 2 * SAP + WKP : SAP + WKP;
  fb[4] = jc < 110 ? WKP : SAP + WKP;
  fb[5] = jc < 110 ? (jc <= 101 ? 2.0f : 0.0f) : 0.0f;
  const int pvGeladen = L.w.PVKinderlosGeladen;
  for (int c = 1; c <= 5; ++c) {
    const int sf = c == 3 ? 2 : 1;
    e.SplittingFaktor = sf;
    double zve = lohn.Jahreslohn - static_cast<double>(fb[c]);
    // The Vorsorgepauschale reduces only columns 1 to 3 before 2010, every column from 2010.
    const bool mitVorsorge = c <= 3 || jc >= 110;
    if (mitVorsorge)
      zve -= Vorsorge(L, sf, lohn.Stufenobergrenze, c == 3 ? 3 : 0, c == 2 ? 0 : pvGeladen);
    // Class 3 splits: half the income is stepped and taxed, and the tax is doubled below.
    if (c == 3) zve /= 2;
    zve = Int(zve / L.stufe) * L.stufe;
    double t = 0;
    if (c <= 3) {
      if (jc == 93)
        t = static_cast<double>(rules::Tarif1993Entlastung(zve, L.z.fall.OhneZTabelle, c).steuer);
      else
        t = Tarif(L, zve);
      if (c == 3) t *= 2;
    } else {
      // Classes 5 and 6 go through their own rule instead of the tariff.
      t = Klasse56(L, zve);
      // In 2002 and 2003 a class-5 tax of exactly 3 is shown as 0.
      if (c == 5 && (jc == 102 || jc == 103) && t == 3) t = 0;
    }
    zellen[c] = Zelle(L, t, sf, 0, false);
  }
}

void Kinderzeile(Laufdaten& L, const Zeilenlohn& lohn, std::vector<std::string>& zellen, Tabellenergebnis& e) {
  const TabellenPauschbetraege& p = L.w.pausch;
  const float SAP = p.SonderausgabenPauschbetrag;
  const float WKP = p.Werbungskostenpauschale;
  const int k = L.w.GewaehlteKlasse;
  float B = SAP + WKP;
  int sf = 1;
  // anteil 2 counts both parents' child allowance; class 4 counts one.
  int anteil = 2;
  if (k == 2) B = p.AlleinerzEntlastung + WKP + SAP;
  if (k == 3) {
    B = 2 * SAP + WKP;
    sf = 2;
  }
  if (k == 4) anteil = 1;
  e.SplittingFaktor = sf;
  const int pv = k == 2 ? 0 : L.w.PVKinderlosGeladen;
  // The Vorsorgepauschale depends only on the wage, so it is computed once per row for all six
  // child columns.
  const double vorsorge = Vorsorge(L, sf, lohn.Stufenobergrenze, 0, pv);
  for (int c = 1; c <= 6; ++c) {
    // Column c subtracts kfb × c × anteil / 2: with anteil 2, column 1 (0.5 children) subtracts
    // one kfb and column 6 subtracts six.
    double zve = (lohn.Jahreslohn - static_cast<double>(B) - vorsorge) - L.kfb * c * anteil / 2.0;
    if (k == 3) zve /= 2;
    zve = Int(zve / L.stufe) * L.stufe;
    double t = Tarif(L, zve);
    if (k == 3) t *= 2;
    // The old-law church-tax reduction grows with the child column in the same proportion: 12.5 ×
    // anteil × KinderAltRecht × c / 2.
    const double kinderAbzug = 12.5 * anteil * L.z.parameter.KinderAltRecht * c / 2.0;
    zellen[c] = Zelle(L, t, sf, kinderAbzug, true);
  }
}

}  // namespace

Tabellenergebnis TabelleBerechnen(const engine::LohnZustand& motor, const TabellenWahl& wahl) {
  const int jc = motor.fall.Jahrescode;
  // Invalid inputs throw invalid_argument, which TabSchau::Rechnen turns into a message while
  // keeping the grid.
  if (jc < rules::kErsterJahrescode || jc > rules::kLetzterJahrescode)
    throw std::invalid_argument("Kein Berechnungsjahr für die Lohnsteuertabelle.");
  if (!(wahl.Sprung > 0)) throw std::invalid_argument("Der Sprung der Tabelle muss größer als 0 sein.");
  if (!(wahl.StartWert >= 0)) throw std::invalid_argument("Der Anfangswert der Tabelle darf nicht negativ sein.");
  // An unknown table kind gives an empty result without error.
  if (wahl.TabellenArt != kKlassentabelle && wahl.TabellenArt != kKindertabelle) return {};
  if (wahl.TabellenArt == kKindertabelle && (wahl.GewaehlteKlasse < 1 || wahl.GewaehlteKlasse > 4))
    throw std::invalid_argument("Steuerklasse der Kindertabelle 1 bis 4.");
  // One row of ZeilenZahl is the header, so ZeilenZahl − 1 wage rows are computed.
  const int zeilen = wahl.ZeilenZahl - 1;
  // The tariff rules compute in single precision; an annual wage far beyond
  // any real wage would lose its cents there, so such a table is refused.
  const double hoechster = (wahl.StartWert + zeilen * wahl.Sprung + wahl.Periodenzuschlag) * wahl.Periodenfaktor;
  // The negated comparison also refuses a NaN result; for example a monthly start of 9,000,000
  // times 12 exceeds the limit.
  if (!(hoechster <= 99'999'999.0))
    throw std::invalid_argument("Anfangswert und Sprung ergeben Jahreslöhne, die zu groß für die Tabelle sind.");

  // With cents the rounding divisor is 100 and the format "0.00", otherwise 1 and "0".
  Laufdaten L{motor, wahl, jc, Tabellenstufe(jc), wahl.MitCent == 1 ? 100.0 : 1.0,
              wahl.MitCent == 1 ? "0.00" : "0", 0, engine::VorsorgeEingabenDesLaufs(motor)};
  // The child allowance too as the year's law finally fixed it.
  const auto nachholung = rules::RegelstandFuer(jc, 12).Nachholung;
  // Adds the December catch-up raise, when the year has one, to the per-parent child allowance.
  L.kfb = motor.parameter.KinderfreibetragJeElternteil + (nachholung ? nachholung->KinderfreibetragAnhebung : 0);

  const bool klassentabelle = wahl.TabellenArt == kKlassentabelle;
  Tabellenergebnis e;
  e.zeilen.reserve(static_cast<std::size_t>(zeilen > 0 ? zeilen : 0));
  for (int i = 1; i <= zeilen; ++i) {
    std::vector<std::string> zellen(static_cast<std::size_t>(1 + Wertspalten(wahl.TabellenArt)));
    const Zeilenlohn lohn = LohnDerZeile(L, i, klassentabelle);
    zellen[0] = lohn.text;
    // Holds the annual wage of the last computed row.
    e.Jahreslohn = lohn.Jahreslohn;
    if (klassentabelle)
      Klassenzeile(L, lohn, zellen, e);
    else
      Kinderzeile(L, lohn, zellen, e);
    e.zeilen.push_back(std::move(zellen));
  }
  // Only class tables report class 0 to write back; child tables leave the engine's class alone.
  if (klassentabelle) e.AktSteuerklasseDanach = 0;
  return e;
}

}  // namespace mv::calc
