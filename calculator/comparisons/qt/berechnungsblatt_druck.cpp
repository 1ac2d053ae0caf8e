/*
 * Builds the print-options dialog, prints the calculator's page on a printer or into a PDF file,
 * and shows the page in a zoomable preview. Printing sets up one QPrinter, either a named A4
 * portrait printer or a PDF file from PdfWaehlen, and hands it to BlattDruckenAuf. That function
 * lays the page out with the printer's own metrics and starts a job only for a complete layout.
 * The preview lays the page out against a blank 96-dpi picture, and its dialog repaints that page
 * at every zoom. The zoom box, the "−"/"+" buttons and the shortcuts all end in ZoomWaehlen and
 * Zeigen.
 */
#include "calculator/comparisons/qt/berechnungsblatt_druck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QShortcut>
#include <algorithm>
#include <array>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/qt/fensterhilfen.h"
#include "printouts/qt/nachweis_drucker.h"
#include "printouts/qt/qt_schriftmesser.h"
#include "printouts/qt/seite_malen.h"

namespace mv::rechner {

namespace {

QString q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }


// 1440 twips per inch at 96 pixels per inch gives 15, so the twips sizes below become pixels: 1725
// twips is a 115-pixel button.
constexpr double kTwipsJePixel = 15;
// The page picture of the preview, 13000 x 18000 twips, at the screen's 96 dpi.
constexpr int kBildBreite = 867;
constexpr int kBildHoehe = 1200;
constexpr double kBildDpi = 96;
constexpr double kMillimeterJeZoll = 25.4;

QImage LeeresBild() {
  QImage bild(kBildBreite, kBildHoehe, QImage::Format_RGB32);
  // Qt keeps a picture's resolution in dots per metre: 96 / 25.4 × 1000 = 3779.5, rounded to 3780.
  // The font measurer built on this picture therefore measures at 96 dpi.
  const int punkteJeMeter = static_cast<int>(kBildDpi / kMillimeterJeZoll * 1000 + 0.5);
  bild.setDotsPerMeterX(punkteJeMeter);
  bild.setDotsPerMeterY(punkteJeMeter);
  bild.fill(Qt::white);
  return bild;
}

}  // namespace

