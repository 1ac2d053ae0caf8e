/*
 * Builds the contents of the detail windows as plain title, heading, explanation, value rows and
 * notes, taking nearly every number from an SVAuswirkungsWerte the caller already filled. The
 * pension-point row is the one value computed here, through RentenpunkteJahrDetail. Amount cells
 * go through BetragMitWaehrung with the caller's Waehrungsanzeige, so all windows format money the
 * same way. A row with empty before and after texts serves as a caption line. The capital window
 * has no rows at all; its formula constant is shown separately by the dialog.
 */
#include "effects/detail_zeilen.h"

#include "effects/bav_rente.h"
#include "platform/number_text.h"

namespace mv::effects {

Detailfenster ALGZeilen(const SVAuswirkungsWerte& w, float kinderfreibetraege, const rules::Waehrungsanzeige& a) {
  // Binds the currency display once, so each Currency cell below is formatted with the same
  // setting.
  auto g = [&a](Currency c) { return rules::BetragMitWaehrung(c, a); };
  Detailfenster f;
  f.titel = "Arbeitslosengeld I";
  f.ueberschrift = "Berechnung des Anspruchs auf Arbeitslosengeld I";
  f.text =
      "Es wird davon ausgegangen, dass das sozialversicherungspflichtige Entgelt der letzten 12 Monate dem "
      "zwölffachen des eingegebenen Betrages entspricht. Das tägliche Bemessungsentgelt ergilbt sich dann als "
      "365tel.";
  // Each row pairs the before and after value of one step of the unemployment-pay computation.
  f.zeilen = {
      {"SV-pflichtiges Monatseinkommen", g(w.SVEntgeltRVVorher), g(w.SVEntgeltRVNachher)},
      {"tägliches Bemessungsentgelt", g(w.ALGBemessungTagVorher), g(w.ALGBemessungTagNachher)},
      // The product as a Double, formatted to cents only by the money text.
      {"SV-Pauschale 21%", rules::BetragMitWaehrung(w.ALGBemessungTagVorher.toDouble() * 0.21, a),
       rules::BetragMitWaehrung(w.ALGBemessungTagNachher.toDouble() * 0.21, a)},
      {"Lohnsteuer lt. Tagestabelle", g(w.ALGLohnsteuerTagVorher), g(w.ALGLohnsteuerTagNachher)},
      {"Solizuschlag lt. Tagestabelle", g(w.ALGSoliTagVorher), g(w.ALGSoliTagNachher)},
      {"tägliches Leistungsentgelt", g(w.ALGLeistungsentgeltVorher), g(w.ALGLeistungsentgeltNachher)},
      // The same test as the computation: any child allowance gives 67 %.
      {std::string("davon ") + (kinderfreibetraege > 0 ? " 67% (mit Kindern)" : " 60% (ohne Kinder)"), {}, {}},
      {"täglicher Zahlbetrag", g(w.ALGZahlTagVorher), g(w.ALGZahlTagNachher)},
      {"monatlicher Zahlbetrag (immer 30 Tage)", g(w.ALGZahlTagVorher * 30), g(w.ALGZahlTagNachher * 30)},
  };
  return f;
}

// Same layout as the unemployment window, but it starts from the health-insurance pay and lists
// the daily contributions deducted from sick pay.
Detailfenster KrankenZeilen(const SVAuswirkungsWerte& w, const rules::Waehrungsanzeige& a) {
  auto g = [&a](Currency c) { return rules::BetragMitWaehrung(c, a); };
  Detailfenster f;
  f.titel = "Krankengeld";
  f.ueberschrift = "Berechnung des Anspruchs auf Krankengeld";
  f.text =
      "Es wird davon ausgegangen, dass das sozialversicherungspflichtige Entgelt der letzten 3 Monate dem "
      "eingegebenen Betrag entspricht. Das tägliche Bemessungsentgelt ergibt sich dann als 1/30.";
  f.zeilen = {
      {"SV-pflichtiges Monatseinkommen", g(w.SVEntgeltKVVorher), g(w.SVEntgeltKVNachher)},
      {"70% vom Bruttoentgelt", g(w.KGBrutto70Vorher), g(w.KGBrutto70Nachher)},
      {"max. 90% vom Nettoentgelt", g(w.KGNetto90Vorher), g(w.KGNetto90Nachher)},
      {"tägliches Krankengeld in Höhe", g(w.KGTagVorher), g(w.KGTagNachher)},
      {"Rentenversicherung", g(w.KGRVTagVorher), g(w.KGRVTagNachher)},
      {"Arbeitslosenversicherung", g(w.KGAVTagVorher), g(w.KGAVTagNachher)},
      {"Pflegeversicherung", g(w.KGPVTagVorher), g(w.KGPVTagNachher)},
      {"täglicher Zahlbetrag", g(w.KGZahlTagVorher), g(w.KGZahlTagNachher)},
      {"monatlicher Zahlbetrag (immer 30 Tage)", g(w.KGZahlTagVorher * 30), g(w.KGZahlTagNachher * 30)},
  };
  return f;
}

// Holds no value rows; the dialog is opened with its second argument true only for this window.
// The shown formula, r x (12/(q - 1) + 6.5) x (q^n - 1), equals Kapital's ((1+i)^n - 1) x r x (12
// + 6.5i) / i, since 12/i + 6.5 = (12 + 6.5i) / i.
Detailfenster KapitalZeilen() {
  Detailfenster f;
  f.titel = "Kapitalbildung in der BAV";
  f.ueberschrift = "Berechnung des angesparten Kapitals";
  f.text =
      "Das Kapital, aus dem die BAV-Rente gezahlt wird, wird hier aus folgender vereinfachter Formel unter der "
      "Annahme regelmäßiger monatlicher vorschüssiger Zahlung und jährlicher Verzinsung berechnet:";
  f.hinweise = {
      "Hierbei bedeutet K den Endwert des Kapitals nach n Jahren . q = (1 + Zinssatz) und r stellt die monatliche "
      "Rate dar."};
  return f;
}

// The weights are printed exactly as passed, e.g. 100 and 0 give the line "Unisex-Modell m/w:
// 100/0".
Detailfenster RentenZeilen(int uniSexMann, int uniSexFrau) {
  Detailfenster f;
  f.titel = "BAV-Rente";
  f.ueberschrift = "Berechnung der BAV-Rente";
  f.text =
      "Die BAV-Rente wird auf der Basis des angesparten Kapitals berechnet. Berücksichtigt wird dabei die "
      "statistische Lebenserwartung, die auf der Basis der Sterbetafel für Deutschland beruht. Hinterlegt ist ein "
      "Unisex-Modell, das durch den Anwender mittels Gewichtung der Geschlechter angepasst werden kann. Es werden "
      "Kosten in Höhe von 1,5% der Rente im Rentenbezug angenommen sowie eine vorschüssige Rentenzahlung. Eine "
      "Garantiezeit oder Todesfallleistung werden nicht beachtet.";
  f.hinweise = {
      "Die hier dargestellten Werte sind eine Hochrechnung, die mit einer Abweichung von etwa 1% behaftet ist! "
      "Verbindlich sind allein die Angaben des Versicherers!",
      "Unisex-Modell m/w: " + std::to_string(uniSexMann) + "/" + std::to_string(uniSexFrau)};
  return f;
}

// Builds the pension-gap window from the pension-liable pay before and after. The two text
// arguments are stored unchanged for the dialog's caption lines.
RentLueckeFenster RentLueckeZeilen(const SVAuswirkungsWerte& w, int neuland, const std::string& gesetzJahre,
                                   const std::string& bisText, const rules::Waehrungsanzeige& a) {
  RentLueckeFenster r;
  Detailfenster& f = r.fenster;
  f.titel = "Rentenlücke";
  f.ueberschrift = "Entstehung der Rentenlücke";
  f.text =
      "Für SV-freie Bezüge werden keine Zahlungen in die gesetzliche Rentenversicherung geleistet. Dadurch "
      "entfallen pro Jahr einige Bruchteile von sogenannten Rentenpunkten, was die zu erwartende Höhe der "
      "gesetzlichen Rente mindert. Diese \"Rentenlücke\" kann durch eine betriebliche Altersversorgung (BAV) mehr "
      "als ausgeglichen werden. Hier wird angenommen, dass in zukünftigen  Jahren bis zum Renteneintritt die "
      "gleiche Minderung wie im Berechnungsjahr eintritt.";
  // Only the value 1 selects " (ost)"; every other value, including 0, is labelled " (west)".
  const std::string region = neuland == 1 ? " (ost)" : " (west)";
  // After minus before over a year, e.g. 3000 falling to 2800 a month gives -2400.
  const Currency differenz = (w.SVEntgeltRVNachher - w.SVEntgeltRVVorher) * 12;
  f.zeilen = {
      {"RV-pflichtiges Monatseinkommen", rules::BetragMitWaehrung(w.SVEntgeltRVVorher, a),
       rules::BetragMitWaehrung(w.SVEntgeltRVNachher, a)},
      {"Differenz (Jahr)", rules::BetragMitWaehrung(differenz, a), {}},
      {"Rentenpunkte (Jahr)",
       vb::Format(RentenpunkteJahrDetail(w.SVEntgeltRVVorher, w.SVEntgeltRVNachher), "0.00000"), {}},
      {"Wert eines Rentenpunktes" + region,
       rules::BetragMitWaehrung(static_cast<double>(kRentenwertDetail), a), {}},
      {"Rentenfaktor" + region, vb::SingleText(1.0f), {}},
  };
  // These are stored as given, so this window's year count always matches what the effects window
  // displays.
  r.WartJahre = gesetzJahre;
  r.BisText = bisText;
  return r;
}

}  // namespace mv::effects
