/*
 * Qt main window over an Ausgleich model. The constructor lays out the header, the BAV block, the
 * unemployment and sick-pay blocks, the buttons and a message box, and for each displayed value it
 * pushes a refresh closure into aktualisieren_. Aktualisieren runs every closure, recolours each
 * registered box from the model's colour table and refills the two rate edits unless they are
 * being typed in. The model triggers this through its geaendert hook, which is set at the end of
 * the constructor and cleared in the destructor. User input goes back through the model's setters,
 * and the close box is redirected to the model.
 */
#include "effects/qt/ausgleich_fenster.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

#include "effects/qt/detail_dialog.h"

namespace mv::effects {

namespace {

// QString::fromStdString reads the bytes as UTF-8, so umlauts in the model's texts display
// correctly.
QString Q(const std::string& s) { return QString::fromStdString(s); }

QColor Farbe(Colour c) {
  const Rgb rgb = c.toRgb();
  return QColor(rgb.red, rgb.green, rgb.blue);
}

// Sets both the window roles used by labels and the base and text roles used by edits and text
// views, so one call colours either kind. Auto-fill is needed for labels to paint a background at
// all.
void Faerben(QWidget* w, Colour hinten, Colour vorn) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, Farbe(hinten));
  pal.setColor(QPalette::Base, Farbe(hinten));
  pal.setColor(QPalette::WindowText, Farbe(vorn));
  pal.setColor(QPalette::Text, Farbe(vorn));
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

QLabel* Fett(const QString& text, QWidget* parent, double punkte = 9.75, const char* schrift = "Arial") {
  auto* l = new QLabel(text, parent);
  QFont f(QString::fromLatin1(schrift));
  f.setPointSizeF(punkte);
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

// Closing does not delete the window; it stays alive until the program unloads it through
// entladen.
AusgleichFenster::AusgleichFenster(Ausgleich& modell, QWidget* parent) : QMainWindow(parent), m_(modell) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setObjectName(QStringLiteral("Ausgleich"));
  auto* flaeche = new QWidget(this);
  // Mouse tracking makes the area receive moves without a pressed button, which the event filter
  // reports to the model.
  flaeche->setMouseTracking(true);
  flaeche->installEventFilter(this);
  zeiger_[flaeche] = Zeiger::Flaeche;
  setCentralWidget(flaeche);
  auto* spalte = new QVBoxLayout(flaeche);

  // Menu.
  QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
  QAction* speichern = datei->addAction(QStringLiteral("Berechnungsfall &speichern"));
  speichern->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  // The save action passes false and the "save as" action passes true.
  connect(speichern, &QAction::triggered, this, [this] { m_.Speichern(false); });
  QAction* unter = datei->addAction(QStringLiteral("Berechnungsfall speichern &unter"));
  unter->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
  connect(unter, &QAction::triggered, this, [this] { m_.Speichern(true); });
  QAction* ende = datei->addAction(QStringLiteral("Schließen"));
  connect(ende, &QAction::triggered, this, [this] { m_.Schliessen(); });

  // Header.
  auto* kopf = new QGridLayout;
  auto* vier = Fett(QStringLiteral("4"), flaeche, 18, "Verdana");
  vier->setStyleSheet(QStringLiteral("color: rgb(192,0,0)"));
  kopf->addWidget(vier, 0, 0, 2, 1);
  auto* name = new QLabel(flaeche);
  sex_ = name;
  kopf->addWidget(name, 0, 1, 1, 3);
  auto* rech = new QPushButton(QStringLiteral("Rechner"), flaeche);
  rech->setObjectName(QStringLiteral("Rech"));
  connect(rech, &QPushButton::clicked, this, [this] { m_.Rech_Click(); });
  kopf->addWidget(rech, 0, 4);
  // Each header label gets a closure that captures the label pointer and a copy of the setter,
  // because these closures run later in Aktualisieren, long after the constructor's locals are
  // gone.
  auto kopfLabel = [&](int zeile, int spalteNr, std::function<void(QLabel*)> f) {
    auto* l = new QLabel(flaeche);
    kopf->addWidget(l, zeile, spalteNr);
    aktualisieren_.push_back([l, f] { f(l); });
  };
  // The coloured background appears only while SexSichtbar holds; otherwise auto-fill is turned
  // off so the label is transparent again.
  aktualisieren_.push_back([this, name] {
    name->setText(Q(m_.KundenName));
    if (m_.SexSichtbar) {
      Faerben(name, kHellorange, kSchwarz);
    } else {
      name->setAutoFillBackground(false);
    }
  });
  kopfLabel(1, 1, [this](QLabel* l) { l->setText(Q(m_.StKlasse)); });
  kopfLabel(1, 2, [this](QLabel* l) { l->setText(Q(m_.GKVsatz)); });
  kopfLabel(1, 3, [this](QLabel* l) {
    l->setText(Q(m_.StFrLbl));
    l->setVisible(m_.StFrLblSichtbar);
  });
  kopfLabel(1, 4, [this](QLabel* l) { l->setText(Q(m_.MonatStaff)); });
  kopfLabel(2, 1, [this](QLabel* l) { l->setText(Q(m_.Kirchsatz)); });
  kopfLabel(2, 2, [this](QLabel* l) { l->setText(Q(m_.Bundland)); });
  kopfLabel(2, 3, [this](QLabel* l) {
    l->setText(Q(m_.StFreibetrVV));
    l->setVisible(m_.StFreibetrVVSichtbar);
  });
  kopfLabel(2, 4, [this](QLabel* l) {
    l->setText(Q(m_.GeldWLbl));
    l->setVisible(m_.GeldWLblSichtbar);
  });
  spalte->addLayout(kopf);
  auto* linie = new QFrame(flaeche);
  linie->setFrameShape(QFrame::HLine);
  linie->setStyleSheet(QStringLiteral("color: rgb(128,128,128)"));
  spalte->addWidget(linie);

  auto* gesamt = new QHBoxLayout;
  auto* gesamtText = new QLabel(
      QStringLiteral("Das sozialversicherungspflichtige Entgelt wird durch die Bausteine etc. verändert um:"), flaeche);
  gesamt->addWidget(gesamtText, 1);
  gesamt->addWidget(Wertbox(Box::AllesEffektTxt, QStringLiteral("AllesEffektTxt")));
  spalte->addLayout(gesamt);
  spalte->addWidget(Fett(QString::fromUtf8(kAusgleichTitel), flaeche, 12));

  // Builds a fixed 41 x 41 "?" button, reports hovering on it to the model, and registers it under
  // its object name. That name is what knopf looks up and what DetailZeigen uses to choose the
  // window.
  auto fragezeichen = [this, flaeche](const QString& objektname, Zeiger z) {
    auto* k = new QPushButton(QStringLiteral("?"), flaeche);
    k->setObjectName(objektname);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(14.25);
    f.setBold(true);
    k->setFont(f);
    k->setFixedSize(41, 41);
    k->installEventFilter(this);
    zeiger_[k] = z;
    knoepfe_[objektname] = k;
    connect(k, &QPushButton::clicked, this, [this, objektname] { DetailZeigen(objektname); });
    return k;
  };

  // The BAV block.
  auto* bav = new QGridLayout;
  bav->addWidget(new QLabel(QStringLiteral("Anlagebetrag monatlich"), flaeche), 0, 0);
  bav->addWidget(Wertbox(Box::BAVgesTxt, QStringLiteral("BAVgesTxt")), 0, 1);
  bav->addWidget(new QLabel(QStringLiteral("bAV-Rente mit"), flaeche), 0, 2);
  rentenalter_ = new QComboBox(flaeche);
  rentenalter_->setObjectName(QStringLiteral("RenteMitCmb"));
  for (const std::string& a : Ausgleich::RenteMitCmbListe()) rentenalter_->addItem(Q(a));
  boxen_[Box::RenteMitCmb] = rentenalter_;
  // activated fires only on a user choice, so Aktualisieren's own setCurrentIndex does not feed
  // back into the model.
  connect(rentenalter_, &QComboBox::activated, this, [this](int i) { m_.RenteMitCmbSetzen(i); });
  bav->addWidget(rentenalter_, 0, 3);
  bav->addWidget(new QLabel(QStringLiteral("Jahren"), flaeche), 0, 4);
  bav->addWidget(Wertbox(Box::GebJahrTxt, QStringLiteral("GebJahrTxt"), 60), 0, 5);
  bav->addWidget(new QLabel(QStringLiteral("Geburtsjahr"), flaeche), 0, 6);

  // The validator allows digits, commas, blanks and one trailing percent sign, and the length
  // allows two characters beyond the field's size. Registering the edit in boxen_ lets
  // Aktualisieren recolour it.
  auto rateBox = [this, flaeche](const QString& objektname, Box b, int laenge) {
    auto* e = new QLineEdit(flaeche);
    e->setObjectName(objektname);
    e->setMaxLength(laenge + 2);
    e->setAlignment(Qt::AlignRight);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9, ]*%?")), e));
    e->setFixedWidth(90);
    boxen_[b] = e;
    return e;
  };
  kapitalPro_ = rateBox(QStringLiteral("KapitalPro"), Box::KapitalPro, 8);
  connect(kapitalPro_, &QLineEdit::editingFinished, this, [this] {
    // When the model rejects the text, the edit shows the model's current value again instead of
    // the typed one.
    if (!m_.KapitalProSetzen(kapitalPro_->text().toStdString())) kapitalPro_->setText(Q(m_.KapitalPro));
  });
  bav->addWidget(new QLabel(QStringLiteral("Zinssatz in %"), flaeche), 1, 0);
  bav->addWidget(kapitalPro_, 1, 1);
  bav->addWidget(new QLabel(QStringLiteral("Laufzeit "), flaeche), 1, 2);
  bav->addWidget(Wertbox(Box::LaufzeitTxt, QStringLiteral("LaufzeitTxt"), 50), 1, 3);
  bav->addWidget(new QLabel(QStringLiteral("Jahre, BAV-Rente ab:"), flaeche), 1, 4);
  auto* abJahr = new QLabel(flaeche);
  abJahr->setObjectName(QStringLiteral("RenteAbJahrTxt"));
  abJahr->setAlignment(Qt::AlignCenter);
  abJahr->setFrameShape(QFrame::Panel);
  abJahr->setFrameShadow(QFrame::Sunken);
  Faerben(abJahr, kHellgelb, kSchwarz);
  // Not registered in boxen_, so its yellow colour never changes; only the text is refreshed.
  aktualisieren_.push_back([this, abJahr] { abJahr->setText(Q(m_.RenteAbJahrTxt)); });
  bav->addWidget(abJahr, 1, 5);
  auto* standard = new QPushButton(QStringLiteral("Standdard&zinsen setzen"), flaeche);
  standard->setObjectName(QStringLiteral("Command5"));
  standard->installEventFilter(this);
  zeiger_[standard] = Zeiger::Command5;
  connect(standard, &QPushButton::clicked, this, [this] { m_.Command5_Click(); });
  bav->addWidget(standard, 1, 6);
  spalte->addLayout(bav);

