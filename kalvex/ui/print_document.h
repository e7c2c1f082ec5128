// Printing a formatted document on a printer the user has set up, where a PDF file is a save like
// any other: made in memory, then written with the safe-write helper, so that a failed print
// never leaves half a file in place of the one that was there.
#pragma once

class QPrinter;
class QString;
class QTextDocument;

namespace kalvex {

// Prints `document` with `title` as the job's (and a PDF file's) title.  Throws FileWriteError
// when a PDF file cannot be written.
void printTextDocument(const QTextDocument& document, QPrinter& printer, const QString& title);

}  // namespace kalvex
