/*
 * Keeps the state of the hidden calculator window and turns its mouse clicks into requests for the
 * caller. `LeistenVoreinstellen` at start-up and `LeistenAnordnen` later both set the bars through
 * `SymbolleisteZeigen`, then `HoehenSetzen`. `HoehenSetzen` scales by the enlargement mark, so
 * that mark must already hold its new value. `mnuFenstergross_Click` flips the mark, resizes the
 * window, then re-lays the bars and the tax-class frame. The click handlers return an action or
 * result struct, and the hint functions return status-line texts without touching the window.
 */
#include "engine/fensterzustand.h"

#include "engine/lauf_beitraege.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"

namespace mv::engine {
namespace {

// Heights of `Bild1` and `Kommentar` by status line and toolbar.
struct Hoehen {
  double bild1;
  double kommentar;
};
// Hiding the status line moves 390 twips to each box (5835 to 6225, 705 to 1095). Hiding the
// toolbar moves 405 to each. Hiding both moves 795 to each (6630, 1500).
Hoehen LeistenHoehen(bool statuszeile, bool symbolleiste) {
  if (statuszeile) return symbolleiste ? Hoehen{5835, 705} : Hoehen{6225, 1095};
  return symbolleiste ? Hoehen{6240, 1110} : Hoehen{6630, 1500};
}

void HoehenSetzen(LohnFensterzustand& f) {
  // With the enlargement on and both bars shown, `Bild1Hoehe` becomes 5835 * 1.5 = 8752.5.
  const double faktor = Vergroesserungsfaktor(f);
  const Hoehen h = LeistenHoehen(f.lblStatusSichtbar, f.picToolbarSichtbar);
  f.Bild1Hoehe = h.bild1 * faktor;
  f.KommentarHoehe = h.kommentar * faktor;
}

void SymbolleisteZeigen(LohnFensterzustand& f, bool zeigen) {
  // The separator line `Linie1` always shows and hides together with the toolbar.
  f.Linie1Sichtbar = zeigen;
  f.picToolbarSichtbar = zeigen;
}

// A period of the law from month `monat` of the year with code `ab`.
bool AbMonat(int jahrescode, int rechenMonat, int ab, int monat) {
  // With `ab` 123 and `monat` 7: code 123 month 6 gives false, code 123 month 7 gives true, and
  // code 124 gives true in any month.
  return jahrescode > ab || (jahrescode == ab && rechenMonat >= monat);
}

// A text shorter than `anfang` yields a shorter substring, so it compares unequal instead of
// throwing.
bool BeginntMit(std::string_view text, std::string_view anfang) { return text.substr(0, anfang.size()) == anfang; }

}  // namespace

double Vergroesserungsfaktor(const LohnFensterzustand& f) { return f.mnuFenstergross ? 1.5 : 1.0; }

void SteuerklassenfeldAnordnen(LohnFensterzustand& f, int jahrescode) {
  const double faktor = Vergroesserungsfaktor(f);
  Steuerklassenfeld s;
  // Only the five twips values are scaled below; `FaktorverfSichtbar` is kept as chosen, e.g. from
  // code 110 enlarged, `Breite` is 1455 * 1.5 = 2182.5.
  if (jahrescode <= 109) {
    s = {false, 1330, 780, 570, 780, 870};
  } else {
    s = {true, 1455, 570, 870, 1020, 870};
  }
  s.Breite *= faktor;
  s.Option5Links *= faktor;
  s.Option5Oben *= faktor;
  s.Option6Links *= faktor;
  s.Option6Oben *= faktor;
  f.steuerklassenfeld = s;
}

void LeistenVoreinstellen(LohnFensterzustand& f, const std::array<std::string, 11>& Startwerte) {
  const auto statuszeile = vb::ParseGerman(Startwerte[6]);
  const auto symbolleiste = vb::ParseGerman(Startwerte[5]);
  // A status value of "0" or "2" hides the status line, and only exactly 1 or a non-number shows
  // it.
  f.mnuStatus = !statuszeile || *statuszeile == 1;
  f.lblStatusSichtbar = f.mnuStatus;
  // For the toolbar the rule is reversed: any number but 0, e.g. "2", shows it.
  f.mnu0Toolbar = !symbolleiste || *symbolleiste != 0;
  SymbolleisteZeigen(f, f.mnu0Toolbar);
  HoehenSetzen(f);
}

void LeistenAnordnen(LohnFensterzustand& f) {
  f.lblStatusSichtbar = f.mnuStatus;
  SymbolleisteZeigen(f, f.mnu0Toolbar);
  HoehenSetzen(f);
}

FenstergrossErgebnis mnuFenstergross_Click(LohnFensterzustand& f, double bildschirmHoehe, int jahrescode) {
  FenstergrossErgebnis e;
  // `grossWert` is taken from the mark before the toggle and before the screen test, so it is set
  // even when the enlargement is refused.
  f.LohnFensterGross = f.mnuFenstergross ? -1 : 0;
  e.grossWert = std::to_string(f.LohnFensterGross);
  f.mnuFenstergross = !f.mnuFenstergross;
  if (f.mnuFenstergross) {
    // The test uses the current outer height, frame included: at 7000 twips on a 10000-twip
    // screen, 10500 is too high, so the mark is reset and the layout is left as it was.
    if (1.5 * f.Hoehe > bildschirmHoehe) {
      MessageRequest m;
      m.text =
          "Die Höhe des Fensters würde die Monitorhöhe überschreiten, daher ist die Vergrößerung nicht sinnvoll "
          "und wird nicht ausgeführt!";
      e.meldung = std::move(m);
      f.mnuFenstergross = false;
      return e;
    }
    // The inner area grows, the frame keeps its size.
    f.Breite = f.RahmenBreite + 1.5 * (f.Breite - f.RahmenBreite);
    f.Hoehe = f.RahmenHoehe + 1.5 * (f.Hoehe - f.RahmenHoehe);
  } else {
    // Shrinking restores the stored normal size instead of dividing by 1.5.
    f.Hoehe = f.LohnNormalHoehe;
    f.Breite = kNormalBreite;
  }
  // This runs only after the mark is flipped, because both steps read `Vergroesserungsfaktor`.
  LeistenAnordnen(f);
  SteuerklassenfeldAnordnen(f, jahrescode);
  e.zentrieren = true;
  return e;
}

GleittextErgebnis Gleittext_MouseDown(LohnFall& fall, Maustaste taste, std::string_view caption) {
  GleittextErgebnis e;
  // The left button opens the settings whatever the gross is; the limit test below applies only to
  // other buttons.
  if (taste == Maustaste::Links) {
    e.aktion = GleittextAktion::EinstellungenSVSeite;
    return e;
  }
  const float grenze = GleitzonengrenzeBestimmen(fall.Jahrescode, fall.RechenMonat, fall.GleitzoneAltAktiv);
  const double summe = fall.BruttoMonat + static_cast<double>(fall.EinmalzahlungMonat);
  // Above the limit no switch changes; only the message is returned.
  if (summe > static_cast<double>(grenze)) {
    const rules::Waehrungsanzeige anzeige{fall.Jahrescode, fall.EURStattZeichen};
    MessageRequest m;
    m.title = "Wichtiger Hinweis";
    m.text = "Die Summe von Bruttoentgelt plus Einmalzahlung liegt mit " + rules::BetragMitWaehrung(summe, anzeige) +
             " über dem Grenzwert für den \rÜbergangsbereich (Gleitzone) von " +
             rules::BetragMitWaehrung(static_cast<double>(grenze), anzeige) +
             "\rDaher kann die Gleitzone nicht angewendet werden!\r"
             "Ist eine Sonderzahlung nicht absehbar gewesen, erfolgt eine andere Berechnung, die jedoch vom "
             "Programm leider nicht unterstützt wird.";
    e.aktion = GleittextAktion::Meldung;
    e.meldung = std::move(m);
    return e;
  }
  // A caption starting with "Überg" toggles on any non-left button, the middle one included, while
  // "Gleit" and "Mini" need the right button. Any other caption returns `Nichts`.
  if (BeginntMit(caption, "Überg") || (BeginntMit(caption, "Gleit") && taste == Maustaste::Rechts)) {
    fall.GleitzoneAnwenden = ~fall.GleitzoneAnwenden;
  } else if (BeginntMit(caption, "Mini") && taste == Maustaste::Rechts) {
    fall.MinijobSchalter[1] = ~fall.MinijobSchalter[1];
  } else {
    return e;
  }
  e.aktion = GleittextAktion::Berechnen;
  return e;
}

KrankBeiAktion KrankBei_MouseDown(int jahrescode, Maustaste taste, bool euroInfoAktiv) {
  // The Euro information display blocks every button.
  if (euroInfoAktiv) return KrankBeiAktion::Nichts;
  // The left button opens the insurer window only above code 113, and the middle button falls
  // through to `Nichts`.
  if (taste == Maustaste::Links) return jahrescode > 113 ? KrankBeiAktion::KrankenkassenFenster : KrankBeiAktion::Nichts;
  if (taste == Maustaste::Rechts) return KrankBeiAktion::AbgabenUebersicht;
  return KrankBeiAktion::Nichts;
}

void HG_Click(LohnFensterzustand& f) {
  if (f.HGSichtbar) {
    f.HGSichtbar = false;
    f.DigZeitSichtbar = true;
  } else {
    // `HGAktiv` is set only when the clock face is shown; hiding it leaves `HGAktiv` unchanged.
    f.HGSichtbar = true;
    f.HGAktiv = true;
    f.DigZeitSichtbar = false;
  }
}

int Kommentar_KeyPress(int keyAscii) { return keyAscii == 34 ? 39 : keyAscii; }

std::string Gleittext_Hinweis(int jahrescode, int rechenMonat, double bruttoMonat, float geringGrenze) {
  // Before April of code 103 the first text is used whatever the gross; after that the gross is
  // tested first, so a gross at or below `geringGrenze` shows the mini-job text in every later
  // year.
  if (!AbMonat(jahrescode, rechenMonat, 103, 4)) {
    return "geringfügige Beschäftigung; nicht für Azubis; Klick für Optionen";
  }
  if (bruttoMonat <= static_cast<double>(geringGrenze)) {
    return "Mini-Job-Bereich; bei Azubis KEIN Mini-Job! Linksklick Optionen; per Rechtsklick ein- und ausschalten";
  }
  if (jahrescode < 120) {
    return "Gleitzone; bei Azubis KEINE Gleitzone! Linksklick Optionen; per Rechtsklick ein- und ausschalten";
  }
  return "Übergangsbereich; bei Azubis NICHT anwenden! Linksklick Optionen; per Rechtsklick ein- und ausschalten";
}

std::optional<std::string> KrankBei_Hinweis(int jahrescode, bool datumSichtbar) {
  // Up to code 113 the status line is left alone; later an empty string clears it when the date is
  // hidden.
  if (jahrescode <= 113) return std::nullopt;
  return datumSichtbar ? std::string("Klick für Auswahl der Zusatzbeiträge ab 2015!") : std::string();
}

}  // namespace mv::engine
