/*
 * Lays out the older one-page result form. Three builder functions turn AltesFormularDaten into
 * header lines, fixed-width table lines and module lines. AltesFormularSetzen prints these blocks
 * from the top of the first Seite through Formularflaeche, changing the font between blocks. The Y
 * where the body ends goes to SchlussteilSetzen, whose callback prints the small print, the
 * signature lines and the footer. SeitenangabeNachtragen is called after all sheets exist. Table
 * rows read the Label1, Label2 and Label5 arrays by row number.
 */
#include "printouts/altes_formular.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/number_text.h"
#include "platform/textblock.h"
#include "printouts/fallzeilen.h"
#include "printouts/logo_feld.h"
#include "printouts/modellflaeche.h"
#include "printouts/seitenschluss.h"

namespace mv::printouts {

namespace {

// Inside a text, CR LF starts a further printed line. H1 and H8 end with it, so an empty line
// follows each of them.
constexpr std::string_view kZeilenende = "\r\n";
constexpr double kKopfOben = 10;
constexpr double kSeitenangabeX = 170;
constexpr double kTitelX = 70;
// Signature line of 52 underscores; the employer's lines are pushed right by 106 blanks.
const std::string kUnterschriftslinie(52, '_');
const std::string kArbeitgeberEinzug(106, ' ');
constexpr const char* kBausteinKopf = "Folgende Bausteine wurden berücksichtigt:";

std::string Geld(const AltesFormularDaten& d, Currency betrag) { return rules::BetragMitWaehrung(betrag, d.waehrung); }

// Only the tag "0" is the employer view; any other tag, empty included, counts as the employee
// view here.
bool Arbeitgebersicht(const AltesFormularDaten& d) { return d.AnsichtTag == "0"; }

// `zeile` must lie in 0..kFormularZeilen-1, because the array index is not checked.
const std::string& Feld(const std::array<std::string, kFormularZeilen>& feld, int zeile) {
  return feld[static_cast<std::size_t>(zeile)];
}

std::string DreiSpalten(const std::string& beschriftung, const std::string& vorher, const std::string& nachher) {
  return rules::Spalte28(beschriftung) + rules::Spalte14(vorher) + rules::Spalte14(nachher);
}

std::string Tabellenzeile(const AltesFormularDaten& d, int zeile) {
  return DreiSpalten(Feld(d.Label1, zeile), Feld(d.Label2, zeile), Feld(d.Label5, zeile));
}

std::string NurNachher(const std::string& beschriftung, const std::string& nachher) {
  // The "  " before-column leaves that column blank, so only the caption and the after value show.
  return DreiSpalten(beschriftung, "  ", nachher);
}

std::string Versionstext(const Programmversion& v) {
  char revision[16];
  // The revision is padded to three digits: major 1, minor 2, revision 7 gives "Version 1.2.007".
  std::snprintf(revision, sizeof revision, "%03d", v.revision);
  return "Version " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." + revision;
}

// The printer's print position: each text is one line at x (20 unless the
// layout names another), and a CR LF inside a text starts a further line.
class Formularflaeche {
 public:
  Formularflaeche(Seite& seite, Schriftmesser& messer) : f_(seite, messer) {}

  Modellflaeche& flaeche() { return f_; }

  void schrift(const char* name, double punkt, bool fett) { f_.setSchrift(Schrift{name, punkt, fett}); }

  void zeile(std::string_view text, double x = kLinkerRand) {
    // "A\r\nB" prints "A" and then "B", both at x. "A\r\n" prints "A" and then an empty text,
    // which is how a trailing CR LF leaves an empty line.
    while (true) {
      f_.setCurrentX(x);
      const auto ende = text.find(kZeilenende);
      if (ende == std::string_view::npos) {
        f_.Print(text);
        return;
      }
      f_.Print(text.substr(0, ende));
      text.remove_prefix(ende + kZeilenende.size());
    }
  }

  // zeile() resets only X, so Y continues from the previous print; an() is the only way back up
  // the page.
  void an(double x, double y) {
    f_.setCurrentX(x);
    f_.setCurrentY(y);
  }

