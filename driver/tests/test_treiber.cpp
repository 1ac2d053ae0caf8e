// The driver's frame with a recording engine: prologue, checks and messages,
// the passes of a run, aborts and what every exit leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/motor_attrappe.h"
#include "driver/tests/fall.h"
#include "driver/treiber.h"
#include "platform/fake_ports.h"

namespace mv::driver {
namespace {

using test::Angestellter;
using test::Eur;
using test::MotorAttrappe;
namespace Z = ErgebnisZeilen;

// Records each window call as a string in call order, so a test can compare the exact sequence a
// click caused, such as {"cafe aus", "Ergebnis"} for a shown result or {"cafe aus", "cafe an"} for
// an aborted run.
class FensterProtokoll : public TreiberFenster {
 public:
  std::vector<std::string> schritte;
  void ZurueckZumVerdienst() override { schritte.push_back("Verdienst"); }
  void ProgrammBeenden() override { schritte.push_back("Ende"); }
  void CafeVerbergen() override { schritte.push_back("cafe aus"); }
  void CafeZeigen() override { schritte.push_back("cafe an"); }
  void ErgebnisfensterZeigen() override { schritte.push_back("Ergebnis"); }
};

// Members are built in declaration order, so dialoge and fenster exist before treiber binds to
// them. Every Klick passes the same e and ergebnisse, so what Prolog and earlier runs wrote
// carries over between clicks on one Aufbau.
struct Aufbau {
  FakeUserDialogs dialoge;
  FensterProtokoll fenster;
  MotorAttrappe motor;
  Treiber treiber{dialoge, fenster};
  Ergebnisse ergebnisse;
  TreiberEingaben e = Angestellter(2026, 3, "3000");

