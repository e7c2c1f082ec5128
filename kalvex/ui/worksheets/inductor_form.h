// The inductor worksheet window: the "Wire Sizes" and "Units" groups above a design tab (a coil for
// a wanted inductance, from its wire or its length) and an analyse tab (a given coil).  It only
// moves texts between its controls and the inductor core (worksheets/inductor.h).
#pragma once

#include <vector>

#include "ui/worksheets/calculator_form.h"
#include "worksheets/inductor.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace kalvex {

class TInductorForm : public TCalculatorForm {
  Q_OBJECT

 public:
  explicit TInductorForm(TUserDialogs& dialogs);

  WorksheetReport report() const override;

  // The request the fields and groups make, and the window set from a request.
  InductorRequest readRequest() const;
  void applyRequest(const InductorRequest& request);

  void recalculateDesign();
  void recalculateAnalyse();
  // The "Set" buttons: which design field is the input.
  void setLengthIsInput();
  void setWireIsInput();

 protected:
  PageContent collectInputs() const override;
  void applyInputs(const PageContent& content) override;
  // Enter: the shown tab.
  void recalculate() override;
  void recalculateAll() override;

 private:
  QWidget* createDesignTab();
  QWidget* createAnalyseTab();
  QToolButton* spinButton(const QString& name, bool up, QLineEdit* field, bool design);
  void spin(QLineEdit* field, bool up, bool design);
  void optionClicked();
  void updateInputState();
  void updateCaptions();
  void showDesign(const InductorDesignResult& result);
  void showAnalyse(const InductorAnalyseResult& result);

  // Set while a page loads: the groups' click reactions are off.
  bool m_applying = false;
  bool m_wireIsInput = false;

  std::vector<QRadioButton*> m_wireSizes;  // WireSizesTRadioGroup
  std::vector<QRadioButton*> m_units;      // UnitsTRadioGroup
  QTabWidget* m_notebook = nullptr;

  QLineEdit *m_inductance, *m_formDiamD, *m_wireDiamD, *m_lengthD, *m_qFrequD;
  QLineEdit *m_formDiamA, *m_wireDiamA, *m_lengthA, *m_turnsA, *m_qFrequA;
  QPushButton *m_setLength = nullptr, *m_setWire = nullptr;
  QToolButton *m_wireUpD = nullptr, *m_wireDownD = nullptr;
  // Captions that name the unit or the wire system.
  QLabel *m_formCaptionD = nullptr, *m_wireCaptionD = nullptr, *m_lengthCaptionD = nullptr;
  QLabel *m_formCaptionA = nullptr, *m_wireCaptionA = nullptr, *m_lengthCaptionA = nullptr;

  QLabel *m_lengthLabelD, *m_lengthUnitD, *m_turnsLabelD, *m_wireHeadD, *m_wireLabelD;
  QLabel *m_resonanceLabelD, *m_qLabelD, *m_warningD, *m_noteD;
  QLabel *m_inductanceLabelA, *m_resonanceLabelA, *m_qLabelA, *m_warningA;

  InductorDesignResult m_design;
  InductorAnalyseResult m_analyse;
};

}  // namespace kalvex
