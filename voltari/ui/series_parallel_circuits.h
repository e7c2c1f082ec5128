// The answer sheet of the twelve circuit-analysis exercises: twelve answer rows with their check
// buttons, status and points captions, the circuit drawing, the help panel with the formula hints,
// and grading row by row on the program-wide animation timer.
#pragma once

#include <array>
#include <memory>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "circuits/circuit_exercise.h"
#include "ui/exercise_form.h"

namespace voltari {

class TCircuitDiagram;

class TSeriesParallelCircuitsTwo : public TExerciseForm {
  Q_OBJECT

 public:
  TSeriesParallelCircuitsTwo(ProgramContext& context, std::function<void()> handOver,
                             QWidget* parent = nullptr);
  ~TSeriesParallelCircuitsTwo() override;

  // Rows 1 to 12 at 0 to 11.
  std::array<QLabel*, kAnswerRows> rowCaptions{};   // quantity and unit, e.g. "IR1 (mA)"
  std::array<QLineEdit*, kAnswerRows> edits{};      // Edit1 ... Edit12
  std::array<QToolButton*, kAnswerRows> checks{};   // SpeedButton1 ... SpeedButton12
  std::array<QLabel*, kAnswerRows> ticks{};         // the tick or cross after grading
  std::array<QLabel*, kAnswerRows> statuses{};      // Label9 ... Label17, Label18_L ... Label20_L
  std::array<QLabel*, kAnswerRows> pointLabels{};   // Label18 ... Label26, Label28_R ... Label30_R
  QLabel* Label27 = nullptr;        // "Maximum possible score = " / "Final Grade = "
  QPushButton* BitBtn1 = nullptr;   // "&Quit"
  QPushButton* BitBtn2 = nullptr;   // "&Grade"
  QPushButton* BitBtn3 = nullptr;   // "&Help"
  QFrame* Panel1 = nullptr;         // the help panel
  QLabel* HelpText = nullptr;       // the general help or the formula of a row
  QPushButton* BitBtn4 = nullptr;   // "&Exit Help"
  QPushButton* BitBtn5 = nullptr;   // "Show Help"
  QLabel* Instructions = nullptr;   // how to work the sheet, where help is not shown
  TCircuitDiagram* Diagram = nullptr;

  // The exercise in hand (after openExercise).
  const CircuitExercise& exercise() const { return *m_exercise; }
  // The row whose field is yellow (the last answer row that had the focus), 1 to 12.
  int focusedRow() const { return m_focusedRow; }

 protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SpeedButtonClick(int row);
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn5Click();
  void gradingTick();
  void finishGrading();
  // After every key: one leading blank off each field, the fields painted, "Error" captions blank.
  void afterKey();
  void Paint_Focused_Edit();
  void focusRow(int row);
  void refreshCaptions();

  std::unique_ptr<CircuitExercise> m_exercise;
  int m_focusedRow = 1;
  int m_helpRow = 1;
  // Grading: the rows still to show, the one being flashed and its colour step (0 red, 1 yellow,
  // 2 blue).
  std::vector<int> m_gradeRows;
  std::size_t m_gradeIndex = 0;
  int m_flashStep = -1;
  bool m_grading = false;
};

}  // namespace voltari
