// Printing a document to a PDF file: a caption kept with its picture lands on the picture's page,
// checked in the printed file with pdftotext and pdfimages.
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include "ui/print_document.h"

namespace {

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// `lines` lines of text, then the caption "Figure caption" and a picture a third of a page high.
void buildDocument(QTextDocument& document, int lines, bool keepCaption) {
  QImage picture(600, 330, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  document.addResource(QTextDocument::ImageResource, QUrl("picture"), picture);
  QTextCursor cursor(&document);
  for (int i = 0; i < lines; ++i) {
    if (i > 0) cursor.insertBlock();
    cursor.insertText(QStringLiteral("Report line %1").arg(i));
  }
  QTextBlockFormat caption;
  if (keepCaption) caption.setProperty(kalvex::kKeepWithNextProperty, true);
  cursor.insertBlock(caption);
  cursor.insertText(QStringLiteral("Figure caption"));
  cursor.insertBlock(QTextBlockFormat());
  QTextImageFormat image;
  image.setName("picture");
  image.setWidth(600);
  image.setHeight(330);
  cursor.insertImage(image);
}

struct Placement {
  int captionPage = 0;
  int picturePage = 0;
};

Placement printAndLocate(const QString& pdf, int lines, bool keepCaption) {
  QTextDocument document;
  buildDocument(document, lines, keepCaption);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  kalvex::printTextDocument(document, printer, "Pictures");
  Placement placement;
  for (int page = 1; page <= 3; ++page) {
    const QString text =
        run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    if (text.contains("Figure caption")) placement.captionPage = page;
  }
  // pdfimages -list: two heading lines, then "page num type ..." per image.
  const QStringList rows = run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
  if (rows.size() == 3) {
    placement.picturePage =
        rows[2].split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).value(0).toInt();
  }
  return placement;
}

}  // namespace

class PrintDocumentTest : public QObject {
  Q_OBJECT

 private slots:
  void aCaptionIsPrintedOnThePageOfItsPicture() {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("pictures.pdf");
    // Find a length of text after which an unmarked caption still fits on the first page while
    // its picture goes to the next: the fault the mark prevents.
    int splitting = 0;
    for (int lines = 20; lines <= 90 && splitting == 0; lines += 4) {
      const Placement plain = printAndLocate(pdf, lines, false);
      QVERIFY(plain.captionPage > 0 && plain.picturePage > 0);
      if (plain.captionPage != plain.picturePage) splitting = lines;
    }
    QVERIFY2(splitting > 0, "no length of text separated the caption from its picture");
    const Placement kept = printAndLocate(pdf, splitting, true);
    QCOMPARE(kept.captionPage, 2);
    QCOMPARE(kept.picturePage, 2);
    // A caption whose picture fits below it stays where it is.
    const Placement early = printAndLocate(pdf, 5, true);
    QCOMPARE(early.captionPage, 1);
    QCOMPARE(early.picturePage, 1);
  }
};

QTEST_MAIN(PrintDocumentTest)
#include "print_document_test.moc"
