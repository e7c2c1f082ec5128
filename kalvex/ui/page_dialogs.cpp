// The dialogs that create, copy and open worksheet pages.
#include "ui/page_dialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "numeric/formats.h"
#include "project/worksheet_kinds.h"
#include "ui/user_dialogs.h"

namespace kalvex {
namespace {

// The length is passed explicitly because a string_view need not end in a null, so the conversion
// takes exactly view.size() bytes as UTF-8.
QString text(std::string_view view) {
  return QString::fromUtf8(view.data(), static_cast<int>(view.size()));
}

// Each form below overrides accept(), and the connection reaches the override because accept is
// virtual. So OK runs the form's own checks and work, not just QDialog's. The object names let
// findChild locate the two buttons.
QDialogButtonBox* okCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("OKBtn");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelBtn");
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

// Detail labels wrap long descriptions instead of widening the dialog, and the user can select
// their text with the mouse.
QLabel* wrapping(QLabel* label) {
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

// The kinds are listed in the order worksheetKinds() returns them, so a list row is also the index
// into that table, which showKind and accept both rely on.
TNewPageForm::TNewPageForm(TProject& project, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      m_project(project),
      m_dialogs(dialogs),
      m_kinds(new QListWidget),
      m_description(wrapping(new QLabel)),
      m_keywords(wrapping(new QLabel)),
      m_title(new QLineEdit) {
  setObjectName("NewPageForm");
  setWindowTitle("Create New Worksheet");
  m_kinds->setObjectName("KindListBox");
  m_title->setObjectName("TitleEdit");
  m_description->setObjectName("DescriptionLabel");
  m_keywords->setObjectName("KeywordsLabel");
  for (const WorksheetKind& kind : worksheetKinds()) m_kinds->addItem(text(kind.kindName));
  // The dialog starts on the first kind. With an empty table the current row stays -1, and
  // showKind then clears the labels.
  m_kinds->setCurrentRow(0);
  m_title->setMaxLength(60);
  // currentRowChanged carries the new row, but showKind takes no arguments and rereads
  // currentRow() itself.
  connect(m_kinds, &QListWidget::currentRowChanged, this, &TNewPageForm::showKind);

  auto* details = new QFormLayout;
  details->addRow("Description :", m_description);
  details->addRow("Keywords :", m_keywords);
  details->addRow("Title :", m_title);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Worksheet Type :"));
  layout->addWidget(m_kinds, 1);
  layout->addLayout(details);
  layout->addWidget(okCancel(this));
  // Called by hand because setCurrentRow(0) ran before the connection existed and so did not fill
  // the labels.
  showKind();
  resize(460, 440);
}

// The range check guards the table lookup. A row of -1, meaning no current item, clears both
// labels instead of indexing.
void TNewPageForm::showKind() {
  const int row = m_kinds->currentRow();
  if (row < 0 || row >= kWorksheetKindCount) {
    m_description->clear();
    m_keywords->clear();
    return;
  }
  const WorksheetKind& kind = worksheetKinds()[static_cast<std::size_t>(row)];
  m_description->setText(text(kind.description));
  m_keywords->setText(text(kind.keywords));
}

// Steps run in a fixed order: reset the result, check the title, check the kind, close the dialog,
// then create. An early return skips QDialog::accept, so the dialog stays open after the message.
// Because m_created is reset first, a refused attempt reports no page.
void TNewPageForm::accept() {
  m_created = nullptr;
  // The trimmed title is written back into the field, so "  Report " shows as "Report", and a
  // title of only spaces becomes empty and is refused.
  const QString title = QString::fromStdString(trimSpaces(m_title->text().toStdString()));
  m_title->setText(title);
  if (title.isEmpty()) {
    m_dialogs.information(this, "You must enter a Title");
    return;
  }
  const int row = m_kinds->currentRow();
  // A current row can exist while no item is selected, so both conditions are checked before the
  // row is used as an index.
  if (row < 0 || m_kinds->selectedItems().isEmpty()) {
    m_dialogs.information(this, "You must select a Worksheet Type");
    return;
  }
  // The modal dialog is closed before the page is made, so the page's new window does not open
  // underneath it.
  QDialog::accept();
  // The page is made from the kind's className, not from the kindName shown in the list.
  const std::string className(worksheetKinds()[static_cast<std::size_t>(row)].className);
  guarded(m_dialogs, parentWidget(), [&] {
    // m_created is set as soon as addPage returns, so it still points to the new page if
    // openWindow() then throws.
    m_created = &m_project.addPage(className, title.toStdString());
    m_created->openWindow();
  });
}

// The new-title field starts as the source's title, so pressing OK at once gives a copy with the
// same title.
TCopyPageForm::TCopyPageForm(TProject& project, TProjectPage& source, TUserDialogs& dialogs,
                             QWidget* parent)
    : QDialog(parent),
      m_project(project),
      m_source(source),
      m_dialogs(dialogs),
      m_title(new QLineEdit(QString::fromStdString(source.title()))) {
  setObjectName("CopyPageForm");
  setWindowTitle("Copy Worksheet");
  m_title->setObjectName("NewTitleEdit");
  m_title->setMaxLength(60);
  auto* form = new QFormLayout;
  // These labels show the source page's details read-only; only the new title can be edited.
  form->addRow("Title :", wrapping(new QLabel(QString::fromStdString(source.title()))));
  form->addRow("Worksheet :", wrapping(new QLabel(QString::fromStdString(source.kindName()))));
  form->addRow("Description :",
               wrapping(new QLabel(QString::fromStdString(source.description()))));
  form->addRow("Keywords :", wrapping(new QLabel(QString::fromStdString(source.keywords()))));
  form->addRow("New Title :", m_title);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(okCancel(this));
  resize(420, sizeHint().height());
}

// The dialog is closed first, then the project copies the source page under whatever the new-title
// field holds.
void TCopyPageForm::accept() {
  QDialog::accept();
  guarded(m_dialogs, parentWidget(),
          [&] { m_project.copyPage(m_source, m_title->text().toStdString()); });
}

// Rows are added in project page order as "kind - title", so row i stands for page(i). The list is
// filled once, when the dialog is built.
TOpenPageForm::TOpenPageForm(TProject& project, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_project(project), m_dialogs(dialogs), m_pages(new QListWidget) {
  setObjectName("OpenPageForm");
  setWindowTitle("Open Worksheet");
  m_pages->setObjectName("PageListBox");
  for (int i = 0; i < project.pageCount(); ++i) {
    const TProjectPage& page = project.page(i);
    m_pages->addItem(QString::fromStdString(page.kindName() + " - " + page.title()));
  }
  // Activating an item, as by a double-click, runs the same accept() as OK.
  connect(m_pages, &QListWidget::itemActivated, this, &TOpenPageForm::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_pages, 1);
  layout->addWidget(okCancel(this));
  resize(420, 320);
}

// The dialog closes in every case, and OK without a valid selection simply closes it. The row is
// checked against pageCount() because the list was filled at construction.
void TOpenPageForm::accept() {
  QDialog::accept();
  const int row = m_pages->currentRow();
  if (row < 0 || row >= m_project.pageCount() || m_pages->selectedItems().isEmpty()) return;
  guarded(m_dialogs, parentWidget(), [&] { m_project.page(row).openWindow(); });
}

}  // namespace kalvex
