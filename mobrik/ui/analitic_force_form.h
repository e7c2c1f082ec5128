// "Edit formula", the editor of analytic forces and torques: the remark (changed in the element
// as it is typed) and the formula.  "&Yes" checks the formula with t = x = v = 1 and an analytic
// torque's remark against the other torques of its joint, then stores the formula; "&Delete"
// asks for the element to go; Esc (or closing the window) puts back the formula the editor
// opened with.
#pragma once

#include <QDialog>

#include "editing/editor.h"
#include "ui/parameter_forms.h"

class QLineEdit;
class QPushButton;

namespace mobrik {

class TAnaliticForceForm : public QDialog {
  Q_OBJECT

 public:
  TAnaliticForceForm(TMechanism& task, int number, TUserDialogs& dialogs, LessonGateFunction gate,
                     QWidget* parent = nullptr);

  // Applied ("&Yes", Esc) or Delete.
  EditResult result() const { return m_result; }
  QLineEdit* remarkEdit() const { return m_remark; }
  QLineEdit* EditFormule() const { return m_formula; }
  QPushButton* yesButton() const { return m_yes; }
  QPushButton* deleteButton() const { return m_delete; }

  void YesClick();
  void DeleteClick();
  void reject() override;

 private:
  TAnaliticElement& law() const;

  TMechanism& m_task;
  int m_number;
  TUserDialogs& m_dialogs;
  LessonGateFunction m_gate;
  QLineEdit* m_remark;
  QLineEdit* m_formula;
  QPushButton* m_yes;
  QPushButton* m_delete;
  EditResult m_result = EditResult::Applied;
};

}  // namespace mobrik
