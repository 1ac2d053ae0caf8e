// The tax-free and flat-taxed modules of the tab "Bausteine": goods vouchers
// and module captions, commuting and job ticket, the further modules, and
// the cash-pay reductions with the recreation aid.
#include "modules/cafe.h"
#include "platform/number_text.h"
#include "rules/beitraege.h"
#include "rules/geldtext.h"

namespace mv::modules {

namespace {
// rfind starting at position 0 only matches at the start, so this is a prefix test; an empty
// prefix always matches.
bool BeginntMit(const std::string& text, std::string_view anfang) { return text.rfind(anfang, 0) == 0; }
}  // namespace

// --- Goods vouchers and captions -------------------------------------------------------------------

void Cafe::WarenBinden() {
  auto& e = z_.einstellungen;
  // The voucher is a benefit in kind within the monthly limit of § 8 Abs. 2
  // Satz 11 EStG; the message names the year the limit text was written for.
  WarenCmb.onChange = [this] {
    WarenCmb.LeerAufNull();
    b_.Warengutschein = WarenCmb.Geldwert();
    // Values above 50 are cut to 50 both in b_ and in the field text, so a typed 60 leaves 50 on
    // screen and in the case.
    if (b_.Warengutschein > Currency::fromWhole(50)) {
      Melden("Wert darf 2025 nicht größer als 50 € sein!");
      b_.Warengutschein = Currency::fromWhole(50);
      WarenCmb.setText("50");
    }
    BAVSummenbildung();
    BrMindRech();
    Geaendert();
  };
  GutscheinTxT.onChange = [this, &e] {
    e.Warengutscheinname = GutscheinTxT.text();
    SachLbl[0].setCaption(e.Warengutscheinname);
  };

  const auto hinweis = [this](std::string text) { return [this, text] { Hinweis(text); }; };
  WarenCmb.onMouseMove = hinweis("Baustein ist steuer- und beitragsfrei");
  // Labels 0, 1, 2, 4 and 6 share the plain hint; label 3 switches its text by caption, and label
  // 5 gets no hint here.
  for (int i : {0, 1, 2, 4, 6}) SachLbl[static_cast<std::size_t>(i)].onMouseMove = hinweis("steuer- und beitragsfrei");
  SachLbl[3].onMouseMove = [this] {
    Hinweis(SachLbl[3].caption() == "BGM:" ? "Betriebliches Gesundheits-Management, steuer- und beitragsfrei"
                                            : "steuer- und beitragsfrei");
  };
  SachLbl[7].onMouseMove = hinweis("Vorgabe der Tage siehe Menü Info/Einstellungen");
  SachLbl[9].onMouseMove = hinweis("Vorgabe der Tage siehe Menü Info/Einstellungen");
  SachLbl[8].onMouseMove = hinweis("steuer- und beitragsfrei (reine AG-Leistung)");
  SachLbl[10].onMouseMove =
      hinweis("Maximalwerte beachten: AN 156€, Ehepartner 104€, Kind 52€ pro Jahr, überschreiten nicht zulässig");
}

void Cafe::WarenCmb_LostFocus() {
  // Rerunning the change handler when the field loses focus applies the cap and the recalculations
  // once more.
  if (WarenCmb.onChange) WarenCmb.onChange();
}

// --- Commuting ------------------------------------------------------------------------------------------

void Cafe::EntfernungBinden() {
  auto& f = z_.fall;
  auto& e = z_.einstellungen;
  EntfKM.onChange = [this] {
    EntfKM.LeerAufNull();
    // A distance above 32000 only rewrites the field and returns, so b_.EntfernungKm is not
    // updated in this call.
    if (EntfKM.Wert() > 32000) {
      Melden("maximal 32000 km zulässig");
      EntfKM.WertSetzen(32000.0);
      return;
    }
    b_.EntfernungKm = static_cast<int>(vb::CLng(EntfKM.Wert()));
    BrMindRech();
    Geaendert();
  };
  EntFernTageTxt.onChange = [this, &e] {
    EntFernTageTxt.LeerAufNull();
    const double tage = EntFernTageTxt.Wert();
    // The day count is clamped to the 16-bit range before CInt converts it; 40000 becomes 32767
    // and -40000 becomes -32768.
    e.Tagekm = tage > 32767 ? 32767 : tage < -32768 ? -32768 : vb::CInt(tage);
    BrMindRech();
  };
  EntfernGeldTxt.onChange = [this, &f, &e] {
    // In ticket mode the typed amount is the value; otherwise km times 0.30 times days is used,
    // e.g. 20 km on 220 days gives 1320.
    if (f.JobticketModus == 1) {
      f.JobticketBetrag = EntfernGeldTxt.Geldwert();
      b_.Entfernungsgeld = f.JobticketBetrag;
    } else {
      // A first value; the recalculation replaces it by its own result.
      b_.Entfernungsgeld = vb::CCur(b_.EntfernungKm * 0.30 * e.Tagekm);
    }
    BrMindRech();
    BAVSummenbildung();
  };
  for (auto& box : EntfPauChk) {
    box.onClick = [this] {
      // At least one payer stays checked: when both boxes end up cleared, box 1 is checked again.
      if (EntfPauChk[0].value() == 0 && EntfPauChk[1].value() == 0) EntfPauChk[1].setValue(1);
      b_.EntfernungAGPauschal = EntfPauChk[0].value();
      b_.EntfernungANPauschal = EntfPauChk[1].value();
      BrMindRech();
      Geaendert();
    };
  }
  // Switching the ticket on zeroes and locks the distance and day inputs and makes the amount
  // editable; switching it off reverses this.
  ÖPNVChk.onClick = [this, &f, &e] {
    f.JobticketModus = ÖPNVChk.value();
    if (ÖPNVChk.value() == 1) {
      EntfKM.setText("0");
      EntfKM.setEnabled(false);
      EntFernTageTxt.setEnabled(false);
      EntfernGeldTxt.setReadOnly(false);
      f.JobticketBetrag = EntfernGeldTxt.Geldwert();
      f.EntfernungPauschsteuerPflicht = rules::EntfernungPauschsteuerPflicht(1, z_.regeln.Jahrescode, e.EntfernZus);
      // When the first entry of EingabeJahrMonat exceeds 119, the flat tax is set to fall on box 0
      // alone.
      if (f.EingabeJahrMonat[0] > 119) {
        EntfPauChk[0].setValue(1);
        EntfPauChk[1].setValue(0);
      }
    } else {
      EntfernGeldTxt.setReadOnly(true);
      EntfKM.setEnabled(true);
      EntFernTageTxt.setEnabled(true);
      // The duty flag goes back to 1 and both payer boxes are enabled again whatever state they
      // were in.
      f.EntfernungPauschsteuerPflicht = 1;
      EntfPauChk[0].setEnabled(true);
      EntfPauChk[1].setEnabled(true);
    }
    BrMindRech();
  };

  EntfKM.onMouseMove = [this] { Hinweis("Einfache Entfernung Wohnort zu Arbeitsstätte"); };
  EntfernGeldTxt.onMouseMove = [this, &f] {
    Hinweis(f.JobticketModus == 1
                ? "ab 2020 ist ÖPNV-Ticket OnTop steuerfrei, ansonsten pauschalversteuert mit 25% durch AG"
                : "pauschal besteuert mit 15% plus pauschaler Soli plus ggf. pauschale Kirchensteuer");
  };
  ÖPNVChk.onMouseMove = [this] {
    Hinweis("ab 2020 ist ÖPNV-Ticket OnTop steuerfrei, ansonsten pauschalversteuert mit 25% durch AG");
  };
  for (auto& box : EntfPauChk) {
    box.onMouseMove = [this] {
      Hinweis("Häkchen setzen, wer die Pauschalsteuer übernimmt, beide ein Häkchen, falls hälftige Teilung!");
    };
  }
}

// Checks the day count against its limit, using the day value from the settings.
void Cafe::EntFernTageTxt_LostFocus() { TageGrenzePruefen(EntFernTageTxt, z_.einstellungen.Tagekm); }

// --- Further modules -------------------------------------------------------------------------------------

void Cafe::HandyAusRechnungenSetzen() {
  const Currency summe = b_.Handyrechnung[0] + b_.Handyrechnung[1] + b_.Handyrechnung[2];
  // The average of the last three bills less 10 %, in whole euros.
  const double betrag = vb::Int(0.3 * summe.toDouble() + 0.01);
  HandyGeldTxt.setText(Zahltext(betrag));
}

void Cafe::WeitereBinden() {
  auto& f = z_.fall;
  // Builds the common handler for plain amount fields; field and value are captured by reference
  // and must outlive the handler.
  const auto betragsfeld = [this](Zahlfeld& feld, Currency& variable) {
    feld.onChange = [this, &feld, &variable] {
      feld.LeerAufNull();
      variable = feld.Geldwert();
      BrMindRech();
      BAVSummenbildung();
      Geaendert();
    };
  };
  betragsfeld(DWGarcmb, b_.Garagengeld);
  betragsfeld(KindBetrTxt, b_.Kinderbetreuung);
  betragsfeld(HandyGeldTxt, b_.Handykosten);
  betragsfeld(SonstStFrTxt, b_.WeitererBausteinBetrag);
  WerkzGeldTxT.onChange = [this] {
    WerkzGeldTxT.LeerAufNull();
    b_.Werkzeuggeld = WerkzGeldTxT.Geldwert();
    b_.WerkzeugBetrag = b_.Werkzeuggeld;
    BrMindRech();
    BAVSummenbildung();
    Geaendert();
  };
  StromGeldTxt.onChange = [this] {
    StromGeldTxt.LeerAufNull();
    b_.HaushaltBetragEingabe = StromGeldTxt.Geldwert();
    // The typed amount stays in HaushaltBetragEingabe while HaushaltBetrag may be capped below, so
    // the part above the cap stays known.
    b_.HaushaltBetrag = b_.HaushaltBetragEingabe;
    // Household electricity counts within the monthly benefit-in-kind limit
    // of § 8 Abs. 2 Satz 11 EStG: 44 €, from 2022 50 €.
    if (SonstHaushalt.text() == "Haushaltsstrom:") {
      // The cap is 50 when the first entry of EingabeJahrMonat exceeds 121, otherwise 44; a typed
      // 60 then counts as 50 or 44.
      const Currency grenze = Currency::fromWhole(z_.fall.EingabeJahrMonat[0] > 121 ? 50 : 44);
      if (b_.HaushaltBetrag > grenze) b_.HaushaltBetrag = grenze;
    }
    BrMindRech();
    BAVSummenbildung();
    Geaendert();
  };
  InterNutzCmb.onChange = [this] {
    InterNutzCmb.LeerAufNull();
    b_.Internetpauschale = InterNutzCmb.Geldwert();
    // Label57 appears only for an amount above 50.
    Label57.setVisible(b_.Internetpauschale > Currency::fromWhole(50));
    BrMindRech();
    BAVSummenbildung();
    Geaendert();
  };
  // When checked, the bill fields appear, the amount field is locked and set to "0", and then it
  // is filled from the bills; when unchecked, the bills are hidden and the field can be edited
  // again.
  HandyGeldTxt.Haken.onClick = [this] {
    const bool an = HandyGeldTxt.Haken.value() == 1;
    for (auto& rechnung : HandyTxT) rechnung.setVisible(an);
    HandyGeldTxt.setEnabled(!an);
    if (an) HandyGeldTxt.setText("0");
    b_.HandyAusRechnungen = HandyGeldTxt.Haken.value();
    if (an) HandyAusRechnungenSetzen();
  };
  for (std::size_t i = 0; i < HandyTxT.size(); ++i) {
    HandyTxT[i].onChange = [this, i] {
      HandyTxT[i].LeerAufNull();
      b_.Handyrechnung[i] = HandyTxT[i].Geldwert();
      // Editing a bill only refills the amount field while the bills mode is on.
      if (b_.HandyAusRechnungen == 1) HandyAusRechnungenSetzen();
    };
    HandyTxT[i].onMouseMove = [this, i] {
      Hinweis("Handyrechnungen des Arbeitnehmers der letzten 3 Monate - Monat " + std::to_string(i + 1));
    };
  }
  for (auto& box : InetPauChk) {
    box.onClick = [this, &f] {
      if (InetPauChk[0].value() == 0 && InetPauChk[1].value() == 0) InetPauChk[1].setValue(1);
      f.InternetPauschAG = InetPauChk[0].value();
      f.InternetPauschAN = InetPauChk[1].value();
      BrMindRech();
      Geaendert();
    };
  }
  SonstBauTxt.onChange = [this, &f] {
    const std::string& text = SonstBauTxt.text();
    // An empty text keeps the previous name, and a trailing colon is dropped, so "Werbung:" is
    // stored as "Werbung" and shows the km fields.
    if (!text.empty()) f.SonstBausteinName = text.back() == ':' ? text.substr(0, text.size() - 1) : text;
    const bool werbung = BeginntMit(f.SonstBausteinName, "Werb");
    WerbeKmTxt.setVisible(werbung);
    WerbeKMLbl.setVisible(werbung);
  };
  WerbeKmTxt.onChange = [this, &f] {
    WerbeKmTxt.LeerAufNull();
    f.WerbeKm = static_cast<float>(WerbeKmTxt.Wert());
  };
  SonstHaushalt.onChange = [this, &f] {
    f.HaushaltsstromName = SonstHaushalt.text();
    // Green marks an active household setting; a name starting with "Erholung" also colours the
    // recreation inputs, and any other name hides Command5.
    const Colour hinten = z_.einstellungen.StromZus == 1 ? farbe::Hellgruen : farbe::Fenster;
    StromGeldTxt.setBackColour(hinten);
    if (BeginntMit(f.HaushaltsstromName, "Erholung")) {
      ErholbeiTxt.setBackColour(hinten);
      BuchungsmonCmb.setBackColour(hinten);
    } else {
      Command5.setVisible(false);
    }
  };

  const auto hinweis = [this](std::string text) { return [this, text] { Hinweis(text); }; };
  for (Zahlfeld* feld : {&DWGarcmb, &KindBetrTxt, &WerkzGeldTxT, &HandyGeldTxt, &SonstStFrTxt}) {
    feld->onMouseMove = hinweis("Baustein ist steuer- und beitragsfrei");
  }
  InterNutzCmb.onMouseMove =
      hinweis("pauschal besteuert mit 25% plus pauschaler Soli plus ggf. pauschale Kirchensteuer");
  for (auto& box : InetPauChk) {
    box.onMouseMove =
        hinweis("Häkchen setzen, wer die Pauschalsteuer übernimmt, beide ein Häkchen, falls hälftige Teilung!");
  }
  SonstBauTxt.onMouseMove = hinweis("Benennung änderbar!");
  SonstHaushalt.onMouseMove = hinweis("Benennung änderbar!");
  WerbeKmTxt.onMouseMove = hinweis("Wirksame Kilometerlaufleistung pro Jahr für Werbung");
  StromGeldTxt.onMouseMove = [this] {
    Hinweis(BeginntMit(SonstHaushalt.text(), "Haushaltsstrom")
                ? "Baustein ist steuer- und beitragsfrei bis 50 € (ab 2022), Rest darüber Nettoentnahme"
                : "Baustein ist steuer- und beitragsfrei");
  };
}

// --- Cash-pay reductions and recreation aid -------------------------------------------------------------------

void Cafe::BarlohnBinden() {
  auto& f = z_.fall;
  BarMinFix.onChange = [this] {
    BarMinFix.LeerAufNull();
    b_.FixBarlohnminderung = BarMinFix.Geldwert();
    BrMindRech();
    BAVSummenbildung();
    Geaendert();
    // Calling the focus handler here recolours the field as soon as the value changes.
    BarMinFix_LostFocus();
  };
  ErholbeiTxt.onChange = [this, &f] {
    const auto zahl = ZahlAusText(ErholbeiTxt.text());
    // Text that is not a number leaves a zero yearly amount.
    f.ErholungsbeihilfeJahr = zahl ? vb::CCur(*zahl) : Currency{};
    Geaendert();
  };
  BuchungsmonCmb.onChange = [this, &f] {
    b_.ErholungsBuchungsmonat = BuchungsmonCmb.text();
    f.BuchungsmonatIndex = BuchungsmonCmb.listIndex();
    Geaendert();
  };
  // A choice from the list changes the text as well.
  BuchungsmonCmb.onClick = BuchungsmonCmb.onChange;
  for (auto& box : ErhPauChk) {
    box.onClick = [this, &f] {
      if (ErhPauChk[0].value() == 0 && ErhPauChk[1].value() == 0) ErhPauChk[1].setValue(1);
      f.ErholungPauschAG = ErhPauChk[0].value();
      f.ErholungPauschAN = ErhPauChk[1].value();
      Geaendert();
    };
  }
  Kindergeldberechtigte.onChange = [this, &f] {
    // An empty field counts as 0 and shows "0"; other values are clamped to the 16-bit range like
    // the day count.
    if (Kindergeldberechtigte.text().empty()) {
      f.Kindergeldberechtigte = 0;
      Kindergeldberechtigte.setText("0");
      return;
    }
    const double zahl = Kindergeldberechtigte.Wert();
    f.Kindergeldberechtigte = zahl > 32767 ? 32767 : zahl < -32768 ? -32768 : vb::CInt(zahl);
  };
  Command5.onClick = [this, &f] {
    // Spreads the yearly recreation aid over twelve months into the household field, e.g. 1200
    // gives 100.
    StromGeldTxt.setText(Zahltext(f.ErholungsbeihilfeJahr.toDouble() / 12.0));
  };

  const auto hinweis = [this](std::string text) { return [this, text] { Hinweis(text); }; };
  BarMinFix.onMouseMove = hinweis("Zusätzliche fixe Barlohnminderung (bei negativem Wert Barlohnerhöhung)");
  ÜberZahlTxt.onMouseMove = [this] {
    const auto& e = z_.einstellungen;
    Hinweis("Zusätzliche prozentuale Barlohnminderung in Höhe von " + vb::SingleText(e.Barlohnplus) +
            "%, mindestens jedoch " +
            rules::BetragMitWaehrung(e.Barlohnmin, {z_.regeln.Jahrescode, z_.regeln.EURStattZeichen}));
  };
  ErholbeiTxt.onMouseMove =
      hinweis("Baustein 25% pausch. versteuert, Jahresmaximalwerte beachten: AN 156 €, Ehepartner 104 €, Kind 52 €");
  for (auto& box : ErhPauChk) {
    box.onMouseMove =
        hinweis("Häkchen setzen, wer die Pauschalsteuer übernimmt, beide ein Häkchen, falls hälftige Teilung!");
  }
  Kindergeldberechtigte.onMouseMove = hinweis("Anzahl der kindergeldberechtigten Kinder.");
}

void Cafe::BarMinFix_LostFocus() {
  // Any amount other than zero, negative ones included, is shown on yellow.
  BarMinFix.setBackColour(b_.FixBarlohnminderung != Currency{} ? farbe::Gelb : farbe::Fenster);
}

void Cafe::BuchungsmonCmb_GotFocus() { SperrPruefung(); }

// --- Commands ------------------------------------------------------------------------------------------------------

void Cafe::BausteineAufNull() {
  for (Zahlfeld* feld : {&WarenCmb, &DWGarcmb, &KindBetrTxt, &HandyGeldTxt, &WerkzGeldTxT, &SonstStFrTxt,
                         &StromGeldTxt, &InterNutzCmb, &EntfKM, &ErholbeiTxt}) {
    // Each reset is passed to Schritt on its own, and the recalculation comes last, after all
    // fields are zero.
    Schritt([feld] { feld->WertSetzen(0.0); });
  }
  Schritt([this] { BuchungsmonCmb.setListIndex(0); });
  Schritt([this] {
    EssScheck.WertSetzen(0.0);
    EssScheck.Haken.setValue(0);
    VerPflTageFreiTxt.Haken.setValue(0);
    VerPflTageFreiTxt.WertSetzen(0.0);
    VerPflTagePauTxt.Haken.setValue(0);
    VerPflTagePauTxt.WertSetzen(0.0);
  });
  Schritt([this] { BarMinFix.WertSetzen(0.0); });
  Schritt([this] {
    ÖPNVChk.setValue(0);
    WandlungChk.setValue(0);
    VWLChk.setValue(0);
    AGZuschChk.setValue(0);
  });
  // Index -1 leaves Combo3 with no entry chosen.
  Schritt([this] { Combo3.setListIndex(-1); });
  Schritt([this] {
    LohnerhTxt.setText("0");
    ErhProzChk.setValue(0);
    AGUnfall.setText("0");
  });
  Schritt([this] {
    KTGLeistANTxT.Haken.setValue(0);
    ALVLeistANTxT.Haken.setValue(0);
    BKVTarifTxT.Haken.setValue(0);
  });
  // An empty text makes the count handler store 0 and show "0".
  Schritt([this] { Kindergeldberechtigte.setText(""); });
  Schritt([this] { BrMindRech(); });
}

void Cafe::BefehleBinden() {
  mnuSpeichern[0].onClick = [this] { umgebung_.FallSpeichern(false); };
  mnuSpeichern[1].onClick = [this] { umgebung_.FallSpeichern(true); };
  // The question defaults to No, and any answer but Yes leaves the modules untouched.
  mnuBauNUllen.onClick = [this] {
    // Every module of the case goes at once: only when the user says so.
    if (ports_.dialogs.message({kBausteineNullFrage, "Bausteine auf Null setzen", MessageIcon::Question,
                                MessageButtons::YesNo, MessageAnswer::No}) != MessageAnswer::Yes)
      return;
    BausteineAufNull();
  };
  mnuEnde.onClick = [this] {
    // Quitting reuses the handler of Command1[1] and does nothing when none is set.
    if (Command1[1].onClick) Command1[1].onClick();
  };
  mnuEinst.onClick = [this] {
    // Set before the dialog opens so the return goes to window 2; the sums are rebuilt afterwards
    // because the settings may have changed.
    z_.programm.RueckkehrFenster = 2;
    umgebung_.EinstellungenZeigen(-1);
    BrMindRech();
  };
  mnuUeber2.onClick = [this] {
    z_.programm.RueckkehrFenster = 2;
    umgebung_.UeberZeigen();
  };
  Rech.onClick = [this] {
    // The desktop calculator is started without a shell from its configured
    // path; without one, or when it does not start, the pocket calculator opens.
    if (z_.einstellungen.Windowsrechner != 0 && !orte_.Rechnerprogramm.empty()) {
      if (ports_.launcher.startProgram(orte_.Rechnerprogramm, {}).ok) return;
    }
    umgebung_.TaschenrechnerZeigen();
  };
}

}  // namespace mv::modules
