/*
 * Runs the effects window's model: it filters and formats the two rate boxes, works out the
 * window's size and place, and fills the box texts from the case, the header and the
 * social-benefit record. Each input goes through a setter that checks the text, runs the matching
 * handler and then tells the view. Each handler writes its value into the shared settings or case,
 * marks the case changed and recomputes the pension block in Kapitalrechnen. Kapitalrechnen also
 * hands the capital, the annuity, the paying years and the gap to the BAV values. Printing, saving
 * and the calculator go out through the service port.
 */
#include "effects/ausgleich.h"

#include <algorithm>
#include <stdexcept>

#include "effects/geburtsdatum.h"
#include "fall/berechnungsfall.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "rules/helfer.h"

namespace mv::effects {

namespace {

// Maximum text lengths for the saving-rate box (8) and the annuity-rate box (7), counted in
// characters after one trailing '%' is dropped; the blank before the unit counts.
constexpr int kKapitalProLaenge = 8;
constexpr int kKapitZinsTxtLaenge = 7;

// What the rate boxes take: digits, the comma, blanks and their own unit at
// the end ("6,00 %" comes back from the box as it shows it).
bool RatentextZulaessig(const std::string& text, int maxLaenge) {
  std::string ohneEinheit = text;
  if (!ohneEinheit.empty() && ohneEinheit.back() == '%') ohneEinheit.pop_back();
  if (static_cast<int>(utf8::length(ohneEinheit)) > maxLaenge) return false;
  return std::all_of(ohneEinheit.begin(), ohneEinheit.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == ',' || c == ' '; });
}

// The box's value: the number before the unit; text that is no number (two
// commas) counts as empty.
float Ratenwert(std::string text) {
  if (!text.empty() && text.back() == '%') text.pop_back();
  const std::optional<double> wert = vb::ParseGerman(text);
  // A text the parser rejects reads as 0, which the annuity handler then treats as below 2 % and
  // resets.
  return wert ? static_cast<float>(*wert) : 0.0f;
}

std::string Ratentext(float wert) { return vb::Format(static_cast<double>(wert), "0.00") + " %"; }

}  // namespace

std::string AusgleichAuftragsname(const std::string& anName, const std::string& anVorname,
                                  const std::string& kundeGeburtsdatum, int dateiNameDatum,
                                  const std::string& speichDatum) {
  const std::string geburt = fall::AuftragsGeburtsdatum(kundeGeburtsdatum);
  const std::string name = fall::AuftragsNamensteil(anName);
  const std::string vorname = fall::AuftragsNamensteil(anVorname);
  std::string titel;
  if (dateiNameDatum != 0) {
    // The 22-character cut applies to surname and first name together, before the suffix is added,
    // so the suffix itself is never cut.
    titel = utf8::left(name + "_" + vorname, 22) + "_A_" + speichDatum;
  } else {
    titel = utf8::left(name, 19) + "_A" + geburt;
  }
  // The name may become a file name in a print-to-file queue.
  return fall::DateinameBereinigen(titel);
}

