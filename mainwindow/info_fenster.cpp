/*
 * Builds the about box model and its version text. The constructor routes every control's changes
 * to Fensternachricht. Form_Load centres the form, writes product name and version and shows it.
 * Schliessen and Form_Unload hide the form and hand the return code to the caller's callback, once
 * per object.
 */
#include "mainwindow/info_fenster.h"

#include <cmath>
#include <utility>

#include "fall/berechnungsfall.h"

#ifndef MEROVANT_VERSION_MAJOR
// A build that does not define the version parts gets 0 for each.
#define MEROVANT_VERSION_MAJOR 0
#endif
#ifndef MEROVANT_VERSION_MINOR
#define MEROVANT_VERSION_MINOR 0
#endif
#ifndef MEROVANT_VERSION_REVISION
#define MEROVANT_VERSION_REVISION 0
#endif

namespace mv::mainwindow {

Programmversion AktuelleProgrammversion() {
  return {MEROVANT_VERSION_MAJOR, MEROVANT_VERSION_MINOR, MEROVANT_VERSION_REVISION};
}

std::string Versionsanzeige(const Programmversion& version) {
  return "Version " + fall::Versionstext(version.Major, version.Minor, version.Revision);
}

InfoFenster::InfoFenster(fall::ProgrammZustand& programm, Ports ports, RueckkehrZeigen rueckkehr, Programmversion version)
    : p_(programm), ports_(ports), rueckkehr_(std::move(rueckkehr)), version_(version) {
  for (Control* c : std::initializer_list<Control*>{&Form, &Image2, &Label1, &Image1, &Label3, &Command1}) {
    c->alsoNotify(&Fensternachricht);
  }
  Form.setCaption("...über");
  Form.setVisible(false);
  Command1.setCaption("&Schließen");
  Command1.onClick = [this] { Schliessen(); };
}

void InfoFenster::Form_Load() {
  const ScreenInfo s = ports_.screen.primary();
  // Screen size in twips minus the form, halved: 1920 px at 15 twips/px is 28800, minus 5235 and
  // halved gives 11782.5, rounded by nearbyint to 11782.
  Left = static_cast<int>(std::nearbyint((s.widthPx * s.twipsPerPixelX() - Width) / 2.0));
  Top = static_cast<int>(std::nearbyint((s.heightPx * s.twipsPerPixelY() - Height) / 2.0));
  Label1.setCaption(p_.ProduktName);
  Label3.setCaption(Versionsanzeige(version_));
  Form.setVisible(true);
  Fensternachricht.notify();
}

void InfoFenster::Schliessen() {
  // Once unloaded, further close requests do nothing, so the return callback runs at most once.
  if (entladen_) return;
  Form.setVisible(false);
  Form_Unload();
}

void InfoFenster::Form_Unload() {
  entladen_ = true;
  const int code = p_.RueckkehrFenster;
  if ((code == 1 || code == 2) && rueckkehr_) rueckkehr_(code);
  Fensternachricht.notify();
}

}  // namespace mv::mainwindow
