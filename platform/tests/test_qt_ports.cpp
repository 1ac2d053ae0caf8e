/*
 * Tests the Qt adapters of the platform ports: filter conversion for file dialogs, message and
 * input boxes, file dialogs, the clipboard, screen and printer queries, and starting programs. The
 * port calls that open a modal dialog block in its event loop, so the test registers a handler
 * with whenDialogShows before the call. A timer then finds the dialog, reads what it shows and
 * closes it, and the port's return value is compared afterwards. The remaining tests call the
 * ports directly and check their results.
 */
#include "platform/qt/qt_ports.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>

// These overloads sit in Qt's namespace so gtest finds them by argument-dependent lookup and
// prints QString and QStringList values as text in failure messages, with list items joined by " |
// ".
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace mv {
namespace {

// Acts on the next modal dialog of type D once it is on screen. A dialog
// that does not appear within a few seconds is reported, and one that stays
// open after `act` is rejected, so a failing test never hangs in exec().
template <class D>
void whenDialogShows(std::function<void(D*)> act) {
  // The timer has no parent and must outlive this function, so it removes itself with deleteLater
  // once it stops. The shared counter keeps the number of polls across copies of the lambda.
  auto* timer = new QTimer;
  auto ticks = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, ticks, act] {
    // qobject_cast gives null when the active modal widget is another dialog type, and that counts
    // as not shown yet.
    auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
      // At one poll every 10 ms, 500 polls give the dialog about 5 seconds. Whatever modal widget
      // is open is then closed so the blocked call returns and the test fails instead of hanging.
      if (++*ticks > 500) {
        ADD_FAILURE() << "the expected dialog did not appear";
        if (QWidget* other = QApplication::activeModalWidget()) other->close();
        timer->deleteLater();
        timer->stop();
      }
      return;
    }
    // The timer stops before act runs, so it does not fire again while act sends events or after
    // the dialog closes.
    timer->stop();
    timer->deleteLater();
    act(dialog);
    // A dialog that act left open is rejected, so exec() still returns.
    if (dialog->isVisible()) {
      ADD_FAILURE() << "the dialog stayed open";
      dialog->reject();
    }
  });
  timer->start(10);
}

// Compares the whole text, including the "&" mnemonic marker, and gives null when no button
// matches or the match is no QPushButton.
QPushButton* buttonWithText(QMessageBox* box, const QString& text) {
  for (QAbstractButton* b : box->buttons()) {
    if (b->text() == text) return qobject_cast<QPushButton*>(b);
  }
  return nullptr;
}

// --- File filter conversion -------------------------------------------------------

