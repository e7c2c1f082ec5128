// "Select pipe element": one row per group with a picture button per element; one button of the
// whole dialog is down at a time.  "OK" or a double click selects the element.
#pragma once

#include "engine/catalogue.h"

#include <QDialog>

#include <map>

class QAbstractButton;
class QButtonGroup;
class QLabel;

namespace druck {

class TBtnBottomDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TBtnBottomDlg(QWidget* parent = nullptr);

  // Presses the button of `kind` (the current element when the dialog opens).
  void setCurrent(ElementKind kind);
  // The element whose button is down.
  ElementKind chosen() const;
  // The picture button of an element; nullptr for a place without one.
  QAbstractButton* button(ElementKind kind) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showChosenName();

  QButtonGroup* m_buttons;
  std::map<ElementKind, QAbstractButton*> m_byKind;
  QLabel* m_chosenName;
};

}  // namespace druck
