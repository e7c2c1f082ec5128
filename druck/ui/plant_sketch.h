// The sketch of a quick pump design's plant: the suction reservoir, the suction pipe, the pump,
// the discharge pipe and the discharge reservoir, each reservoir drawn above or below the pump as
// its vertical difference says.  Drawn with QPainter on the screen and on the printed page.
#pragma once

#include <QString>
#include <QWidget>

class QPainter;
class QRectF;

namespace druck {

struct PlantSketch {
  bool suctionAbove = true;    // Hs >= 0: the suction reservoir's level is above the pump
  bool dischargeAbove = true;  // Hp >= 0: the discharge reservoir's level is above the pump
  QString suctionHeight = "Hs";
  QString dischargeHeight = "Hp";
};

// Draws the sketch into `area` (any size; lines and texts scale with it).
void DrawPlantSketch(QPainter& painter, const QRectF& area, const PlantSketch& sketch);

// The sketch as a widget of the output window.
class PlantSketchWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PlantSketchWidget(QWidget* parent = nullptr);
  void setSketch(const PlantSketch& sketch);
  const PlantSketch& sketch() const { return m_sketch; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PlantSketch m_sketch;
};

}  // namespace druck
