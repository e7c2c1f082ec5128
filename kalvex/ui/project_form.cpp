// The project manager window.
#include "ui/project_form.h"

#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "project/date_time.h"
#include "ui/page_dialogs.h"
#include "ui/user_dialogs.h"

namespace kalvex {

// The value counts days from the base date in the code, and its fraction is the time of day. For
// example, 1.25 is one day after that date at 06:00:00. Values that isValidDateTime rejects give
// an empty string.
QString dateTimeText(double days) {
  if (!isValidDateTime(days)) return {};
  const double whole = std::trunc(days);
  // The fraction is taken as a positive time from the date's midnight. So -1.25 gives whole = -1
  // and 21600 seconds, which is 06:00 on the day before the base date. A fraction such as 0.999999
  // rounds to 86400 seconds, and the cap holds it at 23:59:59 so it does not roll into the next
  // day.
  const auto seconds = static_cast<int>(std::lround(std::fabs(days - whole) * 86400.0));
  const QDateTime moment(QDate(1899, 12, 30).addDays(static_cast<qint64>(whole)),
                         QTime(0, 0).addSecs(std::min(seconds, 86399)));
  const QLocale locale;
  // The long time format without its time zone: the stored times are local and carry none.
  QString timeFormat = locale.timeFormat(QLocale::LongFormat);
  // Each run of 't' letters is removed together with the spaces around it, so "HH:mm:ss t" becomes
  // "HH:mm:ss".
  timeFormat.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
  return locale.toString(moment.date(), QLocale::ShortFormat) + ' ' +
         locale.toString(moment.time(), timeFormat.trimmed());
}

namespace {

// With autoDefault off, no button becomes a default that the Enter key would press. Enter in the
// grid is handled by eventFilter instead.
QPushButton* button(const char* text, const char* name) {
  auto* b = new QPushButton(text);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

// The arrow buttons carry tool tips because they have no text of their own.
QToolButton* arrow(Qt::ArrowType type, const char* name, const char* tip) {
  auto* b = new QToolButton;
  b->setArrowType(type);
  b->setObjectName(name);
  b->setToolTip(tip);
  return b;
}

}  // namespace

// The Qt::Window flag makes the form a separate top-level window even when it has a parent. The
// grid always has one more row than the project has pages, the blank last row, and refresh()
// rebuilds every row from the project.
TProjectForm::TProjectForm(TProject& project, TUserDialogs& dialogs, TNewPageForm& newPageForm,
                           QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_project(project),
      m_dialogs(dialogs),
      m_newPage(newPageForm),
      m_title(new QLabel),
      m_fileName(new QLabel),
      m_grid(new QTableWidget(0, 2)),
      m_new(button("New", "NewBtn")),
      m_delete(button("Delete", "DeleteBtn")),
      m_retitle(button("Title", "TitleBtn")),
      m_open(button("Open", "OpenBtn")),
      m_close(button("Close", "CloseBtn")),
      m_copy(button("Copy", "CopyBtn")),
      m_up(arrow(Qt::UpArrow, "UpBtn", "Move the worksheet up")),
      m_down(arrow(Qt::DownArrow, "DownBtn", "Move the worksheet down")),
      m_created(new QLabel),
      m_altered(new QLabel) {
  setObjectName("ProjectForm");
  setWindowTitle("Project Manager");
  // Closing this window does not count toward ending the application.
  setAttribute(Qt::WA_QuitOnClose, false);
  m_title->setObjectName("ProjectTitleLabel");
  m_fileName->setObjectName("FileNameLabel");
  QFont bold = m_title->font();
  bold.setBold(true);
  m_title->setFont(bold);
  m_fileName->setTextInteractionFlags(Qt::TextSelectableByMouse);

  m_grid->setObjectName("StringGrid1");
  m_grid->setHorizontalHeaderLabels({"Title", "WorkSheet"});
  m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_grid->verticalHeader()->hide();
  // Each row is the font height plus 8 pixels.
  m_grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // There is no horizontal scroll bar; sizeColumns fits both columns into the viewport width
  // instead.
  m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Cell text starts one "W" in from the left edge.
  m_grid->setStyleSheet(QStringLiteral("QTableView::item { padding-left: %1px; }")
                            .arg(fontMetrics().horizontalAdvance('W')));
  // The filter lets Enter and Return in the grid open the selected page.
  m_grid->installEventFilter(this);

  auto* buttons = new QGridLayout;
  buttons->addWidget(m_new, 0, 0);
  buttons->addWidget(m_delete, 0, 1);
  buttons->addWidget(m_retitle, 0, 2);
  buttons->addWidget(m_open, 1, 0);
  buttons->addWidget(m_close, 1, 1);
  buttons->addWidget(m_copy, 1, 2);
  buttons->addWidget(m_up, 0, 3);
  buttons->addWidget(m_down, 1, 3);
  auto* labels = new QVBoxLayout;
  labels->addWidget(m_title);
  labels->addWidget(m_fileName);
  labels->addStretch();
  auto* top = new QHBoxLayout;
  top->addLayout(labels, 1);
  top->addLayout(buttons);

  auto* status = new QStatusBar;
  status->setObjectName("StatusBar1");
  status->setSizeGripEnabled(true);
  m_created->setObjectName("CreatedPanel");
  m_altered->setObjectName("AlteredPanel");
  status->addWidget(m_created, 1);
  status->addWidget(m_altered, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 0);
  layout->addLayout(top);
  layout->addWidget(m_grid, 1);
  layout->addWidget(status);

  // Every button runs its command through runCommand, so after each one the form refreshes and
  // emits projectChanged, whether or not anything changed.
  connect(m_new, &QPushButton::clicked, this, [this] { runCommand([this] { newPage(); }); });
  connect(m_delete, &QPushButton::clicked, this, [this] { runCommand([this] { deletePage(); }); });
  connect(m_retitle, &QPushButton::clicked, this,
          [this] { runCommand([this] { retitlePage(); }); });
  connect(m_open, &QPushButton::clicked, this, [this] { runCommand([this] { openPage(); }); });
  connect(m_close, &QPushButton::clicked, this, [this] { runCommand([this] { closePage(); }); });
  connect(m_copy, &QPushButton::clicked, this, [this] { runCommand([this] { copyPage(); }); });
  connect(m_up, &QToolButton::clicked, this, [this] { runCommand([this] { movePage(-1); }); });
  connect(m_down, &QToolButton::clicked, this, [this] { runCommand([this] { movePage(1); }); });
  connect(m_grid, &QTableWidget::cellDoubleClicked, this,
          [this] { runCommand([this] { openPage(); }); });
  // A selection change only updates the times and the button states; it does not rebuild the grid.
  connect(m_grid, &QTableWidget::itemSelectionChanged, this, [this] {
    showTimes();
    updateButtons();
  });
  resize(520, 340);
  // The first fill; later refreshes come from window activation and from commands.
  refresh();
}

// Refreshing on each activation picks up changes made in other windows, such as a page window
// closed from the page itself.
bool TProjectForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) refresh();
  return QWidget::event(event);
}

// The key event is consumed so that the grid's own Enter handling does not also act. Other keys
// and objects pass on unchanged.
bool TProjectForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_grid && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      runCommand([this] { openPage(); });
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TProjectForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  sizeColumns();
}

