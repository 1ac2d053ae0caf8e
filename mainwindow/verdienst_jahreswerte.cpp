// Per-year constants of the main window and the next-period settings.
//
// The tax and care values of a year and the compulsory-insurance and mini-job
// limits are taken from the year switch and the year tables, so that the main
// window and the engine agree on every figure (the window's own copies of
// them were out of date for several years).

#include "mainwindow/verdienst.h"
#include "rules/beitraege.h"
#include "rules/geldtext.h"
#include "rules/jahr_setzen.h"
#include "rules/kommendes_jahr.h"
#include "rules/sv_tabellen.h"

namespace mv::mainwindow {
namespace {

constexpr int k2006 = 106;
constexpr int k2023 = 123;
constexpr int k2026 = 126;
// From 1995 an East case in Berlin takes the West health and care ceilings.
constexpr int kBerlinWestAb = 95;

bool imTabellenjahr(int jahrescode) {
  return jahrescode >= rules::kErsterTabellenJahrescode && jahrescode <= rules::kLetzterTabellenJahrescode;
}
bool nullOderEins(int wert) { return wert == 0 || wert == 1; }

// The year switch's values for a year and month, computed on scratch copies
// so that neither the shared tables nor the engine are touched.
rules::JahresParameter jahreswerte(int jahrescode, int rechenMonat, int neuland, int knappschaft) {
  rules::JahrSetzenEingaben eingaben;
  eingaben.RechenMonat = rechenMonat >= 1 && rechenMonat <= 12 ? rechenMonat : 1;
  eingaben.Neuland = nullOderEins(neuland) ? neuland : 0;
  eingaben.BBGLaendergruppeRV = eingaben.Neuland;
  eingaben.BBGLaendergruppeKV = eingaben.Neuland;
  eingaben.KnappschaftVersichert = nullOderEins(knappschaft) ? knappschaft : 0;
  rules::SVTabellen tabellen;
  rules::SVTabellenFuellen(tabellen, eingaben.RechenMonat);
  rules::JahresParameter parameter;
  rules::JahrSetzen(jahrescode, eingaben, tabellen, parameter);
  return parameter;
}

}  // namespace

void Verdienst::WerteCashOrdnen(int jahr) {
  fall::RegelWerte& r = regeln();
  const fall::FallZustand& f = fall();

  // Tax and care values of the year (2006-2023; other years keep theirs).
  if (jahr >= k2006 && jahr <= k2023) {
    const rules::JahresParameter p = jahreswerte(jahr, r.RechenMonat, f.Neuland, f.KnappschaftVersichert);
    r.KinderAltRecht = 0;
    r.SoliSatz = 5.5f;
    r.GrundfreibetragJahr = p.GrundfreibetragJahr;
    r.PVSatz = p.PVGrundsatz;
    r.KinderfreibetragJeElternteil = p.KinderfreibetragJeElternteil;
  }
  r.PauschSteuerSatz = 20;
  r.SonderausgabenPauschbetrag = 36;

  // Ceilings in effect from the shared tables (which may hold next-period
  // values in their 2007 slot).
  if (imTabellenjahr(jahr) && nullOderEins(f.Neuland) && nullOderEins(f.KnappschaftVersichert)) {
    const rules::SVTabellen& t = r.SVTabellen;
    r.BBGRente = t.BBGRente(jahr, f.Neuland, f.KnappschaftVersichert);
    int kvRegion = f.Neuland;
    if (jahr >= kBerlinWestAb && f.Neuland == 1) kvRegion = f.BundeslandIndex == 0 ? 0 : 1;
    r.BBGKranken = t.BBGKranken(jahr, kvRegion);
    r.BBGPflege = t.BBGPflege(jahr, kvRegion);
    r.BBGArbeitslos = t.BBGArbeitslos(jahr, f.Neuland);

    const rules::Waehrungsanzeige anzeige{r.Jahrescode, r.EURStattZeichen};
    Label18.setCaption(rules::BetragMitWaehrung(static_cast<double>(r.BBGRente), anzeige));
    Label21.setCaption(rules::BetragMitWaehrung(static_cast<double>(r.BBGKranken), anzeige));
  }

  // Limits of the calculation year (the shared year code, not the argument).
  const int jc = r.Jahrescode;
  if (jc >= k2006 && jc <= k2026) {
    const rules::JahresParameter p = jahreswerte(jc, r.RechenMonat, f.Neuland, f.KnappschaftVersichert);
    r.VersPflichtGrenze = p.VersPflichtGrenze;
    r.GeringGrenze = p.GeringGrenze;
    Label24.setCaption(rules::BetragMitWaehrung(static_cast<double>(p.VersPflichtGrenze),
                                                rules::Waehrungsanzeige{jc, r.EURStattZeichen}));
    if (const auto mahlzeit = rules::SachbezugMahlzeit(jc)) r.SachbezugMahlzeit = *mahlzeit;
  }
}

void Verdienst::KommendesJahrLesen() {
  fall::ProgrammZustand& p = programm();
  if (!p.Einstellungsordner.empty()) {
    p.IniPfad = (std::filesystem::path(p.Einstellungsordner) / fall::kEinstellungsdateiName).string();
  }
  const IniFile datei = p.IniPfad.empty() ? IniFile() : IniFile::load(p.IniPfad);
  rules::KommendesJahrLesen(regeln().SVTabellen, [&](std::string_view schluessel) {
    return datei.value("folgender Zeitraum", schluessel);
  });
  fall::FolgezeitraumTexteLesen(datei, einstellungen());
  fall::KammerbeitragLesen(datei, einstellungen());
}

}  // namespace mv::mainwindow
