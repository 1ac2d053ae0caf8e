/*
 * Builds the employee pay statement as rows on a Nachweiskoerper. TermeBilden derives the shared
 * sums once. Koerper prints four blocks in order: gross pay, deductions, net with the moves from
 * statutory net to bank transfer, and the benefits with the monthly and yearly net change.
 * Numbered marks are set between rows along the way. PflegeZeile supplies an optional extra line
 * for the form frame. ArbeitnehmerNachweisSetzen passes the frame and a body callback to
 * NachweisSetzen, and unlike the employer statement it has no voucher-name check.
 */
#include "printouts/arbeitnehmer_nachweis.h"

#include "platform/number_text.h"
#include "printouts/nachweis_hilfen.h"

namespace mv::printouts {

namespace {

const Currency kNull;

using Wert = std::optional<std::string>;

// The terms of the statement (see the class comment of Nachweisdaten for the names).
struct Terme {
  // S is base pay plus surcharges, T the on-top module value, V the waiver, M the meal amount and
  // H the employee's own household-power share. gwV is the entered benefit in kind.
  Currency zuschlaege, S, T, V, M, H, gwV;
  int f = 0;
  bool werbung = false;
};

Terme TermeBilden(const Nachweisdaten& d) {
  Terme t;
  for (int i = 0; i < 2; ++i) t.zuschlaege += d.ZuschlagPauschal[i] + d.ZuschlagSteuerpflichtig[i] + d.ZuschlagSteuerfrei[i];
  t.S = d.Basisentgelt + t.zuschlaege;
  // Each module amount is combined by Mal with its Zus flag, so only on-top modules make up T.
  t.T = Mal(d.VerpflMehrZus, d.VerPflFreiGeld + d.VerPflPauGeld) + Mal(d.WerbeZus, d.SonstBausteinBetrag) +
        Mal(d.EssenSachZus, d.EssenScheckUmwandlung) + Mal(d.StromZus, d.HaushaltBetrag) +
        Mal(d.WerkzeugZus, d.WerkzeuggeldGemerkt) + Mal(d.HandyZus, d.Handykosten) +
        Mal(d.GarageZus, d.GaragenBetrag) + Mal(d.WarenZus, d.WarenGutscheinWert) +
        Mal(d.KiBetreuZus, d.Kinderbetreuung) + Mal(d.InternetZus, d.Internetpauschale) +
        Mal(d.EntfernZus, d.Entfernungsgeld) + Mal(d.EssenPauZus, d.EssenPauschANAnteil + d.Esspauschumw);
  // The waiver is every reduction minus what comes back on top. For example, 100 + 150 + 0 − 50 =
  // 200, printed at the waiver row as −200.
  t.V = d.FixBarlohnminderung + d.BausteinSumme + d.ProzBarlohnminderung - t.T;
  // f is zero for the flat-taxed premium (kind 1); otherwise it follows the active flag. Net after
  // adds the employer premium back only through f.
  t.f = d.BKVVerrechnungsArt == 1 ? 0 : d.BKVAktiv;
  t.M = d.Esspauschumw + d.EssSachbezANSach + d.EssenScheckUmwandlung + d.EssenPauschANAnteil;
  // H applies only when the household module's name starts with "Haushaltsstrom". For example, 80
  // entered minus 50 counted gives an own share of 30.
  t.H = BeginntMit(d.HaushaltsstromName, "Haushaltsstrom") ? d.HaushaltBetragEingabe - d.HaushaltBetrag : kNull;
  t.gwV = vb::CCur(static_cast<double>(d.GeldwerterVorteilEingabe));
  t.werbung = Werbebaustein(d);
  return t;
}

class Koerper {
 public:
  Koerper(const Nachweisdaten& d, Nachweiskoerper& k) : d_(d), k_(k), t_(TermeBilden(d)) {}

  void drucken() {
    brutto();
    abzuege();
    netto();
    leistungen();
  }

 private:
  std::string g(Currency b) const { return k_.geld(b); }
  Wert w(Currency b) const { return g(b); }
  // A and B read table row i as amounts, before and after; R and N read it as the printed cell
  // text.
  Currency A(int i) const { return TabellenBetrag(d_.Vorher[static_cast<std::size_t>(i)]); }
  Currency B(int i) const { return TabellenBetrag(d_.Nachher[static_cast<std::size_t>(i)]); }
  // The cells as the table shows them.
  std::string R(int i) const { return d_.Vorher[static_cast<std::size_t>(i)].Text(); }
  std::string N(int i) const { return d_.Nachher[static_cast<std::size_t>(i)].Text(); }
  void nur(bool bedingung, std::string_view beschriftung, Currency nachher) {
    if (bedingung) k_.zeile(beschriftung, std::nullopt, w(nachher));
  }
  void beide(bool bedingung, std::string_view beschriftung, Currency vorher, Currency nachher) {
    if (bedingung) k_.zeile(beschriftung, w(vorher), w(nachher));
  }
  const std::string& lbl(int i) const { return d_.SachLbl[static_cast<std::size_t>(i)]; }

