// The main window's program-wide commands: the settings (load, save, dialog, column widths),
// printing of the table and the short display, the table's font, the help and the recent
// projects.
#include "ui/main_window.h"

#include "project/column_inputs.h"
#include "ui/column_width_dialog.h"
#include "ui/common_dialogs.h"
#include "ui/help_window.h"
#include "ui/message_service.h"
#include "ui/project_commands.h"
#include "ui/roughness_dialog.h"
#include "ui/settings_dialog.h"
#include "ui/short_display.h"
#include "ui/table_document.h"
#include "ui/table_print.h"
#include "ui/table_window.h"
#include "ui/text.h"

#include <QAction>
#include <QDir>
#include <QFont>
#include <QMenu>
#include <QPrinter>
#include <QTableWidget>

#include <exception>

namespace druck {
namespace {

// Keeps a window's position. When withSize is false the width and height are set to 0, which
// currentSettings does for the main window only.
WindowPlace placeOf(const QWidget* window, bool withSize) {
  return WindowPlace{window->x(), window->y(), withSize ? window->width() : 0,
                     withSize ? window->height() : 0};
}

Message errorMessage(const char* text) { return Message{text, MessageIcon::Error, Field::None}; }

}  // namespace

// The store may stay null. LoadProgramSettings then returns at once, and SaveProgramSettings
// returns true without writing.
void TMyWindow::setSettingsStore(SettingsStore* store) { m_store = store; }

// Applies the loaded settings first and keeps how the load went in m_settingsLoad. It then
// replaces the recent list with the stored one rather than merging the two, and rebuilds its menu.
void TMyWindow::LoadProgramSettings() {
  if (m_store == nullptr) return;
  const LoadedSettings loaded = LoadSettings(*m_store);
  m_settingsLoad = loaded.how;
  applySettings(loaded.settings);
  m_recent.clear();
  for (const std::string& file : LoadRecentProjects(*m_store)) {
    m_recent << QString::fromStdString(file);
  }
  updateRecentMenu();
}

// Stores settings in m_settings, then copies them to the table, the table window's standard
// widths, the settings dialog, the element and medium panels and the roughness unit. The window
// places in settings are not applied here.
void TMyWindow::applySettings(const ProgramSettings& settings) {
  m_settings = settings;
  CalcTable& table = m_document->edit();
  table.setDecimalPlaces(settings.decimalPlaces);
  table.ConvertTableUnits(settings.metricUnits);
  // One change notification covers both table changes: decimal places first, then the unit
  // conversion.
  m_document->notifyChanged();
  m_userDatabaseUs = settings.userDatabaseUs;
  m_tableWindow->setStandardWidths(settings.titleColumnWidth, settings.columnWidth);
  m_settingsDialog->setValues(
      {settings.metricUnits, settings.decimalPlaces, settings.saveAtExit, settings.userDatabaseUs});
  // The panels only: the gas data window appears with the main window (showEvent).
  showElement(ElementPanelFromSettings(settings));
  showMedium(settings.medium);
  // Only the unit index comes from the settings; the rest of the roughness input stays as the
  // dialog holds it.
  RoughnessInput roughness = m_roughness->input();
  roughness.unitIndex = settings.roughnessUnit;
  m_roughness->setInput(roughness);
}

// Starts from m_settings, so fields not set below, such as saveAtExit, keep their last applied or
// accepted value. The rest is taken from the live table, windows, panels and roughness dialog.
ProgramSettings TMyWindow::currentSettings() const {
  ProgramSettings s = m_settings;
  const OutputSettings& output = m_document->table().output();
  s.metricUnits = output.metricUnits;
  s.decimalPlaces = output.decimalPlaces;
  s.userDatabaseUs = m_userDatabaseUs;
  s.titleColumnWidth = m_tableWindow->titleWidth();
  s.columnWidth = m_tableWindow->standardColumnWidth();
  s.mainWindow = placeOf(this, false);
  s.tableWindow = placeOf(m_tableWindow, true);
  s.shortDisplay = placeOf(m_shortDisplay, true);
  std::array<int, 4> columns{};
  for (int i = 0; i < 4; ++i) {
    columns[static_cast<std::size_t>(i)] = m_shortDisplay->list()->columnWidth(i);
  }
  s.shortDisplayColumns = columns;
  s.medium = mediumPanel();
  TakeElementPanel(s, elementPanel());
  s.roughnessUnit = m_roughness->input().unitIndex;
  return s;
}

// Recent projects are written before the settings, whether or not the settings save succeeds. Only
// a failed settings save shows a message and returns false.
bool TMyWindow::SaveProgramSettings() {
  if (m_store == nullptr) return true;
  std::vector<std::string> recent;
  for (const QString& file : m_recent) recent.push_back(file.toStdString());
  SaveRecentProjects(*m_store, recent);
  if (!SaveSettings(*m_store, currentSettings())) {
    m_messages.inform(this, errorMessage("It was not possible to save the actual settings!"));
    return false;
  }
  return true;
}

// The dialog starts from the table's live output options plus saveAtExit and the user-database
// flag. The main window is activated again whether or not the dialog was accepted.
void TMyWindow::EinstellungenClick() {
  const OutputSettings& output = m_document->table().output();
  m_settingsDialog->setValues(
      {output.metricUnits, output.decimalPlaces, m_settings.saveAtExit, m_userDatabaseUs});
  const bool accepted = m_settingsDialog->exec() == QDialog::Accepted;
  activateWindow();
  if (!accepted) return;
  const TEinstellungenDlg::Values values = m_settingsDialog->values();
  m_settings.saveAtExit = values.saveAtExit;
  // The user-database flag goes to both m_settings and m_userDatabaseUs; currentSettings saves it
  // from the latter.
  m_settings.userDatabaseUs = values.userDatabaseUs;
  m_userDatabaseUs = values.userDatabaseUs;
  // An open edit in the table window is committed before the table's decimals and units change.
  m_tableWindow->commitEdit();
  CalcTable& table = m_document->edit();
  table.setDecimalPlaces(values.decimalPlaces);
  // Another unit system converts every column of the table.
  table.ConvertTableUnits(values.metricUnits);
  m_document->notifyChanged();
}

// The dialog starts at the table window's current widths; its exec result is not used here.
void TMyWindow::ZellbreiteClick() {
  m_columnWidthDialog->setWidths(m_tableWindow->titleWidth(), m_tableWindow->standardColumnWidth());
  m_columnWidthDialog->exec();
  activateWindow();
}

// An empty table prints nothing. High resolution and landscape are set before the printer dialog.
// Cancelling that dialog ends here, and only a failing PrintTable shows a message.
void TMyWindow::PrintTableClick() {
  const CalcTable& table = m_document->table();
  if (table.isEmpty()) return;
  m_tableWindow->commitEdit();
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  if (!commonDialogs().choosePrinter(printer, this)) return;
  if (!PrintTable(printer, table, QString::fromStdString(table.projectName()),
                  m_tableWindow->tableFont())) {
    m_messages.inform(this, errorMessage("The printer could not be opened."));
  }
}

void TMyWindow::PrintPreviewClick() {
  const CalcTable& table = m_document->table();
  if (table.isEmpty()) return;
  m_tableWindow->commitEdit();
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  const QString caption = QString::fromStdString(table.projectName());
  const QFont font = m_tableWindow->tableFont();
  // The lambda captures the locals by reference and ignores PrintTable's result.
  commonDialogs().previewPrint(printer, this, [&table, &caption, &font](QPrinter& target) {
    PrintTable(target, table, caption, font);
  });
}

// Same steps as printing the table, but in portrait, committing the short display's edit and
// passing its window title.
void TMyWindow::PrintShortDisplayClick() {
  const CalcTable& table = m_document->table();
  if (table.isEmpty()) return;
  m_shortDisplay->commitEdit();
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Portrait);
  if (!commonDialogs().choosePrinter(printer, this)) return;
  if (!PrintShortDisplay(printer, table, QString::fromStdString(table.projectName()),
                         m_shortDisplay->windowTitle())) {
    m_messages.inform(this, errorMessage("The printer could not be opened."));
  }
}

