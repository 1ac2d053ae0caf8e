// Tab 2 "Kirche" (church-tax rate, capping, flat church tax, minimum church
// tax) and tab 3 "Vermögen" (capital-forming payments and the employer's
// share of them, § 2 5. VermBG). The state choice on tab 0 presets tab 2;
// both tabs reach the case mostly on closing.
#include <algorithm>
#include <cmath>

#include "calculator/settings/op.h"
#include "calculator/settings/op_feldregeln.h"
#include "platform/currency.h"

namespace mv::rechner {

namespace {

constexpr Colour kRot = Colour::fromOle(0x0000FF);
constexpr Colour kSchwarz = Colour::fromOle(0);

// The VWL options are steps of 13 DM before 2002 and 10 € from 2002.
int VWLSchritt(int jahrescode) { return jahrescode > 101 ? 10 : 13; }

}  // namespace

void Op::KircheVWLBinden() {
  kirche.Kirchensteuerpflichtig.onClick = [this] {
    if (kirche.Kirchensteuerpflichtig.checked()) {
      kirche.Kirchensteuerpflichtig.setForeColour(kRot);
    } else {
      kirche.Kirchensteuerpflichtig.setForeColour(kSchwarz);
      f().KirchensteuerHebesatz = 0;
    }
  };
  vermoegen.VermLeist.onClick = [this](int index) { VermLeistKlick(index); };
  vermoegen.ArbGebTeil.onClick = [this](int index) { ArbGebTeilKlick(index); };
  vermoegen.Text1.onChange = [this] { Text1Aenderung(); };
  vermoegen.Enthalten.onClick = [this](int index) { f().VWLEnthaltenWahl = index; };
  vermoegen.FoerdergrenzenCmd.onClick = [this] { u_.fenster.NebenfensterZeigen(OpNebenfenster::Foerderhinweise); };
}

void Op::KirchenWerteAnzeigen() {
  const engine::LohnFall& ff = f();
  if (ff.KirchensteuerHebesatz == 8) kirche.Hebesatz.select(0);
  if (ff.KirchensteuerHebesatz == 9) kirche.Hebesatz.select(1);
  HaekchenSetzen(kirche.Kirchensteuerpflichtig, f().KirchensteuerHebesatz != 0);
  const float kappung = f().KappungSatz;
  if (kappung == 0) kirche.Kappung.select(1);
  if (kappung == 3) kirche.Kappung.select(2);
  if (kappung == 3.5f) kirche.Kappung.select(3);
  if (kappung == 4) kirche.Kappung.select(4);
  const float pauschal = f().KirchensteuersatzPauschal;
  if (pauschal == 4.5f || pauschal == 4) {
    kirche.PauKir.select(0);
  } else {
    // A rate off the grid (0 for a case without church tax, say) selects no
    // option; the closing keeps the rate then.
    const double i = vb::Int((static_cast<double>(pauschal) - 4.5) * 2);
    OptionWaehlen(kirche.PauKir, i >= 0 && i <= 9 ? static_cast<int>(i) : -1);
  }
}

void Op::VermLeistKlick(int index) {
  const int jc = f().Jahrescode;
  auto& teil = vermoegen.ArbGebTeil;
  const int sichtbarBis = jc > 101 ? std::min(index, 4) : std::min(index, 6);
  for (int i = 1; i <= sichtbarBis; ++i) teil[i].setVisible(true);
  for (int i = index + 1; i <= 6; ++i) teil[i].setVisible(false);

  teil.select(0);
  vermoegen.Text1.setVisible(false);
  vermoegen.Bezeichnung14.setVisible(false);
  if (index <= 6) f().VWLGesamt = static_cast<float>(index * VWLSchritt(jc));
  const bool anderer = index == 7;
  vermoegen.AndVerm.setVisible(anderer);
  vermoegen.Bezeichnung39.setVisible(anderer);
  if (anderer) vermoegen.AndVerm.setText(Zahltext(f().VWLGesamt));
}

void Op::ArbGebTeilKlick(int index) {
  vermoegen.Frame3D3.setVisible(index > 0);
  arbGebTeilWahl_ = index;
  const bool anderer = index == 7;
  if (anderer) vermoegen.Text1.setText(Zahltext(std::min(f().VWLArbeitgeberAnteil, f().VWLGesamt)));
  vermoegen.Text1.setVisible(anderer);
  vermoegen.Bezeichnung14.setVisible(anderer);
}

void Op::Text1Aenderung() {
  TextBox& feld = vermoegen.Text1;
  const std::optional<double> wert = FeldZahl(feld.text());
  if (!wert) {
    feld.setText("0");
    return;
  }
  if (*wert > static_cast<double>(f().VWLGesamt)) {
    u_.dialoge.message({"Arbeitgeberanteil an den vermögenswirksamen Leistungen kann nicht größer als deren "
                        "Gesamtwert sein!",
                        "Eingabe korrigieren!", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
    feld.setText(Zahltext(f().VWLGesamt));
    FokusAnfordern(feld);
    return;
  }
  vwlArbeitgeberAnteilEingabe_ = static_cast<float>(*wert);
}

}  // namespace mv::rechner
