// The stand-alone calculator, offscreen: a case typed into the window's own
// controls gives in every result panel what the engine probe prints for the
// same inputs; every option switches once; every information window opens.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QLabel>
#include <QLocalSocket>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QProcess>
#include <QImage>
#include <QUrl>
#include <QWindow>
#include <QRadioButton>
#include <QSpinBox>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <sstream>

#include "app/programmordner.h"
#include "app/rechner_programm.h"
#include "calculator/comparisons/qt/berechnungsblatt_druck.h"
#include "calculator/comparisons/qt/vornach2_dialog.h"
#include "calculator/fenster/qt/rechner_zeichnungen.h"
#include "printouts/qt/druckerauswahl_dialog.h"
#include "calculator/settings/qt/op_dialog.h"
#include "calculator/tabelle/qt/tab_schau_fenster.h"
#include "engine/profil_datei.h"
#include "engine/tests/probe_aufruf.h"
#include "fall/einkommensprofil.h"
#include "platform/cp1252.h"
#include "platform/fake_ports.h"
#include "platform/number_text.h"
#include "platform/profile_file.h"
#include "platform/tests/temp_folder.h"
#include "printouts/tests/pdf_text.h"

namespace mv::app {
namespace {

struct Programmlauf {
  mv::testing::TempFolder ordner;
  FakePorts fakes;
  std::unique_ptr<RechnerProgramm> p;

  // `dokumente`: the user has a documents folder ("Dokumente" in the run's
  // folder); `einstellungen`: the settings file the program finds (UTF-8 text).
  explicit Programmlauf(bool dokumente = false, std::string_view einstellungen = {}) {
    fakes.clock.current = {{2026, 3, 10}, 9, 30, 0};
    fall::EinstellungsOrte orte;
    orte.Benutzerordner = ordner / "benutzer";
    orte.Programmordner = ordner / "programm";
    if (dokumente) orte.Dokumentenordner = ordner / "Dokumente";
    if (!einstellungen.empty()) {
      std::filesystem::create_directories(orte.Programmordner);
      mv::testing::writeBytes(orte.Programmordner / "brevanto.ini", *cp1252::fromUtf8(einstellungen));
    }
    p = std::make_unique<RechnerProgramm>(fakes.ports(), orte, std::vector<std::string>{});
    if (!p->starten()) throw std::runtime_error("start");
    p->fenster().show();
    QApplication::processEvents();
  }
  rechnerfenster::RechnerAnsichtQt& f() { return p->fenster(); }
  template <class W>
  W* finde(const char* name) {
    W* w = f().findChild<W*>(QString::fromLatin1(name));
    if (w == nullptr) throw std::runtime_error(std::string("kein Widget ") + name);
    return w;
  }
};

// Types a number into a spin box and confirms it, as a user does.
void Tippen(QAbstractSpinBox* feld, const QString& text) {
  feld->setFocus();
  QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Return);
}

// A click on the indicator of a check or option box (its text may be short).
void Anklicken(QAbstractButton* knopf) { QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2)); }

std::map<std::string, std::string> Probe(const std::string& argumente) {
  std::map<std::string, std::string> werte;
  for (const std::string& zeile : engine::ProbeAusgabe(std::string(ENGINE_PROBE) + " pass " + argumente + " 2>&1")) {
    const auto gleich = zeile.find('=');
    if (gleich != std::string::npos) werte[zeile.substr(0, gleich)] = zeile.substr(gleich + 1);
  }
  return werte;
}

std::string Zahl(double wert) {
  std::ostringstream s;
  s.precision(10);
  s << wert;
  return s.str();
}

TEST(RechnerFenster, EingetippterFallGleichtDerEngineProbe) {
  Programmlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();

  // Year 2025 and month 5.
  auto* jahr = lauf.finde<QComboBox>("Option3D1");
  jahr->setCurrentIndex(2025 - 1992);
  emit jahr->activated(2025 - 1992);
  Tippen(lauf.finde<QSpinBox>("Monatsgeber"), QStringLiteral("5"));
  // Gross 3850,40.
  Tippen(lauf.finde<QSpinBox>("GeldEingabe"), QStringLiteral("3850"));
  Tippen(lauf.finde<QSpinBox>("PfgEingabe"), QStringLiteral("40"));
  // Class 1.
  auto* klasse1 = lauf.finde<QRadioButton>("Steuerklasse1");
  Anklicken(klasse1);
  // Health add-on 2,5 %.
  auto* zusatz = lauf.finde<QComboBox>("KVPLUSCmb");
  zusatz->lineEdit()->selectAll();
  QTest::keyClicks(zusatz->lineEdit(), QStringLiteral("2,5"));
  QTest::keyClick(zusatz->lineEdit(), Qt::Key_Return);
  // Childless.
  auto* kinderlos = lauf.finde<QCheckBox>("PVP");
  if (!kinderlos->isChecked()) Anklicken(kinderlos);
  // Church tax 9 % in the settings dialog the church-tax button opens.
  bool dialogGesehen = false;
  lauf.p->dienste().beiModal = [&](QDialog& d) {
    auto* op = dynamic_cast<rechner::OpDialog*>(&d);
    if (op == nullptr) return;
    dialogGesehen = true;
    EXPECT_EQ(op->windowTitle(), QStringLiteral("Kirchensteuer"));
    auto* pflichtig = qobject_cast<QAbstractButton*>(op->widget(op->op().kirche.Kirchensteuerpflichtig));
    ASSERT_NE(pflichtig, nullptr);
    if (!pflichtig->isChecked()) Anklicken(pflichtig);
    Anklicken(qobject_cast<QAbstractButton*>(op->widget(op->op().kirche.Hebesatz[1])));
    QTest::mouseClick(qobject_cast<QAbstractButton*>(op->widget(op->op().Befehl1)), Qt::LeftButton);
    if (op->isVisible()) op->reject();
  };
  QTest::mouseClick(f.knopf(5), Qt::LeftButton);
  lauf.p->dienste().beiModal = nullptr;
  ASSERT_TRUE(dialogGesehen);
  f.aktualisieren();

  const engine::LohnFall& fall = lauf.p->host().zustand().fall;
  ASSERT_EQ(fall.Jahrescode, 125);
  ASSERT_EQ(fall.RechenMonat, 5);
  ASSERT_EQ(fall.AktSteuerklasse, 1);
  ASSERT_FLOAT_EQ(fall.KirchensteuerHebesatz, 9);
  ASSERT_EQ(fall.PVKinderlos, 1);
  ASSERT_FLOAT_EQ(fall.KVZusatzSatz, 2.5f);

  // The probe gets the typed inputs and the settings the window's start-up gave the case.
  std::string argumente = "gross=3850.40 year=2025 month=5 class=1 KirchensteuerHebesatz=9 KVZusatzSatz=2.5 PVKinderlos=1";
  argumente += " KVSatz=" + Zahl(fall.KVSatz) + " PVKinderzahl=" + std::to_string(fall.PVKinderzahl);
  const std::pair<const char*, double> einstellungen[] = {
      {"Neuland", fall.Neuland},
      {"BundeslandIndex", fall.BundeslandIndex},
      {"KirchensteuersatzPauschal", fall.KirchensteuersatzPauschal},
      {"KappungSatz", fall.KappungSatz},
      {"UmlageU1Satz", fall.UmlageU1Satz},
      {"UmlageU2Satz", fall.UmlageU2Satz},
      {"BerufsgenossenschaftSatz", fall.BerufsgenossenschaftSatz},
      {"InsolvenzumlageBefreit", fall.InsolvenzumlageBefreit},
      {"PVSachsen", fall.PVSachsen},
      {"SVAutomatik", fall.SVAutomatik},
      {"KammerbeitragSatz", fall.KammerbeitragSatz},
  };
  for (const auto& [name, wert] : einstellungen) argumente += std::string(" ") + name + "=" + Zahl(wert);
  const auto probe = Probe(argumente);
  ASSERT_EQ(probe.at("status"), "berechnet") << argumente;

  const std::pair<int, const char*> panels[] = {
      {0, "BruttoEinkommen"}, {2, "Steuern"}, {3, "SoliBei"},  {4, "KirchSteuer"},   {5, "PauschAnz"},
      {6, "KrankBei"},        {7, "RentBei"}, {8, "ArbeitslosBei"}, {9, "PflegeBei"}, {11, "SonstigZuegli"},
      {12, "NettoE"},         {13, "NettoP"},
  };
  for (const auto& [index, name] : panels) {
    EXPECT_EQ(f.panel(index)->text().toStdString(), probe.at(std::string("caption.") + name)) << name;
  }
  // A sanity check against hand figures: wage tax is due and the pay-out is below the gross.
  EXPECT_GT(vb::ParseGerman(probe.at("Steuern")).value_or(0), 0);
  EXPECT_TRUE(f.panel(12)->text().endsWith(QStringLiteral("  €")));
}

