/*
 * Holds the window's widget-free tables and decisions: toolbar hints, order, positions and
 * settings tabs, hover texts, the mapping of mouse and key input to commands, clock geometry,
 * pie-chart colours, labels, types and sizes, info and detail message texts, and comment
 * shortening. Most functions are pure lookups from an index, year code or enum to a text, command
 * or geometry, so the Qt layer only draws or acts on the result. Money amounts go through the
 * rules formatters with a year code and EUR flag. Several tables share button indices, so the
 * order of kKnopfHinweise must match the numbers used in the groups, KnopfEinstellungen,
 * KnopfNotiz and PanelMaus.
 */
#include "calculator/fenster/rechner_tabellen.h"

#include <algorithm>
#include <cmath>

#include "engine/fensterzustand.h"
#include "platform/currency.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"
#include "rules/regelstand.h"

namespace mv::rechnerfenster {

namespace {

// Hover texts for the toolbar buttons, indexed by button number; KnopfHinweis checks the index
// before reading.
constexpr std::array<std::string_view, kKnoepfe> kKnopfHinweise = {
    "Erstellen eines neuen Einkommens-Profils",
    "Öffnen eines vorhandenen Einkommens-Profils",
    "Speichern eines Einkommens-Profils",
    "Einstellungen der Sozialversicherungen",
    "Einmalzahlungen/Sonderzahlungen (Weihnachtsgeld, Urlaubsgeld)",
    "Einstellung der Kirchensteuer",
    "Einstellung der vermögenswirksamen Leistungen",
    "Steuerklassenwahl bei Eheleuten: 3/5, 5/3 oder 4/4?",
    "Eingabe über Stundenlohnrechner",
    "Nutzungsbedingungen, Programm-Dateien",
    "Beenden des Programms!",
    "Berechnet Brutto aus Netto unter Verwendung der aktuellen Einstellungen (z. B. bei Nettolohnvereinbarung)",
    "Ruft den Windows-Taschenrechner auf",
    "Eingabe von Versorgungsbezügen bzw. Berechnung von Altersentlastungsbetrag",
    "Eingabe eines auf der Lohnsteuerkarte eingetragenen Freibetrages",
    "Staffelberechnung Altersvorsorge: Darstellung der Ergebnisse für 3 Werte",
    "Entwicklung des Nettoeinkommens mit Inflation und Lohnentwicklung 1992 bis 2007",
    "Alle Eingabedaten werden als Report gedruckt",
    "Vorher/Nachher-Berechnung zur Altersvorsorge",
    "BAV, Weitere Be- und Abzüge, Kindergeld",
    "geldwerter Vorteil, Kammerbeitrag, AG, Personalkosten usw.",
    "Anzeigen oder Drucken der Lohnsteuertabellen (Tag, Woche, Monat, Jahr)",
    "Vergleich von Varianten der Altersvorsorge Brutto-Einzahlung als Eingabe",
    "Vergleich von Varianten der Altersvorsorge (U-Kasse netto) Nettoverzicht als Eingabe",
    "Vergleich der Abgaben bei Lohnerhöhungen",
    "Vergleich mit Lebensarbeitszeitkonto (LAZ)",
};

// The three groups together list each button index from 0 to 25 exactly once; they fix both the
// order in KnopfReihenfolge and the positions in KnopfLinks.
constexpr std::array<int, 15> kGruppe1 = {10, 0, 1, 2, 17, 3, 4, 5, 6, 14, 13, 20, 19, 8, 21};
constexpr std::array<int, 5> kGruppe2 = {15, 18, 23, 22, 25};
constexpr std::array<int, 6> kGruppe3 = {24, 16, 7, 11, 12, 9};

// Passes the case's year code and EUR flag to the currency formatter.
std::string Geld(double betrag, const engine::LohnZustand& z) {
  return rules::BetragMitWaehrung(betrag, rules::Waehrungsanzeige{z.fall.Jahrescode, z.fall.EURStattZeichen});
}

// The whole amount 100 in the current currency, used by the marginal-rate hints.
std::string Hundert(const HinweisLage& l) {
  return rules::BetragGanzMitWaehrung(100.0, rules::Waehrungsanzeige{l.Jahrescode, l.EURStattZeichen});
}

// The ceiling hints of the health and care labels.
std::string Grenzhinweis(const engine::BeitragsBezeichnung& b, int jahrescode) {
  // From year code 103 the compulsory-insurance text wins over the ceiling text when both flags
  // are set; an empty string means no hint.
  if (jahrescode >= 103 && b.Unterstrichen) return "Pflichtversicherungsgrenze überschritten!";
  if (b.Warnfarbe) return "Beitragsbemessungsgrenze überschritten!";
  return {};
}

std::string SatzKrankKHinweis(const HinweisLage& l) {
  const int jc = l.Jahrescode;
  const int m = l.RechenMonat;
  // The pensioner texts need both flags to equal exactly 1.
  const bool rentner = l.Alter64Erreicht == 1 && l.AltersrentenBezug == 1;
  // Branches are tested in rising order of year code and month, so each later test relies on the
  // earlier ones having failed; e.g. code 109 in month 8 fails the first three and lands in the
  // code-110 branch.
  if (jc < 105 || (jc == 105 && m <= 6))
    return "Änderung des Beitragssatzes über den Regler: Pfeil +/- 0,1%, Zwischenraum +/- 1%";
  if (jc <= 108)
    return "Änderung des Beitragssatzes (AN+AG hälftig) über den Regler, Sonderbeitrag nur für AN von 0,9%";
  if (jc == 109 && m <= 6)
    return rentner ? "Ab 2009 geminderter Beitragssatz von 14,9% (7,9% AN + 7,0% AG) bei Altersrentnern (alle GKV)!"
                   : "Ab 2009 fester Beitragssatz von 15,5% (8,2% AN + 7,3% AG) für alle gesetzlichen "
                     "Krankenversicherungen!";
  if (jc <= 110)
    return rentner ? "Ab 1.7.2009 geminderter Beitragssatz von 14,3% (7,6% AN + 6,7% AG) bei Altersrentnern (alle GKV)!"
                   : "Ab 1.7.2009 fester Beitragssatz von 14,9% (7,9% AN + 7,0% AG) für alle gesetzlichen "
                     "Krankenversicherungen!";
  if (jc <= 114)
    return rentner ? "Ab 1.1.2011 geminderter Beitragssatz von 14,9% (7,9% AN + 7,0% AG) bei Altersrentnern (alle GKV)!"
                   : "Ab 1.1.2011 fester Beitragssatz von 15,5% (8,2% AN + 7,3% AG) für alle gesetzlichen "
                     "Krankenversicherungen!";
  return "Abweichenden Zusatzbeitrag einfach in das Feld eingeben!";
}

// The segment along angle winkel in radians, from radius von to radius bis around the centre cx,
// cy, with the given pen width.
Strecke Linie(double cx, double cy, double von, double bis, double winkel, int breite) {
  return {cx + von * std::cos(winkel), cy + von * std::sin(winkel), cx + bis * std::cos(winkel),
          cy + bis * std::sin(winkel), breite};
}

// Pads one-character numbers with a leading zero, e.g. 7 becomes "07" while 12 stays "12".
std::string ZweiStellen(int n) {
  std::string t = std::to_string(n);
  return t.size() < 2 ? "0" + t : t;
}

}  // namespace

// --- Toolbar -------------------------------------------------------------------

std::optional<std::string_view> KnopfHinweis(int index) {
  // Out-of-range indices yield no hint instead of reading past the table.
  if (index < 0 || index >= kKnoepfe) return std::nullopt;
  return kKnopfHinweise[static_cast<std::size_t>(index)];
}

const std::array<int, kKnoepfe>& KnopfReihenfolge() {
  // Built once on the first call and kept in a function-local static, so every call returns the
  // same array.
  static const std::array<int, kKnoepfe> reihe = [] {
    std::array<int, kKnoepfe> r{};
    std::size_t n = 0;
    for (int i : kGruppe1) r[n++] = i;
    for (int i : kGruppe2) r[n++] = i;
    for (int i : kGruppe3) r[n++] = i;
    return r;
  }();
  return reihe;
}

std::array<double, kKnoepfe> KnopfLinks(bool lazAusgeblendet) {
  std::array<double, kKnoepfe> links{};
  const auto gruppe = [&links](auto const& g, double start) {
    // Buttons sit 360 units apart within a group, e.g. the fourth entry of the first group, button
    // 2, gets 30 + 3 × 360 = 1110.
    for (std::size_t i = 0; i < g.size(); ++i) links[static_cast<std::size_t>(g[i])] = start + 360.0 * static_cast<double>(i);
  };
  gruppe(kGruppe1, 30);
  gruppe(kGruppe2, 5490);
  gruppe(kGruppe3, 7350);
  // Four buttons of the second group move to shifted slots; button 25 keeps its computed left of
  // 5490 + 4 × 360 = 6930.
  if (lazAusgeblendet) {
    links[15] = 5655;
    links[18] = 6015;
    links[23] = 6370;
    links[22] = 6730;
  }
  return links;
}

std::optional<Einstellungsreiter> KnopfEinstellungen(int index, int jahrescode) {
  // Seven buttons open a settings tab; button 19 opens tab 6 and button 20 tab 5, and every other
  // index gives none.
  switch (index) {
    case 3: return Einstellungsreiter{0, "Sozialversicherungen"};
    // The caption adds 1900 to the year code to show the calendar year.
    case 4: return Einstellungsreiter{1, "Einmalzahlungen " + std::to_string(jahrescode + 1900)};
    case 5: return Einstellungsreiter{2, "Kirchensteuer"};
    case 6: return Einstellungsreiter{3, "Vermögenswirksame Leistungen"};
    case 13: return Einstellungsreiter{4, "Altersentlastung und Versorgungsbezüge"};
    case 19: return Einstellungsreiter{6, "BAV, Weitere Be- und Abzüge, Kindergeld"};
    case 20: return Einstellungsreiter{5, "geldwerter Vorteil usw."};
    default: return std::nullopt;
  }
}

std::optional<MessageRequest> BruttoSperre(double bruttoMonat) {
  // An amount equal to the limit still passes; only larger ones get the warning.
  if (bruttoMonat <= rules::kHoechstesMonatsbrutto) return std::nullopt;
  return MessageRequest{"Diese Hochrechnung ist leider nur bis zu einem Monatsbrutto von 30.000 möglich!", "Abbruch",
                        MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok};
}

std::optional<MessageRequest> KnopfNotiz(int index, int jahrescode, int rechenMonat) {
  // Each note is tied to single year codes: button 7 only at code 115, buttons 15 and 18 only at
  // code 124 in calculation month 12.
  if (index == 7 && jahrescode == 115)
    return MessageRequest{
        "Die Berechnungen erfolgen mit dem Mitte 2015 rückwirkend festgesetzen Steuertarif mit Anhebung des "
        "Grundfreibetrages. Darum weichen die Werte von den Einzelberechnungen im Hauptfenster des Programmes ab!",
        "Vergleich mit rückwirkendem Steuertarif!", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok};
  if ((index == 15 || index == 18) && jahrescode == 124 && rechenMonat == 12)
    return MessageRequest{
        "Die Berechnungen erfolgen mit dem rückwirkend festgesetzen Steuertarif mit Anhebung des Grundfreibetrages "
        "und der Kinderfreibeträge. Die Differenzen aus den Monaten Januar bis November 2024 werden im Dezember 2024 "
        "verrechnet! Daher ist eine Aussage zu zukünftigen Effekten von bAV nicht aussagefähig! Bitte verwenden Sie "
        "einen Monat des Jahres 2025!",
        "Rückwirkende Korrektur des Steuertarifs!", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok};
  return std::nullopt;
}

// --- Hints -----------------------------------------------------------------------

std::optional<std::string> Hinweis(Element e, const HinweisLage& l) {
  // Many elements map to fixed texts; the rest read HinweisLage, such as year code, month, flags
  // and captions prepared by the caller.
  switch (e) {
    case Element::AlterWert: return "Klicken für Eingabe!";
    case Element::Anfangsfeld: return "Klick, um Steuersatz zu ändern (z.B. Nullsetzen)";
    case Element::ArbeitslosBei:
    case Element::PauschAnz:
    case Element::PflegeBei:
    case Element::RentBei: return "Klick rechts für Übersicht der Abgaben von AG und AN!";
    case Element::Steuern:
      return "Kinderfreibeträge werden ab 1996 nicht mehr berücksichtigt! - Klick rechts für Abgabenübersicht!";
    case Element::SoliBei: return l.KirchensteuerHinweis;
    case Element::VorteilsGeld: return "Ist steuer- und SV-pflichtig!";
    case Element::NettoE: return "Klick links: Hochrechnung. Klick rechts: Netto in Zwischenablage";
    case Element::NettoP: return "Klicken für Hochrechnung auf Brutto bei begrenzten Personalkosten!";
    case Element::Faktorverf:
      return "Faktor in Steuerklasse 4 auf der Lohnsteuerkarte. Ist immer kleiner als 1, falls kein Eintrag = 1";
    case Element::Check1: return "Anzeige der Prozentanteile!";
    case Element::Bild1:
      return "Klick links Grafik, rechts Banknote. +Shift oder Mitte = normal! - Siehe Menü Ansicht/Programmoberfläche!";
    case Element::picToolbar: return "Doppelklicken zum Abschalten der Symbolleiste";
    case Element::Bezeichnung23: return "Zeit ist Geld! - Haben Sie heute noch etwas vor?";
    case Element::Bezeichnung26: return "Version " + std::string(kVersion);
    case Element::Bezeichnung34: return "z. B. Freibeträge für Behinderte, Hinterbliebene, umgerechnetes Baukindergeld...";
    case Element::Bezeichnung37:
      return "Vorschuß, Rückzahlung, Pfändung, sonstige nicht SV-/steuerlich wirksame Be- und Abzüge";
    case Element::Bezeichnung38:
      return "Pauschalierte Lohnsteuer, davon pauschalierte Kirchensteuer und Solizuschlag bei Direktversicherung";
    case Element::Bezeichnung6:
    case Element::Prozent: return l.Bezeichnung6Tag;
    case Element::Anzeige1: return std::string(kHerkunftshinweis);
    case Element::Bezeichnung2:
    case Element::Bezeichnung4:
    case Element::Bezeichnung5:
    case Element::Bezeichnung9:
    case Element::Bezeichnung10:
    case Element::Bezeichnung12:
    case Element::Bezeichnung13:
    case Element::Bezeichnung14:
    case Element::Bezeichnung15:
    case Element::Bezeichnung17:
    case Element::Bezeichnung18:
    case Element::Bezeichnung19:
    case Element::Bezeichnung22:
    case Element::Bezeichnung24:
    case Element::Bezeichnung25:
    case Element::Bezeichnung28:
    case Element::Bezeichnung33:
    case Element::Bezeichnung35:
    case Element::Bezeichnung36:
    // These elements get an empty string, which differs from the std::nullopt returned after the
    // switch.
    case Element::Picture2: return std::string();
    case Element::BruttoEinkommen:
      // Below year code 102 the text describes separate left and right clicks.
      return l.Jahrescode < 102 ? "Klick links: Direkteingabe in DM   ---   Klick rechts: Direkteingabe in Euro!"
                                : "Klick links: Direkteingabe des Brutto!";
    case Element::Einmal0: return "Höhe der ZUSÄTZLICHEN Sonderzahlung!";
    case Element::Einmal1:
      return "Abgaben durch die einmalige Sonderzahlung! Im angezeigten Gesamtwert bereits enthalten!!";
    case Element::VL:
      return std::string("Dieser Arbeitgeberanteil an den vermögenswirksamen Leistungen ist ") +
             (l.VWLEnthaltenWahl != 0 ? "dem angezeigten Brutto hinzuzurechnen!" : "im angezeigten Brutto enthalten!");
    case Element::Command1: return "Schaltet auf Ergebnis des " + l.Command1 + "s um!";
    case Element::Bezeichnung16:
      // Only a caption whose first byte is 'P' gets the cost hint; the emptiness test comes first
      // so front() is never called on an empty string.
      if (!l.Bezeichnung16.empty() && l.Bezeichnung16.front() == 'P')
        return "incl. Umlagen, Berufsgenossenschaft, Sachbezug (geldwerter Vorteil)";
      return std::string();
    case Element::Bezeichnung3:
      return "von " + Hundert(l) + " mehr Einkommen werden soviel % Steuern gezahlt (ohne Einmalzahlungen)";
    case Element::Bezeichnung8:
      if (l.Bezeichnung8.Warnfarbe)
        return "Beitragsbemessungsgrenze überschritten. Schon über eine zusätzliche Altersversorgung nachgedacht?";
      return std::string();
    case Element::Bezeichnung11:
      if (l.Bezeichnung11.Warnfarbe) return "Beitragsbemessungsgrenze überschritten!";
      return std::string();
    case Element::Bezeichnung7: return Grenzhinweis(l.Bezeichnung7, l.Jahrescode);
    case Element::Bezeichnung21:
      // When the next rule set has PVKinderabschlag, the child-count hint replaces the ceiling
      // hint.
      if (rules::RegelstandNaechster(l.Jahrescode, l.RechenMonat).PVKinderabschlag)
        return "Anzahl der Kinder unter 25 Jahren angeben!";
      return Grenzhinweis(l.Bezeichnung21, l.Jahrescode);
    case Element::SatzKrankK: return SatzKrankKHinweis(l);
    case Element::EURO_Knopf: return "Anzeige in Euro: NUR ZUR INFORMATION (Rundungsabweichungen)";
    case Element::RMChartX1: return "Doppelklick zum Variieren der Grafik.";
    case Element::DigZeit: return "Klick für analoge Anzeige!";
    case Element::HG: return "Klick für digitale Anzeige!";
    case Element::niftometer11:
      // Same amount text as Hundert, followed by the marginal rate from HinweisLage formatted with
      // vb::SingleText.
      return "von " + rules::BetragGanzMitWaehrung(100.0, rules::Waehrungsanzeige{l.Jahrescode, l.EURStattZeichen}) +
             " mehr Einkommen werden " + vb::SingleText(l.Grenzsteuersatz) +
             "% Steuern gezahlt (ohne Einmalzahlungen, Soli und KiSt)";
    case Element::niftometer22:
      return "Nach Abgaben verbleiben Netto: " + vb::SingleText(l.NettoAnteil) + "%, angezeigt wird ein gerundeter Wert.";
  }
  return std::nullopt;
}

// --- Mouse commands -----------------------------------------------------------------

PanelBefehl PanelMaus(Panel panel, Mausereignis ereignis, Maus taste, bool euro, int jahrescode) {
  // Each case checks the event kind first; most also ignore input while euro is set, except VL,
  // Einmal, Anzeige1 and the right-press branches of NettoP and SonstigZuegli.
  const bool links = taste == Maus::Links;
  const bool rechts = taste == Maus::Rechts;
  const PanelBefehl nichts{};
  // Knopf commands carry a toolbar index, e.g. a left click on AlterWert yields 13, the index
  // KnopfEinstellungen maps to tab 4.
  const auto knopf = [](int n) { return PanelBefehl{PanelAktion::Knopf, n, 0}; };
  const PanelBefehl uebersicht{PanelAktion::Uebersicht, -1, 2};
  switch (panel) {
    case Panel::AlterWert:
      return ereignis == Mausereignis::Klick && links && !euro ? knopf(13) : nichts;
    case Panel::VermLeistu:
      return ereignis == Mausereignis::Klick && links && !euro ? knopf(6) : nichts;
    case Panel::VL:
      return ereignis == Mausereignis::Klick && links ? knopf(6) : nichts;
    case Panel::Einmal:
      return ereignis == Mausereignis::Klick && links ? knopf(4) : nichts;
    case Panel::Anzeige1:
      return ereignis == Mausereignis::Klick && links ? knopf(9) : nichts;
    case Panel::ArbeitslosBei:
    case Panel::RentBei:
    case Panel::PflegeBei:
    case Panel::PauschAnz:
      if (ereignis != Mausereignis::Druck || euro) return nichts;
      // A left press gives button 19 for PauschAnz and button 3 for the other three contribution
      // panels; a right press gives the overview.
      if (links) return knopf(panel == Panel::PauschAnz ? 19 : 3);
      return rechts ? uebersicht : nichts;
    case Panel::Steuern:
    case Panel::SoliBei:
      return ereignis == Mausereignis::Druck && rechts && !euro ? uebersicht : nichts;
    case Panel::VorteilsGeld:
      if (ereignis != Mausereignis::Druck || euro) return nichts;
      if (links) return knopf(20);
      return rechts ? PanelBefehl{PanelAktion::Sachbezugsfenster, -1, 0} : nichts;
    case Panel::NettoE:
      if (ereignis != Mausereignis::Druck || euro) return nichts;
      // Any press other than left, including a middle one, copies the net amount.
      return links ? PanelBefehl{PanelAktion::NettoHochrechnung, -1, 0} : PanelBefehl{PanelAktion::NettoKopieren, -1, 0};
    case Panel::NettoP:
      // A left click starts the calculation; on any other event a right button opens the detail
      // box, even while euro is set.
      if (ereignis == Mausereignis::Klick) return links && !euro ? PanelBefehl{PanelAktion::PersonalHochrechnung, -1, 0} : nichts;
      return rechts ? PanelBefehl{PanelAktion::PersonalkostenBox, -1, 0} : nichts;
    case Panel::BruttoEinkommen:
      if (ereignis != Mausereignis::Druck || euro) return nichts;
      if (links) return PanelBefehl{PanelAktion::BruttoEingabe, -1, 1};
      // The third value tells a left (1) from a right (2) brutto input.
      return rechts ? PanelBefehl{PanelAktion::BruttoEingabe, -1, 2} : nichts;
    case Panel::KrankBei: {
      if (ereignis != Mausereignis::Druck) return nichts;
      // The decision is left to the engine; the static_cast maps Maus to engine::Maustaste by
      // underlying value, so both enums need matching values.
      switch (engine::KrankBei_MouseDown(jahrescode, static_cast<engine::Maustaste>(taste), euro)) {
        case engine::KrankBeiAktion::KrankenkassenFenster: return PanelBefehl{PanelAktion::Krankenkassen, -1, 0};
        case engine::KrankBeiAktion::AbgabenUebersicht: return uebersicht;
        case engine::KrankBeiAktion::Nichts: return nichts;
      }
      // Reached only if the engine returns a value outside the three listed.
      return nichts;
    }
    case Panel::SonstigZuegli:
      if (ereignis == Mausereignis::Klick) return links && !euro ? knopf(19) : nichts;
      return rechts ? PanelBefehl{PanelAktion::SonstigesBox, -1, 0} : nichts;
  }
  return nichts;
}

Bild1Aktion Bild1Maus(Maus taste, bool umschalt, bool strg, bool alt) {
  // Any modifier key wins over the button, and a middle button also yields the extended action.
  if (umschalt || strg || alt) return Bild1Aktion::Erweitert;
  if (taste == Maus::Links) return Bild1Aktion::Grafik;
  if (taste == Maus::Rechts) return Bild1Aktion::Banknote;
  return Bild1Aktion::Erweitert;
}

TastenBefehl Tastenbefehl(Taste taste, bool strg, bool umschalt, bool alt) {
  // Every command needs Ctrl; Q, 3 and H ignore Shift and Alt, U, K, F and D need Shift, and F2
  // needs both Shift and Alt.
  if (!strg) return TastenBefehl::Keiner;
  switch (taste) {
    case Taste::F2: return umschalt && alt ? TastenBefehl::LAZMenueZeigen : TastenBefehl::Keiner;
    case Taste::Q: return TastenBefehl::WeiteresFenster;
    case Taste::Ziffer3: return TastenBefehl::Staffel;
    case Taste::H: return TastenBefehl::Erweitert;
    case Taste::U: return umschalt ? TastenBefehl::VWLUKasse : TastenBefehl::Keiner;
    case Taste::K: return umschalt ? TastenBefehl::VWLPensionskasse : TastenBefehl::Keiner;
    case Taste::F: return umschalt ? TastenBefehl::VWLPensionsfonds : TastenBefehl::Keiner;
    case Taste::D: return umschalt ? TastenBefehl::VWLDirektversicherung : TastenBefehl::Keiner;
    case Taste::Andere: return TastenBefehl::Keiner;
  }
  return TastenBefehl::Keiner;
}

// --- Clock -----------------------------------------------------------------------

std::array<Strecke, 60> Zifferblatt(double breite, double hoehe) {
  const double cx = breite / 2;
  const double cy = hoehe / 2;
  const double r = std::min(breite, hoehe) / 2;
  std::array<Strecke, 60> striche{};
  for (int i = 0; i < 60; ++i) {
    // Angles start at -90 degrees so tick 0 points straight up, and ticks advance 6 degrees
    // clockwise on screen.
    const double a = (6.0 * i - 90) * 3.1415 / 180;
    double f = 0.95;
    int stift = 1;
    // Tick length is r minus the inner radius: 0.05r for ordinary ticks, 0.15r for five-minute
    // ticks, and 0.1r at four pixels wide for quarter ticks, since the quarter test runs after the
    // five-minute test and overrides it.
    if (i % 5 == 0) f = 0.85;
    if (i % 15 == 0) {
      f = 0.9;
      stift = 4;
    }
    striche[static_cast<std::size_t>(i)] = Linie(cx, cy, f * r, r, a, stift);
  }
  return striche;
}

double Stundenwinkel(int h, int m) {
  // Minutes are rounded down to whole fives before moving the hour hand, e.g. 3:47 gives 3.75
  // hours and 22.5 degrees.
  const double p = h + static_cast<double>((m / 5) * 5) / 60.0;
  double w = 30.0 * p - 90;
  while (w >= 270) w -= 360;
  return w;
}

std::array<Strecke, 3> Zeiger(double breite, double hoehe, int h, int m, int s) {
  const double cx = breite / 2;
  const double cy = hoehe / 2;
  const double r = std::min(breite, hoehe) / 2;
  constexpr double pi = 3.14159;
  // The hour hand uses the same five-minute steps as Stundenwinkel.
  const double p = h + static_cast<double>((m / 5) * 5) / 60.0;
  // The hour hand reaches 60% of the radius with width 5, the minute hand 85% with width 2, and
  // the second hand the full radius with width 1.
  return {Linie(cx, cy, 0, 3 * r / 5, (30 * p - 90) * pi / 180, 5),
          Linie(cx, cy, 0, 85 * r / 100, (6.0 * m - 90) * pi / 180, 2),
          Linie(cx, cy, 0, r, (6.0 * s - 90) * pi / 180, 1)};
}

// E.g. 9, 5, 0 gives "09:05:00".
std::string Digitalzeit(int h, int m, int s) { return ZweiStellen(h) + ":" + ZweiStellen(m) + ":" + ZweiStellen(s); }

// --- Pie chart -----------------------------------------------------------------------

const std::array<unsigned, 11>& Tortenfarben() {
  // One packed 0xRRGGBB colour per pie slice, in the same order as the values and the Legende
  // labels.
  static const std::array<unsigned, 11> farben = {0xFF0000, 0xFFCC00, 0x000000, 0xD2691E, 0xFF00FF, 0x0000FF,
                                                  0x6699FF, 0xC71585, 0xFDF5E6, 0xFFFF00, 0x32CD32};
  return farben;
}

std::array<std::string, 11> Legende() {
  std::array<std::string, 11> teile{};
  std::size_t n = 0;
  // Splits kLegendentext at each '*'; with fewer parts the remaining labels stay empty, e.g. "a*b"
  // fills only the first two, and text after the eleventh part is ignored.
  std::string_view rest = kLegendentext;
  while (n < teile.size()) {
    const std::size_t stern = rest.find('*');
    teile[n++] = std::string(rest.substr(0, stern));
    if (stern == std::string_view::npos) break;
    rest.remove_prefix(stern + 1);
  }
  return teile;
}

int Diagrammtyp(int diagrammForm) {
  static constexpr std::array<int, 4> typen = {53, 54, 57, 58};
  // Any form outside 0 to 3 falls back to form 0, giving type 53.
  if (diagrammForm < 0 || diagrammForm > 3) diagrammForm = 0;
  return typen[static_cast<std::size_t>(diagrammForm)];
}

int NaechsteDiagrammForm(int diagrammForm) {
  if (diagrammForm < 0 || diagrammForm > 3) diagrammForm = 0;
  // Cycles 0, 1, 2, 3 and back to 0; an invalid form counts as 0 and so moves to 1.
  return diagrammForm == 3 ? 0 : diagrammForm + 1;
}

Diagrammflaeche Diagrammgroesse(bool vergroessert, double anzeigefaktor, double bildBreitePx, double bildHoehePx) {
  // E.g. an enlarged 200 by 150 picture gives 220 by 158, since 150 × 1.05 = 157.5 rounds away
  // from zero, with third value 13.
  if (vergroessert)
    return {static_cast<int>(std::lround(bildBreitePx * 1.1)), static_cast<int>(std::lround(bildHoehePx * 1.05)), 13};
  // An exact factor of 1.0 returns the fixed size of Tortengrafik::sizeHint; any other factor
  // scales both sides by 1.1.
  if (anzeigefaktor == 1.0) return {308, 250, 7};
  return {static_cast<int>(std::lround(bildBreitePx * 1.1)), static_cast<int>(std::lround(bildHoehePx * 1.1)), 7};
}

const std::array<std::string_view, 6>& Farbschemanamen() {
  static const std::array<std::string_view, 6> namen = {"St&andard", "&Frühling", "&Sommer",
                                                        "&Herbst",   "&Winter",   "&eigene (siehe Starteinst.)"};
  return namen;
}

// --- Information windows ----------------------------------------------------------------

std::string InfoText(int reiter) {
  // Texts use '\r' as line separator; tabs outside 0 to 4 give an empty string.
  switch (reiter) {
    case 0:
      return "Merovant-Rechner\rEntwicklung und Pflege: das Merovant-Team\rE-Mail: kontakt@merovant.example\r"
             "Internet: https://merovant.example";
    case 1: return "\rVersion " + std::string(kVersion) + " vom 1.12.2025";
    case 2:
      return "Programm:\rmerovant-rechner, merovant\r\rDaten im Programmordner:\rbrevanto.ini, liesmich.txt, "
             "beispiel.ein\r\rEinstellungswerkzeug und Handbuch:\rkorvalix, brevanto.pdf\r\r"
             "Laufzeitbibliotheken:\rQt 6 (Core, Gui, Widgets, PrintSupport, Charts, Svg), C++-Standardbibliothek";
    case 3:
      return "Für Folgen aus der Programmnutzung übernimmt der Autor keinerlei Haftung! Dies betrifft die verwendete "
             "Hardware wie auch den Umgang mit vom Programm berechneten Daten. Für die Richtigkeit dieser Daten für den "
             "vom Nutzer des Programms beabsichtigten Zweck schließt der Autor jegliche Haftung aus. "
             "Sollten trotz größter Sorgfalt bei der Programmierung Abweichungen zu veröffent- lichten amtlichen "
             "Tabellen auftreten, haftet der Autor nicht für Folgen dieser Abweichungen. "
             "ACHTUNG: Alle Werte für 2026 ergeben sich aus dem Stand vom 1.12.2025, auf nachfolgende Änderungen der "
             "Gesetzgebung wird ausdrücklich hingewiesen!";
    case 4:
      return "Das Ziel des Programms ist die bessere Übersicht eines Arbeitnehmers über die Abgaben auf sein "
             "persönliches Einkommen. Abweichungen von den amtlichen Tabellen treten nicht auf (Siehe "
             "Haftungsausschluß!). \r\rDas Programm ersetzt *keine* Lohnbuchhaltung! Es kann und will nicht alle "
             "Sonderfälle und Sonderregelungen des Lohnsteuerrechts berücksichtigen und ersetzt für sich keine "
             "vollwertige Lohnbuchhaltung (z. B. kein Lohnjournal, keine vom Monat abweichenden "
             "Lohnzahlungszeiträume!).";
    default: return {};
  }
}

std::string InfoVersion() { return "Version " + std::string(kVersion); }

std::string InfoJahr(int jahrescode) {
  // Adds 1900 to the year code.
  return "Als Berechnungsjahr ist gewählt: " + std::to_string(jahrescode + 1900);
}

std::string KrankenkassenText(float kvAllgSatz) {
  const auto f = [](float wert) { return vb::Format(static_cast<double>(wert), "0.0"); };
  // The total is the general rate plus 0.9 and the employee share half the rate plus 0.9, each
  // with one decimal, e.g. 14.0 gives 14.9% total, 7.9% employee and 7.0% employer.
  return "Nach Einführung des Gesundheitsfonds am 1.1.2009 ist der Beitragssatz für alle gesetzlichen "
         "Krankenversicherungen einheitlich. Der allgemeine Beitragssatz nach § 241 SGB V beträgt " +
         f(kvAllgSatz + 0.9f) + "%. Davon trägt der Arbeitnehmer " + f(kvAllgSatz / 2 + 0.9f) +
         "% und der Arbeitgeber " + f(kvAllgSatz / 2) + "%." +
         " Der Beitragssatz kann nur durch eine gesetzliche Änderung an einen eventuell steigenden Finanzbedarf der "
         "Krankenkassen angepasst werden.";
}

// --- Detail boxes ---------------------------------------------------------------------

MessageRequest PersonalkostenBox(const engine::LohnZustand& z) {
  const auto& l = z.lauf;
  std::string text = "Weitere Personalkosten neben SV-Beiträgen\n";
  text += "und ggf. Pauschalsteuern betragen:\n";
  text += "(%-Werte in INI-Datei voreinstellen, oder\n";
  text += "in Einstellungen Sonst2 - Strg+I anpassen)\n";
  // Each item adds its regular and its one-off amount before formatting.
  text += "Umlage 1:     " + Geld(l.UmlageU1Betrag + l.UmlageU1Einmal, z) + "\n";
  text += "Umlage 2:     " + Geld(l.UmlageU2Betrag + l.UmlageU2Einmal, z) + "\n";
  text += "Berufsgen.:   " + Geld(l.BGBetrag + l.BGEinmal, z) + "\n";
  // The insolvency line appears only from year code 109.
  if (z.fall.Jahrescode >= 109)
    text += "InsolvUml.:   " + Geld(l.InsolvenzUmlageBetrag + l.InsolvenzUmlageEinmal, z) + "\n";
  return {text, "Personalkosten", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok};
}

MessageRequest SonstigesBox(const engine::LohnZustand& z) {
  const auto& f = z.fall;
  std::string text = "Sonstige Be-/Abzüge enthalten:\n";
  // The first three lines print a minus before the formatted amount; the three named deductions
  // print their stored values unchanged.
  text += "Abzug wg. geldw. Vorteil: -" + Geld(f.GeldwerterVorteil, z) + "\n";
  text += "Direktversicherung: -" + Geld(f.DVBeitrag, z) + "\n";
  text += "Kammerbeitrag: -" + Geld(z.lauf.KammerbeitragBetrag, z) + "\n";
  text += f.AbzugName1 + " " + Geld(f.NettoBeAbzug[0], z) + "\n";
  text += f.AbzugName2 + " " + Geld(f.NettoBeAbzug[1], z) + "\n";
  text += f.AbzugName3 + " " + Geld(f.NettoBeAbzug[2], z);
  return {text, "Sonstiges", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok};
}

// --- Comment box ---------------------------------------------------------------------------------

namespace {

// The length of `text` cut to at most `laenge` bytes, never inside a UTF-8 character.
std::size_t Schnitt(std::string_view text, std::size_t laenge) {
  // Lengths are in bytes; a text already short enough is kept whole.
  if (text.size() <= laenge) return text.size();
  while (laenge > 0 && (static_cast<unsigned char>(text[laenge]) & 0xC0) == 0x80) --laenge;
  return laenge;
}

}  // namespace

Kommentaranzeige KommentarFuerDieAnzeige(const std::string& kommentar) {
  Kommentaranzeige a;
  bool langeZeile = false;
  // Scans each line, including a last one without '\n', and stops at the first longer than
  // kKommentarZeile bytes.
  for (std::size_t anfang = 0; anfang <= kommentar.size() && !langeZeile;) {
    const std::size_t ende = std::min(kommentar.find('\n', anfang), kommentar.size());
    langeZeile = ende - anfang > kKommentarZeile;
    anfang = ende + 1;
  }
  // Short comments come back unchanged with gekuerzt left false.
  if (!langeZeile && kommentar.size() <= kKommentarZeichen) {
    a.text = kommentar;
    return a;
  }
  a.gekuerzt = true;
  const std::string_view ganz(kommentar);
  // Rebuilds the text line by line and stops once it holds kKommentarZeichen bytes or more.
  for (std::size_t anfang = 0; anfang < ganz.size() && a.text.size() < kKommentarZeichen;) {
    const std::size_t ende = std::min(ganz.find('\n', anfang), ganz.size());
    const std::string_view zeile = ganz.substr(anfang, ende - anfang);
    a.text.append(zeile.substr(0, Schnitt(zeile, kKommentarZeile)));
    // An ellipsis marks each line that was cut and counts towards the byte limit.
    if (zeile.size() > kKommentarZeile) a.text += "…";
    if (ende < ganz.size()) a.text += '\n';
    anfang = ende + 1;
  }
  // Trims to the total limit, again never inside a UTF-8 character.
  a.text.resize(Schnitt(a.text, kKommentarZeichen));
  return a;
}

}  // namespace mv::rechnerfenster
