/*
 * Builds the comparison dialog over a `Vornach2` model: every bound control is created through
 * `Bindungen`, which ties it to its model control, and is placed at fixed twip coordinates that
 * `Px` turns into pixels. The constructor subscribes `Aktualisieren` to the model's change
 * notifier and keeps the token, and the destructor unsubscribes with it. `Aktualisieren` refreshes
 * the bound widgets and then copies each panel's own back and fore colours into its palette.
 * Buttons 0 and 1 are left to the bindings, while buttons 2 and 3 also reach `Knopf`, which prints
 * through the injected `drucken` function or puts the window picture on the clipboard port. When
 * an entry leaves the model marked closed, the dialog accepts.
 */
#include "calculator/comparisons/qt/vornach2_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <vector>

#include "calculator/settings/qt/op_bindung.h"
#include "platform/qt/fensterhilfen.h"

namespace mv::rechner {

namespace {

// Twips of the original's layout, a quarter larger than at 96 dpi so that the
// amounts stay readable.
int Px(int twips) { return twips / 12; }

// Goes through the colour's RGB triple. Callers here only pass colours whose `isSystem()` is
// false, so system colours keep the palette's own roles.
QColor Farbe(Colour c) {
  const Rgb rgb = c.toRgb();
  return QColor(rgb.red, rgb.green, rgb.blue);
}

// `setGeometry` is clamped to the widget's minimum and maximum size, so both limits are cleared
// first; otherwise a limit set elsewhere would change the laid-out size. Example: `Platz(kopf, 90,
// 60, 5475, 315)` gives x 7, y 5, 456 by 26 pixels.
void Platz(QWidget* w, int links, int oben, int breite, int hoehe) {
  w->setMinimumSize(0, 0);
  w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  w->setGeometry(Px(links), Px(oben), Px(breite), Px(hoehe));
}

// A fixed caption with no model control behind it. The text is read as UTF-8 so that captions such
// as "AG-Zuschuß:" keep their special letters.
QLabel* Fest(QWidget* eltern, const char* text, int links, int oben, int breite, int hoehe,
             Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* l = new QLabel(QString::fromUtf8(text), eltern);
  l->setAlignment(ausrichtung);
  Platz(l, links, oben, breite, hoehe);
  return l;
}

}  // namespace

Vornach2Dialog::Vornach2Dialog(Vornach2& modell, Clipboard& ablage, std::function<std::string(Vornach2&)> drucken,
                               QWidget* eltern)
    : QDialog(eltern), modell_(modell), ablage_(ablage), drucken_(std::move(drucken)) {
  // `b_` has to exist before any widget is made, because every bound widget below is created by it
  // as a child of this dialog.
  b_ = std::make_unique<Bindungen>(this, modell_.aenderungen());
  // After an entry the bindings pass on, a model that has set `geschlossen` ends the modal loop
  // with `accept()`.
  b_->nachEingabe = [this] {
    if (modell_.geschlossen) accept();
  };
  setModal(true);
  // The 8-point font is set on the dialog, so the children created below inherit it.
  QFont schrift = font();
  schrift.setPointSizeF(8);
  setFont(schrift);
  Vornach2& m = modell_;

  auto fett = [](QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
  };
  // An amount panel: sunken frame, right-aligned text, 300 twips tall and 1845 twips (153 px) wide
  // by default. Auto-fill makes the `Window` colour that `Aktualisieren` sets actually paint.
  auto panel = [&](Label& l, int links, int oben, int breite = 1845) {
    QLabel* q = b_->label(l);
    q->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    q->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    q->setAutoFillBackground(true);
    Platz(q, links, oben, breite, 300);
    return q;
  };

  QLineEdit* kopf = b_->text(m.KopfText);
  kopf->setAlignment(Qt::AlignCenter);
  fett(kopf);
  Platz(kopf, 90, 60, 5475, 315);
  Fest(this, "Name:", 90, 450, 1600, 300);
  QLineEdit* name = b_->text(m.NamePers);
  fett(name);
  Platz(name, 1770, 450, 3795, 315);
  Platz(b_->check(m.MerkNamVergl), 1800, 810, 3405, 225);
  Fest(this, "Monatsbrutto:", 90, 1050, 1600, 300);
  panel(m.BruttoEinkommen, 1770, 1050);
  Platz(b_->label(m.Label3), 3690, 1110, 630, 195);
  Platz(b_->option(m.Zusag, 0), 4320, 1110, 435, 195);
  Platz(b_->option(m.Zusag, 1), 4770, 1110, 915, 195);
  Fest(this, "AG-Zuschuß:", 90, 1380, 1600, 300);
  panel(m.AGVWLZu, 1770, 1380);
  panel(m.AGZUBAV, 3720, 1380);
  // An unbound grey block behind the tax-class and insurance labels. `lower()` puts it under the
  // siblings created before it, which keeps them visible.
  auto* grau = new QLabel(this);
  grau->setAutoFillBackground(true);
  QPalette pg = grau->palette();
  pg.setColor(QPalette::Window, QColor(224, 224, 224));
  grau->setPalette(pg);
  Platz(grau, 30, 1740, 3615, 975);
  grau->lower();
  QLabel* l1 = b_->label(m.Label1);
  l1->setAlignment(Qt::AlignCenter);
  Platz(l1, 3720, 1770, 1845, 240);
  Platz(b_->label(m.StKlasse), 90, 1830, 1700, 285);
  Platz(b_->label(m.GKVsatz), 1800, 1830, 1845, 285);
  Platz(b_->liste(m.Combo1), 3720, 2010, 1845, 315);
  Platz(b_->label(m.Kirchsatz), 90, 2130, 1700, 285);
  Platz(b_->label(m.Bundland), 1800, 2130, 1845, 285);
  Platz(b_->label(m.Umw), 90, 2430, 3600, 285);
  panel(m.SonstigZuegli[1], 3720, 2400);
  QLabel* titel = b_->label(m.Label7);
  titel->setAlignment(Qt::AlignCenter);
  titel->setAutoFillBackground(true);
  fett(titel);
  Platz(titel, 1770, 2790, 3795, 315);
  Platz(b_->label(m.GKVText), 90, 3180, 1600, 285);
  // The two blue column headings sit at the same x as the panel columns, 1770 for before and 3720
  // for after.
  for (Label* l : {&m.Label6, &m.Label8}) {
    QLabel* q = b_->label(*l);
    fett(q);
    q->setAlignment(Qt::AlignCenter);
    QPalette p = q->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    q->setPalette(p);
    Platz(q, l == &m.Label6 ? 1770 : 3720, 3180, 1845, 285);
  }
  Platz(b_->label(m.GKVvor), 2070, 3180, 1500, 285);
  Platz(b_->label(m.GKVnach), 4020, 3180, 1500, 285);

  // One row of the table: a fixed caption and the model's two panels, before and after. The rows
  // are 330 twips apart.
  struct Zeile {
    const char* text;
    std::array<Label, 2>* panels;
    int oben;
  };
  const Zeile zeilen[] = {{"Lohnsteuer", &m.Steuern, 3480},
                          {"Solidaritätszuschlag", &m.SoliBei, 3810},
                          {"Kirchensteuer", &m.KirchSteuer, 4140},
                          {"Pauschalsteuern", &m.PauschAnz, 4470},
                          {"Krankenversicherung", &m.KrankBei, 4800},
                          {"Rentenversicherung", &m.RentBei, 5130},
                          {"Arbeitslosenvers.", &m.ArbeitslosBei, 5460},
                          {"Pflegeversicherung", &m.PflegeBei, 5790},
                          {"VWL", &m.VWL, 6120}};
  for (const Zeile& z : zeilen) {
    Fest(this, z.text, 90, z.oben, 1650, 300);
    panel((*z.panels)[0], 1770, z.oben);
    panel((*z.panels)[1], 3720, z.oben);
  }
  QLabel* netto = b_->label(m.Bezeichnung16);
  netto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  fett(netto);
  Platz(netto, 0, 6510, 1755, 300);
  fett(panel(m.NettoE[0], 1770, 6480));
  fett(panel(m.NettoE[1], 3720, 6480));
  Platz(b_->label(m.Netauf), 90, 6870, 3405, 285);
  panel(m.Effektiv[1], 3720, 6810);
  QLabel* eff = b_->label(m.Eff);
  eff->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  fett(eff);
  Platz(eff, 2625, 7200, 1005, 240);
  panel(m.NettoMehr[1], 3720, 7140);

  // Positions by `Befehl1` index: 0 at 4680 and 2 at 120 are 900 twips wide, and 1 at 2880 and 3
  // at 1080 are 1750 wide.
  const int knopfLinks[] = {4680, 2880, 120, 1080};
  const int knopfBreite[] = {900, 1750, 900, 1750};
  for (int i = 0; i < 4; ++i) {
    QPushButton* k = b_->knopf(m.Befehl1[static_cast<std::size_t>(i)]);
    Platz(k, knopfLinks[i], 7500, knopfBreite[i], 345);
    // Printing and the picture are the view's (the model leaves them alone).
    if (i >= 2) connect(k, &QPushButton::clicked, this, [this, i] { Knopf(i); });
  }
  Platz(b_->knopf(m.AGANschalt), 120, 7920, 5460, 345);

  setWindowTitle(QString::fromStdString(m.Titel));
  // The width of 5670 twips gives 472 px. The height follows the model's `hoeheTwips` less 435, so
  // for example 8700 twips gives 8265 / 12 = 688 px.
  setFixedSize(Px(5670), Px(m.hoeheTwips - 435));
  // The token lets the destructor unsubscribe, so the model no longer calls into a destroyed
  // dialog. The direct call shows the model's current state before any change arrives.
  token_ = m.aenderungen().subscribe([this] { Aktualisieren(); });
  Aktualisieren();
  name->setFocus();
}

Vornach2Dialog::~Vornach2Dialog() { modell_.aenderungen().unsubscribe(token_); }

QWidget* Vornach2Dialog::widget(const Control& control) const { return b_->widgetVon(control); }

// The recoloured panels are the title, the gross, `SonstigZuegli[1]`, both subsidy panels and both
// columns of every table row including `NettoE`. `Effektiv[1]` and `NettoMehr[1]` keep their
// palettes.
void Vornach2Dialog::Aktualisieren() {
  b_->aktualisieren();
  // Panels carry their background colour (the bindings set the text colours).
  Vornach2& m = modell_;
  std::vector<const Label*> farbig = {&m.Label7, &m.BruttoEinkommen, &m.SonstigZuegli[1], &m.AGVWLZu, &m.AGZUBAV};
  for (const auto* feld : {&m.Steuern, &m.SoliBei, &m.KirchSteuer, &m.PauschAnz, &m.KrankBei, &m.RentBei,
                           &m.ArbeitslosBei, &m.PflegeBei, &m.VWL, &m.NettoE})
    for (const Label& l : *feld) farbig.push_back(&l);
  for (const Label* l : farbig) {
    // A label with no widget behind it is skipped.
    if (QWidget* w = b_->widgetVon(*l)) {
      QPalette p = w->palette();
      // A system colour leaves that role as the palette already has it.
      if (!l->backColour().isSystem()) p.setColor(QPalette::Window, Farbe(l->backColour()));
      if (!l->foreColour().isSystem()) p.setColor(QPalette::WindowText, Farbe(l->foreColour()));
      w->setPalette(p);
    }
  }
}

// The check box and the view button are hidden only for the grab. Afterwards the check box follows
// the model's visibility, and the button reappears only if it was visible before and the model
// still shows it.
std::vector<std::uint8_t> Vornach2Dialog::Fensterbild() {
  QWidget* merk = b_->widgetVon(modell_.MerkNamVergl);
  QWidget* knopf = b_->widgetVon(modell_.AGANschalt);
  const bool knopfSichtbar = knopf != nullptr && knopf->isVisible();
  if (merk != nullptr) merk->hide();
  if (knopf != nullptr) knopf->hide();
  const QPixmap bild = grab();
  if (merk != nullptr) merk->setVisible(modell_.MerkNamVergl.visible());
  if (knopf != nullptr) knopf->setVisible(knopfSichtbar && modell_.AGANschalt.visible());
  return Bildbytes(bild);
}

// Only indexes 2 and 3 are connected here; any other index does nothing.
void Vornach2Dialog::Knopf(int index) {
  if (index == 2) {
    // Without a print function the button does nothing.
    if (!drucken_) return;
    // An empty text means printed or cancelled, so no box appears.
    const std::string fehler = drucken_(modell_);
    if (!fehler.empty()) QMessageBox::warning(this, QStringLiteral("Druckerproblem"), QString::fromStdString(fehler));
  } else if (index == 3) {
    if (!ablage_.setImage(Fensterbild()))
      QMessageBox::critical(this, QStringLiteral("Fehler"),
                            QStringLiteral("Das Fensterbild kann nicht in die Zwischenablage gelegt werden."));
  }
}

}  // namespace mv::rechner