AusgleichGeometrie AusgleichGeometrieBerechnen(const AusgleichGeometrieEingaben& e) {
  AusgleichGeometrie g;
  g.breite = kAusgleichBreite;
  g.hoehe = kAusgleichHoehe;
  // Only -1 scales; any other value keeps the design size and goes straight to the small-print
  // check.
  if (e.FensterGross == -1) {
    // The enlarged height would be 11520 × 1,25 = 14400 twips; a lower screen keeps the design
    // size and returns before the small-print shrink below is applied.
    if (kAusgleichHoehe * 1.25 > e.Bildschirmhoehe) {
      // Too low a screen for the enlarged window: design size, placed where
      // the results window was remembered, or centred.
      if (e.ErgebnisFensterTop == -1) {
        g.platz = AusgleichGeometrie::Platz::Zentriert;
      } else {
        g.platz = AusgleichGeometrie::Platz::GespeichertePosition;
        g.links = e.ErgebnisFensterLeft;
        g.oben = e.ErgebnisFensterTop;
      }
      return g;
    }
    g.faktor = 1.25;
    // Only the client area scales, while frame and menu keep their size: 10620 − 10530 + 13162 =
    // 13252 wide, 11520 − 10830 + 13537 = 14227 high (the casts drop the halves).
    g.breite = kAusgleichBreite - kAusgleichInnenBreite + static_cast<int>(kAusgleichInnenBreite * 1.25);
    g.hoehe = kAusgleichHoehe - kAusgleichInnenHoehe + static_cast<int>(kAusgleichInnenHoehe * 1.25);
  }
  if (e.KleindruckLeer) {
    const int innen = static_cast<int>(kAusgleichInnenHoehe * g.faktor);
    // Without small print the window ends at the small-print box's top: at scale 1 the height
    // becomes 11520 − 10830 + 8460 = 9150.
    g.hoehe = g.hoehe - innen + static_cast<int>(kKleinLbl2Oben * g.faktor);
  }
  g.platz = AusgleichGeometrie::Platz::AmErgebnisfenster;
  g.links = e.ErgebnisLinks;
  // Left edges are aligned and the window is centred vertically on the results window: a results
  // height of 12000 and a window height of 11520 give a top of ErgebnisOben + 240. A taller window
  // starts above the results window.
  g.oben = (e.ErgebnisHoehe - g.hoehe) / 2 + e.ErgebnisOben;
  return g;
}

const std::array<std::string, 8>& Ausgleich::RenteMitCmbListe() {
  // Index i stands for retirement age 60 + i; the case stores the index in RentenbeginnAb60.
  static const std::array<std::string, 8> liste{"60", "61", "62", "63", "64", "65", "66", "67"};
  return liste;
}

// The record and the header are kept as copies, so later changes by the caller are not seen; the
// shared state and the BAV values are held by reference and written to.
Ausgleich::Ausgleich(fall::GemeinsamerZustand& z, BAVWerte& bav, const SVAuswirkungsWerte& werte,
                     const AusgleichKopf& kopf, UserDialogs& dialoge, AusgleichDienste& dienste)
    : z_(z), bav_(bav), werte_(werte), kopf_(kopf), dialoge_(dialoge), dienste_(dienste) {}

std::string Ausgleich::Geld(Currency betrag) const { return vb::Format(betrag, "Standard") + " €"; }

void Ausgleich::Melden(const std::string& text) { dialoge_.inform(text); }

void Ausgleich::Mitteilen() {
  if (geaendert) geaendert();
}

