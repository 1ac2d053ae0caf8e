/*
 * Builds the earnings window over a Verdienst model held by reference. The constructor binds each
 * menu entry and control through Bindungen, records every widget's twips rectangle in plaetze_ and
 * its control in widgets_ or aktionen_, then subscribes fensterSpiegeln to Fensternachricht.
 * fensterSpiegeln mirrors title, zoom, model-given sizes, position, focus requests and visibility,
 * and calls anordnen only when the zoom or the six watched sizes change. Window events are handed
 * to the model: closing asks Form_QueryUnload before Form_Unload, activation changes call
 * Form_Activate or Form_Deactivate, and mouse moves and status-line clicks go to the matching
 * label handlers.
 */
#include "mainwindow/qt/verdienst_fenster.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "platform/qt/fensterhilfen.h"
#include "platform/qt/steuerelement_bindung.h"

namespace mv::qtview {

namespace {

using mainwindow::Verdienst;

// The inner area at zoom 1. It is wider than the original's 9030 twips so that
// the German captions fit at a readable size; its arrangement is the
// original's: period and region on top, pay and pension on the left, tax,
// insurance and ceilings on the right, personal data below, the commands and
// the status line at the bottom.
constexpr int kInnenBreite = 12000;
// The surface height at zoom 1. The status line ends exactly here: 7155 + 345 = 7500.
constexpr int kInnenHoehe = 7500;
constexpr int kLinks = 120;
// Left edge of the right-hand column. Everything from the tax class downward is placed relative to
// it.
constexpr int kRechts = 6120;
constexpr int kZeilenhoehe = 270;
constexpr double kTwipsJePixel = 15.0;  // 1440 twips per inch at 96 dpi
constexpr double kGrundschrift = 8.0;   // points at zoom 1

// Rows on both sides are 285 twips apart from 1080 down: zeile(3) = 1080 + 3 * 285 = 1935.
int zeile(int n) { return 1080 + n * 285; }

// Same conversion as the calculator's: 12000 twips at factor 1 give 800 px.
int px(double twips, double faktor) { return static_cast<int>(std::lround(twips * faktor / kTwipsJePixel)); }

// Draws the 64 x 64 picture used both as the window icon and on the Image1 button: a rounded blue
// square with the two letters centred in white.
QPixmap symbolbild() {
  QPixmap bild(64, 64);
  bild.fill(Qt::transparent);
  QPainter maler(&bild);
  maler.setRenderHint(QPainter::Antialiasing);
  maler.setBrush(QColor(25, 113, 163));
  maler.setPen(Qt::NoPen);
  maler.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
  maler.setPen(Qt::white);
  QFont schrift(QStringLiteral("DejaVu Sans"));
  schrift.setBold(true);
  schrift.setPixelSize(28);
  maler.setFont(schrift);
  maler.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, QStringLiteral("ZQ"));
  return bild;
}

}  // namespace

VerdienstFenster::VerdienstFenster(Verdienst& modell, QWidget* parent) : QMainWindow(parent), m_(modell) {
  // Bindungen must exist before menuesAufbauen and aufbauen, because both bind every entry and
  // control through it.
  bindungen_ = new Bindungen(this);
  bindungen_->meldungenAn(&m_.ports().dialogs);
  flaeche_ = new QWidget(this);
  setCentralWidget(flaeche_);
  setWindowIcon(programmsymbol());
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  menuesAufbauen();
  aufbauen();
  // Subscribes only once all widgets exist, then mirrors the model once so the initial zoom,
  // position and title apply immediately.
  fensterToken_ = m_.Fensternachricht.subscribe([this] { fensterSpiegeln(); });
  fensterSpiegeln();
}

VerdienstFenster::~VerdienstFenster() {
  m_.Fensternachricht.unsubscribe(fensterToken_);
  // The model notice is unsubscribed first, so no notice arrives while the bindings and widgets
  // are being torn down.
  delete bindungen_;  // unsubscribe every control before the widgets go
  bindungen_ = nullptr;
}

