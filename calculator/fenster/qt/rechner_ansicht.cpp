/*
 * Builds the Qt main window of a wage calculator and the services that open its dialogs.
 * RechnerAnsichtQt creates menus, a toolbar, input controls, result panels and gauges, and binds
 * them to the engine form's controls, either through the b_ bindings or through the spin-box,
 * scroll-bar and list helpers at the top. Change notifications from the model, the form controls
 * and the status label all go to Planen, which queues one aktualisieren. That call copies texts,
 * visibility, colours and sizes from the model into the widgets. The event filter turns hovers,
 * clicks and keys on panels into hints and model commands. QtRechnerDienste runs every dialog
 * through Modal, so the beiModal hook and offen_ see each open window.
 */
#include "calculator/fenster/qt/rechner_ansicht.h"

#include "calculator/comparisons/qt/varianten_fenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>
#include <exception>

#include "calculator/fenster/qt/rechner_zeichnungen.h"
#include "calculator/comparisons/qt/berechnungsblatt_druck.h"
#include "calculator/comparisons/qt/vergleich_aufrufe.h"
#include "calculator/comparisons/qt/vornach2_dialog.h"
#include "calculator/settings/op.h"
#include "calculator/settings/op_motor.h"
#include "calculator/settings/qt/op_dialog.h"
#include "calculator/tabelle/qt/tab_schau_fenster.h"
#include "calculator/tabelle/tab_schau.h"
#include "calculator/werkzeuge/fensterbild.h"
#include "calculator/werkzeuge/qt/qt_fensterbild.h"
#include "mainwindow/qt/taschenrechner_fenster.h"
#include "calculator/settings/lohn_op.h"
#include "platform/qt/fensterhilfen.h"
#include "platform/qt/steuerelement_bindung.h"
#include "printouts/qt/druckerauswahl_dialog.h"

namespace mv::rechnerfenster {

namespace {

using qtview::qtext;

// Twips are 1/1440 inch, so at 96 pixels per inch one pixel is 15 twips.
constexpr double kTwipsJePixel = 15.0;

// Converts a twip length to pixels under the zoom factor, adding 0.5 before truncating. For
// example, 9570 twips at factor 1 gives 638 pixels, and at factor 1.5 gives 957.
int Px(double twips, double faktor) { return static_cast<int>(twips * faktor / kTwipsJePixel + 0.5); }

// Reads an integer with red in the lowest byte, green in the next and blue in the third. So
// 0x0000FF gives pure red and 0xFF0000 gives pure blue.
QColor Windowsfarbe(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// A null widget is ignored, and an empty optional leaves that colour as it was. A background
// colour also switches on auto-fill, because without it the palette's Window colour is not painted
// behind a label.
void Faerben(QWidget* w, std::optional<int> hinten, std::optional<int> vorn) {
  if (w == nullptr) return;
  QPalette p = w->palette();
  if (hinten) {
    p.setColor(QPalette::Window, Windowsfarbe(*hinten));
    w->setAutoFillBackground(true);
  }
  if (vorn) p.setColor(QPalette::WindowText, Windowsfarbe(*vorn));
  w->setPalette(p);
}

// A short picture for a toolbar button: a symbol of the desktop style where
// one fits, else a few letters.
QIcon Knopfbild(int index) {
  // Indexed by the button's position, so index must lie within 0 to kKnoepfe-1.
  static const char* const texte[kKnoepfe] = {"N",  "Ö",   "S",   "SV", "EZ", "Ki", "VL", "3/5", "h",
                                              "i",  "X",   "N→B", "+-", "AE", "FB", "3×", "92", "P",
                                              "V/N", "BAV", "gV",  "T",  "Vb", "Vn", "↑",  "LAZ"};
  QPixmap bild(40, 36);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x40, 0x40, 0x70), 2));
  p.setBrush(QColor(0xE8, 0xEC, 0xF8));
  p.drawRoundedRect(QRectF(2, 2, 36, 32), 5, 5);
  QFont f = QApplication::font();
  f.setBold(true);
  // Counts UTF-8 bytes, not characters. "N→B" is five bytes and gets 11 pixels, while "Ö" (two
  // bytes) and "3×" (three bytes) keep 14 pixels.
  f.setPixelSize(std::string_view(texte[index]).size() > 3 ? 11 : 14);
  p.setFont(f);
  p.setPen(QColor(0x20, 0x20, 0x50));
  p.drawText(QRectF(2, 2, 36, 32), Qt::AlignCenter, QString::fromUtf8(texte[index]));
  return QIcon(bild);
}

// The label belongs to eltern through Qt's parent ownership, so callers never delete it.
QLabel* Beschriftung(const char* text, QWidget* eltern) {
  auto* l = new QLabel(QString::fromUtf8(text), eltern);
  return l;
}

// Binds a scroll bar control to a spin box (typed values) and keeps both in step.
void Drehfeld(ScrollBar& balken, QSpinBox* w, std::vector<std::function<void()>>& abmelden) {
  // With keyboard tracking off, valueChanged fires only on Enter, focus loss or the arrows, not on
  // each keystroke. The engine therefore never scrolls to a half-typed number.
  w->setKeyboardTracking(false);
  // Copies the engine bar's state into the box. The signal blocker keeps these writes from
  // re-entering the valueChanged handler below. Ordering the bounds with min and max gives a valid
  // range even when the engine bar's minimum is above its maximum.
  auto spiegeln = [&balken, w] {
    const QSignalBlocker sperre(w);
    w->setRange(std::min(balken.min(), balken.max()), std::max(balken.min(), balken.max()));
    w->setValue(balken.value());
    w->setEnabled(balken.enabled());
    w->setVisible(balken.visible());
  };
  // Shows the current engine state at once, before any change notification arrives.
  spiegeln();
  const auto token = balken.subscribe(spiegeln);
  // The destructor runs each closure in abmelden. balken is captured by reference, so the engine
  // bar must outlive the view.
  abmelden.push_back([&balken, token] { balken.unsubscribe(token); });
  QObject::connect(w, qOverload<int>(&QSpinBox::valueChanged), w, [&balken, w, spiegeln](int wert) {
    try {
      // Scrolls only when the value differs, so the echo of a mirrored value does not scroll
      // again. A value the engine throws on is dropped, and the spiegeln call below snaps the box
      // back to the engine's value.
      if (balken.value() != wert) balken.scroll(wert);
    } catch (const std::exception&) {
    }
    spiegeln();
    (void)w;
  });
}

// The same pairing as Drehfeld for a QScrollBar, without visibility mirroring or keyboard
// tracking. A scroll bar has no typed input.
void Balken(ScrollBar& balken, QScrollBar* w, std::vector<std::function<void()>>& abmelden) {
  auto spiegeln = [&balken, w] {
    const QSignalBlocker sperre(w);
    w->setRange(std::min(balken.min(), balken.max()), std::max(balken.min(), balken.max()));
    w->setValue(balken.value());
    w->setEnabled(balken.enabled());
  };
  spiegeln();
  const auto token = balken.subscribe(spiegeln);
  abmelden.push_back([&balken, token] { balken.unsubscribe(token); });
  QObject::connect(w, &QScrollBar::valueChanged, w, [&balken, spiegeln](int wert) {
    try {
      if (balken.value() != wert) balken.scroll(wert);
    } catch (const std::exception&) {
    }
    spiegeln();
  });
}

// An option group shown as a list (the 35 year buttons, the children).
void Auswahlliste(OptionGroup& gruppe, QComboBox* w, std::vector<std::function<void()>>& abmelden) {
  // Combo entry i stands for group button firstIndex+i. For example, with firstIndex 1, buttons 1,
  // 2 and 3 become entries 0, 1 and 2.
  for (int i = 0; i < gruppe.count(); ++i) w->addItem(qtext(gruppe[gruppe.firstIndex() + i].caption()));
  auto spiegeln = [&gruppe, w] {
    const QSignalBlocker sperre(w);
    // A negative selection clears the combo to index -1. Otherwise the group index is shifted
    // back: selected 3 with firstIndex 1 shows entry 2.
    w->setCurrentIndex(gruppe.selected() < 0 ? -1 : gruppe.selected() - gruppe.firstIndex());
    bool frei = false;
    // The list stays usable as long as at least one button in the group is enabled.
    for (int i = 0; i < gruppe.count(); ++i) frei = frei || gruppe[gruppe.firstIndex() + i].enabled();
    w->setEnabled(frei);
  };
  spiegeln();
  const auto token = gruppe.subscribe(spiegeln);
  abmelden.push_back([&gruppe, token] { gruppe.unsubscribe(token); });
  // Each button is also watched, because a button's enabled state can change without the group
  // notifying.
  for (int i = 0; i < gruppe.count(); ++i) {
    OptionButton& b = gruppe[gruppe.firstIndex() + i];
    const auto t = b.subscribe(spiegeln);
    abmelden.push_back([&b, t] { b.unsubscribe(t); });
  }
  // activated fires only on a user's choice, not on the setCurrentIndex calls in spiegeln. A
  // failing selection is dropped and the mirror restores the engine's choice.
  QObject::connect(w, qOverload<int>(&QComboBox::activated), w, [&gruppe, spiegeln](int index) {
    try {
      if (index >= 0) gruppe.select(gruppe.firstIndex() + index);
    } catch (const std::exception&) {
    }
    spiegeln();
  });
}

}  // namespace

// --- Dialogs -------------------------------------------------------------------------

QtRechnerDienste::QtRechnerDienste(engine::LohnFormular& form, const engine::EngineEinstellungen& einstellungen,
                                   Ports ports)
    : form_(form), einstellungen_(einstellungen), ports_(ports) {
  // Not placed yet: the first opening puts it beside the screen's centre.
  taschenrechnerZustand_.RechnerPosOben = -1000;
  // Both coordinates must be set to -1000; the taschenrechnerZustand_ line above this one sets the
  // other.
  taschenrechnerZustand_.RechnerPosLinks = -1000;
  // Printed PDFs go where the income profiles go.
  druckziel_.pdfOrdner = [this] {
    // The lambda is evaluated at each print, so it picks up daten_ and startwerte_ assigned after
    // construction. While either is unset, its folder is an empty string.
    return printouts::PdfOrdner{daten_ != nullptr ? daten_->Datenordner : std::string(),
                                startwerte_ != nullptr ? startwerte_->Falleordner : std::string()};
  };
}

QtRechnerDienste::~QtRechnerDienste() = default;

