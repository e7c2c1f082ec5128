// Printing a formatted document on a printer the user has set up, where a PDF file is a save like
// any other: made in memory, then written with the safe-write helper, so that a failed print
// never leaves half a file in place of the one that was there.
#pragma once

#include <QTextFormat>

class QPrinter;
class QString;
class QTextDocument;

namespace kalvex {

// A block whose format carries this property as true is printed on the same page as the block
// after it: a picture's caption never ends one page while its picture starts the next.
inline constexpr int kKeepWithNextProperty = QTextFormat::UserProperty + 1;

// Prints `document` with `title` as the job's (and a PDF file's) title, moving a block marked
// with kKeepWithNextProperty to the next page when the block after it would start there.  Throws
// FileWriteError when a PDF file cannot be written.
void printTextDocument(const QTextDocument& document, QPrinter& printer, const QString& title);

}  // namespace kalvex
