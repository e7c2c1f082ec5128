// The column width dialog.
#include "ui/column_width_dialog.h"

#include "engine/messages.h"
#include "engine/number_text.h"
#include "project/program_settings.h"
#include "project/table_format.h"
#include "ui/message_service.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace druck {
namespace {

// These label texts are both the form row captions and the field name passed to InputErrorMessage,
// so a message always names the row the user sees.
constexpr const char* kTitleLabel = "Width of the title column:";
constexpr const char* kColumnLabel = "Width of other columns:";

// A width in whole pixels within the range a table can show; nullopt otherwise.
std::optional<int> readWidth(const QLineEdit* edit) {
  // The text is parsed with ReadNumber and then rounded to the nearest whole pixel, so "95.6"
  // becomes 96. A failed parse, NaN or infinity gives nullopt, as does a rounded value outside
  // kLeastColumnWidth..kMostColumnWidth.
  const NumberRead read = ReadNumber(edit->text().toStdString());
  if (!read.ok || !std::isfinite(read.value)) return std::nullopt;
  const double rounded = std::nearbyint(read.value);
  if (rounded < kLeastColumnWidth || rounded > kMostColumnWidth) return std::nullopt;
  return static_cast<int>(rounded);
}

}  // namespace

TZellbreiteDlg::TZellbreiteDlg(MessageService& messages, Apply apply, QWidget* parent)
    : QDialog(parent), m_messages(messages), m_apply(std::move(apply)) {
  setObjectName("ZellbreiteDlg");
  setWindowTitle("Column width");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  m_title = new QLineEdit(this);
  m_title->setObjectName("Titelspalte_Edit");
  m_column = new QLineEdit(this);
  m_column->setObjectName("Spalten_Edit");
  form->addRow(kTitleLabel, m_title);
  form->addRow(kColumnLabel, m_column);
  layout->addLayout(form);
  auto* buttons = new QHBoxLayout;
  m_ok = new QPushButton("&OK", this);
  m_ok->setObjectName("OKBtn");
  m_ok->setDefault(true);
  m_standard = new QPushButton("&Standard", this);
  m_standard->setObjectName("StandardBtn");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelBtn");
  buttons->addStretch();
  buttons->addWidget(m_ok);
  buttons->addWidget(m_standard);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(m_ok, &QPushButton::clicked, this, &TZellbreiteDlg::OKBtnClick);
  connect(m_standard, &QPushButton::clicked, this, &TZellbreiteDlg::StandardBtnClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TZellbreiteDlg::setWidths(int titleWidth, int columnWidth) {
  m_title->setText(QString::number(titleWidth));
  m_column->setText(QString::number(columnWidth));
  // Selecting the whole text after focusing means the first key typed replaces the old width
  // instead of adding to it.
  m_title->setFocus();
  m_title->selectAll();
}

void TZellbreiteDlg::showEvent(QShowEvent* event) {
  // Focus and selection are set again on every show, so the title field is ready for typing even
  // when setWidths ran while the dialog was still hidden.
  QDialog::showEvent(event);
  m_title->setFocus();
  m_title->selectAll();
}

void TZellbreiteDlg::OKBtnClick() {
  // The title field is checked before the column field. Only the first invalid one gets the
  // message, focus and selection, and the dialog stays open. It is applied only when both fields
  // read, and readWidth runs again below on the same, unchanged texts.
  for (const auto& [edit, label] : {std::pair{m_title, kTitleLabel}, {m_column, kColumnLabel}}) {
    if (!readWidth(edit)) {
      m_messages.inform(this, InputErrorMessage(label, Field::None));
      edit->setFocus();
      edit->selectAll();
      return;
    }
  }
  applyWidths(*readWidth(m_title), *readWidth(m_column));
}

void TZellbreiteDlg::StandardBtnClick() {
  // "Standard" ignores what is typed: the defaults go into the fields and are applied at once,
  // closing the dialog just as OK does.
  setWidths(kDefaultTitleColumnWidth, kDefaultColumnWidth);
  applyWidths(kDefaultTitleColumnWidth, kDefaultColumnWidth);
}

void TZellbreiteDlg::applyWidths(int titleWidth, int columnWidth) {
  // A false result from m_apply only adds the error message. The dialog is still accepted, because
  // by the Apply contract the table already shows the widths.
  if (!m_apply(titleWidth, columnWidth)) {
    m_messages.inform(this, Message{"It was not possible to save the settings!", MessageIcon::Error,
                                    Field::None});
  }
  accept();
}

}  // namespace druck
