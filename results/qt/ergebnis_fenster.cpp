/*
 * Shows an ErgebnisForm model as a Qt main window whose widgets sit at twip positions that px
 * converts with the model's scale factor. Folgen ties each widget to one model control: the
 * control's notification runs a closure that copies caption, state and visibility into the widget,
 * and the widget's clicks and edits call back into the model. The model's window message runs
 * FensterAktualisieren, which loads the logo, redraws the chart, places the window and reruns
 * every closure. The destructor drops all subscriptions, and closing asks the model once before
 * unloading for good.
 */
#include "results/qt/ergebnis_fenster.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "platform/qt/fensterhilfen.h"
#include "results/qt/diagramm_ansicht.h"

namespace mv::results {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Colours as the model stores them; system colours from the window's palette.
QColor Farbe(Colour c, const QPalette& palette) {
  if (!c.isSystem()) {
    const Rgb rgb = c.toRgb();
    return QColor(rgb.red, rgb.green, rgb.blue);
  }
  // WindowBackground is always drawn white whatever the palette says; any system colour not listed
  // takes the palette's text colour.
  switch (c.systemColour()) {
    case SystemColour::WindowBackground: return QColor(Qt::white);
    case SystemColour::ButtonFace: return palette.color(QPalette::Window);
    case SystemColour::InfoBackground: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::WindowText);
  }
}

// Captions with a mnemonic ("&Drucken") as Qt writes them.
QString Knopftext(const std::string& caption) { return Q(caption); }

// Left edges in twips of the Command1 buttons by index; entry 4 is never used, as that button is
// skipped.
constexpr std::array<int, 7> kBefehlLinks = {150, 1830, 7050, 8790, 0, 3600, 5310};
constexpr int kBefehlOben = 9030;

}  // namespace

// Order matters: diagramm_ only exists once SeiteAufbauen has run, so the model gets the chart
// view after all the building steps.
ErgebnisFenster::ErgebnisFenster(ErgebnisForm& modell, QWidget* parent) : QMainWindow(parent), m_(modell) {
  // Closing hides the window but Qt does not delete it; entladen_ keeps it hidden afterwards.
  setAttribute(Qt::WA_DeleteOnClose, false);
  flaeche_ = new QWidget(this);
  flaeche_->setObjectName(QStringLiteral("ErgebnisFlaeche"));
  flaeche_->setAutoFillBackground(true);
  setCentralWidget(flaeche_);
  // The window's layout is made for a narrow 8-point sans serif; Liberation
  // Sans has the metrics of Arial, so the long row captions fit their column.
  QFont schrift = font();
  schrift.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), schrift.family()});
  // The point size follows the model's scale: Skalierung 1.25 gives 10 points.
  schrift.setPointSizeF(8 * m_.Skalierung);
  flaeche_->setFont(schrift);
  // Entering the bare area is reported to the model as Form_MouseMove through eventFilter.
  flaeche_->installEventFilter(this);

  MenueAufbauen();
  // The light-green rectangle behind the module rows.
  auto* flaecheBausteine = new QFrame(flaeche_);
  flaecheBausteine->setGeometry(Ort(kBausteinFlaeche[0], kBausteinFlaeche[1], kBausteinFlaeche[2], kBausteinFlaeche[3]));
  flaecheBausteine->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
  // Kept at the bottom of the stacking order so the row labels draw over the green.
  flaecheBausteine->lower();
  auto* linie = new QFrame(flaeche_);
  linie->setGeometry(Ort(150, 900, 10230, 15));
  linie->setFrameShape(QFrame::HLine);
  linie->setStyleSheet(QStringLiteral("color: gray;"));

  TabelleAufbauen();
  KopfAufbauen();
  SeiteAufbauen();

  m_.setDiagrammBild(diagramm_);
  fensterAbo_ = m_.Fensternachricht.subscribe([this] { FensterAktualisieren(); });
  // Each widget's closure runs once so it starts from the model's current state.
  for (auto& a : alleAktualisieren_) a();
  FensterAktualisieren();
}

// Every token is dropped so the model's controls stop calling closures that hold this window's
// widgets.
ErgebnisFenster::~ErgebnisFenster() {
  for (auto& [control, token] : abos_) control->unsubscribe(token);
  m_.Fensternachricht.unsubscribe(fensterAbo_);
  // The model stops using the chart view, which goes with this window.
  m_.setDiagrammBild(nullptr);
}

