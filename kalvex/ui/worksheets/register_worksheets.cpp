// The window of every worksheet kind.
#include "ui/worksheets/register_worksheets.h"

#include "project/project.h"
#include "project/worksheet_kinds.h"
#include "ui/worksheet_form.h"
#include "ui/worksheets/attenuator_form.h"
#include "ui/worksheets/bias_form.h"
#include "ui/worksheets/curve_fit_form.h"
#include "ui/worksheets/gate_osc_form.h"
#include "ui/worksheets/inductor_form.h"
#include "ui/worksheets/lcr_form.h"
#include "ui/worksheets/lowpass_form.h"
#include "ui/worksheets/match_form.h"
#include "ui/worksheets/noise_power_form.h"
#include "ui/worksheets/path_loss_form.h"
#include "ui/worksheets/rectifier_form.h"
#include "ui/worksheets/resistor_combinations_form.h"
#include "ui/worksheets/rich_edit_form.h"
#include "ui/worksheets/series_parallel_form.h"

namespace kalvex {

// Registers a factory under each worksheet class name with the project; every factory captures the
// dialogs by reference, so the dialogs object must still exist whenever the project later calls
// one.
void registerWorksheets(TProject& project, TUserDialogs& dialogs) {
  // One pass per kind index from 0 to kWorksheetKindCount - 1; worksheetKinds() must hold at least
  // that many entries for each lookup to stay in range.
  for (int kind = 0; kind < kWorksheetKindCount; ++kind) {
    const std::string className(worksheetKinds()[static_cast<std::size_t>(kind)].className);
    // kind is captured by value, so each placeholder factory keeps its own index; capturing the
    // loop variable by reference would leave every factory reading a variable that no longer
    // exists.
    project.registerWorksheet(className, [kind, &dialogs]() -> TWorksheetWindow* {
      return new TPlaceholderForm(kind, dialogs);
    });
  }
  // The named forms are registered after the placeholder loop, each under the class name string
  // passed here; every call of a factory builds a new window.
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
  project.registerWorksheet("TLCRForm",
                            [&dialogs]() -> TWorksheetWindow* { return new TLCRForm(dialogs); });
  project.registerWorksheet("TSerParForm",
                            [&dialogs]() -> TWorksheetWindow* { return new TSerParForm(dialogs); });
  project.registerWorksheet("TNonStandardForm", [&dialogs]() -> TWorksheetWindow* {
    return new TNonStandardForm(dialogs);
  });
  project.registerWorksheet(
      "TPathLossForm", [&dialogs]() -> TWorksheetWindow* { return new TPathLossForm(dialogs); });
  project.registerWorksheet(
      "TNoisePwrForm", [&dialogs]() -> TWorksheetWindow* { return new TNoisePwrForm(dialogs); });
  // The fourteenth named factory; like the placeholders, each returns its window as a
  // TWorksheetWindow pointer, so every form registered here must derive from TWorksheetWindow.
  project.registerWorksheet(
      "TCurveFitForm", [&dialogs]() -> TWorksheetWindow* { return new TCurveFitForm(dialogs); });
}

}  // namespace kalvex
