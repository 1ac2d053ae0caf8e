// engine-probe command "lst": the annual wage tax of a tax class for an annual
// wage, with the values the rule writes back.
//
// The values in effect that the rule reads default to what the year switch
// sets for the year, month and region (pension ceiling and rates); the health
// add-on rate defaults to the official average add-on rate of the year
// (§ 242a SGB V), the general health rate to 14.6. Every one of them can be
// given by its name.
#include <cstdint>
#include <string>

#include "probe.h"
#include "platform/currency.h"
#include "rules/jahr_setzen.h"
#include "rules/lst_klasse.h"
#include "rules/regelstand.h"
#include "rules/sv_tabellen.h"
#include "rules/tarif.h"

namespace {

namespace r = mv::rules;

int imBereich(const std::string& name, std::int64_t wert, std::int64_t min, std::int64_t max) {
  if (wert < min || wert > max) {
    throw probe::UsageError(name + " muss zwischen " + std::to_string(min) + " und " + std::to_string(max) +
                            " liegen");
  }
  return static_cast<int>(wert);
}

// Official average health add-on rate of the year, percent (0 before 2015).
float durchschnittlicherZusatzbeitrag(int jahr) {
  switch (jahr) {
    case 2015: return 0.9f;
    case 2016: return 1.1f;
    case 2017: return 1.1f;
    case 2018: return 1.0f;
    case 2019: return 0.9f;
    case 2020: return 1.1f;
    case 2021: return 1.3f;
    case 2022: return 1.3f;
    case 2023: return 1.6f;
    case 2024: return 1.7f;
    case 2025: return 2.5f;
    case 2026: return 2.9f;
    default: return 0.0f;
  }
}

void lst(probe::Args& args, probe::Output& out) {
  const int jahr = imBereich("year", args.integer("year"), 1992, 2026);
  const int monat = imBereich("month", args.integer("month", 1), 1, 12);
  const int klasse = imBereich("class", args.integer("class"), 1, 6);
  const double lohn = args.number("wage");
  const double kinder = args.number("children", 0);
  const int region = imBereich("region", args.integer("region", 0), 0, 1);
  const int jahrescode = jahr - 1900;
  // The year code the rule is called with (the engine passes 114 in 2015 before December).
  const int argumentJahr = imBereich("yearcode", args.integer("yearcode", jahrescode), 92, 126);
  const int tabellenart = imBereich("BesondereTabelle", args.integer("BesondereTabelle", 0), 0, 1);
  if (kinder < 0) throw probe::UsageError("children darf nicht negativ sein");

  r::SVTabellen tabellen;
  r::SVTabellenFuellen(tabellen, monat);
  r::JahrSetzenEingaben js;
  js.RechenMonat = monat;
  js.Neuland = region;
  js.BBGLaendergruppeRV = region;
  js.BBGLaendergruppeKV = region;
  r::JahresParameter p;
  r::JahrSetzen(jahrescode, js, tabellen, p);

  r::LStKlasseEingaben e;
  r::VorsorgeEingaben& v = e.vorsorge;
  v.Jahrescode = jahrescode;
  v.RechenMonat = monat;
  v.AktSteuerklasse = imBereich("AktSteuerklasse", args.integer("AktSteuerklasse", klasse), 1, 6);
  v.BBGRente = static_cast<float>(args.number("BBGRente", p.BBGRente));
  v.RVSatz = static_cast<float>(args.number("RVSatz", tabellenart == 1 ? 0.0f : p.RVSatz));
  v.AVSatz = static_cast<float>(args.number("AVSatz", tabellenart == 1 ? 0.0f : p.AVSatz));
  v.KVSatz = static_cast<float>(args.number("KVSatz", mv::rules::KVAllgemeinerSatzImJahr(mv::rules::kLetzterJahrescode)));
  v.KVZusatzSatz = static_cast<float>(
      args.number("KVZusatzSatz", tabellenart == 1 ? 0.0f : durchschnittlicherZusatzbeitrag(jahr)));
  v.PVSachsen = imBereich("PVSachsen", args.integer("PVSachsen", 1), 1, 2);
  v.PVKinderlos = imBereich("PVKinderlos", args.integer("PVKinderlos", 0), 0, 1);
  v.PVZuschlagAN = static_cast<float>(args.number("PVZuschlagAN", 0));
  v.PrivatVersichert = imBereich("PrivatVersichert", args.integer("PrivatVersichert", 0), -32768, 32767);
  v.PKVGesamtBeitrag = args.number("PKVGesamtBeitrag", 0);
  v.ErstattungKranken = static_cast<float>(args.number("ErstattungKranken", 0));
  v.ErstattungPflege = static_cast<float>(args.number("ErstattungPflege", 0));
  v.Versorgungsbezuege = static_cast<float>(args.number("Versorgungsbezuege", 0));
  e.OhneZTabelle = imBereich("OhneZTabelle", args.integer("OhneZTabelle", 1), -32768, 32767);
  e.FaktorKlasse4 = args.number("factor", 1.0);

  const r::LStKlasseErgebnis erg = r::LStKlasse(lohn, klasse, tabellenart, argumentJahr, e);
  out.put("tax", erg.steuer);
  out.put("wage", erg.lohn);
  out.put("vorsorgepauschale", erg.vorsorgepauschale);
  out.put("SonderausgabenPauschbetrag", static_cast<double>(erg.SonderausgabenPauschbetrag));
  out.put("AlleinerzEntlastung", static_cast<double>(erg.AlleinerzEntlastung));
  out.put("FaktorKlasse4", erg.FaktorKlasse4);

  if (args.has("children")) {
    // The tax with the child allowances deducted (the assessment base of the
    // surcharge and the church tax): both parents' allowances in classes I-III,
    // one parent's in class IV, none in V and VI.
    const int anteil = klasse <= 3 ? 2 : klasse == 4 ? 1 : 0;
    const double freibetrag = kinder * p.KinderfreibetragJeElternteil * anteil;
    double steuer = erg.steuer;
    if (anteil > 0) {
      const double stufe = argumentJahr < 102 ? 54 : argumentJahr <= 103 ? 36 : 1;
      auto tarif = [&](double x) {
        return r::EStTarif(x, argumentJahr, e.OhneZTabelle, e.FaktorKlasse4, monat).steuer;
      };
      const double x = mv::vb::Int((erg.einkommen - freibetrag) / stufe) * stufe;
      steuer = klasse == 3 ? 2 * tarif(mv::vb::Int((x / 2) / stufe) * stufe) : tarif(x);
    }
    out.put("kinderfreibetrag", freibetrag);
    out.put("tax_children", steuer);
  }
}

}  // namespace

PROBE_COMMAND("lst", lst,
              "year= class= wage= [month=1] [children=] [factor=1] [region=0] [yearcode=] [BesondereTabelle=0] "
              "[BBGRente= RVSatz= AVSatz= KVSatz= KVZusatzSatz= PVSachsen= PVKinderlos= PVZuschlagAN= "
              "PrivatVersichert= PKVGesamtBeitrag= ErstattungKranken= ErstattungPflege= Versorgungsbezuege= "
              "OhneZTabelle= AktSteuerklasse=]: annual wage tax of a tax class and the values the rule writes back");
