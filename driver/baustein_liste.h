#pragma once
// The list of the chosen benefit modules (`BausteinListe`): one text line per
// module whose amount is above 0, in the fixed order of the module table,
// with the two counts the employer's costs and the printouts use
// (`cafe.TextsachMachen`).
//
// Policies:
//  - A module makes a line only when its amount is greater than 0; a zero or
//    negative amount makes none.
//  - The list has no fixed number of slots: every module with an amount gets
//    its line (up to fourteen), and a printout decides how many lines fit on
//    its page. `BausteinAnzahlKosten`, the count the per-module fee is charged
//    for, covers every line except the group accident insurance, a pure
//    employer cost that is not administered as a module.
//  - Amounts are money texts of the calculation year (`Geldtext`); day and
//    voucher counts are plain decimal integers.
//  - The further module is named by its name box without a trailing colon,
//    followed by ": "; every other module by its caption and a blank.
//  - A pure function of its inputs; the window and the result driver each
//    fill the inputs from what they hold.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "fall/einstellungen.h"
#include "fall/fall_zustand.h"
#include "fall/baustein_zustand.h"
#include "platform/currency.h"

namespace mv::driver {

// The heading a reader puts above the lines when the module sum is above 0.
inline constexpr std::string_view kBausteinUeberschrift = "Folgende Bausteine wurden berücksichtigt:";

// Default captions of the module labels `cafe.SachLbl`(0..8); label 5 has no
// line. The window replaces caption 0 with the goods-voucher name and caption
// 3 with the tool-allowance name of the settings.
inline const std::array<std::string, 9> kSachLblVorgabe{
    "Waren/Tankgutschein:",  "Dienstwagen-Garage:",   "Kinderbetreuung:",
    "Werkzeuggeld:",         "Private Handykosten:",  "Verpflegungsaufwand (Tage)",
    "Internetpauschale:",    "Entfernungspauschale:", "Gruppenunfallversicherung:"};

// The module captions and the further module's name box of the benefit-
// module window, as the module list names its lines.
struct Bausteintexte {
  std::array<std::string, 9> SachLbl = kSachLblVorgabe;  // 8 names the fourth module
  std::string SonstBauTxt = "weiterer steuerfr. Baustein:";  // name box of the further module
};

struct BausteinListenEingaben : Bausteintexte {
  int Jahrescode = 126;              // chooses the currency text of the amounts
  int EURStattZeichen = 0;
  std::string HaushaltsstromName = "Haushaltsstrom:";
  int JobticketModus = 0;            // 1 = the commuting module is a job ticket
  int TageEssen = 15;
  int VerpflTageFrei = 0;
  int VerpflTagePauschal = 0;

  Currency WarenGutscheinWert;
  Currency GaragenBetrag;
  Currency Kinderbetreuung;
  Currency WerkzeugBetrag;
  Currency Handykosten;
  Currency InternetBetrag;
  Currency Entfernungsgeld;
  Currency GruppenunfallBetrag;
  Currency SonstBausteinBetrag;
  Currency HaushaltBetrag;           // after the cap
  Currency HaushaltBetragEingabe;    // as entered
  Currency EssSachbezANSach;
  Currency EssenScheckUmwandlung;
  Currency Esspauschumw;
  Currency EssenPauschANAnteil;
  Currency VerPflFreiGeld;
  Currency VerPflPauGeld;
};

struct BausteinListe {
  // The entry lines in list order (the program's slots 1 to BausteinAnzahl;
  // slot 0, the heading, belongs to the reader).
  std::vector<std::string> BausteinTexte;
  int BausteinAnzahl = 0;
  int BausteinAnzahlKosten = 0;
  friend bool operator==(const BausteinListe&, const BausteinListe&) = default;
};

// The name of the further module: the name box without one trailing colon.
std::string SonstBausteinNameAus(std::string_view namensfeld);

// The module list's inputs from the window's texts, the case, the settings
// and the module variables; `jahrescode` chooses the currency text.
BausteinListenEingaben BausteinListenEingabenAus(const Bausteintexte& texte, int jahrescode, int EURStattZeichen,
                                                 const fall::FallZustand& f, const fall::Einstellungen& s,
                                                 const fall::BausteinZustand& b);

BausteinListe TextsachMachen(const BausteinListenEingaben& e);

}  // namespace mv::driver
