// The shared frame of the exercise windows.
#include "ui/exercise_form.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include <ctime>

#include "grades/grade_record.h"
#include "ui/message_boxes.h"
#include "ui/printing.h"
#include "ui/program_context.h"

namespace voltari {

// Turns a double-click on the clock into the doubleClicked signal, which the window connects to
// its print question. The event is accepted so that it is not passed on to the parent window.
void ClockLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  emit doubleClicked();
  event->accept();
}

TExerciseForm::TExerciseForm(ProgramContext& context, std::function<void()> handOver,
                             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      m_context(context),
      m_handOver(std::move(handOver)) {
  // The working area of every exercise window is 640 x 480 pixels.
  setFixedSize(640, 480);
  Label1 = new ClockLabel(this);
  Label1->setObjectName("Label1");
  Label1->setToolTip("Double-click to print this page");
  Label1->setGeometry(8, 456, 250, 18);
  Label1->setAccessibleName("Date and time");
  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  Label2->setAccessibleName("Time on task");
  Label2->setGeometry(262, 456, 170, 18);
  connect(Label1, &ClockLabel::doubleClicked, this, &TExerciseForm::Label1DblClick);
  // Each tick of the program-wide clock refreshes the captions, whether or not the window is
  // visible.
  connect(&m_context, &ProgramContext::clockTicked, this, &TExerciseForm::updateClock);
  m_context.addCentredWindow(this);
}

// Only this entry starts the time on task. openPage on its own, as the introductory pages use it,
// leaves the time on task as it was.
void TExerciseForm::openExercise() {
  m_context.startTimeOnTask();
  openPage();
}

void TExerciseForm::openPage() {
  setWindowTitle(QString::fromStdString(m_context.exercise.ExerciseCaption));
  // Clears a busy flag left over from an earlier grading, so the reopened window can be closed
  // again.
  m_busy = false;
  // The subclass fills the page before show(). updateClock then writes the captions at once
  // instead of waiting for the next tick.
  FormShow();
  updateClock();
  show();
  raise();
  activateWindow();
  m_context.centreWindows();
}

void TExerciseForm::updateClock() {
  Label1->setText(QString::fromStdString(ProgramContext::clockText()));
  // While the exercise is not running, Label2 keeps its last text, so a stopped time on task stays
  // on screen unchanged.
  if (m_context.exercise.running) {
    Label2->setText(QString::fromStdString(m_context.exercise.timeOnTaskText));
  }
}

void TExerciseForm::Label1DblClick() {
  const auto answer = askConfirmation(this, "Print this page?",
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // No and Cancel both return without printing.
  if (answer != QMessageBox::Yes) return;
  QPrinter& printer = m_context.printer();
  // A cancelled printer choice ends quietly. Only a failed print gets a message.
  if (!printerDialogs().choosePrinter(printer, this)) return;
  if (!printWidget(this, printer)) {
    showInformation(this, "The page could not be printed: the printer cannot be opened.");
  }
}

bool TExerciseForm::confirmQuit() {
  return askConfirmation(this, "Are you sure?",
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) ==
         QMessageBox::Yes;
}

void TExerciseForm::quitToMenu() {
  m_context.stopTimeOnTask();
  hide();
  m_context.showMainMenu();
}

// All captions are filled before the window hides, so the callback finds them complete. The
// introductory pages pass no callback, so for them this only hides the window.
void TExerciseForm::handOver(const std::string& scoreText, const std::string& scoreUnit) {
  ExerciseState& e = m_context.exercise;
  e.scoreText = scoreText;
  CertificateCaptions& c = m_context.captions;
  c.topicTitle = e.TopicTitle;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // POSIX localtime_r converts the current time to local time into this window's own std::tm.
  localtime_r(&now, &local);
  c.dateTime = formatGradingDateTime(local);
  c.timeOnTask = e.timeOnTaskText;
  c.scoreText = scoreText;
  c.scoreUnit = scoreUnit;
  hide();
  if (m_handOver) m_handOver();
}

// Outside grading, closing the window counts as quitting without a grade, and no question is
// asked. It takes the same two steps as quitToMenu.
void TExerciseForm::closeEvent(QCloseEvent* event) {
  if (m_busy) {
    // The rows are still being graded: the result must reach the grade file first.
    event->ignore();
    return;
  }
  event->accept();
  m_context.stopTimeOnTask();
  m_context.showMainMenu();
}

}  // namespace voltari