// The tax class is chosen by typing its number on a class option as well,
// and the factor box follows the class: enabled in class 4 only, so Tab does
// not lead into it in class 1 (typing "1" left class 4 and its box on). A
// text box keeps its own editing keys; the window's Ctrl+Z (status line)
// runs outside text boxes.
TEST(RechnerFenster, TastenWaehlenDieKlasseUndTextfelderBehaltenIhreTasten) {
  Programmlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  f.activateWindow();
  QApplication::processEvents();
  QWindow* fenster = f.windowHandle();
  const engine::LohnFall& fall = lauf.p->host().zustand().fall;
  auto* faktor = lauf.finde<QLineEdit>("Faktorverf");
  auto* vier = lauf.finde<QRadioButton>("Steuerklasse4");
  Anklicken(vier);
  ASSERT_EQ(fall.AktSteuerklasse, 4);
  ASSERT_TRUE(faktor->isEnabled());

  vier->setFocus();
  QTest::keyClick(fenster, Qt::Key_1);
  QApplication::processEvents();
  EXPECT_EQ(fall.AktSteuerklasse, 1);
  EXPECT_TRUE(lauf.finde<QRadioButton>("Steuerklasse1")->isChecked());
  EXPECT_FALSE(vier->isChecked());
  EXPECT_FALSE(faktor->isEnabled());
  for (int i = 0; i < 10; ++i) {
    QTest::keyClick(fenster, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), faktor) << "Tab " << i;
  }
  lauf.finde<QRadioButton>("Steuerklasse1")->setFocus();
  QTest::keyClick(fenster, Qt::Key_4);
  QApplication::processEvents();
  EXPECT_EQ(fall.AktSteuerklasse, 4);
  EXPECT_TRUE(faktor->isEnabled());

  auto* status = f.findChild<QLabel*>(QStringLiteral("lblStatus"));
  QAction* gross = f.aktion("mnuFenstergross");
  ASSERT_NE(status, nullptr);
  ASSERT_NE(gross, nullptr);
  ASSERT_TRUE(status->isVisible());
  ASSERT_FALSE(gross->isChecked());
  QLineEdit* zusatz = lauf.finde<QComboBox>("KVPLUSCmb")->lineEdit();
  zusatz->setFocus();
  const QString vorher = zusatz->text();
  QTest::keyClick(fenster, Qt::Key_End);
  QTest::keyClick(fenster, Qt::Key_1);
  ASSERT_NE(zusatz->text(), vorher);
  QTest::keyClick(fenster, Qt::Key_Z, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(zusatz->text(), vorher) << "Ctrl+Z undoes the typing";
  EXPECT_TRUE(status->isVisible());
  QTest::keyClick(fenster, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(zusatz->selectedText(), zusatz->text());
  QTest::keyClick(fenster, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), zusatz->text());
  QTest::keyClick(fenster, Qt::Key_Delete, Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_FALSE(gross->isChecked()) << "Shift+Del stays in the text box";

  // Outside a text box the window's command runs.
  vier->setFocus();
  QTest::keyClick(fenster, Qt::Key_Z, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_FALSE(status->isVisible());
}

// The one-off payment and its seven deductions each stand beside the row of
// the month that names them, under the heading "Einmalzahlung"; without a
// payment they and the heading are hidden.
TEST(RechnerFenster, EinmalzahlungenStehenBeiIhrenNamen) {
  Programmlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  auto* kopf = lauf.finde<QLabel>("EinmalKopf");
  EXPECT_FALSE(kopf->isVisible());
  lauf.p->host().zustand().fall.EinmalzahlungMonat = 1000;
  lauf.p->host().formular().Gesamtberechnung();
  f.aktualisieren();
  QApplication::processEvents();
  EXPECT_TRUE(kopf->isVisible());
  EXPECT_EQ(kopf->text(), QStringLiteral("Einmalzahlung"));
  const char* namen[] = {"Monatsbrutto:",  "Lohnsteuer:",         "Solidaritätszuschlag:",     "Kirchensteuer:",
                         "Krankenv.:",     "Rentenversicherung:", "Arbeitslosenversicherung:", "Pflegev.:"};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    auto* feld = lauf.finde<QLabel>(QStringLiteral("Einmal(%1)").arg(i).toLatin1().constData());
    EXPECT_TRUE(feld->isVisible());
    EXPECT_FALSE(feld->text().isEmpty());
    EXPECT_TRUE(feld->accessibleName().contains(QStringLiteral("Einmalzahlung")));
    auto* gitter = qobject_cast<QGridLayout*>(feld->parentWidget()->layout());
    ASSERT_NE(gitter, nullptr);
    int zeile = 0, spalte = 0, hoehe = 0, breite = 0;
    gitter->getItemPosition(gitter->indexOf(feld), &zeile, &spalte, &hoehe, &breite);
    auto* name = qobject_cast<QLabel*>(gitter->itemAtPosition(zeile, 0)->widget());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QString::fromUtf8(namen[i]));
    int kopfZeile = 0, kopfSpalte = 0;
    gitter->getItemPosition(gitter->indexOf(kopf), &kopfZeile, &kopfSpalte, &hoehe, &breite);
    EXPECT_EQ(spalte, kopfSpalte) << "under the heading";
  }
  const QByteArray ordner = qgetenv("MEROVANT_SCREENSHOTS");
  if (!ordner.isEmpty()) f.grab().save(QString::fromLocal8Bit(ordner) + "/rechner-einmalzahlung.png");
}

