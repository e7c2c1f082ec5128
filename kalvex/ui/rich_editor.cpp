// The text page's editor: tool bar, ruler, formatted text and status bar.
#include "ui/rich_editor.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "ui/print_document.h"
#include "ui/ruler.h"

namespace kalvex {
namespace {

// The font and size of a new page.
constexpr const char* kDefaultFontName = "Arial";
// Sizes are stored in half points, so defaultFormat records this as 20.
constexpr int kDefaultPointSize = 10;
// A bullet needs room before its text: a paragraph made a bullet is indented at least this far.
constexpr int kBulletIndentTwips = 360;
// Tab stops every half inch.
constexpr double kTabStopPixels = 48.0;

// The clipboard format that pasting reads first and copying always adds.
const char* const kRtfMime = "text/rtf";

// One value per tool bar picture that editorIcon can draw.
enum class Picture {
  Import,
  Export,
  Print,
  Undo,
  Cut,
  Copy,
  Paste,
  Bold,
  Italic,
  Underline,
  Left,
  Center,
  Right,
  Bullets
};

// The tool bar's pictures, drawn in the text colour so that they suit any theme.
QIcon editorIcon(Picture picture, const QPalette& palette) {
  // The 20-by-20 size matches the tool bar's icon size.
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink = palette.color(QPalette::WindowText);
  const QColor paper = palette.color(QPalette::Base);
  // Coordinates ending in .5 put the thin outlines on pixel centres.
  p.setPen(QPen(ink, 1.3));
  // A page is a rectangle filled in the base colour and outlined in ink. The brush is reset
  // afterwards so later shapes stay hollow.
  auto page = [&](QRectF r) {
    p.setBrush(paper);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
  };
  // d is the unit direction of the shaft and n is perpendicular to it, so each barb ends 3.5 back
  // and 3 to the side. From (1.5,10) to (12.5,10), d is (1,0) and the barbs end at (9,13) and
  // (9,7).
  auto arrow = [&](QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    p.drawLine(to, to - 3.5 * d + 3 * n);
    p.drawLine(to, to - 3.5 * d - 3 * n);
  };
  // Each span is one horizontal line, and the rows fall 3.5 apart from y = 4.5: 4.5, 8, 11.5 and
  // 15.
  auto lines = [&](const std::vector<std::pair<double, double>>& spans) {
    double y = 4.5;
    for (auto [from, to] : spans) {
      p.drawLine(QPointF(from, y), QPointF(to, y));
      y += 3.5;
    }
  };
  // If the named family is missing, Qt substitutes another font and the letter is still drawn.
  auto letter = [&](const QString& text, bool bold, bool italic, bool underline) {
    QFont font("DejaVu Serif");
    font.setPixelSize(15);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    p.setFont(font);
    p.drawText(QRectF(0, 0, 20, 19), Qt::AlignCenter, text);
  };
  switch (picture) {
    case Picture::Import:
      page(QRectF(8.5, 2.5, 9, 15));
      arrow(QPointF(1.5, 10), QPointF(12.5, 10));
      break;
    case Picture::Export:
      page(QRectF(2.5, 2.5, 9, 15));
      arrow(QPointF(7.5, 10), QPointF(18.5, 10));
      break;
    case Picture::Print:
      page(QRectF(5.5, 1.5, 9, 6));
      p.setBrush(palette.color(QPalette::Button));
      p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
      page(QRectF(5.5, 11.5, 9, 7));
      break;
    case Picture::Undo: {
      QPainterPath path;
      path.moveTo(5, 8);
      path.cubicTo(9, 3, 18, 5, 16, 13);
      path.cubicTo(15, 16, 12, 17, 9, 17);
      p.drawPath(path);
      p.drawLine(QPointF(5, 8), QPointF(4.5, 3));
      p.drawLine(QPointF(5, 8), QPointF(10, 8.5));
      break;
    }
    case Picture::Cut:
      p.drawEllipse(QPointF(6, 15), 2.8, 2.8);
      p.drawEllipse(QPointF(14, 15), 2.8, 2.8);
      p.drawLine(QPointF(7.5, 12.5), QPointF(14, 2));
      p.drawLine(QPointF(12.5, 12.5), QPointF(6, 2));
      break;
    case Picture::Copy:
      page(QRectF(2.5, 2.5, 9, 11));
      page(QRectF(8.5, 6.5, 9, 11));
      break;
    case Picture::Paste:
      p.setBrush(palette.color(QPalette::Button));
      p.drawRoundedRect(QRectF(2.5, 3.5, 12, 15), 1.5, 1.5);
      p.drawRect(QRectF(5.5, 1.5, 6, 3));
      page(QRectF(9.5, 8.5, 8, 10));
      break;
    case Picture::Bold:
      letter("B", true, false, false);
      break;
    case Picture::Italic:
      letter("I", false, true, false);
      break;
    case Picture::Underline:
      letter("U", false, false, true);
      break;
    case Picture::Left:
      lines({{2, 18}, {2, 12}, {2, 18}, {2, 12}});
      break;
    case Picture::Center:
      lines({{2, 18}, {5, 15}, {2, 18}, {5, 15}});
      break;
    case Picture::Right:
      lines({{2, 18}, {8, 18}, {2, 18}, {8, 18}});
      break;
    case Picture::Bullets:
      // The ink brush fills the three bullet dots.
      p.setBrush(ink);
      for (double y : {4.5, 10.0, 15.5}) {
        p.drawEllipse(QPointF(3.5, y), 1.5, 1.5);
        p.drawLine(QPointF(8, y), QPointF(18, y));
      }
      break;
  }
  return QIcon(pixmap);
}

// The text of the selected blocks, first to last.
std::vector<QTextBlock> selectedBlocks(const QTextCursor& cursor) {
  const QTextDocument* document = cursor.document();
  QTextBlock block = document->findBlock(cursor.selectionStart());
  const QTextBlock last = document->findBlock(cursor.selectionEnd());
  std::vector<QTextBlock> blocks;
  for (; block.isValid(); block = block.next()) {
    blocks.push_back(block);
    if (block == last) break;
  }
  return blocks;
}

// The format is written through a cursor, so the change lands in the document's undo history. It
// joins the caller's edit block when the caller has opened one.
void setFormatOf(const QTextBlock& block, const ParagraphIndents& indents, bool bullet) {
  QTextBlockFormat format = block.blockFormat();
  setBlockIndents(format, indents, bullet);
  QTextCursor(block).setBlockFormat(format);
}

}  // namespace

// The first local-file URL wins, and remote URLs are skipped. Null data, data without URLs, and
// data with no local file all give an empty string.
QString droppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

// New text starts in the default font, with tab stops every 48 pixels.
TRichTextEdit::TRichTextEdit(QWidget* parent) : QTextEdit(parent) {
  setObjectName("Editor");
  setAcceptRichText(true);
  document()->setDefaultFont(QFont(kDefaultFontName, kDefaultPointSize));
  setTabStopDistance(kTabStopPixels);
}

// Data carrying only an image returns false, so the editor neither pastes nor accepts a drop of
// it.
bool TRichTextEdit::canInsertFromMimeData(const QMimeData* source) const {
  // A picture alone has no place in a text page.
  return source->hasFormat(kRtfMime) || source->hasHtml() || source->hasText() || source->hasUrls();
}

// The sources are tried in order: RTF, then HTML, then Qt's own handling. RTF that readRtf cannot
// read falls through to HTML, and then to plain text.
void TRichTextEdit::insertFromMimeData(const QMimeData* source) {
  RichDocument pasted;
  bool rich = false;
  if (source->hasFormat(kRtfMime)) {
    const QByteArray bytes = source->data(kRtfMime);
    RtfReadResult read = readRtf(std::string_view(bytes.constData(), bytes.size()));
    rich = read.ok();
    pasted = std::move(read.document);
  }
  if (!rich && source->hasHtml()) {
    QTextDocument html;
    html.setDefaultFont(document()->defaultFont());
    html.setHtml(source->html());
    // HTML is parsed by Qt and then turned into the page model, like the RTF.
    pasted = documentContent(html);
    rich = true;
  }
  if (!rich) {
    QTextEdit::insertFromMimeData(source);
    return;
  }
  // Through the model, so that what lands in the page is what the page can store.
  QTextDocument model;
  model.setDefaultFont(document()->defaultFont());
  setDocumentContent(model, pasted);
  // The model, rebuilt as a document, goes in as one fragment at the cursor.
  textCursor().insertFragment(QTextDocumentFragment(&model));
  ensureCursorVisible();
}

QMimeData* TRichTextEdit::createMimeDataFromSelection() const {
  // The editor's own forms are made on demand and cannot take another; copied into plain data,
  // they can.
  const std::unique_ptr<QMimeData> own(QTextEdit::createMimeDataFromSelection());
  auto* data = new QMimeData;
  for (const QString& format : own->formats()) data->setData(format, own->data(format));
  QTextDocument selection;
  selection.setDefaultFont(document()->defaultFont());
  // The selection is rebuilt as its own document, so writeRtf sees only the selected text.
  QTextCursor(&selection).insertFragment(textCursor().selection());
  const std::string rtf = writeRtf(documentContent(selection));
  data->setData(kRtfMime, QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size())));
  return data;
}

