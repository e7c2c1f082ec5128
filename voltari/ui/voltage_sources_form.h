// The window of the three troubleshooting exercises: the bench with the board and its meters, the
// fault list with the red arrow, the item captions, the result panel after each item and the
// hand-over of the run's score to the grade file and the certificate.
#pragma once

#include <memory>

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "circuits/troubleshooting.h"
#include "ui/exercise_form.h"

namespace voltari {

class TTroubleBench;

class TVoltageSourcesForm : public TExerciseForm {
  Q_OBJECT

 public:
  TVoltageSourcesForm(ProgramContext& context, std::function<void()> handOver,
                      QWidget* parent = nullptr);
  ~TVoltageSourcesForm() override;

  TTroubleBench* Bench = nullptr;
  QLabel* ItemLabel = nullptr;          // "Item 3 of 10"
  QLabel* PointsEarnedLabel = nullptr;  // "Points Earned = 24"
  QLabel* RemainingLabel = nullptr;     // "11 points remain for item 3."
  QListWidget* FaultList = nullptr;
  QLabel* AnswerArrow = nullptr;        // the red arrow beside the right entry after a wrong answer
  QPushButton* BitBtn2 = nullptr;       // "Grade Item"
  QPushButton* BitBtn1 = nullptr;       // "&Quit"
  QLabel* Instructions = nullptr;       // how to work an item, where the result panel goes
  QFrame* ResultPanel = nullptr;
  QLabel* ResultPicture = nullptr;      // "RIGHT" or "WRONG"
  QLabel* EarnedLabel = nullptr;        // "You have earned 24 points."
  QLabel* ItemResultLabel = nullptr;    // "You earned 11 points on this item." / the red arrow
  QLabel* TotalLabel = nullptr;         // "Your total score so far is 24 points."
  QPushButton* BitBtn3 = nullptr;       // "Continue"
  // Refreshes the voltmeter's jitter every 2000 ms while the window is shown.
  QTimer* VoltmeterTimer = nullptr;

  // The run in hand (after openExercise).
  const TroubleRun& run() const { return *m_run; }

 protected:
  void FormShow() override;
  void hideEvent(QHideEvent* event) override;

 private:
  void GetANewItem();
  void TestPointClick(int tag);
  void VoltmeterUpdate();
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void refreshCaptions();
  void showResult(bool right);

  std::unique_ptr<TroubleRun> m_run;
};

}  // namespace voltari
