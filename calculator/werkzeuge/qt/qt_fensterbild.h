#pragma once
// The window picture on Qt: the toolkit's own grab of one of our windows.
// The window frame and title bar belong to the window manager and are not in
// the picture (a Wayland or frameless session offers no other way); the
// picture has the window's client size in device pixels.
#include <QPointer>
#include <QWidget>

#include "calculator/werkzeuge/fensterbild.h"

namespace mv::calc {

class QtFensterbild : public Fensterbildquelle {
 public:
  explicit QtFensterbild(QWidget& fenster) : fenster_(&fenster) {}
  std::vector<std::uint8_t> png() override { return kodieren("PNG"); }
  std::vector<std::uint8_t> bmp() override { return kodieren("BMP"); }

 private:
  std::vector<std::uint8_t> kodieren(const char* format);
  QPointer<QWidget> fenster_;
};

}  // namespace mv::calc