  void brutto() {
    const Nachweisdaten& d = d_;
    // Unlike the employer statement, base pay is the same in both columns, because the reductions
    // appear as their own rows below.
    k_.zeile(t_.zuschlaege > kNull ? "Basisentgelt (Summe):" : "Basisentgelt:", w(t_.S), w(t_.S));
    nur(d.Lohnerhoehung > kNull, "Bruttolohnerhöhung:", d.Lohnerhoehung);
    beide(d.GeldwerterVorteilEingabe > 0, "Geldwerter Vorteil:", t_.gwV, t_.gwV);
    k_.marke(2);
    nur(Mal(d.KTGAktiv, d.KTGAGAnteil) > kNull, "Sozialausgl. als geldw. V. (KTG):", d.KTGAGAnteil);
    nur(Mal(d.ALVAktiv, d.ALVAGAnteil) > kNull, "Sozialausgl. als geldw. V. (ALV):", d.ALVAGAnteil);
    const bool bkv = Mal(d.BKVAktiv, d.BKVAGBeitrag) > kNull;
    nur(d.BKVVerrechnungsArt == 0 && bkv, "bKV als geldw. Vorteil:", d.BKVAGBeitrag);
    nur(d.BKVVerrechnungsArt == 2 && bkv, "AG-bKV Zuschuss, stfrei.:", d.BKVAGBeitrag);
    beide(d.VWLAGAnteilEingabe > kNull, "AG-VWL-Zuschuss:", d.VWLAGAnteilEingabe, d.VWLAGAnteilEingabe);
    beide(d.BAValtGesamt > kNull, d.VerdienstCombo3 + " (bestehend):", -d.BAValtGesamt, -d.BAValtGesamt);
    beide(d.BAValtAGZuschuss > kNull, d.VerdienstCombo3 + " (AG-Zuschuss)", d.BAValtAGZuschuss, d.BAValtAGZuschuss);
    nur(t_.V > kNull, "Vertraglicher Entgeltverzicht EO:", -t_.V);
    nur(Mal(d.AGZuschussAktiv, d.AGZuschussFix) > kNull, "AG-Zuschuss fix, neue Betriebsrente:", d.AGZuschussFix);
    if (d.BAVANBetrag.toDouble() * d.AGZuschussAktiv * d.AGZuschussProzent > 0) {
      const std::string basis = g(d.BAVANBetrag + Mal(d.AGZuschussAufVWL, d.VWLAGAnteilEingabe));
      nur(true, BRSGZuschussBeschriftung(d, basis),
          d.BAVAGBetrag - Mal(d.VWLInBAV, d.VWLAGAnteilEingabe) - d.AGZuschussFix - d.AGVWLAnspruch);
    }
    nur(Mal(d.AGZuschussAktiv, d.AGVWLAnspruch) > kNull, "AG-Zuschuss, aus VWL-Anspruch:", d.AGVWLAnspruch);
    nur(d.BAVANBetrag + d.BAVAGBetrag > kNull, "bAV Entgeltumwandlung, gesamt (incl. AG-Z.):",
        -(d.BAVANBetrag + d.BAVAGBetrag));
    k_.marke(3);
    nur(d.WertkontoAN > kNull, "Zahlung in Wertkonto:", -d.WertkontoAN);
    nur(d.Warengutschein > kNull, d.GutscheinTxT, d.Warengutschein);
    nur(d.Garagengeld > kNull, lbl(1), d.Garagengeld);
    nur(d.Kinderbetreuung > kNull, lbl(2), d.Kinderbetreuung);
    nur(d.Handykosten > kNull, lbl(4), d.Handykosten);
    nur(d.Werkzeuggeld > kNull, lbl(3), d.Werkzeuggeld);
    if (d.TageEssen * d.EssenScheckAktiv > 0) {
      // The digital caption needs both the checks-used value and the digital flag; their product
      // must be at least 1.
      const std::string name = d.EssenschecksGenutzt * d.DigitaleEssensmarke >= 1 ? "Digitale Essenmarken:" : lbl(9);
      nur(true, name + " " + std::to_string(d.TageEssen) + " Stück:",
          d.EssenScheckUmwandlung + d.Esspauschumw + Mal(d.EssenScheckAktiv * d.EssenSachZus, d.EssSachbezANSach) +
              d.EssenPauschANAnteil);
    }
    nur(d.VerPflFreiGeld > kNull,
        "Verpflegungsmehraufwand, steuerfrei (" + std::to_string(d.VerpflTageFrei) + " Tage):", d.VerPflFreiGeld);
    nur(d.VerPflPauGeld > kNull,
        "Verpflegungsmehraufwand, pauschal best. (" + std::to_string(d.VerpflTagePauschal) + " Tage):",
        d.VerPflPauGeld);
    nur(d.Internetpauschale > kNull, lbl(6), d.Internetpauschale);
    nur(d.Tagekm > 0 && d.EntfernungKm > 0,
        "Entfernungspauschale, " + std::to_string(d.Tagekm) + " d, " + std::to_string(d.EntfernungKm) + " km:",
        d.Entfernungsgeld);
    // The caption notes employer flat tax only from code 120 and only when the commute module is
    // not on top.
    nur(d.JobticketBetrag > kNull && d.JobticketModus == 1,
        d.Jahrescode < 120 || d.EntfernZus == 1 ? "ÖPNV-Monatsticket:" : "ÖPNV-Monatsticket (AG pauschSt):",
        d.Entfernungsgeld);
    nur(d.HaushaltBetrag > kNull, d.SonstHaushalt, d.HaushaltBetrag);
    // A module whose text starts with "Werb" is left out of the gross rows.
    nur(d.WeitererBausteinBetrag > kNull && !BeginntMit(d.SonstBauTxt, "Werb"), d.SonstBauTxt,
        d.WeitererBausteinBetrag);
    k_.gruppenende();

    k_.zeile("Gesamtbrutto:", w(d.GesamtbruttoVorher), w(d.GesamtbruttoNachher));
    k_.marke(4);
    k_.zeile("Steuerbrutto:", R(7), N(7));
    const float kv = KrankenGrenze(d);
    const float rv = RentenGrenze(d);
    k_.zeile("SV-Brutto KV/PV:", w(Gedeckelt(A(8), kv)), w(Gedeckelt(B(8), kv)));
    k_.zeile("SV-Brutto RV/AV:", w(Gedeckelt(A(8), rv)), w(Gedeckelt(B(8), rv)));
    k_.gruppenende();
  }