// Converts twips (1440 per inch) to pixels, scaled by Skalierung: 150 twips at 96 dpi and scale 1
// give round(10) = 10 px. If logicalDpiX is not positive, 96 dpi is used.
int ErgebnisFenster::px(double twips) const {
  const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  return qRound(twips * m_.Skalierung * dpi / 1440.0);
}

// Each of the four values is rounded on its own, so neighbouring boxes can differ by a pixel.
QRect ErgebnisFenster::Ort(int links, int oben, int breite, int hoehe) const {
  return QRect(px(links), px(oben), px(breite), px(hoehe));
}

// A null widget gets only the subscription and the refresh closure; a real one also forwards its
// Enter events to the control's mouseMove through hinweise_.
void ErgebnisFenster::Folgen(Control& control, QWidget* widget, std::function<void()> aktualisieren) {
  // The subscription takes aktualisieren before the next line moves it away, so the two lines must
  // keep this order.
  abos_.emplace_back(&control, control.subscribe(aktualisieren));
  alleAktualisieren_.push_back(std::move(aktualisieren));
  if (widget != nullptr) {
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
    hinweise_.emplace_back(widget, &control);
  }
}

// Adds a label to the area and ties it to the control. The closure captures the control by
// reference and rebuilds the label's whole style sheet on each update: the foreground always, plus
// a background with mitHintergrund and a grey border with rahmen.
QLabel* ErgebnisFenster::Beschriftung(Label& control, QRect ort, bool mitHintergrund, Qt::Alignment ausrichtung,
                                      bool rahmen) {
  auto* w = new QLabel(flaeche_);
  w->setFont(flaeche_->font());  // a style sheet would otherwise fall back to the application font
  w->setGeometry(ort);
  // A caption is never read as rich text.
  w->setTextFormat(Qt::PlainText);
  w->setAlignment(ausrichtung);
  Folgen(control, w, [this, w, &control, mitHintergrund, rahmen] {
    w->setText(Q(control.caption()));
    w->setVisible(control.visible());
    // setStyleSheet replaces the earlier sheet, so every part is written again on each update.
    QString stil = QStringLiteral("QLabel { color: %1; ").arg(Farbe(control.foreColour(), palette()).name());
    if (mitHintergrund) stil += QStringLiteral("background-color: %1; ").arg(Farbe(control.backColour(), palette()).name());
    if (rahmen) stil += QStringLiteral("border: 1px solid #808080; padding-right: 2px; ");
    w->setStyleSheet(stil + QStringLiteral("}"));
  });
  return w;
}

// Each menu action clicks its MenuItem, and the item's notification copies its enabled and checked
// state back into the action.
void ErgebnisFenster::MenueAufbauen() {
  QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
  const auto eintrag = [this](QMenu* menue, MenuItem& item, QKeySequence kurz = {}) {
    QAction* a = menue->addAction(Q(item.caption()));
    if (!kurz.isEmpty()) a->setShortcut(kurz);
    connect(a, &QAction::triggered, this, [&item] { item.click(); });
    abos_.emplace_back(&item, item.subscribe([a, &item] {
      a->setEnabled(item.enabled());
      a->setChecked(item.checked());
    }));
    return a;
  };
  eintrag(datei, m_.mnuSpeichern[0], QKeySequence(QStringLiteral("Ctrl+S")));
  eintrag(datei, m_.mnuSpeichern[1], QKeySequence(QStringLiteral("Ctrl+U")));
  eintrag(datei, m_.mnuDrW);
  datei->addSeparator();
  QMenu* format = datei->addMenu(QStringLiteral("&Grafik verwenden als"));
  // The format entries are checkable; Qt toggles a checkable action by itself when it is clicked,
  // and the handler below undoes that unless the model agrees.
  for (MenuItem& item : m_.mnuBMP) {
    QAction* a = eintrag(format, item);
    a->setCheckable(true);
    // The full refresh also sets the tick, so the ticks follow the model even when an item sends
    // no notification.
    alleAktualisieren_.push_back([a, &item] { a->setChecked(item.checked()); });
    // The model decides the tick; a click on a ticked entry keeps it.
    connect(a, &QAction::triggered, this, [a, &item] { a->setChecked(item.checked()); });
  }
  datei->addSeparator();
  eintrag(datei, m_.mnuEnde);
}

