/*
 * Carries out the whole reset of entries: the question, the main window's reset, then the
 * benefit-module window's variables and boxes, then the closing step. VariablenZuruecksetzen
 * clears module variables that no box stores. FelderZuruecksetzen loads the module window and
 * writes defaults into its boxes, each write through Schritt, and stores by hand the amounts of
 * list choices whose handler does not run. EintraegeLoeschen runs these steps only after a Yes,
 * between setting and clearing EinstellungenSchreibenAus, and runs ZuruecksetzenAbschliessen after
 * either answer.
 */
#include "fallablauf/eintraege_loeschen_cafe.h"

#include "fallablauf/eintraege_loeschen.h"
#include "fall/fall_hilfen.h"
#include "platform/number_text.h"

namespace mv::fallablauf {

using mainwindow::Verdienst;
using fall::BausteinZustand;
using modules::Cafe;
using modules::Zahlfeld;
using modules::Zahltext;

using fall::Schritt;

namespace {

// The module variables that the reset sets without a box.
void VariablenZuruecksetzen(fall::BausteinZustand& b) {
  // Amounts return to a default-constructed Currency, and flags and counts return to 0; the phone
  // invoices are value-initialised as a whole.
  b.BKVANBeitrag = Currency();
  b.AGZuschussAufVWL = 0;
  for (Currency* betrag : {&b.ALVANAnteil, &b.KTGANAnteil, &b.KTGBeitragGesamt, &b.ALVBeitragGesamt, &b.ALVAGAnteil,
                           &b.WertkontoAG, &b.ALVLeistung, &b.KTGLeistung, &b.AGVWLAnspruch}) {
    *betrag = Currency();
  }
  b.Handyrechnung = {};
  b.HandyAusRechnungen = 0;
}

// Every box write goes through Schritt in the order given; where a list choice leaves its variable
// unstored, the variable is set right after that choice.
void FelderZuruecksetzen(mainwindow::Verdienst& v, Cafe& cafe, fall::BausteinZustand& b) {
  auto& f = v.fall();
  auto& e = v.einstellungen();
  // Edition 3 presets the employer as bearer of the flat taxes and the
  // flat-taxed vouchers.
  const bool edition3 = v.programm().Edition == 3;

  Schritt([&] { cafe.Laden(); });
  Schritt([&] { cafe.SonstBauTxt.setText(f.SonstBausteinName); });
  for (Zahlfeld* feld : {&cafe.Text1, &cafe.Text2, &cafe.Text3}) Schritt([&] { feld->setText("0"); });
  Schritt([&] { cafe.VWLChk.setValue(0); });
  Schritt([&] { cafe.WandlungChk.setValue(0); });
  Schritt([&] { cafe.Text1.setText("0"); });
  Schritt([&] { cafe.AGZuschChk.setValue(0); });
  Schritt([&] { cafe.Text5.setText("0"); });
  Schritt([&] { cafe.Combo3.setListIndex(-1); });
  Schritt([&] { cafe.AGzupro.setText("0"); });
  Schritt([&] { cafe.Combo3.setText("neue BAV auswählen"); });
  // A choice from a box's list runs no change handler: the amounts of the
  // first entries ("0 €") are stored here.
  Schritt([&] { cafe.WarenCmb.setListIndex(0); });
  b.Warengutschein = Currency();
  Schritt([&] { cafe.DWGarcmb.setListIndex(0); });
  b.Garagengeld = Currency();
  for (Zahlfeld* feld :
       {&cafe.KindBetrTxt, &cafe.WerkzGeldTxT, &cafe.SonstStFrTxt, &cafe.HandyGeldTxt, &cafe.StromGeldTxt}) {
    Schritt([&] { feld->setText("0"); });
  }
  Schritt([&] { cafe.VerPflTagePauTxt.Haken.setValue(0); });
  Schritt([&] { cafe.VerPflTageFreiTxt.Haken.setValue(0); });
  // The first travel-meal option is selected, and its index, 0, is stored in VerpflPauschWer so
  // the two match.
  Schritt([&] { cafe.VerpflPau[0].setValue(1); });
  b.VerpflPauschWer = 0;
  Schritt([&] { cafe.SonstHaushalt.setText(edition3 ? "Erholungsbeihilfe, anteilig:" : "Haushaltsstrom:"); });
  Schritt([&] { cafe.EssScheck.setText("0"); });
  Schritt([&] { cafe.InterNutzCmb.setListIndex(0); });
  b.Internetpauschale = Currency();
  Schritt([&] { cafe.InterNutzCmb.Haken.setValue(0); });
  // Edition 3 ticks the employer box (index 0) and sets the case flags to employer 1 and employee
  // 0; other editions tick the employee box (index 1) and set no flag here.
  Schritt([&] { cafe.InetPauChk[0].setValue(edition3 ? 1 : 0); });
  Schritt([&] { cafe.InetPauChk[1].setValue(edition3 ? 0 : 1); });
  if (edition3) {
    f.InternetPauschAG = 1;
    f.InternetPauschAN = 0;
  }
  Schritt([&] { cafe.EntfPauChk[0].setValue(0); });
  Schritt([&] { cafe.EntfPauChk[1].setValue(1); });
  Schritt([&] { cafe.EssenChk[0].setValue(edition3 ? 1 : 0); });
  Schritt([&] { cafe.EssenChk[1].setValue(edition3 ? 0 : 1); });
  Schritt([&] { cafe.EssenArtZeigen(); });
  Schritt([&] { cafe.EssScheck.setText("0"); });
  Schritt([&] { cafe.EssScheck.Haken.setValue(0); });
  Schritt([&] { cafe.EntfKM.setText("0"); });
  Schritt([&] { cafe.EntfKM.Haken.setValue(0); });
  for (Zahlfeld* feld : {&cafe.LohnerhTxt, &cafe.ZeitwertKto, &cafe.WertkoAGTxT, &cafe.ANAusglTxT, &cafe.ANAusglTxT2}) {
    Schritt([&] { feld->setText("0"); });
  }
  b.FixBarlohnminderung = Currency();
  Schritt([&] { cafe.BarMinFix.setText("0"); });
  Schritt([&] { cafe.AGAbsichTxT.setText("0"); });
  b.KTGAGAnteil = Currency();
  b.KTGBeitragGesamt = Currency();
  b.ALVBeitragGesamt = Currency();
  b.ALVAGAnteil = Currency();
  for (Zahlfeld* feld : {&cafe.GesamtSichKTxT, &cafe.GesamtSichATxT, &cafe.AGAbsich2TxT}) {
    Schritt([&] { feld->setText("0"); });
  }
  Schritt([&] { cafe.ALVLeistANTxT.Haken.setValue(0); });
  Schritt([&] { cafe.KTGLeistANTxT.Haken.setValue(0); });
  b.ALVAktiv = 0;
  b.KTGAktiv = 0;
  b.SVAGSatzVorgabe = 0;
  // The preset rate box shows "0.000%", matching the SVAGSatzVorgabe of 0 set just above.
  Schritt([&] { cafe.SVAGgesetztTxT.setText(vb::Format(0.0, "0.000") + "%"); });
  // The fourth module's label is stored in the settings first, so the caption below and later
  // readers of Baustein4Name agree: edition 1 gets the social-insurance wording, every other
  // edition gets the group-accident one.
  e.Baustein4Name = v.programm().Edition == 1 ? "Sozialversicherungsausgl.:" : "Gruppenunfallversicherung:";
  Schritt([&] { cafe.SachLbl[8].setCaption(e.Baustein4Name); });
  f.GruppenunfallBetrag = Currency();
  Schritt([&] { cafe.AGUnfall.setText("0"); });
}

}  // namespace

// Returns the answer itself. On No, only the closing step runs and no variable or box is reset
// here.
bool EintraegeLoeschen(mainwindow::Verdienst& v, Cafe& cafe, fall::BausteinZustand& b, fall::FallNebenwerte& n) {
  const bool ja = fallablauf::EintraegeLoeschenFragen(v);
  if (ja) {
    // The flag is set only around the reset steps and is already cleared when
    // ZuruecksetzenAbschliessen runs.
    v.EinstellungenSchreibenAus = true;
    fallablauf::HauptfensterZuruecksetzen(v, n);
    VariablenZuruecksetzen(b);
    FelderZuruecksetzen(v, cafe, b);
    v.EinstellungenSchreibenAus = false;
  }
  fallablauf::ZuruecksetzenAbschliessen(v, n, ja);
  return ja;
}

}  // namespace mv::fallablauf
