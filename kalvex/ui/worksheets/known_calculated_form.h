// The base of the known-and-calculated worksheet windows (LCR, series-parallel, path loss, noise
// and power): per quantity a caption, a "Known" field and a "Calculated" label, and a warning
// label.  Enter, "Calculate" and leaving a field recalculate through the rule engine
// (worksheets/rule_table.h); a worksheet arranges the rows and adds its schematic or picture.
#pragma once

#include <vector>

#include "ui/worksheets/calculator_form.h"
#include "worksheets/rule_table.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace kalvex {

class TKnownCalculatedForm : public TCalculatorForm {
  Q_OBJECT

 public:
  TKnownCalculatedForm(const KnownCalculatedSheet& sheet, TUserDialogs& dialogs);

  WorksheetReport report() const override;

  KnownCalculatedRequest readRequest() const;
  void applyRequest(const KnownCalculatedRequest& request);
  // The last recalculation, as the labels show it.
  const KnownCalculatedResult& result() const { return m_result; }
  const KnownCalculatedSheet& sheet() const { return m_sheet; }

  QLineEdit* field(int quantity) const { return m_fields.at(static_cast<std::size_t>(quantity)); }
  QLabel* calculatedLabel(int quantity) const {
    return m_calculated.at(static_cast<std::size_t>(quantity));
  }

 protected:
  // A box (titled unless `title` is empty) holding the rows of these quantities under the
  // headings "Known" and "Calculated".  Every quantity goes into exactly one box.
  QGroupBox* quantityBox(const QString& title, const std::vector<int>& quantities);
  // The label for warnings ("Need Rp > Rs"), red and wrapping.
  QLabel* warningLabel() const { return m_warning; }
  // Sets the fields' texts from a new page's defaults and shows what they give; call at the end
  // of the worksheet's constructor, once its controls are placed.
  void finishSetUp();

  PageContent collectInputs() const override;
  void applyInputs(const PageContent& content) override;
  void recalculate() override;
  // Called after every recalculation, for the worksheet's schematic or picture.
  virtual void resultShown() {}
  // A quantity's value (given or calculated) for a schematic, "253.3 uH", or "" when unknown.
  QString valueText(int quantity, const char* unit) const;

 private:
  const KnownCalculatedSheet& m_sheet;
  std::vector<QLineEdit*> m_fields;   // by given-bit
  std::vector<QLabel*> m_calculated;  // by given-bit
  std::vector<QLineEdit*> m_placed;   // in the order the boxes were made
  QLabel* m_warning = nullptr;
  KnownCalculatedResult m_result;
};

}  // namespace kalvex
