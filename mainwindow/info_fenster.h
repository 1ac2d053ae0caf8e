#pragma once
// The about box `InfoVVL` as a headless model: product name, picture, icon
// and the program's version. It opens modal from the main window and from the
// benefit-module window.
//
// Policies:
//  - One object per opening: it is loaded when opened and its life ends when
//    it closes (close button or close box); nothing survives to the next
//    opening.
//  - The opener sets `RueckkehrFenster` first (1 main window, 2 benefit-
//    module window); the unload makes that window visible again through
//    `RueckkehrZeigen`. Other codes show nothing.
//  - The window is centred on the primary screen; positions are twips.
#include <functional>
#include <string>

#include "fall/fall_zustand.h"
#include "platform/change_notifier.h"
#include "platform/controls.h"
#include "platform/ports.h"

namespace mv::mainwindow {

struct Programmversion {
  int Major = 0;
  int Minor = 0;
  int Revision = 0;
};

// The version this program was built as.
Programmversion AktuelleProgrammversion();
// "Version " & major & "." & minor & "." & revision with at least three
// digits ("Version 1.2.007"); the about box and the main window's hints.
std::string Versionsanzeige(const Programmversion& version);

// Makes the window with that return code visible (1 main, 2 benefit-module window).
using RueckkehrZeigen = std::function<void(int rueckkehrFenster)>;

class InfoFenster {
 public:
  InfoFenster(fall::ProgrammZustand& programm, Ports ports, RueckkehrZeigen rueckkehr,
              Programmversion version = AktuelleProgrammversion());
  InfoFenster(const InfoFenster&) = delete;
  InfoFenster& operator=(const InfoFenster&) = delete;

  ChangeNotifier Fensternachricht;  // views: place, size, visibility
  Frame Form;                       // caption "...über"
  int Left = 0;                     // twips
  int Top = 0;
  static constexpr int Width = 5235;
  static constexpr int Height = 4980;

  Frame Image2;          // the product picture (270,30; 4485 × 1485)
  Label Label1;          // product name
  Frame Image1;          // the main window's icon (990,2100; 480 × 480)
  Label Label3;          // version text
  CommandButton Command1;  // "&Schließen"

  // Centres the window, writes name and version and shows it.
  void Form_Load();
  // The close button: hidden, unloaded.
  void Schliessen();
  // The close box (the view reports it); the same as the close button.
  void Form_QueryUnload() { Schliessen(); }
  bool entladen() const { return entladen_; }

 private:
  void Form_Unload();

  fall::ProgrammZustand& p_;
  Ports ports_;
  RueckkehrZeigen rueckkehr_;
  Programmversion version_;
  bool entladen_ = false;
};

}  // namespace mv::mainwindow
