// "Print Grade File": the instructor chooses a grade file and prints it as a grade report with
// the marks of modified (E!), duplicated (D!) and code-sharing (S!) records.
#pragma once

#include <QDialog>

#include "grades/grade_report.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTreeView;

namespace voltari {

class ProgramContext;

class TUtilities : public QDialog {
  Q_OBJECT

 public:
  // `startFolder` is the folder the lists show first.
  TUtilities(ProgramContext& context, const QString& startFolder, QWidget* parent = nullptr);

  QComboBox* DriveComboBox = nullptr;
  QTreeView* DirectoryListBox = nullptr;
  QListView* FileListBox = nullptr;
  QLabel* FileLabel = nullptr;       // the chosen path
  QLineEdit* FontSizeEdit = nullptr;  // two digits
  QLabel* FontSizeLabel = nullptr;   // "8pt"
  QPushButton* PrintButton = nullptr;     // "Print Selected File"
  QPushButton* PrinterSetupButton = nullptr;
  QPushButton* ExitButton = nullptr;

  // Chooses a file as a click in the file list does (ignored while a report prints).
  void chooseFile(const QString& path);
  // The records of the chosen file, marked.
  const std::vector<GradeReportRow>& rows() const { return m_rows; }
  int fontPoints() const { return m_fontPoints; }
  // Shows `folder` in the folder and file lists.
  void showFolder(const QString& folder);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void PrintButtonClick();
  void FontSizeEditChange(const QString& text);
  void DriveComboBoxChange(int index);
  void setListsEnabled(bool enabled);

  ProgramContext& m_context;
  QFileSystemModel* m_folders = nullptr;
  QFileSystemModel* m_files = nullptr;
  bool m_followShownFolder = true;  // keep the shown folder in view until the user moves the list
  int m_startDrive = 0;
  int m_fontPoints = kDefaultReportFontSize;
  bool m_printing = false;
  std::vector<GradeReportRow> m_rows;
};

}  // namespace voltari
