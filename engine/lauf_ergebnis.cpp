#include "engine/lauf_ergebnis.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "engine/lauf_arbeitgeber.h"
#include "engine/lauf_zahlen.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"

namespace mv::engine {

namespace {

bool Ab(int jahrescode, int rechenMonat, int abJahr, int abMonat) {
  return jahrescode > abJahr || (jahrescode == abJahr && rechenMonat >= abMonat);
}

bool EndetAuf(const std::string& text, const std::string& ende) {
  return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

// A panel: its `Geldtext` and the amount that text shows. A caption that
// already shows this amount in this currency is kept: the text is a function
// of the shown amount and the currency text alone, and formatting it is the
// dearest step of a run.
void Panel(ErgebnisFeld& feld, const LohnZustand& z, const std::string& waehrung, double wert) {
  const double gezeigt = FormatGerundet(wert, 2);
  if (gezeigt == feld.Wert && !feld.Text.empty() && EndetAuf(feld.Text, waehrung)) return;
  feld.Text = Geldtext(z, wert);
  feld.Wert = gezeigt;
}

std::string Punkt(std::string text) {
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  return text;
}

// Colour tables of the schemes Standard, Frühling, Sommer, Herbst, Winter and
// the defaults of the user's own scheme, as Windows colours &H00BBGGRR.
constexpr std::array<std::array<int, 12>, 6> kFarbschemata{{
    {0x80FFFF, 0x0000FF, 0xFF0000, 0x008000, 0xFFFFC0, 0x0000FF, 0x000000, 0x00FFFF, 0xFF0000, 0x00FF00, 0x0000FF,
     0x0000FF},
    {0xC0FFC0, 0x0040C0, 0x008000, 0x00C000, 0xD6E9DF, 0x008080, 0x008000, 0xC0FFC0, 0x008000, 0x80FF80, 0x00C000,
     0x008000},
    {0xC5EFFC, 0x0000FF, 0x004000, 0x008000, 0xC0FFFF, 0x0040C0, 0x404080, 0xC5EFFC, 0x004000, 0xC0C000, 0x0080FF,
     0x008000},
    {0xCAFFFF, 0x0000C0, 0x800080, 0x008000, 0xC2E1E2, 0x000080, 0x800080, 0xCAFFFF, 0x800080, 0x00C000, 0x0040C0,
     0x0040C0},
    {0xFFFFFF, 0x000000, 0x000000, 0x000000, 0xE0E0E0, 0x808080, 0x000000, 0xFFFFFF, 0x000000, 0xE0E0E0, 0x808080,
     0x000080},
    {0x80FFFF, 0x0000FF, 0xFF0000, 0x008000, 0xE0E0E0, 0x808080, 0x000000, 0x00FFFF, 0xFF0000, 0x00FF00, 0x0000FF,
     0x0000FF},
}};

// A settings value as a whole number: optional blanks and sign, digits only.
bool GanzeZahl(std::string_view text, int& zahl) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
  return fehler == std::errc() && ende == text.data() + text.size();
}

// Personnel cost of a mini-job or short-term employment as the flat rates of
// `MinijobAbgabenart` give it (employer's flat contributions and, for
// `MinijobSteuerart` 0, the flat tax); false for the codes priced otherwise.
bool MinijobQuote(const LohnZustand& z, double& q) {
  const auto& f = z.fall;
  const auto& par = z.parameter;
  const bool ab2003 = Ab(f.Jahrescode, f.RechenMonat, 103, 4);
  const bool ab2006 = Ab(f.Jahrescode, f.RechenMonat, 106, 7);
  const bool mitSteuer = f.MinijobSteuerart == 0;
  switch (f.MinijobAbgabenart) {
    case 0:
      q = !ab2003 ? 0.22 : (!ab2006 ? (mitSteuer ? 0.25 : 0.23) : (mitSteuer ? 0.30 : 0.28));
      return true;
    case 1:
      q = !ab2003 ? 0.12 : (!ab2006 ? (mitSteuer ? 0.14 : 0.12) : (mitSteuer ? 0.17 : 0.15));
      return true;
    case 5:
      q = !ab2003 ? 0.10 : (mitSteuer ? 0.12 : 0.10);
      return true;
    case 3:
      if (Ab(f.Jahrescode, f.RechenMonat, 105, 7)) {
        q = (static_cast<double>(par.PVSatz + par.RVSatz + f.KVSatz) + 0.9 + static_cast<double>(par.AVSatz)) / 100;
      } else {
        q = static_cast<double>((par.PVSatz + par.RVSatz + f.KVSatz + par.AVSatz) / 100);
      }
      return true;
    default:
      return false;
  }
}

double Umlagen(const LohnLaufwerte& l) {
  return l.UmlageU1Betrag + l.UmlageU2Betrag + l.BGBetrag + l.InsolvenzUmlageBetrag + l.InsolvenzUmlageEinmal +
         l.BGEinmal + l.UmlageU2Einmal + l.UmlageU1Einmal;
}

void PersonalkostenMinijob(LohnZustand& z) {
  const auto& f = z.fall;
  const auto& par = z.parameter;
  auto& l = z.lauf;
  const Currency sb = l.Steuerbrutto;
  const double steuerbrutto = sb.toDouble();
  l.ArbeitgeberBrutto -= l.SteuerfreieBAVSumme;
  double q = 0;
  if (MinijobQuote(z, q)) {
    l.Personalkostenwert = (sb + vb::CCur(static_cast<double>(l.ArbeitgeberBrutto) * q)).toDouble();
  } else if (f.MinijobAbgabenart == 2) {
    l.Personalkostenwert = static_cast<double>(l.ArbeitgeberBrutto + l.AGAnteilSumme);
  } else if (f.MinijobAbgabenart == 4) {
    l.Personalkostenwert = steuerbrutto;
  }
  l.Personalkostenwert += static_cast<double>(l.KammerbeitragBetrag) + Umlagen(l);
  const double pss = par.PauschSteuerSatz;
  const double zuschlaege = static_cast<double>(par.SoliSatz + f.KirchensteuersatzPauschal);
  if (f.MinijobSteuerart == 2) {
    l.Personalkostenwert += steuerbrutto * pss / 100 + steuerbrutto * zuschlaege * pss / 10000;
  }
  if (par.PauschSteuerSatz == 25) {
    // Short-term employment: pay-out plus the flat 25 % with its surcharges.
    l.Personalkostenwert = l.NachAbgaben + static_cast<double>(l.KammerbeitragBetrag) + steuerbrutto * 25 / 100 +
                           l.BGBetrag + l.UmlageU2Betrag + l.UmlageU1Betrag + l.InsolvenzUmlageBetrag +
                           steuerbrutto * zuschlaege * 25 / 10000;
  }
  l.Personalkostenwert += static_cast<double>(l.SteuerfreieBAVSumme);
}

void NettoanteilAnzeigen(LohnZustand& z) {
  const auto& f = z.fall;
  auto& l = z.lauf;
  auto& a = z.ansicht;
  if (!(l.Steuerbrutto > Currency()) || !(l.NettoWert > 0)) {
    a.niftometer22 = 100;
    l.NettoAnteil = 100;
    return;
  }
  const double s = l.NettoWert + static_cast<double>(f.VWLGesamt) - static_cast<double>(f.NettoBeAbzug[0]) -
                   static_cast<double>(f.NettoBeAbzug[1]) + f.DVSchalter[0] * static_cast<double>(f.DVBeitrag);
  const double g = (l.Monatsbrutto + vb::CCur(static_cast<double>(f.EinmalzahlungMonat)) +
                    vb::CCur(static_cast<double>(static_cast<float>(f.VWLEnthaltenWahl) * f.VWLArbeitgeberAnteil)))
                       .toDouble();
  a.niftometer22Anzeige = true;
  if (g == 0) return;  // no gross to relate to: the gauge keeps its value
  a.niftometer22 = vb::Int(s * 1000 / g + 0.5) / 10;
  l.NettoAnteil = static_cast<float>(vb::Int(s * 10000 / g) / 100);
}

void TortenwerteSetzen(LohnZustand& z, float sonstiges) {
  const auto& f = z.fall;
  auto& l = z.lauf;
  const double kv = l.KrankenbeitragAN < 0 ? 0.0 : l.KrankenbeitragAN;
  const double pv = l.PflegebeitragAN < 0 ? 0.0 : l.PflegebeitragAN;
  const float abzug = sonstiges < 0 ? -sonstiges : 0.0f;
  l.Tortenwerte = {l.LohnsteuerWert,
                   static_cast<double>(l.SoliBetrag),
                   l.KirchensteuerWert,
                   static_cast<double>(l.DVPauschsteuerAN),
                   kv,
                   l.RentenbeitragAN,
                   l.ArbeitslosenbeitragAN,
                   pv,
                   static_cast<double>(f.VWLGesamt),
                   static_cast<double>(abzug),
                   l.NettoWert == 0 ? 1.0 : l.NettoWert};
}

// Slices whose value the program holds as a Single (their text is the short
// Single form).
constexpr std::array<bool, 11> kTortenwertSingle = {false, true, false, true, false, false,
                                                    false, false, true,  true, false};

}  // namespace

float PauschsteuerDirektversicherung(float pauschalBAVBeitrag, int pauschSteuerSatz, float soliSatz,
                                     float kirchensteuersatzPauschal, int pauschKirchensteuerPflicht) {
  // The tax in cents, truncated; surcharge and church tax on it, each truncated.
  const float t = static_cast<float>(vb::Int(static_cast<double>(pauschalBAVBeitrag * static_cast<float>(pauschSteuerSatz))));
  const float soli = static_cast<float>(vb::Int(static_cast<double>(t * soliSatz / 100))) / 100;
  const float kirche = static_cast<float>(vb::Int(static_cast<double>(t * kirchensteuersatzPauschal / 100))) / 100;
  return t / 100 + soli + kirche * static_cast<float>(pauschKirchensteuerPflicht);
}

std::string Tortenwerttext(double wert) { return Punkt(vb::DoubleText(wert)); }
std::string Tortenwerttext(float wert) { return Punkt(vb::SingleText(wert)); }

void Farben_zuweisen(RechnerGrafik& a, int index) {
  if (index >= 0 && index <= 4) {
    a.Farbtabelle = kFarbschemata[static_cast<std::size_t>(index)];
  } else if (index == 5) {
    for (std::size_t i = 0; i < 12; ++i) {
      int farbe = kFarbschemata[5][i];
      if (a.EigeneFarbeVorhanden[i] && !GanzeZahl(a.EigeneFarben[i], farbe)) return;
      a.Farbtabelle[i] = farbe;
    }
  }
  a.Panelfarben = a.Farbtabelle;
  a.Grenzwarnfarbe = a.Farbtabelle[11];
}

void Chart_Zeigen(LohnZustand& z) {
  if (z.fall.GrafikSperre == 1) return;
  RechnerGrafik& g = z.grafik;
  const auto& werte = z.lauf.Tortenwerte;
  // The new texts and data are made first; the chart changes only when all
  // of them are there, so a failure leaves it as it was.
  std::array<std::string, 11> neu{};
  std::array<bool, 11> geaendert{};
  bool neueDaten = g.TortenDaten.empty();
  for (std::size_t i = 0; i < werte.size(); ++i) {
    if (!g.TortenwerteText[i].empty() && g.TortenwerteGezeichnet[i] == werte[i]) continue;
    neu[i] = kTortenwertSingle[i] ? Tortenwerttext(static_cast<float>(werte[i])) : Tortenwerttext(werte[i]);
    geaendert[i] = true;
    neueDaten = true;
  }
  // The data are the texts joined; unchanged texts give the same data.
  std::string daten;
  if (neueDaten) {
    for (std::size_t i = 0; i < werte.size(); ++i) {
      if (i > 0) daten += " * ";
      daten += geaendert[i] ? neu[i] : g.TortenwerteText[i];
    }
  }
  for (std::size_t i = 0; i < werte.size(); ++i) {
    if (!geaendert[i]) continue;
    g.TortenwerteText[i] = std::move(neu[i]);
    g.TortenwerteGezeichnet[i] = werte[i];
  }
  ++g.TortenZeichnungen;
  if (neueDaten) g.TortenDaten = std::move(daten);
}

void ErgebnisBerechnen(LaufKontext& k) {
  LohnZustand& z = k.z;
  const auto& f = z.fall;
  const auto& par = z.parameter;
  auto& l = z.lauf;
  auto& e = z.ergebnis;
  const std::string waehrung = rules::Waehrungstext(Anzeige(z));

  // 1. Contribution panels.
  Panel(e.ErgebnisKVAN, z, waehrung, l.KrankenbeitragAN);
  Panel(e.ErgebnisRVAN, z, waehrung, l.RentenbeitragAN);
  Panel(e.ErgebnisAVAN, z, waehrung, l.ArbeitslosenbeitragAN);
  Panel(e.ErgebnisPVAN, z, waehrung, l.PflegebeitragAN);

  // 2. Surcharge.
  l.SoliBetrag = static_cast<float>(l.SoliWert);
  Panel(e.ErgebnisSoli, z, waehrung, l.SoliBetrag);
  z.ansicht.DDESoli = vb::DoubleText(l.SoliWert);

  // 3. Flat tax on the direct insurance; the employee's part when he bears it.
  l.PauschsteuerDV = PauschsteuerDirektversicherung(l.PauschalBAVBeitrag, par.PauschSteuerSatz, par.SoliSatz,
                                                    f.KirchensteuersatzPauschal, f.PauschKirchensteuerPflicht[0]);
  l.DVPauschsteuerAN = static_cast<float>(f.DVSchalter[1]) * l.PauschsteuerDV;
  Panel(e.ErgebnisPauschsteuerAN, z, waehrung, l.DVPauschsteuerAN);

  // 4. Other additions and deductions.
  const float dv = l.DVBeitragPauschal >= static_cast<float>(f.DVGrenze[0])
                       ? f.DVBeitrag
                       : static_cast<float>(f.DVSchalter[0]) * f.DVBeitrag;
  const float sonstiges = f.NettoBeAbzug[0] + f.NettoBeAbzug[1] + f.NettoBeAbzug[2] - dv - f.GeldwerterVorteil -
                          l.KammerbeitragBetrag;
  Panel(e.ErgebnisSonstiges, z, waehrung, sonstiges);

  // 5.
  EinmalFelderZeigen(z);

  // 6. The one-off payment as paid out, less a direct-insurance contribution paid from it.
  const float einmalNetto = f.EinmalzahlungMonat > 0 && l.DVBeitragPauschal >= 0
                                ? f.EinmalzahlungMonat - f.DVBeitrag
                                : f.EinmalzahlungMonat - static_cast<float>(f.DVSchalter[0]) * f.DVBeitrag;

  // 7. Pay-out.
  const float zusaetze = static_cast<float>(f.VWLEnthaltenWahl) * f.VWLArbeitgeberAnteil + f.NettoBeAbzug[0] +
                         f.NettoBeAbzug[1] + f.NettoBeAbzug[2] - l.KammerbeitragBetrag - l.DVPauschsteuerAN;
  const Currency b = l.Monatsbrutto + vb::CCur(static_cast<double>(zusaetze)) - vb::CCur(static_cast<double>(f.VWLGesamt));
  double netto = b.toDouble();
  netto -= l.LohnsteuerWert;
  netto -= l.KrankenbeitragAN;
  netto -= l.RentenbeitragAN;
  netto -= l.ArbeitslosenbeitragAN;
  netto -= l.PflegebeitragAN;
  netto -= l.KirchensteuerWert;
  netto -= static_cast<double>(l.SoliBetrag);
  netto += static_cast<double>(einmalNetto);
  l.NettoWert = netto;

  // 8.
  l.NachAbgaben = l.NettoWert - static_cast<double>(f.NettoBeAbzug[0]) - static_cast<double>(f.NettoBeAbzug[1]) -
                  static_cast<double>(f.NettoBeAbzug[2]) + static_cast<double>(f.VWLGesamt);

  // 9. What the employer spends as gross.
  l.ArbeitgeberBrutto = static_cast<float>(
      (l.Monatsbrutto + vb::CCur(static_cast<double>(f.EinmalzahlungMonat)) +
       vb::CCur(static_cast<double>(f.GeldwerterVorteil)) +
       vb::CCur(static_cast<double>(static_cast<float>(f.VWLEnthaltenWahl) * f.VWLArbeitgeberAnteil)))
          .toDouble());

  // 10.
  ArbeitgeberkostenBerechnen(z);

  // 11. Personnel cost; a direct insurance paid on top costs the employer its contribution.
  l.Personalkostenwert = Umlagen(l) + static_cast<double>(l.AGPauschalsteuer) +
                         static_cast<double>(l.AGPauschalsteuerEinmal) + static_cast<double>(l.AGAnteilSumme) +
                         static_cast<double>(l.ArbeitgeberBrutto) + l.LAZArbeitgeberSV -
                         static_cast<double>(f.GeldwerterVorteil);
  if (f.EinmalzahlungMonat == 0 && f.DVSchalter[0] == 0) l.Personalkostenwert += static_cast<double>(f.DVBeitrag);

  // 12. The taxable gross gets back the pension and old-age relief.
  l.Steuerbrutto += vb::CCur(static_cast<double>(l.Altersentlastung));

  // 13. Mini-job and short-term employment.
  if ((l.Steuerbrutto.toDouble() <= static_cast<double>(par.GeringGrenze) && f.MinijobSchalter[1] != 0) ||
      par.PauschSteuerSatz == 25) {
    PersonalkostenMinijob(z);
  }

  // 14.
  Panel(e.ErgebnisNetto, z, waehrung, l.NettoWert);
  Panel(e.ErgebnisPersonalkosten, z, waehrung, l.Personalkostenwert);

  // 16.-19. Gauge, pie values, chart and colours.
  NettoanteilAnzeigen(z);
  TortenwerteSetzen(z, sonstiges);
  // Last, after every step that can fail: the chart and colours are not kept
  // for a failed run (see `RechnerGrafik`).
  if (z.grafik.RMChartX1Sichtbar) Chart_Zeigen(z);
  Farben_zuweisen(z.grafik, z.grafik.Farbschema);
}

}  // namespace mv::engine