// Dragging a local file over the text is accepted so it can be dropped as a file. Any other drag
// goes to QTextEdit.
void TRichTextEdit::dragEnterEvent(QDragEnterEvent* event) {
  if (!droppedFile(event->mimeData()).isEmpty()) {
    event->acceptProposedAction();
    return;
  }
  QTextEdit::dragEnterEvent(event);
}

void TRichTextEdit::dragMoveEvent(QDragMoveEvent* event) {
  if (!droppedFile(event->mimeData()).isEmpty()) {
    event->acceptProposedAction();
    return;
  }
  QTextEdit::dragMoveEvent(event);
}

// Dropping a local file emits fileDropped instead of inserting anything. Other drops go to
// QTextEdit.
void TRichTextEdit::dropEvent(QDropEvent* event) {
  const QString file = droppedFile(event->mimeData());
  if (!file.isEmpty()) {
    event->acceptProposedAction();
    emit fileDropped(file);
    return;
  }
  QTextEdit::dropEvent(event);
}

// The tool bar, ruler, text and status bar are stacked with no margins or spacing. Drops are
// accepted on the whole widget, not only on the text.
TRichEditor::TRichEditor(QWidget* parent) : QWidget(parent) {
  setAcceptDrops(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* bar = new QToolBar(this);
  bar->setObjectName("ToolBar");
  bar->setIconSize(QSize(20, 20));
  // The icons are drawn once, here, in the widget's palette at construction.
  const QPalette& colours = palette();
  connect(
      addAction(bar, "OpenButton", "Import|Import from file", editorIcon(Picture::Import, colours)),
      &QAction::triggered, this, &TRichEditor::importRequested);
  connect(
      addAction(bar, "SaveButton", "Export|Export to file", editorIcon(Picture::Export, colours)),
      &QAction::triggered, this, &TRichEditor::exportRequested);
  connect(addAction(bar, "PrintButton", "Print|Print current file",
                    editorIcon(Picture::Print, colours)),
          &QAction::triggered, this, &TRichEditor::printRequested);
  bar->addSeparator();
  m_undo =
      addAction(bar, "UndoButton", "Undo|Undo the last action", editorIcon(Picture::Undo, colours));
  m_cut =
      addAction(bar, "CutButton", "Cut|Delete selected item", editorIcon(Picture::Cut, colours));
  m_copy = addAction(bar, "CopyButton", "Copy|Copy selected item to clipboard",
                     editorIcon(Picture::Copy, colours));
  m_paste = addAction(bar, "PasteButton", "Paste|Paste contents of clipboard",
                      editorIcon(Picture::Paste, colours));
  bar->addSeparator();

  m_fontName = new QComboBox(bar);
  m_fontName->setObjectName("FontName");
  m_fontName->setEditable(true);
  m_fontName->setInsertPolicy(QComboBox::NoInsert);
  // Font names are sorted case-insensitively. The field is editable, but NoInsert keeps typed
  // names out of the list.
  QStringList families = QFontDatabase::families();
  families.sort(Qt::CaseInsensitive);
  m_fontName->addItems(families);
  m_fontName->setMinimumContentsLength(14);
  m_fontName->setToolTip("Font Name");
  m_fontName->setStatusTip("Select font name");
  bar->addWidget(m_fontName);
  m_fontSize = new QSpinBox(bar);
  m_fontSize->setObjectName("FontSize");
  // The spin box counts whole points, so its maximum is half of the half-point limit. With
  // keyboard tracking off, valueChanged fires when typing ends, not on each digit.
  m_fontSize->setRange(1, RichCharFormat::kMaxSizeHalfPoints / 2);
  m_fontSize->setKeyboardTracking(false);
  m_fontSize->setToolTip("Font Size");
  m_fontSize->setStatusTip("Select font size");
  bar->addWidget(m_fontSize);
  bar->addSeparator();

  m_bold = addAction(bar, "BoldButton", "Bold", editorIcon(Picture::Bold, colours));
  m_italic = addAction(bar, "ItalicButton", "Italic", editorIcon(Picture::Italic, colours));
  m_underline =
      addAction(bar, "UnderlineButton", "Underline", editorIcon(Picture::Underline, colours));
  m_bold->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  m_italic->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  m_underline->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
  // Being checkable, these buttons pass their new checked state to the lambdas below.
  for (QAction* style : {m_bold, m_italic, m_underline}) style->setCheckable(true);
  bar->addSeparator();
  m_left = addAction(bar, "LeftAlign", "Align Left", editorIcon(Picture::Left, colours));
  m_center = addAction(bar, "CenterAlign", "Center", editorIcon(Picture::Center, colours));
  m_right = addAction(bar, "RightAlign", "Align Right", editorIcon(Picture::Right, colours));
  auto* alignments = new QActionGroup(this);
  // ExclusiveOptional allows at most one alignment to be pressed and also allows none, which
  // updateFormatControls uses for justified text.
  alignments->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (QAction* alignment : {m_left, m_center, m_right}) {
    alignment->setCheckable(true);
    alignments->addAction(alignment);
  }
  bar->addSeparator();
  m_bullets = addAction(bar, "BulletsButton", "Bullets|Enter bullet mode",
                        editorIcon(Picture::Bullets, colours));
  m_bullets->setCheckable(true);
  layout->addWidget(bar);

  m_ruler = new TRuler(this);
  layout->addWidget(m_ruler);
  m_editor = new TRichTextEdit(this);
  layout->addWidget(m_editor, 1);

  m_statusBar = new QStatusBar(this);
  m_statusBar->setObjectName("StatusBar");
  m_statusBar->setSizeGripEnabled(false);
  m_position = new QLabel(m_statusBar);
  m_position->setObjectName("PositionPanel");
  m_position->setMinimumWidth(
      m_position->fontMetrics().horizontalAdvance("Line: 0000   Col: 0000"));
  m_modified = new QLabel(m_statusBar);
  m_modified->setObjectName("ModifiedPanel");
  m_modified->setMinimumWidth(m_modified->fontMetrics().horizontalAdvance("Modified") + 8);
  m_statusBar->addWidget(m_position);
  m_statusBar->addWidget(m_modified);
  layout->addWidget(m_statusBar);

  QTextDocument* document = m_editor->document();
  connect(m_undo, &QAction::triggered, m_editor, &QTextEdit::undo);
  connect(m_cut, &QAction::triggered, m_editor, &QTextEdit::cut);
  connect(m_copy, &QAction::triggered, m_editor, &QTextEdit::copy);
  connect(m_paste, &QAction::triggered, m_editor, &QTextEdit::paste);
  // These enable states follow the editor's signals. Because the signals fire only on a change,
  // the initial false values are set below.
  connect(m_editor, &QTextEdit::undoAvailable, m_undo, &QAction::setEnabled);
  connect(m_editor, &QTextEdit::copyAvailable, m_cut, &QAction::setEnabled);
  connect(m_editor, &QTextEdit::copyAvailable, m_copy, &QAction::setEnabled);
  // Paste is re-enabled whenever the clipboard changes, since canPaste depends on what the
  // clipboard holds.
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TRichEditor::updatePaste);
  connect(m_editor, &QTextEdit::selectionChanged, this, [this] {
    updatePaste();
    updateFormatControls();
  });
  m_undo->setEnabled(false);
  m_cut->setEnabled(false);
  m_copy->setEnabled(false);

  // Names made of spaces alone are ignored. m_updating stops a name set by updateFormatControls
  // from being written back into the text.
  connect(m_fontName, &QComboBox::textActivated, this, [this](const QString& name) {
    if (m_updating || name.trimmed().isEmpty()) return;
    QTextCharFormat format;
    format.setFontFamilies({name.trimmed()});
    mergeFormat(format);
  });
  // valueChanged also fires when updateFormatControls sets the spin box, and m_updating stops that
  // value being merged back into the text.
  connect(m_fontSize, &QSpinBox::valueChanged, this, [this](int points) {
    if (m_updating) return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormat(format);
  });
  // triggered fires only on user action, so the style buttons need no m_updating guard.
  connect(m_bold, &QAction::triggered, this, [this](bool on) {
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(format);
  });
  connect(m_italic, &QAction::triggered, this, [this](bool on) {
    QTextCharFormat format;
    format.setFontItalic(on);
    mergeFormat(format);
  });
  connect(m_underline, &QAction::triggered, this, [this](bool on) {
    QTextCharFormat format;
    format.setFontUnderline(on);
    mergeFormat(format);
  });
  for (auto [action, alignment] :
       {std::pair{m_left, Qt::AlignLeft}, std::pair{m_center, Qt::AlignHCenter},
        std::pair{m_right, Qt::AlignRight}}) {
    // Clicking a pressed alignment button unchecks it, because the group allows none. The
    // alignment is applied anyway, and updateFormatControls then presses the button again.
    connect(action, &QAction::triggered, this, [this, alignment] {
      m_editor->setAlignment(alignment);
      updateFormatControls();
    });
  }
  connect(m_bullets, &QAction::triggered, this, &TRichEditor::setBullets);
  // The new indent is applied to each selected block within one edit block, so one undo reverts
  // all of them. FirstLine and Right copy a single value. Left moves the left indent and
  // recomputes the first-line offset so the first line stays put. With left 720, first 360 and a
  // new left of 1440, first becomes 720 + 360 - 1440 = -360, still 1080 from the margin. The
  // result is clamped to plus or minus kMaxIndentTwips.
  connect(m_ruler, &TRuler::indentsChosen, this,
          [this](TRuler::Marker marker, const ParagraphIndents& indents) {
            QTextCursor cursor = m_editor->textCursor();
            cursor.beginEditBlock();
            for (const QTextBlock& block : selectedBlocks(cursor)) {
              ParagraphIndents own = blockIndents(block);
              if (marker == TRuler::Marker::FirstLine) {
                own.firstTwips = indents.firstTwips;
              } else if (marker == TRuler::Marker::Left) {
                // Each paragraph keeps its first line where it was.
                own.firstTwips =
                    std::clamp(own.leftTwips + own.firstTwips - indents.leftTwips,
                               -RichParagraph::kMaxIndentTwips, RichParagraph::kMaxIndentTwips);
                own.leftTwips = indents.leftTwips;
              } else {
                own.rightTwips = indents.rightTwips;
              }
              // A block keeps its bullet only if it still belongs to a list.
              setFormatOf(block, own, block.textList() != nullptr);
            }
            cursor.endEditBlock();
            updateRuler();
          });

  connect(m_editor, &QTextEdit::currentCharFormatChanged, this, &TRichEditor::updateFormatControls);
  connect(m_editor, &QTextEdit::cursorPositionChanged, this, [this] {
    updateFormatControls();
    updatePosition();
  });
  // The panel and the forwarded signal both follow the document's own modified flag.
  connect(document, &QTextDocument::modificationChanged, this, [this](bool modified) {
    m_modified->setText(modified ? "Modified" : "");
    emit modificationChanged(modified);
  });
  connect(m_editor, &TRichTextEdit::fileDropped, this, &TRichEditor::fileDropped);
  // A resize of the viewport alone changes the text width, and horizontal scrolling moves the
  // text. Both redraw the ruler.
  m_editor->viewport()->installEventFilter(this);
  connect(m_editor->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          &TRichEditor::updateRuler);

  // Loading an empty page gives the editor one paragraph in the default format.
  setContent({});
  updatePaste();
  // The text, not the tool bar's font field, has the focus when the window opens.
  setFocusProxy(m_editor);
  // Focus goes to the text rather than to the font-name field.
  m_editor->setFocus();
}