void Ausgleich::Form_Load() {
  const fall::FallZustand& f = z_.fall;
  Form_Activate();
  const std::optional<int> geburtsjahr = GeburtsjahrAusDatum(f.KundeGeburtsdatum);
  GebJahrTxt = std::to_string(geburtsjahr.value_or(0));
  MonatStaff = rules::MonatsName(z_.regeln.RechenMonat) + " - " + std::to_string(z_.regeln.Jahrescode + 1900);
  KundenName = f.AnredeText + " " + kopf_.KundenVorname + " " + kopf_.KundenName;
  try {
    Bundland = std::string(rules::BundeslandName(f.Neuland, f.BundeslandIndex));
  } catch (const std::out_of_range&) {
    Bundland.clear();  // a state the lists do not hold: no name rather than a wrong one
  }
  StKlasse = "Steuerklasse: " + std::to_string(f.SteuerklasseEingabe) + "/" + vb::SingleText(f.Kinderfreibetraege);
  GKVsatz = kopf_.GKVsatz;
  Kirchsatz = kopf_.Kirchsatz;
  // The three optional labels are set and shown only for positive amounts; otherwise they keep
  // their current text and visibility.
  if (f.ZuschlagSteuerfreiSumme > Currency()) {
    StFrLbl = kopf_.StFrLbl;
    StFrLblSichtbar = true;
  }
  if (f.StFreibetragMonat > Currency()) {
    StFreibetrVV = kopf_.StFreibetrVV;
    StFreibetrVVSichtbar = true;
  }
  if (f.GeldwerterVorteilEingabe > 0) {
    GeldWLblSichtbar = true;
    GeldWLbl = kopf_.GeldWLbl;
  }
  // A stored age outside the list (a hand-edited case) takes the statutory 67.
  const int alter = z_.fall.RentenbeginnAb60 >= 0 && z_.fall.RentenbeginnAb60 <= 7 ? z_.fall.RentenbeginnAb60 : 7;
  // Runs the age handler, which writes the index back to the case, recomputes and sets
  // DatenGeaendert to 1.
  RenteMitCmbSetzen(alter);
  BAVgesTxt = Geld(kopf_.BAVANBetrag + kopf_.BAVAGBetrag);
  KleinLbl2 = z_.einstellungen.VersAusglText;
  AllesEffektTxt = Geld(werte_.SVBruttoAenderung);
  Kapitalrechnen();  // years, gap and the years until 67
  // The stored rates pass the same text filter as typed ones; a text it refuses leaves the box as
  // it was and runs no handler.
  KapitalProSetzen(vb::SingleText(z_.einstellungen.ZinsSpar));
  KapitZinsTxtSetzen(vb::SingleText(z_.einstellungen.BAVRentenZins));
  // The amounts are rounded to cents before they are multiplied: the yearly loss is the monthly
  // one × 12, and the sick-pay loss for a month is the daily one × 30.
  const Currency algMonat = Currency::fromDouble(rules::Runden(werte_.ALGMinderungMonat, 2));
  sevText2 = Geld(algMonat);
  sevText4 = Geld(algMonat * 12);
  const Currency kgTag = Currency::fromDouble(rules::Runden(werte_.KGMinderungTag, 2));
  sevText5 = Geld(kgTag);
  sevText6 = Geld(kgTag * 30);
  // Reads the annuity rate back from the box as it now stands, so the setting matches what is
  // shown even when the setter refused the stored text; the block is then recomputed with it.
  z_.einstellungen.BAVRentenZins = Ratenwert(KapitZinsTxt);
  Kapitalrechnen();
  Mitteilen();
}

void Ausgleich::Form_Activate() {
  caption_ = fallablauf::Fenstertitel(fallablauf::Speicherfenster::Auswirkung, z_.programm);
  Mitteilen();
}

bool Ausgleich::KapitalProSetzen(const std::string& text) {
  if (!RatentextZulaessig(text, kKapitalProLaenge)) return false;
  KapitalPro = text;
  KapitalPro_Event12();
  Mitteilen();
  return true;
}

bool Ausgleich::KapitZinsTxtSetzen(const std::string& text) {
  if (!RatentextZulaessig(text, kKapitZinsTxtLaenge)) return false;
  KapitZinsTxt = text;
  // Cleared before the handler runs, which selects the text again only when it resets the rate.
  KapitZinsTxtMarkiert = false;
  KapitZinsTxt_Event12();
  Mitteilen();
  return true;
}

bool Ausgleich::RenteMitCmbSetzen(int index) {
  if (index < 0 || index > 7) return false;
  RenteMitCmb = index;
  RenteMitCmb_Event12();
  Mitteilen();
  return true;
}

void Ausgleich::KapitalPro_Event12() {
  if (KapitalPro.empty()) KapitalPro = "0";
  z_.programm.DatenGeaendert = 1;
  float wert = Ratenwert(KapitalPro);
  // 10 passes unchanged; a higher rate such as 12 brings the message and is shown and stored as
  // 10.
  if (wert > 10.0f) {
    Melden(kMeldungSparzins);
    wert = 10.0f;
  }
  KapitalPro = Ratentext(wert);
  z_.einstellungen.ZinsSpar = wert;
  Kapitalrechnen();
}

