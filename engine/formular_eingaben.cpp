// Direct entries of the engine form: the tax-card allowance per month and the
// monthly gross typed in (in the year's currency, or in euro in DM years).
#include <string>

#include "engine/lauf_zahlen.h"
#include "engine/lohn_formular.h"
#include "platform/number_text.h"
#include "rules/regelstand.h"

namespace mv::engine {

namespace {

constexpr double kDMJeEuro = 1.95583;

}  // namespace

void LohnFormular::SonstFreiBetrag_Click() {
  LohnZustand& z = zustand();
  LohnFall& f = z.fall;
  if (z.merker.ZusatzSchalter[1] != 0) return;  // Euro information display
  const int j = f.Jahrescode;
  const std::string waehrung = j < 102 ? "DM" : f.EURStattZeichen != 0 ? "EUR" : "€";
  std::string prompt;
  std::string titel;
  if (j >= 100) {
    prompt = "Bitte geben Sie den zusätzlichen und auf Ihrer Lohnsteuerkarte eingetragenen und auf den Monat bezogenen "
             "(+)Frei/(-)Hinzurechnungs- Betrag in " +
             waehrung + " ein.";
    titel = "Monats-Frei/Hinzurechnungsbetrag";
  } else {
    prompt = "Bitte geben Sie den zusätzlichen und auf Ihrer Lohnsteuerkarte eingetragenen und auf den Monat bezogenen "
             "Freibetrag in DM ein.";
    titel = "Eingabe Monats-Freibetrag";
  }
  const std::string vorgabe = vb::SingleText(f.EingetragenerFreibetrag / 12);
  for (;;) {
    const auto antwort = Eingabe(prompt, titel, vorgabe);
    if (!antwort || antwort->empty()) return;
    const auto wert = vb::ParseGerman(*antwort);
    if (!wert) continue;
    // Negative amounts are additions; there is no range test.
    f.EingetragenerFreibetrag = static_cast<float>(*wert * 12);
    break;
  }
  SonstFreiBetrag.setCaption(GeldtextGanz(z, vb::Int(static_cast<double>(f.EingetragenerFreibetrag))));
  f.DatenGeaendert = 1;
  Gesamtberechnung();
}

void LohnFormular::FreibetragHinweis() {
  Status(fall().Jahrescode < 100
                           ? "Klicken für Eingabe des Freibetrages!"
                           : "Klicken für Eingabe des Freibetrages(+) oder Hinzurechnungsbetrages(-)!");
}

void LohnFormular::SummeFreibetraege_MouseMove() {
  Status(
      fall().Jahrescode < 96
          ? "Dies Einkommen ist steuerfrei!"
          : "Dies Einkommen ist steuerfrei! Bei Kindern das Brutto so einstellen, daß Steuern dem Kindergeld entsprechen!");
}

// Button 1: the gross in the currency of the year; button 2 (DM years only):
// the gross in euro. Any other value only re-applies `BruttoMonat`.
void LohnFormular::BruttoDirekteingabe(int maustaste) {
  LohnZustand& z = zustand();
  LohnFall& f = z.fall;
  if (z.merker.ZusatzSchalter[1] != 0) return;
  const bool dm = f.Jahrescode < 102;
  const double balken = static_cast<double>(GeldEingabe.value()) + static_cast<double>(PfgEingabe.value()) / 100;

  if (maustaste == kLinkeMaustaste) {
    const std::string prompt =
        dm ? std::string("Bitte geben Sie Ihr Brutto-Monatseinkommen\rin DM und Pfg ein.\r(OHNE Sonderzahlungen!)\r\r"
                         "Beispiel: MMMM,PP\r(maximal 99.999,99 DM!)")
           : std::string("Bitte geben Sie Ihr Brutto-Monatseinkommen\rin EUR und Cent ein.\r(OHNE Sonderzahlungen!)\r\r"
                         "Beispiel: EEEE,CC\r(maximal 99.999,99 EUR!)");
    const std::string titel = dm ? "Eingabe in DM" : "Eingabe in Euro";
    const std::string vorgabe = vb::Format(balken, "Fixed");
    for (;;) {
      std::string antwort = Eingabe(prompt, titel, vorgabe).value_or("");
      if (antwort.empty()) antwort = vorgabe;  // an empty answer restores the gross shown
      // A negative gross is no answer either.
      const auto wert = vb::ParseGerman(antwort);
      if (!wert || *wert < 0) continue;
      // The prompt names 99.999,99; the limit tested has always been 999.999,99.
      if (*wert > kHoechsteEingabe) {
        Meldung("Maximal ist Eingabe von " + Geldtext(z, kHoechsteEingabe) + " möglich!!", "Brutto-Einkommen",
                MessageIcon::Critical);
        continue;
      }
      f.BruttoMonat = *wert;
      break;
    }
  } else if (maustaste == kRechteMaustaste && dm) {
    const std::string prompt =
        "Bitte geben Sie Ihr Brutto-Monatseinkommen\rin Euro ein.\r(OHNE Sonderzahlungen!)\r\r"
        "Beispiel: EEEE,CC\r(maximal 51.129,18 EUR!)";
    const std::string vorgabe = vb::Format(balken / kDMJeEuro, "Fixed");
    for (;;) {
      const std::string antwort = Eingabe(prompt, "Euro-Eingabe!!!", vorgabe).value_or("");
      if (antwort.empty()) {
        f.BruttoMonat = balken;
        break;
      }
      const auto wert = vb::ParseGerman(antwort);
      if (!wert || *wert < 0) continue;
      const double inDM = vb::ParseGerman(vb::Format(*wert * kDMJeEuro, "0.00")).value_or(0);
      if (inDM > 99999.99) {
        Meldung("Maximal ist Eingabe von 51.129,18 EUR möglich!!", "Brutto-Einkommen", MessageIcon::Critical);
        continue;
      }
      f.BruttoMonat = inDM;
      break;
    }
  }

  BruttoAnzeigen();
  if (f.BruttoMonat > rules::kHoechstesMonatsbruttoMitCent) {
    Meldung("Bei Betätigung des Reglers springt der eingegebene Wert zurück!", "Brutto-Einkommen",
            MessageIcon::Warning);
  } else {
    // Whole part and hundredths before either bar is written: the first
    // write's handler rewrites BruttoMonat with the old hundredths.
    const double ganz = vb::Int(f.BruttoMonat);
    Brutto(static_cast<int>(ganz), vb::CInt((f.BruttoMonat - ganz) * 100));
  }
  f.DatenGeaendert = 1;
  z.merker.NettoEinmalAktiv = 0;
  Gesamtberechnung();
}

}  // namespace mv::engine
