#include "calculator/comparisons/vorher_nachher.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "calculator/comparisons/loeser.h"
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

rules::Waehrungsanzeige Anzeige(const LohnFall& f) { return {f.Jahrescode, f.EURStattZeichen}; }

// The general health rate of the following year in the year-change analysis.
float KVSatzFolgejahr(const LohnFall& f, float satz, int neuesJahr) {
  if (satz == 0 || neuesJahr < 2009) return satz;
  const bool ermaessigt = f.Alter64Erreicht == 1 && f.AltersrentenBezug == 1;
  const rules::Regelstand r =
      rules::RegelstandFuer(std::min(neuesJahr - 1900, rules::kLetzterJahrescode), std::clamp(f.RechenMonat, 0, 12));
  return ermaessigt ? r.KVErmaessigterSatz : r.KVAllgemeinerSatz;
}

}  // namespace

std::nullopt_t VorherNachher::Ablehnen(const std::string& text, const std::string& titel, MessageIcon symbol) {
  dialoge_.message({text, titel, symbol, MessageButtons::Ok, MessageAnswer::Ok});
  return std::nullopt;
}

std::optional<std::string> VorherNachher::Fragen(const std::string& prompt, const std::string& titel,
                                                 const std::string& vorgabe) {
  const auto antwort = dialoge_.input({prompt, titel, vorgabe, false});
  if (!antwort || antwort->empty()) return std::nullopt;
  return antwort;
}

void VorherNachher::Rechnen() {
  ++laeufe_;
  const engine::LaufErgebnis lauf = formular_.JetztBerechnen();
  if (lauf.status != engine::LaufStatus::Berechnet) throw std::runtime_error(lauf.fehler);
}

