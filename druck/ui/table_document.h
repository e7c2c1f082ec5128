// The calculation table shared by the main window, the table window and the short display: every
// change goes through here and is announced, so each window redraws from the same table.
#pragma once

#include "project/calc_table.h"

#include <QObject>

namespace druck {

class TableDocument : public QObject {
  Q_OBJECT

 public:
  explicit TableDocument(QObject* parent = nullptr) : QObject(parent) {}

  const CalcTable& table() const { return m_table; }
  // Changes the table; call notifyChanged() afterwards.
  CalcTable& edit() { return m_table; }
  void notifyChanged() { emit changed(); }

 signals:
  void changed();

 private:
  CalcTable m_table;
};

}  // namespace druck
