// The circuit drawing of an answer sheet: the five circuit families with their resistors and
// sources, and the value captions (ResistorOneLabel ... VoltageTwoLabel) placed beside them.
#pragma once

#include <QLabel>
#include <QWidget>

#include "circuits/circuit_exercise.h"

namespace voltari {

class TCircuitDiagram : public QWidget {
  Q_OBJECT

 public:
  explicit TCircuitDiagram(QWidget* parent = nullptr);

  // Draws the sheet's circuit with its captions.
  void showCircuit(const ExerciseSheet& sheet);

  QLabel* ResistorOneLabel = nullptr;
  QLabel* ResistorTwoLabel = nullptr;
  QLabel* ResistorThreeLabel = nullptr;
  QLabel* ResistorFourLabel = nullptr;
  QLabel* VoltageOneLabel = nullptr;
  QLabel* VoltageTwoLabel = nullptr;

  QSize sizeHint() const override { return {286, 230}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where a caption sits: its label at `at`, the component's name drawn just before it.
  void place(QLabel* label, const QString& text, QPoint at, const QString& name);

  int m_family = 0;
  bool m_sourceReversed = false;
  bool m_source2Reversed = false;
};

}  // namespace voltari
