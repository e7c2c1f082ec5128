// "Request User Name": after a graded exercise the student gives a name and an ID; the dialog puts
// them and the validity code on the certificate and, when storage is on and the student chooses
// to, adds the record to the student's grade file.
#pragma once

#include <QDialog>

#include "grades/grade_store.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace voltari {

class ProgramContext;

class TGet_Information : public QDialog {
  Q_OBJECT

 public:
  // `probe` tells the free space of the grade folder (the real file system unless a test says).
  explicit TGet_Information(ProgramContext& context, FreeSpaceProbe probe = probeFreeSpace,
                            QWidget* parent = nullptr);

  QLineEdit* Edit1 = nullptr;      // name
  QLineEdit* Edit2 = nullptr;      // ID
  QLabel* Label3 = nullptr;        // "Score will be stored at  " + grade folder
  QLabel* Label4 = nullptr;        // message caption
  QPushButton* BitBtn1 = nullptr;  // "      STORE GRADE ON DISK"
  QPushButton* BitBtn2 = nullptr;  // "SKIP GRADE DISK STORAGE" or "Continue"

  // Ends the dialog: fills the certificate, computes the validity code and stores the record when
  // `storing`.  The dialog stays open when a check or the storing fails; true when it closed.
  bool CheckStoreAndExit(bool storing);

 public slots:
  // Closing the window (close button, Escape) acts as the second button, with its checks.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BitBtn1Click();
  // Returns true when the dialog was finished (closed).
  bool BitBtn2Click();
  void fillTestIdentity();
  bool fieldsTooShort() const;

  ProgramContext& m_context;
  FreeSpaceProbe m_probe;
};

}  // namespace voltari
