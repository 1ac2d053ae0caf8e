/*
 * Builds the effects window's two printed reports as page models. AuswirkungBerichtSammeln copies
 * the window's labels, the case, the settings and the outside sources into one
 * AuswirkungBerichtDaten; each layout then reads only that struct. StandardberichtSetzen and
 * LangberichtSetzen move one print position down a Modellflaeche: Zeile sets the x position and
 * prints a line, and TextblockDrucken word-wraps blocks at the whole-millimetre top that Ganz
 * gives. Both layouts then hand the closing part to printouts::SchlussteilSetzen with a callback
 * that draws it at the place it receives. AuswirkungBerichtSetzen picks one of the two layouts.
 */
#include "effects/auswirkung_bericht.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <cstdio>
#include <utility>

#include "platform/number_text.h"
#include "platform/textblock.h"
#include "printouts/fallzeilen.h"
#include "printouts/logo_feld.h"
#include "printouts/modellflaeche.h"
#include "printouts/seitenschluss.h"
#include "rules/geldtext.h"
#include "rules/regelstand.h"
#include "rules/tarif.h"

namespace mv::effects {

namespace {

using printouts::Modellflaeche;
using printouts::Schrift;
using printouts::Seite;

// Written at the end of standard paragraphs 1 to 3 so that each one ends with a line break inside
// its text block.
constexpr const char* kZeilenumbruch = "\r\n";
// Left margin in mm for captions, text blocks and the start of each rule; rules end at kRegelEnde.
constexpr double kLinks = 20;
constexpr int kWertboxLinks = 50;
constexpr double kRegelEnde = 180;
constexpr int kRegelPunkte = 4;
// Fixed tops in mm of the small print (standard and long report) and of the signature block, used
// unless the body already reaches lower.
constexpr int kStandardKleindruckOben = 195;
constexpr double kUnterschriftOben = 253;
constexpr int kLangKleindruckOben = 205;
// Used when the setting for the small-print size is zero or negative.
constexpr int kKleinSchriftVorgabe = 8;

// The top of a block: the print position to whole millimetres, halves to even.
int Ganz(double y) { return vb::CLng(y); }

// Both overloads format through the calculation year's currency display in d.waehrung, so the same
// amount may print differently depending on the year.
std::string Geld(const AuswirkungBerichtDaten& d, Currency betrag) {
  return rules::BetragMitWaehrung(betrag, d.waehrung);
}
std::string Geld(const AuswirkungBerichtDaten& d, double betrag) {
  return rules::BetragMitWaehrung(betrag, d.waehrung);
}

// Turns a daily amount into the monthly amount the reports show; for example, 45.50 a day gives
// 1365.00.
Currency Dreissigfach(Currency tagesbetrag) { return tagesbetrag * std::int64_t{30}; }

// Revision is zero-padded to three digits: major 4, minor 2, revision 7 gives "4.2.007".
std::string Versionstext(const printouts::Programmversion& v) {
  char revision[16];
  std::snprintf(revision, sizeof revision, "%03d", v.revision);
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + revision;
}

Schrift Arial(double punkt, bool fett = false) { return Schrift{"Arial", punkt, fett, false}; }

// A stored size of 0 or below falls back to kKleinSchriftVorgabe, so a zero setting still prints
// readable small print.
int KleinGroesse(const AuswirkungBerichtDaten& d) {
  return d.KleinSchriftgrad > 0 ? d.KleinSchriftgrad : kKleinSchriftVorgabe;
}

// The x position is set before every print because a printed line returns the position to the left
// edge.
void Zeile(Modellflaeche& f, const std::string& text, double x = kLinks) {
  f.setCurrentX(x);
  f.Print(text);
}

// The logo; `unten` is where the first text under it begins: a logo that
// would reach it is drawn smaller, right edge and top kept, so that it ends
// there instead of covering that text.
void LogoSetzen(Modellflaeche& f, const AuswirkungBerichtDaten& d, double oben,
                double unten = std::numeric_limits<double>::infinity()) {
  // All three are needed: logo 1 configured, logo printing set to 1, and a picture present;
  // AuswirkungBerichtSammeln empties LogoBild when the aspect ratio is not positive.
  if (d.Logo1Pfad.empty() || d.Logodruck != 1 || d.LogoBild.empty()) return;
  printouts::Bild b = printouts::LogoFeld(d.LogoBild, d.Logomax, d.LogoSeitenverhaeltnis, oben);
  // With the default infinite `unten` the logo is never shrunk, which is the standard report's
  // case. The check on hoehe avoids dividing by zero.
  if (b.y + b.hoehe > unten && b.hoehe > 0) {
    // Example: top 8, height 40, limit 30 gives factor 22/40 = 0.55, so the height becomes 22 and
    // the width is scaled the same. A limit above the top clamps to factor 0.
    const double faktor = std::max(0.0, unten - b.y) / b.hoehe;
    b.hoehe *= faktor;
    b.breite *= faktor;
    // Recomputed after scaling so the smaller picture still ends at the logo's right margin.
    b.x = printouts::kLogoRechterRand - b.breite;
  }
  f.PaintPicture(b.quelle, b.x, b.y, b.breite, b.hoehe);
}

// The long report's page primitives on one page model.
class LangerSatz {
 public:
  LangerSatz(Seite& seite, printouts::Schriftmesser& messer) : f(seite, messer) {}

