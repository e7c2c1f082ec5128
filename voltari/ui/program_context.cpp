// The program-wide objects: timers, wallpaper and auto-centring.
#include "ui/program_context.h"

#include <ctime>

#include "ui/wallpaper.h"
#include "ui/window_placement.h"

namespace voltari {

// Three timers start here. The clock ticks each second and advances the time on task. The
// animation timer gets no receiver here, so callers connect to it through animationTimer().
// Housekeeping ticks each second and centres the windows.
ProgramContext::ProgramContext(QObject* parent)
    : QObject(parent), m_random(std::make_unique<SeededRandomSource>()) {
  m_clock.setInterval(1000);
  connect(&m_clock, &QTimer::timeout, this, &ProgramContext::clockTick);
  m_clock.start();
  m_animationTimer.setInterval(settings.animationIntervalMs);
  m_animationTimer.start();
  m_housekeeping.setInterval(1000);
  connect(&m_housekeeping, &QTimer::timeout, this, &ProgramContext::housekeepingTick);
  m_housekeeping.start();
}

// The wallpaper is held by a QPointer. If it was destroyed elsewhere the pointer is null and
// delete does nothing.
ProgramContext::~ProgramContext() { delete m_wallpaper; }

void ProgramContext::setAnimationInterval(int intervalMs) {
  settings.animationIntervalMs = intervalMs;
  m_animationTimer.setInterval(intervalMs);
  emit animationIntervalChanged(intervalMs);
}

// Only the timer changes, not settings.animationIntervalMs, so restoreAnimationInterval can bring
// back the stored value. No signal is sent.
void ProgramContext::startGradingFlash() { m_animationTimer.setInterval(gradingFlashIntervalMs); }

std::string ProgramContext::clockText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return formatClockText(local);
}

// The counters and the text are reset before running is set, so the first clockTick counts from
// 00:00:00.
void ProgramContext::startTimeOnTask() {
  exercise.hours = exercise.minutes = exercise.seconds = 0;
  exercise.timeOnTaskText = timeOnTaskLine(0, 0, 0);
  exercise.running = true;
}

void ProgramContext::stopTimeOnTask() { exercise.running = false; }

void ProgramContext::clockTick() {
  advanceTimeOnTask(exercise);
  emit clockTicked();
}

void ProgramContext::restoreAnimationInterval() {
  m_animationTimer.setInterval(settings.animationIntervalMs);
}

// The wallpaper is created only the first time it is shown. Switching it off hides it but keeps
// it, so showing it again reuses the same window. A new one is made only if the old one was
// destroyed.
void ProgramContext::setWallpaperShown(bool shown) {
  settings.wallpaperShown = shown;
  if (shown) {
    if (m_wallpaper.isNull()) m_wallpaper = new TWallpaper();
    m_wallpaper->showBehindEverything();
  } else if (!m_wallpaper.isNull()) {
    m_wallpaper->hide();
  }
}

TWallpaper* ProgramContext::wallpaper() const { return m_wallpaper; }

QPrinter& ProgramContext::printer() {
  // The printer is created on first use and kept for the run, so the page set-up chosen once
  // applies to every later job.
  if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *m_printer;
}

void ProgramContext::showMainMenu() {
  // If no menu was registered, or the menu has been destroyed, this does nothing.
  if (m_mainMenu.isNull()) return;
  m_mainMenu->show();
  m_mainMenu->raise();
  m_mainMenu->activateWindow();
}

void ProgramContext::addCentredWindow(QWidget* window) { m_centredWindows.append(window); }

void ProgramContext::centreWindows() {
  if (!settings.autoCenterOn) return;
  // Destroyed windows stay in the list as null pointers and are skipped. Hidden windows are not
  // moved.
  for (const QPointer<QWidget>& window : m_centredWindows) {
    if (!window.isNull() && window->isVisible()) placeCentred(window);
  }
}

void ProgramContext::housekeepingTick() {
  centreWindows();
  emit housekeepingTicked();
}

}  // namespace voltari
