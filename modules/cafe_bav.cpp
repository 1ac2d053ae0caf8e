// The BAV tab: route, conversion, VWL into the BAV, employer subsidies and
// the BRSG minimum subsidy.
#include "modules/cafe.h"
#include "platform/number_text.h"

namespace mv::modules {

// The tick box for the extra percentage on the former VWL employer share is shown only when an
// employer VWL share above zero is entered and the VWL goes into the BAV. Even then it can be used
// only while the employer subsidy is on. When it is hidden, its stored value is left as it is.
void Cafe::IAGVWLSichtbarkeit() {
  const auto& f = z_.fall;
  if (f.VWLAGAnteilEingabe > Currency{} && f.VWLInBAV == 1) {
    IAGVWLChk.setVisible(true);
    IAGVWLChk.setEnabled(f.AGZuschussAktiv != 0);
  } else {
    IAGVWLChk.setVisible(false);
  }
}

// Each handler copies its control's value into the case (z_.fall) or into b_, recomputes through
// BAVSummenbildung or BrMindRech, and mostly calls Geaendert afterwards. The lambdas hold
// references to z_.fall and z_.programm, so those objects must outlive the controls' handlers.
void Cafe::BAVBinden() {
  auto& f = z_.fall;
  auto& p = z_.programm;

  // List index -1 means the text matches no entry. The prompt is then put back and the route is
  // stored as -1, which shows KeinLabel. Unlike the click handler, this one marks the case
  // changed.
  Combo3.onChange = [this, &p] {
    if (Combo3.listIndex() == -1) Combo3.setText("neue BAV auswählen!");
    p.BAVDurchfuehrungsweg = Combo3.listIndex();
    KeinLabel.setVisible(p.BAVDurchfuehrungsweg < 0);
    BrMindRech();
    Geaendert();
  };
  // A choice from the list stores the route without marking the case; it also
  // brings the missing-route label and the module sums up to date, which
  // follow the route (the largest tax-favoured amount depends on it).
  Combo3.onClick = [this, &p] {
    // The route is stored before the -1 check, so an empty choice is also written as -1. On that
    // path KeinLabel and the sums are left untouched.
    p.BAVDurchfuehrungsweg = Combo3.listIndex();
    if (Combo3.listIndex() == -1) {
      Combo3.setText("neue BAV auswählen!");
      return;
    }
    KeinLabel.setVisible(false);
    BrMindRech();
  };

  // Unticking stores a zero amount but leaves Text3's text, so ticking again takes the typed
  // amount back.
  WandlungChk.onClick = [this, &f] {
    f.EntgeltumwandlungAktiv = WandlungChk.value();
    const bool an = WandlungChk.value() == 1;
    f.EntgeltumwandlungBetrag = an ? Text3.Geldwert() : Currency{};
    WandlungChk.setForeColour(an ? farbe::Dunkelrot : farbe::Knopftext);
    Text3.setEnabled(an);
    BAVSummenbildung();
    Geaendert();
  };
  Text3.onChange = [this, &f] {
    Text3.LeerAufNull();
    f.EntgeltumwandlungBetrag = Text3.Geldwert();
    BAVSummenbildung();
    Geaendert();
  };
  // Text4 is always derived from the two stored case values, never from the controls: for example,
  // 40.00 total and 26.59 employer share give 13.41. It goes negative when the employer share
  // exceeds the total, which Text2_LostFocus warns about.
  Text1.onChange = [this, &f] {
    Text1.LeerAufNull();
    f.VWLGesamtEingabe = Text1.Geldwert();
    Text4.WertSetzen(f.VWLGesamtEingabe - f.VWLAGAnteilEingabe);
    BAVSummenbildung();
    Geaendert();
  };
  Text2.onChange = [this, &f] {
    Text2.LeerAufNull();
    f.VWLAGAnteilEingabe = Text2.Geldwert();
    Text4.WertSetzen(f.VWLGesamtEingabe - f.VWLAGAnteilEingabe);
    // The VWL tick box depends on the employer share being above zero, so its visibility is
    // rechecked here.
    IAGVWLSichtbarkeit();
    BAVSummenbildung();
    Geaendert();
  };
  VWLChk.onClick = [this, &f] {
    VWLChk.setForeColour(VWLChk.value() == 1 ? farbe::Dunkelrot : farbe::Knopftext);
    f.VWLInBAV = VWLChk.value();
    BAVSummenbildung();
    IAGVWLSichtbarkeit();
    Geaendert();
  };
  // The fixed amount is read from Text5 whether the subsidy is switched on or off. The on/off
  // state is kept separately in AGZuschussAktiv.
  AGZuschChk.onClick = [this, &f] {
    const bool an = AGZuschChk.value() == 1;
    AGZuschChk.setForeColour(an ? farbe::Dunkelrot : farbe::Knopftext);
    for (Control* c : std::initializer_list<Control*>{&Text5, &AGzupro, &AGZuVWLAnsprTxT, &BRSGChk}) {
      c->setEnabled(an);
    }
    if (!an) BRSGChk.setValue(0);
    f.AGZuschussAktiv = AGZuschChk.value();
    f.AGZuschussFix = Text5.Geldwert();
    BAVSummenbildung();
    IAGVWLSichtbarkeit();
    Geaendert();
  };
  Text5.onChange = [this, &f] {
    Text5.LeerAufNull();
    f.AGZuschussFix = Text5.Geldwert();
    BAVSummenbildung();
    Geaendert();
  };
  AGzupro.onChange = [this] {
    AGzupro.LeerAufNull();
    b_.AGZuschussProzent = static_cast<float>(AGzupro.Wert());
    BAVSummenbildung();
    Geaendert();
  };
  AGZuVWLAnsprTxT.onChange = [this, &f] {
    AGZuVWLAnsprTxT.LeerAufNull();
    // Multiplying by the subsidy flag stores zero while the subsidy is off (0) and the typed
    // amount as it stands while it is on (1).
    b_.AGVWLAnspruch = AGZuVWLAnsprTxT.Geldwert() * static_cast<std::int64_t>(f.AGZuschussAktiv);
    BAVSummenbildung();
    Geaendert();
  };
  BRSGChk.onClick = [this, &f] {
    // The percentage the box forced to 15 comes back when it is unticked.
    if (AGzupro.Wert() != 15.0) b_.AGZuschussProzentGemerkt = static_cast<float>(AGzupro.Wert());
    f.BRSGBegrenzung = BRSGChk.value();
    if (BRSGChk.value() == 1) {
      AGzupro.WertSetzen(15.0);
      b_.AGZuschussProzent = 15;
      BRSGChk.setForeColour(farbe::Rot);
      label59.setVisible(true);
    } else {
      AGzupro.WertSetzen(static_cast<double>(b_.AGZuschussProzentGemerkt));
      b_.AGZuschussProzent = b_.AGZuschussProzentGemerkt;
      BRSGChk.setForeColour(farbe::Schwarz);
      label59.setVisible(false);
      label59.setText("0");
    }
    BAVSummenbildung();
  };
  // Neither this handler nor the BRSG one calls Geaendert.
  IAGVWLChk.onClick = [this] {
    b_.AGZuschussAufVWL = IAGVWLChk.value();
    BAVSummenbildung();
  };
  BAVfähigTxt.onChange = [this] { BrMindRech(); };
  // The rate is half the sum of the AV and RV rates for the year code in EingabeJahrMonat[0]. The
  // year shown is 1900 plus that code, so 124 shows 2024. If the tables have no entry, "?" stays
  // in the text.
  Command7.onClick = [this] {
    const int jahr = z_.fall.EingabeJahrMonat[0];
    std::string halbe = "?";
    try {
      const auto& t = z_.regeln.SVTabellen;
      halbe = vb::SingleText((t.AVSatz(jahr) + t.RVSatz(jahr)) / 2.0f);
    } catch (const std::out_of_range&) {
      // A year outside the tables: the notice is shown without the rate.
    }
    Melden("Eine Aktivierung von BRSG bewirkt, dass der prozentuale AG-Zuschuss dynamisch und gemäß BRSG als "
           "Mindest-Zuschuss berechnet wird. "
           "Dabei wird der Zuschuss je nach anteiliger Lage des AN-Umwandlungsbetrags zu den "
           "SV-Beitragsbemessungsgrenzen (BBG) unterschiedlich behandelt. "
           "Oberhalb der BBG der RV wird kein Zuschuss berechnet. Zwischen den BBG der RV und KV wird der Zuschuss "
           "aus hälftiger Summe von RV-Beitragssatz und AV-Beitragssatz berücksichtigt (im Jahr " +
               std::to_string(1900 + jahr) + " also " + halbe + "%) " +
               "unterhalb der KV-BBG wird der AG-Zuschuss mit 15% berechnet. "
               "Ausgangspunkt ist das beitragspflichtige Brutto, das dynamisch je nach ausgewählten Bausteinen und "
               "Zusatzzahlungen ermittelt wird.",
           "Hinweis zur Anwendung des BRSG", MessageIcon::Warning);
  };

  // The text is captured by value, so each control's handler keeps its own tip.
  const auto hinweis = [this](std::string text) { return [this, text] { Hinweis(text); }; };
  WandlungChk.onMouseMove =
      hinweis("Arbeitnehmer verzichtet zugunsten betrieblicher Altersversorgung auf Teil seines Einkommens.");
  VWLChk.onMouseMove =
      hinweis("Aktivieren, wenn VWL-Vertrag beendet werden oder ruhen soll. Werteeingabe auf Seite 1!");
  Text1.onMouseMove =
      hinweis("Gesamtbetrag der Zahlungen nach dem Vermögensbildungsgesetz (VWL). Eingabe aus Seite 1!");
  Text2.onMouseMove = hinweis("Arbeitgeberzuschuss zu vermögenswirksamen Leistungen (VWL). Eingabe aus Seite 1!");
  Text4.onMouseMove = hinweis("Arbeitnehmeranteil an VWL.");
  AGZuschChk.onMouseMove = hinweis("Freiwilliger Zuschuss des Arbeitgebers.");
  Text5.onMouseMove = hinweis("Fester Zuschuss der Arbeitgebers.");
  BRSGChk.onMouseMove =
      hinweis("Prozentualer Zuschuss wird auf den mindestens notwendigen Betrag laut BRSG begrenzt.");
  IAGVWLChk.onMouseMove =
      hinweis("Prozentualer zusätzlicher AG-Zuschuss auch auf den umgewidmeten ehem. VWL-AG-Zuschuss");
  BAVgesTxt.onMouseMove = [this] {
    // The lock text appears only when Sperre is 1 and the employee and employer amounts together
    // exceed b_.BAVHoechstbetrag: for example, 300 + 100 against a limit of 350.
    const bool gesperrt = z_.einstellungen.Sperre == 1 && b_.BAVANBetrag + b_.BAVAGBetrag > b_.BAVHoechstbetrag;
    Hinweis(gesperrt ? "Betrag übersteigt den maximal steuerlich förderfähigen Betrag, daher Auswertung gesperrt!"
                     : "Gesamte Zahlung in die BAV");
  };
}

// Focus goes back to Text2 while the employer share exceeds the total. The stored value itself is
// not changed here.
void Cafe::Text2_LostFocus() {
  const auto& f = z_.fall;
  if (f.VWLAGAnteilEingabe > f.VWLGesamtEingabe) {
    Melden("AG-Anteil darf nicht größer als Gesamtzahlung\rder VWL sein! Bitte korrigieren!", "Achtung!",
           MessageIcon::Warning);
    Fokus(Text2);
  }
}

}  // namespace mv::modules
