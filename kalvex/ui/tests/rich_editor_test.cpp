// The text page's editor: the model and QTextDocument both ways, and the editor as a user works
// it (typing, style keys and buttons, alignment, bullets, the ruler's markers, the status bar, the
// clipboard, dropped files, printing to PDF checked with pdfinfo and pdftotext).
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>

#include "richtext/rtf.h"
#include "richtext/tests/rich_text_builders.h"
#include "ui/rich_editor.h"
#include "ui/ruler.h"

using kalvex::ParagraphIndents;
using kalvex::RichAlignment;
using kalvex::RichDocument;
using kalvex::TRichEditor;
using kalvex::TRuler;
using kalvex::testing::fmt;
using kalvex::testing::para;

namespace {

// Starts the program and waits at most 20 seconds for it; a timeout, a failure to start or a
// nonzero exit code gives an empty string, so the checks that search the output fail and print
// that empty text.
QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// findChild returns nullptr when no child action has this object name, and callers use the result
// directly, so each name passed here must match an action the editor creates.
QAction* action(const TRichEditor& editor, const char* name) {
  return editor.findChild<QAction*>(name);
}

// As with actions, the label is looked up by object name and its text is read straight away, so
// the name must exist on the editor.
QString statusPanel(const TRichEditor& editor, const char* name) {
  return editor.findChild<QLabel*>(name)->text();
}

// The tests expect paragraphs to come back joined by a newline, as in "abc\nd" for two typed
// lines.
std::string allText(const RichDocument& document) { return kalvex::plainText(document); }

// The editor shown and active, so that its keyboard shortcuts work as they do for a user.
struct ShownEditor {
  // Keyboard shortcuts such as Ctrl+B reach the editor only while its window is active, so the
  // constructor waits for activation and then gives focus to the text widget, where the key clicks
  // go.
  ShownEditor() {
    editor.resize(700, 400);
    editor.show();
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    editor.editor()->setFocus();
  }
  // Built before the constructor body runs, so the body can resize, show and focus it.
  TRichEditor editor;
};

}  // namespace

class RichEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // The model goes into a QTextDocument and back and must compare equal. The cases include an
  // empty paragraph that has only a mark format, sizes of 2 and 3276 half-points, a tab, a line
  // separator, a character outside the basic plane, a negative right indent and three neighbouring
  // bullets. The para arguments after the alignment are the first-line, left and right indents in
  // twips, then the bullet flag.
  void conversionKeepsEveryPropertyOfTheModel() {
    const kalvex::RgbColour olive{128, 128, 0};
    const auto a20 = fmt("Arial", 20);
    RichDocument document;
    document.paragraphs = {
        para({{a20, "plain "},
              {fmt("Arial", 20, "b"), "bold"},
              {fmt("Arial", 21, "iu", olive), " x"}},
             a20, RichAlignment::Center, 180, 360, 90),
        para({}, fmt("Courier New", 40, "b"), RichAlignment::Right),
        // Hanging bullets: the editor shows them differently, the model keeps them.
        para({{a20, "one\ttab"}}, a20, RichAlignment::Left, -360, 360, 0, true),
        para({{a20, "two\u2028line"}}, a20, RichAlignment::Justify, -180, 720, 0, true),
        para({{fmt("Times New Roman", 2), "tiny "},
              {fmt("Times New Roman", 3276), "\u03a9\u00a0\U0001F600"}},
             fmt("Times New Roman", 3276), RichAlignment::Left, 0, 0, 0, true),
        para({{a20, "after"}}, a20, RichAlignment::Left, 0, -90, 0),
    };
    QTextDocument qt;
    kalvex::setDocumentContent(qt, document);
    // Each paragraph, the empty one included, becomes exactly one block.
    QCOMPARE(qt.blockCount(), 6);
    // Neighbouring bullets share one list; a bullet after a plain paragraph starts another.
    QVERIFY(qt.findBlockByNumber(2).textList() != nullptr);
    // Blocks 2, 3 and 4 are consecutive bullets, so the first and last of them must point to the
    // same QTextList.
    QCOMPARE(qt.findBlockByNumber(2).textList(), qt.findBlockByNumber(4).textList());
    QVERIFY(kalvex::documentContent(qt) == document);
  }

  // Each sample is loaded with setContent and read back. Equality shows that the editor loses
  // nothing, and the unmodified state shows that loading does not count as an edit.
  void sampleFilesGoThroughTheEditorUnchanged() {
    for (const char* name : {"formats.rtf", "pictures.rtf", "table.rtf"}) {
      const kalvex::RtfReadResult read = kalvex::readRtf(kalvex::testing::sampleFile(name));
      QVERIFY2(read.ok() && !read.document.paragraphs.empty(), name);
      TRichEditor editor;
      editor.setContent(read.document);
      QVERIFY2(editor.content() == read.document, name);
      QVERIFY(!editor.isModified());
    }
  }

  void marginsChangedElsewhereReadAsShown() {
    QTextDocument qt;
    RichDocument document;
    document.paragraphs = {
        para({{fmt("Arial", 20), "x"}}, fmt("Arial", 20), RichAlignment::Left, -360, 360, 0, true)};
    kalvex::setDocumentContent(qt, document);
    // A hanging bullet shows its text at the left indent.
    QCOMPARE(qt.begin().blockFormat().textIndent(), 0.0);
    QCOMPARE(kalvex::blockIndents(qt.begin()), (ParagraphIndents{-360, 360, 0}));
    // A margin set by other means (pasted HTML) is taken as it shows: 48 px is 720 twips.
    QTextBlockFormat format = qt.begin().blockFormat();
    // At 96 pixels and 1440 twips to the inch, one pixel is 15 twips, so 48 px is read as a left
    // indent of 720. The first-line value comes back as 0 rather than the hanging -360 it had
    // before.
    format.setLeftMargin(48);
    QTextCursor(qt.begin()).setBlockFormat(format);
    QCOMPARE(kalvex::blockIndents(qt.begin()), (ParagraphIndents{0, 720, 0}));
  }

  // Font size 10 and Arial match the default format that fmt("Arial", 20) builds elsewhere: 20
  // half-points is 10 points.
  void aNewEditorIsAnEmptyUnmodifiedPage() {
    TRichEditor editor;
    QVERIFY(editor.isEmpty());
    QVERIFY(!editor.isModified());
    QCOMPARE(statusPanel(editor, "ModifiedPanel"), QString());
    const RichDocument content = editor.content();
    QCOMPARE(content.paragraphs.size(), std::size_t{1});
    QVERIFY(content.paragraphs[0].runs.empty());
    QVERIFY(content.paragraphs[0].markFormat == editor.defaultFormat());
    QCOMPARE(editor.findChild<QSpinBox*>("FontSize")->value(), 10);
    QCOMPARE(editor.findChild<QComboBox*>("FontName")->currentText(), QString("Arial"));
  }

  // The spy counts modificationChanged signals. Three typed letters raise it once, because the
  // signal reports the change from unmodified to modified and not each keystroke.
  void typingMarksModifiedAndMovesTheCaretPosition() {
    ShownEditor shown;
    TRichEditor& editor = shown.editor;
    QSignalSpy modified(&editor, &TRichEditor::modificationChanged);
    QCOMPARE(statusPanel(editor, "PositionPanel"), QString("Line:   1   Col:   1"));
    QTest::keyClicks(editor.editor(), "abc");
    // Columns start at 1, so after three letters the caret is in column 4.
    QCOMPARE(statusPanel(editor, "PositionPanel"), QString("Line:   1   Col:   4"));
    QCOMPARE(statusPanel(editor, "ModifiedPanel"), QString("Modified"));
    QVERIFY(editor.isModified());
    QCOMPARE(modified.count(), 1);
    QTest::keyClick(editor.editor(), Qt::Key_Return);
    QTest::keyClicks(editor.editor(), "d");
    QCOMPARE(statusPanel(editor, "PositionPanel"), QString("Line:   2   Col:   2"));
    QCOMPARE(allText(editor.content()), std::string("abc\nd"));
    // The typed text takes the page's default format.
    QVERIFY(editor.content().paragraphs[0].runs[0].format == editor.defaultFormat());
  }

  // Each style key or button sets the format for the next typed character, and a second press
  // turns it off. Underline is turned off and bold turned on with the buttons, so the expected
  // page has four one-letter runs, each with a single style.
  void styleKeysAndButtonsToggleTheTypedText() {
    ShownEditor shown;
    TRichEditor& editor = shown.editor;
    QWidget* text = editor.editor();
    QTest::keyClick(text, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(action(editor, "BoldButton")->isChecked());
    QTest::keyClicks(text, "b");
    QTest::keyClick(text, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_I, Qt::ControlModifier);  // italic, as the button says
    QVERIFY(action(editor, "ItalicButton")->isChecked());
    QTest::keyClicks(text, "i");
    QTest::keyClick(text, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_U, Qt::ControlModifier);
    QTest::keyClicks(text, "u");
    action(editor, "UnderlineButton")->trigger();
    action(editor, "BoldButton")->trigger();
    QTest::keyClicks(text, "B");
    const auto a20 = fmt("Arial", 20);
    RichDocument expected;
    expected.paragraphs = {para({{fmt("Arial", 20, "b"), "b"},
                                 {fmt("Arial", 20, "i"), "i"},
                                 {fmt("Arial", 20, "u"), "u"},
                                 {fmt("Arial", 20, "b"), "B"}},
                                a20)};
    QVERIFY(editor.content() == expected);
    // Moving the caret into the italic letter shows its style on the buttons.
    QTextCursor cursor = editor.editor()->textCursor();
    // The text is "biuB". QTextCursor reports the format of the character before its position, so
    // position 2, just after "i", reads the italic run.
    cursor.setPosition(2);
    editor.editor()->setTextCursor(cursor);
    QVERIFY(action(editor, "ItalicButton")->isChecked());
    QVERIFY(!action(editor, "BoldButton")->isChecked());
  }

  // The text is selected first so that the font changes apply to it. The combo's line edit is
  // selected too, so the typed name replaces "Arial", and Return commits it.
  void fontNameAndSizeApplyToTheSelection() {
    ShownEditor shown;
    TRichEditor& editor = shown.editor;
    QTest::keyClicks(editor.editor(), "word");
    editor.editor()->selectAll();
    auto* name = editor.findChild<QComboBox*>("FontName");
    name->lineEdit()->selectAll();
    QTest::keyClicks(name->lineEdit(), "DejaVu Serif");
    QTest::keyClick(name->lineEdit(), Qt::Key_Return);
    auto* size = editor.findChild<QSpinBox*>("FontSize");
    size->setValue(18);
    const RichDocument content = editor.content();
    const auto& run = content.paragraphs.at(0).runs.at(0);
    QCOMPARE(QString::fromStdString(run.format.fontName), QString("DejaVu Serif"));
    // The spin box is in points and the model is in half-points: 18 becomes 36.
    QCOMPARE(run.format.sizeHalfPoints, 36);
    QCOMPARE(run.text, std::string("word"));
  }

  // Two typed paragraphs are selected, then centred and turned into bullets. Both paragraphs must
  // change, and the bullet must give each a left indent of 360 twips.
  void alignmentAndBulletButtonsActOnTheSelectedParagraphs() {
    ShownEditor shown;
    TRichEditor& editor = shown.editor;
    QTest::keyClicks(editor.editor(), "one");
    QTest::keyClick(editor.editor(), Qt::Key_Return);
    QTest::keyClicks(editor.editor(), "two");
    editor.editor()->selectAll();
    action(editor, "CenterAlign")->trigger();
    QVERIFY(action(editor, "CenterAlign")->isChecked());
    QVERIFY(!action(editor, "LeftAlign")->isChecked());
    action(editor, "BulletsButton")->trigger();
    QVERIFY(action(editor, "BulletsButton")->isChecked());
    RichDocument content = editor.content();
    QCOMPARE(content.paragraphs.size(), std::size_t{2});
    for (const auto& paragraph : content.paragraphs) {
      QVERIFY(paragraph.alignment == RichAlignment::Center);
      QVERIFY(paragraph.bullet);
      QCOMPARE(paragraph.leftIndentTwips, 360);  // room for the bullet
    }
    QVERIFY(editor.isModified());
    // Turning bullets off removes the flag but keeps the 360-twip left indent.
    action(editor, "BulletsButton")->trigger();
    QVERIFY(!action(editor, "BulletsButton")->isChecked());
    content = editor.content();
    QVERIFY(!content.paragraphs[0].bullet && !content.paragraphs[1].bullet);
    QCOMPARE(content.paragraphs[0].leftIndentTwips, 360);
    action(editor, "RightAlign")->trigger();
    QVERIFY(editor.content().paragraphs[1].alignment == RichAlignment::Right);
  }

  void rulerMarkersSetTheIndents() {
    ShownEditor shown;
    TRichEditor& editor = shown.editor;
    QTest::keyClicks(editor.editor(), "a paragraph");
    TRuler* ruler = editor.ruler();
    // Presses on the marker, moves halfway, then releases at the full offset, so the ruler sees a
    // drag with at least one movement between press and release.
    const auto drag = [&](TRuler::Marker marker, int dx) {
      const QPoint from = ruler->markerPosition(marker);
      QTest::mousePress(ruler, Qt::LeftButton, {}, from);
      QTest::mouseMove(ruler, from + QPoint(dx / 2, 0));
      QTest::mouseRelease(ruler, Qt::LeftButton, {}, from + QPoint(dx, 0));
    };
    const auto indents = [&] {
      const RichDocument content = editor.content();
      const auto& p = content.paragraphs.at(0);
      return ParagraphIndents{p.firstIndentTwips, p.leftIndentTwips, p.rightIndentTwips};
    };
    // 96 pixels to the inch: 24 px is a quarter inch, 360 twips.
    drag(TRuler::Marker::FirstLine, 24);
    QCOMPARE(indents(), (ParagraphIndents{360, 0, 0}));
    // The left marker moves the other lines; the first line stays where it was.
    drag(TRuler::Marker::Left, 48);
    QCOMPARE(indents(), (ParagraphIndents{-360, 720, 0}));
    // Dragging the right marker 48 px to the left gives a right indent of 720 twips.
    drag(TRuler::Marker::Right, -48);
    QCOMPARE(indents(), (ParagraphIndents{-360, 720, 720}));
    // The ruler reports the same indents as the model, so it follows the paragraph it is showing.
    QCOMPARE(ruler->indents(), (ParagraphIndents{-360, 720, 720}));
    // The editor shows the text there: 48 px from the left, the first line 24 px further left.
    const QTextBlockFormat shownFormat = editor.editor()->document()->begin().blockFormat();
    // 720 twips is 48 px and -360 twips is -24 px, so the QTextDocument holds the same indents in
    // pixels.
    QCOMPARE(shownFormat.leftMargin(), 48.0);
    QCOMPARE(shownFormat.textIndent(), -24.0);
    // One undo takes back one drag.
    action(editor, "UndoButton")->trigger();
    QCOMPARE(indents(), (ParagraphIndents{-360, 720, 0}));
  }

  // One left-marker drag over two paragraphs with different first-line indents. Each paragraph
  // must keep its own first line where it was on the page.
  void rulerLeftMarkerKeepsEachFirstLine() {
    ShownEditor shown;
    TRichEditor& editor = shown.editor;
    RichDocument document;
    document.paragraphs = {
        para({{fmt("Arial", 20), "a"}}, fmt("Arial", 20), RichAlignment::Left, 0, 0, 0),
        para({{fmt("Arial", 20), "b"}}, fmt("Arial", 20), RichAlignment::Left, 180, 360, 0)};
    editor.setContent(document);
    editor.editor()->selectAll();
    TRuler* ruler = editor.ruler();
    // selectAll leaves the caret in the second paragraph, so the marker starts at that paragraph's
    // left indent: 360 twips, 24 px.
    const QPoint from = ruler->markerPosition(TRuler::Marker::Left);
    QTest::mousePress(ruler, Qt::LeftButton, {}, from);
    QTest::mouseRelease(ruler, Qt::LeftButton, {}, from + QPoint(48, 0));  // 24 + 48 px: 1080 twips
    const RichDocument content = editor.content();
    // The first paragraph's first line stays at 0 absolute, so its indent becomes 0 - 1080.
    QCOMPARE(content.paragraphs[0].leftIndentTwips, 1080);
    QCOMPARE(content.paragraphs[0].firstIndentTwips, -1080);
    QCOMPARE(content.paragraphs[1].leftIndentTwips, 1080);
    // The second paragraph's first line was at 360 + 180 = 540 absolute, so its new first-line
    // indent is 540 - 1080 = -540.
    QCOMPARE(content.paragraphs[1].firstIndentTwips, 540 - 1080);
  }

  // Undo and cut start disabled on an empty page. Cut and copy become enabled once there is a
  // selection.
  void undoCutAndCopyFollowTheEditor() {
    ShownEditor shown;
    TRichEditor& editor = shown.editor;
    QVERIFY(!action(editor, "UndoButton")->isEnabled());
    QVERIFY(!action(editor, "CutButton")->isEnabled());
    QTest::keyClicks(editor.editor(), "text");
    QVERIFY(action(editor, "UndoButton")->isEnabled());
    editor.editor()->selectAll();
    QVERIFY(action(editor, "CutButton")->isEnabled());
    QVERIFY(action(editor, "CopyButton")->isEnabled());
    action(editor, "UndoButton")->trigger();
    // One trigger empties the page, so the four typed letters form a single undo step.
    QCOMPARE(allText(editor.content()), std::string());
  }

  void clipboardCarriesRtfAndPasteKeepsWhatAPageStores() {
    ShownEditor shown;
    TRichEditor& editor = shown.editor;
    QClipboard* clipboard = QGuiApplication::clipboard();
    QTest::keyClicks(editor.editor(), "plain ");
    action(editor, "BoldButton")->trigger();
    QTest::keyClicks(editor.editor(), "bold");
    editor.editor()->selectAll();
    // The copy must offer RTF on the clipboard. Parsing it back must give the plain run and the
    // bold run separately.
    action(editor, "CopyButton")->trigger();
    const QMimeData* copied = clipboard->mimeData();
    QVERIFY(copied->hasFormat("text/rtf"));
    const QByteArray rtf = copied->data("text/rtf");
    const auto read = kalvex::readRtf(std::string_view(rtf.constData(), rtf.size()));
    QVERIFY(read.ok());
    QCOMPARE(read.document.paragraphs.at(0).runs.size(), std::size_t{2});
    QVERIFY(read.document.paragraphs[0].runs[1].format.bold);

    QTextCursor end = editor.editor()->textCursor();
    end.movePosition(QTextCursor::End);
    editor.editor()->setTextCursor(end);
    QVERIFY(action(editor, "PasteButton")->isEnabled());
    action(editor, "PasteButton")->trigger();
    const RichDocument pasted = editor.content();
    const auto& runs = pasted.paragraphs.at(0).runs;
    // The pasted "plain " and "bold" follow the same two runs already on the page. Neighbouring
    // runs have different formats, so four runs result.
    QCOMPARE(runs.size(), std::size_t{4});
    QCOMPARE(runs[3].text, std::string("bold"));
    QVERIFY(runs[3].format.bold);

    // A picture alone cannot be pasted; with text, the text is pasted without the picture.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    clipboard->setImage(picture);
    // With only an image on the clipboard there is nothing pasteable, so the paste action must be
    // disabled.
    QVERIFY(!action(editor, "PasteButton")->isEnabled());
    // The object is made with new because QClipboard::setMimeData takes ownership of it.
    auto* html = new QMimeData;
    html->setHtml("<p>pic <img src=\"data:image/png;base64,iVBORw0KGgo=\"> <i>end</i></p>");
    clipboard->setMimeData(html);
    QVERIFY(action(editor, "PasteButton")->isEnabled());
    // The page is cleared first, so after pasting it holds only what came from the HTML.
    editor.editor()->clear();
    action(editor, "PasteButton")->trigger();
    // The picture is dropped, and the spaces on either side of it remain, giving two spaces
    // between "pic" and "end".
    QCOMPARE(allText(editor.content()), std::string("pic  end"));
    QVERIFY(editor.content().paragraphs[0].runs.back().format.italic);
  }

  // The path does not have to exist. The drop is only reported through fileDropped and is never
  // read into the page.
  void droppedFilesAreHandedToTheOwner() {
    ShownEditor shown;
    TRichEditor& editor = shown.editor;
    QSignalSpy dropped(&editor, &TRichEditor::fileDropped);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/tmp/notes.rtf")});
    // The cast gives both elements the same type, QWidget*, so the braced list can deduce one
    // element type.
    for (QWidget* target : {editor.editor()->viewport(), static_cast<QWidget*>(editor.ruler())}) {
      const QPoint at = target->rect().center();
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &enter);
      // The enter event must be accepted on both widgets, or no drop would follow for a real user.
      QVERIFY(enter.isAccepted());
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &drop);
    }
    // One signal per drop, two in all, each carrying the local file path as a string.
    QCOMPARE(dropped.count(), 2);
    QCOMPARE(dropped.at(0).at(0).toString(), QString("/tmp/notes.rtf"));
    QCOMPARE(allText(editor.content()), std::string());  // nothing inserted
  }

  void longHintsShowInTheStatusBar() {
    ShownEditor shown;
    TRichEditor& editor = shown.editor;
    QWidget* button =
        editor.findChild<QToolBar*>("ToolBar")->widgetForAction(action(editor, "OpenButton"));
    // Showing the action's status text on its toolbar button puts the long hint in the status bar.
    // The tooltip keeps the short form.
    action(editor, "OpenButton")->showStatusText(button);
    QCOMPARE(editor.findChild<QStatusBar*>("StatusBar")->currentMessage(),
             QString("Import from file"));
    QCOMPARE(action(editor, "OpenButton")->toolTip(), QString("Import"));
  }

  // The editor is not shown, because printing needs no active window or focus.
  void printsToPdfWithTheJobTitle() {
    TRichEditor editor;
    RichDocument document;
    document.paragraphs = {
        para({{fmt("Arial", 24, "b"), "Bench notes"}}, fmt("Arial", 24)),
        para({{fmt("Arial", 20), "Ripple measured at 12 V."}}, fmt("Arial", 20))};
    editor.setContent(document);
    // The temporary folder and the PDF inside it are removed when the test ends.
    QTemporaryDir folder;
    const QString pdf = folder.filePath("page.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The second argument is the job title, which the checks below find as the PDF's Title.
    editor.print(printer, "Editor : Bench notes");
    const QString info = run("pdfinfo", {pdf});
    // The trailing newline in the pattern stops a count such as 10 from matching "1".
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Title:\\s+Editor : Bench notes\\n")),
             qPrintable(info));
    // The dash makes pdftotext write to standard output, where run collects the text.
    const QString text = run("pdftotext", {pdf, "-"});
    QVERIFY2(text.contains("Bench notes") && text.contains("Ripple measured at 12 V."),
             qPrintable(text));
  }
};

QTEST_MAIN(RichEditorTest)
#include "rich_editor_test.moc"