  spalte->addWidget(Fett(QString::fromUtf8(kAusgleichBAVTitel), flaeche));
  auto* erg = new QGridLayout;
  kapitZins_ = rateBox(QStringLiteral("KapitZinsTxt"), Box::KapitZinsTxt, 7);
  connect(kapitZins_, &QLineEdit::editingFinished, this, [this] {
    if (!m_.KapitZinsTxtSetzen(kapitZins_->text().toStdString())) kapitZins_->setText(Q(m_.KapitZinsTxt));
    // The model can ask for the whole text to be selected after input, e.g. to invite a
    // correction.
    if (m_.KapitZinsTxtMarkiert) kapitZins_->selectAll();
  });
  erg->addWidget(kapitZins_, 0, 0, Qt::AlignRight);
  erg->addWidget(new QLabel(QStringLiteral("Kapitalzinsen in %"), flaeche), 0, 1);
  erg->addWidget(fragezeichen(QStringLiteral("Command4"), Zeiger::Command4), 0, 2);
  erg->addWidget(Wertbox(Box::KapitalTxt, QStringLiteral("KapitalTxt")), 1, 0);
  erg->addWidget(new QLabel(QStringLiteral("Kapital"), flaeche), 1, 1);
  erg->addWidget(fragezeichen(QStringLiteral("Command3"), Zeiger::Command3), 1, 2);
  auto* einzahlungen = new QLabel(flaeche);
  einzahlungen->setObjectName(QStringLiteral("EinzahlungenTxt"));
  einzahlungen->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  einzahlungen->setFrameShape(QFrame::Panel);
  einzahlungen->setFrameShadow(QFrame::Sunken);
  Faerben(einzahlungen, kHellgelb, kSchwarz);
  aktualisieren_.push_back([this, einzahlungen] { einzahlungen->setText(Q(m_.EinzahlungenTxt)); });
  erg->addWidget(einzahlungen, 1, 3);
  erg->addWidget(new QLabel(QStringLiteral("Einzahlungen"), flaeche), 1, 4);
  erg->addWidget(Wertbox(Box::BAVRenteTxt, QStringLiteral("BAVRenteTxt")), 2, 0);
  erg->addWidget(Fett(QStringLiteral("monatliche BAV-Rente"), flaeche, 8.25, "Arial"), 2, 1);
  erg->addWidget(Wertbox(Box::RentLueckTxt, QStringLiteral("RentLückTxt")), 3, 0);
  erg->addWidget(new QLabel(QStringLiteral("Rentenlücke, ges. Rente mit und Arbeit bis 67:"), flaeche), 3, 1);
  erg->addWidget(fragezeichen(QStringLiteral("ReLü"), Zeiger::ReLue), 3, 2);
  erg->addWidget(Wertbox(Box::GesetzJahre, QStringLiteral("GesetzJahre"), 50), 3, 3);
  erg->addWidget(new QLabel(QStringLiteral("Jahre"), flaeche), 3, 4);
  auto* mehr = new QLabel(flaeche);
  mehr->setObjectName(QStringLiteral("MehrRenteTxt"));
  mehr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  mehr->setFrameShape(QFrame::Panel);
  mehr->setFrameShadow(QFrame::Sunken);
  mehr->setMinimumWidth(120);
  // The foreground follows MehrRenteFarbe on every refresh, which is how the gap result changes
  // colour.
  aktualisieren_.push_back([this, mehr] {
    mehr->setText(Q(m_.MehrRenteTxt));
    Faerben(mehr, kHellgelb, m_.MehrRenteFarbe);
  });
  erg->addWidget(mehr, 4, 0);
  erg->addWidget(Fett(QStringLiteral("Mehr-Rente"), flaeche, 8.25, "Arial"), 4, 1);
  erg->setColumnStretch(5, 1);
  spalte->addLayout(erg);

