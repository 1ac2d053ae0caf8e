// engine-probe command "pass": one case through the engine's typed entry on
// a fresh engine, printing every result panel and the employer values.
//
// The fresh engine stands as before its reset: no year button pressed (so the
// pass's year switch runs and sets the year's values), a parent without
// children for the care rate. Case variables are set by their program names;
// the numbers beside them (gross, rates, factor, care children) have their own names.
#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/lohn.h"
#include "engine/lohn_formular.h"
#include "ergebnis_ausgabe.h"
#include "probe.h"

namespace {

using mv::Currency;
using mv::engine::LohnFall;

// Pairs a name accepted on the command line with a typed pointer into a case. The type the variant
// holds decides how Setzen parses the value. The pointers aim into the LohnFall given to
// Fallwerte, so an entry is only usable while that case lives.
struct Fallwert {
  std::string name;
  std::variant<int*, float*, double*, Currency*> ziel;
};

// MV_FALL turns each member name into its string, so the key is the field's program name. Array
// elements use the "(i)" notation, and only the indexes listed here can be set; for example,
// PVRVPflichtig(1) has no entry. The table must be built on the case that is later calculated,
// which in pass is e.fall.
std::vector<Fallwert> Fallwerte(LohnFall& f) {
  return {
#define MV_FALL(NAME) {#NAME, &f.NAME}
      MV_FALL(EURStattZeichen), MV_FALL(Neuland), MV_FALL(BundeslandIndex), MV_FALL(KnappschaftVersichert),
      MV_FALL(BBGLaendergruppeKV), MV_FALL(BBGLaendergruppeRV), MV_FALL(KinderfreibetragZahl),
      MV_FALL(KinderfreibetraegeInLohnsteuer), MV_FALL(KindergeldAlsNettobezug), MV_FALL(Alter64Erreicht),
      MV_FALL(AltersrentenBezug), MV_FALL(KirchensteuerHebesatz), MV_FALL(KirchensteuersatzPauschal),
      MV_FALL(KappungSatz), MV_FALL(Mindestkirchensteuer), MV_FALL(EingetragenerFreibetrag), MV_FALL(BesondereTabelle),
      MV_FALL(KonstanterSteuersatzModus), MV_FALL(KonstanterSteuersatz), MV_FALL(MinijobSteuerart),
      MV_FALL(OhneZTabelle), MV_FALL(SVBrutto), MV_FALL(SVBruttoAbweichend), MV_FALL(SteuerfreiAnteil),
      MV_FALL(GeldwerterVorteil), MV_FALL(VWLGesamt), MV_FALL(VWLArbeitgeberAnteil), MV_FALL(VWLEnthaltenWahl),
      MV_FALL(Versorgungsbezuege), MV_FALL(VersorgungsbeginnIndex), MV_FALL(GeburtsjahrIndex),
      MV_FALL(SonderVersorgungsbezug), MV_FALL(ErsterVersorgungsbezug), MV_FALL(EinmalzahlungMonat),
      MV_FALL(EinmalzahlungVariante), MV_FALL(SteuerbruttoBisher), MV_FALL(EinmalzahlungenBisher),
      MV_FALL(SVTageBisher), MV_FALL(SVBruttoBisherKV), MV_FALL(SVBruttoBisherRV), MV_FALL(SVBruttoBisherAV),
      MV_FALL(Maerzklausel), MV_FALL(DVBeitrag), MV_FALL(PensionskasseUeberhang), MV_FALL(DVNeuesRecht),
      MV_FALL(DVBegrenzungAn), MV_FALL(BAVWeg), MV_FALL(SteuerFrei2Betrag), MV_FALL(SVFrei2Betrag),
      MV_FALL(Steuerfrei3Betrag), MV_FALL(SVFrei3Betrag), MV_FALL(NurSteuerfreiKasse), MV_FALL(NurSteuerfreiDV),
      MV_FALL(SVPflicht), MV_FALL(AVPflichtig), MV_FALL(KnappschaftZusatzPflichtig), MV_FALL(PVKinderlos),
      MV_FALL(PVSachsen), MV_FALL(SVAutomatik), MV_FALL(ImmerIndividuell), MV_FALL(PrivatVersichert),
      MV_FALL(PKVGesamtBeitrag), MV_FALL(FreiKVBeitrag), MV_FALL(ErstattungKranken), MV_FALL(PrivatPVBeitrag),
      MV_FALL(ErstattungPflege), MV_FALL(GleitzoneAnwenden), MV_FALL(GleitzoneAltAktiv), MV_FALL(MinijobAbgabenart),
      MV_FALL(KurzfristBeschaeftigt), MV_FALL(UmlageU1Satz), MV_FALL(UmlageU2Satz), MV_FALL(BerufsgenossenschaftSatz),
      MV_FALL(InsolvenzumlageBefreit), MV_FALL(KammerbeitragSatz), MV_FALL(KammerbeitragAb),
      MV_FALL(KammerbeitragMax),
#undef MV_FALL
      {"PauschKirchensteuerPflicht(0)", &f.PauschKirchensteuerPflicht[0]},
      {"NettoBeAbzug(0)", &f.NettoBeAbzug[0]},
      {"NettoBeAbzug(1)", &f.NettoBeAbzug[1]},
      {"NettoBeAbzug(2)", &f.NettoBeAbzug[2]},
      {"VorjahresKVSatz(0)", &f.VorjahresKVSatz[0]},
      {"DVSchalter(0)", &f.DVSchalter[0]},
      {"DVSchalter(1)", &f.DVSchalter[1]},
      {"PVRVPflichtig(0)", &f.PVRVPflichtig[0]},
      {"PVRVPflichtig(2)", &f.PVRVPflichtig[2]},
      {"MinijobSchalter(0)", &f.MinijobSchalter[0]},
      {"MinijobSchalter(1)", &f.MinijobSchalter[1]},
  };
}

// std::visit calls the lambda with whichever pointer the entry holds, so each field is read with
// the parser of its own type.
void Setzen(const Fallwert& w, probe::Args& args) {
  std::visit(
      [&](auto* ziel) {
        using T = std::remove_pointer_t<decltype(ziel)>;
        // With if constexpr, each instantiation of the lambda keeps only the branch for its own T,
        // so the assignment always matches the pointer type.
        if constexpr (std::is_same_v<T, int>) {
          const auto wert = args.integer(w.name);
          // Integer fields are limited to the 16-bit range. For example, 40000 raises a
          // UsageError, so no value is cut down silently.
          if (wert < -32768 || wert > 32767) throw probe::UsageError(w.name + " liegt außerhalb -32768..32767");
          *ziel = static_cast<int>(wert);
        } else if constexpr (std::is_same_v<T, float>) {
          *ziel = static_cast<float>(args.number(w.name));
        } else if constexpr (std::is_same_v<T, double>) {
          *ziel = args.number(w.name);
        } else {
          *ziel = args.money(w.name);
        }
      },
      w.ziel);
}

// Prints every result panel, then the employer shares and the levy amounts, then the personnel
// cost value.
void Ausgeben(const mv::engine::Abrechnung& e, probe::Output& out) {
  probe::ErgebnisfelderAusgeben(e.ergebnis, out, probe::Panelumfang::Alle);
  const auto& a = e.arbeitgeber;
  out.putSingle("AGAnteilKV", a.AGAnteilKV);
  out.putSingle("AGAnteilRV", a.AGAnteilRV);
  out.putSingle("AGAnteilAV", a.AGAnteilAV);
  out.putSingle("AGAnteilPV", a.AGAnteilPV);
  out.putSingle("KammerbeitragBetrag", a.KammerbeitragBetrag);
  out.putSingle("AGPauschalsteuer", a.AGPauschalsteuer);
  out.put("Personalkostenwert", a.Personalkostenwert);
}

void pass(probe::Args& args, probe::Output& out) {
  mv::engine::Lohn lohn;
  auto& z = lohn.zustand();
  // These are set on the engine's state before the form is built on it and before Eingaben() takes
  // the inputs, which is what gives the pass its fresh-engine starting point.
  z.steuerelemente.Option3D1 = -1;
  z.fall.PVElternteil = 1;
  z.fall.PVKindercode = 1;
  mv::engine::LohnFormular formular(lohn);
  mv::engine::Rechenfall e = formular.Eingaben();

  // The year must be between 1992 and 2026 and is stored as a year code, for example 2024 → 124.
  const auto jahr = args.integer("year");
  if (jahr < 1992 || jahr > 2026) throw probe::UsageError("year muss zwischen 1992 und 2026 liegen");
  e.fall.Jahrescode = static_cast<int>(jahr - 1900);
  // Month and class are passed as given, with no range check here.
  e.fall.RechenMonat = static_cast<int>(args.integer("month"));
  e.fall.AktSteuerklasse = static_cast<int>(args.integer("class"));
  e.werte.Brutto = args.money("gross");
  // Without children=, the count the form supplied stays unchanged.
  if (args.has("children")) e.fall.KinderfreibetragZahl = static_cast<float>(args.number("children"));
  // Each number defaults to the value already in e, so leaving it out keeps the form's own value.
  e.werte.KVSatz = static_cast<float>(args.number("KVSatz", e.werte.KVSatz));
  e.werte.KVZusatzbeitrag = static_cast<float>(args.number("KVZusatzSatz", e.werte.KVZusatzbeitrag));
  e.werte.PVKinderzahl = static_cast<int>(args.integer("PVKinderzahl", e.werte.PVKinderzahl));
  e.werte.Faktor = args.number("FaktorKlasse4", e.werte.Faktor);
  // Named case variables are applied after the numbers above, so they win where both set one
  // field. For example, children=1 together with KinderfreibetragZahl=2 calculates with 2.
  for (const Fallwert& w : Fallwerte(e.fall))
    if (args.has(w.name)) Setzen(w, args);
  // This runs after every read, so an unknown or misspelled name stops the command before any
  // calculation.
  args.requireAllUsed();

  const mv::engine::Abrechnung ergebnis = formular.Rechnen(e);
  // Only a calculated result prints panels. A rejected or failed pass prints its status and the
  // engine's message instead.
  switch (ergebnis.status) {
    case mv::engine::AbrechnungStatus::Berechnet:
      out.putText("status", "berechnet");
      Ausgeben(ergebnis, out);
      break;
    case mv::engine::AbrechnungStatus::Abgelehnt:
      out.putText("status", "abgelehnt");
      out.putText("meldung", ergebnis.meldung);
      break;
    case mv::engine::AbrechnungStatus::Fehlgeschlagen:
      out.putText("status", "fehlgeschlagen");
      out.putText("meldung", ergebnis.meldung);
      break;
  }
}

}  // namespace

PROBE_COMMAND("pass", pass,
              "gross= year= month= class= [children=] [KVSatz=] [KVZusatzSatz=] [PVKinderzahl=] [FaktorKlasse4=] "
              "and any case variable by its name (KirchensteuerHebesatz=, Neuland=, PVKinderlos= ...): one case "
              "through the typed entry on a fresh engine, every result panel and the employer values");
