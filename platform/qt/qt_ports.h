#pragma once
// Qt implementations of the ports (platform/ports.h). Dialogs are modal to
// the parent widget given (may be null) and carry German button texts of
// their own, whether or not Qt's German translation is installed.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string_view>

#include "platform/ports.h"

namespace mv {

// QMessageBox and QInputDialog. Texts are shown as plain text: a "<" in a
// name never turns a message into markup. An empty title becomes the
// application's title.
class QtUserDialogs : public UserDialogs {
 public:
  explicit QtUserDialogs(QWidget* parent = nullptr, QString applicationTitle = {});
  void setParent(QWidget* parent) { parent_ = parent; }
  MessageAnswer message(const MessageRequest& request) override;
  std::optional<std::string> input(const InputRequest& request) override;

 private:
  QString titleFor(const std::string& title) const;
  QWidget* parent_;
  QString applicationTitle_;
};

class QtClock : public Clock {
 public:
  Date today() const override;
  DateTime now() const override;
};

class QtScreen : public Screen {
 public:
  ScreenInfo primary() const override;
};

// QPrinterInfo; without a print service the list is simply empty.
class QtPrinterList : public PrinterList {
 public:
  std::vector<std::string> names() const override;
  std::string defaultName() const override;
};

class QtClipboard : public Clipboard {
 public:
  void clear() override;
  void setText(const std::string& text) override;
  bool setImage(const std::vector<std::uint8_t>& encoded) override;
  bool setImageWithSvg(const std::vector<std::uint8_t>& encoded, const std::string& svg) override;
  std::string text() const override;
};

// Qt's own file dialog (not the desktop's), so that it behaves the same on
// every desktop and in tests.
class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }
  std::string open(const FileDialogRequest& request) override;
  std::string save(const FileDialogRequest& request) override;

 private:
  std::string run(const FileDialogRequest& request, bool save);
  QWidget* parent_;
};

// Filter text of the form "Beschreibung|*.a;*.b|..." as Qt's name filters
// "Beschreibung (*.a *.b)". A description that already ends with its own
// patterns in brackets keeps its text; any other description gets the
// patterns appended. A trailing description without patterns is dropped.
QStringList toQtNameFilters(std::string_view filter);

// QProcess::startDetached with an argument list, QDesktopServices::openUrl
// for documents: no shell is involved anywhere.
class QtLauncher : public Launcher {
 public:
  LaunchResult openDocument(const std::string& path) override;
  LaunchResult startProgram(const std::string& program, const std::vector<std::string>& arguments) override;
};

// All Qt ports together, for the application.
class QtPorts {
 public:
  explicit QtPorts(QWidget* dialogParent = nullptr, QString applicationTitle = {});
  // Dialogs opened later are modal to this window.
  void setDialogParent(QWidget* parent);
  Ports ports() { return Ports{dialogs_, clock_, screen_, printers_, clipboard_, files_, launcher_, nullptr}; }

 private:
  QtUserDialogs dialogs_;
  QtClock clock_;
  QtScreen screen_;
  QtPrinterList printers_;
  QtClipboard clipboard_;
  QtFileDialogs files_;
  QtLauncher launcher_;
};

}  // namespace mv
