/*
 * Qt implementations of the program's ports: message and input boxes, clock, screen, printer list,
 * clipboard, file dialogs and the launcher for documents and programs. Texts cross between UTF-8
 * std::string and QString at every boundary. QtPorts holds the dialogs and file dialogs together,
 * and setDialogParent moves both to a new parent window. The file dialogs turn the program's
 * "description|patterns" filters into Qt's form. On save they add the default extension and ask
 * before replacing the file that is really written.
 */
#include "platform/qt/qt_ports.h"

#include "platform/dateidialog.h"

#include <algorithm>

#include <QAbstractButton>
#include <QClipboard>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTime>
#include <QUrl>
#include <utility>

namespace mv {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string s(const QString& text) { return text.toStdString(); }

QMessageBox::Icon toQt(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// The width a window needs to show `title` whole in its title bar: the text
// in a bold face (as most window managers draw titles) beside room for the
// window's icon and its three buttons.
int titleRoom(const QWidget& window, const QString& title) {
  QFont bold = window.font();
  bold.setBold(true);
  // Four slots of 32 pixels: the icon and three title-bar buttons.
  constexpr int kIconAndButtons = 4 * 32;
  return QFontMetrics(bold).horizontalAdvance(title) + kIconAndButtons;
}

std::vector<MessageAnswer> answersOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return {MessageAnswer::Ok};
    case MessageButtons::OkCancel:
      return {MessageAnswer::Ok, MessageAnswer::Cancel};
    case MessageButtons::YesNo:
      return {MessageAnswer::Yes, MessageAnswer::No};
    case MessageButtons::YesNoCancel:
      return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
  }
  // Reached only for a value outside the listed cases; the box then offers OK.
  return {MessageAnswer::Ok};
}

QAbstractButton* addButton(QMessageBox& box, MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::Ok:
      return box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    case MessageAnswer::Cancel:
      // The reject role lets Escape and closing the window count as Cancel.
      return box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    case MessageAnswer::Yes:
      // The ampersand gives the button the Alt+J shortcut; Nein likewise gets Alt+N.
      return box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    case MessageAnswer::No:
      return box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
  }
  return nullptr;
}

// What closing the box without a button means: Cancel where offered, else
// No, else OK.
MessageAnswer closeAnswer(const std::vector<MessageAnswer>& offered) {
  // Example: YesNo closed through the window gives No; OK alone gives OK.
  for (MessageAnswer a : {MessageAnswer::Cancel, MessageAnswer::No, MessageAnswer::Ok}) {
    if (std::find(offered.begin(), offered.end(), a) != offered.end()) return a;
  }
  return offered.front();
}

// The program's texts break their lines with CR (and CR LF); a label breaks
// only at LF and shows a lone CR as a blank.
QString lines(const std::string& text) {
  QString t = q(text);
  // CR LF first, so that it becomes one break rather than two: "a\r\nb\rc" becomes "a\nb\nc".
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

QString notFound(const std::string& what, const std::string& path) {
  return QStringLiteral("%1 \"%2\" wurde nicht gefunden.").arg(q(what), q(path));
}

}  // namespace

// --- Dialogs -------------------------------------------------------------------

QtUserDialogs::QtUserDialogs(QWidget* parent, QString applicationTitle)
    : parent_(parent), applicationTitle_(std::move(applicationTitle)) {}

QString QtUserDialogs::titleFor(const std::string& title) const {
  // Order: the caller's title, then the title given at construction, then the application's
  // display name.
  if (!title.empty()) return q(title);
  if (!applicationTitle_.isEmpty()) return applicationTitle_;
  return QGuiApplication::applicationDisplayName();
}

MessageAnswer QtUserDialogs::message(const MessageRequest& request) {
  QMessageBox box(parent_);
  box.setWindowTitle(titleFor(request.title));
  // Plain text, so "<" or "&" in a program text shows as typed.
  box.setTextFormat(Qt::PlainText);
  box.setText(lines(request.text));
  box.setIcon(toQt(request.icon));

  const std::vector<MessageAnswer> offered = answersOf(request.buttons);
  std::vector<std::pair<QAbstractButton*, MessageAnswer>> buttons;
  for (MessageAnswer answer : offered) buttons.emplace_back(addButton(box, answer), answer);
  const bool defaultOffered = std::find(offered.begin(), offered.end(), request.defaultAnswer) != offered.end();
  // A default that is not among the buttons falls back to the first one: Ok only with default No
  // gives Ok.
  const MessageAnswer defaultAnswer = defaultOffered ? request.defaultAnswer : offered.front();
  for (auto& [button, answer] : buttons) {
    if (answer == defaultAnswer) box.setDefaultButton(qobject_cast<QPushButton*>(button));
  }

  box.exec();
  for (auto& [button, answer] : buttons) {
    if (box.clickedButton() == button) return answer;
  }
  // No button of the list was clicked, so the box was closed another way.
  return closeAnswer(offered);
}

