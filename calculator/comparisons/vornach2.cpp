/*
 * Runs the before/after comparison window as a model: Laden fills the before column, the labels
 * and the route list from the captured run, and Oeffnen then sets the starting route and
 * commitment. After that, the click handlers refill the after column from the column set in the
 * environment. The employee view copies captured texts into the panels. The employer view
 * overwrites them with personnel costs summed from the stored employer shares, and it restores the
 * saved VWL texts when switching back. The panel captions are the shared state: Werte reads
 * amounts back from them, so a caption that is no money text makes building the table throw.
 */
#include "calculator/comparisons/vornach2.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/number_text.h"
#include "rules/geldtext.h"
#include "rules/helfer.h"

namespace mv::rechner {

namespace {

// The list position is the route number kept in Wahl, so the order must match the columns in
// Vergleichsspalten. Laden adds the sixth entry only when Jahrescode is above 104.
const char* const kRouten[] = {"DV §40b", "Unterstützungskasse", "Pensionskasse", "Pensionsfonds",
                               "Lebensarbeitszeitkonto", "DV §3 Nr. 63"};

constexpr const char* kTAB = "\t";
constexpr const char* kCRLF = "\r\n";

}  // namespace

Vornach2::Vornach2(Vornachdaten daten, Vornach2Umgebung umgebung) : daten_(std::move(daten)), u_(std::move(umgebung)) {
  KopfText.setText("Aufwandsbetrachtung zur Entgeltumwandlung");
  MerkNamVergl.setCaption("Überschrift und Name merken");
  Label3.setCaption("Zusage");
  Zusag[0].setCaption("<");
  Zusag[1].setCaption("=> 2005");
  Label1.setCaption("Entgeltumwandlung in");
  Label7.setCaption("A r b e i t n e h m e r s i c h t");
  Label7.setForeColour(kDunkelblau);
  Label7.setBackColour(kHellcyan);
  StKlasse.setCaption("Steuerklasse: ");
  GKVsatz.setCaption("GKV-Satz: ");
  Kirchsatz.setCaption("Kirchensteuersatz: ");
  Bundland.setCaption("Bundesland");
  Bezeichnung16.setCaption("Nettoauszahlung");
  Eff.setCaption("Ersparnis");
  GKVText.setCaption("GKV-Beitragssatz");
  GKVvor.setCaption("GKV-vorher");
  GKVnach.setCaption("GKV-nachher");
  // The GKV labels stay hidden unless Laden finds GKVSichtbar set.
  for (Label* l : {&GKVText, &GKVvor, &GKVnach}) l->setVisible(false);
  AGANschalt.setCaption("&A r b e i t g e b e r s i c h t");
  Befehl1[0].setCaption("&Schließen");
  Befehl1[1].setCaption("&Tabellentext kopieren");
  Befehl1[2].setCaption("&Drucken");
  Befehl1[3].setCaption("&Fensterbild kopieren");

  // Every control reports its changes to the one notifier, so a view subscribed through
  // aenderungen() refreshes on any of them.
  for (Control* c : std::initializer_list<Control*>{
           &KopfText, &NamePers, &MerkNamVergl, &BruttoEinkommen, &AGVWLZu, &AGZUBAV, &Label1, &Label3, &Label6,
           &Label7, &Label8, &StKlasse, &GKVsatz, &Kirchsatz, &Bundland, &Umw, &Netauf, &Eff, &Bezeichnung16,
           &GKVText, &GKVvor, &GKVnach, &Combo1, &AGANschalt})
    c->alsoNotify(&melder_);
  for (auto* feld : {&Steuern, &SoliBei, &KirchSteuer, &PauschAnz, &KrankBei, &RentBei, &ArbeitslosBei, &PflegeBei,
                     &VWL, &NettoE, &SonstigZuegli, &Effektiv, &NettoMehr})
    for (Label& l : *feld) l.alsoNotify(&melder_);
  for (CommandButton& k : Befehl1) k.alsoNotify(&melder_);
  Zusag.alsoNotify(&melder_);

  Combo1.onClick = [this] { Combo1_Click(); };
  Zusag.onClick = [this](int index) { Zusag_Click(index); };
  AGANschalt.onClick = [this] { AGANschalt_Click(); };
  // Each button's lambda captures its own index, so one handler serves all four buttons.
  for (int i = 0; i < 4; ++i) Befehl1[static_cast<std::size_t>(i)].onClick = [this, i] { Befehl1_Click(i); };
  // The checkbox writes through to the income profile only when the environment supplied that
  // pointer.
  MerkNamVergl.onClick = [this] {
    if (u_.VergleichMerken != nullptr) *u_.VergleichMerken = MerkNamVergl.value();
  };
}

// Both overloads format with the case's year code and currency-symbol setting, so every amount the
// window writes looks the same.
std::string Vornach2::Geld(Currency betrag) const {
  return rules::BetragMitWaehrung(betrag, {daten_.fall.Jahrescode, daten_.fall.EURStattZeichen});
}
std::string Vornach2::Geld(double betrag) const {
  return rules::BetragMitWaehrung(betrag, {daten_.fall.Jahrescode, daten_.fall.EURStattZeichen});
}

// Reads an amount back from a panel caption. The exception carries the caption, and Befehl1_Click
// shows that message when the table text fails.
Currency Vornach2::Zahl(const Label& panel) const {
  const auto wert = rules::GeldtextWert(panel.caption());
  if (!wert) throw std::runtime_error("kein Geldbetrag: \"" + panel.caption() + "\"");
  return *wert;
}

// Routes 2, 3 and 5 with ZusageNeu 0 take column 7 instead of their own. For example, Wahl 3 with
// ZusageNeu 0 gives 7, and Wahl 3 with ZusageNeu 1 gives 3.
int Vornach2::Quellspalte() const {
  if ((Wahl == 2 || Wahl == 3 || Wahl == 5) && ZusageNeu == 0) return 7;
  return Wahl;
}

void Vornach2::Laden() {
  const engine::LohnFall& f = daten_.fall;
  const int jahr = f.Jahrescode + 1900;
  // When this holds, the two column headings show the year and the next year. For example,
  // Jahrescode 120 gives 2020 and 2021.
  const bool folgejahr = daten_.schalter.FolgejahrAbfrage == -1 && f.Jahrescode < 121;
  Label6.setCaption(folgejahr ? std::to_string(jahr) : "");
  Label8.setCaption(folgejahr ? std::to_string(jahr + 1) : "");
  Label6.setVisible(folgejahr);
  Label8.setVisible(folgejahr);
  // Hiding the employer-view button also shrinks the window height by 345 twips.
  if (daten_.schalter.AGEffektAus == 1) {
    AGANschalt.setVisible(false);
    hoeheTwips -= 345;
  }
  KopfText.setText(daten_.VWLBeibehalten == 0 && f.VWLGesamt != 0
                       ? "Aufwendungen zur Entgeltumwandlung bei VWL-Auflösung"
                       : "Aufwendungen zur Entgeltumwandlung");
  std::vector<std::string> routen(kRouten, kRouten + 5);
  if (f.Jahrescode > 104) routen.emplace_back(kRouten[5]);
  Combo1.setItems(routen);
  // A hand-edited value that is no route opens the window on route 0.
  const std::string text = u_.wahl.substr(0, 3);
  int wahl = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wahl);
  // Only the first three characters count, and all of them must be digits forming 0 to 5. "3"
  // gives 3, "42" gives 0 (out of range), "2x" gives 0 (from_chars stops early) and "0004" is cut
  // to "000", giving 0.
  Wahl = (fehler == std::errc() && ende == text.data() + text.size() && wahl >= 0 && wahl <= 5) ? wahl : 0;

