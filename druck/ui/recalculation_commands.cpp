// Re-calculation and curve commands.
#include "ui/recalculation_commands.h"

#include "project/curve.h"
#include "ui/column_change_dialog.h"
#include "ui/curve_dialog.h"
#include "ui/curve_window.h"
#include "ui/main_window.h"
#include "ui/message_service.h"
#include "ui/table_change_dialog.h"
#include "ui/table_document.h"
#include "ui/table_window.h"

#include <QAction>

#include <exception>

namespace druck {

// The object is a child of the main window, so Qt deletes it with that window. The dialogs and the
// diagram are made once, here, and reused by every command.
RecalculationCommands::RecalculationCommands(TMyWindow& main, TableDocument& document)
    : QObject(&main),
      m_main(main),
      m_document(document),
      m_changeColumn(new QAction("Change table c&olumn...", this)),
      m_changeTable(new QAction("Change t&able...", this)),
      m_curve(new QAction("P&ressure drop = f (rate of flow)...", this)),
      m_tableChangeColumn(new QAction("Change table column", this)),
      m_columnDialog(new TSpalteAendernDlg(main, document)),
      m_tableDialog(new TTabelleAendern(main, document)),
      m_curveDialog(new TAnlagenkennlinie_Dlg(main.messageService(), &main)),
      m_diagram(new TKurve(main.messageService(), &main)) {
  // The object name marks the table window's copy of the change-column command.
  m_tableChangeColumn->setObjectName("ChangeColumnBtn");
  // No exception may leave a command: it is shown like any other message.
  const auto guarded = [this](void (RecalculationCommands::*command)()) {
    return [this, command] {
      try {
        (this->*command)();
      } catch (const std::exception& error) {
        m_main.messageService().inform(&m_main, {error.what(), MessageIcon::Error, Field::None});
      }
    };
  };
  // The menu item and the table window's item both run the same command.
  connect(m_changeColumn, &QAction::triggered, this,
          guarded(&RecalculationCommands::ChangeTableColumn));
  connect(m_tableChangeColumn, &QAction::triggered, this,
          guarded(&RecalculationCommands::ChangeTableColumn));
  connect(m_changeTable, &QAction::triggered, this, guarded(&RecalculationCommands::ChangeTable));
  connect(m_curve, &QAction::triggered, this, guarded(&RecalculationCommands::PressureDropCurve));

  // The table window gets the two actions. The enabled state is refreshed whenever the document
  // changes or the table window's current column changes.
  TAusgabe_Fenster* table = m_main.tableWindow();
  table->addRecalculationActions(m_tableChangeColumn, m_changeTable);
  connect(&m_document, &TableDocument::changed, this, &RecalculationCommands::updateActions);
  connect(table, &TAusgabe_Fenster::currentColumnChanged, this,
          &RecalculationCommands::updateActions);
  updateActions();
}

void RecalculationCommands::updateActions() {
  const CalcTable& table = m_document.table();
  // These two need a non-empty table. The curve action is never disabled here; PressureDropCurve
  // checks its conditions when it runs.
  m_changeColumn->setEnabled(!table.isEmpty());
  m_changeTable->setEnabled(!table.isEmpty());
  m_tableChangeColumn->setEnabled(
      table.isCalculationColumn(m_main.tableWindow()->selectedColumn()));
}

void RecalculationCommands::ChangeTableColumn() {
  const CalcTable& table = m_document.table();
  // Repeats the enabled check, so a direct call on an empty table opens no dialog.
  if (table.isEmpty()) return;
  // A cell still being edited is committed first, so the dialog sees the stored table.
  m_main.tableWindow()->commitEdit();
  const int selected = m_main.tableWindow()->selectedColumn();
  // When the selected column is not a calculation, the column given is calculationCount(); with 5
  // calculations and a plain column selected, the dialog runs on 5.
  m_columnDialog->run(table.isCalculationColumn(selected) ? selected : table.calculationCount());
  // After the modal dialog closes, the main window is made active again.
  m_main.activateWindow();
}

void RecalculationCommands::ChangeTable() {
  if (m_document.table().isEmpty()) return;
  m_main.tableWindow()->commitEdit();
  m_tableDialog->run();
  m_main.activateWindow();
}

void RecalculationCommands::PressureDropCurve() {
  // CurveUnavailable yields a message when no curve can be made; that message is shown and the
  // range dialog is not opened.
  if (const std::optional<Message> unavailable =
          CurveUnavailable(m_document.table(), m_main.mediumPanel())) {
    m_main.messageService().inform(&m_main, *unavailable);
    return;
  }
  m_curveDialog->run([this](const CurveRange& range) { return showCurve(range); });
}

bool RecalculationCommands::showCurve(const CurveRange& range) {
  // The medium is read once and used both to compute the curve and to label the diagram.
  const MediumPanel medium = m_main.mediumPanel();
  const CurveOutcome outcome = ComputeCurve(m_document.table(), medium, range);
  for (const Message& message : outcome.messages) {
    // Messages use the curve dialog as their parent, so they appear above it.
    m_main.messageService().inform(m_curveDialog, message);
  }
  if (outcome.status == CurveStatus::Abandoned) {
    // A medium that cannot be read is the main window's to put right.
    return outcome.data.points.empty();
  }
  // Any status other than Drawn returns false and leaves the diagram untouched.
  if (outcome.status != CurveStatus::Drawn) return false;
  m_diagram->showCurve(outcome.data, medium, m_document.table().projectName());
  // Show, raise and activate also bring an already open diagram to the front.
  m_diagram->show();
  m_diagram->raise();
  m_diagram->activateWindow();
  return true;
}

}  // namespace druck
