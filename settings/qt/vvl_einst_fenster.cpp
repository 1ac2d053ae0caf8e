/*
 * Builds the modal settings dialog with six tabs over a VVLEinst model. Each widget is bound to
 * one VVLFelder field through the binding lambdas in bauen: the widget's user signal writes the
 * field, may run a model rule, and then calls nachAenderung, which runs every closure in spiegler_
 * to copy all fields back into the widgets. spiegelt_ stays set during that pass, so that signals
 * fired by programmatic changes do not write back. benennen installs the event filter that shows a
 * hint for the hovered object name. Schliessen asks the model to accept, and on refusal the dialog
 * opens the tab and field the model names.
 */
#include "settings/qt/vvl_einst_fenster.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

namespace mv::qtview {
namespace {

using settings::VVLEinst;
using settings::VVLFelder;

// These helpers convert between std::string and QString in UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

// The model keeps logo sizes in twips: 8100 twips give 540 pixels and 4050 give 270.
constexpr int kTwipsProPixel = 15;

// Builds a grey horizontal rule that separates groups on a page.
QFrame* linie() {
  auto* l = new QFrame;
  l->setFrameShape(QFrame::HLine);
  l->setStyleSheet(QStringLiteral("color: rgb(192,192,192);"));
  return l;
}

// Labels wrap so that long German captions fit into their grid cells.
QLabel* beschriftung(const char* text) {
  auto* l = new QLabel(QString::fromUtf8(text));
  l->setWordWrap(true);
  return l;
}

}  // namespace

// The object name is the key for the model's hints in eventFilter and for the error field that
// findChild looks up on a refused close. Mouse tracking lets MouseMove arrive without a pressed
// button.
template <typename W>
W* VVLEinstFenster::benennen(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
  return widget;
}

// The model is held by reference and must outlive the dialog. bauen has to fill spiegler_ before
// spiegeln can show the field values.
VVLEinstFenster::VVLEinstFenster(VVLEinst& modell, const std::string& produktName, QWidget* parent)
    : QDialog(parent), m_(modell) {
  setWindowTitle(q(produktName + " - Einstellungen"));
  setModal(true);
  bauen();
  spiegeln();
}

// Pages and their widgets get their parent through the layouts and the tab widget, so Qt deletes
// them with the dialog.
void VVLEinstFenster::bauen() {
  VVLFelder& f = m_.f;
  auto* haupt = new QVBoxLayout(this);
  tabs_ = benennen(new QTabWidget, "VersAusgl");
  haupt->addWidget(tabs_);

  // Bindings: a box's text, a check box, a list; each edit runs the rule.
  const auto text = [this](QLineEdit* box, std::string VVLFelder::*feld, void (VVLEinst::*regel)()) {
    return textBinden(box, feld, regel);
  };
  const auto haken = [this](QCheckBox* box, int VVLFelder::*feld, void (VVLEinst::*regel)()) {
    return hakenBinden(box, feld, regel);
  };
  // QComboBox::activated fires only on a user's choice, not on setCurrentIndex during mirroring,
  // so a list never writes back while being mirrored. The stored value is the item index.
  const auto liste = [this](QComboBox* box, int VVLFelder::*feld) {
    connect(box, &QComboBox::activated, this, [this, feld](int i) {
      VVLFelder& f = m_.f;
      f.*feld = i;
      nachAenderung();
    });
    spiegler_.push_back([this, box, feld] {
      VVLFelder& f = m_.f;
      box->setCurrentIndex(f.*feld);
    });
    return box;
  };
  // textChanged also fires on setPlainText, hence the spiegelt_ guard. Line breaks are kept as
  // CRLF in the field and shown as LF. These texts run no rule and do not re-mirror on each
  // keystroke.
  const auto langtext = [this](QPlainTextEdit* box, std::string VVLFelder::*feld) {
    connect(box, &QPlainTextEdit::textChanged, this, [this, box, feld] {
      VVLFelder& f = m_.f;
      if (spiegelt_) return;
      f.*feld = s(box->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    });
    spiegler_.push_back([this, box, feld] {
      VVLFelder& f = m_.f;
      const QString t = q(f.*feld).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      // The text is replaced only when it differs, so mirroring while typing does not reset the
      // cursor.
      if (box->toPlainText() != t) box->setPlainText(t);
    });
    return box;
  };
  // A button runs its model action first and then re-mirrors, so whatever the action changed
  // becomes visible.
  const auto knopf = [this](QPushButton* b, std::function<void()> tun) {
    connect(b, &QPushButton::clicked, this, [this, tun = std::move(tun)] {
      tun();
      nachAenderung();
    });
    return b;
  };
  // A display label only mirrors its field and never writes it.
  const auto anzeige = [this](QLabel* l, std::string VVLFelder::*feld) {
    spiegler_.push_back([this, l, feld] {
      VVLFelder& f = m_.f;
      l->setText(q(f.*feld));
    });
    return l;
  };

  // Tab 0 "&Vorgaben".
  {
    // All six pages and the tab widget share this object name, so hovering any of them asks the
    // model for the same hint.
    auto* seite = benennen(new QWidget, "VersAusgl");
    auto* g = new QGridLayout(seite);
    int r = 0;
    g->addWidget(beschriftung("Dieser Ordner wird zum Speichern der Profile benutzt:"), r, 0, 1, 2);
    g->addWidget(knopf(benennen(new QPushButton(QStringLiteral("Voreinstellungen")), "Command7"),
                       [this] { m_.InfoZeigen(); }),
                 r++, 2);
    auto* ordner = anzeige(benennen(new QLabel, "Label7"), &VVLFelder::Label7);
    ordner->setFrameShape(QFrame::Box);
    ordner->setAutoFillBackground(true);
    g->addWidget(ordner, r++, 0, 1, 3);
    g->addWidget(haken(benennen(new QCheckBox(QString::fromUtf8("Beim Speichern, Öffnen oder Importieren einen neuen "
                                                                "Ordner &merken und diesen dann weiter benutzen")),
                                "Check4"),
                       &VVLFelder::Check4, &VVLEinst::Check4Geklickt),
                 r, 0, 1, 2);
    auto* standard = knopf(benennen(new QPushButton(QStringLiteral("Standard&ordner setzen")), "Command2"),
                           [this] { m_.StandardordnerSetzen(); });
    // The model decides whether the standard-folder button may be used.
    spiegler_.push_back([this, standard] {
      VVLFelder& f = m_.f;
      standard->setEnabled(f.Command2Aktiv);
    });
    g->addWidget(standard, r++, 2);
    g->addWidget(linie(), r++, 0, 1, 3);
    g->addWidget(haken(benennen(new QCheckBox(QStringLiteral("Beim Speichern Name, Vorname als Vorgabe")),
                                "NameSpeichDatChk"),
                       &VVLFelder::NameSpeichDatChk, &VVLEinst::NameSpeichDatGeklickt),
                 r, 0);
    auto* opt0 = benennen(new QRadioButton(QStringLiteral("+Geburtstag")), "SpeicherOpt0");
    auto* opt1 = benennen(new QRadioButton, "SpeicherOpt1");
    auto* gruppe = new QButtonGroup(seite);
    gruppe->addButton(opt0, 0);
    gruppe->addButton(opt1, 1);
    // The button ids 0 and 1 are stored as SpeicherOpt.
    connect(gruppe, &QButtonGroup::idClicked, this, [this](int id) {
      VVLFelder& f = m_.f;
      f.SpeicherOpt = id;
      nachAenderung();
    });
    spiegler_.push_back([this, opt0, opt1] {
      VVLFelder& f = m_.f;
      opt1->setText(q(f.SpeicherOpt1Text));
      (f.SpeicherOpt == 1 ? opt1 : opt0)->setChecked(true);
      opt0->setEnabled(f.SpeicherOptAktiv);
      opt1->setEnabled(f.SpeicherOptAktiv);
    });
    g->addWidget(opt0, r, 1);
    g->addWidget(opt1, r++, 2);
    auto* gsgf = haken(benennen(new QCheckBox(QStringLiteral("Bei SV-freiem GS/GF die besondere Lohnsteuertabelle "
                                                             "anwenden")),
                                "GSGFCheck"),
                       &VVLFelder::GSGFCheck, nullptr);
    // Shows the stored value only; the user cannot change it here.
    gsgf->setEnabled(false);
    g->addWidget(gsgf, r++, 0, 1, 3);
    g->addWidget(linie(), r++, 0, 1, 3);
    // Captures g and r by reference; each call fills one row and moves r on.
    const auto zahlzeile = [&](const char* name, std::string VVLFelder::*feld, const char* label,
                               const char* labelName, void (VVLEinst::*regel)()) {
      auto* box = text(benennen(new QLineEdit, name), feld, regel);
      box->setMaximumWidth(90);
      g->addWidget(box, r, 0);
      g->addWidget(benennen(beschriftung(label), labelName), r++, 1, 1, 2);
    };
    zahlzeile("PauschTageTxt", &VVLFelder::PauschTageTxt, "Anzahl der Tage für Entfernungspauschale", "Label8",
              nullptr);
    zahlzeile("PauschEssenTage", &VVLFelder::PauschEssenTage, "Anzahl der Tage für Essensschecks", "Label23", nullptr);
    zahlzeile("BarlohnProz", &VVLFelder::BarlohnProz,
              "% Aufschlag auf Höhe der Ersatzleistungen zur Ermittlung des Barlohnverzichts", "Label2",
              &VVLEinst::BarlohnProzGeaendert);
    zahlzeile("BarlohnMin", &VVLFelder::BarlohnMin,
              "Mindestwert des Aufschlags auf die Ersatzleistungen zur Ermittlung des Barlohnverzichts", "Label6",
              &VVLEinst::BarlohnMinGeaendert);
    zahlzeile("AufschlKappTxT", &VVLFelder::AufschlKappTxT,
              "Kappung des Aufschlages auf Ersatzleistungen zum Barlohnverzicht", "Label10",
              &VVLEinst::AufschlKappGeaendert);
    auto* sperre = haken(benennen(new QCheckBox(QString::fromUtf8(
                                      "Sperre vor Unterschreiten des tarifgebundenen Entgelts durch Barlohnverzicht\n"
                                      "sowie vor Überschreiten der maximal steuerlich geförderten BAV-Zahlung "
                                      "(Zugang zur Ergebnisseite nicht möglich)")),
                                  "SperrChk"),
                         &VVLFelder::SperrChk, nullptr);
    g->addWidget(sperre, r++, 0, 1, 3);
    g->addWidget(haken(benennen(new QCheckBox(QStringLiteral("Eingaben in leeren Feldern erzwingen")), "ZwingenChk"),
                       &VVLFelder::ZwingenChk, nullptr),
                 r++, 0, 1, 3);
    g->addWidget(haken(benennen(new QCheckBox(QStringLiteral("Windows-Taschenrechner statt internem Rechner")),
                                "WinRechChk"),
                       &VVLFelder::WinRechChk, nullptr),
                 r++, 0, 1, 3);
    g->addWidget(linie(), r++, 0, 1, 3);
    // The new password is typed twice, both hidden.
    const auto passwortfeld = [&](const char* name, std::string VVLFelder::*feld, const char* beschriftungText) {
      auto* box = text(benennen(new QLineEdit, name), feld, nullptr);
      box->setEchoMode(QLineEdit::Password);
      // Asks input methods not to predict, capitalise or remember the typed password.
      box->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
      box->setMaximumWidth(200);
      g->addWidget(box, r, 0);
      g->addWidget(beschriftung(beschriftungText), r, 1);
    };
    passwortfeld("Startpasswort", &VVLFelder::Startpasswort, "Neues Startpasswort (leer lassen: unverändert)");
    g->addWidget(haken(benennen(new QCheckBox(QStringLiteral("Startpasswort entfernen")), "PasswortEntfernen"),
                       &VVLFelder::PasswortEntfernen, nullptr),
                 r++, 2);
    passwortfeld("StartpasswortWiederholung", &VVLFelder::StartpasswortWiederholung,
                 "Neues Startpasswort wiederholen");
    // The repeat row is closed here, since passwortfeld left r on it.
    ++r;
    g->setRowStretch(r, 1);
    tabs_->addTab(seite, QStringLiteral("&Vorgaben"));
  }

  // Tab 1 "&Druck allgemein".
  {
    auto* seite = benennen(new QWidget, "VersAusgl");
    auto* g = new QGridLayout(seite);
    int r = 0;
    g->addWidget(benennen(beschriftung("Überschrift des Ausdrucks:"), "Label9"), r, 0);
    auto* ueber = text(benennen(new QLineEdit, "UeberDruck1"), &VVLFelder::UeberDruck1, nullptr);
    // The heading is cut at 255 characters as typed.
    ueber->setMaxLength(255);
    g->addWidget(ueber, r++, 1, 1, 3);
    g->addWidget(haken(benennen(new QCheckBox(QStringLiteral("Standardtext verwenden")), "StandTextChk"),
                       &VVLFelder::StandTextChk, &VVLEinst::StandTextGeklickt),
                 r, 0);
    g->addWidget(benennen(beschriftung("Schriftgröße"), "Label5"), r, 2, Qt::AlignRight);
    // Index 0..2 is stored as is and stands for the sizes 6, 7 and 8.
    auto* groesse = liste(benennen(new QComboBox, "kleingross"), &VVLFelder::kleingross);
    groesse->addItems({QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    g->addWidget(groesse, r++, 3);
    g->addWidget(benennen(beschriftung("Kleingedrucktes im unteren Bereich von Seite 1:"), "Label3"), r++, 0, 1, 4);
    auto* klein1 = langtext(benennen(new QPlainTextEdit, "Kleintext1"), &VVLFelder::Kleintext1);
    // The model can make the first small-print text read-only.
    spiegler_.push_back([this, klein1] {
      VVLFelder& f = m_.f;
      klein1->setReadOnly(f.Kleintext1NurLesen);
    });
    g->addWidget(klein1, r++, 0, 1, 4);
    g->addWidget(benennen(beschriftung("Text vor den Angaben zum Datum und der Programmversion in der letzten "
                                       "Druckzeile:"),
                          "Label4"),
                 r++, 0, 1, 4);
    auto* firma = text(benennen(new QLineEdit, "FirmaText"), &VVLFelder::FirmaText, nullptr);
    firma->setMaxLength(99);
    g->addWidget(firma, r++, 0, 1, 4);
    g->addWidget(benennen(beschriftung("Abstand der Fußzeile im Druckbereich von oben:"), "Label42"), r, 0, 1, 2);
    auto* fuss = text(benennen(new QLineEdit, "FussabTxt"), &VVLFelder::FussabTxt, nullptr);
    fuss->setMaximumWidth(90);
    g->addWidget(fuss, r, 2);
    g->addWidget(benennen(beschriftung("mm"), "Label43"), r++, 3);
    g->addWidget(benennen(beschriftung("Nur für dieses Programm festgelegter Drucker (DIN A4 erf.!):"), "Label33"),
                 r++, 0, 1, 4);
    auto* drucker = liste(benennen(new QComboBox, "cmbPrinters"), &VVLFelder::cmbPrintersIndex);
    for (const std::string& n : f.cmbPrinters) drucker->addItem(q(n));
    // The printer list is rebuilt only when the number of entries differs from the model's list; a
    // list with the same count but other names stays as it is.
    spiegler_.push_back([this, drucker] {
      VVLFelder& f = m_.f;
      if (drucker->count() != static_cast<int>(f.cmbPrinters.size())) {
        drucker->clear();
        for (const std::string& n : f.cmbPrinters) drucker->addItem(q(n));
      }
      drucker->setCurrentIndex(f.cmbPrintersIndex);
    });
    g->addWidget(drucker, r++, 0, 1, 4);
    tabs_->addTab(seite, QStringLiteral("&Druck allgemein"));
  }

  // Tab 2 "Druck Versorgungs&ausgleich".
  {
    auto* seite = benennen(new QWidget, "VersAusgl");
    auto* g = new QGridLayout(seite);
    int r = 0;
    g->addWidget(beschriftung("Vorgabewerte für die Zinssätze nach Programmstart:"), r++, 0, 1, 4);
    g->addWidget(beschriftung("Kapitalbildung:"), r, 0);
    g->addWidget(text(benennen(new QLineEdit, "BAVproTxt"), &VVLFelder::BAVproTxt, nullptr), r, 1);
    g->addWidget(beschriftung("BAV-Rente:"), r, 2);
    g->addWidget(text(benennen(new QLineEdit, "BAVRenProz"), &VVLFelder::BAVRenProz, &VVLEinst::BAVRenProzGeaendert),
                 r++, 3);
    // Each combo gets its own copy of the entries from the shared table.
    const auto eintraege = [] {
      QStringList l;
      for (const char* e : settings::kRentMinEintraege) l << QString::fromUtf8(e);
      return l;
    };
    g->addWidget(beschriftung("Abminderung BAV-Rente:"), r, 0);
    auto* rentMin = liste(benennen(new QComboBox, "RentMinCmb"), &VVLFelder::RentMinCmb);
    rentMin->addItems(eintraege());
    g->addWidget(rentMin, r, 1);
    g->addWidget(beschriftung("Vorgabe der Minderung:\nbei Neustart/Leeren"), r, 2);
    auto* vorgabe = liste(benennen(new QComboBox, "VorgabeRentMin"), &VVLFelder::VorgabeRentMin);
    vorgabe->addItems(eintraege());
    g->addWidget(vorgabe, r++, 3);
    g->addWidget(beschriftung("Unisex-Modell der Leibrente:"), r, 0);
    auto* mann = text(benennen(new QLineEdit, "UniSexMannTxT"), &VVLFelder::UniSexMannTxT,
                      &VVLEinst::UniSexMannGeaendert);
    auto* frau = text(benennen(new QLineEdit, "UniSexFrauTxT"), &VVLFelder::UniSexFrauTxT, nullptr);
    // The female share is shown only; it changes only through mirroring after the male share's
    // rule has run.
    frau->setReadOnly(true);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(mann);
    zeile->addWidget(beschriftung("% männlich"));
    zeile->addWidget(frau);
    zeile->addWidget(beschriftung("% weiblich"));
    g->addLayout(zeile, r++, 1, 1, 3);
    g->addWidget(benennen(beschriftung("Kleingedrucktes im unteren Bereich von Seite 2:"), "Label11"), r++, 0, 1, 4);
    g->addWidget(langtext(benennen(new QPlainTextEdit, "Kleintext2"), &VVLFelder::Kleintext2), r++, 0, 1, 4);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(knopf(benennen(new QPushButton(QString::fromUtf8("Text löschen")), "Command4"),
                             [this] { m_.TextLoeschen(); }));
    knoepfe->addWidget(knopf(benennen(new QPushButton(QStringLiteral("Vorgabetext einsetzen")), "Command3"),
                             [this] { m_.VorgabetextEinsetzen(); }));
    g->addLayout(knoepfe, r++, 0, 1, 4);
    g->addWidget(beschriftung("Zur Information:"), r++, 0, 1, 4);
    // These reference values are fixed texts in read-only boxes and are bound to no field.
    const std::pair<const char*, const char*> info[] = {
        {"Rentenwert pro Rentenpunkt, west  (1.7.2025)", "40,79"},
        {"Rentenwert pro Rentenpunkt, ost  (1.7.2025)", "40,79"},
        {"Durchschnittsentgelt  (vorl. 2026)", "51.944"},
        {"Umrechnungsfaktor ost/west  (2026)", "1,000"}};
    for (const auto& [label, wert] : info) {
      g->addWidget(beschriftung(label), r, 0, 1, 3);
      auto* box = new QLineEdit(QString::fromUtf8(wert));
      box->setReadOnly(true);
      g->addWidget(box, r++, 3);
    }
    tabs_->addTab(seite, QStringLiteral("Druck Versorgungs&ausgleich"));
  }

  // Tab 3 "AG/AN-Angaben".
  {
    auto* seite = benennen(new QWidget, "VersAusgl");
    auto* g = new QGridLayout(seite);
    int r = 0;
    g->addWidget(beschriftung("Diese Angaben sind normalerweise bei einem Arbeitgeber immer gleich. Mit "
                              "\"Schließen\" werden sie in die Berechnung übernommen und bei Programmstart in der "
                              "letzten übernommenen Fassung wieder als Vorgaben gesetzt!"),
                 r++, 0, 1, 4);
    // Returns the check box so a caller can mirror a changing caption onto it.
    const auto mitBox = [&](const char* chkName, const char* caption, int VVLFelder::*chk, const char* boxName,
                            std::string VVLFelder::*feld, void (VVLEinst::*regel)()) {
      auto* c = haken(benennen(new QCheckBox(QString::fromUtf8(caption)), chkName), chk, nullptr);
      g->addWidget(c, r, 0, 1, 2);
      auto* b = text(benennen(new QLineEdit, boxName), feld, regel);
      b->setMaximumWidth(90);
      g->addWidget(b, r++, 2);
      return c;
    };
    mitBox("AGKostChk", "Je Baustein fallen beim AG folgende monatliche Kosten an:", &VVLFelder::AGKostChk,
           "AGKostBausteinTxT", &VVLFelder::AGKostBausteinTxT, &VVLEinst::AGKostBausteinGeaendert);
    mitBox("AGFixKostChk", "Je Mitarbeiter fallen beim AG monatlich folgende Kosten an:", &VVLFelder::AGFixKostChk,
           "AGKostFixTxt", &VVLFelder::AGKostFixTxt, &VVLEinst::AGKostFixGeaendert);
    g->addWidget(benennen(beschriftung("Warengutscheinname:"), "Label45"), r, 0);
    auto* gutschein = benennen(new QComboBox, "GutscheinCmb");
    gutschein->setEditable(true);
    for (const std::string& e : f.GutscheinListe) gutschein->addItem(q(e));
    // currentTextChanged also fires on setEditText, hence the guard. Typing here runs no rule and
    // does not re-mirror.
    connect(gutschein, &QComboBox::currentTextChanged, this, [this](const QString& t) {
      VVLFelder& f = m_.f;
      if (spiegelt_) return;
      f.GutscheinCmb = s(t);
    });
    spiegler_.push_back([this, gutschein] {
      VVLFelder& f = m_.f;
      if (s(gutschein->currentText()) != f.GutscheinCmb) gutschein->setEditText(q(f.GutscheinCmb));
    });
    g->addWidget(gutschein, r, 1);
    g->addWidget(haken(benennen(new QCheckBox(QString::fromUtf8("als Vorgabe übernehmen")), "WarenVorgabeChk"),
                       &VVLFelder::WarenVorgabeChk, nullptr),
                 r++, 2, 1, 2);
    auto* scheck = new QHBoxLayout;
    auto* gebuehr = text(benennen(new QLineEdit, "EssenScheckGebuehrTxt"), &VVLFelder::EssenScheckGebuehrTxt,
                         &VVLEinst::EssenScheckGebuehrGeaendert);
    auto* prozent = text(benennen(new QLineEdit, "ScheckProzTxT"), &VVLFelder::ScheckProzTxT, nullptr);
    gebuehr->setMaximumWidth(90);
    prozent->setMaximumWidth(70);
    scheck->addWidget(gebuehr);
    scheck->addWidget(beschriftung("und"));
    scheck->addWidget(prozent);
    scheck->addWidget(beschriftung("%"));
    scheck->addWidget(beschriftung("Monatliche Kosten für Essensschecks"), 1);
    g->addLayout(scheck, r++, 0, 1, 4);
    mitBox("KostDigiEMChk", "Kosten digitaler Essensmarke", &VVLFelder::KostDigiEMChk, "DigiEMWertTxT",
           &VVLFelder::DigiEMWertTxT, nullptr);
    auto* shop = mitBox("ShopKostChk", "Kosten pro ", &VVLFelder::ShopKostChk, "ShopCardKostTxT",
                        &VVLFelder::ShopCardKostTxT, nullptr);
    // The placeholder caption "Kosten pro " is replaced by the model's text at the first
    // mirroring.
    spiegler_.push_back([this, shop] {
      VVLFelder& f = m_.f;
      shop->setText(q(f.ShopKostChkText));
    });
    // r was already advanced by mitBox, so r-1 puts "pro Monat" on the shop-card row.
    g->addWidget(beschriftung("pro Monat"), r - 1, 3);
    g->addWidget(benennen(beschriftung("Benennung SV-Ausgl. (steuer- und beitragsfrei!) (Register Sonstiges)"),
                          "Label40"),
                 r, 0, 1, 2);
    auto* baustein4 = text(benennen(new QLineEdit, "Baustein4Txt"), &VVLFelder::Baustein4Txt, nullptr);
    baustein4->setMaxLength(35);
    g->addWidget(baustein4, r++, 2, 1, 2);
    g->addWidget(haken(benennen(new QCheckBox(QStringLiteral("Auch Effekt bei Berufsgenossenschaft berücksichtigen")),
                                "BGVerwendenTxT"),
                       &VVLFelder::BGVerwendenTxT, nullptr),
                 r, 0, 1, 2);
    auto* bg = text(benennen(new QLineEdit, "BGBeitragsSatzTxT"), &VVLFelder::BGBeitragsSatzTxT,
                    &VVLEinst::BGBeitragsSatzGeaendert);
    bg->setMaximumWidth(90);
    g->addWidget(bg, r, 2);
    g->addWidget(benennen(beschriftung("% Beitrag zur Berufsgenossenschaft"), "Label25"), r++, 3);
    g->addWidget(haken(benennen(new QCheckBox(QString::fromUtf8("Beim Löschen Firma des AG nicht löschen")),
                                "AGLoeschChk"),
                       &VVLFelder::AGLoeschChk, nullptr),
                 r, 0, 1, 2);
    g->addWidget(haken(benennen(new QCheckBox(QStringLiteral("Pauschale Kirchensteuer als vollen Beitrag bei "
                                                             "Kirchensteuerpflicht")),
                                "PKirchVollChk"),
                       &VVLFelder::PKirchVollChk, nullptr),
                 r++, 2, 1, 2);
    g->addWidget(benennen(beschriftung("abw. Verpflegungsmehraufwand ab 2024"), "Label46"), r, 0, 1, 2);
    auto* vma = text(benennen(new QLineEdit, "VMAabwTxT"), &VVLFelder::VMAabwTxT, &VVLEinst::VMAabwGeaendert);
    vma->setMaximumWidth(90);
    g->addWidget(vma, r++, 2);
    auto* label39 = benennen(beschriftung("Wert eines Essensschecks damit:"), "Label39");
    auto* wert = anzeige(benennen(new QLabel, "EssWertLbl"), &VVLFelder::EssWertLbl);
    // The value of a meal voucher and its label both turn red when the model sets EssWertRot.
    spiegler_.push_back([this, label39, wert] {
      VVLFelder& f = m_.f;
      const QString farbe = f.EssWertRot ? QStringLiteral("color: rgb(255,0,0);") : QStringLiteral("color: black;");
      label39->setStyleSheet(farbe);
      wert->setStyleSheet(farbe);
    });
    g->addWidget(label39, r, 0);
    g->addWidget(wert, r, 1);
    g->addWidget(benennen(beschriftung("AG-Zuschuss Essensschecks (max. 3,10)"), "Label41"), r, 2);
    auto* zuschuss = benennen(new QComboBox, "AGEssZuTxT");
    zuschuss->setEditable(true);
    zuschuss->addItems({QString::fromUtf8("3,10 €"), QString::fromUtf8("3,07 €"), QString::fromUtf8("3,00 €")});
    // Choosing an entry and typing are connected separately. Both store the text, run the model
    // rule and re-mirror.
    connect(zuschuss, &QComboBox::textActivated, this, [this](const QString& t) {
      VVLFelder& f = m_.f;
      f.AGEssZuTxT = s(t);
      m_.AGEssZuGeaendert();
      nachAenderung();
    });
    connect(zuschuss->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
      VVLFelder& f = m_.f;
      f.AGEssZuTxT = s(t);
      m_.AGEssZuGeaendert();
      nachAenderung();
    });
    spiegler_.push_back([this, zuschuss] {
      VVLFelder& f = m_.f;
      // Written back only when it differs, so an edit the model keeps unchanged is not replaced
      // under the cursor.
      if (s(zuschuss->currentText()) != f.AGEssZuTxT) zuschuss->setEditText(q(f.AGEssZuTxT));
    });
    g->addWidget(zuschuss, r++, 3);
    g->addWidget(haken(benennen(new QCheckBox(QStringLiteral("AG-Zuschuss als Vorgabe speichern")), "AGZuSpeichChk"),
                       &VVLFelder::AGZuSpeichChk, nullptr),
                 r++, 2, 1, 2);
    g->setRowStretch(r, 1);
    tabs_->addTab(seite, QStringLiteral("AG/AN-Angaben"));
  }

  // Tab 4 "&Logo".
  {
    auto* seite = benennen(new QWidget, "VersAusgl");
    auto* g = new QGridLayout(seite);
    int r = 0;
    g->addWidget(beschriftung("Sie können auf dem Ausdruck oben rechts ein frei zu wählendes Logo ausdrucken. Geben "
                              "Sie hier den Ort an, an dem sich das Logo auf Ihrer Festplatte befindet."),
                 r++, 0, 1, 4);
    auto* pfad = anzeige(benennen(new QLabel, "Label27"), &VVLFelder::Label27);
    pfad->setFrameShape(QFrame::Box);
    pfad->setStyleSheet(QStringLiteral("background: white;"));
    g->addWidget(pfad, r++, 0, 1, 4);
    g->addWidget(knopf(benennen(new QPushButton(QString::fromUtf8("Logo-Datei &auswählen")), "Command5"),
                       [this] { m_.LogoWaehlen(); }),
                 r, 0);
    g->addWidget(knopf(benennen(new QPushButton(QString::fromUtf8("Logo löschen")), "Command6"),
                       [this] { m_.LogoLoeschen(); }),
                 r, 1);
    g->addWidget(haken(benennen(new QCheckBox(QStringLiteral("Logo 2")), "Logo2Chk"), &VVLFelder::Logo2Chk,
                       &VVLEinst::Logo2Geklickt),
                 r++, 2);
    g->addWidget(benennen(beschriftung("Breite oder Höhe des Logos in mm:"), "Label26"), r, 0);
    auto* groesse = text(benennen(new QLineEdit, "LogomaxTxt"), &VVLFelder::LogomaxTxt, &VVLEinst::LogomaxGeaendert);
    // Accepts up to three digits, including an empty box.
    groesse->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), groesse));
    groesse->setMaximumWidth(60);
    g->addWidget(groesse, r, 1);
    g->addWidget(haken(benennen(new QCheckBox(QStringLiteral("Logo drucken")), "LogoDruChk"), &VVLFelder::LogoDruChk, nullptr),
                 r, 2);
    g->addWidget(haken(benennen(new QCheckBox(QStringLiteral("Logo auf Ergebnisseite")), "LogoZeigeChk"),
                       &VVLFelder::LogoZeigeChk, nullptr),
                 r++, 3);
    auto* flaeche = new QWidget;
    // The area has a fixed size of 540×270 pixels; the logo label inside it is placed by hand and
    // not through a layout.
    flaeche->setFixedSize(8100 / kTwipsProPixel, 4050 / kTwipsProPixel);
    auto* bild = benennen(new QLabel(flaeche), "Image1");
    bild->setScaledContents(true);
    // With no logo the label is cleared and hidden. Otherwise the picture is loaded from LogoBild
    // and scaled to Image1's twips, for example 4500×1500 twips to 300×100 pixels.
    spiegler_.push_back([this, bild] {
      VVLFelder& f = m_.f;
      if (f.LogoBild.empty()) {
        bild->clear();
        bild->hide();
        return;
      }
      bild->setPixmap(QPixmap(q(f.LogoBild)));
      bild->setGeometry(0, 0, f.Image1.breite / kTwipsProPixel, f.Image1.hoehe / kTwipsProPixel);
      bild->show();
    });
    g->addWidget(flaeche, r++, 0, 1, 4, Qt::AlignLeft | Qt::AlignTop);
    g->setRowStretch(r, 1);
    tabs_->addTab(seite, QStringLiteral("&Logo"));
  }

