// Pay inputs of the main window: base pay, tariff pay and the non-tariff part
// derived from them, the taxed, flat-taxed and tax-free supplements with
// their names and not-tariff-bound marks, the capital-forming payments, an
// existing company pension, church tax, the employer's flat taxes, the
// monthly tax allowance and the company name.
//
// Every box stores its value at once. All of them set `DatenGeaendert`
// except the two VWL boxes. An amount box whose text is no number (two
// commas, pasted letters) keeps the last value it stored, as the tax
// allowance's own rule says; the hand-over refuses such a gross pay or
// pension text itself.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "mainwindow/verdienst.h"
#include "rules/eingaberegeln.h"
#include "rules/regelstand.h"
#include "platform/number_text.h"
#include "platform/utf8.h"

namespace mv::mainwindow {

namespace {

constexpr int kBetragLaenge = 15;
constexpr Colour kRot = Colour::fromOle(0x0000FF);
constexpr Colour kBlau = Colour::fromOle(0xFF0000);
constexpr Colour kSchwarz = Colour::fromOle(0x000000);

void geaendert(Verdienst& v) { v.programm().DatenGeaendert = 1; }

// The box's own rule for an emptied text: it reads as "0".
void LeerWirdNull(TextBox& feld, std::initializer_list<std::string_view> texte) {
  for (const std::string_view t : texte) {
    if (feld.text() == t) {
      feld.setText("0");
      return;
    }
  }
}

// The amount in a box; empty when its text is no number.
std::optional<Currency> Betrag(const TextBox& feld) {
  const std::optional<double> zahl = rules::ZahlImText(feld.text());
  if (!zahl) return std::nullopt;
  return vb::CCur(*zahl);
}

void Speichern(const TextBox& feld, Currency& ziel) {
  if (const std::optional<Currency> wert = Betrag(feld)) ziel = *wert;
}

std::string Betragstext(Currency betrag) { return vb::Format(betrag, "Standard"); }

bool UeberHoechstentgelt(const TextBox& feld) {
  const std::optional<Currency> wert = Betrag(feld);
  return wert && *wert > Currency::fromWhole(rules::kHoechstesMonatsbrutto);
}

// The limit is checked on the whole entry, when the user leaves the box or
// presses Enter (BruVer_LostFocus) and at the hand-over, so that "35000" is
// never cut to "3500" at its fifth key. Meanwhile the case holds what the
// box shows.
void BruVer_Change(Verdienst& v) {
  fall::FallZustand& f = v.fall();
  LeerWirdNull(v.BruVer, {"", "-", " "});
  if (const std::optional<Currency> wert = Betrag(v.BruVer)) f.Basisentgelt = *wert;
  v.UnTarifRechnen();
  geaendert(v);
}

}  // namespace

const char* const kHoechstentgeltMeldung = "Berechnungen sind nur bis zu einem\nMonatseinkommen von 30.000 € möglich!";

bool Verdienst::BruVer_LostFocus() {
  if (!UeberHoechstentgelt(BruVer)) return true;
  // The user's text stays for correction; the box keeps the focus.
  ports_.dialogs.message({kHoechstentgeltMeldung, "Hinweis", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
  FokusSetzen(BruVer);
  return false;
}

namespace {

// The route box back to "no existing pension".
void KeinBestehenderWeg(Verdienst& v) {
  v.Combo3.setText("bestehende BAV auswählen");
  v.Combo3.setListIndex(-1);
}

void BAValtges_Change(Verdienst& v) {
  fall::FallZustand& f = v.fall();
  LeerWirdNull(v.BAValtges, {"", "-"});
  Speichern(v.BAValtges, f.BAValtGesamt);
  if (Betrag(v.BAValtges) && f.BAValtGesamt == Currency()) {
    KeinBestehenderWeg(v);
    f.BAValtAGZuschuss = Currency();
    v.BAValtAG.setText("0");
  }
  geaendert(v);
}

void BAValtAG_Change(Verdienst& v) {
  fall::FallZustand& f = v.fall();
  LeerWirdNull(v.BAValtAG, {"", "-"});
  Speichern(v.BAValtAG, f.BAValtAGZuschuss);
  if (f.BAValtGesamt == Currency() && f.BAValtAGZuschuss == Currency()) KeinBestehenderWeg(v);
  geaendert(v);
}

void Text3_Change(Verdienst& v) {
  if (v.Text3.text().empty() || utf8::trim(v.Text3.text()) == "€") v.Text3.setText("0");
  Speichern(v.Text3, v.fall().StFreibetragMonat);
  geaendert(v);
}

void Check1_Click(Verdienst& v) {
  fall::FallZustand& f = v.fall();
  f.Kirchensteuerpflicht = v.Check1.value();
  v.Check1.setForeColour(v.Check1.value() == 1 ? kRot : kSchwarz);
  f.KirchensteuerpflichtBausteine = 0;
  f.KirchensteuerHebesatz = static_cast<float>(f.Kirchensteuerpflicht) * f.KirchensteuerSatz;
  if (f.KirchensteuerHebesatz != 0) f.KirchensteuerpflichtBausteine = 1;
  geaendert(v);
}

// The tick of a supplement: counts towards the non-tariff part, and is kept
// in the settings file for the next start ("Steuer0" ... "Zustfrei1").
void Markieren(Verdienst& v, const CheckBox& haken, int& ziel, const std::string& schluessel) {
  ziel = haken.value();
  v.EinstellungSchreiben("Check", schluessel, std::to_string(ziel));
}

void SteuerfreiSumme(fall::FallZustand& f) { f.ZuschlagSteuerfreiSumme = f.ZuschlagSteuerfrei[0] + f.ZuschlagSteuerfrei[1]; }

}  // namespace

void Verdienst::UnTarifRechnen() {
  fall::FallZustand& f = fall();
  Currency markiert;
  for (std::size_t i = 0; i < 2; ++i) markiert += f.ZuschlagSteuerpflichtig[i] * f.SteuerNT[i];
  for (std::size_t i = 0; i < 2; ++i) markiert += f.ZuschlagPauschal[i] * f.PauschNT[i];
  for (std::size_t i = 0; i < 2; ++i) markiert += f.ZuschlagSteuerfrei[i] * f.ZustfreiNT[i];
  f.NichtTarifEntgelt = f.Basisentgelt - f.TarifEntgelt + markiert;
  NichtTarifTxt.setText(Betragstext(f.NichtTarifEntgelt));
  // A conversion cannot come out of a pay below the tariff.
  const bool negativ = f.NichtTarifEntgelt < Currency();
  Command1[1].setEnabled(!negativ);
  NichtTarifTxt.setForeColour(negativ ? kRot : kBlau);
}

void Verdienst::VWLAGTxT_LostFocus() {
  if (fall().VWLAGAnteilEingabe <= fall().VWLGesamtEingabe) return;
  ports_.dialogs.message({"AG-Anteil darf nicht größer als Gesamtzahlung\rder VWL sein! Bitte korrigieren!", "Achtung!",
                          MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
  FokusSetzen(VWLAGTxT);
}

void Verdienst::EntgeltBinden() {
  fall::FallZustand& f = fall();

  // Designed state of the pay area.
  for (TextBox* feld : {&TarifWertTxt, &NichtTarifTxt, &VWLgesamtTxT, &VWLAGTxT, &BAValtges, &BAValtAG}) {
    feld->setText(kBetragVorgabe);
    feld->setMaxLength(kBetragLaenge);
  }
  for (auto* reihe : {&ZuWertSt, &ZuWertPau, &FrZuschl}) {
    for (ZahlfeldMitHaken& feld : *reihe) {
      feld.setText(kBetragVorgabe);
      feld.setMaxLength(kBetragLaenge);
    }
  }
  for (std::size_t i = 0; i < 2; ++i) {
    ZuSteuTxt[i].setText("Zuschlag, versteuert");
    ZuschlPautxt[i].setText("Zuschlag, pauschal.");
    ZuWertFreiTxt[i].setText("Zuschlag, steuerfrei");
  }
  NichtTarifTxt.setForeColour(kBlau);

  BruVer.onChange = [this] { BruVer_Change(*this); };
  TarifWertTxt.onChange = [this, &f] {
    LeerWirdNull(TarifWertTxt, {""});
    Speichern(TarifWertTxt, f.TarifEntgelt);
    UnTarifRechnen();
    geaendert(*this);
  };

  for (std::size_t i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i);
    ZuWertSt[i].onChange = [this, &f, i] {
      LeerWirdNull(ZuWertSt[i], {""});
      Speichern(ZuWertSt[i], f.ZuschlagSteuerpflichtig[i]);
      UnTarifRechnen();
      geaendert(*this);
    };
    ZuWertSt[i].Haken.onClick = [this, &f, i, n] {
      Markieren(*this, ZuWertSt[i].Haken, f.SteuerNT[i], "Steuer" + n);
      UnTarifRechnen();
      geaendert(*this);
    };
    ZuSteuTxt[i].onChange = [this, &f, i] {
      f.ZuschlagSteuerName[i] = ZuSteuTxt[i].text();
      geaendert(*this);
    };

    ZuWertPau[i].onChange = [this, &f, i] {
      LeerWirdNull(ZuWertPau[i], {""});
      Speichern(ZuWertPau[i], f.ZuschlagPauschal[i]);
      UnTarifRechnen();
      geaendert(*this);
    };
    ZuWertPau[i].Haken.onClick = [this, &f, i, n] {
      Markieren(*this, ZuWertPau[i].Haken, f.PauschNT[i], "Pausch" + n);
      UnTarifRechnen();
      geaendert(*this);
    };
    ZuschlPautxt[i].onChange = [this, &f, i] {
      f.ZuschlagPauschName[i] = ZuschlPautxt[i].text();
      geaendert(*this);
    };
    ZuschlPautxt[i].Haken.onClick = [this, &f, i] {
      f.ZuschlagPauschalAGTraegt[i] = ZuschlPautxt[i].Haken.value();
      geaendert(*this);
    };

    FrZuschl[i].onChange = [this, &f, i] {
      LeerWirdNull(FrZuschl[i], {""});
      Speichern(FrZuschl[i], f.ZuschlagSteuerfrei[i]);
      SteuerfreiSumme(f);
      UnTarifRechnen();
      geaendert(*this);
    };
    FrZuschl[i].Haken.onClick = [this, &f, i, n] {
      Markieren(*this, FrZuschl[i].Haken, f.ZustfreiNT[i], "Zustfrei" + n);
      SteuerfreiSumme(f);
      UnTarifRechnen();
      geaendert(*this);
    };
    ZuWertFreiTxt[i].onChange = [this, &f, i] {
      f.ZuschlagFreiName[i] = ZuWertFreiTxt[i].text();
      UnTarifRechnen();
      geaendert(*this);
    };
  }

  // The capital-forming payments are no change of the case in the sense of
  // the changed flag.
  VWLgesamtTxT.onChange = [this, &f] {
    LeerWirdNull(VWLgesamtTxT, {""});
    Speichern(VWLgesamtTxT, f.VWLGesamtEingabe);
  };
  VWLAGTxT.onChange = [this, &f] {
    LeerWirdNull(VWLAGTxT, {""});
    Speichern(VWLAGTxT, f.VWLAGAnteilEingabe);
  };

  BAValtges.onChange = [this] { BAValtges_Change(*this); };
  BAValtAG.onChange = [this] { BAValtAG_Change(*this); };
  Text3.onChange = [this] { Text3_Change(*this); };
  Text4.onChange = [this, &f] {
    f.AGFirma = Text4.text();
    geaendert(*this);
  };
  Check1.onClick = [this] { Check1_Click(*this); };
  Check2.onClick = [this, &f] {
    f.PauschsteuerDurchAN[0] = Check2.value() == 0 ? 1 : 0;
    geaendert(*this);
  };

  const auto hinweis = [this](std::string text) { return [this, text] { lblStatus.setCaption(text); }; };
  BruVer.onMouseMove =
      hinweis("Monatlicher Bruttoverdienst (laufender Bezug). Sonderzahlungen lassen sich nicht berechnen!");
  for (std::size_t i = 0; i < 2; ++i) {
    ZuWertSt[i].onMouseMove =
        hinweis("Höhe eines versteuerten Zuschlags. Häkchen = für nicht tarifgebundenes Entgelt berücksichtigt!");
    ZuWertSt[i].Haken.onMouseMove = ZuWertSt[i].onMouseMove;
    ZuSteuTxt[i].onMouseMove = hinweis("Benennung eines versteuerten Zuschlags!");
    ZuWertPau[i].onMouseMove = hinweis(
        "Höhe eines pauschal verst. Zuschlags. Häkchen = für nicht tarifgebundenes Entgelt berücksichtigt!");
    ZuWertPau[i].Haken.onMouseMove = ZuWertPau[i].onMouseMove;
    ZuschlPautxt[i].onMouseMove = hinweis(
        "Benennung eines pauschal verst. Zuschlags, Häkchen, falls der AG die Pauschalsteuer trägt! SV-frei!");
    ZuschlPautxt[i].Haken.onMouseMove = ZuschlPautxt[i].onMouseMove;
    FrZuschl[i].onMouseMove =
        hinweis("Höhe eines steuerfreien Zuschlags. Häkchen = für nicht tarifgebundenes Entgelt berücksichtigt!");
    FrZuschl[i].Haken.onMouseMove = FrZuschl[i].onMouseMove;
    ZuWertFreiTxt[i].onMouseMove = hinweis("Benennung eines steuerfreien Zuschlags!");
  }
  VWLgesamtTxT.onMouseMove = hinweis("Gesamtbetrag der Zahlungen nach dem Vermögensbildungsgesetz (VWL).");
  VWLAGTxT.onMouseMove =
      hinweis("Arbeitgeberzuschuss zu vermögenswirksamen Leistungen (VWL) - zusätzlich zum laufenden Lohn!");
  BAValtges.onMouseMove = hinweis("Gesamtzahlung in ausgewählten Durchführungsweg für betriebliche Altersvorsorge");
  BAValtAG.onMouseMove =
      hinweis("Zuschuss des AG zur betrieblichen Altersvorsorge, ist im angegebenen Bruttoentgelt nicht enthalten!");
  Text3.onMouseMove = hinweis("Auf der Lohnsteuerkarte für den Monat eingetragener Steuerfreibetrag!");
  Text4.onMouseMove = hinweis("Name des Unternehmens");
}

}  // namespace mv::mainwindow
