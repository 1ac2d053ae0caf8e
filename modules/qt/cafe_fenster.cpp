/*
 * Builds the Qt main window for the benefit-module model and keeps the two in step. Each model
 * control is bound to a widget, either through Bindungen or, for plain number boxes, through a
 * spiegeln closure subscribed to the control. The pairs of control and widget are recorded in
 * widgets_, so that focus requests, bold fonts and focus-loss handlers can find a widget by its
 * control. User input goes back to the model through handlers wrapped in sicher. Title, fonts,
 * position and visibility follow the model's Fensternachricht. Activation, moves and closing are
 * passed on to the model's Form handlers.
 */
#include "modules/qt/cafe_fenster.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "platform/qt/fensterhilfen.h"
#include "platform/qt/steuerelement_bindung.h"

namespace mv::qtview {

namespace {

// The model keeps sizes and positions in twips, at 15 per pixel. Example: Left 1500 becomes 100
// px.
constexpr double kTwipsJePixel = 15.0;

// Lets a lambda act as a Qt event filter. Returning true swallows the event.
class Ereignisfilter : public QObject {
 public:
  Ereignisfilter(QObject* parent, std::function<bool(QEvent*)> f) : QObject(parent), f_(std::move(f)) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override { return f_(e); }

 private:
  std::function<bool(QEvent*)> f_;
};

// The filter is parented to the widget, so it is deleted together with it.
void filtern(QWidget* w, std::function<bool(QEvent*)> f) { w->installEventFilter(new Ereignisfilter(w, std::move(f))); }

// The model's handlers never let an exception into Qt's event loop; a
// failure is told to the user.
template <typename F>
void sicher(UserDialogs& dialoge, F&& f) {
  // InvalidPropertyValue is dropped without a message. Any other std::exception is shown as a
  // warning. Exceptions of other types are not caught here.
  try {
    f();
  } catch (const InvalidPropertyValue&) {
  } catch (const std::exception& fehler) {
    dialoge.warn(utf8(eingabeFehlertext(fehler)));
  }
}

// Standard uses ziffern with "," as the extra character, MitPunkt with ",.", and any other setting
// gets a filter that lets everything through.
Tastenfilter filterFuer(modules::Tastenfilter t) {
  switch (t) {
    case modules::Tastenfilter::Standard:
      return Tastenfilter::ziffern(QStringLiteral(","));
    case modules::Tastenfilter::MitPunkt:
      return Tastenfilter::ziffern(QStringLiteral(",."));
    default:
      return Tastenfilter::keiner();
  }
}

// An empty result means zahl adds no unit label.
QString einheit(modules::Anzeigeformat a) {
  switch (a) {
    case modules::Anzeigeformat::Geld:
    case modules::Anzeigeformat::GeldGanz:
      return QStringLiteral("€");
    case modules::Anzeigeformat::Prozent2:
    case modules::Anzeigeformat::Prozent3:
      return QStringLiteral("%");
    default:
      return {};
  }
}

}  // namespace

// The order matters. Bindungen and lager_ must exist before building, because every builder uses
// both. FokusSetzen is set only after widgets_ is filled. The window then subscribes and mirrors
// the model once.
CafeFenster::CafeFenster(modules::Cafe& modell, QWidget* parent) : QMainWindow(parent), m_(modell) {
  bindungen_ = new Bindungen(this);
  bindungen_->meldungenAn(&m_.ports().dialogs);
  // Widgets are made inside a hidden holder, so a control the model hides is
  // hidden explicitly before its layout takes the widget over.
  lager_ = new QWidget(this);
  lager_->hide();
  aufbauen();
  menuesAufbauen();
  // A control that has no widget is ignored.
  m_.FokusSetzen = [this](Control& ziel) {
    if (QWidget* w = widgetFuer(ziel)) w->setFocus(Qt::OtherFocusReason);
  };
  fensterToken_ = m_.Fensternachricht.subscribe([this] { fensterSpiegeln(); });
  fensterSpiegeln();
}

// Removes the subscription and the focus hook, so the model does not call into a destroyed window.
CafeFenster::~CafeFenster() {
  m_.Fensternachricht.unsubscribe(fensterToken_);
  m_.FokusSetzen = nullptr;
}

// Returns nullptr for a control that was never recorded.
QWidget* CafeFenster::widgetFuer(const Control& control) const {
  const auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

QAction* CafeFenster::aktionFuer(const MenuItem& eintrag) const {
  const auto it = aktionen_.find(&eintrag);
  return it == aktionen_.end() ? nullptr : it->second;
}

// Recording the same control again replaces the earlier widget.
void CafeFenster::merke(const Control& control, QWidget* widget) { widgets_[&control] = widget; }

QLabel* CafeFenster::fest(const QString& text) {
  // Plain text, so the characters of fixed captions are shown literally and never read as rich
  // text.
  auto* l = new QLabel(text, lager_);
  l->setTextFormat(Qt::PlainText);
  return l;
}

QLabel* CafeFenster::text(Label& label) {
  auto* l = new QLabel(lager_);
  l->setWordWrap(true);
  bindungen_->beschriftung(label, l);
  merke(label, l);
  return l;
}

// Builds one row: a check box bound to feld.Haken, then the input, then an optional unit label.
// The input is an editable combo when mitListe is set, otherwise a line edit mirrored by hand. The
// frame is returned, but widgets_ maps feld to the input so that focus lands in it.
QWidget* CafeFenster::zahl(modules::Zahlfeld& feld, bool mitListe) {
  auto* rahmen = new QWidget(lager_);
  auto* zeile = new QHBoxLayout(rahmen);
  zeile->setContentsMargins(0, 0, 0, 0);
  zeile->setSpacing(3);

  auto* haken = new QCheckBox(lager_);
  bindungen_->kontrollkaestchen(feld.Haken, haken);
  zeile->addWidget(haken);
  merke(feld.Haken, haken);

  QWidget* eingabe = nullptr;
  if (mitListe) {
    auto* liste = new QComboBox(lager_);
    liste->setEditable(true);
    bindungen_->liste(feld, liste, filterFuer(feld.Tasten));
    eingabe = liste;
  } else {
    auto* zeileText = new QLineEdit(lager_);
    // Copies the model state into the line edit. The text is set only when it differs, and with
    // signals blocked, so an unchanged value leaves the cursor alone.
    auto spiegeln = [&feld, zeileText] {
      const QString t = qtext(feld.text());
      if (zeileText->text() != t) {
        const QSignalBlocker sperre(zeileText);
        zeileText->setText(t);
      }
      zeileText->setReadOnly(feld.readOnly());
      // A limit of zero or less means 32767, the default maximum of QLineEdit.
      zeileText->setMaxLength(feld.maxLength() > 0 ? feld.maxLength() : 32767);
      zeileText->setEnabled(feld.enabled());
      // Visibility changes only when the widget's state actually differs from the model.
      if (zeileText->isHidden() == feld.visible()) zeileText->setVisible(feld.visible());
      farbenAnwenden(feld, zeileText);
    };
    spiegeln();
    const auto token = feld.subscribe(spiegeln);
    // The subscription ends when the window is destroyed.
    connect(this, &QObject::destroyed, [&feld, token] { feld.unsubscribe(token); });
    const Tastenfilter f = filterFuer(feld.Tasten);
    // Each edit reaches the model only when eingabePruefen accepts it. spiegeln runs afterwards in
    // every case, so a rejected or model-adjusted value replaces what was typed.
    connect(zeileText, &QLineEdit::textEdited, this, [this, &feld, spiegeln, f](const QString& t) {
      if (bindungen_->eingabePruefen(f, qtext(feld.text()), t))
        sicher(m_.ports().dialogs, [&] { feld.setText(utf8(t)); });
      spiegeln();
    });
    if (f.aktiv) {
      // Key combinations with Ctrl, Alt or Meta pass through, as do non-printing keys such as
      // Backspace. A printable key is swallowed when any of its characters fails laesstDurch.
      filtern(zeileText, [f](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* taste = static_cast<QKeyEvent*>(e);
        if (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        const QString t = taste->text();
        if (t.isEmpty() || !t.at(0).isPrint()) return false;
        for (QChar c : t) {
          if (!f.laesstDurch(c)) return true;
        }
        return false;
      });
    }
    bindungen_->hinweis(zeileText, [&feld] { feld.mouseMove(); });
    eingabe = zeileText;
  }
  eingabe->setMinimumWidth(70);
  zeile->addWidget(eingabe, 1);
  const QString e = einheit(feld.Anzeige);
  if (!e.isEmpty()) zeile->addWidget(fest(e));
  merke(feld, eingabe);
  // The box, its check mark and unit show and hide together.
  auto sichtbar = [&feld, rahmen] {
    // The frame carries the check mark and the unit, so all of them hide with the field.
    if (rahmen->isHidden() == feld.visible()) rahmen->setVisible(feld.visible());
  };
  sichtbar();
  const auto token = feld.subscribe(sichtbar);
  connect(this, &QObject::destroyed, [&feld, token] { feld.unsubscribe(token); });
  return rahmen;
}

// Tabs are matched by index, and only up to the smaller of the two counts. Mirroring runs with
// signals blocked, so it never calls setTab back. Only tab changes made by the user reach setTab.
void CafeFenster::registerBinden(modules::Registerleiste& leiste, QTabWidget* w) {
  auto spiegeln = [&leiste, w] {
    const QSignalBlocker sperre(w);
    for (int i = 0; i < leiste.anzahl() && i < w->count(); ++i) {
      w->setTabText(i, qtext(leiste.beschriftung(i)));
      w->setTabVisible(i, leiste.tabSichtbar(i));
    }
    // The current tab is set only when it differs, to avoid needless switching.
    if (w->currentIndex() != leiste.tab()) w->setCurrentIndex(leiste.tab());
  };
  spiegeln();
  const auto token = leiste.subscribe(spiegeln);
  connect(this, &QObject::destroyed, [&leiste, token] { leiste.unsubscribe(token); });
  connect(w, &QTabWidget::currentChanged, this,
          [this, &leiste](int tab) { sicher(m_.ports().dialogs, [&] { leiste.setTab(tab); }); });
  merke(leiste, w);
}

// --- Layout -------------------------------------------------------------------------------------------

void CafeFenster::aufbauen() {
  auto* flaeche = new QWidget(lager_);
  auto* senkrecht = new QVBoxLayout(flaeche);
  senkrecht->setContentsMargins(8, 6, 8, 0);
  bindungen_->hinweis(flaeche, [this] { m_.Form_MouseMove(); });

  // Header: step number, the request, who is advised, the calculator button.
  auto* kopf = new QGridLayout;
  QLabel* schritt = text(m_.Label7);
  QFont gross = schritt->font();
  // The step number is shown at twice the normal point size and in bold.
  gross.setPointSize(gross.pointSize() * 2);
  gross.setBold(true);
  schritt->setFont(gross);
  kopf->addWidget(schritt, 0, 0, 2, 1);
  auto* bitte = fest(QStringLiteral("Bitte geben Sie im zweiten Schritt die Module ein, die für die Optimierung des "
                                    "Einkommens berücksichtigt werden sollen"));
  bitte->setWordWrap(true);
  kopf->addWidget(bitte, 0, 1);
  auto* rech = new QToolButton(lager_);
  rech->setText(QStringLiteral("="));
  bindungen_->knopf(m_.Rech, rech);
  rech->setText(QStringLiteral("="));
  rech->setToolTip(QStringLiteral("Taschenrechner"));
  merke(m_.Rech, rech);
  kopf->addWidget(rech, 0, 2);
  kopf->addWidget(text(m_.Label12), 1, 1, 1, 2);
  kopf->setColumnStretch(1, 1);
  senkrecht->addLayout(kopf);

  // The order of tabs must match the model's SSTab1 indices, because registerBinden pairs them by
  // position. The tab captions start empty and are filled in by registerBinden.
  reiter_ = new QTabWidget(lager_);
  reiter_->addTab(bavReiter(), QString());
  reiter_->addTab(bausteinReiter(), QString());
  reiter_->addTab(sonstigesReiter(), QString());
  reiter_->addTab(bkvReiter(), QString());
  registerBinden(m_.SSTab1, reiter_);
  bindungen_->hinweis(reiter_->tabBar(), [this] { m_.SSTab1_MouseMove(); });
  // The first printable character of a key press on the tab bar goes to SSTab1_KeyPress. The event
  // is swallowed when the handler leaves the key at 0.
  filtern(reiter_->tabBar(), [this](QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const QString t = static_cast<QKeyEvent*>(e)->text();
    if (t.isEmpty() || !t.at(0).isPrint()) return false;
    char32_t taste = t.at(0).unicode();
    m_.SSTab1_KeyPress(taste);
    return taste == 0;
  });
  senkrecht->addWidget(reiter_, 1);

  // Footer: back, quit, result.
  auto* fuss = new QHBoxLayout;
  for (auto& k : m_.Command1) {
    auto* knopf = new QPushButton(lager_);
    bindungen_->knopf(k, knopf);
    merke(k, knopf);
    fuss->addWidget(knopf, 1);
  }
  senkrecht->addLayout(fuss);

  auto* status = new QLabel(lager_);
  status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  status->setMinimumHeight(22);
  bindungen_->beschriftung(m_.lblStatus, status);
  merke(m_.lblStatus, status);
  senkrecht->addWidget(status);

  setCentralWidget(flaeche);
  // Converts the model's twips to pixels and adds 25 % to the width and 20 % to the height.
  // Example: Width 9000 gives 600 px, then 750.
  resize(static_cast<int>(m_.Width / kTwipsJePixel * 1.25), static_cast<int>(m_.Height / kTwipsJePixel * 1.2));
}

QWidget* CafeFenster::bavReiter() {
  auto* seite = new QWidget(lager_);
  auto* g = new QGridLayout(seite);
  // z counts grid rows. It moves on at the last widget placed in each row.
  int z = 0;
  auto* weg = new QComboBox(lager_);
  weg->setEditable(true);
  bindungen_->liste(m_.Combo3, weg);
  merke(m_.Combo3, weg);
  g->addWidget(fest(QStringLiteral("Durchführungsweg der neuen BAV:")), z, 0);
  g->addWidget(weg, z, 1, 1, 2);
  g->addWidget(text(m_.KeinLabel), z++, 3, 1, 3);

  auto kaestchen = [this](CheckBox& k) {
    auto* w = new QCheckBox(lager_);
    bindungen_->kontrollkaestchen(k, w);
    merke(k, w);
    return w;
  };
  g->addWidget(kaestchen(m_.WandlungChk), z, 0, 1, 3);
  g->addWidget(zahl(m_.Text3), z++, 3, 1, 2);
  g->addWidget(kaestchen(m_.VWLChk), z++, 0, 1, 5);
  g->addWidget(fest(QStringLiteral("VWL gesamt:")), z, 0);
  g->addWidget(zahl(m_.Text1), z, 1);
  g->addWidget(fest(QStringLiteral("davon AG-Anteil:")), z, 2);
  g->addWidget(zahl(m_.Text2), z, 3);
  g->addWidget(fest(QStringLiteral("AN-Anteil:")), z, 4);
  g->addWidget(zahl(m_.Text4), z++, 5);
  g->addWidget(kaestchen(m_.AGZuschChk), z, 0, 1, 3);
  g->addWidget(zahl(m_.Text5), z++, 3, 1, 2);
  g->addWidget(text(m_.Label5), z, 0, 1, 3);
  g->addWidget(zahl(m_.AGzupro), z, 3);
  g->addWidget(kaestchen(m_.BRSGChk), z, 4);
  auto* hinweis = new QPushButton(lager_);
  hinweis->setMaximumWidth(30);
  bindungen_->knopf(m_.Command7, hinweis);
  merke(m_.Command7, hinweis);
  g->addWidget(hinweis, z, 5);
  g->addWidget(zahl(m_.label59), z++, 6);
  g->addWidget(fest(QStringLiteral("+ bisheriger AG-VWL-Anspruch:")), z, 0, 1, 3);
  g->addWidget(zahl(m_.AGZuVWLAnsprTxT), z, 3);
  g->addWidget(kaestchen(m_.IAGVWLChk), z++, 4, 1, 2);
  g->addWidget(fest(QStringLiteral("Gesamtzahlung in die BAV:")), z, 0);
  g->addWidget(zahl(m_.BAVgesTxt), z, 1);
  g->addWidget(fest(QStringLiteral("davon AG:")), z, 2);
  g->addWidget(zahl(m_.BAVAGtxt), z, 3);
  g->addWidget(fest(QStringLiteral("davon AN:")), z, 4);
  g->addWidget(zahl(m_.BAVANTxt), z++, 5);
  g->addWidget(fest(QStringLiteral("steuerlich förderfähig / zusätzlich steuerfrei:")), z, 0, 1, 2);
  g->addWidget(zahl(m_.BAVfähigTxt), z++, 2, 1, 3);
  g->setRowStretch(z, 1);
  g->setColumnStretch(6, 1);
  return seite;
}

QWidget* CafeFenster::bausteinReiter() {
  auto* seite = new QWidget(lager_);
  auto* g = new QGridLayout(seite);
  g->setVerticalSpacing(3);
  auto kaestchen = [this](CheckBox& k) {
    auto* w = new QCheckBox(lager_);
    bindungen_->kontrollkaestchen(k, w);
    merke(k, w);
    return w;
  };
  auto paar = [this, &kaestchen](std::array<CheckBox, 2>& k) {
    auto* w = new QWidget(lager_);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(kaestchen(k[0]));
    h->addWidget(kaestchen(k[1]));
    return w;
  };
  int z = 0;
  auto* name = new QComboBox(lager_);
  name->setEditable(true);
  bindungen_->liste(m_.GutscheinTxT, name);
  merke(m_.GutscheinTxT, name);
  g->addWidget(name, z, 0);
  g->addWidget(zahl(m_.WarenCmb, true), z++, 1);
  // Indices 1 to 3 pair SachLbl captions with their fields. Only index 1 (DWGarcmb) gets a combo
  // box.
  for (auto [index, feld] : {std::pair{1, &m_.DWGarcmb}, std::pair{2, &m_.KindBetrTxt}, std::pair{3, &m_.WerkzGeldTxT}}) {
    g->addWidget(text(m_.SachLbl[static_cast<std::size_t>(index)]), z, 0);
    g->addWidget(zahl(*feld, index == 1), z++, 1);
  }
  g->addWidget(text(m_.SachLbl[4]), z, 0);
  g->addWidget(zahl(m_.HandyGeldTxt), z, 1);
  // The HandyTxT boxes share the row, from column 2 onwards.
  for (std::size_t i = 0; i < m_.HandyTxT.size(); ++i) g->addWidget(zahl(m_.HandyTxT[i]), z, 2 + static_cast<int>(i));
  ++z;
  g->addWidget(text(m_.SachLbl[6]), z, 0);
  g->addWidget(zahl(m_.InterNutzCmb, true), z, 1);
  g->addWidget(paar(m_.InetPauChk), z, 2);
  g->addWidget(text(m_.Label57), z++, 3, 1, 2);
  g->addWidget(text(m_.SachLbl[7]), z, 0);
  auto* entfernung = new QWidget(lager_);
  auto* e = new QHBoxLayout(entfernung);
  e->setContentsMargins(0, 0, 0, 0);
  e->addWidget(zahl(m_.EntfKM));
  e->addWidget(fest(QStringLiteral("km")));
  e->addWidget(zahl(m_.EntFernTageTxt, true));
  e->addWidget(fest(QStringLiteral("Tage")));
  g->addWidget(entfernung, z, 1, 1, 2);
  g->addWidget(zahl(m_.EntfernGeldTxt), z, 3);
  g->addWidget(paar(m_.EntfPauChk), z, 4);
  g->addWidget(kaestchen(m_.ÖPNVChk), z++, 5);
  auto* sonst = new QLineEdit(lager_);
  bindungen_->textfeld(m_.SonstBauTxt, sonst);
  sonst->setFrame(false);
  merke(m_.SonstBauTxt, sonst);
  g->addWidget(sonst, z, 0);
  g->addWidget(zahl(m_.SonstStFrTxt, true), z, 1);
  g->addWidget(zahl(m_.WerbeKmTxt), z, 2);
  g->addWidget(text(m_.WerbeKMLbl), z++, 3);
  auto* haushalt = new QLineEdit(lager_);
  bindungen_->textfeld(m_.SonstHaushalt, haushalt);
  haushalt->setFrame(false);
  merke(m_.SonstHaushalt, haushalt);
  g->addWidget(haushalt, z, 0);
  g->addWidget(zahl(m_.StromGeldTxt), z, 1);
  auto* zwoelftel = new QPushButton(lager_);
  bindungen_->knopf(m_.Command5, zwoelftel);
  merke(m_.Command5, zwoelftel);
  g->addWidget(zwoelftel, z++, 2);
  g->addWidget(text(m_.SachLbl[10]), z, 0);
  g->addWidget(zahl(m_.ErholbeiTxt, true), z, 1);
  auto* monat = new QComboBox(lager_);
  bindungen_->liste(m_.BuchungsmonCmb, monat);
  merke(m_.BuchungsmonCmb, monat);
  g->addWidget(monat, z, 2);
  g->addWidget(paar(m_.ErhPauChk), z, 3);
  g->addWidget(zahl(m_.Kindergeldberechtigte, true), z++, 4);

  // Sums and reductions.
  auto* summen = new QGroupBox(lager_);
  auto* s = new QGridLayout(summen);
  s->addWidget(fest(QStringLiteral("Summe der Bausteine:")), 0, 0);
  s->addWidget(zahl(m_.BrMindTxt), 0, 1);
  s->addWidget(fest(QStringLiteral("+ proz. Minderung:")), 0, 2);
  s->addWidget(zahl(m_.ÜberZahlTxt), 0, 3);
  s->addWidget(fest(QStringLiteral("+ fixe Minderung:")), 0, 4);
  s->addWidget(zahl(m_.BarMinFix), 0, 5);
  s->addWidget(fest(QStringLiteral("Entgeltabsenkung")), 1, 0);
  s->addWidget(zahl(m_.BarUmwand), 1, 1);
  s->addWidget(fest(QStringLiteral("nicht tarifgeb. Entgelt")), 1, 2);
  s->addWidget(zahl(m_.NichtTarifTxt), 1, 3);
  s->addWidget(zahl(m_.AGPauschSteuer), 1, 4);
  s->addWidget(zahl(m_.ANPauschSteuer), 1, 5);
  s->addWidget(fest(QStringLiteral("< AG Pauschalsteuer AN >")), 2, 4, 1, 2, Qt::AlignHCenter);
  g->addWidget(summen, z++, 0, 1, 6);
  g->addWidget(text(m_.Label42), z++, 0, 1, 6);

  // The inner tabs: meal vouchers and travel meals.
  innereReiter_ = new QTabWidget(lager_);
  auto* essen = new QWidget(lager_);
  auto* eg = new QGridLayout(essen);
  eg->addWidget(text(m_.SachLbl[9]), 0, 0);
  eg->addWidget(zahl(m_.EssScheck, true), 0, 1);
  eg->addWidget(text(m_.SachLbl[12]), 0, 2);
  auto* art = new QGroupBox(lager_);
  auto* ag = new QVBoxLayout(art);
  std::vector<QRadioButton*> optionen;
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(lager_);
    optionen.push_back(o);
    merke(m_.ScheckOpt[i], o);
    ag->addWidget(o);
    // Tells the model when an option gains focus. Returning false lets Qt handle the event as
    // usual.
    filtern(o, [this](QEvent* ev) {
      if (ev->type() == QEvent::FocusIn) sicher(m_.ports().dialogs, [this] { m_.ScheckOpt_GotFocus(); });
      return false;
    });
  }
  bindungen_->optionen(m_.ScheckOpt, optionen);
  auto* zuschuss = text(m_.ZuschussLbl);
  zuschuss->setCursor(Qt::PointingHandCursor);
  // The label works as a button: a mouse release calls the model's click.
  filtern(zuschuss, [this](QEvent* ev) {
    if (ev->type() == QEvent::MouseButtonRelease) sicher(m_.ports().dialogs, [this] { m_.ZuschussLbl.click(); });
    return false;
  });
  ag->addWidget(zuschuss);
  eg->addWidget(art, 0, 3, 3, 1);
  eg->addWidget(fest(QStringLiteral("AG / AN:")), 1, 0);
  eg->addWidget(paar(m_.EssenChk), 1, 1);
  eg->addWidget(kaestchen(m_.DigEMChk), 1, 2);
  eg->addWidget(fest(QStringLiteral("Eigenanteil / Umwandlung:")), 2, 0);
  eg->addWidget(zahl(m_.EigenTeilTxt), 2, 1);
  eg->addWidget(zahl(m_.EssenSchUmwTxt), 2, 2);
  eg->addWidget(fest(QStringLiteral("pauschal / Umwandlung:")), 3, 0);
  eg->addWidget(zahl(m_.EssPauschANTxt), 3, 1);
  eg->addWidget(zahl(m_.EssPauschUmwTxt), 3, 2);
  innereReiter_->addTab(essen, QString());
  auto* reise = new QWidget(lager_);
  auto* rg = new QGridLayout(reise);
  rg->addWidget(fest(QStringLiteral("steuerfrei")), 0, 0);
  rg->addWidget(zahl(m_.VerPflTageFreiTxt, true), 0, 1);
  rg->addWidget(text(m_.SachLbl[13]), 0, 2);
  rg->addWidget(zahl(m_.VerpfFreiGeldTxt), 0, 3);
  rg->addWidget(text(m_.VMAAnzeigeLbl), 0, 4);
  rg->addWidget(fest(QStringLiteral("pauschal versteuert mit 25%")), 1, 0);
  rg->addWidget(zahl(m_.VerPflTagePauTxt, true), 1, 1);
  rg->addWidget(text(m_.SachLbl[11]), 1, 2);
  rg->addWidget(zahl(m_.VerpfPauGeldTxT), 1, 3);
  rg->addWidget(fest(QStringLiteral("AG / AN:")), 2, 0);
  rg->addWidget(paar(m_.VerpflPau), 2, 1);
  rg->addWidget(kaestchen(m_.FernChk), 2, 3);
  innereReiter_->addTab(reise, QString());
  registerBinden(m_.SSTab2, innereReiter_);
  g->addWidget(innereReiter_, z++, 0, 1, 6);
  g->setRowStretch(z, 1);

  // Focus events the model listens to.
  bindungen_->beimVerlassen(widgetFuer(m_.EssScheck), [this] { m_.EssScheck_LostFocus(); });
  bindungen_->beimVerlassen(widgetFuer(m_.WarenCmb), [this] { m_.WarenCmb_LostFocus(); });
  bindungen_->beimVerlassen(widgetFuer(m_.EntFernTageTxt), [this] { m_.EntFernTageTxt_LostFocus(); });
  bindungen_->beimVerlassen(widgetFuer(m_.BarMinFix), [this] { m_.BarMinFix_LostFocus(); });
  filtern(monat, [this](QEvent* ev) {
    if (ev->type() == QEvent::FocusIn) sicher(m_.ports().dialogs, [this] { m_.BuchungsmonCmb_GotFocus(); });
    return false;
  });
  return seite;
}

QWidget* CafeFenster::sonstigesReiter() {
  auto* seite = new QWidget(lager_);
  auto* g = new QGridLayout(seite);
  // Puts a caption bound to the field's own label text in front of the number box.
  auto beschriftet = [this](modules::Zahlfeld& feld) {
    auto* w = new QWidget(lager_);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    auto* l = new QLabel(lager_);
    bindungen_->feldBeschriftung(feld, l);
    h->addWidget(l);
    h->addWidget(zahl(feld), 1);
    return w;
  };
  int z = 0;
  g->addWidget(fest(QStringLiteral("Private Absicherung")), z++, 0, 1, 4);
  // Two rows of four fields, placed in columns 0 to 3.
  for (const auto& linie : {std::array{&m_.KTGLeistANTxT, &m_.GesamtSichKTxT, &m_.AGAbsichTxT, &m_.ANAusglTxT2},
                      std::array{&m_.ALVLeistANTxT, &m_.GesamtSichATxT, &m_.AGAbsich2TxT, &m_.ANAusglTxT}}) {
    for (int s = 0; s < 4; ++s) g->addWidget(beschriftet(*linie[static_cast<std::size_t>(s)]), z, s);
    ++z;
  }
  g->addWidget(fest(QStringLiteral("Gesamt / AG-Anteil / AN-Anteil")), z++, 1, 1, 3);
  g->addWidget(fest(QStringLiteral("Zahlung in Wertkonto:")), z, 0);
  g->addWidget(beschriftet(m_.ZeitwertKto), z, 1);
  g->addWidget(beschriftet(m_.WertkoAGTxT), z, 2);
  g->addWidget(beschriftet(m_.WertKoAllesTxT), z++, 3);
  g->addWidget(beschriftet(m_.SVAGgesetztTxT), z, 1, 1, 2);
  g->addWidget(beschriftet(m_.WertkoSVTxT), z++, 3);
  g->addWidget(fest(QStringLiteral("Bruttolohnerhöhung:")), z, 0);
  g->addWidget(zahl(m_.LohnerhTxt), z, 1);
  auto* prozent = new QCheckBox(lager_);
  bindungen_->kontrollkaestchen(m_.ErhProzChk, prozent);
  merke(m_.ErhProzChk, prozent);
  g->addWidget(prozent, z, 2, Qt::AlignRight);
  g->addWidget(beschriftet(m_.LErProzTxT), z++, 3);
  g->addWidget(text(m_.SachLbl[8]), z, 0);
  g->addWidget(zahl(m_.AGUnfall), z++, 1);
  g->addWidget(fest(QStringLiteral("Summe Bausteine on top:")), z, 0);
  g->addWidget(zahl(m_.ZusBauTxt), z++, 1);
  g->addWidget(beschriftet(m_.GKVZusNeu), z, 0, 1, 3);
  auto* kasse = new QLineEdit(lager_);
  bindungen_->textfeld(m_.GKVNeuNameTxT, kasse);
  merke(m_.GKVNeuNameTxT, kasse);
  g->addWidget(kasse, z++, 3);
  g->setRowStretch(z, 1);

  bindungen_->beimVerlassen(widgetFuer(m_.GesamtSichKTxT), [this] { m_.GesamtSichKTxT_LostFocus(); });
  bindungen_->beimVerlassen(widgetFuer(m_.GesamtSichATxT), [this] { m_.GesamtSichATxT_LostFocus(); });
  bindungen_->beimVerlassen(widgetFuer(m_.AGAbsichTxT), [this] { m_.AGAbsichTxT_LostFocus(); });
  bindungen_->beimVerlassen(widgetFuer(m_.AGAbsich2TxT), [this] { m_.AGAbsich2TxT_LostFocus(); });
  bindungen_->beimVerlassen(widgetFuer(m_.GKVZusNeu), [this] { m_.GKVZusNeu_LostFocus(); });
  // Text2 lives on the BAV tab. Its widget is found here only because bavReiter is added before
  // this tab.
  bindungen_->beimVerlassen(widgetFuer(m_.Text2), [this] { m_.Text2_LostFocus(); });
  return seite;
}

QWidget* CafeFenster::bkvReiter() {
  auto* seite = new QWidget(lager_);
  auto* g = new QGridLayout(seite);
  int z = 0;
  auto* tarif = new QLabel(lager_);
  bindungen_->feldBeschriftung(m_.BKVTarifTxT, tarif);
  g->addWidget(tarif, z, 0);
  g->addWidget(zahl(m_.BKVTarifTxT), z++, 1, 1, 2);
  auto* liste = new QComboBox(lager_);
  bindungen_->liste(m_.BKVTarifCmb, liste);
  merke(m_.BKVTarifCmb, liste);
  g->addWidget(fest(QStringLiteral("Standardtarif:")), z, 0);
  g->addWidget(liste, z, 1, 1, 2);
  auto* setzen = new QPushButton(lager_);
  bindungen_->knopf(m_.TarifSetzenCmd, setzen);
  merke(m_.TarifSetzenCmd, setzen);
  g->addWidget(setzen, z++, 3);
  g->addWidget(fest(QStringLiteral("Gesamtbeitrag")), z, 0);
  g->addWidget(text(m_.Label52), z, 1);
  g->addWidget(text(m_.Label51), z++, 2);
  g->addWidget(zahl(m_.bKVGesBeitragCmb), z, 0);
  g->addWidget(zahl(m_.bKVAGBeitrag), z, 1);
  g->addWidget(zahl(m_.bKVANBeitrag), z++, 2);

  auto* rahmen = new QGroupBox(lager_);
  bindungen_->rahmen(m_.Frame3, rahmen);
  merke(m_.Frame3, rahmen);
  auto* r = new QGridLayout(rahmen);
  std::vector<QRadioButton*> arten;
  // The three radio buttons follow the order of bkvArtopt.
  for (int i = 0; i < 3; ++i) {
    auto* o = new QRadioButton(lager_);
    arten.push_back(o);
    merke(m_.bkvArtopt[i], o);
    r->addWidget(o, i, 0, 1, 3);
  }
  bindungen_->optionen(m_.bkvArtopt, arten);
  r->addWidget(text(m_.Label56), 3, 0);
  r->addWidget(zahl(m_.bkvPauProzCmb, true), 3, 1);
  auto* hinweis = new QPushButton(lager_);
  hinweis->setMaximumWidth(30);
  bindungen_->knopf(m_.Command6, hinweis);
  merke(m_.Command6, hinweis);
  r->addWidget(hinweis, 3, 2);
  r->addWidget(text(m_.MeldeText), 4, 0, 1, 3);
  g->addWidget(rahmen, z++, 0, 1, 4);

  // Builds a row of four buttons, each one bound and recorded.
  auto knopfreihe = [this](std::array<CommandButton, 4>& knoepfe) {
    auto* w = new QWidget(lager_);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (auto& k : knoepfe) {
      auto* b = new QPushButton(lager_);
      bindungen_->knopf(k, b);
      merke(k, b);
      h->addWidget(b);
    }
    return w;
  };
  g->addWidget(fest(QStringLiteral("Produktblatt:")), z, 0);
  g->addWidget(knopfreihe(m_.PBCmd), z++, 1, 1, 3);
  g->addWidget(fest(QStringLiteral("Tarifbedingungen:")), z, 0);
  g->addWidget(knopfreihe(m_.TarBCmd), z++, 1, 1, 3);
  g->setRowStretch(z, 1);
  return seite;
}

void CafeFenster::menuesAufbauen() {
  // Each action is recorded in aktionen_. A shortcut is set only when one is given.
  auto eintrag = [this](QMenu* menue, MenuItem& m, const QKeySequence& taste = {}) {
    QAction* a = menue->addAction(QString());
    bindungen_->menue(m, a);
    if (!taste.isEmpty()) a->setShortcut(taste);
    aktionen_[&m] = a;
  };
  QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
  eintrag(datei, m_.mnuSpeichern[0], QKeySequence(QStringLiteral("Ctrl+S")));
  eintrag(datei, m_.mnuSpeichern[1], QKeySequence(QStringLiteral("Ctrl+U")));
  datei->addSeparator();
  eintrag(datei, m_.mnuBauNUllen, QKeySequence(QStringLiteral("Ctrl+N")));
  datei->addSeparator();
  eintrag(datei, m_.mnuEnde);
  QMenu* info = menuBar()->addMenu(QStringLiteral("&Info"));
  eintrag(info, m_.mnuEinst);
  info->addSeparator();
  eintrag(info, m_.mnuUeber2);
}

// --- Window ------------------------------------------------------------------------------------------------

void CafeFenster::fensterSpiegeln() {
  setWindowTitle(qtext(m_.Form.caption()));
  // Changes the font only when its bold state differs. Controls without a widget are skipped.
  for (auto [label, fett] : {std::pair{static_cast<QWidget*>(widgetFuer(m_.VMAAnzeigeLbl)), m_.VMAAnzeigeFett},
                             std::pair{widgetFuer(m_.ScheckOpt[0]), m_.ScheckOptFett[0]},
                             std::pair{widgetFuer(m_.ScheckOpt[1]), m_.ScheckOptFett[1]}}) {
    if (label == nullptr) continue;
    QFont f = label->font();
    if (f.bold() != fett) {
      f.setBold(fett);
      label->setFont(f);
    }
  }
  // The model's place is the window's inside; a place the user gave the
  // window by moving it is the model's too (moveEvent), so this moves the
  // window only when the model placed it elsewhere.
  const QPoint ort(static_cast<int>(m_.Left / kTwipsJePixel), static_cast<int>(m_.Top / kTwipsJePixel));
  // The position is applied only when either coordinate is nonzero; (0,0) leaves the window where
  // Qt put it. Example: Left 3000 and Top 1500 give (200, 100).
  if (m_.Left != 0 || m_.Top != 0) InnenortSetzen(*this, ort);
  // selbstGezeigt_ marks a show made for the model, so the WindowActivate that follows is not
  // forwarded. No hide takes place while the window is closing.
  if (m_.Form.visible() && !isVisible()) {
    selbstGezeigt_ = true;
    show();
  } else if (!m_.Form.visible() && isVisible() && !schliesstSich_) {
    selbstGezeigt_ = false;
    hide();
  }
}

bool CafeFenster::event(QEvent* e) {
  // Only an activation that the user caused, while the form is visible, reaches Form_Activate.
  if (e->type() == QEvent::WindowActivate) {
    if (selbstGezeigt_) {
      selbstGezeigt_ = false;  // the model activated itself when it showed the window
    } else if (m_.Form.visible()) {
      sicher(m_.ports().dialogs, [this] { m_.Form_Activate(); });
    }
  }
  return QMainWindow::event(e);
}

void CafeFenster::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  // Moves made while the window is hidden are ignored. Example: 100 px is stored as 1500 twips.
  if (!isVisible()) return;
  const QPoint innen = Innenort(*this);
  m_.Left = static_cast<int>(innen.x() * kTwipsJePixel);
  m_.Top = static_cast<int>(innen.y() * kTwipsJePixel);
}

void CafeFenster::closeEvent(QCloseEvent* e) {
  // A form that is already unloaded closes without asking.
  if (m_.entladen()) {
    e->accept();
    return;
  }
  // behalten starts as true, so if Form_QueryUnload throws, the window stays open.
  bool behalten = true;
  sicher(m_.ports().dialogs, [&] { behalten = m_.Form_QueryUnload(0); });
  if (behalten) {
    e->ignore();
    return;
  }
  // This is set before Form_Unload, so a Fensternachricht raised during unloading does not hide
  // the closing window.
  schliesstSich_ = true;
  sicher(m_.ports().dialogs, [this] { m_.Form_Unload(true); });
  e->accept();
}

}  // namespace mv::qtview