  Bundland.setCaption(daten_.Bundland);
  StKlasse.setCaption(daten_.StKlasse);
  GKVsatz.setCaption(daten_.GKVsatz);
  Kirchsatz.setCaption(daten_.Kirchsatz);
  if (daten_.GKVSichtbar) {
    for (Label* l : {&GKVText, &GKVvor, &GKVnach}) l->setVisible(true);
    GKVvor.setCaption(daten_.GKVvor);
    GKVnach.setCaption(daten_.GKVnach);
  }
  Titel = std::string(daten_.VWLBeibehalten != 0 ? "Vorher-Nachher-Vergleich" : "Vorher-Nachher-Vergleich mit VWL-Auflösung") +
          " - " + std::to_string(jahr);

  // The before column and the amounts the run captured.
  const VergleichVorherSatz& v = daten_.vorher;
  Steuern[0].setCaption(v.Steuern);
  SoliBei[0].setCaption(v.SoliBei);
  KirchSteuer[0].setCaption(v.KirchSteuer);
  PauschAnz[0].setCaption(v.PauschAnz);
  KrankBei[0].setCaption(v.KrankBei);
  RentBei[0].setCaption(v.RentBei);
  ArbeitslosBei[0].setCaption(v.ArbeitslosBei);
  PflegeBei[0].setCaption(v.PflegeBei);
  NettoE[0].setCaption(v.NettoE);
  BruttoEinkommen.setCaption(daten_.BruttoEinkommen);
  SonstigZuegli[1].setCaption(daten_.SonstigZuegli1);
  AGVWLZu.setCaption(daten_.AGVWLZu);
  AGZUBAV.setCaption(daten_.AGZUBAV);
  VWL[0].setCaption(daten_.VWL0);
  VWL[1].setCaption(daten_.VWL1);