  spalte->addWidget(Fett(QString::fromUtf8(kAusgleichALGTitel), flaeche));
  spalte->addWidget(
      new QLabel(QStringLiteral("Im Leistungsfall erhalten Sie monatlich weniger Arbeitslosengeld I."), flaeche));
  auto* alg = new QGridLayout;
  alg->addWidget(Wertbox(Box::sevText2, QStringLiteral("sevText2")), 0, 0);
  alg->addWidget(new QLabel(QStringLiteral("monatlich weniger Arbeitslosengeld I."), flaeche), 0, 1);
  alg->addWidget(fragezeichen(QStringLiteral("ALGZeig"), Zeiger::ALGZeig), 0, 2);
  alg->addWidget(Wertbox(Box::sevText4, QStringLiteral("sevText4")), 1, 0);
  alg->addWidget(new QLabel(QStringLiteral("weniger Arbeitslosengeld im Zeitraum von 12 Monaten"), flaeche), 1, 1);
  alg->setColumnStretch(3, 1);
  spalte->addLayout(alg);

  spalte->addWidget(Fett(QString::fromUtf8(kAusgleichKGTitel), flaeche));
  auto* kgText = new QLabel(
      QStringLiteral("Krankengeld wird in der Regel erst nach 6 Wochen fortlaufender Arbeitsunfähigkeit gezahlt, "
                     "davor erfolgt die Lohnfortzahlung durch den Arbeitgeber."),
      flaeche);
  kgText->setWordWrap(true);
  spalte->addWidget(kgText);
  auto* kg = new QGridLayout;
  kg->addWidget(Wertbox(Box::sevText5, QStringLiteral("sevText5")), 0, 0);
  kg->addWidget(new QLabel(QStringLiteral("täglich weniger Krankentagegeld"), flaeche), 0, 1);
  kg->addWidget(fragezeichen(QStringLiteral("Command2"), Zeiger::Command2), 0, 2);
  kg->addWidget(Wertbox(Box::sevText6, QStringLiteral("sevText6")), 1, 0);
  kg->addWidget(new QLabel(QStringLiteral("weniger Krankentagegeld im Zeitraum von 30 Tagen"), flaeche), 1, 1);
  kg->setColumnStretch(3, 1);
  spalte->addLayout(kg);

