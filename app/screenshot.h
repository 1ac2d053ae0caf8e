#pragma once
// The "--screenshot FILE" test hook: once the window is on screen, it is
// grabbed with the toolkit's own rendering (no synthesised key presses) and
// saved as PNG, and the program ends. Exit code 0 when the file was written.
#include <QString>
#include <QStringList>
#include <optional>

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

}  // namespace mv::app
