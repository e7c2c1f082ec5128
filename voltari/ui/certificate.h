// The certificate: one graded exercise with the student's name, ID and validity code, ready to
// print as an image of the window.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace voltari {

class ProgramContext;

class TCertificate : public QWidget {
  Q_OBJECT

 public:
  explicit TCertificate(ProgramContext& context, QWidget* parent = nullptr);

  // Fills the captions from the graded exercise and shows the certificate.
  void showCertificate();

  QLabel* Title = nullptr;
  QLabel* User_Name = nullptr;
  QLabel* StudentID = nullptr;
  QLabel* time_Date = nullptr;
  QLabel* Score = nullptr;
  QLabel* Time_On_Task = nullptr;
  QLabel* Valid_Code = nullptr;
  QPushButton* PrintButton = nullptr;        // "      Print"
  QPushButton* DoNotPrintButton = nullptr;   // "Do not print"
  QPushButton* PrinterSetupButton = nullptr;  // "  Printer setup"

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void PrintButtonClick();
  void DoNotPrintButtonClick();
  void PrinterSetupButtonClick();
  void fillCaptions();
  void backToMainMenu();

  ProgramContext& m_context;
};

}  // namespace voltari