  void abzuege() {
    const Nachweisdaten& d = d_;
    // Every deduction counts in the sums, printed or not.
    Currency summeVorher, summeNachher;
    // Rows 9 to 16 and the chamber fee are summed whether or not their rows print below.
    for (int i = 9; i <= 16; ++i) {
      summeVorher += A(i);
      summeNachher += B(i);
    }
    summeVorher += d.KammerbeitragVorher;
    summeNachher += d.KammerbeitragNachher;
    k_.zeile("Lohnsteuer:", R(9), N(9));
    // The employee flat-tax row prints only if either column is positive; church tax prints only
    // with a positive rate.
    if (A(10) > kNull || B(10) > kNull) k_.zeile("AN-Pauschalsteuern:", R(10), N(10));
    k_.zeile("Solidaritätszuschlag:", R(11), N(11));
    if (d.rahmen.KirchensteuerHebesatz > 0) k_.zeile("Kirchensteuer:", R(12), N(12));
    k_.zeile("Krankenversicherung:", R(13), N(13));
    k_.zeile("Rentenversicherung:", R(14), N(14));
    k_.zeile("Arbeitslosenversicherung:", R(15), N(15));
    k_.zeile("Pflegeversicherung:", R(16), N(16));
    // The chamber fee row needs AnsichtTag "1" as well as a positive before-amount.
    beide(d.AnsichtTag == "1" && d.KammerbeitragVorher > kNull, "Kammerbeitrag:", d.KammerbeitragVorher,
          d.KammerbeitragNachher);
    k_.gruppenende();
    k_.kursiv(true);
    k_.zeile("Abgabensumme:", w(summeVorher), w(summeNachher), 30);
    k_.kursiv(false);
    k_.gruppenende();
    k_.marke(5);
  }