// offen_ points at the dialog only while exec runs. The zero-delay timer runs beiModal from inside
// the dialog's own event loop, after it is shown. Using the dialog as context cancels the call if
// the dialog is gone first.
void QtRechnerDienste::Modal(QDialog& fenster) {
  offen_ = &fenster;
  if (beiModal) QTimer::singleShot(0, &fenster, [this, &fenster] { beiModal(fenster); });
  fenster.exec();
  offen_ = nullptr;
}

void QtRechnerDienste::EinstellungenZeigen(std::optional<int> tab, const std::string& titel) {
  // The engine access is declared first, so it is destroyed last, after the window, the
  // environment and the Op that refer to it.
  const std::unique_ptr<rechner::OpMotorZugriff> motor = rechner::FormularMotor(form_, einstellungen_);
  rechner::QtOpFenster fenster(*motor, eltern_);
  const rechner::OpUmgebung umgebung{*motor, ports_.dialogs, ports_.clock, fenster, &ports_.screen};
  rechner::Op op(umgebung);
  try {
    // If loading fails, a warning is shown and the dialog never opens.
    op.Laden();
  } catch (const std::exception& e) {
    ports_.dialogs.warn(std::string("Einstellungen konnten nicht geladen werden: ") + e.what());
    return;
  }
  // A requested tab is set after loading. A title is only applied together with a tab, and only
  // when it is not empty.
  if (tab) {
    if (!titel.empty()) op.TitelSetzen(titel);
    op.TabSetzen(*tab);
  }
  op.Zeigen();
  rechner::OpDialog dialog(op, eltern_);
  Modal(dialog);
}

void QtRechnerDienste::InfoZeigen() {
  InfoFenster fenster(form_.fall().Jahrescode, fenster_ != nullptr && fenster_->mnuFenstergross, form_.RechnerTitel,
                      eltern_);
  Modal(fenster);
}

void QtRechnerDienste::KrankenkassenZeigen() {
  KrankenkassenFenster fenster(form_.fall().KVSatz, eltern_);
  Modal(fenster);
}

void QtRechnerDienste::FaqZeigen() {
  FaqFenster fenster(eltern_);
  Modal(fenster);
}

void QtRechnerDienste::TaschenrechnerZeigen() {
  // Zoomed as the calculator window: 1.5-fold while it is enlarged.
  const bool vergroessert = fenster_ != nullptr && fenster_->mnuFenstergross;
  // The calculator window's settings are rewritten before every show, so it follows the current
  // enlargement.
  taschenrechnerEinstellungen_.FensterGross = vergroessert ? -1 : 0;
  taschenrechnerEinstellungen_.FensterMass = 1;
  // The calculator is created on first use and then reused, keeping its state between showings.
  if (!taschenrechner_)
    taschenrechner_ = std::make_unique<qtview::TaschenrechnerVerwaltung>(
        taschenrechnerZustand_, taschenrechnerEinstellungen_, ports_, taschenrechnerVerzeichnis_,
        QApplication::windowIcon());
  taschenrechner_->Zeigen();
}

void QtRechnerDienste::WebseiteOeffnen(const std::string& adresse) {
  // openUrl returns false when no handler can take the address, and the user then gets a warning.
  if (!QDesktopServices::openUrl(QUrl(qtext(adresse))))
    ports_.dialogs.warn("Die Internetseite " + adresse + " kann nicht geöffnet werden.");
}

void QtRechnerDienste::ImmerObenSetzen(bool an) {
  if (eltern_ == nullptr) return;
  QWidget* fenster = eltern_->window();
  const bool sichtbar = fenster->isVisible();
  // In Qt, changing window flags hides a shown window, so it is shown again only if it was visible
  // before.
  fenster->setWindowFlag(Qt::WindowStaysOnTopHint, an);
  if (sichtbar) fenster->show();
}

void QtRechnerDienste::TabelleZeigen() {
  calc::TabSchauDienste d;
  d.dialoge = &ports_.dialogs;
  d.zwischenablage = &ports_.clipboard;
  d.drucker = tabellenDrucker;
  // The footer is filled only when start values are known. Otherwise the table is shown with an
  // empty footer.
  if (startwerte_ != nullptr) d.fusszeile = calc::TabellenFusszeile(einstellungen_, *startwerte_);
  calc::TabSchau modell(form_.lohn(), d);
  calc::TabSchauFenster fenster(modell, status, eltern_);
  Modal(fenster);
}

void QtRechnerDienste::FensterbildKopieren() {
  if (eltern_ == nullptr) return;
  // The whole top-level window is captured, not only the parent widget.
  calc::QtFensterbild bild(*eltern_->window());
  if (!calc::FensterbildKopieren(bild, ports_.clipboard))
    ports_.dialogs.warn("Das Fensterbild konnte nicht in die Zwischenablage kopiert werden.");
}

void QtRechnerDienste::FensterbildSpeichern() {
  if (eltern_ == nullptr) return;
  calc::QtFensterbild bild(*eltern_->window());
  (void)calc::FensterbildSpeichern(bild, ports_.files, ports_.dialogs, einstellungen_.OrdnerGrafiken);
}

// Works only when the services' parent is this calculator window and it has a chart.
void QtRechnerDienste::DiagrammKopieren(int format) {
  auto* fenster = dynamic_cast<RechnerAnsichtQt*>(eltern_);
  if (fenster == nullptr || fenster->torte() == nullptr) return;
  QWidget& torte = *fenster->torte();
  const std::vector<std::uint8_t> bild = Bildbytes(torte.grab());
  // The clipboard is cleared before writing, so a failed copy leaves it empty rather than holding
  // old content.
  ports_.clipboard.clear();
  bool kopiert = false;
  // Format 1 puts the bitmap and an SVG drawing of the chart on the clipboard together. Any other
  // value puts the bitmap alone.
  if (format == 1) {
    const QByteArray svg = SvgZeichnung(torte, QStringLiteral("Tortengrafik"));
    kopiert = ports_.clipboard.setImageWithSvg(bild, std::string(svg.constData(), static_cast<std::size_t>(svg.size())));
  } else {
    kopiert = ports_.clipboard.setImage(bild);
  }
  if (!kopiert) ports_.dialogs.warn("Die Grafik konnte nicht in die Zwischenablage kopiert werden.");
}

void QtRechnerDienste::VorherNachherZeigen() {
  // The comparison columns are created once and shared with VarianteZeigen, so they persist from
  // one comparison to the next.
  if (!spalten_) spalten_ = std::make_unique<rechner::Vergleichsspalten>();
  rechner::VergleichsRahmen rahmen(form_, ports_.dialogs, ports_.clipboard, ports_.files, *spalten_);
  // Query switches and footer settings are copied only when start values exist. Otherwise the
  // frame keeps its defaults.
  if (startwerte_ != nullptr) {
    rahmen.schalter.FolgejahrAbfrage = startwerte_->FolgejahrAbfrage;
    rahmen.schalter.GKVWechselAbfrage = startwerte_->GKVWechselAbfrage;
    rahmen.schalter.AbfrageAGZuschuss = startwerte_->AbfrageAGZuschuss;
    rahmen.schalter.AbfrageVWLAufloesung = startwerte_->AbfrageVWLAufloesung;
    rahmen.schalter.AGEffektAus = startwerte_->AGEffektAus;
    const calc::Fusszeile fuss = calc::TabellenFusszeile(einstellungen_, *startwerte_);
    rahmen.fuss.FusszeileSchalter = fuss.FusszeileSchalter;
    rahmen.fuss.FusszeileText = fuss.FusszeileText;
    rahmen.fuss.FusszeilenZeilen = einstellungen_.FusszeilenZeilen;
    rahmen.fuss.DruckJahrZusatz = fuss.DruckJahrZusatz;
    rahmen.fuss.Bezeichnung23 = fuss.Datum;
  }
  rahmen.einstellungsdatei = einstellungsdatei;
  rahmen.druckziel = &druckziel_;
  rahmen.drucker = &ports_.printers;
  rahmen.eltern = eltern_;
  // The comparison module runs its dialog itself. This hook only records the dialog in offen_ and
  // schedules beiModal, the same way Modal does.
  rahmen.gezeigt = [this](rechner::Vornach2Dialog& d) {
    offen_ = &d;
    if (beiModal) QTimer::singleShot(0, &d, [this, &d] { beiModal(d); });
  };
  (void)rechner::VorherNachherAltersvorsorge(rahmen);
  // Cleared after the comparison returns, so offen_ never outlives the dialog.
  offen_ = nullptr;
}

// Dispatches on the menu entry's name. An unknown name runs nothing and returns false, so the
// caller can handle it.
bool QtRechnerDienste::VarianteZeigen(const std::string& name, int maustaste) {
  if (!spalten_) spalten_ = std::make_unique<rechner::Vergleichsspalten>();
  rechner::VariantenRahmen rahmen(form_, ports_.dialogs, *spalten_);
  rahmen.eltern = eltern_;
  // The result window runs modally like every other window of the services
  // (with only the test hook, it would be made and thrown away unseen).
  rahmen.gezeigt = [this](QDialog& d) { Modal(d); };
  rahmen.vergleichsEingabe = &vergleichsEingabe_;
  rahmen.einstellungen = [this](int tab, const std::string& titel) { EinstellungenZeigen(tab, titel); };
  if (name == "mnualterver") (void)rechner::AltersvorsorgeAusfuehren(rahmen);
  else if (name == "mnugenion") (void)rechner::NettoAltersvorsorgeAusfuehren(rahmen);
  else if (name == "mnuLAZnetto") (void)rechner::LAZGesamtAusfuehren(rahmen);
  else if (name == "mnuStaffel") (void)rechner::StaffelAusfuehren(rahmen);
  else if (name == "mnuerhoh") (void)rechner::LohnerhoehungenAusfuehren(rahmen);
  else if (name == "mnuLebensAZ") (void)rechner::LAZVergleichAusfuehren(rahmen);
  else if (name == "mnuStatistik") (void)rechner::HistorieAusfuehren(rahmen);
  else if (name == "mnuukasse(0)") (void)rechner::HochrechnungAusfuehren(rahmen, 0);
  else if (name == "mnuukasse(1)") (void)rechner::HochrechnungAusfuehren(rahmen, 1);
  else if (name.starts_with("mnuUmwid(") && name.size() == 11 && name[9] >= '0' && name[9] <= '3')
    (void)rechner::UmwidmungAusfuehren(rahmen, name[9] - '0');
  else if (name == "Uebersicht") (void)rechner::AbgabenUebersichtAusfuehren(rahmen, maustaste);
  else return false;
  // Reached only after a known name has run. Resets offen_, which Modal has already cleared.
  offen_ = nullptr;
  return true;
}