// Given "Print|Print current file", the tool tip is "Print" and the status tip is "Print current
// file". A hint without '|', such as "Bold", is used for both.
QAction* TRichEditor::addAction(QToolBar* bar, const QString& name, const QString& hint,
                                QIcon icon) {
  // "short|long": the short hint is the tool tip, the long one shows in the status bar.
  const QString shortHint = hint.section('|', 0, 0);
  const QString longHint = hint.contains('|') ? hint.section('|', 1) : shortHint;
  QAction* action = bar->addAction(icon, shortHint);
  action->setObjectName(name);
  action->setToolTip(shortHint);
  action->setStatusTip(longHint);
  return action;
}

RichCharFormat TRichEditor::defaultFormat() const {
  RichCharFormat format;
  format.fontName = kDefaultFontName;
  // 10 points is stored as 20 half points.
  format.sizeHalfPoints = 2 * kDefaultPointSize;
  return format;
}

RichDocument TRichEditor::content() const { return documentContent(*m_editor->document()); }

void TRichEditor::setContent(const RichDocument& content) {
  QTextDocument* document = m_editor->document();
  // Undo is switched off around the load, so loading is not an undo step.
  document->setUndoRedoEnabled(false);  // a loaded page has nothing to undo
  // Empty content becomes one paragraph whose mark format is the default, so typing on a new page
  // starts in the default font and size.
  if (content.paragraphs.empty()) {
    RichDocument empty;
    empty.paragraphs.resize(1);
    empty.paragraphs[0].markFormat = defaultFormat();
    setDocumentContent(*document, empty);
  } else {
    setDocumentContent(*document, content);
  }
  document->setUndoRedoEnabled(true);
  m_editor->moveCursor(QTextCursor::Start);
  // Typing at the start then uses the format of the loaded first character.
  m_editor->setCurrentCharFormat(m_editor->textCursor().charFormat());
  // The panel is cleared directly because modificationChanged does not fire when the flag was
  // already false.
  document->setModified(false);
  m_modified->setText("");
  updateFormatControls();
  updatePosition();
}

