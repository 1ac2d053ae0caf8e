// The main road from the result button on, offscreen: the driver runs a
// freshly started engine before and after the modules, its stored rows are
// handed over, and the results window shows them in both views.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "driver/motor.h"
#include "driver/treiber.h"
#include "results/ergebnis_uebergabe.h"
#include "results/qt/ergebnis_fenster.h"
#include "results/tests/ergebnis_beispiel.h"

namespace mv::results {
namespace {

bool Zeigt(QWidget& fenster, const std::string& text) {
  for (QLabel* l : fenster.findChildren<QLabel*>()) {
    if (l->isVisible() && l->text() == QString::fromStdString(text)) return true;
  }
  return false;
}

TEST(Hauptweg, VomErgebnisknopfBisZumFenster) {
  // March 2026, class I, church member, 4.000,00 a month; a goods voucher of
  // 50,00 and childcare of 100,00 financed by converted pay.
  driver::TreiberEingaben e;
  e.fall.EingabeJahrMonat = {126, 3};
  e.regeln.RechenMonat = 3;
  e.fall.Basisentgelt = Currency::fromWhole(4000);
  e.fall.TarifEntgelt = Currency::fromWhole(4000);
  e.fall.Kirchensteuerpflicht = 1;
  e.fall.KirchensteuerSatz = 9;
  e.fall.KVZusatzbeitrag = 2.9f;
  e.fall.KVZusatzbeitragAktuell = 2.9f;
  e.bausteine.WarenGutscheinWert = Currency::fromWhole(50);
  e.bausteine.Kinderbetreuung = Currency::fromWhole(100);
  e.bausteine.BausteinSumme = Currency::fromWhole(150);
  driver::Prolog(e);
  driver::FrischerLohnMotor motor;
  const driver::Laufausgang lauf = driver::ErgebnisRechnen(e, motor, {});
  ASSERT_TRUE(lauf.fertig) << lauf.meldung;
  const driver::Ergebnisse& r = lauf.ergebnisse;

  testing::ErgebnisPruefstand stand;
  stand.fall.uebergabe = UebergabeAusLauf(r, e.fall, {"Max", "Mustermann", ""});
  stand.fall.bausteine = {};
  stand.fall.bausteine.WarenGutscheinWert = Currency::fromWhole(50);
  stand.fall.bausteine.Kinderbetreuung = Currency::fromWhole(100);
  stand.fall.bausteine.BausteinSumme = Currency::fromWhole(150);
  stand.fall.zustand.fall.EntgeltumwandlungBetrag = Currency();
  ErgebnisFenster fenster(*stand.form);
  ErgebnisForm& f = stand.laden();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

  for (int zeile : {0, 6, 7, 8, 9, 12, 13, 14, 15, 16, 19}) {
    SCOPED_TRACE(zeile);
    const auto i = static_cast<std::size_t>(zeile);
    EXPECT_TRUE(Zeigt(fenster, r.ErgebnisVorher[i].Text));
    EXPECT_EQ(f.Label2[i].caption(), r.ErgebnisVorher[i].Text);
    EXPECT_EQ(f.Label5[i].caption(), r.ErgebnisNachher[i].Text);
  }
  // Converting pay into tax-free modules lowers tax and contributions.
  EXPECT_LT(r.ErgebnisNachher[9].Betrag, r.ErgebnisVorher[9].Betrag);
  const Currency nettoPlus = r.ErgebnisNachher[27].Betrag - r.ErgebnisVorher[27].Betrag;
  EXPECT_EQ(stand.werte.NettoPlusMonat, nettoPlus);
  EXPECT_GT(nettoPlus, Currency());
  EXPECT_EQ(f.Label5[28].foreColour(), kGruen);
  ASSERT_TRUE(f.Diagramm());
  EXPECT_DOUBLE_EQ(f.Diagramm()->serien[1].werte[1], r.ErgebnisNachher[19].Betrag.toDouble());

  f.Command1[3].click();
  const rules::Waehrungsanzeige anzeige{126, 0};
  EXPECT_EQ(f.Label5[19].caption(), rules::BetragMitWaehrung(r.AGSichtNachher[19].Betrag, anzeige));
  EXPECT_TRUE(Zeigt(fenster, "Personalkosten:"));
  EXPECT_EQ(stand.werte.PersonalkostenAenderung,
            rules::GeldtextWert(rules::BetragMitWaehrung(r.AGSichtNachher[19].Betrag, anzeige)).value() -
                rules::GeldtextWert(rules::BetragMitWaehrung(r.AGSichtVorher[19].Betrag, anzeige)).value());
}

}  // namespace
}  // namespace mv::results
