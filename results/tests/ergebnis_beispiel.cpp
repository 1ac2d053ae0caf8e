/*
 * Builds the hand-made before/after case and a test bench around the results model.
 * ErgebnisBeispiel fills the shared state, the module amounts and the handover rows from tables of
 * cents. ErgebnisPruefstand wires that case, the fake ports and the recording fakes into one
 * ErgebnisForm. The form is built in the constructor, but the load runs only in `laden()`, so
 * tests change `fall` in between.
 */
#include "results/tests/ergebnis_beispiel.h"

#include "rules/geldtext.h"

namespace mv::results::testing {

// Currency raw units are a hundredth of a cent here: 1319 cents become fromRaw(131900), the raw
// value given to AGSonstKostenDiff below.
std::string Euro(long long cent) {
  return rules::BetragMitWaehrung(Currency::fromRaw(cent * 100), rules::Waehrungsanzeige{126, 0});
}

rules::Ergebniszelle Zeile(long long cent) { return {Euro(cent), Currency::fromRaw(cent * 100)}; }

Beispielfall ErgebnisBeispiel() {
  Beispielfall b;
  fall::ProgrammZustand& p = b.zustand.programm;
  p.ProduktName = "ZQ Merovant";
  p.FensterDateiText = "[neu]";
  p.ErgebnisFensterTop = -1;
  fall::RegelWerte& r = b.zustand.regeln;
  r.Jahrescode = 126;
  r.RechenMonat = 3;
  r.GeringGrenze = 603;
  fall::FallZustand& f = b.zustand.fall;
  f.EingabeJahrMonat = {126, 3};
  f.AnredeText = "Herr";
  f.ANName = "Mustermann";
  f.ANVorname = "Max";
  f.KundeGeburtsdatum = "14.05.1980";
  f.SpeichDatum = "260310";
  f.Kinderfreibetraege = 0;
  f.StFaktor = 1;
  f.KVAllgSatz = 14.6f;
  f.KVZusatzbeitrag = 2.9f;
  f.KirchensteuerSatz = 9;
  f.Neuland = 0;
  f.BundeslandIndex = 5;  // Hessen
  f.BAValtWeg = -1;
  f.EntgeltumwandlungBetrag = Currency::fromWhole(100);
  fall::Einstellungen& e = b.zustand.einstellungen;
  e.KleinText = "Die Berechnung ist ein Beispiel und ersetzt keine Lohnabrechnung.";

  fall::BausteinZustand& m = b.bausteine;
  m.BausteinSumme = Currency::fromWhole(200);
  m.WarenGutscheinWert = Currency::fromWhole(50);
  m.Kinderbetreuung = Currency::fromWhole(100);
  m.Internetpauschale = Currency::fromWhole(50);
  m.BAVANBetrag = Currency::fromWhole(100);
  m.BAVAGBetrag = Currency::fromWhole(15);

  ErgebnisUebergabe& u = b.uebergabe;
  u.FallSteuerklasse = 1;
  u.Kirchensteuerpflicht = 1;
  u.KundenVorname = "Max";
  u.KundenName = "Mustermann";
  // Before: net 2.614,28 = 4.000,00 - 495,16 - 44,56 - 350,00 - 372,00 - 52,00 - 72,00.
  const long long vorher[30] = {400000, 0, 0, 400000, 0, 0, 400000, 400000, 400000, 49516, 0,     0,    4456, 35000, 37200,
                                5200,   7200, 0, 0, 261428, -1, -1,  -1,     -1,     -1,    -1, 20000, 241428, -1, -1};
  // After: net 2.555,85 = 3.815,00 - 437,25 - 39,35 - 323,75 - 344,10 - 48,10 - 66,60;
  // payout = net + 200 modules - 15 - 100 pension; "verfügbar" = net - 115;
  // the month's gross 3.815,00 + the 200 modules.
  const long long nachher[30] = {380000, 0, 0, 400000, 0, 20000, 401500, 370000, 370000, 43725, 0, 0, 3935, 32375, 34410,
                                 4810,   6660, 0, 0, 264085, -1, 0, 1500, 0, 10000, 0, -1, 244085, -1, -1};
  // A -1 entry leaves that row default-constructed, so only the listed rows get a text and an
  // amount; vorher[20] to [25] stay empty while nachher[22] becomes 15,00.
  for (std::size_t i = 0; i < 30; ++i) {
    if (vorher[i] >= 0) u.ErgebnisVorher[i] = Zeile(vorher[i]);
    if (nachher[i] >= 0) u.ErgebnisNachher[i] = Zeile(nachher[i]);
  }
  // Employer view: the employer's shares and the personnel costs.
  const long long agVorher[11] = {0, 0, 0, 0, 35000, 37200, 5200, 7200, 0, 0, 484600};
  const long long agNachher[11] = {0, 0, 0, 0, 32375, 34410, 4810, 6660, 1319, 0, 481074};
  // The eleven employer amounts land in rows 9 to 19: index 4 (350,00) becomes row 13, and the
  // last (4.846,00 before) becomes row 19.
  for (std::size_t i = 0; i < 11; ++i) {
    u.AGSichtVorher[9 + i] = Currency::fromRaw(agVorher[i] * 100);
    u.AGSichtNachher[9 + i] = Currency::fromRaw(agNachher[i] * 100);
  }
  // 13,19 is agNachher[8] minus agVorher[8], the change in other employer costs.
  u.AGSonstKostenDiff = Currency::fromRaw(131900);
  return b;
}

namespace {

// Swaps only the clipboard port; a null argument keeps the fake clipboard of FakePorts.
Ports MitZwischenablage(Ports ports, Clipboard* zwischenablage) {
  if (zwischenablage == nullptr) return ports;
  return Ports{ports.dialogs, ports.clock,      ports.screen,   ports.printers,
               *zwischenablage, ports.files, ports.launcher, nullptr};
}

}  // namespace

// `form` is the last member, so every fake handed to it here is already constructed when this
// initializer runs.
ErgebnisPruefstand::ErgebnisPruefstand(Clipboard* zwischenablage)
    : form(std::make_unique<ErgebnisForm>(fall.zustand, fall.bausteine, werte,
                                          MitZwischenablage(ports.ports(), zwischenablage),
                                          ErgebnisDienste{speichern, drucker, navigation})) {
  // Pointing the fake save at the shared window file text lets a successful save change the window
  // caption.
  speichern.fensterDateiText = &fall.zustand.programm.FensterDateiText;
  form->setDiagrammBild(&bild);
}

ErgebnisForm& ErgebnisPruefstand::laden() {
  form->Form_Load(fall.uebergabe);
  return *form;
}

}  // namespace mv::results::testing
