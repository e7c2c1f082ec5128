// Writing the manual: Markdown laid out by QTextDocument on A4 pages, painted into a PDF.
#include "ui/manual/manual_writer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <map>
#include <stdexcept>
#include <vector>

#include "doc/manual_source.h"
#include "project/project.h"
#include "project/safe_write.h"
#include "ui/screen_metrics.h"
#include "ui/user_dialogs.h"
#include "ui/worksheets/calculator_form.h"
#include "ui/worksheets/register_worksheets.h"

namespace kalvex {

namespace {

// The page: A4 with margins in millimetres, laid out and painted at 300 dots per inch.
constexpr int kResolution = 300;
constexpr double kMarginLeftMm = 22, kMarginRightMm = 20, kMarginTopMm = 20, kMarginBottomMm = 24;
// The footer's baseline, in millimetres above the bottom edge of the page.
constexpr double kFooterMm = 12;
const QString kTitle = QStringLiteral("Kalvex User Manual");

double mmToDots(double mm) { return mm * kResolution / 25.4; }

// The windows open quietly while the manual is made; any message they would show means a figure's
// inputs are wrong, so it stops the build with the message.
class BuildDialogs : public TUserDialogs {
 public:
  QStringList messages;

  void information(QWidget*, const QString& text) override { messages << text; }
  void error(QWidget*, const QString& text) override { messages << text; }
  Answer askYesNoCancel(QWidget*, const QString& text) override {
    messages << text;
    return Answer::Cancel;
  }
  bool confirm(QWidget*, const QString& text) override {
    messages << text;
    return false;
  }
  std::optional<QString> inputText(QWidget*, const QString&, const QString& prompt,
                                   const QString&) override {
    messages << prompt;
    return std::nullopt;
  }
  QString openProjectName(QWidget*) override { return {}; }
  QString saveProjectName(QWidget*) override { return {}; }
  int execDialog(QDialog&) override { return 0; }
  bool openDocument(const QString&) override { return false; }
  bool setUpPrinter(QWidget*, QPrinter&) override { return false; }
  QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
  QString saveFileName(QWidget*, const QString&, const QString&) override { return {}; }
};

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// A table cell's text in Markdown: the characters that would start markup escaped.
QString cell(const std::string& text) {
  QString escaped;
  for (const QChar c : fromStd(text)) {
    if (c == '|' || c == '*' || c == '_' || c == '\\' || c == '`' || c == '<' || c == '[') {
      escaped += '\\';
    }
    escaped += c;
  }
  return escaped.isEmpty() ? QStringLiteral(" ") : escaped;
}

// The pictures the worksheet window prints for a figure's inputs: a page of the kind is opened
// with them, as a stored page is reopened.
std::vector<QImage> figurePictures(const ManualBlock& block) {
  BuildDialogs dialogs;
  TQtScreenMetrics metrics;
  TProject project(metrics);
  registerWorksheets(project, dialogs);
  project.setOpen(true);
  project.setTitle("Manual");
  TProjectPage& page = project.addPage(block.className, "Manual");
  page.storeData(writePageData(pageLayout(block.className), blockPageContent(block)));
  page.openWindow();
  QApplication::processEvents();
  auto* form = dynamic_cast<TCalculatorForm*>(page.window());
  if (form == nullptr) {
    throw std::runtime_error("line " + std::to_string(block.line) + ": " + block.className +
                             " has no calculating window");
  }
  std::vector<QImage> images;
  for (const TCalculatorForm::ReportPicture& picture : form->printedPictures()) {
    // A schematic in black and grey is kept as grey levels: a third of the bytes in the PDF.
    if (picture.image.allGray()) {
      QImage grey = picture.image.convertToFormat(QImage::Format_Grayscale8);
      grey.setDevicePixelRatio(picture.image.devicePixelRatio());
      images.push_back(grey);
    } else {
      images.push_back(picture.image);
    }
  }
  if (!dialogs.messages.isEmpty()) {
    throw std::runtime_error("line " + std::to_string(block.line) + ": the window said " +
                             dialogs.messages.join(" / ").toStdString());
  }
  return images;
}

struct Heading {
  int level;
  QString text;  // numbered: "3 Number entry", "3.1 Prefix letters"
};

// The manual as Markdown: title, contents with the page numbers given (none yet when empty),
// then the numbered chapters with their examples and figures.
struct Composer {
  const std::vector<ManualBlock>& blocks;
  std::map<int, std::vector<QString>> figureNames;  // block index -> resource names

