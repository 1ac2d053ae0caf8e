/*
 * Builds the employer's personnel-cost statement as rows on a Nachweiskoerper. TermeBilden derives
 * the shared sums once. Koerper then writes eight blocks in a fixed order: pay, conversion, on-top
 * benefits, gross, levies, fees, personnel costs and recreation aid. Each block closes its group
 * with gruppenende. BKVPauschsteuer and BKVSozialbeitraege serve the levy block.
 * ArbeitgeberNachweisSetzen checks the voucher name first, then hands the form frame and a body
 * callback to NachweisSetzen.
 */
#include "printouts/arbeitgeber_nachweis.h"

#include "modules/bkv_beitraege.h"
#include "platform/number_text.h"
#include "printouts/nachweis_hilfen.h"
#include "rules/geldtext.h"
#include "platform/utf8.h"

namespace mv::printouts {

namespace {

// A default-constructed Currency, used as the zero that every "> kNull" test and every empty
// before-column compares against.
const Currency kNull;
using Wert = std::optional<std::string>;
// Indent handed to nur for the module sub-rows, so they sit right of kLinkerRand beneath their
// group's sum row.
constexpr double kUnter = 25;  // sub-rows of the module groups

// P0 is base pay plus both surcharge slots of each kind. P1 is P0 after the percentage and fixed
// pay reductions. A is the on-top module value and B is A plus the on-top meal benefit in kind. M
// is the meal amount the fees are charged on, and gwV is the entered benefit in kind as Currency.
struct Terme {
  Currency P0, P1, A, B, M, gwV;
};

Terme TermeBilden(const Nachweisdaten& d) {
  Terme t;
  t.P0 = d.Basisentgelt;
  for (int i = 0; i < 2; ++i) t.P0 += d.ZuschlagSteuerpflichtig[i] + d.ZuschlagPauschal[i] + d.ZuschlagSteuerfrei[i];
  t.P1 = t.P0 - d.ProzBarlohnminderung - d.FixBarlohnminderung;
  // The meal term depends on EssenArt: kind 1 uses the flat-rate flag with the employee share plus
  // the converted flat amount; any other kind uses the benefit-in-kind flag with the converted
  // voucher amount.
  const Currency essen = d.EssenArt == 1 ? Mal(d.EssenPauZus, d.EssenPauschANAnteil + d.Esspauschumw)
                                         : Mal(d.EssenSachZus, d.EssenScheckUmwandlung);
  // Each module amount is combined by Mal with its Zus flag, so only modules marked as on top add
  // to A. This is the same set that ontop lists below.
  t.A = Mal(d.WarenZus, d.WarenGutscheinWert) + Mal(d.GarageZus, d.GaragenBetrag) +
        Mal(d.KiBetreuZus, d.Kinderbetreuung) + Mal(d.HandyZus, d.Handykosten) +
        Mal(d.WerkzeugZus, d.WerkzeuggeldGemerkt) + essen + Mal(d.InternetZus, d.Internetpauschale) +
        Mal(d.EntfernZus, d.Entfernungsgeld) + Mal(d.StromZus, d.HaushaltBetrag) +
        Mal(d.WerbeZus, d.SonstBausteinBetrag) + Mal(d.VerpflMehrZus, d.VerPflFreiGeld + d.VerPflPauGeld);
  t.B = t.A + Mal(d.EssenSachZus, d.EssSachbezANSach);
  t.M = d.EssenScheckUmwandlung + d.EssSachbezANSach + d.Esspauschumw + d.EssenPauschANAnteil;
  t.gwV = vb::CCur(static_cast<double>(d.GeldwerterVorteilEingabe));
  return t;
}

class Koerper {
 public:
  // The terms are computed once here, so every block reads the same sums.
  Koerper(const Nachweisdaten& d, Nachweiskoerper& k) : d_(d), k_(k), t_(TermeBilden(d)) {}

  // The call order is the page order. Each block ends its own group, apart from ontop when A is
  // not positive and erholung.
  void drucken() {
    bezuege();
    umwandlung();
    ontop();
    brutto();
    abgaben();
    gebuehren();
    personalkosten();
    erholung();
  }