  auto* knopfzeile = new QHBoxLayout;
  auto* zu = new QPushButton(QStringLiteral("&Schließen"), flaeche);
  zu->setObjectName(QStringLiteral("Command1_0"));
  connect(zu, &QPushButton::clicked, this, [this] { m_.Schliessen(); });
  auto* druck = new QPushButton(QStringLiteral("&Drucken"), flaeche);
  druck->setObjectName(QStringLiteral("Command1_1"));
  connect(druck, &QPushButton::clicked, this, [this] { m_.Drucken(); });
  knopfzeile->addWidget(zu);
  knopfzeile->addWidget(druck);
  spalte->addLayout(knopfzeile);

  auto* klein = new QPlainTextEdit(flaeche);
  klein->setObjectName(QStringLiteral("KleinLbl2"));
  klein->setReadOnly(true);
  klein->setFixedHeight(120);
  Faerben(klein, kHellgelb, kSchwarz);
  // The message box disappears entirely while the model has no message.
  aktualisieren_.push_back([this, klein] {
    klein->setPlainText(Q(m_.KleinLbl2));
    klein->setVisible(!m_.KleinLbl2.empty());
  });
  spalte->addWidget(klein);

  // Set only after every closure is registered, so the first refresh just below already covers
  // every field.
  m_.geaendert = [this] { Aktualisieren(); };
  Aktualisieren();
}