std::optional<rechner::BlattRahmen> QtRechnerDienste::Blattrahmen(bool stil) {
  // Without the calculator's data no sheet can be built. The user is warned and callers get an
  // empty optional.
  if (daten_ == nullptr) {
    ports_.dialogs.warn("Das Berechnungsblatt kann ohne die Daten des Rechners nicht erstellt werden.");
    return std::nullopt;
  }
  std::string jahrZusatz;
  std::string datum;
  if (startwerte_ != nullptr) {
    jahrZusatz = startwerte_->DruckJahrZusatz;
    datum = startwerte_->Bezeichnung23;
  }
  // If the start values supply no date, today's date from the clock is written as two-digit day,
  // two-digit month and four-digit year, separated by dots.
  if (datum.empty()) {
    const Date heute = ports_.clock.today();
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", heute.day, heute.month, heute.year);
    datum = text;
  }
  return rechner::BlattRahmen{form_, *daten_, einstellungen_, jahrZusatz, datum, stil};
}

// Returns the dialog's wahl() once the dialog has closed, as read from the dialog after exec.
rechner::Druckwahl QtRechnerDienste::DruckoptionenZeigen(const rechner::Druckwahl& bisher) {
  rechner::DruckoptionenDialog dialog(bisher, eltern_);
  Modal(dialog);
  return dialog.wahl();
}

bool QtRechnerDienste::BlattVorschauZeigen(bool stil) {
  auto rahmen = Blattrahmen(stil);
  if (!rahmen) return false;
  // The preview takes the window's enlargement, and its windows are run through Modal like every
  // other dialog.
  const bool vergroessert = fenster_ != nullptr && fenster_->mnuFenstergross;
  return rechner::BlattVorschau(*rahmen, ports_.dialogs, vergroessert, eltern_, [this](QDialog& d) { Modal(d); });
}

void QtRechnerDienste::BlattDrucken(bool stil) {
  // Does nothing when Blattrahmen has already warned about missing data.
  if (auto rahmen = Blattrahmen(stil)) rechner::BlattDrucken(*rahmen, druckziel_, ports_.printers, ports_.files, ports_.dialogs);
}

void QtRechnerDienste::DruckerWaehlen() {
  // Passes a callback that does nothing.
  printouts::Druckerauswahl modell(ports_.printers, ports_.dialogs, druckziel_, 0, [] {});
  printouts::DruckerauswahlDialog dialog(modell, 1.0, eltern_);
  Modal(dialog);
}

void QtRechnerDienste::BlattExportieren() {
  // The export always builds the sheet with stil set to false.
  if (auto rahmen = Blattrahmen(false)) rechner::BlattExportieren(*rahmen, druckziel_, ports_.files, ports_.dialogs);
}

void QtRechnerDienste::Beenden() {
  // Does nothing unless the beenden hook has been set.
  if (beenden) beenden();
}

