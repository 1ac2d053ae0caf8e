#pragma once
// The drawn parts of the calculator window: the pie chart, the banknote
// picture and the clock face. Each paints what the window model describes
// (slices, colours, style, hands) and forwards its mouse events; none of
// them computes a figure.
#include <QWidget>
#include <array>
#include <functional>

#include "platform/ports.h"

class QTimer;

namespace mv::rechnerfenster {

class Rechnerfenster;

class Tortengrafik : public QWidget {
 public:
  explicit Tortengrafik(Rechnerfenster& modell, QWidget* eltern = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;

 private:
  Rechnerfenster& modell_;
};

class Banknote : public QWidget {
 public:
  explicit Banknote(QWidget* eltern = nullptr);
  QSize sizeHint() const override { return {269, 221}; }

 protected:
  void paintEvent(QPaintEvent*) override;
};

class Uhr : public QWidget {
 public:
  Uhr(const Clock& uhr, std::function<void()> klick, QWidget* eltern = nullptr);
  QSize sizeHint() const override { return {87, 87}; }
  DateTime jetzt() const { return uhr_.now(); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  const Clock& uhr_;
  std::function<void()> klick_;
  QTimer* takt_;
};

}  // namespace mv::rechnerfenster
