/*
 * Lays out the printed before/after comparison page of a `Vornach2` window as a page model. The
 * text comes from the window's `daten()` and `Werte()` and is written through `ZeilenweiseDrucken`
 * onto a `Modellflaeche` over the returned `Seite`. The order is: the heading, the month or route
 * line, the personal data in two columns, the table in fixed-width Courier cells, the notes chosen
 * by the route kind `werte.r`, and the footer. The window's `Zeilentexte` serve as a scratch
 * buffer that is overwritten in stages (labels, values, table rows, notes), so the window keeps
 * the last stage. Nothing is painted here.
 */
#include "calculator/comparisons/vergleich_druckseite.h"

#include <string_view>

#include "platform/number_text.h"
#include "printouts/modellflaeche.h"
#include "rules/beitraege.h"
#include "rules/geldtext.h"

namespace mv::rechner {

namespace {

using printouts::Modellflaeche;
using printouts::Schrift;
using rules::Spalte24;
using rules::Spalte48;

// One table row of three fixed-width cells (`Spalte24`); rows 21 and 22 instead use one `Spalte48`
// cell plus one `Spalte24` cell, so their amount lines up under the third column.
std::string S3(const std::string& a, const std::string& b, const std::string& c) {
  return Spalte24(a) + Spalte24(b) + Spalte24(c);
}

}  // namespace

printouts::Seite VergleichDruckseite(Vornach2& w, const Druckfuss& fuss, printouts::Schriftmesser& messer,
                                     double breite, double hoehe) {
  const Vornachdaten& d = w.daten();
  const engine::LohnFall& f = d.fall;
  // `j` counts years from 1900 (see `jahr`): 105 is 2005, 109 is 2009 and 114 is 2014, which are
  // the thresholds tested below.
  const int j = f.Jahrescode;
  const int jahr = j + 1900;
  const int m = f.RechenMonat;
  const Tabellenwerte werte = w.Werte();
  const bool arbeitgeber = werte.arbeitgeber;
  const double va = f.VWLArbeitgeberAnteil;
  const double gv = f.GeldwerterVorteil;
  // `rente` is used monthly: `rente * 0.04` is compared with the monthly amount, and `rente * 12 *
  // 0.04` gives the yearly 4% limit in the notes.
  const double rente = static_cast<double>(d.BBGRenteWest);
  const rules::Waehrungsanzeige anzeige{f.Jahrescode, f.EURStattZeichen};
  const auto ganz = [&](double x) { return rules::BetragGanzMitWaehrung(x, anzeige); };

  printouts::Seite seite;
  seite.breite = breite;
  seite.hoehe = hoehe;
  Modellflaeche p(seite, messer);
  const auto schrift = [&](const char* name, double punkt, bool fett) { p.setSchrift(Schrift{name, punkt, fett, false}); };

  // Page start and heading.
  schrift("Arial", 4, true);
  p.setCurrentX(20);
  p.setCurrentY(15);
  // The empty 4-point line comes first; y is then set back to 15, so the heading starts at the
  // same top position regardless of that line.
  p.Print("");
  schrift("Arial", 14, true);
  p.setCurrentX(20);
  p.setCurrentY(15);
  ZeilenweiseDrucken(p, 20, w.KopfText.text() + "\r\n");

  // Month or route line.
  schrift("Arial", 12, true);
  // Without an amount, only the month is shown. With an amount, the line shows month-year and the
  // route from `Combo1`. For `Wahl` 2, 3 or 5 from 2005 on, a commitment note is added when the
  // amount exceeds 4% of the monthly ceiling: with `rente` 5000 the threshold is 200, so an amount
  // of 250 adds the note, with the wording chosen by `ZusageNeu`.
  if (d.VergleichAnlagebetrag == 0) {
    ZeilenweiseDrucken(p, 20, "Vergleich für Monat " + rules::MonatsName(m) + "\r\n");
  } else {
    std::string zusage;
    if ((w.Wahl == 2 || w.Wahl == 3 || w.Wahl == 5) && j > 104 && rente * 0.04 < werte.a)
      zusage = w.ZusageNeu != 0 ? " - Zusage nach 31.12.2004" : " - Zusage bis 31.12.2004 oder bestehende DV §40b";
    ZeilenweiseDrucken(p, 20, std::to_string(m) + "-" + std::to_string(jahr) + " - monatliche Zahlung in " + w.Combo1.text() +
                       zusage + "\r\n");
  }
  ZeilenweiseDrucken(p, 20, "Persönliche Daten:\r\n");

  // Personal data: labels, then values beside them.
  schrift("Arial", 12, false);
  std::string bruttoNotiz;
  const std::string geldVA = w.Geld(va);
  const std::string geldGV = w.Geld(gv);
  // The wording depends on whether the employer's VWL share is marked as on top of the gross
  // (`VWLEnthaltenWahl` non-zero: "+"/"zuzügl.") or included in it ("m."/"incl."). A monetary
  // benefit alone gets its own note.
  if (va > 0 && f.VWLEnthaltenWahl != 0)
    bruttoNotiz = gv > 0 ? " + " + geldVA + " AG-VWL + " + geldGV + " gV" : " zuzügl. " + geldVA + " AG-Zuschuss VWL";
  else if (va > 0)
    bruttoNotiz = gv > 0 ? " m. " + geldVA + " AG-VWL + " + geldGV + " gV" : " incl. " + geldVA + " AG-Zuschuss VWL";
  else if (gv > 0)
    bruttoNotiz = " + " + geldGV + " geldwert. Vorteil";
  // The class is shown with the child allowances. In class 4 with a factor below 1, the factor
  // (pattern "0.000") is placed between them.
  std::string klasse = std::to_string(f.AktSteuerklasse) + " / " + vb::SingleText(f.KinderfreibetragZahl);
  if (f.FaktorKlasse4 < 1 && f.AktSteuerklasse == 4)
    klasse = "4 / " + vb::Format(f.FaktorKlasse4, "0.000") + " / " + vb::SingleText(f.KinderfreibetragZahl);
  // `gkvWert` stays a single space unless the case is statutorily insured with a positive rate, so
  // the value column still gets a line for this row.
  std::string gkvLabel;
  std::string gkvWert = " ";
  if (f.KVSatz > 0) {
    if (f.PrivatVersichert == 0)
      gkvLabel = "GKV-Beitragssatz:";
    else
      gkvLabel = j <= 109 ? std::string("private Krankenversicherung")
                          : "Gesamtbeitrag priv. KV (Grunds.): " + w.Geld(f.PKVGesamtBeitrag);
  } else {
    gkvLabel = j <= 109 ? std::string("nicht SV-pflichtig")
                        : "nicht SV-pflichtig, Gesamtbeitrag priv. KV (Grunds.): " + w.Geld(f.PKVGesamtBeitrag);
  }
  if (f.KVSatz > 0 && f.PrivatVersichert == 0) {
    const std::string satz = vb::Format(static_cast<double>(f.KVSatz), "0.0");
    // The rate suffix depends on the period: the plain rate before July 2005, "+ 0,9%" through
    // 2014, and from 2015 the additional rate followed by the care-insurance surcharge text.
    if (j < 105 || (j == 105 && m <= 6))
      gkvWert = satz + "%";
    else if (j <= 114)
      gkvWert = satz + "% + 0,9%";
    else
      gkvWert = satz + "%+" + vb::SingleText(f.KVZusatzSatz) + "%" + "       " +
                rules::PVZuschlagText(f.PVZuschlagAN, j, m);
  }
  std::array<std::string, 37>& z = w.Zeilentexte;
  z[0] = "Name:";
  z[1] = "Monatliches Bruttoentgelt:";
  z[2] = "Steuerklasse:";
  z[3] = gkvLabel;
  z[4] = "Kirchensteuersatz:";
  z[5] = "Bundesland:";
  z[6] = "Anlagebetrag:";
  const double y0 = p.CurrentY();
  for (int i = 0; i <= 6; ++i) ZeilenweiseDrucken(p, 20, z[static_cast<std::size_t>(i)]);
  z[0] = w.NamePers.text();
  z[1] = w.BruttoEinkommen.caption() + bruttoNotiz;
  z[2] = klasse;
  z[3] = gkvWert;
  z[4] = vb::Format(static_cast<double>(f.KirchensteuerHebesatz), "0") + "%";
  z[5] = w.Bundeslandname();
  z[6] = w.SonstigZuegli[1].caption() + "\r\n";
  p.setCurrentY(y0);
  for (int i = 0; i <= 6; ++i) ZeilenweiseDrucken(p, 90, z[static_cast<std::size_t>(i)]);

  // "Berechnung:" line.
  schrift("Arial", 12, true);
  // In the employer view, the personnel-cost heading follows the label after 35 spaces.
  ZeilenweiseDrucken(p, 20, arbeitgeber ? std::string("Berechnung:") + std::string(35, ' ') + "Personalkosten - Arbeitgebersicht\n"
                             : std::string("Berechnung:"));

  // The table.
  schrift("Courier New", 10, true);
  const bool mitAnlage = d.VergleichAnlagebetrag != 0;
  // `FolgejahrAbfrage` of -1 heads the columns with this year and the next; otherwise the headings
  // are before and after. An amount adds "ohne"/"mit".
  if (d.schalter.FolgejahrAbfrage == -1)
    z[0] = S3(" ", std::to_string(jahr) + (mitAnlage ? " ohne:" : ":"), std::to_string(jahr + 1) + (mitAnlage ? " mit:" : ":"));
  else
    z[0] = S3(" ", "vorher: ohne", "nachher: mit");
  z[1] = mitAnlage ? S3(" ", "Entgeltumwandlung", "Entgeltumwandlung") : S3(" ", " ", " ");
  std::string gkv;
  // The GKV row is filled before 2009 only when a change of insurer was asked, and also for 2014
  // and from 2015 on; for 2009 to 2013 it stays empty.
  if (j < 109 && d.schalter.GKVWechselAbfrage != 0) {
    const std::string label = (j > 105 || (j == 105 && m > 6)) ? "GKV-Satz (+0,9%)" : "GKV-Beitragssatz";
    gkv = S3(label, vb::SingleText(f.KVSatz) + " %", vb::SingleText(d.KVSatzNachher) + " %");
  } else if (j == 114) {
    gkv = S3("GKV-Satz", vb::SingleText(f.KVSatz) + "+0,9%",
             vb::SingleText(f.KVSatz) + "+" + vb::SingleText(d.KVZusatzSatzNachher) + "%");
  } else if (j > 114) {
    gkv = S3("GKV-Satz", vb::SingleText(f.KVSatz) + "+" + vb::SingleText(f.KVZusatzSatz) + "%",
             vb::SingleText(f.KVSatz) + "+" + vb::SingleText(d.KVZusatzSatzNachher) + "%");
  }
  // Comparison row i lands in `z[i + 2]`, giving rows 2..22. Row 4 shows only the "after" value.
  const std::array<Vergleichszeile, 21> zeilen = w.Vergleichszeilen(werte);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::size_t k = i + 2;  // print row k is text line k + 11
    const Vergleichszeile& v = zeilen[i];
    std::string zeile = S3(v.label, v.vorher, v.nachher);
    if (k == 4) zeile = S3(v.label, " ", v.nachher);
    if (k == 5) {
      // Row 5 recomputes the tax-relevant gross. For example, with b 3000, e 100, VWL 40 marked on
      // top, no benefit, no tax-free part and an employer subsidy of 15, before = 3040 and after =
      // 3000 − 100 + 40 + 15 = 2955.
      const double vor = werte.b + f.VWLEnthaltenWahl * va + gv - static_cast<double>(f.SteuerfreiAnteil);
      const double nach = werte.b - werte.e + f.VWLEnthaltenWahl * va + static_cast<double>(d.BAVZuschussAG) + gv -
                          static_cast<double>(f.SteuerfreiAnteil);
      zeile = S3(v.label, w.Geld(vor), w.Geld(nach));
    }
    // Row 9 is blanked for every route kind except 0.
    if (k == 9 && werte.r != 0) zeile.clear();
    if (k == 20) zeile = S3(w.Bezeichnung16.caption(), v.vorher, v.nachher);
    if (k == 21) {
      // When VWL is kept, only the employer's pension subsidy counts as a subsidy; otherwise the
      // VWL share counts as well. Row 21 is empty in the employer view.
      const bool zuschuss = d.VWLBeibehalten != 0 ? d.BAVZuschussAG != 0 : d.BAVZuschussAG + va != 0;
      zeile = arbeitgeber ? std::string()
                          : Spalte48(zuschuss ? "AG-Zusch. + Ersparnis an Steuern und SV-Abgaben"
                                              : "Ersparnis an Steuern und SV-Abgaben") +
                                Spalte24(w.NettoMehr[1].caption());
    }
    // Without an amount, row 22 is a blank cell. In the employer view, the personnel-cost change
    // carries `werte.vorzeichen` before the amount.
    if (k == 22) {
      if (!mitAnlage)
        zeile = Spalte48(" ");
      else if (arbeitgeber)
        zeile = Spalte48("Personalkostenänderung durch Versorgung") + Spalte24(werte.vorzeichen + w.Effektiv[1].caption());
      else
        zeile = Spalte48("Nettoaufwand für Versorgung") + Spalte24(w.Effektiv[1].caption());
    }
    // The block's empty line follows the rows the table text ends with CR LF;
    // the flat-tax row carries it only when it is printed.
    const bool leer = k == 5 || (k == 9 && werte.r == 0) || k == 10 || k == 14 || k == 15 || k == 19 || k == 20;
    if (leer) zeile += "\r\n";
    z[k] = zeile;
  }
  // The print order is: headings 0 and 1, then the GKV row, then rows 2..22, then a blank line.
  ZeilenweiseDrucken(p, 20, z[0]);
  ZeilenweiseDrucken(p, 20, z[1]);
  ZeilenweiseDrucken(p, 20, gkv);
  for (std::size_t k = 2; k <= 22; ++k) ZeilenweiseDrucken(p, 20, z[k]);
  ZeilenweiseDrucken(p, 20, "\r\n");