  Modellflaeche f;

  // Moves the print position down without printing, for the small gaps between sections.
  void runter(double mm) { f.setCurrentY(f.CurrentY() + mm); }

  void regel() {
    // The rule is drawn 2 mm below the print position and does not move it, so the caller adds
    // space after it with runter.
    const double y = f.CurrentY() + 2;
    f.Line(kLinks, y, kRegelEnde, y, kRegelPunkte);
  }

  void ueberschrift(const std::string& text) {
    f.setSchrift(Arial(10, true));
    Zeile(f, text);
  }

  void absatz(const std::string& text) {
    // Wraps from the left margin and uses the same negative right-edge argument as wert, here
    // ending 30 mm before the right edge.
    TextblockDrucken(f, text, static_cast<int>(kLinks), Ganz(f.CurrentY()), -30, 0, 0, 0);
  }

  // A value ending `abstandRechts` mm before the right edge, on the row at y.
  void wert(const std::string& text, double y, int abstandRechts) {
    TextblockDrucken(f, text, kWertboxLinks, Ganz(y), -abstandRechts, 0, 0, static_cast<int>(Ausrichtung::Rechts));
  }

  // Caption at x and its value, one row of a column.
  void spaltenzeile(const std::string& beschriftung, double x, const std::string& text, int abstandRechts) {
    // The row is captured before Zeile moves the position down, so the value lands on the
    // caption's row.
    const double y = f.CurrentY();
    Zeile(f, beschriftung, x);
    wert(text, y, abstandRechts);
  }

