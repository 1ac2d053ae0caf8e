// Load and activation of the benefit-module window.
#include "modules/cafe.h"
#include "platform/number_text.h"
#include "rules/beitraege.h"
#include "rules/geldtext.h"

namespace mv::modules {

namespace {

// The same five day counts feed several lists.
std::vector<std::string> Tagesliste() { return {"3", "6", "9", "12", "15"}; }

}  // namespace

void Cafe::Form_Load() {
  // Loading runs at most once and never after unloading. Each setup action is passed separately to
  // Schritt.
  if (geladen_ || entladen_) return;
  geladen_ = true;
  auto& f = z_.fall;
  auto& e = z_.einstellungen;
  auto& p = z_.programm;

  Schritt([&] { SonstBauTxt.setText(f.SonstBausteinName); });
  Schritt([&] { mnuEnde.setCaption("&Beenden" + p.Tabzeichen + "Alt+F4"); });
  Schritt([&] {
    ZielvektorCmb.setVisible(false);
    Check1.setVisible(false);
    Command4.setVisible(false);
    KlickErläuterungLbl.setVisible(false);
    Kindergeldberechtigte.setVisible(false);
  });
  Schritt([&] {
    // The window takes the position of verdienst_ only when one is present.
    if (verdienst_ != nullptr) {
      Left = verdienst_->Left();
      Top = verdienst_->Top();
      FensterGeaendert();
    }
  });
  Schritt([&] {
    GutscheinTxT.setItems({"Waren/Tankgutschein:"});
    GutscheinTxT.setListIndex(0);
    GutscheinTxT.setText(e.Warengutscheinname);
  });
  Schritt([&] { Kindergeldberechtigte.ListeErgaenzen({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}); });
  Schritt([&] { EntFernTageTxt.ListeErgaenzen(Tagesliste()); });
  Schritt([&] { bkvPauProzCmb.ListeErgaenzen({"10", "15", "20", "25", "30"}); });
  Schritt([&] { ZielvektorCmb.setItems({"0", "25", "33", "30", "47,5", "50", "60", "100"}); });
  // BKVSichtAnpassen reads the settlement kind from the case, not from the option group.
  Schritt([&] { bkvArtopt.select(f.BKVVerrechnungsArt); });
  Schritt([&] { BKVSichtAnpassen(); });
  Schritt([&] {
    // This order must match TarifSetzenCmd's table, because that handler uses the list index. Each
    // entry shows the name, the premium with two decimals and the euro sign, and the first entry
    // is preselected.
    const std::array<std::pair<const char*, double>, 4> tarife{
        {{"bKV 1  Start  ", 8.45}, {"bKV 2  Basis  ", 15.32}, {"bKV 3  Comfort  ", 42.89}, {"bKV 4  Premium  ", 175.81}}};
    std::vector<std::string> eintraege;
    for (const auto& [name, beitrag] : tarife) eintraege.push_back(name + vb::Format(beitrag, "0.00") + " €");
    BKVTarifCmb.setItems(std::move(eintraege));
    BKVTarifCmb.setListIndex(0);
  });
  Schritt([&] {
    EssScheck.ListeErgaenzen(Tagesliste());
    VerPflTageFreiTxt.ListeErgaenzen(Tagesliste());
    VerPflTagePauTxt.ListeErgaenzen(Tagesliste());
  });
  Schritt([&] { SSTab1.setTabSichtbar(3, true); });
  Schritt([&] {
    BenennungKTGVersCmb.setVisible(false);
    BenennungALVVersCmb.setVisible(false);
    GutscheinTxT.setVisible(true);
    SachLbl[0].setVisible(false);
  });
  Schritt([&] { SVAGgesetztTxT.setText(vb::SingleText(b_.SVAGSatzVorgabe)); });
  Schritt([&] {
    InetPauChk[0].setValue(f.InternetPauschAG);
    InetPauChk[1].setValue(f.InternetPauschAN);
  });
  Schritt([&] {
    ÖPNVChk.setValue(f.JobticketModus);
    EntfernGeldTxt.WertSetzen(f.JobticketBetrag);
  });
  Schritt([&] {
    WarenCmb.ListeErgaenzen({"0 €", "15 €", "25 €", "35 €", "40 €", "44 €", "50 €"});
    WarenCmb.setListIndex(0);
    SonstStFrTxt.ListeErgaenzen({"0 €", "21 €"});
    DWGarcmb.ListeErgaenzen({"0 €", "40 €"});
    DWGarcmb.setListIndex(0);
    InterNutzCmb.ListeErgaenzen({"0 €", "50 €"});
    InterNutzCmb.setListIndex(0);
  });
  Schritt([&] {
    Combo3.setItems({"Direktversicherung §3.63", "Pensionskasse §3.63", "Pensionsfonds §3.63", "Unterstützungskasse"});
    // Routes 4 and 5 belong to another edition's list: they become the support fund.
    if (p.BAVDurchfuehrungsweg > 3) p.BAVDurchfuehrungsweg = 3;
    // Route -1 leaves the list without a selection, and the next step then writes the prompt text.
    Combo3.setListIndex(p.BAVDurchfuehrungsweg);
  });
  Schritt([&] {
    if (Combo3.listIndex() == -1) Combo3.setText("neue BAV auswählen!");
  });
  Schritt([&] {
    SonstAGZu.setItems({"Sonstiger AG-Zuschuss", "Gruppenunfallversicherung"});
    SonstAGZu.setListIndex(1);
  });
  Schritt([&] { WandlungChk.setValue(f.EntgeltumwandlungAktiv); });
  Schritt([&] { VWLChk.setValue(f.VWLInBAV); });
  Schritt([&] { EntFernTageTxt.setText(std::to_string(e.Tagekm)); });
  Schritt([&] { EssScheck.setText(std::to_string(e.TageEssen)); });
  // at() checks the index, so a bearer value outside the box array throws std::out_of_range
  // instead of reading past the end.
  Schritt([&] { VerpflPau.at(static_cast<std::size_t>(b_.VerpflPauschWer)).setValue(1); });
  Schritt([&] { AGZuschChk.setValue(f.AGZuschussAktiv); });
  // Besides showing the option, this also brings f.EssenArt into the range the option group has.
  Schritt([&] { EssenArtZeigen(); });
  Schritt([&] { SSTab2.setBeschriftung(0, SachLbl[9].caption()); });
  b_.BRSGHinweisBereit = 1;
  Schritt([&] {
    Width = 9120;
    Height = 8190;
    if (e.FensterGross == -1) {
      // With FensterGross at -1, FensterMass 0, 1, 2 and 3 give zoom factors 1.25, 1.5, 1.75 and
      // 2.0. The font size is 10, 12 or 14 for the first three and 8 for any other value.
      Zoomfaktor = (e.FensterMass + 5) / 4.0;
      BuchungsmonSchriftgrad = e.FensterMass == 0 ? 10 : e.FensterMass == 1 ? 12 : e.FensterMass == 2 ? 14 : 8;
    } else {
      Zoomfaktor = 1.0;
      BuchungsmonSchriftgrad = 8;
    }
    FensterGeaendert();
  });
}

void Cafe::ZusatzFarben() {
  const auto& e = z_.einstellungen;
  const auto faerben = [](int flag, std::initializer_list<Control*> felder) {
    // A flag of exactly 1 colours its fields light green; any other value gives the plain window
    // colour.
    for (Control* feld : felder) feld->setBackColour(flag == 1 ? farbe::Hellgruen : farbe::Fenster);
  };
  faerben(e.KiBetreuZus, {&KindBetrTxt});
  faerben(e.InternetZus, {&InterNutzCmb});
  faerben(e.EntfernZus, {&EntfernGeldTxt});
  faerben(e.EssenPauZus, {&EssPauschANTxt, &EssPauschUmwTxt});
  // The tick box for the extra percentage on the former VWL share is filled here, between the
  // colourings.
  Schritt([&] { IAGVWLChk.setValue(b_.AGZuschussAufVWL); });
  faerben(e.WarenZus, {&WarenCmb});
  faerben(e.VerpflMehrZus, {&VerpfFreiGeldTxt, &VerpfPauGeldTxT});
  faerben(e.GarageZus, {&DWGarcmb});
  faerben(e.HandyZus, {&HandyGeldTxt});
  faerben(e.WerkzeugZus, {&WerkzGeldTxT});
  faerben(e.StromZus, {&StromGeldTxt});
  // The Erholung fields follow the electricity flag only when the household-electricity name
  // starts with "Erholung"; otherwise their colour is left untouched.
  if (z_.fall.HaushaltsstromName.rfind("Erholung", 0) == 0) faerben(e.StromZus, {&ErholbeiTxt, &BuchungsmonCmb});
  faerben(e.WerbeZus, {&SonstStFrTxt});
  faerben(e.EssenSachZus, {&EigenTeilTxt, &EssenSchUmwTxt});
}

void Cafe::Form_Activate() {
  // Nothing happens before Form_Load has run. Every control is refilled from the case, the
  // settings and the rules, and only after that are the sums recomputed.
  if (!geladen_) return;
  auto& f = z_.fall;
  auto& e = z_.einstellungen;
  auto& r = z_.regeln;
  const rules::Waehrungsanzeige anzeige{r.Jahrescode, r.EURStattZeichen};

  Schritt([&] {
    // The limit in the caption is 50 from year code 122 and 44 before it.
    bkvArtopt[2].setCaption(std::string("steuerfreier Sachbezug im kumulierten Rahmen von max. ") +
                            (r.Jahrescode >= 122 ? "50" : "44") + " € ");
  });
  Schritt([&] { MeldeText.setVisible(r.Jahrescode < 120); });
  Schritt([&] {
    // The Werbe fields appear only when the name of the other module starts with "Werb".
    const bool werbung = f.SonstBausteinName.rfind("Werb", 0) == 0;
    WerbeKmTxt.setVisible(werbung);
    WerbeKMLbl.setVisible(werbung);
    WerbeKmTxt.WertSetzen(static_cast<double>(f.WerbeKm));
  });
  Schritt([&] { BRSGChk.setValue(f.BRSGBegrenzung); });
  Schritt([&] { FernChk.setValue(f.Fernfahrer[0]); });
  Schritt([&] {
    Label43.setVisible(false);
    Label44.setVisible(false);
    Label42.setVisible(true);
    Command2.setVisible(false);
    Command3.setVisible(false);
    DigEMChk.setVisible(true);
  });
  Schritt([&] { ÖPNVChk.setValue(f.JobticketModus); });
  Schritt([&] {
    const int jobticket = f.JobticketModus;
    if (jobticket == 1) EntfernGeldTxt.WertSetzen(f.JobticketBetrag);
    // Whether the distance flat tax applies is derived again on every activation from the
    // jobticket mode, the year code and the EntfernZus setting.
    f.EntfernungPauschsteuerPflicht = rules::EntfernungPauschsteuerPflicht(jobticket, r.Jahrescode, e.EntfernZus);
  });
  Schritt([&] {
    if (r.Jahrescode < 120) {
      VMAAnzeigeLbl.setVisible(false);
      return;
    }
    VMAAnzeigeLbl.setVisible(true);
    // A daily rate below 14 is shown with its own amount, in red and bold; otherwise the label
    // shows the fixed 14 €.
    if (f.VMATagessatz < Currency::fromWhole(14)) {
      VMAAnzeigeLbl.setCaption("Tag " + Zahltext(f.VMATagessatz) + " €");
      VMAAnzeigeFett = true;
      VMAAnzeigeLbl.setForeColour(farbe::Rot);
    } else {
      VMAAnzeigeLbl.setCaption("Tag 14 €");
      VMAAnzeigeFett = false;
      VMAAnzeigeLbl.setForeColour(farbe::Schwarz);
    }
    FensterGeaendert();
  });
  Schritt([&] { DigEMChk.setValue(b_.DigitaleEssensmarke); });
  Schritt([&] {
    Text1.WertSetzen(f.VWLGesamtEingabe);
    Text2.WertSetzen(f.VWLAGAnteilEingabe);
  });
  // The VWL box can be used only when a VWL total above zero has been entered.
  Schritt([&] { VWLChk.setEnabled(f.VWLGesamtEingabe > Currency{}); });
  Schritt([&] {
    BarMinFix.setText(Zahltext(b_.FixBarlohnminderung));
    WarenCmb.setText(Zahltext(b_.Warengutschein));
    SonstStFrTxt.setText(Zahltext(b_.WeitererBausteinBetrag));
    KindBetrTxt.setText(Zahltext(b_.Kinderbetreuung));
  });
  Schritt([&] { EssScheck.Haken.setValue(b_.EssenScheckAktiv); });
  Schritt([&] {
    BKVTarifTxT.Haken.setValue(f.BKVAktiv);
    BKVTarifTxT.setText(f.BKVTarifName);
  });
  Schritt([&] { bkvArtopt.select(f.BKVVerrechnungsArt); });
  Schritt([&] { BKVSichtAnpassen(); });
  Schritt([&] {
    bKVGesBeitragCmb.WertSetzen(f.BKVGesamtbeitrag);
    bKVAGBeitrag.WertSetzen(f.BKVAGBeitrag);
    bKVANBeitrag.WertSetzen(f.BKVGesamtbeitrag - f.BKVAGBeitrag);
  });
  Schritt([&] {
    BenennungALVVersCmb.setText(f.ALVVersicherer);
    BenennungKTGVersCmb.setText(f.KTGVersicherer);
    GutscheinTxT.setText(e.Warengutscheinname);
    SachLbl[0].setCaption(e.Warengutscheinname);
  });
  Schritt([&] {
    // Only a meal subsidy below this threshold makes the label visible with the reduced amount.
    if (e.AGZuEssen < Currency::fromRaw(31000)) {
      ZuschussLbl.setCaption("AG-Zuschuss " + rules::BetragMitWaehrung(e.AGZuEssen, anzeige));
      ZuschussLbl.setVisible(true);
    } else {
      ZuschussLbl.setVisible(false);
    }
  });
  Schritt([&] { ZusatzFarben(); });
  Schritt([&] {
    ErholbeiTxt.setText(Zahltext(f.ErholungsbeihilfeJahr));
    BuchungsmonCmb.setListIndex(f.BuchungsmonatIndex);
  });
  Schritt([&] {
    // The employer's nominal rate; in Saxony the employer pays half a point
    // less of the care rate (§ 58 Abs. 3 SGB XI).
    const auto& t = r.SVTabellen;
    // Subtracting 1.0 from the care rate before the sum is halved gives the half point less for
    // the employer. The sum of the four rates is halved and then rounded to three decimals.
    const bool sachsen = f.LandgruppeWahl == 1 && f.BundeslandWahl == 3;
    const float pv = t.PVSatz(r.Jahrescode) - (sachsen ? 1.0f : 0.0f);
    b_.SVAGSatzNominal = static_cast<float>(
        rules::Runden(static_cast<double>((f.KVAllgSatz + pv + t.RVSatz(r.Jahrescode) + t.AVSatz(r.Jahrescode)) / 2.0f), 3));
  });
  Schritt([&] {
    // For any status other than 0 the preset employer rate is zeroed and locked.
    if (f.Beschaeftigtenstatus[0] != 0) {
      SVAGgesetztTxT.setEnabled(false);
      b_.SVAGSatzVorgabe = 0;
      SVAGgesetztTxT.setText("0");
    } else {
      SVAGgesetztTxT.setEnabled(true);
      SVAGgesetztTxT.setText(vb::SingleText(b_.SVAGSatzVorgabe));
    }
  });
  Schritt([&] {
    Label5.setCaption("+ proz. Anteil der AN-Zahlung (SV-AG-Ant. = " + vb::SingleText(b_.SVAGSatzNominal) + "%):");
    // Status 1 replaces the caption with one that leaves out the nominal rate.
    if (f.Beschaeftigtenstatus[0] == 1) Label5.setCaption("+ proz. Anteil der AN-Zahlung:");
  });
  Schritt([&] { FensterTitel(); });
  Schritt([&] {
    // The names come from verdienst_ when it is present, otherwise from the case.
    const std::string vorname = verdienst_ != nullptr ? verdienst_->KundenVorname() : f.ANVorname;
    const std::string name = verdienst_ != nullptr ? verdienst_->KundenName() : f.ANName;
    Label12.setCaption("Beraten wird:  " + f.AnredeText + " " + vorname + " " + name);
  });
  Schritt([&] { SachLbl[8].setCaption(e.Baustein4Name); });
  Schritt([&] { NichtTarifTxt.setText(Zahltext(f.NichtTarifEntgelt)); });
  Schritt([&] {
    const std::string& name = f.SonstBausteinName;
    // A colon is added unless the name already ends with one, so an empty name shows as ":".
    SonstBauTxt.setText(!name.empty() && name.back() == ':' ? name : name + ":");
  });
  Schritt([&] { AGZuVWLAnsprTxT.setText(Zahltext(b_.AGVWLAnspruch)); });
  Schritt([&] { SonstHaushalt.setText(f.HaushaltsstromName); });
  Schritt([&] {
    ALVLeistANTxT.Haken.setValue(b_.ALVAktiv);
    KTGLeistANTxT.Haken.setValue(b_.KTGAktiv);
    KTGLeistANTxT.setText(Zahltext(b_.KTGLeistung));
    ALVLeistANTxT.setText(Zahltext(b_.ALVLeistung));
  });
  Schritt([&] {
    LErProzTxT.setText(vb::SingleText(f.LohnErhProzent));
    ErhProzChk.setValue(f.LohnErhAlsProzent);
  });
  Schritt([&] {
    EssScheck.setText(std::to_string(e.TageEssen));
    EntFernTageTxt.setText(std::to_string(e.Tagekm));
    VerPflTageFreiTxt.setText(std::to_string(b_.VerpflTageFrei));
    VerPflTagePauTxt.setText(std::to_string(b_.VerpflTagePauschal));
  });
  Schritt([&] {
    // Below year code 120 the new-GKV controls are cleared and locked. Only the controls are reset
    // here; the case values stay as they are.
    if (f.EingabeJahrMonat[0] < 120) {
      GKVZusNeu.Haken.setValue(0);
      GKVZusNeu.WertSetzen(0.0);
      GKVZusNeu.setEnabled(false);
      GKVZusNeu.Haken.setEnabled(false);
      GKVNeuNameTxT.setEnabled(false);
      GKVNeuNameTxT.setText("Neue GKV");
    } else {
      GKVZusNeu.setEnabled(true);
      GKVZusNeu.Haken.setEnabled(true);
      GKVZusNeu.WertSetzen(static_cast<double>(f.GKVZusatzNeu));
      GKVZusNeu.Haken.setValue(f.GKVZusatzNeuJa);
      GKVNeuNameTxT.setEnabled(true);
      GKVNeuNameTxT.setText(f.GKVNeuName);
    }
  });
  for (std::size_t i = 0; i < HandyTxT.size(); ++i) {
    // The index is captured by value, so each step fills its own phone-bill field.
    Schritt([&, i] { HandyTxT[i].setText(Zahltext(b_.Handyrechnung[i])); });
  }
  Schritt([&] { HandyGeldTxt.Haken.setValue(b_.HandyAusRechnungen); });
  // The recomputations run last, after all fields are filled: the minimum first, then the value
  // account, then the module sums.
  Schritt([&] { BrMindRech(); });
  Schritt([&] { WertKontoBerechnen(); });
  Schritt([&] { BAVSummenbildung(); });
}

}  // namespace mv::modules