std::optional<Vornachdaten> VorherNachher::mnuvornach_Click() {
  LohnFall& f = formular_.fall();
  const int jahr = f.Jahrescode + 1900;
  laeufe_ = 0;
  if (schalter_.FolgejahrAbfrage == -1 && jahr == 2001) {
    Ablehnen("Wegen der Euro-Einführung im Jahr 2002 ist eine Jahreswechselanalyse vom Jahr 2001 auf 2002 leider "
            "nicht möglich!",
            "Jahreswechselanalyse nicht möglich!", MessageIcon::Information);
    return std::nullopt;
  }
  if (jahr == 2015 && f.RechenMonat == 12) {
    if (f.OhneWarnungen != 0) return std::nullopt;
    Ablehnen("Die Berechnung für den Monat Dezember 2015 berücksichtigt die kumulierten Änderungen der rückwirkenden "
            "Steuersenkungen ab 1.1.2015! Diese nur für diesen speziellen Monat erfolgten Lohnsteuerberechnungen "
            "können daher keine Grundlage für zukünftige Betrachtungen sein!",
            "Vergleich nicht sinnvoll möglich!", MessageIcon::Information);
    return std::nullopt;
  }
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
  int vwlBeibehalten = 1;
  if (schalter_.AbfrageVWLAufloesung != 0 && f.VWLGesamt > 0) {
    const std::string text =
        "Möchten Sie die vermögenswirksamen Leistungen\nauflösen und zur Entgeltumwandlung bei der\n"
        "betrieblichen Altersvorsorge nutzen?\n\nEin AG-Zuschuss (kann ggf. erhöht werden!) mindert den\n"
        "Umwandlungsbetrag des Arbeitnehmers am Anlagebetrag.\n\nZur Darstellung gleichbleibender Auszahlung,\n"
        "vorher den Anlagebetrag über Berechnungen/Umwidmung ermitteln!";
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
  formular_.fall().BAVZuschussAG = 0;
  return d;
}

std::optional<Vornachdaten> VorherNachher::VornachLauf(int vwlBeibehalten) {
  LohnZustand& z = formular_.zustand();
  LohnFall& f = z.fall;
  const rules::Waehrungsanzeige anzeige = Anzeige(f);
  const auto geld = [&](double x) { return rules::BetragMitWaehrung(x, anzeige); };
  const int jahr = f.Jahrescode + 1900;

  Vornachdaten d;
  d.schalter = schalter_;
  d.VWLBeibehalten = vwlBeibehalten;
  f.BAVZuschussAG = 0;
  d.VWL1 = geld(static_cast<double>(static_cast<float>(vwlBeibehalten) * f.VWLGesamt));
  const int datenGeaendert = f.DatenGeaendert;

  // Refusals, before anything is changed.
  if (z.lauf.DVBeitragPauschal > 0)
    return Ablehnen("Bitte vor der Berechnung Direktversicherung entfernen!\rAusgangswerte nur ohne "
                   "Direktversicherung möglich!",
                   "Abbruch", MessageIcon::Critical);
  if (f.SteuerFrei2Betrag > 0 || f.Steuerfrei3Betrag > 0 || f.NettoBeAbzug[1] != 0)
    return Ablehnen("Bitte vor der Berechnung steuerfreien Betrag und Nettoabzug 2 auf Null setzen!\rAusgangswerte "
                   "nur ohne BAV möglich!",
                   "Abbruch", MessageIcon::Critical);
  if (f.SVBrutto > 0 && f.SVBruttoAbweichend == 1)
    return Ablehnen("Vergleich bei fest vorgegebenem SV-Brutto nicht möglich!\rBitte Varianten separat rechnen und "
                   "SV-Brutto von Hand anpassen!",
                   "Abbruch", MessageIcon::Critical);
  const double brutto = static_cast<double>(formular_.GeldEingabe.value()) + formular_.PfgEingabe.value() / 100.0;
  const double bruttoMonat = f.BruttoMonat > rules::kHoechstesMonatsbruttoMitCent ? f.BruttoMonat : brutto;
  if (bruttoMonat == 0)
    return Ablehnen("Bitte geben Sie zunächst einen Bruttobetrag und andere\nEckwerte ein, auf denen der Vergleich "
                   "basieren soll\n(keine Einmalzahlungen möglich)!",
                   "Eingabe erforderlich!", MessageIcon::Critical);
  if (bruttoMonat > rules::kHoechstesMonatsbrutto)
    return Ablehnen("Brutto-Einkommen liegt über " + rules::BetragGanzMitWaehrung(rules::kHoechstesMonatsbrutto, anzeige) + "!",
                   "Berechnung nicht möglich", MessageIcon::Warning);
  if (f.EinmalzahlungMonat > 0)
    return Ablehnen("Vergleich nur ohne Einmalzahlungen möglich!", "Abbruch", MessageIcon::Critical);

  const std::string wort = jahr < 2002 ? "DM" : f.EURStattZeichen != 0 ? "EUR" : "€";

  // Employer subsidy.
  {
    std::string prompt;
    std::string titel;
    const bool mitVWL = f.VWLGesamt > 0;
    if (mitVWL) {
      prompt = "Der Arbeitgeberzuschuss für die VWL in " + wort + " entspricht derzeit dem angezeigten Wert.\r";
      if (vwlBeibehalten != 0)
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
    const std::string vorgabe = vb::Format(static_cast<double>(f.VWLArbeitgeberAnteil), "Fixed");
    for (;;) {
      double eingabe = 0;
      if (schalter_.AbfrageAGZuschuss != 0) {
        const auto antwort = Fragen(prompt, titel, vorgabe);
        if (!antwort) return std::nullopt;
        const auto zahl = vb::ParseGerman(*antwort);
        if (!zahl) continue;
        eingabe = *zahl;
      } else {
        eingabe = mitVWL ? static_cast<double>(f.VWLArbeitgeberAnteil) : 0;
      }
      const double zuschuss = mitVWL ? eingabe - static_cast<double>(f.VWLArbeitgeberAnteil) : eingabe;
      if (zuschuss < -0.004) continue;
      f.BAVZuschussAG = static_cast<float>(zuschuss);
      break;
    }
  }
  f.NurSteuerfreiDV = 1;
  f.NurSteuerfreiKasse = 0;
  const float kvSatz = f.KVSatz;
  const float kvZusatz = f.KVZusatzSatz;
  const std::string kvPlusText = formular_.KVPLUSCmb.text();

  // Health insurer of the after side.
  std::optional<float> kvSatzNeu;
  std::optional<float> kvZusatzNeu;
  const float r = jahr == 2014 ? 0.9f : kvZusatz;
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
        if (!antwort) return std::nullopt;
        const auto zahl = vb::ParseGerman(*antwort);
        if (!zahl) continue;
        kvSatzNeu = *zahl == 0 ? kvSatz : static_cast<float>(*zahl);
        break;
      }
      d.GKVSichtbar = true;
      d.GKVvor = vb::SingleText(kvSatz) + " %";
      d.GKVnach = vb::SingleText(*kvSatzNeu) + " %";
    } else if (jahr >= 2014) {
      const std::string prompt = "Der Zusatzbeitragssatz der gesetzlichen Krankenversicherung beträgt " +
                                 vb::SingleText(r) +
                                 " %.\rDie Vergleichsrechnung können Sie mit dem Wechsel in eine GKV mit anderem "
                                 "Zusatzbeitrag kombinieren. \r\rMöchten Sie wechseln, geben Sie bitte den "
                                 "Zusatzbeitrag der neuen GKV ein!";
      for (;;) {
        const auto antwort = Fragen(prompt, titel, vb::Format(static_cast<double>(kvZusatz), "Fixed"));
        if (!antwort) return std::nullopt;
        const auto zahl = vb::ParseGerman(*antwort);
        if (!zahl) continue;
        if (*zahl < 0 || *zahl > 3) {
          dialoge_.message({"Wert " + *antwort + " nicht zulässig!", "", MessageIcon::None, MessageButtons::Ok,
                            MessageAnswer::Ok});
          continue;
        }
        kvZusatzNeu = static_cast<float>(*zahl);
        break;
      }
      d.GKVSichtbar = true;
      d.GKVvor = vb::SingleText(kvSatz) + "+" + vb::SingleText(r) + " %";
      d.GKVnach = vb::SingleText(kvSatz) + "+" + vb::SingleText(*kvZusatzNeu) + " %";
    }
  }
  d.KVZusatzSatzNachher = kvZusatzNeu.value_or(r);

  // Investment amount.
  double anlage = 0;
  {
    const std::string prompt = std::string(schalter_.AbfrageAGZuschuss != 0
                                               ? "Geben Sie bitte den monatlichen Anlagebetrag (incl. AG-Zuschuss) in "
                                               : "Geben Sie bitte den monatlichen Anlagebetrag in ") +
                               wort + " ein, für den Sie den Vergleich wünschen.\r\rEs gelten die momentanen "
                                      "Einstellungen!";
    for (;;) {
      const auto antwort = Fragen(prompt, "Vorher/Nachher-Vergleich für BAV", vb::Format(0.0, "Fixed"));
      if (!antwort) return std::nullopt;
      const auto zahl = vb::ParseGerman(*antwort);
      if (!zahl) continue;
      if (*zahl < 0) return std::nullopt;
      d.VergleichsEingabe = *antwort;
      anlage = *zahl;
      const double e = static_cast<double>(f.BAVZuschussAG) +
                       (vwlBeibehalten == 0 ? static_cast<double>(f.VWLArbeitgeberAnteil) : 0);
      if (anlage + 0.004 < e) {
        dialoge_.message({"Der gesamte Anlagebetrag in Höhe von " + geld(anlage) + " ist geringer\rals der AG-Zuschuss "
                              "zur BAV in Höhe von " + geld(e) + ".\rDies führt zu keiner sinnvollen Berechnung.\r"
                              "Bitte korrigieren Sie den Anlagebetrag!",
                          "", MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
        continue;
      }
      break;
    }
  }
  d.VergleichAnlagebetrag = anlage;

  // Plausibility.
  if (vb::Int(bruttoMonat) < vb::Int(anlage))
    return Ablehnen("Keine sinnvolle Berechnung möglich!", "Abbruch", MessageIcon::Critical);
  const int knapp = f.KnappschaftVersichert == 1 ? 1 : 0;
  const auto cap4Von = [&](int jahrescode) {
    return vb::Int(0.04 * static_cast<double>(z.tabellen.BBGRente(jahrescode, 0, knapp)));
  };
  const double cap4 = cap4Von(f.Jahrescode);
  const double vwlAnteilStart = f.VWLArbeitgeberAnteil;
  const double u = (anlage >= cap4 ? cap4 : anlage) - static_cast<double>(f.BAVZuschussAG);
  const double w = (vwlBeibehalten == 0 && f.VWLEnthaltenWahl == 1) ? vwlAnteilStart : 0;
  const double a = vb::Int(bruttoMonat + w - u);
  if (f.MinijobSchalter[1] != 0 && a <= static_cast<double>(z.parameter.GeringGrenze))
    dialoge_.message({"Durch die Umwandlung wird die Geringfügigkeitsgrenze unterschritten\r(Übergang in einen "
                      "MiniJob)\rEs besteht dann keine ges. Krankenversicherung mehr!",
                      "Hinweis", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
  if (jahr < 2005 && f.OhneWarnungen == 0 && vb::Int(anlage) > vb::Int(0.1 * bruttoMonat))
    dialoge_.message({"Anlage in BAV mehr als 10% des Bruttoeinkommens!\r(Nur ein Hinweis, weil ggf. "
                      "Gestaltungsmißbrauch ausgeschlossen werden muß!)",
                      "Bitte beachten!", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});

  // The after side's gross must stay on the engine's bars.
  const double bruttoNachher =
      vwlBeibehalten != 0
          ? bruttoMonat + static_cast<double>(f.BAVZuschussAG)
          : bruttoMonat + f.VWLEnthaltenWahl * vwlAnteilStart + static_cast<double>(f.BAVZuschussAG);
  if (vb::Int(bruttoNachher) > rules::kHoechstesMonatsbrutto)
    return Ablehnen("Brutto-Einkommen liegt über " + rules::BetragGanzMitWaehrung(rules::kHoechstesMonatsbrutto, anzeige) + "!",
                   "Berechnung nicht möglich", MessageIcon::Warning);

  // Saved for the restore.
  const LohnFall gesichert = f;
  const int zusatzSchalter = z.merker.ZusatzSchalter[0];

  // The before run: the engine still holds the unchanged case.
  try {
    Rechnen();
  } catch (const std::exception& fehler) {
    return Ablehnen(std::string("Berechnung abgebrochen: ") + fehler.what(), "Berechnung nicht möglich",
                   MessageIcon::Critical);
  }
  {
    const engine::Rechenergebnis& e = z.ergebnis;
    VergleichVorherSatz& v = d.vorher;
    v.Steuern = e.ErgebnisLohnsteuer.Text;
    v.SoliBei = e.ErgebnisSoli.Text;
    v.KirchSteuer = e.ErgebnisKirchensteuer.Text;
    v.PauschAnz = e.ErgebnisPauschsteuerAN.Text;
    v.KrankBei = e.ErgebnisKVAN.Text;
    v.RentBei = e.ErgebnisRVAN.Text;
    v.ArbeitslosBei = e.ErgebnisAVAN.Text;
    v.PflegeBei = e.ErgebnisPVAN.Text;
    v.NettoE = e.ErgebnisNetto.Text;
    v.AGAnteilKV = AlsGeld(z.lauf.AGAnteilKV);
    v.AGAnteilRV = AlsGeld(z.lauf.AGAnteilRV);
    v.AGAnteilAV = AlsGeld(z.lauf.AGAnteilAV);
    v.AGAnteilPV = AlsGeld(z.lauf.AGAnteilPV);
    v.AGPauschalsteuer = AlsGeld(z.lauf.AGPauschalsteuer);
    d.BruttoEinkommen = e.ErgebnisBrutto.Text;
    d.SonstigZuegli1 = geld(anlage);
    const double va = f.VWLArbeitgeberAnteil;
    if (f.VWLEnthaltenWahl == 1) {
      const std::string vor = va > 0 ? "+ " : "";
      d.AGVWLZu = vor + geld(va);
      d.AGZUBAV = vor + geld(static_cast<double>(f.BAVZuschussAG) + va);
    } else {
      const std::string vor = va > 0 ? "incl. " : "";
      d.AGVWLZu = vor + geld(va);
      d.AGZUBAV = vor + vb::Format(va, "0.00") + " +" + geld(static_cast<double>(f.BAVZuschussAG));
      d.AGZUBAVRechts = true;
    }
    d.VWL0 = geld(static_cast<double>(f.VWLGesamt));
    spalten_.NettoE[6] = e.ErgebnisNetto.Text;
    spalten_.NettoP[6] = e.ErgebnisPersonalkosten.Text;
  }

  bool fehlgeschlagen = false;
  std::string fehlertext;
  try {
    // The after case.
    f.VWLArbeitgeberAnteil = static_cast<float>(vwlBeibehalten) * f.VWLArbeitgeberAnteil;
    if (schalter_.FolgejahrAbfrage == -1 && jahr <= 2020) {
      f.Jahrescode += 1;
      if (f.Jahrescode >= 115) f.SonderbeitragVor2015 = 0;
      f.KVSatz = KVSatzFolgejahr(f, f.KVSatz, f.Jahrescode + 1900);
      engine::JahrSetzenFuerFall(z);
    }
    const int jahrNachher = f.Jahrescode + 1900;
    const double grenze = jahrNachher >= 2003 ? z.parameter.VersPflichtGrenze : z.parameter.BBGKranken;
    if (vb::Int(bruttoMonat) > grenze && a < grenze) {
      const std::string text =
          jahrNachher >= 2003
              ? "Bitte beachten Sie " + std::to_string(jahrNachher) +
                    " einen möglichen Übergang in die\rKrankenversicherungspflicht bei Unterschreitung der\r"
                    "Pflichtversicherungsgrenze der gesetzlichen Krankenversicherung!"
              : std::string("Bitte beachten Sie einen möglichen Übergang in die\rKrankenversicherungspflicht bei "
                            "Unterschreitung der\rBeitragsbemessungsgrenze der gesetzlichen Krankenversicherung!");
      dialoge_.message({text, "Hinweis", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
    }
    if (kvSatzNeu) f.KVSatz = *kvSatzNeu;
    d.KVSatzNachher = f.KVSatz;
    {
      engine::LohnFormular::Sammellauf sammeln(formular_);
      if (kvZusatzNeu) formular_.KVPLUSCmb.setText(vb::SingleText(*kvZusatzNeu));
    }
    {
      const engine::LaufErgebnis lauf = BruttoSetzen(formular_, bruttoNachher);
      ++laeufe_;
      if (lauf.status != engine::LaufStatus::Berechnet) throw std::runtime_error(lauf.fehler);
    }
    f.VWLGesamt = static_cast<float>(vwlBeibehalten) * f.VWLGesamt;

    const double cap4Nachher = cap4Von(f.Jahrescode);
    const bool ab2005 = f.Jahrescode >= 105;
    f.DVSchalter[0] = 1;
    // 1: direct insurance flat-taxed, at most 146 a month
    f.DVBeitrag = static_cast<float>(anlage);
    f.NettoBeAbzug[1] = 0;
    f.DVNeuesRecht = 0;
    {
      const int begrenzung = f.DVBegrenzungAn;
      const int dvGrenze = f.DVGrenze[0];
      f.DVBegrenzungAn = 1;
      f.DVGrenze[0] = 146;
      Rechnen();
      f.DVBegrenzungAn = begrenzung;
      f.DVGrenze[0] = dvGrenze;
    }
    Datensammlung3(spalten_, 0, z, anlage);
    // 2: support fund, 3: working-time account
    f.DVBeitrag = 0;
    f.SteuerFrei2Betrag = static_cast<float>(anlage);
    f.NettoBeAbzug[1] = static_cast<float>(-anlage);
    f.BAVWeg = 1;
    Rechnen();
    Datensammlung3(spalten_, 1, z, anlage);
    f.BAVWeg = 2;
    Rechnen();
    Datensammlung3(spalten_, 4, z, anlage);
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
    regelP(ab2005 ? cap4Nachher + static_cast<double>(z.merker.ZusatzSteuerfreiMonat) : cap4Nachher);
    Rechnen();
    Datensammlung3(spalten_, 2, z, anlage);
    Datensammlung3(spalten_, 5, z, anlage);
    if (ab2005) Datensammlung3(spalten_, 3, z, anlage);
    z.merker.ZusatzSchalter[0] = 0;
    regelP(cap4Nachher);
    Rechnen();
    Datensammlung3(spalten_, 7, z, anlage);
    z.merker.ZusatzSchalter[0] = zusatzSchalter;
    // 6: Pensionsfonds before 2005
    if (!ab2005) {
      f.DVBeitrag = 0;
      f.PensionskasseUeberhang = 0;
      const double c = std::fabs(anlage) > cap4Nachher ? cap4Nachher : anlage;
      f.SteuerFrei2Betrag = static_cast<float>(std::fabs(c));
      f.SVFrei2Betrag = static_cast<float>(std::fabs(c));
      f.NettoBeAbzug[1] = static_cast<float>(-anlage);
      f.BAVWeg = 4;
      Rechnen();
      Datensammlung3(spalten_, 3, z, anlage);
    }
  } catch (const std::exception& fehler) {
    fehlgeschlagen = true;
    fehlertext = fehler.what();
  }

  // Restore.
  f.SteuerFrei2Betrag = 0;
  f.Steuerfrei3Betrag = 0;
  f.SVFrei2Betrag = 0;
  f.SVFrei3Betrag = 0;
  f.Jahrescode = gesichert.Jahrescode;
  if (f.Jahrescode < 115) f.SonderbeitragVor2015 = 1;
  f.KVSatz = kvSatz;
  f.KVZusatzSatz = kvZusatz;
  engine::JahrSetzenFuerFall(z);
  f.DVSchalter[0] = gesichert.DVSchalter[0];
  f.DVBeitrag = gesichert.DVBeitrag;
  f.NettoBeAbzug[1] = gesichert.NettoBeAbzug[1];
  f.VWLArbeitgeberAnteil = gesichert.VWLArbeitgeberAnteil;
  f.VWLGesamt = gesichert.VWLGesamt;
  f.PensionskasseUeberhang = 0;
  f.BAVWeg = 0;
  z.merker.ZusatzSchalter[0] = zusatzSchalter;
  {
    engine::LohnFormular::Sammellauf sammeln(formular_);
    formular_.KVPLUSCmb.setText(kvPlusText);
  }
  BruttoSetzen(formular_, brutto);
  f.BruttoMonat = gesichert.BruttoMonat;
  ++laeufe_;
  f.DatenGeaendert = datenGeaendert;
  if (fehlgeschlagen) {
    return Ablehnen("Berechnung abgebrochen: " + fehlertext, "Berechnung nicht möglich", MessageIcon::Critical);
  }

  // Header labels.
  const auto& namen = rules::BundeslandNamen();
  const int land = f.Neuland != 0 ? f.BundeslandIndex : f.BundeslandIndex + 6;
  d.Bundland = land >= 0 && land < rules::kBundeslandNamenAnzahl ? std::string(namen[static_cast<std::size_t>(land)])
                                                                  : std::string();
  const std::string klasse = std::to_string(f.AktSteuerklasse);
  if (f.FaktorKlasse4 >= 1 || f.AktSteuerklasse != 4)
    d.StKlasse = "Steuerklasse: " + klasse + "/" + vb::SingleText(f.KinderfreibetragZahl);
  else
    d.StKlasse = "St.-Klasse: " + klasse + "/" + vb::Format(f.FaktorKlasse4, "0.000") + "/" +
                 vb::SingleText(f.KinderfreibetragZahl);
  const int j = f.Jahrescode;
  if (j < 105 || (j == 105 && f.RechenMonat <= 6)) {
    d.GKVsatz = "GKV-Satz: " + vb::Format(static_cast<double>(f.KVSatz), "0.0") + "%";
  } else if (f.KVSatz > 0) {
    if (f.PrivatVersichert != 0)
      d.GKVsatz = j < 110 ? std::string("private KV") : "priv. KV (GS): " + geld(f.PKVGesamtBeitrag);
    else if (j <= 114)
      d.GKVsatz = "GKV-Satz: " + vb::Format(static_cast<double>(f.KVSatz), "0.0") + "%+0,9%";
    else
      d.GKVsatz = "GKV-Satz: " + vb::Format(static_cast<double>(f.KVSatz), "0.0") + "%+" +
                  vb::SingleText(f.KVZusatzSatz) + "%";
  } else {
    d.GKVsatz = j >= 110 ? "priv. KV (GS): " + geld(f.PKVGesamtBeitrag) : std::string("nicht SV-pflichtig");
  }
  d.Kirchsatz = "Kirchensteuersatz: " + vb::Format(static_cast<double>(f.KirchensteuerHebesatz), "0") + "%";

  d.fall = f;
  d.Farbtabelle = z.grafik.Farbtabelle;
  d.BAVZuschussAG = f.BAVZuschussAG;
  d.ZusatzSteuerfreiMonat = z.merker.ZusatzSteuerfreiMonat;
  d.ZusatzSteuerfreiJahr = z.merker.ZusatzSteuerfreiJahr;
  d.GeringGrenze = z.parameter.GeringGrenze;
  d.BBGRenteWest = z.tabellen.BBGRente(f.Jahrescode, 0, knapp);
  d.BBGRenteWestFolgejahr = f.Jahrescode < 126 ? z.tabellen.BBGRente(f.Jahrescode + 1, 0, knapp) : d.BBGRenteWest;
  return d;
}

}  // namespace mv::rechner
