// The LCR worksheet window: seven quantities of a tuned circuit, known or calculated, and the
// parallel (L, C, Rp) and series (L, C, Rs) circuits drawn with the values the rule gives.
#pragma once

#include "ui/worksheets/known_calculated_form.h"

namespace kalvex {

class TDiagram;
class TDiagramPainter;

class TLCRForm : public TKnownCalculatedForm {
  Q_OBJECT

 public:
  explicit TLCRForm(TUserDialogs& dialogs);

  TDiagram* schematic() const { return m_schematic; }

 protected:
  void resultShown() override;
  std::vector<ReportPicture> reportPictures() const override;

 private:
  void drawSchematic(TDiagramPainter& d) const;

  TDiagram* m_schematic = nullptr;
};

}  // namespace kalvex
