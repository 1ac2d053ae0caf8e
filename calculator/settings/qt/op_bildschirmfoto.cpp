// Shows the settings dialog for a sample case of 2026, grabs each of its
// seven tabs and the support-fund sub-dialog with the toolkit's own
// rendering, and saves them as PNG files into the folder given (for review
// under xvfb-run or the offscreen platform). Exit code 0 when all were
// written.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <cstdio>

#include "calculator/settings/qt/op_dialog.h"
#include "platform/number_text.h"
#include "platform/qt/qt_ports.h"
#include "rules/jahr_setzen.h"
#include "rules/regelstand.h"
#include "rules/sv_tabellen.h"

namespace {

using namespace mv;
using namespace mv::rechner;

// The engine as far as the dialog needs it: its state, no calculation.
class Zustandsmotor : public OpMotorZugriff {
 public:
  // Holds the whole case that the dialog reads and writes. main replaces it with Beispielfall
  // before the Op is built, so every handler works on the sample data.
  engine::LohnZustand zustand;
  int hBildlauf1 = 0;
  engine::LohnZustand& Zustand() override { return zustand; }
  void MonatsgeberSetzen(int monat) override { zustand.fall.RechenMonat = monat; }
  // Returns whether the value really changed. Setting the same value twice gives true, then false,
  // so a caller can tell a real move from a repeat.
  bool HBildlauf1Setzen(int wert) override {
    const bool anders = wert != hBildlauf1;
    hBildlauf1 = wert;
    return anders;
  }
  void KVPLUSCmbSetzen(const std::string& text) override { zustand.steuerelemente.KVPLUSCmb = text; }
  // Does nothing: the screenshots need only the dialog's state, never a recalculated result.
  void Neuberechnen() override {}
};

// Builds one filled-in case so that every tab shows values. The tables are filled for the month
// before JahrSetzen reads them. KVSatzGemerkt copies the finished KVSatz last, because switching
// short-term employment off restores KVSatz from it.
engine::LohnZustand Beispielfall() {
  engine::LohnZustand z;
  auto& f = z.fall;
  f.Jahrescode = 126;
  f.RechenMonat = 3;
  f.BundeslandIndex = 3;  // Bremen
  f.KirchensteuerHebesatz = 9;
  f.KirchensteuersatzPauschal = 7;
  f.BruttoMonat = 4200;
  f.KVSatz = rules::KVAllgemeinerSatzImJahr(f.Jahrescode);
  f.KVZusatzSatz = 2.9f;
  f.DVBegrenzungAn = 1;
  f.DVNeuesRecht = 1;
  f.DVSchalter = {1, 1};
  f.DVBeitrag = 150;
  f.BAVWeg = 1;
  f.NettoBeAbzug = {0, -200, 0};
  f.AbzugName2 = "Beitrag U-Kasse:";
  f.SteuerFrei2Betrag = 200;
  f.SVFrei2Betrag = 200;
  f.Steuerfrei3Betrag = 150;
  f.SVFrei3Betrag = 150;
  f.VWLGesamt = 40;
  f.VWLArbeitgeberAnteil = 20;
  f.VWLEnthaltenWahl = 1;
  f.EinmalzahlungMonat = 1500;
  f.EinmalzahlungVariante = 1;
  f.SVTageBisher = 60;
  f.SVAutomatik = 3;
  f.InsolvenzumlageBefreit = 0;
  f.InsolvenzUmlageSatz = 0.15f;
  f.UmlageU1Satz = 1.6;
  f.UmlageU2Satz = 0.44;
  f.BerufsgenossenschaftSatz = 1.3;
  f.MinijobSchalter = {0, -1};
  z.steuerelemente.KVPLUSCmb = "2,9";
  rules::SVTabellenFuellen(z.tabellen, f.RechenMonat);
  rules::JahrSetzenEingaben e;
  e.RechenMonat = f.RechenMonat;
  e.DVNeuesRecht = 1;
  e.BundeslandIndex = f.BundeslandIndex;
  rules::JahrSetzen(f.Jahrescode, e, z.tabellen, z.parameter);
  z.merker.KVSatzGemerkt = f.KVSatz;
  return z;
}

// Processing pending events first lets queued work, such as the tab change's layout and repaint,
// run before the widget is rendered. The result line is printed for each file, whether written or
// not.
bool Speichern(QWidget& w, const QString& pfad) {
  QApplication::processEvents();
  const bool ok = w.grab().save(pfad, "PNG");
  std::printf("%s %s\n", ok ? "geschrieben" : "FEHLER", qPrintable(pfad));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(ordner);

  Zustandsmotor motor;
  motor.zustand = Beispielfall();
  motor.hBildlauf1 = 146;
  QtUserDialogs dialoge;
  QtClock uhr;
  QtScreen schirm;
  QtOpFenster fenster(motor);
  // The model is loaded and shown before OpDialog is built. The dialog's first Aktualisieren then
  // already mirrors the filled controls.
  Op op(OpUmgebung{motor, dialoge, uhr, fenster, &schirm});
  op.Laden();
  op.Zeigen();
  OpDialog dialog(op);
  // Sub-windows that the model opens through the window port, such as hint boxes, get the dialog
  // as their parent.
  fenster.setEltern(&dialog);
  dialog.show();
  bool ok = true;
  for (int tab = 0; tab < kTabAnzahl; ++tab) {
    op.TabSetzen(tab);
    // Speichern is called before the && so that every tab is still saved after an earlier failure.
    ok = Speichern(dialog, ordner + QStringLiteral("/op_tab%1.png").arg(tab)) && ok;
  }
  BAVDialog bav(op, 0);
  OpBAVFenster bavFenster(bav, &dialog);
  bavFenster.show();
  ok = Speichern(bavFenster, ordner + QStringLiteral("/op_bav.png")) && ok;
  // Exit code 2 means at least one of the eight files could not be written.
  return ok ? 0 : 2;
}
