// "Settings": the output units, the number of decimal places, whether the settings are saved at
// the end of the program and the units of the user defined database.
#pragma once

#include <QDialog>

class QRadioButton;
class QSpinBox;

namespace druck {

class MessageService;

class TEinstellungenDlg : public QDialog {
  Q_OBJECT

 public:
  struct Values {
    bool metricUnits = true;
    int decimalPlaces = 3;
    bool saveAtExit = true;
    bool userDatabaseUs = false;

    bool operator==(const Values&) const = default;
  };

  explicit TEinstellungenDlg(MessageService& messages, QWidget* parent = nullptr);

  // What the dialog shows; setting it gives no warning.
  void setValues(const Values& values);
  Values values() const;

  QRadioButton* metricButton() const { return m_metric; }
  QRadioButton* usButton() const { return m_us; }
  QSpinBox* decimals() const { return m_decimals; }
  QRadioButton* saveYesButton() const { return m_saveYes; }
  QRadioButton* saveNoButton() const { return m_saveNo; }
  QRadioButton* databaseMetricButton() const { return m_databaseMetric; }
  QRadioButton* databaseUsButton() const { return m_databaseUs; }

 private:
  MessageService& m_messages;
  QRadioButton* m_metric;
  QRadioButton* m_us;
  QSpinBox* m_decimals;
  QRadioButton* m_saveYes;
  QRadioButton* m_saveNo;
  QRadioButton* m_databaseMetric;
  QRadioButton* m_databaseUs;
  bool m_setting = false;
};

}  // namespace druck