void Ausgleich::KapitZinsTxt_Event12() {
  float wert = Ratenwert(KapitZinsTxt);
  // The rate is written before the range check. Out of range, for example 6 or a text read as 0,
  // the message follows and the setting, the box and the selection are reset to 2; 5,5 itself
  // passes.
  z_.einstellungen.BAVRentenZins = wert;
  if (wert < 2.0f || wert > 5.5f) {
    Melden(kMeldungRentenzins);
    // Setting the box to 2 runs this handler again with 2.
    wert = 2.0f;
    z_.einstellungen.BAVRentenZins = wert;
    Kapitalrechnen();
    z_.programm.DatenGeaendert = 1;
    KapitZinsTxtMarkiert = true;
  }
  KapitZinsTxt = Ratentext(wert);
  Kapitalrechnen();
  z_.programm.DatenGeaendert = 1;
}

void Ausgleich::RenteMitCmb_Event12() {
  z_.fall.RentenbeginnAb60 = RenteMitCmb;
  Kapitalrechnen();
  z_.programm.DatenGeaendert = 1;
}

void Ausgleich::Kapitalrechnen() {
  RentenblockEingaben e;
  e.KundeGeburtsdatum = z_.fall.KundeGeburtsdatum;
  e.RechenJahr = z_.fall.EingabeJahrMonat[0] + 1900;
  // No list entry chosen (-1) counts as age 67, the same fallback that RentLueckeBisText uses.
  e.RentenbeginnAb60 = RenteMitCmb >= 0 ? RenteMitCmb : 7;
  e.BAVANBetrag = kopf_.BAVANBetrag;
  e.BAVAGBetrag = kopf_.BAVAGBetrag;
  e.ZinsSpar = z_.einstellungen.ZinsSpar;
  e.BAVRentenZins = z_.einstellungen.BAVRentenZins;
  e.UniSexMann = z_.einstellungen.UniSexMann;
  e.UniSexFrau = z_.einstellungen.UniSexFrau;
  e.RentMinSatz = z_.einstellungen.RentMinSatz;
  e.SVBruttoMinderung = werte_.SVBruttoMinderung;
  block_ = RentenblockBerechnen(e);
  if (!block_.berechnet()) {
    // Shown once, not at every handler of the load.
    if (block_.meldung != letzteMeldung_) Melden(block_.meldung);
    letzteMeldung_ = block_.meldung;
  } else {
    // Cleared after a success so the same message shows again if a later recomputation fails.
    letzteMeldung_.clear();
    // The annuity counts a rate of 2 % or less as 2 % and keeps it so.
    if (z_.einstellungen.BAVRentenZins <= 2.0f) z_.einstellungen.BAVRentenZins = 2.0f;
  }
  // The boxes and the BAV values are filled from the block whether or not it computed.
  const Einzahljahre& j = block_.jahre;
  RenteAbJahrTxt = std::to_string(j.RentenStartJahr);
  LaufzeitTxt = std::to_string(j.LaufzeitJahre);
  EinzahlungenTxt = Geld(j.EinzahlungenSumme);
  GesetzJahre = std::to_string(j.GesetzJahre);
  RentLueckTxt = Geld(block_.Rentenluecke);
  KapitalTxt = Geld(block_.BAVKapital);
  BAVRenteTxt = Geld(block_.rente.BAVRente);
  MehrRenteTxt = Geld(block_.rente.MehrRente);
  // Zero counts as a gain and stays dark green; only a negative extra pension is red.
  MehrRenteFarbe = block_.rente.MehrRente < Currency() ? kRot : kDunkelgruen;
  bav_.BAVKapital = block_.BAVKapital;
  bav_.BAVRente = block_.rente.BAVRente;
  bav_.BAVEinzahlJahre = j.BAVEinzahlJahre;
  bav_.Rentenluecke = block_.Rentenluecke;
}

void Ausgleich::Command5_Click() {
  // Both default rates go through the setters, so they are filtered and their handlers run; the
  // saving rate is set first.
  KapitalProSetzen(vb::SingleText(z_.einstellungen.BAVprozente) + " %");
  KapitZinsTxtSetzen(vb::SingleText(z_.einstellungen.BAVRenteProz) + " %");
}

