/*
 * Turns the module values of a case into the module list's text lines and counts.
 * BausteinListenEingabenAus gathers the window's captions and the needed fields of the case,
 * settings and module state into one input struct. TextsachMachen reads only that struct and
 * writes one line per module whose amount is above 0, in a fixed order, before counting the lines.
 * SonstBausteinNameAus supplies the further module's name.
 */
#include "driver/baustein_liste.h"

#include "rules/geldtext.h"

namespace mv::driver {

std::string SonstBausteinNameAus(std::string_view namensfeld) {
  // Only one trailing colon is removed, so "Name::" becomes "Name:". An empty box stays empty and
  // is not touched.
  if (!namensfeld.empty() && namensfeld.back() == ':') namensfeld.remove_suffix(1);
  return std::string(namensfeld);
}

BausteinListenEingaben BausteinListenEingabenAus(const Bausteintexte& texte, int jahrescode, int EURStattZeichen,
                                                 const fall::FallZustand& f, const fall::Einstellungen& s,
                                                 const fall::BausteinZustand& b) {
  BausteinListenEingaben l;
  // Assigning through the base class copies the captions and the name box in one step; every other
  // field is set one by one below.
  static_cast<Bausteintexte&>(l) = texte;
  l.Jahrescode = jahrescode;
  l.EURStattZeichen = EURStattZeichen;
  l.HaushaltsstromName = f.HaushaltsstromName;
  l.JobticketModus = f.JobticketModus;
  l.TageEssen = s.TageEssen;
  l.VerpflTageFrei = b.VerpflTageFrei;
  l.VerpflTagePauschal = b.VerpflTagePauschal;
  l.WarenGutscheinWert = b.WarenGutscheinWert;
  l.GaragenBetrag = b.GaragenBetrag;
  l.Kinderbetreuung = b.Kinderbetreuung;
  l.WerkzeugBetrag = b.WerkzeugBetrag;
  l.Handykosten = b.Handykosten;
  l.InternetBetrag = b.InternetBetrag;
  l.Entfernungsgeld = b.Entfernungsgeld;
  l.GruppenunfallBetrag = f.GruppenunfallBetrag;
  l.SonstBausteinBetrag = b.SonstBausteinBetrag;
  l.HaushaltBetrag = b.HaushaltBetrag;
  l.HaushaltBetragEingabe = b.HaushaltBetragEingabe;
  l.EssSachbezANSach = b.EssSachbezANSach;
  l.EssenScheckUmwandlung = b.EssenScheckUmwandlung;
  l.Esspauschumw = b.Esspauschumw;
  l.EssenPauschANAnteil = b.EssenPauschANAnteil;
  l.VerPflFreiGeld = b.VerPflFreiGeld;
  l.VerPflPauGeld = b.VerPflPauGeld;
  return l;
}

BausteinListe TextsachMachen(const BausteinListenEingaben& e) {
  const rules::Waehrungsanzeige anzeige{e.Jahrescode, e.EURStattZeichen};
  const auto geld = [&anzeige](Currency betrag) { return rules::BetragMitWaehrung(betrag, anzeige); };
  const Currency null;
  BausteinListe liste;
  const auto zeile = [&liste](std::string text) { liste.BausteinTexte.push_back(std::move(text)); };

  // The nine label-captioned modules; label 5 (travel-meal days) has no amount.
  const std::array<Currency, 9> wertSach{e.WarenGutscheinWert, e.GaragenBetrag, e.Kinderbetreuung,
                                         e.WerkzeugBetrag, e.Handykosten,   null,
                                         e.InternetBetrag,     e.Entfernungsgeld, e.GruppenunfallBetrag};
  for (std::size_t i = 0; i < wertSach.size(); ++i) {
    // A zero or negative amount makes no line. Entry 5 is always zero, so the travel-meal-days
    // caption never produces a line here.
    if (!(wertSach[i] > null)) continue;
    // Entry 7 is the commuting module; in job-ticket mode (1) its caption is replaced, whatever
    // the window set.
    const std::string& beschriftung = i == 7 && e.JobticketModus == 1 ? "ÖPNV-Jobticket:" : e.SachLbl[i];
    zeile(beschriftung + " " + geld(wertSach[i]));
  }
  if (e.SonstBausteinBetrag > null) zeile(SonstBausteinNameAus(e.SonstBauTxt) + ": " + geld(e.SonstBausteinBetrag));
  if (e.HaushaltBetrag > null) {
    std::string text = e.HaushaltsstromName + " " + geld(e.HaushaltBetrag);
    // The entered amount was capped: both are shown.
    if (e.HaushaltBetragEingabe > e.HaushaltBetrag) text += " aus " + geld(e.HaushaltBetragEingabe);
    zeile(std::move(text));
  }
  // The recalculation fills only one meal-voucher variant, so the total is that variant's.
  const Currency essen = e.EssenScheckUmwandlung + e.EssSachbezANSach + e.Esspauschumw + e.EssenPauschANAnteil;
  const std::string schecks = " (" + std::to_string(e.TageEssen) + " Essensschecks)";
  // Both meal lines show the same total `essen`. Which line appears depends on which variant's
  // fields are above 0.
  if (e.EssSachbezANSach > null) zeile("Essensschecks (Sachbezug): " + geld(essen) + schecks);
  if (e.Esspauschumw + e.EssenPauschANAnteil > null) zeile("Essensschecks, pauschal besteuert: " + geld(essen) + schecks);
  if (e.VerPflFreiGeld > null) {
    zeile("Verpflegungsmehraufwand, steuerfrei: " + geld(e.VerPflFreiGeld) + " (" + std::to_string(e.VerpflTageFrei) +
          " Tage)");
  }
  if (e.VerPflPauGeld > null) {
    zeile("Verpflegungsmehraufwand, pauschal besteuert: " + geld(e.VerPflPauGeld) + " (" +
          std::to_string(e.VerpflTagePauschal) + " Tage)");
  }

  liste.BausteinAnzahl = static_cast<int>(liste.BausteinTexte.size());
  // The group-accident line exists exactly when its amount is above 0, the same test as here.
  // Example: four lines including group accident insurance give BausteinAnzahl 4 and
  // BausteinAnzahlKosten 3.
  liste.BausteinAnzahlKosten = liste.BausteinAnzahl - (e.GruppenunfallBetrag > null ? 1 : 0);
  return liste;
}

}  // namespace mv::driver