// Clearing the hook stops the model from calling into a destroyed window.
AusgleichFenster::~AusgleichFenster() { m_.geaendert = nullptr; }

// Parents the label to the central widget, so it must be called after setCentralWidget, as every
// call here is. The refresh switch maps the box to its model text, and box kinds without a text
// here, such as the edits and the combo box, fall to default.
QLabel* AusgleichFenster::Wertbox(Box b, const QString& name, int breite) {
  auto* l = new QLabel(centralWidget());
  l->setObjectName(name);
  l->setAlignment(b == Box::GebJahrTxt ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  l->setMinimumWidth(breite);
  boxen_[b] = l;
  aktualisieren_.push_back([this, l, b] {
    switch (b) {
      case Box::BAVgesTxt: l->setText(Q(m_.BAVgesTxt)); break;
      case Box::LaufzeitTxt: l->setText(Q(m_.LaufzeitTxt)); break;
      case Box::KapitalTxt: l->setText(Q(m_.KapitalTxt)); break;
      case Box::sevText2: l->setText(Q(m_.sevText2)); break;
      case Box::sevText4: l->setText(Q(m_.sevText4)); break;
      case Box::sevText5: l->setText(Q(m_.sevText5)); break;
      case Box::sevText6: l->setText(Q(m_.sevText6)); break;
      case Box::AllesEffektTxt: l->setText(Q(m_.AllesEffektTxt)); break;
      case Box::BAVRenteTxt: l->setText(Q(m_.BAVRenteTxt)); break;
      case Box::GebJahrTxt: l->setText(Q(m_.GebJahrTxt)); break;
      case Box::RentLueckTxt: l->setText(Q(m_.RentLueckTxt)); break;
      case Box::GesetzJahre: l->setText(Q(m_.GesetzJahre)); break;
      default: break;
    }
  });
  return l;
}

// Texts are set first and colours after, so the model's colour table has the last word for every
// registered box.
void AusgleichFenster::Aktualisieren() {
  setWindowTitle(Q(m_.caption()));
  for (const auto& f : aktualisieren_) f();
  for (const auto& [b, w] : boxen_) Faerben(w, m_.farbe(b).hinten, m_.farbe(b).vorn);
  // Keeps what the user is typing unless the field is empty, so a refresh during editing does not
  // overwrite the input.
  if (!kapitalPro_->hasFocus() || kapitalPro_->text().isEmpty()) kapitalPro_->setText(Q(m_.KapitalPro));
  if (!kapitZins_->hasFocus() || kapitZins_->text().isEmpty()) kapitZins_->setText(Q(m_.KapitZinsTxt));
  // A negative index leaves the combo box's selection as it is.
  if (m_.RenteMitCmb >= 0) rentenalter_->setCurrentIndex(m_.RenteMitCmb);
}

QPushButton* AusgleichFenster::knopf(const QString& name) const {
  const auto it = knoepfe_.find(name);
  return it == knoepfe_.end() ? nullptr : it->second;
}

// The opening button's object name selects the window; any name other than the four tested, here
// the pension-gap button "ReLü", opens the pension-gap window. The dialogZeigen hook, when set,
// replaces the modal exec, and the dialog is destroyed when this method returns.
void AusgleichFenster::DetailZeigen(const QString& name) {
  fall::GemeinsamerZustand& z = m_.zustand();
  const rules::Waehrungsanzeige anzeige{z.regeln.Jahrescode, z.regeln.EURStattZeichen};
  std::unique_ptr<DetailDialog> d;
  if (name == QStringLiteral("ALGZeig")) {
    d = std::make_unique<DetailDialog>(ALGZeilen(m_.werte(), z.fall.Kinderfreibetraege, anzeige), false, this);
  } else if (name == QStringLiteral("Command2")) {
    d = std::make_unique<DetailDialog>(KrankenZeilen(m_.werte(), anzeige), false, this);
  } else if (name == QStringLiteral("Command3")) {
    d = std::make_unique<DetailDialog>(KapitalZeilen(), true, this);
  } else if (name == QStringLiteral("Command4")) {
    d = std::make_unique<DetailDialog>(
        RentenZeilen(z.einstellungen.UniSexMann, z.einstellungen.UniSexFrau), false, this);
  } else {
    d = std::make_unique<DetailDialog>(
        RentLueckeZeilen(m_.werte(), z.fall.Neuland, m_.GesetzJahre, m_.RentLueckeBisText(), anzeige), this);
  }
  d->setWindowIcon(windowIcon());
  if (dialogZeigen) {
    dialogZeigen(*d);
  } else {
    d->exec();
  }
}

void AusgleichFenster::Platzieren(const AusgleichGeometrie& g) {
  faktor_ = g.faktor;
  if (g.faktor != 1.0) {
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * g.faktor);
    setFont(f);
  }
  // Converts twips to pixels at 15 twips per pixel, e.g. 9000 twips give 600 px.
  const auto px = [](int twips) { return twips / 15; };
  resize(px(g.breite), px(g.hoehe));
  if (g.platz == AusgleichGeometrie::Platz::Zentriert) {
    // The resize above must come first, because centering uses the window's new rect.
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  } else {
    move(px(g.links), px(g.oben));
  }
}

