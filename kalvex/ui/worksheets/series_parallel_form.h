// The series-parallel worksheet window: a frequency, the series pair (Rs with Cs, Ls or Xs) and
// the parallel pair (Rp with Cp, Lp or Xp), each value known or calculated, and both circuits
// drawn with the values the rule gives.
#pragma once

#include "ui/worksheets/known_calculated_form.h"

namespace kalvex {

class TDiagram;
class TDiagramPainter;

class TSerParForm : public TKnownCalculatedForm {
  Q_OBJECT

 public:
  explicit TSerParForm(TUserDialogs& dialogs);

  TDiagram* schematic() const { return m_schematic; }

 protected:
  void resultShown() override;
  std::vector<ReportPicture> reportPictures() const override;

 private:
  void drawSchematic(TDiagramPainter& d) const;
  // Whether the rule that applied has this quantity among its inputs.
  bool ruleHas(int quantity) const;

  TDiagram* m_schematic = nullptr;
};

}  // namespace kalvex
