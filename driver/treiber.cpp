#include "driver/treiber.h"

#include <exception>
#include <utility>

#include "driver/ergebnis_speichern.h"
#include "rules/eingaberegeln.h"
#include "rules/sv_tabellen.h"

namespace mv::driver {

namespace {

float Single(Currency wert) { return static_cast<float>(wert.toDouble()); }

// One pass: refused before the engine when its gross is out of range; false
// with the reason in `meldung` when it did not calculate.
bool Pass(Motor& motor, const engine::Rechenfall& eingaben, engine::Abrechnung& ergebnis, Laufausgang& aus) {
  if (!BruttoImBereich(eingaben.werte.Brutto)) {
    aus.meldung = std::string(kMeldungBrutto);
    return false;
  }
  ++aus.durchlaeufe;
  ergebnis = motor.Durchlauf(eingaben);
  if (ergebnis.berechnet()) return true;
  aus.meldung = ergebnis.meldung.empty() ? std::string(kMeldungBrutto) : ergebnis.meldung;
  return false;
}

// The engine's values of a pass that the statements read later.
void Uebernehmen(const engine::Abrechnung& ergebnis, Passwerte& pass) {
  pass.DVBeitragPauschal = ergebnis.DVBeitragPauschal;
  pass.RVSatz = ergebnis.RVSatz;
  pass.AVSatz = ergebnis.AVSatz;
  pass.PVSatz = ergebnis.PVSatz;
  pass.BBGRente = ergebnis.BBGRente;
  pass.BBGKranken = ergebnis.BBGKranken;
}

// Whatever way a run ends: the data folder the engine may have changed comes
// back, and the case's add-on rate is the current insurer's again.
class Wiederherstellung {
 public:
  Wiederherstellung(TreiberEingaben& e, std::string datenordner) : e_(e), datenordner_(std::move(datenordner)) {}
  ~Wiederherstellung() {
    e_.programm.Datenordner = datenordner_;
    e_.fall.KVZusatzbeitrag = e_.fall.KVZusatzbeitragAktuell;
  }
  Wiederherstellung(const Wiederherstellung&) = delete;
  Wiederherstellung& operator=(const Wiederherstellung&) = delete;

