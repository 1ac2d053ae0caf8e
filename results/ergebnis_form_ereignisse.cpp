// The results window: activation, closing, hints, net-gain colour, birth date
// and the old-form box.
#include <string>

#include "platform/number_text.h"
#include "results/ergebnis_form.h"
#include "results/ergebnis_kopf.h"

namespace mv::results {

namespace {

// Status text for row 0 of Label5, set by the mouse-move handler bound below; no other Label5 row
// except 17 shows one.
const char* const kHinweisBrutto = "Bisheriges Brutto abzüglich Barlohnverzicht und zuzüglich Lohnerhöhung";

// Status texts of the command buttons, indexed by the button's position in Command1, so their
// order must follow the buttons.
constexpr std::array<const char*, 7> kBefehlHinweise = {
    "Zurück zum Fenster Eingaben/Verdienst",
    "Programm beenden",
    "Diese Übersicht drucken",
    "Umschalten zwischen AG- und AN-Sicht",
    "Darstellung der Auswirkung von VWL-Zahlungen",
    "Tabelle wird als Text kopiert z.B. zum Einfügen in anderen Anwendungen.",
    "Die Grafik wird kopiert, um sie in anderen Anwendungen einfügen zu können.",
};

// The amount of the net-gain cell: normally a money text; the bare "0" that
// replaces an empty cell is read as it stands.
std::optional<Currency> BetragDerZelle(const std::string& text) {
  if (auto betrag = rules::GeldtextWert(text)) return betrag;
  // Second reader for what the money-text reader rejects; when both fail, the caller counts the
  // cell as 0.
  return vb::ParseGermanCurrency(text);
}

}  // namespace

// Binds every control event once. Each lambda captures this, and row or button indices by value,
// so each control calls its handler with its own index.
void ErgebnisForm::HandlerBinden() {
  for (int i = 0; i < kZeilenAnzahl; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Hovering any other row clears the status line; the row-17 text is built at hover time, so it
    // follows the view shown then.
    Label1[k].onMouseMove = [this, i] { lblStatus.setCaption(i == 17 ? Zeile17Hinweis() : std::string()); };
    Label2[k].onMouseMove = Label1[k].onMouseMove;
    Label5[k].onMouseMove = [this, i] {
      lblStatus.setCaption(i == 0 ? std::string(kHinweisBrutto) : i == 17 ? Zeile17Hinweis() : std::string());
    };
  }
  for (std::size_t i = 0; i < Command1.size(); ++i) {
    Command1[i].onClick = [this, i] { Command1_Click(static_cast<int>(i)); };
    Command1[i].onMouseMove = [this, i] { lblStatus.setCaption(kBefehlHinweise[i]); };
  }
  Rech.onClick = [this] { Rech_Click(); };
  Rech.onMouseMove = [this] { lblStatus.setCaption("Taschenrechner"); };
  Command2.onClick = [this] { Command2_Click(); };
  RMChartX1.onMouseMove = [this] { lblStatus.setCaption("Doppelklick zum Ändern des Grafikstils."); };
  FuellerGF.onMouseMove = [this] {
    lblStatus.setCaption("Füllmuster empfehlen sich beim Druck auf Schwarzweißdrucker zur Unterscheidung!");
  };
  FuellerGF.onClick = [this] { FuellerGF_Click(); };
  SSOption1.onClick = [this](int i) { SSOption1_Click(i); };
  Geburtsdatum.onChange = [this] { Geburtsdatum_Change(); };
  AltFormChk.onClick = [this] { AltFormChk_Click(); };
  mnuSpeichern[0].onClick = [this] { mnuSpeichern_Click(0); };
  mnuSpeichern[1].onClick = [this] { mnuSpeichern_Click(1); };
  mnuBMP[0].onClick = [this] { mnuBMP_Click(0); };
  mnuBMP[1].onClick = [this] { mnuBMP_Click(1); };
  mnuDrW.onClick = [this] {
    z_.programm.RueckkehrFenster = 3;
    dienste_.navigation.druckerwahlZeigen();
  };
  mnuEnde.onClick = [this] {
    dienste_.navigation.cafeZeigen();
    dienste_.navigation.ergebnisEntladen();
  };
}

std::string ErgebnisForm::Zeile17Hinweis() const {
  // Only the employer view (tag "0") has a hint; the employee view shows an empty status line.
  if (ansichtTag_ != "0") return {};
  if (z_.einstellungen.BGzeigen == 1) {
    return "sonstige AG-Kosten: Pauschalst., Zusatzvers., Bausteinkosten-Honorar, Essensscheckkosten, Berufsgen., "
           "Wertkonto";
  }
  return "sonstige AG-Kosten: Pauschalst., Zusatzvers., Bausteinkosten-Honorar, Essensscheckkosten, Wertkonto";
}

void ErgebnisForm::Form_Activate() {
  // Saving the case changes the file text of the caption.
  Form.setCaption(z_.programm.ProduktName + " - Ergebnis " + z_.programm.FensterDateiText);
  GehtnichtPruefen(false);
}

void ErgebnisForm::GehtnichtPruefen(bool beimLaden) {
  const auto text =
      GehtnichtText(z_.fall.Beschaeftigtenstatus[0], svBruttoNachher_, z_.regeln.GeringGrenze, Anzeige());
  // An accepted case leaves the frame and the buttons as they are; nothing here hides them again.
  if (!text) return;
  if (beimLaden) {
    // The message text is set only on load; later checks only resize and show the frame.
    Label17.setCaption(*text);
    // The window's scaling enlarges the frame with every other control.
    GehtnichtBreite = static_cast<int>(kGehtnichtGroesse[0] * Skalierung);
    // With Skalierung 1.25 the frame becomes 13000 by 9693 twips (7755 × 1.25 = 9693.75, cut off
    // by the cast).
    GehtnichtHoehe = static_cast<int>(kGehtnichtGroesse[1] * Skalierung);
  } else {
    // The frame covers the table also of an enlarged window.
    GehtnichtBreite = static_cast<int>(10.4 / 10.6 * Width);
    // At the normal 10620 by 11520 the frame is 10419 by 8013 twips (10.4 / 10.6 × 10620 =
    // 10419.6, 8 / 11.5 × 11520 = 8013.9, both cut off).
    GehtnichtHoehe = static_cast<int>(8 / 11.5 * Height);
  }
  Gehtnichtframe.setVisible(true);
  // Buttons 2 and 3, print and view switch by their hints, are hidden for a refused case.
  Command1[2].setVisible(false);
  Command1[3].setVisible(false);
  Fensternachricht.notify();
}

bool ErgebnisForm::Form_QueryUnload(bool vomBenutzer) {
  // Returning false cancels the close; an unload not started by the user is never asked about.
  if (!vomBenutzer) return true;
  if (!BeendenBestaetigt()) return false;
  dienste_.navigation.programmBeenden();
  return true;
}

// Unloads the engine, then keeps the top in the program state and the left in the window values.
void ErgebnisForm::Form_Unload() {
  dienste_.navigation.engineEntladen();
  z_.programm.ErgebnisFensterTop = Top;
  werte_.ErgebnisFensterLeft = Left;
}

void ErgebnisForm::NettoFaerben() {
  Label& zelle = Label5[28];
  if (zelle.caption().empty()) zelle.setCaption("0");  // runs this handler again, which colours alike
  bool rot = false;
  // In the employee view the cell is the net gain, red when negative.
  if (ansichtTag_ == "1") {
    // Compared as text: a negative amount starts with "-", which sorts before "0".
    rot = zelle.caption() < std::string("0");
  } else if (ansichtTag_ == "0") {
    // A positive amount is red; a text neither reader accepts counts as 0 and stays green.
    rot = BetragDerZelle(zelle.caption()).value_or(Currency()) > Currency();
  } else {
    return;
  }
  zelle.setForeColour(rot ? kRot : kGruen);
  LabelVerz.setForeColour(rot ? kDunkelrot : kGruen);
}

void ErgebnisForm::Geburtsdatum_Change() {
  const std::string& text = Geburtsdatum.text();
  // An incomplete date in the box's mask ends in two blanks.
  const bool unvollstaendig = text.size() >= 2 && text.compare(text.size() - 2, 2, "  ") == 0;
  z_.fall.KundeGeburtsdatum = unvollstaendig ? std::string() : text;
  // The main window gets the raw text even when the stored date is emptied, and the case is marked
  // changed either way.
  dienste_.navigation.hauptfensterGeburtsdatum(text);
  z_.programm.DatenGeaendert = 1;
}

void ErgebnisForm::AltFormChk_Click() {
  z_.einstellungen.AltesFormular = AltFormChk.value();
  EinstellungSchreiben("Check", "AlteForm", std::to_string(AltFormChk.value()));
}

}  // namespace mv::results
