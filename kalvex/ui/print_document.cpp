// Printing a formatted document, to a printer or through the safe-write helper to a PDF file.
#include "ui/print_document.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

#include <string_view>

#include "project/safe_write.h"

namespace kalvex {

void printTextDocument(const QTextDocument& document, QPrinter& printer, const QString& title) {
  printer.setDocName(title);
  if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
    document.print(&printer);
    return;
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageLayout(printer.pageLayout());
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Kalvex"));
    document.print(&writer);
  }
  const QByteArray bytes = buffer.data();
  safeWriteFile(printer.outputFileName().toStdString(),
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace kalvex