DruckoptionenDialog::DruckoptionenDialog(const Druckwahl& bisher, QWidget* eltern) : QDialog(eltern) {
  setWindowTitle(QStringLiteral("Druckoptionen"));
  auto* spalte = new QVBoxLayout(this);
  auto* umfang = new QGroupBox(QStringLiteral("Umfang"), this);
  auto* umfangSpalte = new QVBoxLayout(umfang);
  const char* texte[3] = {"Berechnung mit Angaben zur Person", "Berechnung mit dem Kommentar oben",
                          "Kommentar oben, Personalkosten statt Abzügen"};
  for (int i = 0; i < 3; ++i) {
    umfang_[i] = new QRadioButton(QString::fromUtf8(texte[i]), umfang);
    umfang_[i]->setObjectName(QStringLiteral("Umfang%1").arg(i + 1));
    umfangSpalte->addWidget(umfang_[i]);
  }
  // The clamp still checks one button for an out-of-range earlier extent: 0 checks the first, 5
  // the third. The buttons share a parent, so they are exclusive and exactly one stays checked.
  umfang_[std::clamp(bisher.umfang, 1, 3) - 1]->setChecked(true);
  spalte->addWidget(umfang);
  stil_ = new QCheckBox(QStringLiteral("Fett drucken"), this);
  stil_->setObjectName(QStringLiteral("Stil"));
  stil_->setChecked(bisher.stil);
  spalte->addWidget(stil_);
  auto* knoepfe = new QHBoxLayout;
  vorschau_ = new QPushButton(QStringLiteral("&Vorschau"), this);
  drucken_ = new QPushButton(QStringLiteral("&Drucken"), this);
  auto* abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
  // Enter presses "&Drucken". Cancel leaves `gewaehlt_` at 0, which `wahl()` reports as "nothing".
  drucken_->setDefault(true);
  knoepfe->addWidget(vorschau_);
  knoepfe->addWidget(drucken_);
  knoepfe->addWidget(abbrechen);
  spalte->addLayout(knoepfe);
  connect(vorschau_, &QPushButton::clicked, this, [this] {
    gewaehlt_ = 9;
    accept();
  });
  connect(drucken_, &QPushButton::clicked, this, [this] {
    gewaehlt_ = 1;
    accept();
  });
  connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

// The extent is the number 1..3 of the checked button, which the constructor always sets.
Druckwahl DruckoptionenDialog::wahl() const {
  Druckwahl w;
  w.wahl = gewaehlt_;
  w.stil = stil_->isChecked();
  for (int i = 0; i < 3; ++i)
    if (umfang_[i]->isChecked()) w.umfang = i + 1;
  return w;
}

std::optional<MessageRequest> BlattDruckenAuf(BlattRahmen& rahmen, QPrinter& drucker) {
  Sanduhr sanduhr;
  // The layout gets the printable area of the printer that will actually be used, so what is
  // measured matches what is painted.
  const QRectF bereich = printouts::Druckbereich(drucker, "Berechnungsblatt");
  printouts::QtSchriftmesser messer(drucker);
  const Blattsatz satz = BerechnungsblattSetzen(rahmen, Blattausgabe::Druck, messer, bereich.width(), bereich.height());
  // Only the first layout error is reported, with its number, and the job is never started.
  if (!satz.vollstaendig()) return BlattDruckProblem(satz.fehler.front().nummer, satz.fehler.front().what());
  const Auftragsergebnis job = printouts::SeiteDrucken(drucker, satz.seite);
  // A file error (PDF target) is shown with its own text as a warning, while a refused job becomes
  // problem 482.
  if (!job.dateifehler.empty())
    return MessageRequest{job.dateifehler, "Berechnungsblatt", MessageIcon::Warning, MessageButtons::Ok,
                          MessageAnswer::Ok};
  if (!job.grund.empty()) return BlattDruckProblem(482, job.grund);
  return std::nullopt;
}

namespace {

// Into a PDF file the user names; false when cancelled.
bool PdfWaehlen(QPrinter& drucker, FileDialogs& dateien, const std::string& titel,
                const printouts::Druckziel& ziel) {
  // An empty name from the save dialog means cancelled. The PDF setup happens only for a chosen
  // file.
  FileDialogRequest frage;
  frage.title = titel;
  printouts::PdfOrdnerVorschlagen(frage, ziel);
  frage.fileName = "Berechnungsblatt.pdf";
  frage.filter = "PDF-Dateien (*.pdf)|*.pdf|";
  frage.defaultExtension = "pdf";
  const std::string datei = dateien.save(frage);
  if (datei.empty()) return false;
  printouts::PdfEinrichten(drucker, datei);
  return true;
}

}  // namespace

void BlattDrucken(BlattRahmen& rahmen, const printouts::Druckziel& ziel, const PrinterList& druckerliste,
                  FileDialogs& dateien, UserDialogs& dialoge) {
  QPrinter drucker(QPrinter::HighResolution);
  const std::string name = printouts::AktuellerDrucker(ziel, druckerliste);
  // No current printer, neither chosen nor a default, sends the page into a PDF file instead.
  if (name.empty()) {
    if (!PdfWaehlen(drucker, dateien, "Berechnungsblatt als PDF-Datei speichern", ziel)) return;
  } else {
    // A printer chosen earlier may have gone since.
    if (QPrinterInfo::printerInfo(q(name)).isNull()) {
      dialoge.message(BlattDruckProblem(482, "Der Drucker \"" + name + "\" ist nicht verfügbar"));
      return;
    }
    drucker.setPrinterName(q(name));
    // The page size and orientation are set only for a real printer. The PDF path leaves them to
    // `PdfEinrichten`.
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Portrait);
  }
  if (auto problem = BlattDruckenAuf(rahmen, drucker)) dialoge.message(*problem);
}

void BlattExportieren(BlattRahmen& rahmen, const printouts::Druckziel& ziel, FileDialogs& dateien,
                      UserDialogs& dialoge) {
  QPrinter drucker(QPrinter::HighResolution);
  if (!PdfWaehlen(drucker, dateien, "Berechnungsblatt exportieren", ziel)) return;
  if (auto problem = BlattDruckenAuf(rahmen, drucker)) dialoge.message(*problem);
}

namespace {

// The zoom steps of the preview, in per cent; the list's first two entries fit the page.
constexpr std::array<int, 9> kZoomstufen = {25, 50, 75, 100, 125, 150, 200, 300, 400};
// The combo's entry indices: 0 fits the width, 1 the whole page, and entry 2 + k shows
// `kZoomstufen[k]`, so 100 % is entry 5.
constexpr int kSeitenbreite = 0;
constexpr int kGanzeSeite = 1;
constexpr int kErsteStufe = 2;

}  // namespace

