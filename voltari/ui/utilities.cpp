// The grade report window.
#include "ui/utilities.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "ui/error_display.h"
#include "ui/message_boxes.h"
#include "ui/printing.h"
#include "ui/program_context.h"
#include "ui/window_placement.h"

namespace voltari {
TUtilities::TUtilities(ProgramContext& context, const QString& startFolder, QWidget* parent)
    : QDialog(parent), m_context(context) {
  setObjectName("Utilities");
  setWindowTitle("Print Grade File");
  setModal(true);
  auto* layout = new QGridLayout(this);

  auto* instructions = new QLabel(
      "Choose a grade file and print it as a grade report.  Only grade files may be printed: "
      "their names begin with \"g\" followed by the student's ID (g123456, g1234567.89).\n\n"
      "The validity code of every record is checked again.  E ! marks a record that was changed "
      "after it was stored.  D ! marks a record that repeats an earlier record of the file.  "
      "S ! marks a record that has the same validity code as a different earlier record.",
      this);
  instructions->setWordWrap(true);
  instructions->setFixedWidth(300);
  instructions->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // The instructions fill column 2 across rows 0 to 3, beside the drive, folder, file and path
  // rows.
  layout->addWidget(instructions, 0, 2, 4, 1);

  DriveComboBox = new QComboBox(this);
  DriveComboBox->setObjectName("DriveComboBox");
  // Each valid, ready volume's root is listed, with the root path as item data. showFolder and the
  // start-drive search both read that data.
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (volume.isValid() && volume.isReady()) {
      DriveComboBox->addItem(volume.rootPath(), volume.rootPath());
    }
  }
  // "/" is added at the top when no volume listed it, so the folder model's own root can always be
  // chosen.
  if (DriveComboBox->findData("/") < 0) DriveComboBox->insertItem(0, "/", "/");

  m_folders = new QFileSystemModel(this);
  // Folders only, without . and .., under a model rooted at "/". Every column but the name is
  // hidden below.
  m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  m_folders->setRootPath("/");
  DirectoryListBox = new QTreeView(this);
  DirectoryListBox->setObjectName("DirectoryListBox");
  DirectoryListBox->setModel(m_folders);
  DirectoryListBox->setHeaderHidden(true);
  for (int column = 1; column < m_folders->columnCount(); ++column) {
    DirectoryListBox->hideColumn(column);
  }

  m_files = new QFileSystemModel(this);
  m_files->setFilter(QDir::Files);
  // File names without an extension (g123456) must match too, so the mask is "g*".
  m_files->setNameFilters({"g*"});
  // Names that don't match "g*" are left out of the list rather than shown greyed.
  m_files->setNameFilterDisables(false);
  FileListBox = new QListView(this);
  FileListBox->setObjectName("FileListBox");
  FileListBox->setModel(m_files);

