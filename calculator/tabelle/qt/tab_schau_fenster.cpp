/*
 * A modal dialog that acts as a view over a TabSchau model, which it holds by reference for its
 * whole life. aufbauen builds the three tabs, the grid and the button row once and wires every
 * control to a model method. Each handler that changes state calls aktualisieren, which pulls all
 * model fields back into the widgets and refills the grid from Raster. eventFilter sends keys
 * typed into the start and step fields through the model's key checks, lets the model finish the
 * start value on focus loss, and passes hover hints to the optional status callback. Every way of
 * closing calls Schliessen on the model.
 */
#include "calculator/tabelle/qt/tab_schau_fenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace mv::calc {

namespace {
// QString::fromStdString reads the bytes as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// The window flags keep a title bar but leave out the system buttons, because CustomizeWindowHint
// is set without any button hints.
TabSchauFenster::TabSchauFenster(TabSchau& modell, std::function<void(const std::string&)> status, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint), m_(modell),
      status_(std::move(status)) {
  setModal(true);
  // aufbauen must run before aktualisieren, because aktualisieren dereferences every widget
  // pointer that aufbauen creates.
  aufbauen();
  aktualisieren();
}

void TabSchauFenster::hinweis(TabSchauElement element) {
  // An empty std::function means no status line was given, so the hint is silently dropped.
  if (status_) status_(m_.Hinweis(element));
}

void TabSchauFenster::aufbauen() {
  auto* haupt = new QVBoxLayout(this);
  reiter_ = new QTabWidget(this);
  haupt->addWidget(reiter_);

  // "Darstellung"
  auto* darstellung = new QGroupBox(QStringLiteral("Darstellung"));
  auto* d = new QGridLayout(darstellung);
  // The group ids 0 and 1 go to ArtWaehlen, and aktualisieren checks wahl_[TabellenArt], so
  // TabellenArt must stay 0 or 1; the text of wahl_[1] comes from Wahl1Beschriftung on every
  // refresh.
  wahl_[0] = new QRadioButton(q(TabSchau::kWahl0));
  wahl_[1] = new QRadioButton;
  wahl_[1]->setToolTip(QStringLiteral("Angezeigt wird Soli oder Kirchensteuer, oder Lohnsteuer (bis 1995) bzw. "
                                      "Maßstabsteuer für Soli+ Kirchensteuer (ab 1996)!"));
  auto* wahlGruppe = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) wahlGruppe->addButton(wahl_[static_cast<std::size_t>(i)], i);
  d->addWidget(wahl_[0], 0, 0, 1, 2);
  d->addWidget(wahl_[1], 1, 0);
  wahlKlasse_ = new QGroupBox;
  auto* wk = new QHBoxLayout(wahlKlasse_);
  auto* klasseGruppe = new QButtonGroup(this);
  // Buttons carry ids 0 to 3 but labels 1 to 4, and the read-back checks klasse_[GewaehlteKlasse -
  // 1], so GewaehlteKlasse must lie in 1..4; for example the button labelled 3 has id 2 and is
  // checked when GewaehlteKlasse is 3.
  for (int i = 0; i < 4; ++i) {
    klasse_[static_cast<std::size_t>(i)] = new QRadioButton(QString::number(i + 1));
    klasseGruppe->addButton(klasse_[static_cast<std::size_t>(i)], i);
    wk->addWidget(klasse_[static_cast<std::size_t>(i)]);
  }
  d->addWidget(wahlKlasse_, 1, 1);
  auto* zeitraum = new QGroupBox(QStringLiteral("tabelle"));
  auto* zr = new QHBoxLayout(zeitraum);
  auto* zeitGruppe = new QButtonGroup(this);
  // Ids follow this array order (0 month, 1 year, 2 day, 3 week), which is what ZeitraumWaehlen
  // receives and Periode indexes, independent of the display order below.
  const std::array<const char*, 4> namen = {"Monats", "Jahres", "Tages", "Wochen"};
  for (int i = 0; i < 4; ++i) {
    zeitraum_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(namen[static_cast<std::size_t>(i)]));
    zeitGruppe->addButton(zeitraum_[static_cast<std::size_t>(i)], i);
  }
  // Shown left to right as day, week, month, year.
  for (const int i : {2, 3, 0, 1}) zr->addWidget(zeitraum_[static_cast<std::size_t>(i)]);
  d->addWidget(zeitraum, 2, 0, 1, 2);
  auto* seite0 = new QWidget;
  (new QVBoxLayout(seite0))->addWidget(darstellung);
  reiter_->addTab(seite0, QStringLiteral("Darstellung"));

  // "Werte"
  auto* werte = new QGroupBox(QStringLiteral("Wertebereich"));
  auto* w = new QGridLayout(werte);
  // Checked from the model only when BesondereTabelleAn equals 1.
  besTab_ = new QCheckBox(q(TabSchau::kBesTab));
  besTab_->setToolTip(QStringLiteral("Ankreuzen für besondere Lohnsteuertabelle!"));
  w->addWidget(besTab_, 0, 0);
  auto* anzeigeGruppe = new QButtonGroup(this);
  const std::array<const char*, 4> anzeigen = {"Steuer", "Soli-Z.", "KiSt 8%", "KiSt 9%"};
  // Ids 0 to 3 go to AnzeigeWaehlen and TabellenAnzeige indexes the same array back; each button
  // gets the filter so hovering it shows its own hint.
  for (int i = 0; i < 4; ++i) {
    zeigSoli_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf8(anzeigen[static_cast<std::size_t>(i)]));
    anzeigeGruppe->addButton(zeigSoli_[static_cast<std::size_t>(i)], i);
    w->addWidget(zeigSoli_[static_cast<std::size_t>(i)], 0, 1 + i);
    zeigSoli_[static_cast<std::size_t>(i)]->installEventFilter(this);
  }
  startWert_ = new QLineEdit;
  startWert_->setObjectName(QStringLiteral("StartWert"));
  sprung_ = new QLineEdit;
  sprung_->setObjectName(QStringLiteral("Sprung"));
  endWert_ = new QLineEdit;
  endWert_->setObjectName(QStringLiteral("EndWert"));
  // The end value is only shown; the model fills it through EndWert.
  endWert_->setEnabled(false);
  w->addWidget(new QLabel(QStringLiteral("Brutto ab")), 1, 0);
  w->addWidget(startWert_, 1, 1);
  w->addWidget(new QLabel(QStringLiteral("Sprung")), 1, 2);
  w->addWidget(sprung_, 1, 3);
  w->addWidget(new QLabel(QStringLiteral("bis")), 1, 4);
  w->addWidget(endWert_, 1, 5);
  berechne_ = new QPushButton(QStringLiteral("&Berechne"));
  w->addWidget(berechne_, 0, 5);
  amtlich_ = new QCheckBox(QStringLiteral("amtlich"));
  amtlich_->setToolTip(QStringLiteral("Wenn angekreuzt, die gesetzlich festgelegte Stufung. Zur Übersichtsdarstellung "
                                      "abschaltbar, um Tabellenwerte in größerer Stufung darzustellen."));
  // Text and visibility of this button are set from the model in aktualisieren.
  tipp2010_ = new QPushButton;
  w->addWidget(amtlich_, 2, 5);
  w->addWidget(tipp2010_, 2, 4);
  auto* seite1 = new QWidget;
  (new QVBoxLayout(seite1))->addWidget(werte);
  reiter_->addTab(seite1, QStringLiteral("Werte"));

  // "Drucken"
  auto* ueberschrift = new QGroupBox(QStringLiteral("Überschrift"));
  auto* u = new QGridLayout(ueberschrift);
  tabtitel_ = new QLineEdit;
  tabtitel2_ = new QLineEdit;
  drucken_ = new QPushButton(QStringLiteral("&Drucken"));
  u->addWidget(tabtitel_, 0, 0);
  u->addWidget(tabtitel2_, 1, 0);
  u->addWidget(drucken_, 0, 1, 2, 1);
  auto* seite2 = new QWidget;
  (new QVBoxLayout(seite2))->addWidget(ueberschrift);
  reiter_->addTab(seite2, QStringLiteral("Drucken"));

  // Both headers are hidden because row 0 and column 0 of Raster serve as headers and are drawn
  // that way in aktualisieren.
  gitter_ = new QTableWidget(this);
  gitter_->horizontalHeader()->hide();
  gitter_->verticalHeader()->hide();
  gitter_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gitter_->setFont(QFont(QStringLiteral("Arial")));
  gitter_->setToolTip(QStringLiteral("Felder oder Tabelle nach Markieren in Zwischenablage kopierbar (Button \"Ablage\")!"));
  gitter_->setMinimumSize(620, 420);
  gitter_->installEventFilter(this);
  haupt->addWidget(gitter_, 1);

  auto* knoepfe = new QHBoxLayout;
  zurueck_ = new QPushButton(QStringLiteral("<< |"));
  vor_ = new QPushButton(QStringLiteral("| >>"));
  ablage_ = new QPushButton(QStringLiteral("&Ablage"));
  schliessen_ = new QPushButton(QStringLiteral("&Schließen"));
  knoepfe->addWidget(zurueck_);
  knoepfe->addWidget(vor_);
  knoepfe->addStretch();
  knoepfe->addWidget(ablage_);
  knoepfe->addWidget(schliessen_);
  haupt->addLayout(knoepfe);

  // The filter sees events of all these widgets, but key handling applies only to startWert_ and
  // sprung_.
  for (QWidget* wgt : std::initializer_list<QWidget*>{startWert_, sprung_, vor_, zurueck_, ablage_, amtlich_, tipp2010_,
                                                      werte, ueberschrift, darstellung})
    wgt->installEventFilter(this);

  // Handlers that change what is shown run this refresh afterwards; the title fields, printing and
  // the 2010 tip write to the model without one.
  const auto nachher = [this] { aktualisieren(); };
  connect(wahlGruppe, &QButtonGroup::idClicked, this, [this, nachher](int id) { m_.ArtWaehlen(id); nachher(); });
  connect(klasseGruppe, &QButtonGroup::idClicked, this, [this, nachher](int id) { m_.KlasseWaehlen(id); nachher(); });
  connect(zeitGruppe, &QButtonGroup::idClicked, this, [this, nachher](int id) { m_.ZeitraumWaehlen(id); nachher(); });
  connect(anzeigeGruppe, &QButtonGroup::idClicked, this, [this, nachher](int id) { m_.AnzeigeWaehlen(id); nachher(); });
  connect(besTab_, &QCheckBox::clicked, this, [this, nachher](bool an) { m_.BesondereTabelle(an); nachher(); });
  connect(amtlich_, &QCheckBox::clicked, this, [this, nachher](bool an) { m_.Amtlich(an); nachher(); });
  connect(berechne_, &QPushButton::clicked, this, [this, nachher] { m_.Berechne(); nachher(); });
  connect(tipp2010_, &QPushButton::clicked, this, [this] { m_.Tipp2010Zeigen(); });
  // textEdited fires only for user edits, not for setText in aktualisieren, so the refresh does
  // not trigger this handler again.
  connect(startWert_, &QLineEdit::textEdited, this, [this, nachher](const QString& t) { m_.StartWertAendern(t.toStdString()); nachher(); });
  connect(sprung_, &QLineEdit::textEdited, this, [this, nachher](const QString& t) { m_.SprungAendern(t.toStdString()); nachher(); });
  connect(tabtitel_, &QLineEdit::textEdited, this, [this](const QString& t) { m_.Tabtitel = t.toStdString(); });
  connect(tabtitel2_, &QLineEdit::textEdited, this, [this](const QString& t) { m_.TabTitel2 = t.toStdString(); });
  connect(drucken_, &QPushButton::clicked, this, [this] { m_.Drucken(); });
  connect(vor_, &QPushButton::clicked, this, [this, nachher] { m_.Vor(); nachher(); });
  connect(zurueck_, &QPushButton::clicked, this, [this, nachher] { m_.Zurueck(); nachher(); });
  // Only the first selected range is copied. Without a selection the current cell is used as a
  // one-cell range, e.g. current cell (3,2) gives {3,2,3,2}; selecting rows 2 to 4 and columns 1
  // to 3 gives {2,1,4,3}.
  connect(ablage_, &QPushButton::clicked, this, [this] {
    const QList<QTableWidgetSelectionRange> bereiche = gitter_->selectedRanges();
    Markierung mk{gitter_->currentRow(), gitter_->currentColumn(), gitter_->currentRow(), gitter_->currentColumn()};
    if (!bereiche.isEmpty()) {
      const QTableWidgetSelectionRange& b = bereiche.first();
      mk = {b.topRow(), b.leftColumn(), b.bottomRow(), b.rightColumn()};
    }
    m_.Kopieren(mk);
  });
  connect(schliessen_, &QPushButton::clicked, this, &QDialog::accept);
  // A double click anywhere on the tab bar lets the model set the subtitle, then the view is
  // refreshed.
  connect(reiter_->tabBar(), &QTabBar::tabBarDoubleClicked, this, [this] { m_.UntertitelSetzen(); aktualisieren(); });
}

