// Shows the main window with a sample case of 2026, the pocket calculator
// after a calculation and the about box, grabs each with the toolkit's own
// rendering and saves them as PNG files into the folder given: verdienst.png,
// taschenrechner.png, info.png (for review offscreen or under xvfb-run). The
// settings live in a temporary folder. Exit code 0 when all were written.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

#include "mainwindow/engine_zugriff.h"
#include "fall/fall_zustand.h"
#include "mainwindow/programmstart.h"
#include "mainwindow/qt/info_dialog.h"
#include "mainwindow/qt/taschenrechner_fenster.h"
#include "mainwindow/qt/verdienst_fenster.h"
#include "mainwindow/verdienst.h"
#include "platform/qt/qt_ports.h"

namespace {

using namespace mv;
using namespace mv::mainwindow;

// Nobody answers: every box is answered with its default button.
class Standardantworten : public UserDialogs {
 public:
  // Logs title and text to stderr and takes the request's default answer, so no box waits for
  // input.
  MessageAnswer message(const MessageRequest& request) override {
    std::fprintf(stderr, "mainwindow_screenshot: %s | %s\n", request.title.c_str(), request.text.c_str());
    return request.defaultAnswer;
  }
  // Every input box counts as cancelled.
  std::optional<std::string> input(const InputRequest&) override { return std::nullopt; }
};

// A fixed day keeps the date-dependent texts the same in every run.
class FesterTag : public Clock {
 public:
  Date today() const override { return {2026, 3, 10}; }
  DateTime now() const override { return {today(), 9, 30, 0}; }
};

bool speichern(QWidget& fenster, const QDir& ordner, const char* name) {
  // Five event rounds let layout and repaints settle before the grab.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  const QString pfad = ordner.filePath(QString::fromLatin1(name));
  if (!fenster.grab().save(pfad, "PNG")) {
    std::fprintf(stderr, "mainwindow_screenshot: %s not written\n", qPrintable(pfad));
    return false;
  }
  return true;
}

// Written after the start-up, so the start-up does not overwrite these sample entries.
void beispielfall(Verdienst& v) {
  v.Text4.setText("Muster Metallbau GmbH");
  v.KundenName.setText("Meyer");
  v.KundenVorname.setText("Eva");
  v.Geburtsdatum.setText("15.06.1985");
  v.Combo1.setListIndex(0);
  v.BruVer.setText("3850");
  v.TarifWertTxt.setText("3400");
  v.ZuSteuTxt[0].setText("Schichtzulage");
  v.ZuWertSt[0].setText("180");
  v.ZuWertSt[0].Haken.setValue(1);
  v.ZuWertFreiTxt[0].setText("Nachtzuschlag");
  v.FrZuschl[0].setText("95");
  v.FrZuschl[0].Haken.setValue(1);
  v.VWLgesamtTxT.setText("40");
  v.VWLAGTxT.setText("26,59");
  v.Check1.setValue(1);
  v.Text3.setText("0,0 €");
  v.lblStatus.setCaption("Monatlicher Bruttoverdienst (laufender Bezug). Sonderzahlungen lassen sich nicht berechnen!");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // Exit code 2 marks a usage or folder problem; 1 marks a stopped start-up.
  if (argc < 2) {
    std::fprintf(stderr, "usage: mainwindow_screenshot FOLDER\n");
    return 2;
  }
  QDir ordner(QString::fromLocal8Bit(argv[1]));
  if (!ordner.mkpath(QStringLiteral("."))) return 2;
  QTemporaryDir einstellungen;
  if (!einstellungen.isValid()) return 2;

  QtPorts qt(nullptr, QString::fromUtf8(kProduktName));
  Standardantworten antworten;
  FesterTag tag;
  const Ports desktop = qt.ports();
  // Own dialogs and clock, the rest from the Qt desktop ports, with nullptr in the last slot.
  const Ports ports{antworten,         tag,           desktop.screen,   desktop.printers,
                    desktop.clipboard, desktop.files, desktop.launcher, nullptr};

  fall::GemeinsamerZustand zustand;
  EngineZugriffAttrappe engine;
  const std::filesystem::path wurzel = einstellungen.path().toStdString();
  // User and program settings go to two subfolders of the temporary folder, which disappears with
  // it.
  Verdienst verdienst(zustand, ports, engine, fall::EinstellungsOrte{wurzel / "benutzer", wurzel / "programm"});
  if (!Programmstart(zustand.programm, verdienst)) return 1;
  beispielfall(verdienst);

  bool gut = true;
  qtview::VerdienstFenster hauptfenster(verdienst);
  hauptfenster.show();
  // Each shot is tried even after an earlier one failed; gut only remembers the failure.
  gut = speichern(hauptfenster, ordner, "verdienst.png") && gut;

  qtview::TaschenrechnerVerwaltung rechner(zustand.programm, zustand.einstellungen, ports, verdienst.Entladeliste,
                                           qtview::VerdienstFenster::programmsymbol());
  rechner.Zeigen();
  Taschenrechner& r = rechner.fenster()->modell();
  // Keys in order: 1, 2, 5, 0, Operator[2], 1, decimal point, 5, Operator[4].
  for (CommandButton* k : {&r.Number[1], &r.Number[2], &r.Number[5], &r.Number[0], &r.Operator[2], &r.Number[1],
                           &r.Decimal, &r.Number[5], &r.Operator[4]}) {
    k->click();
  }
  gut = speichern(*rechner.fenster(), ordner, "taschenrechner.png") && gut;

  // Return code 1 with a callback that does nothing, so no other window is affected.
  zustand.programm.RueckkehrFenster = 1;
  InfoFenster info(zustand.programm, ports, [](int) {});
  qtview::InfoDialog dialog(info, qtview::VerdienstFenster::programmsymbol());
  // Load before show, so caption, position, name and version are in place for the grab.
  info.Form_Load();
  dialog.show();
  gut = speichern(dialog, ordner, "info.png") && gut;
  return gut ? 0 : 2;
}
