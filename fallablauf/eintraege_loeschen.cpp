/*
 * Resets the main window and the case to the state of a program start once the user agrees.
 * EintraegeLoeschenFragen asks the question. HauptfensterZuruecksetzen sets case, extra and rule
 * values and the boxes behind them, reading the settings again from the ini file.
 * ZuruecksetzenAbschliessen then applies a rule that depends on the month the reset chose and
 * clears the changed flag. Variables are set directly, while box texts, values and list indexes
 * are written inside fall::Schritt. The finishing step reads the RechenMonat that the reset sets,
 * so it belongs after the reset.
 */
#include "fallablauf/eintraege_loeschen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "fall/einstellungen.h"
#include "fall/fall_hilfen.h"
#include "platform/number_text.h"
#include "platform/profile_file.h"

namespace mv::fallablauf {

using mainwindow::Verdienst;

namespace {

// Bounds of the year list: the year combo's index is the year minus 2009, so 2026 is index 17.
constexpr int kErstesListenjahr = 2009;
constexpr int kLetztesListenjahr = 2026;

// The [Check] keys the reset reads again, with the start's own rules.
fall::Einstellungen EinstellungenNeuGelesen(const fall::ProgrammZustand& p) {
  // Without an ini path, the settings are read from an empty file object instead of a loaded one.
  const IniFile datei = p.IniPfad.empty() ? IniFile() : IniFile::load(p.IniPfad);
  fall::LeseKontext kontext;
  kontext.Edition = p.Edition;
  kontext.ProduktName = p.ProduktName;
  kontext.Falleordner = p.Falleordner;
  kontext.AktuellerDrucker = p.AktuellerDrucker;
  fall::Einstellungen gelesen;
  fall::EinstellungenLesen(datei, kontext, gelesen);
  return gelesen;
}

// A box shown with its designed text, as at the start, where no handler has
// run yet: the reset has already set the variable behind it.
void Entwurfstext(TextBox& box, std::string text) {
  // The change handler is taken off while the text is set and put back afterwards, so the box
  // shows the text without the handler rewriting the variable.
  auto handler = std::exchange(box.onChange, nullptr);
  fall::Schritt([&] { box.setText(std::move(text)); });
  box.onChange = std::move(handler);
}

// The boxes of the main window that the start shows with their designed
// texts ("0,00 €" for an amount, empty for two deductions).
void EntwurfstexteWiederherstellen(Verdienst& v) {
  for (TextBox* feld : {&v.BruVer, &v.TarifWertTxt, &v.NichtTarifTxt, &v.VWLgesamtTxT, &v.VWLAGTxT, &v.BAValtges,
                        &v.BAValtAG}) {
    Entwurfstext(*feld, mainwindow::kBetragVorgabe);
  }
  for (auto* reihe : {&v.ZuWertSt, &v.ZuWertPau, &v.FrZuschl}) {
    for (TextBox& feld : *reihe) Entwurfstext(feld, mainwindow::kBetragVorgabe);
  }
  Entwurfstext(v.Text3, "0,0 €");
  for (TextBox* feld : {&v.GeldWerterV, &v.SonstAbzug, &v.GesamtPKPV}) Entwurfstext(*feld, "");
  // No tax class is chosen, as at the start: the factor box waits for one.
  v.FaktorTxt.setEnabled(true);
}

}  // namespace

// True only for the Yes answer; No is the default button.
bool EintraegeLoeschenFragen(Verdienst& v) {
  return v.ports().dialogs.message({"Möchten Sie sämtliche Einträge zurück setzen oder löschen?", "Achtung!",
                                    MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No}) ==
         MessageAnswer::Yes;
}

void HauptfensterZuruecksetzen(Verdienst& v, fall::FallNebenwerte& n) {
  fall::ProgrammZustand& p = v.programm();
  fall::Einstellungen& e = v.einstellungen();
  fall::FallZustand& f = v.fall();
  fall::RegelWerte& r = v.regeln();
  // Today's date is taken once and feeds the consultation date, the save date, the month and the
  // year.
  const Date heute = v.ports().clock.today();
  // Read once, before any change, so every setting below comes from the same read.
  const fall::Einstellungen gelesen = EinstellungenNeuGelesen(p);

  // Defaults of the case variables.
  f.Fernfahrer[0] = 0;
  f.VMATagessatz = Currency::fromWhole(14);
  n.FallAltbetrag2 = Currency();
  n.FallAltbetrag1 = Currency();
  fall::Schritt([&] { v.KinderCmb.setText("0"); });
  f.PVKinderZahl = 0;
  f.Kindergeldberechtigte = 0;
  f.BRSGBegrenzung = 0;
  // The title is built after the file text is set to [neu], so it shows the new state.
  p.FensterDateiText = "[neu]";
  HauptfensterTitel(v);
  f.GleitzoneAlt = 0;
  f.GleitAufstocken = 0;
  f.MiLoWochenstunden = 0;
  f.JobticketModus = 0;
  f.JobticketBetrag = Currency();
  f.ALVVersicherer = "ALV Versicherer";
  f.KTGVersicherer = "KTG Versicherer";
  f.KVZusatzbeitrag = 0;
  fall::Schritt([&] { v.KVPlusCmb.setText("0"); });
  f.GKVZusatzNeu = 0;
  f.GKVZusatzNeuJa = 0;
  f.GKVNeuName = "Neue GKV";
  f.BKVVerrechnungsArt = 0;
  f.BKVPauschalProzent = 0;
  f.BKVTarifName = "keine bKV";
  f.BKVGesamtbeitrag = Currency();
  f.BKVAGBeitrag = Currency();
  f.BKVAktiv = 0;
  f.VWLGesamtEingabe = Currency();
  f.VWLAGAnteilEingabe = Currency();
  fall::Schritt([&] { v.VWLgesamtTxT.setText("0"); });
  fall::Schritt([&] { v.VWLAGTxT.setText("0"); });
  f.WerbeKm = 0;
  f.MitarbeiterText17.clear();
  f.ANStaat = "Deutschland";
  // Editions 3 and 5 get fixed voucher names; every other edition takes the name from the settings
  // read again.
  if (p.Edition == 3) {
    e.Warengutscheinname = "MasterCard:";
  } else if (p.Edition == 5) {
    e.Warengutscheinname = "Varnex MasterCard:";
  } else {
    e.Warengutscheinname = gelesen.Warengutscheinname;
  }
  f.BuchungsmonatIndex = 0;
  f.ErholungsbeihilfeJahr = Currency();
  f.ErholungPauschAG = 1;
  f.ErholungPauschAN = 0;
  e.AGZuEssen = gelesen.AGZuEssen;
  n.FallReserve216.clear();
  n.FallReserve217.clear();
  n.FallReserve188 = 0;
  f.EssenArt = 1;  // flat-taxed vouchers, as at the start
  f.BAValtAGZuschuss = Currency();
  f.BAValtGesamt = Currency();
  f.LohnErhProzent = 0;
  f.LohnErhAlsProzent = 0;
  f.Handypreis = Currency::fromWhole(1);
  for (std::string* text : {&n.ANHausNr, &n.ANStrasse, &n.ANOrt, &n.ANPLZ, &n.KfZTyp, &n.KfZKennung,
                            &n.MitarbeiterText25, &n.MitarbeiterText26, &n.MitarbeiterText27, &n.HandyTyp}) {
    text->clear();
  }
  f.AGGesellschaft = "Gesellschaft";
  f.FallWahlText = "wählen";
  n.BeginnEO.clear();
  f.Beratungsdatum = fall::Datumstext(heute);
  f.SpeichDatum = fall::SechsstelligesDatum(heute);
  n.KfZMarke.clear();
  f.Kinderzahl.clear();
  n.DatumAV.clear();
  n.HandyHersteller.clear();
  n.FallReserve127.clear();
  n.FallReserve128.clear();
  f.FallAltKennung = 0;
  n.FallReserve177.clear();
  // With AGLoeschen 0, the employer's name and address and the box Text4 are cleared; any other
  // value keeps the employer for the next case.
  if (e.AGLoeschen == 0) {
    f.AGFirma.clear();
    fall::Schritt([&] { v.Text4.setText(""); });
    n.AGStrasse.clear();
    n.AGPLZ.clear();
    n.AGHausNr.clear();
    n.AGOrt.clear();
  }

  // The other settings read again.
  e.UniSexMann = gelesen.UniSexMann;
  // The two shares always add up to 100, e.g. 60 for men gives 40 for women.
  e.UniSexFrau = 100 - e.UniSexMann;
  e.ScheckProzente = gelesen.ScheckProzente;
  e.CardKosten = gelesen.CardKosten;
  e.AGHonorar = gelesen.AGHonorar;
  e.AGBaustein = gelesen.AGBaustein;

  // Personal and tax data.
  fall::Schritt([&] { v.PNrTxT.setText(""); });
  f.StFaktor = 1;
  fall::Schritt([&] { v.FaktorTxt.setText(vb::Format(1.0, "0.000")); });
  fall::Schritt([&] { v.GesamtPKPV.setText("0"); });
  f.RentenbeginnAb60 = 7;
  fall::Schritt([&] { v.GeldWerterV.setText("0"); });
  f.GeldwerterVorteilEingabe = 0;
  n.GeldwerterVorteil = 0;
  f.KirchensteuerpflichtBausteine = 0;
  // "Name" and "Vorname" are the boxes' placeholders, never their values.
  fall::Schritt([&] { v.KundenName.setText(""); });
  f.ANName.clear();
  fall::Schritt([&] { v.KundenVorname.setText(""); });
  f.ANVorname.clear();
  fall::Schritt([&] { v.EintrittsDatum.setText(""); });
  fall::Schritt([&] { v.Geburtsdatum.setText(""); });
  // The month is clamped to 1..12, and the combo takes it zero-based: July gives index 6.
  r.RechenMonat = std::clamp(heute.month, 1, 12);
  fall::Schritt([&] { v.MonatCombo.setListIndex(r.RechenMonat - 1); });
  int jahr = heute.year;
  // Only a year past the list gets a message; 2030 becomes 2026, index 17, while a year before
  // 2009 is clamped silently to index 0.
  if (jahr > kLetztesListenjahr) {
    v.ports().dialogs.message({"Es wird für das Jahr 2026 gerechnet!\nDiese Software berechnet nur Jahre bis 2026!", "",
                               MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
  }
  jahr = std::clamp(jahr, kErstesListenjahr, kLetztesListenjahr);
  fall::Schritt([&] { v.JahrCombo.setListIndex(jahr - kErstesListenjahr); });
  f.Basisentgelt = Currency();
  fall::Schritt([&] { v.BruVer.setText("0"); });
  f.TarifEntgelt = Currency();
  fall::Schritt([&] { v.TarifWertTxt.setText("0"); });
  fall::Schritt([&] { v.SexCmb.setListIndex(1); });
  f.AnredeIndex = 1;
  f.AnredeText = "Herr";
  e.ZinsSpar = e.BAVprozente;
  e.RentMinIndex = e.VorgabeMin;
  e.BAVRentenZins = e.BAVRenteProz;
  // The minimum rate follows the start value in quarter-percent steps: VorgabeMin 4 gives 0.01.
  e.RentMinSatz = static_cast<float>(e.VorgabeMin * 0.0025);
  e.EssScheckServ = Currency();

  // The two rows of pay supplements; the not-tariff-bound marks return to
  // their values of the program start.
  for (std::size_t i = 0; i < 2; ++i) {
    // In each of the two rows, amounts and names go back to their defaults, and each
    // not-tariff-bound mark and its tick box follow the start values; any nonzero start value
    // ticks the box.
    f.ZuschlagSteuerpflichtig[i] = Currency();
    fall::Schritt([&] { v.ZuWertSt[i].setText("0"); });
    f.ZuschlagSteuerName[i] = "Zuschlag, versteuert";
    fall::Schritt([&] { v.ZuSteuTxt[i].setText("Zuschlag, versteuert"); });
    f.ZuschlagPauschal[i] = Currency();
    fall::Schritt([&] { v.ZuWertPau[i].setText("0"); });
    f.ZuschlagPauschName[i] = "Zuschlag, pauschal.";
    fall::Schritt([&] { v.ZuschlPautxt[i].setText("Zuschlag, pauschal."); });
    fall::Schritt([&] { v.ZuschlPautxt[i].Haken.setValue(0); });
    fall::Schritt([&] { v.PZuCmb[i].setListIndex(0); });
    f.ZuschlagSteuerfrei[i] = Currency();
    fall::Schritt([&] { v.FrZuschl[i].setText("0"); });
    f.ZuschlagFreiName[i] = "Zuschlag, steuerfrei";
    fall::Schritt([&] { v.ZuWertFreiTxt[i].setText("Zuschlag, steuerfrei"); });
    f.PauschNT[i] = e.PauschNTStart[i];
    fall::Schritt([&] { v.ZuWertPau[i].Haken.setValue(e.PauschNTStart[i] != 0 ? 1 : 0); });
    f.SteuerNT[i] = e.SteuerNTStart[i];
    fall::Schritt([&] { v.ZuWertSt[i].Haken.setValue(e.SteuerNTStart[i] != 0 ? 1 : 0); });
    f.ZustfreiNT[i] = e.ZustfreiNTStart[i];
    fall::Schritt([&] { v.FrZuschl[i].Haken.setValue(e.ZustfreiNTStart[i] != 0 ? 1 : 0); });
    f.ZuschlagPauschalSatz[i] = 0.15f;
    f.ZuschlagPauschSatz[i] = 0;
  }

  // Further boxes of the main window.
  f.SonstigeBeAbzuege = Currency();
  fall::Schritt([&] { v.SonstAbzug.setText("0"); });
  f.StFreibetragMonat = Currency();
  fall::Schritt([&] { v.Text3.setText("0"); });
  // Index -1 leaves the list with no selection.
  fall::Schritt([&] { v.Combo1.setListIndex(-1); });
  fall::Schritt([&] { v.Combo2.setListIndex(0); });
  f.Kirchensteuerpflicht = 0;
  fall::Schritt([&] { v.Check1.setValue(0); });
  fall::Schritt([&] { v.StatusCash.setListIndex(0); });
  fall::Schritt([&] { v.PVP.setValue(0); });
  fall::Schritt([&] { v.Combo3.setListIndex(-1); });
  // The prompt text is written after the selection is cleared.
  fall::Schritt([&] { v.Combo3.setText("bestehende BAV auswählen"); });
  f.BAValtWeg = -1;
  fall::Schritt([&] { v.BAValtges.setText("0"); });
  f.BAValtGesamt = Currency();
  n.PensionskasseUeberhang = Currency();
  fall::Schritt([&] { v.BAValtAG.setText("0"); });
  // FallAGPauschsteuer is not reset here, so the previous case decides: 1 ticks Check2 and clears
  // PauschsteuerDurchAN[0], and any other value unticks Check2 and sets that mark.
  if (f.FallAGPauschsteuer == 1) {
    fall::Schritt([&] { v.Check2.setValue(1); });
    f.PauschsteuerDurchAN[0] = 0;
  } else {
    fall::Schritt([&] { v.Check2.setValue(0); });
    f.PauschsteuerDurchAN[0] = 1;
  }
  fall::Schritt([&] { v.GKVName.setText(""); });
  // The region and state of the program start.
  fall::Schritt([&] { v.Landgruppe.select(e.Neuland); });
  fall::Schritt([&] {
    if (v.Kombi1.acceptsListIndex(e.BundeslandIndex)) v.Kombi1.setListIndex(e.BundeslandIndex);
  });
  fall::Schritt([&] { v.Check4.setValue(0); });
  fall::Schritt([&] { v.Check5.setValue(0); });
  fall::Schritt([&] { v.privatchk.setValue(0); });
  // For an individual health-insurance case, the four private-insurance texts of the case are
  // shown again in their boxes, and PKVBerechnet is cleared.
  if (f.FallKVIndividuell == 1) {
    f.PKVBerechnet = 0;
    v.Check5.setEnabled(true);
    fall::Schritt([&] { v.FreiBeitrag.setText(f.FallPKVGesamtText); });
    fall::Schritt([&] { v.Erstatt.setText(f.FallPKVErstattText); });
    fall::Schritt([&] { v.FreiPflege.setText(f.FallPPVGesamtText); });
    fall::Schritt([&] { v.ErstPflege.setText(f.FallPPVErstattText); });
  }
  f.ZuschlagPauschalAGTraegt = {0, 0};
  // Runs last so the designed texts replace the "0" texts written above, with handlers off, which
  // leaves the variables set here untouched.
  EntwurfstexteWiederherstellen(v);
}

// The answer's effects apply only when ja is true; the year rule in between runs on every call.
void ZuruecksetzenAbschliessen(Verdienst& v, fall::FallNebenwerte& n, bool ja) {
  if (ja) {
    v.fall().UeberschreibAntwort = 6;
    n.FormularGespeichert = 0;
  }
  const fall::RegelWerte& r = v.regeln();
  // Before year code 123, or in code 123 before month 7, the children count is zeroed and its
  // combo hidden; RechenMonat here is the month the reset took from today.
  if (r.Jahrescode < 123 || (r.Jahrescode == 123 && r.RechenMonat < 7)) {
    v.fall().PVKinderZahl = 0;
    fall::Schritt([&] { v.KinderCmb.setText("0"); });
    v.KinderCmb.setVisible(false);
  }
  if (ja) {
    // The period handlers wrote the caption of a changed period; the start's
    // childless caption stands, as after a start.
    v.PVP.setCaption(v.PVPStartbeschriftung());
    // The empty case of a start: nothing to save.
    v.programm().DatenGeaendert = 0;
  }
}

}  // namespace mv::fallablauf
