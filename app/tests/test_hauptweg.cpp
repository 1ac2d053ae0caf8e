// The main road through the running program, offscreen: the main window
// filled through its widgets, the hand-over into `cafe`, a module entered,
// the result button, and the results window with the rows the driver
// computes for the same case on a freshly started engine.
// With MEROVANT_SCREENSHOTS=<folder> every step is also written as a picture.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <set>

#include "app/programm.h"
#include "app/treiber_bindung.h"
#include "driver/laufschritte.h"
#include "fall_eingaben.h"
#include "fall/berechnungsfall.h"
#include "driver/motor.h"
#include "mainwindow/qt/verdienst_fenster.h"
#include "modules/cafe.h"
#include "modules/qt/cafe_fenster.h"
#include "platform/fake_ports.h"
#include "platform/profile_file.h"
#include "platform/tests/temp_folder.h"
#include "printouts/arbeitgeber_nachweis.h"
#include "printouts/arbeitnehmer_nachweis.h"
#include "printouts/nachweis_sammeln.h"
#include "printouts/tests/aufzeichnung.h"
#include "printouts/tests/pdf_text.h"
#include "results/qt/ergebnis_fenster.h"
#include "rules/geldtext.h"
#include "settings/qt/vvl_einst_fenster.h"
#include "effects/qt/ausgleich_fenster.h"

namespace mv::app {
namespace {

void Bild(QWidget& fenster, const char* name) {
  const QByteArray ordner = qgetenv("MEROVANT_SCREENSHOTS");
  if (ordner.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(ordner));
  QApplication::processEvents();
  EXPECT_TRUE(fenster.grab().save(QString::fromLocal8Bit(ordner) + "/" + name));
}

bool Zeigt(QWidget& fenster, const std::string& text) {
  for (QLabel* l : fenster.findChildren<QLabel*>()) {
    if (l->isVisible() && l->text() == QString::fromStdString(text)) return true;
  }
  return false;
}

template <typename W>
W* Widget(QWidget* w) {
  auto* widget = qobject_cast<W*>(w);
  EXPECT_NE(widget, nullptr);
  return widget;
}

// A choice from a list as the user makes it (the view listens to `activated`).
void Waehlen(QComboBox* liste, const QString& text) {
  const int index = liste->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  liste->setCurrentIndex(index);
  emit liste->activated(index);
}

void Tippen(QLineEdit* box, const QString& text) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, text);
  // Leaving the box runs its lost-focus rules.
  QTest::keyClick(box, Qt::Key_Tab);
}

QAbstractButton* Knopf(QWidget& fenster, const QString& beschriftung) {
  for (QAbstractButton* k : fenster.findChildren<QAbstractButton*>()) {
    if (k->text() == beschriftung) return k;
  }
  ADD_FAILURE() << "no button " << beschriftung.toStdString();
  return nullptr;
}

// The tabs that hold a widget brought to the front, so that it can take the focus.
void Vorholen(QWidget* w) {
  for (QWidget* kind = w; kind != nullptr && kind->parentWidget() != nullptr; kind = kind->parentWidget()) {
    auto* stapel = qobject_cast<QStackedWidget*>(kind->parentWidget());
    if (stapel == nullptr) continue;
    if (auto* reiter = qobject_cast<QTabWidget*>(stapel->parentWidget())) reiter->setCurrentWidget(kind);
  }
}

// Typed into a box or a box with a list, as the user types, and left with Tab.
void Eintippen(QWidget* w, const QString& text) {
  ASSERT_NE(w, nullptr);
  Vorholen(w);
  auto* box = qobject_cast<QLineEdit*>(w);
  if (box == nullptr) {
    if (auto* liste = qobject_cast<QComboBox*>(w)) box = liste->lineEdit();
  }
  ASSERT_NE(box, nullptr) << w->metaObject()->className();
  ASSERT_TRUE(box->isEnabled()) << w->objectName().toStdString();
  Tippen(box, text);
}

void Anklicken(QWidget* w) {
  ASSERT_NE(w, nullptr);
  Vorholen(w);
  auto* knopf = qobject_cast<QAbstractButton*>(w);
  ASSERT_NE(knopf, nullptr);
  QTest::mouseClick(knopf, Qt::LeftButton);
}

// Every widget of a window as the user sees it: its kind, texts, choice,
// tick and whether it can be used.
std::vector<std::string> Zustandsbild(QWidget& fenster) {
  std::vector<std::string> bild;
  for (QWidget* w : fenster.findChildren<QWidget*>()) {
    std::string z = std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + ":";
    if (auto* l = qobject_cast<QLabel*>(w)) z += " text=" + l->text().toStdString();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      z += " text=" + e->text().toStdString() + " platzhalter=" + e->placeholderText().toStdString();
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
      z += " wahl=" + std::to_string(c->currentIndex()) + " text=" + c->currentText().toStdString();
    }
    if (auto* k = qobject_cast<QAbstractButton*>(w)) {
      z += " text=" + k->text().toStdString() + " haken=" + std::to_string(k->isChecked());
    }
    z += std::string(" an=") + (w->isEnabled() ? "1" : "0") + " sichtbar=" + (w->isVisibleTo(&fenster) ? "1" : "0");
    bild.push_back(std::move(z));
  }
  return bild;
}

// Every row of the results as the driver stored them and the window shows them.
std::vector<std::string> Ergebniszeilen(Programm& p) {
  std::vector<std::string> zeilen;
  const driver::Ergebnisse& r = p.ergebnisse();
  for (std::size_t i = 0; i < r.ErgebnisVorher.size(); ++i) {
    zeilen.push_back(std::to_string(i) + ": " + r.ErgebnisVorher[i].Text + " | " + r.ErgebnisNachher[i].Text);
  }
  for (std::size_t i = 0; i < r.AGSichtVorher.size(); ++i) {
    zeilen.push_back("AG " + std::to_string(i) + ": " + std::to_string(r.AGSichtVorher[i].Betrag.raw()) + " | " +
                     std::to_string(r.AGSichtNachher[i].Betrag.raw()));
  }
  const auto* f = p.ergebnis();
  if (f != nullptr) {
    for (std::size_t i = 0; i < f->Label1.size(); ++i) {
      zeilen.push_back("Fenster " + f->Label1[i].caption() + " " + f->Label2[i].caption() + " | " +
                       f->Label5[i].caption());
    }
  }
  return zeilen;
}

void GleicheZeilen(const std::vector<std::string>& vorher, const std::vector<std::string>& nachher) {
  ASSERT_EQ(vorher.size(), nachher.size());
  for (std::size_t i = 0; i < vorher.size(); ++i) EXPECT_EQ(vorher[i], nachher[i]) << "Zeile " << i;
}

// Every line of a printed text, without the blank ones.
std::vector<std::string> Druckzeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::size_t ab = 0;
  while (ab < text.size()) {
    const std::size_t ende = std::min(text.find('\n', ab), text.size());
    // The words of the line; the layout's spacing is the text tool's guess.
    std::string zeile;
    for (const char c : text.substr(ab, ende - ab)) {
      const bool leer = c == ' ' || c == '\f' || c == '\r';
      if (!leer) zeile += c;
      if (leer && !zeile.empty() && zeile.back() != ' ') zeile += ' ';
    }
    while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
    if (!zeile.empty()) zeilen.push_back(std::move(zeile));
    ab = ende + 1;
  }
  return zeilen;
}

class Hauptweg : public ::testing::Test {
 protected:
  void SetUp() override {
    fakes.clock.current = {{2026, 3, 10}, 9, 30, 0};
    p = std::make_unique<Programm>(fakes.ports(),
                                   fall::EinstellungsOrte{wurzel / "benutzer" / "Brevanto", wurzel / "programm"});
    p->verdienst().Entladeliste.Programmende = [this] { beendet = true; };
    ASSERT_TRUE(p->starten());
    p->verdienstFenster().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p->verdienstFenster()));
    fakes.dialogs.messages.clear();
  }
  void TearDown() override {
    p.reset();
    QApplication::processEvents();
  }

  QWidget* vw(const Control& c) { return p->verdienstFenster().widgetFuer(c); }
  QWidget* cw(const Control& c) { return p->cafeFenster().widgetFuer(c); }

  // A 2026 case through the main window's widgets: class 1, Hessen, church
  // member, by default 4.000,00 in March; the name for the header.
  void VerdienstFuellen(const QString& monat = "März", const QString& brutto = "4000",
                        const QString& zusatzbeitrag = {}, const QString& land = "Hessen") {
    auto& v = p->verdienst();
    Waehlen(Widget<QComboBox>(vw(v.JahrCombo)), "2026");
    Waehlen(Widget<QComboBox>(vw(v.MonatCombo)), monat);
    if (!zusatzbeitrag.isEmpty()) {
      auto* zusatz = Widget<QComboBox>(vw(v.KVPlusCmb));
      Tippen(zusatz->lineEdit(), zusatzbeitrag);
    }
    Waehlen(Widget<QComboBox>(vw(v.Combo1)), "1");
    QTest::mouseClick(Widget<QAbstractButton>(vw(v.Landgruppe[0])), Qt::LeftButton);
    Waehlen(Widget<QComboBox>(vw(v.Kombi1)), land);
    auto* kirche = Widget<QCheckBox>(vw(v.Check1));
    if (!kirche->isChecked()) QTest::mouseClick(kirche, Qt::LeftButton);
    Tippen(Widget<QLineEdit>(vw(v.KundenVorname)), "Erika");
    Tippen(Widget<QLineEdit>(vw(v.KundenName)), "Mustermann");
    Tippen(Widget<QLineEdit>(vw(v.Geburtsdatum)), "15.05.1980");
    Tippen(Widget<QLineEdit>(vw(v.BruVer)), brutto);
  }

  // Main window, hand-over, result button: true when the results window shows.
  bool BisZumErgebnis() {
    VerdienstFuellen();
    Uebergeben();
    QTest::mouseClick(Widget<QAbstractButton>(cw(p->cafe().Command1[2])), Qt::LeftButton);
    return p->ergebnisFenster() != nullptr && QTest::qWaitForWindowExposed(p->ergebnisFenster());
  }

  void Uebergeben() {
    auto* knopf = Widget<QAbstractButton>(vw(p->verdienst().Command1[1]));
    ASSERT_EQ(knopf->text().toStdString(), "Eingabe der &Aufwendungen -->");
    QTest::mouseClick(knopf, Qt::LeftButton);
  }

  // The result button of `cafe`: true when the results window shows.
  bool Ergebnis() {
    QTest::mouseClick(Widget<QAbstractButton>(cw(p->cafe().Command1[2])), Qt::LeftButton);
    return p->ergebnisFenster() != nullptr && QTest::qWaitForWindowExposed(p->ergebnisFenster());
  }

  // "<-- &Eingaben" in the results window and "<-- &Verdienst" in `cafe`.
  void ZurueckZumHauptfenster() {
    QTest::mouseClick(Knopf(*p->ergebnisFenster(), QStringLiteral("<-- &Eingaben")), Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseClick(Widget<QAbstractButton>(cw(p->cafe().Command1[0])), Qt::LeftButton);
    QApplication::processEvents();
  }

  // The statement of the view shown, printed into a PDF file, as text.
  std::string Drucken(const std::string& name) {
    const auto pdf = wurzel / name;
    fakes.files.answers.push_back(pdf.string());
    QTest::mouseClick(Knopf(*p->ergebnisFenster(), QStringLiteral("&Drucken")), Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::exists(pdf)) << name;
    const std::string text = printouts::testing::PdfText(pdf.string());
    return text;
  }

  // Loading through the main window's menu, the file named.
  void Laden(const std::filesystem::path& datei) {
    fakes.files.answers.push_back(datei.string());
    p->verdienstFenster().aktionFuer(p->verdienst().mnuLaden)->trigger();
    QApplication::processEvents();
  }

  mv::testing::TempFolder wurzel;
  FakePorts fakes;
  std::unique_ptr<Programm> p;
  bool beendet = false;
};