 private:
  Wert w(Currency b) const { return k_.geld(b); }
  const std::string& lbl(int i) const { return d_.SachLbl[static_cast<std::size_t>(i)]; }
  // Prints a row with an empty before-column only when bedingung holds; x sets the indent.
  void nur(bool bedingung, std::string_view beschriftung, Currency nachher, double x = kLinkerRand) {
    if (bedingung) k_.zeile(beschriftung, std::nullopt, w(nachher), x);
  }
  void beide(bool bedingung, std::string_view beschriftung, Currency vorher, Currency nachher) {
    if (bedingung) k_.zeile(beschriftung, w(vorher), w(nachher));
  }
  std::string essenBeschriftung(const std::string& name) const {
    return name + " " + std::to_string(d_.TageEssen) + " Stück:";
  }
  std::string entfernungBeschriftung() const {
    return "Entfernungspauschale, " + std::to_string(d_.Tagekm) + " d, " + std::to_string(d_.EntfernungKm) + " km:";
  }
  int essenFlag() const { return d_.EssenArt == 1 ? d_.EssenPauZus : d_.EssenSachZus; }

  void bezuege() {
    const Nachweisdaten& d = d_;
    const Currency zuschlaege = t_.P0 - d.Basisentgelt;
    // The "(Summe)" caption is chosen only when surcharges raise P0 above the base pay. Before
    // shows P0 and after shows P1, the pay after the reductions.
    k_.zeile(zuschlaege > kNull ? "Basisentgelt (Summe):" : "Basisentgelt:", w(t_.P0), w(t_.P1));
    nur(d.Lohnerhoehung > kNull, "Bruttolohnerhöhung:", d.Lohnerhoehung);
    // The benefit in kind is unchanged by the optimisation, so the same amount fills both columns.
    beide(d.GeldwerterVorteilEingabe > 0, "Geldwerter Vorteil:", t_.gwV, t_.gwV);
    nur(d.GruppenunfallBetrag > kNull, "Gruppenunfallvers.:", d.GruppenunfallBetrag);
    nur(Mal(d.KTGAktiv, d.KTGAGAnteil) > kNull, "Sozialausgl. als geldw. V. (KTG):", d.KTGAGAnteil);
    nur(Mal(d.ALVAktiv, d.ALVAGAnteil) > kNull, "Sozialausgl. als geldw. V. (ALV):", d.ALVAGAnteil);
    const bool bkv = Mal(d.BKVAktiv, d.BKVAGBeitrag) > kNull;
    // Only one of these three rows can print, selected by the settlement kind 0, 1 or 2.
    nur(d.BKVVerrechnungsArt == 0 && bkv, "bKV als geldw. Vorteil:", d.BKVAGBeitrag);
    nur(d.BKVVerrechnungsArt == 1 && bkv, "bKV, pauschal verst.:", d.BKVAGBeitrag);
    nur(d.BKVVerrechnungsArt == 2 && bkv, "bKV-Zuschuss, steuerfrei:", d.BKVAGBeitrag);
    if (d.VWLAGAnteilEingabe > kNull) {
      // When VWLInBAV is 1 the after-column is left empty, because that VWL amount moves into the
      // pension row printed further down.
      k_.zeile("AG-VWL-Zuschuss:", w(d.VWLAGAnteilEingabe), d.VWLInBAV == 1 ? Wert() : w(d.VWLAGAnteilEingabe));
    }
    // The existing pension is shown as a negative amount in both columns, since it is paid out of
    // pay before and after.
    beide(d.BAValtGesamt > kNull, d.VerdienstCombo3 + " (bestehend):", -d.BAValtGesamt, -d.BAValtGesamt);
    beide(d.BAValtAGZuschuss > kNull, d.VerdienstCombo3 + " (AG-Zuschuss, bestehend)", d.BAValtAGZuschuss,
          d.BAValtAGZuschuss);
    nur(d.BAVANBetrag + d.BAVAGBetrag > kNull, "bAV Gesamtzahlung, neu:", -(d.BAVANBetrag + d.BAVAGBetrag));
    nur(Mal(d.VWLInBAV, d.VWLAGAnteilEingabe) > kNull, "AG-Zuschuss fix, neue Betriebsrente, aus VWL:",
        d.VWLAGAnteilEingabe);
    nur(Mal(d.AGZuschussAktiv, d.AGZuschussFix) > kNull, "AG-Zuschuss fix, neue Betriebsrente, zus.:",
        d.AGZuschussFix);
    // The percentage-subsidy row needs the product of the employee amount, the active flag and the
    // percentage to be positive. Its amount is the employer pension payment minus the VWL part,
    // the fixed subsidy and the VWL claim. For example, 60 − 20 − 10 − 0 = 30.
    if (d.BAVANBetrag.toDouble() * d.AGZuschussAktiv * d.AGZuschussProzent > 0) {
      const std::string basis = k_.geld(d.BAVANBetrag + Mal(d.AGZuschussAufVWL, d.VWLAGAnteilEingabe));
      nur(true, BRSGZuschussBeschriftung(d, basis),
          d.BAVAGBetrag - Mal(d.VWLInBAV, d.VWLAGAnteilEingabe) - d.AGZuschussFix - d.AGVWLAnspruch);
    }
    nur(Mal(d.AGZuschussAktiv, d.AGVWLAnspruch) > kNull, "AG-Zuschuss, aus VWL-Anspruch:", d.AGVWLAnspruch);
    nur(d.WertkontoAN > kNull, "AG-Zahlung in Wertkonto:", d.WertkontoAG);
    nur(d.WertkontoAN > kNull, "SV-Anteil Wertkonto:", d.WertkontoSVAG);
    k_.gruppenende();
  }