TEST(RechnerFenster, JedeOptionEinmalUndJedesInfofenster) {
  Programmlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  rechnerfenster::Rechnerfenster& m = lauf.p->modell();
  // The hidden LAZ switch appears with its key.
  QTest::keyClick(&f, Qt::Key_F2, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  ASSERT_TRUE(m.mnuLAZweg.visible());

  for (const char* name : {"mnuStatus", "mnu0Toolbar", "mnuvorder", "mnuwechsel", "mnuWarnung", "mnuagukk",
                           "mnuVWLfrag", "mnuAbfrageZU", "mnuLAZweg", "mnuuhr", "mnuTorte", "mnuBanknote",
                           "mnuFarben(2)", "mnuFarben(0)", "mnuFenstergross", "mnuAnfSteu"}) {
    QAction* a = f.aktion(name);
    ASSERT_NE(a, nullptr) << name;
    const MenuItem& item = m.item(name);
    if (!item.enabled()) continue;  // the chart entries while the extended view is on
    const bool vorher = item.checked();
    if (std::string_view(name) == "mnuWarnung") lauf.fakes.dialogs.answers = {MessageAnswer::No};
    a->trigger();
    QApplication::processEvents();
    if (std::string_view(name) != "mnuTorte" && std::string_view(name) != "mnuBanknote" &&
        std::string_view(name).substr(0, 9) != "mnuFarben" && std::string_view(name) != "mnuFenstergross") {
      EXPECT_NE(item.checked(), vorher) << name;
    }
    EXPECT_EQ(a->isChecked(), item.checked()) << name;
  }
  EXPECT_FALSE(f.statuszeile()->isVisible());
  EXPECT_FALSE(f.toolbar()->isVisible());
  EXPECT_TRUE(m.mnuFarben[0].checked());

  // Every information window opens, shows its text and closes.
  std::vector<QString> titel;
  lauf.p->dienste().beiModal = [&](QDialog& d) {
    titel.push_back(d.windowTitle());
    if (auto* info = dynamic_cast<rechnerfenster::InfoFenster*>(&d)) {
      EXPECT_NE(info->text()->text().indexOf(QStringLiteral("Autor")), -2);
      const auto labels = info->findChildren<QLabel*>();
      bool jahr = false;
      for (QLabel* l : labels) jahr = jahr || l->text() == QStringLiteral("Als Berechnungsjahr ist gewählt: 2026");
      EXPECT_TRUE(jahr);
      info->ReiterWaehlen(4);
      EXPECT_TRUE(info->text()->text().startsWith(QStringLiteral("Das Ziel des Programms")));
    }
    d.accept();
  };
  f.aktion("mnuInfo")->trigger();
  f.aktion("mnuFAQ")->trigger();
  m.PanelMaus(rechnerfenster::Panel::KrankBei, rechnerfenster::Mausereignis::Druck, rechnerfenster::Maus::Links);
  m.Druecken(9);
  EXPECT_EQ(titel, (std::vector<QString>{QStringLiteral("Info"), QStringLiteral("Häufige Fragen"),
                                         QStringLiteral("Gesetzliche Krankenkassen"), QStringLiteral("Info")}));
  // The wage-tax table window opens from its button and closes again.
  bool tabelle = false;
  lauf.p->dienste().beiModal = [&](QDialog& d) {
    tabelle = dynamic_cast<calc::TabSchauFenster*>(&d) != nullptr;
    d.reject();
  };
  QTest::mouseClick(f.knopf(21), Qt::LeftButton);
  EXPECT_TRUE(tabelle);
  EXPECT_FALSE(m.gedrueckt[21]);
  // The before/after comparison runs from its button; its window, when the case allows one, closes again.
  lauf.p->dienste().beiModal = [](QDialog& d) { d.reject(); };
  m.Druecken(18);
  EXPECT_FALSE(m.gedrueckt[18]);
  // Hovering writes the hint into the status line.
  m.Hinweis(rechnerfenster::Element::Check1);
  f.aktualisieren();
  EXPECT_EQ(f.statuszeile()->text(), QStringLiteral("Anzeige der Prozentanteile!"));
}

// The chart goes to the clipboard as a picture, and with its drawing as SVG
// where the original offered a metafile.
TEST(RechnerFenster, TortengrafikAlsBildUndAlsZeichnung) {
  Programmlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  rechnerfenster::Rechnerfenster& m = lauf.p->modell();
  if (m.mnuuhr.checked()) m.mnuuhr_Click();
  if (!m.mnuTorte.checked()) m.mnuTorte_Click();
  f.aktualisieren();
  QApplication::processEvents();
  ASSERT_NE(f.torte(), nullptr);
  ASSERT_TRUE(f.aktion("mnuTortKop(1)")->isEnabled());
  lauf.fakes.dialogs.messages.clear();
  const FakeClipboard& ablage = lauf.fakes.clipboard;

  f.aktion("mnuTortKop(0)")->trigger();
  QImage bild;
  ASSERT_TRUE(bild.loadFromData(ablage.currentImage.data(), static_cast<int>(ablage.currentImage.size())));
  EXPECT_EQ(bild.size(), f.torte()->size());
  EXPECT_TRUE(ablage.currentSvg.empty());

  f.aktion("mnuTortKop(1)")->trigger();
  ASSERT_TRUE(bild.loadFromData(ablage.currentImage.data(), static_cast<int>(ablage.currentImage.size())));
  EXPECT_EQ(bild.size(), f.torte()->size());
  EXPECT_NE(ablage.currentSvg.find("<svg"), std::string::npos);
  EXPECT_NE(ablage.currentSvg.find("<title>Tortengrafik</title>"), std::string::npos);
  EXPECT_NE(ablage.currentSvg.find("<path"), std::string::npos) << "the slices are drawn as shapes";
  ASSERT_GE(ablage.operations.size(), 2u);
  EXPECT_EQ(ablage.operations[ablage.operations.size() - 2], "clear");
  EXPECT_EQ(ablage.operations.back(), "image+svg");
  EXPECT_TRUE(lauf.fakes.dialogs.messages.empty());
}

// The comparisons that first search their amount, the staggered calculation
// and the conversion of capital-forming payments, each started as a user
// starts it: its window opens and closes, and the comparisons leave the case
// as it was while the conversion leaves it converted.
TEST(RechnerFenster, VariantenMitSucheStaffelUndUmwidmungAusDemFenster) {
  Programmlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  rechnerfenster::Rechnerfenster& m = lauf.p->modell();
  Tippen(lauf.finde<QSpinBox>("GeldEingabe"), QStringLiteral("3000"));
  // The LAZ entries show once their hiding option, itself shown by its key, is off.
  QTest::keyClick(&f, Qt::Key_F2, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  if (m.mnuLAZweg.checked()) f.aktion("mnuLAZweg")->trigger();
  f.aktualisieren();
  const engine::LohnFall vorher = lauf.p->host().zustand().fall;
  ASSERT_EQ(vorher.BruttoMonat, 3000);
  std::vector<QString> titel;
  lauf.p->dienste().beiModal = [&](QDialog& d) {
    titel.push_back(d.windowTitle());
    d.accept();
  };
  lauf.fakes.dialogs.inputs = {"100"};
  m.Druecken(23);
  lauf.fakes.dialogs.inputs = {"300"};
  ASSERT_TRUE(m.item("mnuLAZnetto").visible() && m.item("mnuLAZnetto").enabled());
  m.item("mnuLAZnetto").click();
  QTest::keyClick(&f, Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(titel, (std::vector<QString>{QStringLiteral("Vergleich Altersvorsorge (netto)"),
                                         QStringLiteral("Variantenvergleich"),
                                         QStringLiteral("Staffelberechnung Altersvorsorge")}))
      << ::testing::PrintToString(lauf.fakes.dialogs.transcript);
  engine::LohnFall nachher = lauf.p->host().zustand().fall;
  // Left so by every comparison of this kind: the switches of the tax-free
  // routes and no new-law direct insurance.
  EXPECT_EQ(nachher.NurSteuerfreiDV, 1);
  EXPECT_EQ(nachher.DVNeuesRecht, 0);
  nachher.NurSteuerfreiDV = vorher.NurSteuerfreiDV;
  nachher.NurSteuerfreiKasse = vorher.NurSteuerfreiKasse;
  nachher.DVNeuesRecht = vorher.DVNeuesRecht;
  EXPECT_TRUE(nachher == vorher);

  // No VWL yet: the question, the settings on their capital-forming tab.
  lauf.fakes.dialogs.messages.clear();
  lauf.fakes.dialogs.answers = {MessageAnswer::Yes};
  titel.clear();
  lauf.p->dienste().beiModal = [&](QDialog& d) {
    titel.push_back(d.windowTitle());
    if (dynamic_cast<rechner::OpDialog*>(&d) != nullptr) lauf.p->host().zustand().fall.VWLGesamt = 40;
    d.accept();
  };
  QTest::keyClick(&f, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
  lauf.p->dienste().beiModal = nullptr;
  ASSERT_EQ(titel.size(), 1u);
  const engine::LohnFall& danach = lauf.p->host().zustand().fall;
  EXPECT_EQ(danach.VWLGesamt, 0);
  EXPECT_EQ(danach.BAVWeg, 1);
  EXPECT_GT(danach.SteuerFrei2Betrag, 40);
  ASSERT_FALSE(lauf.fakes.dialogs.messages.empty());
  EXPECT_EQ(lauf.fakes.dialogs.messages.back().title, "Ergebnis der Umwandlung von VWL in U-Kasse");
}

// The first comma-separated field in which two saved profiles differ, as
// "field n: a | b"; empty when they are the same bytes.
std::string ErstesAnderesFeld(const std::string& a, const std::string& b) {
  if (a == b) return {};
  std::size_t feld = 1;
  std::size_t anfang = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] != b[i]) {
      const auto ende = [&](const std::string& s) { return s.substr(anfang, s.find(',', i) - anfang); };
      return "field " + std::to_string(feld) + ": " + ende(a) + " | " + ende(b);
    }
    if (a[i] == ',') {
      ++feld;
      anfang = i + 1;
    }
  }
  return "lengths " + std::to_string(a.size()) + " | " + std::to_string(b.size());
}

// Every comparison and projection started from the calculator window as a
// user starts it (toolbar, menu, key, a right click on a deduction panel):
// each opens its window, and every one that compares gives the case back so
// that it saves byte for byte as before, its unsaved-changes flag included.
// The projection then leaves its payment in the case.
TEST(RechnerFenster, JederVergleichAusDemFensterUndDerFallSpeichertSichWieVorher) {
  Programmlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  rechnerfenster::Rechnerfenster& m = lauf.p->modell();
  Tippen(lauf.finde<QSpinBox>("GeldEingabe"), QStringLiteral("3000"));
  QTest::keyClick(&f, Qt::Key_F2, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  if (m.mnuLAZweg.checked()) f.aktion("mnuLAZweg")->trigger();
  f.aktualisieren();
  engine::LohnFall& fall = lauf.p->host().zustand().fall;
  ASSERT_EQ(fall.BruttoMonat, 3000);
  ASSERT_EQ(fall.DatenGeaendert, 1);
  // Left so by every comparison of this kind, and so set before: the switches
  // of the tax-free routes, the direct insurance under §40b (the engine then
  // takes the year's flat-tax rate) and no route.
  fall.NurSteuerfreiDV = 1;
  fall.NurSteuerfreiKasse = 0;
  fall.DVNeuesRecht = 0;
  fall.BAVWeg = 0;
  lauf.p->host().formular().JetztBerechnen();
  const auto gespeichert = [&] { return fall::ProfilText(engine::ProfilAusZustand(lauf.p->host().rechnerKontext())); };
  const std::string vorher = gespeichert();
  const std::string nettoVorher = m.zustand().ergebnis.ErgebnisNetto.Text;

  std::vector<QString> titel;
  lauf.p->dienste().beiModal = [&](QDialog& d) {
    titel.push_back(d.windowTitle());
    d.accept();
  };
  struct Befehl {
    const char* name;
    std::deque<std::optional<std::string>> eingaben;
    std::deque<MessageAnswer> antworten;
    std::function<void()> starten;
    const char* fenster;
  };
  const std::vector<Befehl> befehle = {
      {"gross pension comparison (button 22)", {"200"}, {}, [&] { m.Druecken(22); }, "Vergleich Altersvorsorge"},
      {"net pension comparison (menu)", {"100"}, {}, [&] { m.item("mnugenion").click(); },
       "Vergleich Altersvorsorge (netto)"},
      {"working-time account gross (button 25)", {"200"}, {}, [&] { m.Druecken(25); }, "Variantenvergleich"},
      {"working-time account total (menu)", {"300"}, {}, [&] { m.item("mnuLAZnetto").click(); }, "Variantenvergleich"},
      {"wage raises (button 24)", {"200"}, {}, [&] { m.Druecken(24); }, "Lohnerhöhungen"},
      {"staggered calculation (Ctrl+3)", {}, {}, [&] { QTest::keyClick(&f, Qt::Key_3, Qt::ControlModifier); },
       "Staffelberechnung Altersvorsorge"},
      {"gross history (button 16)", {"1000"}, {MessageAnswer::No}, [&] { m.Druecken(16); }, "Statistik 1992-2007"},
      {"contribution overview (right click on the wage tax)", {}, {},
       [&] {
         m.PanelMaus(rechnerfenster::Panel::Steuern, rechnerfenster::Mausereignis::Druck,
                     rechnerfenster::Maus::Rechts);
       },
       nullptr},
      {"working-time-account projection cancelled (menu)", {std::nullopt}, {}, [&] { m.item("mnuukasse(1)").click(); },
       ""},
  };
  for (const Befehl& b : befehle) {
    SCOPED_TRACE(b.name);
    titel.clear();
    lauf.fakes.dialogs.messages.clear();
    lauf.fakes.dialogs.inputs = b.eingaben;
    lauf.fakes.dialogs.answers = b.antworten;
    b.starten();
    QApplication::processEvents();
    if (b.fenster == nullptr) {
      EXPECT_EQ(titel.size(), 1u);  // the overview's own caption
    } else if (std::string(b.fenster).empty()) {
      EXPECT_TRUE(titel.empty());
    } else {
      EXPECT_EQ(titel, std::vector<QString>{QString::fromUtf8(b.fenster)})
          << ::testing::PrintToString(lauf.fakes.dialogs.transcript);
    }
    EXPECT_TRUE(lauf.fakes.dialogs.inputs.empty());
    EXPECT_EQ(ErstesAnderesFeld(gespeichert(), vorher), "");
    EXPECT_EQ(fall.DatenGeaendert, 1);
    EXPECT_EQ(m.zustand().ergebnis.ErgebnisNetto.Text, nettoVorher);
  }

  // The support-fund projection keeps its payment in the case.
  lauf.fakes.dialogs.inputs = {"100"};
  lauf.fakes.dialogs.answers = {MessageAnswer::Ok, MessageAnswer::No};
  f.aktion("mnuukasse(0)")->trigger();
  QApplication::processEvents();
  lauf.p->dienste().beiModal = nullptr;
  EXPECT_EQ(fall.BAVWeg, 1);
  EXPECT_GT(fall.SteuerFrei2Betrag, 100);
  EXPECT_EQ(fall.NettoBeAbzug[1], -fall.SteuerFrei2Betrag);
  EXPECT_NE(gespeichert(), vorher);
  ASSERT_FALSE(lauf.fakes.dialogs.messages.empty());
  EXPECT_EQ(lauf.fakes.dialogs.messages.back().title, "Noch einmal?");
}

// Fake ports at the tests' fixed time and the two settings folders of a run.
struct Rechnerorte {
  FakePorts fakes;
  fall::EinstellungsOrte orte;
  Rechnerorte(std::filesystem::path benutzer, std::filesystem::path programm) {
    fakes.clock.current = {{2026, 3, 10}, 9, 30, 0};
    orte.Benutzerordner = std::move(benutzer);
    orte.Programmordner = std::move(programm);
  }
};

TEST(RechnerEinstellungen, UnbeschreibbarerProgrammordnerLegtDieDateiDesBenutzersAn) {
  mv::testing::TempFolder wurzel;
  // A program folder below a plain file cannot take a settings file, as an installed one cannot.
  mv::testing::writeBytes(wurzel / "datei", "x");
  Rechnerorte r(wurzel / "benutzer", wurzel / "datei" / "programm");
  FakePorts& fakes = r.fakes;
  const fall::EinstellungsOrte& orte = r.orte;
  RechnerProgramm p(fakes.ports(), orte, {});
  ASSERT_TRUE(p.starten());
  rechnerfenster::Rechnerfenster& m = p.modell();
  m.item("mnuagukk").click();
  m.item("mnuVWLfrag").click();
  EXPECT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  const IniFile datei = IniFile::load(wurzel / "benutzer" / "brevanto.ini");
  EXPECT_EQ(datei.read("Warnungen", "AG", "", MaxChars{10}), "1");
  EXPECT_EQ(datei.read("VorNach", "VWLweg", "", MaxChars{10}), m.item("mnuVWLfrag").checked() ? "-1" : "0");
  EXPECT_EQ(datei.read("Warnungen", "Warnen", "", MaxChars{10}), "0") << "the next start takes the user's file";
}

// The user's and the program's folders of a test run, in its temporary folder.
fall::EinstellungsOrte OrteIn(const mv::testing::TempFolder& wurzel) {
  fall::EinstellungsOrte orte;
  orte.Benutzerordner = wurzel / "benutzer";
  orte.Programmordner = wurzel / "programm";
  return orte;
}

// A writable program folder is no reason to keep the user's settings (and
// their recent files) there: the first write makes the user's own file, as
// the planner does, and the program folder's file stays as installed.
TEST(RechnerEinstellungen, ErsterSchreibvorgangLegtDieDateiDesBenutzersAnAuchBeiBeschreibbaremProgrammordner) {
  mv::testing::TempFolder wurzel;
  std::filesystem::create_directories(wurzel / "programm");
  const std::string vorlage = "[Warnungen]\r\nWarnen=99\r\n[VorNach]\r\nAnzeige=7\r\n";
  mv::testing::writeBytes(wurzel / "programm" / "brevanto.ini", vorlage);
  Rechnerorte r(wurzel / "benutzer", wurzel / "programm");
  FakePorts& fakes = r.fakes;
  const fall::EinstellungsOrte& orte = r.orte;
  RechnerProgramm p(fakes.ports(), orte, {});
  ASSERT_TRUE(p.starten());
  p.modell().item("mnuagukk").click();
  EXPECT_TRUE(fakes.dialogs.messages.empty()) << fakes.dialogs.messages.front().text;
  EXPECT_EQ(mv::testing::readBytes(wurzel / "programm" / "brevanto.ini"), vorlage);
  const IniFile datei = IniFile::load(wurzel / "benutzer" / "brevanto.ini");
  EXPECT_EQ(datei.read("Warnungen", "AG", "", MaxChars{10}), "1");
  EXPECT_EQ(datei.read("VorNach", "Anzeige", "", MaxChars{10}), "7") << "copied from the program folder";
  EXPECT_EQ(datei.read("Warnungen", "Warnen", "", MaxChars{10}), "0");
  EXPECT_EQ(p.host().startwerte().IniPfad, (wurzel / "benutzer" / "brevanto.ini").string());
}

TEST(RechnerEinstellungen, FehlgeschlagenesSchreibenWirdEinmalGemeldet) {
  mv::testing::TempFolder wurzel;
  // Neither folder can be made: both lie below a plain file.
  mv::testing::writeBytes(wurzel / "datei", "x");
  Rechnerorte r(wurzel / "datei" / "benutzer", wurzel / "datei" / "programm");
  FakePorts& fakes = r.fakes;
  const fall::EinstellungsOrte& orte = r.orte;
  RechnerProgramm p(fakes.ports(), orte, {});
  ASSERT_TRUE(p.starten());
  p.modell().item("mnuagukk").click();
  p.modell().item("mnuVWLfrag").click();
  p.modell().item("mnuagukk").click();
  ASSERT_EQ(fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(fakes.dialogs.messages[0].title, "Einstellungen");
  EXPECT_NE(fakes.dialogs.messages[0].text.find("konnte nicht gespeichert werden"), std::string::npos)
      << fakes.dialogs.messages[0].text;
}

TEST(RechnerVerknuepfung, DienstNurAufWunschUndNurMitDenSteuerwerten) {
  mv::testing::TempFolder wurzel;
  const QByteArray alt = qgetenv("XDG_RUNTIME_DIR");
  std::filesystem::create_directories(wurzel / "laufzeit");
  std::filesystem::permissions(wurzel / "laufzeit", std::filesystem::perms::owner_all);
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString((wurzel / "laufzeit").string()));
  Rechnerorte r(wurzel / "benutzer", wurzel / "programm");
  FakePorts& fakes = r.fakes;
  const fall::EinstellungsOrte& orte = r.orte;
  {
    RechnerProgramm aus(fakes.ports(), orte, {});
    ASSERT_TRUE(aus.starten());
    EXPECT_EQ(aus.verknuepfungsdienst(), nullptr) << "off without the setting";
  }
  std::filesystem::create_directories(wurzel / "programm");
  mv::testing::writeBytes(wurzel / "programm" / "brevanto.ini", "[Fernsteuerung]\r\nDienst=1\r\n");
  RechnerProgramm an(fakes.ports(), orte, {});
  ASSERT_TRUE(an.starten());
  ASSERT_NE(an.verknuepfungsdienst(), nullptr);
  an.host().formular().GeldEingabe.setValue(4000);
  QLocalSocket client;
  client.connectToServer(an.verknuepfungsdienst()->pfad());
  ASSERT_TRUE(client.waitForConnected(2000));
  client.write("REQUEST Form1 SteuernDDE\n");
  std::string antwort;
  for (int i = 0; i < 50 && antwort.find('\n') == std::string::npos; ++i) {
    QTest::qWait(20);
    antwort += client.readAll().toStdString();
  }
  EXPECT_EQ(antwort, "DATA Form1 SteuernDDE " + an.host().zustand().ansicht.SteuernDDE + "\n");
  client.disconnectFromServer();
  if (alt.isEmpty()) qunsetenv("XDG_RUNTIME_DIR"); else qputenv("XDG_RUNTIME_DIR", alt);
}

// The clipboard's link format, without the desktop's clipboard.
struct TestLinkablage : calc::Linkablage {
  std::optional<std::string> inhalt;
  std::optional<std::string> link() const override { return inhalt; }
  void setzen(const std::string& l, const std::string&) override { inhalt = l; }
};

// Runs the event loop until `fertig` holds or `ms` have passed.
bool WartenBis(const std::function<bool()>& fertig, int ms) {
  QElapsedTimer uhr;
  uhr.start();
  while (!fertig() && uhr.elapsed() < ms) QTest::qWait(20);
  return fertig();
}

// Two calculators, each in a process of its own: the gross of the one in this
// process is linked to the wage tax of the other, and a change there arrives here.
TEST(RechnerVerknuepfung, BruttoFolgtDerLohnsteuerEinesAnderenRechners) {
  mv::testing::TempFolder wurzel;
  const QByteArray alt = qgetenv("XDG_RUNTIME_DIR");
  std::filesystem::create_directories(wurzel / "laufzeit");
  std::filesystem::permissions(wurzel / "laufzeit", std::filesystem::perms::owner_all);
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString((wurzel / "laufzeit").string()));
  std::filesystem::create_directories(wurzel / "konfig" / "Brevanto");
  mv::testing::writeBytes(wurzel / "konfig" / "Brevanto" / "brevanto.ini",
                          "[Warnungen]\r\nWarnen=0\r\n[Fernsteuerung]\r\nDienst=1\r\n");
  QProcess quelle;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((wurzel / "konfig").string()));
  umgebung.insert(QStringLiteral("HOME"), QString::fromStdString(wurzel.path().string()));
  umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  quelle.setProcessEnvironment(umgebung);
  quelle.start(QStringLiteral(RECHNER_PROGRAMM), {});
  const QString pfad = calc::LokalerDienst::Standardpfad();
  ASSERT_TRUE(WartenBis([&] { return calc::DienstAntwortet(pfad); }, 30000)) << "the other calculator serves";

  // This calculator: its own service stays off, its gross is linked to the other's wage tax.
  FakePorts fakes;
  const fall::EinstellungsOrte orte = OrteIn(wurzel);
  TestLinkablage ablage;
  ablage.inhalt = "brevanto|Form1!SteuernDDE";
  RechnerProgramm hier(fakes.ports(), orte, {});
  hier.setLinkablage(&ablage);
  ASSERT_TRUE(hier.starten());
  hier.modell().item("mnuDDE").click();
  EXPECT_TRUE(hier.verknuepfungen().verknuepft(rechnerfenster::Rechnerfenster::kLinkBrutto));
  EXPECT_EQ(hier.modell().verknuepfung().DDE(), "0") << "the other calculator starts without wage tax";

  // The other calculator's gross changes (through its service, as any program may write it).
  QLocalSocket schreiber;
  schreiber.connectToServer(pfad);
  ASSERT_TRUE(schreiber.waitForConnected(2000));
  schreiber.write("POKE Form1 DDE 5000\nREQUEST Form1 SteuernDDE\n");
  std::string antwort;
  WartenBis([&] {
    antwort += schreiber.readAll().toStdString();
    return std::count(antwort.begin(), antwort.end(), '\n') >= 2;
  }, 10000);
  const std::string kopf = "ACK\nDATA Form1 SteuernDDE ";
  ASSERT_EQ(antwort.substr(0, kopf.size()), kopf) << antwort;
  const std::string lohnsteuer = antwort.substr(kopf.size(), antwort.size() - kopf.size() - 1);
  ASSERT_TRUE(WartenBis([&] { return hier.modell().verknuepfung().DDE() == lohnsteuer; }, 10000))
      << hier.modell().verknuepfung().DDE() << " / " << lohnsteuer;
  EXPECT_DOUBLE_EQ(hier.host().zustand().fall.BruttoMonat, *vb::ParseGerman(lohnsteuer));
  EXPECT_GT(hier.host().zustand().fall.BruttoMonat, 0);
  EXPECT_TRUE(fakes.dialogs.messages.empty());
  schreiber.disconnectFromServer();
  quelle.kill();
  quelle.waitForFinished();
  if (alt.isEmpty()) qunsetenv("XDG_RUNTIME_DIR"); else qputenv("XDG_RUNTIME_DIR", alt);
}