// The columns get two thirds and one third of the viewport, less 3 pixels. A 600-pixel viewport
// gives 400 and 197.
void TProjectForm::sizeColumns() {
  const int width = m_grid->viewport()->width();
  m_grid->setColumnWidth(0, width * 2 / 3);
  m_grid->setColumnWidth(1, width / 3 - 3);
}

// Every item is rebuilt, and the previous current row is reselected by index, not by page. After a
// delete, the selection therefore lands on the next page or on the blank row.
void TProjectForm::refresh() {
  const bool open = m_project.isOpen();
  m_title->setText(QString::fromStdString(m_project.title()));
  m_fileName->setText(QString::fromStdString(m_project.fileName()));
  const int selected = m_grid->currentRow();
  // The blocker keeps itemSelectionChanged silent while rows are replaced and reselected. That is
  // why updateButtons and showTimes are called by hand at the end.
  const QSignalBlocker blocker(m_grid);
  // A closed project shows only the blank row; an open one shows its pages plus the blank last
  // row.
  m_grid->setRowCount(open ? m_project.pageCount() + 1 : 1);
  for (int row = 0; row < m_grid->rowCount(); ++row) {
    const TProjectPage* page = open && row < m_project.pageCount() ? &m_project.page(row) : nullptr;
    for (int column = 0; column < 2; ++column) {
      auto* item = new QTableWidgetItem(
          page == nullptr ? QString()
                          : QString::fromStdString(column == 0 ? page->title() : page->kindName()));
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      QFont font = m_grid->font();
      // A page is shown bold while its window exists.
      font.setBold(page != nullptr && page->window() != nullptr);
      item->setFont(font);
      m_grid->setItem(row, column, item);
    }
  }
  // The reselection is skipped when the old row no longer exists, as after the project is closed.
  if (selected >= 0 && selected < m_grid->rowCount()) m_grid->selectRow(selected);
  sizeColumns();
  updateButtons();
  showTimes();
}