 private:
  Modellflaeche f_;
};

}  // namespace

std::vector<std::string> AltesFormularKopf(const AltesFormularDaten& d) {
  // H9 is never assigned and stays empty, so it still takes a line when the header is printed.
  std::vector<std::string> h(10);
  h[0] = d.Ueberschrift.empty() ? d.ProduktName : d.Ueberschrift;
  h[1] = d.AGFirma + std::string(kZeilenende);
  h[2] = Personenzeile(d.KundenName, d.KundeGeburtsdatum, d.ANPersNr);
  const std::array<std::string, 5> fall = FallzeilenNachDerPerson(d);
  std::copy(fall.begin(), fall.end(), h.begin() + 3);
  // The company-pension sentence appears only for a positive total. H8 gets CR LF either way, so
  // the table always starts after a blank line.
  if (d.BAValtGesamt > Currency()) {
    h[8] = "Es besteht " + d.BAValtWeg + " über " + Geld(d, d.BAValtGesamt);
    if (d.BAValtAGZuschuss > Currency()) h[8] += " (davon AG-Zuschuss von " + Geld(d, d.BAValtAGZuschuss) + ")";
  }
  h[8] += std::string(kZeilenende);
  return h;
}

std::vector<std::string> AltesFormularTabelle(const AltesFormularDaten& d) {
  const bool arbeitgeber = Arbeitgebersicht(d);
  std::vector<std::string> t;
  t.push_back(DreiSpalten("  ", "bisher", "neu"));
  t.emplace_back();
  for (int i = 0; i <= 4; ++i) {
    // When there is no tariff pay, row 3 shows its caption alone, without before or after values.
    t.push_back(i == 3 && d.TarifEntgelt == Currency() ? rules::Spalte28(Feld(d.Label1, 3)) : Tabellenzeile(d, i));
    if (i == 1 || i == 4) t.emplace_back();
  }
  // These after-only rows print in this fixed order, not in row-number order.
  for (int i : {5, 23, 30, 22, 24, 21, 25}) t.push_back(NurNachher(Feld(d.Label1, i), Feld(d.Label5, i)));
  t.emplace_back();
  for (int i = 6; i <= 16; ++i) {
    t.push_back(Tabellenzeile(d, i));
    if (i == 8 || i == 16) t.emplace_back();
  }
  // The employer does not bear the chamber contribution; the line needs the employee view itself.
  if (d.AnsichtTag == "1" && d.KammerbeitragVorher > Currency()) {
    t.push_back(DreiSpalten("Kammerbeitrag:", Geld(d, d.KammerbeitragVorher), Geld(d, d.KammerbeitragNachher)));
  }
  // Each employee share is weighted by its active flag, so a flag of 0 drops that share.
  const Currency absicherungen = d.BKVANBeitrag * static_cast<std::int64_t>(d.BKVAktiv) +
                                 d.KTGANAnteil * static_cast<std::int64_t>(d.KTGAktiv) +
                                 d.ALVANAnteil * static_cast<std::int64_t>(d.ALVAktiv);
  // Row 17 always prints in the employer view. In the employee view it becomes a blank line when
  // there are no other deductions and no module shares.
  if (!arbeitgeber && d.SonstigeBeAbzuege == Currency() && absicherungen == Currency()) {
    t.emplace_back();
  } else {
    t.push_back(Tabellenzeile(d, 17));
  }
  t.push_back(!arbeitgeber && d.VWLGesamtEingabe == Currency() ? std::string(" ") : Tabellenzeile(d, 18));
  t.push_back(Tabellenzeile(d, 19));
  t.emplace_back(" ");
  t.emplace_back(" ");
  t.push_back(NurNachher(d.LabelVerz, Feld(d.Label5, 28)));
  // The employer view gets one " " line in place of row 29. The employee view gets row 29 followed
  // by an empty line.
  if (arbeitgeber) {
    t.emplace_back(" ");
  } else {
    t.push_back(NurNachher(d.Label20, Feld(d.Label5, 29)));
    t.emplace_back();
  }
  return t;
}

std::vector<std::string> AltesFormularBausteine(const AltesFormularDaten& d) {
  std::vector<std::string> b;
  // Without a positive module sum, the heading is replaced by an empty line, which still takes its
  // place.
  b.emplace_back(d.BausteinSumme > Currency() ? kBausteinKopf : "");
  const int anzahl =
      std::min({d.BausteinAnzahl, kFormularBausteine, static_cast<int>(d.BausteinTexte.size())});
  for (int i = 0; i < anzahl; ++i) b.push_back(d.BausteinTexte[static_cast<std::size_t>(i)]);
  return b;
}

std::string AltesFormularFusszeile(const AltesFormularDaten& d) {
  // Edition 3 puts the window file text, the version and the consulting date (or today) in the
  // footer; other editions put today, the version and the company text.
  if (d.Edition == 3) {
    return d.FensterDateiText + " / " + Versionstext(d.version) + " / " +
           (d.Beratungsdatum.empty() ? d.Heute : d.Beratungsdatum);
  }
  return d.Heute + "     " + Versionstext(d.version) + "    " + d.Firmenangabe;
}

std::vector<Seite> AltesFormularSetzen(const AltesFormularDaten& d, Schriftmesser& messer, double breite,
                                       double hoehe) {
  const std::vector<std::string> kopf = AltesFormularKopf(d);
  const std::vector<std::string> tabelle = AltesFormularTabelle(d);
  const std::vector<std::string> bausteine = AltesFormularBausteine(d);

  // The body goes on one sheet; only SchlussteilSetzen can add further sheets.
  std::vector<Seite> seiten(1);
  seiten[0].breite = breite;
  seiten[0].hoehe = hoehe;
  double rumpfEnde = 0;
  {
    Formularflaeche p(seiten[0], messer);
    Modellflaeche& f = p.flaeche();

    p.schrift("Arial", 10, true);
    p.an(kLinkerRand, kKopfOben);
    p.zeile(kopf[0]);
    p.schrift("Arial", 10, false);
    // Y goes back to the top, so the page number shares the heading's line; the next header line
    // prints below both.
    p.an(kSeitenangabeX, kKopfOben);
    p.zeile("Seite 1/1", kSeitenangabeX);
    p.schrift("Arial", 10, true);
    p.zeile(kopf[1]);
    // Only the employer view carries the form title.
    if (Arbeitgebersicht(d)) p.zeile(kFormularTitel, kTitelX);

    if (d.DiagrammBild) f.PaintPicture(kDiagrammQuelle, kDiagrammX, kDiagrammY, kDiagrammBreite, kDiagrammHoehe);
    // The logo prints only when logo 1 is set, printing is switched on and a picture was
    // collected.
    if (!d.Logo1Pfad.empty() && d.Logodruck == 1 && !d.LogoBild.empty()) {
      const Bild logo = LogoFeld(d.LogoBild, d.Logomax, d.LogoSeitenverhaeltnis, kFormularLogoOben);
      f.PaintPicture(logo.quelle, logo.x, logo.y, logo.breite, logo.hoehe);
    }

    p.schrift("Arial", 10, false);
    // H0 and H1 were printed above in bold, so the plain header continues from H2.
    for (std::size_t i = 2; i < kopf.size(); ++i) p.zeile(kopf[i]);
    p.schrift("Courier New", 9, true);
    for (const std::string& z : tabelle) p.zeile(z);
    p.schrift("Arial", 9, false);
    for (const std::string& z : bausteine) p.zeile(z);
    // The Y after the last module line is where the body ends; the closing part must not start
    // above it.
    rumpfEnde = f.CurrentY();
  }

  // Small print, signatures and footer: from 230 mm, or below a table and
  // module list that reach that far.
  SchlussteilSetzen(seiten, messer, rumpfEnde, static_cast<int>(kFormularKleindruck),
                    [&d](Modellflaeche& f, int oben) {
                      // Unlike Formularflaeche::zeile, these lines are printed whole at the left
                      // margin and are not split at CR LF.
                      const auto zeile = [&f](std::string_view text) {
                        f.setCurrentX(kLinkerRand);
                        f.Print(text);
                      };
                      f.setSchrift(Schrift{"Arial", static_cast<double>(d.KleinSchriftgrad), false});
                      f.setCurrentX(kLinkerRand);
                      // The small print starts at `oben`, the Y that SchlussteilSetzen chose.
                      TextblockDrucken(f, d.KleinText, static_cast<int>(kLinkerRand), oben, -20, 0, 0,
                                       static_cast<int>(Ausrichtung::Links));
                      zeile("");
                      zeile("");
                      if (d.Edition == 3) {
                        // Edition 3 has no signature lines, only four blank lines.
                        for (int i = 0; i < 4; ++i) zeile("");
                      } else {
                        if (Arbeitgebersicht(d)) {
                          // Two blank lines in place of the employee signature keep the employer
                          // signature at the same height in both views.
                          zeile("");
                          zeile("");
                        } else {
                          zeile(kUnterschriftslinie);
                          zeile("Arbeitnehmer, Ort, Datum");
                        }
                        zeile(kArbeitgeberEinzug + kUnterschriftslinie);
                        zeile(kArbeitgeberEinzug + "Arbeitgeber, Ort, Datum");
                      }
                      f.setSchrift(Schrift{"Arial", 6, false});
                      zeile(AltesFormularFusszeile(d));
                    });
  SeitenangabeNachtragen(seiten, messer);
  return seiten;
}

}  // namespace mv::printouts
