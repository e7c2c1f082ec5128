// The frame every exercise window shares: the 640 x 480 working area with the exercise's caption,
// the clock and time-on-task captions near the lower-left corner (a double-click on the clock
// prints the window), "&Quit" with its question, closing back to the main menu, and the hand-over
// of a graded result to the identity dialog, the grade file and the certificate.
#pragma once

#include <functional>

#include <QLabel>
#include <QWidget>

namespace voltari {

class ProgramContext;

// A caption that reports double-clicks (the clock of an exercise window).
class ClockLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClockLabel(QWidget* parent = nullptr) : QLabel(parent) {}

 signals:
  void doubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class TExerciseForm : public QWidget {
  Q_OBJECT

 public:
  // `handOver` runs after grading, once the certificate captions are prepared (the main menu's
  // finishGradedExercise): it asks for the identity and shows the certificate or the menu.
  TExerciseForm(ProgramContext& context, std::function<void()> handOver, QWidget* parent = nullptr);

  // Opens the exercise the context's exercise state names: caption, a fresh problem (FormShow),
  // time on task from 00:00:00, the window shown in the centred working area.
  void openExercise();
  // Opens the window as a page of the exercise the context names (an introductory page): caption,
  // FormShow, the centred working area, without starting the time on task.
  void openPage();

  ClockLabel* Label1 = nullptr;  // the clock
  QLabel* Label2 = nullptr;      // the time on task

  // True while graded rows are being shown: closing the window is ignored meanwhile.
  bool busy() const { return m_busy; }

 protected:
  // Resets the window for a new problem when it opens.
  virtual void FormShow() = 0;

  ProgramContext& context() { return m_context; }
  // "Are you sure?" (Yes, No, Cancel); true for Yes.
  bool confirmQuit();
  // Leaves the exercise without a grade and shows the main menu.
  void quitToMenu();
  // Grading shows its rows: no close request may end the window meanwhile.
  void setBusy(bool busy) { m_busy = busy; }
  // After grading: prepares the certificate captions (title, date/time of now, time on task, the
  // score text with its unit, " %" or " points"), hides the window and hands over.
  void handOver(const std::string& scoreText, const std::string& scoreUnit);

  void closeEvent(QCloseEvent* event) override;

 private:
  void Label1DblClick();
  void updateClock();

  ProgramContext& m_context;
  std::function<void()> m_handOver;
  bool m_busy = false;
};

}  // namespace voltari