  // Two captions on one line, the right value first, then the left one; the
  // next item follows below the left value.
  void zweiSpalten(const std::string& links, double x2, const std::string& rechts, const std::string& rechtsWert,
                   int rechtsAbstand, const std::string& linksWert, int linksAbstand) {
    const double y = f.CurrentY();
    Zeile(f, links);
    // Resets to the row so that the right caption shares the line the left one was printed on.
    f.setCurrentY(y);
    Zeile(f, rechts, x2);
    wert(rechtsWert, y, rechtsAbstand);
    // Printed last so that the position it leaves decides where the next row starts.
    wert(linksWert, y, linksAbstand);
  }
};

std::string LangerSteuerklassenText(const AuswirkungBerichtDaten& d) {
  return printouts::SteuerklassenText(d.SteuerklasseEingabe, d.Kinderfreibetraege, d.StFaktor);
}

std::string Kopfdatum(const AuswirkungBerichtDaten& d) {
  // An empty consultation date falls back to today; both the long report's header and its footer
  // use this.
  return d.Beratungsdatum.empty() ? d.Heute : d.Beratungsdatum;
}

}  // namespace

// Only copies; nothing is computed except the status-independent choices below. It must run while
// the window is loaded, since the reports read nothing else afterwards.
AuswirkungBerichtDaten AuswirkungBerichtSammeln(const Ausgleich& a, const AuswirkungBerichtQuellen& q) {
  const fall::GemeinsamerZustand& z = a.zustand();
  const fall::FallZustand& f = z.fall;
  const fall::Einstellungen& e = z.einstellungen;
  AuswirkungBerichtDaten d;
  d.Ueberschrift = e.Ueberschrift;
  d.ProduktName = z.programm.ProduktName;
  d.AGFirma = f.AGFirma;
  d.Beratungsdatum = f.Beratungsdatum;
  d.Heute = q.Heute;
  d.ErgebnisKundenName = q.ErgebnisKundenName;
  d.AusgleichKundenName = a.KundenName;
  d.AnredeText = f.AnredeText;
  d.ANVorname = f.ANVorname;
  d.ANName = f.ANName;
  d.KundeGeburtsdatum = f.KundeGeburtsdatum;
  d.ANPersNr = f.ANPersNr;
  d.Kirchensteuerpflicht = f.Kirchensteuerpflicht;
  d.KirchensteuerHebesatz = f.KirchensteuerHebesatz;
  d.Bundland = a.Bundland;
  d.StatusIndex = q.StatusIndex;
  d.StatusText = q.StatusText;
  // First element of the input year-month pair: the calculation year minus 1900, as the titles and
  // the GKV check expect.
  d.EingabeJahr = f.EingabeJahrMonat[0];
  d.AbrechnungsMonatName = f.AbrechnungsMonatName;
  d.KVAllgSatz = f.KVAllgSatz;
  d.KVZusatzbeitrag = f.KVZusatzbeitrag;
  d.PKVPVGesamt = f.PKVPVGesamt;
  d.PKVPrivat = f.PKVPrivat;
  d.StKlasse = a.StKlasse;
  d.SteuerklasseEingabe = f.SteuerklasseEingabe;
  d.Kinderfreibetraege = f.Kinderfreibetraege;
  d.StFaktor = f.StFaktor;
  d.StFreibetragMonat = f.StFreibetragMonat;
  d.MonatStaff = a.MonatStaff;

  d.Logo1Pfad = e.Logo1Pfad;
  d.Logodruck = e.Logodruck;
  d.Logomax = e.Logomax;
  d.LogoSeitenverhaeltnis = q.LogoSeitenverhaeltnis;
  // A picture without a positive aspect ratio is treated as no picture, which LogoSetzen then
  // skips.
  d.LogoBild = q.LogoSeitenverhaeltnis > 0 ? q.LogoBild : std::string();

  d.AllesEffektTxt = a.AllesEffektTxt;
  // Index into the window's list of pension ages; an index outside the list gives an empty text
  // instead of failing.
  d.RenteMitCmb = a.RenteMitCmb >= 0 && a.RenteMitCmb < static_cast<int>(Ausgleich::RenteMitCmbListe().size())
                      ? Ausgleich::RenteMitCmbListe()[static_cast<std::size_t>(a.RenteMitCmb)]
                      : std::string();
  d.BAVgesTxt = a.BAVgesTxt;
  d.EinzahlungenTxt = a.EinzahlungenTxt;
  d.KapitalPro = a.KapitalPro;
  d.KapitalTxt = a.KapitalTxt;
  d.BAVRenteTxt = a.BAVRenteTxt;
  d.KapitZinsTxt = a.KapitZinsTxt;
  d.GesetzJahre = a.GesetzJahre;
  d.LaufzeitTxt = a.LaufzeitTxt;
  d.RentLueckTxt = a.RentLueckTxt;
  d.MehrRenteTxt = a.MehrRenteTxt;
  d.sevText2 = a.sevText2;
  d.sevText4 = a.sevText4;
  d.sevText6 = a.sevText6;
  d.werte = a.werte();

  d.ALVAktiv = q.ALVAktiv;
  d.KTGAktiv = q.KTGAktiv;
  d.ALVLeistung = q.ALVLeistung;
  d.KTGLeistung = q.KTGLeistung;

  // The company-pension figures come from the window's pension block and header, not from its text
  // boxes, because the long report formats them itself.
  d.BAVRente = a.rentenblock().rente.BAVRente;
  d.BAVKapital = a.rentenblock().BAVKapital;
  d.Rentenluecke = a.rentenblock().Rentenluecke;
  d.BAVANBetrag = a.kopf().BAVANBetrag;
  d.BAVAGBetrag = a.kopf().BAVAGBetrag;

  d.KleinSchriftgrad = e.KleinSchriftgrad;
  d.VersAusglText = e.VersAusglText;
  d.EditionsFirma = z.programm.EditionsFirma;
  d.Firmenangabe = e.Firmenangabe;
  d.FensterDateiText = z.programm.FensterDateiText;
  d.Fussabstand = e.Fussabstand;
  d.version = printouts::DieseVersion();
  // The display is fixed to the rules' year code, so every Geld call in both reports uses that
  // year's currency text.
  d.waehrung = rules::Waehrungsanzeige{z.regeln.Jahrescode, z.regeln.EURStattZeichen};
  return d;
}

// ---- The standard report ----

std::array<std::string, 7> StandardFallzeilen(const AuswirkungBerichtDaten& d) {
  // Line A is the person, lines B to F the case lines from printouts, and line G stays empty.
  std::array<std::string, 7> z;
  // Without the results window's label the effects window's own names the
  // same person, without the birth date.
  z[0] = d.ErgebnisKundenName
             ? printouts::Personenzeile(*d.ErgebnisKundenName, d.KundeGeburtsdatum, d.ANPersNr)
             : printouts::Personenzeile(d.AusgleichKundenName, "", "");
  const std::array<std::string, 5> fall = printouts::FallzeilenNachDerPerson(d);
  // Copied to positions 1 to 5 of the result.
  std::copy(fall.begin(), fall.end(), z.begin() + 1);
  z[6] = "";
  return z;
}

std::array<std::string, 4> StandardAbsaetze(const AuswirkungBerichtDaten& d) {
  const SVAuswirkungsWerte& w = d.werte;
  std::array<std::string, 4> a;
  // Paragraphs 1 to 3 end with kZeilenumbruch; paragraph 4 ends with a space.
  a[0] = "Das sozialversicherungspflichtige Entgelt wird pro Monat um " + d.AllesEffektTxt +
         " durch die Bausteine, die BAV-Zahlungen usw. verändert. "
         "Dadurch werden gesetzliche Rentenanwartschaften sowie Ansprüche auf Arbeitslosengeld und Krankengeld "
         "verändert. "
         "Während sich die Höhe der zu erwartenden gesetzlichen Rente verringert, kann diese Rentenlücke jedoch "
         "durch Zahlungen in die betriebliche Altersversorgung mehr als ausgeglichen werden." +
         kZeilenumbruch;
  a[1] = "Sie zahlen bis zum Beginn der gewünschten BAV-Rente mit " + d.RenteMitCmb +
         " Jahren einen monatlichen Anlagebetrag von " + d.BAVgesTxt + " ein. Diese Einzahlungen in Höhe " +
         "von insgesamt " + d.EinzahlungenTxt + " sammeln sich bei einer Verzinsung von " + d.KapitalPro +
         " zu einem Kapital von " + d.KapitalTxt +
         " bis zum Rentenbeginn an. Aus diesem Kapital fließt Ihnen eine zeitlich " +
         "nicht befristete monatliche Leibrente in Höhe von " + d.BAVRenteTxt + " zu (Zins für die Rentenzahlung " +
         d.KapitZinsTxt + "). " + "Gleichzeitig mindert sich jedoch Ihr Anspruch aus der gesetzlichen Rente in den nächsten " +
         d.GesetzJahre + " Jahren bis zur gesetzlichen Rente mit 67 um " + d.RentLueckTxt +
         " pro Monat. Sie haben demzufolge durch die BAV-Rente ein Rentenplus pro Monat von " + d.MehrRenteTxt + "!" +
         kZeilenumbruch;
  // The monthly amounts are recomputed from daily values, while the differences sevText2 and
  // sevText4 are the window's texts as shown.
  a[2] = "Bei Arbeitslosigkeit erhalten Sie pro Monat als Arbeitslosengeld I statt " +
         Geld(d, Dreissigfach(w.ALGZahlTagVorher)) + " nur noch " + Geld(d, Dreissigfach(w.ALGZahlTagNachher)) +
         " und somit " + d.sevText2 + " weniger. " + "Pro Jahr wären dies dann " + d.sevText4 + " weniger." +
         kZeilenumbruch;
  a[3] = "Bei Krankheit gilt für 6 Wochen Lohnfortzahlung durch den Arbeitgeber. Sollten Sie länger als 6 Wochen "
         "arbeitsunfähig sein, dann erhalten Sie von Ihrer gesetzlichen Krankenversicherung Krankengeld. "
         "Die Höhe dieses Krankengeldes verringert sich von " +
         Geld(d, Dreissigfach(w.KGZahlTagVorher)) + " auf nunmehr " + Geld(d, Dreissigfach(w.KGZahlTagNachher)) +
         " pro Monat. Ihr Krankengeldanspruch verändert sich demnach pro Monat um " + d.sevText6 + ". ";
  return a;
}

std::array<std::string, 5> Unterschriftsblock() {
  // The employer's line is indented by 106 spaces so that it stands under the right half of the
  // employee's line in the same font.
  const std::string linie(52, '_');
  const std::string einzug(106, ' ');
  return {"", linie, "Arbeitnehmer, Ort, Datum", einzug + linie, einzug + "Arbeitgeber, Ort, Datum"};
}

std::string StandardFusszeile(const AuswirkungBerichtDaten& d) {
  return d.Heute + "     Version " + Versionstext(d.version) + "    " + d.Firmenangabe;
}

std::vector<Seite> StandardberichtSetzen(const AuswirkungBerichtDaten& d, printouts::Schriftmesser& messer,
                                         double breite, double hoehe) {
  // The case lines are composed before the job begins.
  const std::array<std::string, 7> fallzeilen = StandardFallzeilen(d);
  const std::array<std::string, 4> absaetze = StandardAbsaetze(d);
  // Starts with one sheet; SchlussteilSetzen may add the second one.
  std::vector<Seite> seiten(1);
  seiten[0].breite = breite;
  seiten[0].hoehe = hoehe;
  Modellflaeche f(seiten[0], messer);

  // The empty line that opens the job.
  f.setSchrift(Arial(4));
  // This 4-point empty line is printed at y 30 before the heading is placed; the position is then
  // set back to 10.
  f.setCurrentY(30);
  Zeile(f, "");

  f.setSchrift(Arial(10, true));
  f.setCurrentY(10);
  Zeile(f, d.Ueberschrift.empty() ? d.ProduktName : d.Ueberschrift);
  f.setSchrift(Arial(10));
  // Reset to 10 so that "Seite 1/1" shares the heading's row at x 170; the firm name then follows
  // one line below.
  f.setCurrentY(10);
  Zeile(f, "Seite 1/1", 170);
  f.setSchrift(Arial(10, true));
  Zeile(f, d.AGFirma);
  Zeile(f, "");

  f.setSchrift(Arial(10));
  for (const std::string& zeile : fallzeilen) Zeile(f, zeile);

  f.setSchrift(Arial(10, true));
  Zeile(f, kAusgleichTitel);
  Zeile(f, "");

  // Drawn with top 20 and no lower limit, so on this report the logo is never shrunk.
  LogoSetzen(f, d, 20);

  const char* ueberschriften[] = {kAusgleichBAVTitel, kAusgleichALGTitel, kAusgleichKGTitel};
  // Paragraph 1 has no heading; paragraph i > 0 takes heading i - 1, so i = 2 gets
  // kAusgleichALGTitel.
  for (std::size_t i = 0; i < absaetze.size(); ++i) {
    if (i > 0) {
      f.setSchrift(Arial(10, true));
      Zeile(f, ueberschriften[i - 1]);
    }
    f.setSchrift(Arial(9));
    TextblockDrucken(f, absaetze[i], static_cast<int>(kLinks), Ganz(f.CurrentY()), -20, 0, 0, 0);
  }

  // Small print from 195 mm and the signature block from 253 mm, each
  // pushed below what stands above it when that reaches its place.
  printouts::SchlussteilSetzen(seiten, messer, f.CurrentY(), kStandardKleindruckOben,
                               [&d](Modellflaeche& s, int oben) {
                                 s.setSchrift(Arial(KleinGroesse(d)));
                                 TextblockDrucken(s, d.VersAusglText, static_cast<int>(kLinks), oben, -20, 0, 0, 0);
                                 // The signature block starts at kUnterschriftOben or lower, if
                                 // the small print already reaches past it.
                                 s.setCurrentY(std::max(kUnterschriftOben, s.CurrentY()));
                                 for (const std::string& zeile : Unterschriftsblock()) Zeile(s, zeile);
                                 s.setSchrift(Arial(6));
                                 Zeile(s, StandardFusszeile(d));
                               });
  // Runs after the closing part has been placed, so it sees the sheets that SchlussteilSetzen
  // produced.
  printouts::SeitenangabeNachtragen(seiten, messer);
  return seiten;
}

// ---- The long report ----

std::string LangerBerichtTitel(const AuswirkungBerichtDaten& d) {
  // EingabeJahr counts from 1900, so 126 prints as 2026.
  return "Sozialversicherungsauswirkung mit Optimierungsbestandteilen, Abrechnung " + d.AbrechnungsMonatName + " " +
         std::to_string(d.EingabeJahr + 1900);
}

std::string LangeFusszeile(const AuswirkungBerichtDaten& d) {
  // Fields are joined with " / "; the date is the consultation date, or today when that is empty.
  return d.FensterDateiText + " / " + "Version " + Versionstext(d.version) + " / Sozialversicherungsauswirkung / " +
         Kopfdatum(d);
}

std::vector<Seite> LangberichtSetzen(const AuswirkungBerichtDaten& d, printouts::Schriftmesser& messer,
                                     double breite, double hoehe) {
  const SVAuswirkungsWerte& w = d.werte;
  std::vector<Seite> seiten(1);
  seiten[0].breite = breite;
  seiten[0].hoehe = hoehe;
  LangerSatz s(seiten[0], messer);
  Modellflaeche& f = s.f;

  // Header.
  f.setSchrift(Arial(4));
  // The firm name at y 12 and the date at x 120 on y 8 are placed independently; each setCurrentY
  // overrides where the previous line left the position.
  f.setCurrentY(8);
  Zeile(f, "");
  f.setSchrift(Arial(10));
  f.setCurrentY(12);
  Zeile(f, d.AGFirma);
  f.setCurrentY(8);
  Zeile(f, Kopfdatum(d), 120);
  // A printed line break at 150: two lines below the top line.
  f.setCurrentY(8);
  Zeile(f, "", 150);
  f.Print("");
  // The title line begins 10 mm lower; the logo stands above it.
  LogoSetzen(f, d, 8, f.CurrentY() + 10);
  s.runter(10);
  Zeile(f, LangerBerichtTitel(d));
  s.regel();
  s.runter(4);

  // Customer block: the left column, then the right one from the name row.
  Zeile(f, d.AnredeText);
  // Remembered so that the right column can restart at the name's row after the left column has
  // moved down.
  const double namenszeile = f.CurrentY();
  Zeile(f, d.ANVorname + " " + d.ANName);
  // An empty birth date or personnel number prints as blanks, so the value box is never given an
  // empty text.
  s.spaltenzeile("Geburtsdatum: ", kLinks, d.KundeGeburtsdatum.empty() ? "  " : d.KundeGeburtsdatum, 130);
  s.spaltenzeile("Personal-Nr.: ", kLinks, d.ANPersNr.empty() ? "   " : d.ANPersNr, 130);
  f.setCurrentY(namenszeile);
  s.spaltenzeile("Steuerklasse: ", 90, LangerSteuerklassenText(d), 30);
  s.spaltenzeile("Kirchensteuer: ", 90, d.KirchensteuerHebesatz > 0 ? "Ja" : "Nein", 30);
  s.spaltenzeile("Freibetrag: ", 90, Geld(d, d.StFreibetragMonat), 30);
  // EingabeJahr above 114 means a calculation year after 2014. The line is skipped for privately
  // insured customers.
  if (d.EingabeJahr > 114 && d.PKVPrivat == 0) {
    // The general rate has been one for the whole year since 2015.
    const std::string allgemein =
        vb::SingleText(rules::RegelstandFuer(std::min(d.EingabeJahr, rules::kLetzterJahrescode), 1).KVAllgemeinerSatz);
    s.spaltenzeile("GKV-Beitrag: ", 90, allgemein + "% + " + vb::SingleText(d.KVZusatzbeitrag) + "%", 30);
  }
  s.regel();

  // Introduction.
  f.setSchrift(Arial(10, true));
  s.runter(1);
  Zeile(f, "Minderung und Versorgungsausgleich der Sozialversicherungsleistungen:");
  s.runter(1);
  f.setSchrift(Arial(9));
  s.absatz("Durch Minderung der Sozialversicherungsbeiträge reduzieren sich die zu erwartenden Leistungen:");

  // The social-insurance gross.
  s.runter(1);
  f.setSchrift(Arial(10, true));
  s.regel();
  s.runter(1);
  Zeile(f, "Berechnung Ihres neuen Sozialversicherungsbruttos:");
  s.runter(1);
  f.setSchrift(Arial(9));
  Zeile(f, "Renten- und Arbeitslosenversicherung");
  // Arguments run right value, then left value: "neue Abrechnung" shows the after value ending 30
  // mm from the right, and the before value ends 120 mm from the right.
  s.zweiSpalten("bisherige Abrechnung:", 110, "neue Abrechnung:", Geld(d, w.SVEntgeltRVNachher), 30,
                Geld(d, w.SVEntgeltRVVorher), 120);
  Zeile(f, "Kranken- und Pflegeversicherung:");
  s.zweiSpalten("bisherige Abrechnung:", 110, "neue Abrechnung:", Geld(d, w.SVEntgeltKVNachher), 30,
                Geld(d, w.SVEntgeltKVVorher), 120);

  // Unemployment pay.
  s.regel();
  s.runter(1);
  s.ueberschrift("Arbeitslosengeld 1:");
  f.setSchrift(Arial(9));
  s.absatz(
      "Es wird davon ausgegangen, dass das sozialversicherungspflichtige Entgelt der letzten 12 Monate dem "
      "zwölffachen des berechneten Entgelts entspricht.");
  s.runter(1);
  s.zweiSpalten("bisheriger Anspruch:", 110, "zukünftiger Anspruch:",
                Geld(d, Dreissigfach(w.ALGZahlTagNachher)) + " mtl.", 30,
                Geld(d, Dreissigfach(w.ALGZahlTagVorher)) + " mtl.", 130);
  s.runter(1);
  s.absatz("Im Leistungsfall erhalten Sie monatlich " + d.sevText2 +
           " weniger Arbeitslosengeld I. Im Zeitraum von 12 Monaten sind dies dann " + d.sevText4 + ".");
  if (d.ALVAktiv == 1) {
    s.runter(1);
    s.absatz("Durch eine private Arbeitslosengeldversicherung erhalten Sie monatlich " + Geld(d, d.ALVLeistung) +
             " privates Arbeitslosengeld.");
  }

  // Sick pay.
  s.regel();
  s.runter(1);
  s.ueberschrift("Krankentagegeld ab dem 43. Tag:");
  f.setSchrift(Arial(9));
  s.absatz(
      "Es wird davon ausgegangen, dass das sozialversicherungspflichtige Entgelt der letzten 3 Monate dem "
      "berechneten Entgelt entspricht.");
  s.runter(1);
  s.zweiSpalten("bisheriger Anspruch:", 110, "zukünftiger Anspruch:",
                Geld(d, Dreissigfach(w.KGZahlTagNachher)) + " mtl.", 30,
                Geld(d, Dreissigfach(w.KGZahlTagVorher)) + " mtl.", 130);
  s.runter(1);
  // The daily reduction is rounded to cents before multiplying, so 1.234 gives 1.23, which prints
  // as 36.90 a month and 442.80 a year.
  const double minderung = rules::Runden(w.KGMinderungTag, 2);
  s.absatz("Im Leistungsfall erhalten Sie monatlich " + Geld(d, minderung * 30) +
           " weniger Krankentagegeld. Im Zeitraum von 12 Monaten sind dies dann " + Geld(d, minderung * 360) + ".");
  if (d.KTGAktiv == 1) {
    s.runter(1);
    s.absatz("Durch eine private Krankentagegeldversicherung erhalten Sie monatlich " +
             Geld(d, Dreissigfach(d.KTGLeistung)) + " privates Krankentagegeld.");
  }

  // Statutory and company pension.
  s.regel();
  s.runter(1);
  s.ueberschrift("Gesetzliche Rente:");
  f.setSchrift(Arial(9));
  // When the contribution period equals the years to the statutory pension, the wording says
  // "until retirement" instead of giving a number of years.
  s.absatz(d.LaufzeitTxt == d.GesetzJahre
               ? std::string("Es wird davon ausgegangen, dass das sozialversicherungspflichtige Entgelt bis zum "
                             "Renteneintritt gleichbleibend reduziert bleibt.")
               : "Es wird davon ausgegangen, dass das sozialversicherungspflichtige Entgelt " + d.LaufzeitTxt +
                     " Jahre gleichbleibend reduziert bleibt.");
  s.runter(1);
  s.zweiSpalten("Rentenlücke:", 100, "monatliche bAV-Rente ca.:", Geld(d, d.BAVRente) + " mtl. *)", 30,
                Geld(d, d.Rentenluecke) + " mtl.", 125);
  s.zweiSpalten("Gesamtbeitrag zur bAV:", 100, "oder Kapitalabfindung ca.:",
                vb::Format(d.BAVKapital, "0,000") + "  € einmalig *)", 30,
                Geld(d, d.BAVAGBetrag + d.BAVANBetrag) + " mtl.", 125);
  s.runter(1);
  s.absatz(
      "*) Unverbindliche Kapital-Bedarfs-Prognose. Wurde aus laufender Beitragszahlung errechnet. "
      "Beitragszahlungszeit " +
      d.LaufzeitTxt + " Jahre und Zinssatz " + d.KapitZinsTxt + ".");

  // Three notes.
  const std::pair<const char*, const char*> hinweise[] = {
      {"Unterhalt an Kinder (Düsseldorfer Tabelle)",
       "Die Entgeltoptimierung hat auch Einfluss auf die Höhe von Unterhaltszahlungen. Der Unterhaltspflichtige "
       "müsste mehr zahlen weil die Düsseldorfer Tabelle das Nettoeinkommen zur Berechnung heranzieht. Somit müssen "
       "auch die nettoentgelterhöhenden Entgeltbaubausteine entsprechend berücksichtigt werden."},
      {"Bafög und Stipendien",
       "Hier wird das zu versteuernde Einkommen als Berechnungsgrundlage verwendet, daher wirkt sich "
       "Entgeltoptimierung positiv auf diese Bereiche aus."},
      {"Riester-Verträge",
       "Hier wird das sozialversicherungspflichtige Einkommen als Förderungsgrundlage herangezogen, daher wirkt sich "
       "eine Entgeltoptimierung positiv auf diesen Bereich aus."},
  };
  // Each note gets the same rule, gap, bold heading and 9-point paragraph.
  for (const auto& [titel, text] : hinweise) {
    s.regel();
    s.runter(1);
    s.ueberschrift(titel);
    f.setSchrift(Arial(9));
    s.absatz(text);
  }

  // Small print (not in the firm-branded variants) from 205 mm and the
  // footer at its distance from the top, each pushed below what stands above
  // it when that reaches its place.
  const auto fuss = [&d](Modellflaeche& flaeche, double oben) {
    flaeche.setSchrift(Arial(6));
    flaeche.setCurrentY(oben);
    Zeile(flaeche, LangeFusszeile(d));
  };
  // Only edition 0 prints the small print. Its footer goes at Fussabstand, or directly under the
  // small print when that reaches lower.
  if (d.EditionsFirma == 0) {
    printouts::SchlussteilSetzen(seiten, messer, f.CurrentY(), kLangKleindruckOben,
                                 [&d, &fuss](Modellflaeche& flaeche, int oben) {
                                   flaeche.setSchrift(Arial(KleinGroesse(d)));
                                   TextblockDrucken(flaeche, d.VersAusglText, static_cast<int>(kLinks), oben, -20, 0, 0,
                                                    0);
                                   fuss(flaeche, std::max<double>(d.Fussabstand, flaeche.CurrentY()));
                                 });
  } else {
    // Without small print the footer's own distance is the closing part's fixed place, so it moves
    // down only when the body reaches it.
    printouts::SchlussteilSetzen(seiten, messer, f.CurrentY(), d.Fussabstand,
                                 [&fuss](Modellflaeche& flaeche, int oben) { fuss(flaeche, oben); });
  }
  return seiten;
}

std::vector<Seite> AuswirkungBerichtSetzen(Auswirkungsbericht art, const AuswirkungBerichtDaten& d,
                                           printouts::Schriftmesser& messer, double breite, double hoehe) {
  // Any value other than Lang gives the standard report.
  return art == Auswirkungsbericht::Lang ? LangberichtSetzen(d, messer, breite, hoehe)
                                         : StandardberichtSetzen(d, messer, breite, hoehe);
}

}  // namespace mv::effects
