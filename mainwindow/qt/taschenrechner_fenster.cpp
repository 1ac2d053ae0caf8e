/*
 * Builds the calculator window from its model and manages its single open instance. The
 * constructor creates one Qt widget per model control, binds it through Bindungen, records it in
 * widgets_ and keeps its twips rectangle in plaetze_. It then subscribes spiegeln to the model's
 * Fensternachricht, so title, zoom, first placement and unloading follow the model, and anordnen
 * rescales every rectangle and the font by the zoom. Keys become clicks on the model's buttons,
 * and window moves go back to the model in twips. TaschenrechnerVerwaltung builds each window on a
 * freshly loaded model and keeps it in the Fensterverzeichnis until the model unloads.
 */
#include "mainwindow/qt/taschenrechner_fenster.h"

#include <QAction>
#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPushButton>
#include <cmath>

#include "platform/qt/steuerelement_bindung.h"

namespace mv::qtview {

namespace {

using mainwindow::Taschenrechner;

constexpr double kTwipsJePixel = 15.0;  // 1440 twips per inch at 96 dpi
constexpr double kGrundschrift = 8.0;   // points at zoom 1

// Scales a twips length by the zoom, then converts it to pixels, rounding to the nearest pixel:
// 3000 twips at factor 1.5 gives 3000 * 1.5 / 15 = 300 px.
int px(double twips, double faktor) { return static_cast<int>(std::lround(twips * faktor / kTwipsJePixel)); }

// The button grid: four columns under the readout, which is 3000 twips wide.
constexpr int kLinks = 180;
constexpr int kSpalte = 765;   // 690 wide + 75 gap
constexpr int kKnopfBreite = 690;
constexpr int kOben = 660;
constexpr int kZeile = 430;    // 380 high + 50 gap
constexpr int kKnopfHoehe = 380;

}  // namespace

TaschenrechnerFenster::TaschenrechnerFenster(std::unique_ptr<Taschenrechner> modell, QWidget* parent)
    : QMainWindow(parent), m_(std::move(modell)) {
  Taschenrechner& m = *m_;
  bindungen_ = new Bindungen(this);
  Bindungen& b = *bindungen_;
  flaeche_ = new QWidget(this);
  setCentralWidget(flaeche_);
  // Makes the main window take the fixed size that anordnen gives flaeche_, so the user cannot
  // resize it by hand.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  QMenu* bearbeiten = menuBar()->addMenu(qtext(m.mnuBer.caption()));
  kopieren_ = bearbeiten->addAction(QString());
  b.menue(m.mnuKop, kopieren_);

  auto* anzeige = new QLineEdit(flaeche_);
  anzeige->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  anzeige->setFocusPolicy(Qt::NoFocus);
  b.textfeld(m.Readout, anzeige);
  // anordnen looks the readout up here and dereferences the result, so this entry must exist
  // before the first layout.
  widgets_[&m.Readout] = anzeige;
  plaetze_.push_back({anzeige, kLinks, 120, 3000, 420});

  const auto knopf = [&](CommandButton& k, int spalte, int zeile, int spalten = 1) {
    auto* p = new QPushButton(flaeche_);
    p->setFocusPolicy(Qt::NoFocus);  // the keyboard's Enter would press the last button again
    b.knopf(k, p);
    widgets_[&k] = p;
    // For "=" at column 2, row 4, spanning 2 columns: x = 180 + 2 * 765 = 1710, y = 660 + 4 * 430
    // = 2380, width = 690 + 765 = 1455, height 380.
    plaetze_.push_back({p, kLinks + spalte * kSpalte, kOben + zeile * kZeile,
                        kKnopfBreite + (spalten - 1) * kSpalte, kKnopfHoehe});
  };
  knopf(m.Cancel, 0, 0);
  knopf(m.CancelEntry, 1, 0);
  knopf(m.Percent, 2, 0);
  knopf(m.Operator[0], 3, 0);  // "/"
  // Both tables are indexed by digit. 7 sits at row 1, column 0, and 1 at row 3. Index 0 is unused
  // because the loop starts at 1 and zero is placed on its own.
  const int ziffernzeile[10] = {4, 3, 3, 3, 2, 2, 2, 1, 1, 1};
  const int ziffernspalte[10] = {0, 0, 1, 2, 0, 1, 2, 0, 1, 2};
  for (int d = 1; d < 10; ++d) knopf(m.Number[static_cast<std::size_t>(d)], ziffernspalte[d], ziffernzeile[d]);
  knopf(m.Operator[2], 3, 1);  // "X"
  knopf(m.Operator[3], 3, 2);  // "-"
  knopf(m.Operator[1], 3, 3);  // "+"
  knopf(m.Number[0], 0, 4);
  knopf(m.Decimal, 1, 4);
  knopf(m.Operator[4], 2, 4, 2);  // "="
  // Spans all four columns in row 5: 690 + 3 * 765 = 2985 twips wide.
  knopf(m.Schliessen, 0, 5, 4);

  token_ = m.Fensternachricht.subscribe([this] { spiegeln(); });
  // Applies the model's current state at once instead of waiting for its first change notice.
  spiegeln();
}

TaschenrechnerFenster::~TaschenrechnerFenster() {
  // Unsubscribes first, so that a notice raised during teardown cannot reach a half-destroyed
  // window.
  m_->Fensternachricht.unsubscribe(token_);
  delete bindungen_;  // every control unsubscribed before the widgets and the model go
  bindungen_ = nullptr;
}

QWidget* TaschenrechnerFenster::widgetFuer(const Control& control) const {
  const auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

void TaschenrechnerFenster::anordnen() {
  const double f = faktor_;
  QFont schrift = font();
  schrift.setPointSizeF(kGrundschrift * f);
  flaeche_->setFont(schrift);
  for (const Platz& p : plaetze_) p.widget->setGeometry(px(p.x, f), px(p.y, f), px(p.breite, f), px(p.hoehe, f));
  QFont anzeige(QStringLiteral("Arial"));
  anzeige.setPointSizeF(12 * f);
  // The readout gets its own Arial at 12 points times the zoom, which overrides the surface font
  // set above.
  widgetFuer(m_->Readout)->setFont(anzeige);
  // Converted with factor 1.0, so the model's Width and Height are used as they stand and are not
  // scaled again by the zoom.
  flaeche_->setFixedSize(px(m_->Width - mainwindow::kRechnerRahmenBreite, 1.0),
                         px(m_->Height - mainwindow::kRechnerRahmenHoehe, 1.0));
}

void TaschenrechnerFenster::spiegeln() {
  setWindowTitle(qtext(m_->Form.caption()));
  // A zoom of zero or below counts as 1.0. faktor_ starts at 0, so the first call always lays out.
  const double faktor = m_->Zoomfaktor > 0 ? m_->Zoomfaktor : 1.0;
  if (faktor != faktor_) {
    faktor_ = faktor;
    anordnen();
  }
  // Places the window once, after the model has loaded. platziert_ also gates moveEvent, so moves
  // before this point are not reported.
  if (!platziert_ && m_->geladen()) {
    platziert_ = true;
    move(px(m_->Left, 1.0), px(m_->Top, 1.0));
  }
  // entladenGemeldet_ keeps later notices from repeating this. deleteLater defers deletion until
  // control is back in the event loop, because this runs inside the model's notification.
  if (m_->entladen() && !entladenGemeldet_) {
    entladenGemeldet_ = true;
    hide();
    if (beimEntladen) beimEntladen();
    deleteLater();
  }
}

void TaschenrechnerFenster::closeEvent(QCloseEvent* ereignis) {
  m_->Form_Unload();
  ereignis->accept();
}

void TaschenrechnerFenster::keyPressEvent(QKeyEvent* ereignis) {
  Taschenrechner& m = *m_;
  CommandButton* knopf = nullptr;
  const int taste = ereignis->key();
  const QString zeichen = ereignis->text();
  // Keypad and Shift are ignored, so keypad digits and shifted characters such as "+" or "%" still
  // count. Any other modifier goes to the base class.
  const auto mods = ereignis->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (mods != Qt::NoModifier) {
    QMainWindow::keyPressEvent(ereignis);
    return;
  }
  if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
    knopf = &m.Operator[4];
  } else if (taste == Qt::Key_Escape) {
    knopf = &m.Cancel;
  } else if (taste == Qt::Key_Delete) {
    knopf = &m.CancelEntry;
  } else if (zeichen.size() == 1) {
    const QChar c = zeichen.front();
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      // The digit's offset from '0' selects the button: '7' gives Number[7].
      knopf = &m.Number[static_cast<std::size_t>(c.unicode() - u'0')];
    } else if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
      knopf = &m.Decimal;
    } else if (c == QLatin1Char('/') || c == QChar(0x00F7)) {
      knopf = &m.Operator[0];
    } else if (c == QLatin1Char('+')) {
      knopf = &m.Operator[1];
    } else if (c == QLatin1Char('*') || c == QLatin1Char('x') || c == QLatin1Char('X')) {
      knopf = &m.Operator[2];
    } else if (c == QLatin1Char('-')) {
      knopf = &m.Operator[3];
    } else if (c == QLatin1Char('=')) {
      knopf = &m.Operator[4];
    } else if (c == QLatin1Char('%')) {
      knopf = &m.Percent;
    }
  }
  // Keys with no button, and buttons the model has disabled, are passed on instead of clicked.
  if (knopf == nullptr || !knopf->enabled()) {
    QMainWindow::keyPressEvent(ereignis);
    return;
  }
  knopf->click();
  ereignis->accept();
}