  // Tab 5 "Aus&nahmen".
  {
    auto* seite = benennen(new QWidget, "VersAusgl");
    auto* g = new QGridLayout(seite);
    g->addWidget(beschriftung("Für folgende Bausteine findet keine Entgeltminderung (Barlohnverzicht) statt:"), 0, 0,
                 1, 2);
    // The names are indexed by module constant, not by position on the page.
    static const char* const kNamen[settings::kModulAnzahl] = {
        "KiBetreuZChk", "InternetZChk", "EntfernZChk", "EssenPauZChk",       "VerpflegZChk", "WarenZChk",
        "GaragenZChk",  "HandyZChk",    "WerkzeugZChk", "WerbeflZChk", "HaushaltsstromZChk", "EssenSachZChk"};
    // Left column: the first three; right column: the other nine.
    const int reihenfolge[settings::kModulAnzahl] = {settings::KiBetreu, settings::Internet, settings::Entfern,
                                                     settings::Waren,    settings::Garagen,  settings::Handy,
                                                     settings::EssenPau, settings::EssenSach, settings::Verpfleg,
                                                     settings::Werbefl,  settings::Haushaltsstrom,
                                                     settings::Werkzeug};
    for (int i = 0; i < settings::kModulAnzahl; ++i) {
      const int m = reihenfolge[i];
      auto* box = benennen(new QCheckBox, kNamen[m]);
      box->setAutoFillBackground(true);
      connect(box, &QCheckBox::clicked, this, [this, m](bool an) {
      VVLFelder& f = m_.f;
        // Stores 1 or 0 for the module, indexed by its constant.
        f.ModulChk[static_cast<std::size_t>(m)] = an ? 1 : 0;
        nachAenderung();
      });
      spiegler_.push_back([this, box, m] {
      VVLFelder& f = m_.f;
        const auto i = static_cast<std::size_t>(m);
        box->setText(q(f.ModulText[i]));
        box->setChecked(f.ModulChk[i] != 0);
        box->setEnabled(f.ModulAktiv[i]);
        box->setVisible(f.ModulSichtbar[i]);
        // A checked module gets the same green background as the legend below.
        box->setStyleSheet(f.ModulChk[i] != 0 ? QStringLiteral("QCheckBox { background: rgb(192,255,192); }")
                                              : QString());
      });
      // Positions 0-2 fill rows 1-3 of column 0, and positions 3-11 fill rows 1-9 of column 1:
      // position 3 goes to row 1, position 11 to row 9.
      g->addWidget(box, i < 3 ? 1 + i : 1 + i - 3, i < 3 ? 0 : 1);
    }
    auto* legende = beschriftung("Der Arbeitgeber gewährt diese Leistungen zusätzlich zum geminderten Entgelt "
                                 "(\"OnTop\")!");
    legende->setStyleSheet(QStringLiteral("background: rgb(192,255,192);"));
    // The stretch row 11 pushes the legend in row 12 to the bottom of the page.
    g->setRowStretch(11, 1);
    g->addWidget(legende, 12, 0, 1, 2);
    tabs_->addTab(seite, QStringLiteral("Aus&nahmen"));
  }