TEST_F(Hauptweg, VomHauptfensterUeberCafeZumErgebnis) {
  VerdienstFuellen();
  const auto& z = p->zustand();
  EXPECT_EQ(z.fall.Basisentgelt, Currency::fromWhole(4000));
  EXPECT_EQ(z.fall.Kirchensteuerpflicht, 1);
  EXPECT_EQ(z.fall.KirchensteuerSatz, 9.0f) << "Hessen: 9 %";
  EXPECT_EQ(z.regeln.Jahrescode, 126);
  Bild(p->verdienstFenster(), "1-verdienst.png");

  Uebergeben();
  ASSERT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  auto& cafe = p->cafeFenster();
  ASSERT_TRUE(cafe.isVisible());
  EXPECT_FALSE(p->verdienstFenster().isVisible());
  EXPECT_EQ(Widget<QLabel>(cw(p->cafe().Label12))->text().toStdString(), "Beraten wird:  Herr Erika Mustermann");
  EXPECT_EQ(z.fall.FallSteuerklasse, 1);
  EXPECT_EQ(z.fall.FallBasisEntgelt, Currency::fromWhole(4000));

  // A goods voucher of 50,00 on the modules tab.
  cafe.reiter()->setCurrentIndex(1);
  auto* waren = Widget<QComboBox>(cw(p->cafe().WarenCmb));
  waren->lineEdit()->setFocus();
  QTest::keyClick(waren->lineEdit(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(waren->lineEdit(), QStringLiteral("50"));
  EXPECT_EQ(p->bausteine().Warengutschein, Currency::fromWhole(50));
  Bild(cafe, "2-cafe.png");

  // What the driver computes for the same inputs on a freshly started engine.
  driver::TreiberEingaben erwartetEin = TreiberEingabenAus(p->zustand(), p->bausteine(), p->nebenwerte(), p->verdienst(),
                                                            p->cafe());
  driver::Prolog(erwartetEin);
  driver::FrischerLohnMotor frisch;
  driver::Laufschritte schritte;
  const driver::Laufausgang erwartet = driver::ErgebnisRechnen(erwartetEin, frisch, {}, &schritte);
  ASSERT_TRUE(erwartet.fertig) << erwartet.meldung;

  auto* ergebnisKnopf = Widget<QAbstractButton>(cw(p->cafe().Command1[2]));
  ASSERT_TRUE(ergebnisKnopf->isEnabled());
  QTest::mouseClick(ergebnisKnopf, Qt::LeftButton);
  ASSERT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  ASSERT_NE(p->ergebnisFenster(), nullptr);
  auto& fenster = *p->ergebnisFenster();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
  EXPECT_FALSE(cafe.isVisible());
  Bild(fenster, "3-ergebnis.png");

  const driver::Ergebnisse& r = p->ergebnisse();
  const driver::Ergebnisse& soll = erwartet.ergebnisse;
  for (std::size_t i = 0; i < r.ErgebnisVorher.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.ErgebnisVorher[i].Text, soll.ErgebnisVorher[i].Text);
    EXPECT_EQ(r.ErgebnisNachher[i].Text, soll.ErgebnisNachher[i].Text);
    EXPECT_EQ(r.AGSichtVorher[i].Betrag, soll.AGSichtVorher[i].Betrag);
    EXPECT_EQ(r.AGSichtNachher[i].Betrag, soll.AGSichtNachher[i].Betrag);
  }
  // Hand figures of the before column (2026, 4.000,00 a month, below both
  // ceilings): pension 18,6 % and unemployment 2,6 %, half each; health
  // 14,6 % plus the insurer's add-on, half each; no solidarity surcharge
  // below the exemption limit (§ 3 SolZG); church tax 9 % of the wage tax
  // in Hessen, cut to cents, no child allowances.
  namespace Z = driver::ErgebnisZeilen;
  const auto& vorher = r.ErgebnisVorher;
  EXPECT_EQ(vorher[Z::Rentenversicherung].Betrag, Currency::fromWhole(372));
  EXPECT_EQ(vorher[Z::Arbeitslosenversicherung].Betrag, Currency::fromWhole(52));
  const double kv = 4000.0 * (14.6 + static_cast<double>(z.fall.KVZusatzbeitrag)) / 200.0;
  EXPECT_NEAR(vorher[Z::Krankenversicherung].Betrag.toDouble(), kv, 0.005);
  EXPECT_EQ(vorher[Z::Solidaritaetszuschlag].Betrag, Currency());
  const std::int64_t lstCent = vorher[Z::Lohnsteuer].Betrag.raw() / 100;
  EXPECT_GT(lstCent, 0);
  EXPECT_EQ(vorher[Z::Kirchensteuer].Betrag.raw() / 100, lstCent * 9 / 100);
  EXPECT_EQ(vorher[Z::Gesamtbrutto].Betrag, Currency::fromWhole(4000));

  // The voucher, financed by converting pay, lowers the taxable pay by its
  // amount and pays out on top: the net gains.
  const auto& nachher = r.ErgebnisNachher;
  EXPECT_EQ(nachher[Z::EingesetzteBausteine].Betrag, Currency::fromWhole(50));
  EXPECT_EQ(nachher[Z::SteuerpflBrutto].Betrag, Currency::fromWhole(3950));
  EXPECT_LT(nachher[Z::Lohnsteuer].Betrag, vorher[Z::Lohnsteuer].Betrag);
  EXPECT_GT(p->ergebnisWerte().NettoPlusMonat, Currency());

  // The window shows the stored rows.
  auto* f = p->ergebnis();
  for (int zeile : {0, 9, 12, 19, 27}) {
    SCOPED_TRACE(zeile);
    const auto i = static_cast<std::size_t>(zeile);
    EXPECT_EQ(f->Label2[i].caption(), r.ErgebnisVorher[i].Text);
    EXPECT_EQ(f->Label5[i].caption(), r.ErgebnisNachher[i].Text);
    if (zeile != Z::Verfuegbar) {
      EXPECT_TRUE(Zeigt(fenster, r.ErgebnisVorher[i].Text));
    }
  }
}

// An official wage-tax case (October 2026, class 1, 6.167,82 a month, west,
// church member, add-on 2,9 %, not childless): the before column against the
// figures of the official program flow, row R0557 of
// rules/tests/data/wage-tax-reference.csv.
TEST_F(Hauptweg, AmtlicherLohnsteuerfall) {
  VerdienstFuellen("Oktober", "6167,82", "2,9");
  EXPECT_EQ(p->zustand().fall.KVZusatzbeitrag, 2.9f);
  Uebergeben();
  ASSERT_TRUE(p->cafeFenster().isVisible());
  QTest::mouseClick(Widget<QAbstractButton>(cw(p->cafe().Command1[2])), Qt::LeftButton);
  ASSERT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  ASSERT_NE(p->ergebnis(), nullptr);
  namespace Z = driver::ErgebnisZeilen;
  const auto& vorher = p->ergebnisse().ErgebnisVorher;
  EXPECT_EQ(vorher[Z::Lohnsteuer].Betrag, vb::CCur(1144.91));
  EXPECT_EQ(vorher[Z::Solidaritaetszuschlag].Betrag, Currency());
  EXPECT_EQ(vorher[Z::Kirchensteuer].Betrag, vb::CCur(103.04));
}

TEST_F(Hauptweg, DruckenZurueckUndEinZweiterLauf) {
  ASSERT_TRUE(BisZumErgebnis());
  const driver::Ergebnisse erster = p->ergebnisse();
  EXPECT_TRUE(p->engineHost().geladen());

  // No printer chosen: the statement goes into the PDF file the user names.
  const auto pdf = wurzel / "nachweis.pdf";
  fakes.files.answers.push_back(pdf.string());
  auto* drucken = Knopf(*p->ergebnisFenster(), QStringLiteral("&Drucken"));
  ASSERT_NE(drucken, nullptr);
  QTest::mouseClick(drucken, Qt::LeftButton);
  EXPECT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);

  // Back to the inputs: `cafe` again, the results window and the engine go.
  auto* zurueck = Knopf(*p->ergebnisFenster(), QStringLiteral("<-- &Eingaben"));
  ASSERT_NE(zurueck, nullptr);
  QTest::mouseClick(zurueck, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(p->cafeFenster().isVisible());
  EXPECT_EQ(p->ergebnis(), nullptr);
  EXPECT_FALSE(p->engineHost().geladen());

  // The next run starts the engine afresh and gives the same rows.
  QTest::mouseClick(Widget<QAbstractButton>(cw(p->cafe().Command1[2])), Qt::LeftButton);
  ASSERT_NE(p->ergebnisFenster(), nullptr);
  EXPECT_TRUE(p->ergebnisFenster()->isVisible());
  EXPECT_FALSE(p->cafeFenster().isVisible());
  for (std::size_t i = 0; i < erster.ErgebnisVorher.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p->ergebnisse().ErgebnisVorher[i].Text, erster.ErgebnisVorher[i].Text);
    EXPECT_EQ(p->ergebnisse().ErgebnisNachher[i].Text, erster.ErgebnisNachher[i].Text);
  }
}

