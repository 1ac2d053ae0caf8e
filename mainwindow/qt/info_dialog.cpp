/*
 * Qt view of the about box model. The constructor places labels and the close button at the
 * model's twip positions converted to pixels, binds Label1, Label3 and Command1 to them, and
 * subscribes to the model's notifier. spiegeln copies title and position and closes the dialog
 * once the model has unloaded. InfoZeigen creates model and dialog for a single modal opening.
 */
#include "mainwindow/qt/info_dialog.h"

#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <cmath>

#include "platform/qt/steuerelement_bindung.h"

namespace mv::qtview {

namespace {

// Fixed conversion: the form's 5235 × 4980 twips become 349 × 332 pixels.
constexpr double kTwipsJePixel = 15.0;

// Rounded to the nearest pixel, e.g. 4485 twips gives 299 and 1485 gives 99.
int px(int twips) { return static_cast<int>(std::lround(twips / kTwipsJePixel)); }

QRect platz(int x, int y, int breite, int hoehe) { return {px(x), px(y), px(breite), px(hoehe)}; }

// The product picture: the program's colours with a wage curve over a grid.
QPixmap produktbild(const QSize& groesse) {
  QPixmap bild(groesse);
  QPainter maler(&bild);
  maler.setRenderHint(QPainter::Antialiasing);
  QLinearGradient verlauf(0, 0, groesse.width(), groesse.height());
  verlauf.setColorAt(0, QColor(25, 113, 163));
  verlauf.setColorAt(1, QColor(12, 52, 86));
  maler.fillRect(bild.rect(), verlauf);
  maler.setPen(QPen(QColor(255, 255, 255, 40), 1));
  // A faint grid line every 16 pixels in both directions.
  for (int x = 0; x < groesse.width(); x += 16) maler.drawLine(x, 0, x, groesse.height());
  for (int y = 0; y < groesse.height(); y += 16) maler.drawLine(0, y, groesse.width(), y);
  QPainterPath kurve;
  const double b = groesse.width();
  const double h = groesse.height();
  kurve.moveTo(0, h * 0.8);
  // The curve rises from 80 % of the height at the left edge to 20 % at the right.
  kurve.cubicTo(b * 0.3, h * 0.78, b * 0.55, h * 0.45, b, h * 0.2);
  maler.setPen(QPen(QColor(255, 214, 102), 3));
  maler.drawPath(kurve);
  QFont schrift(QStringLiteral("DejaVu Sans"));
  schrift.setBold(true);
  // The text is 32 % of the height, truncated: a 99-pixel picture gives 31 pixels.
  schrift.setPixelSize(static_cast<int>(h * 0.32));
  maler.setFont(schrift);
  maler.setPen(Qt::white);
  maler.drawText(bild.rect().adjusted(12, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZQ"));
  return bild;
}

}  // namespace

InfoDialog::InfoDialog(mainwindow::InfoFenster& modell, QIcon symbol, QWidget* parent) : QDialog(parent), m_(modell) {
  // Owned raw; the destructor deletes it after unsubscribing.
  bindungen_ = new Bindungen(this);
  Bindungen& b = *bindungen_;
  setWindowIcon(symbol);
  setFixedSize(px(mainwindow::InfoFenster::Width), px(mainwindow::InfoFenster::Height));

  auto* bild = new QLabel(this);
  bild->setFrameStyle(QFrame::Box | QFrame::Plain);
  bild->setGeometry(platz(270, 30, 4485, 1485));
  bild->setPixmap(produktbild(bild->size()));
  // widgets_ maps each model control to its widget for widgetFuer.
  widgets_[&m_.Image2] = bild;

  auto* name = new QLabel(this);
  name->setAlignment(Qt::AlignCenter);
  QFont gross = font();
  gross.setPointSizeF(13.5);
  name->setFont(gross);
  name->setGeometry(platz(60, 1560, 4965, 375));
  b.beschriftung(m_.Label1, name);
  widgets_[&m_.Label1] = name;

  auto* icon = new QLabel(this);
  icon->setGeometry(platz(990, 2100, 480, 480));
  icon->setPixmap(symbol.pixmap(icon->size()));
  icon->setScaledContents(true);
  widgets_[&m_.Image1] = icon;

  auto* version = new QLabel(this);
  version->setAlignment(Qt::AlignCenter);
  version->setGeometry(platz(180, 4320, 4695, 255));
  b.beschriftung(m_.Label3, version);
  widgets_[&m_.Label3] = version;

  auto* schliessen = new QPushButton(this);
  schliessen->setGeometry(platz(2880, 2160, 1455, 375));
  schliessen->setDefault(true);
  b.knopf(m_.Command1, schliessen);
  widgets_[&m_.Command1] = schliessen;

  // Every model notification mirrors title and position; the call right after it mirrors the
  // current state once.
  token_ = m_.Fensternachricht.subscribe([this] { spiegeln(); });
  spiegeln();
}

InfoDialog::~InfoDialog() {
  m_.Fensternachricht.unsubscribe(token_);
  delete bindungen_;
  bindungen_ = nullptr;
}

QWidget* InfoDialog::widgetFuer(const Control& control) const {
  const auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

// Escape and the close box go to the model instead of closing the dialog directly.
void InfoDialog::reject() { m_.Form_QueryUnload(); }

void InfoDialog::spiegeln() {
  setWindowTitle(qtext(m_.Form.caption()));
  move(px(m_.Left), px(m_.Top));
  // The dialog ends only when the model reports it has unloaded.
  if (m_.entladen()) done(QDialog::Accepted);
}

void InfoZeigen(fall::ProgrammZustand& programm, Ports ports, mainwindow::RueckkehrZeigen rueckkehr,
                QWidget* eltern, QIcon symbol) {
  mainwindow::InfoFenster modell(programm, ports, std::move(rueckkehr));
  InfoDialog dialog(modell, std::move(symbol), eltern);
  modell.Form_Load();
  // A model already unloaded during load skips the modal loop; model and dialog live for this one
  // call only.
  if (!modell.entladen()) dialog.exec();
}

}  // namespace mv::qtview
