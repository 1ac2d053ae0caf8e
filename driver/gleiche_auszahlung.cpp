/*
 * Runs the equal-payout search. It starts from the gross of the pass Vorher plus the employee's
 * new BAV amount. Each comparison pass copies the Nachher pass values, sets its own
 * social-insurance gross and health add-on rate, runs the engine once and stores what it reads as
 * the comparison rows. The next gross moves by half the gap between target and reached value. The
 * search stops when they meet, at the pass limit, when the gross leaves the engine's range or when
 * a pass fails. `Vergleichsstand` snapshots the comparison values before each store, so a failed
 * read keeps the last complete pass.
 */
#include "driver/gleiche_auszahlung.h"

#include "driver/ergebnis_speichern.h"

namespace mv::driver {

namespace {

using vb::CCur;

// Goes through double to float, because the pass values keep the social-insurance gross as a
// Single.
float Single(Currency wert) { return static_cast<float>(wert.toDouble()); }

// The comparison values a comparison pass overwrites; restored when its
// result cannot be stored whole.
struct Vergleichsstand {
  Ergebnisspalte spalte;
  Currency istwert;
  Currency pauschsteuerZuschlagAN;

  // Copies the column by value, so restoring does not depend on what a failed store left behind in
  // `r`.
  static Vergleichsstand Von(const Ergebnisse& r) {
    return {r.ErgebnisVergleich, r.VergleichIstwert, r.PauschsteuerZuschlagAN};
  }
  void Zurueck(Ergebnisse& r) const {
    r.ErgebnisVergleich = spalte;
    r.VergleichIstwert = istwert;
    r.PauschsteuerZuschlagAN = pauschsteuerZuschlagAN;
  }
};

}  // namespace

Currency VergleichsBruttoStart(const TreiberEingaben& e) { return GesamtbruttoVorher(e) + e.bausteine.BAVANBetrag; }

float VergleichSVBrutto(const TreiberEingaben& e, const Laufwerte& w, Currency vergleichsBrutto) {
  const fall::FallZustand& f = e.fall;
  // Adds the comparison gross and the monetary benefit to the converted pay that is subject to
  // social insurance. Then it removes the SV-free part of the existing BAV, both tax-free and both
  // flat-taxed supplements, and the new employee BAV amount the start gross included.
  return Single(w.UmwandlungSVpflichtig + CCur(static_cast<double>(f.GeldwerterVorteilEingabe)) + vergleichsBrutto -
                w.BAValtSVfrei - (f.ZuschlagSteuerfrei[0] + f.ZuschlagSteuerfrei[1]) -
                (f.ZuschlagPauschal[0] + f.ZuschlagPauschal[1]) - e.bausteine.BAVANBetrag);
}

bool VergleichErreicht(Currency ist, Currency ziel) {
  const Currency abstand = ist - ziel;
  const Currency halberCent = Currency::fromRaw(50);
  // Raw 50 is half a cent at four decimals, and the test is symmetric: 1500.00 against 1500.01
  // differs by 100 raw and fails.
  return abstand < halberCent && -abstand < halberCent;
}

Currency VergleichSchritt(Currency vergleichsBrutto, Currency ziel, Currency ist) {
  // Moves by half the gap, for example gross 3000, target 2000 and reached 1980 give 3000 + 10 =
  // 3010.
  return vergleichsBrutto + CCur((ziel - ist).toDouble() / 2);
}

void GleicheAuszahlungSuchen(Laufkontext& k) {
  const TreiberEingaben& e = k.eingaben;
  Ergebnisse& r = k.ergebnisse;
  r.VergleichsBrutto = VergleichsBruttoStart(e);
  // Reset so that a search ending before its first stored pass reports zero iterations and no
  // reached value.
  r.VergleichIstwert = Currency();
  r.VergleichIterationen = 0;
  // The same rate for every pass, so it is computed once.
  const float kvZusatz = KVZusatzbeitragNachher(e);

  for (int n = 1;; ++n) {
    // The pass keeps the gross and tax-free part of the pass Nachher.
    Passwerte pass = k.nachherWerte;
    pass.SVBrutto = VergleichSVBrutto(e, k.laufwerte, r.VergleichsBrutto);
    pass.KVZusatzbeitrag = kvZusatz;
    const Currency brutto = r.VergleichsBrutto + e.bausteine.BAVAGBetrag;
    // The engine gets the gross plus the employer's BAV part; out of range, the search ends before
    // the pass is counted and keeps the last stored rows.
    if (!BruttoImBereich(brutto)) {
      r.VergleichEnde = Vergleichsende::BruttoAusserhalb;
      return;
    }
    // Counts only passes that actually reach the engine.
    ++k.durchlaeufe;
    const engine::Abrechnung p =
        k.motor.Durchlauf(VergleichEingaben(k.motor.Eingaben(), e, brutto, pass.SVBrutto, kvZusatz));
    if (!p.berechnet()) {
      r.VergleichEnde = Vergleichsende::Fehler;
      return;
    }
    // Carries the engine's flat-taxed direct-insurance part of this pass into the values read from
    // it.
    pass.DVBeitragPauschal = p.DVBeitragPauschal;
    const Vergleichsstand stand = Vergleichsstand::Von(r);
    // If reading throws, the snapshot puts back the previous pass's column, reached value and
    // surcharge.
    try {
      WerteNehmen(2, e, PassAblesen(p, pass, k.einrichtung), r);
    } catch (const Ablesefehler&) {
      stand.Zurueck(r);
      r.VergleichEnde = Vergleichsende::Fehler;
      return;
    }
    // Only passes stored whole are counted.
    r.VergleichIterationen = n;
    if (VergleichErreicht(r.VergleichIstwert, r.VergleichZielwert)) {
      r.VergleichEnde = Vergleichsende::Erreicht;
      return;
    }
    // Ends after at most 31 stored passes.
    if (n >= kVergleichHoechstIterationen) {
      r.VergleichEnde = Vergleichsende::Grenze;
      return;
    }
    r.VergleichsBrutto = VergleichSchritt(r.VergleichsBrutto, r.VergleichZielwert, r.VergleichIstwert);
  }
}

}  // namespace mv::driver