// Builds the cells of each row in kZeilenReihenfolge at its twip top: a caption, a before cell
// Label2 and an after cell Label5 at the row's index.
void ErgebnisFenster::TabelleAufbauen() {
  for (const Tabellenzeile& z : kZeilenReihenfolge) {
    const auto i = static_cast<std::size_t>(z.zeile);
    const bool fett = FetteZeile(z.zeile);
    QLabel* beschriftung = nullptr;
    QLabel* vorher = nullptr;
    // Rows 28 (LabelVerz) and 29 (Label20) take a wider caption at kSummenBeschriftungLinks and
    // have no before cell.
    if (z.zeile == 28) {
      beschriftung = Beschriftung(m_.LabelVerz, Ort(kSummenBeschriftungLinks, z.oben, 2700, kZellenHoehe), false,
                                  Qt::AlignLeft | Qt::AlignVCenter);
    } else if (z.zeile == 29) {
      beschriftung = Beschriftung(m_.Label20, Ort(kSummenBeschriftungLinks, z.oben, 2700, kZellenHoehe), false,
                                  Qt::AlignLeft | Qt::AlignVCenter);
    } else {
      beschriftung = Beschriftung(m_.Label1[i], Ort(kBeschriftungLinks, z.oben, 2250, kZellenHoehe), false,
                                  Qt::AlignLeft | Qt::AlignVCenter);
      vorher = Beschriftung(m_.Label2[i], Ort(kVorherLinks, z.oben, kZellenBreite, kZellenHoehe), true,
                            Qt::AlignRight | Qt::AlignVCenter, true);
    }
    QLabel* nachher = Beschriftung(m_.Label5[i], Ort(kNachherLinks, z.oben, kZellenBreite, kZellenHoehe), true,
                                   Qt::AlignRight | Qt::AlignVCenter, true);
    if (fett) {
      // vorher stays null in rows 28 and 29, which is why the loop checks each label.
      QFont f = beschriftung->font();
      f.setBold(true);
      for (QLabel* w : {beschriftung, vorher, nachher}) {
        if (w != nullptr) w->setFont(f);
      }
    }
  }
}

void ErgebnisFenster::KopfAufbauen() {
  QFont fett = flaeche_->font();
  fett.setBold(true);
  const auto links = Qt::AlignLeft | Qt::AlignVCenter;
  Beschriftung(m_.KundenName, Ort(700, 90, 8235, 255), false, links)->setFont(fett);
  Beschriftung(m_.StKlasse, Ort(700, 360, 2050, 240), false, links);
  Beschriftung(m_.GKVsatz, Ort(2805, 360, 3250, 240), false, links);
  Beschriftung(m_.StFrLbl, Ort(6100, 360, 2350, 240), false, links);
  Beschriftung(m_.MonatStaff, Ort(8500, 360, 1900, 240), false, links)->setFont(fett);
  Beschriftung(m_.Kirchsatz, Ort(700, 600, 2050, 240), false, links);
  Beschriftung(m_.Bundland, Ort(2800, 600, 3250, 240), false, links);
  Beschriftung(m_.StFreibetrVV, Ort(6100, 600, 2350, 240), false, links);
  Beschriftung(m_.GeldWLbl, Ort(8500, 600, 1900, 240), false, links);
  // The AltLbl lines stack 210 twips apart: 930, 1140 and 1350.
  for (std::size_t i = 0; i < m_.AltLbl.size(); ++i) {
    Beschriftung(m_.AltLbl[i], Ort(150, 930 + 210 * static_cast<int>(i), 2200, 210), true, links);
  }
  QLabel* kopf = Beschriftung(m_.KopfLbl, Ort(kVorherLinks, 1080, kZellenBreite, 465), false, Qt::AlignCenter);
  // KopfLbl is 465 twips high, so its wrapped text fills the height of NettoKopfLbl and Label7
  // together.
  kopf->setWordWrap(true);
  Beschriftung(m_.NettoKopfLbl, Ort(kNachherLinks, 1080, kZellenBreite, 210), false, Qt::AlignCenter);
  Beschriftung(m_.Label7, Ort(kNachherLinks, 1290, kZellenBreite, 210), false, Qt::AlignCenter);
  QLabel* schritt = Beschriftung(m_.Label9, Ort(210, 120, 400, 500), false, Qt::AlignLeft | Qt::AlignTop);
  QFont verdana(QStringLiteral("Verdana"));
  verdana.setPointSizeF(18 * m_.Skalierung);
  verdana.setBold(true);
  // Label9 uses an 18-point bold Verdana, scaled like the rest.
  schritt->setFont(verdana);
}