void TaschenrechnerFenster::moveEvent(QMoveEvent* ereignis) {
  QMainWindow::moveEvent(ereignis);
  if (platziert_ && !m_->entladen()) {
    // Reports the new position in twips: x = 100 px becomes 1500. Nothing is reported once the
    // model has unloaded.
    m_->Verschoben(static_cast<int>(std::lround(x() * kTwipsJePixel)), static_cast<int>(std::lround(y() * kTwipsJePixel)));
  }
}

// --- Opening ------------------------------------------------------------------------------------

TaschenrechnerVerwaltung::TaschenrechnerVerwaltung(fall::ProgrammZustand& programm,
                                                   const fall::Einstellungen& einstellungen, Ports ports,
                                                   mainwindow::Fensterverzeichnis& verzeichnis, QIcon symbol)
    : p_(programm), e_(einstellungen), ports_(ports), verzeichnis_(verzeichnis), symbol_(std::move(symbol)) {}

// Clears beimEntladen before deleting, so that no later unload notice calls back into this
// destroyed manager.
TaschenrechnerVerwaltung::~TaschenrechnerVerwaltung() {
  if (fenster_) {
    verzeichnis_.Abmelden(token_);
    fenster_->beimEntladen = nullptr;
    delete fenster_.data();
  }
}

void TaschenrechnerVerwaltung::Zeigen() {
  // Builds a new window when none exists or the current model has unloaded. QPointer becomes null
  // once the old window is deleted.
  if (!fenster_ || fenster_->modell().entladen()) {
    auto modell = std::make_unique<mainwindow::Taschenrechner>(p_, e_, ports_);
    // Loads before the window is built, so the constructor's first spiegeln sees a loaded model
    // and places the window.
    modell->Form_Load();
    fenster_ = new TaschenrechnerFenster(std::move(modell));
    fenster_->setWindowIcon(symbol_);
    token_ = verzeichnis_.Anmelden(mainwindow::Entladeplatz::Calculator, [this] { Entladen(); });
    fenster_->beimEntladen = [this] { verzeichnis_.Abmelden(token_); };
  }
  // Runs for new and existing windows alike, so an open calculator comes to the front unchanged.
  fenster_->show();
  fenster_->raise();
  fenster_->activateWindow();
}

void TaschenrechnerVerwaltung::Entladen() {
  // Only asks the model to unload. The window hides, deregisters and deletes itself in spiegeln
  // once the model reports that it has unloaded.
  if (fenster_) fenster_->modell().Form_Unload();
}

}  // namespace mv::qtview