// Draws a fresh picture on each call.
QIcon VerdienstFenster::programmsymbol() { return QIcon(symbolbild()); }

void VerdienstFenster::closeEvent(QCloseEvent* ereignis) {
  // Once the model has unloaded, the close goes through without asking again.
  if (m_.entladen()) {
    ereignis->accept();
    return;
  }
  // Only the desktop's close (title bar, system menu, Alt+F4) asks; a close
  // from code, e.g. when the session ends, does not.
  if (!m_.Form_QueryUnload(ereignis->spontaneous())) {
    // Refused, so the window stays open and the model is not unloaded.
    ereignis->ignore();
    return;
  }
  ereignis->accept();
  m_.Form_Unload();
}

void VerdienstFenster::changeEvent(QEvent* ereignis) {
  QMainWindow::changeEvent(ereignis);
  // ActivationChange arrives both when the window gains and when it loses activation;
  // isActiveWindow tells the two apart.
  if (ereignis->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      m_.Form_Activate();
    } else {
      m_.Form_Deactivate();
    }
  }
}

bool VerdienstFenster::eventFilter(QObject* objekt, QEvent* ereignis) {
  // The mouse over a label is that label's (its hint), not the bare window's,
  // which would clear the status line again.
  if (ereignis->type() == QEvent::MouseMove) {
    const auto it = beschriftungen_.find(objekt);
    if (it != beschriftungen_.end()) {
      // Labels are registered by the beschriftung helper. Returning true consumes the move, so it
      // does not also reach the surface's hint.
      it->second->mouseMove();
      return true;
    }
  }
  // The status line is itself a registered label, so moves over it are handled above. Only the
  // release of the left button counts as its click; other buttons pass on.
  if (objekt == statuszeile_ && ereignis->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
    m_.lblStatus_Click();
    return true;
  }
  return QMainWindow::eventFilter(objekt, ereignis);
}

