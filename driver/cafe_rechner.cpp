/*
 * Connects the benefit-module window to the pure calculations: the free functions copy the
 * window's boxes and the shared state into input records, and CafeRechner runs the recalculation
 * and the BAV sums and writes their results back. BrMindRech computes first, then writes the
 * display and the module state under the rechnet_ flag, runs the lock check, stores the further
 * module's name and rebuilds the list. A BAVSummenbildung call made while rechnet_ is set only
 * marks summenOffen_, and BrMindRech then runs it once at its end. The three flags are the state
 * the two entry points share.
 */
#include "driver/cafe_rechner.h"

#include "driver/bav_summen.h"
#include "modules/bav_zuschuss.h"
#include "modules/cafe.h"

namespace mv::driver {

namespace {

// Sets a flag for the lifetime of a scope.
class Sperrflag {
 public:
  // Sets the flag on entry and clears it to false on exit, also when unwinding. Callers test the
  // flag before building one, so it never clears a flag that an outer scope set.
  explicit Sperrflag(bool& flag) : flag_(flag) { flag_ = true; }
  ~Sperrflag() { flag_ = false; }
  Sperrflag(const Sperrflag&) = delete;
  Sperrflag& operator=(const Sperrflag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

modules::Neuberechnungsanzeige NeuberechnungsanzeigeAus(const Neuberechnung& r, Currency bavHoechstbetrag) {
  modules::Neuberechnungsanzeige a;
  a.Esspauschumw = r.Esspauschumw;
  a.EssSachbezANSach = r.EssSachbezANSach;
  a.EssenScheckUmwandlung = r.EssenScheckUmwandlung;
  a.EssenPauschANAnteil = r.EssenPauschANAnteil;
  a.Entfernungsgeld = r.Entfernungsgeld;
  a.VerPflFreiGeld = r.VerPflFreiGeld;
  a.VerPflPauGeld = r.VerPflPauGeld;
  a.PauschsteuerAN = r.PauschsteuerAN;
  a.PauschsteuerAG = r.PauschsteuerAG;
  // The window's cash-pay reduction adds the employee's meal benefit in kind to the module sum;
  // the other amounts pass through unchanged.
  a.Barlohnminderung = r.BausteinSumme + r.EssSachbezANSach;
  a.ProzBarlohnminderung = r.ProzBarlohnminderung;
  a.Barlohnumwandlung = r.Barlohnumwandlung;
  a.ZusatzBausteinSumme = r.ZusatzBausteinSumme;
  a.BAVHoechstbetrag = bavHoechstbetrag;
  return a;
}

Bausteintexte BausteintexteAus(const modules::Cafe& c) {
  Bausteintexte t;
  for (std::size_t i = 0; i < t.SachLbl.size(); ++i) t.SachLbl[i] = c.SachLbl[i].caption();
  t.SonstBauTxt = c.SonstBauTxt.text();
  return t;
}

Cafefelder CafefelderAus(const modules::Cafe& c) {
  Cafefelder f;
  // Fills the inherited Bausteintexte part in one assignment, so the captions are read exactly as
  // BausteintexteAus reads them.
  static_cast<Bausteintexte&>(f) = BausteintexteAus(c);
  f.EntfPauChk = {c.EntfPauChk[0].value(), c.EntfPauChk[1].value()};
  f.Text5 = c.Text5.text();
  f.Text4 = c.Text4.text();
  f.Combo3ListIndex = c.Combo3.listIndex();
  return f;
}

Neuberechnungseingaben NeuberechnungseingabenAus(modules::Cafe& c) {
  // Case data and settings come from the shared state, module amounts from the window's module
  // state.
  const fall::GemeinsamerZustand& z = c.zustand();
  const fall::FallZustand& f = z.fall;
  const fall::Einstellungen& s = z.einstellungen;
  const fall::BausteinZustand& b = c.bausteine();
  Neuberechnungseingaben e;
  e.WarenCmb = c.WarenCmb.text();
  e.DWGarcmb = c.DWGarcmb.text();
  e.KindBetrTxt = c.KindBetrTxt.text();
  e.HandyGeldTxt = c.HandyGeldTxt.text();
  e.SonstStFrTxt = c.SonstStFrTxt.text();
  e.StromGeldTxt = c.StromGeldTxt.text();
  e.SonstHaushalt = c.SonstHaushalt.text();
  e.InterNutzCmb = c.InterNutzCmb.Geldwert();
  e.EssScheckHaken = c.EssScheck.Haken.value();
  e.SachbezugVariante = c.ScheckOpt.isSelected(0);

  e.Werkzeuggeld = b.Werkzeuggeld;
  e.Kinderbetreuung = b.Kinderbetreuung;
  e.Internetpauschale = b.Internetpauschale;
  e.JobticketModus = f.JobticketModus;
  e.JobticketBetrag = f.JobticketBetrag;
  e.EntfernungKm = b.EntfernungKm;
  e.EntfernungPauschsteuerPflicht = f.EntfernungPauschsteuerPflicht;
  e.EssenPauschAG = f.EssenPauschAG;
  e.EssenPauschAN = f.EssenPauschAN;
  e.InternetPauschAG = f.InternetPauschAG;
  e.InternetPauschAN = f.InternetPauschAN;
  e.EntfernungAGPauschal = b.EntfernungAGPauschal;
  e.EntfernungANPauschal = b.EntfernungANPauschal;
  e.VerpflPauschWer = b.VerpflPauschWer;
  e.VerpflTageFrei = b.VerpflTageFrei;
  e.VerpflFreiAktiv = b.VerpflFreiAktiv;
  e.VerpflTagePauschal = b.VerpflTagePauschal;
  e.VerpflPauschalAktiv = b.VerpflPauschalAktiv;
  e.Fernfahrer = f.Fernfahrer[0];
  e.FixBarlohnminderung = b.FixBarlohnminderung;
  // Church membership as the hand-over to this window took it from the main window.
  e.KirchensteuerpflichtBausteine = f.FallKirchensteuer != 0 ? 1 : 0;
  // The membership flag is 0 or 1, so the rate is either the case's church rate or 0.
  e.KirchensteuerHebesatz = static_cast<float>(e.KirchensteuerpflichtBausteine) * f.KirchensteuerSatz;
  e.KirchensteuersatzPauschalLand = f.KirchensteuersatzPauschalLand;
  e.Jahrescode = z.regeln.Jahrescode;
  e.EingabeJahrcode = f.EingabeJahrMonat[0];
  e.RechenMonat = z.regeln.RechenMonat;
  e.SachbezugMahlzeit = z.regeln.SachbezugMahlzeit;
  e.VMATagessatz = f.VMATagessatz;

  e.Barlohnplus = s.Barlohnplus;
  e.Barlohnmin = s.Barlohnmin;
  e.Aufkappung = s.Aufkappung;
  e.PKircheVoll = s.PKircheVoll;
  e.TageEssen = s.TageEssen;
  e.Tagekm = s.Tagekm;
  e.AGZuEssen = s.AGZuEssen;
  // The same twelve on-top flags, in the same order, that ZusatzBausteinSumme weighs the module
  // amounts by.
  e.zus = {s.WarenZus,   s.GarageZus, s.KiBetreuZus, s.WerkzeugZus, s.HandyZus,     s.InternetZus,
           s.EntfernZus, s.WerbeZus,  s.StromZus,    s.EssenSachZus, s.EssenPauZus, s.VerpflMehrZus};
  return e;
}

BausteinListenEingaben BausteinListenEingabenAus(modules::Cafe& c) {
  const fall::GemeinsamerZustand& z = c.zustand();
  // Reads the window after a recalculation, so the list sees the module state that Schreiben left.
  return BausteinListenEingabenAus(BausteintexteAus(c), z.regeln.Jahrescode, z.regeln.EURStattZeichen, z.fall,
                                   z.einstellungen, c.bausteine());
}

void CafeRechner::BrMindRech(modules::Cafe& c) {
  // Returns at once while a recalculation is writing, so a box's change handler cannot nest one.
  // The inputs are read and computed before the flag is set; the flag covers only the writing.
  if (rechnet_) return;
  const Neuberechnung r = BausteineRechnen(NeuberechnungseingabenAus(c));
  {
    Sperrflag sperre(rechnet_);
    Schreiben(c, r);
  }
  // The lock check and the list run after the flag is cleared, and they see the newly written
  // state.
  c.SperrPruefung();
  fall::FallZustand& f = c.zustand().fall;
  f.SonstBausteinName = SonstBausteinNameAus(c.SonstBauTxt.text());
  liste_ = TextsachMachen(BausteinListenEingabenAus(c));
  // Clears the request before the call, so the BAV sums run once, on this recalculation's results.
  if (summenOffen_) {
    summenOffen_ = false;
    BAVSummenbildung(c);
  }
}

void CafeRechner::Schreiben(modules::Cafe& c, const Neuberechnung& r) {
  fall::GemeinsamerZustand& z = c.zustand();
  fall::BausteinZustand& b = c.bausteine();

  // The largest tax-favoured BAV amount; a route outside the lists keeps the
  // previous amount.
  if (const auto hoechst = modules::BAVHoechstbetragBerechnen(z)) b.BAVHoechstbetrag = *hoechst;

  // Display first: the boxes' change handlers may store first values of
  // their own, which the variables below replace.
  c.NeuberechnungZeigen(NeuberechnungsanzeigeAus(r, b.BAVHoechstbetrag));

  // Each field below overwrites whatever the display's change handlers stored during
  // NeuberechnungZeigen.
  z.fall.KirchenfaktorBausteine = r.KirchenfaktorBausteine;
  b.WarenGutscheinWert = r.WarenGutscheinWert;
  b.WerkzeugBetrag = r.WerkzeugBetrag;
  b.SonstBausteinBetrag = r.SonstBausteinBetrag;
  b.HandyBetrag = r.HandyBetrag;
  b.HaushaltBetrag = r.HaushaltBetrag;
  // An empty optional keeps the household amount already entered.
  if (r.HaushaltBetragEingabe) b.HaushaltBetragEingabe = *r.HaushaltBetragEingabe;
  b.GaragenBetrag = r.GaragenBetrag;
  b.EssSachbezANSach = r.EssSachbezANSach;
  b.EssenScheckUmwandlung = r.EssenScheckUmwandlung;
  b.Esspauschumw = r.Esspauschumw;
  b.EssenPauschANAnteil = r.EssenPauschANAnteil;
  b.EssenPauschBasis = r.EssenPauschBasis;
  b.EssenPauschsteuerAN = r.EssenPauschsteuer.AN;
  b.InternetBetrag = r.InternetBetrag;
  b.Entfernungsgeld = r.Entfernungsgeld;
  b.VerPflFreiGeld = r.VerPflFreiGeld;
  b.VerPflPauGeld = r.VerPflPauGeld;
  b.PauschsteuerAG = r.PauschsteuerAG;
  b.PauschsteuerAN = r.PauschsteuerAN;
  b.BausteinSumme = r.BausteinSumme;
  b.ProzBarlohnminderung = r.ProzBarlohnminderung;
  b.ZusatzBausteinSumme = r.ZusatzBausteinSumme;
  b.Barlohnumwandlung = r.Barlohnumwandlung;
}

void CafeRechner::BAVSummenbildung(modules::Cafe& c) {
  // During a recalculation this only marks the request; BrMindRech replays it afterwards.
  if (rechnet_) {
    summenOffen_ = true;
    return;
  }
  // A change handler reached while the sums are writing returns here, so the sums never nest.
  if (summiert_) return;
  fall::GemeinsamerZustand& z = c.zustand();
  fall::BausteinZustand& b = c.bausteine();
  const fall::FallZustand& f = z.fall;
  {
    Sperrflag sperre(summiert_);
    const BAVSummenEingaben e{c.Text3.Geldwert(), f.EntgeltumwandlungAktiv, f.VWLInBAV,     f.VWLGesamtEingabe,
                              f.VWLAGAnteilEingabe, f.AGZuschussAktiv,      f.AGZuschussFix, b.AGVWLAnspruch};
    // Captures the shared state by reference, so the rule works on the live case and module state;
    // w is the working conversion that BAVSummenBilden passes in.
    const auto prozentzuschuss = [&](Currency& w) {
      return modules::BAVBetragBegrenzen(z.regeln.Jahrescode, f.Neuland, f.Basisentgelt, w, b.AGZuschussProzent,
                                         b.AGZuschussAufVWL, f.BRSGBegrenzung, z, b);
    };
    const BAVSummen s = BAVSummenBilden(e, prozentzuschuss);
    // The boxes are written before the module state, as in the recalculation.
    c.BAVSummenZeigen({s.Gesamt(), s.BAVAGBetrag, s.BAVANBetrag, s.Prozentzuschuss});
    b.BAVANBetrag = s.BAVANBetrag;
    b.BAVAGBetrag = s.BAVAGBetrag;
  }
  // The lock compares the totals just formed.
  c.SperrPruefung();
}

}  // namespace mv::driver