  void umwandlung() {
    const Nachweisdaten& d = d_;
    // The waiver is the total reduction minus the part paid back on top. For example, fixed 100 +
    // modules 150 + percentage 0 − A 50 gives a waiver of 200, printed as −200.
    const Currency verzicht = d.FixBarlohnminderung + d.BausteinSumme + d.ProzBarlohnminderung - t_.A;
    nur(verzicht > kNull, "Vertraglicher Entgeltverzicht EO:", -verzicht);
    // These sub-rows list only modules whose Zus flag is 0, meaning they come from the waiver. The
    // flag-1 modules appear under ontop.
    nur(d.Warengutschein > kNull && d.WarenZus == 0, d.GutscheinTxT, d.Warengutschein, kUnter);
    nur(d.Garagengeld > kNull && d.GarageZus == 0, lbl(1), d.Garagengeld, kUnter);
    nur(d.Kinderbetreuung > kNull && d.KiBetreuZus == 0, lbl(2), d.Kinderbetreuung, kUnter);
    nur(d.Handykosten > kNull && d.HandyZus == 0, lbl(4), d.Handykosten, kUnter);
    nur(d.Werkzeuggeld > kNull && d.WerkzeugZus == 0, lbl(3), d.Werkzeuggeld, kUnter);
    // The meal row prints here only when meals are active for some days and the flag for the
    // current meal kind is 0. With EssenArt 1 the employee's flat-rate share is added as well.
    if (d.TageEssen * d.EssenScheckAktiv > 0 && essenFlag() == 0) {
      Currency betrag = d.EssenScheckUmwandlung + d.Esspauschumw +
                        Mal(d.EssenScheckAktiv * d.EssenSachZus, d.EssSachbezANSach);
      if (d.EssenArt == 1) betrag += d.EssenPauschANAnteil;
      nur(true, essenBeschriftung(d.DigitaleEssensmarke != 0 ? "Digitale Essenmarken" : lbl(9)), betrag, kUnter);
    }
    nur(d.VerPflFreiGeld > kNull,
        "Verpflegungsmehraufwand, steuerfrei (" + std::to_string(d.VerpflTageFrei) + " Tage):", d.VerPflFreiGeld,
        kUnter);
    nur(d.VerPflPauGeld > kNull,
        "Verpflegungsmehraufwand, pauschal best. (" + std::to_string(d.VerpflTagePauschal) + " Tage):",
        d.VerPflPauGeld, kUnter);
    nur(d.Internetpauschale > kNull && d.InternetZus == 0, lbl(6), d.Internetpauschale, kUnter);
    nur(d.Tagekm > 0 && d.EntfernungKm > 0 && d.EntfernZus == 0, entfernungBeschriftung(), d.Entfernungsgeld, kUnter);
    // Codes below 120 use the plain caption; from 120 the caption notes flat tax paid by the
    // employer.
    nur(d.JobticketBetrag > kNull && d.JobticketModus == 1 && d.EntfernZus == 0,
        d.Jahrescode < 120 ? "ÖPNV-Monatsticket:" : "ÖPNV-Monatsticket (AG pauschSt):", d.Entfernungsgeld, kUnter);
    nur(d.HaushaltBetrag > kNull && d.StromZus == 0, d.SonstHaushalt, d.HaushaltBetrag, kUnter);
    nur(d.WeitererBausteinBetrag > kNull && d.WerbeZus == 0, d.SonstBauTxt, d.WeitererBausteinBetrag, kUnter);
    k_.gruppenende();
  }