// Every index read here (TabellenArt, GewaehlteKlasse - 1, Periode, TabellenAnzeige) must be
// within its button array.
void TabSchauFenster::aktualisieren() {
  aktualisiert_ = true;
  setWindowTitle(q(m_.Fenstertitel));
  wahl_[static_cast<std::size_t>(m_.TabellenArt)]->setChecked(true);
  wahl_[1]->setText(q(m_.Wahl1Beschriftung));
  wahlKlasse_->setVisible(m_.KlassenwahlSichtbar);
  klasse_[static_cast<std::size_t>(m_.GewaehlteKlasse - 1)]->setChecked(true);
  zeitraum_[static_cast<std::size_t>(m_.Periode)]->setChecked(true);
  besTab_->setChecked(m_.BesondereTabelleAn == 1);
  zeigSoli_[0]->setText(q(m_.ZeigSoli0Beschriftung));
  zeigSoli_[static_cast<std::size_t>(m_.TabellenAnzeige)]->setChecked(true);
  const auto setzen = [](QLineEdit* feld, const std::string& text) {
    // Writing only on change keeps the cursor and undo history of a field the user is typing in,
    // since QLineEdit::setText resets both.
    if (feld->text().toStdString() != text) feld->setText(q(text));
  };
  setzen(startWert_, m_.StartWert);
  setzen(sprung_, m_.Sprung);
  setzen(endWert_, m_.EndWert);
  sprung_->setEnabled(m_.SprungAktiv);
  amtlich_->setChecked(m_.AmtlichAn);
  amtlich_->setVisible(m_.AmtlichSichtbar);
  tipp2010_->setVisible(m_.Tipp2010Sichtbar);
  tipp2010_->setText(q(m_.Tipp2010Beschriftung));
  setzen(tabtitel_, m_.Tabtitel);
  setzen(tabtitel2_, m_.TabTitel2);

  const int zeilen = static_cast<int>(m_.Raster.size());
  // The column count comes from the first row, so every row of Raster must be at least that wide;
  // an empty Raster gives a 0 by 0 grid.
  const int spalten = zeilen > 0 ? static_cast<int>(m_.Raster[0].size()) : 0;
  gitter_->setRowCount(zeilen);
  gitter_->setColumnCount(spalten);
  QFont fett = gitter_->font();
  fett.setBold(true);
  for (int z = 0; z < zeilen; ++z)
    for (int s = 0; s < spalten; ++s) {
      // Existing items are reused; new ones are handed to the table, which owns them.
      QTableWidgetItem* zelle = gitter_->item(z, s);
      if (!zelle) {
        zelle = new QTableWidgetItem;
        gitter_->setItem(z, s, zelle);
      }
      zelle->setText(q(m_.Raster[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)]));
      // Row 0 and column 0 get the button colour as header cells, and row 0 is also centred and
      // bold; all other cells are right-aligned on the base colour.
      const bool fest = z == 0 || s == 0;
      zelle->setTextAlignment(z == 0 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
      zelle->setBackground(fest ? palette().button() : palette().base());
      if (z == 0) zelle->setFont(fett);
    }
  gitter_->resizeRowsToContents();
  // Widths are recomputed after each refresh because the column count may have changed.
  spaltenBreitenSetzen();
}

