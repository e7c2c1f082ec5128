// The help window: the help pages of the current language in a browser, opened at a help
// context (lessons/help_contexts.h).  F1 in any window that names its context opens that page;
// during a lesson the window shows the page of the lesson's current step.
#pragma once

#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <map>

#include "lessons/help_contexts.h"

class QTextBrowser;
class QPushButton;

namespace mobrik {

class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  // `helpFolder` holds the map "contexts" and a folder of pages per language.
  explicit THelpWindow(const std::filesystem::path& helpFolder, QWidget* parent = nullptr);

  // Shows the window at the page of the context in the current language.  False, with a line
  // saying which page is missing in the browser, when the context or its page is not there.
  bool showContext(int context);
  // The context last shown (0 before the first).
  int context() const { return m_context; }
  // The lesson whose steps the window shows (its title says so), 0 for none.
  void setLesson(int lesson);

  QTextBrowser* browser() const { return m_browser; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  bool load(int context);
  void updateTitle();

  std::filesystem::path m_helpFolder;
  std::map<int, help::HelpPage> m_pages;
  QTextBrowser* m_browser;
  QPushButton* m_back;
  QPushButton* m_forward;
  int m_context = 0;
  int m_lesson = 0;
  bool m_placed = false;
};

// The help context of a window, which F1 opens in it (the nearest window up the parents that
// names one counts).
void SetHelpContext(QWidget* window, int context);
int HelpContextOf(const QWidget* widget);

// Watches the whole program for F1 and opens the help of the window that has the focus.
class THelpKey : public QObject {
  Q_OBJECT

 public:
  THelpKey(THelpWindow* help, QObject* parent);
  // While off, F1 does nothing (a lesson shows its own pages).
  void setEnabled(bool enabled) { m_enabled = enabled; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<THelpWindow> m_help;
  bool m_enabled = true;
};

}  // namespace mobrik
