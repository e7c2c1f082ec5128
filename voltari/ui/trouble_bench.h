// The work bench of the troubleshooting exercises: the power supply with its two panel meters, the
// voltmeter, and the circuit board of the exercise with its eight clickable test points, the
// probe and its lead.  The board is drawn as a printed circuit: copper traces named as the fault
// list names them, colour-banded resistors with their values beside them.
#pragma once

#include <array>

#include <QLabel>
#include <QWidget>

#include "circuits/troubleshooting.h"

namespace voltari {

class TTroubleBench : public QWidget {
  Q_OBJECT

 public:
  explicit TTroubleBench(QWidget* parent = nullptr);

  // Draws `board` (1 series, 2 parallel, 3 series-parallel) with R1 of `r1Ohms`.
  void showBoard(int board, int r1Ohms);
  // Puts the probe on a test point (tag 1 to 8).
  void setProbe(int tag);
  int probe() const { return m_probe; }

  // The centre of a test point's pad, in the bench's coordinates.
  QPoint testPointCentre(int tag) const;
  // The test point under `position`, 0 for none.
  int testPointAt(QPoint position) const;
  // The test point the keyboard has chosen (arrow keys); Space or Enter probes it.
  int keyPoint() const { return m_keyPoint; }

  QLabel* SupplyVoltageMeter = nullptr;  // the supply voltage, 7 characters
  QLabel* SupplyCurrentMeter = nullptr;  // the supply current in mA, 7 characters
  QLabel* VoltmeterDisplay = nullptr;    // the probed voltage with its jitter, 7 characters
  // The resistor values printed beside the resistors ("270Ω"); R4 on the series board only.
  std::array<QLabel*, 4> resistorLabels{};

  QSize sizeHint() const override { return {412, 368}; }

 signals:
  void testPointClicked(int tag);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void describeKeyPoint();

  int m_board = 0;
  int m_probe = 0;
  int m_keyPoint = UpperOne;
  std::array<int, 4> m_ohms{};
};

}  // namespace voltari