BlattVorschauDialog::BlattVorschauDialog(const printouts::Seite& seite, bool vergroessert, QWidget* eltern)
    : QDialog(eltern), seite_(seite) {
  setWindowTitle(QStringLiteral("Druckvorschau"));
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  auto* zeile = new QHBoxLayout;
  kleiner_ = new QPushButton(QStringLiteral("−"), this);
  groesser_ = new QPushButton(QStringLiteral("+"), this);
  kleiner_->setObjectName(QStringLiteral("Kleiner"));
  groesser_->setObjectName(QStringLiteral("Groesser"));
  kleiner_->setToolTip(QStringLiteral("Verkleinern (Strg+-)"));
  groesser_->setToolTip(QStringLiteral("Vergrößern (Strg++)"));
  for (QPushButton* k : {kleiner_, groesser_}) {
    k->setFixedWidth(32);
    k->setAutoDefault(false);
  }
  zoomwahl_ = new QComboBox(this);
  zoomwahl_->setObjectName(QStringLiteral("Zoom"));
  zoomwahl_->addItem(QStringLiteral("Seitenbreite"));
  zoomwahl_->addItem(QStringLiteral("Ganze Seite"));
  for (int stufe : kZoomstufen) zoomwahl_->addItem(QStringLiteral("%1 %").arg(stufe));
  zeile->addWidget(kleiner_);
  zeile->addWidget(zoomwahl_);
  zeile->addWidget(groesser_);
  zeile->addStretch(1);
  knopfDrucken_ = new QPushButton(QStringLiteral("&Drucken"), this);
  knopfSchliessen_ = new QPushButton(QStringLiteral("&Schließen"), this);
  knopfDrucken_->setObjectName(QStringLiteral("Command2"));
  knopfSchliessen_->setObjectName(QStringLiteral("Command1"));
  // 1725 / 15 = 115 pixels per button.
  knopfDrucken_->setFixedWidth(static_cast<int>(1725 / kTwipsJePixel));
  knopfSchliessen_->setFixedWidth(static_cast<int>(1725 / kTwipsJePixel));
  zeile->addWidget(knopfDrucken_);
  zeile->addWidget(knopfSchliessen_);
  spalte->addLayout(zeile);

  bild_ = new QLabel;
  bild_->setObjectName(QStringLiteral("printervor"));
  flaeche_ = new QScrollArea(this);
  flaeche_->setWidget(bild_);
  flaeche_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  flaeche_->setBackgroundRole(QPalette::Dark);
  spalte->addWidget(flaeche_, 1);
  {
    const QSignalBlocker sperre(zoomwahl_);
    // The blocker keeps this initial selection from emitting signals. Zeigen(1.0) below draws the
    // matching 100 % picture directly.
    zoomwahl_->setCurrentIndex(kErsteStufe + 3);  // 100 %
  }
  Zeigen(1.0);

  // The inner area 9675 x 7800 twips; 1.5-fold with the enlarged window when the screen is high enough.
  QSize groesse(static_cast<int>(9675 / kTwipsJePixel), static_cast<int>(7800 / kTwipsJePixel));
  const QScreen* schirm = QGuiApplication::primaryScreen();
  if (vergroessert && schirm != nullptr && groesse.height() * 3 / 2 < schirm->availableGeometry().height())
    groesse = groesse * 3 / 2;
  resize(groesse);

  // `activated` fires only on a user's choice, not on setCurrentIndex, which is why Stufe calls
  // ZoomWaehlen itself.
  connect(zoomwahl_, qOverload<int>(&QComboBox::activated), this, [this](int eintrag) { ZoomWaehlen(eintrag); });
  connect(kleiner_, &QPushButton::clicked, this, [this] { Stufe(-1); });
  connect(groesser_, &QPushButton::clicked, this, [this] { Stufe(+1); });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), this), &QShortcut::activated, this,
          [this] { Stufe(-1); });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), this), &QShortcut::activated, this,
          [this] { Stufe(+1); });
  connect(knopfDrucken_, &QPushButton::clicked, this, [this] {
    drucken_ = true;
    accept();
  });
  connect(knopfSchliessen_, &QPushButton::clicked, this, &QDialog::reject);
}

