#pragma once
// What the main window touches of the gross-to-net engine `Lohn`: the two
// switches it writes. The engine itself stays behind this interface, so the
// main window can be built and tested without it.
//
// Policies:
//  - Writing a switch never runs a calculation; the engine reads the switches
//    at its next run.
//  - `WarnungenAusVorgabe` is not here: it is a value of the program
//    (ProgrammZustand) that the engine reads when it loads.
namespace mv::mainwindow {

class EngineZugriff {
 public:
  virtual ~EngineZugriff() = default;
  // `GleitzoneAnwenden`: non-zero = apply the transition-zone rules.
  virtual void GleitzoneAnwendenSetzen(int wert) = 0;
  // `MinijobSchalter`(1): non-zero = apply the mini-job rules.
  virtual void MinijobSchalterSetzen(int wert) = 0;
};

// Keeps the written values and counts the writes (tests, and the program
// until the engine is wired in).
class EngineZugriffAttrappe : public EngineZugriff {
 public:
  int GleitzoneAnwenden = -1;  // the engine's own start value
  int MinijobSchalter1 = 0;
  int Schreibvorgaenge = 0;

  void GleitzoneAnwendenSetzen(int wert) override {
    GleitzoneAnwenden = wert;
    ++Schreibvorgaenge;
  }
  void MinijobSchalterSetzen(int wert) override {
    MinijobSchalter1 = wert;
    ++Schreibvorgaenge;
  }
};

}  // namespace mv::mainwindow