  // Notes.
  schrift("Arial", 8, false);
  const int r = werte.r;
  z[24] = "Hinweise:";
  const std::array<const char*, 7> allgemein = {
      "Die dargestellten Berechnungen basieren auf der Grundlage der für den angegebenen Berechnungsmonat gültigen "
      "Steuer-",
      "und Sozialversicherungswerte und den Angaben des Kunden, für deren Richtigkeit keine Gewähr übernommen werden "
      "kann.",
      "Der Anlagebetrag fließt in voller Höhe in die Versorgung. Die Entgeltumwandlung ergibt eine Steuer- und "
      "Sozialversicherungsersparnis.",
      "Die tatsächliche Steuerersparnis ergibt sich erst im Rahmen der Einkommensteuererklärung wegen ggf. weiterer "
      "Einkünfte.",
      "Mögliche Gesetzesänderungen oder Änderungen der Beitragssätze der Krankenkassen können nicht vorhergesagt "
      "werden.",
      "Erst die zur Auszahlung kommenden Renten/Leistungen sind zu versteuern und ggf. zu verbeitragen -",
      "mit gegenüber der Aktivenzeit zumeist geringeren Steuersätzen."};
  // The seven general notes fill `z[25..31]` only for route kinds above 0; otherwise those lines
  // are empty.
  for (std::size_t i = 0; i < 7; ++i) z[25 + i] = r > 0 ? allgemein[i] : "";
  // The employer view clears the heading and the general notes. It then prints `z[24]` and `z[31]`
  // (both now empty) before the separator and the route notes.
  if (arbeitgeber)
    for (std::size_t i = 24; i <= 31; ++i) z[i].clear();
  z[32] = std::string(50, '-');
  // This is the yearly 4% of the ceiling; with `rente` 7000 it is 7000 × 12 × 0.04 = 3360.
  const std::string vier = ganz(rente * 12 * 0.04);
  // Route notes by kind: 0 is the §40b cap `DVGrenze[0]`; 1 is social-insurance-free up to 4% with
  // no tax limit; 4 is fully tax- and SI-free; any other kind has the joint 4% limit plus the
  // `ZusatzSteuerfreiJahr` top-up. Kinds 0 and 4 leave the third line empty.
  if (r == 0) {
    z[33] = "Der pauschal versteuerbare monatliche Beitrag in eine Direktvers. §40b ist auf ";
    z[34] = "monatlich " + ganz(f.DVGrenze[0]) + " begrenzt.";
    z[35].clear();
  } else if (r == 1) {
    z[33] = "Die Sozialversicherungsfreiheit ist begrenzt auf jährlich 4% der Beitragsbemessungsgrenze der "
            "gesetzlichen Rentenversicherung.";
    z[34] = "(" + std::to_string(jahr) + ": " + vier + "). Steuerfreiheit ohne Grenze. Die Umwandlung erfolgt monatlich.";
    z[35] = "Dauerhafte Sozialabgabenfreiheit der Beiträge bei Entgeltumwandlung.";
  } else if (r == 4) {
    z[33] = "Der Umwandlungsbetrag ist steuer- und SV-frei.";
    z[34] = "Die Umwandlung erfolgt monatlich.";
    z[35].clear();
  } else {
    z[33] = "Die Steuer- und Sozialversicherungsfreiheit ist begrenzt auf jährlich 4% der Beitragsbemessungsgrenze der "
            "gesetzlichen";
    z[34] = "Rentenversicherung (" + std::to_string(jahr) + ": " + vier + "). Aufstockung um " +
            ganz(static_cast<double>(d.ZusatzSteuerfreiJahr)) +
            " (nur steuerfrei) möglich. Die Umwandlung erfolgt monatlich.";
    z[35] = "Dauerhafte Sozialabgabenfreiheit der Beiträge bei Entgeltumwandlung.";
  }
  if (arbeitgeber) {
    ZeilenweiseDrucken(p, 20, z[24]);
    for (std::size_t i = 31; i <= 35; ++i) ZeilenweiseDrucken(p, 20, z[i]);
  } else {
    for (std::size_t i = 24; i <= 35; ++i) ZeilenweiseDrucken(p, 20, z[i]);
  }

  // Footer.
  schrift("Arial", 8, false);
  ZeilenweiseDrucken(p, 20, "\r\n");
  schrift("Arial", 6, false);
  p.setCurrentX(20);
  // The footer starts at a fixed y of 262, wherever the notes ended.
  p.setCurrentY(262);
  // When enabled, the footer prints the year line, one empty line and then all four
  // `FusszeilenZeilen`, including any that are empty.
  if (fuss.FusszeileSchalter == "1") {
    ZeilenweiseDrucken(p, 20, fuss.FusszeileText + " für Steuerjahr " + std::to_string(jahr) + fuss.DruckJahrZusatz +
                       " gedruckt am " + fuss.Bezeichnung23);
    ZeilenweiseDrucken(p, 20, "");
    for (const std::string& zeile : fuss.FusszeilenZeilen) ZeilenweiseDrucken(p, 20, zeile);
  }
  return seite;
}

}  // namespace mv::rechner
