// "Calculation short display": one line per calculation (number, element, specification,
// pressure drop) with the total below, and buttons that move or delete a calculation.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace druck {

class TableDocument;

class TKurzAnzeige : public QWidget {
  Q_OBJECT

 public:
  explicit TKurzAnzeige(TableDocument& document, QWidget* parent = nullptr);
  ~TKurzAnzeige() override;

  QTableWidget* list() const { return m_list; }
  QLabel* totalLabel() const { return m_total; }
  // The table column of the current line, 0 when there is none.
  int currentColumn() const;
  void setCurrentColumn(int column);

  void RowUpClick();
  void RowDownClick();
  void DeleteClick();

  // Rebuilds the lines from the table.
  void RefreshShortDisplay();
  // Ends an edit of a specification that is still open, handing its text to the table.
  void commitEdit();

 signals:
  void visibilityChanged(bool visible);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void specificationEdited(QTableWidgetItem* item);
  void moveCalculation(int step);
  void updateButtons();

  TableDocument& m_document;
  QTableWidget* m_list;
  QLabel* m_total;
  QPushButton* m_up;
  QPushButton* m_down;
  QPushButton* m_delete;
  bool m_filling = false;
};

}  // namespace druck
