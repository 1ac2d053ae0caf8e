/*
 * Solves for the monthly gross that yields a wanted net pay or personnel cost, and for the one-off
 * payment that yields a wanted extra net, by running the engine again and again. BruttoSetzen puts
 * a gross into the case for the gross searches: it checks the range, sets the bars and runs.
 * NettoSuchen and PersonalkostenSuchen step the gross until the engine's result is near the target
 * and report how they ended in a Suchergebnis; the Loeser entries ask the user, hold a case
 * snapshot, ask again on a gross above the bars and turn the outcome into a message. DVGrenze[1]
 * and NettoEinmalZiel let the one-off entry drive the net entry for small amounts;
 * EuroNettoVorgabe and NettoVorgabe let the euro entry drive it with a preset target.
 */
#include "calculator/comparisons/loeser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>

#include "calculator/comparisons/varianten.h"
#include "engine/formular_brutto.h"
#include "engine/lauf_zahlen.h"
#include "platform/currency.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"
#include "rules/regelstand.h"

namespace mv::rechner {

namespace {

using engine::LaufErgebnis;
using engine::LaufStatus;
using engine::LohnFall;
using engine::LohnFormular;


std::string Geld(const LohnFall& f, double betrag) { return rules::BetragMitWaehrung(betrag, Anzeige(f)); }

std::string GeldGanz(const LohnFall& f, double betrag) { return rules::BetragGanzMitWaehrung(betrag, Anzeige(f)); }

// These read the result of the engine's latest run, so they are current only after a run.
double Netto(LohnFormular& form) { return form.lohn().ergebnis().ErgebnisNetto.Wert; }

double Personalkosten(LohnFormular& form) { return form.lohn().ergebnis().ErgebnisPersonalkosten.Wert; }

// |a - b| < grenze, compared in money with four decimals so that a cent
// difference is never taken for less than a cent.
bool Innerhalb(double a, double b, double grenze) {
  const Currency d = vb::CCur(a) - vb::CCur(b);
  const Currency g = vb::CCur(grenze);
  // Tested in both signs, so the order of a and b does not matter; a difference of exactly one
  // cent is not inside a one-cent limit.
  return d < g && -d < g;
}

const char* const kTitelNetto = "Brutto für Wunschnetto";
const char* const kTitelPersonalkosten = "Brutto aus Personalkosten";
const char* const kTitelEinmal = "Nettoeinmalzahlung";

// Whether a search's next gross lies outside the bars, and where it is set instead.
double AmRand(double g) { return std::clamp(g, 0.0, rules::kHoechstesMonatsbruttoMitCent); }

// The gross the bars hold.
double Balken(LohnFormular& form) { return form.GeldEingabe.value() + form.PfgEingabe.value() / 100.0; }

}  // namespace

// Every failure comes back as a Fehlgeschlagen result with a text rather than an exception, so a
// search can end with Suchende::Fehler.
LaufErgebnis BruttoSetzen(LohnFormular& form, double g) {
  // `!(g >= 0)` also rejects NaN; half a cent of slack above the top lets through a value the bars
  // round down to it.
  if (!(g >= 0) || g > rules::kHoechstesMonatsbruttoMitCent + 0.005) {
    return {LaufStatus::Fehlgeschlagen, "Brutto-Einkommen " + vb::Format(g, "Fixed") + " außerhalb von 0 bis 30000,99"};
  }
  try {
    const int ganzZahl = static_cast<int>(vb::Int(g));
    LohnFormular::Sammellauf sammeln(form);
    // A gross typed in above the bars only gives way to a change of the bars.
    if (form.fall().BruttoMonat > rules::kHoechstesMonatsbruttoMitCent && form.GeldEingabe.value() == ganzZahl &&
        form.GeldEingabe.acceptsValue(ganzZahl + 1)) {
      // Moving the bars up by one first makes the following setting a change of the bars even when
      // the whole euros already match.
      form.GeldEingabe.setValue(ganzZahl + 1);
    }
    engine::BruttoAufBalken(form, g);
  } catch (const std::exception& fehler) {
    return {LaufStatus::Fehlgeschlagen, std::string("Brutto kann nicht gesetzt werden: ") + fehler.what()};
  }
  return form.JetztBerechnen();
}

Suchergebnis NettoSuchen(LohnFormular& form, double ziel, int hoechstLaeufe) {
  Suchergebnis e;
  e.ziel = ziel;
  // The gross moves by the plain missing net: g = g + (target - net). The
  // net grows more slowly than the gross, so the steps shrink and the gross
  // comes up from below. `g` keeps its fractions; only the bars round it to
  // the cent.
  double g = ziel;  // the first guess is the net itself
  for (;;) {
    // The limit counts runs; reaching it returns the last run's values with NichtErreicht.
    if (e.laeufe >= hoechstLaeufe) {
      e.ende = Suchende::NichtErreicht;
      return e;
    }
    // Only the clamped value is set; `g` itself may run past the edge so the range tests below can
    // see that.
    const double setzen = AmRand(g);
    const LaufErgebnis lauf = BruttoSetzen(form, setzen);
    ++e.laeufe;
    if (lauf.status != LaufStatus::Berechnet) {
      e.ende = Suchende::Fehler;
      e.fehler = lauf.fehler;
      return e;
    }
    // Read back from the bars, i.e. rounded to the cent.
    e.brutto = Balken(form);
    e.erreicht = Netto(form);
    e.abweichung = e.erreicht - ziel;
    if (Innerhalb(ziel, e.erreicht, 0.01)) {
      e.ende = Suchende::Erreicht;
      return e;
    }
    // The gross wanted lies above the top and the net there is still short: no gross in the bars
    // reaches the target.
    if (g > setzen && e.erreicht < ziel) {
      e.ende = Suchende::UeberBereich;
      return e;
    }
    // The mirror case at zero: even a gross of 0 yields more than the target.
    if (g < setzen && e.erreicht > ziel) {
      e.ende = Suchende::UnterBereich;
      return e;
    }
    // Example: for a target of 1500 the first run sets 1500 and gives, say, 1100 net, so the next
    // gross is 1900; a net of 1390 there moves it to 2010, with shrinking steps.
    g += ziel - e.erreicht;
  }
}

Suchergebnis PersonalkostenSuchen(LohnFormular& form, double ziel, int hoechstLaeufe) {
  Suchergebnis e;
  e.ziel = ziel;
  // Relative step size, starting at 2 %.
  double f = 0.02;
  double g = ziel;  // the first guess is the cost itself (at most the top of the bars)
  for (;;) {
    if (e.laeufe >= hoechstLaeufe) {
      e.ende = Suchende::NichtErreicht;
      return e;
    }
    const double setzen = AmRand(g);
    const LaufErgebnis lauf = BruttoSetzen(form, setzen);
    ++e.laeufe;
    if (lauf.status != LaufStatus::Berechnet) {
      e.ende = Suchende::Fehler;
      e.fehler = lauf.fehler;
      return e;
    }
    e.brutto = Balken(form);
    e.erreicht = Personalkosten(form);
    e.abweichung = e.erreicht - ziel;
    const double d = e.erreicht - ziel;
    // A tighter limit than the cent of the net search.
    if (std::fabs(d) < 0.003) {
      e.ende = Suchende::Erreicht;
      return e;
    }
    if (setzen >= rules::kHoechstesMonatsbruttoMitCent && d < 0) {
      e.ende = Suchende::UeberBereich;
      return e;
    }
    if (setzen <= 0 && d > 0) {
      e.ende = Suchende::UnterBereich;
      return e;
    }
    // Steps start from the gross actually set, so here `g` never leaves the bars.
    g = setzen;
    // Cost too high: within two cents, one cent down; otherwise down by f. Too low: up by dividing
    // by 1 - f, then f halves. Example: target 3000 with 3600 at 3000 goes 2940, 2881.20 … until
    // below, then ÷0.98 with f 0.01; f shrinks only on upward steps.
    if (d > 0) {
      if (d < 0.02) {
        g -= 0.01;
        continue;
      }
      g *= 1 - f;
    } else {
      g /= 1 - f;
      f /= 2;
    }
  }
}

std::string NichtErreichtText(const LohnFall& fall, double abweichung, int laeufe) {
  return "Zielwert nicht genau erreicht, Abweichung " + Geld(fall, abweichung) + " nach " + std::to_string(laeufe) +
         " Berechnungen!";
}

// --- The entries ----------------------------------------------------------------

std::string Loeser::Waehrungswort() const {
  const LohnFall& f = formular_.lohn().zustand().fall;
  // Jahrescode below 102 are the DM years.
  if (f.Jahrescode < 102) return "DM";
  return f.EURStattZeichen != 0 ? "EUR" : "€";
}

std::optional<double> Loeser::ZahlErfragen(const std::string& prompt, const std::string& titel,
                                           const std::string& vorgabe, std::string* text) {
  // Asks until the answer parses; Cancel or an empty answer gives nullopt. `text` receives each
  // raw answer, or an empty string on Cancel.
  for (;;) {
    const auto antwort = dialoge_.input({prompt, titel, vorgabe, false});
    if (text != nullptr) *text = antwort.value_or("");
    if (!antwort || antwort->empty()) return std::nullopt;
    if (const auto zahl = vb::ParseGerman(*antwort)) return zahl;
  }
}

void Loeser::Melden(const std::string& text, const std::string& titel, MessageIcon symbol) {
  dialoge_.message({text, titel, symbol, MessageButtons::Ok, MessageAnswer::Ok});
}

// What the user learns of a search that did not end at its target.
void Loeser::Ausgang(const Suchergebnis& e, const std::string& titel) {
  const LohnFall& f = formular_.fall();
  // Erreicht, OhneSuche, Abgebrochen and UeberBereich show nothing here; the entries warn about a
  // gross above the bars themselves.
  switch (e.ende) {
    case Suchende::NichtErreicht:
      Melden(NichtErreichtText(f, e.abweichung, e.laeufe), titel, MessageIcon::Information);
      break;
    case Suchende::UnterBereich:
      // Names the result the engine gives at a gross of 0.
      Melden("Zielwert nicht erreichbar: schon bei einem Brutto-Einkommen von " + Geld(f, 0) + " ergeben sich " +
                 Geld(f, e.erreicht) + "!",
             "Berechnung nicht möglich", MessageIcon::Warning);
      break;
    case Suchende::Fehler:
      Melden("Berechnung abgebrochen: " + e.fehler, "Berechnung nicht möglich", MessageIcon::Critical);
      break;
    default:
      break;
  }
}

// A target of 0 runs no search: the gross is set to VWLGesamt - VWLArbeitgeberAnteil rounded by
// CInt, one run, ending OhneSuche on success.
Suchergebnis Loeser::NullZiel() {
  LohnFall& f = formular_.fall();
  Suchergebnis e;
  e.ende = Suchende::OhneSuche;
  double ganz = 0;
  try {
    // A CInt exception ends as Fehler before any run.
    ganz = vb::CInt(static_cast<double>(f.VWLGesamt - f.VWLArbeitgeberAnteil));
  } catch (const std::exception& fehler) {
    e.ende = Suchende::Fehler;
    e.fehler = fehler.what();
    return e;
  }
  const LaufErgebnis lauf = BruttoSetzen(formular_, ganz);
  e.laeufe = 1;
  e.brutto = ganz;
  if (lauf.status != LaufStatus::Berechnet) {
    e.ende = Suchende::Fehler;
    e.fehler = lauf.fehler;
  }
  return e;
}

Suchergebnis Loeser::mnuVorweg_Click() {
  LohnFall& f = formular_.fall();
  const auto& ansicht = formular_.lohn().ansicht();
  const std::string prompt = "Geben Sie bitte das Nettoeinkommen in " + Waehrungswort() +
                             " ein, \rzu dem Sie das Brutto-Einkommen berechnen möchten.\r\r"
                             "Es gelten die momentanen Einstellungen!";
  const auto fragen = [&]() -> std::optional<double> {
    const auto zahl = ZahlErfragen(prompt, kTitelNetto, vb::Format(Netto(formular_), "Fixed"));
    if (!zahl || *zahl < 0) return std::nullopt;
    return zahl;
  };

  Suchergebnis e;
  std::optional<double> ziel;
  bool suchen = false;
  // Target sources in this order: the euro entry's preset (EuroNettoVorgabe -1) parsed from
  // NettoVorgabe; one-off mode (DVGrenze[1] set), refused while the one-off panel is shown,
  // otherwise current net plus NettoEinmalZiel; a refusal while the case holds a one-off payment;
  // else the question.
  if (EuroNettoVorgabe == -1) {
    ziel = vb::ParseGerman(NettoVorgabe);
    // An unparsable preset returns the default result with no run.
    if (!ziel) return e;
  } else if (ansicht.EinmalSichtbar[0] && f.DVGrenze[1] != 0) {
    Melden("Bitte zuerst Nettoeinmalzahlung auf Null setzen!", "Abbruch", MessageIcon::Critical);
    return e;
  } else if (f.DVGrenze[1] != 0) {
    // Example: a net of 1800 and a one-off amount of 100 give the target 1900; `suchen` keeps the
    // zero shortcut away.
    ziel = NettoEinmalZiel + Netto(formular_);
    suchen = true;
  } else if (f.EinmalzahlungMonat > 0) {
    Melden("Bitte zuerst normale Hochrechnung, dann Nettoeinmalzahlung!", "Abbruch", MessageIcon::Critical);
    return e;
  } else {
    ziel = fragen();
  }

  // A search that found no gross leaves the bars at their edge; when the
  // user then gives up, the case goes back to what it was before.
  std::optional<FallSicherung> sicherung;
  for (;;) {
    if (!ziel) break;
    if (*ziel == 0 && !suchen) {
      e = NullZiel();
      break;
    }
    // Taken once, before the first search, so a later restore goes back to before any search of
    // this call.
    if (!sicherung) sicherung.emplace(formular_);
    f.DatenGeaendert = 1;
    e = NettoSuchen(formular_, *ziel, HoechstLaeufe);
    if (e.ende != Suchende::UeberBereich) break;
    Melden("Brutto-Einkommen liegt über " + GeldGanz(f, rules::kHoechstesMonatsbrutto) + "!", "Berechnung nicht möglich",
           MessageIcon::Warning);
    // The new target is the user's own answer, so the zero shortcut applies to it again.
    suchen = false;
    ziel = fragen();
    // Cancel or a negative answer restores the case and ends as Abgebrochen.
    if (!ziel) {
      e.ende = Suchende::Abgebrochen;
      sicherung->Zuruecksetzen();
    }
  }
  // Clears one-off mode on every path that got past the choice of target.
  f.DVGrenze[1] = 0;
  Ausgang(e, kTitelNetto);
  return e;
}

Suchergebnis Loeser::mnuneteur_Click() {
  const std::string prompt =
      "Geben Sie bitte das Nettoeinkommen in Euro ein, \rzu dem Sie das Brutto-Einkommen berechnen möchten.\r\r"
      "Es gelten die momentanen Einstellungen!";
  // Default: the current net divided by DMKurs.
  const double vorgabe = Netto(formular_) / static_cast<double>(rules::DMKurs);
  // The raw euro answer lands in NettoVorgabe and is overwritten below with the converted amount.
  const auto zahl = ZahlErfragen(prompt, "Brutto aus Euro-Netto", vb::Format(vorgabe, "Fixed"), &NettoVorgabe);
  if (!zahl) {
    EuroNettoVorgabe = 0;
    return {};
  }
  if (*zahl < 0) return {};
  EuroNettoVorgabe = -1;
  // The euro answer times DMKurs, as two-decimal text, is the target mnuVorweg_Click parses in
  // preset mode.
  NettoVorgabe = vb::Format(*zahl * static_cast<double>(rules::DMKurs), "Fixed");
  Suchergebnis e = mnuVorweg_Click();
  // Reset so a later direct call asks the user again.
  EuroNettoVorgabe = 0;
  return e;
}

Suchergebnis Loeser::mnupers_Click() {
  LohnFall& f = formular_.fall();
  const std::string prompt =
      "Geben Sie bitte die Personalkosten ein, \rzu denen Sie das Brutto-Einkommen berechnen möchten.\r\r"
      "Es gelten die momentanen Einstellungen!";
  Suchergebnis e;
  std::optional<FallSicherung> sicherung;  // as in the net search
  for (;;) {
    // The default "0,00" means OK without typing takes the zero shortcut.
    const auto k = ZahlErfragen(prompt, kTitelPersonalkosten, "0,00");
    if (!k || *k < 0) {
      // Restored only when a search has run in this call.
      if (sicherung) sicherung->Zuruecksetzen();
      e.ende = Suchende::Abgebrochen;
      return e;
    }
    // A zero answer returns NullZiel's result directly, without Ausgang.
    if (*k == 0) return NullZiel();
    if (!sicherung) sicherung.emplace(formular_);
    PersonalkostenSchritt = 0.02f;
    f.DatenGeaendert = 1;
    e = PersonalkostenSuchen(formular_, *k, HoechstLaeufe);
    // A gross above the bars is the only outcome that warns and asks again.
    if (e.ende != Suchende::UeberBereich) break;
    Melden("Brutto-Einkommen liegt über " + GeldGanz(f, rules::kHoechstesMonatsbrutto) + "!", "Berechnung nicht möglich",
           MessageIcon::Warning);
  }
  Ausgang(e, kTitelPersonalkosten);
  return e;
}

Suchergebnis Loeser::Einmalsuche(double x, double nettoVorher) {
  LohnFall& f = formular_.fall();
  Suchergebnis e;
  e.ziel = x;
  f.DatenGeaendert = 1;
  // The first payment is the wanted net cut to whole cents.
  double betrag = vb::Int(x * 100) / 100;
  for (int n = 0;; ++n) {
    // HoechstAnpassungen bounds the number of runs.
    if (n >= HoechstAnpassungen) {
      e.ende = Suchende::NichtErreicht;
      return e;
    }
    f.EinmalzahlungMonat = static_cast<float>(betrag);
    const LaufErgebnis lauf = formular_.JetztBerechnen();
    ++e.laeufe;
    if (lauf.status != LaufStatus::Berechnet) {
      e.ende = Suchende::Fehler;
      e.fehler = lauf.fehler;
      return e;
    }
    e.brutto = static_cast<double>(f.EinmalzahlungMonat);
    // The gain is measured against the net before any one-off payment.
    e.erreicht = Netto(formular_) - nettoVorher;
    e.abweichung = e.erreicht - x;
    double d = e.abweichung;
    if (std::fabs(d) < 0.003) {
      e.ende = Suchende::Erreicht;
      return e;
    }
    // Pushed half a cent away from zero, then round-tripped through two-decimal text so the
    // payment stays in cents; a gain of 550 for a target of 1000 gives d -450.005 and a next
    // payment of 1450.005 before rounding.
    d += d > 0 ? 0.005 : -0.005;
    betrag = vb::ParseGerman(vb::Format(betrag - d, "Fixed")).value_or(betrag);
  }
}

Suchergebnis Loeser::mnu_einnett_Click() {
  LohnFall& f = formular_.fall();
  engine::LohnZustand& z = formular_.zustand();
  // -1 marks one-off mode; mnuVorweg_Click reads it and `schluss` clears it.
  f.DVGrenze[1] = -1;
  // Base net before any one-off payment; every gain is measured from it.
  const double n0 = Netto(formular_);
  const int j = f.Jahrescode;
  // Up to this amount the payment runs as monthly pay: 225 for Jahrescode below 102, 115 up to
  // 105, 0 after, so from 106 on the monthly path is never taken.
  const double grenze = j < 102 ? 225 : j < 106 ? 115 : 0;
  std::string prompt = j <= 105 ? "Geben Sie bitte die Nettoeinmalzahlung ein \r(bis " + GeldGanz(f, grenze) +
                                      " netto erfolgt Monatsberechnung!)"
                                : std::string("Geben Sie bitte die Nettoeinmalzahlung ein!");
  prompt += "\r\rBitte die momentanen Einstellungen beachten!\nSind Einstellungen für genaue Berechnung korrekt?";

  Suchergebnis e;
  // Leaves one-off mode, recalculates the case as it now stands, keeps an earlier Fehler text over
  // a new one and reports.
  const auto schluss = [&] {
    f.DVGrenze[1] = 0;
    const LaufErgebnis lauf = formular_.JetztBerechnen();
    if (lauf.status != LaufStatus::Berechnet && e.ende != Suchende::Fehler) {
      e.ende = Suchende::Fehler;
      e.fehler = lauf.fehler;
    }
    Ausgang(e, kTitelEinmal);
    return e;
  };

  // A target beyond what the engine takes typed in is refused before the
  // search, whose gross payment would be far larger still.
  std::optional<double> x;
  for (;;) {
    x = ZahlErfragen(prompt, kTitelEinmal, "0,00", &NettoEinmalEingabe);
    // Asks again while the answer is above the engine's input limit; Cancel breaks out.
    if (!x || *x <= engine::kHoechsteEingabe) break;
    Melden("Nettoeinmalzahlung liegt über " + Geld(f, engine::kHoechsteEingabe) + "!", "Berechnung nicht möglich",
           MessageIcon::Warning);
  }
  if (!x) return schluss();

  if (*x > 0 && *x <= grenze) {
    // Monthly path: the payment goes through the net solver as monthly pay.
    const auto& r = formular_.lohn().ergebnis();
    const auto werte = [&] {
      return std::array<double, 7>{r.ErgebnisLohnsteuer.Wert, r.ErgebnisSoli.Wert, r.ErgebnisKirchensteuer.Wert,
                                   r.ErgebnisKVAN.Wert,       r.ErgebnisRVAN.Wert, r.ErgebnisAVAN.Wert,
                                   r.ErgebnisPVAN.Wert};
    };
    const auto brutto = [&] {
      return static_cast<double>(formular_.GeldEingabe.value()) + formular_.PfgEingabe.value() / 100.0;
    };
    // Gross and seven deductions before and after the net search; their differences fill the
    // one-off panel, index 0 the gross and 1..7 the deductions, each as bracketed text and as
    // value.
    const double g0 = brutto();
    const auto v0 = werte();
    NettoEinmalZiel = *x;
    // With DVGrenze[1] set, this searches for the current net plus x, and refuses while the
    // one-off panel is already shown.
    e = mnuVorweg_Click();
    const double g1 = brutto();
    const auto v1 = werte();
    auto& a = z.ansicht;
    const auto klammer = [](double d) { return "(" + vb::Format(d, "Fixed") + ")"; };
    a.EinmalSichtbar.fill(true);
    a.Einmal[0] = klammer(g1 - g0);
    a.EinmalWert[0] = g1 - g0;
    for (std::size_t i = 0; i < 7; ++i) {
      a.Einmal[i + 1] = klammer(v1[i] - v0[i]);
      a.EinmalWert[i + 1] = v1[i] - v0[i];
    }
    // Returns without `schluss`, so there is no further recalculation or Ausgang beyond the net
    // search's own.
    f.DVGrenze[1] = 0;
    return e;
  }

  // One-off path: the mode is cleared before any run, so Einmalsuche calculates a plain one-off
  // payment.
  f.DVGrenze[1] = 0;
  if (*x < 0) return schluss();
  if (*x == 0) {
    f.EinmalzahlungMonat = 0;
    f.EinmalzahlungVariante = 0;
    return schluss();
  }
  // The exact limits of the one-off contributions, from the months so far.
  if (f.EinmalzahlungVariante == 0) {
    const auto fixed = [](double wert) { return vb::ParseGerman(vb::Format(wert, "Fixed")).value_or(0); };
    const double monate = f.RechenMonat - 1;
    const double steuerbrutto = z.lauf.Steuerbrutto.toDouble();
    const double basis = z.lauf.SteuerbruttoBasis.toDouble();
    // Example: RechenMonat 6 with a tax gross of 3000 gives SteuerbruttoBisher 15000, SV bases of
    // 5 × basis and 180 SV days.
    f.SteuerbruttoBisher = vb::CCur(fixed(monate * steuerbrutto));
    if (f.RechenMonat >= 4) {
      const float sv = static_cast<float>(fixed(monate * basis));
      f.SVBruttoBisherKV = f.SVBruttoBisherAV = f.SVBruttoBisherRV = sv;
      f.SVTageBisher = f.RechenMonat * 30;
    } else {
      // Before April: Maerzklausel -1, SV bases for twelve months and 360 days.
      f.Maerzklausel = -1;
      const float sv = static_cast<float>(fixed(12 * basis));
      f.SVBruttoBisherKV = f.SVBruttoBisherAV = f.SVBruttoBisherRV = sv;
      f.SVTageBisher = 360;
    }
    f.VorjahresKVSatz[0] = f.KVSatz;
    f.EinmalzahlungVariante = 1;
  }
  // Searched from the base net n0; `schluss` then recalculates with the payment found.
  e = Einmalsuche(*x, n0);
  return schluss();
}

}  // namespace mv::rechner
