// Pictures of the calculator window for review: the window with a sample case
// in each of its views, and each information window, grabbed with the
// toolkit's own rendering and saved as PNG files into the folder given
// (run under xvfb-run or with QT_QPA_PLATFORM=offscreen). The settings live
// in a temporary folder. Exit code 0 when all were written.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

#include "app/rechner_programm.h"
#include "app/screenshot.h"
#include "calculator/comparisons/qt/berechnungsblatt_druck.h"
#include "calculator/fenster/qt/rechner_ansicht.h"
#include "platform/qt/qt_ports.h"
#include "rules/regelstand.h"
#include "rules/tarif.h"

namespace {

using namespace mv;

class FesterTag : public Clock {
 public:
  Date today() const override { return {2026, 3, 10}; }
  DateTime now() const override { return {today(), 10, 10, 30}; }
};

bool speichern(QWidget& fenster, const QDir& ordner, const char* name) {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  const QString pfad = ordner.filePath(QString::fromLatin1(name));
  if (!fenster.grab().save(pfad, "PNG")) {
    std::fprintf(stderr, "rechner_screenshot: %s not written\n", qPrintable(pfad));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QApplication::setWindowIcon(rechnerfenster::RechnerAnsichtQt::programmsymbol());
  if (argc < 2) {
    std::fprintf(stderr, "usage: rechner_screenshot FOLDER\n");
    return 1;
  }
  QDir ordner(QString::fromLocal8Bit(argv[1]));
  if (!ordner.mkpath(QStringLiteral("."))) return 1;
  QTemporaryDir einstellungen;

  QtPorts qtPorts(nullptr, QStringLiteral("Merovant-Rechner"));
  app::UnbeantworteteDialoge keiner("rechner_screenshot");
  FesterTag tag;
  const Ports desktop = qtPorts.ports();
  const Ports ports{keiner, tag, desktop.screen, desktop.printers, desktop.clipboard, desktop.files, desktop.launcher, nullptr};
  fall::EinstellungsOrte orte;
  orte.Benutzerordner = einstellungen.filePath(QStringLiteral("benutzer")).toStdString();
  orte.Programmordner = einstellungen.filePath(QStringLiteral("programm")).toStdString();
  app::RechnerProgramm programm(ports, orte, {});
  if (!programm.starten()) return 1;
  rechnerfenster::RechnerAnsichtQt& f = programm.fenster();
  rechnerfenster::Rechnerfenster& m = programm.modell();
  engine::LohnFormular& form = m.form();
  f.show();

  // A sample case: 2025, May, 3850,40 €, class 1, church tax 9 %, add-on 2,5 %, childless.
  form.Option3D1.select(2025 - 1992);
  form.Monatsgeber.setValue(5);
  form.GeldEingabe.setValue(3850);
  form.PfgEingabe.setValue(40);
  form.Steuerklasse.select(1);
  form.KVPLUSCmb.setText("2,5");
  form.PVP.setValue(1);
  form.fall().KirchensteuerHebesatz = 9;
  form.Gesamtberechnung();
  m.Hinweis(rechnerfenster::Element::NettoE);
  f.aktualisieren();

  bool ok = speichern(f, ordner, "1-erweitert.png");
  m.mnuuhr_Click();  // chart
  if (!m.mnuTorte.checked()) m.mnuTorte_Click();
  m.Hinweis(rechnerfenster::Element::RMChartX1);
  f.aktualisieren();
  ok = speichern(f, ordner, "2-torte.png") && ok;
  m.Check1_Click(true);
  m.Diagramm_Doppelklick();
  f.aktualisieren();
  ok = speichern(f, ordner, "3-torte-ring-prozent.png") && ok;
  m.Diagramm_Doppelklick();
  m.Diagramm_Doppelklick();
  f.aktualisieren();
  ok = speichern(f, ordner, "4-torte-form3.png") && ok;
  m.Diagramm_Doppelklick();
  m.mnuBanknote_Click();
  m.Hinweis(rechnerfenster::Element::Bild1);
  f.aktualisieren();
  ok = speichern(f, ordner, "5-banknote.png") && ok;
  m.mnuTorte_Click();
  m.mnuFarben_Click(1);
  m.Command1_Click();
  m.Hinweis(rechnerfenster::Element::Bezeichnung16);
  f.aktualisieren();
  ok = speichern(f, ordner, "6-arbeitgeber-fruehling.png") && ok;
  m.Command1_Click();
  m.mnuFarben_Click(0);

  // Without toolbar and status line.
  m.SymbolleisteUmschalten();
  m.StatuszeileUmschalten();
  f.aktualisieren();
  ok = speichern(f, ordner, "7-ohne-leisten.png") && ok;
  m.SymbolleisteUmschalten();
  m.StatuszeileUmschalten();

  // A toolbar button's hint; the constant-rate mode with its rate and "ohne
  // Soli"; the enlarged window and the window after it (the person number in each).
  programm.host().rechnerDaten().ID = "PN-4711";
  m.KnopfHinweis(12);
  f.aktualisieren();
  ok = speichern(f, ordner, "10-knopfhinweis.png") && ok;
  form.SteuersatzmodusUmschalten();
  m.Hinweis(rechnerfenster::Element::Anfangsfeld);
  f.aktualisieren();
  ok = speichern(f, ordner, "11-steuersatz.png") && ok;
  form.SteuersatzmodusUmschalten();
  m.FenstergrossUmschalten();
  f.aktualisieren();
  ok = speichern(f, ordner, "12-vergroessert.png") && ok;
  m.FenstergrossUmschalten();
  f.aktualisieren();
  ok = speichern(f, ordner, "13-wieder-normal.png") && ok;

  // A DM year in the Euro information view.
  form.Option3D1.select(1999 - 1992);
  form.GeldEingabe.setValue(7000);
  form.PfgEingabe.setValue(0);
  m.EURO_Knopf_Click(true);
  m.Hinweis(rechnerfenster::Element::EURO_Knopf);
  f.aktualisieren();
  ok = speichern(f, ordner, "8-euroansicht-1999.png") && ok;
  m.EURO_Knopf_Click(false);
  f.aktualisieren();
  ok = speichern(f, ordner, "9-dm-1999.png") && ok;

  // The information windows.
  {
    rechnerfenster::InfoFenster info(form.fall().Jahrescode, false, form.RechnerTitel, &f);
    info.show();
    ok = speichern(info, ordner, "info-0-autor.png") && ok;
    for (int reiter = 1; reiter < 5; ++reiter) {
      info.ReiterWaehlen(reiter);
      const std::string name = "info-" + std::to_string(reiter) + ".png";
      ok = speichern(info, ordner, name.c_str()) && ok;
    }
  }
  {
    rechnerfenster::KrankenkassenFenster kk(mv::rules::KVAllgemeinerSatzImJahr(mv::rules::kLetzterJahrescode), &f);
    kk.show();
    ok = speichern(kk, ordner, "krankenkassen.png") && ok;
  }
  {
    rechnerfenster::FaqFenster faq(&f);
    faq.show();
    ok = speichern(faq, ordner, "faq.png") && ok;
  }
  {
    // The result page's preview with letterhead, comment and footer: the
    // window as it opens, and the whole page picture.
    engine::RechnerDaten& daten = programm.host().rechnerDaten();
    daten.Briefkopf1 = "Lohnbüro Muster";
    daten.Briefkopf2 = "Beispielstraße 1, 12345 Musterstadt";
    daten.Kommentartext = "Berechnung für Frau Beispiel\r\nStand Mai 2025";
    daten.DruckUmfang[0] = 1;
    engine::EngineEinstellungen& e = programm.host().einstellungen();
    e.FusszeileSchalter = "1";
    e.FusszeileText = "Merovant-Rechner";
    e.FusszeilenZeilen = {"Alle Angaben ohne Gewähr.", "", "", ""};
    rechner::BlattRahmen rahmen{form, daten, e, "", "10.03.2026", false};
    (void)rechner::BlattVorschau(rahmen, keiner, false, &f, [&](QDialog& d) {
      d.show();
      ok = speichern(d, ordner, "berechnungsblatt-vorschau.png") && ok;
      if (auto* v = dynamic_cast<rechner::BlattVorschauDialog*>(&d))
        ok = v->printervor()->pixmap().save(ordner.filePath(QStringLiteral("berechnungsblatt-seite.png")), "PNG") && ok;
      d.close();
    });
  }
  return ok ? 0 : 2;
}