bool TRichEditor::isEmpty() const { return m_editor->document()->isEmpty(); }

bool TRichEditor::isModified() const { return m_editor->document()->isModified(); }

void TRichEditor::setModified(bool modified) { m_editor->document()->setModified(modified); }

void TRichEditor::print(QPrinter& printer, const QString& jobTitle) const {
  printTextDocument(*m_editor->document(), printer, jobTitle);
}

QString TRichEditor::positionText() const {
  // The line is the line on the screen, as a wrapped paragraph shows it.
  const QTextCursor cursor = m_editor->textCursor();
  const QTextBlock block = cursor.block();
  // A negative first line number is treated as 0.
  int line = std::max(block.firstLineNumber(), 0);
  int column = cursor.positionInBlock();
  if (const QTextLayout* layout = block.layout(); layout != nullptr && layout->lineCount() > 0) {
    const QTextLine textLine = layout->lineForTextPosition(column);
    if (textLine.isValid()) {
      line += textLine.lineNumber();
      column -= textLine.textStart();
    }
  }
  return QString::asprintf("Line: %3d   Col: %3d", line + 1, column + 1);
}

// The focus returns to the text, so typing continues there after a font choice in the tool bar.
void TRichEditor::mergeFormat(const QTextCharFormat& format) {
  m_editor->mergeCurrentCharFormat(format);
  m_editor->setFocus();
}