void AusgleichFenster::entladen() {
  // The flag is set before close so that closeEvent accepts this close instead of redirecting it.
  entladen_ = true;
  close();
}

void AusgleichFenster::closeEvent(QCloseEvent* event) {
  // A close that did not come from entladen is ignored here and handed to the model's Schliessen.
  if (!entladen_) {
    // The close box: the model's close, which unloads through the program.
    event->ignore();
    m_.Schliessen();
    return;
  }
  event->accept();
}

bool AusgleichFenster::event(QEvent* event) {
  // The model is told about the activation before Qt's own handling runs.
  if (event->type() == QEvent::WindowActivate) m_.Form_Activate();
  return QMainWindow::event(event);
}

bool AusgleichFenster::eventFilter(QObject* objekt, QEvent* event) {
  const auto it = zeiger_.find(objekt);
  if (it != zeiger_.end()) {
    // The central area reports on mouse moves, and the buttons only when the pointer enters them.
    if ((it->second == Zeiger::Flaeche && event->type() == QEvent::MouseMove) ||
        (it->second != Zeiger::Flaeche && event->type() == QEvent::Enter)) {
      m_.Zeigen(it->second);
    }
  }
  // Events are always passed on, so the filter never swallows clicks or paints.
  return QMainWindow::eventFilter(objekt, event);
}

}  // namespace mv::effects