  void ontop() {
    const Nachweisdaten& d = d_;
    // The sum row prints B, so the on-top meal benefit in kind counts in it, even though the test
    // uses A.
    nur(t_.A > kNull, "Zusatzleistungen OnTop:", t_.B);
    nur(d.Warengutschein > kNull && d.WarenZus == 1, lbl(0), d.Warengutschein, kUnter);
    nur(d.Garagengeld > kNull && d.GarageZus == 1, lbl(1), d.Garagengeld, kUnter);
    nur(d.Kinderbetreuung > kNull && d.KiBetreuZus == 1, lbl(2), d.Kinderbetreuung, kUnter);
    nur(d.Handykosten > kNull && d.HandyZus == 1, lbl(4), d.Handykosten, kUnter);
    nur(d.Werkzeuggeld > kNull && d.WerkzeugZus == 1, lbl(3), d.Werkzeuggeld, kUnter);
    if (d.TageEssen * d.EssenScheckAktiv > 0 && essenFlag() == 1) {
      const Currency betrag =
          d.EssenArt == 1 ? d.EssSachbezANSach + d.Esspauschumw + d.EssenScheckUmwandlung + d.EssenPauschANAnteil
                          : d.EssenScheckUmwandlung + d.Esspauschumw + Mal(d.EssenScheckAktiv, d.EssSachbezANSach);
      nur(true, essenBeschriftung(lbl(9)), betrag, kUnter);
    }
    nur(d.Internetpauschale > kNull && d.InternetZus == 1, lbl(6), d.Internetpauschale, kUnter);
    nur(d.Tagekm > 0 && d.EntfernungKm > 0 && d.EntfernZus == 1, entfernungBeschriftung(), d.Entfernungsgeld, kUnter);
    nur(d.JobticketBetrag > kNull && d.JobticketModus == 1 && d.EntfernZus == 1, "ÖPNV-Monatsticket:",
        d.Entfernungsgeld, kUnter);
    nur(d.HaushaltBetrag > kNull && d.StromZus == 1, d.SonstHaushalt, d.HaushaltBetrag, kUnter);
    nur(d.WeitererBausteinBetrag > kNull && d.WerbeZus == 1, d.SonstBauTxt, d.WeitererBausteinBetrag, kUnter);
    // The group is closed only if the sum row was printed, so no empty group is left when there
    // are no on-top benefits.
    if (t_.A > kNull) k_.gruppenende();
  }

