#pragma once
// Test support for the contribution, employer and result stages: a case of a
// given month with the rates the input handlers would set, one complete
// monthly run over every stage, and the official year values of the
// reference table.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/lauf_arbeitgeber.h"
#include "engine/lauf_beitraege.h"
#include "engine/lauf_ergebnis.h"
#include "engine/lauf_stufen.h"
#include "engine/lohn_zustand.h"
#include "platform/number_text.h"

namespace mv::engine::testfall {

// Drops the run's notes.
class KeineMeldungen final : public MeldungsPort {
 public:
  void Hinweis(Hinweisart, std::string_view, std::string_view) override {}
};

// The general health rate the health-rate input forces from 2009 (without the
// 0.9 % special contribution); before 2009 the case's own rate, 14.0 here.
inline float KVSatzDerPeriode(int jahrescode, int monat) {
  if (jahrescode == 109) return monat <= 6 ? 14.6f : 14.0f;
  if (jahrescode == 110) return 14.0f;
  if (jahrescode >= 111) return 14.6f;
  return 14.0f;
}

// A West, class I case of month `monat` with gross `brutto`, statutorily
// insured, no church tax, no children counted, not childless.
inline LohnZustand Fall(int jahrescode, int monat, double brutto) {
  LohnZustand z;
  LohnFall& f = z.fall;
  f.Jahrescode = jahrescode;
  f.RechenMonat = monat;
  f.KVSatz = KVSatzDerPeriode(jahrescode, monat);
  f.SonderbeitragVor2015 = jahrescode <= 114 ? 1 : 0;
  f.PVZuschlagJahr = jahrescode >= 105 ? 1 : 0;
  f.PVElternteil = 1;
  f.PVKindercode = 1;
  f.BGGrenze = 144000;
  f.InsolvenzumlageBefreit = 1;
  f.DVGrenze[0] = 146;
  z.steuerelemente.Monatsgeber = monat;
  z.steuerelemente.Option3D1 = jahrescode - 92;
  if (brutto > 30000.99) {
    f.BruttoMonat = brutto;
    z.eingang.Brutto = vb::CCur(brutto);
  } else {
    const long cent = std::lround(brutto * 100);
    z.steuerelemente.GeldEingabe = static_cast<int>(cent / 100);
    z.steuerelemente.PfgEingabe = static_cast<int>(cent % 100);
    z.eingang.Brutto = Currency::fromRaw(cent * 100);
  }
  return z;
}

// The care data the care inputs set: childless surcharge or, from July 2023,
// the child discount of `kinder` children under 25 (0 = childless).
inline void Pflegedaten(LohnZustand& z, bool kinderlos, int kinder = 1) {
  LohnFall& f = z.fall;
  const bool ab2023Juli = f.Jahrescode > 123 || (f.Jahrescode == 123 && f.RechenMonat >= 7);
  f.PVKinderlos = kinderlos ? 1 : 0;
  f.PVElternteil = kinderlos ? 0 : 1;
  f.PVKinderzahl = kinderlos ? 0 : kinder;
  f.PVKindercode = kinderlos ? 0 : kinder + 1;
  if (kinderlos) {
    f.PVZuschlagAN = f.Jahrescode >= 123 && ab2023Juli ? 0.6f : (f.Jahrescode >= 122 ? 0.35f : 0.25f);
    if (f.Jahrescode < 105) f.PVZuschlagAN = 0;
  } else if (ab2023Juli) {
    const int gezaehlt = kinder < 2 ? 0 : (kinder > 5 ? 4 : kinder - 1);
    f.PVZuschlagAN = -0.25f * static_cast<float>(gezaehlt);
  } else {
    f.PVZuschlagAN = 0;
  }
}

// One complete monthly run over every stage, in the order of the run.
inline void Monatslauf(LohnZustand& z) {
  KeineMeldungen meldungen;
  LaufKontext k{z, meldungen};
  using Stufe = void (*)(LaufKontext&);
  static const Stufe stufen[] = {
      &PflegeflagUndJahrSetzen,        &SaetzeDesFallsSetzen,         &KlassenfaktorenSetzen,
      &VWLUndPauschaleDirektversicherung, &PauschbetraegeUndEntlastungSetzen, &KinderfreibetraegeZeigen,
      &BruttoUndSteuerbruttoBilden,    &KammerbeitragBerechnen,       &EntlastungenUndAlteDirektversicherung,
      &JahreslohnAufTabellenstufe,     &VorsorgepauschaleDesLaufs,    &FreibetragsfelderZeigen,
      &JahreslohnsteuerBerechnen,      &MinijobUndEinmalzahlungBesteuern, &KonstanterSatzUndGrenzsteuersatz,
      &SoliUndKirchensteuerBerechnen,  &SVPflichtBruttoBilden,        &BeitraegeANBerechnen,
      &EinmalBeitraegeANBerechnen,     &ErgebnisBerechnen,
  };
  for (Stufe s : stufen) s(k);
}

// The stages up to the liable gross only (the inputs of the contribution stage).
inline void BisSVBrutto(LohnZustand& z) {
  KeineMeldungen meldungen;
  LaufKontext k{z, meldungen};
  using Stufe = void (*)(LaufKontext&);
  static const Stufe stufen[] = {
      &PflegeflagUndJahrSetzen,        &SaetzeDesFallsSetzen,         &KlassenfaktorenSetzen,
      &VWLUndPauschaleDirektversicherung, &PauschbetraegeUndEntlastungSetzen, &KinderfreibetraegeZeigen,
      &BruttoUndSteuerbruttoBilden,    &KammerbeitragBerechnen,       &EntlastungenUndAlteDirektversicherung,
      &JahreslohnAufTabellenstufe,     &VorsorgepauschaleDesLaufs,    &FreibetragsfelderZeigen,
      &JahreslohnsteuerBerechnen,      &MinijobUndEinmalzahlungBesteuern, &KonstanterSatzUndGrenzsteuersatz,
      &SoliUndKirchensteuerBerechnen,  &SVPflichtBruttoBilden,
  };
  for (Stufe s : stufen) s(k);
}

inline void Beitraege(LohnZustand& z) {
  KeineMeldungen meldungen;
  LaufKontext k{z, meldungen};
  BeitraegeANBerechnen(k);
  EinmalBeitraegeANBerechnen(k);
}

// One row of the official year values (rules/tests/data/sv-years.csv).
struct SVJahr {
  int jahr = 0;
  int abMonat = 1;
  std::map<std::string, std::string> feld;
  double zahl(const std::string& name) const {
    const auto it = feld.find(name);
    if (it == feld.end() || it->second.empty()) return 0;
    return std::strtod(it->second.c_str(), nullptr);
  }
};

inline std::vector<SVJahr> SVJahre() {
  std::ifstream in(std::string(MEROVANT_SOURCE_DIR) + "/rules/tests/data/sv-years.csv");
  if (!in) throw std::runtime_error("sv-years.csv fehlt");
  std::vector<std::string> kopf;
  std::vector<SVJahr> zeilen;
  std::string zeile;
  while (std::getline(in, zeile)) {
    if (zeile.empty() || zeile[0] == '#') continue;
    // Fields up to the notes; the notes and sources may contain commas but come last.
    std::vector<std::string> teile;
    std::stringstream ss(zeile);
    std::string teil;
    while (std::getline(ss, teil, ',')) teile.push_back(teil);
    if (kopf.empty()) {
      kopf = teile;
      continue;
    }
    SVJahr j;
    for (std::size_t i = 0; i < kopf.size() && i < teile.size(); ++i) j.feld[kopf[i]] = teile[i];
    j.jahr = std::atoi(j.feld["year"].c_str());
    j.abMonat = std::atoi(j.feld["from_month"].c_str());
    zeilen.push_back(j);
  }
  return zeilen;
}

// Half up to the cent on the decimal value, as contribution shares are
// rounded (§ 121 SGB IV: kaufmännisch).
inline double Cent(double wert) { return std::floor(wert * 100 + 0.5 + 1e-9) / 100; }

}  // namespace mv::engine::testfall