// The case saved from the results window, run again headless as case-probe
// runs a case file: the same rows.
TEST_F(Hauptweg, GespeicherterFallGibtBeiCaseProbeDieselbenZeilen) {
  ASSERT_TRUE(BisZumErgebnis());
  const auto datei = wurzel / "erika.kvr";
  fakes.files.answers.push_back(datei.string());
  p->ergebnis()->mnuSpeichern[1].click();
  EXPECT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  ASSERT_TRUE(std::filesystem::exists(datei));
  QApplication::processEvents();
  EXPECT_NE(p->ergebnisFenster()->windowTitle().toStdString().find("erika"), std::string::npos)
      << p->ergebnisFenster()->windowTitle().toStdString();

  fall::FallLeseumfeld umfeld;
  const fall::FallGelesen gelesen = fall::BerechnungsfallLesen(datei.string(), {}, umfeld);
  ASSERT_TRUE(gelesen.gelesen()) << gelesen.meldung;
  driver::TreiberEingaben e = caseprobe::FallNachTreiber(*gelesen.fall, fall::Einstellungen{});
  driver::Prolog(e);
  driver::FrischerLohnMotor motor;
  driver::Laufschritte schritte;
  const driver::Laufausgang lauf = driver::ErgebnisRechnen(e, motor, {}, &schritte);
  ASSERT_TRUE(lauf.fertig) << lauf.meldung;
  for (std::size_t i = 0; i < lauf.ergebnisse.ErgebnisVorher.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p->ergebnisse().ErgebnisVorher[i].Text, lauf.ergebnisse.ErgebnisVorher[i].Text);
    EXPECT_EQ(p->ergebnisse().ErgebnisNachher[i].Text, lauf.ergebnisse.ErgebnisNachher[i].Text);
  }
}

// The case commands of the menus: saved from `cafe`, the main window reset
// and the case loaded again.
TEST_F(Hauptweg, SpeichernLoeschenLaden) {
  VerdienstFuellen();
  Uebergeben();
  ASSERT_TRUE(p->cafeFenster().isVisible());
  const auto datei = wurzel / "fall.kvr";
  fakes.files.answers.push_back(datei.string());
  p->cafe().mnuSpeichern[1].click();
  EXPECT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  ASSERT_TRUE(std::filesystem::exists(datei));

  QTest::mouseClick(Widget<QAbstractButton>(cw(p->cafe().Command1[0])), Qt::LeftButton);
  ASSERT_TRUE(p->verdienstFenster().isVisible());
  auto& v = p->verdienst();
  fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  QTest::mouseClick(Widget<QAbstractButton>(vw(v.Command1[2])), Qt::LeftButton);
  EXPECT_EQ(p->zustand().fall.Basisentgelt, Currency());
  EXPECT_NE(v.KundenName.text(), "Mustermann");

  // The reset gives the unchanged empty case of a start: loading asks nothing first.
  EXPECT_EQ(p->zustand().programm.DatenGeaendert, 0);
  fakes.dialogs.messages.clear();
  fakes.files.answers.push_back(datei.string());
  v.mnuLaden.click();
  EXPECT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  EXPECT_EQ(p->zustand().fall.Basisentgelt, Currency::fromWhole(4000));
  EXPECT_EQ(Widget<QLineEdit>(vw(v.KundenName))->text().toStdString(), "Mustermann");
  EXPECT_EQ(p->bausteine().Warengutschein, Currency()) << "no module was entered before the save";
}

// A class typed into the class box is checked as typed, also when it is the
// text of a list entry: class 6 is refused and `cafe` stays closed.
TEST_F(Hauptweg, GetippteSteuerklasseWirdGeprueft) {
  VerdienstFuellen();
  auto* klasse = Widget<QComboBox>(vw(p->verdienst().Combo1));
  Tippen(klasse->lineEdit(), "6");
  EXPECT_EQ(p->verdienst().Combo1.text(), "6");
  Uebergeben();
  ASSERT_EQ(fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(fakes.dialogs.messages[0].text, "Berechnung für Steuerklasse 6 nicht zulässig!");
  EXPECT_FALSE(p->cafeFenster().isVisible());
  EXPECT_TRUE(p->verdienstFenster().isVisible());
}

// "Berechnungsfall speichern &unter" in the main window: the dialog, the
// caption, and the next plain save writes to that file without asking.
TEST_F(Hauptweg, SpeichernUnterImHauptfenster) {
  VerdienstFuellen();
  QAction* unter = p->verdienstFenster().aktionFuer(p->verdienst().mnuSpeichern[1]);
  ASSERT_NE(unter, nullptr);
  EXPECT_EQ(unter->text().toStdString(), "Berechnungsfall speichern &unter");
  EXPECT_EQ(unter->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
  ASSERT_TRUE(unter->isEnabled());
  const auto datei = wurzel / "unter.kvr";
  fakes.files.answers.push_back(datei.string());
  unter->trigger();
  EXPECT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  ASSERT_TRUE(std::filesystem::exists(datei));
  ASSERT_EQ(fakes.files.calls.size(), 1u);
  EXPECT_EQ(fakes.files.calls[0].request.title, "Merovant-Profil speichern unter");
  QApplication::processEvents();
  EXPECT_NE(p->verdienstFenster().windowTitle().toStdString().find("[unter.kvr]"), std::string::npos)
      << p->verdienstFenster().windowTitle().toStdString();
  EXPECT_EQ(p->zustand().programm.DatenGeaendert, 0);

  Tippen(Widget<QLineEdit>(vw(p->verdienst().BruVer)), "4100");
  p->verdienstFenster().aktionFuer(p->verdienst().mnuSpeichern[0])->trigger();
  EXPECT_EQ(fakes.files.calls.size(), 1u) << "the plain save asks no more";
  fall::FallLeseumfeld umfeld;
  const fall::FallGelesen gelesen = fall::BerechnungsfallLesen(datei.string(), {}, umfeld);
  ASSERT_TRUE(gelesen.gelesen()) << gelesen.meldung;
  EXPECT_EQ(gelesen.fall->FallBasisEntgelt.value_or(Currency()), Currency::fromWhole(4100));
}

// A case saved with "Frau": after loading, `cafe`, the results header and the
// statements say "Frau" as the main window does.
TEST_F(Hauptweg, AnredeNachDemLaden) {
  VerdienstFuellen();
  Waehlen(Widget<QComboBox>(vw(p->verdienst().SexCmb)), "Frau");
  const auto datei = wurzel / "frau.kvr";
  fakes.files.answers.push_back(datei.string());
  p->verdienstFenster().aktionFuer(p->verdienst().mnuSpeichern[1])->trigger();
  ASSERT_TRUE(std::filesystem::exists(datei));
  fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  QTest::mouseClick(Widget<QAbstractButton>(vw(p->verdienst().Command1[2])), Qt::LeftButton);
  ASSERT_EQ(p->zustand().fall.AnredeText, "Herr");

  fakes.files.answers.push_back(datei.string());
  p->verdienst().mnuLaden.click();
  EXPECT_EQ(Widget<QComboBox>(vw(p->verdienst().SexCmb))->currentText().toStdString(), "Frau");
  EXPECT_EQ(p->zustand().fall.AnredeText, "Frau");
  fakes.dialogs.messages.clear();
  Uebergeben();
  ASSERT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  EXPECT_EQ(Widget<QLabel>(cw(p->cafe().Label12))->text().toStdString(), "Beraten wird:  Frau Erika Mustermann");
  QTest::mouseClick(Widget<QAbstractButton>(cw(p->cafe().Command1[2])), Qt::LeftButton);
  ASSERT_NE(p->ergebnis(), nullptr);
  EXPECT_EQ(p->ergebnis()->KundenName.caption(), "Frau Erika Mustermann");
}

// Bremen levies an employee chamber contribution: the results table shows it
// as a row, and the before column adds up from the gross to the payout.
TEST_F(Hauptweg, KammerbeitragImErgebnis) {
  VerdienstFuellen("März", "4000", {}, "Bremen");
  Uebergeben();
  ASSERT_TRUE(p->cafeFenster().isVisible());
  QTest::mouseClick(Widget<QAbstractButton>(cw(p->cafe().Command1[2])), Qt::LeftButton);
  ASSERT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  ASSERT_NE(p->ergebnisFenster(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(p->ergebnisFenster()));
  Bild(*p->ergebnisFenster(), "kammerbeitrag.png");
  const driver::Ergebnisse& r = p->ergebnisse();
  ASSERT_GT(r.KammerbeitragVorher, Currency());
  auto* f = p->ergebnis();
  EXPECT_EQ(f->Label1[20].caption(), "Kammerbeitrag:");
  EXPECT_TRUE(Zeigt(*p->ergebnisFenster(), "Kammerbeitrag:"));
  const rules::Waehrungsanzeige anzeige{p->zustand().regeln.Jahrescode, p->zustand().regeln.EURStattZeichen};
  EXPECT_EQ(f->Label2[20].caption(), rules::BetragMitWaehrung(r.KammerbeitragVorher, anzeige));
  EXPECT_TRUE(Zeigt(*p->ergebnisFenster(), f->Label5[20].caption()));

  namespace Z = driver::ErgebnisZeilen;
  const auto& v = r.ErgebnisVorher;
  Currency abzuege = r.KammerbeitragVorher;
  for (int i = Z::Lohnsteuer; i <= Z::Pflegeversicherung; ++i) abzuege += v[static_cast<std::size_t>(i)].Betrag;
  const Currency rest = v[Z::Gesamtbrutto].Betrag - abzuege;
  EXPECT_LE(std::abs((rest - v[Z::Ueberweisung].Betrag).toDouble()), 0.01)
      << rest.toDouble() << " / " << v[Z::Ueberweisung].Betrag.toDouble();
}

TEST_F(Hauptweg, EinstellungenAusDemMenueUndBeimNaechstenStartGelesen) {
  QAction* einstellungen = p->verdienstFenster().aktionFuer(p->verdienst().mnuEinst);
  ASSERT_NE(einstellungen, nullptr);
  EXPECT_TRUE(einstellungen->isEnabled());
  bool gesehen = false;
  // The window is modal: it is worked from inside its own event loop.
  QTimer::singleShot(0, [&] {
    qtview::VVLEinstFenster* fenster = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* f = dynamic_cast<qtview::VVLEinstFenster*>(w); f && f->isVisible()) fenster = f;
    }
    if (fenster == nullptr) return;
    gesehen = true;
    Bild(*fenster, "4-einstellungen.png");
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("ZQ Merovant - Einstellungen"));
    auto* tage = fenster->findChild<QLineEdit*>(QStringLiteral("PauschTageTxt"));
    tage->selectAll();
    QTest::keyClicks(tage, QStringLiteral("21"));
    fenster->findChild<QPushButton*>(QStringLiteral("Command1_0"))->click();
  });
  einstellungen->trigger();
  ASSERT_TRUE(gesehen);
  EXPECT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  EXPECT_EQ(p->zustand().einstellungen.Tagekm, 21);
  EXPECT_TRUE(p->verdienstFenster().isVisible());
  // A fresh user: the file is now in the per-user folder, never beside the program.
  EXPECT_TRUE(std::filesystem::exists(wurzel / "benutzer" / "Brevanto" / "brevanto.ini"));
  EXPECT_FALSE(std::filesystem::exists(wurzel / "programm" / "brevanto.ini"));

  // A second start reads the new value.
  p.reset();
  QApplication::processEvents();
  p = std::make_unique<Programm>(fakes.ports(),
                                 fall::EinstellungsOrte{wurzel / "benutzer" / "Brevanto", wurzel / "programm"});
  ASSERT_TRUE(p->starten());
  EXPECT_EQ(p->zustand().einstellungen.Tagekm, 21);
  EXPECT_EQ(p->zustand().programm.IniPfad, (wurzel / "benutzer" / "Brevanto" / "brevanto.ini").string());
}

