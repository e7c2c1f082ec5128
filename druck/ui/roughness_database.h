// "Roughness of pipes": the built-in roughness table; "C&opy to calculation" hands the chosen
// row's value to the target that opened the window.
#pragma once

#include <QDialog>

class QPushButton;

namespace druck {

class MessageService;
class RoughnessTarget;
class TTabListBox;

class TRauDatenbank : public QDialog {
  Q_OBJECT

 public:
  TRauDatenbank(MessageService& messages, QWidget* parent = nullptr);

  // Shows the table modally; "C&opy to calculation" gives the selected value to `target`.
  int run(RoughnessTarget& target);

  TTabListBox* list() const { return m_list; }
  QPushButton* copyButton() const { return m_copy; }

 private:
  void CopyClick();

  TTabListBox* m_list;
  QPushButton* m_copy;
  RoughnessTarget* m_target = nullptr;
};

}  // namespace druck