  auto* knoepfe = new QHBoxLayout;
  auto* abbrechen = new QPushButton(QStringLiteral("&Abbrechen"));
  auto* schliessen = new QPushButton(QString::fromUtf8("&Schließen"));
  abbrechen->setObjectName(QStringLiteral("Command1_1"));
  schliessen->setObjectName(QStringLiteral("Command1_0"));
  // Goes through the overridden reject, so the model discards the changes.
  connect(abbrechen, &QPushButton::clicked, this, [this] { reject(); });
  connect(schliessen, &QPushButton::clicked, this, [this] {
    // Only an accepting model closes the dialog. On refusal everything is mirrored again, so the
    // model's message and values show.
    if (m_.Schliessen()) {
      accept();
    } else {
      spiegeln();
      // The refused value is shown where it is typed, whatever tab was open.
      tabs_->setCurrentIndex(m_.f.Registerkarte);
      // findChild returns the first child with that name. An empty or unknown name moves only the
      // tab.
      auto* feld = m_.f.Fehlerfeld.empty() ? nullptr : findChild<QWidget*>(q(m_.f.Fehlerfeld));
      if (feld != nullptr) {
        feld->setFocus(Qt::OtherFocusReason);
        if (auto* box = qobject_cast<QLineEdit*>(feld)) box->selectAll();
      }
    }
  });
  knoepfe->addWidget(abbrechen);
  knoepfe->addWidget(schliessen);
  haupt->addLayout(knoepfe);
  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("lblStatus"));
  status_->setFrameShape(QFrame::Panel);
  status_->setFrameShadow(QFrame::Sunken);
  status_->setMinimumHeight(25);
  haupt->addWidget(status_);
  // The status line mirrors the model's hint text.
  spiegler_.push_back([this] {
      VVLFelder& f = m_.f;
      status_->setText(q(f.lblStatus));
    });
  // Set after all addTab calls and before the signal is connected, so neither the tab insertion
  // nor this choice writes back to Registerkarte.
  tabs_->setCurrentIndex(f.Registerkarte);
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int i) {
      VVLFelder& f = m_.f;
      f.Registerkarte = i;
    });
}

