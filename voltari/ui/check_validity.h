// "Check Certificate Validity": an instructor types the texts of a printed certificate and learns
// whether they belong to its validity code.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace voltari {

class TCheckValidity : public QDialog {
  Q_OBJECT

 public:
  explicit TCheckValidity(QWidget* parent = nullptr);

  QLineEdit* TopicTitle = nullptr;
  QLineEdit* Name = nullptr;
  QLineEdit* UserID = nullptr;
  QLineEdit* DateTime = nullptr;
  QLineEdit* Score = nullptr;
  QLineEdit* TimeOnTask = nullptr;
  QLineEdit* ValidityCode = nullptr;
  QLabel* MessageLine = nullptr;  // data entry errors
  QLabel* VerdictLine = nullptr;  // "VALID DATA" or "One or more items invalid"
  QPushButton* EvaluateButton = nullptr;
  QPushButton* ExitButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void EvaluateButtonClick();
};

}  // namespace voltari