  // The panels take the calculator's colour scheme (a scheme not yet drawn,
  // all one colour, leaves the design colours).
  const auto farbe = [&](int i) { return Colour::fromOle(static_cast<std::uint32_t>(daten_.Farbtabelle[static_cast<std::size_t>(i)])); };
  // When entry 0 differs from entry 1, each listed panel takes entry 0 as its background and the
  // given entry as its text colour.
  if (daten_.Farbtabelle[0] != daten_.Farbtabelle[1]) {
    const auto faerben = [&](Label& l, int text) {
      l.setBackColour(farbe(0));
      l.setForeColour(farbe(text));
    };
    faerben(BruttoEinkommen, 2);
    faerben(SonstigZuegli[1], 3);
    faerben(AGVWLZu, 1);
    faerben(AGZUBAV, 1);
    for (auto* feld : {&Steuern, &SoliBei, &KirchSteuer, &PauschAnz, &KrankBei, &RentBei, &ArbeitslosBei, &PflegeBei,
                       &VWL, &NettoE})
      for (Label& l : *feld) faerben(l, 1);
  }
}

// Only warns; the callers switch the route to 1 themselves. Nothing is shown unless the tax class
// is 6 and the route is other than 1 or 4.
void Vornach2::Klasse6Regel(int index) {
  if (daten_.fall.AktSteuerklasse != 6 || index == 1 || index == 4) return;
  u_.dialoge.message({"Bei Steuerklasse 6 keine BAV über Direktversicherung, Pensionskasse oder\rPensionsfonds möglich "
                      "(kein erstes Dienstverhältnis)!",
                      "Berechnung nicht zulässig!", MessageIcon::Critical, MessageButtons::Ok, MessageAnswer::Ok});
  u_.dialoge.message(
      {"Es wird auf U-Kasse geschaltet!", "Korrektur!", MessageIcon::Critical, MessageButtons::Ok, MessageAnswer::Ok});
}

// Must run after Laden, which fills the route list and parses Wahl.
void Vornach2::Oeffnen() {
  const engine::LohnFall& f = daten_.fall;
  // Tax class 6 allows only routes 1 and 4, so any other stored route becomes route 1.
  if (f.AktSteuerklasse == 6 && Wahl != 1 && Wahl != 4) {
    Klasse6Regel(Wahl);
    Wahl = 1;
  }
  // Route 5 exists in the list only from year code 105, so an older case falls back to route 0.
  if (f.Jahrescode < 105 && Wahl > 4) Wahl = 0;
  // Selecting from code runs Combo1_Click, which sets the captions and the after column for Wahl.
  Combo1.setListIndex(Wahl);
  // This selection runs Zusag_Click(1), which refills the after column. ZusageNeu is then set
  // again so it is 1 either way.
  Zusag.select(1);
  ZusageNeu = 1;
  label_anzeigen(Wahl);
  NachherFuellen(Wahl);
  if (u_.VergleichMerken != nullptr && *u_.VergleichMerken == 1) {
    if (u_.VergleichUeberschrift->empty()) *u_.VergleichUeberschrift = "Aufwandsbetrachtung zur Entgeltumwandlung";
    KopfText.setText(*u_.VergleichUeberschrift);
    NamePers.setText(*u_.VergleichName);
    MerkNamVergl.setValue(1);
  }
  // A pure year-change comparison (no invested amount, next-year mode, year code below 119) hides
  // the route and invested-amount controls and retitles the window.
  const bool wechsel = daten_.VergleichAnlagebetrag == 0 && daten_.schalter.FolgejahrAbfrage == -1 && f.Jahrescode < 119;
  for (Control* c : std::initializer_list<Control*>{&Netauf, &Label1, &SonstigZuegli[1], &Combo1, &Umw})
    c->setVisible(!wechsel);
  if (wechsel) {
    const int jahr = f.Jahrescode + 1900;
    KopfText.setText("Jahreswechseleffekt " + std::to_string(jahr) + " auf " + std::to_string(jahr + 1));
  }
  // Saved here because the employer view overwrites both VWL captions, and switching back restores
  // them from these copies.
  VWLTextVorher = VWL[0].caption();
  VWLTextNachher = VWL[1].caption();
}

// The commitment choice is offered only for routes 2, 3 and 5 from year code 105, and only when
// the invested amount exceeds 4 % of BBGRenteWest. For example, with BBGRenteWest 6000, an amount
// of 300 shows it and 200 does not. The caption is read with Zahl and throws if it is no money
// text.
void Vornach2::label_anzeigen(int route) {
  const engine::LohnFall& f = daten_.fall;
  const double x = Zahl(SonstigZuegli[1]).toDouble();
  const double cap = 0.04 * static_cast<double>(daten_.BBGRenteWest);
  const bool zeigen = (route == 2 || route == 3 || route == 5) && f.Jahrescode > 104 && x > cap;
  Zusag.select(ZusageNeu);
  Label3.setVisible(zeigen);
  Zusag[0].setVisible(zeigen);
  Zusag[1].setVisible(zeigen);
}

