// The editions of the product family and the first steps of the start procedure.
#include "mainwindow/programmstart.h"

#include <gtest/gtest.h>

namespace mv::mainwindow {
namespace {

// Called without an edition number, EditionFestlegen settles on edition 2 and fills the program
// state with that edition's product name, BAVDurchfuehrungsweg of -1 and EditionsFirma 0.
TEST(Programmstart, EditionZweiIstMerovant) {
  fall::ProgrammZustand p;
  EditionFestlegen(p);
  EXPECT_EQ(p.Edition, 2);
  EXPECT_EQ(p.ProduktName, "ZQ Merovant");
  EXPECT_EQ(p.BAVDurchfuehrungsweg, -1);
  EXPECT_EQ(p.EditionsFirma, 0);
}

// Each row gives an edition and firm number and the captions and flags EditionsWerteFuer must
// return for them. Edition 3 appears twice, once per firm value, and the two rows differ only in
// the product name.
TEST(Programmstart, WerteDerEditionen) {
  struct Zeile {
    int edition;
    int firma;
    const char* produkt;
    const char* waren;  // fixed caption, or the settings default where the edition reads it
    bool ausEinstellungen;
    const char* sonst;
    const char* werkzeug;
    const char* strom;
    bool mitarbeiter;
    bool wertereihe;
  };
  const Zeile zeilen[] = {
      {0, 0, "", "Waren/Tankgutschein:", false, "BGM:", "Werkzeuggeld:", "Haushaltsstrom:", false, false},
      {1, 0, "", "Waren/Tankgutschein:", false, "BGM:", "Werkzeuggeld:", "Haushaltsstrom:", false, false},
      {2, 0, "ZQ Merovant", "Waren/Tankgutschein:", true, "BGM:", "Werkzeuggeld:", "Haushaltsstrom:", false, false},
      {3, 1, "Torvane-Software ", "Sachbezug:", true, "Werbeflächenmiete:", "Werkzeuggeld:",
       "Erholungsbeihilfe, anteilig:", true, false},
      {3, 0, "pellwyn ", "Sachbezug:", true, "Werbeflächenmiete:", "Werkzeuggeld:", "Erholungsbeihilfe, anteilig:",
       true, false},
      {4, 0, "", "Waren/Tankgutschein:", false, "Werbeflächenmiete:", "Werkzeuggeld:", "Haushaltsstrom:", false,
       false},
      {5, 0, "", "Varnex MasterCard:", false, "Werbeflächenmiete:", "Werkzeuggeld:", "Haushaltsstrom:", false, true},
      {6, 0, "", "Waren/Tankgutschein:", false, "Werbeflächenmiete:", "BGM:", "Haushaltsstrom:", false, false},
      {7, 0, "ZQ Merovant", "Waren/Tankgutschein:", false, "BGM:", "Werkzeuggeld:", "Haushaltsstrom:", false, false},
  };
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(z.edition);
    // EditionsWerteFuer returns the values as an object of their own, so this loop touches no
    // ProgrammZustand.
    const EditionsWerte w = EditionsWerteFuer(z.edition, z.firma);
    EXPECT_EQ(w.ProduktName, z.produkt);
    EXPECT_EQ(w.Warengutscheinname, z.waren);
    EXPECT_EQ(w.WarengutscheinAusEinstellungen, z.ausEinstellungen);
    EXPECT_EQ(w.SonstBausteinName, z.sonst);
    EXPECT_EQ(w.WerkzeuggeldName, z.werkzeug);
    EXPECT_EQ(w.HaushaltsstromName, z.strom);
    EXPECT_EQ(w.MitarbeiterImport, z.mitarbeiter);
    EXPECT_EQ(w.Wertereihe, z.wertereihe);
    // PauschsteuerDurchAG has no column of its own: it is expected only for edition 3 and false
    // for every other row.
    EXPECT_EQ(w.PauschsteuerDurchAG, z.edition == 3);
  }
  // Another edition's number leaves an empty product name as it is.
  fall::ProgrammZustand p;
  EditionFestlegen(p, 5);
  EXPECT_EQ(p.ProduktName, "");
}

}  // namespace
}  // namespace mv::mainwindow