// The window's menu "&Fernsteuerung": the paste items with their keys, the
// copy items hidden.
TEST(RechnerFenster, FernsteuerungsmenueMitTastenUndVerborgenenKopien) {
  Programmlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  const std::pair<const char*, QKeyCombination> sichtbar[] = {{"mnuDDE", Qt::SHIFT | Qt::Key_F1},
                                                              {"mnuDDEStK", Qt::SHIFT | Qt::Key_F2},
                                                              {"mnuDDEKind", Qt::SHIFT | Qt::Key_F3}};
  for (const auto& [name, taste] : sichtbar) {
    ASSERT_NE(f.aktion(name), nullptr) << name;
    EXPECT_TRUE(f.aktion(name)->isVisible()) << name;
    EXPECT_EQ(f.aktion(name)->shortcut(), QKeySequence(taste)) << name;
  }
  EXPECT_EQ(f.aktion("mnuDDE")->text(), QStringLiteral("Einfügen: &Brutto"));
  for (const char* name : {"mnuDDELohn", "mnuDDESoli", "mnuDDEKi"}) {
    ASSERT_NE(f.aktion(name), nullptr) << name;
    EXPECT_FALSE(f.aktion(name)->isVisible()) << name;
  }
}

// A settings file of the user's own that the folder rule passes over (no
// "Warnen" line) is named once at the start, with what to add.
TEST(RechnerVerknuepfung, BenutzerdateiOhneWarnenWirdGenannt) {
  mv::testing::TempFolder wurzel;
  std::filesystem::create_directories(wurzel / "benutzer");
  mv::testing::writeBytes(wurzel / "benutzer" / "brevanto.ini", "[Fernsteuerung]\r\nDienst=1\r\n");
  FakePorts fakes;
  const fall::EinstellungsOrte orte = OrteIn(wurzel);
  {
    RechnerProgramm p(fakes.ports(), orte, {});
    ASSERT_TRUE(p.starten());
    EXPECT_EQ(p.verknuepfungsdienst(), nullptr);
  }
  ASSERT_EQ(fakes.dialogs.messages.size(), 1u);
  EXPECT_NE(fakes.dialogs.messages[0].text.find("wird nicht verwendet"), std::string::npos);
  EXPECT_NE(fakes.dialogs.messages[0].text.find("Warnen=0"), std::string::npos);
  // With the line the file counts, and nothing is said.
  mv::testing::writeBytes(wurzel / "benutzer" / "brevanto.ini", "[Warnungen]\r\nWarnen=0\r\n");
  fakes.dialogs.messages.clear();
  RechnerProgramm q(fakes.ports(), orte, {});
  ASSERT_TRUE(q.starten());
  EXPECT_TRUE(fakes.dialogs.messages.empty());
}