  void brutto() {
    const Nachweisdaten& d = d_;
    k_.zeile("Gesamtbrutto:", w(d.GesamtbruttoVorher), w(d.GesamtbruttoNachher));
    // Tax gross is copied as the table cell text of row 7. Row 8, the social-insurance gross, goes
    // through Gedeckelt with the KV limit and the RV limit, giving two rows.
    k_.zeile("Steuerbrutto:", d.Vorher[7].Text(), d.Nachher[7].Text());
    const Currency vorher = TabellenBetrag(d.Vorher[8]);
    const Currency nachher = TabellenBetrag(d.Nachher[8]);
    const float kv = KrankenGrenze(d);
    const float rv = RentenGrenze(d);
    k_.zeile("SV-Brutto KV/PV:", w(Gedeckelt(vorher, kv)), w(Gedeckelt(nachher, kv)));
    k_.zeile("SV-Brutto RV/AV:", w(Gedeckelt(vorher, rv)), w(Gedeckelt(nachher, rv)));
    k_.gruppenende();
  }

  void abgaben() {
    const Nachweisdaten& d = d_;
    // Earlier flat taxes on the existing pension and on surcharges do not change, so the same sum
    // appears in both columns.
    const Currency bisher = d.BAValtPauschsteuerAG + d.ZuschlagPauschsteuerAG;
    beide(bisher > kNull, "AG-Pauschalsteuern, bisher:", bisher, bisher);
    k_.zeile("Krankenversicherung:", d.Vorher[13].Text(), d.Nachher[13].Text());
    k_.zeile("Rentenversicherung:", d.Vorher[14].Text(), d.Nachher[14].Text());
    k_.zeile("Arbeitslosenversicherung:", d.Vorher[15].Text(), d.Nachher[15].Text());
    k_.zeile("Pflegeversicherung:", d.Vorher[16].Text(), d.Nachher[16].Text());
    beide(d.BGzeigen * d.BGSatz > 0, "BG:", d.BGBeitragVorher, d.BGBeitragNachher);
    nur(d.PauschsteuerAG > kNull, "AG-Pauschalsteuern, neu:", d.PauschsteuerAG);
    // Only a flat-taxed premium (kind 1) that is active and positive gets its own tax row, plus a
    // contribution row when those contributions are positive.
    if (d.BKVVerrechnungsArt == 1 && Mal(d.BKVAktiv, d.BKVAGBeitrag) > kNull) {
      k_.zeile("AG-Pauschalsteuern bKV:", std::nullopt, k_.geld(BKVPauschsteuer(d)));
      const Currency beitraege = BKVSozialbeitraege(d);
      nur(beitraege > kNull, "AG-SV-Ges.Beitrag für bKV:", beitraege);
    }
    k_.gruppenende();
  }

  void gebuehren() {
    const Nachweisdaten& d = d_;
    // The multiplying factors double as switches: a zero count, fee flag or rate drops the row.
    nur(Mal(d.BausteinAnzahlKosten * d.AGHonorar, d.AGBaustein) > kNull, "Honorar Bausteinverwaltung:",
        Mal(d.BausteinAnzahlKosten * d.AGHonorar, d.AGBaustein));
    nur(Mal(d.AGHonMA, d.AGMitarbeiter) > kNull, "Honorar pro Mitarbeiter:", Mal(d.AGHonMA, d.AGMitarbeiter));
    // The caption drops the voucher name's last character. ArbeitgeberNachweisSetzen rejects an
    // empty name before this point is reached.
    nur(d.GutscheinKartenKosten > kNull,
        "Servicekosten " + utf8::left(d.Warengutscheinname, utf8::length(d.Warengutscheinname) - 1) + ":",
        d.GutscheinKartenKosten);
    nur(Mal(d.EssenschecksGenutzt, d.EssScheckServ) > kNull, "Servicekosten Essens-Schecks, fix:",
        Mal(d.EssenschecksGenutzt, d.EssScheckServ));
    // The percentage fee is rounded to cents. For example, M 100 at 2% with the checks used gives
    // 2.00.
    const double f = rules::Runden(t_.M.toDouble() * d.ScheckProzente * 0.01 * d.EssenschecksGenutzt, 2);
    if (f > 0) {
      k_.zeile("Servicekosten Essens-Schecks, prozentual: " + vb::SingleText(d.ScheckProzente) + "% von " +
                   k_.geld(t_.M),
               std::nullopt, k_.geld(f));
    }
    // The digital-voucher fee row is gated on a positive rounded product of the digital flag, the
    // checks used and M, but the row prints AGHonDigiEM combined with DigiEMGebuehr.
    const double digital = rules::Runden(d.DigitaleEssensmarke * d.EssenschecksGenutzt * t_.M.toDouble(), 2);
    if (digital > 0) {
      k_.zeile("Zusatzgebühr für digitale Essenmarke:", std::nullopt, w(Mal(d.AGHonDigiEM, d.DigiEMGebuehr)));
    }
    // Any nonzero adjustment, including a negative one, prints in both columns.
    beide(d.SonstigeBeAbzuege != kNull, "Sonstige Be- und Abzüge:", d.SonstigeBeAbzuege, d.SonstigeBeAbzuege);
    k_.gruppenende();
  }