// Builds the side column, the buttons, the notes and the message frame. Wherever a widget writes
// into the model and the model writes back, a QSignalBlocker keeps the model's update from
// emitting the widget's signals again.
void ErgebnisFenster::SeiteAufbauen() {
  QFont fett = flaeche_->font();
  fett.setBold(true);

  // Created here; the constructor hands it to the model afterwards.
  diagramm_ = new DiagrammAnsicht(flaeche_);
  diagramm_->setGeometry(
      Ort(kDiagrammFlaeche[0], kDiagrammFlaeche[1], kDiagrammFlaeche[2], kDiagrammFlaeche[3]));
  // A double-click on the chart asks the model to switch the graph type.
  diagramm_->beiDoppelklick = [this] { m_.GrafikTypWechseln(); };
  Folgen(m_.RMChartX1, diagramm_, [this] { diagramm_->setVisible(m_.RMChartX1.visible()); });

  logo_ = new QLabel(flaeche_);
  logo_->setScaledContents(true);
  // The logo shows only while the model shows Image4 and a path is set.
  Folgen(m_.Image4, logo_, [this] { logo_->setVisible(m_.Image4.visible() && !m_.LogoPfad.empty()); });

  auto* muster = new QCheckBox(flaeche_);
  muster->setGeometry(Ort(9210, 4200, 1200, 300));
  // clicked fires only on a user's click, not when the closure sets the state.
  connect(muster, &QCheckBox::clicked, this, [this](bool an) { m_.FuellerGF.setValue(an ? 1 : 0); });
  Folgen(m_.FuellerGF, muster, [this, muster] {
    const QSignalBlocker sperre(muster);
    muster->setText(Q(m_.FuellerGF.caption()));
    muster->setChecked(m_.FuellerGF.value() == 1);
    muster->setVisible(m_.FuellerGF.visible());
  });

  auto* rahmen = new QGroupBox(QStringLiteral("Grafik"), flaeche_);
  rahmen->setGeometry(Ort(9210, 4680, 1125, 1155));
  for (int i = 1; i <= 2; ++i) {
    auto* option = new QRadioButton(Q(m_.SSOption1[i].caption()), rahmen);
    option->setGeometry(QRect(px(150), px(300 + 360 * (i - 1)), px(800), px(300)));
    // Only options 1 and 2 get buttons; a click selects that index in the model.
    connect(option, &QRadioButton::clicked, this, [this, i] { m_.SSOption1.select(i); });
    Folgen(m_.SSOption1[i], option, [this, option, i] {
      const QSignalBlocker sperre(option);
      option->setChecked(m_.SSOption1.isSelected(i));
    });
  }

  Beschriftung(m_.GeburtstagLbl, Ort(9180, 6780, 1215, 240), false, Qt::AlignLeft | Qt::AlignVCenter);
  auto* datum = new QLineEdit(flaeche_);
  datum->setGeometry(Ort(9180, 7080, 1215, 300));
  // Two digits, dot, two digits, dot, four digits; unfilled places show as spaces.
  datum->setInputMask(QStringLiteral("00.00.0000; "));
  // textEdited comes only from typing, and displayText includes the mask's dots and blanks.
  connect(datum, &QLineEdit::textEdited, this, [this, datum] { m_.Geburtsdatum.setText(datum->displayText().toStdString()); });
  Folgen(m_.Geburtsdatum, datum, [this, datum] {
    // The text is replaced only when it differs, so an update caused by the user's own typing
    // leaves the text and cursor as they are.
    if (datum->displayText().toStdString() != m_.Geburtsdatum.text()) datum->setText(Q(m_.Geburtsdatum.text()));
    datum->setVisible(m_.Geburtsdatum.visible());
  });

  auto* sozial = new QPushButton(QStringLiteral("Sozial&vers.-\nAuswirkung"), flaeche_);
  sozial->setGeometry(Ort(9180, 7500, 1215, 795));
  connect(sozial, &QPushButton::clicked, this, [this] { m_.Command2.click(); });
  Folgen(m_.Command2, sozial, [this, sozial] {
    sozial->setEnabled(m_.Command2.enabled());
    sozial->setVisible(m_.Command2.visible());
  });

  QLabel* sicht = Beschriftung(m_.SichtText, Ort(9180, 8460, 1215, 300), true, Qt::AlignCenter);
  sicht->setFont(fett);

  auto* altesFormular = new QCheckBox(flaeche_);
  altesFormular->setGeometry(Ort(7110, 8820, 1650, 240));
  connect(altesFormular, &QCheckBox::clicked, this, [this](bool an) { m_.AltFormChk.setValue(an ? 1 : 0); });
  Folgen(m_.AltFormChk, altesFormular, [this, altesFormular] {
    const QSignalBlocker sperre(altesFormular);
    altesFormular->setText(Q(m_.AltFormChk.caption()));
    altesFormular->setChecked(m_.AltFormChk.value() == 1);
    altesFormular->setVisible(m_.AltFormChk.visible());
  });

  for (std::size_t i = 0; i < m_.Command1.size(); ++i) {
    if (i == 4) continue;  // "&VWL-Kosten" lies outside the window
    CommandButton& befehl = m_.Command1[i];
    auto* knopf = new QPushButton(flaeche_);
    knopf->setGeometry(Ort(kBefehlLinks[i], kBefehlOben, 1600, 375));
    // Captures the model's button by reference, so Command1 must stay in place while the window
    // exists.
    connect(knopf, &QPushButton::clicked, this, [&befehl] { befehl.click(); });
    Folgen(befehl, knopf, [knopf, &befehl] {
      knopf->setText(Knopftext(befehl.caption()));
      knopf->setEnabled(befehl.enabled());
      knopf->setVisible(befehl.visible());
    });
  }
  auto* rechner = new QToolButton(flaeche_);
  rechner->setGeometry(Ort(10020, 150, 420, 420));
  rechner->setText(QStringLiteral("±"));
  connect(rechner, &QToolButton::clicked, this, [this] { m_.Rech.click(); });
  // The closure is empty; Folgen is used only so hovering reaches Rech's mouseMove.
  Folgen(m_.Rech, rechner, [] {});

  auto* klein = new QPlainTextEdit(flaeche_);
  klein->setGeometry(Ort(120, 9480, 10275, 915));
  klein->setReadOnly(true);
  klein->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192);"));
  QFont kleinSchrift = flaeche_->font();
  kleinSchrift.setPointSizeF(7 * m_.Skalierung);
  klein->setFont(kleinSchrift);
  // With no widget passed, the note field forwards no hover to the model.
  Folgen(m_.KleinLbl, nullptr, [this, klein] { klein->setPlainText(Q(m_.KleinLbl.text())); });

  QLabel* status = Beschriftung(m_.lblStatus, Ort(0, 10455, 10530, 375), false, Qt::AlignLeft | Qt::AlignVCenter);
  status->setFrameShape(QFrame::Panel);
  status->setFrameShadow(QFrame::Sunken);

  // The message frame's text comes from Label17; its size and visibility come from Gehtnichtframe.
  gehtnicht_ = new QFrame(flaeche_);
  gehtnicht_->setFrameShape(QFrame::Box);
  gehtnicht_->setStyleSheet(QStringLiteral("QFrame { background-color: white; }"));
  auto* meldung = new QLabel(gehtnicht_);
  meldung->setTextFormat(Qt::PlainText);
  meldung->setWordWrap(true);
  meldung->setAlignment(Qt::AlignCenter);
  QFont gross = flaeche_->font();
  gross.setPointSizeF(12 * m_.Skalierung);
  gross.setBold(true);
  meldung->setFont(gross);
  meldung->setStyleSheet(QStringLiteral("color: red;"));
  Folgen(m_.Label17, nullptr, [this, meldung] { meldung->setText(Q(m_.Label17.caption())); });
  Folgen(m_.Gehtnichtframe, nullptr, [this, meldung] {
    // The model gives the frame's size in twips of the window as it is (enlarged or not).
    gehtnicht_->setGeometry(px(kGehtnichtOrt[0]), px(kGehtnichtOrt[1]), px(m_.GehtnichtBreite / m_.Skalierung),
                            px(m_.GehtnichtHoehe / m_.Skalierung));
    // The message sits 200 twips inside the frame on every side.
    meldung->setGeometry(gehtnicht_->rect().adjusted(px(200), px(200), -px(200), -px(200)));
    gehtnicht_->setVisible(m_.Gehtnichtframe.visible());
    // raise puts the frame above the chart and table cells created before it.
    gehtnicht_->raise();
  });
}

