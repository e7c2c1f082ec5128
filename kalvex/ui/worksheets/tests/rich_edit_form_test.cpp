// The text page as a user drives it inside a project: a new page, typing and reopening, import
// (with Cancel, with dropped content, by dropping a file), export by extension and the overwrite
// question, printing to PDF, and the keys that belong to the editor.
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>

#include "richtext/rtf.h"
#include "richtext/tests/rich_text_builders.h"
#include "ui/rich_editor.h"
#include "ui/worksheets/rich_edit_form.h"
#include "ui/worksheets/tests/worksheet_test_support.h"

namespace {

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Paragraphs come out joined by "\n", as the expected texts such as "one\ntwo" show, so every
// comparison below is against this joined form.
std::string textOf(const kalvex::RichDocument& document) { return kalvex::plainText(document); }

}  // namespace

// Each test slot runs between init and cleanup, with a fresh project, a fresh temporary folder and
// the "Bench notes" page already open with the caret in its text. Answers for the scripted dialogs
// (file names, confirmations, Yes/No/Cancel, PDF names) are queued before the action that asks for
// them and are used in the order they were queued.
class RichEditFormTest : public QObject, private WorksheetTest<kalvex::TRichEditForm> {
  Q_OBJECT

  QTemporaryDir* m_folder = nullptr;

  kalvex::TRichEditor* editor() const { return form()->editor(); }
  // This is the editor's inner QTextEdit. Keys and drops go here, because the outer editor widget
  // is not what receives them.
  QTextEdit* text() const { return form()->editor()->editor(); }
  // Looks the action up by object name, so the buttons are driven through the same actions a click
  // would trigger.
  void trigger(const char* name) { form()->findChild<QAction*>(name)->trigger(); }
  QString path(const QString& name) const { return m_folder->filePath(name); }

