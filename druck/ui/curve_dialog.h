// "Pressure drop = f (rate of flow)": the range of flows and the number of points of the curve.
#pragma once

#include "project/curve.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;

namespace druck {

class MessageService;

class TAnlagenkennlinie_Dlg : public QDialog {
  Q_OBJECT

 public:
  // Computes and shows the curve of a range; false when it could not be drawn, and the dialog
  // stays open for another range.
  using Compute = std::function<bool(const CurveRange&)>;

  TAnlagenkennlinie_Dlg(MessageService& messages, QWidget* parent);

  // Runs the dialog; the fields keep what was typed from one opening to the next.
  int run(Compute compute);
  // "C&alculate".
  void CalculateClick();

  QLineEdit* fromEdit() const { return m_from; }
  QLineEdit* toEdit() const { return m_to; }
  QComboBox* unitList() const { return m_unit; }
  QLineEdit* pointsEdit() const { return m_points; }

 private:
  MessageService& m_messages;
  Compute m_compute;
  QLineEdit* m_from;
  QLineEdit* m_to;
  QComboBox* m_unit;
  QLineEdit* m_points;
};

}  // namespace druck
