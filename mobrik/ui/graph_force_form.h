// The point-graph editor ("Edit graph") of a graphic force or torque, with its dialogs "Scale"
// and "Point coordinates".  The editor works on a copy of the graph: "&Yes" hands it back with
// the argument and remark chosen, "&Delete" asks for the element to go, closing the window (or
// Esc) leaves the graph as it was.
//
// In the field: a double-click adds a point, dragging a point moves it up or down, a right
// double-click deletes it (a graph keeps four points at least), a double-click on the mark one
// grid line right of (above) the origin sets the abscissa (ordinate) scale; Insert types a point.
#pragma once

#include <QDialog>

#include <functional>

#include <optional>

#include "graph/point_graph_edit.h"
#include "model/graphic_element.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mobrik {

class TUserDialogs;
class TGraphForceForm;

enum class EditGraphResult { Applied, Delete, Closed };

// Shows the editor for a graph modally; on Applied the graph holds the edited one.  `torque`
// chooses the ordinate's unit (N*m rather than N).
// During a lesson "&Yes" and "&Delete" pass `lessonGate` first (actions 131 and 133).
EditGraphResult EditGraph(QWidget* parent, TGraphicElement& graph, bool torque,
                          TUserDialogs& dialogs, std::function<bool(int)> lessonGate = {});

// The blue field with the axes, the grid marks, the curve and its points.
class TPointGraphField : public QWidget {
  Q_OBJECT

 public:
  explicit TPointGraphField(TGraphForceForm& form);
  QSize sizeHint() const override { return {600, 380}; }
  QSize minimumSizeHint() const override { return {200, 150}; }

  PointGraphMapping mapping() const;
  // The point being dragged or last under the mouse; -1 none.
  int currentPoint() const { return m_current; }
  bool dragging() const { return m_dragging; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void showCursorFor(const PointGraphHit& hit);

  TGraphForceForm& m_form;
  int m_current = -1;
  bool m_dragging = false;
};

class TGraphForceForm : public QDialog {
  Q_OBJECT

 public:
  TGraphForceForm(const TGraphicElement& graph, bool torque, TUserDialogs& dialogs,
                  QWidget* parent = nullptr);

  // The graph as edited (argument and remark are taken from their controls on "&Yes").
  const TGraphicElement& graph() const { return m_graph; }
  EditGraphResult outcome() const { return m_outcome; }
  void setLessonGate(std::function<bool(int)> gate) { m_lessonGate = std::move(gate); }
  TPointGraphField* field() const { return m_field; }
  QString positionText() const;

  // The commands of the buttons and keys.
  void ApplyClick();
  void DeleteClick();
  void ToggleConnection();
  // Insert: the dialog "Point coordinates", 40 pixels from the editor's corner.
  void InsertPointDialog();
  // The dialog "Scale" for the abscissa's or the ordinate's grid line.
  void ScaleDialog(bool ordinate);

  // Called by the field.
  void addPointAt(const QPoint& pixel);
  void deletePoint(int index);
  void movePoint(int index, double row);
  void showPosition(const QPoint& pixel);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void graphChanged();

  TGraphicElement m_graph;
  bool m_torque;
  TUserDialogs& m_dialogs;
  EditGraphResult m_outcome = EditGraphResult::Closed;
  std::function<bool(int)> m_lessonGate;
  TPointGraphField* m_field;
  QPushButton* m_connection;
  QComboBox* m_argument;
  QLineEdit* m_remark;
  QLabel* m_position;
};

// "Scale": the value of one grid line with its unit.  OK takes a number above 0, or says why
// not and stays open.
class TScaleForm : public QDialog {
  Q_OBJECT

 public:
  TScaleForm(double value, const LocalText& unit, TUserDialogs& dialogs,
             QWidget* parent = nullptr);
  double value() const { return m_value; }
  void accept() override;

 private:
  TUserDialogs& m_dialogs;
  QLineEdit* m_edit;
  double m_value;
};

// "Point coordinates": x and y of a new point.  "Apply" takes two numbers, or says which edit
// holds none and stays open.
class TPointForm : public QDialog {
  Q_OBJECT

 public:
  TPointForm(TUserDialogs& dialogs, QWidget* parent = nullptr);
  double x() const { return m_x; }
  double y() const { return m_y; }
  void accept() override;

 private:
  TUserDialogs& m_dialogs;
  QLineEdit* m_edits[2];
  double m_x = 0.0;
  double m_y = 0.0;
};

}  // namespace mobrik