// textEdited fires only on user edits, not on setText, so mirroring never starts the rule again.
QLineEdit* VVLEinstFenster::textBinden(QLineEdit* box, std::string VVLFelder::*feld, void (VVLEinst::*regel)()) {
  // The rule travels as a bound call, not as a captured member pointer.
  std::function<void()> tun;
  if (regel != nullptr) tun = std::bind(regel, &m_);
  connect(box, &QLineEdit::textEdited, this, [this, feld, tun](const QString& t) {
    m_.f.*feld = s(t);
    if (tun) tun();
    nachAenderung();
  });
  spiegler_.push_back([this, box, feld] {
    // Replaced only when it differs, so mirroring during typing keeps the cursor where it is.
    if (s(box->text()) != m_.f.*feld) box->setText(q(m_.f.*feld));
  });
  return box;
}

// clicked fires only on user interaction; setChecked during mirroring does not emit it. A checked
// box is stored as 1, an unchecked one as 0.
QCheckBox* VVLEinstFenster::hakenBinden(QCheckBox* box, int VVLFelder::*feld, void (VVLEinst::*regel)()) {
  // The rule travels as a bound call, not as a captured member pointer.
  std::function<void()> tun;
  if (regel != nullptr) tun = std::bind(regel, &m_);
  connect(box, &QCheckBox::clicked, this, [this, feld, tun](bool an) {
    m_.f.*feld = an ? 1 : 0;
    if (tun) tun();
    nachAenderung();
  });
  spiegler_.push_back([this, box, feld] { box->setChecked(m_.f.*feld != 0); });
  return box;
}

