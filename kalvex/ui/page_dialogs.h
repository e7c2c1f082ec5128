// The dialogs that act on a project's pages: create a worksheet ("Create New Worksheet"), copy
// one ("Copy Worksheet") and pick one to open ("Open Worksheet").
#pragma once

#include <QDialog>

#include "project/project.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace kalvex {

class TUserDialogs;

// Created once and reused: the selected kind and the title stay between uses.
class TNewPageForm : public QDialog {
  Q_OBJECT

 public:
  TNewPageForm(TProject& project, TUserDialogs& dialogs, QWidget* parent = nullptr);
  // The page the last OK created, or none.
  TProjectPage* createdPage() const { return m_created; }
  void accept() override;

 private:
  void showKind();

  TProject& m_project;
  TUserDialogs& m_dialogs;
  QListWidget* m_kinds;
  QLabel* m_description;
  QLabel* m_keywords;
  QLineEdit* m_title;
  TProjectPage* m_created = nullptr;
};

class TCopyPageForm : public QDialog {
  Q_OBJECT

 public:
  TCopyPageForm(TProject& project, TProjectPage& source, TUserDialogs& dialogs,
                QWidget* parent = nullptr);
  void accept() override;

 private:
  TProject& m_project;
  TProjectPage& m_source;
  TUserDialogs& m_dialogs;
  QLineEdit* m_title;
};

class TOpenPageForm : public QDialog {
  Q_OBJECT

 public:
  TOpenPageForm(TProject& project, TUserDialogs& dialogs, QWidget* parent = nullptr);
  void accept() override;

 private:
  TProject& m_project;
  TUserDialogs& m_dialogs;
  QListWidget* m_pages;
};

}  // namespace kalvex