// Each block's indents are read before any edit, because creating a list can change block formats.
// When bullets go on, the first block not yet in a list creates a new list and later ones join it,
// while blocks already in a list keep theirs. The left indent is raised to at least 360 twips, so
// 0 becomes 360 and 720 stays. When bullets go off, blocks leave their lists but keep their
// indents.
void TRichEditor::setBullets(bool on) {
  QTextCursor cursor = m_editor->textCursor();
  std::vector<std::pair<QTextBlock, ParagraphIndents>> blocks;
  for (const QTextBlock& block : selectedBlocks(cursor))
    blocks.emplace_back(block, blockIndents(block));
  cursor.beginEditBlock();
  QTextList* list = nullptr;
  for (auto& [block, indents] : blocks) {
    if (on) {
      if (block.textList() == nullptr) {
        if (list == nullptr) {
          list = QTextCursor(block).createList(bulletListFormat());
        } else {
          list->add(block);
        }
      }
      indents.leftTwips = std::max(indents.leftTwips, kBulletIndentTwips);
    } else if (QTextList* own = block.textList()) {
      own->remove(block);
    }
    setFormatOf(block, indents, on);
  }
  cursor.endEditBlock();
  updateFormatControls();
}

// m_updating is set while the controls are updated, so their change signals do not write formats
// back into the text.
void TRichEditor::updateFormatControls() {
  m_updating = true;
  const RichCharFormat format =
      richCharFormat(m_editor->currentCharFormat(), m_editor->document()->defaultFont());
  m_bold->setChecked(format.bold);
  m_italic->setChecked(format.italic);
  m_underline->setChecked(format.underline);
  const QString name = QString::fromStdString(format.fontName);
  // A font that is not in the list leaves no item selected and shows its name as typed text.
  if (const int index = m_fontName->findText(name); index >= 0) {
    m_fontName->setCurrentIndex(index);
  } else {
    m_fontName->setCurrentIndex(-1);
    m_fontName->setEditText(name);
  }
  // Half points are rounded to whole points: 21 half points is 10.5 and shows as 11.
  m_fontSize->setValue(static_cast<int>(std::lround(format.sizeHalfPoints / 2.0)));
  // Justified text (from a file) has no button of its own: none shows pressed.
  const Qt::Alignment alignment = m_editor->alignment() & Qt::AlignHorizontal_Mask;
  m_center->setChecked(alignment == Qt::AlignHCenter);
  m_right->setChecked(alignment == Qt::AlignRight);
  // Left shows pressed for any alignment other than centre, right or justify.
  m_left->setChecked(!m_center->isChecked() && !m_right->isChecked() &&
                     alignment != Qt::AlignJustify);
  m_bullets->setChecked(m_editor->textCursor().currentList() != nullptr);
  m_updating = false;
  updateRuler();
}

