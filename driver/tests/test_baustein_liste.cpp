// The module list: every module in its fixed order, the lines of the special
// modules, the two counts, and no limit on the number of lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/baustein_liste.h"
#include "driver/tests/fall.h"

namespace mv::driver {
namespace {

using test::Eur;

// Every module of the table with an amount; both meal-voucher variants at
// once cannot arise from the recalculation but must not break the list.
BausteinListenEingaben AlleBausteine() {
  BausteinListenEingaben e;
  e.WarenGutscheinWert = Eur("50");
  e.GaragenBetrag = Eur("40");
  e.Kinderbetreuung = Eur("120");
  e.WerkzeugBetrag = Eur("15");
  e.Handykosten = Eur("20");
  e.InternetBetrag = Eur("50");
  e.Entfernungsgeld = Eur("63.8");
  e.GruppenunfallBetrag = Eur("8.5");
  e.SonstBausteinBetrag = Eur("30");
  e.HaushaltBetrag = Eur("50");
  // The entered amount differs from the capped one, so the line shows both ("50,00 € aus 60,00
  // €").
  e.HaushaltBetragEingabe = Eur("60");
  // The expected 116,05 equals the sum of the three voucher amounts set here, 68.55 + 46.5 + 1.
  e.EssSachbezANSach = Eur("68.55");
  e.EssenScheckUmwandlung = Eur("46.5");
  e.Esspauschumw = Eur("1");
  e.VerPflFreiGeld = Eur("42");
  e.VerPflPauGeld = Eur("28");
  // These day counts appear in brackets on the two travel-meal lines.
  e.VerpflTageFrei = 3;
  e.VerpflTagePauschal = 2;
  return e;
}

TEST(BausteinListe, JederBausteinInFesterReihenfolge) {
  const BausteinListe liste = TextsachMachen(AlleBausteine());
  const std::vector<std::string> erwartet{
      "Waren/Tankgutschein: 50,00  €",
      "Dienstwagen-Garage: 40,00  €",
      "Kinderbetreuung: 120,00  €",
      "Werkzeuggeld: 15,00  €",
      "Private Handykosten: 20,00  €",
      "Internetpauschale: 50,00  €",
      "Entfernungspauschale: 63,80  €",
      "Gruppenunfallversicherung: 8,50  €",
      "weiterer steuerfr. Baustein: 30,00  €",
      "Haushaltsstrom: 50,00  € aus 60,00  €",
      "Essensschecks (Sachbezug): 116,05  € (15 Essensschecks)",
      "Essensschecks, pauschal besteuert: 116,05  € (15 Essensschecks)",
      "Verpflegungsmehraufwand, steuerfrei: 42,00  € (3 Tage)",
      "Verpflegungsmehraufwand, pauschal besteuert: 28,00  € (2 Tage)",
  };
  EXPECT_EQ(liste.BausteinTexte, erwartet);
  // One line for each module set above.
  EXPECT_EQ(liste.BausteinAnzahl, 14);
  // The group accident insurance is no fee-bearing module.
  EXPECT_EQ(liste.BausteinAnzahlKosten, 13);
}

TEST(BausteinListe, Einzelfaelle) {
  struct Fall {
    const char* name;
    void (*setzen)(BausteinListenEingaben&);
    std::vector<std::string> zeilen;
    int kosten;
  };
  // Each case starts from empty inputs, so with nothing set the list is empty and both counts are
  // zero.
  const Fall faelle[] = {
      {"OhneBausteine", [](BausteinListenEingaben&) {}, {}, 0},
      {"NurGruppenunfall", [](BausteinListenEingaben& e) { e.GruppenunfallBetrag = Eur("10"); },
       {"Gruppenunfallversicherung: 10,00  €"}, 0},
      {"NegativerBetragOhneZeile",
       [](BausteinListenEingaben& e) {
         // Negative amounts produce no line and count toward neither total.
         e.Kinderbetreuung = Eur("-5");
         e.HaushaltBetrag = Eur("-1");
       },
       {}, 0},
      {"Jobticket",
       [](BausteinListenEingaben& e) {
         // In job-ticket mode the commuting amount is listed under the job-ticket label instead of
         // the commuting allowance.
         e.JobticketModus = 1;
         e.Entfernungsgeld = Eur("49");
       },
       {"ÖPNV-Jobticket: 49,00  €"}, 1},
      {"EntfernungMitEigenerBeschriftung",
       [](BausteinListenEingaben& e) { e.Entfernungsgeld = Eur("60"); }, {"Entfernungspauschale: 60,00  €"}, 1},
      {"WeitererBausteinMitEinemDoppelpunkt", [](BausteinListenEingaben& e) { e.SonstBausteinBetrag = Eur("25"); },
       {"weiterer steuerfr. Baustein: 25,00  €"}, 1},
      {"WeitererBausteinOhneDoppelpunkt",
       [](BausteinListenEingaben& e) {
         // A label without a colon is used as it stands; left unset, the default label with its
         // colon appears.
         e.SonstBauTxt = "Fahrrad";
         e.SonstBausteinBetrag = Eur("25");
       },
       {"Fahrrad: 25,00  €"}, 1},
      {"HaushaltNichtGekappt",
       [](BausteinListenEingaben& e) {
         e.HaushaltBetrag = Eur("50");
         // Equal entered and capped amounts give the plain line without the "aus" part.
         e.HaushaltBetragEingabe = Eur("50");
       },
       {"Haushaltsstrom: 50,00  €"}, 1},
      {"ZwanzigEssensschecks",
       [](BausteinListenEingaben& e) {
         // 62 + 91.4 = 153.40 for the 20 vouchers.
         e.TageEssen = 20;
         e.Esspauschumw = Eur("62");
         e.EssenPauschANAnteil = Eur("91.4");
       },
       {"Essensschecks, pauschal besteuert: 153,40  € (20 Essensschecks)"}, 1},
      {"BeschriftungenDesFensters",
       [](BausteinListenEingaben& e) {
         // Here index 0 relabels the voucher line and index 3 the tool-allowance line.
         e.SachLbl[0] = "Tankgutschein:";
         e.SachLbl[3] = "BGM:";
         e.WarenGutscheinWert = Eur("44");
         e.WerkzeugBetrag = Eur("10");
       },
       {"Tankgutschein: 44,00  €", "BGM: 10,00  €"}, 2},
      {"DMJahr",
       [](BausteinListenEingaben& e) {
         // Year code 100 is 2000 under the jahr - 1900 coding the tests use, and amounts then show
         // in DM.
         e.Jahrescode = 100;
         e.GaragenBetrag = Eur("80");
       },
       {"Dienstwagen-Garage: 80,00 DM"}, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    BausteinListenEingaben e;
    f.setzen(e);
    const BausteinListe liste = TextsachMachen(e);
    EXPECT_EQ(liste.BausteinTexte, f.zeilen);
    // In every case the module count equals the number of lines.
    EXPECT_EQ(liste.BausteinAnzahl, static_cast<int>(f.zeilen.size()));
    EXPECT_EQ(liste.BausteinAnzahlKosten, f.kosten);
  }
}

TEST(BausteinListe, NameDesWeiterenBausteins) {
  // A trailing colon is dropped; names without one, and the empty string, pass unchanged.
  EXPECT_EQ(SonstBausteinNameAus("weiterer steuerfr. Baustein:"), "weiterer steuerfr. Baustein");
  EXPECT_EQ(SonstBausteinNameAus("Fahrrad"), "Fahrrad");
  EXPECT_EQ(SonstBausteinNameAus(""), "");
}

}  // namespace
}  // namespace mv::driver
