#pragma once
// The narrow doors of the results window to the rest of the program: saving
// the case, printing a statement, the chart as a picture, and the other
// windows. The window model talks only to these; the application wires the
// real windows in, tests use recording fakes.
#include <cstdint>
#include <string>
#include <vector>

namespace mv::results {

struct Druckvorlage;

// The shared save sequence of the four main windows (overwrite warning,
// inputs taken over, proposed name, file dialog, atomic write, folder memory,
// `FensterDateiText`, `DateiNameNeu`). It updates the shared state itself;
// the window then takes its caption from `FensterDateiText`.
class FallSpeichern {
 public:
  struct Ergebnis {
    bool gespeichert = false;  // false also when the user cancelled
    std::string fehler;        // German message for the caller to show; empty on success or cancel
  };
  virtual ~FallSpeichern() = default;
  // `unter`: "speichern unter" (always asks for the name). `dialogTitel` is
  // the title of the save dialog.
  virtual Ergebnis speichern(bool unter, const std::string& dialogTitel) = 0;
};

// The three printed forms of the results window.
enum class Ergebnisformular {
  Arbeitnehmer,     // employee statement
  Arbeitgeber,      // employer statement
  Personalkosten,   // the older personnel-cost form ("altes Formular")
};

struct Druckauftrag {
  Ergebnisformular formular = Ergebnisformular::Arbeitnehmer;
  // Name of the print job (the document name); message boxes of the
  // statement carry it as their title.
  std::string name;
  // The chart as PNG for the older form; empty when no chart was ever shown.
  std::vector<std::uint8_t> diagrammbild;
};

// The statements. They get what the window shows as numbers and texts
// (druckvorlage.h), never the window itself.
class ErgebnisDrucker {
 public:
  struct Ergebnis {
    bool gedruckt = false;
    std::string fehler;  // German message for the caller to show; empty when printed
  };
  virtual ~ErgebnisDrucker() = default;
  virtual Ergebnis drucken(const Druckvorlage& vorlage, const Druckauftrag& auftrag) = 0;
};

// The chart as a picture; provided by the view, which draws it.
class DiagrammBild {
 public:
  virtual ~DiagrammBild() = default;
  // Puts the chart on the clipboard: format 0 as a picture (PNG), format 1 as
  // a vector drawing (SVG, with the picture beside it for programs that take
  // no SVG). False when the clipboard did not take it.
  virtual bool inZwischenablage(int format) = 0;
  // The chart as PNG bytes (for the older printed form); empty on failure.
  virtual std::vector<std::uint8_t> alsPng() = 0;
};

// The other windows, as far as the results window opens, shows or closes them.
class ErgebnisNavigation {
 public:
  virtual ~ErgebnisNavigation() = default;
  virtual void cafeZeigen() = 0;                 // the benefit-module window
  virtual void ergebnisVerbergen() = 0;          // hide this window
  virtual void ergebnisEntladen() = 0;           // close this window (its unload runs)
  virtual void ausgleichEntladen() = 0;          // the social-benefit effects window
  virtual void engineEntladen() = 0;             // release the engine; the next run starts it afresh
  virtual void hauptfensterGeburtsdatum(const std::string& text) = 0;  // the main window's birth-date box
  // The social-benefit effects: computes them and opens (or raises) their
  // window. False when the case's birth date is no valid date: nothing opened.
  virtual bool sozialAuswirkungOeffnen() = 0;
  virtual void druckerwahlZeigen() = 0;          // printer choice, modal; shows this window again
  virtual void taschenrechnerZeigen() = 0;       // the built-in pocket calculator, modeless
  // Ends the program: main window, benefit window, calculator, effects window
  // and this window, without further questions.
  virtual void programmBeenden() = 0;
};

}  // namespace mv::results
