/*
 * A Qt window over the Druckerauswahl model. The constructor loads the model, fills the list with
 * its printer names and selected index, and enables OK as the model says. A new selection is
 * handed to the model, which decides again whether OK is enabled. OK runs the model's
 * Command1_Click before closing, and every way of closing runs Form_Unload through done.
 */
#include "printouts/qt/druckerauswahl_dialog.h"

#include <QVBoxLayout>

#include "platform/qt/fensterhilfen.h"

namespace mv::printouts {

namespace {
QString q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

DruckerauswahlDialog::DruckerauswahlDialog(Druckerauswahl& modell, double faktor, QWidget* eltern)
    : QDialog(eltern), modell_(modell) {
  setWindowTitle(q(kDruckerauswahlTitel));
  setModal(true);
  // The model is loaded first, because the list, the selection and the OK state are all read from
  // it.
  modell_.Form_Load();
  liste_ = new QComboBox(this);
  for (const std::string& name : modell_.cmbPrinters()) liste_->addItem(q(name));
  liste_->setCurrentIndex(modell_.ListIndex());
  hinweis_ = new QLabel(q(kDruckerHinweis), this);
  hinweis_->setWordWrap(true);
  ok_ = new QPushButton(QStringLiteral("&OK"), this);
  ok_->setDefault(true);
  ok_->setEnabled(modell_.okAktiv());
  auto* anordnung = new QVBoxLayout(this);
  anordnung->addWidget(liste_);
  anordnung->addWidget(hinweis_);
  anordnung->addWidget(ok_, 0, Qt::AlignHCenter);
  if (faktor != 1.0) {
    QFont schrift = font();
    schrift.setPointSizeF(schrift.pointSizeF() * faktor);
    setFont(schrift);
  }
  // The width is 360 pixels scaled by faktor, and the height is whatever the layout needs.
  resize(static_cast<int>(360 * faktor), sizeHint().height());
  // This is connected only after the initial setCurrentIndex, so the model is not told of its own
  // starting index.
  connect(liste_, &QComboBox::currentIndexChanged, this, [this](int index) { Auswahl(index); });
  connect(ok_, &QPushButton::clicked, this, [this] {
    modell_.Command1_Click();
    accept();
  });
  FormZentrieren(*this);
}

void DruckerauswahlDialog::Auswahl(int index) {
  modell_.setListIndex(index);
  ok_->setEnabled(modell_.okAktiv());
}

void DruckerauswahlDialog::done(int ergebnis) {
  // OK has told the model already; the close box and Escape only close.
  modell_.Form_Unload();
  QDialog::done(ergebnis);
}

void DruckerauswahlZeigen(Druckerauswahl& modell, double faktor, QWidget* eltern) {
  DruckerauswahlDialog dialog(modell, faktor, eltern);
  dialog.exec();
}

}  // namespace mv::printouts