  void netto() {
    const Nachweisdaten& d = d_;
    // Net before rebuilds the statutory net from table row 19 by adding back what was taken from
    // it, so the deduction rows below lead from it to the bank transfer.
    const Currency vorher = A(19) + d.BAValtGesamt + d.VWLGesamtEingabe - d.SonstigeBeAbzuege + t_.gwV;
    // Net after adds back every deduction and benefit the rows below take off again, including H
    // and the value-account payment.
    Currency nachher = B(19) + d.BAValtGesamt + d.BAVAGBetrag + d.BAVANBetrag +
                       Mal(1 - d.VWLInBAV, d.VWLGesamtEingabe) + Mal(d.BKVAktiv, d.BKVANBeitrag) +
                       Mal(d.ALVAktiv, d.ALVANAnteil) + Mal(d.KTGAktiv, d.KTGANAnteil) - d.SonstigeBeAbzuege +
                       t_.gwV + Mal(t_.f, d.BKVAGBeitrag) + Mal(d.KTGAktiv, d.KTGAGAnteil) +
                       Mal(d.ALVAktiv, d.ALVAGAnteil) + t_.H + d.WertkontoAN;
    // The advertising module is paid out below (row "+"), so it is not part
    // of the statutory net; the value-account payment still is.
    if (t_.werbung) nachher -= d.WeitererBausteinBetrag;
    k_.zeile("Gesetzliches Netto:", w(vorher), w(nachher));
    k_.abstand(2);
    beide(d.BAValtGesamt > kNull, "Abzug " + d.VerdienstCombo3 + " (bestehend):", -d.BAValtGesamt, -d.BAValtGesamt);
    // The after-column uses the factor 1 − VWLInBAV, so VWL that moved into the pension drops out
    // of it.
    beide(d.VWLGesamtEingabe > kNull, "Abzug VWL:", -d.VWLGesamtEingabe, -Mal(1 - d.VWLInBAV, d.VWLGesamtEingabe));
    nur(t_.H > kNull, "Abzug Eigenanteil Haushaltsstrom:", -t_.H);
    nur(Mal(d.ALVAktiv, d.ALVANAnteil) > kNull, "SV-Ausgleich durch AN (ALV):", -d.ALVANAnteil);
    nur(Mal(d.KTGAktiv, d.KTGANAnteil) > kNull, "SV-Ausgleich durch AN (KTG):", -d.KTGANAnteil);
    if (d.BKVVerrechnungsArt == 2 && Mal(d.BKVAktiv, d.BKVAGBeitrag + d.BKVANBeitrag) > kNull) {
      const std::string beschriftung =
          d.BKVANBeitrag <= kNull ? std::string("Abzug bKV:") : "Abzug bKV incl. " + g(d.BKVANBeitrag) + " AN-Anteil:";
      nur(true, beschriftung, -(d.BKVAGBeitrag + d.BKVANBeitrag));
    }
    nur(t_.werbung, d.SonstBauTxt, d.WeitererBausteinBetrag);
    nur(d.BAVANBetrag + d.BAVAGBetrag > kNull, "Abzug neue " + d.CafeCombo3 + ":", -(d.BAVANBetrag + d.BAVAGBetrag));
    nur(d.WertkontoAN > kNull, "Abzug Wertkontozahlung:", -d.WertkontoAN);
    nur(d.Warengutschein > kNull, "Abzug " + lbl(0), -d.Warengutschein);
    // The meal deduction applies only to non-digital vouchers; the same factor is used for the
    // bank-transfer row and the benefits row.
    nur(Mal(1 - d.DigitaleEssensmarke, t_.M) > kNull, "Abzug " + lbl(9), -t_.M);
    beide(d.GeldwerterVorteilEingabe > 0, "geldwerter Vorteil:", -t_.gwV, -t_.gwV);
    k_.marke(6);
    nur(Mal(d.KTGAktiv, d.KTGAGAnteil) > kNull, "Sozialausgl. als geldw. V. (KTG):", -d.KTGAGAnteil);
    k_.marke(7);
    nur(Mal(d.ALVAktiv, d.ALVAGAnteil) > kNull, "Sozialausgl. als geldw. V. (ALV):", -d.ALVAGAnteil);
    k_.marke(8);
    nur(d.BKVVerrechnungsArt == 0 && Mal(d.BKVAktiv, d.BKVGesamtbeitrag) > kNull, "bKV:", -d.BKVGesamtbeitrag);
    k_.marke(9);
    beide(d.SonstigeBeAbzuege != kNull, "Sonstige Be- und Abzüge:", d.SonstigeBeAbzuege, d.SonstigeBeAbzuege);
    k_.marke(10);
    k_.gruppenende();
    k_.fett(true);
    // Before is the table cell itself. After subtracts the non-digital meal amount and the
    // voucher, which are given as benefits rather than transferred.
    k_.zeile("Überweisung auf das Bankkonto:", R(19),
             w(B(19) - Mal(1 - d.DigitaleEssensmarke, t_.M) - d.Warengutschein));
    k_.fett(false);
    k_.marke(11);
    k_.gruppenende();
  }