void TRichEditor::updatePosition() { m_position->setText(positionText()); }

// The ruler's text area starts at the viewport's x position in this widget, plus the document
// margin, less the horizontal scroll. Its width is the viewport less both margins. With a 4-pixel
// margin, the viewport at x = 0, no scroll and a width of 500, the area starts at 4 and is 492
// wide.
void TRichEditor::updateRuler() {
  const double margin = m_editor->document()->documentMargin();
  const QPoint origin = m_editor->viewport()->mapTo(this, QPoint(0, 0));
  m_ruler->setTextArea(
      origin.x() + static_cast<int>(margin) - m_editor->horizontalScrollBar()->value(),
      m_editor->viewport()->width() - static_cast<int>(2 * margin));
  // The ruler shows the indents of the cursor's block.
  m_ruler->setIndents(blockIndents(m_editor->textCursor().block()));
}

void TRichEditor::updatePaste() { m_paste->setEnabled(m_editor->canPaste()); }

// Status tips from the tool bar show in the editor's own status bar. File drags are accepted
// anywhere over the widget, including the tool bar and ruler.
bool TRichEditor::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    m_statusBar->showMessage(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    // The cast also covers DragEnter, because QDragEnterEvent derives from QDragMoveEvent.
    auto* drag = static_cast<QDragMoveEvent*>(event);
    if (!droppedFile(drag->mimeData()).isEmpty()) {
      drag->acceptProposedAction();
      return true;
    }
  } else if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString file = droppedFile(drop->mimeData());
    if (!file.isEmpty()) {
      drop->acceptProposedAction();
      emit fileDropped(file);
      return true;
    }
  }
  return QWidget::event(event);
}

bool TRichEditor::eventFilter(QObject* watched, QEvent* event) {
  // The viewport can change width without this widget resizing, as when a vertical scroll bar
  // appears.
  if (watched == m_editor->viewport() && event->type() == QEvent::Resize) updateRuler();
  return QWidget::eventFilter(watched, event);
}

void TRichEditor::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  updateRuler();
}

}  // namespace kalvex