  Ausgang Klick(int index) { return treiber.Command1_Click(index, e, ergebnisse, motor); }
  // Only the message texts, in the order the dialogs were shown; titles and icons are checked
  // separately.
  std::vector<std::string> Texte() const {
    std::vector<std::string> t;
    for (const auto& m : dialoge.messages) t.push_back(m.text);
    return t;
  }
};

// Prolog runs before the switch on the button index, so even a refused quit has already copied the
// café fields into the case.
TEST(Treiber, PrologLaeuftBeiJedemKnopf) {
  Aufbau a;
  a.e.cafe.EntfPauChk = {1, 0};
  a.e.cafe.SachLbl[8] = "Fahrradleasing:";
  a.e.cafe.Text5 = "25,50 €";  // the box may show its unit
  a.e.fall.AGZuschussAktiv = 1;
  a.e.bausteine.AGZuschussProzent = 15;
  a.e.bausteine.Werkzeuggeld = Eur("20");
  // The queued No answers the quit question; anything but Yes returns NichtBeendet before
  // ProgrammBeenden, so no window step and no engine pass are recorded.
  a.dialoge.answers.push_back(MessageAnswer::No);

  EXPECT_EQ(a.Klick(1), Ausgang::NichtBeendet);
  ASSERT_EQ(a.dialoge.messages.size(), 1u);
  const MessageRequest& frage = a.dialoge.messages[0];
  EXPECT_EQ(frage.text, "Möchten Sie das Programm beenden?");
  EXPECT_EQ(frage.title, "Achtung!");
  EXPECT_EQ(frage.icon, MessageIcon::Question);
  EXPECT_EQ(frage.buttons, MessageButtons::YesNo);
  EXPECT_EQ(frage.defaultAnswer, MessageAnswer::No);
  EXPECT_TRUE(a.fenster.schritte.empty());
  EXPECT_TRUE(a.motor.durchlaeufe.empty());

  // Prolog copies EntfPauChk[0] to the employer flag and [1] to the employee flag, and SachLbl[8]
  // to the module name. Text5 "25,50 €" is read as 25.5 because Feldzahl accepts the unit.
  EXPECT_EQ(a.e.bausteine.EntfernungAGPauschal, 1);
  EXPECT_EQ(a.e.bausteine.EntfernungANPauschal, 0);
  EXPECT_EQ(a.e.einstellungen.Baustein4Name, "Fahrradleasing:");
  EXPECT_EQ(a.e.fall.AGZuschussFix, Eur("25.5"));
  EXPECT_EQ(a.e.AGZuschussProzentFall, 15.0);
  EXPECT_EQ(a.e.bausteine.WerkzeuggeldGemerkt, Eur("20"));

  // With the aid switched off, Prolog clears the fixed amount and the percentage whatever they
  // held, here 25.5 and 15 from the first click.
  a.e.fall.AGZuschussAktiv = 0;
  a.dialoge.answers.push_back(MessageAnswer::Yes);
  EXPECT_EQ(a.Klick(1), Ausgang::Beenden);
  EXPECT_EQ(a.fenster.schritte, std::vector<std::string>{"Ende"});
  EXPECT_EQ(a.e.fall.AGZuschussFix, Currency());
  EXPECT_EQ(a.e.AGZuschussProzentFall, 0.0);

  EXPECT_EQ(a.Klick(0), Ausgang::ZurueckZumVerdienst);
  EXPECT_EQ(a.fenster.schritte.back(), "Verdienst");
  // Any index other than 0, 1 or 2 falls to the default case and gets an empty hint.
  EXPECT_EQ(Command1_Hinweis(0), "Angaben zum Verdienst ändern");
  EXPECT_EQ(Command1_Hinweis(2), "Anzeige des Ergebnisses");
  EXPECT_EQ(Command1_Hinweis(3), "");
}

// Ergebnisdarstellung checks in a fixed order: a negative bKV contribution, the meal warning, the
// bAV path, the VWL share, private contributions, then the employer aid. A case that fails an
// early check never reaches a later one.
TEST(Treiber, PruefungenInIhrerReihenfolge) {
  struct Fall {
    const char* name;
    void (*setzen)(TreiberEingaben&);
    Ausgang ausgang;
    std::vector<std::string> meldungen;
  };
  // Copied into a std::string so the table rows compare directly with Texte().
  const std::string verpflegung(kMeldungVerpflegung);
  const Fall faelle[] = {
      {"NegativerBKVBeitragEndetStill",
       [](TreiberEingaben& e) {
         // One cent below zero ends the click with no message. The bAV flag set next would be
         // refused later, and the empty message list proves the silent end comes first.
         e.bausteine.BKVANBeitrag = Eur("-0.01");
         e.fall.EntgeltumwandlungAktiv = 1;  // the later checks are not reached
       },
       Ausgang::StillBeendet, {}},
      {"VerpflegungWarntNur",
       [](TreiberEingaben& e) {
         // 1 × 5 flat days exceed 1 × 3 free days, so the warning is shown, but the click still
         // runs: one message and Ergebnis.
         e.bausteine.VerpflPauschalAktiv = 1;
         e.bausteine.VerpflTagePauschal = 5;
         e.bausteine.VerpflFreiAktiv = 1;
         e.bausteine.VerpflTageFrei = 3;
       },
       Ausgang::Ergebnis, {verpflegung}},
      {"UmwandlungOhneWeg", [](TreiberEingaben& e) { e.fall.EntgeltumwandlungAktiv = 1; }, Ausgang::Abgewiesen,
       {std::string(kMeldungBAVWeg)}},
      {"VWLInBAVOhneWeg", [](TreiberEingaben& e) { e.fall.VWLInBAV = 1; }, Ausgang::Abgewiesen,
       {std::string(kMeldungBAVWeg)}},
      {"OhneBAVBrauchtKeinenWeg", [](TreiberEingaben& e) { e.cafe.Combo3ListIndex = -1; }, Ausgang::Ergebnis, {}},
      {"NegativerVWLAnteil", [](TreiberEingaben& e) { e.cafe.Text4 = "-5"; }, Ausgang::Abgewiesen,
       {std::string(kMeldungVWL)}},
      {"VWLAnteilKeineZahl", [](TreiberEingaben& e) { e.cafe.Text4 = "abc"; }, Ausgang::Abgewiesen,
       {std::string(kMeldungVWL)}},
      {"PrivatbeitragKeineZahl",
       [](TreiberEingaben& e) {
         // Check4 = 1 makes Ergebnisdarstellung read the private contributions, and this text is
         // refused.
         e.verdienst.Check4 = 1;
         e.verdienst.Erstatt = "12,3,4";
       },
       Ausgang::Abgewiesen, {std::string(kMeldungPrivatBeitraege)}},
      {"AGZuschussKeineZahl",
       [](TreiberEingaben& e) {
         // Index 0 lets the bAV path check pass, so the aid's text is reached; "1,,5" is no number
         // to Feldzahl, which also leaves AGZuschussFix untouched in Prolog.
         e.fall.AGZuschussAktiv = 1;
         e.cafe.Combo3ListIndex = 0;
         e.cafe.Text5 = "1,,5";
       },
       Ausgang::Abgewiesen, {std::string(kMeldungAGZuschuss)}},
  };
  // A fresh Aufbau per row keeps the fields and the recorded calls of one case out of the next.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Aufbau a;
    f.setzen(a.e);
    EXPECT_EQ(a.Klick(2), f.ausgang);
    EXPECT_EQ(a.Texte(), f.meldungen);
    // Without a value account a finished run makes exactly two engine passes, Vorher and Nachher.
    // A refusal happens before CafeVerbergen, so it leaves no window step and no pass.
    if (f.ausgang == Ausgang::Ergebnis) {
      EXPECT_EQ(a.fenster.schritte, (std::vector<std::string>{"cafe aus", "Ergebnis"}));
      EXPECT_EQ(a.motor.durchlaeufe.size(), 2u);
    } else {
      EXPECT_TRUE(a.fenster.schritte.empty());
      EXPECT_TRUE(a.motor.durchlaeufe.empty());
    }
  }
  // Warnings carry their title and icon; refusals are plain boxes.
  Aufbau a;
  // faelle[1] is the meal case. Its warning carries a title and an icon, while the bAV refusal of
  // faelle[2] goes through Hinweis with an empty title and no icon.
  faelle[1].setzen(a.e);
  a.Klick(2);
  EXPECT_EQ(a.dialoge.messages.at(0).title, "ACHTUNG!");
  EXPECT_EQ(a.dialoge.messages.at(0).icon, MessageIcon::Warning);
  Aufbau b;
  faelle[2].setzen(b.e);
  b.Klick(2);
  EXPECT_EQ(b.dialoge.messages.at(0).title, "");
  EXPECT_EQ(b.dialoge.messages.at(0).icon, MessageIcon::None);
}

TEST(Treiber, EinPassJeRechnungUndNurDieSeinenWerte) {
  Aufbau a;
  // Vorher keeps the current add-on rate of 2.5. With GKVZusatzNeuJa set, Nachher tries the new
  // insurer's 1.7.
  a.e.fall.KVZusatzbeitrag = 2.5f;
  a.e.fall.GKVZusatzNeuJa = 1;
  a.e.fall.GKVZusatzNeu = 1.7f;
  // The 20 converted for the phone leave the Nachher gross: 3000 − 20 = 2980.
  a.e.bausteine.Handykosten = Eur("20");
  a.e.bausteine.BausteinSumme = Eur("20");
  EXPECT_EQ(a.Klick(2), Ausgang::Ergebnis);
  ASSERT_EQ(a.motor.durchlaeufe.size(), 2u);
  const engine::Rechenfall& vorher = a.motor.durchlaeufe[0];
  const engine::Rechenfall& nachher = a.motor.durchlaeufe[1];
  EXPECT_EQ(vorher.werte.Brutto, Eur("3000"));
  EXPECT_EQ(vorher.werte.KVZusatzbeitrag, 2.5f);
  EXPECT_EQ(nachher.werte.Brutto, Eur("2980"));
  EXPECT_EQ(nachher.werte.KVZusatzbeitrag, 1.7f);
  EXPECT_EQ(nachher.fall.KVZusatzSatz, 1.7f);
  // 2026: the converted phone stays liable.
  EXPECT_EQ(nachher.fall.SVBrutto, 3000.0f);
  // Year, month, health rate, factor and care values are not changed.
  EXPECT_EQ(nachher.fall.Jahrescode, vorher.fall.Jahrescode);
  EXPECT_EQ(nachher.fall.RechenMonat, vorher.fall.RechenMonat);
  EXPECT_EQ(nachher.werte.KVSatz, vorher.werte.KVSatz);
  EXPECT_EQ(nachher.werte.Faktor, vorher.werte.Faktor);
  EXPECT_EQ(nachher.werte.PVKinderzahl, vorher.werte.PVKinderzahl);

  // The new insurer's rate was only tried: the case keeps the current one.
  EXPECT_EQ(a.e.fall.KVZusatzbeitrag, a.e.fall.KVZusatzbeitragAktuell);
  // Vorher reports the unchanged 3000.
  EXPECT_EQ(a.ergebnisse.ErgebnisVorher[Z::Gesamtbrutto].Betrag, Eur("3000"));
  // The converted 20 come back beside the pay as the phone money.
  EXPECT_EQ(a.ergebnisse.ErgebnisNachher[Z::Gesamtbrutto].Betrag, Eur("3000"));
  EXPECT_EQ(a.ergebnisse.NettoVorher, Eur("1500"));
  EXPECT_EQ(a.ergebnisse.PassNachher.KVZusatzbeitrag, 1.7f);
}

// A positive WertkontoAN makes Passen run a third pass after Nachher, fed with Nachher's gross,
// social-insurance gross and add-on rate.
TEST(Treiber, WertkontoBringtEinenDrittenPass) {
  Aufbau a;
  a.e.bausteine.WertkontoAN = Eur("100");
  a.e.fall.BKVAktiv = 1;
  a.e.fall.BKVVerrechnungsArt = 2;
  a.e.fall.BKVAGBeitrag = Eur("30");
  // NachPassNachher is called after the value-account pass, so the captured k.wertkonto is already
  // filled when the account is used.
  struct Ergaenzung : Laufergaenzung {
    std::optional<engine::Abrechnung> wertkonto;
    void NachPassNachher(Laufkontext& k) override { wertkonto = k.wertkonto; }
  } ergaenzung;
  // A second Treiber carrying the extension shares the fixture's dialogs and window log; a.treiber
  // is not used here.
  Treiber treiber(a.dialoge, a.fenster, &ergaenzung);
  EXPECT_EQ(treiber.Command1_Click(2, a.e, a.ergebnisse, a.motor), Ausgang::Ergebnis);
  ASSERT_EQ(a.motor.durchlaeufe.size(), 3u);
  const engine::Rechenfall& nachher = a.motor.durchlaeufe[1];
  const engine::Rechenfall& wertkonto = a.motor.durchlaeufe[2];
  // The same gross; the social-insurance gross of the pass Nachher, whose
  // premium settled in kind is not liable.
  EXPECT_EQ(wertkonto.werte.Brutto, nachher.werte.Brutto);
  EXPECT_EQ(wertkonto.fall.SVBrutto, nachher.fall.SVBrutto);
  // The expected 2900 is the 3000 gross without the contribution of 100.
  EXPECT_EQ(vb::CCur(wertkonto.fall.SVBrutto), Eur("2900"));
  EXPECT_TRUE(ergaenzung.wertkonto.has_value());
}

TEST(Treiber, BruttoAusserhalbDesBereichsBrichtAb) {
  struct Fall {
    const char* name;
    const char* basis;
    const char* lohnerhoehung;
    std::size_t paesse;  // passes run before the refusal
  };
  // paesse counts passes that reached the engine. Pass checks the range before counting, so 30001
  // stops Vorher at 0 passes. 30000 + 1 and 1000 − 1000.01 = −0.01 stop Nachher after 1.
  const Fall faelle[] = {
      {"VorherZuHoch", "30001", "0", 0},
      {"VorherWeitUeber16Bit", "40000", "0", 0},
      {"NachherZuHoch", "30000", "1", 1},
      {"NachherNegativ", "1000", "-1000.01", 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Aufbau a;
    a.e.fall.Basisentgelt = Eur(f.basis);
    a.e.bausteine.Lohnerhoehung = Eur(f.lohnerhoehung);
    a.e.fall.KVZusatzbeitrag = 2.5f;
    // The engine changes the data folder while it runs (its first load does).
    a.motor.beiDurchlauf = [&a](const engine::Rechenfall&) { a.e.programm.Datenordner = "/engine"; };
    a.ergebnisse.ErgebnisVorher[0].Text = "aus dem letzten Lauf";
    // ErgebnisRechnen resets its copy to the previous results on any failure, so the whole object,
    // including the old row text, must stay equal.
    const Ergebnisse bisher = a.ergebnisse;

    EXPECT_EQ(a.Klick(2), Ausgang::Abgebrochen);
    EXPECT_EQ(a.motor.durchlaeufe.size(), f.paesse);
    EXPECT_EQ(a.Texte(), std::vector<std::string>{std::string(kMeldungBrutto)});
    EXPECT_EQ(a.fenster.schritte, (std::vector<std::string>{"cafe aus", "cafe an"}));
    EXPECT_EQ(a.ergebnisse, bisher);
    EXPECT_EQ(a.e.programm.Datenordner, "/daten/faelle");
    EXPECT_EQ(a.e.fall.KVZusatzbeitrag, a.e.fall.KVZusatzbeitragAktuell);
  }
}

// 30000.99 is still in range for all three passes. The 10 in the value account forces the third
// pass.
TEST(Treiber, BruttoBis30000Komma99LaeuftInJedemPass) {
  Aufbau a;
  a.e.fall.Basisentgelt = Eur("30000.99");
  a.e.bausteine.WertkontoAN = Eur("10");
  EXPECT_EQ(a.Klick(2), Ausgang::Ergebnis);
  EXPECT_EQ(a.motor.durchlaeufe.size(), 3u);
  for (const auto& pass : a.motor.durchlaeufe) EXPECT_EQ(pass.werte.Brutto, Eur("30000.99"));
}

TEST(Treiber, FehlerDerEngineBrichtAb) {
  Aufbau a;
  // The first queued answer serves Vorher, the second Nachher. A failed status makes Pass return
  // false with the engine's own message, which is shown unchanged.
  a.motor.antworten.push_back(MotorAttrappe::Standardantwort({}));
  engine::Abrechnung fehler;
  fehler.status = engine::AbrechnungStatus::Fehlgeschlagen;
  fehler.meldung = "Berechnung abgebrochen: Überlauf";
  a.motor.antworten.push_back(fehler);
  EXPECT_EQ(a.Klick(2), Ausgang::Abgebrochen);
  EXPECT_EQ(a.Texte(), std::vector<std::string>{"Berechnung abgebrochen: Überlauf"});
  // Rows Vorher already wrote into the run's copy are dropped when the copy is reset to the
  // previous results.
  EXPECT_FALSE(a.ergebnisse.ErgebnisVorher[0].belegt());  // nothing of the run is published

  // An added step that stops the run works the same way.
  struct Abbruch : Laufergaenzung {
    // A Laufabbruch thrown from Vergleich is caught in ErgebnisRechnen, and its what() becomes the
    // message, just as for an engine failure.
    void Vergleich(Laufkontext&) override { throw Laufabbruch("Abbruch der Suche"); }
  } abbruch;
  Aufbau b;
  Treiber treiber(b.dialoge, b.fenster, &abbruch);
  EXPECT_EQ(treiber.Command1_Click(2, b.e, b.ergebnisse, b.motor), Ausgang::Abgebrochen);
  EXPECT_EQ(b.Texte(), std::vector<std::string>{"Abbruch der Suche"});
}

TEST(Treiber, KeinZweiterLaufWaehrendEinesLaufs) {
  Aufbau a;
  std::vector<Ausgang> innen;
  // Each engine pass clicks again. laeuft_ is set before the run, so the inner click returns
  // Laeuft before Prolog; two passes give two inner clicks and no extra passes.
  a.motor.beiDurchlauf = [&](const engine::Rechenfall&) { innen.push_back(a.Klick(2)); };
  EXPECT_EQ(a.Klick(2), Ausgang::Ergebnis);
  EXPECT_EQ(innen, (std::vector<Ausgang>{Ausgang::Laeuft, Ausgang::Laeuft}));
  EXPECT_EQ(a.motor.durchlaeufe.size(), 2u);
  // After the run the button works again.
  a.motor.beiDurchlauf = nullptr;
  EXPECT_EQ(a.Klick(2), Ausgang::Ergebnis);
}

TEST(Treiber, ZeilenOhneSchreiberBleibenUeberLaeufeHinweg) {
  Aufbau a;
  a.e.bausteine.Lohnerhoehung = Eur("100");
  ASSERT_EQ(a.Klick(2), Ausgang::Ergebnis);
  // Only Nachher writes the raise row, formatted with two spaces before the euro sign; Vorher
  // leaves it empty.
  EXPECT_EQ(a.ergebnisse.ErgebnisNachher[Z::Lohnerhoehung].Text, "100,00  €");
  EXPECT_FALSE(a.ergebnisse.ErgebnisVorher[Z::Lohnerhoehung].belegt());
  EXPECT_FALSE(a.ergebnisse.ErgebnisNachher[20].belegt());
  // Each run starts from a copy of the previous results, so a row no pass writes keeps its own
  // text.
  a.ergebnisse.ErgebnisNachher[28].Text = "eigene Zelle";
  ASSERT_EQ(a.Klick(2), Ausgang::Ergebnis);
  EXPECT_EQ(a.ergebnisse.ErgebnisNachher[28].Text, "eigene Zelle");
}

TEST(Treiber, VWLUebergabeAnDasErgebnisfenster) {
  Aufbau a;
  a.e.fall.VWLGesamtEingabe = Eur("40");
  a.e.fall.VWLAGAnteilEingabe = Eur("26.59");
  ASSERT_EQ(a.Klick(2), Ausgang::Ergebnis);
  EXPECT_EQ(a.ergebnisse.VWLGesamt, 40.0f);
  EXPECT_EQ(a.ergebnisse.VWLArbeitgeberAnteil, 26.59f);
  a.e.fall.VWLInBAV = 1;
  // Index 1 supplies the bAV path that VWLInBAV otherwise lacks. The window then gets 40 − 26.59
  // as the total and no employer share.
  a.e.cafe.Combo3ListIndex = 1;
  ASSERT_EQ(a.Klick(2), Ausgang::Ergebnis);
  EXPECT_EQ(a.ergebnisse.VWLGesamt, 40.0f - 26.59f);
  EXPECT_EQ(a.ergebnisse.VWLArbeitgeberAnteil, 0.0f);
}

// The statements take the flat church rate of the run, not the state's rate
// the case holds: 0 for a case that is no church member for the modules.
TEST(Treiber, DerKirchensatzDerPauschsteuernBleibtBeimErgebnis) {
  // The rate handed to the results window is the one EinrichtungBerechnen produced, checked for
  // both member values.
  for (int mitglied : {0, 1}) {
    Aufbau a;
    a.e.fall.KirchensteuersatzPauschalLand = 7;
    a.e.fall.KirchensteuerpflichtBausteine = mitglied;
    a.e.einstellungen.PKircheVoll = 0;  // the state's flat rate, not the full one
    ASSERT_EQ(a.Klick(2), Ausgang::Ergebnis);
    EXPECT_EQ(a.ergebnisse.KirchensteuersatzPauschal, mitglied == 1 ? 7.0f : 0.0f);
  }
}

}  // namespace
}  // namespace mv::driver
