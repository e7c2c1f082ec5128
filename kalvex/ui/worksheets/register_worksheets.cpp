// The window of every worksheet kind.
#include "ui/worksheets/register_worksheets.h"

#include "project/project.h"
#include "project/worksheet_kinds.h"
#include "ui/worksheet_form.h"
#include "ui/worksheets/attenuator_form.h"
#include "ui/worksheets/bias_form.h"
#include "ui/worksheets/gate_osc_form.h"
#include "ui/worksheets/inductor_form.h"
#include "ui/worksheets/lowpass_form.h"
#include "ui/worksheets/match_form.h"
#include "ui/worksheets/rectifier_form.h"
#include "ui/worksheets/rich_edit_form.h"

namespace kalvex {

void registerWorksheets(TProject& project, TUserDialogs& dialogs) {
  for (int kind = 0; kind < kWorksheetKindCount; ++kind) {
    const std::string className(worksheetKinds()[static_cast<std::size_t>(kind)].className);
    project.registerWorksheet(className, [kind, &dialogs]() -> TWorksheetWindow* {
      return new TPlaceholderForm(kind, dialogs);
    });
  }
  project.registerWorksheet(
      "TInductorForm", [&dialogs]() -> TWorksheetWindow* { return new TInductorForm(dialogs); });
  project.registerWorksheet(
      "TLowPassForm", [&dialogs]() -> TWorksheetWindow* { return new TLowPassForm(dialogs); });
  project.registerWorksheet(
      "TRichEditForm", [&dialogs]() -> TWorksheetWindow* { return new TRichEditForm(dialogs); });
  project.registerWorksheet(
      "TRectifierForm", [&dialogs]() -> TWorksheetWindow* { return new TRectifierForm(dialogs); });
  project.registerWorksheet("TMatchForm",
                            [&dialogs]() -> TWorksheetWindow* { return new TMatchForm(dialogs); });
  project.registerWorksheet("TBipolarBiasForm", [&dialogs]() -> TWorksheetWindow* {
    return new TBipolarBiasForm(dialogs);
  });
  project.registerWorksheet("TAttenuatorForm", [&dialogs]() -> TWorksheetWindow* {
    return new TAttenuatorForm(dialogs);
  });
  project.registerWorksheet(
      "TGateOscForm", [&dialogs]() -> TWorksheetWindow* { return new TGateOscForm(dialogs); });
}

}  // namespace kalvex