void Ausgleich::Zeigen(Zeiger wo) {
  auto hinten = [this](std::initializer_list<Box> boxen) {
    // Colours add up across calls; only the free area resets every box to light yellow on black
    // and clears SexSichtbar.
    for (Box b : boxen) farben_[static_cast<int>(b)].hinten = kHellorange;
  };
  auto vorn = [this](std::initializer_list<Box> boxen) {
    for (Box b : boxen) farben_[static_cast<int>(b)].vorn = kBlau;
  };
  switch (wo) {
    case Zeiger::ALGZeig:
      hinten({Box::sevText2, Box::sevText4, Box::AllesEffektTxt});
      vorn({Box::sevText2, Box::sevText4});
      break;
    case Zeiger::Command2:
      hinten({Box::sevText5, Box::sevText6, Box::AllesEffektTxt});
      vorn({Box::sevText5, Box::sevText6});
      break;
    case Zeiger::Command3:
      hinten({Box::BAVgesTxt, Box::LaufzeitTxt, Box::KapitalPro, Box::KapitalTxt});
      vorn({Box::KapitalTxt});
      break;
    case Zeiger::Command4:
      hinten({Box::BAVRenteTxt, Box::KapitalTxt, Box::KapitZinsTxt, Box::RenteMitCmb, Box::GebJahrTxt});
      vorn({Box::BAVRenteTxt});
      SexSichtbar = true;
      break;
    case Zeiger::ReLue:
      hinten({Box::AllesEffektTxt, Box::RentLueckTxt, Box::LaufzeitTxt});
      vorn({Box::RentLueckTxt});
      break;
    case Zeiger::Command5:
      hinten({Box::KapitalPro, Box::KapitZinsTxt});
      break;
    case Zeiger::Flaeche:
      farben_.fill(Boxfarbe{});
      SexSichtbar = false;
      break;
  }
  Mitteilen();
}

std::string Ausgleich::Auftragsname() const {
  return AusgleichAuftragsname(z_.fall.ANName, z_.fall.ANVorname, z_.fall.KundeGeburtsdatum,
                               z_.einstellungen.DateiNameDatum, z_.fall.SpeichDatum);
}

Auswirkungsbericht BerichtDerEdition(int edition) {
  // Only edition 3 prints the long report; every other edition prints the standard one.
  return edition == 3 ? Auswirkungsbericht::Lang : Auswirkungsbericht::Standard;
}

void Ausgleich::Drucken() {
  const std::string fehler = dienste_.drucken(Auftragsname(), BerichtDerEdition(z_.programm.Edition));
  // An empty reason, after a print or a cancel, shows nothing.
  if (!fehler.empty()) dialoge_.warn(fehler, z_.programm.ProduktName);
}

void Ausgleich::Speichern(bool unter) {
  const fallablauf::Speicherergebnis r = dienste_.speichern(unter);
  if (r.status == fallablauf::Speicherergebnis::Status::Fehlgeschlagen) {
    dialoge_.warn(r.fehler, z_.programm.ProduktName);
  } else if (r.gespeichert()) {
    Form_Activate();
  }
}

void Ausgleich::Rech_Click() {
  if (z_.einstellungen.Windowsrechner != 0) {
    (void)dienste_.rechnerprogrammStarten();  // a calculator that does not start is not worth a message
  } else {
    dienste_.taschenrechnerZeigen();
  }
}

void Ausgleich::Schliessen() { dienste_.schliessen(); }

std::string Ausgleich::RentLueckeBisText() const {
  // Index 5 gives "Bis bAV-Rente mit 65 noch"; no selection (-1) gives 67.
  return "Bis bAV-Rente mit " + std::to_string(60 + (RenteMitCmb >= 0 ? RenteMitCmb : 7)) + " noch";
}

}  // namespace mv::effects