void BlattVorschauDialog::Zeigen(double zoom) {
  // The clamp keeps a fit computed in a tiny window from going below 10 %, and a step from
  // exceeding 400 %.
  zoom_ = std::clamp(zoom, 0.1, 4.0);
  // The page painted afresh at the zoomed resolution, so that text stays sharp.
  const int breite = std::max(1, static_cast<int>(kBildBreite * zoom_ + 0.5));
  const int hoehe = std::max(1, static_cast<int>(kBildHoehe * zoom_ + 0.5));
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  // The resolution grows with the zoom, so the painter's page units fill the larger picture: at
  // 2.0 this is 7559 dots per metre.
  const int punkteJeMeter = static_cast<int>(kBildDpi * zoom_ / kMillimeterJeZoll * 1000 + 0.5);
  bild.setDotsPerMeterX(punkteJeMeter);
  bild.setDotsPerMeterY(punkteJeMeter);
  bild.fill(Qt::white);
  {
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::TextAntialiasing);
    printouts::SeiteMalen(maler, seite_, {});
  }
  bild_->setPixmap(QPixmap::fromImage(bild));
  // A fixed label size lets the scroll area scroll a large page instead of shrinking it.
  bild_->setFixedSize(bild.size());
}

void BlattVorschauDialog::ZoomWaehlen(int eintrag) {
  if (eintrag >= kErsteStufe) {
    Zeigen(kZoomstufen[static_cast<std::size_t>(eintrag - kErsteStufe)] / 100.0);
    return;
  }
  // The page's width, or the whole page, in the visible area (without scroll bars).
  const QSize platz = flaeche_->maximumViewportSize() - QSize(4, 4);
  const double breite = static_cast<double>(platz.width()) / kBildBreite;
  const double hoehe = static_cast<double>(platz.height()) / kBildHoehe;
  Zeigen(eintrag == kSeitenbreite ? breite - 20.0 / kBildBreite : std::min(breite, hoehe));
}

// The ±0.5 per cent tolerance keeps the current step from choosing itself. At 100 %, up gives 125
// and down gives 75. From a fitted 72.1 %, up gives 75 and down gives 50. Beyond 400 or below 25
// the end step stays.
void BlattVorschauDialog::Stufe(int richtung) {
  // The next step above or below the zoom shown, whatever chose it.
  int wahl = -1;
  if (richtung > 0) {
    for (std::size_t i = 0; i < kZoomstufen.size() && wahl < 0; ++i)
      if (kZoomstufen[i] > zoom_ * 100 + 0.5) wahl = static_cast<int>(i);
    if (wahl < 0) wahl = static_cast<int>(kZoomstufen.size()) - 1;
  } else {
    for (std::size_t i = kZoomstufen.size(); i-- > 0 && wahl < 0;)
      if (kZoomstufen[i] < zoom_ * 100 - 0.5) wahl = static_cast<int>(i);
    if (wahl < 0) wahl = 0;
  }
  // The combo shows the chosen step, and the direct call applies it, since setting the index emits
  // no `activated`.
  zoomwahl_->setCurrentIndex(kErsteStufe + wahl);
  ZoomWaehlen(kErsteStufe + wahl);
}

void BlattVorschauDialog::resizeEvent(QResizeEvent* ereignis) {
  QDialog::resizeEvent(ereignis);
  // Only the two fit entries depend on the window's size, so fixed steps keep their picture on a
  // resize.
  if (zoomwahl_->currentIndex() < kErsteStufe) ZoomWaehlen(zoomwahl_->currentIndex());
}

bool BlattVorschau(BlattRahmen& rahmen, UserDialogs& dialoge, bool vergroessert, QWidget* eltern,
                   const std::function<void(QDialog&)>& zeigen) {
  Blattsatz satz;
  {
    Sanduhr sanduhr;
    QImage bild = LeeresBild();
    printouts::QtSchriftmesser messer(bild);
    // The layout size in millimetres: 867 / 96 × 25.4 ≈ 229.4 wide and 1200 / 96 × 25.4 = 317.5
    // high.
    const double breite = kBildBreite / kBildDpi * kMillimeterJeZoll;
    const double hoehe = kBildHoehe / kBildDpi * kMillimeterJeZoll;
    satz = BerechnungsblattSetzen(rahmen, Blattausgabe::Vorschau, messer, breite, hoehe);
  }
  // One message for the run, however many steps failed.
  if (!satz.vollstaendig()) dialoge.message(VorschauProblem());
  // The dialog keeps its own copy of the page in `seite_`, which it repaints at each zoom.
  BlattVorschauDialog fenster(satz.seite, vergroessert, eltern);
  // A given `zeigen` runs the window in place of exec. The result is true only after "&Drucken",
  // and "&Schließen" or closing gives false.
  if (zeigen)
    zeigen(fenster);
  else
    fenster.exec();
  return fenster.druckenGewaehlt();
}

}  // namespace mv::rechner