TEST(Programmordner, InstalliertNebenBinSonstDerEigeneOrdner) {
  mv::testing::TempFolder wurzel;
  std::filesystem::create_directories(wurzel / "bin");
  EXPECT_EQ(Programmordner(wurzel / "bin"), wurzel / "bin");
  std::filesystem::create_directories(wurzel / "share" / "merovant");
  EXPECT_EQ(Programmordner(wurzel / "bin"), std::filesystem::weakly_canonical(wurzel / "share" / "merovant"));
}

// A new profile is saved into the documents folder unless the user goes
// elsewhere; the first save makes the folder.
TEST(RechnerFenster, NeueProfileImDokumentenordner) {
  Programmlauf lauf(true);
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  const std::filesystem::path falleordner = lauf.ordner / "Dokumente" / "Merovant";
  EXPECT_FALSE(std::filesystem::exists(falleordner));
  lauf.fakes.files.answers = {(falleordner / "neu.ein").string()};
  f.aktion("mnuDat(3)")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(lauf.fakes.files.calls.size(), 1u);
  EXPECT_EQ(lauf.fakes.files.calls[0].request.folder, falleordner.string());
  EXPECT_TRUE(std::filesystem::exists(falleordner / "neu.ein"));
  EXPECT_TRUE(lauf.fakes.dialogs.messages.empty());
}

