// The text page worksheet window.
#include "ui/worksheets/rich_edit_form.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QStringList>
#include <QVBoxLayout>

#include <filesystem>

#include "project/safe_write.h"
#include "richtext/rtf.h"
#include "ui/rich_editor.h"
#include "ui/user_dialogs.h"

namespace kalvex {
namespace {

// A sentinel for m_fileName: exportFile compares against it to decide whether a file name still
// has to be asked for.
const QString kUntitled = QStringLiteral("Untitled");
const QString kFileFilter =
    QStringLiteral("Rich Text Files (*.RTF *.rtf);;Text Files (*.TXT *.txt)");

std::string fromQt(const QByteArray& bytes) {
  // The explicit size keeps any NUL bytes in the file instead of cutting the string at the first
  // one.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// What an import left out, for the warning: "pictures and tables".
QString droppedKinds(unsigned dropped) {
  QStringList kinds;
  if (dropped & kDroppedPictures) kinds << QStringLiteral("pictures");
  if (dropped & kDroppedObjects) kinds << QStringLiteral("embedded objects");
  if (dropped & kDroppedTables) kinds << QStringLiteral("tables");
  if (dropped & kDroppedNotes) kinds << QStringLiteral("headers, footers or notes");
  if (kinds.size() < 2) return kinds.join(QString());
  const QString last = kinds.takeLast();
  return kinds.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

}  // namespace

TRichEditForm::TRichEditForm(TUserDialogs& dialogs)
    : TWorksheetForm(dialogs), m_fileName(kUntitled) {
  setObjectName("TRichEditForm");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_editor = new TRichEditor(this);
  layout->addWidget(m_editor);
  resize(640, 440);

  // Each editor command runs through guarded with the form's dialogs, like the calculator forms'
  // recalculations.
  connect(m_editor, &TRichEditor::importRequested, this,
          [this] { guarded(this->dialogs(), this, [this] { importFile(); }); });
  connect(m_editor, &TRichEditor::exportRequested, this,
          [this] { guarded(this->dialogs(), this, [this] { exportFile(); }); });
  connect(m_editor, &TRichEditor::printRequested, this,
          [this] { guarded(this->dialogs(), this, [this] { printPage(); }); });
  connect(m_editor, &TRichEditor::fileDropped, this, [this](const QString& path) {
    guarded(this->dialogs(), this, [this, &path] { importFrom(path); });
  });
}

bool TRichEditForm::pageQueryModified() const { return m_editor->isModified(); }

void TRichEditForm::pageStore() {
  // An edit since the last store drops the refused data, so the user's text replaces it. With no
  // edit, collectInputs writes the refused bytes back unchanged.
  if (m_editor->isModified()) m_unreadable.reset();
  TWorksheetForm::pageStore();
  // The modified flag is cleared only after the base store has read the inputs, so
  // pageQueryModified is false right after a store.
  m_editor->setModified(false);
}

PageContent TRichEditForm::collectInputs() const {
  PageContent content;
  content.values["RichText"] = m_unreadable ? *m_unreadable : writeRtf(m_editor->content());
  return content;
}

void TRichEditForm::applyInputs(const PageContent& content) {
  const std::string& bytes = content.text("RichText");
  // Clearing first means that data refused on an earlier load cannot outlive a later load that
  // reads cleanly.
  m_unreadable.reset();
  if (bytes.empty()) {
    m_editor->setContent({});
  } else if (!looksLikeRtf(bytes)) {
    // Data that is no RTF is shown as the text it is rather than lost.
    m_editor->setContent(documentFromText(textFileToUtf8(bytes), m_editor->defaultFormat()));
  } else if (RtfReadResult read = readRtf(bytes); read.ok()) {
    m_editor->setContent(read.document);
  } else {
    // Opening and closing the page keeps its data; a text the user writes replaces it.
    m_unreadable = bytes;
    m_editor->setContent({});
    dialogs().error(this,
                    windowTitle() + QStringLiteral(". ") + QString::fromStdString(read.error));
  }
}

void TRichEditForm::importFile() {
  // The file dialog opens in dialogFolder; cancelling returns an empty path, and nothing happens.
  const QString path = dialogs().openFileName(this, kFileFilter, dialogFolder());
  if (!path.isEmpty()) importFrom(path);
}

void TRichEditForm::importFrom(const QString& path) {
  // Confirmation is asked only when the page already holds text; an empty page is filled at once.
  if (!m_editor->isEmpty() &&
      !dialogs().confirm(this, QStringLiteral("Replace existing text with text from file ?"))) {
    return;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    dialogs().error(this, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return;
  }
  const std::string bytes = fromQt(file.readAll());
  RichDocument document;
  unsigned dropped = 0;
  // Data that does not look like RTF is converted from the text file's encoding into a document
  // with the editor's default format.
  if (looksLikeRtf(bytes)) {
    RtfReadResult read = readRtf(bytes);
    if (!read.ok()) {
      dialogs().error(this, path + QStringLiteral(": ") + QString::fromStdString(read.error));
      return;
    }
    document = std::move(read.document);
    dropped = read.dropped;
  } else {
    document = documentFromText(textFileToUtf8(bytes), m_editor->defaultFormat());
  }
  m_editor->setContent(document);
  // The imported text is new to the page, so it is marked modified for the page to store.
  m_editor->setModified(true);
  showFile(path);
  // Remembering the losses makes the next exportFile ask for a name, instead of writing the
  // reduced text over the file it came from.
  m_fileLostContent = dropped != 0;
  if (dropped != 0) {
    dialogs().information(this, QStringLiteral("%1 holds %2, which a text page cannot keep: they "
                                               "are left out.")
                                    .arg(QFileInfo(path).fileName(), droppedKinds(dropped)));
  }
}

void TRichEditForm::exportFile() {
  // An export goes straight to the current file only when one is known and nothing was lost on
  // import; otherwise it asks for a name.
  if (m_fileName == kUntitled || m_fileLostContent) {
    exportFileAs();
  } else {
    writeFile(m_fileName);
  }
}

void TRichEditForm::exportFileAs() {
  const QString path = dialogs().saveFileName(this, kFileFilter, dialogFolder());
  if (path.isEmpty()) return;
  // The overwrite question is asked only when the chosen file exists; No and Cancel both abandon
  // the export.
  if (QFileInfo::exists(path) &&
      dialogs().askYesNoCancel(this, QStringLiteral("OK to overwrite %1").arg(path)) !=
          TUserDialogs::Answer::Yes) {
    return;
  }
  writeFile(path);
}

void TRichEditForm::writeFile(const QString& path) {
  // The extension chooses the format: a text file in Windows-1252, anything else RTF.
  const RichDocument content = m_editor->content();
  // The test ignores case, so "notes.TXT" also counts as text; every other suffix, including none
  // at all, writes RTF.
  const bool text =
      QFileInfo(path).suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0;
  safeWriteFile(std::filesystem::path(path.toStdString()),
                text ? documentToTextFile(content) : writeRtf(content));
  // The page still has to store the text: exporting leaves it modified.
  showFile(path);
  // After a full write the file holds everything the page has, so exportFile may reuse its name.
  m_fileLostContent = false;
}

void TRichEditForm::printPage() {
  // The printed title is the page's title while the form belongs to a page, else the current file
  // name.
  const QString title = page() != nullptr ? QString::fromStdString(page()->title()) : m_fileName;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  if (!dialogs().setUpPrinter(this, printer)) return;
  m_editor->print(printer, title);
}

void TRichEditForm::showFile(const QString& path) {
  m_fileName = path;
  setWindowTitle(QStringLiteral("%1 - %2").arg(QFileInfo(path).fileName(), applicationTitle()));
}

QString TRichEditForm::dialogFolder() const {
  // The folder of the last file, else the project's, else the home folder: the program's own
  // folder is no place for documents where programs are installed read-only.
  if (m_fileName != kUntitled) return QFileInfo(m_fileName).absolutePath();
  // The project's folder is used only when the project has a file name.
  if (page() != nullptr && !page()->project().fileName().empty()) {
    return QFileInfo(QString::fromStdString(page()->project().fileName())).absolutePath();
  }
  return QDir::homePath();
}

}  // namespace kalvex
