#pragma once
// Everything the two statements read, gathered before printing: the table of
// the result run as numbers in the view shown, the values the result run kept, the case, the module
// amounts, the settings and the captions of the windows. The statements are
// pure functions of this, so a discarded pass leaves no trace and a test can
// fill in a case by hand.
//
// Names are those of the program's variables; amounts are `Currency` per
// month, rates `float` percent, flags `int` 0/1.
#include <array>
#include <string>

#include "platform/currency.h"
#include "printouts/nachweisrahmen.h"
#include "results/ergebnis_tabelle.h"
#include "rules/regelstand.h"
#include "rules/sv_tabellen.h"

namespace mv::printouts {

inline constexpr int kTabellenzeilen = 30;

struct Nachweisdaten {
  Rahmendaten rahmen;

  // --- The table in the view shown (text only where it is printed) ----------------------
  std::array<results::Tabellenzelle, kTabellenzeilen> Vorher{};   // before cells R(i)
  std::array<results::Tabellenzelle, kTabellenzeilen> Nachher{};  // after cells N(i)
  std::string AnsichtTag = "1";                       // "1" employee view, "0" employer view
  Currency NettoPlusMonat;
  Currency PersonalkostenAenderung;
  // The month's total gross of both columns as the result run computed it
  // for the results table, so that the table and both statements show one
  // figure.
  Currency GesamtbruttoVorher, GesamtbruttoNachher;

  // --- Kept by the result run -----------------------------------------------------------------
  Currency KammerbeitragVorher, KammerbeitragNachher;
  int EssenschecksGenutzt = 0;
  Currency GutscheinKartenKosten;
  Currency BGBeitragVorher, BGBeitragNachher;
  Currency BAValtPauschsteuerAG, ZuschlagPauschsteuerAG;
  // The pass Nachher's inputs (the company-health-insurance rows of the
  // employer statement are computed from them).
  float SVBrutto = 0;
  float RVSatz = 0, AVSatz = 0, PVSatz = 0;
  float KVZusatzbeitragLauf = 0;
  float BBGKranken = 0, BBGRente = 0;
  float KirchensteuersatzPauschal = 0;

  // --- Case --------------------------------------------------------------------------------------
  int Jahrescode = 126;
  int RechenMonat = 1;
  Currency Basisentgelt;
  std::array<Currency, 2> ZuschlagSteuerpflichtig{}, ZuschlagPauschal{}, ZuschlagSteuerfrei{};
  float GeldwerterVorteilEingabe = 0;
  Currency VWLGesamtEingabe, VWLAGAnteilEingabe;
  Currency BAValtGesamt, BAValtAGZuschuss;
  Currency SonstigeBeAbzuege;
  int LandgruppeWahl = 0;
  int BundeslandIndex = 0;
  float KVAllgSatz = rules::KVAllgemeinerSatzImJahr(Jahrescode);
  int PVZuschlagPflicht = 0;  // (0): the childless surcharge applies
  int Beschaeftigtenstatus = 0;
  float PVZuschlagSatz = 0;
  int PVKinderZahl = 0;
  int PVKinderlos = 0;
  rules::SVTabellen SVTabellen;  // BBGKrankenTab, BBGRenteTab

  // --- Modules -----------------------------------------------------------------------------------
  Currency Lohnerhoehung, GruppenunfallBetrag;
  int KTGAktiv = 0, ALVAktiv = 0;
  Currency KTGAGAnteil, KTGANAnteil, ALVAGAnteil, ALVANAnteil;
  int BKVAktiv = 0;
  int BKVVerrechnungsArt = 0;
  Currency BKVAGBeitrag, BKVANBeitrag, BKVGesamtbeitrag;
  float BKVPauschalProzent = 0;
  int AGZuschussAktiv = 0;
  Currency AGZuschussFix;
  float AGZuschussProzent = 0;
  int AGZuschussAufVWL = 0;
  int BRSGBegrenzung = 0;
  Currency AGVWLAnspruch;
  int VWLInBAV = 0;
  Currency WertkontoAN, WertkontoAG, WertkontoSVAG;
  Currency FixBarlohnminderung, BausteinSumme, ProzBarlohnminderung, PauschsteuerAG;
  Currency BAVANBetrag, BAVAGBetrag;
  int BausteinAnzahlKosten = 0;

  Currency Warengutschein, WarenGutscheinWert;
  Currency Garagengeld, GaragenBetrag;
  Currency Kinderbetreuung;
  Currency Handykosten;
  Currency Werkzeuggeld, WerkzeuggeldGemerkt;
  Currency Internetpauschale;
  Currency Entfernungsgeld;
  int EntfernungKm = 0;
  Currency JobticketBetrag;
  int JobticketModus = 0;
  Currency HaushaltBetrag, HaushaltBetragEingabe;
  std::string HaushaltsstromName;
  Currency WeitererBausteinBetrag, SonstBausteinBetrag;
  Currency VerPflFreiGeld, VerPflPauGeld;
  int VerpflTageFrei = 0, VerpflTagePauschal = 0;
  int EssenArt = 0;
  int EssenScheckAktiv = 0;
  int DigitaleEssensmarke = 0;
  Currency EssSachbezANSach, EssenScheckUmwandlung, Esspauschumw, EssenPauschANAnteil;
  Currency ErholungsbeihilfeJahr;
  std::string ErholungsBuchungsmonat;
  int ErholungPauschAG = 0, ErholungPauschAN = 0;

  // --- Settings ----------------------------------------------------------------------------------
  std::string Warengutscheinname = "Waren/Tankgutschein";
  int TageEssen = 15;
  int Tagekm = 15;
  int WarenZus = 0, GarageZus = 0, KiBetreuZus = 0, WerkzeugZus = 0, HandyZus = 0, InternetZus = 0, EntfernZus = 0,
      WerbeZus = 0, StromZus = 0, EssenSachZus = 0, EssenPauZus = 0, VerpflMehrZus = 0;
  Currency EssScheckServ, DigiEMGebuehr, AGBaustein, AGMitarbeiter;
  float ScheckProzente = 0;
  int AGHonDigiEM = 0, AGHonorar = 0, AGHonMA = 0;
  int BGzeigen = 0;
  float BGSatz = 0;

  // --- Module names as the benefit-module window shows them --------------------------------------
  std::array<std::string, 14> SachLbl{};  // module captions of the benefit-module window
  std::string GutscheinTxT;               // goods-voucher name box
  std::string SonstHaushalt;              // household module name
  std::string SonstBauTxt;                // further module name
  std::string CafeCombo3;                 // route of the new company pension
  std::string VerdienstCombo3;            // route of the existing company pension
};

}  // namespace mv::printouts