  QString body(std::vector<Heading>& headings) const {
    QString text;
    int chapter = 0, section = 0, figure = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      const ManualBlock& block = blocks[b];
      if (block.kind == ManualBlock::Kind::Markdown) {
        for (const QString& line : fromStd(block.markdown).split('\n')) {
          if (line.startsWith("# ")) {
            ++chapter;
            section = 0;
            headings.push_back({1, QString::number(chapter) + "  " + line.mid(2).trimmed()});
            text += "# " + headings.back().text + "\n";
          } else if (line.startsWith("## ")) {
            ++section;
            headings.push_back({2, QStringLiteral("%1.%2  ").arg(chapter).arg(section) +
                                       line.mid(3).trimmed()});
            text += "## " + headings.back().text + "\n";
          } else {
            text += line + "\n";
          }
        }
      } else if (block.kind == ManualBlock::Kind::Example) {
        text += "\n| Field | You type |\n|:---|:---|\n";
        for (const ManualInput& input : block.inputs) {
          text += "| " + cell(input.caption) + " | " + cell(input.shown) + " |\n";
        }
        text += "\n| Result | The worksheet shows |\n|:---|:---|\n";
        for (const ManualOutput& output : block.outputs) {
          text += "| " + cell(output.caption) + " | " + cell(output.text) + " |\n";
        }
        text += "\n";
      } else {
        ++figure;
        for (const QString& name : figureNames.at(static_cast<int>(b))) {
          text += "\n![" + fromStd(block.caption) + "](" + name + ")\n";
        }
        text += "\n*Figure " + QString::number(figure) + ": " + fromStd(block.caption) + "*\n\n";
      }
    }
    return text;
  }