  void personalkosten() {
    const Nachweisdaten& d = d_;
    k_.fett(true);
    k_.zeile("Personalkosten:", d.Vorher[19].Text(), d.Nachher[19].Text());
    k_.fett(false);
    k_.gruppenende();
    // The change rows print only when the change is nonzero, and the caption follows its sign. The
    // yearly row is the monthly amount times 12; for example, −50 becomes −600.
    if (d.PersonalkostenAenderung != kNull) {
      const bool plus = d.PersonalkostenAenderung > kNull;
      k_.zeile(plus ? "Personalkosten-Plus im Monat:" : "Personalkosten-Minus im Monat:", w(kNull),
               w(d.PersonalkostenAenderung));
      k_.abstand(2);
      k_.zeile(plus ? "Personalkosten-Plus im Jahr:" : "Personalkosten-Minus im Jahr:", w(kNull),
               w(d.PersonalkostenAenderung * 12));
    }
    k_.gruppenende();
  }

  void erholung() {
    const Nachweisdaten& d = d_;
    // With no positive yearly amount the block prints nothing, not even a group end.
    if (d.ErholungsbeihilfeJahr <= kNull) return;
    k_.fett(false);
    std::string absatz = "Zusätzlich wird im Monat " + d.ErholungsBuchungsmonat +
                         " eine Erholungsbeihilfe in Höhe von " + k_.geld(d.ErholungsbeihilfeJahr) +
                         " einmalig ausgezahlt.";
    // The extra note is added when the household-module name starts with "Erhol" and that module
    // has a positive amount.
    if (BeginntMit(d.HaushaltsstromName, "Erhol") && d.HaushaltBetrag > kNull) {
      absatz += " (Effekt bereits anteilig in der Übersicht enthalten.)";
    }
    k_.absatz(absatz);
    // The flat tax is 25% of the aid times (church rate/100 + 1.055). For example, 156 at a church
    // rate of 7 gives 39 × 1.125 = 43.875, before k_.geld formats it.
    std::string satz = "Die darauf entfallenden Pauschalsteuern in Höhe von " +
                       k_.geld(d.ErholungsbeihilfeJahr.toDouble() * 0.25 *
                               (static_cast<double>(d.KirchensteuersatzPauschal) / 100 + 1.055));
    // Both flags set means a half share each; otherwise the single set flag names the payer. With
    // neither flag set, the sentence keeps no ending.
    if (d.ErholungPauschAG == 1 && d.ErholungPauschAN == 1) {
      satz += " tragen AG und AN jeweils hälftig.";
    } else if (d.ErholungPauschAN == 1) {
      satz += " trägt der Arbeitnehmer.";
    } else if (d.ErholungPauschAG == 1) {
      satz += " trägt der Arbeitgeber.";
    }
    k_.textzeile(satz);
  }