  layout->addWidget(new QLabel("Drive:", this), 0, 0);
  layout->addWidget(DriveComboBox, 0, 1);
  layout->addWidget(new QLabel("Folders:", this), 1, 0, Qt::AlignTop);
  layout->addWidget(DirectoryListBox, 1, 1);
  layout->addWidget(new QLabel("Files:", this), 2, 0, Qt::AlignTop);
  layout->addWidget(FileListBox, 2, 1);
  FileLabel = new QLabel(this);
  FileLabel->setObjectName("FileLabel");
  FileLabel->setWordWrap(true);
  layout->addWidget(FileLabel, 3, 0, 1, 2);

  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(new QLabel("Font size", this));
  FontSizeEdit = new QLineEdit(QString::number(kDefaultReportFontSize), this);
  FontSizeEdit->setObjectName("FontSizeEdit");
  FontSizeEdit->setMaxLength(2);
  FontSizeEdit->setFixedWidth(40);
  // Empty text or up to two digits pass here; FontSizeEditChange corrects the value.
  FontSizeEdit->setValidator(
      new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), FontSizeEdit));
  FontSizeLabel = new QLabel(QString::number(kDefaultReportFontSize) + "pt", this);
  FontSizeLabel->setObjectName("FontSizeLabel");
  fontRow->addWidget(FontSizeEdit);
  fontRow->addWidget(FontSizeLabel);
  fontRow->addStretch();
  layout->addLayout(fontRow, 4, 0, 1, 2);

  auto* buttons = new QHBoxLayout;
  PrintButton = new QPushButton("Print Selected File", this);
  PrintButton->setObjectName("PrintButton");
  PrintButton->setDefault(true);
  // Enabled only once chooseFile has read and marked a grade file.
  PrintButton->setEnabled(false);
  PrinterSetupButton = new QPushButton("  Printer Setup", this);
  PrinterSetupButton->setObjectName("PrinterSetupButton");
  ExitButton = new QPushButton("&Exit Print File Utility", this);
  ExitButton->setObjectName("ExitButton");
  buttons->addWidget(PrintButton);
  buttons->addWidget(PrinterSetupButton);
  buttons->addStretch();
  buttons->addWidget(ExitButton);
  layout->addLayout(buttons, 5, 0, 1, 3);
  layout->setColumnMinimumWidth(1, 280);

  connect(DriveComboBox, &QComboBox::currentIndexChanged, this, &TUtilities::DriveComboBoxChange);
  // The folders are read in the background and sorted after they arrive, so folders that sort
  // before the shown folder push it down the list.  Until the user scrolls, opens or closes a
  // folder, the shown folder is brought back into view after every such change.
  const auto follow = [this] {
    // Queued, so the scroll runs after the view has handled the model change that set it off.
    QMetaObject::invokeMethod(this, [this] {
      if (m_followShownFolder) DirectoryListBox->scrollTo(DirectoryListBox->currentIndex());
    }, Qt::QueuedConnection);
  };
  connect(m_folders, &QAbstractItemModel::rowsInserted, this, follow);
  connect(m_folders, &QAbstractItemModel::layoutChanged, this, follow);
  const auto stopFollowing = [this] { m_followShownFolder = false; };
  // actionTriggered comes from the user working the scroll bar, so the list stops following then.
  // Expanding or collapsing also stops it; showFolder starts it again.
  connect(DirectoryListBox->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
          stopFollowing);
  connect(DirectoryListBox, &QTreeView::expanded, this, stopFollowing);
  connect(DirectoryListBox, &QTreeView::collapsed, this, stopFollowing);
  connect(DirectoryListBox, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { showFolder(m_folders->filePath(index)); });
  connect(FileListBox, &QListView::clicked, this,
          [this](const QModelIndex& index) { chooseFile(m_files->filePath(index)); });
  connect(FontSizeEdit, &QLineEdit::textChanged, this, &TUtilities::FontSizeEditChange);
  connect(PrintButton, &QPushButton::clicked, this, &TUtilities::PrintButtonClick);
  connect(PrinterSetupButton, &QPushButton::clicked, this,
          [this] { printerDialogs().setUpPrinter(m_context.printer(), this); });
  connect(ExitButton, &QPushButton::clicked, this, &QDialog::accept);

  // After any unhandled failure the drive selector goes back to the drive it showed at first.
  onProgramError(this, [this] { DriveComboBox->setCurrentIndex(m_startDrive); });

  // A start folder that doesn't exist falls back to the current folder.
  const QString folder = QDir(startFolder).exists() ? QDir(startFolder).absolutePath()
                                                    : QDir::currentPath();
  int drive = 0;
  // Chooses the drive with the longest root that begins the folder's path. Example: for
  // "/home/lab/grades" with roots "/" and "/home", "/home" wins, since 5 characters beat 1.
  for (int i = 0; i < DriveComboBox->count(); ++i) {
    const QString root = DriveComboBox->itemData(i).toString();
    const QString best = DriveComboBox->itemData(drive).toString();
    if (folder.startsWith(root) && root.size() > best.size()) drive = i;
  }
  {
    // Blocked so DriveComboBoxChange does not show the drive's root before the start folder is
    // shown.
    const QSignalBlocker blocker(DriveComboBox);
    DriveComboBox->setCurrentIndex(drive);
  }
  // Kept for the error handler above.
  m_startDrive = drive;
  showFolder(folder);
}

