// The computation of the before/after comparison: the after case, one
// settlement per company-pension route through the engine's entry, each
// handed to the collection, and the case given back.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "calculator/comparisons/loeser.h"
#include "calculator/comparisons/vergleichsspalten.h"
#include "calculator/comparisons/vorher_nachher.h"
#include "calculator/comparisons/vorher_nachher_lauf.h"
#include "engine/lauf_zahlen.h"
#include "platform/currency.h"
#include "platform/number_text.h"
#include "rules/regelstand.h"
#include "rules/tarif.h"

namespace mv::rechner {

namespace {

using engine::LohnFall;
using engine::LohnZustand;


// The general health rate of the following year in the year-change analysis.
float KVSatzFolgejahr(const LohnFall& f, float satz, int neuesJahr) {
  // A rate of 0 (not insured) and years before 2009 keep the given rate. Later years take the
  // general or reduced rate from the new year's rules, with the year capped at the last known code
  // and the month clamped to 0 to 12.
  if (satz == 0 || neuesJahr < 2009) return satz;
  const bool ermaessigt = f.Alter64Erreicht == 1 && f.AltersrentenBezug == 1;
  const rules::Regelstand r =
      rules::RegelstandFuer(std::min(neuesJahr - 1900, rules::kLetzterJahrescode), std::clamp(f.RechenMonat, 0, 12));
  return ermaessigt ? r.KVErmaessigterSatz : r.KVAllgemeinerSatz;
}

}  // namespace

// For example, a ceiling of 7000 gives 280, truncated to whole units by `vb::Int`.
double VierProzent(const LohnZustand& z, int jahrescode) {
  const int knapp = z.fall.KnappschaftVersichert == 1 ? 1 : 0;
  return vb::Int(0.04 * static_cast<double>(z.tabellen.BBGRente(jahrescode, 0, knapp)));
}

// Every settlement is counted, and a settlement that was not calculated turns into an exception
// carrying the engine's message.
engine::Abrechnung VorherNachher::Rechnen() {
  ++laeufe_;
  engine::Abrechnung a = formular_.Abrechnen();
  if (!a.berechnet()) throw std::runtime_error(a.meldung);
  return a;
}

// Changes the case into the after case and fills columns 0, 1, 4, 2, 5, 3 and 7 from one
// settlement each. Column 3 comes from the Pensionskasse from 2005 on and from the Pensionsfonds
// before. Exceptions pass to `VornachLauf`, which restores the case.
void VorherNachher::RoutenRechnen(const Vornachlauf& l, Vornachdaten& d) {
  LohnZustand& z = formular_.zustand();
  LohnFall& f = z.fall;
  const double anlage = l.anlage;
  const auto sammeln = [&](int spalte, const engine::Abrechnung& route) {
    Datensammlung3(spalten_, spalte, route, Anzeige(f), anlage);
  };

  // The after case.
  f.VWLArbeitgeberAnteil = static_cast<float>(l.vwlBeibehalten) * f.VWLArbeitgeberAnteil;
  if (schalter_.FolgejahrAbfrage == -1 && l.gesichert.Jahrescode + 1900 <= 2020) {
    f.Jahrescode += 1;
    // From code 115 on, the pre-2015 special contribution flag is cleared. `FallZuruecklegen` sets
    // it again for earlier years.
    if (f.Jahrescode >= 115) f.SonderbeitragVor2015 = 0;
    f.KVSatz = KVSatzFolgejahr(f, f.KVSatz, f.Jahrescode + 1900);
    // This runs before the after year's limits are read in the next lines.
    engine::JahrSetzenFuerFall(z);
  }
  const int jahrNachher = f.Jahrescode + 1900;
  const double grenze = jahrNachher >= 2003 ? z.parameter.VersPflichtGrenze : z.parameter.BBGKranken;
  // Only a notice, shown when the conversion brings the gross from above the limit to below it.
  if (vb::Int(l.bruttoMonat) > grenze && l.bruttoUmgewandelt < grenze) {
    const std::string text =
        jahrNachher >= 2003
            ? "Bitte beachten Sie " + std::to_string(jahrNachher) +
                  " einen möglichen Übergang in die\rKrankenversicherungspflicht bei Unterschreitung der\r"
                  "Pflichtversicherungsgrenze der gesetzlichen Krankenversicherung!"
            : std::string("Bitte beachten Sie einen möglichen Übergang in die\rKrankenversicherungspflicht bei "
                          "Unterschreitung der\rBeitragsbemessungsgrenze der gesetzlichen Krankenversicherung!");
    dialoge_.message({text, "Hinweis", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
  }
  if (l.kvSatzNeu) f.KVSatz = *l.kvSatzNeu;
  d.KVSatzNachher = f.KVSatz;
  {
    // The add-on box is changed inside a `Sammellauf` scope, which ends at the closing brace.
    engine::LohnFormular::Sammellauf halten(formular_);
    if (l.kvZusatzNeu) formular_.KVPLUSCmb.setText(vb::SingleText(*l.kvZusatzNeu));
  }
  {
    // Setting the after gross calculates the case once, so it is counted, and a failure throws.
    const engine::LaufErgebnis lauf = BruttoSetzen(formular_, l.bruttoNachher);
    ++laeufe_;
    if (lauf.status != engine::LaufStatus::Berechnet) throw std::runtime_error(lauf.fehler);
  }
  // The capital-forming total is cleared only after the gross has been set.
  f.VWLGesamt = static_cast<float>(l.vwlBeibehalten) * f.VWLGesamt;

  const double cap4Nachher = VierProzent(z, f.Jahrescode);
  const bool ab2005 = f.Jahrescode >= 105;
  f.DVSchalter[0] = 1;
  // 1: direct insurance flat-taxed, at most 146 a month
  f.DVBeitrag = static_cast<float>(anlage);
  f.NettoBeAbzug[1] = 0;
  f.DVNeuesRecht = 0;
  {
    // The limit settings are set only for the direct-insurance settlement and are put back right
    // after it.
    const int begrenzung = f.DVBegrenzungAn;
    const int dvGrenze = f.DVGrenze[0];
    f.DVBegrenzungAn = 1;
    f.DVGrenze[0] = 146;
    const engine::Abrechnung route = Rechnen();
    f.DVBegrenzungAn = begrenzung;
    f.DVGrenze[0] = dvGrenze;
    sammeln(0, route);
  }
  // 2: support fund, 3: working-time account
  f.DVBeitrag = 0;
  f.SteuerFrei2Betrag = static_cast<float>(anlage);
  f.NettoBeAbzug[1] = static_cast<float>(-anlage);
  f.BAVWeg = 1;
  // Routes 1 and 2 differ only in `BAVWeg`. Column 4 then takes the employer shares of the before
  // settlement.
  sammeln(1, Rechnen());
  f.BAVWeg = 2;
  sammeln(4, Rechnen());
  spalten_.AGAnteilKV[4] = d.vorher.AGAnteilKV;
  spalten_.AGAnteilRV[4] = d.vorher.AGAnteilRV;
  spalten_.AGAnteilAV[4] = d.vorher.AGAnteilAV;
  spalten_.AGAnteilPV[4] = d.vorher.AGAnteilPV;
  // 4 and 5: Pensionskasse, commitment after 2004 and before 2005
  const auto regelP = [&](double t) {
    f.DVBeitrag = 0;
    const double c = std::fabs(anlage) > t ? t : anlage;
    if (!ab2005) {
      f.SteuerFrei2Betrag = static_cast<float>(std::fabs(anlage));
      f.PensionskasseUeberhang = static_cast<float>(anlage - c);
    } else {
      f.SteuerFrei2Betrag = static_cast<float>(std::fabs(c));
      f.PensionskasseUeberhang = 0;
    }
    if (f.PensionskasseUeberhang < 0.01f) f.PensionskasseUeberhang = 0;
    const double dd = std::fabs(anlage) > cap4Nachher ? cap4Nachher : anlage;
    f.SVFrei2Betrag = static_cast<float>(std::fabs(dd));
    f.NettoBeAbzug[1] = static_cast<float>(-anlage);
    f.BAVWeg = 3;
  };
  z.merker.ZusatzSchalter[0] = 1;
  // With the switch on, from 2005 the limit adds the extra monthly tax-free amount, and one
  // settlement fills two or three columns.
  regelP(ab2005 ? cap4Nachher + static_cast<double>(z.merker.ZusatzSteuerfreiMonat) : cap4Nachher);
  {
    const engine::Abrechnung kasse = Rechnen();
    sammeln(2, kasse);
    sammeln(5, kasse);
    if (ab2005) sammeln(3, kasse);
  }
  z.merker.ZusatzSchalter[0] = 0;
  // The same route without the switch, capped at the 4 % value, fills column 7.
  regelP(cap4Nachher);
  sammeln(7, Rechnen());
  // The switch is restored here as well as in `FallZuruecklegen`.
  z.merker.ZusatzSchalter[0] = l.zusatzSchalter;
  // 6: Pensionsfonds before 2005
  if (!ab2005) {
    f.DVBeitrag = 0;
    f.PensionskasseUeberhang = 0;
    const double c = std::fabs(anlage) > cap4Nachher ? cap4Nachher : anlage;
    f.SteuerFrei2Betrag = static_cast<float>(std::fabs(c));
    f.SVFrei2Betrag = static_cast<float>(std::fabs(c));
    f.NettoBeAbzug[1] = static_cast<float>(-anlage);
    f.BAVWeg = 4;
    sammeln(3, Rechnen());
  }
}

// Writes the saved values back field by field instead of copying the snapshot whole, so the flags
// set in `VornachLauf` stay as they are.
void VorherNachher::FallZuruecklegen(const Vornachlauf& l) {
  LohnZustand& z = formular_.zustand();
  LohnFall& f = z.fall;
  const LohnFall& gesichert = l.gesichert;
  f.SteuerFrei2Betrag = 0;
  f.Steuerfrei3Betrag = 0;
  f.SVFrei2Betrag = 0;
  f.SVFrei3Betrag = 0;
  f.Jahrescode = gesichert.Jahrescode;
  if (f.Jahrescode < 115) f.SonderbeitragVor2015 = 1;
  f.KVSatz = l.kvSatz;
  f.KVZusatzSatz = l.kvZusatz;
  // The year is set again with the saved rates, after the year code has been restored.
  engine::JahrSetzenFuerFall(z);
  f.DVSchalter[0] = gesichert.DVSchalter[0];
  f.DVBeitrag = gesichert.DVBeitrag;
  f.NettoBeAbzug[1] = gesichert.NettoBeAbzug[1];
  f.VWLArbeitgeberAnteil = gesichert.VWLArbeitgeberAnteil;
  f.VWLGesamt = gesichert.VWLGesamt;
  f.PensionskasseUeberhang = 0;
  f.BAVWeg = 0;
  z.merker.ZusatzSchalter[0] = l.zusatzSchalter;
  {
    engine::LohnFormular::Sammellauf halten(formular_);
    formular_.KVPLUSCmb.setText(l.kvPlusText);
  }
  // The bars' gross is set back, which calculates the case once more. Its result is not checked,
  // and the gross entered directly is restored after it.
  BruttoSetzen(formular_, l.brutto);
  f.BruttoMonat = gesichert.BruttoMonat;
  ++laeufe_;
  // The unsaved-changes flag comes last, after every change made during the restore.
  f.DatenGeaendert = l.datenGeaendert;
}

}  // namespace mv::rechner