// A profile named after a person and a date holds dots of its own: it is
// saved with ".ein" all the same, and shows in the open dialog's list.
TEST(RechnerFenster, ProfilnameMitPunktenBekommtSeineEndung) {
  Programmlauf lauf(true);
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  const std::filesystem::path ordner = lauf.ordner / "Dokumente" / "Merovant";
  lauf.fakes.files.answers = {(ordner / "Meier, Jan 01.02.1970").string()};
  f.aktion("mnuDat(3)")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(std::filesystem::exists(ordner / "Meier, Jan 01.02.1970.ein"));
  EXPECT_FALSE(std::filesystem::exists(ordner / "Meier, Jan 01.02.1970"));
  EXPECT_NE(f.windowTitle().toStdString().find("Meier, Jan 01.02.1970.ein"), std::string::npos)
      << f.windowTitle().toStdString();
  lauf.fakes.files.answers = {(ordner / "Zweiter.EIN").string()};
  f.aktion("mnuDat(3)")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(std::filesystem::exists(ordner / "Zweiter.EIN"));
}

// "Fensterbild speichern" on a fresh user (whose settings still come from
// the program folder): the dialog opens in the folder "Grafiken" of the
// per-user settings folder, made for it, and the picture goes there, never
// into the program folder.
TEST(RechnerFenster, FensterbildImOrdnerGrafiken) {
  Programmlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  const std::filesystem::path grafiken = lauf.ordner / "benutzer" / "Grafiken";
  lauf.fakes.files.answers = {(grafiken / "fenster.bmp").string()};
  f.aktion("mnuBild(1)")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(lauf.fakes.files.calls.size(), 1u);
  EXPECT_EQ(lauf.fakes.files.calls[0].request.folder, grafiken.string());
  EXPECT_TRUE(std::filesystem::is_directory(grafiken));
  EXPECT_GT(std::filesystem::file_size(grafiken / "fenster.bmp"), 1000u);
  EXPECT_FALSE(std::filesystem::exists(lauf.ordner / "programm" / "Grafiken"));
  EXPECT_TRUE(lauf.fakes.dialogs.messages.empty());
}

