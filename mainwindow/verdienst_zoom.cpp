// Window zoom of the main window: the switch "&Fenster vergrößert" and the
// three steps of the menu "&Ansicht". The enlarged window grows its inner
// area by (FensterMass + 5) / 4; a step whose height would not fit on the
// screen is lowered, and both values are kept in the settings file.
#include <string>

#include "mainwindow/verdienst.h"

namespace mv::mainwindow {

namespace {

// Inner area of the window at its base size; the borders, the title bar and
// the menu bar keep their size when the window is enlarged.
constexpr int kInnenBreite = 9030;
constexpr int kInnenHoehe = 7500;

constexpr const char* kZuHoch =
    "Die Höhe des Fensters würde die Displayhöhe überschreiten, daher ist die Vergrößerung nicht sinnvoll und wird "
    "nicht ausgeführt! Bitte andere Zoomstufe auswählen!";

float Faktor(int mass) { return static_cast<float>(mass + 5) / 4; }

bool ZuHoch(Verdienst& v, int mass) {
  const ScreenInfo bildschirm = v.ports().screen.primary();
  const float hoeheTwips = static_cast<float>(bildschirm.heightPx * bildschirm.twipsPerPixelY());
  return Faktor(mass) * static_cast<float>(kFensterHoehe) > hoeheTwips;
}

void StufeAnzeigen(Verdienst& v) {
  for (int i = 0; i < static_cast<int>(v.mnuVergr.size()); ++i) {
    v.mnuVergr[static_cast<std::size_t>(i)].setChecked(i == v.einstellungen().FensterMass);
  }
}

void DatumsfelderMessen(Verdienst& v, Feldmass mass) {
  v.EintrittsDatumMass = mass;
  v.GeburtsdatumMass = mass;
}

void Grundgroesse(Verdienst& v) {
  v.Width = kFensterBreite;
  v.Height = kFensterHoehe;
  v.Fensterfaktor = 1.0;
  DatumsfelderMessen(v, {2400, 1005, 8});
}

void mnuVergr_Click(Verdienst& v, int stufe) {
  v.einstellungen().FensterMass = stufe;
  StufeAnzeigen(v);
  v.EinstellungSchreiben("Check", "Mass", std::to_string(stufe));
  v.FensterZoomen();
}

}  // namespace

void Verdienst::mnuFenster_Click() {
  mnuFenster.setChecked(!mnuFenster.checked());
  einstellungen().FensterGross = mnuFenster.checked() ? -1 : 0;
  EinstellungSchreiben("Check", "gross", std::to_string(einstellungen().FensterGross));
  FensterZoomen();
}

void Verdienst::FensterZoomen() {
  fall::Einstellungen& e = einstellungen();
  bool vergroessern = mnuFenster.checked();
  if (vergroessern) {
    bool gemeldet = false;
    while (ZuHoch(*this, e.FensterMass)) {
      if (!gemeldet) ports_.dialogs.message({kZuHoch, {}, MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
      gemeldet = true;
      if (e.FensterMass <= 0) {
        // Not even the smallest step fits: the window stays at its normal
        // size and the switch goes off, so the next start does not try again.
        mnuFenster.setChecked(false);
        e.FensterGross = 0;
        EinstellungSchreiben("Check", "gross", "0");
        vergroessern = false;
        break;
      }
      e.FensterMass -= 1;
      if (e.FensterMass > 0 && ZuHoch(*this, e.FensterMass)) e.FensterMass -= 1;
      StufeAnzeigen(*this);
      EinstellungSchreiben("Check", "Mass", std::to_string(e.FensterMass));
    }
  }
  if (vergroessern) {
    ActiveResize1 = true;
    PZuCmbBreite = {640, 640};
    const float f = Faktor(e.FensterMass);
    Width = static_cast<int>(f * kInnenBreite + 0.5f) + (kFensterBreite - kInnenBreite);
    Height = static_cast<int>(f * kInnenHoehe + 0.5f) + (kFensterHoehe - kInnenHoehe);
    Fensterfaktor = f;
    DatumsfelderMessen(*this, {3600, 1500, 12});
  } else {
    Grundgroesse(*this);
  }
  FensterGeaendert();
  FormZentrieren();
}

void Verdienst::ZoomBinden() {
  for (std::size_t i = 0; i < mnuVergr.size(); ++i) {
    mnuVergr[i].onClick = [this, i] { mnuVergr_Click(*this, static_cast<int>(i)); };
  }
  mnuFenster.onClick = [this] { mnuFenster_Click(); };
}

}  // namespace mv::mainwindow