// spalte indexes every array in u_.spalten, so the caller must pass a valid column; the callers
// guard against -1.
void Vornach2::NachherFuellen(int spalte) {
  const auto c = static_cast<std::size_t>(spalte);
  const Vergleichsspalten& s = u_.spalten;
  Steuern[1].setCaption(s.Steuern[c]);
  SoliBei[1].setCaption(s.SoliBei[c]);
  KirchSteuer[1].setCaption(s.KirchSteuer[c]);
  PauschAnz[1].setCaption(s.PauschAnz[c]);
  KrankBei[1].setCaption(s.KrankBei[c]);
  RentBei[1].setCaption(s.RentBei[c]);
  ArbeitslosBei[1].setCaption(s.ArbeitslosBei[c]);
  PflegeBei[1].setCaption(s.PflegeBei[c]);
  Effektiv[1].setCaption(s.Effektiv[c]);
  NettoE[1].setCaption(s.NettoE[c]);
  NettoMehr[1].setCaption(s.NettoMehr[c]);
}

void Vornach2::Combo1_Click() {
  const int index = Combo1.listIndex();
  // A list index of -1 (no entry selected) skips the tax-class check and the column fill below.
  if (daten_.fall.AktSteuerklasse == 6 && index != 1 && index != 4 && index >= 0) {
    Klasse6Regel(index);
    Combo1.setListIndex(1);
    // setListIndex(1) runs this handler again with index 1, so nothing more may happen in this
    // call.
    return;  // the route change for route 1 has run
  }
  const std::string name = index >= 0 ? Combo1.item(index) : std::string();
  Umw.setCaption("Anlagebetrag in " + name);
  Netauf.setCaption("Nettoaufwand für " + name);
  Wahl = index;
  // Route 5 permits only commitment option 1. An earlier option 0 is switched over, and that
  // selection runs Zusag_Click.
  if (Wahl == 5) {
    if (ZusageNeu == 0) Zusag.select(1);
    Zusag[0].setEnabled(false);
  } else {
    Zusag[0].setEnabled(true);
  }
  if (Wahl >= 0) NachherFuellen(Quellspalte());
  label_anzeigen(Wahl);
}

