/*
 * Builds the texts of the calculator's copy commands and puts them on the clipboard.
 * KopierquelleAusMotor takes a snapshot of the form's captions and the case's money texts into a
 * Kopierquelle. AbgabenTextBilden and FreibetragsTextBilden lay that snapshot out as rows, with
 * cells joined by TAB and rows by CR LF. KopierText chooses the text for a command, and Kopieren
 * clears the clipboard before setting it.
 */
#include "calculator/werkzeuge/kopiertexte.h"

#include "engine/lauf_zahlen.h"
#include "platform/number_text.h"

namespace mv::calc {

namespace {
// A caption the form has not written yet keeps the window's design caption.
void Beschriftung(std::string& ziel, const std::string& caption) {
  // An empty caption leaves the default that Kopierquelle starts with.
  if (!caption.empty()) ziel = caption;
}
}  // namespace

Kopierquelle KopierquelleAusMotor(engine::LohnFormular& formular) {
  const engine::LohnZustand& z = formular.zustand();
  const engine::LohnFall& f = z.fall;
  const engine::Rechenergebnis& e = z.ergebnis;
  const engine::RechnerAnsicht& a = z.ansicht;
  Kopierquelle q;
  Beschriftung(q.Steuerklassenwahl, formular.Steuerklassenwahl.caption());
  q.AktSteuerklasse = f.AktSteuerklasse;
  Beschriftung(q.Kinderfreibetraegewahl, formular.Kinderfreibetraegewahl.caption());
  q.KinderfreibetragZahl = f.KinderfreibetragZahl;
  // This text comes from the case's flag, not from a caption: 1 gives "besondere", and any other
  // value gives "allgemeine".
  q.VorPausch = f.BesondereTabelle == 1 ? "besondere" : "allgemeine";
  q.VL = a.VL;
  q.BruttoEinkommen = e.ErgebnisBrutto.Text;
  q.SteuerfreiName = f.SteuerfreiName;
  q.SteuerfreieBAVSumme = engine::Geldtext(z, static_cast<double>(z.lauf.SteuerfreieBAVSumme));
  q.VorteilsGeld = formular.VorteilsGeld.caption();
  Beschriftung(q.Bezeichnung22, formular.Bezeichnung22.caption());
  q.Steuern = e.ErgebnisLohnsteuer.Text;
  q.SoliBei = e.ErgebnisSoli.Text;
  q.KirchSteuer = e.ErgebnisKirchensteuer.Text;
  q.PauschAnz = e.ErgebnisPauschsteuerAN.Text;
  q.SVBrutto = engine::Geldtext(z, static_cast<double>(f.SVBrutto));
  q.KrankBei = e.ErgebnisKVAN.Text;
  q.RentBei = e.ErgebnisRVAN.Text;
  q.ArbeitslosBei = e.ErgebnisAVAN.Text;
  q.KammerbeitragBetrag = engine::Geldtext(z, static_cast<double>(z.lauf.KammerbeitragBetrag));
  q.PflegeBei = e.ErgebnisPVAN.Text;
  q.VermLeistu = a.VermLeistu;
  q.DVBeitrag = engine::Geldtext(z, static_cast<double>(f.DVBeitrag));
  // The first two names come from the case, the third from the form.
  q.AbzugName = {f.AbzugName1, f.AbzugName2, formular.AbzugName3};
  for (std::size_t i = 0; i < 3; ++i) q.NettoBeAbzug[i] = engine::Geldtext(z, static_cast<double>(f.NettoBeAbzug[i]));
  q.NettoE = e.ErgebnisNetto.Text;
  q.NettoP = e.ErgebnisPersonalkosten.Text;
  // Only rows 0 and 4 of the allowance labels follow the form; the other seven keep their
  // defaults.
  Beschriftung(q.FreibetragsBezeichnung[0], formular.Bezeichnung28.caption());
  Beschriftung(q.FreibetragsBezeichnung[4], formular.Bezeichnung12.caption());
  q.FreibetragsFeld = {a.Kinderfreibetraege, a.Vorsorgepauschale, formular.Sonderausgaben.caption(),
                       a.Werbungskosten,     a.Haushaltsfreibetrag, a.AlterWert,
                       a.Grundfreibetrag,    formular.SonstFreiBetrag.caption(), a.SummeFreibetraege};
  q.LohnsteuerWert = z.lauf.LohnsteuerWert;
  return q;
}

namespace {
// Writes a, TAB, b, and then CR LF unless umbruch is false; the last row of each summary passes
// false.
void Zeile(std::string& t, const std::string& a, const std::string& b, bool umbruch = true) {
  t += a;
  t += '\t';
  t += b;
  if (umbruch) t += "\r\n";
}
}  // namespace

std::string AbgabenTextBilden(const Kopierquelle& q) {
  std::string t;
  Zeile(t, q.Steuerklassenwahl + ": " + std::to_string(q.AktSteuerklasse),
        q.Kinderfreibetraegewahl + ": " + vb::SingleText(q.KinderfreibetragZahl));
  // The second row is a single cell with no TAB, so it does not go through Zeile.
  t += q.VorPausch + " " + q.Sorge + "\r\n";
  // VL is put directly before the gross with no separator; for example "(26,59)" and "3.500,25  €"
  // give "(26,59)3.500,25  €".
  Zeile(t, q.Bezeichnung4, q.VL + q.BruttoEinkommen);
  Zeile(t, q.SteuerfreiName, q.SteuerfreieBAVSumme);
  Zeile(t, q.Bezeichnung36, q.VorteilsGeld);
  Zeile(t, q.Bezeichnung2, q.Steuern);
  Zeile(t, q.Bezeichnung22, q.SoliBei);
  Zeile(t, q.Bezeichnung14, q.KirchSteuer);
  Zeile(t, q.Bezeichnung38, q.PauschAnz);
  Zeile(t, q.OpCheck3D2, q.SVBrutto);
  Zeile(t, q.Bezeichnung7, q.KrankBei);
  Zeile(t, q.Bezeichnung8, q.RentBei);
  Zeile(t, q.Bezeichnung11, q.ArbeitslosBei);
  Zeile(t, q.OpBezeichnung27, q.KammerbeitragBetrag);
  Zeile(t, q.Bezeichnung21, q.PflegeBei);
  Zeile(t, q.Bezeichnung35, q.VermLeistu);
  Zeile(t, q.OpFrame1, q.DVBeitrag);
  // All three net addition and deduction rows are written even when they are empty, so the
  // deduction summary always has 22 rows.
  for (std::size_t i = 0; i < 3; ++i) Zeile(t, q.AbzugName[i], q.NettoBeAbzug[i]);
  Zeile(t, "Abzug geldwerter Vorteil:", "-" + q.VorteilsGeld);
  // The label decides the amount: exactly "Auszahlung:" gives the net pay, and any other label
  // gives the personnel costs.
  Zeile(t, q.Bezeichnung16, q.Bezeichnung16 == "Auszahlung:" ? q.NettoE : q.NettoP, false);
  return t;
}

std::string FreibetragsTextBilden(const Kopierquelle& q) {
  // The leading CR LF with no break after the ninth row means Beides puts exactly one break
  // between the last deduction row and the first allowance row. That gives 22 + 9 = 31 lines.
  std::string t = "\r\n";
  for (std::size_t i = 0; i < 9; ++i) Zeile(t, q.FreibetragsBezeichnung[i], q.FreibetragsFeld[i], i < 8);
  return t;
}

std::string KopierText(Kopierbefehl befehl, const Kopierquelle& q) {
  switch (befehl) {
    case Kopierbefehl::Freibetraege:
      return FreibetragsTextBilden(q);
    case Kopierbefehl::Abgaben:
      return AbgabenTextBilden(q);
    case Kopierbefehl::Beides:
      return AbgabenTextBilden(q) + FreibetragsTextBilden(q);
    case Kopierbefehl::BruttoNetto:
      return q.BruttoEinkommen + "\r\n" + q.NettoE;
    case Kopierbefehl::Netto:
      return q.NettoE;
    case Kopierbefehl::Bruttowert:
      return q.BruttoEinkommen;
    case Kopierbefehl::Lohnsteuer:
      // The bare wage tax is number text from DoubleText, not money text; 0 gives "0".
      return vb::DoubleText(q.LohnsteuerWert);
  }
  // Reached only for a value outside the enum, which gives an empty text.
  return {};
}

void Kopieren(Kopierbefehl befehl, const Kopierquelle& q, Clipboard& zwischenablage) {
  // The clipboard is cleared first, so only the plain text of this command is left on it.
  zwischenablage.clear();
  zwischenablage.setText(KopierText(befehl, q));
}

}  // namespace mv::calc
