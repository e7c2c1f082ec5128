// The parameter dialogs of bodies, joints and springs ("Brick parameters (body N)", "Parameters
// of rotational joint", ...), and the dialog "Coordinates of point" that types an attachment
// point.  Every field and check comes from editing/parameter_fields.h: a field is checked when
// the focus leaves it (not for the Cancel button) and every field again on "&Apply", which
// stores the values only when all pass.  "&Cancel" and Esc close without storing.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

#include "editing/parameter_fields.h"
#include "shapes/element_shapes.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace mobrik {

class TUserDialogs;

// The lesson gate as the dialogs see it: true when the command may act.
using LessonGateFunction = std::function<bool(int code)>;

class TParametersForm : public QDialog {
  Q_OBJECT

 public:
  TParametersForm(TMechanism& task, int number, TUserDialogs& dialogs, LessonGateFunction gate,
                  QWidget* parent = nullptr);

  // The edit (or check box, list) of a field by its key ("mass", "a", ...); nullptr for none.
  QWidget* fieldWidget(std::string_view key) const;
  QLineEdit* edit(std::string_view key) const;
  // The computed moment of inertia a brick or disk dialog shows.
  QString shownInertia() const;
  QPushButton* applyButton() const { return m_apply; }
  QPushButton* cancelButton() const { return m_cancel; }

  // Checks one field's text as leaving it does; false after the message (the field has the
  // focus back).
  bool checkField(int index);
  // "&Apply": every field checked, the values stored, the dialog accepted.
  void ApplyClick();
  // "&Cancel" and Esc.
  void reject() override;

 private:
  std::vector<std::string> texts() const;
  void focusChanged(QWidget* old, QWidget* now);
  void updateInertia();
  void refuse(int index, const LocalText& message);

  TMechanism& m_task;
  int m_number;
  TUserDialogs& m_dialogs;
  LessonGateFunction m_gate;
  std::vector<TDialogField> m_fields;
  std::vector<QWidget*> m_widgets;
  QLabel* m_inertia = nullptr;
  QPushButton* m_apply;
  QPushButton* m_cancel;
  bool m_checking = false;
};

// The dialogs by the names of their element kinds.
class TBrickParametersForm : public TParametersForm {
  Q_OBJECT

 public:
  using TParametersForm::TParametersForm;
};
class TWheelParametersForm : public TParametersForm {
  Q_OBJECT

 public:
  using TParametersForm::TParametersForm;
};
class TPendulumParametersForm : public TParametersForm {
  Q_OBJECT

 public:
  using TParametersForm::TParametersForm;
};
class TRotateHingeParForm : public TParametersForm {
  Q_OBJECT

 public:
  using TParametersForm::TParametersForm;
};
class TTranslationalHingeParForm : public TParametersForm {
  Q_OBJECT

 public:
  using TParametersForm::TParametersForm;
};
class TSpringParametersForm : public TParametersForm {
  Q_OBJECT

 public:
  using TParametersForm::TParametersForm;
};

// The parameter dialog of an element's kind; nullptr for kinds without one.
std::unique_ptr<TParametersForm> CreateParametersForm(TMechanism& task, int number,
                                                      TUserDialogs& dialogs,
                                                      LessonGateFunction gate,
                                                      QWidget* parent = nullptr);

// "Coordinates of point": X and Y of an attachment point in the frame of its body.
class TPointCoordinatesForm : public QDialog {
  Q_OBJECT

 public:
  TPointCoordinatesForm(const PlanePoint& start, TUserDialogs& dialogs, QWidget* parent = nullptr);
  PlanePoint point() const { return m_point; }
  QLineEdit* edit(int index) const { return m_edits[index]; }
  void accept() override;

 private:
  TUserDialogs& m_dialogs;
  QLineEdit* m_edits[2];
  PlanePoint m_point;
};

}  // namespace mobrik
