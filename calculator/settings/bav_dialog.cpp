/*
 * Builds the company-pension sub-dialog for one route and, on "&Übernehmen", turns the entered
 * monthly amount into the fields of Op's company-pension tab. The constructor sets all texts,
 * hooks both buttons and ties every control to aenderungen_. It then adapts captions, title and
 * height to the year code and the route, and stores the route in tag_. Uebernehmen reads tag_ and
 * the limits from Op::Grenzen. It writes the deduction, tax-free and social-insurance-free fields
 * and the case's route variables, may warn, selects the route in Combo1 and closes. Schliessen
 * only sets geschlossen_ and notifies, and the observer reacts.
 */
#include "calculator/settings/bav_dialog.h"

#include <cmath>
#include <string>

#include "calculator/settings/op.h"
#include "calculator/settings/op_feldregeln.h"
#include "platform/currency.h"
#include "rules/geldtext.h"

namespace mv::rechner {

namespace {

// Foreground colour of the 4 % lines Bezeichnung1[3] to [5].
constexpr Colour kDunkelrot = Colour::fromOle(0x000080);

// Top and height of line (5), which marks the bottom of the enlarged window.
constexpr int kZeile5Oben = 3900;
constexpr int kZeile5Hoehe = 255;

}  // namespace

BAVDialog::BAVDialog(Op& op, int route) : op_(op) {
  Bezeichnung1[0].setCaption(
      "Mit dem Gesetz zur Verbesserung der betrieblichen Altersversorgung (BetrAVG) ist seit 1.1.1999 eine steuer- "
      "und sozialabgabenfreie arbeitnehmerfinanzierte betriebliche Altersversorgung ermöglicht worden.");
  Bezeichnung1[1].setCaption(
      "Das Programm setzt diesen Beitrag als steuerfreien Bestandteil des Bruttolohnes an und zieht ihn als "
      "Nettoabzug 2 ab. Bitte beachten Sie dies und wandeln Sie die Werte und Texte ggf. entsprechend ab.");
  Bezeichnung1[2].setCaption("Monatliche Zahlung in DM:");
  Bezeichnung1[3].setCaption(
      "Ab 2002 Begrenzung der SV-Freiheit auf 4% der West- Beitragsbemessungsgrenze der Rentenversicherung, dies "
      "entspricht ");
  Bezeichnung1[4].setCaption("Im Jahr");
  // All three start hidden; vierProzentZeilen later shows [3] and [4].
  for (int i : {3, 4, 5}) {
    Bezeichnung1[static_cast<std::size_t>(i)].setForeColour(kDunkelrot);
    Bezeichnung1[static_cast<std::size_t>(i)].setVisible(false);
  }
  Label2.setCaption("Zum Rücksetzen das Feld leer lassen und dann übernehmen!");
  Label1.setCaption("Bitte beachten Sie selbst diese Grenzen bei einer ergänzenden Direktversicherung!");
  Befehl1[0].setCaption("&Abbrechen");
  Befehl1[1].setCaption("&Übernehmen");
  Befehl1[0].onClick = [this] { Schliessen(); };
  Befehl1[1].onClick = [this] { Uebernehmen(); };
  // Ties each control to aenderungen_, so one notifier covers the whole dialog.
  for (Control* c : std::initializer_list<Control*>{&Bezeichnung1[0], &Bezeichnung1[1], &Bezeichnung1[2],
                                                    &Bezeichnung1[3], &Bezeichnung1[4], &Bezeichnung1[5], &BAVwert,
                                                    &Label1, &Label2, &Befehl1[0], &Befehl1[1]})
    c->alsoNotify(&aenderungen_);

  // `BAV.Form_Load`
  const engine::LohnFall& f = op_.f();
  const int jc = f.Jahrescode;
  const auto anzeige = rules::Waehrungsanzeige{jc, f.EURStattZeichen};
  Bezeichnung1[2].setCaption("Monatliche Zahlung in " + Waehrungswort(jc, f.EURStattZeichen));
  // Year codes count from 1900, as the caption built below shows, so above 104 means 2005 on: the
  // note on the later law is appended and Label1 shows.
  if (jc > 104) {
    Bezeichnung1[0].setCaption(Bezeichnung1[0].caption() + " (ab 2005 angepaßt durch Alterseinkünftegesetz)");
    Label1.setVisible(true);
  } else {
    Label1.setVisible(false);
  }

  // The route button's preparation (`Op.Befehl3_Click`).
  const BAVGrenzwerte g = op_.Grenzen();
  // Shows the 4 % lines with the monthly amount g.V and enlarges the window to 3900 + 255 + 290 =
  // 4445 twips, so they fit below the design height of 3495.
  const auto vierProzentZeilen = [&] {
    Bezeichnung1[3].setVisible(true);
    Bezeichnung1[4].setVisible(true);
    Bezeichnung1[4].setCaption("Im Jahr  " + std::to_string(jc + 1900) + ":  " +
                               rules::BetragGanzMitWaehrung(g.V, anzeige) + "  pro Monat");
    vergroessert_ = true;
    hoeheTwips_ = kZeile5Oben + kZeile5Hoehe + 290;
  };
  const std::string kasseText =
      "Das Programm setzt diesen Beitrag bis 4% der BBG als steuerfreien Bestandteil des Bruttolohnes an und zieht "
      "ihn als Nettoabzug 2 ab. Bitte beachten und Werte und Texte ggf. abwandeln.";
  switch (route) {
    case 0:
      // Route 0 shows the 4 % lines from code 102 (2002) on, with its texts unchanged.
      if (jc >= 102) vierProzentZeilen();
      break;
    case 1:
      titel_ = "Zahlung auf ein Lebensarbeitszeit-Konto";
      Bezeichnung1[0].setCaption(
          "Mit dem Altersteilzeitgesetz (AtG) und dem Gesetz zur sozialrechtlichen Absicherung flexibler "
          "Arbeitszeitregelungen kann seit dem 1.4.1998 auf ein Lebensarbeitszeit-Konto eingezahlt werden:");
      break;
    case 2:
      if (jc >= 102) {
        titel_ = "Pensionskasse";
        // From code 105, the text adds the yearly extra tax-free amount that ZusatzSteuerfreiJahr
        // derives from g.W.
        if (jc >= 105) {
          Bezeichnung1[1].setCaption(
              "Das Programm setzt diesen Beitrag bis 4% der BBG (+" +
              rules::BetragGanzMitWaehrung(ZusatzSteuerfreiJahr(jc, g.W), anzeige) +
              ") als steuerfreien Bestandteil des Bruttolohnes an und zieht ihn als Nettoabzug 2 ab. Bitte beachten "
              "und Werte und Texte ggf. abwandeln.");
        } else {
          Bezeichnung1[1].setCaption(kasseText);
        }
        vierProzentZeilen();
      }
      break;
    case 3:
      if (jc >= 102) {
        titel_ = "Pensionsfonds";
        Bezeichnung1[1].setCaption(kasseText);
        vierProzentZeilen();
      }
      break;
    // A route outside 0 to 3 keeps the default texts, yet tag_ still stores it, so Uebernehmen
    // then writes no route fields for a positive amount.
    default: break;
  }
  tag_ = route;
}

int BAVDialog::TasteFiltern(int zeichen) { return TasteK1(zeichen); }

void BAVDialog::Schliessen() {
  // Only marks the dialog closed and notifies; the observer reacts to geschlossen().
  geschlossen_ = true;
  aenderungen_.notify();
}

void BAVDialog::Uebernehmen() {
  // An empty field becomes "0", which the v <= 0 branch treats as a reset of the route.
  if (BAVwert.text().empty()) BAVwert.setText("0");
  const std::optional<double> eingabe = FeldZahl(BAVwert.text());
  // On text that is not a number, the dialog stays open and the field keeps what the user typed.
  if (!eingabe) {
    op_.dialoge().message({"Bitte geben Sie die monatliche Zahlung als Betrag ein! \"" + BAVwert.text() +
                               "\" kann nicht übernommen werden.",
                           "Eingabe korrigieren!", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
    return;
  }
  const double v = *eingabe;
  const double betrag = std::fabs(v);
  auto& tab = op_.bav;
  engine::LohnFall& f = op_.f();
  const int jc = f.Jahrescode;
  const BAVGrenzwerte g = op_.Grenzen();

  // Zero and negative amounts both reset: the deduction, tax-free and social-insurance-free fields
  // go back to their defaults, Combo1 to its first entry and BAVWeg to 0.
  if (v <= 0) {
    tab.SonstAbzug[1].setText("0");
    tab.BenennungAbzug[1].setText(std::string(kAbzugName2Standard));
    tab.SteuFreiBen.setText(std::string(kSteuerfreiNameStandard));
    tab.SteuerFrei2.setText("0");
    tab.SVFrei2.setText("0");
    tab.Combo1.setListIndex(0);
    op_.f().BAVWeg = 0;
  } else {
    switch (tag_) {
      case 0:
        tab.SonstAbzug[1].setText(Zahltext(-betrag));
        tab.BenennungAbzug[1].setText("Beitrag U-Kasse:");
        tab.SteuerFrei2.setText(Zahltext(betrag));
        tab.SVFrei2.setText(Zahltext(betrag));
        op_.f().BAVWeg = 1;
        op_.f().PensionskasseUeberhang = 0;
        // Social-insurance free up to 4 % of the ceiling (§ 14 Abs. 1 SGB IV).
        tab.SVFrei2.setText(Zahltext(g.G >= betrag ? v : g.G));
        break;
      case 1:
        tab.SonstAbzug[1].setText(Zahltext(-betrag));
        tab.BenennungAbzug[1].setText("Auf Lebensarbeitszeit-Konto:");
        tab.SteuerFrei2.setText(Zahltext(betrag));
        tab.SVFrei2.setText(Zahltext(betrag));
        op_.f().BAVWeg = 2;
        op_.f().PensionskasseUeberhang = 0;
        break;
      case 2: {
        tab.SonstAbzug[1].setText(Zahltext(-betrag));
        tab.BenennungAbzug[1].setText("Beitrag Pensionskasse:");
        // Before code 105 there is no extra amount and the tax-free-only switch is cleared, so the
        // cap below uses g.G alone.
        double zusatz = 0;
        if (jc > 104)
          zusatz = g.Z;
        else
          op_.f().NurSteuerfreiKasse = 0;
        // k is the tax-free part, capped at zusatz when NurSteuerfreiKasse is set and at g.G +
        // zusatz otherwise. With g.G 200 and g.Z 150 at code 106, v 400 gives k 350, SteuerFrei2
        // 350, no excess and SVFrei2 200. At code 103, v 250 gives k 200, SteuerFrei2 250 and an
        // excess of 50.
        double k = 0;
        if (op_.f().NurSteuerfreiKasse != 0)
          k = betrag > zusatz ? zusatz : v;
        else
          k = betrag > g.G + zusatz ? g.G + zusatz : v;
        tab.SteuerFrei2.setText(Zahltext(jc > 104 ? std::fabs(k) : betrag));
        op_.f().BAVWeg = 3;
        // Before 2005 the excess is flat-taxed under § 40b EStG.
        op_.f().PensionskasseUeberhang = jc < 105 ? static_cast<float>(v - k) : 0.0f;
        const double svFrei = g.G >= betrag ? v : g.G;
        // With NurSteuerfreiKasse set, nothing is social-insurance free.
        tab.SVFrei2.setText(op_.f().NurSteuerfreiKasse != 0 ? std::string("0") : Zahltext(svFrei));
        break;
      }
      case 3:
        tab.SonstAbzug[1].setText(Zahltext(-betrag));
        tab.BenennungAbzug[1].setText("Beitrag Pensionsfonds:");
        // Only the tax-free field is capped at g.G; SVFrei2 keeps what it held.
        tab.SteuerFrei2.setText(Zahltext(g.G >= betrag ? v : g.G));
        op_.f().BAVWeg = 4;
        op_.f().PensionskasseUeberhang = 0;
        break;
      default: break;
    }
  }

  // These checks run for route 0 even after a reset, and they read the gross from the engine
  // state, not from the fields just written.
  if (tag_ == 0) {
    const engine::LohnZustand& z = op_.z();
    const double brutto = z.fall.BruttoMonat;
    const double grenze = z.parameter.VersPflichtGrenze;
    // Shown even with warnings off: the employee may become compulsorily
    // insured (§ 6 Abs. 1 Nr. 1 SGB V).
    if (vb::Int(brutto) > grenze && vb::Int(brutto - v) < grenze) {
      op_.dialoge().message({"Bitte beachten Sie einen möglichen Übergang in die Krankenversicherungspflicht bei "
                             "Unterschreitung der Pflichtversicherungsgrenze der gesetzlichen Krankenversicherung!",
                             "Bitte beachten!", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
    }
    // Before code 105 and with warnings on, an amount over a tenth of the gross warns, e.g. gross
    // 3000 and v 350.
    if (jc < 105 && z.fall.OhneWarnungen == 0 && vb::Int(v) > vb::Int(0.1 * brutto)) {
      op_.dialoge().message({std::string("Anlage in BAV mehr als 10% des Bruttoeinkommens!") + kCR +
                                 "(Nur ein Hinweis, weil ggf. Gestaltungsmißbrauch ausgeschlossen werden muß!)",
                             "Bitte beachten!", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
    }
  }

  // Selects the route entry from BAVWeg, also after a reset, then closes.
  Op::IndexWaehlen(tab.Combo1, op_.f().BAVWeg);
  Schliessen();
}

}  // namespace mv::rechner
