// The program-wide objects of voltari: the settings, the exercise in hand with its certificate
// captions, the animation timer, the wallpaper and the one-second housekeeping that keeps the
// exercise windows centred.
#pragma once

#include <memory>

#include <QList>
#include <QObject>
#include <QPrinter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "circuits/random_source.h"
#include "grades/grade_record.h"
#include "settings/exercise_state.h"
#include "settings/program_settings.h"

namespace voltari {

class TWallpaper;

class ProgramContext : public QObject {
  Q_OBJECT

 public:
  explicit ProgramContext(QObject* parent = nullptr);
  ~ProgramContext() override;

  ProgramSettings settings;
  ExerciseState exercise;
  CertificateCaptions captions;

  // The source of every random draw of the exercises, seeded once for the run.
  RandomSource& random() { return *m_random; }
  // Puts another source in its place (tests script the draws).
  void setRandomSource(std::unique_ptr<RandomSource> source) { m_random = std::move(source); }

  // The tag of the test point last clicked in a troubleshooting exercise (0 before the first click
  // of the run of the program): a click on the same point again costs nothing, even in a new item
  // or a new exercise.
  int lastClickedTestPoint = 0;

  // The interval of the grading flash (ms): fixed for the program, shortened by tests.
  int gradingFlashIntervalMs = kGradingFlashIntervalMs;

  // The clock text of this moment, "Sun.  13-Dec-2026    03:11:55".
  static std::string clockText();
  // Starts the time on task of a new exercise at 00:00:00 and marks it running.
  void startTimeOnTask();
  // Stops the time on task where it stands (grading or leaving the exercise).
  void stopTimeOnTask();
  // One second of the clock: the time-on-task counters advance and clockTicked is sent.
  void clockTick();

  // The program-wide animation timer, running at the animation interval.
  QTimer& animationTimer() { return m_animationTimer; }
  // Sets the animation interval (ms) and the timer with it.
  void setAnimationInterval(int intervalMs);
  // Grading flashes rows at the fixed 300 ms; showing the main menu brings back the interval.
  void startGradingFlash();
  void restoreAnimationInterval();

  // Shows or hides the wallpaper and records the setting.
  void setWallpaperShown(bool shown);
  TWallpaper* wallpaper() const;

  // The printer every print job of the program uses (its set-up is kept for the run).
  QPrinter& printer();

  // The main menu, shown again when an exercise, its certificate or a page closes.
  void setMainMenu(QWidget* menu) { m_mainMenu = menu; }
  void showMainMenu();

  // Windows that auto-centring keeps centred in the screen's free area (the 640 x 480 working
  // area with its frame).
  void addCentredWindow(QWidget* window);
  // Moves the registered windows to the centred working area unless auto-centring is off.
  void centreWindows();
  // One tick of the one-second housekeeping timer: centring, then housekeepingTicked.
  void housekeepingTick();

 signals:
  void animationIntervalChanged(int intervalMs);
  // Every second, after the time on task has advanced.
  void clockTicked();
  // Every second, after the windows have been centred.
  void housekeepingTicked();

 private:
  QTimer m_animationTimer;
  QTimer m_housekeeping;
  QTimer m_clock;
  std::unique_ptr<RandomSource> m_random;
  QPointer<TWallpaper> m_wallpaper;
  QPointer<QWidget> m_mainMenu;
  std::unique_ptr<QPrinter> m_printer;
  QList<QPointer<QWidget>> m_centredWindows;
};

}  // namespace voltari
