/*
 * Builds the Qt windows for the settings model: the modal dialog with its seven tab pages, the
 * support-fund sub-dialog, the small option and hint windows, and the entry point that shows the
 * dialog. Each page is laid out by hand, and every model control is bound through one Bindungen.
 * Its key, focus and after-input hooks lead back to the Op. The dialog subscribes to the model's
 * change notifier and copies title, tab, widget state and any requested focus into Qt. After each
 * user input it closes itself once the model has unloaded or hidden itself.
 */
#include "calculator/settings/qt/op_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calculator/settings/qt/op_bindung.h"

namespace mv::rechner {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A fixed label of the layout (text the program's window carries but no
// handler ever changes).
QLabel* Fest(const char* text, QWidget* eltern) { return new QLabel(QString::fromUtf8(text), eltern); }

// A text box without rules gets no selection on focus. Fokusregel::Keine, and any value the switch
// does not name, also end at Keine.
Bindungen::Fokus FokusVon(const Feldregeln* r) {
  if (r == nullptr) return Bindungen::Fokus::Keine;
  switch (r->fokus) {
    case Fokusregel::AllesMarkieren: return Bindungen::Fokus::AllesMarkieren;
    case Fokusregel::OhneLetztesZeichen: return Bindungen::Fokus::OhneLetztesZeichen;
    case Fokusregel::Keine: break;
  }
  return Bindungen::Fokus::Keine;
}

// Twips of the original's layout to pixels of the screen.
int Pixel(int twips) { return twips / 15; }

}  // namespace

OpDialog::OpDialog(Op& op, QWidget* eltern) : QDialog(eltern), op_(op) {
  // The bindings use the model's own notifier, so a user input suspends the same notifier the
  // dialog subscribes to further down. The hooks must be set before any input can arrive.
  b_ = std::make_unique<Bindungen>(this, op_.aenderungen());
  b_->tastenregel = [this](const TextBox& feld, int zeichen) { return op_.TasteFiltern(feld, zeichen); };
  b_->fokusregel = [this](const TextBox& feld) { return FokusVon(op_.Regeln(feld)); };
  // Runs after every forwarded input, so a handler that unloads or hides the model closes the
  // dialog at once.
  b_->nachEingabe = [this] { SchliessenWennFertig(); };
  setModal(true);

  auto* haupt = new QVBoxLayout(this);
  auto* kopf = new QHBoxLayout;
  auto* ueberschrift = b_->label(op_.Bezeichnung12);
  QFont f = ueberschrift->font();
  f.setBold(true);
  ueberschrift->setFont(f);
  // The bold heading gets one share of the spare width, and the wrapping Label27 gets two.
  kopf->addWidget(ueberschrift, 1);
  kopf->addWidget(b_->label(op_.Label27, true), 2);
  haupt->addLayout(kopf);

  tabs_ = new QTabWidget(this);
  TabsAufbauen();
  haupt->addWidget(tabs_, 1);
  // A tab change by the user goes through eingabe, so TabSetzen and the handlers it sets off run
  // under the suspended notifier. Changes made by Aktualisieren are blocked from coming back here.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { b_->eingabe([this, tab] { op_.TabSetzen(tab); }); });

  auto* unten = new QHBoxLayout;
  unten->addStretch(1);
  unten->addWidget(b_->knopf(op_.Befehl1));
  haupt->addLayout(unten);

  // The subscription starts only after every widget is bound, and one refresh is run by hand, so
  // the first paint already shows the model's state.
  token_ = op_.aenderungen().subscribe([this] { Aktualisieren(); });
  Aktualisieren();

  const Fensterlage& lage = op_.lage();
  // The stored size is used only for an enlarged window with a known width. A width of 0 or less
  // keeps the size the layout chose.
  if (lage.breiteTwips > 0 && lage.vergroessert) resize(Pixel(lage.breiteTwips), Pixel(lage.hoeheTwips));
  if (lage.zentriert) {
    // screen() can be null, and then the dialog is not centred. adjustSize runs first, so the
    // centring uses the dialog's final size.
    if (QScreen* schirm = screen()) {
      adjustSize();
      move(schirm->geometry().center() - rect().center());
    }
  }
}

// Unsubscribing keeps the notifier from calling Aktualisieren on a destroyed dialog.
OpDialog::~OpDialog() { op_.aenderungen().unsubscribe(token_); }

QWidget* OpDialog::widget(const Control& control) const { return b_->widgetVon(control); }

void OpDialog::Aktualisieren() {
  setWindowTitle(Q(op_.Titel()));
  // Only a model tab that differs and lies within 0..count-1 is applied. An out-of-range Tab()
  // leaves the current page unchanged.
  if (tabs_->currentIndex() != op_.Tab() && op_.Tab() >= 0 && op_.Tab() < tabs_->count()) {
    const QSignalBlocker still(tabs_);
    tabs_->setCurrentIndex(op_.Tab());
  }
  b_->aktualisieren();
  // The focus request carries a counter, so each request is carried out exactly once. Later
  // refreshes with the same counter leave the focus where the user put it.
  if (op_.fokus().feld != nullptr && op_.fokus().zaehler != fokusGesehen_) {
    fokusGesehen_ = op_.fokus().zaehler;
    // qobject_cast yields null when the control is not bound to a line edit, so a focus request
    // for any other kind of control is ignored.
    if (auto* le = qobject_cast<QLineEdit*>(b_->widgetVon(*op_.fokus().feld))) {
      le->setFocus();
      le->selectAll();
    }
  }
}

void OpDialog::SchliessenWennFertig() {
  // An unloaded model ends the dialog with accept. A model that is only hidden ends it with
  // reject, and only while the dialog is still visible, so a repeated call does nothing.
  if (op_.entladen())
    accept();
  else if (!op_.sichtbar() && isVisible())
    reject();
}

void OpDialog::TabsAufbauen() {
  Bindungen& b = *b_;
  // Each page is a plain widget whose empty area is registered for mouse-enter on its frame
  // control. Pages are added in the order of the model's tab numbers 0..6, so the QTabWidget index
  // equals op_.Tab().
  const auto seite = [this, &b](const char* titel, Frame& rahmen) {
    auto* s = new QWidget(tabs_);
    b.maus(s, rahmen);  // the empty area of a page clears the status line
    tabs_->addTab(s, QString::fromUtf8(titel));
    return s;
  };

  // --- Tab 0 "SV" ---------------------------------------------------------------------
  {
    auto* s = seite("SV", op_.Soz[0]);
    auto* l = new QVBoxLayout(s);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(Fest("Bundesland:", s));
    zeile->addWidget(b.liste(op_.sv.Kombi1));
    zeile->addWidget(b.check(op_.sv.NeueLaender));
    zeile->addWidget(b.check(op_.sv.Knappsch));
    zeile->addWidget(b.check(op_.sv.Feiertagskompensation));
    zeile->addStretch(1);
    zeile->addWidget(b.label(op_.sv.Bezeichnung7));
    l->addLayout(zeile);

    auto* g = new QGridLayout;
    // Grid columns: 0 is the name, 1 the rate, 2 the assessment ceiling, 3 a button, and 4 a check
    // box or extra label. Column 5 takes the spare width.
    g->addWidget(Fest("Beitragssatz %", s), 0, 1);
    g->addWidget(Fest("Bemessungsgrenze", s), 0, 2);
    g->addWidget(b.label(op_.sv.Bezeichnung1), 1, 0);
    auto* satzKrank = b.label(op_.sv.SatzKrank);
    // Double-clicking a rate label runs the model's rate handler. These are the same handlers the
    // model calls itself to switch off a rate that is above zero.
    b.doppelklick(satzKrank, [this] { op_.SatzKrankDoppelklick(); });
    g->addWidget(satzKrank, 1, 1);
    g->addWidget(b.label(op_.sv.BemKrank), 1, 2);
    g->addWidget(b.knopf(op_.sv.Umschulung[0]), 1, 3);
    g->addWidget(b.check(op_.sv.KVP), 1, 4);
    g->addWidget(b.label(op_.sv.Bezeichnung9), 2, 0);
    auto* satzPflege = b.label(op_.sv.SatzPflege);
    b.doppelklick(satzPflege, [this] { op_.SatzPflegeDoppelklick(); });
    g->addWidget(satzPflege, 2, 1);
    g->addWidget(b.label(op_.sv.BemPflege), 2, 2);
    g->addWidget(Fest("Rentenvers.", s), 3, 0);
    auto* rente = new QHBoxLayout;
    auto* satzRente = b.label(op_.sv.SatzRente);
    auto* satzReKna = b.label(op_.sv.SatzReKna);
    b.doppelklick(satzRente, [this] { op_.SatzRenteDoppelklick(); });
    // SatzReKna shows RVSatz plus the Knappschaft extra rate, and a double click on it runs the
    // same pension handler as SatzRente.
    b.doppelklick(satzReKna, [this] { op_.SatzRenteDoppelklick(); });
    rente->addWidget(satzRente);
    rente->addWidget(satzReKna);
    g->addLayout(rente, 3, 1);
    g->addWidget(b.label(op_.sv.BemRente), 3, 2);
    g->addWidget(b.knopf(op_.sv.Umschulung[1]), 3, 3);
    g->addWidget(b.label(op_.sv.Pendelwort), 3, 4);
    g->addWidget(Fest("Arbeitslosenvers.", s), 4, 0);
    auto* satzAV = b.label(op_.sv.SatzArbeitslos);
    b.doppelklick(satzAV, [this] { op_.SatzArbeitslosDoppelklick(); });
    g->addWidget(satzAV, 4, 1);
    g->addWidget(b.label(op_.sv.BemArbeitslos), 4, 2);
    g->addWidget(b.label(op_.sv.Bezeichnung13), 5, 0);
    g->addWidget(b.label(op_.sv.GerSV), 5, 2);
    g->addWidget(b.knopf(op_.sv.Befehl2), 5, 3, 1, 2);
    g->addWidget(b.label(op_.sv.Label20), 6, 0, 1, 2);
    g->addWidget(b.label(op_.sv.Label21), 6, 2);
    g->setColumnStretch(5, 1);
    l->addLayout(g);

    auto* frei = b.rahmen(op_.sv.Frame3D1);
    auto* fl = new QGridLayout(frei);
    auto* optionen = new QHBoxLayout;
    // The four FreiKrank choices, 0 to 3, sit in one row, with the two check boxes after them.
    for (int i = 0; i < 4; ++i) optionen->addWidget(b.option(op_.sv.FreiKrank, i));
    optionen->addWidget(b.check(op_.sv.immerDa));
    optionen->addStretch(1);
    optionen->addWidget(b.check(op_.sv.PrivKVchk));
    fl->addLayout(optionen, 0, 0, 1, 3);
    fl->addWidget(b.label(op_.sv.Bezeichnung15), 1, 1);
    fl->addWidget(Fest("Arbeitgeber-Erstattung", frei), 1, 2);
    fl->addWidget(Fest("Krankenversicherung", frei), 2, 0);
    // Text boxes without a width argument are nine zeros wide.
    fl->addWidget(b.text(op_.sv.FreiBeitrag), 2, 1);
    fl->addWidget(b.text(op_.sv.Erstatt), 2, 2);
    fl->addWidget(Fest("Pflegeversicherung", frei), 3, 0);
    fl->addWidget(b.text(op_.sv.FreiPflege), 3, 1);
    fl->addWidget(b.text(op_.sv.ErstPflege), 3, 2);
    fl->addWidget(b.label(op_.sv.GesamtPVtxt), 4, 0);
    fl->addWidget(b.text(op_.sv.GesamtPKPV), 4, 1);
    l->addWidget(frei);
    l->addStretch(1);
  }

  // --- Tab 1 "Einmal" --------------------------------------------------------------------
  {
    auto* s = seite("Einmal", op_.Soz[1]);
    auto* l = new QGridLayout(s);
    auto& e = op_.einmal;
    l->addWidget(Fest("Einmalzahlungen (Urlaubsgeld, Weihnachtsgeld etc.) im Monat", s), 0, 0, 1, 2);
    l->addWidget(b.text(e.EinMalZahl), 0, 2);
    l->addWidget(b.label(e.B39), 0, 3, 1, 2);
    l->addWidget(b.label(e.Label2), 1, 0, 1, 2);
    auto* var = new QHBoxLayout;
    var->addWidget(b.option(e.variante, 0));
    var->addWidget(b.option(e.variante, 1));
    l->addLayout(var, 1, 2, 1, 2);
    l->addWidget(b.label(e.B37), 2, 0);
    // Narrow fields get a width argument: 3 characters for the month, 5 for AltKV and 4 for the
    // count of SV days.
    l->addWidget(b.text(e.Monat, 3), 2, 2);
    l->addWidget(b.check(e.Bezeichnung25), 2, 3);
    l->addWidget(b.label(e.Label19), 2, 4);
    l->addWidget(b.label(e.Bezeichnung11), 3, 0, 1, 2);
    l->addWidget(b.text(e.AltKV, 5), 3, 2);
    l->addWidget(b.label(e.B36, true), 4, 0, 1, 5);
    l->addWidget(b.label(e.Label4), 5, 0, 1, 2);
    l->addWidget(b.text(e.SteuBisher), 5, 2);
    l->addWidget(b.label(e.Label12), 6, 0, 1, 2);
    l->addWidget(b.text(e.EZbisher), 6, 2);
    l->addWidget(b.label(e.Label15), 7, 2);
    l->addWidget(b.label(e.Label16), 7, 3);
    l->addWidget(b.label(e.Label17), 7, 4);
    l->addWidget(b.label(e.Label5), 8, 0, 1, 2);
    l->addWidget(b.text(e.SVBisher), 8, 2);
    l->addWidget(b.text(e.SVbisherAV), 8, 3);
    l->addWidget(b.text(e.SVbisherRV), 8, 4);
    l->addWidget(b.label(e.Label3), 9, 0, 1, 2);
    l->addWidget(b.label(e.svpflichtigKV), 9, 2);
    l->addWidget(b.label(e.svpflichtigAV), 9, 3);
    l->addWidget(b.label(e.svpflichtigRV), 9, 4);
    l->addWidget(b.label(e.Label6), 10, 0, 1, 2);
    l->addWidget(b.text(e.SVtage, 4), 10, 2);
    l->setRowStretch(11, 1);
    l->setColumnStretch(5, 1);
  }

  // --- Tab 2 "Kirche" --------------------------------------------------------------------
  {
    auto* s = seite("Kirche", op_.Soz[2]);
    auto* l = new QGridLayout(s);
    auto& k = op_.kirche;
    l->addWidget(b.check(k.Kirchensteuerpflichtig), 0, 0);
    auto* r1 = b.rahmen(k.Rahmen1);
    auto* r1l = new QVBoxLayout(r1);
    r1l->addWidget(b.option(k.Hebesatz, 0));
    r1l->addWidget(b.option(k.Hebesatz, 1));
    l->addWidget(r1, 1, 0);
    auto* r2 = b.rahmen(k.Rahmen2);
    auto* r2l = new QVBoxLayout(r2);
    // Only choices 1 to 4 of Kappung get radio buttons.
    for (int i = 1; i <= 4; ++i) r2l->addWidget(b.option(k.Kappung, i));
    l->addWidget(r2, 1, 1);
    auto* r3 = b.rahmen(k.Frame3D4);
    auto* r3l = new QGridLayout(r3);
    // Ten PauKir choices in two columns of five. i % 5 gives the row and i / 5 the column, so
    // choice 7 lands in row 2, column 1.
    for (int i = 0; i < 10; ++i) r3l->addWidget(b.option(k.PauKir, i), i % 5, i / 5);
    l->addWidget(r3, 1, 2);
    l->addWidget(b.label(k.Bezeichnung26), 2, 0);
    l->addWidget(b.text(k.MiniBeKir, 6), 2, 1);
    l->addWidget(b.label(k.Label1), 3, 0);
    l->addWidget(b.text(k.MiniKir, 6), 3, 1);
    l->addWidget(b.label(k.Bezeichnung36), 4, 0, 1, 3);
    l->setRowStretch(5, 1);
    l->setColumnStretch(3, 1);
  }

  // --- Tab 3 "Vermögen" ------------------------------------------------------------------
  {
    auto* s = seite("Vermögen", op_.Soz[3]);
    auto* l = new QGridLayout(s);
    auto& v = op_.vermoegen;
    auto* ges = b.rahmen(v.VerGes);
    auto* gl = new QVBoxLayout(ges);
    for (int i = 0; i < 8; ++i) gl->addWidget(b.option(v.VermLeist, i));
    auto* and1 = new QHBoxLayout;
    and1->addWidget(b.text(v.AndVerm, 6));
    and1->addWidget(b.label(v.Bezeichnung39));
    gl->addLayout(and1);
    // The total frame spans rows 0 and 1 of column 0, with the employer-share frame beside it in
    // column 1.
    l->addWidget(ges, 0, 0, 2, 1);
    auto* teil = b.rahmen(v.Rahmen4);
    auto* tl = new QVBoxLayout(teil);
    for (int i = 0; i < 8; ++i) tl->addWidget(b.option(v.ArbGebTeil, i));
    auto* and2 = new QHBoxLayout;
    and2->addWidget(b.text(v.Text1, 6));
    and2->addWidget(b.label(v.Bezeichnung14));
    tl->addLayout(and2);
    l->addWidget(teil, 0, 1, 2, 1);
    auto* enth = b.rahmen(v.Frame3D3);
    auto* el = new QVBoxLayout(enth);
    el->addWidget(b.option(v.Enthalten, 0));
    el->addWidget(b.option(v.Enthalten, 1));
    l->addWidget(enth, 0, 2);
    // The button spans both frame columns in row 2; row 3 takes the spare height.
    l->addWidget(b.knopf(v.FoerdergrenzenCmd), 2, 0, 1, 2);
    l->setRowStretch(3, 1);
    l->setColumnStretch(3, 1);
  }

  // --- Tab 4 "Versorg." ------------------------------------------------------------------
  {
    auto* s = seite("Versorg.", op_.Soz[4]);
    auto* l = new QGridLayout(s);
    auto& v = op_.versorgung;
    l->addWidget(b.label(v.Bezeichnung17[0]), 0, 0);
    l->addWidget(b.text(v.Versorgung), 0, 1);
    l->addWidget(b.knopf(v.Command4), 0, 2);
    l->addWidget(b.label(v.Bezeichnung17[1], true), 1, 0, 1, 3);
    l->addWidget(b.label(v.Bezeichnung17[2]), 2, 0);
    l->addWidget(b.liste(v.Combo2), 2, 1);
    l->addWidget(b.label(v.Bezeichnung17[5]), 3, 0);
    l->addWidget(b.text(v.JanVBezug), 3, 1);
    l->addWidget(b.label(v.Label28), 3, 2);
    l->addWidget(b.label(v.Bezeichnung17[3]), 4, 0);
    l->addWidget(b.text(v.SonderVBezug), 4, 1);
    l->addWidget(b.label(v.Label29), 4, 2);
    auto* jahr64 = new QHBoxLayout;
    jahr64->addWidget(b.check(v.Jahr64));
    jahr64->addWidget(b.label(v.Bezeichnung18));
    jahr64->addStretch(1);
    l->addLayout(jahr64, 5, 0, 1, 3);
    // AltersrenteChk, Combo3 and Bezeichnung17[4] and [6] are always laid out. Jahr64Klick makes
    // them visible and Jahr64Geloescht hides them.
    l->addWidget(b.check(v.AltersrenteChk), 6, 0);
    l->addWidget(b.label(v.Bezeichnung17[4]), 7, 0);
    l->addWidget(b.liste(v.Combo3), 7, 1);
    l->addWidget(b.label(v.Bezeichnung17[6]), 8, 0);
    l->setRowStretch(9, 1);
    l->setColumnStretch(3, 1);
  }

  // --- Tab 5 "Sonst1" --------------------------------------------------------------------
  {
    auto* s = seite("Sonst1", op_.Soz[5]);
    auto* l = new QGridLayout(s);
    auto& o = op_.sonst1;
    l->addWidget(b.label(o.Bezeichnung22), 0, 0, 1, 3);
    l->addWidget(b.text(o.GeldVorteil), 0, 3);
    l->addWidget(b.label(o.Bezeichnung6), 0, 4);
    l->addWidget(b.knopf(o.Command2), 0, 5);
    l->addWidget(b.label(o.Label7), 1, 0, 1, 6);
    auto* umlagen = new QHBoxLayout;
    umlagen->addWidget(b.label(o.Label8));
    umlagen->addWidget(b.text(o.U1Text, 5));
    umlagen->addWidget(b.label(o.Label9));
    umlagen->addWidget(b.text(o.U2Text, 5));
    umlagen->addWidget(b.label(o.Label10));
    umlagen->addWidget(b.text(o.BGText, 5));
    umlagen->addWidget(b.label(o.Label11));
    umlagen->addStretch(1);
    l->addLayout(umlagen, 2, 0, 1, 6);
    // The InsoChk caption is rewritten by InsoKlick with the current levy rate, and the check box
    // updater copies it into the widget.
    l->addWidget(b.check(o.InsoChk), 3, 0, 1, 3);
    l->addWidget(b.check(o.Kurzfrist), 4, 0, 1, 6);
    auto* kammer = new QHBoxLayout;
    kammer->addWidget(b.label(o.Bezeichnung27));
    kammer->addWidget(b.text(o.KammBei, 5));
    kammer->addWidget(Fest("%  ab", s));
    kammer->addWidget(b.text(o.Kammab, 7));
    kammer->addWidget(Fest("max.", s));
    kammer->addWidget(b.text(o.Kammmax, 7));
    kammer->addStretch(1);
    l->addLayout(kammer, 5, 0, 1, 6);
    // Clearing Check3D2 hides SVbrutto and resets its text to "0" through the model's handler.
    l->addWidget(b.check(o.Check3D2), 6, 0, 1, 3);
    l->addWidget(b.text(o.SVbrutto), 6, 3);
    l->addWidget(b.label(o.Bezeichnung38), 7, 0, 1, 3);
    l->addWidget(b.label(o.EURFak), 7, 3);
    l->setRowStretch(8, 1);
    l->setColumnStretch(6, 1);
  }

  // --- Tab 6 "Sonst2/BAV" ----------------------------------------------------------------
  {
    auto* s = seite("Sonst2/BAV", op_.Soz[6]);
    auto* l = new QVBoxLayout(s);
    auto& v = op_.bav;
    auto* dv = b.rahmen(v.Frame1);
    auto* dl = new QGridLayout(dv);
    dl->addWidget(b.option(v.AltNeu, 0), 0, 0);
    dl->addWidget(b.option(v.AltNeu, 1), 0, 1);
    auto* betrag = new QHBoxLayout;
    betrag->addWidget(b.text(v.DirektVers));
    betrag->addWidget(b.label(v.Label18));
    dl->addLayout(betrag, 0, 2);
    // FreiCheckFokusErhalten(0) runs before the box's value changes, within the same forwarded
    // input. The second box further down does the same with index 1.
    dl->addWidget(b.check(v.FreiCheck[0], [this] { op_.FreiCheckFokusErhalten(0); }), 0, 3);
    auto* grenze = new QHBoxLayout;
    grenze->addWidget(b.check(v.DVBegrenzung));
    grenze->addWidget(b.label(v.Bezeichnung35));
    grenze->addStretch(1);
    dl->addLayout(grenze, 1, 0, 1, 4);
    dl->addWidget(b.option(v.DirektArt, 0), 2, 0, 1, 2);
    dl->addWidget(b.option(v.DirektArt, 1), 2, 2);
    dl->addWidget(b.check(v.KirchFrei), 3, 0, 1, 2);
    dl->addWidget(b.check(v.AGUebernahme), 3, 2, 1, 2);
    dl->addWidget(b.label(v.Label23, true), 4, 0, 1, 4);
    l->addWidget(dv);

    auto* wege = new QHBoxLayout;
    wege->addWidget(b.label(v.Label22));
    wege->addWidget(b.knopf(v.Command3));
    wege->addWidget(b.label(v.Label25));
    wege->addWidget(b.check(v.FreiCheck[1], [this] { op_.FreiCheckFokusErhalten(1); }));
    wege->addWidget(b.check(v.Neu05));
    wege->addStretch(1);
    l->addLayout(wege);
    auto* knoepfe = new QHBoxLayout;
    // Adds one button per Befehl3 element, in array order.
    for (auto& k : v.Befehl3) knoepfe->addWidget(b.knopf(k));
    l->addLayout(knoepfe);

    auto* frei = new QGridLayout;
    // The name fields are 22 characters wide. The amount columns 1, 3 and 5 line up across both
    // rows.
    frei->addWidget(b.text(v.SteuFreiBen, 22), 0, 0);
    frei->addWidget(b.text(v.SteuerFrei), 0, 1);
    frei->addWidget(b.label(v.Label26), 0, 2);
    frei->addWidget(b.text(v.SteuerFrei2), 0, 3);
    frei->addWidget(b.label(v.Label24), 0, 4);
    frei->addWidget(b.text(v.Steuerfrei3), 0, 5);
    frei->addWidget(b.text(v.SVTextung, 22), 1, 0);
    frei->addWidget(b.text(v.SVfreiallg), 1, 1);
    frei->addWidget(b.text(v.SVFrei2), 1, 3);
    frei->addWidget(b.text(v.SVFrei3), 1, 5);
    frei->setColumnStretch(6, 1);
    l->addLayout(frei);

    auto* kind = new QHBoxLayout;
    kind->addWidget(b.check(v.Kindstell));
    kind->addWidget(b.label(v.Bezeichnung34));
    kind->addStretch(1);
    l->addLayout(kind);

    auto* abzug = new QGridLayout;
    // Three rows, 0 to 2, each with a name field and an amount field; the index is cast to
    // std::size_t for the arrays.
    for (int i = 0; i < 3; ++i) {
      abzug->addWidget(b.text(v.BenennungAbzug[static_cast<std::size_t>(i)], 22), i, 0);
      abzug->addWidget(b.text(v.SonstAbzug[static_cast<std::size_t>(i)]), i, 1);
    }
    // Combo1 sits beside the second deduction, and Command1 beside the third.
    abzug->addWidget(b.liste(v.Combo1), 1, 2);
    abzug->addWidget(b.knopf(v.Command1), 2, 2);
    abzug->setColumnStretch(3, 1);
    l->addLayout(abzug);
    l->addWidget(b.label(v.Bezeichnung24));
    l->addStretch(1);
  }
}

// --- Support-fund sub-dialog -------------------------------------------------------------

OpBAVFenster::OpBAVFenster(BAVDialog& dialog, QWidget* eltern) : QDialog(eltern), dialog_(dialog) {
  // The sub-dialog has its own Bindungen on the sub-dialog's notifier. Its key rule looks only at
  // the key, not the field, and no focus rule is set.
  b_ = std::make_unique<Bindungen>(this, dialog_.aenderungen());
  b_->tastenregel = [](const TextBox&, int zeichen) { return BAVDialog::TasteFiltern(zeichen); };
  b_->nachEingabe = [this] {
    // Checked after every input, so the window accepts as soon as the sub-dialog reports itself
    // closed.
    if (dialog_.geschlossen()) accept();
  };
  setModal(true);
  setWindowTitle(Q(dialog_.Titel()));
  auto* l = new QGridLayout(this);
  l->addWidget(b_->label(dialog_.Bezeichnung1[0], true), 0, 0, 1, 3);
  l->addWidget(b_->label(dialog_.Bezeichnung1[2]), 1, 0);
  l->addWidget(b_->text(dialog_.BAVwert), 1, 1);
  l->addWidget(b_->label(dialog_.Label2, true), 1, 2);
  l->addWidget(b_->label(dialog_.Bezeichnung1[1], true), 2, 0, 1, 3);
  l->addWidget(b_->label(dialog_.Label1, true), 3, 0, 1, 3);
  l->addWidget(b_->knopf(dialog_.Befehl1[0]), 4, 0);
  l->addWidget(b_->knopf(dialog_.Befehl1[1]), 4, 2);
  // The dark-red lines below show only in the enlarged window.
  for (int i : {3, 4, 5}) l->addWidget(b_->label(dialog_.Bezeichnung1[static_cast<std::size_t>(i)], true), 2 + i, 0, 1, 3);
  // One refresh runs by hand after subscribing, so the window shows the model's texts before any
  // change is announced.
  token_ = dialog_.aenderungen().subscribe([this] { b_->aktualisieren(); });
  b_->aktualisieren();
  // The minimum width is kBreiteTwips converted at 15 twips per pixel.
  setMinimumWidth(Pixel(BAVDialog::kBreiteTwips));
}

OpBAVFenster::~OpBAVFenster() { dialog_.aenderungen().unsubscribe(token_); }

// --- Small windows -------------------------------------------------------------------

void QtOpFenster::BAVZeigen(BAVDialog& dialog) {
  // exec blocks until the sub-dialog closes. The window exists on the stack only for that time.
  OpBAVFenster fenster(dialog, eltern_);
  fenster.exec();
}

void QtOpFenster::NebenfensterZeigen(OpNebenfenster art) {
  // The mini-job options are a local dialog that reads and writes the case directly, without a
  // bound model.
  if (art == OpNebenfenster::MinijobOptionen) {
    engine::LohnFall& f = motor_.Zustand().fall;
    QDialog d(eltern_);
    d.setWindowTitle(QString::fromUtf8("Optionen: Mini-Job & Gleitzone"));
    auto* l = new QVBoxLayout(&d);
    auto* minijob = new QCheckBox(QString::fromUtf8("Regelung für geringfügige Beschäftigung (Mini-Job) anwenden"), &d);
    // A switch counts as on when it is non-zero. OK writes -1 for on and 0 for off and sets
    // DatenGeaendert, while Cancel leaves the case untouched.
    minijob->setChecked(f.MinijobSchalter[1] != 0);
    auto* gleitzone = new QCheckBox(QString::fromUtf8("Regelung für die Gleitzone (Übergangsbereich) anwenden"), &d);
    gleitzone->setChecked(f.GleitzoneAnwenden != 0);
    l->addWidget(minijob);
    l->addWidget(gleitzone);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("Abbrechen"));
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(knoepfe);
    if (d.exec() == QDialog::Accepted) {
      f.MinijobSchalter[1] = minijob->isChecked() ? -1 : 0;
      f.GleitzoneAnwenden = gleitzone->isChecked() ? -1 : 0;
      f.DatenGeaendert = 1;
    }
    return;
  }
  // Every other kind shows a fixed information box. MinijobOptionen has already returned above,
  // and a kind the switch does not name shows an empty title and text.
  const char* titel = "";
  const char* text = "";
  switch (art) {
    case OpNebenfenster::Info:
      titel = "Info";
      text = "Brutto-Netto-Rechner: Einstellungen des Berechnungsfalls.";
      break;
    case OpNebenfenster::Foerderhinweise:
      titel = "Hinweise zu Förderungen und Fördergrenzen";
      text =
          "Vermögenswirksame Leistungen werden mit der Arbeitnehmer-Sparzulage gefördert (5. VermBG): 20 % auf "
          "bis zu 400 € im Jahr für Beteiligungen und 9 % auf bis zu 470 € im Jahr für Bausparen, jeweils nur "
          "bis zur Einkommensgrenze des Jahres.";
      break;
    case OpNebenfenster::PKWNutzung:
      titel = "PKW-Nutzung";
      text =
          "Den geldwerten Vorteil der privaten Nutzung eines Firmenwagens (z. B. 1 % des Listenpreises im Monat) "
          "bitte in das Feld \"geldwerter Vorteil pro Monat\" eintragen.";
      break;
    case OpNebenfenster::Pfaendung:
      titel = "Pfändung";
      text = "Einen gepfändeten Betrag bitte als negativen Netto-Be-/Abzug eintragen.";
      break;
    case OpNebenfenster::Zusatzhinweis:
      titel = "zusätzlich steuerfrei";
      text =
          "Für Versorgungszusagen nach dem 31.12.2004 ist zusätzlich zu 4 % der Beitragsbemessungsgrenze ein "
          "weiterer Betrag steuerfrei (§ 3 Nr. 63 EStG), nicht aber sozialversicherungsfrei.";
      break;
    case OpNebenfenster::MinijobOptionen: break;
  }
  QMessageBox::information(eltern_, QString::fromUtf8(titel), QString::fromUtf8(text));
}

OpLadeErgebnis OpDialogZeigen(const OpUmgebung& umgebung, int tab, QWidget* eltern) {
  // The callback shows the modal dialog for the Op that OpZeigen prepared. The dialog lives only
  // inside the callback, and exec returns once SchliessenWennFertig or the user closes it.
  return OpZeigen(umgebung, tab, {}, [eltern](Op& op) {
    OpDialog dialog(op, eltern);
    dialog.exec();
  });
}

}  // namespace mv::rechner
