// Month selection of the engine form: the values that change within a year
// (care surcharge and child discount from July 2023, the special health
// contribution from July 2005, the health rates of 2009, the flat-tax
// deduction to March 1999, the surcharge of 1992, the care rate of 1996, the
// pension rate of 1999, the mini-job case of 2003).
#include <string>

#include "engine/lauf_zahlen.h"
#include "engine/lohn_formular.h"
#include "platform/number_text.h"
#include "rules/beitraege.h"

namespace mv::engine {

void LohnFormular::MonatBeschriften() {
  const LohnFall& f = fall();
  Monat.setCaption(std::to_string(f.RechenMonat) + "-" + std::to_string(f.Jahrescode + 1900));
}

void LohnFormular::Monat_Change() {
  fall().DatenGeaendert = 1;
  merker().MonatText = Monat.caption();
}

void LohnFormular::Monat_MouseMove() {
  Status("Berechnungsmonat, berücksichtigt auch unterjährige Änderungen!");
}

// The retroactive tariff of 2015 counts in full in December's pay. Shown once
// during start-up, then on every selection of that month.
void LohnFormular::Dezember2015Hinweis() {
  const LohnFall& f = fall();
  LohnEingabeMerker& m = merker();
  if (f.Jahrescode != 115 || f.RechenMonat != 12 || f.OhneWarnungen != 0) return;
  if (m.HinweisDez2015Gezeigt != 0 && m.LohnBereit != 1) return;
  Meldung(std::string("Die Berechnung für den Monat Dezember 2015 berücksichtigt die kumulierten ") +
              "Änderungen der rückwirkenden Steuersenkungen ab 1.1.2015! " +
              "Diese nur für diesen speziellen Monat erfolgten Lohnsteuerberechnungen " +
              "gelten daher nur für Dezember 2015!" + "\r\r" + "Abschalten dieser Meldung im Menü Ansicht/ohne Warnungen!",
          "Hinweis: Kumulierende rückwirkende Lohnsteuerberechnung!", MessageIcon::Information);
  m.HinweisDez2015Gezeigt = 1;
}

void LohnFormular::Monatsgeber_Scroll() {
  LohnZustand& z = zustand();
  LohnFall& f = z.fall;
  f.RechenMonat = Monatsgeber.value();
  MonatBeschriften();
  const int j = f.Jahrescode;
  const int monat = f.RechenMonat;
  z.lauf.SonderbeitragAbJuli2005 = AbMonat(f, 105, 7) ? 1 : 0;

  // Care surcharge, first part: the child-dependent rate from July 2023.
  if (!AbMonat(f, 123, 7)) {
    f.PVKindercode = f.PVKinderlos == 0 ? 1 : 0;
    PflegeKinderCmb.setVisible(false);
    f.PVZuschlagAN = 0.35f;
    PVP.setCaption("+0.35%");
  } else {
    PflegeKinderCmb.setText(std::to_string(z.merker.PVKinderzahlGemerkt));
    PflegeKinderCmb_Click();
    PflegeKinderCmb.setVisible(true);
    if (f.PVKinderlos == 1) {
      PflegeKinderCmb.setText("0");
      PflegeKinderCmb.setVisible(false);
    }
    f.PVZuschlagAN = rules::PVKinderAnpassung(f.PVKindercode);
    PVP.setCaption(PVPBeschriftung(f.PVZuschlagAN));
  }
  // Second part: the flat surcharges before 2023 replace the first part.
  if (j < 123) {
    f.PVZuschlagAN = j < 105 ? 0.0f : j == 122 ? 0.35f : 0.25f;
    PflegeKinderCmb.setText("0");
    PflegeKinderCmb.setVisible(false);
    if (j >= 105) PVP.setCaption(vb::SingleText(f.PVZuschlagAN) + "%");
  }

  f.PauschsteuerAbzugBis1999 = (j < 99 || (j == 99 && monat <= 3)) ? 1 : 0;
  Dezember2015Hinweis();

  if (j == 92) z.parameter.SoliSatz = monat <= 6 ? 7.5f : 0.0f;
  if (j == 96) {
    f.PVSatzGesetzlich = monat <= 6 ? 1.0f : 1.7f;
    if (f.SVPflicht == 1) z.parameter.PVSatz = f.PVSatzGesetzlich;
  }
  if (j == 99 && z.parameter.RVSatz > 0) {
    z.parameter.RVSatz = monat <= 3 ? 20.3f : 19.5f;
    z.merker.RVSatzMonat = z.parameter.RVSatz;
  }
  if (j == 103 && monat <= 3 && f.MinijobAbgabenart == 5) f.MinijobAbgabenart = 0;

  if (j >= 109) {
    KVSatzSetzen(false);
    mnuGKVWechsel.setVisible(j >= 114);
  } else {
    HBildlauf1.setEnabled(true);
    SatzAnzeigeSchreiben();
  }
  Dez24.setVisible(j == 124 && monat == 12);

  Gesamtberechnung();
  f.DatenGeaendert = 1;
}

}  // namespace mv::engine
