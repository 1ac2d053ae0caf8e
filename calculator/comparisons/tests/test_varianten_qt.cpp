// From the engine form through each comparison into its result window, as
// the calculator window's commands run them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "calculator/comparisons/qt/varianten_fenster.h"
#include "calculator/comparisons/tests/rechner_fall.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"

namespace mv::rechner::test {
namespace {

struct Aufruf {
  Rechnerfall t;
  Vergleichsspalten spalten;
  VariantenRahmen rahmen{t.form, t.dialoge, spalten};
  // What the window showed, taken while it was open.
  bool gezeigt = false;
  std::function<void(StaffelDialog&)> staffel;  // acts in the open window first
  QString titel;
  std::vector<QString> koepfe;
  std::vector<std::vector<QString>> zellen;
  QString zelle(int r, int c) const { return zellen.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c)); }
  Aufruf() {
    rahmen.gezeigt = [this](QDialog& d) {
      d.show();
      gezeigt = true;
      titel = d.windowTitle();
      QTableWidget* tabelle = nullptr;
      if (auto* v = dynamic_cast<VariantenDialog*>(&d)) tabelle = v->tabelle();
      if (auto* s = dynamic_cast<StatistikDialog*>(&d)) tabelle = s->tabelle();
      if (auto* v = dynamic_cast<AltersvorsorgeDialog*>(&d)) tabelle = v->tabelle();
      if (auto* b = dynamic_cast<BeitragsuebersichtDialog*>(&d)) tabelle = b->arbeitnehmer();
      if (auto* st = dynamic_cast<StaffelDialog*>(&d)) {
        if (staffel) staffel(*st);
        tabelle = st->tabelle();
      }
      if (tabelle != nullptr) {
        for (int c = 0; c < tabelle->columnCount(); ++c) koepfe.push_back(tabelle->horizontalHeaderItem(c)->text());
        for (int r = 0; r < tabelle->rowCount(); ++r) {
          zellen.emplace_back();
          for (int c = 0; c < tabelle->columnCount(); ++c)
            zellen.back().push_back(tabelle->item(r, c) != nullptr ? tabelle->item(r, c)->text() : QString());
        }
      }
      d.accept();
    };
  }
};