  QString whole(const std::vector<int>& pages) const {
    std::vector<Heading> headings;
    const QString chapters = body(headings);
    QString text = "# " + kTitle +
                   "\n\nVersion 1.02\n\nElectronics design worksheets in project files: how to start a "
                   "project, how numbers are typed, how project files are kept safe, the keyboard, "
                   "and one chapter per worksheet with its inputs, formulas, messages and worked "
                   "examples.\n\n# Contents\n\n| Chapter | Page |\n|:---|---:|\n";
    for (std::size_t i = 0; i < headings.size(); ++i) {
      const QString indent = headings[i].level == 1 ? QString() : QStringLiteral("\u2003");
      const QString title = headings[i].level == 1 ? "**" + headings[i].text + "**"
                                                   : indent + headings[i].text;
      text += "| " + title + " | " +
              (i < pages.size() ? QString::number(pages[i]) : QStringLiteral("0")) + " |\n";
    }
    return text + "\n" + chapters;
  }
};

// Fonts, spacing, page breaks and table borders, set after the Markdown is read.
void style(QTextDocument& document, double bodyWidthDots) {
  const double pixelsToDots = kResolution / 96.0;
  const double point = kResolution / 72.0;
  // One edit block: the document is laid out once afterwards, not after every change.
  QTextCursor edit(&document);
  edit.beginEditBlock();
  int headingCount = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextCursor cursor(block);
    QTextBlockFormat format = block.blockFormat();
    const int level = format.headingLevel();
    if (level > 0) {
      ++headingCount;
      QTextCharFormat chars;
      chars.setFontWeight(QFont::Bold);
      chars.setFontPointSize(level == 1 ? (headingCount == 1 ? 26 : 18) : level == 2 ? 13 : 11);
      chars.setForeground(QColor(0x1f, 0x3a, 0x5f));
      cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      cursor.mergeCharFormat(chars);
      cursor.clearSelection();
      // Every chapter, and the contents, starts a page; the title opens the first.
      if (level == 1 && headingCount > 1) {
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      }
      format.setTopMargin(level == 1 ? 0 : 10 * point);
      format.setBottomMargin((level == 1 ? 14 : 5) * point);
      cursor.setBlockFormat(format);
      continue;
    }
    // Table cells sit close; text paragraphs get air between them.
    const bool inTable = cursor.currentTable() != nullptr;
    format.setTopMargin(0);
    format.setBottomMargin(inTable ? 0 : 5 * point);
    format.setLineHeight(inTable ? 100 : 115, QTextBlockFormat::ProportionalHeight);
    // A figure's caption is centred under it.
    if (block.text().startsWith("Figure ") && format.alignment() != Qt::AlignHCenter &&
        block.begin() != block.end() && block.begin().fragment().charFormat().fontItalic()) {
      format.setAlignment(Qt::AlignHCenter);
      format.setBottomMargin(12 * point);
    }
    // A picture alone in its paragraph is centred and kept within the page's width.
    QTextBlock::iterator it = block.begin();
    if (!it.atEnd() && it.fragment().charFormat().isImageFormat()) {
      format.setAlignment(Qt::AlignHCenter);
      for (; !it.atEnd(); ++it) {
        QTextImageFormat image = it.fragment().charFormat().toImageFormat();
        const QImage picture =
            document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
        QSizeF size = picture.deviceIndependentSize();
        const double widest = bodyWidthDots / pixelsToDots;
        if (size.width() > widest) size *= widest / size.width();
        image.setWidth(size.width());
        image.setHeight(size.height());
        QTextCursor fragment(&document);
        fragment.setPosition(it.fragment().position());
        fragment.setPosition(it.fragment().position() + it.fragment().length(),
                             QTextCursor::KeepAnchor);
        fragment.setCharFormat(image);
      }
    }
    cursor.setBlockFormat(format);
  }
  // Tables get thin grey rules and the page's width; the first, the contents, none.
  bool contents = true;
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr) continue;
    QTextTableFormat format = table->format();
    format.setBorder(contents ? 0 : 0.6 * point);
    format.setBorderStyle(contents ? QTextFrameFormat::BorderStyle_None
                                   : QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(QColor(0x90, 0x90, 0x90));
    format.setBorderCollapse(true);
    format.setCellPadding((contents ? 1.5 : 3) * point);
    format.setCellSpacing(0);
    format.setTopMargin(4 * point);
    format.setBottomMargin(8 * point);
    // A worked example's fields and values read better close together.
    const QString head = table->cellAt(0, table->columns() - 1).firstCursorPosition().block().text();
    const bool example = head == "You type" || head == "The worksheet shows";
    format.setWidth(QTextLength(QTextLength::PercentageLength, example ? 75 : 100));
    table->setFormat(format);
    for (int row = 0; row < table->rows(); ++row) {
      for (int column = 0; column < table->columns(); ++column) {
        QTextTableCell cell = table->cellAt(row, column);
        QTextTableCellFormat padding = cell.format().toTableCellFormat();
        padding.setTopPadding((contents ? 0.5 : 1.5) * point);
        padding.setBottomPadding((contents ? 0.5 : 1.5) * point);
        padding.setLeftPadding(4 * point);
        padding.setRightPadding(4 * point);
        cell.setFormat(padding);
      }
    }
    contents = false;
  }
  edit.endEditBlock();
}

// The page (from 0) on which each heading of level 1 or 2 starts.
std::vector<int> headingPages(QTextDocument& document) {
  std::vector<int> pages;
  const double pageHeight = document.pageSize().height();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level < 1 || level > 2) continue;
    const QRectF rect = document.documentLayout()->blockBoundingRect(block);
    pages.push_back(static_cast<int>(rect.top() / pageHeight));
  }
  return pages;
}

}  // namespace

