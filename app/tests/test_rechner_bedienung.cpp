// The controls of the calculator window as a user meets them, offscreen:
// toolbar hints, the constant-rate mode, the class-IV factor box, the direct
// gross entry, the person number, the enlarged window, the comment box, the
// help entries and the preview's zoom. Each test types and clicks into the
// real widgets.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>

#include "app/rechner_programm.h"
#include "calculator/comparisons/qt/berechnungsblatt_druck.h"
#include "engine/profil_datei.h"
#include "fall/einkommensprofil.h"
#include "mainwindow/qt/taschenrechner_fenster.h"
#include "platform/atomic_file.h"
#include "platform/fake_ports.h"
#include "platform/qt/qt_ports.h"
#include "platform/tests/temp_folder.h"

namespace mv::app {
namespace {

// The fake's answered boxes while the program starts, real Qt boxes after
// it where a test asks for them.
class Dialogweiche : public UserDialogs {
 public:
  explicit Dialogweiche(UserDialogs& ziel) : ziel_(&ziel) {}
  void umstellen(UserDialogs& ziel) { ziel_ = &ziel; }
  MessageAnswer message(const MessageRequest& anfrage) override { return ziel_->message(anfrage); }
  std::optional<std::string> input(const InputRequest& anfrage) override { return ziel_->input(anfrage); }

 private:
  UserDialogs* ziel_;
};

struct Rechnerlauf {
  mv::testing::TempFolder ordner;
  FakePorts fakes;
  Dialogweiche weiche{fakes.dialogs};
  std::unique_ptr<QtUserDialogs> echteDialoge;
  std::unique_ptr<RechnerProgramm> p;

