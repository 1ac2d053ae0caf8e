#include "calculator/comparisons/historie.h"

#include <stdexcept>

#include "calculator/comparisons/loeser.h"
#include "calculator/comparisons/varianten.h"
#include "platform/number_text.h"
#include "rules/beitraege.h"
#include "rules/geldtext.h"
#include "rules/regelstand.h"

namespace mv::rechner {

using engine::LohnFall;

void HistorieTabellenSchreiben(Historientabellen& t, int rechenMonat) {
  t.HistorieKVSatz = {12.74f, 13.41f, 13.26f, 13.24f, 13.48f, 13.51f, 13.56f, 13.54f, 13.52f,
                      13.56f, 14.02f, 14.3f,  14.2f,  rechenMonat < 7 ? 14.2f : 13.3f, 13.3f, 14.3f, 0};
  t.HistorieTarifindex = {100,   104.1f, 105.6f, 108.7f, 112.5f, 114.1f, 116.3f, 119.2f, 121.9f,
                          124.7f, 127.5f, 130.2f, 134.4f, 139.5f, 144.2f, 146.3f, 0};
  t.HistorieVergleichsindex = {100,   104.4f, 107.2f, 109.1f, 110.7f, 112.8f, 113.8f, 114.5f, 116.1f,
                               118.5f, 120.1f, 121.3f, 123.4f, 125.3f, 127.3f, 130.2f, 0};
}

// The indices are single-precision values: 130.2 lies slightly below 130.2,
// so the cut to whole cents gives 1301.99 for 1000 in 2003.
double Historie::Jahresbrutto(double antwort, int c, bool mitErhoehungen, const Historientabellen& t) {
  const double dmKurs = static_cast<double>(rules::DMKurs);
  const double index = static_cast<double>(t.HistorieTarifindex[static_cast<std::size_t>(c)]);
  if (mitErhoehungen) return c <= 9 ? antwort * index * dmKurs / 100 : vb::Int(antwort * index) / 100;
  return c <= 9 ? antwort * dmKurs : antwort;
}

// `Lohn.Datensammlung2`: the eleven panels as the calculator shows them; a DM
// year as the Euro information display shows it.
void Historie::Datensammlung2(int spalte, bool inEuro) {
  const engine::Rechenergebnis& e = formular_.zustand().ergebnis;
  const LohnFall& f = formular_.fall();
  const rules::Waehrungsanzeige euro{102, f.EURStattZeichen};
  const auto text = [&](const engine::ErgebnisFeld& feld) {
    return inEuro ? rules::DMTextInEuro(feld.Text, euro) : feld.Text;
  };
  const auto i = static_cast<std::size_t>(spalte);
  spalten_.BruttoEinkommen[i] = text(e.ErgebnisBrutto);
  spalten_.Steuern[i] = text(e.ErgebnisLohnsteuer);
  spalten_.SoliBei[i] = text(e.ErgebnisSoli);
  spalten_.KirchSteuer[i] = text(e.ErgebnisKirchensteuer);
  spalten_.PauschAnz[i] = text(e.ErgebnisPauschsteuerAN);
  spalten_.KrankBei[i] = text(e.ErgebnisKVAN);
  spalten_.RentBei[i] = text(e.ErgebnisRVAN);
  spalten_.ArbeitslosBei[i] = text(e.ErgebnisAVAN);
  spalten_.PflegeBei[i] = text(e.ErgebnisPVAN);
  spalten_.NettoE[i] = text(e.ErgebnisNetto);
  spalten_.NettoP[i] = text(e.ErgebnisPersonalkosten);
}

std::optional<Statistikdaten> Historie::Historiensicht() {
  laeufe_ = 0;
  LohnFall& f = formular_.fall();
  const rules::Waehrungsanzeige anzeige{f.Jahrescode, f.EURStattZeichen};
  const std::string wort = f.EURStattZeichen != 0 ? "EUR" : "€";
  HistorieTabellenSchreiben(tabellen_, f.RechenMonat);
  if (varianten::BruttoDesFalls(formular_) > rules::kHoechstesMonatsbrutto) {
    varianten::Melden(dialoge_, "Brutto-Einkommen liegt über " + rules::BetragGanzMitWaehrung(rules::kHoechstesMonatsbrutto, anzeige) + "!",
                      "Berechnung nicht möglich", MessageIcon::Critical);
    return std::nullopt;
  }
  if (f.EinmalzahlungMonat > 0) {
    varianten::Melden(dialoge_, "Vergleich nur ohne Einmalzahlungen möglich!", "Abbruch", MessageIcon::Critical);
    return std::nullopt;
  }
  const auto antwort = varianten::BetragFragen(
      dialoge_,
      "Geben Sie das monatliche Bruttoentgelt für 1992 in " + wort + " ein, für das Sie die statistische Analyse "
      "durchführen möchten.\r\rEs gelten die momentanen Einstellungen!",
      "Bruttoentgelt in " + wort + " (max. 12.000)", vb::Format(1000.0, "Fixed"));
  if (!antwort || *antwort < 0) return std::nullopt;
  const double a = *antwort;
  const bool mitErhoehungen =
      dialoge_.message({"Sollen mittlere tarifliche Entgelterhöhungen berücksichtigt werden?", "Darstellung",
                        MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No}) == MessageAnswer::Yes;
  const auto zuHoch = [&](const rules::Waehrungsanzeige& w) {
    varianten::Melden(dialoge_, "Ein Brutto-Einkommen liegt über " + rules::BetragGanzMitWaehrung(rules::kHoechstesMonatsbrutto, w) + "!",
                      "Berechnung nicht möglich", MessageIcon::Warning);
  };
  // 1992 is the same for both series; beyond the bars nothing is changed.
  if (Jahresbrutto(a, 0, mitErhoehungen, tabellen_) > rules::kHoechstesMonatsbrutto) {
    zuHoch(anzeige);
    return std::nullopt;
  }

  Statistikdaten d;
  d.MitErhoehungen = mitErhoehungen;
  d.Brutto1992 = a;
  FallSicherung sicherung(formular_);
  formular_.merker().UmrechnungBeiWaehrungswechsel = -1;
  f.GrafikSperre = 1;
  // One batch of eleven year switches: their notes are not shown (with a
  // company-pension route each switch would ask to check it and open the
  // settings, eleven times over one click); the restore brings the user's
  // setting back.
  if (f.OhneWarnungen == 0) f.OhneWarnungen = 1;
  bool abgebrochen = false;
  std::string fehlertext;
  try {
    // From 2008 every year of the series is a change of year; with the
    // answer on the bars the change into the DM years can convert the case.
    formular_.Option3D1[16].select();
    ++laeufe_;
    if (const engine::LaufErgebnis lauf = BruttoSetzen(formular_, a); lauf.status != engine::LaufStatus::Berechnet)
      throw std::runtime_error(lauf.fehler);
    ++laeufe_;
    for (int c = 0; c < kHistorieJahre; ++c) {
      const auto i = static_cast<std::size_t>(c);
      const double g = Jahresbrutto(a, c, mitErhoehungen, tabellen_);
      d.Jahresbrutto[i] = g;
      if (g > rules::kHoechstesMonatsbrutto) {
        // in the currency of the year the engine still holds
        zuHoch({f.Jahrescode, f.EURStattZeichen});
        abgebrochen = true;
        break;
      }
      formular_.Option3D1[c].select();
      ++laeufe_;
      {
        // The rules that change within a year (the care rate of 1996, the
        // surcharge of 1992, the pension rate of 1999) by the case's month,
        // as a calculation of that year and month has them.
        engine::LohnFormular::Sammellauf sammeln(formular_);
        formular_.Monatsgeber_Scroll();
      }
      f.KVSatz = tabellen_.HistorieKVSatz[i];
      const engine::LaufErgebnis lauf = BruttoSetzen(formular_, g);
      ++laeufe_;
      if (lauf.status != engine::LaufStatus::Berechnet) throw std::runtime_error(lauf.fehler);
      Datensammlung2(c, c <= 9);
      double k = static_cast<double>(rules::KindergeldMonat(f.KinderfreibetragZahl, -1, 92 + c, f.RechenMonat));
      if (c <= 9) k /= static_cast<double>(rules::DMKurs);
      tabellen_.HistorieKindergeld[i] = vb::Format(k, "Standard") + "  €";
    }
  } catch (const std::exception& fehler) {
    abgebrochen = true;
    fehlertext = fehler.what();
  }
  sicherung.Zuruecksetzen();
  ++laeufe_;
  if (!fehlertext.empty()) {
    varianten::Melden(dialoge_, "Berechnung abgebrochen: " + fehlertext, "Berechnung nicht möglich",
                      MessageIcon::Critical);
    return std::nullopt;
  }
  if (abgebrochen) return std::nullopt;
  d.Titel = std::string("Statistik 1992-2007") +
            (mitErhoehungen ? " (mittlere tarifliche Entgelterhöhungen berücksichtigt)" : "");
  d.tabellen = tabellen_;
  d.spalten = spalten_;
  return d;
}

}  // namespace mv::rechner