 private:
  TreiberEingaben& e_;
  std::string datenordner_;
};

void Passen(Laufausgang& aus, const TreiberEingaben& e, Motor& motor, Laufergaenzung* ergaenzung) {
  Ergebnisse& r = aus.ergebnisse;
  rules::SVTabellen tabellen;
  rules::SVTabellenFuellen(tabellen, e.fall.EingabeJahrMonat[1]);
  const Laufwerte laufwerte = LaufwerteBerechnen(e, tabellen);
  const Einrichtung einrichtung = EinrichtungBerechnen(e);

  // Pass Vorher: the case without the modules.
  Laufkontext k{e, motor, laufwerte, einrichtung, r, aus.durchlaeufe, {}, PassVorherWerte(e, laufwerte), {}, {},
                std::nullopt, {}};
  Passwerte& vorher = k.vorherWerte;
  if (!Pass(motor, PassVorherEingaben(motor.Eingaben(), e, laufwerte, vorher), k.vorher, aus)) return;
  Uebernehmen(k.vorher, vorher);
  if (ergaenzung) ergaenzung->NachPassVorher(k);
  WerteNehmen(0, e, PassAblesen(k.vorher, vorher, einrichtung), r);

  // Pass Nachher: with the modules.
  k.nachherWerte = PassNachherWerte(e, laufwerte);
  Passwerte& nachher = k.nachherWerte;
  k.nachherEingaben = PassNachherEingaben(motor.Eingaben(), e, nachher);
  if (!Pass(motor, k.nachherEingaben, k.nachher, aus)) return;
  Uebernehmen(k.nachher, nachher);
  WerteNehmen(1, e, PassAblesen(k.nachher, nachher, einrichtung), r);

  // The value account: the employer's shares of the pass Nachher come from a
  // run of their own. Its social-insurance gross is the pass Nachher's, the
  // bKV premium settled in kind included, so the shares stay those of the
  // gross the pass declared liable.
  if (e.bausteine.WertkontoAN > Currency()) {
    engine::Abrechnung wertkonto;
    const auto eingaben =
        WertkontoEingaben(motor.Eingaben(), e, nachher.GesamtbruttoLauf, nachher.SVBrutto, nachher.KVZusatzbeitrag);
    if (!Pass(motor, eingaben, wertkonto, aus)) return;
    k.wertkonto = wertkonto;
  }
  if (ergaenzung) {
    ergaenzung->NachPassNachher(k);
    ergaenzung->Vergleich(k);
  }

  // Capital-forming payments as the results window takes them over.
  if (e.fall.VWLInBAV == 1) {
    r.VWLGesamt = einrichtung.VWLGesamt - einrichtung.VWLArbeitgeberAnteil;
    r.VWLArbeitgeberAnteil = 0;
  } else {
    r.VWLGesamt = einrichtung.VWLGesamt;
    r.VWLArbeitgeberAnteil = Single(e.fall.VWLAGAnteilEingabe);
  }
  r.PassVorher = vorher;
  r.PassNachher = nachher;
  r.KirchensteuersatzPauschal = einrichtung.KirchensteuersatzPauschal;
  aus.fertig = true;
}

}  // namespace

PassAblesung PassAblesen(const engine::Abrechnung& ergebnis, const Passwerte& pass, const Einrichtung& einrichtung) {
  return PassAblesung{ergebnis.ergebnis,
                      ergebnis.arbeitgeber.KammerbeitragBetrag,
                      pass,
                      einrichtung.VWLGesamt,
                      einrichtung.VWLArbeitgeberAnteil,
                      einrichtung.KirchensteuersatzPauschal,
                      einrichtung.KirchensteuerHebesatz};
}

Laufausgang ErgebnisRechnen(const TreiberEingaben& e, Motor& motor, const Ergebnisse& bisher,
                            Laufergaenzung* ergaenzung) {
  Laufausgang aus;
  aus.ergebnisse = bisher;
  try {
    Passen(aus, e, motor, ergaenzung);
  } catch (const Laufabbruch& abbruch) {
    aus.fertig = false;
    aus.meldung = abbruch.what();
  } catch (const Ablesefehler&) {
    aus.fertig = false;
    aus.meldung = std::string(kMeldungUnlesbar);
  } catch (const std::exception& fehler) {
    aus.fertig = false;
    aus.meldung = std::string("Die Berechnung wird abgebrochen: ") + fehler.what();
  }
  if (!aus.fertig) aus.ergebnisse = bisher;
  return aus;
}

void Prolog(TreiberEingaben& e) {
  fall::BausteinZustand& b = e.bausteine;
  b.EntfernungAGPauschal = e.cafe.EntfPauChk[0];
  b.EntfernungANPauschal = e.cafe.EntfPauChk[1];
  e.einstellungen.Baustein4Name = e.cafe.SachLbl[8];
  if (e.fall.AGZuschussAktiv == 1) {
    // A text that is no number leaves the amount; the result button refuses it.
    if (const auto fix = Feldzahl(e.cafe.Text5)) e.fall.AGZuschussFix = vb::CCur(*fix);
    e.AGZuschussProzentFall = static_cast<double>(b.AGZuschussProzent);
  } else {
    e.fall.AGZuschussFix = Currency();
    e.AGZuschussProzentFall = 0;
  }
  // The statements read this copy; without it they would show the tool
  // allowance of the case as it was loaded.
  b.WerkzeuggeldGemerkt = b.Werkzeuggeld;
}

std::string_view Command1_Hinweis(int index) {
  switch (index) {
    case 0:
      return "Angaben zum Verdienst ändern";
    case 1:
      return "Programm beenden";
    case 2:
      return "Anzeige des Ergebnisses";
    default:
      return {};
  }
}

void Treiber::Hinweis(std::string_view text, std::string_view titel, MessageIcon symbol) {
  dialoge_.message({std::string(text), std::string(titel), symbol, MessageButtons::Ok, MessageAnswer::Ok});
}

Ausgang Treiber::Command1_Click(int index, TreiberEingaben& e, Ergebnisse& ergebnisse, Motor& motor) {
  if (laeuft_) return Ausgang::Laeuft;
  Prolog(e);
  switch (index) {
    case 0:
      fenster_.ZurueckZumVerdienst();
      return Ausgang::ZurueckZumVerdienst;
    case 1: {
      const MessageAnswer antwort = dialoge_.message({std::string(kMeldungBeenden), "Achtung!", MessageIcon::Question,
                                                      MessageButtons::YesNo, MessageAnswer::No});
      if (antwort != MessageAnswer::Yes) return Ausgang::NichtBeendet;
      fenster_.ProgrammBeenden();
      return Ausgang::Beenden;
    }
    case 2: {
      laeuft_ = true;
      struct Ende {
        bool& laeuft;
        ~Ende() { laeuft = false; }
      } ende{laeuft_};
      return Ergebnisdarstellung(e, ergebnisse, motor);
    }
    default:
      return Ausgang::Unbekannt;
  }
}

Ausgang Treiber::Ergebnisdarstellung(TreiberEingaben& e, Ergebnisse& ergebnisse, Motor& motor) {
  const std::string datenordnerGesichert = e.programm.Datenordner;
  if (ergaenzung_) {
    try {
      ergaenzung_->LaufBeginn(e);
    } catch (const Laufabbruch& abbruch) {
      Hinweis(abbruch.what());
      return Ausgang::Abgewiesen;
    }
  }

  const fall::BausteinZustand& b = e.bausteine;
  if (b.BKVANBeitrag < Currency()) return Ausgang::StillBeendet;
  if (b.VerpflPauschalAktiv * b.VerpflTagePauschal > b.VerpflFreiAktiv * b.VerpflTageFrei)
    Hinweis(kMeldungVerpflegung, "ACHTUNG!", MessageIcon::Warning);
  if ((e.fall.EntgeltumwandlungAktiv != 0 || e.fall.VWLInBAV != 0 || e.fall.AGZuschussAktiv != 0) && e.cafe.Combo3ListIndex == -1) {
    Hinweis(kMeldungBAVWeg);
    return Ausgang::Abgewiesen;
  }
  const auto vwlAN = rules::ZahlImText(e.cafe.Text4);
  if (!vwlAN || *vwlAN < 0) {
    Hinweis(kMeldungVWL);
    return Ausgang::Abgewiesen;
  }
  if (e.verdienst.Check4 == 1 && !PrivatBeitraegeLesen(e.verdienst)) {
    Hinweis(kMeldungPrivatBeitraege);
    return Ausgang::Abgewiesen;
  }
  if (e.fall.AGZuschussAktiv == 1 && !Feldzahl(e.cafe.Text5)) {
    Hinweis(kMeldungAGZuschuss);
    return Ausgang::Abgewiesen;
  }

  fenster_.CafeVerbergen();
  {
    Wiederherstellung wiederherstellung(e, datenordnerGesichert);
    Laufausgang aus = ErgebnisRechnen(e, motor, ergebnisse, ergaenzung_);
    if (!aus.fertig) {
      Hinweis(aus.meldung);
      fenster_.CafeZeigen();
      return Ausgang::Abgebrochen;
    }
    ergebnisse = std::move(aus.ergebnisse);
  }
  fenster_.ErgebnisfensterZeigen();
  return Ausgang::Ergebnis;
}

}  // namespace mv::driver