  // Waiting until the window is active and then focusing the text means the key clicks that follow
  // reach the editor and not some other window.
  void openPage() {
    m_page->openWindow();
    QVERIFY(form() != nullptr);
    form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form()));
    text()->setFocus();
  }
  // Deferred deletes are flushed so that the old window is really gone before the next openPage
  // makes a new one from the stored data.
  void closePage() {
    m_page->closeWindow();
    settle();
  }
  // Moving the caret to the end first makes every call append, even after arrow keys have moved
  // the caret elsewhere.
  void type(const QString& typed) {
    if (!text()->textCursor().atEnd()) {
      QTextCursor end = text()->textCursor();
      end.movePosition(QTextCursor::End);
      text()->setTextCursor(end);
    }
    // Key events carry each character's text, whatever its code page (keyClicks takes Latin-1).
    for (QChar c : typed) {
      // A key event with no key code but with the character as its text makes the editor insert
      // exactly that character. This is how "€" and "Ω" get in, which keyClicks would not carry.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(text(), &press);
    }
  }

 private slots:
  void init() {
    m_folder = new QTemporaryDir;
    newProject();
    m_page = &m_project->addPage("TRichEditForm", "Bench notes");
    openPage();
  }
  // Errors must be empty when a test ends. The tests that expect an error clear the list
  // themselves after checking it.
  void cleanup() {
    closeProject();
    QVERIFY2(m_dialogs->unexpected.isEmpty(), qPrintable(m_dialogs->unexpected.join(", ")));
    QVERIFY2(m_dialogs->errors.isEmpty(), qPrintable(m_dialogs->errors.join(", ")));
    delete m_folder;
  }

  void aNewPageStoresAnEmptyDocumentAndReopensEmptyAndUnmodified() {
    QCOMPARE(form()->windowTitle(), QString("Editor : Bench notes"));
    QCOMPARE(form()->fileName(), QString("Untitled"));
    QVERIFY(form()->isResizable());
    QVERIFY(!form()->pageQueryModified());
    // A new page stores on its first close: data version 1, holding RTF with one paragraph and no
    // runs.
    closePage();  // a new page counts as modified, so it stores
    QCOMPARE(m_page->dataVersion(), std::int16_t{1});
    const std::string stored(m_page->data().begin(), m_page->data().end());
    const kalvex::RtfReadResult read = kalvex::readRtf(stored);
    QVERIFY(read.ok());
    QCOMPARE(read.document.paragraphs.size(), std::size_t{1});
    QVERIFY(read.document.paragraphs[0].runs.empty());
    openPage();
    QVERIFY(editor()->isEmpty());
    QVERIFY(!form()->pageQueryModified());
    QCOMPARE(form()->findChild<QLabel*>("ModifiedPanel")->text(), QString());
  }

  void typingMarksTheProjectModifiedAndReopeningKeepsTheText() {
    // Saving first clears the project's modified flag, so the later check proves that the typing
    // alone set it again.
    m_project->saveToFile(path("p.kvp").toStdString());
    QVERIFY(!m_project->isModified());
    type("Ripple ");
    QTest::keyClick(text(), Qt::Key_I, Qt::ControlModifier);  // italic, not a beep
    type("12 V");
    QVERIFY(form()->pageQueryModified());
    QVERIFY(m_project->isModified());
    closePage();
    openPage();
    const kalvex::RichDocument content = editor()->content();
    QCOMPARE(textOf(content), std::string("Ripple 12 V"));
    QVERIFY(content.paragraphs[0].runs.back().format.italic);
    QVERIFY(!form()->pageQueryModified());
    // Saved and read back, the project holds the same text.
    m_project->saveToFile(path("p.kvp").toStdString());
    // A second, independent project loads the saved file, so this check reads what was written to
    // disk and not the page still in memory.
    kalvex::TProject again(*m_screen);
    kalvex::registerWorksheets(again, *m_dialogs);
    again.loadFromFile(path("p.kvp").toStdString());
    const std::vector<std::uint8_t>& data = again.page(0).data();
    QCOMPARE(textOf(kalvex::readRtf(std::string(data.begin(), data.end())).document),
             std::string("Ripple 12 V"));
  }

  // Up and Down must move the caret between paragraphs (block 0, then 1) and keep focus in the
  // editor instead of moving to another control.
  void enterAndArrowsEditInsideTheEditor() {
    type("one");
    QTest::keyClick(text(), Qt::Key_Return);
    type("two");
    QTest::keyClick(text(), Qt::Key_Up);
    QVERIFY(text()->hasFocus());
    QCOMPARE(text()->textCursor().blockNumber(), 0);
    QTest::keyClick(text(), Qt::Key_Down);
    QVERIFY(text()->hasFocus());
    QCOMPARE(text()->textCursor().blockNumber(), 1);
    QCOMPARE(textOf(editor()->content()), std::string("one\ntwo"));
  }

  void importWithCancelChangesNothing() {
    type("keep me");
    writeFile(path("other.txt"), "other");
    m_dialogs->openFileNames.push_back(path("other.txt"));
    // The confirmation is answered No, so the text, the caption and the file name stay as they
    // were.
    m_dialogs->confirmAnswers.push_back(false);
    trigger("OpenButton");
    QCOMPARE(m_dialogs->confirmations, QStringList{"Replace existing text with text from file ?"});
    QCOMPARE(textOf(editor()->content()), std::string("keep me"));
    QCOMPARE(form()->windowTitle(), QString("Editor : Bench notes"));
    QCOMPARE(form()->fileName(), QString("Untitled"));
    // Cancelling the file dialog asks nothing further.
    m_dialogs->openFileNames.push_back(QString());
    // With no file chosen there is no second confirmation. The count stays at 1 while the count of
    // file dialogs reaches 2.
    trigger("OpenButton");
    QCOMPARE(m_dialogs->confirmations.size(), 1);
    QCOMPARE(m_dialogs->fileDialogs.size(), 2);
    QVERIFY(m_dialogs->fileDialogs[0].startsWith(
        "open|Rich Text Files (*.RTF *.rtf);;Text Files (*.TXT *.txt)|"));
  }

  void importReadsRtfAndTextFilesAndShowsTheFileInTheCaption() {
    const QString sample = path("formats.rtf");
    writeFile(sample, QByteArray::fromStdString(kalvex::testing::sampleFile("formats.rtf")));
    m_dialogs->openFileNames.push_back(sample);
    // An import makes the page modified and puts the file's name and the program's name in the
    // caption.
    trigger("OpenButton");  // an empty page asks nothing
    QVERIFY(m_dialogs->confirmations.isEmpty());
    QVERIFY(editor()->content() ==
            kalvex::readRtf(kalvex::testing::sampleFile("formats.rtf")).document);
    QCOMPARE(form()->windowTitle(), QString("formats.rtf - Kalvex V1.00"));
    QCOMPARE(form()->fileName(), sample);
    QVERIFY(form()->pageQueryModified());
    QVERIFY(m_dialogs->informations.isEmpty());

    // A text file in Windows-1252, in the page's default format; the caption follows.
    writeFile(path("plain.TXT"), "caf\xe9\r\nsecond");
    m_dialogs->openFileNames.push_back(path("plain.TXT"));
    m_dialogs->confirmAnswers.push_back(true);
    trigger("OpenButton");
    const kalvex::RichDocument plain = editor()->content();
    QCOMPARE(textOf(plain), std::string("caf\u00e9\nsecond"));
    // Plain text carries no formats, so its runs take the editor's default format.
    QVERIFY(plain.paragraphs[1].runs[0].format == editor()->defaultFormat());
    QCOMPARE(form()->windowTitle(), QString("plain.TXT - Kalvex V1.00"));
    // A new title of the page brings back the page's own caption.
    m_page->setTitle("Renamed");
    QCOMPARE(form()->windowTitle(), QString("Editor : Renamed"));
  }

  void importWarnsOfWhatThePageCannotKeep() {
    const QString sample = path("pictures.rtf");
    const QByteArray original =
        QByteArray::fromStdString(kalvex::testing::sampleFile("pictures.rtf"));
    writeFile(sample, original);
    m_dialogs->openFileNames.push_back(sample);
    trigger("OpenButton");
    QCOMPARE(m_dialogs->informations,
             QStringList{"pictures.rtf holds pictures, embedded objects and headers, footers or "
                         "notes, which a text page cannot keep: they are left out."});
    // What the page can keep is still shown, with the left-out parts gone.
    QCOMPARE(textOf(editor()->content()).substr(0, 16), std::string("before after pic"));
    // Export does not write the shortened text over that file without a name chosen.
    m_dialogs->saveFileNames.push_back(QString());
    trigger("SaveButton");
    QCOMPARE(m_dialogs->fileDialogs.last().left(5), QString("save|"));
    QCOMPARE(readFile(sample), original);
  }

  void exportChoosesTheFormatByTheExtension() {
    type("\u20ac5 caf\u00e9");
    QTest::keyClick(text(), Qt::Key_Return);
    type("\u03a9 end");
    // "Untitled": Export asks for a name.
    m_dialogs->saveFileNames.push_back(path("notes.txt"));
    trigger("SaveButton");
    // The .txt export is written in Windows-1252: the euro sign and "é" become single bytes, "Ω",
    // which that code page lacks, becomes "?", and paragraphs end in CR LF.
    QCOMPARE(readFile(path("notes.txt")), QByteArray("\x80"
                                                     "5 caf\xe9\r\n? end"));
    QCOMPARE(form()->windowTitle(), QString("notes.txt - Kalvex V1.00"));
    // Exporting leaves the page to store the text when it closes.
    QVERIFY(form()->pageQueryModified());

    m_dialogs->saveFileNames.push_back(path("notes.rtf"));
    // SaveButton writes to the current file, so the queued name "notes.rtf" is still unused (size
    // stays 1). exportFileAs then takes it and writes RTF because of the extension.
    trigger("SaveButton");  // the current file is notes.txt: no dialog
    QCOMPARE(m_dialogs->saveFileNames.size(), std::size_t{1});
    form()->exportFileAs();
    const QByteArray rtf = readFile(path("notes.rtf"));
    QVERIFY(kalvex::readRtf(rtf.toStdString()).document == editor()->content());
    QCOMPARE(form()->fileName(), path("notes.rtf"));
    // After the reopen the page's stored RTF keeps the characters that the .txt file could not
    // hold.
    closePage();
    openPage();
    QCOMPARE(textOf(editor()->content()), std::string("\u20ac5 caf\u00e9\n\u03a9 end"));
  }

  void exportAsAsksBeforeOverwriting() {
    type("new text");
    writeFile(path("old.rtf"), "old");
    // Both No and Cancel leave the old file's bytes and the "Untitled" name untouched. Each round
    // queues its own file name and answer.
    for (auto answer : {ScriptedDialogs::Answer::No, ScriptedDialogs::Answer::Cancel}) {
      m_dialogs->saveFileNames.push_back(path("old.rtf"));
      m_dialogs->answers.push_back(answer);
      form()->exportFileAs();
      QCOMPARE(readFile(path("old.rtf")), QByteArray("old"));
      QCOMPARE(form()->fileName(), QString("Untitled"));
    }
    m_dialogs->saveFileNames.push_back(path("old.rtf"));
    m_dialogs->answers.push_back(ScriptedDialogs::Answer::Yes);
    form()->exportFileAs();
    QCOMPARE(m_dialogs->questions.last(), "OK to overwrite " + path("old.rtf"));
    QCOMPARE(textOf(kalvex::readRtf(readFile(path("old.rtf")).toStdString()).document),
             std::string("new text"));
  }

  void aFailedExportIsReported() {
    type("text");
    // The folder does not exist, so the write fails. The error names the file, the file name stays
    // "Untitled", and the list is cleared so cleanup passes.
    m_dialogs->saveFileNames.push_back(path("missing/folder/x.rtf"));
    trigger("SaveButton");
    QCOMPARE(m_dialogs->errors.size(), 1);
    QVERIFY(m_dialogs->errors[0].contains("x.rtf"));
    QCOMPARE(form()->fileName(), QString("Untitled"));
    m_dialogs->errors.clear();
  }

  void printingWritesTheTextWithThePageTitle() {
    type("Ripple measured at 12 V.");
    const QString pdf = path("page.pdf");
    m_dialogs->pdfFiles.push_back(pdf);
    trigger("PrintButton");
    const QString info = run("pdfinfo", {pdf});
    // The PDF has a single page, its title is the page's title, and pdftotext finds the typed
    // sentence in it.
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Title:\\s+Bench notes\\n")), qPrintable(info));
    QVERIFY(run("pdftotext", {pdf, "-"}).contains("Ripple measured at 12 V."));
    // Cancelling the printer dialog prints nothing.
    QFile::remove(pdf);
    // With no PDF name given, nothing is printed and the removed file stays absent.
    m_dialogs->pdfFiles.push_back(QString());
    trigger("PrintButton");
    QVERIFY(!QFile::exists(pdf));
  }

  void aDroppedFileIsImported() {
    type("old");
    writeFile(path("dropped.txt"), "dropped text");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path("dropped.txt"))});
    m_dialogs->confirmAnswers.push_back(true);
    QWidget* target = text()->viewport();
    // The drag-enter event goes first, so the viewport can accept the drag before the drop
    // arrives. The page is not empty, so the drop asks once for confirmation, which is answered
    // Yes.
    QDragEnterEvent enter(target->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(target->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    QCOMPARE(m_dialogs->confirmations.size(), 1);
    QCOMPARE(textOf(editor()->content()), std::string("dropped text"));
    QCOMPARE(form()->windowTitle(), QString("dropped.txt - Kalvex V1.00"));
  }

  void storedDataThatIsNoRtfShowsAsTextAndUnreadableRtfIsKept() {
    closePage();
    // Plain bytes: shown as the text they are.
    m_page->storeData({'n', 'o', 't', 'e', 's', 0xE9});
    openPage();
    QCOMPARE(textOf(editor()->content()), std::string("notes\u00e9"));
    closePage();
    // RTF the reader refuses: the message, an empty page, and the data kept when it closes.
    const std::string deep = "{\\rtf1" + std::string(200, '{') + "x" + std::string(200, '}') + "}";
    m_page->storeData(std::vector<std::uint8_t>(deep.begin(), deep.end()));
    m_project->saveToFile(path("p.kvp").toStdString());
    openPage();
    QCOMPARE(
        m_dialogs->errors,
        QStringList{"Editor : Bench notes. The RTF text nests groups more than 100 levels deep"});
    m_dialogs->errors.clear();
    QVERIFY(editor()->isEmpty());
    closePage();
    // Closing without any edits writes the unreadable data back unchanged, so nothing is lost.
    QCOMPARE(std::string(m_page->data().begin(), m_page->data().end()), deep);
    // A text the user writes there replaces it.
    openPage();
    m_dialogs->errors.clear();
    // Once the user types, the page is modified, and on close it stores new RTF in place of the
    // old data.
    type("fresh");
    closePage();
    const std::string stored(m_page->data().begin(), m_page->data().end());
    QCOMPARE(textOf(kalvex::readRtf(stored).document), std::string("fresh"));
  }
};

QTEST_MAIN(RichEditFormTest)
#include "rich_edit_form_test.moc"
