// engine-probe command "run": one complete engine calculation on inputs set
// directly (case variables and control values by their names), printing every
// result of the run.
#include <cmath>
#include <cstdint>
#include <string>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/lohn.h"
#include "engine/lohn_formular.h"
#include "platform/number_text.h"
#include "ergebnis_ausgabe.h"
#include "probe.h"
#include "rules/regelstand.h"

namespace {

using mv::Currency;
using mv::engine::LohnFall;
using mv::engine::LohnLaufwerte;
using mv::engine::LohnSteuerelemente;
using mv::engine::LohnZustand;

// An input: a case variable or a control value, found by its program name.
struct Eingabe {
  // The name under which the command line sets this input.
  std::string name;
  // Compared with pass, a std::string pointer is added so that text control values can be set too.
  std::variant<int*, float*, double*, Currency*, std::string*> ziel;
};

// Builds one table from both the case variables and the control elements of the given state. All
// pointers aim into z. Jahrescode, RechenMonat, AktSteuerklasse, BruttoMonat, GeldEingabe and
// PfgEingabe appear here as well as in Bruttowerte.
std::vector<Eingabe> Eingaben(LohnZustand& z) {
  LohnFall& f = z.fall;
  LohnSteuerelemente& s = z.steuerelemente;
  std::vector<Eingabe> e = {
#define MV_FALL(NAME) {#NAME, &f.NAME}
      MV_FALL(Jahrescode), MV_FALL(EURStattZeichen), MV_FALL(RechenMonat), MV_FALL(AktSteuerklasse), MV_FALL(Neuland),
      MV_FALL(BundeslandIndex), MV_FALL(KnappschaftVersichert), MV_FALL(BBGLaendergruppeKV), MV_FALL(BBGLaendergruppeRV),
      MV_FALL(KinderfreibetragZahl), MV_FALL(KinderfreibetraegeInLohnsteuer), MV_FALL(KindergeldAlsNettobezug),
      MV_FALL(Alter64Erreicht), MV_FALL(AltersrentenBezug), MV_FALL(KirchensteuerHebesatz),
      MV_FALL(KirchensteuersatzPauschal), MV_FALL(KappungSatz), MV_FALL(Mindestkirchensteuer),
      MV_FALL(MindestkirchensteuerAlt), MV_FALL(EingetragenerFreibetrag), MV_FALL(BesondereTabelle),
      MV_FALL(KonstanterSteuersatzModus), MV_FALL(KonstanterSteuersatz), MV_FALL(MinijobSteuerart), MV_FALL(OhneZTabelle),
      MV_FALL(FaktorKlasse4), MV_FALL(GrundfreibetragKlasse), MV_FALL(PauschsteuerAbzugBis1999), MV_FALL(BruttoMonat),
      MV_FALL(SVBrutto), MV_FALL(SVBruttoAbweichend), MV_FALL(SteuerfreiAnteil), MV_FALL(GeldwerterVorteil),
      MV_FALL(VWLGesamt), MV_FALL(VWLArbeitgeberAnteil), MV_FALL(VWLEnthaltenWahl), MV_FALL(Versorgungsbezuege),
      MV_FALL(VersorgungsbeginnIndex), MV_FALL(GeburtsjahrIndex), MV_FALL(SonderVersorgungsbezug),
      MV_FALL(ErsterVersorgungsbezug), MV_FALL(EinmalzahlungMonat), MV_FALL(EinmalzahlungVariante),
      MV_FALL(SteuerbruttoBisher), MV_FALL(EinmalzahlungenBisher), MV_FALL(SVTageBisher), MV_FALL(SVBruttoBisherKV),
      MV_FALL(SVBruttoBisherRV), MV_FALL(SVBruttoBisherAV), MV_FALL(Maerzklausel), MV_FALL(DVBeitrag),
      MV_FALL(PensionskasseUeberhang), MV_FALL(DVNeuesRecht), MV_FALL(DVBegrenzungAn), MV_FALL(BAVWeg),
      MV_FALL(SteuerFrei2Betrag), MV_FALL(SVFrei2Betrag), MV_FALL(Steuerfrei3Betrag), MV_FALL(SVFrei3Betrag),
      MV_FALL(NurSteuerfreiKasse), MV_FALL(NurSteuerfreiDV), MV_FALL(BAVZuschussAG), MV_FALL(SVPflicht),
      MV_FALL(AVPflichtig), MV_FALL(KnappschaftZusatzPflichtig), MV_FALL(PVSatzGesetzlich), MV_FALL(KVSatz),
      MV_FALL(KVZusatzSatz), MV_FALL(SonderbeitragVor2015), MV_FALL(PVKinderlos), MV_FALL(PVElternteil),
      MV_FALL(PVKinderzahl), MV_FALL(PVKindercode), MV_FALL(PVZuschlagAN), MV_FALL(PVZuschlagJahr), MV_FALL(PVSachsen),
      MV_FALL(SVAutomatik), MV_FALL(ImmerIndividuell), MV_FALL(PrivatVersichert), MV_FALL(PKVGesamtBeitrag),
      MV_FALL(FreiKVBeitrag), MV_FALL(ErstattungKranken), MV_FALL(PrivatPVBeitrag), MV_FALL(ErstattungPflege),
      MV_FALL(GleitzoneAnwenden), MV_FALL(GleitzoneAltAktiv), MV_FALL(MinijobAbgabenart), MV_FALL(KurzfristBeschaeftigt),
      MV_FALL(UmlageU1Satz), MV_FALL(UmlageU2Satz), MV_FALL(BerufsgenossenschaftSatz), MV_FALL(BGGrenze),
      MV_FALL(InsolvenzumlageBefreit), MV_FALL(InsolvenzUmlageSatz), MV_FALL(KammerbeitragSatz),
      MV_FALL(KammerbeitragAb), MV_FALL(KammerbeitragMax), MV_FALL(GrafikSperre), MV_FALL(OhneWarnungen),
#undef MV_FALL
      {"PauschKirchensteuerPflicht(0)", &f.PauschKirchensteuerPflicht[0]},
      {"NettoBeAbzug(0)", &f.NettoBeAbzug[0]},
      {"NettoBeAbzug(1)", &f.NettoBeAbzug[1]},
      {"NettoBeAbzug(2)", &f.NettoBeAbzug[2]},
      {"VorjahresKVSatz(0)", &f.VorjahresKVSatz[0]},
      {"DVSchalter(0)", &f.DVSchalter[0]},
      {"DVSchalter(1)", &f.DVSchalter[1]},
      {"DVGrenze(0)", &f.DVGrenze[0]},
      {"DVGrenze(1)", &f.DVGrenze[1]},
      {"PVRVPflichtig(0)", &f.PVRVPflichtig[0]},
      {"PVRVPflichtig(2)", &f.PVRVPflichtig[2]},
      {"MinijobSchalter(0)", &f.MinijobSchalter[0]},
      {"MinijobSchalter(1)", &f.MinijobSchalter[1]},
#define MV_STEUER(NAME) {#NAME, &s.NAME}
      MV_STEUER(GeldEingabe), MV_STEUER(PfgEingabe), MV_STEUER(HBildlauf1), MV_STEUER(Monatsgeber),
      MV_STEUER(Faktorverf), MV_STEUER(PVP), MV_STEUER(PflegeKinderCmb), MV_STEUER(KVPLUSCmb), MV_STEUER(VorPausch),
      MV_STEUER(OhnSol),
#undef MV_STEUER
  };
  // The caller applies these entries after Bruttowerte, so an input named here overrides what
  // gross=, year=, month= or class= set. For example, gross=100 with BruttoMonat=200 leaves
  // BruttoMonat at 200.
  return e;
}

// Parses the value for one input according to its pointer type and writes it into the state.
void Setzen(const Eingabe& e, probe::Args& args) {
  std::visit(
      [&](auto* ziel) {
        using T = std::remove_pointer_t<decltype(ziel)>;
        if constexpr (std::is_same_v<T, int>) {
          const auto wert = args.integer(e.name);
          // Integers outside -32768..32767 are rejected rather than truncated.
          if (wert < -32768 || wert > 32767) throw probe::UsageError(e.name + " liegt außerhalb -32768..32767");
          *ziel = static_cast<int>(wert);
        } else if constexpr (std::is_same_v<T, float>) {
          *ziel = static_cast<float>(args.number(e.name));
        } else if constexpr (std::is_same_v<T, double>) {
          *ziel = args.number(e.name);
        } else if constexpr (std::is_same_v<T, Currency>) {
          *ziel = args.money(e.name);
        } else {
          *ziel = args.text(e.name, *ziel);
        }
      },
      e.ziel);
}

// Sets year, month, class and gross only when each is given. Anything left out keeps the fresh
// engine's value.
void Bruttowerte(LohnZustand& z, probe::Args& args) {
  if (args.has("year")) {
    const auto jahr = args.integer("year");
    // The year is limited to 1992..2026 and stored as year − 1900.
    if (jahr < 1992 || jahr > 2026) throw probe::UsageError("year muss zwischen 1992 und 2026 liegen");
    z.fall.Jahrescode = static_cast<int>(jahr - 1900);
  }
  if (args.has("month")) z.fall.RechenMonat = static_cast<int>(args.integer("month"));
  if (args.has("class")) z.fall.AktSteuerklasse = static_cast<int>(args.integer("class"));
  if (args.has("gross")) {
    // The monthly gross as the gross controls hold it: whole units and
    // hundredths up to 30000.99, above that through BruttoMonat.
    const Currency brutto = args.money("gross");
    // A negative gross is refused before it can reach the controls.
    if (brutto < Currency::fromWhole(0)) throw probe::UsageError("gross darf nicht negativ sein");
    const double wert = brutto.toDouble();
    // Above kHoechstesMonatsbruttoMitCent the two gross controls are zeroed, and BruttoMonat alone
    // carries the amount.
    if (wert > mv::rules::kHoechstesMonatsbruttoMitCent) {
      z.fall.BruttoMonat = wert;
      z.steuerelemente.GeldEingabe = 0;
      z.steuerelemente.PfgEingabe = 0;
    } else {
      // Splits the amount into whole units and hundredths. For example, 2500.37 becomes
      // GeldEingabe 2500 and PfgEingabe 37. lround makes a product such as 36.9999… count as 37
      // rather than 36.
      const double ganz = std::floor(wert);
      z.steuerelemente.GeldEingabe = static_cast<int>(ganz);
      z.steuerelemente.PfgEingabe = static_cast<int>(std::lround((wert - ganz) * 100));
      z.fall.BruttoMonat = wert;
    }
  }
}

// Prints the result panels, then the run's intermediate values, then the label texts and display
// flags of the view.
void Ausgeben(const mv::engine::Lohn& lohn, probe::Output& out) {
  probe::ErgebnisfelderAusgeben(lohn.ergebnis(), out, probe::Panelumfang::Alle);

  const LohnLaufwerte& l = lohn.lauf();
  const auto zahl = [&](const char* name, double wert) { out.put(name, wert); };
  zahl("Monatsbrutto", l.Monatsbrutto.toDouble());
  zahl("Steuerbrutto", l.Steuerbrutto.toDouble());
  zahl("SteuerbruttoBasis", l.SteuerbruttoBasis.toDouble());
  zahl("SteuerfreieBAVSumme", l.SteuerfreieBAVSumme);
  zahl("Werbungskostenpauschale", l.Werbungskostenpauschale);
  zahl("AlleinerzEntlastung", l.AlleinerzEntlastung);
  zahl("Altersentlastung", l.Altersentlastung);
  zahl("KammerbeitragBetrag", l.KammerbeitragBetrag);
  zahl("DVBeitragPauschal", l.DVBeitragPauschal);
  zahl("PauschalBAVBeitrag", l.PauschalBAVBeitrag);
  zahl("JahresSteuerlohn", l.JahresSteuerlohn);
  zahl("Tabellenlohn", l.Tabellenlohn);
  zahl("Vorsorgelohn", l.Vorsorgelohn);
  zahl("VorsorgeBetrag", l.VorsorgeBetrag);
  zahl("VorsorgeBetragPlus", l.VorsorgeBetragPlus);
  zahl("ZvELohnsteuer", l.ZvELohnsteuer);
  zahl("KappungBasis", l.KappungBasis);
  zahl("Massstabsteuer", l.Massstabsteuer);
  zahl("LohnsteuerWert", l.LohnsteuerWert);
  zahl("LohnsteuerPlus", l.LohnsteuerPlus);
  zahl("EinmalLohnsteuer", l.EinmalLohnsteuer);
  zahl("EinmalSoli", l.EinmalSoli);
  zahl("EinmalKirchensteuer", l.EinmalKirchensteuer);
  zahl("EinmalJahressteuer", l.EinmalJahressteuer);
  zahl("Grenzsteuersatz", l.Grenzsteuersatz);
  zahl("SoliWert", l.SoliWert);
  zahl("KirchensteuerWert", l.KirchensteuerWert);
  zahl("SVPflichtBrutto", l.SVPflichtBrutto.toDouble());
  zahl("KrankenbeitragAN", l.KrankenbeitragAN);
  zahl("RentenbeitragAN", l.RentenbeitragAN);
  zahl("ArbeitslosenbeitragAN", l.ArbeitslosenbeitragAN);
  zahl("PflegebeitragAN", l.PflegebeitragAN);
  zahl("NettoWert", l.NettoWert);
  zahl("AGAnteilKV", l.AGAnteilKV);
  zahl("AGAnteilRV", l.AGAnteilRV);
  zahl("AGAnteilAV", l.AGAnteilAV);
  zahl("AGAnteilPV", l.AGAnteilPV);
  zahl("AGPauschalsteuer", l.AGPauschalsteuer);
  zahl("Personalkostenwert", l.Personalkostenwert);

  const auto& a = lohn.ansicht();
  // Label texts are printed under names with the prefix "caption.", for example
  // caption.Grundfreibetrag.
  const auto text = [&](const char* name, const std::string& wert) { out.putText(std::string("caption.") + name, wert); };
  text("VermLeistu", a.VermLeistu);
  text("Kinderfreibetraege", a.Kinderfreibetraege);
  text("AlterWert", a.AlterWert);
  text("Vorsorgepauschale", a.Vorsorgepauschale);
  text("SummeFreibetraege", a.SummeFreibetraege);
  text("Haushaltsfreibetrag", a.Haushaltsfreibetrag);
  text("Grundfreibetrag", a.Grundfreibetrag);
  text("Werbungskosten", a.Werbungskosten);
  out.put("niftometer11", a.niftometer11);
  // The display flags are printed as 1 or 0.
  out.put("Bezeichnung7.Warnfarbe", a.Bezeichnung7.Warnfarbe ? 1 : 0);
  out.put("Bezeichnung8.Warnfarbe", a.Bezeichnung8.Warnfarbe ? 1 : 0);
  out.put("Bezeichnung11.Warnfarbe", a.Bezeichnung11.Warnfarbe ? 1 : 0);
  out.put("Bezeichnung21.Warnfarbe", a.Bezeichnung21.Warnfarbe ? 1 : 0);
  out.put("Bezeichnung7.Unterstrichen", a.Bezeichnung7.Unterstrichen ? 1 : 0);
  out.put("Bezeichnung21.Unterstrichen", a.Bezeichnung21.Unterstrichen ? 1 : 0);
}

void run(probe::Args& args, probe::Output& out) {
  mv::engine::Lohn lohn;
  LohnZustand& z = lohn.zustand();
  // Bruttowerte runs before the generic inputs, so an input named explicitly can override what it
  // derived from gross=.
  Bruttowerte(z, args);
  for (const Eingabe& e : Eingaben(z))
    if (args.has(e.name)) Setzen(e, args);
  // Every read is done by this point, so a leftover name stops the command before the run starts.
  args.requireAllUsed();
  // The control values named on the command line reach the run as the
  // calculator window's would: converted once, here.
  mv::engine::LaufEingang eingang;
  // The control values are converted once, here. Any exception from that conversion is rethrown as
  // a runtime_error with the prefix "Berechnung abgebrochen: ".
  try {
    eingang = mv::engine::EingangDerSteuerelemente(z.fall, z.steuerelemente);
  } catch (const std::exception& fehler) {
    throw std::runtime_error(std::string("Berechnung abgebrochen: ") + fehler.what());
  }
  const auto ergebnis = lohn.Berechnen(eingang);
  // A run that does not end as Berechnet throws its error text, and nothing is printed.
  if (ergebnis.status != mv::engine::LaufStatus::Berechnet) throw std::runtime_error(ergebnis.fehler);
  Ausgeben(lohn, out);
}

}  // namespace

// Registers the command under "run" with its usage text.
PROBE_COMMAND("run", run,
              "[gross=] [year=] [month=] [class=] and any case variable or control value by its name "
              "(Jahrescode=, KinderfreibetragZahl=, KVPLUSCmb=, DVSchalter(0)= ...): one engine run, every result");
