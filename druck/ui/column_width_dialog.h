// The column width dialog: the width of the table's title column and of all other columns.
// "&OK" and "&Standard" apply the widths to the table at once and write them to the settings.
#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace druck {

class MessageService;

class TZellbreiteDlg : public QDialog {
  Q_OBJECT

 public:
  // `apply` shows the widths in the table and stores them; it returns false when they could not
  // be written to the settings.
  using Apply = std::function<bool(int titleWidth, int columnWidth)>;

  TZellbreiteDlg(MessageService& messages, Apply apply, QWidget* parent = nullptr);

  // Fills the fields with the current widths and puts the focus on the first.
  void setWidths(int titleWidth, int columnWidth);

  QLineEdit* titleEdit() const { return m_title; }
  QLineEdit* columnEdit() const { return m_column; }
  QPushButton* okButton() const { return m_ok; }
  QPushButton* standardButton() const { return m_standard; }

  void OKBtnClick();
  void StandardBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void applyWidths(int titleWidth, int columnWidth);

  MessageService& m_messages;
  Apply m_apply;
  QLineEdit* m_title;
  QLineEdit* m_column;
  QPushButton* m_ok;
  QPushButton* m_standard;
};

}  // namespace druck
