// Tab 6 "Sonst2/BAV": the direct insurance and its law (§ 40b or § 3 Nr. 63
// EStG), the salary-conversion route with its support-fund sub-dialog, the
// tax-free and social-insurance-free amounts, child benefit as net addition
// 3 and the named net additions and deductions; and the limit derivation
// `DVanpasser` that keeps the tax-free columns in step with them.
#include <stdexcept>
#include <string>

#include "calculator/settings/bav_dialog.h"
#include "calculator/settings/op.h"
#include "calculator/settings/op_feldregeln.h"
#include "rules/beitraege.h"
#include "rules/geldtext.h"

namespace mv::rechner {

namespace {

constexpr Colour kRot = Colour::fromOle(0x0000FF);
constexpr Colour kSchwarz = Colour::fromOle(0);

}  // namespace

// Wires each tab-6 control to its handler. Most handlers first write a case field and then call
// DVanpasser, so the derived tax-free and social-insurance-free columns follow every change.
void Op::BAVTabBinden() {
  bav.AltNeu.onClick = [this](int index) { AltNeuKlick(index); };
  bav.DirektArt.onClick = [this](int index) {
    // The option index goes straight into DVSchalter[0]. DVAnpassen fills Steuerfrei3 and SVFrei3
    // only when this is 1 under the new law.
    f().DVSchalter[0] = index;
    DVanpasser();
  };
  // This box and the next one store the inverse of their tick: a checked box writes 0 and an
  // unchecked one writes 1.
  bav.AGUebernahme.onClick = [this] { f().DVSchalter[1] = bav.AGUebernahme.checked() ? 0 : 1; };
  bav.KirchFrei.onClick = [this] { f().PauschKirchensteuerPflicht[0] = bav.KirchFrei.checked() ? 0 : 1; };
  bav.Neu05.onClick = [this] {
    // ZusatzSchalter[0] is kept in the state's merker, not in the case. DVAnpassen multiplies the
    // additional amount Z by it.
    z().merker.ZusatzSchalter[0] = bav.Neu05.value();
    DVanpasser();
  };
  bav.DVBegrenzung.onClick = [this] { DVBegrenzungKlick(); };
  bav.DirektVers.onChange = [this] { DirektVersAenderung(); };
  bav.FreiCheck[0].onClick = [this] { FreiCheckKlick(); };
  bav.FreiCheck[1].onClick = [this] { FreiCheckKlick(); };
  bav.Kindstell.onClick = [this] { KindstellKlick(); };
  bav.Combo1.onClick = [this] {
    // A list index below 0 means nothing is selected, and BAVWeg keeps its value.
    if (bav.Combo1.listIndex() >= 0) f().BAVWeg = bav.Combo1.listIndex();
  };
  // Each lambda captures its own i by value, so field i always reports to SonstAbzugAenderung(i).
  for (int i = 0; i < 3; ++i) bav.SonstAbzug[static_cast<std::size_t>(i)].onChange = [this, i] { SonstAbzugAenderung(i); };
  bav.SteuerFrei2.onChange = [this] { SteuerFrei2Aenderung(); };
  for (int i = 0; i < 4; ++i) {
    bav.Befehl3[static_cast<std::size_t>(i)].onClick = [this, i] { Befehl3Klick(i); };
    bav.Befehl3[static_cast<std::size_t>(i)].onMouseMove = [this, i] { Befehl3Hinweis(i); };
  }
  bav.Command1.onClick = [this] { u_.fenster.NebenfensterZeigen(OpNebenfenster::Pfaendung); };
  bav.Command3.onClick = [this] { u_.fenster.NebenfensterZeigen(OpNebenfenster::Zusatzhinweis); };

  bav.AGUebernahme.onMouseMove = [this] {
    Hinweis("Manche Arbeitgeber tun dies! Entspricht etwa den eingesparten Sozialabgaben des Arbeitgebers!");
  };
  bav.DirektArt[0].onMouseMove = [this] {
    Hinweis("Bei ZUSÄTZLICHER monatl. Zahlung oder bei Verrechnung mit Einmalzahlungen!");
  };
  bav.DirektArt[1].onMouseMove = [this] {
    // The rate is read when the mouse moves, so the hint shows 20 or 0, whichever AltNeuKlick set
    // last.
    Hinweis("Hierbei nutzen Sie nur den günstigeren Pauschalsteuersatz von " +
            Zahltext(static_cast<int>(z().parameter.PauschSteuerSatz)) + "%.");
  };
  bav.Neu05.onMouseMove = [this] {
    Hinweis("Versorgungszusage wurde nach dem 31.12.2004 erteilt (dann " +
            rules::BetragGanzMitWaehrung(Grenzen().Z, Anzeige()) + " zusätzlich steuerfrei)!");
  };
}

// Shows DVGrenze[0] of the case, so the limit must be written before this is called, as
// AltNeuKlick and FreiCheckKlick do.
void Op::Bezeichnung35Setzen() {
  bav.Bezeichnung35.setCaption("max. " + rules::BetragGanzMitWaehrung(static_cast<double>(f().DVGrenze[0]), Anzeige()) +
                               " monatl., größerer Betrag als Teil von Einmalbezug");
}

// Index 0 switches to § 40b and index 1 to § 3 Nr. 63. It swaps the visible controls and captions,
// sets the monthly limit and the flat rate, and then reruns DVanpasser.
void Op::AltNeuKlick(int index) {
  engine::LohnFall& ff = f();
  const int jc = ff.Jahrescode;
  if (index == 0) {
    Label27.setVisible(false);
    // The old-law limit depends only on the year code; for example, year code 102 or later gives
    // 146.
    ff.DVGrenze[0] = DVGrenze40b(jc);
    bav.Frame1.setCaption("Beitrag zu einer DV §40 b:");
    bav.KirchFrei.setVisible(true);
    bav.AGUebernahme.setVisible(true);
    bav.Label23.setVisible(false);
    bav.FreiCheck[0].setVisible(false);
    bav.FreiCheck[1].setVisible(false);
    bav.DirektArt[0].setCaption("monatl zusätzlich ODER aus Einmalz. (SV-frei)");
    bav.Label25.setVisible(jc > 104);
  } else {
    // Under the new law, Label27 shows only while a positive contribution is entered, which is the
    // same test DirektVersAenderung uses.
    Label27.setVisible(FeldWert(bav.DirektVers.text()) > 0);
    bav.Label25.setVisible(false);
    bav.Frame1.setCaption("Beitrag zu einer DV §3 Nr. 63:");
    bav.KirchFrei.setVisible(false);
    bav.AGUebernahme.setVisible(false);
    bav.Label23.setVisible(true);
    // The limit depends on NurSteuerfreiDV. With V 280 and Z 150 it is 430, or 150 when only the
    // additional amount is tax-free.
    f().DVGrenze[0] = DVGrenze3Nr63(f().NurSteuerfreiDV, Grenzen());
    bav.FreiCheck[0].setVisible(true);
    bav.FreiCheck[0].setForeColour(bav.FreiCheck[0].checked() ? kRot : kSchwarz);
    bav.FreiCheck[1].setVisible(true);
    bav.DirektArt[0].setCaption("aus Einmalzahlung/Sonderzahlung");
  }
  Bezeichnung35Setzen();
  // Written after the limit and captions. DVanpasser may still reset it to 0 for year codes below
  // 104.
  f().DVNeuesRecht = index;
  // The flat rate of § 40b applies to the old law only.
  z().parameter.PauschSteuerSatz = static_cast<std::int16_t>(index == 0 ? 20 : 0);
  DVanpasser();
}

void Op::DVBegrenzungKlick() {
  f().DVBegrenzungAn = bav.DVBegrenzung.checked() ? 1 : 0;
  // The warning needs an unticked box, a visible dialog and warnings switched on. DVanpasser runs
  // either way.
  if (f().DVBegrenzungAn == 0 && sichtbar_ && f().OhneWarnungen == 0) {
    std::string text = "Sie sollten die Begrenzung des Beitrages zur Direktversicherung nur aufheben,";
    text += kLF;
    text += "wenn die Zahlung aus Sonderzahlung/Einmalzahlung (Weihnachtsgeld, Urlaubsgeld)";
    text += kLF;
    text += "vorgenommen wird. Sie müssen dann auch von Gehaltsverzicht auf ";
    text += kLF;
    text += "\"monatl. zusätzlich ODER aus Einmalz. (SV-frei)\" umschalten";
    text += kLF;
    text += kLF;
    text += "Berechnen Sie Gehaltsverzicht, dann soll die Begrenzung immer aktiviert sein!";
    text += kLF;
    u_.dialoge.message({text, "Bitte beachten!", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
  }
  DVanpasser();
}

void Op::DirektVersAenderung() {
  TextBox& feld = bav.DirektVers;
  // RegelC2 cuts a non-numeric tail. setText then re-enters this handler with the cut text, so the
  // steps below run only on valid text.
  const std::string geschnitten = RegelC2(feld.text());
  if (geschnitten != feld.text()) {
    feld.setText(geschnitten);  // runs this handler on the cut text
    return;
  }
  DVanpasser();
  // Label27 shows only on tab 6, with a positive amount and under the new law.
  Label27.setVisible(tab_ == 6 && FeldWert(feld.text()) > 0 && f().DVNeuesRecht == 1);
}

// Records which box took the focus, because both boxes share one click handler.
void Op::FreiCheckFokusErhalten(int index) { freiCheckFokus_ = index == 1 ? 1 : 0; }

void Op::FreiCheckKlick() {
  // Does nothing until fensterGeladen_ is set, so ticks made before then change no case field.
  if (fensterGeladen_ == 0) return;
  // Exactly one of the two boxes stays ticked; which one follows the box the
  // user went to and what the case held before.
  auto& box = bav.FreiCheck;
  // A click on box 0 flips NurSteuerfreiDV: if it was 0, box 0 is ticked in red, otherwise box 1
  // is ticked. A click on box 1 flips NurSteuerfreiKasse the same way. In both cases exactly one
  // box ends up ticked.
  if (freiCheckFokus_ == 0) {
    if (f().NurSteuerfreiDV == 0) {
      box[0].setValue(1);
      box[0].setForeColour(kRot);
      box[1].setValue(0);
    } else {
      box[0].setValue(0);
      box[0].setForeColour(kSchwarz);
      box[1].setValue(1);
    }
  } else {
    if (f().NurSteuerfreiKasse != 0) {
      box[0].setValue(1);
      box[1].setValue(0);
    } else {
      box[0].setValue(0);
      box[1].setValue(1);
    }
  }
  // Both flags are read back from the boxes, and every branch above sets both boxes, so the two
  // flags always end as complementary 0/1 values.
  f().NurSteuerfreiKasse = box[1].value();
  f().NurSteuerfreiDV = box[0].value();
  // The limit is recomputed from the new NurSteuerfreiDV before the caption that shows it is
  // rebuilt.
  f().DVGrenze[0] = DVGrenze3Nr63(f().NurSteuerfreiDV, Grenzen());
  Bezeichnung35Setzen();
  DVanpasser();
}

void Op::KindstellKlick() {
  const bool an = bav.Kindstell.checked();
  engine::LohnFall& ff = f();
  // The flag is set before the lookup because KindergeldMonat takes it as an argument.
  ff.KindergeldAlsNettobezug = an ? rules::kAngekreuzt : 0;
  if (an) {
    std::int64_t kindergeld = 0;
    try {
      kindergeld = rules::KindergeldMonat(ff.KinderfreibetragZahl, ff.KindergeldAlsNettobezug, ff.Jahrescode,
                                          ff.RechenMonat);
    } catch (const std::invalid_argument&) {
      kindergeld = 0;  // a child count that is no number has no child benefit
    }
    bav.BenennungAbzug[2].setText("Kindergeld:");
    // Setting this text runs SonstAbzugAenderung(2), which stores the amount in NettoBeAbzug[2].
    bav.SonstAbzug[2].setText(Zahltext(static_cast<double>(kindergeld)));
  } else {
    // Unticking restores the default name and "0". The change handler then writes 0 to
    // NettoBeAbzug[2].
    bav.BenennungAbzug[2].setText(std::string(kAbzugName3Standard));
    bav.SonstAbzug[2].setText("0");
  }
}

void Op::SonstAbzugAenderung(int index) {
  TextBox& feld = bav.SonstAbzug[static_cast<std::size_t>(index)];
  // A lone "-" becomes "-0", so typing "-" stores -0 and then "-5" stores -5.
  const std::string neu = RegelMitVorzeichen(feld.text());
  if (neu != feld.text()) {
    feld.setText(neu);  // runs this handler on the new text, which stores it
    return;
  }
  // Stored as float. A text that FeldWert rejects stores 0.
  f().NettoBeAbzug[static_cast<std::size_t>(index)] = static_cast<float>(FeldWert(feld.text()));
}

void Op::SteuerFrei2Aenderung() {
  TextBox& feld = bav.SteuerFrei2;
  const std::string geschnitten = RegelC2(feld.text());
  if (geschnitten != feld.text()) {
    feld.setText(geschnitten);
    return;
  }
  const engine::LohnFall& ff = f();
  // The check applies only from year code 105, under the new law and on routes 3 or 4. It compares
  // Steuerfrei3 plus this field against G + Z.
  if (ff.Jahrescode > 104 && ff.DVNeuesRecht == 1 && (ff.BAVWeg == 3 || ff.BAVWeg == 4) &&
      BAVSummeZuHoch(FeldWert(bav.Steuerfrei3.text()), FeldWert(feld.text()), Grenzen())) {
    u_.dialoge.message({std::string("Summe der steuerfreien BAV-Beiträge") + kCR + "zu hoch, bitte korrigieren!",
                        "Unzulässige Werte!", MessageIcon::Critical, MessageButtons::Ok, MessageAnswer::Ok});
  }
}

void Op::Befehl3Klick(int index) {
  // A second employment (class 6) is not the first employment § 3 Nr. 63
  // EStG requires.
  if ((index == 2 || index == 3) && f().AktSteuerklasse == 6) {
    u_.dialoge.message({std::string("Bei Steuerklasse 6 keine BAV über Direktversicherung, Pensionskasse oder") +
                            kCR + "Pensionsfonds möglich (kein erstes Dienstverhältnis)!",
                        "Berechnung nicht zulässig!", MessageIcon::Critical, MessageButtons::Ok, MessageAnswer::Ok});
    return;
  }
  // Other routes and other tax classes open the sub-dialog. DVanpasser runs after BAVZeigen
  // returns, so any values changed there reach the derived columns.
  BAVDialog dialog(*this, index);
  u_.fenster.BAVZeigen(dialog);
  DVanpasser();
}

void Op::Befehl3Hinweis(int index) {
  const BAVGrenzwerte g = Grenzen();
  const auto anzeige = Anzeige();
  const std::string gText = rules::BetragGanzMitWaehrung(g.G, anzeige);
  const std::string zText = rules::BetragGanzMitWaehrung(g.Z, anzeige);
  const int jc = f().Jahrescode;
  switch (index) {
    case 0: Hinweis("komplett steuerfrei, SV-frei bis " + gText); return;
    case 1: Hinweis("komplett steuerfrei, komplett SV-frei"); return;
    default: break;
  }
  // Before year code 105, routes 2 and 3 differ only in how the excess is taxed. Later years add
  // Z, or allow Z alone when only the additional amount is tax-free.
  if (jc < 105) {
    Hinweis("steuerfrei bis " + gText + (index == 2 ? ", darüber pauschal besteuert" : ", darüber regelbesteuert") +
            ", SV-frei bis " + gText);
  } else if (f().NurSteuerfreiKasse == 0) {
    Hinweis("steuerfrei bis " + gText + " + ggf. " + zText + ", darüber regelbesteuert, SV-frei bis " + gText);
  } else {
    Hinweis("steuerfrei bis " + zText + ", darüber regelbesteuert, SV-pflichtig");
  }
}

// --- Limit derivation ----------------------------------------------------------------

void Op::DVanpasser() {
  // Nothing is derived before the window has loaded. After that, the inputs come from the case,
  // the merker and two text fields, and the pure DVAnpassen computes the results.
  if (fensterGeladen_ == 0) return;
  engine::LohnZustand& zz = z();
  engine::LohnFall& ff = zz.fall;
  DVAnpassungEingaben e;
  e.Jahrescode = ff.Jahrescode;
  e.DVNeuesRecht = ff.DVNeuesRecht;
  e.DVSchalter0 = ff.DVSchalter[0];
  e.DVBegrenzungAn = ff.DVBegrenzungAn;
  e.NurSteuerfreiDV = ff.NurSteuerfreiDV;
  e.NurSteuerfreiKasse = ff.NurSteuerfreiKasse;
  e.ZusatzSchalter0 = zz.merker.ZusatzSchalter[0];
  e.BAVWeg = ff.BAVWeg;
  e.DirektVers = FeldWert(bav.DirektVers.text());
  e.SonstAbzug1 = FeldWert(bav.SonstAbzug[1].text());
  e.SteuerFrei2Betrag = ff.SteuerFrei2Betrag;
  e.grenzen = Grenzen();
  const DVAnpassungErgebnis r = DVAnpassen(e);

  // Written back because DVAnpassen may reset them for early year codes.
  ff.DVNeuesRecht = r.DVNeuesRecht;
  ff.NurSteuerfreiKasse = r.NurSteuerfreiKasse;
  bav.Steuerfrei3.setText(Zahltext(r.Steuerfrei3));
  bav.SVFrei3.setText(Zahltext(r.SVFrei3));
  if (r.SteuerFrei2) bav.SteuerFrei2.setText(Zahltext(*r.SteuerFrei2));  // runs the field's sum check
  if (r.PensionskasseUeberhang) f().PensionskasseUeberhang = *r.PensionskasseUeberhang;
  // SVFrei2 is shown here only on routes 3 and 4, and route 1 is handled below; on other routes
  // DVAnpassen leaves it empty.
  if (r.SVFrei2 && (f().BAVWeg == 3 || f().BAVWeg == 4)) bav.SVFrei2.setText(Zahltext(*r.SVFrei2));
  if (r.SummeZuHoch) {
    u_.dialoge.message({std::string("Summe der steuerfreien BAV-Beiträge") + kCR + "zu hoch, bitte korrigieren!",
                        "Unzulässige Werte!", MessageIcon::Critical, MessageButtons::Ok, MessageAnswer::Ok});
  }
  if (r.SVFrei2 && f().BAVWeg == 1) bav.SVFrei2.setText(Zahltext(*r.SVFrei2));
  // A zero SteuerFrei2Betrag also clears SVFrei2Betrag in the case.
  if (r.SVFrei2BetragNull) f().SVFrei2Betrag = 0;
}

}  // namespace mv::rechner