// index is the chosen option, 0 or 1, and becomes the state that Quellspalte reads.
void Vornach2::Zusag_Click(int index) {
  ZusageNeu = index;
  // With no route chosen, a message is shown and route 2 is used, so the columns below get a valid
  // index.
  if (Wahl < 0) {
    u_.dialoge.message({"SuperGAU", "", MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
    Wahl = 2;
  }
  // In the employer view the panels show personnel costs, so they are recomputed rather than
  // refilled from the employee columns.
  if (AGANschaltTag != "1")
    NachherFuellen(Quellspalte());
  else
    ArbeitgeberZusage();
}

// The commitment change in the employer view recomputes both personnel costs
// without the employer's flat taxes, as the program always has.
void Vornach2::ArbeitgeberZusage() {
  const Vergleichsspalten& s = u_.spalten;
  const auto w = static_cast<std::size_t>(Wahl);
  const engine::LohnFall& f = daten_.fall;
  for (Label* l : {&Steuern[1], &SoliBei[1], &KirchSteuer[1], &PauschAnz[1]}) l->setCaption(Geld(Currency()));
  KrankBei[1].setCaption(Geld(s.AGAnteilKV[w]));
  PflegeBei[1].setCaption(Geld(s.AGAnteilPV[w]));
  // Example: gross 3000, a VWL product of 40, a BAV subsidy of 20 and employer shares of 600 give
  // 3660. With before-shares of 590 the before total is 3630, and the change is 30.
  const Currency b = Zahl(BruttoEinkommen);
  // The float product of VWLEnthaltenWahl and VWLArbeitgeberAnteil is the employer VWL counted
  // into personnel costs; it is 0 when VWLEnthaltenWahl is 0.
  const Currency vwl = vb::CCur(static_cast<double>(static_cast<float>(f.VWLEnthaltenWahl) * f.VWLArbeitgeberAnteil));
  const Currency n = b + vwl + vb::CCur(static_cast<double>(daten_.BAVZuschussAG)) + s.AGAnteilKV[w] + s.AGAnteilRV[w] +
                     s.AGAnteilAV[w] + s.AGAnteilPV[w];
  const VergleichVorherSatz& v = daten_.vorher;
  const Currency vor = b + vwl + v.AGAnteilKV + v.AGAnteilRV + v.AGAnteilAV + v.AGAnteilPV;
  NettoE[1].setCaption(Geld(n));
  NettoE[0].setCaption(Geld(vor));
  Effektiv[1].setCaption(Geld(n - vor));
}

void Vornach2::AGANschalt_Click() {
  const engine::LohnFall& f = daten_.fall;
  const Vergleichsspalten& s = u_.spalten;
  const VergleichVorherSatz& v = daten_.vorher;
  // AGANschaltTag toggles between "0" and "1", and each branch ends by setting the other value.
  // Any other tag does nothing.
  if (AGANschaltTag == "0") {
    Label7.setCaption("A r b e i t g e b e r s i c h t");
    for (Control* c : std::initializer_list<Control*>{&Label7, &NettoE[0], &NettoE[1]}) {
      c->setForeColour(kHellcyan);
      c->setBackColour(kDunkelblau);
    }
    AGANschalt.setCaption("&A r b e i t n e h m e r s i c h t");
    Bezeichnung16.setCaption("Personalkosten");
    Combo1.setEnabled(false);
    Eff.setVisible(false);
    NettoMehr[1].setVisible(false);
    // The route list is disabled in this view, so Wahl stays at the index read here until
    // switching back. An index of -1 would make w out of range for the arrays.
    Wahl = Combo1.listIndex();
    const auto w = static_cast<std::size_t>(Wahl);
    Netauf.setCaption("Personalkostenänderung " + Combo1.text());
    // This runs Zusag_Click(1) while the tag is still "0", so the employee after column is filled
    // before the employer captions below overwrite it.
    Zusag.select(1);
    ZusageNeu = 1;
    label_anzeigen(Wahl);
    for (Label* l : {&Steuern[1], &SoliBei[1], &KirchSteuer[1]}) l->setCaption(Geld(Currency()));
    const Currency b = Zahl(BruttoEinkommen);
    const Currency x = Zahl(SonstigZuegli[1]);
    const Currency cap = vb::CCur(0.04 * static_cast<double>(daten_.BBGRenteWest));
    // The invested amount counts against the gross only up to the cap. For example, gross 600,
    // amount 300 and cap 240 give 360, which with GeringGrenze 450 counts as a minijob after the
    // change.
    const Currency a = b - (x > cap ? cap : x);
    const bool minijobNachher = a <= vb::CCur(static_cast<double>(daten_.GeringGrenze)) && f.MinijobAbgabenart != 3 &&
                                f.MinijobSchalter[1] != 0;
    PauschAnz[1].setCaption(minijobNachher ? Geld(s.AGPauschalsteuer[w]) : Geld(Currency()));
    VWL[1].setCaption(Geld(Currency()));
    KrankBei[1].setCaption(Geld(s.AGAnteilKV[w]));
    RentBei[1].setCaption(Geld(s.AGAnteilRV[w]));
    ArbeitslosBei[1].setCaption(Geld(s.AGAnteilAV[w]));
    PflegeBei[1].setCaption(Geld(s.AGAnteilPV[w]));
    const Currency vwl = vb::CCur(static_cast<double>(static_cast<float>(f.VWLEnthaltenWahl) * f.VWLArbeitgeberAnteil));
    // Unlike ArbeitgeberZusage, this sum includes the employer flat tax on both sides of the
    // difference.
    const Currency n = b + vwl + vb::CCur(static_cast<double>(daten_.BAVZuschussAG)) + s.AGAnteilKV[w] +
                       s.AGAnteilRV[w] + s.AGAnteilAV[w] + s.AGAnteilPV[w] + s.AGPauschalsteuer[w];
    NettoE[1].setCaption(Geld(n));
    const Currency vor =
        b + vwl + v.AGAnteilKV + v.AGAnteilRV + v.AGAnteilAV + v.AGAnteilPV + v.AGPauschalsteuer;
    NettoE[0].setCaption(Geld(vor));
    Effektiv[1].setCaption(Geld(n - vor));
    for (Label* l : {&Steuern[0], &SoliBei[0], &KirchSteuer[0]}) l->setCaption(Geld(Currency()));
    const bool minijobVorher =
        f.MinijobSchalter[1] != 0 && b <= vb::CCur(static_cast<double>(daten_.GeringGrenze));
    // For a non-minijob case the before cell keeps the employee text the run captured.
    PauschAnz[0].setCaption(minijobVorher ? Geld(v.AGPauschalsteuer) : v.PauschAnz);
    VWL[0].setCaption(Geld(Currency()));
    KrankBei[0].setCaption(Geld(v.AGAnteilKV));
    RentBei[0].setCaption(Geld(v.AGAnteilRV));
    ArbeitslosBei[0].setCaption(Geld(v.AGAnteilAV));
    PflegeBei[0].setCaption(Geld(v.AGAnteilPV));
    AGANschaltTag = "1";
  } else if (AGANschaltTag == "1") {
    Label7.setCaption("A r b e i t n e h m e r s i c h t");
    for (Control* c : std::initializer_list<Control*>{&Label7, &NettoE[0], &NettoE[1]}) {
      c->setForeColour(kDunkelblau);
      c->setBackColour(kHellcyan);
    }
    AGANschalt.setCaption("&A r b e i t g e b e r s i c h t");
    Bezeichnung16.setCaption("Nettoentgelt");
    AGANschaltTag = "0";
    Combo1.setEnabled(true);
    Eff.setVisible(true);
    NettoMehr[1].setVisible(true);
    Umw.setCaption("Anlagebetrag in " + Combo1.text());
    Netauf.setCaption("Nettoaufwand für " + Combo1.text());
    // The list keeps its index while disabled, so Wahl returns to the route shown before the
    // switch.
    Wahl = Combo1.listIndex();
    if (Wahl == 5) {
      if (ZusageNeu == 0) Zusag.select(1);
      Zusag[0].setEnabled(false);
    } else {
      Zusag[0].setEnabled(true);
    }
    NachherFuellen(Quellspalte());
    Steuern[0].setCaption(v.Steuern);
    SoliBei[0].setCaption(v.SoliBei);
    KirchSteuer[0].setCaption(v.KirchSteuer);
    PauschAnz[0].setCaption(v.PauschAnz);
    KrankBei[0].setCaption(v.KrankBei);
    RentBei[0].setCaption(v.RentBei);
    ArbeitslosBei[0].setCaption(v.ArbeitslosBei);
    PflegeBei[0].setCaption(v.PflegeBei);
    NettoE[0].setCaption(v.NettoE);
    VWL[0].setCaption(VWLTextVorher);
    VWL[1].setCaption(VWLTextNachher);
    label_anzeigen(Wahl);
  }
}

// Index 0 closes, and index 1 copies the table text. Indexes 2 and 3 leave it to the view.
void Vornach2::Befehl1_Click(int index) {
  switch (index) {
    case 0:
      // A close without a route stores route 2, so the saved setting is always a list index.
      if (Wahl < 0) Wahl = 2;
      if (u_.wahlSpeichern) u_.wahlSpeichern(Wahl);
      // The heading and name go back into the profile only while remembering is switched on.
      if (u_.VergleichMerken != nullptr && *u_.VergleichMerken == 1) {
        *u_.VergleichUeberschrift = KopfText.text();
        *u_.VergleichName = NamePers.text();
      }
      geschlossen = true;
      break;
    case 1:
      // The clipboard is set only after TabelleZAVWL succeeds, so a failure leaves it as it was.
      try {
        TabelleZAVWL();
      } catch (const std::exception& fehler) {
        u_.dialoge.message({std::string("Der Tabellentext kann nicht erstellt werden: ") + fehler.what(), "Fehler",
                            MessageIcon::Critical, MessageButtons::Ok, MessageAnswer::Ok});
        return;
      }
      u_.ablage.setText(Tabellentext);
      break;
    default:
      break;  // printing and the window picture belong to the view
  }
}

// Neuland 0 shifts the index by 6. For example, BundeslandIndex 2 becomes name 8, and an index
// outside the name table gives an empty name.
std::string Vornach2::Bundeslandname() {
  const engine::LohnFall& f = daten_.fall;
  const int land = f.Neuland != 0 ? f.BundeslandIndex : f.BundeslandIndex + 6;
  const auto& namen = rules::BundeslandNamen();
  const std::string name =
      land >= 0 && land < rules::kBundeslandNamenAnzahl ? std::string(namen[static_cast<std::size_t>(land)]) : "";
  Bundland.setCaption(name);
  return Bundland.caption();
}

// Reads the amounts back from the captions as currently shown, so the employer view yields
// employer figures. Any non-money caption throws.
Tabellenwerte Vornach2::Werte() const {
  const engine::LohnFall& f = daten_.fall;
  const int j = f.Jahrescode;
  const double va = f.VWLArbeitgeberAnteil;
  const double zuschuss = daten_.BAVZuschussAG;
  Tabellenwerte w;
  // Any tag other than "0" counts as employer view here and in TabelleZAVWL.
  w.arbeitgeber = AGANschaltTag != "0";
  w.r = Combo1.listIndex();
  w.b = Zahl(BruttoEinkommen).toDouble();
  w.a = Zahl(SonstigZuegli[1]).toDouble();
  w.e = w.a;
  // For routes 2, 3 and 5, e is the invested amount capped at 4 % of the pension ceiling, plus
  // ZusatzSteuerfreiMonat from year 105. For example, a ceiling of 6000 gives 240; with an
  // addition of 150 the cap is 390, so an amount of 500 yields e = 390.
  if (w.r == 2 || w.r == 3 || w.r == 5) {
    const bool folgejahr = daten_.schalter.FolgejahrAbfrage == -1;
    const int y = folgejahr ? j + 1 : j;
    const double rente = static_cast<double>(folgejahr ? daten_.BBGRenteWestFolgejahr : daten_.BBGRenteWest);
    const double cap = vb::Int(rente * 0.04) + (y > 104 ? static_cast<double>(daten_.ZusatzSteuerfreiMonat) : 0);
    w.e = cap >= w.a ? w.a : cap;
  } else if (w.r == 0) {
    const double grenze = j > 104 ? 146 : 0;  // zero before 2005, as the program always had it
    w.e = w.a <= grenze ? w.a : grenze;
  }
  // Example: e 146, subsidy 20, VWLBeibehalten 0 and VWL share 40 give u = 86. With VWLBeibehalten
  // 1 the VWL term drops, giving 126.
  w.u = w.e - zuschuss - (1 - daten_.VWLBeibehalten) * va;
  const auto summe = [&](int i, std::initializer_list<const std::array<Label, 2>*> felder) {
    Currency s;
    for (const auto* feld : felder) s += Zahl((*feld)[static_cast<std::size_t>(i)]);
    return s;
  };
  w.steuern0 = summe(0, {&Steuern, &SoliBei, &KirchSteuer, &PauschAnz});
  w.steuern1 = summe(1, {&Steuern, &SoliBei, &KirchSteuer, &PauschAnz});
  w.sv0 = summe(0, {&KrankBei, &RentBei, &ArbeitslosBei, &PflegeBei});
  w.sv1 = summe(1, {&KrankBei, &RentBei, &ArbeitslosBei, &PflegeBei});
  // Only a positive cost change gets a "+"; a negative one already carries its sign in the text.
  w.vorzeichen = Zahl(Effektiv[1]) > Currency() ? "+" : "";
  return w;
}

std::array<Vergleichszeile, 21> Vornach2::Vergleichszeilen(const Tabellenwerte& w) const {
  const engine::LohnFall& f = daten_.fall;
  const double va = f.VWLArbeitgeberAnteil;
  const int vwlEnth = f.VWLEnthaltenWahl;
  const double zuschuss = daten_.BAVZuschussAG;
  const bool behalten = daten_.VWLBeibehalten != 0;
  const double steuerfrei = f.SteuerfreiAnteil;
  // When VWL is not included (VWLEnthaltenWahl 0), both gross cells show b minus the VWL share.
  // For example, 3000 and 40 give 2960. The after taxable gross also subtracts e and adds the BAV
  // subsidy.
  return {{
      {"Bruttoentgelt", vwlEnth == 0 ? Geld(w.b - va) : BruttoEinkommen.caption(),
       vwlEnth == 0 ? Geld(w.b - va) : Geld(w.b)},
      {"AG-Zuschüsse VWL+BAV", Geld(va), Geld(va + zuschuss)},
      {"Entgeltumwandlung", "", Geld(w.u)},
      {"Steuerbrutto", Geld(w.b + vwlEnth * va - steuerfrei), Geld(w.b - w.e + vwlEnth * va + zuschuss - steuerfrei)},
      {"Lohnsteuer", Steuern[0].caption(), Steuern[1].caption()},
      {"Solizuschlag", SoliBei[0].caption(), SoliBei[1].caption()},
      {"Kirchensteuer", KirchSteuer[0].caption(), KirchSteuer[1].caption()},
      {"Pauschalsteuer", PauschAnz[0].caption(), PauschAnz[1].caption()},
      {"Summe Steuerabzüge", Geld(w.steuern0), Geld(w.steuern1)},
      {"Krankenversicherung", KrankBei[0].caption(), KrankBei[1].caption()},
      {"Rentenversicherung", RentBei[0].caption(), RentBei[1].caption()},
      {"Arbeitslosenversicherung", ArbeitslosBei[0].caption(), ArbeitslosBei[1].caption()},
      {"Pflegeversicherung", PflegeBei[0].caption(), PflegeBei[1].caption()},
      {"Summe SV-Beiträge", Geld(w.sv0), Geld(w.sv1)},
      {"VWL gesamt", VWL[0].caption(), behalten ? VWL[1].caption() : Geld(0.0)},
      {"VWL AG-Zuschuss", Geld(va), behalten ? Geld(va) : Geld(0.0)},
      {"BAV gesamt", Geld(0.0), SonstigZuegli[1].caption()},
      {behalten ? "BAV AG-Zuschuss" : "BAV AG-Anteil", Geld(0.0), behalten ? Geld(zuschuss) : Geld(zuschuss + va)},
      {w.arbeitgeber ? "Personalkosten" : "Nettoauszahlung", NettoE[0].caption(), NettoE[1].caption()},
      {"Ersparnis an Steuern und SV-Abgaben", "", NettoMehr[1].caption()},
      {w.arbeitgeber ? "Personalkostenänderung durch Versorgung" : "Nettoaufwand für Versorgung", "",
       w.arbeitgeber ? w.vorzeichen + Effektiv[1].caption() : rules::Spalte24(Effektiv[1].caption())},
  }};
}

// Fills Zeilentexte line by line and joins the lines into Tabellentext only at the end. A throw
// from Werte or Zahl leaves Tabellentext unchanged, although some lines and the Bundland caption
// may already have been rewritten.
void Vornach2::TabelleZAVWL() {
  const engine::LohnFall& f = daten_.fall;
  const int j = f.Jahrescode;
  const int jahr = j + 1900;
  const int m = f.RechenMonat;
  const bool arbeitgeber = AGANschaltTag != "0";
  const double va = f.VWLArbeitgeberAnteil;
  std::array<std::string, 37>& z = Zeilentexte;

  z[0] = KopfText.text() + kCRLF + Combo1.text() + " " + std::to_string(m) + "-" + std::to_string(jahr) + kCRLF;
  z[1] = std::string("Persönliche Daten:") + kCRLF;
  z[2] = std::string("Name:") + kTAB + NamePers.text();
  z[3] = std::string("Monatliches Bruttoentgelt:") + kTAB + BruttoEinkommen.caption();
  if (va > 0 && f.VWLEnthaltenWahl == 0) z[3] += " incl. " + Geld(va) + " AG-Zuschuss VWL";
  z[4].clear();
  z[5] = std::string("Steuerklasse:") + kTAB + std::to_string(f.AktSteuerklasse) + " / " +
         vb::SingleText(f.KinderfreibetragZahl);
  std::string gkv;
  // The GKV label depends on the year: the plain label before year code 105 and through month 6 of
  // 105, "+0,9%" through 114, and the contribution rate from the case after that.
  if (j < 105 || (j == 105 && m <= 6))
    gkv = std::string("GKV-Beitragssatz:") + kTAB;
  else if (j <= 114)
    gkv = std::string("GKV-Satz (+0,9%):") + kTAB;
  else
    gkv = "GKV-Satz (+" + vb::SingleText(f.KVZusatzSatz) + "%):" + kTAB;
  z[6] = gkv + vb::Format(static_cast<double>(f.KVSatz), "0.0") + "%";
  z[7] = std::string("Kirchensteuersatz:") + kTAB + vb::Format(static_cast<double>(f.KirchensteuerHebesatz), "0") + "%";
  z[8] = std::string("Bundesland:") + kTAB + Bundeslandname();
  z[9] = std::string("Anlagebetrag:") + kTAB + SonstigZuegli[1].caption() + kCRLF;
  z[10] = arbeitgeber ? std::string("Berechnung: Personalkosten - Arbeitgebersicht") + kCRLF
                      : std::string("Berechnung:") + kCRLF;
  const bool mitAnlage = daten_.VergleichAnlagebetrag != 0;
  // In next-year mode the columns are headed by the two years; otherwise they read before and
  // after.
  if (daten_.schalter.FolgejahrAbfrage == -1)
    z[11] = std::string(kTAB) + std::to_string(jahr) + (mitAnlage ? " ohne:" : ":") + kTAB + std::to_string(jahr + 1) +
            (mitAnlage ? " mit:" : ":");
  else
    z[11] = std::string(kTAB) + "vorher: ohne" + kTAB + "nachher: mit";
  z[12] = mitAnlage ? std::string(kTAB) + "Entgeltumwandlung" + kTAB + "Entgeltumwandlung" : std::string(" ");

  const Tabellenwerte werte = Werte();
  const std::array<Vergleichszeile, 21> zeilen = Vergleichszeilen(werte);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const Vergleichszeile& v = zeilen[i];
    const std::size_t n = i + 13;
    z[n] = (n == 32 && arbeitgeber) ? std::string() : v.label + kTAB + v.vorher + kTAB + v.nachher;
    if (n == 14) z[n] += kTAB;
    if (n == 16 || n == 20 || n == 21 || n == 25 || n == 26 || n == 30 || n == 31) z[n] += kCRLF;
  }

  std::string gkvZeile;
  // The GKV change line has content only below year code 109. With the switch set but a later
  // year, an empty line is still inserted.
  if (j < 109 && daten_.schalter.GKVWechselAbfrage != 0) {
    const std::string label = (j > 105 || (j == 105 && m > 6)) ? "GKV-Satz (+0,9%)" : "GKV-Satz";
    gkvZeile = label + kTAB + vb::SingleText(f.KVSatz) + " %" + kTAB + vb::SingleText(daten_.KVSatzNachher) + " %";
  }
  std::string text;
  for (int i = 0; i <= 12; ++i) text += z[static_cast<std::size_t>(i)] + kCRLF;
  if (daten_.schalter.GKVWechselAbfrage != 0) text += gkvZeile + kCRLF;
  for (int i = 13; i <= 33; ++i) text += z[static_cast<std::size_t>(i)] + kCRLF;
  Tabellentext = std::move(text);
}

}  // namespace mv::rechner