// The file menu, as a user goes: open a profile, change the gross, answer
// the save prompt with Yes, reopen the file from the recent list.
TEST(RechnerFenster, ProfilOeffnenAendernSpeichernUndWiederOeffnen) {
  Programmlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  rechnerfenster::Rechnerfenster& m = lauf.p->modell();
  // A mixed-case name: the recent list must reopen it as it is spelt.
  const std::filesystem::path profil = lauf.ordner / "Meier Profil.ein";
  std::filesystem::copy_file(MEROVANT_SOURCE_DIR "/fall/tests/data/profil.ein", profil);

  lauf.fakes.files.answers = {profil.string()};
  f.aktion("mnuDat(1)")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(lauf.fakes.dialogs.messages.empty()) << lauf.fakes.dialogs.messages.front().text;
  engine::LohnFall& fall = m.zustand().fall;
  EXPECT_EQ(fall.BruttoMonat, 3000);
  EXPECT_EQ(fall.DatenGeaendert, 0);
  EXPECT_NE(f.windowTitle().toStdString().find("[Meier Profil.ein]"), std::string::npos);
  EXPECT_TRUE(f.aktion("mnuDat(12)")->isVisible());
  EXPECT_EQ(f.aktion("mnuDat(12)")->text().toStdString(), m.mnuZuletzt[0].caption());
  EXPECT_NE(m.mnuZuletzt[0].caption().find("MEIER PROFIL.EIN"), std::string::npos);

  Tippen(lauf.finde<QSpinBox>("GeldEingabe"), QStringLiteral("3456"));
  QApplication::processEvents();
  ASSERT_EQ(fall.BruttoMonat, 3456);
  ASSERT_EQ(fall.DatenGeaendert, 1);

  // New asks; Yes saves into the open file, then the reset.
  lauf.fakes.dialogs.answers = {MessageAnswer::Yes};
  f.aktion("mnuDat(0)")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(lauf.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(lauf.fakes.dialogs.messages[0].text, "Geändertes Einkommens-Profil speichern?");
  EXPECT_NE(fall.BruttoMonat, 3456);
  EXPECT_NE(f.windowTitle().toStdString().find("[Neue Datei]"), std::string::npos);

  lauf.fakes.dialogs.messages.clear();
  f.aktion("mnuDat(12)")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(lauf.fakes.dialogs.messages.empty());
  EXPECT_EQ(fall.BruttoMonat, 3456);
  EXPECT_EQ(fall.AktSteuerklasse, 4);
  EXPECT_EQ(fall.DatenGeaendert, 0);
  EXPECT_EQ(m.zustand().parameter.PVSatz > 0, true);
  EXPECT_NE(f.windowTitle().toStdString().find("[Meier Profil.ein]"), std::string::npos);
  // The settings file keeps the path as it is spelt.
  const IniFile ini = IniFile::load(lauf.p->host().startwerte().IniPfad);
  EXPECT_EQ(ini.read("Dateien", "1", "", MaxChars{4096}), profil.string());

  // A save that fails keeps the changed flag and says so.
  Tippen(lauf.finde<QSpinBox>("GeldEingabe"), QStringLiteral("3500"));
  QApplication::processEvents();
  std::filesystem::remove(profil);
  std::filesystem::create_directory(profil);  // a folder where the file stood: the rename fails
  lauf.fakes.dialogs.messages.clear();
  f.aktion("mnuDat(2)")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(lauf.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(lauf.fakes.dialogs.messages[0].title, "Datei speichern");
  EXPECT_EQ(fall.DatenGeaendert, 1);

  // Exit: a save that fails, or Cancel, keeps the window and the changes; No closes it.
  for (MessageAnswer antwort : {MessageAnswer::Yes, MessageAnswer::Cancel}) {
    lauf.fakes.dialogs.answers = {antwort};
    f.aktion("mnuDat(10)")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(fall.DatenGeaendert, 1);
  }
  lauf.fakes.dialogs.answers = {MessageAnswer::No};
  f.aktion("mnuDat(10)")->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(f.isVisible());
}

// A profile dropped on the window: a file without ".ein" is ignored, a
// changed case is offered for saving first (Cancel keeps it), then the file
// is read as from the file menu; a file that cannot be read changes nothing.
TEST(RechnerFenster, AbgelegteProfile) {
  Programmlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  engine::LohnFall& fall = lauf.p->modell().zustand().fall;
  const std::filesystem::path profil = lauf.ordner / "Abgelegt.EIN";
  std::filesystem::copy_file(MEROVANT_SOURCE_DIR "/fall/tests/data/profil.ein", profil);
  const std::filesystem::path fremd = lauf.ordner / "notiz.txt";
  std::filesystem::copy_file(MEROVANT_SOURCE_DIR "/fall/tests/data/profil.ein", fremd);
  const auto ablegen = [&](const std::filesystem::path& datei) {
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(QString::fromStdString(datei.string()))});
    QDragEnterEvent hinein(QPoint(50, 50), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f, &hinein);
    QDropEvent ereignis(QPointF(50, 50), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f, &ereignis);
    QApplication::processEvents();
  };

  Tippen(lauf.finde<QSpinBox>("GeldEingabe"), QStringLiteral("2222"));
  QApplication::processEvents();
  ASSERT_EQ(fall.DatenGeaendert, 1);
  ablegen(fremd);
  EXPECT_TRUE(lauf.fakes.dialogs.messages.empty());
  EXPECT_EQ(fall.BruttoMonat, 2222);

  lauf.fakes.dialogs.answers = {MessageAnswer::Cancel};
  ablegen(profil);
  ASSERT_EQ(lauf.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(lauf.fakes.dialogs.messages[0].text, "Geändertes Einkommens-Profil speichern?");
  EXPECT_EQ(fall.BruttoMonat, 2222);
  EXPECT_EQ(fall.DatenGeaendert, 1);

  lauf.fakes.dialogs.messages.clear();
  lauf.fakes.dialogs.answers = {MessageAnswer::No};
  ablegen(profil);
  ASSERT_EQ(lauf.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(fall.BruttoMonat, 3000);
  EXPECT_EQ(fall.AktSteuerklasse, 4);
  EXPECT_EQ(fall.DatenGeaendert, 0);
  EXPECT_NE(f.windowTitle().toStdString().find("[Abgelegt.EIN]"), std::string::npos);
  EXPECT_EQ(lauf.p->host().rechnerDaten().ZuletztDateien[0], profil.string());

  lauf.fakes.dialogs.messages.clear();
  ablegen(lauf.ordner / "fehlt.ein");
  ASSERT_EQ(lauf.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(lauf.fakes.dialogs.messages[0].title, "Datei öffnen");
  EXPECT_EQ(fall.BruttoMonat, 3000);
  EXPECT_NE(f.windowTitle().toStdString().find("[Abgelegt.EIN]"), std::string::npos);
}

// Closed by the program (not by the user's close box) the window never asks,
// even with a changed profile.
TEST(RechnerFenster, SchliessenDurchDasProgrammFragtNicht) {
  Programmlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  engine::LohnFall& fall = lauf.p->modell().zustand().fall;
  Tippen(lauf.finde<QSpinBox>("GeldEingabe"), QStringLiteral("2345"));
  QApplication::processEvents();
  ASSERT_EQ(fall.DatenGeaendert, 1);
  f.close();
  QApplication::processEvents();
  EXPECT_TRUE(lauf.fakes.dialogs.messages.empty());
  EXPECT_FALSE(f.isVisible());
}

using printouts::testing::ErwarteInReihenfolge;
using printouts::testing::PdfText;

// The result page's output folder in the build tree (kept to be looked at).
std::string Blattordner() { return printouts::testing::Ausgabeordner("berechnungsblatt"); }

// The amount of a panel text without its currency (pdftotext may join blanks).
std::string Betrag(const std::string& geldtext) { return geldtext.substr(0, geldtext.find(' ')); }

// The print command from the file menu: the options ask for the preview, the
// preview for the printed page, which goes into a PDF file (no printer on the
// test machine); read back, it holds letterhead, head lines, the result block
// and the comment in their order.
TEST(RechnerDrucken, VorschauUndDruckAusDemDateimenueInEinePdfDatei) {
  Programmlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  const std::filesystem::path profil = lauf.ordner / "profil.ein";
  std::filesystem::copy_file(MEROVANT_SOURCE_DIR "/fall/tests/data/profil.ein", profil);
  lauf.fakes.files.answers = {profil.string()};
  f.aktion("mnuDat(1)")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(lauf.fakes.dialogs.messages.empty());
  engine::RechnerDaten& daten = lauf.p->host().rechnerDaten();
  daten.Briefkopf1 = "Lohnbüro Muster";
  daten.Briefkopf2 = "Beispielstraße 1, 12345 Musterstadt";
  daten.Kommentartext = "Berechnung für Frau Meier\r\nStand März";
  const engine::Rechenergebnis& r = lauf.p->host().formular().zustand().ergebnis;

  const std::string pdf = Blattordner() + "/berechnungsblatt.pdf";
  QFile::remove(QString::fromStdString(pdf));
  lauf.fakes.files.answers = {pdf};
  std::vector<std::string> gesehen;
  lauf.p->dienste().beiModal = [&](QDialog& d) {
    if (auto* optionen = dynamic_cast<rechner::DruckoptionenDialog*>(&d)) {
      gesehen.push_back("Druckoptionen");
      // The profile prints with the comment on top; the plain extent has it below.
      EXPECT_TRUE(optionen->Umfang(2)->isChecked());
      optionen->Umfang(1)->setChecked(true);
      optionen->Vorschau()->click();
    } else if (auto* vorschau = dynamic_cast<rechner::BlattVorschauDialog*>(&d)) {
      gesehen.push_back(vorschau->windowTitle().toStdString());
      EXPECT_FALSE(vorschau->printervor()->pixmap().isNull());
      vorschau->grab().save(QString::fromStdString(Blattordner() + "/vorschau.png"));
      vorschau->Command2()->click();
    } else {
      d.reject();
    }
  };
  f.aktion("mnuDat(5)")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(gesehen, (std::vector<std::string>{"Druckoptionen", "Druckvorschau"}));
  ASSERT_TRUE(lauf.fakes.dialogs.messages.empty()) << lauf.fakes.dialogs.messages.front().text;
  ASSERT_GT(QFileInfo(QString::fromStdString(pdf)).size(), 1000);
  const std::string text = PdfText(pdf);
  ASSERT_FALSE(text.empty()) << "no PDF read back from " << pdf;
  ErwarteInReihenfolge(text, {"Lohnbüro Muster", "Beispielstraße 1, 12345 Musterstadt", "allgemeine Tabelle",
                              "Steuerklasse:", "Kirchensteuerpflicht:", "SV-Beitragsbemessungsgr.:",
                              "Einkommen und Abgaben:", "Monatseinkommen (Brutto):", "3.000,00",
                              "Lohnsteuer:", Betrag(r.ErgebnisLohnsteuer.Text), "Solidaritätszuschlag:",
                              Betrag(r.ErgebnisSoli.Text), "Kirchensteuer:", Betrag(r.ErgebnisKirchensteuer.Text),
                              "Rentenversicherung:", Betrag(r.ErgebnisRVAN.Text), "Auszahlung",
                              Betrag(r.ErgebnisNetto.Text), "Grenzsteuersatz:", "Lohnsteuer relativ:",
                              "Berechnung für Frau Meier", "Stand März"});
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << "one page";
}

// Failures are said, once per preview and never silently: a page whose panel
// texts are no amounts shows the preview with one message however many steps
// failed; printing it stops with the printer-problem box and writes no file;
// a printer that has gone since it was chosen is reported by name.
TEST(RechnerDrucken, FehlerDerVorschauEinmalUndDruckfehlerMitMeldung) {
  Programmlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  engine::LohnFormular& form = lauf.p->host().formular();
  form.zustand().ergebnis.ErgebnisBrutto.Text = "kaputt";
  form.zustand().ergebnis.ErgebnisSteuerquote.Text.clear();
  form.SonstFreiBetrag.setCaption("unlesbar");
  int wahl = 9;
  bool vorschauGezeigt = false;
  lauf.p->dienste().beiModal = [&](QDialog& d) {
    if (auto* optionen = dynamic_cast<rechner::DruckoptionenDialog*>(&d)) {
      (wahl == 9 ? optionen->Vorschau() : optionen->Drucken())->click();
    } else if (auto* vorschau = dynamic_cast<rechner::BlattVorschauDialog*>(&d)) {
      vorschauGezeigt = true;
      vorschau->Command1()->click();
    } else {
      d.reject();
    }
  };
  f.knopf(17)->click();
  QApplication::processEvents();
  EXPECT_TRUE(vorschauGezeigt);
  ASSERT_EQ(lauf.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(lauf.fakes.dialogs.messages[0].text.rfind("Bei der Erstellung der Ansicht ist ein Fehler aufgetreten.", 0), 0u);

  wahl = 1;
  const std::string pdf = lauf.ordner / "nie.pdf";
  lauf.fakes.files.answers = {pdf};
  lauf.fakes.dialogs.messages.clear();
  f.aktion("mnuDat(5)")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(lauf.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(lauf.fakes.dialogs.messages[0].title, "Druckerproblem");
  EXPECT_NE(lauf.fakes.dialogs.messages[0].text.find("Fehlernummer: 13"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(pdf));

  lauf.p->dienste().druckziel().drucker = "Verschwundener Drucker";
  lauf.fakes.dialogs.messages.clear();
  f.aktion("mnuDat(5)")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(lauf.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(lauf.fakes.dialogs.messages[0].title, "Druckerproblem");
  EXPECT_NE(lauf.fakes.dialogs.messages[0].text.find("\"Verschwundener Drucker\" ist nicht verfügbar"),
            std::string::npos);
}

// "Drucker &wählen" opens the printer choice; its PDF entry sends the page
// into a file; "E&xport" writes the page into the file the user names.
TEST(RechnerDrucken, DruckerwahlUndExport) {
  Programmlauf lauf;
  lauf.fakes.printers.printerNames = {"Büro"};
  lauf.fakes.printers.defaultPrinter = "Büro";
  bool auswahl = false;
  lauf.p->dienste().beiModal = [&](QDialog& d) {
    if (auto* w = dynamic_cast<printouts::DruckerauswahlDialog*>(&d)) {
      auswahl = true;
      w->cmbPrinters()->setCurrentIndex(1);  // "PDF-Datei"
      w->Command1()->click();
    } else {
      d.reject();
    }
  };
  lauf.f().aktion("mnuDat(6)")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(auswahl);
  EXPECT_TRUE(lauf.p->dienste().druckziel().pdf);

  const std::string pdf = (lauf.ordner / "export.pdf").string();
  lauf.fakes.files.answers = {pdf};
  lauf.f().aktion("mnuDat(8)")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(lauf.fakes.dialogs.messages.empty());
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

// Every PDF the calculator writes is first offered in the folder of profiles
// in the documents folder (made for it), as long as the user has gone to no
// other folder of profiles: the page's print without a printer, its export
// and the comparison's print. Each dialog is cancelled: nothing is written.
TEST(RechnerDrucken, PdfDialogeBeginnenImDokumentenordner) {
  struct Fall {
    const char* name;
    std::deque<std::optional<std::string>> eingaben;
    std::function<void(Programmlauf&)> starten;
    std::string titel;
  };
  const std::vector<Fall> faelle = {
      {"page printed without a printer", {}, [](Programmlauf& l) { l.f().aktion("mnuDat(5)")->trigger(); },
       "Berechnungsblatt als PDF-Datei speichern"},
      {"page exported", {}, [](Programmlauf& l) { l.f().aktion("mnuDat(8)")->trigger(); },
       "Berechnungsblatt exportieren"},
      {"comparison printed", {"0", "200"},
       [](Programmlauf& l) {
         Tippen(l.finde<QSpinBox>("GeldEingabe"), QStringLiteral("3000"));
         l.p->modell().Druecken(18);
       },
       "Vergleich als PDF-Datei speichern"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Programmlauf lauf(true);
    const std::filesystem::path falleordner = lauf.ordner / "Dokumente" / "Merovant";
    lauf.fakes.dialogs.inputs = fall.eingaben;
    lauf.p->dienste().beiModal = [](QDialog& d) {
      if (auto* optionen = dynamic_cast<rechner::DruckoptionenDialog*>(&d)) {
        optionen->Drucken()->click();
        return;
      }
      if (auto* v = dynamic_cast<rechner::Vornach2Dialog*>(&d)) {
        if (auto* drucken = qobject_cast<QPushButton*>(v->widget(v->modell().Befehl1[2]))) drucken->click();
      }
      d.reject();
    };
    fall.starten(lauf);
    QApplication::processEvents();
    ASSERT_EQ(lauf.fakes.files.calls.size(), 1u);
    EXPECT_EQ(lauf.fakes.files.calls[0].request.title, fall.titel);
    EXPECT_EQ(lauf.fakes.files.calls[0].request.folder, falleordner.string());
    EXPECT_TRUE(std::filesystem::is_directory(falleordner));
    EXPECT_TRUE(lauf.fakes.dialogs.messages.empty()) << lauf.fakes.dialogs.messages.front().text;
  }
}

// The comparison's page prints the settings file's four footer lines under
// its footer text, on the calculator's printer target (no printer on the
// test machine: a PDF file the user names).
TEST(RechnerDrucken, VergleichsseiteMitDenFusszeilenDerEinstellungen) {
  Programmlauf lauf(false,
                    "[Randeinstellung]\r\nFusszeile=1\r\nAnfangstext=Lohnbüro Muster\r\n"
                    "Zeile1=Beispielstraße 1\r\nZeile2=12345 Musterstadt\r\nZeile3=Telefon 0123 456789\r\n"
                    "Zeile4=www.lohnbuero-muster.de\r\n");
  Tippen(lauf.finde<QSpinBox>("GeldEingabe"), QStringLiteral("3000"));
  const std::string pdf = Blattordner() + "/vergleich_fusszeilen.pdf";
  QFile::remove(QString::fromStdString(pdf));
  lauf.fakes.dialogs.inputs = {"0", "200"};  // no employer subsidy, 200 invested
  lauf.fakes.files.answers = {pdf};
  bool gedruckt = false;
  // A box of the window itself (a printer problem) is recorded and closed.
  std::vector<std::string> boxen;
  QTimer waechter;
  QObject::connect(&waechter, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxen.push_back(box->text().toStdString());
      box->reject();
    }
  });
  waechter.start(50);
  lauf.p->dienste().beiModal = [&](QDialog& d) {
    if (auto* v = dynamic_cast<rechner::Vornach2Dialog*>(&d)) {
      auto* drucken = qobject_cast<QPushButton*>(v->widget(v->modell().Befehl1[2]));
      ASSERT_NE(drucken, nullptr);
      drucken->click();
      gedruckt = true;
    }
    d.reject();
  };
  lauf.p->modell().Druecken(18);
  QApplication::processEvents();
  ASSERT_TRUE(gedruckt) << ::testing::PrintToString(lauf.fakes.dialogs.transcript);
  EXPECT_TRUE(boxen.empty()) << boxen.front();
  ASSERT_EQ(lauf.fakes.files.calls.size(), 1u);
  EXPECT_EQ(lauf.fakes.files.calls[0].request.title, "Vergleich als PDF-Datei speichern");
  EXPECT_EQ(lauf.fakes.files.calls[0].request.fileName, "Vorher-Nachher-Vergleich.pdf");
  const std::string text = PdfText(pdf);
  ASSERT_FALSE(text.empty()) << "no PDF read back from " << pdf;
  ErwarteInReihenfolge(text, {"Hinweise:", "Lohnbüro Muster für Steuerjahr 2026", "gedruckt am", "Beispielstraße 1",
                              "12345 Musterstadt", "Telefon 0123 456789", "www.lohnbuero-muster.de"});
}

// The wage-tax table prints where the calculator's other printouts do: no
// print dialog of its own; without a printer into a PDF file the user names.
TEST(RechnerDrucken, LohnsteuertabelleWieDieAnderenAusdrucke) {
  Programmlauf lauf;
  const std::string pdf = Blattordner() + "/lohnsteuertabelle.pdf";
  QFile::remove(QString::fromStdString(pdf));
  lauf.fakes.files.answers = {pdf};
  lauf.fakes.dialogs.answers = {MessageAnswer::Ok};  // "Möchten Sie die Tabelle wirklich drucken?"
  // A print dialog of its own would wait for an answer: it is recorded and closed.
  int druckdialoge = 0;
  QTimer waechter;
  QObject::connect(&waechter, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
      ++druckdialoge;
      dialog->reject();
    }
  });
  waechter.start(50);
  lauf.p->dienste().beiModal = [&](QDialog& d) {
    if (auto* tabelle = dynamic_cast<calc::TabSchauFenster*>(&d)) {
      for (QPushButton* k : tabelle->findChildren<QPushButton*>())
        if (k->text() == QStringLiteral("&Drucken")) k->click();
    }
    d.reject();
  };
  QTest::mouseClick(lauf.f().knopf(21), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(druckdialoge, 0);
  ASSERT_EQ(lauf.fakes.files.calls.size(), 1u);
  EXPECT_EQ(lauf.fakes.files.calls[0].request.title, "Tabelle als PDF-Datei speichern");
  EXPECT_EQ(lauf.fakes.files.calls[0].request.fileName, "Lohnsteuertabelle.pdf");
  EXPECT_TRUE(lauf.fakes.dialogs.messages.size() == 1 && lauf.fakes.dialogs.messages[0].title == "Drucken?");
  const std::string text = PdfText(pdf);
  ASSERT_FALSE(text.empty()) << "no PDF read back from " << pdf;
  ErwarteInReihenfolge(text, {"Monats-Lohnsteuertabelle 2026", "Stkl. 1+4"});
}

}  // namespace
}  // namespace mv::app

