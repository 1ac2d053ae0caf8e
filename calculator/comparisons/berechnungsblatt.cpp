#include "calculator/comparisons/berechnungsblatt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/lauf_arbeitgeber.h"
#include "engine/lauf_beitraege.h"
#include "engine/lauf_zahlen.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "printouts/modellflaeche.h"
#include "rules/beitraege.h"
#include "rules/geldtext.h"

namespace mv::rechner {

namespace {

using printouts::Modellflaeche;
using printouts::Schrift;
using rules::Spalte12;
using rules::Spalte14;
using rules::Spalte32Links;

// Appended to a line that closes a block, so the page leaves an empty line after it.
constexpr const char* kCrLf = "\r\n";
// The comment's paragraph mark on the page: a no-break space.
constexpr std::string_view kGeschuetzt = "\xC2\xA0";

// The amount of a money text as the page reads it back; a text that is no
// amount fails the step as a type mismatch.
double Betrag(const std::string& text, const char* feld) {
  // A text that GeldtextWert cannot read as an amount gives error 13, naming the field and quoting
  // the text.
  const std::optional<Currency> wert = rules::GeldtextWert(text);
  if (!wert) throw BlattFehler(13, std::string("Typen unverträglich (") + feld + ": \"" + text + "\")");
  return wert->toDouble();
}

std::string Leerzeichen(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Whole percent of a gauge, as the gauge holds it.
long Ganz(double wert) { return std::lrint(wert); }

// Lines of one block with the amount columns of the page.
class Zeilen {
 public:
  // Holds references to the engine state and to the 60-entry line table, so an instance must not
  // outlive either.
  Zeilen(engine::LohnZustand& z, engine::RechnerDaten& daten, bool eur) : z_(z), d_(daten.Druckzeilen), eur_(eur) {}

  std::string G(double betrag) const { return engine::Geldtext(z_, betrag); }
  std::string G(Currency betrag) const { return engine::Geldtext(z_, betrag); }
  // Label, amount and, in the euro page, the amount in euro.
  void setzen(std::size_t i, const std::string& label, const std::string& betrag) {
    // Overwrites line i completely; whatever the line held before is lost.
    d_[i] = Spalte32Links(label) + " " + Spalte12(betrag);
    // The euro column is converted from the amount text already formatted, not from the number.
    if (eur_) d_[i] += Spalte14(Euro(betrag));
  }
  std::string Euro(const std::string& betrag) const { return rules::DMTextInEuro(betrag, engine::Anzeige(z_)); }
  std::string& operator[](std::size_t i) { return d_[i]; }

 private:
  engine::LohnZustand& z_;
  std::array<std::string, 60>& d_;
  bool eur_;
};

// The year code plus 1900 is the calendar year, so codes below 102 are the years before 2002; only
// those get the euro column.
bool EuroSeite(const engine::LohnFall& f, int euroSpalte) { return euroSpalte != 0 && f.Jahrescode < 102; }

// The capital-forming share's note after the gross.
std::string VWLNotiz(const engine::LohnFall& f, const std::string& anteil) {
  // A non-zero choice means the share is paid on top of the gross; zero means the gross already
  // contains it.
  if (f.VWLEnthaltenWahl != 0) return " + " + anteil + " (vwL-AG)";
  return " (incl. " + anteil + " vwL-AG)";
}

std::string F1(double x) { return vb::Format(x, "#0.0"); }
std::string F2(double x) { return vb::Format(x, "#0.00"); }

void Kopfzeilen(BlattRahmen& r, Blattausgabe ausgabe) {
  engine::LohnFormular& form = r.form;
  engine::LohnZustand& z = form.zustand();
  const engine::LohnFall& f = z.fall;
  const engine::LohnLaufwerte& l = z.lauf;
  const rules::JahresParameter& par = z.parameter;
  auto& d = r.daten.Druckzeilen;
  const int j = f.Jahrescode;
  const auto ab = [&](int jahr, int monat) { return engine::AbMonat(f, jahr, monat); };
  const auto G = [&](double x) { return engine::Geldtext(z, x); };
  const auto W = [&](double x) { return engine::GeldtextGanz(z, x); };
  const std::string klassenwahl =
      form.Steuerklassenwahl.caption().empty() ? std::string("Steuerklasse") : form.Steuerklassenwahl.caption();
  const std::string kinderwahl = form.Kinderfreibetraegewahl.caption().empty() ? std::string("Kinderfreibeträge")
                                                                               : form.Kinderfreibetraegewahl.caption();

  d[0] = kCrLf;
  // The constant rate is stored as a fraction, so multiplying by 100 gives the printed percent;
  // for example, 0.2 prints as 20.
  if (f.KonstanterSteuersatzModus != 0) {
    d[1] = "Berechnung erfolgt mit einem";
    d[2] = "konstanten Steuersatz von " + Spalte5(vb::SingleText(f.KonstanterSteuersatz * 100)) + "%";
  } else {
    // Only indexes 0 and 1 of VorPausch exist, so any other value throws error 340 before the
    // index is used.
    if (f.BesondereTabelle != 0 && f.BesondereTabelle != 1)
      throw BlattFehler(340, "Steuerelementfeld-Element " + std::to_string(f.BesondereTabelle) + " existiert nicht");
    d[1] = form.VorPausch[f.BesondereTabelle].caption() + " Tabelle";
    // From year code 110 onward, the table line also names the health insurance type, with the
    // private total contribution where it applies.
    if (j >= 110) {
      d[1] += f.PrivatVersichert == 1 ? ", private Krankenv., Gesamtbeitrag (Grunds.): " + G(f.PKVGesamtBeitrag)
                                      : std::string(", gesetzliche Krankenversicherung");
    }
    // For class 4 with a factor below 1, the factor follows the class with three decimals; the gap
    // is then 2 blanks instead of 10.
    if (f.AktSteuerklasse == 4 && f.FaktorKlasse4 < 1)
      d[2] = klassenwahl + ":" + Leerzeichen(2) + Spalte5(std::to_string(f.AktSteuerklasse)) + " / " +
             vb::Format(f.FaktorKlasse4, "0.000");
    else
      d[2] = klassenwahl + ":" + Leerzeichen(10) + Spalte5(std::to_string(f.AktSteuerklasse));
    d[2] += Leerzeichen(5) + kinderwahl + ":" + Leerzeichen(5) + Spalte5(vb::SingleText(f.KinderfreibetragZahl));
  }
  // Church tax is printed as due only for rates 8 and 9; every other value prints "nein".
  if (f.KirchensteuerHebesatz == 8 || f.KirchensteuerHebesatz == 9)
    d[3] = "Kirchensteuerpflicht:" + Leerzeichen(2) + Spalte5("ja") + Leerzeichen(5) + "Kirchensteuerhebesatz:" +
           Leerzeichen(3) + Spalte5(vb::SingleText(f.KirchensteuerHebesatz) + " %");
  else
    d[3] = Spalte32Links("Kirchensteuerpflicht:") + Spalte5("nein");
  if (f.KonstanterSteuersatzModus != 0) {
    d[4] = form.OhnSol.checked() ? "ohne Solidaritätszuschlag berechnet" : "";
    d[5].clear();
    d[6].clear();
  } else {
    // The caption holds a yearly allowance, so it is divided by 12 (1200 prints as 100 per month);
    // a caption that is no amount throws error 13.
    const double jahresfreibetrag = Betrag(form.SonstFreiBetrag.caption(), "SonstFreiBetrag");
    d[4] = "weiterer eingetragener Freibetrag:" + Leerzeichen(3) + Spalte12(W(jahresfreibetrag / 12)) + " (Monat)";
    d[5] = "Versorgungs-, Altersentlastungs-FB:" + Leerzeichen(2) + Spalte12(W(l.Altersentlastung)) + " (Monat)";
    // Twice the per-parent value gives the allowance shown for one child.
    d[6] = f.KinderfreibetragZahl > 0
               ? "Höhe eines Kinderfreibetrages:" + Leerzeichen(7) + Spalte12(W(2.0 * par.KinderfreibetragJeElternteil))
               : std::string();
  }
  // The health ceiling with cents in the years whose ceiling has them; the
  // screen page shows 2020 in whole units.
  const bool mitCent = j == 104 || j == 106 || j == 107 || j == 111 || j == 113 || j == 119 ||
                       (j == 120 && ausgabe == Blattausgabe::Druck);
  d[7] = "SV-Beitragsbemessungsgr.:  RV: " + W(par.BBGRente) + "  AV: " + W(par.BBGArbeitslos) +
         "  KV+PV: " + (mitCent ? G(par.BBGKranken) : W(par.BBGKranken));
  // The miners' scheme adds its extra rate to the pension rate; the sum is formed in float and
  // then widened.
  const double rv = f.KnappschaftVersichert != 0 ? static_cast<double>(par.RVSatz + par.KnappschaftZusatzSatz)
                                                 : static_cast<double>(par.RVSatz);
  std::string kv;
  // Before July 2005 the rate prints as stored. From then on, a zero rate prints as "0.0%"
  // followed by two blanks on paper and one in the preview. Up to code 114 a fixed 0.9 is added
  // (14.0 gives "14.9%"); after that, the case's additional rate is added.
  if (!ab(105, 7))
    kv = F1(f.KVSatz) + "%  ";
  else if (f.KVSatz == 0)
    kv = ausgabe == Blattausgabe::Druck ? "0.0%  " : "0.0% ";
  else if (j <= 114)
    kv = F1(static_cast<double>(f.KVSatz + 0.9f)) + "%  ";
  else
    kv = F1(static_cast<double>(f.KVSatz + f.KVZusatzSatz)) + "%  ";
  std::string pv;
  // Nothing about care insurance is shown when the year's rate is 0. Without the childless
  // surcharge the rate has two decimals from code 108 on. Up to code 122 the surcharge is added
  // into one figure; after that it follows as PVZuschlagText.
  if (par.PVSatz > 0) {
    pv = "PV: ";
    if (f.PVKinderlos == 0)
      pv += (j >= 108 ? F2(par.PVSatz) : F1(par.PVSatz)) + "%";
    else if (j <= 122)
      pv += F2(static_cast<double>(par.PVSatz + f.PVZuschlagAN)) + "%";
    else
      pv += vb::SingleText(par.PVSatz) + "%" + rules::PVZuschlagText(f.PVZuschlagAN, j, f.RechenMonat);
  }
  // A negative employee surcharge appends its text after all the rates.
  const std::string zuschlag = f.PVZuschlagAN < 0 ? rules::PVZuschlagText(f.PVZuschlagAN, j, f.RechenMonat) : "";
  d[8] = "SV-Beitragssätze (ges.):   RV: " + F1(rv) + "%  AV: " + F1(par.AVSatz) + "%  KV: " + kv + pv + zuschlag;
  d[9] = f.KnappschaftVersichert != 0 ? "Knappschaftliche Rentenversicherung" : "";
  if (f.EinmalzahlungMonat > 0 && f.EinmalzahlungVariante == 1) {
    d[10] = "St-pfl. bisher: " + G(f.SteuerbruttoBisher.toDouble()) + "  EZ bisher: " + G(f.EinmalzahlungenBisher) +
            " SV-Tage: " + std::to_string(f.SVTageBisher);
    d[11] = "SV-pfl. bisher: KV: " + G(f.SVBruttoBisherKV) + " RV: " + G(f.SVBruttoBisherRV) +
            " AV: " + G(f.SVBruttoBisherAV);
    d[12] = f.Maerzklausel != 0
                ? "Märzklausel mit vorjährigem KV-Beitragssatz von " + vb::SingleText(f.VorjahresKVSatz[0]) + "%" + kCrLf
                : std::string(kCrLf);
  } else {
    d[10].clear();
    d[11].clear();
    d[12] = kCrLf;
  }

  // Mini-jobs: what the employer pays flat in place of class, church tax and rates.
  if (l.Steuerbrutto.toDouble() <= static_cast<double>(par.GeringGrenze) && f.MinijobSchalter[1] != 0) {
    const char* minijob = "MiniJob (geringfügige Beschäftigung)";
    if (f.MinijobSteuerart == 0) {
      d[1].clear();
      d[2].clear();
      d[3].clear();
      if (!ab(103, 4)) {
        d[4] = minijob;
        d[5] = "steuerfrei";
      } else {
        // From April 2003, a social-insurance gross above the marginal limit is labelled as the
        // transition zone instead of as a mini-job.
        d[4] = l.SVPflichtBrutto.toDouble() <= static_cast<double>(par.GeringGrenze) ? minijob : "Gleitzone";
        d[5] = "Pauschalsteuer 2% (AG)";
      }
    } else if (f.MinijobSteuerart == 2) {
      d[1].clear();
      d[2].clear();
      d[3].clear();
      d[4] = minijob;
      d[5] = "Pauschalsteuer 20% (AG)";
    }
    const auto leer79 = [&] {
      d[7].clear();
      d[8].clear();
      d[9].clear();
    };
    switch (f.MinijobAbgabenart) {
      case 0:
        d[6] = ab(106, 7)   ? "pauschale Abgaben KV 13% RV 15% durch AG"
               : ab(103, 4) ? "pauschale Abgaben KV 11% RV 12% durch AG"
                            : "pauschale Abgaben KV 10% RV 12% durch AG";
        leer79();
        break;
      case 1:
        d[6] = ab(106, 7) ? "pauschale Abgaben RV 15% durch AG" : "pauschale Abgaben RV 12% durch AG";
        leer79();
        break;
      case 3: d[10] = "Geringverdiener (AG übernimmt 100% SV-Beiträge)"; break;
      case 4:
        d[6] = "SV-frei";
        leer79();
        break;
      case 5:
        d[6] = "pauschale Abgaben KV 5% RV 5% durch AG";
        leer79();
        break;
      default: break;
    }
  }
}

// Lines 43 to 46: the extra line and the three percentages.
void Prozentzeilen(BlattRahmen& r) {
  const engine::LohnZustand& z = r.form.zustand();
  auto& d = r.daten.Druckzeilen;
  d[43] = r.daten.DruckZusatzzeile + kCrLf;
  d[44] = Spalte32Links("Grenzsteuersatz:") + " " + Spalte12(std::to_string(z.ansicht.niftometer11) + " %");
  const std::string& quote = z.ergebnis.ErgebnisSteuerquote.Text;
  if (quote.empty()) throw BlattFehler(5, "Ungültiger Prozeduraufruf oder ungültiges Argument (Prozent)");
  // The panel text loses its last character before " %" is appended.
  d[45] = Spalte32Links("Lohnsteuer relativ:") + " " + Spalte12(utf8::dropRight(quote, 1) + " %");
  // Cutting to 23 characters drops the label's colon, and the colon is then added back.
  d[46] = Spalte32Links(utf8::left("Nach Abgaben verbleiben:", 23) + ":") + " " +
          Spalte12(std::to_string(Ganz(z.ansicht.niftometer22)) + " %") + kCrLf;
}

// Lines 47 to 52: the comment, a paragraph a line; the sixth line takes the
// rest, cut at 65 characters.
void Kommentarzeilen(BlattRahmen& r) {
  auto& d = r.daten.Druckzeilen;
  std::string text;
  for (char c : r.daten.Kommentartext) {
    // Each CR becomes the paragraph mark and each LF is dropped, so a CR LF pair yields exactly
    // one mark.
    if (c == '\r')
      text += kGeschuetzt;
    else if (c != '\n')
      text += c;
  }
  // A final mark ensures the last paragraph is terminated like the others.
  text += kGeschuetzt;
  for (std::size_t i = 47; i <= 53; ++i) d[i].clear();
  std::size_t n = 47;
  for (;;) {
    const std::size_t stelle = text.find(kGeschuetzt);
    d[n] = text.substr(0, stelle);
    text = stelle == std::string::npos ? std::string() : text.substr(stelle + kGeschuetzt.size());
    ++n;
    if (n == 52) {
      text = utf8::left(text, 65);
      break;
    }
    // At most one character left means nothing is left beyond the closing mark.
    if (utf8::length(text) <= 1) break;
  }
  d[n] = text + kCrLf;
}

void Fusszeilen(BlattRahmen& r) {
  const engine::EngineEinstellungen& e = r.einstellungen;
  auto& d = r.daten.Druckzeilen;
  if (e.FusszeileSchalter == "1") {
    d[53] = e.FusszeileText + " für Steuerjahr " + std::to_string(r.form.fall().Jahrescode + 1900) + r.DruckJahrZusatz +
            " gedruckt am " + r.Bezeichnung23;
    d[54].clear();
    for (std::size_t i = 0; i < 4; ++i) d[55 + i] = e.FusszeilenZeilen[i];
  } else {
    for (std::size_t i = 53; i <= 58; ++i) d[i].clear();
  }
}

// Extents 2 and 3: the comment moves to the top, old line 0 and the
// percentages drop out; extent 3 adds the personnel cost.
void Umfang(BlattRahmen& r) {
  engine::RechnerDaten& daten = r.daten;
  const int umfang = daten.DruckUmfang[0];
  if (umfang <= 1) return;
  auto& d = daten.Druckzeilen;
  auto& d2 = daten.Druckzeilen2;
  d2[0].clear();
  d2[1].clear();
  d2[2] = kCrLf;
  for (std::size_t i = 0; i < 6; ++i) d2[3 + i] = d[47 + i];
  d2[9] = kCrLf;
  for (std::size_t i = 1; i <= 43; ++i) d2[9 + i] = d[i];
  for (std::size_t i = 0; i <= 52; ++i) d[i] = d2[i];
  if (umfang == 3) {
    // Perszeilen reads the employer side, so it has to be computed for the current state first.
    engine::ArbeitgeberkostenBerechnen(r.form.zustand());
    Perszeilen(r.form, daten, r.einstellungen.DruckEuroSpalte);
    for (std::size_t i = 45; i <= 53; ++i) d[i].clear();
  }
}

}  // namespace

// Counts UTF-8 characters rather than bytes, so umlauts do not shift the column.
std::string Spalte5(std::string_view text) {
  const std::size_t n = utf8::length(text);
  return n >= 5 ? std::string(text) : std::string(5 - n, ' ') + std::string(text);
}

void ZeilenEuro(engine::LohnFormular& form, engine::RechnerDaten& daten, int euroSpalte) {
  engine::LohnZustand& z = form.zustand();
  engine::LohnFall& f = z.fall;
  engine::LohnLaufwerte& l = z.lauf;
  const engine::Rechenergebnis& e = z.ergebnis;
  const rules::JahresParameter& par = z.parameter;
  const bool eur = EuroSeite(f, euroSpalte);
  Zeilen d(z, daten, eur);

  // Preparation: the direct-insurance excess, the printed taxable gross and
  // the taxable part of a one-off payment.
  float ueberhang = 0;
  // The excess is the direct-insurance contribution above the first limit, never negative; for
  // example, 200 against a limit of 146 gives 54.
  if (f.DVSchalter[0] == 0 && f.DVBegrenzungAn == 1) ueberhang = std::max(0.0f, f.DVBeitrag - static_cast<float>(f.DVGrenze[0]));
  // Starts from the gross panel text. It subtracts the age relief and tax-free company pension,
  // and adds the capital-forming share only when that share comes on top of the gross, plus the
  // benefit in kind.
  float steuerbrutto = static_cast<float>(Betrag(e.ErgebnisBrutto.Text, "BruttoEinkommen")) - l.Altersentlastung +
                       static_cast<float>(f.VWLEnthaltenWahl) * f.VWLArbeitgeberAnteil + f.GeldwerterVorteil -
                       l.SteuerfreieBAVSumme;
  // Under the old rule, the flat-taxed direct insurance (when its switch is set) is removed and
  // the excess over the limit comes back.
  if (f.DVNeuesRecht == 0) steuerbrutto = steuerbrutto - static_cast<float>(f.DVSchalter[0]) * l.DVBeitragPauschal + ueberhang;
  // The entered yearly allowance is taken off as a twelfth.
  steuerbrutto -= f.EingetragenerFreibetrag / 12;
  std::string dvLabel = "Direktversicherung (§40b):";
  // When the flat-taxed amount stays within the limit under the old rule, the employee's flat tax
  // comes off instead. The product of the two factors decides whether it applies.
  if (l.DVBeitragPauschal > static_cast<float>(f.DVGrenze[0]) || f.DVNeuesRecht != 0) {
    if (f.DVNeuesRecht != 0) dvLabel = "Direktversicherung (§3.63):";
  } else {
    // Flat taxes the employee bears came off the taxable gross up to March 1999.
    steuerbrutto -= static_cast<float>(Betrag(e.ErgebnisPauschsteuerAN.Text, "PauschAnz")) *
                    static_cast<float>(f.DVSchalter[1] * f.PauschsteuerAbzugBis1999);
  }
  // The one-off payment's taxable part loses the direct-insurance contribution when that
  // contribution is over the limit and neither switched off nor capped.
  float einmalSteuer = f.EinmalzahlungMonat;
  if (l.DVBeitragPauschal > static_cast<float>(f.DVGrenze[0]) && f.DVSchalter[0] == 0 && f.DVBegrenzungAn == 0)
    einmalSteuer = f.EinmalzahlungMonat - f.DVBeitrag;

  const std::string regel(eur ? 59 : 45, '=');
  d[13] = eur ? "Einkommen und Abgaben (Angaben in Euro zur Information):" : "Einkommen und Abgaben:";
  d[14] = regel;
  d.setzen(15, "Monatseinkommen (Brutto):", d.G(f.BruttoMonat + static_cast<double>(f.EinmalzahlungMonat)));
  if (f.VWLArbeitgeberAnteil > 0) {
    if (eur) {
      // The DM figure is written raw with "DM", not through the money-text formatter.
      const std::string n = vb::SingleText(f.VWLArbeitgeberAnteil);
      d[15] += f.VWLEnthaltenWahl != 0 ? " + " + n + " DM (vwL-AG)" : " (incl. " + n + " DM vwL-AG)";
    } else {
      d[15] += VWLNotiz(f, d.G(f.VWLArbeitgeberAnteil));
    }
  }
  d.setzen(16, "davon Versorgungsbezüge:", d.G(f.Versorgungsbezuege));
  d.setzen(17, "davon Sonderzahlungen:  ", d.G(f.EinmalzahlungMonat));
  d.setzen(18, f.SteuerfreiName, d.G(l.SteuerfreieBAVSumme));
  d.setzen(19, "zusätzlich geldwerter Vorteil:", form.VorteilsGeld.caption());
  if (f.GeldwerterVorteil > 0) d[19] += " +";
  d.setzen(20, dvLabel, d.G(f.DVBeitrag));
  d.setzen(21, "Pauschalierte Steuern:", e.ErgebnisPauschsteuerAN.Text);
  d.setzen(22, "Steuerbrutto (Monat):", d.G(steuerbrutto));
  if (f.EinmalzahlungMonat > 0)
    d.setzen(23, "Steuerbrutto (Einmalzahlung):", d.G(einmalSteuer));
  else
    d[23].clear();
  d.setzen(24, "Lohnsteuer:", e.ErgebnisLohnsteuer.Text);
  d.setzen(25, form.Bezeichnung22.caption().empty() ? std::string("Solidaritätszuschlag:") : form.Bezeichnung22.caption(),
           e.ErgebnisSoli.Text);
  d.setzen(26, "Kirchensteuer:", e.ErgebnisKirchensteuer.Text);

  const double svBrutto = l.SVPflichtBrutto.toDouble();
  d.setzen(27, "SV-Brutto (Monat):", d.G(l.SVPflichtBrutto));
  if (!eur) {
    // The plain page refreshes the limit and stores it in the run values, because the note below
    // compares against it.
    l.Gleitzonengrenze = engine::GleitzonengrenzeBestimmen(f.Jahrescode, f.RechenMonat, f.GleitzoneAltAktiv);
    const double grenze = static_cast<double>(l.Gleitzonengrenze);
    const std::string ohne = d[27];
    // The note needs a gross above the marginal limit and at most the transition limit, the zone
    // switched on, and a month from April 2003. From October 2022, a gross strictly below the
    // limit shows the employee-specific base instead.
    if (static_cast<double>(par.GeringGrenze) < svBrutto && svBrutto <= grenze && f.GleitzoneAnwenden == -1 &&
        engine::AbMonat(f, 103, 4)) {
      d[27] = ohne + " Gleitz. für AN: " + d.G(l.GleitzoneBemessung);
      if (svBrutto < grenze && engine::AbMonat(f, 122, 10))
        d[27] = ohne + " Gleitz. für AN: " + d.G(l.GleitzoneBemessungAN);
    }
  }
  if (f.EinmalzahlungMonat > 0) {
    const std::string kv = d.G(l.EinmalSVPflichtKV);
    const std::string rv = d.G(l.EinmalSVPflichtRV);
    d[28] = Spalte32Links("SV-Brutto (Einmalzlg.) KV/RV:") + " " + Spalte12(kv) + " / " + rv;
    if (eur) d[28] += " " + d.Euro(kv) + " / " + d.Euro(rv);
  } else {
    d[28].clear();
  }

  if (svBrutto <= static_cast<double>(par.BBGKranken) && f.ImmerIndividuell == 0) {
    d.setzen(29, "Krankenv.:", e.ErgebnisKVAN.Text);
    d.setzen(32, "Pflegev.:", e.ErgebnisPVAN.Text);
    d[33].clear();
  } else {
    engine::PKVZuschussAktualisieren(z);
    // With a one-off payment the plain page shows the shares of the employer side.
    const bool ausAnteilen = !eur && l.EinmalUebersicht[3] != 0;
    const float kv = ausAnteilen ? l.AGAnteilKV + l.ANAnteilKV : f.FreiKVBeitrag;
    const float pv = ausAnteilen ? l.AGAnteilPV + l.ANAnteilPV : f.PrivatPVBeitrag;
    const float erstattung = ausAnteilen ? l.AGAnteilKV + l.AGAnteilPV : f.ErstattungKranken + f.ErstattungPflege;
    d.setzen(29, "Krankenversicherung freiwillig:", d.G(kv));
    d.setzen(32, "Pflegeversicherung freiwillig:", d.G(pv));
    d.setzen(33, "Arbeitgebererstattung:", d.G(erstattung));
    d[33] += " +";
  }
  d.setzen(30, "Rentenversicherung:", e.ErgebnisRVAN.Text);
  // The top-up marker needs the first mini-job switch at -1 together with either the mini-job or
  // the transition zone.
  if (f.MinijobSchalter[0] == -1 && (f.MinijobSchalter[1] != 0 || f.GleitzoneAnwenden == -1))
    d[30] += "  mit AN-Aufstockungsbeitrag";
  d.setzen(31, "Arbeitslosenversicherung:", e.ErgebnisAVAN.Text);
  d.setzen(34, "Kammerbeitrag:", d.G(l.KammerbeitragBetrag));
  d.setzen(35, "Vermögensw. Leistungen:", z.ansicht.VermLeistu);
  const std::array<const std::string*, 3> namen = {&f.AbzugName1, &f.AbzugName2, &f.AbzugName3};
  for (std::size_t i = 0; i < 3; ++i) {
    const float wert = f.NettoBeAbzug[i];
    // The amount prints without its sign; a positive deduction is marked " +" as an addition to
    // the payout.
    d.setzen(36 + i, *namen[i], d.G(std::fabs(wert)));
    // On company-pension route 2, the plain page appends the employer's working-time-account share
    // to the second deduction line.
    if (i == 1 && !eur && f.BAVWeg == 2) d[37] += " + " + d.G(l.LAZArbeitgeberSV);
    if (wert > 0) d[36 + i] += " +";
  }
  d.setzen(39, "Abzug für geldwerten Vorteil:", form.VorteilsGeld.caption());
  d[40] = d[14];
  d.setzen(41, "Auszahlung", e.ErgebnisNetto.Text);
  d[42] = regel;
}

void Perszeilen(engine::LohnFormular& form, engine::RechnerDaten& daten, int euroSpalte) {
  engine::LohnZustand& z = form.zustand();
  const engine::LohnFall& f = z.fall;
  const engine::LohnLaufwerte& l = z.lauf;
  const bool eur = EuroSeite(f, euroSpalte);
  Zeilen d(z, daten, eur);
  d[22] = eur ? "Übersicht zu den Personalkosten (Angaben in Euro zur Information):" : "Übersicht zu den Personalkosten:";
  d.setzen(24, "gezahltes Brutto:", d.G(f.BruttoMonat + static_cast<double>(f.EinmalzahlungMonat)));
  if (f.VWLArbeitgeberAnteil > 0) d[24] += VWLNotiz(f, d.G(f.VWLArbeitgeberAnteil));
  d[30] = "dadurch entstehen folgende Lohnnebenkosten:";
  // The euro page always adds the working-time-account share; the plain page
  // shows it, and counts it, only on that route.
  const bool mitLAZ = eur || f.BAVWeg == 2;
  const double laz = mitLAZ ? l.LAZArbeitgeberSV : 0.0;
  const double pauschal = static_cast<double>(l.AGPauschalsteuer) + static_cast<double>(l.AGPauschalsteuerEinmal);
  d.setzen(31, f.BAVWeg == 2 ? "PauschalSt. + LAZ-K:" : "Pauschalsteuer:", d.G(pauschal + laz));
  d.setzen(32, "AG-Anteil KV:", d.G(l.AGAnteilKV));
  d.setzen(33, "AG-Anteil RV:", d.G(l.AGAnteilRV));
  d.setzen(34, "AG-Anteil AV:", d.G(l.AGAnteilAV));
  d.setzen(35, "AG-Anteil PV:", d.G(l.AGAnteilPV));
  // The euro page shows the levies of the month only.
  const double einmal = eur ? 0.0 : 1.0;
  const double u1 = l.UmlageU1Betrag + einmal * l.UmlageU1Einmal;
  const double u2 = l.UmlageU2Betrag + einmal * l.UmlageU2Einmal;
  const double bg = l.BGBetrag + einmal * l.BGEinmal;
  const double insolvenz = l.InsolvenzUmlageBetrag + einmal * l.InsolvenzUmlageEinmal;
  d.setzen(36, "Umlage 1:", d.G(u1));
  d.setzen(37, "Umlage 2:", d.G(u2));
  d.setzen(38, "Berufsgenossenschaft:", d.G(bg));
  d.setzen(39, "Insolvenzgeldumlage:", d.G(insolvenz));
  d[40] = d[23];
  d.setzen(41, "Lohnnebenkosten:",
           d.G(pauschal + laz + static_cast<double>(l.AGAnteilSumme) + u1 + u2 + bg + insolvenz));
  d[42] = d[23];
  d.setzen(43, "Personalkosten:", z.ergebnis.ErgebnisPersonalkosten.Text);
  d[44] = d[23];
}

std::optional<MessageRequest> MassstabsteuerHinweis(const engine::LohnFall& f) {
  // The note is due only from year code 96 on, for classes below 5, with child allowances in the
  // wage tax, at least one child allowance and warnings not switched off (-1).
  if (!(f.Jahrescode > 95 && f.AktSteuerklasse < 5 && f.KinderfreibetraegeInLohnsteuer == 1 &&
        f.KinderfreibetragZahl > 0 && f.OhneWarnungen != -1))
    return std::nullopt;
  return MessageRequest{"Die Lohnsteuer wird gerade unter Berücksichtigung der Kinderfreibeträge berechnet.\n"
                        "Das Ergebnis ist die Maßstabsteuer für den Solizuschlag und die Kirchensteuer und soll\n"
                        "Ihnen deren Berechnung nachvollziehbar darstellen.\n",
                        "Bitte beachten!", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok};
}

// The print, or the preview, assembled from the steps in order; the result's failure list is empty
// when every step succeeded.
Blattsatz BerechnungsblattSetzen(BlattRahmen& r, Blattausgabe ausgabe, printouts::Schriftmesser& messer, double breite,
                                 double hoehe) {
  Blattsatz satz;
  satz.seite.breite = breite;
  satz.seite.hoehe = hoehe;
  Modellflaeche p(satz.seite, messer);
  auto& d = r.daten.Druckzeilen;
  const bool druck = ausgabe == Blattausgabe::Druck;
  const double links = r.einstellungen.RandLinks;
  const double oben = r.einstellungen.RandOben;
  // A print ends at its first failure; the preview leaves the step out.
  const auto schritt = [&](const auto& tun) {
    // Once a print has failed, each later step is skipped; the preview keeps going.
    if (druck && !satz.fehler.empty()) return;
    try {
      tun();
    } catch (const BlattFehler& fehler) {
      satz.fehler.push_back(fehler);
    } catch (const std::exception& fehler) {
      // Any other exception is recorded as error 5 with its message.
      satz.fehler.emplace_back(5, fehler.what());
    }
  };

  for (std::size_t i = 0; i <= 51; ++i) d[i].clear();
  if (druck) {
    // The opening output starts the page.
    p.setSchrift(Schrift{"Arial", 4, true, false});
    p.setCurrentX(links);
    p.setCurrentY(oben);
    p.Print("");
  }
  schritt([&] {
    p.setSchrift(Schrift{"Arial", 12, true, false});
    p.setCurrentY(oben);
    ZeilenweiseDrucken(p, links, r.daten.Briefkopf1);
    ZeilenweiseDrucken(p, links, r.daten.Briefkopf2);
  });
  schritt([&] {
    p.setSchrift(Schrift{"Arial", 6, false, false});
    p.setCurrentY(druck ? 260 : 275);
    Fusszeilen(r);
    // The footer is laid out before the body, from its own fixed height.
    for (std::size_t i = 53; i <= 58; ++i) ZeilenweiseDrucken(p, links, d[i]);
  });
  // The body font size comes from the settings, and the first style option makes it bold.
  schritt([&] { p.setSchrift(Schrift{"Courier New", static_cast<double>(r.einstellungen.DruckSchriftgroesse), r.Stil, false}); });
  schritt([&] { Kopfzeilen(r, ausgabe); });
  schritt([&] { ZeilenEuro(r.form, r.daten, r.einstellungen.DruckEuroSpalte); });
  schritt([&] { Prozentzeilen(r); });
  schritt([&] { Kommentarzeilen(r); });
  schritt([&] { Umfang(r); });
  // A failed print returns before any body line is laid out.
  if (druck && !satz.fehler.empty()) return satz;
  p.setCurrentY(oben + 10);
  // Each line is its own step, so a failing line in the preview costs only that line.
  for (std::size_t i = 0; i <= 53; ++i) schritt([&] { ZeilenweiseDrucken(p, links, d[i]); });
  return satz;
}

MessageRequest BlattDruckProblem(long nummer, std::string_view beschreibung) {
  // Composes the printer-problem message from the error number and its description, followed by
  // the possible causes.
  std::string text = "Druck kann nicht korrekt ausgeführt werden, Fehlernummer: " + std::to_string(nummer) + "\n";
  text += std::string(beschreibung) + ",\n";
  text += "weil eine Schriftart (Courier New, Arial) nicht installiert oder defekt ist,\n";
  text += "weil Drucken auf einen Netzwerkdrucker nicht möglich ist,\n";
  text += "weil Drucken auf einen Drucker am USB-Port nicht möglich ist\n";
  text += "oder wegen anderer Probleme!\n\n";
  text += "Eventuell können Sie das Problem dadurch lösen, dass Sie den\n";
  text += "Druckertreiber aktualisieren (Homepage des Herstellers)!\n\n";
  text += "Druck wird möglicherweise abgebrochen oder ist defekt!";
  return {text, "Druckerproblem", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok};
}

MessageRequest VorschauProblem() {
  return {"Bei der Erstellung der Ansicht ist ein Fehler aufgetreten.\n"
          "Sind die Schriften Arial und Courier New korrekt installiert?\n"
          "Möglicherweise ist die Anzeige nicht korrekt!",
          "", MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok};
}

}  // namespace mv::rechner
