// Printing a formatted document, to a printer or through the safe-write helper to a PDF file.
#include "ui/print_document.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <string_view>

#include "project/safe_write.h"

namespace kalvex {
namespace {

bool keepsWithNext(const QTextBlock& block) {
  return block.blockFormat().boolProperty(kKeepWithNextProperty);
}

// Lays `document` out in pages as QTextDocument::print does for a document without a page size
// (the printer's page, a 2 mm margin where the page layout has none, 2 cm inside it), and puts a
// page break before every block kept with its next one whose next block starts on a later page.
void keepBlocksWithTheirNext(QTextDocument& document, QPrinter& printer) {
  bool marked = false;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    marked = marked || keepsWithNext(block);
  }
  if (!marked) return;
  QPageLayout pageLayout = printer.pageLayout();
  if (pageLayout.margins(QPageLayout::Millimeter).isNull()) {
    pageLayout.setUnits(QPageLayout::Millimeter);
    pageLayout.setMargins(QMarginsF(2, 2, 2, 2));
  }
  const QRectF page = pageLayout.paintRectPixels(printer.resolution());
  std::unique_ptr<QTextDocument> probe(document.clone());
  probe->documentLayout()->setPaintDevice(&printer);
  // The 2 cm are given in the dots of the document's own device (the screen's when it has none)
  // and scaled to the printer's by the layout.
  const QPaintDevice* source = document.documentLayout()->paintDevice();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal dpiX = source != nullptr ? source->logicalDpiX()
                     : screen != nullptr ? qRound(screen->logicalDotsPerInchX())
                                         : 96;
  const qreal dpiY = source != nullptr ? source->logicalDpiY()
                     : screen != nullptr ? qRound(screen->logicalDotsPerInchY())
                                         : 96;
  QTextFrameFormat frame = probe->rootFrame()->frameFormat();
  frame.setLeftMargin(std::floor(2 / 2.54 * dpiX));
  frame.setRightMargin(std::floor(2 / 2.54 * dpiX));
  frame.setTopMargin(std::floor(2 / 2.54 * dpiY));
  frame.setBottomMargin(std::floor(2 / 2.54 * dpiY));
  probe->rootFrame()->setFrameFormat(frame);
  probe->setPageSize(page.size());
  const qreal pageHeight = probe->pageSize().height();
  // The page of a block's first line: a line that does not fit at the bottom of a page moves to
  // the next inside its block, so the block's own top can stay on the page before.
  const auto pageOf = [&](const QTextBlock& block) {
    qreal top = probe->documentLayout()->blockBoundingRect(block).top();
    if (block.layout() != nullptr && block.layout()->lineCount() > 0) {
      top += block.layout()->lineAt(0).y();
    }
    return static_cast<int>(top / pageHeight);
  };
  // The two documents have the same blocks; a break set in the probe moves what follows, so the
  // blocks are looked at in order.
  QTextBlock target = document.begin();
  for (QTextBlock block = probe->begin(); block.isValid() && block.next().isValid();
       block = block.next(), target = target.next()) {
    if (!keepsWithNext(block) || pageOf(block) == pageOf(block.next())) continue;
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
    QTextCursor(target).setBlockFormat(format);
  }
}

}  // namespace

void printTextDocument(const QTextDocument& document, QPrinter& printer, const QString& title) {
  printer.setDocName(title);
  std::unique_ptr<QTextDocument> pages(document.clone());
  keepBlocksWithTheirNext(*pages, printer);
  if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
    pages->print(&printer);
    return;
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Kalvex"));
    pages->print(&writer);
  }
  const QByteArray bytes = buffer.data();
  safeWriteFile(printer.outputFileName().toStdString(),
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace kalvex
