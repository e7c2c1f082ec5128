// The project manager ("Project Manager"): the project's title and file, a grid of its pages in
// order (bold while a page's window is open) with their kinds, buttons to create, delete, retitle,
// open, close, copy and move pages, and the selected page's times in the status bar.
#pragma once

#include <QWidget>

#include "project/project.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace kalvex {

class TNewPageForm;
class TUserDialogs;

class TProjectForm : public QWidget {
  Q_OBJECT

 public:
  TProjectForm(TProject& project, TUserDialogs& dialogs, TNewPageForm& newPageForm,
               QWidget* parent = nullptr);

  // Renews labels, rows and button states from the project.
  void refresh();
  // The page of the selected row, or none (the blank last row has none).
  TProjectPage* selectedPage() const;
  void selectPage(int index);

 signals:
  // A command changed the project (pages, titles or open windows).
  void projectChanged();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void runCommand(const std::function<void()>& command);
  void newPage();
  void deletePage();
  void retitlePage();
  void openPage();
  void closePage();
  void copyPage();
  void movePage(int step);
  void sizeColumns();
  // New needs an open project; the other buttons a selected page.
  void updateButtons();
  void showTimes();

  TProject& m_project;
  TUserDialogs& m_dialogs;
  TNewPageForm& m_newPage;
  QLabel* m_title;
  QLabel* m_fileName;
  QTableWidget* m_grid;
  QPushButton* m_new;
  QPushButton* m_delete;
  QPushButton* m_retitle;
  QPushButton* m_open;
  QPushButton* m_close;
  QPushButton* m_copy;
  QToolButton* m_up;
  QToolButton* m_down;
  QLabel* m_created;
  QLabel* m_altered;
};

// A stored time stamp as the platform's short date and long time.
QString dateTimeText(double days);

}  // namespace kalvex