void TProjectForm::updateButtons() {
  m_new->setEnabled(m_project.isOpen());
  // The blank last row has no page, so selecting it disables every button except New.
  const bool page = m_project.isOpen() && selectedPage() != nullptr;
  for (QWidget* w : std::initializer_list<QWidget*>{m_delete, m_retitle, m_open, m_close, m_copy,
                                                    m_up, m_down}) {
    w->setEnabled(page);
  }
}

// Single-row selection means the first selected item's row is the selected row. The blank row and
// any row past the page count give nullptr.
TProjectPage* TProjectForm::selectedPage() const {
  const QList<QTableWidgetItem*> items = m_grid->selectedItems();
  if (items.isEmpty()) return nullptr;
  const int row = items.constFirst()->row();
  return row >= 0 && row < m_project.pageCount() ? &m_project.page(row) : nullptr;
}

// Setting the current cell as well as the selection keeps keyboard navigation starting from the
// chosen row.
void TProjectForm::selectPage(int index) {
  m_grid->selectRow(index);
  m_grid->setCurrentCell(index, 0);
}

// With no selected page, or a closed project, both status panels are cleared.
void TProjectForm::showTimes() {
  const TProjectPage* page = m_project.isOpen() ? selectedPage() : nullptr;
  m_created->setText(page == nullptr ? QString()
                                     : "Created : " + dateTimeText(page->created()));
  m_altered->setText(page == nullptr ? QString()
                                     : "Altered : " + dateTimeText(page->altered()));
}

// After the command, the form refreshes and emits projectChanged, whichever command ran.
void TProjectForm::runCommand(const std::function<void()>& command) {
  guarded(m_dialogs, this, command);
  refresh();
  emit projectChanged();
}

// The New dialog is shared and kept between uses, so its kind and title stay as the user left
// them.
void TProjectForm::newPage() { m_dialogs.execDialog(m_newPage); }

void TProjectForm::deletePage() {
  TProjectPage* page = selectedPage();
  if (page == nullptr) return;
  // The page is deleted only after the user confirms.
  if (m_dialogs.confirm(this, QString::fromStdString("Sure you want to delete worksheet : \r" +
                                                     page->title() + " ?"))) {
    m_project.deletePage(page);
  }
}

void TProjectForm::retitlePage() {
  TProjectPage* page = selectedPage();
  if (page == nullptr) return;
  const std::optional<QString> title = m_dialogs.inputText(
      this, "Change Title", QString::fromStdString("WorkSheet : " + page->kindName()),
      QString::fromStdString(page->title()));
  // An empty optional means the input was cancelled, and the title then stays unchanged.
  if (title) page->setTitle(title->toStdString());
}

void TProjectForm::openPage() {
  if (TProjectPage* page = selectedPage()) page->openWindow();
}

void TProjectForm::closePage() {
  if (TProjectPage* page = selectedPage()) page->closeWindow();
}

void TProjectForm::copyPage() {
  TProjectPage* page = selectedPage();
  if (page == nullptr) return;
  // A fresh copy dialog is built for each copy and destroyed when this function returns.
  TCopyPageForm dialog(m_project, *page, m_dialogs, this);
  m_dialogs.execDialog(dialog);
}

// A step of -1 moves the page up and +1 moves it down. The page at index 0 with step -1 gives to =
// -1 and nothing happens. refresh() alone would reselect the old row index, so selectPage(to)
// makes the selection follow the moved page. The later refresh in runCommand keeps it there.
void TProjectForm::movePage(int step) {
  TProjectPage* page = selectedPage();
  if (page == nullptr) return;
  const int from = m_project.indexOf(page);
  const int to = from + step;
  if (to < 0 || to >= m_project.pageCount()) return;  // first up or last down: nothing
  m_project.movePage(from, to);
  refresh();
  selectPage(to);
}

}  // namespace kalvex
