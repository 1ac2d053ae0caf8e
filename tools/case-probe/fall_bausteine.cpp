/*
 * Recomputes the module amounts, flat taxes and BAV parts of a case the way the benefit-module
 * window leaves them after loading it. The case's entries and the settings are copied into one
 * recalculation input, driver::BausteineRechnen computes the amounts, and the results go back into
 * e.bausteine. The BAV sums then run against a local copy of the shared state and of the module
 * state. From that run, only the two BAV amounts come back. The value-account social insurance is
 * added last. The function reads e.fall and e.einstellungen, so the caller must fill them first.
 */
#include "fall_bausteine.h"

#include <cstdint>

#include "driver/bausteine_rechnen.h"
#include "driver/bav_summen.h"
#include "fall/fall_zustand.h"
#include "modules/bav_zuschuss.h"
#include "fall/baustein_zustand.h"
#include "modules/zahlfeld.h"
#include "platform/number_text.h"
#include "rules/beitraege.h"
#include "rules/geldtext.h"
#include "rules/sv_tabellen.h"

namespace mv::caseprobe {

namespace {

using modules::Zahltext;

}  // namespace

void BausteinsummenRechnen(const fall::Berechnungsfall& c, driver::TreiberEingaben& e) {
  const fall::FallZustand& f = e.fall;
  const fall::Einstellungen& st = e.einstellungen;
  fall::BausteinZustand& b = e.bausteine;
  const int jahr = f.EingabeJahrMonat[0];

  // The module amounts go in as formatted texts, as the window's boxes would hold them. The
  // numeric values and flags of the case go in beside them.
  driver::Neuberechnungseingaben n;
  n.WarenCmb = Zahltext(c.Warengutschein);
  n.DWGarcmb = Zahltext(c.Garagengeld);
  n.KindBetrTxt = Zahltext(c.Kinderbetreuung);
  n.HandyGeldTxt = Zahltext(c.Handykosten);
  n.SonstStFrTxt = Zahltext(c.WeitererBausteinBetrag);
  n.StromGeldTxt = Zahltext(c.HaushaltBetragEingabe);
  n.SonstHaushalt = c.HaushaltsstromName;
  n.InterNutzCmb = c.Internetpauschale;
  n.EssScheckHaken = c.EssenScheckAktiv;
  n.SachbezugVariante = c.EssenArt == 0;
  n.Werkzeuggeld = c.Werkzeuggeld;
  n.Kinderbetreuung = c.Kinderbetreuung;
  n.Internetpauschale = c.Internetpauschale;
  n.JobticketModus = c.JobticketModus;
  n.JobticketBetrag = c.JobticketBetrag;
  n.EntfernungKm = c.EntfernungKm;
  n.EntfernungPauschsteuerPflicht = rules::EntfernungPauschsteuerPflicht(c.JobticketModus, jahr, c.EntfernZus);
  n.EssenPauschAG = c.EssenPauschAG;
  n.EssenPauschAN = c.EssenPauschAN;
  n.InternetPauschAG = c.InternetPauschAG;
  n.InternetPauschAN = c.InternetPauschAN;
  n.EntfernungAGPauschal = c.EntfernungAGPauschal;
  n.EntfernungANPauschal = c.EntfernungANPauschal;
  n.VerpflPauschWer = c.VerpflPauschWer;
  n.VerpflTageFrei = c.VerpflTageFrei;
  n.VerpflFreiAktiv = c.VerpflFreiAktiv;
  n.VerpflTagePauschal = c.VerpflTagePauschal;
  n.VerpflPauschalAktiv = c.VerpflPauschalAktiv;
  n.Fernfahrer = c.Fernfahrer[0];
  n.FixBarlohnminderung = c.FixBarlohnminderung;
  n.KirchensteuerpflichtBausteine = f.KirchensteuerpflichtBausteine;
  // Zero when the case is not church-tax liable. With liability 1 and a rate of 9, the rate passed
  // on is 9.
  n.KirchensteuerHebesatz = static_cast<float>(f.Kirchensteuerpflicht) * f.KirchensteuerSatz;
  n.KirchensteuersatzPauschalLand = f.KirchensteuersatzPauschalLand;
  n.Jahrescode = jahr;
  n.EingabeJahrcode = jahr;
  n.RechenMonat = f.EingabeJahrMonat[1];
  // A year without a meal value gives zero instead of stopping.
  n.SachbezugMahlzeit = rules::SachbezugMahlzeit(jahr).value_or(Currency{});
  n.VMATagessatz = c.VMATagessatz;
  n.Barlohnplus = c.Barlohnplus;
  n.Barlohnmin = c.Barlohnmin;
  n.Aufkappung = c.Aufkappung;
  n.PKircheVoll = st.PKircheVoll;
  n.TageEssen = st.TageEssen;
  n.Tagekm = c.Tagekm;
  n.AGZuEssen = c.AGZuEssen;
  n.zus = {st.WarenZus,   st.GarageZus, st.KiBetreuZus, st.WerkzeugZus,  st.HandyZus,    st.InternetZus,
           st.EntfernZus, st.WerbeZus,  st.StromZus,    st.EssenSachZus, st.EssenPauZus, st.VerpflMehrZus};
  const driver::Neuberechnung r = driver::BausteineRechnen(n);

  b.WarenGutscheinWert = r.WarenGutscheinWert;
  b.GaragenBetrag = r.GaragenBetrag;
  b.WerkzeugBetrag = r.WerkzeugBetrag;
  b.SonstBausteinBetrag = r.SonstBausteinBetrag;
  b.HaushaltBetrag = r.HaushaltBetrag;
  // The entered household amount is replaced only when the recalculation returns one; otherwise
  // the case's own entry stays.
  if (r.HaushaltBetragEingabe) b.HaushaltBetragEingabe = *r.HaushaltBetragEingabe;
  b.InternetBetrag = r.InternetBetrag;
  b.Entfernungsgeld = r.Entfernungsgeld;
  b.EssSachbezANSach = r.EssSachbezANSach;
  b.EssenScheckUmwandlung = r.EssenScheckUmwandlung;
  b.Esspauschumw = r.Esspauschumw;
  b.EssenPauschANAnteil = r.EssenPauschANAnteil;
  b.EssenPauschBasis = r.EssenPauschBasis;
  b.VerPflFreiGeld = r.VerPflFreiGeld;
  b.VerPflPauGeld = r.VerPflPauGeld;
  b.PauschsteuerAG = r.PauschsteuerAG;
  b.PauschsteuerAN = r.PauschsteuerAN;
  b.BausteinSumme = r.BausteinSumme;
  b.ProzBarlohnminderung = r.ProzBarlohnminderung;

  // The BAV sums with the employer-subsidy rule of the main window, on the
  // state that rule reads.
  fall::GemeinsamerZustand z;
  z.fall = f;
  z.einstellungen = st;
  rules::SVTabellenFuellen(z.regeln.SVTabellen, f.EingabeJahrMonat[1]);
  z.regeln.Jahrescode = jahr;
  fall::BausteinZustand m = b;
  // Loading a case takes the tool allowance as the statements read it.
  m.WerkzeuggeldGemerkt = b.Werkzeuggeld;

  // Box texts that do not parse as German currency count as zero. The last entry is the claim
  // multiplied by the subsidy flag, so it is zero when the flag is 0.
  const driver::BAVSummenEingaben bav{vb::ParseGermanCurrency(c.FallANUmwandlungText).value_or(Currency()),
                                      f.EntgeltumwandlungAktiv,
                                      f.VWLInBAV,
                                      f.VWLGesamtEingabe,
                                      f.VWLAGAnteilEingabe,
                                      f.AGZuschussAktiv,
                                      vb::ParseGermanCurrency(c.FallAGZuschussText).value_or(Currency()),
                                      c.AGVWLAnspruch * c.AGZuschussAktiv};
  const driver::BAVSummen s = driver::BAVSummenBilden(bav, [&](Currency& w) {
    return modules::BAVBetragBegrenzen(jahr, f.LandgruppeWahl, f.Basisentgelt, w, c.AGZuschussProzent,
                                       c.AGZuschussAufVWL, c.BRSGBegrenzung, z, m);
  });
  b.BAVANBetrag = s.BAVANBetrag;
  b.BAVAGBetrag = s.BAVAGBetrag;

  // The employer's social insurance on the value account, at the rate set in
  // the window or else his nominal rate (Saxony: half a point less care).
  if (f.Beschaeftigtenstatus[0] == 0) {
    const rules::SVTabellen& t = z.regeln.SVTabellen;
    const bool sachsen = f.LandgruppeWahl == 1 && f.BundeslandWahl == 3;
    const float pv = t.PVSatz(jahr) - (sachsen ? 1.0f : 0.0f);
    const float nominal = static_cast<float>(
        rules::Runden(static_cast<double>((f.KVAllgSatz + pv + t.RVSatz(jahr) + t.AVSatz(jahr)) / 2.0f), 3));
    const float satz = c.SVAGSatzVorgabe > 0 ? c.SVAGSatzVorgabe : nominal;
    b.WertkontoSVAG = vb::CCur((b.WertkontoAN + b.WertkontoAG).toDouble() * static_cast<double>(satz) / 100.0);
  }
}

}  // namespace mv::caseprobe