void writeManual(std::string_view source, const QString& pdfPath) {
  const std::vector<ManualBlock> blocks = parseManualSource(source);

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setTitle(kTitle);
  writer.setCreator(QStringLiteral("kalvex-manual"));
  writer.setResolution(kResolution);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  const QSizeF page(writer.width(), writer.height());
  const QRectF body(mmToDots(kMarginLeftMm), mmToDots(kMarginTopMm),
                    page.width() - mmToDots(kMarginLeftMm + kMarginRightMm),
                    page.height() - mmToDots(kMarginTopMm + kMarginBottomMm));

  QTextDocument document;
  document.documentLayout()->setPaintDevice(&writer);
  QFont font(QStringLiteral("DejaVu Sans"), 10);
  // No ligatures: a reader searching the PDF for "file" finds it (a letter spacing other than
  // none turns them off; this one is a fiftieth of a dot).
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
  document.setDefaultFont(font);
  document.setDocumentMargin(0);
  document.setPageSize(body.size());

  Composer composer{blocks, {}};
  std::vector<std::pair<QString, QImage>> pictures;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    if (blocks[b].kind != ManualBlock::Kind::Figure) continue;
    int n = 0;
    for (const QImage& image : figurePictures(blocks[b])) {
      const QString name = QStringLiteral("figure-%1-%2.png").arg(b).arg(n++);
      pictures.emplace_back(name, image);
      composer.figureNames[static_cast<int>(b)].push_back(name);
    }
  }

  // The contents' page numbers move nothing but themselves, so two or three layouts settle them.
  std::vector<int> pages;
  for (int pass = 0;; ++pass) {
    document.setMarkdown(composer.whole(pages), QTextDocument::MarkdownDialectGitHub);
    // Reading a text clears the document's resources: the pictures go in afterwards.
    for (const auto& [name, image] : pictures) {
      document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
    style(document, body.width());
    std::vector<int> found = headingPages(document);
    // The title and "Contents" are not listed; the rest are numbered from 1.
    found.erase(found.begin(), found.begin() + std::min<std::size_t>(2, found.size()));
    for (int& p : found) ++p;
    if (found == pages) break;
    if (pass == 4) throw std::runtime_error("the contents' page numbers do not settle");
    pages = found;
  }

  const int pageCount = document.pageCount();
  QPainter painter(&writer);
  QFont footerFont(QStringLiteral("DejaVu Sans"), 8);
  for (int p = 0; p < pageCount; ++p) {
    if (p > 0) writer.newPage();
    painter.save();
    painter.translate(body.left(), body.top() - p * body.height());
    QAbstractTextDocumentLayout::PaintContext context;
    // A picture that ends exactly at the page's edge belongs to one page only: the clip stays
    // a hair inside the edges, so the picture is not written into the next page's content too.
    context.clip = QRectF(0, p * body.height() + 0.5, body.width(), body.height() - 1);
    painter.setClipRect(context.clip);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
    if (p > 0) {
      painter.setFont(footerFont);
      painter.setPen(QColor(0x40, 0x40, 0x40));
      const double baseline = page.height() - mmToDots(kFooterMm);
      painter.drawLine(QPointF(body.left(), baseline - mmToDots(5)),
                       QPointF(body.right(), baseline - mmToDots(5)));
      painter.drawText(QPointF(body.left(), baseline), kTitle);
      const QString number = QStringLiteral("Page %1 of %2").arg(p + 1).arg(pageCount);
      const double width = painter.fontMetrics().horizontalAdvance(number);
      painter.drawText(QPointF(body.right() - width, baseline), number);
    }
  }
  if (!painter.end()) throw std::runtime_error("the PDF could not be finished");
  buffer.close();
  safeWriteFile(QFile::encodeName(pdfPath).toStdString(),
                std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace kalvex