void ErgebnisFenster::LogoLaden() {
  // The window is built before the load names the logo: the picture is read
  // once the path is known, and again only when it changes. A hidden logo is
  // read all the same, as the printed pages take it from the window.
  if (m_.LogoPfad.empty() || m_.LogoPfad == geladenesLogo_) return;
  // The path is remembered before reading, so a file that fails is not tried again on each refresh
  // until the path changes.
  geladenesLogo_ = m_.LogoPfad;
  // A pipe or device under the logo's name would hold the window forever.
  if (!QFileInfo(Q(m_.LogoPfad)).isFile()) {
    m_.LogoNichtLesbar("keine gewöhnliche Datei");
    logo_->hide();
    return;
  }
  QImageReader leser(Q(m_.LogoPfad));
  leser.setAllocationLimit(64);  // megabytes: a logo, not a poster
  const QImage bild = leser.read();
  if (bild.isNull()) {
    m_.LogoNichtLesbar(leser.errorString().toStdString());
    logo_->hide();
    return;
  }
  logo_->setPixmap(QPixmap::fromImage(bild));
  // The model is told the image's size in pixels.
  m_.LogoGeladen(bild.width(), bild.height());
}

// Runs on each window message from the model. The logo is loaded first, then the title, the area
// size, the logo box in twips, the chart (only when the model has one) and the position. All
// closures run before visibility is decided.
void ErgebnisFenster::FensterAktualisieren() {
  LogoLaden();
  setWindowTitle(Q(m_.Form.caption()));
  // The window's twips include its title and menu bar; the area ends below the status line.
  flaeche_->setFixedSize(px(kFensterBreite - 90), px(10860));
  logo_->setGeometry(Ort(9150, 1020, m_.LogoBreite, m_.LogoHoehe));
  if (m_.Diagramm()) diagramm_->zeigen(*m_.Diagramm());
  const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  // The position is converted without Skalierung, unlike px: Left 1440 at 96 dpi gives 96 pixels.
  InnenortSetzen(*this, QPoint(qRound(m_.Left * dpi / 1440.0), qRound(m_.Top * dpi / 1440.0)));
  for (auto& a : alleAktualisieren_) a();
  // After an unload the window stays hidden whatever the model says.
  setVisible(m_.Form.visible() && !entladen_);
}

