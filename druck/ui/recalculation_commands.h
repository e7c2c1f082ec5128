// The commands that calculate table columns again and the pressure-drop curve: "Change table
// c&olumn..." and "Change t&able..." of the Table menu and the table window, and "P&ressure drop
// = f (rate of flow)..." of the Calculate menu.  It owns their dialogs and the diagram window and
// keeps the commands enabled while they can run.
#pragma once

#include <QObject>

class QAction;

namespace druck {

struct CurveRange;
class TableDocument;
class TAnlagenkennlinie_Dlg;
class TKurve;
class TMyWindow;
class TSpalteAendernDlg;
class TTabelleAendern;

class RecalculationCommands : public QObject {
  Q_OBJECT

 public:
  RecalculationCommands(TMyWindow& main, TableDocument& document);

  // The menu items (enabled while the table holds a calculation) and the table window's button
  // and popup item (enabled while its current column is a calculation).
  QAction* changeColumnAction() const { return m_changeColumn; }
  QAction* changeTableAction() const { return m_changeTable; }
  QAction* curveAction() const { return m_curve; }
  QAction* tableWindowChangeColumnAction() const { return m_tableChangeColumn; }

  // "Change table column": the column dialog on the table window's current column (the last
  // calculation when the current column is none).
  void ChangeTableColumn();
  // "Change table...".
  void ChangeTable();
  // "Pressure drop = f (rate of flow)...": the range dialog, then the diagram.
  void PressureDropCurve();

  TSpalteAendernDlg* columnDialog() const { return m_columnDialog; }
  TTabelleAendern* tableDialog() const { return m_tableDialog; }
  TAnlagenkennlinie_Dlg* curveDialog() const { return m_curveDialog; }
  TKurve* diagram() const { return m_diagram; }

 private:
  void updateActions();
  bool showCurve(const CurveRange& range);

  TMyWindow& m_main;
  TableDocument& m_document;
  QAction* m_changeColumn;
  QAction* m_changeTable;
  QAction* m_curve;
  QAction* m_tableChangeColumn;
  TSpalteAendernDlg* m_columnDialog;
  TTabelleAendern* m_tableDialog;
  TAnlagenkennlinie_Dlg* m_curveDialog;
  TKurve* m_diagram;
};

}  // namespace druck
