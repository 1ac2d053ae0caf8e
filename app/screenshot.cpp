/*
 * Implements the screenshot hook. The option is taken out of the argument list; then a timer owned
 * by the window polls every 20 ms until the window is exposed. It grabs the window and ends the
 * event loop with 0, or through fail with 2 after 10 s or a failed write. The dialogs answer each
 * request without a user and print it to stderr.
 */
#include "app/screenshot.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace mv::app {

namespace {

constexpr int kPollMs = 20;
constexpr int kGiveUpMs = 10000;

void fail(const QString& message) {
  std::fprintf(stderr, "merovant: %s\n", qPrintable(message));
  QCoreApplication::exit(2);
}

}  // namespace

std::optional<QString> takeScreenshotOption(QStringList& arguments) {
  const QString option = QStringLiteral("--screenshot");
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == option) {
      // As the last argument the option yields an empty name and only it is removed; for example
      // [prog, --screenshot, a.png, x] becomes [prog, x] and returns "a.png".
      const QString file = i + 1 < arguments.size() ? arguments[i + 1] : QString();
      arguments.remove(i, i + 1 < arguments.size() ? 2 : 1);
      return file;
    }
    if (arguments[i].startsWith(option + QLatin1Char('='))) {
      const QString file = arguments[i].mid(option.size() + 1);
      arguments.remove(i);
      return file;
    }
  }
  return std::nullopt;
}

void grabWhenShown(QWidget& window, const QString& path) {
  auto* timer = new QTimer(&window);
  // waited lives in the lambda's own copy; 500 ticks of 20 ms reach the 10000 ms limit.
  QObject::connect(timer, &QTimer::timeout, &window, [&window, timer, path, waited = 0]() mutable {
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr || !handle->isExposed()) {
      waited += kPollMs;
      if (waited >= kGiveUpMs) {
        timer->stop();
        fail(QStringLiteral("the main window did not appear"));
      }
      return;
    }
    timer->stop();
    // An empty name is found only once the window is shown, and it still ends the program with 2.
    if (path.isEmpty()) {
      fail(QStringLiteral("--screenshot needs a file name"));
    } else if (!window.grab().save(path, "PNG")) {
      fail(QStringLiteral("cannot write %1").arg(path));
    } else {
      QCoreApplication::exit(0);
    }
  });
  timer->start(kPollMs);
}

MessageAnswer UnbeantworteteDialoge::message(const MessageRequest& request) {
  std::fprintf(stderr, "%s: %s | %s\n", programm_.c_str(), request.title.c_str(), request.text.c_str());
  return request.defaultAnswer;
}

std::optional<std::string> UnbeantworteteDialoge::input(const InputRequest& request) {
  std::fprintf(stderr, "%s: %s | %s\n", programm_.c_str(), request.title.c_str(), request.prompt.c_str());
  // Password prompts get no answer (nullopt); every other prompt gets its default text.
  return request.password ? std::nullopt : std::optional<std::string>(request.defaultText);
}

}  // namespace mv::app
