// The main window of druck: the element panel (left) and the medium panel (right) under the main
// menu.  It holds the program's inputs and the calculation table and owns the windows around it:
// the table window, the short display, the gas data window, the "Additional Data" windows, the
// roughness question and the element-selection dialog.
#pragma once

#include "engine/catalogue.h"
#include "engine/medium_inputs.h"
#include "engine/messages.h"
#include "project/input_snapshot.h"
#include "project/program_settings.h"
#include "ui/medium_fields.h"

#include <QMainWindow>
#include <QStringList>

#include <array>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace druck {

class CalculateTools;
class MessageService;
class ProjectCommands;
class PropertyDialog;
class RecalculationCommands;
class ReferenceDatabases;
class TableDocument;
class TAusgabe_Fenster;
class TBen_Daba_Dlg;
class TBen_Daba_Dlg2;
class TBtnBottomDlg;
class TDaDruDialog;
class TEinstellungenDlg;
class TGasdaten;
class THelpWindow;
class TKurzAnzeige;
class TLuftDialog;
class TMedienDialog;
class TRauDialog;
class TSattdampfDialog;
class TStoffwerteGaseNeu;
class TWasser_Dialog;
class TZellbreiteDlg;
class TZusatzElementfenster;
class TZusatzVolumenstromfenster;

class TMyWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `messages` shows every message box of the program; tests pass one that answers itself.
  explicit TMyWindow(MessageService* messages = nullptr, QWidget* parent = nullptr);
  ~TMyWindow() override;

  // The inputs as the panels show them.
  ElementPanel elementPanel() const;
  MediumPanel mediumPanel() const;

  TableDocument& document() const { return *m_document; }
  // New, Open, Save, Save as, the CSV export and the question at exit.
  ProjectCommands& projectCommands() const { return *m_project; }
  TAusgabe_Fenster* tableWindow() const { return m_tableWindow; }
  TKurzAnzeige* shortDisplay() const { return m_shortDisplay; }
  TRauDialog* roughnessDialog() const { return m_roughness; }
  TBtnBottomDlg* selectDialog() const { return m_selectDialog; }
  TGasdaten* gasWindow() const { return m_gasWindow; }
  TZusatzElementfenster* surfaceWindow() const { return m_surfaceWindow; }
  TZusatzVolumenstromfenster* branchWindow() const { return m_branchWindow; }
  // The windows of the property sources (the "&Flow Medium" menu and the medium panel).
  TWasser_Dialog* waterDialog() const { return m_water; }
  TSattdampfDialog* steamDialog() const { return m_steam; }
  TLuftDialog* airDialog() const { return m_air; }
  TStoffwerteGaseNeu* gasesDialog() const { return m_gases; }
  TMedienDialog* liquidsDialog() const { return m_liquids; }
  TBen_Daba_Dlg2* userDatabaseDialog() const { return m_userDatabase; }
  TBen_Daba_Dlg* userDatabaseEditor() const { return m_userEditor; }
  // The vapour pressure database, which the NPSH calculator and the quick pump design open.
  TDaDruDialog* vapourPressureDialog() const { return m_vapour; }
  QPushButton* calculateButton() const { return m_calculate; }
  // The roughness table, the fitting database and the pipe information, for every opener.
  ReferenceDatabases& databases() const { return *m_databases; }
  // The widget a message points at (an input field of this or another window); nullptr for none.
  QWidget* fieldWidget(Field field) const;
  // The re-calculation of columns and of the table and the pressure-drop curve.
  RecalculationCommands& recalculation() const { return *m_recalculation; }
  MessageService& messageService() const { return m_messages; }

  // Every input of the panels, the gas data and the roughness question, and putting them back.
  InputSnapshot inputs() const;
  void restoreInputs(const InputSnapshot& snapshot);

  // Makes `kind` the current element and rebuilds the element panel.
  void SelectElement(ElementKind kind);
  // Shows `panel` in the element panel (a copy from a reference database).
  void ShowElementPanel(const ElementPanel& panel) { showElement(panel); }
  // "Calculate pressure drop": reads, checks and calculates; a result becomes a table column.
  void BerechnungsschalterClick();
  // "Select pipe element": the selection dialog.
  void ElementwahlClick();
  // "&New project": asks about the existing project, then starts an empty table.
  void NewProject1Click();
  // "Copy to edit-windows": a table column back into the inputs.
  void CopyToEditWindows(int column);
  // "Liquid" / "Gas".
  void SetGas(bool isGas);
  // Opens a property source's window; "Copy to medium window" fills the medium panel.
  void OpenPropertySource(PropertyDialog* dialog);
  // "User defined &database..." and "User defined database &edit...".
  void OpenUserDatabase();
  void EditUserDatabase();
  // The units of the user defined database (metric or US), a setting of the program.
  void setUserDatabaseUnits(bool usUnits) { m_userDatabaseUs = usUnits; }
  // Shows a medium in the medium panel, with its condition (the gas data window for a gas).
  void ShowMedium(const MediumPanel& medium);

  // The pump and line-sizing tools of the "&Calculate" menu.
  CalculateTools* calculateTools() const { return m_tools; }

  // ---- settings, printing, help --------------------------------------------------------------
  // Where the settings are kept; nullptr (as in most tests) keeps them nowhere.  The program
  // sets the user's settings file before the window is first shown.
  void setSettingsStore(SettingsStore* store);
  // Reads the settings and shows them (done when the window is first shown).
  void LoadProgramSettings();
  // Writes every setting, whatever the saving choice; false after the message when that failed.
  bool SaveProgramSettings();
  // The settings as the windows show them now.
  ProgramSettings currentSettings() const;
  // How the last load went.
  SettingsLoad settingsLoad() const { return m_settingsLoad; }
  // "&Settings...": the settings dialog; "&OK" applies the units, decimals and choices.
  void EinstellungenClick();
  // "Change column &width...".
  void ZellbreiteClick();
  // "&Print table...", "Print pre&view...", "Print Calculation Short Displa&y...".
  void PrintTableClick();
  void PrintPreviewClick();
  void PrintShortDisplayClick();
  // "Change &font...", "Zoom  &in", "Zoom &out".
  void ChangeFontClick();
  // "&Index" (F1 in the main window): the help.
  void HelpIndexClick();
  TEinstellungenDlg* settingsDialog() const { return m_settingsDialog; }
  TZellbreiteDlg* columnWidthDialog() const { return m_columnWidthDialog; }
  THelpWindow* helpWindow() const { return m_help; }
  // The recent projects, newest first.
  QStringList recentProjects() const { return m_recent; }
  QMenu* recentMenu() const { return m_recentMenu; }

 public:
  // The first time the window is shown, the settings of the last run are loaded and the main
  // window is placed before it appears, so that the window manager puts it there.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct FieldRow {
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    QComboBox* units = nullptr;
    QLabel* fixedUnit = nullptr;
  };

  QWidget* createElementPanel();
  QWidget* createMediumPanel();
  void createMenus();
  void showElement(const ElementPanel& panel);
  void showMedium(const MediumPanel& panel);
  void showExtraWindows();
  void showMessages(const Messages& messages);
  void updateMenus();
  void updateEditMenu();
  void updateRecentMenu();
  void rememberProject(const QString& fileName);
  void applySettings(const ProgramSettings& settings);
  QRect freeScreenArea() const;
  bool placesStored() const;
  QSize windowDecoration() const;
  QRect outerFrame() const;
  void placeMainWindow();
  void placeWindows();
  void placeSideWindows();
  void flowKindChanged(int kind);
  void viscosityKindChanged(int kind);
  template <typename Command>
  void guarded(Command command);

  MessageService& m_messages;
  TableDocument* m_document;
  ProjectCommands* m_project = nullptr;
  ElementKind m_kind{1, 1};
  // What the element panel shows beyond its widgets: option caption, items and extra window.
  ElementPanel m_shownElement;

  // Element panel.
  QLabel* m_elementTitle = nullptr;
  QLabel* m_picture = nullptr;
  std::array<FieldRow, 4> m_fields;
  QLineEdit* m_quantity = nullptr;
  QGroupBox* m_optionGroup = nullptr;
  std::array<QRadioButton*, 2> m_option{};
  QPushButton* m_calculate = nullptr;

  // Medium panel.
  MediumFields m_mediumFields;

  // Windows around the main window.
  TAusgabe_Fenster* m_tableWindow = nullptr;
  TKurzAnzeige* m_shortDisplay = nullptr;
  TRauDialog* m_roughness = nullptr;
  TBtnBottomDlg* m_selectDialog = nullptr;
  TGasdaten* m_gasWindow = nullptr;
  TZusatzElementfenster* m_surfaceWindow = nullptr;
  TZusatzVolumenstromfenster* m_branchWindow = nullptr;
  ReferenceDatabases* m_databases = nullptr;
  RecalculationCommands* m_recalculation = nullptr;
  bool m_sideWindowsPlaced = false;

  // Property sources.
  TWasser_Dialog* m_water = nullptr;
  TSattdampfDialog* m_steam = nullptr;
  TLuftDialog* m_air = nullptr;
  TStoffwerteGaseNeu* m_gases = nullptr;
  TMedienDialog* m_liquids = nullptr;
  TBen_Daba_Dlg2* m_userDatabase = nullptr;
  TBen_Daba_Dlg* m_userEditor = nullptr;
  TDaDruDialog* m_vapour = nullptr;
  bool m_userDatabaseUs = false;

  // The pump and line-sizing tools.
  CalculateTools* m_tools = nullptr;

  // Menu items whose enabling depends on the table or on the focused field.
  QMenu* m_editMenu = nullptr;
  QAction* m_copy = nullptr;
  QAction* m_paste = nullptr;
  QAction* m_delete = nullptr;
  QAction* m_viewTable = nullptr;
  QAction* m_viewShort = nullptr;
  QAction* m_deleteColumn = nullptr;
  QAction* m_copyTable = nullptr;
  QAction* m_copyToInputs = nullptr;
  QAction* m_printTable = nullptr;
  QAction* m_printPreview = nullptr;
  QAction* m_printShort = nullptr;
  QMenu* m_recentMenu = nullptr;

  // Settings and help.
  SettingsStore* m_store = nullptr;
  ProgramSettings m_settings;  // the choices of the settings dialog and the column widths
  SettingsLoad m_settingsLoad = SettingsLoad::Defaults;
  bool m_settingsLoaded = false;
  QStringList m_recent;
  TEinstellungenDlg* m_settingsDialog = nullptr;
  TZellbreiteDlg* m_columnWidthDialog = nullptr;
  THelpWindow* m_help = nullptr;
};

}  // namespace druck
