/*
 * Runs the before/after company-pension comparison from the menu: it shows the year and
 * capital-forming notices, asks the questions in a fixed order and refuses unsuitable cases, then
 * hands over to the computation and the presentation. `mnuvornach_Click` leads through
 * `VornachmitVWL` to `VornachLauf`. That run fills one `Vornachlauf` for its steps and one
 * `Vornachdaten` for the window. Each check or question returns false or nullopt to end the run.
 * Until `ZuschussFragen` writes the subsidy, nothing in the case has been changed.
 */
#include "calculator/comparisons/vorher_nachher.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "calculator/comparisons/loeser.h"
#include "calculator/comparisons/vorher_nachher_lauf.h"
#include "engine/lauf_zahlen.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"
#include "rules/helfer.h"
#include "rules/regelstand.h"
#include "rules/tarif.h"

namespace mv::rechner {

namespace {

using engine::LohnFall;
using engine::LohnZustand;


}  // namespace

// Shows a single-button message and returns nullopt, so a caller can write `return Ablehnen(...)`
// from a function that returns an optional.
std::nullopt_t VorherNachher::Ablehnen(const std::string& text, const std::string& titel, MessageIcon symbol) {
  dialoge_.message({text, titel, symbol, MessageButtons::Ok, MessageAnswer::Ok});
  return std::nullopt;
}

// A cancelled box and an empty answer both come back as nullopt, and every caller treats that as
// the end of the comparison.
std::optional<std::string> VorherNachher::Fragen(const std::string& prompt, const std::string& titel,
                                                 const std::string& vorgabe) {
  const auto antwort = dialoge_.input({prompt, titel, vorgabe, false});
  if (!antwort || antwort->empty()) return std::nullopt;
  return antwort;
}

std::optional<Vornachdaten> VorherNachher::mnuvornach_Click() {
  LohnFall& f = formular_.fall();
  // `Jahrescode` counts from 1900, so code 115 is the year 2015.
  const int jahr = f.Jahrescode + 1900;
  // The engine-run counter starts from zero for each comparison and can be read through
  // `laeufe()`.
  laeufe_ = 0;
  // With the following-year option on, the after side of 2001 would be 2002, so this case is
  // refused.
  if (schalter_.FolgejahrAbfrage == -1 && jahr == 2001) {
    Ablehnen("Wegen der Euro-Einführung im Jahr 2002 ist eine Jahreswechselanalyse vom Jahr 2001 auf 2002 leider "
            "nicht möglich!",
            "Jahreswechselanalyse nicht möglich!", MessageIcon::Information);
    return std::nullopt;
  }
  if (jahr == 2015 && f.RechenMonat == 12) {
    // With warnings switched off, the December 2015 case ends without any message.
    if (f.OhneWarnungen != 0) return std::nullopt;
    Ablehnen("Die Berechnung für den Monat Dezember 2015 berücksichtigt die kumulierten Änderungen der rückwirkenden "
            "Steuersenkungen ab 1.1.2015! Diese nur für diesen speziellen Monat erfolgten Lohnsteuerberechnungen "
            "können daher keine Grundlage für zukünftige Betrachtungen sein!",
            "Vergleich nicht sinnvoll möglich!", MessageIcon::Information);
    return std::nullopt;
  }
  // The notice appears only up to 2020, the same bound `RoutenRechnen` uses to move the after side
  // into the next year. Cancel ends the run.
  if (schalter_.FolgejahrAbfrage == -1 && jahr <= 2020) {
    const std::string text = "Vergleichsmonat ist: " + rules::MonatsName(f.RechenMonat) +
                             "\n\nIm Vorher/Nachher-Vergleich werden die Werte von " + std::to_string(jahr) +
                             "\n (vorher) mit den Werten von " + std::to_string(jahr + 1) +
                             " (nachher) verglichen!\n\nSie können diese Option wieder ausschalten!\n"
                             "Entfernen Sie dazu das Häkchen im Menü Ansicht bei\nAbfrage für Folgejahr Vorher/Nachher";
    if (dialoge_.message({text, "Achtung, wichtiger Hinweis! Jahreswechselanalyse!", MessageIcon::Information,
                          MessageButtons::OkCancel, MessageAnswer::Ok}) != MessageAnswer::Ok)
      return std::nullopt;
  }
  // 1 keeps the capital-forming payments and 0 dissolves them. The default of 1 applies when the
  // question is off or the case has no such payments.
  int vwlBeibehalten = 1;
  if (schalter_.AbfrageVWLAufloesung != 0 && f.VWLGesamt > 0) {
    const std::string text =
        "Möchten Sie die vermögenswirksamen Leistungen\nauflösen und zur Entgeltumwandlung bei der\n"
        "betrieblichen Altersvorsorge nutzen?\n\nEin AG-Zuschuss (kann ggf. erhöht werden!) mindert den\n"
        "Umwandlungsbetrag des Arbeitnehmers am Anlagebetrag.\n\nZur Darstellung gleichbleibender Auszahlung,\n"
        "vorher den Anlagebetrag über Berechnungen/Umwidmung ermitteln!";
    // Yes (dissolve) maps to 0, and No maps to 1.
    vwlBeibehalten = dialoge_.message({text, "Vermögenswirksame Leistungen gefunden!", MessageIcon::Information,
                                       MessageButtons::YesNo, MessageAnswer::Yes}) == MessageAnswer::Yes
                         ? 0
                         : 1;
  }
  return VornachmitVWL(vwlBeibehalten);
}

// The subsidy belongs to the comparison alone: the engine counts it for a
// support-fund case, so no end of the run leaves it in the case.
std::optional<Vornachdaten> VorherNachher::VornachmitVWL(int vwlBeibehalten) {
  std::optional<Vornachdaten> d = VornachLauf(vwlBeibehalten);
  // The caller's copy `d` has already taken the subsidy in `FallUebergeben`, so clearing it here
  // leaves only the case at 0.
  formular_.fall().BAVZuschussAG = 0;
  return d;
}

// The questions first, then the computation into the columns, then the texts
// of the window; the case is given back whatever way the computation ends.
std::optional<Vornachdaten> VorherNachher::VornachLauf(int vwlBeibehalten) {
  LohnZustand& z = formular_.zustand();
  LohnFall& f = z.fall;
  Vornachlauf l;
  l.vwlBeibehalten = vwlBeibehalten;
  // The currency display is taken from the case once and used for every money text of this run.
  l.anzeige = Anzeige(f);

  Vornachdaten d;
  d.schalter = schalter_;
  d.VWLBeibehalten = vwlBeibehalten;
  // The subsidy is cleared before the questions, so `ZuschussFragen` always starts from 0.
  f.BAVZuschussAG = 0;
  // Multiplying by 0 or 1 shows the total capital-forming amount when it is kept and zero when it
  // is dissolved.
  d.VWL1 = rules::BetragMitWaehrung(static_cast<double>(static_cast<float>(vwlBeibehalten) * f.VWLGesamt), l.anzeige);
  // The unsaved-changes flag is saved here and written back last in `FallZuruecklegen`, because
  // the runs in between change the case.
  l.datenGeaendert = f.DatenGeaendert;

  // These two steps change nothing in the case except the subsidy, so ending here needs no
  // restore. `VornachmitVWL` clears the subsidy afterwards.
  if (!AusgangPruefen(l) || !ZuschussFragen(l)) return std::nullopt;
  // These two flags are set for all runs and are not restored afterwards.
  f.NurSteuerfreiDV = 1;
  f.NurSteuerfreiKasse = 0;
  // The health rates and the add-on box text are saved for `FallZuruecklegen`, because
  // `RoutenRechnen` may overwrite them.
  l.kvSatz = f.KVSatz;
  l.kvZusatz = f.KVZusatzSatz;
  l.kvPlusText = formular_.KVPLUSCmb.text();
  if (!KrankenkasseFragen(l, d) || !AnlageFragen(l, d) || !UmwandlungPruefen(l)) return std::nullopt;

  // The snapshot is taken after the questions, so it already holds the subsidy and the flags just
  // set. `RoutenRechnen` and `FallZuruecklegen` read from it.
  l.gesichert = f;
  l.zusatzSchalter = z.merker.ZusatzSchalter[0];

  // The before run: the engine still holds the unchanged case.
  engine::Abrechnung vorher;
  try {
    // A failure here comes before the after case is built, so no restore is needed before the
    // refusal.
    vorher = Rechnen();
  } catch (const std::exception& fehler) {
    return Ablehnen(std::string("Berechnung abgebrochen: ") + fehler.what(), "Berechnung nicht möglich",
                    MessageIcon::Critical);
  }
  // `d.vorher` must be filled before `RoutenRechnen`, which copies its employer shares into column
  // 4.
  VorherSammeln(d.vorher, spalten_, vorher);
  VorherZeigen(d, vorher, f, l.anlage, l.anzeige);

  // The error is held back so that `FallZuruecklegen` runs on both success and failure, before any
  // refusal is shown.
  std::optional<std::string> fehler;
  try {
    RoutenRechnen(l, d);
  } catch (const std::exception& e) {
    fehler = e.what();
  }
  FallZuruecklegen(l);
  if (fehler) return Ablehnen("Berechnung abgebrochen: " + *fehler, "Berechnung nicht möglich", MessageIcon::Critical);

  // The header texts are made after the restore, so they describe the case as it is given back.
  KopfZeigen(d, f, l.anzeige);
  FallUebergeben(d, z);
  return d;
}

// Refusals, before anything is changed.
bool VorherNachher::AusgangPruefen(Vornachlauf& l) {
  // Each check refuses with its own message and stops at the first failing condition.
  const LohnZustand& z = formular_.zustand();
  const LohnFall& f = z.fall;
  if (z.lauf.DVBeitragPauschal > 0) {
    Ablehnen("Bitte vor der Berechnung Direktversicherung entfernen!\rAusgangswerte nur ohne "
             "Direktversicherung möglich!",
             "Abbruch", MessageIcon::Critical);
    return false;
  }
  if (f.SteuerFrei2Betrag > 0 || f.Steuerfrei3Betrag > 0 || f.NettoBeAbzug[1] != 0) {
    Ablehnen("Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!\rAusgangswerte "
             "nur ohne BAV möglich!",
             "Abbruch", MessageIcon::Critical);
    return false;
  }
  if (f.SVBrutto > 0 && f.SVBruttoAbweichend == 1) {
    Ablehnen("Vergleich bei fest vorgegebenem SV-Brutto nicht möglich!\rBitte Varianten separat rechnen und "
             "SV-Brutto von Hand anpassen!",
             "Abbruch", MessageIcon::Critical);
    return false;
  }
  // The gross shown in the bars is the whole-unit field plus the cents field over 100. For
  // example, 2500 and 50 give 2500.50.
  l.brutto = static_cast<double>(formular_.GeldEingabe.value()) + formular_.PfgEingabe.value() / 100.0;
  // A gross entered directly above the bars' range is used instead of the bars' value.
  l.bruttoMonat = f.BruttoMonat > rules::kHoechstesMonatsbruttoMitCent ? f.BruttoMonat : l.brutto;
  // A zero gross is refused, since the whole comparison is built on it.
  if (l.bruttoMonat == 0) {
    Ablehnen("Bitte geben Sie zunächst einen Bruttobetrag und andere\nEckwerte ein, auf denen der Vergleich "
             "basieren soll\n(keine Einmalzahlungen möglich)!",
             "Eingabe erforderlich!", MessageIcon::Critical);
    return false;
  }
  if (l.bruttoMonat > rules::kHoechstesMonatsbrutto) {
    Ablehnen("Brutto-Einkommen liegt über " + rules::BetragGanzMitWaehrung(rules::kHoechstesMonatsbrutto, l.anzeige) + "!",
             "Berechnung nicht möglich", MessageIcon::Warning);
    return false;
  }
  if (f.EinmalzahlungMonat > 0) {
    Ablehnen("Vergleich nur ohne Einmalzahlungen möglich!", "Abbruch", MessageIcon::Critical);
    return false;
  }
  return true;
}

namespace {

std::string Waehrungswort(const LohnFall& f) {
  // Years before 2002 show "DM". Later years show "EUR" or the euro sign, depending on the case's
  // switch.
  return f.Jahrescode + 1900 < 2002 ? "DM" : f.EURStattZeichen != 0 ? "EUR" : "€";
}

}  // namespace

// Sets `f.BAVZuschussAG` and returns false only when the user cancels the box.
bool VorherNachher::ZuschussFragen(Vornachlauf& l) {
  LohnFall& f = formular_.fall();
  const auto geld = [&](double x) { return rules::BetragMitWaehrung(x, l.anzeige); };
  const std::string wort = Waehrungswort(f);
  std::string prompt;
  std::string titel;
  const bool mitVWL = f.VWLGesamt > 0;
  if (mitVWL) {
    prompt = "Der Arbeitgeberzuschuss für die VWL in " + wort + " entspricht derzeit dem angezeigten Wert.\r";
    // The prompt text depends on whether the capital-forming share is kept or turned into a pay
    // rise.
    if (l.vwlBeibehalten != 0)
      prompt += "Dieser Betrag wird als AG-Zuschuss zur VWL beibehalten.\r\rBitte geben Sie einen höheren Wert als " +
                geld(static_cast<double>(f.VWLArbeitgeberAnteil)) +
                " ein, wenn Sie darüberhinaus auch einen Arbeitgeberzuschuss zur BAV eingeben möchten!";
    else
      prompt += "Dieser Betrag wird in Form einer Lohnerhöhung als AG-Zuschuss zur Entgeltumwandlung für die BAV "
                "übernommen.\r\rFür einen zusätzlichen AG-Zuschuss (z.B. für ersparte AG-Beiträge zur "
                "Sozialversicherung) erhöhen Sie bitte diesen Betrag entsprechend!";
    titel = "AG-Zuschuss für BAV ändern";
  } else {
    prompt = "Bitte geben Sie einen zu berücksichtigenden AG-Zuschuss zur BAV in " + wort + " ein!";
    titel = "AG-Zuschuss für BAV";
  }
  // The box starts with the employer's current capital-forming share.
  const std::string vorgabe = vb::Format(static_cast<double>(f.VWLArbeitgeberAnteil), "Fixed");
  for (;;) {
    double eingabe = 0;
    if (schalter_.AbfrageAGZuschuss != 0) {
      const auto antwort = Fragen(prompt, titel, vorgabe);
      if (!antwort) return false;
      const auto zahl = vb::ParseGerman(*antwort);
      // An answer that cannot be read as a German number opens the same box again.
      if (!zahl) continue;
      eingabe = *zahl;
    } else {
      // Without the question, the result is a subsidy of zero in both cases.
      eingabe = mitVWL ? static_cast<double>(f.VWLArbeitgeberAnteil) : 0;
    }
    // With capital-forming payments, the entry includes the existing employer share, so only the
    // excess becomes the subsidy. For example, share 40 and entry 60 give a subsidy of 20. Without
    // such payments, the entry is the subsidy itself.
    const double zuschuss = mitVWL ? eingabe - static_cast<double>(f.VWLArbeitgeberAnteil) : eingabe;
    // An entry below the existing share, beyond a rounding tolerance, is asked again.
    if (zuschuss < -0.004) continue;
    f.BAVZuschussAG = static_cast<float>(zuschuss);
    return true;
  }
}

// The health insurer of the after side.
bool VorherNachher::KrankenkasseFragen(Vornachlauf& l, Vornachdaten& d) {
  const LohnFall& f = formular_.fall();
  const int jahr = f.Jahrescode + 1900;
  const float kvSatz = l.kvSatz;
  const float kvZusatz = l.kvZusatz;
  // For 2014 the add-on rate shown is a fixed 0.9 instead of the case's add-on rate.
  const float r = jahr == 2014 ? 0.9f : kvZusatz;
  // Nothing is asked for privately or non-insured cases (rate 0), nor for the years 2009 to 2013.
  if (schalter_.GKVWechselAbfrage != 0 && f.KVSatz > 0) {
    const std::string titel = "Wechsel der Krankenversicherung";
    if (jahr <= 2008) {
      const std::string prompt = "Der Beitragssatz der gesetzlichen Krankenversicherung beträgt " +
                                 vb::SingleText(kvSatz) +
                                 " %.\rDurch Wechsel in eine GKV mit einem günstigeren Beitragssatz können Sie bares "
                                 "Geld sparen.\r\rMöchten Sie wechseln, geben Sie bitte den Beitragssatz der neuen "
                                 "GKV ein!";
      for (;;) {
        const auto antwort = Fragen(prompt, titel, vb::Format(static_cast<double>(kvSatz), "Fixed"));
        if (!antwort) return false;
        const auto zahl = vb::ParseGerman(*antwort);
        if (!zahl) continue;
        // An answer of 0 keeps the current rate.
        l.kvSatzNeu = *zahl == 0 ? kvSatz : static_cast<float>(*zahl);
        break;
      }
      d.GKVSichtbar = true;
      d.GKVvor = vb::SingleText(kvSatz) + " %";
      d.GKVnach = vb::SingleText(*l.kvSatzNeu) + " %";
    } else if (jahr >= 2014) {
      const std::string prompt = "Der Zusatzbeitragssatz der gesetzlichen Krankenversicherung beträgt " +
                                 vb::SingleText(r) +
                                 " %.\rDie Vergleichsrechnung können Sie mit dem Wechsel in eine GKV mit anderem "
                                 "Zusatzbeitrag kombinieren. \r\rMöchten Sie wechseln, geben Sie bitte den "
                                 "Zusatzbeitrag der neuen GKV ein!";
      for (;;) {
        const auto antwort = Fragen(prompt, titel, vb::Format(static_cast<double>(kvZusatz), "Fixed"));
        if (!antwort) return false;
        const auto zahl = vb::ParseGerman(*antwort);
        if (!zahl) continue;
        // Add-on rates outside 0 to 3 inclusive are rejected with a message and asked again.
        if (*zahl < 0 || *zahl > 3) {
          dialoge_.message({"Wert " + *antwort + " nicht zulässig!", "", MessageIcon::None, MessageButtons::Ok,
                            MessageAnswer::Ok});
          continue;
        }
        l.kvZusatzNeu = static_cast<float>(*zahl);
        break;
      }
      d.GKVSichtbar = true;
      d.GKVvor = vb::SingleText(kvSatz) + "+" + vb::SingleText(r) + " %";
      d.GKVnach = vb::SingleText(kvSatz) + "+" + vb::SingleText(*l.kvZusatzNeu) + " %";
    }
  }
  // Without a new add-on rate, the after side uses the rate that was shown (`r`).
  d.KVZusatzSatzNachher = l.kvZusatzNeu.value_or(r);
  return true;
}

// The investment amount.
bool VorherNachher::AnlageFragen(Vornachlauf& l, Vornachdaten& d) {
  const LohnFall& f = formular_.fall();
  const auto geld = [&](double x) { return rules::BetragMitWaehrung(x, l.anzeige); };
  const std::string prompt = std::string(schalter_.AbfrageAGZuschuss != 0
                                             ? "Geben Sie bitte den monatlichen Anlagebetrag (incl. AG-Zuschuss) in "
                                             : "Geben Sie bitte den monatlichen Anlagebetrag in ") +
                             Waehrungswort(f) + " ein, für den Sie den Vergleich wünschen.\r\rEs gelten die momentanen "
                                                "Einstellungen!";
  for (;;) {
    const auto antwort = Fragen(prompt, "Vorher/Nachher-Vergleich für BAV", vb::Format(0.0, "Fixed"));
    if (!antwort) return false;
    const auto zahl = vb::ParseGerman(*antwort);
    if (!zahl) continue;
    // A negative amount ends the comparison without a message.
    if (*zahl < 0) return false;
    d.VergleichsEingabe = *antwort;
    l.anlage = *zahl;
    // The lower bound is the subsidy plus, when dissolved, the employer's capital-forming share.
    // For example, subsidy 20 and share 40 give 60, so an amount of 50 is asked again.
    const double e = static_cast<double>(f.BAVZuschussAG) +
                     (l.vwlBeibehalten == 0 ? static_cast<double>(f.VWLArbeitgeberAnteil) : 0);
    if (l.anlage + 0.004 < e) {
      dialoge_.message({"Der gesamte Anlagebetrag in Höhe von " + geld(l.anlage) + " ist geringer\rals der AG-Zuschuss "
                            "zur BAV in Höhe von " + geld(e) + ".\rDies führt zu keiner sinnvollen Berechnung.\r"
                            "Bitte korrigieren Sie den Anlagebetrag!",
                        "", MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
      continue;
    }
    break;
  }
  d.VergleichAnlagebetrag = l.anlage;
  return true;
}

// Plausibility of the conversion, and the after side's gross on the engine's bars.
bool VorherNachher::UmwandlungPruefen(Vornachlauf& l) {
  const LohnZustand& z = formular_.zustand();
  const LohnFall& f = z.fall;
  const int jahr = f.Jahrescode + 1900;
  // Whole units are compared, so an amount larger than the gross is refused.
  if (vb::Int(l.bruttoMonat) < vb::Int(l.anlage)) {
    Ablehnen("Keine sinnvolle Berechnung möglich!", "Abbruch", MessageIcon::Critical);
    return false;
  }
  const double cap4 = VierProzent(z, f.Jahrescode);
  l.vwlAnteilStart = f.VWLArbeitgeberAnteil;
  // The employee's converted part is the amount, capped at 4 % of the pension ceiling, minus the
  // employer subsidy.
  const double u = (l.anlage >= cap4 ? cap4 : l.anlage) - static_cast<double>(f.BAVZuschussAG);
  // A dissolved share that is contained in the gross is added back to the gross.
  const double w = (l.vwlBeibehalten == 0 && f.VWLEnthaltenWahl == 1) ? l.vwlAnteilStart : 0;
  // For example, gross 3000, amount 100, cap 200, subsidy 20 and no share added back give u = 80
  // and a remaining gross of 2920.
  l.bruttoUmgewandelt = vb::Int(l.bruttoMonat + w - u);
  // This is only a notice, and the run goes on.
  if (f.MinijobSchalter[1] != 0 && l.bruttoUmgewandelt <= static_cast<double>(z.parameter.GeringGrenze))
    dialoge_.message({"Durch die Umwandlung wird die Geringfügigkeitsgrenze unterschritten\r(Übergang in einen "
                      "MiniJob)\rEs besteht dann keine ges. Krankenversicherung mehr!",
                      "Hinweis", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
  // Before 2005, with warnings on, an amount above 10 % of the gross gives a warning, and the run
  // goes on.
  if (jahr < 2005 && f.OhneWarnungen == 0 && vb::Int(l.anlage) > vb::Int(0.1 * l.bruttoMonat))
    dialoge_.message({"Anlage in BAV mehr als 10% des Bruttoeinkommens!\r(Nur ein Hinweis, weil ggf. "
                      "Gestaltungsmißbrauch ausgeschlossen werden muß!)",
                      "Bitte beachten!", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});

  // For example, gross 3000 with subsidy 20 gives 3020 when the share is kept. It gives 3060 when
  // a contained share of 40 is dissolved.
  l.bruttoNachher = l.vwlBeibehalten != 0
                        ? l.bruttoMonat + static_cast<double>(f.BAVZuschussAG)
                        : l.bruttoMonat + f.VWLEnthaltenWahl * l.vwlAnteilStart + static_cast<double>(f.BAVZuschussAG);
  // This check runs before any after-side value reaches the case, so the refusal leaves the case
  // as it was.
  if (vb::Int(l.bruttoNachher) > rules::kHoechstesMonatsbrutto) {
    Ablehnen("Brutto-Einkommen liegt über " + rules::BetragGanzMitWaehrung(rules::kHoechstesMonatsbrutto, l.anzeige) + "!",
             "Berechnung nicht möglich", MessageIcon::Warning);
    return false;
  }
  return true;
}

}  // namespace mv::rechner