  void leistungen() {
    const Nachweisdaten& d = d_;
    nur(d.Warengutschein > kNull, lbl(0), d.Warengutschein);
    k_.marke(12);
    nur(Mal(1 - d.DigitaleEssensmarke, t_.M) > kNull, lbl(9) + " " + std::to_string(d.TageEssen) + " Stück:", t_.M);
    k_.gruppenende();
    k_.marke(12);
    // Bold is switched off again only at the end of leistungen.
    k_.fett(true);  // stays on to the end of the body
    // The after-total adds H back, since the own household share was deducted above.
    k_.zeile("Gesamtbetrag aller Nettoleistungen:", w(A(19) - d.SonstigeBeAbzuege),
             w(B(19) - d.SonstigeBeAbzuege + t_.H));
    k_.gruppenende();
    k_.marke(13);
    // The net change rows print only when the change is nonzero, and the caption follows the sign.
    // The yearly row is 12 times the monthly amount.
    if (d.NettoPlusMonat != kNull) {
      const bool plus = d.NettoPlusMonat > kNull;
      k_.zeile(plus ? "Netto-Plus im Monat:" : "Netto-Minus im Monat:", w(kNull), w(d.NettoPlusMonat));
      k_.abstand(2);
      k_.marke(14);
      k_.zeile(plus ? "Netto-Plus im Jahr:" : "Netto-Minus im Jahr:", w(kNull), w(d.NettoPlusMonat * 12));
      k_.gruppenende();
    }
    // Before shows only the existing pension; after adds both new pension payments.
    k_.zeile("Betriebsrenteneinzahlung mtl. ges.:", w(d.BAValtGesamt),
             w(d.BAValtGesamt + d.BAVAGBetrag + d.BAVANBetrag));
    k_.gruppenende();
    // The value-account row is skipped when the employee and employer payments together are not
    // positive.
    if (d.WertkontoAN + d.WertkontoAG > kNull) {
      k_.zeile("Wertkonteneinzahlung mtl. ges. (incl. AG):", w(kNull), w(d.WertkontoAN + d.WertkontoAG));
      k_.gruppenende();
    }
    k_.fett(false);
    k_.marke(19);
  }

  const Nachweisdaten& d_;
  Nachweiskoerper& k_;
  Terme t_;
};

}  // namespace

std::optional<std::string> PflegeZeile(const Nachweisdaten& d) {
  // No line is returned except for code 123 with PKVPrivat 0.
  if (d.Jahrescode != 123 || d.rahmen.PKVPrivat != 0) return std::nullopt;
  const std::string satz = vb::SingleText(d.PVZuschlagSatz);
  // From month 6 a positive rate gives the surcharge text and a negative rate the discount with
  // the child count. A zero rate, like the earlier months without the childless flag, gives an
  // empty string rather than no line.
  if (d.RechenMonat >= 6) {
    if (d.PVZuschlagSatz > 0) return "PV-Zuschlag: +" + satz + "% (kinderlos)";
    if (d.PVZuschlagSatz < 0) {
      return "PV-Abschlag: " + satz + "% (" + std::to_string(d.PVKinderZahl) + " Kinder unter 25)";
    }
    return std::string();
  }
  if (d.PVKinderlos * d.PVZuschlagSatz > 0) return "PV-Zuschlag: +" + satz + "% (kinderlos)";
  return std::string();
}

Rahmenform ArbeitnehmerForm(const Nachweisdaten& d) {
  Rahmenform form;
  form.titel = "Entgeltnachweis mit Optimierungsbestandteilen, Abrechnung " + d.rahmen.AbrechnungsMonatName + " " +
               std::to_string(d.rahmen.EingabeJahr + 1900);
  form.kleindruckOben = 261;
  // The footer sits two units below the frame's Fussabstand.
  form.fussOben = d.rahmen.Fussabstand + 2;
  form.zusatzzeile = PflegeZeile(d);
  return form;
}

void ArbeitnehmerKoerper(const Nachweisdaten& d, Nachweiskoerper& k) { Koerper(d, k).drucken(); }

Satzergebnis ArbeitnehmerNachweisSetzen(const Nachweisdaten& d, Schriftmesser& messer, double seitenbreite,
                                        double seitenhoehe) {
  // The callback captures d by reference, so d must outlive the NachweisSetzen call.
  return NachweisSetzen(
      d.rahmen, ArbeitnehmerForm(d), [&d](Nachweiskoerper& k) { ArbeitnehmerKoerper(d, k); }, messer, seitenbreite,
      seitenhoehe);
}

}  // namespace mv::printouts
