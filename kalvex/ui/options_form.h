// The "Options" dialog: whether the main window shows its tool bar.
#pragma once

#include <QDialog>

class QCheckBox;

namespace kalvex {

class TOptionsForm : public QDialog {
  Q_OBJECT

 public:
  TOptionsForm(bool showToolbar, QWidget* parent = nullptr);
  bool showToolbar() const;

 private:
  QCheckBox* m_toolbar;
};

}  // namespace kalvex