  const Nachweisdaten& d_;
  Nachweiskoerper& k_;
  Terme t_;
};

}  // namespace

// q sums contribution shares used to gross the premium up. At or above the KV ceiling only the RV
// and AV halves count. Below it, KV, PV and the PV surcharge are added too.
double BKVPauschsteuer(const Nachweisdaten& d) {
  double q = 0;
  if (d.SVBrutto >= d.BBGKranken) {
    q = d.RVSatz / 200.0 + d.AVSatz / 200.0;
  } else {
    // From code 119 the KV additional rate counts at half, and at full rate before.
    const double k = d.Jahrescode >= 119 ? 1.0 / 200 : 1.0 / 100;
    // s adds one point to the PV rate only for LandgruppeWahl 1 together with BundeslandIndex 3.
    const double s = d.LandgruppeWahl == 1 && d.BundeslandIndex == 3 ? 1 : 0;
    q = d.PVZuschlagPflicht * 0.25 / 100 + d.KVAllgSatz / 200.0 + d.KVZusatzbeitragLauf * k + d.RVSatz / 200.0 +
        d.AVSatz / 200.0 + (d.PVSatz + s) / 200.0;
  }
  // Above the RV ceiling no grossing-up applies.
  if (d.SVBrutto > d.BBGRente) q = 0;
  // Codes above 119 tax the premium as it is; earlier codes tax the grossed-up premium, rounded to
  // cents. Example for the former: 20 × 20% × ((7 + 5.5)/100 + 1) = 4.50.
  const double basis = d.Jahrescode > 119 ? d.BKVAGBeitrag.toDouble() : rules::Runden(d.BKVAGBeitrag.toDouble() / (1 - q), 2);
  return basis * d.BKVPauschalProzent * ((d.KirchensteuersatzPauschal + 5.5) / 100 + 1) / 100;
}

Currency BKVSozialbeitraege(const Nachweisdaten& d) {
  // From code 120 no contributions are charged and zero is returned. Earlier codes copy the run's
  // rates into BKVSVWerte and leave the computation to modules::BKVSVBeitraege.
  if (d.Jahrescode > 119) return Currency();
  modules::BKVSVWerte w;
  w.BKVVerrechnungsArt = d.BKVVerrechnungsArt;
  w.BKVAGBeitrag = d.BKVAGBeitrag;
  w.Jahrescode = d.Jahrescode;
  w.LandgruppeWahl = d.LandgruppeWahl;
  w.BundeslandIndex = d.BundeslandIndex;
  w.KVAllgSatz = d.KVAllgSatz;
  w.KVZusatzbeitrag = d.KVZusatzbeitragLauf;
  w.RVSatz = d.RVSatz;
  w.AVSatz = d.AVSatz;
  w.PVSatz = d.PVSatz;
  w.PVZuschlagPflicht = d.PVZuschlagPflicht;
  return modules::BKVSVBeitraege(d.Beschaeftigtenstatus, d.SVBrutto, d.BBGRente, d.BBGKranken, w);
}

Rahmenform ArbeitgeberForm(const Nachweisdaten& d) {
  Rahmenform form;
  // EingabeJahr counts from 1900, so 124 prints as 2024.
  form.titel = "Personalkostennachweis mit Optimierungsbestandteilen, Abrechnung " + d.rahmen.AbrechnungsMonatName +
               " " + std::to_string(d.rahmen.EingabeJahr + 1900);
  form.kleindruckOben = 262;
  form.fussOben = 282;
  return form;
}

// Each call builds a fresh Koerper, so no state carries from one call of the body to the next.
void ArbeitgeberKoerper(const Nachweisdaten& d, Nachweiskoerper& k) { Koerper(d, k).drucken(); }

Satzergebnis ArbeitgeberNachweisSetzen(const Nachweisdaten& d, Schriftmesser& messer, double seitenbreite,
                                       double seitenhoehe) {
  // The fee caption at the servicekosten row shortens this name by one character, so an empty name
  // stops here with the guard message and nothing is laid out.
  if (d.Warengutscheinname.empty()) {
    Satzergebnis ergebnis;
    ergebnis.fehler = kMeldungGutscheinname;
    return ergebnis;
  }
  // The callback captures d by reference, so d must outlive the NachweisSetzen call.
  return NachweisSetzen(
      d.rahmen, ArbeitgeberForm(d), [&d](Nachweiskoerper& k) { ArbeitgeberKoerper(d, k); }, messer, seitenbreite,
      seitenhoehe);
}

}  // namespace mv::printouts