  // `echteBoxen`: after the start the boxes are real Qt boxes, which take the focus as a user sees them.
  explicit Rechnerlauf(bool echteBoxen = false) {
    fakes.clock.current = {{2026, 3, 10}, 9, 30, 0};
    fall::EinstellungsOrte orte;
    orte.Benutzerordner = ordner / "benutzer";
    orte.Programmordner = ordner / "programm";
    const Ports ports{weiche, fakes.clock, fakes.screen, fakes.printers, fakes.clipboard, fakes.files, fakes.launcher,
                      nullptr};
    p = std::make_unique<RechnerProgramm>(ports, orte, std::vector<std::string>{});
    if (!p->starten()) throw std::runtime_error("start");
    p->fenster().show();
    QApplication::processEvents();
    fakes.dialogs.messages.clear();
    fakes.dialogs.transcript.clear();
    if (echteBoxen) {
      // Owned by the window, as the program's boxes are.
      echteDialoge = std::make_unique<QtUserDialogs>(&p->fenster(), QStringLiteral("Merovant-Rechner"));
      weiche.umstellen(*echteDialoge);
    }
  }
  rechnerfenster::RechnerAnsichtQt& f() { return p->fenster(); }
  rechnerfenster::Rechnerfenster& m() { return p->modell(); }
  engine::LohnFormular& form() { return p->host().formular(); }
  engine::LohnFall& fall() { return p->host().zustand().fall; }
  template <class W>
  W* finde(const char* name) {
    W* w = f().findChild<W*>(QString::fromLatin1(name));
    if (w == nullptr) throw std::runtime_error(std::string("kein Widget ") + name);
    return w;
  }
  void warten() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
};

void Tippen(QAbstractSpinBox* feld, const QString& text) {
  feld->setFocus();
  QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(feld, text);
  QTest::keyClick(feld, Qt::Key_Return);
}

// Runs `handeln` on each modal box of type D that opens while `ausloesen`
// runs, in order; a box that stays open is closed so that no test hangs.
template <class D>
int BeiBoxen(const std::function<void()>& ausloesen, const std::function<void(D*)>& handeln) {
  int gesehen = 0;
  QTimer takt;
  QObject::connect(&takt, &QTimer::timeout, [&] {
    auto* box = qobject_cast<D*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box->property("gesehen").toBool()) return;
    box->setProperty("gesehen", true);
    ++gesehen;
    handeln(box);
  });
  takt.start(20);
  ausloesen();
  takt.stop();
  return gesehen;
}

// --- Toolbar hints -------------------------------------------------------------------------

// Over a toolbar button the status line shows that button's hint, and the
// button carries it as its tooltip; between the buttons the toolbar's own.
TEST(RechnerBedienung, KnopfHinweiseInDerStatuszeileUndAlsTooltip) {
  Rechnerlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  struct Fall {
    int knopf;
    const char* hinweis;
  };
  for (const Fall& fall : {Fall{0, "Erstellen eines neuen Einkommens-Profils"},
                           Fall{12, "Ruft den Windows-Taschenrechner auf"},
                           Fall{21, "Anzeigen oder Drucken der Lohnsteuertabellen (Tag, Woche, Monat, Jahr)"},
                           Fall{9, "Nutzungsbedingungen, Programm-Dateien"}}) {
    SCOPED_TRACE(fall.knopf);
    QToolButton* k = f.knopf(fall.knopf);
    QTest::mouseMove(f.toolbar(), QPoint(2, 2));
    QTest::mouseMove(k, QPoint(k->width() / 2, k->height() / 2));
    QTest::mouseMove(k, QPoint(k->width() / 2 + 1, k->height() / 2));
    lauf.warten();
    EXPECT_EQ(f.statuszeile()->text().toStdString(), fall.hinweis);
    EXPECT_EQ(k->toolTip().toStdString(), fall.hinweis);
  }
  // Above the buttons: the toolbar's own hint.
  QTest::mouseMove(f.toolbar(), QPoint(f.knopf(0)->x() + 5, 1));
  lauf.warten();
  EXPECT_EQ(f.statuszeile()->text(), QStringLiteral("Doppelklicken zum Abschalten der Symbolleiste"));
}

// --- Constant-rate mode ------------------------------------------------------------------

// Ctrl+F12 shows the rate and "ohne Soli"; a click on the rate asks for
// another one, the check leaves the surcharge out; switching back gives the
// child allowances back as they were.
TEST(RechnerBedienung, KonstanterSteuersatzMitSatzfeldUndOhneSoli) {
  Rechnerlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  Tippen(lauf.finde<QSpinBox>("GeldEingabe"), QStringLiteral("20000"));
  QTest::mouseClick(lauf.finde<QRadioButton>("Steuerklasse1"), Qt::LeftButton, {}, QPoint(6, 6));
  auto* kinder = lauf.finde<QComboBox>("Kinder");
  kinder->setCurrentIndex(1);
  emit kinder->activated(1);  // "0,5"
  lauf.warten();
  ASSERT_FLOAT_EQ(lauf.fall().KinderfreibetragZahl, 0.5f);

  f.activateWindow();
  QTest::keyClick(&f, Qt::Key_F12, Qt::ControlModifier);
  lauf.warten();
  ASSERT_NE(lauf.fall().KonstanterSteuersatzModus, 0);
  auto* satz = lauf.finde<QLabel>("Anfangsfeld");
  auto* ohneSoli = lauf.finde<QCheckBox>("OhnSol");
  EXPECT_TRUE(satz->isVisible());
  EXPECT_EQ(satz->text(), QStringLiteral("14 %"));
  EXPECT_TRUE(ohneSoli->isVisible());
  EXPECT_EQ(ohneSoli->text(), QStringLiteral("ohne Soli"));
  EXPECT_FALSE(ohneSoli->isChecked());
  EXPECT_FALSE(kinder->isVisible());

  // The rate's hint, then a click: 12,5 %.
  QTest::mouseMove(satz, QPoint(3, 3));
  lauf.warten();
  EXPECT_EQ(f.statuszeile()->text(), QStringLiteral("Klick, um Steuersatz zu ändern (z.B. Nullsetzen)"));
  lauf.fakes.dialogs.inputs = {"12,5"};
  QTest::mouseClick(satz, Qt::LeftButton);
  lauf.warten();
  EXPECT_FLOAT_EQ(lauf.fall().KonstanterSteuersatz, 0.125f);
  EXPECT_EQ(satz->text(), QStringLiteral("12,5 %"));
  ASSERT_FALSE(lauf.fakes.dialogs.transcript.empty());
  const std::string steuer = lauf.p->host().zustand().ergebnis.ErgebnisLohnsteuer.Text;
  EXPECT_NE(lauf.p->host().zustand().ergebnis.ErgebnisSoli.Text, "0,00  €");
  // "ohne Soli" leaves the surcharge out.
  QTest::mouseClick(ohneSoli, Qt::LeftButton, {}, QPoint(6, ohneSoli->height() / 2));
  lauf.warten();
  EXPECT_EQ(lauf.form().OhnSol.value(), 1);
  EXPECT_EQ(lauf.p->host().zustand().ergebnis.ErgebnisSoli.Text, "0,00  €");
  EXPECT_EQ(lauf.p->host().zustand().ergebnis.ErgebnisLohnsteuer.Text, steuer);

  // Off again: the classes, and the half child allowance as chosen.
  QTest::keyClick(&f, Qt::Key_F12, Qt::ControlModifier);
  lauf.warten();
  EXPECT_EQ(lauf.fall().KonstanterSteuersatzModus, 0);
  EXPECT_FALSE(satz->isVisible());
  EXPECT_FALSE(ohneSoli->isVisible());
  EXPECT_TRUE(kinder->isVisible());
  EXPECT_FLOAT_EQ(lauf.fall().KinderfreibetragZahl, 0.5f);
  EXPECT_EQ(kinder->currentIndex(), 1);
  EXPECT_EQ(lauf.fall().AktSteuerklasse, 1);
  EXPECT_TRUE(lauf.finde<QRadioButton>("Steuerklasse1")->isChecked());
}

// --- Class-IV factor -----------------------------------------------------------------------

// A factor below 1 is typed as any number is; leaving the box shows it with
// three decimals; a zero factor is refused when the entry is complete, and a
// pasted factor gives what the typed one gives.
TEST(RechnerBedienung, FaktorUnterEinsTippenUndBeimVerlassenFormatieren) {
  Rechnerlauf lauf;
  QTest::mouseClick(lauf.finde<QRadioButton>("Steuerklasse4"), Qt::LeftButton, {}, QPoint(6, 6));
  lauf.warten();
  auto* faktor = lauf.finde<QLineEdit>("Faktorverf");
  auto* brutto = lauf.finde<QSpinBox>("GeldEingabe");
  ASSERT_TRUE(faktor->isVisible() && faktor->isEnabled());

  const auto eingeben = [&](const std::function<void()>& eingabe, Qt::Key abschluss) {
    faktor->setFocus();
    lauf.warten();
    faktor->selectAll();
    eingabe();
    if (abschluss == Qt::Key_Tab) {
      brutto->setFocus();
    } else {
      QTest::keyClick(faktor, abschluss);
    }
    lauf.warten();
  };
  eingeben([&] { QTest::keyClicks(faktor, QStringLiteral("0,85")); }, Qt::Key_Tab);
  EXPECT_DOUBLE_EQ(lauf.fall().FaktorKlasse4, 0.85);
  EXPECT_EQ(faktor->text(), QStringLiteral("0,850"));
  EXPECT_TRUE(lauf.fakes.dialogs.messages.empty());

  // Pasted: the same.
  eingeben(
      [&] {
        QApplication::clipboard()->setText(QStringLiteral("0,7"));
        QTest::keyClick(faktor, Qt::Key_V, Qt::ControlModifier);
      },
      Qt::Key_Tab);
  EXPECT_DOUBLE_EQ(lauf.fall().FaktorKlasse4, 0.7);
  EXPECT_EQ(faktor->text(), QStringLiteral("0,700"));

  // A zero factor: refused with Enter, the factor stays.
  eingeben([&] { QTest::keyClicks(faktor, QStringLiteral("0")); }, Qt::Key_Return);
  ASSERT_EQ(lauf.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(lauf.fakes.dialogs.messages[0].title, "Korrektur wird verlangt!");
  EXPECT_DOUBLE_EQ(lauf.fall().FaktorKlasse4, 0.7);
  EXPECT_NE(faktor->text(), QStringLiteral("0"));
  // ... and pasted, when the box is left.
  lauf.fakes.dialogs.messages.clear();
  eingeben(
      [&] {
        QApplication::clipboard()->setText(QStringLiteral("0,000"));
        QTest::keyClick(faktor, Qt::Key_V, Qt::ControlModifier);
      },
      Qt::Key_Tab);
  ASSERT_EQ(lauf.fakes.dialogs.messages.size(), 1u);
  EXPECT_DOUBLE_EQ(lauf.fall().FaktorKlasse4, 0.7);
  EXPECT_EQ(faktor->text(), QStringLiteral("0,700"));

  // Above 1: the message, then 1.
  lauf.fakes.dialogs.messages.clear();
  eingeben([&] { QTest::keyClicks(faktor, QStringLiteral("1,5")); }, Qt::Key_Tab);
  EXPECT_EQ(lauf.fakes.dialogs.messages.size(), 1u);
  EXPECT_DOUBLE_EQ(lauf.fall().FaktorKlasse4, 1.0);
  EXPECT_EQ(faktor->text(), QStringLiteral("1,000"));
}

// --- Direct gross entry ----------------------------------------------------------------------

// Ctrl+D with the focus in the gross box, 45000 in the real input box: the
// warning, and the case keeps the gross entered.
TEST(RechnerBedienung, DirekteingabeUeberDemReglerbereichBleibt) {
  Rechnerlauf lauf(true);
  auto* brutto = lauf.finde<QSpinBox>("GeldEingabe");
  Tippen(brutto, QStringLiteral("3000"));
  lauf.warten();
  ASSERT_EQ(lauf.fall().BruttoMonat, 3000);
  lauf.f().activateWindow();
  (void)QTest::qWaitForWindowActive(&lauf.f());
  QTest::mouseClick(brutto, Qt::LeftButton, {}, QPoint(brutto->width() / 3, brutto->height() / 2));
  lauf.warten();
  ASSERT_TRUE(brutto->hasFocus());

  int boxen = 0;
  const int eingaben = BeiBoxen<QDialog>(
      [&] {
        QTest::keyClick(brutto, Qt::Key_D, Qt::ControlModifier);
        lauf.warten();
      },
      [&](QDialog* box) {
        ++boxen;
        if (auto* eingabe = qobject_cast<QInputDialog*>(box)) {
          QLineEdit* zeile = eingabe->findChild<QLineEdit*>();
          zeile->selectAll();
          QTest::keyClicks(zeile, QStringLiteral("45000"));
          QTest::keyClick(zeile, Qt::Key_Return);
        } else if (auto* meldung = qobject_cast<QMessageBox*>(box)) {
          EXPECT_EQ(meldung->text(), QStringLiteral("Bei Betätigung des Reglers springt der eingegebene Wert zurück!"));
          QTest::mouseClick(meldung->buttons().front(), Qt::LeftButton);
        } else {
          box->reject();
        }
      });
  EXPECT_EQ(eingaben, 2);
  lauf.warten();
  // The focus goes elsewhere, the window refreshes: the gross entered stays.
  lauf.finde<QSpinBox>("PfgEingabe")->setFocus();
  lauf.f().aktualisieren();
  lauf.warten();
  EXPECT_EQ(lauf.fall().BruttoMonat, 45000);
  EXPECT_EQ(lauf.f().panel(0)->text(), QStringLiteral("45.000,00  €"));
  EXPECT_EQ(lauf.p->host().zustand().ergebnis.ErgebnisBrutto.Text, "45.000,00  €");
  EXPECT_EQ(brutto->value(), 3000) << "the scroll bars stay as they were";
}

// A gross typed into the box but not confirmed, then Ctrl+D (or a click on
// the gross panel) and 45000: the typed gross counts first, the entered one
// after it, and leaving the box later does not bring the typed one back.
TEST(RechnerBedienung, DirekteingabeNachUnbestaetigtemBrutto) {
  Rechnerlauf lauf;
  auto* brutto = lauf.finde<QSpinBox>("GeldEingabe");
  auto* cent = lauf.finde<QSpinBox>("PfgEingabe");
  for (const bool mitTaste : {true, false}) {
    SCOPED_TRACE(mitTaste ? "Ctrl+D" : "click on the gross panel");
    Tippen(brutto, QStringLiteral("2500"));
    lauf.warten();
    ASSERT_EQ(lauf.fall().BruttoMonat, 2500);
    brutto->setFocus();
    QTest::keyClick(brutto, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(brutto, QStringLiteral("3000"));
    lauf.fakes.dialogs.inputs = {"45000"};
    lauf.fakes.dialogs.transcript.clear();
    if (mitTaste)
      QTest::keyClick(brutto, Qt::Key_D, Qt::ControlModifier);
    else
      QTest::mousePress(lauf.f().panel(0), Qt::LeftButton);
    lauf.warten();
    ASSERT_TRUE(lauf.fakes.dialogs.inputs.empty());
    EXPECT_EQ(lauf.fall().BruttoMonat, 45000);
    cent->setFocus();
    lauf.warten();
    lauf.f().aktualisieren();
    EXPECT_EQ(lauf.fall().BruttoMonat, 45000);
    EXPECT_EQ(lauf.f().panel(0)->text(), QStringLiteral("45.000,00  €"));
    EXPECT_EQ(brutto->value(), 3000);
  }
}

// --- Person number and information window ---------------------------------------------------

// The person number has its box: typed, it is the profile's and marks the
// case changed; a profile's number shows in it. The information window's
// heading is the calculator's title text.
TEST(RechnerBedienung, PersonalnummerUndInfofensterTitel) {
  Rechnerlauf lauf;
  auto* id = lauf.finde<QLineEdit>("ID");
  EXPECT_EQ(id->text(), QStringLiteral("1"));
  lauf.fall().DatenGeaendert = 0;
  id->setFocus();
  id->selectAll();
  QTest::keyClicks(id, QStringLiteral("PN-4711"));
  lauf.warten();
  EXPECT_EQ(lauf.p->host().rechnerDaten().ID, "PN-4711");
  EXPECT_EQ(lauf.fall().DatenGeaendert, 1);
  QTest::mouseMove(id, QPoint(3, 3));
  lauf.warten();
  EXPECT_EQ(lauf.f().statuszeile()->text(),
            QStringLiteral("Nummer, frei von Ihnen zu vergeben, z. B. Personalnummer etc."));
  const fall::Einkommensprofil profil = engine::ProfilAusZustand(lauf.p->host().rechnerKontext());
  EXPECT_EQ(profil.ProfilID, "PN-4711");

  lauf.p->host().rechnerDaten().ID = "815";
  lauf.f().aktualisieren();
  EXPECT_EQ(id->text(), QStringLiteral("815"));

  QString titel;
  lauf.p->dienste().beiModal = [&](QDialog& d) {
    if (auto* l = d.findChild<QLabel*>(QStringLiteral("Bezeichnung6"))) titel = l->text();
    d.accept();
  };
  lauf.f().aktion("mnuInfo")->trigger();
  lauf.p->dienste().beiModal = nullptr;
  EXPECT_EQ(titel, QString::fromStdString(lauf.form().RechnerTitel).trimmed());
  EXPECT_FALSE(titel.isEmpty());
}

// --- Enlarged window -------------------------------------------------------------------------

std::map<const QWidget*, qreal> Schriftgroessen(QWidget& fenster) {
  std::map<const QWidget*, qreal> groessen;
  for (const QWidget* w : fenster.findChildren<QWidget*>()) groessen[w] = w->font().pointSizeF();
  return groessen;
}

// "Fenster 1,5fach vergrößert" on and off gives back the window's size and
// every font; Shift+Del in a text box cuts there and leaves the window as it is.
TEST(RechnerBedienung, VergroessertesFensterGibtGroesseUndSchriftZurueck) {
  Rechnerlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  // The insurance labels carry an underline of their own once calculated.
  Tippen(lauf.finde<QSpinBox>("GeldEingabe"), QStringLiteral("9000"));
  lauf.warten();
  f.aktualisieren();
  const QSize vorher = f.size();
  const auto schriftVorher = Schriftgroessen(f);
  QAction* gross = f.aktion("mnuFenstergross");
  ASSERT_NE(gross, nullptr);

  gross->trigger();
  lauf.warten();
  ASSERT_TRUE(lauf.m().mnuFenstergross.checked());
  EXPECT_GT(f.width(), vorher.width());
  EXPECT_GT(f.font().pointSizeF(), QApplication::font().pointSizeF());
  gross->trigger();
  lauf.warten();
  ASSERT_FALSE(lauf.m().mnuFenstergross.checked());
  EXPECT_EQ(f.size(), vorher);
  const auto schriftNachher = Schriftgroessen(f);
  for (const auto& [w, groesse] : schriftVorher) {
    const auto nachher = schriftNachher.find(w);
    if (nachher != schriftNachher.end()) {
      EXPECT_EQ(nachher->second, groesse) << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
  }

  // Shift+Del in the person number cuts the selected text; the window stays as it is.
  auto* id = lauf.finde<QLineEdit>("ID");
  id->setFocus();
  id->setText(QStringLiteral("12345"));
  id->selectAll();
  QTest::keyClick(id, Qt::Key_Delete, Qt::ShiftModifier);
  lauf.warten();
  EXPECT_EQ(id->text(), QString());
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12345"));
  EXPECT_FALSE(lauf.m().mnuFenstergross.checked());
  EXPECT_EQ(f.size(), vorher);
}

// --- Comment box ------------------------------------------------------------------------------

// A profile whose comment is one long line: the box gets a shortened copy it
// only shows, and saving writes the whole comment back.
TEST(RechnerBedienung, LangerKommentarWirdGekuerztGezeigtUndGanzGespeichert) {
  Rechnerlauf lauf;
  rechnerfenster::RechnerAnsichtQt& f = lauf.f();
  std::string kommentar = "Anfang ";
  while (kommentar.size() < 300000) kommentar += "Lohn und Gehalt, ";
  kommentar += "Ende";
  const std::filesystem::path pfad = lauf.ordner / "lang.ein";
  {
    fall::Einkommensprofil profil = engine::ProfilAusZustand(lauf.p->host().rechnerKontext());
    profil.Kommentartext = kommentar;
    ASSERT_TRUE(writeFileAtomically(pfad, fall::ProfilText(profil)).ok);
  }
  lauf.fakes.files.answers = {pfad.string()};
  f.aktion("mnuDat(1)")->trigger();
  lauf.warten();
  ASSERT_TRUE(lauf.fakes.dialogs.messages.empty()) << lauf.fakes.dialogs.messages.front().text;
  ASSERT_EQ(lauf.p->host().rechnerDaten().Kommentartext, kommentar);
  auto* box = lauf.finde<QPlainTextEdit>("Kommentar");
  EXPECT_LE(box->toPlainText().size(), 20001);
  EXPECT_TRUE(box->toPlainText().startsWith(QStringLiteral("Anfang Lohn und Gehalt")));
  EXPECT_TRUE(box->isReadOnly());

  // Saved again, the file holds the whole comment.
  const std::filesystem::path neu = lauf.ordner / "neu.ein";
  lauf.fakes.files.answers = {neu.string()};
  f.aktion("mnuDat(3)")->trigger();
  lauf.warten();
  const FileContent gelesen = readFile(neu);
  ASSERT_EQ(gelesen.status, FileContent::Status::Read);
  EXPECT_NE(gelesen.bytes.find(kommentar), std::string::npos);

  // A comment of ordinary length stays editable.
  lauf.p->host().rechnerDaten().Kommentartext = "kurz";
  f.aktualisieren();
  EXPECT_FALSE(box->isReadOnly());
  EXPECT_EQ(box->toPlainText(), QStringLiteral("kurz"));
}

// --- Help entries ---------------------------------------------------------------------------

// The calculator entries open the program's own pocket calculator.
TEST(RechnerBedienung, TaschenrechnerIstDerEigene) {
  Rechnerlauf lauf;
  lauf.f().aktion("mnuRechner")->trigger();
  lauf.warten();
  ASSERT_NE(lauf.p->dienste().taschenrechner(), nullptr);
  qtview::TaschenrechnerFenster* rechner = lauf.p->dienste().taschenrechner()->fenster();
  ASSERT_NE(rechner, nullptr);
  EXPECT_TRUE(rechner->isVisible());
  rechner->modell().Number_Click(7);
  QTest::mouseClick(lauf.f().knopf(12), Qt::LeftButton);
  lauf.warten();
  EXPECT_EQ(lauf.p->dienste().taschenrechner()->fenster(), rechner) << "the open one comes to the front";
  EXPECT_TRUE(lauf.fakes.launcher.calls.empty());
  EXPECT_TRUE(lauf.fakes.dialogs.messages.empty());
}

// --- Preview zoom -------------------------------------------------------------------------------

// The preview of the result page zooms by steps and fits the page.
TEST(RechnerBedienung, VorschauZoomtUndPasstDieSeiteEin) {
  Rechnerlauf lauf;
  bool gesehen = false;
  lauf.p->dienste().beiModal = [&](QDialog& d) {
    if (auto* optionen = dynamic_cast<rechner::DruckoptionenDialog*>(&d)) {
      optionen->Vorschau()->click();
      return;
    }
    auto* v = dynamic_cast<rechner::BlattVorschauDialog*>(&d);
    if (v == nullptr) {
      d.reject();
      return;
    }
    gesehen = true;
    v->activateWindow();
    (void)QTest::qWaitForWindowActive(v);
    const QSize normal = v->printervor()->size();
    EXPECT_DOUBLE_EQ(v->zoom(), 1.0);
    QTest::mouseClick(v->Groesser(), Qt::LeftButton);
    EXPECT_GT(v->printervor()->width(), normal.width());
    EXPECT_DOUBLE_EQ(v->zoom(), 1.25);
    QTest::keyClick(v, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(v, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(v->zoom(), 0.75);
    // 200 % from the list.
    const int zweihundert = v->Zoomwahl()->findText(QStringLiteral("200 %"));
    ASSERT_GE(zweihundert, 0);
    v->Zoomwahl()->setCurrentIndex(zweihundert);
    emit v->Zoomwahl()->activated(zweihundert);
    EXPECT_NEAR(v->printervor()->width(), 2 * normal.width(), 2);
    // The whole page in the window, and the page's width.
    const int ganz = v->Zoomwahl()->findText(QStringLiteral("Ganze Seite"));
    v->Zoomwahl()->setCurrentIndex(ganz);
    emit v->Zoomwahl()->activated(ganz);
    const QSize platz = v->Flaeche()->maximumViewportSize();
    EXPECT_LE(v->printervor()->height(), platz.height());
    EXPECT_LE(v->printervor()->width(), platz.width());
    EXPECT_GT(v->printervor()->height(), platz.height() * 9 / 10);
    const int breite = v->Zoomwahl()->findText(QStringLiteral("Seitenbreite"));
    v->Zoomwahl()->setCurrentIndex(breite);
    emit v->Zoomwahl()->activated(breite);
    EXPECT_LE(v->printervor()->width(), platz.width());
    EXPECT_GT(v->printervor()->width(), platz.width() * 9 / 10);
    // The fit follows the window.
    v->resize(v->width() + 200, v->height());
    QApplication::processEvents();
    EXPECT_GT(v->printervor()->width(), platz.width());
    v->Command1()->click();
  };
  lauf.f().aktion("mnuDat(5)")->trigger();
  lauf.warten();
  lauf.p->dienste().beiModal = nullptr;
  EXPECT_TRUE(gesehen);
}

}  // namespace
}  // namespace mv::app