bool ErgebnisFenster::event(QEvent* event) {
  // Activation is passed to the model only until the window is unloaded.
  if (event->type() == QEvent::WindowActivate && !entladen_) m_.Form_Activate();
  return QMainWindow::event(event);
}

// Enter events are only reported, never consumed: the area reports Form_MouseMove, and a widget
// from Folgen reports its control's mouseMove.
bool ErgebnisFenster::eventFilter(QObject* objekt, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    if (objekt == flaeche_) {
      m_.Form_MouseMove();
    } else {
      for (auto& [widget, control] : hinweise_) {
        if (widget == objekt) control->mouseMove();
      }
    }
  }
  return QMainWindow::eventFilter(objekt, event);
}

void ErgebnisFenster::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  const QPoint innen = Innenort(*this);
  // The inverse of the conversion used when placing the window: 96 pixels at 96 dpi are reported
  // as 1440 twips.
  m_.Verschoben(qRound(innen.x() * 1440.0 / dpi), qRound(innen.y() * 1440.0 / dpi));
}

void ErgebnisFenster::entladen() {
  // Marks the close as coming from the program, so Form_QueryUnload is passed false for it.
  vomProgramm_ = true;
  close();
}

void ErgebnisFenster::closeEvent(QCloseEvent* event) {
  if (entladen_) {
    event->accept();
    return;
  }
  // The model may refuse the unload; the window then stays open and can be asked again.
  if (!m_.Form_QueryUnload(!vomProgramm_)) {
    event->ignore();
    return;
  }
  // Set before Form_Unload, so any later close is accepted without asking the model again and
  // activation is no longer forwarded.
  entladen_ = true;
  m_.Form_Unload();
  event->accept();
}

}  // namespace mv::results