std::optional<std::string> QtUserDialogs::input(const InputRequest& request) {
  QInputDialog dialog(parent_);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(titleFor(request.title));
  dialog.setLabelText(lines(request.prompt));
  const QScreen* screen = parent_ != nullptr ? parent_->screen() : QGuiApplication::primaryScreen();
  // Without a screen the limit is 640 pixels.
  const int limit = screen != nullptr ? screen->availableGeometry().width() * 2 / 3 : 640;
  if (auto* label = dialog.findChild<QLabel*>()) {
    label->setTextFormat(Qt::PlainText);
    // A long prompt wraps: the box is as wide as its text, at most two thirds
    // of the screen, so it never reaches past the screen's edge.
    label->setWordWrap(true);
    int text = 0;
    for (const QString& line : label->text().split(QLatin1Char('\n')))
      text = std::max(text, label->fontMetrics().horizontalAdvance(line));
    // Widest line plus the label's margins and 4 pixels of room.
    text += 2 * label->margin() + 4;
    // A short prompt under a longer title: the box is as wide as the title
    // needs (less the dialog's own margins), so the title is not cut.
    const QMargins margins = dialog.layout() != nullptr ? dialog.layout()->contentsMargins() : QMargins();
    const int title = titleRoom(dialog, dialog.windowTitle()) - margins.left() - margins.right();
    // Clamped between 200 and the limit. Example with limit 1280: text 300, title 450 gives 450;
    // text 50, title 100 gives 200.
    label->setMinimumWidth(std::max(200, std::min(std::max(text, title), limit)));
  }
  dialog.setTextValue(q(request.defaultText));
  if (request.password) {
    dialog.setTextEchoMode(QLineEdit::Password);
    // Hints keep input methods from suggesting, storing or capitalising the password.
    dialog.setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
  }
  dialog.setOkButtonText(QStringLiteral("OK"));
  dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
  // Cancel or closing gives nullopt, so an empty entry stays distinct from no entry.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return s(dialog.textValue());
}

// --- Clock, screen, printers ------------------------------------------------------

Date QtClock::today() const {
  const QDate d = QDate::currentDate();
  // Local date of the machine; now() below uses local time as well.
  return Date{d.year(), d.month(), d.day()};
}

DateTime QtClock::now() const {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return DateTime{Date{d.year(), d.month(), d.day()}, t.hour(), t.minute(), t.second()};
}

ScreenInfo QtScreen::primary() const {
  ScreenInfo info;
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen the ScreenInfo keeps its defaults.
  if (screen == nullptr) return info;
  const QRect whole = screen->geometry();
  const QRect available = screen->availableGeometry();
  info.widthPx = whole.width();
  info.heightPx = whole.height();
  info.availableWidthPx = available.width();
  info.availableHeightPx = available.height();
  // A dpi that is zero or less leaves the default in place.
  if (screen->logicalDotsPerInchX() > 0) info.dpiX = screen->logicalDotsPerInchX();
  if (screen->logicalDotsPerInchY() > 0) info.dpiY = screen->logicalDotsPerInchY();
  return info;
}

std::vector<std::string> QtPrinterList::names() const {
  std::vector<std::string> result;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) result.push_back(s(name));
  return result;
}

std::string QtPrinterList::defaultName() const { return s(QPrinterInfo::defaultPrinterName()); }

// --- Clipboard --------------------------------------------------------------------

void QtClipboard::clear() { QGuiApplication::clipboard()->clear(); }

void QtClipboard::setText(const std::string& text) { QGuiApplication::clipboard()->setText(q(text)); }

bool QtClipboard::setImage(const std::vector<std::uint8_t>& encoded) {
  QImage image;
  // Decoding checks the bytes; empty or undecodable input returns false and leaves the clipboard
  // unchanged.
  if (encoded.empty() || !image.loadFromData(encoded.data(), static_cast<int>(encoded.size()))) return false;
  QGuiApplication::clipboard()->setImage(image);
  return true;
}

bool QtClipboard::setImageWithSvg(const std::vector<std::uint8_t>& encoded, const std::string& svg) {
  QImage image;
  if (encoded.empty() || !image.loadFromData(encoded.data(), static_cast<int>(encoded.size()))) return false;
  // The SVG must at least contain an svg element, otherwise nothing is set.
  if (svg.find("<svg") == std::string::npos) return false;
  auto* data = new QMimeData();
  data->setImageData(image);
  data->setData(QStringLiteral("image/svg+xml"), QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  // Both formats go in one QMimeData, so the receiving program picks bitmap or SVG; the clipboard
  // takes ownership of it.
  QGuiApplication::clipboard()->setMimeData(data);
  return true;
}

std::string QtClipboard::text() const { return s(QGuiApplication::clipboard()->text()); }

// --- File dialogs -------------------------------------------------------------------

QStringList toQtNameFilters(std::string_view filter) {
  const QStringList parts = q(filter).split(QLatin1Char('|'));
  QStringList result;
  // Parts go in pairs; an odd last part has no patterns and is skipped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(QLatin1Char(';'))) {
      if (!p.trimmed().isEmpty()) patterns << p.trimmed();
    }
    if (patterns.isEmpty()) continue;
    const QString joined = patterns.join(QLatin1Char(' '));
    // Qt takes the patterns from the last brackets, separated by blanks. A
    // description that already names its patterns ("Texte (*.txt;*.csv)")
    // keeps its text with the patterns in Qt's form.
    QString text = description;
    const qsizetype open = description.lastIndexOf(QLatin1Char('('));
    if (open >= 0 && description.endsWith(QLatin1Char(')'))) {
      QString inner = description.mid(open + 1, description.size() - open - 2);
      inner.replace(QLatin1Char(';'), QLatin1Char(' '));
      // Example: "Texte (*.txt;*.csv)|*.txt;*.csv" becomes "Texte (*.txt *.csv)", and "Alle|*.*"
      // becomes "Alle (*.*)".
      if (inner.split(QLatin1Char(' '), Qt::SkipEmptyParts) == patterns) text = description.left(open).trimmed();
    }
    // An empty description gives just the patterns.
    result << (text.isEmpty() ? joined : text + QStringLiteral(" (") + joined + QLatin1Char(')'));
  }
  return result;
}