TEST(QtFileFilter, ConvertsTheBarSeparatedFormToQtNameFilters) {
  // The filter is a bar-separated list of description and pattern pairs. A description that
  // already names its pattern is kept; otherwise " (pattern)" is appended. Semicolons become
  // blanks everywhere, and a description without a pattern is dropped. An empty result shows all
  // files.
  struct Row {
    const char* name;
    const char* filter;
    QStringList expected;
  };
  const Row rows[] = {
      {"description naming its pattern stays", "Einkommen-Dateien (*.ein)|*.ein|", {"Einkommen-Dateien (*.ein)"}},
      {"plain descriptions get their patterns", "Berechnungsfälle|*.kvr|Alle Dateien|*.*|",
       {"Berechnungsfälle (*.kvr)", "Alle Dateien (*.*)"}},
      {"semicolons become blanks, also inside the description", "Texte (*.txt;*.csv)|*.txt;*.csv|",
       {"Texte (*.txt *.csv)"}},
      {"brackets that are no patterns stay text", "Profile (alt)|*.ein|", {"Profile (alt) (*.ein)"}},
      {"missing final bar", "Alle Dateien|*.*", {"Alle Dateien (*.*)"}},
      {"description without patterns is dropped", "Nur Text|", {}},
      {"empty filter shows all files", "", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(toQtNameFilters(row.filter), row.expected);
  }
}

// --- Message and input boxes -----------------------------------------------------------

TEST(QtUserDialogs, YesNoBoxHasGermanButtonsAndHonoursTheDefault) {
  // The second argument is the application title that a box with an empty title takes.
  QtUserDialogs dialogs(nullptr, QStringLiteral("ZQ Merovant"));
  QStringList texts;
  QString defaultText;
  QString title;
  Qt::TextFormat format = Qt::AutoText;
  // The handler is registered before message(), because message() blocks until the box closes.
  whenDialogShows<QMessageBox>([&](QMessageBox* box) {
    for (QAbstractButton* b : box->buttons()) texts << b->text();
    // Sorting makes the comparison independent of the order in which the style lays out the
    // buttons.
    texts.sort();
    defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
    title = box->windowTitle();
    format = box->textFormat();
    // Clicking "&Ja" must answer Yes even though the default passed is No.
    buttonWithText(box, QStringLiteral("&Ja"))->click();
  });
  const MessageAnswer answer = dialogs.message({"Möchten Sie das Programm <b>beenden</b>?", "", MessageIcon::Question,
                                                MessageButtons::YesNo, MessageAnswer::No});
  EXPECT_EQ(answer, MessageAnswer::Yes);
  EXPECT_EQ(texts, (QStringList{"&Ja", "&Nein"}));
  EXPECT_EQ(defaultText, "&Nein");
  EXPECT_EQ(title, "ZQ Merovant") << "an empty title is the application's";
  // Plain text keeps the "<b>" of the message literal instead of reading it as markup.
  EXPECT_EQ(format, Qt::PlainText);
}

// Escape gives the box's cancelling answer: Cancel where there is a Cancel button, No for Yes and
// No, and Ok for OK alone. The default passed is Ok every time, so the answer cannot come from the
// default.
TEST(QtUserDialogs, ClosingABoxAnswersCancelOrNo) {
  QtUserDialogs dialogs;
  struct Row {
    const char* name;
    MessageButtons buttons;
    MessageAnswer expected;
  };
  const Row rows[] = {
      {"OK and Cancel", MessageButtons::OkCancel, MessageAnswer::Cancel},
      {"Yes, No and Cancel", MessageButtons::YesNoCancel, MessageAnswer::Cancel},
      {"Yes and No", MessageButtons::YesNo, MessageAnswer::No},
      {"OK only", MessageButtons::Ok, MessageAnswer::Ok},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Each whenDialogShows handles one dialog, so each row registers a new one.
    whenDialogShows<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(dialogs.message({"Drucken?", "Drucken?", MessageIcon::Question, row.buttons, MessageAnswer::Ok}),
              row.expected);
  }
}

// The password box hides typed characters and shows its prompt as plain text, so "<Passwort>" is
// not taken for a tag. The text typed is returned as the answer.
TEST(QtUserDialogs, PasswordEntryHidesItsText) {
  QtUserDialogs dialogs;
  QLineEdit::EchoMode mode = QLineEdit::Normal;
  Qt::TextFormat promptFormat = Qt::AutoText;
  whenDialogShows<QInputDialog>([&](QInputDialog* dialog) {
    QLineEdit* edit = dialog->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    mode = edit->echoMode();
    if (auto* label = dialog->findChild<QLabel*>()) promptFormat = label->textFormat();
    QTest::keyClicks(edit, QStringLiteral("geheim"));
    dialog->accept();
  });
  EXPECT_EQ(dialogs.askPassword("Bitte <Passwort> eingeben:"), "geheim");
  EXPECT_EQ(mode, QLineEdit::Password);
  EXPECT_EQ(promptFormat, Qt::PlainText);

  whenDialogShows<QInputDialog>([](QInputDialog* dialog) { dialog->reject(); });
  // Cancelling an input box gives nullopt, not the proposed "40".
  EXPECT_EQ(dialogs.input({"Wochenstunden:", "MiLo", "40", false}), std::nullopt);
}

// The start password's box has a short prompt under a longer title: the box
// is wide enough for the whole title in a bold face beside the window's
// icon and three buttons (the title read "Paßwort… rderlich").
TEST(QtUserDialogs, ATitleLongerThanThePromptHasRoom) {
  // The 4 * 24 below reserves 24 pixels each for the icon and the three buttons, on top of the
  // title's width in bold.
  QtUserDialogs dialogs;
  int breite = 0;
  int titel = 0;
  whenDialogShows<QInputDialog>([&](QInputDialog* dialog) {
    breite = dialog->width();
    QFont fett = dialog->font();
    fett.setBold(true);
    titel = QFontMetrics(fett).horizontalAdvance(dialog->windowTitle());
    dialog->reject();
  });
  EXPECT_EQ(dialogs.askPassword("Bitte geben Sie das Paßwort ein:", "Paßwort erforderlich"), std::nullopt);
  EXPECT_GE(breite, titel + 4 * 24);
}

// The minimum-wage prompt is one long sentence: the box wraps it and stays on
// the screen, and the whole prompt is shown.
TEST(QtUserDialogs, ALongPromptWrapsWithinTheScreen) {
  // The prompt is shown whole only when the label wraps its words and is at least as tall as its
  // text needs at its current width; the whole frame must fit the screen's available width.
  QtUserDialogs dialogs;
  const std::string prompt =
      "Als nicht zu unterschreitenden Betrag können Sie einen Mindestlohn einsetzen. Geben Sie dazu bitte die Anzahl "
      "der Wochenarbeitsstunden ein. Daraus wird für 4,34 Wochen und einem Mindestlohn von 13,9 € ab 01.01.2026 der "
      "nicht zu unterschreitende Mindestmonatslohn ermittelt!";
  int breite = 0;
  int bildschirm = 0;
  bool ganz = false;
  whenDialogShows<QInputDialog>([&](QInputDialog* dialog) {
    breite = dialog->frameGeometry().width();
    bildschirm = dialog->screen()->availableGeometry().width();
    if (auto* label = dialog->findChild<QLabel*>()) {
      ganz = label->wordWrap() && label->height() >= label->heightForWidth(label->width());
    }
    dialog->reject();
  });
  EXPECT_EQ(dialogs.input({prompt, "Wochenstunden für Mindestlohnberücksichtigung", "40", false}), std::nullopt);
  EXPECT_GT(breite, 0);
  EXPECT_LE(breite, bildschirm);
  EXPECT_TRUE(ganz);
}

// Prompts and messages break their lines with CR, as the program's texts do:
// each line stands on a line of its own, and the box is as wide as its
// longest line, not as the whole text in one.
TEST(QtUserDialogs, CarriageReturnsBreakTheLinesOfPromptsAndMessages) {
  // A lone CR and CR LF each become one "\n", and "\r\r" leaves an empty line. That gives six
  // lines, so the label must be at least six line spacings tall.
  QtUserDialogs dialogs;
  const std::string prompt =
      "Bitte geben Sie Ihr Brutto-Monatseinkommen\rin EUR und Cent ein.\r(OHNE Sonderzahlungen!)\r\r"
      "Beispiel: EEEE,CC\r\n(maximal 99.999,99 EUR!)";
  QString shown;
  int labelHeight = 0;
  int lineHeight = 0;
  int labelWidth = 0;
  int wholeTextWidth = 0;
  whenDialogShows<QInputDialog>([&](QInputDialog* dialog) {
    if (auto* label = dialog->findChild<QLabel*>()) {
      shown = label->text();
      labelHeight = label->height();
      lineHeight = label->fontMetrics().lineSpacing();
      labelWidth = label->width();
      // simplified() joins the lines with single blanks, giving the width the prompt would take on
      // one line, which the label must stay below.
      wholeTextWidth = label->fontMetrics().horizontalAdvance(shown.simplified());
    }
    dialog->reject();
  });
  EXPECT_EQ(dialogs.input({prompt, "Eingabe in Euro", "0.00", false}), std::nullopt);
  EXPECT_EQ(shown, QStringLiteral("Bitte geben Sie Ihr Brutto-Monatseinkommen\nin EUR und Cent ein.\n"
                                  "(OHNE Sonderzahlungen!)\n\nBeispiel: EEEE,CC\n(maximal 99.999,99 EUR!)"));
  EXPECT_GE(labelHeight, 6 * lineHeight);
  EXPECT_LT(labelWidth, wholeTextWidth);

  QString message;
  whenDialogShows<QMessageBox>([&](QMessageBox* box) {
    message = box->text();
    box->accept();
  });
  // inform() turns CR into line breaks just as input() does.
  dialogs.inform("Erste Zeile\rzweite Zeile", "Hinweis");
  EXPECT_EQ(message, QStringLiteral("Erste Zeile\nzweite Zeile"));
}

// --- File dialogs ---------------------------------------------------------------------

TEST(QtFileDialogs, SaveAddsTheDefaultExtensionAndCancelGivesNothing) {
  // The save dialog opens in the given folder with the converted filter, and a name chosen without
  // an extension comes back with the default "kvr" appended.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtFileDialogs files;
  QStringList shownFilters;
  QString shownFolder;
  whenDialogShows<QFileDialog>([&](QFileDialog* dialog) {
    shownFilters = dialog->nameFilters();
    shownFolder = dialog->directory().absolutePath();
    dialog->selectFile(QStringLiteral("Müller"));
    // The cast is needed because the accept() of QFileDialog is protected.
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept() is protected
  });
  const std::string chosen =
      files.save({"Berechnungsfall speichern", dir.path().toStdString(), "", "Berechnungsfälle|*.kvr|", "kvr", true});
  EXPECT_EQ(chosen, QDir(dir.path()).filePath(QStringLiteral("Müller.kvr")).toStdString());
  EXPECT_EQ(shownFilters, (QStringList{"Berechnungsfälle (*.kvr)"}));
  EXPECT_EQ(shownFolder, QDir(dir.path()).absolutePath());

  // A cancelled dialog gives an empty path, for open() as for save().
  whenDialogShows<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
  EXPECT_EQ(files.open({"Öffnen", dir.path().toStdString(), "", "", "", true}), "");
}

// A start folder that is not there yet opens the dialog in the folder above
// it, with no file name proposed: never its name as a file in the working folder.
TEST(QtFileDialogs, AMissingStartFolderOpensTheFolderAboveIt) {
  // Neither path level below dir exists, yet the dialog opens in dir itself, and no proposed file
  // may carry the missing folder's name.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QtFileDialogs files;
  QString shownFolder;
  QStringList proposed;
  whenDialogShows<QFileDialog>([&](QFileDialog* dialog) {
    shownFolder = dialog->directory().absolutePath();
    proposed = dialog->selectedFiles();
    dialog->reject();
  });
  const std::string fehlt = QDir(dir.path()).filePath(QStringLiteral("Brevanto/Grafiken")).toStdString();
  EXPECT_EQ(files.save({"Grafik speichern", fehlt, "", "Bitmap-Dateien (*.bmp)|*.bmp|", "bmp", true}), "");
  EXPECT_EQ(shownFolder, QDir(dir.path()).absolutePath());
  for (const QString& datei : proposed) EXPECT_FALSE(datei.contains(QStringLiteral("Grafiken"))) << datei.toStdString();
}

// --- Clipboard, screen, printers ------------------------------------------------------------

TEST(QtClipboard, TextAndPictureRoundTrip) {
  // Tabs, double blanks and non-ASCII text must come back unchanged.
  QtClipboard clipboard;
  clipboard.setText("Brutto\t1.234,50  €");
  EXPECT_EQ(clipboard.text(), "Brutto\t1.234,50  €");

  // setImage takes encoded image bytes, so the picture is first encoded as PNG into a byte array;
  // on success the clipboard holds a 40 × 20 image.
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  ASSERT_TRUE(clipboard.setImage(std::vector<std::uint8_t>(png.begin(), png.end())));
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(40, 20));

  clipboard.setText("bleibt");
  // Bytes that are no image, or no bytes at all, return false and leave the text that was there
  // before.
  EXPECT_FALSE(clipboard.setImage({'n', 'o', ' ', 'p', 'n', 'g'}));
  EXPECT_FALSE(clipboard.setImage({}));
  EXPECT_EQ(clipboard.text(), "bleibt") << "a refused picture leaves the clipboard as it was";

  clipboard.clear();
  EXPECT_EQ(clipboard.text(), "");

  // A picture with its drawing: both formats on the clipboard at once.
  const std::string svg = "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\"/>";
  // setImageWithSvg puts the bitmap and the SVG bytes under "image/svg+xml" on the clipboard
  // together.
  ASSERT_TRUE(clipboard.setImageWithSvg(std::vector<std::uint8_t>(png.begin(), png.end()), svg));
  const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(daten, nullptr);
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(40, 20));
  EXPECT_EQ(daten->data(QStringLiteral("image/svg+xml")).toStdString(), svg);

  clipboard.setText("bleibt");
  // An invalid bitmap or text that is no SVG drawing refuses the whole call, keeping the earlier
  // text.
  EXPECT_FALSE(clipboard.setImageWithSvg({'n', 'o'}, svg));
  EXPECT_FALSE(clipboard.setImageWithSvg(std::vector<std::uint8_t>(png.begin(), png.end()), "kein Bild"));
  EXPECT_EQ(clipboard.text(), "bleibt") << "a refused drawing leaves the clipboard as it was";
}