InfoFenster::InfoFenster(int jahrescode, bool vergroessert, const std::string& rechnerTitel, QWidget* eltern)
    : QDialog(eltern) {
  setWindowTitle(QStringLiteral("Info"));
  auto* raster = new QGridLayout(this);
  auto* bild = new QLabel(this);
  bild->setPixmap(QApplication::windowIcon().pixmap(32, 32));
  bild->setFixedSize(32, 32);
  // The icon's object name "Anzeige1" is what eventFilter checks, so a click on the picture closes
  // the dialog.
  bild->installEventFilter(this);
  bild->setObjectName(QStringLiteral("Anzeige1"));
  auto* titel = new QLabel(qtext(rechnerTitel).trimmed(), this);
  titel->setObjectName(QStringLiteral("Bezeichnung6"));
  QFont f = titel->font();
  f.setBold(true);
  f.setPointSizeF(12);
  titel->setFont(f);
  titel->setStyleSheet(QStringLiteral("color: #0000FF"));
  auto* version = new QLabel(qtext(InfoVersion()), this);
  auto* jahr = new QLabel(qtext(InfoJahr(jahrescode)), this);
  jahr->setStyleSheet(QStringLiteral("color: #FF0000; font-weight: bold"));
  auto* rahmen = new QGroupBox(this);
  auto* innen = new QVBoxLayout(rahmen);
  text_ = new QLabel(rahmen);
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text_->setMinimumSize(410, 190);
  innen->addWidget(text_);
  auto* reiter = new QTabBar(this);
  reiter_ = reiter;
  // One tab per entry of kInfoReiter, in order. Tab r shows InfoText(r).
  for (std::string_view r : kInfoReiter) reiter->addTab(QString::fromUtf8(r.data(), static_cast<int>(r.size())));
  auto* ok = new QPushButton(QStringLiteral("&OK - Jetzt weiß ich Bescheid!"), this);
  raster->addWidget(bild, 0, 0, 2, 1);
  raster->addWidget(titel, 0, 1);
  raster->addWidget(jahr, 1, 1);
  raster->addWidget(version, 0, 2);
  raster->addWidget(rahmen, 2, 0, 1, 3);
  raster->addWidget(reiter, 3, 0, 1, 3);
  raster->addWidget(ok, 4, 0, 1, 3);
  connect(reiter, &QTabBar::currentChanged, this, [this](int r) { ReiterWaehlen(r); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // Fills the text for the first tab. Without this call the box stays empty until a tab is
  // changed.
  ReiterWaehlen(0);
  if (vergroessert) {
    // When the calculator is enlarged, the dialog opens at 1.5 times its preferred size and can be
    // resized.
    resize(sizeHint() * 1.5);
    setSizeGripEnabled(true);
  }
}

bool InfoFenster::eventFilter(QObject* objekt, QEvent* ereignis) {
  // Only a release on the icon label counts. The event is consumed and the dialog is accepted.
  if (ereignis->type() == QEvent::MouseButtonRelease && objekt->objectName() == QStringLiteral("Anzeige1")) {
    accept();
    return true;
  }
  return QDialog::eventFilter(objekt, ereignis);
}

void InfoFenster::ReiterWaehlen(int reiter) {
  {
    // Blocking the tab bar's signal stops currentChanged from calling ReiterWaehlen again when the
    // tab is set from code.
    const QSignalBlocker sperre(reiter_);
    reiter_->setCurrentIndex(reiter);
  }
  // The texts break their lines with CR; Qt breaks at LF.
  text_->setText(qtext(InfoText(reiter)).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

KrankenkassenFenster::KrankenkassenFenster(float kvAllgSatz, QWidget* eltern) : QDialog(eltern) {
  setWindowTitle(QStringLiteral("Gesetzliche Krankenkassen"));
  auto* aussen = new QVBoxLayout(this);
  auto* rahmen = new QGroupBox(QStringLiteral("Achtung!"), this);
  auto* innen = new QVBoxLayout(rahmen);
  // The first text depends on the general health rate passed in, and the second is fixed.
  auto* l0 = new QLabel(qtext(KrankenkassenText(kvAllgSatz)), rahmen);
  auto* l1 = new QLabel(QString::fromUtf8(kKrankenkassenZusatz.data(), static_cast<int>(kKrankenkassenZusatz.size())),
                        rahmen);
  for (QLabel* l : {l0, l1}) {
    l->setWordWrap(true);
    l->setMinimumWidth(380);
    innen->addWidget(l);
  }
  auto* schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
  aussen->addWidget(rahmen);
  aussen->addWidget(schliessen);
  connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
}

FaqFenster::FaqFenster(QWidget* eltern) : QDialog(eltern) {
  setWindowTitle(QStringLiteral("Häufige Fragen"));
  auto* l = new QVBoxLayout(this);
  auto* text = new QLabel(this);
  text->setWordWrap(true);
  text->setMinimumWidth(440);
  // QLabel detects the tags and shows this as rich text.
  text->setText(QStringLiteral(
      "<b>Wie gebe ich das Brutto ein?</b><br>Über die Felder neben „Brutto“ oder mit einem Klick auf das "
      "Brutto-Feld rechts (Direkteingabe).<br><br>"
      "<b>Wo stelle ich Kirchensteuer, Einmalzahlungen und Sozialversicherung ein?</b><br>Im Menü "
      "„Einstellungen“ oder mit den Knöpfen der Symbolleiste; nach dem Schließen wird neu gerechnet.<br><br>"
      "<b>Was zeigt der Euro-Knopf?</b><br>Für Jahre vor 2002 die DM-Werte nur zur Information in Euro; die "
      "Eingaben sind so lange gesperrt.<br><br>"
      "<b>Ersetzt der Rechner eine Lohnabrechnung?</b><br>Nein. Er zeigt die Abgaben eines Monats zur "
      "Übersicht."));
  l->addWidget(text);
  auto* ok = new QPushButton(QStringLiteral("&Schließen"), this);
  l->addWidget(ok);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// --- The window ---------------------------------------------------------------------------

RechnerAnsichtQt::RechnerAnsichtQt(Rechnerfenster& modell, engine::RechnerDaten& daten, const Clock& uhr,
                                   QWidget* eltern)
    : QMainWindow(eltern), modell_(modell), daten_(daten), uhr_(uhr), b_(std::make_unique<qtview::Bindungen>(this)) {
  // The build order matters. Menus and the toolbar come first, then the work area whose builders
  // fill panels_, widgets_ and the hint maps. The subscriptions follow, and the single
  // aktualisieren at the end needs all of these widgets to exist.
  setObjectName(QStringLiteral("Lohn"));
  setWindowIcon(programmsymbol());
  setAcceptDrops(true);
  MenuesAufbauen();
  auto* mitte = new QWidget(this);
  auto* spalte = new QVBoxLayout(mitte);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  ToolbarAufbauen();
  spalte->addWidget(toolbar_);
  spalte->addWidget(ArbeitsflaecheAufbauen(), 1);
  status_ = new QLabel(mitte);
  status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  status_->setWordWrap(true);
  status_->setObjectName(QStringLiteral("lblStatus"));
  status_->installEventFilter(this);
  spalte->addWidget(status_);
  setCentralWidget(mitte);

  // The three tokens are stored in this order, and the destructor unsubscribes them by position 0,
  // 1 and 2. Every notification goes through Planen, so many changes in one pass cause one
  // refresh.
  tokens_.push_back(modell_.aenderungen().subscribe([this] { Planen(); }));
  tokens_.push_back(formAenderungen_.subscribe([this] { Planen(); }));
  tokens_.push_back(modell_.form().lblStatus.subscribe([this] { Planen(); }));
  aktualisieren();
}

// Detaching alsoNotify stops form controls from notifying formAenderungen_, which is destroyed
// with this view.
RechnerAnsichtQt::~RechnerAnsichtQt() {
  for (const auto& a : abmelden_) a();
  for (Control* c : gemeldet_) c->alsoNotify(nullptr);
  for (OptionGroup* o : gemeldeteGruppen_) o->alsoNotify(nullptr);
  modell_.aenderungen().unsubscribe(tokens_[0]);
  formAenderungen_.unsubscribe(tokens_[1]);
  modell_.form().lblStatus.unsubscribe(tokens_[2]);
}

void RechnerAnsichtQt::MenuesAufbauen() {
  // Held in a std::function so the lambda can call itself for submenus; a plain lambda cannot name
  // itself.
  const std::function<void(QMenu*, const std::vector<Menueeintrag>&)> fuellen = [&](QMenu* menue,
                                                                                    const std::vector<Menueeintrag>& liste) {
    for (const Menueeintrag& e : liste) {
      // Separators are also bound to their engine item, so the item can control the separator's
      // action.
      if (e.trenner) {
        QAction* trenner = menue->addSeparator();
        if (e.item != nullptr) b_->menue(*e.item, trenner);
        continue;
      }
      const QString text = qtext(e.beschriftung);
      // A tab in the caption splits the visible text from the shortcut. "Name\tCtrl+P" shows
      // "Name" and gets Ctrl+P as its shortcut.
      const qsizetype tab = text.indexOf(QLatin1Char('\t'));
      if (!e.unter.empty()) {
        QMenu* unter = menue->addMenu(tab < 0 ? text : text.left(tab));
        fuellen(unter, e.unter);
        aktionen_[e.name] = unter->menuAction();
        if (e.item != nullptr) b_->menue(*e.item, unter->menuAction());
        continue;
      }
      QAction* a = menue->addAction(tab < 0 ? text : text.left(tab));
      if (tab >= 0) {
        a->setShortcut(QKeySequence(text.mid(tab + 1)));
        // A window-wide shortcut works wherever the focus is inside this window.
        a->setShortcutContext(Qt::WindowShortcut);
      }
      a->setCheckable(e.abhakbar);
      // Entries are looked up by name through aktion(). A repeated name keeps only the last action
      // registered under it.
      aktionen_[e.name] = a;
      if (e.item != nullptr) {
        // An entry of the engine form has no caption of its own before the year switch gives one.
        if (e.item->caption().empty()) {
          b_->menue(*e.item, a);
        } else {
          b_->menue(*e.item, a);
        }
      }
    }
  };
  // Each top menu's own action is also registered under the menu's name, and bound to the menu's
  // head item when it has one.
  for (const Menue& m : modell_.menues()) {
    QMenu* menue = menuBar()->addMenu(qtext(m.beschriftung));
    fuellen(menue, m.eintraege);
    aktionen_[m.name] = menue->menuAction();
    if (m.kopf != nullptr) b_->menue(*m.kopf, menue->menuAction());
  }
}

// Returns null for a name that no menu entry registered.
QAction* RechnerAnsichtQt::aktion(const std::string& name) const {
  const auto it = aktionen_.find(name);
  return it == aktionen_.end() ? nullptr : it->second;
}

// The buttons get no layout. Layout places each one at a pixel position derived from the model's
// twip coordinates.
void RechnerAnsichtQt::ToolbarAufbauen() {
  toolbar_ = new QWidget(this);
  toolbar_->setObjectName(QStringLiteral("picToolbar"));
  toolbar_->installEventFilter(this);
  toolbar_->setMouseTracking(true);
  for (int i = 0; i < kKnoepfe; ++i) {
    auto* k = new QToolButton(toolbar_);
    k->setIcon(Knopfbild(i));
    k->setAutoRaise(true);
    // Checkable, so the model's gedrueckt flag can show a button as held down.
    k->setCheckable(true);
    k->setObjectName(QStringLiteral("Button%1").arg(i));
    // The button's hint from the toolbar table, in the status line and as its tooltip.
    if (auto hinweis = rechnerfenster::KnopfHinweis(i))
      k->setToolTip(QString::fromUtf8(hinweis->data(), static_cast<qsizetype>(hinweis->size())));
    // knoepfe_ keeps the buttons by index for Layout. widgets_ lets widget() find the Qt button
    // for an engine control.
    knoepfe_[static_cast<std::size_t>(i)] = k;
    CommandButton& b = modell_.Button[static_cast<std::size_t>(i)];
    b_->knopf(b, k);
    widgets_[&b] = k;
  }
}

// A negative euroIndex keeps the panel out of panels_. The panelArten_ entry is what lets
// eventFilter show the panel's hint and send its mouse commands. Callers reparent the label
// afterwards.
QLabel* RechnerAnsichtQt::Feld(int euroIndex, Panel art, Element hinweis) {
  auto* l = new QLabel(this);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setMinimumWidth(112);
  l->setMouseTracking(true);
  l->installEventFilter(this);
  if (euroIndex >= 0) panels_[static_cast<std::size_t>(euroIndex)] = l;
  panelArten_[l] = {art, hinweis};
  return l;
}

// Gives a widget a hint only. Unlike Feld, it sets up no mouse command.
void RechnerAnsichtQt::Hinweisfeld(QWidget* w, Element hinweis) {
  w->setMouseTracking(true);
  w->installEventFilter(this);
  hinweise_[w] = hinweis;
}

QWidget* RechnerAnsichtQt::ArbeitsflaecheAufbauen() {
  bild1_ = new QWidget(this);
  bild1_->setObjectName(QStringLiteral("Bild1"));
  Hinweisfeld(bild1_, Element::Bild1);
  auto* aussen = new QVBoxLayout(bild1_);
  aussen->setContentsMargins(6, 4, 6, 4);
  auto* zeile = new QHBoxLayout;
  zeile->addWidget(EingabenAufbauen());
  zeile->addWidget(MitteAufbauen(), 1);
  zeile->addWidget(ErgebnisseAufbauen());
  aussen->addLayout(zeile, 1);
  // The person number and the comment travel with the income profile.
  auto* nummer = new QHBoxLayout;
  nummer->addWidget(Beschriftung("Nr.:", bild1_));
  id_ = new QLineEdit(bild1_);
  id_->setObjectName(QStringLiteral("ID"));
  id_->setMaximumWidth(140);
  id_->setText(qtext(daten_.ID));
  // textEdited fires only for user edits, not for the setText in aktualisieren. Syncing from the
  // profile therefore never marks the data as changed.
  connect(id_, &QLineEdit::textEdited, this, [this](const QString& text) {
    daten_.ID = qtview::utf8(text);
    modell_.zustand().fall.DatenGeaendert = 1;
  });
  // The hint is set on the model and the status line is updated directly, without waiting for a
  // refresh.
  b_->hinweis(id_, [this] {
    modell_.Status(std::string(engine::kHinweisID));
    status_->setText(qtext(modell_.status()));
  });
  nummer->addWidget(id_);
  nummer->addStretch(1);
  aussen->addLayout(nummer);
  kommentar_ = new QPlainTextEdit(bild1_);
  kommentar_->setObjectName(QStringLiteral("Kommentar"));
  kommentar_->setPlaceholderText(QStringLiteral("Kommentar"));
  connect(kommentar_, &QPlainTextEdit::textChanged, this, [this] {
    // A shortened comment is only displayed and must never be written back over the full text.
    if (kommentar_->isReadOnly()) return;
    daten_.Kommentartext = qtview::utf8(kommentar_->toPlainText());
    // Recording what was just typed stops aktualisieren from reloading the editor with the same
    // text and resetting the cursor.
    kommentarGezeigt_ = daten_.Kommentartext;
    modell_.zustand().fall.DatenGeaendert = 1;
  });
  b_->hinweis(kommentar_, [this] {
    modell_.Status(std::string(kommentar_->isReadOnly() ? kKommentarGekuerzt : engine::kHinweisKommentar));
    status_->setText(qtext(modell_.status()));
  });
  aussen->addWidget(kommentar_);
  return bild1_;
}

QWidget* RechnerAnsichtQt::EingabenAufbauen() {
  engine::LohnFormular& f = modell_.form();
  std::vector<std::function<void()>>& abmelden = abmelden_;
  auto* w = new QWidget(this);
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  int r = 0;

  // Year and month.
  g->addWidget(Beschriftung("Jahr:", w), r, 0);
  // The year is an option group shown as a drop-down list through Auswahlliste.
  auto* jahr = new QComboBox(w);
  jahr->setObjectName(QStringLiteral("Option3D1"));
  Auswahlliste(f.Option3D1, jahr, abmelden);
  g->addWidget(jahr, r++, 1);
  g->addWidget(Beschriftung("Monat:", w), r, 0);
  auto* monat = new QSpinBox(w);
  monat->setObjectName(QStringLiteral("Monatsgeber"));
  Drehfeld(f.Monatsgeber, monat, abmelden);
  g->addWidget(monat, r, 1);
  auto* monatText = new QLabel(w);
  b_->beschriftung(f.Monat, monatText);
  g->addWidget(monatText, r++, 2);

  // Gross: whole units and hundredths.
  g->addWidget(Beschriftung("Brutto:", w), r, 0);
  auto* ganz = new QSpinBox(w);
  ganz->setObjectName(QStringLiteral("GeldEingabe"));
  ganz->setGroupSeparatorShown(false);
  Drehfeld(f.GeldEingabe, ganz, abmelden);
  g->addWidget(ganz, r, 1);
  auto* einheit = new QLabel(w);
  b_->beschriftung(f.Bezeichnung25, einheit);
  g->addWidget(einheit, r++, 2);
  g->addWidget(Beschriftung("Cent:", w), r, 0);
  auto* cent = new QSpinBox(w);
  cent->setObjectName(QStringLiteral("PfgEingabe"));
  Drehfeld(f.PfgEingabe, cent, abmelden);
  g->addWidget(cent, r, 1);
  auto* centEinheit = new QLabel(w);
  b_->beschriftung(f.Bezeichnung24, centEinheit);
  g->addWidget(centEinheit, r++, 2);
  // A value typed into one of these boxes but not confirmed yet counts before
  // a command started by a key or a click on a panel, as it would when the
  // command's box took the focus: it must not come in after the command.
  for (QSpinBox* feld : {monat, ganz, cent}) {
    // The filter lets a Ctrl or Alt key in these boxes commit the typed value first, in
    // eventFilter.
    feld->installEventFilter(this);
    drehfelder_.push_back(feld);
  }
  widgets_[&f.GeldEingabe] = ganz;
  widgets_[&f.PfgEingabe] = cent;
  widgets_[&f.Monatsgeber] = monat;
  // The year list is found by widget() under the group's first button.
  widgets_[&f.Option3D1[f.Option3D1.firstIndex()]] = jahr;

  // Tax class with the class-IV factor.
  auto* klassen = new QGroupBox(w);
  b_->rahmen(f.Steuerklassenwahl, klassen);
  auto* kl = new QGridLayout(klassen);
  std::vector<QRadioButton*> klasseKnoepfe;
  // The six classes form two rows of three. For example, class 4 goes to row (4-1)/3 = 1, column
  // (4-1)%3 = 0.
  for (int k = 1; k <= 6; ++k) {
    auto* rb = new QRadioButton(klassen);
    rb->setObjectName(QStringLiteral("Steuerklasse%1").arg(k));
    rb->installEventFilter(this);  // the class's number typed on an option chooses it
    klasseKnoepfe.push_back(rb);
    kl->addWidget(rb, (k - 1) / 3, (k - 1) % 3);
  }
  b_->optionen(f.Steuerklasse, klasseKnoepfe);
  auto* faktor = new QLineEdit(klassen);
  faktor->setObjectName(QStringLiteral("Faktorverf"));
  faktor->setMaximumWidth(60);
  // The filter lets only digits and the comma into the factor box.
  b_->textfeld(f.Faktorverf, faktor, qtview::Tastenfilter::ziffern(QStringLiteral(",")));
  auto* faktorText = new QLabel(klassen);
  b_->feldBeschriftung(f.Faktorverf, faktorText, QStringLiteral("Faktor:"));
  kl->addWidget(faktorText, 2, 0);
  kl->addWidget(faktor, 2, 1, 1, 2);
  // The constant-rate mode: the rate (a click asks for another one) and "ohne Soli".
  auto* steuersatz = new QLabel(klassen);
  steuersatz->setObjectName(QStringLiteral("Anfangsfeld"));
  steuersatz->setStyleSheet(QStringLiteral("color: #FF0000; font-weight: bold"));
  steuersatz->setCursor(Qt::PointingHandCursor);
  b_->beschriftung(f.Anfangsfeld, steuersatz);
  Hinweisfeld(steuersatz, Element::Anfangsfeld);
  kl->addWidget(steuersatz, 3, 0, 1, 3);
  auto* ohneSoli = new QCheckBox(klassen);
  ohneSoli->setObjectName(QStringLiteral("OhnSol"));
  b_->kontrollkaestchen(f.OhnSol, ohneSoli);
  kl->addWidget(ohneSoli, 4, 0, 1, 3);
  g->addWidget(klassen, r++, 0, 1, 3);
  Hinweisfeld(faktor, Element::Faktorverf);
  // Leaving the box and pressing Enter both hand the factor to the form, through separate form
  // methods.
  b_->beimVerlassen(faktor, [&f] { f.Faktorverf_LostFocus(); });
  connect(faktor, &QLineEdit::returnPressed, this, [&f] { f.Faktorverf_Eingegeben(); });
  widgets_[&f.Faktorverf] = faktor;
  widgets_[&f.Anfangsfeld] = steuersatz;
  widgets_[&f.OhnSol] = ohneSoli;

  // Children.
  auto* kinder = new QGroupBox(w);
  b_->rahmen(f.Kinderfreibetraegewahl, kinder);
  auto* kil = new QGridLayout(kinder);
  auto* kinderListe = new QComboBox(kinder);
  kinderListe->setObjectName(QStringLiteral("Kinder"));
  Auswahlliste(f.Kinder, kinderListe, abmelden);
  kil->addWidget(Beschriftung("Kinderfreibeträge:", kinder), 0, 0);
  kil->addWidget(kinderListe, 0, 1);
  auto* mehr = new QLineEdit(kinder);
  mehr->setMaximumWidth(50);
  b_->textfeld(f.MehrKind, mehr, qtview::Tastenfilter::ziffern(QStringLiteral(",")));
  kil->addWidget(mehr, 0, 2);
  auto* kindergeld = new QCheckBox(kinder);
  b_->kontrollkaestchen(f.Kindgeldwahl, kindergeld);
  kil->addWidget(kindergeld, 1, 0, 1, 3);
  g->addWidget(kinder, r++, 0, 1, 3);
  // The children list is registered under the group's element 0.
  widgets_[&f.Kinder[0]] = kinderListe;

  // Health and care.
  g->addWidget(Beschriftung("KV-Satz:", w), r, 0);
  auto* kvBalken = new QScrollBar(Qt::Horizontal, w);
  kvBalken->setObjectName(QStringLiteral("HBildlauf1"));
  Balken(f.HBildlauf1, kvBalken, abmelden);
  g->addWidget(kvBalken, r, 1);
  auto* satz = new QLabel(w);
  b_->beschriftung(f.SatzKrankK, satz);
  Hinweisfeld(satz, Element::SatzKrankK);
  g->addWidget(satz, r++, 2);
  auto* zusatzText = new QLabel(w);
  g->addWidget(zusatzText, r, 0);
  auto* zusatz = new QComboBox(w);
  zusatz->setEditable(true);
  zusatz->setObjectName(QStringLiteral("KVPLUSCmb"));
  b_->liste(f.KVPLUSCmb, zusatz, qtview::Tastenfilter::ziffern(QStringLiteral(",")));
  b_->feldBeschriftung(f.KVPLUSCmb, zusatzText, QStringLiteral("Zusatzbeitrag %:"));
  g->addWidget(zusatz, r++, 1);
  auto* kinderlos = new QCheckBox(w);
  kinderlos->setObjectName(QStringLiteral("PVP"));
  b_->kontrollkaestchen(f.PVP, kinderlos);
  // The fallback text applies only when the binding left the check box without a caption.
  if (kinderlos->text().isEmpty()) kinderlos->setText(QStringLiteral("kinderlos"));
  g->addWidget(kinderlos, r, 0, 1, 2);
  auto* pvKinder = new QComboBox(w);
  pvKinder->setObjectName(QStringLiteral("PflegeKinderCmb"));
  b_->liste(f.PflegeKinderCmb, pvKinder);
  g->addWidget(pvKinder, r++, 2);
  widgets_[&f.KVPLUSCmb] = zusatz;
  widgets_[&f.PVP] = kinderlos;
  widgets_[&f.PflegeKinderCmb] = pvKinder;

  // Table and the low-income relief.
  std::vector<QRadioButton*> tabellen = {new QRadioButton(w), new QRadioButton(w)};
  b_->optionen(f.VorPausch, tabellen);
  g->addWidget(tabellen[0], r, 0);
  g->addWidget(tabellen[1], r++, 1);
  auto* ztab = new QCheckBox(w);
  b_->kontrollkaestchen(f.ZTAB, ztab);
  g->addWidget(ztab, r, 0);
  euro_ = new QToolButton(w);
  euro_->setText(QStringLiteral("€"));
  euro_->setCheckable(true);
  euro_->setObjectName(QStringLiteral("EURO_Knopf"));
  Hinweisfeld(euro_, Element::EURO_Knopf);
  // Toggles the euro view and refreshes at once, without waiting for a queued update.
  connect(euro_, &QToolButton::clicked, this, [this](bool an) {
    modell_.EURO_Knopf_Click(an);
    aktualisieren();
  });
  g->addWidget(euro_, r++, 1);
  // The stretch row takes the spare height, so the inputs stay at the top.
  g->setRowStretch(r, 1);

  // The engine form's controls announce their changes to the view.
  for (Control* c : std::initializer_list<Control*>{&f.GeldEingabe, &f.PfgEingabe, &f.HBildlauf1, &f.Monatsgeber,
                                                    &f.Faktorverf, &f.PVP, &f.PflegeKinderCmb, &f.KVPLUSCmb,
                                                    &f.MehrKind, &f.Kindgeldwahl, &f.ZTAB, &f.OhnSol,
                                                    &f.VorteilsGeld, &f.SonstFreiBetrag, &f.Sonderausgaben,
                                                    &f.Anfangsfeld, &f.EURO_Knopf}) {
    // Each listed control also notifies formAenderungen_, which the constructor routes to Planen.
    // gemeldet_ remembers them so the destructor can detach them.
    c->alsoNotify(&formAenderungen_);
    gemeldet_.push_back(c);
  }
  for (OptionGroup* o : {&f.Option3D1, &f.Steuerklasse, &f.Kinder, &f.VorPausch}) {
    // The option groups are hooked up the same way and detached through gemeldeteGruppen_.
    o->alsoNotify(&formAenderungen_);
    gemeldeteGruppen_.push_back(o);
  }
  return w;
}

QWidget* RechnerAnsichtQt::MitteAufbauen() {
  auto* w = new QWidget(this);
  auto* stapel = new QVBoxLayout(w);
  stapel->setContentsMargins(0, 0, 0, 0);

  // abdeckung_ (chart or banknote) and erweitert_ (allowances and gauges) share the column.
  // aktualisieren shows exactly one of them, based on AbdeckungSichtbar.
  abdeckung_ = new QWidget(w);
  abdeckung_->setObjectName(QStringLiteral("Abdeckung"));
  auto* al = new QVBoxLayout(abdeckung_);
  al->setContentsMargins(0, 0, 0, 0);
  torte_ = new Tortengrafik(modell_, abdeckung_);
  torte_->setMinimumSize(308, 250);
  banknote_ = new Banknote(abdeckung_);
  banknote_->setMinimumSize(269, 221);
  Hinweisfeld(banknote_, Element::Picture2);
  auto* prozent = new QCheckBox(QStringLiteral("%"), abdeckung_);
  prozent->setObjectName(QStringLiteral("Check1"));
  Hinweisfeld(prozent, Element::Check1);
  connect(prozent, &QCheckBox::clicked, this, [this](bool an) { modell_.Check1_Click(an); });
  check1_ = prozent;
  al->addWidget(torte_, 1);
  al->addWidget(banknote_, 1);
  al->addWidget(prozent);

  erweitert_ = new QWidget(w);
  erweitert_->setObjectName(QStringLiteral("Erweitert"));
  auto* eg = new QGridLayout(erweitert_);
  eg->setContentsMargins(0, 0, 0, 0);
  // The first name of each pair is the object name and the key into freibetraege_. aktualisieren
  // looks the labels up by these exact keys.
  const std::array<std::pair<const char*, const char*>, 10> freibetraege = {{
      {"Kinderfreibeträge", "Summe der Kinderfreibeträge"},
      {"Vorsorgepauschale", "Vorsorgepauschale:"},
      {"Sonderausgaben", "Sonderausgaben:"},
      {"Werbungskosten", "Werbungskosten:"},
      {"Haushaltsfreibetrag", "Entlastungsbetrag:"},
      {"AlterWert", "Altersentlastung:"},
      {"Grundfreibetrag", "Grundfreibetrag:"},
      {"SonstFreiBetrag", "weiterer eingetragener Freibetrag"},
      {"SummeFreibetraege", "Summe Freibeträge:"},
      {"Prozent", "Lohnsteuer relativ:"},
  }};
  int r = 0;
  for (const auto& [name, text] : freibetraege) {
    auto* t = Beschriftung(text, erweitert_);
    auto* wert = new QLabel(erweitert_);
    wert->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    wert->setMinimumWidth(100);
    wert->setObjectName(QString::fromUtf8(name));
    const std::string_view n = name;
    // Only the old-age allowance panel gets a panel kind, so mouse presses on it reach PanelMaus.
    // The other values only show hints.
    if (n == "AlterWert") {
      wert->setMouseTracking(true);
      wert->installEventFilter(this);
      panelArten_[wert] = {Panel::AlterWert, Element::AlterWert};
    } else {
      Hinweisfeld(wert, n == "Prozent" ? Element::Prozent : Element::Bezeichnung17);
    }
    if (n == "SonstFreiBetrag") Hinweisfeld(t, Element::Bezeichnung34);
    if (n == "Prozent") Hinweisfeld(t, Element::Bezeichnung6);
    freibetraege_[name] = wert;
    eg->addWidget(t, r, 0);
    eg->addWidget(wert, r++, 1);
  }
  // Gauges, date, clock.
  nifto11_ = new QProgressBar(erweitert_);
  nifto11_->setRange(0, 100);
  nifto11_->setFormat(QStringLiteral("Grenzsteuersatz %v %"));
  Hinweisfeld(nifto11_, Element::niftometer11);
  nifto22_ = new QProgressBar(erweitert_);
  nifto22_->setRange(0, 1000);
  nifto22_->setFormat(QStringLiteral("Netto"));
  Hinweisfeld(nifto22_, Element::niftometer22);
  eg->addWidget(nifto11_, r++, 0, 1, 2);
  eg->addWidget(nifto22_, r++, 0, 1, 2);
  auto* datum = new QLabel(qtext(modell_.werte().Wota + ", " + modell_.werte().Bezeichnung23), erweitert_);
  Hinweisfeld(datum, Element::Bezeichnung23);
  eg->addWidget(datum, r, 0);
  // A click on the analogue clock calls the same model command as a click on the digital time.
  uhrwerk_ = new Uhr(uhr_, [this] { modell_.HG_Click(); }, erweitert_);
  uhrwerk_->setFixedSize(87, 87);
  Hinweisfeld(uhrwerk_, Element::HG);
  digZeit_ = new QLabel(erweitert_);
  digZeit_->setAlignment(Qt::AlignCenter);
  digZeit_->setFrameStyle(QFrame::Box | QFrame::Plain);
  digZeit_->setStyleSheet(QStringLiteral("background: #FFFF80; font-weight: bold; font-size: 12pt"));
  digZeit_->installEventFilter(this);
  Hinweisfeld(digZeit_, Element::DigZeit);
  // The timer is a child of the time label, so it is destroyed with the label. It refreshes the
  // time every second.
  auto* digTakt = new QTimer(digZeit_);
  connect(digTakt, &QTimer::timeout, this, [this] {
    const DateTime t = uhr_.now();
    digZeit_->setText(qtext(Digitalzeit(t.hour, t.minute, t.second)));
  });
  digTakt->start(1000);
  eg->addWidget(uhrwerk_, r, 1);
  eg->addWidget(digZeit_, r++, 1);
  eg->setRowStretch(r, 1);

  stapel->addWidget(abdeckung_, 1);
  stapel->addWidget(erweitert_, 1);
  return w;
}

QWidget* RechnerAnsichtQt::ErgebnisseAufbauen() {
  auto* w = new QWidget(this);
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  g->setVerticalSpacing(2);
  // One result row: its caption, the caption's hint, its index in panels_, the panel kind for
  // mouse commands and the panel's hint.
  struct Zeile {
    const char* text;
    Element beschriftung;
    int index;
    Panel art;
    Element hinweis;
  };
  // Row indices 0 to 11 are positions in panels_. Index 12 is net pay, 13 is personnel cost, 14 to
  // 21 are the one-off column and 22 is the capital-forming panel.
  const Zeile zeilen[] = {
      {"Monatsbrutto:", Element::Bezeichnung4, 0, Panel::BruttoEinkommen, Element::BruttoEinkommen},
      {"zusätzl. Sachbezug:", Element::Bezeichnung36, 1, Panel::VorteilsGeld, Element::VorteilsGeld},
      {"Lohnsteuer:", Element::Bezeichnung2, 2, Panel::Steuern, Element::Steuern},
      {"Solidaritätszuschlag:", Element::Bezeichnung22, 3, Panel::SoliBei, Element::SoliBei},
      {"Kirchensteuer:", Element::Bezeichnung14, 4, Panel::SoliBei, Element::SoliBei},
      {"Pauschalierte Steuern:", Element::Bezeichnung38, 5, Panel::PauschAnz, Element::PauschAnz},
      {"Krankenv.:", Element::Bezeichnung7, 6, Panel::KrankBei, Element::Bezeichnung7},
      {"Rentenversicherung:", Element::Bezeichnung8, 7, Panel::RentBei, Element::RentBei},
      {"Arbeitslosenversicherung:", Element::Bezeichnung11, 8, Panel::ArbeitslosBei, Element::ArbeitslosBei},
      {"Pflegev.:", Element::Bezeichnung21, 9, Panel::PflegeBei, Element::PflegeBei},
      {"Vermögensbildung:", Element::Bezeichnung35, 10, Panel::VermLeistu, Element::Bezeichnung35},
      {"sonstige Be- und Abzüge:", Element::Bezeichnung37, 11, Panel::SonstigZuegli, Element::Bezeichnung37},
  };
  // The one-off payment and its seven deductions stand in a column of their
  // own beside the rows of the month that name them (gross, wage tax,
  // solidarity surcharge, church tax, the four insurances), under the
  // heading "Einmalzahlung", which shows with them.
  const std::pair<int, const char*> einmalZeilen[] = {
      {0, "Einmalzahlung"},
      {2, "Lohnsteuer auf die Einmalzahlung"},
      {3, "Solidaritätszuschlag auf die Einmalzahlung"},
      {4, "Kirchensteuer auf die Einmalzahlung"},
      {6, "Krankenversicherung auf die Einmalzahlung"},
      {7, "Rentenversicherung auf die Einmalzahlung"},
      {8, "Arbeitslosenversicherung auf die Einmalzahlung"},
      {9, "Pflegeversicherung auf die Einmalzahlung"},
  };
  // Placed in row 0 of column 2 above the one-off column. aktualisieren shows it together with the
  // first one-off panel.
  einmalKopf_ = Beschriftung("Einmalzahlung", w);
  einmalKopf_->setObjectName(QStringLiteral("EinmalKopf"));
  einmalKopf_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  g->addWidget(einmalKopf_, 0, 2);
  int r = 1;
  for (const Zeile& z : zeilen) {
    auto* t = Beschriftung(z.text, w);
    Hinweisfeld(t, z.beschriftung);
    auto* p = Feld(z.index, z.art, z.hinweis);
    p->setParent(w);
    p->setObjectName(QString::fromUtf8(z.text));
    g->addWidget(t, r, 0);
    g->addWidget(p, r, 1);
    // A row whose index appears in einmalZeilen gets a one-off panel at 14 plus its position
    // there. For example, wage tax (row 2) is entry 1 and becomes panel 15.
    for (std::size_t i = 0; i < std::size(einmalZeilen); ++i) {
      if (einmalZeilen[i].first != z.index) continue;
      auto* e = Feld(14 + static_cast<int>(i), Panel::Einmal, i == 0 ? Element::Einmal0 : Element::Einmal1);
      e->setParent(w);
      e->setObjectName(QStringLiteral("Einmal(%1)").arg(i));
      e->setAccessibleName(QString::fromUtf8(einmalZeilen[i].second));
      e->setMinimumWidth(60);
      g->addWidget(e, r, 2);
    }
    ++r;
    // The four insurance captions (rows 6 to 9) are kept at positions 0 to 3, so aktualisieren can
    // underline and colour them.
    if (z.index >= 6 && z.index <= 9) svBezeichnungen_[static_cast<std::size_t>(z.index - 6)] = t;
    if (z.index == 6) krankBei_ = p;
  }
  // The church-tax panel has no mouse command of its own.
  panelArten_.erase(panels_[4]);
  Hinweisfeld(panels_[4], Element::SoliBei);
  // The employer's capital-forming share beside the capital-forming payments.
  auto* vl = Feld(22, Panel::VL, Element::VL);
  vl->setParent(w);
  g->addWidget(vl, r++, 1);
  // Net or personnel cost with the view switch.
  bezeichnung16_ = new QLabel(w);
  Hinweisfeld(bezeichnung16_, Element::Bezeichnung16);
  auto* netto = Feld(12, Panel::NettoE, Element::NettoE);
  auto* personal = Feld(13, Panel::NettoP, Element::NettoP);
  netto->setParent(w);
  personal->setParent(w);
  QFont fett;
  fett.setBold(true);
  netto->setFont(fett);
  personal->setFont(fett);
  g->addWidget(bezeichnung16_, r, 0);
  g->addWidget(netto, r, 1);
  // Net pay and personnel cost share one cell. aktualisieren decides from the data's flags which
  // of them is visible.
  g->addWidget(personal, r++, 1);
  command1_ = new QToolButton(w);
  command1_->setObjectName(QStringLiteral("Command1"));
  Hinweisfeld(command1_, Element::Command1);
  connect(command1_, &QToolButton::clicked, this, [this] { modell_.Command1_Click(); });
  g->addWidget(command1_, r++, 1);
  // The program picture at the lower left of the results.
  auto* bild = new QLabel(w);
  bild->setPixmap(QApplication::windowIcon().pixmap(32, 32));
  bild->setObjectName(QStringLiteral("Anzeige1"));
  bild->setMouseTracking(true);
  bild->installEventFilter(this);
  panelArten_[bild] = {Panel::Anzeige1, Element::Anzeige1};
  // Takes the first five characters of kVersion, so it must hold at least five.
  auto* version = new QLabel(QStringLiteral("Version ") + QString::fromUtf8(kVersion.data(), 5), w);
  Hinweisfeld(version, Element::Bezeichnung26);
  g->addWidget(bild, r, 0, Qt::AlignLeft);
  g->addWidget(version, r++, 1, Qt::AlignRight);
  g->setRowStretch(r, 1);
  return w;
}

// Paints a euro sign on a green rounded square in a 64-pixel image and uses it as the window icon.
QIcon RechnerAnsichtQt::programmsymbol() {
  QPixmap bild(64, 64);
  bild.fill(Qt::transparent);
  QPainter maler(&bild);
  maler.setRenderHint(QPainter::Antialiasing);
  maler.setBrush(QColor(0x2E, 0x8B, 0x57));
  maler.setPen(Qt::NoPen);
  maler.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
  maler.setPen(Qt::white);
  QFont schrift(QStringLiteral("DejaVu Sans"));
  schrift.setBold(true);
  schrift.setPixelSize(36);
  maler.setFont(schrift);
  maler.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, QStringLiteral("€"));
  return QIcon(bild);
}

QWidget* RechnerAnsichtQt::euroKnopf() const { return euro_; }

// Returns null for a control no builder registered in widgets_.
QWidget* RechnerAnsichtQt::widget(const Control& control) const {
  const auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

// The first call queues one aktualisieren through a zero-delay timer, and later calls before it
// runs are dropped. aktualisieren clears the flag first, so changes made during a refresh queue
// another one.
void RechnerAnsichtQt::Planen() {
  if (geplant_) return;
  geplant_ = true;
  QTimer::singleShot(0, this, [this] { aktualisieren(); });
}

void RechnerAnsichtQt::aktualisieren() {
  geplant_ = false;
  const engine::LohnZustand& z = modell_.zustand();
  setWindowTitle(qtext(modell_.form().Fenstertitel.empty() ? std::string("Merovant-Rechner")
                                                           : modell_.form().Fenstertitel));
  // Panels 0 to kEuroTexte-1 take their text from the model. All of those indices must have been
  // filled by Feld.
  for (int i = 0; i < kEuroTexte; ++i) panels_[static_cast<std::size_t>(i)]->setText(qtext(modell_.PanelText(i)));
  // The eight one-off panels 14 to 21 follow the model's visibility flags one to one.
  for (int i = 0; i < 8; ++i)
    panels_[static_cast<std::size_t>(14 + i)]->setVisible(z.ansicht.EinmalSichtbar[static_cast<std::size_t>(i)]);
  einmalKopf_->setVisible(z.ansicht.EinmalSichtbar[0]);
  // The capital-forming panel also shows when its data flag is off, as long as the view has text
  // for it.
  panels_[22]->setVisible(daten_.VLSichtbar || !z.ansicht.VL.empty());
  panels_[12]->setVisible(daten_.NettoESichtbar);
  panels_[13]->setVisible(daten_.NettoPSichtbar);
  std::string knopf = daten_.Command1;
  // A leading '&' is removed, so "&Abc" shows as "Abc".
  if (!knopf.empty() && knopf.front() == '&') knopf.erase(0, 1);
  command1_->setText(qtext(knopf));
  bezeichnung16_->setText(qtext(daten_.Bezeichnung16));

  const engine::RechnerAnsicht& a = z.ansicht;
  const engine::LohnFormular& f = modell_.form();
  freibetraege_["Kinderfreibeträge"]->setText(qtext(a.Kinderfreibetraege));
  freibetraege_["Vorsorgepauschale"]->setText(qtext(a.Vorsorgepauschale));
  freibetraege_["Sonderausgaben"]->setText(qtext(f.Sonderausgaben.caption()));
  freibetraege_["Werbungskosten"]->setText(qtext(a.Werbungskosten));
  freibetraege_["Haushaltsfreibetrag"]->setText(qtext(a.Haushaltsfreibetrag));
  freibetraege_["AlterWert"]->setText(qtext(a.AlterWert));
  freibetraege_["Grundfreibetrag"]->setText(qtext(a.Grundfreibetrag));
  freibetraege_["SonstFreiBetrag"]->setText(qtext(f.SonstFreiBetrag.caption()));
  freibetraege_["SummeFreibetraege"]->setText(qtext(a.SummeFreibetraege));
  freibetraege_["Prozent"]->setText(qtext(z.ergebnis.ErgebnisSteuerquote.Text));
  nifto11_->setValue(std::clamp(a.niftometer11, 0, 100));
  // The net value is scaled to tenths and clamped to the gauge's range. With a value of 12.3, the
  // bar is set to 123 and reads "Netto 12,3 %", with the point replaced by a comma.
  nifto22_->setValue(std::clamp(static_cast<int>(a.niftometer22 * 10), 0, 1000));
  nifto22_->setFormat(QStringLiteral("Netto %1 %").arg(QString::number(a.niftometer22, 'f', 1).replace('.', ',')));

  // Views: chart or banknote, extended view.
  const engine::LohnStartwerte& w = modell_.werte();
  abdeckung_->setVisible(w.AbdeckungSichtbar);
  erweitert_->setVisible(!w.AbdeckungSichtbar);
  torte_->setVisible(z.grafik.RMChartX1Sichtbar);
  banknote_->setVisible(!z.grafik.RMChartX1Sichtbar);
  check1_->setVisible(w.Check1Sichtbar);
  {
    // check1_ holds the QCheckBox made in MitteAufbauen. Blocking its signals keeps setChecked
    // from running Check1_Click.
    auto* prozent = static_cast<QCheckBox*>(check1_);
    const QSignalBlocker sperre(prozent);
    prozent->setChecked(modell_.Check1);
  }
  torte_->update();
  const engine::LohnFensterzustand& fz = modell_.fenster();
  uhrwerk_->setVisible(fz.HGSichtbar);
  digZeit_->setVisible(fz.DigZeitSichtbar);
  const DateTime t = uhr_.now();
  digZeit_->setText(qtext(Digitalzeit(t.hour, t.minute, t.second)));
  euro_->setVisible(f.EURO_Knopf.visible());
  {
    // Blocking signals keeps setChecked from emitting a click, so only a user's click calls
    // EURO_Knopf_Click.
    const QSignalBlocker sperre(euro_);
    euro_->setChecked(modell_.euroAnsicht());
  }
  // While the euro view is on, Command1 is disabled.
  const bool frei = !modell_.euroAnsicht();
  command1_->setEnabled(frei);

  // Contribution labels above their ceilings in the warning colour.
  const std::array<const engine::BeitragsBezeichnung*, 4> sv = {&a.Bezeichnung7, &a.Bezeichnung8, &a.Bezeichnung11,
                                                                &a.Bezeichnung21};
  // A default font is used so the caption keeps the window's scaled font, which Layout sets, and
  // adds only the underline. A caption over its ceiling gets the model's warning colour; otherwise
  // it uses the window's text colour.
  for (std::size_t i = 0; i < sv.size(); ++i) {
    QLabel* l = svBezeichnungen_[i];
    // Only the underline is the label's own: size and face follow the window.
    QFont fo;
    fo.setUnderline(sv[i]->Unterstrichen);
    l->setFont(fo);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText,
               sv[i]->Warnfarbe ? Windowsfarbe(z.grafik.Grenzwarnfarbe) : palette().color(QPalette::WindowText));
    l->setPalette(p);
  }
  status_->setText(qtext(modell_.status()));
  if (daten_.Kommentartext != kommentarGezeigt_) {
    // A comment too long to lay out is shown shortened and only shown, so
    // that it goes back into the profile whole.
    const Kommentaranzeige anzeige = KommentarFuerDieAnzeige(daten_.Kommentartext);
    // The blocker keeps textChanged from writing the displayed, possibly shortened, text back into
    // the profile. The editor is read-only exactly when the text was shortened.
    const QSignalBlocker sperre(kommentar_);
    kommentar_->setPlainText(qtext(anzeige.text));
    kommentar_->setReadOnly(anzeige.gekuerzt);
    kommentarGezeigt_ = daten_.Kommentartext;
  }
  // Only a different ID is written. Typing updates daten_.ID through textEdited, so the user's
  // cursor is never reset while typing.
  if (id_->text() != qtext(daten_.ID)) id_->setText(qtext(daten_.ID));
  Farben();
  Layout();
  // The hook runs after all widgets, colours and sizes are up to date.
  if (nachAktualisieren) nachAktualisieren();
}

// Entry 0 of the colour table is the background of the result panels and the allowance values.
// Entries 1, 2, 3 and 8 are text colours for groups of panels, and entries 6 and 7 colour the
// personnel-cost panel. Entries 9 and 10 are used crosswise as trough and bar for the two gauges.
void RechnerAnsichtQt::Farben() {
  const auto& t = modell_.zustand().grafik.Panelfarben;
  for (int i = 0; i < kEuroTexte; ++i) Faerben(panels_[static_cast<std::size_t>(i)], t[0], std::nullopt);
  for (const auto& [name, l] : freibetraege_) Faerben(l, t[0], std::nullopt);
  for (int i : {2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 18, 19, 20, 21}) Faerben(panels_[static_cast<std::size_t>(i)], std::nullopt, t[1]);
  for (int i : {0, 1, 14, 22}) Faerben(panels_[static_cast<std::size_t>(i)], std::nullopt, t[2]);
  for (int i : {10, 11}) Faerben(panels_[static_cast<std::size_t>(i)], std::nullopt, t[3]);
  Faerben(panels_[13], t[6], t[7]);
  Faerben(panels_[12], std::nullopt, t[8]);
  QPalette p11 = nifto11_->palette();
  p11.setColor(QPalette::Base, Windowsfarbe(t[9]));
  p11.setColor(QPalette::Highlight, Windowsfarbe(t[10]));
  nifto11_->setPalette(p11);
  QPalette p22 = nifto22_->palette();
  p22.setColor(QPalette::Base, Windowsfarbe(t[10]));
  p22.setColor(QPalette::Highlight, Windowsfarbe(t[9]));
  nifto22_->setPalette(p22);
}

void RechnerAnsichtQt::Layout() {
  const engine::LohnFensterzustand& f = modell_.fenster();
  const double faktor = engine::Vergroesserungsfaktor(f);
  toolbar_->setVisible(f.picToolbarSichtbar);
  toolbar_->setFixedHeight(Px(kToolbarHoehe, faktor));
  toolbar_->setMinimumWidth(Px(9570, faktor));
  for (int i = 0; i < kKnoepfe; ++i) {
    QToolButton* k = knoepfe_[static_cast<std::size_t>(i)];
    // The left edge of each button comes from the model in twips. For example, 600 twips at factor
    // 1 places a button at 40 pixels. The icon is kept 4 pixels smaller than the button.
    k->setGeometry(Px(modell_.ButtonLinks[static_cast<std::size_t>(i)], faktor), Px(kKnopfOben, faktor),
                   Px(kKnopfBreite, faktor), Px(kKnopfHoehe, faktor));
    k->setIconSize(QSize(Px(kKnopfBreite, faktor) - 4, Px(kKnopfHoehe, faktor) - 4));
    // The blocker keeps setChecked from emitting the button's signals, so restoring the pressed
    // state does not trigger a command.
    const QSignalBlocker sperre(k);
    k->setChecked(modell_.gedrueckt[static_cast<std::size_t>(i)]);
  }
  status_->setVisible(f.lblStatusSichtbar);
  status_->setFixedHeight(Px(kStatusHoehe, faktor));
  bild1_->setMinimumHeight(std::max(0, Px(f.Bild1Hoehe, faktor)));
  kommentar_->setFixedHeight(std::max(20, Px(f.KommentarHoehe, faktor)));
  QFont schrift = QApplication::font();
  // The window font grows with the factor. The font is set only when it changes, which avoids a
  // relayout on every refresh.
  if (faktor != 1.0) schrift.setPointSizeF(schrift.pointSizeF() * faktor);
  if (font() != schrift) setFont(schrift);
  // Nothing else changes while the factor stays the same, so the window size is left alone.
  if (faktor == faktor_) return;
  // The enlargement grows the window from its size of before, and switching
  // it off gives that size back.
  if (faktor_ == 1.0) normalGroesse_ = size();
  // The normal size is recorded only when leaving factor 1, so it is never taken from an enlarged
  // window.
  faktor_ = faktor;
  // Until a normal size has been recorded, there is nothing to resize from.
  if (!normalGroesse_.isValid()) return;
  // After the layouts have taken the new fonts and heights (their requests are queued).
  QTimer::singleShot(0, this, [this] {
    if (QLayout* l = layout()) l->activate();
    // An 800 by 600 window at factor 1.5 becomes 1200 by 900. Returning to factor 1 restores the
    // recorded size exactly.
    resize(faktor_ == 1.0 ? normalGroesse_ : (QSizeF(normalGroesse_) * faktor_).toSize());
  });
}

// interpretText commits text typed but not yet confirmed. With keyboard tracking off, this emits
// valueChanged, and the Drehfeld handler then scrolls the engine control.
void RechnerAnsichtQt::EingabenUebernehmen() {
  for (QSpinBox* feld : drehfelder_) feld->interpretText();
}

// The toolbar's own hint stands only between its buttons: a button passes the
// mouse moves it does not use on to the toolbar, and its own hint must stay.
bool RechnerAnsichtQt::ToolbarZwischenraum(QEvent* e) const {
  // Any event other than a mouse move, such as Enter, counts as being in the gap.
  if (e->type() != QEvent::MouseMove) return true;
  const QPoint stelle = static_cast<QMouseEvent*>(e)->position().toPoint();
  return toolbar_->childAt(stelle) == nullptr;
}

// Maps the mouse button to the model's three button kinds, with any other button counted as left.
// Every branch sits inside the try, so an exception from a model command is logged rather than
// thrown through Qt's event dispatch.
bool RechnerAnsichtQt::eventFilter(QObject* objekt, QEvent* e) {
  const auto taste = [](QMouseEvent* m) {
    if (m->button() == Qt::RightButton) return Maus::Rechts;
    if (m->button() == Qt::MiddleButton) return Maus::Mitte;
    return Maus::Links;
  };
  try {
    // Returning false lets the shortcut go on to run its command after the spin boxes have
    // committed.
    if (e->type() == QEvent::ShortcutOverride && qobject_cast<QSpinBox*>(objekt) != nullptr) {
      // A key that may start a command: the box's typed value first.
      if (static_cast<QKeyEvent*>(e)->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) EingabenUebernehmen();
      return false;
    }
    if (e->type() == QEvent::FocusIn && objekt == widget(modell_.form().Faktorverf)) {
      // Entering the box selects its text, so that a new factor replaces it.
      modell_.form().Faktorverf_GotFocus();
      // Selecting is queued, because the mouse press that gave the focus would otherwise clear the
      // selection right away.
      if (auto* feld = qobject_cast<QLineEdit*>(objekt)) QTimer::singleShot(0, feld, &QLineEdit::selectAll);
      return false;
    }
    // Typing a class's number 1 to 6 on a tax-class option chooses that class,
    // as clicking it does (and so the factor box follows the class); the
    // options alone would only move the focus.
    if (e->type() == QEvent::KeyPress && objekt->objectName().startsWith(QLatin1String("Steuerklasse"))) {
      const auto* k = static_cast<QKeyEvent*>(e);
      const bool ohneUmschalter = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
      // For example, the 3 key finds the option named "Steuerklasse3". The key is consumed even
      // when that option is disabled or hidden.
      if (ohneUmschalter && k->key() >= Qt::Key_1 && k->key() <= Qt::Key_6) {
        auto* klasse = findChild<QRadioButton*>(QStringLiteral("Steuerklasse%1").arg(k->key() - Qt::Key_0));
        if (klasse != nullptr && klasse->isEnabled() && klasse->isVisible()) {
          klasse->setFocus(Qt::OtherFocusReason);
          klasse->click();
        }
        return true;
      }
    }
    if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) {
      bool eigenerHinweis = true;
      // A panel's hint is checked first, then a plain hint widget, then the toolbar's gaps.
      // eigenerHinweis is false for any other widget.
      if (auto it = panelArten_.find(objekt); it != panelArten_.end()) modell_.Hinweis(it->second.second);
      else if (auto h = hinweise_.find(objekt); h != hinweise_.end()) modell_.Hinweis(h->second);
      else if (objekt == toolbar_ && ToolbarZwischenraum(e)) modell_.Hinweis(Element::picToolbar);
      else eigenerHinweis = false;
      // The health panel can replace its hint with a text that depends on the year.
      if (objekt == krankBei_) {
        if (auto t = engine::KrankBei_Hinweis(modell_.zustand().fall.Jahrescode, true)) modell_.Status(*t);
      }
      status_->setText(qtext(modell_.status()));
      // A label passes the mouse moves it does not use on to the widget
      // around it, whose hint would replace the label's own.
      if (eigenerHinweis && e->type() == QEvent::MouseMove && qobject_cast<QLabel*>(objekt) != nullptr &&
          static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton)
        return true;
      return false;
    }
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
      auto* m = static_cast<QMouseEvent*>(e);
      // A press on the work area background is passed to the model with the button and modifier
      // keys, then consumed.
      if (objekt == bild1_ && e->type() == QEvent::MouseButtonPress) {
        const auto mod = m->modifiers();
        modell_.Bild1Maus(taste(m), mod & Qt::ShiftModifier, mod & Qt::ControlModifier, mod & Qt::AltModifier);
        aktualisieren();
        return true;
      }
      // The constant-rate label reacts only to a left-button release.
      if (objekt == widget(modell_.form().Anfangsfeld) && e->type() == QEvent::MouseButtonRelease &&
          m->button() == Qt::LeftButton) {
        modell_.form().Anfangsfeld_Click();
        aktualisieren();
        return true;
      }
      // A press on the digital time calls the same command as a click on the analogue clock.
      if (objekt == digZeit_ && e->type() == QEvent::MouseButtonPress) {
        modell_.HG_Click();
        aktualisieren();
        return true;
      }
      if (auto it = panelArten_.find(objekt); it != panelArten_.end()) {
        const Mausereignis art = e->type() == QEvent::MouseButtonPress ? Mausereignis::Druck : Mausereignis::Klick;
        // A press reaches the model with any button, but a release counts as a click only for the
        // left button. Other releases are consumed without a command.
        if (art == Mausereignis::Klick && m->button() != Qt::LeftButton) return true;
        // Typed spin-box values go to the model before the panel command runs.
        EingabenUebernehmen();
        modell_.PanelMaus(it->second.first, art, taste(m));
        aktualisieren();
        return true;
      }
    }
    if (e->type() == QEvent::MouseButtonDblClick) {
      // A double click on the toolbar toggles it through the model and clears the status text.
      if (objekt == toolbar_) {
        modell_.SymbolleisteUmschalten();
        modell_.Status({});
        aktualisieren();
        return true;
      }
      // A double click on the status line toggles it through the model.
      if (objekt == status_) {
        modell_.StatuszeileUmschalten();
        aktualisieren();
        return true;
      }
    }
  } catch (const std::exception& fehler) {
    qWarning("Befehl nicht ausgeführt: %s", fehler.what());
  }
  // Events not consumed above, and events whose command threw, go on to the widget as usual.
  return QMainWindow::eventFilter(objekt, e);
}

void RechnerAnsichtQt::keyPressEvent(QKeyEvent* e) {
  Taste t = Taste::Andere;
  // Keys without their own entry are still offered to the model as Taste::Andere, together with
  // the modifiers.
  switch (e->key()) {
    case Qt::Key_F2: t = Taste::F2; break;
    case Qt::Key_Q: t = Taste::Q; break;
    case Qt::Key_H: t = Taste::H; break;
    case Qt::Key_3: t = Taste::Ziffer3; break;
    case Qt::Key_U: t = Taste::U; break;
    case Qt::Key_K: t = Taste::K; break;
    case Qt::Key_F: t = Taste::F; break;
    case Qt::Key_D: t = Taste::D; break;
    default: break;
  }
  const auto mod = e->modifiers();
  // When the model handles the key, the view refreshes and the key stops here. Otherwise the base
  // class gets it.
  if (modell_.TasteGedrueckt(t, mod & Qt::ControlModifier, mod & Qt::ShiftModifier, mod & Qt::AltModifier)) {
    aktualisieren();
    return;
  }
  QMainWindow::keyPressEvent(e);
}

void RechnerAnsichtQt::closeEvent(QCloseEvent* e) {
  // Closed by the user: a changed profile is offered for saving first.
  if (e->spontaneous() && !modell_.SchliessenFragen()) {
    // spontaneous() is true for closes from the window system. Calling close() from code skips the
    // question. Ignoring the event keeps the window open.
    e->ignore();
    return;
  }
  e->accept();
}

void RechnerAnsichtQt::dragEnterEvent(QDragEnterEvent* e) {
  // Only drags that carry URLs are accepted, so only file drops can reach dropEvent.
  if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void RechnerAnsichtQt::dropEvent(QDropEvent* e) {
  const QList<QUrl> adressen = e->mimeData()->urls();
  e->acceptProposedAction();
  // Each local file is handed to the model in the dropped order, with its path converted to a
  // UTF-8 std::string. Non-local URLs are skipped.
  for (const QUrl& adresse : adressen)
    if (adresse.isLocalFile()) modell_.DateiAblegen(adresse.toLocalFile().toStdString());
}

}  // namespace mv::rechnerfenster