TEST_F(Hauptweg, EinstellungenAusCafesZuschussOeffnenAufAGANAngaben) {
  int registerkarte = -1;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* f = dynamic_cast<qtview::VVLEinstFenster*>(w);
      if (f == nullptr || !f->isVisible()) continue;
      registerkarte = f->registerkarten()->currentIndex();
      f->findChild<QPushButton*>(QStringLiteral("Command1_1"))->click();
    }
  });
  p->cafe().ZuschussLbl.click();
  EXPECT_EQ(registerkarte, 3);
  EXPECT_EQ(p->zustand().programm.RueckkehrFenster, 2);
  // Cancelled: nothing written beyond what the start wrote.
  EXPECT_EQ(readIniString(p->zustand().programm.IniPfad, "Check", "Tagekm", "-", MaxChars{4}), "-");
}

// Typed into a box of the effects window and confirmed with Return.
void Eingeben(QLineEdit* box, const QString& text) {
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

TEST_F(Hauptweg, SozialversicherungsAuswirkungMitDetailfenstern) {
  VerdienstFuellen();
  Uebergeben();
  auto& cafe = p->cafeFenster();
  cafe.reiter()->setCurrentIndex(1);
  auto* waren = Widget<QComboBox>(cw(p->cafe().WarenCmb));
  waren->lineEdit()->setFocus();
  QTest::keyClick(waren->lineEdit(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(waren->lineEdit(), QStringLiteral("50"));
  QTest::mouseClick(Widget<QAbstractButton>(cw(p->cafe().Command1[2])), Qt::LeftButton);
  ASSERT_NE(p->ergebnisFenster(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(p->ergebnisFenster()));
  fakes.dialogs.messages.clear();
  auto* auswirkung = Knopf(*p->ergebnisFenster(), QStringLiteral("Sozial&vers.-\nAuswirkung"));
  ASSERT_NE(auswirkung, nullptr);

  // A birth date that fits the box's mask but is no date counts as none.
  p->zustand().fall.KundeGeburtsdatum = "99.99.9999";
  QTest::mouseClick(auswirkung, Qt::LeftButton);
  ASSERT_EQ(fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(fakes.dialogs.messages[0].text, "Kein Geburtsdatum angegeben!");
  EXPECT_TRUE(p->ergebnis()->Geburtsdatum.visible());
  EXPECT_EQ(p->ausgleich(), nullptr);

  p->zustand().fall.KundeGeburtsdatum = "15.05.1980";
  fakes.dialogs.messages.clear();
  QTest::mouseClick(auswirkung, Qt::LeftButton);
  ASSERT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  ASSERT_NE(p->ausgleichFenster(), nullptr);
  effects::AusgleichFenster& fenster = *p->ausgleichFenster();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
  effects::Ausgleich& a = *p->ausgleich();
  EXPECT_EQ(fenster.windowTitle().toStdString(), "ZQ Merovant - Sozialversicherungsauswirkung [neu]");
  EXPECT_EQ(a.AllesEffektTxt, "50,00 €");  // the voucher is free of contributions
  EXPECT_EQ(a.GebJahrTxt, "1980");
  EXPECT_NE(a.sevText2, "0,00 €");
  EXPECT_EQ(a.MehrRenteFarbe, effects::kRot);  // no new pension: only the gap
  EXPECT_EQ(p->svAuswirkung().SVBruttoAenderung, Currency::fromWhole(50));
  Bild(fenster, "4-ausgleich.png");

  // The rates through the boxes: 12 % saving is too high, -3 cannot be typed,
  // an empty annuity rate is set back to 2.
  fenster.activateWindow();
  auto* sparzins = fenster.findChild<QLineEdit*>(QStringLiteral("KapitalPro"));
  auto* rentenzins = fenster.findChild<QLineEdit*>(QStringLiteral("KapitZinsTxt"));
  ASSERT_NE(sparzins, nullptr);
  ASSERT_NE(rentenzins, nullptr);
  Eingeben(sparzins, QStringLiteral("12"));
  ASSERT_EQ(fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(fakes.dialogs.messages[0].text, "Dies ist ein unrealistisch hoher Wert! Maximal sind 10% möglich!");
  EXPECT_EQ(sparzins->text().toStdString(), "10,00 %");
  Eingeben(sparzins, QStringLiteral("-3"));
  EXPECT_EQ(a.KapitalPro, "3,00 %");
  EXPECT_EQ(fakes.dialogs.messages.size(), 1u);
  Eingeben(rentenzins, QString());
  ASSERT_EQ(fakes.dialogs.messages.size(), 2u);
  EXPECT_EQ(fakes.dialogs.messages[1].text, "Zinssatz muss zwischen 2% und 5,5% liegen!");
  EXPECT_EQ(rentenzins->text().toStdString(), "2,00 %");

  // A second press raises the same window, unchanged.
  QTest::mouseClick(auswirkung, Qt::LeftButton);
  EXPECT_EQ(p->ausgleichFenster(), &fenster);
  EXPECT_EQ(a.KapitalPro, "3,00 %");

  // Each detail window.
  std::vector<std::string> titel;
  fenster.dialogZeigen = [&](QDialog& d) {
    d.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
    titel.push_back(d.windowTitle().toStdString());
    Bild(d, ("5-detail-" + std::to_string(titel.size()) + ".png").c_str());
    d.close();
  };
  for (const char* name : {"ALGZeig", "Command2", "Command3", "Command4", "ReLü"}) {
    QPushButton* k = fenster.knopf(QString::fromUtf8(name));
    ASSERT_NE(k, nullptr) << name;
    QTest::mouseClick(k, Qt::LeftButton);
  }
  EXPECT_EQ(titel, (std::vector<std::string>{"Arbeitslosengeld I", "Krankengeld", "Kapitalbildung in der BAV",
                                             "BAV-Rente", "Rentenlücke"}));

  // The report: with no printer into the PDF file the user names, as the
  // job named after the person; a printer that has gone is reported.
  const std::size_t meldungen = fakes.dialogs.messages.size();
  const auto pdf = wurzel / "auswirkung.pdf";
  fakes.files.answers.push_back(pdf.string());
  auto* drucken = Knopf(fenster, QStringLiteral("&Drucken"));
  ASSERT_NE(drucken, nullptr);
  QTest::mouseClick(drucken, Qt::LeftButton);
  EXPECT_EQ(fakes.dialogs.messages.size(), meldungen);
  ASSERT_FALSE(fakes.files.calls.empty());
  EXPECT_EQ(fakes.files.calls.back().request.fileName, a.Auftragsname() + ".pdf");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
  fakes.printers.defaultPrinter = "Abgebauter Drucker";
  QTest::mouseClick(drucken, Qt::LeftButton);
  ASSERT_EQ(fakes.dialogs.messages.size(), meldungen + 1);
  EXPECT_NE(fakes.dialogs.messages.back().text.find("Abgebauter Drucker"), std::string::npos);
  fakes.printers.defaultPrinter.clear();

  // "&Schließen" closes it; the values of the block stay for the statements.
  QTest::mouseClick(Knopf(fenster, QStringLiteral("&Schließen")), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(p->ausgleich(), nullptr);
}

// With "altes Formular" ticked the print button prints the older one-page
// form of the run shown, not the statement.
TEST_F(Hauptweg, AltesFormularStattDesNachweises) {
  ASSERT_TRUE(BisZumErgebnis());
  QCheckBox* alt = nullptr;
  for (QCheckBox* c : p->ergebnisFenster()->findChildren<QCheckBox*>()) {
    if (c->text() == QStringLiteral("altes Formular")) alt = c;
  }
  ASSERT_NE(alt, nullptr);
  alt->click();
  ASSERT_EQ(p->zustand().einstellungen.AltesFormular, 1);
  const auto pdf = wurzel / "formular.pdf";
  fakes.files.answers.push_back(pdf.string());
  QTest::mouseClick(Knopf(*p->ergebnisFenster(), QStringLiteral("&Drucken")), Qt::LeftButton);
  EXPECT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string text = printouts::testing::PdfText(pdf.string());
  ASSERT_FALSE(text.empty());
  const std::string lohnsteuer = p->ergebnisse().ErgebnisVorher[driver::ErgebnisZeilen::Lohnsteuer].Text;
  const auto zeile = text.find("Lohnsteuer:");
  ASSERT_NE(zeile, std::string::npos) << text;
  EXPECT_NE(text.find(lohnsteuer.substr(0, lohnsteuer.find(' ')), zeile), std::string::npos) << text;
  EXPECT_NE(text.find("Beispiel für:"), std::string::npos) << text;
  EXPECT_NE(text.find("Arbeitnehmer, Ort, Datum"), std::string::npos) << text;
  const auto fuss = text.find("10.03.2026", text.find("Arbeitgeber, Ort, Datum"));
  ASSERT_NE(fuss, std::string::npos) << "today in the footer\n" << text;
  EXPECT_NE(text.find("Version", fuss), std::string::npos) << text;
  EXPECT_EQ(text.find("Entgeltnachweis"), std::string::npos) << text;
}

TEST_F(Hauptweg, BeendenAusDemErgebnisfensterEntlaedtAlles) {
  ASSERT_TRUE(BisZumErgebnis());
  p->zustand().programm.DatenGeaendert = 0;  // no unsaved changes: the quit question
  fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  auto* beenden = Knopf(*p->ergebnisFenster(), QStringLiteral("&Beenden"));
  ASSERT_NE(beenden, nullptr);
  QTest::mouseClick(beenden, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(beendet);
  EXPECT_TRUE(p->verdienst().entladen());
  EXPECT_TRUE(p->cafe().entladen());
  EXPECT_EQ(p->ergebnis(), nullptr);
  EXPECT_FALSE(p->engineHost().geladen());
  EXPECT_FALSE(p->verdienstFenster().isVisible());
  EXPECT_FALSE(p->cafeFenster().isVisible());
}

// Unsaved changes: quitting from each window, loading and the imports first
// ask whether to save the case. "Abbrechen" changes nothing, "Nein" goes on
// without saving, "Ja" saves through the save sequence and then goes on.
TEST_F(Hauptweg, UngespeicherteAenderungenFragenZuerst) {
  VerdienstFuellen();
  ASSERT_EQ(p->zustand().programm.DatenGeaendert, 1);
  auto& v = p->verdienst();

  // Loading and the two imports: "Abbrechen" opens no file dialog.
  const std::function<void()> befehle[] = {[&] { v.mnuLaden.click(); }, [&] { v.mnuImpNet.click(); },
                                           [&] { p->fallablauf().MitarbeiterImportieren(); }};
  for (const auto& befehl : befehle) {
    fakes.dialogs.messages.clear();
    fakes.dialogs.answers.push_back(MessageAnswer::Cancel);
    befehl();
    ASSERT_EQ(fakes.dialogs.messages.size(), 1u);
    EXPECT_EQ(fakes.dialogs.messages[0].text, kAenderungenFrage);
    EXPECT_EQ(fakes.dialogs.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(fakes.files.calls.empty());
  }
  EXPECT_EQ(p->zustand().fall.Basisentgelt, Currency::fromWhole(4000));

  // Quitting from the main window: "Abbrechen" keeps the program running.
  fakes.dialogs.messages.clear();
  fakes.dialogs.answers.push_back(MessageAnswer::Cancel);
  QTest::mouseClick(Widget<QAbstractButton>(vw(v.Command1[0])), Qt::LeftButton);
  ASSERT_EQ(fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(fakes.dialogs.messages[0].text, kAenderungenFrage);
  EXPECT_FALSE(beendet);

  // "Ja" on loading: the save sequence (its dialog), then the open dialog.
  const auto gesichert = wurzel / "gesichert.kvr";
  fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  fakes.files.answers.push_back(gesichert.string());
  fakes.files.answers.push_back(gesichert.string());
  v.mnuLaden.click();
  ASSERT_TRUE(std::filesystem::exists(gesichert));
  ASSERT_EQ(fakes.files.calls.size(), 2u);
  EXPECT_EQ(fakes.files.calls[0].kind, FakeFileDialogs::Kind::Save);
  EXPECT_EQ(fakes.files.calls[1].kind, FakeFileDialogs::Kind::Open);
  EXPECT_EQ(p->zustand().programm.DatenGeaendert, 0);

  // Without changes the quit question stands; from `cafe` with changes,
  // "Ja" with a cancelled save dialog keeps the program running.
  Uebergeben();
  ASSERT_TRUE(p->cafeFenster().isVisible());
  p->zustand().programm.DatenGeaendert = 1;  // a change made in `cafe`
  fakes.dialogs.messages.clear();
  fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  p->zustand().programm.FallDateiName.clear();  // the save asks for a name, and is cancelled
  QTest::mouseClick(Widget<QAbstractButton>(cw(p->cafe().Command1[1])), Qt::LeftButton);
  EXPECT_EQ(fakes.dialogs.messages.at(0).text, kAenderungenFrage);
  EXPECT_FALSE(beendet);
  EXPECT_TRUE(p->cafeFenster().isVisible());

  // "Nein" quits without saving.
  fakes.dialogs.answers.push_back(MessageAnswer::No);
  QTest::mouseClick(Widget<QAbstractButton>(cw(p->cafe().Command1[1])), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(beendet);
}

// From the results window the same question, and "Ja" saves before the end.
TEST_F(Hauptweg, UngespeicherteAenderungenImErgebnisfenster) {
  ASSERT_TRUE(BisZumErgebnis());
  ASSERT_EQ(p->zustand().programm.DatenGeaendert, 1);
  const auto datei = wurzel / "ende.kvr";
  fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  fakes.files.answers.push_back(datei.string());
  QTest::mouseClick(Knopf(*p->ergebnisFenster(), QStringLiteral("&Beenden")), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(fakes.dialogs.messages.at(0).text, kAenderungenFrage);
  EXPECT_TRUE(std::filesystem::exists(datei));
  EXPECT_TRUE(beendet);
}


// The first case after a start with meal vouchers: the option box shows the
// kind of provision the case holds, and the reloaded case computes as the
// saved one did (before, the window computed "Sachbezug" while the case held
// "pauschal", and the reloaded case computed another net).
TEST_F(Hauptweg, EssensschecksKommenNachDemLadenGleichZurueck) {
  VerdienstFuellen();
  Uebergeben();
  auto& c = p->cafe();
  auto* pauschal = Widget<QRadioButton>(cw(c.ScheckOpt[1]));
  ASSERT_NE(pauschal, nullptr);
  EXPECT_EQ(pauschal->isChecked(), p->zustand().fall.EssenArt == 1) << "the option shows what the case holds";
  Eintippen(cw(c.EssScheck), QStringLiteral("15"));
  Anklicken(cw(c.EssScheck.Haken));
  ASSERT_EQ(p->bausteine().EssenScheckAktiv, 1);
  ASSERT_TRUE(Ergebnis());
  const auto datei = wurzel / "essen.kvr";
  fakes.files.answers.push_back(datei.string());
  p->ergebnis()->mnuSpeichern[1].click();
  ASSERT_TRUE(std::filesystem::exists(datei));
  const auto vorher = Ergebniszeilen(*p);
  const std::string gedruckt = Drucken("vorher.pdf");
  ZurueckZumHauptfenster();
  Laden(datei);
  ASSERT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  EXPECT_EQ(pauschal->isChecked(), p->zustand().fall.EssenArt == 1);
  Uebergeben();
  ASSERT_TRUE(Ergebnis());
  GleicheZeilen(vorher, Ergebniszeilen(*p));
  GleicheZeilen(Druckzeilen(gedruckt), Druckzeilen(Drucken("nachher.pdf")));

  // "Einträge Löschen" gives the start's kind of provision, shown as held.
  ZurueckZumHauptfenster();
  fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  QTest::mouseClick(Widget<QAbstractButton>(vw(p->verdienst().Command1[2])), Qt::LeftButton);
  EXPECT_EQ(p->zustand().fall.EssenArt, 1);
  EXPECT_TRUE(pauschal->isChecked());
}

// A gross above 30.000 is checked as a whole when the box is left or Enter
// is pressed: the limit's message, and the user's text stays for correction
// (before, the fifth key of "35000" gave the message and left "3.500,00").
TEST_F(Hauptweg, BruttoUeberDerGrenzeBleibtZurKorrekturStehen) {
  VerdienstFuellen();
  auto* brutto = Widget<QLineEdit>(vw(p->verdienst().BruVer));
  const std::string meldung = "Berechnungen sind nur bis zu einem\nMonatseinkommen von 30.000 € möglich!";
  for (const bool mitEnter : {false, true}) {
    SCOPED_TRACE(mitEnter ? "Enter" : "Tab");
    fakes.dialogs.messages.clear();
    brutto->setFocus();
    QTest::keyClick(brutto, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(brutto, QStringLiteral("35000"));
    EXPECT_TRUE(fakes.dialogs.messages.empty()) << "no message while typing";
    EXPECT_EQ(brutto->text().toStdString(), "35000");
    QTest::keyClick(brutto, mitEnter ? Qt::Key_Return : Qt::Key_Tab);
    ASSERT_EQ(fakes.dialogs.messages.size(), 1u);
    EXPECT_EQ(fakes.dialogs.messages[0].text, meldung);
    EXPECT_EQ(brutto->text().toStdString(), "35000") << "the user's text stays";
    EXPECT_EQ(p->zustand().fall.Basisentgelt, Currency::fromWhole(35000)) << "the case holds what the box shows";
  }
  // The hand-over refuses the gross the box shows.
  fakes.dialogs.messages.clear();
  Uebergeben();
  EXPECT_FALSE(p->cafeFenster().isVisible());
  ASSERT_FALSE(fakes.dialogs.messages.empty());
  EXPECT_EQ(fakes.dialogs.messages.back().text, meldung);

  // Corrected, the box takes the whole entry.
  fakes.dialogs.messages.clear();
  Tippen(brutto, QStringLiteral("30000"));
  EXPECT_TRUE(fakes.dialogs.messages.empty());
  EXPECT_EQ(p->zustand().fall.Basisentgelt, Currency::fromWhole(30000));
}

// "Einträge Löschen" gives the main window of a program start: empty name
// boxes with their placeholders, the state of the start, the start's
// captions; it writes nothing into the settings, and the empty case is
// unchanged, so quitting asks only whether to quit.
TEST_F(Hauptweg, EintraegeLoeschenGibtDenZustandBeimStart) {
  // The settings as this start found them, for a second start to compare with.
  const auto kopie = wurzel / "kopie";
  std::filesystem::create_directories(kopie);
  std::filesystem::copy(wurzel / "benutzer", kopie / "benutzer", std::filesystem::copy_options::recursive);
  if (std::filesystem::exists(wurzel / "programm")) {
    std::filesystem::copy(wurzel / "programm", kopie / "programm", std::filesystem::copy_options::recursive);
  }

  VerdienstFuellen("Mai", "4000", "1,7", "Bayern");
  Waehlen(Widget<QComboBox>(vw(p->verdienst().SexCmb)), "Frau");
  const std::string ini = p->zustand().programm.IniPfad;
  const std::string land = readIniString(ini, "Starteinstellungen", "Land", "-", MaxChars{4});
  fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  QTest::mouseClick(Widget<QAbstractButton>(vw(p->verdienst().Command1[2])), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(readIniString(ini, "Starteinstellungen", "Land", "-", MaxChars{4}), land) << "nothing written";
  EXPECT_EQ(p->zustand().programm.DatenGeaendert, 0);
  auto* name = Widget<QLineEdit>(vw(p->verdienst().KundenName));
  EXPECT_EQ(name->text().toStdString(), "");
  EXPECT_EQ(name->placeholderText().toStdString(), "Name");
  const auto geloescht = Zustandsbild(p->verdienstFenster());
  const std::string titel = p->verdienstFenster().windowTitle().toStdString();

  FakePorts frischePorts;
  frischePorts.clock.current = fakes.clock.current;
  Programm frisch(frischePorts.ports(), fall::EinstellungsOrte{kopie / "benutzer" / "Brevanto", kopie / "programm"});
  ASSERT_TRUE(frisch.starten());
  frisch.verdienstFenster().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frisch.verdienstFenster()));
  const auto start = Zustandsbild(frisch.verdienstFenster());
  GleicheZeilen(start, geloescht);
  EXPECT_EQ(frisch.verdienstFenster().windowTitle().toStdString(), titel);

  // The empty case asks nothing about saving when the program ends.
  fakes.dialogs.messages.clear();
  fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  QTest::mouseClick(Widget<QAbstractButton>(vw(p->verdienst().Command1[0])), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(fakes.dialogs.messages.size(), 1u);
  EXPECT_NE(fakes.dialogs.messages[0].text, kAenderungenFrage);
  EXPECT_TRUE(beendet);
}

// A case that has a file saves to it: after the first save through the
// dialog, and after loading ("Ja" on quitting writes the loaded file).
TEST_F(Hauptweg, EinFallMitDateiSpeichertInSie) {
  VerdienstFuellen();
  const auto datei = wurzel / "erster.kvr";
  fakes.files.answers.push_back(datei.string());
  QAction* speichern = p->verdienstFenster().aktionFuer(p->verdienst().mnuSpeichern[0]);
  ASSERT_EQ(speichern->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  speichern->trigger();
  ASSERT_TRUE(std::filesystem::exists(datei));
  ASSERT_EQ(fakes.files.calls.size(), 1u);
  Tippen(Widget<QLineEdit>(vw(p->verdienst().BruVer)), "4100");
  speichern->trigger();
  EXPECT_EQ(fakes.files.calls.size(), 1u) << "the second Ctrl+S asks no more";
  fall::FallLeseumfeld umfeld;
  EXPECT_EQ(fall::BerechnungsfallLesen(datei.string(), {}, umfeld).fall->FallBasisEntgelt.value_or(Currency()),
            Currency::fromWhole(4100));

  // Loaded into a fresh start, changed, and "Ja" on quitting.
  const auto geladen = wurzel / "geladen.kvr";
  std::filesystem::copy_file(datei, geladen);
  p.reset();
  QApplication::processEvents();
  fakes.files.calls.clear();
  p = std::make_unique<Programm>(fakes.ports(),
                                 fall::EinstellungsOrte{wurzel / "benutzer" / "Brevanto", wurzel / "programm"});
  p->verdienst().Entladeliste.Programmende = [this] { beendet = true; };
  ASSERT_TRUE(p->starten());
  p->verdienstFenster().show();
  Laden(geladen);
  ASSERT_EQ(fakes.files.calls.size(), 1u);
  Tippen(Widget<QLineEdit>(vw(p->verdienst().BruVer)), "4200");
  fakes.dialogs.messages.clear();
  fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  QTest::mouseClick(Widget<QAbstractButton>(vw(p->verdienst().Command1[0])), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(fakes.dialogs.messages.at(0).text, kAenderungenFrage);
  EXPECT_EQ(fakes.files.calls.size(), 1u) << "no dialog: the loaded file is written";
  EXPECT_EQ(fall::BerechnungsfallLesen(geladen.string(), {}, umfeld).fall->FallBasisEntgelt.value_or(Currency()),
            Currency::fromWhole(4200));
  EXPECT_TRUE(beendet);
}

// A name proposed from the person holds the dots of the birth date: the file
// gets ".kvr" all the same and is found by the open dialog's filter.
TEST_F(Hauptweg, VorgeschlagenerNameMitPunktenBekommtDieEndung) {
  p->zustand().einstellungen.DateiNameVorgabe = 1;
  VerdienstFuellen();
  Uebergeben();
  fakes.files.answers.push_back("");  // the dialog is cancelled: its proposal is seen
  p->cafe().mnuSpeichern[0].click();
  ASSERT_EQ(fakes.files.calls.size(), 1u);
  const std::string vorschlag = fakes.files.calls[0].request.fileName;
  EXPECT_EQ(vorschlag, "Mustermann, Erika 15.05.1980");
  fakes.files.answers.push_back((wurzel / vorschlag).string());  // taken as proposed
  p->cafe().mnuSpeichern[0].click();
  EXPECT_TRUE(std::filesystem::exists(wurzel / (vorschlag + ".kvr")));
  EXPECT_FALSE(std::filesystem::exists(wurzel / vorschlag));
  EXPECT_NE(p->cafeFenster().windowTitle().toStdString().find("[" + vorschlag + ".kvr]"), std::string::npos)
      << p->cafeFenster().windowTitle().toStdString();
}

// A file holding a number the box would show with an exponent is refused,
// and nothing changes (before, the box showed "3,402823E+38" and the next
// save wrote 0).
TEST_F(Hauptweg, ZahlAusserhalbDesBereichsWirdBeimLadenAbgelehnt) {
  VerdienstFuellen();
  const auto datei = wurzel / "gross.kvr";
  fakes.files.answers.push_back(datei.string());
  p->verdienstFenster().aktionFuer(p->verdienst().mnuSpeichern[1])->trigger();
  ASSERT_TRUE(std::filesystem::exists(datei));
  // Item 38, the fourth of the fourth record.
  std::string bytes = mv::testing::readBytes(datei);
  std::size_t zeile = 0;
  for (int i = 0; i < 3; ++i) zeile = bytes.find('\n', zeile) + 1;
  std::size_t feld = zeile;
  for (int i = 0; i < 1; ++i) feld = bytes.find(',', feld) + 1;
  const std::size_t ende = bytes.find(',', feld);
  bytes.replace(feld, ende - feld, "3.402823E+38");
  mv::testing::writeBytes(datei, bytes);

  Tippen(Widget<QLineEdit>(vw(p->verdienst().BruVer)), "4100");
  auto* gwv = Widget<QLineEdit>(vw(p->verdienst().GeldWerterV));
  const QString vorher = gwv->text();
  fakes.dialogs.answers.push_back(MessageAnswer::No);  // the changed case is not saved first
  fakes.dialogs.messages.clear();
  Laden(datei);
  ASSERT_FALSE(fakes.dialogs.messages.empty());
  EXPECT_NE(fakes.dialogs.messages.back().text.find("Wert 38 liegt außerhalb des Zahlenbereichs"), std::string::npos)
      << fakes.dialogs.messages.back().text;
  EXPECT_EQ(gwv->text(), vorher);
  EXPECT_EQ(p->zustand().fall.Basisentgelt, Currency::fromWhole(4100));
}


// The main road with every kind of module switched on: the case saved,
// the entries cleared, the case loaded again; every result row, both
// statements (employee and employer view) and the older form come back
// line for line.
TEST_F(Hauptweg, FallMitAllenBausteinenKommtNachDemLadenGleichZurueck) {
  VerdienstFuellen();
  Uebergeben();
  ASSERT_TRUE(p->cafeFenster().isVisible());
  auto& c = p->cafe();
  // Company pension: converted pay with an employer subsidy into a direct insurance.
  Waehlen(Widget<QComboBox>(cw(c.Combo3)), "Direktversicherung §3.63");
  Anklicken(cw(c.WandlungChk));
  Eintippen(cw(c.Text3), QStringLiteral("150"));
  Anklicken(cw(c.AGZuschChk));
  Eintippen(cw(c.Text5), QStringLiteral("20"));
  // The modules of the second tab.
  Eintippen(cw(c.WarenCmb), QStringLiteral("50"));
  Eintippen(cw(c.DWGarcmb), QStringLiteral("40"));
  Eintippen(cw(c.KindBetrTxt), QStringLiteral("120"));
  Eintippen(cw(c.WerkzGeldTxT), QStringLiteral("15"));
  Eintippen(cw(c.HandyGeldTxt), QStringLiteral("25"));
  Eintippen(cw(c.InterNutzCmb), QStringLiteral("50"));
  Anklicken(cw(c.InterNutzCmb.Haken));
  Eintippen(cw(c.EntfKM), QStringLiteral("18"));
  Anklicken(cw(c.EntfKM.Haken));
  Eintippen(cw(c.SonstStFrTxt), QStringLiteral("21"));
  Eintippen(cw(c.StromGeldTxt), QStringLiteral("30"));
  Eintippen(cw(c.EssScheck), QStringLiteral("12"));
  Anklicken(cw(c.EssScheck.Haken));
  Eintippen(cw(c.BarMinFix), QStringLiteral("60"));
  // Covers, value account, raise and group accident insurance.
  Eintippen(cw(c.KTGLeistANTxT), QStringLiteral("400"));
  Anklicken(cw(c.KTGLeistANTxT.Haken));
  Eintippen(cw(c.GesamtSichKTxT), QStringLiteral("30"));
  Eintippen(cw(c.AGAbsichTxT), QStringLiteral("20"));
  Eintippen(cw(c.ALVLeistANTxT), QStringLiteral("500"));
  Anklicken(cw(c.ALVLeistANTxT.Haken));
  Eintippen(cw(c.GesamtSichATxT), QStringLiteral("25"));
  Eintippen(cw(c.AGAbsich2TxT), QStringLiteral("10"));
  Eintippen(cw(c.ZeitwertKto), QStringLiteral("80"));
  Eintippen(cw(c.WertkoAGTxT), QStringLiteral("40"));
  Eintippen(cw(c.LohnerhTxt), QStringLiteral("100"));
  Eintippen(cw(c.AGUnfall), QStringLiteral("12"));
  // Company health insurance from the tariff list.
  Vorholen(cw(c.BKVTarifCmb));
  Waehlen(Widget<QComboBox>(cw(c.BKVTarifCmb)), Widget<QComboBox>(cw(c.BKVTarifCmb))->itemText(1));
  Anklicken(cw(c.TarifSetzenCmd));
  Anklicken(cw(c.BKVTarifTxT.Haken));
  const auto& b = p->bausteine();
  const auto& f = p->zustand().fall;
  EXPECT_GT(b.BAVANBetrag, Currency());
  EXPECT_EQ(b.Warengutschein, Currency::fromWhole(50));
  EXPECT_EQ(b.EssenScheckAktiv, 1);
  EXPECT_EQ(b.KTGAktiv + b.ALVAktiv, 2);
  EXPECT_EQ(f.BKVAktiv, 1);
  EXPECT_GT(b.WertkontoAG, Currency());
  EXPECT_GT(b.Lohnerhoehung, Currency());
  fakes.dialogs.messages.clear();

  const auto datei = wurzel / "alle.kvr";
  fakes.files.answers.push_back(datei.string());
  p->cafe().mnuSpeichern[1].click();
  ASSERT_TRUE(std::filesystem::exists(datei));
  ASSERT_TRUE(Ergebnis());
  ASSERT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  const auto zeilen = Ergebniszeilen(*p);
  const auto arbeitnehmer = Druckzeilen(Drucken("an-vorher.pdf"));
  QTest::mouseClick(Knopf(*p->ergebnisFenster(), QStringLiteral("&AG-Sicht")), Qt::LeftButton);
  const auto arbeitgeber = Druckzeilen(Drucken("ag-vorher.pdf"));
  ASSERT_GT(arbeitnehmer.size(), 30u);
  ASSERT_GT(arbeitgeber.size(), 20u);

  // Cleared, then loaded.
  ZurueckZumHauptfenster();
  fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  QTest::mouseClick(Widget<QAbstractButton>(vw(p->verdienst().Command1[2])), Qt::LeftButton);
  ASSERT_EQ(p->bausteine().Warengutschein, Currency());
  fakes.dialogs.messages.clear();
  Laden(datei);
  ASSERT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  Uebergeben();
  ASSERT_TRUE(Ergebnis());
  ASSERT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  GleicheZeilen(zeilen, Ergebniszeilen(*p));
  GleicheZeilen(arbeitnehmer, Druckzeilen(Drucken("an-nachher.pdf")));
  QTest::mouseClick(Knopf(*p->ergebnisFenster(), QStringLiteral("&AG-Sicht")), Qt::LeftButton);
  GleicheZeilen(arbeitgeber, Druckzeilen(Drucken("ag-nachher.pdf")));
}

// A logo chosen in the settings reaches the results window and every
// printout: both statements, the older form and the effects report each
// carry it as a picture of its own size.
TEST_F(Hauptweg, LogoImErgebnisfensterUndAufJedemAusdruck) {
  const auto logo = wurzel / "logo.png";
  QImage bild(48, 24, QImage::Format_RGB32);
  bild.fill(QColor(200, 30, 30));
  ASSERT_TRUE(bild.save(QString::fromStdString(logo.string())));
  fall::Einstellungen& e = p->zustand().einstellungen;
  e.Logo1Pfad = logo.string();
  e.Logowahl = 0;
  e.Logodruck = 1;
  e.Logozeig = 1;
  if (e.Warengutscheinname.empty()) e.Warengutscheinname = "Gutscheinkarte";
  ASSERT_TRUE(BisZumErgebnis());
  results::ErgebnisFenster& f = *p->ergebnisFenster();
  QLabel* gezeigt = nullptr;
  for (QLabel* l : f.findChildren<QLabel*>()) {
    if (l->isVisible() && !l->pixmap().isNull()) gezeigt = l;
  }
  ASSERT_NE(gezeigt, nullptr) << "no logo in the results window";
  EXPECT_EQ(gezeigt->pixmap().size(), QSize(48, 24));
  EXPECT_NEAR(gezeigt->width(), 2 * gezeigt->height(), 2) << "the logo keeps its proportions";
  EXPECT_FLOAT_EQ(p->ergebnis()->Werte().LogoSeitenverhaeltnis, 0.5f);
  Bild(f, "logo-ergebnis.png");

  // The PDFs stay in the test's folder "logo-ausdrucke" to be looked at.
  const std::filesystem::path ausgabe = printouts::testing::Ausgabeordner("logo-ausdrucke");
  const auto drucken = [&](QWidget& fenster, const char* name) {
    const auto pdf = ausgabe / name;
    std::filesystem::remove(pdf);
    fakes.files.answers.push_back(pdf.string());
    fakes.dialogs.messages.clear();
    QTest::mouseClick(Knopf(fenster, QStringLiteral("&Drucken")), Qt::LeftButton);
    EXPECT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
    EXPECT_TRUE(std::filesystem::exists(pdf)) << name;
    return pdf.string();
  };
  std::vector<std::string> ausdrucke;
  ausdrucke.push_back(drucken(f, "logo-arbeitnehmer.pdf"));
  QTest::mouseClick(Knopf(f, QStringLiteral("&AG-Sicht")), Qt::LeftButton);
  ausdrucke.push_back(drucken(f, "logo-arbeitgeber.pdf"));
  QCheckBox* alt = nullptr;
  for (QCheckBox* c : f.findChildren<QCheckBox*>()) {
    if (c->text() == QStringLiteral("altes Formular")) alt = c;
  }
  ASSERT_NE(alt, nullptr);
  alt->click();
  ausdrucke.push_back(drucken(f, "logo-formular.pdf"));
  alt->click();
  QTest::mouseClick(Knopf(f, QStringLiteral("Sozial&vers.-\nAuswirkung")), Qt::LeftButton);
  ASSERT_NE(p->ausgleichFenster(), nullptr);
  ausdrucke.push_back(drucken(*p->ausgleichFenster(), "logo-auswirkung.pdf"));

  for (const std::string& pdf : ausdrucke) {
    SCOPED_TRACE(pdf);
    const auto bilder = printouts::testing::PdfBildgroessen(pdf);
    EXPECT_NE(std::find(bilder.begin(), bilder.end(), std::pair<int, int>(48, 24)), bilder.end())
        << bilder.size() << " pictures, none 48 x 24";
  }
}

// A printout into a PDF opens in the folder of cases (made for it), under
// the person's name; without a birth date the name ends with the surname.
TEST_F(Hauptweg, PdfImOrdnerDerFaelleUndOhneUnterstrich) {
  ASSERT_TRUE(BisZumErgebnis());
  const std::string ordner = p->zustand().programm.Datenordner;
  ASSERT_FALSE(ordner.empty());
  std::filesystem::remove_all(ordner);
  fakes.files.answers.push_back((std::filesystem::path(ordner) / "n.pdf").string());
  QTest::mouseClick(Knopf(*p->ergebnisFenster(), QStringLiteral("&Drucken")), Qt::LeftButton);
  ASSERT_EQ(fakes.files.calls.size(), 1u);
  EXPECT_EQ(fakes.files.calls[0].request.folder, ordner);
  EXPECT_EQ(fakes.files.calls[0].request.fileName, "Mustermann_15_05_1980.pdf");
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ordner) / "n.pdf"));

  p->zustand().fall.KundeGeburtsdatum.clear();
  fakes.files.answers.push_back({});  // cancelled
  QTest::mouseClick(Knopf(*p->ergebnisFenster(), QStringLiteral("&Drucken")), Qt::LeftButton);
  ASSERT_EQ(fakes.files.calls.size(), 2u);
  EXPECT_EQ(fakes.files.calls[1].request.fileName, "Mustermann.pdf");
}

// "Gesamtbrutto:" is one figure wherever it is shown: the results window's
// row, the employee statement's row and the employer statement's row all
// give the total gross of the month, the sum of the statement's itemised
// lines above it. March 2026, 4.000,00 base pay, no pay reduction set.
//  - nothing: 4.000,00 on both sides.
//  - goods voucher 50,00 paid on top: the pay stays 4.000,00 and the voucher
//    comes beside it, 4.050,00 after.
//  - goods voucher 50,00 by converting pay: 3.950,00 cash and the voucher,
//    4.000,00 after.
//  - meal vouchers as benefit in kind, 15 days, by converting pay: the
//    employer's 15 x 3,10 = 46,50 replaces as much cash pay, 4.000,00 after
//    (the employee's own 15 x 4,57 = 68,55 comes out of the net).
//  - the same paid on top: the employer pays the whole voucher, the meal
//    value 68,55 taxed as benefit in kind, 4.000,00 + 46,50 + 68,55 =
//    4.115,05 after.
//  - a company car's benefit of 300,00 and the voucher on top: the benefit is
//    part of the gross in both columns, 4.300,00 before and 4.350,00 after.
TEST_F(Hauptweg, GesamtbruttoImFensterUndAufBeidenNachweisenGleich) {
  struct Fall {
    const char* name;
    int warenZus, essenSachZus;
    bool gutschein, essen;
    const char* vorteil;  // benefit in kind entered in the main window
    long long vorherCent, nachherCent;
  };
  const std::vector<Fall> faelle = {
      {"nothing", 0, 0, false, false, nullptr, 400000, 400000},
      {"goods voucher on top", 1, 0, true, false, nullptr, 400000, 405000},
      {"goods voucher by conversion", 0, 0, true, false, nullptr, 400000, 400000},
      {"meal vouchers in kind by conversion", 0, 0, false, true, nullptr, 400000, 400000},
      {"meal vouchers in kind on top", 0, 1, false, true, nullptr, 400000, 411505},
      {"company car 300,00 and goods voucher on top", 1, 0, true, false, "300", 430000, 435000},
  };
  // Amounts as plain text, so that a failure shows them.
  const auto betrag = [](const std::optional<std::string>& text) {
    const auto wert = text ? rules::GeldtextWert(*text) : std::nullopt;
    EXPECT_TRUE(wert.has_value()) << (text ? *text : std::string("(empty)"));
    return wert.value_or(Currency()).toPlainString();
  };
  const auto summieren = [](const std::string& a, const std::string& b) {
    return (*Currency::parse(a) + *Currency::parse(b)).toPlainString();
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    TearDown();
    SetUp();
    fall::Einstellungen& e = p->zustand().einstellungen;
    e.WarenZus = fall.warenZus;
    e.EssenSachZus = fall.essenSachZus;
    if (e.Warengutscheinname.empty()) e.Warengutscheinname = "Gutscheinkarte";
    VerdienstFuellen();
    if (fall.vorteil) Tippen(Widget<QLineEdit>(vw(p->verdienst().GeldWerterV)), fall.vorteil);
    Uebergeben();
    auto& c = p->cafe();
    if (fall.gutschein) Eintippen(cw(c.WarenCmb), QStringLiteral("50"));
    if (fall.essen) {
      Anklicken(cw(c.ScheckOpt[0]));
      Eintippen(cw(c.EssScheck), QStringLiteral("15"));
      Anklicken(cw(c.EssScheck.Haken));
      ASSERT_EQ(p->zustand().fall.EssenArt, 0) << "benefit in kind";
      ASSERT_EQ(p->bausteine().EssenScheckUmwandlung, *Currency::parse("46.50"));
      ASSERT_EQ(p->bausteine().EssSachbezANSach, *Currency::parse("68.55"));
    }
    ASSERT_TRUE(Ergebnis());
    const results::ErgebnisForm& f = *p->ergebnis();
    const std::string fensterVorher = betrag(f.Label2[6].caption());
    const std::string fensterNachher = betrag(f.Label5[6].caption());
    EXPECT_EQ(fensterVorher, Currency::fromRaw(fall.vorherCent * 100).toPlainString()) << "window, before";
    EXPECT_EQ(fensterNachher, Currency::fromRaw(fall.nachherCent * 100).toPlainString()) << "window, after";
    // Beside the taxable gross (no tax-free pay in these cases) stand only
    // the modules, all tax-free here.
    EXPECT_EQ(fensterVorher, betrag(f.Label2[7].caption())) << "taxable gross, before";
    EXPECT_EQ(fensterNachher, summieren(betrag(f.Label5[7].caption()), p->bausteine().BausteinSumme.toPlainString()))
        << "taxable gross and modules, after";

    ASSERT_TRUE(p->letzteEingaben().has_value());
    const printouts::Nachweisdaten d = p->NachweisdatenFuer(f.Druckvorlage());
    printouts::Aufzeichnung an;
    printouts::ArbeitnehmerKoerper(d, an);
    std::string postenVorher = "0", postenNachher = "0";
    const printouts::Aufzeichnung::Zeile* summe = nullptr;
    for (const auto& z : an.zeilen) {
      if (z.beschriftung == "Gesamtbrutto:") {
        summe = &z;
        break;
      }
      if (z.vorher) postenVorher = summieren(postenVorher, betrag(z.vorher));
      postenNachher = summieren(postenNachher, betrag(z.nachher));
    }
    ASSERT_NE(summe, nullptr);
    EXPECT_EQ(betrag(summe->vorher), fensterVorher) << "employee statement, before";
    EXPECT_EQ(betrag(summe->nachher), fensterNachher) << "employee statement, after";
    EXPECT_EQ(postenVorher, fensterVorher) << "itemised lines, before";
    EXPECT_EQ(postenNachher, fensterNachher) << "itemised lines, after";

    printouts::Aufzeichnung ag;
    printouts::ArbeitgeberKoerper(d, ag);
    const auto* agSumme = ag.finde("Gesamtbrutto:");
    ASSERT_NE(agSumme, nullptr);
    EXPECT_EQ(betrag(agSumme->vorher), fensterVorher) << "employer statement, before";
    EXPECT_EQ(betrag(agSumme->nachher), fensterNachher) << "employer statement, after";
  }
}

// Each printout the results window starts (both statements, the older form,
// the effects report) offers its PDF in the folder of cases; cancelled, it
// writes nothing and says nothing.
TEST_F(Hauptweg, JederAusdruckDesErgebnisfenstersImOrdnerDerFaelle) {
  ASSERT_TRUE(BisZumErgebnis());
  const std::string ordner = p->zustand().programm.Datenordner;
  ASSERT_FALSE(ordner.empty());
  results::ErgebnisFenster& f = *p->ergebnisFenster();
  QCheckBox* alt = nullptr;
  for (QCheckBox* c : f.findChildren<QCheckBox*>()) {
    if (c->text() == QStringLiteral("altes Formular")) alt = c;
  }
  ASSERT_NE(alt, nullptr);
  const auto drucken = [&](QWidget& fenster, const char* was) {
    SCOPED_TRACE(was);
    fakes.files.calls.clear();
    fakes.files.answers.push_back({});  // cancelled
    QTest::mouseClick(Knopf(fenster, QStringLiteral("&Drucken")), Qt::LeftButton);
    ASSERT_EQ(fakes.files.calls.size(), 1u);
    EXPECT_EQ(fakes.files.calls[0].request.folder, ordner);
    EXPECT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  };
  drucken(f, "employee statement");
  QTest::mouseClick(Knopf(f, QStringLiteral("&AG-Sicht")), Qt::LeftButton);
  drucken(f, "employer statement");
  alt->click();
  drucken(f, "older form");
  alt->click();
  QTest::mouseClick(Knopf(f, QStringLiteral("Sozial&vers.-\nAuswirkung")), Qt::LeftButton);
  ASSERT_NE(p->ausgleichFenster(), nullptr);
  drucken(*p->ausgleichFenster(), "effects report");
}

// Enter on a focused button presses it: through the main road by keyboard.
TEST_F(Hauptweg, EingabetasteDruecktDenKnopfMitDemFokus) {
  VerdienstFuellen();
  const auto eingabe = [](QAbstractButton* knopf, Qt::Key taste) {
    ASSERT_NE(knopf, nullptr);
    knopf->window()->activateWindow();
    knopf->setFocus(Qt::TabFocusReason);
    QTest::keyClick(knopf, taste);
    QApplication::processEvents();
  };
  eingabe(Widget<QAbstractButton>(vw(p->verdienst().Command1[1])), Qt::Key_Return);
  EXPECT_TRUE(p->cafeFenster().isVisible());
  eingabe(Widget<QAbstractButton>(cw(p->cafe().Command1[2])), Qt::Key_Enter);
  ASSERT_NE(p->ergebnisFenster(), nullptr);
  EXPECT_TRUE(p->ergebnisFenster()->isVisible());
  eingabe(Knopf(*p->ergebnisFenster(), QStringLiteral("<-- &Eingaben")), Qt::Key_Return);
  EXPECT_EQ(p->ergebnis(), nullptr);
  EXPECT_TRUE(p->cafeFenster().isVisible());
}

// "Bausteine, bAV etc. auf Null setzen" from the menu asks first; "Nein"
// keeps every module.
TEST_F(Hauptweg, BausteineAufNullFragtZuerst) {
  VerdienstFuellen();
  Uebergeben();
  auto& cafe = p->cafeFenster();
  cafe.reiter()->setCurrentIndex(1);
  auto* waren = Widget<QComboBox>(cw(p->cafe().WarenCmb));
  Tippen(waren->lineEdit(), QStringLiteral("40"));
  ASSERT_EQ(p->bausteine().Warengutschein, Currency::fromWhole(40));
  QAction* nullen = nullptr;
  for (QAction* a : cafe.findChildren<QAction*>()) {
    if (a->text().startsWith(QStringLiteral("Bausteine, bAV etc. auf Null setzen"))) nullen = a;
  }
  ASSERT_NE(nullen, nullptr);
  fakes.dialogs.answers.push_back(MessageAnswer::No);
  nullen->trigger();
  ASSERT_EQ(fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(fakes.dialogs.messages[0].text, modules::kBausteineNullFrage);
  EXPECT_EQ(p->bausteine().Warengutschein, Currency::fromWhole(40));
  fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  nullen->trigger();
  EXPECT_EQ(p->bausteine().Warengutschein, Currency());
}

// The short guide names only commands the windows have: every text it
// quotes in „…“ is the caption of a menu entry or a button of a window of
// the program (without its "&" and its shortcut).
TEST_F(Hauptweg, KurzeinfuehrungNenntNurVorhandeneBefehle) {
  std::set<std::string> befehle;
  const auto sammeln = [&](QWidget& fenster) {
    const auto eintragen = [&](QString text) {
      text = text.section(QLatin1Char('\t'), 0, 0);
      text.remove(QLatin1Char('&'));
      text.replace(QLatin1Char('\n'), QLatin1Char(' '));
      befehle.insert(text.simplified().toStdString());
    };
    for (QAction* a : fenster.findChildren<QAction*>()) eintragen(a->text());
    for (QAbstractButton* k : fenster.findChildren<QAbstractButton*>()) eintragen(k->text());
  };
  VerdienstFuellen();
  sammeln(p->verdienstFenster());
  // The settings window, opened from its menu entry.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* f = dynamic_cast<qtview::VVLEinstFenster*>(w);
      if (f == nullptr || !f->isVisible()) continue;
      sammeln(*f);
      f->findChild<QPushButton*>(QStringLiteral("Command1_1"))->click();
    }
  });
  p->verdienst().mnuEinst.click();
  Uebergeben();
  sammeln(p->cafeFenster());
  QTest::mouseClick(Widget<QAbstractButton>(cw(p->cafe().Command1[2])), Qt::LeftButton);
  ASSERT_NE(p->ergebnisFenster(), nullptr);
  sammeln(*p->ergebnisFenster());
  QTest::mouseClick(Knopf(*p->ergebnisFenster(), QStringLiteral("&AG-Sicht")), Qt::LeftButton);
  sammeln(*p->ergebnisFenster());
  QTest::mouseClick(Knopf(*p->ergebnisFenster(), QStringLiteral("Sozial&vers.-\nAuswirkung")), Qt::LeftButton);
  ASSERT_NE(p->ausgleichFenster(), nullptr);
  sammeln(*p->ausgleichFenster());

  std::ifstream datei(KURZEINFUEHRUNG_MD);
  ASSERT_TRUE(datei) << KURZEINFUEHRUNG_MD;
  const std::string text((std::istreambuf_iterator<char>(datei)), {});
  const std::string auf = "\u201E", zu = "\u201C";  // „ and “
  int genannt = 0;
  for (std::size_t a = text.find(auf); a != std::string::npos; a = text.find(auf, a + 1)) {
    const std::size_t b = text.find(zu, a);
    ASSERT_NE(b, std::string::npos) << text.substr(a, 60);
    std::string befehl = QString::fromStdString(text.substr(a + auf.size(), b - a - auf.size())).simplified().toStdString();
    ++genannt;
    EXPECT_TRUE(befehle.count(befehl)) << "the guide names „" << befehl << "“, which no window offers";
  }
  EXPECT_GE(genannt, 10) << "the guide quotes its commands in „…“";
  if (HasFailure()) {
    std::string alle;
    for (const std::string& b : befehle) alle += "  " + b + "\n";
    ADD_FAILURE() << "commands of the windows:\n" << alle;
  }
}

}  // namespace
}  // namespace mv::app
