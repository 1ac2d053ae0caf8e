#pragma once
// The "--screenshot FILE" test hook: once the window is on screen, it is
// grabbed with the toolkit's own rendering (no synthesised key presses) and
// saved as PNG, and the program ends. Exit code 0 when the file was written.
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "platform/ports.h"

class QWidget;

namespace mv::app {

// The FILE of "--screenshot FILE" or "--screenshot=FILE", taken out of the
// arguments so that later argument handling never sees it. An empty FILE
// (the option at the end) is returned as an empty string.
std::optional<QString> takeScreenshotOption(QStringList& arguments);

// Schedules the grab of `window` after it is exposed; quits the application
// with 0 on success, 2 when the file cannot be written or the window never
// appears.
void grabWhenShown(QWidget& window, const QString& path);

// Message boxes of a screenshot run: nobody is there to answer them, so each
// is written to the error output under `programm` and answered with its
// default button, as Enter would.
class UnbeantworteteDialoge : public UserDialogs {
 public:
  explicit UnbeantworteteDialoge(std::string programm = "merovant") : programm_(std::move(programm)) {}
  MessageAnswer message(const MessageRequest& request) override;
  std::optional<std::string> input(const InputRequest& request) override;

 private:
  std::string programm_;
};

}  // namespace mv::app