std::string QtFileDialogs::open(const FileDialogRequest& request) { return run(request, false); }

std::string QtFileDialogs::save(const FileDialogRequest& request) { return run(request, true); }

std::string QtFileDialogs::run(const FileDialogRequest& request, bool save) {
  // The toolkit takes a start folder that does not exist for a file name and
  // opens in the working folder (the program's): the nearest folder above it
  // that exists is taken instead.
  QString ordner = q(request.folder);
  if (!ordner.isEmpty() && QDir::isAbsolutePath(ordner)) {
    QDir d(QDir::cleanPath(ordner));
    while (!d.exists() && !d.isRoot()) d.setPath(QDir::cleanPath(d.absolutePath() + QStringLiteral("/..")));
    ordner = d.absolutePath();
  }
  QFileDialog dialog(parent_, q(request.title), ordner);
  // The toolkit's own dialog is used.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save && !request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filters = toQtNameFilters(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  QString suffix = q(request.defaultExtension);
  while (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
  if (!request.fileName.empty()) dialog.selectFile(q(request.fileName));
  for (;;) {
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return {};
    if (!save) return s(chosen.front());
    // The toolkit adds no suffix to a name that seems to have one ("Müller,
    // Jürgen 15.03.1980"); the file gets it all the same, and the question
    // before replacing concerns the file that is really written.
    const std::string pfad = MitEndung(s(chosen.front()), request.defaultExtension);
    // When the name is unchanged, the dialog's own replace question has already covered it.
    if (pfad == s(chosen.front()) || !request.confirmOverwrite || !QFileInfo::exists(q(pfad))) return pfad;
    const auto antwort = QMessageBox::question(
        parent_, q(request.title),
        QStringLiteral("%1 existiert bereits.\nMöchten Sie sie ersetzen?").arg(QFileInfo(q(pfad)).fileName()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (antwort == QMessageBox::Yes) return pfad;
    // After No, the dialog opens again with the full name selected for changing.
    dialog.selectFile(QFileInfo(q(pfad)).fileName());
  }
}

// --- Outside programs ----------------------------------------------------------------

LaunchResult QtLauncher::openDocument(const std::string& path) {
  const QFileInfo info(q(path));
  // Only regular files are opened; a folder or missing path gives the not-found message.
  if (path.empty() || !info.isFile()) return {false, s(notFound("Die Datei", path))};
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()))) {
    return {false, s(QStringLiteral("Für die Datei \"%1\" ist kein Programm zum Öffnen eingerichtet.").arg(q(path)))};
  }
  return {true, {}};
}

LaunchResult QtLauncher::startProgram(const std::string& program, const std::vector<std::string>& arguments) {
  const QString name = q(program);
  QString resolved;
  // A name with a slash is a path and must be an executable file; other names are looked up in the
  // search path.
  if (name.contains(QLatin1Char('/'))) {
    const QFileInfo info(name);
    if (info.isFile() && info.isExecutable()) resolved = info.absoluteFilePath();
  } else if (!name.isEmpty()) {
    resolved = QStandardPaths::findExecutable(name);
  }
  if (resolved.isEmpty()) return {false, s(notFound("Das Programm", program))};
  QStringList args;
  for (const std::string& a : arguments) args << q(a);
  // The program runs on its own; its exit and output are not followed.
  if (!QProcess::startDetached(resolved, args)) {
    return {false, s(QStringLiteral("Das Programm \"%1\" konnte nicht gestartet werden.").arg(name))};
  }
  return {true, {}};
}

// --- All ports -------------------------------------------------------------------------

QtPorts::QtPorts(QWidget* dialogParent, QString applicationTitle)
    : dialogs_(dialogParent, std::move(applicationTitle)), files_(dialogParent) {}

// Both dialog kinds take the same new parent.
void QtPorts::setDialogParent(QWidget* parent) {
  dialogs_.setParent(parent);
  files_.setParent(parent);
}

}  // namespace mv
