/*
 * Holds the state of the wage-tax table window without any toolkit and turns every user action
 * into a fresh table. The constructor takes the year's allowances and the monthly defaults, saves
 * six engine values and computes the first table at once. Each handler changes the choice state,
 * resets titles and headers as needed and then calls Rechnen, which packs the state into a
 * TabellenWahl, runs TabelleBerechnen and copies its rows into Raster below the header row. Start
 * value and step live as box texts that Zahl reads back and EndwertSetzen turns into the end
 * value. Schliessen restores the saved engine values once, also from the destructor.
 */
#include "calculator/tabelle/tab_schau.h"

#include <stdexcept>

#include "platform/currency.h"
#include "platform/druckerproblem.h"
#include "platform/number_text.h"

namespace mv::calc {

using vb::Int;

namespace {

constexpr const char* kTitel = "Lohnsteuertabelle";
constexpr const char* kSprungAbgelehnt =
    "Der Sprung muss größer als 0 sein. Der vorgegebene Sprung wird wieder eingesetzt.";

// Tags of the column-kind options; the second title takes them without "DBTTip:".
const std::array<const char*, 4> kZeigSoliTag = {"", "DBTTip:Solidaritätszuschlag für ",
                                                 "DBTTip:Kirchensteuer 8% für ", "DBTTip:Kirchensteuer 9% für "};

}  // namespace

// Aggregate order follows Fusszeile's members, so Bezeichnung23 fills the Datum field that the
// second footer line prints after "gedruckt am ".
Fusszeile TabellenFusszeile(const engine::EngineEinstellungen& einstellungen, const engine::LohnStartwerte& start) {
  return {einstellungen.FusszeileSchalter, einstellungen.FusszeileText, start.DruckJahrZusatz, start.Bezeichnung23};
}

TabSchau::TabSchau(engine::Lohn& lohn, TabSchauDienste dienste) : lohn_(lohn), dienste_(std::move(dienste)) {
  // A reference into the engine: the writes below change the engine's live run values, not a copy.
  engine::LohnZustand& z = lohn_.zustand();
  jahrescode_ = z.fall.Jahrescode;
  // The year's allowances go into the engine's values too; its next run sets its own again.
  Pausch = PauschbetraegeDerTabelle(jahrescode_, z.fall.RechenMonat);
  z.lauf.AlleinerzEntlastung = Pausch.AlleinerzEntlastung;
  z.parameter.SonderausgabenPauschbetrag = Pausch.SonderausgabenPauschbetrag;
  z.lauf.Werbungskostenpauschale = Pausch.Werbungskostenpauschale;

  // Saved before FaktorKlasse4 is forced to 1.0 on the next line, so Schliessen restores the
  // user's own factor and not 1.0.
  gemerkt_ = {z.fall.PrivatVersichert, z.fall.PKVGesamtBeitrag, z.fall.ErstattungPflege,
              z.fall.PVKinderlos,      z.fall.AktSteuerklasse,  z.fall.FaktorKlasse4};
  // Tarif and Klasse56 read FaktorKlasse4 from the engine, so the table always computes with
  // factor 1 while the window is open.
  z.fall.FaktorKlasse4 = 1.0;

  // With JahrText adding 1900, 110 is 2010, the first year whose special note applies.
  Tipp2010Sichtbar = jahrescode_ > 109;
  Tipp2010Beschriftung = "! " + JahrText() + " !";

  // Period 0 is the monthly table; its start, step, surcharge and cent flag seed the boxes.
  const Periodenvorgabe monat = PeriodeDerTabelle(0, jahrescode_);
  SprungAktiv = false;
  StartVorgabe = monat.StartVorgabe;
  SprungVorgabe = monat.SprungVorgabe;
  Periodenzuschlag = monat.Periodenzuschlag;
  MitCent = monat.MitCent;
  // From 2004 the official steps are switched off and hidden and the step box becomes editable.
  if (jahrescode_ >= 104) {
    AmtlichAn = false;
    AmtlichSichtbar = false;
    SprungAktiv = true;
  }
  StartWert = Zahltext(StartVorgabe);
  Sprung = Zahltext(SprungVorgabe);
  // Matches the monthly factor that PeriodeDerTabelle(0, …) returns.
  Periodenfaktor = 12;
  Wahl1Beschriftung = jahrescode_ < 96 ? "Steuer Solizuschlag und KirchenSt bei Kindern in Klasse:"
                                       : "Solizuschlag und KirchenSt bei Kindern in Klasse:";
  TabellenAnzeige = kAnzeigeSteuer;
  Fenstertitel = "Monats-Lohnsteuertabelle " + JahrText();
  BesondereTabelleAn = 0;
  // The grid must be sized before the headers are written, because SpaltenSetzen empties every
  // cell, row 0 included.
  ZeilenZahl = kZeilenZahl;
  SpaltenSetzen(5);
  GewaehlteKlasse = 3;
  KlassenKoepfeSetzen();
  Tabtitel = kWahl0;
  TabellenName = "allgemeine Tabelle";
  TabTitel2 = TabellenName;
  // The end value has to be set before the first computation so the box shows it alongside the
  // grid.
  EndwertSetzen();
  Rechnen();
}

// Restoring on destruction covers a window that goes away without an explicit close; the
// geschlossen_ flag keeps a second restore from running.
TabSchau::~TabSchau() { Schliessen(); }

// AktSteuerklasse is restored too, since Rechnen may have overwritten it with the computation's
// class.
void TabSchau::Schliessen() {
  if (geschlossen_) return;
  geschlossen_ = true;
  engine::LohnFall& f = lohn_.fall();
  f.PrivatVersichert = gemerkt_.PrivatVersichert;
  f.PKVGesamtBeitrag = gemerkt_.PKVGesamtBeitrag;
  f.ErstattungPflege = gemerkt_.ErstattungPflege;
  f.PVKinderlos = gemerkt_.PVKinderlos;
  f.AktSteuerklasse = gemerkt_.AktSteuerklasse;
  f.FaktorKlasse4 = gemerkt_.FaktorKlasse4;
}

// For example, code 126 gives "2026".
std::string TabSchau::JahrText() const { return std::to_string(jahrescode_ + 1900); }

std::string TabSchau::Zahltext(double wert) { return vb::DoubleText(wert); }

// Text that does not parse counts as 0, which SprungGueltig then refuses as a step.
double TabSchau::Zahl(const std::string& text) const { return vb::ParseGerman(text).value_or(0.0); }

void TabSchau::Meldung(const std::string& text, MessageIcon symbol, const std::string& titel) {
  // Without a dialog service the message is dropped silently.
  if (dienste_.dialoge) dienste_.dialoge->message({text, titel, symbol, MessageButtons::Ok, MessageAnswer::Ok});
}

// Rebuilds all ZeilenZahl rows with werte value columns plus the wage column, all cells empty, so
// headers must be set again afterwards.
void TabSchau::SpaltenSetzen(int werte) {
  Raster.assign(static_cast<std::size_t>(ZeilenZahl), std::vector<std::string>(static_cast<std::size_t>(werte + 1)));
}

void TabSchau::KlassenKoepfeSetzen() {
  auto& kopf = Raster[0];
  kopf[0] = jahrescode_ < 104 ? "bis" : "bei";
  const std::array<const char*, 5> koepfe = {"Stkl. 1+4", "Stkl. 2", "Stkl. 3", "Stkl. 5", "Stkl. 6"};
  // The loop is bounded by both the row width and the five names; for the six-column grid of the
  // 5-value table, columns 1 to 5 get one class each.
  for (std::size_t c = 1; c < kopf.size() && c <= koepfe.size(); ++c) kopf[c] = koepfe[c - 1];
}

void TabSchau::KinderKoepfeSetzen() {
  auto& kopf = Raster[0];
  // Column c shows c × 0.5 children: 0.5, 1.0, … 3.0 for the six columns.
  for (std::size_t c = 1; c < kopf.size(); ++c) kopf[c] = vb::Format(static_cast<double>(c) * 0.5, "0.0");
}

void TabSchau::KlassenEckeSetzen() { Raster[0][0] = "Stkl. " + std::to_string(GewaehlteKlasse); }

// On refusal the step text, the end value and a warning are all produced here, so callers only
// need the returned flag.
bool TabSchau::SprungGueltig() {
  if (Zahl(Sprung) > 0) return true;
  Sprung = Zahltext(SprungVorgabe);
  EndwertSetzen();
  Meldung(kSprungAbgelehnt, MessageIcon::Warning, kTitel);
  return false;
}

// Snaps the start to the step grid. Up to 2000 the grid is offset by the default start: D 4.65, W
// 4.50, S 100 gives Int(21.19) = 21, so 21 × 4.50 + 4.65 = 99.15. For 2001 to 2003 with official
// steps, W 3 and S 100 give 99.01. Otherwise W 3 and S 100 give 99.
void TabSchau::StartwertAusrichten() {
  if (!SprungGueltig()) return;
  double S = Zahl(StartWert);
  const double W = Zahl(Sprung);
  const double D = StartVorgabe;
  if (jahrescode_ <= 100)
    S = W * Int((S - D) / W) + D;
  else if (jahrescode_ <= 103 && AmtlichAn)
    S = W * Int(S / W) + 0.01;
  else
    S = W * Int(S / W);
  StartWert = vb::Format(S, "0.00");
  // Compares the formatted text read back, so a value aligned below the period default is lifted
  // to the default.
  if (Zahl(StartWert) < D) StartWert = Zahltext(D);
  EndwertSetzen();
}

void TabSchau::EndwertSetzen() {
  // ZeilenZahl counts the header row, so there are ZeilenZahl − 1 wage rows and the last is start
  // plus ZeilenZahl − 2 steps; with 51 rows, start 99 and step 3 that is 99 + 3 × 49 = 246.
  EndWert = vb::Format(Zahl(StartWert) + Zahl(Sprung) * (ZeilenZahl - 2), "0.00");
}

void TabSchau::Rechnen() {
  // A refused step is replaced by the default step, and the table is computed with that.
  SprungGueltig();
  TabellenWahl w;
  w.TabellenArt = TabellenArt;
  w.GewaehlteKlasse = GewaehlteKlasse;
  w.TabellenAnzeige = TabellenAnzeige;
  w.BesondereTabelleAn = BesondereTabelleAn;
  w.StartWert = Zahl(StartWert);
  w.Sprung = Zahl(Sprung);
  w.Periodenfaktor = Periodenfaktor;
  w.Periodenzuschlag = Periodenzuschlag;
  w.MitCent = MitCent;
  w.ZeilenZahl = ZeilenZahl;
  // Uses the PVKinderlos value saved at load time, not the engine's current one.
  w.PVKinderlosGeladen = gemerkt_.PVKinderlos;
  w.pausch = Pausch;
  Tabellenergebnis e;
  // On any thrown error the grid stays as it was and only the message appears.
  try {
    e = TabelleBerechnen(lohn_.zustand(), w);
  } catch (const std::exception& fehler) {
    Meldung(fehler.what(), MessageIcon::Warning, kTitel);
    return;
  }
  // Result row i goes to grid row i + 1 because row 0 holds the headers; both loops stop at the
  // shorter size.
  for (std::size_t i = 0; i < e.zeilen.size() && i + 1 < Raster.size(); ++i) {
    auto& zeile = Raster[i + 1];
    for (std::size_t c = 0; c < zeile.size() && c < e.zeilen[i].size(); ++c) zeile[c] = e.zeilen[i][c];
  }
  // Only a non-negative class is written back; class tables report 0 here, and Schliessen later
  // restores the saved class.
  if (e.AktSteuerklasseDanach >= 0) lohn_.fall().AktSteuerklasse = e.AktSteuerklasseDanach;
}

void TabSchau::Berechne() { Rechnen(); }

void TabSchau::ZeitraumWaehlen(int periode) {
  // An invalid period throws here, before any field has been changed.
  const Periodenvorgabe p = PeriodeDerTabelle(periode, jahrescode_);
  Periode = periode;
  Fenstertitel = std::string(p.name) + "-Lohnsteuertabelle " + JahrText();
  Periodenfaktor = p.Periodenfaktor;
  MitCent = p.MitCent;
  StartVorgabe = p.StartVorgabe;
  SprungVorgabe = p.SprungVorgabe;
  Periodenzuschlag = p.Periodenzuschlag;
  // A period change always resets start and step to that period's defaults, dropping the user's
  // values.
  StartWert = Zahltext(StartVorgabe);
  Sprung = Zahltext(SprungVorgabe);
  EndwertSetzen();
  Rechnen();
}

void TabSchau::ArtWaehlen(int art) {
  // Refused before any state changes, so a bad value leaves the table as it was.
  if (art != kKlassentabelle && art != kKindertabelle) throw std::out_of_range("Tabellenart 0 oder 1");
  TabellenArt = art;
  if (art == kKlassentabelle) {
    Tabtitel = kWahl0;
    KlassenwahlSichtbar = false;
    SpaltenSetzen(5);
    KlassenKoepfeSetzen();
    ZeigSoli0Beschriftung = "Steuer";
  } else {
    KlassenwahlSichtbar = true;
    // The child-allowance table has six child-count columns plus the wage column.
    SpaltenSetzen(6);
    KinderKoepfeSetzen();
    KlassenEckeSetzen();
    if (jahrescode_ >= 96) ZeigSoli0Beschriftung = "BemSt.";
    Tabtitel = Wahl1Beschriftung + " " + std::to_string(GewaehlteKlasse);
  }
  Raster[0][0] = AmtlichAn ? "bis" : "bei";
  Rechnen();
}

void TabSchau::KlasseWaehlen(int index) {
  // Option index 0 to 3 maps to classes 1 to 4.
  if (index < 0 || index > 3) throw std::out_of_range("Klasse der Kindertabelle 0 bis 3");
  GewaehlteKlasse = index + 1;
  KlassenEckeSetzen();
  Tabtitel = Wahl1Beschriftung + " " + std::to_string(GewaehlteKlasse);
  Rechnen();
}

void TabSchau::AnzeigeWaehlen(int anzeige) {
  // The range check also guards the kZeigSoliTag lookup in UntertitelSetzen, which uses this value
  // as an index.
  if (anzeige < 0 || anzeige > 3) throw std::out_of_range("Anzeige 0 bis 3");
  TabellenAnzeige = anzeige;
  UntertitelSetzen();
  Rechnen();
}

void TabSchau::BesondereTabelle(bool an) {
  engine::LohnFall& f = lohn_.fall();
  // The special table computes as privately insured with no contribution and no care refund;
  // switching it off restores the three saved values.
  if (an) {
    BesondereTabelleAn = 1;
    f.PrivatVersichert = 1;
    f.PKVGesamtBeitrag = 0;
    f.ErstattungPflege = 0;
  } else {
    BesondereTabelleAn = 0;
    f.PrivatVersichert = gemerkt_.PrivatVersichert;
    f.PKVGesamtBeitrag = gemerkt_.PKVGesamtBeitrag;
    f.ErstattungPflege = gemerkt_.ErstattungPflege;
  }
  UntertitelSetzen();
  Rechnen();
}

void TabSchau::Amtlich(bool an) {
  AmtlichAn = an;
  // Official steps reset the step to the period default, realign the start and lock the step box.
  if (an) {
    if (TabellenArt == kKlassentabelle) Raster[0][0] = "bis";
    Sprung = Zahltext(SprungVorgabe);
    StartwertAusrichten();
    EndwertSetzen();
    SprungAktiv = false;
  } else {
    if (TabellenArt == kKlassentabelle) Raster[0][0] = "bei";
    SprungAktiv = true;
  }
  Rechnen();
}

// Cuts characters from the end until the rest parses as a German number; if no prefix parses, the
// box gets "0".
std::string TabSchau::Reparieren(const std::string& text) {
  if (text.empty() || text == "." || text == ",") return "0";
  std::string t = text;
  while (!t.empty() && !vb::ParseGerman(t)) t.pop_back();
  return t.empty() ? "0" : t;
}

void TabSchau::StartWertAendern(const std::string& text) {
  StartWert = Reparieren(text);
  EndwertSetzen();
}

void TabSchau::SprungAendern(const std::string& text) {
  Sprung = Reparieren(text);
  EndwertSetzen();
}

namespace {
// Lets through digits, both decimal marks, Backspace (8) and Enter (13); any other key returns
// false to the view.
bool Durchlassen(int taste) {
  return (taste >= '0' && taste <= '9') || taste == kTasteRueck || taste == ',' || taste == '.' ||
         taste == kTasteEnter;
}
}  // namespace

bool TabSchau::StartWertTaste(int taste) {
  if (!Durchlassen(taste)) return false;
  if (taste == kTasteEnter) {
    // Enter in the start box aligns from 2001 on, or earlier with official steps, then computes.
    if (jahrescode_ >= 101 || AmtlichAn) StartwertAusrichten();
    Rechnen();
  }
  return true;
}

bool TabSchau::SprungTaste(int taste) {
  if (!Durchlassen(taste)) return false;
  if (taste == kTasteEnter) {
    // Enter in the step box aligns the start only with official steps.
    if (AmtlichAn) StartwertAusrichten();
    Rechnen();
  }
  return true;
}

void TabSchau::StartWertVerlassen() {
  if (AmtlichAn) StartwertAusrichten();
}

void TabSchau::Vor() {
  // The old end value becomes the new start, so the last row is repeated as the first.
  StartWertAendern(EndWert);
  Rechnen();
}

void TabSchau::Zurueck() {
  // Goes back ZeilenZahl − 2 steps: start 246 with step 3 and 51 rows gives 246 − 147 = 99.
  const double S = Zahl(StartWert) - Zahl(Sprung) * (ZeilenZahl - 2);
  std::string start = vb::Format(S, "0.00");
  // Going back below 1 cent starts at the period default with official steps, otherwise at "0".
  if (!(Zahl(start) > 0)) start = AmtlichAn ? Zahltext(StartVorgabe) : "0";
  StartWertAendern(start);
  EndwertSetzen();
  Rechnen();
}

void TabSchau::UntertitelSetzen() {
  TabellenName = BesondereTabelleAn == 1 ? kBesTab : "allgemeine Tabelle";
  const std::string tag = kZeigSoliTag[static_cast<std::size_t>(TabellenAnzeige)];
  // Drops the first seven characters, the "DBTTip:" prefix, of the tag; the empty tag for tax
  // keeps only the table name, e.g. anzeige 1 gives "Solidaritätszuschlag für allgemeine Tabelle".
  TabTitel2 = (tag.size() > 7 ? tag.substr(7) : std::string()) + TabellenName;
}

void TabSchau::Tipp2010Zeigen() {
  Meldung(std::string("Ab 2010 hängt die Lohnsteuer auch von den Abgaben für die Kranken- und Pflegeversicherung sowie der ") +
              "Beitragsbemessungsgrenze der Rentenversicherung (Ost- oder West) ab. " +
              "Das Programm verwendet die aktuellen Einstellungen für das Bundesland sowie ggf. den Zuschlag " +
              " in der Pflegeversicherung. Bei der besonderen Lohnsteuer wird die Lohnsteuer für einen nicht " +
              "SV-pflichtigen Arbeitnehmer dargestellt, der privat kranken- und pflegeversichert ist " +
              "sowie dem AG keine Versicherungsbeiträge mitgeteilt hat!",
          MessageIcon::Information, "Wichtiger Hinweis zur Lohnsteuertabelle");
}

void TabSchau::Drucken() {
  // Without a dialog service the question cannot be asked, so nothing is printed.
  if (!dienste_.dialoge) return;
  const MessageAnswer antwort = dienste_.dialoge->message({"Möchten Sie die Tabelle wirklich drucken?", "Drucken?",
                                                           MessageIcon::Question, MessageButtons::OkCancel,
                                                           MessageAnswer::Ok});
  if (antwort != MessageAnswer::Ok) return;
  if (!dienste_.drucker) {
    DruckerProblemMelden(*dienste_.dialoge, 0, "Kein Drucker eingerichtet.");
    return;
  }
  // The sheet's lines include the header, the wage rows and the footer lines from Tabellenzeilen.
  TabellenDruckblatt blatt{Fenstertitel, Tabtitel, TabTitel2, Tabellenzeilen(Raster, dienste_.fusszeile)};
  const DruckAusgang ausgang = dienste_.drucker->drucken(blatt);
  // A file-writing error is reported on its own and takes precedence over the printer error.
  if (!ausgang.dateifehler.empty()) {
    dienste_.dialoge->warn(ausgang.dateifehler, "Drucken");
  } else if (!ausgang.gedruckt) {
    DruckerProblemMelden(*dienste_.dialoge, ausgang.fehlernummer, ausgang.fehler);
  }
}

void TabSchau::Kopieren(Markierung markierung) {
  if (!dienste_.zwischenablage) return;
  // The clipboard is emptied first, then filled with the marked area as text.
  dienste_.zwischenablage->clear();
  dienste_.zwischenablage->setText(TabellenKopie(Fenstertitel, Tabtitel, TabTitel2, Raster, markierung));
}

std::string TabSchau::Hinweis(TabSchauElement element) const {
  switch (element) {
    case TabSchauElement::Fenster:
    case TabSchauElement::Darstellung:
      return {};
    case TabSchauElement::Wertebereich:
      return "Sie können die Art der Tabelle wählen, ihren Anfangswert und ihre Stufung";
    case TabSchauElement::Ueberschrift:
      return "Als erste Zeile der Tabelle erscheint als Titel immer 'Lohnsteuertabelle'.";
    case TabSchauElement::Gitter:
      return "Diese Tabelle können Sie mit 51 Zeilen pro Seite drucken!";
    case TabSchauElement::StartWert:
      return "Mit der [enter]-Taste startet die Berechnung";
    case TabSchauElement::Vor:
      return "In der Tabelle um 50 Zeilen weiter (letzte Zeile wird erste).";
    case TabSchauElement::Zurueck:
      return "In der Tabelle um 50 Zeilen zurück";
    case TabSchauElement::Ablage:
      return "Kopiert markierten Bereich in die Zwischenablage, vorher aufs linke obere Feld geklickt, die ganze "
             "Tabelle!";
    case TabSchauElement::Amtlich:
      return "Tabelle mit der amtlichen Stufung der maximalen Werte des Bruttolohns für die angegebene Lohnsteuer.";
    case TabSchauElement::Tipp2010:
      return "Wichtiger Hinweis zur Berechnung der Tabelle für das Steuerjahr " + JahrText() + "!";
    case TabSchauElement::ZeigSoli0:
      // Before 1996 the first column option has no hint.
      return jahrescode_ < 96 ? std::string()
                              : "Nicht die Lohnsteuer, sondern Berechnungsgrundlage für Solibeitrag und Kirchensteuer!";
    case TabSchauElement::ZeigSoli1:
      return "Angezeigt wird Solidaritätszuschleg";
    case TabSchauElement::ZeigSoli2:
    case TabSchauElement::ZeigSoli3:
      return "Angezeigt wird Kirchensteuer zu 8% bzw. 9%";
  }
  return {};
}

}  // namespace mv::calc