// The closures run in the order bauen added them. spiegelt_ makes text-change handlers ignore the
// changes this pass causes.
void VVLEinstFenster::spiegeln() {
  spiegelt_ = true;
  for (const auto& s : spiegler_) s();
  spiegelt_ = false;
}

// Every user change re-mirrors all widgets, since a rule can change any field.
void VVLEinstFenster::nachAenderung() { spiegeln(); }

// The model discards the changes before the dialog closes. QDialog also routes Escape and closing
// the window here.
void VVLEinstFenster::reject() {
  m_.Abbrechen();
  QDialog::reject();
}

// Hovering or moving over a named widget asks the model for its hint. The status label is set only
// when the text changed, without a full mirror.
bool VVLEinstFenster::eventFilter(QObject* objekt, QEvent* ereignis) {
  const QString name = objekt->objectName();
  if (ereignis->type() == QEvent::Enter || ereignis->type() == QEvent::MouseMove) {
    const std::string vorher = m_.f.lblStatus;
    m_.Hinweis(name.toStdString());
    if (m_.f.lblStatus != vorher) status_->setText(q(m_.f.lblStatus));
  } else if (ereignis->type() == QEvent::KeyPress) {
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (name == QLatin1String("Kleintext1") && (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)) {
      // The printouts wrap the small print themselves: Enter acts as Backspace.
      QKeyEvent ruecktaste(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
      QApplication::sendEvent(objekt, &ruecktaste);
      // Returning true swallows the original Enter, so no line break reaches the box.
      return true;
    }
    // Backspace never reaches the logo-size box; the filter swallows it.
    if (name == QLatin1String("LogomaxTxt") && taste->key() == Qt::Key_Backspace) return true;
  }
  return QDialog::eventFilter(objekt, ereignis);
}

// The tab is stored before the dialog is built, because bauen opens the tab the model holds. exec
// blocks until the dialog closes, and its result is not used; the model's Schliessen and Abbrechen
// decide what is kept.
void EinstellungenZeigen(settings::VVLEinst& modell, const std::string& produktName, int registerkarte,
                         QWidget* eltern, QIcon symbol) {
  modell.f.Registerkarte = registerkarte;
  VVLEinstFenster fenster(modell, produktName, eltern);
  if (!symbol.isNull()) fenster.setWindowIcon(symbol);
  fenster.exec();
}

}  // namespace mv::qtview
