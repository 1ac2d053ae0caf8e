/*
 * Decides whether the result button is locked, from plain currency inputs, and sums the on-top
 * modules whose deduction that decision needs; both are free functions without state.
 */
#include "modules/sperre.h"

namespace mv::modules {

namespace {
// A flag of 0 drops the amount and a flag of 1 keeps it, so only modules marked as paid on top
// enter the sum.
Currency Mal(Currency betrag, int flag) { return betrag * static_cast<std::int64_t>(flag); }
}  // namespace

Currency ZusatzBausteinSummeBerechnen(const fall::Einstellungen& e, const fall::BausteinZustand& b) {
  return Mal(b.VerPflFreiGeld + b.VerPflPauGeld, e.VerpflMehrZus) + Mal(b.SonstBausteinBetrag, e.WerbeZus) +
         Mal(b.EssenScheckUmwandlung, e.EssenSachZus) + Mal(b.HaushaltBetrag, e.StromZus) +
         Mal(b.WerkzeugBetrag, e.WerkzeugZus) + Mal(b.HandyBetrag, e.HandyZus) + Mal(b.GaragenBetrag, e.GarageZus) +
         Mal(b.WarenGutscheinWert, e.WarenZus) + Mal(b.Kinderbetreuung, e.KiBetreuZus) +
         Mal(b.Internetpauschale, e.InternetZus) + Mal(b.Entfernungsgeld, e.EntfernZus) +
         Mal(b.EssenPauschANAnteil + b.Esspauschumw, e.EssenPauZus);
}

SperrErgebnis SperrPruefen(const SperrEingaben& e) {
  SperrErgebnis r;
  const Currency brutto = e.BausteinSumme + e.ProzBarlohnminderung + e.FixBarlohnminderung;
  r.Umwandlung = brutto - e.ZusatzBausteinSumme;
  const Currency bav = e.BAVANBetrag + e.BAVAGBetrag;
  // Equality passes: a converted pay of 450 against a non-tariff pay of 450 stays free.
  r.frei = e.Sperre != 1 || (r.Umwandlung <= e.NichtTarifEntgelt && bav <= e.BAVHoechstbetrag);
  if (!r.frei) {
    // Compares the gross before the on-top deduction: gross 500, on-top 100 and non-tariff 450
    // give N = 400, within the limit, yet the display turns red when the BAV total locks the case.
    r.BarUmwandRot = brutto > e.NichtTarifEntgelt;
    r.BAVgesRot = bav > e.BAVHoechstbetrag;
  }
  return r;
}

}  // namespace mv::modules