TEST(VariantenFenster, EachCommandShowsItsWindowWithTheModelsTexts) {
  {
    Aufruf a;
    const QString netto = QString::fromStdString(a.t.r().ErgebnisNetto.Text);
    a.t.dialoge.inputs = {"200"};
    ASSERT_TRUE(LohnerhoehungenAusfuehren(a.rahmen));
    EXPECT_EQ(a.titel, "Lohnerhöhungen");
    // The raises in ascending order, each column with its own gross.
    EXPECT_EQ(a.koepfe, (std::vector<QString>{"Ausgangsfall", "+ 1 Stufe", "+ 2 Stufen", "+ 3 Stufen"}));
    EXPECT_EQ(a.zelle(9, 0), netto);
    EXPECT_EQ(a.zelle(8, 2), "+400,00  €");
    EXPECT_EQ(a.zelle(8, 3), "+600,00  €");
    EXPECT_EQ(a.zelle(11, 2), "3.400,00  €");
    EXPECT_EQ(a.zelle(11, 3), "3.600,00  €");
  }
  {
    Aufruf a;
    a.t.dialoge.inputs = {"200"};
    ASSERT_TRUE(LAZVergleichAusfuehren(a.rahmen));
    ASSERT_EQ(a.koepfe.size(), 4u);
    EXPECT_EQ(a.koepfe[2], "LAZ-Konto");
    EXPECT_EQ(a.zelle(8, 2), "-200,00  €");
  }
  {
    Aufruf a;
    a.t.dialoge.inputs = {"1000"};
    a.t.dialoge.answers = {MessageAnswer::No};
    ASSERT_TRUE(HistorieAusfuehren(a.rahmen));
    EXPECT_EQ(a.titel, "Statistik 1992-2007");
    ASSERT_EQ(a.koepfe.size(), 16u);
    EXPECT_EQ(a.zelle(0, 0), "1.000,00  €");
    EXPECT_EQ(a.zelle(12, 0), "12,74");
  }
  {
    Aufruf a;
    ASSERT_TRUE(AbgabenUebersichtAusfuehren(a.rahmen, engine::kRechteMaustaste));
    ASSERT_EQ(a.koepfe.size(), 3u);
    EXPECT_EQ(a.zelle(0, 2), QString::fromStdString(a.t.r().ErgebnisLohnsteuer.Text));
    EXPECT_FALSE(AbgabenUebersichtAusfuehren(a.rahmen, engine::kLinkeMaustaste));
  }
  {
    Aufruf a;
    a.t.dialoge.inputs = {"200"};
    ASSERT_TRUE(AltersvorsorgeAusfuehren(a.rahmen));
    EXPECT_EQ(a.titel, "Vergleich Altersvorsorge");
    ASSERT_EQ(a.koepfe.size(), 7u);
    EXPECT_EQ(a.koepfe[3], "U-Kasse");
    EXPECT_EQ(a.zelle(9, 3), QString::fromStdString(a.spalten.NettoE[2]));
    EXPECT_EQ(a.zelle(13, 0), "-200,00  €");
  }
  {  // the net comparison grosses the waiver up and shows the routes for it
    Aufruf a;
    std::string eingabe;
    a.rahmen.vergleichsEingabe = &eingabe;
    a.t.dialoge.inputs = {"100"};
    ASSERT_TRUE(NettoAltersvorsorgeAusfuehren(a.rahmen));
    EXPECT_EQ(a.titel, "Vergleich Altersvorsorge (netto)");
    ASSERT_EQ(a.koepfe.size(), 7u);
    EXPECT_EQ(a.zelle(8, 3), QString::fromStdString(a.spalten.Anlage[2]));
    EXPECT_FALSE(eingabe.empty());
    // The total working-time-account comparison: a negative answer compares
    // the amount kept from the last comparison.
    const double beitrag = *vb::ParseGerman(eingabe);
    a.t.dialoge.inputs = {"-1"};
    a.zellen.clear();
    a.koepfe.clear();
    ASSERT_TRUE(LAZGesamtAusfuehren(a.rahmen));
    EXPECT_EQ(a.titel, "Variantenvergleich");
    EXPECT_EQ(a.koepfe.at(2), "LAZ-Konto");
    EXPECT_EQ(a.zelle(8, 2), QString::fromStdString(rules::BetragMitWaehrung(-beitrag, {126, 0})));
    EXPECT_NE(eingabe, vb::Format(beitrag, "Fixed"));  // now the total that payment makes
  }
  {  // the projection tells its result in boxes and keeps it in the case
    Aufruf a;
    a.t.dialoge.inputs = {"100"};
    a.t.dialoge.answers = {MessageAnswer::Ok, MessageAnswer::No};
    EXPECT_TRUE(HochrechnungAusfuehren(a.rahmen, kHochrechnungUKasse));
    EXPECT_FALSE(a.gezeigt);
    EXPECT_EQ(a.t.f().BAVWeg, 1);
  }
  {  // the conversion of capital-forming payments asks for them in the settings and tells its steps in boxes
    Aufruf a;
    std::vector<int> reiter;
    a.rahmen.einstellungen = [&](int tab, const std::string&) {
      reiter.push_back(tab);
      a.t.f().VWLGesamt = 40;
    };
    a.t.dialoge.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(UmwidmungAusfuehren(a.rahmen, 1));
    EXPECT_FALSE(a.gezeigt);
    EXPECT_EQ(reiter, std::vector<int>{3});
    EXPECT_EQ(a.t.f().BAVWeg, 3);
    EXPECT_EQ(a.t.f().VWLGesamt, 0);
  }
  {  // the staggered calculation opens on its defaults; another route and amount calculate again
    Aufruf a;
    const QString netto = QString::fromStdString(a.t.r().ErgebnisNetto.Text);
    a.staffel = [&](StaffelDialog& d) {
      EXPECT_EQ(d.tabelle()->item(0, 1)->text(), "50,00  €");
      d.betrag(2)->setText("300");
      d.route()->setCurrentIndex(1);
      d.berechnen()->click();
    };
    ASSERT_TRUE(StaffelAusfuehren(a.rahmen));
    EXPECT_EQ(a.titel, "Staffelberechnung Altersvorsorge");
    ASSERT_EQ(a.koepfe.size(), 4u);
    EXPECT_EQ(a.zelle(0, 3), "300,00  €");
    EXPECT_EQ(a.zelle(9, 0), netto);
    EXPECT_EQ(QString::fromStdString(a.t.r().ErgebnisNetto.Text), netto);  // the case as it was
    // A case the checks refuse opens no window.
    Aufruf b;
    b.t.f().EinmalzahlungMonat = 100;
    EXPECT_FALSE(StaffelAusfuehren(b.rahmen));
    EXPECT_FALSE(b.gezeigt);
  }
  {  // a refused run shows no window
    Aufruf a;
    a.t.f().EinmalzahlungMonat = 100;
    EXPECT_FALSE(LohnerhoehungenAusfuehren(a.rahmen));
    EXPECT_FALSE(a.gezeigt);
  }
}

}  // namespace
}  // namespace mv::rechner::test
