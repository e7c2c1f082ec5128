// The base of every worksheet window: it answers its page's requests (attach, store, load, query
// modified, the queued second load step), marks itself modified on any edit of a stored input,
// hands itself back to its page when closed, and moves the focus with the arrow keys.  A worksheet
// only says how its inputs map to its page data (collectInputs / applyInputs) and how it
// recalculates.
#pragma once

#include <QWidget>

#include "project/page_data.h"
#include "project/project.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace kalvex {

class TUserDialogs;

class TWorksheetForm : public QWidget, public TWorksheetWindow {
  Q_OBJECT

 public:
  explicit TWorksheetForm(TUserDialogs& dialogs);

  TProjectPage* page() const { return m_page; }

  // Requests of the page.
  void pageAttach(TProjectPage* page) override;
  void pageStore() override;
  void pageLoad() override;
  bool pageQueryModified() const override { return m_modified; }

  WindowRect windowRect() const override;
  bool isResizable() const override;
  void moveWindow(int left, int top) override;
  void resizeWindow(int width, int height) override;
  void setCaption(const std::string& caption) override;
  void showWindow() override;
  void releaseWindow() override;

 protected:
  // The inputs as page data (item names of the kind's layout) and back.
  virtual PageContent collectInputs() const { return {}; }
  virtual void applyInputs(const PageContent&) {}
  // Recalculates the results; may throw (errors on load are ignored, on Enter shown).
  virtual void recalculate() {}
  // What a load recalculates once the inputs are in place, with every error ignored.
  virtual void recalculateAfterLoad() { recalculate(); }

  void markModified() { m_modified = true; }
  void clearModified() { m_modified = false; }
  // Any edit of these stored inputs marks the worksheet modified.
  void watchInput(QLineEdit* edit);
  void watchInput(QComboBox* combo);
  void watchInput(QAbstractButton* button);
  void watchInput(QSpinBox* spin);
  void watchInput(QPlainTextEdit* edit);

  // Queues the second load step; it runs after the current event, and is dropped when the window
  // or its page has gone by then.
  void queuePageLoadStages();

  TUserDialogs& dialogs() const { return m_dialogs; }

  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TUserDialogs& m_dialogs;
  TProjectPage* m_page = nullptr;
  bool m_modified = false;
};

// The window of a worksheet kind that is not built yet: it states its kind and stores nothing, so
// the page keeps whatever data it has.
class TPlaceholderForm : public TWorksheetForm {
  Q_OBJECT

 public:
  TPlaceholderForm(int kind, TUserDialogs& dialogs);

  void pageStore() override {}
  void pageLoad() override {}
};

}  // namespace kalvex