void TUtilities::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Placed after the base showEvent has run.
  placeAtLowerRight(this);
  // Scrolling does nothing while the list is hidden, so the shown folder is brought into view here.
  DirectoryListBox->scrollTo(DirectoryListBox->currentIndex());
}

void TUtilities::showFolder(const QString& folder) {
  // The folder is made current, scrolled to and expanded, so its subfolders show. Following is
  // turned on again for it. setRootPath on the file model returns the folder's index, which
  // becomes the file list's root.
  const QModelIndex index = m_folders->index(folder);
  DirectoryListBox->setCurrentIndex(index);
  DirectoryListBox->scrollTo(index);
  DirectoryListBox->expand(index);
  m_followShownFolder = true;
  FileListBox->setRootIndex(m_files->setRootPath(folder));
}

void TUtilities::DriveComboBoxChange(int index) {
  // currentIndexChanged sends -1 when the box has no current item; that case is ignored.
  if (index >= 0) showFolder(DriveComboBox->itemData(index).toString());
}

void TUtilities::chooseFile(const QString& path) {
  // Ignored while printing, so the rows being printed are not replaced.
  if (m_printing) return;
  FileLabel->setText(path);
  // The name is checked before anything is read. On any refusal, the rows are cleared and Print
  // disabled, so a previous file's rows can't be printed under the new path.
  if (!isGradeFileName(QFileInfo(path).fileName().toStdString())) {
    m_rows.clear();
    PrintButton->setEnabled(false);
    showInformation(this, "Improper file type. Select another file.");
    return;
  }
  // encodeName gives the path in the local file-name encoding for the std::string reader.
  const GradeFileText file = readGradeFile(QFile::encodeName(path).toStdString());
  if (file.error) {
    m_rows.clear();
    PrintButton->setEnabled(false);
    if (file.tooLarge) {
      showInformation(this, "This file is too large to be a grade file. Select another file.");
    } else {
      showProgramError(this);
    }
    return;
  }
  // Records are parsed and marked once, here; printing uses these stored rows.
  m_rows = markRecords(parseGradeRecords(file.text));
  PrintButton->setEnabled(true);
}

void TUtilities::FontSizeEditChange(const QString& text) {
  // Empty text, as while retyping, leaves the previous size in force.
  if (text.isEmpty()) return;
  const int typed = text.toInt();
  const int corrected = correctedReportFontSize(typed);
  // When the correction changes the value, it is written back into the edit. The textChanged that
  // follows brings the corrected text back here, where it passes and is stored.
  if (corrected != typed) {
    FontSizeEdit->setText(QString::number(corrected));  // comes back here with the new text
    return;
  }
  m_fontPoints = corrected;
  FontSizeLabel->setText(QString::number(corrected) + "pt");
}

void TUtilities::setListsEnabled(bool enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{DriveComboBox, DirectoryListBox, FileListBox}) {
    w->setEnabled(enabled);
  }
}

void TUtilities::PrintButtonClick() {
  if (m_printing) return;
  QPrinter& printer = m_context.printer();
  // Cancelling the printer dialog leaves everything as it was.
  if (!printerDialogs().choosePrinter(printer, this)) return;
  // Events are processed between rows: a second press must not start a job on the busy printer.
  m_printing = true;
  // The lists and Print are disabled for the job and enabled again after it, whatever the outcome.
  setListsEnabled(false);
  PrintButton->setEnabled(false);
  // The callback runs between rows so the window keeps repainting. A page count of 0 is taken as
  // failure.
  const int pages = printGradeReport(m_rows, printer, m_fontPoints,
                                     [] { QApplication::processEvents(); });
  m_printing = false;
  setListsEnabled(true);
  PrintButton->setEnabled(true);
  if (pages == 0) showProgramError(this);
}

}  // namespace voltari
