#include "driver/laufschritte.h"

#include "driver/ag_sicht.h"
#include "driver/gleiche_auszahlung.h"

namespace mv::driver {

BausteinListenEingaben BausteinListenEingabenAus(const TreiberEingaben& e) {
  const modules::BausteinZustand& b = e.bausteine;
  BausteinListenEingaben l;
  l.Jahrescode = e.fall.EingabeJahrMonat[0];
  l.EURStattZeichen = e.regeln.EURStattZeichen;
  static_cast<Bausteintexte&>(l) = e.cafe;
  l.HaushaltsstromName = e.fall.HaushaltsstromName;
  l.JobticketModus = e.fall.JobticketModus;
  l.TageEssen = e.einstellungen.TageEssen;
  l.VerpflTageFrei = b.VerpflTageFrei;
  l.VerpflTagePauschal = b.VerpflTagePauschal;
  l.WarenGutscheinWert = b.WarenGutscheinWert;
  l.GaragenBetrag = b.GaragenBetrag;
  l.Kinderbetreuung = b.Kinderbetreuung;
  l.WerkzeugBetrag = b.WerkzeugBetrag;
  l.Handykosten = b.Handykosten;
  l.InternetBetrag = b.InternetBetrag;
  l.Entfernungsgeld = b.Entfernungsgeld;
  l.GruppenunfallBetrag = e.fall.GruppenunfallBetrag;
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

void Laufschritte::NachPassVorher(Laufkontext& k) {
  k.ergebnisse.Bausteine = TextsachMachen(BausteinListenEingabenAus(k.eingaben));
  AGSichtVorherFuellen(k.eingaben, k.vorher.lauf.arbeitgeber, k.vorherWerte, k.einrichtung.KirchensteuersatzPauschal,
                       k.ergebnisse);
}

void Laufschritte::NachPassNachher(Laufkontext& k) {
  const engine::Arbeitgeberwerte& anteile = k.wertkonto ? k.wertkonto->lauf.arbeitgeber : k.nachher.lauf.arbeitgeber;
  AGSichtNachherFuellen(k.eingaben, anteile, k.nachherWerte, k.einrichtung.KirchensteuersatzPauschal, k.ergebnisse);
}

void Laufschritte::Vergleich(Laufkontext& k) { GleicheAuszahlungSuchen(k); }

}  // namespace mv::driver
