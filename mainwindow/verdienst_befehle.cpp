// The main window's life after its start-up and the commands that lead out of
// it: the title on activation, the close question, the unload of the other
// windows and the end of the program; the settings window, the short guide,
// the about box, the pocket calculator and their hints.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/info_fenster.h"
#include "mainwindow/verdienst.h"

namespace mv::mainwindow {

namespace {

constexpr const char* kKurzeinfuehrung = "kuvendo.pdf";

bool BeendenBestaetigt(Verdienst& v) {
  // Unsaved changes: their question stands in for the quit question.
  if (const std::optional<bool> weiter = ResolveUnsavedChanges(v.ports())) return *weiter;
  return v.ports().dialogs.message({"Möchten Sie das Programm beenden?", "Achtung!", MessageIcon::Question,
                                    MessageButtons::YesNo, MessageAnswer::No}) == MessageAnswer::Yes;
}

void Melden(Verdienst& v, const std::string& text) {
  v.ports().dialogs.message({text, "", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
}

void UeberZeigen(Verdienst& v, VerdienstUmgebung& umgebung) {
  v.programm().RueckkehrFenster = 1;
  umgebung.UeberZeigen();
}

}  // namespace

std::string BenutzerName() {
  std::vector<char> puffer(16384);
  passwd eintrag{};
  passwd* gefunden = nullptr;
  if (getpwuid_r(geteuid(), &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden != nullptr &&
      gefunden->pw_name != nullptr) {
    return gefunden->pw_name;
  }
  for (const char* name : {"USER", "LOGNAME"}) {
    if (const char* wert = std::getenv(name); wert != nullptr && *wert != '\0') return wert;
  }
  return {};
}

void Verdienst::Form_Activate() { Form.setCaption(programm().ProduktName + " - Verdienst " + programm().FensterDateiText); }

bool Verdienst::Form_QueryUnload(bool vomBenutzer) {
  if (!vomBenutzer) return true;
  return BeendenBestaetigt(*this);
}

void Verdienst::Form_Unload() {
  if (entladen_) return;
  entladen_ = true;
  Entladeliste.AlleEntladen();
  Form.setVisible(false);
  beendet_ = true;
  // Windows that the order does not name (settings, about box) end with the program.
  Entladeliste.ProgrammBeenden();
}

void Verdienst::Beenden() {
  if (!BeendenBestaetigt(*this)) return;
  // Closed from code: the close question is not asked a second time.
  if (Form_QueryUnload(false)) Form_Unload();
}

void Verdienst::lblStatus_Click() { UeberZeigen(*this, *umgebung_); }

void Verdienst::BefehleBinden() {
  Command1[0].setCaption("&Beenden");
  Command1[0].onClick = [this] { Beenden(); };
  mnuende.onClick = [this] { Beenden(); };

  mnuEinst.onClick = [this] {
    programm().RueckkehrFenster = 1;
    umgebung_->EinstellungenZeigen();
  };
  mnuEinfuehrung.onClick = [this] {
    // With the desktop's viewer, no shell involved; a missing guide is reported.
    std::string pfad = programm().Programmordner;
    if (!pfad.empty() && pfad.back() != '/') pfad += '/';
    pfad += kKurzeinfuehrung;
    const LaunchResult ergebnis = ports_.launcher.openDocument(pfad);
    if (!ergebnis.ok) Melden(*this, ergebnis.reason.empty() ? "Datei " + pfad + " nicht gefunden!" : ergebnis.reason);
  };
  mnuUeber.onClick = [this] { UeberZeigen(*this, *umgebung_); };
  Image1.onClick = [this] { UeberZeigen(*this, *umgebung_); };

  Rech.onClick = [this] {
    // The desktop calculator only from a configured path, started without a
    // shell; when it does not start, the pocket calculator opens after the
    // message.
    if (einstellungen().Windowsrechner != 0 && !Rechnerprogramm.empty()) {
      const LaunchResult ergebnis = ports_.launcher.startProgram(Rechnerprogramm, {});
      if (ergebnis.ok) return;
      Melden(*this, ergebnis.reason);
    }
    umgebung_->TaschenrechnerZeigen();
  };

  const auto version = [this] { lblStatus.setCaption(Versionsanzeige(AktuelleProgrammversion())); };
  Image1.onMouseMove = version;
  lblStatus.onMouseMove = version;
}

}  // namespace mv::mainwindow
