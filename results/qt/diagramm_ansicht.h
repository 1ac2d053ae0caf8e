#pragma once
// Draws a `Diagrammvorgabe` with QtCharts (stacked bars, category and value
// axes, legend) and provides the chart as a picture: PNG for the clipboard
// and the printed older form, SVG in place of the original's metafile.
#include <QChartView>
#include <functional>

#include "results/diagramm_modell.h"
#include "results/ergebnis_dienste.h"

namespace mv::results {

class DiagrammAnsicht : public QChartView, public DiagrammBild {
 public:
  explicit DiagrammAnsicht(QWidget* parent = nullptr);
  ~DiagrammAnsicht() override;

  // Replaces the chart shown by `vorgabe`.
  void zeigen(const Diagrammvorgabe& vorgabe);

  bool inZwischenablage(int format) override;
  std::vector<std::uint8_t> alsPng() override;
  // The chart as an SVG document.
  QByteArray alsSvg();

  std::function<void()> beiDoppelklick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LegendeSetzen();
  int striche_ = 2;  // tick lines of the value axis the chart asks for
};

}  // namespace mv::results