void TabSchauFenster::spaltenBreitenSetzen() {
  // The wage column keeps its width; the value columns share the rest.
  const int spalten = gitter_->columnCount();
  // Column 0 stays 80 pixels wide. The other columns share the remaining viewport width but never
  // go below 60: a 600-pixel viewport with 5 columns gives (600-80)/4 = 130 each, while with 12
  // columns 520/11 = 47 is raised to 60 and the grid scrolls.
  const int breite0 = 80;
  gitter_->setColumnWidth(0, breite0);
  // With fewer than two columns nothing is shared, which also avoids dividing by zero.
  if (spalten < 2) return;
  const int rest = (gitter_->viewport()->width() - breite0) / (spalten - 1);
  for (int s = 1; s < spalten; ++s) gitter_->setColumnWidth(s, std::max(rest, 60));
}

void TabSchauFenster::resizeEvent(QResizeEvent* ereignis) {
  QDialog::resizeEvent(ereignis);
  // The viewport width changes with the window, so the shares are recomputed.
  spaltenBreitenSetzen();
}

void TabSchauFenster::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  // The viewport has its real width only once the window is shown.
  spaltenBreitenSetzen();
}

bool TabSchauFenster::eventFilter(QObject* objekt, QEvent* ereignis) {
  // For keys in the start and step fields, the model decides through StartWertTaste or SprungTaste
  // whether a key passes; returning true from the filter swallows it.
  if (ereignis->type() == QEvent::KeyPress && (objekt == startWert_ || objekt == sprung_)) {
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    int code = 0;
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)
      code = kTasteEnter;
    else if (taste->key() == Qt::Key_Backspace)
      code = kTasteRueck;
    else if (taste->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
      return false;  // select all, copy, cut, paste, undo: a pasted text is repaired like a typed one
    else if (!taste->text().isEmpty())
      code = taste->text().at(0).unicode();
    else
      return false;  // cursor keys, Delete and the like edit as usual
    // If the model rejects a key, durch is false and the filter returns true, so a refused
    // character never reaches the field.
    const bool durch = objekt == startWert_ ? m_.StartWertTaste(code) : m_.SprungTaste(code);
    // Enter is always swallowed and triggers a full refresh, so the field shows whatever the model
    // made of the input.
    if (code == kTasteEnter) {
      aktualisieren();
      return true;
    }
    return !durch;
  }
  if (ereignis->type() == QEvent::FocusOut && objekt == startWert_) {
    // The model finishes the start value when the field loses focus; the event still goes on to
    // the line edit afterwards.
    m_.StartWertVerlassen();
    aktualisieren();
  }
  // Reacting to MouseMove as well as Enter sends the hint again while the pointer moves over the
  // widget.
  if (ereignis->type() == QEvent::Enter || ereignis->type() == QEvent::MouseMove) {
    if (objekt == startWert_) hinweis(TabSchauElement::StartWert);
    else if (objekt == vor_) hinweis(TabSchauElement::Vor);
    else if (objekt == zurueck_) hinweis(TabSchauElement::Zurueck);
    else if (objekt == ablage_) hinweis(TabSchauElement::Ablage);
    else if (objekt == amtlich_) hinweis(TabSchauElement::Amtlich);
    else if (objekt == tipp2010_) hinweis(TabSchauElement::Tipp2010);
    else if (objekt == gitter_) hinweis(TabSchauElement::Gitter);
    else if (objekt == zeigSoli_[0]) hinweis(TabSchauElement::ZeigSoli0);
    else if (objekt == zeigSoli_[1]) hinweis(TabSchauElement::ZeigSoli1);
    else if (objekt == zeigSoli_[2]) hinweis(TabSchauElement::ZeigSoli2);
    else if (objekt == zeigSoli_[3]) hinweis(TabSchauElement::ZeigSoli3);
  }
  return QDialog::eventFilter(objekt, ereignis);
}

void TabSchauFenster::done(int ergebnis) {
  // Every way out (the close button, Escape, the window manager) puts the engine values back.
  m_.Schliessen();
  QDialog::done(ergebnis);
}

}  // namespace mv::calc
