#include "fallablauf/fall_speichern.h"

#include <filesystem>

#include "fall/einstellungen.h"
#include "fall/fall_hilfen.h"
#include "mainwindow/info_fenster.h"
#include "mainwindow/uebergabe.h"
#include "platform/dateidialog.h"

namespace mv::fallablauf {

using mainwindow::AktuelleProgrammversion;
using mainwindow::Programmversion;
using mainwindow::Verdienst;

namespace {
constexpr int kJa = 6;
constexpr int kNein = 7;

// The caption of the box a text item comes from, for the question below.
std::string Feldname(int nr) {
  switch (nr) {
    case 1: return "Name";
    case 129: return "Vorname";
    case 56: return "Firma";
    case 137: return "Gesellschaft";
    case 104: return "Personalnummer";
    case 78: return "Eintrittsdatum";
    case 79: return "Geburtsdatum";
    case 51: return "neue Krankenkasse";
    case 151: case 152: return "PLZ";
    case 153: case 154: return "Ort";
    case 155: case 156: return "Straße";
    case 138: case 139: return "Hausnummer";
    case 206: return "Staat";
    case 60: case 61: case 65: case 66: case 73: case 74: return "Bezeichnung eines Zuschlags";
    default: return "Wert " + std::to_string(nr);
  }
}

// Characters the case file's code page lacks would be stored as "?". The
// user learns which boxes that concerns before anything is written, and the
// case is saved that way only when they say so.
bool ZeichenVerlustHinnehmen(const fall::Berechnungsfall& c, UserDialogs& dialoge) {
  const auto texte = fall::NichtSpeicherbareTexte(c);
  if (texte.empty()) return true;
  std::string liste;
  for (const auto& [nr, text] : texte) liste += "\n" + Feldname(nr) + ": \"" + text + "\"";
  return dialoge.message({"Diese Angaben enthalten Zeichen, die eine Berechnungsfalldatei nicht speichern kann:" + liste +
                              "\nDiese Zeichen würden als \"?\" gespeichert. Soll der Berechnungsfall trotzdem so "
                              "gespeichert werden?",
                          "Berechnungsfall speichern", MessageIcon::Question, MessageButtons::YesNo,
                          MessageAnswer::No}) == MessageAnswer::Yes;
}

}  // namespace

std::string ProgrammVersionstext() {
  const Programmversion version = AktuelleProgrammversion();
  return fall::Versionstext(version.Major, version.Minor, version.Revision);
}

void UeberschreibWarnung(const fall::ProgrammZustand& p, fall::FallZustand& f, const fall::FallNebenwerte& n, UserDialogs& dialoge) {
  if (p.Edition != 3 || n.FormularGespeichert != 1) return;
  const std::string firma = p.EditionsFirma == 1 ? "Torvane" : "Pellwyn";
  const MessageAnswer antwort = dialoge.message(
      {"Diese Datei wurde bereits auf der Formularseite gespeichert. Nur diese Datei enthält die zusätzlichen "
       "Angaben für " +
           firma + ". Wenn Sie sie jetzt überschreiben, ist sie für die Weitergabe an " + firma +
           " nicht mehr geeignet.\nWollen Sie die Datei jetzt trotzdem speichern?",
       "Wichtiger Hinweis", MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No});
  f.UeberschreibAntwort = antwort == MessageAnswer::Yes ? kJa : kNein;
}

Speicherergebnis FallSpeichern(Verdienst& v, fall::FallNebenwerte& n, const std::function<fall::Berechnungsfall()>& erfassen,
                               bool unterNeuemNamen) {
  fall::ProgrammZustand& p = v.programm();
  fall::Einstellungen& e = v.einstellungen();
  fall::FallZustand& f = v.fall();

  UeberschreibWarnung(p, f, n, v.ports().dialogs);
  if (f.UeberschreibAntwort == kNein) return {};

  EingabenUebernehmen(v);
  const fall::Berechnungsfall fall = erfassen();
  if (!ZeichenVerlustHinnehmen(fall, v.ports().dialogs)) return {};

  // The file: the known one for a plain save of a named case, else the dialog.
  std::string ordner;
  std::string name;
  if (!unterNeuemNamen && !p.FallDateiName.empty() && p.DateiNameNeu != 1) {
    // The case's own file, wherever the folder memory or an import has
    // moved the dialogs since.
    const std::filesystem::path bekannt(p.FallDateiPfad);
    if (!p.FallDateiPfad.empty() && bekannt.filename().string() == p.FallDateiName) {
      ordner = fall::MitTrenner(bekannt.parent_path().string());
    } else {
      ordner = fall::MitTrenner(e.Werteordner);
      fall::FalleordnerAnlegen(ordner, p.Falleordner);
    }
    name = p.FallDateiName;
  } else {
    const fall::Falldialog dialog = fall::SpeicherDialog(p.Edition, p.EditionsFirma);
    ordner = p.Datenordner;
    fall::FalleordnerAnlegen(ordner, p.Falleordner);
    const std::string vorschlag = fall::DateinamenVorschlag(fall, e.DateiNameVorgabe, e.DateiNameDatum);
    name = DateiSpeichern(v.ports().files, unterNeuemNamen ? dialog.titel + " unter" : dialog.titel, ordner, vorschlag,
                          dialog.filter, fall::kFallEndung);
    if (name.empty()) return {};
    ordner = fall::MitTrenner(ordner);
  }
  const std::string pfad = ordner + name;

  const FileResult geschrieben = fall::BerechnungsfallSchreiben(pfad, fall, ProgrammVersionstext());
  if (!geschrieben) {
    return {Speicherergebnis::Status::Fehlgeschlagen,
            geschrieben.error + " Der Berechnungsfall wurde nicht gespeichert; eine bisherige Datei dieses Namens "
                                "bleibt unverändert."};
  }
  n.DateiPfad = pfad;
  e.Werteordner = ordner;
  // From now on the case has this file: the next plain save writes there.
  p.FallDateiName = name;
  p.FallDateiPfad = pfad;
  p.DatenGeaendert = 0;

  if (e.Ordnerspeichern == 1) {
    // The folder memory is a convenience: a settings file that cannot be
    // written does not undo the saved case.
    if (!p.IniPfad.empty()) (void)fall::EinstellungSchreiben(p.IniPfad, "VVL", "Werteordner", ordner);
    p.Datenordner = ordner;
  }
  p.FensterDateiText = "[" + name + "]";
  p.DateiNameNeu = 0;
  return {Speicherergebnis::Status::Gespeichert, {}};
}

std::string Fenstertitel(Speicherfenster fenster, const fall::ProgrammZustand& p) {
  switch (fenster) {
    case Speicherfenster::Verdienst:
      return p.FensterTitelVorsatz + p.FensterDateiText;
    case Speicherfenster::Bausteine:
      return p.ProduktName + " - Entgeltumwandlung " + p.FensterDateiText;
    case Speicherfenster::Ergebnis:
      return p.ProduktName + " - Ergebnis " + p.FensterDateiText;
    case Speicherfenster::Auswirkung:
      return p.ProduktName + " - Sozialversicherungsauswirkung " + p.FensterDateiText;
  }
  return p.FensterDateiText;
}

}  // namespace mv::fallablauf
