// Value account, wage increase, group accident insurance and new health
// insurer on the tab "Sonstiges".
#include "modules/cafe.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"

namespace mv::modules {

// Works out the employer social-security share on the value account and refreshes both displays.
// The preset rate is used when it is positive, otherwise the nominal rate. Example: AN 100 plus AG
// 50 at a rate of 20 gives 150 × 20 / 100 = 30.
void Cafe::WertKontoBerechnen() {
  const float satz = b_.SVAGSatzVorgabe > 0 ? b_.SVAGSatzVorgabe : b_.SVAGSatzNominal;
  // When the first element of the employment status is nonzero, no employer share is charged and
  // the amount is set to zero.
  if (z_.fall.Beschaeftigtenstatus[0] != 0) {
    b_.WertkontoSVAG = Currency{};
  } else {
    b_.WertkontoSVAG = vb::CCur((b_.WertkontoAN + b_.WertkontoAG).toDouble() * static_cast<double>(satz) / 100.0);
  }
  WertkoSVTxT.setText(Zahltext(b_.WertkontoSVAG));
  WertKoAllesTxT.setText(Zahltext(b_.WertkontoAN + b_.WertkontoAG));
}

// Works out the raise amount as a percentage of the base pay. Example: base 3000 at 2.5 % gives
// 75, shown as "75.00 €".
std::string Cafe::Lohnerhoehungstext() const {
  const double betrag = z_.fall.Basisentgelt.toDouble() * static_cast<double>(z_.fall.LohnErhProzent) / 100.0;
  return vb::Format(betrag, "#.00") + " €";
}

// Connects the tab's controls to the model. Each numeric handler first turns an empty box into
// zero, then stores the value, recomputes whatever depends on it and marks the case as changed
// through Geaendert. The two GKV handlers and the insurer name only store their value.
void Cafe::SonstigesBinden() {
  auto& f = z_.fall;
  ZeitwertKto.onChange = [this] {
    ZeitwertKto.LeerAufNull();
    b_.WertkontoAN = ZeitwertKto.Geldwert();
    WertKontoBerechnen();
    Geaendert();
  };
  WertkoAGTxT.onChange = [this] {
    WertkoAGTxT.LeerAufNull();
    b_.WertkontoAG = WertkoAGTxT.Geldwert();
    WertKontoBerechnen();
    Geaendert();
  };
  SVAGgesetztTxT.onChange = [this] {
    SVAGgesetztTxT.LeerAufNull();
    // A value of zero here makes WertKontoBerechnen fall back to the nominal rate.
    b_.SVAGSatzVorgabe = static_cast<float>(SVAGgesetztTxT.Wert());
    WertKontoBerechnen();
    Geaendert();
  };
  LohnerhTxt.onChange = [this] {
    LohnerhTxt.LeerAufNull();
    b_.Lohnerhoehung = LohnerhTxt.Geldwert();
    BAVSummenbildung();
    Geaendert();
  };
  // With value 1 the amount box is locked and filled with the computed amount. Unchecking unlocks
  // the box but keeps its last text.
  ErhProzChk.onClick = [this, &f] {
    if (ErhProzChk.value() == 1) {
      LohnerhTxt.setEnabled(false);
      LohnerhTxt.setText(Lohnerhoehungstext());
    } else {
      LohnerhTxt.setEnabled(true);
    }
    f.LohnErhAlsProzent = ErhProzChk.value();
    Geaendert();
  };
  LErProzTxT.onChange = [this, &f] {
    LErProzTxT.LeerAufNull();
    // This must be stored before Lohnerhoehungstext runs, because that method reads
    // f.LohnErhProzent.
    f.LohnErhProzent = static_cast<float>(LErProzTxT.Wert());
    if (ErhProzChk.value() == 1) LohnerhTxt.setText(Lohnerhoehungstext());
    Geaendert();
  };
  AGUnfall.onChange = [this, &f] {
    AGUnfall.LeerAufNull();
    f.GruppenunfallBetrag = AGUnfall.Geldwert();
    Geaendert();
  };
  GKVZusNeu.onChange = [this, &f] {
    if (GKVZusNeu.text().empty()) GKVZusNeu.setText("0");
    f.GKVZusatzNeu = static_cast<float>(GKVZusNeu.Wert());
  };
  GKVZusNeu.Haken.onClick = [this, &f] { f.GKVZusatzNeuJa = GKVZusNeu.Haken.value(); };
  GKVNeuNameTxT.onChange = [this, &f] { f.GKVNeuName = GKVNeuNameTxT.text(); };

  // Builds a hover handler for a fixed text; the text is copied into the closure.
  const auto hinweis = [this](std::string text) { return [this, text] { Hinweis(text); }; };
  ZeitwertKto.onMouseMove = hinweis("AN-Zahlung in Wertkonto (steuer- und SV-frei), AG-SV in separates Wertkonto!");
  WertkoAGTxT.onMouseMove = hinweis("AG-Zahlung in Wertkonto, darauf AG-SV-Beiträge in separates Wertkonto");
  WertKoAllesTxT.onMouseMove = hinweis("AN und AG Zahlung in Wertkonto (AG-SV in separates Wertkonto)");
  WertkoSVTxT.onMouseMove = hinweis("AG-SV-Beiträge fließen in separates Wertkonto");
  // Built when the pointer hovers, so the current nominal rate is shown.
  SVAGgesetztTxT.onMouseMove = [this] {
    Hinweis("Statt nomineller AG-SV-Belastung von " + vb::SingleText(b_.SVAGSatzNominal) +
            "% soll dieser pauschale Wert verwendet werden.");
  };
  LErProzTxT.onMouseMove = [this, &f] {
    Hinweis("Bruttolohnerhöhung in % des aktuellen Basisentgelts von " +
            rules::BetragMitWaehrung(f.Basisentgelt, {z_.regeln.Jahrescode, z_.regeln.EURStattZeichen}));
  };
  AGUnfall.onMouseMove = hinweis("Baustein ist steuer- und beitragsfrei (reine AG-Leistung)");
}

// Colours the box red while its check mark is set. A value above 3.0 brings a warning and returns
// focus to the box, but the value is kept.
void Cafe::GKVZusNeu_LostFocus() {
  GKVZusNeu.setForeColour(GKVZusNeu.Haken.value() == 1 ? farbe::Rot : farbe::Schwarz);
  if (z_.fall.GKVZusatzNeu > 3.0f) {
    Melden("Neuer Zusatzbeitrag zu hoch, bitte korrigieren!");
    Fokus(GKVZusNeu);
  }
}

}  // namespace mv::modules
