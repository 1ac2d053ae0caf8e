// Tab 1 "Einmal": the one-off payment of the month, the method of its
// contribution limits (§ 23a SGB IV), the month, the March clause and the
// values of the year so far.
//
// The month field is the calculation month of the whole case; it writes
// `RechenMonat` at once. The values of the year so far reach the case only
// when the dialog closes.
#include <algorithm>
#include <string>

#include "calculator/settings/op.h"
#include "calculator/settings/op_feldregeln.h"
#include "engine/lauf_beitraege.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"
#include "rules/regelstand.h"

namespace mv::rechner {

void Op::EinmalTabBinden() {
  einmal.EinMalZahl.onChange = [this] { EinMalZahlAenderung(); };
  einmal.Monat.onChange = [this] { MonatAenderung(); };
  einmal.variante.onClick = [this](int index) { VarianteKlick(index); };
  einmal.Bezeichnung25.onClick = [this] { MaerzklauselKlick(); };
  einmal.variante[0].onMouseMove = [this] {
    Hinweis("z. B. Weihnachtsgeld; Steuer nach Jahrestabelle; als Jahreseinkommen wird 12x Monatslohn angenommen!!!");
  };
  einmal.variante[1].onMouseMove = [this] { Hinweis("Doppelklick für Automatik-Werte zur Ansicht"); };
}

void Op::EinMalZahlAenderung() {
  TextBox& feld = einmal.EinMalZahl;
  const std::string geschnitten = RegelC2(feld.text());
  if (geschnitten != feld.text()) {
    feld.setText(geschnitten);  // runs this handler on the cut text
    return;
  }

  engine::LohnZustand& zz = z();
  engine::LohnFall& ff = zz.fall;
  const int jc = ff.Jahrescode;
  zz.lauf.Gleitzonengrenze = engine::GleitzonengrenzeBestimmen(jc, ff.RechenMonat, ff.GleitzoneAltAktiv);
  const double p = FeldWert(feld.text());
  const int minijob = p > 0 ? ff.MinijobSchalter[1] : 0;
  const int gleitzone = p > 0 ? ff.GleitzoneAnwenden : 0;
  const double brutto = ff.BruttoMonat;
  const double gering = zz.parameter.GeringGrenze;
  const double zone = zz.lauf.Gleitzonengrenze;
  // The program cannot compute a one-off payment under the flat mini-job
  // contributions, nor (April to December 2003) in the transition zone.
  const bool april2003 = rules::RegelstandNaechster(jc, ff.RechenMonat).Gleitzone;
  const bool abgelehnt = (brutto > 0 && brutto < gering && minijob != 0) ||
                         (april2003 && jc == 103 && brutto > 0 && brutto < zone && gleitzone != 0);
  if (!abgelehnt) {
    ff.EinmalzahlungMonat = static_cast<float>(p);
    return;
  }
  const auto anzeige = Anzeige();
  std::string text = "Eine Berechnung mit Einmalzahlungen ist für geringfügige Beschäftigung";
  text += kLF;
  text += "(pauschale Abgaben des AG, Regelung bis " + rules::BetragGanzMitWaehrung(gering, anzeige) + ")";
  if (april2003) {
    text += kLF;
    text += "oder in der Gleitzone zwischen " + rules::BetragGanzMitWaehrung(gering, anzeige) + " und " +
            rules::BetragGanzMitWaehrung(zone, anzeige);
  }
  text += kLF;
  text += "leider nicht möglich!";
  text += kLF;
  text += kLF;
  text += "Ggf. müssen Sie in den Geringfügigkeitsoptionen deren Anwendung";
  if (april2003) {
    text += kLF;
    text += "und die Anwendung der Gleitzonenregelung";
  }
  text += kLF;
  text += "ausschalten!";
  u_.dialoge.message({text, "Bitte beachten!", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
  feld.setText("0");
}

void Op::MonatAenderung() {
  TextBox& feld = einmal.Monat;
  const int heute = u_.uhr.today().month;
  if (feld.text().empty()) {
    feld.setText(Zahltext(heute));  // runs this handler on the new text
    return;
  }
  const std::optional<double> zahl = FeldZahl(feld.text());
  if (!zahl || *zahl < 1 || *zahl > 12) {
    // Ask until the answer is a month; an empty answer or Cancel takes the
    // current month. (The original re-ran the handler on every answer.)
    int monat = heute;
    for (;;) {
      const auto antwort = u_.dialoge.input(
          {"Bitte geben Sie die Zahl für den Monat ein, für den die Berechnung durchgeführt werden soll!", "Eingabe",
           Zahltext(heute), false});
      if (!antwort || antwort->empty()) break;
      const std::optional<double> a = FeldZahl(*antwort);
      if (!a) continue;
      const double ganz = vb::Int(*a);
      if (ganz >= 1 && ganz <= 12) {
        monat = static_cast<int>(ganz);
        break;
      }
    }
    feld.setText(Zahltext(monat));
    return;
  }
  engine::LohnFall& ff = f();
  ff.RechenMonat = vb::CInt(*zahl);
  sv.KVP.setVisible(rules::RegelstandNaechster(ff.Jahrescode, ff.RechenMonat).KVSonderbeitrag);
  MaerzklauselAnzeigen();
}

void Op::VarianteKlick(int index) {
  f().EinmalzahlungVariante = index;
  einmal.B36.setVisible(index == 0);
  const bool genau = index == 1;
  for (Control* c : std::initializer_list<Control*>{
           &einmal.Label3, &einmal.Label4, &einmal.Label5, &einmal.Label6, &einmal.Label12, &einmal.Label15,
           &einmal.Label16, &einmal.Label17, &einmal.SteuBisher, &einmal.SVBisher, &einmal.SVbisherAV,
           &einmal.SVbisherRV, &einmal.SVtage, &einmal.svpflichtigKV, &einmal.svpflichtigAV, &einmal.svpflichtigRV,
           &einmal.EZbisher})
    c->setVisible(genau);
  MaerzklauselAnzeigen();
}

void Op::MaerzklauselAnzeigen() {
  engine::LohnFall& ff = f();
  if (ff.RechenMonat < 4 && ff.EinmalzahlungVariante == 1) {
    einmal.Bezeichnung25.setVisible(true);
    if (einmal.Bezeichnung25.checked()) {
      // A payment of January to March counts for the previous year
      // (§ 23a Abs. 4 SGB IV): the fields take that year's values.
      const std::string vorjahr = std::to_string(ff.Jahrescode + 1899);
      std::string kv = "KV% Dez " + vorjahr;
      if (ff.Jahrescode >= 107 && ff.Jahrescode <= 114) kv += " +0,9%";
      einmal.Bezeichnung11.setCaption(kv);
      einmal.Label6.setCaption("SV-Tage " + vorjahr);
      einmal.Label5.setCaption("SV-pflichtig " + vorjahr);
      einmal.Bezeichnung11.setVisible(true);
      einmal.AltKV.setVisible(true);
      return;
    }
  } else {
    einmal.Bezeichnung25.setVisible(false);
  }
  ff.Maerzklausel = 0;
  einmal.Bezeichnung11.setVisible(false);
  einmal.AltKV.setVisible(false);
  einmal.Label5.setCaption("SV-pflichtig bisher (INCL. alter EZ)");
  einmal.Label6.setCaption("SV-Tage gesamt:");
}

void Op::MaerzklauselKlick() {
  const bool an = einmal.Bezeichnung25.checked();
  f().Maerzklausel = an ? -1 : 0;
  if (an && f().Jahrescode == 102) einmal.Label19.setVisible(true);
  MaerzklauselAnzeigen();
}

void Op::VarianteDoppelklick() {
  if (!einmal.variante.isSelected(1)) return;
  VorwerteAutomatisch();
}

void Op::VorwerteAutomatisch() {
  engine::LohnZustand& zz = z();
  const engine::LohnFall& ff = zz.fall;
  const int m = ff.RechenMonat;
  const Currency steuerbrutto = zz.lauf.Steuerbrutto;
  const Currency basis = zz.lauf.SteuerbruttoBasis;
  einmal.SteuBisher.setText(vb::Format(steuerbrutto * static_cast<std::int64_t>(m - 1), "Fixed"));
  if (m < 4 && einmal.Bezeichnung25.checked()) {
    const std::string jahr = vb::Format(basis * 12, "Fixed");
    einmal.SVBisher.setText(jahr);
    einmal.SVbisherAV.setText(jahr);
    einmal.SVbisherRV.setText(jahr);
    einmal.SVtage.setText("360");
    einmal.AltKV.setText(Zahltext(ff.KVSatz));
    return;
  }
  // The automatic method assumes the same pay in every earlier month, each
  // month capped at the ceiling of the branch.
  const int region = ff.Neuland == 1 ? 1 : 0;
  const Currency kvGrenze = vb::CCur(static_cast<double>(zz.tabellen.BBGKranken(ff.Jahrescode, region)));
  const Currency rvGrenze =
      vb::CCur(static_cast<double>(zz.tabellen.BBGRente(ff.Jahrescode, region, ff.KnappschaftVersichert != 0)));
  const Currency kvBasis = std::min(basis, kvGrenze);
  const Currency rvBasis = std::min(basis, rvGrenze);
  einmal.SVBisher.setText(vb::Format(kvBasis * static_cast<std::int64_t>(m - 1), "Fixed"));
  const std::string rv = vb::Format(rvBasis * static_cast<std::int64_t>(m - 1), "Fixed");
  einmal.SVbisherAV.setText(rv);
  einmal.SVbisherRV.setText(rv);
  einmal.SVtage.setText(Zahltext(30 * m));
}

}  // namespace mv::rechner
