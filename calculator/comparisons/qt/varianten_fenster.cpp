/*
 * Builds the read-only Qt windows for the variant comparisons, and the entry functions that run a
 * comparison without a window and then show its result. Each entry function asks a comparison
 * object for its result and returns false when there is none. Where the frame keeps a string it
 * copies the comparison input into it, builds a dialog from the result and hands it to Zeigen. The
 * dialogs only place model texts into tables through Tabelle, Zelle and Einpassen. StaffelDialog
 * is the only one that calculates again, refilling its table from its Staffelberechnung whenever
 * Berechnen runs.
 */
#include "calculator/comparisons/qt/varianten_fenster.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/lauf_arbeitgeber.h"
#include "platform/number_text.h"

namespace mv::rechner {

namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The row and column counts come from the label lists, so callers must pass one label for each row
// and column they fill. The table belongs to eltern and is display-only: it allows no editing and
// no selection.
QTableWidget* Tabelle(QWidget* eltern, const QStringList& zeilen, const QStringList& spalten) {
  auto* t = new QTableWidget(static_cast<int>(zeilen.size()), static_cast<int>(spalten.size()), eltern);
  t->setVerticalHeaderLabels(zeilen);
  t->setHorizontalHeaderLabels(spalten);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return t;
}

// setItem hands the item to the table and replaces any item already in that cell, which is how
// StaffelDialog::Berechnen refills the same cells without leaking. fett marks pay-out and total
// rows.
void Zelle(QTableWidget* t, int zeile, int spalte, const std::string& text, bool fett = false) {
  auto* item = new QTableWidgetItem(Q(text));
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (fett) {
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
  }
  t->setItem(zeile, spalte, item);
}

// The table's full size, so the window opens without scroll bars.
void Einpassen(QTableWidget* t) {
  t->resizeColumnsToContents();
  t->resizeRowsToContents();
  // Width is the row-label header, plus the summed column widths (the horizontal header's length),
  // plus the frame on both sides; height is built the same way from the header height and the
  // summed row heights. This must follow the two resize calls so the lengths reflect the texts.
  const int breite = t->verticalHeader()->sizeHint().width() + t->horizontalHeader()->length() + 2 * t->frameWidth();
  const int hoehe = t->horizontalHeader()->sizeHint().height() + t->verticalHeader()->length() + 2 * t->frameWidth();
  t->setMinimumSize(breite, hoehe);
  // A fixed maximum height keeps extra dialog height from stretching the table into empty rows.
  t->setMaximumHeight(hoehe);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The button accepts the dialog, so exec returns Accepted; the ampersand gives it the Alt+S
// shortcut.
void Schliessen(QDialog* d, QVBoxLayout* layout) {
  auto* knopf = new QPushButton(QStringLiteral("&Schließen"), d);
  QObject::connect(knopf, &QPushButton::clicked, d, &QDialog::accept);
  layout->addWidget(knopf, 0, Qt::AlignRight);
}

}  // namespace

// One of three layouts is chosen by VergleichsArt: wage raises, working-time account, or four
// plain variants. The kind changes only the title, the column labels and three row labels; the
// cell data comes from the same model fields in every case.
VariantenDialog::VariantenDialog(const Variantenfenster& w, QWidget* eltern) : QDialog(eltern) {
  const bool erhoehung = w.VergleichsArt == kArtLohnerhoehung;
  const bool laz = w.VergleichsArt == kArtLAZKonto;
  setWindowTitle(erhoehung ? QStringLiteral("Lohnerhöhungen") : QStringLiteral("Variantenvergleich"));
  QStringList spalten;
  // The raises' model keeps its columns in the order they are computed (one,
  // three, two steps); the window shows them ascending.
  std::array<std::size_t, 4> reihenfolge{0, 1, 2, 3};
  if (erhoehung) {
    spalten = {QStringLiteral("Ausgangsfall"), QStringLiteral("+ 1 Stufe"), QStringLiteral("+ 2 Stufen"),
               QStringLiteral("+ 3 Stufen")};
    // Display column 2 ("+ 2 Stufen") reads model index 3, and column 3 reads index 2.
    reihenfolge = {0, 1, 3, 2};
  } else if (laz) {
    spalten = {QStringLiteral("aus Netto"), QStringLiteral("DV §40b"), QStringLiteral("LAZ-Konto"),
               QStringLiteral("U-Kasse")};
  } else {
    spalten = {QStringLiteral("Variante 1"), QStringLiteral("Variante 2"), QStringLiteral("Variante 3"),
               QStringLiteral("Variante 4")};
  }
  // Rows 8, 10 and 11 change their label with the kind. The order here must match the pointer
  // array in the loop below, row for row.
  const QStringList zeilen = {QStringLiteral("Lohnsteuer"),       QStringLiteral("Solidaritätszuschlag"),
                              QStringLiteral("Kirchensteuer"),    QStringLiteral("Pauschalsteuern"),
                              QStringLiteral("Krankenversicherung"), QStringLiteral("Rentenversicherung"),
                              QStringLiteral("Pflegeversicherung"),  QStringLiteral("Arbeitslosenversicherung"),
                              erhoehung ? QStringLiteral("Erhöhung") : QStringLiteral("Zahlbetrag"),
                              QStringLiteral("Auszahlung"),
                              laz ? QStringLiteral("Einzahlung") : QStringLiteral("Personalkosten"),
                              erhoehung ? QStringLiteral("Bruttoeinkommen") : QStringLiteral("Effektiv")};
  tabelle_ = Tabelle(this, zeilen, spalten);
  // Display column c reads model index reihenfolge[c], so each model field needs at least four
  // entries. Row 9 (Auszahlung) is bold.
  for (int c = 0; c < 4; ++c) {
    const std::size_t i = reihenfolge[static_cast<std::size_t>(c)];
    const std::array<const std::string*, 12> werte = {&w.Steuern[i],  &w.SoliBei[i],       &w.KirchSteuer[i],
                                                      &w.PauschAnz[i], &w.KrankBei[i],      &w.RentBei[i],
                                                      &w.PflegeBei[i], &w.ArbeitslosBei[i], &w.SonstigZuegli[i],
                                                      &w.NettoE[i],    &w.NettoP[i],        &w.Effektiv[i]};
    for (int r = 0; r < 12; ++r) Zelle(tabelle_, r, c, *werte[static_cast<std::size_t>(r)], r == 9);
  }
  // Fitting comes after every cell is filled, so the column widths match the longest texts.
  Einpassen(tabelle_);
  auto* layout = new QVBoxLayout(this);
  // "Auszahlung vorher" is appended only when the model carries a starting net text.
  layout->addWidget(new QLabel(QStringLiteral("Bruttoeinkommen: ") + Q(w.BruttoEinkommen) +
                                   (w.AusgangsNettoText.empty() ? QString()
                                                                : QStringLiteral("    Auszahlung vorher: ") +
                                                                      Q(w.AusgangsNettoText)),
                               this));
  layout->addWidget(tabelle_);
  // The note about current settings appears only when the model asks for it.
  if (w.GrenzungSichtbar)
    layout->addWidget(new QLabel(QStringLiteral("Es gelten die momentanen Einstellungen."), this));
  Schliessen(this, layout);
}

// The net form is chosen only by a non-empty Nettoverzicht. Column 0 comes from the base window
// data at index 0; columns 1 to 6 come from the comparison store.
AltersvorsorgeDialog::AltersvorsorgeDialog(const Altersvorsorgedaten& d, QWidget* eltern) : QDialog(eltern) {
  const bool netto = !d.Nettoverzicht.empty();
  setWindowTitle(netto ? QStringLiteral("Vergleich Altersvorsorge (netto)") : QStringLiteral("Vergleich Altersvorsorge"));
  // Base, then the routes in the order of the store (column 6 repeats the
  // Pensionskasse and is left out).
  const std::array<int, 6> routen{0, 1, 2, 3, 4, 5};
  const QStringList spalten = {QStringLiteral("aus Netto"),      QStringLiteral("DV §40b Verzicht"),
                               QStringLiteral("DV §40b zusätzl."), QStringLiteral("U-Kasse"),
                               QStringLiteral("Pensionskasse"),  QStringLiteral("Pensionsfonds"),
                               QStringLiteral("LAZ-Konto")};
  const QStringList zeilen = {QStringLiteral("Lohnsteuer"),        QStringLiteral("Solidaritätszuschlag"),
                              QStringLiteral("Kirchensteuer"),     QStringLiteral("Pauschalsteuern"),
                              QStringLiteral("Krankenversicherung"), QStringLiteral("Rentenversicherung"),
                              QStringLiteral("Arbeitslosenversicherung"), QStringLiteral("Pflegeversicherung"),
                              QStringLiteral("Anlage"),            QStringLiteral("Auszahlung"),
                              QStringLiteral("Personalkosten"),    QStringLiteral("Netto mehr"),
                              QStringLiteral("Personalkosten mehr"), QStringLiteral("Nettoaufwand")};
  tabelle_ = Tabelle(this, zeilen, spalten);
  const Variantenfenster& w = d.fenster;
  // Rows 11 and 12 ("Netto mehr", "Personalkosten mehr") stay empty for the base, which has no
  // difference to itself. Row 8 ("Anlage") takes SonstigZuegli[0].
  const std::array<std::string, 14> basis = {w.Steuern[0],   w.SoliBei[0],  w.KirchSteuer[0],  w.PauschAnz[0],
                                             w.KrankBei[0],  w.RentBei[0],  w.ArbeitslosBei[0], w.PflegeBei[0],
                                             w.SonstigZuegli[0], w.NettoE[0], w.NettoP[0],      "",
                                             "",              w.Effektiv[0]};
  // In the base column only row 9 (Auszahlung) is bold.
  for (int r = 0; r < 14; ++r) Zelle(tabelle_, r, 0, basis[static_cast<std::size_t>(r)], r == 9);
  const Vergleichsspalten& s = d.spalten;
  // Display column c + 1 reads store index routen[c]; for example, column 4 ("Pensionskasse")
  // reads index 3. Rows 9 (Auszahlung) and 11 (Netto mehr) are bold.
  for (int c = 0; c < 6; ++c) {
    const auto i = static_cast<std::size_t>(routen[static_cast<std::size_t>(c)]);
    const std::array<std::string, 14> werte = {s.Steuern[i],  s.SoliBei[i], s.KirchSteuer[i],  s.PauschAnz[i],
                                               s.KrankBei[i], s.RentBei[i], s.ArbeitslosBei[i], s.PflegeBei[i],
                                               s.Anlage[i],   s.NettoE[i],  s.NettoP[i],        s.NettoMehr[i],
                                               s.NettoPMehr[i], s.Effektiv[i]};
    // The store's order: 0 waiver, 1 on top, 2 support fund, 3 Pensionskasse, 4 Pensionsfonds, 5 LAZ.
    for (int r = 0; r < 14; ++r) Zelle(tabelle_, r, c + 1, werte[static_cast<std::size_t>(r)], r == 9 || r == 11);
  }
  Einpassen(tabelle_);
  auto* layout = new QVBoxLayout(this);
  // The base pay-out and the entered contribution are always shown; the net waiver is shown only
  // in the net form.
  layout->addWidget(new QLabel(QStringLiteral("Bruttoeinkommen: ") + Q(w.BruttoEinkommen) +
                                   QStringLiteral("    Auszahlung vorher: ") + Q(w.AusgangsNettoText) +
                                   QStringLiteral("    Vorsorgebeitrag: ") + Q(w.VergleichsEingabe) +
                                   (netto ? QStringLiteral("    Nettoverzicht: ") + Q(d.Nettoverzicht) : QString()),
                               this));
  layout->addWidget(tabelle_);
  // The footnote appears only when ab2005 is set.
  if (d.ab2005)
    layout->addWidget(new QLabel(QStringLiteral("Pensionsfonds ab 2005 wie Pensionskasse (§ 3 Nr. 63 EStG)."), this));
  Schliessen(this, layout);
}

// The dialog keeps a reference to rechnung, so the calculation must outlive the window. The three
// fields start with the calculation's defaults.
StaffelDialog::StaffelDialog(Staffelberechnung& rechnung, QWidget* eltern) : QDialog(eltern), rechnung_(rechnung) {
  setWindowTitle(QStringLiteral("Staffelberechnung Altersvorsorge"));
  auto* eingaben = new QGridLayout;
  const std::array<std::string, 3> vorgaben = rechnung_.Vorgaben();
  for (int i = 0; i < 3; ++i) {
    auto* feld = new QLineEdit(Q(vorgaben[static_cast<std::size_t>(i)]), this);
    feld->setObjectName(QStringLiteral("Betrag%1").arg(i + 1));
    feld->setAlignment(Qt::AlignRight);
    betraege_[static_cast<std::size_t>(i)] = feld;
    eingaben->addWidget(new QLabel(QStringLiteral("Beitrag &%1:").arg(i + 1), this), 0, 2 * i);
    eingaben->addWidget(feld, 0, 2 * i + 1);
    // itemAtPosition fetches the label just added at (0, 2i) so it can be made the field's buddy;
    // its mnemonic (Alt+1 to Alt+3) then moves focus to that field.
    qobject_cast<QLabel*>(eingaben->itemAtPosition(0, 2 * i)->widget())->setBuddy(feld);
  }
  route_ = new QComboBox(this);
  // The combo lists kStaffelrouten in their stored order, so its current index is the route index
  // passed to Rechnen.
  for (const Staffelroute& r : kStaffelrouten) route_->addItem(QString::fromUtf8(r.Name));
  berechnen_ = new QPushButton(QStringLiteral("&Berechnen"), this);
  // As the default button it is triggered by Enter in any amount field.
  berechnen_->setDefault(true);
  eingaben->addWidget(new QLabel(QStringLiteral("Durchführungsweg:"), this), 1, 0);
  // The route box spans grid columns 1 to 3 of row 1, and the button sits in column 5, lining up
  // with the third amount field.
  eingaben->addWidget(route_, 1, 1, 1, 3);
  eingaben->addWidget(berechnen_, 1, 5);
  const QStringList zeilen = {QStringLiteral("Beitrag (Entgeltumwandlung)"), QStringLiteral("davon steuerfrei"),
                              QStringLiteral("Lohnsteuer"),          QStringLiteral("Solidaritätszuschlag"),
                              QStringLiteral("Kirchensteuer"),       QStringLiteral("Krankenversicherung"),
                              QStringLiteral("Rentenversicherung"),  QStringLiteral("Arbeitslosenversicherung"),
                              QStringLiteral("Pflegeversicherung"),  QStringLiteral("Auszahlung"),
                              QStringLiteral("Nettoaufwand"),        QStringLiteral("Nettoaufwand je Beitrag"),
                              QStringLiteral("Personalkosten")};
  tabelle_ = Tabelle(this, zeilen,
                     {QStringLiteral("ohne Beitrag"), QStringLiteral("Beitrag 1"), QStringLiteral("Beitrag 2"),
                      QStringLiteral("Beitrag 3")});
  brutto_ = new QLabel(this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(eingaben);
  layout->addWidget(brutto_);
  layout->addWidget(tabelle_);
  layout->addWidget(new QLabel(QStringLiteral("Es gelten die momentanen Einstellungen."), this));
  Schliessen(this, layout);
  // The first Berechnen call below fills the table from the defaults before the window is shown.
  connect(berechnen_, &QPushButton::clicked, this, [this] { Berechnen(); });
  Berechnen();
}

// Takes the three raw field texts and the route index and passes them to Rechnen unparsed. An
// empty result leaves the table and the gross label as they were: the previous figures, or empty
// on the first call.
void StaffelDialog::Berechnen() {
  std::array<std::string, 3> texte;
  for (std::size_t i = 0; i < 3; ++i) texte[i] = betraege_[i]->text().toStdString();
  const auto s = rechnung_.Rechnen(texte, route_->currentIndex());
  if (!s) return;
  const std::array<const Staffelergebnis::Zeile*, 13> zeilen = {
      &s->Beitrag,  &s->Steuerfrei, &s->Steuern,       &s->SoliBei,      &s->KirchSteuer,
      &s->KrankBei, &s->RentBei,    &s->ArbeitslosBei, &s->PflegeBei,    &s->NettoE,
      &s->Nettoaufwand, &s->Aufwandsquote, &s->NettoP};
  // All 13 rows are written for columns 0 to 3, so each result row needs four texts. Rows 9
  // (Auszahlung) and 10 (Nettoaufwand) are bold.
  for (int r = 0; r < 13; ++r)
    for (int c = 0; c < 4; ++c)
      Zelle(tabelle_, r, c, (*zeilen[static_cast<std::size_t>(r)])[static_cast<std::size_t>(c)], r == 9 || r == 10);
  // Fitting again lets the window grow when new figures are wider than the last ones.
  Einpassen(tabelle_);
  brutto_->setText(QStringLiteral("Bruttoeinkommen: ") + Q(s->BruttoEinkommen) + QStringLiteral("    Durchführungsweg: ") +
                   Q(s->Route));
}

// The window title is taken from the data. Column c is labelled with the year 1992 + c; for
// example, c = 9 gives 2001.
StatistikDialog::StatistikDialog(const Statistikdaten& d, QWidget* eltern) : QDialog(eltern) {
  setWindowTitle(Q(d.Titel));
  QStringList jahre;
  for (int c = 0; c < kHistorieJahre; ++c) jahre << QString::number(1992 + c);
  const QStringList zeilen = {
      QStringLiteral("Bruttoeinkommen"),    QStringLiteral("Lohnsteuer"),         QStringLiteral("Solidaritätszuschlag"),
      QStringLiteral("Kirchensteuer"),      QStringLiteral("Pauschalsteuern"),    QStringLiteral("Krankenversicherung"),
      QStringLiteral("Rentenversicherung"), QStringLiteral("Arbeitslosenvers."),  QStringLiteral("Pflegeversicherung"),
      QStringLiteral("Auszahlung"),         QStringLiteral("Personalkosten"),     QStringLiteral("Kindergeld"),
      QStringLiteral("KV-Satz (Durchschnitt) %"), QStringLiteral("Tarifindex"), QStringLiteral("Vergleichsindex")};
  tabelle_ = Tabelle(this, zeilen, jahre);
  const Vergleichsspalten& s = d.spalten;
  const Historientabellen& t = d.tabellen;
  for (int c = 0; c < kHistorieJahre; ++c) {
    const auto i = static_cast<std::size_t>(c);
    // The first eleven rows come from the comparison store and child benefit comes as text. The
    // health rate and both indices are numbers, formatted here with vb::SingleText.
    const std::array<std::string, 15> werte = {
        s.BruttoEinkommen[i], s.Steuern[i], s.SoliBei[i], s.KirchSteuer[i], s.PauschAnz[i],
        s.KrankBei[i], s.RentBei[i], s.ArbeitslosBei[i], s.PflegeBei[i], s.NettoE[i], s.NettoP[i],
        t.HistorieKindergeld[i], vb::SingleText(t.HistorieKVSatz[i]), vb::SingleText(t.HistorieTarifindex[i]),
        vb::SingleText(t.HistorieVergleichsindex[i])};
    // Only row 9 (Auszahlung) is bold.
    for (int r = 0; r < 15; ++r) Zelle(tabelle_, r, c, werte[static_cast<std::size_t>(r)], r == 9);
  }
  Einpassen(tabelle_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Alle Beträge in Euro; 1992 bis 2001 aus DM umgerechnet."), this));
  layout->addWidget(tabelle_);
  Schliessen(this, layout);
}

// There are three tables: the employee table, the employer table, and a single row of totals per
// insurance branch. The columns are regular pay, one-off payment and sum.
BeitragsuebersichtDialog::BeitragsuebersichtDialog(const Beitragsuebersicht& u, QWidget* eltern) : QDialog(eltern) {
  setWindowTitle(QStringLiteral("Übersicht der Abgaben"));
  const QStringList spalten = {QStringLiteral("laufend"), QStringLiteral("einmalig"), QStringLiteral("Summe")};
  an_ = Tabelle(this,
                {QStringLiteral("Lohnsteuer"), QStringLiteral("Solidaritätszuschlag"), QStringLiteral("Kirchensteuer"),
                 QStringLiteral("Steuern gesamt"), QStringLiteral("Krankenversicherung"),
                 QStringLiteral("Rentenversicherung"), QStringLiteral("Arbeitslosenversicherung"),
                 QStringLiteral("Pflegeversicherung"), QStringLiteral("Sozialversicherung gesamt"),
                 QStringLiteral("Pauschalsteuern"), QStringLiteral("Kammerbeitrag")},
                spalten);
  for (int r = 0; r < 11; ++r) {
    const auto i = static_cast<std::size_t>(r);
    // Rows 3 and 8 are the tax and social-insurance totals and are bold.
    const bool summe = r == 3 || r == 8;
    Zelle(an_, r, 0, u.MAN[i], summe);
    Zelle(an_, r, 1, u.JAN[i], summe);
    Zelle(an_, r, 2, u.SAN[i], summe);
  }
  ag_ = Tabelle(this,
                {QStringLiteral("Krankenversicherung"), QStringLiteral("Rentenversicherung"),
                 QStringLiteral("Arbeitslosenversicherung"), QStringLiteral("Pflegeversicherung"),
                 QStringLiteral("Sozialversicherung gesamt"), QStringLiteral("Pauschalsteuern"),
                 QStringLiteral("Umlage U1"), QStringLiteral("Umlage U2"), QStringLiteral("Unfallversicherung"),
                 QStringLiteral("Insolvenzgeldumlage"), QStringLiteral("Arbeitgeber gesamt")},
                spalten);
  // Only the first ten employer rows come from the arrays, with row 4 (social-insurance total)
  // bold. Row 10 is filled below from separate fields.
  for (int r = 0; r < 10; ++r) {
    const auto i = static_cast<std::size_t>(r);
    Zelle(ag_, r, 0, u.MAG[i], r == 4);
    Zelle(ag_, r, 1, u.JAG[i], r == 4);
    Zelle(ag_, r, 2, u.SAG[i], r == 4);
  }
  // The employer grand total comes from the scalar ALL fields, not from the arrays.
  Zelle(ag_, 10, 0, u.ALLM, true);
  Zelle(ag_, 10, 1, u.ALLJ, true);
  Zelle(ag_, 10, 2, u.ALLS, true);
  auto* zweige = Tabelle(this, {QStringLiteral("AN + AG")},
                         {QStringLiteral("KV"), QStringLiteral("RV"), QStringLiteral("AV"), QStringLiteral("PV"),
                          QStringLiteral("SV gesamt")});
  // The five branch totals fill the columns KV, RV, AV, PV and SV total.
  for (int c = 0; c < 5; ++c) Zelle(zweige, 0, c, u.Gigant[static_cast<std::size_t>(c)]);
  // All three tables are fitted after filling so each opens without scroll bars.
  Einpassen(an_);
  Einpassen(ag_);
  Einpassen(zweige);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("<b>Arbeitnehmer</b>"), this));
  layout->addWidget(an_);
  layout->addWidget(new QLabel(QStringLiteral("<b>Arbeitgeber</b>"), this));
  layout->addWidget(ag_);
  layout->addWidget(new QLabel(QStringLiteral("<b>Beiträge je Versicherungszweig</b>"), this));
  layout->addWidget(zweige);
  Schliessen(this, layout);
}

namespace {

// With a callback set, the callback alone decides whether and how the dialog appears; otherwise
// the dialog runs modally. The function always returns true, so an entry function's true means the
// window was handed over, however it was closed.
bool Zeigen(VariantenRahmen& rahmen, QDialog& d) {
  if (rahmen.gezeigt)
    rahmen.gezeigt(d);
  else
    d.exec();
  return true;
}

}  // namespace

bool AltersvorsorgeAusfuehren(VariantenRahmen& rahmen) {
  // The comparison object is a temporary. An empty result means no window and false.
  const auto d = Altersvorsorgevergleich(rahmen.formular, rahmen.dialoge, rahmen.spalten).mnualterver_Click();
  if (!d) return false;
  // The entered contribution is kept for later runs that compare it again.
  if (rahmen.vergleichsEingabe != nullptr) *rahmen.vergleichsEingabe = d->fenster.VergleichsEingabe;
  AltersvorsorgeDialog dialog(*d, rahmen.eltern);
  return Zeigen(rahmen, dialog);
}

bool NettoAltersvorsorgeAusfuehren(VariantenRahmen& rahmen) {
  // This uses the same dialog as the gross comparison, which switches to its net form through the
  // result's Nettoverzicht.
  const auto d = Altersvorsorgevergleich(rahmen.formular, rahmen.dialoge, rahmen.spalten).Hochrech_nackig();
  if (!d) return false;
  if (rahmen.vergleichsEingabe != nullptr) *rahmen.vergleichsEingabe = d->fenster.VergleichsEingabe;
  AltersvorsorgeDialog dialog(*d, rahmen.eltern);
  return Zeigen(rahmen, dialog);
}

bool LAZGesamtAusfuehren(VariantenRahmen& rahmen) {
  // The kept input is passed by reference so the comparison can read and replace it. Without a
  // kept string, a local one takes the value and is then dropped.
  std::string keine;
  std::string& eingabe = rahmen.vergleichsEingabe != nullptr ? *rahmen.vergleichsEingabe : keine;
  const auto w = LAZVergleich(rahmen.formular, rahmen.dialoge).mnuLAZnetto_Click(eingabe);
  if (!w) return false;
  VariantenDialog d(*w, rahmen.eltern);
  return Zeigen(rahmen, d);
}

// No window is built here: true only when the projection returned a result.
bool HochrechnungAusfuehren(VariantenRahmen& rahmen, int index) {
  return Hochrechnung(rahmen.formular, rahmen.dialoge).mnuukasse_Click(index).has_value();
}

bool UmwidmungAusfuehren(VariantenRahmen& rahmen, int index) {
  // The settings callback is passed on so the conversion can open the settings dialog.
  return VWLUmwidmung(rahmen.formular, rahmen.dialoge, rahmen.einstellungen).mnuUmwid_Click(index).has_value();
}

bool LohnerhoehungenAusfuehren(VariantenRahmen& rahmen) {
  // Same pattern as the pension comparison: no result means false, otherwise the input is kept and
  // the window shown.
  const auto w = Lohnerhoehungen(rahmen.formular, rahmen.dialoge).mnuerhoh_Click();
  if (!w) return false;
  if (rahmen.vergleichsEingabe != nullptr) *rahmen.vergleichsEingabe = w->VergleichsEingabe;
  VariantenDialog d(*w, rahmen.eltern);
  return Zeigen(rahmen, d);
}

bool LAZVergleichAusfuehren(VariantenRahmen& rahmen) {
  const auto w = LAZVergleich(rahmen.formular, rahmen.dialoge).mnuLebensAZ_Click();
  if (!w) return false;
  if (rahmen.vergleichsEingabe != nullptr) *rahmen.vergleichsEingabe = w->VergleichsEingabe;
  VariantenDialog d(*w, rahmen.eltern);
  return Zeigen(rahmen, d);
}

bool StaffelAusfuehren(VariantenRahmen& rahmen) {
  // The calculation is a local declared before the dialog, so it outlives the dialog's reference
  // to it. mnuStaffel_Click runs the starting checks, and a failure returns false before any
  // window is built.
  Staffelberechnung rechnung(rahmen.formular, rahmen.dialoge);
  if (!rechnung.mnuStaffel_Click()) return false;
  StaffelDialog d(rechnung, rahmen.eltern);
  return Zeigen(rahmen, d);
}

bool HistorieAusfuehren(VariantenRahmen& rahmen) {
  // Historie works with the frame's history tables, which stay in the frame after this call.
  const auto s = Historie(rahmen.formular, rahmen.dialoge, rahmen.spalten, rahmen.tabellen).Historiensicht();
  if (!s) return false;
  StatistikDialog d(*s, rahmen.eltern);
  return Zeigen(rahmen, d);
}

bool AbgabenUebersichtAusfuehren(VariantenRahmen& rahmen, int maustaste) {
  if (rahmen.formular.merker().ZusatzSchalter[1] != 0) return false;  // the Euro information display is on
  // The engine decides from the state and the mouse button whether the overview applies. Only then
  // is it filled from that same state.
  if (!engine::AbgabenUebersichtZeigen(rahmen.formular.zustand(), maustaste)) return false;
  // The filled overview is a temporary that lives until the constructor has copied its texts into
  // table items.
  BeitragsuebersichtDialog d(BeitragsUebersichtFuellen(rahmen.formular.zustand()), rahmen.eltern);
  return Zeigen(rahmen, d);
}

}  // namespace mv::rechner
