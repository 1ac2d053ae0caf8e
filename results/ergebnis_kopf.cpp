/*
 * Turns plain case values into the header texts and the refusal message, with no window state:
 * each function builds its text from its arguments alone, money through the rules' currency texts
 * and numbers through the vb format helpers.
 */
#include "results/ergebnis_kopf.h"

#include <string>

#include "platform/number_text.h"
#include "rules/helfer.h"

namespace mv::results {

std::string StKlasseText(int steuerklasse, float kinderfreibetraege, double stFaktor) {
  std::string text = "Steuerklasse: " + std::to_string(steuerklasse) + "/" + vb::SingleText(kinderfreibetraege);
  // The factor is compared exactly, so any value other than 1.0 is appended, e.g. 0.95 as
  // "/0,950".
  if (stFaktor != 1.0) text += "/" + vb::Format(stFaktor, "0.000");
  return text;
}

std::string GKVsatzText(const KrankenversicherungsAngaben& a, const rules::Waehrungsanzeige& anzeige) {
  // Private premiums are shown from 2010 on, when they became deductible in the wage-tax flow.
  constexpr int kPrivatBetragAb = 110;
  constexpr int kEinheitlicherZusatzBis = 115;  // before 2015 the add-on was a fixed 0.9 points
  constexpr int kPflegeZuschlagAb = 123;
  const bool mitPrivatBetrag = a.EingabeJahr >= kPrivatBetragAb;
  // Every status from 1 up takes this branch, before the private flag is read.
  if (a.Beschaeftigtenstatus >= 1) {
    return mitPrivatBetrag
               ? "nicht SV-pfl., priv. KV (GS): " + rules::BetragMitWaehrung(a.PKVPVGesamt, anzeige)
               : std::string("nicht SV-pflichtig");
  }
  if (a.PKVPrivat != 0) {
    return mitPrivatBetrag ? "priv. KV (GS): " + rules::BetragMitWaehrung(a.PKVPVGesamt, anzeige)
                           : std::string("priv. KV");
  }
  const std::string allgemein = "GKV-Beitrag: " + vb::Format(vb::CDbl(a.KVAllgSatz), "0.0");
  // Year codes below 115 always show the fixed add-on, whatever the input rates.
  if (a.EingabeJahr < kEinheitlicherZusatzBis) return allgemein + "%+0,9%";
  // With a change of insurer the care surcharge is not shown.
  if (a.GKVZusatzNeuJa != 0) {
    return allgemein + "%+ alt " + vb::SingleText(a.KVZusatzbeitrag) + "% auf neu " + vb::SingleText(a.GKVZusatzNeu) +
           "%";
  }
  std::string text = allgemein + "%+" + vb::SingleText(a.KVZusatzbeitrag) + "%";
  // From code 123 a rate of 0.6 adds "   PV-AN +0,6%"; a negative rate brings its own minus sign,
  // and 0 adds nothing.
  if (a.EingabeJahr >= kPflegeZuschlagAb) {
    if (a.PVZuschlagSatz > 0) {
      text += "   PV-AN +" + vb::SingleText(a.PVZuschlagSatz) + "%";
    } else if (a.PVZuschlagSatz < 0) {
      text += "   PV-AN " + vb::SingleText(a.PVZuschlagSatz) + "%";
    }
  }
  return text;
}

std::string KirchsatzText(int kirchensteuerpflicht, float kirchensteuerSatz) {
  if (kirchensteuerpflicht == 1) return "Kirchensteuersatz: " + vb::Format(vb::CDbl(kirchensteuerSatz), "0") + "%";
  return "nicht kirchensteuerpflichtig";
}

std::string BundlandText(int neuland, int bundeslandIndex) {
  constexpr int kAlteLaenderAb = 6;
  // The new states come first in the table: neuland 0 with index 2 reads entry 8.
  const int index = neuland != 0 ? bundeslandIndex : bundeslandIndex + kAlteLaenderAb;
  if (index < 0 || index >= rules::kBundeslandNamenAnzahl) return {};
  return std::string(rules::BundeslandNamen()[static_cast<std::size_t>(index)]);
}

std::string MonatStaffText(int rechenMonat, int jahrescode) {
  // The year code counts from 1900: 126 gives 2026.
  return rules::MonatsName(rechenMonat) + " - " + std::to_string(jahrescode + 1900);
}

std::optional<std::string> GehtnichtText(int beschaeftigtenstatus, Currency svBruttoNachher, float geringGrenze,
                                         const rules::Waehrungsanzeige& anzeige) {
  constexpr int kAuszubildende = 2;
  const Currency kAzubiGrenze = Currency::fromWhole(325);
  // Only status 0 and negative statuses reach the mini-job test.
  if (beschaeftigtenstatus < kAuszubildende && beschaeftigtenstatus != 1 &&
      vb::CSng(svBruttoNachher.toDouble()) <= geringGrenze) {
    return "Das Programm ist für Berechnungen im Niedriglohnbereich nicht vorgesehen!\n"
           "Das Sozialversicherungsbrutto muß über der MiniJob-Grenze von " +
           rules::BetragGanzMitWaehrung(vb::CDbl(geringGrenze), anzeige) +
           " liegen!\n"
           "Mit Ihren Einstellungen liegt es bei " +
           rules::BetragMitWaehrung(svBruttoNachher, anzeige) +
           ".\n"
           "\n"
           "Bitte ändern Sie die Einstellungen für eine neue Berechnung! Für Auszubildende wählen Sie bitte die "
           "entsprechende Berufsgruppe!";
  }
  // The apprentice limit is compared in Currency, so 325.00 is refused and 325.01 accepted.
  if (beschaeftigtenstatus == kAuszubildende && svBruttoNachher <= kAzubiGrenze) {
    return "Das Programm ist bei Auszubildenden für Berechnungen nach der Geringverdienenregelung bis oder gleich "
           "325 € nicht vorgesehen!\n"
           "Unterhalb dieses Betrages trägt der AG die gesamten SV-Beiträge allein!";
  }
  // No value means the case is accepted.
  return std::nullopt;
}

}  // namespace mv::results
