// The tools of the "&Calculate" menu and what they exchange with the main window.
#include "ui/calculate_tools.h"

#include "ui/calculator_dialogs.h"
#include "ui/economic_diameter_dialog.h"
#include "ui/main_window.h"
#include "ui/message_service.h"
#include "ui/pump_design_window.h"
#include "ui/table_document.h"

#include <QAction>
#include <QMenu>

#include <exception>

namespace druck {

// The QObject parent is the main window, so Qt deletes this object with it. Both referenced
// objects must outlive it.
CalculateTools::CalculateTools(TMyWindow& main, MessageService& messages)
    : QObject(&main), m_main(main), m_messages(messages) {}

template <typename Command>
void CalculateTools::guarded(Command command) {
  // No exception may leave a command: it is shown like any other message.
  try {
    command();
  } catch (const std::exception& error) {
    // The message is shown over the main window with the error icon and no input field to point
    // at.
    m_messages.inform(&m_main, Message{error.what(), MessageIcon::Error, Field::None});
  }
}

void CalculateTools::addMenuItems(QMenu* calculate) {
  // Every menu item runs its member function through guarded, so a std::exception from any command
  // becomes a message box and does not escape into Qt's event loop.
  const auto item = [&](const char* text, void (CalculateTools::*command)()) {
    return calculate->addAction(QString::fromUtf8(text), this,
                                [this, command] { guarded([&] { (this->*command)(); }); });
  };
  item("Economic diameter of pipe &liquid...", &CalculateTools::EconomicLiquidClick);
  item("Economic diameter of pipe &gas...", &CalculateTools::EconomicGasClick);
  calculate->addSeparator();
  item("&Head...", &CalculateTools::HeadClick);
  item("&NPSH...", &CalculateTools::NpshClick);
  // Only this action is kept, because it is the one item whose enabled state depends on the table.
  m_pipeVolumeAction = item("V&olume of pipe/Filling time...", &CalculateTools::PipeVolumeClick);
  item("&Velocity to rate of flow...", &CalculateTools::FlowFromVelocityClick);
  item("&Rate of flow to velocity...", &CalculateTools::VelocityFromFlowClick);
  item("Normal-m³ to Working-m³...", &CalculateTools::NormalToWorkingClick);
  item("kv value to resistance coefficient...", &CalculateTools::KvClick);
  item("Cv value to resistance coefficient...", &CalculateTools::CvClick);
  calculate->addSeparator();
  item("&Quick pump design...", &CalculateTools::QuickPumpDesignClick);
  // The state is refreshed on each document change and again just before the menu opens. The
  // direct call sets it for the first time.
  connect(&m_main.document(), &TableDocument::changed, this, &CalculateTools::updateMenu);
  connect(calculate, &QMenu::aboutToShow, this, &CalculateTools::updateMenu);
  updateMenu();
}

void CalculateTools::updateMenu() {
  if (m_pipeVolumeAction != nullptr) {
    // The item is disabled while the table has no rows.
    m_pipeVolumeAction->setEnabled(!m_main.document().table().isEmpty());
  }
}

// ---- the windows --------------------------------------------------------------------------------

namespace {

// The window in `slot`, made on first use with `make`.
template <typename Window, typename Make>
Window* lazily(Window*& slot, Make make) {
  // Each window is made once and then reused, so anything a dialog holds survives from one opening
  // to the next.
  if (slot == nullptr) slot = make();
  return slot;
}

}  // namespace

TNennw_Fl_Dlg* CalculateTools::economicLiquid() {
  return lazily(m_economicLiquid, [&] { return new TNennw_Fl_Dlg(m_messages, &m_main); });
}
TNennw_Ga_Dlg* CalculateTools::economicGas() {
  return lazily(m_economicGas, [&] { return new TNennw_Ga_Dlg(m_messages, &m_main); });
}
TFoerderhoehe_Dlg* CalculateTools::head() {
  return lazily(m_head, [&] { return new TFoerderhoehe_Dlg(m_messages, &m_main); });
}
TNPSHDialog* CalculateTools::npsh() {
  // The NPSH window is tied at creation to the main window's vapour pressure dialog, which must
  // therefore exist by then.
  return lazily(
      m_npsh, [&] { return new TNPSHDialog(m_messages, *m_main.vapourPressureDialog(), &m_main); });
}
TInhaltDlg* CalculateTools::pipeVolume() {
  return lazily(m_pipeVolume, [&] { return new TInhaltDlg(m_messages, &m_main); });
}
Tgeschw_v* CalculateTools::flowFromVelocity() {
  return lazily(m_flowFromVelocity, [&] { return new Tgeschw_v(m_messages, &m_main); });
}
Tv_geschw* CalculateTools::velocityFromFlow() {
  return lazily(m_velocityFromFlow, [&] { return new Tv_geschw(m_messages, &m_main); });
}
TNorm_in_Betrieb_Dlg* CalculateTools::normalToWorking() {
  return lazily(m_normal, [&] { return new TNorm_in_Betrieb_Dlg(m_messages, &m_main); });
}
Tkv_in_Zeta_Dlg* CalculateTools::kv() {
  return lazily(m_kv, [&] { return new Tkv_in_Zeta_Dlg(m_messages, &m_main); });
}
TCv_in_ZetaDlg* CalculateTools::cv() {
  return lazily(m_cv, [&] { return new TCv_in_ZetaDlg(m_messages, &m_main); });
}
TPSchnellAuslegung* CalculateTools::pumpDesign() {
  return lazily(m_pump, [&] { return new TPSchnellAuslegung(m_main, m_messages, &m_main); });
}

// ---- the commands -------------------------------------------------------------------------------

void CalculateTools::EconomicLiquidClick() {
  // Prepare runs on every click before exec, so the dialog starts from the panel as it is at that
  // moment.
  economicLiquid()->Prepare(m_main.mediumPanel());
  economicLiquid()->exec();
}

void CalculateTools::EconomicGasClick() {
  economicGas()->Prepare(m_main.mediumPanel());
  economicGas()->exec();
}

void CalculateTools::HeadClick() {
  head()->Prepare(m_main.document().table(), m_main.mediumPanel());
  head()->exec();
}

void CalculateTools::NpshClick() {
  npsh()->Prepare(m_main.mediumPanel());
  npsh()->exec();
}

void CalculateTools::PipeVolumeClick() {
  // The command does nothing on an empty table, the same rule by which updateMenu disables the
  // item.
  if (m_main.document().table().isEmpty()) return;
  pipeVolume()->Prepare(m_main.document().table());
  pipeVolume()->exec();
}

void CalculateTools::FlowFromVelocityClick() {
  flowFromVelocity()->Prepare(m_main.document().table(), m_main.elementPanel());
  // Only an accepted dialog writes back; cancelling leaves the medium panel as it was.
  if (flowFromVelocity()->exec() != QDialog::Accepted) return;
  // "Copy to medium window": a volume flow in m³/h.
  MediumPanel medium = m_main.mediumPanel();
  SetFlowKind(medium, 0);
  medium.flowText = flowFromVelocity()->copiedFlow().toStdString();
  m_main.ShowMedium(medium);
}

void CalculateTools::VelocityFromFlowClick() {
  velocityFromFlow()->Prepare(m_main.mediumPanel(), m_main.elementPanel());
  // This window reads the panels only; nothing is copied back after it closes.
  velocityFromFlow()->exec();
}

void CalculateTools::NormalToWorkingClick() {
  // The table's output decimal places are passed with the panel, so the dialog uses the same
  // setting.
  normalToWorking()->Prepare(m_main.mediumPanel(),
                             m_main.document().table().output().decimalPlaces);
  if (normalToWorking()->exec() != QDialog::Accepted) return;
  MediumPanel medium = m_main.mediumPanel();
  // CopyInto writes the dialog's result into the copied panel before ShowMedium displays it.
  normalToWorking()->CopyInto(medium);
  m_main.ShowMedium(medium);
}

void CalculateTools::KvClick() {
  kv()->Prepare(m_main.elementPanel(), m_main.document().table().output().decimalPlaces);
  if (kv()->exec() != QDialog::Accepted) return;
  ElementPanel element = m_main.elementPanel();
  // The kv result goes into a copy of the element panel, and ShowElementPanel then shows it.
  kv()->CopyInto(element);
  m_main.ShowElementPanel(element);
}

void CalculateTools::CvClick() {
  cv()->Prepare(m_main.elementPanel(), m_main.document().table().output().decimalPlaces);
  if (cv()->exec() != QDialog::Accepted) return;
  ElementPanel element = m_main.elementPanel();
  // This follows the same path as the kv command, with the Cv dialog writing into the element
  // panel copy.
  cv()->CopyInto(element);
  m_main.ShowElementPanel(element);
}

// Unlike the other commands, nothing is prepared from the panels here. The window receives the
// main window when it is made and is opened through Open rather than exec.
void CalculateTools::QuickPumpDesignClick() { pumpDesign()->Open(); }

}  // namespace druck
