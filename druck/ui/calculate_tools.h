// The pump and line-sizing tools of the main window's "&Calculate" menu: the economic pipe
// diameter, the small calculators and the quick pump design.  Each window is made when it is
// first opened and kept (hidden) afterwards; before it shows, it is prepared from the main
// window's panels and table, and what its copy button chose goes back into the main window.
#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace druck {

class MessageService;
class TCv_in_ZetaDlg;
class TFoerderhoehe_Dlg;
class TInhaltDlg;
class Tkv_in_Zeta_Dlg;
class TMyWindow;
class TNennw_Fl_Dlg;
class TNennw_Ga_Dlg;
class TNorm_in_Betrieb_Dlg;
class TNPSHDialog;
class TPSchnellAuslegung;
class Tgeschw_v;
class Tv_geschw;

class CalculateTools : public QObject {
  Q_OBJECT

 public:
  CalculateTools(TMyWindow& main, MessageService& messages);

  // Adds the tools' items to the menu, in the menu's order after the pressure-drop curve.
  void addMenuItems(QMenu* calculate);
  // "V&olume of pipe/Filling time..." is enabled while the table holds a calculation.
  void updateMenu();

  // The commands of the menu items.
  void EconomicLiquidClick();
  void EconomicGasClick();
  void HeadClick();
  void NpshClick();
  void PipeVolumeClick();
  void FlowFromVelocityClick();
  void VelocityFromFlowClick();
  void NormalToWorkingClick();
  void KvClick();
  void CvClick();
  void QuickPumpDesignClick();

  // The windows, made when first asked for.
  TNennw_Fl_Dlg* economicLiquid();
  TNennw_Ga_Dlg* economicGas();
  TFoerderhoehe_Dlg* head();
  TNPSHDialog* npsh();
  TInhaltDlg* pipeVolume();
  Tgeschw_v* flowFromVelocity();
  Tv_geschw* velocityFromFlow();
  TNorm_in_Betrieb_Dlg* normalToWorking();
  Tkv_in_Zeta_Dlg* kv();
  TCv_in_ZetaDlg* cv();
  TPSchnellAuslegung* pumpDesign();

  QAction* pipeVolumeAction() const { return m_pipeVolumeAction; }

 private:
  template <typename Command>
  void guarded(Command command);

  TMyWindow& m_main;
  MessageService& m_messages;
  QAction* m_pipeVolumeAction = nullptr;

  TNennw_Fl_Dlg* m_economicLiquid = nullptr;
  TNennw_Ga_Dlg* m_economicGas = nullptr;
  TFoerderhoehe_Dlg* m_head = nullptr;
  TNPSHDialog* m_npsh = nullptr;
  TInhaltDlg* m_pipeVolume = nullptr;
  Tgeschw_v* m_flowFromVelocity = nullptr;
  Tv_geschw* m_velocityFromFlow = nullptr;
  TNorm_in_Betrieb_Dlg* m_normal = nullptr;
  Tkv_in_Zeta_Dlg* m_kv = nullptr;
  TCv_in_ZetaDlg* m_cv = nullptr;
  TPSchnellAuslegung* m_pump = nullptr;
};

}  // namespace druck