// Null for controls that were never recorded, for example fields known only through a feldtext
// caption.
QWidget* VerdienstFenster::widgetFuer(const Control& control) const {
  const auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

QAction* VerdienstFenster::aktionFuer(const MenuItem& eintrag) const {
  const auto it = aktionen_.find(&eintrag);
  return it == aktionen_.end() ? nullptr : it->second;
}

// Only records the rectangle in twips at zoom 1. The widget gets its geometry in anordnen.
void VerdienstFenster::platz(QWidget* widget, int x, int y, int breite, int hoehe) {
  plaetze_.push_back({widget, x, y, breite, hoehe});
}

// A later call for the same control replaces the earlier widget.
void VerdienstFenster::merke(const Control& control, QWidget* widget) { widgets_[&control] = widget; }

void VerdienstFenster::menuesAufbauen() {
  // Creates the entry, sets its shortcut (an empty sequence sets none) and whether it can be
  // checked, binds it, and records it for aktionFuer.
  const auto eintrag = [this](QMenu* menue, MenuItem& m, const QString& text, const QKeySequence& taste = {},
                              bool ankreuzbar = false) {
    QAction* a = menue->addAction(text);
    a->setShortcut(taste);
    a->setCheckable(ankreuzbar);
    bindungen_->menue(m, a);
    aktionen_[&m] = a;
    return a;
  };
  // Separators are bound only when a model item is given. None is recorded in aktionen_.
  const auto trenner = [this](QMenu* menue, MenuItem* m = nullptr) {
    QAction* a = menue->addSeparator();
    if (m != nullptr) bindungen_->menue(*m, a);
  };

  QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
  eintrag(datei, m_.mnuLaden, QStringLiteral("&Berechnungsfall laden"), QKeySequence(QStringLiteral("Ctrl+O")));
  eintrag(datei, m_.mnuSpeichern[0], QStringLiteral("Berechnungsfall &speichern"),
          QKeySequence(QStringLiteral("Ctrl+S")));
  eintrag(datei, m_.mnuSpeichern[1], QStringLiteral("Berechnungsfall speichern &unter"),
          QKeySequence(QStringLiteral("Ctrl+U")));
  eintrag(datei, m_.mnuImpNet, QStringLiteral("&Import Brevanto-Datei"), QKeySequence(QStringLiteral("Ctrl+N")));
  eintrag(datei, m_.mnuMitImport, QStringLiteral("Import &Mitarbeiter-Datei"));
  trenner(datei, &m_.mnulinie2);
  eintrag(datei, m_.mnuKopf, QStringLiteral("Köpfe für Wertereihe kopieren"));
  eintrag(datei, m_.mnuReiheKop, QStringLiteral("Wertereihe kopieren"), QKeySequence(QStringLiteral("Ctrl+C")));
  trenner(datei);
  eintrag(datei, m_.mnuNeueBerSach, QStringLiteral("&Neue Berechnung"), QKeySequence(QStringLiteral("Ctrl+B")));
  trenner(datei);
  eintrag(datei, m_.mnuende, QStringLiteral("&Beenden"));

  QMenu* ansicht = menuBar()->addMenu(QStringLiteral("&Ansicht"));
  eintrag(ansicht, m_.mnuFenster, QStringLiteral("&Fenster vergrößert"), {}, true);
  trenner(ansicht);
  // One checkable entry per item in mnuVergr, created here without a caption of its own.
  for (MenuItem& stufe : m_.mnuVergr) eintrag(ansicht, stufe, {}, {}, true);

  QMenu* info = menuBar()->addMenu(QStringLiteral("&Info"));
  eintrag(info, m_.mnuEinst, QStringLiteral("&Einstellungen"), QKeySequence(QStringLiteral("Ctrl+E")));
  trenner(info, &m_.strich);
  eintrag(info, m_.mnuEinfuehrung, QStringLiteral("&Kurzeinführung (PDF)"), QKeySequence(QStringLiteral("Ctrl+K")));
  trenner(info);
  eintrag(info, m_.mnuUeber, QStringLiteral("...&über"), QKeySequence(QStringLiteral("Ctrl+I")));
}

void VerdienstFenster::aufbauen() {
  QWidget* f = flaeche_;
  Bindungen& b = *bindungen_;
  // Moves over the bare surface go to Form_MouseMove. Moves over registered labels are taken
  // earlier by eventFilter.
  bindungen_->hinweis(f, [this] { m_.Form_MouseMove(); });

  // --- Helpers: one widget per control, placed in twips ---------------------------------------
  const auto text = [&](const QString& inhalt, int x, int y, int breite, int hoehe = kZeilenhoehe) {
    auto* l = new QLabel(inhalt, f);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    platz(l, x, y, breite, hoehe);
    return l;
  };
  // A model-bound label, recorded in widgets_ for lookup and in beschriftungen_ for eventFilter,
  // with the filter installed so its hint shows on mouse moves.
  const auto beschriftung = [&](Label& label, int x, int y, int breite, int hoehe = kZeilenhoehe) {
    auto* l = new QLabel(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    b.beschriftung(label, l);
    merke(label, l);
    beschriftungen_[l] = &label;
    l->installEventFilter(this);
    platz(l, x, y, breite, hoehe);
    return l;
  };
  // A caption bound to the field itself, with vorgabe handed to the binding. It is not put in
  // widgets_, so widgetFuer for that field finds the input widget.
  const auto feldtext = [&](Control& feld, const QString& vorgabe, int x, int y, int breite) {
    auto* l = new QLabel(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    b.feldBeschriftung(feld, l, vorgabe);
    platz(l, x, y, breite, kZeilenhoehe);
    return l;
  };
  const auto filterVon = [this](const Control& feld) {
    const Verdienst::Tastenregel regel = m_.Tastenfilter(feld);
    // The model decides per field. A filtered field takes digits plus the characters in
    // auchErlaubt; any other field gets no filter.
    return regel.gefiltert ? Tastenfilter::ziffern(qtext(regel.auchErlaubt)) : Tastenfilter::keiner();
  };
  // Amount fields (betrag) are right-aligned.
  const auto feld = [&](TextBox& box, int x, int y, int breite, bool betrag = false) {
    auto* e = new QLineEdit(f);
    if (betrag) e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    b.textfeld(box, e, filterVon(box));
    merke(box, e);
    platz(e, x, y, breite, kZeilenhoehe);
    return e;
  };
  // tippbar makes the list editable. Lists are 15 twips taller than a row.
  const auto liste = [&](ComboBox& box, bool tippbar, int x, int y, int breite) {
    auto* c = new QComboBox(f);
    c->setEditable(tippbar);
    b.liste(box, c, filterVon(box));
    merke(box, c);
    platz(c, x, y, breite, kZeilenhoehe + 15);
    return c;
  };
  const auto haken = [&](CheckBox& box, int x, int y, int breite) {
    auto* c = new QCheckBox(f);
    b.kontrollkaestchen(box, c);
    merke(box, c);
    platz(c, x, y, breite, kZeilenhoehe);
    return c;
  };
  const auto knopf = [&](CommandButton& k, const QString& vorgabe, int x, int y, int breite, int hoehe) {
    auto* p = new QPushButton(vorgabe, f);
    b.knopf(k, p);
    merke(k, p);
    platz(p, x, y, breite, hoehe);
    return p;
  };
  // Amount at 2760 to 4160 wide 1400, then its check box after a 60-twip gap at 4220.
  const auto betragMitHaken = [&](mainwindow::ZahlfeldMitHaken& box, int y) {
    feld(box, 2760, y, 1400, true);
    haken(box.Haken, 4220, y, 300);
  };

  // --- Period -------------------------------------------------------------------------------------
  text(QStringLiteral("Berechnungszeitraum:"), kLinks, 120, 2600);
  liste(m_.MonatCombo, false, kLinks, 420, 1600);
  liste(m_.JahrCombo, false, 1800, 420, 1000);
  beschriftung(m_.Label7, 2960, 120, 2400);
  beschriftung(m_.Label28, 2960, 435, 2400);

  // --- Program icon, region and state, calculator ----------------------------------------------------
  auto* symbol = new QToolButton(f);
  symbol->setIcon(programmsymbol());
  symbol->setAutoRaise(true);
  symbol->setFocusPolicy(Qt::NoFocus);  // a picture: clicked, never tabbed to
  // Bound as a button, so a click on the picture reaches Image1.
  b.knopf(m_.Image1, symbol);
  merke(m_.Image1, symbol);
  platz(symbol, 5520, 120, 480, 480);

  auto* land = new QGroupBox(f);
  b.rahmen(m_.LandRahmen, land);
  merke(m_.LandRahmen, land);
  platz(land, kRechts, 30, 4560, 960);
  auto* alt = new QRadioButton(f);
  auto* neu = new QRadioButton(f);
  // The two buttons are bound as one group but recorded separately, so each can be found by its
  // own index.
  b.optionen(m_.Landgruppe, {alt, neu});
  merke(m_.Landgruppe[0], alt);
  merke(m_.Landgruppe[1], neu);
  platz(alt, kRechts + 120, 270, 1800, kZeilenhoehe);
  platz(neu, kRechts + 2040, 270, 1800, kZeilenhoehe);
  liste(m_.Kombi1, false, kRechts + 120, 600, 3400);

  auto* rechner = new QToolButton(f);
  rechner->setText(QStringLiteral("±"));
  b.knopf(m_.Rech, rechner);
  merke(m_.Rech, rechner);
  platz(rechner, 11460, 180, 345, 375);
  auto* bildschirmfoto = new QToolButton(f);
  bildschirmfoto->setText(QStringLiteral("▣"));
  b.knopf(m_.ScreenMach, bildschirmfoto);
  merke(m_.ScreenMach, bildschirmfoto);
  platz(bildschirmfoto, 10980, 180, 345, 375);

  // --- Pay, supplements, capital-forming payments, existing company pension (left) -----------------
  text(QStringLiteral("Basisentgelt im Monat:"), kLinks, zeile(0), 2600);
  QLineEdit* brutto = feld(m_.BruVer, 2760, zeile(0), 1400, true);
  // Leaving the gross-pay field and pressing Enter in it run the same check. Its return value is
  // not used here.
  b.beimVerlassen(brutto, [this] { (void)m_.BruVer_LostFocus(); });
  b.beiEingabetaste(brutto, [this] { (void)m_.BruVer_LostFocus(); });
  knopf(m_.Command2, QStringLiteral("MiLo"), 4260, zeile(0), 800, kZeilenhoehe);
  feldtext(m_.TarifWertTxt, QStringLiteral("tarifgebundenes Entgelt"), kLinks, zeile(1), 2600);
  feld(m_.TarifWertTxt, 2760, zeile(1), 1400, true);
  feldtext(m_.NichtTarifTxt, QStringLiteral("nicht tarifgeb. Entgelt"), kLinks, zeile(2), 2600);
  feld(m_.NichtTarifTxt, 2760, zeile(2), 1400, true);
  // Each of these three loops fills two consecutive rows: zeile(3)/zeile(4), then
  // zeile(5)/zeile(6), then zeile(7)/zeile(8).
  for (std::size_t i = 0; i < 2; ++i) {
    const int n = static_cast<int>(i);
    feld(m_.ZuSteuTxt[i], kLinks, zeile(3 + n), 2560);
    betragMitHaken(m_.ZuWertSt[i], zeile(3 + n));
  }
  for (std::size_t i = 0; i < 2; ++i) {
    const int n = static_cast<int>(i);
    // The text is 2240 wide, so that its own check box fits at 2400, ahead of the amount at 2760.
    feld(m_.ZuschlPautxt[i], kLinks, zeile(5 + n), 2240);
    haken(m_.ZuschlPautxt[i].Haken, 2400, zeile(5 + n), 300);
    betragMitHaken(m_.ZuWertPau[i], zeile(5 + n));
    // The rate list is 900 twips wide here; anordnen widens it when the model asks for more.
    liste(m_.PZuCmb[i], false, 4600, zeile(5 + n), 900);
  }
  for (std::size_t i = 0; i < 2; ++i) {
    const int n = static_cast<int>(i);
    feld(m_.ZuWertFreiTxt[i], kLinks, zeile(7 + n), 2560);
    betragMitHaken(m_.FrZuschl[i], zeile(7 + n));
  }
  text(QStringLiteral("VWL gesamt:"), kLinks, zeile(9), 1200);
  feld(m_.VWLgesamtTxT, 1360, zeile(9), 1200, true);
  text(QStringLiteral("davon AG-Anteil:"), 2760, zeile(9), 1600);
  QLineEdit* vwlAnteil = feld(m_.VWLAGTxT, 4380, zeile(9), 1200, true);
  b.beimVerlassen(vwlAnteil, [this] { m_.VWLAGTxT_LostFocus(); });
  text(QStringLiteral("Es besteht bereits folgende BAV:"), kLinks, zeile(10), 3100);
  liste(m_.Combo3, false, 3240, zeile(10), 2640);
  text(QStringLiteral("Monatl. Zahlung:"), kLinks, zeile(11), 1600);
  feld(m_.BAValtges, 1760, zeile(11), 1100, true);
  text(QStringLiteral("AG-Zuschuss:"), 3000, zeile(11), 1240);
  feld(m_.BAValtAG, 4260, zeile(11), 1200, true);
  haken(m_.Check2, 2760, zeile(12), 3120);
  // No default caption is given; the text is left to the binding.
  feldtext(m_.GeldWerterV, {}, kLinks, zeile(13), 4200);
  feld(m_.GeldWerterV, 4380, zeile(13), 1500, true);
  feldtext(m_.SonstAbzug, {}, kLinks, zeile(14), 4200);
  feld(m_.SonstAbzug, 4380, zeile(14), 1500, true);
  text(QStringLiteral("Steuerfreibetrag/Monat:"), kLinks, zeile(15), 2600);
  feld(m_.Text3, 2760, zeile(15), 1400, true);
  haken(m_.Check1, kLinks, zeile(16), 3000);
  text(QStringLiteral("Firma:"), kLinks, zeile(17), 850);
  feld(m_.Text4, 1000, zeile(17), 4880);
  text(QStringLiteral("Anrede:"), kLinks, zeile(18), 850);
  liste(m_.SexCmb, false, 1000, zeile(18), 900);
  text(QStringLiteral("Name:"), 2040, zeile(18), 700);
  QLineEdit* name = feld(m_.KundenName, 2760, zeile(18), 3120);
  name->setPlaceholderText(QStringLiteral("Name"));
  b.beiTastendruck(name, [this] { m_.KundenName_KeyDown(); });
  text(QStringLiteral("Vorname:"), kLinks, zeile(19), 850);
  feld(m_.KundenVorname, 1000, zeile(19), 4880)->setPlaceholderText(QStringLiteral("Vorname"));

  // --- Tax, status, health and care insurance (right) ------------------------------------------------
  feldtext(m_.Combo1, QStringLiteral("Steuerklasse"), kRechts, zeile(0), 1400);
  // Editable, so a tax class can be typed. Leaving it runs Combo1_LostFocus.
  QComboBox* klasse = liste(m_.Combo1, true, 7560, zeile(0), 800);
  b.beimVerlassen(klasse, [this] { m_.Combo1_LostFocus(); });
  feldtext(m_.FaktorTxt, QStringLiteral("Faktor"), 8700, zeile(0), 700);
  QLineEdit* faktor = feld(m_.FaktorTxt, 9420, zeile(0), 1000, true);
  b.beimVerlassen(faktor, [this] { m_.FaktorTxt_LostFocus(); });
  feldtext(m_.Combo2, QStringLiteral("Kinderfreibeträge"), kRechts, zeile(1), 1800);
  liste(m_.Combo2, true, 7980, zeile(1), 900);
  feldtext(m_.StatusCash, QStringLiteral("Berufsgruppe:"), kRechts, zeile(2), 1400);
  liste(m_.StatusCash, false, 7560, zeile(2), 2700);

  text(QStringLiteral("Krankenversicherung:"), kRechts, zeile(3), 2100);
  QLabel* satz = beschriftung(m_.SatzKrankK, 8280, zeile(3), 760);
  satz->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  satz->setAlignment(Qt::AlignCenter);
  beschriftung(m_.Null9, 9120, zeile(3), 900);
  liste(m_.KVPlusCmb, true, 9120, zeile(3), 900);  // lies over " + 0,9%" from 2015 on
  beschriftung(m_.GesamtKKB, kRechts, zeile(4), 5760);
  haken(m_.PVP, kRechts, zeile(5), 4000);
  liste(m_.KinderCmb, true, 10320, zeile(5), 800);

  auto* privat = new QGroupBox(f);
  b.rahmen(m_.Frame3D1, privat);
  merke(m_.Frame3D1, privat);
  // zeile(6) = 2790. Its inner rows start 240 twips lower at r0 = 3030 and step 285 twips, so the
  // last row is at r0 + 1140 = 4170 inside the 1710-high frame.
  platz(privat, kRechts, zeile(6), 5760, 1710);
  const int r0 = zeile(6) + 240;
  const int x0 = kRechts + 120;
  haken(m_.Check4, x0, r0, 1600);
  haken(m_.Check5, x0 + 1740, r0, 1300);
  haken(m_.privatchk, x0 + 3180, r0, 1300);
  text(QStringLiteral("Beiträge oberhalb der Beitragsbemessungsgrenze"), x0, r0 + 285, 5500);
  beschriftung(m_.Bezeichnung15, x0 + 600, r0 + 570, 2000);
  text(QStringLiteral("Arbeitgeber-Erstattung"), x0 + 2760, r0 + 570, 2700);
  text(QStringLiteral("KV"), x0, r0 + 855, 500);
  feld(m_.FreiBeitrag, x0 + 600, r0 + 855, 1800, true);
  feld(m_.Erstatt, x0 + 2760, r0 + 855, 1800, true);
  text(QStringLiteral("PV"), x0, r0 + 1140, 500);
  feld(m_.FreiPflege, x0 + 600, r0 + 1140, 1800, true);
  feld(m_.ErstPflege, x0 + 2760, r0 + 1140, 1800, true);
  // Kept for the case file; never shown.
  auto* gkv = new QLineEdit(f);
  b.textfeld(m_.GKVName, gkv);
  merke(m_.GKVName, gkv);
  // Given the same spot as GesamtPKPVLabel, placed next.
  platz(gkv, kRechts, zeile(12), 1000, kZeilenhoehe);

  beschriftung(m_.GesamtPKPVLabel, kRechts, zeile(12), 3400);
  feld(m_.GesamtPKPV, 9600, zeile(12), 1600, true);

  text(QStringLiteral("Beitragsbemessungsgrenzen:"), kRechts, zeile(13), 3000);
  text(QStringLiteral("RV+AV"), kRechts, zeile(14), 800);
  beschriftung(m_.Label18, kRechts + 840, zeile(14), 2000);
  text(QStringLiteral("KV+PV"), 9000, zeile(14), 800);
  beschriftung(m_.Label21, 9840, zeile(14), 2000);
  text(QStringLiteral("GKV-Versicherungspflichtgr."), kRechts, zeile(15), 2800);
  beschriftung(m_.Label24, 9000, zeile(15), 2000);

  // The two date boxes take their sizes from the model (the zoom enlarges them).
  const auto datum = [&](TextBox& box, const QString& vorgabe, int y) {
    QLabel* l = feldtext(box, vorgabe, kRechts, y, 1005);
    QLineEdit* e = feld(box, kRechts + 1005, y, 1395);
    datumsbeschriftungen_.push_back(l);
    datumsfelder_.push_back(e);
  };
  datum(m_.Geburtsdatum, QStringLiteral("geb. am:"), zeile(16));
  datum(m_.EintrittsDatum, QStringLiteral("Eintritt:"), zeile(17));
  feldtext(m_.PNrTxT, QStringLiteral("PNr.:"), kRechts, zeile(18), 660);
  feld(m_.PNrTxT, kRechts + 660, zeile(18), 1600);

  // --- Commands and status line ------------------------------------------------------------------------
  knopf(m_.Command1[0], QStringLiteral("&Beenden"), kLinks, 6780, 2200, 345);
  knopf(m_.Command1[2], QStringLiteral("Einträge &Löschen"), 2460, 6780, 2200, 345);
  knopf(m_.Command1[1], QStringLiteral("Eingabe der &Aufwendungen -->"), 8280, 6780, 3600, 345);
  QLabel* status = beschriftung(m_.lblStatus, 0, 7155, kInnenBreite, 345);
  status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  status->setIndent(4);
  // Kept so eventFilter can recognise clicks on the status line.
  statuszeile_ = status;
}

void VerdienstFenster::anordnen() {
  const double f = faktor_;
  QFont schrift = font();
  // The surface font is 8 points times the zoom; child widgets inherit it unless they set their
  // own.
  schrift.setPointSizeF(kGrundschrift * f);
  flaeche_->setFont(schrift);
  for (const Platz& p : plaetze_) {
    p.widget->setGeometry(px(p.x, f), px(p.y, f), px(p.breite, f), px(p.hoehe, f));
  }
  // The flat-tax rate lists take the width the model gives them where that
  // is wider than this layout's (the model's widths belong to the original's
  // narrower layout; narrower would cut the rate text).
  for (std::size_t i = 0; i < m_.PZuCmb.size(); ++i) {
    QWidget* w = widgetFuer(m_.PZuCmb[i]);
    // Keeps the wider of this layout's width and the model's: 900 twips at factor 1 give 60 px; a
    // model width of 1200 gives 80 px, so 80 is used.
    if (w != nullptr) w->resize(std::max(w->width(), px(m_.PZuCmbBreite[i], f)), w->height());
  }
  // The date boxes: caption width, width and font size as the model says.
  const mainwindow::Feldmass masse[] = {m_.GeburtsdatumMass, m_.EintrittsDatumMass};
  for (std::size_t i = 0; i < datumsfelder_.size() && i < 2; ++i) {
    const mainwindow::Feldmass& mass = masse[i];
    // A width of zero or below means the model gives no size, and the layout's own placement
    // stays.
    if (mass.Breite <= 0) continue;
    QFont datumsschrift = schrift;
    // The model's point size is used as is, not multiplied by the zoom.
    datumsschrift.setPointSizeF(mass.Schriftgrad);
    QWidget* l = datumsbeschriftungen_[i];
    QWidget* e = datumsfelder_[i];
    l->setFont(datumsschrift);
    e->setFont(datumsschrift);
    l->resize(px(mass.Beschriftungsbreite, 1.0), l->height());
    // Sizes are converted at factor 1.0, and the field starts right after its caption. Breite 2400
    // with Beschriftungsbreite 1005 gives the field 1395 twips = 93 px.
    e->setGeometry(l->x() + l->width(), e->y(), px(mass.Breite - mass.Beschriftungsbreite, 1.0), e->height());
  }
  // The surface is fixed at the inner size times the zoom; together with SetFixedSize this sets
  // the window size.
  flaeche_->setFixedSize(px(kInnenBreite, f), px(kInnenHoehe, f));
}

void VerdienstFenster::fensterSpiegeln() {
  setWindowTitle(qtext(m_.Form.caption()));

  // Zoom, date boxes and flat-tax lists: lay out again only when they change.
  const std::array<int, 6> masse{m_.GeburtsdatumMass.Breite,  m_.GeburtsdatumMass.Schriftgrad,
                                 m_.EintrittsDatumMass.Breite, m_.EintrittsDatumMass.Schriftgrad,
                                 m_.PZuCmbBreite[0],           m_.PZuCmbBreite[1]};
  const double faktor = m_.Fensterfaktor > 0 ? m_.Fensterfaktor : 1.0;
  // Lays out again only when the zoom or one of the six model sizes differs from what was last
  // applied.
  if (faktor_ != faktor || masse_ != masse) {
    faktor_ = faktor;
    masse_ = masse;
    anordnen();
  }
  if (m_.Left != links_ || m_.Top != oben_) {
    links_ = m_.Left;
    oben_ = m_.Top;
    // Moves only when the model's position changed, converting twips to pixels without the zoom.
    InnenortSetzen(*this, QPoint(px(links_, 1.0), px(oben_, 1.0)));
  }

  // A refused entry takes the focus back once the current event is over.
  if (m_.Fokuswunsch != nullptr) {
    QWidget* ziel = widgetFuer(*m_.Fokuswunsch);
    // Cleared before the timer is queued, so a repeated notice within the same event does not
    // queue the focus twice.
    m_.Fokuswunsch = nullptr;
    if (ziel != nullptr) {
      // A zero timer runs after the current event has finished. With ziel as context, the call is
      // dropped if the widget is destroyed first.
      QTimer::singleShot(0, ziel, [ziel] { ziel->setFocus(Qt::OtherFocusReason); });
    }
  }

  // Window visibility follows the model's Form.visible in both directions.
  if (m_.Form.visible() != isVisible()) setVisible(m_.Form.visible());
}

}  // namespace mv::qtview
