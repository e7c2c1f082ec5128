// The text page's document model and the editor's QTextDocument, both ways.  Indents are kept in
// twips beside the editor's pixel margins (96 pixels to the inch, 15 twips to the pixel), so that
// a bullet's hanging first line, which the editor cannot show as such, still reads back as it was.
#pragma once

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextListFormat>

#include "richtext/rich_document.h"

class QFont;
class QTextBlock;
class QTextDocument;

namespace kalvex {

inline constexpr double kTwipsPerPixel = 15.0;

struct ParagraphIndents {
  int firstTwips = 0;  // the first line, from the left indent
  int leftTwips = 0;
  int rightTwips = 0;
  friend bool operator==(const ParagraphIndents&, const ParagraphIndents&) = default;
};

// Replaces the document's content; undo history and the modified flag are the caller's.
void setDocumentContent(QTextDocument& document, const RichDocument& content);

// The document's content, normalized.  Characters the model cannot hold (images and other
// embedded objects, control characters) are left out; `droppedObjects` tells whether there were
// any.
RichDocument documentContent(const QTextDocument& document, bool* droppedObjects = nullptr);

QTextCharFormat qtCharFormat(const RichCharFormat& format);
// The list a bullet paragraph belongs to: a disc, placed by the paragraph's own indents.
QTextListFormat bulletListFormat();
// A format as the model holds it; what the format does not set comes from `defaultFont`.
RichCharFormat richCharFormat(const QTextCharFormat& format, const QFont& defaultFont);

// The indents of a paragraph as the ruler shows them.
ParagraphIndents blockIndents(const QTextBlock& block);
// Sets the margins the editor shows for these indents, and the indents themselves.
void setBlockIndents(QTextBlockFormat& format, const ParagraphIndents& indents, bool bullet);

}  // namespace kalvex