void TMyWindow::ChangeFontClick() {
  QFont font = m_tableWindow->tableFont();
  if (commonDialogs().chooseFont(font, this)) m_tableWindow->ChangeFont(font);
}

void TMyWindow::HelpIndexClick() { m_help->showPage("index.html"); }

// Does nothing without a menu. Entries are numbered from 1 in list order, so the second file shows
// as "&2 " and its path with native separators. An empty list disables the menu.
void TMyWindow::updateRecentMenu() {
  if (m_recentMenu == nullptr) return;
  m_recentMenu->clear();
  int number = 1;
  for (const QString& file : std::as_const(m_recent)) {
    QAction* open = m_recentMenu->addAction(
        QString("&%1 %2").arg(number++).arg(QDir::toNativeSeparators(file)), this, [this, file] {
          try {
            m_project->OpenRecentProject(file);
          } catch (const std::exception& error) {
            m_messages.inform(this, Message{error.what(), MessageIcon::Error, Field::None});
          }
        });
    open->setData(file);
  }
  m_recentMenu->setEnabled(!m_recent.isEmpty());
}

// Passes the current list and fileName to WithRecentProject, then rebuilds m_recent and the menu
// from what it returns.
void TMyWindow::rememberProject(const QString& fileName) {
  std::vector<std::string> files;
  for (const QString& file : std::as_const(m_recent)) files.push_back(file.toStdString());
  m_recent.clear();
  for (const std::string& file : WithRecentProject(files, fileName.toStdString())) {
    m_recent << QString::fromStdString(file);
  }
  updateRecentMenu();
}

}  // namespace druck