TEST(QtScreenAndPrinters, AnswerWithoutADisplayOrPrintService) {
  // Twips are 1440 per inch, so twipsPerPixelX is 1440 / dpiX, which is 15 at 96 dpi.
  const ScreenInfo screen = QtScreen().primary();
  EXPECT_GT(screen.widthPx, 0);
  EXPECT_GT(screen.heightPx, 0);
  EXPECT_GT(screen.dpiX, 0.0);
  EXPECT_DOUBLE_EQ(screen.twipsPerPixelX(), 1440.0 / screen.dpiX);

  // No CUPS daemon on a build machine: an empty list, not a crash or a stall.
  const QtPrinterList printers;
  // The list may be empty; only then is the default name checked, because printer names differ
  // from machine to machine.
  const std::vector<std::string> names = printers.names();
  const std::string preferred = printers.defaultName();
  if (names.empty()) {
    EXPECT_EQ(preferred, "");
  }
}

// --- Launcher ----------------------------------------------------------------------------------

TEST(QtLauncher, ArgumentsReachTheProgramUntouchedByAShell) {
  // The path contains a blank and a ";" and must reach the program as one argument. Touch must
  // create exactly that file, and no "injected" file may appear in the folder or in the working
  // folder.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A shell would split this at the blank and run the part after ";".
  const QString target = dir.filePath(QStringLiteral("a b; touch injected"));
  QtLauncher launcher;
  const LaunchResult started = launcher.startProgram("touch", {target.toStdString()});
  ASSERT_TRUE(started.ok) << started.reason;
  // The program runs on its own, so the check polls for up to 5 seconds for the file to appear.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(target); }, 5000));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("injected"))));
  EXPECT_FALSE(QFile::exists(QStringLiteral("injected")));
}

TEST(QtLauncher, MissingProgramsAndDocumentsAreReportedNotStarted) {
  // Every row must fail with ok false and a reason that names the path or program, or, where there
  // is none, the German word for program or file. The lambdas capture launcher by reference and
  // are only called inside the loop, while it is still alive.
  QtLauncher launcher;
  struct Row {
    const char* name;
    std::function<LaunchResult()> launch;
    const char* mentioned;
  };
  const Row rows[] = {
      {"program path that does not exist", [&] { return launcher.startProgram("/nicht/da/rechner", {}); },
       "/nicht/da/rechner"},
      {"program name not in PATH", [&] { return launcher.startProgram("kein-solches-programm-xyz", {}); },
       "kein-solches-programm-xyz"},
      {"empty program", [&] { return launcher.startProgram("", {}); }, "Programm"},
      {"document that does not exist", [&] { return launcher.openDocument("/nicht/da/kuvendo.pdf"); },
       "/nicht/da/kuvendo.pdf"},
      {"a folder is no document", [&] { return launcher.openDocument(QDir::tempPath().toStdString()); }, "Datei"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const LaunchResult result = row.launch();
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.reason.find(row.mentioned), std::string::npos) << result.reason;
  }
}

}  // namespace
}  // namespace mv
