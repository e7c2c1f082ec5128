// The base of every worksheet window, and the placeholder window of kinds not built yet.
#include "ui/worksheet_form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "project/worksheet_kinds.h"
#include "ui/user_dialogs.h"

namespace kalvex {

TWorksheetForm::TWorksheetForm(TUserDialogs& dialogs) : m_dialogs(dialogs) {
  // Closing a worksheet window never counts toward quitting the application.
  setAttribute(Qt::WA_QuitOnClose, false);
}

void TWorksheetForm::pageAttach(TProjectPage* page) { m_page = page; }

void TWorksheetForm::pageStore() {
  if (m_page == nullptr) return;
  // The inputs are written with the layout of the page's class name, and the worksheet is then
  // unmodified.
  m_page->storeData(writePageData(pageLayout(m_page->className()), collectInputs()));
  m_modified = false;
}

void TWorksheetForm::pageLoad() {
  if (m_page == nullptr) return;
  // Only data version 1 is read. Any other version shows an error and leaves the current inputs
  // untouched.
  if (m_page->dataVersion() != 1) {
    m_dialogs.error(this, windowTitle() + QStringLiteral(". Incompatible version not loaded."));
    return;
  }
  // Parsed completely first: a damaged buffer leaves every default input in place.
  PageContent content;
  // guarded shows a parse error and returns false. `content` is assigned only when the whole parse
  // succeeds.
  if (!guarded(m_dialogs, this, [&] {
        content = parsePageData(pageLayout(m_page->className()), m_page->data());
      })) {
    return;
  }
  applyInputs(content);
  try {
    recalculateAfterLoad();
  } catch (const std::exception&) {
    // A stored input that does not calculate leaves the results empty until the user acts.
  }
  // Cleared last because recalculation, and watched inputs whose change signals also fire on
  // programmatic changes (spin boxes, plain text), may have marked the worksheet modified during
  // the load.
  m_modified = false;
}

WindowRect TWorksheetForm::windowRect() const { return {x(), y(), width(), height()}; }

// A layout with a fixed size constraint makes the minimum and maximum equal, so such windows
// report false.
bool TWorksheetForm::isResizable() const { return minimumSize() != maximumSize(); }

void TWorksheetForm::moveWindow(int left, int top) { move(left, top); }

void TWorksheetForm::resizeWindow(int width, int height) { resize(width, height); }

void TWorksheetForm::setCaption(const std::string& caption) {
  setWindowTitle(QString::fromUtf8(caption));
}

void TWorksheetForm::showWindow() {
  show();
  raise();
  activateWindow();
}

void TWorksheetForm::releaseWindow() {
  // m_page is cleared first, so later close, activation and queued load events no longer reach the
  // page. deleteLater defers destruction until control returns to the event loop.
  m_page = nullptr;
  hide();
  deleteLater();
}

void TWorksheetForm::watchInput(QLineEdit* edit) {
  // textEdited fires only on user edits, not on setText, so applyInputs does not mark the
  // worksheet modified through this connection.
  connect(edit, &QLineEdit::textEdited, this, [this] { markModified(); });
}

void TWorksheetForm::watchInput(QComboBox* combo) {
  connect(combo, &QComboBox::activated, this, [this] { markModified(); });
}

void TWorksheetForm::watchInput(QAbstractButton* button) {
  connect(button, &QAbstractButton::clicked, this, [this] { markModified(); });
}

void TWorksheetForm::watchInput(QSpinBox* spin) {
  connect(spin, &QSpinBox::valueChanged, this, [this] { markModified(); });
}

void TWorksheetForm::watchInput(QPlainTextEdit* edit) {
  connect(edit, &QPlainTextEdit::textChanged, this, [this] { markModified(); });
}

void TWorksheetForm::queuePageLoadStages() {
  // The context object `this` drops the call when the window is destroyed first; the page check
  // drops it when the window was released from its page meanwhile.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // The page must still exist and still point to this window.
        if (m_page != nullptr && m_page->window() == this) {
          guarded(m_dialogs, this, [this] { pageLoadStages(); });
        }
      },
      Qt::QueuedConnection);
}

void TWorksheetForm::closeEvent(QCloseEvent* event) {
  // The close is always accepted; the page decides what happens next.
  event->accept();
  if (m_page != nullptr) {
    // Copied into a local so the call does not depend on m_page, which releaseWindow sets to null.
    TProjectPage* page = m_page;
    guarded(m_dialogs, this, [page] { page->closeWindow(); });
  }
}

void TWorksheetForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The project is told only when this window has just become the active one and still has a page.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_page != nullptr) {
    m_page->project().noteActivated(m_page);
  }
}

void TWorksheetForm::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Return and Enter recalculate with errors shown. Down and Up move the focus like Tab and
      // Shift+Tab. Any other key goes to QWidget and is not accepted here.
      guarded(m_dialogs, this, [this] { recalculate(); });
      break;
    case Qt::Key_Down: focusNextChild(); break;
    case Qt::Key_Up: focusPreviousChild(); break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

TPlaceholderForm::TPlaceholderForm(int kind, TUserDialogs& dialogs) : TWorksheetForm(dialogs) {
  // `kind` must be a valid index into worksheetKinds().
  const WorksheetKind& row = worksheetKinds()[static_cast<std::size_t>(kind)];
  setObjectName(QString::fromUtf8(row.className.data(), static_cast<int>(row.className.size())));
  auto* layout = new QVBoxLayout(this);
  auto* name = new QLabel(QString::fromUtf8(row.kindName.data(), static_cast<int>(row.kindName.size())));
  QFont bold = name->font();
  bold.setBold(true);
  // The kind's name is 1.3 times the default size; for example, 9 pt becomes 11.7 pt.
  bold.setPointSizeF(bold.pointSizeF() * 1.3);
  name->setFont(bold);
  name->setObjectName("KindLabel");
  auto* description = new QLabel(
      QString::fromUtf8(row.description.data(), static_cast<int>(row.description.size())));
  auto* note = new QLabel(tr("The calculator of this worksheet kind is not available yet; "
                             "the page keeps its stored data unchanged."));
  note->setWordWrap(true);
  layout->addWidget(name);
  layout->addWidget(description);
  layout->addSpacing(8);
  layout->addWidget(note);
  layout->addStretch();
  resize(380, 160);
}

}  // namespace kalvex
